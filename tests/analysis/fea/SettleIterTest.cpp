// Settlement iteration: iteration count and tolerance bounds, divergence stop, the two file modes, and the
// quasi-permanent summary of the footings, with the stiffness services replaced by scripted ones.
#include <gtest/gtest.h>

#include <vector>

#include "analysis/model/DecoyGlobals.h"
#include "stages/CurrentRun.h"
#include "fea/CFeaPlate.h"
#include "fea/CFeaPoint.h"
#include "fea/CFeaResults.h"
#include "stages/SettleIteration.h"
#include "model/CCalPara.h"
#include "members/dais/CDais.h"
#include "members/duji/CDuji.h"
#include "members/pile/CPile.h"
#include "members/pile/CSoilData.h"
#include "members/pile/CSoilModel.h"
#include "model/CBaseModel.h"
#include "model/CLoad.h"
#include "model/CLoadComb.h"

namespace settle_iter_test {

namespace {

// Scripted services: each stiffness pass returns the next record of the script (the last one repeated).
struct Script {
  std::vector<SettleIterRecord> records;
  std::vector<int> converged;  // for the single-file mode
  int passes = 0;
  int runs = 0;
  int normalStiffness = 0;
  int cacheBuilt = 0, cacheCleared = 0;
  std::vector<int> steps;  // handed to the single-file mode's update
} g_script;

SettleIterRecord Record(int unconverged, double maxError, double avgError) {
  SettleIterRecord r;
  r.nUnconverged[1] = unconverged;
  r.dMaxError[1] = maxError;
  r.dAvgError[0] = r.dAvgError[1] = r.dAvgError[2] = avgError;
  return r;
}

class SettleIter : public ::testing::Test {
 protected:
  void SetUp() override {
    g_script = Script();
    services.hasGeology = [](const RunContext&) { return 1; };
    services.useNormalPileStiffness = [](const RunContext&) { ++g_script.normalStiffness; };
    services.buildSoilCache = [](const RunContext&) { ++g_script.cacheBuilt; };
    services.clearSoilCache = [](const RunContext&) { ++g_script.cacheCleared; };
    services.countElements = [](const RunContext&, int& piles, int& plates, int& beams) {
      piles = 0;
      plates = 10;
      beams = 0;
    };
    services.assembleInitSprings = nullptr;
    services.updateStiffness = [](const RunContext&, SettleIterRecord& r) {
      const auto& s = g_script.records;
      r = s[std::min<size_t>(g_script.passes++, s.size() - 1)];
    };
    services.updateStiffnessAndCheck = [](const RunContext&, int step, SettleIterRecord& r) {
      g_script.steps.push_back(step);
      const auto& s = g_script.records;
      const size_t k = std::min<size_t>(g_script.passes++, s.size() - 1);
      r = s[k];
      return g_script.converged[std::min(k, g_script.converged.size() - 1)];
    };
    services.runInitModel = [](const RunContext&) {
      ++g_script.runs;
      return 1;
    };
    services.beamQuasiValues = nullptr;

    CreateMainModel();
    g_pCurModel = g_pMainModel;
    CBaseModel& m = *g_pMainModel;
    auto* node = new CFeaPoint();
    node->m_nIndex = 0;
    m.m_aFeaPoint.Add(node);
    auto* load = new CLoad();
    load->nNumber = 0;
    load->nSet = 0;
    load->nType = 101;
    m.m_aLoad.Add(load);
    int number = 0, type = 101;
    m.AddCaseResults(&number, &type, 1);
    auto* comb = new CLoadComb();
    comb->nIndex = 0;
    comb->nType = 3;
    comb->arrCoff.Add(1.0);
    comb->arrLoadType.Add(101);
    m.m_aLoadComb.Add(comb);
    g_nQuasiComb = 0;
    CCalPara& p = *m.m_pCalPara;
    p.nIterationCalMod = 1;
    p.CALMETHOD = 1;
  }
  void TearDown() override {
    g_nQuasiComb = -1;
    DeleteMainModel();
    g_pCurModel = nullptr;
  }
  CBaseModel& M() { return *g_pMainModel; }
  // Plate i of 1 m² × area with the dead-case pressure.
  void AddPlate(double areaM2, double pressure) {
    auto* p = new CFeaPlate();
    p->m_nIndex = static_cast<int>(M().m_aFeaPlate.GetSize());
    p->m_dArea = areaM2 * 1e6;
    auto* r = new CFeaPlateResult();
    r->dValue[0] = pressure;
    p->m_aCaseResult.Add(r);
    M().m_aFeaPlate.Add(p);
  }

  SettleIterServices services{};
  SettleIteration passes;
};

TEST_F(SettleIter, AtMostFiftyIterations) {
  M().m_pCalPara->nSettleIterMax = 80;
  AddPlate(1.0, 0.0);
  // 100 of 10 plates unconverged, 5 mm average error, errors falling: never converged, never diverging.
  for (int k = 0; k < 60; ++k) g_script.records.push_back(Record(100, 50.0 - 0.5 * k, 5.0));
  EXPECT_EQ(IterateSettlementMulti(CurrentRunContext(), 1, services, passes), 0);
  EXPECT_EQ(passes.passes, 50);
  EXPECT_EQ(g_script.runs, 51);  // before the first iteration and after each
  EXPECT_EQ(g_script.cacheBuilt, 1);
  EXPECT_EQ(g_script.cacheCleared, 1);
  EXPECT_EQ(M().m_aLoadComb[0]->nIndexNonL, 0);  // the initial model's only case is the combination
}

TEST_F(SettleIter, ZeroToleranceIsRaisedTo1em4) {
  AddPlate(1.0, 0.0);
  const struct {
    double tolerance, average;
    int converged, iterations;
  } rows[] = {{0.0, 5e-5, 1, 1}, {0.0, 2e-4, 0, 6}, {2.0, 1.9, 1, 1}, {2.0, 2.0, 0, 6}};
  for (const auto& r : rows) {
    g_script = Script();
    g_script.records = {Record(100, 10.0, r.average), Record(100, 9.0, r.average), Record(100, 8.0, r.average)};
    M().m_pCalPara->dSettleIterTol = r.tolerance;
    EXPECT_EQ(IterateSettlementMulti(CurrentRunContext(), 1, services, passes), r.converged) << r.tolerance << " " << r.average;
    EXPECT_EQ(passes.passes, r.iterations) << r.tolerance << " " << r.average;
  }
}

TEST_F(SettleIter, GrowingErrorsStopFromTheThirdIteration) {
  AddPlate(1.0, 0.0);
  g_script.records = {Record(10, 5.0, 3.0), Record(12, 6.0, 3.0), Record(12, 7.0, 3.0)};
  EXPECT_EQ(IterateSettlementMulti(CurrentRunContext(), 1, services, passes), 0);
  EXPECT_EQ(passes.passes, 3);
  EXPECT_EQ(g_script.runs, 3);  // the initial run and after iterations 1 and 2
}

TEST_F(SettleIter, FewUnconvergedElementsConverge) {
  AddPlate(1.0, 0.0);
  // 10 plates: fewer than 0.05 × 10 + 1 = 1.5 unconverged plates is enough, whatever the errors.
  g_script.records = {Record(2, 9.0, 9.0), Record(1, 9.0, 9.0)};
  EXPECT_EQ(IterateSettlementMulti(CurrentRunContext(), 1, services, passes), 1);
  EXPECT_EQ(passes.passes, 2);
}

TEST_F(SettleIter, SingleFileModeDecidesByTheStiffnessUpdate) {
  AddPlate(1.0, 0.0);
  g_script.records = {Record(3, 9.0, 9.0), Record(3, 9.0, 9.0)};
  g_script.converged = {0, 1};
  EXPECT_EQ(IterateSettlementSingle(CurrentRunContext(), 1, services, passes), 1);
  EXPECT_EQ(passes.passes, 2);
  EXPECT_EQ(g_script.runs, 2);
  EXPECT_EQ(g_script.steps, (std::vector<int>{0, 1}));
}

// The iteration returns its passes; the session's record of the last analysis is the staged run's to
// store and stays as it was.
TEST_F(SettleIter, PassesAreReturnedAndTheSessionsLeftAlone) {
  AddPlate(1.0, 0.0);
  g_script.records = {Record(2, 9.0, 9.0), Record(1, 8.0, 7.0)};
  const int savedCount = g_nSettleIterations;
  const SettleIterRecord saved = g_settleIterRecords[1];
  g_nSettleIterations = 7;
  g_settleIterRecords[1] = Record(40, 4.0, 4.0);
  const SettleIteration result = RunSettlementIteration(CurrentRunContext(), services);
  EXPECT_EQ(result.passes, 2);
  EXPECT_EQ(result.records[1].nUnconverged[1], 1);
  EXPECT_EQ(result.records[1].nSum, 1);
  EXPECT_EQ(result.records[1].dMaxAll, 8.0);
  EXPECT_EQ(result.records[2].nSum, 0);
  EXPECT_EQ(g_nSettleIterations, 7);
  EXPECT_EQ(g_settleIterRecords[1].nUnconverged[1], 40);
  g_nSettleIterations = savedCount;
  g_settleIterRecords[1] = saved;
}

TEST_F(SettleIter, NoIterationMakesNoInitialRun) {
  AddPlate(1.0, 0.0);
  M().m_pCalPara->nIterationCalMod = 0;
  g_script.records = {Record(1, 1.0, 1.0)};
  RunSettlementIteration(CurrentRunContext(), services);
  EXPECT_EQ(g_script.runs, 0);
  EXPECT_EQ(g_script.passes, 0);
  EXPECT_EQ(g_script.normalStiffness, 1);
  // Without the calculation method the iteration only resets the combination's source.
  M().m_pCalPara->CALMETHOD = 0;
  EXPECT_EQ(IterateSettlementMulti(CurrentRunContext(), 1, services, passes), 0);
  EXPECT_EQ(g_script.runs, 0);
  EXPECT_EQ(M().m_aLoadComb[0]->nIndexNonL, -1);
}

TEST_F(SettleIter, FootingSummaryOfItsPlatesOnly) {
  M().m_pCalPara->nIterationCalMod = 0;
  AddPlate(1.0, 100.0);
  AddPlate(3.0, 200.0);
  auto* withPlates = new CDuji();
  withPlates->m_bFeaPlate = 1;
  withPlates->m_nRegion = 0;
  withPlates->m_aPlate.Add(0);
  withPlates->m_aPlate.Add(1);
  auto* without = new CDuji();
  without->m_bFeaPlate = 1;
  without->m_nRegion = 0;
  auto* kept = new CDujiResult();
  kept->m_fPmax = 123.0f;
  kept->m_fPavg = 45.0f;
  without->m_aCombResult.Add(kept);
  M().m_aDuji.Add(withPlates);
  M().m_aDuji.Add(without);
  RunSettlementIteration(CurrentRunContext(), services);
  // Area-weighted mean (100 × 1 + 200 × 3) / 4 = 175 kPa.
  ASSERT_EQ(withPlates->m_aCombResult.GetSize(), 1);
  EXPECT_FLOAT_EQ(withPlates->m_aCombResult[0]->m_fPmax, 200.0f);
  EXPECT_FLOAT_EQ(withPlates->m_aCombResult[0]->m_fPmin, 100.0f);
  EXPECT_FLOAT_EQ(withPlates->m_aCombResult[0]->m_fPavg, 175.0f);
  EXPECT_FLOAT_EQ(without->m_aCombResult[0]->m_fPmax, 123.0f);
  EXPECT_FLOAT_EQ(without->m_aCombResult[0]->m_fPavg, 45.0f);
  EXPECT_EQ(M().m_aFeaPlate[0]->m_aCombResult.GetSize() == 0 || M().m_aFeaPlate[0]->m_aCombResult[0] == nullptr, true);
}

// Three piles of 300, 600 and 900 kN under a 2 m × 3 m cap: largest 900, smallest 300, mean 600; with
// "nDaisMode" 0 the additional pressure is 1800 / 6 = 300 kPa less the overburden 18 × 2 m = 36 kPa.
TEST_F(SettleIter, CapSummaryOfItsPileReactions) {
  M().m_pCalPara->nIterationCalMod = 0;
  M().m_aDaisDef.Add(new CDaisDef());
  auto* cap = new CDais();
  cap->m_nIndex = 0;
  cap->m_nDef = 0;
  cap->m_bFea = 1;
  cap->m_poly.AddVertex(gePoint2d(0, 0));
  cap->m_poly.AddVertex(gePoint2d(2000, 0));
  cap->m_poly.AddVertex(gePoint2d(2000, 3000));
  cap->m_poly.AddVertex(gePoint2d(0, 3000));
  cap->m_pt = gePoint2d(1000, 1500);
  M().m_aDais.Add(cap);
  for (double n : {300.0, 600.0, 900.0}) {
    auto* pile = new CPile();
    pile->m_nIndex = static_cast<int>(M().m_aPile.GetSize());
    pile->m_nDais = 0;
    auto* r = new CPileResult();
    r->dValue[0] = n;
    pile->m_aCaseResult.Add(r);
    cap->m_aPile.Add(pile->m_nIndex);
    M().m_aPile.Add(pile);
  }
  auto* other = new CDais();  // outside the finite-element model: untouched
  other->m_nDef = 0;
  other->m_aPile.Add(0);
  M().m_aDais.Add(other);
  cap->m_dBotElevat = -2.0;
  M().m_pCalPara->Elev_OutRoom = 0.0;
  M().m_pCalPara->fSoil_GG = 18.0;
  M().m_pCalPara->nDaisMode = 0;
  {
    // The run's model, parameters and geology handed down, the current ones a decoy.
    const RunContext run = CurrentRunContext();
    const DecoyGlobals decoy;
    RunSettlementIteration(run, services);
  }
  ASSERT_EQ(cap->m_aCombResult.GetSize(), 1);
  EXPECT_FLOAT_EQ(cap->m_aCombResult[0]->Nmax, 900.0f);
  EXPECT_FLOAT_EQ(cap->m_aCombResult[0]->Nmin, 300.0f);
  EXPECT_FLOAT_EQ(cap->m_aCombResult[0]->Navg, 600.0f);
  EXPECT_NEAR(cap->m_dNetPress, 264.0, 1e-9);
  EXPECT_EQ(other->m_aCombResult.GetSize(), 0);
  for (const CPile* p : M().m_aPile) EXPECT_TRUE(p->m_aCombResult.GetSize() == 0 || p->m_aCombResult[0] == nullptr);
}

// With geological data the quasi-permanent combination is used for the soil checks and maps onto the
// initial model's run (source 0): the summary reads those results, 80 and 160 kPa, not the case sums.
TEST_F(SettleIter, FootingSummaryReadsTheInitialModelRun) {
  M().m_pCalPara->nIterationCalMod = 0;
  AddPlate(1.0, 100.0);
  AddPlate(3.0, 200.0);
  const double own[2] = {80.0, 160.0};
  for (int i = 0; i < 2; ++i) {
    auto* r = new CFeaPlateResult();
    r->dValue[0] = own[i];
    M().m_aFeaPlate[i]->m_aSrcResult.Add(r);
  }
  M().m_aLoadComb[0]->nIndexNonL = 0;
  auto* d = new CDuji();
  d->m_bFeaPlate = 1;
  d->m_nRegion = 0;
  d->m_aPlate.Add(0);
  d->m_aPlate.Add(1);
  M().m_aDuji.Add(d);
  g_pSoilModel = new CSoilModel;
  g_pSoilModel->m_aBorehole.Add(new CSoilData);
  RunSettlementIteration(CurrentRunContext(), services);
  delete g_pSoilModel;
  g_pSoilModel = nullptr;
  ASSERT_EQ(d->m_aCombResult.GetSize(), 1);
  EXPECT_FLOAT_EQ(d->m_aCombResult[0]->m_fPmax, 160.0f);
  EXPECT_FLOAT_EQ(d->m_aCombResult[0]->m_fPmin, 80.0f);
  EXPECT_FLOAT_EQ(d->m_aCombResult[0]->m_fPavg, 140.0f);  // (80 × 1 + 160 × 3) / 4
}

}  // namespace

}  // namespace settle_iter_test
