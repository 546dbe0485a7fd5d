// Isolated-footing reports on a hand-built footing: settlement rows, sheet and report classes.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <map>
#include <regex>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "hostapi/VezaHost.h"
#include "codes/MaterialStrength.h"
#include "model/CCalPara.h"
#include "model/CurCalPara.h"
#include "session/ProjectFiles.h"
#include "model/CDijiCap.h"
#include "members/duji/CDuji.h"
#include "members/duji/CDujiResult.h"
#include "members/duji/CDujiSectCodes.h"
#include "reports/duji/CDujiTxt.h"
#include "reports/duji/DujiReportRows.h"
#include "reports/duji/DujiReportTxt.h"
#include "reports/LoadCombAppendix.h"
#include "tests/analysis/reports/AnalysedExample.h"
#include "members/duji/DujiLoads.h"
#include "members/pile/CSoilData.h"
#include "members/pile/CSoilModel.h"
#include "members/pile/CjModel.h"
#include "model/CLoadComb.h"
#include "model/CResult.h"
#include "model/RunContext.h"
#include "common/ReportText.h"
#include "platform/winapi/TempDir.h"
#include "reports/summary/SettleSheets.h"
#include "tests/analysis/model/ModelFixture.h"
#include "members/duji/CDujiDef.h"
#include "members/duji/CDujiSectCodes.h"
#include "tests/analysis/reports/GoldenFile.h"
#include "tests/analysis/reports/MemFile.h"
#include "tests/analysis/reports/ReportRun.h"
#include "tests/analysis/reports/NoCurrentRun.h"
#include "tests/analysis/reports/VezaRun.h"
#include "winapi/PathMap.h"
#include "framework/CommandFunc.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxLayer.h"
#include "graphics/huxXData.h"
#include "members/duji/DujiPress.h"
#include "tests/analysis/members/duji/OneFooting.h"
#include "winapi/Headless.h"
#include "winapi/TextCodec.h"
#include "review/CjRunScope.h"

namespace {

// The run of the model under test (the fixture's or the analysed example's) with the lists, the
// quasi-permanent combination and the soil model its fixture set.
RunContext TestRun() {
  return RunContextOf(*g_pCurModel, g_pFsbModel, g_CombKindLists, g_nQuasiComb, SoilState{g_pSoilModel, g_pSoilData});
}
// The same with the lists rebuilt first, as the report commands build them before a whole book.
RunContext BookRun() {
  BuildCombKindLists();
  return TestRun();
}

// A 10 m × 10 m footing at level 0 with p0 100 kPa over one soil of Es 10 MPa (GB 50007-2011 Appendix K:
// z/b 1.5 at the 0.025 ratio, s' = 4 × 100 / 10 × 15 × 0.1369 = 82.1 mm in fifteen 1 m layers); the
// quasi-permanent combination 0 gives pk,avg 120 kPa.
struct ReportFooting {
  MainModelScope s;
  CDuji* footing = nullptr;
  int savedQuasi = g_nQuasiComb;
  CSoilModel* soil = nullptr;
  CCombKindLists lists;
  ReportFooting() {
    CBaseModel& m = s.M();
    footing = new CDuji;
    for (const auto& [x, y] : {std::pair{-5000.0, -5000.0}, {5000.0, -5000.0}, {5000.0, 5000.0}, {-5000.0, 5000.0}})
      footing->m_poly.AddVertex(gePoint2d(x, y));
    footing->m_dP0 = 100.0;
    footing->m_pDijiCap->fk = 80.0;
    auto* quasi = new CDujiResult;
    quasi->m_fPavg = 120.0f;
    footing->m_aCombResult.Add(quasi);
    m.m_aDuji.Add(footing);
    auto* r = new CResult;
    r->nNumber = 0;
    r->nType = 3;
    m.m_aCombResult.Add(r);
    g_nQuasiComb = 0;
    g_pSoilModel = soil = new CSoilModel;
    auto* hole = new CSoilData;
    auto* layer = new CSoilLayer;
    layer->m_dTop = 0.0;
    layer->m_dBottom = -200.0;
    layer->m_dEs = 10.0;
    layer->m_dGamma = 18.0;
    hole->m_aLayer.Add(layer);
    g_pSoilModel->m_aBorehole.Add(hole);
    g_pSoilModel->m_nMode = kSoilBoreholes;
  }
  // The footing's run: its own lists, quasi-permanent combination 0 and the soil above (the sheets of the
  // summary read the same from the current run).
  RunContext Run() { return RunContextOf(s.M(), nullptr, lists, 0, SoilState{soil, nullptr}); }
  ~ReportFooting() {
    delete g_pSoilModel;
    g_pSoilModel = nullptr;
    g_nQuasiComb = savedQuasi;
  }
};

double DujiValueAfter(const std::string& text, const std::string& name) {
  const std::size_t at = text.find(name + "=");
  return at == std::string::npos ? std::nan("") : std::strtod(text.c_str() + at + name.size() + 1, nullptr);
}

// ψ: the parameter 1.2, or GB 50007-2011 Table 5.3.5 for 1.0 (Es 10, p0 ≥ fak: 1.0 − 3/8 × 0.6 = 0.775).
TEST(DujiReports, SettlementRowsOfTheFootingCentre) {
  for (const auto& [param, psi] : {std::pair{1.2, 1.2}, {1.0, 0.775}}) {
    ReportFooting t;
    t.s.M().m_pCalPara->fCJXS = param;
    t.footing->m_dSettle = -1.0;
    MemFile f;
    WriteDujiSettleSection(t.Run(), f.fp(), *t.footing);
    const std::string text = f.text();
    EXPECT_NEAR(DujiValueAfter(text, "∑(F+G)"), 12000.0, 1e-9) << text;
    EXPECT_NEAR(DujiValueAfter(text, "AREA"), 100.0, 1e-9);
    EXPECT_NEAR(DujiValueAfter(text, "P0"), 100.0, 1e-9);
    EXPECT_NEAR(DujiValueAfter(text, "ψ"), psi, 1e-9);
    EXPECT_NEAR(DujiValueAfter(text, "ΔZ"), 1.0, 1e-9);
    EXPECT_NEAR(DujiValueAfter(text, "∑s"), 82.1, 0.02 * 82.1);
    EXPECT_NEAR(DujiValueAfter(text, "  s"), psi * 82.1, 0.02 * psi * 82.1);
    EXPECT_NE(text.find("\n  (15)        10.00          1.00"), std::string::npos) << text;
    EXPECT_EQ(text.find("\n  (16)"), std::string::npos);
    // The shared settlement model stays as it was and the stored settlement is untouched.
    EXPECT_EQ(g_pCjModel, nullptr);
    EXPECT_EQ(g_pCjDispPoint, nullptr);
    EXPECT_EQ(t.footing->m_dSettle, -1.0);
  }
}

TEST(DujiReports, SettlementWithoutSoilDataSaysSo) {
  ReportFooting t;
  delete g_pSoilModel;
  g_pSoilModel = t.soil = nullptr;
  MemFile f;
  WriteDujiSettleSection_EN(t.Run(), f.fp(), *t.footing);
  EXPECT_EQ(f.text(), "  No geological data, do not calculate the settlement!\n\n");
}

// The check chapters of each edition print every stored section with the stored ratio and the factors
// recomputed for display, by hand (one step, C30, cover 40 mm, fyk 500 N/mm²):
// GB   2400 × 2000 × 700 without columns (a 100 mm square): h0 = 700 − 50 = 650, b > bc + 2h0 = 1400 both ways,
//      Dist = 1200 − 50 = 1150 (x) and 1000 − 50 = 950 (y), both > h0; not square, so the table follows.
//      h = 650 + 40 + 10 = 700 <= 800: βhp 1.00; ft 1.43; am = (600 + 1900) / 2 = 1250; βhs 1.00 (h0 < 800);
//      Dist/h0 = 700 / 650 = 1.08; βc 1.00 (C30); βl = √(1,690,000 / 360,000) = 2.17; fc 14.3.
// EC2  k = 1 + √(200/650) = 1.55, 1 + √(200/475) = 1.65; ρ1 = ρmin = 0.078 · 30^(2/3) / 500 = 0.001506
//      (no bending section, so no bar ratio), printed 0.1506 %; fcd = 0.85 · 30 / 1.5 = 17.0.
// ACI  Ap = 2.5e6 mm² = 2.5000 m², Jc = 1.234e11 mm⁴ = 0.1234 m⁴; fc' 30.0.
TEST(DujiReports, CheckChaptersOfEachEditionPrintEverySectionTheDesignChecked) {
  for (const int edition : {0, 1, 2}) {
    ReportFooting t;
    CBaseModel& m = t.s.M();
    m.m_nCodeType = edition;
    CCalPara& p = *m.m_pCalPara;
    p.nBetonLevel[CCalPara::kDJ] = 30;
    p.nBHC[CCalPara::kDJ] = 40;
    for (float& v : p.dKL_k) v = 500.0f;
    auto* def = new CDujiDef;
    def->m_nSteps = 1;
    def->m_dS[0] = 2400.0;
    def->m_dB[0] = 2000.0;
    def->m_dH[0] = 700.0;
    p.nSquareCut = 0;
    m.m_aDujiDef.Add(def);
    t.footing->m_nDef = 0;
    CDuji& d = *t.footing;
    if (edition == 0) {
      CDujiSect& s = *d.m_pSect;
      s.Initialize();
      s.m_nPunch = 2;
      s.m_Punch[0] = {0, 0, 1, 812.5f, 600.0f, 1900.0f, 650.0f, 1.37f};
      s.m_Punch[1] = {0, 2, 0, 640.0f, 600.0f, 1900.0f, 650.0f, 0.994f};
      s.m_nShear = 1;
      s.m_Shear[0] = {0, 1, 1, 401.2f, 1540000.0f, 650.0f, 700.0f, 2.21f};
      s.m_bCompress = 1;
      s.m_Compress = {0, 2160.0f, 360000.0f, 1690000.0f, 360000.0f, 1.595f};
    } else if (edition == 1) {
      d.m_pSectEU = new CDujiSectEU;
      CDujiSectEU& s = *d.m_pSectEU;
      s.Initialize();
      s.m_nPunch = 2;
      s.m_Punch[0] = {1, 1, 416.4, 0.0, 120.0, 7644.0, 650.0, 836.0, 1.22, 5.14f};
      s.m_Punch[1] = {0, -1, 0, 0, 0, 0, 0, 0, 0, 50.0f};
      s.m_nPunchFace = 1;
      s.m_PunchFace[0] = {1, 1, 1980.0, 0.0, 120.0, 2400.0, 650.0, 1.16, 3.05f};
      s.m_nShear = 3;
      s.m_Shear[0] = {1, 0, 1, 234.2f, 2334.0f, 475.0f, 1.75f};
      s.m_Shear[1] = {1, 3, 0, 225.0f, 2334.0f, 475.0f, 0.99f};
      // No net reaction beyond the section: not required, no ratio.
      s.m_Shear[2] = {1, 2, 0, 0.0f, 2334.0f, 475.0f, 50.0f};
      s.m_bCompress = 1;
      s.m_Compress = {0, 2160.0f, 360000.0f, 1690000.0f, 360000.0f, 6.02f};
    } else {
      d.m_pSectUS = new CDujiSectUS;
      CDujiSectUS& s = *d.m_pSectUS;
      s.Initialize();
      s.m_nPunch = 1;
      DujiPunchRecUS& r = s.m_Punch[0];
      r = DujiPunchRecUS{};
      r.nStep = 1, r.nComb = 0, r.dVEd2 = 1574.1, r.dPcr[0] = 5000.0, r.dD[0] = 650.0, r.dAp = 2.5e6;
      r.dMunbX = 10.0, r.dMunbY = 20.0, r.dGammaVx = 0.4, r.dGammaVy = 0.4, r.dCABx = 625.0, r.dCABy = 625.0;
      r.dJcx = 1.234e11, r.dJcy = 1.234e11, r.fBeta = 1.0f, r.fRatio = 2.56f;
      s.m_nShear = 2;
      s.m_Shear[0] = {1, 2, 1, 234.2f, 1108750.0f, 475.0f, 3.02f};
      s.m_Shear[1] = {1, 3, 0, 0.0f, 1108750.0f, 475.0f, 50.0f};
      s.m_bBearing = 1;
      s.m_Bearing = {0, 2160.0f, 5760000.0f, 5760000.0f, 360000.0f, 4.6f};
    }
    for (const bool en : {false, true}) {
      MemFile f;
      WriteDujiPunchChapter(t.Run(), f.fp(), d, en);
      WriteDujiShearChapter(t.Run(), f.fp(), d, en);
      WriteDujiCompressChapter(t.Run(), f.fp(), d, en);
      ExpectGolden(std::string("duji-checks-") + (edition == 0 ? "gb" : edition == 1 ? "ec" : "aci") + (en ? "-en" : "") +
                       ".out",
                   f.text());
    }
  }
}

// Punching and shear counts beyond the record's 20 rows (5 column faces) of a damaged record: every
// chapter reads the rows within the capacity and names the footing and the record once.
TEST(DujiReports, CheckCountsBeyondTheRecordReadTheCapacityAndSaySoOnce) {
  for (const int edition : {0, 1, 2}) {
    ReportFooting t;
    t.s.M().m_nCodeType = edition;
    CDuji& d = *t.footing;
    const auto over = [](auto& s) {
      s.Initialize();
      s.m_nPunch = 1000;
      s.m_nShear = 1000;
      for (auto& r : s.m_Punch) r.nComb = 0, r.fRatio = 2.0f;
      for (auto& r : s.m_Shear) r.nComb = 0, r.fRatio = 2.0f;
    };
    std::size_t expected = 2;
    if (edition == 0) {
      over(*d.m_pSect);
    } else if (edition == 1) {
      d.m_pSectEU = new CDujiSectEU;
      over(*d.m_pSectEU);
      d.m_pSectEU->m_nPunchFace = 1000;
      for (auto& r : d.m_pSectEU->m_PunchFace) r.nComb = 0, r.fRatio = 2.0f;
      expected = 3;
    } else {
      d.m_pSectUS = new CDujiSectUS;
      over(*d.m_pSectUS);
    }
    std::vector<std::wstring> log;
    headless::SetLogSink([&log](const std::wstring& l) { log.push_back(l); });
    MemFile f;
    WriteDujiPunchChapter(t.Run(), f.fp(), d, false);
    WriteDujiShearChapter(t.Run(), f.fp(), d, false);
    headless::SetLogSink(nullptr);
    ASSERT_EQ(log.size(), expected) << edition;
    for (const std::wstring& l : log) EXPECT_EQ(l.find(L"独立基础1的"), 0u) << edition;
    EXPECT_NE(log[0].find(L"冲切锥侧数1000超过记录容量20"), std::wstring::npos);
    EXPECT_NE(log.back().find(L"受剪截面数1000超过记录容量20"), std::wstring::npos);
    if (edition == 1) EXPECT_NE(log[1].find(L"柱边受剪截面数1000超过记录容量5"), std::wstring::npos);
    const std::string text = f.text();
    EXPECT_NE(text.find("No.20 "), std::string::npos) << edition;
    EXPECT_EQ(text.find("No.21 "), std::string::npos) << edition;
    if (edition == 0) {
      std::vector<DujiPunchRow> punch;
      log.clear();
      headless::SetLogSink([&log](const std::wstring& l) { log.push_back(l); });
      DujiPunchRows(t.Run(), d, punch);
      const std::size_t shear = DujiShearOf(t.Run(), d).rows.size();
      headless::SetLogSink(nullptr);
      EXPECT_EQ(punch.size(), std::size_t(kDujiMaxPunchSects));
      EXPECT_EQ(shear, std::size_t(kDujiMaxShearSects));
      EXPECT_EQ(log.size(), 2u);
    }
  }
}

struct FootingFiles : ::testing::Test {
  void SetUp() override { SetProjectPath(CString(ToWindowsPath(dir.native()).c_str())); }
  void TearDown() override {
    SetProjectPath(CString());
    VezaSetBuildingCodeType(0);
  }
  bool Exists(const std::string& folder, const std::string& name) const {
    return std::filesystem::exists(std::filesystem::path(dir.native()) / folder / name);
  }
  // run writing into the fixture's folder
  RunContext InDir(RunContext run) const {
    run.projectPath = ToWindowsPath(dir.native()).c_str();
    return run;
  }
  TempDir dir;
};

// The sheet has no time line: the legend follows the header box after two empty lines.
TEST_F(FootingFiles, SettlementSheetOfOneFooting) {
  ReportFooting t;
  // The run the fixture makes: its quasi-permanent combination 0 and its geology.
  WriteDujiSettleSheet(FixtureRun(t.s.M()), *t.footing);
  const std::string sheet = dir.read("基础计算及结果输出/QEL-F沉降(独立基础1).out");
  EXPECT_NE(sheet.find("独立基础沉降计算结果"), std::string::npos) << sheet;
  EXPECT_NE(sheet.find("*\r\n\r\n\r\n  *---"), std::string::npos) << sheet;
  EXPECT_NEAR(DujiValueAfter(sheet, "∑(F+G)"), 12000.0, 1e-9);
  WriteDujiSettleSheet_EN(FixtureRun(t.s.M()), *t.footing);
  EXPECT_TRUE(Exists("基础计算及结果输出", "QEL-F Settlement (Footing1).out"));
}

// File names by class; the English beam-type footing report of EC2 is the Chinese-code English one.
TEST_F(FootingFiles, ReportClassesWriteTheirFiles) {
  ReportFooting t;
  auto* def = new CDujiDef;
  def->m_nSteps = 1;
  def->m_dS[0] = def->m_dB[0] = 10000.0;
  def->m_dH[0] = 800.0;
  t.s.M().m_aDujiDef.Add(def);
  t.footing->m_nDef = 0;
  CalcuAllDujiLoads(t.s.M(), nullptr);
  CDujiTxt().WriteReport(t.Run(), *t.footing);
  const std::string cn = dir.read("基础计算及结果输出/QEL-F独立基础1.out");
  EXPECT_NE(cn.find("qel-F 独立基础信息"), std::string::npos) << cn;
  for (const char* heading : {"一、基本信息", "二、荷载信息", "三、正截面受弯计算", "四、冲切验算", "五、受剪验算",
                              "六、局部受压验算", "七、地基承载力验算", "八、沉降计算", "附: 荷载组合表"})
    EXPECT_NE(cn.find(heading), std::string::npos) << heading;
  EXPECT_NEAR(DujiValueAfter(cn, "AREA"), 100.0, 1e-9);
  CDujiLiangTxt().WriteReport(t.Run(), *t.footing);
  EXPECT_TRUE(Exists("基础计算及结果输出", "QEL-F梁式独基1.out"));
  CDujiTxt_EN().WriteReport(t.Run(), *t.footing);
  EXPECT_TRUE(Exists("基础计算及结果输出", "QEL-F Footing 1.out"));
  CDujiLiangTxt_EN().WriteReport(t.Run(), *t.footing);
  const std::string gbBeam = dir.read("基础计算及结果输出/QEL-F Beam Independent Foundation 1.out");
  EXPECT_NE(gbBeam.find("qel-F Beam Independent Foundation Information"), std::string::npos) << gbBeam.substr(0, 400);
  t.s.M().m_nCodeType = 1;
  VezaSetBuildingCodeType(1);
  CDujiLiangTxt_EN().WriteReport(t.Run(), *t.footing);
  CDujiLiangTxtUS_EN().WriteReport(t.Run(), *t.footing);
  const std::string eu = "基础计算及结果输出EU";
  EXPECT_TRUE(Exists(eu, "QEL-F Beam Independent Foundation 1.out"));
  // Under EC2 the English name holds the English EC2 book.
  const std::string euBeam = dir.read(eu + "/QEL-F Beam Independent Foundation 1.out");
  EXPECT_EQ(euBeam.find("梁式独基"), std::string::npos);
  EXPECT_NE(euBeam.find("EN 1992-1-1, 6.2.2(1)"), std::string::npos) << euBeam.substr(0, 400);
  EXPECT_TRUE(Exists(eu, "QEL-F Beam Isolate Footing 1.out"));
}

// The base-pressure book of a picked footing (2 m × 2 m under a 600 mm column): combination 1 (dead
// 1000 kN) stands; combination 2 adds My = 100000 kN·m, which no 2 m base holds (e ≫ 1 m): the book names
// the overturned base after the iteration's passes (which end with every pressure 0), and not as a
// non-converged iteration.
TEST_F(FootingFiles, PressureBookNamesAnOverturnedBase) {
  OneFooting t(2, {{2000, 2000, 600}});
  t.SetNodeLoad(0, 0, 1000, 0, 0);
  t.SetNodeLoad(1, 0, 0, 0, 100000);
  t.Combine({{1, {1.0, 0.0}}, {1, {1.0, 1.0}}});
  CalcuAllDujiLoads(t.s.M(), nullptr);
  GraphicFunc::ClearCurrentMdl();
  huxLayer layer;
  layer.SetName(L"独基");
  std::uint64_t layerId = 0, id = 0;
  GraphicFunc::SetLayer(layer, 1, &layerId);
  GraphicFunc::SetCurrentLayer(layerId);
  const double x[] = {-1000, 1000, 1000, -1000}, y[] = {-1000, -1000, 1000, 1000};
  GraphicFunc::AddPolyCurve2d(4, x, y, &id, 1);
  huxXDataArray tag;
  tag.Add(huxXData(0));
  GraphicFunc::SetXDatasetAt(id, L"qz_Duji", tag);
  for (const wchar_t* a : {L"xdata:qz_Duji=0", L"cancel"}) headless::PushAnswer(headless::Kind::Pick, a);
  CDujiTxt().ShowPickedDujiPressure(InDir(TestRun()));
  GraphicFunc::ClearCurrentMdl();
  const std::string book = dir.read("基础计算及结果输出/独立基础基底压力迭代计算.out");
  const std::size_t second = book.find("组合工况2");
  ASSERT_NE(second, std::string::npos) << book;
  EXPECT_EQ(book.find(WideToUtf8(kDujiNoContactText)), book.find(WideToUtf8(kDujiNoContactText), second)) << book;
  EXPECT_NE(book.find(WideToUtf8(kDujiNoContactText), second), std::string::npos) << book;
  EXPECT_EQ(book.find("不收敛!"), std::string::npos) << book;
}

// "AllDujiTxt" on the analysed footings example: one report per footing of the model (four), none more.
TEST(DujiReports, AllFootingsCommandWritesOneReportPerFootingOfTheExample) {
  TempDir copy;
  std::filesystem::copy(ExampleProject("footings"), copy.native(), std::filesystem::copy_options::recursive);
  const std::string script = copy.native() + "/run.vzs";
  std::ofstream(script) << "label DRAVO_RESULT\nBaseGenData\nBaseAnalysis\nAllDujiTxt\n";
  int status = -1;
  const std::string out = RunVeza("--project " + copy.native() + " --script " + script, status);
  ASSERT_EQ(status, 0) << out;
  EXPECT_EQ(out.find("Command failed"), std::string::npos) << out;
  const std::string folder = copy.native() + "/基础计算及结果输出/";
  for (int k = 1; k <= 4; ++k) {
    const std::string name = "QEL-F独立基础" + std::to_string(k) + ".out";
    EXPECT_TRUE(std::filesystem::exists(folder + name)) << name;
    if (std::filesystem::exists(folder + name)) {
      EXPECT_GT(std::filesystem::file_size(folder + name), 0u) << name;
    }
  }
  EXPECT_FALSE(std::filesystem::exists(folder + "QEL-F独立基础5.out"));
}

// ---- the calculation book under the Chinese codes ----

// Factors recomputed for display, by hand:
// βhs (GB 50007-2011 8.2.9) = (800/h0)^0.25 within [800, 2000]: 1400 → 0.8694; 2500 → (800/2000)^0.25 = 0.7953;
// DBJ50-047-2016: 1 − (h0 − 800)/12000: 1400 → 0.95, 2500 → 0.90. λ = Dist/h0 within [1, 2.5].
// βc (GB 50010-2010 6.3.1): C25 1.0, C65 0.9, C80 0.8. βhp (6.5.1) of h = h0 + 40 + 10: 700 → 1.0,
// 1600 → 1 − 0.1 × 800/1200 = 0.9333, 2550 → 0.9.
TEST(DujiReports, CodeFactorsOfTheCheckTables) {
  MainModelScope s;
  s.M().m_pCalPara->nBHC[CCalPara::kDJ] = 40;
  struct Hs {
    double h0;
    bool cq;
    double v;
  };
  for (const Hs& c : {Hs{700, false, 1.0}, Hs{800, false, 1.0}, Hs{1400, false, 0.869442}, Hs{2500, false, 0.795271},
                      Hs{800, true, 1.0}, Hs{1400, true, 0.95}, Hs{2500, true, 0.90}})
    EXPECT_NEAR(DujiBetaHs(c.h0, c.cq), c.v, 1e-5) << c.h0 << " " << c.cq;
  for (const auto& [dist, h0, v] : {std::tuple{500.0, 1000.0, 1.0}, {1800.0, 1000.0, 1.8}, {3000.0, 1000.0, 2.5},
                                    {300.0, 0.0, 2.5}})
    EXPECT_NEAR(DujiShearLambda(dist, h0), v, 1e-12) << dist << "/" << h0;
  for (const auto& [grade, v] : {std::pair{25, 1.0}, {50, 1.0}, {65, 0.9}, {80, 0.8}, {90, 0.8}})
    EXPECT_NEAR(DujiBetaC(grade), v, 1e-12) << grade;
  for (const auto& [h0, v] : {std::pair{650.0, 1.0}, {1550.0, 0.933333}, {2500.0, 0.9}})
    EXPECT_NEAR(DujiBetaHp(*s.M().m_pCalPara, h0), v, 1e-5) << h0;
}

// Verdicts at their limits: R/S 0.995 passes, 0.994 fails; local compression 1.595 needs no bars, 1.59
// indirect bars (GB 50010-2010 6.6.1); βl = √(Ab/Al) = √(1,690,000/360,000) = 2.17.
TEST(DujiReports, VerdictLimitsOfTheCheckTables) {
  ReportFooting t;
  CDujiSect& s = *t.footing->m_pSect;
  s.Initialize();
  s.m_nPunch = 2;
  s.m_Punch[0] = {1, 0, 0, 100.0f, 600.0f, 1900.0f, 650.0f, 0.995f};
  s.m_Punch[1] = {1, 1, 0, 100.0f, 600.0f, 1900.0f, 650.0f, 0.994f};
  MemFile f;
  CDujiTxt().WriteDujiPunchTable(t.Run(), f.fp(), *t.footing);
  const std::string text = f.text();
  // 0.995 prints as 1.00 and passes; 0.994 prints as 0.99 and fails.
  EXPECT_NE(text.find("1.00      满足"), std::string::npos) << text;
  EXPECT_NE(text.find("0.99    不满足"), std::string::npos) << text;
  EXPECT_NE(text.find("  1250     650     600    1900"), std::string::npos) << text;  // am = (600 + 1900)/2
  struct C {
    float rs;
    int verdict;
  };
  for (const C& c : {C{1.595f, 2}, C{1.59f, 1}, C{0.995f, 1}, C{0.994f, 0}}) {
    s.m_bCompress = 1;
    s.m_Compress = {0, 2160.0f, 360000.0f, 1690000.0f, 360000.0f, c.rs};
    DujiCompressRow row;
    ASSERT_TRUE(DujiCompressRowOf(t.Run(), *t.footing, row));
    EXPECT_EQ(row.verdict, c.verdict) << c.rs;
    EXPECT_NEAR(row.betaL, 2.1667, 1e-4);
  }
  s.m_bCompress = 0;
  DujiCompressRow none;
  EXPECT_FALSE(DujiCompressRowOf(t.Run(), *t.footing, none));
}

// nPunch -1: only the rigid-angle line; the zero-pressure share above the allowed one shows the limit.
TEST(DujiReports, RigidAngleLineAndZeroShareCell) {
  ReportFooting t;
  t.footing->m_pSect->Initialize();
  t.footing->m_pSect->m_nPunch = -1;
  MemFile f;
  CDujiTxt().WriteDujiPunchTable(t.Run(), f.fp(), *t.footing);
  EXPECT_EQ(f.text(), "  高宽比满足刚性角要求，不需要计算冲切\n\n");
  CBaseModel& m = t.s.M();
  m.m_pCalPara->pullarea = 0.15;
  t.footing->m_pDijiCap->fa = 200.0;
  t.lists.StandNonSeismicCombs.Add(0);
  t.footing->m_aCombResult[0]->m_fZeroArea = 0.25f;
  const std::vector<DujiBearingRow> rows = DujiBearingRows(t.Run(), *t.footing);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].zero, "25.0(>15)");
  EXPECT_EQ(rows[0].label, "(  1)");
}

// The footing's check tables write from the run they are handed: with the current model, its lists,
// quasi-permanent combination and geology cleared they write what they wrote beside them. Punching record
// am = (600 + 1900) / 2 = 1250 mm; the run lists combination 0 as a standard one, pk,avg 120 kPa.
TEST(DujiReports, CheckTablesWriteFromTheirRunAlone) {
  ReportFooting t;
  CDujiSect& s = *t.footing->m_pSect;
  s.Initialize();
  s.m_nPunch = 1;
  s.m_Punch[0] = {1, 0, 0, 100.0f, 600.0f, 1900.0f, 650.0f, 0.995f};
  s.m_bCompress = 1;
  s.m_Compress = {0, 2160.0f, 360000.0f, 1690000.0f, 360000.0f, 1.2f};
  t.footing->m_pDijiCap->fa = 200.0;
  t.lists.StandNonSeismicCombs.Add(0);
  const RunContext run = t.Run();
  using Writer = void (*)(const RunContext&, FILE*, const CDuji&);
  const Writer writers[] = {
      [](const RunContext& r, FILE* f, const CDuji& d) { CDujiTxt().WriteDujiPunchTable(r, f, d); },
      [](const RunContext& r, FILE* f, const CDuji& d) { CDujiTxt_EN().WriteDujiPunchTable_EN(r, f, d); },
      [](const RunContext& r, FILE* f, const CDuji& d) { CDujiTxt().WriteDujiBearingTable(r, f, d); },
      [](const RunContext& r, FILE* f, const CDuji& d) { CDujiTxt_EN().WriteDujiBearingTable_EN(r, f, d); },
      [](const RunContext& r, FILE* f, const CDuji& d) { CDujiTxt().WriteDujiCompressTable(r, f, d); }};
  for (std::size_t k = 0; k < std::size(writers); ++k) {
    MemFile beside, alone;
    writers[k](run, beside.fp(), *t.footing);
    {
      NoCurrentRun cleared;
      writers[k](run, alone.fp(), *t.footing);
    }
    EXPECT_EQ(alone.text(), beside.text()) << k;
    if (k == 0) EXPECT_NE(alone.text().find("  1250     650     600    1900"), std::string::npos) << alone.text();
    if (k == 2) EXPECT_NE(alone.text().find("   (  1)     120.0"), std::string::npos) << alone.text();
  }
}

// Chapter one: steps from the top down with the label on the first; the civil-defence concrete factors of
// GB 50038-2005 4.2.3 change above C55.
TEST(DujiReports, BasicInformationStepsAndCivilDefenceFactors) {
  for (const auto& [grade, line] : {std::pair{55, "混凝土 1.50(受弯、冲切、局部受压) 1.20(受剪)"},
                                    {60, "混凝土 1.40(受弯、冲切、局部受压) 1.12(受剪)"}}) {
    OneFooting t(2, {{2400, 2400, 400}, {1200, 1200, 300}, {900, 900, 200}});
    t.s.M().m_pCalPara->nBetonLevel[0] = grade;
    MemFile f;
    CDujiTxt().WriteDujiBasicInfo(TestRun(), f.fp(), *t.f);
    const std::string text = f.text();
    const std::size_t s3 = text.find(PadRight("  9. 各阶尺寸(mm)", 30) + "S3=900    B3=900    H3=200 ");
    const std::size_t s2 = text.find("\n" + std::string(30, ' ') + "S2=1200   B2=1200   H2=300 ");
    const std::size_t s1 = text.find("\n" + std::string(30, ' ') + "S1=2400   B1=2400   H1=400 ");
    EXPECT_NE(s3, std::string::npos) << text;
    EXPECT_LT(s3, s2);
    EXPECT_LT(s2, s1);
    EXPECT_NE(text.find(line), std::string::npos) << grade;
    EXPECT_NE(text.find(ReportFormat("RC=%d", grade)), std::string::npos);
  }
}

TEST(DujiReports, SettlementChapterWithoutSoilDataIsOneLine) {
  ReportFooting t;
  delete g_pSoilModel;
  g_pSoilModel = t.soil = nullptr;
  MemFile f;
  CDujiTxt().WriteDujiSettleSection(t.Run(), f.fp(), *t.footing);
  EXPECT_EQ(f.text(), "  未输入地质资料，不计算沉降!\n\n");
}

// The appendix numbers a combination "(%-2d)" in ten columns: "(1 )", "(100)"; a kind without combinations
// has no rows.
TEST(DujiReports, CombinationAppendixNumbers) {
  MainModelScope s;
  CBaseModel& m = s.M();
  for (const auto& [number, kind, name] : {std::tuple{0, 1, L"1.3*恒+1.5*活"}, {99, 3, L"1.0*恒+0.5*活"}}) {
    auto* r = new CResult;
    r->nSet = 1;
    r->nNumber = number;
    r->nType = kind;
    r->strName = name;
    m.m_aCombResult.Add(r);
  }
  MemFile f;
  WriteLoadCombAppendix(m, f.fp());
  const auto line = [](const char* no, const char* kind, const char* text) {
    return "  " + PadRight(no, 10) + PadRight(kind, 20) + PadRight(text, 50) + "\n";
  };
  EXPECT_EQ(f.text(), "附: 荷载组合表\n\n" + line("编号", "类型", "组合项") + "  *" + std::string(78, '-') + "*\n" +
                          line("(100)", "准永久组合", "1.0*恒+0.5*活") + line("(1 )", "基本组合", "1.3*恒+1.5*活"));
}

// Report files of each edition and the batch: the EC2 and ACI Chinese books go to their folders with the
// edition's strengths; the batch writes each footing's edition book and names a file it cannot write.
TEST_F(FootingFiles, ReportFilesOfEachEditionAndTheBatch) {
  struct Ed {
    int edition;
    const char* folder;
    const char* strength;
  };
  for (const Ed& e : {Ed{0, "基础计算及结果输出", "RC=25"}, Ed{1, "基础计算及结果输出EU", "fck=25.0"},
                      Ed{2, "基础计算及结果输出US", "fc'=25"}}) {
    OneFooting t(2, {{2400, 2400, 400}, {1200, 1200, 300}});
    t.Combine({{1, {1.3, 1.5}}, {2, {1.0, 1.0}}});
    t.s.M().m_nCodeType = e.edition;
    VezaSetBuildingCodeType(e.edition);
    CalcuAllDujiLoads(t.s.M(), nullptr);
    CDujiTxt().WriteAllDujiReports(InDir(BookRun()));
    const std::string book = dir.read(std::string(e.folder) + "/QEL-F独立基础1.out");
    EXPECT_NE(book.find(e.strength), std::string::npos) << e.edition << book.substr(0, 2000);
    EXPECT_NE(book.find("附: 荷载组合表"), std::string::npos);
    if (e.edition != 0) EXPECT_FALSE(Exists("基础计算及结果输出", "QEL-F独立基础1.out")) << e.edition;
    std::filesystem::remove_all(std::filesystem::path(dir.native()) / e.folder);
  }
  VezaSetBuildingCodeType(0);
  // A footing whose file cannot be made is named; the next footing still gets its book.
  OneFooting t(2, {{2400, 2400, 400}});
  CDuji* second = new CDuji;
  second->m_nIndex = 1;
  second->m_nDef = 0;
  t.s.M().m_aDuji.Add(second);
  t.Combine({{1, {1.3, 1.5}}});
  CalcuAllDujiLoads(t.s.M(), nullptr);
  std::filesystem::create_directories(std::filesystem::path(dir.native()) / "基础计算及结果输出" / "QEL-F独立基础1.out");
  std::vector<std::wstring> log;
  headless::SetLogSink([&log](const std::wstring& l) { log.push_back(l); });
  CDujiTxt().WriteAllDujiReports(InDir(BookRun()));
  headless::SetLogSink(nullptr);
  EXPECT_TRUE(Exists("基础计算及结果输出", "QEL-F独立基础2.out"));
  bool named = false;
  for (const std::wstring& l : log) named = named || l.find(L"QEL-F独立基础1.out") != std::wstring::npos;
  EXPECT_TRUE(named);
}

// ACI beam-type books whose file cannot be made (a folder stands under the name): each is named on the
// command line, and nothing else is written.
TEST_F(FootingFiles, AciBeamTypeBookThatCannotBeWrittenIsNamed) {
  OneFooting t(DUJI_TWO_BEAMS, {{6000, 3000, 500}});
  t.Combine({{1, {1.3, 1.5}}});
  t.s.M().m_nCodeType = 2;
  VezaSetBuildingCodeType(2);
  const std::filesystem::path us = std::filesystem::path(dir.native()) / "基础计算及结果输出US";
  for (const char* name : {"QEL-F梁式独基1.out", "QEL-F Beam Isolate Footing 1.out"}) std::filesystem::create_directories(us / name);
  std::vector<std::wstring> log;
  headless::SetLogSink([&log](const std::wstring& l) { log.push_back(l); });
  CDujiLiangTxt().WriteReport(BookRun(), *t.f);
  CDujiLiangTxtUS_EN().WriteReport(BookRun(), *t.f);
  headless::SetLogSink(nullptr);
  for (const auto& [name, wide] : {std::pair{"QEL-F梁式独基1.out", L"QEL-F梁式独基1.out"},
                                   {"QEL-F Beam Isolate Footing 1.out", L"QEL-F Beam Isolate Footing 1.out"}}) {
    bool named = false;
    for (const std::wstring& l : log) named = named || l.find(wide) != std::wstring::npos;
    EXPECT_TRUE(named) << name;
    EXPECT_TRUE(std::filesystem::is_directory(us / name));
  }
}

// A drawing older than the model may name a footing the model lacks: one line, and the next pick runs.
TEST_F(FootingFiles, StaleFootingIndexOfAPickIsNamedAndTheLoopGoesOn) {
  OneFooting t(2, {{2000, 2000, 600}});
  t.Combine({{1, {1.0, 0.0}}});
  CalcuAllDujiLoads(t.s.M(), nullptr);
  GraphicFunc::ClearCurrentMdl();
  huxLayer layer;
  layer.SetName(L"独基");
  std::uint64_t layerId = 0;
  GraphicFunc::SetLayer(layer, 1, &layerId);
  GraphicFunc::SetCurrentLayer(layerId);
  const double x[] = {-1000, 1000, 1000, -1000}, y[] = {-1000, -1000, 1000, 1000};
  for (int index : {5, 0}) {
    std::uint64_t id = 0;
    GraphicFunc::AddPolyCurve2d(4, x, y, &id, 1);
    huxXDataArray tag;
    tag.Add(huxXData(index));
    GraphicFunc::SetXDatasetAt(id, L"qz_Duji", tag);
  }
  for (const wchar_t* a : {L"xdata:qz_Duji=5", L"xdata:qz_Duji=0", L"cancel"}) headless::PushAnswer(headless::Kind::Pick, a);
  std::vector<std::wstring> log;
  headless::SetLogSink([&log](const std::wstring& l) { log.push_back(l); });
  CDujiTxt().ShowPickedDujiPressure(InDir(TestRun()));
  headless::SetLogSink(nullptr);
  GraphicFunc::ClearCurrentMdl();
  bool named = false;
  for (const std::wstring& l : log) named = named || l.find(L"独立基础6不在当前模型中") != std::wstring::npos;
  EXPECT_TRUE(named);
  EXPECT_NE(dir.read("基础计算及结果输出/独立基础基底压力迭代计算.out").find("组合工况1"), std::string::npos);
}

// DJ-1 of the footings example (2400 × 2400 under a 600 mm column): combination 1 = 1.3 × 1200 + 1.5 × 400
// = 2160 kN, pj = 2160 / 5.76 = 375 kPa; GB 50007-2011 8.2.11 at the column face
// M = a1²/12 · (2l + a') · 2pj = 0.81/12 × 5.4 × 750 = 273.4 kN·m both ways. Combination 3 (1.0 D + 1.0 L)
// has no moment: pk,max = pk,min.
// Results read back without a run: their load works each footing's loads out once; the book's tables,
// the pressure log and the database read them.
TEST(DujiReports, StoredResultsWorkEachFootingsLoadsOutOnce) {
  const int before = DujiLoadRuns();
  AnalysedExample ex("footings");
  ASSERT_TRUE(ex.loaded) << ex.output;
  int footings = 0;
  for (const CDuji* d : g_pCurModel->m_aDuji)
    if (d != nullptr) DujiFsbRows(TestRun(), *d), ++footings;
  ASSERT_GT(footings, 0);
  EXPECT_EQ(DujiLoadRuns(), before + footings);
  for (const CDuji* d : g_pCurModel->m_aDuji)
    if (d != nullptr) DujiLoadRows(TestRun(), *d), DujiFsbRows(TestRun(), *d);
  EXPECT_EQ(DujiLoadRuns(), before + footings);
}

TEST(DujiReports, FootingsExampleFirstFootingBook) {
  AnalysedExample ex("footings");
  ASSERT_TRUE(ex.loaded) << ex.output;
  CDujiTxt().WriteReport(BookRun(), *g_pCurModel->m_aDuji[0]);
  const std::string book = ex.copy.read(std::string(kResult) + "QEL-F独立基础1.out");
  for (const char* heading : {"一、基本信息", "二、荷载信息", "三、正截面受弯计算", "四、冲切验算", "五、受剪验算",
                              "六、局部受压验算", "七、地基承载力验算", "八、沉降计算", "附: 荷载组合表"})
    EXPECT_NE(book.find(std::string("\r\n") + heading + "\r\n"), std::string::npos) << heading;
  const std::size_t moments = book.find("组合号     Mx(+)     My(+)");
  ASSERT_NE(moments, std::string::npos);
  const std::size_t row = book.find("( 1)", moments);
  ASSERT_NE(row, std::string::npos);
  double mx = 0, my = 0;
  ASSERT_EQ(std::sscanf(book.c_str() + row + 4, "%lf %lf", &mx, &my), 2);
  EXPECT_NEAR(mx, 273.4, 0.01 * 273.4);
  EXPECT_NEAR(my, 273.4, 0.01 * 273.4);
  const std::size_t bearing = book.find("(  3)", book.find("组合号    Pk,avg"));
  ASSERT_NE(bearing, std::string::npos);
  double avg = 0, max = 0, min = 0;
  ASSERT_EQ(std::sscanf(book.c_str() + bearing + 5, "%lf %lf %lf", &avg, &max, &min), 3);
  EXPECT_DOUBLE_EQ(max, min);
  EXPECT_DOUBLE_EQ(avg, max);
}

// ---- the English calculation book under the Chinese codes ----

// The numbers of a table after its header, row by row up to the empty line (cells without a number are left
// out).
std::vector<std::vector<double>> DujiTableNumbers(const std::string& book, const std::string& header, int rows) {
  std::vector<std::vector<double>> out;
  std::size_t at = book.find(header);
  if (at == std::string::npos) return out;
  at = book.find('\n', at);
  for (int k = 0; k < rows && at != std::string::npos; ++k) {
    const std::size_t end = book.find('\n', at + 1);
    const std::string text = book.substr(at + 1, end - at - 1);
    if (text.find_first_not_of(" \r") == std::string::npos) break;
    std::istringstream line(text);
    std::vector<double> values;
    for (std::string cell; line >> cell;) {
      const std::size_t digit = cell.find_first_of("0123456789-");
      if (digit == std::string::npos) continue;
      char* stop = nullptr;
      const double v = std::strtod(cell.c_str() + digit, &stop);
      if (stop != cell.c_str() + digit) values.push_back(v);
    }
    out.push_back(values);
    at = end;
  }
  return out;
}

// DJ-1 of the footings example in both languages (GB 50007-2011 8.2.11, column 600 on a 2400 square base):
// combination 1 = 1.3 × 1200 + 1.5 × 400 = 2160 kN, pj = 375 kPa, M = 0.81/12 × 5.4 × 750 = 273.375 kN·m
// about both axes (the base and the load are symmetric, so both print the same); the English book prints
// the numbers of the Chinese one in every table.
TEST(DujiReports, FootingsExampleFirstFootingBookInBothLanguages) {
  AnalysedExample ex("footings");
  ASSERT_TRUE(ex.loaded) << ex.output;
  const CDuji& dj1 = *g_pCurModel->m_aDuji[0];
  CDujiTxt().WriteReport(BookRun(), dj1);
  CDujiTxt_EN().WriteReport(BookRun(), dj1);
  const std::string cn = ex.copy.read(std::string(kResult) + "QEL-F独立基础1.out");
  const std::string en = ex.copy.read(std::string(kResult) + "QEL-F Footing 1.out");
  ExpectGolden("footings-QEL-F独立基础1.out", WithFixedReportDate(cn));
  ExpectGolden("footings-QEL-F Footing 1.out", WithFixedReportDate(en));
  for (const char* heading : {"1 Basic Information", "2 Load Information", "3 Bending design", "4 Punching Design",
                              "5 Shear Design", "6 Partially Bearing Design", "7 Calculation of Foundation Bearing Capacity",
                              "8 Settlement Calculation", "Appendix: List of Load Combination"})
    EXPECT_NE(en.find(std::string("\r\n") + heading + "\r\n"), std::string::npos) << heading;
  const auto moments = DujiTableNumbers(en, "Comb       Mx(+)     My(+)", 1);
  ASSERT_EQ(moments.size(), 1u);
  ASSERT_EQ(moments[0].size(), 3u);
  EXPECT_EQ(moments[0][0], 1.0);
  EXPECT_NEAR(moments[0][1], 273.375, 0.05);
  EXPECT_NEAR(moments[0][2], 273.375, 0.05);
  struct Table {
    const char* cn;
    const char* en;
    bool rows;  ///< DJ-1 has rows there
  };
  for (const Table& t : {Table{"组合号     Mx(+)     My(+)", "Comb       Mx(+)     My(+)", true},
                         Table{"组合号    Pk,avg", "Comb      Pk,avg", true}, Table{"截面号      STEP", "Section No.       STEP", true},
                         Table{"配筋方向", "Bar direction", true}, Table{"锥侧编号", "Cone side", false},
                         Table{"Comb        Fl      βc", "Comb        Fl      βc", false}}) {
    const auto a = DujiTableNumbers(cn, t.cn, 40), b = DujiTableNumbers(en, t.en, 40);
    EXPECT_EQ(a, b) << t.en;
    if (t.rows) {
      EXPECT_FALSE(a.empty()) << t.cn;
    }
  }
}

// English verdicts at the limits of the Chinese book: R/S 0.995 passes, 0.994 fails; local compression 1.595
// needs no indirect bars, 1.59 does (GB 50010-2010 6.6.1); pk,avg = fa and pk,max = 1.2 fa pass.
TEST(DujiReports, EnglishVerdictsAtTheirLimits) {
  ReportFooting t;
  CDujiSect& s = *t.footing->m_pSect;
  s.Initialize();
  s.m_nPunch = 2;
  s.m_Punch[0] = {1, 0, 0, 100.0f, 600.0f, 1900.0f, 650.0f, 0.995f};
  s.m_Punch[1] = {1, 1, 0, 100.0f, 600.0f, 1900.0f, 650.0f, 0.994f};
  MemFile punch;
  CDujiTxt_EN().WriteDujiPunchTable_EN(t.Run(), punch.fp(), *t.footing);
  EXPECT_NE(punch.text().find("  1250     650     600    1900    1.00        OK\n"), std::string::npos) << punch.text();
  EXPECT_NE(punch.text().find("0.99        NO\n"), std::string::npos) << punch.text();
  struct C {
    float rs;
    const char* verdict;
  };
  for (const C& c : {C{1.595f, "Without Indirect Reinforcement"}, C{1.59f, "With Indirect Reinforcement"},
                     C{0.995f, "With Indirect Reinforcement"}, C{0.994f, "Not OK"}}) {
    s.m_bCompress = 1;
    s.m_Compress = {0, 2160.0f, 360000.0f, 1690000.0f, 360000.0f, c.rs};
    MemFile f;
    CDujiTxt_EN().WriteDujiCompressTable_EN(t.Run(), f.fp(), *t.footing);
    EXPECT_NE(f.text().find(ReportFormat("%8.2f%35s\n", c.rs, c.verdict)), std::string::npos) << c.rs << f.text();
  }
  t.footing->m_pDijiCap->fa = 200.0;
  t.lists.StandNonSeismicCombs.Add(0);
  CDujiResult& r = *t.footing->m_aCombResult[0];
  for (const auto& [avg, max, text] : {std::tuple{200.0f, 240.0f, "        OK        OK"},
                                       {200.5f, 240.5f, "    Not OK    Not OK"}}) {
    r.m_fPavg = avg;
    r.m_fPmax = max;
    MemFile f;
    CDujiTxt_EN().WriteDujiBearingTable_EN(t.Run(), f.fp(), *t.footing);
    EXPECT_NE(f.text().find(text), std::string::npos) << f.text();
  }
}

// The English shear table has no λ column, but its βhs is the Chinese book's: under DBJ50-047-2016 8.2.9
// h0 1400 gives 1 − 600/12000 = 0.95, not (800/1400)^0.25 = 0.87. A square footing with the square check
// off prints its sizes and no table.
TEST(DujiReports, EnglishShearTableTakesTheChineseFactors) {
  ReportFooting t;
  CCalPara& p = *t.s.M().m_pCalPara;
  auto* def = new CDujiDef;
  def->m_nSteps = 1;
  def->m_dS[0] = 3000.0;
  def->m_dB[0] = 2400.0;
  def->m_dH[0] = 1500.0;
  t.s.M().m_aDujiDef.Add(def);
  t.footing->m_nDef = 0;
  CDujiSect& s = *t.footing->m_pSect;
  s.Initialize();
  s.m_nShear = 1;
  s.m_Shear[0] = {1, 0, 0, 900.0f, 3360000.0f, 1400.0f, 800.0f, 1.20f};
  for (const auto& [region, bhs] : {std::pair{5, "0.95"}, {0, "0.87"}}) {
    p.istander = region;
    p.nSquareCut = 1;
    MemFile f;
    CDujiTxt_EN().WriteDujiShearTable_EN(t.Run(), f.fp(), *t.footing);
    EXPECT_NE(f.text().find(ReportFormat("   900.0%8s   3360000", bhs)), std::string::npos) << region << f.text();
    EXPECT_EQ(f.text().find("λ"), std::string::npos);
  }
  def->m_dS[0] = 2400.0;
  p.nSquareCut = 0;
  MemFile square;
  CDujiTxt_EN().WriteDujiShearTable_EN(t.Run(), square.fp(), *t.footing);
  EXPECT_NE(square.text().find("  The square footing does not perform a shear check\n  bx=2400\n  by=2400\n\n"), std::string::npos)
      << square.text();
  EXPECT_EQ(square.text().find("Section No."), std::string::npos);
}

// ---- the EC2 calculation book ----

// DJ-1 of the footings example under EC2 and ACI, as a user writes it (the member report of a picked
// footing), in both languages: the edition's chapters in the edition's result folder.
TEST(DujiReports, FootingsExampleFirstFootingBookUnderEc2AndAci) {
  for (const bool en : {false, true}) {
    SCOPED_TRACE(en);
    TempDir copy;
    std::filesystem::copy(ExampleProject("footings"), copy.native(), std::filesystem::copy_options::recursive);
    TakeCombinationsAsMadeFor(copy.native(), 1);  // the golden books are worked from the example's rows
    const std::string script = copy.native() + "/run.vzs";
    std::ofstream(script) << "BaseGenData\nBaseAnalysis\nOutputMemberInfoTxt\npick xdata:qz_Duji=0\npick cancel\n";
    int status = -1;
    const std::string out =
        RunVeza(std::string(en ? "--lang en " : "") + "--code ec --project " + copy.native() + " --script " + script, status);
    ASSERT_EQ(status, 0) << out;
    const std::string name = en ? "QEL-F Footing 1.out" : "QEL-F独立基础1.out";
    const std::string book = copy.read("基础计算及结果输出EU/" + name);
    ExpectGolden("footings-ec-" + name, WithFixedReportDate(book));
    EXPECT_NE(book.find(en ? "Rs,min = max(0.078*pow(fck,2/3)/fyk,0.0013)" : "依据规范：最小配筋率 Rs,min 按 EC2"), std::string::npos);
    EXPECT_NE(book.find(en ? "Comb      Pk,avg    Pk,max    Pk,min     fak" : "组合号    Pk,avg    Pk,max    Pk,min     fak"),
              std::string::npos);
    TempDir aci;
    std::filesystem::copy(ExampleProject("footings"), aci.native(), std::filesystem::copy_options::recursive);
    TakeCombinationsAsMadeFor(aci.native(), 2);
    const std::string out2 =
        RunVeza(std::string(en ? "--lang en " : "") + "--code aci --project " + aci.native() + " --script " + script, status);
    ASSERT_EQ(status, 0) << out2;
    const std::string us = aci.read("基础计算及结果输出US/" + name);
    ExpectGolden("footings-aci-" + name, WithFixedReportDate(us));
    EXPECT_NE(us.find("fc'=25"), std::string::npos);
    EXPECT_NE(us.find("fak(ξa*fak)"), std::string::npos);
  }
}

// ACI 318M-14 13.3.3.1 → 8.6.1.1: a two-way isolated footing takes the slab minimum 0.0018·Ag (fy 420)
// on its gross section: "footings" DJ-1 is sloped, Ag = 2400·400 + (2400 + 1200)/2·300 = 1.5e6 mm² at the
// column face (b0·h = 2123·700 would miss 0.02e6). With G60 bars and its column loads raised by half,
// 4/3 As' passes 0.0018·Ag there, so the beam rule of 9.6.1.3
// (min(4/3 As', max(0.25√fc', 1.4)/fy·b0·d)) would have asked for more; the book prints the slab minimum.
TEST(DujiReports, AciTwoWayFootingTakesTheSlabMinimumOfItsGrossSection) {
  TempDir copy;
  std::filesystem::copy(ExampleProject("footings"), copy.native(), std::filesystem::copy_options::recursive);
  TakeCombinationsAsMadeFor(copy.native(), 2);
  {
    zorDAODatabase db;
    ASSERT_TRUE(db.Open(CString(ToWindowsPath(copy.native() + "/Dravo_0.MDB").c_str())));
    EXPECT_TRUE(db.Execute(L"update CalPara set strValue = '13' where strSecName = 'MaterialPara' and strName = 'nSteelLevel0'"));
    EXPECT_TRUE(db.Execute(L"update CalPara set strValue = '0' where strSecName = 'MaterialPara' and strName = 'MINGJ0'"));
    EXPECT_TRUE(db.Execute(L"update Loads set data0 = data0 * 1.5, data1 = data1 * 1.5 where lFlag = 0"));
    db.Close();
  }
  const std::string script = copy.native() + "/run.vzs";
  std::ofstream(script) << "BaseGenData\nBaseAnalysis\nOutputMemberInfoTxt\npick xdata:qz_Duji=0\npick cancel\n";
  int status = -1;
  const std::string out = RunVeza("--code aci --project " + copy.native() + " --script " + script, status);
  ASSERT_EQ(status, 0) << out;
  const std::string book = copy.read("基础计算及结果输出US/QEL-F独立基础1.out");
  ASSERT_NE(book.find("fy=420"), std::string::npos) << book;
  int rows = 0;
  bool beamRuleAsksMore = false;
  for (const std::string& text : SplitCrLf(book)) {
    const std::string line = std::regex_replace(text, std::regex("\\(\\s+"), "(");
    std::istringstream in(line);
    std::string no, dir, comb;
    int step = 0;
    double b0 = 0, d = 0, M = 0, as = 0, rs = 0, asMin = 0, rsMin = 0;
    if (!(in >> no >> step >> dir >> b0 >> d >> M >> comb >> as >> rs >> asMin >> rsMin) || no.rfind("No.", 0) != 0)
      continue;
    ++rows;
    const double Ag = 2400 * 400 + (2400 + 1200) / 2.0 * 300;
    EXPECT_NEAR(asMin, 0.0018 * Ag, 0.001 * asMin + 1.0) << line;  // 2700
    EXPECT_NEAR(rsMin, 0.18 * Ag / (b0 * d), 2e-4) << line;       // on b0·d: 0.1957 %
    const double beam = std::max(0.25 * std::sqrt(25.0), 1.4) / 420 * b0 * d;
    if (std::min(4.0 / 3 * as, beam) > asMin * 1.05) beamRuleAsksMore = true;
  }
  EXPECT_EQ(rows, 4) << book;
  EXPECT_TRUE(beamRuleAsksMore) << book;
}

// A strength in the books: a whole one as ever ("%d" or "%.1f"), one with decimals as typed.
TEST(DujiReports, StrengthTextsKeepWholeValuesAsBeforeAndDecimalsAsTyped) {
  struct Case {
    double v;
    int decimals;
    const char* text;
  };
  for (const Case& c : {Case{20, 0, "20"}, Case{20.7, 0, "20.7"}, Case{32, 1, "32.0"}, Case{25.5, 1, "25.5"},
                        Case{25.25, 1, "25.25"}, Case{27.6, 0, "27.6"}, Case{40, 0, "40"}})
    EXPECT_EQ(ReportNumberAsTyped(c.v, c.decimals), c.text) << c.v;
}

// ACI 318M-14, "footings" DJ-1 with fc' 20.7 typed on the material page: the model database holds
// "20.7", the book prints fc'=20.7, and the one-way shear rows take φ·0.17·√20.7·A0 over VEd1 (at the
// two-step base: 0.1275·√20.7·1108750/1000/216.7 = 2.97, where √20 gives 2.92).
TEST(DujiReports, AciCylinderStrengthWithDecimalsFromTheMaterialPageIsStoredPrintedAndUsed) {
  TempDir copy;
  std::filesystem::copy(ExampleProject("footings"), copy.native(), std::filesystem::copy_options::recursive);
  ASSERT_TRUE(TakeCombinationsAsMadeFor(copy.native(), 2));
  ASSERT_TRUE(TakeMaterialsAsSetFor(copy.native(), 2));
  const std::string page = copy.native() + "/page.vzs", run = copy.native() + "/run.vzs";
  std::ofstream(page) << "label DRAVO_BUILDING\ndravo_read\ndravo_setpara\ndialog 3041=材料表 3097[1,1]=20.7 IDOK\n";
  int status = -1;
  std::string out = RunVeza("--code aci --project " + copy.native() + " --script " + page, status);
  ASSERT_EQ(status, 0) << out;
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((copy.native() + "/Dravo_0.MDB").c_str(), &db), SQLITE_OK);
    sqlite3_stmt* q = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "select strValue from CalPara where strSecName = 'MaterialPara' and "
                                     "strName = 'nBetonLevel0'", -1, &q, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(q), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(q, 0)), "20.7");
    sqlite3_finalize(q);
    sqlite3_close(db);
  }
  std::ofstream(run) << "label DRAVO_RESULT\nBaseGenData\nBaseAnalysis\nOutputMemberInfoTxt\npick xdata:qz_Duji=0\npick cancel\n";
  out = RunVeza("--code aci --project " + copy.native() + " --script " + run, status);
  ASSERT_EQ(status, 0) << out;
  const std::string book = copy.read("基础计算及结果输出US/QEL-F独立基础1.out");
  EXPECT_NE(book.find("fc'=20.7"), std::string::npos) << book;
  int rows = 0;
  for (const std::string& text : SplitCrLf(book)) {
    const std::string line = std::regex_replace(text, std::regex("\\(\\s+"), "(");
    std::istringstream in(line);
    std::string no, dir, comb, verdict;
    int step = 0;
    double V = 0, A0 = 0, d = 0, fc = 0, rs = 0;
    if (!(in >> no >> step >> dir >> comb >> V >> A0 >> d >> fc >> rs >> verdict) || no.rfind("No.", 0) != 0) continue;
    ++rows;
    EXPECT_EQ(fc, 20.7) << line;
    const double hand = 0.75 * 0.17 * std::sqrt(20.7) * A0 / 1000 / V;
    EXPECT_NEAR(rs, hand, 0.005 + 1e-3 * hand) << line;
    EXPECT_GT(std::fabs(rs - hand * std::sqrt(20.0 / 20.7)), 0.01 + 1e-3 * hand) << line;
  }
  EXPECT_GT(rows, 0) << book;
}

// EN 1992-1-1 6.4.4(2) on "footings" DJ-1 under EC2: a 600 mm column on a 2400 × 2400 base, d 650, C25,
// ρ1 the minimum 0.078·25^(2/3)/335 (vmin governs). At a distance a: u1 = 2400 + 2πa, A1 = 600² + 2400a + πa²,
// V = N (1 − A1 / 2400²), W1 = 1.5·600² + 1200a + 600πa + 4a² (6.4.3(3) for a rounded perimeter at a),
// β = 1 + 0.6·(M/V)·u1/W1, R/S = vmin·(2d/a) / (β V / (u1 d)). N and M are the governing combination's,
// N recovered from the row's VEd2 at its a; the lowest ratio lies inside the reach of 836 mm (2.35 near
// a = 395, 5.2 at the reach), and the book, the result database and the picked sheet hold it.
TEST(DujiReports, Ec2FootingPunchingTakesTheLowestPerimeterWithinTheReach) {
  TempDir copy;
  std::filesystem::copy(ExampleProject("footings"), copy.native(), std::filesystem::copy_options::recursive);
  TakeCombinationsAsMadeFor(copy.native(), 1);  // the hand values use the example's rows
  const std::string script = copy.native() + "/run.vzs";
  std::ofstream(script) << "BaseGenData\nBaseAnalysis\nOutputMemberInfoTxt\npick xdata:qz_Duji=0\npick cancel\ndravo1\n";
  int status = -1;
  const std::string out = RunVeza("--code ec --project " + copy.native() + " --script " + script, status);
  ASSERT_EQ(status, 0) << out;
  const std::string book = copy.read("基础计算及结果输出EU/QEL-F独立基础1.out");
  const std::size_t at = book.find("\n  Column    (", book.find("四、冲切验算"));
  ASSERT_NE(at, std::string::npos) << book;
  std::istringstream row(book.substr(at, book.find('\n', at + 1) - at));
  std::vector<std::string> w;
  for (std::string t; row >> t;) w.push_back(t);
  ASSERT_GE(w.size(), 15u);  // Column ( n) VEd2 MEd,x MEd,y Pcr d β k ρ1 fck a R/S result
  const double pi = 3.14159265358979323846, d = 650, c = 600, B = 2400;
  const double V0 = std::stod(w[3]), M = std::hypot(std::stod(w[4]), std::stod(w[5])), a0 = std::stod(w[12]);
  const auto area = [&](double a) { return c * c + 4 * c * a + pi * a * a; };
  const double N = V0 / (1 - area(a0) / (B * B));
  const double rho = 0.078 * std::pow(25.0, 2.0 / 3.0) / 335, k = 1 + std::sqrt(200 / d);
  const double vmin = std::max(0.035 * std::pow(k, 1.5) * 5, 0.12 * k * std::cbrt(100 * rho * 25));
  const auto ratio = [&](double a) {
    const double u = 4 * c + 2 * pi * a, V = N * (1 - area(a) / (B * B));
    const double W1 = 1.5 * c * c + 2 * c * a + pi * c * a + 4 * a * a, beta = 1 + 0.6 * M * 1e3 / V * u / W1;
    return vmin * 2 * d / a / (beta * V * 1e3 / (u * d));
  };
  double least = 50, where = 0;
  for (double a = 1; a <= 836; a += 0.1)
    if (ratio(a) < least) least = ratio(a), where = a;
  EXPECT_NEAR(where, 395, 10);
  EXPECT_NEAR(a0, where, 3);
  EXPECT_NEAR(std::stod(w[13]), least, 0.01);
  EXPECT_GT(ratio(836), 2 * least);
  // The result database keeps the lowest of the footing's checks: this one (the face check is 3.05).
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open_v2((copy.native() + "/基础计算及结果输出EU/dravo_1.vdb").c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* st = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT RS FROM tblDuji_Punch WHERE ID = 0", -1, &st, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
  EXPECT_NEAR(sqlite3_column_double(st, 0), std::stod(w[13]), 0.005);
  sqlite3_finalize(st);
  sqlite3_close_v2(db);
}

// ACI 318M-14 13.3.3.3: a 2000 × 3000 base whose x bars are split prints the column band x(柱下) over
// S1 = 2.000 m and the rest over B1 − S1 = 1.000 m; y has one row over S1. Outside areas of exactly 1e-10
// still split.
TEST(DujiReports, AciColumnBandRows) {
  OneFooting t(2, {{2000, 3000, 500}});
  CDuji& d = *t.f;
  d.m_pSectUS = new CDujiSectUS;
  CDujiSectUS& s = *d.m_pSectUS;
  s.Initialize();
  s.m_fAsx = 1500.0f, s.m_fAsx2 = 900.0f, s.m_fRsx = 0.003f, s.m_fRsx2 = 0.0018f;
  s.m_fAsy = 1200.0f, s.m_fAsy2 = 0.0f, s.m_fRsy = 0.0024f;
  const std::vector<DujiBandRow> rows = DujiBandRowsUS(TestRun(), d, false);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].band, 1);
  EXPECT_NEAR(rows[0].b, 2.0, 1e-12);
  EXPECT_NEAR(rows[0].Rs, 0.3, 1e-6);
  EXPECT_EQ(rows[1].band, 2);
  EXPECT_NEAR(rows[1].b, 1.0, 1e-12);
  EXPECT_EQ(rows[2].band, 0);
  EXPECT_NEAR(rows[2].b, 2.0, 1e-12);
  MemFile cn, en;
  CDujiTxtUS().WriteDujiAsTableUS(TestRun(), cn.fp(), d);
  CDujiTxtUS_EN().WriteDujiAsTableUS_EN(TestRun(), en.fp(), d);
  EXPECT_NE(cn.text().find("  x(柱下)             1500.0     2.000      0.30\n  x(非柱下)            900.0     1.000      0.18\n"),
            std::string::npos)
      << cn.text();
  EXPECT_NE(en.text().find("  x(Not under the column)       900.0     1.000      0.18\n"), std::string::npos) << en.text();
  s.m_fAsy2 = 1e-10f;
  EXPECT_EQ(DujiBandRowsUS(TestRun(), d, false).size(), 4u);
}

// ACI bearing: wind alone without live load is checked against ξa·fak = 1.33 × 150 = 199.5, with live load
// against fak; the mark is "W(%3d)" both times. pk,max = fa passes.
TEST(DujiReports, AciBearingRaisesFakForWindAlone) {
  OneFooting t(2, {{2400, 2400, 400}});
  AddCases(t.s.M(), {103});
  t.Combine({{2, {1.0, 1.0, 1.0}}, {2, {1.0, 0.0, 1.0}}, {2, {1.0, 0.0, 0.0}}});
  t.s.M().m_pCalPara->UsSoilCapModify = 1.33;
  t.f->m_pDijiCap->fk = 150.0;
  ASSERT_GE(t.f->m_aCombResult.GetSize(), 3);
  for (int k = 0; k < 3; ++k) t.f->m_aCombResult[k]->m_fPmax = 150.0f;
  const std::vector<DujiBearingRow> rows = DujiBearingRowsUS(TestRun(), *t.f);
  ASSERT_EQ(rows.size(), 3u);
  const struct {
    const char* label;
    double cap;
  } expected[3] = {{"W(  1)", 150.0}, {"W(  2)", 199.5}, {"(  3)", 150.0}};
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(rows[k].label, expected[k].label) << k;
    EXPECT_NEAR(rows[k].cap, expected[k].cap, 1e-9) << k;
    EXPECT_TRUE(rows[k].okMax) << k;
  }
}

// A plate-designed EC2 footing: the summary's bar table prints the book's Rs1 = Rs·Aref/(b0·d) of the smallest
// section. Rs 0.26262 % on the metre strip Aref = 1000 × 500 over a section b0 1000, d 450: 1313.1 / 450000 =
// 0.2918 % (over (cover 40 + 10 + d)·b0 it would be 0.2626 %). x bottom and y bottom are the book's rows No.1
// and No.3.
TEST(DujiReports, Ec2PlateFootingSummaryPrintsTheBooksFirstStepRatio) {
  ReportFooting t;
  CBaseModel& m = t.s.M();
  m.m_nCodeType = 1;
  m.m_pCalPara->nBHC[CCalPara::kDJ] = 40;
  CDuji& d = *t.footing;
  d.m_bFeaPlate = 1;
  ASSERT_NE(d.IsFea(m), 0);
  d.m_pSectEU = new CDujiSectEU;
  CDujiSectEU& s = *d.m_pSectEU;
  s.Initialize();
  s.m_nSecX = s.m_nSecY = 1;
  s.m_BendX[0] = {300.0f, 0, 0, -1, 0, 1000.0f, 1000.0f, 450.0f, 1313.1f, 900.0f};
  s.m_BendY[0] = {300.0f, 0, 0, -1, 0, 1000.0f, 1000.0f, 450.0f, 1313.1f, 900.0f};
  s.m_fAsx = s.m_fAsy = 1313.1f;
  s.m_fRsx = s.m_fRsy = 0.0026262f;
  s.m_fAreaX = s.m_fAreaY = 5.0e5f;
  MemFile f;
  WriteDujiBarTable(t.Run(), f.fp(), d);
  EXPECT_NE(f.text().find("  x向             No.1    1313.1    0.2626    0.2918             NO\n"
                          "  y向             No.3    1313.1    0.2626    0.2918             NO\n"),
            std::string::npos)
      << f.text();
}

// Rs1 = Rs·Aref/(b0·d) of the bottom-bar section of the smallest b0·d: Rs 0.2 % over Aref = 2000 × 600 on a
// 1000 × 400 section gives 0.2 × 1.2e6 / 4e5 = 0.6 %; a direction without sections keeps Rs. The section rows
// give As' = b0 · As'/m = 2.0 × 1500 = 3000 and Rs' = 1500 / (600 × 1000) = 0.25 %.
TEST(DujiReports, Ec2FirstStepRatioOverTheSmallestSection) {
  ReportFooting t;
  t.s.M().m_nCodeType = 1;
  t.s.M().m_pCalPara->nBetonLevel[0] = 30;
  t.s.M().m_pCalPara->nSteelLevel[0] = 10;
  t.s.M().m_pCalPara->MINGJ[0] = 0;
  CDuji& d = *t.footing;
  d.m_pSectEU = new CDujiSectEU;
  CDujiSectEU& s = *d.m_pSectEU;
  s.Initialize();
  s.m_nSecX = 2;
  s.m_BendX[0] = {500.0f, 0, 0, 2, 0, 2400.0f, 2000.0f, 600.0f, 1500.0f, 1000.0f};
  s.m_BendX[1] = {200.0f, 0, 0, 1, 0, 2400.0f, 1000.0f, 400.0f, 1000.0f, 800.0f};
  s.m_fAsx = 1250.0f, s.m_fRsx = 0.002f, s.m_fAreaX = 1.2e6f;
  s.m_fAsy = 900.0f, s.m_fRsy = 0.003f, s.m_fAreaY = 1.2e6f;
  const std::vector<DujiRebarRow> rows = DujiRebarRowsEU(t.Run(), d, false);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_NEAR(rows[0].Rs, 0.2, 1e-6);
  EXPECT_NEAR(rows[0].Rs1, 0.6, 1e-5);
  EXPECT_NEAR(rows[1].Rs1, 0.3, 1e-6);
  const std::vector<DujiSectRow> sects = DujiSectRowsEU(t.Run(), d);
  ASSERT_EQ(sects.size(), 2u);
  // A count beyond the record's capacity (a damaged record) reads the capacity and says so once.
  s.m_nSecY = 1000;
  std::vector<std::wstring> log;
  headless::SetLogSink([&log](const std::wstring& l) { log.push_back(l); });
  EXPECT_EQ(DujiSectRowsEU(t.Run(), d).size(), 2u + kDujiMaxBendSects);
  headless::SetLogSink(nullptr);
  EXPECT_EQ(log.size(), 1u);
  s.m_nSecY = 0;
  EXPECT_NEAR(sects[0].As, 3000.0, 1e-9);
  EXPECT_NEAR(sects[0].Rs, 0.25, 1e-9);
  // The minimum columns print EN 1992-1-1 9.2.1.1(1) whatever the section adopted: C30, B500,
  // 0.26·fctm/fyk = 0.078·30^(2/3)/500 = 0.1506 %, As,min = 0.001506·bt·d, bt the bottom bars' tension
  // zone, the 2400 mm base (not b0 1000): 0.001506·2400·400 = 1446.0 mm².
  EXPECT_NEAR(sects[1].RsMin, 0.078 * std::pow(30.0, 2.0 / 3.0) / 500 * 100, 1e-5);
  EXPECT_NEAR(sects[1].AsMin, 0.078 * std::pow(30.0, 2.0 / 3.0) / 500 * 2400 * 400, 1e-2);
  MemFile f;
  CDujiTxtEU().WriteDujiAsTableEU(t.Run(), f.fp(), d);
  EXPECT_NE(f.text().find("    0.2000    0.6000"), std::string::npos) << f.text();
}

// EC2 bearing: pk,max <= fak alone (no 1.2, no seismic increase): fak 200 holds pk,max 200 and not 200.1; a
// zero-pressure share of 0.30 over the allowed 0.25 prints "30.0(>25)". A standard-combination number the
// model's combinations lack is left out, though the footing holds a result there.
TEST(DujiReports, Ec2BearingAgainstFak) {
  OneFooting t(2, {{2400, 2400, 400}});
  t.Combine({{2, {1.0, 1.0}}, {2, {1.0, 0.5}}});
  CBaseModel& m = t.s.M();
  m.m_pCalPara->pullarea = 0.25;
  t.f->m_pDijiCap->fk = 200.0;
  ASSERT_GE(t.f->m_aCombResult.GetSize(), 2);
  for (const auto& [k, max, zero] : {std::tuple{0, 200.0f, 0.25f}, {1, 200.1f, 0.30f}}) {
    t.f->m_aCombResult[k]->m_fPmax = max;
    t.f->m_aCombResult[k]->m_fZeroArea = zero;
  }
  auto* stray = new CDujiResult;
  stray->m_fPmax = 100.0f;
  t.f->m_aCombResult.SetAtGrow(5, stray);
  g_CombKindLists.StandCombs.Add(5);
  const std::vector<DujiBearingRow> rows = DujiBearingRowsEU(TestRun(), *t.f);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].label, "(  1)");
  EXPECT_TRUE(rows[0].okMax);
  EXPECT_EQ(rows[0].zero, "25.0");
  EXPECT_FALSE(rows[1].okMax);
  EXPECT_EQ(rows[1].zero, "30.0(>25)");
  MemFile cn, en;
  CDujiTxtEU().WriteDujiBearingSectionEU(TestRun(), cn.fp(), *t.f);
  CDujiTxtEU_EN().WriteDujiBearingSectionEU_EN(TestRun(), en.fp(), *t.f);
  EXPECT_NE(cn.text().find("   200.0      满足        25.0\n"), std::string::npos) << cn.text();
  EXPECT_NE(en.text().find("   200.0    Not OK      30.0(>25)\n"), std::string::npos) << en.text();
  g_CombKindLists.StandCombs.RemoveAll();
}

// Under EC2 the footing's book takes the one ψs of its stored settlement: the dialog's value, or for 1.0
// GB 50007-2011 Table 5.3.5 (Es' 10 MPa, p0 100 >= fak 80: 1.0 at 7 MPa, 0.4 at 15 MPa, so
// 1.0 - 3/8·0.6 = 0.775), as under the Chinese codes; s = ψs·∑s with ∑s 82.1 mm.
TEST(DujiReports, Ec2SettlementTakesTheFootingsOwnPsi) {
  for (const auto& [dialog, psi] : {std::pair{1.0, 0.775}, {1.1, 1.1}}) {
    ReportFooting t;
    t.s.M().m_pCalPara->fCJXS = dialog;
    MemFile cn, en;
    CDujiTxtEU().WriteDujiSettleSectionEU(t.Run(), cn.fp(), *t.footing);
    CDujiTxtEU_EN().WriteDujiSettleSectionEU_EN(t.Run(), en.fp(), *t.footing);
    for (const std::string& text : {cn.text(), en.text()}) {
      EXPECT_NEAR(DujiValueAfter(text, "ψ"), psi, 5e-4) << text;
      EXPECT_NEAR(DujiValueAfter(text, "∑s"), 82.1, 0.02 * 82.1);
      EXPECT_NEAR(DujiValueAfter(text, "  s"), psi * DujiValueAfter(text, "∑s"), 1e-3 * psi * 82.1);
    }
  }
}

// ---- beam-type footings ----

// The four-column footing of the footing-kinds example (kind 9, two beams): GB book with the plate table in
// the force direction only and both beam tables. As of each plate row = M/(0.9·fy·h0) (GB 50010-2010
// 6.2.10 with the lever arm 0.9·h0), fy 300 N/mm².
TEST(DujiReports, FootingKindsBeamTypeFootingBook) {
  AnalysedExample ex("footing-kinds");
  ASSERT_TRUE(ex.loaded) << ex.output;
  const CDuji* beamFooting = nullptr;
  for (const CDuji* d : g_pCurModel->m_aDuji)
    if (d != nullptr && d->FindDef(*g_pCurModel) != nullptr && d->FindDef(*g_pCurModel)->m_nKind == DUJI_TWO_BEAMS) beamFooting = d;
  ASSERT_NE(beamFooting, nullptr);
  CDujiLiangTxt().WriteReport(BookRun(), *beamFooting);
  const std::string name = "QEL-F梁式独基" + std::to_string(DujiRptNo(*g_pCurModel, *beamFooting) + 1) + ".out";
  const std::string book = ex.copy.read(std::string(kResult) + name);
  ExpectGolden("footing-kinds-" + name, WithFixedReportDate(book));
  CDujiLiangTxt_EN().WriteReport(BookRun(), *beamFooting);
  const std::string nameEn = "QEL-F Beam Independent Foundation " + std::to_string(DujiRptNo(*g_pCurModel, *beamFooting) + 1) + ".out";
  ExpectGolden("footing-kinds-" + nameEn, WithFixedReportDate(ex.copy.read(std::string(kResult) + nameEn)));
  for (const char* text : {"三、底板受弯计算，地基梁正截面受弯计算，斜截面受剪计算", "多柱梁式独基，地基梁为主要受力构件，不验算底板冲切",
                           "   1号梁截面       -I-       -M-       -J-", "   2号梁截面       -I-       -M-       -J-"})
    EXPECT_NE(book.find(text), std::string::npos) << text;
  const bool forceX = beamFooting->FindDef(*g_pCurModel)->m_nBeamBearing == 1;
  const auto rows = DujiTableNumbers(book, "截面号      STEP    Direct         b", 8);
  ASSERT_FALSE(rows.empty());
  for (const DujiSectRow& r : DujiSectRows(TestRun(), *beamFooting, false)) {
    if (r.x != forceX) continue;
    EXPECT_NEAR(r.As, r.M * 1e6 / (0.9 * 300.0 * r.h0), 0.005 * r.As) << r.no;
  }
  const std::size_t head = book.find("截面号      STEP    Direct         b");
  const std::string plate = book.substr(head, book.find("\r\n\r\n", head) - head);
  const std::vector<std::string> others = forceX ? std::vector<std::string>{"  y+  ", "  y-  "} : std::vector<std::string>{"  x+  ", "  x-  "};
  for (const std::string& other : others) EXPECT_EQ(plate.find(other), std::string::npos) << plate;
}

// One beam (kind 8, a fixture): only the beam-1 table; a ratio of exactly 0.04 is not over-reinforced,
// 0.0401 is; a shear marker of 99998 stays, 99999 exceeds; Rsv = Asv/s/b = 100/200/500 = 0.10 %.
TEST(DujiReports, OneBeamFootingSectionTable) {
  OneFooting t(DUJI_ONE_BEAM, {{4000, 2000, 600}});
  t.def->m_nBeamB1 = 500;
  t.f->m_pDujiLiang = new CDujiLiang;
  CDujiLiang& beams = *t.f->m_pDujiLiang;
  beams.m_nBeamNum = 1;
  const float ratio[3] = {0.04f, 0.0401f, 0.01f}, marker[3] = {99998.0f, 99999.0f, -99999.0f};
  for (int k = 0; k < 3; ++k) {
    CDujiLiangSect& s = *beams.m_pBeam1Sect[k];
    s.m_fAsu = 1000.0f, s.m_fRsu = ratio[k];
    s.m_fAsv1 = 100.0f, s.m_fExcV = marker[k], s.m_nCombU = -1;
  }
  MemFile f;
  CDujiLiangTxt().WriteDujiLiangBeam1Table(TestRun(), f.fp(), *t.f);
  CDujiLiangTxt().WriteDujiLiangBeam2Table(TestRun(), f.fp(), *t.f);
  const std::string text = f.text();
  EXPECT_NE(text.find("   Rs>Rs,max        NO       YES        NO\n"), std::string::npos) << text;
  EXPECT_NE(text.find("      V>Vmax        NO       YES       YES\n"), std::string::npos) << text;
  EXPECT_NE(text.find("         Rsv      0.10      0.10      0.10\n"), std::string::npos) << text;
  EXPECT_NE(text.find("    LoadComb         0         0         0\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("2号梁截面"), std::string::npos);
}

// The English plate-bar table of a beam-type footing prints the stored bars of the direction across the
// force, as the Chinese book does (not 15 % of the force direction: As x 1200 would give 180.0), in the
// Chinese table's columns, and judges only the force direction.
TEST(DujiReports, BeamTypePlateBarsAreTheChineseBooksInEnglish) {
  OneFooting t(DUJI_TWO_BEAMS, {{4000, 3000, 600}});
  t.def->m_nBeamBearing = 1;
  CDujiSect& s = *t.f->m_pSect;
  s.Initialize();
  s.m_fAsx = 1200.0f, s.m_fRsx = 0.0025f, s.m_fAsy = 500.0f, s.m_fRsy = 0.0010f;
  s.m_fWidthX = 3000.0f, s.m_fWidthY = 4000.0f, s.m_fAreaX = 1.8e6f, s.m_fAreaY = 2.4e6f;
  MemFile cn, en;
  CDujiLiangTxt().WriteDujiLiangAsTable(TestRun(), cn.fp(), *t.f);
  CDujiLiangTxt_EN().WriteDujiLiangAsTable_EN(TestRun(), en.fp(), *t.f);
  EXPECT_NE(cn.text().find("  y(非受力)         —     500.0    0.1000             NO\n"), std::string::npos) << cn.text();
  // The English table is the Chinese one: the same columns and numbers.
  EXPECT_NE(en.text().find("  y(Non-force)          —     500.0    0.1000             NO\n"), std::string::npos) << en.text();
  EXPECT_NE(en.text().find("1200.0    0.2500"), std::string::npos) << en.text();
}

// EC2 beam-type footing (a fixture): junction shear with k = 1 + √(200/800) = 1.50 and ρ1 = ρmin =
// 0.078 × 30^(2/3) / 500 = 0.1506 % (no bending section at that step); the beam tables print "(%d)"
// combinations, Asv/s itself (100/200 = 0.50) and no section-check block.
TEST(DujiReports, Ec2BeamTypeJunctionShearAndBeamTables) {
  OneFooting t(DUJI_ONE_BEAM, {{4000, 2000, 900}});
  CBaseModel& m = t.s.M();
  m.m_nCodeType = 1;
  m.m_pCalPara->nBetonLevel[CCalPara::kDJ] = 30;
  for (float& v : m.m_pCalPara->dKL_k) v = 500.0f;
  t.def->m_nBeamB1 = 500;
  t.f->m_pSectEU = new CDujiSectEU;
  CDujiSectEU& s = *t.f->m_pSectEU;
  s.Initialize();
  s.m_nShear = 1;
  s.m_Shear[0] = {1, 0, 2, 300.0f, 2000.0f, 800.0f, 1.35f};
  t.f->m_pDujiLiang = new CDujiLiang;
  t.f->m_pDujiLiang->m_nBeamNum = 1;
  for (CDujiLiangSect* sect : t.f->m_pDujiLiang->m_pBeam1Sect) sect->m_fAsv1 = 100.0f, sect->m_nCombU = 3;
  MemFile shear, beam;
  CDujiLiangTxtEU().WriteDujiLiangShearTableEU(TestRun(), shear.fp(), *t.f);
  CDujiLiangTxtEU().WriteDujiLiangBeam1TableEU(TestRun(), beam.fp(), *t.f);
  EXPECT_NE(shear.text().find("   300.0      2000     800  1.50  0.1506    30.0    1.35      满足\n"), std::string::npos) << shear.text();
  EXPECT_NE(beam.text().find("    LoadComb       (4)       (4)       (4)\n"), std::string::npos) << beam.text();
  EXPECT_NE(beam.text().find("         Rsv      0.50      0.50      0.50\n      V>Vmax"), std::string::npos) << beam.text();
  EXPECT_EQ(beam.text().find("Vmax(kN)"), std::string::npos);
}

// ---- beam-type footings under ACI 318M-14 ----

// A 6000 × 3000 footing of two beams along x (flag 0: the plate bends along y). The plate table prints the
// y sections only (As = b0 · As' = 6.0 × 200 = 1200, Rs' = 200/(450 × 1000) = 0.0444 %); the bar table prints
// x on one line with the stored bars and its ratio to four decimals, y split into the column band over
// B1 = 3.000 m and the rest over S1 − B1 = 3.000 m, or with "1.0" in both width cells for a footing of the
// finite-element model. The English table prints the stored x bars too (15 % of y would be 200.0).
TEST(DujiReports, AciBeamTypePlateAndBarTables) {
  OneFooting t(DUJI_TWO_BEAMS, {{6000, 3000, 500}});
  t.s.M().m_nCodeType = 2;
  t.def->m_nBeamBearing = 0;
  t.f->m_pSectUS = new CDujiSectUS;
  CDujiSectUS& s = *t.f->m_pSectUS;
  s.Initialize();
  s.m_nSecX = 1, s.m_nSecY = 1;
  s.m_BendX[0] = {50.0f, 0, 0, 1, 0, 3000.0f, 450.0f, 100.0f, 675.0f};
  s.m_BendY[0] = {145.8f, 0, 0, 1, 2, 6000.0f, 450.0f, 200.0f, 1000.0f};
  s.m_fAsx = 150.0f, s.m_fRsx = 0.000333f;
  s.m_fAsy = 1333.3f, s.m_fAsy2 = 666.7f, s.m_fRsy = 0.003f, s.m_fRsy2 = 0.0015f;
  MemFile plate, cn, en;
  CDujiLiangTxtUS().WriteDujiLiangPlateTableUS(TestRun(), plate.fp(), *t.f);
  EXPECT_NE(plate.text().find("  No.1           1        y+      6000       450     145.8      ( 1)    1200.0    0.0444    6000.0    0.2222\n\n"),
            std::string::npos)
      << plate.text();
  EXPECT_EQ(plate.text().find("x+"), std::string::npos);
  CDujiLiangTxtUS().WriteDujiLiangAsTableUS(TestRun(), cn.fp(), *t.f);
  CDujiLiangTxtUS_EN().WriteDujiLiangAsTableUS_EN(TestRun(), en.fp(), *t.f);
  EXPECT_EQ(cn.text(), "  配筋方向                As         b     Rs(%)\n"
                       "  x(非受力)            150.0     3.000    0.0333\n"
                       "  y(柱下)             1333.3     3.000      0.30\n"
                       "  y(非柱下)            666.7     3.000      0.15\n\n");
  EXPECT_EQ(en.text(), "  Direction                        As         b     Rs(%)\n"
                       "  x(Non-force)                  150.0     3.000    0.0333\n"
                       "  y(Under the column)          1333.3     3.000      0.30\n"
                       "  y(Not under the column)       666.7     3.000      0.15\n\n");
  // Flag 1 and neither direction split: x is the force direction, y the other one; two empty lines end it.
  t.def->m_nBeamBearing = 1;
  s.m_fAsy2 = 0.0f;
  MemFile one;
  CDujiLiangTxtUS().WriteDujiLiangAsTableUS(TestRun(), one.fp(), *t.f);
  EXPECT_NE(one.text().find("  x(受力)              150.0     3.000      0.03\n  y(非受力)           1333.3     6.000    0.3000\n\n\n"),
            std::string::npos)
      << one.text();
  MemFile plateX;
  CDujiLiangTxtUS().WriteDujiLiangPlateTableUS(TestRun(), plateX.fp(), *t.f);
  EXPECT_NE(plateX.text().find("        x+      3000"), std::string::npos) << plateX.text();
  EXPECT_EQ(plateX.text().find("y+"), std::string::npos);
  t.f->m_bFeaPlate = 1;
  ASSERT_NE(t.f->IsFea(t.s.M()), 0);
  s.m_fAsy2 = 666.7f;
  MemFile fea;
  CDujiLiangTxtUS_EN().WriteDujiLiangAsTableUS_EN(TestRun(), fea.fp(), *t.f);
  EXPECT_NE(fea.text().find("  y(Under the column)          1333.3       1.0      0.30\n"), std::string::npos) << fea.text();
}

// The ACI beam tables: beam 1 as EC2 (three separated blocks), beam 2 with the header's separator only; the
// English ones with 17-character labels and their own separator after each of the three blocks.
TEST(DujiReports, AciBeamTablesSeparators) {
  OneFooting t(DUJI_TWO_BEAMS, {{6000, 3000, 500}});
  t.def->m_nBeamB1 = t.def->m_nBeamB2 = 600;
  t.f->m_pDujiLiang = new CDujiLiang;
  t.f->m_pDujiLiang->m_nBeamNum = 2;
  for (CDujiLiangSect* sect : t.f->m_pDujiLiang->m_pBeam1Sect) sect->m_nCombU = 0;
  MemFile cn, en;
  CDujiLiangTxtUS().WriteDujiLiangBeam2TableUS(TestRun(), cn.fp(), *t.f);
  CDujiLiangTxtUS_EN().WriteDujiLiangBeam1TableUS_EN(TestRun(), en.fp(), *t.f);
  const auto count = [](const std::string& text, const std::string& line) {
    int n = 0;
    for (std::size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) ++n;
    return n;
  };
  EXPECT_EQ(count(cn.text(), "*--------------------------------------*"), 1) << cn.text();
  EXPECT_EQ(cn.text().find("   2号梁截面       -I-       -M-       -J-\n  *--------------------------------------*\n    -M(kN-m)"), 0u)
      << cn.text();
  EXPECT_EQ(count(en.text(), "  *----------------------------------------------*\n"), 4) << en.text();
  EXPECT_NE(en.text().find("  No.1 beam section       -I-       -M-       -J-\n"), std::string::npos) << en.text();
  EXPECT_NE(en.text().find("           LoadComb       (1)       (1)       (1)\n"), std::string::npos) << en.text();
  EXPECT_EQ(en.text().find("Vmax(kN)"), std::string::npos);
}

// EC2: a footing narrower than column + 4d has no punching entry with a combination: the Chinese book says
// so in one line, the English one in two; no one-way shear section (narrower than column + 2d): one Chinese
// line, nothing in English.
TEST(DujiReports, Ec2PunchingAndShearNotNeeded) {
  OneFooting t(2, {{1000, 1000, 500}});
  t.s.M().m_nCodeType = 1;
  t.f->m_pSectEU = new CDujiSectEU;
  CDujiSectEU& s = *t.f->m_pSectEU;
  s.Initialize();
  s.m_nPunch = 2;
  s.m_Punch[0].nComb = s.m_Punch[1].nComb = -1;
  for (const bool en : {false, true}) {
    MemFile punch, shear;
    WriteDujiPunchChapter(TestRun(), punch.fp(), *t.f, en);
    WriteDujiShearChapter(TestRun(), shear.fp(), *t.f, en);
    EXPECT_NE(punch.text().find(en ? "  It do not need to calculate the punching when the width of \n\n"
                                     "   footing is less than Column width add four times of  effective height \n\n"
                                   : "  独立基础宽度小于“柱宽+4倍有效高度”，不需要验算冲切承载力\n\n"),
              std::string::npos)
        << punch.text();
    EXPECT_EQ(punch.text().find("VEd2   MEd,x"), std::string::npos);
    EXPECT_EQ(shear.text().find("不需要验算受剪承载力") != std::string::npos, !en) << shear.text();
    EXPECT_EQ(shear.text().find("Section No."), std::string::npos);
  }
  // One entry with a combination gives its row and no message.
  s.m_Punch[1] = {1, 0, 500.0, 0.0, 0.0, 4000.0, 450.0, 900.0, 1.15, 1.4f};
  MemFile punch;
  WriteDujiPunchChapter(TestRun(), punch.fp(), *t.f, false);
  EXPECT_EQ(punch.text().find("不需要验算冲切承载力"), std::string::npos) << punch.text();
  EXPECT_NE(punch.text().find("   900  1.40      满足\n"), std::string::npos) << punch.text();
}

// ---- both languages of one footing ----

// A table of a book by its column headers: the rows after the header line up to the empty line, each cell
// under its header. Texts are brought to one form first ("( 1)" as "(1)", verdicts as OK/NO, Chinese and
// English header names as one key), so the tables of both languages can be laid side by side.
std::vector<std::map<std::string, std::string>> TableByColumn(const std::string& book, const std::string& header) {
  const auto normal = [](std::string line) {
    for (const auto& [from, to] : {std::pair<std::string, std::string>{"Section No.", "No."}, {"Bar direction", "Direction"},
                                   {"Bar Direction", "Direction"}, {"Under the column", "Under_the_column"},
                                   {"Not under the column", "Not_under_the_column"}, {"Not OK", "NO"}, {"不满足", "NO"},
                                   {"满足", "OK"}, {"YES", "OK"}})
      for (std::size_t at = line.find(from); at != std::string::npos; at = line.find(from, at + to.size()))
        line.replace(at, from.size(), to);
    return std::regex_replace(line, std::regex("\\(\\s+"), "(");
  };
  const std::map<std::string, std::string> keys = {{"截面号", "No."}, {"组合号", "Comb"}, {"配筋方向", "Direction"},
                                                   {"验算结果", "Result"}, {"ρ1(%)", "ρ1%"}, {"Rs(%)", "Rs"},
                                                   {"Rs'(%)", "Rs'"}, {"Rs,min(%)", "Rs,min"}};
  std::vector<std::map<std::string, std::string>> rows;
  std::size_t at = book.find(header);
  if (at == std::string::npos) return rows;
  at = book.rfind('\n', at) + 1;
  const auto lineAt = [&](std::size_t from, std::string& line) {
    const std::size_t end = book.find('\n', from);
    line = book.substr(from, end == std::string::npos ? std::string::npos : end - from);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return end == std::string::npos ? book.size() : end + 1;
  };
  std::string line;
  at = lineAt(at, line);
  std::vector<std::string> names;
  std::istringstream head(normal(line));
  for (std::string name; head >> name;) names.push_back(keys.count(name) ? keys.at(name) : name);
  while (at < book.size()) {
    at = lineAt(at, line);
    if (line.find_first_not_of(' ') == std::string::npos) break;
    std::istringstream cells(normal(line));
    std::map<std::string, std::string> row;
    std::size_t k = 0;
    for (std::string cell; cells >> cell; ++k) row[k < names.size() ? names[k] : "#extra"] = cell;
    if (k != names.size()) row["#cells"] = std::to_string(k);
    rows.push_back(row);
  }
  return rows;
}

// The two tables have the same rows, and every column they share holds the same number (or verdict); a
// Chinese "ρ1(%)" is the English "ρ1" × 100. Cells printed with more decimals in one language agree within
// the other's last digit.
void ExpectSameTable(const std::string& cn, const std::string& cnHeader, const std::string& en, const std::string& enHeader,
                     bool rows = true) {
  SCOPED_TRACE(enHeader);
  const auto a = TableByColumn(cn, cnHeader), b = TableByColumn(en, enHeader);
  ASSERT_EQ(a.size(), b.size());
  if (rows) {
    EXPECT_FALSE(a.empty());
  }
  const auto number = [](const std::string& cell, double& v) {
    const std::size_t digit = cell.find_first_of("0123456789-");
    if (digit == std::string::npos) return false;
    char* stop = nullptr;
    v = std::strtod(cell.c_str() + digit, &stop);
    return stop != cell.c_str() + digit;
  };
  for (std::size_t r = 0; r < a.size(); ++r) {
    EXPECT_EQ(a[r].count("#cells") + b[r].count("#cells"), 0u) << r;
    int shared = 0;
    for (const auto& [name, cell] : a[r]) {
      const std::string other = name == "ρ1%" ? "ρ1" : name;
      if (!b[r].count(other) || name == "Direction") continue;
      ++shared;
      double x = 0, y = 0;
      if (number(cell, x) && number(b[r].at(other), y)) {
        EXPECT_NEAR(x, name == "ρ1%" ? y * 100 : y, name == "ρ1%" ? 0.0051 : 0.0051) << name << " row " << r;
      } else {
        EXPECT_EQ(cell, b[r].at(other)) << name << " row " << r;
      }
    }
    EXPECT_GE(shared, 2) << r;
  }
}

// Numbers of the line of a beam table that starts with label (its first one in the table of header).
std::vector<double> LiangCells(const std::string& book, const std::string& header, const std::string& label) {
  std::vector<double> v;
  const std::size_t at = book.find(header);
  if (at == std::string::npos) return v;
  const std::size_t end = book.find("\r\n\r\n", at);
  const std::string table = book.substr(at, end == std::string::npos ? std::string::npos : end - at);
  const std::size_t line = table.find(" " + label + " ");
  if (line == std::string::npos) return v;
  std::istringstream cells(table.substr(line + label.size() + 1, table.find('\n', line) - line - label.size() - 1));
  for (double x; cells >> x;) v.push_back(x);
  return v;
}

// The cells of every line of a beam table with the label, as words.
std::vector<std::vector<std::string>> LiangWordRows(const std::string& book, const std::string& header, const std::string& label) {
  std::vector<std::vector<std::string>> rows;
  const std::size_t at = book.find(header);
  if (at == std::string::npos) return rows;
  const std::size_t end = book.find("\r\n\r\n", at);
  const std::string table = book.substr(at, end == std::string::npos ? std::string::npos : end - at);
  for (std::size_t line = table.find(" " + label + " "); line != std::string::npos; line = table.find(" " + label + " ", line + 1)) {
    std::istringstream cells(table.substr(line + label.size() + 1, table.find('\n', line) - line - label.size() - 1));
    rows.emplace_back();
    for (std::string w; cells >> w;) rows.back().push_back(w);
  }
  return rows;
}

// DJ-1 of "footings" under EC2 and ACI as a user writes it, Chinese and English: every table the two books
// share holds the same numbers and verdicts.
TEST(DujiReports, FootingsFirstFootingBothLanguagesUnderEc2AndAci) {
  struct Table {
    const char* cn;
    const char* en;
    bool rows;
  };
  const Table ec[] = {{"截面号      STEP    Direct         b        b0         d", "Section No.       STEP    Direct        b0         d", true},
                      {"组合号     Mx(+)     My(+)", "Comb       Mx(+)     My(+)", true},
                      {"Type      Comb    VEd2", "Type      Comb    VEd2", true},
                      {"Type      STEP    Comb       VEd", "Type      STEP    Comb       VEd", true},
                      {"截面号    STEP  Direct    Comb      VEd1", "Section No.   STEP  Direct    Comb      VEd1", true},
                      {"Comb          Nl       Ac0", "Comb          Nl       Ac0", true},
                      {"组合号    Pk,avg", "Comb      Pk,avg", true}};
  const Table aci[] = {{"截面号      STEP    Direct        b0         d", "Section No.       STEP    Direct        b0         d", true},
                       {"配筋方向                As         b        Rs", "Direction                        As         b        Rs", true},
                       {"组合号     Mx(+)     My(+)", "Comb       Mx(+)     My(+)", true},
                       {"Type      Comb    VEd2  Munb,x", "Type      Comb    VEd2  Munb,x", true},
                       {"组合号    Pk,avg", "Comb      Pk,avg", true}};
  for (const char* code : {"ec", "aci"}) {
    SCOPED_TRACE(code);
    std::string books[2];
    for (const bool en : {false, true}) {
      TempDir copy;
      std::filesystem::copy(ExampleProject("footings"), copy.native(), std::filesystem::copy_options::recursive);
      TakeCombinationsAsMadeFor(copy.native(), code == std::string("ec") ? 1 : 2);  // the hand values use its rows
      const std::string script = copy.native() + "/run.vzs";
      std::ofstream(script) << "BaseGenData\nBaseAnalysis\nOutputMemberInfoTxt\npick xdata:qz_Duji=0\npick cancel\n";
      int status = -1;
      const std::string out = RunVeza(std::string(en ? "--lang en " : "") + "--code " + code + " --project " + copy.native() +
                                          " --script " + script,
                                      status);
      ASSERT_EQ(status, 0) << out;
      books[en] = copy.read(std::string(code == std::string("ec") ? "基础计算及结果输出EU/" : "基础计算及结果输出US/") +
                            (en ? "QEL-F Footing 1.out" : "QEL-F独立基础1.out"));
    }
    for (const Table& t : code == std::string("ec") ? std::vector<Table>(std::begin(ec), std::end(ec))
                                                    : std::vector<Table>(std::begin(aci), std::end(aci)))
      ExpectSameTable(books[0], t.cn, books[1], t.en, t.rows);
  }
}

// The section rows under the shears of a beam table, both the I and J shears at the columns' inner faces.
void ExpectShearSections(const std::string& book, const std::string& head, bool english, const std::vector<double>& at,
                         std::size_t shears) {
  const std::string inner = english ? "inner" : "内侧柱边", mid = english ? "midway" : "跨中";
  const auto sections = LiangWordRows(book, head, english ? "V section" : "剪力截面");
  const auto where = LiangWordRows(book, head, english ? "V at(mm)" : "距梁端(mm)");
  ASSERT_EQ(sections.size(), shears) << book;
  ASSERT_EQ(where.size(), shears);
  for (std::size_t k = 0; k < shears; ++k) {
    EXPECT_EQ(sections[k], (std::vector<std::string>{inner, mid, inner}));
    ASSERT_EQ(where[k].size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(std::stod(where[k][i]), at[i], 0.5);
  }
}

// The "beam-footing" example: four columns (dead 500, live 150 kN) on two 600 × 1200 beams of a 6000 × 3000
// footing, 500 from the beam ends. Each beam is a rigid beam on springs, so the pressure is uniform:
// p = 2N/6 m, and with N = 1.3 × 500 + 1.5 × 150 = 875 kN the mid-span moment is M = −(p·3·1.5 − N·0.5)
// = −(1.5 N − 0.5 N) = −875 kN·m; beyond each column eight stations of 0.06 m: M = 0.06·p·Σ(0.47 − 0.06 i)
// = 17.5 × 2.08 = 36.4 kN·m. Shear by the beam's statics at the 500 mm columns' faces: outside
// p × 0.25 = 72.9 kN, inside p × 0.75 − N = −656.25 kN, which governs at I and J; 0 midway. Top steel at
// mid-span (foundation beams C20, HRB400, cover 40 + 10): GB 50010-2010 6.2.10 As = fc·b·h0·ξ/fy with
// ξ = 1 − √(1 − 2M/(fc·b·h0²)) = 2251; EN 1992-1-1 As = M/(fyd·z), z = d(1 + √(1 − 3K/αcc))/2, K = M/(b·d²·fck),
// with the project's αcc 1.00 that the book prints = 2286; ACI 318M-14 9.6.1.2 governs over the stress block's 2196: 1.4/fy·b·d = 2415. Books in both
// languages, golden files, the same numbers in both.
TEST(DujiReports, BeamFootingExampleBooksOfEveryEdition) {
  struct Ed {
    int edition;
    const char* code;
  };
  for (const Ed& e : {Ed{0, "gb"}, Ed{1, "ec"}, Ed{2, "aci"}}) {
    SCOPED_TRACE(e.code);
    AnalysedExample ex("beam-footing", e.edition);
    ASSERT_TRUE(ex.loaded) << ex.output;
    ASSERT_EQ(g_pCurModel->m_aDuji.GetSize(), 2);
    const CDuji& d = *g_pCurModel->m_aDuji[0];
    ASSERT_EQ(d.FindDef(*g_pCurModel)->m_nKind, DUJI_TWO_BEAMS);
    const CCalPara& p = CurCalPara();
    ASSERT_EQ(p.nBetonLevel[CCalPara::kFBEAM], 20);
    ASSERT_EQ(p.nBHC[CCalPara::kFBEAM], 40);
    if (e.edition == 0) {
      ASSERT_FLOAT_EQ(GetRebarDesignFy(CurOrMainCalParaPtr(), p.nSteelLevel[CCalPara::kFBEAM]), 360.0f);
    }
    // Top steel of moment M (N·mm) on a 600 wide beam of effective depth h0 (mm) by the edition.
    const auto topSteel = [&e](double M, double h0) {
      const double b = 600;
      if (e.edition == 0) {
        const double fc = 9.6, xi = 1 - std::sqrt(1 - 2 * M / (fc * b * h0 * h0));
        return fc * b * h0 * xi / 360.0;
      }
      if (e.edition == 1) {
        const double K = M / (b * h0 * h0 * 20.0), z = h0 * (1 + std::sqrt(1 - 3.0 / 1.0 * K)) / 2;  // αcc 1.00
        return M / (400.0 / 1.15 * z);
      }
      const double a = h0 - std::sqrt(h0 * h0 - 2 * M / (0.85 * 20.0 * 0.9 * b));
      return std::max(0.85 * 20.0 * b * a / 400.0, 1.4 / 400.0 * b * h0);
    };
    const double topAs = topSteel(875e6, 1150);
    // Junction shear, p = 4 × 875 / 18 = 194.4 kPa. Chinese codes at the beam faces (GB 50007-2011 8.2.9):
    // outside 194.4 × 6 × 0.45 = 525.0 kN; inside the strip of 1.95 m holds the other beam's two columns,
    // 194.4 × 6 × 1.95 − 2 × 875 = 525.0; R/S = 0.7 × 1.27 × 6000 × 450 / 525.0e3 = 4.572 (C25). EC2 and ACI
    // d = 450 beyond them: the outer sections fall on the base edge, the inner ones meet midway, where the
    // strip of 1.5 m holds the other beam: 194.4 × 6 × 1.5 − 2 × 875 = 0.
    // Plate moment across the beams, at the column faces (the column envelope, y = ±1000, inside the beam faces
    // at ±1050): GB 50007-2011 8.2.11 on the trapezoid to the base corners, a1 = 500, l = 6000, a' the beams'
    // length 6000 (the columns span 5500): M = a1²/12·(2l + a')·2p = 0.25/12 × 18 × 2 × 194.4 = 145.83 kN·m;
    // EC2 and ACI on the full-width strip p·l·a1²/2 = 145.83.
    for (int k = 0; k < 2; ++k) {
      const float m = e.edition == 0 ? d.m_pSect->m_BendY[k].fM
                                     : e.edition == 1 ? d.m_pSectEU->m_BendY[k].fM : d.m_pSectUS->m_BendY[k].fM;
      EXPECT_NEAR(m, e.edition == 0 ? 0.25 / 12 * 18 * 2 * 3500 / 18 : 3500.0 / 18 * 6 * 0.25 / 2, 0.3);
    }
    if (e.edition == 0) {
      ASSERT_EQ(d.m_pSect->m_nShear, 4);
      const float dist[4] = {450, 1950, 1950, 450};
      for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(d.m_pSect->m_Shear[k].fVs, 525.0, 0.1);
        EXPECT_FLOAT_EQ(d.m_pSect->m_Shear[k].fDist, dist[k]);
        EXPECT_NEAR(d.m_pSect->m_Shear[k].fRatio, 0.7 * 1.27 * 2700 / 525.0, 2e-3);
      }
    } else {
      const CDujiSectEU* eu = d.m_pSectEU;
      const CDujiSectUS* us = d.m_pSectUS;
      ASSERT_EQ(e.edition == 1 ? eu->m_nShear : us->m_nShear, 2);
      for (int k = 0; k < 2; ++k) {
        const DujiShearRecEU& r = e.edition == 1 ? eu->m_Shear[k] : us->m_Shear[k];
        EXPECT_NEAR(r.fVEd, 0.0, 0.1);
        EXPECT_FLOAT_EQ(r.fRatio, 50.0f);
      }
    }
    CDujiLiangTxt().WriteReport(BookRun(), d);
    if (e.edition == 2)
      CDujiLiangTxtUS_EN().WriteReport(BookRun(), d);
    else
      CDujiLiangTxt_EN().WriteReport(BookRun(), d);
    const std::string name = "QEL-F梁式独基1.out";
    const std::string nameEn = e.edition == 2 ? "QEL-F Beam Isolate Footing 1.out" : "QEL-F Beam Independent Foundation 1.out";
    const std::string cn = WithFixedReportDate(ex.copy.read(ex.Folder() + name));
    const std::string en = WithFixedReportDate(ex.copy.read(ex.Folder() + nameEn));
    // The beams are designed with the foundation-beam group the project sets (C20, grade 4 and stirrup
    // grade 2: design 360 / 270, characteristic 400 / 300 N/mm², cover 40), the plate with the footing's C25.
    const char* beamMaterials[3][2] = {
        {"地基梁按地基梁材料设计：RC=20，fy=360 N/mm2，fyv=270 N/mm2，保护层厚度Cov=40 mm",
         "Footing beams designed with the foundation-beam materials: RC=20, fy=360 N/mm2, fyv=270 N/mm2, cover Cov=40 mm"},
        {"地基梁按地基梁材料设计：fck=20.0 N/mm2，fyk=400 N/mm2，fywk=300 N/mm2，保护层厚度Cov=40 mm",
         "Footing beams designed with the foundation-beam materials: fck=20.0 N/mm2, fyk=400 N/mm2, fywk=300 N/mm2, cover Cov=40 mm"},
        {"地基梁按地基梁材料设计：fc'=20 N/mm2，fy=400 N/mm2，fyt=300 N/mm2，保护层厚度Cov=40 mm",
         "Footing beams designed with the foundation-beam materials: fc'=20 N/mm2, fy=400 N/mm2, fyt=300 N/mm2, cover Cov=40 mm"}};
    EXPECT_NE(cn.find(beamMaterials[e.edition][0]), std::string::npos) << cn;
    EXPECT_NE(en.find(beamMaterials[e.edition][1]), std::string::npos) << en;
    EXPECT_NE(cn.find(e.edition == 0 ? "RC=25" : e.edition == 1 ? "fck=25.0" : "fc'=25"), std::string::npos);
    ExpectGolden("beam-footing-" + std::string(e.code) + "-" + name, cn);
    ExpectGolden("beam-footing-" + std::string(e.code) + "-" + nameEn, en);
    const char* enBeams[2][3] = {{"No.1 Beam Section", "No.2 Beam Section"}, {"No.1 beam section", "No.2 beam section"}};
    for (int beam = 0; beam < 2; ++beam) {
      SCOPED_TRACE(beam + 1);
      const std::string header = std::to_string(beam + 1) + "号梁截面";
      const std::string enHeader = enBeams[e.edition == 2][beam];
      for (const auto& [book, head] : {std::pair{&cn, header}, {&en, enHeader}}) {
        const std::vector<double> hog = LiangCells(*book, head, "-M(kN-m)"), sag = LiangCells(*book, head, "+M(kN-m)"),
                                  v = LiangCells(*book, head, "V(kN)"), top = LiangCells(*book, head, "Top Asu");
        ASSERT_EQ(hog.size(), 3u) << *book;
        ASSERT_EQ(sag.size(), 3u);
        ASSERT_EQ(v.size(), 3u);
        ASSERT_EQ(top.size(), 3u);
        EXPECT_NEAR(hog[1], -875.0, 0.05);
        for (int i : {0, 2}) {
          EXPECT_NEAR(sag[i], 36.4, 0.05);
          EXPECT_NEAR(v[i], 656.25, 0.06);
        }
        EXPECT_NEAR(v[1], 0.0, 0.05);
        EXPECT_NEAR(top[1], topAs, 0.5 + 0.005 * topAs);
        // Beside each shear its section: the inner faces of the columns at 500 ± 250 from the ends,
        // 750 and 6000 − 750 = 5250, and midway 3000.
        ExpectShearSections(*book, head, book == &en, {750, 3000, 5250}, e.edition == 0 ? 2 : 1);
      }
    }
    if (e.edition == 2) {
      ExpectSameTable(cn, "截面号      STEP    Direct        b0        h0", en, "Section No.       STEP    Direct        b0        h0");
      ExpectSameTable(cn, "配筋方向                As         b     Rs(%)", en, "Direction                        As         b     Rs(%)");
      ExpectSameTable(cn, "组合号    Pk,avg", en, "Comb      Pk,avg");
    }
    {
      const std::string enTitle = e.edition == 2 ? "No.1 beam section" : "No.1 Beam Section";
      const auto a = DujiTableNumbers(cn, "1号梁截面", 40), b2 = DujiTableNumbers(en, enTitle, 40);
      std::vector<std::vector<double>> x, y;
      std::copy_if(a.begin(), a.end(), std::back_inserter(x), [](const auto& r) { return !r.empty(); });
      std::copy_if(b2.begin(), b2.end(), std::back_inserter(y), [](const auto& r) { return !r.empty(); });
      EXPECT_EQ(x, y);
    }
    // DJ-2, two columns (1.3 × 400 + 1.5 × 100 = 670 kN) 500 from the ends of one 5 m beam 600 × 1000:
    // p = 2N/5 m, M = N·L/4 − N·2.0 = −0.75 N = −502.5 kN·m at mid-span; beyond each column ten stations of
    // 0.05 m: M = 0.05·p·Σ(0.475 − 0.05 i) = 0.05 × 268 × 2.5 = 33.5 kN·m; the shear at the inner faces of the
    // 500 mm columns p × 0.75 − N = 201 − 670 = −469 kN governs over the overhang's p × 0.25 = 67 kN.
    const CDuji& one = *g_pCurModel->m_aDuji[1];
    ASSERT_EQ(one.FindDef(*g_pCurModel)->m_nKind, DUJI_ONE_BEAM);
    // Junction shear of DJ-2, p = 134 kPa, beam faces at ±300: GB 134 × 5 × 0.7 = 469.0 kN, R/S = 0.7 × 1.27
    // × 5000 × 450 / 469.0e3 = 4.265; at d = 450 beyond them 134 × 5 × 0.25 = 167.5 kN, EC2 vRd,c at its
    // minimum 0.035·k^1.5·√25 with k = 1 + √(200/450) (EN 1992-1-1 6.2.2(1)), R/S = 0.3766 × 5000 × 450 /
    // 167.5e3 = 5.058; ACI 0.75 × 0.17 × √25 × 5000 × 450 / 167.5e3 = 8.563 (22.5.5.1).
    if (e.edition == 0) {
      ASSERT_EQ(one.m_pSect->m_nShear, 2);
      for (int k = 0; k < 2; ++k) {
        EXPECT_NEAR(one.m_pSect->m_Shear[k].fVs, 469.0, 0.1);
        EXPECT_FLOAT_EQ(one.m_pSect->m_Shear[k].fDist, 700.0f);
        EXPECT_NEAR(one.m_pSect->m_Shear[k].fRatio, 0.7 * 1.27 * 2250 / 469.0, 2e-3);
      }
    } else {
      ASSERT_EQ(e.edition == 1 ? one.m_pSectEU->m_nShear : one.m_pSectUS->m_nShear, 2);
      const double k = 1 + std::sqrt(200.0 / 450);
      const double ratio = e.edition == 1 ? 0.035 * std::pow(k, 1.5) * 5 * 2250 / 167.5 : 0.1275 * 5 * 2250 / 167.5;
      for (int i = 0; i < 2; ++i) {
        const DujiShearRecEU& r = e.edition == 1 ? one.m_pSectEU->m_Shear[i] : one.m_pSectUS->m_Shear[i];
        EXPECT_NEAR(r.fVEd, 167.5, 0.1);
        EXPECT_NEAR(r.fRatio, ratio, 2e-3);
      }
    }
    CDujiLiangTxt().WriteReport(BookRun(), one);
    if (e.edition == 2)
      CDujiLiangTxtUS_EN().WriteReport(BookRun(), one);
    else
      CDujiLiangTxt_EN().WriteReport(BookRun(), one);
    const std::string oneCn = ex.copy.read(ex.Folder() + "QEL-F梁式独基2.out");
    const std::string oneEn = ex.copy.read(ex.Folder() + (e.edition == 2 ? "QEL-F Beam Isolate Footing 2.out" : "QEL-F Beam Independent Foundation 2.out"));
    const std::string enOne = e.edition == 2 ? "No.1 beam section" : "No.1 Beam Section";
    for (const auto& [book, head] : {std::pair{&oneCn, std::string("1号梁截面")}, {&oneEn, enOne}}) {
      const std::vector<double> hog = LiangCells(*book, head, "-M(kN-m)"), sag = LiangCells(*book, head, "+M(kN-m)"),
                                v = LiangCells(*book, head, "V(kN)"), top = LiangCells(*book, head, "Top Asu");
      ASSERT_EQ(hog.size(), 3u) << *book;
      ASSERT_EQ(sag.size(), 3u);
      ASSERT_EQ(v.size(), 3u);
      ASSERT_EQ(top.size(), 3u);
      EXPECT_NEAR(hog[1], -502.5, 0.05);
      for (int i : {0, 2}) {
        EXPECT_NEAR(sag[i], 33.5, 0.05);
        EXPECT_NEAR(v[i], 469.0, 0.05);
      }
      const double as = topSteel(502.5e6, 950);
      EXPECT_NEAR(top[1], as, 0.5 + 0.005 * as);
      // The inner faces at 500 + 250 = 750 and 5000 − 750 = 4250, midway 2500.
      ExpectShearSections(*book, head, book == &oneEn, {750, 2500, 4250}, e.edition == 0 ? 2 : 1);
      EXPECT_EQ(book->find(head == enOne ? (e.edition == 2 ? "No.2 beam section" : "No.2 Beam Section") : "2号梁截面"),
                std::string::npos);
    }
  }
}

// The beam-type footing of "footing-kinds" under EC2 and ACI, both languages: its one centre column stands on neither beam strip,
// so both beams keep their reset records (zero tables, combination −1 printed "(0)"); the plate tables are
// those of the edition's record in both languages.
TEST(DujiReports, FootingKindsBeamTypeFootingBooksUnderEc2AndAci) {
  for (const int edition : {1, 2}) {
    SCOPED_TRACE(edition);
    AnalysedExample ex("footing-kinds", edition);
    ASSERT_TRUE(ex.loaded) << ex.output;
    const CDuji* beamFooting = nullptr;
    for (const CDuji* d : g_pCurModel->m_aDuji)
      if (d != nullptr && d->FindDef(*g_pCurModel) != nullptr && d->FindDef(*g_pCurModel)->m_nKind == DUJI_TWO_BEAMS) beamFooting = d;
    ASSERT_NE(beamFooting, nullptr);
    const std::string no = std::to_string(DujiRptNo(*g_pCurModel, *beamFooting) + 1);
    CDujiLiangTxt().WriteReport(BookRun(), *beamFooting);
    if (edition == 2)
      CDujiLiangTxtUS_EN().WriteReport(BookRun(), *beamFooting);
    else
      CDujiLiangTxt_EN().WriteReport(BookRun(), *beamFooting);
    const std::string code = edition == 1 ? "ec" : "aci";
    const std::string cn = WithFixedReportDate(ex.copy.read(ex.Folder() + "QEL-F梁式独基" + no + ".out"));
    ExpectGolden("footing-kinds-" + code + "-QEL-F梁式独基" + no + ".out", cn);
    const std::string enName = (edition == 2 ? "QEL-F Beam Isolate Footing " : "QEL-F Beam Independent Foundation ") + no + ".out";
    const std::string en = WithFixedReportDate(ex.copy.read(ex.Folder() + enName));
    ExpectGolden("footing-kinds-" + code + "-" + enName, en);
    for (const std::string* book : {&cn, &en}) {
      EXPECT_EQ(LiangCells(*book, book == &en ? (edition == 2 ? "No.1 beam section" : "No.1 Beam Section") : "1号梁截面", "-M(kN-m)"),
                (std::vector<double>{0.0, 0.0, 0.0}));
    }
  }
}

// The footing of "footing-kinds" analysed on plates (DJ-4, 2000 × 2000 × 500 at the end of a 6 m wall that
// stands on nothing else) under EC2 and ACI: the plates' pressures hold the wall's load only by pulling the
// soil, their resultant lies beyond the base's edge (e > b/2, GB 50007-2011 5.2.2): the footing overturns under
// every basic and standard combination, its bearing fails with that reason and none of its sections is
// designed on a pressure that cannot exist (they held 10,159 mm²/m of top steel under gb before).
TEST(DujiReports, PlateAnalysedFootingUnderAWallEndOverturnsUnderEc2AndAci) {
  for (const int edition : {1, 2}) {
    SCOPED_TRACE(edition);
    AnalysedExample ex("footing-kinds", edition);
    ASSERT_TRUE(ex.loaded) << ex.output;
    EXPECT_NE(ex.output.find("独立基础DJ-4在组合"), std::string::npos) << ex.output;
    const CDuji* fea = nullptr;
    for (const CDuji* d : g_pCurModel->m_aDuji)
      if (d != nullptr && d->IsFea(*g_pCurModel) != 0) fea = d;
    ASSERT_NE(fea, nullptr);
    // Every combination overturns; none designs a moment.
    int over = 0;
    for (INT_PTR c = 0; c < g_pCurModel->m_aLoadComb.GetSize(); ++c) {
      const CDujiResult* r = fea->GetResult(static_cast<int>(c), 1);
      if (r == nullptr || r->m_nCombKind < 1) continue;
      EXPECT_TRUE(r->Overturns()) << c;
      over += r->Overturns() ? 1 : 0;
      EXPECT_EQ(r->m_fMxMin, 0.0f) << c;
      EXPECT_EQ(r->m_fMyMax, 0.0f) << c;
    }
    EXPECT_GT(over, 0);
    const std::vector<DujiSectRow> rows = edition == 1 ? DujiSectRowsEU(TestRun(), *fea) : DujiSectRowsUS(TestRun(), *fea);
    for (const DujiSectRow& r : rows) EXPECT_EQ(r.M, 0.0);
    const std::vector<DujiBearingRow> bearing = edition == 1 ? DujiBearingRowsEU(TestRun(), *fea) : DujiBearingRowsUS(TestRun(), *fea);
    ASSERT_FALSE(bearing.empty());
    for (const DujiBearingRow& r : bearing) {
      EXPECT_TRUE(r.overturns);
      EXPECT_FALSE(r.okMax);
      EXPECT_EQ(r.zero, "e>b/2");
    }
  }
}

// The beam-type footings of "beam-footing" under ACI (fy 335, h 500): their slabs span one way from the beams,
// so the bars across them take the slab minimum of ACI 318M-14 7.6.1.1 at every section, 0.0020·1000·500 =
// 1000 mm²/m over the whole length (the cantilever's own demand, e.g. DJ-2: 1.3·400 + 1.5·100 = 670 kN per
// column, 1340/(5·2) = 134 kPa, 134·0.7²/2 = 32.8 kN·m/m, needs As ≈ 250), no band of 13.3.3.3 with less
// outside it; the bars along the beams take 15 % of it, 150. The one-beam footing's slab is checked in shear.
TEST(DujiReports, AciBeamTypeFootingSlabTakesTheSlabMinimumAtEverySection) {
  AnalysedExample ex("beam-footing", 2);
  ASSERT_TRUE(ex.loaded) << ex.output;
  int beamFootings = 0;
  for (const CDuji* d : g_pCurModel->m_aDuji) {
    const CDujiDef* def = d != nullptr ? d->FindDef(*g_pCurModel) : nullptr;
    if (def == nullptr || !def->IsBeamKind()) continue;
    SCOPED_TRACE(d->m_nIndex);
    ++beamFootings;
    const CDujiSectUS& s = *d->m_pSectUS;
    const bool mainX = def->m_nBeamBearing == 1;
    EXPECT_NEAR(mainX ? s.m_fAsx : s.m_fAsy, 1000.0, 0.5);
    EXPECT_EQ(mainX ? s.m_fAsx2 : s.m_fAsy2, 0.0f);
    EXPECT_NEAR(mainX ? s.m_fAsy : s.m_fAsx, 150.0, 0.1);
    if (def->m_nKind != DUJI_ONE_BEAM) continue;
    // The slab's one-way shear at d = 450 from the beam's faces (ACI 318M-14 22.5.5.1): 700 − 450 = 250 mm
    // beyond each, V = 134·0.25·5 = 167.5 kN against φ·0.17·√25·5000·450 = 1434.4 kN, R/S 8.56.
    ASSERT_GE(s.m_nShear, 2);
    for (int k = 0; k < 2; ++k) {
      EXPECT_NEAR(s.m_Shear[k].fVEd, 167.5, 0.2);
      EXPECT_NEAR(s.m_Shear[k].fRatio, 1434.4 / 167.5, 0.01);
    }
  }
  EXPECT_EQ(beamFootings, 2);
}

}  // namespace
