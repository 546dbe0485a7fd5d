/*
 * Changes the outlines of raft regions already in the drawing and the haunches held by grid lines.
 * The commands at the end each build an operation object, whose pick loop turns clicks into a raft
 * plus corner or edge numbers and then applies one edit. Corner linking and edge moving exist
 * twice: the clsEditRaft_* classes snap to the nearest corner or edge and edit the raft entity
 * directly, while clsEditRaft takes picks close to the outline and mostly edits a calculation copy
 * that is written back. Direct edits run as open for write, change, close, rebuild of the plan
 * outline. The g_RaftEdit* variables carry region kind, operation and distance between commands,
 * and the pick step in each object decides what OnDraw previews.
 */
#include "ops/clsAppRaftEdit.h"

#include "common/CommonGeom.h"
#include "entities/MemberEntities.h"
#include "data/MemberGroups.h"
#include "entities/RaftEntities.h"
#include "dlg/DlgTextValues.h"
#include "dlg/PlacementWindowUtil.h"
#include "dlg/V_Dlg_AppProperty.h"
#include "entities/CapPolygonGeometry.h"
#include "entities/EntityServices.h"
#include "entities/MemberKinds.h"
#include "entities/V_qelAppFBeam.h"
#include "entities/V_qelAppNet.h"
#include "entities/V_qelAppWall.h"
#include "framework/CommandFunc.h"
#include "graphics/DrawingDatabase.h"
#include "precalc/ClsRaftSlab.h"
#include "hostapi/VezaHost.h"
#include "session/ExportedFunctions.h"
#include "session/ModuleState.h"
#include "entities/jcPolyGonBoxCmd.h"
#include "ui/Controls.h"
#include "w3n/w3nDbBlock.h"
#include "w3n/w3nInterfaceMgr.h"
#include "winapi/WinCrt.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <memory>
#include <numbers>
#include <set>

// Region type that RunRegionEdit passes on as its filter. The panel version, EditRaftRegion,
// ignores it and takes the kind from its own panel.
int g_RaftEditRegionKind = 0;
// Region type that the nearest-corner and nearest-edge searches accept while picking and
// previewing; 7 lifts the filter, see KindMatches.
int g_RaftEditPickKind = 0;
// Operation code of the polygon edit: 3 unites the polygon with the rafts, 0 cuts it out of them.
// It is not the radio index of the region panel, where Cut is 0 and Add is 1.
int g_RaftEditOperation = 3;
// Edge to grid line distance in mm, kept between runs. The loop of clsEditRaft_OutLen and
// OffsetEdgeToGridLine share it, so a value typed in one becomes the default offered by the other.
// RunWithPanelDistance does not use it.
int g_RaftEditDistance = 2000;

namespace {

// Largest angle in radians, about 36°, that one chord may span when BuildArcOverhangOutline turns
// an arc into points.
constexpr double kArcStep = 0.62831852;

// The rafts in the order of their group; ids that do not resolve to a raft are left out, and a
// drawing without the group gives an empty list. CalcCopyOf counts positions in this list, so its
// order must stay that of the calculation copies.
std::vector<V_qelAppRaft*> RaftGroup() {
  std::vector<V_qelAppRaft*> out;
  if (const w3nDbGroup* g = GetMemberGroup(kKindRaft))
    for (const w3nUniqueID& id : g->Members())
      if (auto* r = BlockAs<V_qelAppRaft>(id)) out.push_back(r);
  return out;
}

bool KindMatches(int kind, const V_qelAppRaft& r) { return kind == 7 || r.rec.GetRegionType() == kind; }

void Say(const wchar_t* text) { w3nInterfaceMgr::SetCmdLinePrompt(text); }

void RunNull() { w3nInterfaceMgr::RunCmdFromName(L"dravo_null"); }

// Scope of one named undo step. Closing it in the destructor keeps begin and end paired on early
// returns, such as those in ApplyStretchLines for parallel edges.
struct UndoStep {
  explicit UndoStep(const wchar_t* name) { w3nDbAdministrator::BeginReadyUndo(name); }
  ~UndoStep() { w3nDbAdministrator::EndReadyUndo(); }
};

// A point input with the drawing aids off: 1 a click (the point), 2 a right click, Enter or
// Space, 27 Esc, 0 another word, 64 cancelled.
int AskPoint(w3nCallBack* callback, const wchar_t* prompt, zorPoint2D& point) {
  // The aids are off only for the duration of the input and are restored before the result is
  // looked at, so no return path below can leave them off.
  SetSnapSwitches(0, 0, 0);
  double x = 0, y = 0;
  const int rc = w3nInterfaceMgr::GetSCPoint(x, y, callback, prompt, 32);
  RestoreSnapSwitches();
  if (rc == W3N_RT_NORMAL) {
    point = {x, y};
    return 1;
  }
  // A key code exists only for a keyword result; every other result that is not a point counts as
  // cancelled. Callers treat 64 apart from 27: on 64 they leave without running the null command.
  if (rc != W3N_RT_KEYWORD) return 64;
  const int key = w3nInterfaceMgr::GetLastReTurnDatas();
  if (key == 27) return 27;
  if (key == 13 || key == 32) return 2;
  return 0;
}

// Region elevation for the markers: the bottom of its range.
double Bottom(V_qelAppRaft* r) {
  // The range is recalculated before it is read, so the markers follow the raft's present data
  // instead of an older stored range.
  r->CalcuZRange();
  double top = 0, bottom = 0;
  r->GetZRange(top, bottom);
  return bottom;
}

// Removes vertices whose edges turn by less than 5°.
std::vector<zorPoint3D> RemoveCollinearVertices(const std::vector<zorPoint2D>& in) {
  std::vector<zorPoint2D> pts = in;
  bool removed = true;
  const double limit = 5.0 * std::numbers::pi / 180.0;
  // Each removal changes the turn at both neighbours, so the scan starts again from the first
  // vertex after every erase. It ends when all remaining turns reach 5° or three vertices are
  // left. A finely divided arc is therefore thinned too: with steps of 3° vertices go until the
  // turns are large enough.
  while (removed && pts.size() > 3) {
    removed = false;
    for (std::size_t i = 0; i < pts.size() && pts.size() > 3; ++i) {
      const zorPoint2D& a = pts[(i + pts.size() - 1) % pts.size()];
      const zorPoint2D& b = pts[i];
      const zorPoint2D& c = pts[(i + 1) % pts.size()];
      const double t1 = std::atan2(b.y - a.y, b.x - a.x), t2 = std::atan2(c.y - b.y, c.x - b.x);
      double turn = std::fabs(t2 - t1);
      // Directions jump at ±180°, so the difference is folded back. From 179° to -179° the raw
      // difference is 358°, which becomes 2°, and the vertex counts as collinear.
      if (turn > std::numbers::pi) turn = 2 * std::numbers::pi - turn;
      if (turn < limit) {
        pts.erase(pts.begin() + static_cast<std::ptrdiff_t>(i));
        removed = true;
        break;
      }
    }
  }
  std::vector<zorPoint3D> out;
  for (const zorPoint2D& p : pts) out.push_back({p.x, p.y, 0.0});
  return out;
}

// Area with the sign given by the vertex order, 0 for fewer than three points. StoreIfPositive
// depends on the sign, while the search for the largest piece takes the absolute value.
double SignedArea(const std::vector<zorPoint2D>& p) {
  return p.size() < 3 ? 0.0 : zorMath::PolygonArea(p.data(), static_cast<int>(p.size()));
}

// The outline stored only when its signed area is positive.
void StoreIfPositive(V_qelAppRaft* raft, const std::vector<zorPoint3D>& pts) {
  // An outline with fewer than three points, zero area or the other vertex order is not stored,
  // and nothing is reported. The raft then keeps the corners it has at that moment, which for
  // callers that filled rec.corners beforehand are the new ones.
  std::vector<zorPoint2D> plan;
  for (const zorPoint3D& p : pts) plan.push_back({p.x, p.y});
  if (plan.size() >= 3 && SignedArea(plan) > 0) raft->SetOutlinePoints(plan);
}

// The polygon input of the region edits: nodes, grid lines, raft slabs and waterproof slabs
// pickable, the three aids on. 0 cancelled (status in g_PolygonInputStatus).
int AskRegionPolygon(std::vector<zorPoint2D>& points) {
  SetPickableLayers(16451, 1);
  SetSnapSwitches(1, 1, 1);
  w3nPoint3d* input = nullptr;
  std::size_t n = 0;
  const int rc = jcPolyGonBoxCmd::GetPolyGonPointsArrary(input, n);
  RestoreSnapSwitches();
  RestorePickableLayers();
  // The input routine hands over a new array. Taking it into a unique_ptr here frees it on the
  // cancelled return as well.
  std::unique_ptr<w3nPoint3d[]> owned(input);
  // Emptied before the status is tested, so a cancelled input leaves no points of an earlier
  // polygon. RunRegionEdit ignores the return value and relies on this.
  points.clear();
  if (rc == 0) return 0;
  for (std::size_t i = 0; i < n; ++i) points.push_back({input[i].x, input[i].y});
  return 1;
}

void RegionEditMessage(int op) {
  const bool en = QGetLanguageCode() == 1;
  if (op == 0)
    Say(en ? L"The region cannot be cut from the raft (it must overlap the raft and touch none of its thickened "
             L"regions or openings): enter the region again"
           : L"输入区域不能和现有筏板相减，（要求：输入区域和筏板要相交且不能与筏板中的厚区或洞口相交），请重新输入区"
             L"域");
  else
    Say(en ? L"The region cannot overlap a raft: enter the region again!"
           : L"输入区域不能和现有筏板相交，请重新输入区域！");
}

// A polygon of more vertices than a raft outline may hold fails the command with the reason.
bool TooManyVertices(const std::vector<zorPoint2D>& points) {
  // The limit itself is allowed: 500 vertices pass, 501 fail the command. Both callers then leave
  // the edit without touching a raft.
  if (points.size() <= static_cast<std::size_t>(kMaxRaftPolygonVertices)) return false;
  CString line;
  line.Format(QGetLanguageCode() == 1 ? L"A polygon may have at most %d vertices!" : L"多边形顶点数不能超过%d个!",
              kMaxRaftPolygonVertices);
  CommandFunc::FailCommand(line);
  return true;
}

// The old command's union and cut: every visible region for kind 0, the outlines at elevation 0,
// the 3-D permission test, collinear vertices removed, only a positive area stored.
int ApplyRegionToRafts3D(int kind, int op, std::vector<zorPoint2D>& points) {
  // Unites or cuts in two passes: the first collects the rafts the polygon meets, the second
  // computes the new outlines and writes them. Returns 1 when at least one raft was written. Kinds
  // other than 0 are refused, and with kind 0 the region type itself is not filtered.
  if (kind != 0 || points.size() < 3) return 0;
  std::vector<V_qelAppRaft*> rafts;
  for (V_qelAppRaft* r : RaftGroup()) {
    std::vector<zorPoint2D> outline = r->DiscretizeOutline();
    if (outline.size() < 3) continue;
    // The intersection test gets a closed ring: the first point is repeated unless the ends
    // already lie within 1 mm of each other.
    if (outline.back().DistanceTo(outline.front()) > 1.0) outline.push_back(outline.front());
    int n = 0;
    const int rel = zorMath::PolygonPLIns(points.data(), static_cast<int>(points.size()), outline.data(),
                                          static_cast<int>(outline.size()), nullptr, n, nullptr, 0.001);
    // A union accepts relations 1 and 3 between polygon and outline, a cut only relation 3.
    if (!((op == 3 && (rel == 1 || rel == 3)) || (op == 0 && rel == 3))) continue;
    // The first raft found sets the kind of region for the whole edit; later ones that are not the
    // same region kind are passed over. With overlapping regions of several kinds, the group order
    // decides which kind is changed.
    if (!rafts.empty() && !V_qelAppRaft::IsSameRegion(*rafts.front(), *r)) continue;
    rafts.push_back(r);
  }
  if (rafts.empty()) return 0;
  const std::vector<zorPoint2D> input = points;
  std::vector<zorPoint2D> kept;
  int result = 0;
  for (std::size_t i = 0; i < rafts.size(); ++i) {
    V_qelAppRaft* raft = rafts[i];
    const std::vector<zorPoint2D> outline = raft->DiscretizeOutline();
    std::vector<zorPoint2D> a = outline, second = input;
    // A union grows step by step: the first raft is joined with the drawn polygon, then each
    // further raft with the result so far. With three rafts the chain is A+P, (A+P)+B, then that
    // +C. A cut always takes the raft's own outline and the drawn polygon.
    if (i > 0 && op == 3) a = kept, second = outline;
    const auto pieces = zorMath::PolygonOp(a, second, op, 0.00001);
    int best = -1;
    double bestArea = 0;
    for (std::size_t k = 0; k < pieces.size(); ++k) {
      // Only the largest piece survives. A cut that splits a raft into 30 m² and 12 m² keeps the
      // 30 m² and drops the rest. Without any piece best stays -1 and the empty polygon ends the
      // edit just below.
      const double area = std::fabs(SignedArea(pieces[k]));
      if (area > bestArea) best = static_cast<int>(k), bestArea = area;
    }
    std::vector<zorPoint2D> piece = best >= 0 ? pieces[static_cast<std::size_t>(best)] : std::vector<zorPoint2D>{};
    int n = static_cast<int>(piece.size());
    // A piece of three or fewer points, or one that SimplifyPolygon rejects, ends the whole loop.
    // Rafts written earlier in the loop stay changed, and the return value reports them.
    // SimplifyPolygon may lower n, hence the resize after it.
    if (n <= 3 || !SimplifyPolygon(piece.data(), n)) return result;
    piece.resize(static_cast<std::size_t>(n));
    kept = piece;
    std::vector<w3nPoint3d> line;
    for (const zorPoint2D& p : piece) line.push_back({p.x, p.y, 0.0});
    if (n < 3 || !raft->IsOutlineEditAllowed3D(op, line.data(), n)) continue;
    // A union collects everything in the first raft, the others are absorbed by it. A cut writes
    // each raft on its own.
    V_qelAppRaft* changed = op == 3 ? rafts.front() : raft;
    const std::vector<zorPoint3D> cleaned = RemoveCollinearVertices(piece);
    changed->OpenforWrite(true, true);
    std::vector<zorPoint2D> plan;
    for (const zorPoint3D& p : cleaned) plan.push_back({p.x, p.y});
    StoreIfPositive(changed, RemoveCollinearVertices(plan));
    changed->Close();
    if (op == 3 && raft != rafts.front()) {
      // The dependents move to the surviving raft before the absorbed one is erased, as they could
      // not be reached through it afterwards. The pointer raft must not be used after the erase;
      // the lines below work on changed, which is the first raft here.
      V_qelAppRaft::TransferDependents(raft, rafts.front());
      if (raft->GetDataBase() != nullptr) raft->GetDataBase()->EraseBlock(raft->Getid());
    }
    // Derived data follows the closed edit: the plan outline and the elevation range come first,
    // then the linked walls and piles.
    changed->RebuildPlanOutline();
    changed->CalcuZRange();
    changed->UpdateLinkedWalls();
    changed->UpdateLinkedPiles(changed);
    result = 1;
  }
  return result;
}

template <typename Fill>
void Register(UINT id, const wchar_t* caption, Fill fill) {
  // A template is registered once and reused afterwards. Its captions therefore stay in the
  // language that was set when the dialog was first opened.
  if (ui::FindDialogTemplate(id) != nullptr) return;
  ui::DialogTemplate t;
  t.id = id;
  t.caption = caption;
  fill(t);
  ui::RegisterDialogTemplate(t);
}

void AddRadios(ui::DialogTemplate& t, int first, std::initializer_list<const wchar_t*> captions) {
  // The buttons get consecutive ids from the first, so the dialog's own id constants must follow
  // in the same order as the captions. WS_GROUP on the first button only makes them one group,
  // which DDX_Radio needs to return a zero-based index.
  int id = first;
  for (const wchar_t* c : captions) {
    t.items.push_back({id, ui::CtlKind::Button, c, static_cast<DWORD>(BS_AUTORADIOBUTTON | (id == first ? WS_GROUP : 0))});
    ++id;
  }
}

}  // namespace

// ---- nearest corner and edge ----

V_qelAppRaft* FindNearestRaftVertex(int kind, const zorPoint2D& point, zorPoint2D& corner, int& index, int excluded) {
  // Every matching raft offers its nearest corner and the closest offer wins; on equal distance
  // the earlier raft stays. Returns null with index -1 when nothing qualifies, and corner is then
  // left as it was. The excluded number applies to each raft searched, so it only makes sense with
  // -1 for none or with a single raft in mind.
  V_qelAppRaft* best = nullptr;
  double bestDistance = 0;
  index = -1;
  for (V_qelAppRaft* r : RaftGroup()) {
    if (!KindMatches(kind, *r)) continue;
    zorPoint2D c;
    int i = -1;
    const double d = r->FindNearestCorner(point, c, i, excluded);
    if (i < 0) continue;
    if (best == nullptr || (d < bestDistance && i != excluded)) best = r, bestDistance = d, corner = c, index = i;
  }
  return best;
}

V_qelAppRaft* FindNearestRaftEdge(int kind, const zorPoint2D& point, zorPoint2D& start, zorPoint2D& end, int& index) {
  // Works like the corner search, without an exclusion. The edge number and both ends belong to
  // the returned raft; with no match the ends are untouched and index is -1.
  V_qelAppRaft* best = nullptr;
  double bestDistance = 0;
  index = -1;
  for (V_qelAppRaft* r : RaftGroup()) {
    if (!KindMatches(kind, *r)) continue;
    zorPoint2D s, e;
    int i = -1;
    const double d = r->FindNearestEdge(point, s, e, i, nullptr, 0);
    if (i < 0) continue;
    if (best == nullptr || d < bestDistance) best = r, bestDistance = d, start = s, end = e, index = i;
  }
  return best;
}

// ---- region add and cut ----

BEGIN_MESSAGE_MAP(V_Dlg_Raft_Edit_Region, V_Dlg_Base)
  ON_BN_CLICKED(V_Dlg_Raft_Edit_Region::kCut, &V_Dlg_Raft_Edit_Region::OnOperation)
  ON_BN_CLICKED(V_Dlg_Raft_Edit_Region::kAdd, &V_Dlg_Raft_Edit_Region::OnOperation)
END_MESSAGE_MAP()

V_Dlg_Raft_Edit_Region::V_Dlg_Raft_Edit_Region() : V_Dlg_Base(IDD, nullptr) {
  const bool en = QGetLanguageCode() == 1;
  Register(IDD, en ? L"Edit region" : L"区域编辑", [en](ui::DialogTemplate& t) {
    AddRadios(t, kCut, {en ? L"Cut" : L"切割", en ? L"Add" : L"增补"});
    AddRadios(t, kSlab, {en ? L"Raft (waterproof slab)" : L"筏(防水)板", en ? L"Thickened zone" : L"加厚区",
                         en ? L"Opening" : L"洞口"});
    t.items.push_back({IDC_STATIC, ui::CtlKind::Static, en ? L"*Rafts and waterproof slabs only" : L"*只能编辑筏板与防水板", 0});
  });
}

BOOL V_Dlg_Raft_Edit_Region::OnInitDialog() {
  V_Dlg_Base::OnInitDialog();
  // The kind buttons are hidden but still take part in the data exchange, so m_nKind keeps the
  // value set before creation.
  for (int id : {kSlab, kThick, kHole})
    if (CWnd* w = GetDlgItem(id)) w->ShowWindow(SW_HIDE);
  UpdateData(FALSE);
  return TRUE;
}

void V_Dlg_Raft_Edit_Region::OnOperation() {
  // A click on the panel takes the activation away from the drawing; it is handed back so that the
  // running polygon input goes on receiving the user's keys and clicks.
  if (HWND main = QGetMainhWnd()) ::SetActiveWindow(main);
}

void V_Dlg_Raft_Edit_Region::DoDataExchange(CDataExchange* pDX) {
  V_Dlg_Base::DoDataExchange(pDX);
  // Both fields are zero-based button indexes and become -1 when no button of the group is
  // checked, so readers must map a negative value to a default.
  DDX_Radio(pDX, kCut, m_nOperation);
  DDX_Radio(pDX, kSlab, m_nKind);
}

namespace {
// The old panel's choice is kept from one run to the next.
int g_regionPanelOperation = 1;
int g_regionPanelKind = 0;
}  // namespace

V_Dlg_Raft_Edit_Region* OpenRegionEditPanel() {
  // The fields are set before Create because OnInitDialog copies them to the buttons. The panel is
  // returned even when its window could not be created: the caller owns it, must delete it and
  // must test GetSafeHwnd before using its controls.
  auto* panel = new V_Dlg_Raft_Edit_Region;
  panel->m_nOperation = g_regionPanelOperation;
  panel->m_nKind = g_regionPanelKind;
  if (panel->Create(V_Dlg_Raft_Edit_Region::IDD, ActiveViewWindow())) panel->ShowWindow(SW_SHOW);
  return panel;
}

// Takes one polygon with the panel open beside the drawing, applies it and closes the panel.
// Unlike RunRegionEdit it does not repeat and uses the panel's choice instead of the g_RaftEdit*
// variables.
void EditRaftRegion(clsEditRaft& op) {
  V_Dlg_Raft_Edit_Region* panel = OpenRegionEditPanel();
  op.m_pRegionPanel = panel;
  std::vector<zorPoint2D> points;
  if (AskRegionPolygon(points) != 0 && points.size() > 2 && !TooManyVertices(points)) {
    // Read after the polygon is finished, so a choice changed while drawing still counts.
    if (panel->GetSafeHwnd() != nullptr) panel->UpdateData(TRUE);
    const int kind = std::max(panel->m_nKind, 0);
    // Button index to operation code: index 0 (Cut) gives 0, index 1 (Add) gives 3, and so does -1
    // when nothing is checked.
    const int operation = panel->m_nOperation == 0 ? 0 : 3;
    EditBracket bracket;
    if (ApplyRegionToRafts3D(kind, operation, points) == 0) RegionEditMessage(operation);
  }
  if (panel->GetSafeHwnd() != nullptr) {
    // The buttons must be read before the window is destroyed; the remembered choice below comes
    // from the member fields, which outlive the window until the delete.
    panel->UpdateData(TRUE);
    panel->DestroyWindow();
  }
  g_regionPanelOperation = panel->m_nOperation < 0 ? 1 : panel->m_nOperation;
  g_regionPanelKind = std::max(panel->m_nKind, 0);
  delete panel;
  op.m_pRegionPanel = nullptr;
}

// Asks for polygon after polygon until the input status turns negative or a polygon has too many
// vertices. Two or fewer points with a status that is not negative simply lead to the next input.
void clsEditRaft_Region::RunRegionEdit() {
  for (;;) {
    std::vector<zorPoint2D> points;
    AskRegionPolygon(points);
    if (g_PolygonInputStatus < 0) break;
    if (TooManyVertices(points)) break;
    if (points.size() > 2) {
      int count = static_cast<int>(points.size());
      EditBracket bracket;
      // The undo step lies inside the loop, so each polygon is undone by itself.
      UndoStep undo(L"DRAVO_RAFEDIT_REGION");
      if (ApplyRegionToRafts(g_RaftEditRegionKind, g_RaftEditOperation, points, count, nullptr) == 1)
        w3nInterfaceMgr::Regen();
      else
        RegionEditMessage(g_RaftEditOperation);
    }
  }
  // Only the statuses -1 and -3 run the null command; the other ways out of the loop end without
  // it.
  if (g_PolygonInputStatus == -1 || g_PolygonInputStatus == -3) RunNull();
}

// ---- corner linking ----

int clsEditRaft_LinkPt::BeginPick() {
  SetPickableLayers(16448, 1);
  return 1;
}

void clsEditRaft_LinkPt::EndPick() {
  RestorePickableLayers();
  w3nInterfaceMgr::ClearTempData();
}

void clsEditRaft_LinkPt::ApplyLinkPoints() {
  // Expects both corner numbers to belong to m_pPickedRaft, which the pick loop ensures by
  // searching the second corner on the picked raft only. The plan outline is rebuilt after the
  // close, when the new corners are in place.
  if (m_pPickedRaft == nullptr) return;
  UndoStep undo(L"DRAVO_RAFEDIT_LINKPT");
  m_pPickedRaft->OpenforWrite(true, true);
  m_pPickedRaft->CutOutline(m_nFirst, m_nSecond);
  m_pPickedRaft->Close();
  m_pPickedRaft->RebuildPlanOutline();
}

// Picks corner pairs until the user quits. Step 0 waits for a corner of any raft of the pick kind,
// step 1 for a second one on the same raft; then the cut is made and step 0 starts again. Both
// parameters are ignored: the prompts are chosen here and the object itself is the callback, so
// that OnDraw runs.
int clsEditRaft_LinkPt::PickObjectsLoop(const wchar_t*, w3nCallBack*) {
  if (BeginPick() == 0) return 0;
  const wchar_t* first =
      (QGetLanguageCode() == 1 ? L"Pick the first point, need not be exact! [Right click] [Esc] quits"
                               : L"请选择第一点 不必精确选取！【右键】【Ecs键】退出");
  const wchar_t* second =
      (QGetLanguageCode() == 1 ? L"Pick the second point, need not be exact! [Right click] goes back, [Esc] quits"
                               : L"请选择第二点 不必精确选取！【右键】返回上一步，【Ecs键】退出");
  const wchar_t* prompt = first;
  m_nPickStep = 0;
  auto reset = [&] {
    m_nPickStep = 0;
    m_pPickedRaft = nullptr;
    prompt = first;
  };
  for (;;) {
    zorPoint2D p;
    const int code = AskPoint(this, prompt, p);
    if (code == 64) break;
    if (code == 1) {
      zorPoint2D corner;
      if (m_nPickStep == 0) {
        if (V_qelAppRaft* raft = FindNearestRaftVertex(g_RaftEditPickKind, p, corner, m_nFirst, -1)) {
          m_pPickedRaft = raft;
          m_pt[0] = {corner.x, corner.y, Bottom(raft)};
          m_nPickStep = 1;
          prompt = second;
        }
      } else if (m_pPickedRaft != nullptr) {
        // The first corner is excluded, so clicking it again takes the next nearest one. When no
        // other corner qualifies the step stays at 1 and the user can click again.
        m_pPickedRaft->FindNearestCorner(p, corner, m_nSecond, m_nFirst);
        if (m_nSecond >= 0 && m_nSecond != m_nFirst) {
          m_pt[1] = {corner.x, corner.y, Bottom(m_pPickedRaft)};
          ++m_nPickStep;
          {
            EditBracket bracket;
            ApplyLinkPoints();
          }
          reset();
        }
      }
    } else if (code == 27) {
      RunNull();
      break;
    } else if (code == 2 && m_nPickStep == 0) {
      RunNull();
      break;
    } else {
      // A right click or Enter after the first pick, and any other word at either step, drops the
      // pick and starts over instead of leaving.
      reset();
    }
  }
  EndPick();
  return 0;
}

// Repeats the searches of the pick loop at the cursor, so the marker shows the corner that a click
// would take: first the nearest corner of any matching raft, then a line from the first corner to
// the candidate second one.
void clsEditRaft_LinkPt::OnDraw(w3nDrawContext* view, const w3nPoint3d& point) {
  if (view == nullptr) return;
  const zorPoint2D p{point.x, point.y};
  const double r = 6.0;
  zorPoint2D corner;
  if (m_nPickStep == 0) {
    int i = -1;
    if (FindNearestRaftVertex(g_RaftEditPickKind, p, corner, i, -1) != nullptr) {
      view->SetColor(255, 0, 255);
      view->Circle(corner.x, corner.y, r);
    }
    return;
  }
  if (m_pPickedRaft == nullptr) return;
  int j = -1;
  m_pPickedRaft->FindNearestCorner(p, corner, j, m_nFirst);
  if (j < 0) {
    m_nPickStep = 0;  // no second corner can qualify: the first pick is dropped
    return;
  }
  view->SetColor(0, 0, 255);
  view->Circle(m_pt[0].x, m_pt[0].y, r);
  view->Line(m_pt[0].x, m_pt[0].y, corner.x, corner.y);
  view->Circle(corner.x, corner.y, r);
}

// ---- two-edge extension ----

int clsEditRaft_StretchLine::FindSecondEdge(const zorPoint2D& point) {
  // Returns the edge nearest to the point that neither is nor touches the first edge, and stores
  // its ends in m_edge[2] and m_edge[3]; -1 when none qualifies. Adjacent edges already meet in a
  // shared corner, so each one found is added to the exclusion list and the search repeats.
  if (m_pPickedRaft == nullptr) return -1;
  const int n = static_cast<int>(m_pPickedRaft->rec.corners.size());
  m_nExcluded = 0;
  m_excluded[m_nExcluded++] = m_nFirst;
  // The bound stops the search once every edge is excluded and keeps the list to 100 entries.
  while (m_nExcluded < std::min(n, 100)) {
    zorPoint2D s, e;
    int i = -1;
    m_pPickedRaft->FindNearestEdge(point, s, e, i, m_excluded, m_nExcluded);
    if (i < 0) return -1;
    // Edge 0 and the last edge are neighbours as well. With six edges and first edge 0, edges 1
    // and 5 are passed over and 2, 3 and 4 can be chosen; with three edges nothing remains.
    const bool neighbours = std::abs(i - m_nFirst) <= 1 || (std::min(i, m_nFirst) == 0 && std::max(i, m_nFirst) == n - 1);
    if (!neighbours) {
      m_edge[2] = {s.x, s.y, m_edge[0].z};
      m_edge[3] = {e.x, e.y, m_edge[0].z};
      return i;
    }
    m_excluded[m_nExcluded++] = i;
  }
  return -1;
}

int clsEditRaft_StretchLine::ApplyStretchLines() {
  if (m_pPickedRaft == nullptr) return 0;
  UndoStep undo(L"DRAVO_RAFEDIT_STRETCHLINE");
  const auto& c = m_pPickedRaft->rec.corners;
  const int n = static_cast<int>(c.size());
  // Edge i runs from corner i to the next, the last one back to corner 0. Arc corners are taken by
  // their end points, as a straight chord.
  auto edge = [&](int i) {
    const auto& a = c[static_cast<std::size_t>(i)];
    const auto& b = c[static_cast<std::size_t>((i + 1) % n)];
    return zorLine2D({a.ptx, a.pty}, {b.ptx, b.pty});
  };
  zorPoint2D meet;
  // Edges whose lines do not meet change nothing and say so.
  if (m_nFirst < 0 || m_nSecond < 0 || m_nFirst >= n || m_nSecond >= n ||
      !edge(m_nFirst).IntersectLine(edge(m_nSecond), meet, 0.1)) {
    Say((QGetLanguageCode() == 1 ? L"The two edges are parallel or meet at too small an angle!"
                                 : L"两条边线平行或夹角太小!"));
    return 0;
  }
  // Reached only when the index checks and the trial intersection have passed, so refused pairs
  // never open the raft. StretchEdgesToMeet can still return 0; the close and the rebuild run in
  // that case too.
  m_pPickedRaft->OpenforWrite(true, true);
  const int changed = m_pPickedRaft->StretchEdgesToMeet(m_nFirst, m_nSecond);
  if (changed == 0)
    Say((QGetLanguageCode() == 1 ? L"The two edges are parallel or meet at too small an angle!"
                                 : L"两条边线平行或夹角太小!"));
  m_pPickedRaft->Close();
  m_pPickedRaft->RebuildPlanOutline();
  return changed;
}

int clsEditRaft_StretchLine::PickObjectsLoop(const wchar_t*, w3nCallBack*) {
  if (BeginPick() == 0) return 0;
  const wchar_t* first = (QGetLanguageCode() == 1 ? L"Pick the first edge, need not be exact! [Right click] [Esc] quits"
                                                  : L"请选择的第一条边 不必精确选取！【右键】【Ecs键】退出");
  const wchar_t* second = (QGetLanguageCode() == 1 ? L"Pick the second edge [Right click] goes back, [Esc] quits"
                                                   : L"请选择第二条边 【右键】返加上一步，【Ecs键】退出");
  const wchar_t* prompt = first;
  m_nPickStep = 0;
  auto reset = [&] {
    m_nPickStep = 0;
    m_pPickedRaft = nullptr;
    prompt = first;
  };
  for (;;) {
    zorPoint2D p;
    // The pickable layers are switched around each single input instead of for the whole loop, so
    // they are back to normal while the edit is applied.
    SetPickableLayers(16448, 1);
    const int code = AskPoint(this, prompt, p);
    RestorePickableLayers();
    if (code == 64) break;
    if (code == 1) {
      if (m_nPickStep == 0) {
        zorPoint2D s, e;
        V_qelAppRaft* raft = FindNearestRaftEdge(g_RaftEditPickKind, p, s, e, m_nFirst);
        // With fewer than four corners every edge touches the first one, so FindSecondEdge could
        // find nothing; the command ends.
        if (raft != nullptr && raft->rec.corners.size() < 4) break;
        if (raft != nullptr) {
          m_pPickedRaft = raft;
          const double z = Bottom(raft);
          m_edge[0] = {s.x, s.y, z};
          m_edge[1] = {e.x, e.y, z};
          m_nPickStep = 1;
          prompt = second;
        }
      } else {
        // Searched again from the clicked point. OnDraw also writes m_nSecond for the preview, and
        // the edit must not depend on the last cursor position drawn.
        m_nSecond = FindSecondEdge(p);
        if (m_nSecond >= 0 && m_nSecond != m_nFirst) {
          ++m_nPickStep;
          {
            EditBracket bracket;
            ApplyStretchLines();
          }
          reset();
        }
      }
    } else if (code == 27 || (code == 2 && m_nPickStep == 0)) {
      RunNull();
      break;
    } else {
      reset();
    }
  }
  EndPick();
  return 0;
}

// Step 0 highlights the nearest edge only on rafts with more than three corners, the same
// condition the pick loop sets. Step 1 keeps the first edge drawn and adds the second edge that a
// click at the cursor would select.
void clsEditRaft_StretchLine::OnDraw(w3nDrawContext* view, const w3nPoint3d& point) {
  if (view == nullptr) return;
  const zorPoint2D p{point.x, point.y};
  if (m_nPickStep == 0) {
    zorPoint2D s, e;
    int i = -1;
    V_qelAppRaft* raft = FindNearestRaftEdge(g_RaftEditPickKind, p, s, e, i);
    m_nExcluded = 0;
    if (raft == nullptr) return;
    m_excluded[m_nExcluded++] = i;
    if (raft->rec.corners.size() > 3) {
      view->SetColor(255, 0, 255);
      view->Line(s.x, s.y, e.x, e.y);
    }
    return;
  }
  if (m_pPickedRaft == nullptr) return;
  view->Line(m_edge[0].x, m_edge[0].y, m_edge[1].x, m_edge[1].y);
  m_nSecond = FindSecondEdge(p);
  if (m_nSecond >= 0) {
    view->SetColor(255, 0, 255);
    view->Line(m_edge[2].x, m_edge[2].y, m_edge[3].x, m_edge[3].y);
  }
}

// ---- overhang to a reference grid line ----

int clsEditRaft_OutLen::PickEdge(const wchar_t* prompt) {
  // Returns 1 with the raft, edge number and edge ends stored and the step set to 3. Otherwise it
  // passes on the code of AskPoint, and 0 also means that no raft of the pick kind was found.
  // Callers retry on 0.
  w3nInterfaceMgr::RecoverPrimPickState();
  SetPickableLayers(16448, 1);
  zorPoint2D p;
  const int code = AskPoint(this, prompt, p);
  RestorePickableLayers();
  if (code != 1) return code;
  zorPoint2D s, e;
  int i = -1;
  V_qelAppRaft* raft = FindNearestRaftEdge(g_RaftEditPickKind, p, s, e, i);
  if (raft == nullptr) return 0;
  m_pPickedRaft = raft;
  m_nFirst = i;
  const double z = Bottom(raft);
  m_edgeStart = {s.x, s.y, z};
  m_edgeEnd = {e.x, e.y, z};
  m_nPickStep = 3;
  return 1;
}

int clsEditRaft_OutLen::PickReferenceGridLine(V_qelAppNet*& line, const wchar_t* prompt) {
  line = nullptr;
  w3nInterfaceMgr::RecoverPrimPickState();
  SetPickableLayers(2, 1);
  w3nInterfaceMgr::SetPickState(1, 1);
  // Results: 1 a grid line, 0 Esc, -1 right click, -4 any other cancel. Every break ends at the
  // restoring calls below, so no result may return from inside the loop.
  int result = -4;
  for (;;) {
    m_nHover = 1;
    int code = 0;
    std::vector<w3nDbBlock*> blocks;
    w3nPoint3d point;
    const int rc = w3nInterfaceMgr::PickSCObject(code, blocks, point, this, prompt);
    m_nHover = 0;
    if (rc == W3N_PICK_CANCEL) {
      result = code == 27 ? 0 : -4;
      break;
    }
    if (code == 1) {
      // Several blocks can lie under the click; the first one that is a grid line counts. If none
      // is, the loop asks again.
      for (w3nDbBlock* b : blocks)
        if ((line = V_qelAppNet::AsAppNet(b)) != nullptr) break;
      if (line != nullptr) {
        result = 1;
        break;
      }
    } else if (code == 2) {
      result = -1;
      break;
    }
  }
  w3nInterfaceMgr::SetPickState(1, 0);
  RestorePickableLayers();
  return result;
}

// Outer loop: the distance. Inner loop: edge and grid line pairs that all use this distance. A
// right click while picking the edge returns to the distance, whereas anything but a grid line at
// the second pick ends the command.
int clsEditRaft_OutLen::PickObjectsLoop(const wchar_t*, w3nCallBack*) {
  for (;;) {
    CString prompt;
    prompt.Format(
        (QGetLanguageCode() == 1 ? L"Distance from the raft edge to the grid line ([Right click] [Space] [Enter] "
                                   L"confirm) <%d default>(mm):"
                                 : L"请输入筏板边线与网格线的距离(【右键】【空格】【回车】确认)<%d默认>(mm)："),
        g_RaftEditDistance);
    std::wstring text;
    const int rc = w3nInterfaceMgr::GetSCString(text, prompt, 32);
    if (rc != W3N_RT_KEYWORD) return 0;
    const int key = w3nInterfaceMgr::GetLastReTurnDatas();
    if (key == 27) {
      RunNull();
      return 0;
    }
    // Enter or Space keeps the offered distance; any other key means text was typed. Text that is
    // no whole number ends the command and leaves the remembered distance unchanged.
    if (key != 13 && key != 32) {
      long value = 0;
      if (!ParseWholeNumber(CString(text.c_str()), value)) return 0;
      g_RaftEditDistance = static_cast<int>(value);
    }
    for (;;) {
      const int code =
          PickEdge((QGetLanguageCode() == 1 ? L"Pick an edge of the raft [Right click] goes back, [Esc] quits"
                                            : L"请选择筏板的一条边 【右键】返加上一步，【Ecs键】退出"));
      if (code == 64) return 0;
      if (code == 27) {
        RunNull();
        return 0;
      }
      if (code == 0) continue;
      if (code == 2) break;  // back to the distance
      V_qelAppNet* line = nullptr;
      if (PickReferenceGridLine(line,
                                (QGetLanguageCode() == 1 ? L"Pick the reference grid line [Right click] [Esc] quits"
                                                         : L"请选择参考网格线 【右键】【Ecs键】退出")) != 1) {
        RunNull();
        return 0;
      }
      ApplyOverhang(line, g_RaftEditDistance);
      m_nPickStep = 0;
    }
  }
}

void clsEditRaft_OutLen::RunWithPanelDistance() {
  // Picks edge and grid line pairs with the distance taken from the panel. A right click at the
  // edge quits, while a right click at the grid line only goes back to picking an edge.
  bool rightClick = false;
  for (;;) {
    const int code = PickEdge((QGetLanguageCode() == 1 ? L"Pick an edge of the raft [Right click] [Esc] quits"
                                                       : L"请选择筏板的一条边 【右键】【Ecs键】退出"));
    w3nInterfaceMgr::Regen();
    if (code == 64) return;
    if (code == 27) {
      RunNull();
      return;
    }
    if (code != 1) {
      if (code == 2) rightClick = true;
      if (rightClick) {
        RunNull();
        return;
      }
      continue;
    }
    V_qelAppNet* line = nullptr;
    const int r = PickReferenceGridLine(
        line, (QGetLanguageCode() == 1 ? L"Pick the reference grid line [Right click] goes back, [Esc] quits"
                                       : L"请选择参考网格线 【右键】返回上一步【Ecs键】退出"));
    if (r == -1) {
      m_nPickStep = 0;
      continue;
    }
    if (r == 0) {
      RunNull();
      return;
    }
    if (r == -4) return;
    // The field is read after both picks, so a value changed meanwhile applies to this edge.
    // Without a panel 2000 mm is used.
    long distance = 2000;
    // A distance that is no whole number moves no edge.
    if (m_pEditPanel != nullptr &&
        !ReadControlWhole(*m_pEditPanel, 3001, distance, QGetLanguageCode() == 1 ? L"Out length(mm)" : L"外挑长度(mm)"))
      continue;
    ApplyOverhang(line, static_cast<int>(distance));
    rightClick = false;
  }
}

// Builds the plan polygon for an overhang along an arc grid line, with R as the arc radius plus
// the distance. Form 3 gives the sector from the centre to R; the other form gives the band from R
// to 10 mm beyond the farther end of the picked edge. With radius 5000, distance 2000 and a
// farther end 8000 from the centre, the band runs from 7000 to 8010.
int clsEditRaft_OutLen::BuildArcOverhangOutline(V_qelAppNet* line, int distance, std::vector<zorPoint2D>& points,
                                                int form) {
  points.clear();
  double cx = 0, cy = 0;
  const double r = line->GetArcRadius(cx, cy);
  const zorPoint2D c{cx, cy};
  w3nPoint3d a3, b3;
  line->GetEndPoints(a3, b3);
  const double a = std::atan2(a3.y - cy, a3.x - cx), b = std::atan2(b3.y - cy, b3.x - cx);
  auto arc = [&](double radius) {
    std::vector<zorPoint2D> out;
    double sweep = b - a;
    // Both angles lie within ±180°, so an arc across that limit gives a negative sweep: from 170°
    // to -170° it is -340° for an arc of 20°. A sweep of zero or less is therefore brought into
    // the positive turn.
    if (sweep <= 0) sweep = AngleUpTo(sweep, 2 * std::numbers::pi, 2 * std::numbers::pi);
    // The number of chords is rounded up so that none spans more than the step: a 90° arc gives
    // 2.5, so three chords of 30° and four points. The small subtraction keeps rounding noise from
    // adding a chord, and there is at least one.
    const int steps = std::max(1, static_cast<int>(std::ceil(sweep / kArcStep - 1e-9)));
    for (int k = 0; k <= steps; ++k) {
      const double t = a + sweep * k / steps;
      out.push_back({cx + radius * std::cos(t), cy + radius * std::sin(t)});
    }
    return out;
  };
  const double R = r + distance;
  points = arc(R);
  if (form == 3) {
    points.push_back(c);
    return 1;
  }
  const double v = std::max(c.DistanceTo({m_edgeStart.x, m_edgeStart.y}), c.DistanceTo({m_edgeEnd.x, m_edgeEnd.y})) + 10.0;
  std::vector<zorPoint2D> outer = arc(v);
  // The outer arc is appended backwards, so the outline runs out along one arc and back along the
  // other without crossing itself.
  points.insert(points.end(), outer.rbegin(), outer.rend());
  return 1;
}

// Moves the picked edge to the distance from the grid line. A line without a linked id is straight
// and only shifts the edge; an arc line clips the outline with a sector or band. Does nothing
// without a line or a picked raft.
void clsEditRaft_OutLen::ApplyOverhang(V_qelAppNet* line, int distance) {
  if (line == nullptr || m_pPickedRaft == nullptr) return;
  EditBracket bracket;
  UndoStep undo(L"DRAVO_RAFEDIT_OUTLEN");
  V_qelAppRaft* raft = m_pPickedRaft;
  raft->OpenforWrite(true, true);
  w3nPoint3d p1, p2;
  line->GetEndPoints(p1, p2);
  bool straight = !line->HasLinkedId();
  if (!straight) {
    double cx = 0, cy = 0;
    const double r = line->GetArcRadius(cx, cy);
    const zorPoint2D c{cx, cy};
    const double g = std::max(c.DistanceTo({m_edgeStart.x, m_edgeStart.y}), c.DistanceTo({m_edgeEnd.x, m_edgeEnd.y}));
    // Compares the farther edge end with the target radius. With radius 5000 and distance 2000, an
    // end at 6500 lies inside 7000 and takes the sector (3); an end at 8000 lies outside and takes
    // the band (0).
    const int form = g < r + distance + 0.01 ? 3 : 0;
    std::vector<zorPoint2D> polygon;
    BuildArcOverhangOutline(line, distance, polygon, form);
    // The counts require at least two chords: one chord gives just three points with the centre,
    // or four for a band. An arc of up to about 36° therefore falls back to the straight shift
    // along the line between its end points.
    if ((form == 3 && polygon.size() > 3) || (form == 0 && polygon.size() > 4)) raft->ClipOutline(polygon, form);
    else straight = true;
  }
  if (straight) raft->OffsetEdgeFromLine({p1.x, p1.y}, {p2.x, p2.y}, m_nFirst, distance);
  raft->Close();
  raft->RebuildPlanOutline();
}

// ---- hole deletion ----

int clsEditRaftHole::BeginPick() {
  w3nInterfaceMgr::SetPickState(4, 1);
  SetPickableLayers(64, 0);
  return 1;
}

void clsEditRaftHole::EndPick() {
  w3nInterfaceMgr::SetPickState(4, 0);
  RestorePickableLayers();
  // The markers of picked openings are real drawing entities on layer 990, so they are removed
  // here as well; openings picked but not confirmed lose their marker when the command is left
  // with Esc.
  EditBracket bracket;
  DeleteLayerEntities(990);
}

// Takes the first opening whose outline contains the point, marks it with a solid hatch and notes
// it for deletion. A point in no opening changes nothing. The opening itself stays in the drawing
// until DeletePickedHoles.
void clsEditRaftHole::PickHoleAt(const zorPoint2D& point) {
  V_qelAppRaft* hole = nullptr;
  for (V_qelAppRaft* r : RaftGroup())
    if (r->rec.GetRegionType() == 3 && r->IsPointInOutline(point, 0.001) != 0) {
      hole = r;
      break;
    }
  if (hole == nullptr) return;
  {
    EditBracket bracket;
    drawing::Database& d = drawing::Current();
    drawing::Entity e;
    e.id = d.NewId();
    e.kind = huxEntityKind::Hatch;
    e.layer = SetCurrentLayerByKind(990);
    for (const zorPoint2D& p : hole->DiscretizeOutline()) e.pts.push_back({p.x, p.y});
    e.pattern = L"SOLID";
    e.color = huxColor(0, 0, 255);
    d.entities.push_back(std::move(e));
  }
  // A second click on the same opening does not list it twice, so it is not erased twice.
  if (std::find(m_holes.begin(), m_holes.end(), hole) == m_holes.end()) m_holes.push_back(hole);
}

void clsEditRaftHole::DeletePickedHoles() {
  EditBracket bracket;
  for (V_qelAppRaft* hole : m_holes) {
    // Openings whose nCeng is not 1 are passed over: they stay in the drawing, though their marker
    // and their place in the list go with the rest.
    if (hole->rec.nCeng != 1) continue;
    // The main slab is looked up while the opening still exists, since the search starts from the
    // opening. The slab is opened and closed only after the erase.
    V_qelAppRaft* slab = hole->FindParentRegion();
    if (hole->GetDataBase() != nullptr) hole->GetDataBase()->EraseBlock(hole->Getid());
    if (slab != nullptr) {
      slab->OpenforWrite(true, true);
      slab->Close();
    }
  }
  DeleteLayerEntities(990);
  // The list holds pointers to blocks that have just been erased, so it must be emptied before the
  // next pick compares against it.
  m_holes.clear();
}

// Collects openings by clicks and deletes them on a right click, then goes on picking. A right
// click with nothing collected, Esc or a cancel ends it, and Esc leaves the collected openings
// undeleted.
void clsEditRaftHole::RunHoleDeletion() {
  BeginPick();
  const wchar_t* prompt =
      (QGetLanguageCode() == 1 ? L"Click inside the raft opening to delete ([Right click] [Esc] quits):"
                               : L"请点击要删除筏板洞中的内部(【右键】【Ecs键】退出):");
  m_holes.clear();
  for (;;) {
    zorPoint2D p;
    const int code = AskPoint(nullptr, prompt, p);
    if (code == 64 || code == 27) break;
    if (code == 1) {
      PickHoleAt(p);
      if (!m_holes.empty())
        prompt = (QGetLanguageCode() == 1 ? L"Go on picking ([Right click] deletes, [Esc] quits)"
                                          : L"请继续选取 (【右键】删除 【Ecs键】退出)");
    } else if (code == 2) {
      if (m_holes.empty()) break;
      DeletePickedHoles();
    }
  }
  EndPick();
}

// ---- haunches ----

V_Dlg_SetAppPara_RaftY::V_Dlg_SetAppPara_RaftY() : V_Dlg_Base(IDD, nullptr) {
  const bool en = QGetLanguageCode() == 1;
  Register(IDD, en ? L"Haunch" : L"加腋布置", [en](ui::DialogTemplate& t) {
    AddRadios(t, kBoth, {en ? L"Both side" : L"两侧都加", en ? L"Left (Up)" : L"左(上)", en ? L"Right (Down)" : L"右(下)"});
    AddPickRadios(t, en);
  });
  // The side last used comes from the settings, where CloseRaftYParaDlg writes it. It is limited
  // to the three buttons: a stored 7 becomes 2, and text that is no number reads as 0, both sides.
  m_nPos = std::clamp(_wtoi(ReadSetting(L"Dlg_SetAppPara_RaftY", L"m_nPos", L"0")), 0, 2);
}

void V_Dlg_SetAppPara_RaftY::DoDataExchange(CDataExchange* pDX) {
  V_Dlg_Base::DoDataExchange(pDX);
  DDX_Radio(pDX, kBoth, m_nPos);
  DDX_Radio(pDX, kCursor, m_nPickMode);
}

BOOL V_Dlg_SetAppPara_RaftY::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  // Changing the pick mode drops what was selected under the old one. The axis mode then turns on
  // pick state 1, which clsAppRaft_Y::EndPick turns off again.
  if ((id == kCursor || id == kAxis) && HIWORD(wParam) == BN_CLICKED) {
    w3nInterfaceMgr::ClearSelectObjects();
    w3nInterfaceMgr::RecoverPrimPickState();
    if (id == kAxis) w3nInterfaceMgr::SetPickState(1, 1);
    w3nInterfaceMgr::Regen();
  }
  return V_Dlg_Base::OnCommand(wParam, lParam);
}

void CreateRaftYParaDlg(V_Dlg_SetAppPara_RaftY*& slot) {
  // Only one panel exists per slot: a second call keeps the open one. If the window cannot be
  // created the object is deleted and the slot stays null, which GetRaftYParaValues reports as
  // false.
  if (slot != nullptr) return;
  auto* wnd = new V_Dlg_SetAppPara_RaftY;
  // Created (its answer taken), the stored side shown unless a script answered it.
  if (!wnd->Create(V_Dlg_SetAppPara_RaftY::IDD, ActiveViewWindow())) {
    delete wnd;
    return;
  }
  wnd->ShowWindow(SW_SHOW);
  PlaceBesideList(*wnd);
  wnd->ShowWindow(SW_SHOW);
  slot = wnd;
}

bool GetRaftYParaValues(V_Dlg_SetAppPara_RaftY* slot, int& side, int& pickMode) {
  // Fails without a live window and then leaves both outputs untouched. An unchecked group counts
  // as the first button: both sides, pick by cursor.
  if (slot == nullptr || slot->GetSafeHwnd() == nullptr) return false;
  slot->UpdateData(TRUE);
  side = std::max(slot->m_nPos, 0);
  pickMode = std::max(slot->m_nPickMode, 0);
  return true;
}

void CloseRaftYParaDlg(V_Dlg_SetAppPara_RaftY*& slot) {
  if (slot == nullptr) return;
  // The side can be read only while the window exists, so it is saved before the panel is closed.
  if (slot->GetSafeHwnd() != nullptr) {
    slot->UpdateData(TRUE);
    CString text;
    text.Format(L"%d", std::max(slot->m_nPos, 0));
    WriteSetting(L"Dlg_SetAppPara_RaftY", L"m_nPos", text);
  }
  ClosePlacementWindow(slot, false);
}

// Haunches are held by grid lines, so a foundation beam or wall is replaced by the grid line it
// lies on. A grid line picked directly is taken as it is, or with requireMember only if a member
// of kind 128 or 256 is linked to it. Other objects give null.
V_qelAppNet* HaunchTargetOf(w3nDbBlock* object, int requireMember) {
  if (auto* beam = dynamic_cast<V_qelAppFBeam*>(object)) return BlockAs<V_qelAppNet>(beam->rec.idGrid);
  if (auto* wall = dynamic_cast<V_qelAppWall*>(object)) return BlockAs<V_qelAppNet>(wall->rec.idGrid);
  if (auto* line = V_qelAppNet::AsAppNet(object)) {
    if (requireMember == 0) return line;
    return line->FindLinkedMember(128) != nullptr || line->FindLinkedMember(256) != nullptr ? line : nullptr;
  }
  return nullptr;
}

void CollectHaunchTargets(const std::vector<w3nDbBlock*>& objects, std::vector<V_qelAppNet*>& targets, int mode) {
  targets.clear();
  // Null results and repeats are dropped here, so a beam and a wall on the same grid line give one
  // target.
  auto insert = [&](V_qelAppNet* line) {
    if (line != nullptr && std::find(targets.begin(), targets.end(), line) == targets.end()) targets.push_back(line);
  };
  if (mode == 0) {
    for (w3nDbBlock* o : objects) insert(HaunchTargetOf(o, 1));
    return;
  }
  if (objects.empty()) return;
  // In axis mode only the first object counts, and it may be a bare grid line, because it merely
  // names the axis. The segments collected below must each carry a member.
  V_qelAppNet* line = HaunchTargetOf(objects.front(), 0);
  if (line == nullptr) return;
  // The axis: every grid line of the same axis number, or the line alone without one.
  if (line->rec.nAxis < 0) {
    insert(HaunchTargetOf(line, 1));
    return;
  }
  if (const w3nDbGroup* g = GetMemberGroup(kKindGrid))
    for (const w3nUniqueID& id : g->Members())
      if (auto* segment = BlockAs<V_qelAppNet>(id); segment != nullptr && segment->rec.nAxis == line->rec.nAxis)
        insert(HaunchTargetOf(segment, 1));
}

void DeleteHaunchNearPoint(V_qelAppNet& line, const zorPoint2D& point, double bothWithin) {
  // Removes one or both haunches of the line, depending on where the point lies. A line without
  // end points is left alone.
  w3nPoint3d a, b;
  if (!line.GetEndPoints(a, b)) return;
  const zorLine2D axis({a.x, a.y}, {b.x, b.y});
  const double along = axis.DisToEX(point);
  // Up to this distance the point counts as lying on the line itself, where no side can be told,
  // so both haunches go.
  if (along <= bothWithin) {
    line.ClearHaunchIds();
    return;
  }
  // The side of the point: left of the start-to-end direction is the first side.
  const double cross = (b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x);
  // For a line from (0,0) to (1000,0) and a point at (500,200) the product is 1000 × 200,
  // positive, so the point is on the left.
  const bool left = cross > 0;
  // The clicked side is cleared if it has a haunch; if it has none, the haunch on the other side
  // is cleared instead. SetHaunchId takes 1 for left and 2 for right, the same numbers as the
  // panel's side buttons.
  if (left ? !line.GetLeftHaunchId().IsErr() : !line.GetRightHaunchId().IsErr()) line.SetHaunchId(left ? 1 : 2, w3nUniqueID::ERR);
  else if (left ? !line.GetRightHaunchId().IsErr() : !line.GetLeftHaunchId().IsErr()) line.SetHaunchId(left ? 2 : 1, w3nUniqueID::ERR);
}

// Closes a panel still open when the operation is destroyed. Unlike EndPick this path does not
// save the chosen side.
clsAppRaft_Y::~clsAppRaft_Y() { ClosePlacementWindow(m_pPanel, false); }

int clsAppRaft_Y::BeginPick() {
  SetPickableLayers(450, 1);
  CreateRaftYParaDlg(m_pPanel);
  return 1;
}

void clsAppRaft_Y::EndPick() {
  clsEditBase::EndPick();
  RestorePickableLayers();
  // Turns off the pick state that the panel's axis button may have turned on; otherwise it would
  // outlast the command.
  w3nInterfaceMgr::SetPickState(1, 0);
  CloseRaftYParaDlg(m_pPanel);
}

void clsAppRaft_Y::OnPickObjects(std::vector<w3nDbBlock*>& objects, const w3nPoint3d&) {
  int side = 0, mode = 0;
  // Placing needs a selected definition and a live panel for side and pick mode; if either is
  // missing the pick is ignored.
  if (m_nMode == 91 && (!HasSelectedDefinition() || !GetRaftYParaValues(m_pPanel, side, mode))) return;
  std::vector<V_qelAppNet*> targets;
  CollectHaunchTargets(objects, targets, mode);
  if (targets.empty()) return;
  const w3nUniqueID def = GetDefId();
  EditBracket bracket;
  for (V_qelAppNet* line : targets) {
    line->OpenforWrite(true, true);
    if (m_nMode == 91) {
      line->SetHaunchId(side, def);
      line->FindOwnerRaft(nullptr);
    }
    line->Close();
  }
}

void clsAppRaft_Y::OnDraw(w3nDrawContext* view, w3nDbBlock* object, const w3nPoint3d&) {
  int side = 0, mode = 0;
  w3nDbBlock* block = nullptr;
  if (view == nullptr || m_nMode != 91 || !HasSelectedDefinition() || GetPickedBlock(object, block) == 0 ||
      !GetRaftYParaValues(m_pPanel, side, mode))
    return;
  std::vector<V_qelAppNet*> targets;
  // Uses the same collection as OnPickObjects with the same pick mode, so the highlighted lines
  // are those a click would change.
  CollectHaunchTargets({block}, targets, mode);
  view->SetColor(255, 0, 255);
  for (V_qelAppNet* line : targets) {
    w3nPoint3d a, b;
    if (line->GetEndPoints(a, b)) view->Line(a.x, a.y, b.x, b.y);
  }
}

int clsAppDelRaftY::BeginPick() {
  SetPickableLayers(66, 1);
  return 1;
}

void clsAppDelRaftY::EndPick() { RestorePickableLayers(); }

void clsAppDelRaftY::OnPickObjects(std::vector<w3nDbBlock*>& objects, const w3nPoint3d& point) {
  EditBracket bracket;
  // One object means a click, whose position decides which side is deleted. Several objects have
  // no single meaningful position, so both haunches of each grid line are cleared.
  if (objects.size() == 1) {
    if (V_qelAppNet* line = V_qelAppNet::AsAppNet(objects.front())) {
      line->OpenforWrite(true, true);
      // The tolerance comes from a screen distance, not from a fixed length in the drawing.
      DeleteHaunchNearPoint(*line, {point.x, point.y}, GetScreenDistance(6));
      line->Close();
    }
    return;
  }
  for (w3nDbBlock* o : objects)
    if (V_qelAppNet* line = V_qelAppNet::AsAppNet(o)) {
      line->OpenforWrite(true, true);
      line->ClearHaunchIds();
      line->Close();
    }
}

// ---- command-line corner and edge edits ----

namespace {

// Pick distance of the line picks in plan (mm).
constexpr double kPickAperture = 100.0;

V_qelAppRaft* PickedRegion(V_qelAppRaft* r) {
  // An opening's outline belongs to the mesh of its main raft.
  if (r != nullptr && r->rec.GetRegionType() == 3)
    if (V_qelAppRaft* slab = r->FindParentRegion()) return slab;
  return r;
}

// The raft region with a corner within 1 mm in x and y of the point; its corner number.
V_qelAppRaft* RaftCornerAt(const zorPoint2D& p, int& corner) {
  // Takes the first match in group order, with the tolerance checked separately in x and y. The
  // corner number counts within the region that was hit, even when PickedRegion returns its main
  // raft instead, so the caller must check that the number fits the raft it received.
  for (V_qelAppRaft* r : RaftGroup()) {
    const auto& c = r->rec.corners;
    for (std::size_t i = 0; i < c.size(); ++i)
      if (std::fabs(c[i].ptx - p.x) <= 1.0 && std::fabs(c[i].pty - p.y) <= 1.0) {
        corner = static_cast<int>(i);
        return PickedRegion(r);
      }
  }
  return nullptr;
}

// The raft edge within the pick distance of the point: its raft (an opening's main raft) and ends.
V_qelAppRaft* RaftEdgeAt(const zorPoint2D& p, zorPoint2D& start, zorPoint2D& end) {
  V_qelAppRaft* best = nullptr;
  // Starting from the pick distance rules out every edge farther than 100 mm, and then null is
  // returned. The ends are those of the edge hit, which for an opening are not on the returned
  // main raft's own outline.
  double bestDistance = kPickAperture;
  for (V_qelAppRaft* r : RaftGroup()) {
    zorPoint2D s, e;
    int i = -1;
    const double d = r->FindNearestEdge(p, s, e, i, nullptr, 0);
    if (i >= 0 && d <= bestDistance) best = r, bestDistance = d, start = s, end = e;
  }
  return PickedRegion(best);
}

// Position of the raft's calculation copy: the copies follow the raft group's order.
int CalcCopyOf(const V_qelAppRaft* raft) {
  // The copies are filled afresh so that they match the current drawing. The index holds only
  // until the array is next cleared, which ReplaceOutlineFromCalcCopy does, so it must be fetched
  // again for each edit.
  ClearCalRaftSlabArray();
  FillCalRaftSlabArray();
  int index = 0;
  for (V_qelAppRaft* r : RaftGroup()) {
    if (r == raft) return index < static_cast<int>(g_CalRaftSlabArray.size()) ? index : -1;
    ++index;
  }
  return -1;
}

void RecordFromCalcCopy(const ClsData_RaftSlab& c, V_ClsData_RaftSlab& r) {
  r.nFirst = c.nFirst, r.nCeng = c.nCeng, r.lID = c.lID, r.nMainRaftId = c.nMainRaftId, r.b_h = c.b_h;
  r.thick = c.thick, r.BotElevat = c.BotElevat, r.nDire = c.nDire, r.EndH = c.EndH, r.isBGAbs = c.isBGAbs;
  r.fk = c.fk, r.amb = c.amb, r.amd = c.amd, r.padd = c.padd, r.padd_os = c.padd_os, r.FLD = c.FLD, r.FLL = c.FLL;
  r.RfGrade = c.RfGrade, r.RfLoad = c.RfLoad, r.bRfPara = c.bRfPara, r.RebarAngle = c.RebarAngle;
  r.lOutB = c.lOutB, r.lBotH = c.lBotH, r.idUp = c.idUp;
  // The corners are replaced as a whole, including the arc data, since the edited copy may have a
  // different number of them.
  r.corners.clear();
  for (const ClsData_CornerPoint& k : c.outline) {
    V_ClsData_CornerPoint p;
    p.ec1 = k.ec1, p.ec2 = k.ec2, p.ptx = k.ptx, p.pty = k.pty, p.rad = k.rad, p.cx = k.cx, p.cy = k.cy;
    r.corners.push_back(p);
  }
}

}  // namespace

// Region type 4 is refused at once. The outline test runs only for a main raft (type 0) that has
// at least one opening (type 3) among its child regions; other rafts pass without it.
int clsEditRaft::CheckRaftEditable(V_qelAppRaft* raft, const zorPoint2D& point) {
  if (raft == nullptr) return 0;
  const int type = raft->rec.GetRegionType();
  if (type == 4) {
    Say((QGetLanguageCode() == 1 ? L"Not possible on a lift pit!" : L"电梯井不支持此项操作！"));
    return 0;
  }
  std::vector<V_qelAppRaft*> children;
  if (type == 0 && raft->GetChildRegions(children) &&
      std::any_of(children.begin(), children.end(), [](const V_qelAppRaft* c) { return c->rec.GetRegionType() == 3; })) {
    // The plan outline is rebuilt first so that the test sees the current openings.
    raft->RebuildPlanOutline();
    const std::vector<zorPoint2D>& outline = raft->GetPlanOutline();
    if (outline.size() >= 3 &&
        zorMath::PolygonPtIn(point, outline.data(), static_cast<int>(outline.size()), kPickAperture, 0.01) == 1) {
      Say((QGetLanguageCode() == 1 ? L"Not possible on an opening!" : L"洞口不支持此项操作！"));
      return 0;
    }
  }
  return 1;
}

void clsEditRaft::ReplaceOutlineFromCalcCopy(V_qelAppRaft* raft, int copy) {
  if (raft != nullptr && copy >= 0 && copy < static_cast<int>(g_CalRaftSlabArray.size())) {
    EditBracket bracket;
    raft->OpenforWrite(true, true);
    // The record must be taken over before the outline is discretized, as DiscretizeOutline works
    // on the raft's own corners. If the cleaned outline is not stored, the corners copied here
    // remain.
    RecordFromCalcCopy(*g_CalRaftSlabArray[static_cast<std::size_t>(copy)], raft->rec);
    const std::vector<zorPoint2D> outline = raft->DiscretizeOutline();
    StoreIfPositive(raft, RemoveCollinearVertices(outline));
    raft->Close();
    raft->RebuildPlanOutline();
  }
  // Runs on every path, also for a null raft or an index out of range, so the caller never has to
  // clear the copies after this call.
  ClearCalRaftSlabArray();
}

void clsEditRaft::LinkRaftCorners() {
  for (;;) {
    m_nPicked = 0;
    while (m_nPicked < 2) {
      CString prompt;
      prompt.Format((QGetLanguageCode() == 1 ? L"Pick vertex %d of the raft bottom" : L"请选择筏板底边的第%d个顶点"),
                    m_nPicked + 1);
      zorPoint2D p;
      // Anything but a point ends the command, a right click included; there is no step back here
      // as in clsEditRaft_LinkPt.
      if (AskPoint(this, prompt, p) != 1) return;
      int corner = -1;
      V_qelAppRaft* raft = RaftCornerAt(p, corner);
      if (raft == nullptr || CheckRaftEditable(raft, p) == 0) continue;
      if (raft->rec.corners.size() <= static_cast<std::size_t>(corner) ||
          std::fabs(raft->rec.corners[static_cast<std::size_t>(corner)].ptx - p.x) > 1.0 ||
          std::fabs(raft->rec.corners[static_cast<std::size_t>(corner)].pty - p.y) > 1.0)
        continue;  // the corner of an opening: not one of the raft's own
      m_pRaft[m_nPicked] = raft;
      m_nCorner[m_nPicked] = corner;
      m_ptPick[m_nPicked] = {p.x, p.y, 0};
      ++m_nPicked;
    }
    // Two corners of different rafts, or the same corner twice, cannot be joined; both picks are
    // dropped and the user starts again.
    if (m_pRaft[0] != m_pRaft[1] || m_nCorner[0] == m_nCorner[1]) continue;
    int index = CalcCopyOf(m_pRaft[0]);
    if (index < 0) continue;
    ClsRaftSlab tool;
    tool.CutRaftOutline(m_nCorner[0], m_nCorner[1], index);
    ReplaceOutlineFromCalcCopy(m_pRaft[0], index);
  }
}

void clsEditRaft::StretchRaftEdges() {
  for (;;) {
    m_nPicked = 0;
    while (m_nPicked < 2) {
      CString prompt;
      prompt.Format((QGetLanguageCode() == 1 ? L"Pick edge %d of the raft bottom" : L"请选择筏板底边的第%d边条"),
                    m_nPicked + 1);
      zorPoint2D p;
      if (AskPoint(this, prompt, p) != 1) return;
      zorPoint2D s, e;
      V_qelAppRaft* raft = RaftEdgeAt(p, s, e);
      if (raft == nullptr || CheckRaftEditable(raft, p) == 0) continue;
      // The click may lie up to the pick distance beside the edge; its foot on the edge is stored
      // so that the rubber band starts on the line.
      const zorPoint2D foot = zorMath::PtToLineFoot(p, zorLine2D(s, e));
      m_ptPick[m_nPicked] = {foot.x, foot.y, 0};
      m_pRaft[m_nPicked] = raft;
      // Each pick owns two slots: edge 0 uses m_ptEdge[0] and [1], edge 1 uses [2] and [3]. The
      // lookup by end points below relies on this order.
      m_ptEdge[2 * m_nPicked] = {s.x, s.y, 0};
      m_ptEdge[2 * m_nPicked + 1] = {e.x, e.y, 0};
      ++m_nPicked;
    }
    if (m_pRaft[0] != m_pRaft[1] || m_ptPick[0].QEqual(m_ptPick[1], 0.001)) continue;
    int e1 = -1, e2 = -1;
    // The pick knows an edge only by its ends, so its number is looked up on the returned raft. An
    // edge of an opening is not found on the main raft, and the picks start over.
    if (!m_pRaft[0]->FindEdgeByEndPoints(m_ptEdge[0].x, m_ptEdge[0].y, m_ptEdge[1].x, m_ptEdge[1].y, e1)) continue;
    if (!m_pRaft[0]->FindEdgeByEndPoints(m_ptEdge[2].x, m_ptEdge[2].y, m_ptEdge[3].x, m_ptEdge[3].y, e2) || e1 == e2)
      continue;
    int index = CalcCopyOf(m_pRaft[0]);
    if (index < 0) continue;
    ClsRaftSlab tool;
    if (tool.JoinRaftEdges(e1, e2, index) == 0) {
      // ReplaceOutlineFromCalcCopy is not reached on this path, so the copies have to be cleared
      // here.
      ClearCalRaftSlabArray();
      return;
    }
    ReplaceOutlineFromCalcCopy(m_pRaft[0], index);
  }
}

bool clsEditRaft::PickGridLine(V_qelAppNet*& line) {
  line = nullptr;
  w3nInterfaceMgr::RecoverPrimPickState();
  SetPickableLayers(2, 1);
  w3nInterfaceMgr::SetPickState(1, 1);
  bool found = false;
  for (;;) {
    int code = 0;
    std::vector<w3nDbBlock*> blocks;
    w3nPoint3d point;
    const int rc = w3nInterfaceMgr::PickSCObject(code, blocks, point, this,
                                                 (QGetLanguageCode() == 1 ? L"Pick a grid line" : L"请选择一条网格线"));
    // Unlike PickReferenceGridLine, Esc, right click and cancel all give false, and a click on
    // something other than a grid line also ends the pick.
    if (rc == W3N_PICK_CANCEL || code == 27 || code == 2) break;
    if (code == 1) {
      for (w3nDbBlock* b : blocks)
        if ((line = V_qelAppNet::AsAppNet(b)) != nullptr) break;
      found = line != nullptr;
      break;
    }
  }
  w3nInterfaceMgr::SetPickState(1, 0);
  RestorePickableLayers();
  return found;
}

void clsEditRaft::OffsetEdgeToGridLine() {
  CString prompt;
  prompt.Format((QGetLanguageCode() == 1 ? L"Distance from the raft edge to the grid line <%d>(mm):"
                                         : L"请输入筏板边线与网格线的距离<%d>(mm)："),
                g_RaftEditDistance);
  std::wstring text;
  if (w3nInterfaceMgr::GetSCString(text, prompt, 0) != W3N_RT_KEYWORD) return;
  const int key = w3nInterfaceMgr::GetLastReTurnDatas();
  if (key == 27) return;
  if (key != 13 && key != 32) {
    long value = 0;
    // Text that is no whole number ends the command before the remembered distance is touched.
    if (!ParseWholeNumber(CString(text.c_str()), value)) return;
    g_RaftEditDistance = static_cast<int>(value);
  }
  for (;;) {
    m_nPicked = 0;
    V_qelAppRaft* raft = nullptr;
    zorPoint2D s, e;
    // Repeats until an editable raft is hit; a refused raft is set back to null to keep the loop
    // going. Anything but a point leaves the command.
    while (raft == nullptr) {
      zorPoint2D p;
      if (AskPoint(this, (QGetLanguageCode() == 1 ? L"Pick an edge of the raft" : L"请选择筏板的一条边"), p) != 1)
        return;
      raft = RaftEdgeAt(p, s, e);
      if (raft != nullptr && CheckRaftEditable(raft, p) == 0) raft = nullptr;
      if (raft != nullptr) {
        const zorPoint2D foot = zorMath::PtToLineFoot(p, zorLine2D(s, e));
        m_ptPick[0] = {foot.x, foot.y, 0};
      }
    }
    m_pRaft[0] = raft;
    m_nPicked = 1;
    V_qelAppNet* line = nullptr;
    if (!PickGridLine(line)) return;
    std::vector<w3nPoint3d> outline;
    int count = 0;
    raft->GetOutline3D(outline, count, 0.0);
    std::vector<zorPoint3D> pts;
    for (const w3nPoint3d& q : outline) pts.push_back({q.x, q.y, 0.0});
    int edge = -1;
    // The edge number must count within the points handed to MoveRaftEdge, so the edge is searched
    // there by its ends, in either direction. An edge that is not part of this outline, such as
    // one of an opening, restarts the picks.
    for (int i = 0; i < count && edge < 0; ++i) {
      const zorPoint3D& a = pts[static_cast<std::size_t>(i)];
      const zorPoint3D& b = pts[static_cast<std::size_t>((i + 1) % count)];
      if ((a.QEqual({s.x, s.y, 0}, 0.001) && b.QEqual({e.x, e.y, 0}, 0.001)) ||
          (a.QEqual({e.x, e.y, 0}, 0.001) && b.QEqual({s.x, s.y, 0}, 0.001)))
        edge = i;
    }
    if (edge < 0) continue;
    w3nUniqueID startNode, endNode;
    line->GetEndIds(startNode, endNode);
    double x1 = 0, y1 = 0, z1 = 0, x2 = 0, y2 = 0, z2 = 0;
    GetNodePosition(startNode, x1, y1, z1, 1);
    GetNodePosition(endNode, x2, y2, z2, 1);
    // Room for eight points more than the outline has; the loop that copies them back stops at
    // this size as well.
    std::vector<double> xs(static_cast<std::size_t>(count) + 8), ys(xs.size());
    int n = 0;
    ClsRaftSlab tool;
    // When the edge cannot be moved, or fewer than three points result, the raft has not been
    // opened yet and stays as it was.
    if (tool.MoveRaftEdge(x1, y1, x2, y2, edge, pts, g_RaftEditDistance, xs.data(), ys.data(), n) == 0 || n < 3) continue;
    EditBracket bracket;
    raft->OpenforWrite(true, true);
    // The new corners get only a position and no arc data, so arcs of the old outline continue as
    // the straight pieces of the discretized one. They have to be in place before the next step
    // discretizes and cleans them.
    raft->rec.corners.clear();
    for (int i = 0; i < n && i < static_cast<int>(xs.size()); ++i) {
      V_ClsData_CornerPoint c;
      c.ptx = xs[static_cast<std::size_t>(i)];
      c.pty = ys[static_cast<std::size_t>(i)];
      raft->rec.corners.push_back(c);
    }
    StoreIfPositive(raft, RemoveCollinearVertices(raft->DiscretizeOutline()));
    raft->Close();
    raft->RebuildPlanOutline();
  }
}

// ---- commands ----

void RaftEditRegionCommand() {
  // The view is set to the top first, because the picks are used as plan coordinates.
  w3nInterfaceMgr::RunCmdFromName(L"TopView");
  clsEditRaft op;
  EditRaftRegion(op);
}

void RaftEditRegionNewCommand() {
  clsEditRaft_Region op;
  op.RunRegionEdit();
}

void RaftLinkPointsCommand() {
  clsEditRaft_LinkPt op;
  op.PickObjectsLoop((QGetLanguageCode() == 1 ? L"Pick the first vertex" : L"请选择的第一个顶点"), nullptr);
}

void RaftStretchLinesCommand() {
  clsEditRaft_StretchLine op;
  op.PickObjectsLoop((QGetLanguageCode() == 1 ? L"Pick the first edge" : L"请选择的第一条边"), nullptr);
}

void RaftOverhangCommand() {
  clsEditRaft_OutLen op;
  op.PickObjectsLoop(L"", nullptr);
}

void RaftOverhangPanelCommand(CWnd* panel) {
  clsEditRaft_OutLen op;
  // The panel must be handed over before the run, which reads the distance from it after each pair
  // of picks.
  op.SetEditPanel(panel);
  op.RunWithPanelDistance();
}

void RaftDeleteHoleCommand() {
  // Without a raft in the drawing the command fails at once, before the view is changed.
  if (CheckRaftExists() == 0) {
    CommandFunc::FailCommand(L"");
    return;
  }
  w3nInterfaceMgr::RunCmdFromName(L"TopView");
  clsEditRaftHole op;
  op.RunHoleDeletion();
}

void RaftAddHaunchCommand() {
  // The definition list is opened before picking starts, because OnPickObjects in mode 91 ignores
  // every pick until a definition is selected.
  ShowDefinitionList(kKindRaftY);
  ShowDefinitionPanel();
  clsAppRaft_Y op;
  op.SetMode(91);
  op.PickObjectsLoop(
      (QGetLanguageCode() == 1 ? L"Pick the foundation beams or walls to place on" : L"请选择要布置地基梁或墙"), &op);
}

void RaftDeleteHaunchCommand() {
  clsAppDelRaftY op;
  op.PickObjectsLoop((QGetLanguageCode() == 1 ? L"Pick the haunches to delete" : L"请选择要删除的加腋"), nullptr);
}

void RaftLinkCornersCommand() {
  w3nInterfaceMgr::RunCmdFromName(L"TopView");
  clsEditRaft op;
  // The mode selects the rubber band that OnDraw shows between the picks, so it is set before the
  // picks begin; the edit itself does not read it here.
  op.SetMode(kModeRaftLinkCorners);
  op.LinkRaftCorners();
}

void RaftStretchEdgesCommand() {
  w3nInterfaceMgr::RunCmdFromName(L"TopView");
  clsEditRaft op;
  op.SetMode(kModeRaftStretch);
  op.StretchRaftEdges();
}

void RaftParallelEdgeCommand() {
  w3nInterfaceMgr::RunCmdFromName(L"TopView");
  clsEditRaft op;
  op.SetMode(kModeRaftParallel);
  op.OffsetEdgeToGridLine();
}
