// Punching section of the raft reports: coefficients, verdict limit and the legend boxes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/members/punch/PunchHandFixture.h"
#include "common/ReportText.h"
#include "reports/raft/CRaftTxt.h"
#include "tests/analysis/reports/MemFile.h"
#include "tests/analysis/reports/ReportRun.h"

namespace {

std::vector<std::string> RaftPunchLines(void (*write)(FILE*)) {
  MemFile mem;
  write(mem.fp());
  std::vector<std::string> lines;
  std::string cur;
  for (char c : mem.text()) {
    if (c == '\n') {
      lines.push_back(cur);
      cur.clear();
    } else if (c != '\r') {
      cur += c;
    }
  }
  return lines;
}

std::string F2(double v) { return ReportFormat("%.2f", v); }

TEST(RaftPunchReport, CoefficientsAsPrinted) {
  // GB 50007-2011 8.4.7: βs kept within 2 and 4; ACI β not limited.
  EXPECT_EQ(F2(RaftPunchBetaS(600, 600)), "2.00");
  EXPECT_EQ(F2(RaftPunchBetaS(300, 1500)), "4.00");
  EXPECT_EQ(F2(RaftPunchBetaS(400, 1200)), "3.00");
  EXPECT_EQ(F2(RaftPunchAciBeta(600, 600)), "1.00");
  EXPECT_EQ(F2(RaftPunchAciBeta(300, 1500)), "5.00");
  // αs = 1 − 1/(1 + 2/3 √(c1/c2)): 0.40 for a square; 700 × 1300 gives 0.3285 and 0.4760.
  EXPECT_EQ(F2(RaftPunchMomentShare(1000, 1000)), "0.40");
  EXPECT_EQ(F2(RaftPunchMomentShare(700, 1300)), "0.33");
  EXPECT_EQ(F2(RaftPunchMomentShare(1300, 700)), "0.48");
  // EN 1992-1-1 6.2.2: k = 1 + √(200/d) ≤ 2.
  const struct {
    double d;
    const char* k;
  } ks[] = {{100, "2.00"}, {200, "2.00"}, {800, "1.50"}, {1000, "1.45"}};
  for (const auto& c : ks) EXPECT_EQ(F2(RaftPunchEc2K(c.d)), c.k) << c.d;
  // 0.078 × 30^(2/3) / 400 = 0.00188; 0.078 × 20^(2/3) / 500 = 0.00115 → the floor 0.0013.
  EXPECT_EQ(ReportFormat("%.4f", RaftPunchEc2Rho1(30, 400)), "0.0019");
  EXPECT_EQ(ReportFormat("%.4f", RaftPunchEc2Rho1(20, 500)), "0.0013");
  // ACI 318M-14 22.6.5.3 by the free-edge sides: interior 40, edge 30, corner 20; more than two free sides (a
  // section about a re-entrant corner of the slab) are an edge column's, never an interior one's.
  const int sides[] = {0, 1, 2, 3, 4};
  const double alpha[] = {40, 30, 20, 30, 30};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(RaftPunchAciAlphaS(sides[i]), alpha[i]) << sides[i];
}

// Boxes are framed, one empty line after; every line is as wide as the box but the three lines of the
// English EC2 box that stand whole.
TEST(RaftPunchReport, LegendBoxesAreFramed) {
  const struct {
    const char* name;
    void (*write)(FILE*);
    size_t lines;
    int width;
  } legends[] = {
      {"cn", [](FILE* f) { CRaftTxt().WritePunchLegend(f); }, 26, 82},
      {"en", [](FILE* f) { CRaftTxt_EN().WritePunchLegend(f); }, 27, 82},
      {"ec2", [](FILE* f) { CRaftTxtEU().WritePunchLegend(f); }, 23, 82},
      {"ec2-en", [](FILE* f) { CRaftTxtEU_EN().WritePunchLegend(f); }, 28, 82},
      {"ec2-shear", [](FILE* f) { CRaftTxtEU().WriteShearLegend(f); }, 14, 82},
      {"ec2-shear-en", [](FILE* f) { CRaftTxtEU_EN().WriteShearLegend(f); }, 17, 82},
      {"aci", [](FILE* f) { CRaftTxtUS().WritePunchLegend(f); }, 26, 82},
      {"aci-en", [](FILE* f) { CRaftTxtUS_EN().WritePunchLegend(f); }, 30, 118},
      {"pile", [](FILE* f) { CRaftTxt().WritePilePunchLegend(f); }, 28, 82},
      {"pile-en", [](FILE* f) { CRaftTxt_EN().WritePilePunchLegend(f); }, 33, 82},
      {"pile-ec2", [](FILE* f) { CRaftTxtEU().WritePilePunchLegend(f); }, 21, 82},
      {"pile-shear-ec2", [](FILE* f) { CRaftTxtEU().WritePileShearLegend(f); }, 14, 82},
  };
  for (const auto& l : legends) {
    const std::vector<std::string> lines = RaftPunchLines(l.write);
    ASSERT_EQ(lines.size(), l.lines + 1) << l.name;
    EXPECT_EQ(lines.front(), "  " + BoxBorder(l.width)) << l.name;
    EXPECT_EQ(lines[l.lines - 1], "  " + BoxBorder(l.width)) << l.name;
    EXPECT_EQ(lines.back(), "") << l.name;
    // The pile box of the Chinese codes parts the three cases from the symbols by a border.
    if (std::string(l.name) == "pile" || std::string(l.name) == "pile-en") {
      EXPECT_EQ(lines[12], "  " + BoxBorder(l.width)) << l.name;
    }
    std::vector<int> odd;
    for (size_t i = 0; i < l.lines; ++i) {
      EXPECT_EQ(lines[i].substr(0, 3), "  *") << l.name << " line " << i + 1;
      if (DisplayWidth(lines[i]) != 2 + l.width) odd.push_back(DisplayWidth(lines[i]) - 2);
    }
    if (std::string(l.name) == "ec2-en")
      EXPECT_EQ(odd, (std::vector<int>{86, 83, 81}));
    else
      EXPECT_TRUE(odd.empty()) << l.name << ": " << odd.size() << " lines off the box width";
  }
}

// The EC2 book's row of a column on a rigid upper pier (1600 × 1600 × 1200 under a 600 column: lH 500 <
// 2hH 2400, EN 1992-1-1 6.4.2(8)) 2200 from both edges of a re-entrant corner of the raft: its check counts
// no direction, so the row is not required and names the step, as the Chinese codes' and ACI books print
// it, never "50.00 OK".
class RaftPunchBookRows : public punchtest::PunchHandFixture {};

TEST_F(RaftPunchBookRows, Ec2ColumnOnARigidPierIsNotRequiredWithItsReason) {
  Build(10000, 10000, 1);
  CBaseModel& m = s.M();
  ReentrantCornerAtOrigin();
  const int col = Column(-2500, -2500, 3000);
  Pier(1600, 1600, 1200, CColumnPierDef::kUpper);
  m.m_aColumn[col]->m_nPier = 0;
  Combine();
  auto* b = new CPunchMember();
  b->m_nKind = kPunchColumn, b->m_aColumn.Add(col), b->m_nBearId = 0, b->m_nBearSubId = -1;
  m.m_aPunchMember.Add(b);
  const RunContext run = ReportRunWithLists(m);
  MemFile en;
  CRaftTxtEU_EN().WritePunchTable(run, en.fp(), *m.m_aRaft[0]);
  const std::string text = en.text();
  const std::size_t row = text.find("Z-1 ");
  ASSERT_NE(row, std::string::npos) << text;
  const std::string line = text.substr(row, text.find('\n', row) - row);
  EXPECT_NE(line.find("Not required"), std::string::npos) << line;
  EXPECT_EQ(line.find("50.00"), std::string::npos) << line;
  EXPECT_NE(text.find("Z-1: on a rigid step"), std::string::npos) << text;
  MemFile cn;
  CRaftTxtEU().WritePunchTable(run, cn.fp(), *m.m_aRaft[0]);
  EXPECT_EQ(cn.text().find("50.00"), std::string::npos) << cn.text();
}

}  // namespace

