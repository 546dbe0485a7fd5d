// Reports and drawings of the analysed "beams" example, written into test-output/beams (reports) and
// test-output/beam-lines (drawings) of the build folder where they stay for anyone to read. Each suite
// has one test and its own folder: every test process copies the example afresh, so two may run at once.
#include "ExampleDirs.h"
#include <gtest/gtest.h>

#include "analysis/drawing/TestRun.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "drawing/CZiziRedave.h"
#include "drawing/MemberDrawEntries.h"
#include "stages/GenData.h"
#include "graphics/DrawingExport.h"
#include "graphics/GraphicFunc.h"
#include "drawing/CBasePrinter.h"
#include "hostapi/VezaHost.h"
#include "model/CCalPara.h"
#include "session/ProjectFiles.h"
#include "members/diliang/CDiliang.h"
#include "shell/AnalysisCommands.h"
#include "reports/diliang/CDiliangTxt.h"
#include "model/CBaseModel.h"
#include "session/PluginGlobals.h"
#include "winapi/Module.h"
#include "winapi/PathMap.h"
#include "tests/analysis/reports/VezaRun.h"

namespace fs = std::filesystem;

namespace {

std::string RunBeamsExample(const fs::path& project, int& status) {
  // One script per project: the suites of this file run side by side.
  const fs::path script = project.parent_path() / ("run-" + project.filename().string() + ".vzs");
  std::ofstream(script) << "label DRAVO_RESULT\nBaseGenData\nBaseAnalysis\n";
  return RunVeza("--project " + project.string() + " --script " + script.string(), status);
}

std::vector<std::string> ReportLines(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), {});
  std::vector<std::string> lines;
  std::size_t at = 0;
  for (std::size_t end; (end = bytes.find("\r\n", at)) != std::string::npos; at = end + 2)
    lines.push_back(bytes.substr(at, end - at));
  return lines;
}

bool HasLineStarting(const std::vector<std::string>& lines, const std::string& start) {
  for (const std::string& l : lines)
    if (l.rfind(start, 0) == 0) return true;
  return false;
}

class BeamsExampleReports : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { SetUpIn("beams"); }
  static void SetUpIn(const char* folder) {
    s_project = fs::path(BuildDir()) / "test-output" / folder;
    CopyExample("beams", s_project);
    s_output = RunBeamsExample(s_project, s_status);
    VezaSetLanguageCode(0);
    SetProgramFolder(ToWindowsPath(BuildDir() + "/bin"));
    SetProjectPath(CString(ToWindowsPath(s_project.string()).c_str()));
    s_loaded = s_status == 0 && LoadAnalysisResults() == 1 && g_pCurModel != nullptr;
  }
  static void TearDownTestSuite() {
    DestroyPluginGlobals();
    g_pCurModel = nullptr;
    SetProjectPath(CString());
    SetProgramFolder(std::wstring());
  }
  void SetUp() override { ASSERT_TRUE(s_loaded) << s_output; }
  static fs::path Result(const char* folder, const char* name) { return s_project / folder / fs::u8path(name); }

  static fs::path s_project;
  static std::string s_output;
  static int s_status;
  static bool s_loaded;
};

fs::path BeamsExampleReports::s_project;
std::string BeamsExampleReports::s_output;
int BeamsExampleReports::s_status = -1;
bool BeamsExampleReports::s_loaded = false;

TEST_F(BeamsExampleReports, ReportsOfBeamOneAndOfAllBeams) {
  CDiliang& beam = *g_pCurModel->m_aDiliang[0];
  CDiliangTxt txt;
  txt.WriteDiliangReport(*ReportRunContext(true), beam);
  txt.WriteAllDiliangReport(*ReportRunContext(true));
  const auto one = ReportLines(Result("基础计算及结果输出", "QEL-F地基梁1.out"));
  EXPECT_TRUE(HasLineStarting(one, "一、基本信息"));
  // fa = 150 + ηd·γm·(d − 0.5) = 150 + 1.6 × 20 × 1.0 (b = 2 m takes no width term).
  int rows = 0;
  for (const std::string& l : one)
    if (l.rfind("     (", 0) == 0 || l.rfind("    E(", 0) == 0) {
      EXPECT_NE(l.find(l.rfind("    E(", 0) == 0 ? "236.6" : "182.0"), std::string::npos) << l;
      ++rows;
    }
  EXPECT_GT(rows, 0);
  const auto all = ReportLines(Result("基础计算及结果输出", "QEL-F所有地基梁计算书.out"));
  EXPECT_TRUE(HasLineStarting(all, "                              下面输出12号地基梁计算书"));

  // English, and the calculation book of the Eurocode edition in its own folder.
  CDiliangTxt_EN en;
  en.WriteDiliangReport_EN(*ReportRunContext(true), beam);
  const auto lines = ReportLines(Result("基础计算及结果输出", "QEL-F Base Beam 1.out"));
  EXPECT_TRUE(HasLineStarting(lines, "1 Basic Information"));
  EXPECT_TRUE(HasLineStarting(lines, "4  Foundation Bearing Capacity Checking"));
  const int edition = g_pCurModel->m_nCodeType;
  g_pCurModel->m_nCodeType = 1;
  CDiliangTxtEU_EN book;
  book.WriteDiliangCalcBook(*ReportRunContext(true), beam);
  g_pCurModel->m_nCodeType = edition;
  std::ifstream in(Result("基础计算及结果输出EU", "ExpCalcBook_BeamBase1.xml"), std::ios::binary);
  const std::string xml((std::istreambuf_iterator<char>(in)), {});
  EXPECT_NE(xml.find("<title1 xml:space=\"preserve\">Beam-N1-Top"), std::string::npos);
  EXPECT_NE(xml.find("<title1 xml:space=\"preserve\">Beam-N1-V"), std::string::npos);
  // The book designs the section the design took: the hogging entries on the 2000 mm bottom flange,
  // hf = (400 + 250) / 2 = 325, fcd = 20 / 1.5, fyd = 400 / 1.15, d = 950 (EN 1992-1-1 3.1.7, λ = 0.8):
  // 0.8 x in the flange, fcd bf 0.8 x (d − 0.4 x) = MEd, As = MEd / (fyd (d − 0.4 x)).
  int hogging = 0;
  for (std::size_t at = 0; (at = xml.find("-Top(Section-", at)) != std::string::npos; ++at) {
    const std::size_t m = xml.find("MEd = ", at), as = xml.find("As,calc = ", at);
    ASSERT_NE(as, std::string::npos);
    EXPECT_NE(xml.find("Bottom flange: bf = 2000 mm, hf = 325 mm, in compression", at), std::string::npos);
    EXPECT_NE(xml.find("fck = 20.0 MPa, fyk = 400 MPa", at), std::string::npos);
    const double M = -std::stod(xml.substr(m + 6)) * 1e6, fcd = 20.0 / 1.5, fyd = 400.0 / 1.15, d = 950.0;
    const double x = (d - std::sqrt(d * d - 4.0 * 0.4 * M / (fcd * 2000.0 * 0.8))) / 0.8;
    ASSERT_LT(0.8 * x, 325.0);
    EXPECT_NEAR(std::stod(xml.substr(as + 10)), M / (fyd * (d - 0.4 * x)), 1.0) << xml.substr(at, 400);
    ++hogging;
  }
  EXPECT_EQ(hogging, 3);

  // The ACI 318M-14 edition in its own folder, under the Chinese file name.
  g_pCurModel->m_nCodeType = 2;
  txt.WriteDiliangReport(*ReportRunContext(true), beam);
  g_pCurModel->m_nCodeType = edition;
  const auto aci = ReportLines(Result("基础计算及结果输出US", "QEL-F地基梁1.out"));
  EXPECT_TRUE(HasLineStarting(aci, "一、基本信息"));
  EXPECT_TRUE(HasLineStarting(aci, "  15. 混凝土轴心抗压强度"));
  EXPECT_TRUE(HasLineStarting(aci, "四、地基承载力验算"));

  // The EC2 book's local compression rows: what EN 1992-1-1 6.7 used. Z-2 (600 × 600) on the 1000 mm
  // beams of axis A: b2 ≤ b1 + h = 1600 (not the 1800 of 3 b1), Ac1 = 1600², fcd = 1.00 × 20 / 1.5 = 13.33,
  // FRdu = 360000 × 13.33 × 1600/600 = 12800 kN.
  g_pCurModel->m_nCodeType = 1;
  txt.WriteDiliangReport(*ReportRunContext(true), beam);
  g_pCurModel->m_nCodeType = edition;
  const auto eu = ReportLines(Result("基础计算及结果输出EU", "QEL-F地基梁1.out"));
  std::vector<std::string> z2;
  for (const std::string& l : eu)
    if (l.rfind("  Z-2 ", 0) == 0) {
      std::istringstream in(l);
      for (std::string w; in >> w;) z2.push_back(w);
    }
  ASSERT_GE(z2.size(), 8u);  // Z-2 (n) Nl Ac0 Ac1 fcd R/S verdict
  const auto from = [&](std::size_t k) { return z2[z2.size() - k]; };
  EXPECT_EQ(from(5), "360000");
  EXPECT_EQ(from(4), "2560000");
  EXPECT_EQ(from(3), "13.33");
  EXPECT_NEAR(std::stod(from(2)), 12800 / std::stod(from(6)), 0.005);
  EXPECT_TRUE(HasLineStarting(eu, "  柱编号  Comb  Nl        Ac0         Ac1         fcd"));
  EXPECT_TRUE(HasLineStarting(eu, "  *  αcc: 计算系数，取1.00"));  // the αcc of that fcd
}

// Beams 4, 7, 9 and 10 carry no positive moment anywhere. Their inverted-T section 500 × 1000 with a
// 2000 mm flange 400/250 deep still takes the bottom minimum of GB 50010-2010 8.5.1, ρ = max(0.2 %, 45 ft/fy %):
// the example's C20 (ft = 1.10) and HRB400 (fy = 360) give 45 × 1.10 / 360 = 0.1375 % < 0.2 %, so the web takes
// 0.2 % × 500 × 1000 = 1000 mm² and the flange 0.2 % × 1500 × 325 = 975 mm², in the beam book too.
class BeamsMinimumSteel : public BeamsExampleReports {
 protected:
  static void SetUpTestSuite() { SetUpIn("beams-minimum-steel"); }
};

TEST_F(BeamsMinimumSteel, InvertedTBeamsWithoutPositiveMomentKeepTheMinimumBottomSteel) {
  CCalPara& para = *g_pCurModel->m_pCalPara;
  ASSERT_EQ(para.nBetonLevel[CCalPara::kFBEAM], 20);
  ASSERT_EQ(para.nSteelLevel[CCalPara::kFBEAM], 4);
  const auto option = para.nCalOption;
  para.nCalOption |= 1u << 11;  // the book splits the bottom steel into web and flange
  for (const int number : {4, 7, 9, 10}) {
    SCOPED_TRACE("beam " + std::to_string(number));
    CDiliang& beam = *g_pCurModel->m_aDiliang[number - 1];
    for (const CDiliangSect* s : beam.m_pSect) ASSERT_LT(s->m_fMBtm, 0.1001f);
    double web[9], flange[9], webRatio[9], flangeRatio[9];
    beam.GetSectAsWithMin(*g_pCurModel, web, flange);
    beam.GetSectRatio(*g_pCurModel, webRatio, flangeRatio);
    for (int i = 0; i < 9; ++i) {
      EXPECT_NEAR(web[i], 1000.0, 0.01) << i;
      EXPECT_NEAR(flange[i], 975.0, 0.01) << i;
      EXPECT_NEAR(webRatio[i], 0.002, 1e-7) << i;
      EXPECT_NEAR(flangeRatio[i], 0.002, 1e-7) << i;
    }
    CDiliangTxt().WriteDiliangReport(*ReportRunContext(true), beam);
    const auto lines = ReportLines(Result("基础计算及结果输出", ("QEL-F地基梁" + std::to_string(number) + ".out").c_str()));
    std::string fb = "  FB Btm Asd", yy = "  YY Btm Asd", fbRs = "  FB Rs(%)", yyRs = "  YY Rs(%)";
    fbRs.insert(2, 2, ' '), yyRs.insert(2, 2, ' ');
    for (int i = 0; i < 9; ++i) fb += "    1000", yy += "     975", fbRs += "    0.20", yyRs += "    0.20";
    for (const std::string& row : {fb, yy, fbRs, yyRs}) EXPECT_TRUE(HasLineStarting(lines, row)) << row;
  }
  para.nCalOption = option;
}

// The reinforcement and bearing views of the beam lines, numbers on, saved as SVG under svg/: every line
// carries its number "JL-n".
class BeamLineDrawings : public BeamsExampleReports {
 protected:
  static void SetUpTestSuite() { SetUpIn("beam-lines"); }
};

TEST_F(BeamLineDrawings, AsSvgWithTheirNumbers) {
  ASSERT_GT(g_pCurModel->m_aDiliangMacro.GetSize(), 0);
  fs::create_directories(s_project / "svg");
  CZiziRedave drawer;
  g_pDrawer = &drawer;
  for (const auto& [kind, name] : {std::pair{802, "beam-lines-As.svg"}, std::pair{304, "beam-lines-SoilCap.svg"}}) {
    GraphicFunc::ClearCurrentMdl();
    drawer.printer->bDiliang = 1;
    drawer.printer->bDiliangNum = 1;
    drawer.printer->bDiliangByChain = 1;
    drawer.printer->nDrawKind = kind;
    BindRun(drawer);
    for (const CDiliangMacro* l : g_pCurModel->m_aDiliangMacro)
      if (l != nullptr) DrawDiliangMacroMember(*l, &drawer);
    const fs::path svg = s_project / "svg" / name;
    ASSERT_TRUE(ExportCurrentDrawingSvg(svg.wstring())) << name;
    std::ifstream in(svg, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(text.find(">JL-1<"), std::string::npos) << name;
    EXPECT_NE(text.find(">JL-" + std::to_string(g_pCurModel->m_aDiliangMacro.GetSize()) + "<"), std::string::npos) << name;
  }
  g_pDrawer = nullptr;
}

}  // namespace
