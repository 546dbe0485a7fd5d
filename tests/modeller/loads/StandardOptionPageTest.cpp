// The code-edition option page: the record shown and taken back, refused text, the controls
// enabled by the edition, the parameter-file numbers 901-904.
#include <gtest/gtest.h>

#include "dlg/CDlgStandardOption.h"
#include "hostapi/VezaHost.h"
#include "model/JCParaModel.h"
#include "winapi/Headless.h"

#include <string>

namespace {

// Returns a std::wstring copy, so the text outlives the local CString.
std::wstring TextOf(CWnd& w, int id) {
  CString s;
  w.GetDlgItemText(id, s);
  return s.GetString();
}

TEST(StandardOptionPage, RecordShownTakenBackAndRefused) {
  // The edition is set through a free function, not on the page, so it comes before Create and is
  // in force for the enabled states checked below.
  VezaSetBuildingCodeType(2);
  CDlgStandardOption page;
  page.m_option.EuropeMethod = 2;
  page.m_option.EuroConcreteCoef = 0.85;
  ASSERT_TRUE(page.Create(CDlgStandardOption::kTemplate, nullptr));
  // Under the US edition only ζa is enabled; the others are still exchanged.
  EXPECT_FALSE(page.GetDlgItem(3319)->IsWindowEnabled());
  EXPECT_FALSE(page.GetDlgItem(3331)->IsWindowEnabled());
  EXPECT_TRUE(page.GetDlgItem(3333)->IsWindowEnabled());
  // A substring search leaves the number format open: 0.85 and 0.850 would both pass.
  EXPECT_NE(TextOf(page, 3331).find(L"0.85"), std::wstring::npos);
  page.SetDlgItemText(3333, L"1.255");
  ASSERT_EQ(page.ApplyOptions(), 1);
  EXPECT_EQ(page.m_option.EuropeMethod, 2);
  EXPECT_DOUBLE_EQ(page.m_option.UsSoilCapModify, 1.255);
  // Control 3331 is disabled under this edition, yet its text still counts: "abc" makes
  // ApplyOptions return 0 and the record keeps 0.85.
  page.SetDlgItemText(3331, L"abc");
  headless::SetLogSink([](const std::wstring&) {});
  EXPECT_EQ(page.ApplyOptions(), 0);
  headless::SetLogSink({});
  EXPECT_DOUBLE_EQ(page.m_option.EuroConcreteCoef, 0.85);
  // No ApplyOptions follows, so the 0.9 expected under 903 shows that ExportParams takes up the
  // control's text itself.
  page.SetDlgItemText(3331, L"0.9");
  JCParaModel model;
  page.ExportParams(model);
  EXPECT_EQ(model.GetInt(static_cast<JCParaModel::E_JCPARA>(901)), 2);
  EXPECT_DOUBLE_EQ(model.GetDouble(static_cast<JCParaModel::E_JCPARA>(903)), 0.9);
  EXPECT_DOUBLE_EQ(model.GetDouble(static_cast<JCParaModel::E_JCPARA>(904)), 1.255);
  // Only 902 changes in the exported model, and the import must carry it into EuroCombEquation.
  model.SetInt(static_cast<JCParaModel::E_JCPARA>(902), 1);
  EXPECT_TRUE(page.ImportParams(model));
  EXPECT_EQ(page.m_option.EuroCombEquation, 1);
  VezaSetBuildingCodeType(1);
  EnableStandardOptionControls(page);
  EXPECT_TRUE(page.GetDlgItem(3327)->IsWindowEnabled());
  EXPECT_FALSE(page.GetDlgItem(3333)->IsWindowEnabled());
  // Edition 0 disables both groups.
  VezaSetBuildingCodeType(0);
  EnableStandardOptionControls(page);
  EXPECT_FALSE(page.GetDlgItem(3320)->IsWindowEnabled());
  EXPECT_FALSE(page.GetDlgItem(3333)->IsWindowEnabled());
  page.DestroyWindow();
}

}  // namespace
