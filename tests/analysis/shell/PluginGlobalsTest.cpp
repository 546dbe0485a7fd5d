// The plug-in's global working objects: created together, freed together, g_pCurModel never owning.
#include <gtest/gtest.h>

#include <string>

#include "drawing/CZiziRedave.h"
#include "hostapi/VezaHost.h"
#include "winapi/Module.h"
#include "fea/CFsbModel.h"
#include "members/pile/CSoilData.h"
#include "members/pile/CSoilModel.h"
#include "model/CBaseModel.h"
#include "session/PluginGlobals.h"
#include "shell/ViewerLibrary.h"
#include "shell/huxInputPointMoniter_Com.h"

namespace {

TEST(PluginGlobals, CreateThenDestroy) {
  DestroyPluginGlobals();
  g_pCurModel = nullptr;
  CreatePluginGlobals();
  EXPECT_NE(g_pDrawer, nullptr);
  EXPECT_NE(g_pMainModel, nullptr);
  EXPECT_NE(g_pFsbModel, nullptr);
  EXPECT_NE(g_pSoilModel, nullptr);
  ASSERT_NE(g_pSoilData, nullptr);
  EXPECT_EQ(g_pSoilData->m_aLayer.GetSize(), 500);
  EXPECT_EQ(g_pCurModel, nullptr);  // callers make the main model current

  // Creating again replaces every object; a current main model is let go first.
  CBaseModel* first = g_pMainModel;
  g_pCurModel = g_pMainModel;
  CreatePluginGlobals();
  EXPECT_NE(g_pMainModel, nullptr);
  EXPECT_NE(g_pCurModel, first);  // never left pointing at the freed model
  g_pCurModel = g_pMainModel;

  DestroyPluginGlobals();
  EXPECT_EQ(g_pDrawer, nullptr);
  EXPECT_EQ(g_pHoverMonitor, nullptr);
  EXPECT_EQ(g_pMainModel, nullptr);
  EXPECT_EQ(g_pCurModel, nullptr);
  EXPECT_EQ(g_pFsbModel, nullptr);
  EXPECT_EQ(g_pSoilModel, nullptr);
  EXPECT_EQ(g_pSoilData, nullptr);
  DestroyPluginGlobals();  // twice is harmless
}

TEST(PluginGlobals, DestroyLeavesALoadModelCurrent) {
  CreatePluginGlobals();
  CBaseModel other;
  g_pCurModel = &other;
  DestroyPluginGlobals();
  EXPECT_EQ(g_pCurModel, &other);
  g_pCurModel = nullptr;
}

TEST(PluginGlobals, MissingViewerLibraryLeavesEveryMemberNull) {
  ViewerLibrary lib;
  lib.pInterface = &lib;
  for (auto load : {LoadSapInterface, LoadPlexvuInterface}) {
    ASSERT_EQ(load(&lib), &lib);
    EXPECT_EQ(lib.hModule, nullptr);
    EXPECT_EQ(lib.pfnGet, nullptr);
    EXPECT_EQ(lib.pfnRelease, nullptr);
    EXPECT_EQ(lib.pInterface, nullptr);
  }
}

// A viewer library stand-in: the get function receives the object name, the record keeps
// both functions and the interface.
TEST(PluginGlobals, ViewerLibraryHandsOutItsObject) {
  static std::string s_asked;
  static int s_object = 0;
  auto get = +[](const char* name) -> void* {
    s_asked = name;
    return &s_object;
  };
  auto release = +[](void*) {};
  RegisterStandInModule(L"Plexvu.dll", {{"GetPlexvuInterface", reinterpret_cast<void*>(get)},
                                        {"ReleasePlexvuInterface", reinterpret_cast<void*>(release)}});
  ViewerLibrary lib;
  LoadPlexvuInterface(&lib);
  EXPECT_NE(lib.hModule, nullptr);
  EXPECT_EQ(lib.pfnRelease, release);
  EXPECT_EQ(lib.pInterface, &s_object);
  EXPECT_EQ(s_asked, "OCFM_CFDJEC_KJTU");
  UnregisterStandInModule(L"Plexvu.dll");
}

TEST(PluginGlobals, ProgressCallbackFeedsTheProcessWindow) {
  vezahost::ResetState();
  EXPECT_EQ(FeaProgressCallback(L"0:00:01.00", L"stage 1", nullptr, 50), 0);
  EXPECT_EQ(FeaProgressCallback(nullptr, nullptr, nullptr, -1), 0);  // nothing changes
  const vezahost::HostState& st = vezahost::State();
  EXPECT_EQ(st.totalTime, L"0:00:01.00");
  ASSERT_EQ(st.processStages.size(), 1u);
  EXPECT_EQ(st.processStages[0], L"stage 1");
  EXPECT_EQ(st.processPos, 50);
}

}  // namespace
