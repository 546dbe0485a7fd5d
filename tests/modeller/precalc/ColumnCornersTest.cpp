// The plan rectangle of the member on a node of the calculation model: without a column of the
// model, the brace that the drawing's node entity links.
#include <gtest/gtest.h>

#include <algorithm>
#include <numbers>

#include "data/MemberGroups.h"
#include "data/V_ClsData_Def_Column.h"
#include "entities/V_qelAppBrace.h"
#include "entities/V_qelAppNode.h"
#include "graphics/DrawingDatabase.h"
#include "precalc/CalcModel.h"
#include "precalc/ClassJCCom.h"
#include "w3n/w3nDbBlock.h"

namespace column_corners_test {

w3nDataBase* Db() { return w3nDbAdministrator::GetWorkingDataBase(); }

class ColumnCorners : public ::testing::Test {
 protected:
  void SetUp() override { Clean(); }
  void TearDown() override { Clean(); }
  static void Clean() {
    Db()->Clear();
    drawing::Current().Reset();
  }
  static V_qelAppNode* Node(double x, double y) {
    auto* node = new V_qelAppNode;
    node->rec.x = x, node->rec.y = y;
    GetMemberGroup(kKindNode, true)->Append(Db()->AddBlock(node));
    return node;
  }
  // A brace of section b × h standing on the node, eccentric by ex along its angle.
  static void Brace(V_qelAppNode* node, int b, int h, int ex, double ang) {
    auto* d = new V_ClsData_Def_Brace;
    d->k = 1, d->b = b, d->h = h;
    auto* e = new V_qelAppBrace;
    e->rec.idDef = Db()->AddBlock(d);
    e->rec.idNode = node->Getid();
    e->rec.pt = zorZiv::zorPoint3D(node->rec.x, node->rec.y, 0);
    e->rec.dir = zorZiv::zorVector3D(0, 0, 1);
    e->rec.ex = ex;
    e->rec.ang = ang;
    node->AddLinkedId(Db()->AddBlock(e));
  }
};

TEST_F(ColumnCorners, ABraceStandsInForTheMissingColumn) {
  const int columns = g_nCalColumns;
  g_nCalColumns = 0;  // no column in the calculation model
  Brace(Node(1000, 2000), 400, 600, 100, std::numbers::pi / 2);
  Node(7000, 2000);  // nothing on it
  ClassJCCom com;
  int count = -1;
  double xs[4] = {}, ys[4] = {};
  com.GetColumnCorners(0, count, xs, ys);
  ASSERT_EQ(count, 4);
  // Centre moved 100 along the turned x axis (plan +y) to (1000, 2100); 400 along it, 600 across.
  EXPECT_NEAR(*std::min_element(xs, xs + 4), 700.0, 1e-9);
  EXPECT_NEAR(*std::max_element(xs, xs + 4), 1300.0, 1e-9);
  EXPECT_NEAR(*std::min_element(ys, ys + 4), 1900.0, 1e-9);
  EXPECT_NEAR(*std::max_element(ys, ys + 4), 2300.0, 1e-9);
  for (int node : {1, 2, -1}) {
    count = -1;
    com.GetColumnCorners(node, count, xs, ys);
    EXPECT_EQ(count, 0) << node;
  }
  g_nCalColumns = columns;
}

}  // namespace column_corners_test
