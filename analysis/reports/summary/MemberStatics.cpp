#include "reports/summary/MemberStatics.h"

#include <algorithm>
#include <cmath>

#include "fea/CFeaBeam.h"
#include "fea/CFeaPlate.h"
#include "loads/RegionLoads.h"
#include "members/dais/CDais.h"
#include "members/dais/DaisLoads.h"
#include "members/diliang/CDiliang.h"
#include "members/duji/CDuji.h"
#include "members/duji/CDujiDef.h"
#include "members/duji/CDujiResult.h"
#include "members/duji/DujiLoads.h"
#include "members/laliang/CLaliang.h"
#include "members/laliang/NodeTieBeams.h"
#include "members/pile/CPile.h"
#include "members/raft/CRaft.h"
#include "members/tiaoji/CTiaoji.h"
#include "members/tiaoji/TiaojiDesign.h"
#include "members/tiaoji/TiaojiLoads.h"
#include "model/CBaseModel.h"
#include "model/CLoad.h"
#include "model/CLineLoad.h"
#include "model/CLoadComb.h"
#include "model/CPointLoad.h"
#include "model/CZivPoly.h"
#include "model/RunContext.h"
#include "model/WallChainLoads.h"

namespace {

bool Off(double fromPressure, double load) {
  return std::fabs(fromPressure - load) > std::max(0.1, kStaticsTolerance * std::fabs(load));
}

CString Label(const wchar_t* prefix, INT_PTR index) {
  CString s;
  s.Format(L"%s-%d", prefix, static_cast<int>(index) + 1);
  return s;
}

// A base pressure below zero: more than the share of the largest one, at least 0.1 kPa.
bool Pulls(double p, double pmax) { return p < -std::max(0.1, kStaticsTolerance * std::fabs(pmax)); }

// A rigid footing base B × L (mm), local axes turned by the footing's angle: the corners' plane (corner
// 1 at +x +y, 2 −x +y, 3 −x −y, 4 +x −y) integrates to N = A·Σp/4, ∫p·x = A·hx·(p1 + p4 − p2 − p3)/12 and
// ∫p·y = A·hy·(p1 + p2 − p3 − p4)/12, which hold the local moments My' and −Mx'. Lifted off, the
// plane holds no more than the mean pressure: N = A·pavg.
void CheckFooting(const CBaseModel& m, const CDuji& d, INT_PTR index, std::vector<StaticsFault>& out) {
  const CDujiDef* def = d.GetDefPtr(m);
  if (def == nullptr || d.m_pLoads == nullptr || d.IsFea(m) != 0) return;
  const double B = def->m_dS[0], L = def->m_dB[0];
  if (!(B >= 25.0 && L >= 25.0)) return;
  const DujiLoads& kept = *d.m_pLoads;
  const double A = B * L * 1e-6, hx = B / 2000.0, hy = L / 2000.0;
  const double c = std::cos(d.m_dAng), s = std::sin(d.m_dAng);
  for (INT_PTR comb = 0; comb < m.m_aLoadComb.GetSize(); ++comb) {
    const CDujiResult* r = d.GetResult(static_cast<int>(comb), 1);
    if (r == nullptr || static_cast<std::size_t>(comb) >= kept.combs.size()) continue;
    const DujiLoad& load = kept.combs[static_cast<std::size_t>(comb)];
    const int k = static_cast<int>(comb);
    const float* p = r->m_fPCorner;
    const double pmax = std::max<double>({r->m_fPmax, p[0], p[1], p[2], p[3]});
    const double pmin = std::min<double>({r->m_fPmin, p[0], p[1], p[2], p[3]});
    if (Pulls(pmin, pmax)) {
      out.push_back({Label(L"DJ", index), k, StaticsFault::kTension, pmin, 0.0});
      continue;
    }
    if (load.n <= 0.0) continue;  // lifted whole: no base pressure to hold it
    const bool contact = r->m_fZeroArea <= 0.0f;
    const double n = contact ? A * (p[0] + p[1] + p[2] + p[3]) / 4.0 : A * r->m_fPavg;
    if (Off(n, load.n)) out.push_back({Label(L"DJ", index), k, StaticsFault::kForce, n, load.n});
    if (!contact) continue;
    const double myL = c * load.my - s * load.mx, mxL = s * load.my + c * load.mx;
    const double aboutY = A * hx * (p[0] + p[3] - p[1] - p[2]) / 12.0;
    const double aboutX = -A * hy * (p[0] + p[1] - p[2] - p[3]) / 12.0;
    // The cells' midpoint sums carry Σx² short of the integral by 1/n² of the cells: the floor covers it.
    const double floor = kStaticsTolerance * load.n * std::max(hx, hy);
    if (std::fabs(aboutY - myL) > std::max(floor, kStaticsTolerance * std::fabs(myL)))
      out.push_back({Label(L"DJ", index), k, StaticsFault::kMomentY, aboutY, myL});
    if (std::fabs(aboutX - mxL) > std::max(floor, kStaticsTolerance * std::fabs(mxL)))
      out.push_back({Label(L"DJ", index), k, StaticsFault::kMomentX, aboutX, mxL});
  }
}

// The moments (kN·m/m) about the wall's two faces of the strip's pressures beyond them: the plane of the edge
// pressures pk1 (y = −b/2) and pk2, or beyond the kern the triangle of pk,max on its contact width 2N/pk,max;
// the larger of the two.
double StripFaceMoment(const CTiaojiDef& def, double wall, double centre, const CTiaojiResult& r, double n) {
  const double half = def.b / 2000.0;
  const double f0 = std::clamp((centre - wall / 2) / 1000.0, -half, half);
  const double f1 = std::clamp((centre + wall / 2) / 1000.0, -half, half);
  const double p1 = r.m_fPk1, p2 = r.m_fPk2;
  const bool lifted = std::min(p1, p2) <= std::max(0.1, kStaticsTolerance * std::max(p1, p2)) && n > 0.0;
  const double peak = std::max(p1, p2), heavy = p1 >= p2 ? -half : half;
  const double width = lifted && peak > 0.0 ? std::min(2.0 * n / peak, 2.0 * half) : 0.0;
  const auto p = [&](double y) {
    if (!lifted) return p1 + (p2 - p1) * (y + half) / (2.0 * half);
    return width > 0.0 ? peak * std::max(0.0, 1.0 - std::fabs(y - heavy) / width) : 0.0;
  };
  const auto moment = [&](double from, double to, double at) {
    constexpr int kSteps = 400;
    const double h = (to - from) / kSteps;
    double sum = 0.0;
    for (int i = 0; i < kSteps; ++i) {
      const double y = from + (i + 0.5) * h;
      sum += p(y) * std::fabs(y - at) * h;
    }
    return sum;
  };
  return std::max(moment(-half, f0, f0), moment(f1, half, f1));
}

// A strip per metre of width b (mm): the edge pressures' plane integrates to N = b·(p1 + p2)/2 and to the
// moment |p1 − p2|·b²/12; beyond the kern the triangle of peak pk,max on its contact width 3a holds N =
// pk,max·3a/2 at a from the edge, the moment N·(b/2 − a).
void CheckStrip(const CBaseModel& m, const CTiaoji& t, INT_PTR index, std::vector<StaticsFault>& out) {
  const CTiaojiDef* def = t.GetDefPtr(m);
  if (def == nullptr || def->b < 10 || t.m_pLoads == nullptr) return;
  const TiaojiLoads& kept = *t.m_pLoads;
  const double b = def->b / 1000.0;
  for (INT_PTR comb = 0; comb < m.m_aLoadComb.GetSize(); ++comb) {
    const CTiaojiResult* r = t.GetResult(static_cast<int>(comb), 1);
    if (r == nullptr || static_cast<std::size_t>(comb) >= kept.combs.size()) continue;
    const TiaojiLoad& load = kept.combs[static_cast<std::size_t>(comb)];
    const int k = static_cast<int>(comb);
    const double pmax = r->m_fPkMax, pmin = r->m_fPkMin;
    if (Pulls(pmin, pmax)) {
      out.push_back({Label(L"TJ", index), k, StaticsFault::kTension, pmin, 0.0});
      continue;
    }
    if (load.n <= 0.0) continue;
    double n = 0, moment = 0;
    if (pmin > std::max(0.1, kStaticsTolerance * pmax)) {
      n = b * (pmax + pmin) / 2.0;
      moment = (pmax - pmin) * b * b / 12.0;
    } else if (pmax > 0.0) {
      const double width = std::min(2.0 * load.n / pmax, b);  // 3a, from the peak and N
      n = pmax * width / 2.0;
      moment = n * (b / 2.0 - width / 3.0);
    }
    if (Off(n, load.n)) out.push_back({Label(L"TJ", index), k, StaticsFault::kForce, n, load.n});
    const double floor = kStaticsTolerance * load.n * b / 2.0;
    if (std::fabs(moment - std::fabs(load.my)) > std::max(floor, kStaticsTolerance * std::fabs(load.my)))
      out.push_back({Label(L"TJ", index), k, StaticsFault::kMomentY, moment, std::fabs(load.my)});
    if (t.m_pSect == nullptr || t.m_pSect->m_nSecM != 2) continue;
    // The design moment: the larger of the two faces' moments of these pressures (times γ0 under gb).
    const double face = StripFaceMoment(*def, t.GetWallThick(m), t.GetWallCentre(), *r, load.n);
    const CLoadComb* lc = m.m_aLoadComb.GetAt(comb);
    const bool importance = TiaojiEdition(m) == 0 && r->m_nCombKind == 1 && lc != nullptr && lc->IsHasQuake() == 0 &&
                            lc->IsHasRenfang() == 0 && m.m_pCalPara != nullptr;
    const double design = face * (importance ? m.m_pCalPara->Safety : 1.0);
    if (std::fabs(r->m_fM - design) > std::max(0.05, kStaticsTolerance * design))
      out.push_back({Label(L"TJ", index), k, StaticsFault::kFaceMoment, r->m_fM, design});
  }
}

// A rigid cap: its piles' reactions sum to N of the combination.
void CheckCap(const CBaseModel& m, const CDais& d, INT_PTR index, std::vector<StaticsFault>& out) {
  if (d.m_pLoads == nullptr || d.m_pDef == nullptr || d.m_pDef->npile <= 0 || d.IsFea(m) != 0) return;
  const DaisLoads& kept = *d.m_pLoads;
  for (INT_PTR comb = 0; comb < m.m_aLoadComb.GetSize(); ++comb) {
    const CDaisResult* r = d.GetCombResult(static_cast<int>(comb));
    if (r == nullptr || static_cast<std::size_t>(comb) >= kept.combs.size()) continue;
    const double load = kept.combs[static_cast<std::size_t>(comb)].n, sum = d.m_pDef->npile * double(r->Navg);
    if (Off(sum, load)) out.push_back({Label(L"CT", index), static_cast<int>(comb), StaticsFault::kForce, sum, load});
  }
}

// The resultant of reactions about a reference point, plan axes: N, and a force N at (dx, dy) gives
// Mx = −N·dy, My = +N·dx (kN, kN·m).
struct Resultant {
  double n = 0, mx = 0, my = 0, pmax = 0, pmin = 0;
  bool any = false;
};

// The base pressures (kPa) of the plates under a reference point (x0, y0), mm.
void AddPlates(const CBaseModel& m, const CIntArray& plates, int owner, int comb, double x0, double y0, Resultant& r) {
  for (INT_PTR i = 0; i < plates.GetSize(); ++i) {
    const CFeaPlate* p = m.m_aFeaPlate.GetAt(plates[i]);
    double v = 0.0;
    if (p == nullptr || p->m_nOwner != owner || !p->CombResultValue(FeaModels{&m, nullptr}, comb, v)) continue;
    r.pmax = r.any ? std::max(r.pmax, v) : v;
    r.pmin = r.any ? std::min(r.pmin, v) : v;
    r.any = true;
    const double f = v * p->m_dArea * 1e-6;
    r.n += f;
    r.mx -= f * (p->m_pt.y - y0) * 1e-3;
    r.my += f * (p->m_pt.x - x0) * 1e-3;
  }
}

// A moment of the reactions against the load's: off by more than the share of the moment, at least the
// share of N times the member's half size (the plates' centres stand for their areas).
bool MomentOff(double fromReaction, double load, double n, double arm) {
  return std::fabs(fromReaction - load) >
         std::max({0.1, kStaticsTolerance * std::fabs(n) * arm, kStaticsTolerance * std::fabs(load)});
}

// Half the larger plan size (m) of an outline.
double HalfSize(const gePolygon2d& poly) {
  double lo[2] = {0, 0}, hi[2] = {0, 0};
  for (int i = 0; i < poly.NumVerts(); ++i) {
    const gePoint2d v = poly.VertexAt(i);
    lo[0] = i == 0 ? v.x : std::min(lo[0], v.x);
    hi[0] = i == 0 ? v.x : std::max(hi[0], v.x);
    lo[1] = i == 0 ? v.y : std::min(lo[1], v.y);
    hi[1] = i == 0 ? v.y : std::max(hi[1], v.y);
  }
  return std::max(hi[0] - lo[0], hi[1] - lo[1]) / 2000.0;
}

// The load a combination puts on the plates and piles of the model: its cases' loads with self weight,
// cover and uplift (the plates carry their own weight in every combination), times their coefficients.
template <class Load, class Part>
void CombOfCases(const CBaseModel& m, int comb, const KeptLoads<Load>& kept, Part part, double& n, double& mx,
                 double& my) {
  n = mx = my = 0.0;
  const CLoadComb* c = m.m_aLoadComb.GetAt(comb);
  if (c == nullptr) return;
  for (INT_PTR i = 0; i < c->arrCoff.GetSize(); ++i) {
    const double k = c->arrCoff[i];
    const Load* load = std::fabs(k) < 1e-6 ? nullptr : kept.Case(static_cast<int>(i));
    if (load == nullptr) continue;
    double pn = 0, pmx = 0, pmy = 0;
    part(static_cast<int>(i), *load, pn, pmx, pmy);
    n += k * pn;
    mx += k * pmx;
    my += k * pmy;
  }
}

// A footing analysed by plates of its own: the plates' pressures the design takes integrate to N of its
// cases' loads (its share of the walls beyond its outline too, which the model puts on its plates) and to
// their moments less the columns' shears' moment about the base the plate model leaves out (the design
// adds it back); none of them pulls. The moments are left out where it carries such a wall share: its
// loads hold that share as a force alone. A combination whose resultant leaves the base is failed by the
// design itself (overturned) and its pressures serve nothing.
void CheckPlateFooting(const CBaseModel& m, const CDuji& d, INT_PTR index, std::vector<StaticsFault>& out) {
  if (d.IsFea(m) == 0 || d.m_aPlate.GetSize() == 0 || d.m_pLoads == nullptr) return;
  const DujiLoads& kept = *d.m_pLoads;
  const double arm = HalfSize(d.m_poly);
  const CDujiDef* def = d.GetDefPtr(m);
  const double c = std::cos(d.m_dAng), s = std::sin(d.m_dAng);
  bool beyond = false;
  const auto part = [&](int i, const DujiLoad& l, double& n, double& mx, double& my) {
    beyond = beyond || std::fabs(GetWallChainLoadBeyond(m, d.m_nNode, i, d)) > 1e-6;
    n = l.n;
    mx = l.mx - l.shearMx;
    my = l.my - l.shearMy;
  };
  for (INT_PTR comb = 0; comb < m.m_aLoadComb.GetSize(); ++comb) {
    const int k = static_cast<int>(comb);
    Resultant r;
    AddPlates(m, d.m_aPlate, 20000 + static_cast<int>(index), k, d.m_pt.x, d.m_pt.y, r);
    if (!r.any) continue;
    if (r.n > 1e-9 && def != nullptr) {
      const DujiLoad* load =
          static_cast<std::size_t>(k) < kept.combs.size() ? &kept.combs[static_cast<std::size_t>(k)] : nullptr;
      const double ex = (r.my + (load ? load->shearMy : 0.0)) / r.n, ey = -(r.mx + (load ? load->shearMx : 0.0)) / r.n;
      if (std::fabs(c * ex + s * ey) > def->m_dS[0] / 2000.0 + 1e-9 ||
          std::fabs(c * ey - s * ex) > def->m_dB[0] / 2000.0 + 1e-9)
        continue;  // overturned
    }
    double n, mx, my;
    CombOfCases(m, k, kept, part, n, mx, my);
    if (Pulls(r.pmin, r.pmax)) out.push_back({Label(L"DJ", index), k, StaticsFault::kTension, r.pmin, 0.0});
    if (Off(r.n, n)) out.push_back({Label(L"DJ", index), k, StaticsFault::kForce, r.n, n});
    if (beyond) continue;
    if (MomentOff(r.my, my, n, arm)) out.push_back({Label(L"DJ", index), k, StaticsFault::kMomentY, r.my, my});
    if (MomentOff(r.mx, mx, n, arm)) out.push_back({Label(L"DJ", index), k, StaticsFault::kMomentX, r.mx, mx});
  }
}

// The moment of the columns' shears about the cap's base in one case (kN·m, plan axes): the part of
// their moment that the plate model takes as no load.
void CapShearMoment(const CBaseModel& m, const CDais& d, int caseIndex, double& mx, double& my) {
  mx = my = 0.0;
  const CLoad* lc = m.m_aLoad.GetAt(caseIndex);
  if (lc == nullptr) return;
  for (const CPointLoad* p : lc->m_aPointLoad2) {
    if (p == nullptr || d.IsPointInOutline(p->pt.x, p->pt.y, xTol::kTolDefault) == 0 || NodeHasTieBeams(m, p->nNode))
      continue;
    double wx = 0, wy = 0, ox = 0, oy = 0;
    p->GetGlobalMomentWithShear(m, wx, wy, 1);
    p->GetGlobalMoment(m, ox, oy, 1);
    mx += wx - ox;
    my += wy - oy;
  }
}

// A cap analysed by plates: its piles' reactions and the soil under its plates, as its book sums them,
// hold N of its cases' loads, and about its reference point their moments less the columns' shears'
// moment the plate model leaves out. A cap inside a raft's region is held by the raft's balance.
void CheckPlateCap(const CBaseModel& m, const CDais& d, INT_PTR index, std::vector<StaticsFault>& out) {
  if (d.IsFea(m) == 0 || d.m_pLoads == nullptr || d.m_nZivPoly != -1) return;
  const DaisLoads& kept = *d.m_pLoads;
  const double arm = HalfSize(d.m_poly);
  const auto part = [&](int i, const DaisLoad& l, double& n, double& mx, double& my) {
    double sx, sy;
    CapShearMoment(m, d, i, sx, sy);
    n = l.n;
    mx = l.mx - sx;
    my = l.my - sy;
  };
  for (INT_PTR comb = 0; comb < m.m_aLoadComb.GetSize(); ++comb) {
    const int k = static_cast<int>(comb);
    Resultant r;
    AddPlates(m, d.m_aPlate, 10000 + static_cast<int>(index), k, d.m_pt.x, d.m_pt.y, r);
    const bool soil = r.any;
    for (INT_PTR i = 0; i < d.m_aPile.GetSize(); ++i) {
      const CPile* p = m.m_aPile.GetAt(d.m_aPile[i]);
      CPileResult res;
      if (p == nullptr || !p->CombResultValue(m, nullptr, k, res)) continue;
      r.any = true;
      r.mx -= res.dValue[0] * (p->m_pt.y - d.m_pt.y) * 1e-3;
      r.my += res.dValue[0] * (p->m_pt.x - d.m_pt.x) * 1e-3;
    }
    if (!r.any) continue;
    double n, mx, my;
    CombOfCases(m, k, kept, part, n, mx, my);
    if (soil && Pulls(r.pmin, r.pmax)) out.push_back({Label(L"CT", index), k, StaticsFault::kTension, r.pmin, 0.0});
    const double book = d.GetPileReactSum(m, k) + d.GetFeaPlateReactSum(m, k);
    if (Off(book, n)) out.push_back({Label(L"CT", index), k, StaticsFault::kForce, book, n});
    if (MomentOff(r.my, my, n, arm)) out.push_back({Label(L"CT", index), k, StaticsFault::kMomentY, r.my, my});
    if (MomentOff(r.mx, mx, n, arm)) out.push_back({Label(L"CT", index), k, StaticsFault::kMomentX, r.mx, mx});
  }
}

// Simpson's rule over the eight intervals h of nine stations.
double Simpson(const double* f, double h) {
  double s = f[0] + f[8];
  for (int j = 1; j < 8; ++j) s += (j % 2 != 0 ? 4.0 : 2.0) * f[j];
  return s * h / 3.0;
}

// A span's nine stations h apart: M8 − M0 = ∫V dx and V8 − V0 = ∫w dx, w the load per metre upwards
// (base pressure times width less the load); off by more than the share of ∫|V| and ∫|w|.
void CheckSpan(const CString& label, int comb, const double* M, const double* V, const double* w, const double* absW,
               double h, std::vector<StaticsFault>& out) {
  double absV[9];
  for (int j = 0; j < 9; ++j) absV[j] = std::fabs(V[j]);
  const double moment = M[8] - M[0], fromShear = Simpson(V, h);
  if (std::fabs(moment - fromShear) > std::max(0.1, kStaticsTolerance * Simpson(absV, h)))
    out.push_back({label, comb, StaticsFault::kSpanMoment, moment, fromShear});
  const double shear = V[8] - V[0], fromLoad = Simpson(w, h);
  if (std::fabs(shear - fromLoad) > std::max(0.1, kStaticsTolerance * Simpson(absW, h)))
    out.push_back({label, comb, StaticsFault::kSpanShear, shear, fromLoad});
}

// The moment and shear at x (m) along a span of nine stations h apart from the nearer station's values and
// the load per metre w (upwards, linear between stations): V' = w, M' = V.
void FaceForces(const double* M, const double* V, const double* w, double h, double x, double& mf, double& vf) {
  const int s0 = std::clamp(static_cast<int>(std::lround(x / h)), 0, 8);
  const double from = s0 * h;
  constexpr int kSteps = 64;
  const double dx = (x - from) / kSteps;
  const auto load = [&](double u) {
    const int a = std::clamp(static_cast<int>(u / h), 0, 7);
    return w[a] + (w[a + 1] - w[a]) * (u / h - a);
  };
  mf = M[s0];
  vf = V[s0];
  for (int i = 0; i < kSteps; ++i) {
    const double u = from + (i + 0.5) * dx;
    const double v = vf + load(u) * dx / 2.0;
    mf += v * dx;
    vf += load(u) * dx;
  }
}

// A foundation beam's stations within a column at its ends take the design's face value (the face of the
// larger magnitude): against the moment and shear at those faces that its stations' shears and its base
// pressures and loads give.
void CheckColumnFaces(const CBaseModel& m, const CDiliang& d, const CString& label, int comb, const CDiliangResult& r,
                      const double* w, double h, std::vector<StaticsFault>& out) {
  // Where the design takes the faces: two ramps read back through its own rule.
  double up[9], down[9];
  for (int j = 0; j < 9; ++j) up[j] = j, down[j] = 8 - j;
  d.AdjustSectForces(m, up);
  d.AdjustSectForces(m, down);
  double moment[9], shear[9];
  d.AdjustSectForces(m, r, moment, shear);
  for (double& v : shear) v = std::fabs(v);
  const double L = 8.0 * h;
  for (int j = 0; j < 9; ++j) {
    if (up[j] == j && down[j] == 8 - j) continue;
    std::vector<double> faces;
    if (up[j] > 0.0) faces.push_back(up[j] / 8.0 * L);
    if (down[j] > 0.0) faces.push_back((1.0 - down[j] / 8.0) * L);
    double mf = 0.0, vf = 0.0;
    for (double x : faces) {
      double a = 0.0, b = 0.0;
      FaceForces(r.m_dM, r.m_dV, w, h, x, a, b);
      if (std::fabs(a) > std::fabs(mf)) mf = a;
      vf = std::max(vf, std::fabs(b));
    }
    if (faces.empty()) continue;
    if (std::fabs(moment[j] - mf) > std::max(0.1, kStaticsTolerance * std::fabs(mf)))
      out.push_back({label, comb, StaticsFault::kColumnFaceMoment, moment[j], mf});
    if (std::fabs(shear[j] - vf) > std::max(0.1, kStaticsTolerance * vf))
      out.push_back({label, comb, StaticsFault::kColumnFaceShear, shear[j], vf});
  }
}

// The load on a foundation beam per metre in one case, kN/m: its elements' own weight and cover in the
// dead cases (as the model loads them), the line loads on its grid line.
double BeamCaseLoad(const CBaseModel& m, const CDiliang& d, int caseIndex) {
  const CLoad* lc = m.m_aLoad.GetAt(caseIndex);
  if (lc == nullptr) return 0.0;
  double q = 0.0;
  if (lc->nType == 101 || lc->nType == 109) {
    double sum = 0.0, length = 0.0;
    for (int k : d.m_aFeaBeam) {
      const CFeaBeam* e = m.m_aFeaBeam.GetAt(k);
      if (e == nullptr) continue;
      sum += e->AutoCalcuLoad(m, 2 | 4) * e->m_dLength;
      length += e->m_dLength;
    }
    q += length > 0.0 ? sum / length : 0.0;
  }
  for (const CLineLoadArray* lines : {&lc->m_aLineLoad2, &lc->m_aLineLoad3})
    for (const CLineLoad* l : *lines)
      if (l != nullptr && l->nLine == d.ngrid && d.ngrid >= 0) q += l->GetFactoredN(m);
  return q;
}

// A foundation beam outside every region: along its span, per combination, the nine stations' moments,
// shears and base pressures hold each other: M8 − M0 = ∫V dx and V8 − V0 = ∫(p·B − q) dx (B the base
// width, q the load per metre), both by Simpson's rule over the eight intervals.
void CheckBeam(const CBaseModel& m, const CDiliang& d, INT_PTR index, std::vector<StaticsFault>& out) {
  const double L = d.GetAxisLength() / 1000.0;
  if (!(L > 0.0) || d.m_aFeaBeam.GetSize() == 0 || d.m_aCaseResult.GetSize() == 0) return;
  for (int k : d.m_aFeaBeam) {
    const CFeaBeam* e = m.m_aFeaBeam.GetAt(k);
    if (e == nullptr || (e->m_nRegion >= 0 && e->m_nRegion < 10000)) return;
  }
  const CDiliangDef& def = d.GetDef(m);
  const double B = std::max(def.m_nB, def.m_nBf) / 1000.0, h = L / 8.0;
  std::vector<double> q(static_cast<std::size_t>(m.m_aLoad.GetSize()));
  for (std::size_t i = 0; i < q.size(); ++i) q[i] = BeamCaseLoad(m, d, static_cast<int>(i));
  for (INT_PTR comb = 0; comb < m.m_aLoadComb.GetSize(); ++comb) {
    const CLoadComb* c = m.m_aLoadComb.GetAt(comb);
    if (c == nullptr || c->arrCoff.GetSize() < d.m_aCaseResult.GetSize()) continue;
    CDiliangResult r;
    r.Combine(d.m_aCaseResult, c->arrCoff);
    double load = 0.0;
    for (INT_PTR i = 0; i < c->arrCoff.GetSize() && static_cast<std::size_t>(i) < q.size(); ++i)
      load += c->arrCoff[i] * q[static_cast<std::size_t>(i)];
    double net[9], absP[9];
    for (int j = 0; j < 9; ++j) {
      net[j] = r.m_dP[j] * B - load;
      absP[j] = std::fabs(r.m_dP[j] * B) + std::fabs(load);
    }
    CheckSpan(Label(L"DL", index), static_cast<int>(comb), r.m_dM, r.m_dV, net, absP, h, out);
    CheckColumnFaces(m, d, Label(L"DL", index), static_cast<int>(comb), r, net, h, out);
  }
}

// The load on a tie beam per metre in one case, kN/m: its own weight and the added dead load in the dead
// case, the added live load in the live case.
double TieBeamCaseLoad(const CBaseModel& m, const CLaliang& t, int caseIndex) {
  const CLoad* lc = m.m_aLoad.GetAt(caseIndex);
  if (lc == nullptr) return 0.0;
  if (lc->nType == 101) return t.m_dSelfWeight + t.m_dAddDead;
  if (lc->nType == 102) return t.m_dAddLive;
  return 0.0;
}

// A tie beam: per combination the loads it hands to its two ends sum to its load q·L, and along its span
// its moments and shears hold each other and q.
void CheckTieBeam(const CBaseModel& m, const CLaliang& t, INT_PTR index, std::vector<StaticsFault>& out) {
  const double L = t.GetLength() / 1000.0;
  if (!(L > 0.0) || t.m_arrCaseResult.GetSize() == 0) return;
  for (INT_PTR comb = 0; comb < m.m_aLoadComb.GetSize(); ++comb) {
    const CLoadComb* c = m.m_aLoadComb.GetAt(comb);
    if (c == nullptr || c->arrCoff.GetSize() < t.m_arrCaseResult.GetSize()) continue;
    CLaliangResult r;
    r.Combine(t.m_arrCaseResult, c->arrCoff);
    double q = 0.0;
    for (INT_PTR i = 0; i < c->arrCoff.GetSize() && i < m.m_aLoad.GetSize(); ++i)
      if (std::fabs(c->arrCoff[i]) >= 0.001) q += c->arrCoff[i] * TieBeamCaseLoad(m, t, static_cast<int>(i));
    const int k = static_cast<int>(comb);
    const double ends = r.m_dVEndI + r.m_dVEndJ;
    if (Off(ends, q * L)) out.push_back({Label(L"LL", index), k, StaticsFault::kEndLoads, ends, q * L});
    double net[9], absQ[9];
    for (int j = 0; j < 9; ++j) {
      net[j] = -q;
      absQ[j] = std::fabs(q);
    }
    CheckSpan(Label(L"LL", index), k, r.m_dM, r.m_dV, net, absQ, L / 8.0, out);
  }
}

// A main raft's region: per combination the soil under its plates and its piles' reactions hold the loads
// on the region (its cases' sums, as the model takes them: points, lines and plate surface loads) and,
// about the region's centre, their moments. A region with foundation-beam elements is left to the beams.
void CheckRaft(const RunContext& run, const CRaft& raft, std::vector<StaticsFault>& out) {
  const CBaseModel& m = run.model;
  if (raft.GetRaftType() != 1) return;
  const CZivPoly* poly = raft.GetZivPolyPtr(m, run.fsb);
  if (poly == nullptr) return;
  const int region = poly->m_nIndex;
  for (const CFeaBeam* b : m.m_aFeaBeam)
    if (b != nullptr && b->m_nRegion == region) return;
  struct Sum {
    double n = 0, mx = 0, my = 0;
  };
  std::vector<Sum> cases(static_cast<std::size_t>(m.m_aLoad.GetSize()));
  RegionListings quiet;  // the sums' listings are the load report's, not written here
  quiet.Keep([&] {
    for (std::size_t i = 0; i < cases.size(); ++i)
      poly->SumCaseLoads(run, static_cast<int>(i), cases[i].n, cases[i].mx, cases[i].my, 1);
  });
  const gePoint2d c = poly->m_ptCenter;
  double arm = 0.0;
  for (int i = 0; i < poly->m_poly.NumVerts(); ++i) {
    const gePoint2d v = poly->m_poly.VertexAt(i);
    arm = std::max(arm, std::hypot(v.x - c.x, v.y - c.y) * 1e-3);
  }
  const CString label = Label(L"Raft", raft.m_nIndex);
  for (INT_PTR comb = 0; comb < m.m_aLoadComb.GetSize(); ++comb) {
    const CLoadComb* lc = m.m_aLoadComb.GetAt(comb);
    if (lc == nullptr) continue;
    const int k = static_cast<int>(comb);
    Sum load;
    for (INT_PTR i = 0; i < lc->arrCoff.GetSize() && static_cast<std::size_t>(i) < cases.size(); ++i) {
      load.n += lc->arrCoff[i] * cases[static_cast<std::size_t>(i)].n;
      load.mx += lc->arrCoff[i] * cases[static_cast<std::size_t>(i)].mx;
      load.my += lc->arrCoff[i] * cases[static_cast<std::size_t>(i)].my;
    }
    Resultant r;
    for (const CFeaPlate* p : m.m_aFeaPlate) {
      double v = 0.0;
      if (p == nullptr || p->m_nRegion != region || !p->CombResultValue(FeaModels{&m, nullptr}, k, v)) continue;
      const double f = v * p->m_dArea * 1e-6;
      r.any = true;
      r.n += f;
      r.mx -= f * (p->m_pt.y - c.y) * 1e-3;
      r.my += f * (p->m_pt.x - c.x) * 1e-3;
    }
    for (const CPile* p : m.m_aPile) {
      CPileResult res;
      if (p == nullptr || p->m_nRegion != region || !p->CombResultValue(m, nullptr, k, res)) continue;
      r.any = true;
      r.n += res.dValue[0];
      r.mx -= res.dValue[0] * (p->m_pt.y - c.y) * 1e-3;
      r.my += res.dValue[0] * (p->m_pt.x - c.x) * 1e-3;
    }
    if (!r.any || std::fabs(load.n) < 100.0) continue;
    if (Off(r.n, load.n)) out.push_back({label, k, StaticsFault::kForce, r.n, load.n});
    if (MomentOff(r.my, load.my, load.n, arm)) out.push_back({label, k, StaticsFault::kMomentY, r.my, load.my});
    if (MomentOff(r.mx, load.mx, load.n, arm)) out.push_back({label, k, StaticsFault::kMomentX, r.mx, load.mx});
  }
}

}  // namespace

std::vector<StaticsFault> FindStaticsFaults(const CBaseModel& m) {
  std::vector<StaticsFault> out;
  for (INT_PTR i = 0; i < m.m_aDuji.GetSize(); ++i)
    if (const CDuji* d = m.m_aDuji[i]) {
      CheckFooting(m, *d, i, out);
      CheckPlateFooting(m, *d, i, out);
    }
  for (INT_PTR i = 0; i < m.m_aTiaoji.GetSize(); ++i)
    if (const CTiaoji* t = m.m_aTiaoji[i]) CheckStrip(m, *t, i, out);
  for (INT_PTR i = 0; i < m.m_aDais.GetSize(); ++i)
    if (const CDais* d = m.m_aDais[i]) {
      CheckCap(m, *d, i, out);
      CheckPlateCap(m, *d, i, out);
    }
  return out;
}

CString StaticsFaultText(const StaticsFault& f, bool english) {
  CString t;
  const int comb = f.comb + 1;
  if (f.kind == StaticsFault::kTension) {
    if (english)
      t.Format(L"Warning: member %s, combination %d: base pressure %.1f kPa is tension, which the soil cannot take",
               f.label.GetString(), comb, f.fromPressure);
    else
      t.Format(L"警告：构件%s，组合%d：基底压力 %.1f kPa 为拉应力，地基土不能受拉", f.label.GetString(), comb,
               f.fromPressure);
    return t;
  }
  const double off = f.load != 0.0 ? (f.fromPressure - f.load) / std::fabs(f.load) * 100.0 : 0.0;
  const bool force = f.kind == StaticsFault::kForce;
  const wchar_t* axis = f.kind == StaticsFault::kMomentX ? L"x" : L"y";
  if (f.kind == StaticsFault::kColumnFaceMoment || f.kind == StaticsFault::kColumnFaceShear) {
    const bool moment = f.kind == StaticsFault::kColumnFaceMoment;
    const double off = f.load != 0.0 ? (f.fromPressure - f.load) / std::fabs(f.load) * 100.0 : 0.0;
    if (english)
      t.Format(moment ? L"Warning: member %s, combination %d: design moment %.2f kN·m at the column's face against "
                        L"%.2f kN·m of its shears and base pressures, %.1f%% off (more than %.1f%%)"
                      : L"Warning: member %s, combination %d: design shear %.2f kN at the column's face against "
                        L"%.2f kN of its base pressures and loads, %.1f%% off (more than %.1f%%)",
               f.label.GetString(), comb, f.fromPressure, f.load, off, kStaticsTolerance * 100.0);
    else
      t.Format(moment ? L"警告：构件%s，组合%d：柱边截面设计弯矩 %.2f kN·m，由剪力和基底反力得 %.2f kN·m，相差 "
                        L"%.1f%%（超过%.1f%%）"
                      : L"警告：构件%s，组合%d：柱边截面设计剪力 %.2f kN，由基底反力和荷载得 %.2f kN，相差 "
                        L"%.1f%%（超过%.1f%%）",
               f.label.GetString(), comb, f.fromPressure, f.load, off, kStaticsTolerance * 100.0);
    return t;
  }
  if (f.kind == StaticsFault::kEndLoads) {
    if (english)
      t.Format(
          L"Warning: member %s, combination %d: the loads it hands to its ends sum to %.1f kN against %.1f kN of "
          L"its own loads",
          f.label.GetString(), comb, f.fromPressure, f.load);
    else
      t.Format(L"警告：构件%s，组合%d：传给两端的竖向力之和 %.1f kN，梁上荷载 %.1f kN", f.label.GetString(), comb,
               f.fromPressure, f.load);
    return t;
  }
  if (f.kind == StaticsFault::kSpanMoment || f.kind == StaticsFault::kSpanShear) {
    const bool moment = f.kind == StaticsFault::kSpanMoment;
    const double gap = f.fromPressure - f.load;
    if (english)
      t.Format(moment ? L"Warning: member %s, combination %d: the moments change by %.2f kN·m along the span against "
                        L"%.2f kN·m of its shears (%.2f kN·m off)"
                      : L"Warning: member %s, combination %d: the shears change by %.2f kN along the span against "
                        L"%.2f kN of what acts on it, base pressure up and loads down (%.2f kN off)",
               f.label.GetString(), comb, f.fromPressure, f.load, gap);
    else
      t.Format(moment ? L"警告：构件%s，组合%d：跨内弯矩变化 %.2f kN·m，由剪力积分得 %.2f kN·m，相差 %.2f kN·m"
                      : L"警告：构件%s，组合%d：跨内剪力变化 %.2f kN，由跨上作用（基底反力向上、荷载向下）得 %.2f "
                        L"kN，相差 %.2f kN",
               f.label.GetString(), comb, f.fromPressure, f.load, gap);
    return t;
  }
  if (f.kind == StaticsFault::kFaceMoment) {
    if (english)
      t.Format(L"Warning: member %s, combination %d: design moment %.2f kN·m/m at the wall's face against %.2f kN·m/m "
               L"of its base pressures, %.1f%% off (more than %.1f%%)",
               f.label.GetString(), comb, f.fromPressure, f.load, off, kStaticsTolerance * 100.0);
    else
      t.Format(L"警告：构件%s，组合%d：墙边截面设计弯矩 %.2f kN·m/m，由基底压力得 %.2f kN·m/m，相差 %.1f%%（超过%.1f%%）",
               f.label.GetString(), comb, f.fromPressure, f.load, off, kStaticsTolerance * 100.0);
    return t;
  }
  if (english) {
    CString what;
    if (force) what = L"the base pressures sum to %.1f kN against the load %.1f kN";
    else what.Format(L"the base pressures' moment about %s is %%.1f kN·m against the load's %%.1f kN·m", axis);
    CString body;
    body.Format(what.GetString(), f.fromPressure, f.load);
    CString gap;
    if (std::fabs(f.load) >= 0.1)
      gap.Format(L"%.1f%% off (more than %.1f%%)", off, kStaticsTolerance * 100.0);
    else
      gap.Format(force ? L"%.1f kN off" : L"%.1f kN·m off", f.fromPressure - f.load);
    t.Format(L"Warning: member %s, combination %d: %s, %s", f.label.GetString(), comb, body.GetString(),
             gap.GetString());
  } else {
    CString what;
    if (force) what = L"基底压力合力 %.1f kN，荷载 %.1f kN";
    else what.Format(L"基底压力对%s轴的力矩 %%.1f kN·m，荷载力矩 %%.1f kN·m", axis);
    CString body;
    body.Format(what.GetString(), f.fromPressure, f.load);
    CString gap;
    if (std::fabs(f.load) >= 0.1)
      gap.Format(L"相差 %.1f%%（超过%.1f%%）", off, kStaticsTolerance * 100.0);
    else
      gap.Format(force ? L"相差 %.1f kN" : L"相差 %.1f kN·m", f.fromPressure - f.load);
    t.Format(L"警告：构件%s，组合%d：%s，%s", f.label.GetString(), comb, body.GetString(), gap.GetString());
  }
  return t;
}

std::vector<StaticsFault> FindStaticsFaults(const RunContext& run) {
  std::vector<StaticsFault> out = FindStaticsFaults(run.model);
  for (INT_PTR i = 0; i < run.model.m_aDiliang.GetSize(); ++i)
    if (const CDiliang* d = run.model.m_aDiliang[i]) CheckBeam(run.model, *d, i, out);
  for (INT_PTR i = 0; i < run.model.m_aLaliang.GetSize(); ++i)
    if (const CLaliang* t = run.model.m_aLaliang[i]) CheckTieBeam(run.model, *t, i, out);
  for (const CRaft* r : run.model.m_aRaft)
    if (r != nullptr) CheckRaft(run, *r, out);
  return out;
}
