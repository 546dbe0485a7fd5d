#pragma once
// The superstructure model of a project, read from its "<name>.qel" file: storeys, nodes, grids,
// sections, columns and braces, with the queries the foundation modeller makes of them.
//
// The file is UTF-8 text, one record a line; blank lines and lines starting with '#' are skipped;
// fields are separated by blanks; ids are positive integers, lengths mm, angles radians:
//   QEL 2                                         first record: format version (1 still reads)
//   STOREY <number> <elevation>                   storey 0 is the base
//   NODE <id> <x> <y> <z> <storey> <base 0|1>
//   SECTION <id> <v0> ... <v9> <integers>         ten values (kind first), then a list "a,b,c"
//   COLUMN <id> <node> <section> <ang> <ex> <ey> <ez> <value>   listed at its top node
//   BRACE <id> <node1> <node2> <section> <ex1> <ey1> <ez1> <ex2> <ey2> <ez2> <ex> <ey> <ang>
//   GRID <id> <number> <node1> <node2> <storey>
//   GRIDPROP <grid> <name> <type> <value> ...     named values of a grid ("RaftjyL", "RaftjyR")
//   PROJECT <which> <value>                       project values 1 and 2
// Version 2 adds the storey model of QELCad.h (numbers counted from 1 within their lists; lengths
// mm, angles degrees, elevations m, loads kN):
//   PARAM <key> <value> ...                       superstructure parameter (qelGetSPara)
//   COLSEC <17 ints> [a,b,c]                      column section and its parameter list
//   BRACESEC <17 ints> [a,b,c]                    brace section and its parameter list
//   WALLSEC <7 ints>                              wall section
//   FBEAMDEF <b> <h> <bb> <h1> <h2> <ec> <key>    foundation-beam definition
//   FOOTDEF <key> <kind> <x> <y> <h> <h1>         column-foot definition
//   FLOOR <floor> <id>                            standard floor (id -1: none); the records below
//                                                 up to the next FLOOR are its:
//     JD <x> <y> <id>                             node
//     ZX <node1> <node2> <ik> <id> <name>         axis ("-": no name)
//     WG <node1> <node2> <id> <axis> [<cx> <cy> <radius>]   grid line (axis 0: none), arc with radius
//     WALL <section> <grid> <ec> <ez> <group>     wall on a grid line with its load group
//     WNDR <wall> <length> <height> <position> <bottom> <kind>   opening of a wall
//     COLM <section> <node> <ex> <ey> <ez> <angle> <tenth> <feet>
//     CL3D <section> <node1> <ex1> <ey1> <ez1> <node2> <ex2> <ey2> <ez2> <angle> <thirteenth> <section angle>
//     RAFT <id> <thick> <offset> <edge1> <edge2> <value> <x,y,x,y,...>
//     FBEAMAPP <id> <def> <grid> <elevation> <ec>
//   LEVEL <storey> <floor> <elevation>            natural storey on a standard floor, base elevation
//   LOADJD <storey> <node> <dead> <live>          storey load of a node of the storey's floor
//   LOADWALL <storey> <wall> <dead1> <dead2> <live1> <live2>
//   UPFLR <storey> <node> <floors>                floors above a node
// Records refer only to records above them. A malformed line stops the read with a message naming
// the file and the line; the project is then absent.
#include "superstructure/QELCad.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace qelND {

/// Ids of objects, in the order they were read.
using containers = std::vector<unsigned>;

class CQelDataBase {
 public:
  virtual ~CQelDataBase() = default;
  unsigned GetID() const { return m_id; }
  /// Ids of the objects of a type in this object's lists: -2 grids, 11 columns, 13 braces.
  const containers& GetObjects(int type) const;

  unsigned m_id = 0;
  std::map<int, containers> m_objects;
};

class CQelDataSection : public CQelDataBase {
 public:
  /// The ten section values, kind first.
  const double* GetValues() const { return m_values; }
  const std::vector<int>& GetIntegers() const { return m_integers; }

  double m_values[10] = {};
  std::vector<int> m_integers;
};

class CQelDataNode : public CQelDataBase {
 public:
  /// Non-zero for a node of the base.
  int IsBaseNode() const { return m_base; }

  double x = 0, y = 0, z = 0;
  int m_storey = 0, m_base = 0;
};

class CQelDataColumn : public CQelDataBase {
 public:
  CQelDataSection* GetSection() const { return m_section; }

  CQelDataSection* m_section = nullptr;
  double ang = 0;
  int ex = 0, ey = 0, ez = 0, m_value = 0;
};

class CQelDataBrace : public CQelDataBase {
 public:
  CQelDataSection* GetSection() const { return m_section; }

  CQelDataSection* m_section = nullptr;
  unsigned m_node1 = 0, m_node2 = 0;
  int ex1 = 0, ey1 = 0, ez1 = 0, ex2 = 0, ey2 = 0, ez2 = 0, ex = 0, ey = 0;
  double ang = 0;
};

/// A named value of a grid: its type and its values.
struct GridProperty {
  int type = 0;
  std::vector<double> values;
};

class CQelDataGrid : public CQelDataBase {
 public:
  /// The two end-node ids.
  void GetEnds(unsigned& first, unsigned& second) const {
    first = m_node1;
    second = m_node2;
  }
  int GetNumber() const { return m_number; }
  /// False when the grid has no value of that name.
  bool GetProperty(const std::wstring& name, int& type, std::vector<double>& values) const;

  unsigned m_node1 = 0, m_node2 = 0;
  int m_number = 0, m_storey = 0;
  std::map<std::wstring, GridProperty> m_properties;
};

/// A storey: its number, elevation and its grids (container -2).
class CQelDataStorey : public CQelDataBase {
 public:
  int m_number = 0;
  double m_elevation = 0;
};

/// The model: every node (container -1).
class CQelDataModel : public CQelDataBase {};

/// One standard floor of the storey model, as the QELCad functions hand it out.
struct QelFloorData {
  struct GridGeometry {
    int axis = 0;
    double cx = 0, cy = 0, radius = 0;
  };
  struct Openings {
    std::vector<double> length, height, position, bottom;
    std::vector<int> kind;
  };
  int id = -1;
  std::vector<QelJd> nodes;
  std::vector<QelZx> axes;
  std::vector<QelWg> grids;
  std::vector<GridGeometry> geometry;  // per grid line
  std::vector<QelWallRec> walls;
  std::vector<Openings> openings;  // per wall
  std::vector<QelColmRec> columns;
  std::vector<QelCl3dRec> braces;
  std::vector<double> braceAngles;  // section angle per brace, degrees
  std::vector<QelRaftRec> rafts;
  std::vector<std::vector<double>> raftX, raftY;
  std::vector<QelFBeamApp> beams;
  int wallCount = 0, columnCount = 0, braceCount = 0;
};

/// Storey loads and floors above of one natural storey.
struct QelStoreyLoads {
  std::vector<double> dead, live;       // per node of the floor
  std::vector<double> wall[4];          // per wall: dead, dead, live, live
  std::vector<int> floorsAbove;         // per node; empty when none given
  std::vector<char> floorsAboveGiven;   // per node: an UPFLR record names it
};

class CQelDataProject {
 public:
  CQelDataModel* GetModel() { return m_model.get(); }
  /// The object of an id; null for an unknown id.
  CQelDataBase* GetObject(unsigned id) const;
  CQelDataStorey* GetStorey(int number) const;
  /// Project values 1 and 2; 0 otherwise.
  int GetValue(int which) const;
  /// Number of the base storey (the lowest STOREY).
  int GetBaseStorey() const;
  /// The standard floor (1-based); null when the file has none.
  const QelFloorData* GetFloor(int floor) const;

  std::unique_ptr<CQelDataModel> m_model;
  std::map<unsigned, std::unique_ptr<CQelDataBase>> m_objects;
  std::map<int, unsigned> m_storeys;
  std::map<int, int> m_values;

  // The storey model (version 2).
  std::map<int, std::vector<float>> m_params;
  std::vector<int> m_columnSections, m_braceSections, m_wallSections;  // 17, 17 and 7 ints a record
  std::vector<std::vector<int>> m_columnParams, m_braceParams;
  int m_columnSectionCount = 0, m_braceSectionCount = 0, m_wallSectionCount = 0;
  std::vector<QelFBeamDef> m_fbeamDefs;
  std::vector<QelColFootDef> m_footDefs;
  std::map<int, QelFloorData> m_floors;
  std::vector<QelStorey> m_levels;        // natural storey v + 1 at v
  std::map<int, QelStoreyLoads> m_loads;  // by natural storey (1-based)
  QelLayer m_layer;
  int m_version = 1;
};

/// Reads a project file; null with the message in error (naming the line, also given in errorLine;
/// 0 for an empty or unreadable file) when it is malformed or cannot be read.
std::unique_ptr<CQelDataProject> ReadProjectFile(const std::wstring& path, std::wstring& error,
                                                 int* errorLine = nullptr);

/// Why a file that reads record by record is not a whole structure ("" when it is): no storeys in
/// a storey model, a floor no storey places, or floors above given for some nodes of a storey and
/// not for the others (a file cut short: the storeys and their records come last).
std::wstring IncompleteProject(const CQelDataProject& p, bool english);

}  // namespace qelND

/// The current project's superstructure model (the project path of qelGetPrjName + ".qel"), read
/// when the path or the file changed; null without a project or file, and after a malformed file
/// (whose message box names the line).
qelND::CQelDataProject* getProjEx();
qelND::CQelDataProject* GetProjPtr();
/// Forgets the project read last (tests; qelcad::Reset calls it).
void qelForgetProject();
/// Message of the last failed read ("" when none).
const std::wstring& qelGetProjectError();
/// Line of the last failed read (0 for an empty or unreadable file, or when none failed).
int qelGetProjectErrorLine();
/// Base point, direction (unit, towards the brace's other end) and section angle of the brace at
/// the base node; 0 when either object is missing or the brace does not end at the node.
int qelGetFoundationBrace(unsigned nodeId, unsigned braceId, double& x, double& y, double& z, double& dx, double& dy,
                          double& dz, double& angle);
