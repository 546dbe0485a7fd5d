// Nodes placed in plan: the 50 mm node tolerance and the split of a grid line through a new node.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "entities/MemberEntities.h"
#include "data/MemberGroups.h"
#include "ops/AutoPlacementWindows.h"
#include "entities/EntityServices.h"
#include "framework/CommandFunc.h"
#include "graphics/DrawingDatabase.h"
#include "w3n/w3nDbBlock.h"
#include "winapi/Headless.h"

namespace node_input_test {

class NodeInput : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::ClearAnswers();
    w3nDbAdministrator::GetWorkingDataBase()->Clear();
  }
  void TearDown() override {
    headless::ClearAnswers();
    w3nDbAdministrator::GetWorkingDataBase()->Clear();
    drawing::Current().Reset();
  }
  w3nUniqueID AddNode(double x, double y, double z = 0.0) {
    auto* node = new V_qelAppNode;
    node->rec.x = x;
    node->rec.y = y;
    node->rec.z = z;
    w3nUniqueID id;
    AddEntityByKind(kKindNode, node, id, 0);
    return id;
  }
  void Place(const std::vector<std::wstring>& points) {
    for (const auto& p : points) headless::PushAnswer(headless::Kind::Prompt, p);
    headless::PushAnswer(headless::Kind::Prompt, L"enter");
    CommandFunc::RunCommand(L"dravo_app_node");
    headless::ClearAnswers();
  }
  const V_qelAppNode* Node(int i) const { return BlockAs<V_qelAppNode>((*GetMemberGroup(kKindNode))[i]); }
};

TEST_F(NodeInput, ANodeWithin50InEachCoordinateIsNotCreated) {
  AddNode(1000, 1000);
  // 49.9 off in x and y: the same node; 50.0 off: a new one.
  Place({L"1049.9,1049.9", L"1050,1050", L"1000,1049.9"});
  ASSERT_EQ(GetGroupCount(kKindNode), 2);
  EXPECT_DOUBLE_EQ(Node(1)->rec.x, 1050.0);
  EXPECT_DOUBLE_EQ(Node(1)->rec.y, 1050.0);
  EXPECT_DOUBLE_EQ(Node(1)->rec.z, 0.0);  // no elevation chosen
  EXPECT_EQ(Node(1)->rec.jcAdd, 1);
}

TEST_F(NodeInput, ANodeOnAnAddedGridLineSplitsIt) {
  const w3nUniqueID a = AddNode(0, 0), b = AddNode(6000, 0);
  auto* line = new V_qelAppNet;
  line->rec.nAxis = 3;
  w3nUniqueID id;
  AddEntityByKind(kKindGrid, line, id, 0);
  line->SetEndNodes(a, b, 0);  // added in the foundation model
  line->loads.dValues[0][2] = 40;
  Place({L"3000,20"});  // 20 off the line: on it within the tolerance
  ASSERT_EQ(GetGroupCount(kKindNode), 3);
  const w3nUniqueID mid = (*GetMemberGroup(kKindNode))[2];
  EXPECT_DOUBLE_EQ(Node(2)->rec.y, 0.0);  // moved onto the line
  ASSERT_EQ(GetGroupCount(kKindGrid), 2);
  const auto* first = BlockAs<V_qelAppNet>((*GetMemberGroup(kKindGrid))[0]);
  const auto* second = BlockAs<V_qelAppNet>((*GetMemberGroup(kKindGrid))[1]);
  EXPECT_EQ(first->rec.idStart, a);
  EXPECT_EQ(first->rec.idEnd, mid);
  EXPECT_EQ(second->rec.idStart, mid);
  EXPECT_EQ(second->rec.idEnd, b);
  EXPECT_EQ(second->rec.nAxis, 3);
  EXPECT_EQ(second->loads.dValues[0][2], 40.0);  // a line load per metre holds on both halves
  // The nodes link the lines that end on them: a the first, b the second, the new node both.
  EXPECT_EQ(BlockAs<V_qelAppNode>(a)->links.GetLinkedIds(), std::vector<w3nUniqueID>{first->Getid()});
  EXPECT_EQ(BlockAs<V_qelAppNode>(b)->links.GetLinkedIds(), std::vector<w3nUniqueID>{second->Getid()});
  EXPECT_EQ(BlockAs<V_qelAppNode>(mid)->links.GetLinkedIds().size(), 2u);
  // A node beside the line (60 off) or beyond its end splits nothing.
  Place({L"1000,60", L"6100,0"});
  EXPECT_EQ(GetGroupCount(kKindGrid), 2);
  EXPECT_EQ(GetGroupCount(kKindNode), 5);
}

TEST_F(NodeInput, ANodeOnASuperstructureGridLineLeavesItWhole) {
  const w3nUniqueID a = AddNode(0, 0), b = AddNode(6000, 0);
  auto* line = new V_qelAppNet;
  line->rec.idStart = a;
  line->rec.idEnd = b;
  w3nUniqueID id;
  AddEntityByKind(kKindGrid, line, id, 0);
  Place({L"3000,20"});
  EXPECT_EQ(GetGroupCount(kKindNode), 3);
  EXPECT_EQ(GetGroupCount(kKindGrid), 1);
  EXPECT_DOUBLE_EQ(Node(2)->rec.y, 20.0);
}

TEST_F(NodeInput, NodesTakeTheStoreyChosenInTheCommandsWindow) {
  AddNode(0, 0, 0);
  AddNode(20000, 0, 3600);
  StoreyHeightIndex() = -1;
  // The window lists 0.00 and 3.60; the second is chosen.
  headless::PushAnswer(headless::Kind::Dialog, L"3000=#1");
  Place({L"5000,5000"});
  ASSERT_EQ(GetGroupCount(kKindNode), 3);
  EXPECT_DOUBLE_EQ(Node(2)->rec.z, 3600.0);
  // The window went with the command; the next one opens on the same choice.
  double z = 0;
  EXPECT_FALSE(GetStoreyHeight(L"dravo_app_node", z));
  EXPECT_EQ(StoreyHeightIndex(), 1);
  Place({L"8000,5000"});
  EXPECT_DOUBLE_EQ(Node(3)->rec.z, 3600.0);
  StoreyHeightIndex() = -1;
}

}  // namespace node_input_test
