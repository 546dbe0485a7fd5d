// Sets of columns and wall spans punching through a pile cap or footing, and the free ends of a span.
#include "model/ColumnWallSets.h"

#include "geometry/Ziv.h"
#include "geometry/gePolyCurve.h"
#include "model/CBaseModel.h"
#include "model/CColumn.h"
#include "model/CWall.h"
#include "model/CWallSpan.h"
#include "model/CZivNode.h"
#include "model/MarkArrays.h"
#include "model/PolygonKernel.h"
#include "model/ScratchPools.h"

namespace {

// Builds the outline of a group of columns and wall spans, merges two such groups when their
// outlines meet, and finds the free end of a chain of walls. A lone column or fully standing wall
// keeps its own shape; anything else is collected as points in the shared hull pool and wrapped in
// a convex hull. Merging compares cached outlines, then drops the cache of the group that grew.
// Groups hold indices into the model's arrays, and an index out of range yields null, which is
// either skipped or ends the call with 0.
template <class T>
T* Item(const CTypedPtrArray<CPtrArray, T*>& list, int i) {
  return i >= 0 && i < list.GetSize() ? list[i] : nullptr;
}

const CColumn* ColumnAt(const CBaseModel& model, int i) { return Item(model.m_aColumn, i); }
const CShearWall* WallAt(const CBaseModel& model, int i) { return Item(model.m_aShearWall, i); }
const CWallSpan* SpanAt(const CBaseModel& model, int i) { return Item(model.m_aWallSpan, i); }

void ColumnOutline(const CBaseModel& model, const CColumn& c, gePolygon2d& poly, const xTol& tol) {
  gePolyCurve range;
  c.GetRange(model, range, 0.0, 0);
  range.AsPolygon(poly, tol);
}

// Points collected into the hull pool (1-based, at most kPoolSize − 1).
void Collect(double x, double y) {
  ZivHullPool& p = g_zivHullPool;
  // Index 0 is unused, so an array of 10 entries takes points 1 to 9; further points are dropped
  // and the hull is made from those already held.
  if (p.count + 1 >= static_cast<int>(p.x.size())) return;
  ++p.count;
  p.x[p.count] = x;
  p.y[p.count] = y;
}

void CollectPolygon(const gePolygon2d& poly) {
  for (int i = 0; i < poly.GetCount(); ++i) Collect(poly[i].x, poly[i].y);
}

}  // namespace

int ColumnWallSet::IsAllFlagged() const {
  for (int f : m_aSpanFlag)
    if (f == 0) return 0;
  return 1;
}

int ColumnWallSet::IsSingleFlagged() const {
  // A lone column passes because it has no span flags to fail; a lone span passes only with a
  // non-zero flag.
  return IsAllFlagged() && m_aColumn.size() + m_aSpan.size() == 1 ? 1 : 0;
}

int ColumnWallSet::GetOutline(const CBaseModel& model, gePolygon2d& outline, const gePolygon2d* clip) const {
  outline.RemoveAll();
  if (m_aSpan.empty() && m_aColumn.size() == 1) {
    const CColumn* c = ColumnAt(model, m_aColumn[0]);
    if (c == nullptr) return 0;
    ColumnOutline(model, *c, outline, xTol::kTolEngineer);
    return 1;
  }
  if (m_aColumn.empty() && m_aSpan.size() == 1) {
    const CWallSpan* span = SpanAt(model, m_aSpan[0]);
    if (span == nullptr) return 0;
    // The direct route needs a single wall with flag 1. A span of several walls, or one standing
    // only partly on the member, goes through the hull below.
    if (span->m_aWall.size() == 1 && !m_aSpanFlag.empty() && m_aSpanFlag[0] == 1) {
      const CShearWall* w = WallAt(model, span->m_aWall[0]);
      if (w == nullptr) return 0;
      w->GetOutlinePolygon(model, outline, 0.0, 0.0);
      return 1;
    }
  }

  InitHullPool();
  ResetHullPool();
  for (int ci : m_aColumn) {
    if (const CColumn* c = ColumnAt(model, ci)) {
      gePolygon2d poly;
      ColumnOutline(model, *c, poly, xTol::kTolApprox);
      CollectPolygon(poly);
    }
  }
  for (std::size_t k = 0; k < m_aSpan.size(); ++k) {
    const CWallSpan* span = SpanAt(model, m_aSpan[k]);
    if (span == nullptr) continue;
    // A missing flag counts as 0, which sends the wall through the union with clip when there is
    // one.
    const int flag = k < m_aSpanFlag.size() ? m_aSpanFlag[k] : 0;
    for (int wi : span->m_aWall) {
      const CShearWall* w = WallAt(model, wi);
      if (w == nullptr) continue;
      if (flag != 0 || clip == nullptr) {
        gePolyCurve curve;
        w->GetOutline(model, curve, 0.0, 0.0);
        gePolygon2d poly;
        curve.AsPolygon(poly, xTol::kTolEngineer);
        CollectPolygon(poly);
      } else {
        gePolygon2d own, united;
        w->GetOutlinePolygon(model, own, 0.0, 0.0);
        if (UniteOutlines(*clip, own, united, 0.1)) CollectPolygon(united);
      }
    }
  }
  // Walls that meet at a node share its joint corners, so the marks let each node add them once.
  // They must be cleared first, or marks left from an earlier use would suppress corners here.
  ClearNodeMarks2();
  for (int si : m_aSpan) {
    const CWallSpan* span = SpanAt(model, si);
    if (span == nullptr) continue;
    for (int wi : span->m_aWall) {
      const CShearWall* w = WallAt(model, wi);
      if (w == nullptr) continue;
      gePoint2d ends[2];
      w->GetBgPoint(ends[0]);
      w->GetEdPoint(ends[1]);
      const int nodes[2] = {w->nbg, w->ned};
      for (int e = 0; e < 2; ++e) {
        if (g_pNodeMarks2 == nullptr || g_pNodeMarks2[nodes[e]]) continue;
        // Joint corners count only for wall ends inside clip; without a clip none are added.
        if (clip == nullptr || !clip->FastPtIn(ends[e])) continue;
        g_pNodeMarks2[nodes[e]] = 1;
        gePoint2dArray corners;
        model.m_aZivNode.GetAt(nodes[e])->GetWallJointOutline(model, corners);
        for (int i = 0; i < corners.GetCount(); ++i) Collect(corners[i].x, corners[i].y);
      }
    }
  }
  ZivHullPool& p = g_zivHullPool;
  int m = 0;
  ZivConvexHull(p.count, p.x.data(), p.y.data(), m, p.hullX.data(), p.hullY.data());
  p.hullCount = m;
  // Fewer than three hull points enclose no area; outline is then still empty, which
  // GetCachedOutline takes as not yet computed.
  if (m < 3) return 0;
  for (int i = 1; i <= m; ++i) outline.AddVertex(gePoint2d(p.hullX[i], p.hullY[i]));
  return 1;
}

const gePolygon2d& ColumnWallSet::GetCachedOutline(const CBaseModel& model, const gePolygon2d* clip) {
  if (!m_pOutline) m_pOutline = std::make_unique<gePolygon2d>();
  // The stored outline is returned whatever clip is passed, so calls on one set need the same
  // clip, and a change to its columns or spans needs m_pOutline reset.
  if (m_pOutline->GetCount() >= 1) return *m_pOutline;
  GetOutline(model, *m_pOutline, clip);
  return *m_pOutline;
}

int ColumnWallSet::MergeIfOverlapping(const CBaseModel& model, ColumnWallSet& other, const gePolygon2d* clip) {
  // Flags are matched to spans by position, so a set with unequal lengths is refused before it can
  // shift the flags appended after it.
  if (other.m_aSpanFlag.size() != other.m_aSpan.size()) return 0;
  const gePolygon2d& a = GetCachedOutline(model, clip);
  const gePolygon2d& b = other.GetCachedOutline(model, clip);
  if (a.GetCount() < 3 || b.GetCount() < 3) return 0;
  for (int i = 0; i < b.GetCount(); ++i) {
    // The test runs one way: only vertices of the other outline are looked up in this one.
    if (!a.PtIn(b[i], xTol::kTolApprox)) continue;
    m_aColumn.insert(m_aColumn.end(), other.m_aColumn.begin(), other.m_aColumn.end());
    m_aSpan.insert(m_aSpan.end(), other.m_aSpan.begin(), other.m_aSpan.end());
    m_aSpanFlag.insert(m_aSpanFlag.end(), other.m_aSpanFlag.begin(), other.m_aSpanFlag.end());
    // This frees the polygon that a refers to, so it has to follow the last use of a. The other
    // set keeps its contents, and dropping it is left to the caller.
    m_pOutline.reset();
    return 1;
  }
  return 0;
}

int CWallSpan::GetEndPoint(const CBaseModel& model, gePoint2d& point, int first) const {
  const std::size_t n = m_aWall.size();
  if (n == 0) return 0;
  if (n == 1) {
    const CShearWall* w = WallAt(model, m_aWall[0]);
    if (w == nullptr) return 0;
    first ? w->GetBgPoint(point) : w->GetEdPoint(point);
    return 1;
  }
  if (first) {
    const CShearWall* w1 = WallAt(model, m_aWall[0]);
    const CShearWall* w2 = WallAt(model, m_aWall[1]);
    if (w1 == nullptr || w2 == nullptr) return 0;
    // The free end is the one not shared with the neighbouring wall. If the first wall runs from
    // node 7 to 4 and the second from 7 to 9, node 7 is shared and the point at node 4 is
    // returned.
    const CZivNode* s = w1->GetBgZivPtr(model);
    (w2->GetBgZivPtr(model) == s || w2->GetEdZivPtr(model) == s) ? w1->GetEdPoint(point) : w1->GetBgPoint(point);
    return 1;
  }
  const CShearWall* wn = WallAt(model, m_aWall[n - 1]);
  const CShearWall* wp = WallAt(model, m_aWall[n - 2]);
  if (wn == nullptr || wp == nullptr) return 0;
  // Same choice mirrored for the last wall: when its end node belongs to the wall before it, its
  // begin point is the free one.
  const CZivNode* e = wn->GetEdZivPtr(model);
  (wp->GetBgZivPtr(model) == e || wp->GetEdZivPtr(model) == e) ? wn->GetBgPoint(point) : wn->GetEdPoint(point);
  return 1;
}
