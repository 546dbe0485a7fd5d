#include "model/PlanQueries.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "fea/CFeaBeam.h"
#include "fea/CFeaPlate.h"
#include "fea/CFeaPoint.h"
#include "fea/CFsbModel.h"
#include "geometry/geLine2d.h"
#include "geometry/gePoint2dArray.h"
#include "geometry/gePolygon2d.h"
#include "model/CCalPara.h"
#include "members/dais/CDais.h"
#include "members/diliang/CDiliang.h"
#include "members/duji/CDuji.h"
#include "members/pile/CPile.h"
#include "members/pile/CSettlePoint.h"
#include "members/pile/CSoilData.h"
#include "members/pile/CSoilModel.h"
#include "members/raft/CRaft.h"
#include "model/CBaseModel.h"
#include "model/CPlateLoadDef.h"
#include "model/CZivNode.h"

// ---- 2-D helpers ------------------------------------------------------------------------------------

double GetPolygonPerimeter(const gePolygon2d& poly) {
  const int n = poly.NumVerts();
  if (n < 2) return 0.0;
  double sum = 0.0;
  for (int i = 0; i < n; ++i) sum += poly[i].DistanceTo(poly[(i + 1) % n]);
  return sum;
}

void RotatePolygon(const gePolygon2d& src, gePolygon2d& dst, const geVector2d& unit) {
  const double a = unit.x, b = unit.y;
  for (int i = 0; i < src.NumVerts(); ++i) {
    const gePoint2d& p = src[i];
    dst.Add(gePoint2d(a * p.x + b * p.y, a * p.y - b * p.x));
  }
}

double CombineSameSign(double a, double b) {
  if (std::fabs(a) < 0.001 || std::fabs(b) < 0.001 || a * b <= 0.0) return a + b;
  return a > 0.0 ? std::max(a, b) : std::min(a, b);
}

// ---- Nearest items ----------------------------------------------------------------------------------

namespace {

/// Index of the nearest point in the box of half side tol (first on a tie), -1 when none.
template <class Array, class PosOf>
int NearestInBox(const Array& items, double x, double y, double tol, PosOf pos) {
  int best = -1;
  double bestD = DBL_MAX;
  for (INT_PTR i = 0; i < items.GetSize(); ++i) {
    if (items[i] == nullptr) continue;
    const gePoint2d p = pos(items[i]);
    if (std::fabs(x - p.x) > tol || std::fabs(y - p.y) > tol) continue;
    const double d = (x - p.x) * (x - p.x) + (y - p.y) * (y - p.y);
    if (d < bestD) bestD = d, best = static_cast<int>(i);
  }
  return best;
}

}  // namespace

CZivNode* FindZivNodeNear(double x, double y, double tol) {
  if (g_pCurModel == nullptr) return nullptr;
  const CZivNodeArray& nodes = g_pCurModel->m_aZivNode;
  const int i = NearestInBox(nodes, x, y, tol, [](const CZivNode* n) { return n->GetPos().To2d(); });
  return i < 0 ? nullptr : nodes[i];
}

CFeaPoint* FindFeaPointNear(double x, double y, double tol, int bFsb) {
  const CFeaPointArray* nodes = nullptr;
  if (bFsb != 0) {
    if (g_pFsbModel != nullptr) nodes = &g_pFsbModel->m_aFeaPoint;
  } else if (g_pCurModel != nullptr) {
    nodes = &g_pCurModel->m_aFeaPoint;
  }
  if (nodes == nullptr) return nullptr;
  const int i = NearestInBox(*nodes, x, y, tol, [](const CFeaPoint* n) { return n->GetCenterPoint2D(); });
  return i < 0 ? nullptr : (*nodes)[i];
}

CSettlePoint* FindSettlePointNear(double x, double y) {
  CSettlePoint* best = nullptr;
  double bestD = 1e12;
  for (CSettlePoint* p : g_arrSettlePoint) {
    if (p == nullptr) continue;
    const double d = (x - p->m_pt.x) * (x - p->m_pt.x) + (y - p->m_pt.y) * (y - p->m_pt.y);
    if (d < bestD) bestD = d, best = p;
  }
  return best;
}

// ---- Free definition numbers ------------------------------------------------------------------------

namespace {

template <class T>
int FreeDefNo(const COwnIntMap<T>& map) {
  for (int n = 0;; ++n) {
    T* v = nullptr;
    if (!map.Lookup(n, v) || v == nullptr) return n;
  }
}

}  // namespace

int GetFreePileKDefNo() { return g_pCurModel != nullptr ? FreeDefNo(g_pCurModel->m_mapPileKDef) : 0; }
int GetFreeSoilKDefNo() { return g_pCurModel != nullptr ? FreeDefNo(g_pCurModel->m_mapSoilKDef) : 0; }
int GetFreeSoilGDefNo() { return g_pCurModel != nullptr ? FreeDefNo(g_pCurModel->m_mapSoilGDef) : 0; }
int GetFreePlateLoadDefNo() { return g_pCurModel != nullptr ? FreeDefNo(g_pCurModel->m_mapPlateLoadDef) : 0; }

// ---- Soil at a plan point ---------------------------------------------------------------------------

namespace {

bool HasSoilData() { return g_pSoilModel != nullptr && g_pSoilModel->m_nMode != 0 && g_pSoilData != nullptr; }

/// Column of the project's geology at a plan point (mm).
CSoilData SoilColumnAt(const gePoint2d& pt) {
  CSoilData column(*g_pSoilData);
  const double x = pt.x / 1000.0, y = pt.y / 1000.0;
  if (g_pSoilModel->m_nMode == 2) {
    g_pSoilModel->GetSoilDataFromSurfaces(x, y, &column);
  } else {
    CSoilDataVirtual rec;
    MakeVirtualBorehole(&rec, x, y);
    g_pSoilModel->FillSoilDataFromVirtual(&rec, &column);
  }
  return column;
}

}  // namespace

double CalcuSoilOverburden(double level, const gePoint2d* pt) {
  if (pt != nullptr && HasSoilData()) return SoilColumnAt(*pt).CalcuSelfWeightStress(level);
  const CCalPara* para = g_pCurModel != nullptr ? g_pCurModel->m_pCalPara : nullptr;
  if (para == nullptr) return 0.0;
  // A base above the outdoor ground has no soil over it.
  return std::max(0.0, (para->Elev_OutRoom - level) * para->fSoil_GG);
}

double CalcuSoilAvgBetween(const gePoint2d& pt, double level1, double level2) {
  if (!HasSoilData()) return 0.0;
  const CSoilData column = SoilColumnAt(pt);
  const double top = std::max(level1, level2), bottom = std::min(level1, level2);
  const int n = column.GetUsedLayerCount();
  double total = 0.0, sum = 0.0;
  for (int i = 0; i < n; ++i) {
    const CSoilLayer* layer = column.m_aLayer[i];
    if (layer->m_dBottom > top) continue;
    if (layer->m_dTop < bottom) break;
    const double t = std::min(top, layer->m_dTop) - std::max(bottom, layer->m_dBottom);
    total += t;
    sum += t * layer->m_dPhi;
  }
  return total > 0.001 ? sum / total : sum;
}

// ---- Outline offset -----------------------------------------------------------------------------------

namespace {

// Least ray parameter t >= from (point c + t·dir) where the ray crosses the polygon; 0 when none.
double OffsetMapRayCrossing(const gePolygon2d& poly, const gePoint2d& c, const geVector2d& dir, double from) {
  gePoint2dArray hits;
  poly.IntersectWithLine(geLine2d(c, c + dir), hits, nullptr, 0);
  const double dd = dir.DotProduct(dir);
  double best = 0.0;
  for (const gePoint2d& h : hits) {
    const double t = (h - c).DotProduct(dir) / dd;
    if (t >= from && (best == 0.0 || t < best)) best = t;
  }
  return best;
}

}  // namespace

void MapPointsToOffsetOutline(const gePolygon2d& outline, double distance, const gePoint2d* source,
                              gePoint2d* target, int count) {
  if (outline.NumVerts() < 3) {
    for (int i = 0; i < count; ++i) target[i] = source[i];
    return;
  }
  gePolygon2d grown(outline);
  // The left of a clockwise edge is outside.
  grown.OffsetBy(outline.IsClockwise() ? distance : -distance);
  const gePoint2d c = outline.BaryCenter();
  for (int i = 0; i < count; ++i) {
    target[i] = source[i];
    const geVector2d dir = source[i] - c;
    if (dir.Length() < 1e-6) continue;
    // The outline beyond the point, then the grown outline beyond that crossing.
    const double t0 = OffsetMapRayCrossing(outline, c, dir, 1.0 - 1e-9);
    const double t1 = t0 > 0.0 ? OffsetMapRayCrossing(grown, c, dir, t0 - 1e-9) : 0.0;
    if (t0 > 0.0 && t1 > 0.0) target[i] = c + dir * (t1 / t0);
  }
}

// ---- Rafts and members at a place -------------------------------------------------------------------

bool IsRegionInRaft(const gePolygon2d& region, const CRaft* raft) {
  if (region.NumVerts() < 2) return false;
  return raft->m_poly.PtIn(region[0], xTol::kTolApprox) && raft->m_poly.PtIn(region[1], xTol::kTolApprox);
}

CRaft* FindRaftOfRegion(const gePolygon2d& region) {
  if (g_pCurModel == nullptr) return nullptr;
  for (CRaft* r : g_pCurModel->m_aRaft)
    if (r != nullptr && IsRegionInRaft(region, r)) return r;
  return nullptr;
}

namespace {

bool StrictlyInside(const gePolygon2d& poly, const gePoint2d& p) {
  return poly.PtIn(p, xTol::kTolDefault) && !poly.PtOn(p, xTol::kTolDefault);
}


}  // namespace

CRaft* FindRaftAtPoint(const gePoint2d& pt) {
  if (g_pCurModel == nullptr) return nullptr;
  std::vector<CRaft*> rafts;
  for (CRaft* r : g_pCurModel->m_aRaft)
    if (r != nullptr) rafts.push_back(r);
  for (std::size_t i = 0; i < rafts.size(); ++i)
    for (std::size_t j = i + 1; j < rafts.size(); ++j)
      if (rafts[j]->GetTotalThick() > rafts[i]->GetTotalThick()) std::swap(rafts[i], rafts[j]);

  CRaft* answer = nullptr;
  for (CRaft* r : rafts) {
    if (r->nMainRaftId < 0 || !StrictlyInside(r->m_poly, pt)) continue;
    if (answer == nullptr || r->thick >= answer->thick) answer = r;
  }
  if (answer != nullptr) return answer;
  for (CRaft* r : rafts) {
    if (r->nMainRaftId >= 0 || !StrictlyInside(r->m_poly, pt)) continue;
    if (answer == nullptr || r->thick > answer->thick) answer = r;
  }
  return answer;
}

namespace {

/// Highest member at the point among rafts (main or sub), caps and footings of the chosen split.
int ElementAtPoint(const gePoint2d& pt, bool sub) {
  if (g_pCurModel == nullptr) return -1;
  const CBaseModel& m = *g_pCurModel;
  int answer = -1;
  double best = -DBL_MAX;
  auto consider = [&](const CBaseEle* e, double height, int id) {
    if (!e->m_poly.PtIn(pt, xTol::kTolApprox)) return;
    if (height + 1e-6 > best) best = height, answer = id;
  };
  for (INT_PTR i = 0; i < m.m_aRaft.GetSize(); ++i) {
    const CRaft* r = m.m_aRaft[i];
    if (r == nullptr || (sub ? r->nMainRaftId < 0 : r->nMainRaftId >= 0)) continue;
    consider(r, r->GetTotalThick(), static_cast<int>(i));
  }
  for (INT_PTR i = 0; i < m.m_aDais.GetSize(); ++i) {
    const CDais* d = m.m_aDais[i];
    if (d == nullptr) continue;
    const bool subCap = d->m_nZivPoly == -1 && d->m_bFea != 0;
    if (subCap != sub) continue;
    consider(d, d->m_nHeight1 + d->m_nHeight2, 10000 + static_cast<int>(i));
  }
  for (INT_PTR i = 0; i < m.m_aDuji.GetSize(); ++i) {
    const CDuji* d = m.m_aDuji[i];
    if (d == nullptr) continue;
    const bool subFooting = d->m_nRegion == -1 && d->m_bFeaPlate != 0;
    if (subFooting != sub) continue;
    const CDujiDef* def = m.m_aDujiDef.GetAt(d->m_nDef);
    double height = 0.0;
    for (int k = 0; k < def->m_nSteps && k < 5; ++k) height += def->m_dH[k];
    consider(d, height, 20000 + static_cast<int>(i));
  }
  return answer;
}

}  // namespace

int FindElementAtPoint(const gePoint2d& pt) { return ElementAtPoint(pt, false); }
int FindSubElementAtPoint(const gePoint2d& pt) { return ElementAtPoint(pt, true); }

// ---- Topology of finite elements --------------------------------------------------------------------

namespace {

// Lists of the current or waterproof-slab model; a missing model reads as empty lists.
const CFeaPointArray& PlanNodesOf(int bFsb) {
  static const CFeaPointArray none;
  if (bFsb != 0) return g_pFsbModel != nullptr ? g_pFsbModel->m_aFeaPoint : none;
  return g_pCurModel != nullptr ? g_pCurModel->m_aFeaPoint : none;
}
const CFeaPlateArray& PlatesOf(int bFsb) {
  static const CFeaPlateArray none;
  if (bFsb != 0) return g_pFsbModel != nullptr ? g_pFsbModel->m_aFeaPlate : none;
  return g_pCurModel != nullptr ? g_pCurModel->m_aFeaPlate : none;
}

void AddOnce(CFeaPointArray& nodes, CFeaPoint* p) {
  for (CFeaPoint* q : nodes)
    if (q == p) return;
  nodes.Add(p);
}

/// Corners l of each plate holding the node at j that pass keep(l − j, corner count).
template <class Keep>
void NeighbourNodes(const CFeaPoint* node, const CFeaPlateArray& plates, CFeaPointArray& nodes, Keep keep) {
  for (const CFeaPlate* plate : plates) {
    if (plate == nullptr) continue;
    const CFeaPointArray& all = PlanNodesOf(plate->m_bFsb);
    const int n = static_cast<int>(plate->m_aNode.GetSize());
    int j = -1;
    for (int k = 0; k < n && j < 0; ++k)
      if (all.GetAt(plate->m_aNode[k]) == node) j = k;
    if (j < 0) continue;
    for (int l = 0; l < n; ++l)
      if (keep(l - j)) AddOnce(nodes, all.GetAt(plate->m_aNode[l]));
  }
}

}  // namespace

void CFeaPoint::GetPlates(CFeaPlateArray& list) const {
  const CFeaPlateArray& plates = PlatesOf(m_bFsb);
  for (int i : m_aPlate) list.Add(plates.GetAt(i));
}

void CFeaBrim::GetAdjacentPlates(CFeaPlateArray& list) const {
  const CFeaPlateArray& plates = PlatesOf(m_bFsb);
  const CFeaPoint* bg = GetBgPoint();
  const CFeaPoint* ed = GetEdPoint();
  if (bg == nullptr || ed == nullptr) return;
  for (int i : bg->m_aPlate) {
    for (int k : ed->m_aPlate) {
      if (k == i) {
        list.Add(plates.GetAt(i));
        break;
      }
    }
  }
}

void GetEdgeNeighbourNodes(const CFeaPoint* node, const CFeaPlateArray& plates, CFeaPointArray& nodes) {
  NeighbourNodes(node, plates, nodes, [](int d) { return d != 0 && std::abs(d) != 2; });
}

void GetPlateNeighbourNodes(const CFeaPoint* node, const CFeaPlateArray& plates, CFeaPointArray& nodes) {
  NeighbourNodes(node, plates, nodes, [](int d) { return d != 0; });
}

// ---- Counts -----------------------------------------------------------------------------------------

namespace {

bool IsSubRegion(const CRaft* r) { return r->nMainRaftId != -1 && r->nMainRaftId != -2; }
bool IsPit(const CRaft* r) { return r->nCeng == 2 || r->nCeng == 3; }

}  // namespace

int CountRaftSubRegions() {
  int n = 0;
  if (g_pCurModel == nullptr) return 0;
  for (const CRaft* r : g_pCurModel->m_aRaft)
    if (r != nullptr && IsSubRegion(r) && (r->thick >= 0.1 || IsPit(r))) ++n;
  return n;
}

int CountRaftOpenings() {
  int n = 0;
  if (g_pCurModel == nullptr) return 0;
  for (const CRaft* r : g_pCurModel->m_aRaft)
    if (r != nullptr && IsSubRegion(r) && r->thick < 0.1 && !IsPit(r)) ++n;
  return n;
}

int CountUngroupedDiliang() {
  int n = 0;
  if (g_pCurModel == nullptr) return 0;
  for (const CDiliang* d : g_pCurModel->m_aDiliang)
    if (d != nullptr && d->m_nKind == 0 && d->m_nGroup >= 0) ++n;  // ~g in group g, else a region or 99999
  return n;
}

double GetMaxPlateThick(const CIntArray& plates, int bFsb) {
  const CFeaPlateArray& all = PlatesOf(bFsb);
  double best = 0.0;
  for (int i : plates) best = std::max(best, all.GetAt(i)->m_dThick);
  return best;
}
