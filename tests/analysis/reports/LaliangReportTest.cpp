// Tie-beam reports of the analysed example "tiebeams" and of hand-set section records.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "stages/GenData.h"
#include "session/ProjectFiles.h"
#include "members/laliang/CLaliang.h"
#include "model/CBaseModel.h"
#include "session/PluginGlobals.h"
#include "model/CLoadComb.h"
#include "reports/members/CLaliangTxt.h"
#include "tests/analysis/reports/GoldenFile.h"
#include "tests/analysis/reports/VezaRun.h"
#include "shell/AnalysisCommands.h"
#include "winapi/PathMap.h"

namespace fs = std::filesystem;

namespace {

struct TieBeamsExample {
  TieBeamsExample() {
    fs::copy(ExampleProject("tiebeams"), copy.native(), fs::copy_options::recursive);
    const std::string script = copy.native() + "/run.vzs";
    std::ofstream(script) << "label DRAVO_RESULT\nBaseGenData\nBaseAnalysis\n";
    int status = -1;
    output = RunVeza("--project " + copy.native() + " --script " + script, status);
    SetProjectPath(CString(ToWindowsPath(copy.native()).c_str()));
    loaded = status == 0 && LoadAnalysisResults() == 1 && g_pCurModel != nullptr;
  }
  ~TieBeamsExample() {
    // Everything the load left behind (the model, the geology, the combination lists), as leaving the
    // result label does: the next test of this process starts without the example's soil data.
    DestroyPluginGlobals();
    g_pCurModel = nullptr;
    SetProjectPath(CString());
  }
  std::string Report(const char* name) const { return copy.read(std::string("基础计算及结果输出/") + name); }
  TempDir copy;
  std::string output;
  bool loaded = false;
};

std::string LaliangSpaces(int n) { return std::string(n, ' '); }

bool LaliangHas(const std::string& text, const std::string& what) { return text.find(what) != std::string::npos; }

// Beam LL-1 of "tiebeams": 6 m between two fixed supports on a 12 m tie-beam line, 300 × 600 mm. Basic
// combination 1: q = 1.3 × (0.3 × 0.6 × 25 + 10) + 1.5 × 5 = 26.35 kN/m: end moment qL²/12 = -79.1 kN·m,
// mid-span qL²/24 = 39.5, at L/8 q(L·x − x²)/2 − qL²/12 = -27.2, end shear qL/2 = 79.1 kN.
// Combination 2: q = 1.3 × 14.5 + 1.05 × 5 = 24.1 kN/m: -72.3 and 36.2. Tension 0.1 × (1.3 × 1200 + 1.5 × 400)
// = 216 kN. Stirrups: Rsv = 100 × (59 / 200) / 300 = 0.10 %.
TEST(LaliangReport, SinglePickedBeamOfTheExample) {
  TieBeamsExample ex;
  ASSERT_TRUE(ex.loaded) << ex.output;
  ASSERT_GE(g_pCurModel->m_aLaliang.GetSize(), 1);
  CLaliang& beam = *g_pCurModel->m_aLaliang[0];
  CLaliangTxt txt;
  txt.WriteReport(*ReportRunContext(true), beam);
  std::string text = ex.Report("QEL-F拉梁1.out");
  ExpectGolden("tiebeams-LL1.out", WithFixedReportDate(text));
  for (const std::string& line : std::vector<std::string>{
           "  7. 长度(m)" + LaliangSpaces(18) + "6.00",
           "     计算长度(m)" + LaliangSpaces(14) + "12.00",
           "  5. 构件两端约束标志" + LaliangSpaces(9) + "两端刚接",
           "    -M(kN*m)     -79     -27       0       0       0       0       0     -27     -79\r\n",
           "    +M(kN*m)       0       0      10      32      40      32      10       0       0\r\n",
           "       V(kN)      79      59      40      20       0      20      40      59      79\r\n",
           "      Rsv(%)    0.10    0.10    0.10    0.10    0.10    0.10    0.10    0.10    0.10\r\n",
           "  (  1)      -79     -27      10      32      40      32      10     -27     -79     216\r\n"
           "              79      59      40      20       0     -20     -40     -59     -79       0\r\n",
           "  (  2)      -72     -25       9      29      36      29       9     -25     -72     198\r\n",
           "  (4 )      准永久组合          1.0恒+0.5活",
       })
    EXPECT_TRUE(LaliangHas(text, line)) << line << "\n" << text;
  // The combination results built for the force table are gone again.
  for (int i = 0; i < beam.m_arrCombResult.GetSize(); ++i) EXPECT_EQ(beam.m_arrCombResult[i], nullptr);

  // End releases and the 4 % limit on a hand-set top ratio of section I.
  struct Case {
    int hinge;
    float ratio;
    const char *ends, *rs, *exceeds;
  };
  for (const Case& c : {Case{1, 0.04f, "一端铰接", "4.00", "NO"}, Case{2, 0.0401f, "一端铰接", "4.01", "YES"},
                        Case{3, 0.02f, "两端铰接", "2.00", "NO"}}) {
    beam.m_nHinge = c.hinge;
    CLaliangSect& s = *beam.m_pSect[0];
    s.m_fRsTop = c.ratio;
    s.m_fRsTopMin = 0;
    s.m_fAsTopComp = 0;
    txt.WriteReport(*ReportRunContext(true), beam);
    text = ex.Report("QEL-F拉梁1.out");
    EXPECT_TRUE(LaliangHas(text, "  5. 构件两端约束标志" + LaliangSpaces(9) + c.ends)) << c.hinge;
    EXPECT_TRUE(LaliangHas(text, "       Rs(%)" + LaliangSpaces(8 - 4) + c.rs + "    0.25")) << c.hinge << text;
    EXPECT_TRUE(LaliangHas(text, "   Rs>Rs,max" + LaliangSpaces(8 - std::string(c.exceeds).size()) + c.exceeds + "      NO")) << c.hinge;
  }

  CLaliangTxt_EN en;
  en.WriteReport(*ReportRunContext(true), beam);
  text = ex.Report("QEL-F Beam 1.out");
  EXPECT_TRUE(LaliangHas(text, "  5. Mark of two ends constraint " + LaliangSpaces(17) + "Hinge both ends")) << text;
  EXPECT_TRUE(LaliangHas(text, "  (1 )      Basic combination")) << text;
  // The factors of the Chinese book (GB 50010-2010 11.1.6, GB 50038-2005 4.2.3) in English.
  EXPECT_TRUE(LaliangHas(text, "  18. Coefficient of structural importance")) << text;
  EXPECT_TRUE(LaliangHas(text, "  19. Seismic adjustment coefficient γRE")) << text;
  EXPECT_TRUE(LaliangHas(text, "Concrete 1.50(bending) 1.20(shear)")) << text;
}

TEST(LaliangReport, AllBeamsInOneFile) {
  TieBeamsExample ex;
  ASSERT_TRUE(ex.loaded) << ex.output;
  CLaliangTxt txt;
  txt.WriteAllReport(*ReportRunContext(true));
  const std::string text = ex.Report("QEL-F所有拉梁计算书.out");
  EXPECT_EQ(text.rfind("\r\n\r\n  *---", 0), 0u) << text;
  EXPECT_TRUE(LaliangHas(text, "qel-F 拉梁计算书(共计4个）")) << text;
  for (int i = 1; i <= 4; ++i) EXPECT_TRUE(LaliangHas(text, "下面输出" + std::to_string(i) + "号拉梁计算书")) << i;
  EXPECT_FALSE(LaliangHas(text, "计算时间")) << text;
  EXPECT_EQ(text.find("附: 荷载组合表"), text.rfind("附: 荷载组合表"));
}

}  // namespace
