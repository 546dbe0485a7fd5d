// Node springs of piles, plates and beam elements, checked against hand values.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "fea/CFeaBeam.h"
#include "fea/CFeaPlate.h"
#include "fea/CFeaPoint.h"
#include "fea/CFsbModel.h"
#include "members/diliang/CDiliang.h"
#include "members/pile/CPile.h"
#include "members/raft/CRaft.h"
#include "model/CLoadComb.h"
#include "stages/CurrentRun.h"
#include "stages/NodeSprings.h"
#include "DecoyGlobals.h"
#include "ModelFixture.h"

namespace {

// Square mesh of nx × ny plates of side s (mm) from (x0, y0); node (i, j) has index j·(nx + 1) + i.
struct Mesh {
  MainModelScope scope;
  int nx, ny;
  Mesh(int nx_, int ny_, double s, double x0 = 0.0, double y0 = 0.0, double k = 20000.0) : nx(nx_), ny(ny_) {
    CBaseModel& m = scope.M();
    for (int j = 0; j <= ny; ++j)
      for (int i = 0; i <= nx; ++i) {
        CFeaPoint* n = new CFeaPoint;
        n->m_nIndex = static_cast<int>(m.m_aFeaPoint.GetSize());
        n->m_pos = gePoint3d(x0 + i * s, y0 + j * s, 0.0);
        m.m_aFeaPoint.Add(n);
      }
    for (int j = 0; j < ny; ++j)
      for (int i = 0; i < nx; ++i) {
        CFeaPlate* p = new CFeaPlate;
        p->m_nIndex = static_cast<int>(m.m_aFeaPlate.GetSize());
        const int c[4] = {Node(i, j), Node(i + 1, j), Node(i + 1, j + 1), Node(i, j + 1)};
        for (int n : c) {
          p->m_aNode.Add(n);
          p->m_poly.AddVertex(m.m_aFeaPoint[n]->GetCenterPoint2D());
          m.m_aFeaPoint[n]->m_aPlate.Add(p->m_nIndex);
        }
        p->CalcuGemoPara();
        p->m_dSoilK = k;
        m.m_aFeaPlate.Add(p);
      }
  }
  int Node(int i, int j) const { return j * (nx + 1) + i; }
  CBaseModel& M() { return scope.M(); }
  CFeaPoint* N(int i, int j) { return M().m_aFeaPoint[Node(i, j)]; }
  CPile* Pile(double x, double y, double kc, double kt = 0.0, int def = -1) {
    CPile* p = new CPile;
    p->m_nIndex = static_cast<int>(M().m_aPile.GetSize());
    p->m_pt = gePoint2d(x, y);
    p->m_dKc = kc;
    p->m_dKt = kt;
    p->m_nDef = def;
    M().m_aPile.Add(p);
    return p;
  }
  double SumKv() {
    double s = 0.0;
    for (const CFeaPoint* n : M().m_aFeaPoint) s += n->m_dKv;
    return s;
  }
};

double ShareSum(const CNodeKiArray& links) {
  double s = 0.0;
  for (const CNodeKi* k : links) s += k->dShare;
  return s;
}

double ShareAt(const CNodeKiArray& links, const CFeaPoint* node) {
  for (const CNodeKi* k : links)
    if (k->pNode == node) return k->dShare;
  return 0.0;
}

// Σ node springs of plates = modulus × area, for a regular and a distorted quadrilateral and a triangle.
TEST(NodeSprings, PlateSpringsSumToModulusTimesArea) {
  Mesh mesh(3, 2, 1000.0);
  // Distort the middle nodes: areas change, the sum must follow them.
  mesh.N(1, 1)->m_pos.x += 230.0;
  mesh.N(2, 1)->m_pos.y -= 170.0;
  double area = 0.0;
  for (CFeaPlate* p : mesh.M().m_aFeaPlate) {
    p->m_poly.RemoveAll();
    for (int n : p->m_aNode) p->m_poly.AddVertex(mesh.M().m_aFeaPoint[n]->GetCenterPoint2D());
    p->CalcuGemoPara();
    area += p->m_dArea * 1e-6;
  }
  EXPECT_NEAR(area, 6.0, 1e-9);  // inner nodes move, the outline stays 3 m × 2 m
  // One triangle more beside the mesh: 0.5 m².
  CBaseModel& m = mesh.M();
  CFeaPoint* apex = new CFeaPoint;
  apex->m_nIndex = static_cast<int>(m.m_aFeaPoint.GetSize());
  apex->m_pos = gePoint3d(4000.0, 0.0, 0.0);
  m.m_aFeaPoint.Add(apex);
  CFeaPlate* tri = new CFeaPlate;
  tri->m_nIndex = static_cast<int>(m.m_aFeaPlate.GetSize());
  for (int n : {mesh.Node(3, 0), apex->m_nIndex, mesh.Node(3, 1)}) {
    tri->m_aNode.Add(n);
    tri->m_poly.AddVertex(m.m_aFeaPoint[n]->GetCenterPoint2D());
  }
  tri->CalcuGemoPara();
  tri->m_dSoilK = 20000.0;
  m.m_aFeaPlate.Add(tri);

  LinkPlatesToNodes(CurrentRunContext());
  SumNodeSprings(CurrentRunContext(), 3, 0, 0);
  EXPECT_NEAR(mesh.SumKv(), 20000.0 * 6.5, 1e-6);
  // The triangle's apex takes a third of it: 20000 × 0.5 m² / 3.
  EXPECT_NEAR(apex->m_dKv, 20000.0 * 0.5 / 3.0, 1e-6);
  for (const CFeaPlate* p : m.m_aFeaPlate) EXPECT_EQ(p->m_aKiB.GetSize(), 0);

  // Piles only: the plate springs are left out entirely.
  SumNodeSprings(CurrentRunContext(), 1, 1, 1);
  EXPECT_EQ(mesh.SumKv(), 0.0);
  ClearNodeLinks(CurrentRunContext());
  for (const CFeaPlate* p : m.m_aFeaPlate) EXPECT_EQ(p->m_aKiA.GetSize(), 0);
}

TEST(NodeSprings, AntiFloatingModulusFollowsTheBuoyancyCode) {
  Mesh mesh(1, 1, 1000.0);
  CFeaPlate* p = mesh.M().m_aFeaPlate[0];
  CSoilKDef* def = new CSoilKDef;
  def->m_dKc = 30000.0;
  def->m_dKt = 7000.0;
  mesh.M().m_mapSoilKDef.SetAt(5, def);
  p->m_dSoilKt = 3000.0;
  struct Case {
    int code, def;
    double basic, floating;
  };
  const Case cases[] = {{-2, 5, 30000, 0}, {-1, 5, 30000, 3000}, {0, 5, 30000, 7000}, {0, 9, 20000, 3000}};
  LinkPlatesToNodes(CurrentRunContext());
  const RunContext run = CurrentRunContext();
  for (const Case& c : cases) {
    p->m_nFloatSoil = c.code;
    p->m_nSoilKDef = c.def;
    SumNodeSprings(CurrentRunContext(), 2, 0, 0);
    EXPECT_NEAR(mesh.SumKv(), c.basic, 1e-6) << c.code << " " << c.def;
    SumNodeSprings(CurrentRunContext(), 2, 0, 1);
    EXPECT_NEAR(mesh.SumKv(), c.floating, 1e-6) << c.code << " " << c.def;
    // The definitions are the run's model's, not the current one's.
    {
      const DecoyGlobals decoy;
      SumNodeSprings(run, 2, 0, 1);
    }
    EXPECT_NEAR(mesh.SumKv(), c.floating, 1e-6) << "decoy " << c.code << " " << c.def;
  }
}

TEST(NodeSprings, PostCastStripListOnlyInsideTheOpenShareRange) {
  for (double blp : {1.0, 0.0, 1.5}) {
    Mesh mesh(2, 1, 1000.0);
    mesh.M().m_aRaftHjd.Add(new CRaftHjd);
    mesh.M().m_pCalPara->fHJD_blp = static_cast<float>(blp);
    mesh.M().m_aFeaPlate[1]->m_bHjd = 1;
    LinkPlatesToNodes(CurrentRunContext());
    const bool built = blp == 1.0;
    EXPECT_EQ(mesh.M().m_aFeaPlate[0]->m_aKiB.GetSize(), 0) << blp;
    EXPECT_EQ(mesh.M().m_aFeaPlate[1]->m_aKiB.GetSize(), built ? 4 : 0) << blp;
    SumNodeSprings(CurrentRunContext(), 2, 0, 0);
    double strip = 0.0;
    for (const CFeaPoint* n : mesh.M().m_aFeaPoint) strip += n->m_dKvHjd;
    EXPECT_NEAR(strip, built ? 20000.0 : 0.0, 1e-6) << blp;
    EXPECT_NEAR(mesh.SumKv(), 40000.0, 1e-6) << blp;
  }
}

TEST(NodeSprings, PileOnNodeTakesItWholeAndMarksAStiffNode) {
  Mesh mesh(2, 2, 1000.0);
  CPile* pile = mesh.Pile(1000.0, 1000.0, 1000.0);
  CPile* soft = mesh.Pile(2000.0, 2000.0, 999.0);
  LinkPilesToNodes(CurrentRunContext());
  ASSERT_EQ(pile->m_aKi.GetSize(), 1);
  EXPECT_EQ(pile->m_aKi[0]->pNode, mesh.N(1, 1));
  EXPECT_EQ(pile->m_aKi[0]->dShare, 1.0);
  EXPECT_NE(mesh.N(1, 1)->m_nFlags & 0x10, 0);
  ASSERT_EQ(soft->m_aKi.GetSize(), 1);
  EXPECT_EQ(mesh.N(2, 2)->m_nFlags & 0x10, 0);  // 999 kN/m is not a pile node
}

// A pile inside a plate shares by the plate's shape functions: (250, 500) in a 1000 mm plate.
TEST(NodeSprings, PileInsidePlateSharesByShapeFunctions) {
  Mesh mesh(1, 1, 1000.0);
  CPile* pile = mesh.Pile(250.0, 500.0, 50000.0);
  LinkPilesToNodes(CurrentRunContext());
  ASSERT_EQ(pile->m_aKi.GetSize(), 4);
  EXPECT_NEAR(ShareAt(pile->m_aKi, mesh.N(0, 0)), 0.375, 1e-9);
  EXPECT_NEAR(ShareAt(pile->m_aKi, mesh.N(1, 0)), 0.125, 1e-9);
  EXPECT_NEAR(ShareAt(pile->m_aKi, mesh.N(1, 1)), 0.125, 1e-9);
  EXPECT_NEAR(ShareAt(pile->m_aKi, mesh.N(0, 1)), 0.375, 1e-9);
  SumNodeSprings(CurrentRunContext(), 1, 0, 0);
  EXPECT_NEAR(mesh.N(0, 0)->m_dKv, 18750.0, 1e-6);
  EXPECT_NEAR(mesh.SumKv(), 50000.0, 1e-6);
}

// The run's model and quasi-permanent combination handed down, the current ones a decoy: one 1 m² plate
// of 20000 kN/m³ gives each corner 5000 kN/m; a 50000 kN/m pile at (250, 500) adds 0.375 × 50000 = 18750
// at (0, 0); with the plate's springs the check finds support and the run's combination.
TEST(NodeSprings, RunEntriesWorkOnTheRunsModel) {
  Mesh mesh(1, 1, 1000.0);
  CPile* pile = mesh.Pile(250.0, 500.0, 50000.0);
  const int saved = g_nQuasiComb;
  g_nQuasiComb = 0;
  const RunContext run = CurrentRunContext();
  g_nQuasiComb = saved;
  {
    const DecoyGlobals decoy;
    EXPECT_EQ(CheckSupportStiffness(run), 0);
    LinkPilesToNodes(run);
    LinkPlatesToNodes(run);
    SumNodeSprings(run, 3, 0, 0);
  }
  EXPECT_NEAR(mesh.N(0, 0)->m_dKv, 5000.0 + 18750.0, 1e-6);
  EXPECT_NEAR(mesh.N(1, 1)->m_dKv, 5000.0 + 6250.0, 1e-6);
  EXPECT_NEAR(mesh.SumKv(), 70000.0, 1e-6);
  {
    const DecoyGlobals decoy;
    ClearNodeLinks(run);
  }
  EXPECT_EQ(pile->m_aKi.GetSize(), 0);
  for (const CFeaPlate* p : mesh.M().m_aFeaPlate) EXPECT_EQ(p->m_aKiA.GetSize(), 0);
}

// A 1200 mm round pile centred on a node of a 300 mm mesh: the four plates around it lie wholly in its
// 12-gon (inradius 579.6 mm), 13 nodes lie inside, their nine corners share 1/9 each.
TEST(NodeSprings, LargeRoundPileSharesEquallyAmongCornersOfPlatesInside) {
  Mesh mesh(6, 6, 300.0, -900.0, -900.0);
  CPile* pile = mesh.Pile(0.0, 0.0, 90000.0);
  pile->m_bArc = 1;
  pile->m_dArc = 1200.0;
  LinkPilesToNodes(CurrentRunContext());
  ASSERT_EQ(pile->m_aKi.GetSize(), 9);
  std::set<const CFeaPoint*> nodes;
  for (const CNodeKi* k : pile->m_aKi) {
    EXPECT_NEAR(k->dShare, 1.0 / 9.0, 1e-12);
    nodes.insert(k->pNode);
  }
  for (int i = 2; i <= 4; ++i)
    for (int j = 2; j <= 4; ++j) EXPECT_EQ(nodes.count(mesh.N(i, j)), 1u) << i << "," << j;
  SumNodeSprings(CurrentRunContext(), 1, 0, 0);
  EXPECT_NEAR(mesh.N(3, 3)->m_dKv, 10000.0, 1e-6);
  EXPECT_NEAR(mesh.SumKv(), 90000.0, 1e-6);
}

TEST(NodeSprings, PileInRaftOpeningStaysUnlinked) {
  Mesh mesh(2, 2, 1000.0);
  CPile* pile = mesh.Pile(1000.0, 1000.0, 1000.0);
  pile->m_bFea = 1;
  CRaft* opening = new CRaft;
  opening->nMainRaftId = 0;
  opening->thick = 0.0;
  for (auto [x, y] : {std::pair{500.0, 500.0}, {1500.0, 500.0}, {1500.0, 1500.0}, {500.0, 1500.0}})
    opening->m_poly.AddVertex(gePoint2d(x, y));
  mesh.M().m_aRaft.Add(opening);
  LinkPilesToNodes(CurrentRunContext());
  EXPECT_EQ(pile->m_aKi.GetSize(), 0);
  // A sub-region of its own thickness is no opening.
  opening->thick = 300.0;
  LinkPilesToNodes(CurrentRunContext());
  EXPECT_EQ(pile->m_aKi.GetSize(), 1);
}

// A pile under a foundation beam, 30 % along an element and 100 mm off its axis (width 500 mm).
TEST(NodeSprings, PileUnderFoundationBeamSharesByLineParameter) {
  MainModelScope scope;
  CBaseModel& m = scope.M();
  for (double x : {0.0, 1000.0}) {
    CFeaPoint* n = new CFeaPoint;
    n->m_nIndex = static_cast<int>(m.m_aFeaPoint.GetSize());
    n->m_pos = gePoint3d(x, 0.0, 0.0);
    m.m_aFeaPoint.Add(n);
  }
  CDiliang* beam = new CDiliang;
  beam->m_nIndex = 0;
  m.m_aDiliang.Add(beam);
  CFeaBeam* e = new CFeaBeam;
  e->m_nIndex = 0;
  e->m_line = geLine2d(gePoint2d(0.0, 0.0), gePoint2d(1000.0, 0.0));
  e->m_dWidth = 500.0;
  e->m_nDiliang = 0;
  e->m_aNode.Add(0);
  e->m_aNode.Add(1);
  m.m_aFeaBeam.Add(e);
  struct Case {
    double x, y;
    int links;
    double s0, s1;
  };
  const Case cases[] = {
      {300.0, 100.0, 2, 0.7, 0.3},
      {-5.0, 0.0, 2, 1.0, 0.0},     // e −0.005 clamped to 0
      {300.0, 250.01, 0, 0.0, 0.0},  // beyond half the width + 0.001
      {1020.0, 0.0, 0, 0.0, 0.0},   // e 1.02
  };
  for (const Case& c : cases) {
    CPile* p = new CPile;
    p->m_nIndex = static_cast<int>(m.m_aPile.GetSize());
    p->m_pt = gePoint2d(c.x, c.y);
    p->m_nOwner = 20000;
    m.m_aPile.Add(p);
    LinkPilesToNodes(CurrentRunContext());
    ASSERT_EQ(p->m_aKi.GetSize(), c.links) << c.x << "," << c.y;
    if (c.links == 2) {
      EXPECT_NEAR(p->m_aKi[0]->dShare, c.s0, 1e-12);
      EXPECT_NEAR(p->m_aKi[1]->dShare, c.s1, 1e-12);
    }
    ClearNodeLinks(CurrentRunContext());
    m.m_aPile.DeepRemoveAll();
  }
}

TEST(NodeSprings, HorizontalSpringHasAFloorOfFifty) {
  Mesh mesh(1, 1, 1000.0);
  CPile* pile = mesh.Pile(0.0, 0.0, 1000.0);
  pile->m_dKm = 20.0;
  struct Case {
    double props, kh;
  };
  for (const Case c : {Case{2.0, 50.0}, Case{3.0, 60.0}}) {  // 20 × 2 = 40 → 50
    mesh.M().m_pCalPara->PROPS = c.props;
    ClearNodeLinks(CurrentRunContext());
    LinkPilesToNodes(CurrentRunContext());
    SumNodeSprings(CurrentRunContext(), 1, 0, 0);
    EXPECT_NEAR(mesh.N(0, 0)->m_dKh, c.kh, 1e-9) << c.props;
  }
}

// A tension pile puts its springs on its main node, whose soil share moves to the plate's other corners.
TEST(NodeSprings, NonlinearRecordsOfTensionPileAndPlates) {
  Mesh mesh(1, 1, 2000.0);
  CPileDef* def = new CPileDef;
  def->F2 = 300.0;
  def->F0 = 80.0;
  def->means = 8;
  mesh.M().m_aPileDef.Add(def);
  mesh.M().m_pCalPara->dAnchorYieldRatio = 0.5;  // below 1: taken as 1
  mesh.M().m_pCalPara->PROPS = 0.0;
  mesh.Pile(0.0, 0.0, 0.0, 30000.0, 0);  // anchor rod on a corner
  mesh.Pile(2000.0, 2000.0, 80000.0, 0.0, 0);
  LinkPilesToNodes(CurrentRunContext());
  LinkPlatesToNodes(CurrentRunContext());
  FillNonlinearSprings(*g_pCurModel, g_pFsbModel);
  const double* a = mesh.N(0, 0)->m_pPileSpring;
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a[0], 30000.0);
  EXPECT_EQ(a[1], 0.0);  // its soil share went to the other corners
  EXPECT_EQ(a[2], 50.0);
  EXPECT_NEAR(a[3], 300.1, 1e-9);
  EXPECT_EQ(a[4], 80.0);
  // 2 m × 2 m at 20000 kN/m³: 20000 per corner, the anchor's corner spread over the three others.
  const double* b = mesh.N(1, 1)->m_pPileSpring;
  EXPECT_NEAR(b[1], 80000.0 + 20000.0 + 20000.0 / 3.0, 1e-6);
  EXPECT_NEAR(mesh.N(1, 0)->m_pPileSpring[1], 20000.0 * 4.0 / 3.0, 1e-6);
  EXPECT_NEAR(ShareSum(mesh.M().m_aFeaPlate[0]->m_aKiA), 4.0, 1e-12);
}

TEST(NodeSprings, SupportStiffnessCheck) {
  struct Case {
    double k;
    int quasi;
    int expect;
  };
  const Case cases[] = {{0.0, 0, 1}, {0.0, -1, 1}, {20000.0, -1, 2}, {20000.0, 0, 0}};
  const int saved = g_nQuasiComb;
  for (const Case& c : cases) {
    Mesh mesh(1, 1, 1000.0, 0.0, 0.0, c.k);
    mesh.Pile(0.0, 0.0, 5000.0);  // without the finite-element flag it does not count
    g_nQuasiComb = c.quasi;
    EXPECT_EQ(CheckSupportStiffness(CurrentRunContext()), c.expect) << c.k << " " << c.quasi;
  }
  {
    Mesh mesh(1, 1, 1000.0, 0.0, 0.0, 0.0);
    mesh.Pile(0.0, 0.0, 5000.0)->m_bFea = 1;
    g_nQuasiComb = 0;
    EXPECT_EQ(CheckSupportStiffness(CurrentRunContext()), 0);
  }
  {
    MainModelScope empty;  // no nodes: never 1
    g_nQuasiComb = 0;
    EXPECT_EQ(CheckSupportStiffness(CurrentRunContext()), 0);
  }
  g_nQuasiComb = saved;
}

}  // namespace
