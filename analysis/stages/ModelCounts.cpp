// Counts by member kind, concrete and pile quantities, and the nearest waterproof-slab node look-ups.
#include <cmath>
#include <vector>

#include "fea/CFeaPoint.h"
#include "geometry/geMatrix2d.h"
#include "geometry/gePolyCurve.h"
#include "members/dais/CDais.h"
#include "members/diliang/CDiliang.h"
#include "members/duji/CDuji.h"
#include "members/laliang/CLaliang.h"
#include "members/pile/CPile.h"
#include "members/raft/CRaft.h"
#include "members/tiaoji/CTiaoji.h"
#include "model/CBaseModel.h"
#include "model/CSpatialIndex.h"
#include "model/CZivPoly.h"

namespace {

constexpr double kPiCounts = 3.14159265358979323846;

int RaftClass(const CRaft& r) { return r.GetRaftType(); }

// Axis length of a linear member: the arc's when it is an arc, 0 when it is not linear.
double CountAxisLength(const CBaseEle& e) {
  if (e.m_bLine == 0) return 0.0;
  return e.m_bArc != 0 ? e.m_arc.Length() : e.m_line.Length();
}

}  // namespace

// A kind outside 1 to 3 gives 0 at once, so 0 can mean an unknown kind as well as no raft of that
// kind.
int CountRafts(const CBaseModel& model, int kind) {
  if (kind < 1 || kind > 3) return 0;
  int n = 0;
  for (int i = 0; i < model.m_aRaft.GetSize(); ++i)
    if (const CRaft* r = model.m_aRaft[i]; r != nullptr && RaftClass(*r) == kind) ++n;
  return n;
}

// The owner number decides the kind: 10000 to 19999 is kind 1 and any other owner is kind 2, so
// the two kinds together cover every non-null pile. Owner 10005 is kind 1; 20005 and -1 are both
// kind 2.
int CountPilesByKind(const CBaseModel& model, int kind) {
  if (kind != 1 && kind != 2) return 0;
  int n = 0;
  for (int i = 0; i < model.m_aPile.GetSize(); ++i) {
    const CPile* p = model.m_aPile[i];
    if (p == nullptr) continue;
    const bool cap = p->m_nOwner >= 10000 && p->m_nOwner <= 19999;
    if (cap == (kind == 1)) ++n;
  }
  return n;
}

// Slabs marked by nMainRaftId == -2 are compared with the first one found, not with each other. A
// gap above 1.0 in thickness or bottom elevation is a difference, so 400 against 401 is not.
bool CBaseModel::HasDifferentFsbSlabs() const {
  const CRaft* first = nullptr;
  int count = 0;
  bool differ = false;
  for (int i = 0; i < m_aRaft.GetSize(); ++i) {
    const CRaft* r = m_aRaft[i];
    if (r == nullptr || r->nMainRaftId != -2) continue;
    ++count;
    if (first == nullptr) first = r;
    else if (std::fabs(r->thick - first->thick) > 1.0 || std::fabs(r->dBotElevat - first->dBotElevat) > 1.0) differ = true;
  }
  return count >= 2 && differ;
}

bool CBaseModel::HasType8PileDef() const {
  for (int i = 0; i < m_aPileDef.GetSize(); ++i)
    if (const CPileDef* d = m_aPileDef[i]; d != nullptr && d->m_nType == 8 && d->t > 0.001) return true;
  return false;
}

// count is the full array size, so it takes in null slots and beams without a usable definition,
// while volume leaves both out. Dividing one by the other is therefore no reliable mean.
void CBaseModel::GetBeamQuantity(int& count, double& volume) const {
  count = static_cast<int>(m_aDiliang.GetSize());
  volume = 0.0;
  for (int i = 0; i < m_aDiliang.GetSize(); ++i) {
    const CDiliang* b = m_aDiliang[i];
    if (b == nullptr || b->m_nDef < 0 || b->m_nDef >= m_aDiliangDef.GetSize() || m_aDiliangDef[b->m_nDef] == nullptr) continue;
    volume += m_aDiliangDef[b->m_nDef]->m_dArea * CountAxisLength(*b);
  }
  // The sum is scaled once at the end from cubic millimetres to cubic metres: 120000 mm² over 6000
  // mm is 7.2e8, which becomes 0.72.
  volume *= 1e-9;
}

void CBaseModel::GetTieBeamQuantity(int& count, double& volume) const {
  count = static_cast<int>(m_aLaliang.GetSize());
  volume = 0.0;
  for (int i = 0; i < m_aLaliang.GetSize(); ++i) {
    const CLaliang* b = m_aLaliang[i];
    if (b == nullptr || b->m_nDefIndex < 0 || b->m_nDefIndex >= m_aLaliangDef.GetSize() || m_aLaliangDef[b->m_nDefIndex] == nullptr) continue;
    const CLaliangDef& d = *m_aLaliangDef[b->m_nDefIndex];
    volume += d.B * static_cast<double>(d.h) * CountAxisLength(*b);
  }
  volume *= 1e-9;
}

void CBaseModel::GetStripFootingQuantity(int& count, double& volume) const {
  count = static_cast<int>(m_aTiaoji.GetSize());
  volume = 0.0;
  for (int i = 0; i < m_aTiaoji.GetSize(); ++i) {
    const CTiaoji* b = m_aTiaoji[i];
    if (b == nullptr || b->m_nDef < 0 || b->m_nDef >= m_aTiaojiDef.GetSize() || m_aTiaojiDef[b->m_nDef] == nullptr) continue;
    const CTiaojiDef& d = *m_aTiaojiDef[b->m_nDef];
    // Kinds other than 1 to 3 add no volume, though their footings are still in count.
    if (d.m_nKind >= 1 && d.m_nKind <= 3) volume += d.m_dArea * CountAxisLength(*b);
  }
  volume *= 1e-9;
}

double CBaseModel::GetFsbQuantity(int& count, double& volume) const {
  count = 0;
  volume = 0.0;
  for (int i = 0; i < m_aRaft.GetSize(); ++i) {
    const CRaft* r = m_aRaft[i];
    if (r == nullptr || r->nMainRaftId != -2) continue;
    ++count;
    // A slab with m_bLine set is counted but adds no volume. The area is worked out from the
    // polygon here, whereas GetRaftQuantity reads the stored dArea.
    if (r->m_bLine == 0) volume += r->m_poly.Area() * r->thick;
  }
  volume *= 1e-9;
  return volume;
}

double PileSectionArea(const CPile& pile, const CPileDef& d) {
  const double dd = d.d, e = d.e;
  double a = pile.m_bArc != 0 ? kPiCounts / 4.0 * dd * dd : dd * dd;
  // The absolute value lets a type and its negative share one case. Types not listed keep the full
  // circle or square chosen by m_bArc above.
  switch (std::abs(d.m_nType)) {
    // Takes out a round core of radius d/2 - t. For a round pile with d = 600 and t = 100 that is
    // 282743 - 125664 = 157080 mm², returned as about 0.157.
    case 5: a -= kPiCounts * (dd / 2.0 - d.t) * (dd / 2.0 - d.t); break;
    // With no area, piles of this type are counted by GetPileQuantity but add nothing to its
    // volume.
    case 6: a = 0.0; break;
    // Two half circles of diameters d and e, plus a trapezium of mean width (d + e) / 2 and height
    // t. It replaces the starting value, so m_bArc has no effect here.
    case 7: a = kPiCounts / 4.0 * dd * dd / 2.0 + kPiCounts / 4.0 * e * e / 2.0 + (dd + e) / 2.0 * d.t; break;
    default: break;
  }
  return a * 1e-6;
}

void CBaseModel::GetPileQuantity(int count[3], double volume[3]) const {
  for (int k = 0; k < 3; ++k) {
    count[k] = 0;
    volume[k] = 0.0;
  }
  for (int i = 0; i < m_aPile.GetSize(); ++i) {
    const CPile* p = m_aPile[i];
    if (p == nullptr) continue;
    const CPileDef* d = p->m_nDef >= 0 ? m_aPileDef[p->m_nDef] : nullptr;
    // The order of the tests matters: a pile with m_nDais >= 0 goes to slot 0 whatever its type.
    // Of the rest, type 8 goes to slot 1, and all others, including piles without a definition, to
    // slot 2.
    const int k = p->m_nDais >= 0 ? 0 : (d != nullptr && d->m_nType == 8 ? 1 : 2);
    ++count[k];
    if (d != nullptr) volume[k] += PileSectionArea(*p, *d) * p->m_dLength;
  }
}

double CBaseModel::GetRaftQuantity(int count[4], double& volume) const {
  for (int k = 0; k < 4; ++k) count[k] = 0;
  volume = 0.0;
  for (int i = 0; i < m_aRaft.GetSize(); ++i) {
    const CRaft* r = m_aRaft[i];
    if (r == nullptr) continue;
    const int c = RaftClass(*r);
    if (c == 1) ++count[0];
    else if (c == 2 && r->nCeng == 1) ++count[1];
    else if (c == 2 && r->nCeng == 2) ++count[2];
    else if (c == 3) ++count[3];
  }
  double area2 = 0.0, area3 = 0.0, thickest = 0.0;
  for (int i = 0; i < m_aRaft.GetSize(); ++i) {
    const CRaft* sub = m_aRaft[i];
    if (sub == nullptr || sub->nMainRaftId < 0) continue;
    thickest = std::max(thickest, sub->thick);
    if (sub->nCeng == 2) area2 += sub->dArea;
    if (sub->nCeng == 3) area3 += sub->dArea;
  }
  for (int i = 0; i < m_aRaft.GetSize(); ++i) {
    const CRaft* main = m_aRaft[i];
    if (main == nullptr || main->nMainRaftId != -1) continue;
    volume += main->dArea * main->thick;
    std::vector<const CRaft*> own;
    for (int k = 0; k < m_aRaft.GetSize(); ++k) {
      const CRaft* sub = m_aRaft[k];
      // The negative test stops a main raft whose own lID is negative from claiming rafts that
      // carry the markers -1 and -2.
      if (sub == nullptr || sub->nMainRaftId != main->lID || sub->nMainRaftId < 0) continue;
      if (sub->nCeng == 2) continue;
      // nCeng 3 adds only the depth by which lBotH exceeds the main thickness. A sub-raft thinner
      // than 0.1 is a hole, so the main thickness over its area is taken back out.
      if (sub->nCeng == 3) volume += sub->dArea * (sub->lBotH - main->thick);
      else if (sub->thick < 0.1) volume -= main->thick * sub->dArea;
      else {
        volume += sub->thick * sub->dArea;
        own.push_back(sub);
      }
    }
    for (const CRaft* a : own)
      for (const CRaft* b : own) {
        // When b lies wholly inside a, its area was added at both thicknesses, so a's share is
        // removed. With a at 300 and b at 500, the area of b ends up counted at 500 only.
        if (a == b || a->nDire != b->nDire || b->m_poly.NumVerts() == 0) continue;
        bool inside = true;
        for (int v = 0; v < b->m_poly.NumVerts() && inside; ++v) inside = a->m_poly.PtIn(b->m_poly[v]) != 0;
        if (inside) volume -= b->dArea * a->thick;
      }
  }
  volume += (area2 - area3) * thickest;
  volume *= 1e-9;
  return volume;
}

// result keeps its old value when there is no index or no node in the curve, so the caller must
// set it beforehand.
void CBaseModel::FindNearestFsbNodeInCurve(CFeaPoint*& result, double x, double y, const gePolyCurve& curve) const {
  if (m_pSpatialIndex == nullptr) return;
  std::vector<void*> found;
  m_pSpatialIndex->QueryItemsInCurve(CSpatialIndex::kFsbNodes, curve, found);
  double best = 0.0;
  CFeaPoint* pick = nullptr;
  for (void* v : found) {
    CFeaPoint* n = static_cast<CFeaPoint*>(v);
    // The squared distance is enough for ranking. It is measured to (x, y, 0), so a node's height
    // counts too, and on a tie the first node found stays.
    const double d = (n->m_pos.x - x) * (n->m_pos.x - x) + (n->m_pos.y - y) * (n->m_pos.y - y) + n->m_pos.z * n->m_pos.z;
    if (pick == nullptr || d < best) {
      pick = n;
      best = d;
    }
  }
  if (pick != nullptr) result = pick;
}

void CBaseModel::FindNearestFsbNodeInRect(CFeaPoint*& result, double x, double y, double width, double height,
                                          double angle) const {
  const double w = width / 2.0, h = height / 2.0;
  gePolyCurve rect;
  const double c = std::cos(angle), s = std::sin(angle);
  const double corners[4][2] = {{w, h}, {w, -h}, {-w, -h}, {-w, h}};
  // A 2000 by 1000 rectangle gives corners at x ± 1000 and y ± 500, turned about (x, y). The angle
  // is in radians, and one of 0.001 or less is treated as no turn.
  for (const auto& k : corners) {
    if (std::fabs(angle) > 0.001) rect.Add(gePoint2d(x + k[0] * c - k[1] * s, y + k[0] * s + k[1] * c));
    else rect.Add(gePoint2d(x + k[0], y + k[1]));
  }
  FindNearestFsbNodeInCurve(result, x, y, rect);
}
