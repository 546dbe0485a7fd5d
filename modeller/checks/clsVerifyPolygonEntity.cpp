#include "checks/clsVerifyPolygonEntity.h"

#include "data/MemberGroups.h"
#include "entities/RaftEntities.h"
#include "entities/V_qelAppColumn.h"
#include "entities/V_qelAppDJ.h"
#include "entities/V_qelAppDais.h"

#include <cmath>

void clsVerifyPolygonEntity::Add(std::vector<zorPoint2D> points, v_AppEntityBase* entity, int kind) {
  EntityPolygon p;
  p.area = std::fabs(zorMath::PolygonArea(points.data(), static_cast<int>(points.size())));
  p.points = std::move(points);
  p.entity = entity;
  p.kind = kind;
  m_outlines.push_back(std::move(p));
}

void clsVerifyPolygonEntity::CollectFootingPolygons() {
  for (V_qelAppColumn* column : GroupMembersAs<V_qelAppColumn>(kKindPier)) {
    w3nPoint3d corners[4];
    int count = 0;
    if (column->GetPierOutline(corners, count) == 0) continue;
    std::vector<zorPoint2D> points;
    for (int k = 0; k < count; ++k) points.emplace_back(corners[k].x, corners[k].y);
    Add(std::move(points), column, 8192);
  }
  for (V_qelAppDJ* footing : GroupMembersAs<V_qelAppDJ>(kKindDJ)) {
    zorPoint2D corners[4];
    int count = 0;
    std::vector<zorPoint2D> points;
    if (footing->GetStepRect2D(corners, count, 0) != 0) points.assign(corners, corners + count);
    Add(std::move(points), footing, 8);
  }
  for (V_qelAppDais* cap : GroupMembersAs<V_qelAppDais>(kKindDais)) {
    std::vector<zorPoint3D> outline;
    int count = 0;
    cap->GetStepOutline(&outline, count, 0);
    std::vector<zorPoint2D> points;
    for (const zorPoint3D& p : outline) points.emplace_back(p.x, p.y);
    Add(std::move(points), cap, 32);
  }
}

void clsVerifyPolygonEntity::CollectMainRafts() {
  for (V_qelAppRaft* raft : GroupMembersAs<V_qelAppRaft>(kKindRaft)) {
    const int type = raft->rec.GetRegionType();
    if (type != 0 && type != 1) continue;
    std::vector<zorPoint2D> points = raft->DiscretizeOutline();
    if (!points.empty()) Add(std::move(points), raft, 64);
  }
}

CString clsVerifyPolygonEntity::GetPolygonLabel(const EntityPolygon& outline) {
  const int number = outline.entity != nullptr ? static_cast<int>(MemberNumber(outline.entity)) : 0;
  CString text;
  switch (outline.kind) {
    case 8192: text.Format(L"柱墩-所在柱编号:%-4d", number); break;
    case 8: text.Format(L"独基:%-4d", number); break;
    case 32: text.Format(L"承台:%-4d", number); break;
    case 64: text.Format(L"筏板:%-4d", number); break;
    default: break;
  }
  return text;
}

BOOL clsVerifyPolygonEntity::HasVertexInside(const EntityPolygon& small, const EntityPolygon& large, double tol) {
  if (large.points.empty()) return FALSE;
  for (const zorPoint2D& v : small.points)
    if (zorMath::PolygonPtIn(v, large.points.data(), static_cast<int>(large.points.size()), tol,
                             zorUtil::GetPrecision()) != 0)
      return TRUE;
  return FALSE;
}

BOOL clsVerifyPolygonEntity::RaftEdgesCross(const EntityPolygon& small, const EntityPolygon& large, double tol) {
  if (small.entity == nullptr || large.entity == nullptr || large.points.empty()) return FALSE;
  small.entity->CalcuZRange();
  large.entity->CalcuZRange();
  double topS = 0, bottomS = 0, topL = 0, bottomL = 0;
  small.entity->GetZRange(topS, bottomS);
  large.entity->GetZRange(topL, bottomL);
  if (std::fabs(bottomS - bottomL) >= m_heightDifference && std::fabs(topS - topL) >= m_heightDifference) return FALSE;
  int previous = -1;
  for (const zorPoint2D& v : small.points) {
    const int at = zorMath::PolygonPtIn(v, large.points.data(), static_cast<int>(large.points.size()), tol,
                                        zorUtil::GetPrecision());
    if (previous >= 0 && at != previous) return TRUE;
    previous = at;
  }
  // Main slabs on one another without a crossing edge (one inside the other, two alike, a plus
  // sign): the same ground under two slabs all the same. A main slab within a waterproof slab is
  // left as the edges give it.
  const auto* a = dynamic_cast<const V_qelAppRaft*>(small.entity);
  const auto* b = dynamic_cast<const V_qelAppRaft*>(large.entity);
  if (a == nullptr || b == nullptr || a->rec.GetRegionType() != 0 || b->rec.GetRegionType() != 0) return FALSE;
  return OverlapArea(small.points, large.points) >= 1.0 ? TRUE : FALSE;
}

BOOL clsVerifyPolygonEntity::CheckPairs(bool rafts, const wchar_t* category) {
  BOOL found = FALSE;
  for (std::size_t i = 0; i < m_outlines.size(); ++i)
    for (std::size_t j = i + 1; j < m_outlines.size(); ++j) {
      const EntityPolygon& a = m_outlines[i];
      const EntityPolygon& b = m_outlines[j];
      const EntityPolygon& small = b.area > a.area ? a : b;
      const EntityPolygon& large = b.area > a.area ? b : a;
      const BOOL hit = rafts ? RaftEdgesCross(small, large, m_vertexTolerance)
                             : HasVertexInside(small, large, m_vertexTolerance);
      if (!hit) continue;
      found = TRUE;
      CString line;
      line.Format(L"%s与%s 相交\r\n", GetPolygonLabel(a).GetString(), GetPolygonLabel(b).GetString());
      if (m_report != nullptr) {
        Highlight(a.entity, kVerifyHighlightStyle);
        Highlight(b.entity, kVerifyHighlightStyle);
        WriteReport(line);
      }
      AddIssue(a.entity, b.entity, 3, category, line);
    }
  return found;
}

BOOL clsVerifyPolygonEntity::CheckFootingIntersections() {
  WriteReport(L"----------------------------------------\r\n柱墩、独基、承台相交较验： \r\n");
  CollectFootingPolygons();
  const BOOL found = CheckPairs(false, L"多边形校验");
  if (!found) WriteReport(L"柱墩、独基、承台相交检测全部合格！\r\n");
  return found;
}

BOOL clsVerifyPolygonEntity::CheckRaftIntersections() {
  WriteReport(L"----------------------------------------\r\n主板之间边界相交较验： \r\n");
  CollectMainRafts();
  const BOOL found = CheckPairs(true, L"筏板校验");
  if (!found) WriteReport(L"主筏板相交交检测全部合格！\r\n");
  return found;
}
