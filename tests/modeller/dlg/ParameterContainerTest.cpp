// The parameter container: its pages by code edition, keys, OK and Cancel on the footings
// example's model database, and the "*.jcpar" file taken over only with OK.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "ExampleDirs.h"
#include "classlib/CArchive.h"
#include "classlib/CFile.h"
#include "classlib/COleVariant.h"
#include "dao/zorDAODatabase.h"
#include "dao/zorDAORecordset.h"
#include "data/CalParaRecords.h"
#include "data/CalcParameterEdit.h"
#include "data/clsJcModelDb.h"
#include "dlg/ParaGroupPages.h"
#include "dlg/V_Dlg_ParaGroup.h"
#include "hostapi/VezaHost.h"
#include "model/JCParaModel.h"
#include "platform/winapi/TempDir.h"
#include "session/EditServices.h"
#include "session/ModellerGlobals.h"
#include "session/ProjectPaths.h"
#include "ui/DialogDriver.h"
#include "ui/WndState.h"
#include "winapi/Headless.h"
#include "winapi/Module.h"

namespace parameter_container_test {

using Id = JCParaModel::E_JCPARA;
// Filled by TakeAdvanced, which is passed as a plain function pointer and so cannot capture the
// fixture. It outlives a test, hence the clearing in SetUp and before each case that counts calls.
std::vector<int> g_handedOver;

// Stands in for the export "ImportAdvPara" of the analysis module. It keeps the value under id
// 601, the one WriteFile sets, so a test sees both whether the hand-over happened and which file
// it came from.
extern "C" int TakeAdvanced(JCParaModel* m) {
  g_handedOver.push_back(m->GetInt(static_cast<Id>(601)));
  return 1;
}

// Each test gets its own copy of the footings database in a temporary folder, with g_WorkPath
// pointing there, so tests may empty or rewrite "CalPara" freely. The other state is process-wide
// and has to be put back in TearDown.
class ParameterContainer : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::copy_file(BuildDir() + "/examples/footings/Dravo_0.MDB", dir.native() + "/Dravo_0.MDB");
    // Saved before the next line overwrites it; TearDown restores it for the tests that follow.
    savedPath = g_WorkPath;
    g_WorkPath = CString(dir.win(L"").c_str());
    g_WorkPath.TrimRight(L'\\');
    headless::ClearAnswers();
    // The sink holds this fixture's address, so TearDown must replace it before the object goes
    // away.
    headless::SetLogSink([this](const std::wstring& line) { log += line + L"\n"; });
    ResetGlobalParameters();
    g_bParaGroupAutoPages = 1;
    g_handedOver.clear();
    RegisterStandInModule(L"qelZoroZari.dll", {{"ImportAdvPara", reinterpret_cast<void*>(&TakeAdvanced)}});
  }
  // Undoes SetUp and also what single tests change: the code edition goes back to 0 and the
  // placement-page flag to 1, whatever the test left there, also after a failed ASSERT.
  void TearDown() override {
    UnregisterStandInModule(L"qelZoroZari.dll");
    VezaSetBuildingCodeType(0);
    g_WorkPath = savedPath;
    headless::SetLogSink({});
    headless::ClearAnswers();
    ResetGlobalParameters();
    g_bParaGroupAutoPages = 1;
  }
  // One "CalPara" value as text ("" when the row is missing); the sections present.
  std::wstring Stored(const wchar_t* section, const wchar_t* key) {
    // Stays empty also when the value is not text. Should several rows match, the last one read
    // wins.
    std::wstring value;
    Query([&](zorDAORecordset& rs) {
      COleVariant v;
      rs.GetFieldValue(L"strValue", v);
      if (v.vt == VT_BSTR) value = v.bstrVal;
    }, CString(L"select * from CalPara where strSecName = '") + section + L"' and strName = '" + key + L"'");
    return value;
  }
  std::set<std::wstring> Sections() {
    // The table holds a row per parameter; the set reduces them to one entry per section.
    std::set<std::wstring> names;
    Query([&](zorDAORecordset& rs) {
      COleVariant v;
      rs.GetFieldValue(L"strSecName", v);
      if (v.vt == VT_BSTR) names.insert(v.bstrVal);
    }, L"select * from CalPara");
    return names;
  }
  // Opens the database anew for each call, so it reads what has been stored and not a dialog's
  // copy. The callback gets the recordset standing on a row and must leave the moving to the loop.
  // A failed ASSERT returns from Query alone: the caller goes on with an empty result.
  template <class F>
  void Query(F each, const CString& sql) {
    clsJcModelDb db;
    ASSERT_TRUE(db.Open(GetModelDbPath(), 0));
    zorDAORecordset rs(db.GetDatabase());
    // An SQL statement that fails to open looks to the caller like one without rows.
    if (rs.Open(dbOpenDynaset, sql))
      for (; !rs.IsEOF(); rs.MoveNext()) each(rs);
    rs.Close();
    db.Close();
  }
  // A parameter file of the pages' defaults with these two values (the load page's water factor
  // and an advanced parameter).
  std::wstring WriteFile(const char* name, double cwaterBz, int advanced) {
    JCParaModel m;
    {
      // The dialog serves only as a source of page defaults. It is never shown, and the inner
      // block ends it before the file is written.
      V_Dlg_ParaGroup defaults;
      InitRaftCalPara(defaults.m_raft);
      EXPECT_TRUE(defaults.Create(V_Dlg_ParaGroup::kTemplate, nullptr));
      // Create builds just the first page and leaves the rest to a timer. Without this call the
      // loop would skip those pages, and their values would be missing from the file.
      defaults.CreateMissingPages();
      for (const ParaPageType& t : ParaPageTypes())
        if (V_ChildDlg_Base* page = defaults.Page(t.templateId); page != nullptr && page->m_hWnd != nullptr)
          page->ExportPara(m);
      defaults.DestroyWindow();
    }
    // Set after the export, since a page's ExportPara would otherwise write its own default over
    // the value.
    m.SetDouble(static_cast<Id>(351), cwaterBz);
    m.SetInt(static_cast<Id>(601), advanced);
    CFile f;
    // Widens the name character by character, which is right for plain ASCII names only.
    const std::wstring path = dir.win(std::wstring(name, name + std::strlen(name)));
    // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that returns a
    // value.
    EXPECT_TRUE(f.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite));
    CArchive ar(&f, CArchive::store, 4096);
    m.Serialize(ar);
    // The archive buffers its output, so it has to be closed, and thereby flushed, while the file
    // is still open.
    ar.Close();
    f.Close();
    return path;
  }
  // Answers queue up and must be pushed before the call that opens the dialog. With nested dialogs
  // the outer one's answer goes first.
  void Answer(const std::wstring& line) { headless::PushAnswer(headless::Kind::Dialog, line); }
  TempDir dir;
  CString savedPath;
  std::wstring log;
};

// Walks the top level only, in display order; children of an item would not be listed.
std::vector<std::wstring> TreeTitles(V_Dlg_ParaGroup& dlg) {
  auto& tree = *static_cast<CTreeCtrl*>(dlg.GetDlgItem(V_Dlg_ParaGroup::kTree));
  std::vector<std::wstring> titles;
  for (HTREEITEM i = tree.GetRootItem(); i != nullptr; i = tree.GetNextSiblingItem(i))
    titles.push_back(tree.GetItemText(i).GetString());
  return titles;
}

// The tree of every page in its order, less the placement pages from the analysis side and the
// code-edition page under the Chinese codes (pages not built yet left out).
TEST_F(ParameterContainer, PagesByEditionAndTheAdvancedButtonOnlyFromTheAnalysisSide) {
  // When a page is expected: always, only with the placement flag at 1, or only under an edition
  // other than 0.
  enum { kAll, kAuto, kForeign };
  const std::vector<std::tuple<UINT, const wchar_t*, int>> order = {
      {3083, L"总参数", kAll},
      {3022, L"地基承载力计算参数", kAll},
      {3008, L"条基自动布置参数", kAuto},
      {3010, L"独基自动布置参数", kAuto},
      {3013, L"承台自动布置参数", kAuto},
      {3016, L"沉降计算参数", kAll},
      {3017, L"桩筏筏板弹性地基梁计算参数(包括有限元计算的独基，承台，防水板)", kAll},
      {3134, L"水浮力,人防,荷载组合表", kAll},
      {3057, L"材料表", kAll},
      {3157, L"国外规范", kForeign}};
  // A page type without an attach function counts as not built, and so does an id that is absent
  // from the table.
  auto built = [](UINT id) {
    for (const ParaPageType& t : ParaPageTypes())
      if (t.templateId == id) return t.attach != nullptr;
    return false;
  };
  struct Case {
    int edition, flag;
    bool advanced;
  };
  // The advanced button depends on the flag, not on the edition. Traced: {0, 1} drops only page
  // 3157; {2, 0} drops 3008, 3010 and 3013 but keeps 3157; {0, 0} drops all four.
  for (const Case& c : {Case{0, 1, false}, Case{1, 1, false}, Case{2, 0, true}, Case{0, 0, true}}) {
    VezaSetBuildingCodeType(c.edition);
    g_bParaGroupAutoPages = c.flag;
    std::vector<std::wstring> titles;
    for (const auto& [id, title, when] : order)
      if (built(id) && (when != kAuto || c.flag == 1) && (when != kForeign || c.edition != 0)) titles.push_back(title);
    V_Dlg_ParaGroup dlg;
    InitRaftCalPara(dlg.m_raft);
    ASSERT_TRUE(dlg.Create(V_Dlg_ParaGroup::kTemplate, nullptr));
    EXPECT_EQ(TreeTitles(dlg), titles) << c.edition << c.flag;
    EXPECT_EQ((dlg.GetDlgItem(V_Dlg_ParaGroup::kAdvanced)->GetStyle() & WS_VISIBLE) != 0, c.advanced) << c.flag;
    auto& tree = *static_cast<CTreeCtrl*>(dlg.GetDlgItem(V_Dlg_ParaGroup::kTree));
    for (HTREEITEM i = tree.GetRootItem(); i != nullptr; i = tree.GetNextSiblingItem(i))
      EXPECT_EQ(tree.GetItemState(i, TVIS_BOLD), static_cast<UINT>(TVIS_BOLD));
    dlg.DestroyWindow();
  }
}

// Enter never closes the dialog; Esc on a page's field closes it as Cancel, also when the page
// hands the key on.
TEST_F(ParameterContainer, EnterDoesNothingAndEscCancels) {
  for (BOOL forward : {FALSE, TRUE}) {
    V_Dlg_ParaGroup dlg;
    InitRaftCalPara(dlg.m_raft);
    const double before = dlg.m_raft.cwater_bz;
    dlg.m_pageLoad.m_bEscToParent = forward;
    ASSERT_TRUE(dlg.Create(V_Dlg_ParaGroup::kTemplate, nullptr));
    // Creates the pages that Create left out; the load page needs its window before GetDlgItem can
    // find field 3078.
    ui::FireTimers();
    dlg.ShowWindow(SW_SHOW);
    dlg.m_pageLoad.GetDlgItem(3078)->SetFocus();
    ASSERT_TRUE(ui::ApplyDialogAnswer(&dlg, L"3078=1.35 ENTER"));
    EXPECT_TRUE(dlg.IsWindowVisible()) << forward;
    ASSERT_TRUE(ui::ApplyDialogAnswer(&dlg, L"ESC"));
    EXPECT_FALSE(dlg.IsWindowVisible()) << forward;
    // The typed 1.35 must not reach the record, neither through Enter nor through Esc.
    EXPECT_EQ(dlg.m_raft.cwater_bz, before) << forward;
    dlg.DestroyWindow();
  }
}

// The first page at once, the others from the timer 100 ms later; the timer stops when nothing is
// left to create.
TEST_F(ParameterContainer, TheTimerCreatesTheOtherPages) {
  V_Dlg_ParaGroup dlg;
  InitRaftCalPara(dlg.m_raft);
  dlg.m_nFirstPage = 3022;
  ASSERT_TRUE(dlg.Create(V_Dlg_ParaGroup::kTemplate, nullptr));
  std::vector<UINT> created;
  for (const ParaPageType& t : ParaPageTypes())
    if (V_ChildDlg_Base* page = dlg.Page(t.templateId); page != nullptr && page->m_hWnd != nullptr)
      created.push_back(t.templateId);
  EXPECT_EQ(created, std::vector<UINT>{3022});
  EXPECT_EQ(dlg.ShownPage(), dlg.Page(3022));
  EXPECT_EQ(ui::FireTimers(), 1);
  // Page gives null for types that are not built; these are passed over.
  for (const ParaPageType& t : ParaPageTypes())
    if (V_ChildDlg_Base* page = dlg.Page(t.templateId)) EXPECT_NE(page->m_hWnd, nullptr) << t.templateId;
  // The timer is still running after the pages exist. This second firing finds nothing to create
  // and stops it, so the third call fires no timer.
  EXPECT_EQ(ui::FireTimers(), 1);
  EXPECT_EQ(ui::FireTimers(), 0);
  EXPECT_EQ(dlg.ShownPage(), dlg.Page(3022));
  dlg.DestroyWindow();
}

// OK checks pages the user never looked at: the first that refuses is selected and shown with its
// one message, the dialog stays open.
TEST_F(ParameterContainer, OkSelectsAPageThatRefusesItsValues) {
  // A file of valid general values in storey mode 1 without a storey list.
  JCParaModel listed;
  // Ids 1 and 3 get acceptable numbers so that the general page has nothing else to refuse. Id 9,
  // the storey text that the round-trip test fills with "1,2,3", stays unset.
  listed.SetDouble(static_cast<Id>(1), 1.0);
  listed.SetDouble(static_cast<Id>(3), 20.0);
  listed.SetInt(static_cast<Id>(7), 1);
  listed.SetInt(static_cast<Id>(8), 1);
  {
    CFile f;
    ASSERT_TRUE(f.Open(dir.win(L"listed.jcpar").c_str(), CFile::modeCreate | CFile::modeWrite));
    CArchive ar(&f, CArchive::store, 4096);
    listed.Serialize(ar);
    ar.Close();
    f.Close();
  }
  struct Case {
    UINT first;
    const wchar_t* answer;  // on the page shown first
    bool import;
    UINT refusing;  // 0: none, the dialog ends
    const wchar_t* message;
  };
  // In the second case 9.99 lies just below the limit of 10.00, and the answer then returns to
  // page 3083, so the refusing page is not the one on view. The third starts on 3022 and lets the
  // import put the bad value on 3083.
  const Case cases[] = {
      {3083, L"", false, 0, nullptr},
      {3083, L"3041=地基承载力计算参数 3045.\"地基承载力特征值fak (kPa)\"=9.99 3041=总参数", false, 3022,
       L"数据检查 | 请输入一个在 10.00 和 10000.00 之间的数字。"},
      {3022, L"", true, 3083, L"数据较验 | 与基础相接的楼层号：不能为空!"},
  };
  for (const Case& c : cases) {
    V_Dlg_ParaGroup dlg;
    InitRaftCalPara(dlg.m_raft);
    dlg.m_jcPara.nums_zqw = 0;
    dlg.m_nFirstPage = c.first;
    ASSERT_TRUE(dlg.Create(V_Dlg_ParaGroup::kTemplate, nullptr));
    dlg.ShowWindow(SW_SHOW);
    ASSERT_TRUE(ui::ApplyDialogAnswer(&dlg, c.answer)) << c.answer;
    if (c.import) {
      // Queued before OnImportPara, whose file dialog takes it: 1152 is the field for the path.
      Answer(L"1152=\"" + dir.win(L"listed.jcpar") + L"\" IDOK");
      dlg.OnImportPara();
    }
    // Drops messages from the answers and the import, so that the checks below see only what OK
    // reports.
    log.clear();
    dlg.OnBnClickedOk();
    // The dialog was shown modeless, so a hidden window is the sign that OK ended it.
    EXPECT_EQ(dlg.IsWindowVisible() != FALSE, c.refusing != 0) << c.refusing;
    if (c.refusing != 0) {
      EXPECT_EQ(dlg.ShownPage(), dlg.Page(c.refusing)) << c.refusing;
      auto& tree = *static_cast<CTreeCtrl*>(dlg.GetDlgItem(V_Dlg_ParaGroup::kTree));
      EXPECT_EQ(tree.GetSelectedItem(), dlg.FindPageItem(c.refusing)) << c.refusing;
      EXPECT_NE(log.find(c.message), std::wstring::npos) << log;
      // The first and the last message box entry coincide, hence there is only one.
      EXPECT_EQ(log.find(L"[msgbox]"), log.rfind(L"[msgbox]")) << log;
    }
    dlg.DestroyWindow();
  }
}

// Starts from an empty table, so each section found afterwards was written by this OK. The false
// result says that no re-read of the model is needed.
TEST_F(ParameterContainer, OkWithoutChangesRewritesTheTenSectionsWithoutReread) {
  {
    clsJcModelDb db;
    ASSERT_TRUE(db.Open(GetModelDbPath(), 0));
    ASSERT_TRUE(db.GetDatabase()->Execute(L"delete from CalPara"));
    db.Close();
  }
  ASSERT_TRUE(Sections().empty());
  // The callback replaces the modal run and returns IDOK at once, without creating a window.
  EXPECT_FALSE(RunParaGroupDialog(3083, [](V_Dlg_ParaGroup&) { return static_cast<INT_PTR>(IDOK); }));
  const std::set<std::wstring> ten = {L"JcPara",       L"DJAutoPara",  L"TJAutoPara",   L"DAISAutoPara",
                                      L"DAISCALPara",  L"CJCALPara",   L"RaftCalPara",  L"MaterialPara",
                                      L"SteelStrength", L"SteelStrength_k"};
  EXPECT_EQ(Sections(), ten);
}

// An import shows the file's values at once; Cancel keeps the model and the analysis side's
// advanced parameters as they were, OK stores both.
TEST_F(ParameterContainer, AnImportReachesTheModelOnlyWithOk) {
  const std::wstring path = WriteFile("site.jcpar", 1.35, 7);
  const std::wstring stored = Stored(L"RaftCalPara", L"cwater_bz");
  ASSERT_FALSE(stored.empty());
  // Were the stored value already 1.35, Cancel and OK would leave the same row and the test would
  // prove nothing.
  ASSERT_NE(std::wcstod(stored.c_str(), nullptr), 1.35);
  struct Case {
    const wchar_t* button;
    double cwaterBz;
    std::vector<int> handed;
  };
  // Cancel has to come first: both cases share one database, and OK leaves 1.35 in it, which would
  // break the value expected after Cancel.
  const Case cases[] = {{L"IDCANCEL", std::wcstod(stored.c_str(), nullptr), {}}, {L"IDOK", 1.35, {7}}};
  for (const Case& c : cases) {
    g_handedOver.clear();
    double shown = 0;
    RunParaGroupDialog(3083, [&](V_Dlg_ParaGroup& dlg) {
      // The parameter dialog takes this first answer. Its button 3365 opens the file dialog, which
      // takes the second, and only then is OK or Cancel pressed.
      Answer(std::wstring(L"3365 ") + c.button);
      Answer(L"1152=\"" + path + L"\" IDOK");
      const INT_PTR result = dlg.DoModal();
      // Read inside the callback, while the dialog object is at hand. It is 1.35 after Cancel too,
      // because the import changes the dialog's own record; only the database tells the two
      // buttons apart.
      shown = dlg.m_raft.cwater_bz;
      return result;
    });
    EXPECT_EQ(shown, 1.35) << c.button;
    EXPECT_DOUBLE_EQ(std::wcstod(Stored(L"RaftCalPara", L"cwater_bz").c_str(), nullptr), c.cwaterBz) << c.button;
    EXPECT_EQ(g_handedOver, c.handed) << c.button;
  }
}

// A file too short to read: one message, no page changed, nothing kept for OK.
TEST_F(ParameterContainer, AShortFileChangesNoPage) {
  const std::wstring whole = WriteFile("whole.jcpar", 1.35, 7);
  // Cuts the tail off a file that was written whole, so its beginning is still valid and the
  // reading fails part of the way through.
  std::filesystem::resize_file(std::filesystem::path(dir.native()) / "whole.jcpar", 5000);
  V_Dlg_ParaGroup dlg;
  InitRaftCalPara(dlg.m_raft);
  // Differs from the 1.35 in the file, so that a partial takeover would show.
  dlg.m_raft.cwater_bz = 1.1;
  ASSERT_TRUE(dlg.Create(V_Dlg_ParaGroup::kTemplate, nullptr));
  Answer(L"1152=\"" + whole + L"\" IDOK");
  log.clear();
  dlg.OnImportPara();
  EXPECT_NE(log.find(L"参数文件不完整，未导入"), std::wstring::npos) << log;
  EXPECT_EQ(log.find(L"[msgbox]"), log.rfind(L"[msgbox]"));
  EXPECT_EQ(dlg.m_raft.cwater_bz, 1.1);
  // With no import pending, a later OK has no advanced parameters to hand on.
  EXPECT_EQ(dlg.PendingImport(), nullptr);
  dlg.DestroyWindow();
}

// Every value of the pages written by an export comes back by an import.
TEST_F(ParameterContainer, ExportThenImportGivesEveryPageValueBack) {
  // An edition other than 0 brings the code-edition page into the tree as well.
  VezaSetBuildingCodeType(1);
  // The pages' own values first, so that every page shows values it accepts.
  JCParaModel given;
  {
    V_Dlg_ParaGroup defaults;
    InitRaftCalPara(defaults.m_raft);
    ASSERT_TRUE(defaults.Create(V_Dlg_ParaGroup::kTemplate, nullptr));
    defaults.CreateMissingPages();
    for (const ParaPageType& t : ParaPageTypes())
      if (V_ChildDlg_Base* page = defaults.Page(t.templateId); page != nullptr && page->m_hWnd != nullptr)
        page->ExportPara(given);
    defaults.DestroyWindow();
  }
  // Numbers are parameter ids. Each value must lie within its page's range and survive the page's
  // text format, since it passes through the controls on its way back.
  const std::vector<std::pair<int, double>> reals = {{1, 1.1},     {2, 1.5},    {3, 18.0},   {4, 0.5},
                                                    {351, 1.05}, {352, 1.2}, {353, -2.5}, {354, -0.8},
                                                    {360, 1.0},  {363, 0.002}, {366, 26.0}, {367, 10.5},
                                                    {903, 1.5},  {904, 1.25},
                                                    // settlement and raft pages: values their ranges take
                                                    {253, 1.3},  {255, 1.1},   {305, 1.5},  {306, 50.0},
                                                    // bearing page, method 0
                                                    {53, 200.5}, {54, 0.25},   {55, 1.5},   {56, 18.5},
                                                    {57, 19.25}, {58, 1.75},   {79, 0.75}};
  const std::vector<std::pair<int, int>> ints = {{6, 1},   {7, 1},   {8, 3},   {359, 2}, {361, 6},
                                                 {362, 25}, {901, 1}, {902, 1}, {52, 0},  {80, 1}};
  const std::vector<std::pair<int, int>> bools = {{5, 1},   {10, 1},  {355, 1}, {356, 1},
                                                  {357, 1}, {358, 0}, {364, 1}, {365, 1}, {51, 1}};
  const std::vector<std::pair<int, std::wstring>> texts = {{9, L"1,2,3"}};
  // Written over the exported defaults; ids outside these lists keep what the pages gave.
  for (auto [id, v] : reals) given.SetDouble(static_cast<Id>(id), v);
  for (auto [id, v] : ints) given.SetInt(static_cast<Id>(id), v);
  for (auto [id, v] : bools) given.SetBool(static_cast<Id>(id), v);
  for (const auto& [id, v] : texts) given.SetString(static_cast<Id>(id), v.c_str());
  {
    CFile f;
    ASSERT_TRUE(f.Open(dir.win(L"given.jcpar").c_str(), CFile::modeCreate | CFile::modeWrite));
    CArchive ar(&f, CArchive::store, 4096);
    given.Serialize(ar);
    ar.Close();
    f.Close();
  }
  V_Dlg_ParaGroup dlg;
  InitRaftCalPara(dlg.m_raft);
  // No timer is fired here, so the import and the export are called with only the first page
  // created by Create, and must still cover the values of all the others.
  ASSERT_TRUE(dlg.Create(V_Dlg_ParaGroup::kTemplate, nullptr));
  Answer(L"1152=\"" + dir.win(L"given.jcpar") + L"\" IDOK");
  dlg.OnImportPara();
  Answer(L"1152=\"" + dir.win(L"back.jcpar") + L"\" IDOK");
  dlg.OnExportPara();
  dlg.DestroyWindow();
  JCParaModel back;
  CFile f;
  ASSERT_TRUE(f.Open(dir.win(L"back.jcpar").c_str(), CFile::modeRead));
  CArchive ar(&f, CArchive::load, 4096);
  back.Serialize(ar);
  f.Close();
  for (auto [id, v] : reals) EXPECT_DOUBLE_EQ(back.GetDouble(static_cast<Id>(id)), v) << id;
  for (auto [id, v] : ints) EXPECT_EQ(back.GetInt(static_cast<Id>(id)), v) << id;
  for (auto [id, v] : bools) EXPECT_EQ(back.GetBool(static_cast<Id>(id)), v) << id;
  for (const auto& [id, v] : texts) EXPECT_EQ(std::wstring(back.GetString(static_cast<Id>(id)).GetString()), v) << id;
  // No page refused a value and neither file operation reported a problem.
  EXPECT_EQ(log.find(L"[msgbox]"), std::wstring::npos) << log;
}

}  // namespace parameter_container_test
