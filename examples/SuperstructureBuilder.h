#pragma once
// Writes a project's superstructure file "<name>.qel" (the format of
// platform/superstructure/qelCadNewData.h), records in the order of the calls: the 3-D model
// (nodes, sections, columns, braces, grids and their named values; ids given out from 1) and the
// storey model (sections, standard floors with their nodes, axes, grid lines, walls, openings,
// columns, braces, rafts and foundation beams, natural storeys with their loads). Storey-model
// numbers count from 1 within their lists, as the QELCad functions hand them out.
#include <string>
#include <utility>
#include <vector>

namespace fixtures {

class SuperstructureBuilder {
 public:
  /// A storey with its elevation (mm); storey 0, the base, exists from the start at 0.
  void AddStorey(int number, double elevation);
  /// A node; base marks a node of the base. Returns its id.
  int AddNode(double x, double y, double z, int storey, bool base);
  /// A section: ten values, kind first, and its integer list. Returns its id.
  int AddSection(const std::vector<double>& values, const std::vector<int>& integers = {});
  /// A column standing at its top node. Returns its id.
  int AddColumn(int topNode, int section, double ang = 0.0, int ex = 0, int ey = 0, int ez = 0, int value = 0);
  /// A brace between two nodes. Returns its id.
  int AddBrace(int node1, int node2, int section, double ang = 0.0);
  /// A grid line between two nodes with its superstructure number. Returns its id.
  int AddGrid(int number, int node1, int node2, int storey = 0);
  /// A named value of a grid: its type and values.
  void SetGridProperty(int grid, const std::string& name, int type, const std::vector<double>& values);
  void SetProjectValue(int which, int value);
  // Storey model.
  /// A superstructure parameter: one value or a table (qelGetSPara).
  void SetParameter(int key, const std::vector<double>& values);
  /// Section records (17 ints for columns and braces, 7 for walls; missing ints 0) with the
  /// parameter list of a column or brace section. Returns the section number.
  int AddColumnSection(const std::vector<int>& record, const std::vector<int>& params = {});
  int AddBraceSection(const std::vector<int>& record, const std::vector<int>& params = {});
  int AddWallSection(const std::vector<int>& record);
  void AddFBeamDef(int b, int h, int bb, int h1, int h2, int ec, int key);
  void AddFootDef(int key, int kind, int x, int y, int h, int h1);
  /// Starts standard floor (1-based) with its id; the floor calls below add to it.
  void AddFloor(int floor, int id);
  /// A node of the current floor (mm). Returns its number.
  int AddFloorNode(double x, double y, int id);
  /// An axis; name "" for none. Returns its number.
  int AddAxis(int node1, int node2, int ik, int id, const std::wstring& name);
  /// A grid line on an axis (0: none); radius > 0 makes it an arc about (cx, cy). Returns its number.
  int AddFloorGrid(int node1, int node2, int id, int axis, double cx = 0, double cy = 0, double radius = 0);
  /// A wall on a grid line. Returns its number.
  int AddWall(int section, int grid, int ec = 0, int ez = 0, int loadGroup = 0);
  /// An opening of a wall: length, height, position along the wall (mm from the start, negative
  /// from the end, 0 centred), bottom above the storey (mm), kind.
  void AddOpening(int wall, double length, double height, double position, double bottom, int kind = 0);
  /// A column; angle in degrees. Returns its number.
  int AddFloorColumn(int section, int node, int ex = 0, int ey = 0, int ez = 0, double angle = 0, int tenth = 0,
                     int footDefinitions = 0);
  /// A brace between two nodes with its ends' offsets; plan and section angle in degrees.
  int AddFloorBrace(int section, int node1, int ez1, int node2, int ez2, double planAngle = 0,
                    double sectionAngle = 0, int ex1 = 0, int ey1 = 0, int ex2 = 0, int ey2 = 0, int thirteenth = 0);
  /// A raft: thickness (mm), elevation offset (m), two edge values, one value and its corners.
  void AddRaft(int id, int thick, double offset, double edge1, double edge2, double value,
               const std::vector<std::pair<double, double>>& corners);
  void AddFBeamApp(int id, int def, int grid, double elevation, int ec);
  /// Natural storey (1-based, in order) on a standard floor, base elevation (m).
  void AddLevel(int storey, int floor, double elevation);
  /// Storey loads of a natural storey (kN) on a node or a wall of its floor, floors above a node.
  void SetNodeLoad(int storey, int node, double dead, double live);
  void SetWallLoad(int storey, int wall, double dead1, double dead2, double live1, double live2);
  void SetFloorsAbove(int storey, int node, int floors);

  /// The file text.
  std::string Text() const;
  /// Writes the text to the file (native path); false when it cannot be written.
  bool Write(const std::string& path) const;

 private:
  int NextId() { return ++m_lastId; }
  int AddSectionLine(const char* kind, int ints, const std::vector<int>& record, const std::vector<int>& params,
                     int& count);
  int m_lastId = 0;
  int m_columnSections = 0, m_braceSections = 0, m_wallSections = 0;
  int m_nodes = 0, m_axes = 0, m_grids = 0, m_walls = 0, m_columns = 0, m_braces = 0;
  std::vector<std::string> m_lines = {"QEL 2", "STOREY 0 0"};
};

}  // namespace fixtures
