// Raft queries over its piles and plates: reactions by capacity, capacity list, base pressure.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "classlib/CException.h"
#include "fea/CFeaPlate.h"
#include "fea/CFeaResults.h"
#include "fea/CFsbModel.h"
#include "members/pile/CPile.h"
#include "members/raft/CRaft.h"
#include "model/CBaseMap.h"
#include "model/CZivPoly.h"
#include "members/raft/RaftQueries.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"

namespace {

class RaftQueries : public ::testing::Test {
 protected:
  void SetUp() override {
    m_saved = g_pCurModel;
    g_pCurModel = &m_model;
    auto* comb = new CLoadComb();
    comb->nType = 1;
    comb->arrCoff.Add(1.0);
    m_model.m_aLoadComb.Add(comb);
  }
  void TearDown() override { g_pCurModel = m_saved; }
  // A pile of its own definition (capacity ra, construction code means) with the case-0 reaction n.
  CPile* AddPile(double ra, double n, int means = 1) {
    auto* def = new CPileDef();
    def->F1 = ra;
    def->means = means;
    m_model.m_aPileDef.Add(def);
    auto* p = new CPile();
    p->m_nDef = static_cast<int>(m_model.m_aPileDef.GetSize() - 1);
    p->m_nOwner = 0;
    auto* r = new CPileResult();
    r->dValue[0] = n;
    p->m_aCaseResult.Add(r);
    m_model.m_aPile.Add(p);
    m_piles.push_back(p);
    return p;
  }
  int N() const { return static_cast<int>(m_piles.size()); }
  CBaseModel m_model;
  CBaseModel* m_saved = nullptr;
  std::vector<CPile*> m_piles;
};

TEST_F(RaftQueries, ReactionsByCapacityCountWithinOneKilonewton) {
  AddPile(999, 400);
  AddPile(1001, 600);
  AddPile(998.9, 5000);
  AddPile(1000, 7000, 8);  // anchor rod
  AddPile(2000, -50);
  double avg = 0, max = 0, min = 0;
  const double ra = 1000;
  {
    const RaftSpread s = SumPileReactions(m_model, m_piles.data(), N(), 0, &ra);
    avg = s.avg, max = s.max, min = s.min;
  }
  EXPECT_DOUBLE_EQ(avg, 500);  // 999 and 1001 only
  EXPECT_DOUBLE_EQ(max, 600);
  EXPECT_DOUBLE_EQ(min, 400);
  EXPECT_EQ(m_piles[0]->GetResult(m_model, 0, kResultComb), nullptr);  // combination results deleted again

  // All bearing piles: the anchor rod left out, the largest starts at 0.
  {
    const RaftSpread s = SumPileReactions(m_model, m_piles.data(), N(), 0, nullptr);
    avg = s.avg, max = s.max, min = s.min;
  }
  EXPECT_DOUBLE_EQ(avg, (400 + 600 + 5000 - 50) / 4.0);
  EXPECT_DOUBLE_EQ(min, -50);
  EXPECT_EQ(CountBearingPiles(m_model, m_piles.data(), N()), 4);

  // No pile of the capacity: zeros, no division by zero.
  const double none = 5000;
  {
    const RaftSpread s = SumPileReactions(m_model, m_piles.data(), N(), 0, &none);
    avg = s.avg, max = s.max, min = s.min;
  }
  EXPECT_EQ(avg, 0.0);
  EXPECT_EQ(max, 0.0);
  EXPECT_EQ(min, 0.0);
}

TEST_F(RaftQueries, NegativeReactionsKeepALargestOfZero) {
  AddPile(1000, -10);
  AddPile(1000, -30);
  double avg = 0, max = 1, min = 0;
  {
    const RaftSpread s = SumPileReactions(m_model, m_piles.data(), N(), 0, nullptr);
    avg = s.avg, max = s.max, min = s.min;
  }
  EXPECT_EQ(max, 0.0);
  EXPECT_EQ(min, -30.0);
  EXPECT_EQ(avg, -20.0);
}

TEST_F(RaftQueries, CapacityListAndAverage) {
  AddPile(80, 0);
  AddPile(80.5, 0);
  AddPile(81.2, 0);
  AddPile(500, 0, 8);
  CArray<double, double> list;
  CollectPileCapacities(m_model, m_piles.data(), N(), list, 1.0);
  ASSERT_EQ(list.GetSize(), 2);
  EXPECT_EQ(list[0], 80.0);
  EXPECT_EQ(list[1], 81.2);
  CollectPileCapacities(m_model, m_piles.data(), N(), list, 1.0);  // not cleared, nothing new
  EXPECT_EQ(list.GetSize(), 2);
  EXPECT_NEAR(AveragePileCapacity(m_model, m_piles.data(), N()), (80 + 80.5 + 81.2) / 3, 1e-12);
  EXPECT_EQ(AveragePileCapacity(m_model, nullptr, 0), 0.0);
}

TEST_F(RaftQueries, BasePressureDividesByTheAreaOnSoilSprings) {
  // Plates 2 m² at 100 kPa and 1 m² at 40 kPa (on springs), 1 m² at 200 kPa without springs:
  // (200 + 40 + 200) / 3 = 146.67.
  const double area[] = {2e6, 1e6, 1e6}, p[] = {100, 40, 200}, k[] = {20000, 20000, 0};
  double avg, max, min;
  {
    const RaftSpread s = SumBasePressure(area, p, k, 3);
    avg = s.avg, max = s.max, min = s.min;
  }
  EXPECT_NEAR(avg, 440e6 / 3e6, 1e-9);
  EXPECT_EQ(max, 200);
  EXPECT_EQ(min, 40);
  const double k0[] = {0, 0, 0};
  {
    const RaftSpread s = SumBasePressure(area, p, k0, 3);
    avg = s.avg, max = s.max, min = s.min;
  }
  EXPECT_DOUBLE_EQ(avg, 440e6);  // no plate on springs: the sum undivided
  {
    const RaftSpread s = SumBasePressure(area, p, k0, 0);
    avg = s.avg, max = s.max, min = s.min;
  }
  EXPECT_EQ(avg, 0.0);
  EXPECT_EQ(min, 0.0);
}

TEST_F(RaftQueries, RaftMembersReadTheirListsFromTheMemberMap) {
  auto* raft = new CRaft();
  m_model.m_aRaft.Add(raft);
  EXPECT_EQ(raft->GetPileNum(m_model, g_pFsbModel, 1), 0);  // no list: nothing, no failure
  double avg = 1, max = 1, min = 1;
  {
    const RaftSpread s = raft->GetPileReactionsByRa(m_model, 1000, 0);
    avg = s.avg, max = s.max, min = s.min;
  }
  EXPECT_EQ(avg, 0.0);
  for (CPile* p : {AddPile(999, 400), AddPile(1001, 600), AddPile(998.9, 5000), AddPile(1000, 7000, 8)})
    m_model.m_pBaseMap->SetRaftPile(raft, p);
  EXPECT_EQ(raft->GetPileNum(m_model, g_pFsbModel, 0), 3);
  {
    const RaftSpread s = raft->GetPileReactionsByRa(m_model, 1000, 0);
    avg = s.avg, max = s.max, min = s.min;
  }
  EXPECT_DOUBLE_EQ(avg, 500);
  raft->GetPileReactions(m_model, avg, max, min, 0);
  EXPECT_DOUBLE_EQ(avg, 2000);
  EXPECT_DOUBLE_EQ(max, 5000);
  CArray<double, double> list;
  raft->GetPileCapacityList(m_model, list, 1.0);
  ASSERT_EQ(list.GetSize(), 2);  // 999 and 1001; 998.9 lies within 1 kN of 999
  EXPECT_EQ(list[1], 1001.0);
  raft->GetAvgPileCapacity(m_model, avg);
  EXPECT_NEAR(avg, (999 + 1001 + 998.9) / 3, 1e-9);

  // With the region flag the region polygon's list replaces the raft's.
  auto* poly = new CZivPoly();
  m_model.m_aZivPoly.Add(poly);
  raft->nZivPolyIndex = 0;
  m_model.m_pBaseMap->m_mapZivPolyPile.Append(poly, m_piles[0]);
  EXPECT_EQ(raft->GetPileNum(m_model, g_pFsbModel, 1), 1);
  EXPECT_EQ(raft->GetPileNum(m_model, g_pFsbModel, 0), 3);
  EXPECT_EQ(raft->GetPlateNum(m_model), 0);
}

TEST_F(RaftQueries, BasePressureOfTheRaftsPlatesPerCombination) {
  // Plates 2 m² at 100 kPa and 1 m² at 40 kPa on springs, 1 m² at 200 kPa without (case 0); combination 1
  // doubles case 0, combination 2 repeats combination 1. Average (200 + 40 + 200) / 3 = 146.67 kPa.
  for (double c : {2.0, 2.0}) {
    auto* comb = new CLoadComb();
    comb->nType = 1;
    comb->arrCoff.Add(c);
    m_model.m_aLoadComb.Add(comb);
  }
  auto* raft = new CRaft();
  m_model.m_aRaft.Add(raft);
  int combs[] = {0, 1, 2};
  double maxP = 1, maxAvg = 1;
  int maxComb = 9, avgComb = 9;
  {
    const RaftPressurePeak peak = raft->GetMaxBasePressure(m_model, combs, 3);  // no plate
    maxP = peak.max, maxComb = peak.maxComb, maxAvg = peak.avg, avgComb = peak.avgComb;
  }
  EXPECT_EQ(maxP, 0.0);
  EXPECT_EQ(maxComb, 0);
  struct Plate {
    double area, p, k;
  };
  for (const Plate& q : {Plate{2e6, 100, 20000}, Plate{1e6, 40, 20000}, Plate{1e6, 200, 0}}) {
    auto* p = new CFeaPlate();
    p->m_dArea = q.area;
    p->m_dSoilK = q.k;
    auto* r = new CFeaPlateResult();
    r->dValue[0] = q.p;
    p->m_aCaseResult.Add(r);
    m_model.m_aFeaPlate.Add(p);
    m_model.m_pBaseMap->SetRaftFeaPlate(raft, p);
  }
  double avg, max, min;
  raft->GetBasePressure(m_model, avg, max, min, 0);
  EXPECT_NEAR(avg, 440.0 / 3, 1e-9);
  EXPECT_EQ(max, 200.0);
  EXPECT_EQ(min, 40.0);
  for (const CFeaPlate* p : m_model.m_aFeaPlate) EXPECT_EQ(p->CurGetResult(0, 1), nullptr);  // nothing left behind
  {
    const RaftPressurePeak peak = raft->GetMaxBasePressure(m_model, combs, 3);
    maxP = peak.max, maxComb = peak.maxComb, maxAvg = peak.avg, avgComb = peak.avgComb;
  }
  EXPECT_EQ(maxP, 400.0);
  EXPECT_EQ(maxComb, 1);  // combination 2 only ties
  EXPECT_NEAR(maxAvg, 880.0 / 3, 1e-9);
  EXPECT_EQ(avgComb, 1);
}

// VEZA_THREADS set for the life of the object, then restored.
class ThreadsSet {
 public:
  explicit ThreadsSet(const char* threads) {
    if (const char* was = std::getenv("VEZA_THREADS")) m_before = was;
    ::setenv("VEZA_THREADS", threads, 1);
  }
  ~ThreadsSet() {
    if (m_before) ::setenv("VEZA_THREADS", m_before->c_str(), 1);
    else ::unsetenv("VEZA_THREADS");
  }

 private:
  std::optional<std::string> m_before;
};

TEST_F(RaftQueries, BasePressureOfManyPlatesSideBySide) {
  // 3000 plates (several runs of plates on four threads): plate i of 1 m² (even i) or 2 m² (odd) at
  // i % 100 kPa in case 0, every tenth without springs; combination 1 doubles case 0. A stale result
  // in plate 7's slot goes as building and deleting its result would remove it.
  auto* comb = new CLoadComb();
  comb->nType = 1;
  comb->arrCoff.Add(2.0);
  m_model.m_aLoadComb.Add(comb);
  auto* raft = new CRaft();
  m_model.m_aRaft.Add(raft);
  constexpr int kPlates = 3000;
  double weighted = 0.0, onSprings = 0.0;
  for (int i = 0; i < kPlates; ++i) {
    auto* p = new CFeaPlate();
    p->m_dArea = i % 2 == 0 ? 1e6 : 2e6;
    p->m_dSoilK = i % 10 == 0 ? 0.0 : 20000.0;
    auto* r = new CFeaPlateResult();
    r->dValue[0] = i % 100;
    p->m_aCaseResult.Add(r);
    m_model.m_aFeaPlate.Add(p);
    m_model.m_pBaseMap->SetRaftFeaPlate(raft, p);
    weighted += p->m_dArea * 2.0 * (i % 100);
    if (i % 10 != 0) onSprings += p->m_dArea;
  }
  m_model.m_aFeaPlate[7]->m_aCombResult.SetAtGrow(1, new CFeaPlateResult());
  const ThreadsSet four("4");
  double avg = 0, max = 0, min = 0;
  raft->GetBasePressure(m_model, avg, max, min, 1);
  EXPECT_NEAR(avg, weighted / onSprings, 1e-9 * weighted / onSprings);
  EXPECT_EQ(max, 198.0);
  EXPECT_EQ(min, 0.0);
  for (const CFeaPlate* p : m_model.m_aFeaPlate) {
    ASSERT_EQ(p->m_aCombResult.GetSize(), 2);
    EXPECT_EQ(p->m_aCombResult[1], nullptr);
  }
  // A combination that does not exist fails at the first plate and leaves every slot as it was.
  bool threw = false;
  try {
    raft->GetBasePressure(m_model, avg, max, min, 5);
  } catch (CException* e) {
    e->Delete();
    threw = true;
  }
  EXPECT_TRUE(threw);
  for (const CFeaPlate* p : m_model.m_aFeaPlate) EXPECT_EQ(p->m_aCombResult.GetSize(), 2);
}

TEST_F(RaftQueries, SoilCoverGoesToThePlatesOfTheRaftOrSubRegion) {
  CFsbModel fsb;
  CFsbModel* saved = g_pFsbModel;
  g_pFsbModel = &fsb;
  auto* raft = new CRaft();
  raft->m_nIndex = 1;
  struct Row {
    int waterproof, raftIndex, embed;
    int expected;
  };
  const Row rows[] = {{0, 1, -1, 7},   // the raft outside sub-regions
                      {0, 0, 1, 7},    // in the sub-region numbered as the raft
                      {0, 1, 2, -1},   // in another sub-region of the raft
                      {0, 0, -1, -1},  // another raft
                      {1, 1, -1, 7},   // the waterproof slab's plate of the raft
                      {1, 0, 1, -1}};  // a waterproof-slab plate is never matched by sub-region
  std::vector<CFeaPlate*> plates;
  for (const Row& r : rows) {
    auto* p = new CFeaPlate();
    p->m_nOwner = r.raftIndex;
    p->m_nEmbed = r.embed;
    (r.waterproof != 0 ? fsb.m_aFeaPlate : m_model.m_aFeaPlate).Add(p);
    plates.push_back(p);
  }
  raft->SetPlateSoilGDef(m_model, g_pFsbModel, 7);
  for (std::size_t i = 0; i < plates.size(); ++i) EXPECT_EQ(plates[i]->m_nSoilGDef, rows[i].expected) << i;
  delete raft;
  g_pFsbModel = saved;
}

}  // namespace
