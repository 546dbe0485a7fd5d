// The load editing panel and its load-case grid on the footings example (nodes 6 m apart), run
// with scripted panel answers and picks.
#include "../edit/EditFixture.h"

#include "entities/V_qelAppNet.h"
#include "loads/LoadPanel.h"
#include "loads/UpperLoadViewer.h"

namespace load_panel_test {

class LoadPanel : public EditFixture {
 protected:
  void TearDown() override {
    CloseLoadPanels();
    EditFixture::TearDown();
  }
  static LoadCaseValues Busy() {
    LoadCaseValues v;
    for (auto& component : v.dValues) component.fill(3.5);
    v.strName = L"上部";
    return v;
  }
  static V_qelAppNet* GridBetween(double x1, double y1, double x2, double y2) {
    for (V_qelAppNet* g : All<V_qelAppNet>(kKindGrid)) {
      w3nPoint3d a, b;
      g->GetEndPoints(a, b);
      if ((a.x == x1 && a.y == y1 && b.x == x2 && b.y == y2) || (a.x == x2 && a.y == y2 && b.x == x1 && b.y == y1)) return g;
    }
    return nullptr;
  }
};

TEST_F(LoadPanel, PlacingWithAnEmptyGridGivesAnAllZeroCustomRecord) {
  ReadExample("footings");
  NodeAt(0, 0)->SetLoadValues(Busy());
  Panel(L"3270=1 13031=1");  // place on nodes
  Panel(L"-");               // the grid as it opens: empty
  Pick(L"at 0,0");
  OpenLoadEditorPanel();
  const LoadCaseValues got = NodeAt(0, 0)->GetLoadValues();
  LoadCaseValues want;
  want.lCustom = 1;
  EXPECT_TRUE(got == want);
  EXPECT_EQ(NodeAt(6000, 0)->GetLoadValues().lCustom, 0);  // not picked
  ASSERT_NE(GetLoadEditorPanel(), nullptr);  // the panel stays after the pick loop
}

TEST_F(LoadPanel, AnsweredGridCellIsPlacedInItsComponentAndSlot) {
  ReadExample("footings");
  Panel(L"3270=1 13031=1");
  Panel(L"3258[2,1]=12.5 3258[3,2]=-40 3258[5,10]=x");  // Vy dead, N live, My plan live (no number)
  Pick(L"at 6000,6000");
  OpenLoadEditorPanel();
  const LoadCaseValues v = NodeAt(6000, 6000)->GetLoadValues();
  EXPECT_DOUBLE_EQ(v.dValues[4][0], 12.5);  // node array 4: Vy
  EXPECT_DOUBLE_EQ(v.dValues[0][1], -40.0);  // node array 0: N, slot 1 live
  EXPECT_DOUBLE_EQ(v.dValues[2][9], 0.0);
  EXPECT_EQ(v.lCustom, 1);

  // A grid line takes the same cells in its own arrays: Vy is array 3, My array 4.
  V_DLG_Load_Customization* panel = GetLoadEditorPanel();
  ASSERT_NE(panel, nullptr);
  panel->CheckRadioButton(V_DLG_Load_Customization::kNodes, V_DLG_Load_Customization::kGrids, V_DLG_Load_Customization::kGrids);
  panel->SendMessage(WM_COMMAND, MAKEWPARAM(V_DLG_Load_Customization::kGrids, BN_CLICKED), 0);
  ASSERT_NE(panel->m_pGrid, nullptr);
  EXPECT_TRUE(panel->m_pGrid->ShowsLineUnits());
  EXPECT_STREQ(panel->m_pGrid->m_grid.GetItemText(2, 0).GetString(), L"Vy(kN/m)");
  panel->m_pGrid->m_grid.SetItemText(5, 3, L"2.5");
  Pick(L"at 3000,0");
  panel->PickLoop();
  V_qelAppNet* line = GridBetween(0, 0, 6000, 0);
  ASSERT_NE(line, nullptr);
  EXPECT_DOUBLE_EQ(line->GetLoadValues().dValues[3][0], 12.5);
  EXPECT_DOUBLE_EQ(line->GetLoadValues().dValues[4][2], 2.5);
  EXPECT_DOUBLE_EQ(line->GetLoadValues().dValues[0][1], -40.0);
}

TEST_F(LoadPanel, ShownRecordIsRoundedAndPlacedAgainRounded) {
  ReadExample("footings");
  LoadCaseValues v;
  v.dValues[0][0] = 7.26;     // N dead
  v.dValues[3][4] = 0.0004;   // Vx earthquake X: shown empty
  v.dValues[1][30] = 5.0;     // a slot the grid does not show
  NodeAt(0, 0)->SetLoadValues(v);
  Panel(L"-");  // show mode
  Panel(L"-");
  Pick(L"at 0,0");
  OpenLoadEditorPanel();
  V_DLG_Load_Customization* panel = GetLoadEditorPanel();
  ASSERT_NE(panel, nullptr);
  ASSERT_NE(panel->m_pGrid, nullptr);
  EXPECT_STREQ(panel->m_pGrid->m_grid.GetItemText(3, 1).GetString(), L"7.3");
  EXPECT_STREQ(panel->m_pGrid->m_grid.GetItemText(1, 5).GetString(), L"");
  CString title;
  panel->m_pGrid->GetDlgItemText(V_Dlg_LoadWorkingCondition::kTitle, title);
  CString want;
  want.Format(L"点荷载--节点号：%d,荷载工况", static_cast<int>(NodeAt(0, 0)->GetNumber()));  // saved index + 1
  EXPECT_STREQ(title.GetString(), want.GetString());

  // Placed on another node: the rounded values, the unshown slots zero.
  panel->CheckRadioButton(V_DLG_Load_Customization::kPlace, V_DLG_Load_Customization::kShow, V_DLG_Load_Customization::kPlace);
  panel->UpdateData(TRUE);
  Pick(L"at 12000,0");
  panel->PickLoop();
  const LoadCaseValues placed = NodeAt(12000, 0)->GetLoadValues();
  EXPECT_DOUBLE_EQ(placed.dValues[0][0], 7.3);
  EXPECT_DOUBLE_EQ(placed.dValues[3][4], 0.0);
  EXPECT_DOUBLE_EQ(placed.dValues[1][30], 0.0);
  EXPECT_EQ(placed.lCustom, 1);

  // Closing writes the loads and leaves no label shown.
  CloseLoadPanels();
  EXPECT_EQ(GetLoadEditorPanel(), nullptr);
  for (V_qelAppNode* n : All<V_qelAppNode>(kKindNode)) EXPECT_EQ(n->GetShowLoads(), 0);
  clsJcModelDb db;
  ASSERT_EQ(db.Open(g_CurDbName, 0), 1);
  w3nDbAdministrator::GetWorkingDataBase()->Clear();
  ReadModelIntoDrawing(db);
  db.Close();
  EXPECT_DOUBLE_EQ(NodeAt(12000, 0)->GetLoadValues().dValues[0][0], 7.3);
}

}  // namespace load_panel_test
