// Footing placement, step outlines, beam axes and the beam records.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "analysis/model/ModelFixture.h"
#include "classlib/CArchive.h"
#include "model/CDijiCap.h"
#include "members/duji/CDuji.h"
#include "model/CCalPara.h"
#include "model/CColumn.h"
#include "model/CZivNode.h"
#include "platform/classlib/TempFolder.h"

namespace {

constexpr double kDeg = std::numbers::pi / 180.0;

// The index is read from the array size before the add, so it equals the node's position in
// m_aZivNode; the tests rely on that when they pass 0 or 1 as a footing's node.
CZivNode* Node(CBaseModel& m, double x, double y) {
  CZivNode* n = new CZivNode();
  n->SetIndex(static_cast<int>(m.m_aZivNode.GetSize()));
  n->SetPos(x, y, 0.0);
  m.m_aZivNode.Add(n);
  return n;
}

// Every definition gets two steps: a base of s0 × b0 × 400 and a 600 × 600 × 300 step on it.
// Footings refer to it by its position in m_aDujiDef, so the order of the AddDef calls matters.
CDujiDef* AddDef(CBaseModel& m, int kind, double s0, double b0) {
  auto* d = new CDujiDef();
  d->m_nKind = kind;
  d->m_nSteps = 2;
  d->m_dS[0] = s0, d->m_dB[0] = b0, d->m_dH[0] = 400;
  d->m_dS[1] = 600, d->m_dB[1] = 600, d->m_dH[1] = 300;
  m.m_aDujiDef.Add(d);
  return d;
}

// The angle comes in degrees and is stored in radians. Nothing is placed here: m_pt and the
// outline need a later CalcuDujiPos.
CDuji* AddFooting(CBaseModel& m, int node, int def, double ex, double ey, double angDeg) {
  auto* f = new CDuji();
  f->m_nIndex = static_cast<int>(m.m_aDuji.GetSize());
  f->m_nNode = node;
  f->m_nDef = def;
  f->m_dEx = ex, f->m_dEy = ey, f->m_dAng = angDeg * kDeg;
  m.m_aDuji.Add(f);
  return f;
}

TEST(DujiMember, PlacedAtTheNodeOrRelativeToItsColumn) {
  MainModelScope s;
  CBaseModel& m = s.M();
  AddDef(m, 2, 2400, 1800);
  Node(m, 1000, 2000);
  CDuji* f = AddFooting(m, 0, 0, 500, 0, 30);
  // With no column at the node, the offset runs along the footing's own turned axes: 500 at 30°
  // gives (1000 + 433.0, 2000 + 250).
  f->CalcuDujiPos(s.M());
  EXPECT_NEAR(f->m_pt.x, 1000 + 500 * std::cos(30 * kDeg), 1e-9);
  EXPECT_NEAR(f->m_pt.y, 2000 + 500 * std::sin(30 * kDeg), 1e-9);
  EXPECT_NEAR(f->m_dAng, 30 * kDeg, 1e-12);
  EXPECT_EQ(f->m_dEx, 500.0);

  // A column turned by 90° standing at the node.
  CZivNode* n = Node(m, 0, 0);
  auto* c = new CColumn();
  c->m_pt = gePoint2d(0, 0);
  c->m_dAng = 90 * kDeg;
  m.m_aColumn.Add(c);
  // The 0 is the column's position in m_aColumn, so the column has to be added to the model first.
  n->AddColumnToNode(0);
  CDuji* g = AddFooting(m, 1, 0, 500, 0, 30);
  // Before the call m_dAng holds the 30° relative to the column, afterwards the plan angle 90 + 30
  // = 120°. The centre lands at (−250, 433.0), while the eccentricities keep their values in the
  // footing's own axes.
  g->CalcuDujiPos(s.M());
  EXPECT_NEAR(g->m_dAng, 120 * kDeg, 1e-12);
  EXPECT_NEAR(g->m_pt.x, 500 * std::cos(120 * kDeg), 1e-9);
  EXPECT_NEAR(g->m_pt.y, 500 * std::sin(120 * kDeg), 1e-9);
  EXPECT_NEAR(g->m_dEx, 500.0, 1e-9);
  EXPECT_NEAR(g->m_dEy, 0.0, 1e-9);

  // Unturned base outline: (1200, 900), (−1200, 900), (−1200, −900), (1200, −900) about the centre.
  CDuji* h = AddFooting(m, 0, 0, 0, 0, 0);
  h->CalcuDujiPos(s.M());
  ASSERT_EQ(h->m_poly.NumVerts(), 4);
  const double corners[4][2] = {{1200, 900}, {-1200, 900}, {-1200, -900}, {1200, -900}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(h->m_poly[i].x, 1000 + corners[i][0], 1e-9) << i;
    EXPECT_NEAR(h->m_poly[i].y, 2000 + corners[i][1], 1e-9) << i;
  }
  EXPECT_DOUBLE_EQ(h->CalcuBaseArea(s.M()), 2400.0 * 1800);
  EXPECT_DOUBLE_EQ(h->GetTotH(s.M()), 700.0);
  EXPECT_EQ(h->IsBeamStyle(s.M()), 0);

  // The model holds a single definition, so index 5 must raise the invalid-argument error instead
  // of giving a pointer.
  h->m_nDef = 5;
  ExpectInvalidArg([&] { h->GetDefPtr(s.M()); });
}

// Bearing of a 2400 × 1800 footing, fak 180 kPa, ηb 0.3, ηd 1.6, d 1.5 m, γ = γm = 20 kN/m³:
// GB 50007-2011 5.2.4: fa = 180 + 0.3·20·max(1.8 − 3, 0) + 1.6·20·(1.5 − 0.5) = 212, GB 50011 4.2.3
// (fak 150 to 300) faE = 1.3·212 = 275.6; Eurocode: fa = faE = fak = 180; ACI: fa = 180, faE = 1.33·180 = 239.4.
TEST(DujiMember, BearingCapacityByEdition) {
  const struct {
    int edition;
    double fa, faE;
  } cases[] = {{0, 212.0, 275.6}, {1, 180.0, 180.0}, {2, 180.0, 239.4}};
  for (const auto& c : cases) {
    MainModelScope s;
    CBaseModel& m = s.M();
    m.m_nCodeType = c.edition;
    m.m_pCalPara->istander = 0;
    m.m_pCalPara->gama = m.m_pCalPara->gama0 = 20.0;
    AddDef(m, 2, 2400, 1800);
    Node(m, 0, 0);
    CDuji* f = AddFooting(m, 0, 0, 0, 0, 0);
    CDijiCap& cap = *f->m_pDijiCap;
    // The 1.8 m width is under 3 m, so amb adds nothing; the rise from 180 to 212 is all depth:
    // 1.6 · 20 · 1.0 = 32.
    cap.fk = 180, cap.amb = 0.3, cap.amd = 1.6, cap.dd = 1.5;
    f->CalcuBearingCapacity(s.M());
    EXPECT_NEAR(cap.fa, c.fa, 1e-9) << c.edition;
    EXPECT_NEAR(cap.faE, c.faE, 1e-9) << c.edition;
  }
}

TEST(DujiMember, StepOutlinesShiftAlongPlanAxesByTheEccentricity) {
  MainModelScope s;
  CBaseModel& m = s.M();
  CDujiDef* d = AddDef(m, 2, 2400, 1800);
  // The footing is turned by 90°, so an eccentricity that turned with it would show up in y. The
  // expected corners have it in x.
  d->m_nEcx = 100;
  Node(m, 0, 0);
  CDuji* f = AddFooting(m, 0, 0, 0, 0, 90);
  f->CalcuDujiPos(s.M());
  gePolygon2d top;
  f->GetBoundPlyGon(s.M(), 1, top);
  ASSERT_EQ(top.NumVerts(), 4);
  // The 600 square turned by 90° keeps its corners at ±300, moved by +100 along plan x.
  const double xs[4] = {-300, -300, 300, 300}, ys[4] = {300, -300, -300, 300};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(top[i].x, 100 + xs[i], 1e-9) << i;
    EXPECT_NEAR(top[i].y, ys[i], 1e-9) << i;
  }
  // The single point marks the polygon as untouched: with steps 0 and 1 defined, indices 2 and −1
  // are out of range and must leave the output as it was.
  gePolygon2d keep(std::vector<gePoint2d>{{1, 1}});
  f->GetBoundPlyGon(s.M(), 2, keep);
  f->GetBoundPlyGon(s.M(), -1, keep);
  EXPECT_EQ(keep.NumVerts(), 1);
}

TEST(DujiMember, BeamAxesOfBeamTypeFootings) {
  MainModelScope s;
  CBaseModel& m = s.M();
  CDujiDef* two = AddDef(m, 9, 3000, 4000);
  // Each beam axis lies 800 inside its edge of the 4000 side: y = ±(2000 − 800) = ±1200.
  two->m_nDis1 = two->m_nDis2 = 800;
  CDujiDef* one = AddDef(m, 8, 3000, 1000);
  // This flag turns the single beam along y, so its axis spans the 1000 side, from −500 to 500
  // through the centre.
  one->m_nBeamBearing = 1;
  AddDef(m, 2, 3000, 1000);
  Node(m, 10000, 0);
  const struct {
    int def;
    int beams;
    double b1[4], b2[4];
  } rows[] = {
      {0, 2, {-1500, 1200, 1500, 1200}, {-1500, -1200, 1500, -1200}},
      {1, 1, {0, -500, 0, 500}, {0, 0, 0, 0}},
  };
  for (const auto& r : rows) {
    CDuji* f = AddFooting(m, 0, r.def, 0, 0, 0);
    // Placement comes first because the beam axes are expected in plan coordinates, with the
    // node's x of 10000 included.
    f->CalcuDujiPos(s.M());
    f->CalcuDujiLiangPara(s.M());
    ASSERT_NE(f->m_pDujiLiang, nullptr);
    EXPECT_EQ(f->IsBeamStyle(s.M()), 1);
    EXPECT_EQ(f->m_pDujiLiang->m_nBeamNum, r.beams);
    EXPECT_EQ(f->m_pDujiLiang->m_nDujiIndex, f->m_nIndex);
    const geLine2d& l1 = f->m_pDujiLiang->m_lnBeam1;
    EXPECT_NEAR(l1.Point1().x, 10000 + r.b1[0], 1e-9);
    EXPECT_NEAR(l1.Point1().y, r.b1[1], 1e-9);
    EXPECT_NEAR(l1.Point2().x, 10000 + r.b1[2], 1e-9);
    EXPECT_NEAR(l1.Point2().y, r.b1[3], 1e-9);
    // The zeros in b2 of the one-beam row are only fillers, so the second axis is compared only
    // where two beams exist.
    if (r.beams == 2) {
      EXPECT_NEAR(f->m_pDujiLiang->m_lnBeam2.Point1().y, r.b2[1], 1e-9);
      EXPECT_NEAR(f->m_pDujiLiang->m_lnBeam2.Point2().x, 10000 + r.b2[2], 1e-9);
    }
  }
  CDuji* plain = AddFooting(m, 0, 2, 0, 0, 0);
  plain->CalcuDujiLiangPara(s.M());
  EXPECT_EQ(plain->m_pDujiLiang, nullptr);
}

TEST(DujiLiang, OneBeamFootingArchivesSixRecords) {
  TempFolder tmp;
  CDujiLiang a;
  a.m_nBeamNum = 1;
  a.m_pBeam1Sect[1]->m_fAsd = 900;
  // Only the combination field is set, in another section than m_fAsd; GetBeam1_Asu must still
  // find it.
  a.m_pBeam1Sect[2]->m_fAsuComb = 1200;
  a.m_pBeam1Sect[0]->m_nCombVmax = 3;
  EXPECT_EQ(a.GetBeam1_Asd(), 900.0f);
  EXPECT_EQ(a.GetBeam1_Asu(), 1200.0f);
  EXPECT_EQ(a.GetBeam2_Asu(), 0.0f);
  EXPECT_EQ(a.GetBeam2_Asd(), 0.0f);
  const auto bytes = tmp.Store([&](CArchive& ar) { a.Serialize(ar, kDujiVerNewest); });
  // Three sections for each of two beams are stored even though m_nBeamNum is 1: 6 records of 28
  // four-byte values, 672 bytes.
  ASSERT_EQ(bytes.size(), 6u * 28 * 4);
  CDujiLiang b;
  tmp.Load(bytes, [&](CArchive& ar) { b.Serialize(ar, kDujiVerNewest); });
  EXPECT_EQ(b.m_pBeam1Sect[1]->m_fAsd, 900.0f);
  EXPECT_EQ(b.m_pBeam1Sect[0]->m_nCombVmax, 3);
  EXPECT_EQ(b.m_pBeam2Sect[2]->m_fVRatioDen, 9999.0f);

  // A file of 20190808 has 25 values a record; the shear-limit record keeps its defaults.
  CDujiLiangSect one;
  one.m_fV = 55;
  one.m_nCombVmax = 4;
  const auto full = tmp.Store([&](CArchive& ar) { one.Serialize(ar, kDujiVerNewest); });
  // Keeps 100 of the 112 bytes. m_fV is among the first 25 values, m_nCombVmax among the three cut
  // off.
  std::vector<BYTE> old(full.begin(), full.begin() + 25 * 4);
  CDujiLiangSect back;
  tmp.Load(old, [&](CArchive& ar) {
    back.Serialize(ar, 20190808);
    // An older record must be read to its exact end; reading more or less would shift every record
    // after it.
    EXPECT_EQ(ar.GetBytesLeft(), 0u);
  });
  EXPECT_EQ(back.m_fV, 55.0f);
  EXPECT_EQ(back.m_nCombVmax, -1);
}

TEST(DujiLiang, RatioAccessors) {
  MainModelScope s;
  CDujiLiangSect r;
  EXPECT_EQ(r.GetRsu(), 0.0f);  // never designed
  // The larger ratio governs, 0.01 over the combination's 0.008.
  r.m_fAsu = 1000, r.m_fRsu = 0.01f, r.m_fRsuComb = 0.008f;
  EXPECT_FLOAT_EQ(r.GetRsu(), 0.01f);
  r.m_fAsuComp = 2000;  // top compression steel of the sagging record, twice the running area
  // The ratio grows with the governing area: 0.01 · 2000 / 1000 = 0.02.
  EXPECT_FLOAT_EQ(r.GetRsu(), 0.02f);
  r.m_fAsv1 = 100, r.m_fAsv2 = 150;
  EXPECT_FLOAT_EQ(r.GetAsv(), 150.0f);
  // The larger of the two stirrup areas, 150, is divided by the spacing held in the model's
  // parameters, hence the model argument.
  EXPECT_FLOAT_EQ(r.GetRsv(s.M()), 150.0f / s.M().m_pCalPara->m_nFBeamSteelSpace);
}

}  // namespace
