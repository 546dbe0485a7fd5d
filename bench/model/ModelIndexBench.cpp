// Spatial index and geometry-to-element maps of a 200 × 200 plate mesh (1 m plates) with 1,000 piles,
// a 21 × 21 grid of nodes, four region polygons and one raft. Prints the time of each stage.
#include <chrono>
#include <cstdio>
#include <random>
#include <vector>

#include "fea/CFeaBeam.h"
#include "fea/CFeaPlate.h"
#include "fea/CFeaPoint.h"
#include "members/pile/CPile.h"
#include "members/raft/CRaft.h"
#include "model/CBaseMap.h"
#include "model/CBaseModel.h"
#include "model/CSpatialIndex.h"
#include "model/CZivNode.h"
#include "model/CZivPoly.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::time_point t0) { return std::chrono::duration<double, std::milli>(Clock::now() - t0).count(); }

// Corners run counter-clockwise from (x0, y0) when x0 < x1 and y0 < y1.
gePolygon2d Rect(double x0, double y0, double x1, double y1) {
  return gePolygon2d(std::vector<gePoint2d>{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
}

}  // namespace

// Fills the global main model by hand, then times index filling, queries and maps in turn. The
// queries need the filled index, so the stages cannot be reordered freely.
int main() {
  constexpr int kN = 200;          // plates per side
  constexpr double kSize = 1000;   // plate side, mm
  constexpr int kPiles = 1000;
  CreateMainModel();
  g_pCurModel = g_pMainModel;
  CBaseModel& m = *g_pMainModel;

  auto t0 = Clock::now();
  for (int k = 0; k < 4; ++k) {  // four quadrant regions
    CZivPoly* poly = new CZivPoly();
    poly->m_nIndex = k;
    poly->m_nOwner = 0;
    // Bit 0 of k picks the column and bit 1 the row: k = 1 starts at (100000, 0), k = 2 at (0,
    // 100000).
    const double x0 = (k % 2) * kN * kSize / 2, y0 = (k / 2) * kN * kSize / 2;
    poly->m_poly = Rect(x0, y0, x0 + kN * kSize / 2, y0 + kN * kSize / 2);
    poly->m_dArea = poly->m_poly.Area();
    poly->m_ptCenter = poly->m_poly.BaryCenter();
    m.m_aZivPoly.Add(poly);
  }
  CRaft* raft = new CRaft();
  raft->m_nIndex = 0;
  raft->m_poly = Rect(0, 0, kN * kSize, kN * kSize);
  m.m_aRaft.Add(raft);
  // One more node than plates per side, 201 x 201 = 40,401 in all. They are added row by row, so
  // node (i, j) has index j * 201 + i; the plate loop relies on that.
  for (int j = 0; j <= kN; ++j)
    for (int i = 0; i <= kN; ++i) {
      CFeaPoint* p = new CFeaPoint();
      p->m_nIndex = static_cast<int>(m.m_aFeaPoint.GetSize());
      p->m_pos = gePoint3d(i * kSize, j * kSize, 0.0);
      // Same numbering as the quadrant polygons. Nodes on the middle line, i = 100, go to the
      // right-hand region.
      p->m_nRegion = (i >= kN / 2 ? 1 : 0) + (j >= kN / 2 ? 2 : 0);
      m.m_aFeaPoint.Add(p);
    }
  for (int j = 0; j < kN; ++j)
    for (int i = 0; i < kN; ++i) {
      CFeaPlate* p = new CFeaPlate();
      p->m_nIndex = static_cast<int>(m.m_aFeaPlate.GetSize());
      // Counter-clockwise corner nodes; the plate at i = j = 0 gets 0, 1, 202, 201.
      for (int n : {j * (kN + 1) + i, j * (kN + 1) + i + 1, (j + 1) * (kN + 1) + i + 1, (j + 1) * (kN + 1) + i}) {
        p->m_aNode.Add(n);
        p->m_poly.Add(m.m_aFeaPoint[n]->GetCenterPoint2D());
      }
      // Comes after the corner loop, as the polygon is complete only then.
      p->CalcuGemoPara();
      p->m_nRegion = (i >= kN / 2 ? 1 : 0) + (j >= kN / 2 ? 2 : 0);
      p->m_nOwner = 0;
      m.m_aFeaPlate.Add(p);
    }
  for (int j = 0; j <= 20; ++j)
    for (int i = 0; i <= 20; ++i) {
      CZivNode* n = new CZivNode();
      n->SetIndex(static_cast<int>(m.m_aZivNode.GetSize()));
      // Every tenth mesh node in each direction, from 0 to 200 m, so each grid node coincides with
      // a mesh node.
      n->SetPos(i * 10 * kSize, j * 10 * kSize, 0.0);
      m.m_aZivNode.Add(n);
    }
  // The fixed seed repeats the same points on each run. The query points below draw from the same
  // engine, so another pile count also changes the queries.
  std::mt19937 rng(7);
  // Keeps points at least 0.5 m inside the raft edge.
  std::uniform_real_distribution<double> u(500.0, kN * kSize - 500.0);
  for (int k = 0; k < kPiles; ++k) {
    CPile* p = new CPile();
    p->m_nIndex = k;
    p->m_pt = gePoint2d(u(rng), u(rng));
    m.m_aPile.Add(p);
  }
  std::printf("model built: %d nodes, %d plates, %d piles, %d grid nodes in %.1f ms\n",
              static_cast<int>(m.m_aFeaPoint.GetSize()), static_cast<int>(m.m_aFeaPlate.GetSize()), kPiles,
              static_cast<int>(m.m_aZivNode.GetSize()), Ms(t0));

  t0 = Clock::now();
  m.IndexFeaNodes();
  m.IndexPlates();
  m.IndexPiles();
  std::printf("index fill (nodes, plates, piles): %.1f ms\n", Ms(t0));

  CSpatialIndex& index = *m.m_pSpatialIndex;
  t0 = Clock::now();
  size_t found = 0;
  std::vector<CFeaPlate*> plates;
  for (int k = 0; k < 1000; ++k) {
    const double x = u(rng), y = u(rng);
    // Near the border the square reaches past the mesh: x = 500 gives -1000 to 2000, so such a
    // query covers fewer plates.
    index.QueryPlatesInPolygon(Rect(x - 1500, y - 1500, x + 1500, y + 1500), 0, plates);
    found += plates.size();
  }
  std::printf("1000 plate queries of 3 m x 3 m: %.1f ms (%zu plates found)\n", Ms(t0), found);

  t0 = Clock::now();
  found = 0;
  std::vector<void*> near;
  for (int k = 0; k < 10000; ++k) {
    // Two draws per query; generating the points is part of the measured time.
    index.QueryItemsNearPoint(CSpatialIndex::kFeaNodes, gePoint2d(u(rng), u(rng)), near);
    found += near.size();
  }
  std::printf("10000 near-node queries: %.1f ms (%zu nodes found)\n", Ms(t0), found);

  t0 = Clock::now();
  std::vector<CPile*> piles;
  index.QueryPilesInPolygon(raft->m_poly, piles);
  std::printf("piles under the raft: %zu in %.2f ms\n", piles.size(), Ms(t0));

  t0 = Clock::now();
  m.m_pBaseMap->BuildAll(m, nullptr);  // no waterproof-slab model
  // Read before the counting loop, so the printed time covers BuildAll alone.
  const double all = Ms(t0);
  size_t mapped = 0;
  // A region without an entry adds nothing. Each quadrant covers 100 x 100 = 10,000 plates, which
  // makes 40,000 for the whole mesh.
  for (int k = 0; k < 4; ++k)
    if (const CFeaPlateList* l = m.m_pBaseMap->m_mapZivPolyFeaPlate.Find(m.m_aZivPoly[k])) mapped += l->GetSize();
  std::printf("maps (BuildAll): %.1f ms (%zu plates in regions)\n", all, mapped);

  DeleteMainModel();
  return 0;
}
