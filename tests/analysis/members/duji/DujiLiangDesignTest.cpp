// Beams of beam-type footings: the rigid beam on springs and the section design of the three editions,
// against hand calculations.
#include <gtest/gtest.h>

#include <cmath>

#include "model/RunContext.h"
#include "stages/SoilOfRun.h"
#include "model/CLoadComb.h"
#include "fea/CFsbModel.h"
#include "analysis/members/duji/BeamFootings.h"
#include "analysis/model/ModelFixture.h"
#include "codes/MaterialStrength.h"
#include "members/duji/CDuji.h"
#include "members/duji/DujiLiangDesign.h"
#include "members/duji/DujiSteps.h"
#include "model/CColumn.h"
#include "model/CPointLoad.h"
#include "model/CZivNode.h"
#include "model/CurCalPara.h"

namespace {

// A 6000 × 2000 footing of kind 8 at the origin, its beam (500 × 1000) along x; columns at x = ±2500 on
// nodes 1 and 2 (node 0, the footing's own, has none). Dead load n1, n2 at the columns; C20, cover 50.
struct BeamFooting {
  MainModelScope s;
  CDuji* f = nullptr;

  BeamFooting(double n1, double n2, int code = 0, std::initializer_list<double> extraColumnsX = {}) {
    CBaseModel& m = s.M();
    m.m_nCodeType = code;
    AddNode(0, 0);
    AddColumnAt(-2500);
    AddColumnAt(2500);
    for (double x : extraColumnsX) AddColumnAt(x);
    f = AddOneBeamFooting(m);
    AddCases(m, {101});
    Load(1, n1);
    Load(2, n2);
  }
  void AddNode(double x, double y) { AddPlainNode(s.M(), x, y); }
  void AddColumnAt(double x) {
    CBaseModel& m = s.M();
    AddNode(x, 0);
    auto* c = new CColumn();
    c->m_nIndex = static_cast<int>(m.m_aColumn.GetSize());
    c->m_nZivNode = static_cast<int>(m.m_aZivNode.GetSize()) - 1;
    c->m_pt = c->m_ptCenter = gePoint2d(x, 0);
    m.m_aColumn.Add(c);
    m.m_aZivNode[c->m_nZivNode]->AddColumnToNode(c->m_nIndex);
  }
  void Load(int node, double n) {
    CLoad* l = s.M().m_aLoad[0];
    while (l->m_aPointLoad2.GetSize() <= node) l->m_aPointLoad2.Add(nullptr);
    auto* p = new CPointLoad();
    p->nNode = node;
    p->pt = s.M().m_aZivNode[node]->GetPos().To2d();
    p->dN = n;
    l->m_aPointLoad2[node] = p;
  }
  void Combine(int kind) {
    AddComb(s.M(), kind, {1.0});
    s.M().AddCombResults();
    BuildCombKindLists();
    s.M().CreateMemberResults();
  }
  CDujiLiangSect& Sect(int i) { return *f->m_pDujiLiang->m_pBeam1Sect[i]; }
};

// Midpoint sum Σ 0.06·X² over the 100 stations of a 6 m beam: 18 − 6·0.06²/12.
constexpr double kSumX2 = 18.0 - 6 * 0.06 * 0.06 / 12;

TEST(DujiLiangModel, StationsAndColumnOrder) {
  BeamFooting b(500, 500);
  DujiLiangCalc c;
  ASSERT_EQ(b.f->m_pDujiLiang->CalcuBeam1Model(*g_pCurModel, c), 1);
  EXPECT_EQ(c.nCol1, 0);
  EXPECT_EQ(c.nCol2, 1);
  EXPECT_DOUBLE_EQ(c.dX1, -2500);
  EXPECT_DOUBLE_EQ(c.dX2, 2500);
  EXPECT_NEAR(c.dXMid, 0, 1e-9);
  EXPECT_NEAR(c.aStation[0][0], -2970, 1e-9);
  EXPECT_NEAR(c.aStation[1][0], -2910, 1e-9);
  EXPECT_NEAR(c.aStation[99][0], 2970, 1e-9);
  EXPECT_NEAR(c.aStation[50][2], 60000, 1e-6);
  // Σc = 20000 kN/m³ × 6 m², ΣcX² = 20000 × kSumX2, the y row and column empty.
  EXPECT_NEAR(c.dStiff[8], 120000, 1e-6);
  EXPECT_NEAR(c.dStiff[0], 20000 * kSumX2, 1e-6);
  EXPECT_NEAR(c.dStiff[2], 0, 1e-6);
  EXPECT_EQ(c.dStiff[4], 0.0);
  // No second beam on kind 8.
  EXPECT_EQ(b.f->m_pDujiLiang->CalcuBeam2Model(*g_pCurModel, c), 0);
}

TEST(DujiLiangModel, ThreeColumnsInTheStripGiveNoModel) {
  BeamFooting b(500, 500, 0, {0.0});
  DujiLiangCalc c;
  EXPECT_EQ(b.f->m_pDujiLiang->CalcuBeam1Model(*g_pCurModel, c), 0);
  b.Combine(1);
  DesignAllDuji(RunContextOf(*g_pCurModel, g_pFsbModel, g_CombKindLists, g_nQuasiComb, SoilOfRun()));
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(b.Sect(i).m_nCombU, -1);
    EXPECT_EQ(b.Sect(i).m_fAsd, 0.0f);
  }
}

TEST(DujiLiangForce, SymmetricLoadsByHand) {
  BeamFooting b(500, 500);
  b.Combine(1);
  DujiLiangCalc c;
  ASSERT_EQ(b.f->m_pDujiLiang->CalcuBeam1Model(*g_pCurModel, c), 1);
  CalcuDujiLiangForce(*g_pCurModel, 0, c);
  // p = 1000 kN / 6 m² everywhere; 8 stations of 10 kN beyond each column. Shear by statics beside the
  // columns (no section: at their centres), 166.7 kN/m: outside 0.5 × 166.7 = 83.3, inside 83.3 − 500,
  // which governs; midway 3 × 166.7 − 500 = 0.
  for (int i : {0, 37, 99}) EXPECT_NEAR(c.aStation[i][3], 1000.0 / 6, 1e-6);
  EXPECT_NEAR(c.dV1, 500 - 500.0 / 6, 1e-6);
  EXPECT_NEAR(c.dV2, 500 - 500.0 / 6, 1e-6);
  EXPECT_NEAR(c.dM1, 20.8, 1e-6);
  EXPECT_NEAR(c.dM2, 20.8, 1e-6);
  EXPECT_NEAR(c.dMMid, -500, 1e-6);
  EXPECT_NEAR(c.dVMid, 0, 1e-6);
}

// Where the shears act, by statics on p = 1000 kN / 6 m = 166.7 kN/m (columns without a section: both faces
// at the centre). Columns at ±2500: overhang 0.5 × 166.7 = 83.3 < span 500 − 83.3 = 416.7, the inner face,
// 500 and 5500 from the beam's start. Columns moved to ±1000: overhang 2 × 166.7 = 333.3 > span
// 500 − 333.3 = 166.7, the outer face, at 2000 and 4000. Midway always at 3000.
TEST(DujiLiangForce, ShearSectionsByHand) {
  struct Case {
    double x, v;
    int face;
  } cases[] = {{2500, 500 - 500.0 / 6, kDujiLiangInnerFace}, {1000, 1000.0 / 3, kDujiLiangOuterFace}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.x);
    BeamFooting b(500, 500);
    b.s.M().m_aColumn[0]->m_pt = gePoint2d(-k.x, 0);
    b.s.M().m_aColumn[1]->m_pt = gePoint2d(k.x, 0);
    b.Combine(1);
    DujiLiangCalc c;
    ASSERT_EQ(b.f->m_pDujiLiang->CalcuBeam1Model(*g_pCurModel, c), 1);
    CalcuDujiLiangForce(*g_pCurModel, 0, c);
    EXPECT_NEAR(c.dV1, k.v, 1e-6);
    EXPECT_NEAR(c.dV2, k.v, 1e-6);
    const double at[3] = {3000 - k.x, 3000, 3000 + k.x};
    for (int i = 0; i < 3; ++i) {
      const DujiLiangShearAt a = DujiLiangShearSection(*g_pCurModel, *b.f->m_pDujiLiang, 1, i, 0);
      EXPECT_EQ(a.section, i == 1 ? kDujiLiangMidway : k.face);
      EXPECT_NEAR(a.at, at[i], 1e-6);
    }
    // No such combination, no second beam: no section.
    EXPECT_EQ(DujiLiangShearSection(*g_pCurModel, *b.f->m_pDujiLiang, 1, 0, 5).section, 0);
    EXPECT_EQ(DujiLiangShearSection(*g_pCurModel, *b.f->m_pDujiLiang, 2, 0, 0).section, 0);
  }
}

TEST(DujiLiangForce, UnequalLoadsTiltTheBeam) {
  BeamFooting b(300, 700);
  b.Combine(1);
  DujiLiangCalc c;
  ASSERT_EQ(b.f->m_pDujiLiang->CalcuBeam1Model(*g_pCurModel, c), 1);
  CalcuDujiLiangForce(*g_pCurModel, 0, c);
  // ΣF = 1000, ΣF·X = (700 − 300)·2.5 = 1000 kN·m: p = 1000/6 + 1000·X / kSumX2.
  EXPECT_NEAR(c.aStation[99][3], 1000.0 / 6 + 1000 * 2.97 / kSumX2, 1e-6);
  EXPECT_NEAR(c.aStation[0][3], 1000.0 / 6 - 1000 * 2.97 / kSumX2, 1e-6);
}

// GB 50010-2010 6.2.10 for a rectangle: As = α1·fc·b·h0·ξ / fy, ξ = 1 − √(1 − 2M/(α1·fc·b·h0²)).
double GbArea(double M, double fc, double fy, double b, double h0) {
  const double xi = 1 - std::sqrt(1 - 2 * M * 1e6 / (fc * b * h0 * h0));
  return fc * b * h0 * xi / fy;
}

TEST(DujiLiangDesign, ChineseCodesByHand) {
  BeamFooting b(500, 500);
  b.s.M().m_pCalPara->Safety = 1.1f;
  b.Combine(1);
  DesignAllDuji(RunContextOf(*g_pCurModel, g_pFsbModel, g_CombKindLists, g_nQuasiComb, SoilOfRun()));
  // C20 fc 9.6, grade 2 fy 300, h0 = 1000 − 60; sagging 1.1 × 20.8 at I and J, hogging 1.1 × 500 at M.
  const double fy = GetRebarDesignFy(CurOrMainCalParaPtr(), 2);
  EXPECT_NEAR(b.Sect(0).m_fAsdComb, GbArea(1.1 * 20.8, 9.6, fy, 500, 940), 0.01 * GbArea(1.1 * 20.8, 9.6, fy, 500, 940));
  EXPECT_NEAR(b.Sect(1).m_fAsuComb, GbArea(550, 9.6, fy, 500, 940), 0.01 * GbArea(550, 9.6, fy, 500, 940));
  EXPECT_NEAR(b.Sect(1).m_fMu, -550, 1e-3);
  EXPECT_EQ(b.Sect(1).m_nCombU, 0);
  EXPECT_EQ(b.Sect(0).m_nCombD, 0);
  // No hogging at I: the minimum 0.15 % of b·h.
  EXPECT_NEAR(b.Sect(0).m_fAsu, 0.0015 * 500 * 1000, 1e-3);
  EXPECT_NEAR(b.Sect(0).m_fRsu, 0.0015, 1e-7);
  // Shear limit 0.25·βc·fc·b·h0 (hw/b < 4) = 1128 kN; 1.1 × (500 − 83.3) = 458.3 kN at I is below it.
  EXPECT_NEAR(b.Sect(0).m_fVmax, 0.25 * 9.6 * 500 * 940 / 1000, 1.0);
  EXPECT_NEAR(b.Sect(0).m_fVComb, 1.1 * (500 - 500.0 / 6), 1e-3);
  EXPECT_EQ(b.Sect(0).m_fExcV, 0.0f);
}

TEST(DujiLiangDesign, EurocodeByHand) {
  BeamFooting b(500, 500, 1);
  b.s.M().m_pCalPara->Safety = 1.1f;  // no factor under Eurocode
  b.Combine(1);
  DesignAllDuji(RunContextOf(*g_pCurModel, g_pFsbModel, g_CombKindLists, g_nQuasiComb, SoilOfRun()));
  float fyk = 0, fykc = 0;
  GetRebarFyk(CurOrMainCalParaPtr(), 2, &fyk, &fykc);
  // EN 1992-1-1 rectangular block (αcc 0.85, γc 1.5, γs 1.15): z = d·(0.5 + √(0.25 − K/1.134)).
  const double d = 940, K = 500e6 / (500 * d * d * 20);
  const double z = std::min(d * (0.5 + std::sqrt(0.25 - K / 1.134)), 0.95 * d);
  const double as = 500e6 / (fyk / 1.15 * z);
  EXPECT_NEAR(b.Sect(1).m_fAsuComb, as, 0.01 * as);
  EXPECT_NEAR(b.Sect(1).m_fMu, -500, 1e-3);
  // No hogging at I: ρmin = max(0.0015, 0.078·20^(2/3)/fyk, 0.0013) on b·d.
  const double rhoMin = std::max({0.0015, 0.078 * std::pow(20.0, 2.0 / 3.0) / fyk, 0.0013});
  EXPECT_NEAR(b.Sect(0).m_fRsu, rhoMin, 1e-7);
  EXPECT_NEAR(b.Sect(0).m_fAsu, rhoMin * 500 * d, 0.5);
}

TEST(DujiLiangDesign, AciByHand) {
  BeamFooting b(500, 500, 2);
  b.Combine(1);
  DesignAllDuji(RunContextOf(*g_pCurModel, g_pFsbModel, g_CombKindLists, g_nQuasiComb, SoilOfRun()));
  float fyk = 0, fykc = 0;
  GetRebarFyk(CurOrMainCalParaPtr(), 2, &fyk, &fykc);
  // ACI 318M-14 22.2: Mn = Mu/0.9 = As·fy·(d − a/2), a = As·fy/(0.85·fc'·b).
  const double d = 940, Mn = 500e6 / 0.9, k = 0.85 * 20 * 500;
  const double as = (d - std::sqrt(d * d - 2 * Mn / k)) * k / fyk;
  EXPECT_NEAR(b.Sect(1).m_fAsuComb, as, 0.01 * as);
  EXPECT_EQ(b.Sect(1).m_nCombU, 0);
  // The shear limit of ACI 318M-14 22.5.1.2 with 22.5.5.1: Vmax = φ (0.17 + 0.66) √fc' bw d = 0.75·0.83·√20·500·940
  // = 1308.4 kN, kept with the governing shear as under the other editions; the shear is below it.
  EXPECT_EQ(b.Sect(0).m_nCombVmax, 0);
  EXPECT_NEAR(b.Sect(0).m_fVmax, 0.75 * 0.83 * std::sqrt(20.0) * 500 * 940 / 1000, 0.5);
  EXPECT_NEAR(b.Sect(0).m_fVComb, b.Sect(0).m_fV, 1e-3);
  EXPECT_EQ(b.Sect(0).m_fExcV, 0.0f);
  EXPECT_GT(b.Sect(0).GetAsv(), 0.0f);
}

TEST(DujiLiangDesign, AciSkipsAnUnclassedCombination) {
  BeamFooting b(500, 500, 2);
  b.Combine(3);  // quasi-permanent: none of the three classes
  DujiLiangCalc c;
  ASSERT_EQ(b.f->m_pDujiLiang->CalcuBeam1Model(*g_pCurModel, c), 1);
  CalcuDujiLiangForce(*g_pCurModel, 0, c);
  b.f->m_pDujiLiang->DesignBeam1_Asu(*g_pCurModel, g_CombKindLists, 0, c);
  b.f->m_pDujiLiang->DesignBeam1_Asv(*g_pCurModel, g_CombKindLists, 0, c);
  EXPECT_EQ(b.Sect(1).m_nCombU, -1);
  EXPECT_EQ(b.Sect(1).m_fAsu, 0.0f);
  EXPECT_EQ(b.Sect(1).m_fAsv1, 0.0f);
}

// A ratio of 0 returned with an area, or a utilisation of 0 with stirrups, must not divide by zero.
TEST(DujiLiangDesign, EurocodeZeroRatiosStayFinite) {
  EXPECT_NEAR(DujiLiangMinRatioArea_EC2(100, 0, 0.002), 100 / 0.0001 * 0.002, 1e-9);
  EXPECT_NEAR(DujiLiangMinRatioArea_EC2(100, 0.001, 0.002), 200, 1e-9);
  EXPECT_NEAR(DujiLiangMinRatioArea_EC2(100, 0.004, 0.002), 100, 1e-9);
  CDujiLiangSect s;
  UpdateDujiLiangShear_EC2(s, 0, 50, 500 * 940, 0.0, 120.0f, 80.0f);
  EXPECT_TRUE(std::isfinite(s.m_fVRatioDen));
  EXPECT_TRUE(std::isfinite(s.m_fVmax));
  EXPECT_EQ(s.m_fAsv1, 120.0f);
  EXPECT_EQ(s.m_fAsv2, 80.0f);
  // A later combination at r 0.2 still governs.
  UpdateDujiLiangShear_EC2(s, 1, 100, 500 * 940, 0.2, 10.0f, 10.0f);
  EXPECT_EQ(s.m_nCombVmax, 1);
  EXPECT_NEAR(s.m_fVmax, 100 / 0.2, 1e-3);
  // Over the limit the marker stays.
  UpdateDujiLiangShear_EC2(s, 2, 1000, 500 * 940, 1.5, 0.0f, 0.0f);
  EXPECT_EQ(s.m_fExcV, 99999.0f);
}

// A 6000 × 3000 footing of kind 9 at the origin: beam 1 (500 × 900) along y = +1000, beam 2 (400 × 800)
// along y = −1000. Either two columns at x = ±2500 on each beam (dead load n1 each on beam 1, n2 on beam 2),
// or a single column on the footing's own node between the beams.
struct TwoBeamFooting {
  MainModelScope s;
  CDuji* f = nullptr;

  TwoBeamFooting(bool columnsOnBeams, double n1, double n2) {
    CBaseModel& m = s.M();
    AddCases(m, {101});
    if (columnsOnBeams) {
      AddNode(0, 0);
      for (double y : {1000.0, -1000.0})
        for (double x : {-2500.0, 2500.0}) AddColumn(x, y, y > 0 ? n1 : n2);
    } else {
      AddColumn(0, 0, n1 + n2);
    }
    f = AddTwoBeamFooting(m);
    AddComb(m, 1, {1.0});
    m.AddCombResults();
    BuildCombKindLists();
    m.CreateMemberResults();
  }
  void AddNode(double x, double y) {
    CZivNode* n = new CZivNode();
    n->SetIndex(static_cast<int>(s.M().m_aZivNode.GetSize()));
    n->SetPos(x, y, 0);
    s.M().m_aZivNode.Add(n);
  }
  void AddColumn(double x, double y, double n) {
    CBaseModel& m = s.M();
    AddNode(x, y);
    const int node = static_cast<int>(m.m_aZivNode.GetSize()) - 1;
    auto* c = new CColumn();
    c->m_nIndex = static_cast<int>(m.m_aColumn.GetSize());
    c->m_nZivNode = node;
    c->m_pt = c->m_ptCenter = gePoint2d(x, y);
    m.m_aColumn.Add(c);
    m.m_aZivNode[node]->AddColumnToNode(c->m_nIndex);
    CLoad* l = m.m_aLoad[0];
    while (l->m_aPointLoad2.GetSize() <= node) l->m_aPointLoad2.Add(nullptr);
    auto* p = new CPointLoad();
    p->nNode = node;
    p->pt = gePoint2d(x, y);
    p->dN = n;
    l->m_aPointLoad2[node] = p;
  }
  CDujiLiangSect& Sect(int beam, int i) {
    return *(beam == 1 ? f->m_pDujiLiang->m_pBeam1Sect : f->m_pDujiLiang->m_pBeam2Sect)[i];
  }
};

TEST(DujiLiangDesign, BothBeamsOfAFourColumnFootingByHand) {
  TwoBeamFooting t(true, 500, 300);
  DesignAllDuji(RunContextOf(*g_pCurModel, g_pFsbModel, g_CombKindLists, g_nQuasiComb, SoilOfRun()));
  const double fy = GetRebarDesignFy(CurOrMainCalParaPtr(), 2);
  // Each beam alone on 6 m of springs, p = (2·N)/6 m²: M at the middle = N·1.5 − N·2.5 = −N;
  // beyond each column 8 stations of 0.06·p: M = 0.06·p·Σ(0.47 − 0.06·i), i = 0…7; the shear beside the
  // column on the span's side p·0.5 − N governs over the overhang's p·0.5.
  struct Row {
    int beam;
    double n, b, h0;
  } rows[] = {{1, 500, 500, 840}, {2, 300, 400, 740}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.beam);
    const double p = 2 * r.n / 6, vEnd = r.n - 0.5 * p, mEnd = 0.06 * p * 2.08;
    EXPECT_NEAR(t.Sect(r.beam, 1).m_fMu, -r.n, 1e-3);
    EXPECT_NEAR(t.Sect(r.beam, 1).m_fAsuComb, GbArea(r.n, 9.6, fy, r.b, r.h0), 0.01 * GbArea(r.n, 9.6, fy, r.b, r.h0));
    for (int i : {0, 2}) {
      EXPECT_NEAR(t.Sect(r.beam, i).m_fMd, mEnd, 1e-3);
      EXPECT_NEAR(t.Sect(r.beam, i).m_fAsdComb, GbArea(mEnd, 9.6, fy, r.b, r.h0),
                  0.01 * GbArea(mEnd, 9.6, fy, r.b, r.h0));
      EXPECT_NEAR(t.Sect(r.beam, i).m_fVComb, vEnd, 1e-3);
    }
  }
}

// A single column between the beams stands on neither strip: both beams keep their reset records.
TEST(DujiLiangDesign, ColumnBetweenTheBeamsLeavesThemUndesigned) {
  TwoBeamFooting t(false, 500, 300);
  DujiLiangCalc c;
  EXPECT_EQ(t.f->m_pDujiLiang->CalcuBeam1Model(*g_pCurModel, c), 0);
  EXPECT_EQ(t.f->m_pDujiLiang->CalcuBeam2Model(*g_pCurModel, c), 0);
  DesignAllDuji(RunContextOf(*g_pCurModel, g_pFsbModel, g_CombKindLists, g_nQuasiComb, SoilOfRun()));
  for (int beam : {1, 2})
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(t.Sect(beam, i).m_nCombU, -1);
      EXPECT_EQ(t.Sect(beam, i).m_fAsd, 0.0f);
      EXPECT_EQ(t.Sect(beam, i).m_fMu, 0.0f);
    }
}

}  // namespace
