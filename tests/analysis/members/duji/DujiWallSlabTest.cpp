// Wall loads beyond a footing, waterproof-slab edge moments and the footing's section data.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "fea/CFsbModel.h"
#include "analysis/members/duji/OneFooting.h"
#include "members/duji/DujiDesign.h"
#include "members/duji/DujiFsb.h"
#include "members/duji/DujiLoads.h"
#include "model/CLineLoad.h"
#include "model/CWall.h"
#include "model/CZivLine.h"
#include "model/FeaCutLine.h"
#include "model/RunContext.h"

namespace {

// The 2400 × 2400 footing at node 0 with a wall axis along +x: lines 0 → 1 (6 m) and 1 → 2 (6 m), 100 kN/m
// of dead load on each line that has a wall.
struct WallAxis : OneFooting {
  WallAxis() : OneFooting(0, {{2400, 2400, 400}, {1200, 1200, 300}}) {
    Node(6000);
    Node(12000);
  }
  void Node(double x) {
    CBaseModel& m = s.M();
    auto* n = new CZivNode();
    n->SetIndex(static_cast<int>(m.m_aZivNode.GetSize()));
    n->SetPos(x, 0, 0);
    m.m_aZivNode.Add(n);
  }
  void WallLine(int a, int b) {
    CBaseModel& m = s.M();
    const int i = static_cast<int>(m.m_aZivLine.GetSize());
    auto* g = new CZivLine();
    g->SetIndex(i);
    g->SetBgZivNode(a);
    g->SetEdZivNode(b);
    g->SetAxisID(0);
    m.m_aZivLine.Add(g);
    g->CalcuZivLinePos(m);
    auto* w = new CShearWall();
    w->ngrid = i;
    w->nbg = a;
    w->ned = b;
    const int wi = static_cast<int>(m.m_aShearWall.Add(w));
    g->AddWallToGrid(wi);
    m.m_aZivNode[a]->GetElemOnNode()->AddWall(wi);
    m.m_aZivNode[b]->GetElemOnNode()->AddWall(wi);
    auto* l = new CLineLoad();
    l->nLine = i;
    l->line = g->GetLine2d();
    l->nStartNode = a;
    l->nEndNode = b;
    l->dN = 100;
    m.m_aLoad[0]->m_aLineLoad2.Add(l);
  }
  double DeadN() {
    double n;
    if (const auto l = GetDujiCaseLoad(*g_pCurModel, 0, 0, 0, 0)) n = l->n;
    return n;
  }
};

TEST(DujiLoads, WallLoadBeyondTheOutline) {
  {  // One free-ended line: half its 600 kN.
    WallAxis t;
    t.WallLine(0, 1);
    EXPECT_NEAR(t.DeadN(), 1200 + 300, 1e-9);
  }
  {  // Two lines ending freely: nothing.
    WallAxis t;
    t.WallLine(0, 1);
    t.WallLine(1, 2);
    EXPECT_NEAR(t.DeadN(), 1200, 1e-9);
  }
  {  // The first line ends at a neighbouring footing: half of that line only.
    WallAxis t;
    t.WallLine(0, 1);
    t.WallLine(1, 2);
    t.s.M().m_aZivNode[1]->AddDujiToNode(5);
    EXPECT_NEAR(t.DeadN(), 1200 + 300, 1e-9);
  }
}

TEST(DujiFsb, ReactionEdgeMomentsAndNoSlabCases) {
  OneFooting t(0, {{2000, 2000, 500}});
  t.Combine({{2, {1.0, 1.0}}});
  double mx = 1, my = 1;
  // No waterproof-slab terms (nWaterLoad 0, no load type 112): both 0.
  t.f->GetFsbReactMoment(t.s.M(), g_pFsbModel, 0, mx, my);
  EXPECT_EQ(mx, 0.0);
  EXPECT_EQ(my, 0.0);
  // A footing without slab plates passes nothing in any case; case 5 is not served.
  EXPECT_FALSE(GetDujiFsbCaseReaction(t.s.M(), g_pFsbModel, 0, 0).has_value());
  EXPECT_FALSE(GetDujiFsbCaseReaction(t.s.M(), g_pFsbModel, 0, 5).has_value());
  // A one-step footing leaves the step vectors untouched.
  std::vector<double> first{3.0}, second{4.0};
  t.f->GetFsbReactStepMoment(t.s.M(), g_pFsbModel, 0, first, second);
  EXPECT_EQ(first, std::vector<double>{3.0});
}

TEST(DujiSectPara, EnvelopeCantileversAndBeamRectangle) {
  OneFooting t(0, {{2400, 2000, 400}, {1200, 1200, 300}});
  double p[9];
  t.f->GetSectPara(t.s.M(), p);
  // 600 mm column at the centre, h0 = 700 − (40 + 10).
  const double expect[9] = {600, 600, 2400, 2000, 650, 900, 900, 700, 700};
  for (int i = 0; i < 9; ++i) EXPECT_NEAR(p[i], expect[i], 1e-6) << i;

  OneFooting turned(0, {{2400, 2000, 400}}, 90);
  turned.def->m_nKind = DUJI_ONE_BEAM;
  turned.def->m_nBeamB1 = 500;
  turned.f->CalcuDujiLiangPara(turned.s.M());
  DujiRect r;
  turned.f->CalcuBeamExtents(turned.s.M(), r, 1);
  // The beam runs along local x over S = 2400, 500 wide, whatever the plan angle.
  EXPECT_NEAR(r.pt[0][0], 1200, 1e-6);
  EXPECT_NEAR(r.pt[0][1], 250, 1e-6);
  EXPECT_NEAR(r.pt[2][0], -1200, 1e-6);
  EXPECT_NEAR(r.pt[2][1], -250, 1e-6);
}

// A footing turned 30° under a plan-square 600 column: the cut lines of section 2 lie at the column's
// envelope in local axes (±300·(cos 30° + sin 30°)) and those of section 1 at the upper step's edges
// (±600), across the whole base, turned and moved into plan coordinates.
TEST(DujiSections, CutLinesAtTheFacesInPlan) {
  OneFooting t(2, {{2400, 2000, 300}, {1200, 1200, 300}}, 30);
  DujiBendSect bend[kDujiSectBuffer];
  int n = 0;
  t.f->GetBendSects(RunContextOf(t.s.M(), g_pFsbModel, g_CombKindLists, -1, {}), bend, n);
  ASSERT_EQ(n, 8);
  const double a = 30 * std::numbers::pi / 180, c = std::cos(a), s = std::sin(a);
  auto local = [&](const gePoint2d& p, double& x, double& y) {
    x = (p.x - t.f->m_pt.x) * c + (p.y - t.f->m_pt.y) * s;
    y = (p.y - t.f->m_pt.y) * c - (p.x - t.f->m_pt.x) * s;
  };
  const double e = 300 * (c + s);
  const double face[8] = {e, -e, e, -e, 600, -600, 600, -600};
  for (int k = 0; k < n; ++k) {
    ASSERT_NE(bend[k].pCutLine, nullptr);
    double x1, y1, x2, y2;
    local(bend[k].pCutLine->Line().Point1(), x1, y1);
    local(bend[k].pCutLine->Line().Point2(), x2, y2);
    if (bend[k].nSide < 2) {
      EXPECT_NEAR(x1, face[k], 1e-6);
      EXPECT_NEAR(x2, face[k], 1e-6);
      EXPECT_NEAR(y1, -1000, 1e-6);
      EXPECT_NEAR(y2, 1000, 1e-6);
    } else {
      EXPECT_NEAR(y1, face[k], 1e-6);
      EXPECT_NEAR(x1, -1200, 1e-6);
      EXPECT_NEAR(x2, 1200, 1e-6);
    }
  }
  // Without a waterproof slab nothing is crossed.
  EXPECT_TRUE(bend[0].pCutLine->Plates().empty());
  std::vector<double> first, second;
  t.f->GetFsbSectMoments(t.s.M(), 0, bend, n, first, second);
  EXPECT_EQ(first.size(), 8u);
  FreeDujiCutLines(bend, n);
  EXPECT_EQ(bend[0].pCutLine, nullptr);
}

}  // namespace
