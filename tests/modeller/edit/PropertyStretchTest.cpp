// Bearing parameters of members by the project's bearing method, their labels with the project's
// values, grid lines extended at their free end and the foundation beams' end extensions cleared.
#include "EditFixture.h"

#include "data/CalParaRecords.h"
#include "edit/clsModifyProperty.h"
#include "edit/clsStretch.h"
#include "entities/RaftEntities.h"
#include "entities/V_qelAppDJ.h"
#include "entities/V_qelAppFBeam.h"
#include "entities/V_qelAppNet.h"

namespace property_stretch_test {

class PropertyStretch : public EditFixture {
 protected:
  void TearDown() override {
    g_JcPara.istander = 0;
    EditFixture::TearDown();
  }
  static V_qelAppDJ* FootingAt(double x, double y) {
    for (V_qelAppDJ* f : All<V_qelAppDJ>(kKindDJ))
      if (f->rec.idNode == NodeAt(x, y)->Getid()) return f;
    return nullptr;
  }
  static V_qelAppNet* GridBetween(const V_qelAppNode* a, const V_qelAppNode* b) {
    for (V_qelAppNet* g : All<V_qelAppNet>(kKindGrid))
      if ((g->rec.idStart == a->Getid() && g->rec.idEnd == b->Getid()) ||
          (g->rec.idStart == b->Getid() && g->rec.idEnd == a->Getid()))
        return g;
    return nullptr;
  }
};

// The footings example: footings of node 0 (pick at 900, −900) with every soil field unset.
TEST_F(PropertyStretch, FirstValueAndWidthFactorByTheBearingMethod) {
  struct Case {
    int method;
    double fk, amb, amd;
  };
  // Method 0: fk takes the first value and amb ηb; method 1: the first value is ck, written to amb,
  // and the factors are left (disabled: a value typed there is refused).
  for (const Case& c : {Case{0, 200, 0.3, 99999}, Case{1, 99999, 25, 99999}}) {
    SCOPED_TRACE(c.method);
    ReadExample("footings");
    g_JcPara.istander = c.method;
    V_qelAppDJ* f = FootingAt(0, 0);
    ASSERT_GT(f->rec.fk, 99998);
    Panel(c.method == 0 ? L"3216=1 3001=200 3218=1 3334=0.3 3217=0" : L"3216=1 3001=25");
    Pick(L"at 900,-900");
    Pick(L"enter");
    cmdModifyProperty().Do();
    EXPECT_DOUBLE_EQ(f->rec.fk, c.fk);
    EXPECT_DOUBLE_EQ(f->rec.amb, c.amb);
    EXPECT_DOUBLE_EQ(f->rec.amd, c.amd);
    EXPECT_GT(FootingAt(12000, 0)->rec.fk, 99998);
    TearDown();
    SetUp();
  }
}

TEST_F(PropertyStretch, NoParameterTickedChangesNothingUnsetValuesShowTheProjects) {
  ReadExample("footings");
  g_JcPara.istander = 0;
  V_qelAppDJ* f = FootingAt(0, 0);
  Panel(L"3216=0 3237=0 3001=300");
  Pick(L"at 900,-900");
  Pick(L"enter");
  cmdModifyProperty().Do();
  EXPECT_GT(f->rec.fk, 99998);

  // Labels while the command runs: the project's fk, depth, Elev_InRoom, ηd, ηb.
  clsModifyProperty op;
  headless::ClearAnswers();
  op.BeginPick();
  CString want;
  want.Format(L"{\\H0.8x;%.1f ; %.1f ; %.2f; %.2f; %.2f}", g_JcPara.fk, g_JcPara.fk_dd, g_JcPara.Elev_InRoom,
              g_JcPara.amd, g_JcPara.amb);
  int found = 0;
  for (const drawing::Entity& e : drawing::Current().entities) found += e.text == want.GetString() ? 1 : 0;
  EXPECT_EQ(found, 9);  // the four footings and five caps
  op.EndPick();
}

// The footings grid: nodes 6 m apart, (0, 0) to (12000, 12000).
TEST_F(PropertyStretch, GridLineExtendsAtItsFreeEndOnly) {
  ReadExample("footings");
  const V_qelAppNode *n0 = NodeAt(0, 0), *n1 = NodeAt(6000, 0), *n2 = NodeAt(12000, 0);
  const V_qelAppNet* first = GridBetween(n0, n1);
  const V_qelAppNet* second = GridBetween(n1, n2);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  w3nPoint3d ends[2]{};
  bool flags[2] = {};
  // Near node 0, a free end: 2 m beyond it.
  ComputeGridExtension(*first, 2000, {500, 0, 0}, ends, flags);
  EXPECT_TRUE(flags[0]);
  EXPECT_FALSE(flags[1]);
  EXPECT_NEAR(std::fabs(ends[0].x - (first->rec.idStart == n0->Getid() ? -2000 : 8000)), 0, 1e-6);
  // Near node 1, where the second line goes on straight: nothing.
  ComputeGridExtension(*first, 2000, {5500, 0, 0}, ends, flags);
  EXPECT_FALSE(flags[0] || flags[1]);

  const int grids = GetGroupCount(kKindGrid), nodes = GetGroupCount(kKindNode);
  Panel(L"3001=2000");
  Pick(L"at 500,0");
  StretchNewGridCommand();
  EXPECT_EQ(GetGroupCount(kKindGrid), grids + 1);
  EXPECT_EQ(GetGroupCount(kKindNode), nodes + 1);
  EXPECT_NE(NodeAt(-2000, 0), nullptr);
  EXPECT_NE(SettingsText().find("m_lStretch=2000"), std::string::npos);
}

// The beams example: the beam on grid line 0 overhangs its start by 1 m.
TEST_F(PropertyStretch, BeamExtensionsAreCleared) {
  ReadExample("beams");
  V_qelAppFBeam* overhanging = nullptr;
  for (V_qelAppFBeam* b : All<V_qelAppFBeam>(kKindFBeam))
    if (std::fabs(b->rec.fl_njl) > 0.001) overhanging = b;
  ASSERT_NE(overhanging, nullptr);
  EXPECT_DOUBLE_EQ(overhanging->rec.fl_njl, 1000.0);
  const auto* a = BlockAs<V_qelAppNode>(overhanging->rec.idStart);
  const auto* b = BlockAs<V_qelAppNode>(overhanging->rec.idEnd);
  const std::wstring at = L"at " + std::to_wstring(static_cast<int>((a->rec.x * 3 + b->rec.x) / 4)) + L"," +
                          std::to_wstring(static_cast<int>((a->rec.y * 3 + b->rec.y) / 4));
  Pick(at.c_str());
  FBeamDelStretchCommand();
  EXPECT_DOUBLE_EQ(overhanging->rec.fl_njl, 0.0);
  EXPECT_DOUBLE_EQ(overhanging->rec.fl_njr, 0.0);
}

// The beams example: a beam on every grid line of the 6 m grid, (0, 0) to (12000, 12000).
TEST_F(PropertyStretch, BeamReachesTheRaftEdgeOnANewGridLine) {
  ReadExample("beams");
  const V_qelAppNode *n1 = NodeAt(6000, 0), *n2 = NodeAt(12000, 0);
  V_qelAppFBeam* beam = nullptr;
  for (V_qelAppFBeam* b : All<V_qelAppFBeam>(kKindFBeam))
    if ((b->rec.idStart == n1->Getid() && b->rec.idEnd == n2->Getid()) ||
        (b->rec.idStart == n2->Getid() && b->rec.idEnd == n1->Getid()))
      beam = b;
  ASSERT_NE(beam, nullptr);
  clsStretchFBeam op;
  w3nPoint3d ends[2]{};
  bool flags[2] = {};
  struct Case {
    w3nPoint3d e0, e1;
    const wchar_t* message;
  };
  // Parallel to the beam; crossing it between its nodes.
  for (const Case& c : {Case{{0, 3000, 0}, {20000, 3000, 0}, L"所选板边与地基梁不相交，不能延伸!"},
                        Case{{9000, -5000, 0}, {9000, 5000, 0}, L"所选板边已经穿过地基梁，不能延伸!"},
                        Case{{14000, 1000, 0}, {14000, 5000, 0}, L"所选板边与地基梁不相交，不能延伸!"}}) {
    op.m_edge[0] = c.e0;
    op.m_edge[1] = c.e1;
    log.clear();
    EXPECT_FALSE(op.IntersectEdgeWithGridLine(*beam->GetGridLine(), ends, flags));
    EXPECT_TRUE(Logged(c.message)) << c.e0.x;
  }
  // An edge 2 m beyond node (12000, 0): a 2000 mm grid line with a copy of the beam on it.
  op.m_edge[0] = {14000, -5000, 0};
  op.m_edge[1] = {14000, 5000, 0};
  ASSERT_TRUE(op.IntersectEdgeWithGridLine(*beam->GetGridLine(), ends, flags));
  const int end = flags[0] ? 0 : 1;
  EXPECT_NEAR(ends[end].x, 14000, 1e-6);
  EXPECT_NEAR(ends[end].y, 0, 1e-6);
  const int beams = GetGroupCount(kKindFBeam), grids = GetGroupCount(kKindGrid);
  Pick(L"at 9000,0");
  op.ExtendBeamsToEdge();
  ASSERT_EQ(GetGroupCount(kKindGrid), grids + 1);
  ASSERT_EQ(GetGroupCount(kKindFBeam), beams + 1);
  const V_qelAppFBeam* copy = BlockAs<V_qelAppFBeam>((*GetMemberGroup(kKindFBeam))[beams]);
  const V_qelAppNet* added = BlockAs<V_qelAppNet>((*GetMemberGroup(kKindGrid))[grids]);
  ASSERT_NE(copy, nullptr);
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(copy->rec.idGrid, added->Getid());
  EXPECT_EQ(copy->rec.idDef, beam->rec.idDef);
  EXPECT_DOUBLE_EQ(copy->rec.dBotElevat, beam->rec.dBotElevat);
  w3nPoint3d a{}, b{};
  ASSERT_TRUE(added->GetEndPoints(a, b));
  EXPECT_NEAR(std::hypot(b.x - a.x, b.y - a.y), 2000.0, 1e-6);
  EXPECT_NE(NodeAt(14000, 0), nullptr);
}

// The raft example: the edge of the raft's drawing nearest the pick is the picked edge.
TEST_F(PropertyStretch, RaftEdgePickGivesTheNearestEdge) {
  ReadExample("raft");
  V_qelAppRaft* raft = All<V_qelAppRaft>(kKindRaft).at(0);
  const std::vector<zorPoint2D> outline = raft->DiscretizeOutline();
  ASSERT_GE(outline.size(), 3u);
  const zorPoint2D p = outline[0], q = outline[1];
  const std::wstring at = L"at " + std::to_wstring((p.x + q.x) / 2) + L"," + std::to_wstring((p.y + q.y) / 2);
  Pick(at.c_str());
  std::vector<w3nDbBlock*> objects;
  std::vector<w3nPoint3d> points;
  w3nPoint3d point;
  ASSERT_EQ(w3nInterfaceMgr::PickSCLine(objects, points, point, nullptr, L"请选择筏板的一条边："), W3N_PICK_DONE);
  ASSERT_FALSE(objects.empty());
  EXPECT_EQ(objects.front(), raft);
  ASSERT_EQ(points.size(), 2u);
  // The edge's direction: the picked segment lies along p → q.
  const double cross = (points[1].x - points[0].x) * (q.y - p.y) - (points[1].y - points[0].y) * (q.x - p.x);
  EXPECT_NEAR(cross, 0.0, 1e-3 * std::hypot(q.x - p.x, q.y - p.y) * std::hypot(points[1].x - points[0].x, points[1].y - points[0].y));
}

}  // namespace property_stretch_test
