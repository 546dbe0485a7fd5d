// The bearing-capacity page: its rows by method, each method's own values, the range checks by
// method, values kept in single precision, the seismic factor text and the parameter-file entries
// of each method.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "data/CalParaRecords.h"
#include "dlg/V_Dlg_DJCZL.h"
#include "model/JCParaModel.h"
#include "ui/DialogDriver.h"
#include "winapi/Headless.h"

namespace bearing_page_test {

using Id = JCParaModel::E_JCPARA;

class BearingPage : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetBearingMethodCache();
    headless::ClearAnswers();
    headless::SetLogSink([this](const std::wstring& line) { log += line + L"\n"; });
  }
  void TearDown() override {
    if (page.m_hWnd != nullptr) page.DestroyWindow();
    headless::SetLogSink({});
    headless::ClearAnswers();
    ResetBearingMethodCache();
  }
  void Open(int method = 0) {
    page.m_rec.istander = method;
    ASSERT_TRUE(page.Create(V_Dlg_DJCZL::kTemplate, nullptr));
    page.ShowWindow(SW_SHOW);
  }
  std::vector<std::wstring> VisibleRows() const {
    std::vector<std::wstring> names;
    for (int r = 0; r < V_Dlg_DJCZL::kRows; ++r)
      if (page.GridRow(r)->IsVisible()) names.push_back(page.GridRow(r)->GetName());
    return names;
  }
  std::wstring Shown(int row) const { return page.GridRow(row)->FormatProperty().GetString(); }
  bool Answer(const std::wstring& a) { return ui::ApplyDialogAnswer(&page, a); }
  V_Dlg_DJCZL page;
  std::wstring log;
};

TEST_F(BearingPage, RowsByMethod) {
  const std::wstring fak = L"地基承载力特征值fak (kPa)", etaB = L"地基承载力宽度修正系数ηb",
                     etaD = L"地基承载力深度修正系数ηd", gamma = L"基底以下土的重度(或浮重度) γ (kN/m3)",
                     gammaM = L"基底以上土的加权平均重度 γm (kN/m3)", gammaM2 = L"基底以上土的加权平均重度 γm  (kN/m3)",
                     ck = L"土的粘聚力标准值ck(kPa)", phi = L"土的内摩擦角标准值φk(°)", depth = L"基础埋置深度(单位：m)",
                     factor = L"浅基础地基承载力抗震调整系数";
  const std::map<int, std::vector<std::wstring>> rows = {
      {0, {fak, etaB, etaD, gamma, gammaM, depth}},
      {1, {ck, phi, gamma, gammaM2, L"砂土", depth}},
      {2, {L"地基承载力设计值fd(kPa)", factor}},
      {3, {ck, phi, gamma, gammaM2, factor, depth}},
      {4, {fak, etaB, etaD, gamma, gammaM, depth}},
      {5, {fak, etaB, etaD, gamma, gammaM, depth}},
  };
  Open();
  for (const auto& [method, names] : rows) {
    ASSERT_TRUE(Answer(L"3044=#" + std::to_wstring(method)));
    EXPECT_EQ(VisibleRows(), names) << method;
  }
  // The factor row takes only its three options.
  Answer(L"3044=#3 3045.浅基础地基承载力抗震调整系数=0.85");
  EXPECT_EQ(Shown(V_Dlg_DJCZL::kFactor), L"1.0");
  ASSERT_TRUE(Answer(L"3045.浅基础地基承载力抗震调整系数=0.8"));
  EXPECT_EQ(Shown(V_Dlg_DJCZL::kFactor), L"0.8");
}

// Each method shows what was last entered for it; the cache starts at fak 180 and, for the
// shear-strength methods, ck 10 and φk 30.
TEST_F(BearingPage, EachMethodKeepsItsValues) {
  Open();
  ASSERT_TRUE(Answer(L"3045.\"地基承载力特征值fak (kPa)\"=250 3044=#2"));
  EXPECT_EQ(Shown(V_Dlg_DJCZL::kFak), L"180.00");
  ASSERT_TRUE(Answer(L"3045.地基承载力设计值fd(kPa)=300 3044=#1"));
  EXPECT_EQ(Shown(V_Dlg_DJCZL::kEtaB), L"10.00");
  EXPECT_EQ(Shown(V_Dlg_DJCZL::kEtaD), L"30.00");
  ASSERT_TRUE(Answer(L"3044=#0"));
  EXPECT_EQ(Shown(V_Dlg_DJCZL::kFak), L"250.00");
  ASSERT_TRUE(Answer(L"3044=#2"));
  EXPECT_EQ(Shown(V_Dlg_DJCZL::kFak), L"300.00");
  ASSERT_EQ(page.ValidateAndCollect(), 1);
  EXPECT_EQ(page.m_rec.istander, 2);
  EXPECT_DOUBLE_EQ(page.m_rec.fk, 300.0);
}

// The checks of the selected method, in order; a refusal selects the row that shows the value.
TEST_F(BearingPage, RangesByMethod) {
  struct Case {
    int method;
    const wchar_t* answer;
    int row;  // -1: accepted
    const wchar_t* message;
  };
  const Case cases[] = {
      {0, L"3045.\"地基承载力特征值fak (kPa)\"=9.99", V_Dlg_DJCZL::kFak, L"10.00 和 10000.00"},
      {0, L"3045.地基承载力深度修正系数ηd=5.01", V_Dlg_DJCZL::kEtaD, L"0.00 和 5.00"},
      {4, L"3045.\"基底以上土的加权平均重度 γm (kN/m3)\"=0.5", V_Dlg_DJCZL::kGammaM, L"1.00 和 100.00"},
      {1, L"3045.\"基底以下土的重度(或浮重度) γ (kN/m3)\"=0", -1, nullptr},
      {1, L"3045.土的内摩擦角标准值φk(°)=361", V_Dlg_DJCZL::kEtaD, L"0.00 和 360.00"},
      {2, L"3045.地基承载力设计值fd(kPa)=1001", V_Dlg_DJCZL::kFak, L"10.00 和 1000.00"},
      {3, L"3045.基础埋置深度(单位：m)=1000.5", V_Dlg_DJCZL::kDepth, L"0.00 和 1000.00"},
      {5, L"3045.基础埋置深度(单位：m)=1000", -1, nullptr},
  };
  for (const Case& c : cases) {
    ResetBearingMethodCache();
    V_Dlg_DJCZL p;
    p.m_rec.istander = c.method;
    ASSERT_TRUE(p.Create(V_Dlg_DJCZL::kTemplate, nullptr));
    p.ShowWindow(SW_SHOW);
    ASSERT_TRUE(ui::ApplyDialogAnswer(&p, c.answer)) << c.answer;
    log.clear();
    EXPECT_EQ(p.ValidateAndCollect(), c.row < 0 ? 1 : 0) << c.answer;
    if (c.row >= 0) {
      EXPECT_NE(log.find(std::wstring(L"数据检查 | 请输入一个在 ") + c.message + L" 之间的数字。"), std::wstring::npos)
          << log;
      EXPECT_EQ(p.m_grid.GetCurSel(), p.GridRow(c.row)) << c.answer;
      EXPECT_EQ(p.m_rec.istander, c.method);
    }
    p.DestroyWindow();
  }
}

// A typed value is kept in single precision; the next opening shows two decimals, and an OK with
// the row left as shown keeps the value it holds (a row typed anew takes the typed text). An entered
// γ'H survives an OK, as does a γ'H of 0.
TEST_F(BearingPage, ValuesAreKeptInSinglePrecision) {
  Open();
  ASSERT_TRUE(Answer(L"3045.\"地基承载力特征值fak (kPa)\"=200.123"));
  ASSERT_EQ(page.ValidateAndCollect(), 1);
  EXPECT_EQ(page.m_rec.fk, static_cast<double>(200.123f));
  EXPECT_EQ(page.m_rec.padd, static_cast<double>(0.1f));
  const JcParaRec stored = page.m_rec;
  page.DestroyWindow();
  for (double padd : {static_cast<double>(0.1f), 0.0}) {
    V_Dlg_DJCZL again;
    again.m_rec = stored;
    again.m_rec.padd = padd;
    ASSERT_TRUE(again.Create(V_Dlg_DJCZL::kTemplate, nullptr));
    EXPECT_STREQ(again.GridRow(V_Dlg_DJCZL::kFak)->FormatProperty().GetString(), L"200.12");
    ASSERT_EQ(again.ValidateAndCollect(), 1);
    EXPECT_EQ(again.m_rec.fk, static_cast<double>(200.123f));
    EXPECT_EQ(again.m_rec.padd, padd);
    ASSERT_TRUE(ui::ApplyDialogAnswer(&again, L"3045.\"地基承载力特征值fak (kPa)\"=200.5"));
    ASSERT_EQ(again.ValidateAndCollect(), 1);
    EXPECT_EQ(again.m_rec.fk, static_cast<double>(200.5f));
    again.DestroyWindow();
  }
}

// n = (int)((1 - value + 0.04999999) × 10): 0 "1.0", 1 "0.9", above "0.8".
TEST(SeismicFactor, TextByStep) {
  const std::pair<double, const wchar_t*> cases[] = {{1.0, L"1.0"}, {0.96, L"1.0"}, {0.9, L"0.9"},
                                                     {0.85, L"0.9"}, {0.8, L"0.8"},  {0.0, L"0.8"}};
  for (auto [value, text] : cases) EXPECT_STREQ(SeismicFactorText(value), text) << value;
}

// Each method writes the four common entries and its own; method 5 only the common ones. The
// entries read back give the method and its values.
TEST_F(BearingPage, FileEntriesByMethod) {
  // Values 1-8 and what each method writes of them: id → value.
  const double v[8] = {150, 0.5, 1.5, 18, 19, 0, 0.25, 2.5};
  const std::map<int, std::map<int, double>> own = {
      {0, {{53, 150}, {54, 0.5}, {55, 1.5}, {56, 18}, {57, 19}, {58, 2.5}}},
      {1, {{59, 0.5}, {60, 1.5}, {61, 18}, {62, 19}, {63, 2.5}}},
      {2, {{65, 150}, {66, 0.9}}},
      {3, {{67, 0.5}, {68, 1.5}, {69, 18}, {70, 19}, {72, 2.5}, {66, 0.9}}},
      {4, {{73, 150}, {74, 0.5}, {75, 1.5}, {76, 18}, {77, 19}, {78, 2.5}}},
      {5, {}},
  };
  constexpr double kUntouched = -7;
  for (const auto& [method, entries] : own) {
    ResetBearingMethodCache();
    V_Dlg_DJCZL p;
    p.m_rec.istander = method;
    p.m_rec.fk = v[0], p.m_rec.amb = v[1], p.m_rec.amd = v[2], p.m_rec.gama = v[3], p.m_rec.gama0 = v[4];
    p.m_rec.gamare = method == 1 ? 1.0 : 0.9;
    p.m_rec.padd = v[6], p.m_rec.fk_dd = v[7];
    p.m_rec.bSoilCapOption = 1, p.m_rec.nCengZaiLi = 1, p.m_rec.dKZCZLXS = 0.75;
    ASSERT_TRUE(p.Create(V_Dlg_DJCZL::kTemplate, nullptr));
    JCParaModel model;
    for (int id = 53; id <= 78; ++id) model.SetDouble(static_cast<Id>(id), kUntouched);
    p.ExportPara(model);
    p.DestroyWindow();
    EXPECT_EQ(model.GetBool(static_cast<Id>(51)), TRUE) << method;
    EXPECT_EQ(model.GetInt(static_cast<Id>(52)), method);
    EXPECT_EQ(model.GetDouble(static_cast<Id>(79)), 0.75);
    EXPECT_EQ(model.GetInt(static_cast<Id>(80)), 1);
    EXPECT_EQ(model.GetBool(static_cast<Id>(64)), method == 1 ? TRUE : FALSE) << method;
    for (int id = 53; id <= 78; ++id) {
      const auto e = entries.find(id);
      EXPECT_DOUBLE_EQ(model.GetDouble(static_cast<Id>(id)), e == entries.end() ? kUntouched : e->second)
          << method << " id " << id;
    }
    // Read back into a page of another method.
    ResetBearingMethodCache();
    V_Dlg_DJCZL q;
    q.m_rec.istander = method == 0 ? 4 : 0;
    ASSERT_TRUE(q.Create(V_Dlg_DJCZL::kTemplate, nullptr));
    q.ImportPara(model);
    EXPECT_EQ(q.m_method.GetCurSel(), method);
    ASSERT_EQ(q.ValidateAndCollect(), 1) << method << log;
    EXPECT_EQ(q.m_rec.istander, method);
    EXPECT_EQ(q.m_rec.bSoilCapOption, 1);
    EXPECT_EQ(q.m_rec.nCengZaiLi, 1);
    EXPECT_DOUBLE_EQ(q.m_rec.dKZCZLXS, 0.75);
    const JcParaRec fresh;
    const double back[8] = {q.m_rec.fk, q.m_rec.amb, q.m_rec.amd, q.m_rec.gama, q.m_rec.gama0, q.m_rec.gamare,
                            q.m_rec.padd, q.m_rec.fk_dd};
    const std::map<int, int> valueOfId = {{53, 0}, {54, 1}, {55, 2}, {56, 3}, {57, 4}, {58, 7}, {59, 1}, {60, 2},
                                          {61, 3}, {62, 4}, {63, 7}, {65, 0}, {66, 5}, {67, 1}, {68, 2}, {69, 3},
                                          {70, 4}, {72, 7}, {73, 0}, {74, 1}, {75, 2}, {76, 3}, {77, 4}, {78, 7}};
    // The grid keeps single precision.
    for (const auto& [id, value] : entries) EXPECT_FLOAT_EQ(back[valueOfId.at(id)], value) << method << " id " << id;
    if (method == 1) EXPECT_EQ(q.m_rec.gamare, 1.0);
    if (method == 5) EXPECT_DOUBLE_EQ(q.m_rec.fk, fresh.fk);
    q.DestroyWindow();
  }
}

}  // namespace bearing_page_test
