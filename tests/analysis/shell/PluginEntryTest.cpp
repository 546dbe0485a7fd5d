// Host entry of the analysis plug-in: exports, names and the result label's set-up.
#include <gtest/gtest.h>

#include <cstdint>
#include <cwchar>
#include <filesystem>
#include <vector>

#include "framework/CommandFunc.h"
#include "framework/kovProjectInfo.h"
#include "hostapi/VezaHost.h"
#include "session/ProjectFiles.h"
#include "drawing/CZiziRedave.h"
#include "members/pile/CPile.h"
#include "model/CBaseModel.h"
#include "platform/winapi/TempDir.h"
#include "session/AnalysisStatus.h"
#include "session/PluginGlobals.h"
#include "shell/ZoroZari_PluginEntry.h"
#include "shell/huxInputPointMoniter_Com.h"
#include "winapi/Module.h"

extern "C" {
UINT qelEntryPoint(UINT msg, void* data);
int qelPluginRegistry(int* version, int* reserved, const wchar_t** name);
int qelVMCL();
}

namespace {

TEST(PluginEntry, RegistryRefusesAnyNullPointerAndWritesNothing) {
  struct Case {
    bool version, reserved, name;
  };
  const Case cases[] = {{false, true, true}, {true, false, true}, {true, true, false}, {false, false, false}};
  for (const Case& c : cases) {
    int version = -5, reserved = -5;
    const wchar_t* name = L"untouched";
    const int rc = qelPluginRegistry(c.version ? &version : nullptr, c.reserved ? &reserved : nullptr,
                                     c.name ? &name : nullptr);
    EXPECT_EQ(rc, 0x20000007);
    EXPECT_EQ(version, -5);
    EXPECT_EQ(reserved, -5);
    EXPECT_STREQ(name, L"untouched");
  }
}

TEST(PluginEntry, RegistryVersionNameAndConstants) {
  int version = 0, reserved = 7;
  const wchar_t* name = nullptr;
  ASSERT_EQ(qelPluginRegistry(&version, &reserved, &name), 0);
  EXPECT_EQ(version, 20111111);
  EXPECT_EQ(reserved, 0);
  EXPECT_STREQ(name, L"ZoroZari");
  EXPECT_EQ(qelVMCL(), 20180101);

  EXPECT_STREQ(g_thePlugin.GetDisplayName(), L"基础设计");
  EXPECT_EQ(g_thePlugin.GetPluginInstance(), &g_thePlugin);
  EXPECT_EQ(g_thePlugin.QueryPluginCode(), 0x20000009);
  EXPECT_EQ(qelEntryPoint(PM_GET_PLUGIN_VERSION, nullptr), 20111111u);
  // The contour library is linked with the plug-in: its handle.
  EXPECT_NE(g_thePlugin.GetResourceModule(), nullptr);
  EXPECT_EQ(g_thePlugin.GetResourceModule(), GetModuleHandleW(L"qelZudDrawer.dll"));
  EXPECT_EQ(GetModuleHandleW(L"nothing-loaded.dll"), nullptr);
}

// Entering the result label of a project without results: empty working objects, the
// result folder of the host's code edition, the warning; closing saves the status file.
TEST(PluginEntry, EnteringAndClosingTheResultLabel) {
  TempDir project;
  kovcmd::ResetFramework();
  VezaSetBuildingCodeType(0);
  kovProjectInfo::SetProjectPath(project.win().c_str());
  SetProjectPath(L"");
  DestroyPluginGlobals();
  g_bModelChanged = 0;
  g_thePlugin.RegisterCommands();

  vezahost::ResetState();
  g_thePlugin.OnRibbonTabSetup(L"", L"DRAVO_RESULT");
  EXPECT_EQ(std::wstring(g_strProjectPath), project.win());
  ASSERT_NE(g_pMainModel, nullptr);
  // host set up for the result label
  EXPECT_EQ(vezahost::State().toolbars, (std::vector<std::wstring>{L"IDT_COMMON", L"IDT_EDIT2D", L"IDT_ZOROZARIEDIT"}));
  EXPECT_FALSE(vezahost::IsElementShown(L"ID_orbit"));
  EXPECT_FALSE(vezahost::IsElementShown(L"ID_New"));
  EXPECT_TRUE(vezahost::IsElementShown(L"ID_Save"));
  EXPECT_EQ(vezahost::RibbonSaveCommand(L"DRAVO_RESULT"), L"ZoroZari_DRAVO_Result_Save");
  EXPECT_EQ(vezahost::RibbonCommandOverload(L"_insertreference"), L"ZoroZari_InsertReference");
  EXPECT_EQ(CommandFunc::IsPropertyBarEnabled(), 0);
  EXPECT_EQ(g_pCurModel, g_pMainModel);
  EXPECT_TRUE(std::filesystem::is_directory(project.native() + "/基础计算及结果输出"));

  g_thePlugin.OnRibbonLabelClosing(L"DRAVO_RESULT");
  EXPECT_EQ(g_pMainModel, nullptr);
  EXPECT_EQ(g_pCurModel, nullptr);
  EXPECT_TRUE(vezahost::IsElementShown(L"ID_New"));
  EXPECT_EQ(CommandFunc::IsPropertyBarEnabled(), 1);
  // The label's model was made for a changed project and holds no generated data: closing saves
  // nothing over the last results and leaves the model marked as changed.
  EXPECT_FALSE(std::filesystem::exists(project.native() + "/基础计算及结果输出/dravo.result"));
  const std::string ini = project.read("基础计算及结果输出/dravo.ini");
  EXPECT_EQ(ini.find("Flag=0"), std::string::npos) << ini;
  g_thePlugin.UnregisterCommands();
}

TEST(PluginEntry, OtherLabelsAndMissingProjectDoNothing) {
  TempDir empty;
  kovcmd::ResetFramework();
  DestroyPluginGlobals();
  kovProjectInfo::SetProjectPath(L"");
  SetProjectPath(L"");
  EXPECT_EQ(g_thePlugin.OnRibbonTabSetup(L"", L"DRAVO_BUILDING"), 0);
  g_thePlugin.OnRibbonTabSetup(L"", L"DRAVO_RESULT");  // no project folder: no model
  EXPECT_EQ(g_pMainModel, nullptr);
  EXPECT_TRUE(g_strProjectPath.IsEmpty());

  // A project folder that does not exist: no crash, no folder made.
  const std::wstring missing = empty.win(L"no-such-project");
  kovProjectInfo::SetProjectPath(missing.c_str());
  g_thePlugin.OnRibbonTabSetup(L"", L"DRAVO_RESULT");
  EXPECT_FALSE(std::filesystem::exists(empty.native() + "/no-such-project"));
  EXPECT_EQ(g_thePlugin.OnRibbonSwitched(L"DRAVO_RESULT", L"OTHER"), 1);
  EXPECT_EQ(g_pMainModel, nullptr);
}

// A result archive whose databases are missing or cannot be read: the reload fails quietly
// into empty working objects; a status file saying the model changed skips the reload.
TEST(PluginEntry, ResultsThatCannotBeLoaded) {
  const char* ok = "[Version]\r\nVersion=20191230\r\n[ModelChange]\r\nFlag=0\r\nMeshOk=1\r\nCalculateOK=1\r\n";
  const char* changed = "[Version]\r\nVersion=20191230\r\n[ModelChange]\r\nFlag=1\r\nMeshOk=1\r\nCalculateOK=1\r\n";
  struct Case {
    const char* ini;
    bool databases;
    int modelChanged;
  };
  const Case cases[] = {{ok, false, 0}, {ok, true, 0}, {changed, true, 1}};
  for (const Case& c : cases) {
    TempDir project;
    const std::string r = "基础计算及结果输出/";
    project.write(r + "dravo.result", "");
    project.write(r + "dravo.ini", c.ini);
    // Dialog archive of 20160331: pile stiffness 4 (Kc 1000 kN/m) and four empty tables.
    std::string dlg;
    const auto i32 = [&dlg](std::int32_t v) { dlg.append(reinterpret_cast<const char*>(&v), 4); };
    const auto f64 = [&dlg](double v) { dlg.append(reinterpret_cast<const char*>(&v), 8); };
    i32(20160331), i32(1), i32(4), i32(4), f64(1000.0), f64(0.0), f64(0.0), i32(0), i32(0), i32(0), i32(0);
    project.write(r + "jcdlg.pre", dlg);
    if (c.databases) {
      project.write(r + "Dravo_0.MDB", "not a database");
      project.write(r + "Dravo_1.MDB", "not a database");
    }
    kovcmd::ResetFramework();
    VezaSetBuildingCodeType(0);
    kovProjectInfo::SetProjectPath(project.win().c_str());
    DestroyPluginGlobals();
    g_bModelChanged = 0;
    g_thePlugin.OnRibbonTabSetup(L"", L"DRAVO_RESULT");
    EXPECT_NE(g_pMainModel, nullptr);
    EXPECT_EQ(g_pCurModel, g_pMainModel);
    EXPECT_EQ(g_bModelChanged, c.modelChanged);
    EXPECT_EQ(g_bDataGenerated, 0);
    CPileKDef* pileK = nullptr;
    ASSERT_TRUE(g_pMainModel->m_mapPileKDef.Lookup(4, pileK));
    EXPECT_EQ(pileK->m_dKc, 1000.0);
    g_thePlugin.OnRibbonSwitched(L"DRAVO_RESULT", L"OTHER");
  }
  SetProjectPath(L"");
}

// "Close" frees the working objects and resets the analysis state without writing the status file.
TEST(PluginEntry, CloseCommand) {
  TempDir project;
  kovcmd::ResetFramework();
  SetProjectPath(project.win().c_str());
  g_thePlugin.RegisterCommands();
  CreatePluginGlobals();
  g_pCurModel = g_pMainModel;
  g_bAnalysisDone = g_bMeshOk = g_bDataGenerated = 1;
  g_bRunAllStages = 0;
  EXPECT_EQ(CommandFunc::RunCommand(L"zorozari_close"), 0);
  EXPECT_EQ(g_pMainModel, nullptr);
  EXPECT_EQ(g_pCurModel, nullptr);
  EXPECT_EQ(g_pDrawer, nullptr);
  EXPECT_EQ(g_bAnalysisDone + g_bMeshOk + g_bDataGenerated, 0);
  EXPECT_EQ(g_bRunAllStages, 1);
  EXPECT_FALSE(std::filesystem::exists(project.native() + "/基础计算及结果输出/dravo.ini"));
  g_thePlugin.UnregisterCommands();
  SetProjectPath(L"");
}

// Result -> modelling -> result keeps the models; result -> another module's label frees
// them and commits the model database.
TEST(PluginEntry, SwitchingBetweenFoundationLabelsKeepsTheModels) {
  static std::wstring s_dbName;
  TempDir project;
  project.write("Dravo_0.mdb", "model");
  s_dbName = project.win(L"Dravo_0.mdb");
  auto getCurDbName = +[](wchar_t* buffer, int) -> int {
    std::wcscpy(buffer, s_dbName.c_str());
    return 0;
  };
  RegisterStandInModule(L"dravo.dll", {{"GetCurDbName", reinterpret_cast<void*>(getCurDbName)}});
  kovcmd::ResetFramework();
  kovProjectInfo::SetProjectPath(L"");  // the modelling plug-in names the project
  SetProjectPath(L"");
  DestroyPluginGlobals();
  g_bModelChanged = 0;

  g_thePlugin.OnRibbonTabSetup(L"DRAVO_BUILDING", L"DRAVO_RESULT");
  EXPECT_EQ(std::wstring(g_strProjectPath), project.win());
  CBaseModel* model = g_pMainModel;
  ASSERT_NE(model, nullptr);

  EXPECT_EQ(g_thePlugin.OnRibbonSwitched(L"DRAVO_RESULT", L"DRAVO_BUILDING"), 1);
  EXPECT_EQ(g_pMainModel, model);
  EXPECT_EQ(g_pHoverMonitor, nullptr);
  g_thePlugin.OnRibbonTabSetup(L"DRAVO_BUILDING", L"DRAVO_RESULT");
  EXPECT_EQ(g_pMainModel, model);
  EXPECT_EQ(g_pCurModel, model);
  EXPECT_EQ(g_bRedrawAll, 1);

  EXPECT_EQ(g_thePlugin.OnRibbonSwitched(L"DRAVO_RESULT", L"SOMETHING_ELSE"), 1);
  EXPECT_EQ(g_pMainModel, nullptr);
  EXPECT_EQ(g_pCurModel, nullptr);
  EXPECT_EQ(g_bRedrawAll, 0);
  EXPECT_EQ(project.read("Dravo_0.dat"), "model");
  UnregisterStandInModule(L"dravo.dll");
}

}  // namespace
