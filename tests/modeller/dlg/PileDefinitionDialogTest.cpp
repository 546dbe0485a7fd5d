// The pile definition dialog and the pile-type chooser driven by dialog answers: the trial lengths
// of a bored pile d 600 from the test soil (the book and the list left in
// <build>/test-output/pile-dialog/), the input record of the trial, the kind cell with its
// grouting and unit weight, the refusals, the remembered values and the chooser's choices.
#include <gtest/gtest.h>
#include "tests/PrivateTemp.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ExampleDirs.h"
#include "data/MemberGroups.h"
#include "data/V_ClsData_Def_Pile.h"
#include "dlg/PileDefinitionDialogs.h"
#include "dlg/V_Dlg_DefinePile.h"
#include "dlg/V_Dlg_SelStyleOfPile.h"
#include "hostapi/VezaHost.h"
#include "session/ModellerGlobals.h"
#include "session/ProjectPaths.h"
#include "tests/modeller/precalc/PileSoilFixture.h"
#include "w3n/w3nDbBlock.h"
#include "winapi/Headless.h"
#include "winapi/PathMap.h"
#include "winapi/Profile.h"

namespace pile_definition_dialog_test {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

/// The dialog with its trial list kept when it ends.
class TrialDialog : public V_Dlg_DefinePile {
 public:
  std::vector<std::vector<std::wstring>> rows;

 protected:
  void OnOK() override {
    rows.clear();
    CListCtrl* list = GetTrialList();
    for (int r = 0; r < list->GetItemCount(); ++r) {
      std::vector<std::wstring> cells;
      for (int c = 0; c < 4; ++c) cells.push_back(list->GetItemText(r, c).GetString());
      rows.push_back(cells);
    }
    V_Dlg_DefinePile::OnOK();
  }
};

class PileDefinitionDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::ClearAnswers();
    db->Clear();
    g_nCurPileDefId = w3nUniqueID::ERR;
    headless::SetLogSink([this](const std::wstring& l) { log.push_back(l); });
  }
  void TearDown() override {
    headless::SetLogSink({});
    headless::ClearAnswers();
    ClearProjectPaths();
    db->Clear();
  }
  /// A fresh copy of "footings" with the test soil at test-output/<folder>.
  void OpenSoilProject(const char* folder) {
    project = fs::path(BuildDir()) / "test-output" / folder;
    fs::remove_all(project);
    MakePileSoilProject(project);
    SetWorkFolder(CString(ToWindowsPath(project.string()).c_str()));
  }
  /// No project: an empty settings file of the test's own.
  void FreshSettings(const char* name) {
    const fs::path ini = fs::path((veza_test::PrivateTemp().string() + "/")) / name;
    fs::create_directories(ini.parent_path());
    fs::remove(ini);
    g_SettingsIniPath = CString(ToWindowsPath(ini.string()).c_str());
  }
  std::wstring Setting(const wchar_t* key) const {
    wchar_t buf[260] = {};
    GetPrivateProfileStringW(L"ClsDataDefPile", key, L"(none)", buf, 260, g_SettingsIniPath.GetString());
    return buf;
  }
  bool Logged(const std::wstring& part) const {
    for (const std::wstring& l : log)
      if (l.find(part) != std::wstring::npos) return true;
    return false;
  }
  w3nUniqueID AddPile(int kind, int b, double f1) {
    auto* p = new V_ClsData_Def_Pile;
    p->kind = kind, p->B = b, p->F1 = f1;
    return GetDefinitionGroup(kKindPile, true)->Append(db->AddBlock(p));
  }
  w3nDataBase* db = w3nDbAdministrator::GetWorkingDataBase();
  fs::path project;
  std::vector<std::wstring> log;
};

TEST_F(PileDefinitionDialog, TrialOfABoredPileListsTheLayerLengthsAndLeavesItsBook) {
  OpenSoilProject("pile-dialog");
  TrialDialog dlg;
  dlg.m_work.kind = 2;
  headless::PushAnswer(headless::Kind::Dialog, L"1687[5,1]=600 1687[2,1]=1000 3107=-1.5 3001=6 3061=6 3046 IDOK");
  ASSERT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.m_work.B, 600);
  // Top −1.5 m; clay to −10 m and sand to −30 m: candidate lengths 1.20-8.50 m and 9.40-28.50 m, each from
  // the least embedment into its layer (JGJ 94-2008 3.3.3(5): clay 2d, sand 1.5d).
  ASSERT_EQ(dlg.rows.size(), 2u);
  std::printf("piledlg.rows = %d\n", static_cast<int>(dlg.rows.size()));
  EXPECT_EQ(dlg.rows[0][0], L"1.20，\t8.50");
  EXPECT_EQ(dlg.rows[1][0], L"9.40，\t28.50");
  // Ra at the bottom of the clay (8.499 m): (π·0.6·76·L + 850·π·0.6²/4)/2 = 728.94 kN, qsik 76 and
  // qpk 850 kPa of the clay the soil model gives (JGJ 94-2008 5.3.5, 5.2.2).
  double ra0 = 0, ra8 = 0;
  ASSERT_EQ(std::swscanf(dlg.rows[0][1].c_str(), L"%lf，\t%lf", &ra0, &ra8), 2);
  const double pi = 3.14159265358979323846;
  EXPECT_NEAR(ra8, (pi * 0.6 * 76 * 8.499 + 850 * pi * 0.36 / 4) / 2, 0.01);
  EXPECT_NEAR(ra0, (pi * 0.6 * 76 * 1.2 + 850 * pi * 0.36 / 4) / 2, 0.01);
  // Ra grows with the length within each pair.
  double ra1 = 0, ra2 = 0;
  ASSERT_EQ(std::swscanf(dlg.rows[1][1].c_str(), L"%lf，\t%lf", &ra1, &ra2), 2);
  EXPECT_GT(ra2, ra1);
  const std::string book = ReadAll(project / "桩承载力计算书.TXT");
  EXPECT_NE(book.find("以下过程计算极限侧阻力标准值、极限端阻力标准值，对话框内为特征值!"), std::string::npos);
  EXPECT_NE(book.find("试算桩长28.50m位置"), std::string::npos);
  EXPECT_FALSE(fs::exists(project / "cal_xxx1.dat"));
}

TEST_F(PileDefinitionDialog, TrialWithoutLengthsKeepsItsInputRecordAndTheOldRows) {
  OpenSoilProject("pile-dialog-none");
  struct Case {
    const wchar_t* answer;
    int kind;
    const char* sizeLine;  // the record's fourth line starts with size and toph_u
  };
  // Top below the soil: no candidate. The double circle of radii 400, 0 and centre distance 600
  // is handed over as 600 + 400 = 1000.
  for (const Case& c : {Case{L"1687[5,1]=600 3107=-40 3046 IDOK", 2, "600  0  -40.000000"},
                        Case{L"1687[5,1]=400 1687[6,1]=0 1687[7,1]=600 3107=-40 3046 IDOK", 7, "1000  0  -40.000000"}}) {
    TrialDialog dlg;
    dlg.m_work.kind = c.kind;
    headless::PushAnswer(headless::Kind::Dialog, c.answer);
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(dlg.rows.empty());
    const std::string input = ReadAll(project / "cal_xxx1.dat");
    std::istringstream lines(input);
    std::string l1, l2, l3, l4;
    // Text mode: lines end in CR LF.
    for (std::string* l : {&l1, &l2, &l3, &l4}) {
      std::getline(lines, *l);
      if (!l->empty() && l->back() == '\r') l->pop_back();
    }
    EXPECT_EQ(l1, "0");
    EXPECT_NE(l2.find("geology.txt"), std::string::npos) << l2;
    EXPECT_EQ(l3, "0  " + std::to_string(c.kind));
    EXPECT_EQ(l4.rfind(c.sizeLine, 0), 0u) << l4;
  }
  // A top level that is no number runs no trial: the field named, no input record written.
  fs::remove(project / "cal_xxx1.dat");
  TrialDialog refused;
  refused.m_work.kind = 2;
  headless::PushAnswer(headless::Kind::Dialog, L"1687[5,1]=600 3107=abc 3046 IDCANCEL");
  refused.DoModal();
  EXPECT_TRUE(Logged(L"桩顶标高：请输入一个数（现为“abc”）。"));
  EXPECT_FALSE(fs::exists(project / "cal_xxx1.dat"));
  // A trial that gives no length keeps the rows of the one before.
  TrialDialog dlg;
  dlg.m_work.kind = 2;
  headless::PushAnswer(headless::Kind::Dialog, L"1687[5,1]=600 3107=-1.5 3001=6 3061=6 3046 3107=-40 3046 IDOK");
  ASSERT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.rows.size(), 2u);
  EXPECT_TRUE(fs::exists(project / "cal_xxx1.dat"));
}

TEST_F(PileDefinitionDialog, KindCellSetsGroutingUnitWeightAndRows) {
  FreshSettings("pile-dialog-kinds.ini");
  struct Case {
    const wchar_t* answer;
    int kind, w;
    double weight, F0, F1;
  };
  // The defaults B 500, F0 200, F1 800, F2 300.
  for (const Case& c : {Case{L"1687[1,1]=钢管桩 IDOK", 6, 0, 78.0, 200.0, 800.0},
                        Case{L"1687[1,1]=钢管桩 1687[1,1]=预制方桩 IDOK", 1, 0, 25.0, 200.0, 800.0},
                        Case{L"1687[1,1]=锚杆 1687[2,1]=450 IDOK", 8, 0, 78.0, 0.0, 0.0},
                        Case{L"3353=仅桩端注浆 IDOK", -2, 1, 25.0, 200.0, 800.0},
                        Case{L"1687[1,1]=干作业钻(挖)孔桩 3353=复式注浆 1687[6,1]=1200 IDOK", -4, 2, 25.0, 200.0, 800.0}}) {
    V_ClsData_Def_Pile def;
    headless::PushAnswer(headless::Kind::Dialog, c.answer);
    ASSERT_EQ(ShowDefinePileDlg(&def, 1), 1) << c.answer;
    EXPECT_EQ(def.kind, c.kind) << c.answer;
    EXPECT_EQ(def.w, c.w) << c.answer;
    EXPECT_DOUBLE_EQ(def.weight, c.weight) << c.answer;
    EXPECT_DOUBLE_EQ(def.F0, c.F0) << c.answer;
    EXPECT_DOUBLE_EQ(def.F1, c.F1) << c.answer;
  }
  // An anchor's uplift capacity is its row 2; the enlarged base's diameter row 6 of kind 4.
  V_ClsData_Def_Pile anchor;
  headless::PushAnswer(headless::Kind::Dialog, L"1687[1,1]=锚杆 1687[2,1]=450 1687[4,1]=150 IDOK");
  ASSERT_EQ(ShowDefinePileDlg(&anchor, 1), 1);
  EXPECT_DOUBLE_EQ(anchor.F2, 450.0);
  EXPECT_EQ(anchor.B, 150);
  // Reopened, a grouted bored pile shows its kind without sign and its grouting entry.
  V_ClsData_Def_Pile grouted;
  grouted.kind = -2, grouted.w = 1;
  headless::PushAnswer(headless::Kind::Dialog, L"1687[3,1]=250 IDOK");
  ASSERT_EQ(ShowDefinePileDlg(&grouted, 1), 1);
  EXPECT_EQ(grouted.kind, -2);
  EXPECT_DOUBLE_EQ(grouted.F0, 250.0);
  EXPECT_TRUE(Logged(L"[dialog] 桩定义 #3007 | 1687[3,1]=250 IDOK -> IDOK"));
}

TEST_F(PileDefinitionDialog, SmallVerticalCapacityAndDuplicatesAreRefused) {
  FreshSettings("pile-dialog-refusals.ini");
  V_ClsData_Def_Pile def;
  headless::PushAnswer(headless::Kind::Dialog, L"1687[2,1]=99 IDOK");
  headless::PushAnswer(headless::Kind::Dialog, L"1687[2,1]=100 IDOK");
  ASSERT_EQ(ShowDefinePileDlg(&def, 0), 1);
  EXPECT_TRUE(Logged(L"竖向承载力太小，不能小于100，请更改参数!"));
  EXPECT_DOUBLE_EQ(def.F1, 100.0);
  // A new definition equal to the second one of the group: its number 2; editing skips the test.
  AddPile(1, 400, 650);
  AddPile(2, 500, 100);
  log.clear();
  V_ClsData_Def_Pile same;
  headless::PushAnswer(headless::Kind::Dialog, L"IDOK");
  headless::PushAnswer(headless::Kind::Dialog, L"1687[5,1]=550 IDOK");
  ASSERT_EQ(ShowDefinePileDlg(&same, 0), 1);
  EXPECT_TRUE(Logged(L"该桩和第2个定义相同，请更改参数!"));
  EXPECT_EQ(same.B, 550);
  V_ClsData_Def_Pile edited;
  edited.CopyValues(*GetPileDefinitionByRow(2));
  log.clear();
  headless::PushAnswer(headless::Kind::Dialog, L"IDOK");
  EXPECT_EQ(ShowDefinePileDlg(&edited, 1), 1);
  EXPECT_FALSE(Logged(L"相同"));
}

TEST_F(PileDefinitionDialog, NewDefinitionStartsFromTheValuesLastAccepted) {
  FreshSettings("pile-dialog-settings.ini");
  V_ClsData_Def_Pile first;
  headless::PushAnswer(headless::Kind::Dialog, L"1687[1,1]=钢管桩 1687[5,1]=600 1687[6,1]=12 3107=-2.5 3001=3.25 IDOK");
  ASSERT_EQ(ShowDefinePileDlg(&first, 0), 1);
  EXPECT_EQ(Setting(L"dPileData"), L"600,0,200.000000,800.000000,300.000000,6,12,0,0,0,0,0,");
  EXPECT_EQ(Setting(L"dPileWeight"), L"78.000000");
  EXPECT_EQ(Setting(L"dPileToBG"), L"-2.500000");
  EXPECT_EQ(Setting(L"XY"), L"3.25,0.00");
  V_ClsData_Def_Pile next;  // constructor values: B 500, kind 2
  headless::PushAnswer(headless::Kind::Dialog, L"cancel");
  EXPECT_EQ(ShowDefinePileDlg(&next, 0), 0);
  EXPECT_EQ(next.B, 600);  // read into the definition before the dialog runs
  EXPECT_EQ(next.kind, 6);
  EXPECT_DOUBLE_EQ(next.weight, 78.0);
  // Cancelled after edits: nothing written. A top level that is no number keeps the dialog open.
  headless::PushAnswer(headless::Kind::Dialog, L"1687[5,1]=900 3001=7 cancel");
  EXPECT_EQ(ShowDefinePileDlg(&next, 1), 0);
  EXPECT_EQ(Setting(L"dPileData"), L"600,0,200.000000,800.000000,300.000000,6,12,0,0,0,0,0,");
  EXPECT_EQ(Setting(L"XY"), L"3.25,0.00");
  // A top level that is no number is refused: the dialog ends cancelled, nothing written.
  headless::PushAnswer(headless::Kind::Dialog, L"3107=abc IDOK");
  EXPECT_EQ(ShowDefinePileDlg(&next, 1), 0);
  EXPECT_EQ(Setting(L"dPileToBG"), L"-2.500000");
  headless::PushAnswer(headless::Kind::Dialog, L"3107=-3 IDOK");
  EXPECT_EQ(ShowDefinePileDlg(&next, 1), 1);
  EXPECT_EQ(Setting(L"dPileToBG"), L"-3.000000");
  // An existing definition opens with its own values and an elevation of 0, stored on OK.
  V_ClsData_Def_Pile existing;
  headless::PushAnswer(headless::Kind::Dialog, L"IDOK");
  ASSERT_EQ(ShowDefinePileDlg(&existing, 1), 1);
  EXPECT_EQ(existing.B, 500);
  EXPECT_EQ(Setting(L"dPileToBG"), L"0.000000");
}

TEST_F(PileDefinitionDialog, PickWithoutGeologyStaysAndAbandonedPickReturnsTwo) {
  FreshSettings("pile-dialog-pick.ini");
  V_ClsData_Def_Pile def;
  // No project: the geology check refuses the pick, the dialog stays and ends by OK.
  headless::PushAnswer(headless::Kind::Dialog, L"3089 IDOK");
  EXPECT_EQ(ShowDefinePileDlg(&def, 1), 1);
  OpenSoilProject("pile-dialog-pick");
  V_ClsData_Def_Pile picked;
  headless::PushAnswer(headless::Kind::Dialog, L"1687[5,1]=650 3089");
  headless::PushAnswer(headless::Kind::Prompt, L"cancel");
  EXPECT_EQ(ShowDefinePileDlg(&picked, 1), 2);
  EXPECT_EQ(picked.B, 650);  // stored before the pick
}

// Under English the chooser's refusal is English.
TEST_F(PileDefinitionDialog, ChooserRefusesNoSelectionInEnglish) {
  FreshSettings("pile-dialog-chooser-en.ini");
  const w3nUniqueID bored = AddPile(2, 600, 1200);
  VezaSetLanguageCode(1);
  w3nUniqueID id = w3nUniqueID::ERR;
  int index = -1;
  headless::PushAnswer(headless::Kind::Dialog, L"IDOK");  // nothing selected
  headless::PushAnswer(headless::Kind::Dialog, L"1689[1,0]=#select IDOK");
  const int chosen = SelectPileDefinition(id, index, 0, 1);
  VezaSetLanguageCode(0);
  ASSERT_EQ(chosen, 1);
  EXPECT_TRUE(Logged(L"[msgbox] Pile kind | Choose a pile kind! |"));
  EXPECT_FALSE(Logged(L"请选择一种桩类型！"));
  EXPECT_EQ(id, bored);
}

TEST_F(PileDefinitionDialog, ChooserGivesTheRowAndRefusesAnchorsWhenAsked) {
  FreshSettings("pile-dialog-chooser.ini");
  const w3nUniqueID bored = AddPile(2, 600, 1200);
  const w3nUniqueID anchor = AddPile(8, 150, 0);
  w3nUniqueID id = w3nUniqueID::ERR;
  int index = -1;
  headless::PushAnswer(headless::Kind::Dialog, L"IDOK");  // nothing selected
  headless::PushAnswer(headless::Kind::Dialog, L"1689[2,0]=#select IDOK");
  headless::PushAnswer(headless::Kind::Dialog, L"1689[1,3]=#select IDOK");
  ASSERT_EQ(SelectPileDefinition(id, index, 0, 1), 1);
  EXPECT_TRUE(Logged(L"请选择一种桩类型！"));
  EXPECT_TRUE(Logged(L"当前操作不能选择锚杆！"));
  EXPECT_EQ(id, bored);
  EXPECT_EQ(index, 0);
  // Preselected and allowed, the anchor is chosen by OK alone; cancel leaves id and index.
  id = anchor;
  headless::PushAnswer(headless::Kind::Dialog, L"IDOK");
  ASSERT_EQ(SelectPileDefinition(id, index, 0, 0), 1);
  EXPECT_EQ(index, 1);
  headless::PushAnswer(headless::Kind::Dialog, L"cancel");
  EXPECT_EQ(SelectPileDefinition(id, index, 0, 0), 0);
  EXPECT_EQ(id, anchor);
  // "桩定义..": a new definition, then the chooser again with it selected in the last row.
  headless::PushAnswer(headless::Kind::Dialog, L"3046");
  headless::PushAnswer(headless::Kind::Dialog, L"1687[5,1]=800 1687[2,1]=3000 IDOK");
  headless::PushAnswer(headless::Kind::Dialog, L"IDOK");
  ASSERT_EQ(SelectPileDefinition(id, index, 1, 0), 1);
  EXPECT_EQ(index, 2);
  EXPECT_EQ(GetPileDefinitionByRow(3)->B, 800);
  EXPECT_EQ(GetPileDefinitionByRow(4), nullptr);
}

// A double click on a row chooses it as OK does and ends the dialog (the answer's later steps are
// not reached); an anchor is refused the same way; a double click on the header does nothing.
TEST_F(PileDefinitionDialog, ChooserDoubleClickChoosesTheRow) {
  FreshSettings("pile-dialog-double-click.ini");
  const w3nUniqueID bored = AddPile(2, 600, 1200);
  const w3nUniqueID anchor = AddPile(8, 150, 0);
  struct Case {
    const wchar_t* answer;
    int noAnchor, result;
    w3nUniqueID id;
    int index;
    bool refused;
  } cases[] = {
      {L"1689[1,1]=#dblclick 1689[2,0]=#select IDOK", 0, 1, bored, 0, false},
      {L"1689[2,0]=#dblclick", 0, 1, anchor, 1, false},
      {L"1689[2,1]=#dblclick 1689[1,0]=#select IDOK", 1, 1, bored, 0, true},
      {L"1689[0,1]=#dblclick cancel", 0, 0, w3nUniqueID::ERR, -1, false},
  };
  for (const Case& c : cases) {
    log.clear();
    w3nUniqueID id = w3nUniqueID::ERR;
    int index = -1;
    headless::PushAnswer(headless::Kind::Dialog, c.answer);
    EXPECT_EQ(SelectPileDefinition(id, index, 0, c.noAnchor), c.result) << c.answer;
    EXPECT_EQ(id, c.id) << c.answer;
    EXPECT_EQ(index, c.index) << c.answer;
    EXPECT_EQ(Logged(L"当前操作不能选择锚杆！"), c.refused) << c.answer;
  }
}

TEST_F(PileDefinitionDialog, ChooserTableDetailsAndPreviewOfTheSelectedRow) {
  auto* grouted = new V_ClsData_Def_Pile;
  grouted->kind = -4, grouted->B = 800, grouted->topd = 1200, grouted->toph_u = 500, grouted->toph_m = 600,
  grouted->toph_b = 700, grouted->F1 = 2500, grouted->F0 = 150, grouted->F2 = 400;
  const w3nUniqueID dry = GetDefinitionGroup(kKindPile, true)->Append(db->AddBlock(grouted));
  auto* twin = new V_ClsData_Def_Pile;
  twin->kind = 7, twin->B = 400, twin->H = 300, twin->topd = 600;
  GetDefinitionGroup(kKindPile)->Append(db->AddBlock(twin));
  {
    // An id no definition has: no row, no details, no preview.
    V_Dlg_SelStyleOfPile dlg;
    dlg.m_idPile = w3nUniqueID(987654);
    headless::PushAnswer(headless::Kind::Dialog, L"cancel");
    dlg.DoModal();
    EXPECT_FALSE(dlg.m_table.GetSelectedCellRange().IsValid());
    EXPECT_EQ(dlg.m_details.GetRowCount(), 0);
    EXPECT_FALSE(dlg.m_preview.m_bSetUp);
    EXPECT_STREQ(dlg.m_table.GetItemText(1, 1).GetString(), L"干作业钻(挖)孔桩");
    EXPECT_STREQ(dlg.m_table.GetItemText(1, 2).GetString(), L"2500");
    EXPECT_STREQ(dlg.m_table.GetItemText(1, 5).GetString(), L"是");
    EXPECT_STREQ(dlg.m_table.GetItemText(2, 5).GetString(), L"否");
  }
  V_Dlg_SelStyleOfPile dlg;
  dlg.m_idPile = dry;
  headless::PushAnswer(headless::Kind::Dialog, L"IDOK");
  ASSERT_EQ(dlg.DoModal(), IDOK);
  const std::vector<std::pair<std::wstring, std::wstring>> want = {{L"内容", L"数据"},
                                                                   {L"桩直径(mm)", L"800"},
                                                                   {L"扩大头直径", L"1200"},
                                                                   {L"扩大头上段长", L"500"},
                                                                   {L"扩大头中段长", L"600"},
                                                                   {L"扩大头下段长", L"700"}};
  ASSERT_EQ(dlg.m_details.GetRowCount(), static_cast<int>(want.size()));
  for (int r = 0; r < dlg.m_details.GetRowCount(); ++r) {
    EXPECT_EQ(std::wstring(dlg.m_details.GetItemText(r, 0).GetString()), want[static_cast<std::size_t>(r)].first);
    EXPECT_EQ(std::wstring(dlg.m_details.GetItemText(r, 1).GetString()), want[static_cast<std::size_t>(r)].second);
  }
  EXPECT_DOUBLE_EQ(dlg.m_preview.m_dWidth, 1600.0);  // twice the diameter
  // The double circle: twice the larger radius, doubled.
  V_Dlg_SelStyleOfPile second;
  headless::PushAnswer(headless::Kind::Dialog, L"1689[2,0]=#select IDOK");
  ASSERT_EQ(second.DoModal(), IDOK);
  EXPECT_DOUBLE_EQ(second.m_preview.m_dWidth, 1600.0);
  EXPECT_STREQ(second.m_details.GetItemText(2, 0).GetString(), L"左圆半径(mm)");
  EXPECT_EQ(second.m_nRow, 2);
}

}  // namespace pile_definition_dialog_test
