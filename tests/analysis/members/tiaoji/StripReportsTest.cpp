// The "strips" example through the host: data generation and the analysis, then the reports of strip 1
// in both languages and the all-strips report from the stored results. The project stays in
// test-output/strips of the build folder (reports in its result folder) for anyone to read.
#include "ExampleDirs.h"
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "examples/ExampleProjects.h"
#include "stages/GenData.h"
#include "io/AnalysisArchives.h"
#include "io/CBaseReader.h"
#include "model/CCalPara.h"
#include "session/ProjectFiles.h"
#include "members/tiaoji/CTiaoji.h"
#include "reports/tiaoji/CTiaojiTxt.h"
#include "model/CBaseModel.h"
#include "session/PluginGlobals.h"
#include "winapi/Module.h"
#include "winapi/PathMap.h"
#include "tests/analysis/reports/VezaRun.h"
#include "tests/analysis/reports/AnalysedExample.h"
#include "shell/AnalysisCommands.h"

namespace fs = std::filesystem;

namespace {

std::string RunStripsVeza(const fs::path& project, int& status) {
  const fs::path script = project.parent_path() / "strips-run.vzs";
  std::ofstream(script) << "label DRAVO_RESULT\nBaseGenData\nBaseAnalysis\n";
  return RunVeza("--project " + project.string() + " --script " + script.string(), status);
}

std::string ReadStripReport(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

// The L of four 2 m strips: A'/A = 1 − 1,000,000 / 48,000,000 = 97.9 % prints as 98 %; fa = 182 kPa.
TEST(StripReports, ExampleReportsInBothLanguages) {
  const fs::path project = fs::path(BuildDir()) / "test-output" / "strips";
  CopyExample("strips", project);
  // The example keeps the base-overlap option on in its dialog parameters.
  ASSERT_TRUE(fs::is_regular_file(project / "基础计算及结果输出" / "jcdlg.pre"));
  int status = -1;
  const std::string log = RunStripsVeza(project, status);
  ASSERT_EQ(status, 0) << log;
  EXPECT_NE(log.find("墙下条基计算"), std::string::npos);
  EXPECT_NE(log.find("墙下条基配筋计算"), std::string::npos);
  EXPECT_EQ(log.find("尚未提供"), std::string::npos) << log;

  SetProgramFolder(ToWindowsPath(BuildDir() + "/bin"));
  SetProjectPath(CString(ToWindowsPath(project.string()).c_str()));
  ASSERT_EQ(LoadAnalysisResults(), 1);
  ASSERT_NE(g_pCurModel, nullptr);
  ASSERT_EQ(g_pCurModel->m_aTiaoji.GetSize(), 4);
  const CTiaoji& first = *g_pCurModel->m_aTiaoji[0];
  CTiaojiTxt().WriteTiaojiReport(*ReportRunContext(false), first);
  CTiaojiTxt().WriteAllTiaojiReport(*ReportRunContext(false));
  CTiaojiTxt_EN().WriteTiaojiReport_EN(*ReportRunContext(false), first);
  DestroyPluginGlobals();
  g_pCurModel = nullptr;
  SetProjectPath(CString());
  SetProgramFolder(std::wstring());

  const fs::path results = project / "基础计算及结果输出";
  const std::string one = ReadStripReport(results / "QEL-F条形基础1.out");
  EXPECT_NE(one.find("一、基本信息"), std::string::npos);
  EXPECT_NE(one.find("A'/A = 98%"), std::string::npos) << one;
  EXPECT_NE(one.find("182.0"), std::string::npos);
  EXPECT_NE(one.find("TJ-1"), std::string::npos);
  EXPECT_NE(one.find("附: 荷载组合表"), std::string::npos);
  EXPECT_NE(one.find("\r\n"), std::string::npos);
  const std::string all = ReadStripReport(results / "QEL-F所有条基计算书.out");
  EXPECT_NE(all.find("qel-F 条形基础计算书(共计4个）"), std::string::npos);
  EXPECT_NE(all.find("下面输出4号条基计算书"), std::string::npos);
  // 4 × 2 m × 6 m = 48 m², 47 m² after the two corner overlaps of 0.5 m².
  EXPECT_NE(all.find("A'_sum =47.00 m^2;   不考虑重叠总底面积A_sum = 48.00 m^2"), std::string::npos);
  const std::string en = ReadStripReport(results / "QEL-F Strip Foundation 1.out");
  EXPECT_NE(en.find("qel-F Strip Foundation Information"), std::string::npos);
  EXPECT_NE(en.find("A'/A = 98%"), std::string::npos);
  EXPECT_NE(en.find("Direction"), std::string::npos);
  EXPECT_EQ(en.find("配筋方向"), std::string::npos);
  EXPECT_NE(en.find("Appendix: List of Load Combination"), std::string::npos);
}

// The example under EC2 and ACI (fck = fc' 20, fyk 335, h 500, d 450; the user's 0.15 % gives 750): TJ-1 adopts
// the clause minimum, EN 1992-1-1 9.2.1.1 0.26·0.30·20^(2/3)/335·1000·450 = 772.0, ACI 318M-14 7.6.1.1
// 0.0020·500·1000 = 1000; the shear at d from the wall face against vRd,c = vmin = 0.035·k^1.5·√20 with
// k = 1 + √(200/450): 0.3368·450 = 151.56 kN/m (6.2.2(1); vRd,c of ρl 0.0017 is 0.302, below vmin), and
// φVc = 0.75·0.17·√20·450 = 256.59 kN/m (22.5.5.1). The book prints the same figures.
TEST(StripReports, EurocodeAndAciDesignOfTheExample) {
  const struct {
    int edition;
    double adopt, resistance;
    const char *row, *clause;
  } cases[] = {{1, 772.0, 151.56, "  772.0  EN 1992-1-1 9.2.1.1", "EN 1992-1-1 第6.2.2(1)条"},
               {2, 1000.0, 256.59, " 1000.0  ACI 318M-14 7.6.1.1", "ACI 318M-14 第22.5.5.1条"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.edition);
    AnalysedExample ex("strips", c.edition);
    ASSERT_TRUE(ex.loaded) << ex.output;
    ASSERT_EQ(g_pCurModel->m_aTiaoji.GetSize(), 4);
    const CTiaoji& t = *g_pCurModel->m_aTiaoji[0];
    EXPECT_NEAR(t.m_pSect->m_fAsAdopt, c.adopt, 0.05);
    for (int side = 0; side < 2; ++side) {
      const CTiaojiSect::SecV& v = t.m_pSect->m_secV[side];
      EXPECT_FLOAT_EQ(v.m_fH0, 450.0f);
      ASSERT_GT(v.m_fV, 1.0f);
      EXPECT_NEAR(v.m_fRatio * v.m_fV, c.resistance, 0.002 * c.resistance) << side;
    }
    CTiaojiTxt().WriteTiaojiReport(*ReportRunContext(false), t);
    const std::string book = ReadStripReport(fs::path(ex.copy.native()) / ex.Folder() / "QEL-F条形基础1.out");
    EXPECT_NE(book.find(c.row), std::string::npos) << book;
    EXPECT_NE(book.find(c.clause), std::string::npos);
    EXPECT_EQ(book.find("GB50007-2011第8.2.10条"), std::string::npos);
    // The base-overlap option set in the Chinese codes' folder holds here too: 47 of 48 m².
    EXPECT_NE(book.find("A'=11.750 m^2   A = 12.000 m^2   考虑底面积重叠率，A'/A = 98%"), std::string::npos) << book;
    EXPECT_NE(ex.output.find("已取用按中国规范设置的高级参数"), std::string::npos) << ex.output;
  }
}
