// The verification manual: each check the program prints, worked by hand from its clause on a small
// model, beside the program's value. The run writes docs/VERIFICATION.md with VEZA_UPDATE_VERIFICATION=1
// and otherwise compares its text with the committed manual. A row leaving its tolerance fails, unless it
// is an open known fault (listed as such in the manual).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <numbers>
#include <string>
#include <vector>

#include "analysis/members/duji/OneFooting.h"
#include "analysis/members/punch/PunchHandFixture.h"
#include "analysis/members/punch/PunchTestInputs.h"
#include "analysis/verification/ManualRows.h"
#include "codes/BearingCapacity.h"
#include "codes/MaterialStrength.h"
#include "fea/CFsbModel.h"
#include "codes/Ec2AciFormulas.h"
#include "members/diliang/DiliangDesign.h"
#include "members/duji/DujiDesign.h"
#include "members/duji/DujiSteps.h"
#include "members/pile/CPile.h"
#include "members/pile/CSoilModel.h"
#include "model/CurCalPara.h"
#include "model/CCalPara.h"
#include "model/CLoadComb.h"
#include "stages/SoilOfRun.h"

namespace {

constexpr double kPi = std::numbers::pi;

using namespace manual;

// ---------------------------------------------------------------------------------------------------
// Isolated footing: one 600 mm column on a one-step footing, cover 40 (h0 650), C25, dead and live cases.

struct Footing : OneFooting {
  Footing(int code, double side, double h) : OneFooting(2, {{side, side, h}}) { s.M().m_nCodeType = code; }
  void Run(std::initializer_list<std::pair<int, std::initializer_list<double>>> combs) {
    Combine(combs);
    DesignAllDuji(*g_pCurModel, g_pFsbModel, g_CombKindLists, g_nQuasiComb, SoilOfRun());
  }
  const CDujiResult& R(int comb) { return *f->GetResult(comb, 1); }
  double Fy() { return GetRebarDesignFy(s.M().m_pCalPara, s.M().m_pCalPara->nSteelLevel[0]); }
  double Fyk() {
    float fyk = 0, fykc = 0;
    GetRebarFyk(s.M().m_pCalPara, s.M().m_pCalPara->nSteelLevel[0], &fyk, &fykc);
    return fyk;
  }
};

// The base is worked in 25 mm cells and pk,max read at the centre of the edge cells, 12.5 mm inside the
// edge: the moment part comes out low by 12.5/1200 (and the lift-off peak by 12.5/(3a)).
const char* const kEdgeCellFault =
    "pk,max is read at the centres of the 25 mm edge cells, 12.5 mm inside the base edge, not at the edge";

Check FootingPressure() {
  Check c{"Isolated footing: base pressure pk,avg and pk,max", "GB 50007-2011 5.2.1, 5.2.2",
          "pk = (Fk + Gk)/A; pk,max = pk + Mk/W (e ≤ b/6); pk,max = 2(Fk + Gk)/(3·l·a), a = b/2 − e (e > b/6)",
          {}};
  const double A = 2.4 * 2.4, W = 2.4 * 2.4 * 2.4 / 6;
  {
    Footing t(0, 2400, 700);
    t.Run({{2, {1.0, 1.0}}});
    const std::string in = "2400 × 2400, Fk = 1200 + 400 = 1600 kN, Gk = 0 (no self weight or cover set)";
    c.rows.push_back({"F1", "gb", "centric", in, "pk = 1600/5.76", 1600 / A, t.R(0).m_fPavg, 1e-4});
    c.rows.push_back({"F1", "gb", "centric", in, "pk,max = pk (no moment)", 1600 / A, t.R(0).m_fPmax, 1e-4});
  }
  {
    Footing t(0, 2400, 700);
    t.SetNodeLoad(0, 0, 1200, 0, 200);
    t.Run({{2, {1.0, 1.0}}});
    const std::string in = "2400 × 2400, Fk = 1600 kN, Mk = 200 kN·m about y, e = 0.125 m < b/6 = 0.4 m";
    c.rows.push_back({"F2", "gb", "load moment", in, "pk = 1600/5.76", 1600 / A, t.R(0).m_fPavg, 1e-4});
    c.rows.push_back({"F2", "gb", "load moment", in, "W = 2.4³/6 = 2.304 m³; 277.78 + 200/2.304", 1600 / A + 200 / W,
                      t.R(0).m_fPmax, 1e-3, true, kEdgeCellFault});
  }
  {
    Footing t(0, 2400, 700);
    t.f->m_pt = gePoint2d(300, 0);
    t.Run({{2, {1.0, 1.0}}});
    const std::string in = "2400 × 2400 centred 300 mm beside the column in x, Fk = 1600 kN: Mk = 1600·0.3 = 480 kN·m";
    c.rows.push_back({"F3", "gb", "member offset", in, "pk = 1600/5.76", 1600 / A, t.R(0).m_fPavg, 1e-4});
    c.rows.push_back({"F3", "gb", "member offset", in, "277.78 + 480/2.304", 1600 / A + 480 / W, t.R(0).m_fPmax, 1e-3,
                      true, kEdgeCellFault});
  }
  {
    Footing t(0, 2400, 700);
    t.f->m_dSelfWeight = 100;
    t.f->m_dSoilG = 10;
    t.Run({{2, {1.0, 1.0}}});
    const std::string in = "as F1 with the footing's weight 100 kN and a soil cover of 10 kPa: Gk = 100 + 10·5.76 = 157.6 kN";
    c.rows.push_back({"F5", "gb", "with Gk", in, "(1600 + 157.6)/5.76", 1757.6 / A, t.R(0).m_fPavg, 1e-4});
  }
  {
    Footing t(0, 2000, 600);
    t.SetNodeLoad(0, 0, 1000, 0, 500);
    t.SetNodeLoad(1, 0, 0, 0, 0);
    t.Run({{2, {1.0, 0.0}}});
    const std::string in = "2000 × 2000, Fk = 1000 kN, Mk = 500 kN·m, e = 0.5 m > b/6 = 0.333 m";
    c.rows.push_back({"F4", "gb", "lift-off", in, "pk = 1000/4", 250.0, t.R(0).m_fPavg, 1e-4});
    c.rows.push_back({"F4", "gb", "lift-off", in, "a = 1.0 − 0.5 = 0.5; 2·1000/(3·2.0·0.5)", 2000.0 / 3, t.R(0).m_fPmax,
                      1e-3, true, kEdgeCellFault});
  }
  return c;
}

Check FaCorrection() {
  Check c{"Bearing capacity fa corrected for width and depth", "GB 50007-2011 5.2.4",
          "fa = fak + ηb·γ·(b − 3) + ηd·γm·(d − 0.5), 3 ≤ b ≤ 6 m, each term not below 0", {}};
  struct In {
    const char* name;
    const char* variant;
    double b, d;
    const char* steps;
    double hand;
  };
  // fak 180 kPa, γ 18, γm 17 kN/m³, ηb 0.3, ηd 1.6.
  const In cases[] = {
      {"A1", "b and d corrected", 3.6, 2.0, "180 + 0.3·18·0.6 + 1.6·17·1.5 = 180 + 3.24 + 40.8", 224.04},
      {"A2", "b above 6 m", 7.0, 2.0, "180 + 0.3·18·3 + 1.6·17·1.5 = 180 + 16.2 + 40.8", 237.0},
      {"A3", "b below 3 m, d below 0.5 m", 2.0, 0.3, "both terms 0", 180.0},
  };
  for (const In& k : cases) {
    double fa = 0;
    CalcuFa_GB50007(&fa, 180, 18, 17, 0.3, 1.6, k.b, k.d);
    char in[160];
    std::snprintf(in, sizeof in, "fak 180, γ 18, γm 17, ηb 0.3, ηd 1.6, b %.1f m, d %.1f m", k.b, k.d);
    c.rows.push_back({k.name, "gb", k.variant, in, k.steps, k.hand, fa, 1e-6});
  }
  return c;
}

Check BearingVerdict() {
  Check c{"Bearing verdict (1 holds, 0 fails)", "GB 50007-2011 5.2.1", "pk ≤ fa and pk,max ≤ 1.2·fa", {}};
  struct In {
    const char* name;
    const char* variant;
    double p, pmax, fa;
    const char* steps;
    double hand;
  };
  const In cases[] = {
      {"B1", "both within", 200, 240, 200, "200 ≤ 200, 240 ≤ 240", 1},
      {"B2", "pk,max above 1.2·fa", 180, 241, 200, "241 > 240", 0},
      {"B3", "pk above fa", 201, 201, 200, "201 > 200", 0},
  };
  MainModelScope scope;
  for (const In& k : cases) {
    char in[96];
    std::snprintf(in, sizeof in, "pk %.0f, pk,max %.0f, fa %.0f kPa, γ0 1", k.p, k.pmax, k.fa);
    c.rows.push_back({k.name, "gb", k.variant, in, k.steps, k.hand, double(CheckBearing_GB50007(k.p, k.pmax, k.fa)), 0});
  }
  return c;
}

Check FaByShearIndices() {
  Check c{"Bearing capacity fa from the shear-strength indices", "GB 50007-2011 5.2.5, Table 5.2.5",
          "fa = Mb·γ·b + Md·γm·d + Mc·ck; b at most 6 m, at least 3 m for sand. The hand values take the table's "
          "two-decimal factors; the program's factors carry more digits (at φk 20° its fa fits Mb 0.515, Md 3.059, "
          "Mc 5.657 of the closed forms behind the table), within 0.1 %",
          {}};
  struct In {
    const char* name;
    const char* variant;
    double ck, phi, b;
    int sand;
    const char* steps;
    double hand;
  };
  // γ 18, γm 17 kN/m³, d 1.5 m.
  const In cases[] = {
      {"C1", "φk 20°", 10, 20, 2.0, 0, "Mb 0.51, Md 3.06, Mc 5.66: 0.51·18·2 + 3.06·17·1.5 + 5.66·10", 152.99},
      {"C2", "φk 30°, sand, b below 3 m", 0, 30, 2.0, 1, "Mb 1.90, Md 5.59, b → 3: 1.90·18·3 + 5.59·17·1.5", 245.145},
      {"C3", "φk 0, b above 6 m", 30, 0, 7.0, 0, "Mb 0, Md 1.00, Mc 3.14: 1.00·17·1.5 + 3.14·30", 119.7},
  };
  for (const In& k : cases) {
    double fa = 0;
    CalcuFaByShearIndex_GB50007(&fa, k.ck, k.phi, 18, 17, k.b, 1.5, k.sand);
    char in[128];
    std::snprintf(in, sizeof in, "ck %.0f kPa, φk %.0f°, γ 18, γm 17, b %.1f m, d 1.5 m%s", k.ck, k.phi, k.b,
                  k.sand ? ", sand" : "");
    c.rows.push_back({k.name, "gb", k.variant, in, k.steps, k.hand, fa, 1e-3});
  }
  return c;
}

Check SeismicFa() {
  Check c{"Seismic bearing capacity faE", "GB 50011-2010 4.2.3, Table 4.2.3",
          "faE = ζa·fa; ζa 1.5 for fak ≥ 300, 1.3 for 150 ≤ fak < 300, 1.1 for 100 ≤ fak < 150, 1.0 below 100 kPa", {}};
  struct In {
    const char* name;
    double fak, zeta;
  };
  const In cases[] = {{"E1", 320, 1.5}, {"E2", 300, 1.5}, {"E3", 299, 1.3}, {"E4", 150, 1.3},
                      {"E5", 149, 1.1}, {"E6", 100, 1.1}, {"E7", 99, 1.0}};
  for (const In& k : cases) {
    double faE = 0;
    CalcuFaE_GB50011(nullptr, &faE, 250, k.fak);
    char in[64], steps[64];
    std::snprintf(in, sizeof in, "fa 250 kPa, fak %.0f kPa, no ζa typed", k.fak);
    std::snprintf(steps, sizeof steps, "ζa = %.1f; %.1f·250", k.zeta, k.zeta);
    c.rows.push_back({k.name, "gb", k.fak >= 300 ? "fak ≥ 300" : k.fak >= 150 ? "150 ≤ fak < 300"
                                   : k.fak >= 100 ? "100 ≤ fak < 150" : "fak < 100",
                      in, steps, k.zeta * 250, faE, 1e-6});
  }
  return c;
}

Check FootingSteel() {
  Check c{"Isolated footing: bending steel at the column face", "GB 50007-2011 8.2.11, 8.2.12; EN 1992-1-1 6.1, 3.1.7; ACI 318M-14 22.2",
          "gb: M = a1²/12·(2l + a')·2p, As = M/(0.9·fy·h0); ec: μ = M/(b·d²·fcd), As = (1 − √(1 − 2μ))·b·d·fcd/fyd; "
          "aci: As = (d − √(d² − 2M/(φ·0.85·fc'·b)))·0.85·fc'·b/fy, φ 0.9",
          {}};
  const std::string in = "2400 × 2400 × 700, column 600, h0 = d = 650, C25, 1.3·1200 + 1.5·400 = 2160 kN, p = 375 kPa";
  {
    Footing t(0, 2400, 700);
    t.Run({{1, {1.3, 1.5}}});
    const double fy = t.Fy();
    const double M = 0.9 * 0.9 / 12 * (2 * 2.4 + 0.6) * 2 * 375;  // 273.375 kN·m
    c.rows.push_back({"S1", "gb", "centric", in, "a1 0.9, a' 0.6: 0.81/12·5.4·750", M, t.R(0).m_fMxMax, 1e-3});
    const double as = M * 1e6 / (0.9 * fy * 650) / 2.4;
    c.rows.push_back({"S1", "gb", "centric", in + ", fy " + Num(fy),
                      "273.375e6/(0.9·fy·650) over 2.4 m, mm²/m", as, t.R(0).m_fAsx, 1e-3});
  }
  {
    Footing t(1, 2400, 700);
    t.s.M().m_pCalPara->EuroConcreteCoef = 0.85;
    t.Run({{1, {1.3, 1.5}}});
    const double fyk = t.Fyk();
    const double M = 375 * 2.4 * 0.9 * 0.9 / 2;  // full-width strip beyond the face
    c.rows.push_back({"S2", "ec", "centric", in, "375·2.4·0.9²/2", M, t.R(0).m_fMxMax, 1e-3});
    const double fcd = 0.85 * 25 / 1.5, mu = M * 1e6 / (2400 * 650.0 * 650 * fcd);
    const double as = (1 - std::sqrt(1 - 2 * mu)) * 2400 * 650 * fcd / (fyk / 1.15) / 2.4;
    c.rows.push_back({"S2", "ec", "centric", in + ", αcc 0.85, fyk " + Num(fyk),
                      "fcd 14.17, μ = 364.5e6/(2400·650²·fcd), ω = 1 − √(1 − 2μ), mm²/m", as, t.R(0).m_fAsx, 5e-3});
  }
  {
    Footing t(2, 2400, 700);
    t.Run({{1, {1.3, 1.5}}});
    const double fy = t.Fyk();
    const double M = 375 * 2.4 * 0.9 * 0.9 / 2;
    c.rows.push_back({"S3", "aci", "centric", in, "375·2.4·0.9²/2", M, t.R(0).m_fMxMax, 1e-3});
    const double k = 0.85 * 25 * 2400;
    const double as = (650 - std::sqrt(650.0 * 650 - 2 * M * 1e6 / (0.9 * k))) * k / fy / 2.4;
    c.rows.push_back({"S3", "aci", "centric", in + ", fc' 25, fy " + Num(fy),
                      "Whitney block, φ 0.9, b 2400, mm²/m", as, t.R(0).m_fAsx, 5e-3});
  }
  {
    // 1.3·(1200 kN, My 200) + 1.5·400: N 2160, M 260 kN·m along x; p(x) = 375 + 260·x/I, I = 2.4⁴/12 = 2.7648 m⁴.
    const double I = 2.4 * 2.4 * 2.4 * 2.4 / 12, pmax = 375 + 260 * 1.2 / I, pf = 375 + 260 * 0.3 / I;
    const double mGb = 0.81 / 12 * ((2 * 2.4 + 0.6) * (pmax + pf) + (pmax - pf) * 2.4);
    // Full-width strip: 2.4·∫ p(x)(x − 0.3) dx over 0.3…1.2 = 2.4·(375·0.405 + 260/I·0.3645).
    const double mStrip = 2.4 * (375 * 0.405 + 260 / I * 0.3645);
    const std::string ein = "as S1 with My 200 kN·m in the dead case: N 2160 kN, M 260 kN·m, p = 375 + 260·x/2.7648";
    for (int code = 0; code < 3; ++code) {
      Footing t(code, 2400, 700);
      t.SetNodeLoad(0, 0, 1200, 0, 200);
      t.Run({{1, {1.3, 1.5}}});
      const CDujiResult& r = t.R(0);
      const double hi = std::max(r.m_fMxMax, r.m_fMyMax), lo = std::min(r.m_fMxMax, r.m_fMyMax);
      const std::string name = "S" + std::to_string(4 + code);
      if (code == 0) {
        c.rows.push_back({name, "gb", "load moment, heavy face", ein,
                          "pmax = " + Num(pmax) + ", p at face = " + Num(pf) + "; a1²/12·[(2l + a')(pmax + p) + (pmax − p)·l]",
                          mGb, hi, 1e-3});
        c.rows.push_back({name, "gb", "load moment, face along the moment", ein, "mean p 375: as S1", 273.375, lo, 1e-3});
      } else {
        c.rows.push_back({name, EditionName(code), "load moment, heavy face", ein,
                          "2.4·(375·0.405 + 94.04·0.3645)", mStrip, hi, 1e-3});
        c.rows.push_back({name, EditionName(code), "load moment, face along the moment", ein, "mean p 375: as S2", 364.5,
                          lo, 1e-3});
      }
    }
  }
  return c;
}

Check FootingMinSteel() {
  Check c{"Isolated footing: minimum bending steel", "GB 50007-2011 8.2.1; EN 1992-1-1 9.3.1.1, 9.2.1.1; ACI 318M-14 13.3.3.3, 8.6.1.1",
          "gb: 0.15 % of the section; ec: max(0.26·fctm/fyk, 0.0013)·b·d, fctm = 0.30·fck^(2/3); "
          "aci: 0.0020·b·h for fy < 420 MPa (0.0018·420/fy above, not below 0.0014)",
          {}};
  const std::string in = "2400 × 2400 × 700, h0 = d = 650, C25, N 2160 kN; demand below the minimum";
  {
    Footing t(0, 2400, 700);
    t.Run({{1, {1.3, 1.5}}});
    CalcuAllDujiAs(t.s.M());
    c.rows.push_back({"M1", "gb", "one step, minimum governs", in + ", demand 721.2 mm²/m (S1)",
                      "0.0015·700·1000, mm²/m", 1050.0, t.f->m_pSect->m_fAsx, 1e-3});
  }
  {
    Footing t(1, 2400, 700);
    t.s.M().m_pCalPara->EuroConcreteCoef = 0.85;
    t.Run({{1, {1.3, 1.5}}});
    const double fyk = t.Fyk(), fctm = 0.30 * std::pow(25.0, 2.0 / 3.0);
    c.rows.push_back({"M2", "ec", "per metre", in + ", fyk " + Num(fyk),
                      "fctm = 2.565; max(0.26·2.565/fyk, 0.0013)·1000·650, mm²/m",
                      std::max(0.26 * fctm / fyk, 0.0013) * 1000 * 650, t.f->m_pSectEU->m_BendX[0].fAsMin, 1e-3});
  }
  {
    Footing t(2, 2400, 700);
    t.Run({{1, {1.3, 1.5}}});
    const double fy = t.Fyk();
    const double ratio = fy < 420 ? 0.0020 : std::max(0.0018 * 420 / fy, 0.0014);
    c.rows.push_back({"M3", "aci", "per metre", in + ", fy " + Num(fy), "0.0020·1000·700 (fy < 420), mm²/m",
                      ratio * 1000 * 700, t.f->m_pSectUS->m_BendX[0].fAsMin, 1e-3});
  }
  return c;
}

Check FootingLocalCompression() {
  Check c{"Isolated footing: local compression under the column (ratio resistance / action)",
          "EN 1992-1-1 6.7(2); ACI 318M-14 22.8.3.2, 21.2.1",
          "ec: FRdu = Ac0·fcd·min(√(Ac1/Ac0), 3), Ac1 spread by at most h; aci: φBn = φ·0.85·fc'·A1·min(√(A2/A1), 2), φ 0.65",
          {}};
  const std::string in = "2400 × 2400 × 700 under a 600 × 600 column, C25, N 2160 kN";
  {
    Footing t(1, 2400, 700);
    t.s.M().m_pCalPara->EuroConcreteCoef = 0.85;
    t.Run({{1, {1.3, 1.5}}});
    const double fcd = 0.85 * 25 / 1.5, FRdu = 360000 * fcd * (1300.0 / 600) / 1e3;
    c.rows.push_back({"L1", "ec", "centric", in + ", αcc 0.85",
                      "Ac1 = (600 + 700)² within the base, root 2.167; FRdu = 360000·14.17·2.167 = 11050 kN", FRdu / 2160,
                      t.R(0).m_fCompressRatio, 1e-3});
  }
  {
    Footing t(2, 2400, 700);
    t.Run({{1, {1.3, 1.5}}});
    const double phiBn = 0.65 * 0.85 * 25 * 360000 * 2 / 1e3;
    c.rows.push_back({"L2", "aci", "centric", in + ", fc' 25",
                      "frustum 1:2 reaches the base: A2 = 2400², √(A2/A1) = 4 → 2; φBn = 0.65·0.85·25·600²·2 = 9945 kN",
                      phiBn / 2160, t.R(0).m_fCompressRatio, 1e-3});
  }
  return c;
}

Check SectionSteel() {
  Check c{"Bending steel of a rectangular section", "GB 50010-2010 6.2.10; EN 1992-1-1 6.1, 3.1.7; ACI 318M-14 22.2",
          "gb: αs = M/(α1·fc·b·h0²), ξ = 1 − √(1 − 2αs), As = α1·fc·b·ξ·h0/fy; ec: As = (1 − √(1 − 2μ))·b·d·fcd/fyd; "
          "aci: As = (d − √(d² − 2M/(φ·0.85·fc'·b)))·0.85·fc'·b/fy",
          {}};
  const double b = 300, d = 560, M = 200;
  {
    GbBendingIn in;
    in.b = 300, in.h = 600, in.as = 40, in.length = 6000, in.grade = 30, in.fy = 360, in.M = 200;
    const double as = 1 - std::sqrt(1 - 2 * M * 1e6 / (14.3 * b * d * d));
    c.rows.push_back({"R1", "gb", "singly reinforced", "300 × 600, as 40 (h0 560), C30 (fc 14.3, α1 1.0), fy 360, M 200 kN·m",
                      "αs = 0.1487, ξ = 0.1618 < ξb, 14.3·300·ξ·560/360, mm²", 14.3 * b * as * d / 360,
                      CallBeamBending(in).as, 1e-3});
  }
  {
    MainModelScope scope;
    scope.M().m_pCalPara->EuroConcreteCoef = 0.85;
    scope.M().m_pCalPara->MINGJ[0] = 0.0;
    double As = 0, spare = 0, Rs = 0;
    CalcuSectAs_EC2(scope.M(), &As, &spare, &Rs, M, 30, 500, b, d, 40);
    const double fcd = 0.85 * 30 / 1.5, mu = M * 1e6 / (b * d * d * fcd);
    c.rows.push_back({"R2", "ec", "singly reinforced", "b 300, d 560, fck 30, fyk 500, αcc 0.85, M 200 kN·m",
                      "fcd 17.0, μ = 0.1251, ω = 1 − √(1 − 2μ), ω·b·d·fcd/(500/1.15), mm²",
                      (1 - std::sqrt(1 - 2 * mu)) * b * d * fcd / (500 / 1.15), As, 1e-3});
  }
  {
    const double k = 0.85 * 30 * b;
    c.rows.push_back({"R3", "aci", "singly reinforced", "b 300, d 560, fc' 30, fy 420, M 200 kN·m, φ 0.9",
                      "(560 − √(560² − 2·200e6/(0.9·0.85·30·300)))·0.85·30·300/420, mm²",
                      (d - std::sqrt(d * d - 2 * M * 1e6 / (0.9 * k))) * k / 420, RectSteel_ACI318(M, 30, 420, b, d), 1e-3});
  }
  return c;
}

// EN 1992-1-1 6.4.4(2), 6.51: the lowest ratio vmin·(2d/a)/vEd over control perimeters at a ≤ 2d (the
// base edge 900 mm off), u = 2400 + 2π·a, the reaction inside it taken off; scanned every 0.1 mm.
double Ec2FootingPunchRatio() {
  const double d = 650, k = 1 + std::sqrt(200 / d), vmin = 0.035 * std::pow(k, 1.5) * 5;
  double best = 1e30;
  for (double a = 1; a <= 900; a += 0.1) {
    const double inside = 600 * 600 + 4 * 600 * a + kPi * a * a;
    const double v = (2160 - 375 * inside * 1e-6) * 1e3 / ((2400 + 2 * kPi * a) * d);
    best = std::min(best, vmin * 2 * d / a / v);
  }
  return best;
}

Check FootingShear() {
  Check c{"Isolated footing: punching and one-way shear (ratio resistance / action)",
          "GB 50007-2011 8.2.8; EN 1992-1-1 6.4.4, 6.2.2; ACI 318M-14 22.6.5.2, 22.5.5.1",
          "gb: Fl = pj·Al ≤ 0.7·βhp·ft·am·h0; ec: vEd = (VEd − ΔVEd)/(u·d) ≤ vRd,c·2d/a, V ≤ vmin·b·d; "
          "aci: vu = Vu/(bo·d) ≤ φ·0.33·√fc', Vu ≤ φ·0.17·√fc'·b·d",
          {}};
  const std::string in = "2400 × 2400 × 700, column 600, h0 = d = 650, C25, N 2160 kN, p = 375 kPa";
  {
    Footing t(0, 2400, 700);
    t.Run({{1, {1.3, 1.5}}});
    // Al = (1.2 − 0.3 − 0.65)·2.4 − (1.2 − 0.3 − 0.65)² = 0.5375 m², am = (600 + 1900)/2, ft 1.27, βhp 1.0.
    const double fl = 375 * 0.5375, R = 0.7 * 1.27 * 1250 * 650 * 1e-3;
    c.rows.push_back({"V1", "gb", "punching, centric", in, "Fl = 375·0.5375 = 201.6; R = 0.7·1.27·1250·650 = 722.3",
                      R / fl, t.R(0).m_fPunchRatio, 1e-3});
  }
  {
    Footing t(1, 2400, 700);
    t.s.M().m_pCalPara->EuroConcreteCoef = 0.85;
    t.Run({{1, {1.3, 1.5}}});
    c.rows.push_back({"V2", "ec", "punching, centric", in + ", ρl below the vmin limit",
                      "vmin = 0.035·1.555^1.5·√25 = 0.3393; least over a of vmin·(2d/a)·u·d/(VEd − ΔVEd), 25 mm cells",
                      Ec2FootingPunchRatio(), t.R(0).m_fPunchRatio, 1e-2});
    const double k = 1 + std::sqrt(200 / 650.0), vmin = 0.035 * std::pow(k, 1.5) * 5;
    c.rows.push_back({"V3", "ec", "one-way shear at d", in, "V = 375·(0.9 − 0.65)·2.4 = 225; vmin·2400·650 = 529.3",
                      vmin * 2400 * 650 / 1e3 / 225, t.R(0).m_fShearRatio, 1e-3});
  }
  {
    Footing t(2, 2400, 700);
    t.Run({{1, {1.3, 1.5}}});
    const double vu = (2160 - 375 * 1.25 * 1.25) * 1e3 / (5000 * 650.0);
    c.rows.push_back({"V4", "aci", "punching, centric", in + ", fc' 25",
                      "bo = 4·1250, Vu = 2160 − 375·1.25² = 1574.1, φvc = 0.75·0.33·5 = 1.2375", 1.2375 / vu,
                      t.R(0).m_fPunchRatio, 1e-3});
    c.rows.push_back({"V5", "aci", "one-way shear at d", in + ", fc' 25",
                      "Vu = 225; φVc = 0.75·0.17·5·2400·650 = 994.5", 994.5 / 225, t.R(0).m_fShearRatio, 1e-3});
  }
  return c;
}

// ---------------------------------------------------------------------------------------------------
// Raft punching by an interior column: raft 600 mm, C30, covers 40 (h0 = d = 550), column 600 × 600.

struct Raft : punchtest::PunchHandFixture {
  void TestBody() override {}
  double Ratio(int code, double n, double my, bool soil, double right = 10000, double top = 10000,
               bool seismicOnly = false) {
    Build(right, top, code);
    CCalPara& p = *s.M().m_pCalPara;
    if (code != 0) {
      for (float& f : p.dKL_k) f = 500.0f;
      p.EuroConcreteCoef = 1.0;
    }
    ColumnBody(Column(0, 0, n));
    s.M().m_aLoad[0]->m_aPointLoad2[0]->dMy = my;
    if (seismicOnly) {
      AddComb(s.M(), 1, {1.0, 1.0});  // dead with the (empty) earthquake case alone
      s.M().AddCombResults();
      BuildCombKindLists();
      s.M().CreateMemberResults();
    } else {
      Combine();
    }
    if (soil) Plates();
    ResetPunchWorkspace();
    if (body.CalcuPunch(TestPunchInput()) != 1) return 0.0;
    return Governing().dRatio;
  }
};

Check RaftPunching() {
  Check c{"Raft: punching by a column (ratio resistance / action)",
          "GB 50007-2011 8.4.7; EN 1992-1-1 6.4.3, 6.4.4; ACI 318M-14 22.6.5.2, 8.4.4.2",
          "gb: Fl = N − p·(c + 2h0)², τ = Fl/(um·h0) + αs·Munb·cAB/Is ≤ 0.7·βhp·ft; "
          "ec: vEd = β·VEd/(u1·d), β = 1 + k·MEd/VEd·u1/W1, vRd,c ≥ vmin = 0.035·k^1.5·√fck; "
          "aci: vu = Vu/(bo·d) + γv·Msc·c/Jc ≤ φ·0.33·√fc'",
          {}};
  const double h0 = 550, um = 4 * (600 + h0);
  {
    // ft 1.43 (C30), βhp 1.0, βs ≤ 2: R = 0.7·1.43 = 1.001 N/mm².
    Raft r;
    const double fl = 2000 - 100 * 1.7 * 1.7;
    const double hand = 0.7 * 1.43 / (fl * 1e3 / (um * h0));
    c.rows.push_back({"P1", "gb", "centric", "N 2000 kN, soil 100 kPa over 4 m × 4 m",
                      "Fl = 2000 − 100·1.7² = 1711; um = 4600; τ = 1711e3/(4600·550) = 0.6763; 1.001/τ", hand,
                      r.Ratio(0, 2000, 0, true), 1e-4});
  }
  {
    Raft r;
    const double fl = 2000 - 100 * 1.7 * 1.7, c1 = 600 + h0;
    const double is = c1 * h0 * h0 * h0 / 6 + c1 * c1 * c1 * h0 / 6 + c1 * h0 * c1 * c1 / 2;
    const double alpha = 1 - 1 / (1 + 2.0 / 3.0);
    const double tau = fl * 1e3 / (um * h0) + alpha * 200e6 * (c1 / 2) / is;
    c.rows.push_back({"P2", "gb", "column moment", "N 2000 kN, My 200 kN·m, soil 100 kPa over 4 m × 4 m",
                      "c1 = c2 = 1150, αs = 0.4, cAB = 575, Is = c1·h0³/6 + c1³·h0/6 + c2·h0·c1²/2; 1.001/τ",
                      0.7 * 1.43 / tau, r.Ratio(0, 2000, 200, true), 1e-3});
  }
  {
    Raft r;
    const double fl = 2000 - 100 * 1.7 * 1.7;
    const double hand = 0.7 * 1.43 / 0.85 / (fl * 1e3 / (um * h0));
    c.rows.push_back({"P9", "gb", "seismic combination", "as P1 under dead + earthquake only",
                      "γRE 0.85 (GB 50011-2010 5.4.2): R = 1.001/0.85 = 1.1776; 1.1776/0.6763", hand,
                      r.Ratio(0, 2000, 0, true, 10000, 10000, true), 1e-4});
  }
  const double k = 1 + std::sqrt(200 / h0), vmin = 0.035 * std::pow(k, 1.5) * std::sqrt(30.0);
  const double u1 = 2400 + 4 * kPi * h0;
  const double w1 = 600.0 * 600 / 2 + 600.0 * 600 + 4 * 600 * h0 + 16 * h0 * h0 + 2 * kPi * h0 * 600;
  {
    Raft r;
    c.rows.push_back({"P3", "ec", "centric", "VEd 1000 kN, fck 30, fyk 500, ρl small: vmin governs",
                      "k = 1.603, vmin = 0.3892, u1 = 2400 + 4π·550 = 9311.5 (10° chords), vmin·u1·d/VEd",
                      vmin * u1 * h0 / 1000e3, r.Ratio(1, 1000, 0, false), 3e-3});
  }
  {
    Raft r;
    const double beta = 1 + 0.6 * 100.0 / 1000 * u1 / w1 * 1000;
    c.rows.push_back({"P4", "ec", "column moment", "VEd 1000 kN, MEd 100 kN·m, fck 30",
                      "k 0.6 (c1/c2 = 1), W1 (6.41) = " + Num(w1 / 1e6) + "e6 mm², β = 1 + 0.6·0.1·u1/W1 (m→mm)",
                      vmin * u1 * h0 / (beta * 1000e3), r.Ratio(1, 1000, 100, false), 5e-3});
  }
  {
    // The raft's edges 700 mm beyond the column faces (x = 1000, and y = 1000 for the corner) cut the
    // perimeter at 2d: straight parts 1300 mm from the far face to the edge, quarter arcs of 1100 mm.
    const double arc = kPi / 2 * 1100;
    double edge = 0, corner = 0;
    {
      Raft e;  // one model scope at a time: the check runs on the main model
      edge = e.Ratio(1, 1000, 0, false, 1000, 10000);
    }
    {
      Raft k;
      corner = k.Ratio(1, 1000, 0, false, 1000, 1000);
    }
    c.rows.push_back({"P7", "ec", "edge column", "VEd 1000 kN, fck 30, raft edge 700 mm beyond the +x face",
                      "u1 = 600 + 2·1300 + 2·1727.9 = 6655.8, β 1.4 (6.4.3(6)); vmin·u1·d/(β·VEd)",
                      vmin * (600 + 2 * 1300 + 2 * arc) * h0 / (1.4 * 1000e3), edge,
                      3e-3});
    c.rows.push_back({"P8", "ec", "corner column", "VEd 1000 kN, fck 30, raft edges 700 mm beyond the +x and +y faces",
                      "u1 = 2·1300 + 1727.9 = 4327.9, β 1.5 (6.4.3(6)); vmin·u1·d/(β·VEd)",
                      vmin * (2 * 1300 + arc) * h0 / (1.5 * 1000e3), corner, 3e-3});
  }
  const double phiVc = 0.75 * 0.33 * std::sqrt(30.0);
  {
    Raft r;
    c.rows.push_back({"P5", "aci", "centric", "Vu 1000 kN, fc' 30",
                      "bo = 4600, φvc = 0.75·min(0.33, 0.17·3, 0.083·(2 + 40·550/4600))·√30 = 1.356; vu = 0.3953",
                      phiVc / (1000e3 / (um * h0)), r.Ratio(2, 1000, 0, false), 1e-4});
  }
  {
    Raft r;
    const double b = 1150, jc = h0 * b * b * b / 6 + b * h0 * h0 * h0 / 6 + h0 * b * b * b / 2;
    const double vu = 1500e3 / (um * h0) + 0.4 * 200e6 * 575 / jc;
    c.rows.push_back({"P6", "aci", "column moment", "Vu 1500 kN, Msc 200 kN·m, fc' 30",
                      "b1 = b2 = 1150, γv = 1 − 1/(1 + 2/3) = 0.4, c 575, Jc = d·b1³/6 + b1·d³/6 + d·b2·b1²/2",
                      phiVc / vu, r.Ratio(2, 1500, 200, false), 1e-3});
  }
  return c;
}

// ---------------------------------------------------------------------------------------------------
// Single pile: side and end resistance from the soil column at the pile.

Check PileEndShare() {
  Check c{"Single pile: share of the end resistance in the vertical capacity", "JGJ 94-2008 5.3.5",
          "Quk = Qsk + Qpk = u·Σ qsik·li + qpk·Ap; α = Qpk/Quk", {}};
  struct Layer {
    double bottom, qsk, qpk;
  };
  struct In {
    const char* name;
    const char* variant;
    std::vector<Layer> layers;
    const char* steps;
    double qsk;  // u·Σ qsik·li by hand, kN
    bool open;
  };
  // 600 mm round pile, top at −2 m, 15 m long (tip −17 m): u = 1.885 m, Ap = 0.2827 m², qpk 2000 kPa at the tip.
  const double u = kPi * 0.6, ap = kPi * 0.09, qp = 2000 * ap;
  const In cases[] = {
      {"Q1", "one layer", {{-40, 50, 2000}}, "Qsk = 1.885·15·50 = 1413.7; Qpk = 2000·0.2827 = 565.5", u * 15 * 50, false},
      {"Q2", "two layers, boundary at −8 m", {{-8, 40, 0}, {-40, 60, 2000}},
       "li 6.0 m (qsik 40), 9.0 m (qsik 60): Qsk = 1.885·(240 + 540) = 1470.3", u * (6 * 40 + 9 * 60), false},
      {"Q3", "two layers, boundary at −7.5 m", {{-7.5, 40, 0}, {-40, 60, 2000}},
       "li 5.5 m (qsik 40), 9.5 m (qsik 60): Qsk = 1.885·(220 + 570) = 1489.2", u * (5.5 * 40 + 9.5 * 60), false},
  };
  for (const In& k : cases) {
    MainModelScope scope;
    CBaseModel& m = scope.M();
    g_pSoilModel = new CSoilModel;
    g_pSoilData = new CSoilData;
    g_pSoilData->InitLayerSlots();
    auto* def = new CPileDef;
    def->means = 2;
    def->B = 600;
    m.m_aPileDef.Add(def);
    auto* pile = new CPile;
    pile->m_nIndex = 0;
    pile->m_nDef = 0;
    pile->m_pt = gePoint2d(3000, 4000);
    pile->m_dLength = 15;
    pile->m_dTopZ = -2;
    m.m_aPile.Add(pile);
    auto* hole = new CSoilData;
    hole->m_pos = gePoint3d(3, 4, 0);
    double top = 0;
    for (const Layer& l : k.layers) {
      auto* layer = new CSoilLayer;
      layer->m_dTop = top;
      layer->m_dBottom = l.bottom;
      layer->m_dQsk = l.qsk;
      layer->m_dQpk = l.qpk;
      hole->m_aLayer.Add(layer);
      top = l.bottom;
    }
    g_pSoilModel->m_aBorehole.Add(hole);
    g_pSoilModel->m_nMode = kSoilBoreholes;
    CalcuPileEndRatio(*g_pCurModel, g_pMainModel, CurCalPara(), {g_pSoilModel, g_pSoilData});
    const double alpha = pile->m_dALFQ;
    delete g_pSoilModel;
    g_pSoilModel = nullptr;
    delete g_pSoilData;
    g_pSoilData = nullptr;
    c.rows.push_back({k.name, "gb", k.variant, "600 mm round pile, top −2 m, length 15 m, qpk 2000 kPa at the tip",
                      std::string(k.steps) + "; α = Qpk/(Qsk + Qpk)", qp / (qp + k.qsk), alpha, 1e-4, k.open,
                      k.open ? "The side resistance is summed over ten equal slices, each taking the qsik of the layer "
                               "at its bottom, so a layer boundary inside a slice moves that slice's length to the "
                               "lower layer"
                             : ""});
  }
  return c;
}

// ---------------------------------------------------------------------------------------------------

std::string Escape(std::string s) {
  for (std::size_t i = 0; (i = s.find('|', i)) != std::string::npos; i += 2) s.replace(i, 1, "\\|");
  return s;
}

std::string Render(const std::vector<Check>& checks) {
  int rows = 0, open = 0, failing = 0;
  std::vector<std::string> cases;
  std::string body;
  for (const Check& c : checks) {
    body += "\n## " + c.title + "\n\nClause: " + c.clause + "\n\nFormula: " + Escape(c.formula) + "\n\n";
    body += "| Case | Edition | Variant | Inputs | Hand steps | Hand | Program | Difference | Tolerance | Status |\n";
    body += "|---|---|---|---|---|---|---|---|---|---|\n";
    for (const Row& r : c.rows) {
      ++rows;
      const std::string key = c.title + r.caseName;
      if (std::find(cases.begin(), cases.end(), key) == cases.end()) cases.push_back(key);
      const bool ok = Within(r);
      if (r.open) ++open;
      if (!ok && !r.open) ++failing;
      char diff[32], tol[32];
      std::snprintf(diff, sizeof diff, "%+.3f %%", 100 * RelDiff(r));
      std::snprintf(tol, sizeof tol, "%.3g %%", 100 * r.tol);
      body += "| " + r.caseName + " | " + r.edition + " | " + r.variant + " | " + Escape(r.inputs) + " | " +
              Escape(r.steps) + " | " + Num(r.hand) + " | " + Num(r.program) + " | " + diff + " | " + tol + " | " +
              (r.open ? (ok ? "open fault (now within)" : "open fault") : ok ? "pass" : "FAIL") + " |\n";
    }
  }
  std::string head =
      "# Verification manual\n\n"
      "Generated by the test label \"verification\" (tests/analysis/verification); do not edit by hand. Each row "
      "builds a small model, runs the check and sets the program's value beside a hand calculation from the "
      "clause. Rerun with VEZA_UPDATE_VERIFICATION=1 to rewrite this file.\n\n";
  head += "Rows: " + std::to_string(rows) + "; cases: " + std::to_string(cases.size()) +
          "; open known faults: " + std::to_string(open) + "; failing: " + std::to_string(failing) + ".\n";
  std::string faults = "\n## Faults found\n\n";
  int listed = 0;
  for (const Check& c : checks)
    for (const Row& r : c.rows)
      if (r.open) {
        ++listed;
        char diff[32];
        std::snprintf(diff, sizeof diff, "%+.3f %%", 100 * RelDiff(r));
        faults += "- " + c.title + ", " + r.caseName + " (" + r.edition + ", " + r.variant + "): hand " + Num(r.hand) +
                  ", program " + Num(r.program) + " (" + diff + "). " + r.fault + ".\n";
      }
  if (listed == 0) faults += "None.\n";
  const std::string left =
      "\n## Not yet covered\n\n"
      "Checks the books print that have no row here yet: settlement (GB 50007 5.3.5, JGJ 94 5.5); single-pile "
      "capacity in compression, tension and lateral (JGJ 94 5.3, 5.4.5, 5.7) and pile uplift under water; "
      "punching of raft edge and corner columns under gb and aci, of walls, of piles and of thickened zones; "
      "pile caps of 1-n piles (punching, shear, bending and ties); foundation beams, tie beams and strip "
      "footings; waterproof slabs; anti-floating; stepped, sloped and beam footings; footings under water and "
      "seismic combinations against faE; plate-designed footing steel under ec and aci.\n";
  return head + body + faults + left;
}

std::string SourcePath(const std::string& relative) {
  const char* src = std::getenv("VEZA_SOURCE_DIR");
  return std::string(src != nullptr ? src : ".") + "/" + relative;
}

TEST(VerificationManual, EveryRowWithinItsToleranceAndTheManualCurrent) {
  std::vector<Check> checks;
  checks.push_back(FootingPressure());
  checks.push_back(BearingVerdict());
  checks.push_back(FaCorrection());
  checks.push_back(FaByShearIndices());
  checks.push_back(SeismicFa());
  checks.push_back(FootingSteel());
  checks.push_back(SectionSteel());
  checks.push_back(FootingMinSteel());
  checks.push_back(FootingShear());
  checks.push_back(FootingLocalCompression());
  checks.push_back(RaftPunching());
  checks.push_back(PileEndShare());
  for (Check& c : PileAndCapChecks()) checks.push_back(std::move(c));
  for (const Check& c : checks)
    for (const Row& r : c.rows)
      if (!r.open)
        EXPECT_TRUE(Within(r)) << c.title << " " << r.caseName << " (" << r.edition << ", " << r.variant
                               << "): hand " << r.hand << ", program " << r.program;
  const std::string text = Render(checks);
  const std::string path = SourcePath("docs/VERIFICATION.md");
  const char* update = std::getenv("VEZA_UPDATE_VERIFICATION");
  if (update != nullptr && std::string(update) == "1") {
    std::ofstream(path, std::ios::binary) << text;
    return;
  }
  std::ifstream in(path, std::ios::binary);
  const std::string committed((std::istreambuf_iterator<char>(in)), {});
  if (text == committed) return;
  std::size_t at = 0;
  while (at < text.size() && at < committed.size() && text[at] == committed[at]) ++at;
  const std::size_t line = text.rfind('\n', at == 0 ? 0 : at - 1);
  const std::size_t from = line == std::string::npos ? 0 : line + 1;
  ADD_FAILURE() << "docs/VERIFICATION.md is not this build's (rerun with VEZA_UPDATE_VERIFICATION=1); first differing line:\n"
                << text.substr(from, text.find('\n', from) - from) << "\ncommitted:\n"
                << committed.substr(from, committed.find('\n', from) - from);
}

}  // namespace
