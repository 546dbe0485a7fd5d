/*
 * Turns a drawn polygon, a circle or a fence over the grid into a raft, waterproof slab, opening,
 * thickened zone or pit. Each command fills a record through a dialog and passes it to
 * RunPlacement, which sets the mode and starts the input. Drawn outlines and circles go through
 * CreateRaftFromPolygon, fences through OnPolygonPoints, and both end in ApplyRaftRegion, where
 * the mode decides checks and inherited values. A main raft that joins existing rafts of the same
 * region is merged into them instead of being added. The other helpers test outlines against
 * rafts, openings, columns and walls.
 */
#include "ops/clsAppRaft.h"

#include "entities/MemberEntities.h"
#include "data/MemberGroups.h"
#include "entities/RaftEntities.h"
#include "dlg/V_Dlg_AppRaft.h"
#include "entities/CapPolygonGeometry.h"
#include "entities/EntityServices.h"
#include "entities/MemberKinds.h"
#include "entities/EntityUtilities.h"
#include "entities/V_qelAppColumn.h"
#include "entities/V_qelAppNode.h"
#include "entities/V_qelAppWall.h"
#include "framework/CommandFunc.h"
#include "hostapi/VezaHost.h"
#include "w3n/w3nDbBlock.h"
#include "w3n/w3nInterfaceMgr.h"

#if __has_include("precalc/ClsRaftSlab.h")
#include "precalc/ClsRaftSlab.h"
// Defined only when the header is found at build time. Without it OnPolygonPoints has an empty
// body and a fence places nothing.
#define VEZA_HAVE_GRID_REGION 1
#endif

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>

namespace {

// The pointers go into a separate vector, so callers may erase or change rafts while walking it. A
// pointer is good only until its own raft is erased. Members that are not rafts are left out.
std::vector<V_qelAppRaft*> RaftGroup() {
  std::vector<V_qelAppRaft*> out;
  if (const w3nDbGroup* g = GetMemberGroup(kKindRaft))
    for (const w3nUniqueID& id : g->Members())
      if (auto* r = BlockAs<V_qelAppRaft>(id)) out.push_back(r);
  return out;
}

// Corner points of the record, arcs ignored.
std::vector<zorPoint2D> CornerPolygon(const V_ClsData_RaftSlab& r) {
  std::vector<zorPoint2D> out;
  for (const V_ClsData_CornerPoint& c : r.corners) out.push_back({c.ptx, c.pty});
  return out;
}

void Say(const wchar_t* text) { w3nInterfaceMgr::SetCmdLinePrompt(text); }

// A region that cannot be placed: the reason on the command line, and the command fails.
void RefusePlacement(const wchar_t* zh, const wchar_t* en) {
  CommandFunc::FailCommand(QGetLanguageCode() == 1 ? en : zh);
}

// The least area an outline places: the stored outline drops vertices within 50 mm of each other.
constexpr double kLeastOutlineArea = 50.0 * 50.0;  // mm²

// Area of the convex hull of the points (mm²): 0 for points on a line, the whole spread of an outline
// that crosses itself (whose lobes' signed areas cancel).
double HullArea(const std::vector<zorPoint2D>& points, int count) {
  // The count is clamped to the vector's size, so a negative or too large count cannot reach
  // outside the points.
  std::vector<zorPoint2D> p(points.begin(), points.begin() + std::clamp(count, 0, static_cast<int>(points.size())));
  std::sort(p.begin(), p.end(), [](const zorPoint2D& a, const zorPoint2D& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  if (p.size() < 3) return 0.0;
  auto cross = [](const zorPoint2D& o, const zorPoint2D& a, const zorPoint2D& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
  };
  // Monotone chain over the sorted points: a point is dropped when the path does not turn left at
  // it (cross product not above 0), so points along a side vanish. Twice the point count leaves
  // room for both chains.
  std::vector<zorPoint2D> hull(2 * p.size());
  std::size_t k = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {  // lower chain, then upper
    while (k >= 2 && cross(hull[k - 2], hull[k - 1], p[i]) <= 0) --k;
    hull[k++] = p[i];
  }
  // The last sorted point already ends the lower chain, so the walk back starts at the one before
  // it, and t keeps that shared point from being popped. The first point is added a second time at
  // the end, which is why k - 1 points are kept.
  for (std::size_t i = p.size() - 1, t = k + 1; i-- > 0;) {
    while (k >= t && cross(hull[k - 2], hull[k - 1], p[i]) <= 0) --k;
    hull[k++] = p[i];
  }
  hull.resize(k > 1 ? k - 1 : k);
  // The corners (0, 0), (100, 100), (100, 0), (0, 100) in this order cross like a bow tie and
  // their signed area is 0, while their hull is the 100 mm square and gives 10000 mm².
  return hull.size() < 3 ? 0.0 : std::fabs(zorMath::PolygonArea(hull.data(), static_cast<int>(hull.size())));
}

// An outline that encloses (almost) nothing, three points on a line or a 1 mm square, places nothing:
// refused with the area it spans; true when refused.
bool RefuseEmptyOutline(const std::vector<zorPoint2D>& points, int count) {
  const double area = HullArea(points, count);
  // The limit itself passes: a 50 mm square spans 2500 mm² and gets through, a 49 mm square spans
  // 2401 mm² and is refused. A crossing outline with a wide spread also passes and is left to the
  // self-intersection test.
  if (area >= kLeastOutlineArea) return false;
  CString text;
  text.Format(QGetLanguageCode() == 1 ? L"The outline encloses %.0f mm², less than 50 mm × 50 mm: nothing placed"
                                      : L"轮廓围成的面积为%.0f mm²，不足50 mm×50 mm，未布置",
              area);
  CommandFunc::FailCommand(text);
  return true;
}

void EraseRegion(V_qelAppRaft* raft) {
  // A region that is in no database is left alone. After the erasure the caller's pointer must not
  // be used.
  if (raft != nullptr && raft->GetDataBase() != nullptr) raft->GetDataBase()->EraseBlock(raft->Getid());
}

// The four steps every changed or added region takes.
void Refresh(V_qelAppRaft* r) {
  // The region's own outline and z range are brought up to date first; the linked walls and piles
  // would otherwise be updated from its old shape.
  r->RebuildPlanOutline();
  r->CalcuZRange();
  r->UpdateLinkedWalls();
  r->UpdateLinkedPiles(r);
}

void Reopen(V_qelAppRaft* r) {
  // Opens and closes the raft without an edit in between. One that is already open for writing is
  // skipped, since the Close here would end the edit of whoever opened it.
  if (r == nullptr || r->IsOpenForWrite() != 0) return;
  r->OpenforWrite(true, true);
  r->Close();
}

// The outline as stored: vertices within 50 mm of their predecessor go.
void CleanOutline(V_qelAppRaft* r) {
  std::vector<zorPoint2D> pts = r->DiscretizeOutline();
  int n = static_cast<int>(pts.size());
  // The clean-up shortens n in place. When fewer than 3 vertices are left nothing is written back,
  // and the region keeps the outline it had.
  zorMath::PolygonCleanPt(pts.data(), n, 2, 50.0);
  if (n < 3) return;
  pts.resize(static_cast<std::size_t>(n));
  r->SetOutlinePoints(pts);
}

// True when the two outlines share area (touching edges share none).
bool SharesArea(const std::vector<zorPoint2D>& a, const std::vector<zorPoint2D>& b) {
  if (a.size() < 3 || b.size() < 3) return false;
  return zorMath::PolygonRelation(a.data(), static_cast<int>(a.size()), b.data(), static_cast<int>(b.size()), 0.1) != 0;
}

// The plan band of a wall: its axis between its nodes, shifted by its off-axis distance, widened
// by half its thickness each side (a curved wall by its chord).
std::vector<zorPoint2D> WallBand(const V_qelAppWall& wall) {
  double x1 = 0, y1 = 0, z1 = 0, x2 = 0, y2 = 0, z2 = 0;
  GetNodePosition(wall.rec.idStart, x1, y1, z1, 1);
  GetNodePosition(wall.rec.idEnd, x2, y2, z2, 1);
  zorPoint2D a(x1, y1), b(x2, y2);
  // Nodes less than 1 mm apart give no usable direction for the axis. The empty band returned then
  // counts as no overlap in SharesArea.
  if (a.DistanceTo(b) < 1.0) return {};
  if (wall.rec.ec != 0) OffsetSegment(wall.rec.ec, a, b);
  // A 240 mm wall gets a band reaching 120 mm to each side of the shifted axis. The minimum of 1
  // mm keeps a wall without thickness from becoming a line, which could share no area with an
  // opening.
  zorPoint2D band[4];
  zorLine2D(a, b).GetWLinePt(std::max(V_qelAppWall::GetWallThickness(wall), 1.0) / 2, band);
  return {band[0], band[1], band[2], band[3]};
}

// Labels of the columns and walls whose section an opening takes away, in the analysis's numbering
// ("Z-2", "W-1"), joined by ", "; empty when it takes none.
std::wstring SupportsCutByOpening(const std::vector<zorPoint2D>& hole) {
  std::wstring names;
  const auto add = [&names](const wchar_t* prefix, unsigned number) {
    if (!names.empty()) names += L", ";
    names += prefix + std::to_wstring(number);
  };
  if (const w3nDbGroup* g = GetMemberGroup(kKindPier))
    for (const w3nUniqueID& id : g->Members()) {
      const auto* column = BlockAs<V_qelAppColumn>(id);
      if (column == nullptr) continue;
      std::array<w3nPoint3d, 4> corners;
      column->GetSectionOutline(corners);
      std::vector<zorPoint2D> section;
      for (const w3nPoint3d& c : corners) section.push_back({c.x, c.y});
      if (SharesArea(hole, section)) add(L"Z-", column->GetNumber());
    }
  for (int kind : {kKindWall, kKindFillWall})
    if (const w3nDbGroup* g = GetMemberGroup(kind))
      for (const w3nUniqueID& id : g->Members()) {
        const auto* wall = BlockAs<V_qelAppWall>(id);
        if (wall != nullptr && SharesArea(hole, WallBand(*wall))) add(L"W-", wall->GetNumber());
      }
  return names;
}

}  // namespace

// ---- clsEditRaft ----

void clsEditRaft::OnDraw(w3nDrawContext* view, w3nDbBlock*, const w3nPoint3d& point) {
  // The call names the class on purpose: a plain call would be dispatched to the override in
  // clsAppRaft, which draws the circle preview and not the rubber line.
  if (m_nMode == kModeRaftLinkCorners || m_nMode == kModeRaftStretch || m_nMode == kModeRaftParallel)
    clsEditRaft::OnDraw(view, point);
}

void clsEditRaft::OnDraw(w3nDrawContext* view, const w3nPoint3d& point) {
  if (view == nullptr || m_nPicked != 1 || m_pRaft[0] == nullptr) return;
  zorPoint2D from;
  if (m_nMode == kModeRaftLinkCorners) {
    const auto& corners = m_pRaft[0]->rec.corners;
    // The index was stored at the pick, so it is checked against the present number of corners
    // before it is used.
    if (m_nCorner[0] < 0 || m_nCorner[0] >= static_cast<int>(corners.size())) return;
    from = {corners[static_cast<std::size_t>(m_nCorner[0])].ptx, corners[static_cast<std::size_t>(m_nCorner[0])].pty};
  } else if (m_nMode == kModeRaftStretch || m_nMode == kModeRaftParallel) {
    from = {m_ptPick[0].x, m_ptPick[0].y};
  } else {
    return;
  }
  view->Polyline({from.x, from.y, point.x, point.y}, false);
}

// ---- clsAppRaft ----

clsAppRaft::~clsAppRaft() { CloseRaftParaDlg(m_pCirclePanel); }

void clsAppRaft::DrawRaftOutline(int shape) {
  // The layer restriction must be undone by RestorePickableLayers at the end, so no branch below
  // returns early; a refused outline simply falls through to it.
  SetPickableLayers(16499, 1);
  if (shape != 0) {
    PickCircle();
  } else {
    w3nPoint3d* input = nullptr;
    std::size_t n = 0;
    if (GetPolygonPointsSnapOff(input, n) != 0) {
      // Takes over the array handed out by the input function, so it is freed on the refusals as
      // well as after a placement.
      std::unique_ptr<w3nPoint3d[]> owned(input);
      if (n > static_cast<std::size_t>(kMaxRaftPolygonVertices)) {
        CString line;
        line.Format(QGetLanguageCode() == 1 ? L"A polygon may have at most %d vertices!" : L"多边形顶点数不能超过%d个!",
                    kMaxRaftPolygonVertices);
        CommandFunc::FailCommand(line);
      } else if (n < 3) {
        RefusePlacement(L"轮廓至少需要3个点，未布置", L"An outline needs at least 3 points: nothing placed");
      } else {
        std::vector<zorPoint2D> points;
        for (std::size_t i = 0; i < n; ++i) points.push_back({input[i].x, input[i].y});
        int count = static_cast<int>(points.size());
        // Vertices that nearly coincide go first, and count shrinks with them. The area is tested
        // before the crossing, so three points on a line are refused with the area they span.
        zorMath::PolygonCleanPt(points.data(), count, 5, zorUtil::GetPrecision());
        points.resize(static_cast<std::size_t>(count));
        // An outline that crosses itself holds no slab; its simplification would keep one lobe of it.
        if (RefuseEmptyOutline(points, count)) {
        } else if (zorMath::PolygonSelfIns(points.data(), count, 1.0)) {
          RefusePlacement(L"多边形自相交！", L"The polygon intersects itself!");
        } else {
          if (SimplifyPolygon(points.data(), count)) points.resize(static_cast<std::size_t>(count));
          // The same two refusals run again in there: simplification may have changed the outline,
          // and circles arrive without having passed through this function.
          CreateRaftFromPolygon(points, count);
        }
      }
    }
  }
  RestorePickableLayers();
}

void clsAppRaft::PickGridRegion() {
  w3nPoint3d* input = nullptr;
  std::size_t n = 0;
  if (GetPolygonPointsSnapOff(input, n) == 0) return;
  // The points are freed when this function returns, so OnPolygonPoints may read them but must not
  // keep the pointer.
  std::unique_ptr<w3nPoint3d[]> owned(input);
  if (n > 2)
    OnPolygonPoints(input, static_cast<int>(n));
  else
    RefusePlacement(L"围区至少需要3个点，未布置", L"A fence needs at least 3 points: nothing placed");
}

int clsAppRaft::BeginPick() {
  CreateRaftParaDlg(m_pCirclePanel);
  return 1;
}

void clsAppRaft::EndPick() {
  clsEditRaft::EndPick();
  CloseRaftParaDlg(m_pCirclePanel);
}

void clsAppRaft::PickCircle() {
  if (BeginPick() != 0) {
    // This count steers the preview: OnDraw shows the circle only while it is 1. The second point
    // places the circle and ends the loop; a cancelled pick ends it with nothing placed. EndPick
    // follows in both cases and closes the panel.
    m_nCirclePicks = 0;
    for (;;) {
      double x = 0, y = 0;
      const int rc = w3nInterfaceMgr::GetSCPoint(
          x, y, this,
          (QGetLanguageCode() == 1 ? L"Insertion point (or relative coordinates):" : L"请输入布置点坐标(或相对坐标)："),
          32);
      if (rc != W3N_RT_NORMAL) break;
      // During the preview OnDraw writes the cursor position into the second element. The real
      // second pick overwrites it here, before OnPickObjects reads both points.
      m_ptCircle[m_nCirclePicks++] = {x, y};
      if (m_nCirclePicks == 2) {
        std::vector<w3nDbBlock*> none;
        OnPickObjects(none, w3nPoint3d{x, y, 0});
        break;
      }
    }
  }
  EndPick();
}

std::vector<zorPoint2D> clsAppRaft::CircleOutline(const zorPoint2D& p1, const zorPoint2D& p2, int mode) {
  zorPoint2D centre;
  double r = 0;
  // Mode 1 takes the centre and a point on the circle: (0, 0) and (3000, 4000) give r = 5000. Mode
  // 0 takes opposite corners of a box and fits the circle to its shorter side: the same points
  // give the centre (1500, 2000) and r = 1500. For another mode the result is empty, without a
  // message.
  if (mode == 1) {
    centre = p1;
    r = p1.DistanceTo(p2);
  } else if (mode == 0) {
    centre = zorMath::MidPt(p1, p2);
    r = std::min(std::fabs(p2.x - p1.x) / 2.0, std::fabs(p2.y - p1.y) / 2.0);
  } else {
    return {};
  }
  if (r < 200.0) {
    // Nothing is placed: the command fails with the reason.
    RefusePlacement(L"半径不能小于200 mm", L"The radius must be at least 200 mm");
    return {};
  }
  const zorPoint2D start{centre.x + r, centre.y};
  std::vector<zorPoint2D> points;
  // The full circle from the start back to it, the closing point not repeated.
  zorMath::ArcVertexEx(start, start, centre, r, points, 2, std::min(r * 0.5, 1000.0), 1, 0.5235);
  if (points.size() > 1 && points.back().DistanceTo(points.front()) < zorUtil::GetPrecision()) points.pop_back();
  return points;
}

void clsAppRaft::OnPickObjects(std::vector<w3nDbBlock*>&, const w3nPoint3d&) {
  // Both arguments are ignored: the points come from m_ptCircle. The mode is read from the panel
  // only now, so a switch made between the two picks still counts. An empty outline means that
  // there is nothing to place.
  int mode = 0;
  GetRaftParaValues(m_pCirclePanel, mode);
  std::vector<zorPoint2D> points = CircleOutline(m_ptCircle[0], m_ptCircle[1], mode);
  if (points.empty()) return;
  int count = static_cast<int>(points.size());
  CreateRaftFromPolygon(points, count);
}

void clsAppRaft::OnDraw(w3nDrawContext* view, const w3nPoint3d& point) {
  if (view == nullptr || m_nCirclePicks != 1) return;
  m_ptCircle[1] = {point.x, point.y};
  const zorPoint2D& a = m_ptCircle[0];
  const zorPoint2D& b = m_ptCircle[1];
  // Centre and radius are worked out as in CircleOutline and have to stay in step with it, or the
  // circle shown would differ from the one placed. Without a panel mode 0 applies.
  const int mode = m_pCirclePanel != nullptr ? m_pCirclePanel->m_nMode : 0;
  if (mode == 1) {
    view->Polyline({a.x, a.y, b.x, b.y}, false);
    view->Circle(a.x, a.y, a.DistanceTo(b));
  } else {
    view->Polyline({a.x, a.y, a.x, b.y, b.x, b.y, b.x, a.y}, true);
    const zorPoint2D c = zorMath::MidPt(a, b);
    view->Circle(c.x, c.y, std::min(std::fabs(b.x - a.x), std::fabs(b.y - a.y)) / 2.0);
  }
}

void clsAppRaft::OnPolygonPoints(w3nPoint3d* points, int count) {
#ifdef VEZA_HAVE_GRID_REGION
  if (m_pRecord == nullptr || points == nullptr || count < 3) return;
  // The array is shared working storage: emptied and refilled from the model here, and emptied
  // again at the end. That is why the refusal below does not return but lets the function run on
  // to the last clear.
  ClearCalRaftSlabArray();
  FillCalRaftSlabArray();
  // FindGridRegion has its own codes: 1 for a main raft, 2 for an opening, 3 for a thickened zone
  // or a pit, 4 for a waterproof slab. They differ from the codes ApplyRaftRegion passes to
  // CheckSubRegion.
  int kind = 1;
  if (m_nMode == kModeRaftHole) kind = 2;
  else if (m_nMode == kModeRaftThick || m_nMode == kModeRaftPit) kind = 3;
  else if (m_nMode == kModeRaftWaterproof) kind = 4;
  std::vector<float> xs, ys;
  for (int i = 0; i < count; ++i) {
    xs.push_back(static_cast<float>(points[i].x));
    ys.push_back(static_cast<float>(points[i].y));
  }
  const int index = FindGridRegion(kind, count, xs.data(), ys.data(), *m_pRecord, m_nOutWidth);
  if (index < 0 || index >= static_cast<int>(g_CalRaftSlabArray.size()))
    RefusePlacement(L"所围区域内没有由网格线围成的区域，未布置", L"The fence encloses no area bounded by grid lines: nothing placed");
  if (index >= 0 && index < static_cast<int>(g_CalRaftSlabArray.size())) {
    auto entity = std::make_unique<V_qelAppRaft>();
    entity->rec = *m_pRecord;
    entity->rec.corners.clear();
    for (const ClsData_CornerPoint& c : g_CalRaftSlabArray[static_cast<std::size_t>(index)]->outline) {
      V_ClsData_CornerPoint k;
      k.ec1 = c.ec1, k.ec2 = c.ec2, k.ptx = c.ptx, k.pty = c.pty, k.rad = c.rad, k.cx = c.cx, k.cy = c.cy;
      entity->rec.corners.push_back(k);
    }
    std::vector<zorPoint2D> plan = entity->DiscretizeOutline();
    int n = static_cast<int>(plan.size());
    if (n > 1000) n = 1000;
    // Only a simplified outline replaces the corners copied above; when simplification fails the
    // entity keeps them as they came from the grid region.
    if (SimplifyPolygon(plan.data(), n)) {
      plan.resize(static_cast<std::size_t>(n));
      zorMath::PolygonSort(plan.data(), n, 1, 4);
      entity->SetOutlinePoints(plan);
    }
    plan.resize(static_cast<std::size_t>(n));
    EditBracket bracket;
    ApplyRaftRegion(entity.release(), plan, n, 1, 1);
  }
  ClearCalRaftSlabArray();
#else
  (void)points;
  (void)count;
#endif
}

void clsAppRaft::CreateRaftFromPolygon(std::vector<zorPoint2D>& points, int& count) {
  if (RefuseEmptyOutline(points, count)) return;
  if (zorMath::PolygonSelfIns(points.data(), count, 1.0)) {
    RefusePlacement(L"多边形自相交！", L"The polygon intersects itself!");
    return;
  }
  if (count < 3 || m_pRecord == nullptr) return;
  auto entity = std::make_unique<V_qelAppRaft>();
  entity->rec = *m_pRecord;
  // The record supplies the dialog's values only. Its corners are dropped so that the outline
  // consists of the drawn points alone.
  entity->rec.corners.clear();
  points.resize(static_cast<std::size_t>(count));
  zorMath::PolygonSort(points.data(), count, 1, 4);
  entity->SetOutlinePoints(points);
  // Lives to the end of the function, so additions, merges and erasures made by ApplyRaftRegion
  // all fall inside one edit.
  EditBracket bracket;
  ApplyRaftRegion(entity.release(), points, count, 1, 1);
}

int clsAppRaft::ApplyRaftRegion(V_qelAppRaft* entity, std::vector<zorPoint2D>& points, int& count, int showMessages,
                                int merge) {
  // The function owns the entity from here on: a refusal or a merge destroys it on return.
  // release() gives it up when it is added to the model, and the raw pointer is used after that.
  std::unique_ptr<V_qelAppRaft> owned(entity);
  if (entity == nullptr) return 0;
  V_ClsData_RaftSlab& r = entity->rec;
  r.lID = GetFreeRaftNo();
  w3nUniqueID id;
  switch (m_nMode) {
    case kModeRaftMain: {
      r.nCeng = 0;
      r.nMainRaftId = -1;
      entity->RefreshReferenceElevation();
      std::vector<zorPoint2D> outline = entity->DiscretizeOutline();
      int n = static_cast<int>(outline.size());
      // A merge returns 0 although the model has changed: existing rafts have taken in the outline
      // and the new entity is dropped. The result tells whether a new region was added, so 0 alone
      // does not mean a refusal.
      if (merge == 1 && ApplyRegionToRafts(0, 3, outline, n, entity) == 1) return 0;
      AddEntityByKind(kKindRaft, owned.release(), id, 1);
      Refresh(entity);
      return 1;
    }
    case kModeRaftWaterproof:
      // The merge argument has no effect in this mode: a waterproof slab is added as a region of
      // its own, with -2 in place of a parent's number.
      r.nCeng = -1;
      r.nMainRaftId = -2;
      entity->RefreshReferenceElevation();
      AddEntityByKind(0x4000, owned.release(), id, 1);
      Refresh(entity);
      return 1;
    case kModeRaftHole:
    case kModeRaftThick:
    case kModeRaftPit: {
      const int code = m_nMode == kModeRaftHole ? 3 : m_nMode == kModeRaftThick ? 2 : 4;
      // Written as a negated comparison so that a slope that is not a number is refused together
      // with a negative one. A slope of 0 is accepted.
      if (showMessages == 1 && m_nMode == kModeRaftThick && !(r.b_h >= 0.0)) {
        CString text;
        text.Format(QGetLanguageCode() == 1 ? L"The side slope B/H = %g of a thickened zone cannot be below 0: nothing placed"
                                            : L"加厚区侧坡度B/H=%g，不能小于0，未布置",
                    r.b_h);
        CommandFunc::FailCommand(text);
        return 0;
      }
      // A copy of the outline as drawn, because CheckSubRegion replaces points and count by the
      // part lying on the raft. The two areas are compared further down.
      const std::vector<zorPoint2D> drawn(points.begin(), points.begin() + std::clamp(count, 0, static_cast<int>(points.size())));
      V_qelAppRaft* raft = nullptr;
      if (CheckSubRegion(points, count, raft, code) == 0 || raft == nullptr) {
        if (showMessages == 1) {
          // CheckSubRegion gives no reason for its refusal, so the overlap test is repeated: when
          // it finds no obstacle, the zone failed for want of a raft beneath it.
          if (m_nMode == kModeRaftThick && !OverlapsSubRegion(points, code))
            RefusePlacement(L"加厚区必须在筏板内!", L"A thickened region must lie on a raft!");
          else if (m_nMode == kModeRaftThick)
            RefusePlacement(L"加厚区不能和洞口相交!", L"A thickened region cannot overlap an opening!");
          else if (m_nMode == kModeRaftHole)
            RefusePlacement(L"洞口不能和筏板,加厚区或洞口相交!",
                            L"An opening cannot overlap a raft edge, a thickened region or an opening!");
          else
            RefusePlacement(L"电梯井/减薄区\u3000必须全在筏板内;并不能和电梯井，加厚区或洞口相交!",
                            L"A lift pit or thinned region must lie wholly inside the raft and overlap no lift pit, "
                            L"thickened region or opening!");
        }
        return 0;
      }
      if (m_nMode == kModeRaftHole) {
        // An opening may not take the support from under a column or a wall.
        const std::wstring cut = SupportsCutByOpening(points);
        if (!cut.empty()) {
          const std::wstring zh = L"洞口不能切去柱或墙下的筏板: " + cut;
          const std::wstring en = L"An opening cannot take the raft from under a column or wall: " + cut;
          RefusePlacement(zh.c_str(), en.c_str());
          return 0;
        }
      }
      // A zone drawn across the raft's edge (or round the whole raft) would be cut to the raft without a word.
      if (showMessages == 1 && m_nMode == kModeRaftThick && drawn.size() >= 3 && count >= 3) {
        const double whole = std::fabs(zorMath::PolygonArea(drawn.data(), static_cast<int>(drawn.size())));
        const double kept = std::fabs(zorMath::PolygonArea(points.data(), count));
        // The allowance absorbs rounding in the polygon operation. For 10 m² drawn it is 10 mm²;
        // with 8 m² of them on the raft, 2,000,000 mm² are missing and the zone is refused.
        if (whole - kept > std::max(1.0, 1e-6 * whole)) {
          CString text;
          text.Format(QGetLanguageCode() == 1
                          ? L"The thickened zone reaches beyond the raft: %.3f m² drawn, %.3f m² of it on the raft; a "
                            L"thickened zone must lie wholly on the raft: nothing placed"
                          : L"加厚区超出筏板：绘制面积%.3f m²，其中在筏板内%.3f m²；加厚区必须全在筏板内，未布置",
                      whole / 1e6, kept / 1e6);
          CommandFunc::FailCommand(text);
          return 0;
        }
      }
      const V_ClsData_RaftSlab& s = raft->rec;
      r.nMainRaftId = s.lID;
      points.resize(static_cast<std::size_t>(std::max(count, 0)));
      if (m_nMode == kModeRaftThick) {
        // Elevations are in m, thicknesses in mm. With the raft's bottom at -5.0, a 300 mm zone
        // with nDire 1 lies below it and gets -5.3. With nDire 2 it starts on top of a 600 mm raft
        // and gets -4.4. For another nDire the record's own value stays.
        if (r.nDire == 1) r.BotElevat = s.BotElevat - r.thick / 1000.0;
        else if (r.nDire == 2) r.BotElevat = s.thick / 1000.0 + s.BotElevat;
        r.nCeng = 1;
        r.isBGAbs = s.isBGAbs, r.nFirst = s.nFirst, r.EndH = s.EndH;
        r.fk = s.fk, r.amb = s.amb, r.amd = s.amd, r.padd = s.padd, r.padd_os = s.padd_os;
        entity->SetOutlinePoints(points);
      } else if (m_nMode == kModeRaftPit) {
        // Called before nDire and the bottom elevation are written, so the lines after it have the
        // last word on both.
        entity->NormalizeTopFlushThinning(raft);
        r.nDire = 1;
        r.BotElevat = s.BotElevat - r.thick / 1000.0;
        r.nCeng = 3;
        r.isBGAbs = s.isBGAbs, r.nFirst = s.nFirst, r.EndH = s.EndH;
        r.fk = s.fk, r.amb = s.amb, r.amd = s.amd, r.padd = s.padd;
        entity->SetOutlinePoints(points);
      } else {
        // nCeng is 1 as for a thickened zone; the thickness of 0 is what is written differently
        // here. The outline is not set again, since an opening must lie wholly inside the raft and
        // so is not cut.
        r.nCeng = 1;
        r.thick = 0;
      }
      AddEntityByKind(kKindRaft, owned.release(), id, 1);
      // The follow-up depends on the mode: an opening only reopens the raft that holds it, a
      // thickened zone only refreshes itself, and a pit does both.
      if (m_nMode != kModeRaftThick) Reopen(raft);
      if (m_nMode != kModeRaftHole) Refresh(entity);
      return 1;
    }
    default:
      return 0;
  }
}

// ---- acceptance, union and cut ----

bool OverlapsSubRegion(const std::vector<zorPoint2D>& points, int kind) {
  for (V_qelAppRaft* r : RaftGroup()) {
    const int type = r->rec.GetRegionType();
    // Regions of type 0 and 1 are no obstacle, and a thickened zone may lie over another one. For
    // an opening or a pit a thickened zone does count as an obstacle.
    if (type == 0 || type == 1 || (kind == 2 && type == 2)) continue;
    const std::vector<zorPoint2D> other = CornerPolygon(r->rec);
    if (other.size() < 3) continue;
    const auto pieces = zorMath::PolygonOp(points, other, 1, 0.1);
    if (!pieces.empty() && !pieces.front().empty()) return true;
  }
  return false;
}

int CheckSubRegion(std::vector<zorPoint2D>& points, int& count, V_qelAppRaft*& raft, int kind) {
  raft = nullptr;
  points.resize(static_cast<std::size_t>(std::max(count, 0)));
  if (count < 3) return 0;
  if (OverlapsSubRegion(points, kind)) return 0;
  const std::vector<V_qelAppRaft*> rafts = RaftGroup();
  double takenArea = 0;
  for (V_qelAppRaft* r : rafts) {
    if (r->rec.GetRegionType() != 0) continue;
    const std::vector<zorPoint2D> slab = CornerPolygon(r->rec);
    if (slab.size() < 3) continue;
    const auto pieces = zorMath::PolygonOp(points, slab, 1, 0.1);
    const std::vector<zorPoint2D> first = pieces.empty() ? std::vector<zorPoint2D>{} : pieces.front();
    if (kind == 3 || kind == 4) {
      // An opening or pit must survive the intersection unchanged, and the vertex count alone does
      // not show that. A square from x = -500 to 500 on a raft starting at x = 0 also leaves four
      // vertices, but two of them have moved to x = 0, so the point-by-point test turns it down.
      if (first.size() != points.size()) continue;
      const bool inside = std::all_of(points.begin(), points.end(), [&](const zorPoint2D& p) {
        return std::any_of(first.begin(), first.end(), [&](const zorPoint2D& q) { return p.QEqual(q, zorUtil::GetPrecision()); });
      });
      if (!inside) continue;
      raft = r;
      return 1;
    }
    if (first.size() <= 2) continue;
    const double area = std::fabs(zorMath::PolygonArea(slab.data(), static_cast<int>(slab.size())));
    // A thickened zone may overlap several slabs. A smaller slab replaces a larger one found
    // before, and points and count then hold only the part lying on the slab taken.
    if (raft == nullptr || area < takenArea) {
      raft = r;
      takenArea = area;
      points = first;
      count = static_cast<int>(points.size());
    }
  }
  return raft != nullptr ? 1 : 0;
}

int FindParentSlab(std::vector<zorPoint2D>& points, int& count, V_qelAppRaft*& slab, int mode) {
  // The side effects are the same as well: points and count may come back cut to the slab, so a
  // caller that still needs the drawn outline must copy it first.
  return CheckSubRegion(points, count, slab, mode);
}

bool CollectRaftsCrossing(int kind, int op, const std::vector<zorPoint2D>& points, int count,
                          std::vector<V_qelAppRaft*>& rafts, const V_qelAppRaft* reference) {
  rafts.clear();
  count = std::min(count, static_cast<int>(points.size()));
  if (count < 3) return false;
  for (V_qelAppRaft* r : RaftGroup()) {
    if (r == reference) continue;
    // Kind 7 lets every region type through; another value keeps only regions of that type.
    if (kind != 7 && r->rec.GetRegionType() != kind) continue;
    std::vector<zorPoint2D> outline = r->DiscretizeOutline();
    if (outline.size() < 3) continue;
    // Closed explicitly so that the side from the last vertex back to the first takes part in the
    // test. A gap of up to 1 mm counts as closed.
    if (outline.back().DistanceTo(outline.front()) > 1.0) outline.push_back(outline.front());
    // Receives the intersection output, which is not used here; only the return code decides. Its
    // size follows from both outlines plus some spare room.
    std::vector<zorPoint2D> work(outline.size() + static_cast<std::size_t>(count) + 8);
    int n = 0;
    const int rel = zorMath::PolygonPLIns(points.data(), count, outline.data(), static_cast<int>(outline.size()),
                                          work.data(), n, nullptr, 0.001);
    const bool qualifies = (op == 3 && (rel == 1 || rel == 3)) || (op == 0 && rel == 3);
    if (!qualifies) continue;
    // Keeps unlike regions apart: a raft must match the reference, if there is one, and also the
    // first raft accepted. The order of the group therefore decides which kind of region sets the
    // standard.
    if (reference != nullptr && !V_qelAppRaft::IsSameRegion(*r, *reference)) continue;
    if (!rafts.empty() && !V_qelAppRaft::IsSameRegion(*rafts.front(), *r)) continue;
    rafts.push_back(r);
  }
  return !rafts.empty();
}

int ApplyRegionToRafts(int kind, int op, std::vector<zorPoint2D>& points, int& count, const V_qelAppRaft* reference) {
  std::vector<V_qelAppRaft*> rafts;
  if (!CollectRaftsCrossing(kind, op, points, count, rafts, reference)) return 0;
  points.resize(static_cast<std::size_t>(count));
  const std::vector<zorPoint2D> input = points;
  V_qelAppRaft* first = rafts.front();
  std::vector<zorPoint2D> kept;
  int result = 0;
  for (std::size_t i = 0; i < rafts.size(); ++i) {
    V_qelAppRaft* raft = rafts[i];
    const std::vector<zorPoint2D> outline = raft->DiscretizeOutline();
    std::vector<zorPoint2D> a = outline, second = input;
    // A union builds up step by step. With a drawn outline D touching rafts A and B, the first
    // pass forms A with D, and the second joins B's outline to that result. A cut skips this and
    // applies the drawn outline to each raft separately.
    if (i > 0 && op == 3) {
      a = kept;
      second = outline;
      points = outline;
      count = static_cast<int>(points.size());
    }
    const auto pieces = zorMath::PolygonOp(a, second, op, 0.001);
    // Only the piece with the largest area goes on, so a cut that splits a raft keeps the bigger
    // part. A negative index means that there is no piece, and the outline stays empty.
    const int best = zorMath::PolygonMaxArea(pieces);
    std::vector<zorPoint2D> piece = best >= 0 ? pieces[static_cast<std::size_t>(best)] : std::vector<zorPoint2D>{};
    int n = static_cast<int>(piece.size());
    if (!SimplifyPolygon(piece.data(), n)) return result;
    piece.resize(static_cast<std::size_t>(n));
    kept = piece;
    if (n < 3 || !raft->IsOutlineEditAllowed(op, piece.data(), n)) continue;
    // In a union the first raft receives each intermediate outline, and the others are absorbed
    // into it. In a cut each raft keeps its own result.
    V_qelAppRaft* changed = op == 3 ? first : raft;
    changed->OpenforWrite(true, true);
    changed->SetOutlinePoints(piece);
    CleanOutline(changed);
    changed->Close();
    changed->RefreshParentSlab();
    if (op == 3 && raft != first) {
      // The dependents must move to the first raft before this one is erased; afterwards there
      // would be no raft left to take them from.
      V_qelAppRaft::TransferDependents(raft, first);
      EraseRegion(raft);
    }
    Refresh(changed);
    result = 1;
  }
  return result;
}

// ---- commands ----

namespace {

// The node group's first node's elevation (m).
double FirstNodeElevation() {
  // Node heights are stored in mm: -1500 gives -1.5. Without a node the result is 0.
  if (const w3nDbGroup* g = GetMemberGroup(kKindNode))
    for (const w3nUniqueID& id : g->Members())
      if (const auto* n = BlockAs<V_qelAppNode>(id)) return n->rec.z / 1000.0;
  return 0.0;
}

void RunPlacement(V_ClsData_RaftSlab& record, int mode, int outWidth, int layout, int shape) {
  clsAppRaft op;
  op.m_nOutWidth = outWidth;
  // The operation keeps a pointer to the caller's record and copies from it for each region
  // placed, so the record has to outlive op.
  op.m_pRecord = &record;
  op.SetMode(mode);
  if (layout == 1) op.DrawRaftOutline(shape);
  else op.PickGridRegion();
  w3nInterfaceMgr::Regen();
}

// The sub-region commands need a raft; CheckRaftExists says so.
bool SubRegionAllowed() {
  if (CheckRaftExists() != 0) return true;
  CommandFunc::FailCommand(L"");
  return false;
}

}  // namespace

void RaftAppCommand() {
  w3nInterfaceMgr::RunCmdFromName(L"TopView");
  V_ClsData_RaftSlab record;
  record.nMainRaftId = -1;
  int outWidth = 300, layout = 0, kind = 0, shape = 0;
  if (!RunRaftPlacementDialog(record, outWidth, layout, kind, shape)) return;
  // Set after the dialog, so these values replace whatever the dialog may have left in the four
  // fields. EndH is likewise taken from the model and not from the dialog.
  record.fk = record.amb = record.amd = record.padd_os = 99999.0;
  record.EndH = FirstNodeElevation();
  RunPlacement(record, kind == 1 ? kModeRaftWaterproof : kModeRaftMain, outWidth, layout, shape);
}

void RaftHoleCommand() {
  if (!SubRegionAllowed()) return;
  w3nInterfaceMgr::RunCmdFromName(L"TopView");
  V_ClsData_RaftSlab record;
  record.nMainRaftId = -1;
  int outWidth = 0, layout = 0, shape = 0;
  if (!RunRaftOpeningDialog(layout, outWidth, shape)) return;
  // The outward width matters only for a fence over the grid; an opening drawn by hand gets 0.
  RunPlacement(record, kModeRaftHole, layout == 0 ? outWidth : 0, layout, shape);
}

void RaftThickCommand() {
  if (!SubRegionAllowed()) return;
  w3nInterfaceMgr::RunCmdFromName(L"TopView");
  V_ClsData_RaftSlab record;
  record.nMainRaftId = -1;
  int outWidth = 0, layout = 0, shape = 0;
  if (!RunRaftThickZoneDialog(record, outWidth, layout, shape)) return;
  RunPlacement(record, kModeRaftThick, outWidth, layout, shape);
}

namespace {
// The argument only selects the dialog's variant. Lift pits and thinned regions are then placed in
// the same mode and differ only in the values of the record.
void PitCommand(int mode) {
  if (!SubRegionAllowed()) return;
  w3nInterfaceMgr::RunCmdFromName(L"TopView");
  V_ClsData_RaftSlab record;
  record.nMainRaftId = -1;
  int outWidth = 0, layout = 0, shape = 0;
  if (!RunRaftPitDialog(mode, record, outWidth, layout, shape)) return;
  RunPlacement(record, kModeRaftPit, outWidth, layout, shape);
}
}  // namespace

void RaftElevatorCommand() { PitCommand(0); }
void RaftThinCommand() { PitCommand(1); }
