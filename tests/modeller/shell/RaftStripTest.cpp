// Post-cast strips and assist lines drawn across raft slabs: one piece per slab, openings cut out,
// a piece wholly inside an opening dropped.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/MemberGroups.h"
#include "entities/RaftEntities.h"
#include "entities/EntityServices.h"
#include "framework/CommandFunc.h"
#include "graphics/DrawingDatabase.h"
#include "shell/RaftStripCommands.h"
#include "ShellTestEntities.h"
#include "w3n/w3nDbBlock.h"
#include "winapi/Headless.h"

namespace raft_strip_test {

using shell_test::AddRaftRegion;

// Runs the two strip commands on slabs placed straight into the working database and checks the
// entities they leave there. Draw queues the points as prompt answers and runs a command; Strips
// then reads the results back from their member group. The answer queue, database and drawing are
// shared by the whole process, so they are emptied around each test. Within one test, results of
// successive Draw calls add up.
class RaftStrips : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::ClearAnswers();
    w3nDbAdministrator::GetWorkingDataBase()->Clear();
  }
  void TearDown() override {
    headless::ClearAnswers();
    w3nDbAdministrator::GetWorkingDataBase()->Clear();
    drawing::Current().Reset();
  }
  void Draw(const wchar_t* command, const std::vector<std::wstring>& points) {
    for (const auto& p : points) headless::PushAnswer(headless::Kind::Prompt, p);
    // Must come after the points: it ends the picking.
    headless::PushAnswer(headless::Kind::Prompt, L"enter");
    CommandFunc::RunCommand(command);
    // Answers the command left unread would otherwise be taken by the next one.
    headless::ClearAnswers();
  }
  template <class T>
  std::vector<const T*> Strips(int kind) const {
    std::vector<const T*> out;
    // A null group counts as no strips, giving an empty result.
    if (const w3nDbGroup* g = GetMemberGroup(kind))
      for (const w3nUniqueID& id : g->Members()) out.push_back(BlockAs<T>(id));
    return out;
  }
};

TEST_F(RaftStrips, OnePiecePerSlabWithTheOpeningCutOut) {
  const w3nUniqueID slab1 = AddRaftRegion(1, -1, 0, 600, 0, 0, 14000, 14000);
  const w3nUniqueID slab2 = AddRaftRegion(2, -1, 0, 600, 14000, 0, 28000, 14000);
  AddRaftRegion(3, 1, 1, 0, 4000, 4000, 6000, 6000);  // opening of slab 1
  // At y = 5000 the line crosses the opening and overshoots the slabs by 1000 at both ends.
  Draw(L"dravo_raft_app_hjd", {L"-1000,5000", L"29000,5000"});
  const auto strips = Strips<V_qelAppRaftHJD>(0x8000);
  ASSERT_EQ(strips.size(), 3u);
  struct Piece {
    double x0, x1;
    w3nUniqueID owner;
  };
  // Compared by index, so the order counts too: slab by slab, left to right. The overshoots and x
  // = 4000 to 6000 are gone, and the shared edge at 14000 splits the line.
  const Piece expected[] = {{0, 4000, slab1}, {6000, 14000, slab1}, {14000, 28000, slab2}};
  for (std::size_t i = 0; i < 3; ++i) {
    ASSERT_EQ(strips[i]->rec.points.size(), 2u) << i;
    EXPECT_NEAR(strips[i]->rec.points.front().x, expected[i].x0, 1e-6) << i;
    EXPECT_NEAR(strips[i]->rec.points.back().x, expected[i].x1, 1e-6) << i;
    EXPECT_NEAR(strips[i]->rec.points.front().y, 5000, 1e-6);
    EXPECT_EQ(strips[i]->rec.idRaft, expected[i].owner) << i;
    EXPECT_EQ(strips[i]->rec.ww, 1000);
  }

  // A piece lying wholly in the opening is dropped; a line outside every slab adds nothing.
  Draw(L"dravo_raft_app_hjd", {L"4500,4500", L"5500,5500"});
  Draw(L"dravo_raft_app_hjd", {L"-5000,-5000", L"-1000,-1000"});
  EXPECT_EQ(Strips<V_qelAppRaftHJD>(0x8000).size(), 3u);

  // Assist lines: the same pieces, width 0, a polyline of three points kept whole inside.
  Draw(L"dravo_raft_app_assist_line", {L"1000,1000", L"3000,1000", L"3000,3000"});
  // Assist lines have their own group, so the three strips above are not counted.
  const auto lines = Strips<V_qelAppAssistLine>(65);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]->rec.points.size(), 3u);
  EXPECT_EQ(lines[0]->rec.ww, 0);
  EXPECT_EQ(lines[0]->rec.idRaft, slab1);
}

TEST_F(RaftStrips, RefusedWithoutRafts) {
  std::vector<std::wstring> log;
  headless::SetLogSink([&](const std::wstring& l) { log.push_back(l); });
  Draw(L"dravo_raft_app_hjd", {L"0,0", L"1000,0"});
  // The sink holds a reference to the local log, so it is detached before an assertion can leave
  // the test.
  headless::SetLogSink({});
  ASSERT_FALSE(log.empty());
  EXPECT_NE(log[0].find(L"工程中没有筏板，不能应用此功能!"), std::wstring::npos) << log[0];
  EXPECT_EQ(GetGroupCount(0x8000), 0);
}

}  // namespace raft_strip_test
