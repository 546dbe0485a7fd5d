// The verification manual's rows for pile caps under EC2 and ACI 318M-14 (punching and one-way shear) and
// for caps on one pile: each case built on a one-cap model and worked by hand from its clause.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "analysis/members/dais/DaisCapFixture.h"
#include "model/RunContext.h"
#include "analysis/verification/ManualRows.h"
#include "analysis/verification/MemberPlaces.h"
#include "codes/MaterialStrength.h"
#include "members/dais/CDais.h"
#include "members/dais/CDaisSectEdition.h"
#include "members/dais/DaisDesign.h"
#include "members/dais/DaisSteps.h"
#include "session/StagedRunEntries.h"
#include "stages/SoilOfRun.h"
#include "fea/CFsbModel.h"

namespace manual {
namespace {

constexpr double kPi = std::numbers::pi;

// A rectangular one-step cap at the origin on its piles, C30 (fck = fc' 30), cover 50 (d = h − 60), αcc 1.0,
// γ0 1, the user's minimum ratio `minRatio`; the column load in the dead case, combination 1.0 × dead.
struct CodeCap : OneCap {
  CodeCap(int code, double sx, double sy, int h, double column, const std::vector<std::pair<double, double>>& piles,
          int size = 400, bool round = false, double minRatio = 0.0)
      : OneCap(sx, sy, h, column, piles, size, round) {
    CCalPara& p = *s.M().m_pCalPara;
    s.M().m_nCodeType = code;
    p.Safety = 1.0f;
    p.MINGJ[CCalPara::kDAIS] = minRatio;
    p.EuroConcreteCoef = 1.0;
  }
  // The load n at (x, y) with the moment my (kN·m) about the node's y axis.
  const CDaisResult& Run(double x, double y, double n, double my = 0) {
    SetLoad(0, x, y, n);
    CPointLoadArray& loads = s.M().m_aLoad[0]->m_aPointLoad2;
    loads[loads.GetSize() - 1]->dMy = my;
    Combine({{1, {1.0, 0.0}}});
    DesignAllDais(RunContextOf(s.M(), g_pFsbModel, g_CombKindLists, g_nQuasiComb, SoilOfRun()));
    return *cap->GetCombResult(0);
  }
  double Fyk() {
    float fyk = 0, second = 0;
    GetRebarFyk(s.M().m_pCalPara, s.M().m_pCalPara->nSteelLevel[CCalPara::kDAIS], &fyk, &second);
    return fyk;
  }
  // The run's reinforcement stage, then the cap's books, the summaries and the database.
  Places Write(const std::string& name) {
    AddProjectMaterials(s.M());
    const RunContext run = RunContextOf(s.M(), g_pFsbModel, g_CombKindLists, g_nQuasiComb, SoilOfRun());
    DesignAllDaisBars(run);
    return WritePlaces(run, name, [this](const RunContext& r, bool en) { CapBook(r, *cap, en); });
  }
  const CDaisSectEU& Eu() const { return *dynamic_cast<const CDaisSectEU*>(cap->m_pSectEU); }
  const CDaisSectUS& Us() const { return *dynamic_cast<const CDaisSectUS*>(cap->m_pSectUS); }
};

std::vector<std::pair<double, double>> Grid(double x, double y) { return {{x, y}, {-x, y}, {-x, -y}, {x, -y}}; }


// EN 1992-1-1 9.2.1.1: ρmin = 0.26·fctm/fyk, fctm = 0.30·fck^(2/3), not below 0.0013.
double Ec2RhoMin(double fck, double fyk) { return std::max(0.26 * 0.30 * std::pow(fck, 2.0 / 3.0) / fyk, 0.0013); }

// The ratio of a face's bending steel under EC2 (6.1, rectangular block, αcc 1.0, γc 1.5, γs 1.15) with
// the minimum of 9.2.1.1: M (kN·m) over the width b (mm), d (mm).
double Ec2Rho(double M, double b, double d, double fck, double fyk) {
  const double fcd = fck / 1.5, fyd = fyk / 1.15, mu = M * 1e6 / (b * d * d * fcd);
  const double as = (1 - std::sqrt(1 - 2 * mu)) * b * d * fcd / fyd;
  return std::max(as / (b * d), Ec2RhoMin(fck, fyk));
}

// EN 1992-1-1 6.2.2(1), 6.4.4: vRd,c = max(CRd,c·k·(100ρl·fck)^⅓, vmin), CRd,c = 0.18/1.5, k = 1 + √(200/d)
// ≤ 2, vmin = 0.035·k^1.5·fck^½ (N/mm²).
double Ec2Vrdc(double d, double rho, double fck) {
  const double k = std::min(1 + std::sqrt(200 / d), 2.0);
  return std::max(0.18 / 1.5 * k * std::cbrt(100 * std::min(rho, 0.02) * fck), 0.035 * std::pow(k, 1.5) * std::sqrt(fck));
}

// Said on a row whose value no place prints.
Row OnRecordOnly(Row r, const std::string& why) {
  r.from = "not printed (" + why + "): read from the result record";
  return r;
}

// A cap's ratio in its Chinese and English book and the database beside its record: "col" the column's
// punching (EC2 at its control perimeter), "colface" EC2's column face, "pileface" EC2's pile face, "corner"
// the corner piles, "shear" the one-way shear (the smallest section), "Lcol" and "Lpile" the local compression
// of the column and of the pile head (the database keeps the smaller, `governs`), "adopt" the bars along x. A
// `row` of "<min>" takes the smallest of the table.
Row CodePlaced(Row r, const Places& p, const std::string& what, const std::string& row = "", bool governs = false) {
  const auto q = [&](const std::string& sql, int item = -1) { return DatabaseCell(p.db, sql, item); };
  const auto books = [&](const std::string& head, const std::string& zh, const std::string& en, const std::string& col) {
    return std::vector<PrintPlace>{{"book zh", Cell(p.bookZh, "", head, zh, col)}, {"book en", Cell(p.bookEn, "", head, en, col)}};
  };
  std::vector<PrintPlace> spots;
  if (what == "col") {
    spots = books("Pcr R/S", "Column", "Column", "R/S");
    spots.push_back({"database tblDais_Punch", q("SELECT Column_RS FROM tblDais_Punch WHERE ID = 0")});
  } else if (what == "colface") {
    spots = books("u0 β R/S", "Column", "Column", "R/S");
  } else if (what == "pileface") {
    spots = {{"book zh", Cell(p.bookZh, "", "桩编号 u0 R/S", row, "R/S")}, {"book en", Cell(p.bookEn, "", "No. u0 R/S", row, "R/S")}};
  } else if (what == "corner") {
    spots = books("Pcr c1 R/S", row, row, "R/S");
    spots.push_back({"database tblDais_Punch", q("SELECT Pile_RS FROM tblDais_Punch WHERE ID = 0")});
  } else if (what == "shear") {
    spots = books("VEd1 R/S", "<min>", "<min>", "R/S");
    spots.push_back({"database tblDais_Shear", q("SELECT RS FROM tblDais_Shear WHERE ID = 0")});
  } else if (what == "Lcol" || what == "Lpile") {
    const std::string key = what == "Lcol" ? "Z-1" : "ZH-1";
    spots = books("Member R/S", key, key, "R/S");
    if (governs) spots.push_back({"database tblDais_Compress (the smaller)", q("SELECT RS FROM tblDais_Compress WHERE ID = 0")});
  } else {
    const bool gb = r.edition == "gb";
    spots = {{"book zh", Cell(p.bookZh, "", "配筋方向 As", gb ? "x向" : "X(No.3)", "As")},
             {"book en", Cell(p.bookEn, "", "Direction As", gb ? "x" : "X(No.3)", "As")}};
    spots.insert(spots.end(), {{"summary zh", Cell(p.Summary(false), "", "配筋方向 As Rs1(%)", "X向", "As")},
                               {"summary en", Cell(p.Summary(true), "", "Direction As Rs1(%)", "X", "As")},
                               {"database tblDais_Moment", q("SELECT A_s FROM tblDais_Moment WHERE ID = 0", 0)}});
  }
  spots.push_back({"result record", {r.program, -1}});
  return Placed(r, spots);
}

Check CapEc2Checks() {
  Check c{"Pile cap: EC2 punching and one-way shear (ratio resistance / action)",
          "EN 1992-1-1 6.4.2, 6.4.4, 6.4.5, 6.2.2",
          "vRd,c = max(CRd,c·k·(100ρl·fck)^⅓, vmin)·2d/a with a ≤ 2d the distance to the control perimeter "
          "(6.4.4(2)), CRd,c 0.12, k = 1 + √(200/d) ≤ 2, vmin = 0.035·k^1.5·√fck, ρl = √(ρx·ρy) ≤ 0.02; VRd = "
          "vRd,c·u·d; at the loaded face vRd,max = 0.5·ν·fcd, ν = 0.6(1 − fck/250) (6.4.5(3)); one-way shear: "
          "VRd,c = vRd,c·b·d against β·VEd, β = av/2d (6.2.2(6))",
          {}};
  const double fck = 30;
  {
    // Four square piles of 400 at (±1000, ±1000) under 3000 × 3000 × 1000 (d 940), column 600, 8000 kN:
    // 2000 a pile; the piles' inner faces 500 from the column faces, within 2d = 1880.
    CodeCap t(1, 3000, 3000, 1000, 600, Grid(1000, 1000));
    t.Run(0, 0, 8000);
    const Places p = t.Write("cap-ec");
    const CDaisSectEU& eu = t.Eu();
    const double d = 940, fyk = t.Fyk(), rho = Ec2Rho(2800, 3000, d, fck, fyk), v = Ec2Vrdc(d, rho, fck);
    const std::string in = "3000 × 3000 × 1000, d 940, fck 30, fyk " + Num(fyk) +
                           ", column 600, square piles 400 at (±1000, ±1000), 8000 kN";
    {
      // 6.4.2(2), 6.4.4(2): the control perimeter drawn in to the piles' inner faces, a = 500; u = 4·600 +
      // 2π·500 (the arcs at their own length); no pile centre inside it: VEd = 8000.
      const double a = 500, u = 4 * 600 + 2 * kPi * a, R = v * 2 * d / a * u * d / 1e3;
      c.rows.push_back({"EP1", "ec", "column punching, piles within 2d", in,
                        "M = 2·2000·0.7 = 2800 over b 3000: ρl = " + Num(rho) + ", vRd,c = " + Num(v) +
                            "; a = 500, 2d/a = 3.76; u = 2400 + 2π·500 = " + Num(u) + ": VRd = " + Num(R) + "; VEd = 8000",
                        R / 8000, eu.m_SecColPunch.GetSize() > 0 ? eu.m_SecColPunch[0].RS : 0.0f, 2e-3});
      c.rows.back() = CodePlaced(c.rows.back(), p, "col");
    }
    {
      // 6.4.5(3): at the column's face u0 = 4·600, VEd = N.
      const double nu = 0.6 * (1 - fck / 250), R = 0.5 * nu * fck / 1.5 * 2400 * d / 1e3;
      c.rows.push_back({"EP2", "ec", "column face, vRd,max", in,
                        "ν 0.528, vRd,max = 0.5·0.528·20 = 5.28; u0 2400: VRd,max = " + Num(R) +
                            " (A1:2014 recommends 0.4·ν·fcd: " + Num(0.8 * R) + "); VEd = 8000",
                        R / 8000, eu.m_SecColShear.GetSize() > 0 ? eu.m_SecColShear[0].RS : 0.0f, 1e-3});
      c.rows.back() = CodePlaced(c.rows.back(), p, "colface");
      const double Rp = 0.5 * nu * fck / 1.5 * 1600 * d / 1e3;
      c.rows.push_back({"EP3", "ec", "pile face, vRd,max", in,
                        "u0 = 4·400 = 1600 round the pile: VRd,max = " + Num(Rp) + "; VEd = 2000", Rp / 2000,
                        eu.m_SecPileShear.GetSize() > 0 ? eu.m_SecPileShear[0].RS : 0.0f, 1e-3});
      c.rows.back() = CodePlaced(c.rows.back(), p, "pileface", "ZH-1");
    }
    {
      // The corner pile: a1x = a1y = 500 (its inner faces to the column's), c1 = c2 = 1500 − 800 = 700. 6.4.2(1),
      // Figure 6.15: the perimeter at a from the pile's inner faces, straight to the edges (700 each) and a
      // quarter circle of radius a about the pile's inner corner.
      const double a = 500, u = 700 + 700 + kPi * a / 2, R = v * 2 * d / a * u * d / 1e3;
      c.rows.push_back({"EP4", "ec", "corner pile punching, square piles", in,
                        "a = 500, 2d/a = 3.76; u1 = c1 + c2 + π·a/2 = 1400 + π·500/2 = " + Num(u) +
                            " (before: the square corner c1 + c2 + a1x + a1y = 2400, ratio " +
                            Num(v * 2 * d / a * 2400 * d / 1e3 / 2000) + "): VRd = " + Num(R) + "; VEd = 2000",
                        R / 2000, eu.m_SecCornerPile.GetSize() > 0 ? eu.m_SecCornerPile[0].RS : 0.0f, 1e-3});
      c.rows.back() = CodePlaced(c.rows.back(), p, "corner", "ZH-1");
    }
    {
      // One-way shear at the east piles. The section 0.2·φ inside the piles' inner face (1000 − 0.3·400 = 880,
      // av = 580, as in the concrete-centre practice for piles); to the pile's face av would be 500.
      const double VRd = v * 3000 * d / 1e3, beta = std::max(580.0, 0.5 * d) / (2 * d);
      const CDaisResult& r = *t.cap->GetCombResult(0);
      const double limit = 0.5 * 3000 * d * 0.528 * fck / 1.5 / 1e3;
      c.rows.push_back({"EQ1", "ec", "one-way shear at the piles, av below d", in,
                        "VRd,c = " + Num(v) + "·3000·940 = " + Num(VRd) + "; VEd = 4000; av 580 ≥ 0.5d: β = 580/1880 = " +
                            Num(beta) + " (av 500 to the pile's face: β 0.2660, ratio " + Num(VRd / (500 / (2 * d) * 4000)) +
                            "); VEd ≤ 0.5·b·d·ν·fcd = " + Num(limit) + " holds",
                        VRd / (beta * 4000), r.RS_Shear, 1e-3});
      c.rows.back() = CodePlaced(c.rows.back(), p, "shear");
    }
  }
  {
    // av below 0.5d: h 1400 (d 1340), the same piles: av 580 < 670, β = 0.5d/2d = 0.25.
    CodeCap t(1, 3000, 3000, 1400, 600, Grid(1000, 1000));
    const CDaisResult& r = t.Run(0, 0, 8000);
    const double d = 1340, fyk = t.Fyk(), rho = Ec2Rho(2800, 3000, d, fck, fyk), v = Ec2Vrdc(d, rho, fck);
    const double VRd = v * 3000 * d / 1e3;
    c.rows.push_back({"EQ4", "ec", "one-way shear at the piles, av below 0.5d",
                      "3000 × 3000 × 1400, d 1340, column 600, square piles 400 at (±1000, ±1000), 8000 kN, fyk " +
                          Num(fyk),
                      "ρl = " + Num(rho) + ", VRd,c = " + Num(VRd) + "; av 580 < 0.5d = 670: β = 0.25; VEd = 4000",
                      VRd / (0.25 * 4000), r.RS_Shear, 1e-3});
    c.rows.back() = CodePlaced(c.rows.back(), t.Write("cap-ec-deep"), "shear");
  }
  {
    // Thin cap, piles far: 4400 × 4400 × 600 (d 540), piles at (±1800, ±1800), column 600, 4000 kN: the
    // piles' inner faces 1300 from the column faces, beyond 2d = 1080.
    CodeCap t(1, 4400, 4400, 600, 600, Grid(1800, 1800));
    t.Run(0, 0, 4000);
    const Places p = t.Write("cap-ec-thin");
    const double d = 540, fyk = t.Fyk(), M = 2 * 1000 * 1.5, rho = Ec2Rho(M, 4400, d, fck, fyk);
    const double v = Ec2Vrdc(d, rho, fck), u = 2400 + 2 * kPi * 2 * d, R = v * u * d / 1e3;
    c.rows.push_back({"EP5", "ec", "column punching, piles beyond 2d",
                      "4400 × 4400 × 600, d 540, column 600, square piles 400 at (±1800, ±1800), 4000 kN, fyk " + Num(fyk),
                      "M = 2·1000·1.5 = 3000 over b 4400: ρl = " + Num(rho) + ", vRd,c = " + Num(v) +
                          "; a = 2d, u1 = 2400 + 2π·1080 = " + Num(u) + ": VRd = " + Num(R) + "; VEd = 4000",
                      R / 4000, t.Eu().m_SecColPunch.GetSize() > 0 ? t.Eu().m_SecColPunch[0].RS : 0.0f, 2e-3});
    c.rows.back() = CodePlaced(c.rows.back(), p, "col");
    // The corner pile 1300 from the column, beyond 2d: a = 2d, no enhancement; c1 = c2 = 2200 − 1600 = 600; the
    // perimeter at 2d from the pile's inner faces, rounded about its inner corner (radius 2d).
    const double uc = 600 + 600 + kPi * d, Rc = v * uc * d / 1e3;
    c.rows.push_back({"EP8", "ec", "corner pile punching, pile beyond 2d", "as EP5",
                      "a1 = 1300 > 2d: a = 2d = 1080, 2d/a = 1; u1 = c1 + c2 + π·2d/2 = 1200 + π·1080/2 = " + Num(uc) +
                          " (before: the square corner c1 + c2 + 2·2d = 3360, ratio " + Num(v * 3360 * d / 1e3 / 1000) +
                          "): VRd = " + Num(Rc) + "; VEd = 1000",
                      Rc / 1000, t.Eu().m_SecCornerPile.GetSize() > 0 ? t.Eu().m_SecCornerPile[0].RS : 0.0f, 1e-3});
    c.rows.back() = CodePlaced(c.rows.back(), p, "corner", "ZH-1");
  }
  {
    // A moment of 1600 kN·m in the column on the EP1 cap, VEd = 8000. 6.4.3(3): β = 1 + k·MEd/VEd·u1/W1, k 0.6
    // (c1/c2 = 1, Table 6.1); W1 of the perimeter at a = 500 (6.41 with 2d → a): c1²/2 + c1·c2 + 2·c2·a + 4a²
    // + π·a·c1. The piles 2000 ± 1600/4: the east face 2·2400·0.7 = 3360 (ρx), the north 2800 (ρy).
    CodeCap t(1, 3000, 3000, 1000, 600, Grid(1000, 1000));
    t.Run(0, 0, 8000, 1600);
    const double d = 940, fyk = t.Fyk(), a = 500;
    const double rho = std::sqrt(Ec2Rho(3360, 3000, d, fck, fyk) * Ec2Rho(2800, 3000, d, fck, fyk));
    const double v = Ec2Vrdc(d, rho, fck) * 2 * d / a, u = 2400 + 2 * kPi * a;
    const double W1 = 600.0 * 600 / 2 + 600.0 * 600 + 2 * 600 * a + 4 * a * a + kPi * a * 600;
    const double beta = 1 + 0.6 * 1600e6 / 8000e3 * u / W1, R = v * u * d / 1e3;
    c.rows.push_back({"EP9", "ec", "column punching with a column moment",
                      "as EP1 with My 1600 kN·m in the column, fyk " + Num(fyk),
                      "ρl = " + Num(rho) + ", vRd = " + Num(v) + " (2d/a 3.76); u1 " + Num(u) + ", W1 = " + Num(W1) +
                          ", β = 1 + 0.6·(1600/8000)·u1/W1 = " + Num(beta) + ": VRd/(β·VEd)",
                      R / (beta * 8000), t.Eu().m_SecColPunch.GetSize() > 0 ? t.Eu().m_SecColPunch[0].RS : 0.0f, 3e-3});
    c.rows.back() = CodePlaced(c.rows.back(), t.Write("cap-ec-moment"), "col");
  }
  {
    // A rectangular cap 3600 × 2800 × 600 (d 540), piles at (±1400, ±1000), 4000 kN: the piles' inner faces
    // 900 from the column's x faces and 500 from its y faces, both within 2d = 1080.
    CodeCap t(1, 3600, 2800, 600, 600, Grid(1400, 1000));
    t.Run(0, 0, 4000);
    const double d = 540, fyk = t.Fyk();
    const double rho = std::sqrt(Ec2Rho(2 * 1000 * 1.1, 2800, d, fck, fyk) * Ec2Rho(2000 * 0.7, 3600, d, fck, fyk));
    const double v = Ec2Vrdc(d, rho, fck);
    // The x sides drawn in to the piles' inner faces (a = 900); a pile counts for a side when its centre lies
    // in the side's band (column ± 2d): the centres at y ±1000 do, at x ±1400 not, so the y sides stay at 2d.
    // Corners rounded at the smaller distance 900. 6.4.4(2) part by part: VRd = Σ vRd,c·(2d/a)·Δu·d, on an
    // arc a = 900 + 180·sin φ (φ from the x axis): ∫ 2d/a·r dφ = 2d·r·(2/w)(atan((900 + 180)/w) − atan(180/w)),
    // w = √(900² − 180²).
    const double w = std::sqrt(900.0 * 900 - 180.0 * 180);
    const double arc = 2 * d * 900 * 2 / w * (std::atan(1080 / w) - std::atan(180 / w));
    const double u = 2 * 960 + 2 * 600 + 2 * kPi * 900, sum = 2 * 960 * 2 * d / 900 + 2 * 600 * 1.0 + 4 * arc;
    const double R = v * sum * d / 1e3;
    c.rows.push_back({"EP10", "ec", "column punching, rectangular cap, piles at unequal distances",
                      "3600 × 2800 × 600, d 540, column 600, square piles 400 at (±1400, ±1000), 4000 kN, fyk " + Num(fyk),
                      "ρl = " + Num(rho) + ", vRd,c = " + Num(v) +
                          "; x sides at the piles' faces (a 900, 2d/a 1.2, 2·960), y sides at 2d (2·600), four arcs r 900: "
                          "u = " + Num(u) + ", Σ(2d/a)·Δu = " + Num(sum) + " (mean 2d/a " + Num(sum / u) +
                          "): VRd = " + Num(R) + "; VEd = 4000",
                      R / 4000, t.Eu().m_SecColPunch.GetSize() > 0 ? t.Eu().m_SecColPunch[0].RS : 0.0f, 2e-3});
    c.rows.back() = CodePlaced(c.rows.back(), t.Write("cap-ec-rect"), "col");
  }
  {
    // Round piles D400 at (±1000, ±1000): the corner pile's perimeter at a = 500 from its face, straight to
    // the cap's edges: (c1 − D/2) + (c2 − D/2) + π/4·(2a + D) = 500 + 500 + π/4·1400.
    CodeCap t(1, 3000, 3000, 1000, 600, Grid(1000, 1000), 400, true);
    t.Run(0, 0, 8000);
    const double d = 940, fyk = t.Fyk(), rho = Ec2Rho(2800, 3000, d, fck, fyk), v = Ec2Vrdc(d, rho, fck);
    const double u = 1000 + kPi / 4 * 1400, R = v * 2 * d / 500 * u * d / 1e3;
    c.rows.push_back({"EP6", "ec", "corner pile punching, round piles",
                      "as EP1 with round piles D400, fyk " + Num(fyk),
                      "ρl = " + Num(rho) + ", 2d/a = 3.76; u1 = 1000 + π/4·1400 = " + Num(u) + ": VRd = " + Num(R) +
                          "; VEd = 2000",
                      R / 2000, t.Eu().m_SecCornerPile.GetSize() > 0 ? t.Eu().m_SecCornerPile[0].RS : 0.0f, 1e-3});
    c.rows.back() = CodePlaced(c.rows.back(), t.Write("cap-ec-round"), "corner", "ZH-1");
  }
  {
    // The corner pile with the column load 200 mm east of the piles' centroid: My = 8000·0.2 = 1600 kN·m,
    // Σx² = 4 m²: the east piles 2000 + 1600·1/4 = 2400, the west 1600. The east face moment 2·2400·0.7 =
    // 3360 (ρx), the north face (2400 + 1600)·0.7 = 2800 (ρy).
    CodeCap t(1, 3000, 3000, 1000, 600, Grid(1000, 1000));
    t.Run(200, 0, 8000);
    const double d = 940, fyk = t.Fyk();
    const double rho = std::sqrt(Ec2Rho(3360, 3000, d, fck, fyk) * Ec2Rho(2800, 3000, d, fck, fyk));
    const double u = 1400 + kPi * 500 / 2, v = Ec2Vrdc(d, rho, fck), R = v * 2 * d / 500 * u * d / 1e3;
    c.rows.push_back({"EP7", "ec", "corner pile punching, column load off the piles' centroid",
                      "as EP1 with the 8000 kN at (200, 0), fyk " + Num(fyk),
                      "east piles 2400; ρl = √(ρx·ρy) = " + Num(rho) + ", vRd,c = " + Num(v) + "; u1 " + Num(u) +
                          " (as EP4; before 2400): VRd = " + Num(R) + "; VEd = 2400",
                      R / 2400, t.cap->GetCombResult(0)->RS_PilePunch, 1e-3});
    c.rows.back() = CodePlaced(c.rows.back(), t.Write("cap-ec-off"), "corner", "<min>");
  }
  {
    // One-way shear, av between d and 2d: 3600 × 3600 × 600 (d 540), piles at (±1400, ±1400), 4000 kN. The
    // section 1400 − 120 = 1280 from the centre, av = 980; V = 2·1000 beyond it.
    CodeCap t(1, 3600, 3600, 600, 600, Grid(1400, 1400));
    const CDaisResult& r = t.Run(0, 0, 4000);
    const double d = 540, fyk = t.Fyk(), rho = Ec2Rho(2200, 3600, d, fck, fyk), v = Ec2Vrdc(d, rho, fck);
    const double beta = 980 / (2 * d), VRd = v * 3600 * d / 1e3;
    c.rows.push_back({"EQ2", "ec", "one-way shear at the piles, square cap",
                      "3600 × 3600 × 600, d 540, column 600, square piles 400 at (±1400, ±1400), 4000 kN, fyk " +
                          Num(fyk),
                      "M = 2·1000·1.1 = 2200 over 3600: ρl = " + Num(rho) + ", VRd,c = " + Num(VRd) +
                          "; av = 980 (0.2·φ inside the pile face; to the face 900: β " + Num(900 / (2 * d)) +
                          "), β = 980/1080 = " + Num(beta) + "; VEd = 2000",
                      VRd / (beta * 2000), r.RS_Shear, 1e-3});
    c.rows.back() = CodePlaced(c.rows.back(), t.Write("cap-ec-square"), "shear");
  }
  {
    // Rectangular 3600 × 2800 × 600, piles at (±1400, ±1000), the 4000 kN 150 mm east of the centroid:
    // My 600, Σx² = 7.84 m²: east piles 1000 + 600·1.4/7.84 = 1107.14. East face: av 980, V = 2214.29, b 2800,
    // M = 2·1107.14·1.1; north face: av = 1000 − 120 − 300 = 580, V = 2000, b 3600, M = 2000·0.7.
    CodeCap t(1, 3600, 2800, 600, 600, Grid(1400, 1000));
    const CDaisResult& r = t.Run(150, 0, 4000);
    const double d = 540, fyk = t.Fyk(), ne = 1000 + 600 * 1.4 / 7.84;
    const double vx = Ec2Vrdc(d, Ec2Rho(2 * ne * 1.1, 2800, d, fck, fyk), fck);
    const double vy = Ec2Vrdc(d, Ec2Rho(2000 * 0.7, 3600, d, fck, fyk), fck);
    const double east = vx * 2800 * d / 1e3 / (980 / (2 * d) * 2 * ne);
    const double north = vy * 3600 * d / 1e3 / (580 / (2 * d) * 2000);
    c.rows.push_back({"EQ3", "ec", "one-way shear, rectangular cap, column load off the piles' centroid",
                      "3600 × 2800 × 600, d 540, square piles 400 at (±1400, ±1000), 4000 kN at (150, 0), fyk " +
                          Num(fyk),
                      "east face: β 0.9074, VEd " + Num(2 * ne) + ", ratio " + Num(east) + "; north face: β " +
                          Num(580 / (2 * d)) + ", VEd 2000, ratio " + Num(north) + "; the smaller",
                      std::min(east, north), r.RS_Shear, 1e-3});
    c.rows.back() = CodePlaced(c.rows.back(), t.Write("cap-ec-rect-off"), "shear");
  }
  c.source = kPlacesSource;
  return c;
}

// ACI 318M-14 22.5.5.1 with φ 0.75 (21.2.1): φVc = 0.75·0.17·√fc'·b·d (kN).
double AciPhiVc(double b, double d) { return 0.75 * 0.17 * std::sqrt(30.0) * b * d / 1e3; }

// ACI 318M-14 13.4.2.5: the share of a pile's reaction on a section, its centre `out` mm beyond it.
double AciPileShare(double out, double dPile) { return std::clamp((out + dPile / 2) / dPile, 0.0, 1.0); }

Check CapAciShear() {
  Check c{"Pile cap: ACI one-way shear (ratio resistance / action)",
          "ACI 318M-14 13.2.7.2, 13.4.2.5, 22.5.5.1",
          "φVc = 0.75·0.17·λ·√fc'·b·d at d from the column's face; a pile's reaction counts whole with its centre "
          "dpile/2 or more outside the section, not at all dpile/2 or more inside, linearly between",
          {}};
  {
    CodeCap t(2, 3600, 3600, 600, 600, Grid(1400, 1400));
    const CDaisResult& r = t.Run(0, 0, 4000);
    const double R = AciPhiVc(3600, 540);
    c.rows.push_back({"AQ1", "aci", "square cap, piles outside the section",
                      "3600 × 3600 × 600, d 540, fc' 30, column 600, square piles 400 at (±1400, ±1400), 4000 kN",
                      "section at 300 + 540 = 840, pile centres 560 outside: V = 2·1000; φVc = 0.1275·√30·3600·540 = " +
                          Num(R),
                      R / 2000, r.RS_Shear, 1e-3});
    c.rows.back() = CodePlaced(c.rows.back(), t.Write("cap-aci"), "shear");
  }
  {
    // 3600 × 3000, piles at (±1400, ±1100): the east face V = 2·1107.14 over b 3000, the north face 2000 over
    // 3600 (pile centres 260 outside its section).
    CodeCap t(2, 3600, 3000, 600, 600, Grid(1400, 1100));
    const CDaisResult& r = t.Run(150, 0, 4000);
    const double ne = 1000 + 600 * 1.4 / 7.84, east = AciPhiVc(3000, 540) / (2 * ne), north = AciPhiVc(3600, 540) / 2000;
    c.rows.push_back({"AQ2", "aci", "rectangular cap, column load off the piles' centroid",
                      "3600 × 3000 × 600, d 540, square piles 400 at (±1400, ±1100), 4000 kN at (150, 0)",
                      "My 600, Σx² 7.84: east piles " + Num(ne) + "; east: φVc " + Num(AciPhiVc(3000, 540)) + "/" +
                          Num(2 * ne) + " = " + Num(east) + "; north: " + Num(north) + "; the smaller",
                      std::min(east, north), r.RS_Shear, 1e-3});
    c.rows.back() = CodePlaced(c.rows.back(), t.Write("cap-aci"), "shear");
  }
  {
    // Piles at (±1000, ±1000): the section at 840, the pile centres 160 outside it, less than dpile/2.
    CodeCap t(2, 3000, 3000, 600, 600, Grid(1000, 1000));
    const CDaisResult& r = t.Run(0, 0, 4000);
    const double R = AciPhiVc(3000, 540), share = AciPileShare(160, 400);
    c.rows.push_back({"AQ3", "aci", "a pile straddling the section",
                      "3000 × 3000 × 600, d 540, square piles 400 at (±1000, ±1000), 4000 kN",
                      "φVc = " + Num(R) + "; pile centres 160 outside the section: 13.4.2.5(c) counts (160 + 200)/400 = " +
                          Num(share) + " of each, V = " + Num(share * 2000) + " (before: each pile whose centre lies "
                          "beyond the section whole, V = 2000, ratio " + Num(R / 2000) + ")",
                      R / (share * 2000), r.RS_Shear, 1e-3});
    c.rows.back() = CodePlaced(c.rows.back(), t.Write("cap-aci"), "shear");
  }
  {
    // Piles at (±1000, ±1000) under h 1000 (d 940): the section at d lies at 1240, the pile centres 240 inside
    // it (more than dpile/2): no shear there. The program adds a section through the pile centres, 700 from
    // the face, as a deep member: Mu = 2·2000·0.7 about the face, Vu 4000.
    CodeCap t(2, 3000, 3000, 1000, 600, Grid(1000, 1000));
    const CDaisResult& r = t.Run(0, 0, 8000);
    const double d = 940, a = 700, Mu = 2800, V = 4000, x = 3.5 - 2.5 * Mu * 1e3 / (V * d);
    const double cc = std::min(x * d / a * (0.158 + 0.008 * V * d / (Mu * 1e3)), 0.83);
    const double R = 0.75 * cc * std::sqrt(30.0) * 3000 * d / 1e3;
    c.rows.push_back({"AQ4", "aci", "piles inside the section at d",
                      "3000 × 3000 × 1000, d 940, square piles 400 at (±1000, ±1000), 8000 kN",
                      "13.4.2.5(b): the pile centres 240 inside the section at d, no shear on it (no check, ratio 50); "
                      "the program's section through the pile centres (a = 700) as a deep member: (d/a)(3.5 − "
                      "2.5·Mu/(Vu·d)) = " +
                          Num(x * d / a) + ", vc = " + Num(cc) + "·√fc': φVc = " + Num(R) + "; Vu 4000",
                      R / V, r.RS_Shear, 1e-3});
    c.rows.back() = CodePlaced(c.rows.back(), t.Write("cap-aci"), "shear");
  }
  {
    // Piles at (±800, ±800) under 2400 × 2400 × 600: the pile centres 40 inside the section at d (840), less than
    // dpile/2: 13.4.2.5(c) counts (200 − 40)/400 of each. The program keeps besides the section through the pile
    // centres (a = 500 < d) as a deep member, Mu = 2·1000·0.5, Vu 2000, which governs here.
    CodeCap t(2, 2400, 2400, 600, 600, Grid(800, 800));
    const CDaisResult& r = t.Run(0, 0, 4000);
    const double d = 540, a = 500, Mu = 1000, V = 2000, x = 3.5 - 2.5 * Mu * 1e3 / (V * d);
    const double cc = std::min(x * d / a * (0.158 + 0.008 * V * d / (Mu * 1e3)), 0.83);
    const double R = 0.75 * cc * std::sqrt(30.0) * 2400 * d / 1e3, share = AciPileShare(-40, 400);
    c.rows.push_back({"AQ5", "aci", "a pile straddling the section from inside",
                      "2400 × 2400 × 600, d 540, square piles 400 at (±800, ±800), 4000 kN",
                      "13.4.2.5(c): " + Num(share) + " of each pile on the section at d, V = " + Num(share * V) +
                          ", ratio " + Num(AciPhiVc(2400, d) / (share * V)) +
                          " (before: no section at d); the program's deep section through the pile centres: (d/a)(3.5 "
                          "− 2.5·Mu/(Vu·d)) = " +
                          Num(x * d / a) + ", vc = " + Num(cc) + "·√fc': φVc = " + Num(R) + ", Vu 2000; the smaller",
                      std::min(R / V, AciPhiVc(2400, d) / (share * V)), r.RS_Shear, 1e-3});
    const Places p = t.Write("cap-aci");
    c.rows.back() = CodePlaced(c.rows.back(), p, "shear");
    // The record of the section at d itself (the east face's first section).
    double atD = 50;
    for (int i = 0; i < t.Us().m_SecQ.GetSize(); ++i)
      if (t.Us().m_SecQ[i].type == 0) atD = std::min(atD, static_cast<double>(t.Us().m_SecQ[i].RS));
    c.rows.push_back({"AQ6", "aci", "the section at d of AQ5, a pile straddling it from inside", "as AQ5",
                      "φVc = " + Num(AciPhiVc(2400, d)) + "; V = " + Num(share) + "·2000 = " + Num(share * V) +
                          " (before: no section at d, ratio 50)",
                      AciPhiVc(2400, d) / (share * V), atD, 1e-3});
    // Section No.1 of the books' table, the east face's section at d ("CL"); the database keeps the smaller
    // ratio, of the deep section (AQ5).
    c.rows.back() = Placed(c.rows.back(), {{"book zh", Cell(p.bookZh, "", "VEd1 R/S", "No.1", "R/S")},
                                           {"book en", Cell(p.bookEn, "", "VEd1 R/S", "No.1", "R/S")},
                                           {"result record", {atD, -1}}});
  }
  c.source = kPlacesSource;
  return c;
}

// ACI 318M-14 22.6.5.2 two-way shear of a column on a cap, the piles by their share across the section at
// d/2 (13.4.2.5(c)).
Check CapAciPunching() {
  Check c{"Pile cap: ACI column punching with piles across the section (ratio resistance / action)",
          "ACI 318M-14 22.6.4.1, 22.6.5.2, 13.4.2.5",
          "φVc = 0.75·min(0.33, 0.17(1 + 2/β), 0.083(2 + αs·d/bo))·√fc'·bo·d, bo at d/2 from the column; Vu takes "
          "a pile whole with its centre dpile/2 or more outside the section, not at all dpile/2 or more inside, "
          "linearly between",
          {}};
  struct Case {
    const char* name;
    const char* variant;
    double pile, out;  // pile centres at (±pile, ±pile); their distance beyond the section at d/2
  };
  // 3000 × 3000 × 1010 (d 950), column 600: the section at 300 + 475 = 775, bo = 4·1550 = 6200; αs·d/bo = 6.13:
  // vc = 0.33·√30. Square piles 400, 4000 kN: 1000 a pile.
  for (const Case& k : {Case{"AP1", "pile centres 25 outside the section at d/2", 800, 25},
                        Case{"AP2", "pile centres 150 outside the section at d/2", 925, 150}}) {
    CodeCap t(2, 3000, 3000, 1010, 600, Grid(k.pile, k.pile));
    const CDaisResult& r = t.Run(0, 0, 4000);
    const double phiVc = 0.75 * 0.33 * std::sqrt(30.0) * 6200 * 950 / 1e3, share = AciPileShare(k.out, 400);
    c.rows.push_back({k.name, "aci", k.variant,
                      "3000 × 3000 × 1010, d 950, fc' 30, column 600, square piles 400 at (±" + Num(k.pile) + ", ±" +
                          Num(k.pile) + "), 4000 kN",
                      "bo 6200, φVc = 0.75·0.33·√30·6200·950 = " + Num(phiVc) + "; each pile (" + Num(k.out) +
                          " + 200)/400 = " + Num(share) + ": Vu = " + Num(4000 * share) +
                          " (before: each pile whose centre lies outside the section whole, Vu 4000)",
                      phiVc / (4000 * share), r.RS_ColPunch, 2e-3});
    c.rows.back() = CodePlaced(c.rows.back(), t.Write("cap-aci-punch"), "col");
  }
  c.source = kPlacesSource;
  return c;
}

Check OnePileCaps() {
  Check c{"One-pile cap: the pile, the steel and the column's local compression",
          "JGJ 94-2008 5.2.1, 4.2.3; GB 50010-2010 6.6.1, 6.6.2; EN 1992-1-1 9.2.1.1, 6.7; ACI 318M-14 9.6.1.2, "
          "7.6.1.1, 22.8.3.2",
          "pile: Nk/R; steel with no moment: the minimum (gb ρp of b·h, ec max(0.26·fctm/fyk, 0.0013)·b·d, aci the "
          "larger of the beam and the shrinkage minimum); column on the cap: gb Fl ≤ 1.35·βc·βl·fc·Aln, βl = "
          "√(Ab/Al); ec FRdu = Ac0·fcd·√(Ac1/Ac0) ≤ 3·fcd·Ac0; aci φBn = 0.65·0.85·fc'·A1·min(√(A2/A1), 2)",
          {}};
  // 1200 × 1200 × 1000 (d 940) on one round pile D600 (R 2000) under a 500 column, 1900 kN; ρp 0.15 %.
  const std::string in = "1200 × 1200 × 1000, d 940, C30, one round pile D600 at the centre, R 2000, column 500, "
                         "1900 kN, ρp 0.15 %";
  for (int code = 0; code < 3; ++code) {
    CodeCap t(code, 1200, 1200, 1000, 500, {{0, 0}}, 600, true, 0.0015);
    t.s.M().m_aPileDef[0]->F1 = 2000;
    const CDaisResult& r = t.Run(0, 0, 1900);
    SettleAllDaisReinforcement(RunContextOf(t.s.M(), nullptr, g_CombKindLists, -1, {}));
    const Places p = t.Write("cap-one-pile");
    const std::string ed = EditionName(code);
    const CDais::PileCapacityCheck k = t.cap->GetPileCapacityCheck(t.s.M(), 0);
    c.rows.push_back(OnRecordOnly({"OP1", ed, "the pile against its R", in, "1900/2000", 0.95, k.maxR > 0 ? k.max / k.maxR : 0, 1e-4},
                               "the cap book's pile table and the pile summary list the standard combinations, none in this run of one "
                               "basic combination, the database's tblDais_PileCZL the same; the book prints the pile's "
                               "reaction as Nl of its local compression (ZH-1), not against R"));
    const double fyk = t.Fyk();
    const CDaisSectBase* set = code == 0 ? static_cast<const CDaisSectBase*>(t.cap->m_pSect)
                               : code == 1 ? t.cap->m_pSectEU
                                           : t.cap->m_pSectUS;
    const double as = set != nullptr ? set->GetAsx() : 0;
    if (code == 0) {
      c.rows.push_back({"OP2", ed, "steel, no moment", in, "ρp·b·h = 0.0015·1000·1000, mm²/m", 1500.0, as, 1e-3});
      c.rows.back() = CodePlaced(c.rows.back(), p, "adopt");
    } else if (code == 1) {
      c.rows.push_back({"OP2", ed, "steel, no moment", in + ", fyk " + Num(fyk),
                        "max(0.0015, 0.26·fctm/fyk, 0.0013)·1000·940, mm²/m",
                        std::max(0.0015, Ec2RhoMin(30, fyk)) * 940e3, as, 1e-3});
      c.rows.back() = CodePlaced(c.rows.back(), p, "adopt");
    } else {
      const double beam = std::max(0.25 * std::sqrt(30.0) / fyk, 1.4 / fyk);
      const double shrink = fyk < 420 ? 0.0020 * 1000 / 940 : std::max(0.0014 * 1000 / 940, 0.756 * 1000 / (fyk * 940));
      c.rows.push_back({"OP2", ed, "steel, no moment", in + ", fy " + Num(fyk),
                        "the program takes the beam minimum of 9.6.1.2, max(0.25·√30/fy, 1.4/fy)·b·d = " +
                            Num(beam * 940e3) + ", above the slab's 7.6.1.1 0.0020·b·h = 2000 mm²/m",
                        std::max({beam, shrink, 0.0015}) * 940e3, as, 1e-3});
      c.rows.back() = CodePlaced(c.rows.back(), p, "adopt");
    }
    // The column's record of the local-compression list.
    double rs = 0;
    if (code == 0) {
      for (const CDaisSect::SecN& n : t.cap->m_pSect->m_SecN)
        if (n.member < 10000) rs = n.RS;
    } else if (code == 1) {
      for (const CDaisSectEU::SecN& n : t.Eu().m_SecN)
        if (n.member < 10000) rs = n.RS;
    } else {
      for (const CDaisSectUS::SecN& n : t.Us().m_SecN)
        if (n.member < 10000) rs = n.RS;
    }
    double R = 0;
    std::string steps;
    if (code == 0) {
      // GB 50010-2010 6.6.2: Ab the column's square enlarged by its side (1500) held to the cap's 1200.
      R = 1.35 * 1.0 * std::sqrt(1.44e6 / 0.25e6) * 14.3 * 0.25e6 / 1e3;
      steps = "Al = 500² = 250000, Ab = 1200² (1500² held to the cap), βl 2.4, βc 1.0, fc 14.3: R = " + Num(R);
    } else if (code == 1) {
      R = 0.25e6 * 20 * std::min(std::sqrt(1.44e6 / 0.25e6), 3.0) / 1e3;
      steps = "Ac0 = 250000, Ac1 = 1200² (500 + h = 1500 beyond the cap), fcd = 30/1.5 = 20: FRdu = " + Num(R);
    } else {
      R = 0.65 * 0.85 * 30 * 0.25e6 * std::min(std::sqrt(1.44e6 / 0.25e6), 2.0) / 1e3;
      steps = "A1 = 250000, A2 = 1200² (1:2 frustum beyond the cap), √(A2/A1) 2.4 held to 2: φBn = " + Num(R);
    }
    c.rows.push_back({"OP3", ed, "local compression of the column on the cap", in, steps + "; Fl = 1900", R / 1900, rs,
                      1e-3});
    // The pile head under the cap: Al = π/4·600², the similar concentric area out to the cap's edges (D 1200)
    // four times it.
    double rp = 0;
    if (code == 0) {
      for (const CDaisSect::SecN& n : t.cap->m_pSect->m_SecN)
        if (n.member >= 19999) rp = n.RS;
    } else if (code == 1) {
      for (const CDaisSectEU::SecN& n : t.Eu().m_SecN)
        if (n.member >= 20000) rp = n.RS;
    } else {
      for (const CDaisSectUS::SecN& n : t.Us().m_SecN)
        if (n.member >= 20000) rp = n.RS;
    }
    const double al = kPi / 4 * 600 * 600;
    const double Rp = code == 0 ? 1.35 * 2 * 14.3 * al / 1e3 : code == 1 ? al * 20 * 2 / 1e3 : 0.65 * 0.85 * 30 * al * 2 / 1e3;
    c.rows.push_back({"OP4", ed, "local compression of the pile head", in,
                      std::string("Al = π/4·600² = ") + Num(al) + ", Ab = 4·Al (D 1200 to the cap's edges), √ 2: " +
                          (code == 0 ? "1.35·2·14.3·Al" : code == 1 ? "Ac0·20·2" : "0.65·0.85·30·A1·2") + " = " +
                          Num(Rp) + "; Fl = 1900",
                      Rp / 1900, rp, 1e-3});
    c.rows[c.rows.size() - 2] = CodePlaced(c.rows[c.rows.size() - 2], p, "Lcol", "", rs <= rp);
    c.rows.back() = CodePlaced(c.rows.back(), p, "Lpile", "", rp <= rs);
    (void)r;
  }
  c.source = kPlacesSource;
  return c;
}

}  // namespace

std::vector<Check> CapCodeChecks() { return {CapEc2Checks(), CapAciShear(), CapAciPunching(), OnePileCaps()}; }

}  // namespace manual

