// The settlement page: its parameter-file ids, the range checks of enabled and disabled fields,
// and the hidden method choices kept through the page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/CalParaRecords.h"
#include "dlg/V_Dlg_CalCJ.h"
#include "model/JCParaModel.h"
#include "ui/DialogDriver.h"
#include "winapi/Headless.h"

namespace settlement_page_test {

using Id = JCParaModel::E_JCPARA;

class SettlementPage : public ::testing::Test {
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
    page.m_pRecord = &rec;
    ASSERT_TRUE(page.Create(V_Dlg_CalCJ::kTemplate, nullptr));
  }
  std::wstring Text(int id) {
    CString s;
    page.GetDlgItem(id)->GetWindowText(s);
    return s.GetString();
  }
  SettleParaRec rec;
  V_Dlg_CalCJ page;
  std::wstring log;
};

// One field of each file id: the type of its table, a value unlike the default, the field.
struct FileField {
  int id;
  char type;  // 'd' double, 'i' int, 'b' bool
  double value;
  double SettleParaRec::*real;
  int SettleParaRec::*integer;
};
const FileField kFields[] = {
    {251, 'b', 1, nullptr, &SettleParaRec::nIterationCalMod}, {252, 'd', 35.5, &SettleParaRec::ZONE, nullptr},
    {253, 'd', 1.3, &SettleParaRec::fCJXS, nullptr},           {254, 'd', -0.8, &SettleParaRec::ZONE_MDL, nullptr},
    {255, 'd', 0.7, &SettleParaRec::fCJXS_MDL, nullptr},       {256, 'i', 1, nullptr, &SettleParaRec::nDaisMode},
    {257, 'b', 1, nullptr, &SettleParaRec::IFHUIT},            {258, 'd', 2.5, &SettleParaRec::dr_R, nullptr},
    {259, 'd', 1.4, &SettleParaRec::dPs_c, nullptr},           {260, 'd', 0.5, &SettleParaRec::dr0, nullptr},
    {261, 'd', 3.5, &SettleParaRec::CEHUIT, nullptr},          {262, 'd', 0.3, &SettleParaRec::dRR0, nullptr},
    {263, 'b', 0, nullptr, &SettleParaRec::JS_ALF},            {264, 'd', 0.12, &SettleParaRec::S_ALF, nullptr},
    {265, 'd', 0.6, &SettleParaRec::S_BETA, nullptr}};

void Put(JCParaModel& m, const FileField& f) {
  if (f.type == 'd') m.SetDouble(static_cast<Id>(f.id), f.value);
  if (f.type == 'i') m.SetInt(static_cast<Id>(f.id), static_cast<int>(f.value));
  if (f.type == 'b') m.SetBool(static_cast<Id>(f.id), static_cast<int>(f.value));
}
double Get(const JCParaModel& m, const FileField& f) {
  if (f.type == 'd') return m.GetDouble(static_cast<Id>(f.id));
  return f.type == 'i' ? m.GetInt(static_cast<Id>(f.id)) : m.GetBool(static_cast<Id>(f.id));
}

// An import takes every id into its field; an export writes them back unchanged. The method
// choices, the further switch and the iteration count and tolerance are no part of the file and
// keep their values.
TEST_F(SettlementPage, ImportThenExportCarriesIds251To265) {
  rec.JGJ = 4;
  rec.JGJ_Z = 3;
  rec.m_nIFHJ = 1;
  rec.nIterationNums = 25;
  rec.dIterationError = 0.5;
  Open();
  JCParaModel given;
  for (const FileField& f : kFields) Put(given, f);
  page.ImportPara(given);
  for (const FileField& f : kFields)
    EXPECT_EQ(f.real != nullptr ? rec.*f.real : rec.*f.integer, f.value) << f.id;
  JCParaModel written;
  page.ExportPara(written);
  for (const FileField& f : kFields) EXPECT_EQ(Get(written, f), f.value) << f.id;
  EXPECT_EQ(written.GetInt(static_cast<Id>(250)), 0);
  EXPECT_EQ(written.GetDouble(static_cast<Id>(266)), 0.0);
  EXPECT_EQ(rec.JGJ, 4);
  EXPECT_EQ(rec.JGJ_Z, 3);
  EXPECT_EQ(rec.m_nIFHJ, 1);
  EXPECT_EQ(rec.nIterationNums, 25);
  EXPECT_EQ(rec.dIterationError, 0.5);
}

// Ranges: the platform's checks on the four always-enabled edits, the page's own on the rebound
// values and α, with a tolerance of 0.001, and none on a disabled field.
TEST_F(SettlementPage, RangesOfEnabledFieldsOnly) {
  struct Case {
    const wchar_t* answer;
    bool accepted;
    const wchar_t* message;  // part of the refusal ("" when accepted)
  };
  const Case cases[] = {
      {L"3065=-0.001", true, L""},
      {L"3065=-0.002", false, L"请输入一个在 -0.001 和 100 之间的数。"},
      {L"3065=100", true, L""},
      {L"3003=0.09", false, L"请输入一个在 0.1 和 100 之间的数。"},
      {L"3291=0.1", true, L""},
      {L"3290=-7.5", true, L""},
      {L"3179=1.01", false, L"请输入一个在 0 和 1 之间的数。"},
      {L"1017=0 3061=500", true, L""},
      {L"1017=1 3061=500", false, L"请输入一个在 0.00 和 100.00 之间的数字。"},
      {L"1017=1 3078=10.0009", true, L""},
      {L"1017=1 3078=10.002", false, L"请输入一个在 0.00 和 10.00 之间的数字。"},
      {L"1017=1 1662=0.05", false, L"请输入一个在 0.10 和 100.00 之间的数字。"},
      {L"1056=1 1057=2", true, L""},
      {L"1056=0 1057=2", false, L"请输入一个在 0.00 和 1.00 之间的数字。"},
  };
  for (const Case& c : cases) {
    rec = SettleParaRec();
    Open();
    ASSERT_TRUE(ui::ApplyDialogAnswer(&page, c.answer)) << c.answer;
    log.clear();
    const SettleParaRec before = rec;
    EXPECT_EQ(page.ValidateAndCollect(), c.accepted ? 1 : 0) << c.answer;
    if (c.accepted) {
      EXPECT_EQ(log.find(L"[msgbox]"), std::wstring::npos) << c.answer << log;
    } else {
      EXPECT_NE(log.find(c.message), std::wstring::npos) << c.answer << log;
      EXPECT_EQ(rec.ZONE, before.ZONE) << c.answer;
      EXPECT_EQ(rec.dPs_c, before.dPs_c) << c.answer;
    }
    page.DestroyWindow();
  }
}

// A disabled field keeps the value it holds: ψc 500 without rebound, α 2 when computed.
TEST_F(SettlementPage, DisabledFieldsPassWithTheirValues) {
  Open();
  ASSERT_TRUE(ui::ApplyDialogAnswer(&page, L"1017=1 3061=500 1017=0 1056=0 1057=2 1056=1 3065=-0.001"));
  EXPECT_FALSE(page.GetDlgItem(3061)->IsWindowEnabled());
  EXPECT_FALSE(page.GetDlgItem(3217)->IsWindowEnabled());
  EXPECT_FALSE(page.GetDlgItem(1057)->IsWindowEnabled());
  ASSERT_EQ(page.ValidateAndCollect(), 1);
  EXPECT_EQ(rec.dPs_c, 500.0);
  EXPECT_EQ(rec.S_ALF, 2.0);
  EXPECT_EQ(rec.IFHUIT, 0);
  EXPECT_EQ(rec.JS_ALF, 1);
  EXPECT_EQ(rec.ZONE, -0.001);
}

// The hidden method groups: a method nobody answered keeps its stored code, the unset 0 and codes
// outside the choices too; a choice answered is taken (13037 GB 50007 = 1, 13038 Shanghai = 4,
// 13031 + k pile method k + 1).
TEST_F(SettlementPage, HiddenMethodChoicesPassThrough) {
  struct Case {
    int footing, pile;
    const wchar_t* answer;
    int footingStored, pileStored;
  };
  const Case cases[] = {{0, 0, L"", 0, 0},           {1, 6, L"", 1, 6},           {4, 2, L"", 4, 2},
                        {7, 9, L"", 7, 9},           {0, 0, L"13038=1", 4, 0},    {4, 2, L"13037=1", 1, 2},
                        {1, 6, L"13033=1", 1, 3},    {7, 9, L"13032=1 13038=1", 4, 2}};
  for (const Case& c : cases) {
    rec = SettleParaRec();
    rec.JGJ = c.footing;
    rec.JGJ_Z = c.pile;
    V_Dlg_CalCJ fresh;
    fresh.m_pRecord = &rec;
    ASSERT_TRUE(fresh.Create(V_Dlg_CalCJ::kTemplate, nullptr));
    if (*c.answer != 0) ASSERT_TRUE(ui::ApplyDialogAnswer(&fresh, c.answer)) << c.answer;
    ASSERT_EQ(fresh.ValidateAndCollect(), 1);
    EXPECT_EQ(rec.JGJ, c.footingStored) << c.footing << " " << c.answer;
    EXPECT_EQ(rec.JGJ_Z, c.pileStored) << c.pile << " " << c.answer;
    fresh.DestroyWindow();
  }
}

// The cap method by its radio buttons; switching it keeps both methods' values.
TEST_F(SettlementPage, CapMethodSwitchKeepsTheValues) {
  Open();
  ASSERT_TRUE(ui::ApplyDialogAnswer(&page, L"3065=15 3290=0.8 3291=1.2 13040=1 13039=1 13040=1"));
  ASSERT_EQ(page.ValidateAndCollect(), 1);
  EXPECT_EQ(rec.nDaisMode, 1);
  EXPECT_EQ(rec.ZONE, 15.0);
  EXPECT_EQ(rec.ZONE_MDL, 0.8);
  EXPECT_EQ(rec.fCJXS_MDL, 1.2);
  EXPECT_EQ(Text(3065), L"15");
}

}  // namespace settlement_page_test
