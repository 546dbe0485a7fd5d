#pragma once
// Edits of placed raft regions: the region add and cut, corner linking and two-edge extension from
// the raft edit panel, the edge overhang to a reference grid line, hole deletion, and the raft
// haunches on grid lines.
#include "dlgbase/V_Dlg_Base.h"
#include "ops/clsAppRaft.h"

#include <vector>

class V_qelAppNet;

/// State the raft edit panel keeps for the region edit and the dialog-driven edits: the region
/// kind of the region edit and the pick kind filter (7 any region, else a region type), and the
/// region operation (3 add, 0 cut).
extern int g_RaftEditRegionKind;
extern int g_RaftEditPickKind;
extern int g_RaftEditOperation;
/// Distance (mm) the overhang and parallel edits remember; 2000 at load.
extern int g_RaftEditDistance;

/// Raft with the corner nearest to the point among the regions of the kind filter (7 all),
/// skipping the excluded corner and its neighbours; null when none.
V_qelAppRaft* FindNearestRaftVertex(int kind, const zorPoint2D& point, zorPoint2D& corner, int& index, int excluded);
/// Raft with the edge nearest to the point; ties go to the earlier raft.
V_qelAppRaft* FindNearestRaftEdge(int kind, const zorPoint2D& point, zorPoint2D& start, zorPoint2D& end, int& index);

/// "切割"/"增补" panel of the old region edit (template 3018, modeless).
class V_Dlg_Raft_Edit_Region : public V_Dlg_Base {
 public:
  static constexpr UINT IDD = 3018;
  enum : int { kCut = 13031, kAdd = 13032, kSlab = 13033, kThick = 13034, kHole = 13035 };
  V_Dlg_Raft_Edit_Region();
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  /// "切割" or "增补" clicked: the host's main window is activated again, where the picking goes on.
  void OnOperation();
  int m_nOperation = 1;  // 0 cut, 1 add
  int m_nKind = 0;       // 0 slab, 1 thickened zone, 2 opening (hidden)

  DECLARE_MESSAGE_MAP()
};

/// The region edit window with the last choice, created and shown over the host's active view.
V_Dlg_Raft_Edit_Region* OpenRegionEditPanel();

/// Base of the dialog-driven raft edits.
class clsEditRaftNew : public clsEditRaft {
 public:
  int m_nHover = 0;
  int m_nPickStep = 0;
  int m_nFirst = -1;
  int m_nSecond = -1;
  V_qelAppRaft* m_pPickedRaft = nullptr;
};

/// "dravo_raft_edit_regionnew": polygons added to or cut out of the rafts of the panel's kind.
class clsEditRaft_Region : public clsEditRaftNew {
 public:
  void RunRegionEdit();
};

/// "dravo_raft_edit_region": one polygon with its own panel.
void EditRaftRegion(clsEditRaft& op);

/// "dravo_raft_edit_linkptnew": two corners joined by a straight line, the larger part kept.
class clsEditRaft_LinkPt : public clsEditRaftNew {
 public:
  int BeginPick() override;
  void EndPick() override;
  int PickObjectsLoop(const wchar_t* prompt, w3nCallBack* callback) override;
  void OnDraw(w3nDrawContext* view, const w3nPoint3d& point) override;
  using clsEditRaft::OnDraw;
  void ApplyLinkPoints();
  w3nPoint3d m_pt[2]{};
};

/// "dravo_raft_edit_tretchlinenew": two edges extended until they meet.
class clsEditRaft_StretchLine : public clsEditRaftNew {
 public:
  int BeginPick() override { return 1; }
  void EndPick() override {}
  int PickObjectsLoop(const wchar_t* prompt, w3nCallBack* callback) override;
  void OnDraw(w3nDrawContext* view, const w3nPoint3d& point) override;
  using clsEditRaft::OnDraw;
  /// Edges "两条边线平行或夹角太小!" when they do not meet; 1 when the raft changed.
  int ApplyStretchLines();
  /// The candidate second edge of the picked raft for the point: not the first, not its
  /// neighbours; -1 when none.
  int FindSecondEdge(const zorPoint2D& point);
  w3nPoint3d m_edge[4]{};
  int m_excluded[100] = {};
  int m_nExcluded = 0;
};

/// "dravo_raft_edit_outlennew": a raft edge laid at a distance beyond a reference grid line.
class clsEditRaft_OutLen : public clsEditRaftNew {
 public:
  int BeginPick() override { return 1; }
  void EndPick() override {}
  int PickObjectsLoop(const wchar_t* prompt, w3nCallBack* callback) override;
  /// The panel's entry: the distance from the panel's edit box 3001 (2000 without a panel).
  void RunWithPanelDistance();
  void SetEditPanel(CWnd* panel) { m_pEditPanel = panel; }
  /// The edit on the picked raft: a straight line's parallel at the distance; an arc grown out to
  /// or trimmed back to the arc of radius r + distance.
  void ApplyOverhang(V_qelAppNet* line, int distance);
  /// Form 3 a sector, 0 a band between the radii r + distance and beyond the edge; 1.
  int BuildArcOverhangOutline(V_qelAppNet* line, int distance, std::vector<zorPoint2D>& points, int form);
  w3nPoint3d m_edgeStart{}, m_edgeEnd{};
  CWnd* m_pEditPanel = nullptr;

 private:
  /// The edge pick: 1 an edge picked, 0 nothing hit, 2 a right click, 27 Esc, 64 cancelled.
  int PickEdge(const wchar_t* prompt);
  /// 1 a grid line, 0 Esc, -1 a right click, -4 cancelled.
  int PickReferenceGridLine(V_qelAppNet*& line, const wchar_t* prompt);
};

/// "dravo_raft_del_hole": holes clicked, highlighted and deleted together.
class clsEditRaftHole : public clsAppBase {
 public:
  int BeginPick() override;
  void EndPick() override;
  void RunHoleDeletion();
  void PickHoleAt(const zorPoint2D& point);
  void DeletePickedHoles();
  std::vector<V_qelAppRaft*> m_holes;
};

/// Side and pick-mode panel of the haunch placement (template 3297, modeless), section
/// "Dlg_SetAppPara_RaftY", key "m_nPos": side radios 13035 "两侧都加", 13036 "左(上)", 13037
/// "右(下)"; pick radios 13033/13034 (not stored).
class V_Dlg_SetAppPara_RaftY : public V_Dlg_Base {
 public:
  static constexpr UINT IDD = 3297;
  enum : int { kCursor = 13033, kAxis = 13034, kBoth = 13035, kLeft = 13036, kRight = 13037 };
  V_Dlg_SetAppPara_RaftY();
  void DoDataExchange(CDataExchange* pDX) override;
  /// The pick buttons clear the selection and set the host's pick state (axis: state 1).
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  int m_nPos = 0, m_nPickMode = 0;
};
/// Creates the window with the stored side, beside the section list, shown, into the slot.
void CreateRaftYParaDlg(V_Dlg_SetAppPara_RaftY*& slot);
/// Side (0 both, 1 left or upper, 2 right or lower) and pick mode (0 cursor, 1 axis) after the
/// data exchange, whatever its outcome; false for an empty slot.
bool GetRaftYParaValues(V_Dlg_SetAppPara_RaftY* slot, int& side, int& pickMode);
/// Writes "m_nPos", destroys the window and clears the slot.
void CloseRaftYParaDlg(V_Dlg_SetAppPara_RaftY*& slot);

/// "dravo_raft_addy": the selected haunch definition on the picked beams, walls or grid lines.
class clsAppRaft_Y : public clsEditBase {
 public:
  ~clsAppRaft_Y() override;
  int BeginPick() override;
  void EndPick() override;
  void OnPickObjects(std::vector<w3nDbBlock*>& objects, const w3nPoint3d& point) override;
  void OnDraw(w3nDrawContext* view, w3nDbBlock* object, const w3nPoint3d& point) override;
  using clsEditBase::OnDraw;
  V_Dlg_SetAppPara_RaftY* m_pPanel = nullptr;
};

/// "dravo_raft_dely": haunches removed, a side by a click beside the line, both by a click on it.
class clsAppDelRaftY : public clsEditBase {
 public:
  int BeginPick() override;
  void EndPick() override;
  void OnPickObjects(std::vector<w3nDbBlock*>& objects, const w3nPoint3d& point) override;
};

/// The grid line a haunch goes on: a beam's or wall's line, or a picked grid line (with
/// requireMember only one that carries a beam or wall).
V_qelAppNet* HaunchTargetOf(w3nDbBlock* object, int requireMember);
/// The targets of the picks (mode 0), or of every segment of the first pick's axis (mode 1).
void CollectHaunchTargets(const std::vector<w3nDbBlock*>& objects, std::vector<V_qelAppNet*>& targets, int mode);
/// Removes the haunch of the side nearer the point, or both within the distance of the line.
void DeleteHaunchNearPoint(V_qelAppNet& line, const zorPoint2D& point, double bothWithin);

void RaftLinkCornersCommand();
void RaftStretchEdgesCommand();
void RaftParallelEdgeCommand();
void RaftEditRegionCommand();
void RaftEditRegionNewCommand();
void RaftLinkPointsCommand();
void RaftStretchLinesCommand();
void RaftOverhangCommand();
void RaftOverhangPanelCommand(CWnd* panel);
void RaftDeleteHoleCommand();
void RaftAddHaunchCommand();
void RaftDeleteHaunchCommand();
