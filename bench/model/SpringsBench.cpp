// Node springs and region load sums of a 200 × 200 plate mesh (1 m plates) with 1,000 piles (a tenth of
// them 1.2 m round piles, the rest small piles placed at random, some on nodes), four region polygons and
// 30 load cases of 441 column loads each. Prints the time of each stage.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

#include "fea/CFeaPlate.h"
#include "fea/CFeaPoint.h"
#include "fea/CFsbModel.h"
#include "members/pile/CPile.h"
#include "model/CBaseMap.h"
#include "model/CBaseModel.h"
#include "model/CLoad.h"
#include "model/CPointLoad.h"
#include "model/CZivPoly.h"
#include "stages/CurrentRun.h"
#include "stages/NodeSprings.h"
#include "stages/RigidPressure.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::time_point t0) { return std::chrono::duration<double, std::milli>(Clock::now() - t0).count(); }

gePolygon2d Rect(double x0, double y0, double x1, double y1) {
  return gePolygon2d(std::vector<gePoint2d>{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
}

}  // namespace

// Builds the whole model first, then times node links, spring sums, region sums and the rigid
// plane. Model building has its own figure and does not enter the later ones.
int main() {
  constexpr int kN = 200;
  constexpr double kSize = 1000;
  constexpr int kPiles = 1000;
  constexpr int kCases = 30;
  CreateMainModel();
  g_pCurModel = g_pMainModel;
  CBaseModel& m = *g_pMainModel;

  auto t0 = Clock::now();
  for (int k = 0; k < 4; ++k) {
    CZivPoly* poly = new CZivPoly();
    poly->m_nIndex = k;
    poly->m_nOwner = 0;
    // k % 2 picks the column and k / 2, an integer division, the row: k = 3 starts at (100000,
    // 100000).
    const double x0 = (k % 2) * kN * kSize / 2, y0 = (k / 2) * kN * kSize / 2;
    poly->m_poly = Rect(x0, y0, x0 + kN * kSize / 2, y0 + kN * kSize / 2);
    poly->m_dArea = poly->m_poly.Area();
    poly->m_ptCenter = poly->m_poly.BaryCenter();
    m.m_aZivPoly.Add(poly);
  }
  // Row-by-row order gives node (i, j) the index j * 201 + i, which the corner list of each plate
  // depends on.
  for (int j = 0; j <= kN; ++j)
    for (int i = 0; i <= kN; ++i) {
      CFeaPoint* p = new CFeaPoint();
      p->m_nIndex = static_cast<int>(m.m_aFeaPoint.GetSize());
      p->m_pos = gePoint3d(i * kSize, j * kSize, 0.0);
      m.m_aFeaPoint.Add(p);
    }
  for (int j = 0; j < kN; ++j)
    for (int i = 0; i < kN; ++i) {
      CFeaPlate* p = new CFeaPlate();
      p->m_nIndex = static_cast<int>(m.m_aFeaPlate.GetSize());
      for (int n : {j * (kN + 1) + i, j * (kN + 1) + i + 1, (j + 1) * (kN + 1) + i + 1, (j + 1) * (kN + 1) + i}) {
        p->m_aNode.Add(n);
        p->m_poly.Add(m.m_aFeaPoint[n]->GetCenterPoint2D());
        // The way back from node to plates: an inner node collects four plate indices, one on a
        // side two and a corner node one.
        m.m_aFeaPoint[n]->m_aPlate.Add(p->m_nIndex);
      }
      p->CalcuGemoPara();
      // Matches the order of the quadrant polygons: 0 and 1 below, 2 and 3 above.
      p->m_nRegion = (i >= kN / 2 ? 1 : 0) + (j >= kN / 2 ? 2 : 0);
      // The same for all plates, and repeated as a literal in the expected sum printed below;
      // change both together.
      p->m_dSoilK = 20000.0;
      p->m_dDead = 15.0;
      m.m_aFeaPlate.Add(p);
    }
  // The only definition, so it sits at index 0, the value each pile stores in m_nDef.
  CPileDef* def = new CPileDef();
  def->F1 = 2000.0;
  def->means = 2;
  m.m_aPileDef.Add(def);
  std::mt19937 rng(11);
  // Keeps piles at least 2 m from the mesh edge, also after rounding to a node, as both limits are
  // node coordinates.
  std::uniform_real_distribution<double> u(2000.0, kN * kSize - 2000.0);
  for (int k = 0; k < kPiles; ++k) {
    CPile* p = new CPile();
    p->m_nIndex = k;
    p->m_nDef = 0;
    p->m_dKc = 300000.0;
    p->m_bFea = 1;
    // Tested before k % 3, so k = 30 becomes a large pile. Of the 1,000 piles 100 are large, 300
    // are small ones on nodes and 600 lie at random.
    if (k % 10 == 0) {  // large round pile centred on a node
      // Rounds to the nearest mesh node: 12345.6 becomes 12000. Two piles may land on the same
      // node.
      p->m_pt = gePoint2d(std::round(u(rng) / kSize) * kSize, std::round(u(rng) / kSize) * kSize);
      p->m_bArc = 1;
      p->m_dArc = 2400.0;
    } else if (k % 3 == 0) {  // on a node
      p->m_pt = gePoint2d(std::round(u(rng) / kSize) * kSize, std::round(u(rng) / kSize) * kSize);
    } else {
      p->m_pt = gePoint2d(u(rng), u(rng));
    }
    m.m_aPile.Add(p);
  }
  std::vector<int> numbers, types;
  for (int c = 0; c < kCases; ++c) {
    CLoad* l = new CLoad();
    l->nNumber = c;
    l->nSet = 0;
    l->nType = c == 0 ? 101 : (c == 1 ? 102 : 103);
    // numbers and types grow together, since AddCaseResults takes them as two parallel arrays of
    // kCases entries.
    numbers.push_back(c);
    types.push_back(l->nType);
    for (int j = 0; j <= 20; ++j)
      for (int i = 0; i <= 20; ++i) {
        CPointLoad* p = new CPointLoad();
        p->pt = gePoint2d(i * 10 * kSize, j * 10 * kSize);
        // i = 10 lies at 100 m, the border between the quadrants; loads on it go to the right-hand
        // or upper region, so each load has just one region.
        p->nRegion = (i >= 10 ? 1 : 0) + (j >= 10 ? 2 : 0);
        // Differs by case and column: case 2 at i = 3 gives 1023. Over all 30 cases the loads add
        // up to 15,280,650, a figure to hold against the printed total N.
        p->dN = 1000.0 + 10.0 * c + i;
        p->dMx = 5.0 * j;
        l->m_aPointLoad2.Add(p);
      }
    m.m_aLoad.Add(l);
  }
  m.AddCaseResults(numbers.data(), types.data(), kCases);
  m.CreateMemberResults();
  // Runs once regions, nodes, plates, piles and loads are all in the model.
  m.m_pBaseMap->BuildAll(m, nullptr);  // no waterproof-slab model
  std::printf("model built: %d nodes, %d plates, %d piles, %d cases in %.1f ms\n",
              static_cast<int>(m.m_aFeaPoint.GetSize()), static_cast<int>(m.m_aFeaPlate.GetSize()), kPiles, kCases,
              Ms(t0));

  t0 = Clock::now();
  // Clearing the links counts towards the pile time.
  ClearNodeLinks(CurrentRunContext());
  LinkPilesToNodes(CurrentRunContext());
  const double piles = Ms(t0);
  t0 = Clock::now();
  LinkPlatesToNodes(CurrentRunContext());
  const double plates = Ms(t0);
  t0 = Clock::now();
  SumNodeSprings(CurrentRunContext(), 3, 0, 0);
  SumNodeSprings(CurrentRunContext(), 3, 1, 1);
  // Same arguments as the first of the three calls; the node springs added up below are read after
  // it.
  SumNodeSprings(CurrentRunContext(), 3, 0, 0);
  FillNonlinearSprings(*g_pCurModel, g_pFsbModel);
  const double sums = Ms(t0);
  double kv = 0.0;
  for (const CFeaPoint* n : m.m_aFeaPoint) kv += n->m_dKv;
  std::printf("pile links: %.1f ms; plate links: %.1f ms; three spring sums and the nonlinear records: %.1f ms\n",
              piles, plates, sums);
  // The mesh covers 200 m x 200 m = 40,000 m², so the expected value is 8e8 + 3e8 = 1.1e9. The
  // area is a literal and does not follow kN or kSize.
  std::printf("sum of node springs: %.6g kN/m (plates 20000 x 40000 m2 + piles 1000 x 300000 = %.6g)\n", kv,
              20000.0 * 40000.0 + 300000.0 * kPiles);

  t0 = Clock::now();
  double total = 0.0;
  for (int c = 0; c < kCases; ++c)
    for (CZivPoly* z : m.m_aZivPoly) {
      // Fresh zeros for each region and case; only the normal force enters the total.
      double n = 0, mx = 0, my = 0;
      z->SumCaseLoads(c, n, mx, my, 1);
      total += n;
    }
  std::printf("region sums, %d cases x 4 regions: %.1f ms (total N %.6g kN)\n", kCases, Ms(t0), total);

  t0 = Clock::now();
  CalcuZivPolyRigidPressure(CurrentRunContext());
  std::printf("rigid plane of 4 regions x %d cases: %.1f ms\n", kCases, Ms(t0));

  DeleteMainModel();
  return 0;
}
