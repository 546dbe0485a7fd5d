// Punching bodies: the workspace, generation of the bodies and their bearing members, and bodies too
// large for the buffers.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "analysis/model/ModelFixture.h"
#include "model/CCalPara.h"
#include "members/dais/CDais.h"
#include "members/duji/CDuji.h"
#include "members/pile/CPile.h"
#include "model/CPunchMember.h"
#include "members/punch/PunchGenerate.h"
#include "members/raft/CRaft.h"
#include "model/CColumn.h"
#include "model/CColumnDef.h"
#include "model/CShearWallDef.h"
#include "model/CWall.h"
#include "model/CZivLine.h"
#include "model/CZivNode.h"
#include "analysis/members/punch/PunchTestInputs.h"

namespace {

TEST(PunchWorkspace, ResetValues) {
  ResetPunchWorkspace();
  PunchWorkspace& w = g_PunchWorkspace;
  w.dBeta0 = 1.2, w.bUnbalMoment = 0, w.nSectCount = 7, w.nSectRecCount = 3, w.dDirA[2] = 5.0;
  w.nDirPierState[3] = 2, w.dDirBeta0[0] = 3.0, w.pTaperDepth[0] = 1.0, w.fAsv = 12.0f;
  ResetPunchWorkspace();
  EXPECT_EQ(w.dBeta0, 0.7);
  EXPECT_EQ(w.bUnbalMoment, 1);
  EXPECT_EQ(w.nSectCount, 0);
  EXPECT_EQ(w.nSectRecCount, 0);
  EXPECT_EQ(w.fAsv, 0.0f);
  EXPECT_EQ(w.pTaperDepth[0], 0.0);
  const double beta[5] = {-1, 0.7, 0.7, 0.7, 0.7};
  const int pier[6] = {-1, 0, 0, 0, 0, 1};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(w.dDirA[i], DBL_MAX);
    EXPECT_EQ(w.dDirBeta0[i], beta[i]);
  }
  for (int i = 0; i < 6; ++i) EXPECT_EQ(w.nDirPierState[i], pier[i]);
  FreePunchWorkspace();
  FreePunchWorkspace();
  EXPECT_EQ(w.pHullX, nullptr);
  EXPECT_EQ(w.pSectRec, nullptr);
  ResetPunchWorkspace();
  ASSERT_NE(w.pHullX, nullptr);
  ASSERT_NE(w.pSectRec, nullptr);
  w.pHullX[kPunchBufSize - 1] = 1.0;  // 1024 elements each
}

TEST(PunchWorkspace, FindMinPunchRatio) {
  const struct {
    std::vector<double> ratios;
    int expect;
  } cases[] = {
      {{0.8, 0.8 + 5e-7, 0.9}, 1},  // a later record within 1e-6 wins
      {{50, 50, 50}, 2},            // all 50: the last
      {{}, -1},                     // no records
      {{0.9, 0.7, 0.8}, 1},
  };
  ResetPunchWorkspace();
  PunchWorkspace& w = g_PunchWorkspace;
  for (const auto& c : cases) {
    w.nSectRecCount = static_cast<int>(c.ratios.size());
    for (std::size_t i = 0; i < c.ratios.size(); ++i) w.pSectRec[i].dRatio = c.ratios[i];
    EXPECT_EQ(FindMinPunchRatio(w), c.expect);
  }
}

TEST(PunchMember, ConstructedValuesAndEmptyBearing) {
  MainModelScope s;
  CPunchMember b;
  EXPECT_EQ(b.m_nNo, -1);
  EXPECT_EQ(b.m_nKind, -1);
  EXPECT_EQ(b.m_nBearId, -1);
  EXPECT_EQ(b.m_nBearSubId, -1);
  EXPECT_EQ(b.m_nReserved, 1);
  EXPECT_EQ(b.m_bCheck, 1);
  EXPECT_EQ(b.GetSlabH0(TestModel()), 0.0);
  EXPECT_EQ(b.GetSlabThickness(TestModel()), 0.0);
  EXPECT_EQ(b.GetConcreteGrade(TestModel()), 30);
  EXPECT_EQ(b.GetSteelGrade(TestModel()), 1);
  EXPECT_EQ(b.IsHeightDiffMoment(TestModel()), 0);
  double x[8], y[8];
  EXPECT_EQ(b.GetBearOutline(TestModel(), x, y, 8), 0);
}

// ---- generation ----

// Model builder on a model of its own scope.
struct Gen {
  int Node(double x, double y) {
    CBaseModel& m = s.M();
    auto* n = new CZivNode();
    n->SetIndex(static_cast<int>(m.m_aZivNode.GetSize()));
    n->SetPos(x, y, 0);
    m.m_aZivNode.Add(n);
    return n->GetIndex();
  }
  CShearWall* Wall(int a, int b, int t) {
    CBaseModel& m = s.M();
    auto* def = new CShearWallDef();
    def->lW = t;
    m.m_aShearWallDef.Add(def);
    auto* g = new CZivLine();
    g->SetIndex(static_cast<int>(m.m_aZivLine.GetSize()));
    g->SetBgZivNode(a);
    g->SetEdZivNode(b);
    m.m_aZivLine.Add(g);
    g->CalcuZivLinePos(m);
    auto* w = new CShearWall();
    w->m_nIndex = static_cast<int>(m.m_aShearWall.GetSize());
    w->m_nDef = static_cast<int>(m.m_aShearWallDef.GetSize()) - 1;
    w->m_nThick = t;
    w->nbg = a;
    w->ned = b;
    w->ngrid = g->GetIndex();
    w->m_bLine = 1;
    w->m_line.Set(m.m_aZivNode[a]->GetPos().To2d(), m.m_aZivNode[b]->GetPos().To2d());
    w->m_pt = w->m_line.MidPoint();
    m.m_aShearWall.Add(w);
    m.m_aZivNode[a]->AddWallToNode(w->m_nIndex);
    m.m_aZivNode[b]->AddWallToNode(w->m_nIndex);
    g->AddWallToGrid(w->m_nIndex);
    return w;
  }
  int Column(int node) {
    CBaseModel& m = s.M();
    if (m.m_aColumnDef.GetSize() == 0) {
      auto* def = new CColumnDef();
      def->B = def->H = 400;
      m.m_aColumnDef.Add(def);
    }
    auto* c = new CColumn();
    c->m_nIndex = static_cast<int>(m.m_aColumn.GetSize());
    c->m_nDef = 0;
    c->m_nZivNode = node;
    c->m_pt = c->m_ptCenter = m.m_aZivNode[node]->GetPos().To2d();
    m.m_aColumn.Add(c);
    m.m_aZivNode[node]->AddColumnToNode(c->m_nIndex);
    return c->m_nIndex;
  }
  std::string Kinds() {
    std::string k;
    for (const CPunchMember* b : s.M().m_aPunchMember) k += std::to_string(b->m_nKind);
    return k;
  }
  MainModelScope s;
};

class PunchGeneration : public ::testing::Test {
 protected:
  int Node(double x, double y) { return g->Node(x, y); }
  CShearWall* Wall(int a, int b, int t) { return g->Wall(a, b, t); }
  int Column(int node) { return g->Column(node); }
  std::unique_ptr<Gen> g = std::make_unique<Gen>();
  MainModelScope& s = g->s;
};

// Two 200 mm walls meeting at a corner node: limbs 1200/1500 (ratio 7.5 ≤ 8) make a short-limb group,
// 2000/2000 (ratio 10) two single walls.
TEST_F(PunchGeneration, LShapedWallsByLimbRatio) {
  const struct {
    double a, b;
    const char* kinds;
  } cases[] = {{1200, 1500, "3"}, {2000, 2000, "22"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kinds);
    g.reset();
    g = std::make_unique<Gen>();
    const int o = g->Node(0, 0), p = g->Node(c.a, 0), q = g->Node(0, c.b);
    g->Wall(o, p, 200);
    g->Wall(o, q, 200);
    GeneratePunchMembers(TestModel());
    EXPECT_EQ(g->Kinds(), c.kinds);
    for (INT_PTR i = 0; i < g->s.M().m_aPunchMember.GetSize(); ++i)
      EXPECT_EQ(g->s.M().m_aPunchMember[i]->m_nNo, i);
  }
}

// A group of n 1000 mm walls under the per-group generation: one body up to 20 walls; 25 walls split
// into the 16 m spine (longer than 15 m) and the rest.
TEST_F(PunchGeneration, PerGroupGenerationSplitsLargeGroups) {
  for (int n : {20, 25}) {
    SCOPED_TRACE(n);
    g.reset();
    g = std::make_unique<Gen>();
    g->s.M().m_pCalPara->nCalOption |= 1u << 20;
    // A straight spine of n − 9 walls along x and a branch of 9 walls up from its start.
    const int origin = g->Node(0, 0);
    int prev = origin;
    for (int i = 1; i <= n - 9; ++i) {
      const int next = g->Node(1000.0 * i, 0);
      g->Wall(prev, next, 200);
      prev = next;
    }
    prev = origin;
    for (int i = 1; i <= 9; ++i) {
      const int next = g->Node(0, 1000.0 * i);
      g->Wall(prev, next, 200);
      prev = next;
    }
    GeneratePunchMembers(TestModel());
    const CBaseModel& m = g->s.M();
    INT_PTR walls = 0;
    for (const CPunchMember* b : m.m_aPunchMember) {
      EXPECT_EQ(b->m_nKind, m.m_aPunchMember[0]->m_nKind);
      walls += b->m_aWall.GetSize();
    }
    EXPECT_EQ(walls, n);
    EXPECT_EQ(m.m_aPunchMember.GetSize(), n == 20 ? 1 : 2);
    EXPECT_EQ(m.m_aPunchMember[0]->m_nKind, kPunchLongLimbGroup);
  }
}

TEST_F(PunchGeneration, ColumnOnAFoundationBeamNodeGetsNoBody) {
  const int a = Node(0, 0), b = Node(5000, 0);
  Column(a);
  Column(b);
  s.M().m_aZivNode[b]->AddDiliangToNode(0);
  GeneratePunchMembers(TestModel());
  ASSERT_EQ(s.M().m_aPunchMember.GetSize(), 1);
  EXPECT_EQ(s.M().m_aPunchMember[0]->m_aColumn[0], 0);
}

// Piles under a cap outside the finite-element model: two piles get no body, three piles one each.
TEST_F(PunchGeneration, PilesUnderANonFeaCap) {
  for (int piles : {2, 3}) {
    SCOPED_TRACE(piles);
    g.reset();
    g = std::make_unique<Gen>();
    CBaseModel& m = g->s.M();
    auto* cap = new CDais();
    cap->m_nIndex = 0;
    cap->m_bFea = 0;
    m.m_aDais.Add(cap);
    auto* def = new CPileDef();
    def->B = 400;
    m.m_aPileDef.Add(def);
    for (int i = 0; i < piles; ++i) {
      auto* p = new CPile();
      p->m_nIndex = i;
      p->m_nDef = 0;
      p->m_nDais = 0;
      p->m_pt = gePoint2d(1000.0 * i, 0);
      m.m_aPile.Add(p);
      cap->m_aPile.Add(i);
    }
    GeneratePunchMembers(TestModel());
    EXPECT_EQ(m.m_aPunchMember.GetSize(), piles == 2 ? 0 : 3);
  }
}

// A footing in the waterproof slab with the water load switch 1: a downward and an upward body, both on
// the slab.
TEST_F(PunchGeneration, WaterproofSlabFootingWithWaterLoad) {
  CBaseModel& m = s.M();
  m.m_pCalPara->nWaterLoad = 1;
  auto* slab = new CRaft();
  slab->m_nIndex = 0;
  slab->nMainRaftId = -2;
  const double o[] = {-5000, -5000, 5000, -5000, 5000, 5000, -5000, 5000};
  slab->SetOutline(o, 4);
  m.m_aRaft.Add(slab);
  auto* f = new CDuji();
  f->m_nIndex = 0;
  f->m_pt = gePoint2d(0, 0);
  m.m_aDuji.Add(f);
  GeneratePunchMembers(TestModel());
  ASSERT_EQ(m.m_aPunchMember.GetSize(), 2);
  for (int i = 0; i < 2; ++i) {
    const CPunchMember* b = m.m_aPunchMember[i];
    EXPECT_EQ(b->m_nKind, kPunchDuji);
    EXPECT_EQ(b->m_bFsb, 1);
    EXPECT_EQ(b->m_bUpward, i);
  }
}

// A column in a sub-region without thickness change keeps both ids −1; one in a thickened region bears
// on the main raft with the region as punched member.
TEST_F(PunchGeneration, BearingsOfZeroThicknessAndThickenedRegions) {
  CBaseModel& m = s.M();
  auto raft = [&](int parent, double thick, int kind, double x0, double x1) {
    auto* r = new CRaft();
    r->m_nIndex = static_cast<int>(m.m_aRaft.GetSize());
    r->lID = r->m_nIndex;
    r->nMainRaftId = parent;
    r->thick = thick;
    r->nCeng = kind;
    const double o[] = {x0, -2000, x1, -2000, x1, 2000, x0, 2000};
    r->SetOutline(o, 4);
    m.m_aRaft.Add(r);
  };
  raft(-1, 600, 0, -10000, 10000);
  raft(0, 0.0, 0, -5000, -1000);
  raft(0, 300.0, 1, 1000, 5000);
  Column(Node(-3000, 0));
  Column(Node(3000, 0));
  Column(Node(8000, 0));
  GeneratePunchMembers(TestModel());
  AssignPunchBearings(TestModel());
  // Three column bodies, then the thickened region's downward and upward bodies.
  ASSERT_EQ(m.m_aPunchMember.GetSize(), 5);
  EXPECT_EQ(m.m_aPunchMember[3]->m_nKind, kPunchThickArea);
  EXPECT_EQ(m.m_aPunchMember[4]->m_bUpward, 1);
  const int expect[3][2] = {{-1, -1}, {0, 2}, {0, -1}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(m.m_aPunchMember[i]->m_nBearId, expect[i][0]) << i;
    EXPECT_EQ(m.m_aPunchMember[i]->m_nBearSubId, expect[i][1]) << i;
  }
  // Region thickened by 300 on the 600 raft (whose id is 0): h0 = 600 + 300 − (50 + 10).
  EXPECT_DOUBLE_EQ(m.m_aPunchMember[1]->GetSlabH0(TestModel()), 600 + 300 - 60);
  EXPECT_DOUBLE_EQ(m.m_aPunchMember[2]->GetSlabH0(TestModel()), 600 - 60);
}

// A wall whose outline holds more points than the buffers is not checked; one message names it.
TEST(PunchCapacity, OversizedBodyIsNotCheckedAndNothingIsOverwritten) {
  MainModelScope s;
  CBaseModel& m = s.M();
  auto* raft = new CRaft();
  raft->m_nIndex = 0;
  raft->thick = 600;
  // A slab outline of 1500 points (a fine circle) around the body.
  std::vector<double> o;
  for (int i = 0; i < 1500; ++i) {
    const double a = 2 * 3.14159265358979 * i / 1500;
    o.push_back(20000 * std::cos(a));
    o.push_back(20000 * std::sin(a));
  }
  raft->SetOutline(o.data(), 1500);
  m.m_aRaft.Add(raft);
  auto* body = new CPunchMember();
  body->m_nNo = 7;
  body->m_nKind = kPunchThickArea;
  body->m_aRaft.Add(0);
  body->m_nBearId = 0;
  ResetPunchWorkspace();
  const double* hull = g_PunchWorkspace.pHullX;
  testing::internal::CaptureStdout();
  const double r = body->GetMinRatio(TestPunchInput());
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(r, 50.0);
  EXPECT_EQ(g_PunchWorkspace.pHullX, hull);
  EXPECT_LE(g_PunchWorkspace.nHullCount, kPunchBufSize - 1);
  EXPECT_NE(out.find("7"), std::string::npos);
  delete body;
}

}  // namespace

namespace {

// A pile on the axis of a 300 mm wall, its centre 100 mm beyond the wall's end: the wall's outline reaches
// 150 mm past the end, so under Eurocode 2 and ACI the pile body is not checked; under the Chinese codes
// it is.
TEST(PunchGenerationPiles, PileBeyondAWallEndIsSwitchedOffUnderEc2AndAci) {
  for (int code : {0, 1, 2}) {
    SCOPED_TRACE(code);
    Gen g;
    CBaseModel& m = g.s.M();
    m.m_nCodeType = code;
    g.Wall(g.Node(0, 0), g.Node(3000, 0), 300);
    auto* def = new CPileDef();
    def->B = def->d = 200;
    def->means = 1;
    m.m_aPileDef.Add(def);
    for (double x : {3100.0, 3400.0}) {
      auto* p = new CPile();
      p->m_nIndex = static_cast<int>(m.m_aPile.GetSize());
      p->m_nDef = 0;
      p->m_pt = gePoint2d(x, 0);
      m.m_aPile.Add(p);
    }
    GeneratePunchMembers(TestModel());
    std::vector<int> checks;
    for (const CPunchMember* b : m.m_aPunchMember)
      if (b->m_nKind == kPunchPile) checks.push_back(b->m_bCheck);
    // The pile 400 mm beyond the end stays checked.
    EXPECT_EQ(checks, (std::vector<int>{code == 0 ? 1 : 0, 1}));
  }
}

}  // namespace
