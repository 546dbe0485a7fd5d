// Section design of tie beams: bending with axial tension, shear and torsion under GB 50010-2010,
// ACI 318M-14 and EN 1992-1-1, through the member-design library.
//
// Layer  members/laliang: called by the reinforcement stage (StagedRun.cpp) through DesignAllLaliangBars,
//        after the tie-beam frame runs of stages/LaliangTransfer.cpp.
// In     the model (tie beams with their case results, definitions and lines, combinations, parameters
//        "nBHC", "nSteelLevel", "nGJLevel", "MINGJ", "Safety", "nBeamGuJinEQK", "m_nFBeamSteelSpace",
//        "EuroConcreteCoef" and the tie-beam concrete, edition m_nCodeType) and its combination lists
//        (basic, non-seismic, seismic and civil-defence); the result of the last transfer run.
// Out    per tie beam the nine sections CLaliangSect: top and bottom steel with their governing
//        combination and forces, stirrups and torsion steel, the shear-section ratio; the dead and live
//        moments m_fCrackM for the crack check.
// Sets   nothing global; a failed transfer run leaves every tie beam undesigned (one line says so).
// Steps  1. the sections' start values; the section, concrete and steel of the beam, its design length
//           (that of its tie-beam line)
//        2. bending with tension per combination and section: each face (GB 50010-2010 6.2.23, γ0 on
//           basic non-seismic combinations, γRE on seismic ones; ACI 318M-14 22.4; EN 1992-1-1 6.1), at
//           least the minimum ratio
//        3. shear and torsion: GB 50010-2010 6.3 over the three kinds of basic combination (the one of the
//           largest |V| + 0.2 N each), ACI 318M-14 22.5, 22.7 per combination, EN 1992-1-1 6.2, 6.3 over
//           the basic combinations
//        4. the moments of the dead and live cases (or plan dead and live) for the crack check
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "model/RunContext.h"
#include "model/ModelParams.h"
#include "classlib/CException.h"
#include "codes/MaterialStrength.h"
#include "session/StagedRunEntries.h"
#include "framework/CommandFunc.h"
#include "hostapi/VezaHost.h"
#include "model/CCalPara.h"
#include "members/laliang/CLaliang.h"
#include "members/laliang/LaliangSteps.h"
#include "memberdesign/RK_C.h"
#include "memberdesign/SeismicResistanceFactors.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"

namespace {

enum Edition { kGB = 0, kEU = 1, kUS = 2 };

// Arguments of one library call: float slots by default, int slots where set; outputs read as floats.
template <int N>
class Call {
 public:
  Call() {
    for (int i = 0; i < N; ++i) m_p[i] = &m_f[i];
  }
  Call& F(int pos, double v) {
    m_f[pos - 1] = static_cast<float>(v);
    m_p[pos - 1] = &m_f[pos - 1];
    return *this;
  }
  Call& I(int pos, int v) {
    m_i[pos - 1] = v;
    m_p[pos - 1] = &m_i[pos - 1];
    return *this;
  }
  Call& Null(int pos) {
    m_p[pos - 1] = nullptr;
    return *this;
  }
  double Out(int pos) const { return m_f[pos - 1]; }
  void* const* P() const { return m_p; }

 private:
  float m_f[N] = {};
  std::int32_t m_i[N] = {};
  void* m_p[N];
};

struct Inputs {
  float b = 0, h = 0, a = 0, h0 = 0, L = 0;
  float grade = 20;
  float fy = 0, fyv = 0;    // GB design strengths
  float fyk = 0, fyvk = 0;  // characteristic strengths
  double rhoMin = 0.0015;
  double safety = 1.0;
  int eqk = 5;
};

// αcc of EN 1992-1-1 3.1.6(1): the project's value, the one the books print.
float LaliangAlphaCc(const CBaseModel& model) {
  const double v = CalParaOf(model).EuroConcreteCoef;
  return v > 0.0 ? static_cast<float>(v) : 1.0f;
}

Inputs GetInputs(const CBaseModel& model, const CLaliang& t) {
  const CCalPara& p = CalParaOf(model);
  const CLaliangDef& d = t.GetDef(model);
  Inputs in;
  in.b = static_cast<float>(d.B);
  in.h = static_cast<float>(d.h);
  in.L = static_cast<float>(t.GetDesignLength(model));
  const int k = CCalPara::kLL;
  in.grade = static_cast<float>(ConcreteOfEdition(model, k));
  in.a = static_cast<float>(p.nBHC[k] + 10);
  in.h0 = in.h - in.a;
  in.rhoMin = p.MINGJ[k];
  in.safety = p.Safety;
  in.eqk = p.nBeamGuJinEQK;
  in.fy = GetRebarDesignFy(model.m_pCalPara, p.nSteelLevel[k]);
  in.fyv = GetRebarDesignFy(model.m_pCalPara, p.nGJLevel[k]);
  GetRebarFyk(model.m_pCalPara, p.nSteelLevel[k], &in.fyk, nullptr);
  GetRebarFyk(model.m_pCalPara, p.nGJLevel[k], &in.fyvk, nullptr);
  return in;
}

float RecordedValue(const CIntFloatMap& map, int key) {
  float v = 0.0f;
  return map.Lookup(key, v) ? v : 0.0f;
}

// Tie rule of ACI: when new and stored differ by less than 1e-6 the larger (or equal) magnitude of the
// recorded force decides; negative values change nothing.
bool AciGoverns(double g, double s, double force, double recorded) {
  if (g < 0.0 || s < 0.0) return false;
  if (std::fabs(g - s) < 1e-6) return std::fabs(force - recorded) < 1e-6 || std::fabs(force) > std::fabs(recorded);
  return g > s;
}

// One block of the section record: top or bottom.
struct Face {
  float *as, *minOut, *rs, *gov, *comp, *rsMin;
  int* comb;
  CIntFloatMap* map;
};

Face FaceOf(CLaliangSect& s, int top) {
  if (top != 0) return {&s.m_fAsTop, &s.m_fTopMin, &s.m_fRsTop, &s.m_fAsTopGov, &s.m_fAsBtmComp, &s.m_fRsTopMin, &s.m_nCombTop, &s.m_mapTop};
  return {&s.m_fAsBtm, &s.m_fBtmMin, &s.m_fRsBtm, &s.m_fAsBtmGov, &s.m_fAsTopComp, &s.m_fRsBtmMin, &s.m_nCombBtm, &s.m_mapBtm};
}

void Govern(const Face& f, double g, double comp, double rsMin, int c, double n, double m) {
  *f.gov = static_cast<float>(g);
  *f.comp = static_cast<float>(comp);
  *f.rsMin = static_cast<float>(rsMin);
  *f.comb = c;
  f.map->SetAt(0, static_cast<float>(n));
  f.map->SetAt(2, static_cast<float>(m));
}

// Outputs of one shear call, in the units of the section record.
struct ShearOut {
  double asv1 = 0, asv2 = 0, astl1 = 0, astl2 = 0, ast = 0;
  double num = 0, den = 1;     // section-limit ratio
  double excV = 0;             // flag stored in m_fExcV
  bool setExc = true;          // EC2 sets the flag only above the limit
  double vmax = 0;
  double factor = 1, out = 0;  // m_fShearFactor, m_fShearOut
  bool setFactor = true;
  double den2 = 1;             // m_fVRatioDen of step 4 (EC2 bounds its ratio)
};

// Steps of the shear record common to the editions; aci selects the tie rule of steps 4 and 5.
void StoreShear(CLaliangSect& s, const ShearOut& o, int c, double v, double t, double n, bool aci) {
  const double stored = s.m_fVRatioNum / static_cast<double>(s.m_fVRatioDen);
  const double r = o.num / o.den;
  if (r > stored || (std::fabs(r - stored) < 1e-10 && s.m_fVRatioNum > o.num - 1e-10)) {
    if (o.setExc) s.m_fExcV = static_cast<float>(o.excV);
    s.m_fVRatioNum = static_cast<float>(o.num);
    s.m_nCombVmax = c;
    s.m_fVmax = static_cast<float>(o.vmax);
    s.m_fVChk = static_cast<float>(v);
  }
  auto record = [&](double den) {
    s.m_nCombV = c;
    s.m_mapShear.SetAt(3, static_cast<float>(v));
    s.m_mapShear.SetAt(4, static_cast<float>(t));
    s.m_mapShear.SetAt(0, static_cast<float>(n));
    s.m_fVRatioDen = static_cast<float>(den);
    if (o.setFactor) {
      s.m_fShearFactor = static_cast<float>(o.factor);
      s.m_fShearOut = static_cast<float>(o.out);
    }
  };
  auto torsion = [&]() {
    s.m_nCombT = c;
    s.m_mapTorsion.SetAt(4, static_cast<float>(t));
    s.m_mapTorsion.SetAt(3, static_cast<float>(v));
    s.m_mapTorsion.SetAt(0, static_cast<float>(n));
  };
  float dummy = 0.0f;
  // ACI: the book prints the larger of the two stirrup areas beside the recorded V, N and combination, so
  // the record follows the combination whose larger area governs.
  const bool aciRecord = aci && AciGoverns(std::max(o.asv1, o.asv2), s.GetAsv(), v, RecordedValue(s.m_mapShear, 3));
  if (o.asv1 > s.m_fAsv1) {
    s.m_fAsv1 = static_cast<float>(o.asv1);
    if (!aci && !s.m_mapShear.Lookup(3, dummy)) record(o.den);
  }
  if (o.astl1 > s.m_fAstl1) {
    s.m_fAstl1 = static_cast<float>(o.astl1);
    if (!s.m_mapTorsion.Lookup(4, dummy)) torsion();
  }
  const bool step4 = aci ? AciGoverns(o.asv2, s.m_fAsv2, v, RecordedValue(s.m_mapShear, 3)) : o.asv2 > s.m_fAsv2;
  if (step4) {
    s.m_fAsv2 = static_cast<float>(o.asv2);
    if (!aci) record(o.den2);
  }
  if (aciRecord) record(o.asv2 >= o.asv1 ? o.den2 : o.den);
  const bool step5 = aci ? AciGoverns(o.astl2, s.m_fAstl2, t, RecordedValue(s.m_mapTorsion, 4)) : o.astl2 > s.m_fAstl2;
  if (step5) {
    s.m_fAstl2 = static_cast<float>(o.astl2);
    s.m_fAst1 = static_cast<float>(o.ast);
    torsion();
  }
}

const CIntArray& Lists(const CCombKindLists& combs, int which) {
  switch (which) {
    case 1: return combs.BasicNonSeismicCombs;
    case 2: return combs.BasicSeismicCombs;
    case 3: return combs.BasicRenfangCombs;
    default: return combs.BasicCombs;
  }
}

}  // namespace

void CLaliang::DesignBending(const CBaseModel& model, const CCombKindLists& combs, int top, int edition) {
  const Inputs in = GetInputs(model, *this);
  const CIntArray& list = Lists(combs, 0);
  Call<44> gb;
  Call<28> us;
  Call<25> eu;
  for (INT_PTR i = 0; i < list.GetSize(); ++i) {
    const int c = list[i];
    const CLaliangResult* r = MakeCombResult(model, c);
    const double nmax = *std::max_element(r->m_dN, r->m_dN + 9);
    const double g = edition == kGB ? GetCombImportanceFactor(model, c) : 1.0;
    // GB 50011-2010 5.4.2, GB 50010-2010 11.1.6: a seismic combination's resistance over γRE, 0.85 for a beam
    // in eccentric tension, 0.75 in bending alone; taken on the forces the section is designed for.
    const double re = edition == kGB && IsSeismicComb(combs, c) != 0
                          ? (nmax > 0.0 ? kGammaReEccentricTension : kGammaReBending)
                          : 1.0;
    for (int s = 0; s < 9; ++s) {
      const Face f = FaceOf(*m_pSect[s], top);
      double m = r->m_dM[s];
      if (top != 0 ? m > 0.0 : m < 0.0) m = 0.0;
      double as = 0, rho = 0, minOut = 0, usTension = 0;
      if (edition == kGB) {
        gb.F(1, in.b).F(2, in.h).F(3, in.a).F(4, in.a).F(5, in.L).F(6, in.grade).F(7, in.fy).F(8, in.fy);
        gb.I(16, 5).I(17, 0).I(18, 1).F(19, re * g * m).F(20, re * g * nmax).F(21, 0).F(22, 0).I(23, 1).Null(43).Null(44);
        const void* const* p = gb.P();
        auto* q = const_cast<void**>(p);
        beam_bending_tension(q[0], q[1], q[2], q[3], q[4], q[5], q[6], q[7], q[8], q[9], q[10], q[11], q[12], q[13],
                             q[14], q[15], q[16], q[17], q[18], q[19], q[20], q[21], q[22], q[23], q[24], q[25], q[26],
                             q[27], q[28], q[29], q[30], q[31], q[32], q[33], q[34], q[35], q[36], q[37], q[38], q[39],
                             q[40], q[41], q[42], q[43]);
        as = gb.Out(38), rho = gb.Out(40), minOut = gb.Out(42);
      } else if (edition == kUS) {
        const double mu = top != 0 ? std::min(m, -1e-6) : std::max(m, 1e-6);
        // ACI 318M-14 22.4 with the axial tension Nu: beyond the bars (e > h/2 − a) the block takes the moment
        // about the tension steel, |Mu| − Nu·(h/2 − a), and the steel adds Nu/φ; within them both layers are
        // in tension, As = Nu/φ·(e + h/2 − a)/(fy·(h − 2a)). φ 0.9, tension-controlled.
        const double nu = std::max(nmax, 0.0), arm = in.h / 2.0 - in.a;
        const double e = nu > 0.0 ? std::fabs(mu) * 1000.0 / nu : 0.0;
        const bool within = nu > 0.0 && e <= arm;
        const double ms = within ? 1e-6 : std::max(std::fabs(mu) - nu * arm / 1000.0, 1e-6);
        us.F(1, 0).I(2, 1).F(5, in.b).F(6, in.h).F(11, in.a).F(12, in.a).F(13, in.grade).F(14, in.fyk);
        us.F(15, mu < 0.0 ? -ms : ms).Null(27).Null(28);
        auto* q = const_cast<void**>(us.P());
        ACI14_beam_moment(q[0], q[1], q[2], q[3], q[4], q[5], q[6], q[7], q[8], q[9], q[10], q[11], q[12], q[13], q[14],
                          q[15], q[16], q[17], q[18], q[19], q[20], q[21], q[22], q[23], q[24], q[25], q[26], q[27]);
        usTension = us.Out(23);
        if (nu > 0.0 && in.fyk > 0.0)
          usTension = within ? nu * 1e3 / 0.9 * (e + arm) / (in.fyk * (in.h - 2.0 * in.a))
                             : usTension + nu * 1e3 / (0.9 * in.fyk);
        as = std::max(usTension, us.Out(25));
        rho = in.h0 > 0.0f ? as / (in.b * in.h0) : us.Out(21);
        minOut = us.Out(22);
        m = mu;
      } else {
        eu.F(2, 1.0).F(4, in.b).F(5, in.h).F(6, in.a).F(7, in.a).F(8, in.grade).F(9, in.fyk).F(10, m).F(11, 1.0);
        eu.F(12, nmax).F(13, LaliangAlphaCc(model)).F(14, 0.85);
        auto* q = const_cast<void**>(eu.P());
        ec2_beam_tension_moment(q[0], q[1], q[2], q[3], q[4], q[5], q[6], q[7], q[8], q[9], q[10], q[11], q[12], q[13],
                                q[14], q[15], q[16], q[17], q[18], q[19], q[20], q[21], q[22], q[23], q[24]);
        as = eu.Out(23), rho = eu.Out(19), minOut = eu.Out(20);
      }
      const double rho2 = std::max(rho, in.rhoMin);
      const double as2 = rho > 0.0 ? as / rho * rho2 : as;
      *f.as = std::max(*f.as, static_cast<float>(as2));
      *f.minOut = std::min(*f.minOut, static_cast<float>(minOut));
      *f.rs = std::max(*f.rs, static_cast<float>(rho2));
      if (edition == kGB) {
        const double gov = std::max(gb.Out(32), gb.Out(33));
        if (gov + 1e-6 > *f.gov)
          Govern(f, gov, std::max({gb.Out(34), gb.Out(35), gb.Out(39)}), gb.Out(36), c, g * nmax, g * m);
      } else if (edition == kUS) {
        if (AciGoverns(usTension, *f.gov, m, RecordedValue(*f.map, 2)))
          Govern(f, usTension, us.Out(24), in.h0 > 0.0f ? usTension / (in.b * in.h0) : us.Out(20), c, nmax, m);
      } else if (eu.Out(21) + 1e-6 > *f.gov) {
        Govern(f, eu.Out(21), std::max(eu.Out(22), eu.Out(25)), eu.Out(18), c, nmax, m);
      }
    }
    DeleteCombResult(c);
  }
}

void CLaliang::DesignBendingTopGB(const CBaseModel& model, const CCombKindLists& combs) {
  DesignBending(model, combs, 1, kGB);
}
void CLaliang::DesignBendingBtmGB(const CBaseModel& model, const CCombKindLists& combs) {
  DesignBending(model, combs, 0, kGB);
}
void CLaliang::DesignBendingTopUS(const CBaseModel& model, const CCombKindLists& combs) {
  DesignBending(model, combs, 1, kUS);
}
void CLaliang::DesignBendingBtmUS(const CBaseModel& model, const CCombKindLists& combs) {
  DesignBending(model, combs, 0, kUS);
}
void CLaliang::DesignBendingTopEU(const CBaseModel& model, const CCombKindLists& combs) {
  DesignBending(model, combs, 1, kEU);
}
void CLaliang::DesignBendingBtmEU(const CBaseModel& model, const CCombKindLists& combs) {
  DesignBending(model, combs, 0, kEU);
}

void CLaliang::DesignShearTorsionGB(const CBaseModel& model, const CCombKindLists& combs) {
  const Inputs in = GetInputs(model, *this);
  const CIntArray& first = Lists(combs, 1);
  if (first.GetSize() > 0)
    for (CLaliangSect* s : m_pSect) s->m_nCombV = s->m_nCombT = first[0];
  for (int pass = 0; pass < 3; ++pass) {
    const CIntArray& list = Lists(combs, pass + 1);
    if (list.GetSize() == 0) continue;
    const double f = pass == 0 ? in.safety : 1.0;
    double v[9], t[9], n[9];
    int comb[9];
    GetMaxVWithComb(model, v, t, n, comb, list.GetData(), static_cast<int>(list.GetSize()));
    for (int s = 0; s < 9; ++s) {
      CLaliangSect& sect = *m_pSect[s];
      Call<52> k;
      k.I(1, 1).F(3, in.b).F(4, in.h).F(9, in.a).F(10, 1.0).F(11, in.L).F(12, in.grade).F(13, in.fyv).F(14, in.fy);
      k.F(15, sect.m_fSs).I(16, in.eqk).I(17, pass).F(19, 45.0).F(20, v[s] * f).F(22, t[s] * f).F(23, -n[s] * f);
      k.I(28, 1).Null(51).Null(52);
      auto* q = const_cast<void**>(k.P());
      gj_shear_torsion(q[0], q[1], q[2], q[3], q[4], q[5], q[6], q[7], q[8], q[9], q[10], q[11], q[12], q[13], q[14],
                       q[15], q[16], q[17], q[18], q[19], q[20], q[21], q[22], q[23], q[24], q[25], q[26], q[27], q[28],
                       q[29], q[30], q[31], q[32], q[33], q[34], q[35], q[36], q[37], q[38], q[39], q[40], q[41], q[42],
                       q[43], q[44], q[45], q[46], q[47], q[48], q[49], q[50], q[51]);
      ShearOut o;
      o.asv1 = k.Out(39), o.asv2 = k.Out(38), o.astl1 = k.Out(42), o.astl2 = k.Out(41), o.ast = k.Out(40);
      o.num = k.Out(49);
      o.den = o.den2 = k.Out(36) > 0.0 ? k.Out(36) : 99999.0;
      o.excV = k.Out(33);
      o.factor = k.Out(30), o.out = k.Out(47);
      o.vmax = k.Out(30) > 0.0 ? k.Out(36) * in.b * in.h0 * 0.001 / k.Out(30) : 0.0;
      StoreShear(sect, o, comb[s], v[s] * f, t[s] * f, n[s] * f, false);
    }
  }
}

void CLaliang::DesignShearTorsionUS(const CBaseModel& model, const CCombKindLists& combs) {
  const Inputs in = GetInputs(model, *this);
  const CIntArray& list = Lists(combs, 0);
  for (INT_PTR i = 0; i < list.GetSize(); ++i) {
    const int c = list[i];
    const CLaliangResult* r = MakeCombResult(model, c);
    const double nmax = *std::max_element(r->m_dN, r->m_dN + 9);
    const int seismic = IsLoadedSeismicComb(model, combs, c);
    for (int s = 0; s < 9; ++s) {
      CLaliangSect& sect = *m_pSect[s];
      Call<30> k;
      k.I(2, 1).F(4, in.b).F(5, in.h).F(6, in.a).F(7, sect.m_fSs).F(8, in.grade).F(9, in.fyvk).F(10, in.fyk);
      k.F(11, r->m_dV[s]).F(12, r->m_dT[s]).F(13, -nmax).I(14, seismic);
      k.Null(29).Null(30);
      auto* q = const_cast<void**>(k.P());
      ACI14_shear_torsion(q[0], q[1], q[2], q[3], q[4], q[5], q[6], q[7], q[8], q[9], q[10], q[11], q[12], q[13], q[14],
                          q[15], q[16], q[17], q[18], q[19], q[20], q[21], q[22], q[23], q[24], q[25], q[26], q[27],
                          q[28], q[29]);
      ShearOut o;
      o.asv1 = k.Out(22), o.asv2 = k.Out(18), o.astl1 = k.Out(23), o.astl2 = k.Out(20), o.ast = k.Out(19);
      o.num = k.Out(26);
      o.den = o.den2 = k.Out(27) > 0.0 ? k.Out(27) : 99999.0;
      o.excV = k.Out(28) == -1.0 ? 99999.0 : 0.0;
      o.vmax = k.Out(27) * in.b * in.h0 * 0.001;
      o.setFactor = false;
      StoreShear(sect, o, c, r->m_dV[s], r->m_dT[s], nmax, true);
    }
    DeleteCombResult(c);
  }
}

void CLaliang::DesignShearTorsionEU(const CBaseModel& model, const CCombKindLists& combs) {
  const Inputs in = GetInputs(model, *this);
  const CIntArray& list = Lists(combs, 0);
  if (list.GetSize() == 0) return;
  for (CLaliangSect* s : m_pSect) s->m_nCombV = s->m_nCombT = list[0];
  double v[9], t[9], n[9];
  int comb[9];
  GetMaxVWithComb(model, v, t, n, comb, list.GetData(), static_cast<int>(list.GetSize()));
  for (int s = 0; s < 9; ++s) {
    CLaliangSect& sect = *m_pSect[s];
    Call<32> k;
    k.F(2, 1.0).F(4, in.b).F(5, in.h).F(6, in.a).F(7, sect.m_fSs).F(8, in.grade).F(9, in.fyvk).F(10, in.fyk);
    k.F(11, v[s]).F(12, t[s]).F(13, -n[s]).F(15, 45.0).F(16, 1.0).F(18, LaliangAlphaCc(model)).F(19, 0.85).Null(31).Null(32);
    auto* q = const_cast<void**>(k.P());
    ec2_shear_torsion(q[0], q[1], q[2], q[3], q[4], q[5], q[6], q[7], q[8], q[9], q[10], q[11], q[12], q[13], q[14],
                      q[15], q[16], q[17], q[18], q[19], q[20], q[21], q[22], q[23], q[24], q[25], q[26], q[27], q[28],
                      q[29], q[30], q[31]);
    const double bh0 = in.b * in.h0;
    // A section without shear gives ratio 0: bounded so that the limit and the denominator stay finite.
    const double r = std::max(static_cast<double>(k.Out(29)), 1e-4);
    ShearOut o;
    o.asv1 = k.Out(25), o.asv2 = k.Out(21), o.astl1 = k.Out(26), o.astl2 = k.Out(23), o.ast = k.Out(22);
    o.num = bh0 > 0.0 ? v[s] / bh0 : 0.0;
    o.den = o.den2 = o.num / r;
    if (!(o.den > 0.0)) o.den = o.den2 = 99999.0;
    o.setExc = k.Out(29) > 1.0;
    o.excV = 99999.0;
    o.vmax = o.num / r * bh0;
    o.factor = 1.0, o.out = 1.0;
    StoreShear(sect, o, comb[s], v[s], t[s], n[s], false);
  }
}

void DesignAllLaliang(CBaseModel& model, const CCombKindLists& combs) {
  const float ss = CalParaOf(model).m_nFBeamSteelSpace;
  for (CLaliang* t : model.m_aLaliang) {
    if (t == nullptr) continue;
    QProcessUI_StepIt();
    for (CLaliangSect* s : t->m_pSect) s->Initialize(ss);
    switch (model.m_nCodeType) {
      case 2:
        t->DesignBendingTopUS(model, combs);
        t->DesignBendingBtmUS(model, combs);
        t->DesignShearTorsionUS(model, combs);
        break;
      case 1:
        t->DesignBendingTopEU(model, combs);
        t->DesignBendingBtmEU(model, combs);
        t->DesignShearTorsionEU(model, combs);
        break;
      default:
        t->DesignBendingTopGB(model, combs);
        t->DesignBendingBtmGB(model, combs);
        t->DesignShearTorsionGB(model, combs);
        break;
    }
  }
}

void SetLaliangCrackMoments(CBaseModel& model) {
  if (model.m_aLoadComb.GetSize() == 0) return;
  const CLoadComb* first = model.m_aLoadComb[0];
  const int k = first != nullptr && first->IsHasPmLoad() != 0 ? 8 : 0;
  for (CLaliang* t : model.m_aLaliang) {
    if (t == nullptr) continue;
    QProcessUI_StepIt();
    const CLaliangResult* dead = t->m_arrCaseResult.GetAt(k);
    const CLaliangResult* live = t->m_arrCaseResult.GetAt(k + 1);
    if (dead == nullptr || live == nullptr) AfxThrowInvalidArgException();
    for (int s = 0; s < 9; ++s) {
      t->m_fCrackM[s][0] = static_cast<float>(dead->m_dM[s]);
      t->m_fCrackM[s][1] = static_cast<float>(live->m_dM[s]);
    }
  }
}

void DesignAllLaliangBars(const RunContext& run) {
  if (run.model.m_aLaliang.GetSize() == 0) return;
  if (GetLaliangTransferState() == 0) {
    CommandFunc::RefPrint(L"拉梁内力计算失败，不进行拉梁配筋计算!", 0);
    return;
  }
  DesignAllLaliang(run.model, run.combs);
  SetLaliangCrackMoments(run.model);
}
