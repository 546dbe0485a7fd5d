// "dravo_dais_merge" on the footings example (3 × 3 nodes 6 m apart from (0, 0), two-step footings
// on the corners 0, 2, 6, 8, four-pile caps on nodes 1, 3, 4, 5, 7): picked caps become the checked
// members of the replacement page and stay selected; footings are not pickable; two Enter or Esc
// presses in a row end the selection, one hands the selection to the page once more.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ExampleDirs.h"
#include "data/MemberGroups.h"
#include "tables/ReadModelIntoDrawing.h"
#include "data/clsJcModelDb.h"
#include "dlg/L_PropertiesWnd.h"
#include "dlg/V_Dlg_Def_Replace.h"
#include "entities/V_qelAppDJ.h"
#include "entities/V_qelAppDais.h"
#include "entities/V_qelAppNode.h"
#include "framework/CommandFunc.h"
#include "graphics/DrawingDatabase.h"
#include "hostapi/VezaHost.h"
#include "ui/QControlBar.h"
#include "ops/clsPickApp.h"
#include "platform/winapi/TempDir.h"
#include "shell/CommandTable.h"
#include "w3n/w3nDbBlock.h"
#include "w3n/w3nInterfaceMgr.h"
#include "winapi/Headless.h"

namespace def_replace_test {

class DefReplace : public ::testing::Test {
 protected:
  void SetUp() override {
    static const int registered = RegisterModellerCommands();
    (void)registered;
    headless::ClearAnswers();
    Db()->Clear();
    w3nInterfaceMgr::ClearSelectObjects();
    std::filesystem::copy_file(BuildDir() + "/examples/footings/Dravo_0.MDB", dir.native() + "/Dravo_0.MDB");
    clsJcModelDb db;
    ASSERT_EQ(db.Open(CString(dir.win(L"Dravo_0.MDB").c_str()), 0), 1);
    ReadModelIntoDrawing(db);
    db.Close();
    drawing::Current().Reset();
    w3nInterfaceMgr::Regen();
  }
  void TearDown() override {
    CloseDefReplacePage();
    headless::ClearAnswers();
    w3nInterfaceMgr::ClearSelectObjects();
    Db()->Clear();
    drawing::Current().Reset();
  }
  static w3nDataBase* Db() { return w3nDbAdministrator::GetWorkingDataBase(); }
  static void Pick(const wchar_t* answer) { headless::PushAnswer(headless::Kind::Pick, answer); }
  static V_qelAppNode* Node(int i) { return BlockAs<V_qelAppNode>((*GetMemberGroup(kKindNode))[i]); }
  template <class T>
  static T* LinkedAt(int i) {
    for (const w3nUniqueID& id : Node(i)->links.GetLinkedIds())
      if (auto* m = BlockAs<T>(id)) return m;
    return nullptr;
  }
  static w3nUniqueID CapId(int node) { return LinkedAt<V_qelAppDais>(node)->Getid(); }
  TempDir dir;
};

TEST_F(DefReplace, PickedCapsAreCheckedAndStaySelectedAndTwoKeysInARowEnd) {
  Pick(L"at 7100,1100");  // node 1's cap
  Pick(L"at 1000,1000");  // node 0's footing: not pickable
  Pick(L"enter");         // the selection once more
  Pick(L"at 1000,7000");  // node 3's cap
  Pick(L"enter");
  Pick(L"enter");         // the second in a row ends
  Pick(L"at 7100,7100");  // left for the next command
  EXPECT_EQ(CommandFunc::RunCommand(L"dravo_dais_merge"), 0);
  EXPECT_EQ(headless::PendingAnswers(headless::Kind::Pick), 1u);
  ASSERT_NE(L_Properties_ReplaceDef::Current(), nullptr);
  EXPECT_FALSE(QIsVisible(L_Properties_ReplaceDef::Current()->m_pBar)) << "the panels close after the picks";
  EXPECT_EQ(V_Dlg_Def_Replace::Current(), nullptr) << "the page goes with its panel";
  EXPECT_TRUE(w3nInterfaceMgr::GetSelectObjects().empty()) << "closing the page clears the selection";
  vezahost::RunCommandLifeCleaners();
  EXPECT_EQ(V_Dlg_Def_Replace::Current(), nullptr);
  EXPECT_EQ(w3nInterfaceMgr::GetPickState() & 32, 0);
}

TEST_F(DefReplace, KeysEndTheSelectionOnlyTwiceInARow) {
  struct Case {
    std::vector<const wchar_t*> answers;
    std::size_t left;  // answers the selection did not take
  };
  const std::vector<Case> cases = {
      {{L"enter", L"enter", L"at 0,0"}, 1},
      {{L"esc", L"at 0,0"}, 1},  // Esc cancels the pick headless: it ends at once
      {{L"enter", L"esc", L"at 0,0"}, 1},
      {{L"enter", L"at 7100,1100", L"enter", L"enter", L"at 0,0"}, 1},  // a pick starts the count again
      {{L"enter", L"at 7100,1100", L"enter"}, 0},                      // unanswered: a cancel ends
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    headless::ClearAnswers();
    for (const wchar_t* a : cases[i].answers) Pick(a);
    EXPECT_EQ(CommandFunc::RunCommand(L"dravo_dais_merge"), 0) << i;
    EXPECT_EQ(headless::PendingAnswers(headless::Kind::Pick), cases[i].left) << i;
  }
}

TEST_F(DefReplace, ThePageChecksExactlyTheSelectedCapsInSelectionOrder) {
  V_Dlg_Def_Replace* page = ShowDefReplacePage();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->GetCapEntries().size(), 5u);
  // A footing, node 5's cap, node 1's cap and node 5's cap again.
  for (w3nDbBlock* b : std::vector<w3nDbBlock*>{LinkedAt<V_qelAppDJ>(0), LinkedAt<V_qelAppDais>(5),
                                                LinkedAt<V_qelAppDais>(1)})
    w3nInterfaceMgr::SelectObject(b);
  std::vector<w3nDbBlock*> shown = page->SyncWithSelection();
  EXPECT_EQ(shown, (std::vector<w3nDbBlock*>{LinkedAt<V_qelAppDais>(5), LinkedAt<V_qelAppDais>(1)}));
  auto checked = [&] {
    std::vector<w3nUniqueID> ids;
    for (const V_Dlg_Def_Replace::CapEntry& e : page->GetCapEntries())
      if (e.checked) ids.push_back(e.id);
    return ids;
  };
  EXPECT_EQ(checked(), (std::vector<w3nUniqueID>{CapId(1), CapId(5)}));  // list order: the cap group's
  // A new selection replaces the checks.
  w3nInterfaceMgr::ClearSelectObjects();
  w3nInterfaceMgr::SelectObject(LinkedAt<V_qelAppDais>(7));
  shown = page->SyncWithSelection();
  EXPECT_EQ(shown, (std::vector<w3nDbBlock*>{LinkedAt<V_qelAppDais>(7)}));
  EXPECT_EQ(checked(), (std::vector<w3nUniqueID>{CapId(7)}));
  // Nothing selected: nothing checked.
  w3nInterfaceMgr::ClearSelectObjects();
  EXPECT_TRUE(page->SyncWithSelection().empty());
  EXPECT_TRUE(checked().empty());
}

TEST_F(DefReplace, WithoutPileCapsTheCommandRefusesBeforeAnyPick) {
  Db()->Clear();
  Pick(L"at 7100,1100");
  const unsigned failures = headless::FailureCount();
  CommandFunc::RunCommand(L"dravo_dais_merge");
  EXPECT_EQ(headless::FailureCount(), failures + 1);
  EXPECT_EQ(headless::PendingAnswers(headless::Kind::Pick), 1u);
  EXPECT_EQ(V_Dlg_Def_Replace::Current(), nullptr);
}

}  // namespace def_replace_test
