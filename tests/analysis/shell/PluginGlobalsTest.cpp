// The plug-in's global working objects: created together, freed together, g_pCurModel never owning.
#include <gtest/gtest.h>

#include "drawing/CZiziRedave.h"
#include "fea/CFsbModel.h"
#include "members/pile/CSoilData.h"
#include "members/pile/CSoilModel.h"
#include "model/CBaseModel.h"
#include "shell/PluginGlobals.h"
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

TEST(PluginGlobals, ProgressCallbackReturnsZero) {
  EXPECT_EQ(FeaProgressCallback(L"0:00:01.00", L"stage", nullptr, 50), 0);
  EXPECT_EQ(FeaProgressCallback(nullptr, nullptr, nullptr, -1), 0);
}

}  // namespace
