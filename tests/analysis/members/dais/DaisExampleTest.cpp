// The five four-pile caps of the "footings" example designed under the Chinese codes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "members/dais/CDaisSectEdition.h"
#include "members/pile/CSoilModel.h"
#include "model/RunContext.h"
#include "stages/SoilOfRun.h"
#include "stages/PostLoadTopology.h"
#include "codes/MaterialStrength.h"
#include "analysis/model/ModelFixture.h"
#include "io/CBaseReader.h"
#include "model/CCalPara.h"
#include "session/ProjectFiles.h"
#include "members/dais/CDais.h"
#include "members/dais/CDaisSectEdition.h"
#include "members/dais/DaisDesign.h"
#include "members/dais/DaisSteps.h"
#include "members/punch/PunchCapCodes.h"
#include "fea/CFsbModel.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "winapi/PathMap.h"
#include "analysis/model/DecoyGlobals.h"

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
  ASSERT_EQ(ReadMainModelAfresh(), 1);
  CBaseModel& m = *g_pMainModel;
  BuildModelTopology(m, g_pFsbModel);
  m.ApplyMaterialsAndPlateLoads();
  BuildCombKindLists();
  m.CreateMemberResults();
  SetAllDaisCalcuType(m);
  {
    // The design takes its model, lists and slab model by argument: the shared ones emptied meanwhile.
    const DecoyGlobals decoy;
    DesignAllDais(RunContextOf(decoy.Model(), decoy.Fsb(), decoy.Lists(), decoy.Quasi(),
                               SoilState{decoy.Soil(), decoy.Column()}));
  }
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
// 25 kN/m³: two-pile 2.8 × 1.0 × 1.0, triangle by its outline, two-step 2.4² × 0.6 + 1.2² × 0.4
// = 4.032 m³ (100.8 kN; a frustum upper step would give 4.8 m³), circle π × 1.5² × 1.0 (the
// twelve-point outline is 3 × 1.5² = 6.75 m²), square 2.4² × 1.0.
TEST_F(CapsExample, EveryCapCarriesItsColumnAndWeight) {
  ASSERT_EQ(ReadMainModelAfresh(), 1);
  CBaseModel& m = *g_pMainModel;
  BuildModelTopology(m, g_pFsbModel);
  m.ApplyMaterialsAndPlateLoads();
  BuildCombKindLists();
  m.CreateMemberResults();
  DesignAllDais(RunContextOf(m, g_pFsbModel, g_CombKindLists, g_nQuasiComb, SoilOfRun()));
  ASSERT_EQ(m.m_aDais.GetSize(), 5);
  const double pi = 3.14159265358979323846;
  const double twoStep = 2.4 * 2.4 * 0.6 + 1.2 * 1.2 * 0.4;
  const struct {
    int piles, type;
    double volume;
  } rows[] = {{2, 3, 2.8}, {3, 7, m.m_aDais[1]->m_pDef->GetArea() * 1e-6}, {4, 16, twoStep}, {4, 19, pi * 1.5 * 1.5},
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
  EXPECT_NEAR(m.m_aDais[2]->m_dSelfWeight, 100.8, 1e-6);
}

}  // namespace

namespace {

// The "footings" caps under EC2 and ACI 318M-14, combination 1 (540 kN a pile). Cap 2400 × 2400 × 1000,
// as = 50 → d 950; round piles of 400 (full size) at ±800: corner c1 = c2 = 1200 − 600 = 600, a1 = 600 − 300
// = 300; column 600 with a spread of 1800².
class FootingsCapsIntl : public FootingsCaps {
 protected:
  CBaseModel& Run(int code) {
    EXPECT_EQ(ReadMainModelAfresh(), 1);
    CBaseModel& m = *g_pMainModel;
    m.m_nCodeType = code;
    BuildModelTopology(m, g_pFsbModel);
    m.ApplyMaterialsAndPlateLoads();
    BuildCombKindLists();
    m.CreateMemberResults();
    DesignAllDais(RunContextOf(m, g_pFsbModel, g_CombKindLists, g_nQuasiComb, SoilOfRun()));
    return m;
  }
};

TEST_F(FootingsCapsIntl, Eurocode2ChecksByHand) {
  CBaseModel& m = Run(1);
  ASSERT_EQ(m.m_aDais.GetSize(), 5);
  const CCalPara& p = *m.m_pCalPara;
  float fyk = 0, fykc = 0;
  GetRebarFyk(&p, p.nSteelLevel[CCalPara::kDAIS], &fyk, &fykc);
  const double fck = 30, d = 950, acc = p.EuroConcreteCoef, pi = 3.14159265358979323846;
  // Bending steel stays below the minimum: ρ = max(0.078 fck^(2/3) / fyk, 0.0013, user minimum).
  const double rho = std::max({0.078 * std::pow(fck, 2.0 / 3.0) / fyk, 0.0013, p.MINGJ[CCalPara::kDAIS]});
  const double k = 1 + std::sqrt(200 / d);
  auto vOf = [&](double enhance) {
    return std::max(0.12 * k * std::cbrt(100 * rho * fck), 0.035 * std::pow(k, 1.5) * std::sqrt(fck)) * enhance;
  };
  // Corner pile: u1 = (600 − 200) × 2 + (2 × 300 + 400) π / 4; 2d / a with a = 300 raised to d/2
  // (EN 1992-1-1 6.2.2(6)) → 4.
  const double pile = vOf(4.0) * (800 + 1000 * pi / 4) * d / 1000 / 540;
  // Face of the pile: 0.5 ν fcd u0 d, u0 = 400 π.
  const double face = 0.6 * (1 - fck / 250) * 0.5 * fck * acc / 1.5 * 400 * pi * d / 1000 / 540;
  // One-way shear near the column face: av below 0.5d counts as 0.5d (EN 1992-1-1 6.2.2(6)) → β 0.25,
  // b 2400, two piles beyond.
  const double shear = vOf(1.0) * 2400 * d / 1000 / 0.25 / 1080;
  // Partially loaded area: 600² at fcd spread at 1:2 over the 1000 depth to 1600², √(1600² / 600²) = 8/3
  // (the pile heads, 2 × 400 / 400 = 2 from the edge, give √4 over 540 kN: more).
  const double local = 360000 * fck * acc / 1.5 * (1600.0 / 600.0) / 1000 / 2160;
  // Column punching: the piles' inner faces lie a = 800 − 200 − 300 = 300 from the column, within 2d, so
  // the perimeter runs at 300: u1 = 4 × 600 + 2π × 300, raised by 2d / a with a taken at least d/2 = 475
  // (EN 1992-1-1 6.2.2(6)) → 4; no pile centre inside, V = 2160.
  const double u1 = 2400 + 2 * pi * 300;
  const double colPunch = vOf(2 * d / 475) * u1 * d / 1000 / 2160;
  // Loaded face: 0.5 ν fcd over u0 = 2400.
  const double colFace = 0.6 * (1 - fck / 250) * 0.5 * fck * acc / 1.5 * 2400 * d / 1000 / 2160;
  for (const CDais* cap : m.m_aDais) {
    SCOPED_TRACE(cap->m_nIndex);
    const CDaisResult* res = cap->GetCombResult(0);
    ASSERT_NE(res, nullptr);
    EXPECT_NEAR(res->Navg, 540.0, 0.05);
    EXPECT_NEAR(res->Mx, 540.0, 0.05);
    EXPECT_NEAR(res->RS_PilePunch, std::min(pile, face), 0.005);
    EXPECT_NEAR(res->RS_Shear, shear, 0.005);
    EXPECT_NEAR(res->RS_LocalComp, local, 0.005);
    EXPECT_NEAR(res->RS_ColPunch, std::min(colPunch, colFace), 0.005 * colPunch);
    const auto* eu = dynamic_cast<const CDaisSectEU*>(cap->m_pSectEU);
    ASSERT_NE(eu, nullptr);
    ASSERT_EQ(eu->m_SecColPunch.GetSize(), 1);
    EXPECT_EQ(eu->m_SecColPunch[0].step, 1);
    EXPECT_NEAR(eu->m_SecColPunch[0].a, 300, 1e-6);  // where the perimeter stands, not the raised 475
    EXPECT_NEAR(eu->m_SecColPunch[0].d, d, 1e-6);
    EXPECT_NEAR(eu->m_SecColPunch[0].Pcr, u1, 0.005 * u1);
    ASSERT_EQ(eu->m_SecColShear.GetSize(), 1);
    EXPECT_NEAR(eu->m_SecColShear[0].u0, 2400, 1e-6);
    // The records keep the governing basic combination (the second one carries a moment).
    const CDaisResult* second = cap->GetCombResult(1);
    ASSERT_NE(second, nullptr);
    EXPECT_NEAR(eu->m_SecColPunch[0].RS, std::min(res->RS_ColPunch, second->RS_ColPunch), 1e-5);
    EXPECT_LE(eu->m_SecColShear[0].RS, colFace + 1e-6);
    EXPECT_GT(res->Asx, 0.0f);
    double rx = 0, ry = 0;
    ASSERT_EQ(cap->GetMaxRebarRatio(rx, ry), 1);
    EXPECT_NEAR(rx, rho, 1e-6);
    EXPECT_NEAR(ry, rho, 1e-6);
  }
  // Settled steel: the minimum ratio over d × 1000 per metre of the 2400 section.
  SettleAllDaisReinforcement(RunContextOf(m, nullptr, g_CombKindLists, -1, {}));
  for (const CDais* cap : m.m_aDais) {
    const auto* eu = dynamic_cast<const CDaisSectEU*>(cap->m_pSectEU);
    ASSERT_NE(eu, nullptr);
    EXPECT_NEAR(eu->Rsx, rho, 1e-7);
    EXPECT_NEAR(eu->Rsy, rho, 1e-7);
    EXPECT_NEAR(eu->Asx, rho * d * 1000, 0.05);
    EXPECT_NEAR(eu->Areax, d * 2400, 1.0);
    EXPECT_NEAR(eu->bx, 2400, 1e-3);
  }
}

TEST_F(FootingsCapsIntl, Aci318ChecksByHand) {
  CBaseModel& m = Run(2);
  ASSERT_EQ(m.m_aDais.GetSize(), 5);
  const CCalPara& p = *m.m_pCalPara;
  float fy = 0, fyc = 0;
  GetRebarFyk(&p, p.nSteelLevel[CCalPara::kDAIS], &fy, &fyc);
  const double fc = 30, d = 950, root = std::sqrt(fc);
  // Bending at the column face: M 540 kN·m over b0 2400, rectangular block.
  const double As = (d - std::sqrt(d * d - 540e6 / (0.3825 * fc * 2400))) * 0.85 * fc * 2400 / fy;
  // Corner piles: their faces a1 300 < d/2 = 475 from the column's, where ACI 318M-14 22.6.4.1 gives no
  // section: listed with their reaction, not checked, no ratio.
  // One-way shear through the pile centres 500 from the column face (within d, no pile beyond d): a deep
  // section with Vu 1080 (the piles on the line count) and Mu = 1080 × 0.5 about the face:
  // r = (d / 500)(3.5 − 2.5 Mu / (Vu d)), factor r (0.158 + 0.008 Vu d / Mu) below 0.83.
  const double ratio = 540e3 / (1080 * d), r = d / 500 * (3.5 - 2.5 * ratio);
  const double shear = 0.75 * r * (0.158 + 0.008 / ratio) * root * 2400 * d / 1000 / 1080;
  // Column punching at d/2: b0 = 4 × (600 + 950), the pile centres (±800) 25 mm outside the section (±775):
  // ACI 318M-14 13.4.2.5(c) counts (25 + 200)/400 = 0.5625 of each, V = 0.5625 × 2160 = 1215;
  // φvc = 0.75 × min(0.33, 0.17 (1 + 2), 0.083 (2 + 40 d / b0)) √fc.
  const double colPunch = 0.75 * 0.33 * root * 6200 * d / 1000 / (2160 * (25.0 + 200) / 400);
  // Bearing: 0.65 × 0.85 fc A1 × 2.
  const double bearing = 0.65 * 0.85 * fc * 360000 * 2 / 1000 / 2160;
  for (const CDais* cap : m.m_aDais) {
    SCOPED_TRACE(cap->m_nIndex);
    const CDaisResult* res = cap->GetCombResult(0);
    ASSERT_NE(res, nullptr);
    EXPECT_NEAR(res->Navg, 540.0, 0.05);
    EXPECT_NEAR(res->Asx, As / 2.4, 0.5);
    EXPECT_NEAR(res->Asy, As / 2.4, 0.5);
    EXPECT_EQ(res->RS_PilePunch, 50.0f);
    EXPECT_NEAR(res->RS_Shear, shear, 0.005);
    EXPECT_NEAR(res->RS_LocalComp, bearing, 0.005);
    EXPECT_NEAR(res->RS_ColPunch, colPunch, 0.002 * colPunch);
    const auto* us = dynamic_cast<const CDaisSectUS*>(cap->m_pSectUS);
    ASSERT_NE(us, nullptr);
    ASSERT_EQ(us->m_SecColPunch.GetSize(), 1);
    const CDaisSectUS::SecColPunch& rec = us->m_SecColPunch[0];
    EXPECT_EQ(rec.formula, 1);  // no pile inside the section
    EXPECT_NEAR(rec.len[0], 6200, 1e-6);
    EXPECT_NEAR(rec.dep[0], d, 1e-6);
    EXPECT_FLOAT_EQ(rec.Cp, 1.0f);
    ASSERT_EQ(us->m_SecCornerPile.GetSize(), 4);
    for (const CDaisSectUS::SecCornerPile& c : us->m_SecCornerPile) {
      EXPECT_EQ(c.formula, 0);
      EXPECT_NEAR(c.a1x, 300, 1e-3);
      EXPECT_NEAR(c.VEd3, 540, 0.05);
    }
  }
  // Settled steel: As over d × 2400, not below the ACI minimum on h / d.
  SettleAllDaisReinforcement(RunContextOf(m, nullptr, g_CombKindLists, -1, {}));
  const double rhoMin = std::max(CalcuDaisRhoMin_ACI(fc, fy, 1000, d), static_cast<double>(p.MINGJ[CCalPara::kDAIS]));
  const double rs = std::max(As / (d * 2400), rhoMin);
  for (const CDais* cap : m.m_aDais) {
    const auto* us = dynamic_cast<const CDaisSectUS*>(cap->m_pSectUS);
    ASSERT_NE(us, nullptr);
    EXPECT_NEAR(us->Rsx, rs, 1e-6);
    EXPECT_NEAR(us->Asx, rs * d * 1000, 1.0);
  }
}

// Column punching of the first cap in every basic combination through bodies that keep their section from
// the first combination on, in and out of order, against bodies built afresh for each one (the hand values of
// combination 1 are checked above): the same ratio bit for bit.
void KeptPunchingAgainstFresh(CBaseModel& m, int code) {
  CDais& cap = *m.m_aDais[0];
  std::vector<DaisPileRec> piles(kDaisPileBuffer);
  int np = 0;
  ASSERT_EQ(cap.MakePileBuffer_EUUS(m, piles.data(), np, kDaisPileBuffer), 1);
  double mat[9];
  BuildRigidCapMatrix({piles.data(), static_cast<size_t>(np)}, mat);
  PunchWorkspaceOwner work;
  const PunchInput ctx{m, g_CombKindLists, g_pFsbModel, work.ws};
  // The ratio of each basic combination from a body built for it alone.
  std::vector<int> basic;
  std::vector<float> fresh;
  for (int c = 0; c < m.m_aLoadComb.GetSize(); ++c) {
    const CDaisResult* res = cap.GetCombResult(c);
    if (res == nullptr || res->m_nKind != 1) continue;
    cap.CalcuCombPileReactions(RunContextOf(m, g_pFsbModel, g_CombKindLists, -1, {}), c,
                               {piles.data(), static_cast<size_t>(np)}, mat);
    const DaisPunchBodies one = code == 1 ? cap.MakePunchMembers_EU() : cap.MakePunchMembers_US();
    ASSERT_EQ(one.size(), 1u);
    auto* b = static_cast<CPunchMemberDaisBase*>(one[0].get());
    ResetPunchWorkspace(work.ws);
    b->m_pPileRec = piles.data();
    b->m_nPileRec = np;
    b->m_nComb = c;
    code == 1 ? static_cast<CPunchMemberEUDais*>(b)->CalcuColumnPunch(ctx)
              : static_cast<CPunchMemberUSDais*>(b)->CalcuColumnPunch(ctx);
    const int k = FindMinPunchRatio(work.ws);
    ASSERT_GE(k, 0) << c;
    basic.push_back(c);
    fresh.push_back(static_cast<float>(std::min(work.ws.pSectRec[k].dRatio, 50.0)));
  }
  ASSERT_GE(basic.size(), 2u);
  // The second combination carries a moment: a record carried over from another would show.
  EXPECT_NE(fresh[0], fresh[1]);
  // One body for every combination, in and out of order.
  const DaisPunchBodies kept = code == 1 ? cap.MakePunchMembers_EU() : cap.MakePunchMembers_US();
  for (std::size_t i : {0u, 1u, 1u, 0u, 1u}) {
    const int c = basic[i];
    CDaisResult* res = cap.GetCombResult(c);
    cap.CalcuCombPileReactions(RunContextOf(m, g_pFsbModel, g_CombKindLists, -1, {}), c,
                               {piles.data(), static_cast<size_t>(np)}, mat);
    res->RS_ColPunch = 50.0f;
    code == 1 ? cap.CheckColumnPunch_EU(ctx, c, {piles.data(), static_cast<size_t>(np)}, kept)
              : cap.CheckColumnPunch_US(ctx, c, {piles.data(), static_cast<size_t>(np)}, kept);
    EXPECT_EQ(res->RS_ColPunch, fresh[i]) << c;
  }
}

TEST_F(FootingsCapsIntl, Ec2KeptPunchingSectionsMatchFreshOnes) { KeptPunchingAgainstFresh(Run(1), 1); }

TEST_F(FootingsCapsIntl, AciKeptPunchingSectionsMatchFreshOnes) { KeptPunchingAgainstFresh(Run(2), 2); }

}  // namespace

namespace {

// The equilateral three-pile cap of "caps" (piles 1600 apart on a circle of 1600/√3, the long sides 500
// outside the pile lines, 1000 thick, h0 950, column 600, 2160 kN: 720 kN a pile) under the Chinese codes:
// JGJ 94-2008 5.9.2-3 and 5.9.8-2 by hand.
TEST_F(CapsExample, EquilateralThreePileCapByHand) {
  ASSERT_EQ(ReadMainModelAfresh(), 1);
  CBaseModel& m = *g_pMainModel;
  BuildModelTopology(m, g_pFsbModel);
  m.ApplyMaterialsAndPlateLoads();
  BuildCombKindLists();
  m.CreateMemberResults();
  RotateAllTriangleDais(m);
  DesignAllDais(RunContextOf(m, g_pFsbModel, g_CombKindLists, g_nQuasiComb, SoilOfRun()));
  const CDais* d = m.m_aDais[1];
  ASSERT_EQ(d->m_nCalcuType, 7);
  EXPECT_EQ(d->GetPileLayoutCode(m), 2);
  EXPECT_NEAR(d->m_dAng, 0.0, 1e-9);  // the column is square to the cap: no turn
  const CDaisResult* res = d->GetCombResult(0);
  ASSERT_NE(res, nullptr);
  EXPECT_NEAR(res->Nmax, 720.0, 0.05);
  // Inradius of the pile triangle 461.88, of the cap 961.88 (the section width), circumradius 1923.76.
  const double r0 = 1600 / std::sqrt(3.0) / 2, rin = r0 + 500, rout = 2 * rin;
  const double M = 720.0 / 3 * (1600 - std::sqrt(3.0) / 4 * 600) / 1000;
  EXPECT_NEAR(res->Mx, M, 0.01);
  EXPECT_NEAR(res->My, M, 0.01);
  const double fy = GetRebarDesignFy(m.m_pCalPara, m.m_pCalPara->nSteelLevel[CCalPara::kDAIS]);
  EXPECT_NEAR(res->Asx, M * 1e9 / (fy * 0.9 * 950 * rin), 0.5);
  // Base corner: the pile (width 320) at (−800, −461.88), its inner corner (−640, −301.88), the corner of
  // the cap at (−√3 rin, −rin): c = 1666.03 − 640, a = 640 − 300 (column face).
  const double bhp = 1 - 0.1 * 200 / 1200, ft = 1.43, t30 = std::tan(3.14159265358979323846 / 6);
  auto punch = [&](double c, double a) { return t30 * 0.56 / (std::max(a / 950, 0.25) + 0.2) * (2 * c + a) * bhp * ft * 950 * 0.001 / 720; };
  const double base = punch(std::sqrt(3.0) * rin - 640, 340);
  // Apex: the pile at (0, 923.76), its far side midpoint at y 763.76; c = rout − 763.76, a = 763.76 − 300,
  // both times cos 30°.
  const double g = std::cos(3.14159265358979323846 / 6);
  const double apex = punch((rout - (2 * r0 - 160)) * g, (2 * r0 - 160 - 300) * g);
  ASSERT_EQ(d->m_pSect->m_SecTriBottom.GetSize(), 2);
  ASSERT_EQ(d->m_pSect->m_SecTriTop.GetSize(), 1);
  EXPECT_NEAR(d->m_pSect->m_SecTriBottom[0].RS, base, 0.005);
  EXPECT_NEAR(d->m_pSect->m_SecTriTop[0].RS, apex, 0.005);
  EXPECT_NEAR(res->RS_PilePunch, std::min(base, apex), 0.005);
}

// The same cap's steel settled from its one triangle section: T = As·b0 over the concrete (h0 + as)·b0
// with b0 the inradius of the cap, 961.88; both directions on that section, raised to ρp.
TEST_F(CapsExample, EquilateralThreePileCapSettlesOnItsTriangleSection) {
  ASSERT_EQ(ReadMainModelAfresh(), 1);
  CBaseModel& m = *g_pMainModel;
  BuildModelTopology(m, g_pFsbModel);
  m.ApplyMaterialsAndPlateLoads();
  BuildCombKindLists();
  m.CreateMemberResults();
  RotateAllTriangleDais(m);
  DesignAllDais(RunContextOf(m, g_pFsbModel, g_CombKindLists, g_nQuasiComb, SoilOfRun()));
  SettleAllDaisReinforcement(RunContextOf(m, nullptr, g_CombKindLists, -1, {}));
  const CDais* d = m.m_aDais[1];
  ASSERT_EQ(d->GetPileLayoutCode(m), 2);
  const CDaisSect& s = *d->m_pSect;
  ASSERT_EQ(s.m_SecM.GetSize(), 1);
  // The section keeps the basic combination of the largest pile reaction.
  const int c = s.m_SecM[0].comb;
  double nmax = 0;
  for (INT_PTR k = 0; k < m.m_aLoadComb.GetSize(); ++k)
    if (const CDaisResult* res = d->GetCombResult(static_cast<int>(k)); res != nullptr && res->m_nKind == 1)
      nmax = std::max<double>(nmax, res->Nmax);
  ASSERT_NEAR(d->GetCombResult(c)->Nmax, nmax, 1e-3);
  const double rin = 1600 / std::sqrt(3.0) / 2 + 500, H = 950 + 50;
  const double M = nmax / 3 * (1600 - std::sqrt(3.0) / 4 * 600) / 1000;
  const double fy = GetRebarDesignFy(m.m_pCalPara, m.m_pCalPara->nSteelLevel[CCalPara::kDAIS]);
  const double As = M * 1e9 / (fy * 0.9 * 950 * rin);  // per metre of b0
  const double rho = std::max<double>(m.m_pCalPara->MINGJ[CCalPara::kDAIS], As / (H * 1000));
  EXPECT_NEAR(s.m_SecM[0].M, M, 0.01);
  EXPECT_NEAR(s.m_SecM[0].AsCalc, As, 0.5);
  EXPECT_NEAR(s.Areax, H * rin, 1.0);
  EXPECT_NEAR(s.bx, rin, 0.01);
  EXPECT_NEAR(s.Rsx, rho, 1e-6);
  EXPECT_NEAR(s.Asx, rho * H * 1000, 0.5);
  EXPECT_NEAR(s.m_SecM[0].AsMin, m.m_pCalPara->MINGJ[CCalPara::kDAIS] * H * 1000, 0.01);
  // y on the same section with the x minimum.
  EXPECT_NEAR(s.Areay, s.Areax, 1e-3);
  EXPECT_NEAR(s.by, rin, 0.01);
  EXPECT_NEAR(s.Asy, s.Asx, 1e-3);
  EXPECT_NEAR(s.Rsy, s.Rsx, 1e-9);
}

}  // namespace

namespace {

// Every cap of "caps" is designed under the three editions: 2160 kN shared by its piles in combination 1,
// bottom steel, and check ratios that are numbers in (0, 50].
TEST_F(CapsExample, EveryCapIsDesignedUnderEveryEdition) {
  for (int code : {0, 1, 2}) {
    SCOPED_TRACE(code);
    ASSERT_EQ(ReadMainModelAfresh(), 1);
    CBaseModel& m = *g_pMainModel;
    m.m_nCodeType = code;
    BuildModelTopology(m, g_pFsbModel);
    m.ApplyMaterialsAndPlateLoads();
    BuildCombKindLists();
    m.CreateMemberResults();
    RotateAllTriangleDais(m);
    DesignAllDais(RunContextOf(m, g_pFsbModel, g_CombKindLists, g_nQuasiComb, SoilOfRun()));
    for (const CDais* d : m.m_aDais) {
      SCOPED_TRACE(d->m_nIndex);
      const CDaisResult* res = d->GetCombResult(0);
      ASSERT_NE(res, nullptr);
      EXPECT_NEAR(res->Navg, 2160.0 / d->m_aPile.GetSize(), 0.05);
      EXPECT_GT(res->Asx, 0.0f);
      for (float v : {res->RS_PilePunch, res->RS_Shear, res->RS_LocalComp, res->RS_ColPunch}) {
        EXPECT_GT(v, 0.0f);
        EXPECT_LE(v, 50.0f);
      }
    }
    // The three-pile cap has its corner piles checked; under ACI their faces lie within d/2 of the column
    // (a 300 and 367 < 475), where no section is given: listed, not checked, no ratio.
    if (code != 2) {
      EXPECT_LT(m.m_aDais[1]->GetCombResult(0)->RS_PilePunch, 50.0f);
    } else {
      const auto* us = dynamic_cast<const CDaisSectUS*>(m.m_aDais[1]->m_pSectUS);
      ASSERT_NE(us, nullptr);
      ASSERT_EQ(us->m_SecTriBottom.GetSize() + us->m_SecTriTop.GetSize(), 3);
      for (const auto* list : {&us->m_SecTriBottom, &us->m_SecTriTop})
        for (const CDaisSectUS::SecTri& t : *list) {
          EXPECT_EQ(t.formula, 0);
          EXPECT_LT(t.a, t.d / 2);
          EXPECT_GT(t.VEd3, 0.0f);
        }
      EXPECT_EQ(m.m_aDais[1]->GetCombResult(0)->RS_PilePunch, 50.0f);
    }
  }
}

}  // namespace
