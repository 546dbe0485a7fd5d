// Raft reports of the analysed examples "raft" and "pileraft", loaded into this process.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/analysis/reports/ExampleRun.h"
#include "stages/GenData.h"
#include "session/ProjectFiles.h"
#include "members/raft/CRaft.h"
#include "model/CBaseModel.h"
#include "members/pile/CPile.h"
#include "members/punch/PunchGenerate.h"
#include "model/CLoadComb.h"
#include "model/CPunchMember.h"
#include "fea/CFeaPlate.h"
#include "fea/CFeaPoint.h"
#include "reports/members/CFeaPlateTxt.h"
#include "reports/members/CPileTxt.h"
#include "common/ReportText.h"
#include "reports/raft/CRaftTxt.h"
#include "reports/summary/ProjectReports.h"
#include "tests/analysis/reports/GoldenFile.h"
#include "tests/analysis/reports/VezaRun.h"
#include "tests/analysis/reports/AnalysedExample.h"
#include "tests/analysis/reports/CommandSheets.h"
#include "shell/AnalysisCommands.h"
#include "winapi/PathMap.h"
#include "analysis/members/punch/PunchTestInputs.h"

namespace fs = std::filesystem;

namespace {


// The value of the row whose label starts the line (after the two blanks).
std::string RowValue(const std::vector<std::string>& lines, const std::string& label) {
  for (const std::string& l : lines)
    if (l.rfind("  " + label + " ", 0) == 0) {
      const std::size_t at = l.find_first_not_of(' ', 2 + label.size());
      return at == std::string::npos ? "" : l.substr(at);
    }
  return "<none>";
}

constexpr auto Numbers = command_sheets::LineNumbers;

// Quasi-permanent load of "raft" (1.0 D + 0.5 L): columns 6 × (1200 + 200) = 8400 kN at y 6000 and
// 12000, walls 12 m × (150 + 15) = 1980 kN at y 0, slab 196 m² × 0.6 m × 25 = 2940 kN at its centre
// (6000, 6000): Fz 13320 kN, YL = (8400 × 9000 + 2940 × 6000) / 13320 = 7000 mm, so e = 1.00 m.
// A 14 m square: W = 14³ / 6 = 457.33 m³, A = 196 m², e / (0.1 W / A) = 4.29.
TEST(RaftExampleReports, RaftReportAndCentroidCheckOfTheRaftExample) {
  AnalysedExample ex("raft");
  ASSERT_TRUE(ex.loaded) << ex.output;
  const CRaft* raft = g_pCurModel->m_aRaft[0];
  ASSERT_NE(raft, nullptr);

  CRaftTxt txt;
  txt.WriteReport(ExampleRun(), *raft);
  const std::vector<std::string> report = ex.Lines("QEL-F筏板1.out");
  EXPECT_EQ(RowValue(report, "1. 编号"), "FB-1                          ");
  EXPECT_EQ(RowValue(report, "2. 面积(m2)"), "196.00                        ");
  EXPECT_EQ(RowValue(report, "形心坐标:"), "(Xc=6000.0  Yc=6000.0)                       ");
  // Loads at the centroid: dead N 9000 + 2940 = 11940 kN (with the slab), live 2760 kN.
  const std::vector<double> dead = Numbers(RowValue(report, "恒载"));
  ASSERT_EQ(dead.size(), 5u) << RowValue(report, "恒载");
  EXPECT_NEAR(dead[0], 11940.0, 0.05);
  const std::vector<double> live = Numbers(RowValue(report, "活载"));
  ASSERT_EQ(live.size(), 5u);
  EXPECT_NEAR(live[0], 2760.0, 0.05);

  txt.ShowCenterCheckReport(ExampleRun());
  const std::vector<std::string> check = ex.Lines("QEL-F筏板重心校核.out");
  EXPECT_EQ(RowValue(check, "Fz"), "13320");
  EXPECT_EQ(RowValue(check, "e"), "1.00");
  EXPECT_EQ(RowValue(check, "W"), "457.33");
  EXPECT_EQ(RowValue(check, "A"), "196.00");
  EXPECT_EQ(RowValue(check, "e/(0.1*W/A)"), "4.29");
  EXPECT_EQ(RowValue(check, "(Xc,Yc)"), "(6000,6000)");
  EXPECT_EQ(RowValue(check, "(XL,YL)"), "(6000,7000)");
  EXPECT_EQ(RowValue(check, "验算结果"), "不满足");

  // No pile in "raft": header and legend only.
  txt.ShowPileCenterCheckReport(ExampleRun());
  const std::vector<std::string> piles = ex.Lines("QEL-F桩筏重心校核.out");
  EXPECT_EQ(RowValue(piles, "ec"), "<none>");
  EXPECT_EQ(piles.size(), 3u + 1 + 2 + 10 + 1u);
}

// Local compression of the six 600 × 600 columns of "raft" (C30, fc 14.3): Al = 0.36 m², Ab the column
// grown by 600 mm on every side, 1800² = 3.24 m², βl = sqrt(9) = 3; the governing 1.3 D + 1.5 L gives
// Fl = 1.3 × 1200 + 1.5 × 400 = 2160 kN; R/S = 1.35 × 1.0 × 3 × 14.3 × 360000 / 2160000 = 9.65.
TEST(RaftExampleReports, LocalCompressionRowsOfTheRaftExample) {
  AnalysedExample ex("raft");
  ASSERT_TRUE(ex.loaded) << ex.output;
  CRaftTxt txt;
  txt.WriteReport(ExampleRun(), *g_pCurModel->m_aRaft[0]);
  const std::vector<std::string> report = ex.Lines("QEL-F筏板1.out");
  const auto at = std::find(report.begin(), report.end(), "四、局部受压验算");
  ASSERT_NE(at, report.end());
  const auto header = std::find_if(at, report.end(), [](const std::string& l) { return l.rfind("  Member", 0) == 0; });
  ASSERT_NE(header, report.end());
  // β counts two columns, as in the narrow code page.
  EXPECT_EQ(*header, "  Member  Comb  Fl      fc      βc     βl     Al          Ab          R/S     验算结果    ");
  int columns = 0, walls = 0;
  for (auto l = header + 1; l != report.end() && !l->empty(); ++l) {
    if (l->rfind("  Z-", 0) == 0) {
      ++columns;
      EXPECT_EQ(l->substr(10), "( 1)  2160.0  14.3    1.00    3.00    360000      3240000     9.65    不配筋满足  ") << *l;
    } else if (l->rfind("  W-", 0) == 0) {
      ++walls;
    } else {
      ADD_FAILURE() << *l;
    }
  }
  EXPECT_EQ(columns, 6);
  EXPECT_EQ(walls, 2);
  EXPECT_NE(std::find(at, report.end(), "五、地基承载力验算"), report.end());
}

// Rows of one table: the lines after the heading that starts with the label heading, up to the empty line.
std::vector<std::string> PunchRows(const std::vector<std::string>& report, const char* section, const char* head) {
  const auto at = std::find(report.begin(), report.end(), section);
  const auto h = std::find_if(at, report.end(), [&](const std::string& l) { return l.rfind(std::string("  ") + head, 0) == 0; });
  std::vector<std::string> rows;
  if (h == report.end()) return rows;
  for (auto l = h + 1; l != report.end() && !l->empty(); ++l) rows.push_back(*l);
  return rows;
}

std::string PunchRowOf(const std::vector<std::string>& rows, const char* label) {
  for (const std::string& r : rows)
    if (r.rfind(std::string("  ") + label + " ", 0) == 0) return r;
  return "<none>";
}

// Punching of "raft" (600 mm C30 slab, bottom cover 40 + 10 → h0 550; 600 × 600 columns). The interior
// column Z-2 under the Chinese codes: um = 4 × (600 + 550) = 4600; a thin-walled square of side c = 1150:
// Is = c·h0³/6 + c³·h0/6 + c·h0·c²/2 = 0.5895 m⁴; αs 0.40, βs 2.00, βhp 1.00, ft 1.43. Under EC2 the
// control perimeter at 2d: 4 × 600 + 2π × 1100 = 9311.5, k = 1 + √(200/550) = 1.60, a = 1100. Under
// ACI at d/2: 4600, γv 0.40, interior αs 40, β 1.00.
TEST(RaftExampleReports, PunchingRowsOfTheRaftExampleByEdition) {
  AnalysedExample ex("raft");
  ASSERT_TRUE(ex.loaded) << ex.output;
  const CRaft& raft = *g_pCurModel->m_aRaft[0];
  CRaftTxt().WriteReport(ExampleRun(), raft);
  const std::vector<std::string> gb = PunchRows(ex.Lines("QEL-F筏板1.out"), "三、冲切验算", "柱墙号");
  EXPECT_EQ(gb.size(), 8u);  // six columns, two walls, no pile in a critical region
  const std::vector<double> z2 = Numbers(PunchRowOf(gb, "Z-2").substr(12));
  ASSERT_EQ(z2.size(), 16u) << PunchRowOf(gb, "Z-2");
  EXPECT_EQ(z2[4], 4600);
  EXPECT_EQ(z2[5], 550);
  EXPECT_EQ(z2[6], 0.40);
  EXPECT_EQ(z2[7], 0.40);
  EXPECT_NEAR(z2[10], 0.5895, 1e-9);
  EXPECT_EQ(z2[12], 2.00);
  EXPECT_EQ(z2[13], 1.00);
  EXPECT_EQ(z2[14], 1.43);
  // A failing ratio gets the fail word.
  for (const std::string& r : gb) {
    const std::vector<double> v = Numbers(r.substr(12));
    ASSERT_FALSE(v.empty());
    EXPECT_EQ(r.substr(r.size() - 12).find(v.back() < 0.995 ? "不满足" : "满足") != std::string::npos, true) << r;
  }

  g_pCurModel->m_nCodeType = 1;
  CRaftTxtEU_EN().WriteReport(ExampleRun(), raft);
  const std::vector<std::string> eu = SplitCrLf(ex.copy.read("基础计算及结果输出EU/QEL-F Raft 1.out"));
  const std::vector<std::string> ec2 = PunchRows(eu, "3 Punching Result", "Element No.");
  EXPECT_EQ(ec2.size(), 8u);
  const std::vector<double> e2 = Numbers(PunchRowOf(ec2, "Z-2").substr(14));
  ASSERT_EQ(e2.size(), 12u) << PunchRowOf(ec2, "Z-2");
  EXPECT_NEAR(e2[4], 9311.5, 0.002 * 9311.5);  // the arcs as chords
  EXPECT_EQ(e2[5], 550);
  EXPECT_EQ(e2[7], 1.60);
  EXPECT_EQ(e2[9], 30.0);
  EXPECT_EQ(e2[10], 1100);
  // The face check follows with u0 = 4 × 600.
  const auto shear = std::find_if(eu.begin(), eu.end(), [](const std::string& l) {
    return l.find("Following output raft direct shear test results") != std::string::npos;
  });
  ASSERT_NE(shear, eu.end());
  const std::vector<std::string> face(shear, eu.end());
  const std::vector<double> f2 = Numbers(PunchRowOf(PunchRows(face, face.front().c_str(), "Element No."), "Z-2").substr(14));
  ASSERT_EQ(f2.size(), 9u);
  EXPECT_EQ(f2[4], 2400);

  g_pCurModel->m_nCodeType = 2;
  CRaftTxtUS().WriteReport(ExampleRun(), raft);
  const std::vector<std::string> aci =
      PunchRows(SplitCrLf(ex.copy.read("基础计算及结果输出US/QEL-F筏板1.out")), "三、冲切验算", "柱墙号");
  const std::vector<double> a2 = Numbers(PunchRowOf(aci, "Z-2").substr(12));
  ASSERT_EQ(a2.size(), 16u) << PunchRowOf(aci, "Z-2");
  EXPECT_EQ(a2[4], 4600);
  EXPECT_EQ(a2[6], 0.40);
  EXPECT_EQ(a2[12], 40);
  EXPECT_EQ(a2[13], 1.00);
  EXPECT_EQ(a2[14], 30.0);
  g_pCurModel->m_nCodeType = 0;
}

// The tables of a punching chapter: each heading line that starts with the label heading and its rows.
std::vector<std::vector<std::string>> PunchTables(const std::vector<std::string>& report, const char* section,
                                                  const char* next, const char* head) {
  std::vector<std::vector<std::string>> tables;
  const auto from = std::find(report.begin(), report.end(), section);
  for (auto l = from; l != report.end() && *l != next; ++l) {
    if (l->rfind(std::string("  ") + head, 0) != 0) continue;
    tables.emplace_back();
    for (; l != report.end() && !l->empty(); ++l) tables.back().push_back(*l);
    if (l == report.end()) break;
  }
  return tables;
}

// The book checks its punching bodies on a workspace of its own: the thread's workspace, freed before,
// is still unallocated after the book, whose row of column Z-2 has um = 4 × (600 + 550) = 4600, h0 = 550.
TEST(RaftExampleReports, PunchingRowsOfTheBookLeaveTheThreadWorkspaceAlone) {
  AnalysedExample ex("raft");
  ASSERT_TRUE(ex.loaded) << ex.output;
  FreePunchWorkspace();
  CRaftTxt().WriteReport(ExampleRun(), *g_pCurModel->m_aRaft[0]);
  EXPECT_EQ(g_PunchWorkspace.pHullX, nullptr);
  EXPECT_EQ(g_PunchWorkspace.pSectRec, nullptr);
  const std::vector<std::string> gb = PunchRows(ex.Lines("QEL-F筏板1.out"), "三、冲切验算", "柱墙号");
  const std::vector<double> z2 = Numbers(PunchRowOf(gb, "Z-2").substr(12));
  ASSERT_EQ(z2.size(), 16u) << PunchRowOf(gb, "Z-2");
  EXPECT_EQ(z2[4], 4600);
  EXPECT_EQ(z2[5], 550);
}

// ACI punching of "pileraft": the corner columns Z-4 and Z-6 have piles in their critical regions. A mat is a
// two-way slab (ACI 318M-14 13.3.4), so they keep the transfer of the unbalanced moment (8.4.4.2) and both books
// list them with Msc and γv among the other bodies, with the same ratios. A corner column has two sides on free
// edges: αs = 20 (22.6.5.3); a 600 square column β = 1.00; C30 prints fc' 30.0, d = 550. Their direct stress
// Vu/(Pcr d) stays below 0.5 φvc, φvc = 0.75·0.33·√30 (the least of 22.6.5.2), so γf = 1.0 (8.4.2.3.4) and
// no moment passes by shear: R/S = φvc·Pcr·d / Vu.
TEST(RaftExampleReports, AciPunchingTablesOfThePileRaftExampleListEveryBody) {
  AnalysedExample ex("pileraft");
  ASSERT_TRUE(ex.loaded) << ex.output;
  g_pCurModel->m_nCodeType = 2;
  const CRaft& raft = *g_pCurModel->m_aRaft[0];
  CRaftTxtUS().WriteReport(ExampleRun(), raft);
  CRaftTxtUS_EN().WriteReport(ExampleRun(), raft);
  g_pCurModel->m_nCodeType = 0;
  const auto cn = PunchTables(SplitCrLf(ex.copy.read("基础计算及结果输出US/QEL-F筏板1.out")), "三、冲切验算",
                              "四、局部受压验算", "柱墙号");
  const auto en = PunchTables(SplitCrLf(ex.copy.read("基础计算及结果输出US/QEL-F Raft 1.out")), "3 Punching Check",
                              "4 Calculation of Foundation Bearing Capacity", "Column/wall No.");
  ASSERT_EQ(cn.size(), 1u);
  ASSERT_EQ(en.size(), 1u);
  // Rows, then the lines that say why a row was not checked (indented further).
  const auto labels = [](const std::vector<std::string>& table) {
    std::vector<std::string> v;
    for (std::size_t k = 1; k < table.size(); ++k)
      if (table[k].rfind("    ", 0) != 0) v.push_back(table[k].substr(2, table[k].find(' ', 2) - 2));
    return v;
  };
  EXPECT_EQ(labels(cn[0]), (std::vector<std::string>{"W-1", "W-2", "Z-1", "Z-2", "Z-3", "Z-4", "Z-5", "Z-6"}));
  EXPECT_EQ(labels(en[0]), labels(cn[0]));
  // The walls on axis A stand over piles 1 to 4 that carry more than they do (1.3 × 1800 + 1.5 × 360 = 2880 kN
  // against 2 × 759.2 + 2 × 781.1 = 3080.6 kN of pile reaction): nothing punches, nothing is checked.
  for (const char* wall : {"W-1", "W-2"}) {
    EXPECT_NE(PunchRowOf(cn[0], wall).find("     -    不需验算"), std::string::npos) << PunchRowOf(cn[0], wall);
    EXPECT_NE(PunchRowOf(en[0], wall).find("     -  Not required"), std::string::npos) << PunchRowOf(en[0], wall);
    EXPECT_NE(std::find(cn[0].begin(), cn[0].end(), std::string("    ") + wall + ": 各基本组合下均无冲切力，Fl=0，不需验算"),
              cn[0].end());
    EXPECT_NE(std::find(en[0].begin(), en[0].end(),
                        std::string("    ") + wall + ": no punching force under any basic combination, Fl = 0: not required"),
              en[0].end());
  }
  const double phiVc = 0.75 * 0.33 * std::sqrt(30.0);
  for (const char* column : {"Z-4", "Z-6"}) {
    // Chinese: Comb VEd2 Msc,x Msc,y Pcr d γvx γvy cABx cABy Jcx Jcy αs β fc' RS; English the same less αs.
    const std::vector<double> c = Numbers(PunchRowOf(cn[0], column).substr(8));
    const std::vector<double> e = Numbers(PunchRowOf(en[0], column).substr(17));
    ASSERT_EQ(c.size(), 16u) << PunchRowOf(cn[0], column);
    ASSERT_EQ(e.size(), 15u) << PunchRowOf(en[0], column);
    EXPECT_GT(std::fabs(c[2]) + std::fabs(c[3]), 1.0) << column;  // the moments of the check
    EXPECT_EQ(c[5], 550) << column;
    // γv = 1 − γf = 0, the values the check took, not 1 − 1/(1 + 2/3·√(b1/b2)) = 0.40.
    EXPECT_EQ(c[6], 0.0) << column;
    EXPECT_EQ(c[7], 0.0) << column;
    EXPECT_EQ(c[12], 20) << column;
    EXPECT_EQ(c[13], 1.00) << column;
    EXPECT_EQ(c[14], 30.0) << column;
    const double vuv = c[1] * 1000 / (c[4] * c[5]);
    EXPECT_LT(vuv, 0.5 * phiVc) << column;
    EXPECT_NEAR(c[15], phiVc / vuv, 0.005 + 0.002 * c[15]) << column;
    for (int k = 0; k < 12; ++k) EXPECT_EQ(c[k], e[k]) << column << " " << k;
    EXPECT_EQ(c[15], e[14]) << column;
  }
}

// EC2 punching rows of "pileraft" (C30, 600 mm slab, h0 550; 600 mm piles taken as 480 squares): vmin =
// 0.035·k^1.5·√30 governs (EN 1992-1-1 6.4.4). Z-2 stands in the area thickened by 400 (1000 mm in all,
// 2400 square, 900 beyond its faces): its section is the one inside the head (6.4.2(11)), 2dH = 1900 from the
// faces with dH = 1000 − 50 = 950, k = 1 + √(200/950) = 1.46, stopped at the area's edges 900 from the faces
// (the piles beyond, 1460 from the faces, do not draw it out of the area): u = 4·600 + 2π·900 = 8054.9
// (EN 1992-1-1 6.4.2(1), the fillets at their arc length), raised by 2dH/a = 1900/900. The corner column Z-4 takes β = 1.5 of its position
// (6.4.3(6)); the perimeter's offset from the column adds no moment. R/S = vRd·Pcr·d/(β·VEd).
TEST(RaftExampleReports, Ec2PunchingRowsOfThePileRaftExample) {
  AnalysedExample ex("pileraft");
  ASSERT_TRUE(ex.loaded) << ex.output;
  g_pCurModel->m_nCodeType = 1;
  CRaftTxtEU_EN().WriteReport(ExampleRun(), *g_pCurModel->m_aRaft[0]);
  g_pCurModel->m_nCodeType = 0;
  const std::vector<std::string> eu = SplitCrLf(ex.copy.read("基础计算及结果输出EU/QEL-F Raft 1.out"));
  const auto from = std::find(eu.begin(), eu.end(), "3 Punching Result");
  const auto to = std::find_if(from, eu.end(), [](const std::string& l) {
    return l.find("Following output raft direct shear test results") != std::string::npos;
  });
  const std::vector<std::string> rows(from, to);
  auto vmin = [](double d) { return 0.035 * std::pow(1 + std::sqrt(200 / d), 1.5) * std::sqrt(30.0); };
  const std::vector<double> z2 = Numbers(PunchRowOf(rows, "Z-2").substr(14));
  ASSERT_EQ(z2.size(), 12u) << PunchRowOf(rows, "Z-2");
  EXPECT_EQ(z2[4], 8055);
  EXPECT_EQ(z2[5], 950);
  EXPECT_EQ(z2[7], 1.46);
  EXPECT_EQ(z2[10], 900);
  EXPECT_NEAR(z2[11], vmin(950) * 1900 / 900 * (2400 + 2 * std::numbers::pi * 900) * 950 / (z2[1] * 1000), 0.006);
  const std::vector<double> z4 = Numbers(PunchRowOf(rows, "Z-4").substr(14));
  ASSERT_EQ(z4.size(), 12u) << PunchRowOf(rows, "Z-4");
  EXPECT_EQ(z4[2], 0.0);
  EXPECT_EQ(z4[3], 0.0);
  EXPECT_EQ(z4[6], 1.50);
  EXPECT_NEAR(z4[11], vmin(550) * z4[4] * 550 / (1.5 * z4[1] * 1000), 0.006);
}

// Under EC2 the piles under a member lose their check before it runs: piles 1 to 4 stand under the walls on
// axis A, 13 and 16 under the corner columns. Of those on axis A the wall runs across the perimeters of 2 and
// 3 (through a junction), and the check says that; the others are said to stand under a member, with the
// parameter that widens a foundation beam. Their rows print no ratio.
TEST(RaftExampleReports, Ec2PileRowsOfPilesLeftOutSayWhy) {
  AnalysedExample ex("pileraft");
  ASSERT_TRUE(ex.loaded) << ex.output;
  g_pCurModel->m_nCodeType = 1;
  SkipPilePunchUnderMembers(TestModel());  // as the generation of the bodies does under EC2
  CRaftTxtEU().WriteReport(ExampleRun(), *g_pCurModel->m_aRaft[0]);
  g_pCurModel->m_nCodeType = 0;
  std::vector<std::string> rows, notes;
  for (const std::string& l : PunchRows(SplitCrLf(ex.copy.read("基础计算及结果输出EU/QEL-F筏板1.out")), "三、冲切验算", "桩编号"))
    (l.rfind("    ", 0) == 0 ? notes : rows).push_back(l);
  ASSERT_EQ(rows.size(), 16u);
  const std::string under = ": 桩位于柱、墙或地梁下(地梁两侧各加板厚×临界冲跨比[λ]=0.25)，不验算冲切";
  const std::string wall = ": 有剪力墙横跨桩的冲切锥，不验算冲切";
  EXPECT_EQ(notes, (std::vector<std::string>{"    1" + under, "    2" + wall, "    3" + wall, "    4" + under,
                                             "    13" + under, "    16" + under}));
  for (const int pile : {1, 2, 3, 4, 13, 16}) {
    const std::string& row = rows[pile - 1];
    EXPECT_EQ(row.substr(row.size() - std::string("     -    不需验算").size()), "     -    不需验算") << row;
  }
  EXPECT_NE(rows[4].find("满足"), std::string::npos) << rows[4];
}

// Single piles of "pileraft" (600 mm round piles, bp = 0.8 × 600 = 480; h0 550, C30 ft 1.43): every pile is
// listed; um = 4 × (480 + 550) = 4120 and R/S = 2.8 × (bp + h0) × βhp × ft × h0 / Nl = 2268.3 kN / Nl
// (JGJ 94-2008 5.9.7); a pile left unchecked or with no net punching force says why instead. A pile 1000 mm
// from the raft edge has its section run out to it (515 from the centre): the side on the edge leaves um,
// 1030 + 2 × 1515 = 4060 (3030 at a corner), and the other sides take 0.56 / (1 + 0.2):
// R/S = ft × um × 0.4667 × h0 / Nl.
TEST(RaftExampleReports, PilePunchingRowsOfThePileRaftExample) {
  AnalysedExample ex("pileraft");
  ASSERT_TRUE(ex.loaded) << ex.output;
  CRaftTxt().WriteReport(ExampleRun(), *g_pCurModel->m_aRaft[0]);
  std::vector<std::string> rows, notes;
  for (const std::string& l : PunchRows(ex.Lines("QEL-F筏板1.out"), "三、冲切验算", "桩编号"))
    (l.rfind("    ", 0) == 0 ? notes : rows).push_back(l);
  ASSERT_EQ(rows.size(), 16u);
  // Piles 2 and 3 stand under the wall on axis A (a wall across the cone leaves them unchecked); piles 13 and
  // 16 under the corner columns carry less than the columns bring down (net Fl 0): not required, no ratio.
  EXPECT_EQ(notes,
            (std::vector<std::string>{
                "    2: 有剪力墙横跨桩的冲切锥，不验算冲切", "    3: 有剪力墙横跨桩的冲切锥，不验算冲切",
                "    13: 各基本组合下均无冲切力，Fl=0，不需验算", "    16: 各基本组合下均无冲切力，Fl=0，不需验算"}));
  const double resistance = 2.8 * (480 + 550) * 1.0 * 1.43 * 550 / 1000;
  int checked = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].substr(2, 8), ReportFormat("%-8d", int(i) + 1)) << rows[i];
    const bool skipped = i == 1 || i == 2 || i == 12 || i == 15;
    const std::vector<double> v = Numbers(rows[i].substr(10));
    ASSERT_EQ(v.size(), skipped ? 7u : 8u) << rows[i];
    const double um = v[2];
    EXPECT_TRUE(um == 4120 || um == 4060 || um == 3030) << rows[i];
    EXPECT_EQ(v[4], 1.00);
    EXPECT_EQ(v[6], 550);
    EXPECT_NE(rows[i].find(skipped ? "     -    不需验算" : "满足"), std::string::npos) << rows[i];
    if (skipped) continue;
    const double r = um == 4120 ? resistance : 1.43 * um * (0.56 / 1.2) * 550 / 1000;
    EXPECT_NEAR(v[7], r / v[1], 0.006) << rows[i];
    ++checked;
  }
  EXPECT_GE(checked, 10);
}

// "pileraft": sixteen equal piles symmetric about the raft centre give the pile-group point (6000, 6000);
// the thickened area adds 2.4² × 0.4 × 25 = 57.6 kN at the centre: Fz = 13377.6 kN,
// YL = (8400 × 9000 + 2997.6 × 6000) / 13377.6 = 6995.7 mm, ec = 995.7 mm.
TEST(RaftExampleReports, PileCentroidOfThePileRaftExample) {
  AnalysedExample ex("pileraft");
  ASSERT_TRUE(ex.loaded) << ex.output;
  CRaftTxt txt;
  txt.ShowPileCenterCheckReport(ExampleRun());
  const std::vector<std::string> check = ex.Lines("QEL-F桩筏重心校核.out");
  EXPECT_EQ(RowValue(check, "Fz"), "13378");
  EXPECT_EQ(RowValue(check, "(Xp,Yp)"), "(6000,6000)");
  EXPECT_EQ(RowValue(check, "(XL,YL)"), "(6000,6996)");
  EXPECT_EQ(RowValue(check, "ec"), "996");
}

TEST(RaftExampleReports, CentroidRatioPassesAtOne) {
  EXPECT_TRUE(CenterCheckPasses(CenterCheckRatio(0.2, 2.0, 1.0)));  // 1.0 × 0.2 / (0.1 × 2) = 1
  EXPECT_FALSE(CenterCheckPasses(CenterCheckRatio(0.2001, 2.0, 1.0)));
  EXPECT_TRUE(CenterCheckPasses(CenterCheckRatio(0.0, 2.0, 1.0)));
  EXPECT_FALSE(CenterCheckPasses(CenterCheckRatio(0.0, 0.0, 0.0)));  // not a number
}

}  // namespace

namespace {

// Pile 1 of "pileraft": 600 mm bored pile, 15 m, top −1.60, the boreholes' water −3.0 (no anti-floating
// level): Gp of the uplift check (JGJ 94-2008 5.4.5) = π × 0.3² × (15 × 25 − 13.6 × 9.8) = 68.3 kN, Aps = π × 0.3² =
// 0.2827 m²; se = ξe·Qj·Lj / (Ec·Aps) = (2/3) × 581.8 × 15 / (30000 × 0.2827) = 0.6859 mm;
// s = ψ·∑s + se = 1.0 × (6.2157 + 1.3027) + 0.6859 = 8.2043 mm.
TEST(RaftExampleReports, PileReportOfThePileRaftExample) {
  AnalysedExample ex("pileraft");
  ASSERT_TRUE(ex.loaded) << ex.output;
  const CPile* pile = g_pCurModel->m_aPile[0];
  ASSERT_NE(pile, nullptr);
  BuildCombKindLists();
  CPileTxt txt;
  txt.WriteReport(*ReportRunContext(false), *pile);
  const std::vector<std::string> lines = ex.Lines("QEL-F基桩1.out");
  ExpectGolden("pileraft-ZH1.out", WithFixedReportDate(ex.copy.read(std::string(kResult) + "QEL-F基桩1.out")));
  EXPECT_EQ(RowValue(lines, "    桩自重Gp(kN)"), "68                            ");
  EXPECT_EQ(RowValue(lines, "9. 截面尺寸(mm)"), "D=600                         ");
  std::vector<double> compress, sums, result;
  double layers = 0.0;
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    if (lines[i].rfind("  ξe", 0) == 0) compress = Numbers(lines[i + 1]);
    if (lines[i].find("E'=") != std::string::npos) {
      sums = Numbers(lines[i].substr(lines[i].find("∑s=") + 5));
      result = Numbers(lines[i + 1].substr(lines[i + 1].find("s=") + 2));
    }
    if (lines[i].rfind("  (", 0) == 0 && lines[i].find("组合") == std::string::npos) layers += Numbers(lines[i]).back();
  }
  ASSERT_EQ(compress.size(), 6u);
  EXPECT_NEAR(compress[0], 2.0 / 3.0, 0.005);
  EXPECT_NEAR(compress[2], 15.0, 1e-9);
  EXPECT_NEAR(compress[4], 0.2827, 1e-4);
  EXPECT_NEAR(compress[5], (2.0 / 3.0) * compress[1] * 15.0 / (30000 * 0.28274), 0.005 * compress[5]);
  ASSERT_EQ(sums.size(), 1u);
  EXPECT_NEAR(sums[0], layers, 1e-3);
  ASSERT_EQ(result.size(), 1u);
  EXPECT_NEAR(result[0], 1.0 * sums[0] + compress[5], 0.005 * result[0]);

  // The settlement sheet and the settlement summary carry the same rows.
  WritePileSettleSheet(*ReportRunContext(false), *pile, false);
  const std::string sheet = ex.copy.read(std::string(kResult) + "QEL-F沉降(桩1).out");
  const std::string report = ex.copy.read(std::string(kResult) + "QEL-F基桩1.out");
  const std::string rows = report.substr(report.find("  ξe"), report.find("附: 荷载组合表") - report.find("  ξe"));
  EXPECT_EQ(sheet.rfind("  *---", 0), 0u) << sheet;
  EXPECT_NE(sheet.find("单桩沉降计算结果"), std::string::npos);
  EXPECT_NE(sheet.find("*\r\n\r\n\r\n  *---"), std::string::npos) << sheet;  // two empty lines, no time line
  EXPECT_EQ(sheet.substr(sheet.size() - rows.size()), rows);
  // The example's own run: its geology and lists as the report command takes them.
  ShowSettleReport(*ReportRunContext(true), false, 0);
  const std::string summary = ex.copy.read(std::string(kResult) + "QEL-F沉降.out");
  int labels = 0;
  for (std::size_t at = summary.find("\r\n  ZH-"); at != std::string::npos; at = summary.find("\r\n  ZH-", at + 1)) ++labels;
  EXPECT_EQ(labels, 16) << summary;
  EXPECT_EQ(summary.find("以下输出单桩的最终沉降量"), summary.rfind("以下输出单桩的最终沉降量"));
  EXPECT_NE(summary.find(rows.substr(0, rows.find("附"))), std::string::npos);
}

}  // namespace

namespace {

// Plate 1 of "raft": base at -1.6 m under clay of 19 kN/m³: Pc = 1.6 × 19 = 30.4 kPa.
TEST(RaftExampleReports, PlateReportOfTheRaftExample) {
  AnalysedExample ex("raft");
  ASSERT_TRUE(ex.loaded) << ex.output;
  BuildCombKindLists();
  CFeaPlate* plate = g_pCurModel->m_aFeaPlate[0];
  ASSERT_NE(plate, nullptr);
  CFeaPlateTxt txt;
  txt.WriteReport(*ReportRunContext(false), *plate);
  const std::string name = "QEL-F板元1.out";
  std::vector<std::string> lines = ex.Lines(name.c_str());
  ExpectGolden("raft-plate1.out", ex.copy.read(std::string(kResult) + name));
  EXPECT_EQ(RowValue(lines, "3. 对应主板编号"), "FB-1                          ");
  EXPECT_EQ(RowValue(lines, "4. 对应子板编号"), "无                            ");
  EXPECT_EQ(RowValue(lines, "7. 内区多边形编号"), "-1                            ");
  EXPECT_EQ(RowValue(lines, "8. 筏板分区"), "默认分区                      ");
  EXPECT_EQ(RowValue(lines, "基底上土自重压力(kPa)"), "Pc=30.4             ");
  // s = ψ·∑s (GB 50007-2011 5.3.5), from the printed ψ and ∑s.
  double psi = 0, sum = 0, settle = 0;
  for (const std::string& l : lines) {
    if (l.find("ψ=") != std::string::npos) psi = std::atof(l.substr(l.find("ψ=") + std::string("ψ=").size()).c_str());
    if (l.find("∑s=") != std::string::npos) sum = std::atof(l.substr(l.find("∑s=") + std::string("∑s=").size()).c_str());
    if (l.find(" s=") != std::string::npos && l.find("∑") == std::string::npos) settle = std::atof(l.substr(l.find(" s=") + 3).c_str());
  }
  EXPECT_GT(sum, 0.0);
  EXPECT_NEAR(settle, psi * sum, 0.005 * settle);
  const std::vector<double> once = Numbers(lines[std::find(lines.begin(), lines.end(), "  Point           Case        Mx        My        Qx        Qy") - lines.begin() + 2]);

  // Warnings by the iterated modulus and a pile node; a node weight scales its forces.
  struct Case {
    double k;
    bool pileNode;
    const char* warning;
  };
  CFeaPoint* node = plate->GetNode(CurFeaModels(), 0);
  ASSERT_NE(node, nullptr);
  const unsigned short flags = node->m_nFlags;
  for (const Case& c : {Case{99.0, false, "因迭代基床系数小于100"}, Case{99.5, false, nullptr},
                        Case{99.5, true, "因该单元在桩附近"}, Case{99.0, true, "因迭代基床系数小于100"}}) {
    plate->m_dCurK = c.k;
    node->m_nFlags = c.pileNode ? (flags | 0x10) : (flags & ~0x10);
    txt.WriteReport(*ReportRunContext(false), *plate);
    const std::string text = ex.copy.read(std::string(kResult) + name);
    EXPECT_EQ(text.find("！！！") != std::string::npos, c.warning != nullptr) << c.k;
    if (c.warning != nullptr) {
      EXPECT_NE(text.find(c.warning), std::string::npos) << c.k;
    }
    EXPECT_EQ(text.find("！！！"), text.rfind("！！！")) << c.k;
  }
  node->m_nFlags = flags;
  plate->m_dCurK = 1000.0;
  node->m_dWeight = 2.0;
  g_nQuasiComb = -1;
  txt.WriteReport(*ReportRunContext(false), *plate);
  lines = ex.Lines(name.c_str());
  const std::vector<double> twice = Numbers(lines[std::find(lines.begin(), lines.end(), "  Point           Case        Mx        My        Qx        Qy") - lines.begin() + 2]);
  ASSERT_EQ(once.size(), 6u);
  ASSERT_EQ(twice.size(), 6u);
  for (int k = 2; k < 6; ++k) EXPECT_NEAR(twice[k], 2.0 * once[k], 0.1) << k;
  // Without a single quasi-permanent combination the section ends after the legend.
  EXPECT_EQ(RowValue(lines, "准永久组合基底压力(kPa)"), "<none>");
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[lines.size() - 2], "  *--------------------------------------------------------------------------------*");
  EXPECT_EQ(lines.back(), "");
}

}  // namespace
