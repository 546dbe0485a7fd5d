// Completion of a read model on small in-memory models: self weights and buoyancy, derived beam
// sections, counts and quantities, region kinds and pile sums, section modulus, the region archive
// record, element chains, slab-panel edges and the maps. Expected values are hand calculations.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "classlib/CArchive.h"
#include "fea/CFeaBeam.h"
#include "fea/CFeaPlate.h"
#include "fea/CFeaPoint.h"
#include "fea/CFsbModel.h"
#include "model/CCalPara.h"
#include "members/dais/CDais.h"
#include "members/diliang/CDiliang.h"
#include "members/duji/CDuji.h"
#include "members/pile/CPile.h"
#include "members/raft/CRaft.h"
#include "members/raft/RaftStrips.h"
#include "model/CBaseMap.h"
#include "model/CMaterial.h"
#include "model/CPlateLoadDef.h"
#include "model/CRfGradeDef.h"
#include "model/CSpatialIndex.h"
#include "model/CWall.h"
#include "model/CWallSpan.h"
#include "model/CShearWallDef.h"
#include "model/CSlabGroup.h"
#include "model/CZivLine.h"
#include "model/CZivNode.h"
#include "model/CZivPoly.h"
#include "model/CZivRoom.h"
#include "DecoyGlobals.h"
#include "ModelFixture.h"
#include "platform/classlib/TempFolder.h"
#include "winapi/Headless.h"

namespace model_completion_test {

namespace {

gePolygon2d Rect(double x0, double y0, double x1, double y1) {
  return gePolygon2d(std::vector<gePoint2d>{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
}

CFeaPlate* AddPlate(CBaseModel& m, int owner, double thick, double bottom) {
  CFeaPlate* p = new CFeaPlate();
  p->m_nIndex = static_cast<int>(m.m_aFeaPlate.GetSize());
  p->m_nOwner = owner;
  p->m_dThick = thick;
  p->m_dBotElev = bottom;
  m.m_aFeaPlate.Add(p);
  return p;
}

CMaterial* AddMaterial(CBaseModel& m, int kind, double weight) {
  CMaterial* mat = new CMaterial();
  mat->m_nKind = kind;
  mat->Weight = weight;
  m.m_aMaterial.Add(mat);
  return mat;
}

CRaft* AddRaft(CBaseModel& m, int mainId, double thick, int ceng = 0) {
  CRaft* r = new CRaft();
  r->m_nIndex = static_cast<int>(m.m_aRaft.GetSize());
  r->lID = r->m_nIndex;
  r->nMainRaftId = mainId;
  r->thick = thick;
  r->nCeng = ceng;
  m.m_aRaft.Add(r);
  return r;
}

TEST(ModelAttributes, SelfWeightsByMaterialAndBuoyancyLimitedUnderCaps) {
  MainModelScope s;
  CBaseModel& m = s.M();
  CRaft* raft = AddRaft(m, -1, 500.0);
  CFeaPlate* raftPlate = AddPlate(m, 0, 500.0, -3.0);
  CFeaPlate* capPlate = AddPlate(m, 10000, 600.0, -3.0);
  CFeaPlate* dry = AddPlate(m, 0, 500.0, -1.0);
  AddMaterial(m, 0, 20.0);
  AddMaterial(m, 0, 25.0);  // the later material of a kind wins
  AddMaterial(m, 1, 24.0);
  m.m_pCalPara->HEADW1 = -1.0;
  m.m_pCalPara->HEADWK = -1.0;
  m.m_pCalPara->dWaterVolumeWeight = 10.0;
  dry->m_dLowWater = 7.0;
  m.ApplyMaterialsAndPlateLoads();
  EXPECT_DOUBLE_EQ(raft->dSelfWeight, 12.5);       // 0.5 m × 25
  EXPECT_DOUBLE_EQ(raftPlate->m_dSelfWeight, 12.5);
  EXPECT_DOUBLE_EQ(capPlate->m_dSelfWeight, 14.4);  // 0.6 m × 24
  EXPECT_DOUBLE_EQ(raftPlate->m_dLowWater, 20.0);   // (−1 − (−3)) × 10
  EXPECT_DOUBLE_EQ(capPlate->m_dLowWater, 6.0);     // limited to 0.6 m of water
  EXPECT_DOUBLE_EQ(capPlate->m_dHighWater, 6.0);
  EXPECT_DOUBLE_EQ(dry->m_dLowWater, 7.0);          // level at the bottom: unchanged
}

// A 2400 × 2400 cap, 600 high, under a 1200 × 1200 step 400 high, in the model on four plates of its own that
// carry its full 1000 mm: cap and plates weigh its shape at 25 kN/m³. Stepped: 2.4² × 0.6 + 1.2² × 0.4 =
// 4.032 m³, 100.8 kN; sloped, a frustum over the lower step: 3.456 + 0.4 / 3 × (5.76 + 1.44 + √(5.76 × 1.44))
// = 4.8 m³, 120 kN; one step 2.4² × 1.0 = 5.76 m³, 144 kN (the prism the plates hold). The plates float on
// the same volume: the high water over the cap's top γw × 4.032, 4.8, 5.76; the low water 0.8 m over its base
// γw × (3.456 + 1.44 × 0.2) = 3.744, γw × (3.456 + 0.2 / 3 × (5.76 + 3.24 + √(5.76 × 3.24))) = 4.344 (the slope
// 1.8 m wide there), γw × 5.76 × 0.8 = 4.608.
TEST(ModelAttributes, CapPlatesWeighTheCapsShape) {
  const struct Case {
    int steps, means;
    double weight, low;
  } cases[] = {{2, 10, 100.8, 3.744}, {2, 11, 120.0, 4.344}, {1, 10, 144.0, 4.608}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.means * 10 + c.steps);
    MainModelScope s;
    CBaseModel& m = s.M();
    auto* def = new CDaisDef();
    def->ns = 1;
    def->nstep = c.steps;
    def->means = c.means;
    def->m_nHeight1 = c.steps == 2 ? 600 : 1000;
    def->m_nHeight2 = c.steps == 2 ? 400 : 0;
    def->m_aStep[0] = Rect(-1200, -1200, 1200, 1200);
    def->m_aStep[1] = Rect(-600, -600, 600, 600);
    m.m_aDaisDef.Add(def);
    auto* cap = new CDais();
    cap->m_pDef = def;
    cap->m_dBotElevat = -2.0;
    m.m_aDais.Add(cap);
    for (int k = 0; k < 4; ++k) {
      CFeaPlate* p = AddPlate(m, 10000, 1000.0, -2.0);
      p->m_dArea = 1200.0 * 1200.0;
      cap->m_aPlate.Add(p->m_nIndex);
    }
    AddMaterial(m, 1, 25.0);
    m.m_pCalPara->dWaterVolumeWeight = 10.0;
    m.m_pCalPara->HEADW1 = -1.2;
    m.m_pCalPara->HEADWK = 0.0;
    m.ApplyMaterialsAndPlateLoads();
    EXPECT_NEAR(cap->m_dSelfWeight, c.weight, 1e-6);
    double plates = 0.0, low = 0.0, high = 0.0;
    for (const CFeaPlate* p : m.m_aFeaPlate) {
      plates += p->m_dSelfWeight * p->m_dArea * 1e-6;
      low += p->GetLowWaterLoad(m) * p->m_dArea * 1e-6;
      high += p->GetHighWaterLoad(m) * p->m_dArea * 1e-6;
    }
    EXPECT_NEAR(plates, c.weight, 1e-6);
    EXPECT_NEAR(high, 10.0 * c.weight / 25.0, 1e-6);
    EXPECT_NEAR(low, 10.0 * c.low, 1e-6);
  }
}

// A footing meshed into four plates of its own, 2.4 × 2.4 × 0.4 m under a 0.3 m slope up to 1.2 × 1.2 m, water
// over its top: its plates weigh and float on its volume 2.304 + 0.3 / 3 × (5.76 + 1.44 + 2.88) = 3.312 m³,
// not on the prism 2.4² × 0.7 = 4.032 m³ they hold.
TEST(ModelAttributes, FootingPlatesFloatOnTheFootingsShape) {
  MainModelScope s;
  CBaseModel& m = s.M();
  auto* def = new CDujiDef();
  def->m_nKind = 0;
  def->m_nSteps = 2;
  def->m_dS[0] = def->m_dB[0] = 2400;
  def->m_dH[0] = 400;
  def->m_dS[1] = def->m_dB[1] = 1200;
  def->m_dH[1] = 300;
  m.m_aDujiDef.Add(def);
  auto* f = new CDuji();
  f->m_nDef = 0;
  f->m_dBotElev = -1.5;
  m.m_aDuji.Add(f);
  for (int k = 0; k < 4; ++k) {
    CFeaPlate* p = AddPlate(m, 20000, 700.0, -1.5);
    p->m_dArea = 1200.0 * 1200.0;
    f->m_aPlate.Add(p->m_nIndex);
  }
  AddMaterial(m, 5, 25.0);
  m.m_pCalPara->dWaterVolumeWeight = 10.0;
  m.m_pCalPara->HEADW1 = m.m_pCalPara->HEADWK = 0.0;
  m.ApplyMaterialsAndPlateLoads();
  double weight = 0.0, low = 0.0, high = 0.0;
  for (const CFeaPlate* p : m.m_aFeaPlate) {
    weight += p->m_dSelfWeight * p->m_dArea * 1e-6;
    low += p->GetLowWaterLoad(m) * p->m_dArea * 1e-6;
    high += p->GetHighWaterLoad(m) * p->m_dArea * 1e-6;
  }
  EXPECT_NEAR(weight, 25.0 * 3.312, 1e-6);
  EXPECT_NEAR(low, 10.0 * 3.312, 1e-6);
  EXPECT_NEAR(high, 10.0 * 3.312, 1e-6);
}

// Raft surface loads over more plates than one piece, side by side: a plate takes its raft's loads, an
// embedded plate those of the raft it lies in; a raft whose loads inherit from no main raft is
// reported (and gives 0 kPa) only once a plate takes them.
TEST(ModelAttributes, RaftLoadsOfManyPlatesSideBySideAndAnUnresolvedInheritReportedWhenTaken) {
  MainModelScope s;
  CBaseModel& m = s.M();
  CRaft* a = AddRaft(m, -1, 500.0);
  CRaft* b = AddRaft(m, -1, 500.0);
  CRaft* orphan = AddRaft(m, -1, 500.0);
  a->FLD = 5.0;
  a->FLL = 2.0;
  b->FLD = 7.0;
  b->FLL = 3.0;
  orphan->FLD = orphan->FLL = -9999.0;
  constexpr int kPlates = 9001;
  for (int i = 0; i < kPlates; ++i) {
    CFeaPlate* p = AddPlate(m, i % 2, 500.0, -3.0);
    if (i % 1000 == 0) p->m_nEmbed = 1;
  }
  std::vector<std::wstring> log;
  headless::SetLogSink([&](const std::wstring& l) { log.push_back(l); });
  for (const char* threads : {"1", "8"}) {
    ::setenv("VEZA_THREADS", threads, 1);
    for (CFeaPlate* p : m.m_aFeaPlate) p->m_dDead = p->m_dLive = -1.0;
    m.ApplyMaterialsAndPlateLoads();
    int wrong = 0;
    for (int i = 0; i < kPlates; ++i) {
      const CFeaPlate& p = *m.m_aFeaPlate[i];
      const CRaft& r = i % 1000 == 0 || i % 2 == 1 ? *b : *a;
      wrong += p.m_dDead == r.FLD && p.m_dLive == r.FLL ? 0 : 1;
    }
    EXPECT_EQ(wrong, 0) << threads;
  }
  EXPECT_TRUE(log.empty());
  CFeaPlate* taker = AddPlate(m, 2, 500.0, -3.0);
  m.ApplyMaterialsAndPlateLoads();
  ::unsetenv("VEZA_THREADS");
  headless::SetLogSink(nullptr);
  EXPECT_DOUBLE_EQ(taker->m_dDead, 0.0);
  EXPECT_DOUBLE_EQ(taker->m_dLive, 0.0);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log[0].find(L"筏板3"), std::wstring::npos);
}

// The raft loads come from the model completed, the current one a decoy: a raft's live load by its plate-load
// definition, 4 kPa (not its own 2), and a sub-region's inherit marks by its main raft, 5 and 2 kPa.
TEST(ModelAttributes, RaftLoadsAreTheModelsOwnNotTheSessions) {
  MainModelScope s;
  CBaseModel& m = s.M();
  CRaft* main = AddRaft(m, -1, 500.0);
  main->FLD = 5.0;
  main->FLL = 2.0;
  main->nLiveLoadDefId = 3;
  auto* def = new CPlateLoadDef();
  def->nId = 3;
  def->nKind = 1;
  def->dValue = 4.0;
  m.m_mapPlateLoadDef.SetAt(3, def);
  CRaft* sub = AddRaft(m, main->lID, 100.0);
  sub->FLD = sub->FLL = -9999.0;
  CFeaPlate* own = AddPlate(m, 0, 500.0, -3.0);
  CFeaPlate* inSub = AddPlate(m, 0, 600.0, -3.0);
  inSub->m_nEmbed = sub->m_nIndex;
  {
    const DecoyGlobals decoy;
    m.ApplyMaterialsAndPlateLoads();
  }
  EXPECT_DOUBLE_EQ(own->m_dDead, 5.0);
  EXPECT_DOUBLE_EQ(own->m_dLive, 4.0);
  EXPECT_DOUBLE_EQ(inSub->m_dDead, 5.0);
  EXPECT_DOUBLE_EQ(inSub->m_dLive, 2.0);
}

TEST(ModelAttributes, NextSlabGroupNumberAndGradeTable) {
  MainModelScope s;
  CBaseModel& m = s.M();
  EXPECT_EQ(m.GetNextSlabGroupNumber(), 1);
  m.m_mapSlabGroup.SetAt(2, new CSlabGroup());
  m.m_mapSlabGroup.SetAt(7, new CSlabGroup());
  EXPECT_EQ(m.GetNextSlabGroupNumber(), 8);
  m.InitRfGradeDefs();
  CRfGradeDef* d = nullptr;
  ASSERT_TRUE(m.m_mapRfGradeDef.Lookup(6, d));
  EXPECT_EQ(d->m_nGrade, 6);
  EXPECT_EQ(d->m_nColor, 0xFF0000u);
}

TEST(ModelAttributes, BeamsOfOneSectionShareOneDerivedDefinition) {
  MainModelScope s;
  CBaseModel& m = s.M();
  for (int b : {400, 400, 500}) {
    CDiliangDef* d = new CDiliangDef();
    d->SetSectPara(b, 1000, 1200, 300, 300, 0);  // flanged: no slab flange is looked for
    m.m_aDiliangDef.Add(d);
  }
  for (int k = 0; k < 3; ++k) {
    CDiliang* b = new CDiliang();
    b->m_nDef = k;
    m.m_aDiliang.Add(b);
  }
  m.BuildBeamSectionDefs();
  ASSERT_EQ(m.m_aDiliangSectDef.GetSize(), 2);
  EXPECT_EQ(m.m_aDiliang[0]->m_pSectDef, m.m_aDiliang[1]->m_pSectDef);
  EXPECT_NE(m.m_aDiliang[0]->m_pSectDef, m.m_aDiliang[2]->m_pSectDef);
  EXPECT_EQ(m.m_aDiliangSectDef[1]->m_nId, 1);
}

TEST(ModelCounts, RaftClassesPileAreasAndNearestWaterproofNode) {
  MainModelScope s;
  CBaseModel& m = s.M();
  AddRaft(m, -2, 400.0);
  EXPECT_TRUE(m.IsHasFsb());
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(CountRafts(m, k), 0) << k;
  AddRaft(m, -1, 600.0);
  AddRaft(m, 1, 0.05, 1);
  AddRaft(m, 1, 0.05, 2);
  EXPECT_EQ(CountRafts(m, 1), 1);
  EXPECT_EQ(CountRafts(m, 2), 1);
  EXPECT_EQ(CountRafts(m, 3), 1);

  CPile pile;
  pile.m_bArc = 1;
  CPileDef hollow;
  hollow.d = 600;
  hollow.t = 100.0;
  hollow.m_nType = 5;
  const double pi = std::numbers::pi;
  EXPECT_NEAR(PileSectionArea(pile, hollow), (pi / 4 * 600.0 * 600.0 - pi * 200.0 * 200.0) * 1e-6, 1e-12);

  CFeaPoint* node = new CFeaPoint();
  node->m_pos = gePoint3d(5000.0, 3000.0, 0.0);
  m.m_pSpatialIndex->AddItem(CSpatialIndex::kFsbNodes, node);
  CFeaPoint* found = nullptr;
  m.FindNearestFsbNodeInRect(found, 5000.0, 3000.0, 10.0, 10.0, 0.0);
  EXPECT_EQ(found, node);
  found = nullptr;
  m.FindNearestFsbNodeInRect(found, 5006.0, 3000.0, 10.0, 10.0, 0.0);
  EXPECT_EQ(found, nullptr);
  delete node;
}

TEST(RegionPolygon, KindsByOwner) {
  struct Case {
    int owner, exclude, kind;
  } cases[] = {{9999, 0, 1}, {10000, 0, 2}, {19999, 0, 2}, {20000, 0, 3}, {-5, 0, -1}, {0, 1, -1}};
  for (const Case& c : cases) {
    CZivPoly p;
    p.m_nOwner = c.owner;
    p.m_bExclude = c.exclude;
    EXPECT_EQ(p.GetRegionKind(), c.kind) << c.owner;
  }
}

TEST(RegionPolygon, PileSumsLeaveOutAnchorsAndStiffnessOf100) {
  MainModelScope s;
  CBaseModel& m = s.M();
  CZivPoly* poly = new CZivPoly();
  poly->m_nIndex = 0;
  poly->m_poly = Rect(0, 0, 10000, 10000);
  m.m_aZivPoly.Add(poly);
  struct Def {
    int means;
    double f0, f1, f2;
  } defs[] = {{0, 50, 800, 300}, {8, 20, 400, 200}};
  for (const Def& d : defs) {
    CPileDef* p = new CPileDef();
    p->means = d.means;
    p->F0 = d.f0;
    p->F1 = d.f1;
    p->F2 = d.f2;
    m.m_aPileDef.Add(p);
  }
  struct Pile {
    int def;
    double kt;
  } piles[] = {{0, 100.0}, {0, 100.5}, {1, 500.0}};
  for (const Pile& q : piles) {
    CPile* p = new CPile();
    p->m_nDef = q.def;
    p->m_dKt = q.kt;
    p->m_pt = gePoint2d(1000.0 * (m.m_aPile.GetSize() + 1), 1000.0);
    m.m_aPile.Add(p);
  }
  m.m_pBaseMap->InitMap_ZivPoly_Pile(m);
  EXPECT_EQ(poly->CountPiles(m), 2);
  EXPECT_EQ(poly->CountStiffPiles(m), 2);              // 100.5 and the anchor's 500
  EXPECT_DOUBLE_EQ(poly->SumPileBearing(m), 2000.0);   // anchors included
  EXPECT_DOUBLE_EQ(poly->SumPileBearingNoAnchor(m), 1600.0);
  EXPECT_DOUBLE_EQ(poly->SumPileHorzCapacity(m), 100.0);
  EXPECT_DOUBLE_EQ(SumZivPolyPileValue(m, poly), 500.0);  // 300 + 200
  EXPECT_EQ(m.m_aPile[2]->m_nRegion, 0);
}

TEST(RegionPolygon, SectionModulusOfARectangle) {
  MainModelScope s;
  CZivPoly poly;
  poly.m_poly = Rect(1000, 2000, 7000, 6000);  // 6000 × 4000 mm
  struct Case {
    double dx, dy, modulus;
  } cases[] = {{1, 0, 2.4e10}, {0, 1, 1.6e10}, {0, 0, 1.6e10}, {-3, 0, 2.4e10}};
  for (const Case& c : cases) {
    double w = 0.0, area = 0.0;
    poly.CalcuSectionModulus(s.M(), c.dx, c.dy, w, area);
    EXPECT_NEAR(w, c.modulus, c.modulus * 1e-9) << c.dx << " " << c.dy;
    EXPECT_NEAR(area, 2.4e7, 1e-3);
  }
}

TEST(RegionPolygon, ArchiveRoundTripAndVersionGates) {
  CZivPoly src;
  src.m_dBaseElev = -2.5;
  src.m_dArea = 3e7;
  src.m_dBaseWidth = 4.5;
  src.m_dOverburden = 0.3;
  src.m_nWorstComb = 6;
  src.m_dZeroPercent = 12.5;
  TempFolder tmp;
  const std::vector<BYTE> bytes = tmp.Store([&](CArchive& ar) { src.Serialize(ar, 20191230); });
  EXPECT_EQ(bytes.size(), 9u * 8 + 4 + 8);
  struct Case {
    int version;
    double width, overburden;
    int worst;
  } cases[] = {{20191230, 4.5, 0.3, 6}, {20150406, 9.0, 9.0, 6}, {20141223, 9.0, 9.0, -1}, {20180426, 4.5, 0.3, 6}};
  for (const Case& c : cases) {
    CZivPoly dst;
    dst.m_dBaseWidth = 9.0;
    dst.m_dOverburden = 9.0;
    tmp.Load(bytes, [&](CArchive& ar) { dst.Serialize(ar, c.version); });
    EXPECT_DOUBLE_EQ(dst.m_dBaseElev, -2.5);
    EXPECT_DOUBLE_EQ(dst.m_dBaseWidth, c.width) << c.version;
    EXPECT_DOUBLE_EQ(dst.m_dOverburden, c.overburden) << c.version;
    EXPECT_EQ(dst.m_nWorstComb, c.worst) << c.version;
  }
  std::unique_ptr<CZivPoly> copy(src.clone());
  EXPECT_EQ(copy->m_nWorstComb, -1);
  EXPECT_DOUBLE_EQ(copy->m_dArea, 0.0);
}

// Beam elements along x: element k from node k to node k + 1 at x = k·1000.
CFeaBeam* Element(int k, bool reversed) {
  CFeaBeam* e = new CFeaBeam();
  e->m_nIndex = k;
  const gePoint2d a(k * 1000.0, 0.0), b((k + 1) * 1000.0, 0.0);
  e->m_line = reversed ? geLine2d(b, a) : geLine2d(a, b);
  e->m_aNode.Add(reversed ? k + 1 : k);
  e->m_aNode.Add(reversed ? k : k + 1);
  return e;
}

TEST(ElementChains, BeamElementsOrderedAlongTheAxis) {
  CDiliang beam;
  beam.m_line = geLine2d({0, 0}, {4000, 0});
  std::vector<CFeaBeam*> owned = {Element(2, false), Element(0, true), Element(1, true)};
  CFeaBeamList list;
  for (CFeaBeam* e : owned) list.Add(e);
  beam.OrderFeaBeams(list);
  ASSERT_EQ(list.GetSize(), 3);
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(list[k]->m_nIndex, k);
    EXPECT_EQ(list[k]->m_aNode[0], k);
    EXPECT_GT(list[k]->m_line.Point2().x, list[k]->m_line.Point1().x);
  }
  // A gap between elements 0 and 2: orientations fixed, order kept.
  std::vector<CFeaBeam*> gap = {Element(2, true), Element(0, false)};
  CFeaBeamList list2;
  for (CFeaBeam* e : gap) list2.Add(e);
  beam.OrderFeaBeams(list2);
  EXPECT_EQ(list2[0]->m_nIndex, 2);
  EXPECT_EQ(list2[0]->m_aNode[0], 2);
  for (CFeaBeam* e : owned) delete e;
  for (CFeaBeam* e : gap) delete e;
}

TEST(SlabPanel, FindEdgeInEitherDirection) {
  MainModelScope s;
  CBaseModel& m = s.M();
  for (const auto& [x, y] : {std::pair{0.0, 0.0}, {6000.0, 0.0}}) {
    CZivNode* n = new CZivNode();
    n->SetIndex(static_cast<int>(m.m_aZivNode.GetSize()));
    n->SetPos(x, y, 0.0);
    m.m_aZivNode.Add(n);
  }
  CZivLine line;
  line.SetBgZivNode(1);
  line.SetEdZivNode(0);
  line.CalcuZivLinePos(m);
  CZivRoom room;
  room.m_poly = Rect(0, 0, 6000, 6000);
  int edge = 0, same = 1;
  ASSERT_TRUE(room.FindEdge(line, edge, same));
  EXPECT_EQ(edge, 1);
  EXPECT_EQ(same, 0);
  room.m_poly.Reverse();  // (0,6000) ... the edge now runs from (6000,0) to (0,0)
  same = 1;
  ASSERT_TRUE(room.FindEdge(line, edge, same));
  EXPECT_EQ(same, 1);
}

// A panel's angle goes to the plates of its room slab in the models handed, the current ones a decoy: the
// main model's for a slab on a raft, the slab model's for one on a waterproof slab.
TEST(SlabPanel, AngleGoesToTheRoomSlabsPlatesOfTheModelsHanded) {
  for (int onSlab : {0, 1}) {
    SCOPED_TRACE(onSlab);
    MainModelScope s;
    CBaseModel& m = s.M();
    CFeaPlate* own = AddPlate(m, 0, 500.0, -3.0);
    CFsbModel fsb;
    CFeaPlate* slabPlate = new CFeaPlate();
    fsb.m_aFeaPlate.Add(slabPlate);
    CRoomSlab* roomSlab = new CRoomSlab();
    roomSlab->bFsb = onSlab;
    roomSlab->arrPlate.Add(0);
    m.m_aRoomSlab.Add(roomSlab);
    CZivRoom room;
    room.m_nRoomSlab = 0;
    room.m_dAng = 0.7;
    {
      const DecoyGlobals decoy;
      room.SetAngleToPlates(m, &fsb);
    }
    EXPECT_DOUBLE_EQ(own->m_dAngle, onSlab ? 0.0 : 0.7);
    EXPECT_DOUBLE_EQ(slabPlate->m_dAngle, onSlab ? 0.7 : 0.0);
  }
}

TEST(GeometryMaps, NodeMatchingPileClaimsAndRebuildWithoutDuplicates) {
  MainModelScope s;
  CBaseModel& m = s.M();
  CZivNode* g = new CZivNode();
  g->SetIndex(0);
  g->SetPos(1000.0, 1000.0, 0.0);
  m.m_aZivNode.Add(g);
  // Nodes within 1 mm: the first in list order is taken although the second is nearer.
  for (const auto& [x, y] : {std::pair{1000.9, 1000.0}, {1000.1, 1000.0}, {1000.0, 1000.0}}) {
    CFeaPoint* p = new CFeaPoint();
    p->m_nIndex = static_cast<int>(m.m_aFeaPoint.GetSize());
    p->m_pos = gePoint3d(x, y, 0.0);
    p->m_nRegion = 0;
    m.m_aFeaPoint.Add(p);
  }
  for (int k = 0; k < 2; ++k) {  // two overlapping polygons
    CZivPoly* poly = new CZivPoly();
    poly->m_nIndex = k;
    poly->m_poly = Rect(k * 500.0, 0, 3000 + k * 500.0, 3000);
    m.m_aZivPoly.Add(poly);
  }
  CPile* pile = new CPile();
  pile->m_pt = gePoint2d(2000.0, 2000.0);
  m.m_aPile.Add(pile);
  for (int pass = 0; pass < 2; ++pass) m.m_pBaseMap->BuildAll(m, g_pFsbModel);
  CFeaPoint* node = nullptr;
  ASSERT_TRUE(m.m_pBaseMap->m_mapZivNodeFeaPoint.Lookup(g, node));
  EXPECT_EQ(node, m.m_aFeaPoint[0]);
  EXPECT_EQ(g->GetElemOnNode()->m_nFeaPoint, 0);
  EXPECT_EQ(pile->m_nRegion, 0);
  ASSERT_NE(m.m_pBaseMap->m_mapZivPolyPile.Find(m.m_aZivPoly[0]), nullptr);
  EXPECT_EQ(m.m_pBaseMap->m_mapZivPolyPile.Find(m.m_aZivPoly[0])->GetSize(), 1);
  EXPECT_EQ(m.m_pBaseMap->m_mapZivPolyPile.Find(m.m_aZivPoly[1]), nullptr);
  EXPECT_EQ(m.m_pBaseMap->m_mapZivPolyFeaPoint.Find(m.m_aZivPoly[0])->GetSize(), 3);
}

// The pile and raft maps are of the models handed, the current ones a decoy: the region and the raft hold
// the raft's pile, the raft its own plate and that of a thickened zone in it, the slab model's region its pile.
TEST(GeometryMaps, PileAndRaftMapsAreOfTheModelsHanded) {
  MainModelScope s;
  CBaseModel& m = s.M();
  CRaft* raft = AddRaft(m, -1, 500.0);
  raft->m_poly = Rect(0, 0, 6000, 6000);
  CRaft* zone = AddRaft(m, raft->lID, 200.0);
  zone->m_poly = Rect(1000, 1000, 3000, 3000);
  CFeaPlate* own = AddPlate(m, 0, 500.0, -3.0);
  CFeaPlate* inZone = AddPlate(m, 1, 700.0, -3.0);
  CZivPoly* region = new CZivPoly();
  region->m_nIndex = 0;
  region->m_poly = Rect(0, 0, 6000, 6000);
  m.m_aZivPoly.Add(region);
  CPile* pile = new CPile();
  pile->m_pt = gePoint2d(4000.0, 4000.0);
  m.m_aPile.Add(pile);
  CFsbModel fsb;
  CZivPoly* slabRegion = new CZivPoly();
  slabRegion->m_nIndex = 0;
  slabRegion->m_poly = Rect(0, 0, 6000, 6000);
  fsb.m_aZivPoly.Add(slabRegion);
  CPile* slabPile = new CPile();
  slabPile->m_pt = gePoint2d(2000.0, 2000.0);
  fsb.m_aPile.Add(slabPile);
  {
    const DecoyGlobals decoy;
    m.m_pBaseMap->BuildAll(m, &fsb);
  }
  const CBaseMap& map = *m.m_pBaseMap;
  const CPileList* inRegion = map.m_mapZivPolyPile.Find(region);
  ASSERT_NE(inRegion, nullptr);
  ASSERT_EQ(inRegion->GetSize(), 1);
  EXPECT_EQ(inRegion->GetAt(0), pile);
  EXPECT_EQ(pile->m_nRegion, 0);
  const CPileList* inRaft = map.m_mapRaftPile.Find(raft);
  ASSERT_NE(inRaft, nullptr);
  ASSERT_EQ(inRaft->GetSize(), 1);
  EXPECT_EQ(inRaft->GetAt(0), pile);
  const CFeaPlateList* plates = map.m_mapRaftFeaPlate.Find(raft);
  ASSERT_NE(plates, nullptr);
  ASSERT_EQ(plates->GetSize(), 2);
  EXPECT_EQ(plates->GetAt(0), own);
  EXPECT_EQ(plates->GetAt(1), inZone);
  const CPileList* inSlab = map.m_mapFsbZivPolyPile.Find(slabRegion);
  ASSERT_NE(inSlab, nullptr);
  ASSERT_EQ(inSlab->GetSize(), 1);
  EXPECT_EQ(inSlab->GetAt(0), slabPile);
}

}  // namespace

namespace {

// Walls along x on the nodes (0,0), (6000,0), (12000,0), (18000,0); one grid line per wall.
class WallTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CreateMainModel();
    g_pCurModel = g_pMainModel;
    for (int i = 0; i < 4; ++i) {
      CZivNode* n = new CZivNode();
      n->SetIndex(i);
      n->SetPos(i * 6000.0, 0.0, 0.0);
      M().m_aZivNode.Add(n);
    }
    for (int t : {200, 300}) {
      CShearWallDef* d = new CShearWallDef();
      d->lW = t;
      M().m_aShearWallDef.Add(d);
    }
  }
  void TearDown() override {
    DeleteMainModel();
    g_pCurModel = nullptr;
  }
  CBaseModel& M() { return *g_pMainModel; }
  CShearWall* Add(int a, int b, int def, int ec = 0) {
    CZivLine* line = new CZivLine();
    line->SetIndex(static_cast<int>(M().m_aZivLine.GetSize()));
    line->SetBgZivNode(a);
    line->SetEdZivNode(b);
    line->CalcuZivLinePos(M());
    M().m_aZivLine.Add(line);
    CShearWall* w = new CShearWall();
    w->m_nIndex = static_cast<int>(M().m_aShearWall.GetSize());
    w->ngrid = line->GetIndex();
    w->nbg = a;
    w->ned = b;
    w->ec = ec;
    w->m_nDef = def;
    M().m_aShearWall.Add(w);
    M().m_aZivNode[a]->AddWallToNode(w->m_nIndex);
    M().m_aZivNode[b]->AddWallToNode(w->m_nIndex);
    w->CalcuWallPos(M());
    return w;
  }
};

TEST_F(WallTest, EccentricAxisAndOutlineOrderWithTrimCappedAtAQuarter) {
  CShearWall* w = Add(0, 1, 0, 100);
  EXPECT_DOUBLE_EQ(w->m_line.Point1().y, 100.0);
  EXPECT_DOUBLE_EQ(w->m_pt.x, 3000.0);
  EXPECT_DOUBLE_EQ(w->m_pt.y, 100.0);
  struct Case {
    double trim, x0, x1;
  } cases[] = {{0.0, 0.0, 6000.0}, {2000.0, 1500.0, 4500.0}, {0.001, 0.0, 6000.0}, {500.0, 500.0, 5500.0}};
  for (const Case& c : cases) {
    gePolygon2d poly;
    w->GetOutlinePolygon(M(), poly, 0.0, c.trim);
    ASSERT_EQ(poly.NumVerts(), 4) << c.trim;
    const double xs[4] = {c.x0, c.x1, c.x1, c.x0}, ys[4] = {0.0, 0.0, 200.0, 200.0};
    for (int i = 0; i < 4; ++i) {
      EXPECT_NEAR(poly[i].x, xs[i], 1e-9) << c.trim << " " << i;
      EXPECT_NEAR(poly[i].y, ys[i], 1e-9) << c.trim << " " << i;
    }
  }
}

TEST_F(WallTest, CollinearChainStopsAtAColumnAThicknessChangeAndAT) {
  CShearWall* a = Add(0, 1, 0);
  CShearWall* b = Add(1, 2, 0);
  CShearWall* c = Add(2, 3, 0);
  int s = 0, e = 0;
  double t = 0.0;
  std::vector<int> walls;
  gePoint2d ps, pe;
  b->GetCollinearChain(M(), s, e, t, walls, ps, pe);
  EXPECT_EQ(walls, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(s, 0);
  EXPECT_EQ(e, 3);
  EXPECT_DOUBLE_EQ(pe.x, 18000.0);
  EXPECT_DOUBLE_EQ(t, 200.0);
  // A column on node 2 ends the run there.
  M().m_aZivNode[2]->AddColumnToNode(0);
  b->GetCollinearChain(M(), s, e, t, walls, ps, pe);
  EXPECT_EQ(walls, (std::vector<int>{0, 1}));
  EXPECT_DOUBLE_EQ(pe.x, 12000.0);
  M().m_aZivNode[2]->AddColumnToNode(-1);
  // A thicker wall on the far side of node 1.
  a->m_nDef = 1;
  b->GetCollinearChain(M(), s, e, t, walls, ps, pe);
  EXPECT_EQ(walls, (std::vector<int>{1, 2}));
  EXPECT_EQ(s, 1);
  a->m_nDef = 0;
  // A third wall at node 2 (a T).
  CZivNode* n = new CZivNode();
  n->SetIndex(4);
  n->SetPos(12000.0, 6000.0, 0.0);
  M().m_aZivNode.Add(n);
  Add(2, 4, 0);
  b->GetCollinearChain(M(), s, e, t, walls, ps, pe);
  EXPECT_EQ(walls, (std::vector<int>{0, 1}));
  (void)c;
}

TEST_F(WallTest, BendEndsTheRunAndSameLineNeedsBothStraight) {
  CShearWall* a = Add(0, 1, 0);
  CZivNode* n = new CZivNode();
  n->SetIndex(4);
  n->SetPos(6000.0, 6000.0, 0.0);
  M().m_aZivNode.Add(n);
  CShearWall* bend = Add(1, 4, 0);
  EXPECT_EQ(a->IsOnSameLine(*bend), 0);
  CShearWall* far = Add(2, 3, 0);
  EXPECT_EQ(a->IsOnSameLine(*far), 1);
  int s = 0, e = 0;
  double t = 0.0;
  std::vector<int> walls;
  gePoint2d ps, pe;
  a->GetCollinearChain(M(), s, e, t, walls, ps, pe);
  EXPECT_EQ(walls, (std::vector<int>{0}));
  EXPECT_DOUBLE_EQ(pe.x, 6000.0);
  EXPECT_EQ(a->GetWallSlabPtr(M()), nullptr);
}

}  // namespace

namespace {

TEST_F(WallTest, WallSpansFollowTheLineAndSplitAtAColumn) {
  Add(1, 2, 0);  // the middle wall first
  Add(0, 1, 0);
  Add(2, 3, 0);
  M().m_aZivNode[0]->AddColumnToNode(0);
  M().m_aZivNode[3]->AddColumnToNode(1);
  M().BuildWallSpans();
  ASSERT_EQ(M().m_aWallSpan.GetSize(), 1);
  EXPECT_EQ(M().m_aWallSpan[0]->m_aWall, (std::vector<int>{1, 0, 2}));
  M().m_aZivNode[2]->AddColumnToNode(2);
  M().BuildWallSpans();
  ASSERT_EQ(M().m_aWallSpan.GetSize(), 2);
  EXPECT_EQ(M().m_aWallSpan[0]->m_aWall, (std::vector<int>{1, 0}));
  EXPECT_EQ(M().m_aWallSpan[1]->m_aWall, (std::vector<int>{2}));
  EXPECT_EQ(M().m_aWallSpan[1]->m_nIndex, 1);
}

}  // namespace

namespace {

// The waterproof-slab node of a grid node without a column is searched in a square of side
// 2 × "Grid_Len" taken as millimetres: 2 mm at the default 1.0.
TEST(GeometryMaps, WaterproofNodeWithinTheGridLengthSquare) {
  struct Case {
    double dx, gridLen;
    bool found;
  } cases[] = {{0.5, 1.0, true}, {5.0, 1.0, false}, {5.0, 6.0, true}};
  for (const Case& c : cases) {
    MainModelScope s;
    CBaseModel& m = s.M();
    m.m_pCalPara->Grid_Len = c.gridLen;
    CZivNode* g = new CZivNode();
    g->SetIndex(0);
    g->SetPos(3000.0, 3000.0, 0.0);
    m.m_aZivNode.Add(g);
    CFsbModel fsb;
    CFeaPoint* f = new CFeaPoint();
    f->m_nIndex = 0;
    f->m_bFsb = 1;
    f->m_pos = gePoint3d(3000.0 + c.dx, 3000.0, 0.0);
    fsb.m_aFeaPoint.Add(f);
    m.m_pSpatialIndex->AddItem(CSpatialIndex::kFsbNodes, f);
    g_pFsbModel = &fsb;
    m.m_pBaseMap->InitMap_ZivNode_FeaPoint(m, g_pFsbModel);
    g_pFsbModel = nullptr;
    CFeaPoint* got = nullptr;
    EXPECT_EQ(m.m_pBaseMap->m_mapZivNodeFsbPoint.Lookup(g, got) != FALSE, c.found) << c.dx << " " << c.gridLen;
    EXPECT_EQ(g->GetElemOnNode()->m_nFsbFeaPoint, c.found ? 0 : -1);
  }
}

// A grid node takes the first FE node (by index) within 1 mm on both axes, else the nearest (the first
// of equals) within 1000 mm on both axes; the nodes lie about the grid node and across its neighbours' cells.
TEST(GeometryMaps, GridNodeTakesTheSnappedOrNearestFeNodeInItsWindow) {
  struct Case {
    double x, y;                        // the grid node
    std::vector<std::pair<double, double>> offsets;  // the FE nodes, from the grid node
    int taken;                          // -1: none
  } cases[] = {
      {3000.0, 3000.0, {{600.0, 0.0}, {0.5, 0.5}}, 1},
      {3000.0, 3000.0, {{0.3, 0.0}, {0.0, 0.0}}, 0},
      {-500.0, -2999.5, {{900.0, 0.0}, {-400.0, -400.0}, {400.0, 400.0}}, 1},
      {-500.0, -2999.5, {{1001.0, 0.0}, {0.0, -1000.0}, {1000.0, 999.0}}, 1},
      {1999.7, -1000.0, {{1000.5, 0.0}, {0.0, -1000.25}, {-1200.0, 10.0}}, -1},
      {1999.7, -1000.0, {{5000.0, 5000.0}, {-999.0, 998.0}, {-998.0, -999.0}, {30.0, -20.0}}, 3},
  };
  for (const Case& c : cases) {
    MainModelScope s;
    CBaseModel& m = s.M();
    CZivNode* g = new CZivNode();
    g->SetIndex(0);
    g->SetPos(c.x, c.y, 0.0);
    m.m_aZivNode.Add(g);
    for (const auto& [dx, dy] : c.offsets) {
      CFeaPoint* f = new CFeaPoint();
      f->m_nIndex = static_cast<int>(m.m_aFeaPoint.GetSize());
      f->m_pos = gePoint3d(c.x + dx, c.y + dy, 0.0);
      m.m_aFeaPoint.Add(f);
    }
    m.m_pBaseMap->InitMap_ZivNode_FeaPoint(m, g_pFsbModel);
    CFeaPoint* got = nullptr;
    const bool mapped = m.m_pBaseMap->m_mapZivNodeFeaPoint.Lookup(g, got) != FALSE;
    EXPECT_EQ(mapped ? got->m_nIndex : -1, c.taken) << c.x << " " << c.y;
    EXPECT_EQ(g->GetElemOnNode()->m_nFeaPoint, c.taken) << c.x << " " << c.y;
  }
}

}  // namespace

}  // namespace model_completion_test
