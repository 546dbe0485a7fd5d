// Point and line loads: plan-axis moments, factors, region assignment, sums inside polygons, totals and
// combined loads at nodes and lines, checked against hand sums (kN, kN·m, mm).
#include <gtest/gtest.h>

#include <cmath>

#include "fea/CFeaBeam.h"
#include "fea/CFeaPlate.h"
#include "fea/CFeaPoint.h"
#include "fea/CFsbModel.h"
#include "members/diliang/CDiliang.h"
#include "geometry/gePolyCurve.h"
#include "geometry/gePolygon2d.h"
#include "model/CCalPara.h"
#include "members/dais/CDais.h"
#include "members/duji/CDuji.h"
#include "members/duji/CDujiDef.h"
#include "loads/SeparateLoadTotals.h"
#include "members/pile/CPile.h"
#include "model/CBaseMap.h"
#include "model/CLineLoad.h"
#include "model/CLoadPoint.h"
#include "model/CPointLoad.h"
#include "model/CWall.h"
#include "model/CZivLine.h"
#include "model/CZivNode.h"
#include "model/CZivPoly.h"
#include "loads/LoadTotals.h"
#include "model/PlanLoadGeometry.h"
#include "loads/RegionLoads.h"
#include "fea/PlateLoadSums.h"
#include "DecoyGlobals.h"
#include "ModelFixture.h"

namespace {

gePolygon2d Rect(double x0, double y0, double x1, double y1) {
  return gePolygon2d(std::vector<gePoint2d>{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
}

CZivNode* AddNode(CBaseModel& m, double x, double y, double z = 0.0) {
  CZivNode* n = new CZivNode();
  n->SetIndex(static_cast<int>(m.m_aZivNode.GetSize()));
  n->SetPos(x, y, z);
  m.m_aZivNode.Add(n);
  return n;
}

CZivLine* AddGridLine(CBaseModel& m, int from, int to) {
  CZivLine* g = new CZivLine();
  g->SetIndex(static_cast<int>(m.m_aZivLine.GetSize()));
  g->SetBgZivNode(from);
  g->SetEdZivNode(to);
  m.m_aZivLine.Add(g);
  g->CalcuZivLinePos(m);
  return g;
}

CPointLoad* PointAt(CLoad& lc, const CBaseModel& m, int node, double n, int pair = 2) {
  CPointLoadArray& list = pair == 2 ? lc.m_aPointLoad2 : lc.m_aPointLoad3;
  while (list.GetSize() <= node) list.Add(nullptr);
  CPointLoad* p = new CPointLoad();
  p->nNode = node;
  p->pt = m.m_aZivNode[node]->GetPos().To2d();
  p->dN = n;
  list.SetAt(node, p);
  return p;
}

CLineLoad* LineOn(CLoad& lc, const CBaseModel& m, int line, double q, int pair = 2) {
  const CZivLine* g = m.m_aZivLine[line];
  CLineLoad* l = new CLineLoad();
  l->nLine = line;
  l->nStartNode = g->GetBgZivNode();
  l->nEndNode = g->GetEdZivNode();
  l->line = g->GetLine2d();
  l->dN = q;
  (pair == 2 ? lc.m_aLineLoad2 : lc.m_aLineLoad3).Add(l);
  return l;
}

CZivPoly* AddRegion(CBaseModel& m, const gePolygon2d& outline) {
  CZivPoly* p = new CZivPoly();
  p->m_nIndex = static_cast<int>(m.m_aZivPoly.GetSize());
  p->m_poly = outline;
  m.m_aZivPoly.Add(p);
  return p;
}

}  // namespace

TEST(PointLoads, QueriesInPlanAndLocalAxes) {
  MainModelScope s;
  CBaseModel& m = s.M();
  // Node 0 stands on a footing whose bottom lies 1.5 m below it; node 1 only 0.0005 m.
  for (double bottom : {-1.5, -0.0005}) {
    CZivNode* n = AddNode(m, 0, 0, 0);
    CDuji* d = new CDuji();
    d->m_dBotElev = bottom;
    n->AddDujiToNode(static_cast<int>(m.m_aDuji.GetSize()));
    m.m_aDuji.Add(d);
  }
  struct Row {
    int node;
    double angle, mx, my, qx, qy;
    int force;
    double expMx, expMy;
  };
  const Row rows[] = {
      {0, 0, 20, 30, 10, 4, 1, 20 - 4 * 1.5, 30 + 10 * 1.5},
      {0, 0, 20, 30, 10, 4, 0, 20, 30},  // option 0x400 off and not forced
      {1, 0, 20, 30, 10, 4, 1, 20, 30},  // 0.0005 m: no shear moment
      {0, M_PI / 2, 10, 0, 2, 0, 1, -2 * 1.5, 10},  // local x is plan y: Qx = 2 acts along plan y
      {-1, 0, 20, 30, 10, 4, 1, 20, 30},
  };
  m.m_pCalPara->nCalOption &= ~0x400u;
  for (const Row& r : rows) {
    CPointLoad p;
    p.nNode = r.node;
    p.dAngle = r.angle;
    p.dMx = r.mx;
    p.dMy = r.my;
    p.dQx = r.qx;
    p.dQy = r.qy;
    double mx = 0, my = 0;
    p.GetGlobalMomentWithShear(m, mx, my, r.force);
    EXPECT_NEAR(mx, r.expMx, 1e-9) << r.node << " " << r.angle;
    EXPECT_NEAR(my, r.expMy, 1e-9) << r.node << " " << r.angle;
  }
  EXPECT_NEAR(m.m_aZivNode[0]->GetHeightAboveBase(m), 1.5, 1e-12);

  // Live load at a node whose load point has the factor 0.5; drawing moments stay in local axes.
  m.m_aLoadPoint.Add(new CLoadPoint());
  m.m_aLoadPoint[0]->dLiveFactor = 0.5;
  CPointLoad live;
  live.nNode = 0;
  live.nFlags = 1;
  live.dAngle = 0.3;
  live.dMx = 40;
  live.dQy = 8;
  double mx = 0, my = 0;
  live.GetDrawMoment(mx, my, 1, 0);
  EXPECT_NEAR(mx, 40 * 0.5 - 8 * 0.5 * 1.5, 1e-9);
  EXPECT_NEAR(my, 0.0, 1e-9);

  CPointLoad turn;
  turn.dMx = 3;
  turn.dQy = 4;
  turn.Rotate(M_PI / 2);
  EXPECT_NEAR(turn.dMx, 0, 1e-12);
  EXPECT_NEAR(turn.dMy, -3, 1e-12);
  EXPECT_NEAR(turn.dQx, 4, 1e-12);
  EXPECT_NEAR(turn.dQy, 0, 1e-12);
  turn.dAngle = 3 * M_PI / 4;
  EXPECT_NEAR(turn.GetTextAngle(), -M_PI / 4, 1e-12);
}

TEST(LineLoads, FactorsAxesAndHeights) {
  MainModelScope s;
  CBaseModel& m = s.M();
  for (double f : {0.8, 0.6}) {
    m.m_aLoadPoint.Add(new CLoadPoint());
    m.m_aLoadPoint[m.m_aLoadPoint.GetSize() - 1]->dLiveFactor = f;
  }
  struct Row {
    int start, end;
    double factor;
  };
  for (const Row r : {Row{0, 1, 0.7}, Row{-1, 1, 0.6}, Row{5, -1, 1.0}}) {
    CLineLoad l;
    l.nStartNode = r.start;
    l.nEndNode = r.end;
    l.nFlags = 1;
    l.dN = 10;
    EXPECT_NEAR(l.GetLoadPointFactor(m), r.factor, 1e-12);
    EXPECT_NEAR(l.GetFactoredN(m), 10 * r.factor, 1e-12);
  }
  double a[4];
  GetLineAxes(geLine2d({0, 0}, {1000, 0}), a);
  EXPECT_NEAR(a[0], 0, 1e-12);
  EXPECT_NEAR(a[1], -1, 1e-12);
  EXPECT_NEAR(a[2], 1, 1e-12);
  EXPECT_NEAR(a[3], 0, 1e-12);
  GetLineAxes(geLine2d({5, 5}, {5, 5.0005}), a);
  EXPECT_EQ(a[0], 1.0);
  EXPECT_EQ(a[3], 1.0);

  CLineLoad none;
  EXPECT_EQ(none.GetMeanNodeHeight(m), 0.0);
  EXPECT_EQ(none.GetStartNode(m), nullptr);
}

TEST(RegionLoads, SumsByRegionAndMomentsAboutTheCentroid) {
  MainModelScope s;
  CBaseModel& m = s.M();
  AddCases(m, {101, 102});
  AddNode(m, 1000, 1000);  // 0
  AddNode(m, 3000, 2000);  // 1
  AddNode(m, 4000, 2000);  // 2, on the boundary shared by both regions
  AddNode(m, 6000, 1000);  // 3
  AddNode(m, 9000, 9000);  // 4, outside every region
  AddNode(m, 500, 3000);   // 5
  AddNode(m, 3500, 3000);  // 6
  AddGridLine(m, 5, 6);
  const gePolygon2d left = Rect(0, 0, 4000, 4000), right = Rect(4000, 0, 8000, 4000);
  AddRegion(m, left);
  AddRegion(m, right);

  CLoad& dead = *m.m_aLoad[0];
  CPointLoad* p0 = PointAt(dead, m, 0, 100);
  p0->dMx = 10;
  CPointLoad* p1 = PointAt(dead, m, 1, 200);
  p1->dMy = 5;
  p1->dQx = 3;
  PointAt(dead, m, 2, 50);
  PointAt(dead, m, 3, 300);
  PointAt(dead, m, 4, 40);
  LineOn(dead, m, 0, 10);  // 3 m of 10 kN/m
  CLoad& live = *m.m_aLoad[1];
  PointAt(live, m, 0, 60)->nFlags = 1;
  m.m_aLoadPoint.Add(new CLoadPoint());
  m.m_aLoadPoint[0]->dLiveFactor = 0.5;
  PointAt(live, m, 1, 1e-4);  // below 0.001 in all: nothing

  AssignPointLoadsToRegions(m, nullptr);
  const int regions[] = {0, 0, 0, 1, 99999};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(dead.m_aPointLoad2[i]->nRegion, regions[i]) << i;
  EXPECT_EQ(dead.m_aLineLoad2[0]->nRegion, 0);

  double n, qx, qy;
  SumCaseLoadInPolygon(m, left, 0, n, qx, qy, kUpperLoads, 1);
  EXPECT_NEAR(n, 100 + 200 + 50 + 30, 1e-9);
  EXPECT_NEAR(qx, 3, 1e-12);
  SumCaseLoadInPolygon(m, right, 0, n, qx, qy, kUpperLoads, 1);
  EXPECT_NEAR(n, 50 + 300, 1e-9);
  SumCaseLoadInPolygon(m, left, 1, n, qx, qy, kUpperLoads, 1);
  EXPECT_NEAR(n, 30, 1e-9);
  SumCaseLoadInPolygon(m, left, 0, n, qx, qy, kExtraLoads, 1);
  EXPECT_EQ(n, 0.0);

  // 1.2 dead + 1.4 live in the left region; a term of 5e-7 adds nothing.
  CLoadComb* comb = AddComb(m, 1, {1.2, 1.4});
  n = qx = qy = 0;
  SumCombLoadInPolygon(m, left, comb->nIndex, n, qx, qy, kUpperLoads);
  EXPECT_NEAR(n, 1.2 * 380 + 1.4 * 30, 1e-9);
  CLoadComb* tiny = AddComb(m, 1, {1.0, 5e-7});
  n = qx = qy = 0;
  SumCombLoadInPolygon(m, left, tiny->nIndex, n, qx, qy, kUpperLoads);
  EXPECT_NEAR(n, 380, 1e-9);

  // Moments about the region's centroid (2000, 2000): Mx = Σ(Mx − N·dy), My = Σ(My + N·dx), dx, dy in m.
  const gePoint2d c = left.BaryCenter();
  double sum[5] = {};
  const auto addAbout = [&](const double f[5], const gePoint2d& at) {
    double fqx = f[3], fqy = f[4], fmx = f[1], fmy = f[2];
    TransformCombLoad(fqx, fqy, f, fmx, fmy, (c.x - at.x) * 0.001, (c.y - at.y) * 0.001, 0.0);
    sum[0] += f[0];
    sum[1] += fmx;
    sum[2] += fmy;
  };
  for (int i = 0; i < 3; ++i) {
    double f[5];
    m.m_aZivNode[i]->GetCombLoad(m, f, tiny->nIndex);
    addAbout(f, m.m_aZivNode[i]->GetPos().To2d());
  }
  double f[5];
  m.m_aZivLine[0]->GetCombLoad(m, f, tiny->nIndex);
  EXPECT_NEAR(f[0], 30, 1e-9);
  addAbout(f, m.m_aZivLine[0]->GetLine2d().MidPoint());
  EXPECT_NEAR(sum[0], 380, 1e-9);
  EXPECT_NEAR(sum[1], (10 - 100 * -1.0) + (0 - 200 * 0.0) + (0 - 50 * 0.0) + (0 - 30 * 1.0), 1e-9);
  EXPECT_NEAR(sum[2], (0 + 100 * -1.0) + (5 + 200 * 1.0) + (0 + 50 * 2.0) + 0, 1e-9);

  // The live load at node 0 carries its load-point factor into the combined node load.
  m.m_aZivNode[0]->GetCombLoad(m, f, comb->nIndex);
  EXPECT_NEAR(f[0], 1.2 * 100 + 1.4 * 60 * 0.5, 1e-9);

  double tn, tqx, tqy, tmx, tmy;
  SumCaseLoadTotals(m, 0, tn, tqx, tqy, tmx, tmy, kUpperLoads);
  EXPECT_NEAR(tn, 100 + 200 + 50 + 300 + 40 + 30, 1e-9);
  EXPECT_NEAR(tmx, 10, 1e-12);
  EXPECT_NEAR(tmy, 5, 1e-12);
  SumCaseLoadTotals(m, 7, tn, tqx, tqy, tmx, tmy, kUpperLoads);
  EXPECT_EQ(tn, 0.0);
}

TEST(RegionLoads, TransformIntoMemberAxes) {
  struct Row {
    double qx, qy, n, mx, my, ox, oy, angle;
    double eqx, eqy, emx, emy;
  };
  const Row rows[] = {
      {3, 4, 100, 10, 20, 0, 0, 0, 3, 4, 10, 20},
      {3, 4, 100, 10, 20, 0.5, -0.2, 0, 3, 4, 10 - 20, 20 - 50},
      {3, 4, 100, 10, 20, 0, 0, M_PI / 2, 4, -3, 20, -10},
      {3, 4, 100, 10, 20, 0.5, 0, M_PI / 2, 4, -3, 20 - 50, -10},
  };
  for (const Row& r : rows) {
    const double force[5] = {r.n, r.mx, r.my, r.qx, r.qy};
    double qx = r.qx, qy = r.qy, mx = r.mx, my = r.my;
    TransformCombLoad(qx, qy, force, mx, my, r.ox, r.oy, r.angle);
    EXPECT_NEAR(qx, r.eqx, 1e-9);
    EXPECT_NEAR(qy, r.eqy, 1e-9);
    EXPECT_NEAR(mx, r.emx, 1e-9);
    EXPECT_NEAR(my, r.emy, 1e-9);
  }
}

TEST(RegionLoads, LineLoadSharedByItsElements) {
  MainModelScope s;
  CBaseModel& m = s.M();
  AddCases(m, {101});
  AddNode(m, 0, 0);
  AddNode(m, 4000, 0);
  AddGridLine(m, 0, 1);
  LineOn(*m.m_aLoad[0], m, 0, 10)->nRegion = 0;  // 40 kN on a 4000 mm line
  CLineElemList elems(2);
  elems[0].dLength = 3000;
  elems[0].ptMid = gePoint2d(1500, 0);
  elems[1].dLength = 1000;
  elems[1].ptMid = gePoint2d(3500, 0);
  m.m_pBaseMap->SetLineElems(0, elems);
  const gePolygon2d first = Rect(-100, -100, 3000, 100);
  double n, qx, qy;
  SumCaseLoadInPolygon(m, first, 0, n, qx, qy, kUpperLoads, 1);
  EXPECT_NEAR(n, 30, 1e-9);
  EXPECT_NEAR(SumCaseUpperLoad(m, 0), 40, 1e-9);
  EXPECT_NEAR(SumIntegralUpperLoad(m, 0), 40, 1e-9);
  elems[1].bExclude = 1;  // the other element takes the whole load
  m.m_pBaseMap->SetLineElems(0, elems);
  SumCaseLoadInPolygon(m, first, 0, n, qx, qy, kUpperLoads, 1);
  EXPECT_NEAR(n, 40, 1e-9);
}

TEST(LoadTotals, CaseTotalsAgainstHandSums) {
  MainModelScope s;
  CBaseModel& m = s.M();
  AddCases(m, {101});
  CFeaPoint* fe = new CFeaPoint();
  m.m_aFeaPoint.Add(fe);
  AddNode(m, 0, 0)->GetElemOnNode()->m_nFeaPoint = 0;  // 0: on the finite-element model
  AddNode(m, 6000, 0);                                   // 1: not
  AddNode(m, 0, 5000);
  AddGridLine(m, 0, 2);  // 5 m
  AddRegion(m, Rect(-1000, -1000, 1000, 6000));
  CLoad& lc = *m.m_aLoad[0];
  PointAt(lc, m, 0, 500);
  PointAt(lc, m, 1, 250);
  PointAt(lc, m, 2, 0.0005);            // below 0.001 in all values: not counted
  LineOn(lc, m, 0, 12);                 // 60 kN, mid-point inside the region
  PointAt(lc, m, 0, 80, 3)->nRegion = 0;
  PointAt(lc, m, 1, 25, 3);             // unassigned, node without finite-element point: not counted
  LineOn(lc, m, 0, 4, 3)->nRegion = 0;  // 20 kN
  EXPECT_NEAR(SumCaseUpperLoad(m, 0), 500 + 250 + 60, 1e-9);
  EXPECT_NEAR(SumIntegralUpperLoad(m, 0), 500 + 60, 1e-9);
  EXPECT_NEAR(SumIntegralExtraLoad(m, 0), 80 + 20, 1e-9);
  EXPECT_EQ(SumCaseUpperLoad(m, 1), 0.0);
}

// A wall on a 6 m grid line whose footing region holds only its first end (mid-point outside): the
// finite-element model carries the wall as rims along the whole line, and the writer puts the whole
// line load on them, so the integral totals hold it too.
// Hand: upper 150 kN/m × 6 m = 900 kN; extra 10 kN/m × 6 m = 60 kN; with the far end off the main
// model the writer halves the share: 450 and 30 kN.
TEST(LoadTotals, LineLoadOnRimsOfTheMainModel) {
  MainModelScope s;
  CBaseModel& m = s.M();
  AddCases(m, {101});
  AddNode(m, 0, 0);
  AddNode(m, 6000, 0);
  AddGridLine(m, 0, 1);
  AddRegion(m, Rect(-1000, -1000, 1000, 1000));
  CLoad& lc = *m.m_aLoad[0];
  LineOn(lc, m, 0, 150);
  LineOn(lc, m, 0, 10, 3);
  CFeaPoint ends[2];
  for (int k = 0; k < 2; ++k) m.m_pBaseMap->m_mapZivNodeFeaPoint.SetAt(m.m_aZivNode[k], &ends[k]);
  CFeaBrim rims[3];
  rims[0].m_line = geLine2d(gePoint2d(0, 0), gePoint2d(1000, 0));
  rims[1].m_line = geLine2d(gePoint2d(1000, 0), gePoint2d(6000, 0));
  rims[2].m_line = geLine2d(gePoint2d(0, 0), gePoint2d(6000, 0));
  rims[2].m_bFsb = 1;  // the waterproof slab's rim takes no share
  for (CFeaBrim& r : rims) m.m_pBaseMap->m_mapZivLineFeaBrim.Append(m.m_aZivLine[0], &r);
  EXPECT_NEAR(SumIntegralUpperLoad(m, 0), 900, 1e-9);
  EXPECT_NEAR(SumIntegralExtraLoad(m, 0), 60, 1e-9);
  EXPECT_NEAR(SumCaseUpperLoad(m, 0), 900, 1e-9);
  m.m_pBaseMap->m_mapZivNodeFeaPoint.RemoveKey(m.m_aZivNode[1]);
  EXPECT_NEAR(SumIntegralUpperLoad(m, 0), 450, 1e-9);
  EXPECT_NEAR(SumIntegralExtraLoad(m, 0), 30, 1e-9);
}

// Line-local pairs: the first value acts along the line's right normal (s, −c), the second along the
// line (c, s). The case totals, the grid line's combined load and the region sum turn them alike.
TEST(LoadTotals, LinePairsTurnIntoPlanAxesAlikeEverywhere) {
  struct Row {
    double x1, y1;          // end of a 2 m line from the origin
    double ex, ey;          // plan pair of the local pair (10, 5) per metre, times 2 m
  };
  const Row rows[] = {{2000, 0, 10, -20}, {0, 2000, 20, 10}, {-2000, 0, -10, 20}};
  for (const Row& r : rows) {
    MainModelScope s;
    CBaseModel& m = s.M();
    AddCases(m, {101});
    AddNode(m, 0, 0);
    AddNode(m, r.x1, r.y1);
    AddGridLine(m, 0, 1);
    CZivPoly* region = AddRegion(m, Rect(-3000, -3000, 3000, 3000));
    region->m_ptCenter = gePoint2d(r.x1 * 0.5, r.y1 * 0.5);
    CLineLoad* l = LineOn(*m.m_aLoad[0], m, 0, 0.0);
    l->nRegion = 0;
    l->dQx = 10;  // t1
    l->dQy = 5;   // t2
    l->dMx = 10;  // m1
    l->dMy = 5;   // m2
    double n, qx, qy, mx, my;
    SumCaseLoadTotals(m, 0, n, qx, qy, mx, my, kUpperLoads);
    EXPECT_NEAR(qx, r.ex, 1e-9) << r.x1 << "," << r.y1;
    EXPECT_NEAR(qy, r.ey, 1e-9);
    EXPECT_NEAR(mx, r.ex, 1e-9);
    EXPECT_NEAR(my, r.ey, 1e-9);
    CLoadComb* c = AddComb(m, 1, {1.0});
    double f[5];
    m.m_aZivLine[0]->GetCombLoad(m, f, c->nIndex);
    EXPECT_NEAR(f[1], r.ex, 1e-9);
    EXPECT_NEAR(f[2], r.ey, 1e-9);
    EXPECT_NEAR(f[3], r.ex, 1e-9);
    EXPECT_NEAR(f[4], r.ey, 1e-9);
    region->SumCaseLoads(0, n, mx, my, 1);
    EXPECT_NEAR(mx, r.ex, 1e-9);
    EXPECT_NEAR(my, r.ey, 1e-9);
  }
}

TEST(LoadTotals, PlateLoadsAndWeights) {
  MainModelScope s;
  CBaseModel& m = s.M();
  AddCases(m, {101, 102, 111});
  CDuji* footing = new CDuji();  // separate: analysed by the code method
  footing->m_poly = Rect(0, 0, 2000, 2000);
  footing->m_dSelfWeight = 30;
  footing->m_nSoilGDef = 1;
  m.m_aDuji.Add(footing);
  CSoilGDef* soil = new CSoilGDef();
  soil->m_dWeight = 18;  // kN/m²
  m.m_mapSoilGDef.SetAt(1, soil);
  struct Plate {
    double area, dead, live, self, cover, low;
    int owner, noSoil;
  };
  const Plate plates[] = {
      {4e6, 10, 2, 12.5, 18, 20, -1, 0},
      {1e6, 10, 2, 12.5, 18, 20, 20000, 0},  // in the separate footing: skipped
      {2e6, 5, 0, 0, 0, 20, -1, 1},          // raft plate without soil support
  };
  for (const Plate& d : plates) {
    CFeaPlate* p = new CFeaPlate();
    p->m_dArea = d.area;
    p->m_dDead = d.dead;
    p->m_dLive = d.live;
    p->m_dSelfWeight = d.self;
    p->m_dSoilCover = d.cover;
    p->m_dLowWater = d.low;
    p->m_nOwner = d.owner;
    p->m_bNoSoil = d.noSoil;
    m.m_aFeaPlate.Add(p);
  }
  CFeaBeam* element = new CFeaBeam();  // 2 m of a foundation beam of 5 kN/m
  element->m_dLength = 2000;
  m.m_aFeaBeam.Add(element);
  CDiliang* beam = new CDiliang();
  beam->m_dSelfWeight = 5;
  beam->m_aFeaBeam.Add(0);
  m.m_aDiliang.Add(beam);
  m.m_pCalPara->nCalOption &= ~0x40u;
  EXPECT_NEAR(SumIntegralPlateLoad(m, nullptr, 0), 4 * 10 + 2 * 5, 1e-9);
  EXPECT_NEAR(SumIntegralPlateLoad(m, nullptr, 1), 4 * 2, 1e-9);
  EXPECT_NEAR(SumIntegralPlateLoad(m, nullptr, 2), -(4 + 2) * 20, 1e-9);  // buoyancy counts upwards
  EXPECT_NEAR(SumIntegralSelfWeight(m, 0), 4 * 12.5 + 2 * 5, 1e-9);
  EXPECT_NEAR(SumIntegralSoilWeight(m, 0), 4 * 18, 1e-9);
  EXPECT_EQ(SumIntegralSelfWeight(m, 1), 0.0);
  EXPECT_NEAR(SumSeparateSelfWeight(m, 0), 30, 1e-9);
  EXPECT_NEAR(SumSeparateSoilWeight(m, 0), 4 * 18, 1e-9);
  {
    // The same of the model given when another model is current: the separate footing's plate still left out.
    const DecoyGlobals decoy;
    EXPECT_NEAR(SumIntegralPlateLoad(m, nullptr, 0), 4 * 10 + 2 * 5, 1e-9);
    EXPECT_NEAR(SumIntegralSelfWeight(m, 0), 4 * 12.5 + 2 * 5, 1e-9);
    EXPECT_NEAR(SumSeparateSelfWeight(m, 0), 30, 1e-9);
  }
  m.m_pCalPara->nCalOption |= 0x40u;  // the plate without soil support is taken off
  EXPECT_NEAR(SumIntegralPlateLoad(m, nullptr, 0), 4 * 10, 1e-9);

  // Inside a polygon: the plates found there, scaled to the polygon's area.
  m.m_aFeaPlate[0]->m_pt = gePoint2d(500, 500);
  m.m_aFeaPlate[1]->m_pt = gePoint2d(9000, 9000);
  m.m_aFeaPlate[2]->m_pt = gePoint2d(1500, 500);
  double v = 0;
  CalcuPolyPlateLoad(Rect(0, 0, 3000, 1000), 1, v, 0);
  EXPECT_NEAR(v, 40 + 10, 1e-9);
  CalcuPolyPlateLoad(Rect(0, 0, 3000, 1000), 1, v, 1);
  EXPECT_NEAR(v, 50.0 / 6e6 * 3e6, 1e-9);
}

// A large raft: the plates inside are tried and summed in pieces; every plate inside counts once, with
// its own load. Plates of 1 m² on a 70 × 50 grid (centres at 500 + 1000 i), dead load 1 + (k mod 7) kPa
// for plate k, every 97th slot empty.
TEST(LoadTotals, LargeRaftPlatesInsideAPolygonCountOnce) {
  MainModelScope s;
  CBaseModel& m = s.M();
  AddCases(m, {101});
  const int nx = 70, ny = 50;
  for (int k = 0; k < nx * ny; ++k) {
    if (k % 97 == 0) {
      m.m_aFeaPlate.Add(nullptr);
      continue;
    }
    CFeaPlate* p = new CFeaPlate();
    p->m_dArea = 1e6;
    p->m_dDead = 1 + k % 7;
    p->m_pt = gePoint2d(500.0 + 1000.0 * (k % nx), 500.0 + 1000.0 * (k / nx));
    m.m_aFeaPlate.Add(p);
  }
  struct Case {
    double x0, y0, x1, y1;
    int i0, i1, j0, j1;  // columns and rows of the centres inside
  };
  const Case cases[] = {
      {0, 0, 70000, 50000, 0, nx, 0, ny},
      {3000, 7000, 61000, 48000, 3, 61, 7, 48},
      {12100, 100, 12900, 49900, 12, 13, 0, ny},
      {80000, 0, 90000, 1000, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    double expected = 0.0;
    for (int j = c.j0; j < c.j1; ++j)
      for (int i = c.i0; i < c.i1; ++i)
        if (const int k = j * nx + i; k % 97 != 0) expected += 1 + k % 7;
    double v = -1.0;
    CalcuPolyPlateLoad(Rect(c.x0, c.y0, c.x1, c.y1), 1, v, 0);
    EXPECT_NEAR(v, expected, 1e-6) << c.x0 << " " << c.y0;
  }
}

// Separate footings and caps: the buoyancy their designs take off, water pressure over the base area up to
// the member's depth. Footing 2 × 2 m, 600 deep, base −2.0; cap 3 × 2 m, 1000 deep, base −2.5; γw 10.
// Low water −0.5: footing min(1.5, 0.6) × 10 × 4 = 24, cap min(2.0, 1.0) × 10 × 6 = 60; high water −1.7:
// footing min(0.3, 0.6) × 10 × 4 = 12, cap min(0.8, 1.0) × 10 × 6 = 48; civil defence 50 kPa × (4 + 6).
// A footing in the finite-element model and the dead case add nothing.
TEST(LoadTotals, SeparateBuoyancyIsTheMembersOwn) {
  MainModelScope s;
  CBaseModel& m = s.M();
  AddCases(m, {101, 111, 112, 108});
  CCalPara& p = *m.m_pCalPara;
  p.HEADW1 = -0.5;
  p.HEADWK = -1.7;
  p.dWaterVolumeWeight = 10.0;
  p.iRFHZRaft = 50;
  for (int fea : {0, 1}) {
    auto* def = new CDujiDef();
    def->m_nSteps = 1;
    def->m_dS[0] = def->m_dB[0] = 2000;
    def->m_dH[0] = 600;
    m.m_aDujiDef.Add(def);
    auto* footing = new CDuji();
    footing->m_nDef = static_cast<int>(m.m_aDujiDef.GetSize()) - 1;
    footing->m_dBotElev = -2.0;
    footing->m_bFeaPlate = fea;
    footing->m_nRegion = -1;
    m.m_aDuji.Add(footing);
  }
  auto* capDef = new CDaisDef();
  capDef->ns = 1;
  capDef->nstep = 1;
  capDef->m_nHeight1 = 1000;
  capDef->m_aStep[0] = gePolygon2d({{1500, -1000}, {1500, 1000}, {-1500, 1000}, {-1500, -1000}});
  m.m_aDaisDef.Add(capDef);
  auto* cap = new CDais();
  cap->m_pDef = capDef;
  cap->m_nHeight1 = 1000;
  cap->m_dBotElevat = -2.5;
  m.m_aDais.Add(cap);
  ASSERT_EQ(m.m_aDuji[0]->IsFea(m), 0);
  ASSERT_NE(m.m_aDuji[1]->IsFea(m), 0);
  EXPECT_EQ(SumSeparatePlateLoad(m, 0), 0.0);
  EXPECT_NEAR(SumSeparatePlateLoad(m, 1), -(24 + 60), 1e-9);
  EXPECT_NEAR(SumSeparatePlateLoad(m, 2), -(12 + 48), 1e-9);
  EXPECT_NEAR(SumSeparatePlateLoad(m, 3), -50.0 * (4 + 6), 1e-9);
}

TEST(RegionLoads, PlanNodeLoadSpreadOntoWalls) {
  MainModelScope s;
  CBaseModel& m = s.M();
  AddCases(m, {101, 109});
  AddNode(m, 0, 0);
  AddNode(m, 2000, 0);
  AddNode(m, 0, 4000);
  AddNode(m, 0, -3000);
  for (int end : {1, 2, 3}) AddGridLine(m, 0, end);
  for (int w = 0; w < 2; ++w) {
    CShearWall* wall = new CShearWall();
    wall->m_line = m.m_aZivLine[w]->GetLine2d();
    m.m_aShearWall.Add(wall);
    m.m_aZivNode[0]->AddWallToNode(w);
    m.m_aZivLine[w]->AddWallToGrid(w);
  }
  for (int c = 0; c < 2; ++c) {
    PointAt(*m.m_aLoad[c], m, 0, 300);
    LineOn(*m.m_aLoad[c], m, 0, 0);
    LineOn(*m.m_aLoad[c], m, 1, 5);
  }
  SpreadPmNodeLoadToWalls(m);
  const CLoad& plan = *m.m_aLoad[1];
  EXPECT_NEAR(plan.m_aLineLoad2[0]->dN, 50, 1e-9);      // 300 / (2 + 4) m
  EXPECT_NEAR(plan.m_aLineLoad2[1]->dN, 5 + 50, 1e-9);
  EXPECT_EQ(plan.m_aPointLoad2[0]->dN, 0.0);
  EXPECT_EQ(m.m_aLoad[0]->m_aPointLoad2[0]->dN, 300.0);  // dead case untouched

  // A third wall whose line carries no line load: the node keeps its load rather than losing a share.
  CShearWall* wall = new CShearWall();
  wall->m_line = m.m_aZivLine[2]->GetLine2d();
  m.m_aShearWall.Add(wall);
  m.m_aZivNode[0]->AddWallToNode(2);
  m.m_aZivLine[2]->AddWallToGrid(2);
  m.m_aLoad[1]->m_aPointLoad2[0]->dN = 90;
  SpreadPmNodeLoadToWalls(m);
  EXPECT_EQ(plan.m_aPointLoad2[0]->dN, 90.0);
  EXPECT_NEAR(plan.m_aLineLoad2[0]->dN, 50, 1e-9);
}

TEST(LineLoads, BandAroundGridLine) {
  MainModelScope s;
  CBaseModel& m = s.M();
  AddNode(m, 0, 0);
  AddNode(m, 4000, 0);
  AddNode(m, 1000, 0);
  AddNode(m, 0, 1000);
  AddGridLine(m, 0, 1);
  CZivLine* arc = new CZivLine();
  arc->SetIndex(1);
  arc->SetBgZivNode(2);
  arc->SetEdZivNode(3);
  arc->SetArcCenter(0);
  m.m_aZivLine.Add(arc);
  arc->CalcuZivLinePos(m);
  struct Row {
    double trim, x0, x1;
  };
  for (const Row r : {Row{500, 500, 3500}, Row{2000, 1000, 3000}, Row{-1, -1, 4001}}) {
    gePolyCurve band;
    EXPECT_EQ(m.m_aZivLine[0]->GetBandOutline(band, 101, r.trim), 1);
    ASSERT_EQ(band.NumVerts(), 4);
    const gePoint2d expected[4] = {{r.x0, -101}, {r.x1, -101}, {r.x1, 101}, {r.x0, 101}};
    for (int i = 0; i < 4; ++i) {
      EXPECT_NEAR(band.PointAt(i).x, expected[i].x, 1e-9) << r.trim << " " << i;
      EXPECT_NEAR(band.PointAt(i).y, expected[i].y, 1e-9) << r.trim << " " << i;
    }
  }
  // Quarter circle of radius 1000 about the origin: arcs of 1100 and 900 mm.
  gePolyCurve band;
  arc->GetBandOutline(band, 100, 0);
  ASSERT_EQ(band.NumVerts(), 4);
  const gePoint2d expected[4] = {{1100, 0}, {0, 1100}, {0, 900}, {900, 0}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(band.PointAt(i).x, expected[i].x, 1e-6) << i;
    EXPECT_NEAR(band.PointAt(i).y, expected[i].y, 1e-6) << i;
  }
  const double sag = 1.0 - std::cos(M_PI / 4);
  EXPECT_NEAR(band.ArcHAt(0), 1100 * sag, 1e-6);
  EXPECT_NEAR(band.ArcHAt(2), -900 * sag, 1e-6);
}

TEST(RegionLoads, RegionsThroughElementNodesAndBeamGroups) {
  MainModelScope s;
  CBaseModel& m = s.M();
  CFsbModel fsb;
  CFsbModel* savedFsb = g_pFsbModel;
  g_pFsbModel = &fsb;
  AddCases(m, {101});
  AddRegion(m, Rect(0, 0, 1000, 1000));
  AddRegion(m, Rect(2000, 0, 3000, 1000));
  // Node 0 outside both outlines, its finite-element node in region 1; node 1 outside, only a
  // waterproof-slab node in region 0; nodes 2 and 3 outside, ends of a foundation beam of group 0;
  // node 4 outside with nothing.
  CFeaPoint* fe = new CFeaPoint();
  fe->m_nRegion = 1;
  m.m_aFeaPoint.Add(fe);
  CFeaPoint* fsbNode = new CFeaPoint();
  fsbNode->m_nRegion = 0;
  fsb.m_aFeaPoint.Add(fsbNode);
  AddNode(m, 5000, 5000)->GetElemOnNode()->m_nFeaPoint = 0;
  AddNode(m, 6000, 5000)->GetElemOnNode()->m_nFsbFeaPoint = 0;
  AddNode(m, 7000, 5000);
  AddNode(m, 8000, 5000);
  AddNode(m, 9000, 5000);
  AddGridLine(m, 2, 3);
  CDiliang* beam = new CDiliang();
  beam->ngrid = 0;
  m.m_aDiliang.Add(beam);
  CDiliangGroup* group = new CDiliangGroup();
  group->m_aDiliang.Add(0);
  m.m_aDiliangGroup.Add(group);
  CLoad& lc = *m.m_aLoad[0];
  for (int n = 0; n < 5; ++n) PointAt(lc, m, n, 10);
  LineOn(lc, m, 0, 5);
  PointAt(lc, m, 2, 7, 3);
  AssignPointLoadsToRegions(m, &fsb);
  const int expected[] = {1, 5000, -1, -1, 99999};
  for (int n = 0; n < 5; ++n) EXPECT_EQ(lc.m_aPointLoad2[n]->nRegion, expected[n]) << n;
  EXPECT_EQ(lc.m_aLineLoad2[0]->nRegion, -1);
  EXPECT_EQ(lc.m_aPointLoad3[2]->nRegion, -1);
  // An assigned number is never changed by a later pass.
  m.m_aFeaPoint[0]->m_nRegion = 0;
  AssignPointLoadsToRegions(m, &fsb);
  EXPECT_EQ(lc.m_aPointLoad2[0]->nRegion, 1);
  g_pFsbModel = savedFsb;
  fsb.m_aFeaPoint.DeepRemoveAll();
}
