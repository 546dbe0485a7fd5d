// Picks by point through the view (a pick inside a pile's footprint, a kind never picked), points
// and end keys, nodes inside a fenced region, the nearest pile, the lines of one axis and their
// end nodes, raft haunches cleared from the lines, further nodes and lines of footings and strips
// read from the model database, and the geological data check.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "entities/FoundationEntities.h"
#include "entities/MemberEntities.h"
#include "data/MemberGroups.h"
#include "entities/GridServices.h"
#include "entities/MemberKinds.h"
#include "entities/PickServices.h"
#include "graphics/DrawingDatabase.h"
#include "w3n/w3nDbBlock.h"
#include "w3n/w3nInterfaceMgr.h"
#include "winapi/Headless.h"

namespace pick_services_test {

class PickServices : public ::testing::Test {
 protected:
  void SetUp() override { Clean(); }
  void TearDown() override { Clean(); }
  static void Clean() {
    headless::ClearAnswers();
    w3nDbAdministrator::GetWorkingDataBase()->Clear();
    drawing::Current().Reset();
  }
  static V_qelAppNode* Node(double x, double y) {
    auto* n = new V_qelAppNode;
    n->SetPosition(x, y, 0, 1);
    w3nUniqueID id;
    AddEntityByKind(kKindNode, n, id, 0);
    return n;
  }
  static V_qelAppNet* Line(V_qelAppNode* a, V_qelAppNode* b, int axis = -1, int jcAdd = 0) {
    auto* g = new V_qelAppNet;
    w3nUniqueID id;
    AddEntityByKind(kKindGrid, g, id, 0);
    g->SetEndNodes(a->Getid(), b->Getid(), 0);
    g->rec.nAxis = axis;
    g->rec.nCeng = 1;
    g->rec.jcAdd = jcAdd;
    return g;
  }
  static V_qelAppPile* Pile(double x, double y) {
    auto* p = new V_qelAppPile;
    p->rec.x = x;
    p->rec.y = y;
    w3nUniqueID id;
    AddEntityByKind(kKindPile, p, id, 0);
    return p;
  }
  static int Pick(const std::vector<std::wstring>& answers, int kind, w3nDbBlock*& picked) {
    for (const auto& a : answers) headless::PushAnswer(headless::Kind::Pick, a);
    const int rc = PickEntity(picked, L"选择", kind, nullptr);
    headless::ClearAnswers();
    return rc;
  }
};

TEST_F(PickServices, PickEntityAsksAgainUntilItsKindIsPicked) {
  V_qelAppNode* a = Node(0, 0);
  V_qelAppNet* g = Line(a, Node(6000, 0));
  V_qelAppPile* pile = Pile(3000, 3000);  // 400 mm round without a definition
  w3nInterfaceMgr::Regen();
  w3nDbBlock* picked = nullptr;
  // The node alone does not answer a grid-line pick; the line's middle does.
  EXPECT_EQ(Pick({L"at 0,0", L"at 3000,0"}, 2, picked), 1);
  EXPECT_EQ(picked, g);
  // Inside the pile's footprint, off its centre; the line and the pile picked at once: the pile.
  EXPECT_EQ(Pick({L"at 3100,3050"}, 16, picked), 1);
  EXPECT_EQ(picked, pile);
  EXPECT_EQ(Pick({L"at 3000,0 at 3000,3000"}, 16, picked), 1);
  EXPECT_EQ(picked, pile);
  // Foundation beams are never picked here: only the end of the input ends the pick.
  EXPECT_EQ(Pick({L"at 3000,0", L"none", L"enter"}, 128, picked), -3);
  EXPECT_EQ(picked, nullptr);
  EXPECT_EQ(Pick({L"cancel"}, 2, picked), -1);
  EXPECT_EQ(Pick({}, 2, picked), -1);  // no answer
}

TEST_F(PickServices, PointOrEndKey) {
  zorPoint2D p;
  headless::PushAnswer(headless::Kind::Prompt, L"100,200");
  EXPECT_EQ(GetPointOrKey(p, L"点"), 1);
  EXPECT_EQ(p.x, 100.0);
  EXPECT_EQ(p.y, 200.0);
  // Another word is refused: the command fails and the answers after it are not used.
  const unsigned failures = headless::FailureCount();
  headless::PushAnswer(headless::Kind::Prompt, L"abc");
  headless::PushAnswer(headless::Kind::Prompt, L"enter");
  EXPECT_EQ(GetPointOrKey(p, L"点"), -1);
  EXPECT_EQ(headless::FailureCount(), failures + 1);
  headless::ClearAnswers();
  headless::PushAnswer(headless::Kind::Prompt, L"enter");
  EXPECT_EQ(GetPointOrKey(p, L"点"), -3);
  EXPECT_EQ(GetPointOrKey(p, L"点"), -1);  // no answer: cancelled
}

TEST_F(PickServices, NodesInARegionAndTheNearestPile) {
  for (double x : {0.0, 6000.0, 12000.0})
    for (double y : {0.0, 6000.0}) Node(x, y);
  std::vector<V_qelAppNode*> inside;
  CollectNodesInRegion({{-100, -100}, {6100, -100}, {6100, 6100}, {-100, 6100}}, inside);
  EXPECT_EQ(inside.size(), 4u);
  inside.clear();
  // A triangle: (0, 0) and (6000, 0) inside, (0, 6000) outside of its slope, (6000, 6000) on its edge.
  CollectNodesInRegion({{-100, -100}, {6100, -100}, {6100, 6100}}, inside);
  EXPECT_EQ(inside.size(), 3u);

  std::vector<w3nUniqueID> piles{Pile(1000, 0)->Getid(), Pile(0, 2000)->Getid(), Pile(300, 400)->Getid()};
  double d = 0;
  const zorPoint2D nearest = NearestPilePoint({0, 0}, piles, d);
  EXPECT_EQ(nearest.x, 300.0);
  EXPECT_DOUBLE_EQ(d, 500.0);  // 3-4-5
  EXPECT_TRUE(piles.empty());

  zorPoint2D lo, hi;
  ASSERT_TRUE(GetDrawingExtents(lo, hi));
  EXPECT_EQ(lo.x, 0.0);
  EXPECT_EQ(hi.x, 12000.0);
  EXPECT_EQ(hi.y, 6000.0);
}

TEST_F(PickServices, GridLinesOfAnAxisAndTheirEndNodes) {
  V_qelAppNode* a = Node(0, 0);
  V_qelAppNode* b = Node(6000, 0);
  V_qelAppNode* c = Node(12000, 0);
  V_qelAppNet* ab = Line(a, b, 1);
  V_qelAppNet* bc = Line(b, c, 1);
  V_qelAppNet* other = Line(a, Node(0, 6000), 2);
  V_qelAppNet* added = Line(c, Node(18000, 0), 1, 1);  // same axis, but added in the foundation model
  std::vector<V_qelAppNet*> list;
  EXPECT_EQ(CollectGridLinesOfAxis(nullptr, list), 0);
  EXPECT_EQ(CollectGridLinesOfAxis(bc, list), 1);
  EXPECT_EQ(list, (std::vector<V_qelAppNet*>{ab, bc, added}));
  list.clear();
  CollectGridLinesOfAxis(added, list);
  EXPECT_EQ(list, std::vector<V_qelAppNet*>{added});
  std::vector<V_qelAppNode*> nodes;
  CollectEndNodes({ab, bc}, nodes);  // two lines sharing b: three nodes
  EXPECT_EQ(nodes, (std::vector<V_qelAppNode*>{a, b, c}));
  std::vector<std::vector<V_qelAppNet*>> groups;
  GroupGridLinesByAxis(groups);
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(groups[0].size(), 3u);
  EXPECT_EQ(groups[1], std::vector<V_qelAppNet*>{other});

  ab->SetHaunchId(0, w3nUniqueID(500));
  bc->SetHaunchId(2, w3nUniqueID(500));
  other->SetHaunchId(1, w3nUniqueID(501));
  ClearRaftHaunchDefFromGridLines(w3nUniqueID(500));
  EXPECT_FALSE(ab->HasHaunch());
  EXPECT_FALSE(bc->HasHaunch());
  EXPECT_EQ(other->GetLeftHaunchId(), w3nUniqueID(501));
}

TEST_F(PickServices, FurtherNodesAndLinesOfFootingsAndStripsReadFromTheDatabase) {
  V_qelAppNode* owner = Node(0, 0);
  V_qelAppNode* further = Node(3000, 0);
  auto* footing = new V_qelAppDJ;
  footing->rec.idNode = owner->Getid();
  w3nUniqueID id;
  AddEntityByKind(kKindDJ, footing, id, 0);
  owner->AddLinkedId(footing->Getid());
  LinkFootingToExtraNode(-1, further->Getid());  // the footing of the first node
  EXPECT_EQ(footing->furtherNodes, std::vector<w3nUniqueID>{further->Getid()});
  EXPECT_EQ(further->links.GetLinkedIds(), std::vector<w3nUniqueID>{footing->Getid()});
  V_qelAppNode* third = Node(0, 3000);
  LinkFootingToExtraNode(-3, further->Getid());  // no footing on the third node: nothing
  EXPECT_EQ(further->links.GetLinkedIds().size(), 1u);

  V_qelAppNet* first = Line(owner, further);
  V_qelAppNet* second = Line(further, Node(6000, 0));
  Line(owner, third);
  auto* strip = new V_qelAppTJ;
  AddEntityByKind(kKindTJ, strip, id, 0);
  first->AddLinkedId(strip->Getid());
  LinkStripFootingToExtraGridLine(-1, 1);
  EXPECT_EQ(strip->furtherGrids, std::vector<w3nUniqueID>{second->Getid()});
  EXPECT_EQ(second->FindLinkedMember(kKindTJ), strip);
  LinkStripFootingToExtraGridLine(-3, 1);  // no strip on the third line
  EXPECT_EQ(second->links.GetLinkedIds().size(), 1u);
}

TEST_F(PickServices, GeologicalDataMissing) {
  std::vector<std::wstring> log;
  headless::SetLogSink([&log](const std::wstring& l) { log.push_back(l); });
  EXPECT_EQ(CheckZivDataFile(L""), 0);
  EXPECT_EQ(CheckZivDataFile(L"/no/such/file.ziv"), 0);
  headless::SetLogSink({});
  int boxes = 0;
  for (const std::wstring& l : log)
    boxes += l.find(L"你还没有使用地质资料，不能应用此功能！") != std::wstring::npos ? 1 : 0;
  EXPECT_EQ(boxes, 2);
}

}  // namespace pick_services_test

namespace pick_services_test {

TEST_F(PickServices, NearestNodeAmongThoseWithMembers) {
  EXPECT_EQ(FindNearestNode({0, 0}), w3nUniqueID::ERR);
  V_qelAppNode* a = Node(0, 0);
  V_qelAppNode* b = Node(5000, 0);
  V_qelAppNode* c = Node(9000, 0);
  // No node has members: the first of the group, not the nearest.
  EXPECT_EQ(FindNearestNode({8900, 0}), a->Getid());
  // Only b and c have members: the nearer of those two, though a is nearest.
  const V_qelAppPile* pile = Pile(5000, 0);
  b->AddLinkedId(pile->Getid());
  c->AddLinkedId(pile->Getid());
  EXPECT_EQ(FindNearestNode({100, 0}), b->Getid());
  EXPECT_EQ(FindNearestNode({7100, 0}), c->Getid());
  // A tie: the first met.
  EXPECT_EQ(FindNearestNode({7000, 0}), b->Getid());
}

}  // namespace pick_services_test
