#pragma once
// Writes model databases ("Dravo_0.MDB") the way the modeller's table writers do: a copy of the
// template, then rows through zorDAORecordset AddNew / SetFieldValue / Update. Every reference is
// a 0-based row position; definition numbers follow the tables' rules (DEF_DJ and DEF_TJ from 1,
// the others from 0). Used by the example projects and by every test that needs a model database.
#include <array>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "classlib/COleVariant.h"

class zorDAODatabase;
class zorDAORecordset;

namespace fixtures {

/// One row to append: column names and values (long, double or text variants).
using Row = std::vector<std::pair<const wchar_t*, COleVariant>>;

/// Load components, numbered in the "lFlag" order of the node load tables: 0 N (kN), 1 Mx,
/// 2 My (kN·m), 3 Qx, 4 Qy (kN). Grid-line tables store them as 0 N, 1 Mx, 2 Qx, 3 Qy, 4 My.
enum Component { N = 0, Mx = 1, My = 2, Qx = 3, Qy = 4 };

/// Fixed load cases of the model database (positions of the "data0" ... "data9" columns).
enum LoadCase { Dead = 0, Live = 1, WindX = 2, WindY = 3, QuakeX = 4, QuakeY = 5 };

/// A plan point in mm.
struct Point2 {
  double x, y;
};

/// One step of an isolated-footing definition (mm): length, width, height.
struct FootingStep {
  int s, b, h;
};

/// Beams of a beam-type footing definition (mm); bearing 0 along x, 1 along y.
struct FootingBeams {
  int b1 = 0, h1 = 0, b2 = 0, h2 = 0, dis1 = 0, dis2 = 0, bearing = 0;
};

/// Bearing values of a foundation beam's row: fk (kPa), width and depth factors, "fk_dd" (m).
struct BeamBearing {
  double fk = 99999.0, amb = 99999.0, amd = 99999.0, fkDd = 99999.0;
};

/// Builder of one model database; rows are written as they are added, the load, combination,
/// parameter and count tables by Finish.
class ModelDbBuilder {
 public:
  ModelDbBuilder();
  ~ModelDbBuilder();

  /// Copies the template ZIZAZEDU.mdb onto dbPath and opens it (Windows-form paths).
  bool Create(const std::wstring& templatePath, const std::wstring& dbPath);
  zorDAODatabase& Database() { return *m_db; }

  /// Appends a row to a table; returns its 0-based position among the rows added here.
  int AddRow(const wchar_t* table, const Row& row);

  int AddNode(double x, double y, double z = 0.0);
  /// Axis through nodes first..last (0-based; stored counted from 1).
  int AddAxis(int firstNode, int lastNode, const wchar_t* name);
  /// Straight grid line from node nbg to node ned on an axis.
  int AddGridLine(int nbg, int ned, int axis);
  /// Rectangular column section b × h (mm); returns its definition number.
  int AddColumnDef(int b, int h);
  int AddColumn(int node, int def, double angleDeg = 0.0);
  /// Wall section of thickness (mm); returns its definition number.
  int AddWallDef(int thickness);
  int AddWall(int grid, int def);
  /// Main raft slab with a straight outline; thickness mm, absolute bottom elevation m.
  int AddRaft(int thickness, double bottomElevation, const std::vector<Point2>& outline);
  /// Waterproof slab ("RaftSlab" row with "nMainRaftId" -2) with a straight outline; thickness mm,
  /// absolute bottom elevation m.
  int AddWaterproofSlab(int thickness, double bottomElevation, const std::vector<Point2>& outline);
  /// Isolated-footing definition (steps from the bottom); returns its number (from 1).
  int AddFootingDef(const std::vector<FootingStep>& steps);
  /// Footing definition of any kind (0-9) with its beams; returns its number.
  int AddFootingDef(int kind, const std::vector<FootingStep>& steps, const FootingBeams& beams);
  /// Isolated footing on a node, bottom elevation relative to the node (m).
  int AddFooting(int node, int def, double bottomElevation);
  /// Footing under the columns of several nodes (the first holds it): its centre at (ex, ey) mm from the first
  /// node, the others marked as standing on it (kind -1).
  int AddCombinedFooting(const std::vector<int>& nodes, int def, double bottomElevation, double ex, double ey);
  /// Bored round pile definition (kind 2): diameter mm, characteristic capacity kN; returns its number.
  int AddPileDef(int diameter, double capacity);
  /// Rectangular one-step pile cap definition (mm) with its piles (offsets from the centre);
  /// returns its number.
  int AddCapDef(int length, int width, int height, const std::vector<Point2>& piles, int pileDef,
                double pileLength);
  /// Pile cap definition of any shape: step form ("means": 10 stepped, 11 sloped), one or two polygonal
  /// steps from the bottom (outline and height, mm), or with diameters a circular cap of those steps;
  /// piles as offsets from the centre. Returns its number.
  struct CapStep {
    std::vector<Point2> outline;
    int height = 0;
    double diameter = 0.0;  ///< circular cap when above 0
  };
  int AddCapDef(int means, const std::vector<CapStep>& steps, const std::vector<Point2>& piles, int pileDef,
                double pileLength);
  /// Pile cap on a node, bottom elevation relative to the node (m).
  int AddCap(int node, int def, double bottomElevation, double pileLength);

  /// Foundation-beam section (mm): web b × h, flange width bb and heights h1 (root), h2 (edge);
  /// returns its number.
  int AddBeamDef(int b, int h, int bb = 0, int h1 = 0, int h2 = 0);
  /// Foundation beam along a grid line, bottom elevation relative to the lower end node (m).
  int AddBeam(int grid, int def, double bottomElevation);
  /// The same with its bearing values (99999: the parameters' default) and overhangs beyond the start and
  /// end node (mm).
  int AddBeam(int grid, int def, double bottomElevation, const BeamBearing& bearing, double extStart, double extEnd);
  /// Tie-beam section b × h (mm); returns its number.
  int AddTieBeamDef(int b, int h);
  int AddTieBeam(int grid, int def, double bottomElevation);
  /// The same with the additional dead and live line loads (kN/m).
  int AddTieBeam(int grid, int def, double bottomElevation, double addDead, double addLive);
  /// Reinforced-concrete strip-footing definition (mm); returns its number (from 1).
  int AddStripFootingDef(int width, int height);
  /// The same with its section area (mm²).
  int AddStripFootingDef(int width, int height, int area);
  /// Reinforced-concrete strip footing of a rectangular section: its edges as high as its body (HEndL =
  /// HEndR = height), the area width × height that this geometry gives.
  int AddRectStripFootingDef(int width, int height);
  /// The same body with brick step-outs b1, h1 (mm) beside a reference wall of that thickness, and the area
  /// stored with it (mm²).
  int AddSteppedStripFootingDef(int width, int height, int wall, int b1, int h1, int area);
  int AddStripFooting(int grid, int def, double bottomElevation);
  /// The same with its bearing values (99999: the parameters' default).
  int AddStripFooting(int grid, int def, double bottomElevation, const BeamBearing& bearing);
  /// Single pile (not of a cap) at a plan position (mm), length in m.
  int AddPile(double x, double y, int def, double length);
  /// Sub-region of a raft: class 1 (thickened zone; an opening with thickness 0) or 3 (pit),
  /// thickness mm, absolute bottom elevation m; returns its region number "lID".
  int AddRaftRegion(int parentRaft, int regionClass, int thickness, double bottomElevation,
                    const std::vector<Point2>& outline);
  /// Post-cast strip of a raft along a polyline (mm), width mm; returns its strip number.
  int AddPostCastStrip(int raft, int width, const std::vector<Point2>& path);
  /// Additional loads entered in the foundation model: ten values of a node, six of a grid line.
  void SetExtraNodeLoad(int node, const std::array<double, 10>& values);
  void SetExtraGridLoad(int grid, const std::array<double, 6>& values);

  /// Load of a node or grid line (kN, kN·m; grid lines per metre) for a case 0-9.
  void SetNodeLoad(int node, LoadCase lc, Component c, double value);
  void SetGridLoad(int grid, LoadCase lc, Component c, double value);
  /// Storeys above a node and its live-load reduction factor ("Points_Load").
  void SetLoadPoint(int node, int storeys, double liveFactor);
  /// Combination: kind 2 basic, 1 standard, 0 quasi-permanent; factors by load case.
  void AddCombination(int kind, const std::map<int, double>& factors, int earthquake = 0);
  /// The seven load-family flags of "Load_Chose" (0 storey loads, 1 dead/live, 2 wind,
  /// 3 earthquake, 4 civil defence, 5 cranes, 6 user-defined).
  void SetLoadChoice(const std::array<int, 7>& flags) { m_loadChoice = flags; }
  /// Code edition the combinations were made for (0 Chinese codes, the default; 1 Eurocode 2; 2 ACI).
  void SetCombinationEdition(int edition);
  /// Replaces the text of a parameter row ("CalPara"); every other key keeps its default.
  void SetParameter(const wchar_t* section, const wchar_t* key, const wchar_t* value);

  /// Geological data file named in "Ver"."strPath" (a bare name is a file in the project folder).
  void SetGeologyFile(const std::wstring& path) { m_geologyPath = path; }

  /// Writes the load, combination, parameter and count tables and closes the database.
  bool Finish();

  int NodeCount() const { return static_cast<int>(m_nodes.size()); }
  int GridLineCount() const { return m_gridLines; }

 private:
  struct Loads {
    double v[5][10] = {};
  };
  void WriteLoads();
  int AddStripFootingDefRow(int width, int height, int area, int edgeHeight, int wall = 0, int b1 = 0, int h1 = 0);
  void WriteCombinations();
  void WriteParameters();
  void WriteCounts();

  zorDAORecordset& Table(const wchar_t* table);
  /// "RaftSlab" row of a main ("nMainRaftId" -1) or waterproof (-2) slab with its corner points.
  int AddSlab(int mainRaftId, int thickness, double bottomElevation, const std::vector<Point2>& outline);
  /// Column-bottom level (mm) of the node; 0 for an index out of range.
  double NodeLevel(int node) const {
    return node >= 0 && node < static_cast<int>(m_nodeZ.size()) ? m_nodeZ[node] : 0.0;
  }
  /// Column-bottom level (mm) of the node nearest to the outline's centroid; 0 without nodes.
  double LevelUnder(const std::vector<Point2>& outline) const;

  std::unique_ptr<zorDAODatabase> m_db;
  std::map<std::wstring, std::unique_ptr<zorDAORecordset>> m_tables;  // one appending recordset per table
  std::map<std::wstring, int> m_rowCounts;
  std::vector<Point2> m_nodes;
  std::vector<double> m_nodeZ;
  std::map<int, double> m_raftLevels;  // column-bottom level per raft id
  std::vector<Loads> m_nodeLoads;
  std::vector<std::pair<int, double>> m_loadPoints;  // storeys, live factor per node
  std::vector<Loads> m_gridLoads;
  std::vector<std::pair<int, int>> m_gridEnds;  // start and end node per grid line
  std::map<int, std::array<double, 10>> m_extraNodeLoads;
  std::map<int, std::array<double, 6>> m_extraGridLoads;
  int m_gridLines = 0;
  int m_axes = 0;
  int m_columns = 0;
  int m_columnDefs = 0;
  int m_walls = 0;
  int m_wallDefs = 0;
  int m_footingDefs = 0;
  int m_pileDefs = 0;
  int m_capDefs = 0;
  int m_rafts = 0;
  int m_beamDefs = 0;
  int m_tieBeamDefs = 0;
  int m_stripDefs = 0;
  int m_strips = 0;
  int m_postCastStrips = 0;
  std::vector<std::pair<int, std::map<int, double>>> m_combinations;
  std::vector<int> m_combinationQuake;
  std::array<int, 7> m_loadChoice = {0, 1, 0, 0, 0, 0, 0};
  std::vector<std::array<std::wstring, 3>> m_parameters;  // section, key, value
  std::wstring m_geologyPath = L"NULL";  // "NULL": no geological data, as the modeller keeps it
  bool m_ok = true;
};

/// Builder of one mesh database ("Dravo_1.MDB") in the tables of the raft mesher.
class MeshDbBuilder {
 public:
  MeshDbBuilder();
  ~MeshDbBuilder();
  /// Copies the template ZIZAZEDU02.mdb onto dbPath and opens it.
  bool Create(const std::wstring& templatePath, const std::wstring& dbPath);
  /// Region polygon ("JXW_FBJ_POLY0"), numbered from 1 in the table; returns its 0-based number.
  int AddPolygon(const std::vector<Point2>& vertices);
  /// Plate section: thickness mm, bottom elevation m; returns its 0-based number.
  int AddSection(double thickness, double bottomElevation);
  int AddNode(double x, double y, int polygon, int owner);
  int AddEdge(int nbg, int ned, int polygon, int grid, int owner);
  /// Edge element carrying a finite-element beam of foundation beam `beam` (outside every polygon).
  int AddBeamEdge(int nbg, int ned, int grid, int beam);
  /// Plate of three (n3 = -1) or four nodes.
  int AddPlate(int n0, int n1, int n2, int n3, int polygon, int section, int owner);
  /// Pile with its owner code (10000 + cap for the piles of pile caps).
  int AddPile(int owner, double x, double y, int kind, double angle, double length);
  /// Rectangular grid of quadrilaterals over the lines xs × ys (mm), with the outline edges and
  /// the edges along the given grid lines (pairs of end points) as edge elements.
  void AddQuadMesh(const std::vector<double>& xs, const std::vector<double>& ys, int polygon, int section,
                   int owner, const std::vector<std::pair<Point2, Point2>>& gridEdges,
                   const std::vector<int>& gridNumbers);
  /// Writes "NUMS_ALL" and closes the database.
  bool Finish();

  int NodeCount() const { return m_nodes; }
  int EdgeCount() const { return m_edges; }
  int PlateCount() const { return m_plates; }

 private:
  int Append(const wchar_t* table, const Row& row);
  std::unique_ptr<zorDAODatabase> m_db;
  std::map<std::wstring, std::unique_ptr<zorDAORecordset>> m_tables;
  int m_polygons = 0, m_sections = 0, m_nodes = 0, m_edges = 0, m_plates = 0, m_piles = 0;
  bool m_ok = true;
};

/// Default rows of "CalPara": every key of every section that the readers take, in the order
/// and text formats of the modeller's writer (section, key, value).
const std::vector<std::array<std::wstring, 3>>& DefaultParameters();

/// The grid lines of AddStripUnderTwoWalls.
struct TwoWallLines {
  int own, partner;
};

/// Two 240 walls 6 m long on grid lines 600 mm apart: the own line from (0, 0) to (6000, 0), the partner's at
/// y −600 from (6000, −600) to (0, −600), the other way round (or the own line's way with sameWay); one 2000 × 500
/// strip on the own line and the partner entry on the other, base −1.5 m, fk 150, ηb 0.3, ηd 1.6, fk_dd 1.5.
inline TwoWallLines AddStripUnderTwoWalls(ModelDbBuilder& b, bool sameWay = false) {
  const int a0 = b.AddNode(0, 0), a1 = b.AddNode(6000, 0);
  const int b0 = b.AddNode(sameWay ? 0 : 6000, -600), b1 = b.AddNode(sameWay ? 6000 : 0, -600);
  const TwoWallLines lines{b.AddGridLine(a0, a1, b.AddAxis(a0, a1, L"A")), b.AddGridLine(b0, b1, b.AddAxis(b0, b1, L"B"))};
  const int wall = b.AddWallDef(240);
  b.AddWall(lines.own, wall);
  b.AddWall(lines.partner, wall);
  const BeamBearing soil{150.0, 0.3, 1.6, 1.5};
  b.AddStripFooting(lines.own, b.AddRectStripFootingDef(2000, 500), -1.5, soil);
  b.AddStripFooting(lines.partner, -(lines.own + 1), -1.5, soil);
  return lines;
}

}  // namespace fixtures
