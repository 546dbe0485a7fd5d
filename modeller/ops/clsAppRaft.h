#pragma once
// Raft regions placed interactively: main rafts, waterproof slabs, thickened zones, openings,
// pits and thinned zones, each from a drawn polygon, a circle or an area enclosed by grid lines,
// and the rules that accept, merge, clip or refuse a new region by its kind.
#include "data/V_ClsData_RaftSlab.h"
#include "geometry/zorZiv.h"
#include "ops/clsEditBase.h"

#include <vector>

class V_qelAppRaft;
class V_Dlg_Raft_Edit_Region;
class V_Dlg_SetAppPara_Raft;

/// Placement modes of the raft operations.
enum : int {
  kModeRaftMain = 40,
  kModeRaftHole = 41,
  kModeRaftThick = 42,
  kModeRaftWaterproof = 43,
  kModeRaftLinkCorners = 44,
  kModeRaftStretch = 45,
  kModeRaftParallel = 47,
  kModeRaftPit = 48,
};

/// Most vertices a drawn raft polygon may have.
constexpr int kMaxRaftPolygonVertices = 500;

/// Base of the raft edit operations: the picks of a two-pick edit and the rubber band from the
/// first pick to the cursor.
class clsEditRaft : public clsEditBase {
 public:
  /// Modes 44, 45, 47: the rubber band; nothing in the others.
  void OnDraw(w3nDrawContext* view, w3nDbBlock* object, const w3nPoint3d& point) override;
  /// One pick made: mode 44 from the first raft's picked corner, 45 and 47 from the first picked
  /// point to the cursor, at the first raft's bottom.
  void OnDraw(w3nDrawContext* view, const w3nPoint3d& point) override;

  /// Command-line edits (modes 44, 45, 47), each until cancelled: two corners joined by a
  /// straight line, two edges extended to meet, an edge moved parallel to a grid line at the
  /// remembered distance.
  void LinkRaftCorners();
  void StretchRaftEdges();
  void OffsetEdgeToGridLine();
  /// 0 with "电梯井不支持此项操作！" for a pit or thinned zone, or "洞口不支持此项操作！" when the pick
  /// on a main raft hit the outline of one of its holes; else 1.
  int CheckRaftEditable(V_qelAppRaft* raft, const zorPoint2D& point);
  /// The raft takes the record of its edited calculation copy; its outline is stored without
  /// vertices turning by less than 5° and only with a positive area; the copies go.
  void ReplaceOutlineFromCalcCopy(V_qelAppRaft* raft, int copy);
  /// One grid line picked; false on Esc, a right click or a cancel.
  bool PickGridLine(class V_qelAppNet*& line);

  int m_nPicked = 0;
  V_qelAppRaft* m_pRaft[2] = {nullptr, nullptr};
  int m_nCorner[2] = {-1, -1};
  zorPoint3D m_ptPick[2];
  zorPoint3D m_ptEdge[4];
  V_Dlg_Raft_Edit_Region* m_pRegionPanel = nullptr;
};

/// The placement of raft regions (modes 40 to 43 and 48).
class clsAppRaft : public clsEditRaft {
 public:
  ~clsAppRaft() override;

  /// Polygon (shape 0) or circle input, then the region.
  void DrawRaftOutline(int shape);
  /// A fence with the drawing aids off; more than two vertices go to OnPolygonPoints.
  void PickGridRegion();
  /// Two points; the second builds the circle.
  void PickCircle();
  /// The region of the operation's record with the outline; fewer than three points build nothing.
  void CreateRaftFromPolygon(std::vector<zorPoint2D>& points, int& count);
  /// The rules of the mode: 1 when the region was added (the drawing owns the entity), 0 when it
  /// was merged or refused (the entity is deleted).
  int ApplyRaftRegion(V_qelAppRaft* entity, std::vector<zorPoint2D>& points, int& count, int showMessages, int merge);
  bool PlaceRaftRegion(V_qelAppRaft* entity, std::vector<zorPoint2D>& points, int& count, int showMessages, int merge) {
    return ApplyRaftRegion(entity, points, count, showMessages, merge) != 0;
  }

  /// Opens the circle panel; 1.
  int BeginPick() override;
  void EndPick() override;
  /// The circle rubber band after the first point.
  void OnDraw(w3nDrawContext* view, const w3nPoint3d& point) override;
  using clsEditRaft::OnDraw;
  /// The circle from the two stored points, by the panel's mode.
  void OnPickObjects(std::vector<w3nDbBlock*>& objects, const w3nPoint3d& point) override;
  /// The region enclosed by the grid lines inside the fence.
  void OnPolygonPoints(w3nPoint3d* points, int count) override;

  /// The circle of the two points: mode 0 inscribed in their box, 1 about the first; its
  /// vertices (none for a radius below 200 mm, with "半径不能小于200 mm", or another mode).
  static std::vector<zorPoint2D> CircleOutline(const zorPoint2D& p1, const zorPoint2D& p2, int mode);

  int m_nOutWidth = 0;
  V_ClsData_RaftSlab* m_pRecord = nullptr;
  int m_nCirclePicks = 0;
  zorPoint2D m_ptCircle[2];
  V_Dlg_SetAppPara_Raft* m_pCirclePanel = nullptr;
};

/// 1 when a main raft holds the sub-region (kind 2 thickened zone, 3 opening, 4 pit or thinned
/// zone) and no other sub-region overlaps it; for kind 2 the points become the clipped outline.
/// Whether the outline overlaps a region other than a main slab or waterproof slab that a region
/// of the kind (2 thickened: thickened regions aside) may not overlap.
bool OverlapsSubRegion(const std::vector<zorPoint2D>& points, int kind);
int CheckSubRegion(std::vector<zorPoint2D>& points, int& count, V_qelAppRaft*& raft, int kind);
/// The main slab of a new sub-region (mode 2 thickened zone, 3 opening, 4 pit or thinned zone):
/// CheckSubRegion with the mode as kind; for a thickened zone the polygon becomes its part in the
/// smallest overlapping slab. 0 when the polygon meets another sub-region or no slab holds it.
int FindParentSlab(std::vector<zorPoint2D>& points, int& count, V_qelAppRaft*& slab, int mode);
/// The rafts of the kind filter (region type, 7 any) that the polygon crosses (op 0) or crosses or
/// encloses (op 3), all of the first one's kind (and of the reference's, when given).
bool CollectRaftsCrossing(int kind, int op, const std::vector<zorPoint2D>& points, int count,
                          std::vector<V_qelAppRaft*>& rafts, const V_qelAppRaft* reference);
/// Unions the polygon with (op 3) or cuts it out of (op 0) the rafts it crosses, keeping the
/// largest piece; 1 when a raft changed.
int ApplyRegionToRafts(int kind, int op, std::vector<zorPoint2D>& points, int& count, const V_qelAppRaft* reference);

/// Commands "dravo_raft_app", "dravo_raft_app_hole", "dravo_raft_app_thick",
/// "dravo_raft_app_elevator", "dravo_raft_app_thin".
void RaftAppCommand();
void RaftHoleCommand();
void RaftThickCommand();
void RaftElevatorCommand();
void RaftThinCommand();
