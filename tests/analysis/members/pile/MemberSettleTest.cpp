// Settlement of caps, footings, strips and piles through the shared point, and the piles' stiffness
// sources of the base model.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "analysis/model/ModelFixture.h"
#include "codes/AlgCode_5_5_9.h"
#include "members/dais/CDais.h"
#include "members/diliang/CDiliang.h"
#include "model/CDijiCap.h"
#include "members/duji/CDuji.h"
#include "members/pile/CPile.h"
#include "members/pile/CSoilModel.h"
#include "members/pile/CjBuilders.h"
#include "members/pile/CjModel.h"
#include "members/pile/MemberSettle.h"
#include "members/tiaoji/CTiaoji.h"
#include "model/CMaterial.h"
#include "model/CZivPoly.h"
#include "session/StagedRunEntries.h"
#include "platform/winapi/TempDir.h"
#include "winapi/Module.h"
#include "winapi/PathMap.h"
#include "model/CurCalPara.h"
#include "review/CjRunScope.h"
#include "analysis/model/DecoyGlobals.h"
#include "stages/CurrentRun.h"

namespace {

gePolygon2d Square(double side) {
  gePolygon2d p;
  const double h = side / 2;
  p.AddVertex(gePoint2d(-h, -h));
  p.AddVertex(gePoint2d(h, -h));
  p.AddVertex(gePoint2d(h, h));
  p.AddVertex(gePoint2d(-h, h));
  return p;
}

/// A model with one borehole of one layer (Es 10 MPa) down to −200 m.
class MemberSettle : public ::testing::Test {
 protected:
  void SetUp() override {
    g_pCurModel = &M();
    for (int i = 0; i < 8; ++i) {
      CMaterial* mat = new CMaterial;
      mat->E = 30000.0;
      M().m_aMaterial.Add(mat);
    }
    CPileDef* round = new CPileDef;
    round->means = 2;
    round->B = 600;
    M().m_aPileDef.Add(round);
    g_pSoilModel = new CSoilModel;
    CSoilData* h = new CSoilData;
    CSoilLayer* l = new CSoilLayer;
    l->m_dTop = 0.0;
    l->m_dBottom = -200.0;
    l->m_dEs = 10.0;
    l->m_dGamma = 18.0;
    h->m_aLayer.Add(l);
    g_pSoilModel->m_aBorehole.Add(h);
    g_pSoilModel->m_nMode = kSoilBoreholes;
  }
  void TearDown() override {
    delete g_pSoilModel;
    g_pSoilModel = nullptr;
  }
  CBaseModel& M() { return scope.M(); }
  CPile* AddPile(double kc, double cur) {
    CPile* p = new CPile;
    p->m_nDef = 0;
    p->m_dKc = kc;
    p->m_dCurK = cur;
    p->m_dLength = 20.0;
    M().m_aPile.Add(p);
    return p;
  }
  MainModelScope scope;
};

}  // namespace

TEST_F(MemberSettle, OwnLoadOfTenMetresSquareAsAppendixK) {
  // 10 m x 10 m at p0 100 kPa over Es 10 MPa: s' = 4 x 100/10 x 15 x 0.1369 = 82.1 mm (GB 50007-2011
  // Appendix K, z/b 1.5, deformation ratio 0.025). ψs(Es 10, p0 ≥ fak) = 1.0 − 3/8 x 0.6 = 0.775.
  constexpr double kS = 82.1;
  CCalPara& para = *M().m_pCalPara;
  struct Case {
    const char* member;
    double fCJXS;
    int appendixR;
    double psi;
  } cases[] = {
      {"footing", 1.2, 0, 1.2}, {"footing", 1.0, 0, 0.775}, {"strip", 1.2, 0, 1.2},
      {"strip", 1.0, 0, 0.775}, {"cap", 0.9, 1, 0.9},
  };
  CTiaojiDef* def = new CTiaojiDef;
  def->b = 10000;
  M().m_aTiaojiDef.Add(def);
  for (const Case& c : cases) {
    para.fCJXS = c.fCJXS;
    para.iEqualActionMethod = c.appendixR;
    double s = 0.0, stored = 0.0;
    {
      CjScope run;
      const std::string kind = c.member;
      if (kind == "footing") {
        CDuji f;
        f.m_poly = Square(10000);
        f.m_dP0 = 100.0;
        f.m_pDijiCap = new CDijiCap;
        f.m_pDijiCap->fk = 80.0;
        AddCjLoadOfDuji(*run.Model(), g_nQuasiComb, &f);
        s = f.CalcuSettleRun({run.Point(), run.Model(), g_pSoilModel, CurCalPara()});
        stored = f.m_dSettle;
      } else if (kind == "strip") {
        CTiaoji t;
        t.m_bLine = 1;
        t.m_line = geLine2d(gePoint2d(-5000, 0), gePoint2d(5000, 0));
        t.m_nDef = 0;
        t.m_dP0 = 100.0;
        t.fk = 80.0;
        AddCjLoadOfTiaoji(*run.Model(), M(), g_nQuasiComb, &t);
        s = t.CalcuSettleRun(M(), {run.Point(), run.Model(), g_pSoilModel, CurCalPara()});
        stored = t.m_dSettle;
      } else {
        CDais d;
        d.m_poly = Square(10000);
        d.m_dNetPress = 100.0;
        AddCjLoadOfDais(*run.Model(), CurrentRunContext(), &d);
        s = d.CalcuSettleRun(*g_pMainModel, {run.Point(), run.Model(), g_pSoilModel, CurCalPara()}, Code559Use().Table());
        stored = d.m_dSettle;
        EXPECT_EQ(d.GetLayerThick(CurCalPara()), 1.0);  // b 10 m
      }
      EXPECT_EQ(run.Point().m_nLayer, 15) << c.member;
    }
    EXPECT_NEAR(s, c.psi * kS, 0.02 * c.psi * kS) << c.member << " " << c.fCJXS;
    EXPECT_EQ(stored, s);
    EXPECT_EQ(g_pCjModel, nullptr);
    EXPECT_EQ(g_pCjDispPoint, nullptr);
  }
}

TEST_F(MemberSettle, RectangularFootingCapAndStripByCornerPoints) {
  // 2 m × 4 m at p0 100 kPa over 3.6 m of Es 10 MPa on a rigid layer, summed down to 3.6 m (GB 50007-2011
  // 5.3.5, Appendix K): four corner rectangles 2 m × 1 m, l/b 2, z/b 3.6, ᾱ = 0.1456 (Table K.0.1-2):
  // s' = 4 × 100 / 10 × 3.6 × 0.1456 = 20.97 mm; ψs "fCJXS" 1.2. (A square of the same area, corner side
  // 1.414 m, z/b 2.55, ᾱ 0.1523, would give 21.93 mm.)
  constexpr double kS = 4 * 100.0 / 10 * 3.6 * 0.1456;
  CCalPara& para = *M().m_pCalPara;
  para.fCJXS = 1.2;
  para.iEqualActionMethod = 1;
  para.bMinCalDepth = 1;
  para.dMinCalDepth = 3.6;
  CSoilData* hole = g_pSoilModel->m_aBorehole[0];
  hole->m_aLayer[0]->m_dBottom = -3.6;
  CSoilLayer* rigid = new CSoilLayer;
  rigid->m_dTop = -3.6, rigid->m_dBottom = -200.0, rigid->m_dEs = 1e7, rigid->m_dGamma = 20.0;
  hole->m_aLayer.Add(rigid);
  // The outline turned by the member's angle: 2 m along it, 4 m across.
  auto outline = [](double angleDeg) {
    const double a = angleDeg * std::numbers::pi / 180, c = std::cos(a), s = std::sin(a);
    gePolygon2d p;
    for (auto [u, v] : {std::pair{-1000.0, -2000.0}, {1000.0, -2000.0}, {1000.0, 2000.0}, {-1000.0, 2000.0}})
      p.AddVertex(gePoint2d(u * c - v * s, u * s + v * c));
    return p;
  };
  // Strip footing 2 m wide, 10 m long: corner rectangles 5 m × 1 m, l/b 5, z/b 3.6, ᾱ = 0.1583:
  // s' = 4 × 100 / 10 × 3.6 × 0.1583 = 22.80 mm. (The square of its 20 m², corner side 2.236 m, z/b 1.61,
  // ᾱ 0.193, would give 27.8 mm.)
  constexpr double kStrip = 4 * 100.0 / 10 * 3.6 * 0.1583;
  CTiaojiDef* def = new CTiaojiDef;
  def->b = 2000;
  M().m_aTiaojiDef.Add(def);
  const struct {
    const char* member;
    double angleDeg;
    double expected;
  } cases[] = {{"footing", 0.0, kS}, {"footing", 30.0, kS}, {"cap", 0.0, kS}, {"cap", 120.0, kS},
               {"strip", 0.0, kStrip}, {"strip", 75.0, kStrip}};
  for (const auto& c : cases) {
    const double a = c.angleDeg * std::numbers::pi / 180;
    double s = 0.0, sum = 0.0;
    {
      CjScope run;
      if (std::string(c.member) == "strip") {
        CTiaoji t;
        t.m_bLine = 1;
        t.m_line = geLine2d(gePoint2d(-5000 * std::cos(a), -5000 * std::sin(a)),
                            gePoint2d(5000 * std::cos(a), 5000 * std::sin(a)));
        t.m_nDef = 0;
        t.m_dP0 = 100.0;
        AddCjLoadOfTiaoji(*run.Model(), M(), g_nQuasiComb, &t);
        s = t.CalcuSettleRun(M(), {run.Point(), run.Model(), g_pSoilModel, CurCalPara()});
      } else if (std::string(c.member) == "footing") {
        CDuji f;
        f.m_poly = outline(c.angleDeg);
        f.m_dAng = a;
        f.m_dP0 = 100.0;
        AddCjLoadOfDuji(*run.Model(), g_nQuasiComb, &f);
        s = f.CalcuSettleRun({run.Point(), run.Model(), g_pSoilModel, CurCalPara()});
      } else {
        CDais d;
        d.m_poly = outline(c.angleDeg);
        d.m_dAng = a;
        d.m_dNetPress = 100.0;
        AddCjLoadOfDais(*run.Model(), CurrentRunContext(), &d);
        s = d.CalcuSettleRun(*g_pMainModel, {run.Point(), run.Model(), g_pSoilModel, CurCalPara()}, Code559Use().Table());
      }
      sum = run.Point().m_dSettle;
    }
    EXPECT_NEAR(sum, c.expected, 0.002 * c.expected) << c.member << " " << c.angleDeg;
    EXPECT_NEAR(s, 1.2 * sum, 1e-9) << c.member << " " << c.angleDeg;
  }
}

TEST_F(MemberSettle, LayerThicknessByWidthAndOwner) {
  CCalPara& para = *M().m_pCalPara;
  for (auto [b, dz] : {std::pair{2.0, 0.3}, {2.01, 0.6}, {4.0, 0.6}, {8.0, 0.8}, {8.5, 1.0}})
    EXPECT_EQ(LayerThickByWidth(para, b), dz) << b;
  para.bNoMaxLayerThick = 0;
  para.dMaxLayerThick = 0.5;
  EXPECT_EQ(LayerThickByWidth(para, 3.0), 0.5);
  para.bNoMaxLayerThick = 1;

  CPile* pile = AddPile(50000, 50000);
  EXPECT_EQ(pile->GetLayerThick(M()), 1.0);
  CDais* cap = new CDais;
  cap->m_poly = Square(3000);
  M().m_aDais.Add(cap);
  pile->m_nOwner = 10000;
  pile->m_nDais = 0;
  EXPECT_EQ(pile->GetLayerThick(M()), 0.6);  // a cap 3 m wide
  CZivPoly* z = new CZivPoly;
  z->m_dDeltaZ = 0.8;
  M().m_aZivPoly.Add(z);
  pile->m_nRegion = 0;
  EXPECT_EQ(pile->GetLayerThick(M()), 0.8);
  CDiliangGroup* g = new CDiliangGroup;
  g->m_dDz = 0.3;
  M().m_aDiliangGroup.Add(g);
  pile->m_nRegion = -1;
  EXPECT_EQ(pile->GetLayerThick(M()), 0.3);
}

TEST_F(MemberSettle, PileGroupCoefficientOfACap) {
  // 16 piles, sa/d 3, l/d 20, Bc/Lc 0.25: nb 2, ψe = 0.205 + 1 / (1.635 + 5.346) (JGJ 94-2008 5.5.9).
  SetProgramFolder(ToWindowsPath(VezaBinDir()));
  AlgCode_5_5_9 table;
  ASSERT_TRUE(table.IsLoaded());
  const double d = 600.0, side = 3.0 * 4.0 * d;  // A = (12 d)², sa/d = √A / (4 d)
  EXPECT_NEAR(PileGroupPsiE(&table, 16, side * side, d, 12.0, 14400.0, 3600.0), 0.205 + 1 / (1.635 + 5.346), 1e-9);
  // One row (4 piles of 1200 mm, Bc/Lc 0.25: nb = 1): C0 of sa/d 3, l/d 10, Lc/Bc 4.
  double c0 = 0, c1 = 0, c2 = 0;
  table.GetCoeff(3.0, 10.0, 4.0, &c0, &c1, &c2);
  EXPECT_EQ(PileGroupPsiE(&table, 4, side * side, 2 * d, 12.0, 14400.0, 3600.0), c0);
  EXPECT_EQ(PileGroupPsiE(&table, 0, 1e6, d, 12.0, 1000.0, 1000.0), 1.0);
  EXPECT_EQ(PileGroupPsiE(nullptr, 16, 1e6, d, 12.0, 1000.0, 1000.0), 1.0);
}

// JGJ 94-2008 5.5.9 takes the centre spacing of a regular layout; any other falls back to 5.5.10's area form.
TEST(RegularPileSpacing, GridsByTheirSpacingOtherLayoutsNone) {
  const struct {
    const char* what;
    std::vector<double> u, v;
    double sa;
  } cases[] = {
      {"2 x 2 at 1600", {-800, 800, 800, -800}, {-800, -800, 800, 800}, 1600},
      {"3 x 2 at 1200 by 1800", {-1200, 0, 1200, -1200, 0, 1200}, {-900, -900, -900, 900, 900, 900}, std::sqrt(1200.0 * 1800)},
      {"a row of 3 at 1000, 0.4 mm off", {-1000, 0, 1000.4}, {0, 0.4, 0}, 1000.2},
      {"two piles at 1800", {-900, 900}, {0, 0}, 1800},
      {"equilateral three", {0, -800, 800}, {924, -462, -462}, 0},
      {"L of three", {0, 1000, 0}, {0, 0, 1000}, 0},
      {"a row at 1000 and 1500", {0, 1000, 2500}, {0, 0, 0}, 0},
      {"a grid point twice", {0, 1000, 0, 1000, 0}, {0, 0, 1000, 1000, 0}, 0},
      {"one pile", {0}, {0}, 0},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(RegularPileSpacing(c.u.data(), c.v.data(), static_cast<int>(c.u.size())), c.sa, 1e-9) << c.what;
}

TEST_F(MemberSettle, PileDetailRecordAddsUp) {
  // 20 m, 600 mm pile under 2000 kN: se = ξe x 4.7157 mm with ξe by l/d 33.3 (JGJ 94-2008 5.5.14).
  CCalPara& para = *M().m_pCalPara;
  para.fCJXS_MDL = 1.2;
  CPile* pile = AddPile(50000, 50000);
  pile->m_dTopZ = -2.0;
  pile->m_dSettleLoad = 2000.0;
  cjModel settle;
  AddCjPileOfPile(settle, *g_pCurModel, pile);
  PileSettleDetail d;
  pile->CalcuSettle(CurrentRunContext(), d, 0, &settle);
  EXPECT_EQ(g_pCjDispPoint, nullptr);
  EXPECT_EQ(g_pCjModel, nullptr);
  ASSERT_EQ(settle.m_aPile.GetSize(), 1);  // not built here, not freed here
  const double xi = (20000.0 / 600 - 30) / 20 * 0.5 - (20000.0 / 600 - 50) / 20 * 0.6666666667;
  EXPECT_NEAR(d.se, xi * 4.71570, 1e-4);
  EXPECT_EQ(d.dz, 1.0);
  EXPECT_EQ(d.psi, 1.2);
  ASSERT_GT(d.n, 0);
  double sum = 0.0, depth = 0.0;
  for (int i = 0; i < d.n; ++i) {
    sum += d.ds[i];
    depth += d.h[i];
    EXPECT_EQ(d.Es[i], 10.0);
  }
  EXPECT_GT(d.sumS, 0.0);
  EXPECT_NEAR(sum, d.sumS, 1e-9);
  EXPECT_NEAR(depth, d.Zn, 1e-9);
  EXPECT_NEAR(d.s, 1.2 * d.sumS + d.se, 1e-12);
  // With the build flag and no quasi-permanent combination the model is empty: no stress at all.
  pile->CalcuSettle(CurrentRunContext(), d, 1);
  EXPECT_EQ(d.sumS, 0.0);
  EXPECT_EQ(g_pCjModel, nullptr);
}

// The staged run's stiffness entries on the run's model, the current one a decoy.
TEST_F(MemberSettle, BaseModelStiffnessFromTheSettlementModel) {
  const RunContext run = CurrentRunContext();
  EXPECT_EQ(HasSettleModelStiffness(run), 0);
  CPile* big = AddPile(50000, 80000);
  CPile* small = AddPile(500, 90);
  CPileKDef* rec = new CPileKDef;
  rec->m_nId = 7;
  rec->m_dKc = 60000;
  run.model.m_mapPileKDef.SetAt(7, rec);
  big->m_nKcDef = 7;
  const DecoyGlobals decoy;
  EXPECT_EQ(HasSettleModelStiffness(run), 1);  // 80000 counts, the soft pile's 90 does not
  UseSettleModelStiffness(run);
  EXPECT_EQ(big->m_nKcDef, -1);
  EXPECT_EQ(big->GetKnC(run.model), 80000.0);
  EXPECT_EQ(small->GetKnC(run.model), 500.0);
  big->m_dKc = 70000;
  UseNormalPileStiffness(run);
  EXPECT_EQ(big->m_dCurK, 70000.0);
  EXPECT_EQ(small->m_dCurK, 500.0);
  for (CPile* p : run.model.m_aPile) p->m_dCurK = 0.0;
  small->m_dCurK = 2000.0;  // below 999 kN/m the pile is not counted
  EXPECT_EQ(HasSettleModelStiffness(run), 0);
}
