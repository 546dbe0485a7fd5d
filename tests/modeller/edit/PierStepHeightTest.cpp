// "dravo_modify_step1h" on column piers, on the footings example (columns 500 × 500 on all nine
// nodes 6 m apart, four-pile caps on nodes 1, 3, 4, 5, 7): with the hidden pier box ticked an
// upper pier 800 × 800 × 600 with a 400 block takes the first step 500 as 600 + (500 − 400) = 700
// high with a 500 block; a lower pier takes 500 as its height and keeps its 45° slope; an equal
// definition is reused; a column without pier and, with the box unticked, every column keep theirs.
#include "EditFixture.h"

#include "data/V_ClsData_Def_ZD.h"
#include "edit/clsModify.h"
#include "entities/V_qelAppColumn.h"
#include "entities/V_qelAppDais.h"

namespace pier_step_height_test {

class PierStepHeight : public EditFixture {
 protected:
  static w3nUniqueID Pier(int kind, int h, int h1) {
    auto* d = new V_ClsData_Def_ZD;
    d->kind = kind, d->x = 800, d->y = 800, d->h = h, d->h1 = h1;
    return GetDefinitionGroup(kKindPier, true)->Append(w3nDbAdministrator::GetWorkingDataBase()->AddBlock(d));
  }
  static V_qelAppColumn* ColumnAt(double x, double y) {
    const V_qelAppNode* node = NodeAt(x, y);
    for (V_qelAppColumn* c : All<V_qelAppColumn>(kKindPier))
      if (node != nullptr && c->rec.idNode == node->Getid()) return c;
    return nullptr;
  }
  static void GivePier(V_qelAppColumn* c, const w3nUniqueID& pier) {
    ASSERT_NE(c, nullptr);
    c->OpenforWrite(true, true);
    c->rec.idPierDef = pier;
    c->Close();
  }
  static std::pair<int, int> Sizes(const V_qelAppColumn* c) {
    const V_ClsData_Def_ZD* p = c->GetRefEntity();
    return p == nullptr ? std::make_pair(-1, -1) : std::make_pair(static_cast<int>(p->h), static_cast<int>(p->h1));
  }
  void SetUpPiers() {
    ReadExample("footings");
    upper = Pier(0, 600, 400);
    GivePier(ColumnAt(6000, 6000), upper);
    GivePier(ColumnAt(12000, 6000), upper);
    GivePier(ColumnAt(6000, 12000), Pier(1, 600, 45));
    ASSERT_EQ(ColumnAt(12000, 12000)->GetRefEntity(), nullptr);
    w3nInterfaceMgr::Regen();
  }
  w3nUniqueID upper;
};

TEST_F(PierStepHeight, TickedPierBoxGivesPickedPiersTheFirstStep) {
  SetUpPiers();
  const int piers = GetDefinitionGroup(kKindPier)->GetCount();
  const std::vector<V_qelAppDais*> caps = All<V_qelAppDais>(kKindDais);
  const w3nUniqueID capDef = caps.front()->rec.idDef;
  Panel(L"3228=500 3009=1 3007=0 3106=0");
  for (const wchar_t* at : {L"at 6000,6000", L"at 6000,12000", L"at 12000,12000"}) Pick(at);
  Pick(L"enter");
  ModifyStep1HCommand();
  EXPECT_EQ(Sizes(ColumnAt(6000, 6000)), std::make_pair(700, 500));
  EXPECT_EQ(Sizes(ColumnAt(6000, 12000)), std::make_pair(500, 45));
  EXPECT_EQ(ColumnAt(12000, 12000)->GetRefEntity(), nullptr);
  EXPECT_EQ(ColumnAt(12000, 6000)->rec.idPierDef, upper) << "not picked";
  EXPECT_EQ(GetDefinitionGroup(kKindPier)->GetCount(), piers + 2);
  for (const V_qelAppDais* cap : All<V_qelAppDais>(kKindDais)) EXPECT_EQ(cap->rec.idDef, capDef);
  EXPECT_NE(SettingsText().find("VALUE=500,0,0,1"), std::string::npos) << SettingsText();

  // The second upper pier given 500 takes the definition made for the first.
  headless::ClearAnswers();
  Panel(L"3228=500 3009=1 3007=0 3106=0");
  Pick(L"at 12000,6000");
  Pick(L"enter");
  ModifyStep1HCommand();
  EXPECT_EQ(ColumnAt(12000, 6000)->rec.idPierDef, ColumnAt(6000, 6000)->rec.idPierDef);
  EXPECT_EQ(GetDefinitionGroup(kKindPier)->GetCount(), piers + 2);
}

TEST_F(PierStepHeight, UntickedPierBoxLeavesPiersAlone) {
  SetUpPiers();
  Panel(L"3228=500 3009=0 3007=1 3106=0");
  Pick(L"at 6000,6000");  // the cap of node 4 and its column
  Pick(L"enter");
  ModifyStep1HCommand();
  EXPECT_EQ(ColumnAt(6000, 6000)->rec.idPierDef, upper);
  bool capChanged = false;
  for (const V_qelAppDais* cap : All<V_qelAppDais>(kKindDais))
    if (cap->rec.idNode == NodeAt(6000, 6000)->Getid()) capChanged = cap->GetFirstStepHeight() == 500;
  EXPECT_TRUE(capChanged);
}

}  // namespace pier_step_height_test
