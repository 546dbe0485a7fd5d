// Deleting placed members by kind and the nodes and grid lines added in the foundation model, run
// with scripted picks on the footings and tie-beam examples read into the drawing.
#include "EditFixture.h"

#include "data/V_ClsData_Def_Pile.h"
#include "dlg/V_Dlg_DelSetting.h"
#include "edit/clsDelete.h"
#include "entities/MemberKinds.h"
#include "entities/V_qelAppColumn.h"
#include "entities/V_qelAppDJ.h"
#include "entities/V_qelAppDais.h"
#include "entities/V_qelAppLL.h"
#include "entities/V_qelAppNet.h"
#include "entities/V_qelAppPile.h"

#include <set>
#include <tuple>

namespace delete_test {

class Delete : public EditFixture {};

// The footings example: nodes 6 m apart, caps of four piles at ±800 mm (length 12 m, cap bottom
// −2.0 m) on nodes 1, 3, 4, 5 and 7, footings on the corners, a 600 × 600 column on every node.
TEST_F(Delete, CapWithoutItsPilesLeavesThemStandingAlone) {
  struct Case {
    const char* settings;
    std::size_t piles;
  };
  for (const Case& c : {Case{"[deldlgpara]\nCHECK_DAISPILE=0\n", 4}, Case{"", 0}}) {
    SCOPED_TRACE(c.settings);
    ReadExample("footings", c.settings);
    ASSERT_EQ(GetGroupCount(kKindDais), 5);
    ASSERT_EQ(GetGroupCount(kKindPile), 0);
    Pick(L"at 7100,1100");
    Pick(L"enter");
    DelObjCommand();

    EXPECT_EQ(GetGroupCount(kKindDais), 4);
    for (const V_qelAppDais* cap : All<V_qelAppDais>(kKindDais)) EXPECT_NE(cap->rec.idNode, NodeAt(6000, 0)->Getid());
    std::set<std::tuple<double, double, double, double>> piles;  // x, y, top (mm), length (m)
    for (const V_qelAppPile* p : All<V_qelAppPile>(kKindPile)) {
      piles.emplace(p->rec.x, p->rec.y, p->rec.z, p->rec.dLength);
      EXPECT_EQ(p->rec.idDef, (*GetDefinitionGroup(kKindPile))[0]);
    }
    ASSERT_EQ(piles.size(), c.piles);
    if (c.piles == 4) {
      const std::set<std::tuple<double, double, double, double>> want = {
          {5200, -800, -2000, 12}, {6800, -800, -2000, 12}, {5200, 800, -2000, 12}, {6800, 800, -2000, 12}};
      EXPECT_EQ(piles, want);
    }
    // The panel's boxes went back to the settings file; the column and node of the cap stay.
    EXPECT_NE(SettingsText().find(c.piles == 4 ? "CHECK_DAISPILE=0" : "CHECK_DAISPILE=1"), std::string::npos);
    EXPECT_EQ(GetGroupCount(kKindPier), 9);
    EXPECT_NE(NodeAt(6000, 0), nullptr);
    TearDown();
    SetUp();
  }
}

TEST_F(Delete, OneCommandIsOneUndoStep) {
  ReadExample("footings", "[deldlgpara]\nCHECK_DAISPILE=0\n");
  Pick(L"at 7100,1100");
  Pick(L"enter");
  Pick(L"at 900,-900");  // a second selection: the footing of node 0, beside its column
  Pick(L"enter");
  DelObjCommand();
  ASSERT_EQ(GetGroupCount(kKindDais), 4);
  ASSERT_EQ(GetGroupCount(kKindDJ), 3);
  ASSERT_EQ(GetGroupCount(kKindPile), 4);
  ASSERT_EQ(w3nInterfaceMgr::Undo(), 1);
  EXPECT_EQ(GetGroupCount(kKindDais), 5);
  EXPECT_EQ(GetGroupCount(kKindDJ), 4);
  EXPECT_EQ(GetGroupCount(kKindPile), 0);
}

TEST_F(Delete, UntickedKindsAreNotDeleted) {
  // Only beams ticked: the footing and column picked at node 0 stay.
  ReadExample("footings", "[deldlgpara]\nCHECK_DJ=0\nCHECK_ZD=0\n");
  Pick(L"at 900,-900");
  Pick(L"at 100,100");
  Pick(L"enter");
  DelObjCommand();
  EXPECT_EQ(GetGroupCount(kKindDJ), 4);
  EXPECT_EQ(GetGroupCount(kKindPier), 9);
  EXPECT_NE(SettingsText().find("CHECK_DJ=0"), std::string::npos);
}

TEST_F(Delete, PierBoxClearsThePierAndKeepsTheColumn) {
  ReadExample("footings");
  V_qelAppColumn* column = nullptr;
  for (V_qelAppColumn* c : All<V_qelAppColumn>(kKindPier))
    if (c->rec.idNode == NodeAt(0, 0)->Getid()) column = c;
  ASSERT_NE(column, nullptr);
  column->rec.idPierDef = (*GetDefinitionGroup(kKindPile))[0];  // any definition stands for a pier
  // The panel unticks the footing box as a user would.
  Panel(L"3106=0");
  Pick(L"at 100,100");
  Pick(L"enter");
  DelObjCommand();
  EXPECT_EQ(GetGroupCount(kKindDJ), 4);
  ASSERT_EQ(GetGroupCount(kKindPier), 9);
  EXPECT_TRUE(column->rec.idPierDef.IsErr());
}

TEST_F(Delete, StartMaskLocksTheUntickedKinds) {
  struct Case {
    const char* settings;
    int mask;
  };
  for (const Case& c : {Case{"", 771}, Case{"[deldlgpara]\nCHECK_DJ=0\n", 779},
                        Case{"[deldlgpara]\nCHECK_FBEAM=0\n", 899}, Case{"[deldlgpara]\nCHECK_DJ=0\nCHECK_FBEAM=0\n", 907},
                        Case{"[deldlgpara]\nCHECK_RAFT=0\nCHECK_TJ=0\nCHECK_QL=0\n", 771 + 64 + 4096 + 2048}}) {
    SCOPED_TRACE(c.settings);
    ReadExample("footings", c.settings);
    clsDelObj op;
    op.OpenDeletePanel();
    ASSERT_NE(op.m_pDlg, nullptr);
    EXPECT_EQ(op.m_pDlg->m_nMask, c.mask);
    op.CloseDeletePanel();
    RestorePickableLayers();
    TearDown();
    SetUp();
  }
}

// The tie-beam example: tie beams on grid lines 0, 1, 6 and 7 of the footings grid.
TEST_F(Delete, AddedGridLineGoesWithItsTieBeamAnImportedOneStays) {
  ReadExample("tiebeams");
  const std::vector<V_qelAppNet*> grids = All<V_qelAppNet>(kKindGrid);
  ASSERT_GE(grids.size(), 8u);
  const int tieBeams = GetGroupCount(kKindLL);
  ASSERT_EQ(tieBeams, 4);
  auto midpoint = [](const V_qelAppNet* g) {
    const auto* a = BlockAs<V_qelAppNode>(g->rec.idStart);
    const auto* b = BlockAs<V_qelAppNode>(g->rec.idEnd);
    std::wstring at = L"at " + std::to_wstring(static_cast<int>((a->rec.x + b->rec.x) / 2)) + L"," +
                      std::to_wstring(static_cast<int>((a->rec.y + b->rec.y) / 2));
    return at;
  };
  V_qelAppNet* added = grids[0];
  added->rec.jcAdd = 1;
  const w3nUniqueID addedId = added->Getid(), importedId = grids[1]->Getid();
  const w3nUniqueID start = added->rec.idStart, end = added->rec.idEnd;
  const std::wstring first = midpoint(added), second = midpoint(grids[1]);
  Pick(first.c_str());
  Pick(second.c_str());
  Pick(L"enter");
  DelNodeGridCommand();

  EXPECT_EQ(w3nDbAdministrator::GetWorkingDataBase()->GetBlock(addedId), nullptr);
  EXPECT_NE(w3nDbAdministrator::GetWorkingDataBase()->GetBlock(importedId), nullptr);
  EXPECT_EQ(GetGroupCount(kKindLL), tieBeams - 1);
  for (const V_qelAppLL* t : All<V_qelAppLL>(kKindLL)) EXPECT_NE(t->rec.idGrid, addedId);
  EXPECT_NE(BlockAs<V_qelAppNode>(start), nullptr);  // the end nodes stay
  EXPECT_NE(BlockAs<V_qelAppNode>(end), nullptr);
}

}  // namespace delete_test
