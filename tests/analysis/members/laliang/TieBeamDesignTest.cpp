// Tie-beam records, lines and section design against hand calculations: GB 50010-2010 6.2.23, 6.3.4,
// 6.3.14, 8.5.1; ACI 318M-14 22.2; EN 1992-1-1 6.1.
#include <gtest/gtest.h>

#include <cmath>

#include "model/RunContext.h"
#include "TieBeamModel.h"
#include "session/StagedRunEntries.h"
#include "members/dais/CDais.h"
#include "feainput/writers/LaLiangWriter.h"
#include "members/laliang/LaliangSteps.h"
#include "analysis/model/DecoyGlobals.h"

namespace {

class TieBeamDesign : public ::testing::Test {
 protected:
  void SetUp() override {
    m_saved = g_pCurModel;
    g_pCurModel = &m;
    CCalPara& p = *m.m_pCalPara;
    const int k = CCalPara::kLL;
    p.nBetonLevel[k] = 30;  // C30: fc 14.3, ft 1.43
    p.nSteelLevel[k] = 4;   // HRB400: fy 360, fyk 400
    p.nGJLevel[k] = 2;      // HPB300: fyv 270
    p.nBHC[k] = 50;         // a = 60, h0 = 540
    p.MINGJ[k] = 0.0015;
  }
  void TearDown() override {
    FreeCombKindLists();
    g_pCurModel = m_saved;
  }
  // One tie beam 300 × 600 of 6 m between two column nodes, one dead case, combination 1.0 × dead.
  CLaliang& OneBeam() {
    b.Node(0, 0);
    b.Node(6000, 0);
    CLaliang* t = b.Tie(b.Line(0, 1, 0), b.Def(300, 600));
    b.Cases({101});
    b.Comb({1.0});
    return *t;
  }
  // The combination lists of the model as the run builds them, then the design, which takes the model
  // and lists by argument: the shared ones emptied meanwhile.
  static void Design(CBaseModel& model) {
    BuildCombKindLists();
    const DecoyGlobals decoy;
    DesignAllLaliang(model, decoy.Lists());
  }
  static void SetForces(CLaliang& t, int c, double mm, double v, double n) {
    CLaliangResult& r = *t.m_arrCaseResult[c];
    for (int s = 0; s < 9; ++s) {
      r.m_dM[s] = mm;
      r.m_dV[s] = v;
      r.m_dN[s] = n;
    }
  }

  CBaseModel m;
  CBaseModel* m_saved = nullptr;
  TieBeamModel b{m};
};

// Bending with axial tension, GB 50010-2010: pure bending αs = M/(fc b h0²), As = ξ fc b h0 / fy;
// large eccentricity 6.2.23-3 with Ne about the tension steel plus N/fy; small eccentricity 6.2.23-2
// As = N e' / (fy (h0 − a')); minimum 8.5.1 max(0.2 %, 0.45 ft/fy) of b·h = 360 mm².
TEST_F(TieBeamDesign, ChineseBendingWithTensionMatchesTheHandDesign) {
  struct Case {
    double m, n, top, btm;
  };
  auto pure = [](double mkNm) {
    const double as = mkNm * 1e6 / (14.3 * 300 * 540.0 * 540.0);
    return (1 - std::sqrt(1 - 2 * as)) * 14.3 * 300 * 540 / 360;
  };
  const double large = pure(120e-3 * (100e3 / 120 - 300 + 60)) + 120e3 / 360;  // 710.6
  const double small = 300e3 * (40e3 / 300 + 300 - 60) / (360 * 480.0);           // 648.1
  const double axial = 300e3 * 240 / (360 * 480.0);  // the other face designed for N alone: 416.7
  const Case cases[] = {
      {100, 0, 360, pure(100)}, {-100, 0, pure(100), 360}, {100, 120, 360, large}, {40, 300, axial, small}, {10, 0, 360, 360},
  };
  CLaliang& t = OneBeam();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "M " << c.m << " N " << c.n);
    SetForces(t, 0, c.m, 0, c.n);
    Design(m);
    const CLaliangSect& s = *t.m_pSect[4];
    // Positive M tensions the bottom; the other face is designed with M 0 and the same tension.
    EXPECT_NEAR(s.m_fAsTop, c.top, 0.005 * c.top);
    EXPECT_NEAR(s.m_fAsBtm, c.btm, 0.005 * c.btm);
    EXPECT_EQ(c.m > 0 ? s.m_nCombBtm : s.m_nCombTop, 0);
    float n = 0;
    ASSERT_TRUE((c.m > 0 ? s.m_mapBtm : s.m_mapTop).Lookup(0, n));
    EXPECT_FLOAT_EQ(n, static_cast<float>(c.n));
  }
  EXPECT_FALSE(std::isnan(t.m_pSect[0]->GetTopRatio()));
}

TEST_F(TieBeamDesign, RatioRaisedToTheTieBeamMinimumScalesTheArea) {
  CLaliang& t = OneBeam();
  SetForces(t, 0, 10, 0, 0);
  m.m_pCalPara->MINGJ[CCalPara::kLL] = 0.003;
  Design(m);
  EXPECT_NEAR(t.m_pSect[4]->m_fAsBtm, 0.003 * 300 * 600, 0.5);
  EXPECT_FLOAT_EQ(t.m_pSect[4]->m_fRsBtm, 0.003f);
}

TEST_F(TieBeamDesign, ImportanceFactorOnlyOnNonSeismicBasicCombinations) {
  CLaliang& t = OneBeam();
  b.Cases({105});  // an earthquake case: results added for the beam
  m.m_aLoadComb.DeepRemoveAll();
  m.m_aCombResult.DeepRemoveAll();
  b.Comb({1.0, 0.0});
  SetForces(t, 0, 100, 0, 0);
  m.m_pCalPara->Safety = 1.1f;
  Design(m);
  const double as = 110e6 / (14.3 * 300 * 540.0 * 540.0);
  EXPECT_NEAR(t.m_pSect[4]->m_fAsBtm, (1 - std::sqrt(1 - 2 * as)) * 14.3 * 300 * 540 / 360, 3.0);  // 593.2
  // The same forces in a seismic combination (earthquake case at 0.5, no forces of its own) take no γ0,
  // only the γRE 0.75 of bending (GB 50010-2010 11.1.6).
  m.m_aLoadComb.DeepRemoveAll();
  m.m_aCombResult.DeepRemoveAll();
  b.Comb({1.0, 0.5});
  Design(m);
  const double plain = 0.75 * 100e6 / (14.3 * 300 * 540.0 * 540.0);
  EXPECT_NEAR(t.m_pSect[4]->m_fAsBtm, (1 - std::sqrt(1 - 2 * plain)) * 14.3 * 300 * 540 / 360, 3.0);  // 398.1
}

// Stirrups GB 50010-2010 6.3.4 with αcv 0.7 and 6.3.14: Asv/s = (V − 0.7 ft b h0 + 0.2 N) / (fyv h0);
// minimum 9.2.9 0.24 ft/fyv b s; section limit 6.3.1 0.25 fc b h0 = 579.15 kN.
TEST_F(TieBeamDesign, ChineseStirrupsMatchTheHandDesign) {
  CLaliang& t = OneBeam();
  struct Case {
    double v, n;
  };
  for (const Case& c : {Case{300, 0}, Case{300, 120}}) {
    SCOPED_TRACE(c.n);
    SetForces(t, 0, 0, c.v, c.n);
    Design(m);
    const CLaliangSect& s = *t.m_pSect[2];
    const double asv = (c.v * 1e3 - 0.7 * 1.43 * 300 * 540 + 0.2 * c.n * 1e3) / (270 * 540.0) * 200;
    EXPECT_NEAR(s.m_fAsv1, asv, 0.005 * asv);
    EXPECT_NEAR(s.m_fAsv2, 0.24 * 1.43 / 270 * 300 * 200, 0.1);
    EXPECT_NEAR(s.m_fVmax, 0.25 * 14.3 * 300 * 540 / 1000, 0.5);
    EXPECT_NEAR(s.m_fVChk, c.v, 1e-3);
    float n = -1;
    ASSERT_TRUE(s.m_mapShear.Lookup(0, n));
    EXPECT_FLOAT_EQ(n, static_cast<float>(c.n));
    EXPECT_EQ(s.m_nCombV, 0);
  }
}

// ACI 318M-14 22.2 with φ 0.9: Rn = Mu/(φ b d²), ρ = 0.85 fc'/fy (1 − √(1 − 2 Rn/(0.85 fc'))) = 0.010369,
// As = 1679.8 mm². EN 1992-1-1 with fcd = 0.85 × 30 / 1.5, fyd = 400/1.15: μ = M/(b d² fcd),
// As = (1 − √(1 − 2μ)) b d fcd / fyd = 1802.4 mm².
TEST_F(TieBeamDesign, AciAndEurocodeBendingMatchTheHandDesign) {
  CLaliang& t = OneBeam();
  SetForces(t, 0, 300, 0, 0);
  m.m_nCodeType = 2;
  Design(m);
  EXPECT_NEAR(t.m_pSect[4]->m_fAsBtm, 1679.8, 0.005 * 1679.8);
  m.m_nCodeType = 1;
  Design(m);
  EXPECT_NEAR(t.m_pSect[4]->m_fAsBtm, 1802.4, 0.005 * 1802.4);
  for (int code : {1, 2}) {  // no shear at all: finite records
    m.m_nCodeType = code;
    Design(m);
    EXPECT_TRUE(std::isfinite(t.m_pSect[4]->m_fVmax)) << code;
    EXPECT_TRUE(std::isfinite(t.m_pSect[4]->m_fVRatioDen)) << code;
  }
}

// EN 1992-1-1 3.1.6(1): the bending takes the project's αcc, the value the books print. M 300, b 300, d 540:
// fcd = αcc·30/1.5, μ = M/(b d² fcd), As = (1 − √(1 − 2μ))·b·d·fcd/(400/1.15): 1802.4 (0.85), 1764.3 (1.00).
TEST_F(TieBeamDesign, EurocodeBendingTakesTheProjectsAlphaCc) {
  CLaliang& t = OneBeam();
  SetForces(t, 0, 300, 0, 0);
  m.m_nCodeType = 1;
  for (const auto& [acc, as] : {std::pair{0.85, 1802.4}, std::pair{1.0, 1764.3}}) {
    m.m_pCalPara->EuroConcreteCoef = acc;
    Design(m);
    EXPECT_NEAR(t.m_pSect[4]->m_fAsBtm, as, 0.005 * as) << acc;
  }
}

// ACI 318M-14 22.4 with axial tension, φ 0.9, fc' 30, fy 400, d 540, a' 60 (h/2 − a = 240):
// M 76, N 208: e = 365 > 240, the block takes 76 − 208·0.24 = 26.08 kN·m: 0.85·30·300·a·(540 − a/2) = 26.08/0.9
//   gives a = 7.061, As = (7650·a + 208000/0.9)/400 = 712.8;
// M 40, N 300: e = 133.3 ≤ 240, As = 300000/0.9·(133.3 + 240)/(400·480) = 648.1;
// the other face, M 0: 208000/0.9·240/(400·480) = 288.9 and 416.7 for N 300, below 9.6.1.2's
// 1.4/400·300·540 = 567; without tension the bending alone (M 76: 398.6 < 567).
TEST_F(TieBeamDesign, AciBendingTakesTheAxialTension) {
  struct Case {
    double m, n, btm, top;
  } cases[] = {{76, 208, 712.8, 567.0}, {40, 300, 648.1, 567.0}, {76, 0, 567.0, 567.0}};
  CLaliang& t = OneBeam();
  m.m_nCodeType = 2;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "M " << c.m << " N " << c.n);
    SetForces(t, 0, c.m, 0, c.n);
    Design(m);
    const CLaliangSect& s = *t.m_pSect[4];
    EXPECT_NEAR(s.m_fAsBtm, c.btm, 0.005 * c.btm);
    EXPECT_NEAR(s.m_fAsTop, c.top, 0.005 * c.top);
    EXPECT_NEAR(s.m_fRsBtm, c.btm / (300 * 540.0), 0.005 * c.btm / (300 * 540.0));
  }
}

TEST_F(TieBeamDesign, ShearEnvelopeScoresShearPlusAFifthOfTheTension) {
  CLaliang& t = OneBeam();
  b.Cases({102});
  b.Comb({0.0, 1.0});
  SetForces(t, 0, 0, 100, -50);  // larger shear, compression
  SetForces(t, 1, 0, 80, 150);   // smaller shear, tension: 80 + 0.2 × 150 = 110 > 100
  const int list[] = {0, 1};
  double v[9], tt[9], n[9];
  int comb[9];
  t.GetMaxVWithComb(m, v, tt, n, comb, list, 2);
  EXPECT_EQ(comb[3], 1);
  EXPECT_DOUBLE_EQ(v[3], 80.0);
  EXPECT_DOUBLE_EQ(n[3], 150.0);
  t.GetMaxVWithComb(m, v, tt, n, comb, list, 1);
  EXPECT_EQ(comb[3], 0);
  EXPECT_DOUBLE_EQ(n[3], 0.0);  // compression counts as 0
}

TEST_F(TieBeamDesign, CombinationSkipsSmallCoefficientsAndShortLists) {
  CLaliang& t = OneBeam();
  b.Cases({102});
  SetForces(t, 0, 10, 0, 0);
  SetForces(t, 1, 1e6, 0, 0);
  CLaliangResult r;
  CDoubleArray coffs;
  coffs.Add(1.2);
  r.Combine(t.m_arrCaseResult, coffs);  // fewer coefficients than cases
  EXPECT_EQ(r.m_dM[0], 0.0);
  coffs.Add(0.0009);
  r.Combine(t.m_arrCaseResult, coffs);
  EXPECT_DOUBLE_EQ(r.m_dM[0], 12.0);
  double mm[9];
  int comb[9];
  const int list[] = {0};
  t.GetMinMWithComb(m, mm, comb, list, 1);  // all moments positive: 0 and the first combination
  EXPECT_EQ(mm[5], 0.0);
  EXPECT_EQ(comb[5], 0);
  EXPECT_THROW(t.MakeCombResult(m, 5), CInvalidArgException*);
}

TEST_F(TieBeamDesign, LinesJoinCollinearEqualBeamsAndGiveTheDesignLength) {
  struct Case {
    double bottom2;
    int lines;
    double length0;
  };
  for (const Case& c : {Case{-1.0, 1, 12000.0}, Case{-1.0 - 2e-6, 2, 6000.0}, Case{-1.0 + 1e-7, 1, 12000.0}}) {
    SCOPED_TRACE(c.bottom2);
    CBaseModel local;
    g_pCurModel = &local;
    TieBeamModel lb(local);
    lb.Node(0, 0);
    lb.Node(6000, 0);
    lb.Node(12000, 0);
    const int def = lb.Def(300, 600);
    lb.Tie(lb.Line(0, 1, 0), def);
    lb.Tie(lb.Line(1, 2, 0), def, 0, 0, c.bottom2);
    BuildLaliangMacros(local);
    ASSERT_EQ(local.m_aLaliangMacro.GetSize(), c.lines);
    local.m_aLaliang[0]->m_nMacro = 0;
    EXPECT_NEAR(local.m_aLaliang[0]->GetDesignLength(local), c.length0, 1e-6);
    EXPECT_NEAR(local.m_aLaliangMacro[0]->m_pt.x, c.length0 / 2, 1e-6);
    EXPECT_EQ(local.m_aLaliangMacro[0]->m_nNode1, 0);
    EXPECT_EQ(local.m_aLaliangMacro[0]->m_nNode2, c.lines == 1 ? 2 : 1);
    EXPECT_EQ(local.m_aZivNode[0]->GetElemOnNode()->m_aLaliangMacro.GetSize(), 1);
    g_pCurModel = &m;
  }
}

TEST_F(TieBeamDesign, AxialForceOfALineIsItsLargestOrZeroWithAHingedMember) {
  for (const int hinge : {0, 2}) {
    SCOPED_TRACE(hinge);
    CBaseModel local;
    g_pCurModel = &local;
    TieBeamModel lb(local);
    lb.Node(0, 0);
    lb.Node(6000, 0);
    lb.Node(12000, 0);
    const int def = lb.Def(300, 600);
    lb.Tie(lb.Line(0, 1, 0), def);
    lb.Tie(lb.Line(1, 2, 0), def)->m_nHinge = hinge;
    lb.Cases({101});
    BuildLaliangMacros(local);
    ASSERT_EQ(local.m_aLaliangMacro.GetSize(), 1);
    SetForces(*local.m_aLaliang[0], 0, 0, 0, 30);
    SetForces(*local.m_aLaliang[1], 0, 0, 0, -10);
    local.m_aLaliang[1]->m_arrCaseResult[0]->m_dN[7] = 55;
    EqualizeLaliangAxialForce(RunContextOf(local, nullptr, CCombKindLists(), -1, {}));
    for (const CLaliang* t : local.m_aLaliang)
      for (double n : t->m_arrCaseResult[0]->m_dN) EXPECT_EQ(n, hinge != 0 ? 0.0 : 55.0);
    g_pCurModel = &m;
  }
}

// Support rule of the frame model: a node with one tie beam or a column is fixed; two tie beams without
// either are not; the column stiffness share ignores a hinged end.
TEST_F(TieBeamDesign, SupportNodesAndHingedEndStiffness) {
  b.Node(0, 0, false);
  b.Node(6000, 0, false);
  b.Node(9000, 0, false);
  b.Node(9000, 3000, true);
  const int def = b.Def(300, 600);
  b.Tie(b.Line(0, 1, 0), def);
  CLaliang* second = b.Tie(b.Line(1, 2, 0), def);
  b.Tie(b.Line(2, 3, 1), def);
  EXPECT_EQ(CLaLiangWriter::IsSupportNode(m, 0, 0), 1);  // its only tie beam
  EXPECT_EQ(CLaLiangWriter::IsSupportNode(m, 1, 0), 0);  // two tie beams, nothing else
  EXPECT_EQ(CLaLiangWriter::IsSupportNode(m, 3, 2), 1);  // a column
  double wx = 0, wy = 0;
  second->GetEndStiffness(m, 1, 0.0, wx, wy);
  EXPECT_NEAR(wx, 300 * 600.0 * 600 * 600 / 12 / 3000, 1e-6);
  EXPECT_NEAR(wy, 0.0, 1e-6);
  second->m_nHinge = 1;
  second->GetEndStiffness(m, 1, 0.0, wx, wy);
  EXPECT_EQ(wx, 0.0);
  second->GetEndStiffness(m, 2, 0.0, wx, wy);
  EXPECT_GT(wx, 0.0);
}

}  // namespace

namespace {

TEST_F(TieBeamDesign, FailedTransferSkipsTheDesignAndCrackMomentsTakeDeadAndLive) {
  CLaliang& t = OneBeam();
  b.Cases({102});
  SetForces(t, 0, 100, 0, 0);
  SetForces(t, 1, -7, 0, 0);
  SetLaliangTransferState(0);
  BuildCombKindLists();
  DesignAllLaliangBars(RunContextOf(m, nullptr, g_CombKindLists, -1, {}));
  EXPECT_EQ(t.m_pSect[4]->m_fAsBtm, 0.0f);  // nothing designed on forces that were never computed
  EXPECT_EQ(t.m_fCrackM[4][0], 0.0f);
  SetLaliangTransferState(1);
  BuildCombKindLists();
  {
    // The run's model and lists handed down, the current ones a decoy.
    const RunContext run = RunContextOf(m, nullptr, g_CombKindLists, -1, {});
    const DecoyGlobals decoy;
    DesignAllLaliangBars(run);
  }
  EXPECT_GT(t.m_pSect[4]->m_fAsBtm, 0.0f);
  EXPECT_EQ(t.m_fCrackM[4][0], 100.0f);
  EXPECT_EQ(t.m_fCrackM[4][1], -7.0f);
  SetLaliangTransferState(-1);
}

}  // namespace

namespace {

// A node with two tie beams and no column inside a pile cap (top at -2.0 + 1.0 m): fixed when the beam
// bottom is not above the cap top and no tie-beam path inside the cap reaches a column.
TEST_F(TieBeamDesign, CapNodeIsASupportUnlessTheBeamSitsAboveOrAColumnIsReachedInside) {
  struct Case {
    double bottom;
    bool columnInside;
    int support;
  };
  for (const Case& c : {Case{-1.0, false, 1}, Case{-0.5, false, 0}, Case{-1.5, true, 0}}) {
    SCOPED_TRACE(testing::Message() << c.bottom << " " << c.columnInside);
    CBaseModel local;
    g_pCurModel = &local;
    TieBeamModel lb(local);
    lb.Node(0, 0, false);
    lb.Node(6000, 0);
    lb.Node(-6000, 0);
    const int def = lb.Def(300, 600);
    lb.Tie(lb.Line(2, 0, 0), def, 0, 0, c.bottom);
    lb.Tie(lb.Line(0, 1, 0), def, 0, 0, c.bottom);
    if (c.columnInside) lb.Tie(lb.Line(0, lb.Node(500, 500), 1), def, 0, 0, c.bottom);
    CDaisDef def2;
    def2.m_nHeight1 = 600;
    def2.m_nHeight2 = 400;
    auto* cap = new CDais();
    cap->m_pDef = &def2;
    cap->m_dBotElevat = -2.0;
    const double xy[] = {-1200, -1200, 1200, -1200, 1200, 1200, -1200, 1200};
    cap->SetOutline(xy, 4);
    local.m_aDais.Add(cap);
    local.m_aZivNode[0]->AddDaisToNode(0);
    EXPECT_EQ(CLaLiangWriter::IsSupportNode(local, 0, 0), c.support);
    EXPECT_EQ(CLaLiangWriter::IsLinkedToColumnInCap(local, 0, 0), c.columnInside ? 1 : 0);
    local.m_aDais.RemoveAll();
    delete cap;
    g_pCurModel = &m;
  }
}

}  // namespace

namespace {

// Quarter arcs of radius 6 m about node 0: each member's axis is its chord (6√2 m) with the mid point
// on the arc; the two concentric members form one line whose arc runs over the half circle and whose
// length adds the chords.
TEST_F(TieBeamDesign, ArcMembersTakeTheirChordAndJoinOnOneCircle) {
  b.Node(0, 0, false);
  b.Node(6000, 0);
  b.Node(0, 6000);
  b.Node(-6000, 0);
  const int def = b.Def(300, 600);
  for (const auto& [from, to] : {std::pair{1, 2}, {2, 3}}) {
    auto* g = new CZivLine();
    g->SetIndex(static_cast<int>(m.m_aZivLine.GetSize()));
    g->SetBgZivNode(from);
    g->SetEdZivNode(to);
    g->SetAxisID(0);
    g->SetArcCenter(0);
    m.m_aZivLine.Add(g);
    g->CalcuZivLinePos(m);
    b.Tie(g->GetIndex(), def);
  }
  const CLaliang& first = *m.m_aLaliang[0];
  EXPECT_EQ(first.m_bArc, 1);
  EXPECT_NEAR(first.GetLength(), 6000 * std::sqrt(2.0), 1e-6);
  EXPECT_NEAR(first.m_pt.x, 6000 / std::sqrt(2.0), 1e-6);
  EXPECT_NEAR(first.m_pt.y, 6000 / std::sqrt(2.0), 1e-6);
  BuildLaliangMacros(m);
  ASSERT_EQ(m.m_aLaliangMacro.GetSize(), 1);
  const CLaliangMacro& line = *m.m_aLaliangMacro[0];
  EXPECT_EQ(line.m_bArc, 1);
  EXPECT_NEAR(line.GetLength(m), 2 * 6000 * std::sqrt(2.0), 1e-6);
  EXPECT_NEAR(line.m_pt.x, 0.0, 1e-6);
  EXPECT_NEAR(line.m_pt.y, 6000.0, 1e-6);
  EXPECT_NEAR(line.m_line.Length(), 12000.0, 1e-6);
  // An offset moves an arc beam to the radius 6000 ∓ 100 and a straight one 100 mm off its grid line.
  CLaliang& t = *m.m_aLaliang[0];
  t.m_nEc = 100;
  t.CalcuLaliangPos(m);
  EXPECT_NEAR(std::fabs(t.m_arc.Radius() - 6000.0), 100.0, 1e-6);
  const int straight = b.Line(1, 3, 1);
  CLaliang* s = b.Tie(straight, def);
  s->m_nEc = 100;
  s->CalcuLaliangPos(m);
  EXPECT_NEAR(std::fabs(s->m_line.Point1().y), 100.0, 1e-6);
  EXPECT_NEAR(s->GetLength(), 12000.0, 1e-6);
}

}  // namespace

namespace {

// Stirrups within s = 200 mm, HPB300 (fyk 300), d = 540: ACI 318M-14 22.5.5.1, 22.5.7.1 and 22.5.10.5.3
// with φ 0.75: Av = (Vu/φ − 0.17 (1 + Nu/(3.5 Ag)) √fc' b d) s / (fyt d), Nu negative in tension;
// EN 1992-1-1 6.8 with cot θ = 1, z = 0.9 d: Asw = VEd s / (z fywk/1.15).
TEST_F(TieBeamDesign, AciAndEurocodeStirrupsMatchTheHandDesign) {
  struct Case {
    int code;
    double n, asv;
  };
  const double aci0 = (300e3 / 0.75 - 0.17 * std::sqrt(30.0) * 300 * 540) / (300 * 540.0) * 200;  // 307.6
  const double aciT = (300e3 / 0.75 - 0.17 * (1 - 120e3 / (3.5 * 180e3)) * std::sqrt(30.0) * 300 * 540) /
                      (300 * 540.0) * 200;  // 343.1
  const double ec2 = 300e3 / (0.9 * 540 * 300 / 1.15) * 200;  // 473.3
  CLaliang& t = OneBeam();
  for (const Case& c : {Case{2, 0, aci0}, Case{2, 120, aciT}, Case{1, 0, ec2}}) {
    SCOPED_TRACE(testing::Message() << c.code << " N " << c.n);
    m.m_nCodeType = c.code;
    SetForces(t, 0, 0, 300, c.n);
    Design(m);
    EXPECT_NEAR(t.m_pSect[6]->m_fAsv1, c.asv, 0.005 * c.asv);
    EXPECT_EQ(t.m_pSect[6]->m_nCombV, 0);
  }
}

// Two rows under ACI: (1) Vu 300, no axial force: Av = (300e3/0.75 − 0.17·√30·300·540)/(300·540)·200 = 307.6;
// (2) Vu 280 with 300 kN tension: Vc·(1 − 300e3/(3.5·180e3)) (22.5.7.1): Av = (373333 − 79013)/162000·200 =
// 363.4 governs. The book's row prints V, N and the combination that the printed Asv comes from: row (2).
TEST_F(TieBeamDesign, AciStirrupRecordIsTheRowThatGovernsTheArea) {
  b.Node(0, 0);
  b.Node(6000, 0);
  CLaliang& t = *b.Tie(b.Line(0, 1, 0), b.Def(300, 600));
  b.Cases({101, 102});
  b.Comb({1.0, 0.0});
  b.Comb({0.0, 1.0});
  SetForces(t, 0, 0, 300, 0);
  SetForces(t, 1, 0, 280, 300);
  m.m_nCodeType = 2;
  Design(m);
  const CLaliangSect& s = *t.m_pSect[6];
  const double av = (280e3 / 0.75 - 0.17 * (1 - 300e3 / (3.5 * 180e3)) * std::sqrt(30.0) * 300 * 540) / (300 * 540.0) * 200;
  EXPECT_NEAR(s.GetAsv(), av, 0.005 * av);
  EXPECT_EQ(s.m_nCombV, 1);
  float v = 0, n = 0;
  ASSERT_TRUE(s.m_mapShear.Lookup(3, v));
  ASSERT_TRUE(s.m_mapShear.Lookup(0, n));
  EXPECT_NEAR(v, 280.0, 1e-3);
  EXPECT_NEAR(std::fabs(n), 300.0, 1e-3);
}

// fc' typed 30.5 (the grade 30): ACI stirrups (300e3/0.75 − 0.17·√30.5·300·540)/(300·540)·200 = 306.05
// where √30 gives 307.60; the Chinese design keeps C30 (Vmax 0.25·14.3·300·540).
TEST_F(TieBeamDesign, AciStirrupsTakeAStrengthWithDecimalsAndTheChineseCodesTheirGrade) {
  m.m_pCalPara->dBetonStrength[CCalPara::kLL] = 30.5;
  CLaliang& t = OneBeam();
  SetForces(t, 0, 0, 300, 0);
  m.m_nCodeType = 2;
  Design(m);
  const double aci = (300e3 / 0.75 - 0.17 * std::sqrt(30.5) * 300 * 540) / (300 * 540.0) * 200;
  EXPECT_NEAR(t.m_pSect[6]->m_fAsv1, aci, 0.3);
  EXPECT_GT(std::fabs(t.m_pSect[6]->m_fAsv1 - 307.60), 1.0);
  m.m_nCodeType = 0;
  Design(m);
  EXPECT_NEAR(t.m_pSect[2]->m_fVmax, 0.25 * 14.3 * 300 * 540 / 1000, 0.5);
}

}  // namespace

namespace {

TEST_F(TieBeamDesign, EqualGoverningValuesGoToTheLaterCombination) {
  for (const int code : {0, 1, 2}) {
    SCOPED_TRACE(code);
    CBaseModel local;
    *local.m_pCalPara = *m.m_pCalPara;
    g_pCurModel = &local;
    TieBeamModel lb(local);
    lb.Node(0, 0);
    lb.Node(6000, 0);
    CLaliang* t = lb.Tie(lb.Line(0, 1, 0), lb.Def(300, 600));
    lb.Cases({101, 102});
    lb.Comb({1.0, 0.0});
    lb.Comb({0.0, 1.0});
    SetForces(*t, 0, -150, 0, 0);
    SetForces(*t, 1, -150, 0, 0);
    local.m_nCodeType = code;
    Design(local);
    EXPECT_EQ(t->m_pSect[4]->m_nCombTop, 1);
    g_pCurModel = &m;
  }
}

}  // namespace
