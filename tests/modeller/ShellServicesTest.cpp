// Services the shell's commands use: the load-combination settings of the dialogs' settings file,
// new haunch definitions, the preliminary-calculation objects.
#include <gtest/gtest.h>

#include <string>

#include "classlib/CObject.h"
#include "data/MemberGroups.h"
#include "data/V_ClsData_Def_RaftY.h"
#include "session/EditServices.h"
#include "loads/LoadZhuHeSettings.h"
#include "platform/winapi/TempDir.h"
#include "precalc/CalObjectArray.h"
#include "w3n/w3nDbBlock.h"
#include "winapi/Profile.h"

namespace {

TEST(ShellServices, LoadZhuHeSettingsWithTheirDefaultsAndWrittenBack) {
  TempDir dir;
  const CString ini = dir.win(L"Dravo_0").c_str();
  double factors[kLoadZhuHeFactors];
  // Nothing has been written under this path yet, so the values that arrive are the defaults.
  ReadLoadZhuHeFactors(ini, factors);
  // The defaults under the reliability standard (qelIfActReliabliltyCode 1).
  const double expected[kLoadZhuHeFactors] = {1.35, 1.3, 1.5, 0.7, 0.5, 0.6, 0.2, 0.5, 1.3, 0.5, 0.7, 0, 1.2, 1};
  for (int i = 0; i < kLoadZhuHeFactors; ++i) EXPECT_EQ(factors[i], expected[i]) << i;
  int kinds[kLoadKindSwitches], values[kLoadKindValues];
  ReadLoadKindSwitches(ini, kinds, values);
  // Switch 5 is the one that is off by default.
  for (int i = 0; i < kLoadKindSwitches; ++i) EXPECT_EQ(kinds[i], i == 5 ? 0 : 1) << i;
  EXPECT_EQ(values[0], 1);
  EXPECT_EQ(values[4], 0);
  EXPECT_EQ(values[5], 0);
  EXPECT_EQ(ReadLoadCombinationMode(ini), 0);
  const int newKinds[kLoadKindSwitches] = {0, 1, 1, 0, 1, 0};
  const int newValues[kLoadKindValues] = {1, 2, 0, 3, 1, 1};
  // The last argument is the combination mode, which ReadLoadCombinationMode gives back below as 2
  // instead of the default 0.
  WriteLoadKindSwitches(ini, newKinds, newValues, 2);
  wchar_t text[64] = {};
  // Reading the raw entry fixes the stored form: six numbers separated by commas, with none at the
  // end. A round trip alone would not notice a changed format.
  GetPrivateProfileStringW(L"LoadZhuHe", L"VALUE", L"", text, 64, ini);
  EXPECT_EQ(std::wstring(text), L"1,2,0,3,1,1");
  GetPrivateProfileStringW(L"LoadZhuHe", L"m_CheckCrane", L"", text, 64, ini);
  EXPECT_EQ(std::wstring(text), L"1");
  ReadLoadKindSwitches(ini, kinds, values);
  for (int i = 0; i < kLoadKindSwitches; ++i) EXPECT_EQ(kinds[i], newKinds[i]) << i;
  for (int i = 0; i < kLoadKindValues; ++i) EXPECT_EQ(values[i], newValues[i]) << i;
  EXPECT_EQ(ReadLoadCombinationMode(ini), 2);
  // The key dBlp2 feeds factors[2], whose default is 1.5. Changing it behind the reader's back
  // shows that each call reads the file again.
  WritePrivateProfileStringW(L"LoadZhuHe", L"dBlp2", L"1.7", ini);
  ReadLoadZhuHeFactors(ini, factors);
  EXPECT_EQ(factors[2], 1.7);
}

TEST(ShellServices, HaunchDefinitionAddedOnlyToAnExistingGroup) {
  w3nDataBase* db = w3nDbAdministrator::GetWorkingDataBase();
  db->Clear();
  EXPECT_EQ(NewDefRaftY(600, 300), nullptr);
  // The refused call must not leave a block without a group behind in the database.
  EXPECT_EQ(db->BlockCount(), 0);
  // The second argument creates the group if it is absent, which is the condition NewDefRaftY
  // needs.
  w3nDbGroup* haunches = GetDefinitionGroup(kKindRaftY, true);
  V_ClsData_Def_RaftY* def = NewDefRaftY(600, 300);
  ASSERT_NE(def, nullptr);
  EXPECT_EQ(def->B, 600);
  EXPECT_EQ(def->H, 300);
  ASSERT_EQ(haunches->GetCount(), 1);
  EXPECT_EQ(db->GetBlock((*haunches)[0]), def);
  // These tests have no fixture, so the shared database is emptied by hand.
  db->Clear();
}

// Records its own destruction by adding its tag to a string. The string is held by reference and
// must outlive the object.
class Counted : public CObject {
 public:
  explicit Counted(std::wstring& order, wchar_t tag) : m_order(order), m_tag(tag) {}
  ~Counted() override { m_order += m_tag; }

 private:
  std::wstring& m_order;
  wchar_t m_tag;
};

TEST(ShellServices, CalculationObjectsDeletedLastFirst) {
  std::wstring order;
  // The array holds raw pointers, and ClearCalObjectArray deletes them; the tags added in the
  // order a, b, c must therefore come out as "cba".
  for (wchar_t t : {L'a', L'b', L'c'}) g_CalObjectArray.push_back(new Counted(order, t));
  ClearCalObjectArray();
  EXPECT_EQ(order, L"cba");
  EXPECT_TRUE(g_CalObjectArray.empty());
}

}  // namespace
