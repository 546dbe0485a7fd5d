// Section design of foundation beams under the Chinese codes, and the edition dispatch.
//
// Layer  members/diliang (stands on the codes, the member-design library, fea and model); called by the
//        reinforcement stage (stages/StagedRun.cpp) through DesignAllDiliangBars (session/StagedRunEntries.h)
//        → DesignAllDiliangSects (DiliangStages.cpp), which hands down the model and its combination lists.
// In     the model given: its beams CDiliang with their definitions (or calculation sections), beam lines
//        (design length) and finite-element beams (civil-defence grades), the case, extra and water results
//        on the nine sections (DiliangTransfer.cpp), the combinations (dead factor, source results), the
//        edition m_nCodeType and the parameters CalParaOf(model) (γ0 "Safety", cover, grades, minimum
//        ratios, stirrup spacing, concrete weight); the lists CCombKindLists (basic non-seismic, seismic,
//        civil-defence, all basic).
// Out    each section CDiliangSect: top and bottom areas and ratios with their governing combination and
//        moment, stirrups and torsion steel with the shear limit, flange steel per metre and the flange
//        shear ratio R/S with its combination.
// Sets   nothing global; each combination result is made and freed in turn (DiliangEnvelope.cpp).
// Steps  1. every section's values reset, the sizes of the nine sections (haunch records of "strY")
//        2. by edition: GB 50010-2010 here, per pass of basic combinations (non-seismic, seismic, civil
//           defence): envelopes with their combinations (column faces at the ends), the library's bending
//           and shear-torsion routines, the flanges by GB 50007-2011 8.2; EN 1992-1-1 or ACI 318M-14 in
//           DiliangDesignIntl.cpp over the basic combinations
//        3. after the design, the standard combinations' moments per section (MakeAllDiliangCombResults).
#include <algorithm>
#include <cmath>
#include <cstring>

#include "model/ModelParams.h"
#include "codes/MaterialStrength.h"
#include "memberdesign/SeismicResistanceFactors.h"
#include "fea/CFeaBeam.h"
#include "model/CCalPara.h"
#include "members/diliang/CDiliang.h"
#include "members/diliang/DiliangDesign.h"
#include "members/diliang/RkArgs.h"
#include "memberdesign/RK_C.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"

namespace {

struct Pass {
  const CArray<int, int>* list;
  int kind;  // 0 non-seismic, 1 seismic, 2 civil defence
};

// Leaves out empty lists, so the envelope calls get at least one combination. The order affects
// results: on equal steel and moment BendingGoverns lets the later pass replace the earlier.
std::vector<Pass> PassesOf(const CCombKindLists& k) {
  std::vector<Pass> passes;
  if (k.BasicNonSeismicCombs.GetSize() > 0) passes.push_back({&k.BasicNonSeismicCombs, 0});
  if (k.BasicSeismicCombs.GetSize() > 0) passes.push_back({&k.BasicSeismicCombs, 1});
  if (k.BasicRenfangCombs.GetSize() > 0) passes.push_back({&k.BasicRenfangCombs, 2});
  return passes;
}

int CountOf(const Pass& p) { return static_cast<int>(p.list->GetSize()); }

}  // namespace

GbBendingOut CallBeamBending(const GbBendingIn& in) {
  RkArgs a;
  a.F(1, in.b);
  a.F(2, in.h);
  a.F(3, in.topB);
  a.F(4, in.topT);
  a.F(5, in.botB);
  a.F(6, in.botT);
  a.F(7, in.as);
  a.F(8, in.as);
  a.F(9, in.length);
  a.F(10, in.grade);
  a.F(11, in.fy);
  a.F(12, in.fy);
  a.I(21, in.seismicGrade);
  a.I(22, in.kind);
  a.I(23, 0);
  a.I(24, 1);
  a.F(25, in.M);
  a.I(29, 1);
  void* p[52];
  // p[0] stays unset so that the indices match the slots; the last two parameters take null
  // instead of a slot.
  for (int i = 1; i <= 49; ++i) p[i] = a.P(i);
  p[50] = p[51] = nullptr;
  beam_bending(p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8], p[9], p[10], p[11], p[12], p[13], p[14], p[15], p[16],
               p[17], p[18], p[19], p[20], p[21], p[22], p[23], p[24], p[25], p[26], p[27], p[28], p[29], p[30], p[31],
               p[32], p[33], p[34], p[35], p[36], p[37], p[38], p[39], p[40], p[41], p[42], p[43], p[44], p[45], p[46],
               p[47], p[48], p[49], p[50], p[51]);
  GbBendingOut o;
  o.h0 = a.Out(32);
  o.as39 = a.Out(39);
  o.as40 = a.Out(40);
  o.comp = std::max({a.Out(41), a.Out(42), a.Out(46)});
  o.ratioGov = a.Out(43);
  o.as = a.Out(45);
  o.rho = a.Out(47);
  o.aux = a.Out(49);
  return o;
}

GbShearOut CallShearTorsion(const GbShearIn& in) {
  RkArgs a;
  a.I(1, 1);
  a.F(3, in.b);
  a.F(4, in.h);
  a.F(9, in.as);
  a.F(10, 1.0f);
  a.F(11, in.length);
  a.F(12, in.grade);
  a.F(13, in.fyv);
  a.F(14, in.fy);
  a.F(15, in.s);
  a.I(16, in.seismicGrade);
  a.I(17, in.kind);
  a.F(19, 45.0f);
  a.F(20, in.V);
  a.F(22, in.T);
  a.I(28, 1);
  void* p[53];
  for (int i = 1; i <= 50; ++i) p[i] = a.P(i);
  p[51] = p[52] = nullptr;
  gj_shear_torsion(p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8], p[9], p[10], p[11], p[12], p[13], p[14], p[15],
                   p[16], p[17], p[18], p[19], p[20], p[21], p[22], p[23], p[24], p[25], p[26], p[27], p[28], p[29],
                   p[30], p[31], p[32], p[33], p[34], p[35], p[36], p[37], p[38], p[39], p[40], p[41], p[42], p[43],
                   p[44], p[45], p[46], p[47], p[48], p[49], p[50], p[51], p[52]);
  GbShearOut o;
  o.gammaRE = a.Out(30);
  o.check = a.Out(33);
  o.limit = a.Out(36);
  o.stress = a.Out(49);
  o.asv39 = a.Out(39);
  o.asv38 = a.Out(38);
  o.tors40 = a.Out(40);
  o.tors41 = a.Out(41);
  o.tors42 = a.Out(42);
  o.factor47 = a.Out(47);
  return o;
}

// as / rho recovers the area the library's ratio refers to, so the new area stays consistent with
// it: 1200 mm² at 0.003 means 400000 mm², and a ratio of 0.004 then gives 1600 mm².
float MinRatioArea(double as, double rho, double rhoNew, double refArea) {
  // No steel needed gives ratio 0: the new ratio then refers to the section area directly.
  if (std::fabs(rho) < 1e-12) return static_cast<float>(rhoNew * refArea);
  return static_cast<float>(as / rho * rhoNew);
}

// Areas within 1e-6 count as equal and the larger absolute moment decides, so a combination is
// recorded even where no steel is needed: 0 against 0 with moments of 100 and 120 takes 120. Equal
// moments also return true, and a negative area on either side rejects the new case.
bool BendingGoverns(double G, double Mg, double g, double M) {
  if (G < 0.0 || g < 0.0) return false;
  if (std::fabs(G - g) < 1e-6) return std::fabs(Mg - M) < 1e-6 || std::fabs(M) > std::fabs(Mg);
  return g > G;
}

// The factor 1e6 turns kN·m into N·mm. M = 100, fy = 360 and h0 = 450 give 1e8 / (0.9 × 360 ×
// 450), about 686 mm².
double FlangeBendingArea_GB(double M, double fy, double h0) {
  return h0 > 0.0 && fy > 0.0 ? M * 1e6 / (0.9 * fy * h0) : 0.0;
}

double FlangeShearResistance_GB(double h0, int grade) {
  double bhs = 1.0;
  // This is (800 / 2000)^0.25 worked out, so the factor has no jump at 2000 mm.
  if (h0 > 2000.0) bhs = 0.7952707288;
  else if (h0 >= 800.0) bhs = std::pow(800.0 / h0, 0.25);
  // GB 50007-2011 8.2.9: Vs <= 0.7 βhs ft A0, per metre of flange.
  return bhs * 0.7 * GetConcreteFt(grade) * (h0 * 1000.0) * 0.001;
}

// Needed before DesignSections, whose steps merge into the stored values by maximum and minimum:
// old results would otherwise survive a smaller new demand. The sizes and m_fFlg9 outlive the
// reset.
void CDiliangSect::Initialize(const CBaseModel& model) {
  const double b = m_dB, h = m_dH;
  const float flg9 = m_fFlg9;
  // The shear design reads a missing key as no forces recorded yet, so both maps have to be empty
  // at the start.
  m_mapVal1.RemoveAll();
  m_mapVal2.RemoveAll();
  m_fAsTop = 0, m_fTopMin = 1.0f, m_fRsTop = 0, m_fAsTopGov = 0, m_fAsBtmComp = 0, m_fRsTopMin = 0;
  m_nCombTop = -1, m_fMTop = 0;
  m_fAsBtm = 0, m_fBtmMin = 1.0f, m_fRsBtm = 0, m_fAsBtmGov = 0, m_fAsTopComp = 0, m_fRsBtmMin = 0;
  m_nCombBtm = -1, m_fMBtm = 0;
  // The large limit makes the first stored utilisation 0 / 99999 = 0, so a first case with stress
  // takes over.
  m_fShearMin = 1.0f, m_fShear1 = 0, m_fV = 0, m_fShear3 = 0, m_fVmax = 99999.0f, m_fAsv1 = 0, m_fAsv2 = 0;
  m_nCombV = -1;
  const CCalPara* para = model.m_pCalPara;
  m_fSs = para != nullptr ? para->m_nFBeamSteelSpace : 200.0f;
  m_nExt1 = -1, m_fExt1 = 0, m_fExt2 = 0, m_fExt3 = 0, m_fExt4 = 0, m_fExt5 = 0, m_nExt2 = -1;
  m_fFlg1 = 0, m_fFlg2 = 0, m_fFlg3 = 1.0f, m_fFlg4 = 0, m_fFlg5 = 0, m_nCombFlg = -1, m_fFlg6 = 0;
  // 50 is the cap of the ratio in the flange shear checks; after the GB or EC2 check a value still
  // at 50 means that no combination came below it.
  m_fFlg7 = 50.0f, m_fFlg8 = 0, m_nFlg2 = -1;
  m_dB = b, m_dH = h, m_fFlg9 = flg9;
}

const CDiliangDef& CDiliang::GetDef(const CBaseModel& model) const { return *model.m_aDiliangDef.GetAt(m_nDef); }

// A beam on a beam line takes the summed length of that line; without a valid line number, or with
// a null entry there, its own axis length serves.
double CDiliang::GetDesignLength(const CBaseModel& model) const {
  const CBaseModel* m = &model;
  if (m_nMacroNo >= 0 && m_nMacroNo < m->m_aDiliangMacro.GetSize() &&
      m->m_aDiliangMacro[m_nMacroNo] != nullptr)
    return m->m_aDiliangMacro[m_nMacroNo]->GetSumLength(model);
  return GetAxisLength();
}

double CDiliang::GetAxisLength() const { return m_bArc != 0 ? m_arc.Length() : m_line.Length(); }

// One graded finite-element beam is enough to mark the whole beam; null entries are skipped.
int CDiliang::HasRenfangGrade(const CBaseModel& model) const {
  for (int k : m_aFeaBeam) {
    const CFeaBeam* e = model.m_aFeaBeam.GetAt(k);
    if (e != nullptr && e->GetRfGrade(model) != 0) return 1;
  }
  return 0;
}

int CDiliang::HasRenfangGrade12(const CBaseModel& model) const {
  for (int k : m_aFeaBeam) {
    const CFeaBeam* e = model.m_aFeaBeam.GetAt(k);
    if (e != nullptr && (e->GetRfGrade(model) == 1 || e->GetRfGrade(model) == 2)) return 1;
  }
  return 0;
}

// Root moment of a cantilever of length d under a pressure running linearly from p1 to p2 over the
// width c. Two triangles with arms d / 3 and 2d / 3 give d² / 6 for the root pressure and d² / 3
// for the edge pressure. With p1 = 200, p2 = 100, c = 2, d = 0.5 and side 1 the root has 175, so M
// = (175 / 6 + 200 / 3) × 0.25 = 23.96 before the weight is taken off.
float CDiliang::CalcuFlangeMoment(const CBaseModel& model, double p1, double p2, double c, double d, int side,
                                  double f) const {
  const CDiliangDef& def = GetDef(model);
  double g = 0.0;
  if (f > 0.0) {
    const double h1 = def.m_nHf1, h2 = def.m_nHf2, gc = CalParaOf(model).dBetonVolumeWeight;
    // Flange weight times the distance of its centroid from the root; the arm becomes d / 2 for
    // equal depths. The test on the sum avoids a division by zero.
    if (h1 + h2 > 0.0) g = d * 1000.0 * (h2 + h1) * 0.5e-6 * gc * (d * (2.0 * h2 + h1) / (3.0 * (h2 + h1))) * f;
    g += GetSoilG(model) * d * (d * 0.5) * f;
  }
  if (c < 1e-6) return 0.0f;
  const double delta = (p1 - p2) * d / c;
  const double M = side != 0 ? ((p1 - delta) / 6.0 + p1 / 3.0) * d * d - g : ((p2 + delta) / 6.0 + p2 / 3.0) * d * d - g;
  // Where the weight outweighs the pressure the result is 0, so a net downward load gives no
  // design moment.
  return std::max(0.0f, static_cast<float>(M));
}

// Shear companion of CalcuFlangeMoment: the mean pressure over d times d, less the factored
// weight. With the same numbers this is (175 + 200) × 0.5 × 0.5 = 93.75. d may be shorter than the
// cantilever when the check section lies away from the web.
float CDiliang::CalcuFlangeShear(const CBaseModel& model, double p1, double p2, double c, double d, int side,
                                 double f) const {
  const CDiliangDef& def = GetDef(model);
  double g = 0.0;
  if (f > 0.0) {
    const double u = GetSoilG(model) * d * f, h1 = def.m_nHf1, h2 = def.m_nHf2;
    const double gc = CalParaOf(model).dBetonVolumeWeight;
    if (model.m_nCodeType == 2) {
      const double A = (def.m_nBf - def.m_nB) * 0.5, L = side != 0 ? A + def.m_nEc : A - def.m_nEc;
      // Depth at the check section, d metres in from the flange edge: root and edge depths of 500
      // and 300 mm, L = 600 mm and d = 0.3 m give 300 + 200 / 600 × 300 = 400 mm.
      const double hd = L > 0.0 ? h2 + (h1 - h2) / L * d * 1000.0 : h1;
      g = (h2 + hd) * d * 1000.0 * 0.5e-6 * gc * f + u;
    } else {
      g = (h1 + h2) * d * 1000.0 * 0.5e-6 * gc * f + u;
    }
  }
  if (c < 1e-6) return 0.0f;
  const double delta = (p1 - p2) * d / c;
  const double V = side != 0 ? ((p1 - delta) + p1) * d * 0.5 - g : ((p2 + delta) + p2) * d * 0.5 - g;
  return std::max(0.0f, static_cast<float>(V));
}

// The nine sections lie at eighths of the beam. Their sizes start from the calculation definition
// and stay so with fewer than eight haunch records, because n is then 0 and the station loop does
// nothing.
void CDiliang::DesignSections(const CBaseModel& model, const CCombKindLists& combs) {
  const CDiliangDef& def = GetCalcDef(model);
  int n = 0;
  double x[kMaxHaunchStations], w[kMaxHaunchStations], h[kMaxHaunchStations];
  const bool haunch = m_aRecord.GetSize() >= 8;
  if (haunch) GetHaunchStations(model, n, x, w, h);
  for (int i = 0; i < 9; ++i) {
    const double t = i * 0.125;
    m_pSect[i]->m_dB = def.m_nB;
    m_pSect[i]->m_dH = def.m_nH;
    for (int j = 0; j + 1 < n; ++j) {
      // The tolerance lets a section lying on a station match; of two segments meeting there the
      // first wins because of the break.
      if (!(x[j] - 0.001 < t && t < x[j + 1] + 0.001)) continue;
      // A segment of zero length takes its start size instead of dividing by zero. Otherwise sizes
      // run linearly: depths of 800 and 600 mm at 0 and 0.25 give 700 at t = 0.125.
      const double span = x[j + 1] - x[j], f = std::fabs(span) > 1e-12 ? (t - x[j]) / span : 0.0;
      m_pSect[i]->m_dB = w[j] + (w[j + 1] - w[j]) * f;
      m_pSect[i]->m_dH = h[j] + (h[j + 1] - h[j]) * f;
      break;
    }
  }
  switch (model.m_nCodeType) {
    case 2:
      DesignTopBending_ACI(model, combs);
      DesignBottomBending_ACI(model, combs);
      DesignShear_ACI(model, combs);
      DesignFlangeBending_ACI(model, combs);
      CheckFlangeShear_ACI(model, combs);
      break;
    case 1:
      DesignTopBending_EC2(model, combs);
      DesignBottomBending_EC2(model, combs);
      DesignShear_EC2(model, combs);
      DesignFlangeBending_EC2(model, combs);
      CheckFlangeShear_EC2(model, combs);
      break;
    // A code type other than 1 and 2 is designed by the GB steps.
    default:
      DesignTopBending(model, combs);
      DesignBottomBending(model, combs);
      DesignShear(model, combs);
      DesignFlangeBending(model, combs);
      CheckFlangeShear(model, combs);
  }
}

// Designs one face. From the moment envelope of a pass it merges two independent results into the
// sections: the largest required area and ratio, and the governing case with its combination and
// moment. The two may stem from different passes.
void CDiliang::DesignBending(const CBaseModel& model, const CCombKindLists& combs, bool top) {
  const CCalPara& para = CalParaOf(model);
  const CDiliangDef& def = GetDef(model);
  const int mk = CCalPara::kFBEAM;
  const bool flange = def.m_nB + 0.001 <= def.m_nBf;
  GbBendingIn in;
  in.b = static_cast<float>(def.m_nB);
  in.h = static_cast<float>(def.m_nH);
  if (flange && (def.m_nFlags & 1u) != 0) {
    in.topB = static_cast<float>(def.m_nBf), in.topT = (def.m_nHf1 + def.m_nHf2) * 0.5f;
  } else if (flange) {
    in.botB = static_cast<float>(def.m_nBf), in.botT = (def.m_nHf1 + def.m_nHf2) * 0.5f;
  }
  in.as = static_cast<float>(para.nBHC[mk] + 10);
  in.fy = GetRebarDesignFy(model.m_pCalPara, para.nSteelLevel[mk]);
  in.length = static_cast<float>(GetDesignLength(model));
  in.grade = static_cast<float>(para.nBetonLevel[mk]);
  in.seismicGrade = para.nBeamGuJinEQK;
  const double rhoMin = para.MINGJ[mk];
  const double refArea = static_cast<double>(def.m_nB) * def.m_nH;
  for (const Pass& pass : PassesOf(combs)) {
    double env[9];
    int comb[9];
    if (top) GetMinMWithComb(model, env, comb, pass.list->GetData(), CountOf(pass));
    else GetMaxMWithComb(model, env, comb, pass.list->GetData(), CountOf(pass));
    for (int i = 0; i < 9; ++i) {
      CDiliangSect& s = *m_pSect[i];
      double M = env[i] * (pass.kind == 0 ? para.Safety : 1.0);
      // Where the envelope has no negative moment, the top is designed for a tiny negative one,
      // and the bottom stops at 0. Without the clamp a moment of the opposite sign would go in as
      // a case of this face.
      if (top) M = std::min(M, -1e-6);
      else M = std::max(M, 0.0);
      in.kind = pass.kind;
      in.M = static_cast<float>(M);
      const GbBendingOut o = CallBeamBending(in);
      const double g = std::max(o.as39, o.as40);
      // The references pick the fields of the face being designed. Compression steel lies on the
      // opposite face, so the top design writes m_fAsBtmComp.
      float& asMax = top ? s.m_fAsTop : s.m_fAsBtm;
      float& auxMin = top ? s.m_fTopMin : s.m_fBtmMin;
      float& rsMax = top ? s.m_fRsTop : s.m_fRsBtm;
      float& gov = top ? s.m_fAsTopGov : s.m_fAsBtmGov;
      float& comp = top ? s.m_fAsBtmComp : s.m_fAsTopComp;
      float& rsGov = top ? s.m_fRsTopMin : s.m_fRsBtmMin;
      int& combGov = top ? s.m_nCombTop : s.m_nCombBtm;
      float& mGov = top ? s.m_fMTop : s.m_fMBtm;
      // The ratio is raised to the project minimum: 0.002 from the library and a minimum of 0.0025
      // enlarge the area by a quarter.
      double rhoNew = std::max<double>(o.rho, rhoMin);
      // In the civil-defence pass the library's ratio counts for a graded beam if its grade is 1
      // or 2 or this case needs more steel than the stored one; otherwise the project minimum
      // replaces it. gov must still hold the earlier result here, so this stays ahead of the
      // update below.
      if (pass.kind == 2 && !(HasRenfangGrade(model) != 0 && (HasRenfangGrade12(model) != 0 || g > gov)))
        rhoNew = rhoMin;
      asMax = std::max(asMax, MinRatioArea(o.as, o.rho, rhoNew, refArea));
      auxMin = std::min(auxMin, o.aux);
      rsMax = std::max(rsMax, static_cast<float>(rhoNew));
      if (BendingGoverns(gov, mGov, g, M)) {
        gov = static_cast<float>(g);
        comp = o.comp;
        rsGov = o.ratioGov;
        combGov = comb[i];
        mGov = static_cast<float>(M);
      }
    }
  }
}

void CDiliang::DesignTopBending(const CBaseModel& model, const CCombKindLists& combs) {
  DesignBending(model, combs, true);
}
void CDiliang::DesignBottomBending(const CBaseModel& model, const CCombKindLists& combs) {
  DesignBending(model, combs, false);
}

// Keeps three separate records per section: the case nearest the shear limit, the stirrup case and
// the torsion-steel case, which need not be the same combination.
void CDiliang::DesignShear(const CBaseModel& model, const CCombKindLists& combs) {
  const CCalPara& para = CalParaOf(model);
  const CDiliangDef& def = GetDef(model);
  const int mk = CCalPara::kFBEAM;
  GbShearIn in;
  in.b = static_cast<float>(def.m_nB);
  in.h = static_cast<float>(def.m_nH);
  in.as = static_cast<float>(para.nBHC[mk] + 10);
  const double h0 = def.m_nH - in.as;
  in.fy = GetRebarDesignFy(model.m_pCalPara, para.nSteelLevel[mk]);
  in.fyv = GetRebarDesignFy(model.m_pCalPara, para.nGJLevel[mk]);
  in.length = static_cast<float>(GetDesignLength(model));
  in.grade = static_cast<float>(para.nBetonLevel[mk]);
  in.seismicGrade = para.nBeamGuJinEQK;
  // Gives sections without a steel demand a combination to report; a recorded case overwrites it.
  if (combs.BasicNonSeismicCombs.GetSize() > 0)
    for (CDiliangSect* s : m_pSect) s->m_nCombV = s->m_nExt2 = combs.BasicNonSeismicCombs[0];
  for (const Pass& pass : PassesOf(combs)) {
    double V[9], T[9];
    int comb[9];
    GetMaxVWithComb(model, V, T, comb, pass.list->GetData(), CountOf(pass));
    const double k = pass.kind == 0 ? para.Safety : 1.0;
    for (int i = 0; i < 9; ++i) {
      CDiliangSect& s = *m_pSect[i];
      in.kind = pass.kind;
      in.V = static_cast<float>(V[i] * k);
      in.T = static_cast<float>(T[i] * k);
      in.s = s.m_fSs;
      const GbShearOut o = CallShearTorsion(in);
      // Cases are compared by utilisation, stress over limit, with a zero limit counted as 0. At
      // equal utilisation a case whose stress is not above the stored one takes over.
      const double q1 = o.limit != 0.0f ? o.stress / o.limit : 0.0, q0 = s.m_fVmax != 0.0f ? s.m_fShear3 / s.m_fVmax : 0.0;
      if (q1 > q0 || (std::fabs(q1 - q0) < 1e-10 && s.m_fShear3 > o.stress - 1e-10)) {
        s.m_fV = o.check;
        s.m_fShear3 = o.stress;
        s.m_nExt1 = comb[i];
        // The limit stress as a force: 3 N/mm² on 400 × 640 mm is 768 kN, and dividing by a factor
        // of 0.85 gives 903.5 kN.
        s.m_fExt2 = o.gammaRE != 0.0f ? static_cast<float>(o.limit * def.m_nB * h0 * 0.001 / o.gammaRE) : 0.0f;
        s.m_fExt1 = in.V;
      }
      // Keeps the forces behind the stirrups, key 4 for shear and 5 for torsion, and the limit
      // that later utilisation comparisons divide by.
      auto stirrups = [&]() {
        s.m_nCombV = comb[i];
        s.m_mapVal1[4] = in.V;
        s.m_mapVal1[5] = in.T;
        s.m_fVmax = o.limit;
        s.m_fShearMin = o.gammaRE;
        s.m_fShear1 = o.factor47;
      };
      float unused = 0.0f;
      if (o.asv39 > s.m_fAsv1) {
        s.m_fAsv1 = o.asv39;
        // asv39 writes the record only when none exists yet, which the missing key 4 shows, while
        // a larger asv38 overwrites it. The two areas themselves are separate maxima.
        if (!s.m_mapVal1.Lookup(4, unused)) stirrups();
      }
      if (o.asv38 > s.m_fAsv2) {
        s.m_fAsv2 = o.asv38;
        stirrups();
      }
      auto torsion = [&]() {
        s.m_nExt2 = comb[i];
        s.m_mapVal2[5] = in.T;
        s.m_mapVal2[4] = in.V;
      };
      if (o.tors42 > s.m_fExt3) {
        s.m_fExt3 = o.tors42;
        // Same precedence as for the stirrups: tors42 fills an empty record, a larger tors41
        // replaces it.
        if (!s.m_mapVal2.Lookup(5, unused)) torsion();
      }
      if (o.tors41 > s.m_fExt4) {
        s.m_fExt4 = o.tors41;
        // tors40 comes from the case with the largest tors41; it is not a maximum of its own.
        s.m_fExt5 = o.tors40;
        torsion();
      }
    }
  }
}

// Cantilever lengths in m. The eccentricity lengthens the first side and shortens the second:
// widths of 2000 and 500 mm with m_nEc = 100 give 0.85 and 0.65. A side that would be negative
// gets 0.
void CDiliang::FlangeLengths(const CBaseModel& model, double& l1, double& l2) const {
  const CDiliangDef& def = GetDef(model);
  l1 = std::max(0.0, ((def.m_nBf - def.m_nB) / 2.0 + def.m_nEc) * 0.001);
  l2 = std::max(0.0, ((def.m_nBf - def.m_nB) / 2.0 - def.m_nEc) * 0.001);
}

// Designs both cantilevers as a strip 1 m wide at root depth. Side 0 goes with the P1 envelope and
// side 1 with the P2 envelope, and both sides merge into one set of fields per section.
void CDiliang::DesignFlangeBending(const CBaseModel& model, const CCombKindLists& combs) {
  const CCalPara& para = CalParaOf(model);
  const CDiliangDef& def = GetDef(model);
  if (def.m_nB + 0.001 > def.m_nBf || def.m_nHf1 < 1) return;
  const int mk = CCalPara::kFBEAM;
  double L[2];
  FlangeLengths(model, L[0], L[1]);
  GbBendingIn in;
  in.b = 1000.0f;
  in.h = static_cast<float>(def.m_nHf1);
  in.as = static_cast<float>(para.nBHC[mk] + 10);
  in.fy = GetRebarDesignFy(model.m_pCalPara, para.nSteelLevel[mk]);
  in.length = def.m_nBf / 2.0f;
  in.grade = static_cast<float>(para.nBetonLevel[mk]);
  in.seismicGrade = para.nBeamGuJinEQK;
  const double rhoMin = para.MINGJ[mk];
  for (const Pass& pass : PassesOf(combs)) {
    double P1[9], P2[9];
    int C[2][9];
    GetMaxEdgeP1WithComb(model, P1, C[0], pass.list->GetData(), CountOf(pass));
    GetMaxEdgeP2WithComb(model, P2, C[1], pass.list->GetData(), CountOf(pass));
    for (int side = 0; side < 2; ++side)
      for (int i = 0; i < 9; ++i) {
        CDiliangSect& s = *m_pSect[i];
        const int c = C[side][i];
        // The weight relief uses the dead factor of the combination behind this side's edge
        // pressure; without a combination there is no relief.
        const double f = c >= 0 ? model.m_aLoadComb.GetAt(c)->GetDeadFactor() : 0.0;
        const double M = CalcuFlangeMoment(model, P1[i], P2[i], def.m_nBf * 0.001, L[side], side == 0 ? 1 : 0, f) *
                         (pass.kind == 0 ? para.Safety : 1.0);
        in.kind = pass.kind;
        in.M = static_cast<float>(M);
        const GbBendingOut o = CallBeamBending(in);
        // Takes the effective depth from the library's result, so the call above has to come
        // first.
        const double asf = FlangeBendingArea_GB(M, in.fy, o.h0);
        const double rhof = asf / (def.m_nHf1 * 1000.0);
        s.m_fFlg1 = std::max(s.m_fFlg1, o.as);
        s.m_fFlg3 = std::min(s.m_fFlg3, o.aux);
        s.m_fFlg2 = std::max(s.m_fFlg2, o.rho);
        // The flange as a footing's cantilever: As = M / (0.9 fy h0) (GB 50007-2011 8.2.12), the formula the
        // book prints.
        const double g = asf;
        if (BendingGoverns(s.m_fFlg4, s.m_fFlg6, g, M)) {
          s.m_fFlg4 = static_cast<float>(g);
          s.m_fFlg5 = static_cast<float>(rhof);
          s.m_nCombFlg = c;
          s.m_fFlg6 = static_cast<float>(M);
        }
        if (rhoMin > 1e-6) {
          s.m_fFlg2 = static_cast<float>(rhoMin);
          s.m_fFlg1 = static_cast<float>(def.m_nHf1 * rhoMin * 1000.0);
        }
      }
  }
}

void CDiliang::CheckFlangeShear(const CBaseModel& model, const CCombKindLists& combs) {
  const CCalPara& para = CalParaOf(model);
  const CDiliangDef& def = GetDef(model);
  if (def.m_nB + 0.001 > def.m_nBf || def.m_nHf1 < 1) return;
  const int mk = CCalPara::kFBEAM;
  const int grade = para.nBetonLevel[mk];
  // The resistance depends on the definition and parameters alone, so one value serves both sides
  // and the nine sections.
  const double vc = FlangeShearResistance_GB(def.m_nHf1 - (para.nBHC[mk] + 10.0), grade);
  double L[2];
  FlangeLengths(model, L[0], L[1]);
  for (const Pass& pass : PassesOf(combs)) {
    double P1[9], P2[9];
    int C[2][9];
    GetMaxEdgeP1WithComb(model, P1, C[0], pass.list->GetData(), CountOf(pass));
    GetMaxEdgeP2WithComb(model, P2, C[1], pass.list->GetData(), CountOf(pass));
    for (int side = 0; side < 2; ++side)
      for (int i = 0; i < 9; ++i) {
        CDiliangSect& s = *m_pSect[i];
        const int c = C[side][i];
        const double f = c >= 0 ? model.m_aLoadComb.GetAt(c)->GetDeadFactor() : 0.0;
        const double V =
            CalcuFlangeShear(model, P1[i], P2[i], def.m_nBf * 0.001, L[side], side == 0 ? 1 : 0, f) * para.Safety;
        double k = 1.0;
        // The resistance is scaled by the kind of the combination, looked up from its number:
        // seismic first, then civil defence with a smaller gain from grade 60 on.
        if (IsSeismicComb(combs, c)) k = kSeismicShearFactor;
        else if (IsRenfangComb(combs, c)) k = grade < 60 ? 1.2 : 1.12;
        // No shear counts as 50 to avoid the division, and larger ratios are cut to 50. A
        // resistance of 450 against a shear of 300 with k = 1 gives 1.5.
        float r = V > 0.0 ? static_cast<float>(k * vc / V) : 50.0f;
        if (r >= 50.0f) r = 50.0f;
        if (r < s.m_fFlg7) {
          s.m_fFlg7 = r;
          s.m_fFlg8 = static_cast<float>(V);
          s.m_nFlg2 = c;
        }
      }
  }
}
