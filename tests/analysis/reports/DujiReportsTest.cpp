// Isolated-footing reports on a hand-built footing: settlement rows, sheet and report classes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "hostapi/VezaHost.h"
#include "io/CCalPara.h"
#include "io/ProjectFiles.h"
#include "members/diliang/CDijiCap.h"
#include "members/duji/CDuji.h"
#include "members/duji/reports/CDujiTxt.h"
#include "members/duji/reports/DujiReportTxt.h"
#include "members/pile/CSoilData.h"
#include "members/pile/CSoilModel.h"
#include "members/pile/CjModel.h"
#include "model/CLoadComb.h"
#include "model/CResult.h"
#include "platform/winapi/TempDir.h"
#include "reports/summary/SettleSheets.h"
#include "tests/analysis/model/ModelFixture.h"
#include "tests/analysis/reports/MemFile.h"
#include "tests/analysis/reports/VezaRun.h"
#include "winapi/PathMap.h"

namespace {

// A 10 m × 10 m footing at level 0 with p0 100 kPa over one soil of Es 10 MPa (GB 50007-2011 Appendix K:
// z/b 1.5 at the 0.025 ratio, s' = 4 × 100 / 10 × 15 × 0.1369 = 82.1 mm in fifteen 1 m layers); the
// quasi-permanent combination 0 gives pk,avg 120 kPa.
struct ReportFooting {
  MainModelScope s;
  CDuji* footing = nullptr;
  int savedQuasi = g_nQuasiComb;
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
    g_pSoilModel = new CSoilModel;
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
  ~ReportFooting() {
    delete g_pSoilModel;
    g_pSoilModel = nullptr;
    g_nQuasiComb = savedQuasi;
  }
};

double ValueAfter(const std::string& text, const std::string& name) {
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
    WriteDujiSettleSection(f.fp(), *t.footing);
    const std::string text = f.text();
    EXPECT_NEAR(ValueAfter(text, "∑(F+G)"), 12000.0, 1e-9) << text;
    EXPECT_NEAR(ValueAfter(text, "AREA"), 100.0, 1e-9);
    EXPECT_NEAR(ValueAfter(text, "P0"), 100.0, 1e-9);
    EXPECT_NEAR(ValueAfter(text, "ψ"), psi, 1e-9);
    EXPECT_NEAR(ValueAfter(text, "ΔZ"), 1.0, 1e-9);
    EXPECT_NEAR(ValueAfter(text, "∑s"), 82.1, 0.02 * 82.1);
    EXPECT_NEAR(ValueAfter(text, "  s"), psi * 82.1, 0.02 * psi * 82.1);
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
  g_pSoilModel = nullptr;
  MemFile f;
  WriteDujiSettleSection_EN(f.fp(), *t.footing);
  EXPECT_EQ(f.text(), "  No geological data, do not calculate the settlement!\n\n");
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
  TempDir dir;
};

// The sheet has no time line: the legend follows the header box after two empty lines.
TEST_F(FootingFiles, SettlementSheetOfOneFooting) {
  ReportFooting t;
  WriteDujiSettleSheet(*t.footing);
  const std::string sheet = dir.read("基础计算及结果输出/QEL-F沉降(独立基础1).out");
  EXPECT_NE(sheet.find("独立基础沉降计算结果"), std::string::npos) << sheet;
  EXPECT_NE(sheet.find("*\r\n\r\n\r\n  *---"), std::string::npos) << sheet;
  EXPECT_NEAR(ValueAfter(sheet, "∑(F+G)"), 12000.0, 1e-9);
  WriteDujiSettleSheet_EN(*t.footing);
  EXPECT_TRUE(Exists("基础计算及结果输出", "QEL-F Settlement (Footing1).out"));
}

// File names by class; the English beam-type footing report of EC2 is the Chinese-code English one.
TEST_F(FootingFiles, ReportClassesWriteTheirFiles) {
  ReportFooting t;
  CDujiTxt().WriteReport(*t.footing);
  const std::string cn = dir.read("基础计算及结果输出/QEL-F独立基础1.out");
  EXPECT_NE(cn.find("qel-F 独立基础计算结果"), std::string::npos) << cn;
  for (const char* heading : {"一、基本信息", "二、底板配筋", "三、底板弯矩", "四、地基承载力", "五、沉降", "附: 荷载组合表"})
    EXPECT_NE(cn.find(heading), std::string::npos) << heading;
  EXPECT_NEAR(ValueAfter(cn, "AREA"), 100.0, 1e-9);
  CDujiLiangTxt().WriteReport(*t.footing);
  EXPECT_TRUE(Exists("基础计算及结果输出", "QEL-F梁式独基1.out"));
  CDujiTxt_EN().WriteReport(*t.footing);
  EXPECT_TRUE(Exists("基础计算及结果输出", "QEL-F Footing 1.out"));
  t.s.M().m_nCodeType = 1;
  VezaSetBuildingCodeType(1);
  CDujiLiangTxt_EN().WriteReport(*t.footing);
  CDujiLiangTxtUS_EN().WriteReport(*t.footing);
  const std::string eu = "基础计算及结果输出EU";
  EXPECT_TRUE(Exists(eu, "QEL-F Beam Independent Foundation 1.out"));
  EXPECT_TRUE(Exists(eu, "QEL-F Beam Isolate Footing 1.out"));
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

}  // namespace
