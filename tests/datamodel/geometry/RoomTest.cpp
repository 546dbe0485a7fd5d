// Rooms, grid slabs and the grid loops inside a raft on the 3 × 3 node grid of 6 m.
#include <gtest/gtest.h>

#include <algorithm>

#include "ClassLibExpect.h"
#include "geometry/JCGridSlab.h"
#include "geometry/JCZivLine.h"
#include "geometry/JCZivNode.h"
#include "geometry/JCZivRoom.h"
#include "geometry/RaftGridLoops.h"
#include "members/JCRaft.h"
#include "model/JCBaseModel.h"
#include "walk/JCModelRoots.h"

namespace {

// Nodes i + 3j at (6000 i, 6000 j); lines 0-5 along x, 6-11 along y.
void Grid3x3(JCBaseModel& m) {
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      auto* n = new JCZivNode;
      n->SetIndex(i + 3 * j);
      n->SetPos(6000.0 * i, 6000.0 * j, 0);
      m.m_ZivNodeArray.Add(n);
    }
  auto line = [&](int a, int b) {
    auto* l = new JCZivLine;
    l->SetJCModel(&m);
    l->SetIndex(static_cast<int>(m.m_ZivLineArray.GetSize()));
    l->SetBgZivNode(a);
    l->SetEdZivNode(b);
    l->CalcuZivLinePos();
    m.m_ZivLineArray.Add(l);
  };
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 2; ++i) line(i + 3 * j, i + 1 + 3 * j);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 2; ++j) line(i + 3 * j, i + 3 * (j + 1));
}

JCRaft Raft(double x0, double y0, double x1, double y1) {
  JCRaft r;
  double pts[][2] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
  r.SetPosArray(pts, 4);
  return r;
}

}  // namespace

TEST(GetRaftGridLoops, TwelveLinesInsideOneOuterLoopOfEight) {
  JCAuditModel root;
  Grid3x3(*root.m_pBaseModel);
  JCRaft raft = Raft(-1000, -1000, 13000, 13000);
  std::vector<int> loops = {99}, inside = {98};  // appended to, never emptied
  GetRaftGridLoops(&root, &raft, loops, inside);
  ASSERT_EQ(inside.size(), 13u);
  EXPECT_EQ(inside[0], 98);
  ASSERT_EQ(loops.size(), 9u);
  EXPECT_EQ(loops[0], 99);
  std::vector<int> outer(loops.begin() + 1, loops.end());
  std::sort(outer.begin(), outer.end());
  EXPECT_EQ(outer, (std::vector<int>{0, 1, 4, 5, 6, 7, 10, 11}));  // the boundary lines
}

TEST(GetRaftGridLoops, EdgeCases) {
  JCAuditModel root;
  JCRaft raft = Raft(-1000, -1000, 13000, 13000);
  std::vector<int> loops, inside;
  GetRaftGridLoops(&root, &raft, loops, inside);  // no grid lines
  EXPECT_TRUE(loops.empty() && inside.empty());

  Grid3x3(*root.m_pBaseModel);
  JCRaft one = Raft(-1000, -1000, 7000, 1000);  // holds line 0 alone
  GetRaftGridLoops(&root, &one, loops, inside);
  EXPECT_EQ(inside, (std::vector<int>{0}));
  EXPECT_TRUE(loops.empty());

  inside.clear();
  JCRaft edge = Raft(0, -1000, 3000, 1000);  // line 0 begins on the edge and ends outside
  GetRaftGridLoops(&root, &edge, loops, inside);
  EXPECT_TRUE(inside.empty());
}

TEST(JCZivRoom, OutlineFromNodesAngleAndSlab) {
  JCBaseModel m;
  Grid3x3(m);
  JCZivRoom r;
  r.SetJCModel(&m);
  for (int n : {0, 1, 4, 3}) r.m_aNodes.Add(n);
  r.CalcuPos();
  ASSERT_EQ(r.m_Poly.NumVerts(), 4);
  EXPECT_EQ(r.m_Poly[2].x, 6000.0);
  EXPECT_EQ(r.m_Poly[2].y, 6000.0);
  r.m_aNodes.Add(40);
  EXPECT_THROWS_CLASSLIB(r.CalcuPos(), CInvalidArgException);
  EXPECT_EQ(r.m_Poly.NumVerts(), 4);  // the nodes before the bad one

  struct {
    double angle;
    int edited;
  } cases[] = {{0.0005, 0}, {-0.0005, 0}, {0.001, 0}, {-0.002, 1}, {0.5, 1}};
  for (const auto& c : cases) {
    r.m_dAngle = c.angle;
    EXPECT_EQ(r.IsAngleEdited(), c.edited) << c.angle;
  }
  EXPECT_EQ(r.GetRoomSlabPtr(), nullptr);

  JCGridSlab g;
  g.SetJCModel(&m);
  EXPECT_THROWS_CLASSLIB(g.GetZivLinePtr(), CInvalidArgException);
  g.m_nZivLine = 3;
  EXPECT_EQ(g.GetZivLinePtr(), m.m_ZivLineArray.GetAt(3));
  g.m_Sect2.m_fAsd1 = 500;
  JCGridSlab copy(g);
  g.m_Sect2.Initialize();
  EXPECT_EQ(copy.m_Sect2.GetAsd(), 500.0f);
}
