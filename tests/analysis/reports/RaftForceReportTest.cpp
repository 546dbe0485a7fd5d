// Internal-force tables of a raft's rooms, column strips and wall strips on hand-set plate results.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "fea/CFeaPlate.h"
#include "framework/CommandFunc.h"
#include "members/raft/CRaft.h"
#include "members/raft/RaftStrips.h"
#include "model/StripPlateServices.h"
#include "model/CLoadComb.h"
#include "model/RunContext.h"
#include "reports/ReportProgress.h"
#include "common/ReportText.h"
#include "reports/raft/RaftForceTxt.h"
#include "tests/analysis/model/ModelFixture.h"
#include "tests/analysis/reports/MemFile.h"

namespace {

// (plate, combination) → (along, across) moments and shears.
std::map<std::pair<int, int>, std::pair<double, double>> g_forceMoments, g_forceShears;

// The unnamed parameters are ignored, so a plate gives the same pair however the writer asks for
// it. A plate and combination without an entry reads as zero moments, which is what lets the
// fixture set just the values it needs.
void ForceTestMoments(const FeaModels&, const CFeaPlate& p, int comb, int, double, double& a, double& b) {
  const auto it = g_forceMoments.find({p.m_nIndex, comb});
  a = it != g_forceMoments.end() ? it->second.first : 0.0;
  b = it != g_forceMoments.end() ? it->second.second : 0.0;
}
void ForceTestShears(const FeaModels&, const CFeaPlate& p, int comb, int, double, double& a, double& b) {
  const auto it = g_forceShears.find({p.m_nIndex, comb});
  a = it != g_forceShears.end() ? it->second.first : 0.0;
  b = it != g_forceShears.end() ? it->second.second : 0.0;
}

// Raft 1 (index 0) owns room R-1 (plates a, b), column strip Z-2 (plate a) and wall strip W-1 (plate a);
// column strip Z-1 belongs to raft 2. Basic combinations 1 and 3 (numbers 0 and 2).
struct RaftForceFixture {
  RaftForceFixture() {
    CBaseModel& m = scope.M();
    services.moments = ForceTestMoments;
    services.shears = ForceTestShears;
    // The maps are shared by the whole test file and outlive a fixture, so entries left by an
    // earlier test would otherwise leak into this one.
    g_forceMoments.clear();
    g_forceShears.clear();
    for (int i = 0; i < 2; ++i) {
      auto* p = new CFeaPlate();
      // The index must equal the position in m_aFeaPlate: arrPlate and the map keys both name a
      // plate by this number.
      p->m_nIndex = i;
      m.m_aFeaPlate.Add(p);
    }
    g_forceMoments[{0, 0}] = {120.5, -30.0};
    g_forceMoments[{1, 0}] = {-80.3, 45.0};
    g_forceShears[{0, 0}] = {10.0, -25.0};
    g_forceShears[{1, 0}] = {-15.0, 5.0};
    // No shears are set for combination 2, so its row prints 7.0 and 8.0 with zero shears, and its
    // negative room row is all zeros.
    g_forceMoments[{0, 2}] = {7.0, 8.0};
    raft = new CRaft;
    m.m_aRaft.Add(raft);
    m.m_aRaft.Add(new CRaft);
    // The other raft's strip goes in first on purpose. Labels follow the position in the model's
    // array, so raft 1's strip at position 1 prints as Z-2, although it is the raft's only one.
    auto* other = new CColumnSlab;
    other->nMainRaft = 1;
    other->arrPlate.Add(1);
    m.m_aColumnSlab.Add(other);
    auto* c = new CColumnSlab;
    c->nMainRaft = 0;
    c->arrPlate.Add(0);
    m.m_aColumnSlab.Add(c);
    auto* w = new CWallSlab;
    // A wall strip names its raft through nSubRaft, where column strips and rooms use nMainRaft.
    w->nSubRaft = 0;
    w->arrPlate.Add(0);
    m.m_aWallSlab.Add(w);
    auto* room = new CRoomSlab;
    room->nMainRaft = 0;
    room->arrPlate.Add(0);
    room->arrPlate.Add(1);
    m.m_aRoomSlab.Add(room);
    // Combination numbers are zero-based here and printed plus one: 2 appears as (  3).
    combs.BasicCombs.Add(0);
    combs.BasicCombs.Add(2);
  }
  // Each call writes to a new MemFile, so one fixture can run several writers without their texts
  // mixing. The services are set on the context after it is built, and this makes the writer read
  // the maps above.
  std::string Text(void (*writer)(const RunContext&, FILE*, const CRaft&)) {
    MemFile f;
    RunContext run = RunContextOf(scope.M(), nullptr, combs, -1, {});
    run.stripPlates = services;
    writer(run, f.fp(), *raft);
    return f.text();
  }
  MainModelScope scope;
  CStripPlateServices services;
  CCombKindLists combs;
  // Points to the raft added to the model in the constructor; the fixture itself does not delete
  // it.
  CRaft* raft = nullptr;
};

// Strips print one row per combination, with moments cut at zero but shears by magnitude: plate 0
// has My = -30.0 and Qy = -25.0, and Z-2 shows 0.0 and 25.0.
TEST(RaftForceReport, ChineseTableListsPositiveThenNegativeRoomRowsWithTheSameShears) {
  RaftForceFixture fx;
  const std::string rule46 = "  *--------------------------------------------*\n";
  // Room: Mx+ = max(120.5, 0) of plates a, b; My+ = 45.0; Mx− = −80.3, My− = −30.0; shears max |·|: 15, 25.
  const std::string expected =
      "  房间R-1\n" + rule46 +
      "  组合号        Mx        My        Qx        Qx\n"
      "  (  1)      120.5      45.0      15.0      25.0\n"
      "  (  3)        7.0       8.0       0.0       0.0\n"
      "  (  1)      -80.3     -30.0      15.0      25.0\n"
      "  (  3)        0.0       0.0       0.0       0.0\n\n"
      "  柱下板带Z-2\n" + rule46 +
      "  组合号        Mx        My        Qx        Qy\n"
      "  (  1)      120.5       0.0      10.0      25.0\n"
      "  (  3)        7.0       8.0       0.0       0.0\n\n"
      "  墙下板带W-1\n"
      "  *------------------------*\n"
      "  组合号        Mn         Q\n"
      "  (  1)      120.5      10.0\n"
      "  (  3)        7.0       0.0\n\n";
  // The whole text is compared, so spacing, blank lines, block order and the absence of Z-1 all
  // count.
  EXPECT_EQ(fx.Text(WriteRaftForceTable), expected);
}

TEST(RaftForceReport, EnglishLabelsAndHeadsByEdition) {
  RaftForceFixture fx;
  struct Case {
    void (*writer)(const RunContext&, FILE*, const CRaft&);
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {WriteRaftForceTable_EN,
       {"  Room R-1", "  Comb          Mx        My        Qx        Qx", "  Column Z-2",
        "  Comb          Mx        My        Qx        Qy", "  Wall W-1", "  Comb          Mn         Q"}},
      {WriteRaftForceTableUS_EN,
       {"  Room R-1", "  Comb          Mx        My        Qx        Qx", "  Sub-column strip Z-2",
        "  Comb        Mx        My        Qx        Qy", "  Under the wall W-1", "  Comb        Mn         Q"}},
  };
  for (const Case& c : cases) {
    const std::string text = fx.Text(c.writer);
    // The added newline pins the end of each line, so a longer heading or trailing blanks would
    // fail. Neither the order of the lines nor the figures are checked here.
    for (const std::string& l : c.lines) EXPECT_NE(text.find(l + "\n"), std::string::npos) << l;
    EXPECT_EQ(text.find("Z-1"), std::string::npos);  // the other raft's strip
  }
}

TEST(RaftForceReport, ProgressAdvancesOncePerRoomAndStripOfTheModel) {
  RaftForceFixture fx;
  // The bar's position is static state, so it is reset before the progress object is made and the
  // writer runs.
  kovcmd::ResetFramework();
  CReportProgress progress(false, 100);
  fx.Text(WriteRaftForceTable);
  // Z-1 counts as a step even though the table leaves it out, so the total follows the model and
  // not the printed blocks.
  EXPECT_EQ(CommandFunc::GetProgressBarPos(), 4);  // one room, two column strips, one wall strip
}

TEST(RaftForceReport, LegendBoxesHaveTheirWidths) {
  struct Case {
    void (*writer)(FILE*);
    int width;
    int lines;
  };
  for (const Case& c : {Case{WriteRaftForceLegend, 82, 9}, Case{WriteRaftForceLegend_EN, 106, 9},
                        Case{WriteRaftForceLegendUS_EN, 104, 11}}) {
    MemFile f;
    c.writer(f.fp());
    std::istringstream in(f.text());
    std::string line;
    int n = 0;
    // Reading stops at the first blank line, which ends the box; text after it is not examined.
    while (std::getline(in, line) && !line.empty()) {
      ++n;
      // The 2 is the indent before the box: a width of 82 means 84 columns. Display width is used
      // because a Chinese character takes several bytes in the string.
      EXPECT_EQ(DisplayWidth(line), c.width + 2) << line;
      EXPECT_EQ(line.substr(0, 3), "  *");
      EXPECT_EQ(line.back(), '*');
    }
    // Without this count, a writer that printed nothing would pass, since the loop body would
    // never run.
    EXPECT_EQ(n, c.lines);
  }
}

}  // namespace
