// Check sheets of one picked member of the analysed raft example and the report commands that start
// them, by code edition and host language.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <tuple>
#include <string>
#include <vector>

#include "tests/analysis/reports/ExampleRun.h"
#include "drawing/CZiziRedave.h"
#include "framework/DraftingAids.h"
#include "graphics/DrawingDatabase.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxLayer.h"
#include "graphics/huxXData.h"
#include "hostapi/VezaHost.h"
#include "model/CCalPara.h"
#include "members/raft/CRaft.h"
#include "model/CBaseModel.h"
#include "model/CColumn.h"
#include "model/CColumnPierDef.h"
#include "model/CLoad.h"
#include "model/CPointLoad.h"
#include "model/CLoadComb.h"
#include "members/pile/CPile.h"
#include "model/CPunchMember.h"
#include "members/punch/PunchCheck.h"
#include "common/ReportText.h"
#include "reports/raft/CRaftTxt.h"
#include "reports/raft/RaftSheetRows.h"
#include "reports/raft/RaftPunchSheet.h"
#include "reports/raft/RaftPunchSheetParts.h"
#include "reports/raft/RaftTubeSheet.h"
#include "graphics/DrawingExport.h"
#include "codes/MaterialStrength.h"
#include "reports/raft/CShearMember.h"
#include "drawing/CBasePrinter.h"
#include "shell/ReportCommands.h"
#include "tests/analysis/reports/AnalysedExample.h"
#include "tests/analysis/reports/CommandSheets.h"
#include "winapi/Headless.h"
#include "analysis/members/punch/PunchTestInputs.h"

namespace {

using command_sheets::RowsUnder;
using command_sheets::TaggedEntity;
using LogCapture = command_sheets::LogLines;
constexpr auto SheetNumbers = command_sheets::LineNumbers;

// The first line starting (after the two blanks) with the label.
std::string SheetRow(const std::vector<std::string>& lines, const std::string& label) {
  for (const std::string& l : lines)
    if (l.rfind("  " + label, 0) == 0) return l;
  return "<none>";
}

// A picture of draw kind kind already on screen, so that the command picks on it without redrawing.
void ShowPicture(int kind) {
  if (g_pDrawer != nullptr) g_pDrawer->printer->nDrawKind = kind;
}

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += l + "\n";
  return out;
}

// Texts of the current drawing that start with the prefix.
std::vector<std::string> DrawnTexts(const std::string& prefix) {
  std::vector<std::string> out;
  for (const drawing::Entity& e : drawing::Current().entities) {
    const std::string t = ReportText(e.text.c_str());
    if (t.rfind(prefix, 0) == 0) out.push_back(t);
  }
  return out;
}

// Rows of the results table of a Chinese punching sheet: the lines after the "POINT" header up to the
// first empty line.
std::vector<std::vector<double>> ResultRows(const std::vector<std::string>& sheet) { return RowsUnder(sheet, "  POINT   Comb"); }

struct SheetCase {
  int language;
  int edition;
  const char* folder;
  const char* file;
};

// Column Z-2 of "raft" (600 × 600 on a 600 mm C30 slab, h0 550): the hand values of the whole-raft
// punching rows hold on its own sheet: GB um 4 × (600 + 550) = 4600, Is 0.5895 m⁴, αs 0.40, βs 2.00,
// ft 1.43; EC2 Pcr 4 × 600 + 2π × 1100 = 9311.5, k 1.60, a 1100, then the face shear with u0 2400;
// ACI Pcr 4600, γv 0.40, αs 40, in either language. The lower-pier reverse punching sheet is written under the
// Chinese codes in Chinese only: elsewhere the command says so and fails.
TEST(RaftCheckSheets, ColumnPunchingSheetByEditionAndLanguage) {
  AnalysedExample ex("raft");
  ASSERT_TRUE(ex.loaded) << ex.output;
  ShowPicture(608);
  GraphicFunc::ClearCurrentMdl();
  GraphicFunc::OpenCurrentDB(1);
  const std::uint64_t column = TaggedEntity(L"砼柱", L"STPLAN", {11, 2});
  GraphicFunc::CloseCurrentDB();
  const SheetCase cases[] = {
      {0, 0, "基础计算及结果输出/", "QEL-F单柱冲板计算书.out"},
      {0, 1, "基础计算及结果输出EU/", "QEL-F单柱冲切、直剪计算书.out"},
      {0, 2, "基础计算及结果输出US/", "QEL-F单柱冲板计算书.out"},
      {1, 0, "基础计算及结果输出/", "QEL-F Result of Column Punching Raft.out"},
      {1, 1, "基础计算及结果输出EU/", "QEL-F单柱冲板计算书.out"},
      {1, 2, "基础计算及结果输出US/", "QEL-F Result of Column Punching Raft.out"},
  };
  for (const SheetCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "language " << c.language << " edition " << c.edition);
    g_pCurModel->m_nCodeType = c.edition;
    VezaSetLanguageCode(c.language);
    headless::ClearAnswers();
    headless::PushAnswer(headless::Kind::Pick, std::to_wstring(column));
    LogCapture log;
    const unsigned failures = headless::FailureCount();
    Cmd_OneColumnPunchTxt();
    EXPECT_EQ(headless::FailureCount(), failures);
    if (c.edition != 0 || c.language != 0) {
      headless::ClearAnswers();
      const unsigned before = headless::FailureCount();
      LogCapture pier;
      Cmd_BotPierReversePunchTxt();
      EXPECT_EQ(headless::FailureCount(), before + 1);
      EXPECT_TRUE(pier.Has(c.language == 1 ? "under the Chinese codes in Chinese only" : "只按中国规范编写"))
          << testing::PrintToString(pier.lines);
    }
    // English prompts with the English sheets, of the Chinese codes and of EC2.
    EXPECT_TRUE(log.Has(c.language == 1 ? "Click on column over raft and show punching calculation"
                                        : "单选筏板上的柱，弹出单柱冲板计算书"));
    const std::vector<std::string> sheet = SplitCrLf(ex.copy.read(std::string(c.folder) + c.file));
    ASSERT_FALSE(sheet.empty()) << testing::PrintToString(log.lines);
    if (c.edition == 0 && c.language == 0) {
      // The full sheet: its result rows are checked by GbColumnSheetOfAPlanColumn.
      EXPECT_NE(std::find(sheet.begin(), sheet.end(), "  构件编号            Z-2                 "), sheet.end());
      continue;
    }
    if (c.edition == 0) {
      // The English sheet of the Chinese codes: the rows of the Chinese sheet, verdicts in English.
      EXPECT_NE(std::find(sheet.begin(), sheet.end(), "  No.                 Z-2                 "), sheet.end()) << JoinLines(sheet);
      const std::vector<std::vector<double>> rows = ResultRows(sheet);
      EXPECT_EQ(rows, ResultRows(SplitCrLf(ex.copy.read(std::string(kResult) + "QEL-F单柱冲板计算书.out"))));
      ASSERT_EQ(rows.size(), 4u);
      EXPECT_EQ(rows[0][5], 4600);
      EXPECT_EQ(rows[0][6], 550);
      ExpectGolden("raft-punch-column-en.out",
                   WithFixedReportDate(ex.copy.read(std::string(c.folder) + c.file)));
      EXPECT_TRUE(std::any_of(sheet.begin(), sheet.end(),
                              [](const std::string& l) { return l.find("Appendix: List of Load Combination") != std::string::npos; }));
      continue;
    }
    if (c.edition == 2) {
      // ACI 318M-14 22.6.5.2, interior column, d 550: Pcr = 4 × (600 + 550) = 4600; γv = 1 − 1/(1 + 2/3) = 0.40;
      // αs 40; β = 600/600 = 1.00; fc' 30; the least of 0.33, 0.17 (1 + 2/β) = 0.51 and 0.083 (2 + αs d/Pcr) = 0.564
      // gives φ vc = 0.75 × 0.33 × √30 = 1.3556 MPa against vu = VEd2/(Pcr d) + γv Msc c/Jc per axis.
      const std::vector<std::vector<double>> rows = ResultRows(sheet);
      ASSERT_EQ(rows.size(), 4u) << JoinLines(sheet);
      for (const std::vector<double>& v : rows) {
        ASSERT_EQ(v.size(), 17u);
        EXPECT_EQ(v[5], 4600);
        EXPECT_EQ(v[6], 550);
        EXPECT_EQ(v[7], 0.40);
        EXPECT_EQ(v[8], 0.40);
        EXPECT_EQ(v[13], 40);
        EXPECT_EQ(v[14], 1.00);
        EXPECT_EQ(v[15], 30.0);
        const double vu = v[2] * 1000 / (4600 * 550) + 0.40 * v[3] * 1e6 * v[9] / (v[11] * 1e12) +
                          0.40 * v[4] * 1e6 * v[10] / (v[12] * 1e12);
        EXPECT_NEAR(v[16], std::min(50.0, 0.75 * 0.33 * std::sqrt(30.0) / vu), 0.015 * v[16]);
      }
      EXPECT_TRUE(std::any_of(sheet.begin(), sheet.end(), [](const std::string& l) { return l == "  b2 = 1150"; }));
      EXPECT_NE(std::find(sheet.begin(), sheet.end(), "  b1 = 1150"), sheet.end());
      const bool english = c.language == 1;
      EXPECT_NE(std::find(sheet.begin(), sheet.end(),
                          english ? "  Element No.                             Z-2                 "
                                  : "  构件编号            Z-2                 "),
                sheet.end());
      ExpectGolden(english ? "raft-punch-column-aci-en.out" : "raft-punch-column-aci.out",
                   WithFixedReportDate(ex.copy.read(std::string(c.folder) + c.file)));
      EXPECT_NE(std::find(sheet.begin(), sheet.end(), english ? "Appendix: List of Load Combination" : "附: 荷载组合表"), sheet.end());
      continue;
    }
    if (c.edition == 1) {
      // EN 1992-1-1 6.4, interior column, d 550: u1 = 4 × 600 + 2π × 1100 = 9311.5 mm; k = 1 + √(200/550) = 1.60;
      // a = 2d = 1100; vRd = max(0.12 k (100 ρ1 fck)^(1/3), 0.035 k^1.5 √fck) against β VEd / (u1 d). The direct
      // shear follows at u0 = 4 × 600 = 2400 against vRd,max = 0.5 (αcc fck/1.5) 0.6 (1 − fck/250) (6.2.2(6)).
      const auto rowAfter = [&](const char* head, int skip) {
        int seen = 0;
        for (std::size_t i = 0; i + 1 < sheet.size(); ++i)
          if (sheet[i].rfind(head, 0) == 0 && seen++ == skip) return sheet[i + 1];
        return std::string("<none>");
      };
      const bool english = c.language == 1;
      const std::vector<double> p = SheetNumbers(rowAfter("  Comb      VEd2   MEd,x", 0));
      ASSERT_EQ(p.size(), 12u) << JoinLines(sheet);
      EXPECT_NEAR(p[4], 9311.5, 0.5);
      EXPECT_EQ(p[5], 550);
      EXPECT_EQ(p[7], 1.60);
      EXPECT_EQ(p[9], 30.0);
      EXPECT_EQ(p[10], 1100);
      const double k = 1 + std::sqrt(200.0 / 550), rho = p[8];
      const double vrd = std::max(0.12 * k * std::cbrt(100 * rho * 30), 0.035 * std::pow(k, 1.5) * std::sqrt(30.0));
      EXPECT_NEAR(p[11], std::min(50.0, vrd / (p[6] * p[1] * 1000 / (p[4] * 550))), 0.015 * p[11]);
      const std::vector<double> q = SheetNumbers(rowAfter("  Comb       VEd   MEd,x", 0));
      ASSERT_EQ(q.size(), 9u) << JoinLines(sheet);
      EXPECT_EQ(q[4], 2400);
      const double alphaCC = g_pCurModel->m_pCalPara->EuroConcreteCoef;
      const double vmax = 0.5 * (alphaCC * 30 / 1.5) * 0.6 * (1 - 30.0 / 250);
      EXPECT_NEAR(q[8], std::min(50.0, vmax / (q[6] * q[1] * 1000 / (2400 * 550))), 0.015 * q[8]);
      EXPECT_NE(std::find(sheet.begin(), sheet.end(), english ? "1. General" : "一、基本说明"), sheet.end());
      ExpectGolden(english ? "raft-punch-column-ec2-en.out" : "raft-punch-column-ec2.out",
                   WithFixedReportDate(ex.copy.read(std::string(c.folder) + c.file)));
      EXPECT_TRUE(std::any_of(sheet.begin(), sheet.end(), [&](const std::string& l) {
        return l.find(english ? "Appendix: List of Load Combination" : "附: 荷载组合表") != std::string::npos;
      }));
      continue;
    }
  }
  headless::ClearAnswers();
  VezaSetLanguageCode(0);
  g_pCurModel->m_nCodeType = 0;
}

// EN 1992-1-1 6.4.3 on the EC2 sheets of "raft" (600 × 600 columns, C30 slab, d 550): the interior Z-2 takes β
// of its moments (6.4.3(3); none in the governing combination: 1.00), the edge Z-1 1.4 and the corner Z-4 1.5
// (6.4.3(6)), whose check moves no moment V·e to the section centroid. The result row prints that β and the
// moments of the check, which the local load table repeats for the governing combination; R/S =
// vRd / (β VEd / (Pcr d)) with vRd = max(0.12 k (100 ρ1 fck)^(1/3), 0.035 k^1.5 √fck), k = 1 + √(200/550).
TEST(RaftCheckSheets, Ec2ColumnSheetsPrintTheBetaAndMomentsOfTheirCheck) {
  AnalysedExample ex("raft");
  ASSERT_TRUE(ex.loaded) << ex.output;
  ShowPicture(608);
  g_pCurModel->m_nCodeType = 1;
  BuildCombKindLists();
  const struct {
    int column;
    const char* type;
    double beta;
  } cases[] = {{2, "中柱冲板", 1.00}, {1, "边柱冲板", 1.40}, {4, "角柱冲板", 1.50}};
  for (const bool english : {false, true}) {
    VezaSetLanguageCode(english ? 1 : 0);
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << "Z-" << c.column << " english " << english);
      GraphicFunc::ClearCurrentMdl();
      GraphicFunc::OpenCurrentDB(1);
      const std::uint64_t id = TaggedEntity(L"砼柱", L"STPLAN", {11, c.column});
      GraphicFunc::CloseCurrentDB();
      headless::ClearAnswers();
      headless::PushAnswer(headless::Kind::Pick, std::to_wstring(id));
      LogCapture log;
      Cmd_OneColumnPunchTxt();
      const std::vector<std::string> sheet =
          SplitCrLf(ex.copy.read(english ? "基础计算及结果输出EU/QEL-F单柱冲板计算书.out" : "基础计算及结果输出EU/QEL-F单柱冲切、直剪计算书.out"));
      ASSERT_FALSE(sheet.empty()) << testing::PrintToString(log.lines);
      if (!english) EXPECT_NE(std::find(sheet.begin(), sheet.end(), "  冲切类型            " + std::string(c.type) + "            "), sheet.end());
      const auto it = std::find_if(sheet.begin(), sheet.end(), [&](const std::string& l) { return l.rfind("  Comb      VEd2   MEd,x", 0) == 0; });
      ASSERT_NE(it, sheet.end()) << JoinLines(sheet);
      const std::vector<double> p = SheetNumbers(*(it + 1));
      // comb VEd2 MEd,x MEd,y Pcr d β k ρ1 fck a R/S
      ASSERT_EQ(p.size(), 12u) << *(it + 1);
      EXPECT_DOUBLE_EQ(p[6], c.beta) << *(it + 1);
      const double k = 1 + std::sqrt(200.0 / 550);
      const double vrd = std::max(0.12 * k * std::cbrt(100 * p[8] * 30), 0.035 * std::pow(k, 1.5) * std::sqrt(30.0));
      EXPECT_NEAR(p[11], vrd / (c.beta * p[1] * 1000 / (p[4] * 550)), 0.01 * p[11] + 0.005);
      // The local load table of the governing combination holds the moments of the row.
      const std::string comb = (p[0] < 10 ? "  ( " : "  (") + std::to_string(static_cast<int>(p[0])) + ")";
      const auto local = std::find_if(sheet.begin(), sheet.end(), [](const std::string& l) {
        return l.rfind("  组合号    VEd2     MEd,x", 0) == 0 || l.rfind("  Comb      VEd2     MEd,x", 0) == 0;
      });
      ASSERT_NE(local, sheet.end()) << JoinLines(sheet);
      const auto row = std::find_if(local, sheet.end(), [&](const std::string& l) { return l.rfind(comb, 0) == 0; });
      ASSERT_NE(row, sheet.end()) << comb;
      const std::vector<double> q = SheetNumbers(*row);
      ASSERT_EQ(q.size(), 4u) << *row;
      EXPECT_NEAR(q[2], p[2], 0.05) << *row;
      EXPECT_NEAR(q[3], p[3], 0.05) << *row;
    }
  }
  headless::ClearAnswers();
  VezaSetLanguageCode(0);
  g_pCurModel->m_nCodeType = 0;
}

// EN 1992-1-1 6.4.5(3) on the EC2 sheets of "raft" with its outline drawn in to the faces of Z-4 (600 × 600 at
// (0, 12 m)) and the slab thinned to 400 mm (d 350): a corner column on the free edges, u0 = 3d = 1050 below
// c1 + c2 = 1200, β 1.5 (6.4.3(6)); R/S = vRd,max/(β·VEd/(u0·d)), vRd,max = 0.5 (αcc·30/1.5)·0.6 (1 − 30/250),
// in both languages.
TEST(RaftCheckSheets, Ec2FaceShearOfACornerColumnOnTheFreeEdges) {
  AnalysedExample ex("raft");
  ASSERT_TRUE(ex.loaded) << ex.output;
  ShowPicture(608);
  g_pCurModel->m_nCodeType = 1;
  BuildCombKindLists();
  CRaft* raft = g_pCurModel->m_aRaft[0];
  raft->thick = 400;
  const double outline[] = {-300, -1000, 13000, -1000, 13000, 12300, -300, 12300};
  raft->SetOutline(outline, 4);
  const double vmax = 0.5 * (g_pCurModel->m_pCalPara->EuroConcreteCoef * 30 / 1.5) * 0.6 * (1 - 30.0 / 250);
  for (const bool english : {false, true}) {
    SCOPED_TRACE(english);
    VezaSetLanguageCode(english ? 1 : 0);
    GraphicFunc::ClearCurrentMdl();
    GraphicFunc::OpenCurrentDB(1);
    const std::uint64_t id = TaggedEntity(L"砼柱", L"STPLAN", {11, 4});
    GraphicFunc::CloseCurrentDB();
    headless::ClearAnswers();
    headless::PushAnswer(headless::Kind::Pick, std::to_wstring(id));
    LogCapture log;
    Cmd_OneColumnPunchTxt();
    const std::vector<std::string> sheet =
        SplitCrLf(ex.copy.read(english ? "基础计算及结果输出EU/QEL-F单柱冲板计算书.out" : "基础计算及结果输出EU/QEL-F单柱冲切、直剪计算书.out"));
    ASSERT_FALSE(sheet.empty()) << testing::PrintToString(log.lines);
    const auto it = std::find_if(sheet.begin(), sheet.end(), [](const std::string& l) { return l.rfind("  Comb       VEd   MEd,x", 0) == 0; });
    ASSERT_NE(it, sheet.end()) << JoinLines(sheet);
    // comb VEd MEd,x MEd,y u0 d β fck R/S
    const std::vector<double> q = SheetNumbers(*(it + 1));
    ASSERT_EQ(q.size(), 9u) << *(it + 1);
    EXPECT_EQ(q[4], 1050) << *(it + 1);
    EXPECT_EQ(q[5], 350) << *(it + 1);
    EXPECT_EQ(q[6], 1.50) << *(it + 1);
    EXPECT_NEAR(q[8], vmax / (1.5 * q[1] * 1000 / (1050 * 350)), 0.005) << *(it + 1);
  }
  headless::ClearAnswers();
  VezaSetLanguageCode(0);
  g_pCurModel->m_nCodeType = 0;
}

// Column Z-2 of "raft", picked on the upper-structure plan under the result view: an interior 600 × 600
// column at (6000, 6000) on a 600 mm C30 raft, cover 40 + 10 (h0 550). GB 50007-2011 8.4.7 by hand:
// um = 4 × (600 + 550) = 4600; βs = 600/600 = 1 → 2.00 (lower limit); αsx = αsy = 1 − 1/(1 + 2/3) = 0.40;
// βhp = 1.00 (h = 600 ≤ 800); ft = 1.43; allowed τ = 0.7 × (0.4 + 1.2/2) × 1.00 × 1.43 = 1.001 MPa and
// τ = FL/(um h0) + αsx Munb,x cABx/Isx + αsy Munb,y cABy/Isy.
TEST(RaftCheckSheets, GbColumnSheetOfAPlanColumn) {
  AnalysedExample ex("raft");
  ASSERT_TRUE(ex.loaded) << ex.output;
  g_pCurModel->m_nCodeType = 0;
  VezaSetLanguageCode(0);
  BuildCombKindLists();
  ShowPicture(301);  // another picture: the command redraws, with the plan of the upper structure
  headless::ClearAnswers();
  headless::PushAnswer(headless::Kind::Pick, L"xdata:STPLAN=11/2");
  headless::PushAnswer(headless::Kind::Pick, L"xdata:STPLAN=11/99");
  LogCapture log;
  Cmd_OneColumnPunchTxt();
  EXPECT_EQ(headless::PendingAnswers(headless::Kind::Pick), 0u);
  const std::vector<std::string> sheet = ex.Lines("QEL-F单柱冲板计算书.out");
  ASSERT_GT(sheet.size(), 40u) << testing::PrintToString(log.lines);
  const auto has = [&](const std::string& line) { return std::find(sheet.begin(), sheet.end(), line) != sheet.end(); };
  EXPECT_EQ(sheet[1], "  *                              qel-F 单柱冲板计算书                              *");
  for (const char* heading : {"一、基本说明", "二、几何信息", "三、荷载信息", "四、验算结果"}) EXPECT_TRUE(has(heading)) << heading;
  EXPECT_TRUE(has("  冲切类型            中柱冲板            "));
  EXPECT_TRUE(has("  构件编号            Z-2                 "));
  EXPECT_TRUE(has("  No.1          5700      5700"));
  EXPECT_TRUE(has("  No.3          6300      6300"));
  EXPECT_TRUE(has("  XG = 6000"));
  EXPECT_TRUE(has("  YG = 6000"));
  EXPECT_TRUE(has("  bc = 600"));
  EXPECT_FALSE(has("  *  β0:       冲切系数                                                        *"));
  const std::vector<std::vector<double>> rows = ResultRows(sheet);
  ASSERT_EQ(rows.size(), 4u) << JoinLines(sheet);
  double least = 50.0;
  for (const std::vector<double>& v : rows) {
    ASSERT_EQ(v.size(), 17u);
    EXPECT_EQ(v[5], 4600);
    EXPECT_EQ(v[6], 550);
    EXPECT_EQ(v[7], 0.40);
    EXPECT_EQ(v[8], 0.40);
    EXPECT_EQ(v[13], 2.00);
    EXPECT_EQ(v[14], 1.00);
    EXPECT_EQ(v[15], 1.43);
    const double tau = v[2] * 1000 / (4600 * 550) + 0.40 * v[3] * 1e6 * v[9] / (v[11] * 1e12) +
                       0.40 * v[4] * 1e6 * v[10] / (v[12] * 1e12);
    EXPECT_NEAR(v[16], std::min(50.0, 1.001 / tau), 0.015 * v[16]);
    least = std::min(least, v[16]);
  }
  EXPECT_TRUE(std::any_of(sheet.begin(), sheet.end(), [](const std::string& l) { return l == "附: 荷载组合表"; }));
  ExpectGolden("raft-punch-column-gb.out", WithFixedReportDate(ex.copy.read(std::string(kResult) + "QEL-F单柱冲板计算书.out")));
  // The stirrup row of the governing point (GB 50010-2010 6.5.3): interior, αs 40, η1 = 1.2/2 + 0.4 = 1.00,
  // η2 = 40 × 550 / (4 × 4600) + 0.5 = 1.70, η 1.00, n = 4 × 550 / 200 = 11 legs; Asvu = Asv n unless R/S is
  // below 0.58333333, where the section is too small and both print 99999.
  CPunchMember body;
  body.m_nKind = kPunchColumn;
  body.m_aColumn.Add(1);
  ASSERT_NE(body.FindBearing(TestModel()), 0);
  PunchWorkspaceOwner own;  // the sheet's check again, on a workspace of the test's own
  ResetRaftPunchScratch(TestModel(), own.ws);
  body.CalcuPunch(RaftPunchInput(ExampleRun(), own.ws), -1.0);
  CPunchWorkspace& w = own.ws;
  ASSERT_EQ(w.nSectRecCount, 4);
  w.fAsv = 100.0f;
  for (const double ratio : {0.8, 0.58333334, 0.5833333, 0.5}) {
    for (int i = 0; i < w.nSectRecCount; ++i) w.pSectRec[i].dRatio = ratio;
    PunchStirrupRow row;
    ASSERT_TRUE(PunchStirrupRowOf(ExampleRun(), body, w, row));
    EXPECT_EQ(row.alphaS, 40);
    EXPECT_NEAR(row.eta1, 1.0, 1e-12);
    EXPECT_NEAR(row.eta2, 40.0 * 550 / (4 * 4600) + 0.5, 1e-12);
    EXPECT_NEAR(row.eta, 1.0, 1e-12);
    EXPECT_NEAR(row.n, 11.0, 1e-12);
    EXPECT_NEAR(row.flEq, w.pSectRec[3].dFl, 1e-9);  // no moment, interior: Fl,eq = FL
    EXPECT_EQ(row.asv, ratio < 0.58333333 ? 99999 : 100) << ratio;
    EXPECT_EQ(row.asvu, ratio < 0.58333333 ? 99999 : 1100) << ratio;
  }
  // Position by the free sides of the section (GB 50010-2010 F.0.1, 6.5.3): an edge (one side) takes 1.1 FL,
  // αs 30 and n = 3 h0/s = 8.25; a corner (two sides) 1.2 FL, αs 20, n = 5.5; with no moment Fl,eq = factor × FL.
  for (int i = 0; i < w.nSectRecCount; ++i) w.pSectRec[i].dRatio = 0.8, w.pSectRec[i].dMunbX = w.pSectRec[i].dMunbY = 0.0;
  std::vector<int> sides(w.pSectSideOff, w.pSectSideOff + w.nSectCount + 1);
  const struct {
    int free;
    double factor, alphaS, legs;
  } positions[] = {{0, 1.0, 40, 11.0}, {1, 1.1, 30, 8.25}, {2, 1.2, 20, 5.5}};
  for (const auto& p : positions) {
    for (int j = 1; j <= w.nSectCount; ++j) w.pSectSideOff[j] = j <= p.free ? 1 : 0;
    PunchStirrupRow row;
    ASSERT_TRUE(PunchStirrupRowOf(ExampleRun(), body, w, row));
    EXPECT_NEAR(row.flEq, p.factor * std::fabs(w.pSectRec[3].dFl), 1e-6) << p.free;
    EXPECT_EQ(row.alphaS, p.alphaS) << p.free;
    EXPECT_NEAR(row.n, p.legs, 1e-12) << p.free;
  }
  std::copy(sides.begin(), sides.end(), w.pSectSideOff);
  // The β0 lines and column only when β0 differs from 0.7 by more than 1e-6.
  for (const auto& [beta0, shown] : {std::pair{0.7, false}, {0.7 + 5e-7, false}, {0.7 + 2e-6, true}, {0.7 - 2e-6, true}}) {
    w.dBeta0 = beta0;
    EXPECT_EQ(PunchSheetDataOf(ExampleRun(), body, w).beta0, shown) << beta0;
  }
  w.dBeta0 = 0.7;
  // The drawing keeps the governing ratio; the pick of a column the model lacks writes one line.
  EXPECT_EQ(DrawnTexts("R/S="), std::vector<std::string>{ReportFormat("R/S=%.2f", least)});
  EXPECT_FALSE(DrawnTexts("P4").empty());
  g_pCurModel->m_nCodeType = 0;
}

// Wall W-1 of "raft" under ACI 318M-14 without the option of wall moments: the key line says so, the load
// tables print zero moments and the result table is printed all the same, its Msc columns 0.0. The stirrup
// row of the civil-defence combinations takes fyv × γd of the stirrup grade (GB 50038-2005 4.2.3: 1.5 for
// grades 1 and 2, 1.35 for 3, 1.1 for 5, 1.07 for 7 and 8, else 1.2) whatever the concrete grade (C30).
TEST(RaftCheckSheets, AciSheetWithoutMomentsAndCivilDefenceStirrups) {
  AnalysedExample ex("raft");
  ASSERT_TRUE(ex.loaded) << ex.output;
  g_pCurModel->m_nCodeType = 2;
  VezaSetLanguageCode(0);
  BuildCombKindLists();
  g_pCurModel->m_pCalPara->nCalOption &= ~(1u << 13);
  ShowPicture(301);  // the command redraws with the plan of the upper structure
  headless::ClearAnswers();
  headless::PushAnswer(headless::Kind::Pick, L"xdata:STPLAN=1/1");
  Cmd_OneWallPunchTxt();
  const std::vector<std::string> sheet = SplitCrLf(ex.copy.read("基础计算及结果输出US/QEL-F单墙冲板计算书.out"));
  ASSERT_FALSE(sheet.empty());
  EXPECT_NE(std::find(sheet.begin(), sheet.end(), "  是否考虑不平衡弯矩  不考虑              "), sheet.end()) << JoinLines(sheet);
  const std::vector<std::vector<double>> rows = ResultRows(sheet);
  ASSERT_FALSE(rows.empty()) << JoinLines(sheet);
  for (const std::vector<double>& v : rows) {
    ASSERT_GE(v.size(), 5u);
    EXPECT_EQ(v[3], 0.0);
    EXPECT_EQ(v[4], 0.0);
  }

  CPunchMember body;
  body.m_nKind = kPunchWall;
  body.m_aWall.Add(0);
  ASSERT_NE(body.FindBearing(TestModel()), 0);
  PunchWorkspaceOwner own;  // the sheet's check again, on a workspace of the test's own
  ResetRaftPunchScratch(TestModel(), own.ws);
  body.CalcuPunch(RaftPunchInput(ExampleRun(), own.ws), -1.0);
  CPunchWorkspace& w = own.ws;
  ASSERT_GT(w.nSectRecCount, 0);
  w.fAsv = 100.0f;
  const int comb = w.pSectRec[FindMinPunchRatio(w)].nComb;
  CCombKindLists& k = g_CombKindLists;
  k.BasicSeismicCombs.RemoveAll(), k.StandSeismicCombs.RemoveAll(), k.BasicRenfangCombs.RemoveAll();
  const struct {
    int grade;
    double factor;
  } grades[] = {{1, 1.5}, {2, 1.5}, {3, 1.35}, {4, 1.2}, {5, 1.1}, {7, 1.07}, {8, 1.07}};
  for (const auto& g : grades) {
    g_pCurModel->m_pCalPara->nGJLevel[1] = g.grade;
    k.BasicRenfangCombs.RemoveAll();
    PunchStirrupRow plain, defence;
    ASSERT_TRUE(PunchStirrupRowOf(ExampleRun(), body, w, plain, true));
    k.BasicRenfangCombs.Add(comb);
    ASSERT_TRUE(PunchStirrupRowOf(ExampleRun(), body, w, defence, true));
    EXPECT_NEAR(defence.fyv / plain.fyv, g.factor, 1e-6) << g.grade;
    EXPECT_DOUBLE_EQ(GetCivilDefenceSteelFactor(g.grade), g.factor);
  }
  BuildCombKindLists();
  g_pCurModel->m_nCodeType = 0;
}

// A pick on an entity whose number the model does not have (a drawing older than the model) or that
// carries no number writes no sheet; the first names the member on the command line.
TEST(RaftCheckSheets, StaleOrUntaggedPlanPicksWriteNoSheet) {
  AnalysedExample ex("raft");
  ASSERT_TRUE(ex.loaded) << ex.output;
  g_pCurModel->m_nCodeType = 0;
  VezaSetLanguageCode(0);
  ShowPicture(608);
  GraphicFunc::ClearCurrentMdl();
  GraphicFunc::OpenCurrentDB(1);
  const std::uint64_t stale = TaggedEntity(L"砼柱", L"STPLAN", {11, 99});
  const std::uint64_t kindOnly = TaggedEntity(L"砼柱", L"STPLAN", {11});
  const std::uint64_t staleWall = TaggedEntity(L"砼墙", L"STPLAN", {1, 0});
  GraphicFunc::CloseCurrentDB();
  headless::ClearAnswers();
  headless::PushAnswer(headless::Kind::Pick, std::to_wstring(stale));
  headless::PushAnswer(headless::Kind::Pick, std::to_wstring(kindOnly));
  LogCapture log;
  Cmd_OneColumnPunchTxt();
  headless::PushAnswer(headless::Kind::Pick, std::to_wstring(staleWall));
  Cmd_OneWallPunchTxt();
  EXPECT_TRUE(log.Has("Z-99 不在当前计算模型中"));
  EXPECT_TRUE(log.Has("W-0 不在当前计算模型中"));
  EXPECT_TRUE(ex.Lines("QEL-F单柱冲板计算书.out").empty());
  EXPECT_TRUE(ex.Lines("QEL-F单墙冲板计算书.out").empty());
  EXPECT_EQ(headless::PendingAnswers(headless::Kind::Pick), 0u);
}

// A pile of "pileraft" punching the raft (JGJ 94-2008 5.9.7): one result row; each load row has
// Nl = max(Np − Fz, 0) with Np the pile reaction (0 in tension); βhp = 1.00 for h = cover + h0 ≤ 800.
TEST(RaftCheckSheets, PilePunchingSheetUnderTheChineseCodes) {
  AnalysedExample ex("pileraft");
  ASSERT_TRUE(ex.loaded) << ex.output;
  g_pCurModel->m_nCodeType = 0;
  VezaSetLanguageCode(0);
  BuildCombKindLists();
  ShowPicture(608);
  GraphicFunc::ClearCurrentMdl();
  GraphicFunc::OpenCurrentDB(1);
  const std::uint64_t pile = TaggedEntity(L"非承台桩", L"qz_Pile", {5});
  GraphicFunc::CloseCurrentDB();
  headless::ClearAnswers();
  headless::PushAnswer(headless::Kind::Pick, std::to_wstring(pile));
  Cmd_OnePilePunchTxt();
  const std::vector<std::string> sheet = ex.Lines("QEL-F单桩冲板计算书.out");
  ASSERT_FALSE(sheet.empty());
  EXPECT_NE(std::find(sheet.begin(), sheet.end(), "  桩编号              ZH-6                "), sheet.end()) << JoinLines(sheet);
  auto load = std::find(sheet.begin(), sheet.end(), "  组合号          Nl          Np          Fz");
  ASSERT_NE(load, sheet.end()) << JoinLines(sheet);
  int loadRows = 0;
  for (++load; load != sheet.end() && !load->empty(); ++load, ++loadRows) {
    const std::vector<double> v = SheetNumbers(*load);
    ASSERT_EQ(v.size(), 4u) << *load;
    EXPECT_GE(v[2], 0.0) << *load;
    EXPECT_NEAR(v[1], std::max(v[2] - v[3], 0.0), 0.11) << *load;
  }
  EXPECT_GT(loadRows, 0);
  auto result = std::find_if(sheet.begin(), sheet.end(), [](const std::string& l) { return l.rfind("  桩编号  Comb", 0) == 0; });
  ASSERT_NE(result, sheet.end());
  ASSERT_NE(result + 1, sheet.end());
  // An inner pile with λ = 1 (JGJ 94-2008 5.9.7-1): R/S = 2.8 (bp + h0) βhp ft h0 / Nl.
  const std::vector<double> r = SheetNumbers(*(result + 1));
  ASSERT_EQ(r.size(), 8u) << *(result + 1);
  EXPECT_EQ(r[0], 6);
  EXPECT_EQ(r[4], 1.00);
  EXPECT_NEAR(r[7], 2.8 * (r[3] + r[6]) * r[4] * r[5] * r[6] / 1000 / r[2], 0.01);
  EXPECT_TRUE((result + 2)->empty());
  ExpectGolden("pileraft-punch-pile-gb.out", WithFixedReportDate(ex.copy.read(std::string(kResult) + "QEL-F单桩冲板计算书.out")));

  // The same pile in tension in every combination (its load-case reactions reversed): Np 0 and Nl 0.
  CPunchMember body;
  body.m_nNo = 9999;
  body.m_nKind = kPunchPile;
  body.m_aPile.Add(5);
  ASSERT_NE(body.FindBearing(TestModel()), 0);
  CalcuPunchRatio(TestPunchInput(), body);
  const std::vector<PunchLoadRow> pressed = PilePunchLoadRows(TestPunchInput(), body);
  ASSERT_FALSE(pressed.empty());
  EXPECT_TRUE(std::all_of(pressed.begin(), pressed.end(), [](const PunchLoadRow& r) { return r.R > 0; }));
  CPile* pulled = g_pCurModel->m_aPile[5];
  for (INT_PTR i = 0; i < pulled->m_aCaseResult.GetSize(); ++i)
    if (pulled->m_aCaseResult[i] != nullptr) pulled->m_aCaseResult[i]->dValue[0] *= -1;
  const std::vector<PunchLoadRow> tension = PilePunchLoadRows(TestPunchInput(), body);
  ASSERT_EQ(tension.size(), pressed.size());
  for (const PunchLoadRow& r : tension) {
    EXPECT_EQ(r.R, 0.0) << r.comb;
    EXPECT_EQ(r.Fl, 0.0) << r.comb;
  }
  for (INT_PTR i = 0; i < pulled->m_aCaseResult.GetSize(); ++i)
    if (pulled->m_aCaseResult[i] != nullptr) pulled->m_aCaseResult[i]->dValue[0] *= -1;
}

// Sheets of "pileraft" piles the check leaves out print no ratio: "-", not required, and the book's reason
// after the row; their pictures say "不需验算" ("Not required"), not R/S = 50. Pile 2 stands under the wall on axis A (a wall across its cone); pile 13 under a corner
// column carries less than the column brings down (net Nl 0 in every combination). ZH-6 (above) is checked.
TEST(RaftCheckSheets, PileSheetsOfPilesLeftOutSayWhy) {
  AnalysedExample ex("pileraft");
  ASSERT_TRUE(ex.loaded) << ex.output;
  BuildCombKindLists();
  struct Case {
    int language, pile;
    const char* file;
    const char* head;
    const char* cells;
    const char* note;
  } cases[] = {
      {0, 1, "QEL-F单桩冲板计算书.out", "  桩编号  Comb", "     -    不需验算",
       "    2: 有剪力墙横跨桩的冲切锥，不验算冲切"},
      {0, 12, "QEL-F单桩冲板计算书.out", "  桩编号  Comb", "     -    不需验算",
       "    13: 各基本组合下均无冲切力，Fl=0，不需验算"},
      {1, 1, "QEL-F Result of Pile Punching Raft.out", "  Column No.  Comb", "     -  Not required",
       "    2: a wall crosses the pile's punching cone: not checked"},
      {1, 12, "QEL-F Result of Pile Punching Raft.out", "  Column No.  Comb", "     -  Not required",
       "    13: no punching force under any basic combination, Fl = 0: not required"},
  };
  g_pCurModel->m_nCodeType = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " " + std::to_string(c.pile + 1));
    VezaSetLanguageCode(c.language);
    ShowPicture(608);
    GraphicFunc::ClearCurrentMdl();
    GraphicFunc::OpenCurrentDB(1);
    const std::uint64_t pile = TaggedEntity(L"非承台桩", L"qz_Pile", {c.pile});
    GraphicFunc::CloseCurrentDB();
    headless::ClearAnswers();
    headless::PushAnswer(headless::Kind::Pick, std::to_wstring(pile));
    Cmd_OnePilePunchTxt();
    const std::vector<std::string> sheet = ex.Lines(c.file);
    const auto head =
        std::find_if(sheet.begin(), sheet.end(), [&](const std::string& l) { return l.rfind(c.head, 0) == 0; });
    ASSERT_NE(head, sheet.end()) << JoinLines(sheet);
    ASSERT_GE(sheet.end() - head, 3) << JoinLines(sheet);
    const std::string& row = *(head + 1);
    EXPECT_EQ(row.rfind(ReportFormat("  %d ", c.pile + 1), 0), 0u) << row;
    EXPECT_NE(row.find(c.cells), std::string::npos) << row;
    EXPECT_EQ(row.find("50.00"), std::string::npos) << row;
    EXPECT_EQ(*(head + 2), c.note);
    EXPECT_TRUE((head + 3)->empty()) << *(head + 3);
    // The picture says what the sheet says.
    EXPECT_TRUE(DrawnTexts("R/S=").empty());
    EXPECT_EQ(DrawnTexts(c.language != 0 ? "Not required" : "不需验算").size(), 1u);
  }
  VezaSetLanguageCode(0);
}

// Wall W-1 of "pileraft" (ACI 318M-14) stands over piles 1 to 4 that carry more than it brings down (1.3 × 1800 +
// 1.5 × 360 = 2880 kN against 3080.6 kN of pile reaction): no point of its section has a punching force, and
// the sheet prints each point not required, the points of the one reason together after the table.
TEST(RaftCheckSheets, WallSheetWithoutPunchingForceSaysWhy) {
  AnalysedExample ex("pileraft");
  ASSERT_TRUE(ex.loaded) << ex.output;
  g_pCurModel->m_nCodeType = 2;
  VezaSetLanguageCode(0);
  BuildCombKindLists();
  ShowPicture(301);
  headless::ClearAnswers();
  headless::PushAnswer(headless::Kind::Pick, L"xdata:STPLAN=1/1");
  Cmd_OneWallPunchTxt();
  const std::vector<std::string> sheet = SplitCrLf(ex.copy.read("基础计算及结果输出US/QEL-F单墙冲板计算书.out"));
  const auto head = std::find_if(sheet.begin(), sheet.end(),
                                 [](const std::string& l) { return l.rfind("  POINT   Comb    VEd2", 0) == 0; });
  ASSERT_NE(head, sheet.end()) << JoinLines(sheet);
  ASSERT_GE(sheet.end() - head, 7) << JoinLines(sheet);
  for (int i = 1; i <= 4; ++i) {
    const std::string& row = *(head + i);
    EXPECT_EQ(row.rfind(ReportFormat("  %-6d  ( 2)     0.0", i), 0), 0u) << row;
    EXPECT_EQ(row.substr(row.size() - std::string("     -    不需验算").size()), "     -    不需验算") << row;
  }
  EXPECT_EQ(*(head + 5), "    1,2,3,4: 各基本组合下均无冲切力，Fl=0，不需验算");
  EXPECT_TRUE((head + 6)->empty()) << *(head + 6);
}

// Wall W-1 of "raft" (6000 × 300 on axis A at y = 0, the slab edge 1000 mm off its face; 600 mm C30 slab, h0 550)
// by edition and language. GB 50007-2011 8.4.7: the section h0/2 off the wall runs to the slab edge, um = (6000 + 550)
// + 2 × (150 + 275 + 1000) = 9400, c1 1425, c2 6550, αsx = 1 − 1/(1 + 2/3 √(c1/c2)) = 0.24, αsy = 0.59, βs = 6000/300
// taken at 4, so τmax = 0.7 (0.4 + 1.2/4) 1.43 = 0.7007 MPa against τ = FL/(um h0) + αs M c/Is at each point.
// ACI 318M-14 22.6.4.1: the same perimeter at d/2, αs 30 for an edge (22.6.5.3), fc' 30. EN 1992-1-1 6.4.2: u1 at
// 2d = 7000 + π·1100/2 + 1150 = 9877.9 with its lines on the slab edges left out, k = 1 + √(200/550) = 1.60, a 1100.
// The English sheet of the Chinese codes prints the rows of the Chinese one.
TEST(RaftCheckSheets, EdgeWallSheetsByEditionAndLanguage) {
  AnalysedExample ex("raft");
  ASSERT_TRUE(ex.loaded) << ex.output;
  BuildCombKindLists();
  const struct {
    int language, edition;
    const char* file;
    const char* golden;
  } cases[] = {
      {0, 0, "基础计算及结果输出/QEL-F单墙冲板计算书.out", "raft-punch-wall-gb.out"},
      {1, 0, "基础计算及结果输出/QEL-F Result of Wall Punching Raft.out", "raft-punch-wall-en.out"},
      {0, 1, "基础计算及结果输出EU/QEL-F单墙冲切、直剪计算书.out", "raft-punch-wall-ec2.out"},
      {1, 1, "基础计算及结果输出EU/QEL-F单墙冲板计算书.out", "raft-punch-wall-ec2-en.out"},
      {0, 2, "基础计算及结果输出US/QEL-F单墙冲板计算书.out", "raft-punch-wall-aci.out"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    g_pCurModel->m_nCodeType = c.edition;
    VezaSetLanguageCode(c.language);
    ShowPicture(301);
    headless::ClearAnswers();
    headless::PushAnswer(headless::Kind::Pick, L"xdata:STPLAN=1/1");
    Cmd_OneWallPunchTxt();
    const std::vector<std::string> sheet = SplitCrLf(ex.copy.read(c.file));
    ASSERT_FALSE(sheet.empty());
    if (c.edition == 1) {
      const auto it = std::find_if(sheet.begin(), sheet.end(), [&](const std::string& l) { return l.rfind("  Comb      VEd2   MEd,x", 0) == 0; });
      ASSERT_TRUE(it != sheet.end() && it + 1 != sheet.end()) << JoinLines(sheet);
      const std::vector<double> p = SheetNumbers(*(it + 1));
      ASSERT_EQ(p.size(), 12u) << JoinLines(sheet);
      EXPECT_NEAR(p[4], 7000 + std::numbers::pi * 1100 / 2 + 1150, 0.5);
      EXPECT_EQ(p[5], 550);
      EXPECT_EQ(p[7], 1.60);
      EXPECT_EQ(p[10], 1100);
    } else {
      const std::vector<std::vector<double>> rows = ResultRows(sheet);
      ASSERT_EQ(rows.size(), 4u) << JoinLines(sheet);
      for (const std::vector<double>& v : rows) {
        ASSERT_EQ(v.size(), 17u) << JoinLines(sheet);
        EXPECT_EQ(v[5], 9400);
        EXPECT_EQ(v[6], 550);
        if (c.edition == 2) {
          EXPECT_EQ(v[13], 30);
          EXPECT_EQ(v[15], 30.0);
          continue;
        }
        EXPECT_EQ(v[7], 0.24);
        EXPECT_EQ(v[8], 0.59);
        EXPECT_EQ(v[13], 4.00);
        const double tau = v[2] * 1000 / (9400 * 550) + v[7] * v[3] * 1e6 * v[9] / (v[11] * 1e12) +
                           v[8] * v[4] * 1e6 * v[10] / (v[12] * 1e12);
        EXPECT_NEAR(v[16], std::min(50.0, 0.7 * (0.4 + 1.2 / 4) * 1.43 / tau), 0.015 * v[16]);
      }
      if (c.language == 1)
        EXPECT_EQ(rows, ResultRows(SplitCrLf(ex.copy.read("基础计算及结果输出/QEL-F单墙冲板计算书.out"))));
    }
    ExpectGolden(c.golden, WithFixedReportDate(ex.copy.read(c.file)));
  }
  VezaSetLanguageCode(0);
  g_pCurModel->m_nCodeType = 0;
}


// The lines of a sheet before its appendix of combinations (their names are the model's own).
std::vector<std::string> SheetProper(const std::vector<std::string>& sheet) {
  std::vector<std::string> out;
  for (const std::string& l : sheet) {
    if (l.find("附: 荷载组合表") != std::string::npos || l.find("Appendix: List of Load Combination") != std::string::npos)
      break;
    out.push_back(l);
  }
  return out;
}

// The numbers of a sheet line by line, the boxed notes, the time line and the section headings left out.
std::vector<std::vector<double>> SheetBodyNumbers(const std::vector<std::string>& sheet) {
  std::vector<std::vector<double>> out;
  for (const std::string& l : SheetProper(sheet)) {
    if (l.rfind("  *", 0) == 0 || l.rfind("*", 0) == 0 || l.find("计算时间") != std::string::npos ||
        l.find("Calculated On") != std::string::npos)
      continue;
    std::string body = l;
    if (!body.empty() && std::isdigit(static_cast<unsigned char>(body[0])) && body.find(". ") == 1) continue;
    if (body.rfind("一、", 0) == 0 || body.rfind("二、", 0) == 0 || body.rfind("三、", 0) == 0 || body.rfind("四、", 0) == 0 ||
        body.rfind("五、", 0) == 0)
      continue;
    std::vector<double> v = SheetNumbers(body);
    if (!v.empty()) out.push_back(v);
  }
  return out;
}

// The first line holding a character of the CJK ranges (U+3000 to U+9FFF, the full-width forms), else "".
std::string FirstChineseLine(const std::vector<std::string>& sheet) {
  for (const std::string& l : sheet)
    for (std::size_t i = 0; i < l.size(); ++i) {
      const unsigned char c = static_cast<unsigned char>(l[i]);
      if ((c & 0xF0) != 0xE0 || i + 2 >= l.size()) continue;
      const unsigned cp = ((c & 0x0Fu) << 12) | ((static_cast<unsigned char>(l[i + 1]) & 0x3Fu) << 6) |
                          (static_cast<unsigned char>(l[i + 2]) & 0x3Fu);
      if ((cp >= 0x3000 && cp <= 0x9FFF) || (cp >= 0xFF00 && cp <= 0xFFEF)) return l;
    }
  return "";
}

// The Chinese and English sheets of one member under each edition: the same rows and numbers in the same
// order (notes and headings aside), and no Chinese character in the English one. Members: the interior column
// Z-2 and the edge wall W-1 of "raft", Z-2 on a rigid upper pier (900 × 900 × 400: its faces 150 mm off the
// column's, within the spread of 400 mm at 1:1 (GB), 800 at 1:2 (EC2) and 200 at 1:0.5 (ACI), so no cone forms
// and the check prints no section), and pile ZH-6 of "pileraft".
TEST(RaftCheckSheets, BothLanguagesOfAMemberSheetCarryTheSameNumbers) {
  struct Member {
    const char* name;
    int picture;
    void (*command)();
    const wchar_t* layer;  // nullptr: picked by its plan number
    const wchar_t* set;
    std::vector<int> items;
    const char* cn[3];
    const char* en[3];
  };
  const Member column{"column", 608, Cmd_OneColumnPunchTxt, L"砼柱", L"STPLAN", {11, 2},
                      {"基础计算及结果输出/QEL-F单柱冲板计算书.out", "基础计算及结果输出EU/QEL-F单柱冲切、直剪计算书.out",
                       "基础计算及结果输出US/QEL-F单柱冲板计算书.out"},
                      {"基础计算及结果输出/QEL-F Result of Column Punching Raft.out", "基础计算及结果输出EU/QEL-F单柱冲板计算书.out",
                       "基础计算及结果输出US/QEL-F Result of Column Punching Raft.out"}};
  const Member wall{"wall", 608, Cmd_OneWallPunchTxt, L"砼墙", L"STPLAN", {1, 1},
                    {"基础计算及结果输出/QEL-F单墙冲板计算书.out", "基础计算及结果输出EU/QEL-F单墙冲切、直剪计算书.out",
                     "基础计算及结果输出US/QEL-F单墙冲板计算书.out"},
                    {"基础计算及结果输出/QEL-F Result of Wall Punching Raft.out", "基础计算及结果输出EU/QEL-F单墙冲板计算书.out",
                     "基础计算及结果输出US/QEL-F Result of Wall Punching Raft.out"}};
  const Member pile{"pile", 608, Cmd_OnePilePunchTxt, L"非承台桩", L"qz_Pile", {5},
                    {"基础计算及结果输出/QEL-F单桩冲板计算书.out", "基础计算及结果输出EU/QEL-F单桩冲切、直剪计算书.out",
                     "基础计算及结果输出US/QEL-F单桩冲板计算书.out"},
                    {"基础计算及结果输出/QEL-F Result of Pile Punching Raft.out", "基础计算及结果输出EU/QEL-F单桩冲板计算书.out",
                     "基础计算及结果输出US/QEL-F Result of Pile Punching Raft.out"}};
  const auto sheets = [](AnalysedExample& ex, const Member& m, int edition) {
    std::vector<std::string> out[2];
    for (const int language : {0, 1}) {
      g_pCurModel->m_nCodeType = edition;
      VezaSetLanguageCode(language);
      ShowPicture(m.picture);
      headless::ClearAnswers();
      if (m.layer != nullptr) {
        GraphicFunc::ClearCurrentMdl();
        GraphicFunc::OpenCurrentDB(1);
        huxLayer layer;
        layer.SetName(m.layer);
        std::uint64_t layerId = 0, id = 0;
        GraphicFunc::SetLayer(layer, 1, &layerId);
        GraphicFunc::SetCurrentLayer(layerId);
        GraphicFunc::AddCircle2d(0.0, 0.0, 100.0, &id);
        huxXDataArray data;
        for (int i : m.items) data.Add(huxXData(i));
        GraphicFunc::SetXDatasetAt(id, m.set, data);
        GraphicFunc::CloseCurrentDB();
        headless::PushAnswer(headless::Kind::Pick, std::to_wstring(id));
      } else {
        headless::PushAnswer(headless::Kind::Pick, L"xdata:STPLAN=1/1");
      }
      const unsigned failures = headless::FailureCount();
      m.command();
      EXPECT_EQ(headless::FailureCount(), failures) << "language " << language;
      const std::string file = language == 0 ? m.cn[edition] : m.en[edition];
      out[language] = SplitCrLf(ex.copy.read(file));
      std::filesystem::remove(ex.copy.native() + "/" + file);
    }
    return std::pair(out[0], out[1]);
  };
  const auto compare = [](const std::vector<std::string>& cn, const std::vector<std::string>& en) {
    ASSERT_FALSE(cn.empty());
    ASSERT_FALSE(en.empty());
    EXPECT_EQ(FirstChineseLine(SheetProper(en)), "");
    const std::vector<std::vector<double>> a = SheetBodyNumbers(cn), b = SheetBodyNumbers(en);
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
      ASSERT_EQ(a[i], b[i]) << "numbers line " << i;
    EXPECT_EQ(a.size(), b.size());
  };
  {
    AnalysedExample ex("raft");
    ASSERT_TRUE(ex.loaded) << ex.output;
    BuildCombKindLists();
    for (int edition = 0; edition <= 2; ++edition) {
      for (const Member* m : {&column, &wall}) {
        SCOPED_TRACE(testing::Message() << m->name << " edition " << edition);
        const auto [cn, en] = sheets(ex, *m, edition);
        compare(cn, en);
      }
    }
    auto* pier = new CColumnPierDef();
    pier->kind = CColumnPierDef::kUpper;
    pier->x = pier->y = 900;
    pier->h = 400;
    g_pCurModel->m_aColumnPierDef.Add(pier);
    g_pCurModel->m_aColumn[1]->m_nPier = static_cast<int>(g_pCurModel->m_aColumnPierDef.GetSize()) - 1;
    for (int edition = 0; edition <= 2; ++edition) {
      SCOPED_TRACE(testing::Message() << "rigid upper pier, edition " << edition);
      const auto [cn, en] = sheets(ex, column, edition);
      compare(cn, en);
      // The punching check makes no section: its sheet ends at the line of the rigid step, in both languages;
      // only the direct shear of EC2 (at the column's faces) goes on to its loads.
      for (const auto* s : {&cn, &en}) {
        EXPECT_EQ(std::count_if(s->begin(), s->end(), [](const std::string& l) { return l.find("R/S=50") != std::string::npos; }), 1)
            << JoinLines(*s);
        EXPECT_EQ(std::count_if(s->begin(), s->end(), [](const std::string& l) { return l == "三、荷载信息" || l == "3. Load"; }),
                  edition == 1 ? 1 : 0)
            << JoinLines(*s);
      }
    }
    g_pCurModel->m_aColumn[1]->m_nPier = -1;
  }
  {
    AnalysedExample ex("pileraft");
    ASSERT_TRUE(ex.loaded) << ex.output;
    BuildCombKindLists();
    for (int edition = 0; edition <= 2; ++edition) {
      SCOPED_TRACE(testing::Message() << "pile, edition " << edition);
      const auto [cn, en] = sheets(ex, pile, edition);
      compare(cn, en);
    }
    g_pCurModel->m_nCodeType = 0;
  }
  headless::ClearAnswers();
  VezaSetLanguageCode(0);
}
// The check's own verdict ends a sheet at a rigid upper step: every body it left there (column, wall, combined
// walls) stops at the step's line, in Chinese and in English alike; a body on a step the check did not leave it
// on (state 1 without the verdict, a wall) goes on to its section.
TEST(RaftCheckSheets, RigidUpperStepEndsTheSheetOfEveryBodyTheCheckLeftThere) {
  PunchSheetData d;
  CPunchWorkspace w;
  for (const int kind : {kPunchColumn, kPunchWall, kPunchShortLimbGroup, kPunchLongLimbGroup}) {
    SCOPED_TRACE(kind);
    w.nSkip = kPunchSkipUpperStep;
    d.state = 1;
    EXPECT_TRUE(punchsheet::RigidEnd(d, kind, w));
    const std::string cn = punchsheet::RigidUpperLine(kind, false), en = punchsheet::RigidUpperLine(kind, true);
    EXPECT_NE(cn.find("R/S=50"), std::string::npos);
    EXPECT_NE(en.find("R/S=50"), std::string::npos);
    EXPECT_EQ(FirstChineseLine({en}), "") << en;
    EXPECT_NE(en.find(kind == kPunchColumn ? "column" : kind == kPunchWall ? "wall" : "combined wall"), std::string::npos) << en;
    w.nSkip = kPunchSkipNone;
    EXPECT_EQ(punchsheet::RigidEnd(d, kind, w), kind == kPunchColumn);
  }
}

// The same pile ZH-6 of "pileraft" in the other sheets. English, Chinese codes: the check of the Chinese
// sheet (same R/S, βhp, h0), one value per combination (Nl = max(N, 0)). ACI 318M-14: one row, d = h0 of the
// check, fc' 30.0, Cp ≥ 1. EC2 in Chinese: punching then direct shear in one file, β 1.00 and no moments for
// a pile, k = 1 + √(200/d) ≤ 2; in English the same rows (the Chinese sheets wrote only the appendix).
TEST(RaftCheckSheets, PileSheetsOfTheOtherEditionsAndLanguages) {
  AnalysedExample ex("pileraft");
  ASSERT_TRUE(ex.loaded) << ex.output;
  BuildCombKindLists();
  const auto pick = [&](int language, int edition) {
    g_pCurModel->m_nCodeType = edition;
    VezaSetLanguageCode(language);
    ShowPicture(608);
    GraphicFunc::ClearCurrentMdl();
    GraphicFunc::OpenCurrentDB(1);
    const std::uint64_t pile = TaggedEntity(L"非承台桩", L"qz_Pile", {5});
    GraphicFunc::CloseCurrentDB();
    headless::ClearAnswers();
    headless::PushAnswer(headless::Kind::Pick, std::to_wstring(pile));
    Cmd_OnePilePunchTxt();
  };
  const auto rowAfter = [](const std::vector<std::string>& sheet, const std::string& head, int skip = 0) {
    int seen = 0;
    for (std::size_t i = 0; i + 1 < sheet.size(); ++i)
      if (sheet[i].rfind(head, 0) == 0 && seen++ == skip) return SheetNumbers(sheet[i + 1]);
    return std::vector<double>{};
  };
  pick(0, 0);
  const std::vector<double> gb = rowAfter(ex.Lines("QEL-F单桩冲板计算书.out"), "  桩编号  Comb");
  ASSERT_EQ(gb.size(), 8u);

  pick(1, 0);
  const std::vector<std::string> en = ex.Lines("QEL-F Result of Pile Punching Raft.out");
  const std::vector<double> e = rowAfter(en, "  Column No.  Comb");
  ASSERT_EQ(e.size(), 8u) << JoinLines(en);
  EXPECT_EQ(e[0], 6);
  EXPECT_EQ(e[4], gb[4]);  // βhp
  EXPECT_EQ(e[6], gb[6]);  // h0
  EXPECT_EQ(e[7], gb[7]);  // R/S
  for (const std::string& l : en)
    if (l.rfind("  (", 0) == 0 && SheetNumbers(l).size() == 2) {
      EXPECT_GE(SheetNumbers(l)[1], 0.0) << l;
    }
  EXPECT_NE(std::find(en.begin(), en.end(), "Appendix: List of Load Combination"), en.end());
  EXPECT_EQ(DrawnTexts("P1"), std::vector<std::string>{});  // no corner labels on the English sheet
  ExpectGolden("pileraft-punch-pile-en.out", WithFixedReportDate(ex.copy.read(std::string(kResult) + "QEL-F Result of Pile Punching Raft.out")));

  pick(0, 2);
  const std::vector<std::string> aci = SplitCrLf(ex.copy.read("基础计算及结果输出US/QEL-F单桩冲板计算书.out"));
  const std::vector<double> a = rowAfter(aci, "  桩编号  Comb");
  ASSERT_EQ(a.size(), 8u) << JoinLines(aci);
  EXPECT_EQ(a[0], 6);
  EXPECT_EQ(a[5], 30.0);
  EXPECT_GE(a[6], 1.0);
  // ACI 318M-14 22.6.5.2 with β 1 and αs 20: φ vc = 0.75 √30 min(0.33, 0.51, 0.083 (2 + 20 d/Pcr)) times Cp,
  // against VEd3/(Pcr d); Pcr = 4 (480 + 550) = 4120 for the 480 mm square of the 600 mm round pile.
  EXPECT_EQ(a[3], 4120);
  const double phiVc = 0.75 * std::sqrt(30.0) * std::min({0.33, 0.51, 0.083 * (2 + 20 * a[4] / a[3])}) * a[6];
  EXPECT_NEAR(a[7], std::min(50.0, phiVc * a[3] * a[4] / (a[2] * 1000)), 0.005 * a[7]);
  ExpectGolden("pileraft-punch-pile-aci.out", WithFixedReportDate(ex.copy.read("基础计算及结果输出US/QEL-F单桩冲板计算书.out")));

  for (const int language : {0, 1}) {
    SCOPED_TRACE(language);
    pick(language, 1);
    const std::string file =
        language == 0 ? "基础计算及结果输出EU/QEL-F单桩冲切、直剪计算书.out" : "基础计算及结果输出EU/QEL-F单桩冲板计算书.out";
    const std::vector<std::string> ec2 = SplitCrLf(ex.copy.read(file));
    ExpectGolden(language == 0 ? "pileraft-punch-pile-ec2.out" : "pileraft-punch-pile-ec2-en.out",
                 WithFixedReportDate(ex.copy.read(file)));
    const std::vector<double> p = rowAfter(ec2, "  Comb      VEd2   MEd,x");
    ASSERT_EQ(p.size(), 12u) << JoinLines(ec2);
    EXPECT_EQ(p[2], 0.0);
    EXPECT_EQ(p[3], 0.0);
    EXPECT_EQ(p[6], 1.00);
    EXPECT_NEAR(p[7], std::min(2.0, 1 + std::sqrt(200 / p[5])), 0.005 + 1e-9);
    const std::vector<double> q = rowAfter(ec2, "  Comb       VEd   MEd,x");
    ASSERT_EQ(q.size(), 11u) << JoinLines(ec2);
    EXPECT_EQ(q[6], 1.00);
    EXPECT_EQ(std::count(ec2.begin(), ec2.end(), language == 0 ? "一、基本说明" : "1. General"), 2);
  }
  VezaSetLanguageCode(0);
  g_pCurModel->m_nCodeType = 0;
}

// The EC2 sheets of pile ZH-9 of "pileraft", a 600 mm round pile at (0, 8000) by the slab edge x = −1000: the check
// stands a 600 mm square for it and runs its control section 2d = 1100 from the square, its fillets of
// 1100 + 600/2 = 1400 about the pile centre meeting at (1400, 8000). The sheets print that side (bp = 600) and
// each vertex of the section once.
TEST(RaftCheckSheets, Ec2PileSheetsPrintTheSquareOfTheCheckAndEachVertexOnce) {
  AnalysedExample ex("pileraft");
  ASSERT_TRUE(ex.loaded) << ex.output;
  BuildCombKindLists();
  g_pCurModel->m_nCodeType = 1;
  for (const int language : {0, 1}) {
    SCOPED_TRACE(language);
    VezaSetLanguageCode(language);
    ShowPicture(608);
    GraphicFunc::ClearCurrentMdl();
    GraphicFunc::OpenCurrentDB(1);
    const std::uint64_t pile = TaggedEntity(L"非承台桩", L"qz_Pile", {8});
    GraphicFunc::CloseCurrentDB();
    headless::ClearAnswers();
    headless::PushAnswer(headless::Kind::Pick, std::to_wstring(pile));
    Cmd_OnePilePunchTxt();
    const std::vector<std::string> sheet = SplitCrLf(ex.copy.read(
        language == 0 ? "基础计算及结果输出EU/QEL-F单桩冲切、直剪计算书.out" : "基础计算及结果输出EU/QEL-F单桩冲板计算书.out"));
    ASSERT_FALSE(sheet.empty());
    EXPECT_EQ(std::count(sheet.begin(), sheet.end(), "  bp = 600"), 2) << JoinLines(sheet);
    EXPECT_EQ(std::count(sheet.begin(), sheet.end(), "  bp = 480"), 0);
    // The first point table after the section's heading: the punching section.
    const auto head = std::find_if(sheet.begin(), sheet.end(), [](const std::string& l) {
      return l.find("冲切临界截面坐标(正方形向外偏移2d)") != std::string::npos ||
             l.find("Coordinates of the critical section in the global coordinate system") != std::string::npos;
    });
    ASSERT_NE(head, sheet.end()) << JoinLines(sheet);
    std::vector<std::vector<double>> points;
    for (auto it = head + 2; it != sheet.end() && !it->empty(); ++it) {
      std::vector<double> v = SheetNumbers(*it);
      ASSERT_EQ(v.size(), 3u) << *it;  // No.i x y
      points.push_back({v[1], v[2]});
    }
    ASSERT_GT(points.size(), 10u);
    int meet = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
      EXPECT_NE(points[i], points[(i + 1) % points.size()]) << i;
      // On the fillet, or up to 0.2 % outside it where the chords take the arc's length (printed to 1 mm).
      const double rad = std::hypot(points[i][0], points[i][1] - 8000);
      if (points[i][0] > 1) EXPECT_TRUE(rad > 1400 - 1 && rad < 1400 * 1.002 + 1) << i << " " << rad;
      meet += points[i] == std::vector<double>{1400, 8000};
    }
    EXPECT_EQ(meet, 1);
  }
  VezaSetLanguageCode(0);
  g_pCurModel->m_nCodeType = 0;
}

// The thickened area FB-2 of "pileraft" (the 2.4 m square from (4800, 4800) to (7200, 7200), 400 mm below the
// 600 mm slab, the 600 × 600 column Z-2 at its centre), picked on its layer, in every sheet. The area is the lower
// step under its column and stands out 900 mm beyond the column faces (more than cover + 10 = 50 mm): not rigid,
// so the area punches the raft's own depth, the section lying in the slab outside the area. GB 50007-2011
// 8.4.7: h0 = 600 − 50 = 550, section h0/2 outside the edges (4525 to 7475), um = 4 × (2400 + 550) = 11800,
// βs = 1 → 2, R/S = 0.7 (0.4 + 1.2/2) · 1.43 / (Fl/(um h0)): Fl 2347.2, τ 0.3617, R/S 2.768; Is = c1 h0³/6 +
// c1³ h0/6 + c2 h0 c1²/2 = 9.4948 m⁴ (c 2950). ACI 318M-14 22.6.4.1 and 22.6.5.2: d/2 outside, the same
// perimeter; on b0 11800 φvc = 0.75 · 0.083 (2 + 40 · 550/11800) √30 = 1.3176 governs (0.33 gives 1.3556,
// 0.17 (1 + 2/1) more): R/S 3.643.
TEST(RaftCheckSheets, ThickenedAreaSheetsOfThePileRaft) {
  AnalysedExample ex("pileraft");
  ASSERT_TRUE(ex.loaded) << ex.output;
  BuildCombKindLists();
  const struct {
    int language, edition;
    const char* file;
    const char* golden;
  } cases[] = {
      {0, 0, "基础计算及结果输出/QEL-F加厚区冲板计算书.out", "pileraft-punch-thick-gb.out"},
      {1, 0, "基础计算及结果输出/QEL-F Result of Over-thickening Area Punching Raft.out", "pileraft-punch-thick-en.out"},
      {0, 1, "基础计算及结果输出EU/QEL-F加厚区冲切、直剪计算书.out", "pileraft-punch-thick-ec2.out"},
      {1, 1, "基础计算及结果输出EU/QEL-F加厚区冲板计算书.out", "pileraft-punch-thick-ec2-en.out"},
      {0, 2, "基础计算及结果输出US/QEL-F加厚区冲板计算书.out", "pileraft-punch-thick-aci.out"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    g_pCurModel->m_nCodeType = c.edition;
    VezaSetLanguageCode(c.language);
    ShowPicture(608);
    GraphicFunc::ClearCurrentMdl();
    GraphicFunc::OpenCurrentDB(1);
    const std::uint64_t area = TaggedEntity(L"加厚区", L"qz_Raft", {1});
    GraphicFunc::CloseCurrentDB();
    headless::ClearAnswers();
    headless::PushAnswer(headless::Kind::Pick, std::to_wstring(area));
    Cmd_OneColumnPierPunchTxt();
    EXPECT_EQ(headless::PendingAnswers(headless::Kind::Pick), 0u);
    const std::vector<std::string> sheet = SplitCrLf(ex.copy.read(c.file));
    ASSERT_FALSE(sheet.empty());
    const auto has = [&](const std::string& text) {
      return std::any_of(sheet.begin(), sheet.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
    };
    EXPECT_TRUE(has("FB-2")) << JoinLines(sheet);
    EXPECT_TRUE(has("4800      4800") && has("7200      7200")) << JoinLines(sheet);
    EXPECT_FALSE(has("【刚性下柱墩】") || has("rigid lower pier")) << JoinLines(sheet);
    if (c.edition != 1) {
      EXPECT_TRUE(has("4525      4525") && has("7475      7475")) << JoinLines(sheet);
      const std::vector<std::vector<double>> rows = ResultRows(sheet);
      ASSERT_EQ(rows.size(), 4u) << JoinLines(sheet);
      for (const std::vector<double>& r : rows) {
        ASSERT_EQ(r.size(), 17u) << JoinLines(sheet);
        EXPECT_EQ(r[5], 11800);
        EXPECT_EQ(r[6], 550);
        const double stress = r[2] * 1000 / (11800 * 550);
        const double resist = c.edition == 0 ? 0.7 * (0.4 + 1.2 / 2) * 1.43
                                             : 0.75 * 0.083 * (2 + 40 * 550.0 / 11800) * std::sqrt(30.0);
        EXPECT_NEAR(r[16], resist / stress, 0.006);
      }
    } else {
      // EN 1992-1-1 6.4.2(8)-(11): the area is the column's head, lH 900 > 2hH 800, so both sections are
      // checked and the one outside the area governs: 2d = 1100 beyond its edges (3700 to 8300),
      // u = 4·2400 + 2π·1100 = 16511.5 (6.4.2(1), the fillets at their arc length), d 550, k 1.60, vmin
      // 0.3892 above vRd,c 0.3609 (ρ1 0.0022); inside (u 8055, dH 950, 2dH/a = 1900/900) it is 1.7 times safer.
      EXPECT_TRUE(has("3700      4800") && has("8300      7200") && has("4800      8300")) << JoinLines(sheet);
      std::vector<double> r;
      for (std::size_t i = 0; i + 1 < sheet.size() && r.empty(); ++i)
        if (sheet[i].find("Pcr     d") != std::string::npos) r = SheetNumbers(sheet[i + 1]);
      ASSERT_GE(r.size(), 12u) << JoinLines(sheet);
      r.erase(r.begin(), r.end() - 12);
      EXPECT_EQ(r[4], 16512);
      EXPECT_EQ(r[5], 550);
      EXPECT_EQ(r[10], 1100);
      const double k = 1 + std::sqrt(200.0 / 550), vmin = 0.035 * std::pow(k, 1.5) * std::sqrt(30.0);
      EXPECT_NEAR(r[11], vmin * (9600 + 2 * std::numbers::pi * 1100) * 550 / (r[1] * 1000), 0.006);
      EXPECT_GT(r[11], 1.0);
    }
    EXPECT_TRUE(has(c.language == 1 ? "Appendix: List of Load Combination" : "附: 荷载组合表"));
    ExpectGolden(c.golden, WithFixedReportDate(ex.copy.read(c.file)));
  }
  VezaSetLanguageCode(0);
  g_pCurModel->m_nCodeType = 0;
}

// An upper column pier 1800 × 1800 × 400 under Z-2 of "raft" (interior, 600 mm C30 slab, h0 550), picked on
// the pier layer. The pier punches the slab (GB 50007-2011 8.4.7): hull corners at 5100 and 6900,
// um = 4 × (1800 + 550) = 9400, Is = c h0³/6 + c³ h0/6 + c h0 c²/2 = 4.8237 m⁴ (c = 2350), βs 2.00, αs 0.40,
// βhp 1.00, ft 1.43 and R/S = 1.001 MPa / τ per corner.
TEST(RaftCheckSheets, PierSheetOfAColumnPier) {
  AnalysedExample ex("raft");
  ASSERT_TRUE(ex.loaded) << ex.output;
  g_pCurModel->m_nCodeType = 0;
  VezaSetLanguageCode(0);
  BuildCombKindLists();
  auto* pier = new CColumnPierDef();
  pier->kind = CColumnPierDef::kUpper;
  pier->x = pier->y = 1800;
  pier->h = 400;
  g_pCurModel->m_aColumnPierDef.Add(pier);
  g_pCurModel->m_aColumn[1]->m_nPier = static_cast<int>(g_pCurModel->m_aColumnPierDef.GetSize()) - 1;
  ShowPicture(608);
  GraphicFunc::ClearCurrentMdl();
  GraphicFunc::OpenCurrentDB(1);
  const std::uint64_t tagged = TaggedEntity(L"柱", L"qz_ColumnPier", {1});
  GraphicFunc::CloseCurrentDB();
  headless::ClearAnswers();
  headless::PushAnswer(headless::Kind::Pick, std::to_wstring(tagged));
  Cmd_OneColumnPierPunchTxt();
  const std::vector<std::string> sheet = ex.Lines("QEL-F柱墩冲板计算书.out");
  ASSERT_FALSE(sheet.empty());
  const auto has = [&](const std::string& line) { return std::find(sheet.begin(), sheet.end(), line) != sheet.end(); };
  EXPECT_TRUE(has("  No.1          5100      5100")) << JoinLines(sheet);
  EXPECT_TRUE(has("  No.3          6900      6900"));
  const std::vector<std::vector<double>> rows = ResultRows(sheet);
  ASSERT_FALSE(rows.empty()) << JoinLines(sheet);
  for (const std::vector<double>& v : rows) {
    ASSERT_EQ(v.size(), 17u);
    EXPECT_EQ(v[5], 9400);
    EXPECT_NEAR(v[11], 4.8237, 1e-4);
    EXPECT_EQ(v[6], 550);
    EXPECT_EQ(v[7], 0.40);
    EXPECT_EQ(v[13], 2.00);
    EXPECT_EQ(v[14], 1.00);
    EXPECT_EQ(v[15], 1.43);
    const double tau = v[2] * 1000 / (9400 * 550) + 0.40 * v[3] * 1e6 * v[9] / (v[11] * 1e12) +
                       0.40 * v[4] * 1e6 * v[10] / (v[12] * 1e12);
    EXPECT_NEAR(v[16], std::min(50.0, 1.001 / tau), 0.015 * v[16]);
  }
  ExpectGolden("raft-punch-pier-gb.out", WithFixedReportDate(ex.copy.read(std::string(kResult) + "QEL-F柱墩冲板计算书.out")));
  g_pCurModel->m_aColumn[1]->m_nPier = -1;
}

// Derived values by hand. βhp (GB 50010-2010 6.5.1): 1.00 up to h = 800, 0.90 from 2000, 0.95 at 1400. EC2
// (EN 1992-1-1 6.2.2): k = 1 + √(200/d) ≤ 2 gives 2.00 at d 200 and 1.50 at d 800; ρ1 = 0.078 fck^(2/3)/fyk is
// 0.0011 for C20 and fyk 500, raised to 0.0013, and 0.078 × 30^(2/3)/400 = 0.00188 for C30. Direct shear:
// vRd,max = 0.5 × 20 × 0.6 × (1 − 30/250) = 5.28 MPa for fck 30 and αcc 1.0. Tube verdicts: EC2 fails below
// 1.0 (0.999 prints 1.00 and fails), ACI 318M-14 below 0.995.
TEST(RaftCheckSheets, CoefficientsOfTheSheets) {
  for (const auto& [h, beta] : {std::pair{800.0, 1.00}, {1400.0, 0.95}, {2000.0, 0.90}, {700.0, 1.00}, {2500.0, 0.90}})
    EXPECT_NEAR(CalcuBetaHp_GB50010(h), beta, 1e-12) << h;
  EXPECT_DOUBLE_EQ(RaftPunchEc2K(200), 2.0);
  EXPECT_DOUBLE_EQ(RaftPunchEc2K(100), 2.0);
  EXPECT_DOUBLE_EQ(RaftPunchEc2K(800), 1.5);
  EXPECT_DOUBLE_EQ(RaftPunchEc2Rho1(20, 500), 0.0013);
  EXPECT_NEAR(RaftPunchEc2Rho1(30, 400), 0.078 * std::pow(30.0, 2.0 / 3.0) / 400, 1e-12);
  EXPECT_NEAR(TubeEc2VRdMax(30, 1.0), 5.28, 1e-12);
  // d 550, C30, fyk 400: k 1.603, vRd,c = 0.12 × 1.603 × (100 × 0.001883 × 30)^(1/3) = 0.3426 below
  // vmin = 0.035 × 1.603^1.5 × √30 = 0.3891.
  EXPECT_NEAR(TubeEc2VRd(550, 30, 400), 0.3891, 0.0005);
  EXPECT_TRUE(TubeCheckFails(0.999, 1));
  EXPECT_EQ(ReportFormat("%.2f", 0.999), "1.00");
  EXPECT_FALSE(TubeCheckFails(1.0, 1));
  EXPECT_FALSE(TubeCheckFails(0.995, 2));
  EXPECT_TRUE(TubeCheckFails(0.994, 2));
}

// The core tube of "raft" (3 m square about (6000, 6000), h0 550, C30) under EC2 and ACI 318M-14.
// EC2: control perimeter at 2d = 1100 with rounded corners (EN 1992-1-1 Figure 6.13), Pcr = 4 × 3000 + 2π × 1100 =
// 18911.5 mm (the mitred 4 × (3000 + 2 × 1100) = 20800 overstated it by 10 %); vRd = vmin =
// 0.035 × 1.603^1.5 × √30 = 0.389 MPa (vRd,c below it for any fyk ≥ 300); R/S = vRd Pcr d / VEd2. Direct shear at
// u0 = 12000 mm: R/S = vRd,max u0 d / VEd with vRd,max = 0.5 (αcc 30/1.5) 0.6 × 0.88. ACI: Pcr 14200 at d/2,
// d 550, fc' 30; with β 1 and αs 40 the least of 0.33, 0.51 and 0.083 (2 + 40 × 550/14200) = 0.295 times
// 0.75 √30 is 1.210 MPa, so R/S ≤ 1.210 Pcr d / VEd2 (moments only lower it).
TEST(RaftCheckSheets, CoreTubeSheetsUnderEc2AndAci) {
  AnalysedExample ex("raft");
  ASSERT_TRUE(ex.loaded) << ex.output;
  VezaSetLanguageCode(0);
  BuildCombKindLists();
  const auto run = [&](int edition) {
    g_pCurModel->m_nCodeType = edition;
    ShowPicture(605);
    GraphicFunc::ClearCurrentMdl();
    headless::ClearAnswers();
    headless::PushAnswer(headless::Kind::Pick, L"4500,4500;7500,4500;7500,7500;4500,7500");
    Cmd_NeitongPunchTxt();
    return SplitCrLf(ex.copy.read(edition == 1 ? "基础计算及结果输出EU/QEL-F内筒冲剪验算.out" : "基础计算及结果输出US/QEL-F内筒冲剪验算.out"));
  };
  // The value of the summary line `label` after the heading `block`.
  const auto value = [](const std::vector<std::string>& sheet, const char* block, const char* label) {
    auto it = std::find(sheet.begin(), sheet.end(), "  " + PadRight(block, 20));
    for (; it != sheet.end(); ++it)
      if (it->rfind("  " + PadRight(label, 10), 0) == 0) return std::atof(it->substr(12).c_str());
    return -1.0;
  };
  const std::vector<std::string> ec2 = run(1);
  ASSERT_NE(std::find(ec2.begin(), ec2.end(), "三、剪切验算"), ec2.end()) << JoinLines(ec2);
  EXPECT_NEAR(value(ec2, "冲切验算:", "Pcr"), 18911.5, 0.1);
  EXPECT_EQ(value(ec2, "冲切验算:", "d"), 550);
  const double ved2 = value(ec2, "冲切验算:", "VEd2");
  ASSERT_GT(ved2, 0.0);
  const double vmin = 0.035 * std::pow(1 + std::sqrt(200.0 / 550), 1.5) * std::sqrt(30.0);
  EXPECT_NEAR(value(ec2, "冲切验算:", "R/S"), std::min(50.0, vmin * 18.9115 * 550 / ved2), 0.015 * value(ec2, "冲切验算:", "R/S"));
  EXPECT_NEAR(value(ec2, "直剪验算:", "u0"), 12000, 1.0);
  const double ved = value(ec2, "直剪验算:", "VEd");
  ASSERT_GT(ved, 0.0);
  const double vmax = TubeEc2VRdMax(30, g_pCurModel->m_pCalPara->EuroConcreteCoef);
  EXPECT_NEAR(value(ec2, "直剪验算:", "R/S"), std::min(50.0, vmax * 12.0 * 550 / ved), 0.015 * value(ec2, "直剪验算:", "R/S"));
  int rows = 0;
  for (const std::string& l : ec2)
    if (l.rfind("  No.", 0) == 0) {
      const std::vector<double> v = SheetNumbers(l.substr(5));
      ASSERT_EQ(v.size(), 8u) << l;
      EXPECT_EQ(v[5], 550) << l;
      ++rows;
    }
  EXPECT_EQ(rows, 4);
  {
    // The picture draws the control perimeter the sheet takes: the closed path 5200 wide (3000 + 2 × 1100)
    // whose corners are arcs of 1100 about the tube's corners (chords of 10°: 8 inner vertices each), no
    // vertex at the mitred corner √2 × 2600 = 3677.0 from the centre.
    const std::string svg = CurrentDrawingSvg();
    bool found = false;
    for (std::size_t at = 0; (at = svg.find(" d=\"M", at)) != std::string::npos; ++at) {
      const std::string d = svg.substr(at + 5, svg.find('"', at + 5) - at - 5);
      if (d.back() != 'Z' || d.find('A') != std::string::npos) continue;
      std::vector<std::pair<double, double>> pts;
      std::istringstream in(d);
      for (std::string w; in >> w;)
        if (w[0] == 'M' || w[0] == 'L') pts.push_back({std::stod(w.substr(1)), std::stod(w.substr(w.find(',') + 1))});
      double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300;
      for (const auto& [x, y] : pts) x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
      if (std::fabs(x1 - x0 - 5200) > 1 || std::fabs(y1 - y0 - 5200) > 1) continue;
      int onArcs = 0;
      for (const auto& [x, y] : pts) {
        const double ax = std::fabs(x - (x0 + x1) / 2) - 1500, ay = std::fabs(y - (y0 + y1) / 2) - 1500;
        if (ax < 1 || ay < 1) continue;
        EXPECT_NEAR(std::hypot(ax, ay), 1100, 0.01) << d;
        ++onArcs;
      }
      EXPECT_EQ(onArcs, 32) << d;
      found = true;
    }
    EXPECT_TRUE(found) << svg;
  }
  ExpectGolden("raft-tube-ec2.out", WithFixedReportDate(ex.copy.read("基础计算及结果输出EU/QEL-F内筒冲剪验算.out")));

  const std::vector<std::string> aci = run(2);
  ASSERT_NE(std::find(aci.begin(), aci.end(), "二、受剪验算"), aci.end()) << JoinLines(aci);
  EXPECT_NEAR(value(aci, "冲切验算:", "Pcr"), 14200, 1.0);
  EXPECT_EQ(value(aci, "冲切验算:", "d"), 550);
  EXPECT_EQ(value(aci, "冲切验算:", "fc'"), 30.0);
  const double aved2 = value(aci, "冲切验算:", "VEd2");
  ASSERT_GT(aved2, 0.0);
  EXPECT_LE(value(aci, "冲切验算:", "R/S"), 1.210 * 14.2 * 550 / aved2 * 1.005);
  int shearRows = 0;
  for (const std::string& l : aci)
    if (l.rfind("  No.", 0) == 0) {
      const std::vector<double> v = SheetNumbers(l.substr(5));
      ASSERT_EQ(v.size(), 7u) << l;
      EXPECT_EQ(v[4], 550) << l;
      EXPECT_EQ(v[5], 30.0) << l;
      // φ 0.17 √fc' B d against VEd1 over the edge; the sections lie at d from the tube's faces (ACI 318M-14
      // 7.4.3.2): side 3000 + 2·550 = 4100.
      EXPECT_EQ(v[3], 4.1) << l;
      if (v[2] > 0) {
        EXPECT_NEAR(v[6], std::min(50.0, 0.1275 * std::sqrt(30.0) * 4100 * 550 / 1000 / v[2]), 0.005 * v[6] + 0.006) << l;
      }
      ++shearRows;
    }
  EXPECT_EQ(shearRows, 4);
  ExpectGolden("raft-tube-aci.out", WithFixedReportDate(ex.copy.read("基础计算及结果输出US/QEL-F内筒冲剪验算.out")));

  // In English the sheet is the edition's, where it checked by GB 50007-2011 8.4.8 (under EC2 it passed at 2.04 a
  // tube 6.4.4 fails at 0.99, under ACI it failed at 0.66 one 22.6.5.2 passes): every number the Chinese sheet
  // prints after its head, line for line, and its verdicts as OK, NO and "Not checked".
  const auto body = [](const std::vector<std::string>& sheet) {
    std::vector<std::string> lines;
    bool in = false;
    for (const std::string& l : sheet) {
      if (l.rfind("附: ", 0) == 0 || l.rfind("Appendix: ", 0) == 0) break;
      if (!l.empty() && l[0] != ' ') in = true;
      const bool verdict = l.ends_with("满足") || l.ends_with(" OK") || l.ends_with(" NO");
      if (in && l.rfind("  ", 0) == 0 && l.rfind("  *", 0) != 0 && (verdict || !SheetNumbers(l).empty()))
        lines.push_back(l);
    }
    return lines;
  };
  VezaSetLanguageCode(1);
  for (const auto& [edition, folder, golden] : {std::tuple{1, "基础计算及结果输出EU/", "raft-tube-ec2-en.out"},
                                                 std::tuple{2, "基础计算及结果输出US/", "raft-tube-aci-en.out"}}) {
    SCOPED_TRACE(edition);
    g_pCurModel->m_nCodeType = edition;
    ShowPicture(605);
    GraphicFunc::ClearCurrentMdl();
    headless::ClearAnswers();
    headless::PushAnswer(headless::Kind::Pick, L"4500,4500;7500,4500;7500,7500;4500,7500");
    const unsigned failures = headless::FailureCount();
    Cmd_NeitongPunchTxt();
    EXPECT_EQ(headless::FailureCount(), failures);
    const std::string text = ex.copy.read(std::string(folder) + "QEL-F Tube punching.out");
    const std::vector<std::string> en = body(SplitCrLf(text)), zh = body(edition == 1 ? ec2 : aci);
    ASSERT_EQ(en.size(), zh.size()) << JoinLines(en) << "\n" << JoinLines(zh);
    int verdicts = 0;
    for (std::size_t i = 0; i < zh.size(); ++i) {
      EXPECT_EQ(SheetNumbers(en[i]), SheetNumbers(zh[i])) << en[i] << " | " << zh[i];
      const bool fails = zh[i].ends_with("不满足"), passes = !fails && zh[i].ends_with("满足");
      if (fails || passes) {
        EXPECT_TRUE(en[i].ends_with(fails ? " NO" : " OK")) << en[i];
        ++verdicts;
      }
      if (zh[i].ends_with("未验算")) EXPECT_TRUE(en[i].ends_with(" Not checked")) << en[i];
    }
    EXPECT_EQ(verdicts, edition == 1 ? 6 : 5);
    EXPECT_EQ(text.find("GB50007"), std::string::npos);
    ExpectGolden(golden, WithFixedReportDate(text));
  }
  VezaSetLanguageCode(0);
  g_pCurModel->m_nCodeType = 0;
}

// Local compression of Z-2, a 600 × 600 column on the 600 mm C30 raft, Fl = 2160 kN, by edition:
// GB 50010-2010 6.6.1: Al = 600² = 360000 mm², Ab = (3 × 600)² = 3240000, βl = 3.00, fc 14.3, βc 1.00,
//   R/S = 1.35 × 1.00 × 3.00 × 14.3 × 360000 / 2160e3 = 9.6525;
// EN 1992-1-1 6.7: Ac1 = (600 + 600)² (depth 600), FRdu = Ac0 fcd sqrt(Ac1/Ac0) = 360000 × 20 × 2 = 14.4 MN,
//   R/S = 14400 / 2160 = 6.667;
// ACI 318M-14 22.8.3.2: sqrt(A2/A1) = (600 + 4 × 600)/600 = 5 → 2, φBn = 0.65 × 2 × 0.85 × 30 × 360000
//   = 11.934 MN, R/S = 11934 / 2160 = 5.525.
// The English sheet prints the check of the edition run: under the Chinese codes in their form, under EC2 and ACI
// in the words and the row of the English raft book (fcd 20.0, fc' 30.0, not GB 50010's fc 14.3, βc and βl).
TEST(RaftCheckSheets, LocalCompressionSheetOfAColumn) {
  AnalysedExample ex("raft");
  ASSERT_TRUE(ex.loaded) << ex.output;
  struct Case {
    int language, edition;
    const char* file;
    double rs;
    const char* verdict;
    const char* golden;
  } cases[] = {
      {0, 0, "基础计算及结果输出/QEL-F筏板局部受压计算书.out", 9.6525, "不配筋满足", "raft-compress-column-gb.out"},
      {0, 1, "基础计算及结果输出EU/QEL-F筏板局部受压计算书.out", 6.6667, "满足", "raft-compress-column-ec2.out"},
      {0, 2, "基础计算及结果输出US/QEL-F筏板局部受压计算书.out", 5.525, "满足", "raft-compress-column-aci.out"},
      {1, 0, "基础计算及结果输出/QEL-F Result of Raft Local Compression Checking.out", 9.6525, "Without indirect reinforcement",
       "raft-compress-column-en.out"},
      {1, 1, "基础计算及结果输出EU/QEL-F Result of Raft Local Compression Checking.out", 6.6667, "OK",
       "raft-compress-column-ec2-en.out"},
      {1, 2, "基础计算及结果输出US/QEL-F Result of Raft Local Compression Checking.out", 5.525, "OK",
       "raft-compress-column-aci-en.out"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    g_pCurModel->m_nCodeType = c.edition;
    VezaSetLanguageCode(c.language);
    ShowPicture(607);
    GraphicFunc::ClearCurrentMdl();
    headless::ClearAnswers();
    headless::PushAnswer(headless::Kind::Pick, L"xdata:STPLAN=11/2");
    GraphicFunc::OpenCurrentDB(1);
    TaggedEntity(L"砼柱", L"StPlan", {11, 2});
    GraphicFunc::CloseCurrentDB();
    Cmd_CompressTxt();
    const std::vector<std::string> sheet = SplitCrLf(ex.copy.read(c.file));
    // The result row follows the last header that starts with "Comb" (with "Member" the English raft book's row
    // of EC2 and ACI, its label first).
    const bool member = c.language == 1 && c.edition != 0;
    auto header = std::find_if(sheet.rbegin(), sheet.rend(),
                               [&](const std::string& l) { return l.rfind(member ? "  Member" : "  Comb", 0) == 0; });
    ASSERT_NE(header, sheet.rend()) << JoinLines(sheet);
    const std::string row = *(header.base());
    const std::vector<double> v = SheetNumbers(member ? row.substr(row.find(' ', 2)) : row);
    ASSERT_GE(v.size(), 6u) << row;
    EXPECT_EQ(v[1], 2160.0) << row;
    EXPECT_NEAR(v.back(), c.rs, 0.006) << row;
    EXPECT_NE(row.find(c.verdict), std::string::npos) << row;
    if (c.edition == 0) {
      ASSERT_EQ(v.size(), 8u) << row;
      EXPECT_EQ(v[2], 14.3);
      EXPECT_EQ(v[3], 1.00);
      EXPECT_EQ(v[4], 3.00);
      EXPECT_EQ(v[5], 360000);
      EXPECT_EQ(v[6], 3240000);
    }
    if (member) {
      // Comb, Nl, Ac0 (A1), Ac1 (A2), fcd = 1.0 × 30/1.5 (fc'), R/S.
      ASSERT_EQ(v.size(), 6u) << row;
      EXPECT_EQ(v[2], 360000) << row;
      EXPECT_EQ(v[4], c.edition == 1 ? 20.0 : 30.0) << row;
      // The areas by the edition's symbols (EN 1992-1-1 6.7 Ac0, Ac1; ACI 318M-14 22.8.3 A1, A2), none by GB
      // 50010's Al, Ab: Ac0 = A1 = 0.36 m², Ac1 = 1200² = 1.44 m², A2 = 3000² = 9.00 m².
      const std::string text = ex.copy.read(c.file);
      const bool ec2 = c.edition == 1;
      for (const char* line : {ec2 ? "Coordinate of Ac0:" : "Coordinate of A1:", ec2 ? "Coordinate of Ac1:" : "Coordinate of A2:",
                               ec2 ? "Ac0 = 0.36" : "A1 = 0.36", ec2 ? "Ac1 = 1.44" : "A2 = 9.00"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
      for (const char* gb : {"of Al", "of Ab", "Al(m*m)", "Ab(m*m)", "Al = ", "Ab = "}) EXPECT_EQ(text.find(gb), std::string::npos) << gb;
      EXPECT_NE(header->find(ec2 ? "Ac0         Ac1" : "A1          A2"), std::string::npos) << *header;
    }
    EXPECT_EQ(DrawnTexts("R/S="), std::vector<std::string>{ReportFormat("R/S=%.2f", v.back())});
    ExpectGolden(c.golden, WithFixedReportDate(ex.copy.read(c.file)));
  }
  VezaSetLanguageCode(0);
  g_pCurModel->m_nCodeType = 0;
}

// The same column with no load in any case: no basic combination presses it on the raft, the check has
// nothing to take, and the sheet of each edition says so instead of printing R/S 50.
TEST(RaftCheckSheets, LocalCompressionSheetOfAColumnWithoutLoadIsNotRequired) {
  AnalysedExample ex("raft");
  ASSERT_TRUE(ex.loaded) << ex.output;
  const int node = g_pCurModel->m_aColumn[1]->m_nZivNode;
  for (CLoad* lc : g_pCurModel->m_aLoad)
    for (CPointLoadArray* a : {&lc->m_aPointLoad2, &lc->m_aPointLoad3})
      if (node >= 0 && node < a->GetSize() && (*a)[node] != nullptr) (*a)[node]->dN = 0.0;
  const struct {
    int edition;
    const char* file;
  } cases[] = {{0, "基础计算及结果输出/QEL-F筏板局部受压计算书.out"},
               {1, "基础计算及结果输出EU/QEL-F筏板局部受压计算书.out"},
               {2, "基础计算及结果输出US/QEL-F筏板局部受压计算书.out"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    g_pCurModel->m_nCodeType = c.edition;
    ShowPicture(607);
    GraphicFunc::ClearCurrentMdl();
    headless::ClearAnswers();
    headless::PushAnswer(headless::Kind::Pick, L"xdata:STPLAN=11/2");
    GraphicFunc::OpenCurrentDB(1);
    TaggedEntity(L"砼柱", L"StPlan", {11, 2});
    GraphicFunc::CloseCurrentDB();
    Cmd_CompressTxt();
    const std::vector<std::string> sheet = SplitCrLf(ex.copy.read(c.file));
    auto header =
        std::find_if(sheet.rbegin(), sheet.rend(), [](const std::string& l) { return l.rfind("  Comb", 0) == 0; });
    ASSERT_NE(header, sheet.rend()) << JoinLines(sheet);
    const std::string row = *(header.base());
    EXPECT_NE(row.find("不需验算"), std::string::npos) << row;
    EXPECT_EQ(row.find("50.00"), std::string::npos) << row;
    EXPECT_NE(JoinLines(sheet).find("Z-2: 各基本组合下均无局部压力，Nl≤0，不需验算"), std::string::npos)
        << JoinLines(sheet);
  }
  g_pCurModel->m_nCodeType = 0;
}

// A column carried by foundation beams ("beams", no raft): the beam sheet in Chinese, under ACI and in English;
// under EC2, which has no beam form, the beam file takes the EC2 sheet of the check. A sheet whose file cannot
// be created (a folder in its place) is named on the command line and nothing is drawn.
// Z-5, 600 × 600 on C20 beams, Fl 2160 kN, Al = 0.36 m², Ab = 1.8² = 3.24 m²: GB 50010-2010 6.6.1 R/S =
// 1.35 × 1.00 × 3.00 × 9.6 × 360000 / 2160e3 = 6.48 (English too); EN 1992-1-1 6.7(3) b2 ≤ b1 + h = 1600 on the
// 1000 mm beams: Ac1 = 1600², 360000 × 13.33 × 1600/600 / 2160e3 = 5.926; ACI 318M-14 22.8.3.2 √(A2/A1) = 3 → 2,
// 0.65 × 2 × 0.85 × 20 × 360000 / 2160e3 = 3.683. The edition's sheets in either language print its inputs:
// EC2 Nl 2160, Ac0 360000, Ac1 2560000, fcd = 1.0 × 20 / 1.5 = 13.3; ACI A1 360000, A2 1800² = 3240000, fc' 20.0.
TEST(RaftCheckSheets, ColumnOnFoundationBeamsAndUnwritableSheets) {
  {
    AnalysedExample ex("beams");
    ASSERT_TRUE(ex.loaded) << ex.output;
    const struct {
      int language, edition;
      const char* file;
      const char* key;  // a line of the form
      const char* appendix;
      const char* golden;
      double rs;
    } cases[] = {
        {0, 0, "基础计算及结果输出/QEL-F地基梁局部受压计算书.out", "与地基梁相连构件类型:", "附: 荷载组合表",
         "beams-compress-column-gb.out", 6.48},
        {0, 1, "基础计算及结果输出EU/QEL-F地基梁局部受压计算书.out", "依据规范:  EC2 第6.7(2)条", "附: 荷载组合表",
         "beams-compress-column-ec2.out", 5.9259},
        {0, 2, "基础计算及结果输出US/QEL-F地基梁局部受压计算书.out", "以下输出地基梁局部受压验算结果", "附: 荷载组合表",
         "beams-compress-column-aci.out", 3.6833},
        {1, 0, "基础计算及结果输出/QEL-F Result of Base Beam Local Compression Checking.out",
         "Component type connected to raft:", "Appendix: List of Load Combination", "beams-compress-column-en.out",
         6.48},
        {1, 1, "基础计算及结果输出EU/QEL-F Result of Base Beam Local Compression Checking.out",
         "Code:      EN 1992-1-1, 6.7(2)", "Appendix: List of Load Combination", "beams-compress-column-ec2-en.out",
         5.9259},
        {1, 2, "基础计算及结果输出US/QEL-F Result of Base Beam Local Compression Checking.out",
         "Code:      ACI 318M-14, 22.8.3.2", "Appendix: List of Load Combination", "beams-compress-column-aci-en.out",
         3.6833},
    };
    for (const auto& c : cases) {
      SCOPED_TRACE(c.file);
      g_pCurModel->m_nCodeType = c.edition;
      VezaSetLanguageCode(c.language);
      ShowPicture(607);
      GraphicFunc::ClearCurrentMdl();
      GraphicFunc::OpenCurrentDB(1);
      const std::uint64_t column = TaggedEntity(L"砼柱", L"STPLAN", {11, 5});
      GraphicFunc::CloseCurrentDB();
      headless::ClearAnswers();
      headless::PushAnswer(headless::Kind::Pick, std::to_wstring(column));
      Cmd_CompressTxt();
      const std::vector<std::string> sheet = SplitCrLf(ex.copy.read(c.file));
      ASSERT_FALSE(sheet.empty());
      const auto has = [&](const std::string& text) {
        return std::any_of(sheet.begin(), sheet.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
      };
      EXPECT_TRUE(has(c.key)) << JoinLines(sheet);
      EXPECT_TRUE(has("Z-5")) << JoinLines(sheet);
      EXPECT_TRUE(has(c.appendix));
      auto header = std::find_if(sheet.rbegin(), sheet.rend(), [](const std::string& l) { return l.rfind("  Comb", 0) == 0; });
      ASSERT_NE(header, sheet.rend());
      const std::vector<double> row = SheetNumbers(*header.base());
      ASSERT_FALSE(row.empty());
      EXPECT_NEAR(row.back(), c.rs, 0.006) << *header.base();
      if (c.edition != 0) {
        // Comb, Nl, Ac0 (A1), Ac1 (A2), fcd (fc'), R/S; the verdict in the sheet's language; no GB 50010 term.
        ASSERT_EQ(row.size(), 6u) << *header.base();
        EXPECT_EQ(row[1], 2160.0);
        EXPECT_EQ(row[2], 360000);
        EXPECT_EQ(row[3], c.edition == 1 ? 2560000 : 3240000);
        EXPECT_EQ(row[4], c.edition == 1 ? 13.3 : 20.0);
        const std::string verdict = c.language == 1 ? "  OK" : " 满足";
        EXPECT_TRUE(header.base()->ends_with(verdict)) << *header.base();
        EXPECT_FALSE(has("βc")) << JoinLines(sheet);
        EXPECT_FALSE(has("GB50010")) << JoinLines(sheet);
      }
      EXPECT_EQ(DrawnTexts("R/S=").size(), 1u);
      ExpectGolden(c.golden, WithFixedReportDate(ex.copy.read(c.file)));
    }
    VezaSetLanguageCode(0);
    g_pCurModel->m_nCodeType = 0;
  }
  AnalysedExample ex("raft");
  ASSERT_TRUE(ex.loaded) << ex.output;
  g_pCurModel->m_nCodeType = 0;
  VezaSetLanguageCode(0);
  std::filesystem::create_directories(ex.copy.native() + "/" + kResult + "QEL-F筏板局部受压计算书.out");
  ShowPicture(607);
  GraphicFunc::ClearCurrentMdl();
  GraphicFunc::OpenCurrentDB(1);
  const std::uint64_t column = TaggedEntity(L"砼柱", L"STPLAN", {11, 2});
  GraphicFunc::CloseCurrentDB();
  headless::ClearAnswers();
  headless::PushAnswer(headless::Kind::Pick, std::to_wstring(column));
  LogCapture log;
  Cmd_CompressTxt();
  EXPECT_TRUE(log.Has("QEL-F筏板局部受压计算书.out")) << testing::PrintToString(log.lines);
  EXPECT_TRUE(DrawnTexts("R/S=").empty());
}

// The core tube of "raft": a 3 m square outline about (6000, 6000) on the 600 mm C30 raft, h0 = 600 − 50 = 550.
// GB 50007-2011 8.4.8: um = 4 × (3000 + 550) = 14200 mm (the section at h0/2), βhp 1.00, ft 1.43, η 1.25,
// R/S = 0.7 βhp ft / η × um h0 / Fl; the shear sections at h0 (8.4.10) have h0 550 and βhs 1.00 (h0 ≤ 800).
TEST(RaftCheckSheets, CoreTubeSheetUnderTheChineseCodes) {
  AnalysedExample ex("raft");
  ASSERT_TRUE(ex.loaded) << ex.output;
  g_pCurModel->m_nCodeType = 0;
  VezaSetLanguageCode(0);
  BuildCombKindLists();
  ShowPicture(605);
  GraphicFunc::ClearCurrentMdl();
  headless::ClearAnswers();
  headless::PushAnswer(headless::Kind::Pick, L"4500,4500;7500,4500;7500,7500;4500,7500");
  Cmd_NeitongPunchTxt();
  const std::vector<std::string> sheet = ex.Lines("QEL-F内筒冲剪验算.out");
  const auto has = [&](const std::string& line) { return std::find(sheet.begin(), sheet.end(), line) != sheet.end(); };
  ASSERT_TRUE(has("一、冲切验算")) << JoinLines(sheet);
  EXPECT_TRUE(has("二、受剪验算"));
  const auto value = [&](const char* label) {
    const std::string row = SheetRow(sheet, PadRight(label, 10));
    return std::atof(row.substr(12).c_str());
  };
  EXPECT_EQ(value("um"), 14.2);
  EXPECT_EQ(value("h0"), 550);
  EXPECT_EQ(value("βhp"), 1.00);
  EXPECT_EQ(value("ft"), 1.43);
  EXPECT_EQ(value("η"), 1.25);
  const double fl = value("Fl");
  ASSERT_GT(fl, 0.0);
  EXPECT_NEAR(value("R/S"), 0.7 * 1.0 * 1.43 / 1.25 * 14.2 * 550 / fl, 0.015 * value("R/S"));
  int shearRows = 0;
  for (const std::string& l : sheet) {
    if (l.rfind("  No.", 0) != 0) continue;
    const std::vector<double> v = SheetNumbers(l.substr(5));
    ASSERT_EQ(v.size(), 8u) << l;  // number, comb, Vs, βhs, ft, bw, h0, R/S ("—" for α: a = h0, no span)
    EXPECT_EQ(v[3], 1.00) << l;
    EXPECT_EQ(v[6], 550) << l;
    ++shearRows;
  }
  EXPECT_EQ(shearRows, 4);
  EXPECT_FALSE(DrawnTexts("No.4").empty());
  ExpectGolden("raft-tube-gb.out", WithFixedReportDate(ex.copy.read(std::string(kResult) + "QEL-F内筒冲剪验算.out")));

  // The English sheet takes the Chinese rule: the same punching summary.
  VezaSetLanguageCode(1);
  GraphicFunc::ClearCurrentMdl();
  headless::PushAnswer(headless::Kind::Pick, L"4500,4500;7500,4500;7500,7500;4500,7500");
  Cmd_NeitongPunchTxt();
  const std::vector<std::string> en = ex.Lines("QEL-F Tube punching.out");
  const auto enValue = [&](const char* label) { return std::atof(SheetRow(en, PadRight(label, 10)).substr(12).c_str()); };
  EXPECT_EQ(enValue("um"), 14.2) << JoinLines(en);
  EXPECT_EQ(enValue("R/S"), value("R/S"));
  ExpectGolden("raft-tube-en.out", WithFixedReportDate(ex.copy.read(std::string(kResult) + "QEL-F Tube punching.out")));
  VezaSetLanguageCode(0);

  // Outlines that cannot be checked: two points, a vertex outside every raft.
  for (const wchar_t* answer : {L"4500,4500;7500,4500", L"4500,4500;7500,4500;7500,7500;-9000,7500"}) {
    LogCapture log;
    headless::PushAnswer(headless::Kind::Pick, answer);
    Cmd_NeitongPunchTxt();
    EXPECT_TRUE(log.Has("内筒外轮廓输入有误!")) << testing::PrintToString(log.lines);
  }
}

// A section line across "raft" at y = 3000 under EC2 in Chinese: EN 1992-1-1 6.2.2(1) without steel across
// the face (ρl = 0). The face runs over the whole 14 m raft; the sides are 14 × 4 = 56 m² and 14 × 10 = 140 m²;
// d = 600 − 50 = 550, k = 1 + √(200/550) = 1.603, vmin = 0.035 × 1.603^1.5 × √30 = 0.3891 MPa governs:
// VRd,c = 0.3891 × 550 = 213.99 kN/m, R/S = 213.99 / (Vs per metre).
TEST(RaftCheckSheets, RaftShearSheetUnderEc2InChinese) {
  AnalysedExample ex("raft");
  ASSERT_TRUE(ex.loaded) << ex.output;
  g_pCurModel->m_nCodeType = 1;
  VezaSetLanguageCode(0);
  BuildCombKindLists();
  headless::ClearAnswers();
  headless::PushAnswer(headless::Kind::Pick, L"-2000,3000;14000,3000");
  GraphicFunc::ClearCurrentMdl();
  GraphicFunc::OpenCurrentDB(1);
  TaggedEntity(L"承台", L"qz_Dais", {0});  // a layer the section line does not snap to
  GraphicFunc::CloseCurrentDB();
  kovcmd::SetObjectSnap(1);
  kovcmd::SetPolarTrack(1);
  Cmd_RaftShearTxt();
  // The drafting aids come back as they were; the layers outside the line's own stay locked.
  EXPECT_EQ(kovcmd::GetObjectSnap(), 1);
  EXPECT_EQ(kovcmd::GetPolarTrack(), 1);
  const drawing::Layer* cap = drawing::Current().FindLayerByName(L"承台");
  const drawing::Layer* result = drawing::Current().FindLayerByName(L"计算结果1");
  ASSERT_NE(cap, nullptr);
  ASSERT_NE(result, nullptr);
  EXPECT_TRUE(cap->rec.IsLocked());
  EXPECT_FALSE(result->rec.IsLocked());
  const std::vector<std::string> sheet = SplitCrLf(ex.copy.read("基础计算及结果输出EU/QEL-F筏板受剪验算.out"));
  ASSERT_GT(sheet.size(), 10u);
  EXPECT_EQ(sheet[1], "  *                           qel-F 筏板受剪计算书                                 *");
  EXPECT_NE(std::find(sheet.begin(), sheet.end(), "  以下输出筏板 FB-1 的受剪验算结果"), sheet.end());
  // The value column of a result row.
  const auto value = [&](const char* label) {
    const std::string row = SheetRow(sheet, label);
    return std::atof(row.substr(row.find_last_of(' ') + 1).c_str());
  };
  const double vs = value("Vs(kN/m)");
  const auto has = [&](const char* text) {
    return std::any_of(sheet.begin(), sheet.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
  };
  EXPECT_TRUE(has("依据规范: EN1992-1-1第6.2.2(1)条"));
  EXPECT_TRUE(has("VRd,c = max(CRd,c*k*power(100*ρl*fck,1/3), vmin)*bw*d"));
  EXPECT_FALSE(has("GB50007"));
  EXPECT_EQ(SheetRow(sheet, "βhs"), "<none>");
  EXPECT_EQ(value("d(mm)"), 550);
  EXPECT_EQ(value("fck(MPa)"), 30.0);
  EXPECT_EQ(value("k         "), 1.603);
  EXPECT_EQ(value("ρl"), 0.0);
  EXPECT_EQ(value("vmin(MPa)"), 0.3891);
  EXPECT_EQ(value("VRd,c"), 214.0);
  EXPECT_NEAR(value("R/S"), std::min(50.0, 213.99 / vs), 0.006);
  // The ratio at the middle of the face (6000, 3000), half the drawer's text height.
  int labels = 0;
  ASSERT_NE(g_pDrawer, nullptr);
  for (const drawing::Entity& e : drawing::Current().entities)
    if (e.kind == huxEntityKind::Text && ReportText(e.text.c_str()) == ReportFormat("%.2f", value("R/S")) &&
        std::fabs(e.pts[0].x - 6000) < 1 && std::fabs(e.pts[0].y - 3000) < 1) {
      EXPECT_DOUBLE_EQ(e.height, 0.5 * g_pDrawer->textSize);
      ++labels;
    }
  EXPECT_EQ(labels, 1);

  std::vector<std::unique_ptr<CShearMember>> members;
  CollectShearMembers(ExampleRun(), geLine2d(gePoint2d(-2000, 3000), gePoint2d(14000, 3000)), members);
  ASSERT_EQ(members.size(), 1u);
  EXPECT_NEAR(members[0]->m_face.Length(), 14000, 1e-6);
  EXPECT_NEAR(members[0]->m_sideA.Area() + members[0]->m_sideB.Area(), 196e6, 1.0);
  EXPECT_NEAR(std::min(members[0]->m_sideA.Area(), members[0]->m_sideB.Area()), 56e6, 1.0);
  g_pCurModel->m_nCodeType = 0;
}

// "pileraft": its first raft has id 0 and the area under node 4 (4800-7200 square) is thickened by 400 under
// it. A section at y = 6000 runs on the 600 mm raft and crosses that area, where the section is 1000 deep.
TEST(RaftCheckSheets, ShearSectionOverTheThickenedAreaOfTheRaftNumberedZero) {
  AnalysedExample ex("pileraft");
  ASSERT_TRUE(ex.loaded) << ex.output;
  std::vector<std::unique_ptr<CShearMember>> members;
  CollectShearMembers(ExampleRun(), geLine2d(gePoint2d(-2000, 6000), gePoint2d(14000, 6000)), members);
  ASSERT_EQ(members.size(), 1u);
  EXPECT_DOUBLE_EQ(members[0]->GetBodyHeight(ExampleRun()), 600.0);
  ASSERT_EQ(members[0]->m_aSubBody.GetSize(), 1);
  EXPECT_DOUBLE_EQ(members[0]->GetHeightAtPoint(ExampleRun(), gePoint2d(6000, 6000)), 1000.0);
  EXPECT_DOUBLE_EQ(members[0]->GetHeightAtPoint(ExampleRun(), gePoint2d(2000, 6000)), 600.0);
}

// Faces on a U-shaped outline of raft FB-1: (0,0) (9000,0) (9000,9000) (6000,9000) (6000,3000) (3000,3000)
// (3000,9000) (0,9000), 81 − 18 = 63 m². The line y = 6000 from x = −1000 to 5000 crosses it at x = 0, 3000,
// 6000 and 9000; the crossings nearest its midpoint (x = 2000) on either side give the face 0 → 3000, drawn
// either way; the chord cuts the upper 3 × 3 m of the left arm (9 m²) from the rest (54 m²). A line that
// misses the outline has no face: no section in the sheet, no label. Capacity factors: 1/0.85 for seismic
// combinations, 1.2 for civil defence up to C59 of the raft and 1.12 above.
TEST(RaftCheckSheets, ShearFacesOfAConcaveOutlineAndCombinationFactors) {
  AnalysedExample ex("raft");
  ASSERT_TRUE(ex.loaded) << ex.output;
  g_pCurModel->m_nCodeType = 0;
  BuildCombKindLists();
  gePolygon2d& outline = g_pCurModel->m_aRaft[0]->m_poly;
  outline = gePolygon2d();
  for (const auto& [x, y] : std::initializer_list<std::pair<double, double>>{
           {0, 0}, {9000, 0}, {9000, 9000}, {6000, 9000}, {6000, 3000}, {3000, 3000}, {3000, 9000}, {0, 9000}})
    outline.Add(gePoint2d(x, y));
  for (const bool reversed : {false, true}) {
    SCOPED_TRACE(reversed);
    CShearMember m;
    m.m_nBodyId = 0;
    m.m_section = reversed ? geLine2d(gePoint2d(5000, 6000), gePoint2d(-1000, 6000))
                           : geLine2d(gePoint2d(-1000, 6000), gePoint2d(5000, 6000));
    ASSERT_EQ(m.ClipSectionLine(ExampleRun()), 1);
    EXPECT_NEAR(m.m_face.Point1().x, 0, 1e-6);
    EXPECT_NEAR(m.m_face.Point2().x, 3000, 1e-6);
    ASSERT_EQ(m.SplitOutline(ExampleRun()), 1);
    EXPECT_NEAR(std::min(m.m_sideA.Area(), m.m_sideB.Area()), 9e6, 1.0);
    EXPECT_NEAR(std::max(m.m_sideA.Area(), m.m_sideB.Area()), 54e6, 1.0);
  }

  CShearMember miss;
  miss.m_nBodyId = 0;
  miss.m_section = geLine2d(gePoint2d(-1000, 50000), gePoint2d(5000, 50000));
  EXPECT_EQ(miss.ClipSectionLine(ExampleRun()), 0);
  EXPECT_FALSE(miss.HasFace());
  GraphicFunc::ClearCurrentMdl();
  TempDir dir;
  const std::string path = dir.native() + "/shear.out";
  FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  CRaftTxt().WriteShearMemberSheet_GB(ExampleRun(), SheetPenOf(g_pDrawer), 1, f, miss);
  std::fclose(f);
  EXPECT_TRUE(dir.read("shear.out").empty());
  EXPECT_TRUE(DrawnTexts("").empty());

  CCombKindLists& k = g_CombKindLists;
  k.BasicSeismicCombs.RemoveAll(), k.StandSeismicCombs.RemoveAll(), k.BasicRenfangCombs.RemoveAll();
  k.BasicSeismicCombs.Add(1), k.StandSeismicCombs.Add(2), k.BasicRenfangCombs.Add(3);
  int& grade = g_pCurModel->m_pCalPara->nBetonLevel[4];
  const struct {
    int comb, grade;
    double factor;
  } factors[] = {{0, 30, 1.0}, {1, 30, 1 / 0.85}, {2, 30, 1 / 0.85}, {3, 30, 1.2}, {3, 59, 1.2}, {3, 60, 1.12}};
  for (const auto& c : factors) {
    grade = c.grade;
    EXPECT_NEAR(ShearCombFactor(ExampleRun(), c.comb), c.factor, 1e-9) << c.comb << " C" << c.grade;
  }
  BuildCombKindLists();
}

// The same section line under ACI 318M-14 (Chinese), in English and in Chinese under the Chinese codes, and
// in English under EC2. ACI 22.5.5.1: R/S = φ 0.17 √fc' B d / Vs = 0.1275 × √30 × 14.0 m × 550 / Vs; GB
// 50007-2011 8.4.10, either language: 0.7 × 1.00 × 1.43 × 550 / (Vs per metre); EN 1992-1-1 6.2.2(1), ρl = 0:
// vmin 0.3891 MPa × 550 = 213.99 kN/m over Vs per metre.
TEST(RaftCheckSheets, RaftShearSheetsUnderAciAndInEnglish) {
  AnalysedExample ex("raft");
  ASSERT_TRUE(ex.loaded) << ex.output;
  BuildCombKindLists();
  const struct {
    int language, edition;
    const char* file;
    const char* golden;
  } cases[] = {{0, 2, "基础计算及结果输出US/QEL-F筏板受剪验算.out", "raft-shear-aci.out"},
               {1, 0, "基础计算及结果输出/QEL-F Result of Shear Force Checking on Raft.out", "raft-shear-en.out"},
               {0, 0, "基础计算及结果输出/QEL-F筏板受剪验算.out", "raft-shear-gb.out"},
               {1, 1, "基础计算及结果输出EU/QEL-F Result of Shear Force Checking on Raft.out", nullptr},
               {1, 2, "基础计算及结果输出US/QEL-F Result of Shear Force Checking on Raft.out", nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    g_pCurModel->m_nCodeType = c.edition;
    VezaSetLanguageCode(c.language);
    headless::ClearAnswers();
    headless::PushAnswer(headless::Kind::Pick, L"-2000,3000;14000,3000");
    Cmd_RaftShearTxt();
    const std::vector<std::string> sheet = SplitCrLf(ex.copy.read(c.file));
    ASSERT_GT(sheet.size(), 10u);
    const auto value = [&](const char* label) {
      const std::string row = SheetRow(sheet, label);
      return std::atof(row.substr(row.find_last_of(' ') + 1).c_str());
    };
    const auto hasLine = [&](const char* text) {
      return std::find_if(sheet.begin(), sheet.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; }) !=
             sheet.end();
    };
    if (c.edition == 2) {
      // The ACI rule in either language, never GB 50007's.
      EXPECT_TRUE(hasLine(c.language == 1 ? "Code: ACI318M-14, 22.5.5.1." : "ACI318M-14第22.5.5.1条"));
      EXPECT_FALSE(hasLine("GB50007"));
      EXPECT_EQ(value("B(m)"), 14.0);
      EXPECT_EQ(value("d(mm)"), 550);
      EXPECT_EQ(value("fc'(MPa)"), 30.0);
      EXPECT_NEAR(value("R/S"), std::min(50.0, 0.1275 * std::sqrt(30.0) * 14.0 * 550 / value("Vs(kN)")), 0.006);
    } else if (c.edition == 1) {
      EXPECT_NE(std::find_if(sheet.begin(), sheet.end(),
                             [](const std::string& l) { return l.find("Code: EN1992-1-1, 6.2.2(1).") != std::string::npos; }),
                sheet.end());
      EXPECT_EQ(value("d(mm)"), 550);
      EXPECT_EQ(value("vmin(MPa)"), 0.3891);
      EXPECT_NEAR(value("R/S"), std::min(50.0, 213.99 / value("Vs(kN/m)")), 0.006);
    } else {
      const char* head = c.language == 1 ? "  The following is FB-1 shear capacity result" : "  以下输出筏板 FB-1 的受剪验算结果";
      EXPECT_NE(std::find(sheet.begin(), sheet.end(), head), sheet.end());
      EXPECT_EQ(value("h0(mm)"), 550);
      EXPECT_NEAR(value("R/S"), std::min(50.0, 0.7 * 1.43 * 550 / value("Vs(kN/m)")), 0.006);
    }
    if (c.golden != nullptr) ExpectGolden(c.golden, WithFixedReportDate(ex.copy.read(c.file)));
  }
  VezaSetLanguageCode(0);
  g_pCurModel->m_nCodeType = 0;
}

TEST(RaftCheckSheets, ShearSamplingAndHeightFactor) {
  EXPECT_TRUE(ShearSamplePoints(geLine2d(gePoint2d(0, 0), gePoint2d(20, 0))).empty());
  const std::vector<gePoint2d> two = ShearSamplePoints(geLine2d(gePoint2d(0, 0), gePoint2d(100, 0)));
  ASSERT_EQ(two.size(), 2u);
  EXPECT_DOUBLE_EQ(two[0].x, 25);
  EXPECT_DOUBLE_EQ(two[1].x, 75);
  // GB 50007-2011 8.2.9: (800 / h0)^0.25 within 800 and 2000 mm.
  EXPECT_EQ(ReportFormat("%.2f", ShearBetaHs(700)), "1.00");
  EXPECT_EQ(ReportFormat("%.2f", ShearBetaHs(1600)), "0.84");
  EXPECT_EQ(ReportFormat("%.2f", ShearBetaHs(2500)), "0.80");
}

// EN 1992-1-1 6.2.2(1) per metre of face: max(0.12·k·(100·ρl·fck)^(1/3), 0.035·k^1.5·√fck)·d.
TEST(RaftCheckSheets, Ec2OneWayShearResistancePerMetre) {
  const struct {
    const char* what;
    double d, fck, rhoL, vRdc;
  } cases[] = {
      // k = 1 + √(200/150) = 2.155 capped at 2: vmin = 0.035 × 2^1.5 × √30 = 0.5422, × 150.
      {"k capped, vmin", 150, 30, 0.0, 81.333},
      // k 2: 0.12 × 2 × (100 × 0.005 × 30)^(1/3) = 0.5919 over vmin 0.5422, × 150.
      {"k capped, steel term", 150, 30, 0.005, 88.784},
      // k 1.603: vmin 0.3891 over 0.12 × 1.603 × 0.6^(1/3) = 0.3495, × 550.
      {"vmin governs", 550, 30, 0.002, 213.994},
      // 0.12 × 1.603 × 3^(1/3) = 0.5977 over vmin, × 550.
      {"steel term governs", 550, 30, 0.01, 328.744},
      // ρl 0.03 taken at 0.02: 0.12 × 1.603 × 60^(1/3) = 0.7531, × 550.
      {"ratio capped at 0.02", 550, 30, 0.03, 414.191},
      // C40, d 300: k 1.8165, 0.12 × 1.8165 × 60^(1/3) = 0.8534 over vmin 0.5419, × 300.
      {"C40", 300, 40, 0.015, 256.008},
  };
  for (const auto& c : cases) EXPECT_NEAR(ShearVRdc_EC2(c.d, c.fck, c.rhoL), c.vRdc, 1e-3) << c.what;
}

// The design-review document is Chinese only: in English the command does nothing.
// The review report is written in Chinese only: in English both commands say so, write nothing and fail.
TEST(RaftCheckSheets, ReportDocInEnglishSaysItIsChineseOnlyAndFails) {
  LogCapture log;
  VezaSetLanguageCode(1);
  const unsigned failures = headless::FailureCount();
  Cmd_ReportDoc();
  Cmd_ReportDocOption();
  EXPECT_EQ(headless::FailureCount(), failures + 2);
  ASSERT_EQ(log.lines.size(), 2u);
  for (const auto& line : log.lines)
    EXPECT_EQ(line, "The design-review report is written in Chinese only: switch the interface to Chinese to write it.");
  log.lines.clear();
  VezaSetLanguageCode(0);
  Cmd_ReportDoc();
  EXPECT_FALSE(log.lines.empty());
}


// ACI 318M-14 raft book: "%_Steel" is As/(b·h) on the gross thickness for minimum and calculated steel
// alike (the 600 mm raft: minimum 0.0020 × 1000 × 600 = 1200 mm² → 0.20; 1205.2 → 0.20, not 1205.2 / d),
// and its legend names that basis, in both languages.
TEST(RaftBookAci, SteelRatioOnTheGrossThicknessNamedInTheLegend) {
  for (const bool en : {false, true}) {
    SCOPED_TRACE(en);
    TempDir copy;
    std::filesystem::copy(ExampleProject("raft"), copy.native(), std::filesystem::copy_options::recursive);
    std::string said;
    ASSERT_TRUE(RegenerateCombinations(copy.native(), "aci", &said)) << said;
    const std::string script = copy.native() + "/run.vzs";
    std::ofstream(script) << "BaseGenData\nBaseAnalysis\nOutputMemberInfoTxt\npick xdata:qz_Raft=0\npick cancel\n";
    int status = -1;
    const std::string out =
        RunVeza(std::string(en ? "--lang en " : "") + "--code aci --project " + copy.native() + " --script " + script, status);
    ASSERT_EQ(status, 0) << out;
    const std::vector<std::string> lines =
        SplitCrLf(copy.read(std::string("基础计算及结果输出US/") + (en ? "QEL-F Raft 1.out" : "QEL-F筏板1.out")));
    ASSERT_FALSE(lines.empty()) << out;
    const char* legend = en ? "%_Steel:  Reinforcement ratio As/(b*h) on the gross thickness h, in %"
                            : "%_Steel:  配筋率As/(b*h)(%)，h为板的全厚";
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(legend) != std::string::npos; }));
    const auto numbers = [](const std::string& l, std::size_t from) {
      std::vector<double> v;
      std::istringstream in(l.substr(from));
      for (double x; in >> x;) v.push_back(x);
      return v;
    };
    int checked = 0;
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
      const std::size_t as = lines[i].find("Btm Asd") != std::string::npos ? lines[i].find("Btm Asd")
                             : lines[i].find("Top Asu");
      if (as == std::string::npos || lines[i + 1].find("%_Steel") == std::string::npos) continue;
      const std::vector<double> areas = numbers(lines[i], as + 7);
      const std::vector<double> ratios = numbers(lines[i + 1], lines[i + 1].find("%_Steel") + 7);
      ASSERT_EQ(areas.size(), ratios.size()) << lines[i] << "\n" << lines[i + 1];
      for (std::size_t k = 0; k < areas.size(); ++k, ++checked)
        EXPECT_NEAR(ratios[k], areas[k] / (1000.0 * 600.0) * 100.0, 0.005 + 1e-9) << lines[i] << "\n" << lines[i + 1];
    }
    EXPECT_GT(checked, 8);
  }
}

}  // namespace
