// The automatic-placement pages of pile caps, isolated footings and strip footings: the pile
// spacing and edge distance in their two units, the values shown and stored back, the
// parameter-file ids and the commands that open the parameter dialog on them.
#include <gtest/gtest.h>

#include <cwchar>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>

#include "ExampleDirs.h"
#include "classlib/COleVariant.h"
#include "dao/zorDAODatabase.h"
#include "dao/zorDAORecordset.h"
#include "data/CalParaRecords.h"
#include "data/CalcParameterEdit.h"
#include "data/clsJcModelDb.h"
#include "dlg/V_Dlg_AutoSet_DJ.h"
#include "dlg/V_Dlg_AutoSet_Dais.h"
#include "dlg/V_Dlg_AutoSet_TJ.h"
#include "dlg/V_Dlg_ParaGroup.h"
#include "model/JCParaModel.h"
#include "platform/winapi/TempDir.h"
#include "tests/analysis/reports/VezaRun.h"
#include "session/ModellerGlobals.h"
#include "ui/DialogDriver.h"
#include "winapi/Headless.h"
#include "winapi/PathMap.h"
#include "winapi/Profile.h"
#include "session/ProjectPaths.h"

namespace auto_placement_pages_test {

using Id = JCParaModel::E_JCPARA;

class AutoPlacementPages : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::ClearAnswers();
    headless::SetLogSink([this](const std::wstring& line) { log += line + L"\n"; });
  }
  void TearDown() override {
    headless::SetLogSink({});
    headless::ClearAnswers();
  }
  static std::wstring Text(CWnd& page, int id) {
    CString s;
    page.GetDlgItemText(id, s);
    return s.GetString();
  }
  static std::wstring Unit(CWnd& page, int id) {
    CString s;
    page.GetDlgItem(id)->GetWindowText(s);
    return s.GetString();
  }
  std::wstring log;
};

// Spacing 2-200 diameters or 150-10000 mm, edge distance 1-10 diameters or 150-10000 mm; a
// distance in diameters is stored negative, a refused one leaves the record as it was.
TEST_F(AutoPlacementPages, CapSpacingAndEdgeDistanceByUnit) {
  struct Case {
    int field;     // 1370 spacing, 1371 edge distance
    double start;  // the stored value, its sign the unit shown
    const wchar_t* typed;
    const wchar_t* message;  // null: taken
    double stored;
  };
  const Case cases[] = {
      {1370, 1500, L"149", L"请输入一个在 150.00 和 10000.00 之间的数字。", 1500},
      {1370, 1500, L"150", nullptr, 150},
      {1370, -6, L"1.9", L"请输入一个在 2.00 和 200.00 之间的数字。", -6},
      {1370, -6, L"2.0", nullptr, -2},
      {1370, -6, L"3x", L"请输入一个在 2.00 和 200.00 之间的数字。", -6},
      {1371, -2, L"1", nullptr, -1},
      {1371, -2, L"0.9", L"请输入一个在 1.00 和 10.00 之间的数字。", -2},
      {1371, 750, L"10001", L"请输入一个在 150.00 和 10000.00 之间的数字。", 750},
  };
  for (const Case& c : cases) {
    V_Dlg_AutoSet_Dais page;
    (c.field == 1370 ? page.m_rec.pilezj : page.m_rec.pilebj) = c.start;
    ASSERT_TRUE(page.Create(V_Dlg_AutoSet_Dais::kTemplate, nullptr));
    page.SetDlgItemText(c.field, c.typed);
    log.clear();
    const int ok = page.ValidateAndCollect();
    EXPECT_EQ(ok, c.message == nullptr ? 1 : 0) << c.typed;
    if (c.message != nullptr) EXPECT_NE(log.find(std::wstring(L"数据检查 | ") + c.message), std::wstring::npos) << log;
    EXPECT_EQ(c.field == 1370 ? page.m_rec.pilezj : page.m_rec.pilebj, c.stored) << c.typed;
    page.DestroyWindow();
  }
}

// Three diameters are stored -3 and shown "倍桩径" and "3.0" at the next opening; switching the unit
// there and back without typing shows each unit's last value.
TEST_F(AutoPlacementPages, CapSpacingUnitsKeepTheirLastValues) {
  DaisAutoParaRec rec;
  {
    V_Dlg_AutoSet_Dais page;
    page.m_rec = rec;
    ASSERT_TRUE(page.Create(V_Dlg_AutoSet_Dais::kTemplate, nullptr));
    EXPECT_EQ(Text(page, 1370), L"1500");
    ASSERT_TRUE(ui::ApplyDialogAnswer(&page, L"1140=倍桩径 1370=3"));
    ASSERT_EQ(page.ValidateAndCollect(), 1);
    rec = page.m_rec;
    page.DestroyWindow();
  }
  EXPECT_EQ(rec.pilezj, -3.0);
  V_Dlg_AutoSet_Dais page;
  page.m_rec = rec;
  ASSERT_TRUE(page.Create(V_Dlg_AutoSet_Dais::kTemplate, nullptr));
  EXPECT_EQ(Unit(page, 1140), L"倍桩径");
  EXPECT_EQ(Text(page, 1370), L"3.0");
  ASSERT_TRUE(ui::ApplyDialogAnswer(&page, L"1140=mm"));
  EXPECT_EQ(Text(page, 1370), L"1500");
  ASSERT_TRUE(ui::ApplyDialogAnswer(&page, L"1370=1800 1140=倍桩径"));
  EXPECT_EQ(Text(page, 1370), L"3.0");
  ASSERT_TRUE(ui::ApplyDialogAnswer(&page, L"1140=mm"));
  EXPECT_EQ(Text(page, 1370), L"1800");
  page.DestroyWindow();
}

// The last value of each unit comes from the settings file when the page is made and goes back
// to it when the command keeps the answers (WriteSettings), never by the page's end alone; without a
// current pile definition the label says so.
TEST_F(AutoPlacementPages, CapUnitValuesLiveInTheSettingsFile) {
  TempDir dir;
  g_SettingsIniPath = CString(dir.win(L"Dravo_0").c_str());
  WritePrivateProfileStringW(L"V_Dlg_AutoSet_Dais", L"m_nJJDistmm", L"1700", g_SettingsIniPath);
  WritePrivateProfileStringW(L"V_Dlg_AutoSet_Dais", L"m_dBJMultipleDia", L"1.5", g_SettingsIniPath);
  {
    V_Dlg_AutoSet_Dais page;
    page.m_rec.pilezj = -6;
    page.m_rec.pilebj = 750;
    ASSERT_TRUE(page.Create(V_Dlg_AutoSet_Dais::kTemplate, nullptr));
    EXPECT_EQ(Text(page, V_Dlg_AutoSet_Dais::kPileLabel), L"您还没有设置桩类型!");
    ASSERT_TRUE(ui::ApplyDialogAnswer(&page, L"1140=mm 1139=倍桩径"));
    EXPECT_EQ(Text(page, 1370), L"1700");
    EXPECT_EQ(Text(page, 1371), L"1.5");
    ASSERT_TRUE(ui::ApplyDialogAnswer(&page, L"1370=2100 1371=2.5"));
    page.DestroyWindow();
  }
  auto stored = [](const wchar_t* key) {
    wchar_t buf[260] = {};
    GetPrivateProfileStringW(L"V_Dlg_AutoSet_Dais", key, L"(none)", buf, 260, g_SettingsIniPath.GetString());
    return std::wstring(buf);
  };
  EXPECT_EQ(stored(L"m_nJJDistmm"), L"1700");
  EXPECT_EQ(stored(L"m_dJJMultipleDia"), L"(none)");
  {
    V_Dlg_AutoSet_Dais page;
    page.m_rec.pilezj = -6;
    page.m_rec.pilebj = 750;
    ASSERT_TRUE(page.Create(V_Dlg_AutoSet_Dais::kTemplate, nullptr));
    ASSERT_TRUE(ui::ApplyDialogAnswer(&page, L"1140=mm 1139=倍桩径"));
    ASSERT_TRUE(ui::ApplyDialogAnswer(&page, L"1370=2100 1371=2.5"));
    page.DestroyWindow();
    page.WriteSettings();
  }
  EXPECT_EQ(stored(L"m_nJJDistmm"), L"2100");
  EXPECT_EQ(stored(L"m_dJJMultipleDia"), L"6.0");
  EXPECT_EQ(stored(L"m_nBJDistmm"), L"750");
  EXPECT_EQ(stored(L"m_dBJMultipleDia"), L"2.5");
  g_SettingsIniPath.Empty();
}

// What the footing and strip pages show of their records and store back: the step count coded
// by its height (a stored height left as shown stays), the slope at least 1:3 (GB 50007-2011 8.2.1),
// sizes shown in whole millimetres and the values no control edits kept; a size typed is taken.
TEST_F(AutoPlacementPages, FootingAndStripRecordsThroughTheirPages) {
  struct Step {
    int stored;
    const wchar_t* shown;
    int back;
  };
  for (const Step& s : {Step{300, L"1", 300}, Step{500, L"1", 500}, Step{700, L"2", 700}, Step{899, L"2", 899},
                        Step{900, L"3", 900}, Step{10000, L"自动计算", 10000}}) {
    V_Dlg_AutoSet_DJ page;
    page.m_rec.hminJS = s.stored;
    page.m_rec.gbxs = 2.5;
    page.m_rec.hmindj = 649.6;
    ASSERT_TRUE(page.Create(V_Dlg_AutoSet_DJ::kTemplate, nullptr));
    EXPECT_EQ(Unit(page, 3298), s.shown) << s.stored;
    EXPECT_EQ(Text(page, 3050), L"650");
    ASSERT_EQ(page.ValidateAndCollect(), 1) << log;
    EXPECT_EQ(page.m_rec.hminJS, s.back) << s.stored;
    EXPECT_EQ(page.m_rec.gbxs, 3.0);
    EXPECT_EQ(page.m_rec.hmindj, 649.6);
    page.DestroyWindow();
  }
  {
    V_Dlg_AutoSet_DJ page;
    page.m_rec.hminJS = 500;
    page.m_rec.hmindj = 649.6;
    ASSERT_TRUE(page.Create(V_Dlg_AutoSet_DJ::kTemplate, nullptr));
    ASSERT_TRUE(ui::ApplyDialogAnswer(&page, L"3298=2 3050=700"));
    ASSERT_EQ(page.ValidateAndCollect(), 1) << log;
    EXPECT_EQ(page.m_rec.hminJS, 600);
    EXPECT_EQ(page.m_rec.hmindj, 700.0);
    page.DestroyWindow();
  }
  V_Dlg_AutoSet_TJ strip;
  strip.m_rec.Romin_TJ = 0.35;
  strip.m_rec.bstone = 149.6;
  ASSERT_TRUE(strip.Create(V_Dlg_AutoSet_TJ::kTemplate, nullptr));
  EXPECT_EQ(Text(strip, 3002), L"150");
  ASSERT_TRUE(ui::ApplyDialogAnswer(&strip, L"3000=砖基础 3059=1.25"));
  ASSERT_EQ(strip.ValidateAndCollect(), 1);
  EXPECT_EQ(strip.m_rec.nTJType, 5);
  EXPECT_EQ(strip.m_rec.TJtana, 1.25);
  EXPECT_EQ(strip.m_rec.bstone, 149.6);
  EXPECT_EQ(strip.m_rec.Romin_TJ, 0.35);
  strip.SetDlgItemText(3059, L"10.5");
  EXPECT_EQ(strip.ValidateAndCollect(), 0);
  EXPECT_EQ(strip.m_rec.TJtana, 1.25);
  strip.DestroyWindow();
}

// Each page's ids: an import takes them, an export gives them back; ids the import ignores (201,
// 203, 205) follow the stored values.
TEST_F(AutoPlacementPages, ImportThenExportCarriesEachPagesIds) {
  JCParaModel given;
  // Cap page: spacing 4 diameters, edge distance 900 mm.
  given.SetDouble(static_cast<Id>(202), -4);
  given.SetDouble(static_cast<Id>(204), 900);
  const std::pair<int, double> capReals[] = {{206, 14}, {207, 50}, {208, 800}, {209, 1.2}, {213, 350}};
  for (auto [id, v] : capReals) given.SetDouble(static_cast<Id>(id), v);
  given.SetInt(static_cast<Id>(210), 1);
  given.SetInt(static_cast<Id>(211), 0);
  given.SetInt(static_cast<Id>(212), 2);
  given.SetBool(static_cast<Id>(214), 0);
  given.SetBool(static_cast<Id>(215), 0);
  given.SetInt(static_cast<Id>(201), 5);  // ignored
  // Footing page.
  const std::pair<int, double> djReals[] = {{151, 700}, {153, 1.5}, {154, 0.8}, {156, 4}, {157, 1.3}, {158, 0.2}};
  for (auto [id, v] : djReals) given.SetDouble(static_cast<Id>(id), v);
  given.SetInt(static_cast<Id>(152), 2);
  given.SetBool(static_cast<Id>(155), 0);
  given.SetBool(static_cast<Id>(159), 1);
  // Strip page.
  given.SetInt(static_cast<Id>(101), 4);
  const std::pair<int, double> tjReals[] = {{102, 500}, {103, 120}, {104, 250}, {105, 62}, {106, 66}, {107, 2}};
  for (auto [id, v] : tjReals) given.SetDouble(static_cast<Id>(id), v);
  given.SetBool(static_cast<Id>(108), 0);

  V_Dlg_AutoSet_Dais cap;
  V_Dlg_AutoSet_DJ footing;
  V_Dlg_AutoSet_TJ strip;
  ASSERT_TRUE(cap.Create(V_Dlg_AutoSet_Dais::kTemplate, nullptr));
  ASSERT_TRUE(footing.Create(V_Dlg_AutoSet_DJ::kTemplate, nullptr));
  ASSERT_TRUE(strip.Create(V_Dlg_AutoSet_TJ::kTemplate, nullptr));
  cap.ImportPara(given);
  footing.ImportPara(given);
  strip.ImportPara(given);
  EXPECT_EQ(cap.m_rec.pilezj, -4.0);
  EXPECT_EQ(cap.m_rec.daish, 350);
  EXPECT_EQ(Unit(cap, 1140), L"倍桩径");
  EXPECT_EQ(Text(cap, 1370), L"4.0");
  EXPECT_EQ(footing.m_rec.hminJS, 1000);
  EXPECT_EQ(strip.m_rec.topwstone, 500.0);
  JCParaModel back;
  cap.ExportPara(back);
  footing.ExportPara(back);
  strip.ExportPara(back);
  given.SetInt(static_cast<Id>(201), 0);
  given.SetInt(static_cast<Id>(203), 1);
  given.SetInt(static_cast<Id>(205), 0);
  for (int first : {101, 151, 201})
    for (int id = first; id < first + 15; ++id) {
      EXPECT_EQ(back.GetInt(static_cast<Id>(id)), given.GetInt(static_cast<Id>(id))) << id;
      EXPECT_DOUBLE_EQ(back.GetDouble(static_cast<Id>(id)), given.GetDouble(static_cast<Id>(id))) << id;
      EXPECT_EQ(back.GetBool(static_cast<Id>(id)), given.GetBool(static_cast<Id>(id))) << id;
    }
  // A step index outside the list leaves the stored step count.
  JCParaModel odd;
  odd.SetInt(static_cast<Id>(152), 7);
  footing.ImportPara(odd);
  EXPECT_EQ(footing.m_rec.hminJS, 1000);
  cap.DestroyWindow();
  footing.DestroyWindow();
  strip.DestroyWindow();
}

// The placement commands open the dialog on their page and store what it confirms; from the
// analysis side the pages are not built and an export writes the records as read.
TEST_F(AutoPlacementPages, TheDialogOpensOnEachPlacementPage) {
  TempDir dir;
  std::filesystem::copy_file(BuildDir() + "/examples/footings/Dravo_0.MDB", dir.native() + "/Dravo_0.MDB");
  const CString savedPath = g_WorkPath;
  g_WorkPath = CString(dir.win(L"").c_str());
  g_WorkPath.TrimRight(L'\\');
  for (UINT first : {3008u, 3010u, 3013u}) {
    UINT shown = 0;
    RunParaGroupDialog(first, [&](V_Dlg_ParaGroup& dlg) {
      EXPECT_TRUE(dlg.Create(V_Dlg_ParaGroup::kTemplate, nullptr));
      if (auto* page = dynamic_cast<V_ChildDlg_Base*>(dlg.ShownPage())) shown = page == dlg.Page(first) ? first : 0;
      dlg.DestroyWindow();
      return static_cast<INT_PTR>(IDCANCEL);
    });
    EXPECT_EQ(shown, first);
  }
  // The cap page's spacing, the footing page's slope and "JGJ_Z" through OK.
  RunParaGroupDialog(3013, [&](V_Dlg_ParaGroup& dlg) {
    headless::PushAnswer(headless::Kind::Dialog, L"1140=倍桩径 1370=3 IDOK");
    return dlg.DoModal();
  });
  DaisAutoParaRec dais;
  DaisCalParaRec cal;
  {
    CalParaSet p;
    clsJcModelDb db;
    ASSERT_TRUE(db.Open(GetModelDbPath(), 0));
    db.ReadCalPara(0, p);
    db.Close();
    dais = p.dais;
    cal = p.daisCal;
  }
  EXPECT_EQ(dais.pilezj, -3.0);
  EXPECT_EQ(cal.JGJ_Z, 5);
  // From the analysis side.
  g_bParaGroupAutoPages = 0;
  JCParaModel exported;
  RunParaGroupDialog(3022, [&](V_Dlg_ParaGroup& dlg) {
    EXPECT_TRUE(dlg.Create(V_Dlg_ParaGroup::kTemplate, nullptr));
    EXPECT_EQ(dlg.Page(3013)->m_hWnd, nullptr);
    dlg.Page(3013)->ExportStoredPara(exported);
    dlg.DestroyWindow();
    return static_cast<INT_PTR>(IDCANCEL);
  });
  g_bParaGroupAutoPages = 1;
  EXPECT_EQ(exported.GetDouble(static_cast<Id>(202)), -3.0);
  EXPECT_EQ(exported.GetInt(static_cast<Id>(203)), 1);
  g_WorkPath = savedPath;
}

// A script answers the pages by their controls: a refused value is said once and fails the script
// line, the model database as it was; what OK confirms reaches the model database.
TEST(AutoPlacementScript, AnswersReachThePagesThroughTheHost) {
  TempDir copy;
  const std::string folder = copy.native() + "/footings";
  CopyExample("footings", folder);
  const std::pair<const char*, const char*> refusals[] = {
      {"dravo_setpara\ndialog 3041=材料表 3097[2,1]=C35 3097[2,4]=45x IDOK\n", "refused \"45x\": the cell takes a number"},
      {"dravo_setpara\ndialog 3041=材料表 3097[2,1]=C35 3097[2,4]=1001 IDOK\n", "数据检查 | 请输入一个在 0 和 1000 之间的数字。"},
      {"dravo_dais_auto_dlg\ndialog 1140=倍桩径 1370=1.9 IDOK\n", "数据检查 | 请输入一个在 2.00 和 200.00 之间的数字。"}};
  int status = -1;
  // The first read numbers the parameter rows anew; from the second on a read writes the same file.
  for (int i = 0; i < 2; ++i) {
    RunVeza("--project " + folder + " label DRAVO_BUILDING dravo_read", status);
    ASSERT_EQ(status, 0);
  }
  for (const auto& [script, message] : refusals) {
    std::ifstream in(folder + "/Dravo_0.MDB", std::ios::binary);
    const std::string before((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::ofstream(folder + "/refused.vzs") << "label DRAVO_BUILDING\ndravo_read\n" << script;
    const std::string out = RunVeza("--project " + folder + " --script " + folder + "/refused.vzs", status);
    EXPECT_EQ(status, 1) << out;
    EXPECT_NE(out.find(message), std::string::npos) << out;
    std::ifstream again(folder + "/Dravo_0.MDB", std::ios::binary);
    EXPECT_TRUE(std::string((std::istreambuf_iterator<char>(again)), std::istreambuf_iterator<char>()) == before)
        << script;
  }
  std::ofstream(folder + "/pages.vzs") << "label DRAVO_BUILDING\ndravo_read\ndravo_setpara\n"
                                          "dialog 3041=材料表 3097[2,1]=C35 3097[2,4]=45 IDOK\n"
                                          "dravo_dais_auto_dlg\ndialog 1140=倍桩径 1370=3 IDOK\n";
  const std::string out = RunVeza("--project " + folder + " --script " + folder + "/pages.vzs", status);
  EXPECT_EQ(status, 0) << out;
  auto stored = [&](const wchar_t* key) {
    std::wstring value;
    zorDAODatabase d;
    EXPECT_TRUE(d.Open(ToWindowsPath(folder + "/Dravo_0.MDB").c_str()));
    zorDAORecordset rs(&d);
    if (rs.Open(dbOpenDynaset, CString(L"select * from CalPara where strName = '") + key + L"'") && !rs.IsEOF()) {
      COleVariant v;
      rs.GetFieldValue(L"strValue", v);
      if (v.vt == VT_BSTR) value = v.bstrVal;
    }
    rs.Close();
    d.Close();
    return value;
  };
  EXPECT_EQ(stored(L"nBetonLevel1"), L"35");
  EXPECT_EQ(stored(L"nBHC1"), L"45,45");
  EXPECT_EQ(std::wcstod(stored(L"pilezj").c_str(), nullptr), -3.0);
}

}  // namespace auto_placement_pages_test
