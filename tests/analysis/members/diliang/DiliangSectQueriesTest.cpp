// Haunch stations and their parts along beam elements, column-face values, and the queries and summaries over
// a beam's nine section records.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "feainput/writers/VarSections.h"
#include "model/CCalPara.h"
#include "members/diliang/CDiliang.h"
#include "model/CBaseModel.h"
#include "model/CColumn.h"
#include "model/CColumnDef.h"
#include "model/CColumnPierDef.h"
#include "model/CZivNode.h"
#include "DiliangFixture.h"

namespace {

struct Station {
  double x, w, h;
};

class DiliangSectQueries : public DiliangModel {
 protected:
  // One 6000 mm beam, web 500 × 1000, from node 0 to node 1.
  void SetUp() override {
    Def(500, 1000);
    const int a = Node(0, 0), b = Node(6000, 0);
    beam = M().m_aDiliang[Beam(a, b, Axis(), 0, 3)];
  }
  std::vector<Station> Stations(const wchar_t* text) {
    beam->SetStrY(text);
    int n = 0;
    double x[CDiliang::kMaxHaunchStations], w[CDiliang::kMaxHaunchStations], h[CDiliang::kMaxHaunchStations];
    beam->GetHaunchStations(M(), n, x, w, h);
    std::vector<Station> out;
    for (int i = 0; i < n; ++i) out.push_back({x[i], w[i], h[i]});
    return out;
  }
  static void ExpectStations(const std::vector<Station>& got, const std::vector<Station>& want, const char* label) {
    ASSERT_EQ(got.size(), want.size()) << label;
    for (size_t i = 0; i < want.size(); ++i) {
      EXPECT_NEAR(got[i].x, want[i].x, 1e-9) << label << " station " << i;
      EXPECT_NEAR(got[i].w, want[i].w, 1e-9) << label << " station " << i;
      EXPECT_NEAR(got[i].h, want[i].h, 1e-9) << label << " station " << i;
    }
  }
  CDiliangSect& Sect(int i) { return *beam->m_pSect[i]; }
  CDiliang* beam = nullptr;
};

TEST_F(DiliangSectQueries, HaunchStationsFromTheRecords) {
  struct Case {
    const char* label;
    const wchar_t* text;
    std::vector<Station> want;
  } cases[] = {
      {"no haunch", L"", {{0, 500, 1000}, {1, 500, 1000}}},
      // Vertical at the start node 0 (+1): 600 long, 200 deeper at the support, 100 at the far end.
      {"vertical at the start", L"1,0,600,200,100,0,0,0", {{0, 500, 1200}, {0.1, 500, 1100}, {1, 500, 1000}}},
      // Horizontal at the end node 1 (+1): the longer side 600 counts; widths 500 + 100 + 150, 500 + 50 + 25.
      {"horizontal at the end", L"2,1,300,100,50,600,150,25", {{0, 500, 1000}, {0.9, 575, 1000}, {1, 750, 1000}}},
      {"both kinds at the start",
       L"1,0,600,200,100,0,0,0,1,1,1200,100,0,0,100,0",
       {{0, 500, 1200}, {0.1, 500, 1100}, {0, 700, 1000}, {0.2, 500, 1000}, {1, 500, 1000}}},
      {"a record of another node", L"7,0,600,200,100,0,0,0", {{0, 500, 1000}, {1, 500, 1000}}},
      // Values read as integers (their leading part); a third record is not read.
      {"decimals and a third record",
       L"1,0,600.9,200.5,100,0,0,0,2,0,1200,300,0,0,0,0,1,0,3000,900,0,0,0,0",
       {{0, 500, 1200}, {0.1, 500, 1100}, {0.8, 500, 1000}, {1, 500, 1300}}},
  };
  for (const Case& c : cases) ExpectStations(Stations(c.text), c.want, c.label);
}

TEST_F(DiliangSectQueries, HaunchStationsOfTheCalculationSectionUnderItsOption) {
  CDiliangDef calc;
  calc.SetSectPara(800, 1000, 800, 0, 0, 0);
  beam->m_pSectDef = &calc;
  ExpectStations(Stations(L"1,0,600,200,100,0,0,0"), {{0, 500, 1200}, {0.1, 500, 1100}, {1, 500, 1000}}, "option off");
  M().m_pCalPara->nCalOption |= 0x100;
  ExpectStations(Stations(L"1,0,600,200,100,0,0,0"), {{0, 800, 1200}, {0.1, 800, 1100}, {1, 800, 1000}}, "option on");
  beam->m_pSectDef = nullptr;
  ExpectStations(Stations(L""), {{0, 500, 1000}, {1, 500, 1000}}, "no calculation section");
  beam->m_nDef = 3;
  ExpectInvalidArg([&] { Stations(L""); });
}

TEST(DiliangVarSect, PartOfTheStationsBetweenTwoFractions) {
  // A 600 mm haunch 200 deeper at the support and 100 at its far end, on 6000 mm.
  const double x[] = {0, 0.1, 1}, w[] = {500, 500, 500}, h[] = {1200, 1100, 1000};
  struct Case {
    double a, b;
    int varies;
    std::vector<Station> want;
  } cases[] = {
      {0, 0.05, 1, {{0, 500, 1200}, {1, 500, 1150}}},
      // The haunch end at (0.1 − 0.05) / 0.45 of the part; 1100 − 100 × 0.4 / 0.9 at 0.5.
      {0.05, 0.5, 1, {{0, 500, 1150}, {1.0 / 9.0, 500, 1100}, {1, 500, 1100 - 100 * 0.4 / 0.9}}},
      // A part ending on the haunch end keeps no third station there.
      {0.0, 0.1, 1, {{0, 500, 1200}, {1, 500, 1100}}},
      {-0.2, 0.5, 0, {}},
      {0.5, 1.2, 0, {}},
  };
  for (const Case& c : cases) {
    int n = -1;
    double rx[5], rw[5], rh[5];
    EXPECT_EQ(GetVarSectStations(c.a, c.b, 3, x, w, h, n, rx, rw, rh), c.varies) << c.a << ".." << c.b;
    ASSERT_EQ(n, static_cast<int>(c.want.size())) << c.a << ".." << c.b;
    for (int i = 0; i < n; ++i) {
      EXPECT_NEAR(rx[i], c.want[i].x, 1e-9);
      EXPECT_NEAR(rh[i], c.want[i].h, 1e-9);
    }
  }
  // A constant section does not vary anywhere.
  const double flat[] = {1000, 1000, 1000};
  int n = -1;
  double rx[5], rw[5], rh[5];
  EXPECT_EQ(GetVarSectStations(0.0, 0.5, 3, x, w, flat, n, rx, rw, rh), 0);
  EXPECT_EQ(n, 0);
}

// The beam elements 0-2000 and the reversed 2000-0 along the haunched beam (600 mm, 200 deeper at node 0).
TEST_F(DiliangSectQueries, ElementAgainstTheBeamTakesTheStationsFromItsOwnStart) {
  beam->SetStrY(L"1,0,600,200,0,0,0,0");
  CFeaBeam* along = M().m_aFeaBeam[beam->m_aFeaBeam[0]];
  CFeaBeam* against = M().m_aFeaBeam[beam->m_aFeaBeam[1]];
  against->m_line.Set(gePoint2d(2000, 0), gePoint2d(0, 0));
  CVarSectionArray sections;
  std::vector<int> number;
  BuildDiliangVarSections(*g_pCurModel, g_pFsbModel, sections, number, 3, false);
  ASSERT_EQ(sections.size(), 2u);
  const CVarSection& a = *sections[static_cast<size_t>(number[static_cast<size_t>(along->m_nIndex)] - 1)];
  const CVarSection& r = *sections[static_cast<size_t>(number[static_cast<size_t>(against->m_nIndex)] - 1)];
  ASSERT_EQ(a.n, 3);
  ASSERT_EQ(r.n, 3);
  // Along: 1200 at 0, 1000 from 0.3 on; against: 1000 up to 0.7, 1200 at its end.
  EXPECT_NEAR(a.X[1], 0.3, 1e-9);
  EXPECT_NEAR(a.h[0], 1200, 1e-9);
  EXPECT_NEAR(r.X[1], 0.7, 1e-9);
  EXPECT_NEAR(r.h[2], 1200, 1e-9);
  EXPECT_NEAR(r.h[0], 1000, 1e-9);
  EXPECT_EQ(number[2], 0);  // the third element 4000-6000 is constant
  for (CVarSection* s : sections) delete s;
}

class DiliangColumnFaces : public DiliangModel {
 protected:
  int Column(int node, int b, int h, int pier) {
    auto* d = new CColumnDef;
    d->k = 1, d->b = b, d->h = h, d->B = b, d->H = h;
    d->sect.SetShapeValue(1, b, h, 0, 0, 0, 0, 0, 0, 0, 0);
    d->m_nID = static_cast<int>(M().m_aColumnDef.GetSize());
    auto* c = new CColumn;
    c->m_nZivNode = node;
    c->m_nDef = static_cast<int>(M().m_aColumnDef.Add(d));
    c->m_nPier = pier;
    c->m_nIndex = static_cast<int>(M().m_aColumn.Add(c));
    M().m_aZivNode.GetAt(node)->AddColumnToNode(c->m_nIndex);
    c->CalcuColumnCenterPos(M());
    return c->m_nIndex;
  }
  // Upper pier x × y.
  int Pier(int x, int y) {
    auto* p = new CColumnPierDef;
    p->kind = 0, p->x = x, p->y = y, p->h = 500, p->h1 = 300;
    p->m_nID = static_cast<int>(M().m_aColumnPierDef.GetSize());
    return static_cast<int>(M().m_aColumnPierDef.Add(p));
  }
};

// Stations every 1000 mm on 8000 mm with the values below: the face at x takes the value of the cubic through
// the four nearest stations (a moment under pressures varying along the beam is a cubic; a chord cuts it
// short at the face).
TEST_F(DiliangColumnFaces, ValuesInsideTheColumnTakeTheFaceValue) {
  struct Case {
    const char* label;
    int startColumn;  // side of a square column at the start, 0 none
    int pierX;        // pier side along the beam, 0 none
    int endColumn;
    double first, last;
  } cases[] = {
      {"no columns", 0, 0, 0, -200, -300},
      // Face at 250, u = 0.25 over stations 0 … 3: weights 0.6015625, 0.6015625, −0.2578125, 0.0546875,
      // −200 · 0.6015625 − 100 · 0.6015625 + 50 · 0.0546875 = −177.734375.
      {"column 500 at the start", 500, 0, 0, -177.734375, -300},
      // The pier 1200 along the beam is wider: face at 600, u = 0.6: weights 0.224, 1.008, −0.288, 0.056,
      // −44.8 − 100.8 + 2.8 = −142.8.
      {"column with a wider pier", 500, 1200, 0, -142.8, -300},
      // End face at 7750, u = 2.75 over stations 5 … 8: weights 0.0546875, −0.2578125, 0.6015625, 0.6015625,
      // 2.734375 − 60.15625 − 180.46875 = −237.890625.
      {"column 500 at the end", 0, 0, 500, -200, -237.890625},
  };
  Def(500, 1000);
  const int a = Node(0, 0), b = Node(8000, 0);
  const CDiliang& d = *M().m_aDiliang[Beam(a, b, Axis())];
  for (const Case& c : cases) {
    M().m_aZivNode[a]->AddColumnToNode(-1);
    M().m_aZivNode[b]->AddColumnToNode(-1);
    if (c.startColumn > 0) Column(a, c.startColumn, c.startColumn, c.pierX > 0 ? Pier(c.pierX, 1000) : -1);
    if (c.endColumn > 0) Column(b, c.endColumn, c.endColumn, -1);
    double v[9] = {-200, -100, 0, 50, 80, 50, 0, -100, -300};
    d.AdjustSectForces(M(), v);
    EXPECT_NEAR(v[0], c.first, 1e-6) << c.label;
    EXPECT_NEAR(v[8], c.last, 1e-6) << c.label;
    EXPECT_DOUBLE_EQ(v[1], -100) << c.label;
    EXPECT_DOUBLE_EQ(v[7], -100) << c.label;
  }
}

// A quarter arc of 8000 mm about the origin; a 500 column at its start face crosses it at asin(250 / R).
TEST_F(DiliangColumnFaces, ArcBeamTakesItsFaceValueToo) {
  const double R = 8000.0 / (std::numbers::pi / 2);
  Def(500, 1000);
  const int a = Node(R, 0), b = Node(0, R);
  CDiliang& d = *M().m_aDiliang[Beam(a, b, Axis())];
  d.m_bArc = 1;
  d.m_arc.SetC2P(gePoint2d(0, 0), gePoint2d(R, 0), gePoint2d(0, R));
  ASSERT_NEAR(d.GetAxisLength(), 8000.0, 1e-6);
  Column(a, 500, 500, -1);
  double v[9] = {-200, -100, 0, 50, 80, 50, 0, -100, -300};
  d.AdjustSectForces(M(), v);
  const double u = 8 * std::asin(250.0 / R) / (std::numbers::pi / 2);
  // The cubic through stations 0 … 3 (−200, −100, 0, 50) at u.
  const double cubic =
      200 * (u - 1) * (u - 2) * (u - 3) / 6 - 100 * u * (u - 2) * (u - 3) / 2 + 50 * u * (u - 1) * (u - 2) / 6;
  EXPECT_NEAR(v[0], cubic, 1e-3);
  EXPECT_DOUBLE_EQ(v[8], -300);
}

TEST_F(DiliangSectQueries, OverReinforcedSections) {
  EXPECT_EQ(beam->IsOverReinforced(), 0);
  struct Case {
    const char* label;
    void (*set)(CDiliangSect&);
  } cases[] = {
      {"shear section fails", [](CDiliangSect& s) { s.m_fV = 99999.0f; }},
      {"flange 4.1 %", [](CDiliangSect& s) { s.m_fFlg5 = 0.041f; }},
      {"bottom minimum 4.5 %", [](CDiliangSect& s) { s.m_fRsBtmMin = 0.045f; }},
      {"top 4.2 % under a real moment", [](CDiliangSect& s) { s.m_fMTop = -500.0f, s.m_fRsTop = 0.042f; }},
  };
  for (const Case& c : cases) {
    Sect(4).Initialize(M());
    c.set(Sect(4));
    EXPECT_EQ(beam->IsOverReinforced(), 1) << c.label;
  }
  Sect(4).Initialize(M());
  Sect(4).m_fFlg2 = 0.04f;  // exactly 4 % is allowed
  EXPECT_EQ(beam->IsOverReinforced(), 0);
}

TEST_F(DiliangSectQueries, FlangeRatiosAndTheSmallestShearCheck) {
  float ratio = 0.0f;
  int comb = 0;
  EXPECT_EQ(beam->GetMinCheckRatio(ratio, comb), 1);
  EXPECT_FLOAT_EQ(ratio, 50.0f);
  EXPECT_EQ(comb, -1);
  EXPECT_DOUBLE_EQ(beam->GetMaxFlangeRatio(), 0.0);
  Sect(1).m_fFlg2 = 0.003f;
  Sect(7).m_fFlg5 = 0.005f;
  EXPECT_NEAR(beam->GetMaxFlangeRatio(), 0.005, 1e-9);
  // Two equal smallest ratios: the first keeps its combination.
  Sect(3).m_fFlg7 = 0.8f, Sect(3).m_nFlg2 = 4;
  Sect(6).m_fFlg7 = 0.8f, Sect(6).m_nFlg2 = 7;
  Sect(5).m_fFlg7 = 1.2f, Sect(5).m_nFlg2 = 2;
  beam->GetMinCheckRatio(ratio, comb);
  EXPECT_FLOAT_EQ(ratio, 0.8f);
  EXPECT_EQ(comb, 4);
}

TEST_F(DiliangSectQueries, SummariesOfTheNineSections) {
  CDiliangSect& s = Sect(2);
  s.m_fFlg6 = 55.5f, s.m_nCombFlg = 3, s.m_fFlg1 = 441.0f, s.m_fFlg4 = 600.0f, s.m_fFlg2 = 0.0015f, s.m_fFlg5 = 0.002f;
  s.m_fFlg8 = 98.0f, s.m_nFlg2 = 5, s.m_fFlg7 = 1.7f;
  s.m_fMTop = -300.0f, s.m_nCombTop = 1, s.m_fAsTop = 1500.0f, s.m_fAsTopGov = 1200.0f, s.m_fAsTopComp = 900.0f;
  s.m_mapVal1.SetAt(4, 1.5f);
  s.m_nCombV = 6, s.m_fAsv1 = 157.0f, s.m_fAsv2 = 201.0f, s.m_fSs = 200.0f;
  s.m_fExt3 = 3.0f, s.m_fExt4 = 4.0f, s.m_fExt5 = 5.0f, s.m_fV = 450.0f, s.m_nExt1 = 8, s.m_fExt1 = 1.0f,
  s.m_fExt2 = 2.0f;
  // A section without a real top moment reports only its governing and compression steel.
  Sect(3).m_fMTop = 0.0f, Sect(3).m_fAsTop = 1500.0f, Sect(3).m_fAsTopGov = 1200.0f, Sect(3).m_fAsTopComp = 900.0f;

  float m[9], area[9], ratio[9];
  int comb[9];
  beam->GetSectSummary(m, comb, area, ratio);
  EXPECT_FLOAT_EQ(m[2], 55.5f);
  EXPECT_EQ(comb[2], 3);
  EXPECT_FLOAT_EQ(area[2], 600.0f);
  EXPECT_FLOAT_EQ(ratio[2], 0.002f);
  EXPECT_EQ(comb[0], -1);

  float v[9];
  beam->GetSectCombNo(v, comb, ratio);
  EXPECT_FLOAT_EQ(v[2], 98.0f);
  EXPECT_EQ(comb[2], 5);
  EXPECT_FLOAT_EQ(ratio[2], 1.7f);
  EXPECT_FLOAT_EQ(ratio[0], 50.0f);

  beam->GetSectTopSummary(m, comb, area, ratio);
  EXPECT_FLOAT_EQ(m[2], -300.0f);
  EXPECT_EQ(comb[2], 1);
  EXPECT_FLOAT_EQ(area[2], 1500.0f);
  EXPECT_FLOAT_EQ(area[3], 1200.0f);

  float v4[9], v5[9], asv[9], rsv[9], e34[9], e5[9], shear[9], e1[9], e2[9];
  int ec[9];
  beam->GetSectShearSummary(M(), v4, v5, comb, asv, rsv, e34, e5, shear, ec, e1, e2);
  EXPECT_FLOAT_EQ(v4[2], 1.5f);
  EXPECT_FLOAT_EQ(v5[2], 0.0f);
  EXPECT_EQ(comb[2], 6);
  EXPECT_FLOAT_EQ(asv[2], 201.0f);
  EXPECT_NEAR(rsv[2], 201.0 / 200.0 / 500.0, 1e-9);  // Asv / s / b
  EXPECT_FLOAT_EQ(e34[2], 4.0f);
  EXPECT_FLOAT_EQ(e5[2], 5.0f);
  EXPECT_FLOAT_EQ(shear[2], 450.0f);
  EXPECT_EQ(ec[2], 8);
  EXPECT_FLOAT_EQ(e1[2], 1.0f);
  EXPECT_FLOAT_EQ(e2[2], 2.0f);
  beam->m_nDef = 5;
  ExpectInvalidArg([&] { beam->GetSectShearSummary(M(), v4, v5, comb, asv, rsv, e34, e5, shear, ec, e1, e2); });
}

// Zones I-2, 3-5, 6-J of a 500 × 1000 web with a 2000 mm flange (flange area 1500 × 250 = 375,000 mm²).
TEST_F(DiliangSectQueries, ZoneValuesTakeTheLargestPerZone) {
  beam->m_nDef = Def(500, 1000, 2000, 300, 200);
  Sect(1).m_fAsTopGov = 900.0f, Sect(1).m_fRsTopMin = 0.0018f;
  // A top moment of −0.1 counts only the governing and compression areas.
  Sect(5).m_fMTop = -0.1f, Sect(5).m_fAsTop = 5000.0f, Sect(5).m_fAsTopGov = 300.0f;
  Sect(7).m_fMBtm = 600.0f, Sect(7).m_fAsBtm = 2000.0f, Sect(7).m_fAsBtmGov = 1500.0f, Sect(7).m_fRsBtm = 0.004f;
  Sect(8).m_fAsv1 = 200.0f;
  Sect(4).m_fAsv2 = 300.0f;
  Sect(3).m_fExt3 = 100.0f, Sect(6).m_fExt4 = 150.0f, Sect(2).m_fExt5 = 50.0f;
  Sect(0).m_fFlg4 = 441.0f, Sect(0).m_fFlg2 = 0.0015f, Sect(8).m_fFlg5 = 0.002f;
  M().m_pCalPara->nBeamGuJinEQK = 2;

  DiliangZoneSteel z = beam->GetZoneSteel(M());
  EXPECT_FLOAT_EQ(z.top[0], 900.0f);
  EXPECT_FLOAT_EQ(z.top[1], 300.0f);
  EXPECT_FLOAT_EQ(z.top[2], 0.0f);
  EXPECT_FLOAT_EQ(z.bottom[0], 0.0f);
  EXPECT_FLOAT_EQ(z.bottom[2], 2000.0f);
  EXPECT_FLOAT_EQ(z.endStirrup, 200.0f);
  EXPECT_FLOAT_EQ(z.midStirrup, 300.0f);
  EXPECT_FLOAT_EQ(z.torsionLong, 150.0f);
  EXPECT_FLOAT_EQ(z.torsionStirrup, 50.0f);
  EXPECT_FLOAT_EQ(z.flange, 441.0f);

  z = beam->GetZoneRatios(M());
  EXPECT_FLOAT_EQ(z.top[0], 0.0018f);
  EXPECT_FLOAT_EQ(z.bottom[2], 0.004f);
  EXPECT_NEAR(z.endStirrup, 200.0 / 200.0 / 500.0, 1e-9);  // Asv / s / b
  EXPECT_NEAR(z.midStirrup, 300.0 / 200.0 / 500.0, 1e-9);
  EXPECT_FLOAT_EQ(z.flange, 0.002f);

  // Section 7: 1500 < 0.004 × 500,000 under a real moment: web 2000, flange 0.004 × 375,000.
  z = beam->GetZoneSteelWithMin(M());
  EXPECT_FLOAT_EQ(z.bottom[2], 2000.0f);
  EXPECT_FLOAT_EQ(z.flangeBottom[2], 1500.0f);
  EXPECT_FLOAT_EQ(z.bottom[0], 0.0f);
  EXPECT_FLOAT_EQ(z.top[0], 900.0f);
  z = beam->GetZoneRatiosWithMin(M());
  EXPECT_FLOAT_EQ(z.bottom[2], 0.004f);
  EXPECT_FLOAT_EQ(z.flangeBottom[2], 0.004f);

  // Merged stirrups: both take the larger, middle value.
  M().m_pCalPara->nBeamGuJinEQK = 5;
  z = beam->GetZoneSteel(M());
  EXPECT_FLOAT_EQ(z.endStirrup, 300.0f);
  EXPECT_FLOAT_EQ(z.midStirrup, 300.0f);

  // Untouched sections give zeros.
  for (int i = 0; i < 9; ++i) Sect(i).Initialize(M());
  z = beam->GetZoneSteelWithMin(M());
  for (float v : {z.endStirrup, z.midStirrup, z.top[0], z.top[1], z.top[2], z.bottom[0], z.bottom[1], z.bottom[2],
                  z.flangeBottom[0], z.flangeBottom[2], z.torsionLong, z.torsionStirrup, z.flange})
    EXPECT_FLOAT_EQ(v, 0.0f);
}

// Web and flange bottom steel of an inverted-T section 500 × 1000 with a 2000 mm flange 400/250 deep
// (web b·h = 500,000 mm², flange 1500 × 325 = 487,500 mm², A = 987,500 mm²). Under GB 50010-2010 8.5.1 a flange
// in tension counts: ρ = 0.2 % on A gives 1975, with or without a positive moment. The bottom steel is
// counted once: the larger of the design area and the minimum, laid out by area (web 500/987.5 of it,
// flange 487.5/987.5); a flange ratio of its own is a floor of the flange part, the web keeping the rest.
TEST_F(DiliangSectQueries, InvertedTBottomSteelKeepsItsMinimumWithoutPositiveMoment) {
  beam->m_nDef = Def(500, 1000, 2000, 400, 250);
  struct Case {
    const char* label;
    float moment, governing, compression;
    double flangeRatioPara;
    double web, flange, webRatio, flangeRatio;
  } cases[] = {
      {"no positive moment", 0.0f, 0.0f, 0.0f, 0.002, 1000.0, 975.0, 0.002, 0.002},
      {"moment needing less than the minimum", 50.0f, 600.0f, 0.0f, 0.002, 1000.0, 975.0, 0.002, 0.002},
      {"moment needing more", 600.0f, 3950.0f, 0.0f, 0.002, 2000.0, 1950.0, 0.004, 0.004},
      {"compression steel without moment", 0.0f, 0.0f, 2370.0f, 0.002, 1200.0, 1170.0, 0.0024, 0.0024},
      {"own flange ratio 0.25 %", 0.0f, 0.0f, 0.0f, 0.0025, 756.25, 1218.75, 0.0015125, 0.0025},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    M().m_pCalPara->dRsMinYyBot = c.flangeRatioPara;
    for (int i = 0; i < 9; ++i) {
      Sect(i).Initialize(M());
      Sect(i).m_fMBtm = c.moment, Sect(i).m_fAsBtmGov = c.governing, Sect(i).m_fAsBtmComp = c.compression;
      Sect(i).m_fRsBtm = 0.002f, Sect(i).m_fAsBtm = 1975.0f;
    }
    double web[9], flange[9], webRatio[9], flangeRatio[9];
    beam->GetSectAsWithMin(M(), web, flange);
    beam->GetSectRatio(M(), webRatio, flangeRatio);
    for (int i = 0; i < 9; ++i) {
      EXPECT_NEAR(web[i], c.web, 0.01) << i;
      EXPECT_NEAR(flange[i], c.flange, 0.01) << i;
      EXPECT_NEAR(webRatio[i], c.webRatio, 1e-7) << i;
      EXPECT_NEAR(flangeRatio[i], c.flangeRatio, 1e-7) << i;
    }
  }
}

TEST_F(DiliangSectQueries, MeanSelfWeightFallsBackToTheBeamsOwn) {
  beam->m_dSelfWeight = 12.5;
  EXPECT_NEAR(beam->GetMeanSelfWeight(M(), nullptr), 12.5, 1e-9);  // three elements without plates beside them
  beam->m_nGroup = ~0;  // grouped, not linked to the waterproof-slab model
  EXPECT_NEAR(beam->GetMeanSelfWeight(M(), nullptr), 12.5, 1e-9);
  beam->m_nGroup = 99999;
  for (int k : beam->m_aFeaBeam) M().m_aFeaBeam[k]->m_dLength = 0.0;
  EXPECT_NEAR(beam->GetMeanSelfWeight(M(), nullptr), 12.5, 1e-9);
}

TEST(DiliangLists, CopyIntArrayToVector) {
  CIntArray list;
  std::vector<int> v{9, 9, 9};
  CopyIntArrayToVector(v, list);
  EXPECT_TRUE(v.empty());
  for (int k : {3, 1, 4}) list.Add(k);
  CopyIntArrayToVector(v, list);
  EXPECT_EQ(v, (std::vector<int>{3, 1, 4}));
}

}  // namespace
