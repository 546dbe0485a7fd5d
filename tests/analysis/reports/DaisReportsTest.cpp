// Pile-cap report writers on a hand-built cap: settlement rows and sheet.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "codes/AlgCode_5_5_9.h"
#include "model/CCalPara.h"
#include "session/ProjectFiles.h"
#include "members/dais/CDais.h"
#include "members/dais/DaisDesign.h"
#include "model/CDijiCap.h"
#include "reports/dais/CDaisTxt.h"
#include "reports/dais/DaisReportRows.h"
#include "reports/dais/DaisReportTxt.h"
#include "reports/dais/DaisTxtIntl.h"
#include "members/dais/CDaisSectEdition.h"
#include "model/CPunchMember.h"
#include "members/pile/CPile.h"
#include "members/pile/CSoilData.h"
#include "members/pile/CSoilModel.h"
#include "model/CLoadComb.h"
#include "model/CResult.h"
#include "model/RunContext.h"
#include "platform/winapi/TempDir.h"
#include "common/ReportText.h"
#include "reports/summary/ProjectReports.h"
#include "reports/summary/SettleSheets.h"
#include "tests/analysis/model/ModelFixture.h"
#include "tests/analysis/reports/MemFile.h"
#include "tests/analysis/reports/ReportRun.h"
#include "tests/analysis/reports/NoCurrentRun.h"
#include "winapi/Headless.h"
#include "winapi/TextCodec.h"
#include "winapi/Module.h"
#include "winapi/PathMap.h"

namespace {

// The run of a fixture model with lists, a quasi-permanent combination and a soil model of its own.
const CCombKindLists kNoCombs;
RunContext RunOf(CBaseModel& m, const CCombKindLists& combs = kNoCombs, int quasi = -1, CSoilModel* soil = nullptr) {
  return RunContextOf(m, nullptr, combs, quasi, SoilState{soil, nullptr});
}

// A 2400 × 2400 cap on four round piles of 400 at (±800, ±800), 10 m long, base at −2 m, net pressure
// 100 kPa; one soil of Es 10 MPa and γ 19 kN/m³ (no water); one quasi-permanent combination (number 0)
// with the mean pile reaction 144 kN.
struct ReportCap {
  MainModelScope s;
  CDais* cap = nullptr;
  std::unique_ptr<AlgCode_5_5_9> table;
  int savedQuasi = g_nQuasiComb;
  CSoilModel* soil = nullptr;

  ReportCap() {
    CBaseModel& m = s.M();
    auto* def = new CDaisDef();
    def->ns = 1;
    def->nstep = 1;
    def->m_nHeight1 = 1000;
    def->m_aStep[0] = gePolygon2d({{1200, -1200}, {1200, 1200}, {-1200, 1200}, {-1200, -1200}});
    m.m_aDaisDef.Add(def);
    auto* pd = new CPileDef();
    pd->B = pd->d = 400;
    pd->means = 2;
    m.m_aPileDef.Add(pd);
    cap = new CDais();
    cap->m_nDef = 0;
    cap->m_pDef = def;
    cap->m_nHeight1 = 1000;
    const double xy[8] = {1200, -1200, 1200, 1200, -1200, 1200, -1200, -1200};
    cap->SetLocalOutline(gePoint2d(0, 0), xy, 4, 0.0);
    m.m_aDais.Add(cap);
    for (const auto& p : {gePoint2d(800, 800), gePoint2d(-800, 800), gePoint2d(-800, -800), gePoint2d(800, -800)}) {
      auto* pile = new CPile();
      pile->m_nIndex = static_cast<int>(m.m_aPile.GetSize());
      pile->m_nDef = 0;
      pile->m_nDais = 0;
      pile->m_pt = p;
      cap->m_aPile.Add(pile->m_nIndex);
      m.m_aPile.Add(pile);
    }
    cap->m_dBotElevat = -2.0;
    cap->m_dPileLen = 10.0;
    cap->m_dNetPress = 100.0;
    auto* quasi = new CDaisResult;
    quasi->Navg = 144.0f;
    cap->m_aCombResult.Add(quasi);
    auto* r = new CResult;
    r->nNumber = 0;
    r->nType = 3;
    m.m_aCombResult.Add(r);
    g_nQuasiComb = 0;
    m.m_pCalPara->Elev_OutRoom = 0.0;  // overburden without a project soil column: 19 kN/m³ from ±0
    m.m_pCalPara->fSoil_GG = 19.0;
    g_pSoilModel = soil = new CSoilModel;
    auto* hole = new CSoilData;
    hole->m_dWater = -1000.0;
    auto* layer = new CSoilLayer;
    layer->m_dTop = 0.0;
    layer->m_dBottom = -100.0;
    layer->m_dEs = 10.0;
    layer->m_dGamma = 19.0;
    hole->m_aLayer.Add(layer);
    g_pSoilModel->m_aBorehole.Add(hole);
    g_pSoilModel->m_nMode = kSoilBoreholes;
    SetProgramFolder(ToWindowsPath(VezaBinDir()));
    table = std::make_unique<AlgCode_5_5_9>();
    g_pCode559 = table.get();
  }
  // The cap's run: quasi-permanent combination 0 and the soil above (the sheet of the summary reads the
  // same from the current run).
  RunContext Run() { return RunOf(s.M(), kNoCombs, 0, soil); }
  ~ReportCap() {
    g_pCode559 = nullptr;
    delete g_pSoilModel;
    g_pSoilModel = nullptr;
    g_nQuasiComb = savedQuasi;
  }
};

// The number after "name=" in text, NaN when absent.
double ValueAfter(const std::string& text, const std::string& name) {
  const std::size_t at = text.find(name + "=");
  return at == std::string::npos ? std::nan("") : std::strtod(text.c_str() + at + name.size() + 1, nullptr);
}

// Equivalent pier (JGJ 94-2008 5.5.6-5.5.9): 100 kPa on the pile-tip plane at −12 m over four corner
// rectangles 1.2 × 1.2; the fourth 0.6 m sub-layer ends the summation (zn 2.4 m), s' = 4 p0 zn ᾱ / Es with
// ᾱ(l/b 1, z/b 2.0) = 0.1746 = 16.76 mm; ψ 1.2 (Es' 10); ψe = 0.063 + 1 / (1.411 + 6.114) (the regular
// layout's sa/d 1600/400 = 4, l/d 25, nb 2). Loads: 4 × 144 = 576 kN on 5.76 m², overburden 2 × 19 = 38 kPa.
TEST(DaisReports, SettlementRowsOfTheEquivalentPier) {
  ReportCap t;
  ASSERT_TRUE(t.table->IsLoaded());
  MemFile f;
  WriteDaisSettleSection(t.Run(), f.fp(), *t.cap);
  const std::string text = f.text();
  const double sPrime = 4 * 100 * 2.4 * 0.1746 / 10, psiE = 0.063 + 1 / (1.411 + 6.114);
  EXPECT_NEAR(ValueAfter(text, "∑(F+G)"), 576.0, 1e-9) << text;
  EXPECT_NEAR(ValueAfter(text, "AREA"), 5.76, 0.05);  // "%.1f"
  EXPECT_NEAR(ValueAfter(text, "Pc"), 38.0, 1e-9);
  EXPECT_NEAR(ValueAfter(text, "P0"), 100.0, 1e-9);
  EXPECT_NEAR(ValueAfter(text, "ψ"), 1.2, 1e-9);
  EXPECT_NEAR(ValueAfter(text, "ψe"), psiE, 0.005);  // "%.2f"
  EXPECT_NEAR(ValueAfter(text, "Zn"), 2.4, 1e-9);
  EXPECT_NEAR(ValueAfter(text, "∑s"), sPrime, 0.01 * sPrime);
  EXPECT_NEAR(ValueAfter(text, "  s"), 1.2 * psiE * sPrime, 0.01 * 1.2 * psiE * sPrime);
  EXPECT_NE(text.find("\n  (4)         10.00"), std::string::npos) << text;
  EXPECT_EQ(text.find("\n  (5)"), std::string::npos);
  EXPECT_EQ(t.cap->m_dNetPress, 100.0);
}

// The EC2 and ACI books of the same pier print the ψe their s carries (s = ψ·ψe·∑s, the hand values
// above), in both languages; under GB 50007-2011 Appendix R there is no ψe: s = ψ·∑s.
TEST(DaisReports, IntlSettlementShowsTheCoefficientsOfItsValue) {
  ReportCap t;
  const double sPrime = 4 * 100 * 2.4 * 0.1746 / 10, psiE = 0.063 + 1 / (1.411 + 6.114);
  for (const int method : {0, 1})
    for (const bool aci : {false, true})
      for (const bool en : {false, true}) {
        t.s.M().m_pCalPara->iEqualActionMethod = method;
        MemFile f;
        DaisIntlSettleLegend(t.Run(), f.fp(), en, aci);
        DaisIntlSettleSection(t.Run(), f.fp(), *t.cap, en, aci);
        const std::string text = f.text();
        const std::string formula = std::string(en ? "Formula" : "计算公式") + (method == 0 ? ": s = ψ * ψe * ∑s" : ": s = ψ * ∑s");
        EXPECT_NE(text.find(formula), std::string::npos) << text;
        EXPECT_EQ(text.find("ψe:") != std::string::npos, method == 0) << text;
        const double psi = ValueAfter(text, "ψ"), s = ValueAfter(text, "  s");
        if (method == 0) {
          EXPECT_NEAR(ValueAfter(text, "ψe"), psiE, 0.0005) << text;  // "%.3f"
          EXPECT_NEAR(psi, 1.2, 1e-9);
          EXPECT_NEAR(s, 1.2 * psiE * sPrime, 0.01 * 1.2 * psiE * sPrime) << text;
          // From the printed ψ ("%.2f"), ψe ("%.3f") and ∑s, within their rounding.
          EXPECT_NEAR(s, psi * ValueAfter(text, "ψe") * ValueAfter(text, "∑s"), s * (0.005 / psi + 0.0005 / psiE) + 1e-4);
        } else {
          EXPECT_TRUE(std::isnan(ValueAfter(text, "ψe"))) << text;
          EXPECT_NEAR(s, psi * ValueAfter(text, "∑s"), s * 0.005 / psi + 1e-4) << text;
        }
      }
}

// The report installs no table itself: ψe still comes from Appendix E (as the database's), not from
// the first cell's 0.203 + 1 / (1.543 + 5.563) = 0.344.
TEST(DaisReports, SettlementReadsThePileGroupTableItself) {
  ReportCap t;
  g_pCode559 = nullptr;
  MemFile f;
  WriteDaisSettleSection(t.Run(), f.fp(), *t.cap);
  const std::string text = f.text();
  const double sPrime = 4 * 100 * 2.4 * 0.1746 / 10, psiE = 0.063 + 1 / (1.411 + 6.114);
  EXPECT_NEAR(ValueAfter(text, "ψe"), psiE, 0.005) << text;
  EXPECT_NEAR(ValueAfter(text, "  s"), 1.2 * psiE * sPrime, 0.01 * 1.2 * psiE * sPrime);
}

TEST(DaisReports, SettlementWithoutSoilDataSaysSo) {
  ReportCap t;
  delete g_pSoilModel;
  g_pSoilModel = t.soil = nullptr;
  for (int en = 0; en < 2; ++en) {
    MemFile f;
    en ? WriteDaisSettleSection_EN(t.Run(), f.fp(), *t.cap) : WriteDaisSettleSection(t.Run(), f.fp(), *t.cap);
    EXPECT_EQ(f.text(), en ? "  No geological data, no settlement calculation\n\n" : "  未输入地质资料，不计算沉降!\n\n");
  }
}

TEST(DaisReports, SettlementLegendFollowsTheCodeOption) {
  ReportCap t;
  CCalPara& p = *t.s.M().m_pCalPara;
  struct Case {
    int standard, method;
    const char* clause;
    const char* formula;
  };
  for (const Case& c : {Case{0, 0, "JGJ94-2008)第5.5.7条", "s = ψ * ψe * ∑s"}, Case{0, 1, "GB 50007-2011)附录R", "s = ψp * ∑s"},
                        Case{2, 1, "DGJ08-11-2010)第7.4.2条", "s = ψ * ψe * ∑s"}}) {
    p.istander = c.standard;
    p.iEqualActionMethod = c.method;
    MemFile f;
    WriteDaisSettleLegend(t.Run(), f.fp());
    const std::string text = f.text();
    EXPECT_NE(text.find(c.clause), std::string::npos) << text;
    EXPECT_NE(text.find(c.formula), std::string::npos) << text;
  }
}

// The books write from the run they are handed: with the current model, its lists, quasi-permanent
// combination and geology cleared they write what they wrote beside them. The run lists combination 0 as
// a standard one, whose mean pile reaction is the fixture's 144 kN.
TEST(DaisReports, BooksWriteFromTheirRunAlone) {
  ReportCap t;
  CCombKindLists combs;
  combs.StandNonSeismicCombs.Add(0);
  const RunContext run = RunOf(t.s.M(), combs, 0, t.soil);
  using Writer = void (*)(const RunContext&, FILE*, CDais&);
  const Writer writers[] = {
      [](const RunContext& r, FILE* f, CDais& c) { WriteDaisPileSection(r, f, c); },
      [](const RunContext& r, FILE* f, CDais& c) { WriteDaisPileSection_EN(r, f, c); },
      [](const RunContext& r, FILE* f, CDais& c) { WriteDaisBearingSection(r, f, c); },
      [](const RunContext& r, FILE* f, CDais& c) { CDaisTxt().WriteBasicInfo(r, f, c); },
      [](const RunContext& r, FILE* f, CDais& c) { CDaisTxt_EN().WriteBasicInfo(r, f, c); }};
  for (std::size_t k = 0; k < std::size(writers); ++k) {
    MemFile beside, alone;
    writers[k](run, beside.fp(), *t.cap);
    {
      NoCurrentRun cleared;
      writers[k](run, alone.fp(), *t.cap);
    }
    EXPECT_EQ(alone.text(), beside.text()) << k;
    if (k < 2) EXPECT_NE(alone.text().find("   (  1)     144.0"), std::string::npos) << alone.text();
  }
}

// Under GB 50007-2011 Appendix R the pier of the solid deep footing carries ψp alone (s = ψp·∑s): no ψe
// row; the English book keeps its rows with the Chinese values.
TEST(DaisReports, SettlementRowsOfAppendixR) {
  ReportCap t;
  t.s.M().m_pCalPara->iEqualActionMethod = 1;
  MemFile cn, en;
  WriteDaisSettleSection(t.Run(), cn.fp(), *t.cap);
  WriteDaisSettleSection_EN(t.Run(), en.fp(), *t.cap);
  EXPECT_NE(cn.text().find("承台墩体底面积(m*m)"), std::string::npos) << cn.text();
  EXPECT_FALSE(std::isnan(ValueAfter(cn.text(), "ψp")));
  EXPECT_TRUE(std::isnan(ValueAfter(cn.text(), "ψe")));
  EXPECT_EQ(ValueAfter(en.text(), "ψ"), ValueAfter(cn.text(), "ψp"));
  EXPECT_EQ(ValueAfter(en.text(), "AREA"), ValueAfter(cn.text(), "AREA"));
  EXPECT_EQ(ValueAfter(en.text(), "  s"), ValueAfter(cn.text(), "  s"));
}

// The sheet: header box, time line, legend and the same rows, in "QEL-F沉降(承台1).out", rewritten anew.
TEST(DaisReports, SettlementSheetOfOneCap) {
  ReportCap t;
  TempDir dir;
  SetProjectPath(CString(ToWindowsPath(dir.native()).c_str()));
  const std::filesystem::path result = std::filesystem::path(dir.native()) / "基础计算及结果输出";
  std::filesystem::create_directories(result);
  std::ofstream(result / "QEL-F沉降(承台1).out") << "old";
  // The run the fixture makes: its quasi-permanent combination 0 and its geology.
  WriteDaisSettleSheet(FixtureRun(t.s.M()), *t.cap);
  WriteDaisSettleSheet_EN(FixtureRun(t.s.M()), *t.cap);
  SetProjectPath(CString());
  const std::string folder = "基础计算及结果输出/";
  const auto read = [&](const std::string& name) { return dir.read(folder + name); };
  const std::string cn = read("QEL-F沉降(承台1).out");
  EXPECT_EQ(cn.rfind("  *---", 0), 0u) << cn;
  EXPECT_NE(cn.find("承台沉降计算结果"), std::string::npos);
  EXPECT_EQ(cn.find("old"), std::string::npos);
  EXPECT_NE(cn.find("JGJ94-2008)第5.5.7条"), std::string::npos);
  EXPECT_NEAR(ValueAfter(cn, "∑(F+G)"), 576.0, 1e-9);
  const std::string en = read("QEL-F Settlemment(Platform1).out");
  EXPECT_NE(en.find("Result of Pile Cap Settlement"), std::string::npos) << en;
  EXPECT_NEAR(ValueAfter(en, "P0"), 100.0, 1e-9);
}

// Bending sections of a rectangular cap (cover 50: depth h0 + 60). Along x: No.1 1500 mm²/m over b0 2000
// (3000 mm² in all) governs No.2 1200 over 2400 (2880). Along y: No.3 carries the most steel, but the
// settled ratio 0.2 % exceeds its 900 / (1000 × 1000) = 0.09 %: the minimum governs, and No.4 has the larger
// minimum steel (2000 × 3000 / 1000 = 6000 against 4800).
struct BarCap {
  MainModelScope s;
  CDais cap;
  BarCap() {
    s.M().m_pCalPara->nBHC[CCalPara::kDAIS] = 50;
    const double half = 3.14159265358979323846 / 2;
    const auto add = [this](int type, int face, double theta, float b0, float h0, float m, int comb, float as, float amin) {
      CDaisSect::SecM r;
      r.type = type;
      r.face = face;
      r.theta = static_cast<float>(theta);
      r.b = 2400;
      r.b0 = b0;
      r.h0 = h0;
      r.M = m;
      r.comb = comb;
      r.AsCalc = as;
      r.AsMin = amin;
      cap.m_pSect->m_SecM.Add(r);
    };
    add(1, 0, 0.0, 2000, 940, 850.5f, 3, 1500, 1500);
    add(1, 0, 0.0, 2400, 940, 700.0f, 3, 1200, 1500);
    add(2, 0, half, 2400, 940, 400.0f, 4, 900, 2000);
    add(2, 0, half, 3000, 940, 50.0f, 4, 100, 2000);
    add(1, 1, 0.0, 2400, 940, -120.0f, 5, 400, 1500);
    CDaisSect& set = *cap.m_pSect;
    set.Asx = 1250.0f, set.Rsx = 0.0015f;
    set.Asy = 2500.0f, set.Rsy = 0.002f;
  }
  RunContext Run() { return RunOf(s.M()); }
};

// Rs1 is the book's: the bars b·As/1000 over the gross area (h0 + 60)·b0 of the smallest section of the layer,
// the stored ratio where the layer has none. x: No.1 (1000 × 2000 against No.2's 1000 × 2400), 2.4 × 1250 /
// 2e6 = 0.15 %; y: No.3 (1000 × 2400 against 1000 × 3000), 2.4 × 2500 / 2.4e6 = 0.25 %. Bars 40000 mm²/m give
// 2.4 × 40000 / 2e6 = 4.8 % > 4 %, as the over-reinforcement test takes it (Rsx·Areax = 0.04 × 2.4e6 = 96000 mm²
// on 2e6). A cap without sections (one pile, the minimum ratio governs) prints its stored ratios.
TEST(DaisReports, BarTableNamesTheGoverningSections) {
  BarCap t;
  EXPECT_EQ(GetDaisGoverningSecM(*g_pMainModel, t.cap, true), 0);
  EXPECT_EQ(GetDaisGoverningSecM(*g_pMainModel, t.cap, false), 3);
  MemFile f;
  WriteDaisBarTable(t.Run(), f.fp(), t.cap);
  EXPECT_EQ(f.text(),
            "  配筋方向    控制截面        As     Rs(%)    Rs1(%)     Rs1>Rs,max\n"
            "  X向             No.1    1250.0    0.1500    0.1500             NO\n"
            "  Y向             No.4    2500.0    0.2000    0.2500             NO\n\n");
  CDaisSect& set = *t.cap.m_pSect;
  set.Asx = 40000.0f, set.Rsx = 0.04f, set.Areax = 2.4e6f;
  MemFile g;
  WriteDaisBarTable_EN(t.Run(), g.fp(), t.cap);
  EXPECT_NE(g.text().find("   40000.0    4.0000    4.8000            YES\n  Y "), std::string::npos) << g.text();
  set.m_SecM.RemoveAll();
  set.Asx = 1500.0f, set.Rsx = 0.0015f;
  MemFile one;
  WriteDaisBarTable(t.Run(), one.fp(), t.cap);
  EXPECT_NE(one.text().find("  X向               --    1500.0    0.1500    0.1500             NO\n"
                            "  Y向               --    2500.0    0.2000    0.2000             NO\n"),
            std::string::npos)
      << one.text();
}

TEST(DaisReports, SectionTableRowsBottomFacesFirst) {
  BarCap t;
  MemFile f;
  WriteDaisSectTable(t.Run(), f.fp(), t.cap);
  const std::string text = f.text();
  // The book's quantities: 1500 mm²/m over b0 2000 is As' 3000.0, Rs' = 1500/(1000·940) = 0.1596 % over h0,
  // As,min 3000.0 and Rs,min = 1500/(1000·1000) = 0.1500 % over the whole depth h0 + cover + 10.
  EXPECT_NE(text.find("\n  No.1      STEP     0.0    2400    2000     940     850.5    ( 4)    3000.0    0.1596    3000.0    0.1500\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("\n  No.3    FEA(+)    90.0"), std::string::npos);
  // The top-face row comes after every bottom-face row.
  EXPECT_GT(text.find("No.5  STEP(顶)"), text.find("No.4"));
}

TEST(DaisReports, SoilUnderTheCapOnlyWhenPilesAndSoilShareTheLoad) {
  MainModelScope scope;
  CCalPara& p = *scope.M().m_pCalPara;
  CCombKindLists combs;
  combs.StandNonSeismicCombs.Add(0);
  combs.StandSeismicCombs.Add(1);
  auto* pd = new CPileDef;
  scope.M().m_aPileDef.Add(pd);
  auto* pile = new CPile;
  pile->m_nDef = 0;
  scope.M().m_aPile.Add(pile);
  auto* def = new CDaisDef;
  def->npile = 4;
  def->ns = 1;
  def->m_aStep[0] = gePolygon2d({{1200, -1200}, {1200, 1200}, {-1200, 1200}, {-1200, -1200}});
  scope.M().m_aDaisDef.Add(def);
  CDais cap;
  cap.m_pDef = def;
  cap.m_pDijiCap->fa = 30.0;
  cap.m_pDijiCap->faE = 39.0;
  for (float navg : {150.0f, 200.0f}) {
    auto* r = new CDaisResult;
    r->Navg = navg;
    cap.m_aCombResult.Add(r);
  }
  MemFile off;
  WriteDaisBearingSection(RunOf(scope.M(), combs), off.fp(), cap);
  EXPECT_EQ(off.text(), "  常规桩基不验算地基承载力\n\n");
  // Soil share 0.2: the soil carries 0.2 / 0.8 of the pile reactions, 4 × 150 / 4 / 5.76 = 26.04 kPa ≤ 30,
  // 4 × 200 / 4 / 5.76 = 34.72 kPa ≤ 39 (faE).
  p.nDIJITYPE = 1;
  p.fFHBL = 0.2f;
  MemFile on;
  WriteDaisBearingSection(RunOf(scope.M(), combs), on.fp(), cap);
  EXPECT_EQ(on.text(),
            "  组合号    Pk,avg    Pk,max   fa(faE)       AVG       MAX\n"
            "   (  1)      26.0      26.0      30.0      满足      满足\n"
            "  E(  2)      34.7      34.7      39.0      满足      满足\n\n");
  cap.m_pDijiCap->fa = 26.0;  // 26.04 > 26 fails the mean, 26.04 ≤ 31.2 passes the maximum
  MemFile en;
  WriteDaisBearingSection_EN(RunOf(scope.M(), combs), en.fp(), cap);
  EXPECT_NE(en.text().find("   (  1)      26.0      26.0      26.0        NO        OK\n"), std::string::npos) << en.text();
}

}  // namespace

namespace {

// The reinforcement and bearing summaries list every cap with its tables: one cap, one bottom section of
// b0 1000, h0 940 carrying 1880 mm²/m (Rs' = 1880 / (1000 × 940) = 0.2000 %), the bars settled at 1880 mm²/m
// (cover 50: Rs1 = 1880 / (1000 × (940 + 60)) = 0.1880 %); the soil under it is not checked (piles alone
// carry the load).
TEST(DaisReports, SummariesListEveryCapWithItsTables) {
  MainModelScope scope;
  scope.M().m_pCalPara->nBHC[CCalPara::kDAIS] = 50;
  auto* cap = new CDais;
  CDaisSect::SecM r;
  r.type = 1;
  r.b = r.b0 = 1000;
  r.h0 = 940;
  r.AsCalc = 1880;
  cap->m_pSect->m_SecM.Add(r);
  cap->m_pSect->Asx = 1880.0f;
  scope.M().m_aDais.Add(cap);
  TempDir dir;
  SetProjectPath(CString(ToWindowsPath(dir.native()).c_str()));
  RunContext run = ReportRunOf(scope.M());
  run.projectPath = ToWindowsPath(dir.native()).c_str();
  ShowReinforceReport(run, false, 0);
  ShowBearingReport(run, false, 0);
  SetProjectPath(CString());
  const std::string folder = "基础计算及结果输出/";
  const std::string reinf = dir.read(folder + "QEL-F混凝土构件正截面配筋设计.out");
  const std::string label = "\r\n  CT-1" + std::string(16, ' ') + "\r\n  ";
  const std::size_t at = reinf.find(label + BoxBorder(76) + "\r\n  截面号");
  ASSERT_NE(at, std::string::npos) << reinf;
  EXPECT_NE(reinf.find("    1880.0    0.2000", at), std::string::npos) << reinf;
  EXPECT_NE(reinf.find("    1880.0    0.0000    0.1880", at), std::string::npos) << reinf;
  EXPECT_NE(reinf.find("  配筋方向    控制截面", at), std::string::npos) << reinf;  // the bar table follows
  EXPECT_LT(reinf.find("以下输出承台底板的控制配筋"), at);                     // its legend once before
  const std::string bearing = dir.read(folder + "QEL-F地基承载力验算.out");
  EXPECT_NE(bearing.find(label + BoxBorder(56) + "\r\n  常规桩基不验算地基承载力\r\n"), std::string::npos) << bearing;
}

}  // namespace

namespace {

// A cap of the calculation book: 1000 mm high (h0 950 with a cover of 40), C30, one rectangular step.
struct BookCap {
  MainModelScope s;
  CDais* cap = new CDais;
  CDaisDef* def = new CDaisDef;
  BookCap() {
    CCalPara& p = *s.M().m_pCalPara;
    p.nBHC[CCalPara::kDAIS] = 40;
    p.nBetonLevel[CCalPara::kDAIS] = 30;
    def->ns = 2;
    def->nstep = 1;
    def->m_nHeight1 = 1000;
    def->m_aStep[0] = gePolygon2d({{1200, -1200}, {1200, 1200}, {-1200, 1200}, {-1200, -1200}});
    s.M().m_aDaisDef.Add(def);
    cap->m_pDef = def;
    s.M().m_aDais.Add(cap);
  }
  CCombKindLists combs;
  RunContext Run(int quasi = -1) { return RunOf(s.M(), combs, quasi); }
  std::string Text(void (CDaisTxt::*writer)(const RunContext&, FILE*, const CDais&)) {
    MemFile f;
    (CDaisTxt().*writer)(Run(), f.fp(), *cap);
    return f.text();
  }
};

std::string ItemOf(const std::string& text, const std::string& label) {
  const std::size_t at = text.find("  " + label);
  if (at == std::string::npos) return "?";
  const std::size_t end = text.find('\n', at);
  std::string v = text.substr(at + 2 + label.size(), end - at - 2 - label.size());
  v.erase(0, v.find_first_not_of(' '));
  while (!v.empty() && v.back() == ' ') v.pop_back();
  return v;
}

TEST(DaisBook, BasicInformationNamesShapesStepsAndCivilDefenceFactors) {
  BookCap t;
  struct Shape {
    int code;
    const char* name;
  };
  for (const Shape& c : {Shape{0, "圆形"}, Shape{2, "矩形"}, Shape{6, "正6边形"}, Shape{-5, "5边形"}, Shape{1, ""}}) {
    t.def->ns = c.code;
    EXPECT_EQ(ItemOf(t.Text(&CDaisTxt::WriteBasicInfo), "9. 承台形状"), c.name) << c.code;
  }
  // One step: the upper step shows "--", its outline "--" beside each point of the lower one.
  const std::string one = t.Text(&CDaisTxt::WriteBasicInfo);
  EXPECT_NE(one.find("  " + PadLeft("厚度", 10) + PadLeft("--", 20) + PadLeft("1000", 20) + "\n"), std::string::npos) << one;
  EXPECT_NE(one.find(PadLeft("第4点", 10) + PadLeft("--", 20) + PadLeft("(-1200,-1200)", 20)), std::string::npos) << one;
  struct Gamma {
    int steel, grade;
    const char* steelLine;
    const char* concreteLine;
  };
  CCalPara& p = *t.s.M().m_pCalPara;
  for (const Gamma& g : {Gamma{3, 30, "钢筋 1.35", "混凝土 1.50(受弯、冲切、局部受压) 1.20(受剪)"},
                         Gamma{2, 55, "钢筋 1.50", "混凝土 1.50(受弯、冲切、局部受压) 1.20(受剪)"},
                         Gamma{8, 60, "钢筋 1.07", "混凝土 1.40(受弯、冲切、局部受压) 1.12(受剪)"},
                         Gamma{5, 60, "钢筋 1.20", "混凝土 1.40(受弯、冲切、局部受压) 1.12(受剪)"}}) {
    p.nSteelLevel[CCalPara::kDAIS] = g.steel;
    p.nBetonLevel[CCalPara::kDAIS] = g.grade;
    const std::string text = t.Text(&CDaisTxt::WriteBasicInfo);
    EXPECT_NE(text.find("  " + PadRight("20. 人防材料强度调整γd", 30) + PadRight(g.steelLine, 30) + "\n  " + std::string(30, ' ') +
                        PadRight(g.concreteLine, 30) + "\n\n"),
              std::string::npos)
        << text;
  }
}

TEST(DaisBook, LoadTableWithoutTheFourteenFixedCasesIsItsHeader) {
  BookCap t;
  AddCases(t.s.M(), {101, 102});
  EXPECT_EQ(t.Text(&CDaisTxt::WriteLoadTable), "  " + PadRight("工况", 30) + "         N        Mx        My        Qx        Qy\n");
}

// JGJ 94-2008 5.9.7: βhp at h = 950 + 40 + 10 = 1000 mm is 1 − 0.1 × 200 / 1200 = 0.983; λ = a0 / h0 within
// [0.25, 1.0] and β0 = 0.84 / (λ + 0.2): a0 = 0 gives 1.87, a0 = 475 gives λ 0.5 and 1.20, a0 ≥ h0 gives 0.70.
// Fl 2000 with R/S 0.994 fails, 0.995 passes.
TEST(DaisBook, ColumnPunchingRowsClampTheSpanRatios) {
  BookCap t;
  t.cap->m_aPile.Add(0);
  t.cap->m_aPile.Add(1);
  const auto add = [&](int col, float ax, float ay, float rs) {
    CDaisSect::SecColPunch r;
    r.nCol = 1;
    r.colId[0] = col;
    r.comb = 2;
    r.Fl = 2000, r.hc = r.bc = 600, r.ax = ax, r.ay = ay, r.h0 = 950, r.RS = rs;
    t.cap->m_pSect->m_SecColPunch.Add(r);
  };
  add(4, 0, 475, 0.994f);
  add(-9999, 950, 2000, 0.995f);
  const std::string text = t.Text(&CDaisTxt::WriteColumnPunchTable);
  EXPECT_NE(text.find("  Z-5           ( 3)    2000.0  1.87  1.20   600   600     0   475  0.98  1.43   950"), std::string::npos) << text;
  EXPECT_NE(text.find("  0.25  0.50  0.99    不满足\n"), std::string::npos) << text;
  EXPECT_NE(text.find("  STEP          ( 3)    2000.0  0.70  0.70"), std::string::npos) << text;
  EXPECT_NE(text.find("  1.00  1.00  1.00      满足\n"), std::string::npos) << text;
  // A one-pile cap without records cannot punch.
  t.cap->m_pSect->m_SecColPunch.RemoveAll();
  t.cap->m_aPile.RemoveAt(1);
  EXPECT_EQ(t.Text(&CDaisTxt::WriteColumnPunchTable), "  按冲切角介于45~76度判断，该承台不会形成柱(墙)冲切破坏模式\n\n");
}

// JGJ 94-2008 5.9.10: βhs = (800 / h0)^0.25, 1 below 800 and 0.795 above 2000; α = 1.75 / (λ + 1) with λ in
// [0.25, 3]: a = 0 gives 1.40, a = 4 h0 gives 0.44, a = h0 (950) gives 0.875 and βhs 0.958. A record of b0 0 is
// left out and its number is missing.
TEST(DaisBook, ShearRowsClampTheSpanRatioAndSkipEmptySections) {
  BookCap t;
  const auto add = [&](float a, float b0, float h0) {
    CDaisSect::SecQ r;
    r.a = a, r.b0 = b0, r.h0 = h0, r.V = 1000, r.RS = 2.0f;
    t.cap->m_pSect->m_SecQ.Add(r);
  };
  add(0, 2400, 700);
  add(100, 0, 950);
  add(950, 2400, 950);
  add(9000, 2400, 2100);
  const std::string text = t.Text(&CDaisTxt::WriteShearTable);
  EXPECT_NE(text.find("  No.1       COL       0    ( 1)    1000.0    1.00    1.40"), std::string::npos) << text;
  EXPECT_EQ(text.find("No.2"), std::string::npos);
  EXPECT_NE(text.find("  No.3       COL       0    ( 1)    1000.0    0.96    0.88"), std::string::npos) << text;
  EXPECT_NE(text.find("  No.4       COL       0    ( 1)    1000.0    0.80    0.44"), std::string::npos) << text;
  t.cap->m_pSect->m_SecQ.RemoveAll();
  EXPECT_EQ(t.Text(&CDaisTxt::WriteShearTable), "  桩都在一体化的柱、墙范围内，不验算剪切。\n\n");
}

// GB 50010-2010 6.6.1: βc 0.93 at C60 ((60 − 50) × 0.8 / 30 − (60 − 80) / 30 = 0.933), βl = √(Ab / Al) = 3;
// R/S below 0.995 fails, below 1.595 asks for indirect bars, above is plain concrete.
TEST(DaisBook, LocalCompressionVerdictsInThreeBands) {
  BookCap t;
  t.s.M().m_pCalPara->nBetonLevel[CCalPara::kDAIS] = 60;
  for (float rs : {0.994f, 0.995f, 1.594f, 1.595f, 50.0f}) {
    CDaisSect::SecN r;
    r.member = 19999 + 3;
    r.Nl = 1000, r.Aln = r.Al = 160000, r.Ab = 1440000, r.RS = rs;
    t.cap->m_pSect->m_SecN.Add(r);
  }
  const std::string text = t.Text(&CDaisTxt::WriteLocalCompressionTable);
  std::size_t at = 0;
  for (const char* v : {"不满足", "配间接钢筋", "配间接钢筋", "不配筋满足", "不配筋满足"}) {
    at = text.find(std::string("  ZH-3    ( 1)    1000.0  0.93  3.00"), at);
    ASSERT_NE(at, std::string::npos) << text;
    const std::size_t end = text.find('\n', at);
    EXPECT_NE(text.substr(at, end - at).find(v), std::string::npos) << text.substr(at, end - at);
    at = end;
  }
}

// A pile that presses on the cap under no basic combination (Nl ≤ 0) has nothing checked: its row says
// "not required" with the reason, no ratio; a column beside it keeps its ratio. Every edition, both languages.
TEST(DaisBook, LocalCompressionOfAMemberWithoutCompressionIsNotRequired) {
  struct Row {
    int member;
    float Nl, RS;
  };
  const Row rows[] = {{19999 + 3, -120.0f, 50.0f}, {1, 1000.0f, 2.5f}};
  for (int edition : {0, 1, 2}) {
    for (bool en : {false, true}) {
      SCOPED_TRACE(std::to_string(edition) + (en ? " en" : " cn"));
      BookCap t;
      t.s.M().m_nCodeType = edition;
      auto* eu = new CDaisSectEU;
      auto* us = new CDaisSectUS;
      t.cap->m_pSectEU = eu;
      t.cap->m_pSectUS = us;
      for (const Row& r : rows) {
        CDaisSect::SecN g;
        g.member = r.member, g.Nl = r.Nl, g.Aln = g.Al = 160000, g.Ab = 1440000, g.RS = r.RS;
        t.cap->m_pSect->m_SecN.Add(g);
        CDaisSectEU::SecN e;
        e.member = r.member, e.Nl = r.Nl, e.Ac0 = e.Anet = 160000, e.Ac1 = 1440000, e.RS = r.RS;
        eu->m_SecN.Add(e);
        CDaisSectUS::SecN a;
        a.member = r.member, a.Nl = r.Nl, a.Ag = a.A1 = 160000, a.A2 = 1440000, a.RS = r.RS;
        us->m_SecN.Add(a);
      }
      MemFile f;
      if (edition == 1)
        DaisEuLocalCompression(t.Run(), f.fp(), *t.cap, en);
      else if (edition == 2)
        DaisUsLocalCompression(t.Run(), f.fp(), *t.cap, en);
      else if (en)
        CDaisTxt_EN().WriteLocalCompressionTable(t.Run(), f.fp(), *t.cap);
      else
        CDaisTxt().WriteLocalCompressionTable(t.Run(), f.fp(), *t.cap);
      const std::string text = f.text();
      const std::string pile =
          text.substr(text.find("  ZH-3 "), text.find('\n', text.find("  ZH-3 ")) - text.find("  ZH-3 "));
      EXPECT_NE(pile.find("  -  "), std::string::npos) << text;
      EXPECT_NE(pile.find(en ? "Not required" : "不需验算"), std::string::npos) << text;
      EXPECT_EQ(pile.find("50.00"), std::string::npos) << text;
      EXPECT_NE(text.find(en ? "ZH-3: no compression on the cap under any basic combination, Nl <= 0: not required"
                             : "ZH-3: 各基本组合下均无局部压力，Nl≤0，不需验算"),
                std::string::npos)
          << text;
      EXPECT_NE(text.find("2.50"), std::string::npos) << text;
    }
  }
}

// EC2 and ACI cap shear: a face section with no pile beyond it and a plate strip with no shear across it
// (VEd1 0) say why they are not checked, no ratio; a section with shear keeps its ratio.
TEST(DaisBook, IntlShearRowsWithNothingAcrossTheSectionAreNotRequired) {
  for (int edition : {1, 2}) {
    for (bool en : {false, true}) {
      SCOPED_TRACE(std::to_string(edition) + (en ? " en" : " cn"));
      BookCap t;
      t.s.M().m_nCodeType = edition;
      for (int k = 0; k < 4; ++k) t.cap->m_aPile.Add(k);
      const int strip = edition == 1 ? 2 : 4;
      struct Row {
        int type;
        float V, RS;
      };
      const Row rows[] = {{0, 0.0f, 50.0f}, {strip, 0.0f, 50.0f}, {0, 800.0f, 1.75f}};
      auto* eu = new CDaisSectEU;
      auto* us = new CDaisSectUS;
      t.cap->m_pSectEU = eu;
      t.cap->m_pSectUS = us;
      for (const Row& r : rows) {
        CDaisSectEU::SecQ e;
        e.type = r.type, e.VEd1 = r.V, e.B = 2400, e.d = 950, e.beta = 1, e.RS = r.RS;
        eu->m_SecQ.Add(e);
        CDaisSectUS::SecQ a;
        a.type = r.type, a.VEd1 = r.V, a.B = 2400, a.d = 950, a.RS = r.RS;
        us->m_SecQ.Add(a);
      }
      MemFile f;
      if (edition == 1)
        DaisEuShear(t.Run(), f.fp(), *t.cap, en);
      else
        DaisUsShear(t.Run(), f.fp(), *t.cap, en);
      const std::string text = f.text();
      const auto line = [&](const char* no) {
        const std::size_t at = text.find(std::string("  ") + no + " ");
        return at == std::string::npos ? std::string() : text.substr(at, text.find('\n', at) - at);
      };
      for (const char* no : {"No.1", "No.2"}) {
        EXPECT_NE(line(no).find(en ? "Not required" : "不需验算"), std::string::npos) << text;
        EXPECT_EQ(line(no).find("50.00"), std::string::npos) << text;
      }
      EXPECT_NE(line("No.3").find("1.75"), std::string::npos) << text;
      EXPECT_NE(text.find(en ? "No.1: no pile reaction beyond the section, VEd1 = 0: not required"
                             : "No.1: 截面外无桩反力，VEd1=0，不需验算"),
                std::string::npos)
          << text;
      EXPECT_NE(text.find(en ? "No.2: the plates carry no shear across the section, VEd1 = 0: not required"
                             : "No.2: 截面处板带剪力为0，VEd1=0，不需验算"),
                std::string::npos)
          << text;
    }
  }
}

// A cap without piles: reactions 0 and R −1, both verdicts fail (JGJ 94-2008 5.2.1 and DBJ15-92-2013 13.1.8).
TEST(DaisBook, PileCapacityOfACapWithoutPilesFails) {
  BookCap t;
  t.combs.StandNonSeismicCombs.Add(0);
  t.combs.StandSeismicCombs.Add(1);
  for (bool gd : {false, true}) {
    const std::vector<DaisPileCapRow> rows = DaisPileCapRows(t.Run(), *t.cap, gd);
    ASSERT_EQ(rows.size(), 2u);
    for (const DaisPileCapRow& r : rows) {
      EXPECT_EQ(r.R, -1.0);
      EXPECT_EQ(r.avg, 0.0);
      EXPECT_FALSE(r.okAvg);
      EXPECT_FALSE(r.okMax);
    }
    EXPECT_EQ(rows[1].label, "E(  2)");
  }
}

// Centroid check without exactly one quasi-permanent combination: the table is one line saying so.
TEST(DaisBook, CentroidCheckNeedsTheOneQuasiPermanentCombination) {
  BookCap t;
  MemFile f;
  CDaisTxt().WriteCenterCheckTable(t.Run(), f.fp());
  EXPECT_EQ(f.text(), "  模型中没有唯一的准永久组合，不进行承台重心校核\n");
}

// A punching body that names the cap but a column outside the model is passed over.
TEST(DaisBook, PunchingBodyPointingOutsideTheModelIsSkipped) {
  BookCap t;
  t.cap->m_aPile.Add(0);
  t.cap->m_aPile.Add(1);
  auto* body = new CPunchMember;
  body->m_nKind = 0;
  body->m_nBearId = 10000;
  body->m_aColumn.Add(7);
  t.s.M().m_aPunchMember.Add(body);
  EXPECT_TRUE(DaisRecalcPunchRows(t.Run(), *t.cap, false).empty());
  EXPECT_EQ(t.Text(&CDaisTxt::WriteColumnPunchTable), "");
}

}  // namespace

namespace {

struct DaisLogCapture {
  std::vector<std::string> lines;
  DaisLogCapture() { headless::SetLogSink([this](const std::wstring& l) { lines.push_back(WideToUtf8(l)); }); }
  ~DaisLogCapture() { headless::SetLogSink({}); }
  bool Has(const std::string& text) const {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
  }
};

// An ACI book of a cap without its ACI design names the cap in one line and writes no file.
TEST(DaisBook, AciBookWithoutTheAciDesignNamesTheCap) {
  BookCap t;
  t.s.M().m_nCodeType = 2;
  TempDir dir;
  SetProjectPath(CString(ToWindowsPath(dir.native()).c_str()));
  DaisLogCapture log;
  CDaisTxt().WriteReport(t.Run(), *t.cap);
  CDaisTxtUS_EN().WriteReport(t.Run(), *t.cap);
  SetProjectPath(CString());
  EXPECT_TRUE(log.Has("CT-1 没有承台定义或ACI设计结果，不输出计算书。"));
  EXPECT_TRUE(log.Has("CT-1 has no definition or ACI 318 design: no report is written."));
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(dir.native()) / "基础计算及结果输出US" / "QEL-F承台1.out"));
}

// A book whose file cannot be made (a file stands where the result folder should be) is named in one line.
TEST(DaisBook, BookThatCannotBeWrittenIsNamed) {
  BookCap t;
  TempDir dir;
  std::ofstream(std::filesystem::path(dir.native()) / "基础计算及结果输出") << "x";
  SetProjectPath(CString(ToWindowsPath(dir.native()).c_str()));
  DaisLogCapture log;
  CDaisTxt().WriteReport(t.Run(), *t.cap);
  SetProjectPath(CString());
  EXPECT_TRUE(log.Has("QEL-F承台1.out")) << (log.lines.empty() ? "" : log.lines.back());
}

}  // namespace

namespace {

// EC2 FEA final reinforcement: one bending section makes the equilateral layout, whose top row takes its
// bottom row's label with "_top"; four sections the orthogonal one (x_bot, y_bot, x_top). A ratio of
// exactly 4 % is not over-reinforced, 4.01 % is.
TEST(DaisReports, Ec2FeaFinalBarsLabelTheTopRowsOfEveryLayout) {
  ReportCap t;
  t.s.M().m_nCodeType = 1;
  auto* set = new CDaisSectEU();
  t.cap->m_pSectEU = set;
  set->m_SecM.Add(DaisSecMd{3, 0, 0, 1000, 1000, 950, 100, 0, 500, 500});
  set->Asx = 1500, set->Rsx = 0.04f, set->Asx_top = 800, set->Rsx_top = 0.0401f, set->bx = 1000, set->Areax = 1e6f;
  const auto labels = [&](bool en) {
    MemFile f;
    DaisEuFeaFinalRebarTable(t.Run(), f.fp(), *t.cap, en);
    std::vector<std::string> out;
    std::istringstream in(f.text());
    std::string line;
    std::getline(in, line);  // header
    while (std::getline(in, line) && !line.empty()) {
      std::istringstream w(line);
      std::string label, last;
      w >> label;
      for (std::string x; w >> x;) last = x;
      // "Over-reinforcement" overflows its 15 columns and joins the ratio before it.
      out.push_back(label + " " + last.substr(last.find_first_not_of("0123456789.")));
    }
    return out;
  };
  EXPECT_EQ(labels(false), (std::vector<std::string>{"边长方向 NO", "边长方向_top YES"}));
  EXPECT_EQ(labels(true), (std::vector<std::string>{"Side NO", "Side_top Over-reinforcement"}));
  for (int i = 0; i < 3; ++i) set->m_SecM.Add(DaisSecMd{0, 0, 0, 1000, 1000, 950, 100, 0, 500, 500});
  set->Asy = 1500, set->Rsy = 0.01f, set->by = 1000, set->Areay = 1e6f;
  EXPECT_EQ(labels(false), (std::vector<std::string>{"x_bot NO", "y_bot NO", "x_top YES"}));
  delete set;
  t.cap->m_pSectEU = nullptr;
}

}  // namespace
