// Settlement of a pile at its tip (JGJ 94-2008 5.5.14): the soil settlement of the settlement point
// times ψ, plus the elastic compression of the shaft.
#include <algorithm>
#include <cmath>

#include "common/CommonGeom.h"
#include "model/CurCalPara.h"
#include "members/pile/CPile.h"
#include "members/pile/CSoilModel.h"
#include "members/pile/CjBuilders.h"
#include "members/pile/CjModel.h"
#include "members/pile/MemberSettle.h"
#include "members/dais/CDais.h"
#include "members/diliang/CDiliang.h"
#include "model/CBaseModel.h"
#include "model/CZivPoly.h"
#include "model/RunContext.h"

// The region's own thickness wins when m_nRegion indexes a non-null entry. A negative region tries
// the beam group instead, and 99999 or an unusable index goes on to the cap. With none of these
// the model's parameters decide: 1.0 when bNoMaxLayerThick is set, else dMaxLayerThick.
double CPile::GetLayerThick(const CBaseModel& m) const {
  if (m_nRegion >= 0 && m_nRegion != 99999 && m_nRegion < m.m_aZivPoly.GetSize())
    if (const CZivPoly* z = m.m_aZivPoly[m_nRegion]) return z->m_dDeltaZ;
  if (m_nRegion < 0)
    if (const CDiliangGroup* g = GetDiliangGroupPtr(m)) return g->m_dDz;
  if (const CDais* cap = GetDaisPtr(m)) return cap->GetLayerThick(CalParaOf(m));
  const CCalPara& para = CalParaOf(m);
  return para.bNoMaxLayerThick != 0 ? 1.0 : para.dMaxLayerThick;
}

// Shaft compression factor: 1.0 for alpha above 0.9, otherwise by slenderness r (length in m
// turned to mm, over the equivalent diameter), falling from 2/3 at r = 30 to 0.5 at r = 50. A
// non-zero JS_ALF takes alpha from the pile, zero takes the model's S_ALF.
double CPile::GetXiE(const CBaseModel& model) const {
  const CCalPara& para = CalParaOf(model);
  const double alpha = para.JS_ALF != 0 ? m_dALFQ : para.S_ALF;
  if (alpha > 0.9) return 1.0;
  const double r = m_dLength * 1000.0 / GetEqualD(model);
  constexpr double kShort = 0.6666666667;
  if (r < 30.0) return kShort;
  if (r > 50.0) return 0.5;
  // Linear between the two limits and equal to them at both ends; r = 40 gives 0.25 + 0.3333 =
  // 0.5833.
  return (r - 30.0) / 20.0 * 0.5 - (r - 50.0) / 20.0 * kShort;
}

double CPile::GetElasticCompress(const CBaseModel& model, double N) const {
  const int istander = CalParaOf(model).istander;
  if (istander == 2 || istander == 3) return 0.0;
  // The area goes from mm² to m². With ξ 0.5, N 1000 kN, length 20 m, area 0.5 m² and Ec 30000 MPa
  // this gives 0.667, in mm.
  return GetXiE(model) * N * m_dLength / (GetArea(model) * 1e-6 * GetEc(model));
}

// Qj is an input the caller sets in info beforehand; the other terms are written here so that each
// factor of se can be shown. Unlike GetElasticCompress, istander plays no part.
void CPile::CalcuElasticCompress(const CBaseModel& model, PileCompressInfo& info) const {
  info.xi_e = GetXiE(model);
  info.Lj = m_dLength;
  info.Ec = GetEc(model);
  info.Aps = GetArea(model) * 1e-6;
  info.se = info.xi_e * info.Qj * info.Lj / (info.Aps * info.Ec);
}

namespace {
/// Sets up the point at the pile tip; the caller fills its soil column.
cjDispPoint& TipPoint(cjDispPoint& pt, const CBaseModel& model, const CPile& pile) {
  // Plan coordinates go from mm to m; the levels and the length are already in m.
  pt.m_pos = gePoint3d(pile.m_pt.x * 0.001, pile.m_pt.y * 0.001, pile.m_dTopZ - pile.m_dLength);
  pt.m_bShallow = 0;
  pt.m_bRebound = 0;
  pt.m_dDz = pile.GetLayerThick(model);
  return pt;
}

/// Soil settlement s' (mm) at the point with its present soil column, under the loads and piles of cj.
double Run(cjDispPoint& pt, const cjModel* cj, const CCalPara& para, const CPile& pile) {
  // The search distance grows with the pile length when nAdjacentLoad is 1; otherwise -1 is passed
  // in its place.
  pt.SelectNearMembers(cj, para.nAdjacentLoad == 1 ? para.ZONE_MDL * pile.m_dLength : -1.0);
  pt.CalcuSettle(para);
  return pt.m_dSettle;
}

/// Fills the point's column at a plan point (m) from the layered surfaces or a virtual borehole.
void FillAt(CSoilModel* soil, cjDispPoint& pt, double x, double y) {
  if (soil->m_nMode == kSoilSurfaces) {
    soil->GetSoilDataFromSurfaces(x, y, pt.m_pSoil);
    return;
  }
  // The virtual borehole lives only for this call; the point's column is filled from it before it
  // goes.
  CSoilDataVirtual rec;
  MakeVirtualBorehole(soil, &rec, x, y);
  soil->FillSoilDataFromVirtual(&rec, pt.m_pSoil);
}
}  // namespace

// Interpolates settlements, not soil: the point stays at the pile tip while its column is refilled
// from each surrounding borehole and the settlement run again. Without a soil model or any
// borehole found, s stays 0 and only the shaft compression is left.
double CPile::CalcuSettlePoint(const CBaseModel& model, const SettlePointRun& run) {
  cjDispPoint& pt = TipPoint(run.point, model, *this);
  CSoilModel* const soil = run.soil;
  const double x = pt.m_pos.x, y = pt.m_pos.y;
  double s = 0.0;
  if (soil != nullptr) {
    const CSoilDataArray& holes = soil->m_aBorehole;
    if (const CSoilTri* t = soil->FindTriangleAt(x, y)) {
      const CSoilData* b[3];
      // Hole numbers in the triangle count from 1, the array from 0.
      for (int k = 0; k < 3; ++k) b[k] = holes.GetAt(t->m_nHole[k] - 1);
      double w[3] = {0.0, 0.0, 0.0};
      AlgDzzlChazhi(b[0]->m_pos.x, b[0]->m_pos.y, b[1]->m_pos.x, b[1]->m_pos.y, b[2]->m_pos.x, b[2]->m_pos.y, x, y, w);
      for (int k = 0; k < 3; ++k) {
        FillAt(soil, pt, b[k]->m_pos.x, b[k]->m_pos.y);
        // Weights 0.5, 0.3 and 0.2 on settlements of 10, 20 and 30 mm add up to 17 mm.
        s += w[k] * Run(pt, run.model, run.para, *this);
      }
    } else {
      int near[2] = {-1, -1};
      const int found = soil->FindNearestBoreholes(x, y, near);
      if (found == 1) {
        const CSoilData* b = holes.GetAt(near[0]);
        soil->GetSoilDataAt(b->m_pos.x, b->m_pos.y, pt.m_pSoil);
        s = Run(pt, run.model, run.para, *this);
      } else if (found == 2) {
        const CSoilData* b0 = holes.GetAt(near[0]);
        const CSoilData* b1 = holes.GetAt(near[1]);
        // Squared distances, each weighting the other borehole's settlement so that the nearer one
        // counts more: at 1 m and 3 m (d0 = 1, d1 = 9), 10 and 20 mm give (9·10 + 1·20) / 10 = 11
        // mm.
        const double d0 = (b0->m_pos.x - x) * (b0->m_pos.x - x) + (b0->m_pos.y - y) * (b0->m_pos.y - y);
        const double d1 = (b1->m_pos.x - x) * (b1->m_pos.x - x) + (b1->m_pos.y - y) * (b1->m_pos.y - y);
        soil->GetSoilDataAt(b0->m_pos.x, b0->m_pos.y, pt.m_pSoil);
        const double s0 = Run(pt, run.model, run.para, *this);
        soil->GetSoilDataAt(b1->m_pos.x, b1->m_pos.y, pt.m_pSoil);
        const double s1 = Run(pt, run.model, run.para, *this);
        // A pile standing on both boreholes takes their mean.
        s = d0 + d1 > 0.0 ? (d1 * s0 + d0 * s1) / (d0 + d1) : (s0 + s1) / 2.0;
      }
    }
  }
  // ψ scales the soil part only; the shaft compression under the current reaction is added
  // unscaled.
  m_dSettle = GetElasticCompress(model, GetCurReaction()) + run.para.fCJXS_MDL * s;
  return m_dSettle;
}

// One settlement run with the soil column at the pile itself, where CalcuSettlePoint may need up
// to three. Both store their result in m_dSettle, so the later call wins.
double CPile::CalcuSettleSimple(const CBaseModel& model, const SettlePointRun& run, const CPileSoilCache* cache) {
  cjDispPoint& pt = TipPoint(run.point, model, *this);
  double s = 0.0;
  if (CSoilModel* soil = run.soil) {
    const CSoilDataVirtual* rec = cache != nullptr ? cache->Find(this) : nullptr;
    // A cached virtual borehole saves building the column anew, but is passed over when the soil
    // model works from surfaces.
    if (rec != nullptr && soil->m_nMode != kSoilSurfaces)
      soil->FillSoilDataFromVirtual(rec, pt.m_pSoil);
    else
      soil->GetSoilDataAt(pt.m_pos.x, pt.m_pos.y, pt.m_pSoil);
    s = Run(pt, run.model, run.para, *this);
  }
  m_dSettle = GetElasticCompress(model, GetCurReaction()) + run.para.fCJXS_MDL * s;
  return m_dSettle;
}

// Fills d with the terms of the settlement and leaves m_dSettle alone. A non-zero build makes a
// settlement model that lasts as long as scope; with zero the caller's settle is used, though the
// point still comes from scope.
void CPile::CalcuSettle(const RunContext& run, PileSettleDetail& d, int build, const cjModel* settle) {
  CjScope scope(build != 0 ? BuildCjModel : nullptr, &run, false, build != 0);
  const cjModel* const cj = build != 0 ? scope.Model() : settle;
  d.dz = GetLayerThick(run.model);
  cjDispPoint& pt = TipPoint(scope.Point(), run.model, *this);
  double s = 0.0;
  if (run.soil.model != nullptr) {
    run.soil.model->GetSoilDataAt(pt.m_pos.x, pt.m_pos.y, pt.m_pSoil);
    s = Run(pt, cj, run.para, *this);
  }
  // The cap keeps the copies within d's fixed arrays. sumS is not cut with them, so in a column of
  // more layers the listed values need not add up to it.
  d.n = std::min(pt.m_nLayer, PileSettleDetail::kMaxLayers);
  std::copy_n(pt.m_aEs, d.n, d.Es);
  std::copy_n(pt.m_aH, d.n, d.h);
  std::copy_n(pt.m_aSigmaZ, d.n, d.sigz);
  std::copy_n(pt.m_aSigmaC, d.n, d.sigc);
  std::copy_n(pt.m_aDs, d.n, d.ds);
  d.EsBar = pt.m_dEsEq;
  d.Zn = pt.m_dDepth;
  d.sigzMean = pt.m_dMeanStress;
  d.sumS = s;
  d.se = GetElasticCompress(run.model, GetCurReaction());
  d.psi = run.para.fCJXS_MDL;
  d.s = d.psi * d.sumS + d.se;
}
