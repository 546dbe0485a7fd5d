// The superstructure file and what the foundation modeller collects from it: base columns and
// braces with shared sections, raft haunches by grid, a malformed file named by its line.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>

#include "data/CalParaRecords.h"
#include "entities/FoundationEntities.h"
#include "entities/MemberEntities.h"
#include "data/MemberGroups.h"
#include "entities/RaftEntities.h"
#include "data/V_ClsData_Def_Column.h"
#include "data/V_ClsData_Def_FBeam.h"
#include "data/V_ClsData_Def_RaftY.h"
#include "data/V_ClsData_Def_ZD.h"
#include "entities/EntityServices.h"
#include "w3n/w3nDbBlock.h"
#include "entities/UpperMembers.h"
#include "examples/SuperstructureBuilder.h"
#include "platform/winapi/TempDir.h"
#include "superstructure/QELCad.h"
#include "superstructure/qelCadNewData.h"
#include "winapi/Headless.h"

namespace {

// Gives each test a clean drawing, default parameters and a project file of its own. The project,
// the parameters, the log sink and the working database are global, so TearDown puts all four
// back.
class UpperMembers : public ::testing::Test {
 protected:
  void SetUp() override {
    // The sink captures this fixture, so TearDown has to replace it before the fixture is
    // destroyed; a later log line would otherwise write to a dead string.
    headless::SetLogSink([this](const std::wstring& line) { log += line + L"\n"; });
    ResetGlobalParameters();
    // Must follow ResetGlobalParameters, which would undo it. With 0 here ReadBaseColumnsAndBraces
    // collects nothing.
    g_JcPara.nRead3D = 1;
    w3nDbAdministrator::GetWorkingDataBase()->Clear();
  }
  void TearDown() override {
    qelcad::Reset();
    ResetGlobalParameters();
    headless::SetLogSink({});
    w3nDbAdministrator::GetWorkingDataBase()->Clear();
  }
  // Writes the file as the project's and makes it current.
  void Use(const fixtures::SuperstructureBuilder& b) { Use(b.Text()); }
  void Use(const std::string& text) {
    // The current project is dropped first, because a test may call Use several times with the
    // same path and must then see the new text.
    qelcad::Reset();
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before the project name is set.
    std::ofstream(dir.native() + "/proj.qel", std::ios::binary) << text;
    // The name is given without the extension, while the file on disk is proj.qel.
    qelSetPrjName(dir.win(L"proj").c_str());
  }
  TempDir dir;
  std::wstring log;
};

// Three base nodes cover the cases: b1 has a column and a brace, b2 has a brace alone, b3 has a
// column alone. A column shuts out the braces of its node, so two columns and one brace are
// expected.
TEST_F(UpperMembers, BaseNodesCollectTheirColumnOrElseTheirBraces) {
  fixtures::SuperstructureBuilder b;
  b.AddStorey(1, 3000);
  // The second list comes back as the text "500,500," in the section entry and later in the
  // definition's poly, with a comma after each number.
  const int s1 = b.AddSection({1, 500, 500}, {500, 500});
  const int s2 = b.AddSection({1, 200, 200});
  const int b1 = b.AddNode(0, 0, 0, 0, true), u1 = b.AddNode(0, 0, 3000, 1, false);
  const int b2 = b.AddNode(6000, 0, 0, 0, true), u2 = b.AddNode(3000, 0, 3000, 1, false);
  const int b3 = b.AddNode(12000, 0, 0, 0, true), u3 = b.AddNode(12000, 0, 3000, 1, false);
  b.AddNode(0, 6000, 3000, 1, false);  // not a base node
  b.AddGrid(100, b1, u1);
  b.AddGrid(101, b3, u3);
  // The column is entered at its upper node u1, but its record has to name the base node below,
  // index 0. The figures after the section are the angle, three offsets and a value, checked in
  // part below.
  const int c1 = b.AddColumn(u1, s1, 0.5, 10, 20, 30, 7);
  b.AddColumn(u3, s1);
  b.AddBrace(b1, u2, s2);  // b1 has a column: not collected
  const int brace = b.AddBrace(b2, u2, s2, 0.25);
  Use(b);

  UpperMemberSet set;
  UpperNodeTable nodes;
  int count = 0;
  ReadBaseColumnsAndBraces(set, nodes, count);
  // The three upper nodes and the extra node at height 3000 are left out, so the indexes 0, 1 and
  // 2 stand for b1, b2 and b3.
  ASSERT_EQ(count, 3);
  EXPECT_EQ(nodes[0].id, b1);
  EXPECT_EQ(nodes[1].id, b2);
  EXPECT_EQ(nodes[2].number, 2);
  EXPECT_DOUBLE_EQ(nodes[2].x, 12000);

  // Two columns of one section share its entry.
  ASSERT_EQ(set.columns.size(), 2u);
  ASSERT_EQ(set.columnSections.size(), 1u);
  EXPECT_EQ(std::wstring(set.columnSections[0].integers.GetString()), L"500,500,");
  const UpperColumnRecord& first = *set.columns.front();
  const UpperColumnRecord& second = *set.columns.back();
  EXPECT_EQ(first.idUp, c1);
  EXPECT_EQ(first.nodeIndex, 0);
  EXPECT_DOUBLE_EQ(first.ang, 0.5);
  EXPECT_DOUBLE_EQ(first.ez, 30);
  EXPECT_EQ(first.value, 7);
  EXPECT_EQ(second.nodeIndex, 2);
  EXPECT_EQ(second.sectionIndex, first.sectionIndex);
  // The map is keyed by node index, and index 1 is b2, which has no column.
  EXPECT_EQ(set.columnsByNode.count(1), 0u);

  // The brace at b2 only, its base at the node, pointing to (3000, 0, 3000): (-1, 0, 1)/√2.
  ASSERT_EQ(set.braces.size(), 1u);
  const UpperBraceRecord* r = FindBraceRecordByNode(set, 1);
  ASSERT_NE(r, nullptr);
  // Node index 0 is b1: its brace was skipped because of the column there.
  EXPECT_EQ(FindBraceRecordByNode(set, 0), nullptr);
  EXPECT_EQ(r->idUp, brace);
  EXPECT_EQ(r->nodeId, b2);
  EXPECT_DOUBLE_EQ(r->pt.x, 6000);
  EXPECT_NEAR(r->dir.x, -std::sqrt(0.5), 1e-12);
  EXPECT_NEAR(r->dir.z, std::sqrt(0.5), 1e-12);
  EXPECT_DOUBLE_EQ(r->ang, 0.25);
  EXPECT_EQ(set.braceSections.size(), 1u);

  // The entities: three nodes in the node group stand for the import's.
  w3nDataBase* db = w3nDbAdministrator::GetWorkingDataBase();
  w3nDbGroup* nodeGroup = GetMemberGroup(kKindNode, true);
  // The records refer to nodes by index, so the node group must be filled in that same order, and
  // before the entities are built. Place 1 in the group then is b2.
  for (int i = 0; i < 3; ++i) nodeGroup->Append(db->AddBlock(new V_qelAppNode));
  BuildColumnAndBraceEntities(set);
  const w3nDbGroup* columnDefs = GetDefinitionGroup(kKindColumn);
  ASSERT_NE(columnDefs, nullptr);
  ASSERT_EQ(columnDefs->GetCount(), 1);
  const auto* section = BlockAs<V_ClsData_Def_Column>((*columnDefs)[0]);
  ASSERT_NE(section, nullptr);
  EXPECT_EQ(section->k, 1);
  EXPECT_EQ(section->b, 500);
  EXPECT_EQ(std::wstring(section->poly.GetString()), L"500,500,");
  EXPECT_EQ(GetDefinitionGroup(kKindBrace)->GetCount(), 1);
  const w3nDbGroup* braces = GetMemberGroup(kKindBrace);
  ASSERT_NE(braces, nullptr);
  ASSERT_EQ(braces->GetCount(), 1);
  const auto* braceEntity = BlockAs<V_qelAppBrace>((*braces)[0]);
  ASSERT_NE(braceEntity, nullptr);
  EXPECT_EQ(braceEntity->rec.idNode, (*nodeGroup)[1]);
  EXPECT_EQ(braceEntity->rec.idDef, (*GetDefinitionGroup(kKindBrace))[0]);
  // The connection is kept on both sides: the brace names its node, and the node lists the brace
  // among its links.
  const auto& links = BlockAs<V_qelAppNode>((*nodeGroup)[1])->links.GetLinkedIds();
  EXPECT_EQ(links, std::vector<w3nUniqueID>{(*braces)[0]});
  // Columns: on no group, each on its node with the shared section.
  std::vector<w3nUniqueID> columnNodes;
  // The columns cannot be reached through a group, so all blocks are searched; BlockAs gives null
  // for a block of another type and so acts as the filter.
  for (const w3nUniqueID& id : db->BlockIds())
    if (const auto* c = BlockAs<V_qelAppColumn>(id)) {
      EXPECT_EQ(c->rec.idDef, (*columnDefs)[0]);
      columnNodes.push_back(c->rec.idNode);
    }
  // Nodes 0 and 2 in this order, which is the order of the column records.
  EXPECT_EQ(columnNodes, (std::vector<w3nUniqueID>{(*nodeGroup)[0], (*nodeGroup)[2]}));
  // Without the second argument the group is not created by asking for it, so null means that no
  // column was put into one.
  EXPECT_EQ(GetMemberGroup(kKindColumn), nullptr);
}

TEST_F(UpperMembers, NothingWithoutTheThreeDimensionalRead) {
  fixtures::SuperstructureBuilder b;
  const int s = b.AddSection({1, 500, 500});
  const int n = b.AddNode(0, 0, 0, 0, true), u = b.AddNode(0, 0, 3000, 0, false);
  b.AddGrid(1, n, u);
  b.AddColumn(u, s);
  b.SetProjectValue(2, 10110);
  Use(b);
  // Switched off after the file is in place: the project has a column on a base node that would be
  // collected, so the empty result comes from the switch.
  g_JcPara.nRead3D = 0;
  UpperMemberSet set;
  UpperNodeTable nodes;
  int count = 0;
  ReadBaseColumnsAndBraces(set, nodes, count);
  EXPECT_EQ(count, 0);
  EXPECT_TRUE(set.columns.empty());
  // Project values are still read with the switch off. Numbers that the file does not set, here 1
  // and 3, give 0.
  EXPECT_EQ(GetUpperProjectValue(2), 10110);
  EXPECT_EQ(GetUpperProjectValue(1), 0);
  EXPECT_EQ(GetUpperProjectValue(3), 0);
}

TEST_F(UpperMembers, HaunchesOfTypeTwentySevenByGrid) {
  fixtures::SuperstructureBuilder b;
  const int n1 = b.AddNode(0, 0, 0, 0, true), n2 = b.AddNode(6000, 0, 0, 0, true), n3 = b.AddNode(6000, 6000, 0, 0, true);
  const int right = b.AddGrid(1, n1, n2), both = b.AddGrid(2, n2, n3), wrong = b.AddGrid(3, n3, n1);
  // The first of the three values is not taken over; the pair starts at the second, so {0, 300.7,
  // 600} becomes 300 and 600.
  b.SetGridProperty(right, "RaftjyR", 27, {0, 300.7, 600});
  b.SetGridProperty(both, "RaftjyL", 27, {0, 200, 400});
  b.SetGridProperty(both, "RaftjyR", 27, {0, 250, 500});
  // The values are well formed and the type alone is wrong, so grid 3 must get no entry; that is
  // why two haunches are expected from three lines.
  b.SetGridProperty(wrong, "RaftjyL", 26, {0, 200, 400});
  Use(b);
  UpperFoundationSet set;
  ReadRaftHaunches(set, 0);
  ASSERT_EQ(set.haunches.size(), 2u);
  // Entries are keyed by grid number. Grid 1 has a right-hand property alone, and its left pair
  // stays at 0, 0.
  const UpperHaunchEntry& r = set.haunches.at(1);
  EXPECT_EQ(r.left[0], 0);
  EXPECT_EQ(r.left[1], 0);
  EXPECT_EQ(r.right[0], 300);  // cut to an integer
  EXPECT_EQ(r.right[1], 600);
  EXPECT_EQ(set.haunches.at(2).left[1], 400);
  EXPECT_EQ(set.haunches.at(2).right[0], 250);
  UpperFoundationSet none;
  ReadRaftHaunches(none, 5);  // no such storey
  EXPECT_TRUE(none.haunches.empty());
}

TEST_F(UpperMembers, PiersGoToGroupedColumnsAndHaunchesToGridLinesUnderWallsOrBeams) {
  w3nDataBase* db = w3nDbAdministrator::GetWorkingDataBase();
  auto node = [&](int idOld) {
    auto* n = new V_qelAppNode;
    n->rec.id_old = idOld;
    return GetMemberGroup(kKindNode, true)->Append(db->AddBlock(n));
  };
  // Makes a column on the given node and puts it into the pier group on request. Membership
  // decides whether a pier record can reach the column, as the loose one shows.
  auto column = [&](const w3nUniqueID& on, bool grouped) {
    auto* c = new V_qelAppColumn;
    c->rec.idNode = on;
    const w3nUniqueID id = db->AddBlock(c);
    if (grouped) GetMemberGroup(kKindPier, true)->Append(id);
    return c;
  };
  V_qelAppColumn* onFive = column(node(5), true);
  V_qelAppColumn* onSix = column(node(6), true);
  V_qelAppColumn* loose = column(node(7), false);  // built from the superstructure: no group
  auto* existing = new V_ClsData_Def_ZD;  // 0, 800, 800, 600, 400: the defaults
  const w3nUniqueID existingId = GetDefinitionGroup(kKindPier, true)->Append(db->AddBlock(existing));

  // Makes a grid line with a wall, a foundation beam or, for any other kind, nothing linked to it.
  // The linked member is stored in the database but joins no group.
  auto grid = [&](int idOld, int linkedKind) {
    auto* g = new V_qelAppNet;
    g->id_old = idOld;
    w3nDbBlock* member = linkedKind == kKindWall ? static_cast<w3nDbBlock*>(new V_qelAppWall)
                         : linkedKind == kKindFBeam ? static_cast<w3nDbBlock*>(new V_qelAppFBeam)
                                                    : nullptr;
    if (member) g->AddLinkedId(db->AddBlock(member));
    GetMemberGroup(kKindGrid, true)->Append(db->AddBlock(g));
    return g;
  };
  V_qelAppNet* underWall = grid(10, kKindWall);
  V_qelAppNet* bare = grid(11, 0);
  V_qelAppNet* underBeam = grid(12, kKindFBeam);
  w3nDbGroup* haunchDefs = GetDefinitionGroup(kKindRaftY, true);
  auto* known = new V_ClsData_Def_RaftY;
  known->B = 200, known->H = 400;
  const w3nUniqueID knownId = haunchDefs->Append(db->AddBlock(known));

  UpperFoundationSet set;
  // The first field is the key that the piers refer to. Definition 1 equals the existing one and
  // must lead to its reuse; definition 2 differs and is appended.
  set.pierDefs = {{1, 0, 800, 800, 600, 400}, {2, 1, 1000, 1000, 800, 45}};
  // Pairs of old node number and definition key. Node 5 comes twice, and the second time with key
  // 9, which no definition has: the result of key 2 must survive.
  set.piers = {{6, 1}, {5, 2}, {7, 1}, {5, 9}};
  // Each entry holds the grid number, the left pair and the right pair. A pair of 0, 0 means no
  // haunch on that side, so this line's right side stays empty.
  set.haunches[10] = {10, {200, 400}, {0, 0}};
  set.haunches[11] = {11, {200, 400}, {300, 600}};
  // The same two pairs with the sides exchanged, which shows that left and right are matched
  // separately against the definitions.
  set.haunches[12] = {12, {300, 600}, {200, 400}};
  BuildFoundationEntities(set);

  // The equal definition reused, the other appended once.
  ASSERT_EQ(GetDefinitionGroup(kKindPier)->GetCount(), 2);
  const w3nUniqueID added = (*GetDefinitionGroup(kKindPier))[1];
  EXPECT_EQ(onSix->rec.idPierDef, existingId);
  EXPECT_EQ(onFive->rec.idPierDef, added);  // key 2; then key 9, without definition, changes nothing
  EXPECT_EQ(loose->rec.idPierDef, w3nUniqueID::ERR);
  EXPECT_EQ(BlockAs<V_ClsData_Def_ZD>(added)->h1, 45);

  // Haunches: (200, 400) reused, (300, 600) added once; a line under nothing keeps none.
  ASSERT_EQ(haunchDefs->GetCount(), 2);
  const w3nUniqueID newPair = (*haunchDefs)[1];
  EXPECT_EQ(underWall->idDefLeft, knownId);
  EXPECT_EQ(underWall->idDefRight, w3nUniqueID::ERR);
  EXPECT_EQ(bare->idDefLeft, w3nUniqueID::ERR);
  EXPECT_EQ(underBeam->idDefLeft, newPair);
  EXPECT_EQ(underBeam->idDefRight, knownId);
  // Building uses up the set, so its piers and haunches are empty afterwards.
  EXPECT_TRUE(set.piers.empty());
  EXPECT_TRUE(set.haunches.empty());
}

TEST_F(UpperMembers, FoundationBeamsOnTheirGridLinesAndRaftsWithFreeNumbers) {
  w3nDataBase* db = w3nDbAdministrator::GetWorkingDataBase();
  // Makes a grid line with two end nodes of its own; a beam built on the line has to take over its
  // start node.
  auto grid = [&](int idOld) {
    auto* g = new V_qelAppNet;
    g->id_old = idOld;
    g->rec.idStart = db->AddBlock(new V_qelAppNode);
    g->rec.idEnd = db->AddBlock(new V_qelAppNode);
    const w3nUniqueID id = GetMemberGroup(kKindGrid, true)->Append(db->AddBlock(g));
    return std::make_pair(g, id);
  };
  auto [first, firstId] = grid(20);
  // Two lines share the old number 20, and just this second one carries a beam. The search must go
  // past the first line to find it.
  auto [second, secondId] = grid(20);
  auto [single, singleId] = grid(21);
  auto* carried = new V_qelAppFBeam;
  const w3nUniqueID carriedId = db->AddBlock(carried);
  second->AddLinkedId(carriedId);
  auto* equal = new V_ClsData_Def_FBeam;  // 400, 1000, 1500, 500, 300, 0: the defaults
  const w3nUniqueID equalId = GetDefinitionGroup(kKindFBeam, true)->Append(db->AddBlock(equal));
  auto* existingRaft = new V_qelAppRaft;
  // Occupies number 1 before the build, so that the new raft has to look for a free one.
  existingRaft->rec.lID = 1;
  w3nUniqueID raftId;
  AddEntityByKind(kKindRaft, existingRaft, raftId, 0);

  UpperFoundationSet set;
  // The last field is the key. Definition 7 has the default values and is found in the drawing,
  // definition 8 is new, so two definitions remain in the group.
  set.beamDefs = {{400, 1000, 1500, 500, 300, 0, 7}, {300, 700, 300, 0, 0, 0, 8}};
  // Each beam gives its own number, the definition key, the old grid number, the bottom elevation
  // and the offset: beam 502 goes on grid 21 with definition 8, at -2.0 and 150.
  set.beams = {{501, 7, 20, -1.8, 0}, {502, 8, 21, -2.0, 150}};
  set.rafts.resize(1);
  BuildFoundationEntities(set);

  // Grid 20: the second line's beam takes the equal definition, no new beam on either line.
  EXPECT_EQ(carried->rec.idDef, equalId);
  ASSERT_EQ(GetDefinitionGroup(kKindFBeam)->GetCount(), 2);
  const w3nDbGroup* beams = GetMemberGroup(kKindFBeam);
  ASSERT_NE(beams, nullptr);
  ASSERT_EQ(beams->GetCount(), 1);  // the beam on grid 21 only
  const auto* made = BlockAs<V_qelAppFBeam>((*beams)[0]);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->rec.idGrid, singleId);
  EXPECT_EQ(made->rec.idStart, single->rec.idStart);
  EXPECT_EQ(made->rec.isBGAbs, 1);
  EXPECT_DOUBLE_EQ(made->rec.dBotElevat, -2.0);
  EXPECT_EQ(made->rec.ec, 150);
  EXPECT_EQ(made->rec.idUp, 502);
  EXPECT_DOUBLE_EQ(made->rec.fk, 99999.0);
  EXPECT_EQ(made->rec.idDef, (*GetDefinitionGroup(kKindFBeam))[1]);
  EXPECT_EQ(single->links.GetLinkedIds(), std::vector<w3nUniqueID>{(*beams)[0]});
  // The first line of grid 20 stays without a beam, although beam 501 names its number.
  EXPECT_TRUE(first->links.GetLinkedIds().empty());
  // The raft takes number 2, 1 being used.
  const w3nDbGroup* rafts = GetMemberGroup(kKindRaft);
  ASSERT_EQ(rafts->GetCount(), 2);
  EXPECT_EQ(BlockAs<V_qelAppRaft>((*rafts)[1])->rec.lID, 2);
  EXPECT_TRUE(set.beams.empty());
  EXPECT_TRUE(set.rafts.empty());
}

TEST_F(UpperMembers, AMalformedFileIsNamedByItsLine) {
  struct Case {
    const char* text;
    const wchar_t* line;
  };
  const Case cases[] = {
      {"QEL 1\nNODE 1 0 0 0 0 1\nNODE 2 0 0\n", L"第3行"},
      {"QEL 1\n# comment\nCOLUMN 5 1 2 0 0 0 0 0\n", L"第3行"},  // unknown node
      {"QEL 1\nNODE 1 0 0 0 0 1\nNODE 1 5 0 0 0 1\n", L"第3行"},  // id used twice
      {"QEL 1\nSTOREY 0 0\nGRIDPROP x RaftjyR 27 0 1 2\n", L"第3行"},
      {"NODE 1 0 0 0 0 1\n", L"第1行"},
  };
  for (const Case& c : cases) {
    // Emptied for each case, as most of them name the same line and an old message would satisfy
    // the check.
    log.clear();
    Use(c.text);
    EXPECT_EQ(getProjEx(), nullptr) << c.text;
    EXPECT_NE(qelGetProjectError().find(c.line), std::wstring::npos) << c.text;
    EXPECT_NE(log.find(c.line), std::wstring::npos) << log;
    UpperMemberSet set;
    UpperNodeTable nodes;
    int count = 0;
    // The fixture has the three-dimensional read switched on, so the count of 0 comes from the
    // rejected project.
    ReadBaseColumnsAndBraces(set, nodes, count);
    EXPECT_EQ(count, 0);
  }
}

}  // namespace
