#pragma once
// The import context: everything read from the superstructure, held in memory until the table
// writers put it into the model database. Each array has a fixed capacity; a record past it is
// refused with a message naming the limit.
#include "precalc/ClassJCCom.h"

#include <string>
#include <vector>

/// Foundation load cases per load array (slots 0-17 fixed by load kind, 18 on user cases).
constexpr int kUpLoadSlots = 68;

struct UpperFoundationMembers;
class UpperColumnBraceReader;

/// Five force components of one record, one float per load-case slot.
struct UpLoads {
  float v[5][kUpLoadSlots] = {};
};

struct UpNode {
  double x = 0, y = 0, z = 0;  // mm
  int upperIndex = 0;          // index in its storey's node list; -1 made by the import; 0 kept
  float elevation = 0;         // mm, the storey's
  float memberAngle = 0;
  float liveReduction = 1.0f;
  int storey = 0;              // 0-based; -1 a 3-D base node
  int id_old = -1;
  UpLoads loads;               // N, Mx, My, Qx, Qy
  int floorsAbove = -1;
  int JcAdd = 0;               // 0 superstructure, 1 kept foundation node, 2 3-D base node
};

struct UpGridLine {
  int upperIndex = -1;
  int wallLink = -1;
  int reserved = -1;
  int nbg = 0, ned = 0;
  int deleted = 0;  // 1: replaced by its pieces
  int nceng = 0;
  UpLoads loads;    // N, Mx, My, Qx, Qy per metre
  int naxis = 0;
  int id_old = -1;
  wchar_t cName[6] = L"NO";
  int JcAdd = 0;
  int lIDDefY_L = -1, lIDDefY_R = -1, lIDRaft = -1;
};

struct UpGridArc {
  int upperIndex = -1;
  int wallLink = -1;
  int reserved = -1;
  int nbg = 0, ned = 0;
  int centre = 0;
  double radius = 0;               // mm
  double startAngle = 0, endAngle = 0;  // rad, counter-clockwise from the centre
  int deleted = 0;
  int nceng = 0;
  UpLoads loads;
  int naxis = 0;
  int id_old = -1;
  int lIDDefY_L = -1, lIDDefY_R = -1, lIDRaft = -1;
  wchar_t cName[6] = L"NO";
};

struct UpAxis {
  int j1 = 0, j2 = 0;  // 1-based end nodes
  int id_old = -1;
  int ik = 0;
  int storey = 0;
  wchar_t cName[6] = {};
};

struct UpWall {
  int segment = 0;
  int segmentKind = 1;  // 1 line, 2 arc
  int nbg = 0, ned = 0;
  int kind = 0;
  int ec = 0;
  int openingMark = 0;  // 0 normal, 1 replaced by its pieces, 2 all opening
  int upperIndex = 0;
  int reserved = 0;
  int ez = 0;
  int loadGroup = -1;
  int ndist_bg = 0, nlen_hole = 0;
  int splitParent = -1;
};

struct UpColumn {
  int nj = 0, kind = 0, ex = 0, ey = 0, ez = 0;
  float ang = 0;
  int storey = 0;
  int Hgh = 0;
  int reserved = 0;
  int footDefinitions = 0;
  int kindBits = 0;  // 1 column, 2 brace
};

constexpr int kUpWallNumbers = 50;

struct UpWallLoad {
  int link[3] = {-1, -1, -1};
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int wallNumberCount = 0;
  int wallNumbers[kUpWallNumbers] = {};
  UpLoads loads;  // Mx, My, N, Qx, Qy
};

struct UpArcWallLoad {
  int link[3] = {-1, -1, -1};
  int wallNumberCount = 0;
  int wallNumbers[kUpWallNumbers] = {};
  double cx = 0, cy = 0, radius = 0, startAngle = 0, endAngle = 0;
  UpLoads loads;  // Mx, My, N, Qx, Qy
};

/// Grid lines and arcs in the context (kept beside it, as the writers read them).
extern int g_nUpGridLines;
extern int g_nUpGridArcs;
/// Load families the imported model carries; flags 0-6 (see MarkLoadKind).
extern int g_LoadCaseUsed[kUpLoadSlots];

/// Its grid-region workspace (ClassJCCom) gives the outline of the grid read so far.
class ClassUpperImport : public ClassJCCom {
 public:
  static constexpr int kMaxNodes = 38000;
  static constexpr int kMaxGridLines = 40000;
  static constexpr int kMaxGridArcs = 4000;
  static constexpr int kMaxAxes = 8000;
  static constexpr int kMaxWalls = 12000;
  static constexpr int kMaxColumns = 8000;
  static constexpr int kExtraWallLoads = 2000;
  static constexpr int kExtraArcWallLoads = 1000;

  /// Empties the node, axis, grid, wall and column arrays and opens them for an import.
  void AllocImportArrays();
  /// Opens the wall-load arrays: room for the grid lines + 2,000 and the grid arcs + 1,000.
  void AllocWallLoadArrays();
  /// Drops every array and zeroes every count.
  void FreeImportArrays();
  /// Removes deleted grid lines and arcs and walls with an opening mark, keeping the order;
  /// the total grid count becomes lines plus arcs. Indices held elsewhere are not renumbered.
  void CompactImportArrays();

  /// Appends one record; past the capacity (or before the arrays are open) nothing is added,
  /// false is returned and LastError() names the limit.
  bool AddNode(const UpNode& n);
  bool AddGridLine(const UpGridLine& g);
  bool AddGridArc(const UpGridArc& a);
  bool AddAxis(const UpAxis& a);
  bool AddWall(const UpWall& w);
  bool AddColumn(const UpColumn& c);
  bool AddWallLoad(const UpWallLoad& l);
  bool AddArcWallLoad(const UpArcWallLoad& l);
  const std::wstring& LastError() const { return m_error; }

  /// Sets the load-family flag of a superstructure load kind in g_LoadCaseUsed.
  void MarkLoadKind(int userType, int kind, int unused, int flag);

  std::vector<UpNode> nodes;
  std::vector<UpAxis> axes;
  std::vector<UpGridLine> gridLines;
  std::vector<UpGridArc> gridArcs;
  std::vector<UpWallLoad> wallLoads;
  /// Loads of the results file that land on no member (a column on no node, a wall of no load
  /// group): each named; the import fails when there are any.
  std::vector<std::wstring> unplacedLoads;
  std::vector<UpArcWallLoad> arcWallLoads;
  std::vector<UpWall> walls;
  std::vector<UpColumn> columns;
  int columnBraceDefinitions = 0;
  int wallDefinitions = 0;
  int mode = 0;
  int readFromUpper = 0;
  int gridTotal = 0;  // lines plus arcs, set by CompactImportArrays
  UpperFoundationMembers* holder = nullptr;  // not owned
  UpperColumnBraceReader* reader = nullptr;  // not owned, may be null

 private:
  bool m_open = false;
  bool m_wallLoadsOpen = false;
  std::size_t m_wallLoadRoom = 0, m_arcWallLoadRoom = 0;
  std::wstring m_error;
};

/// Foundation load-case slot of a superstructure load kind; -1 for a kind without one.
int LoadKindToSlot(int kind);

extern ClassUpperImport g_UpperImport;
