// Tie-beam, strip-footing and waterproof-slab totals, region sums, and the pick band of line loads on walls.
#include <gtest/gtest.h>

#include "fea/CFeaPlate.h"
#include "fea/CFeaPoint.h"
#include "fea/CFsbModel.h"
#include "model/CLoad.h"
#include "geometry/gePolyCurve.h"
#include "geometry/gePolygon2d.h"
#include "members/duji/CDuji.h"
#include "members/laliang/CLaliang.h"
#include "members/tiaoji/CTiaoji.h"
#include "model/CLineLoad.h"
#include "model/CWall.h"
#include "model/CZivLine.h"
#include "model/CZivNode.h"
#include "loads/LoadTotals.h"
#include "loads/RegionLoads.h"
#include "ModelFixture.h"

namespace {

// Corners run counter-clockwise from (x0, y0) as long as x0 < x1 and y0 < y1, which the calls
// below keep. Coordinates are in mm.
gePolygon2d TieRect(double x0, double y0, double x1, double y1) {
  return gePolygon2d(std::vector<gePoint2d>{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
}

// The index is read from the array size before Add, so it equals the node's position in
// m_aZivNode. Grid lines and tie beams refer to nodes by that number.
CZivNode* AddTieNode(CBaseModel& m, double x, double y) {
  CZivNode* n = new CZivNode();
  n->SetIndex(static_cast<int>(m.m_aZivNode.GetSize()));
  n->SetPos(x, y, 0.0);
  m.m_aZivNode.Add(n);
  return n;
}

// from and to are positions in m_aZivNode, so both nodes must be added before the line.
// CalcuZivLinePos comes after the two ends are set, and GetLine2d is read only after this helper
// has run.
void AddTieGridLine(CBaseModel& m, int from, int to) {
  CZivLine* g = new CZivLine();
  g->SetIndex(static_cast<int>(m.m_aZivLine.GetSize()));
  g->SetBgZivNode(from);
  g->SetEdZivNode(to);
  m.m_aZivLine.Add(g);
  g->CalcuZivLinePos(m);
}

}  // namespace

TEST(LoadTotals, TieBeamsAndWallBands) {
  MainModelScope s;
  CBaseModel& m = s.M();
  // Case indexes below are positions in this list: 0 takes the dead loads, 1 the live loads, and 2
  // must stay empty.
  AddCases(m, {101, 102, 105});
  for (int i = 0; i < 2; ++i) m.m_aFeaPoint.Add(new CFeaPoint());
  AddTieNode(m, 0, 0)->GetElemOnNode()->m_nFeaPoint = 0;
  AddTieNode(m, 6000, 0)->GetElemOnNode()->m_nFeaPoint = 1;
  AddTieNode(m, 0, 4000);
  AddTieGridLine(m, 0, 1);
  AddTieGridLine(m, 0, 2);
  CLaliangDef* def = new CLaliangDef();
  def->B = 250;
  def->h = 500;
  m.m_aLaliangDef.Add(def);
  CLaliang* t = new CLaliang();
  t->m_nDefIndex = 0;
  t->m_nNodeBg = 0;
  t->m_nNodeEd = 1;
  t->m_line = m.m_aZivLine[0]->GetLine2d();
  // 3.125 kN/m is the section by hand: 0.25 m × 0.5 m × 25 kN/m³. A change to B, h or the unit
  // weight has to be repeated here, or the stored and the computed self weight drift apart.
  t->m_dSelfWeight = 3.125;
  t->m_dAddDead = 10;
  t->m_dAddLive = 4;
  m.m_aLaliang.Add(t);
  m.m_aZivLine[0]->AddLaliangToGrid(0);
  m.m_pCalPara->dBetonVolumeWeight = 25;
  // Starting at −1 shows that both results are written. Expected are 18.75 + 60 = 78.75 kN dead
  // and 24 kN live over 6 m.
  double dead = -1, live = -1;
  SumTieBeamLoads(m, dead, live);
  EXPECT_NEAR(dead, 0.25 * 0.5 * 6 * 25 + 6 * 10, 1e-9);
  EXPECT_NEAR(live, 6 * 4, 1e-9);
  // The dead line load is upper load, the beam's own weight is in the self weight, once.
  EXPECT_NEAR(SumIntegralUpperLoad(m, 0), 6 * 10, 1e-9);
  EXPECT_NEAR(SumIntegralSelfWeight(m, 0, -1), 6 * 3.125, 1e-9);
  EXPECT_EQ(SumIntegralSelfWeight(m, 1, -1), 0.0);
  EXPECT_NEAR(SumIntegralUpperLoad(m, 1), 6 * 4, 1e-9);
  EXPECT_EQ(SumIntegralUpperLoad(m, 2), 0.0);
  double n, qx, qy;
  SumCaseLoadInPolygon(m, TieRect(-10, -10, 6010, 10), 0, n, qx, qy, kUpperLoads, 1);
  EXPECT_NEAR(n, 6 * 10, 1e-9);  // the dead line load only
  // The polygon ends at x = 5000 while the beam runs to 6000. The beam is then dropped whole, not
  // cut to the 50 kN that lie inside.
  SumCaseLoadInPolygon(m, TieRect(-10, -10, 5000, 10), 0, n, qx, qy, kUpperLoads, 1);
  EXPECT_EQ(n, 0.0);  // one end outside

  // A line load on a grid line with a 200 mm wall is picked in a band of 100 + 101 mm to each side.
  CShearWall* wall = new CShearWall();
  wall->m_line = m.m_aZivLine[1]->GetLine2d();
  wall->m_nThick = 200;
  m.m_aShearWall.Add(wall);
  m.m_aZivLine[1]->AddWallToGrid(0);
  struct Row {
    int line;
    double half;
  };
  for (const Row r : {Row{0, 101}, Row{1, 201}}) {
    CLineLoad l;
    l.nLine = r.line;
    gePolyCurve band;
    EXPECT_EQ(l.GetOutline(band), 1);
    ASSERT_EQ(band.NumVerts(), 4);
    const geLine2d& g = m.m_aZivLine[r.line]->GetLine2d();
    // Vertices 0 and 3 lie across the grid line and 0 and 1 along it. The two distances depend on
    // that vertex order.
    const double width = band.PointAt(0).DistanceTo(band.PointAt(3));
    EXPECT_NEAR(width, 2 * r.half, 1e-9);
    EXPECT_NEAR(band.PointAt(0).DistanceTo(band.PointAt(1)), g.Length(), 1e-9);
  }
}

TEST(LoadTotals, StripFootingWeights) {
  MainModelScope s;
  CBaseModel& m = s.M();
  AddCases(m, {101, 102});
  AddTieNode(m, 0, 0);
  AddTieNode(m, 5000, 0);
  AddTieGridLine(m, 0, 1);
  CTiaojiDef* def = new CTiaojiDef();
  def->b = 1200;
  m.m_aTiaojiDef.Add(def);
  CTiaoji* strip = new CTiaoji();
  strip->m_nDef = 0;
  strip->m_line = m.m_aZivLine[0]->GetLine2d();
  strip->m_dSelfWeight = 15;  // kN/m
  strip->m_dSoilG = 18;       // kPa
  m.m_aTiaoji.Add(strip);
  m.m_aZivLine[0]->AddTiaojiToGrid(0);
  CDuji* footing = new CDuji();  // separate footing without plates at node 1: its stored self weight
  footing->m_nNode = 1;
  footing->m_dSelfWeight = 30;
  m.m_aDuji.Add(footing);
  struct Row {
    int caseIndex, bits;
    double n;
  };
  // Self weight is 75 kN of strip plus 30 kN of footing = 105 kN. Soil is 1.2 m × 18 kPa × 5 m =
  // 108 kN from the strip alone. Case 1 gets no self weight.
  for (const Row r : {Row{0, kSelfWeight, 15 * 5 + 30}, Row{0, kSoilWeight, 1.2 * 18 * 5}, Row{1, kSelfWeight, 0}}) {
    double n, qx, qy, mx, my;
    SumCaseLoadTotals(m, r.caseIndex, n, qx, qy, mx, my, r.bits);
    EXPECT_NEAR(n, r.n, 1e-9) << r.bits;
    // The rectangle reaches 10 mm past both nodes, so it holds the strip and the footing and must
    // give the same sum as the whole model.
    SumCaseLoadInPolygon(m, TieRect(-10, -10, 5010, 10), r.caseIndex, n, qx, qy, r.bits, 1);
    EXPECT_NEAR(n, r.n, 1e-9) << r.bits;
  }
}

TEST(LoadTotals, WaterproofSlabTotals) {
  MainModelScope s;
  CBaseModel& m = s.M();
  CFsbModel fsb;
  CFsbModel* saved = g_pFsbModel;
  // The global points at a local object from here on and must be put back before the test returns.
  // The checks below are EXPECT, which carry on after a failure; an ASSERT would return early and
  // leave the pointer dangling.
  g_pFsbModel = &fsb;
  // The order fixes the case indexes of the rows below: 0 is type 101, 1 is 102, 2 is 111 and 5 is
  // 109.
  for (int t : {101, 102, 111, 112, 108, 109}) {
    CLoad* l = new CLoad();
    l->nType = t;
    fsb.m_aLoad.Add(l);
  }
  CFeaPlate* slab = new CFeaPlate();  // 4 m² of slab: dead 5, self weight 10, soil 3, live 2 kPa
  slab->m_poly = TieRect(0, 0, 2000, 2000);
  slab->m_dArea = 4e6;
  slab->m_dDead = 5;
  slab->m_dSelfWeight = 10;
  slab->m_dSoilCover = 3;
  slab->m_dLive = 2;
  fsb.m_aFeaPlate.Add(slab);
  for (double x : {0.0, 5000.0}) {  // the first main plate lies on the slab, the second not
    CFeaPlate* p = new CFeaPlate();
    p->m_poly = TieRect(x, 0, x + 1000, 1000);
    p->m_dArea = 1e6;
    m.m_aFeaPlate.Add(p);
  }
  struct Row {
    int fsbCase;
    double plate, self, soil, overlap;
  };
  // Over 4 m² the slab gives 4 × 5 = 20, 4 × 10 = 40 and 4 × 3 = 12 kN, and 4 × 2 = 8 kN live. The
  // overlap is negative and counts only the 1 m² main plate on the slab: −18 kN dead, −2 kN live.
  // Index 5 repeats the self and soil weight, without plate load or overlap.
  const Row rows[] = {
      {0, 20, 40, 12, -(5 + 10 + 3)}, {1, 8, 0, 0, -2}, {2, 0, 0, 0, 0}, {5, 0, 40, 12, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.fsbCase);
    EXPECT_NEAR(SumFsbPlateLoad(m, &fsb, r.fsbCase), r.plate, 1e-9);
    EXPECT_NEAR(SumFsbSelfWeight(m, &fsb, r.fsbCase), r.self, 1e-9);
    EXPECT_NEAR(SumFsbSoilWeight(m, &fsb, r.fsbCase), r.soil, 1e-9);
    EXPECT_NEAR(SumFsbOverlapLoad(m, &fsb, r.fsbCase), r.overlap, 1e-9);
  }
  g_pFsbModel = saved;
}
