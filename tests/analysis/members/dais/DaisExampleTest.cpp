// The five four-pile caps of the "footings" example designed under the Chinese codes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "fea/PostLoadTopology.h"
#include "io/CBaseReader.h"
#include "io/ProjectFiles.h"
#include "members/dais/CDais.h"
#include "members/dais/DaisSteps.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "winapi/PathMap.h"

namespace {

namespace fs = std::filesystem;

fs::path Example(const char* name) {
  const char* bin = std::getenv("VEZA_BIN_DIR");
  std::string dir = bin != nullptr ? std::string(bin) : fs::current_path().string() + "/x";
  dir = dir.substr(0, dir.find_last_of('/'));
  return fs::path(dir) / "examples" / name;
}

class FootingsCaps : public ::testing::Test {
 protected:
  void SetUp() override {
    CreateMainModel();
    g_pCurModel = g_pMainModel;
    g_fDbVersion = 1.5f;
    SetProjectPath(CString(ToWindowsPath(Example("footings").string()).c_str()));
  }
  void TearDown() override {
    DeleteMainModel();
    g_pCurModel = nullptr;
    SetProjectPath(CString());
  }
};

// Hand values: 2400 × 2400 × 1000 cap, C30 (ft 1.43), cover 40 → h0 950; 600 column; round piles of 400
// (width 320) at ±800; 1.3 × 1200 + 1.5 × 400 = 2160 kN, 540 kN a pile.
TEST_F(FootingsCaps, FourPileCapsUnderTheFirstCombination) {
  CBaseReader r;
  ASSERT_EQ(r.ReadAll(), 1);
  CBaseModel& m = *g_pMainModel;
  BuildModelTopology();
  m.ApplyMaterialsAndPlateLoads();
  BuildCombKindLists();
  m.CreateMemberResults();
  SetAllDaisCalcuType();
  DesignAllDais();
  ASSERT_EQ(m.m_aDais.GetSize(), 5);

  const double h0 = 950, ft = 1.43, bhp = 1.0 - 0.1 * (1000 - 800) / 1200;
  // Column punching, GB 50007-2011 8.5.19: a0 = 800 − 160 − 300 = 340.
  const double b0 = 0.84 / (340 / h0 + 0.2);
  const double colPunch = 2 * (b0 * (600 + 340) * 2) * bhp * ft * h0 * 0.001 / 2160;
  // Corner pile, 8.5.20: c1 = c2 = 1200 − 640 = 560, a1 = 340.
  const double b1 = 0.56 / (340 / h0 + 0.2);
  const double pilePunch = 2 * b1 * (560 + 170) * bhp * ft * h0 * 0.001 / 540;
  // Shear at the column face, 8.5.21: span 340, b 2400, two piles of 540 beyond.
  const double shear = 1.75 / (340 / h0 + 1) * std::pow(800 / h0, 0.25) * ft * 2400 * h0 * 0.001 / 1080;
  // Bending at the column face: 2 × 540 × 0.5 m = 540 kN·m over 2400 mm, HRB335 (300 N/mm²).
  const double as = 540e9 / (300 * 0.9 * h0 * 2400);
  for (const CDais* d : m.m_aDais) {
    SCOPED_TRACE(d->m_nIndex);
    EXPECT_EQ(d->m_nCalcuType, 16);
    const CDaisResult* res = d->GetCombResult(0);
    ASSERT_NE(res, nullptr);
    EXPECT_EQ(res->m_nKind, 1);
    EXPECT_NEAR(res->Nmax, 540.0, 0.05);
    EXPECT_NEAR(res->Nmin, 540.0, 0.05);
    EXPECT_NEAR(res->Navg, 540.0, 0.05);
    EXPECT_NEAR(res->RS_ColPunch, 3.50, 3.50 * 0.02);
    EXPECT_NEAR(res->RS_ColPunch, colPunch, 0.005);
    EXPECT_NEAR(res->RS_PilePunch, pilePunch, 0.005);
    EXPECT_NEAR(res->RS_Shear, shear, 0.005);
    EXPECT_NEAR(res->Mx, 540.0, 0.05);
    EXPECT_NEAR(res->My, 540.0, 0.05);
    EXPECT_NEAR(res->Asx, as, 0.5);
    EXPECT_NEAR(res->Asy, as, 0.5);
    // Standard combination D + L: weight and soil enter, (1600 + 144) / 4 = 436 kN.
    const CDaisResult* k = d->GetCombResult(2);
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->m_nKind, 2);
    EXPECT_NEAR(d->m_dSelfWeight, 144.0, 1e-6);
    EXPECT_NEAR(k->Navg, 436.0 + d->m_dSoilG * 2.4 * 2.4 / 4, 0.05);
  }
}

}  // namespace

namespace {

class CapsExample : public FootingsCaps {
 protected:
  void SetUp() override {
    FootingsCaps::SetUp();
    SetProjectPath(CString(ToWindowsPath(Example("caps").string()).c_str()));
  }
};

// Standard combination D + L (combination 3): (1600 kN + self weight) shared by the piles; weights at
// 25 kN/m³: two-pile 2.8 × 1.0 × 1.0, triangle by its outline, sloped 2.4² × 0.6 + frustum
// (5.76 + 1.44 + √(5.76 × 1.44)) × 0.4 / 3, circle π × 1.5² × 1.0 (the twelve-point outline is
// 3 × 1.5² = 6.75 m²), square 2.4² × 1.0.
TEST_F(CapsExample, EveryCapCarriesItsColumnAndWeight) {
  CBaseReader r;
  ASSERT_EQ(r.ReadAll(), 1);
  CBaseModel& m = *g_pMainModel;
  BuildModelTopology();
  m.ApplyMaterialsAndPlateLoads();
  BuildCombKindLists();
  m.CreateMemberResults();
  DesignAllDais();
  ASSERT_EQ(m.m_aDais.GetSize(), 5);
  const double pi = 3.14159265358979323846;
  const double sloped = 5.76 * 0.6 + (5.76 + 1.44 + std::sqrt(5.76 * 1.44)) * 0.4 / 3;
  const struct {
    int piles, type;
    double volume;
  } rows[] = {{2, 3, 2.8}, {3, 13, m.m_aDais[1]->m_pDef->GetArea() * 1e-6}, {4, 16, sloped}, {4, 19, pi * 1.5 * 1.5},
              {4, 16, 5.76}};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    const CDais* d = m.m_aDais[i];
    EXPECT_EQ(d->m_aPile.GetSize(), rows[i].piles);
    EXPECT_EQ(d->m_nCalcuType, rows[i].type);
    EXPECT_NEAR(d->m_dSelfWeight, rows[i].volume * 25, 1e-6);
    const CDaisResult* k = d->GetCombResult(2);
    ASSERT_NE(k, nullptr);
    EXPECT_NEAR(k->Navg, (1600 + rows[i].volume * 25) / rows[i].piles, 0.05);
  }
}

}  // namespace
