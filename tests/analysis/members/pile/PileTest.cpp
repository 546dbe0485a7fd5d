// Pile records, geometry, combination results, reaction searches and the end-resistance share.
#include <gtest/gtest.h>
#include "tests/PrivateTemp.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

#include "analysis/model/ModelFixture.h"
#include "classlib/CString.h"
#include "geometry/Ziv.h"
#include "geometry/gePolyCurve.h"
#include "members/dais/CDais.h"
#include "members/diliang/CDiliang.h"
#include "members/pile/CPile.h"
#include "members/pile/CSoilModel.h"
#include "members/raft/CRaft.h"
#include "model/CColumn.h"
#include "model/CColumnPierDef.h"
#include "platform/classlib/TempFolder.h"
#include "winapi/PathMap.h"
#include "model/CurCalPara.h"

namespace {

CPileDef* AddDef(CBaseModel& m, int means, int b, int h = 0, int topd = 0, double weight = 0.0) {
  CPileDef* d = new CPileDef;
  d->means = means;
  d->B = b;
  d->H = h;
  d->topd = topd;
  d->weight = weight;
  m.m_aPileDef.Add(d);
  return d;
}

CPile* AddPile(CBaseModel& m, int def, double x = 0.0, double y = 0.0) {
  CPile* p = new CPile;
  p->m_nIndex = static_cast<int>(m.m_aPile.GetSize());
  p->m_nDef = def;
  p->m_pt = gePoint2d(x, y);
  m.m_aPile.Add(p);
  return p;
}

void SetResults(CPileResultArray& list, std::initializer_list<double> n) {
  list.DeepRemoveAll();
  for (double v : n) {
    CPileResult* r = new CPileResult;
    r->dValue[0] = v;
    r->dValue[1] = v / 10;
    list.Add(r);
  }
}

gePolygon2d Rect(double x0, double y0, double x1, double y1) {
  gePolygon2d p;
  for (auto [x, y] : {std::pair{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}) p.Add(gePoint2d(x, y));
  return p;
}

}  // namespace

TEST(Pile, OwnersAndTopLevel) {
  MainModelScope scope;
  CBaseModel& m = scope.M();
  AddDef(m, 1, 400);
  for (int i = 0; i < 2; ++i) {
    CDais* cap = new CDais;
    cap->m_dBotElevat = -2.0 - i;
    m.m_aDais.Add(cap);
  }
  CDiliang* beam = new CDiliang;
  beam->m_dBotElevat = -1.5;
  m.m_aDiliang.Add(beam);
  CPile* p = AddPile(m, 0, 5000, 5000);
  struct {
    int owner;
    bool cap, beam;
    double top;
  } cases[] = {{10000, true, false, -2.0}, {10001, true, false, -3.0}, {20000, false, true, -1.5}, {-1, false, false, 0.0},
               {9999, false, false, 0.0}};
  for (const auto& c : cases) {
    p->m_nOwner = c.owner;
    EXPECT_EQ(p->GetDaisPtr(m) != nullptr, c.cap) << c.owner;
    EXPECT_EQ(p->GetDiliangPtr(m) != nullptr, c.beam) << c.owner;
    EXPECT_EQ(p->CalcuTopZ(m), c.top) << c.owner;
  }
  p->m_nOwner = 19999;  // cap 9999 does not exist
  ExpectInvalidArg([&] { p->GetDaisPtr(m); });
  p->m_nOwner = 20001;
  ExpectInvalidArg([&] { p->GetDiliangPtr(m); });

  // Raft 0 at -3 m with a lower sub-region at -4.2 m around the pile.
  CRaft* raft = new CRaft;
  raft->lID = 7;
  raft->dBotElevat = -3.0;
  raft->m_poly = Rect(0, 0, 20000, 20000);
  m.m_aRaft.Add(raft);
  CRaft* pit = new CRaft;
  pit->nMainRaftId = 7;
  pit->dBotElevat = -4.2;
  pit->m_poly = Rect(4000, 4000, 6000, 6000);
  m.m_aRaft.Add(pit);
  p->m_nOwner = 0;
  EXPECT_DOUBLE_EQ(p->CalcuTopZ(m), -4.2);
  p->m_pt = gePoint2d(8000, 8000);
  EXPECT_DOUBLE_EQ(p->CalcuTopZ(m), -3.0);
  // A sloped pier (1200 x 1000, 800 mm high) turned 90° over the pile wins even inside the sub-region.
  CColumnPierDef* pier = new CColumnPierDef;
  pier->kind = CColumnPierDef::kLower;
  pier->x = 1200;
  pier->y = 1000;
  pier->h = 800;
  m.m_aColumnPierDef.Add(pier);
  CColumn* col = new CColumn;
  col->m_nPier = 0;
  col->m_ptCenter = gePoint2d(5000, 5000);
  col->m_dAng = std::numbers::pi / 2;
  m.m_aColumn.Add(col);
  p->m_pt = gePoint2d(5000, 5550);  // inside only once turned (local x along plan y)
  EXPECT_DOUBLE_EQ(p->CalcuTopZ(m), -3.8);
  p->m_pt = gePoint2d(5550, 5000);
  EXPECT_DOUBLE_EQ(p->CalcuTopZ(m), -4.2);
}

TEST(Pile, SectionSizes) {
  MainModelScope scope;
  CBaseModel& m = scope.M();
  AddDef(m, 1, 400);
  AddDef(m, 2, 600);
  AddDef(m, 4, 800, 0, 1200);
  AddDef(m, -4, 800, 0, 1200);
  CPile* p = AddPile(m, 0);
  EXPECT_NEAR(p->GetEqualD(m), 451.35, 0.01);  // sqrt(4 x 400² / π)
  EXPECT_EQ(p->GetEqualB(m), 400.0);
  EXPECT_EQ(p->GetArea(m), 160000.0);
  p->m_nDef = 1;
  EXPECT_EQ(p->GetEqualB(m), 480.0);
  EXPECT_EQ(p->GetEqualD(m), 600.0);
  p->m_nDef = 2;
  EXPECT_EQ(p->GetEndD(m), 1200.0);
  p->m_nDef = 3;  // post-grouted: the shaft diameter
  EXPECT_EQ(p->GetEndD(m), 800.0);
  p->m_nDef = 0;
  p->m_dAngle = 0.5;
  gePolyCurve curve;
  p->AddOutlineToCurve(m, curve, 50.0, 0.8);
  ASSERT_EQ(curve.NumVerts(), 4);
  EXPECT_NEAR(curve.Area(), 500.0 * 500.0, 1e-6);
  EXPECT_NEAR(curve.PointAt(0).x, 250 * std::cos(0.5) - 250 * std::sin(0.5), 1e-9);
  // Outline: the 400 mm square turned by 0.5 rad about the pile point; a round pile is a circle of B.
  p->m_pt = gePoint2d(1000, 2000);
  p->CalcuOutline(m);
  ASSERT_EQ(p->m_poly.NumVerts(), 4);
  EXPECT_NEAR(p->m_poly.Area(), 160000.0, 1e-6);
  EXPECT_NEAR(p->m_poly[0].x, 1000 + 200 * std::cos(0.5) - 200 * std::sin(0.5), 1e-9);
  EXPECT_NEAR(p->m_poly[0].y, 2000 + 200 * std::sin(0.5) + 200 * std::cos(0.5), 1e-9);
  EXPECT_EQ(p->m_bArc, 0);
  p->m_nDef = 1;
  p->CalcuOutline(m);
  EXPECT_EQ(p->m_bArc, 1);
  EXPECT_EQ(p->m_dArc, 600.0);
}

TEST(Pile, SelfWeightAndTension) {
  MainModelScope scope;
  CBaseModel& m = scope.M();
  AddDef(m, 5, 500, 0, 100, 25.0);    // pipe: π/4 (0.5² − 0.3²) m²
  AddDef(m, 7, 1200, 800, 500, 25.0);  // double circle
  AddDef(m, -5, 500, 0, 100, 25.0);   // post-grouted code: plain area
  CPile* p = AddPile(m, 0);
  p->m_dLength = 10.0;
  EXPECT_NEAR(p->GetSelfWeight(m), 10 * 25 * std::numbers::pi / 4 * 0.16, 1e-9);
  p->m_nDef = 1;
  const double a = (std::numbers::pi / 4 * 1.44 / 2 + std::numbers::pi / 4 * 0.64 / 2 + 1.0 * 0.5);
  EXPECT_NEAR(p->GetSelfWeight(m), 10 * 25 * a, 1e-9);
  p->m_nDef = 2;
  EXPECT_NEAR(p->GetSelfWeight(m), 10 * 25 * std::numbers::pi / 4 * 0.25, 1e-9);
  m.m_aPileDef[2]->F2 = 800.0;
  EXPECT_DOUBLE_EQ(p->SetKnTByDisp(m, 10.0), 80000.0);
  EXPECT_DOUBLE_EQ(p->SetKnTByDisp(m, 0.0), 1000.0 / 0.01 * 800.0);
  EXPECT_DOUBLE_EQ(p->GetKnT(m), 1000.0 / 0.01 * 800.0);
}

// JGJ 94-2008 5.4.5-2: Nk ≤ Tuk/2 + Gp, Gp the pile's weight, buoyant below the design water level (the
// anti-floating level of the parameters when that check is on, else the nearest borehole's water).
TEST(Pile, UpliftSelfWeightBuoyantBelowDesignWater) {
  struct Case {
    const char* name;
    int check;          // IF_WATERK
    double water;       // HEADWK, m
    double boreWater;   // borehole water, m (NAN: no geology)
    int d;              // mm
    double top, length; // m
    double gp;          // kN, by hand
  };
  const double pi = std::numbers::pi;
  const Case cases[] = {
      // D600 × 15 m, top −1.5, water −0.1 above the top: (25 − 9.8)·π·0.3²·15 = 64.47 ("pileraft" ZH-1).
      {"wholly below", 1, -0.1, NAN, 600, -1.5, 15.0, 15.2 * pi * 0.09 * 15.0},
      // D400 × 12 m, top −2.0, water −8.0: 6 m dry, 6 m (tip −14) below: π·0.2²·(25·12 − 9.8·6) = 30.31.
      {"partly below", 1, -8.0, NAN, 400, -2.0, 12.0, pi * 0.04 * (25.0 * 12.0 - 9.8 * 6.0)},
      // Water under the tip: dry, π·0.2²·12·25 = 37.70.
      {"water under the tip", 1, -20.0, NAN, 400, -2.0, 12.0, pi * 0.04 * 12.0 * 25.0},
      // Check off, no geology: dry.
      {"no design water", 0, -0.1, NAN, 400, -2.0, 12.0, pi * 0.04 * 12.0 * 25.0},
      // Check off, the borehole's water −3.0: 11 m below (tip −14): π·0.2²·(25·12 − 9.8·11) = 24.15.
      {"borehole water", 0, 5.0, -3.0, 400, -2.0, 12.0, pi * 0.04 * (25.0 * 12.0 - 9.8 * 11.0)},
  };
  for (const Case& c : cases) {
    MainModelScope scope;
    CBaseModel& m = scope.M();
    ASSERT_NE(m.m_pCalPara, nullptr);
    m.m_pCalPara->IF_WATERK = c.check;
    m.m_pCalPara->HEADWK = c.water;
    m.m_pCalPara->dWaterVolumeWeight = 9.8;
    AddDef(m, 2, c.d, 0, 0, 25.0);
    CPile* p = AddPile(m, 0, 1000.0, 1000.0);
    p->m_dTopZ = c.top;
    p->m_dLength = c.length;
    CSoilModel* saved = g_pSoilModel;
    CSoilModel soil;
    if (!std::isnan(c.boreWater)) {
      CSoilData* hole = new CSoilData;
      hole->m_pos = gePoint3d(1.0, 1.0, 0.0);
      hole->m_dWater = c.boreWater;
      soil.m_aBorehole.Add(hole);
      g_pSoilModel = &soil;
    } else {
      g_pSoilModel = nullptr;
    }
    EXPECT_NEAR(p->GetUpliftSelfWeight(m, g_pSoilModel), c.gp, 1e-9) << c.name;
    EXPECT_NEAR(p->GetSelfWeight(m), pi * c.d * c.d / 4e6 * c.length * 25.0, 1e-9) << c.name;  // settlement: dry
    g_pSoilModel = saved;
  }
  // Two boreholes, the nearer listed second: its water −3.0 (the first's −20.0, 49 m away, would leave the pile
  // dry), 24.15 kN, as the modeller's cap check takes the borehole nearest the cap.
  {
    MainModelScope scope;
    CBaseModel& m = scope.M();
    m.m_pCalPara->IF_WATERK = 0;
    m.m_pCalPara->dWaterVolumeWeight = 9.8;
    AddDef(m, 2, 400, 0, 0, 25.0);
    CPile* p = AddPile(m, 0, 1000.0, 1000.0);
    p->m_dTopZ = -2.0;
    p->m_dLength = 12.0;
    CSoilModel* saved = g_pSoilModel;
    CSoilModel soil;
    for (const auto& [x, water] : {std::pair{50.0, -20.0}, std::pair{1.5, -3.0}}) {
      CSoilData* hole = new CSoilData;
      hole->m_pos = gePoint3d(x, 1.0, 0.0);
      hole->m_dWater = water;
      soil.m_aBorehole.Add(hole);
    }
    g_pSoilModel = &soil;
    EXPECT_NEAR(p->GetUpliftSelfWeight(m, g_pSoilModel), pi * 0.04 * (25.0 * 12.0 - 9.8 * 11.0), 1e-9);
    g_pSoilModel = saved;
  }
  // The hand values of the cases above.
  EXPECT_NEAR(15.2 * pi * 0.09 * 15.0, 64.47, 0.005);
  EXPECT_NEAR(pi * 0.04 * (25.0 * 12.0 - 9.8 * 6.0), 30.31, 0.005);
}

// JGJ 94-2008 5.2.1 checks each pile against its own R: a cap of two D400 piles (R 800) and two D600 piles
// (R 1500). Every pile 936 kN (2000 kN more dead load on "footings" CT-1): the D400 group's mean 936 against
// its 800 governs (936/800 = 1.17, the largest R 1500 would pass it). D400 500, 520 and D600 1400, 1380: the
// D600 group's mean 1390/1500 = 0.927 governs the mean (510/800 = 0.638), 1400/1500 = 0.933 the largest.
TEST(Pile, CapPilesOfTwoSizesEachAgainstItsOwnCapacity) {
  struct Case {
    std::vector<double> n;  // reactions of the D400, D400, D600, D600 piles, kN
    double avg, avgR, max, maxR, min;
  };
  const Case cases[] = {
      {{936, 936, 936, 936}, 936, 800, 936, 800, 936},
      {{500, 520, 1400, 1380}, 1390, 1500, 1400, 1500, 500},
  };
  for (const Case& c : cases) {
    MainModelScope scope;
    CBaseModel& m = scope.M();
    AddDef(m, 2, 400)->F1 = 800;
    AddDef(m, 2, 600)->F1 = 1500;
    AddCases(m, {101});
    AddComb(m, 2, {1.0});
    CDais* cap = new CDais;
    m.m_aDais.Add(cap);
    for (int k = 0; k < 4; ++k) {
      CPile* p = AddPile(m, k < 2 ? 0 : 1);
      SetResults(p->m_aCaseResult, {c.n[static_cast<std::size_t>(k)]});
      cap->m_aPile.Add(k);
    }
    ASSERT_TRUE(cap->HasPilesOfSeveralCapacities(m));
    const CDais::PileCapacityCheck r = cap->GetPileCapacityCheck(m, 0);
    EXPECT_NEAR(r.avg, c.avg, 1e-9);
    EXPECT_EQ(r.avgR, c.avgR);
    EXPECT_NEAR(r.max, c.max, 1e-9);
    EXPECT_EQ(r.maxR, c.maxR);
    EXPECT_NEAR(r.min, c.min, 1e-9);
    EXPECT_EQ(cap->PileCapacityList(m), "D=400 R=800.0, D=600 R=1500.0");
    m.m_aPileDef[1]->F1 = 800;
    EXPECT_FALSE(cap->HasPilesOfSeveralCapacities(m));
  }
}

TEST(Pile, StiffnessRecordsAndMethodNames) {
  MainModelScope scope;
  CBaseModel& m = scope.M();
  CPileKDef* k = new CPileKDef;
  k->m_dKc = 3000;
  k->m_dKt = 1000;
  k->m_dKh = 50;
  m.m_mapPileKDef.SetAt(1001, k);
  CPile p;
  p.m_dKc = 200;
  p.m_dKt = 100;
  p.m_dKm = 5;
  EXPECT_EQ(p.GetKnC(m), 200);
  p.m_nKcDef = p.m_nKtDef = p.m_nKhDef = 1001;
  EXPECT_EQ(p.GetKnC(m), 3000);
  EXPECT_EQ(p.GetKnT(m), 1000);
  EXPECT_EQ(p.GetKm(m), 50);
  p.m_nKcDef = 4;  // no such record: its own value
  EXPECT_EQ(p.GetKnC(m), 200);
  p.m_bDirectK = 1;
  p.m_nKcDef = 150000;
  EXPECT_EQ(p.GetKnC(m), 150000);

  CPileDef def;
  CString s;
  struct {
    int means;
    const wchar_t* zh;
    const wchar_t* en;
  } cases[] = {{-2, L"水下冲(钻)孔桩(采用后注浆技术)", L"Drilled or punch pile underwater(Post grouting)"},
               {8, L"锚杆", L"Anchor"},
               {0, L"", L""},
               {-9, L"(采用后注浆技术)", L"(Post grouting)"}};
  for (const auto& c : cases) {
    def.means = c.means;
    def.GetZuofa(s);
    EXPECT_EQ(s, CString(c.zh));
    def.GetZuofa_EN(s);
    EXPECT_EQ(s, CString(c.en));
  }
}

TEST(Pile, ArchiveRoundTrip) {
  TempFolder tmp;
  CPile a;
  a.m_nRegion = -3;
  a.m_nKcDef = 5;
  a.m_dKc = 1.5;
  a.m_dCurK = 2.5;
  a.m_dSettleLoad = 1234.5;
  a.m_dSettle = 12.25;
  a.m_dALFQ = 0.3;
  SetResults(a.m_aCaseResult, {100, 200});
  SetResults(a.m_aSrcResult, {300});
  SetResults(a.m_aCombResult, {999});
  a.m_aCaseResult[1]->dValue[3] = 77;  // not archived
  const auto bytes = tmp.Store([&](CArchive& ar) { a.Serialize(ar); });
  EXPECT_EQ(bytes.size(), 4u * 4 + 7 * 8 + 4 * 4 + 3 * 3 * 8);
  CPile b;
  SetResults(b.m_aCaseResult, {0, 0, 0});
  SetResults(b.m_aSrcResult, {0});
  tmp.Load(bytes, [&](CArchive& ar) { b.Serialize(ar); });
  EXPECT_EQ(b.m_nRegion, -3);
  EXPECT_EQ(b.m_dSettleLoad, 1234.5);
  EXPECT_EQ(b.m_dALFQ, 0.3);
  EXPECT_EQ(b.m_aCaseResult[1]->dValue[0], 200);
  EXPECT_EQ(b.m_aCaseResult[1]->dValue[1], 20);
  EXPECT_EQ(b.m_aCaseResult[1]->dValue[3], 0);
  EXPECT_EQ(b.m_aSrcResult[0]->dValue[0], 300);
  EXPECT_EQ(b.m_aCombResult.GetSize(), 0);
  // A list shorter than the stored count fails the reading.
  CPile c;
  SetResults(c.m_aCaseResult, {0});
  ExpectInvalidArg([&] { tmp.Load(bytes, [&](CArchive& ar) { c.Serialize(ar); }); });
}

TEST(Pile, CombinationResults) {
  MainModelScope scope;
  CBaseModel& m = scope.M();
  AddDef(m, 1, 400);
  AddCases(m, {101, 102, 113, 112});
  CDais* rigid = new CDais;
  m.m_aDais.Add(rigid);
  CPile* free = AddPile(m, 0);
  CPile* capped = AddPile(m, 0);
  capped->m_nDais = 0;
  capped->m_nOwner = 10000;
  for (CPile* p : {free, capped}) {
    SetResults(p->m_aCaseResult, {1000, 200, 800, -300});
    SetResults(p->m_aFsbResult, {10, 20, 30, 40, 50});
  }
  // Basic 1.3 dead + 1.5 live, no 113 term: under a rigid cap the dead load acts through 113.
  AddComb(m, 1, {1.3, 1.5, 0.0, 0.0});
  AddComb(m, 2, {1.0, 1.0, 0.0, 0.0});
  CLoadComb* floatComb = AddComb(m, 2, {1.0, 0.0, 0.0, 1.0});
  for (double c : {1.0, 1.0, 0.0, 1.0, 0.0}) floatComb->arrFsbCoff.Add(c);
  // Built in the slot and read back; the result read without building is the same to the last bit.
  auto n = [&](CPile* p, int c) {
    CPileResult read;
    EXPECT_TRUE(p->CombResultValue(m, nullptr, c, read));
    p->MakeCombResult(m, nullptr, c);
    const CPileResult* r = p->GetResult(m, c, kResultComb);
    const double v = r->dValue[0];
    for (int k = 0; k < 4; ++k) EXPECT_EQ(std::bit_cast<std::uint64_t>(read.dValue[k]), std::bit_cast<std::uint64_t>(r->dValue[k]));
    p->DeleteCombResult(c);
    EXPECT_EQ(p->GetResult(m, c, kResultComb), nullptr);
    return v;
  };
  EXPECT_NEAR(n(free, 0), 1.3 * 1000 + 1.5 * 200, 1e-9);
  EXPECT_NEAR(n(capped, 0), 1.3 * 800 + 1.5 * 200, 1e-9);
  EXPECT_NEAR(n(capped, 1), 1200, 1e-9);  // standard: unchanged
  rigid->m_bFea = 1;
  EXPECT_NEAR(n(capped, 0), 1600, 1e-9);
  // Flagged for the model, but one rigid body with its only column group: still a rigid cap.
  m.m_pCalPara->nCalOption |= 1u << 16;
  rigid->m_nZivPoly = 0;
  rigid->m_mapGroup[1];
  ASSERT_EQ(rigid->IsFea(m), 0);
  EXPECT_NEAR(n(capped, 0), 1.3 * 800 + 1.5 * 200, 1e-9);
  // Waterproof-slab terms by "nWaterLoad": 0 only with anti-floating buoyancy, 1 always, 2 never.
  struct {
    int water, comb;
    double expected;
  } cases[] = {{0, 2, 700 + 70}, {0, 1, 1200}, {1, 2, 770}, {2, 2, 700}};
  for (const auto& c : cases) {
    m.m_pCalPara->nWaterLoad = c.water;
    if (c.comb == 1) m.m_aLoadComb[1]->arrFsbCoff.Add(1.0), m.m_aLoadComb[1]->arrFsbCoff.SetSize(5);
    EXPECT_NEAR(n(free, c.comb), c.expected, 1e-9) << c.water << " " << c.comb;
  }
  // Fewer coefficients than case results: a zero result.
  m.m_aLoadComb[0]->arrCoff.SetSize(2);
  EXPECT_EQ(n(free, 0), 0.0);
  ExpectInvalidArg([&] { free->MakeCombResult(m, nullptr, 7); });
  CPileResult none;
  ExpectInvalidArg([&] { free->CombResultValue(m, nullptr, 7, none); });
  // A combination slot with no combination in it: refused, not read through.
  m.m_aLoadComb.Add(nullptr);
  const int empty = static_cast<int>(m.m_aLoadComb.GetSize()) - 1;
  ExpectInvalidArg([&] { free->MakeCombResult(m, nullptr, empty); });
  ExpectInvalidArg([&] { free->CombResultValue(m, nullptr, empty, none); });
  m.m_aLoadComb.RemoveAt(empty);
  EXPECT_EQ(free->GetResult(m, 9, kResultComb), nullptr);
  ExpectInvalidArg([&] { free->GetResult(m, 9, kResultCase); });
}

TEST(Pile, SearchesAndSums) {
  MainModelScope scope;
  CBaseModel& m = scope.M();
  CPileDef* def = AddDef(m, 1, 400, 0, 0, 25.0);
  def->F1 = 2000;
  def->F2 = 500;
  AddCases(m, {101});
  CPile* p = AddPile(m, 0);
  p->m_dLength = 10;
  SetResults(p->m_aCaseResult, {1000});
  AddComb(m, 1, {1.0});
  AddComb(m, 1, {1.0 + 1e-10});
  AddComb(m, 1, {-0.5});
  const int combs[3] = {0, 1, 2};
  EXPECT_EQ(p->GetMaxCombReaction(m, nullptr, combs, 0).comb, 1);  // equal within 1e-6: the later one
  const int uplift[1] = {2};
  EXPECT_EQ(p->GetMaxCombReaction(m, nullptr, uplift, 0).value, -500);
  EXPECT_EQ(p->GetMaxCompression(m, nullptr, uplift).value, 0);
  PileWorstHorizontal h = p->GetWorstHorizontal(m, nullptr, g_CombKindLists, combs);  // F0 = 0: the first combination, no search
  EXPECT_EQ(h.comb, 0);
  EXPECT_EQ(h.capacity, 0);
  def->F0 = 200;
  h = p->GetWorstHorizontal(m, nullptr, g_CombKindLists, combs);
  EXPECT_EQ(h.comb, 1);
  EXPECT_NEAR(h.force, 100.0, 1e-6);

  CPileArray list;
  list.Add(p);
  double cap = 0, r = 0;
  SumPileListReaction(m, nullptr, g_pSoilModel, list, 0, kResultComb, cap, r,
                      3);  // net compression: no uplift reaction
  EXPECT_EQ(r, 0);
  EXPECT_NEAR(cap, 500 + 10 * 25 * 0.16, 1e-9);
  SumPileListReaction(m, nullptr, g_pSoilModel, list, 2, kResultComb, cap, r, 1);
  EXPECT_EQ(r, -500);
  EXPECT_NEAR(cap, 540, 1e-9);
  SumPileListReaction(m, nullptr, g_pSoilModel, list, 0, kResultCase, cap, r, 2);
  EXPECT_EQ(cap, 2000);
  EXPECT_EQ(r, 1000);
  EXPECT_NEAR(SumPileCombReaction(m, nullptr, 2, list), -500, 1e-9);
  CIntArray numbers;
  numbers.Add(0);
  EXPECT_NEAR(GetPileGroupReaction(m, nullptr, numbers, 0), 1000, 1e-9);
  list.RemoveAll();

  SetResults(p->m_aHjdResult, {1, 2, 3, 4});
  SetResults(p->m_aFsbResult, {10, 20, 30, 40, 50});
  struct {
    int type;
    double with, without;
  } stage[] = {{101, 11, 1}, {114, 14, 4}, {110, 20, 0}, {112, 40, 0}, {108, 50, 0}, {105, 0, 0}};
  double v = 0;
  for (const auto& c : stage) {
    p->GetStageCaseReaction(c.type, v, 1);
    EXPECT_EQ(v, c.with) << c.type;
    p->GetStageCaseReaction(c.type, v, 0);
    EXPECT_EQ(v, c.without) << c.type;
  }
}

TEST(Pile, EndResistanceShareFromTheSoil) {
  // 600 mm round pile, 20 m, qsk 50, qpk 2000 (JGJ 94-2008 5.3.5):
  // Qs = π 0.6 x 20 x 50 = 1885 kN, Qp = π/4 0.36 x 2000 = 565.5 kN → α = 0.2308.
  MainModelScope scope;
  CBaseModel& m = scope.M();
  g_pSoilModel = new CSoilModel;
  g_pSoilData = new CSoilData;
  g_pSoilData->InitLayerSlots();
  AddDef(m, 2, 600);
  CPile* p = AddPile(m, 0, 3000, 4000);
  p->m_dLength = 20;
  p->m_dTopZ = -2;
  CPile* none = AddPile(m, 0);
  none->m_dLength = 20;
  none->m_dALFQ = 0.9;
  m.m_pCalPara->S_ALF = 0.15;
  CalcuPileEndRatio(*g_pCurModel, g_pMainModel, CurCalPara(), {g_pSoilModel, g_pSoilData});  // no borehole: the parameter's share
  EXPECT_EQ(p->m_dALFQ, 0.15);
  CSoilData* hole = new CSoilData;
  hole->m_pos = gePoint3d(3, 4, 0);
  CSoilLayer* l = new CSoilLayer;
  l->m_dTop = 0;
  l->m_dBottom = -40;
  l->m_dQsk = 50;
  l->m_dQpk = 2000;
  hole->m_aLayer.Add(l);
  g_pSoilModel->m_aBorehole.Add(hole);
  g_pSoilModel->m_nMode = kSoilBoreholes;
  CalcuPileEndRatio(*g_pCurModel, g_pMainModel, CurCalPara(), {g_pSoilModel, g_pSoilData});
  EXPECT_NEAR(p->m_dALFQ, 0.2308, 5e-5);
  // The same soil as layered surfaces (the layer takes the values of the surface at its bottom).
  const std::string path = (veza_test::PrivateTemp().string() + "/") + "pile_share_surfaces.txt";
  std::FILE* f = std::fopen(path.c_str(), "w");
  ASSERT_NE(f, nullptr);
  std::fputs("Y\nWATER -10\nSURFACE 0 0 0 0 0 0 0 0\n0 0 0\n10 0 0\nSURFACE 4 50 2000 8 19 0 20 10\n0 0 -40\n10 0 -40\n", f);
  std::fclose(f);
  ASSERT_EQ(ZivLoadSoilSurfaces(ToWindowsPath(path).c_str()), 2);
  g_pSoilModel->m_nMode = kSoilSurfaces;
  p->m_dALFQ = 0.0;
  CalcuPileEndRatio(*g_pCurModel, g_pMainModel, CurCalPara(), {g_pSoilModel, g_pSoilData});
  EXPECT_NEAR(p->m_dALFQ, 0.2308, 5e-5);
  ZivLoadSoilSurfaces(L"Z:\\no\\such\\file.txt");
  CalcuPileEndRatio(*g_pCurModel, g_pMainModel, CurCalPara(), {g_pSoilModel, g_pSoilData});  // no surface at the pile: its column is empty
  EXPECT_EQ(p->m_dALFQ, 0.15);
  delete g_pSoilModel;
  g_pSoilModel = nullptr;
  p->m_dALFQ = 0.0;
  CalcuPileEndRatio(*g_pCurModel, g_pMainModel, CurCalPara(), {g_pSoilModel, g_pSoilData});  // no soil model at all
  EXPECT_EQ(p->m_dALFQ, 0.15);
  delete g_pSoilData;
  g_pSoilData = nullptr;
}
