// The raft page: its parameter-file ids, the mesh values held until the page is collected, the
// hidden method and iteration box, the enabling of the soil share, and the reference tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/CalParaRecords.h"
#include "dlg/V_Dlg_CalCJ.h"
#include "dlg/V_Dlg_ParaGroup.h"
#include "dlg/V_Dlg_ParaJFXS.h"
#include "dlg/V_Dlg_Raft_Para.h"
#include "model/JCParaModel.h"
#include "ui/DialogDriver.h"
#include "winapi/Headless.h"

namespace raft_page_test {

using Id = JCParaModel::E_JCPARA;

class RaftPage : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::ClearAnswers();
    headless::SetLogSink([this](const std::wstring& line) { log += line + L"\n"; });
  }
  void TearDown() override {
    if (page.m_hWnd != nullptr) page.DestroyWindow();
    headless::SetLogSink({});
    headless::ClearAnswers();
  }
  void Open() {
    page.m_pRaft = &raft;
    page.m_pGeneral = &general;
    ASSERT_TRUE(page.Create(V_Dlg_Raft_Para::kTemplate, nullptr));
  }
  std::wstring Text(int id) {
    CString s;
    page.GetDlgItem(id)->GetWindowText(s);
    return s.GetString();
  }
  bool Checked(int id) { return static_cast<CButton*>(page.GetDlgItem(id))->GetCheck() == BST_CHECKED; }
  bool Enabled(int id) { return page.GetDlgItem(id)->IsWindowEnabled() != FALSE; }
  RaftCalParaRec raft;
  JcParaRec general;
  V_Dlg_Raft_Para page;
  std::wstring log;
};

struct FileField {
  int id;
  char type;  // 'd' double, 'i' int, 'b' bool
  double value;
  double RaftCalParaRec::*real;
  int RaftCalParaRec::*integer;
};
// Values unlike the defaults, each inside its range and shown by its control.
const FileField kFields[] = {
    {301, 'i', 0, nullptr, &RaftCalParaRec::CALMETHOD},
    {302, 'i', 0, nullptr, &RaftCalParaRec::ITAT},
    {303, 'i', 0, nullptr, &RaftCalParaRec::nWALL_MODEL},
    {304, 'd', 7.5, &RaftCalParaRec::fDEEP_BEAMH, nullptr},
    {305, 'd', 1.5, &RaftCalParaRec::Grid_Len, nullptr},
    {309, 'i', 1, nullptr, &RaftCalParaRec::nDIJITYPE},
    {310, 'i', 1, nullptr, &RaftCalParaRec::nKMETHOD},
    {311, 'b', 1, nullptr, &RaftCalParaRec::nFHBL_TYPE},
    {312, 'd', 0.35, &RaftCalParaRec::fFHBL, nullptr},
    {313, 'd', 45000, &RaftCalParaRec::fSOILK, nullptr},
    {314, 'd', 250000, &RaftCalParaRec::fPILEK, nullptr},
    {315, 'b', 1, nullptr, &RaftCalParaRec::m_nAverage_JDWJ},
    {316, 'b', 0, nullptr, &RaftCalParaRec::nBrim_MxMy},
    {317, 'b', 1, nullptr, &RaftCalParaRec::nAverageBendingMoment},
    {318, 'd', 0.8, &RaftCalParaRec::fMxMyCol_Blp, nullptr},
    {319, 'i', 1, nullptr, &RaftCalParaRec::nColumnWallLoadMode},
    {320, 'i', 150, nullptr, &RaftCalParaRec::m_nFBeamSteelSpace},
    {321, 'i', 2, nullptr, &RaftCalParaRec::nBeamGuJinEQK},
    {323, 'b', 1, nullptr, &RaftCalParaRec::nDaisPileFixedBearing},
    {324, 'd', 0.75, &RaftCalParaRec::fHJD_blp, nullptr},
    {325, 'b', 1, nullptr, &RaftCalParaRec::nSave_KSoil}};

void Put(JCParaModel& m, const FileField& f) {
  if (f.type == 'd') m.SetDouble(static_cast<Id>(f.id), f.value);
  if (f.type == 'i') m.SetInt(static_cast<Id>(f.id), static_cast<int>(f.value));
  if (f.type == 'b') m.SetBool(static_cast<Id>(f.id), static_cast<int>(f.value));
}
double Get(const JCParaModel& m, const FileField& f) {
  if (f.type == 'd') return m.GetDouble(static_cast<Id>(f.id));
  return f.type == 'i' ? m.GetInt(static_cast<Id>(f.id)) : m.GetBool(static_cast<Id>(f.id));
}

// An import takes every id into its field and the page shows it; an export writes it back. The
// three mesh ids come back too, and the general record is left alone until the page is collected.
TEST_F(RaftPage, ImportThenExportCarriesIds301To325) {
  Open();
  JCParaModel given;
  for (const FileField& f : kFields) Put(given, f);
  given.SetDouble(static_cast<Id>(306), 50.0);
  given.SetBool(static_cast<Id>(307), 1);
  given.SetDouble(static_cast<Id>(308), 2.0);
  given.SetInt(static_cast<Id>(322), 0);
  page.ImportPara(given);
  for (const FileField& f : kFields)
    EXPECT_EQ(f.real != nullptr ? raft.*f.real : raft.*f.integer, f.value) << f.id;
  EXPECT_EQ(raft.PROPS, 0.0);
  EXPECT_EQ(Text(3007), L"2");
  EXPECT_EQ(Text(3008), L"50");
  EXPECT_TRUE(Checked(3103));
  EXPECT_EQ(Text(3245), L"150");
  EXPECT_EQ(Text(3000), L"2 二级");
  EXPECT_EQ(Text(3246), L"按节点集中力施加");
  EXPECT_EQ(general.nGrid3D, 0);
  EXPECT_EQ(general.dGridH3D, 0.5);
  EXPECT_EQ(general.dKongZhi_Wucha, 100.0);

  JCParaModel written;
  page.ExportPara(written);
  for (const FileField& f : kFields) EXPECT_EQ(Get(written, f), f.value) << f.id;
  EXPECT_EQ(written.GetDouble(static_cast<Id>(306)), 50.0);
  EXPECT_EQ(written.GetBool(static_cast<Id>(307)), 1);
  EXPECT_EQ(written.GetDouble(static_cast<Id>(308)), 2.0);
  EXPECT_EQ(written.GetInt(static_cast<Id>(322)), 0);
  // The export collected the page: now the general record holds the shown mesh values.
  EXPECT_EQ(general.nGrid3D, 1);
  EXPECT_EQ(general.dGridH3D, 2.0);
  EXPECT_EQ(general.dKongZhi_Wucha, 50.0);
  EXPECT_EQ(general.nGrid_Mark_New, 1);
}

// Id 322 is an integer in the file: 0.5 is written as 0 there and kept in the real table, so
// this system's files give 0.5 back; a file with only the integer gives the integer.
TEST_F(RaftPage, PileTopFixityComesBackWhole) {
  struct Case {
    int fileInt;
    double fileReal, read;
  };
  const Case files[] = {{1, 0.0, 1.0}, {0, 0.0, 0.0}, {0, 0.5, 0.5}, {1, 1.0, 1.0}, {0, 1.0, 0.0}};
  Open();
  JCParaModel base;
  page.ExportPara(base);
  for (const Case& c : files) {
    JCParaModel m = base;
    m.SetInt(static_cast<Id>(322), c.fileInt);
    m.SetDouble(static_cast<Id>(322), c.fileReal);
    page.ImportPara(m);
    EXPECT_EQ(raft.PROPS, c.read) << c.fileInt << " " << c.fileReal;
  }
  ASSERT_TRUE(ui::ApplyDialogAnswer(&page, L"1038=0.5"));
  JCParaModel written;
  page.ExportPara(written);
  EXPECT_EQ(written.GetInt(static_cast<Id>(322)), 0);
  page.ImportPara(written);
  EXPECT_EQ(raft.PROPS, 0.5);
  EXPECT_EQ(Text(1038), L"0.5");
}

// The export writes the mesh values as the dialog opened them, not as edited on the page.
TEST_F(RaftPage, ExportWritesTheMeshAsOpened) {
  general.nGrid3D = 1;
  general.dGridH3D = 0.8;
  general.dKongZhi_Wucha = 60.0;
  Open();
  ASSERT_TRUE(ui::ApplyDialogAnswer(&page, L"3007=1.5 3008=20 3103=0"));
  JCParaModel written;
  page.ExportPara(written);
  EXPECT_EQ(written.GetBool(static_cast<Id>(307)), 1);
  EXPECT_EQ(written.GetDouble(static_cast<Id>(308)), 0.8);
  EXPECT_EQ(written.GetDouble(static_cast<Id>(306)), 60.0);
  EXPECT_EQ(general.dGridH3D, 1.5);
  EXPECT_EQ(general.dKongZhi_Wucha, 20.0);
  EXPECT_EQ(general.nGrid3D, 0);
}

// Stored values as shown, and kept after collecting the page unchanged: a thickness of 0 shown as
// 0.3 and a spacing of 120 shown as 200 stay 0 and 120.
TEST_F(RaftPage, StoredValuesShownAndStoredBack) {
  struct Case {
    const char* what;
    int method, stirrup;
    double thickness, reduction;
    const wchar_t* stirrupShown;
    int methodStored, stirrupStored;
    double thicknessStored;
    bool iterateShown, reductionFlag;
  };
  const Case cases[] = {
      {"thickness 0 as 0.3", 1, 200, 0.0, 0.5, L"200", 1, 200, 0.0, false, true},
      {"method 2", 2, 100, 0.5, 0.9, L"100", 2, 100, 0.5, true, false},
      {"stirrups 120 as 200", 0, 120, 1.2, 0.75, L"200", 0, 120, 1.2, false, false},
  };
  for (const Case& c : cases) {
    raft = RaftCalParaRec();
    raft.CALMETHOD = c.method;
    raft.m_nFBeamSteelSpace = c.stirrup;
    raft.fMxMyCol_Blp = c.reduction;
    general = JcParaRec();
    general.dGridH3D = c.thickness;
    V_Dlg_Raft_Para fresh;
    fresh.m_pRaft = &raft;
    fresh.m_pGeneral = &general;
    ASSERT_TRUE(fresh.Create(V_Dlg_Raft_Para::kTemplate, nullptr));
    CString shown;
    fresh.GetDlgItem(3245)->GetWindowText(shown);
    EXPECT_EQ(std::wstring(shown.GetString()), c.stirrupShown) << c.what;
    EXPECT_EQ(static_cast<CButton*>(fresh.GetDlgItem(3104))->GetCheck() == BST_CHECKED, c.iterateShown) << c.what;
    EXPECT_EQ(static_cast<CButton*>(fresh.GetDlgItem(13034))->GetCheck() == BST_CHECKED, c.method != 0) << c.what;
    EXPECT_EQ(static_cast<CButton*>(fresh.GetDlgItem(3107))->GetCheck() == BST_CHECKED, c.reductionFlag) << c.what;
    ASSERT_EQ(fresh.ValidateAndCollect(), 1) << c.what;
    EXPECT_EQ(raft.CALMETHOD, c.methodStored) << c.what;
    EXPECT_EQ(raft.m_nFBeamSteelSpace, c.stirrupStored) << c.what;
    EXPECT_EQ(general.dGridH3D, c.thicknessStored) << c.what;
    fresh.DestroyWindow();
  }
}

// Choices answered are taken over the values they stood for: a spacing of 120 (shown as 200)
// answered 150, the plate-moment switch 2 (both as means, shown ticked) answered unticked, a thickness
// of 0 (shown as 0.3) answered 0.8.
TEST_F(RaftPage, AnsweredChoicesReplaceTheValuesShownOtherwise) {
  raft = RaftCalParaRec();
  raft.m_nFBeamSteelSpace = 120;
  raft.m_nAverage_JDWJ = 2;
  general = JcParaRec();
  general.dGridH3D = 0.0;
  V_Dlg_Raft_Para fresh;
  fresh.m_pRaft = &raft;
  fresh.m_pGeneral = &general;
  ASSERT_TRUE(fresh.Create(V_Dlg_Raft_Para::kTemplate, nullptr));
  ASSERT_TRUE(ui::ApplyDialogAnswer(&fresh, L"3245=150 1017=0 3103=1 3007=0.8"));
  ASSERT_EQ(fresh.ValidateAndCollect(), 1);
  EXPECT_EQ(raft.m_nFBeamSteelSpace, 150);
  EXPECT_EQ(raft.m_nAverage_JDWJ, 0);
  EXPECT_EQ(general.dGridH3D, 0.8);
  fresh.DestroyWindow();
}

// Method 2 is the elastic method with the hidden iteration box: choosing the default stiffness
// clears the box (stored 1), and the stiffness values survive the switches.
TEST_F(RaftPage, StiffnessSwitchesKeepTheValues) {
  raft.CALMETHOD = 2;
  Open();
  ASSERT_TRUE(Checked(3104));
  ASSERT_TRUE(ui::ApplyDialogAnswer(&page, L"3061=30000 3062=150000 13039=1"));
  EXPECT_FALSE(Checked(3104));
  EXPECT_FALSE(Enabled(3104));
  ASSERT_TRUE(ui::ApplyDialogAnswer(&page, L"13038=1"));
  EXPECT_TRUE(Enabled(3104));
  EXPECT_FALSE(Checked(3104));
  ASSERT_EQ(page.ValidateAndCollect(), 1);
  EXPECT_EQ(raft.CALMETHOD, 1);
  EXPECT_EQ(raft.nKMETHOD, 0);
  EXPECT_EQ(raft.fSOILK, 30000.0);
  EXPECT_EQ(raft.fPILEK, 150000.0);
  // An imported method 1 is stored as 1, whatever the box showed before.
  raft.CALMETHOD = 2;
  page.ShowRecord();
  JCParaModel m;
  page.ExportPara(m);
  m.SetInt(static_cast<Id>(301), 1);
  page.ImportPara(m);
  ASSERT_EQ(page.ValidateAndCollect(), 1);
  EXPECT_EQ(raft.CALMETHOD, 1);
}

// Switching the calculation method and the wall model back and forth keeps each one's values: the
// deep-beam height survives the rigid choice (its field only disabled), the stiffness values the
// inverted-floor method.
TEST_F(RaftPage, MethodAndWallSwitchesKeepTheirValues) {
  struct Case {
    const wchar_t* answer;
    int method, wall;
    bool heightEnabled;
  };
  const Case cases[] = {
      {L"3077=7.5 3061=30000 15192=1", 1, 0, false},
      {L"13033=1", 0, 0, false},
      {L"13034=1 15193=1", 1, 1, true},
      {L"13033=1 15192=1 15193=1", 0, 1, true},
  };
  Open();
  for (const Case& c : cases) {
    ASSERT_TRUE(ui::ApplyDialogAnswer(&page, c.answer)) << c.answer;
    EXPECT_EQ(Enabled(3077), c.heightEnabled) << c.answer;
    ASSERT_EQ(page.ValidateAndCollect(), 1) << c.answer;
    EXPECT_EQ(raft.CALMETHOD, c.method) << c.answer;
    EXPECT_EQ(raft.nWALL_MODEL, c.wall) << c.answer;
    EXPECT_EQ(raft.fDEEP_BEAMH, 7.5) << c.answer;
    EXPECT_EQ(raft.fSOILK, 30000.0) << c.answer;
  }
}

// The soil share: checked only for a composite pile foundation without the automatic share;
// otherwise disabled, not checked, and its value kept.
TEST_F(RaftPage, SoilShareOnlyForCompositePiles) {
  struct Case {
    const wchar_t* answer;
    bool enabled, accepted;
  };
  const Case cases[] = {{L"5192=5 15187=1", false, true},
                        {L"15188=1 3411=1 5192=5", false, true},
                        {L"15188=1 3411=0 5192=5", true, false},
                        {L"15188=1 5192=1.0009", true, true}};
  for (const Case& c : cases) {
    raft = RaftCalParaRec();
    raft.nDIJITYPE = 1;
    V_Dlg_Raft_Para fresh;
    fresh.m_pRaft = &raft;
    fresh.m_pGeneral = &general;
    ASSERT_TRUE(fresh.Create(V_Dlg_Raft_Para::kTemplate, nullptr));
    // The value goes in while the field is enabled; the switches come after it.
    std::wstring answer = c.answer;
    ASSERT_TRUE(ui::ApplyDialogAnswer(&fresh, answer)) << answer;
    EXPECT_EQ(fresh.GetDlgItem(5192)->IsWindowEnabled() != FALSE, c.enabled) << answer;
    log.clear();
    EXPECT_EQ(fresh.ValidateAndCollect(), c.accepted ? 1 : 0) << answer;
    if (!c.accepted) EXPECT_NE(log.find(L"请输入一个在 0.00 和 1.00 之间的数字。"), std::wstring::npos) << log;
    fresh.DestroyWindow();
  }
}

// The raft page opens with the soil share disabled for natural ground.
TEST_F(RaftPage, OpensWithTheEnablingOfItsRecord) {
  raft.nDIJITYPE = 0;
  raft.nWALL_MODEL = 0;
  Open();
  EXPECT_FALSE(Enabled(3411));
  EXPECT_FALSE(Enabled(5192));
  EXPECT_FALSE(Enabled(3007));
  ASSERT_TRUE(ui::ApplyDialogAnswer(&page, L"15193=1 3103=1"));
  EXPECT_TRUE(Enabled(3077));
  EXPECT_TRUE(Enabled(3007));
  ASSERT_TRUE(ui::ApplyDialogAnswer(&page, L"15192=1"));
  EXPECT_FALSE(Enabled(3077));
  EXPECT_EQ(page.m_toolTip.GetToolText(page.GetDlgItem(3106)), L"当厚度差比较大建议选择此项。选择此项变厚度位置配筋减小");
  EXPECT_EQ(page.m_toolTip.m_nDelay, 1000);
}

std::vector<std::vector<std::wstring>> Rows(CDialog& dlg) {
  auto& list = *static_cast<CListCtrl*>(dlg.GetDlgItem(V_Dlg_ReferenceTable::kList));
  std::vector<std::vector<std::wstring>> rows;
  for (int r = 0; r < list.GetItemCount(); ++r)
    rows.push_back({list.GetItemText(r, 0).GetString(), list.GetItemText(r, 1).GetString(),
                    list.GetItemText(r, 2).GetString()});
  return rows;
}

// The subgrade table: 22 rows, group labels on rows 0, 2, 12, 15, 16, 17, 19, the K ranges of
// the printed table; columns a quarter, a half and a quarter of the width less a scroll bar:
// list 386 dialog units = 579 px, less 17 = 562 → 140, 281, 140.
TEST_F(RaftPage, SubgradeReferenceTable) {
  V_Dlg_ParaJFXS table;
  ASSERT_TRUE(table.Create(V_Dlg_ParaJFXS::kTemplate, nullptr));
  const auto rows = Rows(table);
  ASSERT_EQ(rows.size(), 22u);
  const std::vector<std::wstring> k = {
      L"1000 ~ 5000",     L"5000 ~ 10000",      L"10000 ~ 20000",   L"20000 ~ 40000",    L"10000 ~ 30000",
      L"30000 ~ 50000",   L"10000 ~ 15000",     L"15000 ~ 25000",   L"25000 ~ 40000",    L"15000 ~ 25000",
      L"25000 ~ 40000",   L"40000 ~ 50000",     L"40000 ~ 100000",  L"50000 ~ 100000",   L"50000 ~ 100000",
      L"100000 ~ 200000", L"200000 ~ 1000000",  L"200000 ~ 1000000", L"1000000 ~ 15000000", L"10000 ~ 50000",
      L"5000 ~ 150000",   L"8000000"};
  std::vector<int> labelled;
  for (size_t r = 0; r < rows.size(); ++r) {
    EXPECT_EQ(rows[r][2], k[r]) << r;
    if (!rows[r][0].empty()) labelled.push_back(static_cast<int>(r));
  }
  EXPECT_EQ(labelled, (std::vector<int>{0, 2, 12, 15, 16, 17, 19}));
  EXPECT_EQ(rows[15][0], L"极密实土");
  EXPECT_EQ(rows[3][1], std::wstring(14, L' ') + L"可塑的");
  EXPECT_EQ(rows[10][1], std::wstring(8, L' ') + L"中密的");
  auto& list = *static_cast<CListCtrl*>(table.GetDlgItem(V_Dlg_ReferenceTable::kList));
  EXPECT_EQ(list.GetColumnWidth(0), 140);
  EXPECT_EQ(list.GetColumnWidth(1), 281);
  EXPECT_EQ(list.GetColumnWidth(2), 140);
  EXPECT_EQ(list.GetExtendedStyle() & (LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT),
            static_cast<DWORD>(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT));
  table.DestroyWindow();
}

// The pile m table: four soil classes, bored and precast ranges (MN/m^4), thirds of 562 px.
TEST_F(RaftPage, PileReferenceTable) {
  V_Dlg_ParaSXGD table;
  ASSERT_TRUE(table.Create(V_Dlg_ParaSXGD::kTemplate, nullptr));
  const std::vector<std::vector<std::wstring>> printed = {{L"淤泥、饱和湿陷性黄土", L"2.5 ~ 6.0", L"2.5 ~ 4.5"},
                                                          {L"松散、稍密填土", L"6.0 ~ 14.0", L"4.5 ~ 6.0"},
                                                          {L"中密填土", L"14.0 ~ 35.0", L"6.0 ~ 10.0"},
                                                          {L"密实老填土", L"35.0 ~ 100.0", L"10.0 ~ 22.0"}};
  EXPECT_EQ(Rows(table), printed);
  EXPECT_EQ(static_cast<CListCtrl*>(table.GetDlgItem(V_Dlg_ReferenceTable::kList))->GetColumnWidth(2), 187);
  table.DestroyWindow();
}

// "参考值" opens the subgrade table; closing it with OK or Cancel changes nothing on the page.
TEST_F(RaftPage, ReferenceButtonChangesNothing) {
  Open();
  ASSERT_TRUE(ui::ApplyDialogAnswer(&page, L"3061=33000"));
  for (const wchar_t* close : {L"IDOK", L"IDCANCEL"}) {
    headless::PushAnswer(headless::Kind::Dialog, close);
    log.clear();
    ASSERT_TRUE(ui::ApplyDialogAnswer(&page, L"3046"));
    EXPECT_NE(log.find(L"基床反力系数推荐值 #3111"), std::wstring::npos) << log;
    EXPECT_EQ(Text(3061), L"33000");
  }
  ASSERT_EQ(page.ValidateAndCollect(), 1);
  EXPECT_EQ(raft.fSOILK, 33000.0);
}

}  // namespace raft_page_test

namespace raft_page_test {

// In the parameter dialog an import shows the file's mesh values on the raft page, but the
// dialog's general record takes them only when the page is collected at OK: closing without OK
// leaves the record (and so the model) as opened.
TEST(RaftPageInDialog, ImportedMeshReachesTheGeneralRecordOnlyWhenCollected) {
  V_Dlg_ParaGroup dlg;
  dlg.m_jcPara.nGrid3D = 0;
  dlg.m_jcPara.dGridH3D = 0.5;
  dlg.m_jcPara.dKongZhi_Wucha = 100.0;
  ASSERT_TRUE(dlg.Create(V_Dlg_ParaGroup::kTemplate, nullptr));
  dlg.CreateMissingPages();  // what the dialog's timer does 100 ms after opening
  auto* page = static_cast<V_Dlg_Raft_Para*>(dlg.Page(V_Dlg_Raft_Para::kTemplate));
  ASSERT_NE(page, nullptr);
  ASSERT_NE(page->m_hWnd, nullptr);
  EXPECT_EQ(page->m_pRaft, &dlg.m_raft);
  JCParaModel file;
  page->ExportPara(file);
  file.SetDouble(static_cast<Id>(306), 50.0);
  file.SetBool(static_cast<Id>(307), 1);
  file.SetDouble(static_cast<Id>(308), 2.0);
  page->ImportPara(file);
  CString shown;
  page->GetDlgItem(V_Dlg_Raft_Para::kTrimming)->GetWindowText(shown);
  EXPECT_EQ(std::wstring(shown.GetString()), L"50");
  EXPECT_EQ(dlg.m_jcPara.nGrid3D, 0);
  EXPECT_EQ(dlg.m_jcPara.dGridH3D, 0.5);
  EXPECT_EQ(dlg.m_jcPara.dKongZhi_Wucha, 100.0);
  ASSERT_EQ(page->ValidateAndCollect(), 1);
  EXPECT_EQ(dlg.m_jcPara.nGrid3D, 1);
  EXPECT_EQ(dlg.m_jcPara.dGridH3D, 2.0);
  EXPECT_EQ(dlg.m_jcPara.dKongZhi_Wucha, 50.0);
  EXPECT_EQ(dlg.m_jcPara.nGrid_Mark_New, 1);
  // The settlement page edits the dialog's settlement record.
  auto* settle = static_cast<V_Dlg_CalCJ*>(dlg.Page(V_Dlg_CalCJ::kTemplate));
  ASSERT_NE(settle, nullptr);
  EXPECT_EQ(settle->m_pRecord, &dlg.m_settle);
  dlg.DestroyWindow();
}

}  // namespace raft_page_test
