// Pile-cap definitions: pile spacing on adding, volumes, shape checks, equality and the stream.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "classlib/CException.h"
#include "data/V_ClsData_Def_Dais.h"
#include "session/ModellerGlobals.h"
#include "w3n/w3nSerializeFilter.h"

namespace {

V_ClsData_App_Pile PileAt(double x, double y) {
  V_ClsData_App_Pile p;
  p.x = x;
  p.y = y;
  return p;
}

TEST(CapDefinition, PilesCloserThanTenMillimetresAreNotAdded) {
  V_ClsData_Def_Dais cap;
  // (6, 8) lies at √(36 + 64) = 10 from the origin without rounding, so the limit itself is
  // tested. The third pile is 17 mm from the origin but 7.1 mm from this one: a single near
  // neighbour is enough to refuse it.
  cap.AddPile(PileAt(6, 8));
  cap.AddPile(PileAt(0, 0));  // exactly 10 mm away: added
  EXPECT_EQ(cap.GetPileCount(), 2);
  cap.AddPile(PileAt(11, 13));  // (5, 5) from (6, 8): 7.1 mm
  EXPECT_EQ(cap.GetPileCount(), 2);
}

TEST(CapDefinition, VolumeOfCircularTaperedCap) {
  V_ClsData_Def_Dais cap;
  // With ns 0 the cap is circular and D holds diameters in millimetres. GetArea returns a volume
  // in cubic metres, so 3000 enters as a radius of 1.5 m.
  cap.ns = 0;
  cap.means = 11;
  cap.nstep = 2;
  cap.H = {300, 400, 0};
  cap.D = {3000, 2000, 2000};
  // A0 = π·1.5² = 7.0686, A1 = π·1.0² = 3.1416 m²; step 0: 7.0686 × 0.3 = 2.1206;
  // frustum (7.0686 + 3.1416 + √(7.0686 × 3.1416) = 4.7124) × 0.4 / 3 = 1.9897; sum 4.1103 m³.
  const double a0 = std::numbers::pi * 2.25, a1 = std::numbers::pi;
  // The tight check compares with the formula, the loose one below with the number worked out by
  // hand, so a slip in the test's own formula would show too.
  EXPECT_NEAR(cap.GetArea(), a0 * 0.3 + (a0 + a1 + std::sqrt(a0 * a1)) * 0.4 / 3, 1e-12);
  EXPECT_NEAR(cap.GetArea(), 4.110, 5e-4);
  EXPECT_EQ(cap.GetTotalHeight(), 700.0);
  // Stepped: the plain sum 7.0686 × 0.3 + 3.1416 × 0.4 = 3.3772.
  cap.means = 10;
  EXPECT_NEAR(cap.GetArea(), a0 * 0.3 + a1 * 0.4, 1e-12);
}

TEST(CapDefinition, RectangleTextsAndExtents) {
  V_ClsData_Def_Dais cap;
  // 2400 × 1200 rectangle whose second point lies below the first.
  cap.outline[0] = {{0, 0, 0}, {2400, -10, 0}, {2400, 1190, 0}, {0, 1200, 0}};
  double x0, y0, x1, y1;
  cap.GetPlanExtents(x0, y0, x1, y1);
  EXPECT_EQ(y0, -10.0);
  EXPECT_EQ(y1, 1200.0);
  EXPECT_EQ(x1, 2400.0);
  cap.outline[0] = {{0, 0, 0}, {2400, 0, 0}, {2400, 1200, 0}, {0, 1200, 0}};
  cap.AddPile(PileAt(600, 600));
  cap.AddPile(PileAt(1800, 600));
  // The label gives the 1200 side before the 2400 side, in metres. The height of 300 is the
  // default of a new cap, as the test sets none; the volume below rests on it too.
  EXPECT_EQ(std::wstring(cap.GetLabel().GetString()), L"2桩; 1.20×2.40一阶高:300");
  // 2.4 × 1.2 × 0.3 = 0.864 m³.
  EXPECT_NEAR(cap.GetArea(), 0.864, 1e-12);
  PropertyRows rows;
  cap.GetPropertyRows(rows);
  ASSERT_EQ(rows.size(), 7u);
  EXPECT_EQ(std::wstring(rows[0].second.GetString()), L"阶形现浇");
  EXPECT_EQ(std::wstring(rows[5].first.GetString()), L"下阶高(mm)");
}

TEST(CapDefinition, HexagonWithALongerEdgeBecomesAPolygon) {
  V_ClsData_Def_Dais cap;
  cap.ns = 6;
  for (int i = 0; i < 6; ++i) {
    // Points every 60° on a circle of 1000 give six edges of 1000 mm, with point 3 at (-1000, 0).
    const double a = i * std::numbers::pi / 3;
    cap.outline[0].push_back({1000 * std::cos(a), 1000 * std::sin(a), 0});
  }
  cap.CheckRegularPolygon();
  EXPECT_EQ(cap.ns, 6);
  // Point 3 moved from (-1000, 0) to (-1002.5, 0): edge 2-3 = √(502.5² + 866.03²) = 1001.25 mm.
  cap.outline[0][3].x -= 2.5;
  cap.CheckRegularPolygon();
  // The negative sign marks the outline as no longer regular while the number still gives its six
  // points. A difference of 1.25 mm is beyond the tolerance; the rounding of sine and cosine above
  // is not.
  EXPECT_EQ(cap.ns, -6);
}

TEST(CapDefinition, EqualityIgnoresPileOrderOnlyForIsEqual) {
  V_ClsData_Def_Dais a, b;
  a.AddPile(PileAt(0, 0));
  a.AddPile(PileAt(1000, 0));
  b.AddPile(PileAt(1000, 0));
  b.AddPile(PileAt(0, 0));
  EXPECT_TRUE(a.IsEqual(b));
  EXPECT_FALSE(a.IsSameAs(b));
  // The piles still match in any order, so the reinforcement text alone makes the difference.
  b.strRebar2 = L"1,8,150";
  EXPECT_FALSE(a.IsEqual(b));
}

TEST(CapDefinition, StreamRoundTripAndStepCount) {
  V_ClsData_Def_Dais cap;
  cap.nstep = 2;
  cap.H = {300, 400, 500};
  cap.outline[0] = {{0, 0, 0}, {100, 0, 0}, {100, 100, 0}};
  cap.AddPile(PileAt(50, 50));
  // The first argument is a zero-based index: 1 fills strRebar2, and the other three are joined by
  // commas.
  cap.SetRebarText(1, 2, 16, 150);
  std::unique_ptr<V_ClsData_Def_Base> copy(cap.Clone());
  auto* c = static_cast<V_ClsData_Def_Dais*>(copy.get());
  EXPECT_TRUE(c->IsSameAs(cap));
  EXPECT_EQ(std::wstring(c->strRebar2.GetString()), L"2,16,150");
  EXPECT_EQ(c->H[2], 500);
  // A stream with two steps leaves the third as it was.
  auto stream = [](std::int32_t steps) {
    w3nSerializeMemory mem(true);
    V_ClsData_Def_Base base;
    // The base part comes first, then the fields in the order and widths Serialize reads them. The
    // step count precedes the loops because it tells the reader how many entries follow.
    base.Serialize(&mem);
    mem << std::int32_t{2} << std::int32_t{10} << std::int32_t{2} << std::int32_t{0} << std::int32_t{0}
        << std::int32_t{0} << CString(L"1,8,200") << CString(L"1,8,200") << steps;
    for (int i = 0; i < steps; ++i) mem << std::int32_t{250};
    for (int i = 0; i < steps; ++i) mem << 1500.0;
    mem << std::int32_t{0};
    for (int i = 0; i < steps; ++i) mem << std::int32_t{0};
    mem.SetToRead();
    return mem;
  };
  w3nSerializeMemory two = stream(2);
  V_ClsData_Def_Dais read;
  // Values no default would give: if they survive, reading two steps has left the third entry
  // alone.
  read.H[2] = 777;
  read.outline[2] = {{1, 2, 3}};
  read.Serialize(&two);
  EXPECT_EQ(read.H[1], 250);
  EXPECT_EQ(read.H[2], 777);
  EXPECT_EQ(read.D[2], 2000.0);
  EXPECT_EQ(read.outline[2].size(), 1u);
  // Four steps: damaged.
  w3nSerializeMemory four = stream(4);
  bool thrown = false;
  try {
    V_ClsData_Def_Dais bad;
    bad.Serialize(&four);
  } catch (CException* e) {
    // The exception is thrown as a pointer, so whoever catches it has to release it with Delete.
    e->Delete();
    thrown = true;
  }
  EXPECT_TRUE(thrown);
}

TEST(CapDefinition, SortOrder) {
  V_ClsData_Def_Dais two, three;
  two.AddPile(PileAt(0, 0));
  two.AddPile(PileAt(1000, 0));
  // npile is a field of its own and is set to agree with the number of piles added.
  two.npile = 2;
  three = two;
  three.AddPile(PileAt(500, 800));
  three.npile = 3;
  EXPECT_TRUE(two.IsLess(three));
  EXPECT_FALSE(three.IsLess(two));
  V_ClsData_Def_Dais small, large;
  // With the same shape and no piles on either side, the diameter of the first step decides: 2000
  // sorts before 3000.
  small.ns = large.ns = 0;
  small.D[0] = 2000;
  large.D[0] = 3000;
  EXPECT_TRUE(small.IsLess(large));
}

}  // namespace
