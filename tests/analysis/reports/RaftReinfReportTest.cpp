// Reinforcement tables of a raft's rooms, column strips and wall strips on hand-set design records.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "members/raft/CRaft.h"
#include "members/raft/RaftStrips.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "model/CSlabSect.h"
#include "model/RunContext.h"
#include "common/ReportText.h"
#include "reports/raft/RaftReinfTxt.h"
#include "tests/analysis/model/ModelFixture.h"
#include "tests/analysis/reports/MemFile.h"

namespace {

// Raft 1 owns a room through its second raft number, a column strip (X bottom 812.5 kN·m/m, 2500 mm²,
// 5 %) and a wall strip at exactly 4 %; a column strip of raft 2 is not listed.
struct RaftReinfFixture {
  RaftReinfFixture() {
    CBaseModel& m = scope.M();
    raft = new CRaft;
    m.m_aRaft.Add(raft);
    m.m_aRaft.Add(new CRaft);
    CColumnSlab* other = new CColumnSlab;
    other->nMainRaft = 1;
    m.m_aColumnSlab.Add(other);
    CColumnSlab* c = new CColumnSlab;
    c->nMainRaft = 0;
    c->pSect[0]->fRsCalD = 0.05f;
    c->pSect[0]->fAsCalD = 2500.0f;
    c->pSect[0]->fAsMinD = 900.0f;
    c->pSect[0]->nCombD = 11;
    c->pSect[0]->mapMD.SetAt(CSlabSect::kMomentKey, 812.5f);
    m.m_aColumnSlab.Add(c);
    CWallSlab* w = new CWallSlab;
    w->nMainRaft = 0;
    w->pSect->fRsCalD = 0.04f;
    m.m_aWallSlab.Add(w);
    CRoomSlab* room = new CRoomSlab;
    room->nMainRaft = 1;
    room->nSubRaft = 0;
    room->pSect[1]->fRsMinU = 0.0015f;
    room->pSect[1]->mapMU.SetAt(CSlabSect::kMomentKey, 95.25f);
    m.m_aRoomSlab.Add(room);
  }
  std::string Text(void (*writer)(const RunContext&, FILE*, const CRaft&)) {
    MemFile f;
    CCombKindLists combs;
    writer(RunContextOf(scope.M(), nullptr, combs, -1, {}), f.fp(), *raft);
    return f.text();
  }
  MainModelScope scope;
  CRaft* raft = nullptr;
};

TEST(RaftReinfReport, ChineseTablesOfOneRaft) {
  RaftReinfFixture fx;
  const std::string rule30 = "  *----------------------------*\n";
  const std::string expected =
      "  房间R-1          X向       Y向\n" + rule30 +
      "    +M(kN-m)       0.0       0.0\n"
      "    LoadComb     (  0)     (  0)\n"
      "     Btm Asd       0.0       0.0\n"
      "     %_Steel      0.00      0.00\n"
      "   Rs>Rs,max        No        No\n" + rule30 +
      "    -M(kN-m)       0.0      95.2\n"
      "    LoadComb     (  0)     (  0)\n"
      "     Top Asu       0.0       0.0\n"
      "     %_Steel      0.00      0.15\n"
      "   Rs>Rs,max        No        No\n\n"
      "  柱下板带Z-2      X向       Y向\n" + rule30 +
      "    +M(kN-m)     812.5       0.0\n"
      "    LoadComb     ( 12)     (  0)\n"
      "     Btm Asd    2500.0       0.0\n"
      "     %_Steel      5.00      0.00\n"
      "   Rs>Rs,max       Yes        No\n\n"
      "  墙下板带W-1     法向\n"
      "  *------------------*\n"
      "    +M(kN-m)       0.0\n"
      "    LoadComb     (  0)\n"
      "     Btm Asd       0.0\n"
      "     %_Steel      4.00\n"
      "   Rs>Rs,max        No\n\n";
  EXPECT_EQ(fx.Text(WriteRaftRoomStripTable), expected);
  EXPECT_EQ(fx.Text(WriteRaftRoomStripTableEU), expected);
}

// The tables list the strips of the run's model: with an empty model current the fixture's column strip Z-2
// (X bottom 5 %) and wall strip W-1 are still there.
TEST(RaftReinfReport, TablesAreThoseOfTheRunsModelNotOfTheCurrentOne) {
  RaftReinfFixture fx;
  CBaseModel other;
  g_pCurModel = &other;
  const std::string text = fx.Text(WriteRaftRoomStripTable);
  g_pCurModel = g_pMainModel;
  EXPECT_NE(text.find("  柱下板带Z-2"), std::string::npos) << text;
  EXPECT_NE(text.find("     %_Steel      5.00"), std::string::npos) << text;
  EXPECT_NE(text.find("  墙下板带W-1"), std::string::npos) << text;
}

// Headings and the wall strip's value row of each English layout.
TEST(RaftReinfReport, EnglishLayouts) {
  RaftReinfFixture fx;
  const struct {
    void (*writer)(const RunContext&, FILE*, const CRaft&);
    std::vector<std::string> lines;
  } cases[] = {
      {WriteRaftRoomStripTable_EN,
       {"  Room R-1           X         Y\n", "  Column Z-2       X       Y\n", "  Wall W-1        Normal\n  *------------------*\n",
        "     %_Steel      4.00\n"}},
      {WriteRaftRoomStripTableEU_EN,
       {"  Room R-1           X         Y\n", "  Column Z-2         X         Y\n",
        "  Wall W-1        Normal Direction\n  *------------------------------*\n",
        "     %_Steel                  4.00\n"}},
      {WriteRaftRoomStripTableUS_EN,
       {"  Room R-1                          X         Y\n  *-------------------------------------------*\n",
        "  Sub-column strip Z-2              X         Y\n",
        "  Under the wall W-1           Normal\n  *---------------------------------*\n",
        "  %_Steel                        4.00\n", "  -M(kN-m)                        0.0      95.2\n"}},
  };
  for (const auto& c : cases) {
    const std::string text = fx.Text(c.writer);
    for (const std::string& line : c.lines) EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
  }
}

// Box widths: 82 columns for the Chinese and the English boxes, 93 for the ACI English box.
TEST(RaftReinfReport, LegendBoxWidths) {
  const struct {
    void (*writer)(FILE*);
    int width;
    int boxLines;
  } cases[] = {{WriteRaftReinfLegend, 82, 10},
               {WriteRaftReinfLegend_EN, 82, 10},
               {WriteRaftReinfLegendUS_EN, 93, 11},
               {WriteRaftReinfLegendEU, 82, 12}};
  for (const auto& c : cases) {
    MemFile f;
    c.writer(f.fp());
    const std::string text = f.text();
    int lines = 0;
    for (std::size_t at = 0, end; (end = text.find('\n', at)) != std::string::npos; at = end + 1) {
      const std::string_view line = std::string_view(text).substr(at, end - at);
      if (line.empty()) continue;
      ++lines;
      EXPECT_EQ(DisplayWidth(line), 2 + c.width) << line;
    }
    EXPECT_EQ(lines, c.boxLines);
    EXPECT_EQ(text.substr(text.size() - 3), "*\n\n");
  }
  // The Chinese EC2 box names the clause minimum on b·d and the user's floor on b·h.
  MemFile cn;
  WriteRaftReinfLegendEU(cn.fp());
  EXPECT_NE(cn.text().find("9.2.1.1条 max(0.26*fctm/fyk,0.0013)*b*d"), std::string::npos) << cn.text();
  EXPECT_NE(cn.text().find("参数的最小配筋率*b*h"), std::string::npos) << cn.text();
  MemFile eu;
  WriteRaftReinfLegendEU_EN(eu.fp());
  const std::string text = eu.text();
  EXPECT_EQ(text.rfind("  *---", 0), 0u);
  EXPECT_NE(text.find("\n  *  K=Med/(B*d^2*fck)\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\n  *  The following information on the design of the reinforcement of raft is output*\n"),
            std::string::npos)
      << text;
}

}  // namespace

// A strip is printed with its column's or wall's number, as the punching and local-compression tables name
// the member ("Z-5", "W-3"), not with the strip's place in the model's list, in the bending, force and
// over-reinforcement tables of both languages.
TEST(RaftReinfReport, StripsTakeTheNumberOfTheirColumnOrWall) {
  RaftReinfFixture fx;
  CBaseModel& m = fx.scope.M();
  m.m_aColumnSlab[1]->nColumn = 4;
  m.m_aWallSlab[0]->nWall = 2;
  for (auto* writer : {WriteRaftRoomStripTable, WriteRaftRoomStripTable_EN}) {
    const std::string text = fx.Text(writer);
    EXPECT_TRUE(text.find("柱下板带Z-5") != std::string::npos || text.find("Column Z-5") != std::string::npos) << text;
    EXPECT_TRUE(text.find("墙下板带W-3") != std::string::npos || text.find("Wall W-3") != std::string::npos) << text;
    EXPECT_EQ(text.find("Z-2"), std::string::npos) << text;
  }
}
