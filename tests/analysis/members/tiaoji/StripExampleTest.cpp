// The "strips" example: four strip footings under 240 mm walls in an L (corner at node 0), dead 150 and
// live 30 kN/m, read into the analysis model and designed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "model/RunContext.h"
#include "fea/CFsbModel.h"
#include "stages/PostLoadTopology.h"
#include "analysis/model/ModelFixture.h"
#include "io/CBaseReader.h"
#include "model/CCalPara.h"
#include "session/ProjectFiles.h"
#include "model/CDijiCap.h"
#include "members/tiaoji/CTiaoji.h"
#include "members/tiaoji/TiaojiSteps.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "winapi/PathMap.h"
#include "analysis/model/DecoyGlobals.h"

namespace {

namespace fs = std::filesystem;

fs::path StripsExampleFolder() {
  const char* bin = std::getenv("VEZA_BIN_DIR");
  std::string dir = bin != nullptr ? std::string(bin) : fs::current_path().string() + "/x";
  dir = dir.substr(0, dir.find_last_of('/'));
  return fs::path(dir) / "examples" / "strips";
}

class StripsExample : public ::testing::Test {
 protected:
  void SetUp() override {
    g_fDbVersion = 1.5f;
    SetProjectPath(CString(ToWindowsPath(StripsExampleFolder().string()).c_str()));
  }
  void TearDown() override {
    FreeCombKindLists();
    DeleteMainModel();
    g_pCurModel = nullptr;
    SetProjectPath(CString());
  }
};

// Overlap at the corner: 2000 · 2000 / 8 = 500,000 mm² for each of the two footings there; A'/A =
// 1 − 1,000,000 / (4 · 2000 · 6000) = 0.97917. Bearing 150 + 1.6 · 20 · (1.5 − 0.5) = 182 kPa.
// Under 1.3 D + 1.5 L: p = 240 / 2 = 120 kPa; with C20, HRB335 and cover 40 the wall-face steel
// 46.464e6 / (0.9 · 300 · 450) = 382.4 mm²/m.
TEST_F(StripsExample, OverlapBearingAndDesignOfTheL) {
  ASSERT_EQ(ReadMainModelAfresh(), 1);
  CBaseModel& m = *g_pMainModel;
  ASSERT_EQ(m.m_aTiaoji.GetSize(), 4);
  BuildModelTopology(m, g_pFsbModel);
  BuildCombKindLists();
  m.CreateMemberResults();
  BuildTiaojiGroups(m);
  ASSERT_EQ(m.m_aTiaojiGroup.GetSize(), 1);
  CalcuTiaojiAreaRatio(m, 1);
  ApplyTiaojiDijiCapPara(m);
  CCalPara& p = *m.m_pCalPara;
  p.nBetonLevel[CCalPara::kTJ] = 20;
  p.nSteelLevel[CCalPara::kTJ] = 3;
  p.nBHC[CCalPara::kTJ] = 40;
  {
    // The design takes its model, lists and soil by argument: the shared ones emptied meanwhile.
    const DecoyGlobals decoy;
    DesignAllTiaoji(RunContextOf(m, decoy.Fsb(), decoy.Lists(), decoy.Quasi(), {decoy.Soil(), decoy.Column()}));
  }
  int atCorner = 0;
  for (const CTiaoji* t : m.m_aTiaoji) {
    SCOPED_TRACE(t->m_nIndex);
    EXPECT_NEAR(t->m_dAreaRatio, 1 - 1e6 / 48e6, 1e-9);
    EXPECT_NEAR(t->m_pDijiCap->fa, 182.0, 1e-6);
    EXPECT_DOUBLE_EQ(t->GetWallThick(m), 240.0);
    const double over = t->GetOverlapArea(m);
    EXPECT_TRUE(over == 0.0 || over == 500000.0) << over;
    atCorner += over == 500000.0 ? 1 : 0;
    const CTiaojiResult* c = t->GetResult(0, 1);
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(c->m_nCombKind, 1);
    EXPECT_NEAR(c->m_fPkAvg, 120.0, 0.01);
    EXPECT_NEAR(c->m_fAs, 382.4, 382.4 * 0.005);
  }
  EXPECT_EQ(atCorner, 2);
}

}  // namespace
