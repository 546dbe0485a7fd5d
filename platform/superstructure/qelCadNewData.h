#pragma once
// The superstructure model of a project, read from its "<name>.qel" file: storeys, nodes, grids,
// sections, columns and braces, with the queries the foundation modeller makes of them.
//
// The file is UTF-8 text, one record a line; blank lines and lines starting with '#' are skipped;
// fields are separated by blanks; ids are positive integers, lengths mm, angles radians:
//   QEL 1                                         first record: format version
//   STOREY <number> <elevation>                   storey 0 is the base
//   NODE <id> <x> <y> <z> <storey> <base 0|1>
//   SECTION <id> <v0> ... <v9> <integers>         ten values (kind first), then a list "a,b,c"
//   COLUMN <id> <node> <section> <ang> <ex> <ey> <ez> <value>   listed at its top node
//   BRACE <id> <node1> <node2> <section> <ex1> <ey1> <ez1> <ex2> <ey2> <ez2> <ex> <ey> <ang>
//   GRID <id> <number> <node1> <node2> <storey>
//   GRIDPROP <grid> <name> <type> <value> ...     named values of a grid ("RaftjyL", "RaftjyR")
//   PROJECT <which> <value>                       project values 1 and 2
// Records refer only to records above them. A malformed line stops the read with a message naming
// the file and the line; the project is then absent.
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

class CQelDataProject {
 public:
  CQelDataModel* GetModel() { return m_model.get(); }
  /// The object of an id; null for an unknown id.
  CQelDataBase* GetObject(unsigned id) const;
  CQelDataStorey* GetStorey(int number) const;
  /// Project values 1 and 2; 0 otherwise.
  int GetValue(int which) const;

  std::unique_ptr<CQelDataModel> m_model;
  std::map<unsigned, std::unique_ptr<CQelDataBase>> m_objects;
  std::map<int, unsigned> m_storeys;
  std::map<int, int> m_values;
};

/// Reads a project file; null with the message in error (naming the line) when it is malformed or
/// cannot be read.
std::unique_ptr<CQelDataProject> ReadProjectFile(const std::wstring& path, std::wstring& error);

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
/// The layer switch of the superstructure drawing; kept, not drawn here.
void qelRedlyr(int layer);
/// Base point, direction (unit, towards the brace's other end) and section angle of the brace at
/// the base node; 0 when either object is missing or the brace does not end at the node.
int qelGetFoundationBrace(unsigned nodeId, unsigned braceId, double& x, double& y, double& z, double& dx, double& dy,
                          double& dz, double& angle);
