// Raft strips: records and their archive form, governing plates, design moments and the bending design
// under GB 50010-2010 and ACI 318M-14, checked against hand calculations.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <map>
#include <numbers>
#include <vector>

#include "ClassLibExpect.h"
#include "analysis/model/DecoyGlobals.h"
#include "model/RunContext.h"
#include "fea/CFeaPlate.h"
#include "fea/CFeaPoint.h"
#include "model/CColumnDef.h"
#include "model/CShearWallDef.h"
#include "model/CZivNode.h"
#include "model/CCalPara.h"
#include "members/raft/CRaft.h"
#include "members/raft/StripDesign.h"
#include "model/StripPlateServices.h"
#include "model/CBaseModel.h"
#include "model/CColumn.h"
#include "model/CLoadComb.h"
#include "model/CSlabSect.h"
#include "model/CWall.h"
#include "model/CZivLine.h"
#include "model/CZivRoom.h"
#include "members/raft/RaftStrips.h"
#include "members/dais/CDais.h"
#include "members/diliang/CDiliang.h"
#include "model/CColumnPierDef.h"
#include "platform/classlib/TempFolder.h"

namespace {

// Plate results the fake services answer: steel area per plate and face, moments per plate and combination.
struct FakePlates {
  std::map<int, double> area;                                // plate index → own steel area
  std::map<int, double> bending;                             // plate index → its part from moments
  std::map<std::pair<int, int>, std::pair<double, double>> m;  // (plate, comb) → (along, across)
  std::map<std::pair<int, int>, std::pair<double, double>> q;  // (plate, comb) → shears (along, across)
  std::vector<double> anglesSeen;
};
FakePlates g_fake;

double FakeArea(const FeaModels&, const CCombKindLists&, CFeaPlate& p, int, int, double* bending) {
  g_fake.anglesSeen.push_back(p.m_dAngle);
  if (bending != nullptr) *bending = g_fake.bending[p.m_nIndex];
  return g_fake.area[p.m_nIndex];
}
void FakeMoments(const FeaModels&, const CFeaPlate& p, int comb, int, double, double& a, double& b) {
  const auto it = g_fake.m.find({p.m_nIndex, comb});
  a = it != g_fake.m.end() ? it->second.first : 0.0;
  b = it != g_fake.m.end() ? it->second.second : 0.0;
}

void FakeShears(const FeaModels&, const CFeaPlate& p, int comb, int, double, double& a, double& b) {
  const auto it = g_fake.q.find({p.m_nIndex, comb});
  a = it != g_fake.q.end() ? it->second.first : 0.0;
  b = it != g_fake.q.end() ? it->second.second : 0.0;
}

class StripDesign : public ::testing::Test {
 protected:
  void SetUp() override {
    // The model's own records (a column's definition, a wall's outline) read it as the current model.
    m_saved = g_pCurModel;
    g_pCurModel = &m_model;
    g_fake = FakePlates();
    m_plates.steelArea = FakeArea;
    m_plates.moments = FakeMoments;
    m_plates.shears = FakeShears;
    CCalPara& p = *m_model.m_pCalPara;
    p.nBetonLevel[CCalPara::kRAFT] = 30;  // C30
    p.nSteelLevel[CCalPara::kRAFT] = 4;   // HRB400: fy 360, fyk 400
    p.nBHC[CCalPara::kRAFT] = 40;
    p.nBHC_Top = 40;
    p.MINGJ[CCalPara::kRAFT] = 0.0;
    p.Safety = 1.0f;
    auto* raft = new CRaft();
    raft->thick = 500;
    m_model.m_aRaft.Add(raft);
    auto* col = new CColumn();
    m_model.m_aColumn.Add(col);
  }
  void TearDown() override { g_pCurModel = m_saved; }
  // What the strips read: the fixture's model and fake plate services.
  StripModels In() { return StripModels{m_model, nullptr, m_plates}; }
  // The run of the fixture's model with its lists and plate services.
  RunContext Run() {
    RunContext run = RunContextOf(m_model, nullptr, m_combs, -1, {});
    run.stripPlates = m_plates;
    return run;
  }
  // Plate of the raft with a thickness, steel area and owner.
  int AddPlate(double thick, double area, int owner = 0, int rfGrade = 0) {
    auto* p = new CFeaPlate();
    p->m_nIndex = static_cast<int>(m_model.m_aFeaPlate.GetSize());
    p->m_dThick = thick;
    p->m_nOwner = owner;
    p->m_nRfGrade = rfGrade;
    m_model.m_aFeaPlate.Add(p);
    g_fake.area[p->m_nIndex] = area;
    return p->m_nIndex;
  }
  CColumnSlab* ColumnStrip(std::initializer_list<int> plates) {
    auto* s = new CColumnSlab();
    s->nId = 0;
    s->nMainRaft = 0;
    s->nColumn = 0;
    s->dThick = 500;
    for (int i : plates) s->arrPlate.Add(i);
    m_model.m_aColumnSlab.Add(s);
    return s;
  }
  CCalPara& Para() { return *m_model.m_pCalPara; }

  CBaseModel m_model;
  CBaseModel* m_saved = nullptr;
  CStripPlateServices m_plates;
  CCombKindLists m_combs;
};

// GB 50010-2010 6.2.10 by hand, b = 1000, h0 = h − a with a = cover 40 + 10 = 50, C30 fc = 14.3, fy = 360:
// αs = M / (fc·b·h0²), ξ = 1 − √(1 − 2αs), As = fc·b·ξ·h0 / fy.
double GbArea(double m, double h0) {
  const double as = m * 1e6 / (14.3 * 1000 * h0 * h0);
  return 14.3 * 1000 * (1 - std::sqrt(1 - 2 * as)) * h0 / 360;
}

TEST_F(StripDesign, ColumnStripBottomByHand) {
  const int a = AddPlate(500, 10), b = AddPlate(600, 5);
  g_fake.m[{a, 0}] = {200, 100};
  m_combs.BasicNonSeismicCombs.Add(0);
  CColumnSlab* s = ColumnStrip({a, b});
  s->Design(In(), m_combs);
  // h 500: M 200 → αs = 0.0691, ξ = 0.0716, As = 1280; M 100 → 628.
  EXPECT_NEAR(s->pSect[0]->fAsCalD, 1280.0, 12.8);
  EXPECT_NEAR(s->pSect[0]->fAsCalD, GbArea(200, 450), 0.5);
  EXPECT_NEAR(s->pSect[1]->fAsCalD, GbArea(100, 450), 0.5);
  EXPECT_EQ(s->pSect[0]->nCombD, 0);
  EXPECT_FLOAT_EQ(s->pSect[0]->GetM_dn(), 200.0f);
  EXPECT_NEAR(s->pSect[0]->fRsCalD, 1280.6 / 500000, 1e-5);
  // Without "MINGJ4" the detailing values are the library's: the area raised to 8.5.1 (0.15 % for 400 MPa
  // slab bars, 45 ft/fy = 0.179 % governs) is above the calculated one for the Y moment.
  EXPECT_NEAR(s->pSect[1]->fAsMinD, 0.45 * 1.43 / 360 * 500000, 1.0);
  EXPECT_EQ(s->pSect[0]->nCombU, -1);  // the top face is not designed
  EXPECT_FLOAT_EQ(s->pSect[0]->fAsCalU, 0.0f);
}

TEST_F(StripDesign, MinimumRatioUsesTheThickestPlateAndGammaZeroFactorsTheFirstRun) {
  const int a = AddPlate(500, 10), b = AddPlate(600, 5);
  g_fake.m[{a, 0}] = {200, 100};
  m_combs.BasicNonSeismicCombs.Add(0);
  Para().MINGJ[CCalPara::kRAFT] = 0.0015;  // "MINGJ4" 0.15 %
  Para().Safety = 1.1f;
  CColumnSlab* s = ColumnStrip({a, b});
  s->Design(In(), m_combs);
  for (int d = 0; d < 2; ++d) {
    EXPECT_FLOAT_EQ(s->pSect[d]->fRsMinD, 0.0015f);
    EXPECT_FLOAT_EQ(s->pSect[d]->fAsMinD, 0.0015f * 600 * 1000);
  }
  EXPECT_NEAR(s->pSect[0]->fAsCalD, GbArea(220, 450), 0.5);
  EXPECT_NEAR(s->pSect[0]->GetM_dn(), 220.0, 1e-3);
}

TEST_F(StripDesign, CivilDefenceRunRaisesTheMinimumOnGradedPlates) {
  // Civil-defence run only, M 10: the library's minimum for C30 under civil defence is 0.25 %
  // (GB 50038-2005 4.11.7); "MINGJ4" 0.15 %; hmax 600.
  struct Case {
    int grade;
    float ratio;
  };
  for (const Case& c : {Case{1, 0.0025f}, Case{2, 0.0025f}, Case{3, 0.0015f}, Case{0, 0.0015f}}) {
    m_model.m_aFeaPlate.DeepRemoveAll();
    m_model.m_aColumnSlab.DeepRemoveAll();
    m_combs = CCombKindLists();
    const int a = AddPlate(500, 10, 0, c.grade), b = AddPlate(600, 5);
    g_fake.m[{a, 2}] = {10, 10};
    m_combs.BasicRenfangCombs.Add(2);
    Para().MINGJ[CCalPara::kRAFT] = 0.0015;
    CColumnSlab* s = ColumnStrip({a, b});
    s->Design(In(), m_combs);
    EXPECT_FLOAT_EQ(s->pSect[0]->fRsMinD, c.ratio) << c.grade;
    EXPECT_NEAR(s->pSect[0]->fAsMinD, c.ratio * 600 * 1000, 0.01) << c.grade;
    EXPECT_EQ(s->pSect[0]->nCombD, 2);
  }
}

TEST_F(StripDesign, AciMinimumRatioAndAreaByHand) {
  m_model.m_nCodeType = 2;
  const int a = AddPlate(800, 10), b = AddPlate(700, 5);
  g_fake.m[{a, 0}] = {300, 50};
  m_combs.BasicNonSeismicCombs.Add(0);
  Para().MINGJ[CCalPara::kRAFT] = 0.0015;
  CColumnSlab* s = ColumnStrip({a, b});
  s->Design_ACI(In(), m_combs);
  // ACI 318M-14 22.2: fc' 30, fy 400, d = 800 − 50, φ 0.9: As = 0.85 fc' b d / fy (1 − √(1 − 2Mu/(φ 0.85 fc' b d²)))
  const double d = 750, k = 2 * 300e6 / (0.9 * 0.85 * 30 * 1000 * d * d);
  EXPECT_NEAR(s->pSect[0]->fAsCalD, 0.85 * 30 * 1000 * d / 400 * (1 - std::sqrt(1 - k)), 11.0);
  for (int i = 0; i < 2; ++i) {
    // ACI 318M-14 8.6.1.1 for fy 400 (0.0020) governs over the raft's 0.15 %: 0.002 × tmax 800 × 1000.
    EXPECT_FLOAT_EQ(s->pSect[i]->fRsMinD, 0.002f);
    EXPECT_FLOAT_EQ(s->pSect[i]->fAsMinD, 1600.0f);
  }
}

// ACI 318M-14 8.6.1.1 on a 600 mm raft: 0.0020·h below fy 420, 0.0018·h at 420, 0.0018·420/fy·h (not
// below 0.0014·h) above; the raft ratio only where larger. A strip without plates takes the same.
TEST_F(StripDesign, AciMinimumIsTheSlabMinimumOrTheRaftRatioWhereLarger) {
  m_model.m_nCodeType = 2;
  struct Case {
    float fy;
    double raftRatio, area;
  };
  const Case cases[] = {
      {400, 0.0015, 1200.0},  // 0.0020 × 600 × 1000
      {420, 0.0015, 1080.0},  // 0.0018 × 600 × 1000
      {500, 0.0015, 907.2},   // 0.0018 × 420/500 = 0.001512; × 600 × 1000
      {700, 0.001, 840.0},    // 0.0018 × 420/700 = 0.00108 < 0.0014; 0.0014 × 600 × 1000
      {400, 0.0025, 1500.0},  // raft ratio 0.25 % larger
  };
  // 190 kN·m/m on the 600 raft at fy 420 needs As ≈ 950 (fc' 30, d 550): below the slab minimum 1080,
  // though 4/3·As ≈ 1270 of the beam minimum (9.6.1.3) lies above it; the slab takes 1080.
  {
    m_model.m_aFeaPlate.DeepRemoveAll();
    m_model.m_aColumnSlab.DeepRemoveAll();
    m_combs = CCombKindLists();
    Para().dKL_k[3] = 420;
    Para().MINGJ[CCalPara::kRAFT] = 0.0;
    const int a = AddPlate(600, 10);
    g_fake.m[{a, 0}] = {190, 190};
    m_combs.BasicNonSeismicCombs.Add(0);
    CColumnSlab* s = ColumnStrip({a});
    s->Design_ACI(In(), m_combs);
    for (int i = 0; i < 2; ++i) {
      EXPECT_LT(s->pSect[i]->fAsCalD, 1080.0f);
      EXPECT_NEAR(s->pSect[i]->fAsMinD, 1080.0, 0.05);
      EXPECT_NEAR(s->pSect[i]->fRsMinD, 0.0018, 1e-8);
    }
  }
  for (const Case& c : cases) {
    m_model.m_aFeaPlate.DeepRemoveAll();
    m_model.m_aColumnSlab.DeepRemoveAll();
    m_combs = CCombKindLists();
    Para().dKL_k[3] = c.fy;  // grade 4
    Para().MINGJ[CCalPara::kRAFT] = c.raftRatio;
    const int a = AddPlate(600, 10), b = AddPlate(500, 5);
    g_fake.m[{a, 0}] = {50, -50};
    m_combs.BasicNonSeismicCombs.Add(0);
    CColumnSlab* s = ColumnStrip({a, b});
    s->Design_ACI(In(), m_combs);
    CColumnSlab* bare = ColumnStrip({});
    bare->dThick = 600;
    bare->Design_ACI(In(), m_combs);
    for (int i = 0; i < 2; ++i) {
      EXPECT_NEAR(s->pSect[i]->fAsMinD, c.area, 0.05) << c.fy << " " << c.raftRatio;
      EXPECT_NEAR(s->pSect[i]->fRsMinD, c.area / 600000, 1e-8) << c.fy << " " << c.raftRatio;
      EXPECT_NEAR(bare->pSect[i]->fAsMinD, c.area, 0.05) << c.fy << " " << c.raftRatio;
    }
  }
}

TEST_F(StripDesign, MissingGoverningPlateGivesDetailingOnlyAndNoBasicCombinationTouchesNothing) {
  Para().MINGJ[CCalPara::kRAFT] = 0.0015;
  m_combs.BasicNonSeismicCombs.Add(0);
  CColumnSlab* empty = ColumnStrip({});
  empty->Design(In(), m_combs);
  for (int i = 0; i < 2; ++i) {
    EXPECT_FLOAT_EQ(empty->pSect[i]->fAsMinD, 500 * 0.0015f * 1000);  // dThick × ρ × 1000
    EXPECT_EQ(empty->pSect[i]->nCombD, -1);
  }
  m_combs = CCombKindLists();
  const int a = AddPlate(500, 10);
  g_fake.m[{a, 0}] = {200, 100};
  CColumnSlab* s = ColumnStrip({a});
  s->Design(In(), m_combs);
  s->Design_ACI(In(), m_combs);
  for (int i = 0; i < 2; ++i) {
    const CSlabSect& x = *s->pSect[i];
    EXPECT_EQ(x.fAsMinD, 0.0f);
    EXPECT_EQ(x.fAuxMinD, 1.0f);
    EXPECT_EQ(x.fRsMinD, 0.0f);
    EXPECT_EQ(x.fAsCalD, 0.0f);
    EXPECT_EQ(x.nCombD, -1);
    EXPECT_EQ(x.mapMD.GetCount(), 0);
  }
}

TEST_F(StripDesign, TiesGoToTheLaterCombinationAndTheFirstOfEqualPlatesGoverns) {
  const int a = AddPlate(500, 7), b = AddPlate(500, 7), c = AddPlate(500, 7 - 1e-7);
  CColumnSlab* s = ColumnStrip({a, b, c});
  m_model.m_aColumn[0]->m_dAng = 0.3;
  EXPECT_EQ(s->FindGoverningPlate(In(), m_combs, 1), m_model.m_aFeaPlate[a]);
  for (double seen : g_fake.anglesSeen) EXPECT_DOUBLE_EQ(seen, 0.3);  // designed at the strip angle
  EXPECT_DOUBLE_EQ(m_model.m_aFeaPlate[a]->m_dAngle, 0.0);          // and restored
  g_fake.area = {{a, 0.0}, {b, 0.0}};
  EXPECT_EQ(s->FindGoverningPlate(In(), m_combs, 3), m_model.m_aFeaPlate[a]);  // 0 still exceeds −1e-6
  // Plates at the same area (the minimum): the one whose moments need the most steel governs.
  g_fake.area = {{a, 900.0}, {b, 900.0}, {c, 900.0 - 1e-7}};
  g_fake.bending = {{a, 100.0}, {b, 350.0}, {c, 350.0 - 1e-7}};
  EXPECT_EQ(s->FindGoverningPlate(In(), m_combs, 2), m_model.m_aFeaPlate[b]);
  g_fake.area[a] = 900.1;  // a larger area still governs first
  EXPECT_EQ(s->FindGoverningPlate(In(), m_combs, 2), m_model.m_aFeaPlate[a]);

  // Design moments: 200 and 200 − 5e-7 lie within 1e-6: the later combination governs.
  g_fake.m[{a, 4}] = {200.0, 0.0};
  g_fake.m[{a, 7}] = {200.0 - 5e-7, 0.0};
  CIntArray combs;
  combs.Add(4);
  combs.Add(7);
  const StripPairEnvelope d = s->GetDesignMoments(In(), m_model.m_aFeaPlate[a], m_model.m_aFeaPlate[a], combs);
  EXPECT_EQ(d.comb[0], 7);
  EXPECT_DOUBLE_EQ(d.m[0], 200.0 - 5e-7);
  EXPECT_EQ(d.comb[1], 7);  // no clipping at 0 for the column strip: 0 exceeds 0 − 1e-6, the later 0 stays
  auto* g = new CGridSlab();
  m_model.m_aGridSlab.Add(g);
  EXPECT_EQ(g->GetDesignMomentsBottom(In(), m_model.m_aFeaPlate[a], m_model.m_aFeaPlate[a], combs).comb[1], 4);  // the grid strip keeps positive values only: the first combination stays
  // Plate maxima: the later of two plates within 1e-6 gives the value.
  g_fake.m[{b, 4}] = {200.0 - 5e-7, 0.0};
  double x = 0, y = 0;
  s->GetMaxMoment(In(), x, y, 4, 1);
  EXPECT_DOUBLE_EQ(x, 200.0 - 5e-7);
  EXPECT_DOUBLE_EQ(y, 0.0);  // maxima keep positive values only
}

TEST_F(StripDesign, CombinationEnvelopeStaysOnTheFirstWhenAllAreZero) {
  auto* g = new CGridSlab();
  m_model.m_aGridSlab.Add(g);
  const int combs[] = {3, 5};
  double m[2] = {1, 1};
  int c[2] = {-1, -1};
  g->GetMinMomentOfCombs(In(), m, c, combs, 2);
  EXPECT_EQ(m[0], 0.0);
  EXPECT_EQ(c[0], 3);
  EXPECT_EQ(c[1], 3);
}

TEST_F(StripDesign, OverReinforcementIsStrictlyAboveFourPercent) {
  CGridSlab g;
  EXPECT_EQ(g.IsOverReinforced(), 0);
  for (int field = 0; field < 4; ++field) {
    for (float r : {0.04f, 0.0401f}) {
      CGridSlab s;
      float* f[4] = {&s.pSect[1]->fRsMinU, &s.pSect[1]->fRsCalU, &s.pSect[0]->fRsMinD, &s.pSect[0]->fRsCalD};
      *f[field] = r;
      EXPECT_EQ(s.IsOverReinforced(), r > 0.04f ? 1 : 0) << field << " " << r;
    }
  }
  CRoomSlab room;
  room.pSect[2]->fRsCalD = 0.05f;  // sections of all plates are not tested
  EXPECT_EQ(room.IsOverReinforced(), 0);
}

TEST_F(StripDesign, IntKeyedMapHashesNegativeKeys) {
  // Park–Miller step 16807·key mod (2^31 − 1): −1 → 2^31 − 1 − 16807; −127774 → 2^31 − 1 − 13971.
  EXPECT_EQ(HashKey<int>(-1), 2147466840u);
  EXPECT_EQ(HashKey<int>(-127774), 2147469676u);
  EXPECT_EQ(HashKey<int>(3), 50421u);
  CIntFloatMap map;
  float v = 9.0f;
  EXPECT_EQ(LookupIntHashMap(map, 3, v), 0);
  EXPECT_EQ(v, 9.0f);
  for (int k : {-1, -127774, 3, 20}) map[k] = static_cast<float>(k) / 2;
  for (int k : {-1, -127774, 3, 20}) {
    EXPECT_EQ(LookupIntHashMap(map, k, v), 1);
    EXPECT_EQ(v, static_cast<float>(k) / 2);
  }
  EXPECT_EQ(LookupIntHashMap(map, -2, v), 0);
  CSlabSect s;
  s.mapMD[3] = 12.5f;
  s.Initialize();
  EXPECT_EQ(LookupIntHashMap(s.mapMD, 3, v), 0);
}

TEST_F(StripDesign, ThicknessOfOneMillimetreIsSummedAgain) {
  m_model.m_aRaft[0]->thick = 500;
  auto* sub = new CRaft();
  sub->thick = 200;
  m_model.m_aRaft.Add(sub);
  CGridSlab g;
  g.nMainRaft = 0;
  g.nSubRaft = 1;
  g.dThick = 1.0;
  EXPECT_DOUBLE_EQ(g.GetThick(m_model), 701.0);
  EXPECT_DOUBLE_EQ(g.GetThick(m_model), 701.0);  // stored once computed
}

TEST_F(StripDesign, ForeignPlatesAreDroppedAndPanelsKeepTheUnclaimedPlates) {
  m_model.m_aDais.Add(new CDais());
  // The raft index of a plate is its main owner when that is a raft.
  struct Case {
    int owner, embed, column;
    bool kept;
  };
  const Case cases[] = {{0, -1, -1, true},      // a plate of the strip's raft
                        {10000, -1, -1, false},  // pile cap 0
                        {10001, -1, -1, false},  // no cap 1, and no raft either
                        {0, 10000, -1, false},   // pile cap inside the raft
                        {0, -1, 2, false},       // a column pier stands on it
                        {1, -1, -1, false},      // another raft
                        {0, 3, -1, false},       // a sub-region other than the strip's
                        {0, -1, -1, true}};      // a second plate of the raft
  CGridSlab g;
  g.nMainRaft = 0;
  for (const Case& c : cases) {
    const int i = AddPlate(500, 0);
    CFeaPlate* p = m_model.m_aFeaPlate[i];
    p->m_nOwner = c.owner;
    p->m_nEmbed = c.embed;
    p->m_nColumn = c.column;
    g.arrPlate.Add(i);
  }
  g.RemoveForeignPlates(In());
  ASSERT_EQ(g.arrPlate.GetSize(), 2);
  EXPECT_EQ(g.arrPlate[0], 0);
  EXPECT_EQ(g.arrPlate[1], 7);

  // Panel 0 to 2000 square over three 1 m plates (centres 500, 1500 and 2500 on a row); the middle one is
  // already claimed by another strip.
  m_model.m_aFeaPlate.DeepRemoveAll();
  for (int k = 0; k < 3; ++k) {
    const int i = AddPlate(500, 0);
    gePolygon2d& q = m_model.m_aFeaPlate[i]->m_poly;
    q.Add(gePoint2d(1000.0 * k, 0));
    q.Add(gePoint2d(1000.0 * k + 1000, 0));
    q.Add(gePoint2d(1000.0 * k + 1000, 1000));
    q.Add(gePoint2d(1000.0 * k, 1000));
    m_model.m_aFeaPlate[i]->CalcuGemoPara();
  }
  std::vector<int> marks(3, 0);
  marks[1] = 1;
  auto* room = new CZivRoom();
  room->m_poly.Add(gePoint2d(0, 0));
  room->m_poly.Add(gePoint2d(2000, 0));
  room->m_poly.Add(gePoint2d(2000, 1000));
  room->m_poly.Add(gePoint2d(0, 1000));
  m_model.m_aZivRoom.Add(room);
  CRoomSlab r;
  r.nRoom = 0;
  r.FindPlates(StripModels{m_model, nullptr, m_plates, marks.data()});
  ASSERT_EQ(r.arrPlateAll.GetSize(), 2);
  ASSERT_EQ(r.arrPlate.GetSize(), 1);
  EXPECT_EQ(r.arrPlate[0], 0);
  EXPECT_EQ(marks[0], 1);  // now claimed
  EXPECT_EQ(marks[2], 0);
}

// The design pass over all strips: sections reset first, top faces from the most negative moments (pier
// height deducted), the GB wall strip on the strip thickness, the ACI wall strip on the plate thickness.
TEST_F(StripDesign, DesignPassOverEveryStripKind) {
  const int a = AddPlate(500, 10), b = AddPlate(500, 5);
  m_model.m_aFeaPlate[a]->m_nColumn = 0;  // a lower pier of 100 mm stands on the governing plate
  auto* pier = new CColumnPierDef();
  pier->kind = CColumnPierDef::kLower;
  pier->h = 100;
  m_model.m_aColumnPierDef.Add(pier);
  m_model.m_aColumn[0]->m_nPier = 0;
  g_fake.m[{a, 0}] = {-150, 120};
  g_fake.m[{a, 1}] = {200, 0};
  m_combs.BasicCombs.Add(0);
  m_combs.BasicCombs.Add(1);
  m_combs.BasicNonSeismicCombs.Add(0);
  m_combs.BasicNonSeismicCombs.Add(1);
  auto* grid = new CGridSlab();
  auto* room = new CRoomSlab();
  auto* wall = new CWallSlab();
  for (CIntArray* l : {&grid->arrPlate, &room->arrPlate, &room->arrPlateAll, &wall->arrPlate}) {
    l->Add(a);
    l->Add(b);
  }
  grid->dThick = room->dThick = 500;
  wall->dThick = 600;
  wall->nWall = 0;
  auto* w = new CShearWall();
  w->m_line = geLine2d(gePoint2d(0, 0), gePoint2d(1000, 0));
  m_model.m_aShearWall.Add(w);
  m_model.m_aGridSlab.Add(grid);
  m_model.m_aRoomSlab.Add(room);
  m_model.m_aWallSlab.Add(wall);
  grid->pSect[1]->fAsCalU = 9999.0f;  // left by an earlier run
  {
    // The reinforcement stage's entry on the run's model, the current one a decoy.
    const RunContext run = Run();
    const DecoyGlobals decoy;
    DesignAllRaftStrips(run);
  }

  // Grid top X: −150 from combination 0 on h = 500 − 100; top Y: no negative moment, nothing calculated.
  EXPECT_NEAR(grid->pSect[0]->fAsCalU, GbArea(150, 350), 0.5);
  EXPECT_EQ(grid->pSect[0]->nCombU, 0);
  EXPECT_FLOAT_EQ(grid->pSect[0]->GetM_up(), -150.0f);
  EXPECT_EQ(grid->pSect[1]->fAsCalU, 0.0f);
  // Bottom X: 200 from combination 1; bottom Y: 120 from combination 0.
  EXPECT_NEAR(grid->pSect[0]->fAsCalD, GbArea(200, 450), 0.5);
  EXPECT_EQ(grid->pSect[0]->nCombD, 1);
  EXPECT_NEAR(grid->pSect[1]->fAsCalD, GbArea(120, 450), 0.5);
  EXPECT_EQ(grid->pSect[1]->nCombD, 0);
  // The panel's sections of all plates repeat those of the mid-span plates here.
  for (int i = 0; i < 2; ++i) {
    EXPECT_FLOAT_EQ(room->pSect[i + 2]->fAsCalD, room->pSect[i]->fAsCalD);
    EXPECT_FLOAT_EQ(room->pSect[i + 2]->fAsCalU, room->pSect[i]->fAsCalU);
  }
  EXPECT_NEAR(room->pSect[0]->fAsCalU, GbArea(150, 350), 0.5);
  // GB wall strip: h = strip thickness 600.
  EXPECT_NEAR(wall->pSect->fAsCalD, GbArea(200, 550), 0.5);
  EXPECT_EQ(wall->pSect->nCombD, 1);

  // ACI 318M-14: the wall strip on the plate's 500 mm, d = 450, Mu 200, fc' 30, fy 400, φ 0.9:
  // As = 0.85·30·1000·450/400·(1 − √(1 − 2·200e6/(0.9·0.85·30·1000·450²))) = 1262.
  m_model.m_nCodeType = 2;
  DesignAllRaftStrips(Run());
  EXPECT_NEAR(wall->pSect->fAsCalD, 1262.3, 12.6);
  EXPECT_EQ(grid->pSect[1]->fAsCalU, 0.0f);
}

// Eurocode 2: the plate routine designs the governing plates into the strip's sections, by face.
std::vector<std::pair<int, const CSlabSect*>> g_ec2Calls;
void FakeEc2(const FeaModels&, const CCombKindLists&, CFeaPlate&, int face, CSlabSect& sect) { g_ec2Calls.push_back({face, &sect}); }

TEST_F(StripDesign, EurocodeDesignsThroughThePlateRoutineIntoTheRightSections) {
  m_model.m_nCodeType = 1;
  m_plates.designEc2 = FakeEc2;
  g_ec2Calls.clear();
  const int a = AddPlate(500, 10);
  m_combs.BasicCombs.Add(0);
  m_combs.BasicNonSeismicCombs.Add(0);
  CColumnSlab* c = ColumnStrip({a});
  auto* room = new CRoomSlab();
  room->arrPlate.Add(a);
  room->arrPlateAll.Add(a);
  room->dThick = 500;
  m_model.m_aRoomSlab.Add(room);
  DesignAllRaftStrips(Run());
  using Call = std::pair<int, const CSlabSect*>;
  const std::vector<Call> want = {{1, c->pSect[0]},    {3, c->pSect[1]},    {0, room->pSect[0]}, {2, room->pSect[1]},
                                  {1, room->pSect[0]}, {3, room->pSect[1]}, {0, room->pSect[2]}, {2, room->pSect[3]},
                                  {1, room->pSect[2]}, {3, room->pSect[3]}};
  EXPECT_EQ(g_ec2Calls, want);
  EXPECT_EQ(c->pSect[0]->nCombD, -1);  // nothing of the GB design on top of it
}

// Crack moments under the two reference standard combinations: dead plus live (0) and anti-floating (1).
TEST_F(StripDesign, CrackMomentsOfTheReferenceCombinations) {
  const auto comb = [&](std::initializer_list<int> types) {
    auto* c = new CLoadComb();
    c->nType = 2;
    for (int t : types) {
      c->arrLoadType.Add(t);
      c->arrCoff.Add(1.0);
    }
    m_model.m_aLoadComb.Add(c);
  };
  comb({101, 102});  // 0: dead plus live
  comb({101, 112});  // 1: dead with high water
  const int a = AddPlate(500, 0);
  g_fake.m[{a, 0}] = {10, -20};
  g_fake.m[{a, 1}] = {30, 40};
  CColumnSlab* c = ColumnStrip({a});
  auto* g = new CGridSlab();
  g->arrPlate.Add(a);
  m_model.m_aGridSlab.Add(g);
  {
    const RunContext run = Run();
    const DecoyGlobals decoy;
    CalcuAllRaftStripMoments(run);
  }
  EXPECT_EQ(c->fCrackM[0][0], 10.0f);
  EXPECT_EQ(c->fCrackM[1][0], 0.0f);  // largest positive only
  EXPECT_EQ(c->fCrackM[0][1], 30.0f);
  EXPECT_EQ(c->fCrackM[1][1], 40.0f);
  EXPECT_EQ(g->fCrackM[3][0], -20.0f);  // most negative across
  EXPECT_EQ(g->fCrackM[2][1], 40.0f);

  // Without an anti-floating combination both reference combinations hold the dead-plus-live values.
  delete m_model.m_aLoadComb[1];
  m_model.m_aLoadComb.RemoveAt(1);
  CalcuAllRaftStripMoments(Run());
  EXPECT_EQ(c->fCrackM[0][1], 10.0f);
  EXPECT_EQ(g->fCrackM[3][1], -20.0f);

  // Without a dead-plus-live combination nothing is touched.
  m_model.m_aLoadComb.DeepRemoveAll();
  c->fCrackM[0][0] = 77.0f;
  CalcuAllRaftStripMoments(Run());
  EXPECT_EQ(c->fCrackM[0][0], 77.0f);
}

TEST_F(StripDesign, SupportMomentFactorRunsFromTheSupportValueToOneAtTheReach) {
  // Column 600 × 400 on 1000 mm: s = 500, reach = min(500 + 1000, 500 + 500) = 1000.
  const double reach = ColumnFactorReach(500, 1000);
  EXPECT_DOUBLE_EQ(reach, 1000);
  EXPECT_DOUBLE_EQ(ColumnFactorReach(500, 4000), 1500);
  struct Case {
    double d, f;
  };
  for (const Case& c : {Case{0, 0.8}, Case{9.99, 0.8}, Case{10, 0.8}, Case{505, 0.9}, Case{1000, 1.0},
                        Case{1000.5, 1.0}}) {
    EXPECT_NEAR(SupportMomentFactor(c.d, reach, 0.8), c.f, 1e-12) << c.d;
  }
}

TEST_F(StripDesign, ShearQueriesTakeTheLargestMagnitudePerAxis) {
  const int a = AddPlate(500, 0), b = AddPlate(500, 0), c = AddPlate(500, 0);
  g_fake.q[{a, 0}] = {30, -50};
  g_fake.q[{b, 0}] = {-40, 20};
  g_fake.q[{a, 1}] = {40, 10};
  g_fake.q[{c, 0}] = {-900, 900};  // a panel plate outside the mid-span list
  const int combs[] = {0, 1, 2};
  CColumnSlab* col = ColumnStrip({a, b});
  double x, y;
  col->GetMaxShear(In(), x, y, 0, 1);
  EXPECT_EQ(x, 40.0);
  EXPECT_EQ(y, 50.0);
  const StripPairEnvelope e = col->GetMaxShearOfCombs(In(), combs, 3);
  EXPECT_EQ(e.m[0], 40.0);
  EXPECT_EQ(e.comb[0], 1);  // 40 again in combination 1: the later one governs
  EXPECT_EQ(e.m[1], 50.0);
  EXPECT_EQ(e.comb[1], 0);

  CRoomSlab room;
  room.arrPlate.Add(a);
  room.arrPlate.Add(b);
  room.arrPlateAll.Add(a);
  room.arrPlateAll.Add(b);
  room.arrPlateAll.Add(c);
  double m[2];
  int mc[2];
  room.GetMaxShearOfCombs(In(), m, mc, combs, 3);
  EXPECT_EQ(m[0], 40.0);
  EXPECT_EQ(m[1], 50.0);

  CWallSlab wall;
  wall.arrPlate.Add(b);
  double v;
  int vc;
  wall.GetMaxShearOfCombs(In(), v, vc, combs, 3);
  EXPECT_EQ(v, 40.0);
  EXPECT_EQ(vc, 0);

  CWallSlab empty;
  empty.GetMaxShearOfCombs(In(), v, vc, combs + 1, 2);
  EXPECT_EQ(v, 0.0);
  EXPECT_EQ(vc, 1);  // nothing found: the list's first combination
}

// Node factors set by the strips' plate search on a 3 m × 3 m raft of 500 mm plates (nodes every 500 mm)
// with a 400 × 400 column at (1500, 1500) and a 300 mm wall from (500, 1500) to (2500, 1500) whose ends
// carry no other wall. Column: s = 400, raft 500 → reach min(1400, 250 + 400) = 650; with a 600 mm pier
// under it t = 1100 → reach 950. Wall strip 800 mm: reach min(800, 1000) = 800.
class StripNodeFactors : public StripDesign {
 protected:
  void SetUp() override {
    StripDesign::SetUp();
    for (int j = 0; j <= 6; ++j)
      for (int i = 0; i <= 6; ++i) {
        auto* n = new CFeaPoint();
        n->m_pos = gePoint3d(500.0 * i, 500.0 * j, 0);
        m_model.m_aFeaPoint.Add(n);
      }
    for (int j = 0; j < 6; ++j)
      for (int i = 0; i < 6; ++i) {
        const int k = AddPlate(500, 0);
        CFeaPlate* p = m_model.m_aFeaPlate[k];
        for (int c : {j * 7 + i, j * 7 + i + 1, j * 7 + i + 8, j * 7 + i + 7}) {
          p->m_aNode.Add(c);
          p->m_poly.Add(m_model.m_aFeaPoint[c]->GetCenterPoint2D());
        }
        p->CalcuGemoPara();
      }
    auto* def = new CColumnDef();
    def->sect.SetShapeValue(1, 400, 400, 0, 0, 0, 0, 0, 0, 0, 0);
    def->B = def->H = 400;
    m_model.m_aColumnDef.Add(def);
    CColumn* c = m_model.m_aColumn[0];
    c->m_nDef = 0;
    c->m_nRaft = 0;
    c->m_pt = c->m_ptCenter = gePoint2d(1500, 1500);
    Para().nSupportLenMode = 0;
    Para().dSupportLen = 3.0;
    Para().fMxMyCol_Blp = 0.6f;
    Para().fWallSlabFactor = 0.5f;
    Para().nSlabStripOption = 1;
  }
  double Factor(double x, double y) const {
    return m_model.m_aFeaPoint[static_cast<int>(y / 500) * 7 + static_cast<int>(x / 500)]->m_dWeight;
  }
  void ResetFactors() {
    for (CFeaPoint* n : m_model.m_aFeaPoint) n->m_dWeight = 1.0;
  }
};

TEST_F(StripNodeFactors, ColumnStripLowersTheNodesWithinTheReach) {
  auto* pier = new CColumnPierDef();
  pier->x = pier->y = 400;
  pier->h = 600;
  m_model.m_aColumnPierDef.Add(pier);
  const double r650 = (500.0 - 650) / (10 - 650), r950 = (500.0 - 950) / (10 - 950);
  const double c950 = (std::hypot(500.0, 500.0) - 950) / (10 - 950);
  struct Case {
    const char* name;
    int raftKind, option, pier;
    double centre, atHalfMetre, atCorner;
  };
  // The corner node (2000, 2000) lies 707 mm away: beyond the 650 mm reach, within the 950 mm one.
  const Case cases[] = {{"main raft", kMainRaft, 1, -1, 0.6, r650 * 0.6 + 1 - r650, 1.0},
                        {"waterproof slab", kWaterproofSlab, 1, -1, 0.6, r650 * 0.6 + 1 - r650, 1.0},
                        {"pier deepens the slab", kMainRaft, 1, 0, 0.6, r950 * 0.6 + 1 - r950, c950 * 0.6 + 1 - c950},
                        {"sub-region", 7, 1, -1, 1.0, 1.0, 1.0},
                        {"switch off", kMainRaft, 0, -1, 1.0, 1.0, 1.0}};
  m_model.m_aFeaPlate[21]->m_nColumn = 0;  // the plate from (1500, 1500) to (2000, 2000) lies under the pier
  for (const Case& c : cases) {
    ResetFactors();
    m_model.m_aRaft[0]->nMainRaftId = c.raftKind;
    m_model.m_aColumn[0]->m_nPier = c.pier;
    Para().nSlabStripOption = c.option;
    CColumnSlab s;
    s.nColumn = 0;
    s.nMainRaft = 0;
    s.FindPlates(In());
    EXPECT_EQ(s.arrPlate.GetSize(), 36) << c.name;  // the pier plate stays in the column strip
    EXPECT_NEAR(Factor(1500, 1500), c.centre, 1e-6) << c.name;
    EXPECT_NEAR(Factor(1500, 2000), c.atHalfMetre, 1e-6) << c.name;
    EXPECT_NEAR(Factor(1000, 1500), c.atHalfMetre, 1e-6) << c.name;
    EXPECT_NEAR(Factor(2000, 2000), c.atCorner, 1e-6) << c.name;
  }
  // A node keeps the smaller factor another support gave it.
  ResetFactors();
  m_model.m_aRaft[0]->nMainRaftId = kMainRaft;
  m_model.m_aColumn[0]->m_nPier = -1;
  m_model.m_aFeaPoint[4 * 7 + 3]->m_dWeight = 0.7;
  CColumnSlab s;
  s.nColumn = 0;
  s.nMainRaft = 0;
  s.FindPlates(In());
  EXPECT_EQ(Factor(1500, 2000), 0.7);
}

TEST_F(StripNodeFactors, WallStripLowersTheNodesNearItsEnds) {
  auto* wdef = new CShearWallDef();
  wdef->lW = 300;
  m_model.m_aShearWallDef.Add(wdef);
  auto* w = new CShearWall();
  w->m_nDef = 0;
  w->m_bLine = 1;
  w->m_line.Set(gePoint2d(500, 1500), gePoint2d(2500, 1500));
  w->nbg = 0;
  w->ned = 1;
  m_model.m_aShearWall.Add(w);
  for (double x : {500.0, 2500.0}) {
    auto* n = new CZivNode();
    n->SetPos(x, 1500, 0);
    n->AddWallToNode(0);
    m_model.m_aZivNode.Add(n);
  }
  const double r500 = (500.0 - 800) / (10 - 800), r707 = (std::hypot(500.0, 500.0) - 800) / (10 - 800);
  for (int fsb : {0, 1}) {
    ResetFactors();
    CWallSlab s;
    s.nWall = 0;
    s.nMainRaft = 0;
    s.dThick = 800;
    s.bFsb = fsb;
    if (fsb == 0) s.FindPlates(In());
    if (fsb == 1) {
      // The waterproof-slab strip's plates are not reduced; with no slab model it finds none at all.
      s.FindPlates(In());
      EXPECT_EQ(s.arrPlate.GetSize(), 0);
      EXPECT_EQ(Factor(500, 1500), 1.0);
      continue;
    }
    EXPECT_EQ(s.arrPlate.GetSize(), 24);  // plates with a node inside x 550 … 2450
    m_model.m_aFeaPlate[21]->m_nColumn = 0;  // a pier plate leaves the wall strip
    s.RemoveForeignPlates(In());
    EXPECT_EQ(s.arrPlate.GetSize(), 23);
    m_model.m_aFeaPlate[21]->m_nColumn = -1;
    EXPECT_NEAR(Factor(500, 1500), 0.5, 1e-9);
    EXPECT_NEAR(Factor(2500, 1500), 0.5, 1e-9);
    EXPECT_NEAR(Factor(500, 2000), r500 * 0.5 + 1 - r500, 1e-6);
    EXPECT_NEAR(Factor(1000, 2000), r707 * 0.5 + 1 - r707, 1e-6);
    EXPECT_EQ(Factor(1500, 1500), 1.0);  // mid-wall, 1000 mm from either end
  }
  // An end where two walls meet at a right angle is no free end.
  m_model.m_aZivNode[1]->AddWallToNode(1);
  auto* w2 = new CShearWall();
  w2->m_nDef = 0;
  w2->m_bLine = 1;
  w2->m_line.Set(gePoint2d(2500, 1500), gePoint2d(2500, 3000));
  w2->nbg = 1;
  m_model.m_aShearWall.Add(w2);
  ResetFactors();
  CWallSlab s;
  s.nWall = 0;
  s.nMainRaft = 0;
  s.dThick = 800;
  s.FindPlates(In());
  EXPECT_NEAR(Factor(500, 1500), 0.5, 1e-9);
  EXPECT_EQ(Factor(2500, 1500), 1.0);
  EXPECT_EQ(Factor(2500, 2000), 1.0);
}

// ---- archive records ----

class StripArchive : public StripDesign {
 protected:
  TempFolder tmp;
};

TEST_F(StripArchive, ColumnStripRecordAndFlagGate) {
  CColumnSlab s;
  s.bFsb = 1;
  s.nFlag = 1;
  s.nId = 0;
  s.nMainRaft = 2;
  s.nSubRaft = -1;
  s.nColumn = 0;
  s.dThick = 650.0;
  s.arrPlate.Add(4);
  s.arrPlate.Add(9);
  s.pSect[1]->fAsCalD = 1280.0f;
  s.pSect[1]->mapMD[3] = -7.5f;
  s.fCrackM[0][0] = 1;  // [X][0]
  s.fCrackM[1][0] = 2;  // [Y][0]
  s.fCrackM[0][1] = 3;  // [X][1]
  s.fCrackM[1][1] = 4;  // [Y][1]
  const std::vector<BYTE> bytes = tmp.Store([&](CArchive& ar) { s.Serialize(m_model, ar, 20151026); });
  // Head: five int32, a float64, then the 16-bit flag whatever the version.
  ASSERT_GT(bytes.size(), 30u);
  EXPECT_EQ(bytes[0], 1);
  EXPECT_EQ(bytes[8], 2);
  EXPECT_EQ(bytes[28], 1);
  EXPECT_EQ(bytes[29], 0);
  // Crack moments last, reference-combination major: 1, 2, 3, 4.
  float tail[4];
  std::memcpy(tail, bytes.data() + bytes.size() - 16, 16);
  EXPECT_EQ(tail[0], 1.0f);
  EXPECT_EQ(tail[1], 2.0f);
  EXPECT_EQ(tail[2], 3.0f);
  EXPECT_EQ(tail[3], 4.0f);

  for (int version : {20151026, 20151027}) {
    CColumnSlab back;
    std::vector<BYTE> in = bytes;
    if (version <= 20151026) in.erase(in.begin() + 28, in.begin() + 30);  // an old record has no flag
    m_model.m_aColumn[0]->m_nColumnSlab = -1;
    tmp.Load(in, [&](CArchive& ar) { back.Serialize(m_model, ar, version); });
    EXPECT_EQ(back.nFlag, version > 20151026 ? 1 : 0);
    EXPECT_EQ(back.bFsb, 1);
    EXPECT_EQ(back.nMainRaft, 2);
    EXPECT_DOUBLE_EQ(back.dThick, 650.0);
    ASSERT_EQ(back.arrPlate.GetSize(), 2);
    EXPECT_EQ(back.arrPlate[1], 9);
    EXPECT_EQ(back.pSect[1]->fAsCalD, 1280.0f);
    EXPECT_EQ(back.pSect[1]->GetM_dn(), -7.5f);
    EXPECT_EQ(back.pSect[0]->fAuxMinD, 1.0f);
    EXPECT_EQ(back.fCrackM[1][1], 4.0f);
    EXPECT_EQ(m_model.m_aColumn[0]->m_nColumnSlab, 0);  // back reference restored
  }
}

TEST_F(StripArchive, WallGridAndRoomRecordsRoundTripAndRestoreTheirMembers) {
  m_model.m_aShearWall.Add(new CShearWall());
  m_model.m_aZivLine.Add(new CZivLine());
  m_model.m_aZivLine.Add(new CZivLine());
  m_model.m_aZivRoom.Add(new CZivRoom());

  CWallSlab w;
  w.nId = 3;
  w.nWall = 0;
  w.nFlag = 1;
  w.fCrackM[1] = 8.0f;
  CWallSlab wb;
  tmp.Load(tmp.Store([&](CArchive& ar) { w.Serialize(m_model, ar, kStripArchiveVersion); }),
           [&](CArchive& ar) { wb.Serialize(m_model, ar, kStripArchiveVersion); });
  EXPECT_EQ(wb.nFlag, 1);
  EXPECT_EQ(wb.fCrackM[1], 8.0f);
  EXPECT_EQ(m_model.m_aShearWall[0]->m_nWallSlab, 3);

  CGridSlab g;
  g.nId = 5;
  g.nZivLine = 1;
  for (int i = 0; i < 4; ++i)
    for (int k = 0; k < 2; ++k) g.fCrackM[i][k] = static_cast<float>(10 * i + k);
  const std::vector<BYTE> gb = tmp.Store([&](CArchive& ar) { g.Serialize(m_model, ar); });
  // No flag: five int32, a float64, two sections, an empty plate list, eight floats [i][0] then [i][1].
  float tail[8];
  std::memcpy(tail, gb.data() + gb.size() - 32, 32);
  EXPECT_EQ(tail[1], 10.0f);  // [1][0]
  EXPECT_EQ(tail[4], 1.0f);   // [0][1]
  CGridSlab gl;
  tmp.Load(gb, [&](CArchive& ar) { gl.Serialize(m_model, ar); });
  EXPECT_EQ(gl.fCrackM[3][1], 31.0f);
  EXPECT_EQ(gl.arrPlate.GetSize(), 0);
  EXPECT_EQ(m_model.m_aZivLine[1]->GetGridSlab(), 5);

  CRoomSlab r;
  r.nId = 2;
  r.nRoom = 0;
  r.arrPlate.Add(1);
  r.arrPlateAll.Add(1);
  r.arrPlateAll.Add(2);
  r.pSect[3]->nCombU = 6;
  CRoomSlab rb;
  tmp.Load(tmp.Store([&](CArchive& ar) { r.Serialize(m_model, ar); }),
           [&](CArchive& ar) { rb.Serialize(m_model, ar); });
  EXPECT_EQ(rb.arrPlateAll.GetSize(), 2);
  EXPECT_EQ(rb.pSect[3]->nCombU, 6);
  EXPECT_EQ(m_model.m_aZivRoom[0]->m_nRoomSlab, 2);

  // A member index outside its list raises the invalid-argument exception instead of a back reference.
  CRoomSlab bad;
  bad.nRoom = 7;
  const std::vector<BYTE> bb = tmp.Store([&](CArchive& ar) { bad.Serialize(m_model, ar); });
  CRoomSlab badBack;
  EXPECT_THROWS_CLASSLIB(tmp.Load(bb, [&](CArchive& ar) { badBack.Serialize(m_model, ar); }), CInvalidArgException);
}

}  // namespace

// Strip beside a foundation beam along x: moments across the beam (π/2), top face from the most negative
// and bottom face from the largest moment of the governing plate, h less a lower pier on both faces.
class BeamStripDesign : public StripDesign {
 protected:
  CDiliangSlab* BeamStrip(std::initializer_list<int> plates, double thick) {
    if (m_model.m_aDiliang.GetSize() == 0) {
      auto* beam = new CDiliang();
      beam->m_line = geLine2d(gePoint2d(0, 0), gePoint2d(6000, 0));
      m_model.m_aDiliang.Add(beam);
    }
    auto* s = new CDiliangSlab();
    s->nId = static_cast<int>(m_model.m_aDiliangSlab.GetSize());
    s->nMainRaft = 0;
    s->nDiliang = 0;
    s->dThick = thick;
    for (int i : plates) s->arrPlate.Add(i);
    m_model.m_aDiliangSlab.Add(s);
    return s;
  }
};

TEST_F(BeamStripDesign, BothFacesAcrossTheBeamByHand) {
  const int a = AddPlate(600, 10), b = AddPlate(500, 5);
  m_model.m_aFeaPlate[a]->m_nColumn = 0;  // a lower pier of 100 mm: h = 500 on both faces
  auto* pier = new CColumnPierDef();
  pier->kind = CColumnPierDef::kLower;
  pier->h = 100;
  m_model.m_aColumnPierDef.Add(pier);
  m_model.m_aColumn[0]->m_nPier = 0;
  g_fake.m[{a, 0}] = {-200, 999};  // the second value (along the beam) is never read
  g_fake.m[{a, 1}] = {150, -999};
  for (int c : {0, 1}) {
    m_combs.BasicCombs.Add(c);
    m_combs.BasicNonSeismicCombs.Add(c);
  }
  Para().MINGJ[CCalPara::kRAFT] = 0.0015;
  CDiliangSlab* s = BeamStrip({a, b}, 600);
  CDiliangSlab* bare = BeamStrip({}, 700);
  s->pSect->fAsCalU = 9999.0f;  // left by an earlier run
  DesignAllRaftStrips(Run());

  const CSlabSect& x = *s->pSect;
  EXPECT_NEAR(x.fAsCalU, GbArea(200, 450), 0.5);
  EXPECT_EQ(x.nCombU, 0);
  EXPECT_FLOAT_EQ(x.GetM_up(), -200.0f);
  EXPECT_NEAR(x.fAsCalD, GbArea(150, 450), 0.5);
  EXPECT_EQ(x.nCombD, 1);
  EXPECT_FLOAT_EQ(x.GetM_dn(), 150.0f);
  // Minimum: 0.15 % of the thickest plate, 600 mm.
  EXPECT_FLOAT_EQ(x.fRsMinU, 0.0015f);
  EXPECT_FLOAT_EQ(x.fAsMinU, 900.0f);
  EXPECT_FLOAT_EQ(x.fAsMinD, 900.0f);
  for (double angle : g_fake.anglesSeen) EXPECT_NEAR(angle, std::numbers::pi / 2, 1e-12);
  // A strip without plates carries the minimum on its own thickness.
  EXPECT_FLOAT_EQ(bare->pSect->fAsMinU, 0.0015f * 700 * 1000);
  EXPECT_FLOAT_EQ(bare->pSect->fRsMinD, 0.0015f);
  EXPECT_EQ(bare->pSect->nCombD, -1);

  // ACI 318M-14 22.2, d = 450, Mu 150, fc' 30, fy 400, φ 0.9.
  m_model.m_nCodeType = 2;
  DesignAllRaftStrips(Run());
  const double d = 450, k = 2 * 150e6 / (0.9 * 0.85 * 30 * 1000 * d * d);
  EXPECT_NEAR(x.fAsCalD, 0.85 * 30 * 1000 * d / 400 * (1 - std::sqrt(1 - k)), 9.0);
  EXPECT_EQ(x.nCombD, 1);
  // ACI 318M-14 8.6.1.1, fy 400: 0.0020 × 600 × 1000 above the raft's 0.15 %; the bare strip 0.0020 × 700.
  EXPECT_FLOAT_EQ(x.fAsMinU, 1200.0f);
  EXPECT_FLOAT_EQ(bare->pSect->fAsMinU, 1400.0f);
}

TEST_F(BeamStripDesign, PlateExtremesClampAtZeroAndTiesGoToTheLaterCombination) {
  const int a = AddPlate(500, 10);
  g_fake.m[{a, 0}] = {50, 0};
  g_fake.m[{a, 1}] = {50, 0};
  g_fake.m[{a, 2}] = {20, 0};
  CDiliangSlab* s = BeamStrip({a}, 500);
  const int combs[] = {0, 1, 2};
  double m = -1;
  int comb = -9;
  s->GetPlateMaxM(In(), m, comb, combs, 3, a);
  EXPECT_EQ(m, 50.0);
  EXPECT_EQ(comb, 1);
  s->GetPlateMinM(In(), m, comb, combs, 3, a);  // every moment positive: 0 from the last combination
  EXPECT_EQ(m, 0.0);
  EXPECT_EQ(comb, 2);
}

TEST_F(BeamStripDesign, CrackMomentPairsOfTheReferenceCombinations) {
  for (auto types : {std::vector<int>{101, 102}, std::vector<int>{101, 112}}) {
    auto* c = new CLoadComb();
    c->nType = 2;
    for (int t : types) {
      c->arrLoadType.Add(t);
      c->arrCoff.Add(1.0);
    }
    m_model.m_aLoadComb.Add(c);
  }
  const int a = AddPlate(500, 0), b = AddPlate(500, 0);
  g_fake.m[{a, 0}] = {10, 0};
  g_fake.m[{b, 0}] = {-5, 0};
  g_fake.m[{a, 1}] = {-30, 0};
  CDiliangSlab* s = BeamStrip({a, b}, 500);
  s->fCrackM[0][1] = 99.0f;
  CalcuAllRaftStripMoments(Run());
  EXPECT_EQ(s->fCrackM[0][0], 10.0f);
  EXPECT_EQ(s->fCrackM[1][0], -5.0f);
  EXPECT_EQ(s->fCrackM[0][1], 0.0f);
  EXPECT_EQ(s->fCrackM[1][1], -30.0f);
}
