// Columns with their piers and braces: the pier solids and volumes against closed forms, the
// raft level a pier stands on, pier-height changes, removal of the pier, section outlines and
// the round brace sections.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "data/MemberGroups.h"
#include "entities/RaftEntities.h"
#include "data/V_ClsData_Def_Column.h"
#include "data/V_ClsData_Def_ZD.h"
#include "entities/MemberKinds.h"
#include "entities/V_qelAppBrace.h"
#include "entities/V_qelAppColumn.h"
#include "entities/V_qelAppNode.h"
#include "graphics/DrawingDatabase.h"
#include "w3n/w3nDbBlock.h"
#include "winapi/Headless.h"

namespace column_brace_test {

// The tests share one working database, reached here anew at each call, so nothing may be kept
// from one test to the next except through Clean.
w3nDataBase* Db() { return w3nDbAdministrator::GetWorkingDataBase(); }

// Builds nodes, columns, piers and raft regions straight in the database, without commands or
// dialogs. The database, the drawing and the queue of dialog answers outlive a single test, so
// they are emptied before and after each one; an answer left over by a failed test would otherwise
// be taken by the next dialog.
class ColumnBrace : public ::testing::Test {
 protected:
  void SetUp() override { Clean(); }
  void TearDown() override { Clean(); }
  static void Clean() {
    headless::ClearAnswers();
    Db()->Clear();
    drawing::Current().Reset();
  }
  // The block goes into the database first, because the group stores the id that AddBlock hands
  // out. The tests never delete the returned pointer: the block belongs to the database until
  // Clean empties it.
  static V_qelAppNode* Node(double x, double y, double z) {
    auto* node = new V_qelAppNode;
    node->rec.x = x, node->rec.y = y, node->rec.z = z;
    GetMemberGroup(kKindNode, true)->Append(Db()->AddBlock(node));
    return node;
  }
  // With k = 1 the section is a rectangle of b × h in millimetres. The id comes from the
  // definition group's Append, and it is this id that a column record refers to.
  static w3nUniqueID Section(int k, int b, int h) {
    auto* d = new V_ClsData_Def_Column;
    d->k = k, d->b = b, d->h = h;
    return GetDefinitionGroup(kKindColumn, true)->Append(Db()->AddBlock(d));
  }
  // The meaning of h1 depends on kind. For kind 0, the upper pier, it is the height of the
  // straight block within the total height h; for kind 1, the lower pier, it is the slope angle in
  // degrees. So 600 with 400 is a block of 400 under a frustum of 200, and 600 with 45 is a single
  // frustum at 45°.
  static w3nUniqueID Pier(int kind, int x, int y, int h, int h1) {
    auto* d = new V_ClsData_Def_ZD;
    d->kind = kind, d->x = x, d->y = y, d->h = h, d->h1 = h1;
    return GetDefinitionGroup(kKindPier, true)->Append(Db()->AddBlock(d));
  }
  // Places a column on its node but does not draw it, so a test that looks at parts has to redraw
  // first. The record is filled before the block is added, and the node is linked last because the
  // link needs the id returned by Append. Note that columns are members of the kKindPier group,
  // while their sections are definitions under kKindColumn.
  static V_qelAppColumn* Column(V_qelAppNode* node, const w3nUniqueID& section, const w3nUniqueID& pier) {
    auto* c = new V_qelAppColumn;
    c->rec.idNode = node->Getid();
    c->rec.idDef = section;
    c->rec.idPierDef = pier;
    c->SetLayerId(w3nUniqueID(static_cast<std::int64_t>(SetCurrentLayerByKind(4)), 4));
    const w3nUniqueID id = GetMemberGroup(kKindPier, true)->Append(Db()->AddBlock(c));
    node->AddLinkedId(id);
    return c;
  }
  // A main of −1 makes a main slab with nCeng 0; any other value is the lID of the slab that the
  // region thickens, with nCeng 1. The outline is set before AddEntityByKind because adding an
  // entity also draws it.
  static V_qelAppRaft* Region(double x0, double y0, double x1, double y1, int lID, int main, int thick) {
    auto* r = new V_qelAppRaft;
    r->rec.lID = lID, r->rec.nMainRaftId = main, r->rec.nCeng = main == -1 ? 0 : 1, r->rec.thick = thick;
    r->SetOutlinePoints({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
    w3nUniqueID id;
    AddEntityByKind(64, r, id, 1);
    return r;
  }
  // Main slab 10 m × 10 m, 500 thick, bottom at −2.0 m: top −1500.
  static V_qelAppRaft* Slab() {
    // BotElevat is in metres although the outline and the thickness are in millimetres. It is set
    // after Region has already added the slab, so the z range has to be worked out once more from
    // the new level.
    V_qelAppRaft* s = Region(0, 0, 10000, 10000, 1, -1, 500);
    s->rec.isBGAbs = 1;
    s->rec.BotElevat = -2.0;
    s->CalcuZRange();
    return s;
  }
  // Clean drops the parts of the previous drawing, so that part indexes count from the newest
  // ReDraw.
  static void Redraw(v_AppEntityBase* e) {
    e->Clean();
    e->ReDraw();
  }
  // EXPECT_TRUE is used because a googletest ASSERT cannot stand in a function that returns a
  // value. The null test comes first in the condition, so a missing part is reported as a failure
  // and a default box is returned instead of a crash.
  static w3nDbBoundBox Box(const w3nDbBlockMesh& m, int part) {
    w3nDbBoundBox box;
    EXPECT_TRUE(m.GetPart(part) != nullptr && m.GetPart(part)->GetBoundBox(box));
    return box;
  }
};

TEST_F(ColumnBrace, UpperPierDrawsItsBlockAndAFrustumDownToTheColumnSection) {
  V_qelAppNode* node = Node(5000, 5000, 0);
  V_qelAppColumn* c = Column(node, Section(1, 500, 500), Pier(0, 800, 800, 600, 400));
  // hgh is measured downwards from the node: with the node at 0, the lower point lies at 0 − 1500
  // = −1500. An upper pier stands on that point, so its block ends at −1500 + 400 = −1100 and its
  // frustum, 600 − 400 = 200 high, at −900.
  c->rec.hgh = 1500;
  Redraw(c);
  // Column stub from 1500 below the base to 1000 above, then the 400 block and the frustum.
  ASSERT_EQ(c->GetPartCount(), 3);  // stub, block, frustum (pier labels are off)
  const w3nDbBoundBox stub = Box(*c, 0), block = Box(*c, 1), frustum = Box(*c, 2);
  EXPECT_DOUBLE_EQ(stub.minZ, -1500.0);
  EXPECT_DOUBLE_EQ(stub.maxZ, 1000.0);
  EXPECT_DOUBLE_EQ(stub.maxX - stub.minX, 500.0);
  EXPECT_DOUBLE_EQ(block.minZ, -1500.0);
  EXPECT_DOUBLE_EQ(block.maxZ, -1100.0);
  EXPECT_DOUBLE_EQ(block.maxX - block.minX, 800.0);
  EXPECT_DOUBLE_EQ(frustum.minZ, -1100.0);
  EXPECT_DOUBLE_EQ(frustum.maxZ, -900.0);
  // The frustum's top ring is the 500 × 500 section.
  double topWidth = 0;
  // Looks for the face whose points all lie at z = −900. If no such face exists, topWidth stays 0
  // and the check below fails, so a missing top ring cannot pass unnoticed.
  for (const auto& face : c->GetPart(2)->faces)
    if (std::all_of(face.begin(), face.end(), [](const w3nPoint3d& p) { return std::fabs(p.z + 900.0) < 1e-9; })) {
      double x0 = 1e9, x1 = -1e9;
      for (const w3nPoint3d& p : face) x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
      topWidth = x1 - x0;
    }
  EXPECT_NEAR(topWidth, 500.0, 1e-9);
  // 0.8 × 0.8 × 0.4 + prismoid 0.2 / 6 × (0.64 + 0.25 + 4 × 0.65²) = 0.256 + 0.086
  EXPECT_NEAR(c->PierVolume(*c->GetRefEntity()), 0.342, 1e-12);
  double top = 0, bottom = 0;
  c->GetZRange(top, bottom);
  EXPECT_DOUBLE_EQ(top, -1500.0);  // first value: the column's lower point
  EXPECT_DOUBLE_EQ(bottom, 1000.0);
}

TEST_F(ColumnBrace, LowerPierOfFortyFiveDegreesWidensByTwiceItsHeight) {
  V_qelAppNode* node = Node(0, 0, 0);
  V_qelAppColumn* c = Column(node, Section(1, 500, 500), Pier(1, 800, 800, 600, 45));
  // hgh is left alone, so the column's lower point is the node level 0. A lower pier hangs below
  // that point instead of standing on it, which gives the range from −600 to 0.
  Redraw(c);
  ASSERT_GE(c->GetPartCount(), 2);
  const w3nDbBoundBox pier = Box(*c, 1);
  EXPECT_NEAR(pier.maxX - pier.minX, 2000.0, 1e-6);  // 800 + 2 × 600 / tan 45°
  EXPECT_DOUBLE_EQ(pier.minZ, -600.0);
  EXPECT_DOUBLE_EQ(pier.maxZ, 0.0);
  // Prismoid 0.6 / 6 × (0.8² + 2.0² + 4 × 1.4²) = 1.248 m³
  EXPECT_NEAR(c->PierVolume(*c->GetRefEntity()), 1.248, 1e-9);
}

// Covers the column without a pier definition, first at the node level and then with a negative
// hgh that nearly uses up the stub's 1000 above the node.
TEST_F(ColumnBrace, ColumnWithoutHeightIsDrawnFromItsBaseAndOnlyAlmostMinusThousandIsRaised) {
  V_qelAppNode* node = Node(0, 0, 0);
  V_qelAppColumn* c = Column(node, Section(1, 400, 600), w3nUniqueID::ERR);
  Redraw(c);
  ASSERT_EQ(c->GetPartCount(), 1);  // no pier, no label
  EXPECT_DOUBLE_EQ(Box(*c, 0).minZ, 0.0);
  EXPECT_DOUBLE_EQ(Box(*c, 0).maxZ, 1000.0);
  // A negative hgh puts the lower point above the node, here at 0 + 999.5. Raised by 1 it becomes
  // 1000.5, which is above the stub's other end at 1000; the box sorts the two ends, so minZ is
  // 1000 and maxZ 1000.5.
  c->rec.hgh = -999.5;
  Redraw(c);
  // The lower point 999.5 is raised by 1 for drawing: the stub spans 1000 to 1000.5.
  EXPECT_DOUBLE_EQ(Box(*c, 0).minZ, 1000.0);
  EXPECT_DOUBLE_EQ(Box(*c, 0).maxZ, 1000.5);
  double top = 0, bottom = 0;
  c->GetZRange(top, bottom);
  EXPECT_DOUBLE_EQ(top, 999.5);  // the cached range keeps the unraised point
}

TEST_F(ColumnBrace, PierHeightCommandGrowsTheUpperPierAndReusesAnEqualDefinition) {
  V_qelAppNode* a = Node(0, 0, 0);
  V_qelAppNode* b = Node(6000, 0, 0);
  const w3nUniqueID section = Section(1, 500, 500), pier = Pier(0, 800, 800, 600, 400);
  V_qelAppColumn* first = Column(a, section, pier);
  V_qelAppColumn* second = Column(b, section, pier);
  // For an upper pier the value is the new block height h1, and the total height follows by the
  // same difference: 600 + (500 − 400) = 700. The frustum therefore keeps its 200.
  first->SetPierHeight(500);
  const V_ClsData_Def_ZD* grown = first->GetRefEntity();
  ASSERT_NE(grown, nullptr);
  EXPECT_NE(first->rec.idPierDef, pier);
  EXPECT_EQ(grown->h, 700);
  EXPECT_EQ(grown->h1, 500);
  EXPECT_EQ(BlockAs<V_ClsData_Def_ZD>(pier)->h, 600);  // the old definition is left as it was
  // The second column still refers to the old definition, which both columns shared. Its change
  // leads to the same 700 and 500, so the definition made for the first column is found and the
  // group stays at two.
  second->SetPierHeight(500);
  EXPECT_EQ(second->rec.idPierDef, first->rec.idPierDef);
  EXPECT_EQ(GetDefinitionGroup(kKindPier)->GetCount(), 2);
  // A lower pier takes the value as its height; an upper pier without block the same.
  V_qelAppColumn* lower = Column(Node(0, 6000, 0), section, Pier(1, 800, 800, 600, 45));
  // h1 is an angle for this kind, so it has to stay 45 while h becomes 900.
  lower->SetPierHeight(900);
  EXPECT_EQ(lower->GetRefEntity()->h, 900);
  EXPECT_EQ(lower->GetRefEntity()->h1, 45);
}

TEST_F(ColumnBrace, ErasingAColumnRemovesOnlyItsPierAndLeavesItOnItsNode) {
  V_qelAppNode* node = Node(0, 0, 0);
  V_qelAppColumn* c = Column(node, Section(1, 500, 500), Pier(0, 800, 800, 600, 400));
  // The column block itself survives this call, which is why c can still be used below. What goes
  // is the reference to the pier definition, and the node keeps its one link to the column.
  c->Erase();
  EXPECT_TRUE(c->rec.idPierDef.IsErr());
  EXPECT_EQ(c->GetRefEntity(), nullptr);
  EXPECT_EQ(node->links.GetLinkedIds().size(), 1u);
  EXPECT_EQ(node->links.GetLinkedIds()[0], c->Getid());
  // A second call finds no pier to remove and must leave the column as it is, with its stub drawn
  // as the single part.
  c->Erase();
  EXPECT_TRUE(c->rec.idPierDef.IsErr());
  EXPECT_EQ(c->GetPartCount(), 1);  // drawn again without its pier
}

TEST_F(ColumnBrace, PiersStandOnTheHighestTopOrTheLowestBottomOfTheRaftRegionsUnderThem) {
  Slab();
  V_qelAppRaft* up = Region(4000, 4000, 6000, 6000, 2, 1, 300);
  up->rec.nDire = 2;  // thickened upwards: −1500 to −1200
  V_qelAppRaft* down = Region(4500, 4500, 5500, 5500, 3, 1, 400);
  down->rec.nDire = 1;  // thickened downwards: −2400 to −2000
  // This point lies in all three regions. An upper pier (0) takes the highest top, −1200 from the
  // upward thickening; a lower pier (1) takes the lowest bottom, −2400 from the downward one. The
  // point (1000, 1000) is on the main slab alone, and (20000, 0) is outside every region, which
  // gives level 0.
  const zorPoint2D p(5000, 5000);
  EXPECT_DOUBLE_EQ(RaftLevelAtPier(0, p), -1200.0);
  EXPECT_DOUBLE_EQ(RaftLevelAtPier(1, p), -2400.0);
  EXPECT_DOUBLE_EQ(RaftLevelAtPier(0, zorPoint2D(1000, 1000)), -1500.0);
  EXPECT_DOUBLE_EQ(RaftLevelAtPier(1, zorPoint2D(1000, 1000)), -2000.0);
  EXPECT_DOUBLE_EQ(RaftLevelAtPier(0, zorPoint2D(20000, 0)), 0.0);

  V_qelAppColumn* c = Column(Node(5000, 5000, 0), Section(1, 500, 500), Pier(0, 800, 800, 600, 400));
  // No member is passed, so the raft decides the level. The distance from the node down to the
  // raft becomes hgh: 0 − (−1200) = 1200.
  EXPECT_TRUE(c->SeatOnMember(nullptr));
  EXPECT_DOUBLE_EQ(c->rec.hgh, 1200.0);
  // (1200 − 600) / 1000 × 0.25 m² above the pier
  EXPECT_NEAR(c->GetDefArea(), 0.15, 1e-12);
}

TEST_F(ColumnBrace, PierWithoutARaftIsSeatedOnLevelZeroAndAColumnWithoutPierNeedsAMember) {
  V_qelAppColumn* withPier = Column(Node(0, 0, 3000), Section(1, 500, 500), Pier(1, 800, 800, 600, 45));
  // The database holds no raft yet, so the level is 0 and hgh becomes the node's full height of
  // 3000.
  EXPECT_TRUE(withPier->SeatOnMember(nullptr));
  EXPECT_DOUBLE_EQ(withPier->rec.hgh, 3000.0);
  V_qelAppColumn* bare = Column(Node(0, 0, 0), Section(1, 500, 500), w3nUniqueID::ERR);
  // The odd value 77 shows that a failed call leaves hgh untouched. Without a pier, a member or a
  // raft there is nothing to stand on, and the call returns false.
  bare->rec.hgh = 77;
  EXPECT_FALSE(bare->SeatOnMember(nullptr));
  EXPECT_DOUBLE_EQ(bare->rec.hgh, 77.0);
  // The slab is added this late so that the two columns above are seated without one.
  Slab();
  V_qelAppColumn* onSlab = Column(Node(5000, 5000, 0), Section(1, 500, 500), w3nUniqueID::ERR);
  EXPECT_TRUE(onSlab->SeatOnMember(nullptr));
  EXPECT_DOUBLE_EQ(onSlab->rec.hgh, 1500.0);
  EXPECT_EQ(onSlab->GetRaftThickness(), 500);
  // With no pier to subtract, the full 1500 counts. The result is 1.5 m × 0.25 m², a volume in m³
  // in spite of the method's name.
  EXPECT_NEAR(onSlab->GetDefArea(), 1.5 * 0.25, 1e-12);
}

TEST_F(ColumnBrace, SectionOutlineIsTheTurnedRectangleAboutTheEccentricColumn) {
  V_qelAppNode* node = Node(1000, 2000, 0);
  V_qelAppColumn* c = Column(node, Section(1, 400, 600), w3nUniqueID::ERR);
  // The eccentricity is given along the column's own axes. Turned by 90°, its x axis points along
  // plan +y, so the centre moves from (1000, 2000) to (1000, 2100). The side of 400 then runs from
  // y = 1900 to 2300 and the side of 600 from x = 700 to 1300.
  c->rec.ex = 100;
  c->rec.ang = std::numbers::pi / 2;
  std::array<w3nPoint3d, 4> out;
  c->GetSectionOutline(out);
  // Centre moved 100 along the turned x axis (plan +y); 400 along it, 600 across.
  double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
  // The extents are compared, not the single corners, so the test does not depend on where the
  // outline starts.
  for (const w3nPoint3d& p : out) x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  EXPECT_NEAR(x0, 700.0, 1e-9);
  EXPECT_NEAR(x1, 1300.0, 1e-9);
  EXPECT_NEAR(y0, 1900.0, 1e-9);
  EXPECT_NEAR(y1, 2300.0, 1e-9);
  double ox = 0, oy = 0;
  // The offsets come back in plan axes, after the turn: the 100 given as ex appears as oy.
  c->GetOffsets(ox, oy);
  EXPECT_NEAR(ox, 0.0, 1e-9);
  EXPECT_NEAR(oy, 100.0, 1e-9);
  int count = 0;
  // A null point buffer is allowed: the return value is 0, yet count is still set to 4, even
  // though this column has no pier.
  EXPECT_EQ(c->GetPierOutline(nullptr, count), 0);
  EXPECT_EQ(count, 4);
}

TEST_F(ColumnBrace, TipAndPanelShowThePierAndOnlyTheButtonChangesAnything) {
  V_qelAppColumn* c = Column(Node(0, 0, 0), Section(1, 500, 500), Pier(0, 800, 800, 600, 400));
  c->rec.ang = std::numbers::pi / 6;
  CString tip;
  c->ShowTip(tip);
  // The pier type is shown counting from one, so kind 0 reads as type 1. The number is taken from
  // the column because it is not fixed by the test.
  EXPECT_EQ(std::wstring(tip.GetString()),
            L"柱 编号:" + std::to_wstring(c->GetNumber()) + L" 500*500\n柱墩 类型:1 上 长:800 宽:800 高:600");
  std::vector<VexPropertyItemInfo> rows;
  c->GetPropertiesArray(rows);
  // Four rows describe the column and two more the pier. The last row is the button that opens the
  // pier edit. After Erase the two pier rows are gone and four remain.
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_EQ(rows[5].id, 10200);
  EXPECT_EQ(rows[5].button, 1);
  VexPropertyItemData v;
  EXPECT_EQ(c->GetPropertyValue(10003, v), 1);
  EXPECT_NEAR(v.value, 30.0, 1e-9);
  // v still holds the 30 read just before. If the row accepted changes, ex would no longer be 0.
  EXPECT_EQ(c->ChangePropertyValue(10004, v), 0);
  EXPECT_EQ(c->rec.ex, 0.0);
  c->Erase();
  rows.clear();
  c->GetPropertiesArray(rows);
  EXPECT_EQ(rows.size(), 4u);
}

TEST_F(ColumnBrace, PierEditTakesAnEqualDefinitionOrAppendsANewOneAndReadsTheSlabThickness) {
  Slab();
  const w3nUniqueID pier = Pier(0, 800, 800, 600, 400);
  V_qelAppColumn* c = Column(Node(5000, 5000, 0), Section(1, 500, 500), pier);
  VexPropertyItemData v;
  // No answer is queued here. The edit therefore ends with the values it began with, finds the
  // existing definition equal to them and appends nothing.
  EXPECT_EQ(c->ChangePropertyValue(10200, v), 1);  // unanswered: the values as they were
  EXPECT_EQ(c->rec.idPierDef, pier);
  EXPECT_EQ(GetDefinitionGroup(kKindPier)->GetCount(), 1);
  EXPECT_EQ(c->GetRaftThickness(), 500);
  // The answer has to be queued before Refresh, which opens the dialog and takes it. Field 3003
  // feeds the pier height: no definition with 700 exists, so one is appended and the column is
  // moved to it.
  headless::PushAnswer(headless::Kind::Dialog, L"3003=700 IDOK");
  c->Refresh();
  ASSERT_NE(c->rec.idPierDef, pier);
  EXPECT_EQ(c->GetRefEntity()->h, 700);
  EXPECT_EQ(GetDefinitionGroup(kKindPier)->GetCount(), 2);
  // A cancelled dialog must drop what was typed: 900 reaches neither the column nor the group.
  headless::PushAnswer(headless::Kind::Dialog, L"3003=900 IDCANCEL");
  const w3nUniqueID before = c->rec.idPierDef;
  c->Refresh();
  EXPECT_EQ(c->rec.idPierDef, before);
  EXPECT_EQ(GetDefinitionGroup(kKindPier)->GetCount(), 2);
}

TEST_F(ColumnBrace, RoundBraceSectionsDrawOneCylinderOrTwoForATubeLikeKind) {
  // Makes a brace with its own definition. The definition goes into the database but into no
  // group, since the brace finds it by the id from AddBlock. The brace starts at z = −500 and
  // points straight up, so its drawn length of 1000 ends at z = 500.
  auto brace = [](int k, int b, int h) {
    auto* d = new V_ClsData_Def_Brace;
    d->k = k, d->b = b, d->h = h;
    auto* e = new V_qelAppBrace;
    e->rec.idDef = Db()->AddBlock(d);
    e->rec.pt = zorPoint3D(0, 0, -500);
    e->rec.dir = zorVector3D(0, 0, 1);
    Db()->AddBlock(e);
    e->ReDraw();
    return e;
  };
  // For kind 3 the first size is the diameter: the width is 300 and the 200 passed as h does not
  // show in it.
  V_qelAppBrace* round = brace(3, 300, 200);
  ASSERT_EQ(round->GetPartCount(), 1);
  w3nDbBoundBox box;
  ASSERT_TRUE(round->GetPart(0)->GetBoundBox(box));
  EXPECT_NEAR(box.maxX - box.minX, 300.0, 1e-6);
  EXPECT_DOUBLE_EQ(box.maxZ, 500.0);
  EXPECT_EQ(brace(8, 300, 200)->GetPartCount(), 2);
  EXPECT_EQ(brace(105, 300, 200)->GetPartCount(), 1);
  EXPECT_EQ(brace(1, 300, 200)->GetPartCount(), 1);  // a rectangle swept like a column
}

// Composite sections sweep their concrete and then the steel's outer and inner boundary; a ring
// is one tube. Concrete areas: 0.6² − (2 × 0.3 × 0.02 + 0.01 × 0.36) for the I, 0.6² − (0.4² −
// 0.36²) for the box, π/4 (0.8² − 0.5² + 0.46²) for the tube in a circle (its outlines are
// polygons of chords within 1 mm); steel that does not fit is left out.
TEST_F(ColumnBrace, CompositeSectionsSweepTheirSteelAndARingIsATube) {
  struct Case {
    // The meaning of u, t, d and f changes with k. For 101 they are the I's flange width, total
    // height, web and flange thickness; for 102, u × t is the outer box and d its wall; for 104, u
    // is the tube's outer diameter and t its wall, while b is the concrete diameter.
    int k, b, h, u, t, d, f;
    int parts;
    double width1, width2;  // plan widths of the second and third part (0: none)
    double concrete, tolerance;
  };
  // The inner widths follow from the walls: 400 − 2 × 20 = 360 for the box and 500 − 2 × 20 = 460
  // for the tube. The last case asks for an I 700 wide in 600 of concrete, so the whole 0.36 m² is
  // concrete and one part is drawn.
  for (const Case& c : {Case{101, 600, 600, 300, 400, 10, 20, 2, 300, 0, 0.36 - (2 * 0.3 * 0.02 + 0.01 * 0.36), 1e-9},
                        Case{102, 600, 600, 400, 400, 20, 0, 3, 400, 360, 0.36 - (0.16 - 0.36 * 0.36), 1e-9},
                        Case{104, 800, 0, 500, 20, 0, 0, 3, 500, 460, std::numbers::pi / 4 * (0.64 - 0.25 + 0.46 * 0.46), 0.003},
                        Case{101, 600, 600, 700, 400, 10, 20, 1, 0, 0, 0.36, 1e-9}}) {
    auto* def = new V_ClsData_Def_Column;
    def->k = c.k, def->b = c.b, def->h = c.h, def->u = c.u, def->t = c.t, def->d = c.d, def->f = c.f;
    // For the hollow steel shapes the concrete inside counts as well, so only the wall is taken
    // off: 0.36 − 0.16 + 0.1296 for the box.
    EXPECT_NEAR(def->GetConcreteArea(), c.concrete, c.tolerance) << c.k << " " << c.u;
    V_qelAppColumn* column = Column(Node(0, 0, 0), GetDefinitionGroup(kKindColumn, true)->Append(Db()->AddBlock(def)),
                                    w3nUniqueID::ERR);
    column->ReDraw();
    ASSERT_EQ(column->GetPartCount(), c.parts) << c.k << " " << c.u;
    const double widths[2] = {c.width1, c.width2};
    // Part 0 is the concrete, so the steel starts at part 1 and its width stands one place earlier
    // in the array.
    for (int i = 1; i < c.parts; ++i) {
      w3nDbBoundBox box;
      ASSERT_TRUE(column->GetPart(i)->GetBoundBox(box));
      EXPECT_NEAR(box.maxX - box.minX, widths[i - 1], 1e-6) << c.k << " part " << i;
      EXPECT_DOUBLE_EQ(box.maxZ, 1000.0);
    }
  }
  auto* ring = new V_ClsData_Def_Column;
  ring->k = 7, ring->b = 600, ring->t = 100;
  V_qelAppColumn* tube = Column(Node(0, 0, 0), GetDefinitionGroup(kKindColumn, true)->Append(Db()->AddBlock(ring)),
                                w3nUniqueID::ERR);
  tube->ReDraw();
  ASSERT_EQ(tube->GetPartCount(), 1);
  // Each circle keeps its radius in element 2: 600 / 2 = 300 outside and 300 − 100 = 200 inside.
  // The order of the two is not relied on, hence the max and min.
  const auto& circles = tube->GetPart(0)->planCircles;
  ASSERT_EQ(circles.size(), 2u);
  EXPECT_DOUBLE_EQ(std::max(circles[0][2], circles[1][2]), 300.0);
  EXPECT_DOUBLE_EQ(std::min(circles[0][2], circles[1][2]), 200.0);
}

}  // namespace column_brace_test
