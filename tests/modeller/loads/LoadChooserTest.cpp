// The load-combination chooser on the raft example, with the real analysis plug-in bound by name.
#include "../edit/EditFixture.h"

#include "loads/LoadChooser.h"
#include "ui/Controls.h"
#include "winapi/Module.h"

namespace load_chooser_test {

// Points the program folder at the directory holding the plug-in, since the library is looked up
// there. The setting outlives a single test, so TearDown empties it before the base fixture goes
// down.
class LoadChooser : public EditFixture {
 protected:
  void SetUp() override {
    EditFixture::SetUp();
    SetProgramFolder(ToWindowsPath(VezaBinDir()));
  }
  void TearDown() override {
    SetProgramFolder(L"");
    EditFixture::TearDown();
  }
  // Counts log lines that start with the message box tag (found at position 0) and hold the text
  // anywhere.
  int Boxes(const wchar_t* text) const {
    int n = 0;
    for (const std::wstring& l : log) n += l.find(L"[msgbox]") == 0 && l.find(text) != std::wstring::npos;
    return n;
  }
};

TEST_F(LoadChooser, ChosenCombinationGivesItsExportIndexAndLoadCasesAreNeverOffered) {
  ReadExample("raft");
  UpperLoadDb db;
  std::vector<UpperLoadName> names[4];
  db.FillLoadNames(names);
  ASSERT_FALSE(names[1].empty());
  ASSERT_FALSE(names[0].empty());
  // Radios and name lists run in opposite directions: kind 0 pairs radio kQuasi with names[3],
  // kind 2 pairs kQuasi + 2 with names[1]. The dialog must return the entry's own index, not its
  // list position.
  for (int kind : {0, 1, 2}) {
    SCOPED_TRACE(kind);
    // The kind's radio, then its second entry (or the first when it has one).
    const std::vector<UpperLoadName>& list = names[3 - kind];
    if (list.empty()) continue;
    const std::size_t pick = list.size() > 1 ? 1 : 0;
    const int radio = V_Dlg_SelOneZhuHe::kQuasi + kind;
    Panel((L"" + std::to_wstring(radio) + L"=1 3069=#" + std::to_wstring(pick) + L" IDOK").c_str());
    V_Dlg_SelOneZhuHe dlg;
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_nChosen, list[pick].index);
    for (const UpperLoadName& n : names[0]) EXPECT_NE(n.name.Left(1), L"(");
  }
}

TEST_F(LoadChooser, OkWithoutASelectionAfterSwitchingTheKindIsRefused) {
  ReadExample("raft");
  Panel(L"13033=1 IDOK");
  // The refused OK leaves the dialog open, so a second script has to close it.
  Panel(L"IDCANCEL");
  V_Dlg_SelOneZhuHe dlg;
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_EQ(dlg.m_nChosen, -1);
  EXPECT_EQ(Boxes(L"没有选择荷载组合！"), 1);
}

TEST_F(LoadChooser, WithoutTheAnalysisPlugInOkSaysThereIsNoData) {
  ReadExample("raft");
  // Overrides the folder from SetUp before the dialog runs.
  SetProgramFolder(dir.win());  // no library there
  Panel(L"IDOK");
  Panel(L"IDCANCEL");
  V_Dlg_SelOneZhuHe dlg;
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_EQ(Boxes(L"没有荷载组合数据不能进行计算！讲先进行荷载组合设置。"), 1);
}

}  // namespace load_chooser_test
