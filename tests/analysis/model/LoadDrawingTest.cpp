// Texts of point and line loads in the result drawing.
#include <gtest/gtest.h>

#include "analysis/drawing/TestRun.h"

#include <cmath>

#include "drawing/CZiziRedave.h"
#include "graphics/DrawingDatabase.h"
#include "model/CLineLoad.h"
#include "model/CLoadPoint.h"
#include "model/CPointLoad.h"
#include "ModelFixture.h"

namespace {

// Holds copies of the text and layer name, so a row stays valid after the drawing is reset.
struct Drawn {
  std::wstring text, layer;
  int align;
  double height;
};

// Takes every entity in the current drawing, not just texts, so a stray stroke would also change
// the count. A layer that is not found gives an empty name.
std::vector<Drawn> DrawnTexts() {
  std::vector<Drawn> out;
  drawing::Database& db = drawing::Current();
  for (const drawing::Entity& e : db.entities) {
    const drawing::Layer* l = db.FindLayer(e.layer);
    out.push_back({e.text, l != nullptr ? l->rec.GetName() : std::wstring(), e.align, e.height});
  }
  return out;
}

}  // namespace

TEST(LoadDrawing, PointLoadTexts) {
  MainModelScope s;
  s.M().m_aLoadPoint.Add(new CLoadPoint());
  s.M().m_aLoadPoint[0]->dLiveFactor = 0.5;
  CZiziRedave d;
  CPointLoad p;
  // Picks load point 0 and with it the factor set above.
  p.nNode = 0;
  p.nFlags = 1;  // live: the load-point factor 0.5 applies
  p.dQx = 1;
  p.dQy = 2;
  p.dN = 100;
  p.dMx = 3;
  p.dMy = 4;
  struct Row {
    int nOnly, reduced;
    const wchar_t* text;
  };
  // Values run Qx, Qy, N, Mx, My, parted by \P. Reduced, N = 100 becomes 50.0; with nOnly set that
  // is the whole text.
  const Row rows[] = {
      {0, 1, L"0.5\\P1.0\\P50.0\\P1.5\\P2.0"},
      {0, 0, L"1.0\\P2.0\\P100.0\\P3.0\\P4.0"},
      {1, 1, L"50.0"},
  };
  for (const Row& r : rows) {
    drawing::Current().Reset();
    d.bShowNOnly = r.nOnly;
    d.bLiveLoadReduced = r.reduced;
    BindRun(d);
    p.Draw(d);
    const std::vector<Drawn> texts = DrawnTexts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, r.text);
    EXPECT_EQ(texts[0].layer, L"点荷载");
    EXPECT_EQ(texts[0].align, 32);
    EXPECT_DOUBLE_EQ(texts[0].height, 300.0);
  }
  drawing::Current().Reset();
  CPointLoad zero;
  // An N of 0.0009 with all else zero is too small for Draw, so the one text counted below comes
  // from the envelope call.
  zero.dN = 0.0009;
  BindRun(d);
  zero.Draw(d);
  zero.DrawFsbEnvelope(d, 0);
  EXPECT_EQ(DrawnTexts().size(), 1u);  // the envelope of the slab is drawn whatever its size

  drawing::Current().Reset();
  d.bShowNOnly = 0;
  CPointLoad env;
  env.dN = 10;
  env.dMy = 7;
  // The first number is a zero-based case, shown plus 1 as (3). The second, 4, puts that mark
  // behind My.
  env.DrawEnvelope(d, 2, 4);
  CPointLoad fsb;
  fsb.dN = 20;
  fsb.dMx = 25;
  fsb.dMy = -5;
  // The slab text holds N, Mx and My only, with the sign of Mx turned: 25 is shown as -25.0, while
  // My stays -5.0.
  fsb.DrawFsbEnvelope(d, 0);
  const std::vector<Drawn> texts = DrawnTexts();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].text, L"0.0\\P0.0\\P10.0\\P0.0\\P7.0(3)");
  EXPECT_EQ(texts[1].text, L"20.0\\P-25.0\\P-5.0(1)");
  EXPECT_EQ(texts[1].layer, L"不符合要求的计算结果");
}

TEST(LoadDrawing, LineLoadPerMetreOrTotal) {
  MainModelScope s;
  CZiziRedave d;
  CLineLoad l;
  // Coordinates are in millimetres, so this line is 3 m long, the length used to convert between
  // total and per metre.
  l.line = geLine2d({0, 0}, {3000, 0});
  l.dN = 6;
  struct Row {
    int middle, asForce;
    const wchar_t* n;
  };
  // First pair holds totals: 6 kN over 3 m is 2.0 per metre; middle pair per metre: 6 kN/m is 18 kN in all.
  const Row rows[] = {{0, 0, L"2.0"}, {0, 1, L"6.0"}, {1, 0, L"6.0"}, {1, 1, L"18.0"}};
  for (const Row& r : rows) {
    drawing::Current().Reset();
    d.bUseMiddlePair = r.middle;
    d.bLineLoadAsForce = r.asForce;
    d.bShowNOnly = 1;
    BindRun(d);
    l.Draw(d);
    std::vector<Drawn> texts = DrawnTexts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, r.n);
    EXPECT_EQ(texts[0].layer, L"线荷载");
    EXPECT_EQ(texts[0].align, 17);
  }
  drawing::Current().Reset();
  d.bShowNOnly = 0;
  d.bLineLoadAsForce = 0;
  // bUseMiddlePair is still 1 from the last row, so the switches match row {1, 0} and N again
  // reads 6.0. Here the second number, 1, puts the case mark behind N.
  l.DrawEnvelope(d, 0, 1);
  EXPECT_EQ(DrawnTexts()[0].text, L"0.0\\P0.0\\P6.0(1)\\P0.0\\P0.0");
}

TEST(LoadDrawing, LocalAxesMarkFollowsTheDrawerSwitches) {
  MainModelScope s;
  CZiziRedave d;
  CPointLoad p;
  p.dN = 100;
  p.pt = gePoint2d(1000, 2000);
  p.dAngle = 0.5;
  struct Row {
    int on;
    std::uint16_t kinds;
    std::size_t entities;  // one text, plus six strokes when the mark is drawn
  };
  // The mark needs both the switch and bit 0x1000 of the kinds: 0x3000 contains the bit but the
  // switch is off, and 0x2000 lacks it.
  const Row rows[] = {{0, 0x3000, 1}, {1, 0x2000, 1}, {1, 0x1000, 7}};
  for (const Row& r : rows) {
    drawing::Current().Reset();
    d.localSystemOn = r.on;
    d.localSystemKinds = r.kinds;
    BindRun(d);
    p.Draw(d);
    EXPECT_EQ(drawing::Current().entities.size(), r.entities) << r.on << " " << r.kinds;
  }
  // The x axis runs 200 mm along the load's angle from its position.
  const drawing::Entity& axis = drawing::Current().entities[1];
  // Entity 0 is the text, so entity 1 is the first stroke. It exists only because the last row
  // draws the mark, so that row has to stay last.
  ASSERT_GE(axis.pts.size(), 2u);
  // For an angle of 0.5 rad the stroke runs about 175.5 in x and 95.9 in y.
  EXPECT_NEAR(axis.pts[1].x - axis.pts[0].x, 200 * std::cos(0.5), 1e-9);
  EXPECT_NEAR(axis.pts[1].y - axis.pts[0].y, 200 * std::sin(0.5), 1e-9);
  EXPECT_NEAR(axis.pts[0].x, 1000, 1e-9);
}
