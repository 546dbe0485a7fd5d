// One-way shear sections of pile caps by edition and the shear checks of caps analysed by plates, by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "stages/SoilOfRun.h"
#include "model/RunContext.h"
#include "analysis/fea/FeaPlateFixture.h"
#include "analysis/members/dais/DaisCapFixture.h"
#include "codes/MaterialStrength.h"
#include "fea/CFsbModel.h"
#include "model/CCalPara.h"
#include "members/dais/CDais.h"
#include "members/dais/CDaisSectEdition.h"
#include "members/dais/DaisDesign.h"
#include "members/dais/DaisSteps.h"
#include "members/pile/CPile.h"

namespace {

constexpr double kPi = std::numbers::pi;

// The cap's calculation type and its shear sections under an edition (0 Chinese codes, 1 EC2, 2 ACI).
std::vector<DaisShearSect> ShearSections(CDais& cap, int edition) {
  cap.CollectPiles(*g_pMainModel);
  cap.m_nCalcuType = cap.GetCalcuType(*g_pMainModel);
  std::vector<DaisPileRec> piles(8);
  std::vector<DaisShearSect> sects(16);
  int np = 0, n = 0;
  cap.MakePileBuffer(*g_pMainModel, piles.data(), np, 8);
  if (edition == 0) cap.MakeShearSects(*g_pMainModel, {piles.data(), static_cast<size_t>(np)}, sects.data(), n, 16);
  if (edition == 1) cap.MakeShearSects_EU(*g_pMainModel, {piles.data(), static_cast<size_t>(np)}, sects.data(), n, 16);
  if (edition == 2) cap.MakeShearSects_US(*g_pMainModel, {piles.data(), static_cast<size_t>(np)}, sects.data(), n, 16);
  sects.resize(n);
  return sects;
}

// Four piles under a 600 column (faces at ±300), h0 940, widths the cap's side. Chinese codes: the faces
// with the clear distance to the piles beyond; EC2: lines 0.2 w inside the piles' inner faces (centre −
// 0.3 w); ACI: the face moved out by d when a pile lies beyond, else a section through the pile centres
// that lie within d of the face.
TEST(DaisShearSections, KindsAndSpansOfARectangularCapByEdition) {
  struct Row {
    double side, pile;
    int edition, kind;
    double span;  // span, or the distance from the face under ACI
  };
  const Row rows[] = {
      {3000, 1000, 0, 0, 1000 - 300 - 200}, {3000, 1000, 1, 0, 1000 - 120 - 300}, {3000, 1000, 2, 1, 1000 - 300},
      {4000, 1500, 0, 0, 1500 - 300 - 200}, {4000, 1500, 1, 0, 1500 - 120 - 300}, {4000, 1500, 2, 0, 940},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.side << " " << r.edition);
    const double p = r.pile;
    OneCap t(r.side, r.side, 1000, 600, {{p, p}, {-p, p}, {-p, -p}, {p, -p}}, 400, false);
    const std::vector<DaisShearSect> s = ShearSections(*t.cap, r.edition);
    ASSERT_EQ(t.cap->m_nCalcuType, 16);
    ASSERT_EQ(s.size(), 4u);
    for (int k = 0; k < 4; ++k) {
      EXPECT_EQ(s[k].kind, r.kind);
      EXPECT_EQ(s[k].side, -1);
      EXPECT_NEAR(SectNormalAngle(s[k].line), k * kPi / 2, 1e-9);  // right, top, left, bottom
      EXPECT_NEAR(r.edition == 2 ? s[k].faceDist : s[k].span, r.span, 1e-6);
      EXPECT_NEAR(s[k].width, r.side, 1e-6);
      EXPECT_NEAR(s[k].depth, 940, 1e-9);
      EXPECT_EQ(s[k].outArea, 0.0);  // no plates
    }
    // The section lies at its span from the face (ACI kind 1: through the pile centres).
    const double at = r.edition == 0 ? 300 : 300 + r.span;
    EXPECT_NEAR(s[0].line.Point1().x, at, 1e-6);
  }
  OneCap one(2000, 2000, 1000, 600, {{0, 0}}, 400, false);
  for (int e = 0; e < 3; ++e) EXPECT_TRUE(ShearSections(*one.cap, e).empty()) << e;
}

// Two square piles of 400 at x = ±1000 under a 3000 × 1000 × 1000 cap: the faces x = ±300 (the y faces
// run along the pile line) with the clear span 500. l0/h = 1.15 × 1600 / 1000 = 1.84 makes them deep under
// the Chinese codes with design method 0 or 1 (depth 0.9 h = 900); a column over both piles leaves no span
// and the middle section, 1.5 h0 = 1410.
TEST(DaisShearSections, TwoPileCapsByEdition) {
  struct Row {
    int edition, method, kind, midKind;
    double depth, midDepth;
  };
  const Row rows[] = {{0, 1, 3, 5, 900, 900}, {0, 2, 3, 5, 940, 940}, {1, 1, 3, 5, 940, 940}, {2, 1, 5, 7, 940, 940}};
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.edition << " " << r.method);
    {
      OneCap t(3000, 1000, 1000, 600, {{1000, 0}, {-1000, 0}}, 400, false);
      t.s.M().m_pCalPara->iTwoPileDaisMethod = r.method;
      const std::vector<DaisShearSect> s = ShearSections(*t.cap, r.edition);
      ASSERT_EQ(t.cap->m_nCalcuType, 3);
      ASSERT_EQ(s.size(), 2u);
      for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(s[k].kind, r.kind);
        EXPECT_EQ(s[k].side, -1);
        EXPECT_NEAR(r.edition == 2 ? s[k].faceDist : s[k].span, 500, 1e-6);
        EXPECT_NEAR(s[k].depth, r.depth, 1e-9);
      }
      EXPECT_NEAR(s[0].line.Point1().x, 300, 1e-6);  // right face first, then the left one
      EXPECT_NEAR(s[1].line.Point1().x, -300, 1e-6);
      // Weight thickness: the full height at a deep section, else cover + depth + 10.
      EXPECT_NEAR(t.cap->GetShearSectHeight(t.s.M(), s[0]), 1000, 1e-9);
      DaisShearSect shallow = s[0];
      shallow.depth = 900;
      if (r.edition == 0 && r.method == 2) {
        EXPECT_NEAR(t.cap->GetShearSectHeight(t.s.M(), shallow), 960, 1e-9);
      }
    }
    OneCap wide(3000, 1000, 1000, 2800, {{1000, 0}, {-1000, 0}}, 400, false);
    wide.s.M().m_pCalPara->iTwoPileDaisMethod = r.method;
    const std::vector<DaisShearSect> s = ShearSections(*wide.cap, r.edition);
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].kind, r.midKind);
    EXPECT_EQ(s[0].side, 0);  // pile line along x
    EXPECT_NEAR(r.edition == 2 ? s[0].faceDist : s[0].span, 1410, 1e-6);
    EXPECT_NEAR(s[0].depth, r.midDepth, 1e-9);
    EXPECT_NEAR(s[0].width, 1000, 1e-6);
  }
}

// The design run checks a rigid two-pile cap's beam sections in its own pass under EC2 (kind 3) and ACI
// (kind 5): 1000 kN over two piles, 500 kN beyond each face, shear span 500.
TEST(DaisShearSections, TwoPilePassTakesTheEditionsKinds) {
  for (int edition : {1, 2}) {
    SCOPED_TRACE(edition);
    OneCap t(3000, 1000, 1000, 600, {{1000, 0}, {-1000, 0}}, 400, false);
    t.s.M().m_nCodeType = edition;
    t.SetLoad(0, 0, 0, 1000);
    t.Combine({{1, {1.0, 0.0}}});
    DesignAllDais(RunContextOf(t.s.M(), g_pFsbModel, g_CombKindLists, g_nQuasiComb, SoilOfRun()));
    const CDaisResult* r = t.cap->GetCombResult(0);
    ASSERT_NE(r, nullptr);
    EXPECT_NEAR(r->V, 500, 1e-3);
    EXPECT_LT(r->RS_Shear, 50.0f);
    if (edition == 1) {
      const auto* eu = dynamic_cast<const CDaisSectEU*>(t.cap->m_pSectEU);
      ASSERT_NE(eu, nullptr);
      ASSERT_EQ(eu->m_SecQ.GetSize(), 2);
      EXPECT_EQ(eu->m_SecQ[0].type, 3);
      EXPECT_NEAR(eu->m_SecQ[0].av, 500, 1e-3);
      EXPECT_NEAR(eu->m_SecQ[0].VEd1, 500, 1e-3);
    } else {
      const auto* us = dynamic_cast<const CDaisSectUS*>(t.cap->m_pSectUS);
      ASSERT_NE(us, nullptr);
      ASSERT_EQ(us->m_SecQ.GetSize(), 2);
      EXPECT_EQ(us->m_SecQ[0].type, 5);
      EXPECT_NEAR(us->m_SecQ[0].w, 500, 1e-3);
      EXPECT_NEAR(us->m_SecQ[0].VEd1, 500, 1e-3);
    }
  }
}

// EC2 pile lines beyond a face: piles of 600 whose centres lie 1200 and 1230 beyond the face x = 300 give
// one distance 1200 − 180 = 1020 (1050 lies within 50 mm of it); a pile behind the face gives none.
TEST(DaisShearSections, PileLineDistancesOfEc2) {
  OneCap t(5000, 5000, 1000, 600, {{1500, 0}}, 400, false);
  DaisPileRec piles[3];
  const double xs[3] = {1500, 1530, -1500};
  for (int i = 0; i < 3; ++i) {
    piles[i].lx = xs[i];
    piles[i].width = 600;
  }
  std::vector<double> d = {7.0};
  t.cap->GetPileShearLineDists_EU(t.s.M(), {piles, 3}, 0.0, d);
  ASSERT_EQ(d.size(), 1u);
  EXPECT_NEAR(d[0], 1020, 1e-9);
  t.cap->GetPileShearLineDists_EU(t.s.M(), {piles, 3}, kPi, d);  // the left face: only the pile at −1500
  ASSERT_EQ(d.size(), 1u);
  EXPECT_NEAR(d[0], 1500 - 180 - 300, 1e-9);
}

// The first step split by a line: x = 500 upwards across a 3000 square leaves 2000 × 3000 on its left and
// 1000 × 3000 on its right; the reversed line swaps them; a line missing the outline splits nothing.
TEST(DaisShearSections, SplitAreasOfTheFirstStep) {
  MainModelScope s;
  CDaisDef d;
  d.ns = 1;
  d.nstep = 1;
  d.m_aStep[0] = gePolygon2d({{1500, -1500}, {1500, 1500}, {-1500, 1500}, {-1500, -1500}});
  struct Row {
    geLine2d line;
    double left, right;
  };
  const Row rows[] = {{geLine2d({500, -1}, {500, 1}), 6e6, 3e6},
                      {geLine2d({500, 1}, {500, -1}), 3e6, 6e6},
                      {geLine2d({-1, 0}, {1, 0}), 4.5e6, 4.5e6},
                      {geLine2d({5000, -1}, {5000, 1}), 0, 0}};
  for (const Row& r : rows) {
    double left = -1, right = -1;
    d.CalcuSplitAreas(r.line, left, right);
    EXPECT_NEAR(left, r.left, 1e-3);
    EXPECT_NEAR(right, r.right, 1e-3);
  }
}

// A cap analysed by plates over two 1000 mm plates side by side (x 0..2000), shears Qx 30, Qy −40 kN/m in
// load case 0, combination 1.0 × dead.
class DaisPlateShear : public FeaPlateFixture {
 protected:
  CDais& Cap(double factor = 1.0) {
    AddCases(M(), {101});
    AddComb(M(), 1, {factor});
    P().m_nAverage_JDWJ = 2;
    P().Safety = 1.0f;
    P().nBHC[CCalPara::kDAIS] = 50;
    P().nBetonLevel[CCalPara::kDAIS] = 30;
    CFeaPlate* a = AddSquarePlate(1000);
    CFeaPlate* b = AddSquarePlate(1000);
    for (int k = 0; k < b->m_poly.NumVerts(); ++k) b->m_poly[k].x += 1000;
    b->m_pt.x += 1000;
    for (CFeaPlate* p : {a, b}) SetNodeCase(*p, 0, {.qx = 30, .qy = -40});
    def.ns = 1;
    def.nstep = 1;
    def.m_nHeight1 = 1000;
    def.m_aStep[0] = gePolygon2d({{2000, 0}, {2000, 1000}, {0, 1000}, {0, 0}});
    CDais* c = new CDais();
    c->m_nIndex = static_cast<int>(M().m_aDais.Add(c));
    c->m_pDef = &def;
    c->m_bFea = 1;
    c->m_nCalcuType = 17;
    c->m_aPlate.Add(a->m_nIndex);
    c->m_aPlate.Add(b->m_nIndex);
    auto* r = new CDaisResult();
    r->m_nKind = 1;
    c->m_aCombResult.Add(r);
    return *c;
  }
  void TearDown() override {
    for (CDais* c : M().m_aDais) c->m_pDef = nullptr;
    g_pFsbModel = savedFsb;
    FeaPlateFixture::TearDown();
  }
  // A waterproof-slab plate over four slab nodes whose shears are qx, qy (moments mx, my) in slab case 0
  // (dead).
  int AddSlabPlate(double qx, double qy, double mx = 0, double my = 0) {
    savedFsb = g_pFsbModel;
    g_pFsbModel = &fsb;
    auto* p = new CFeaPlate();
    p->m_bFsb = 1;
    const int k = static_cast<int>(fsb.m_aFeaPlate.Add(p));
    for (int i = 0; i < 4; ++i) {
      auto* n = new CFeaPoint();
      for (int c = 0; c < CFsbModel::kCaseCount; ++c) {
        auto* r = new CFeaPointResult();
        if (c == 0) r->dValue[4] = mx, r->dValue[5] = my, r->dValue[7] = qx, r->dValue[8] = qy;
        n->m_aCaseResult.Add(r);
      }
      p->m_aNode.Add(static_cast<int>(fsb.m_aFeaPoint.Add(n)));
    }
    return k;
  }
  CDaisDef def;
  CFsbModel fsb;
  CFsbModel* savedFsb = nullptr;
};

// Plate strips (kind 2, b 1000, h0 940, span 1.5 h0) on the line x = 500 through the first plate: V = 30 kN/m.
// GB 50007-2011 8.5.21 per metre: 0.7 βhs ft · 1000 · h0; EN 1992-1-1 6.2.2 with β = 1410 / 1880 = 0.75 and
// the minimum ratio; ACI 318M-14 22.5.5.1: 0.75 × 0.17 √fc′ b d.
TEST_F(DaisPlateShear, StripChecksByEdition) {
  CDais& c = Cap();
  DaisShearSect s;
  s.side = 0;
  s.line = geLine2d({500, -100}, {500, 1100});
  s.width = 1000;
  s.depth = 940;
  s.span = s.faceDist = 1.5 * 940;
  const double V = 30, len = 1.2;

  s.kind = 2;
  c.m_pSect = new CDaisSect();
  c.m_pSect->m_SecQ.SetSize(1);
  c.m_pSect->m_SecQ[0].RS = 50;
  c.CheckSectShear_GB(RunContextOf(M(), g_pFsbModel, g_CombKindLists, -1, {}), 0, {}, &s, 1);
  const double gb = 0.7 * std::pow(800.0 / 940, 0.25) * 1.43 * 1000 * 940 * 0.001 / V;
  EXPECT_NEAR(c.GetCombResult(0)->RS_Shear, gb, 1e-3);
  EXPECT_NEAR(c.GetCombResult(0)->V, V * len, 1e-4);  // per metre times the line's length
  EXPECT_NEAR(c.m_pSect->m_SecQ[0].V, V, 1e-4);
  EXPECT_EQ(c.m_pSect->m_SecQ[0].type, 2);

  auto* eu = new CDaisSectEU();
  eu->m_SecQ.SetSize(1);
  eu->m_SecQ[0].RS = 50;
  c.m_pSectEU = eu;
  c.CheckSectShear_EU(RunContextOf(M(), g_pFsbModel, g_CombKindLists, -1, {}), 0, {}, &s, 1);
  float fyk = 0, fykc = 0;
  GetRebarFyk(&P(), P().nSteelLevel[CCalPara::kDAIS], &fyk, &fykc);
  const double rho = std::max(0.078 * std::pow(30.0, 2.0 / 3.0) / fyk, 0.0013), k = 1 + std::sqrt(200.0 / 940);
  const double v = std::max(0.12 * k * std::cbrt(100 * rho * 30), 0.035 * std::pow(k, 1.5) * std::sqrt(30.0));
  EXPECT_NEAR(c.GetCombResult(0)->RS_Shear, v * 1000 * 940 / 1000 / (0.75 * V), 1e-3);
  EXPECT_NEAR(eu->m_SecQ[0].beta, 0.75, 1e-6);

  s.kind = 4;
  auto* us = new CDaisSectUS();
  us->m_SecQ.SetSize(1);
  us->m_SecQ[0].RS = 50;
  c.m_pSectUS = us;
  c.CheckSectShear_US(RunContextOf(M(), g_pFsbModel, g_CombKindLists, -1, {}), 0, {}, &s, 1);
  EXPECT_NEAR(c.GetCombResult(0)->RS_Shear, 0.1275 * std::sqrt(30.0) * 1000 * 940 / 1000 / V, 1e-3);
  EXPECT_NEAR(us->m_SecQ[0].w, 1410, 1e-3);
}

// The strips above with the strength typed 30.5 (the grade its whole part): EC2 and ACI take 30.5
// (ACI 0.1275·√30.5·940/30 = 22.06 where √30 gives 21.88).
TEST_F(DaisPlateShear, StripChecksTakeAStrengthWithDecimals) {
  CDais& c = Cap();
  P().dBetonStrength[CCalPara::kDAIS] = 30.5;
  DaisShearSect s;
  s.side = 0;
  s.line = geLine2d({500, -100}, {500, 1100});
  s.width = 1000;
  s.depth = 940;
  s.span = s.faceDist = 1.5 * 940;
  s.kind = 2;
  const double V = 30, fck = 30.5;
  auto* eu = new CDaisSectEU();
  eu->m_SecQ.SetSize(1);
  eu->m_SecQ[0].RS = 50;
  c.m_pSectEU = eu;
  c.CheckSectShear_EU(RunContextOf(M(), g_pFsbModel, g_CombKindLists, -1, {}), 0, {}, &s, 1);
  float fyk = 0, fykc = 0;
  GetRebarFyk(&P(), P().nSteelLevel[CCalPara::kDAIS], &fyk, &fykc);
  const double rho = std::max(0.078 * std::pow(fck, 2.0 / 3.0) / fyk, 0.0013), k = 1 + std::sqrt(200.0 / 940);
  const double v = std::max(0.12 * k * std::cbrt(100 * rho * fck), 0.035 * std::pow(k, 1.5) * std::sqrt(fck));
  EXPECT_NEAR(c.GetCombResult(0)->RS_Shear, v * 1000 * 940 / 1000 / (0.75 * V), 1e-3);
  s.kind = 4;
  auto* us = new CDaisSectUS();
  us->m_SecQ.SetSize(1);
  us->m_SecQ[0].RS = 50;
  c.m_pSectUS = us;
  c.CheckSectShear_US(RunContextOf(M(), g_pFsbModel, g_CombKindLists, -1, {}), 0, {}, &s, 1);
  EXPECT_NEAR(c.GetCombResult(0)->RS_Shear, 0.1275 * std::sqrt(fck) * 1000 * 940 / 1000 / V, 1e-3);
  EXPECT_GT(c.GetCombResult(0)->RS_Shear, 0.1275 * std::sqrt(30.0) * 1000 * 940 / 1000 / V + 0.1);
}

// Plate strips run through the plates of the largest shear envelope over the basic combinations: the
// second plate (Qx 50) for the x shear, the first (|Qy| 40) for the y shear, each cut to the outline.
TEST_F(DaisPlateShear, StripsThroughTheGoverningPlates) {
  CDais& c = Cap();
  SetNodeCase(*M().m_aFeaPlate[1], 0, {.qx = 50, .qy = -10});
  std::vector<DaisShearSect> s(4);
  int n = 0;
  c.MakeFeaShearSects(M(), {}, s.data(), n, 4);
  ASSERT_EQ(n, 2);
  const geLine2d expect[2] = {geLine2d({1500, 0}, {1500, 1000}), geLine2d({2000, 500}, {0, 500})};
  for (int k = 0; k < 2; ++k) {
    EXPECT_EQ(s[k].kind, 2);
    EXPECT_EQ(s[k].side, k);
    EXPECT_NEAR(s[k].line.Point1().DistanceTo(expect[k].Point1()), 0, 1e-6) << k;
    EXPECT_NEAR(s[k].line.Point2().DistanceTo(expect[k].Point2()), 0, 1e-6) << k;
    EXPECT_EQ(s[k].width, 1000);
    EXPECT_NEAR(s[k].depth, 940, 1e-9);
    EXPECT_NEAR(s[k].span, 1410, 1e-9);
  }
  n = 0;
  c.MakeFeaShearSects_US(M(), {}, s.data(), n, 4);
  ASSERT_EQ(n, 2);
  EXPECT_EQ(s[0].kind, 4);
  EXPECT_NEAR(s[0].faceDist, 1410, 1e-9);
  // The cap turned by 90°: its x axis is the plan y axis (u = y, v = −x). Along it the first plate
  // governs (|Qy| 40), across it the second (|Qx| 50); the strips stay in the cap's axes.
  c.m_dAng = kPi / 2;
  def.m_aStep[0] = gePolygon2d({{1000, -2000}, {1000, 0}, {0, 0}, {0, -2000}});
  n = 0;
  c.MakeFeaShearSects(M(), {}, s.data(), n, 4);
  ASSERT_EQ(n, 2);
  const geLine2d turned[2] = {geLine2d({500, -2000}, {500, 0}), geLine2d({1000, -1500}, {0, -1500})};
  for (int k = 0; k < 2; ++k) {
    EXPECT_NEAR(s[k].line.Point1().DistanceTo(turned[k].Point1()), 0, 1e-6) << k;
    EXPECT_NEAR(s[k].line.Point2().DistanceTo(turned[k].Point2()), 0, 1e-6) << k;
  }
}

// Shears a waterproof slab passes to a rectangular cap (combination 1.2 × dead, every combination takes the
// slab): the largest plate values and the edge means. Along the cap's angle the y-edge plates give E1;
// across it the x-edge plates; the opposite direction takes both lists. The leave-out switch gives zeros.
TEST_F(DaisPlateShear, WaterproofSlabShears) {
  CDais& c = Cap(1.2);
  P().nWaterLoad = 1;
  const double xy[8] = {2000, 0, 2000, 1000, 0, 1000, 0, 0};
  c.SetLocalOutline(gePoint2d(0, 0), xy, 4, 0.0);
  c.m_aFsbPlate.Add(AddSlabPlate(20, -5, 30, -10));
  c.m_aFsbEdgeY.Add(c.m_aFsbPlate[0]);
  struct Row {
    double angle, v1, v2, e1, e2;
  };
  // va = Qx cos θ + Qy sin θ, vb = Qy cos θ − Qx sin θ, × 1.2.
  const Row rows[] = {{0, 24, 6, 24, 0}, {kPi / 2, 6, 24, 0, 24}, {kPi, 24, 6, 24, 6}};
  for (const Row& r : rows) {
    double v[4] = {-1, -1, -1, -1};
    GetDaisFsbCombShear(RunContextOf(M(), g_pFsbModel, g_CombKindLists, -1, {}), c, 0, r.angle, &v[0], &v[1], &v[2],
                        &v[3]);
    const double expect[4] = {r.v1, r.v2, r.e1, r.e2};
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(v[k], expect[k], 1e-9) << r.angle << " " << k;
  }
  // Moments: the largest m1 (not below 0); the opposite direction takes the parallel branch.
  for (double angle : {0.0, kPi}) {
    double v[4] = {-1, -1, -1, -1};
    GetDaisFsbCombLoad(RunContextOf(M(), g_pFsbModel, g_CombKindLists, -1, {}), c, 0, angle, &v[0], &v[1], &v[2],
                       &v[3]);
    const double expect[4] = {36, 0, 36, 0};
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(v[k], expect[k], 1e-9) << angle << " " << k;
  }
  // GB 50007-2011 8.5.21 at a face x = 1000 (b0 1000, h0 940, span 500) with a pile of 100 kN beyond:
  // V = max(b0 V1, b0 E1 + 100) = 124 kN.
  DaisPileRec pile;
  pile.lx = 1600;
  pile.R = 100;
  DaisShearSect s;
  s.line = geLine2d({1000, -100}, {1000, 1100});
  s.width = 1000;
  s.depth = 940;
  s.span = 500;
  c.m_pSect = new CDaisSect();
  c.m_pSect->m_SecQ.SetSize(1);
  c.m_pSect->m_SecQ[0].RS = 50;
  c.CheckSectShear_GB(RunContextOf(M(), g_pFsbModel, g_CombKindLists, -1, {}), 0, {&pile, 1}, &s, 1);
  const double R = 1.75 / (500.0 / 940 + 1) * std::pow(800.0 / 940, 0.25) * 1.43 * 1000 * 940 * 0.001;
  EXPECT_NEAR(c.GetCombResult(0)->V, 124, 1e-4);
  EXPECT_NEAR(c.GetCombResult(0)->RS_Shear, R / 124, 1e-3);

  P().nCalOption |= 0x80;
  double v1 = -1, e1 = -1;
  GetDaisFsbCombShear(RunContextOf(M(), g_pFsbModel, g_CombKindLists, -1, {}), c, 0, 0.0, &v1, nullptr, &e1, nullptr);
  EXPECT_EQ(v1, 0.0);
  EXPECT_EQ(e1, 0.0);
}

// Bending at the face x = 1000 (b0 = chord 1000) with a pile of 100 kN 600 mm beyond and slab moments
// M1 = E1 = 1.2 × 30 = 36 kN·m/m at the normal: M = max(b0 M1, b0 E1 + 60) = 96 kN·m on the pile's side,
// max(36, 36 + 0) = 36 on the other.
TEST_F(DaisPlateShear, WaterproofSlabMomentsEnterTheBendingSections) {
  CDais& c = Cap(1.2);
  P().nWaterLoad = 1;
  P().nSteelLevel[CCalPara::kDAIS] = 3;
  const double xy[8] = {2000, 0, 2000, 1000, 0, 1000, 0, 0};
  c.SetLocalOutline(gePoint2d(0, 0), xy, 4, 0.0);
  c.m_aFsbPlate.Add(AddSlabPlate(20, -5, 30, -10));
  c.m_aFsbEdgeY.Add(c.m_aFsbPlate[0]);
  DaisPileRec pile;
  pile.lx = 1600;
  pile.ly = 500;
  pile.R = 100;
  double mx[2] = {};
  for (int side : {1, -1}) {
    DaisBendSect s;
    s.kind = 0;
    s.side = side;
    s.line = geLine2d({1000, -100}, {1000, 1100});
    s.width = s.chord = 1000;
    s.h0 = 940;
    c.m_pSect = new CDaisSect();
    c.m_pSect->m_SecM.SetSize(1);
    c.GetCombResult(0)->Mx = 0;
    c.DesignSectBending_GB(RunContextOf(M(), g_pFsbModel, g_CombKindLists, -1, {}), 0, {&pile, 1}, &s, 1);
    mx[side > 0 ? 0 : 1] = c.GetCombResult(0)->Mx;
    delete c.m_pSect;
    c.m_pSect = nullptr;
  }
  EXPECT_NEAR(std::max(mx[0], mx[1]), 96, 1e-4);
  EXPECT_NEAR(std::min(mx[0], mx[1]), 36, 1e-4);
  // Three-pile caps take max(M2, M + max(E1, E2)) along the cap's axes: max(0, 50 + 36).
  EXPECT_NEAR(AddDaisFsbTriMoment(RunContextOf(M(), g_pFsbModel, g_CombKindLists, -1, {}), c, 0, 50), 86, 1e-9);
}

// Net shear of a cap analysed by plates (section x = 0 upwards, piles on its right): reactions beyond less
// (soil 18 kPa + 25 kN/m³ × 1.0 m + dead 10 kPa) over A = 2 m², × the dead-load factor 1.3. The plain form
// leaves out the pile 100 mm away (below h0 / 4 = 235).
TEST_F(DaisPlateShear, NetShearLessTheWeightsBeyond) {
  CDais& c = Cap(1.3);
  c.m_dSoilG = 18;
  for (int i : c.m_aPlate) M().m_aFeaPlate[i]->m_dDead = 10;
  DaisPileRec piles[3];
  const double xs[3] = {1000, 100, -800}, rs[3] = {300, 200, 999};
  for (int i = 0; i < 3; ++i) {
    piles[i].lx = xs[i];
    piles[i].R = rs[i];
  }
  DaisShearSect s;
  s.kind = 0;
  s.side = -1;
  s.line = geLine2d({0, -1000}, {0, 1000});
  s.depth = 940;
  s.outArea = 2e6;
  const double weights = (18 * 2 + 1.0 * 2 * 25 + 10 * 2) * 1.3;
  EXPECT_NEAR(CalcuDaisNetShear(M(), c, 0, {piles, 3}, s), 300 - weights, 1e-6);
  EXPECT_NEAR(CalcuDaisNetShearEx(M(), c, 0, {piles, 3}, s), 500 - weights, 1e-6);
  c.m_bFea = 0;  // rigid cap: the reactions alone
  EXPECT_NEAR(CalcuDaisNetShearEx(M(), c, 0, {piles, 3}, s), 500, 1e-9);
  // The plan area beyond a line: the first step split (right of x = 500 upwards: 1500 × 1000), else the
  // plates whose centre lies on the side.
  EXPECT_NEAR(GetDaisAreaBySide(M(), c, geLine2d({500, -1}, {500, 1}), -1), 1.5e6, 1e-3);
  EXPECT_NEAR(GetDaisAreaBySide(M(), c, geLine2d({500, -1}, {500, 1}), 1), 0.5e6, 1e-3);
  EXPECT_NEAR(GetDaisAreaBySide(M(), c, geLine2d({5000, -1}, {5000, 1}), 1), 2e6, 1e-3);
  EXPECT_EQ(GetDaisAreaBySide(M(), c, geLine2d({5000, -1}, {5000, 1}), -1), 0.0);
}

}  // namespace
