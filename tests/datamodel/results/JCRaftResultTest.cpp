// Provided raft reinforcement: room, grid-line, node and strip look-ups over bar descriptions.
// Hand areas per metre: C10@200 392.70, C8@200 251.33, C12@200 565.49, C16@200 1005.31,
// C12@100 1130.97.
#include <gtest/gtest.h>

#include <numbers>

#include "geometry/xAngle.h"
#include "results/JCRaftResult.h"

namespace {

kovDispatchBar Bar(const wchar_t* text) {
  kovDispatchBar b;
  b.CreateFromString(text, 0, nullptr);
  return b;
}

PlanSlabRegion Region(int type, std::vector<int> rooms) {
  PlanSlabRegion r;
  r.nType = type;
  r.rooms = std::move(rooms);
  return r;
}

PlanSlabStrip Strip(int id, double angle, std::vector<int> list1, std::vector<int> list2) {
  PlanSlabStrip s;
  s.nID = id;
  s.dAngle = angle;
  s.barTop = Bar(L"C12@200");
  s.nTop = 1;
  s.barBottom = Bar(L"C16@200");
  s.nBottom = 2;
  s.list1 = std::move(list1);
  s.list2 = std::move(list2);
  return s;
}

PlanStripAddBar AddBar(int strip, int position, const wchar_t* text, int count) {
  PlanStripAddBar b;
  b.nStripID = strip;
  b.nPosition = position;
  b.bar = Bar(text);
  b.nCount = count;
  return b;
}

}  // namespace

TEST(JCRaftResult, WithoutPlanDataEverythingIsZero) {
  JCRaftResult r;
  double a = 9, b = 9, c = 9, d = 9;
  for (int id : {0, 1, 5, -1}) {
    EXPECT_EQ(r.getRoomBanQuType(id), 0);
    EXPECT_EQ(r.getGridBanQuType(id), 0);
    EXPECT_EQ(r.getNodeBanQuType(id), 1);
    r.getRoomAs(id, a, b, c, d);
    EXPECT_EQ(a + b + c + d, 0.0);
    a = b = c = d = 9;
    r.getKZBanMidAs(id, a, b, c, d);
    EXPECT_EQ(a + b + c + d, 0.0);
    a = b = 9;
    r.getZXBanNodeAs(id, a, b);
    EXPECT_EQ(a + b, 0.0);
    a = b = 9;
    r.getZXBanGridAs(id, a, b);
    EXPECT_EQ(a + b, 0.0);
    a = 9;
    r.getGridAs(id, a);
    EXPECT_EQ(a, 0.0);
    a = 9;
    r.getKZBanGridAs(id, a);
    EXPECT_EQ(a, 0.0);
  }
  EXPECT_TRUE(r.m_load.N.empty());
  EXPECT_TRUE(r.m_soil.AVG.IsEmpty());
}

TEST(JCRaftResult, RoomAreasOfRoomSlabRegion) {
  JCRaftResult r;
  PlanSlabRegion reg = Region(1, {3, 4});
  reg.bars[kSlabXTop] = Bar(L"C10@200");
  reg.counts[kSlabXTop] = 2;
  reg.addBars[kSlabXTop] = Bar(L"C8@200");
  reg.bars[kSlabYBottom] = Bar(L"C12@200");
  reg.counts[kSlabYBottom] = 1;
  r.m_regions.push_back(reg);
  double xt, xb, yt, yb;
  r.getRoomAs(3, xt, xb, yt, yb);
  EXPECT_NEAR(xt, 2 * 392.699 + 251.327, 0.01);  // 1036.7
  EXPECT_EQ(xb, 0.0);
  EXPECT_EQ(yt, 0.0);
  EXPECT_NEAR(yb, 565.487, 0.01);

  // A range over the room adds its bars × counts; the last range holding the room decides.
  PlanRegionRange first;
  first.rooms = {3};
  first.bars[kSlabXBottom] = Bar(L"C16@200");
  first.counts[kSlabXBottom] = 1;
  PlanRegionRange last;
  last.rooms = {9, 3};
  last.bars[kSlabXBottom] = Bar(L"C12@100");
  last.counts[kSlabXBottom] = 1;
  r.m_ranges = {first, last};
  // Extra areas 1 and 3 go to x top, 2 and 4 to x bottom; y receives none.
  r.m_regions[0].nExtraFlag = 1;
  r.m_regions[0].extraAreas[0] = 10;
  r.m_regions[0].extraAreas[1] = 20;
  r.m_regions[0].extraAreas[2] = 30;
  r.m_regions[0].extraAreas[3] = 40;
  r.getRoomAs(3, xt, xb, yt, yb);
  EXPECT_NEAR(xt, 1036.725 + 40, 0.01);
  EXPECT_NEAR(xb, 1130.973 + 60, 0.01);
  EXPECT_EQ(yt, 0.0);
  EXPECT_NEAR(yb, 565.487, 0.01);

  // The room of a range alone, and a room also held by a later region of type 2.
  r.getRoomAs(9, xt, xb, yt, yb);
  EXPECT_EQ(xt + xb + yt + yb, 0.0);
  r.m_regions.push_back(Region(2, {4}));
  EXPECT_EQ(r.getRoomBanQuType(3), 1);
  EXPECT_EQ(r.getRoomBanQuType(4), 2);
  r.getRoomAs(4, xt, xb, yt, yb);
  EXPECT_EQ(xt + xb + yt + yb, 0.0);
}

TEST(JCRaftResult, GridRecordsTheFirstDecides) {
  JCRaftResult r;
  r.m_gridAs = {{7, 0, 1200.0}, {7, 1, 800.0}, {2, 0, 500.0}};
  double a;
  r.getGridAs(7, a);
  EXPECT_EQ(a, 1200.0);
  EXPECT_EQ(r.getGridBanQuType(7), 1);
  EXPECT_EQ(r.getGridBanQuType(3), 0);
}

TEST(JCRaftResult, StripDirectionBounds) {
  const double d45 = xAngle::D45;
  struct {
    double angle;
    bool y;
  } cases[] = {{0, false},        {d45, false},     {d45 + 1e-9, true}, {2 * d45, true}, {3 * d45, false},
               {4 * d45, false},  {6 * d45, true},  {7 * d45, false},   {-2 * d45, false},
               {-2 * d45 + 2 * std::numbers::pi, true}};
  for (const auto& c : cases) EXPECT_EQ(JCRaftResult::IsStripInY(c.angle), c.y) << c.angle;
}

TEST(JCRaftResult, ColumnStripNodesAndGridLines) {
  JCRaftResult r;
  r.m_zxBan = {Strip(1, xAngle::D45, {10}, {5}), Strip(2, xAngle::D90, {10, 11}, {6})};
  r.m_stripAddBars = {AddBar(2, 10, L"C12@200", 2), AddBar(1, 11, L"C8@200", 1), AddBar(3, 10, L"C8@200", 1)};
  EXPECT_EQ(r.getNodeBanQuType(10), 0);
  EXPECT_EQ(r.getNodeBanQuType(12), 1);
  double x, y;
  r.getZXBanNodeAs(10, x, y);
  EXPECT_NEAR(x, 2 * 1005.31, 0.01);              // 45° strip runs in x, no extra of its own
  EXPECT_NEAR(y, 2 * 1005.31 + 2 * 565.487, 0.01);  // extra of strip 2 at node 10 only
  r.getZXBanNodeAs(11, x, y);                     // the strip-1 extra bar lies at 11 but strip 1 lacks node 11
  EXPECT_EQ(x, 0.0);
  EXPECT_NEAR(y, 2 * 1005.31, 0.01);
  double top, bottom;
  r.getZXBanGridAs(6, top, bottom);
  EXPECT_NEAR(top, 565.487, 0.01);
  EXPECT_NEAR(bottom, 2 * 1005.31, 0.01);  // extras not added
}

TEST(JCRaftResult, MidSpanStripsRoomsAndGridLines) {
  JCRaftResult r;
  r.m_kzBan = {Strip(1, 0.0, {20}, {3}), Strip(2, -std::numbers::pi / 2, {20, 21}, {3})};
  r.m_kzBan[1].barBottom = Bar(L"C12@100");
  r.m_kzBan[1].nBottom = 1;
  double xt, xb, yt, yb;
  r.getKZBanMidAs(3, xt, xb, yt, yb);
  EXPECT_NEAR(xt, 565.487, 0.01);
  EXPECT_NEAR(xb, 2 * 1005.31, 0.01);
  EXPECT_NEAR(yt, 565.487, 0.01);  // −π/2 counts as y
  EXPECT_NEAR(yb, 1130.97, 0.01);

  r.m_stripAddBars = {AddBar(9, 20, L"C8@200", 2), AddBar(1, 21, L"C8@200", 1)};
  double a;
  r.getKZBanGridAs(20, a);  // last strip holding 20 is strip 2; the extra of strip 9 at 20 adds
  EXPECT_NEAR(a, 1130.97 + 2 * 251.327, 0.01);
  r.getKZBanGridAs(22, a);
  EXPECT_EQ(a, 0.0);
}

TEST(JCRaftResult, CopiesAreIndependent) {
  JCRaftResult r;
  r.m_regions.push_back(Region(1, {3}));
  r.m_regions[0].bars[0] = Bar(L"C12@200");
  r.m_regions[0].counts[0] = 1;
  r.m_load.N = {1, 2};
  JCRaftResult c(r);
  JCRaftResult t;
  t = r;
  r.m_regions.clear();
  r.m_load.N.clear();
  for (const JCRaftResult* x : {&c, &t}) {
    double xt, xb, yt, yb;
    x->getRoomAs(3, xt, xb, yt, yb);
    EXPECT_NEAR(xt, 565.487, 0.01);
    EXPECT_EQ(x->m_load.N.size(), 2u);
  }
}
