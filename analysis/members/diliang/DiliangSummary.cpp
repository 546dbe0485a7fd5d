// Section summaries of the reports and the settlement at a beam's centre.
#include <algorithm>
#include <cmath>

#include "fea/CFeaBeam.h"
#include "model/CCalPara.h"
#include "members/diliang/CDiliang.h"
#include "members/pile/CSoilModel.h"
#include "members/pile/CjBuilders.h"
#include "members/pile/CjModel.h"
#include "model/CBaseModel.h"
#include "model/ModelParams.h"
#include "model/RunContext.h"

namespace {

// Decodes the beam's group: -1 is group 0 and -3 is group 2. Returns null for an ungrouped beam
// and for a code beyond the group array, so callers have to test the result.
const CDiliangGroup* GroupOfBeam(const CBaseModel& model, const CDiliang& beam) {
  if (beam.m_nGroup >= 0) return nullptr;
  const int g = ~beam.m_nGroup;
  return g < model.m_aDiliangGroup.GetSize() ? model.m_aDiliangGroup[g] : nullptr;
}

}  // namespace

// Top steel ratio that governs the section: the minimum, the converted m_fAsTopComp and, under a
// real negative moment, the design ratio.
float CDiliangSect::GetRsu() const {
  // Converts m_fAsTopComp into a ratio on the same reference area as m_fRsTop: areas of 1000 and
  // 500 with a ratio of 0.004 give 0.002. The tiny addend keeps the division defined when m_fAsTop
  // is 0.
  const double c = m_fAsTopComp / (m_fAsTop + 1e-10) * m_fRsTop;
  // Without a negative moment beyond about 0.1 the design ratio m_fRsTop is left out, so it can't
  // govern a section that has no tension at the top.
  if (m_fMTop > -0.1001f) return static_cast<float>(std::max<double>(m_fRsTopMin, c));
  return static_cast<float>(std::max({static_cast<double>(m_fRsTopMin), static_cast<double>(m_fRsTop), c}));
}

// Mirror of GetRsu for the bottom face, where the design ratio counts from a positive moment of
// about 0.1 upwards.
float CDiliangSect::GetRsd() const {
  const double c = m_fAsBtmComp / (m_fAsBtm + 1e-10) * m_fRsBtm;
  if (m_fMBtm < 0.1001f) return static_cast<float>(std::max<double>(m_fRsBtmMin, c));
  return static_cast<float>(std::max({static_cast<double>(m_fRsBtmMin), static_cast<double>(m_fRsBtm), c}));
}

// Uses the same moment limit as GetRsu, so area and ratio switch at the same point. Keep the two
// limits equal when changing either.
float CDiliangSect::GetAsu() const {
  if (m_fMTop > -0.1001f) return std::max(m_fAsTopGov, m_fAsTopComp);
  return std::max({m_fAsTop, m_fAsTopGov, m_fAsTopComp});
}

// Shares its moment limit with GetRsd in the same way.
float CDiliangSect::GetAsd() const {
  if (m_fMBtm < 0.1001f) return std::max(m_fAsBtmGov, m_fAsBtmComp);
  return std::max({m_fAsBtm, m_fAsBtmGov, m_fAsBtmComp});
}

namespace {

// Bottom steel of an inverted-T beam, once: the required area of the whole section (design or the
// edition's minimum), laid out over the web and the flange by their areas; a flange ratio of its own
// (other than the default 0.002) is a floor of the flange part, the web keeping the rest.
// The stored ratio refers to the whole section under GB 50010-2010 8.5.1 (a flange in tension counts),
// to the web's b·d under EN 1992-1-1 9.2.1.1 and ACI 318M-14 9.6.1.2.
void SplitBottomSteel(const CBaseModel& model, const CDiliang& beam, double web[9], double flange[9]) {
  const CDiliangDef& def = beam.GetDef(model);
  const CCalPara& para = CalParaOf(model);
  // The flange is what the section area has beyond the web rectangle, floored at 0 so that a
  // stored area smaller than b·h gives no negative flange.
  const double bh = static_cast<double>(def.m_nB) * def.m_nH, af = std::max(0.0, def.m_dArea - bh), all = bh + af;
  const double d = def.m_nH - (para.nBHC[CCalPara::kFBEAM] + 10.0);
  // Area the stored ratio is multiplied by. It has to match the basis on which the ratio was
  // formed, or the steel area would come out wrong.
  const double ref = model.m_nCodeType == 1 || model.m_nCodeType == 2 ? def.m_nB * std::max(d, 0.0) : all;
  const double rhoFlange = para.dRsMinYyBot;
  // The ratio is compared with a tolerance because an exact test on a floating-point 0.002 could
  // fail.
  const bool ownFlangeRatio = std::fabs(rhoFlange - 0.002) > 1e-6;
  for (int i = 0; i < 9; ++i) {
    web[i] = flange[i] = 0.0;
    const CDiliangSect* s = beam.m_pSect[i];
    // A missing section keeps the zeros set just before.
    if (s == nullptr) continue;
    const double need = std::max<double>({s->m_fAsBtmGov, s->m_fAsBtmComp, s->m_fRsBtm * ref});
    // With a web of 500,000 mm², a flange of 300,000 mm² and a need of 4000 mm², the flange gets
    // 1500 and the web 2500.
    double fl = all > 0.0 ? need * af / all : 0.0;
    // In the same example an own ratio of 0.006 raises the flange to 1800, and the web drops to
    // 2200.
    if (ownFlangeRatio) fl = std::max(fl, rhoFlange * af);
    // When the flange floor exceeds the whole need, the web gets 0 and the sum is larger than the
    // need.
    flange[i] = fl, web[i] = std::max(need - fl, 0.0);
  }
}

}  // namespace

void CDiliang::GetSectAsWithMin(const CBaseModel& model, double web[9], double flange[9]) const {
  SplitBottomSteel(model, *this, web, flange);
}

// Divides the split areas by their own parts of the section. Without an own flange ratio both
// parts end up equal: 2500 / 500,000 and 1500 / 300,000 are both 0.005.
void CDiliang::GetSectRatio(const CBaseModel& model, double web[9], double flange[9]) const {
  const CDiliangDef& def = GetDef(model);
  const double bh = std::max(1.0, static_cast<double>(def.m_nB) * def.m_nH), af = def.m_dArea - bh;
  SplitBottomSteel(model, *this, web, flange);
  for (int i = 0; i < 9; ++i) {
    web[i] /= bh;
    // A flange of 1 mm² or less counts as none, which also avoids dividing by 0.
    flange[i] = af > 1.0 ? flange[i] / af : 0.0;
  }
}

namespace {

// Per-section values of the zone summaries: the stirrup value, up to three per-zone values and up to three
// whole-beam values.
struct DiliangZoneSectValues {
  float stirrup = 0.0f;
  float zone[3] = {};
  float beam[3] = {};
};

// Zones I-2, 3-5, 6-J: each zone's largest per-zone values into zone[k][z], the stirrups of the two end zones
// into endV and of the middle zone into midV, the whole-beam values into beam[k]; null outputs are skipped.
// With "nBeamGuJinEQK" 5 both stirrup values become the larger.
template <class Values>
void DiliangZoneMax(const CCalPara& para, const CDiliang& d, float& endV, float& midV, float* const zone[3],
                    float* const beam[3], Values values) {
  endV = midV = 0.0f;
  for (int k = 0; k < 3; ++k) {
    if (zone[k] != nullptr) zone[k][0] = zone[k][1] = zone[k][2] = 0.0f;
    if (beam[k] != nullptr) *beam[k] = 0.0f;
  }
  for (int i = 0; i < 9; ++i) {
    if (d.m_pSect[i] == nullptr) continue;
    // The callback receives the section index as well, so that callers can read arrays prepared
    // per section. It is not called for missing sections.
    const DiliangZoneSectValues v = values(i, *d.m_pSect[i]);
    const int z = i / 3;
    // Zones 0 and 2 both write to endV, so the ends of the beam share one maximum.
    float& stirrup = z == 1 ? midV : endV;
    stirrup = std::max(stirrup, v.stirrup);
    for (int k = 0; k < 3; ++k) {
      if (zone[k] != nullptr) zone[k][z] = std::max(zone[k][z], v.zone[k]);
      if (beam[k] != nullptr) *beam[k] = std::max(*beam[k], v.beam[k]);
    }
  }
  if (para.nBeamGuJinEQK == 5) endV = midV = std::max(endV, midV);
}

// Larger of the two stirrup values per unit of m_fSs and width: 200 with m_fSs = 100 and b = 400
// gives 0.005. A divisor of 0 or less yields 0.
float DiliangStirrupRatio(const CDiliangSect& s, double b) {
  if (s.m_fSs <= 0.0f || b <= 0.0) return 0.0f;
  return static_cast<float>(std::max(s.m_fAsv1 / s.m_fSs, s.m_fAsv2 / s.m_fSs) / b);
}

}  // namespace

DiliangZoneSteel CDiliang::GetZoneSteel(const CBaseModel& model) const {
  DiliangZoneSteel z;
  // The pointers lead straight into z, and their order must match the value lists returned by the
  // lambda. A null entry leaves the matching member of z as constructed.
  float* const zone[3] = {z.top, z.bottom, nullptr};
  float* const beam[3] = {&z.torsionLong, &z.torsionStirrup, &z.flange};
  DiliangZoneMax(CalParaOf(model), *this, z.endStirrup, z.midStirrup, zone, beam, [](int, const CDiliangSect& s) {
    return DiliangZoneSectValues{std::max(s.m_fAsv1, s.m_fAsv2),
                                 {s.GetAsu(), s.GetAsd(), 0.0f},
                                 {std::max(s.m_fExt3, s.m_fExt4), s.m_fExt5, std::max(s.m_fFlg1, s.m_fFlg4)}};
  });
  return z;
}

DiliangZoneSteel CDiliang::GetZoneRatios(const CBaseModel& model) const {
  const double b = GetDef(model).m_nB;
  DiliangZoneSteel z;
  float* const zone[3] = {z.top, z.bottom, nullptr};
  // Torsion values are areas without a ratio here, so their slots are null and the zeros in the
  // lambda serve as fillers.
  float* const beam[3] = {&z.flange, nullptr, nullptr};
  DiliangZoneMax(CalParaOf(model), *this, z.endStirrup, z.midStirrup, zone, beam, [b](int, const CDiliangSect& s) {
    return DiliangZoneSectValues{
        DiliangStirrupRatio(s, b), {s.GetRsu(), s.GetRsd(), 0.0f}, {std::max(s.m_fFlg2, s.m_fFlg5), 0.0f, 0.0f}};
  });
  return z;
}

DiliangZoneSteel CDiliang::GetZoneSteelWithMin(const CBaseModel& model) const {
  double web[9], fl[9];
  // Must run before DiliangZoneMax, because the lambda reads web and fl by reference. It does not
  // outlive the call, so local arrays suffice.
  GetSectAsWithMin(model, web, fl);
  DiliangZoneSteel z;
  float* const zone[3] = {z.top, z.bottom, z.flangeBottom};
  float* const beam[3] = {&z.torsionLong, &z.torsionStirrup, &z.flange};
  DiliangZoneMax(CalParaOf(model), *this, z.endStirrup, z.midStirrup, zone, beam, [&](int i, const CDiliangSect& s) {
    return DiliangZoneSectValues{std::max(s.m_fAsv1, s.m_fAsv2),
                                 {s.GetAsu(), static_cast<float>(web[i]), static_cast<float>(fl[i])},
                                 {std::max(s.m_fExt3, s.m_fExt4), s.m_fExt5, std::max(s.m_fFlg1, s.m_fFlg4)}};
  });
  return z;
}

DiliangZoneSteel CDiliang::GetZoneRatiosWithMin(const CBaseModel& model) const {
  const double b = GetDef(model).m_nB;
  double web[9], fl[9];
  // Here the two arrays hold ratios, so they can stand beside GetRsu without further conversion.
  GetSectRatio(model, web, fl);
  DiliangZoneSteel z;
  float* const zone[3] = {z.top, z.bottom, z.flangeBottom};
  float* const beam[3] = {&z.flange, nullptr, nullptr};
  DiliangZoneMax(CalParaOf(model), *this, z.endStirrup, z.midStirrup, zone, beam, [&](int i, const CDiliangSect& s) {
    return DiliangZoneSectValues{DiliangStirrupRatio(s, b),
                                 {s.GetRsu(), static_cast<float>(web[i]), static_cast<float>(fl[i])},
                                 {std::max(s.m_fFlg2, s.m_fFlg5), 0.0f, 0.0f}};
  });
  return z;
}

// Returns section indexes 0 to 8 instead of values, so that a report can name the place that
// governs.
void CDiliang::GetZoneGoverningSections(const CBaseModel& model, int& endStirrup, int& midStirrup, int top[3],
                                        int bottom[3]) const {
  endStirrup = 0, midStirrup = 3;
  // Starting below zero lets the first existing section win even if its steel is 0. The strict
  // comparisons keep the earlier section on a tie: 800, 950, 950 in the middle zone gives index 4.
  double endMax = -1.0, midMax = -1.0;
  for (int z = 0; z < 3; ++z) {
    top[z] = bottom[z] = 3 * z;
    double topMax = -1.0, bottomMax = -1.0;
    for (int i = 3 * z; i < 3 * z + 3; ++i) {
      const CDiliangSect* s = m_pSect[i];
      if (s == nullptr) continue;
      if (s->GetAsu() > topMax) topMax = s->GetAsu(), top[z] = i;
      if (s->GetAsd() > bottomMax) bottomMax = s->GetAsd(), bottom[z] = i;
      const double asv = std::max(s->m_fAsv1, s->m_fAsv2);
      // The end zones are tracked together, so endStirrup may lie in 0..2 or in 6..8.
      double& tracked = z == 1 ? midMax : endMax;
      if (asv > tracked) tracked = asv, (z == 1 ? midStirrup : endStirrup) = i;
    }
  }
  // Both indexes then point to the section with the larger value, in step with DiliangZoneMax,
  // which makes the two stirrup values equal. On a tie the middle section is used.
  if (CalParaOf(model).nBeamGuJinEQK == 5) {
    if (midMax < endMax)
      midStirrup = endStirrup;
    else
      endStirrup = midStirrup;
  }
}

// Largest m_dP0 among the beam's elements, never below 0. CalcuDiliangGroupSettleLoads fills that
// value for grouped, soil-supported elements, so it has to run before this is read.
double CDiliang::GetMaxFeaBeamPara(const CBaseModel& model) const {
  double p0 = 0.0;
  for (int k : m_aFeaBeam) {
    const CFeaBeam* e = model.m_aFeaBeam.GetAt(k);
    if (e != nullptr) p0 = std::max(p0, e->m_dP0);
  }
  return p0;
}

// The group's m_dB is returned unconverted, while the beam's own width is turned from mm into m. A
// negative group code without a matching group gives 0.
double CDiliang::GetSettleWidth(const CBaseModel& model) const {
  if (m_nGroup < 0) {
    const CDiliangGroup* g = GroupOfBeam(model, *this);
    return g != nullptr ? g->m_dB : 0.0;
  }
  const CDiliangDef& def = GetDef(model);
  return std::max(def.m_nB, def.m_nBf) * 0.001;
}

// Computes the settlement at the point m_pt. The caller may pass a ready cj model; with null, a
// builder is handed to the scope and the scope's model is used.
void CDiliang::CalcuSettle(const RunContext& run, DiliangSettleRecord& out, const cjModel* cj) {
  const CDiliangGroup* group = GroupOfBeam(run.model, *this);
  out.dz = group != nullptr ? group->m_dDz : 0.3;
  const double b = GetSettleWidth(run.model);
  const CCalPara& para = CalParaOf(run.model);
  CjScope scope(cj == nullptr ? &BuildCjModel : nullptr, &run, false, cj == nullptr);
  cjDispPoint& pt = scope.Point();
  // Plan coordinates are converted from mm to m; the bottom elevation is in m already.
  pt.m_pos = gePoint3d(m_pt.x * 0.001, m_pt.y * 0.001, m_dBotElevat);
  pt.m_bShallow = 1;
  pt.m_bRebound = 0;
  pt.m_dDz = out.dz;
  pt.m_dWidth = b;
  // The soil is looked up at the converted position, so m_pos must be set first.
  if (run.soil.model != nullptr) run.soil.model->GetSoilDataAt(pt.m_pos.x, pt.m_pos.y, pt.m_pSoil);
  // Without a model the calculation is skipped, and the record is filled from the point as it
  // stands.
  if (const cjModel* near = cj != nullptr ? cj : scope.Model(); near != nullptr) {
    // The neighbouring members have to be selected before the settlement is calculated from them.
    pt.SelectNearMembers(near, para.nAdjacentLoad == 1 ? para.ZONE : -1.0);
    pt.CalcuSettle(para);
  }
  FillDiliangSettleRecord(pt, out);
  out.psi = group != nullptr ? group->m_dPsiS : 1.0;
  // sumS is set by FillDiliangSettleRecord, so this product has to follow it. A sum of 40 with psi
  // 0.5 gives 20.
  out.s = out.psi * out.sumS;
}

// Copies the layer arrays and totals of the point. It leaves dz, psi and s alone, which the
// callers set themselves.
void FillDiliangSettleRecord(const cjDispPoint& pt, DiliangSettleRecord& rec) {
  // The clamp keeps the copied ranges within kMaxLayers entries and turns a negative count into
  // empty lists.
  rec.n = std::clamp(pt.m_nLayer, 0, cjDispPoint::kMaxLayers);
  rec.Es.assign(pt.m_aEs, pt.m_aEs + rec.n);
  rec.h.assign(pt.m_aH, pt.m_aH + rec.n);
  rec.sigz.assign(pt.m_aSigmaZ, pt.m_aSigmaZ + rec.n);
  rec.ds.assign(pt.m_aDs, pt.m_aDs + rec.n);
  rec.EsEq = pt.m_dEsEq;
  rec.Zn = pt.m_dDepth;
  rec.sumS = pt.m_dSettle;
}

// Reuses the plain calculation and then replaces psi. Since s was already formed with the other
// factor, it has to be recomputed from the unscaled sumS.
void CDiliang::CalcuSettle_US(const RunContext& run, DiliangSettleRecord& out) {
  CalcuSettle(run, out, nullptr);
  out.psi = CalParaOf(run.model).fCJXS;
  out.s = out.psi * out.sumS;
}
