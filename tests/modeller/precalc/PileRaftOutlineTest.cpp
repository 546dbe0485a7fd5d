// Raft regions of the calculation model and the outline tool the pile layout and the raft edits
// use: region records and their queries, cuts, joins, edge moves, offsets, rafts from grid lines
// and the pile grid in a polygon.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "PileSoilFixture.h"
#include "tables/ReadModelIntoDrawing.h"
#include "data/clsJcModelDb.h"
#include "graphics/DrawingDatabase.h"
#include "precalc/ClsCal_Pile_CZL.h"
#include "precalc/ClsData_RaftSlab.h"
#include "precalc/ClsRaftSlab.h"
#include "precalc/PileHelpers.h"
#include "session/ModellerGlobals.h"
#include "session/ProjectPaths.h"
#include "w3n/w3nDbBlock.h"
#include "winapi/Headless.h"

namespace pile_raft_outline_test {

using P = zorZiv::zorPoint3D;

ClsData_CornerPoint Corner(double x, double y) {
  ClsData_CornerPoint c;
  c.ptx = x;
  c.pty = y;
  return c;
}

// A record of the given corners appended to the list; its index.
int AddRegion(const std::vector<std::pair<double, double>>& pts, int id = 1, int main = -1) {
  ClsData_RaftSlab r;
  for (const auto& p : pts) r.outline.push_back(Corner(p.first, p.second));
  r.lID = id;
  r.nMainRaftId = main;
  AddCalRaftSlabCopy(r);
  return static_cast<int>(g_CalRaftSlabArray.size()) - 1;
}

std::vector<std::pair<double, double>> CornersOf(int index) {
  std::vector<std::pair<double, double>> out;
  for (const auto& c : g_CalRaftSlabArray[static_cast<std::size_t>(index)]->outline) out.emplace_back(c.ptx, c.pty);
  return out;
}

class PileRaftOutline : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearCalRaftSlabArray();
    headless::ClearAnswers();
    headless::SetLogSink([this](const std::wstring& l) { log.push_back(l); });
  }
  void TearDown() override {
    ClearCalRaftSlabArray();
    headless::SetLogSink({});
    headless::ClearAnswers();
  }
  bool Logged(const std::wstring& text) const {
    for (const auto& l : log)
      if (l.find(text) != std::wstring::npos) return true;
    return false;
  }
  std::vector<std::wstring> log;
};

TEST_F(PileRaftOutline, RegionQueriesOnTheList) {
  int id = 0, index = -1;
  EXPECT_EQ(FindMainRaftAt({0, 0, 0}, id, index), 0);
  EXPECT_EQ(GetFreeRaftId(), 1);
  AddRegion({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}}, 1);
  AddRegion({{0, 0}, {2000, 0}, {2000, 2000}, {0, 2000}}, 2);
  AddRegion({{5000, 0}, {6000, 0}, {6000, 1000}}, 4, -2);
  EXPECT_EQ(GetFreeRaftId(), 3);
  // Two main slabs hold the point: the earlier; a point on the outline counts.
  EXPECT_EQ(FindMainRaftAt({500, 500, 0}, id, index), 1);
  EXPECT_EQ(index, 0);
  EXPECT_EQ(FindMainRaftAt({1500, 2000, 0}, id, index), 1);
  EXPECT_EQ(id, 2);
  EXPECT_EQ(FindWaterproofSlabAt({5500, 100, 0}, id, index), 0);  // nCeng is not -1
  g_CalRaftSlabArray[2]->nCeng = -1;
  EXPECT_EQ(FindWaterproofSlabAt({5500, 100, 0}, id, index), 1);
  // isBGAbs 3: BotElevat − thick/1000 in single precision.
  g_CalRaftSlabArray[0]->isBGAbs = 3;
  g_CalRaftSlabArray[0]->BotElevat = -2.5;
  g_CalRaftSlabArray[0]->thick = 800;
  double e = 0;
  GetRaftBottomElevation(0, e);
  EXPECT_EQ(e, static_cast<double>(static_cast<float>(-3.3)));
  g_CalRaftSlabArray[0]->isBGAbs = 7;
  e = 1.25;
  GetRaftBottomElevation(0, e);
  EXPECT_EQ(e, 1.25);
  EXPECT_THROW(GetRaftBottomElevation(3, e), std::invalid_argument);
  // A copy is independent of its source.
  ClsData_RaftSlab copy = *g_CalRaftSlabArray[0];
  copy.outline[0].ptx = 99;
  copy.padd = 7;
  EXPECT_EQ(g_CalRaftSlabArray[0]->outline[0].ptx, 0.0);
}

TEST_F(PileRaftOutline, ArcEdgeChordsEndShortOfAFullTurn) {
  ClsData_RaftSlab r;
  // A half disc: arc from (1000, 0) counter-clockwise about (0, 0) to (-1000, 0), then the diameter.
  ClsData_CornerPoint a = Corner(1000, 0);
  a.rad = 1000;
  r.outline = {a, Corner(-1000, 0)};
  std::vector<RaftEdgeLine> lines;
  std::vector<RaftEdgeArc> arcs;
  r.BuildOutlineCurves(true, lines, arcs);
  ASSERT_EQ(lines.size(), 11u);
  EXPECT_NEAR(lines[5].start.y, 1000.0, 1e-6);
  EXPECT_EQ(r.PointInOutline({0, 500, 0}), 1);
  EXPECT_EQ(r.PointInOutline({0, -500, 0}), 0);
}

TEST_F(PileRaftOutline, CutsKeepTheLargerPiece) {
  const int square = AddRegion({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}});
  ClsRaftSlab tool;
  int index = square;
  EXPECT_EQ(tool.CutRaftOutline(0, 2, index), 1);
  // Equal halves: the piece running forward from corner 0 to corner 2.
  EXPECT_EQ(CornersOf(square), (std::vector<std::pair<double, double>>{{0, 0}, {1000, 0}, {1000, 1000}}));
  // An L: the cut between corners 1 and 3 keeps the larger part.
  const int ell = AddRegion({{0, 0}, {3000, 0}, {3000, 1000}, {1000, 1000}, {1000, 3000}, {0, 3000}});
  index = ell;
  tool.CutRaftOutline(1, 4, index);
  EXPECT_EQ(CornersOf(ell), (std::vector<std::pair<double, double>>{{0, 0}, {3000, 0}, {1000, 3000}, {0, 3000}}));
}

TEST_F(PileRaftOutline, JoinsOfTwoEdges) {
  ClsRaftSlab tool;
  const int chamfer = AddRegion({{0, 0}, {10, 0}, {10, 4}, {8, 6}, {0, 6}});
  int index = chamfer;
  EXPECT_EQ(tool.JoinRaftEdges(1, 1, index), 0);
  EXPECT_TRUE(Logged(L"请不要选择相同边!"));
  EXPECT_EQ(tool.JoinRaftEdges(1, 2, index), 0);
  EXPECT_TRUE(Logged(L"两边有相同交点!"));
  EXPECT_EQ(tool.JoinRaftEdges(1, 3, index), 1);
  EXPECT_EQ(CornersOf(chamfer), (std::vector<std::pair<double, double>>{{0, 0}, {10, 0}, {10, 6}, {0, 6}}));
  // Two edges on one line with an edge between them: one corner goes.
  const int step = AddRegion({{0, 0}, {10, 0}, {10, 6}, {6, 6}, {6, 6.0005}, {0, 6}});
  index = step;
  EXPECT_EQ(tool.JoinRaftEdges(2, 4, index), 1);
  EXPECT_EQ(CornersOf(step).size(), 5u);
  // Parallel and apart: nothing changes.
  const int rect = AddRegion({{0, 0}, {10, 0}, {10, 6}, {0, 6}});
  index = rect;
  EXPECT_EQ(tool.JoinRaftEdges(0, 2, index), 0);
  EXPECT_EQ(CornersOf(rect).size(), 4u);
}

TEST_F(PileRaftOutline, EdgeMovedOntoAGridLine) {
  const std::vector<P> rect{{0, 0, 0}, {10000, 0, 0}, {10000, 6000, 0}, {0, 6000, 0}};
  ClsRaftSlab tool;
  double xs[16], ys[16];
  int n = 0;
  ASSERT_NE(tool.MoveRaftEdge(-5000, 6500, 15000, 6500, 2, rect, 0, xs, ys, n), 0);
  ASSERT_EQ(n, 4);
  EXPECT_NEAR(xs[2], 10000, 1e-3);
  EXPECT_NEAR(ys[2], 6500, 1e-3);
  EXPECT_NEAR(xs[3], 0, 1e-3);
  EXPECT_NEAR(ys[3], 6500, 1e-3);
  // 200 mm beyond the line, on the edge's side.
  ASSERT_NE(tool.MoveRaftEdge(-5000, 6500, 15000, 6500, 2, rect, 200, xs, ys, n), 0);
  EXPECT_NEAR(ys[2], 6300, 1e-3);
  // A line 50° off the edge is refused and the outline comes back unchanged.
  const double t = std::tan(50.0 * 3.14159265358979 / 180.0);
  EXPECT_EQ(tool.MoveRaftEdge(0, 7000, 10000, 7000 + 10000 * t, 2, rect, 0, xs, ys, n), 0);
  EXPECT_TRUE(Logged(L"两条线角度差太大，不适合此编辑功能!"));
  EXPECT_EQ(n, 4);
  EXPECT_NEAR(ys[2], 6000, 1e-3);
  // A neighbour nearly parallel to the new line keeps its corner and gains one at its foot.
  const std::vector<P> wedge{{0, 0, 0}, {10000, 0, 0}, {10000, 6000, 0}, {5000, 6200, 0}, {0, 6000, 0}};
  ASSERT_NE(tool.MoveRaftEdge(0, 6500, 10000, 6500, 3, wedge, 0, xs, ys, n), 0);
  EXPECT_EQ(n, 6);
}

TEST_F(PileRaftOutline, OffsetMovesEachEdgeByItsDistance) {
  ClsRaftSlab tool;
  for (const auto& p : std::vector<std::pair<double, double>>{{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}}) {
    ClsData_CornerPoint c = Corner(p.first, p.second);
    c.ec1 = 100;
    tool.m_working.push_back(c);
  }
  tool.OffsetOutline(0, -1);  // inwards on a counter-clockwise outline
  EXPECT_NEAR(tool.m_second[0].ptx, 100, 1e-9);
  EXPECT_NEAR(tool.m_second[0].pty, 100, 1e-9);
  EXPECT_NEAR(tool.m_second[2].ptx, 900, 1e-9);
  tool.OffsetOutline(1, -1);  // outwards
  EXPECT_NEAR(tool.m_second[0].ptx, -100, 1e-9);
  EXPECT_NEAR(tool.m_second[2].pty, 1100, 1e-9);
}

TEST_F(PileRaftOutline, PileGridInAPolygon) {
  ClsCal_Pile_CZL calc;
  const P rect[4] = {{0, 0, 0}, {10000, 0, 0}, {10000, 6000, 0}, {0, 6000, 0}};
  const double origin[2] = {0, 0};
  std::vector<P> out(static_cast<std::size_t>(PileGridSize(origin, 2000, 0, 4, rect)));
  int count = 0;
  LayoutPilesInPolygon(calc, origin, count, out.data(), 2000, 0, 4, rect, rect);
  EXPECT_EQ(count, 24);  // 6 × 4, 2000 apart
  EXPECT_NEAR(out[1].y - out[0].y, 2000, 1e-9);
  EXPECT_NEAR(out[4].x - out[0].x, 2000, 1e-9);
  // 2500 on the 6000 side: three columns 3000 apart.
  out.assign(static_cast<std::size_t>(PileGridSize(origin, 2500, 0, 4, rect)), {});
  LayoutPilesInPolygon(calc, origin, count, out.data(), 2500, 0, 4, rect, rect);
  EXPECT_NEAR(out[1].y - out[0].y, 3000, 1e-9);
  const double outside[2] = {-100, -100};
  LayoutPilesInPolygon(calc, outside, count, out.data(), 2000, 0, 4, rect, rect);
  EXPECT_EQ(count, 0);
  P c;
  const P box[4] = {{0, 0, 0}, {4, 0, 0}, {4, 2, 0}, {0, 2, 0}};
  GetPointsCentroid(4, box, c);
  EXPECT_EQ(c.x, 2.0);
  EXPECT_EQ(c.y, 1.0);
  double R[3];
  ClsCal_Pile_CZL::CalcGroupReactions(900, 3, nullptr, R);
  EXPECT_EQ(R[2], 300.0);
}

TEST_F(PileRaftOutline, RaftFromTheGridLinesOfTheFootingsExample) {
  TempDir dir;
  CopyExample("footings", dir.native() + "/footings");
  SetWorkFolder(CString(dir.win(L"footings").c_str()));
  w3nDbAdministrator::GetWorkingDataBase()->Clear();
  {
    clsJcModelDb db;
    ASSERT_EQ(db.Open(g_CurDbName, 0), 1);
    ReadModelIntoDrawing(db);
    db.Close();
  }
  AddRegion({{0, 0}, {1, 0}, {1, 1}}, 1);
  // The grid of the example spans 0-12000 both ways; the fence holds every line.
  const float xs[4] = {-1000, 13000, 13000, -1000}, ys[4] = {-1000, -1000, 13000, 13000};
  const int index = CreateRaftFromGridLines(1, 4, xs, ys, 500);
  ASSERT_EQ(index, 1);
  const ClsData_RaftSlab& r = *g_CalRaftSlabArray[1];
  EXPECT_EQ(r.lID, 2);
  EXPECT_EQ(r.nMainRaftId, -1);
  double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
  for (const auto& c : r.outline) {
    minX = std::min(minX, c.ptx), maxX = std::max(maxX, c.ptx);
    minY = std::min(minY, c.pty), maxY = std::max(maxY, c.pty);
    EXPECT_EQ(c.ec1, 500);
  }
  EXPECT_NEAR(minX, -500, 1e-3);
  EXPECT_NEAR(maxX, 12500, 1e-3);
  EXPECT_NEAR(minY, -500, 1e-3);
  EXPECT_NEAR(maxY, 12500, 1e-3);
  // A fence round one line only closes no region.
  const float xs2[4] = {-100, 6100, 6100, -100}, ys2[4] = {-100, -100, 100, 100};
  EXPECT_EQ(CreateRaftFromGridLines(1, 4, xs2, ys2, 0), -1);
  w3nDbAdministrator::GetWorkingDataBase()->Clear();
  drawing::Current().Reset();
  ClearProjectPaths();
}

}  // namespace pile_raft_outline_test
