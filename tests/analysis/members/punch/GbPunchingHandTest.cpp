// Chinese-code punching of a raft by a column and by a pile against hand calculations.
// Raft 600 mm, C30 (ft 1.43), bottom and top cover 40 mm: h0 = 600 − 50 = 550 mm, βhp = 1.0.
#include <gtest/gtest.h>

#include "PunchHandFixture.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cstdio>
#include <cmath>
#include <numbers>
#include <string>
#include <thread>

#include "analysis/model/ModelFixture.h"
#include "fea/CFeaPlate.h"
#include "fea/CFeaResults.h"
#include "members/duji/CDuji.h"
#include "members/dais/CDais.h"
#include "members/duji/CDujiDef.h"
#include "members/pile/CPile.h"
#include "members/punch/PunchCheck.h"
#include "codes/MaterialStrength.h"
#include "model/CPunchMember.h"
#include "members/raft/CRaft.h"
#include "model/CColumn.h"
#include "model/CColumnDef.h"
#include "model/CColumnPierDef.h"
#include "model/CPointLoad.h"
#include "model/CShearWallDef.h"
#include "model/CWall.h"
#include "model/CLineLoad.h"
#include "model/CZivLine.h"
#include "model/CZivNode.h"
#include "model/CSpatialIndex.h"
#include "model/MarkArrays.h"
#include "model/ScratchPools.h"
#include "analysis/members/punch/PunchTestInputs.h"

namespace {

class GbPunchingHand : public punchtest::PunchHandFixture {};

TEST_F(GbPunchingHand, InnerColumn) {
  Build(10000, 10000);
  ColumnBody(Column(0, 0, 2000));
  Combine();
  Plates();
  ResetPunchWorkspace();
  ASSERT_EQ(body.CalcuPunch(TestPunchInput()), 1);
  const PunchWorkspace& w = g_PunchWorkspace;
  EXPECT_NEAR(w.dH0, 550, 1e-9);
  EXPECT_NEAR(w.dUm, 4 * (600 + 550), 1e-6);
  EXPECT_NEAR(w.dDeductArea, 1700.0 * 1700.0, 1e-3);
  EXPECT_EQ(w.bPileRaft, 0);
  // um 4600, R = 0.7 · 1.0 · 1.43 = 1.001, Fl = 2000 − 100 · 2.89 = 1711, τ = 1711e3 / (4600 · 550).
  const PunchSectRec& g = Governing();
  EXPECT_EQ(g.nComb, 0);
  EXPECT_NEAR(g.dFl, 1711.0, 1e-6);
  const double tau = 1711e3 / (4600.0 * 550.0);
  EXPECT_NEAR(tau, 0.6763, 5e-5);
  EXPECT_NEAR(g.dRatio, 1.001 / tau, 1e-6);
  EXPECT_NEAR(g.dRatio, 1.480, 5e-4);
  // The seismic combination raises R by 1/0.85 at every point.
  for (int i = 0; i < w.nSectRecCount; ++i) EXPECT_EQ(w.pSectRec[i].nComb, 0);
  EXPECT_NEAR(body.GetMinRatio(TestPunchInput()), 1.001 / tau, 1e-6);
}

TEST_F(GbPunchingHand, SeismicCombinationRaisesTheResistance) {
  Build(10000, 10000);
  ColumnBody(Column(0, 0, 2000));
  CBaseModel& m = s.M();
  AddComb(m, 1, {1.0, 1.0});
  m.AddCombResults();
  BuildCombKindLists();
  m.CreateMemberResults();
  Plates();
  ResetPunchWorkspace();
  body.CalcuPunch(TestPunchInput());
  EXPECT_NEAR(Governing().dRatio, 1.1764705882 * 1.001 / (1711e3 / (4600.0 * 550.0)), 1e-6);
}

// One body checked 200 times on a thread of its own (own workspace and pools), its combination slot reads
// noted in out.slots: the last governing Fl and ratio, and how many times Fl was not fl.
struct Repeated {
  double fl = 0.0, ratio = 0.0;
  int wrong = 0;
  CombSlotLog slots;
};
void CheckRepeatedly(CPunchMember& b, double fl, Repeated& out) {
  ResetZivScratchPools();
  {
    CombSlotScope scope(out.slots);
    for (int i = 0; i < 200; ++i) {
      InitPunchWorkspace();
      const int k = b.CalcuPunch(TestPunchInput()) == 1 ? FindMinPunchRatio(g_PunchWorkspace) : -1;
      if (k < 0 || std::fabs(g_PunchWorkspace.pSectRec[k].dFl - fl) > 1e-6) ++out.wrong;
      if (k >= 0) out.fl = g_PunchWorkspace.pSectRec[k].dFl, out.ratio = g_PunchWorkspace.pSectRec[k].dRatio;
    }
  }
  FreePunchWorkspace();
  FreeZivScratchPools();
  FreeNodeMarks2();
}

// Two inner columns checked at the same time on two threads, each on its own workspace and pools: the
// column over the reacting plates keeps Fl = 2000 − 100 · 1.7², the one beyond them Fl = 1500 (no plate
// inside its deduction region); R = 1.001, um 4600, h0 550.
TEST_F(GbPunchingHand, TwoColumnsCheckedOnTwoThreadsAtOnceKeepTheirOwnResults) {
  Build(10000, 10000);
  ColumnBody(Column(0, 0, 2000));
  CPunchMember second;
  second.m_nKind = kPunchColumn;
  second.m_aColumn.Add(Column(-6000, 6000, 1500));
  second.m_nBearId = 0;
  Combine();
  Plates();
  s.M().m_pSpatialIndex->BuildQueryBuckets();  // the queries then only read the index
  Repeated near, away;
  std::thread a([&] { CheckRepeatedly(body, 1711.0, near); });
  std::thread b([&] { CheckRepeatedly(second, 1500.0, away); });
  a.join();
  b.join();
  EXPECT_EQ(near.wrong, 0);
  EXPECT_EQ(away.wrong, 0);
  EXPECT_NEAR(near.fl, 1711.0, 1e-6);
  EXPECT_NEAR(near.ratio, 1.001 * 4600.0 * 550.0 / 1711e3, 1e-6);
  EXPECT_NEAR(away.fl, 1500.0, 1e-6);
  EXPECT_NEAR(away.ratio, 1.001 * 4600.0 * 550.0 / 1500e3, 1e-6);
}

// Two inner columns 1.2 m apart whose deduction regions (1700 mm squares) share the plates with centres at
// x = 500 and 700, checked at once on two threads, each noting the combination slots it reads: both take
// off 100 kPa over 1.7² m², Fl = 2000 − 289 = 1711 and 1500 − 289 = 1211 kN; R = 1.001, um 4600, h0 550.
// Once the notes are applied, the 14 × 8 plates of either region have both slots present and empty, as
// building and deleting them in turn leaves them; the other plates have none.
TEST_F(GbPunchingHand, ColumnsSharingDeductionPlatesCheckedOnTwoThreadsAtOnce) {
  Build(10000, 10000);
  ColumnBody(Column(0, 0, 2000));
  CPunchMember second;
  second.m_nKind = kPunchColumn;
  second.m_aColumn.Add(Column(1200, 0, 1500));
  second.m_nBearId = 0;
  second.m_nBearSubId = -1;
  Combine();
  Plates();
  s.M().m_pSpatialIndex->BuildQueryBuckets();
  Repeated left, right;
  std::thread a([&] { CheckRepeatedly(body, 1711.0, left); });
  std::thread b([&] { CheckRepeatedly(second, 1211.0, right); });
  a.join();
  b.join();
  EXPECT_EQ(left.wrong, 0);
  EXPECT_EQ(right.wrong, 0);
  EXPECT_NEAR(left.fl, 1711.0, 1e-6);
  EXPECT_NEAR(left.ratio, 1.001 * 4600.0 * 550.0 / 1711e3, 1e-6);
  EXPECT_NEAR(right.fl, 1211.0, 1e-6);
  EXPECT_NEAR(right.ratio, 1.001 * 4600.0 * 550.0 / 1211e3, 1e-6);
  for (const CFeaPlate* p : s.M().m_aFeaPlate) EXPECT_EQ(p->m_aCombResult.GetSize(), 0);
  left.slots.Apply();
  right.slots.Apply();
  int read = 0;
  for (const CFeaPlate* p : s.M().m_aFeaPlate) {
    const bool inside = std::fabs(p->m_pt.y) < 850 && p->m_pt.x > -850;
    EXPECT_EQ(p->m_aCombResult.GetSize(), inside ? 2 : 0) << p->m_pt.x << " " << p->m_pt.y;
    for (const CFeaPlateResult* r : p->m_aCombResult) EXPECT_EQ(r, nullptr);
    read += p->m_aCombResult.GetSize() == 2 ? 1 : 0;
  }
  EXPECT_EQ(read, 14 * 8);
}

// Edge and corner columns: section cut at the slab edges 200 mm from the column faces; the deduction
// region is the section itself, the force is raised by 1.1 (edge) or 1.2 (corner), and the centroid of
// the counting sides moves away from the column. Ratios by hand: Mx' = F0·gy, My' = −F0·gx (kN·m),
// τ = F/(um h0) + αx Mx' cABx / Isx + αy My' cABy / Isy over the thin-walled section of width h0.
struct EdgeCase {
  double right, top;
  double um, area, factor, gx, gy, ratio;
};

class GbPunchingHandEdge : public GbPunchingHand, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(GbPunchingHandEdge, ForceFactorAndMoments) {
  const EdgeCase& c = GetParam();
  Build(c.right, c.top);
  ColumnBody(Column(0, 0, 2000));
  Combine();
  Plates();
  ResetPunchWorkspace();
  ASSERT_EQ(body.CalcuPunch(TestPunchInput()), 1);
  const PunchWorkspace& w = g_PunchWorkspace;
  EXPECT_NEAR(w.dUm, c.um, 1e-6);
  EXPECT_NEAR(w.dDeductArea, c.area, 1e-3);
  EXPECT_NEAR(w.ptSectCentroid.x, c.gx, 1e-6);
  EXPECT_NEAR(w.ptSectCentroid.y, c.gy, 1e-6);
  // No piles: 0.84 / (1 + 0.2) = 0.7 on every side off the edge.
  EXPECT_NEAR(w.dBeta0, 0.7, 1e-9);
  const PunchSectRec& g = Governing();
  const double F0 = 2000 - 100 * c.area * 1e-6;
  EXPECT_NEAR(g.dFl, F0 * c.factor, 1e-6);
  EXPECT_NEAR(g.dMunbX, F0 * c.gy * 0.001, 1e-6);
  EXPECT_NEAR(g.dMunbY, -F0 * c.gx * 0.001, 1e-6);
  EXPECT_NEAR(g.dRatio, c.ratio, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(
    Positions, GbPunchingHandEdge,
    ::testing::Values(
        // Edge: sides left 1150, top and bottom 1075; g.x = (1150·−575 + 2·1075·−37.5) / 3300.
        EdgeCase{500, 10000, 3300, 1075.0 * 1150.0, 1.1, -741875.0 / 3300.0, 0.0, 0.628261},
        // Corner: left and bottom 1075 each; g = (−306.25, −306.25); the vertex between the two edge sides
        // is no check point.
        EdgeCase{500, 500, 2150, 1075.0 * 1075.0, 1.2, -306.25, -306.25, 0.370552}));

TEST_F(GbPunchingHand, PileInTheConeSwitchesToThePileRaftForm) {
  Build(10000, 10000);
  ColumnBody(Column(0, 0, 2000));
  CBaseModel& m = s.M();
  auto* def = new CPileDef();
  def->B = 400;
  def->means = 1;
  m.m_aPileDef.Add(def);
  auto* pile = new CPile();
  pile->m_nIndex = 0;
  pile->m_nDef = 0;
  // Face 100 mm from the column, within 0.25 h0: it does not shorten the cone.
  pile->m_pt = gePoint2d(600, 0);
  m.m_aPile.Add(pile);
  Combine();
  Plates();
  ResetPunchWorkspace();
  ASSERT_EQ(body.CalcuPunch(TestPunchInput()), 1);
  const PunchWorkspace& w = g_PunchWorkspace;
  EXPECT_EQ(w.bPileRaft, 1);
  EXPECT_EQ(w.bUnbalMoment, 0);
  ASSERT_EQ(w.nSectRecCount, 1);
  // βhp β0 ft = 1.0 · 0.7 · 1.43 against Fl / (um h0).
  const double tau = 1711e3 / (4600.0 * 550.0);
  EXPECT_NEAR(Governing().dRatio, 1.001 / tau, 1e-6);
}

// A 2400 × 2400 × 1000 cap (C30, cover 40: h0 = 950, βhp = 1 − 0.1·200/1200 = 0.98333) on four D400 bored
// piles at (±800, ±800) (squares of 320, inner faces at 640), a 500 column at (300, 0) carrying 2600 kN.
// x− side: a0 = 50 + 640 = 690, section at x = −295; y sides: a0 = 640 − 250 = 390, section at y = ±445; the
// piles on the x+ side stand 90 from the face, within 0.25 h0, so the section runs out to the cap edge at
// x = 1200: um = 890 + 2 · 1495 = 3880, the side on the edge out of the coefficient:
// β0 = (0.84 / (690/950 + 0.2) · 890 + 2 · 0.84 / (390/950 + 0.2) · 1495) / 3880 = 1.26827;
// edge body, F = 1.1 · 2600: τ = 2860e3 / (950 · 3880) = 0.77591, R/S = 0.98333 · 1.26827 · 1.43 / τ = 2.2985.
TEST_F(GbPunchingHand, CapColumnMovedOntoTheEdgeWeighsTheSidesOffIt) {
  Build(20000, 20000);
  CBaseModel& m = s.M();
  m.m_pCalPara->nBetonLevel[1] = 30;
  m.m_pCalPara->nBHC[1] = 40;
  auto* cdef = new CColumnDef();
  cdef->B = cdef->H = 500, cdef->k = 1, cdef->b = cdef->h = 500;
  cdef->sect.SetShapeValue(1, 500, 500, 0, 0, 0, 0, 0, 0, 0, 0);
  m.m_aColumnDef.Add(cdef);
  const int col = Column(300, 0, 2600);
  m.m_aColumn[col]->m_nDef = 1;
  m.m_aColumn[col]->CalcuColumnCenterPos(m);
  CDaisDef def;
  def.nstep = 1;
  def.m_nHeight1 = 1000;
  auto* cap = new CDais();
  cap->m_nIndex = 0;
  cap->m_pDef = &def;
  cap->m_nHeight1 = 1000;
  for (const auto& xy : {std::array{-1200.0, -1200.0}, {1200.0, -1200.0}, {1200.0, 1200.0}, {-1200.0, 1200.0}})
    cap->m_poly.Add(gePoint2d(xy[0], xy[1])), def.m_aStep[0].Add(gePoint2d(xy[0], xy[1]));
  cap->m_aColumn.Add(col);
  m.m_aDais.Add(cap);
  auto* pdef = new CPileDef();
  pdef->B = 400;
  pdef->means = 0;
  m.m_aPileDef.Add(pdef);
  for (const auto& xy : {std::array{-800.0, -800.0}, {800.0, -800.0}, {800.0, 800.0}, {-800.0, 800.0}}) {
    auto* pile = new CPile();
    pile->m_nIndex = static_cast<int>(m.m_aPile.GetSize());
    pile->m_nDef = 0;
    pile->m_pt = gePoint2d(xy[0], xy[1]);
    m.m_aPile.Add(pile);
  }
  Combine();
  ColumnBody(col).m_nBearId = 10000;
  ResetPunchWorkspace();
  ASSERT_EQ(body.CalcuPunch(TestPunchInput()), 1);
  const PunchWorkspace& w = g_PunchWorkspace;
  EXPECT_NEAR(w.dH0, 950, 1e-9);
  EXPECT_EQ(w.bPileRaft, 1);
  EXPECT_NEAR(w.dUm, 3880, 1e-6);
  EXPECT_NEAR(w.dBeta0, 1.26827, 5e-5);
  const PunchSectRec& g = Governing();
  EXPECT_NEAR(g.dFl, 2860, 1e-3);
  EXPECT_NEAR(g.dRatio, 2.2985, 5e-4);
}

class GbPunchingHandPile : public GbPunchingHand {
 protected:
  // A 400 mm square pile at the origin pushing 1500 kN up in the dead case.
  void SetUp() override {
    Build(10000, 10000);
    CBaseModel& m = s.M();
    auto* def = new CPileDef();
    def->B = 400;
    def->means = 1;
    m.m_aPileDef.Add(def);
    auto* pile = new CPile();
    pile->m_nIndex = 0;
    pile->m_nDef = 0;
    pile->m_pt = gePoint2d(0, 0);
    m.m_aPile.Add(pile);
    body.m_nKind = kPunchPile;
    body.m_aPile.Add(0);
    body.m_nBearId = 0;
  }
  void Reactions() {
    Combine();
    CPile* pile = s.M().m_aPile[0];
    pile->m_aCaseResult.RemoveAll();
    for (double v : {1500.0, 0.0}) {
      auto* r = new CPileResult();
      r->dValue[0] = v;
      pile->m_aCaseResult.Add(r);
    }
  }
};

// um = 4 · (400 + 550) = 3800, τ = 1500e3 / (3800 · 550) = 0.7177, R = η · 0.7 · βhp · ft = 1.001.
TEST_F(GbPunchingHandPile, PileAlone) {
  Reactions();
  ResetPunchWorkspace();
  ASSERT_EQ(body.CalcuPunch(TestPunchInput()), 1);
  const PunchWorkspace& w = g_PunchWorkspace;
  EXPECT_NEAR(w.dUm, 3800, 1e-6);
  const PunchSectRec& g = Governing();
  EXPECT_NEAR(g.dFl, 1500, 1e-9);
  EXPECT_NEAR(1500e3 / (3800.0 * 550.0), 0.7177, 5e-5);
  EXPECT_NEAR(g.dRatio, 1.001 / (1500e3 / (3800.0 * 550.0)), 1e-6);
  EXPECT_NEAR(g.dRatio, 1.395, 5e-4);
  EXPECT_EQ(body.m_bCheck, 1);
  EXPECT_EQ(w.nSkip, kPunchSkipNone);
}

// A thickened zone over x > 250 mm takes part of the pile's cone, the pile's 400 offset by h0 550: 1500 × 1500 =
// 2.25 m². Plates of 1 m centred at ±500, ±1500, ±2500 weigh 25 kPa in the zone, 15 kPa beyond; four are centred in
// the cone, two of each. JGJ 94-2008 5.9.7: Fl = N − the load within the cone, each part at its own thickness:
// 1500 − (25 × 0.5 × 1.5 + 15 × 1.0 × 1.5) = 1500 − 41.25 = 1458.75 (the plates' mean 20 kPa over the cone took 45).
TEST_F(GbPunchingHandPile, AThickenedZoneAcrossTheConeWeighsEachPartAtItsOwnThickness) {
  CBaseModel& m = s.M();
  m.m_aRaft[0]->lID = 1;
  auto* zone = new CRaft();
  zone->m_nIndex = 1, zone->lID = 2, zone->nMainRaftId = 1, zone->nCeng = 1;
  zone->thick = 400, zone->dBotElevat = -0.4;
  const double outline[] = {250, -4000, 4000, -4000, 4000, 4000, 250, 4000};
  zone->SetOutline(outline, 4);
  m.m_aRaft.Add(zone);
  Reactions();
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 6; ++j) {
      auto* p = new CFeaPlate();
      p->m_nIndex = static_cast<int>(m.m_aFeaPlate.GetSize());
      p->m_pt = gePoint2d(1000.0 * i - 2500, 1000.0 * j - 2500);
      p->m_dArea = 1e6;
      const bool inZone = p->m_pt.x > 250;
      p->m_nOwner = 0;
      p->m_nEmbed = inZone ? 1 : -1;
      p->m_dSelfWeight = inZone ? 25 : 15;
      for (int c = 0; c < 2; ++c) p->m_aCaseResult.Add(new CFeaPlateResult());
      m.m_aFeaPlate.Add(p);
    }
  ResetPunchWorkspace();
  ASSERT_EQ(body.CalcuPunch(TestPunchInput()), 1);
  EXPECT_NEAR(Governing().dFl, 1458.75, 1e-6);
  // The pile's sheet lists the same load within the cone.
  const std::vector<PunchLoadRow> rows = PilePunchLoadRows(TestPunchInput(), body);
  ASSERT_FALSE(rows.empty());
  EXPECT_NEAR(rows[0].Fz, 41.25, 1e-6);
  EXPECT_NEAR(rows[0].Fl, 1458.75, 1e-6);
}

TEST_F(GbPunchingHandPile, ColumnOnThePileIsDeducted) {
  Column(0, 0, 500);
  Reactions();
  ResetPunchWorkspace();
  body.CalcuPunch(TestPunchInput());
  EXPECT_NEAR(Governing().dFl, 1000, 1e-9);
  EXPECT_NEAR(Governing().dRatio, 1.001 / (1000e3 / (3800.0 * 550.0)), 1e-6);
}

TEST_F(GbPunchingHandPile, WallAcrossTheConeIsNotChecked) {
  CBaseModel& m = s.M();
  auto* def = new CShearWallDef();
  def->lW = 200;
  m.m_aShearWallDef.Add(def);
  const int a = Node(-3000, 300), b = Node(3000, 300);
  auto* wall = new CShearWall();
  wall->m_nIndex = 0;
  wall->m_nDef = 0;
  wall->nbg = a;
  wall->ned = b;
  wall->m_bLine = 1;
  wall->m_line.Set(gePoint2d(-3000, 300), gePoint2d(3000, 300));
  wall->m_pt = gePoint2d(0, 300);
  m.m_aShearWall.Add(wall);
  Reactions();
  ResetPunchWorkspace();
  body.CalcuPunch(TestPunchInput());
  EXPECT_EQ(body.m_bCheck, 0);
  EXPECT_DOUBLE_EQ(Governing().dRatio, 50.0);
  EXPECT_EQ(g_PunchWorkspace.nSkip, kPunchSkipPileWall);
}

}  // namespace

namespace {

// A column whose face stands 300 mm from a straight slab edge: the section side at h0/2 = 275 lies 25 mm
// inside the edge and moves onto it; um = 1150 + 2 · 1175 = 3500 and that side no longer counts.
TEST_F(GbPunchingHand, ColumnNearAStraightEdgeHasItsSectionMovedThere) {
  Build(600, 10000);
  ColumnBody(Column(0, 0, 2000));
  Combine();
  Plates();
  ResetPunchWorkspace();
  ASSERT_EQ(body.CalcuPunch(TestPunchInput()), 1);
  const PunchWorkspace& w = g_PunchWorkspace;
  EXPECT_NEAR(w.dUm, 3500, 1e-6);
  EXPECT_EQ(body.GetPosType(TestPunchInput()), 2);
  double right = -1e9;
  for (int i = 1; i <= w.nSectCount; ++i) right = std::max(right, w.pSectX[i]);
  EXPECT_NEAR(right, 600, 1e-6);
}

// Stirrups of a footing body (GB 50010-2010 6.5.3): h 450, h0 400, bc = hc = 500, um 3600, C30:
// Asv = (2000e3 − 0.5 · 1.43 · 1.0 · 3600 · 400) / (0.8 · fyv), 4492.6 mm² for fyv 270.
TEST_F(GbPunchingHand, FootingStirrups) {
  Build(10000, 10000);
  CBaseModel& m = s.M();
  m.m_pCalPara->nBetonLevel[0] = 30;
  m.m_pCalPara->nBHC[0] = 40;
  m.m_pCalPara->nGJLevel[1] = 1;
  m.m_pCalPara->m_nFBeamSteelSpace = 100.0f;
  auto* def = new CDujiDef();
  def->m_nSteps = 1;
  def->m_dS[0] = def->m_dB[0] = 2000;
  def->m_dH[0] = 450;
  m.m_aDujiDef.Add(def);
  auto* f = new CDuji();
  f->m_nIndex = 0;
  f->m_nDef = 0;
  m.m_aDuji.Add(f);
  Combine();
  body.m_nKind = kPunchDuji;
  body.m_aDuji.Add(0);
  body.m_nBearId = 20000;
  ASSERT_DOUBLE_EQ(body.GetSlabH0(TestModel()), 400);
  ASSERT_DOUBLE_EQ(body.GetSlabThickness(TestModel()), 450);
  int grade = 1;
  float a = 0, fyv = 0, b = 0, c2 = 0;
  GetRebarFy_GB(m.m_pCalPara, &grade, &a, &fyv, &b, &c2);
  ASSERT_GT(fyv, 0.0f);
  const struct {
    double ratio, asv, tol;
  } cases[] = {{1.2, -1, 0}, {0.5, 99999, 0}, {0.8, (2000e3 - 0.5 * 1.43 * 3600 * 400) / (0.8 * fyv), 1.0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ratio);
    ResetPunchWorkspace();
    PunchWorkspace& w = g_PunchWorkspace;
    w.dBc = w.dHc = 500;
    w.dC1 = w.dC2 = 900;
    w.dUm = 3600;
    w.dH0 = 400;
    w.nSectRecCount = 1;
    w.pSectRec[0] = PunchSectRec();
    w.pSectRec[0].nComb = 0;
    w.pSectRec[0].dFl = 2000;
    w.pSectRec[0].dRatio = c.ratio;
    CalcuPunchRebar_GB(TestPunchInput(), body);
    EXPECT_NEAR(w.fAsv, c.asv, c.tol);
  }
}

}  // namespace

namespace {

// Steps under a 600 × 600 column: an upper pier is rigid on a side when it stands out no more than its
// height (GB factor 1.0); a lower pier when it stands out less than the top cover + 10 = 50 mm.
struct PierCase {
  int kind, x, y, h;
  int state[5];  // [0] nPierState, [1..4] per direction
  double a;      // span of the rigid directions
  int fourDir;
};

class GbPunchingHandPier : public GbPunchingHand, public ::testing::WithParamInterface<PierCase> {};

TEST_P(GbPunchingHandPier, RigidDirections) {
  const PierCase& c = GetParam();
  Build(10000, 10000);
  CBaseModel& m = s.M();
  auto* pier = new CColumnPierDef();
  pier->kind = c.kind;
  pier->x = c.x;
  pier->y = c.y;
  pier->h = c.h;
  pier->h1 = c.kind == 1 ? 90 : 0;
  m.m_aColumnPierDef.Add(pier);
  const int col = Column(0, 0, 2000);
  m.m_aColumn[col]->m_nPier = 0;
  ColumnBody(col);
  Combine();
  Plates();
  ResetPunchWorkspace();
  body.CalcuPunch(TestPunchInput());
  const PunchWorkspace& w = g_PunchWorkspace;
  EXPECT_EQ(w.nPierState, c.state[0]);
  for (int k = 1; k <= 4; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(w.nDirPierState[k], c.state[k]);
    if (c.state[k] != 0) {
      EXPECT_NEAR(w.dDirA[k], c.a, 1e-6);
    }
  }
  EXPECT_EQ(w.bFourDir, c.fourDir);
  // A column on a pier rigid on every side is checked as the pier's body, not here, and the check says so.
  const bool onRigidPier = c.state[0] == 1 && !c.fourDir;
  if (onRigidPier) {
    EXPECT_DOUBLE_EQ(Governing().dRatio, 50.0);
  }
  EXPECT_EQ(w.nSkip, onRigidPier ? kPunchSkipUpperStep : kPunchSkipNone);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, GbPunchingHandPier,
    ::testing::Values(PierCase{0, 1600, 1600, 500, {1, 1, 1, 1, 1}, 500, 0},   // stands out 500 = h
                      PierCase{0, 2200, 2200, 500, {0, 0, 0, 0, 0}, 0, 0},     // 800 > 500
                      PierCase{0, 1600, 2200, 500, {1, 1, 0, 1, 0}, 500, 1},   // rigid in x only
                      PierCase{1, 690, 690, 300, {2, 2, 2, 2, 2}, 45, 0},      // 45 < 50
                      PierCase{1, 700, 700, 300, {0, 0, 0, 0, 0}, 0, 0}));     // 50 is not below 50

}  // namespace

namespace {

// A 600 mm column between two 400 mm piles whose inner faces stand 300 mm from its faces (between
// 0.25 h0 = 137.5 and h0 = 550): the cone stops at the pile faces (1200 × 1700), the section lies midway
// (900 × 1150); β0 = (2 · 1150 · 0.84 / (300/550 + 0.2) + 2 · 900 · 0.7) / 4100 = 0.93944; soil on the
// cone 100 · 2.04 = 204 kN; R = βhp β0 ft, τ = 1796e3 / (4100 · 550).
TEST_F(GbPunchingHand, PilesBesideTheColumnShortenTheCone) {
  Build(10000, 10000);
  ColumnBody(Column(0, 0, 2000));
  CBaseModel& m = s.M();
  auto* def = new CPileDef();
  def->B = 400;
  def->means = 1;
  m.m_aPileDef.Add(def);
  for (double x : {-800.0, 800.0}) {
    auto* pile = new CPile();
    pile->m_nIndex = static_cast<int>(m.m_aPile.GetSize());
    pile->m_nDef = 0;
    pile->m_pt = gePoint2d(x, 0);
    m.m_aPile.Add(pile);
  }
  Combine();
  Plates();
  ResetPunchWorkspace();
  ASSERT_EQ(body.CalcuPunch(TestPunchInput()), 1);
  const PunchWorkspace& w = g_PunchWorkspace;
  EXPECT_EQ(w.bPileRaft, 1);
  EXPECT_EQ(w.bUnbalMoment, 0);
  EXPECT_NEAR(w.dUm, 4100, 1e-6);
  EXPECT_NEAR(w.dDeductArea, 1200.0 * 1700.0, 1e-3);
  const double beta0 = (2 * 1150 * 0.84 / (300.0 / 550 + 0.2) + 2 * 900 * 0.7) / 4100;
  EXPECT_NEAR(w.dBeta0, beta0, 1e-9);
  EXPECT_NEAR(beta0, 0.93944, 5e-5);
  const PunchSectRec& g = Governing();
  EXPECT_NEAR(g.dFl, 1796, 1e-6);
  EXPECT_NEAR(g.dRatio, beta0 * 1.43 / (1796e3 / (4100.0 * 550.0)), 1e-6);
}

}  // namespace

namespace {

// A 500 mm column on a lower pier of 900 at the top, 300 high with 45° sides (1500 at the base) under a
// 400 mm raft: h0 = 400 − 50 + 300 = 650, c = 50; the pier stands out 500 beyond the faces, the slope
// takes fp = 300, m = 200, R = 700 > 200: h0 = 650 − (700 − 200) / (1 + 1) = 400 (above the raft's 350).
TEST_F(GbPunchingHand, LowerSlopedPierReducesTheDepth) {
  Build(10000, 10000);
  CBaseModel& m = s.M();
  m.m_aRaft[0]->thick = 400;
  m.m_aColumnDef[0]->B = m.m_aColumnDef[0]->H = 500;
  m.m_aColumnDef[0]->sect.SetShapeValue(1, 500, 500, 0, 0, 0, 0, 0, 0, 0, 0);
  auto* pier = new CColumnPierDef();
  pier->kind = 1;
  pier->x = pier->y = 900;
  pier->h = 300;
  pier->h1 = 45;
  m.m_aColumnPierDef.Add(pier);
  const int col = Column(0, 0, 2000);
  m.m_aColumn[col]->m_nPier = 0;
  ColumnBody(col);
  Combine();
  Plates();
  ResetPunchWorkspace();
  body.CalcuPunch(TestPunchInput());
  const PunchWorkspace& w = g_PunchWorkspace;
  EXPECT_EQ(w.nPierState, 0);
  EXPECT_NEAR(w.dH0, 400, 1e-6);
  EXPECT_EQ(w.bFourDir, 0);
  for (int k = 1; k <= 4; ++k) EXPECT_NEAR(w.dDirH0[k], 400, 1e-6);
}

// A column 1000 mm inside a sunk rectangular region under a factor of 2 (the Eurocode spread): the
// whole section is reduced when (h0 + c) · 2 > 750, to 500 − (550 − 750 / 2) = 325, and each direction
// by the same test and reduction, so the four depths stay equal.
TEST_F(GbPunchingHand, SunkRegionReducesEveryDirectionLikeTheWholeSection) {
  Build(10000, 10000);
  CBaseModel& m = s.M();
  m.m_aColumnDef[0]->B = m.m_aColumnDef[0]->H = 500;
  m.m_aColumnDef[0]->sect.SetShapeValue(1, 500, 500, 0, 0, 0, 0, 0, 0, 0, 0);
  auto* region = new CRaft();
  region->m_nIndex = 1;
  region->nMainRaftId = 0;
  region->nCeng = 1;
  region->thick = 300;
  region->dBotElevat = -0.3;
  const double o[] = {-1000, -1000, 1000, -1000, 1000, 1000, -1000, 1000};
  region->SetOutline(o, 4);
  m.m_aRaft.Add(region);
  ColumnBody(Column(0, 0, 2000));
  body.m_nBearSubId = 1;
  ResetPunchWorkspace();
  PunchWorkspace& w = g_PunchWorkspace;
  const double hull[] = {0, -250, 250, 250, -250, -250, -250, 250, 250};
  for (int i = 1; i <= 4; ++i) w.pHullX[i] = hull[i], w.pHullY[i] = hull[i + 4];
  w.nHullCount = 4;
  w.dH0 = 500;
  for (int k = 0; k <= 4; ++k) w.dDirH0[k] = 500;
  body.ReduceDepthAtLowerPier(TestPunchInput(), 2.0);
  EXPECT_NEAR(w.dH0, 325, 1e-9);
  for (int k = 1; k <= 4; ++k) EXPECT_NEAR(w.dDirH0[k], 325, 1e-9);
  EXPECT_EQ(w.bFourDir, 0);
}

}  // namespace

namespace {

// A 600 mm column 400 mm beside the pile's face (between 0.25 h0 and h0) cuts the pile's cone at its
// face: cone x from −750 to 600, section midway (−475 to 400, ±475); β0 = (950 · 0.84 / (400/550 + 0.2)
// + (950 + 2 · 875) · 0.7) / 3650; R = η βhp ft with β0 in the stress: ratio = 1.43 · um β0 h0 / Fl.
TEST_F(GbPunchingHandPile, ColumnBesideThePileCutsItsSection) {
  Column(900, 0, 0);
  Reactions();
  ResetPunchWorkspace();
  ASSERT_EQ(body.CalcuPunch(TestPunchInput()), 1);
  const PunchWorkspace& w = g_PunchWorkspace;
  EXPECT_EQ(w.bPileRaft, 1);
  EXPECT_NEAR(w.dUm, 3650, 1e-6);
  EXPECT_NEAR(w.dDeductArea, 1350.0 * 1500.0, 1e-3);
  const double beta0 = (950 * 0.84 / (400.0 / 550 + 0.2) + (950 + 2 * 875) * 0.7) / 3650;
  EXPECT_NEAR(w.dBeta0, beta0, 1e-9);
  EXPECT_NEAR(Governing().dRatio, 1.43 * 3650 * beta0 * 550 / 1500e3, 1e-6);
}

}  // namespace

namespace {

// An upper pier 1600 × 2200, 500 high, under a 600 column: rigid in x (stands out 500), not in y (800).
// The body depth is 550 + 500 through the pier; x falls to 500 (= dH0), y keeps 1050 and its sides
// (the only counting ones, 825 from the centre, 1100 long) take their own depth as strips:
// Ix = 2 · 1100 · 1050 · 825², Iy = 2 · 1100 · 1050 · (1100² + 1050²) / 12 (not the 500 of dH0).
TEST_F(GbPunchingHand, FourSidedSectionTakesTheDepthOfEachSide) {
  Build(10000, 10000);
  CBaseModel& m = s.M();
  auto* pier = new CColumnPierDef();
  pier->kind = 0;
  pier->x = 1600;
  pier->y = 2200;
  pier->h = 500;
  m.m_aColumnPierDef.Add(pier);
  const int col = Column(0, 0, 2000);
  m.m_aColumn[col]->m_nPier = 0;
  ColumnBody(col);
  Combine();
  Plates();
  ResetPunchWorkspace();
  body.CalcuPunch(TestPunchInput());
  const PunchWorkspace& w = g_PunchWorkspace;
  ASSERT_EQ(w.bFourDir, 1);
  EXPECT_NEAR(w.dH0, 500, 1e-9);
  EXPECT_NEAR(w.dDirH0[2], 1050, 1e-9);
  EXPECT_NEAR(w.dIsx, 2 * 1100.0 * 1050 * 825 * 825, 1.0);
  EXPECT_NEAR(w.dIsy, 2 * 1100.0 * 1050 * (1100.0 * 1100 + 1050.0 * 1050) / 12, 1.0);
}

}  // namespace

namespace {

// 400 mm piles beside the walls of the fixture.
class GbPunchingHandWalls : public GbPunchingHand {
 protected:
  void Pile(double x, double y) {
    CBaseModel& m = s.M();
    if (m.m_aPileDef.GetSize() == 0) {
      auto* def = new CPileDef();
      def->B = 400;
      def->means = 1;
      m.m_aPileDef.Add(def);
    }
    auto* pile = new CPile();
    pile->m_nIndex = static_cast<int>(m.m_aPile.GetSize());
    pile->m_nDef = 0;
    pile->m_pt = gePoint2d(x, y);
    m.m_aPile.Add(pile);
  }
};

// A group body of one 200 mm wall, 3 m long (kind 4, so the polygon form), 500 kN/m, over a 400 mm pile
// whose inner face stands 450 mm from the wall face (y = 100 → 550). Inner outline at k·h0 = 137.5 with a
// band of 0.75·550 = 412.5: the pile side stops at p = 550 − 237.5 = 312.5, the others keep the band.
// Cone: y −650 … 550, x ±2050 (4.92 m²); section midway: y −375 … 325, x ±1775, um = 2·3550 + 2·700.
// β0 = (3550·0.84/(450/550 + 0.2) + (3550 + 1400)·0.7) / 8500; F = 1500 − 100·4.92 = 1008 kN;
// ratio = βhp β0 ft um h0 / F.
TEST_F(GbPunchingHandWalls, GroupOverAPileTakesThePolygonForm) {
  Build(10000, 10000);
  body.m_nKind = kPunchLongLimbGroup;
  body.m_aWall.Add(Wall(-1500, 0, 1500, 0, 500));
  body.m_nBearId = 0;
  body.m_nBearSubId = -1;
  Pile(0, 750);
  Combine();
  Plates();
  ASSERT_TRUE(body.IsPileDeductPoly(TestModel()));
  ASSERT_FALSE(body.IsPileDeductRect(TestModel()));
  ResetPunchWorkspace();
  ASSERT_EQ(body.CalcuPunch(TestPunchInput()), 1);
  const PunchWorkspace& w = g_PunchWorkspace;
  EXPECT_EQ(w.bPileRaft, 1);
  EXPECT_EQ(w.bUnbalMoment, 0);
  ASSERT_EQ(w.nSectCount, 4);
  double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
  for (int i = 1; i <= w.nSectCount; ++i) {
    x0 = std::min(x0, w.pSectX[i]), x1 = std::max(x1, w.pSectX[i]);
    y0 = std::min(y0, w.pSectY[i]), y1 = std::max(y1, w.pSectY[i]);
  }
  EXPECT_NEAR(x0, -1775, 1e-6);
  EXPECT_NEAR(x1, 1775, 1e-6);
  EXPECT_NEAR(y0, -375, 1e-6);
  EXPECT_NEAR(y1, 325, 1e-6);
  EXPECT_NEAR(w.dUm, 8500, 1e-6);
  EXPECT_NEAR(w.dDeductArea, 4100.0 * 1200.0, 1e-3);
  EXPECT_NEAR(w.dH0, 550, 1e-9);
  const double beta0 = (3550 * 0.84 / (450.0 / 550 + 0.2) + (3550 + 1400) * 0.7) / 8500;
  EXPECT_NEAR(w.dBeta0, beta0, 1e-9);
  const PunchSectRec& g = Governing();
  EXPECT_EQ(g.nComb, 0);
  EXPECT_NEAR(g.dFl, 1008, 1e-6);
  EXPECT_NEAR(g.dRatio, 1.0 * beta0 * 1.43 * 8500 * 550 / 1008e3, 1e-6);
}

// The upper pier of FourSidedSectionTakesTheDepthOfEachSide (x rigid at 500, y at 1050) with two 400 mm
// piles at y = ±1400: their faces stand 900 from the column, inside the y depth of 1050, so the cone stops
// there (1600 × 2400) and the section lies midway (1100 × 1500). In four-direction mode the resistance
// is a force over the y sides alone: 2 · βhp(50 + 1050) · β0 · ft · 1100 · 1050 with
// β0 = 0.84 / (900/1050 + 0.2) and βhp(1100) = 1 − 0.1 · 300/1200 = 0.975; F = 2000 − 100 · 3.84 = 1616 kN.
TEST_F(GbPunchingHandWalls, PileRaftFormByDirection) {
  Build(10000, 10000);
  CBaseModel& m = s.M();
  auto* pier = new CColumnPierDef();
  pier->kind = 0;
  pier->x = 1600;
  pier->y = 2200;
  pier->h = 500;
  m.m_aColumnPierDef.Add(pier);
  const int col = Column(0, 0, 2000);
  m.m_aColumn[col]->m_nPier = 0;
  ColumnBody(col);
  Pile(0, 1400);
  Pile(0, -1400);
  Combine();
  Plates();
  ResetPunchWorkspace();
  ASSERT_EQ(body.CalcuPunch(TestPunchInput()), 1);
  const PunchWorkspace& w = g_PunchWorkspace;
  EXPECT_EQ(w.bPileRaft, 1);
  ASSERT_EQ(w.bFourDir, 1);
  EXPECT_NEAR(w.dDeductArea, 1600.0 * 2400.0, 1e-3);
  const double beta0 = 0.84 / (900.0 / 1050 + 0.2);
  for (int k : {2, 4}) {
    EXPECT_NEAR(w.dDirH0[k], 1050, 1e-9) << k;
    EXPECT_NEAR(w.dDirBeta0[k], beta0, 1e-9) << k;
    EXPECT_NEAR(w.dDirUm[k], 1100, 1e-6) << k;
    EXPECT_NEAR(w.dDirA[k], 900, 1e-6) << k;
  }
  const double R = 2 * 0.975 * beta0 * 1.43 * 1100 * 1050;
  const PunchSectRec& g = Governing();
  EXPECT_EQ(g.nComb, 0);
  EXPECT_NEAR(g.dFl, 1616, 1e-6);
  EXPECT_NEAR(g.dRatio, R / 1616e3, 1e-6);
}

// A wall body (kind 2) over a sunk rectangular region 300 mm from its face on one side (plan y −400) and
// 500 on the other (y 600), 3 m beyond its ends. Body axes follow the wall's normal (−90°): direction 1
// faces plan −y. h0 550, c 50: H = 600 > min(300, ≥1400) → dH0 = 550 − (600 − 300) = 250; by direction
// 550 − (600 − 300) = 250 (1), 550 − (600 − 500) = 450 (3), 2 and 4 untouched.
TEST_F(GbPunchingHandWalls, LowerStepUnderAWallBody) {
  Build(10000, 10000);
  CBaseModel& m = s.M();
  auto* region = new CRaft();
  region->m_nIndex = 1;
  region->nMainRaftId = 0;
  region->nCeng = 1;
  region->thick = 300;
  region->dBotElevat = -0.3;
  const double o[] = {-4500, -400, 4500, -400, 4500, 600, -4500, 600};
  region->SetOutline(o, 4);
  m.m_aRaft.Add(region);
  body.m_nKind = kPunchWall;
  body.m_aWall.Add(Wall(-1500, 0, 1500, 0, 500));
  body.m_nBearId = 0;
  body.m_nBearSubId = 1;
  ResetPunchWorkspace();
  PunchWorkspace& w = g_PunchWorkspace;
  w.dH0 = 550;
  for (int k = 0; k <= 4; ++k) w.dDirH0[k] = w.dDirA[k] = 550;
  body.ReduceDepthAtLowerPier(TestPunchInput(), -1.0);
  EXPECT_NEAR(w.dH0, 250, 1e-9);
  const double expect[5] = {0, 250, 550, 450, 550};
  for (int k = 1; k <= 4; ++k) EXPECT_NEAR(w.dDirH0[k], expect[k], 1e-9) << k;
  EXPECT_NEAR(w.dDirA[1], 250, 1e-9);
  EXPECT_NEAR(w.dDirA[2], 550, 1e-9);
  EXPECT_EQ(w.bFourDir, 1);
  EXPECT_NEAR(w.dDirAngle, -std::numbers::pi / 2, 1e-9);
}

// Two 600 mm columns side by side (x −900 … 900) under a raised region x −1500 … 1300, y −700 … 1000:
// distances 400, 700, 600, 400, so dH0 = min(h0, min(400, 400)). Only the directions whose upper pier is
// too narrow (state 1) are limited to their distance; all four limited leaves the four-direction mode.
struct UpperBodyCase {
  const char* name;
  double h0;
  int state[5];
  double dir[5];
  int fourDir;
};

class GbPunchingHandUpperBody : public GbPunchingHandWalls, public ::testing::WithParamInterface<UpperBodyCase> {};

TEST_P(GbPunchingHandUpperBody, RaisedRegionLimitsTheDepths) {
  const UpperBodyCase& c = GetParam();
  Build(10000, 10000);
  CBaseModel& m = s.M();
  auto* region = new CRaft();
  region->m_nIndex = 1;
  region->nMainRaftId = 0;
  region->nCeng = 1;
  region->thick = 300;
  region->dBotElevat = m.m_aRaft[0]->dBotElevat + 0.4;  // top 100 mm above the raft's
  const double o[] = {-1500, -700, 1300, -700, 1300, 1000, -1500, 1000};
  region->SetOutline(o, 4);
  m.m_aRaft.Add(region);
  body.m_nKind = kPunchColumn;
  body.m_aColumn.Add(Column(-600, 0, 1000));
  body.m_aColumn.Add(Column(600, 0, 1000));
  body.m_nBearId = 0;
  body.m_nBearSubId = 1;
  ResetPunchWorkspace();
  PunchWorkspace& w = g_PunchWorkspace;
  w.dH0 = c.h0;
  for (int k = 0; k <= 4; ++k) w.dDirH0[k] = c.h0, w.nDirPierState[k] = c.state[k];
  w.dDirAngle = 0.3;
  body.ReduceDepthAtUpperPier(TestPunchInput(), -1.0);
  EXPECT_NEAR(w.dH0, std::min(c.h0, 400.0), 1e-9);
  for (int k = 1; k <= 4; ++k) EXPECT_NEAR(w.dDirH0[k], c.dir[k], 1e-9) << k;
  EXPECT_EQ(w.bFourDir, c.fourDir);
  // Axes of the first column when the mode stays on.
  EXPECT_NEAR(w.dDirAngle, c.fourDir ? 0.0 : 0.3, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Cases, GbPunchingHandUpperBody,
                         ::testing::Values(UpperBodyCase{"OneSideLimited", 550, {0, 1, 1, 0, 0}, {0, 400, 550, 550, 550}, 1},
                                           UpperBodyCase{"AllFourLimited", 800, {0, 1, 1, 1, 1}, {0, 400, 700, 600, 400}, 0}),
                         [](const ::testing::TestParamInfo<UpperBodyCase>& i) { return std::string(i.param.name); });

}  // namespace

namespace {

class PunchingBesideAnOpening : public punchtest::PunchHandFixture, public ::testing::WithParamInterface<int> {};

// A 600 mm column at the origin, its face 600 mm from a 1000 mm square opening (x 900..1900, y −500..500) of
// the 600 mm raft (h0 = d = 550): within 6 h0, 6d and 10 h. The tangents from the centre to the corners
// (900, ±500) cut off the section between y = ±x · 500/900.
// GB 50010-2010 6.5.2 and ACI 318M-14 22.6.4.3, the section at h0/2 (x = 575): 2 · 575 · 500/900 = 638.89
// off 4 · 1150 = 4600, um = 3961.11. EN 1992-1-1 6.4.2(3), u1 at 2d: the tangent meets the corner arc about
// (300, 300) of radius 1100 at t = 1501.75 from the centre, 22.97° (0.40092 rad) up the arc: 600 + 2 · 441.0
// off 2400 + 2π · 1100 = 9311.5, u1 = 7829.5 (the arcs sampled every 10°: chords short by at most 0.13 %).
TEST_P(PunchingBesideAnOpening, TheSectionBetweenTheTangentsDoesNotCount) {
  const int code = GetParam();
  Build(10000, 10000, code);
  CBaseModel& m = s.M();
  CRaft* hole = Opening(900, -500, 1900, 500, false);
  ColumnBody(Column(0, 0, 1000));
  Combine();
  ResetPunchWorkspace();
  ASSERT_EQ(body.CalcuPunch(TestPunchInput()), 1);
  const double whole = g_PunchWorkspace.dUm;
  m.m_aRaft.Add(hole);
  ResetPunchWorkspace();
  ASSERT_EQ(body.CalcuPunch(TestPunchInput()), 1);
  const PunchWorkspace& w = g_PunchWorkspace;
  EXPECT_NEAR(w.dH0, 550, 1e-9);
  EXPECT_NEAR(2 * 575 * 500.0 / 900, 638.89, 0.005);
  if (code == 1) {
    EXPECT_NEAR(whole, 9311.5, 0.002 * 9311.5);
    EXPECT_NEAR(w.dUm, 7829.5, 0.002 * 7829.5);
  } else {
    EXPECT_NEAR(whole, 4600, 1e-6);
    EXPECT_NEAR(w.dUm, 4600 - 2 * 575 * 500.0 / 900, 1e-3);
  }
  // The opening is no free edge: an interior column still (ACI αs 40, GB cone deducted).
  EXPECT_EQ(body.GetPosType(TestPunchInput()), 1);
  const double ratio = Governing().dRatio;
  if (code == 0) {
    // The counting sides' centroid moves off the opening: (−575 · 1150 + 575 · 511.11) / 3961.11 = −92.74,
    // Munb = 1000 kN · 0.09274 m; Is about y of the strips (t = 550): 632500 · 482.26² (x− side) + 281111 ·
    // 667.74² (x+ pieces) + 2 · 632500 · ((1150² + 550²)/12 + 92.74²) = 4.5463e11 mm⁴; at x+ (cAB 667.74):
    // τ = 1000e3 / (3961.11 · 550) + 0.4 · 92.74e6 · 667.74 / 4.5463e11 = 0.4590 + 0.0545 = 0.5135,
    // R/S = 1.001 / 0.5135 = 1.9494 (2.5325 without the opening).
    EXPECT_NEAR(w.ptSectCentroid.x, -92.74, 0.005);
    EXPECT_NEAR(w.dIsy, 4.5463e11, 0.0001e11);
    EXPECT_NEAR(ratio, 1.9494, 5e-4);
  } else if (code == 2) {
    // The same centroid and Jc; φvc = 0.75 · 0.33 √30 = 1.3556 (0.083 (2 + 40 · 550/3961) gives more);
    // vuv 0.4590 ≤ 0.4 φvc, so γf of the 1150 × 1150 section, 0.6, is raised by 1.25 to 0.75 (Table
    // 8.4.4.2.3) and γv = 0.25: vu = 0.4590 + 0.25 · 0.13621 = 0.4931, R/S = 1.3556 / 0.4931 = 2.749.
    EXPECT_NEAR(w.ptSectCentroid.x, -92.74, 0.005);
    EXPECT_NEAR(ratio, 2.749, 1e-3);
  } else {
    // The direct stress on the shorter perimeter bounds R/S from above (vRd,c 0.3891: k 1.603, ρl 0); the
    // moment of the perimeter's offset centroid takes it lower still.
    const double direct = 1000e3 / (w.dUm * 550);
    EXPECT_LT(ratio, 0.3891 / direct + 1e-3);
    EXPECT_GT(ratio, 0.7 * 0.3891 / direct);
  }
}

INSTANTIATE_TEST_SUITE_P(Editions, PunchingBesideAnOpening, ::testing::Values(0, 1, 2));

struct LongOpeningCase {
  const char* name;
  int code;
  double x0, x1, y0, y1;  // the opening
  double um, tol;
};

class PunchingBesideALongOpening : public punchtest::PunchHandFixture,
                                   public ::testing::WithParamInterface<LongOpeningCase> {};

// The column and raft of the case above (section at h0/2, x = 575, um0 = 4600), the opening 600 mm from the
// face. GB 50010-2010 figure 6.5.2, note: with l1 (along the line from the centre) > l2 (across it) the
// tangents are drawn to l2 replaced by √(l1 · l2), and EN 1992-1-1 figure 6.14 likewise; ACI 318M-14
// 22.6.4.3 keeps l2.
// Long: x 900..2900, y −250..250: l1 2000 > l2 500, √(2000 · 500) = 1000, the tangents to (900, ±500) as for
//   the 1000 mm square: 2 · 575 · 500/900 = 638.89 off, um = 3961.11; ACI keeps ±250: 2 · 575 · 250/900 =
//   319.44 off, bo = 4280.56. EC2, u1 at 2d: the widened opening casts the square's shadow, u1 = 7829.5 as in
//   the case above (±250 kept would give 8535.5: the tangent 0.0800 rad up the arc, 600 + 2 · 88.0 off).
// Wide: x 900..1400, y −1000..1000: l1 500 < l2 2000, no change; the tangents y = ±x · 1000/900 pass the
//   section's corners (575, ±575) and meet its top and bottom at x = 575 · 900/1000 = 517.5: 1150 +
//   2 · (575 − 517.5) = 1265 off, 3335 under both; EC2: the tangent meets the arc about (300, 300) 0.85825 rad
//   up, 600 + 2 · 944.1 off 9311.5, u1 = 6823.3.
TEST_P(PunchingBesideALongOpening, GbAndEc2WidenTheOpeningItsLengthAlongTheLine) {
  const LongOpeningCase& c = GetParam();
  Build(10000, 10000, c.code);
  CBaseModel& m = s.M();
  m.m_aRaft[0]->lID = 1;
  auto* hole = new CRaft();
  hole->m_nIndex = 1;
  hole->lID = 2;
  hole->nMainRaftId = 1;
  hole->nCeng = 1;
  hole->thick = 0;
  const double o[] = {c.x0, c.y0, c.x1, c.y0, c.x1, c.y1, c.x0, c.y1};
  hole->SetOutline(o, 4);
  m.m_aRaft.Add(hole);
  ColumnBody(Column(0, 0, 1000));
  Combine();
  ResetPunchWorkspace();
  ASSERT_EQ(body.CalcuPunch(TestPunchInput()), 1);
  EXPECT_NEAR(g_PunchWorkspace.dUm, c.um, c.tol);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PunchingBesideALongOpening,
    ::testing::Values(LongOpeningCase{"GbLong", 0, 900, 2900, -250, 250, 4600 - 2 * 575 * 500.0 / 900, 0.01},
                      LongOpeningCase{"EcLong", 1, 900, 2900, -250, 250, 7829.5, 0.002 * 7829.5},
                      LongOpeningCase{"AciLong", 2, 900, 2900, -250, 250, 4600 - 2 * 575 * 250.0 / 900, 0.01},
                      LongOpeningCase{"GbWide", 0, 900, 1400, -1000, 1000, 4600 - 1150 - 2 * (575 - 517.5), 0.01},
                      LongOpeningCase{"EcWide", 1, 900, 1400, -1000, 1000, 6823.3, 0.002 * 6823.3},
                      LongOpeningCase{"AciWide", 2, 900, 1400, -1000, 1000, 4600 - 1150 - 2 * (575 - 517.5), 0.01}),
    [](const ::testing::TestParamInfo<LongOpeningCase>& i) { return std::string(i.param.name); });

}  // namespace

namespace {

class ThickAreaPunching : public punchtest::PunchHandFixture, public ::testing::WithParamInterface<int> {};

// A 2400 mm square zone 400 mm below the 600 mm raft (h0 = d = 550), 3000 kN on the column at its centre, no
// soil reaction: the zone punches the slab outside it, the section h0/2 (d/2) outside its edge
// (GB 50007-2011 8.4.7, ACI 318M-14 22.6.4.1): um = bo = 4 · (2400 + 550) = 11800 (not 4 · (2400 − 550)).
// GB: βs = 1 → 2, 0.7 · (0.4 + 1.2/2) · βhp 1.0 · ft 1.43 = 1.001 N/mm², τ = 3000e3 / (11800 · 550) = 0.4622,
// R/S = 2.1655.
TEST_P(ThickAreaPunching, SectionLiesOutsideTheZone) {
  Build(10000, 10000, GetParam());
  ThickAreaBody(2400, 3000);
  ResetPunchWorkspace();
  ASSERT_EQ(body.CalcuPunch(TestPunchInput()), 1);
  const PunchWorkspace& w = g_PunchWorkspace;
  EXPECT_NEAR(w.dH0, 550, 1e-9);
  EXPECT_NEAR(w.dUm, 11800, 1e-6);
  double xmin = DBL_MAX, xmax = -DBL_MAX;
  for (int i = 1; i <= w.nSectCount; ++i) xmin = std::min(xmin, w.pSectX[i]), xmax = std::max(xmax, w.pSectX[i]);
  EXPECT_NEAR(xmin, -1475, 1e-6);
  EXPECT_NEAR(xmax, 1475, 1e-6);
  if (GetParam() == 0) {
    EXPECT_NEAR(3000e3 / (11800.0 * 550), 0.4622, 5e-5);
    EXPECT_NEAR(Governing().dRatio, 0.7 * 1.43 * 11800 * 550 / 3000e3, 1e-6);
    EXPECT_NEAR(Governing().dRatio, 2.1655, 5e-5);
  }
}

// The zone's weight at its own thickness: 1000 mm (25 kPa) over the zone, the 600 mm raft's 15 kPa beyond it,
// whatever the plates. Plates of 1 m: the four centred in the zone stand for it (a 2 m square), the others
// for the raft. GB, the cone at h0 from the zone's edges (3500²): 25·2.4² + 15·(3.5² − 2.4²) = 144 + 97.35 =
// 241.35 kN (the plates' mean, 17.5 kPa·12.25 m², gave 214.38). ACI, the section at d/2 (2950², only the
// zone's plates centred in it): 144 + 15·(2.95² − 2.4²) = 188.14 kN (their mean, 25·8.7025, gave 217.56).
TEST_P(ThickAreaPunching, ZoneWeighsAtItsOwnThickness) {
  Build(10000, 10000, GetParam());
  ThickAreaBody(2400, 3000);
  WeighedPlates(1000, 6, 1200, 15, 25);
  ResetPunchWorkspace();
  ASSERT_EQ(body.CalcuPunch(TestPunchInput()), 1);
  const double weight = GetParam() == 0 ? 25 * 2.4 * 2.4 + 15 * (3.5 * 3.5 - 2.4 * 2.4)
                                        : 25 * 2.4 * 2.4 + 15 * (2.95 * 2.95 - 2.4 * 2.4);
  EXPECT_NEAR(weight, GetParam() == 0 ? 241.35 : 188.14, 5e-3);
  EXPECT_NEAR(Governing().dFl, 3000 + weight, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Editions, ThickAreaPunching, ::testing::Values(0, 2));

}  // namespace
