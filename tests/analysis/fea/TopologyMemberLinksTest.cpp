// Caps and footings after loading: wall spans over their outline, column-wall groups, the rigid-body
// rule, waterproof-slab edge and step plates, column moment factors; plate thickness definitions.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "session/AnalysisDriverState.h"
#include "fea/CFeaPlate.h"
#include "fea/CFeaPoint.h"
#include "fea/CFsbModel.h"
#include "fea/FeaServices.h"
#include "stages/PostLoadTopology.h"
#include "model/CCalPara.h"
#include "members/dais/CDais.h"
#include "members/diliang/CDiliang.h"
#include "members/duji/CDuji.h"
#include "members/raft/CRaft.h"
#include "model/CBaseModel.h"
#include "model/CColumn.h"
#include "model/CColumnDef.h"
#include "model/CPlateThickDef.h"
#include "model/CShearWallDef.h"
#include "model/CWall.h"
#include "model/CWallSpan.h"
#include "model/CZivNode.h"
#include "model/CZivPoly.h"
#include "model/MemberLinks.h"

namespace {

gePolygon2d LinkRect(double x0, double y0, double x1, double y1) {
  gePolygon2d p;
  p.AddVertex(gePoint2d(x0, y0));
  p.AddVertex(gePoint2d(x1, y0));
  p.AddVertex(gePoint2d(x1, y1));
  p.AddVertex(gePoint2d(x0, y1));
  return p;
}

class MemberLinks : public ::testing::Test {
 protected:
  void SetUp() override {
    CreateMainModel();
    g_pCurModel = g_pMainModel;
    NewFsbModel();
    CColumnDef* def = new CColumnDef();
    def->B = def->H = 500;
    def->k = 1;
    def->b = def->h = 500;
    def->sect.SetShapeValue(1, 500, 500, 0, 0, 0, 0, 0, 0, 0, 0);
    M().m_aColumnDef.Add(def);
    CShearWallDef* wallDef = new CShearWallDef();
    wallDef->lW = 300;
    M().m_aShearWallDef.Add(wallDef);
  }
  void TearDown() override {
    delete g_pFsbModel;
    g_pFsbModel = nullptr;
    DeleteMainModel();
    g_pCurModel = nullptr;
  }
  CBaseModel& M() { return *g_pMainModel; }
  int Node(double x, double y) {
    CZivNode* n = new CZivNode();
    n->SetIndex(static_cast<int>(M().m_aZivNode.GetSize()));
    n->SetPos(x, y, 0);
    M().m_aZivNode.Add(n);
    return n->GetIndex();
  }
  int Column(int node) {
    CColumn* c = new CColumn();
    c->m_nIndex = static_cast<int>(M().m_aColumn.GetSize());
    c->m_nDef = 0;
    c->m_nZivNode = node;
    c->m_pt = c->m_ptCenter = M().m_aZivNode[node]->GetPos().To2d();
    M().m_aColumn.Add(c);
    return c->m_nIndex;
  }
  // A span of one wall from node a to node b.
  int WallSpan(int a, int b) {
    CShearWall* w = new CShearWall();
    w->m_nIndex = static_cast<int>(M().m_aShearWall.GetSize());
    w->m_nDef = 0;
    w->nbg = a;
    w->ned = b;
    w->m_bLine = 1;
    w->m_line.Set(M().m_aZivNode[a]->GetPos().To2d(), M().m_aZivNode[b]->GetPos().To2d());
    M().m_aShearWall.Add(w);
    M().m_aZivNode[a]->AddWallToNode(w->m_nIndex);
    M().m_aZivNode[b]->AddWallToNode(w->m_nIndex);
    CWallSpan* s = new CWallSpan();
    s->m_nIndex = static_cast<int>(M().m_aWallSpan.GetSize());
    s->m_aWall = {w->m_nIndex};
    M().m_aWallSpan.Add(s);
    return s->m_nIndex;
  }
  CDuji* Footing(const gePolygon2d& outline, double angle = 0.0) {
    CDuji* d = new CDuji();
    d->m_poly = outline;
    d->m_pt = outline.BaryCenter();
    d->m_dAng = angle;
    d->m_nIndex = static_cast<int>(M().m_aDuji.GetSize());
    M().m_aDuji.Add(d);
    return d;
  }
  // A square plate of the given side centred at (x, y) on four new nodes of the main or slab model.
  CFeaPlate* Plate(double x, double y, double side, bool slab) {
    CFeaPointArray& nodes = slab ? g_pFsbModel->m_aFeaPoint : M().m_aFeaPoint;
    CFeaPlateArray& plates = slab ? g_pFsbModel->m_aFeaPlate : M().m_aFeaPlate;
    CFeaPlate* p = new CFeaPlate();
    p->m_nIndex = static_cast<int>(plates.GetSize());
    p->m_bFsb = slab ? 1 : 0;
    const double h = side / 2;
    const double d[4][2] = {{-h, -h}, {h, -h}, {h, h}, {-h, h}};
    for (const auto& c : d) {
      CFeaPoint* n = new CFeaPoint();
      n->m_nIndex = static_cast<int>(nodes.GetSize());
      n->m_bFsb = p->m_bFsb;
      n->m_pos = gePoint3d(x + c[0], y + c[1], 0);
      nodes.Add(n);
      p->m_aNode.Add(n->m_nIndex);
      p->m_poly.AddVertex(n->GetCenterPoint2D());
    }
    p->CalcuGemoPara();
    plates.Add(p);
    return p;
  }
  static std::vector<int> List(const CIntArray& a) {
    std::vector<int> v;
    for (INT_PTR i = 0; i < a.GetSize(); ++i) v.push_back(a[i]);
    return v;
  }
};

// Footing 0..3000 square. Span 0 enters it once, span 1 continues it inside (shared node), span 2 runs
// through it (two crossings), span 3 lies wholly outside; a column stands on the inner span's far end,
// another on a node of its own.
TEST_F(MemberLinks, SpansOverTheOutlineAndTheirGroups) {
  const int joint = Node(1500, 1500), far = Node(1500, 2500);
  const int entering = WallSpan(Node(-1000, 1500), joint);
  const int inner = WallSpan(joint, far);
  const int through = WallSpan(Node(-500, 500), Node(3500, 500));
  WallSpan(Node(-2000, -2000), Node(5000, -2000));
  const int onWall = Column(far), alone = Column(Node(500, 2500));
  CIntArray cross, in, columns;
  ClassifyWallSpans(M(), LinkRect(0, 0, 3000, 3000), cross, in);
  EXPECT_EQ(List(cross), (std::vector<int>{entering, through}));
  EXPECT_EQ(List(in), (std::vector<int>{inner}));
  columns.Add(onWall);
  columns.Add(alone);
  ColumnWallSetMap groups;
  GroupColumnsAndSpans(M(), cross, in, columns, groups);
  ASSERT_EQ(groups.size(), 3u);
  EXPECT_EQ(groups[1].m_aSpan, (std::vector<int>{entering, inner}));
  EXPECT_EQ(groups[1].m_aSpanFlag, (std::vector<int>{0, 1}));
  EXPECT_EQ(groups[1].m_aColumn, (std::vector<int>{onWall}));
  EXPECT_EQ(groups[2].m_aSpan, (std::vector<int>{through}));
  EXPECT_EQ(groups[3].m_aColumn, (std::vector<int>{alone}));
}

TEST_F(MemberLinks, AnInnerSpanJoiningTwoGroupsAbsorbsTheLaterOne) {
  const int a = Node(1000, 1000), b = Node(2000, 1000);
  const int left = WallSpan(Node(-500, 1000), a);
  const int right = WallSpan(b, Node(3500, 1000));
  const int link = WallSpan(a, b);
  CIntArray cross, in, none;
  ClassifyWallSpans(M(), LinkRect(0, 0, 3000, 3000), cross, in);
  ColumnWallSetMap groups;
  GroupColumnsAndSpans(M(), cross, in, none, groups);
  ASSERT_EQ(groups.size(), 1u);
  ASSERT_EQ(groups.count(1), 1u);  // key 2 is gone, not renumbered
  EXPECT_EQ(groups[1].m_aSpan, (std::vector<int>{left, link, right}));
  EXPECT_EQ(groups[1].m_aSpanFlag, (std::vector<int>{0, 1, 0}));
}

// A cap of a region carrying one wall wholly inside is a rigid cap under the option; its piles leave
// the finite-element model. Off the option, or with the wall crossing the edge, the plates decide.
TEST_F(MemberLinks, RigidCapRuleNeedsTheOptionARegionAndOnlyInnerSpans) {
  struct Case {
    bool option;
    double wallEnd;  // x of the wall's far end; beyond 3000 it crosses the cap edge
    int fea;
  };
  for (const Case& k : {Case{true, 2500, 0}, Case{false, 2500, 1}, Case{true, 4000, 1}}) {
    TearDown();
    SetUp();
    if (k.option) M().m_pCalPara->nCalOption |= 0x10000;
    CZivPoly* region = new CZivPoly();
    region->m_poly = LinkRect(-1000, -1000, 4000, 4000);
    region->m_nIndex = 0;
    M().m_aZivPoly.Add(region);
    CDais* cap = new CDais();
    cap->m_poly = LinkRect(0, 0, 3000, 3000);
    cap->m_pt = gePoint2d(1500, 1500);
    cap->m_nIndex = 0;
    M().m_aDais.Add(cap);
    WallSpan(Node(500, 1500), Node(k.wallEnd, 1500));
    Plate(1500, 1500, 500, false);
    BuildModelTopology(M(), g_pFsbModel);
    if (k.option) {
      EXPECT_EQ(M().m_aWallSpan.GetSize(), 1) << "spans rebuilt from the walls";
    }
    EXPECT_EQ(cap->m_nZivPoly, 0);
    EXPECT_EQ(cap->m_bFea, 1) << k.wallEnd;
    EXPECT_EQ(cap->IsFea(M()), k.fea) << k.option << " " << k.wallEnd;
  }
}

// A foundation beam is linked to a footing only through a grid node inside its outline that carries it: a
// node far down the node list counts, a beam node outside or a wall node inside does not, and a model
// without foundation beams never links (even with a beam index left on a node).
TEST_F(MemberLinks, FoundationBeamLinkedAtAGridNodeInsideTheOutline) {
  CDuji* footing = Footing(LinkRect(0, 0, 3000, 3000));
  for (int k = 0; k < 40; ++k) Node(10000.0 + 1000.0 * k, 10000.0);
  M().m_aZivNode[Node(1500, 1500)]->AddWallToNode(0);
  const int outside = Node(4000, 1500), inside = Node(2500, 500);
  M().m_aZivNode[outside]->AddDiliangToNode(0);
  M().m_aZivNode[inside]->AddDiliangToNode(0);
  EXPECT_EQ(footing->bHasDiLiangLinked(M()), 0) << "no foundation beam in the model";
  CDiliang* beam = new CDiliang();
  beam->m_nIndex = 0;
  M().m_aDiliang.Add(beam);
  EXPECT_EQ(footing->bHasDiLiangLinked(M()), 1);
  M().m_aZivNode[inside]->GetElemOnNode()->m_aDiliang.RemoveAll();
  EXPECT_EQ(footing->bHasDiLiangLinked(M()), 0) << "only the beam node outside is left";
}

// The rigid-body rule of a cap (one inner group, a region, the option) gives way to a foundation beam at a
// node inside the cap: the cap is then analysed in the finite-element model.
TEST_F(MemberLinks, FoundationBeamInsideACapKeepsItInTheFiniteElementModel) {
  for (const bool beam : {false, true}) {
    TearDown();
    SetUp();
    M().m_pCalPara->nCalOption |= 0x10000;
    CZivPoly* region = new CZivPoly();
    region->m_poly = LinkRect(-1000, -1000, 4000, 4000);
    region->m_nIndex = 0;
    M().m_aZivPoly.Add(region);
    CDais* cap = new CDais();
    cap->m_poly = LinkRect(0, 0, 3000, 3000);
    cap->m_pt = gePoint2d(1500, 1500);
    cap->m_nIndex = 0;
    M().m_aDais.Add(cap);
    WallSpan(Node(500, 1500), Node(2500, 1500));
    Plate(1500, 1500, 500, false);
    if (beam) {
      CDiliang* b = new CDiliang();
      b->m_nIndex = 0;
      M().m_aDiliang.Add(b);
      M().m_aZivNode[Node(1500, 2500)]->AddDiliangToNode(0);
    }
    BuildModelTopology(M(), g_pFsbModel);
    EXPECT_EQ(cap->bHasDiLiangLinked(M()), beam ? 1 : 0);
    EXPECT_EQ(cap->IsFea(M()), beam ? 1 : 0);
  }
}

// Footing 2000 × 1000 (x along its angle 0). Plate vertices within 200 mm of the long edges go to the
// x list, of the short edges to the y list; turned by 90° the two lists swap.
TEST_F(MemberLinks, SlabEdgePlatesOfAFootingOutsideTheModel) {
  struct Case {
    double angle;
    std::vector<int> x, y;
  };
  for (const Case& k : {Case{0.0, {0, 2}, {1, 2}}, Case{std::acos(0.0), {1, 2}, {0, 2}}}) {
    TearDown();
    SetUp();
    CDuji* d = Footing(LinkRect(0, 0, 2000, 1000), k.angle);
    Plate(1000, 250, 200, true);   // lowest vertex 150 from y = 0
    Plate(1750, 500, 200, true);   // rightmost vertex 150 from x = 2000
    Plate(1800, 850, 200, true);   // near both
    Plate(1000, 500, 200, true);   // 400 from every edge
    for (int i = 0; i < 4; ++i) d->m_aFsbPlate.Add(i);
    d->SortFsbEdgePlates(M(), g_pFsbModel);
    EXPECT_EQ(List(d->m_aFsbEleX), k.x) << k.angle;
    EXPECT_EQ(List(d->m_aFsbEleY), k.y) << k.angle;
    d->m_bFeaPlate = 1;
    d->m_aFsbPlate.RemoveAll();
    d->SortFsbEdgePlates(M(), g_pFsbModel);
    EXPECT_EQ(List(d->m_aFsbEleX), k.x) << "a finite-element footing keeps its lists";
  }
}

TEST_F(MemberLinks, SlabPlatesByStepFromTheTopDown) {
  CDujiDef* def = new CDujiDef();
  def->m_nSteps = 2;
  def->m_dS[0] = def->m_dB[0] = 2000;
  def->m_dS[1] = def->m_dB[1] = 1000;
  def->m_dH[0] = def->m_dH[1] = 400;
  M().m_aDujiDef.Add(def);
  CDuji* d = Footing(LinkRect(-1000, -1000, 1000, 1000));
  d->m_nDef = 0;
  CFeaPlate* top = Plate(0, 0, 200, true);
  CFeaPlate* base = Plate(800, 0, 200, true);
  Plate(1500, 0, 200, true);  // beyond the footing
  for (int i = 0; i < 3; ++i) d->m_aFsbPlate.Add(i);
  std::vector<std::vector<CFeaPlate*>> steps;
  ASSERT_EQ(d->AssignFsbPlatesToSteps(*g_pCurModel, g_pFsbModel, steps), 1);
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_EQ(steps[0], (std::vector<CFeaPlate*>{base}));
  EXPECT_EQ(steps[1], (std::vector<CFeaPlate*>{top}));
  def->m_nSteps = 1;
  ASSERT_EQ(d->AssignFsbPlatesToSteps(*g_pCurModel, g_pFsbModel, steps), 1);
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_EQ(steps[0].size(), 3u);
}

// Column 500 × 500 at the origin on a footing 1000 mm high: a = (500 + 500) / 2, reach d = 500 +
// min(1000, 1000 / 2) = 1000 mm. A node inside the column takes the factor 0.5; at r = 509.9 mm
// t = 0.4901 gives 0.5 t + (1 − t) = 0.7549; beyond d the factor stays 1.
TEST_F(MemberLinks, ColumnMomentFactorsFallLinearlyToOneAtTheReach) {
  CDujiDef* def = new CDujiDef();
  def->m_nSteps = 2;
  def->m_dH[0] = def->m_dH[1] = 500;
  M().m_aDujiDef.Add(def);
  CDuji* d = Footing(LinkRect(-1500, -1500, 1500, 1500));
  d->m_nDef = 0;
  d->m_bFeaPlate = 1;
  d->m_aColumn.Add(Column(Node(0, 0)));
  Plate(100, 100, 200, false);    // nodes at (0..200, 0..200): (0,0) and (200,200) inside the column
  Plate(600, 0, 200, false);      // nodes at x 500 and 700
  Plate(1100, 0, 200, false);     // nodes at x 1000 and 1200, beyond the reach
  for (int i = 0; i < 3; ++i) d->m_aPlate.Add(i);
  d->SetColumnMomentFactors(*g_pCurModel, 0.5f);
  auto factor = [this](double x, double y) {
    for (const CFeaPoint* n : M().m_aFeaPoint)
      if (std::fabs(n->m_pos.x - x) < 1e-6 && std::fabs(n->m_pos.y - y) < 1e-6) return n->m_dWeight;
    return -1.0;
  };
  EXPECT_DOUBLE_EQ(factor(0, 0), 0.5);
  EXPECT_DOUBLE_EQ(factor(200, 200), 0.5);
  for (const auto& [x, y] : {std::pair{500.0, -100.0}, std::pair{700.0, 100.0}}) {
    const double t = (1000 - std::hypot(x, y)) / 1000;
    EXPECT_NEAR(factor(x, y), 0.5 * t + (1 - t), 1e-12) << x;
  }
  EXPECT_NEAR(factor(500, -100), 0.75495, 1e-5);
  EXPECT_DOUBLE_EQ(factor(1000, 100), 1.0);  // r = 1005 mm
  // The switch off, or a footing outside the model, leaves the factors alone.
  for (CFeaPoint* n : M().m_aFeaPoint) n->m_dWeight = 1.0;
  M().m_pCalPara->nColMomentReduce = 0;
  d->SetColumnMomentFactors(*g_pCurModel, 0.5f);
  M().m_pCalPara->nColMomentReduce = 1;
  d->m_bFeaPlate = 0;
  d->SetColumnMomentFactors(*g_pCurModel, 0.5f);
  for (const CFeaPoint* n : M().m_aFeaPoint) EXPECT_DOUBLE_EQ(n->m_dWeight, 1.0);
}

TEST_F(MemberLinks, ThicknessDefinitionsOverrideTheThicknessInUse) {
  CFeaPlate* named = Plate(0, 0, 500, false);
  CFeaPlate* unknown = Plate(1000, 0, 500, false);
  CFeaPlate* plain = Plate(2000, 0, 500, false);
  CFeaPlate* slab = Plate(0, 0, 500, true);
  for (CFeaPlate* p : {named, unknown, plain, slab}) p->m_dThick = 400.0;
  named->m_nThickDef = 3;
  slab->m_nThickDef = 3;
  unknown->m_nThickDef = 9;
  CPlateThickDef* def = new CPlateThickDef();
  def->m_nID = 3;
  def->m_dThick = 650.0;
  M().m_mapPlateThickDef.SetAt(3, def);
  SaveOwnPlateThickness();
  ApplyPlateDefsToFeaPlates();
  EXPECT_DOUBLE_EQ(named->m_dThick, 650.0);
  EXPECT_DOUBLE_EQ(slab->m_dThick, 650.0);
  EXPECT_DOUBLE_EQ(unknown->m_dThick, 400.0);
  EXPECT_DOUBLE_EQ(plain->m_dThick, 400.0);
  for (CFeaPlate* p : {named, unknown, plain, slab}) EXPECT_DOUBLE_EQ(p->m_dOwnThick, 400.0);
}

// A footing in the model without a region of its own hands its plates to the thickest raft holding its
// centre: raft 0 (400 mm) bears the region, the footing stands where raft 1 (1000 mm) overlaps it.
TEST_F(MemberLinks, FootingPlatesGoToTheThickestRaftUnderIt) {
  CZivPoly* region = new CZivPoly();
  region->m_poly = LinkRect(0, 0, 10000, 10000);
  region->m_nIndex = 0;
  M().m_aZivPoly.Add(region);
  const double thick[2] = {400.0, 1000.0};
  const gePolygon2d outline[2] = {LinkRect(0, 0, 10000, 10000), LinkRect(3000, 3000, 7000, 7000)};
  for (int i = 0; i < 2; ++i) {
    CRaft* r = new CRaft();
    r->m_poly = outline[i];
    r->m_pt = outline[i].BaryCenter();
    r->dArea = outline[i].Area();
    r->nMainRaftId = kMainRaft;
    r->thick = thick[i];
    r->m_nIndex = i;
    r->lID = i + 1;
    M().m_aRaft.Add(r);
  }
  CDuji* d = Footing(LinkRect(4000, 4000, 6000, 6000));
  CFeaPlate* p = Plate(5000, 5000, 500, false);
  BuildModelTopology(M(), g_pFsbModel);
  EXPECT_EQ(region->m_nOwner, 0);
  EXPECT_EQ(d->m_nRegion, -1);
  EXPECT_EQ(p->m_nOwner, 1);
  EXPECT_EQ(p->m_nEmbed, 20000);
}

// A cap outside the model: a rectangle sorts its slab plates by edge direction as a footing does; any
// other outline (a triangle here) lists every plate with a vertex within 200 mm of it in the first list.
TEST_F(MemberLinks, SlabEdgePlatesOfACapOutsideTheModel) {
  struct Case {
    gePolygon2d outline;
    std::vector<int> x, y;
  };
  gePolygon2d triangle;
  triangle.AddVertex(gePoint2d(0, 0));
  triangle.AddVertex(gePoint2d(2000, 0));
  triangle.AddVertex(gePoint2d(0, 2000));
  for (const Case& k : {Case{LinkRect(0, 0, 2000, 1000), {0}, {1}}, Case{triangle, {0, 1}, {}}}) {
    TearDown();
    SetUp();
    CDais* cap = new CDais();
    cap->m_poly = k.outline;
    cap->m_nIndex = 0;
    M().m_aDais.Add(cap);
    Plate(1000, 250, 200, true);   // lowest vertex 150 from y = 0
    Plate(1750, 500, 200, true);   // 150 from x = 2000; it crosses the triangle's long side
    Plate(500, 500, 200, true);    // 400 from every edge
    for (int i = 0; i < 3; ++i) cap->m_aFsbPlate.Add(i);
    cap->LinkFsbEdgePlates(M(), g_pFsbModel);
    EXPECT_EQ(List(cap->m_aFsbEdgeX), k.x) << k.outline.NumVerts();
    EXPECT_EQ(List(cap->m_aFsbEdgeY), k.y) << k.outline.NumVerts();
  }
}

}  // namespace
