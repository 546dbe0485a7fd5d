// The upper-structure load viewer on the raft example (six columns of 1200 kN dead and 400 kN live,
// two wall lines of 150 and 30 kN/m), with the real analysis plug-in bound by name.
#include "../edit/EditFixture.h"

#include "entities/MemberKinds.h"
#include "graphics/DrawingDatabase.h"
#include "loads/UpperLoadViewer.h"
#include "ui/Controls.h"
#include "ui/QControlBar.h"
#include "winapi/Module.h"

#include <cstdio>
#include <map>

namespace upper_load_viewer_test {

class UpperLoadViewer : public EditFixture {
 protected:
  void SetUp() override {
    EditFixture::SetUp();
    SetProgramFolder(ToWindowsPath(VezaBinDir()));
  }
  void TearDown() override {
    CloseLoadPanels();
    SetProgramFolder(L"");
    EditFixture::TearDown();
  }
  /// The labels on the temporary layer: text and colour (0x00BBGGRR).
  static std::vector<std::pair<std::wstring, std::uint32_t>> Labels() {
    std::vector<std::pair<std::wstring, std::uint32_t>> out;
    const drawing::Layer* layer = FindLayerByKind(989);
    if (layer == nullptr) return out;
    for (const drawing::Entity& e : drawing::Current().entities)
      if (e.layer == layer->id && e.kind == huxEntityKind::MText)
        out.emplace_back(e.text, e.color.GetValue() & 0x00FFFFFFu);
    return out;
  }
  static int Count(const std::wstring& text) {
    int n = 0;
    for (const auto& l : Labels()) n += l.first == text;
    return n;
  }
};

TEST_F(UpperLoadViewer, DeadLoadCaseShowsSixColumnsAndTwoWallLines) {
  ReadExample("raft");
  ASSERT_EQ(OpenUpperLoadPanel(), TRUE);
  V_Dlg_ShowUpLoad* dlg = GetUpperLoadViewer();
  ASSERT_NE(dlg, nullptr);
  auto* list = static_cast<CListCtrl*>(dlg->GetDlgItem(V_Dlg_ShowUpLoad::kList));
  ASSERT_GT(list->GetItemCount(), 0);
  const auto labels = Labels();
  std::printf("viewer.raft.dead_labels = %zu\n", labels.size());
  EXPECT_EQ(labels.size(), 8u);
  EXPECT_EQ(dlg->LabelCount(), 8);
  // Vx, Vy, N, Mx, My one above the other: 1200 kN yellow at the columns, 150 kN/m green on the walls.
  EXPECT_EQ(Count(L"0.0\\P0.0\\P1200.0\\P0.0\\P0.0"), 6);
  EXPECT_EQ(Count(L"0.0\\P0.0\\P150.0\\P0.0\\P0.0"), 2);
  for (const auto& [text, colour] : labels) EXPECT_EQ(colour, text.find(L"1200.0") != std::wstring::npos ? 0x00FFFFu : 0x00FF00u);

  // The live case is the list's second entry: 400 kN and 30 kN/m.
  dlg->ShowSelectedLoads(1, 0);
  EXPECT_EQ(Count(L"0.0\\P0.0\\P400.0\\P0.0\\P0.0"), 6);
  EXPECT_EQ(Count(L"0.0\\P0.0\\P30.0\\P0.0\\P0.0"), 2);
  EXPECT_EQ(Labels().size(), 8u);

  // Closing the bar removes every label.
  ASSERT_NE(g_pUpperLoadBar, nullptr);
  QCloseWindow(g_pUpperLoadBar);
  EXPECT_EQ(g_pUpperLoadBar, nullptr);
  EXPECT_EQ(GetUpperLoadViewer(), nullptr);
  EXPECT_TRUE(Labels().empty());
}

TEST_F(UpperLoadViewer, KindWithoutEntriesKeepsThePreviousLabels) {
  ReadExample("raft");
  OpenUpperLoadPanel();
  V_Dlg_ShowUpLoad* dlg = GetUpperLoadViewer();
  ASSERT_NE(dlg, nullptr);
  const std::size_t before = Labels().size();
  ASSERT_EQ(before, 8u);
  // A combination kind: the first of its combinations replaces the labels, or none keeps them.
  for (int radio : {V_Dlg_ShowUpLoad::kQuasi, V_Dlg_ShowUpLoad::kStandard, V_Dlg_ShowUpLoad::kBasic}) {
    dlg->CheckRadioButton(V_Dlg_ShowUpLoad::kCase, V_Dlg_ShowUpLoad::kBasic, radio);
    dlg->FillUpperList();
    auto* list = static_cast<CListCtrl*>(dlg->GetDlgItem(V_Dlg_ShowUpLoad::kList));
    if (list->GetItemCount() == 0) EXPECT_EQ(Labels().size(), before) << radio;
    else EXPECT_EQ(Labels().size(), 8u) << radio;
  }
}

TEST_F(UpperLoadViewer, WithoutTheAnalysisPlugInTheListsStayEmpty) {
  ReadExample("raft");
  SetProgramFolder(dir.win());  // no library there
  OpenUpperLoadPanel();
  V_Dlg_ShowUpLoad* dlg = GetUpperLoadViewer();
  ASSERT_NE(dlg, nullptr);
  EXPECT_EQ(static_cast<CListCtrl*>(dlg->GetDlgItem(V_Dlg_ShowUpLoad::kList))->GetItemCount(), 0);
  EXPECT_TRUE(Labels().empty());
}

TEST(UpperLoadLabels, SmallValuesPlanCasesAndAngles) {
  struct Case {
    double v[5];
    bool plan;
    const wchar_t* text;  // null: no label
    std::uint32_t colour;
  };
  const Case cases[] = {
      {{0.09, -0.09, 0.099, 0.0, -0.05}, false, nullptr, 0},                  // all below 0.1
      {{0.0, 0.0, 0.1, 0.0, 0.0}, false, L"0.0\\P0.0\\P0.1\\P0.0\\P0.0", 0x00FFFF},
      {{1.26, -2.0, -250.04, 7.25, 0.0}, false, L"1.3\\P-2.0\\P-250.0\\P7.2\\P0.0", 0x00FFFF},
      {{5.0, 5.0, -80.0, 3.0, 3.0}, true, L"-80.0", 0x0000FF},               // plan case: N only, red
      {{5.0, 5.0, 80.0, 3.0, 3.0}, true, L"80.0", 0x00FFFF},
      {{5.0, 5.0, 0.0005, 3.0, 3.0}, true, nullptr, 0},                       // |N| <= 0.001
  };
  for (const Case& c : cases) {
    CString text;
    std::uint32_t colour = 0;
    const bool shown = UpperLoadLabelText(c.v, c.plan, 0x00FFFF, text, colour);
    ASSERT_EQ(shown, c.text != nullptr) << c.v[2];
    if (!shown) continue;
    EXPECT_EQ(std::wstring(text.GetString()), c.text);
    EXPECT_EQ(colour, c.colour);
  }
  EXPECT_NEAR(FoldPointLoadAngle(4.0), 0.86, 1e-12);
  EXPECT_NEAR(FoldPointLoadAngle(7.0), 0.72, 1e-12);
  EXPECT_DOUBLE_EQ(FoldPointLoadAngle(3.14), 3.14);
}

}  // namespace upper_load_viewer_test
