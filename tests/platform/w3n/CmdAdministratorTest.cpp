// Commands of the modelling platform: registered by name, the argument entry gets the numbers of
// the run, a second registration keeps the first entries.
#include <gtest/gtest.h>

#include "framework/CommandFunc.h"
#include "w3n/w3nBaseCmd.h"
#include "w3n/w3nCmdAdministrator.h"
#include "w3n/w3nDbBlock.h"

#include <algorithm>
#include "w3n/w3nInterfaceMgr.h"

namespace {

int g_plain = 0;
std::uint64_t g_w = 0;
std::int64_t g_l = 0;
void Plain() { ++g_plain; }
void Other() { g_plain += 100; }
void WithArgs(std::uint64_t w, std::int64_t l) { g_w = w, g_l = l; }

TEST(CmdAdministrator, EntriesByNameAndArguments) {
  kovcmd::ResetFramework();
  ASSERT_TRUE(w3nCmdAdministrator::AddCommand(L"w3n_one", &Plain, &WithArgs, nullptr, nullptr, 5));
  ASSERT_TRUE(w3nCmdAdministrator::AddCommand(L"w3n_one", &Other, nullptr, nullptr, nullptr, 0));
  ASSERT_TRUE(w3nCmdAdministrator::AddCommand(L"w3n_two", &Other, nullptr, nullptr, nullptr, 0));
  EXPECT_EQ(w3nInterfaceMgr::RunCmdFromName(L"W3N_ONE"), 0);
  EXPECT_EQ(g_plain, 1);
  EXPECT_EQ(w3nInterfaceMgr::RunCmdFromName(L"w3n_one", 7, -3), 0);
  EXPECT_EQ(g_plain, 1);
  EXPECT_EQ(g_w, 7u);
  EXPECT_EQ(g_l, -3);
  EXPECT_EQ(w3nInterfaceMgr::RunCmdFromName(L"w3n_two", 7, -3), 0);  // no argument entry: the plain one
  EXPECT_EQ(g_plain, 101);
  std::size_t ones = 0;
  for (const auto& e : kovcmd::Commands()) ones += e.name == L"w3n_one";
  EXPECT_EQ(ones, 1u);
  kovcmd::ResetFramework();
}

}  // namespace

namespace {

class PlainBlock : public w3nDbBlock {
 public:
  const wchar_t* GetClassNameW() const override { return L"PlainBlock"; }
};

// Adds a block in each of two passes, each pass a named step of its own.
class TwoPasses : public w3nBaseCmd {
 public:
  void Do() override {
    for (const wchar_t* step : {L"PASS_ONE", L"PASS_TWO"}) {
      w3nDbAdministrator::BeginReadyUndo(step);
      w3nDbAdministrator::GetWorkingDataBase()->AddBlock(new PlainBlock);
      w3nDbAdministrator::EndReadyUndo();
    }
  }
};

// A command object's run is one undo step under its name; with option 5 its own steps stand.
TEST(CmdAdministrator, CommandObjectRunIsOneUndoStepUnlessItKeepsItsOwn) {
  TwoPasses own, plain;
  const w3nRegistCommand regOwn(L"w3n_own_steps", &own, w3nRegistCommand::kOwnUndoSteps);
  const w3nRegistCommand regPlain(L"w3n_one_step", &plain);
  w3nDataBase* db = w3nDbAdministrator::GetWorkingDataBase();
  db->Clear();
  EXPECT_EQ(CommandFunc::RunCommand(L"w3n_one_step"), 0);
  EXPECT_EQ(db->UndoStepCount(), 1);
  EXPECT_EQ(db->LastUndoStepName(), L"w3n_one_step");
  db->ClearUndo();
  EXPECT_EQ(CommandFunc::RunCommand(L"w3n_own_steps"), 0);
  ASSERT_EQ(db->UndoStepCount(), 2);
  EXPECT_EQ(db->LastUndoStepName(), L"PASS_TWO");
  EXPECT_TRUE(db->Undo());
  EXPECT_EQ(db->BlockCount(), 3);
  EXPECT_EQ(db->LastUndoStepName(), L"PASS_ONE");
  const std::vector<std::wstring> names = w3nRegistCommand::Names();
  EXPECT_NE(std::find(names.begin(), names.end(), L"w3n_own_steps"), names.end());
  db->Clear();
}

}  // namespace
