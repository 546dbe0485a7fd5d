/*
 * Lengthens grid lines and foundation beams from interactive picks. Both extending commands
 * compute where a grid line's new end lies, lay temporary lines from the old end to it through
 * AddExtensionLines, and let ConvertTmpGridToNet turn those into grid lines; the beam command then
 * puts a clone of the beam on what was added. Their OnDraw methods run the same computation as the
 * edit, so the preview reaches to the same point. The temporary lines stay in m_lines until
 * EndPick clears them. Removing extensions is separate and only zeroes two lengths on the beam.
 */
#include "edit/clsStretch.h"

#include "dlgbase/V_Dlg_Base.h"
#include "data/MemberGroups.h"
#include "entities/RaftEntities.h"
#include "dlgbase/CheckInputRange.h"
#include "dlg/DlgTextValues.h"
#include "dlg/V_Dlg_Fbeam_Stretch.h"
#include "entities/EntityServices.h"
#include "entities/MemberKinds.h"
#include "entities/TmpGrid.h"
#include "entities/V_qelAppFBeam.h"
#include "entities/V_qelAppNet.h"
#include "entities/V_qelAppNode.h"
#include "hostapi/VezaHost.h"
#include "w3n/w3nInterfaceMgr.h"

#include <cmath>

namespace {

// Temporary grid lines from the flagged ends a (0) and b (1) of a grid line to their new ends.
bool AddExtensionLines(std::vector<std::unique_ptr<w3nDbLine>>& lines, const w3nPoint3d& a, const w3nPoint3d& b,
                       const w3nPoint3d ends[2], const bool flags[2]) {
  // Tells the caller whether a line was added, so that it can skip the conversion when nothing
  // was.
  bool any = false;
  for (int i = 0; i < 2; ++i) {
    if (!flags[i]) continue;
    auto line = std::make_unique<w3nDbLine>();
    line->SetStartVertex(i == 0 ? a : b);
    line->SetEndVertex(ends[i]);
    ConvertLineToGrid(*line);
    lines.push_back(std::move(line));
    any = true;
  }
  return any;
}

}  // namespace

void ComputeGridExtension(const V_qelAppNet& grid, double length, const w3nPoint3d& cursor, w3nPoint3d points[2],
                          bool flags[2]) {
  // Cleared before the first early return, so a caller that gets no extension sees both flags
  // false.
  flags[0] = flags[1] = false;
  if (grid.HasLinkedId()) return;
  w3nPoint3d a{}, b{};
  if (!grid.GetEndPoints(a, b)) return;
  const double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
  if (len < 1e-9) return;
  const double ux = dx / len, uy = dy / len, l = std::fabs(length);
  const double toStart = std::hypot(cursor.x - a.x, cursor.y - a.y), toEnd = std::hypot(cursor.x - b.x, cursor.y - b.y);
  // Only the end nearer the cursor counts: if it isn't free the other isn't tried, and a cursor at
  // equal distance extends neither. For a line from (0,0) to (6000,0), length 500 and cursor
  // (1000,200), the distances are about 1020 and 5004, so a free start gives (-500,0).
  if (grid.IsEndFree(0) && toStart < toEnd) {
    points[0] = {a.x - ux * l, a.y - uy * l, a.z};
    flags[0] = true;
    return;
  }
  if (grid.IsEndFree(1) && toEnd < toStart) {
    points[1] = {b.x + ux * l, b.y + uy * l, b.z};
    flags[1] = true;
  }
}

CStretchGrid::CStretchGrid() = default;
CStretchGrid::~CStretchGrid() { CloseExtensionLengthWindow(m_pDlg); }

int CStretchGrid::BeginPick() {
  SetPickableLayers(2, 1);
  OpenExtensionLengthWindow(m_pDlg);
  w3nInterfaceMgr::SetPickState(1, 1);
  return 0;
}

void CStretchGrid::EndPick() {
  m_lines.clear();
  w3nInterfaceMgr::SetPickState(1, 0);
  RestorePickableLayers();
  CloseExtensionLengthWindow(m_pDlg);
}

void CStretchGrid::OnPickObjects(std::vector<w3nDbBlock*>& objects, const w3nPoint3d& point) {
  long length = 0;
  if (GetExtensionLength(m_pDlg, length) == 0 || length <= 0) return;
  bool any = false;
  for (w3nDbBlock* object : objects) {
    w3nDbBlock* block = nullptr;
    if (GetPickedBlock(object, block) == 0) continue;
    const V_qelAppNet* grid = V_qelAppNet::AsAppNet(block);
    if (grid == nullptr) continue;
    w3nPoint3d ends[2]{}, a{}, b{};
    bool flags[2] = {false, false};
    ComputeGridExtension(*grid, static_cast<double>(length), point, ends, flags);
    if (!grid->GetEndPoints(a, b)) continue;
    if (AddExtensionLines(m_lines, a, b, ends, flags)) any = true;
  }
  // Without a new line no bracket is opened; otherwise one bracket and one conversion serve the
  // whole pick.
  if (!any) return;
  EditBracket bracket;
  ConvertTmpGridToNet();
}

void CStretchGrid::OnDraw(w3nDrawContext* view, w3nDbBlock* object, const w3nPoint3d& point) {
  if (view == nullptr || m_pDlg == nullptr) return;
  w3nDbBlock* block = nullptr;
  if (GetPickedBlock(object, block) == 0) return;
  const V_qelAppNet* grid = V_qelAppNet::AsAppNet(block);
  long length = 0;
  if (grid == nullptr || !m_pDlg->PreviewLength(length) || length <= 0) return;
  w3nPoint3d ends[2]{}, a{}, b{};
  bool flags[2] = {false, false};
  ComputeGridExtension(*grid, static_cast<double>(length), point, ends, flags);
  if (!grid->GetEndPoints(a, b)) return;
  view->SetColor(255, 0, 255);
  if (flags[0]) view->Line(a.x, a.y, ends[0].x, ends[0].y);
  if (flags[1]) view->Line(b.x, b.y, ends[1].x, ends[1].y);
}

void clsEditFBeam::RemoveBeamExtensions(const wchar_t* prompt) {
  SetPickableLayers(128, 1);
  std::vector<w3nDbBlock*> blocks;
  w3nPoint3d point;
  int code = 0;
  for (;;) {
    blocks.clear();
    const int rc = w3nInterfaceMgr::PickSCObject(code, blocks, point, nullptr, prompt);
    if (rc == W3N_PICK_CANCEL || code == 27) break;
    // Code 2 without objects ends the command; with objects they are handled first and the prompt
    // returns.
    if (code == 2 && blocks.empty()) break;
    if ((code == 1 || code == 2) && !blocks.empty()) {
      EditBracket bracket;
      for (w3nDbBlock* object : blocks) {
        w3nDbBlock* block = nullptr;
        if (GetPickedBlock(object, block) == 0) continue;
        V_qelAppFBeam* beam = V_qelAppFBeam::AsAppFBeam(block);
        if (beam == nullptr || (std::fabs(beam->rec.fl_njl) <= 0.001 && std::fabs(beam->rec.fl_njr) <= 0.001)) continue;
        beam->OpenforWrite(true, true);
        beam->rec.fl_njl = beam->rec.fl_njr = 0.0;
        beam->Close();
      }
    }
  }
  RestorePickableLayers();
}

void StretchNewGridCommand() {
  CStretchGrid op;
  op.PickObjectsLoop(Say(L"延伸网格一端生成新网格", L"Pick a grid line to extend at one end into a new grid line"),
                     &op);
}

void FBeamDelStretchCommand() {
  clsEditFBeam op;
  op.RemoveBeamExtensions(Say(L"请选择要删除的延伸的地基梁！", L"Pick the foundation beam extensions to delete!"));
}

// Beams extended to a raft edge.

int clsStretchFBeam::BeginPick() {
  SetPickableLayers(128, 1);
  w3nInterfaceMgr::SetPickState(1, 1);
  return 0;
}

void clsStretchFBeam::EndPick() {
  m_lines.clear();
  RestorePickableLayers();
  w3nInterfaceMgr::SetPickState(1, 0);
}

// Solves the crossing of two lines: t runs along the grid line and s along the edge, both 0 to 1
// within their segments. For a line from (0,0) to (6000,0) and an edge from (8000,-1000) to
// (8000,1000), cross is 12,000,000, t is 1.333 and s is 0.5, so the end moves to (8000,0).
bool clsStretchFBeam::IntersectEdgeWithGridLine(const V_qelAppNet& grid, w3nPoint3d points[2], bool flags[2],
                                                bool say) const {
  flags[0] = flags[1] = false;
  w3nPoint3d a{}, b{};
  if (!grid.GetEndPoints(a, b)) return false;
  const double ex = m_edge[1].x - m_edge[0].x, ey = m_edge[1].y - m_edge[0].y;
  const double gx = b.x - a.x, gy = b.y - a.y;
  const double cross = gx * ey - gy * ex;
  auto refuse = [say](const wchar_t* text) {
    if (say) w3nInterfaceMgr::SetCmdLinePrompt(text);
    return false;
  };
  const double lg = std::hypot(gx, gy), le = std::hypot(ex, ey);
  // cross divided by both lengths is the sine of the angle between the lines; testing it here
  // keeps parallel and zero-length input out of the divisions below.
  if (lg < 1e-9 || le < 1e-9 || std::fabs(cross) <= 1e-9 * lg * le) return refuse(L"所选板边与地基梁不相交，不能延伸!");
  // A + t (B − A) = E0 + s (E1 − E0).
  const double wx = m_edge[0].x - a.x, wy = m_edge[0].y - a.y;
  const double t = (wx * ey - wy * ex) / cross, s = (wx * gy - wy * gx) / cross;
  // Turns a distance of 0.001 into fractions of the two lengths, so the tolerance is the same for
  // short and long lines.
  const double tolT = 0.001 / lg, tolS = 0.001 / le;
  if (s < -tolS || s > 1 + tolS) return refuse(L"所选板边与地基梁不相交，不能延伸!");
  if (t > tolT && t < 1 - tolT) return refuse(L"所选板边已经穿过地基梁，不能延伸!");
  if (std::fabs(t) <= tolT || std::fabs(t - 1) <= tolT) return false;  // the edge meets a node
  const double x = a.x + t * gx, y = a.y + t * gy;
  // The tests above leave only t below 0 or above 1, so the else branch is the far end.
  if (t < 0) {
    points[0] = {x, y, a.z};
    flags[0] = true;
  } else {
    points[1] = {x, y, b.z};
    flags[1] = true;
  }
  return true;
}

void clsStretchFBeam::OnDraw(w3nDrawContext* view, w3nDbBlock* object, const w3nPoint3d&) {
  if (view == nullptr) return;
  w3nDbBlock* block = nullptr;
  if (GetPickedBlock(object, block) == 0) return;
  const V_qelAppFBeam* beam = V_qelAppFBeam::AsAppFBeam(block);
  const V_qelAppNet* grid = beam != nullptr ? beam->GetGridLine() : nullptr;
  if (grid == nullptr || grid->HasLinkedId()) return;
  w3nPoint3d ends[2]{}, a{}, b{};
  bool flags[2] = {false, false};
  if (!IntersectEdgeWithGridLine(*grid, ends, flags) || !grid->GetEndPoints(a, b)) return;
  for (int i = 0; i < 2; ++i) {
    if (!flags[i]) continue;
    // The preview lengthens a throwaway clone, so the beam in the drawing isn't touched;
    // unique_ptr frees it after the pass.
    std::unique_ptr<V_qelAppFBeam> copy(dynamic_cast<V_qelAppFBeam*>(beam->Clone()));
    if (copy == nullptr) continue;
    const w3nPoint3d& end = i == 0 ? a : b;
    (i == 0 ? copy->rec.fl_njl : copy->rec.fl_njr) = std::round(std::hypot(ends[i].x - end.x, ends[i].y - end.y));
    // Set just around the clone's rebuild and reset at once, because the flag is shared by the
    // whole class and not held by the clone.
    w3nDbBlock::m_bTempDraw = 1;
    copy->Clean();
    copy->ReDraw();
    w3nDbBlock::m_bTempDraw = 0;
    view->SetColor(255, 0, 255);
    for (const w3nDbMeshPart& part : copy->Parts()) part.DrawPlan(*view);
  }
}

void clsStretchFBeam::PickRaftEdge() {
  for (;;) {
    std::vector<w3nDbBlock*> objects;
    std::vector<w3nPoint3d> points;
    w3nPoint3d at;
    w3nInterfaceMgr::SetPickState(1, 1);
    const int rc = w3nInterfaceMgr::PickSCLine(objects, points, at, nullptr,
                                               Say(L"请选择筏板的一条边：", L"Pick an edge of the raft:"));
    w3nInterfaceMgr::SetPickState(1, 0);
    if (rc == W3N_PICK_CANCEL || (rc & W3N_PICK_DONE) == 0) return;
    if (!objects.empty() && points.size() >= 2 && V_qelAppRaft::AsAppRaft(objects.front()) != nullptr) {
      m_edge[0] = {points[0].x, points[0].y, 0};
      m_edge[1] = {points[1].x, points[1].y, 0};
      // Lives until the beam loop returns, so the extensions made to this edge share one edit.
      EditBracket bracket;
      ExtendBeamsToEdge();
      return;
    }
  }
}

// Runs its own pick loop and therefore calls BeginPick and EndPick itself; the loop is left only
// by break, so EndPick is reached. m_edge must be set beforehand.
void clsStretchFBeam::ExtendBeamsToEdge() {
  BeginPick();
  std::vector<w3nDbBlock*> blocks;
  w3nPoint3d point;
  int code = 0;
  for (;;) {
    blocks.clear();
    const int rc = w3nInterfaceMgr::PickSCObject(
        code, blocks, point, this, Say(L"请选择要延伸的地基梁！", L"Pick the foundation beams to extend!"));
    if (rc == W3N_PICK_CANCEL || code == 27 || code == 2) break;
    if (code != 1) continue;
    // Ids are gathered first and resolved one at a time, because the loop below adds grid lines
    // and beams while it runs.
    std::vector<w3nUniqueID> beams;
    for (w3nDbBlock* object : blocks) {
      w3nDbBlock* block = nullptr;
      if (GetPickedBlock(object, block) != 0 && V_qelAppFBeam::AsAppFBeam(block) != nullptr) beams.push_back(block->Getid());
    }
    for (const w3nUniqueID& id : beams) {
      const V_qelAppFBeam* beam = BlockAs<V_qelAppFBeam>(id);
      const V_qelAppNet* grid = beam != nullptr ? beam->GetGridLine() : nullptr;
      if (grid == nullptr || grid->HasLinkedId()) continue;
      w3nPoint3d ends[2]{}, a{}, b{};
      bool flags[2] = {false, false};
      if (!IntersectEdgeWithGridLine(*grid, ends, flags) || !grid->GetEndPoints(a, b)) continue;
      AddExtensionLines(m_lines, a, b, ends, flags);
      // New grid lines are found by their place in the group, which relies on additions going to
      // its end. With 40 before and 42 after, entries 40 and 41 each get a clone of the beam.
      const int before = GetGroupCount(kKindGrid);
      ConvertTmpGridToNet();
      const w3nDbGroup* grids = GetMemberGroup(kKindGrid);
      const int after = grids != nullptr ? grids->GetCount() : 0;
      for (int g = before; g < after; ++g) {
        V_qelAppNet* added = BlockAs<V_qelAppNet>((*grids)[g]);
        if (added == nullptr) continue;
        auto* copy = dynamic_cast<V_qelAppFBeam*>(beam->Clone());
        if (copy == nullptr) continue;
        // The clone takes its grid line first; the link back has to wait for the id that
        // AddEntityByKind fills in. Outline, height range and linked walls and piles are updated
        // last, when the clone sits on its new line.
        copy->SetGridLine(*added);
        w3nUniqueID newId;
        AddEntityByKind(kKindFBeam, copy, newId, 0);
        added->AddLinkedId(newId);
        copy->RecalcPlanOutline();
        copy->CalcuZRange();
        copy->UpdateLinkedWalls();
        copy->UpdateLinkedPiles(copy);
      }
      w3nInterfaceMgr::Regen();
    }
  }
  EndPick();
}

void FBeamStretchCommand() {
  clsStretchFBeam op;
  op.PickRaftEdge();
}
