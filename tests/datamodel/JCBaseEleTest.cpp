// Base element geometry and the member-on-node records.
#include <gtest/gtest.h>

#include <cmath>

#include "fea/JCFeaPlate.h"
#include "geometry/JCBaseEle.h"
#include "geometry/JCElemOnAxis.h"
#include "geometry/JCElemOnGrid.h"
#include "geometry/JCElemOnNode.h"
#include "model/JCBaseModel.h"
#include "model/JCTypedArrays.h"

TEST(JCBaseEle, OutlineFromLocalPoints) {
  JCBaseEle e;
  gePoint2d c(5000, 3000);
  double pts[2][2] = {{1000, 0}, {0, 500}};
  e.SetCenterAndPosArray(c, pts, 2, M_PI / 2);  // (1000, 0) turns onto c + (0, 1000)
  ASSERT_EQ(e.GetPoly().NumVerts(), 2);
  EXPECT_NEAR(e.GetPoly()[0].x, 5000, 1e-9);
  EXPECT_NEAR(e.GetPoly()[0].y, 4000, 1e-9);
  // (0, 500) turns to (-500, 0), so x is 5000 - 500. The tolerance is needed because the cosine of
  // M_PI / 2 is not exactly 0 in floating point.
  EXPECT_NEAR(e.GetPoly()[1].x, 4500, 1e-9);
  e.SetCenterAndPosArray(c, pts, 2, 1e-7);  // below 1e-6: unrotated
  EXPECT_EQ(e.GetPoly()[0].x, 6000);
  // Exact comparison on purpose: turning by 1e-7 would move y by about 1000 × 1e-7 = 0.0001.
  EXPECT_EQ(e.GetPoly()[0].y, 3000);
  // A count of 0 empties the outline but leaves the centre from the earlier call.
  e.SetPosArray(pts, 0);
  EXPECT_EQ(e.GetPoly().NumVerts(), 0);
  EXPECT_EQ(e.GetCenter().x, 5000);
}

TEST(JCBaseEle, AreaLengthAndAngleByKind) {
  JCBaseEle cap;
  double square[4][2] = {{0, 0}, {2000, 0}, {2000, 1000}, {0, 1000}};
  cap.SetPosArray(square, 4);
  // Setting the points does not move the centre, so it has to be computed before it is read.
  cap.CalcuCenterPos();
  EXPECT_DOUBLE_EQ(cap.CalcuArea(), 2e6);
  EXPECT_DOUBLE_EQ(cap.GetCenter().x, 1000);
  EXPECT_EQ(cap.CalcuLength(), 0.0);
  EXPECT_EQ(cap.GetLineAngle(), 0.0);
  // A point on the edge x = 2000 counts as inside; one unit further out does not.
  EXPECT_NE(cap.bInsideElePolygon(2000, 500, xTol::kTolApprox), 0);
  EXPECT_EQ(cap.bInsideElePolygon(2001, 500, xTol::kTolApprox), 0);

  // A beam on an arc: the arc's length, the line's direction; area 0 whatever its outline.
  JCBaseEle beam = cap;
  // The beam still carries the copied square outline, yet its area is 0 once it is a line. With
  // the circle flag the length is that of the arc, about 3141.6, not the 2000 of the chord.
  beam.m_bLine = 1;
  beam.m_bCircle = 1;
  geLine2d chord({0, 0}, {0, 2000});
  beam.SetLine(chord);
  geArc2d arc;
  arc.SetC2P({0, 1000}, {0, 0}, {0, 2000}, 0);  // half circle of radius 1000
  beam.SetArc(arc);
  EXPECT_EQ(beam.CalcuArea(), 0.0);
  EXPECT_NEAR(beam.CalcuLength(), M_PI * 1000, 1e-9);
  EXPECT_NEAR(beam.GetLineAngle(), M_PI / 2, 1e-12);

  // Copies own their outline.
  JCBaseEle* c = static_cast<JCBaseEle*>(cap.clone());
  c->GetPoly().AddVertex({9, 9});
  EXPECT_EQ(cap.GetPoly().NumVerts(), 4);
  EXPECT_EQ(c->GetJCModel(), cap.GetJCModel());
  delete c;
}

TEST(JCBaseEle, LookupsWithoutAModel) {
  JCBaseEle e;
  JCFeaPlateArray plates;
  // An entry put in beforehand tells an untouched list from a cleared one. The node lookup below
  // differs: it empties its list even without a model.
  plates.Add(nullptr);
  e.GetFeaPlateArray(0, plates);
  EXPECT_EQ(plates.GetSize(), 1);  // left as it was
  CArray<int, int> nodes;
  nodes.Add(3);
  e.GetAllZivNode(nodes);
  EXPECT_EQ(nodes.GetSize(), 0);
  EXPECT_EQ(e.bHasDiLiangLinked(), 0);
  JCBaseModel m;
  e.SetJCModel(&m);
  EXPECT_EQ(e.bHasDiLiangLinked(), 0);  // no foundation beam in the model
}

TEST(JCElemOnNode, RecordsKeepFirstInsertionOrder) {
  JCElemOnNode n;
  EXPECT_EQ(n.m_nColumn, -1);
  EXPECT_EQ(n.m_nDais, -1);
  EXPECT_EQ(n.m_nDuji, -1);
  EXPECT_EQ(n.m_arrWall.GetSize() + n.m_arrDiliang.GetSize() + n.m_arrLaliang.GetSize() + n.m_arrTiaoji.GetSize() +
                n.m_arrDiliangMacro.GetSize(),
            0);
  n.AddWall(4);
  n.AddWall(2);
  // The repeated 4 is dropped and the list is not sorted, leaving 4, 2.
  n.AddWall(4);
  ASSERT_EQ(n.m_arrWall.GetSize(), 2);
  EXPECT_EQ(n.m_arrWall[0], 4);
  EXPECT_EQ(n.m_arrWall[1], 2);
  JCElemOnNode* c = static_cast<JCElemOnNode*>(n.clone());
  c->AddWall(7);
  EXPECT_EQ(n.m_arrWall.GetSize(), 2);
  delete c;

  JCBaseModel m;
  JCElemOnAxis a;
  a.SetJCModel(&m);
  a.AddGridLine(3);
  a.AddGridLine(3);
  // Copy construction and assignment differ: only assignment carries the model over, so a copy
  // constructed record needs SetJCModel before it can look anything up.
  JCElemOnAxis copy(a);
  EXPECT_EQ(copy.GetJCModel(), nullptr);  // the copy takes the list, not the owner
  EXPECT_EQ(copy.GetGridLineArray().GetSize(), 1);
  JCElemOnAxis assigned;
  assigned = a;
  EXPECT_EQ(assigned.GetJCModel(), &m);
  JCElemOnGrid g;
  // Three unset indices of -1 each.
  EXPECT_EQ(g.m_nShearWall + g.m_nDiliang + g.m_nLaliang, -3);
}
