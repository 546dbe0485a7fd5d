// Pile punching of caps without pile sections of their own through the model's punching member of the
// pile, under the Chinese codes and EC2.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "analysis/model/ModelFixture.h"
#include "model/RunContext.h"
#include "model/CCalPara.h"
#include "members/dais/CDais.h"
#include "members/dais/CDaisSectEdition.h"
#include "members/dais/DaisDesign.h"
#include "members/pile/CPile.h"
#include "model/CPunchMember.h"
#include "model/CColumn.h"
#include "model/CColumnDef.h"
#include "model/CZivNode.h"
#include "analysis/members/punch/PunchTestInputs.h"

namespace {

// A 20 m square cap 600 thick (C30, cover 40: d = 550) analysed by plates, on three square piles of 400
// 5 m apart; cases dead (101) and earthquake (105), combinations D and D + E, both basic. The middle
// pile pushes 1500 kN in the dead case and has the model's punching member.
struct FeaCapOnPiles {
  MainModelScope s;
  CDais* cap = nullptr;

  FeaCapOnPiles() {
    CBaseModel& m = s.M();
    m.m_nCodeType = 1;
    CCalPara& p = *m.m_pCalPara;
    p.nBetonLevel[CCalPara::kDAIS] = 30;
    p.nBHC[CCalPara::kDAIS] = 40;
    p.EuroConcreteCoef = 1.0;
    for (float& f : p.dKL_k) f = 500.0f;
    auto* def = new CDaisDef();
    def->ns = 1;
    def->nstep = 1;
    def->m_nHeight1 = 600;
    def->m_aStep[0] = gePolygon2d({{10000, -10000}, {10000, 10000}, {-10000, 10000}, {-10000, -10000}});
    m.m_aDaisDef.Add(def);
    cap = new CDais();
    cap->m_nIndex = 0;
    cap->m_nDef = 0;
    cap->m_pDef = def;
    cap->m_nHeight1 = 600;
    cap->m_bFea = 1;
    const double xy[8] = {10000, -10000, 10000, 10000, -10000, 10000, -10000, -10000};
    cap->SetLocalOutline(gePoint2d(0, 0), xy, 4, 0.0);
    cap->m_pSectEU = new CDaisSectEU();
    m.m_aDais.Add(cap);
    auto* pd = new CPileDef();
    pd->B = pd->d = 400;
    pd->means = 1;
    m.m_aPileDef.Add(pd);
    for (double x : {0.0, 5000.0, -5000.0}) {
      auto* pile = new CPile();
      pile->m_nIndex = static_cast<int>(m.m_aPile.GetSize());
      pile->m_nDef = 0;
      pile->m_nDais = 0;
      pile->m_pt = gePoint2d(x, 0);
      cap->m_aPile.Add(pile->m_nIndex);
      m.m_aPile.Add(pile);
    }
    AddCases(m, {101, 105});
    AddComb(m, 1, {1.0, 0.0});
    AddComb(m, 1, {1.0, 1.0});
    m.AddCombResults();
    BuildCombKindLists();
    m.CreateMemberResults();
    CPile* pile = m.m_aPile[0];
    pile->m_aCaseResult.RemoveAll();
    for (double r : {1500.0, 0.0}) {
      auto* res = new CPileResult();
      res->dValue[0] = r;
      pile->m_aCaseResult.Add(res);
    }
    auto* body = new CPunchMember();
    body->m_nKind = kPunchPile;
    body->m_aPile.Add(0);
    body->m_nBearId = 10000;
    m.m_aPunchMember.Add(body);
  }
};

// The smaller ratio of the two combinations; the other one keeps 50 (only the governing record is set).
double DaisMemberPunchRatio(const CDais& cap) {
  const float r0 = cap.GetCombResult(0)->RS_PilePunch, r1 = cap.GetCombResult(1)->RS_PilePunch;
  EXPECT_EQ(std::max(r0, r1), 50.0f);
  return std::min(r0, r1);
}

TEST(DaisMemberPunch, ChineseCodesPileUnderACap) {
  // JGJ 94-2008 5.9.7 with GB 50010-2010 6.5.1: um = 4 × (400 + 550) = 3800, η = 1, βhp = 1, ft 1.43:
  // R = 0.7 × 1.43 × 3800 × 550 = 2092 kN over 1500 (the seismic combination has its resistance raised).
  FeaCapOnPiles t;
  t.s.M().m_nCodeType = 0;
  t.cap->m_pSect = new CDaisSect();
  for (int c = 0; c < 2; ++c) t.cap->GetCombResult(c)->RS_PilePunch = 50.0f;
  CheckAllDaisPunchByMembers(RunContextOf(t.s.M(), nullptr, g_CombKindLists, -1, {}));
  const double ratio = 0.7 * 1.43 * 3800 * 550 / 1500e3;
  EXPECT_NEAR(ratio, 1.395, 5e-4);
  EXPECT_NEAR(DaisMemberPunchRatio(*t.cap), ratio, 1e-5);
}

TEST(DaisMemberPunch, Ec2PileUnderAPlateCap) {
  FeaCapOnPiles t;
  ASSERT_NE(t.cap->IsFea(t.s.M()), 0);
  for (int c = 0; c < 2; ++c) t.cap->GetCombResult(c)->RS_PilePunch = 50.0f;
  t.cap->CheckFeaPilePunch_EU(RunContextOf(*g_pMainModel, nullptr, g_CombKindLists, -1, {}));
  // EN 1992-1-1 6.4: u1 = 4 × 400 + 2π × 2d = 8511.5 mm at d = 550; ρl is the minimum 0.0015, so
  // vmin = 0.035 k^1.5 √30 = 0.3891 (k = 1 + √(200/550)) governs, VRd = vmin u1 d = 1821 kN over 1500.
  const double k = 1 + std::sqrt(200.0 / 550.0);
  const double vmin = 0.035 * std::pow(k, 1.5) * std::sqrt(30.0);
  const double u1 = 1600 + 4 * std::numbers::pi * 550;
  const double ratio = vmin * u1 * 550 / 1500e3;
  EXPECT_NEAR(ratio, 1.214, 0.001);
  // The arcs of the perimeter are sampled: it falls short of u1 by at most 0.2 %.
  const double got = DaisMemberPunchRatio(*t.cap);
  EXPECT_NEAR(got, ratio, 0.002 * ratio);
  EXPECT_LE(got, ratio);
  // A cap with pile punching sections of its own is left to them.
  for (int c = 0; c < 2; ++c) t.cap->GetCombResult(c)->RS_PilePunch = 50.0f;
  static_cast<CDaisSectEU*>(t.cap->m_pSectEU)->m_SecCornerPile.SetSize(1);
  t.cap->CheckFeaPilePunch_EU(RunContextOf(*g_pMainModel, nullptr, g_CombKindLists, -1, {}));
  EXPECT_EQ(t.cap->GetCombResult(0)->RS_PilePunch, 50.0f);
  EXPECT_EQ(t.cap->GetCombResult(1)->RS_PilePunch, 50.0f);
}


// A 2400 × 2400 cap 1000 thick (C30, cover 40: d = 950) analysed by plates on four square piles of 400 at
// (±800, ±800), each pushing 1500 kN in the dead case; a 250 × 2400 column along the cap's y axis, so each
// pile's perimeter at 2d is drawn in to the column face 475 mm off the pile and cut by the two cap edges
// 200 mm off it: one counting side of 2400 at a = 475.
struct FeaCapBesideAColumn {
  MainModelScope s;
  CDais* cap = nullptr;

  FeaCapBesideAColumn() {
    CBaseModel& m = s.M();
    m.m_nCodeType = 1;
    CCalPara& p = *m.m_pCalPara;
    p.nBetonLevel[CCalPara::kDAIS] = 30;
    p.nBHC[CCalPara::kDAIS] = 40;
    p.EuroConcreteCoef = 1.0;
    for (float& f : p.dKL_k) f = 500.0f;
    auto* def = new CDaisDef();
    def->ns = 1;
    def->nstep = 1;
    def->m_nHeight1 = 1000;
    def->m_aStep[0] = gePolygon2d({{1200, -1200}, {1200, 1200}, {-1200, 1200}, {-1200, -1200}});
    m.m_aDaisDef.Add(def);
    cap = new CDais();
    cap->m_nIndex = 0;
    cap->m_nDef = 0;
    cap->m_pDef = def;
    cap->m_nHeight1 = 1000;
    cap->m_bFea = 1;
    const double xy[8] = {1200, -1200, 1200, 1200, -1200, 1200, -1200, -1200};
    cap->SetLocalOutline(gePoint2d(0, 0), xy, 4, 0.0);
    cap->m_pSectEU = new CDaisSectEU();
    m.m_aDais.Add(cap);
    auto* pd = new CPileDef();
    pd->B = pd->d = 400;
    pd->means = 1;
    m.m_aPileDef.Add(pd);
    AddCases(m, {101, 105});
    AddComb(m, 1, {1.0, 0.0});
    AddComb(m, 1, {1.0, 1.0});
    m.AddCombResults();
    BuildCombKindLists();
    m.CreateMemberResults();
    for (double x : {800.0, -800.0})
      for (double y : {800.0, -800.0}) {
        auto* pile = new CPile();
        pile->m_nIndex = static_cast<int>(m.m_aPile.GetSize());
        pile->m_nDef = 0;
        pile->m_nDais = 0;
        pile->m_pt = gePoint2d(x, y);
        for (double r : {1500.0, 0.0}) {
          auto* res = new CPileResult();
          res->dValue[0] = r;
          pile->m_aCaseResult.Add(res);
        }
        cap->m_aPile.Add(pile->m_nIndex);
        m.m_aPile.Add(pile);
        auto* body = new CPunchMember();
        body->m_nKind = kPunchPile;
        body->m_aPile.Add(pile->m_nIndex);
        body->m_nBearId = 10000;
        m.m_aPunchMember.Add(body);
      }
    auto* cd = new CColumnDef();
    cd->B = cd->b = 250;
    cd->H = cd->h = 2400;
    cd->k = 1;
    cd->sect.SetShapeValue(1, 250, 2400, 0, 0, 0, 0, 0, 0, 0, 0);
    m.m_aColumnDef.Add(cd);
    auto* node = new CZivNode();
    node->SetIndex(0);
    node->SetPos(0, 0, 0);
    m.m_aZivNode.Add(node);
    auto* c = new CColumn();
    c->m_nIndex = 0;
    c->m_nDef = 0;
    c->m_nZivNode = 0;
    c->m_pt = c->m_ptCenter = gePoint2d(0, 0);
    m.m_aColumn.Add(c);
    node->AddColumnToNode(0);
  }
};

TEST(DaisMemberPunch, Ec2PilePerimeterDrawnInToAColumnTakesItsRaise) {
  // EN 1992-1-1 6.4.2(2), 6.4.4(2): u1 = 2400 at a = 475 takes 2d/a = 1900 / 475 = 4. k = 1 + √(200/950)
  // = 1.4588; ρl = 0.078 × 30^(2/3) / 500 = 0.00151 gives vRd,c = 0.2894 below vmin = 0.035 k^1.5 √30 =
  // 0.3378; VRd = 4 × 0.3378 × 2400 × 950 = 3080 kN over 1500: 2.054, alike for the four piles.
  FeaCapBesideAColumn t;
  const double k = 1 + std::sqrt(200.0 / 950.0);
  const double vmin = 0.035 * std::pow(k, 1.5) * std::sqrt(30.0);
  const double ratio = 4 * vmin * 2400 * 950 / 1500e3;
  EXPECT_NEAR(ratio, 2.054, 0.001);
  InitPunchWorkspace();
  for (CPunchMember* body : t.s.M().m_aPunchMember) {
    SCOPED_TRACE(body->m_aPile[0]);
    ResetPunchWorkspace();
    body->CalcuPunch(TestPunchInput());
    const PunchWorkspace& w = g_PunchWorkspace;
    EXPECT_NEAR(w.dUm, 2400.0, 1e-6);
    EXPECT_NEAR(w.dDirA[0], 475.0, 1e-6);
    const int g = FindMinPunchRatio(w);
    ASSERT_GE(g, 0);
    EXPECT_NEAR(w.pSectRec[g].dRatio, ratio, 1e-6);
  }
  for (int c = 0; c < 2; ++c) t.cap->GetCombResult(c)->RS_PilePunch = 50.0f;
  t.cap->CheckFeaPilePunch_EU(RunContextOf(t.s.M(), nullptr, g_CombKindLists, -1, {}));
  EXPECT_NEAR(DaisMemberPunchRatio(*t.cap), ratio, 1e-5);
}

}  // namespace
