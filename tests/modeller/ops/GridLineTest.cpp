// Grid lines added in the foundation model between two picked nodes, their refusals (one node
// twice, nodes already joined), their deletion with the members on them, and the saved row.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "ExampleDirs.h"
#include "data/MemberGroups.h"
#include "tables/ReadModelIntoDrawing.h"
#include "data/clsJcModelDb.h"
#include "entities/EntityServices.h"
#include "entities/V_qelAppFBeam.h"
#include "entities/V_qelAppNet.h"
#include "entities/V_qelAppNode.h"
#include "graphics/DrawingDatabase.h"
#include "ops/clsAppGrid.h"
#include "platform/winapi/TempDir.h"
#include "session/ModellerGlobals.h"
#include "session/ProjectPaths.h"
#include "tests/analysis/reports/VezaRun.h"
#include "tests/modeller/ModelDbQuery.h"
#include "w3n/w3nDbBlock.h"
#include "w3n/w3nInterfaceMgr.h"
#include "winapi/Headless.h"

namespace grid_line_test {

// Every test gets its own temporary copy of the footings example, read into the process-wide
// drawing database. Because that database, the answer queue, the log sink and the project paths
// outlive a test, they are cleared both before and after it.
class GridLines : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::ClearAnswers();
    // The sink holds a pointer to this fixture, so TearDown must replace it before the fixture is
    // destroyed.
    headless::SetLogSink([this](const std::wstring& l) { log.push_back(l); });
    w3nDbAdministrator::GetWorkingDataBase()->Clear();
    ClearProjectPaths();
    const std::string folder = dir.native() + "/footings";
    CopyExample("footings", folder);
    SetWorkFolder(CString(dir.win(L"footings").c_str()));
    clsJcModelDb db;
    ASSERT_EQ(db.Open(g_CurDbName, 0), 1);
    ReadModelIntoDrawing(db);
    db.Close();
    // Regenerated once after reading, before a test queues picks against the drawing.
    w3nInterfaceMgr::Regen();
  }
  void TearDown() override {
    headless::ClearAnswers();
    headless::SetLogSink({});
    w3nDbAdministrator::GetWorkingDataBase()->Clear();
    drawing::Current().Reset();
    ClearProjectPaths();
  }
  static void Pick(const wchar_t* answer) { headless::PushAnswer(headless::Kind::Pick, answer); }
  // Returns the first node less than 1 unit away on both axes, or null. Callers pass exact grid
  // coordinates such as 6000,6000 and use the result unchecked.
  static V_qelAppNode* NodeAt(double x, double y) {
    for (const w3nUniqueID& id : GetMemberGroup(kKindNode)->Members())
      if (auto* n = BlockAs<V_qelAppNode>(id); n && std::fabs(n->rec.x - x) < 1 && std::fabs(n->rec.y - y) < 1) return n;
    return nullptr;
  }
  // Walks the whole grid group, where imported and added lines sit together, and lets IsAddedLine
  // tell them apart.
  static std::vector<V_qelAppNet*> AddedLines() {
    std::vector<V_qelAppNet*> lines;
    for (const w3nUniqueID& id : GetMemberGroup(kKindGrid)->Members())
      if (auto* g = BlockAs<V_qelAppNet>(id); g && g->IsAddedLine()) lines.push_back(g);
    return lines;
  }
  static bool Links(const V_qelAppNode* node, const w3nUniqueID& id) {
    const auto& ids = node->links.GetLinkedIds();
    return std::find(ids.begin(), ids.end(), id) != ids.end();
  }
  bool Logged(const std::wstring& text) const {
    return std::any_of(log.begin(), log.end(), [&](const std::wstring& l) { return l.find(text) != std::wstring::npos; });
  }
  TempDir dir;
  std::vector<std::wstring> log;
};

// The command reads its answers from the queue in the order they were pushed: two picks make one
// line, and "esc" ends the loop.
TEST_F(GridLines, TwoNodesGiveAnAddedLineThatBothNodesList) {
  ASSERT_EQ(GetGroupCount(kKindGrid), 12);
  Pick(L"at 0,0");
  Pick(L"at 6000,6000");
  Pick(L"esc");
  Grid2PsCommand();
  EXPECT_EQ(GetGroupCount(kKindGrid), 13);
  const std::vector<V_qelAppNet*> added = AddedLines();
  ASSERT_EQ(added.size(), 1u);
  const V_qelAppNet* line = added[0];
  const V_qelAppNode* a = NodeAt(0, 0);
  const V_qelAppNode* b = NodeAt(6000, 6000);
  EXPECT_EQ(line->rec.idStart, a->Getid());
  EXPECT_EQ(line->rec.idEnd, b->Getid());
  EXPECT_EQ(line->rec.jcAdd, 1);
  EXPECT_EQ(line->rec.nAxis, -1);
  EXPECT_TRUE(Links(a, line->Getid()));
  EXPECT_TRUE(Links(b, line->Getid()));
  // The diagonal of a 6000 by 6000 bay: 6000 × √2 is about 8485.28.
  EXPECT_NEAR(line->GetLength(), 6000.0 * std::sqrt(2.0), 1e-6);
}

TEST_F(GridLines, OneNodeTwiceOrJoinedNodesAreRefused) {
  // The same node twice; then (0,0)-(6000,0), which an imported line already joins, either way.
  Pick(L"at 0,0");
  Pick(L"at 0,0");
  Pick(L"at 0,0");
  Pick(L"at 6000,0");
  Pick(L"at 6000,0");
  Pick(L"at 0,0");
  Pick(L"esc");
  Grid2PsCommand();
  // Three pairs were picked and none adds a line, so the count stays at the twelve imported ones.
  // Both refusal texts must have been logged by this single run.
  EXPECT_EQ(GetGroupCount(kKindGrid), 12);
  EXPECT_TRUE(Logged(kSameNodeGridMessage));
  EXPECT_TRUE(Logged(kJoinedNodesGridMessage));

  // A second added line between nodes an added line joins.
  Pick(L"at 0,0");
  Pick(L"at 6000,6000");
  // The same two nodes in reverse order. The first pair raises the count to 13; this one must
  // leave it there, so the check may not depend on which node is the start.
  Pick(L"at 6000,6000");
  Pick(L"at 0,0");
  Pick(L"esc");
  Grid2PsCommand();
  EXPECT_EQ(GetGroupCount(kKindGrid), 13);
}

// Builds the line and its beam directly instead of through picks, so that the deletion is tested
// apart from the adding command.
TEST_F(GridLines, DeletionTakesOnlyAddedLinesWithTheirMembers) {
  V_qelAppNode* a = NodeAt(0, 0);
  V_qelAppNode* b = NodeAt(6000, 6000);
  V_qelAppNet* line = clsAppGrid_LJ::AddGridLine(a, b);
  ASSERT_NE(line, nullptr);
  // Kept by value because the line is gone after the command, while the checks on the nodes still
  // need its id.
  const w3nUniqueID lineId = line->Getid();
  // A foundation beam on the added line.
  auto* beam = new V_qelAppFBeam;
  beam->rec.idGrid = lineId;
  beam->rec.idStart = a->Getid();
  beam->rec.idEnd = b->Getid();
  w3nUniqueID beamId;
  AddEntityByKind(kKindFBeam, beam, beamId, 0);
  // The beam refers to the line through idGrid; this adds the opposite reference, from the line to
  // the beam.
  line->AddLinkedId(beamId);
  // Counted with the new beam included, so beams - 1 below means that exactly one beam went with
  // the line.
  const int beams = GetGroupCount(kKindFBeam);
  w3nInterfaceMgr::Regen();

  // The added line and an imported one (y = 0) selected together.
  Pick(L"at 3000,3000");
  Pick(L"at 3000,0");
  Pick(L"enter");
  Pick(L"enter");
  DelGrid2PsCommand();
  // 13 back to 12: the added line is deleted and the imported one survives, although both were
  // selected.
  EXPECT_EQ(GetGroupCount(kKindGrid), 12);
  EXPECT_TRUE(AddedLines().empty());
  EXPECT_EQ(GetGroupCount(kKindFBeam), beams - 1);
  // The nodes stay in the model, so a link left behind would point to a deleted line.
  EXPECT_FALSE(Links(a, lineId));
  EXPECT_FALSE(Links(b, lineId));
}

// Both commands are left early, one after half a pair and one with nothing selected, and must
// still put the layer locks back. Comparing whole vectors also catches a layer added or removed on
// the way.
TEST_F(GridLines, LayersKeepTheirPickStates) {
  std::vector<bool> before;
  for (const drawing::Layer& l : drawing::Current().layers) before.push_back(l.rec.IsLocked());
  Pick(L"at 0,0");
  Pick(L"esc");
  Grid2PsCommand();
  Pick(L"enter");
  DelGrid2PsCommand();
  std::vector<bool> after;
  for (const drawing::Layer& l : drawing::Current().layers) after.push_back(l.rec.IsLocked());
  EXPECT_EQ(after, before);
}

// Through the host: "iwag" gets a 13th row, node 0 to node 4, jcAdd 1, axis -1.
TEST(GridLineHost, TheAddedLineIsSaved) {
  TempDir copy;
  const std::string folder = copy.native() + "/footings";
  CopyExample("footings", folder);
  // The stream is a temporary, so the script is flushed and closed at the end of this statement,
  // before the host reads it.
  std::ofstream(folder + "/grid.txt") << "label DRAVO_BUILDING\ndravo_read\ndravo_grid2ps\npick at 0,0\n"
                                         "pick at 6000,6000\npick esc\ndravo_save\n";
  int status = -1;
  const std::string out = RunVeza("--project " + folder + " --script " + folder + "/grid.txt", status);
  ASSERT_EQ(status, 0) << out;
  ModelDbQuery q(folder + "/Dravo_0.MDB");
  EXPECT_EQ(q.Number(L"select count(*) from iwag"), 13);
  // Descending ID puts the newest row first, which is the one the added line was saved to.
  EXPECT_EQ(q.Number(L"select jcAdd from iwag order by ID desc"), 1);
  EXPECT_EQ(q.Number(L"select nAxis from iwag order by ID desc"), -1);
  EXPECT_EQ(q.Number(L"select nbg from iwag order by ID desc"), 0);
  // Nodes are numbered from 0 along x, three to a row, so 6000,6000 is in column 1 of row 1: 1 + 3
  // × 1 = 4.
  EXPECT_EQ(q.Number(L"select ned from iwag order by ID desc"), 4);
}

}  // namespace grid_line_test
