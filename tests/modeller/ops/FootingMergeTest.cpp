// Merging similar isolated-footing definitions: which definitions take part, the envelopes formed,
// a candidate already mapped left where it is, and the command with its window.
#include <gtest/gtest.h>
#include "tests/PrivateTemp.h"

#include <filesystem>
#include <string>
#include <vector>

#include "data/MemberGroups.h"
#include "data/V_ClsData_Def_DJ.h"
#include "dlg/DlgTextValues.h"
#include "entities/MemberKinds.h"
#include "entities/V_qelAppDJ.h"
#include "framework/CommandFunc.h"
#include "graphics/DrawingDatabase.h"
#include "ops/DJDefinitionMerge.h"
#include "shell/CommandTable.h"
#include "session/ModellerGlobals.h"
#include "w3n/w3nDbBlock.h"
#include "w3n/w3nInterfaceMgr.h"
#include "winapi/Headless.h"

namespace footing_merge_test {

struct Step {
  int s, b, h;
};

class FootingMerge : public ::testing::Test {
 protected:
  void SetUp() override {
    static const int registered = RegisterModellerCommands();
    (void)registered;
    headless::ClearAnswers();
    Db()->Clear();
    drawing::Current().Reset();
    m_dir = veza_test::PrivateTemp() / ("footing_merge_" + std::to_string(::getpid()));
    std::filesystem::create_directories(m_dir);
    m_saved = g_SettingsIniPath;
    g_SettingsIniPath = (m_dir / "Dravo_0").wstring().c_str();
    headless::SetLogSink([this](const std::wstring& l) { log += l + L"\n"; });
  }
  void TearDown() override {
    headless::SetLogSink({});
    headless::ClearAnswers();
    g_SettingsIniPath = m_saved;
    std::filesystem::remove_all(m_dir);
    Db()->Clear();
    drawing::Current().Reset();
  }
  static w3nDataBase* Db() { return w3nDbAdministrator::GetWorkingDataBase(); }
  // A definition of the kind with the steps (the first from the bottom), and `users` footings of it.
  static w3nUniqueID Def(int kind, std::vector<Step> steps, int users) {
    auto* def = new V_ClsData_Def_DJ;
    def->kind = kind;
    def->nSteps = static_cast<int>(steps.size());
    for (std::size_t i = 0; i < steps.size(); ++i) {
      def->s[i] = steps[i].s;
      def->b[i] = steps[i].b;
      def->h[i] = steps[i].h;
    }
    const w3nUniqueID id = GetDefinitionGroup(kKindDJ, true)->Append(Db()->AddBlock(def));
    for (int i = 0; i < users; ++i) {
      auto* footing = new V_qelAppDJ;
      footing->rec.idDef = id;
      footing->rec.ex = 100 * i;
      w3nUniqueID fid;
      AddEntityByKind(kKindDJ, footing, fid, 1);
    }
    return id;
  }
  static std::vector<w3nUniqueID> FootingDefs() {
    std::vector<w3nUniqueID> ids;
    for (const w3nUniqueID& id : GetMemberGroup(kKindDJ)->Members()) ids.push_back(BlockAs<V_qelAppDJ>(id)->rec.idDef);
    return ids;
  }
  static const V_ClsData_Def_DJ* DefAt(int i) { return BlockAs<V_ClsData_Def_DJ>((*GetDefinitionGroup(kKindDJ))[i]); }
  static int DefCount() { return GetDefinitionGroup(kKindDJ)->GetCount(); }
  static bool Merge() {
    FootingDefMerger merger;
    return merger.Run();
  }
  std::wstring log;

 private:
  std::filesystem::path m_dir;
  CString m_saved;
};

TEST_F(FootingMerge, CloseConicalFootingsTakeTheLargerWhichNeedsNoNewDefinition) {
  const w3nUniqueID small = Def(0, {{2000, 2000, 600}}, 2);
  const w3nUniqueID large = Def(0, {{2080, 2050, 600}}, 1);
  EXPECT_TRUE(Merge());
  EXPECT_EQ(DefCount(), 2);  // merged definitions stay in the group
  EXPECT_EQ(FootingDefs(), (std::vector<w3nUniqueID>{large, large, large}));
  (void)small;
}

TEST_F(FootingMerge, FootingsApartByMoreThanTheToleranceStayApart) {
  const w3nUniqueID a = Def(0, {{2000, 2000, 600}}, 1);
  const w3nUniqueID b = Def(0, {{2150, 2000, 600}}, 1);  // 150 > 100 in the first plan size
  const w3nUniqueID c = Def(0, {{2000, 2000, 750}}, 1);  // height 150 apart from a
  EXPECT_TRUE(Merge());
  EXPECT_EQ(FootingDefs(), (std::vector<w3nUniqueID>{a, b, c}));
  EXPECT_EQ(DefCount(), 3);
}

TEST_F(FootingMerge, TwoSteppedFootingsMergeIntoANewEnvelope) {
  // Stepped (kind 2): plan sizes the largest of each step, first step 400, second 700 - 400.
  const w3nUniqueID a = Def(2, {{2500, 2400, 300}, {1000, 900, 300}}, 1);
  const w3nUniqueID b = Def(2, {{2450, 2480, 400}, {1200, 800, 300}}, 1);
  EXPECT_TRUE(Merge());
  ASSERT_EQ(DefCount(), 3);
  const V_ClsData_Def_DJ* env = DefAt(2);
  EXPECT_EQ(env->kind, 2);
  EXPECT_EQ(env->nSteps, 2);
  EXPECT_EQ((std::vector<int>{env->s[0], env->b[0], env->h[0], env->s[1], env->b[1], env->h[1]}),
            (std::vector<int>{2500, 2480, 400, 1200, 900, 300}));
  EXPECT_EQ(FootingDefs(), (std::vector<w3nUniqueID>(2, env->Getid())));
  (void)a;
  (void)b;
}

TEST_F(FootingMerge, ThreeStepBeamTypeAndUnusedDefinitionsAreLeftOut) {
  const w3nUniqueID three = Def(2, {{2000, 2000, 300}, {1500, 1500, 300}, {1000, 1000, 300}}, 1);
  const w3nUniqueID three2 = Def(2, {{2050, 2000, 300}, {1500, 1500, 300}, {1000, 1000, 300}}, 1);
  const w3nUniqueID beam = Def(8, {{2000, 2000, 600}}, 1);
  const w3nUniqueID beam2 = Def(8, {{2050, 2000, 600}}, 1);
  Def(0, {{3050, 3000, 600}}, 0);  // unused: would envelope the one below
  const w3nUniqueID used = Def(0, {{3000, 3000, 600}}, 1);
  EXPECT_FALSE(FootingDefMerger().CollectMergeable() == 0);
  EXPECT_TRUE(Merge());
  EXPECT_EQ(FootingDefs(), (std::vector<w3nUniqueID>{three, three2, beam, beam2, used}));
  EXPECT_EQ(DefCount(), 6);
}

TEST_F(FootingMerge, ACandidateAlreadyMappedIsNotTakenAgain) {
  // Sorted a, x, b: b joins a's group (80, 50 apart); x is 150 off a in the second size but
  // similar to b. b stays with a; x, left alone, keeps its own definition.
  const w3nUniqueID a = Def(0, {{2200, 2000, 600}}, 1);
  const w3nUniqueID b = Def(0, {{2120, 1950, 600}}, 1);
  const w3nUniqueID x = Def(0, {{2150, 1850, 600}}, 1);
  EXPECT_TRUE(Merge());
  EXPECT_EQ(FootingDefs(), (std::vector<w3nUniqueID>{a, a, x}));
  EXPECT_EQ(DefCount(), 3);
  (void)b;
}

TEST_F(FootingMerge, TheCommandTakesTheWindowsTolerancesAndSaysWhenNothingCanMerge) {
  headless::PushAnswer(headless::Kind::Dialog, L"cancel");
  CommandFunc::RunCommand(L"dravo_dj_meger");
  EXPECT_EQ(log.find(L"还没有定义独基"), std::wstring::npos) << "cancelled before the merge";
  CommandFunc::RunCommand(L"dravo_dj_meger");  // unanswered: OK with the defaults
  EXPECT_NE(log.find(L"还没有定义独基,或只定义了三阶独基,不能使用此功能！"), std::wstring::npos) << log;

  const w3nUniqueID a = Def(0, {{2000, 2000, 600}}, 1);
  const w3nUniqueID b = Def(0, {{2150, 2000, 600}}, 1);
  headless::PushAnswer(headless::Kind::Dialog, L"3001=150 3003=100 IDOK");
  CommandFunc::RunCommand(L"dravo_dj_meger");
  EXPECT_EQ(FootingDefs(), (std::vector<w3nUniqueID>{b, b}));
  EXPECT_EQ(ReadSetting(L"V_Dlg_MegerDJ", L"VALUE", L""), CString(L"150,100"));
  (void)a;
  // 50 to 500 mm each: 49 and 501 cannot be confirmed, Cancel then leaves the stored pair.
  for (const wchar_t* answer : {L"3001=49 IDOK cancel", L"3001=501 IDOK cancel", L"3003=x IDOK cancel"}) {
    headless::PushAnswer(headless::Kind::Dialog, answer);
    CommandFunc::RunCommand(L"dravo_dj_meger");
  }
  EXPECT_NE(log.find(L"请输入一个在 50 和 500 之间的整数。"), std::wstring::npos);
  EXPECT_NE(log.find(L"请输入一个整数。"), std::wstring::npos);
  EXPECT_EQ(ReadSetting(L"V_Dlg_MegerDJ", L"VALUE", L""), CString(L"150,100"));
  // A hand-written fraction in the height field is truncated when loaded.
  WriteSetting(L"V_Dlg_MegerDJ", L"VALUE", L"120,80.7");
  headless::PushAnswer(headless::Kind::Dialog, L"IDOK");
  CommandFunc::RunCommand(L"dravo_dj_meger");
  EXPECT_EQ(ReadSetting(L"V_Dlg_MegerDJ", L"VALUE", L""), CString(L"120,80"));
}

}  // namespace footing_merge_test
