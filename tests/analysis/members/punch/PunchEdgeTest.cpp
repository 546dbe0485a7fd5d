// Free slab edges beside a punching body, the members' reference rectangle and the critical sections run
// out to a near straight slab edge. Raft 600 mm, covers 40 mm: h0 = 550 mm.
#include <gtest/gtest.h>

#include "PunchHandFixture.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "members/pile/CPile.h"
#include "model/CPunchMember.h"
#include "model/ColumnPiers.h"
#include "analysis/members/punch/PunchTestInputs.h"

namespace {

class PunchEdge : public punchtest::PunchHandFixture {
 protected:
  void Outline(std::initializer_list<double> xy) {
    std::vector<double> v(xy);
    s.M().m_aRaft[0]->SetOutline(v.data(), static_cast<int>(v.size() / 2));
  }
  int Wall(double x1, double y1, double x2, double y2, int thick = 200) {
    CBaseModel& m = s.M();
    if (m.m_aShearWallDef.GetSize() == 0) {
      auto* def = new CShearWallDef();
      def->lW = thick;
      m.m_aShearWallDef.Add(def);
    }
    auto* wall = new CShearWall();
    wall->m_nIndex = static_cast<int>(m.m_aShearWall.GetSize());
    wall->m_nDef = 0;
    wall->m_nThick = thick;
    wall->nbg = Node(x1, y1);
    wall->ned = Node(x2, y2);
    wall->m_bLine = 1;
    wall->m_line.Set(gePoint2d(x1, y1), gePoint2d(x2, y2));
    wall->m_pt = gePoint2d((x1 + x2) / 2, (y1 + y2) / 2);
    m.m_aShearWall.Add(wall);
    return wall->m_nIndex;
  }
  int Def(double b, double h) {
    auto* def = new CColumnDef();
    def->B = b, def->H = h, def->b = static_cast<int>(b), def->h = static_cast<int>(h), def->k = 1;
    def->sect.SetShapeValue(1, b, h, 0, 0, 0, 0, 0, 0, 0, 0);
    s.M().m_aColumnDef.Add(def);
    return static_cast<int>(s.M().m_aColumnDef.GetSize()) - 1;
  }
  std::vector<int> EdgeMarks(double h0, double factor = -1.0) {
    ResetPunchWorkspace();
    g_PunchWorkspace.dH0 = h0;
    body.FindFreeEdgeSides(TestPunchInput(), factor);
    const PunchWorkspace& w = g_PunchWorkspace;
    return {w.nDirEdge[1], w.nDirEdge[2], w.nDirEdge[3], w.nDirEdge[4]};
  }
  double MaxSectX() const {
    const PunchWorkspace& w = g_PunchWorkspace;
    double x = -1e12;
    for (int i = 1; i <= w.nSectCount; ++i) x = std::max(x, w.pSectX[i]);
    return x;
  }
};

// A side is free when its face lies within k·h0 + half the column's size along the edge (GB k = 1,
// EC2 k = 4), the edge runs parallel or across the column's axes and covers the whole face.
struct FreeEdgeCase {
  const char* name;
  int code;
  double b, h;            // column sizes along x and y
  double edge;            // x of a vertical raft edge (right side)
  std::vector<int> marks;  // nDirEdge[1..4]
};

class PunchFreeEdge : public PunchEdge, public ::testing::WithParamInterface<FreeEdgeCase> {};

TEST_P(PunchFreeEdge, MarksTheSideFacingTheEdge) {
  const FreeEdgeCase& c = GetParam();
  Build(c.edge, 10000, c.code);
  const int col = Column(0, 0, 2000);
  s.M().m_aColumn[col]->m_nDef = Def(c.b, c.h);
  ColumnBody(col);
  EXPECT_EQ(EdgeMarks(550), c.marks);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PunchFreeEdge,
    ::testing::Values(
        // face 500 from the edge: 500 < 550 + 300
        FreeEdgeCase{"near", 0, 600, 600, 800, {1, 0, 0, 0}},
        // face 900 away: l − m = 1200 − 300 > 550 + 300
        FreeEdgeCase{"far", 0, 600, 600, 1200, {0, 0, 0, 0}},
        // 600 × 1200: along the edge 1200, so a gap of 1000 < 550 + 600 still marks
        FreeEdgeCase{"long side", 0, 600, 1200, 1300, {1, 0, 0, 0}},
        // EC2: band 4·550 = 2200 + 300
        FreeEdgeCase{"ec2", 1, 600, 600, 2300, {1, 0, 0, 0}},
        FreeEdgeCase{"ec2 far", 1, 600, 600, 2900, {0, 0, 0, 0}}),
    [](const auto& info) {
      std::string n = info.param.name;
      std::replace(n.begin(), n.end(), ' ', '_');
      return n;
    });

TEST_F(PunchEdge, EdgeCoveringHalfTheFaceOrObliqueMarksNothing) {
  Build(10000, 10000);
  ColumnBody(Column(0, 0, 2000));
  // The vertical edge x = 500 ends at y = 0, half way along the column's face.
  Outline({-10000, -10000, 500, -10000, 500, 0, 10000, 0, 10000, 10000, -10000, 10000});
  EXPECT_EQ(EdgeMarks(550), (std::vector<int>{0, 0, 0, 0}));
  // An oblique edge x + y = 1000, 707 mm from the centre.
  Outline({-10000, -10000, 11000, -10000, -10000, 11000});
  EXPECT_EQ(EdgeMarks(550), (std::vector<int>{0, 0, 0, 0}));
  // The bottom edge 500 mm below the face.
  Outline({-10000, -800, 10000, -800, 10000, 10000, -10000, 10000});
  EXPECT_EQ(EdgeMarks(550), (std::vector<int>{0, 0, 0, 1}));
}

TEST_F(PunchEdge, WallGroupUsesItsBoundingRectangle) {
  Build(10000, 10000);
  s.M().m_pCalPara->bCombWallAsRect = 1;
  // An L of two walls; their outlines span x −100..2000, y −2000..100; right edge 400 mm beyond.
  body.m_nKind = kPunchShortLimbGroup;
  body.m_aWall.Add(Wall(0, 0, 2000, 0));
  body.m_aWall.Add(Wall(0, 0, 0, -2000));
  body.m_nBearId = 0;
  Outline({-10000, -10000, 2400, -10000, 2400, 10000, -10000, 10000});
  // Angle of the longest (first) wall's normal: −90°, so its x+ side faces y−; the raft edge x = 2400
  // faces the direction that points along x+ in plan, which is y+ in the body's axes.
  const std::vector<int> marks = EdgeMarks(550);
  EXPECT_EQ(std::count(marks.begin(), marks.end(), 1), 1);
  double t = 0.0;
  ASSERT_EQ(body.GetDirAngle(TestModel(), t), 1);
  EXPECT_NEAR(t, -std::numbers::pi / 2, 1e-9);
  EXPECT_EQ(marks[1], 1);
}

TEST_F(PunchEdge, GroupRectangleIsCappedAtFourThicknesses) {
  Build(10000, 10000);
  CIntArray cols, walls;
  walls.Add(Wall(0, 0, 3000, 0));
  walls.Add(Wall(0, 0, 0, 3000));
  double a = 0, b = 0, t = 0, cx = 0, cy = 0;
  ASSERT_EQ(GetMembersBoundRect(TestModel(), cols, walls, a, b, t, cx, cy), 1);
  EXPECT_NEAR(a, 800, 1e-6);
  EXPECT_NEAR(b, 800, 1e-6);
  // Two walls of equal length: the first gives the angle (its normal).
  EXPECT_NEAR(GetAngleOfMembers(TestModel(), cols, walls), -std::numbers::pi / 2, 1e-12);
  double r[4];
  ASSERT_EQ(GetMembersBoundInAxes(TestModel(), cols, walls, 0.0, r), 1);
  EXPECT_NEAR(r[2] - r[0], 3100, 1e-6);
  EXPECT_NEAR(r[3] - r[1], 3100, 1e-6);
}

// ACI: a column whose face stands 300 mm from a straight edge; the section at d/2 = 275 lies 25 mm
// inside it and runs out to the edge, whose side no longer counts: b0 = 1150 + 2 · 1175 = 3500.
TEST_F(PunchEdge, AciColumnSectionRunsOutToTheEdge) {
  Build(600, 10000, 2);
  ColumnBody(Column(0, 0, 2000));
  Combine();
  Plates();
  ResetPunchWorkspace();
  ASSERT_EQ(body.CalcuPunch(TestPunchInput()), 1);
  const PunchWorkspace& w = g_PunchWorkspace;
  EXPECT_EQ(w.nDirEdge[1], 1);
  EXPECT_NEAR(MaxSectX(), 600, 1e-6);
  EXPECT_EQ(w.nSectCount, 4);
  EXPECT_NEAR(w.dUm, 3500, 1e-6);
  EXPECT_EQ(body.GetPosType(TestPunchInput()), 2);
}

// The same column 1500 mm from the edge: nothing near, b0 = 4 · 1150.
TEST_F(PunchEdge, AciColumnFarFromTheEdgeKeepsItsSection) {
  Build(1800, 10000, 2);
  ColumnBody(Column(0, 0, 2000));
  Combine();
  Plates();
  ResetPunchWorkspace();
  ASSERT_EQ(body.CalcuPunch(TestPunchInput()), 1);
  EXPECT_NEAR(MaxSectX(), 575, 1e-6);
  EXPECT_NEAR(g_PunchWorkspace.dUm, 4600, 1e-6);
}

// GB: a 3 m wall 200 thick parallel to an edge 300 mm from its face. The section at h0/2 (x = 375)
// moves onto the edge (x = 400): um = 3550 + 2 · 775 = 5100 instead of 2 · 3550 + 2 · 750.
TEST_F(PunchEdge, GbWallSectionRunsOutToAParallelEdge) {
  Build(400, 10000);
  body.m_nKind = kPunchWall;
  body.m_aWall.Add(Wall(0, -1500, 0, 1500));
  body.m_nBearId = 0;
  Combine();
  Plates();
  ResetPunchWorkspace();
  ASSERT_EQ(body.CalcuPunch(TestPunchInput()), 1);
  EXPECT_NEAR(MaxSectX(), 400, 1e-6);
  EXPECT_NEAR(g_PunchWorkspace.dUm, 5100, 1e-6);
}

// Under EC2 and ACI the cone base rebuilt side by side equals the section on every side with a
// direction; under GB it lies min(a, h0)/2 further out.
class PunchConeBySide : public PunchEdge, public ::testing::WithParamInterface<int> {};

TEST_P(PunchConeBySide, FollowsTheSection) {
  const int code = GetParam();
  Build(10000, 10000, code);
  ColumnBody(Column(0, 0, 2000));
  ResetPunchWorkspace();
  PunchWorkspace& w = g_PunchWorkspace;
  const double sx[] = {0, -575, 575, 575, -575}, sy[] = {0, -575, -575, 575, 575};
  w.nSectCount = 4;
  for (int i = 1; i <= 4; ++i) w.pSectX[i] = sx[i], w.pSectY[i] = sy[i];
  w.dH0 = 550;
  for (int k = 0; k <= 4; ++k) w.dDirH0[k] = 550, w.dDirA[k] = 550;
  w.dDirA[1] = 300;
  ASSERT_TRUE(body.OffsetConeBySide(TestPunchInput()));
  double xmax = -1e9, xmin = 1e9;
  for (int i = 1; i <= w.nConeCount; ++i) xmax = std::max(xmax, w.pConeX[i]), xmin = std::min(xmin, w.pConeX[i]);
  EXPECT_NEAR(xmax, code == 0 ? 575 + 150 : 575, 1e-6);
  EXPECT_NEAR(xmin, code == 0 ? -575 - 275 : -575, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Editions, PunchConeBySide, ::testing::Values(0, 1, 2));


// Piles beside a body or a pile, and a pile at a slab edge.
class PunchPileSection : public PunchEdge {
 protected:
  int AddPile(double x, double y, int size = 400) {
    CBaseModel& m = s.M();
    if (m.m_aPileDef.GetSize() == 0) {
      auto* def = new CPileDef();
      def->B = size;
      def->means = 1;
      m.m_aPileDef.Add(def);
    }
    auto* pile = new CPile();
    pile->m_nIndex = static_cast<int>(m.m_aPile.GetSize());
    pile->m_nDef = 0;
    pile->m_pt = gePoint2d(x, y);
    m.m_aPile.Add(pile);
    return pile->m_nIndex;
  }
  void PileBody(int pile) {
    body.m_nKind = kPunchPile;
    body.m_aPile.Add(pile);
    body.m_nBearId = 0;
  }
  // The first pile pushes up with v in combination 0.
  void PileReaction(double v) {
    CPile* pile = s.M().m_aPile[0];
    pile->m_aCaseResult.RemoveAll();
    for (double r : {v, 0.0}) {
      auto* res = new CPileResult();
      res->dValue[0] = r;
      pile->m_aCaseResult.Add(res);
    }
  }
};

// A raft column's section stays where the clause puts it with a pile beside it, at d/2 = 275 (ACI 318M-14
// 22.6.4.1) or 2d = 1100 (EN 1992-1-1 6.4.2(1)) from the faces: the pile's reaction is taken off by its share of
// the section (13.4.2.5) or whole within the perimeter (6.4.4(2)) instead of drawing the section in to it.
struct PileBesideCase {
  int code;
  double faceGap;  // from the column face to the pile face
  double sectRight;
  int pileRaft;
  double beta;  // dDirBeta0[1]
};

class PunchPileBeside : public PunchPileSection, public ::testing::WithParamInterface<PileBesideCase> {};

TEST_P(PunchPileBeside, SectionStaysAtItsClauseDistance) {
  const PileBesideCase& c = GetParam();
  Build(10000, 10000, c.code);
  s.M().m_pCalPara->EuroConcreteCoef = 1.0;
  for (float& f : s.M().m_pCalPara->dKL_k) f = 500.0f;
  AddPile(300 + c.faceGap + 200, 0);
  ColumnBody(Column(0, 0, 2000));
  Combine();
  Plates();
  ResetPunchWorkspace();
  body.CalcuPunch(TestPunchInput());
  const PunchWorkspace& w = g_PunchWorkspace;
  EXPECT_EQ(w.bPileRaft, c.pileRaft);
  if (c.pileRaft) {
    EXPECT_NEAR(w.dDirA[1], c.faceGap, 1e-6);
    EXPECT_NEAR(w.dDirBeta0[1], c.beta, 1e-9);
  }
  double right = -1e12;
  for (int i = 1; i <= w.nConeCount; ++i) right = std::max(right, w.pConeX[i]);
  EXPECT_NEAR(right, c.sectRight, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(
    Editions, PunchPileBeside,
    ::testing::Values(PileBesideCase{2, 200, 575, 0, 0.0},    // centre 125 beyond the section
                      PileBesideCase{2, 300, 575, 0, 0.0},    // beyond 275
                      PileBesideCase{1, 880, 1400, 0, 0.0}));  // within the perimeter at 2d

// A pile whose face stands 300 mm from a straight raft edge (GB, f = 0.5): the section at h0/2 (x = 475)
// runs out to the edge (x = 500); um = 950 + 2 · 975 = 2900 and the remaining sides take 0.56 / (1 + 0.2).
// R = η βhp ft = 1.43 (βs = 2), τ = 1500e3 / (2900 · β0 · 550).
TEST_F(PunchPileSection, GbPileAtAStraightEdge) {
  Build(500, 10000);
  PileBody(AddPile(0, 0));
  Combine();
  PileReaction(1500);
  ResetPunchWorkspace();
  ASSERT_EQ(body.CalcuPunch(TestPunchInput()), 1);
  const PunchWorkspace& w = g_PunchWorkspace;
  EXPECT_NEAR(MaxSectX(), 500, 1e-6);
  EXPECT_NEAR(w.dUm, 2900, 1e-6);
  const double beta = 0.56 / 1.2;
  EXPECT_NEAR(w.dBeta0, beta, 1e-9);
  const int k = FindMinPunchRatio(w);
  ASSERT_GE(k, 0);
  EXPECT_NEAR(w.pSectRec[k].dRatio, 1.43 * 2900 * beta * 550 / 1.5e6, 1e-6);
  EXPECT_NEAR(w.pSectRec[k].dRatio, 0.7096, 5e-5);
}

// A column whose face lies 100 mm from a pile's face: below 0.25 h0 = 137.5 it does not cut the pile's
// section under GB; under ACI (no lower limit, reach d/2 = 275) the section stops at it: um = 2 · 775 + 2 · 950.
struct PileNeighbourCase {
  int code;
  double right;
  double um;
};

void PrintTo(const PileNeighbourCase& c, std::ostream* os) { *os << "code " << c.code; }

class PunchPileNeighbour : public PunchPileSection, public ::testing::WithParamInterface<PileNeighbourCase> {};

TEST_P(PunchPileNeighbour, ColumnBesideThePile) {
  const PileNeighbourCase& c = GetParam();
  Build(10000, 10000, c.code);
  PileBody(AddPile(0, 0));
  Column(600, 0, 0);
  Combine();
  PileReaction(1500);
  ResetPunchWorkspace();
  body.CalcuPunch(TestPunchInput());
  EXPECT_NEAR(MaxSectX(), c.right, 1e-6);
  EXPECT_NEAR(g_PunchWorkspace.dUm, c.um, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Editions, PunchPileNeighbour,
                         ::testing::Values(PileNeighbourCase{0, 475, 4 * 950}, PileNeighbourCase{2, 300, 3450}),
                         [](const ::testing::TestParamInfo<PileNeighbourCase>& info) {
                           return info.param.code == 0 ? std::string("GB") : std::string("ACI");
                         });


// A 3000 × 3000 footing sunk below a 400 mm slab punches it upward. A column whose x+ face lies 300 mm
// inside the footing's x+ edge (less than the slab's 400) pulls that side in: cone 300 and section 150
// inside the edge; the other sides lie h0 and h0/2 inside. A centred column (1200 inside) changes nothing.
struct ReverseCase {
  double columnX;
  bool marked;
};

// The case as the test lists show it (not the bytes of the record).
void PrintTo(const ReverseCase& c, std::ostream* os) { *os << "column x " << c.columnX << (c.marked ? ", marked" : ""); }

std::string ReverseCaseName(const ::testing::TestParamInfo<ReverseCase>& info) {
  return "ColumnX" + std::to_string(static_cast<int>(info.param.columnX)) + (info.param.marked ? "Marked" : "Plain");
}

class PunchReverseFooting : public PunchEdge, public ::testing::WithParamInterface<ReverseCase> {};

TEST_P(PunchReverseFooting, SidesNearTheColumnsAreDrawnIn) {
  const ReverseCase& c = GetParam();
  Build(10000, 10000);
  CBaseModel& m = s.M();
  m.m_aRaft[0]->thick = 400;
  auto* def = new CDujiDef();
  def->m_nSteps = 1;
  def->m_dS[0] = def->m_dB[0] = 3000;
  def->m_dH[0] = 1200;
  m.m_aDujiDef.Add(def);
  auto* f = new CDuji();
  f->m_nIndex = 0;
  f->m_nDef = 0;
  f->m_dBotElev = -1.0;
  for (const auto& [x, y] : {std::pair{-1500.0, -1500.0}, {1500.0, -1500.0}, {1500.0, 1500.0}, {-1500.0, 1500.0}})
    f->m_poly.Add(gePoint2d(x, y));
  f->m_aColumn.Add(Column(c.columnX, 0, 1000));
  m.m_aDuji.Add(f);
  body.m_nKind = kPunchDuji;
  body.m_aDuji.Add(0);
  body.m_nBearId = 0;
  ASSERT_EQ(body.IsReverseRectBody(TestModel()), 1);
  ResetPunchWorkspace();
  PunchWorkspace& w = g_PunchWorkspace;
  w.nHullCount = 4;
  for (int i = 1; i <= 4; ++i) w.pHullX[i] = f->m_poly[i - 1].x, w.pHullY[i] = f->m_poly[i - 1].y;
  w.nConeCount = w.nSectCount = 0;
  w.dH0 = 550;
  for (int k = 0; k <= 4; ++k) w.dDirH0[k] = w.dDirA[k] = 550;
  body.CutReverseSectionAtMembers(TestPunchInput());
  if (!c.marked) {
    EXPECT_EQ(w.nSectCount, 0);
    return;
  }
  ASSERT_EQ(w.nSectCount, 4);
  ASSERT_EQ(w.nConeCount, 4);
  double cr = -1e9, cl = 1e9, sr = -1e9, sl = 1e9;
  for (int i = 1; i <= 4; ++i) {
    cr = std::max(cr, w.pConeX[i]), cl = std::min(cl, w.pConeX[i]);
    sr = std::max(sr, w.pSectX[i]), sl = std::min(sl, w.pSectX[i]);
  }
  EXPECT_NEAR(cr, 1200, 1e-6);
  EXPECT_NEAR(sr, 1350, 1e-6);
  EXPECT_NEAR(cl, -1500 + 550, 1e-6);
  EXPECT_NEAR(sl, -1500 + 275, 1e-6);
  // The drawn-in side: a = 2 · 150 = 300 and β0 = 0.84 / (300/550 + 0.2); the depth stays h0.
  EXPECT_NEAR(w.dDirA[1], 300, 1e-6);
  EXPECT_NEAR(w.dDirBeta0[1], 0.84 / (300.0 / 550 + 0.2), 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Columns, PunchReverseFooting,
                         ::testing::Values(ReverseCase{0, false}, ReverseCase{900, true}), ReverseCaseName);

// A column with no slab under it (the search left the bearing id at its start value 9999): not checked,
// ratio 50, no exception.
TEST_F(PunchEdge, ColumnWithoutSlabIsNotChecked) {
  Build(10000, 10000);
  const int col = Column(50000, 50000, 2000);
  Combine();
  body.m_nKind = kPunchColumn;
  body.m_aColumn.Add(col);
  body.m_nBearId = 9999;
  body.m_bSearch = 1;
  body.FindBearingMember(TestModel());
  EXPECT_EQ(body.m_nBearId, 9999);
  double ratio = 0.0;
  EXPECT_NO_THROW(ratio = body.GetMinRatio(TestPunchInput()));
  EXPECT_DOUBLE_EQ(ratio, 50.0);
  EXPECT_NO_THROW(GetPunchRatio(s.M().m_aColumn[col], ratio, 1));
  EXPECT_DOUBLE_EQ(ratio, 50.0);
}

}  // namespace
