// The general page: the storey list of the generalized storey mode, the lock of the reading
// rules by the superstructure project, and its parameter-file ids.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/CalParaRecords.h"
#include "data/CalcParameterEdit.h"
#include "dlg/V_Dlg_Base_Para.h"
#include "entities/PluginGlobals.h"
#include "session/ModellerGlobals.h"
#include "model/JCParaModel.h"
#include "superstructure/QELCad.h"
#include "ui/DialogDriver.h"
#include "winapi/Headless.h"

namespace general_page_test {

using Id = JCParaModel::E_JCPARA;
using P = V_Dlg_Base_Para;

class GeneralPage : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::ClearAnswers();
    headless::SetLogSink([this](const std::wstring& line) { log += line + L"\n"; });
    savedModel = g_ModelName;
    // The superstructure of this model open: the reading rules can be edited.
    g_ModelName = L"tower_F";
    qelSetPrjName(L"D:\\work\\tower");
  }
  void TearDown() override {
    if (page.m_hWnd != nullptr) page.DestroyWindow();
    headless::SetLogSink({});
    headless::ClearAnswers();
    qelSetPrjName(nullptr);
    g_ModelName = savedModel;
    g_bParaGroupAutoPages = 1;
  }
  void Open() {
    ASSERT_TRUE(page.Create(P::kTemplate, nullptr));
    page.ShowWindow(SW_SHOW);
  }
  std::wstring Text(int id) {
    CString s;
    page.GetDlgItem(id)->GetWindowText(s);
    return s.GetString();
  }
  std::vector<int> Storeys() const {
    const int* n = &page.m_rec.n1_zqw;
    return std::vector<int>(n, n + page.m_rec.nums_zqw);
  }
  P page;
  std::wstring log;
  CString savedModel;
};

// In storey mode 1 the text is read at most nine numbers, sorted; a field below 1 or no number at
// all is refused with its message and the record kept. Mode 0 never looks at the text.
TEST_F(GeneralPage, StoreyListOfTheGeneralizedMode) {
  struct Case {
    const wchar_t* text;
    int mode;
    std::vector<int> storeys;  // empty: refused (mode 1)
    const wchar_t* message;
  };
  const Case cases[] = {
      {L"3,1,2", 1, {1, 2, 3}, nullptr},
      {L"1,2,3,4,5,6,7,8,9,10", 1, {1, 2, 3, 4, 5, 6, 7, 8, 9}, nullptr},
      {L"1", 1, {1}, nullptr},
      {L" 4, 2,", 1, {2, 4}, nullptr},
      // The count ignores commas at the ends, the fields do not: a leading comma is an empty field.
      {L",4", 1, {}, L"数据较验 | 请输入大于1的数!"},
      {L"2,2,1", 1, {1, 2, 2}, nullptr},
      {L"1,,2", 1, {}, L"数据较验 | 请输入大于1的数!"},
      {L"0", 1, {}, L"数据较验 | 请输入大于1的数!"},
      {L"a", 1, {}, L"数据较验 | 请输入大于1的数!"},
      {L"", 1, {}, L"数据较验 | 与基础相接的楼层号：不能为空!"},
      {L",,", 1, {}, L"数据较验 | 与基础相接的楼层号：不能为空!"},
      {L"", 0, {}, nullptr},
  };
  for (const Case& c : cases) {
    P p;
    p.m_rec.nCeng_zqw = c.mode;
    p.m_rec.nums_zqw = 0;
    ASSERT_TRUE(p.Create(P::kTemplate, nullptr));
    ASSERT_TRUE(ui::ApplyDialogAnswer(&p, std::wstring(L"3165=\"") + c.text + L"\""));
    log.clear();
    const bool refused = c.message != nullptr;
    EXPECT_EQ(p.ValidateAndCollect(), refused ? 0 : 1) << c.text;
    const int* n = &p.m_rec.n1_zqw;
    EXPECT_EQ(std::vector<int>(n, n + p.m_rec.nums_zqw), c.storeys) << c.text;
    if (refused) EXPECT_NE(log.find(c.message), std::wstring::npos) << c.text << log;
    else EXPECT_EQ(log.find(L"[msgbox]"), std::wstring::npos) << c.text << log;
    p.DestroyWindow();
  }
  // The next opening shows the sorted list.
  page.m_rec.nCeng_zqw = 1;
  page.m_rec.nums_zqw = 3;
  page.m_rec.n1_zqw = 1, page.m_rec.n2_zqw = 2, page.m_rec.n3_zqw = 3;
  Open();
  EXPECT_EQ(Text(P::kStoreys), L"1,2,3");
}

// The reading rules are locked unless the superstructure project is this model's (its folder name
// and "_F", case-sensitive) and the dialog runs in the modeller; the note shows when no project or
// another project is open.
TEST_F(GeneralPage, ReadingRulesOnlyForThisModelsSuperstructure) {
  struct Case {
    const wchar_t* project;  // null: none open
    int autoPages;
    bool locked, note;
  };
  const Case cases[] = {
      {nullptr, 1, true, true},
      {L"D:\\work\\tower", 1, false, false},
      {L"D:\\work\\Tower", 1, true, true},
      {L"D:\\work\\towe", 1, true, true},
      {L"D:\\work\\tower", 0, true, false},
  };
  for (const Case& c : cases) {
    qelSetPrjName(c.project);
    g_bParaGroupAutoPages = c.autoPages;
    P p;
    ASSERT_TRUE(p.Create(P::kTemplate, nullptr));
    for (int id : {P::kModeOrdinary, P::kModeListed, P::kDoorNo, P::kDoorYes, P::kMaxStorey, P::kMaxStoreyLabel})
      EXPECT_EQ(p.GetDlgItem(id)->IsWindowEnabled() == FALSE, c.locked) << id;
    EXPECT_TRUE(p.GetDlgItem(P::kRead3D)->IsWindowEnabled());
    EXPECT_EQ((p.GetDlgItem(P::kNoProject)->GetStyle() & WS_VISIBLE) != 0, c.note);
    p.DestroyWindow();
  }
}

// Ids 1-10 out and back; a storey text that does not read leaves id 9 out, and reading such a file
// keeps the storey list.
TEST_F(GeneralPage, FileIds) {
  page.m_rec.Safety = 1.1, page.m_rec.Elev_InRoom = 1.5, page.m_rec.fSoil_GG = 18, page.m_rec.llkw = 0.5;
  page.m_rec.nWaterSlab = 1, page.m_rec.nDiv_doorHole = 1, page.m_rec.nCeng_zqw = 1, page.m_rec.nCeng_All = 3;
  page.m_rec.nums_zqw = 2, page.m_rec.n1_zqw = 2, page.m_rec.n2_zqw = 5, page.m_rec.nRead3D = 1;
  Open();
  JCParaModel model;
  page.ExportPara(model);
  EXPECT_DOUBLE_EQ(model.GetDouble(static_cast<Id>(1)), 1.1);
  EXPECT_DOUBLE_EQ(model.GetDouble(static_cast<Id>(2)), 1.5);
  EXPECT_DOUBLE_EQ(model.GetDouble(static_cast<Id>(3)), 18);
  EXPECT_DOUBLE_EQ(model.GetDouble(static_cast<Id>(4)), 0.5);
  EXPECT_EQ(model.GetBool(static_cast<Id>(5)), TRUE);
  EXPECT_EQ(model.GetInt(static_cast<Id>(6)), 1);
  EXPECT_EQ(model.GetInt(static_cast<Id>(7)), 1);
  EXPECT_EQ(model.GetInt(static_cast<Id>(8)), 3);
  EXPECT_STREQ(model.GetString(static_cast<Id>(9)).GetString(), L"2,5");
  EXPECT_EQ(model.GetBool(static_cast<Id>(10)), TRUE);

  P other;
  ASSERT_TRUE(other.Create(P::kTemplate, nullptr));
  other.ImportPara(model);
  EXPECT_EQ(other.m_rec.nums_zqw, 2);
  EXPECT_EQ(other.m_rec.n2_zqw, 5);
  EXPECT_EQ(other.m_rec.nCeng_All, 3);
  EXPECT_TRUE(other.GetDlgItem(P::kStoreys)->IsWindowEnabled());
  EXPECT_FALSE(other.GetDlgItem(P::kMaxStorey)->IsWindowEnabled());
  other.DestroyWindow();

  // A text that does not read: no id 9; the list of a page reading the file stays.
  ASSERT_TRUE(ui::ApplyDialogAnswer(&page, L"3165=1,,2"));
  JCParaModel without;
  without.SetString(static_cast<Id>(9), L"untouched");
  page.ExportPara(without);
  EXPECT_STREQ(without.GetString(static_cast<Id>(9)).GetString(), L"untouched");
  EXPECT_EQ(without.GetInt(static_cast<Id>(8)), 3);
  without.SetString(static_cast<Id>(9), L"1,,2");
  P reader;
  reader.m_rec.nums_zqw = 1, reader.m_rec.n1_zqw = 4;
  reader.ImportPara(without);
  EXPECT_EQ(reader.m_rec.nums_zqw, 1);
  EXPECT_EQ(reader.m_rec.n1_zqw, 4);
}

// The storey-mode radios switch the enabled field; the water-level guide only with its box ticked.
TEST_F(GeneralPage, ModeAndGuideEnabling) {
  Open();
  EXPECT_TRUE(page.GetDlgItem(P::kMaxStorey)->IsWindowEnabled());
  EXPECT_FALSE(page.GetDlgItem(P::kStoreys)->IsWindowEnabled());
  EXPECT_FALSE(page.GetDlgItem(P::kWaterGuide)->IsWindowEnabled());
  ASSERT_TRUE(ui::ApplyDialogAnswer(&page, L"13032=1 3411=1"));
  EXPECT_FALSE(page.GetDlgItem(P::kMaxStorey)->IsWindowEnabled());
  EXPECT_TRUE(page.GetDlgItem(P::kStoreys)->IsWindowEnabled());
  EXPECT_TRUE(page.GetDlgItem(P::kWaterGuide)->IsWindowEnabled());
}

}  // namespace general_page_test
