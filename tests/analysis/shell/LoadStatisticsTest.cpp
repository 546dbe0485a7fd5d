// Load centre of picked columns and walls, and the load report of a drawn polygon.
#include <gtest/gtest.h>
#include "tests/PrivateTemp.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/model/ModelFixture.h"
#include "drawing/CZiziRedave.h"
#include "framework/CommandFunc.h"
#include "geometry/gePolygon2d.h"
#include "graphics/DrawingDatabase.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxLayer.h"
#include "graphics/huxXData.h"
#include "model/CColumn.h"
#include "model/CLineLoad.h"
#include "model/CPointLoad.h"
#include "model/CWall.h"
#include "model/CZivLine.h"
#include "model/CZivNode.h"
#include "model/CZivPoly.h"
#include "shell/LoadStatistics.h"
#include "winapi/Headless.h"

namespace {

// Drives the load-centre, slab-region and polygon-report functions on a small model that each test
// builds by hand. The fixture supplies the model, one load case and the drawer, and empties the
// drawing and the answer queue. The functions under test take no model argument, so everything a
// test adds through m() must be in place before the call. Commands that ask for a pick get it from
// the queue, and their results are read back from the log lines or from the text drawn.
class LoadStatistics : public ::testing::Test {
 protected:
  // The drawing and the queued answers are process-wide, so remains of another test would be
  // picked up here, for instance by the test that counts every text in the drawing.
  void SetUp() override {
    GraphicFunc::ClearCurrentMdl();
    headless::ClearAnswers();
    g_pDrawer = &drawer;
    AddCases(m(), {101});
    // The polygon report prints this name in front of its figures, and the report test searches
    // for it.
    m().m_aLoad[0]->strName = L"恒载";
  }
  void TearDown() override {
    // The global points at a member of the fixture, so it is cleared before that member is
    // destroyed.
    g_pDrawer = nullptr;
    headless::ClearAnswers();
    GraphicFunc::ClearCurrentMdl();
  }
  CBaseModel& m() { return scope.M(); }
  // A column at its own grid node carrying a point load of case 0 (kN, kN·m) at (x, y) mm.
  int AddColumn(double x, double y, double n, double mx, double my) {
    // The new node's number is its position in the array; the column and the load slot use the
    // same number to find each other.
    const int node = static_cast<int>(m().m_aZivNode.GetSize());
    CZivNode* z = new CZivNode;
    z->SetIndex(node);
    m().m_aZivNode.Add(z);
    CColumn* c = new CColumn;
    c->m_nZivNode = node;
    m().m_aColumn.Add(c);
    CPointLoad* p = new CPointLoad;
    p->pt = gePoint2d(x, y);
    p->nNode = node;
    p->dN = n;
    p->dMx = mx;
    p->dMy = my;
    // This list is indexed by node, so the slots below the new one are filled with null until the
    // index exists.
    CPointLoadArray& loads = m().m_aLoad[0]->m_aPointLoad2;
    while (loads.GetSize() <= node) loads.Add(nullptr);
    loads[node] = p;
    // Returns the column's position, which is what the load-centre function takes in its first
    // list.
    return static_cast<int>(m().m_aColumn.GetSize()) - 1;
  }
  MainModelScope scope;
  CZiziRedave drawer;
};

TEST_F(LoadStatistics, CentreOfOneColumnAndItsMoments) {
  struct Case {
    double mx, my;  // kN·m
    double x, y;    // expected centre, mm
  } cases[] = {
      {0, 0, 5000, 3000},
      {0, 100, 5100, 3000},  // My / N = 0.1 m to +x
      {100, 0, 5000, 2900},  // Mx / N = 0.1 m to −y
  };
  for (const Case& c : cases) {
    // Emptying all three arrays together keeps node, column and load slot at 0 in every round.
    m().m_aColumn.RemoveAll();
    m().m_aZivNode.RemoveAll();
    m().m_aLoad[0]->m_aPointLoad2.RemoveAll();
    const int col = AddColumn(5000, 3000, 1000, c.mx, c.my);
    gePoint2d centre;
    ASSERT_EQ(CalcuMembersLoadCenter({col}, {}, 0, 0, centre), 1);
    EXPECT_NEAR(centre.x, c.x, 1e-9);
    EXPECT_NEAR(centre.y, c.y, 1e-9);
  }
}

TEST_F(LoadStatistics, WallLoadAddsItsTotalAtTheLineMiddle) {
  const int col = AddColumn(0, 0, 1000, 0, 0);
  // A wall on a 4 m line from (2000, 0) to (6000, 0) carrying 250 kN/m: 1000 kN at (4000, 0).
  CZivLine* g = new CZivLine;
  g->SetIndex(0);
  m().m_aZivLine.Add(g);
  CShearWall* w = new CShearWall;
  // The wall and its line load meet through the grid line number: ngrid here and nLine below are
  // both 0.
  w->ngrid = 0;
  m().m_aShearWall.Add(w);
  CLineLoad* q = new CLineLoad;
  q->line = geLine2d(gePoint2d(2000, 0), gePoint2d(6000, 0));
  q->nLine = 0;
  q->dN = 250;
  // The list keeps the pointer, so the moment set on q further down reaches the second calculation
  // without adding the load again.
  m().m_aLoad[0]->m_aLineLoad2.Add(q);
  gePoint2d centre;
  ASSERT_EQ(CalcuMembersLoadCenter({col}, {0}, 0, 0, centre), 1);
  // (1000 × 0 + 1000 × 4000) / 2000 = 2000 mm.
  EXPECT_NEAR(centre.x, 2000, 1e-9);
  EXPECT_NEAR(centre.y, 0, 1e-9);
  // A local Mx of 10 kN·m/m on a line along x is a plan My of 10: 40 kN·m over 4 m, 20 mm more in x.
  q->dMx = 10;
  ASSERT_EQ(CalcuMembersLoadCenter({col}, {0}, 0, 0, centre), 1);
  // 40 kN·m over the total of 2000 kN is 0.02 m, added to the 2000 mm from before.
  EXPECT_NEAR(centre.x, 2020, 1e-9);
}

TEST_F(LoadStatistics, NoVerticalLoadNoCentre) {
  // Dividing 10 kN·m by 0.0005 kN would put the centre 20 km away, so so small a force has to
  // count as none.
  const int col = AddColumn(5000, 3000, 0.0005, 10, 10);
  // The 7s are a marker: on a return of 0 the caller's point must stay as it was.
  gePoint2d centre(7, 7);
  EXPECT_EQ(CalcuMembersLoadCenter({col}, {}, 0, 0, centre), 0);
  EXPECT_EQ(centre.x, 7);
  EXPECT_EQ(CalcuMembersLoadCenter({}, {}, 0, 0, centre), 0);
}

TEST_F(LoadStatistics, PickedColumnCountsOnceAndTheCentreIsMarked) {
  AddColumn(0, 0, 1000, 0, 0);
  AddColumn(6000, 0, 1000, 0, 0);
  huxLayer layer;
  layer.SetName(L"砼柱");
  std::uint64_t layerId = 0;
  GraphicFunc::AddLayer(layer, 0, &layerId);
  // The drawer must know the id of the very layer the outlines below are drawn on.
  drawer.layer->concreteColumnLayer = layerId;
  drawer.nCurResult = 0;
  drawer.nCurResultKind = 0;
  // Two outlines of the first column and one of the second, each with its plan data.
  std::wstring answer;
  for (int column : {1, 1, 2}) {
    GraphicFunc::SetCurrentLayer(layerId);
    std::uint64_t id = 0;
    GraphicFunc::AddLine2d(0, 0, 1, 1, &id);
    huxXDataArray items;
    items.Add(huxXData(11));
    // Plan numbers start at 1, so 1 and 2 stand for the columns at positions 0 and 1.
    items.Add(huxXData(column));
    GraphicFunc::SetXDatasetAt(id, L"STPLAN", items);
    // The pick answer is a list of entity ids separated by blanks.
    answer += std::to_wstring(id) + L" ";
  }
  // The answer has to be queued before the command runs, because the command takes it during the
  // call.
  headless::PushAnswer(headless::Kind::Pick, answer);
  CalcuLoadCenterOfMembers();
  std::vector<std::wstring> marks;
  for (const auto& e : drawing::Current().entities)
    if (e.kind == huxEntityKind::Text) marks.push_back(e.text);
  // The drawing started empty, so the only text in it must be the mark of the centre.
  ASSERT_EQ(marks.size(), 1u);
  // Two columns give 6000 × 1000 / 2000 = 3000; three outlines counted singly would give 6000 ×
  // 1000 / 3000 = 2000.
  EXPECT_EQ(marks[0], L"荷载中心3000,0mm");  // 4000 had the first column counted twice
}

TEST_F(LoadStatistics, SlabRegionHoldsOnlyWhollyInsideOutlines) {
  CZivPoly* region = new CZivPoly;
  region->m_poly = gePolygon2d({{0, 0}, {10000, 0}, {10000, 8000}, {0, 8000}});
  m().m_aZivPoly.Add(region);
  EXPECT_TRUE(IsPolygonInSlabRegion(gePolygon2d({{1000, 1000}, {9000, 1000}, {5000, 7000}})));
  EXPECT_TRUE(IsPolygonInSlabRegion(gePolygon2d({{0, 0}, {10000, 0}, {10000, 8000}})));  // on the edge
  // One corner at x = 11000 lies beyond the edge at 10000, which is enough to refuse the whole
  // outline.
  EXPECT_FALSE(IsPolygonInSlabRegion(gePolygon2d({{1000, 1000}, {11000, 1000}, {5000, 7000}})));
  // The triangle accepted first is refused once this flag is set, so a flagged polygon no longer
  // serves as a slab region.
  region->m_bFsb = 1;
  EXPECT_FALSE(IsPolygonInSlabRegion(gePolygon2d({{1000, 1000}, {9000, 1000}, {5000, 7000}})));
}

TEST_F(LoadStatistics, PolygonReportSumsTheCasesLoads) {
  AddColumn(2000, 2000, 1000, 0, 0);
  AddColumn(20000, 2000, 700, 0, 0);  // outside
  m().m_aLoad[0]->m_aPointLoad2[0]->dQx = 12.5;
  CPointLoad* extra = new CPointLoad;
  // Unlike the upper loads, these extra loads are simply appended, and only their point decides
  // whether they are inside.
  extra->pt = gePoint2d(3000, 3000);
  extra->dN = 500;
  extra->dQy = -4;
  m().m_aLoad[0]->m_aPointLoad3.Add(extra);
  const std::filesystem::path path = veza_test::PrivateTemp() / "h21-load-report.out";
  const gePolygon2d poly({{0, 0}, {5000, 0}, {5000, 5000}, {0, 5000}});
  ASSERT_TRUE(WritePolygonLoadReport(poly, 25.0, path.wstring().c_str()));
  // Binary mode keeps the CR LF pairs that the searches below include.
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  const std::string s = text.str();
  EXPECT_NE(s.find("  所围板区的有效面积为: 25.0000 m*m\r\n"), std::string::npos);
  // Text-mode lines end in CR LF. Name in 30 columns, then twelve-column cells: upper, extra, plate, self weight, soil, total.
  const std::string name = "恒载" + std::string(26, ' ');
  // Pads on the left to twelve characters; a longer text would make the unsigned subtraction wrap
  // round.
  auto cell = [](const char* v) { return std::string(12 - std::string(v).size(), ' ') + v; };
  // 1000 from the column plus 500 extra gives 1500; the 700 of the column at x = 20000 stays out.
  EXPECT_NE(s.find("  " + name + cell("1000.0") + cell("500.0") + cell("0.0") + cell("0.0") + cell("0.0") +
                   cell("1500.0") + "\r\n"),
            std::string::npos)
      << s;
  // The shear rows have three cells, upper, extra and total: Qx comes from the column alone, Qy in
  // the next check from the extra load alone.
  EXPECT_NE(s.find("  " + name + cell("12.5") + cell("0.0") + cell("12.5") + "\r\n"), std::string::npos);
  EXPECT_NE(s.find("  " + name + cell("0.0") + cell("-4.0") + cell("-4.0") + "\r\n"), std::string::npos);
  std::filesystem::remove(path);
  // A file that cannot be created is reported by the return value.
  EXPECT_FALSE(WritePolygonLoadReport(poly, 25.0, L"/nonexistent-dir/x.out"));
}

TEST_F(LoadStatistics, AreaOfAnOutlineInsideAndAcrossTheRegion) {
  CZivPoly* region = new CZivPoly;
  region->m_poly = gePolygon2d({{0, 0}, {10000, 0}, {10000, 8000}, {0, 8000}});
  m().m_aZivPoly.Add(region);
  // The outline is the typed pick answer in mm: 4000 × 2000 in the first row is 8 m², while the
  // second passes the edge at x = 10000.
  struct Case {
    const wchar_t* outline;
    const wchar_t* line;
  } cases[] = {
      {L"1000,1000;5000,1000;5000,3000;1000,3000", L"所围板区的有效面积为: 8.0000 m*m"},
      // Across the edge: the plates' area; this model has no plates.
      {L"9000,1000;12000,1000;12000,3000;9000,3000", L"所围板区的有效面积为: 0.0000 m*m"},
  };
  for (const Case& c : cases) {
    std::vector<std::wstring> lines;
    headless::SetLogSink([&](const std::wstring& l) { lines.push_back(l); });
    headless::PushAnswer(headless::Kind::Pick, c.outline);
    CalcuLoadInPolygon();
    // The sink holds a reference to lines, so it is removed before that vector goes out of scope.
    headless::SetLogSink(nullptr);
    bool printed = false;
    for (const std::wstring& l : lines) printed = printed || l == c.line;
    EXPECT_TRUE(printed) << c.outline;
  }
}

TEST_F(LoadStatistics, TooFewPointsWriteNoReport) {
  std::vector<std::wstring> lines;
  headless::SetLogSink([&](const std::wstring& l) { lines.push_back(l); });
  headless::PushAnswer(headless::Kind::Pick, L"0,0;1000,0");
  CalcuLoadInPolygon();
  headless::SetLogSink(nullptr);
  // Nothing left in the queue shows that the command did take the two points and refused them
  // afterwards.
  EXPECT_EQ(headless::PendingAnswers(), 0u);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), L"围区有误!");
}

}  // namespace
