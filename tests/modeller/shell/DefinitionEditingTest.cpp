// The shell's definition editor: a cap definition edited in the cap dialog with the editing
// flag (its own values shown, no duplicate refusal), OK copying the answers, cancel keeping
// the definition; kinds without a dialog answer false.
#include <gtest/gtest.h>
#include "tests/PrivateTemp.h"

#include <filesystem>
#include <string>

#include "ExampleDirs.h"
#include "data/MemberGroups.h"
#include "data/V_ClsData_Def_Dais.h"
#include "data/V_ClsData_Def_Pile.h"
#include "data/V_ClsData_Def_RaftY.h"
#include "dlg/V_Dlg_DefDais.h"
#include "entities/DefinitionServices.h"
#include "session/DefinitionEditing.h"
#include "session/ExportedFunctions.h"
#include "session/ModellerGlobals.h"
#include "w3n/w3nDbBlock.h"
#include "winapi/Headless.h"
#include "winapi/PathMap.h"
#include "winapi/Profile.h"

namespace definition_editing_test {

namespace fs = std::filesystem;

class DefinitionEditing : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::ClearAnswers();
    db->Clear();
    const fs::path ini = veza_test::PrivateTemp() /
                         (std::string("edit-") + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".ini");
    fs::create_directories(ini.parent_path());
    fs::remove(ini);
    g_SettingsIniPath = CString(ToWindowsPath(ini.string()).c_str());
    g_nCurPileDefId = GetDefinitionGroup(kKindPile, true)->Append(db->AddBlock(new V_ClsData_Def_Pile));
    headless::SetLogSink([this](const std::wstring& l) { log += l + L"\n"; });
    // Two equal rectangular caps: a 400 mm first step, eccentricity x 100 mm, two piles.
    for (int i = 0; i < 2; ++i) {
      auto* cap = new V_ClsData_Def_Dais;
      cap->H[0] = 400;
      cap->ecx = 100;
      cap->outline[0] = {{-1500, -1500, 0}, {1500, -1500, 0}, {1500, 1500, 0}, {-1500, 1500, 0}};
      V_ClsData_App_Pile p;
      p.idDef = g_nCurPileDefId;
      for (const auto& xy : {std::pair{-750.0, -750.0}, {750.0, 750.0}}) {
        p.x = xy.first, p.y = xy.second;
        cap->AddPile(p);
      }
      GetDefinitionGroup(kKindDais, true)->Append(db->AddBlock(cap));
      caps[i] = cap;
    }
  }
  void TearDown() override {
    headless::SetLogSink({});
    headless::ClearAnswers();
    g_SettingsIniPath.Empty();
    g_nCurPileDefId = w3nUniqueID::ERR;
    db->Clear();
  }
  bool Edit(int kind, V_ClsData_Def_Base* def, const wchar_t* answer) {
    headless::ClearAnswers();
    headless::PushAnswer(headless::Kind::Dialog, answer);
    return EditDefinitionOfKind(kind, def);
  }
  w3nDataBase* db = w3nDbAdministrator::GetWorkingDataBase();
  V_ClsData_Def_Dais* caps[2] = {};
  std::wstring log;
};

TEST_F(DefinitionEditing, CapOpensWithItsOwnValuesAndOkCopiesTheAnswers) {
  // Editing shows the cap itself (not the settings' 300 mm default) and skips the duplicate test.
  ASSERT_TRUE(Edit(kKindDais, caps[1], L"100210.偏心Y(mm)=-250 IDOK"));
  EXPECT_EQ(caps[1]->ecy, -250);
  EXPECT_EQ(caps[1]->ecx, 100);
  EXPECT_EQ(caps[1]->H[0], 400);
  EXPECT_EQ(caps[1]->GetPileCount(), 2);
  EXPECT_EQ(caps[1]->IsOpenForWrite(), 0);
  ASSERT_TRUE(Edit(kKindDais, caps[0], L"IDOK"));
  EXPECT_EQ(log.find(L"相同"), std::wstring::npos) << log;
}

TEST_F(DefinitionEditing, CancelKeepsTheCapAndAnswersFalse) {
  EXPECT_FALSE(Edit(kKindDais, caps[0], L"100210.偏心Y(mm)=-250 IDCANCEL"));
  EXPECT_EQ(caps[0]->ecy, 0);
  EXPECT_EQ(caps[0]->H[0], 400);
  EXPECT_EQ(caps[0]->IsOpenForWrite(), 0);
}

TEST_F(DefinitionEditing, OtherKindsAndMismatchedBlocksAnswerFalse) {
  // A haunch under its own kind reaches its dialog; under another kind it is refused.
  V_ClsData_Def_RaftY haunch;
  EXPECT_TRUE(Edit(kKindRaftY, &haunch, L"3001=700 IDOK"));
  EXPECT_EQ(haunch.B, 700);
  EXPECT_FALSE(Edit(kKindDJ, &haunch, L"IDOK"));
  EXPECT_FALSE(Edit(kKindRaft, caps[0], L"IDOK"));
  // A cap block under the footing kind is not shown in the footing dialog.
  EXPECT_FALSE(Edit(kKindDJ, caps[0], L"IDOK"));
  EXPECT_FALSE(EditDefinitionOfKind(kKindDais, nullptr));
  EXPECT_EQ(caps[0]->IsOpenForWrite(), 0);
}

TEST_F(DefinitionEditing, ByKindAnswersOneWhenConfirmed) {
  headless::PushAnswer(headless::Kind::Dialog, L"IDOK");
  EXPECT_EQ(EditDefinitionByKind(kKindDais, caps[0]), 1);
  headless::PushAnswer(headless::Kind::Dialog, L"IDCANCEL");
  EXPECT_EQ(EditDefinitionByKind(kKindDais, caps[0]), 0);
  // Kind 64 (rafts) has no definition dialog: none is shown.
  const std::size_t logged = log.size();
  EXPECT_EQ(EditDefinitionByKind(kKindRaft, caps[0]), 0);
  EXPECT_EQ(log.size(), logged) << log;
}

TEST_F(DefinitionEditing, CapPileCountIsAFieldOfItsOwn) {
  // A new cap takes the count of the settings (3 here) with its three piles; the dialog keeps it.
  WritePrivateProfileStringW(L"dlgdefdais", L"npile", L"3", g_SettingsIniPath.GetString());
  V_ClsData_Def_Dais fresh;
  headless::PushAnswer(headless::Kind::Dialog, L"IDOK");
  ASSERT_EQ(ShowDefDaisDlg(&fresh, 0), TRUE);
  EXPECT_EQ(fresh.npile, 3);
  EXPECT_EQ(fresh.GetPileCount(), 3);
  // An edited cap keeps its count though its list holds two piles; the settings get the list's length.
  caps[0]->npile = 7;
  ASSERT_TRUE(Edit(kKindDais, caps[0], L"IDOK"));
  EXPECT_EQ(caps[0]->npile, 7);
  EXPECT_EQ(caps[0]->GetPileCount(), 2);
  wchar_t buf[260] = {};
  GetPrivateProfileStringW(L"dlgdefdais", L"npile", L"", buf, 260, g_SettingsIniPath.GetString());
  EXPECT_STREQ(buf, L"2");
  // Two caps that differ only by the count are different definitions.
  EXPECT_FALSE(caps[0]->IsEqual(*caps[1]));
  caps[1]->npile = 7;
  EXPECT_TRUE(caps[0]->IsEqual(*caps[1]));
}

}  // namespace definition_editing_test
