// The verification manual's rows for the settlement's layer sum under a footing, the settlement of a pile
// group by the equivalent pier, the bearing of a raft from its plates' pressures and a pile's horizontal
// capacity: each case built on a one-member model (one borehole) and worked by hand from its clause.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "analysis/members/dais/DaisCapFixture.h"
#include "model/RunContext.h"
#include "analysis/members/duji/OneFooting.h"
#include "analysis/verification/ManualRows.h"
#include "analysis/verification/FootingPrints.h"
#include "RaftExampleRun.h"
#include "members/raft/CRaft.h"
#include "model/CLineLoad.h"
#include "model/CLoad.h"
#include "model/CPointLoad.h"
#include "reports/raft/RaftPressureTxt.h"
#include "members/dais/CDais.h"
#include "members/dais/DaisSteps.h"
#include "members/pile/CPile.h"
#include "members/pile/CjModel.h"
#include "members/dais/DaisSettle.h"
#include "members/duji/DujiSteps.h"
#include "members/pile/CSoilData.h"
#include "members/pile/CSoilModel.h"
#include "model/CCalPara.h"
#include "model/CLoadComb.h"
#include "model/RunContext.h"
#include "platform/winapi/TempDir.h"
#include "winapi/Module.h"
#include "winapi/PathMap.h"
#include "precalc/ClsCal_Pile_CZL.h"
#include "reports/duji/DujiReportTxt.h"
#include "fea/CFeaPlate.h"
#include "stages/SoilOfRun.h"
#include "model/CDijiCap.h"
#include "analysis/model/ModelFixture.h"
#include "codes/AlgCode_5_5_9.h"
#include "model/CBaseMap.h"
#include "model/CZivPoly.h"

namespace manual {
namespace {

constexpr double kPiSettle = std::numbers::pi;

// One borehole at the origin: layers {bottom level (m), Es (MPa)} from the ground at 0.0 down, γ 18 kN/m³,
// the water table far below (dry); the soil model and column of the run while the object lives.
struct Borehole {
  explicit Borehole(std::initializer_list<std::pair<double, double>> layers, double water = -500.0) {
    savedModel = g_pSoilModel;
    savedColumn = g_pSoilData;
    g_pSoilModel = new CSoilModel;
    g_pSoilModel->m_nMode = kSoilBoreholes;
    g_pSoilData = new CSoilData;
    auto* hole = new CSoilData;
    hole->m_dWater = water;
    double top = 0.0;
    for (const auto& [bottom, es] : layers) {
      auto* l = new CSoilLayer;
      l->m_dTop = top, l->m_dBottom = bottom, l->m_dEs = es, l->m_dGamma = 18.0;
      hole->m_aLayer.Add(l);
      g_pSoilData->m_aLayer.Add(new CSoilLayer);
      top = bottom;
    }
    g_pSoilModel->m_aBorehole.Add(hole);
  }
  ~Borehole() {
    delete g_pSoilModel;
    delete g_pSoilData;
    g_pSoilModel = savedModel;
    g_pSoilData = savedColumn;
  }
  Borehole(const Borehole&) = delete;
  Borehole& operator=(const Borehole&) = delete;
  CSoilModel* savedModel = nullptr;
  CSoilData* savedColumn = nullptr;
};

// A rigid layer below a compressible one: its compression is nil whatever depth the summation stops at.
constexpr double kRigid = 1e7;

// ---------------------------------------------------------------------------------------------------
// The settlement's layer sum at the centre of an isolated footing (its book's layer table): base at −1.5 m,
// standard 1.0·dead + 1.0·live, quasi-permanent 1.0·dead + 0.5·live, no footing weight or cover set.

struct SettleFooting : OneFooting {
  SettleFooting(double s, double b, int code = 0) : OneFooting(2, {{s, b, 700}}) { this->s.M().m_nCodeType = code; }
  // The layer table of the footing's book after the design (p0 of the quasi-permanent combination).
  CSettleDetail Run(double dead, double live) {
    SetNodeLoad(0, 0, dead, 0, 0);
    SetNodeLoad(1, 0, live, 0, 0);
    Combine({{2, {1.0, 1.0}}, {3, {1.0, 0.5}}});
    DesignAllDuji(RunContextOf(*g_pCurModel, g_pFsbModel, g_CombKindLists, g_nQuasiComb, SoilOfRun()));
    CSettleDetail d;
    DujiSettleDetail(RunContextOf(this->s.M(), g_pFsbModel, g_CombKindLists, g_nQuasiComb, SoilOfRun()), *f, d);
    prints = PrintFooting(RunContextOf(*g_pCurModel, g_pFsbModel, g_CombKindLists, g_nQuasiComb, SoilOfRun()), *f);
    return d;
  }
  // A value of the settlement after `key` ("P0=", "∑s=", "Zn=") in both books and both settlement summaries, and
  // the database's column of tblDuji_Settle.
  std::vector<PrintPlace> Printed(const std::string& key, const std::string& dbColumn) const {
    return {{"book zh", ValueAfter(prints.book, "、沉降计算", key)},
            {"book en", ValueAfter(prints.bookEn, "Settlement Calculation", key)},
            {"settlement summary zh", ValueAfter(prints.settle, "DJ-1", key)},
            {"settlement summary en", ValueAfter(prints.settleEn, "DJ-1", key)},
            {"database tblDuji_Settle." + dbColumn,
             DatabaseCell(prints.db, "SELECT " + dbColumn + " FROM tblDuji_Settle WHERE ID = 0")}};
  }
  FootingPrints prints;
};

Check SettlementLayerSum() {
  Check c{"Settlement: the layer sum Σ s' at a footing's centre, and its depth zn",
          "GB 50007-2011 5.3.5, 5.3.7, 5.3.8, Appendix K (Table K.0.1-2)",
          "s' = Σ p0/Esi·(zi·ᾱi − zi−1·ᾱi−1), ᾱ of a corner of the quarter l × b, four corners summed at the centre; "
          "p0 = pk − γm·d of the quasi-permanent combination; zn: Δs'n ≤ 0.025·Σ Δs'i over the last Δz (5.3.7, Δz "
          "0.3/0.6/0.8/1.0 m for b ≤ 2/4/8 m), or zn = b(2.5 − 0.4·ln b) (5.3.8). The program sums sub-layers of Δz, "
          "the stress at each one's middle (a midpoint rule for ∫σz·dz = p0·z·ᾱ, within 0.1 % of the table here); "
          "the ᾱ are the table's printed values",
          {}};
  const double pc = 18 * 1.5;  // γm·d above the base at −1.5 m
  {
    // 2 × 2 m, 1400 kN quasi-permanent: pk 350, p0 323 kPa; Es 5 MPa to −4.5 m (3.0 m below the base).
    Borehole soil({{-4.5, 5.0}, {-60.0, kRigid}});
    SettleFooting t(2000, 2000);
    const CSettleDetail d = t.Run(1200, 400);
    const double p0 = 1400 / 4.0 - pc;
    const std::string in = "2000 × 2000 at −1.5 m, quasi-permanent 1200 + 0.5·400 = 1400 kN; Es 5 MPa for 3.0 m, "
                           "rigid below; γ 18";
    c.rows.push_back(ReadWherePrinted({"SL1", "gb", "one layer, square", in, "pk = 1400/4 = 350, p0 = 350 − 18·1.5", p0, t.f->m_dP0, 1e-4}, t.Printed("P0=", "P0")));
    c.rows.push_back(ReadWherePrinted({"SL1", "gb", "one layer, square", in,
                      "corner 1 × 1 m, l/b 1, z/b 3.0: ᾱ 0.1369; 4·323/5·3.0·0.1369", 4 * p0 / 5 * 3.0 * 0.1369, d.dSumS,
                      3e-3}, t.Printed("∑s=", "totals")));
  }
  for (int code = 1; code < 3; ++code) {
    // The EC2 and ACI books print the same settlement (the Chinese-code items).
    Borehole soil({{-4.5, 5.0}, {-60.0, kRigid}});
    SettleFooting t(2000, 2000, code);
    const CSettleDetail d = t.Run(1200, 400);
    const double p0 = 1400 / 4.0 - pc;
    c.rows.push_back(ReadWherePrinted({"SL1", EditionName(code), "one layer, square", "as SL1 under the edition", "350 − 18·1.5", p0,
                      t.f->m_dP0, 1e-4}, t.Printed("P0=", "P0")));
    c.rows.push_back(ReadWherePrinted({"SL1", EditionName(code), "one layer, square", "as SL1 under the edition", "4·323/5·3.0·0.1369",
                      4 * p0 / 5 * 3.0 * 0.1369, d.dSumS, 3e-3}, t.Printed("∑s=", "totals")));
  }
  {
    // Two layers: Es 4 MPa for 1.2 m below the base, Es 8 MPa for the next 1.8 m, rigid below.
    Borehole soil({{-2.7, 4.0}, {-4.5, 8.0}, {-60.0, kRigid}});
    SettleFooting t(2000, 2000);
    const CSettleDetail d = t.Run(1200, 400);
    const double p0 = 1400 / 4.0 - pc, z1 = 1.2 * 0.2149, z2 = 3.0 * 0.1369;
    c.rows.push_back(ReadWherePrinted({"SL2", "gb", "two layers, square",
                      "as SL1; Es 4 MPa for 1.2 m below the base, 8 MPa for the next 1.8 m, rigid below",
                      "z/b 1.2: ᾱ 0.2149, z/b 3.0: ᾱ 0.1369; 4·323·[1.2·0.2149/4 + (3.0·0.1369 − 1.2·0.2149)/8]",
                      4 * p0 * (z1 / 4 + (z2 - z1) / 8), d.dSumS, 3e-3}, t.Printed("∑s=", "totals")));
    // Es' = ΣAi/Σ(Ai/Esi), Ai = p0·(zi·ᾱi − zi−1·ᾱi−1) (5.3.5): the rigid sub-layer's area adds to ΣA only.
  }
  {
    // 2.8 × 2.0 m: 1400/5.6 = 250, p0 223 kPa; corner 1.4 × 1.0.
    Borehole soil({{-4.5, 5.0}, {-60.0, kRigid}});
    SettleFooting t(2800, 2000);
    const CSettleDetail d = t.Run(1200, 400);
    const double p0 = 1400 / 5.6 - pc;
    c.rows.push_back(ReadWherePrinted({"SL3", "gb", "one layer, rectangle", "2800 × 2000, 1400 kN quasi-permanent: pk 250, p0 223 kPa; as SL1",
                      "corner 1.4 × 1.0 m, l/b 1.4, z/b 3.0: ᾱ 0.1510; 4·223/5·3.0·0.1510", 4 * p0 / 5 * 3.0 * 0.1510,
                      d.dSumS, 3e-3}, t.Printed("∑s=", "totals")));
  }
  // zn by 5.3.7 on one deep layer of Es 5 MPa: b 3 m, Δz 0.6 m, the quarter's b 1.5 m (z/b = z/1.5). 3 × 3 m:
  // ᾱ at z/b 4.0 (z 6.0 m) 0.1114, 4.4 (z 6.6 m) 0.1035: Δs' of 6.0 … 6.6 m = 4·(6.6·0.1035 − 6.0·0.1114)/5 =
  // 0.01190·p0, Σ to 6.6 m = 4·6.6·0.1035/5 = 0.54648·p0; 0.01190 ≤ 0.025·0.54648 = 0.01366. One Δz higher:
  // 4·(6.0·0.1114 − 5.4·0.1205)/5 = 0.01406 > 0.025·0.53472 = 0.01337, so zn = 6.6 m. 5.4 × 3.0 m (l/b 1.8): the
  // last sub-layer's ratio lies within 1.2 % of 0.025.
  struct Depth {
    const char* name;
    double s, area, zn, abar;
    const char* in;
    const char* variant;
    const char* stepsZn;
    const char* stepsSum;
  };
  const Depth depths[] = {
      {"SL4", 3000, 9.0, 6.6, 0.1035, "3000 × 3000 at −1.5 m, 1400 kN: p0 = 155.56 − 27 = 128.56 kPa; one deep layer Es 5 MPa",
       "depth zn by the deformation ratio",
       "Δz 0.6 (b 3 m): Δs'(6.0…6.6) = 0.01190·p0 ≤ 0.025·0.54648·p0; Δs'(5.4…6.0) = 0.01406·p0 > 0.025·0.53472·p0: "
       "zn 6.6 m",
       "z/b 4.4: ᾱ 0.1035; 4·128.56/5·6.6·0.1035"},
      {"SL6", 5400, 16.2, 7.2, 0.1173, "5400 × 3000 at −1.5 m, 1400 kN: p0 = 86.42 − 27 = 59.42 kPa; one deep layer Es 5 MPa",
       "depth zn, ratio near its limit",
       "l/b 1.8, ᾱ(z/b 4.0, 4.4, 4.8) 0.1332, 0.1248, 0.1173: Δs'(6.6…7.2)/Σ = (7.2·0.1173 − 6.6·0.1248)/(7.2·0.1173) "
       "= 0.02472 ≤ 0.025; Δs'(6.0…6.6)/Σ = 0.02972 > 0.025: zn 7.2 m",
       "z/b 4.8: ᾱ 0.1173; 4·59.42/5·7.2·0.1173"},
  };
  for (const Depth& k : depths) {
    Borehole soil({{-200.0, 5.0}});
    SettleFooting t(k.s, 3000);
    const CSettleDetail d = t.Run(1200, 400);
    const double p0 = 1400 / k.area - pc;
    c.rows.push_back(ReadWherePrinted({k.name, "gb", k.variant, k.in, k.stepsZn, k.zn, d.dDepth, 1e-6}, t.Printed("Zn=", "Zn")));
    c.rows.push_back(ReadWherePrinted({k.name, "gb", "layer sum to zn", k.in, k.stepsSum, 4 * p0 / 5 * k.zn * k.abar, d.dSumS, 3e-3}, t.Printed("∑s=", "totals")));
  }
  {
    // zn by 5.3.8 for b 3 m: 3·(2.5 − 0.4·ln 3) = 6.18 m below the base.
    Borehole soil({{-200.0, 5.0}});
    SettleFooting t(3000, 3000);
    t.s.M().m_pCalPara->iMultiLayerMethod = 1;
    const CSettleDetail d = t.Run(1200, 400);
    const double zn = 3 * (2.5 - 0.4 * std::log(3.0));
    c.rows.push_back(ReadWherePrinted({"SL5", "gb", "depth zn by b(2.5 − 0.4·ln b)", "as SL4, zn by 5.3.8",
                      "zn = 3·(2.5 − 0.4·ln 3) = 6.18 m; the sub-layers of 0.6 m go on while their bottom lies above it: "
                      "the sum ends at 11·0.6 = 6.6 m (to 6.18 m by the clause: 4·p0/5·6.18·ᾱ(z/b 4.12) ≈ 0.5386·p0, "
                      "1.5 % below the program's 6.6 m)",
                      std::ceil(zn / 0.6) * 0.6, d.dDepth, 1e-6}, t.Printed("Zn=", "Zn")));
  }
  c.source = "the footing's book in Chinese and in English, the settlement summary in both and the result database (dravo_1.vdb), each written by the writer its command calls after the design run on the row's small model; the row's program value is the Chinese book's, and any of them that leaves the hand fails the row";
  return c;
}


// ---------------------------------------------------------------------------------------------------
// Settlement of a pile group by the equivalent pier: a 3000 × 3000 × 1000 cap at −1.5 m on four round D600
// piles of 15 m at (±900, ±900) (sa 1800, sa/d 3, l/d 25, Lc/Bc 1, nb 2), quasi-permanent 1.0·2805 +
// 0.5·600 = 3105 kN; one deep layer of Es 15 MPa, γ 18, dry; the cap's book (its settlement rows).

struct SettleCap : OneCap {
  explicit SettleCap(int code, double sx = 3000,
                     const std::vector<std::pair<double, double>>& piles = {{900, 900}, {-900, 900}, {-900, -900}, {900, -900}})
      : OneCap(sx, 3000, 1000, 600, piles, 600, true) {
    s.M().m_nCodeType = code;
    s.M().m_pCalPara->Safety = 1.0f;
    cap->m_dBotElevat = -1.5;
    for (CPile* p : s.M().m_aPile) p->m_dLength = 15.0;
    SetProgramFolder(ToWindowsPath(VezaBinDir()));  // the installation's table of JGJ 94-2008 Appendix E
  }
  ~SettleCap() { SetProgramFolder(L""); }
  SettleCap(const SettleCap&) = delete;
  SettleCap& operator=(const SettleCap&) = delete;
  DaisSettleRec Run() {
    SetLoad(0, 0, 0, 2805);
    SetLoad(1, 0, 0, 600);
    Combine({{2, {1.0, 1.0}}, {3, {1.0, 0.5}}});
    DesignAllDais(RunContextOf(s.M(), g_pFsbModel, g_CombKindLists, g_nQuasiComb, SoilOfRun()));
    DaisSettleRec rec;
    cap->CalcuSettle(RunContextOf(s.M(), g_pFsbModel, g_CombKindLists, g_nQuasiComb, SoilOfRun()), rec, nullptr);
    prints = PrintCap(RunContextOf(s.M(), g_pFsbModel, g_CombKindLists, g_nQuasiComb, SoilOfRun()), *cap);
    return rec;
  }
  // A value of the cap's settlement after `key` ("P0=", "∑s=", "Zn=") in both books and both settlement
  // summaries, and the database's column of tblDais_Settle.
  std::vector<PrintPlace> Printed(const std::string& key) const {
    const std::pair<const char*, const char*> columns[] = {{"P0=", "P0"},     {"∑s=", "totals"}, {"Zn=", "Zn"},
                                                           {"ψ=", "CJXS"},    {"ψe=", "DXCJXS"}, {"  s=", "s"}};
    std::string column;
    for (const auto& [k, name] : columns)
      if (key == k) column = name;
    return {{"book zh", ValueAfter(prints.book, "、沉降计算", key)},
            {"book en", ValueAfter(prints.bookEn, "Settlement Calculation", key)},
            {"settlement summary zh", ValueAfter(prints.settle, "CT-1", key)},
            {"settlement summary en", ValueAfter(prints.settleEn, "CT-1", key)},
            {"database tblDais_Settle." + column, DatabaseCell(prints.db, "SELECT " + column + " FROM tblDais_Settle WHERE ID = 0")}};
  }
  FootingPrints prints;
};

Check PileGroupSettlement() {
  Check c{"Pile group: settlement by the equivalent pier", "JGJ 94-2008 5.5.6 to 5.5.9, 5.5.11, Appendix E; GB 50007-2011 Appendix K",
          "s = ψ·ψe·s', s' = Σ 4·p0/Esi·(zi·ᾱi − zi−1·ᾱi−1) from the plane of the pile tips over the cap's area, p0 the "
          "cap's mean additional pressure; zn where σz ≤ 0.2·σc (5.5.8); ψe = C0 + (nb − 1)/(C1·(nb − 1) + C2), C0, C1, "
          "C2 of Appendix E at sa/d, l/d, Lc/Bc, nb the count of piles along the short side (√(n·Bc/Lc) for an irregular "
          "layout, which the program takes for every layout: a rectangular one of n piles gives it within a few "
          "per cent); ψ of Table 5.5.11 by Ēs (10, 15, 20, 35, 50 MPa → 1.2, "
          "0.9, 0.65, 0.50, 0.40). The program tests σz at each sub-layer's middle and stops after the first at or "
          "below 0.2·σc",
          {}};
  const double p0 = 3105 / 9.0 - 18 * 1.5;  // 345 − 27 = 318 kPa
  const double psiE = 0.063 + 1.0 / (1.500 + 7.822);
  const std::string in = "3000 × 3000 cap at −1.5 m, 4 round D600 piles of 15 m at (±900, ±900), 3105 kN "
                         "quasi-permanent; Es 15 MPa, γ 18, dry";
  for (int code = 0; code < 3; ++code) {
    // The EC2 and ACI books print the same settlement record.
    Borehole soil({{-200.0, 15.0}});
    SettleCap t(code);
    const DaisSettleRec r = t.Run();
    const char* e = EditionName(code);
    c.rows.push_back(ReadWherePrinted({"PG1", e, "four piles, square", in, "3105/9 − 18·1.5", p0, t.cap->m_dNetPress, 1e-4}, t.Printed("P0=")));
    if (code == 0) {
      // Tips at −16.5 m, Δz 0.6 (b 3 m), corner 1.5 × 1.5: σz = 4·α·p0 at the middle, σc = 18·(16.5 + z).
      c.rows.push_back(ReadWherePrinted({"PG1", e, "four piles, square", in,
                        "z 3.3 (z/b 2.2, α 0.073): σz 92.9 > 0.2·356.4 = 71.3; z 3.9 (z/b 2.6, α 0.057): σz 72.5 ≤ "
                        "0.2·367.2 = 73.4: zn 4.2 m (at 4.2 itself, α 0.050: 63.6 ≤ 74.5, at 3.6, α 0.064: 81.4 > 72.4)",
                        4.2, r.zn, 1e-6}, t.Printed("Zn=")));
      c.rows.push_back(ReadWherePrinted({"PG1", e, "four piles, square", in, "z/b 2.8: ᾱ 0.1433; 4·318/15·4.2·0.1433",
                        4 * p0 / 15 * 4.2 * 0.1433, r.sumS, 3e-3}, t.Printed("∑s=")));
      c.rows.push_back(ReadWherePrinted({"PG1", e, "four piles, square", in, "Ēs 15 (one layer): ψ 0.9", 0.9, r.psi, 1e-6}, t.Printed("ψ=")));
    }
    c.rows.push_back(ReadWherePrinted({"PG1", e, "four piles, square", in,
                      "sa/d 3, l/d 25, Lc/Bc 1: C0 0.063, C1 1.500, C2 7.822; nb = √(4·3/3) = 2: 0.063 + 1/(1.5 + 7.822)",
                      psiE, r.psiE, 1e-4}, Joined({{"result record (the books print ψe to two decimals)", {r.psiE, -1}}}, t.Printed("ψe="))));
    c.rows.push_back(ReadWherePrinted({"PG1", e, "four piles, square", in, "0.9·0.17027·51.04", 0.9 * psiE * 4 * p0 / 15 * 4.2 * 0.1433,
                      r.s, 3e-3}, t.Printed("  s=")));
  }
  for (int code = 0; code < 3; ++code) {
    // Water at −3 m: σc = 18·3 + (18 − 9.806)·(13.5 + z) below the tips; the stress ratio goes deeper.
    Borehole soil({{-200.0, 15.0}}, -3.0);
    SettleCap t(code);
    const char* e = EditionName(code);
    const DaisSettleRec r = t.Run();
    const std::string inw = "as PG1, water at −3.0 m (γ' 8.194)";
    c.rows.push_back(ReadWherePrinted({"PG2", e, "below water", inw,
                      "z 5.1 (z/b 3.4, α 0.036): σz 45.8 > 0.2·206.4 = 41.3; z 5.7 (z/b 3.8, α 0.030): σz 38.2 ≤ "
                      "0.2·211.3 = 42.3: zn 6.0 m",
                      6.0, r.zn, 1e-6}, t.Printed("Zn=")));
    c.rows.push_back(ReadWherePrinted({"PG2", e, "below water", inw, "z/b 4.0: ᾱ 0.1114; 4·318/15·6.0·0.1114",
                      4 * p0 / 15 * 6.0 * 0.1114, r.sumS, 3e-3}, t.Printed("∑s=")));
    c.rows.push_back(ReadWherePrinted({"PG2", e, "below water", inw, "0.9·0.17027·56.68", 0.9 * psiE * 4 * p0 / 15 * 6.0 * 0.1114, r.s,
                      3e-3}, t.Printed("  s=")));
  }
  {
    // Six piles in two rows of three under a 4800 × 3000 cap: Lc/Bc 1.6, sa 1800 both ways.
    Borehole soil({{-200.0, 15.0}});
    SettleCap t(0, 4800, {{-1800, -900}, {0, -900}, {1800, -900}, {-1800, 900}, {0, 900}, {1800, 900}});
    const DaisSettleRec r = t.Run();
    const double c0 = 0.063 + 0.6 * (0.118 - 0.063), c1 = 1.500 + 0.6 * (1.565 - 1.500), c2 = 7.822 + 0.6 * (6.826 - 7.822);
    const double u = std::sqrt(6 * 3.0 / 4.8) - 1;
    char steps[300];
    std::snprintf(steps, sizeof steps,
                  "Lc/Bc 1.6 between Appendix E's 1 and 2: C0 %.4f, C1 %.4f, C2 %.4f; nb = √(6·3.0/4.8) = 1.9365: "
                  "C0 + 0.9365/(C1·0.9365 + C2) (by the short side's count of piles nb = 2: %.4f)",
                  c0, c1, c2, c0 + 1 / (c1 + c2));
    c.rows.push_back(ReadWherePrinted({"PG3", "gb", "six piles, rectangular cap",
                      "4800 × 3000 cap, six round D600 piles of 15 m at (0, ±1800) × (±900), 3105 kN", steps,
                      c0 + u / (c1 * u + c2), r.psiE, 1e-4}, Joined({{"result record (the books print ψe to two decimals)", {r.psiE, -1}}}, t.Printed("ψe="))));
  }
  c.source = "the cap's book in Chinese and in English, the settlement summary in both and the result database (dravo_1.vdb), each written by the writer its command calls after the design run on the row's small model; the row's program value is the Chinese book's, and any of them that leaves the hand fails the row";
  return c;
}

// ---------------------------------------------------------------------------------------------------
// The bearing of a raft from its plates' pressures: the raft example (14 × 14 m, 600 mm, 196 m² of plates on
// fSOILK 20000 kN/m³, the engine's run), its standard combination 1.0·dead + 1.0·live.

// The raft example run through the engine; its loads zeroed but for the plates' own weight (15 kPa) and a
// live 10 kPa on every plate when uniform: a uniform load on uniform springs moves the raft down whole.
bool RunRaft(bool uniform) {
  std::filesystem::path project;
  RunRaftExampleBaseModel(uniform ? "manual-raft-uniform" : "manual-raft", project,
                          uniform ? +[](CBaseModel& m) {
                            for (CLoad* l : m.m_aLoad)
                              for (int pair : {1, 2, 3}) {
                                for (CPointLoad* p : l->PointLoads(pair))
                                  if (p != nullptr) p->dN = p->dMx = p->dMy = p->dQx = p->dQy = 0.0;
                                for (CLineLoad* p : l->LineLoads(pair))
                                  if (p != nullptr) p->dN = p->dMx = p->dMy = p->dQx = p->dQy = 0.0;
                              }
                            for (CFeaPlate* p : m.m_aFeaPlate) p->m_dLive = 10.0;
                          }
                                  : nullptr);
  if (::testing::Test::HasFatalFailure()) return false;
  g_pMainModel->CalcuCaseReactions(2);
  return true;
}

// The verdicts (1 holds, 0 fails) of the first row of a raft's bearing table: "满足" or "不满足" in turn.
std::vector<double> BookVerdicts(void (*write)(const RunContext&, FILE*, const CRaft&), const CRaft& raft) {
  FILE* f = std::tmpfile();
  std::vector<double> out;
  if (f == nullptr) return out;
  write(RunContextOf(*g_pMainModel, nullptr, g_CombKindLists, g_nQuasiComb, {}), f, raft);
  std::rewind(f);
  std::string text;
  for (int ch; (ch = std::fgetc(f)) != EOF;) text += static_cast<char>(ch);
  std::fclose(f);
  const std::size_t head = text.find('\n');
  const std::string row = text.substr(head + 1, text.find('\n', head + 1) - head - 1);
  for (std::size_t at = 0; (at = row.find("满足", at)) != std::string::npos; at += 1) {
    const std::string no = "不";
    out.push_back(at >= no.size() && row.compare(at - no.size(), no.size(), no) == 0 ? 0 : 1);
  }
  return out;
}

// A column of the raft book's bearing table (gb), Chinese and English, in the row of combination comb.
std::vector<PrintPlace> RaftBearingCells(const CRaft& raft, const std::string& column, int comb) {
  const RunContext run = RunContextOf(*g_pMainModel, nullptr, g_CombKindLists, g_nQuasiComb, {});
  const std::string row = "(" + std::to_string(comb + 1) + ")";
  return {{"raft book zh", BookCell(SheetText([&](FILE* f) { WriteRaftBearingTable(run, f, raft); }), "", column, row)},
          {"raft book en", BookCell(SheetText([&](FILE* f) { WriteRaftBearingTable_EN(run, f, raft); }), "", column, row)}};
}

// The raft book's bearing table as its writer prints it: the verdict words of each row.
constexpr const char* kRaftBearingTable = "the raft book's bearing table (地基承载力验算), its verdict words";

Check RaftBearing() {
  Check c{"Raft: bearing from the plates' pressures (1 holds, 0 fails)", "GB 50007-2011 5.2.1, 5.2.4; EN 1997-1 6.5.2 "
          "(the edition's fak); ACI edition (allowable fak)",
          "pk,avg = Σ pi·Ai/Σ Ai over the plates on soil, pk,max = max pi; gb: pk,avg ≤ fa, pk,max ≤ 1.2·fa, fa = fak + "
          "ηb·γ·(b − 3) + ηd·γm·(d − 0.5), b at most 6 m; ec and aci: pk,max ≤ fak. By equilibrium Σ pi·Ai = F + G "
          "whatever the raft's stiffness while no plate lifts",
          {}};
  const double A = 14.0 * 14.0;
  if (RunRaft(false)) {
    CRaft& raft = *g_pMainModel->m_aRaft[0];
    double avg = 0, max = 0, min = 0;
    raft.GetBasePressure(*g_pMainModel, avg, max, min, g_CombKindLists.StandCombs[0]);
    c.rows.push_back({"RB1", "gb", "columns and walls, one side heavier",
                      "raft example: six columns 1200 + 400 kN, walls 12 m × (150 + 30) kN/m, plates 15 kPa",
                      "F + G = 6·1600 + 12·180 + 15·196 = 14700 kN; 14700/196", 14700 / A, avg, 1e-3});
    c.rows.back() = ReadWherePrinted(c.rows.back(), RaftBearingCells(raft, "Pk,avg", g_CombKindLists.StandCombs[0]));
    ReleaseRaftExample();
  }
  if (RunRaft(true)) {
    CBaseModel& m = *g_pMainModel;
    CRaft& raft = *m.m_aRaft[0];
    double avg = 0, max = 0, min = 0;
    raft.GetBasePressure(m, avg, max, min, g_CombKindLists.StandCombs[0]);
    const std::string in = "raft example's plates alone: 15 kPa own weight + 10 kPa live on every plate";
    c.rows.push_back({"RB2", "gb", "uniform load", in, "(15 + 10)·196/196", 25.0, avg, 1e-4});
    c.rows.back() = ReadWherePrinted(c.rows.back(), RaftBearingCells(raft, "Pk,avg", g_CombKindLists.StandCombs[0]));
    c.rows.push_back({"RB2", "gb", "uniform load", in, "the raft moves down whole: every plate 25 kPa", 25.0, max, 1e-4});
    c.rows.back() = ReadWherePrinted(c.rows.back(), RaftBearingCells(raft, "Pk,max", g_CombKindLists.StandCombs[0]));
    // fak for fa just above, just below pk,avg and for 1.2·fa just below pk,max; ηb 0.3, γ 10, ηd 0, b 14 → 6 m.
    CCalPara& p = *m.m_pCalPara;
    p.istander = 0;
    p.gama = 10.0;
    struct Case {
      const char* name;
      double fak, avgHolds, maxHolds;
      const char* steps;
    };
    const Case cases[] = {
        {"RB3", 16.5, 1, 1, "fa = 16.5 + 0.3·10·(6 − 3) = 25.5: 25 ≤ 25.5, 25 ≤ 30.6"},
        {"RB4", 15.5, 0, 1, "fa = 24.5: 25 > 24.5; 25 ≤ 29.4"},
        {"RB5", 11.5, 0, 0, "fa = 20.5: 25 > 20.5; 25 > 24.6"},
    };
    for (const Case& k : cases) {
      raft.pDijiCap->fk = k.fak;
      raft.pDijiCap->amb = 0.3;
      raft.pDijiCap->amd = 0.0;
      raft.pDijiCap->dd = 0.5;
      raft.CalcuDijiCap(m);
      const std::vector<double> v = BookVerdicts(WriteRaftBearingTable, raft);
      char in2[128];
      std::snprintf(in2, sizeof in2, "as RB2; fak %.1f, ηb 0.3, γ 10 kN/m³, ηd 0", k.fak);
      c.rows.push_back({k.name, "gb", "AVG: pk,avg ≤ fa", in2, k.steps, k.avgHolds, v.size() == 2 ? v[0] : -1, 0});
      c.rows.push_back({k.name, "gb", "MAX: pk,max ≤ 1.2·fa", in2, k.steps, k.maxHolds, v.size() == 2 ? v[1] : -1, 0});
      for (std::size_t i = c.rows.size() - 2; i < c.rows.size(); ++i) c.rows[i].from = kRaftBearingTable;
    }
    for (int code = 1; code < 3; ++code) {
      m.m_nCodeType = code;
      for (const double fak : {25.5, 24.5}) {
        raft.pDijiCap->fk = fak;
        raft.CalcuDijiCap(m);
        const std::vector<double> v = BookVerdicts(code == 1 ? WriteRaftBearingTableEU : WriteRaftBearingTableUS, raft);
        char in2[96], steps[64];
        std::snprintf(in2, sizeof in2, "as RB2; fak %.1f kPa", fak);
        std::snprintf(steps, sizeof steps, "25 %s %.1f", fak > 25 ? "≤" : ">", fak);
        c.rows.push_back({fak > 25 ? "RB6" : "RB7", EditionName(code), "MAX: pk,max ≤ fak", in2, steps, fak > 25 ? 1.0 : 0.0,
                          v.size() == 1 ? v[0] : -1, 0});
        c.rows.back().from = kRaftBearingTable;
      }
    }
    m.m_nCodeType = 0;
    ReleaseRaftExample();
  }
  c.source = "the raft book's bearing table as its writer prints it (pk,avg and pk,max in Chinese and English, the verdict words by edition) after the engine ran the raft example";
  return c;
}

// ---------------------------------------------------------------------------------------------------
// A pile's horizontal capacity (the trial table of the pile definition, "水平承载力"), in a clay of IL 0.4
// from the ground at 0.0 to −10 m over a medium sand: the pile top at −1.5 m, so the zone hm = 2(d + 1) lies
// in the clay. C30 (ft 1.43, Ec 3.00e4 MPa), bars Es 2.0e5 MPa (αE 6.667), ρg 0.4 %, cover 25 mm, allowed
// displacement χ0a 10 mm, pinned top (Table 5.7.2), the trial table's own values.

struct LateralSoil {
  LateralSoil() {
    dir.write("geology.txt",
              "3 1 2 0.0 0 0 0\n1 1 2 3\n4 73\n"
              "1 -10.0 -10.0 0.0 -3.0\n1 -10.0 0 19.0 0.4 0 0\n2 -30.0 0 20.0 20.0 0 0\n"
              "2 40.0 -10.0 0.0 -3.0\n1 -10.0 0 19.0 0.4 0 0\n2 -30.0 0 20.0 20.0 0 0\n"
              "3 6.0 40.0 0.0 -3.0\n1 -10.0 0 19.0 0.4 0 0\n2 -30.0 0 20.0 20.0 0 0\n");
    calc.ReadBoreholeFile(CString(dir.win(L"geology.txt").c_str()));
    calc.GetSoilColumn(6.0, 6.0, levels, water);
  }
  double Rha(int kind, double d, double L, double N, double top = -1.5) {
    double r = 0;
    calc.CalcHorizontalCapacity(levels, kind, d, L, 2.0e5, 3.0e4, 0.004, 1.43, top, 0.025, N, r);
    return r;
  }
  TempDir dir;
  ClsCal_Pile_CZL calc;
  double levels[101] = {}, water = 0;
};

// νM, νx of Table 5.7.2 (pinned top) at αh, straight between the listed αh, αh above 4 taken as 4.
double PinnedTopCoefficient(double ah, bool moment) {
  static const double kAh[6] = {4.0, 3.5, 3.0, 2.8, 2.6, 2.4};
  static const double kM[6] = {0.768, 0.75, 0.703, 0.675, 0.639, 0.601};
  static const double kX[6] = {2.441, 2.502, 2.727, 2.905, 3.163, 3.526};
  const double* v = moment ? kM : kX;
  if (ah >= 4.0) return v[0];
  for (int i = 1; i < 6; ++i)
    if (ah >= kAh[i]) return v[i] + (v[i - 1] - v[i]) * (ah - kAh[i]) / (kAh[i - 1] - kAh[i]);
  return v[5];
}

Check PileLateral() {
  Check c{"Single pile: horizontal capacity Rha", "JGJ 94-2008 5.7.2, 5.7.5, Tables 5.7.2, 5.7.5",
          "ρg < 0.65 % (bored): Rha = 0.75·α·γm·ft·W0/νM·(1.25 + 22·ρg)·(1 ± ζN·N/(γm·ft·An)), + in compression "
          "(ζN 0.5), − in tension (ζN 1.0); precast: Rha = 0.75·α³·EI/νx·χ0a; α = (m·b0/EI)^(1/5), EI = 0.85·Ec·I0; "
          "W0 = π·d/32·(d² + 2(αE − 1)·ρg·d0²), An = π·d²/4·(1 + (αE − 1)·ρg); b0 = 0.9(1.5d + 0.5) round, 1.5b + 0.5 "
          "square (d, b ≤ 1 m); m the mean of Table 5.7.5's range; νM, νx at αh = α·L (pinned top, αh above 4 as 4). "
          "square: W0 = b/6·(b² + 2(αE − 1)·ρg·b0²), I0 = W0·b0/2 (b0 = b − 2c) on the pile's own section. For a "
          "round pile the program takes I0 = W0·d/2, the transformed section's own inertia for its modulus W0 at "
          "the edge d/2, where the clause writes W0·d0/2; the steps give the clause's values too",
          {}};
  const double Ec = 3.0e4, aE = 2.0e5 / Ec, rho = 0.004, ft = 1.43;
  struct Section {
    double W0, An, EI, EIclause;
  };
  const auto section = [&](double d, double d0) {
    const double W0 = kPiSettle * d / 32 * (d * d + 2 * (aE - 1) * rho * d0 * d0);
    return Section{W0, kPiSettle * d * d / 4 * (1 + (aE - 1) * rho), 0.85 * Ec * W0 * d / 2, 0.85 * Ec * W0 * d0 / 2};
  };
  // Bored D600: m 24.5 MN/m⁴ (clay IL 0.4, 0.25 < IL ≤ 0.75: 14 … 35), b0 = 0.9·(1.5·0.6 + 0.5) = 1.26 m.
  const Section s6 = section(0.6, 0.55);
  const double b06 = 0.9 * (1.5 * 0.6 + 0.5), m6 = 24.5;
  const auto bored = [&](double L, double N, double EI, double m) {
    const double a = std::pow(m * b06 / EI, 0.2), nuM = PinnedTopCoefficient(a * L, true);
    const double z = N >= 0 ? 0.5 * N : -1.0 * -N;
    return 0.75 * a * 2.0 * ft * 1e3 * s6.W0 / nuM * (1.25 + 22 * rho) * (1 + z / (2.0 * ft * 1e3 * s6.An));
  };
  const std::string in6 = "bored D600, top −1.5 m, C30 (Ec 3.0e4, ft 1.43 MPa), Es 2.0e5 MPa (αE 6.667), ρg 0.4 %, "
                          "cover 25 mm (d0 550), m 24.5 MN/m⁴, χ0a 10 mm, pinned top";
  {
    LateralSoil soil;
    const double a = std::pow(m6 * b06 / s6.EI, 0.2);
    char steps[320];
    std::snprintf(steps, sizeof steps,
                  "W0 %.5f m³, EI = 0.85·Ec·W0·0.6/2 = %.2f MN·m², α = (24.5·1.26/EI)^0.2 = %.4f, αh %.2f → νM 0.768; "
                  "An %.4f m²; ×(1 + 0.5·1000/(2·1430·An)) (I0 = W0·d0/2: %.2f kN)",
                  s6.W0, s6.EI, a, a * 15, s6.An, bored(15, 1000, s6.EIclause, m6));
    c.rows.push_back({"PH1", "gb", "bored, compression N 1000 kN", in6 + ", L 15 m", steps, bored(15, 1000, s6.EI, m6),
                      soil.Rha(2, 0.6, 15, 1000), 1e-3});
    std::snprintf(steps, sizeof steps, "as PH1 with ×(1 − 1.0·300/(2·1430·An)) (I0 = W0·d0/2: %.2f kN)",
                  bored(15, -300, s6.EIclause, m6));
    c.rows.push_back({"PH2", "gb", "bored, tension N −300 kN", in6 + ", L 15 m", steps, bored(15, -300, s6.EI, m6),
                      soil.Rha(2, 0.6, 15, -300), 1e-3});
    const double ah = std::pow(m6 * b06 / s6.EI, 0.2) * 5;
    std::snprintf(steps, sizeof steps, "as PH1, αh = %.4f·5 = %.3f: νM = 0.750 + 0.018·(αh − 3.5)/0.5 = %.4f",
                  a, ah, PinnedTopCoefficient(ah, true));
    c.rows.push_back({"PH3", "gb", "bored, short pile (αh below 4)", in6 + ", L 5 m, N 1000 kN", steps,
                      bored(5, 1000, s6.EI, m6), soil.Rha(2, 0.6, 5, 1000), 1e-3});
  }
  {
    // Top at −8.4 m: hm 3.2 m holds 1.6 m of the clay (m1 24.5) over 1.6 m of the medium sand (N 20):
    // m = (m1·h1² + m2·(2h1 + h2)·h2)/hm². The program's table gives a medium sand of N ≤ 20 the range
    // (20, 20); Table 5.7.5 puts a medium dense (15 < N ≤ 30) medium sand at 35 … 100 (mean 67.5).
    LateralSoil soil;
    const auto mOf = [](double m2) { return (24.5 * 1.6 * 1.6 + m2 * (2 * 1.6 + 1.6) * 1.6) / (3.2 * 3.2); };
    const auto rha = [&](double m) { return bored(15, 1000, s6.EI, m); };
    char steps[300];
    std::snprintf(steps, sizeof steps,
                  "m = (24.5·1.6² + 20·(3.2 + 1.6)·1.6)/3.2² = %.3f MN/m⁴, then as PH1 (the sand at Table 5.7.5's 67.5: "
                  "m %.2f, %.2f kN)",
                  mOf(20), mOf(67.5), rha(mOf(67.5)));
    c.rows.push_back({"PH5", "gb", "bored, two layers within hm", "as PH1 with the top at −8.4 m, 1.6 m above the sand",
                      steps, rha(mOf(20)), soil.Rha(2, 0.6, 15, 1000, -8.4), 1e-3});
  }
  {
    // Precast square 400 on its own section (5.7.2-2): W0 = b/6·(b² + 2(αE − 1)ρg·b0²), I0 = W0·b0/2,
    // b0 = 0.4 − 2·0.025 = 0.35 m; m 8 MN/m⁴ (precast, 6 … 10); calculation width 1.5·0.4 + 0.5 = 1.1 m.
    LateralSoil soil;
    const double W0 = 0.4 / 6 * (0.16 + 2 * (aE - 1) * rho * 0.35 * 0.35), EI = 0.85 * Ec * W0 * 0.35 / 2;
    const double a = std::pow(8 * 1.1 / EI, 0.2), nuX = PinnedTopCoefficient(a * 15, false);
    const double rha = 0.75 * a * a * a * EI * 1e3 / nuX * 0.01;
    // The equal-area round pile the program took before: d = 2·0.4/√π.
    const Section round = section(0.8 / std::sqrt(kPiSettle), 0.35);
    const double ar = std::pow(8 * 1.1 / round.EI, 0.2);
    const double rhaRound = 0.75 * ar * ar * ar * round.EI * 1e3 / PinnedTopCoefficient(ar * 15, false) * 0.01;
    char steps[360];
    std::snprintf(steps, sizeof steps,
                  "W0 = 0.4/6·(0.16 + 2·5.667·0.004·0.35²) = %.6f m³, EI = 0.85·Ec·W0·0.35/2 = %.2f MN·m², α = "
                  "(8·1.1/EI)^0.2 = %.4f, αh %.2f → νx 2.441; 0.75·α³·EI/2.441·0.010 (before, the round pile of its "
                  "area: EI %.2f, %.2f kN)",
                  W0, EI, a, a * 15, round.EI, rhaRound);
    c.rows.push_back({"PH4", "gb", "precast square 400, displacement",
                      "precast 400 × 400, top −1.5 m, L 15 m, C30 (Ec 3.0e4, ft 1.43 MPa), Es 2.0e5 MPa (αE 6.667), "
                      "ρg 0.4 %, cover 25 mm to the bars (b − 2c = 0.35 m), calculation width 1.5·0.4 + 0.5 = 1.1 m, "
                      "m 8 MN/m⁴, χ0a 10 mm, pinned top, N 1000 kN",
                      steps, rha, soil.Rha(1, 0.4, 15, 1000), 1e-3});
  }
  return c;
}

}  // namespace

// Two 3 m × 3 m footings at one level, 100 kPa net, side by side: below the first's centre, 1.5 m under its
// base, the stress of the second by the corner points of its rectangle.
Check NeighbourStress() {
  Check c{"Settlement: the stress a footing beside it adds, by its loaded area",
          "GB 50007-2011 5.3.5, Appendix K.0.1",
          "σz = p0·Σ ±αc(l, b, z) over the rectangles from the point's vertical (corner-point superposition); "
          "αc = [l·b·z·(l² + b² + 2z²)/((l² + z²)(b² + z²)R) + tan⁻¹(l·b/(z·R))]/(2π), R = √(l² + b² + z²)",
          {}};
  const auto corner = [](double l, double b, double z) {
    const double r = std::sqrt(l * l + b * b + z * z);
    return (l * b * z * (l * l + b * b + 2 * z * z) / ((l * l + z * z) * (b * b + z * z) * r) + std::atan(l * b / (z * r))) /
           (2 * kPiSettle);
  };
  struct Gap {
    const char* name;
    double gap;
    std::string steps;
    double hand;
  } gaps[] = {{"NS1", 1.5, "2·100·(α(l/b 4, z/b 1) − α(l/b 2, z/b 1)) = 200·(0.20417 − 0.19994), Appendix K table",
               200.0 * (0.20417 - 0.19994)},
              {"NS2", 2.5, "2·100·(αc(7, 1.5, 1.5) − αc(4, 1.5, 1.5))",
               200.0 * (corner(7.0, 1.5, 1.5) - corner(4.0, 1.5, 1.5))}};
  // The same stress routine serves every edition; the rows stand under the two whose books showed the fault.
  for (const Gap& g : gaps) {
    for (int code = 1; code < 3; ++code) {
      cjModel cj;
      for (double x : {0.0, 3.0 + g.gap}) {
        cjLoad* l = cj.NewLoad();
        l->m_pos = gePoint3d(x, 0.0, -1.5);
        l->m_dLength = l->m_dWidth = 3.0;
        l->m_dP0 = 100.0, l->m_dP = 130.0;
        l->m_bOwnShape = true;
      }
      cjDispPoint point;
      point.m_pos = gePoint3d(0.0, 0.0, -1.5);
      point.SelectNearMembers(&cj, -1.0);
      // The point's own footing, 4·100·αc(1.5, 1.5, 1.5), taken off: the neighbour's share alone.
      const double stress = cjLoadField(point, 0).Stress(-3.0) - 400.0 * corner(1.5, 1.5, 1.5);
      char in[96];
      std::snprintf(in, sizeof in, "3 × 3 m footings %.1f m apart, p0 100 kPa, z 1.5 m below the base", g.gap);
      c.rows.push_back({g.name, EditionName(code), "neighbour's stress", in, g.steps, g.hand, stress, 1e-3});
    }
  }
  return c;
}

// ---------------------------------------------------------------------------------------------------
// The layer sum under a raft's centre: a 10 m × 10 m region at −2 m of one plate, its additional pressure
// p0 200 kPa, fak 150 kPa, on one deep layer of Es 10 MPa (γ 18, dry); no piles.

struct SettleRaft {
  MainModelScope scope;
  CRaft* raft = new CRaft;
  CZivPoly* region = new CZivPoly;
  SettleRaft() {
    CBaseModel& m = scope.M();
    raft->lID = 1;
    raft->nMainRaftId = kMainRaft;
    raft->nZivPolyIndex = 0;
    raft->pDijiCap = new CDijiCap;
    raft->pDijiCap->fk = 150.0;
    raft->dArea = 1e8;
    m.m_aRaft.Add(raft);
    region->m_poly = gePolygon2d(std::vector<gePoint2d>{{-5000, -5000}, {5000, -5000}, {5000, 5000}, {-5000, 5000}});
    region->m_ptCenter = gePoint2d(0, 0);
    region->m_dArea = 1e8;
    region->m_dBaseElev = -2.0;
    region->m_dP0 = 200.0;
    region->m_dDeltaZ = 1.0;
    region->m_dBaseWidth = 10.0;
    m.m_aZivPoly.Add(region);
    CFeaPlate* plate = new CFeaPlate;
    plate->m_nIndex = 0;
    plate->m_pt = gePoint2d(0, 0);
    plate->m_dArea = 1e8;
    plate->m_dBotElev = -2.0;
    m.m_aFeaPlate.Add(plate);
    m.m_pBaseMap->m_mapZivPolyFeaPlate.Append(region, plate);
  }
};

Check RaftLayerSum() {
  Check c{"Settlement: the layer sum Σ s' under a raft's centre, its depth zn and s = ψs·s'",
          "GB 50007-2011 5.3.5, 5.3.7, Table 5.3.5, Appendix K (Table K.0.1-2)",
          "s' = Σ p0/Esi·(zi·ᾱi − zi−1·ᾱi−1), four corners of the quarter 5 × 5 m at the centre; zn where Δs'n ≤ "
          "0.025·Σ Δs'i over the last Δz 1.0 m (b above 8 m); s = ψs·s', ψs by Ēs and p0 against fak",
          {}};
  Borehole soil({{-200.0, 10.0}});
  SettleRaft t;
  RaftSettleResult r;
  t.raft->CalcuSettle(t.scope.M(), nullptr, g_nQuasiComb, SoilState{g_pSoilModel, g_pSoilData}, g_pCode559, r);
  const std::string in = "region 10 m × 10 m, base at −2 m, p0 200 kPa, fak 150 kPa; one deep layer Es 10 MPa, γ 18, "
                         "dry; no piles";
  // ᾱ of l/b 1 at z/b 2.4, 2.6, 2.8, 3.0: 0.1578, 0.1503, 0.1433, 0.1369 (b = 5 m, z/b = z/5).
  const double s13 = 13 * 0.1503, s14 = 14 * 0.1433, s15 = 15 * 0.1369, sum = 4 * 200.0 / 10 * s15;
  c.rows.push_back({"RC1", "gb", "under a raft's centre, depth zn", in,
                    "Δs'(13…14)/Σ = (14·0.1433 − 13·0.1503)/(14·0.1433) = " + Num((s14 - s13) / s14) +
                        " > 0.025; Δs'(14…15)/Σ = (15·0.1369 − 14·0.1433)/(15·0.1369) = " + Num((s15 - s14) / s15) +
                        " ≤ 0.025: zn 15 m",
                    15.0, r.Zn, 1e-6});
  c.rows.push_back({"RC1", "gb", "under a raft's centre, layer sum to zn", in, "z/b 3.0: ᾱ 0.1369; 4·200/10·15·0.1369",
                    sum, r.sumS, 3e-3});
  c.rows.push_back({"RC1", "gb", "under a raft's centre, ψs", in,
                    "Ēs 10 MPa, p0 200 ≥ fak: 1.0 at 7 MPa, 0.4 at 15 MPa → 1.0 − 0.6·3/8", 0.775, r.psi, 1e-6});
  c.rows.push_back({"RC1", "gb", "under a raft's centre, s = ψs·s'", in, "0.775·" + Num(sum), 0.775 * sum, r.s, 3e-3});
  for (int code = 1; code < 3; ++code) {
    // The EC2 and ACI editions sum the same settlement.
    SettleRaft e;
    e.scope.M().m_nCodeType = code;
    RaftSettleResult q;
    e.raft->CalcuSettle(e.scope.M(), nullptr, g_nQuasiComb, SoilState{g_pSoilModel, g_pSoilData}, g_pCode559, q);
    c.rows.push_back({"RC1", EditionName(code), "under a raft's centre, layer sum to zn", in,
                      "zn 15 m as under gb; 4·200/10·15·0.1369", sum, q.sumS, 3e-3});
    c.rows.push_back({"RC1", EditionName(code), "under a raft's centre, s = ψs·s'", in, "0.775·" + Num(sum), 0.775 * sum,
                      q.s, 3e-3});
  }
  return c;
}

std::vector<Check> SettlementAndLateralChecks() {
  std::vector<Check> checks;
  checks.push_back(SettlementLayerSum());
  checks.push_back(UnitCheck(RaftLayerSum(), "CRaft::CalcuSettle on a raft record whose region's p0 is typed"));
  checks.push_back(UnitCheck(NeighbourStress(), "cjLoadField::Stress on a settlement model of two typed loads"));
  checks.push_back(PileGroupSettlement());
  checks.push_back(UnitCheck(PileLateral(), "ClsCal_Pile_CZL::CalcHorizontalCapacity (the modeller's pile capacity)"));
  checks.push_back(RaftBearing());
  return checks;
}

}  // namespace manual
