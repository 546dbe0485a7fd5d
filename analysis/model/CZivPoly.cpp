#include "model/CZivPoly.h"

#include <algorithm>
#include <cmath>

#include "classlib/CArchive.h"
#include "fea/CFeaPlate.h"
#include "members/dais/CDais.h"
#include "members/diliang/CDijiCap.h"
#include "members/duji/CDuji.h"
#include "members/pile/CPile.h"
#include "members/raft/CRaft.h"
#include "model/CBaseMap.h"
#include "model/CBaseModel.h"
#include "model/PlanQueries.h"

namespace {

constexpr int kAnchorRod = 8;       // construction code "means" of an anchor rod
constexpr double kStiffTension = 100.0;

const CPileList* PilesOf(const CZivPoly& poly, bool fsbMap) {
  if (g_pCurModel == nullptr || g_pCurModel->m_pBaseMap == nullptr) return nullptr;
  const CBaseMap& map = *g_pCurModel->m_pBaseMap;
  return fsbMap && poly.m_bFsb != 0 ? map.m_mapFsbZivPolyPile.Find(&poly) : map.m_mapZivPolyPile.Find(&poly);
}

const CPileDef* DefOf(const CPile& p) {
  return p.m_nDef >= 0 ? g_pCurModel->m_aPileDef[p.m_nDef] : nullptr;
}

bool IsAnchor(const CPile& p) {
  const CPileDef* d = DefOf(p);
  return d != nullptr && d->means == kAnchorRod;
}

// Tension stiffness: the stiffness definition's value, else the pile's own.
double TensionK(const CPile& p) {
  CPileKDef* def = nullptr;
  if (p.m_nKtDef != -1 && g_pCurModel->m_mapPileKDef.Lookup(p.m_nKtDef, def) && def != nullptr) return def->m_dKt;
  return p.m_dKt;
}

template <class Take, class Value>
double SumPiles(const CPileList* piles, Take take, Value value) {
  double s = 0.0;
  if (piles == nullptr) return 0.0;
  for (INT_PTR i = 0; i < piles->GetSize(); ++i) {
    const CPile& p = *piles->GetAt(i);
    if (take(p)) s += value(p);
  }
  return s;
}

}  // namespace

CZivPoly::~CZivPoly() = default;

CZivPoly* CZivPoly::clone() const { return new CZivPoly(*this); }

void CZivPoly::Serialize(CArchive& ar, int version) {
  if (ar.IsStoring()) {
    ar << m_dBaseElev << m_dArea << m_dP0 << m_dSoilPress << m_dPileRatio << m_dDeltaZ << m_dBaseWidth << m_dPsiS
       << m_dOverburden << m_nWorstComb << m_dZeroPercent;
    return;
  }
  ar >> m_dBaseElev >> m_dArea >> m_dP0 >> m_dSoilPress >> m_dPileRatio >> m_dDeltaZ;
  double v = 0.0;
  ar >> v;
  if (version >= 20180426) m_dBaseWidth = v;
  ar >> m_dPsiS;
  ar >> v;
  if (version >= 20150407) m_dOverburden = v;
  int worst = 0;
  ar >> worst >> v;
  if (version >= 20141224) {
    m_nWorstComb = worst;
    m_dZeroPercent = v;
  }
}

int CZivPoly::GetRegionKind() const {
  if (m_bExclude != 0 || m_nOwner < 0) return -1;
  if (m_nOwner < 10000) return 1;
  return m_nOwner < 20000 ? 2 : 3;
}

CDais* CZivPoly::GetDais() const {
  const int i = m_nOwner - 10000;
  return i >= 0 && i <= 9999 && g_pCurModel != nullptr ? g_pCurModel->m_aDais[i] : nullptr;
}

CDuji* CZivPoly::GetDuji() const {
  const int i = m_nOwner - 20000;
  return i >= 0 && i <= 9999 && g_pCurModel != nullptr ? g_pCurModel->m_aDuji[i] : nullptr;
}

double CZivPoly::GetBearingFk() const {
  const CDijiCap* cap = nullptr;
  switch (GetRegionKind()) {
    case 1: cap = g_pCurModel->m_aRaft[m_nOwner]->pDijiCap; break;
    case 2: cap = GetDais()->m_pDijiCap; break;
    case 3: cap = GetDuji()->m_pDijiCap; break;
    default: return 0.0;
  }
  return cap != nullptr ? cap->fk : 0.0;
}

int CZivPoly::CountPiles() const {
  return static_cast<int>(SumPiles(PilesOf(*this, false), [](const CPile& p) { return !IsAnchor(p); },
                                   [](const CPile&) { return 1.0; }));
}

int CZivPoly::CountStiffPiles() const {
  return static_cast<int>(SumPiles(PilesOf(*this, true), [](const CPile& p) { return TensionK(p) > kStiffTension; },
                                   [](const CPile&) { return 1.0; }));
}

double CZivPoly::SumPileBearing() const {
  return SumPiles(PilesOf(*this, false), [](const CPile& p) { return DefOf(p) != nullptr; },
                  [](const CPile& p) { return DefOf(p)->F1; });
}

double CZivPoly::SumPileBearingNoAnchor() const {
  return SumPiles(PilesOf(*this, false), [](const CPile& p) { return DefOf(p) != nullptr && !IsAnchor(p); },
                  [](const CPile& p) { return DefOf(p)->F1; });
}

double CZivPoly::SumPileHorzCapacity() const {
  return SumPiles(PilesOf(*this, true), [](const CPile& p) { return DefOf(p) != nullptr && !IsAnchor(p); },
                  [](const CPile& p) { return DefOf(p)->F0; });
}

double SumZivPolyPileValue(const CZivPoly* poly) {
  if (poly == nullptr) return 0.0;
  return SumPiles(PilesOf(*poly, true),
                  [](const CPile& p) { return DefOf(p) != nullptr && TensionK(p) > kStiffTension; },
                  [](const CPile& p) { return DefOf(p)->F2; });
}

void CZivPoly::GetRaftsInside(std::vector<CRaft*>& list, int waterproof) const {
  list.clear();
  if (g_pCurModel == nullptr) return;
  const CRaftArray& rafts = g_pCurModel->m_aRaft;
  const bool many = rafts.GetSize() > 10;
  for (int i = 0; i < rafts.GetSize(); ++i) {
    CRaft* r = rafts[i];
    if (r == nullptr || m_poly.PtIn(r->m_pt, xTol::kTolDefault) == 0) continue;
    if (waterproof != 0) {
      if (r->nMainRaftId == -2) list.push_back(r);
    } else if (r->nMainRaftId == -1 && !(many && r->dArea < 1e8)) {
      list.push_back(r);
    }
  }
}

bool CZivPoly::GetPlateCentroid(gePoint2d& point) const {
  if (g_pCurModel == nullptr || g_pCurModel->m_pBaseMap == nullptr) return false;
  const CBaseMap& map = *g_pCurModel->m_pBaseMap;
  const CFeaPlateList* plates = m_bFsb != 0 ? map.m_mapZivPolyFsbPlate.Find(this) : map.m_mapZivPolyFeaPlate.Find(this);
  if (plates == nullptr) return false;
  double sx = 0.0, sy = 0.0, sa = 0.0;
  for (INT_PTR i = 0; i < plates->GetSize(); ++i) {
    const CFeaPlate& p = *plates->GetAt(i);
    sx += (p.m_pt.x - m_ptCenter.x) * p.m_dArea;
    sy += (p.m_pt.y - m_ptCenter.y) * p.m_dArea;
    sa += p.m_dArea;
  }
  point = sa > 0.0 ? gePoint2d(m_ptCenter.x + sx / sa, m_ptCenter.y + sy / sa) : m_ptCenter;
  return true;
}

bool CZivPoly::GetPileCentroid(gePoint2d& point) const {
  const CPileList* piles = PilesOf(*this, false);
  if (piles == nullptr) return false;
  double sx = 0.0, sy = 0.0, sw = 0.0;
  for (INT_PTR i = 0; i < piles->GetSize(); ++i) {
    const CPile& p = *piles->GetAt(i);
    const CPileDef* d = DefOf(p);
    const double w = d != nullptr ? d->F1 : 0.0;
    sx += (p.m_pt.x - m_ptCenter.x) * w;
    sy += (p.m_pt.y - m_ptCenter.y) * w;
    sw += w;
  }
  point = sw > 0.0 ? gePoint2d(m_ptCenter.x + sx / sw, m_ptCenter.y + sy / sw) : m_ptCenter;
  return true;
}

void CZivPoly::CalcuSectionModulus(double dx, double dy, double& modulus, double& area) const {
  double a = 0.0, b = 1.0;
  if (std::fabs(dx) > 1e-6 || std::fabs(dy) > 1e-6) {
    const double l = std::hypot(dx, dy);
    a = dx / l;
    b = dy / l;
  }
  bool subRegions = false;
  if (g_pCurModel != nullptr)
    for (int i = 0; i < g_pCurModel->m_aRaft.GetSize() && !subRegions; ++i) {
      const CRaft* r = g_pCurModel->m_aRaft[i];
      subRegions = r != nullptr && r->nMainRaftId != -1 && r->nMainRaftId != -2;
    }
  if (subRegions) {
    modulus = area = 0.0;
    CalcuSectionModulusByPlates(a, b, modulus, area);
    return;
  }
  gePolygon2d turned;
  RotatePolygon(m_poly, turned, geVector2d(a, b));
  double v[6];
  turned.GetZivPara(v);
  area = v[0];
  const double xc = v[0] > 0.0 ? v[2] / v[0] : 0.0;
  const double x0 = turned.VertexCorner(0, xTol::kTolDefault).x, x1 = turned.VertexCorner(1, xTol::kTolDefault).x;
  const double c = std::max(std::fabs(xc - x0), std::fabs(xc - x1));
  modulus = c > 0.0 ? v[4] / c : 0.0;
}

void CZivPoly::CalcuSectionModulusByPlates(double a, double b, double& modulus, double& area) const {
  if (g_pCurModel == nullptr || g_pCurModel->m_pBaseMap == nullptr) return;
  const CFeaPlateList* plates = g_pCurModel->m_pBaseMap->m_mapZivPolyFeaPlate.Find(this);
  gePoint2d c;
  if (plates == nullptr || !GetPlateCentroid(c)) return;
  double sa = 0.0, inertia = 0.0;
  for (INT_PTR i = 0; i < plates->GetSize(); ++i) {
    const CFeaPlate& p = *plates->GetAt(i);
    const double d = (p.m_pt.x - c.x) * a + (p.m_pt.y - c.y) * b;
    sa += p.m_dArea;
    inertia += d * d * p.m_dArea;
  }
  area = sa;
  gePolygon2d turned;
  RotatePolygon(m_poly, turned, geVector2d(a, b));
  const double cc = c.x * a + c.y * b;
  const double x0 = turned.VertexCorner(0, xTol::kTolDefault).x, x1 = turned.VertexCorner(1, xTol::kTolDefault).x;
  const double far = std::max(std::fabs(cc - x0), std::fabs(cc - x1));
  modulus = far > 0.0 ? inertia / far : 0.0;
}
