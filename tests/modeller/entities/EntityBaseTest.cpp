// The member-kind layers and groups, the pickable layers, the node-elevation list and the shared
// angle, list and arc routines of the member entities.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "entities/MemberEntities.h"
#include "data/MemberGroups.h"
#include "data/MemberLabels.h"
#include "entities/EntityUtilities.h"
#include "entities/MemberKinds.h"
#include "entities/v_AppEntityBase.h"
#include "framework/CommandFunc.h"
#include "graphics/DrawingDatabase.h"
#include "graphics/DrawingHitTest.h"
#include "w3n/w3nDbBlock.h"
#include "w3n/w3nInterfaceMgr.h"
#include "w3n/w3nSerializeFilter.h"

namespace entity_base_test {

constexpr double kPi = std::numbers::pi;

// The lists of saved layer locks and of node elevations are held apart from the database and the
// drawing, so both are emptied by their own calls. The locks are restored first, while the layers
// they belong to still exist.
class EntityBase : public ::testing::Test {
 protected:
  void SetUp() override { Clean(); }
  void TearDown() override { Clean(); }
  static void Clean() {
    RestorePickableLayers();
    ClearNodeElevations();
    w3nDbAdministrator::GetWorkingDataBase()->Clear();
    drawing::Current().Reset();
  }
  // jcAdd marks a node added in the foundation model. It is set before the node is added, like the
  // elevation, because adding also draws the entity.
  static V_qelAppNode* Node(double z, int jcAdd = 0) {
    auto* node = new V_qelAppNode;
    node->rec.z = z;
    node->rec.jcAdd = jcAdd;
    w3nUniqueID id;
    AddEntityByKind(1, node, id, 1);
    return node;
  }
};

TEST_F(EntityBase, RaftLayerIsCreatedWhiteHalfTransparentWithItsKindAsSaveNumber) {
  const std::uint64_t id = SetCurrentLayerByKind(64);
  const drawing::Layer* layer = drawing::Current().FindLayer(id);
  // The layer is used through this pointer below, so the test has to stop here if it is missing.
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(layer->rec.GetName(), L"raftslab");
  EXPECT_EQ(layer->rec.GetColor().GetValue(), 0xC2FFFFFFu);
  EXPECT_DOUBLE_EQ(layer->rec.GetTransparency(), 0.5);
  // The kind is stored as the layer's save number. FindLayerByKind relies on it, while
  // SetCurrentLayerByKind looks for the name.
  EXPECT_EQ(layer->rec.GetSave(), 64);
  EXPECT_EQ(drawing::Current().currentLayer, id);
  const std::size_t layers = drawing::Current().layers.size();
  EXPECT_EQ(SetCurrentLayerByKind(64), id);  // found by name, not created again
  EXPECT_EQ(drawing::Current().layers.size(), layers);
  EXPECT_EQ(FindLayerByKind(64), drawing::Current().FindLayer(id));
}

TEST_F(EntityBase, RaftHaunchKindSharesTheNodeLayerWhichKeepsSaveNumberOne) {
  const std::uint64_t node = SetCurrentLayerByKind(1);
  // Both kinds lead to the same layer name, so the layer made for kind 1 is reused and its save
  // number is not overwritten. A search by kind for 0x20000 therefore finds nothing, although the
  // layer is in use for it.
  EXPECT_EQ(SetCurrentLayerByKind(0x20000), node);
  EXPECT_EQ(drawing::Current().FindLayer(node)->rec.GetSave(), 1);
  EXPECT_EQ(FindLayerByKind(0x20000), nullptr);
}

TEST_F(EntityBase, BrickStripFootingGoesOnItsLayerInNoGroupAndAWaterproofSlabJoinsTheRafts) {
  auto* strip = new V_qelAppPile;  // any member entity: the kind decides layer and group
  // Starts as a valid id so that the error id below proves the call resets it. The entity is in
  // the database all the same: having no group does not mean it was not added.
  w3nUniqueID id(7);
  AddEntityByKind(4097, strip, id, 1);
  EXPECT_TRUE(id.IsErr());
  EXPECT_EQ(std::wstring(strip->GetLayerName()), L"TJ_BRICK");
  EXPECT_EQ(w3nDbAdministrator::GetWorkingDataBase()->BlockCount(), 1);
  EXPECT_EQ(GetGroupCount(4096), 0);

  auto* slab = new V_qelAppPile;
  AddEntityByKind(0x4000, slab, id, 1);
  EXPECT_FALSE(id.IsErr());
  // Kind 0x4000 has its own layer but is counted with the rafts of kind 64.
  EXPECT_EQ(GetGroupCount(64), 1);
  EXPECT_EQ(std::wstring(slab->GetLayerName()), L"WaterproofSlab");
}

TEST_F(EntityBase, StripFootingLayersAloneStayPickableAndTheLocksComeBack) {
  // Creates one layer per kind: the four strip footing kinds 4096 to 4099 and four others, among
  // them 989.
  for (int kind : {1, 2, 4096, 4097, 4098, 4099, 0x40000, 989}) SetCurrentLayerByKind(kind);
  FindLayerByKind(2)->rec.SetLocked(true);  // locked before: restored locked
  // With 1 as the second argument the strip layers stay open and every other layer is locked, 989
  // included.
  SetPickableLayers(0x1000, 1);
  for (const drawing::Layer& l : drawing::Current().layers) {
    const int kind = l.rec.GetSave();
    const bool strip = kind >= 4096 && kind <= 4099;
    EXPECT_EQ(l.rec.IsLocked(), !strip) << std::string(l.rec.GetName().begin(), l.rec.GetName().end());
  }
  // The restore at the start matters: without it, the locks set by the first call would be saved
  // as if they were the user's own, and the final restore could not bring back the single lock on
  // kind 2.
  SetPickableLayers(0x1000, 0);  // restores first, then locks the strips and frees the others
  EXPECT_TRUE(FindLayerByKind(4097)->rec.IsLocked());
  EXPECT_FALSE(FindLayerByKind(2)->rec.IsLocked());
  EXPECT_FALSE(FindLayerByKind(989)->rec.IsLocked());  // not managed: as it was
  RestorePickableLayers();
  for (const drawing::Layer& l : drawing::Current().layers) EXPECT_EQ(l.rec.IsLocked(), l.rec.GetSave() == 2);
}

TEST_F(EntityBase, NodeElevationsKeepValuesFiftyMillimetresApartAndAreReused) {
  // Trace in this order: 3040 and 0 are kept, 30 is dropped for being within 50 of 0, and 3000 for
  // being 40 from 3040. The value that comes first wins, and the list is returned sorted.
  for (double z : {3040.0, 0.0, 30.0, 3000.0}) Node(z);
  Node(-1500.0, 1);  // added in the foundation model: left out
  // The first argument forces a refill, the second takes in the nodes of the foundation model.
  // Without the refill a new node goes unseen, as the 6000 below shows.
  CollectNodeElevations(1, 0);
  EXPECT_EQ(NodeElevations(), (std::vector<double>{0.0, 3040.0}));
  Node(6000.0);
  CollectNodeElevations(0, 0);  // already filled: the nodes are not looked at
  EXPECT_EQ(NodeElevations().size(), 2u);
  CollectNodeElevations(1, 1);
  EXPECT_EQ(NodeElevations(), (std::vector<double>{-1500.0, 0.0, 3040.0, 6000.0}));
}

TEST_F(EntityBase, LayerIdTravelsWithTheEntity) {
  auto* node = Node(0.0);
  // One memory stream is written and then turned round for reading. The second node lives on the
  // stack and joins no database, so its layer id can have come from the stream alone.
  w3nSerializeMemory out;
  node->Serialize(&out);
  out.SetToRead();
  V_qelAppNode back;
  back.Serialize(&out);
  EXPECT_EQ(back.GetLayerId(), node->GetLayerId());
  EXPECT_EQ(back.GetLayerId().GetSave(), 1);
  EXPECT_EQ(std::wstring(back.GetLayerName()), L"node");
}

// A pile-like entity: a cylinder from its bottom to its top, a cap part, then its label.
class TestPost : public v_AppEntityBase {
 public:
  // Has to be the same name as in the AddClass call below, by which a new object of this class can
  // be made.
  const wchar_t* GetClassNameW() const override { return L"TestPost"; }
  int GetMemberKind() const override { return 16; }
  // Reading must follow the order of writing: the base part first, then x, bottom and top. The
  // redraw counter is left out, so a copy starts with 0.
  void Serialize(w3nSerializeFilter* f) override {
    v_AppEntityBase::Serialize(f);
    if (f->IsStoring())
      *f << x << bottom << top;
    else
      *f >> x >> bottom >> top;
  }
  void ReDraw() override {
    ++redraws;
    AppendCylinder({x, 0, bottom}, {x, 0, top}, 200, -1, 0, 0, m_layerId);
    // Taken after the cylinder and before the cap, so it holds 1, the cap's index. GetShowBox uses
    // this part.
    m_showIndex = GetPartCount();
    const w3nPoint3d cap[4] = {{-500, -300, 0}, {500, -300, 0}, {500, 300, 0}, {-500, 300, 0}};
    AppendStrecthMesh(4, cap, {x, 0, top}, {x, 0, top + 400}, 0, m_layerId);
    // The range is taken over the cylinder and the cap, before the label is added: from −6000 to
    // −1000 + 400 = −600.
    CalcuZRange();
    CreateLabel();
  }
  void GetLabelText(CString& text) const override { text = L"ZH-1"; }
  void GetLabelPosition(w3nPoint3d& at, double& angle, int) const override {
    at = {x, 0, top};
    angle = 3.5;  // 200.5°: read as 20°
  }
  double x = 1000, bottom = -6000, top = -1000;
  int redraws = 0;
};

// Registers the class while globals are being set up, before any test runs. The factory casts to
// w3nDbBlock because the registry knows nothing of the derived type.
const int kTestPost = w3nDbBlockClassID::AddClass(L"TestPost", [] { return static_cast<w3nDbBlock*>(new TestPost); });

TEST_F(EntityBase, AddedEntityIsDrawnOnceWithItsRangeShowBoxAndLabel) {
  ASSERT_GT(kTestPost, 0);
  auto* post = new TestPost;
  w3nUniqueID id;
  // Adding draws the entity by itself; the test does not call ReDraw, and the counter shows that
  // it happens once.
  AddEntityByKind(16, post, id, 1);
  EXPECT_EQ(post->redraws, 1);
  EXPECT_EQ(post->GetNumber(), 1u);
  ASSERT_EQ(post->GetPartCount(), 3);
  double top = 0, bottom = 0;
  post->GetZRange(top, bottom);
  EXPECT_DOUBLE_EQ(top, -600);
  EXPECT_DOUBLE_EQ(bottom, -6000);
  w3nPoint3d c1, c2;
  post->GetShowBox(c1, c2);  // the cap's box in plan
  EXPECT_DOUBLE_EQ(c1.x, 500);
  EXPECT_DOUBLE_EQ(c2.y, 300);
  const w3nDbMeshPart& label = *post->GetPart(2);
  EXPECT_EQ(label.kind, w3nDbMeshPart::Kind::Text);
  EXPECT_EQ(label.text, L"ZH-1");
  // The angle of 3.5 rad is 200.5°, cut to 200 and turned by 180 so that the text is not upside
  // down.
  EXPECT_DOUBLE_EQ(label.angleDeg, 20);
  EXPECT_DOUBLE_EQ(label.height, 500);
  EXPECT_EQ(label.layer, post->GetLayerId());
  EXPECT_EQ(label.GetRgb(), g_LabelColour);

  // The view shows the mesh on the pile layer; a pick inside the circle hits the pile.
  w3nInterfaceMgr::Regen();
  // The point lies 100 from the cylinder's axis at x = 1000, within its radius of 200. The drawing
  // returns its own entity id, which has to be mapped back to the database object.
  const std::uint64_t hit = drawing::EntityAt(drawing::Current(), 1100, 0, 1.0, nullptr);
  EXPECT_EQ(w3nInterfaceMgr::ObjectOfEntity(hit), id);

  // This switch is global and not restored by Clean, so it is set back right after the one Update
  // that needs it.
  g_MemberLabelsShown = 0;
  post->Update();
  g_MemberLabelsShown = 1;
  EXPECT_EQ(post->redraws, 2);
  EXPECT_EQ(post->GetPartCount(), 2);  // no label while labels are hidden
}

TEST_F(EntityBase, CloneIsAnEqualRecordWithoutIdFromThePool) {
  auto* post = new TestPost;
  post->x = 2500;
  w3nUniqueID id;
  AddEntityByKind(16, post, id, 1);
  // The copy has no id and belongs to no database yet, so the unique_ptr owns it and frees it if
  // an assertion ends the test early.
  std::unique_ptr<v_AppEntityBase> copy(post->Clone());
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(copy->Getid().IsErr());
  EXPECT_EQ(copy->GetLayerId(), post->GetLayerId());
  w3nSerializeMemory a(true), b(true);
  post->Serialize(&a);
  copy->Serialize(&b);
  // Comparing the streams covers every stored field at once, those of the base class included.
  EXPECT_EQ(a.Bytes(), b.Bytes());
  w3nUniqueID copyId;
  AddEntityByKind(16, copy.get(), copyId, 1);
  // The database holds the block from here on; without release the unique_ptr would delete it a
  // second time.
  v_AppEntityBase* added = copy.release();
  EXPECT_NE(copyId, id);
  EXPECT_EQ(added->GetNumber(), 2u);
  // A freed entity's memory goes back to the pool zeroed and serves the next of its size.
  void* before = new TestPost;
  delete static_cast<TestPost*>(before);
  auto* again = new TestPost;
  EXPECT_EQ(static_cast<void*>(again), before);
  delete again;
}

TEST_F(EntityBase, ZoomGoesOntoTheMeshPartsAndTheLayerMovesTheDrawnParts) {
  CommandFunc::ZoomWindow(-8000, -5000, 8000, 5000);
  auto* post = new TestPost;
  w3nUniqueID id;
  AddEntityByKind(16, post, id, 1);
  // Returns the layer ids compared at the end. Kind 16 already has its layer from the entity just
  // added; the second call makes another layer current, which does not move the entity.
  const std::uint64_t pileLayer = SetCurrentLayerByKind(16), boreLayer = SetCurrentLayerByKind(1000);
  // A part of its own on another layer (as pile-length texts are).
  post->AppendCylinder({5000, 0, 0}, {5000, 0, 100}, 100, -1, 0, 0,
                       w3nUniqueID(static_cast<std::int64_t>(boreLayer), 1000));
  w3nInterfaceMgr::Regen();
  // Cylinder x 800…1200, y ±200; cap x 500…1500, y ±300; the extra part x 4900…5100; the label
  // has no box. Fitted: 4600 / 1600 against 600 / 900.
  post->ZoomTo();
  double x = 0, y = 0;
  CommandFunc::GetViewPortCenter(x, y);
  EXPECT_DOUBLE_EQ(x, (500 + 5100) / 2.0);
  EXPECT_DOUBLE_EQ(y, 0.0);
  // The wider ratio decides: 4600 / 1600 is 2.875 against 600 / 900, about 0.67, so the width
  // fills the view and the height has room to spare.
  EXPECT_DOUBLE_EQ(CommandFunc::GetViewScale(), 4600.0 / 1600.0);
  // The screen's centre pixel is the view's centre, at the work plane's elevation.
  w3nInterfaceMgr::SetWorkPlane(-1500);
  // The viewport is 1600 × 900 pixels, so (800, 450) is its middle. The z of the result is the
  // work plane's elevation, and the plane is put back to 0 at once because it is global.
  const w3nPoint3d centre = w3nInterfaceMgr::S2W(800, 450);
  w3nInterfaceMgr::SetWorkPlane(0);
  EXPECT_DOUBLE_EQ(centre.x, 2800.0);
  EXPECT_DOUBLE_EQ(centre.y, 0.0);
  EXPECT_DOUBLE_EQ(centre.z, -1500.0);
  EXPECT_FALSE(CommandFunc::GetSelectSetIds().empty());

  const std::uint64_t raftLayer = SetCurrentLayerByKind(64);
  // Parts drawn on the entity's own layer follow it to the new one; a part that was given a
  // different layer keeps it. The loop below counts the drawn pieces per layer to show both.
  post->SetLayerId(w3nUniqueID(static_cast<std::int64_t>(raftLayer), 64));
  EXPECT_EQ(std::wstring(post->GetLayerName()), L"raftslab");
  w3nInterfaceMgr::Regen();
  int onRaft = 0, onBore = 0, onPile = 0;
  for (const std::uint64_t e : w3nInterfaceMgr::EntitiesOfObject(id)) {
    const std::uint64_t layer = drawing::Current().FindEntity(e)->layer;
    onRaft += layer == raftLayer, onBore += layer == boreLayer, onPile += layer == pileLayer;
  }
  EXPECT_GT(onRaft, 0);
  EXPECT_GT(onBore, 0);  // the part on its own layer stays there
  EXPECT_EQ(onPile, 0);
  // Parts 0 to 2 are the cylinder, the cap and the label, so 3 is the cylinder added by the test.
  EXPECT_EQ(post->GetPart(3)->layer.GetHandle(), static_cast<std::int64_t>(boreLayer));
  CommandFunc::ZoomWindow(-8000, -4500, 8000, 4500);  // the view back as it opens
}

TEST_F(EntityBase, RangeWithoutPartsStaysAndStopsAtAHiddenPart) {
  TestPost post;
  post.CalcuZRange();
  // Both start at 1 so that the zeros show the range is written, not left untouched.
  double top = 1, bottom = 1;
  post.GetZRange(top, bottom);
  EXPECT_EQ(top, 0);
  EXPECT_EQ(bottom, 0);
  post.ReDraw();
  post.GetPart(1)->SetShown(false);  // the cap: the range ends before it
  post.CalcuZRange();
  post.GetZRange(top, bottom);
  // With the cap hidden, the cylinder's own top of −1000 remains instead of −600.
  EXPECT_DOUBLE_EQ(top, -1000);
  w3nPoint3d c1{7, 7, 7}, c2{7, 7, 7};
  post.GetShowBox(c1, c2);
  EXPECT_EQ(c1.x, 7);  // the show-box part is hidden: corners unchanged
  zorPoint2D pts[3] = {{0, 0}, {300, -200}, {100, 400}};
  // The corners are the upper left and the lower right in plan: c1 takes the smallest x with the
  // largest y, c2 the largest x with the smallest y.
  post.GetPlanBox2D(pts, 3, c1, c2);
  EXPECT_EQ(c1.x, 0);
  EXPECT_EQ(c1.y, 400);
  EXPECT_EQ(c2.x, 300);
  EXPECT_EQ(c2.y, -200);
  EXPECT_EQ(post.GetDefHeight(), 0.0);  // no definition
  EXPECT_EQ(post.GetDefArea(), 0.0);
}

TEST(EntityUtilities, LabelAnglesNeverReadUpsideDown) {
  // Degrees are cut to whole numbers: 0.5 rad is 28.6° and gives 28. The angle itself is rewritten
  // when the text has to be turned: −1.75 rad is −100.3°, cut to −100, then 260, then 80. For 7.0
  // rad the result is 41, but the angle keeps its full 401°.
  struct Case {
    double rad;
    int deg;
    double written;  // degrees left in the angle
  } cases[] = {{3.5, 20, 20.0}, {7.0, 41, RadToDeg(7.0)}, {-1.75, 80, 80.0}, {0.5, 28, RadToDeg(0.5)}};
  for (const Case& c : cases) {
    double a = c.rad;
    EXPECT_EQ(NormalizeAngleDeg(a), c.deg) << c.rad;
    EXPECT_NEAR(RadToDeg(a), c.written, 1e-9) << c.rad;
  }
}

TEST(EntityUtilities, DegreesFoldIntoOneTurn) {
  // A full turn is not folded to zero: 720 loses one turn and stays at 360. A value just short of
  // a turn, such as 359.9995, does become 0.
  for (auto [in, out] : {std::pair{-30.0, 330.0}, {720.0, 360.0}, {359.9995, 0.0}, {400.0, 40.0}, {-390.0, 330.0}}) {
    double d = in;
    NormalizeDeg0To360(d);
    EXPECT_NEAR(d, out, 1e-9) << in;
  }
}

TEST(EntityUtilities, SpacingListsRepeatAndStopAtTheLimit) {
  std::vector<int> v;
  EXPECT_EQ(ParseSpacingList(L"3*200,150+100", v, 0), 5);
  EXPECT_EQ(v, (std::vector<int>{200, 200, 200, 150, 100}));
  v.clear();
  // The limit is reached after three items, 3 × 200 = 600, and that is the value returned. The
  // list still receives all five, so its size and the result differ.
  EXPECT_EQ(ParseSpacingList(L"3*200,150+100", v, 600), 3);
  EXPECT_EQ(v.size(), 5u);
  v.clear();
  // The 50 after the plus is dropped because another item follows; in the first case the plus
  // stands in the last item and its 100 is kept.
  ParseSpacingList(L"100+50,20", v, 0);
  EXPECT_EQ(v, (std::vector<int>{100, 20}));
  v.clear();
  EXPECT_EQ(ParseSpacingList(L"2000000000*2000000000", v, 0), 100000);  // a huge repeat stops at its bound
  v.clear();
  // Either order of the factors gives three times 200: the result is the same as for 3*200.
  ParseSpacingList(L"200*3,,500", v, 0);  // an empty item ends the list
  EXPECT_EQ(v, (std::vector<int>{200, 200, 200}));
}

TEST(EntityUtilities, RangeTestAllowsTheToleranceOnBothSides) {
  const struct {
    double value, min, max, tol;
    // Limits count as inside, even when both are equal and the tolerance is 0. With a tolerance of
    // 1 the range 0 to 10 reaches from −1 to 11, so 10.9 passes and 11.1 does not.
    int inside;
  } cases[] = {{5, 0, 10, 0, 1}, {-0.5, 0, 10, 1, 1}, {-1.5, 0, 10, 1, 0}, {10.9, 0, 10, 1, 1},
               {11.1, 0, 10, 1, 0}, {0, 0, 0, 0, 1}};
  for (const auto& c : cases) EXPECT_EQ(IsWithinRange(c.value, c.min, c.max, c.tol), c.inside) << c.value;
}

TEST(EntityUtilities, CommaFields) {
  // Empty fields between commas are not counted, so two remain here, yet an empty text counts as
  // one.
  EXPECT_EQ(CountSubStrings(L",a,,b,", L','), 2);
  EXPECT_EQ(CountSubStrings(L"", L','), 1);
  std::wstring t = L"a,b,c";
  // The index starts at 0. The call changes the text it is given by adding a closing separator, so
  // a caller that needs the original must pass a copy.
  EXPECT_EQ(GetSubStringByIndex(t, 1, L','), L"b");
  EXPECT_EQ(t, L"a,b,c,");
  std::vector<std::wstring> f;
  SplitString(L"1,2,3", L',', f);
  EXPECT_EQ(f, (std::vector<std::wstring>{L"1", L"2", L"3"}));
}

TEST(EntityUtilities, ElevationRuleByMode) {
  // Mode 2 takes the height off the level, −1500 − 600. Mode 0 adds the offset, −1500 + 300, and
  // ignores the height. Mode 3 ignores the offset and gives −2100 like mode 2; an unknown mode
  // gives 0.
  EXPECT_DOUBLE_EQ(BottomElevationByMode(2, -1500, 0, 600), -2100);
  EXPECT_DOUBLE_EQ(BottomElevationByMode(0, -1500, 300, 600), -1200);
  EXPECT_DOUBLE_EQ(BottomElevationByMode(3, -1500, 300, 600), -2100);
  EXPECT_DOUBLE_EQ(BottomElevationByMode(5, -1500, 300, 600), 0);
}

TEST(EntityUtilities, ArcsSplitIntoEqualChords) {
  const zorPoint3D c(0, 0, 0);
  double s = 0, e = 0;
  // The end lies at angle 0, before the start at 90°, so it is moved on by one turn, less 0.001.
  ArcAngleRange({0, 1000, 0}, {1000, 0, 0}, c, s, e);
  EXPECT_NEAR(s, kPi / 2, 1e-12);
  EXPECT_NEAR(e, 2 * kPi - 0.001, 1e-12);
  int count = 0;
  std::vector<zorPoint3D> pts;
  DiscretiseArc({1000, 0, 0}, {0, 1000, 0}, c, 1000, count, pts, 0.5);  // quarter circle: n = 3
  ASSERT_EQ(count, 5);
  // Five points make four equal chords of 90° / 4 = 22.5°. The last point is checked on its own,
  // against the given end.
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(std::atan2(pts[i].y, pts[i].x), i * kPi / 8, 1e-9);
  EXPECT_DOUBLE_EQ(pts[4].y, 1000);
  // The negative radius reverses the direction: from 90° the second point is at 67.5°, which is
  // 3π/8.
  DiscretiseArc({0, 1000, 0}, {1000, 0, 0}, c, -1000, count, pts, 0.5);  // clockwise the other way
  ASSERT_EQ(count, 5);
  EXPECT_NEAR(std::atan2(pts[1].y, pts[1].x), 3 * kPi / 8, 1e-9);
}

TEST(EntityUtilities, ArcPointsCountTheirSteps) {
  std::vector<zorPoint3D> pts;
  const zorPoint3D c;
  EXPECT_EQ(zorMathEx::ArcToPoints(c, 100, 0, kPi / 2, pts, kPi / 4, 1), 2);
  // The step is a largest size, not a fixed one: π/2 / 0.4 is 3.93, rounded up to 4 steps, so the
  // arc still ends at π/2. Equal start and end angles mean a full circle, 360° / 10° = 36 steps.
  EXPECT_EQ(zorMathEx::ArcToPoints(c, 100, 0, kPi / 2, pts, 0.4, 1), 4);
  EXPECT_NEAR(std::atan2(pts[3].y, pts[3].x), kPi / 2, 1e-12);
  EXPECT_EQ(zorMathEx::ArcToPoints(c, 100, 0, 0, pts, kPi / 18, 0), 36);
}

TEST(EntityUtilities, PolygonsStartCounterClockwiseAtTheLowestCorner) {
  // The order is reversed as well as rotated: from (0, 0) the next corner must be (10, 0), not (0,
  // 10).
  std::vector<zorPoint2D> sq{{10, 10}, {10, 0}, {0, 0}, {0, 10}};  // clockwise from top right
  NormalisePolygonStart(sq);
  EXPECT_EQ(sq[0].x, 0);
  EXPECT_EQ(sq[0].y, 0);
  EXPECT_EQ(sq[1].x, 10);
  EXPECT_EQ(sq[1].y, 0);
  // The point (5, 0) lies on the straight edge from (0, 0) to (10, 0) and is the one removed.
  std::vector<zorPoint2D> mid{{0, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}};
  EXPECT_TRUE(RemoveCollinearVertices(mid));
  EXPECT_EQ(mid.size(), 4u);
}

TEST(EntityUtilities, SegmentCrossings) {
  zorPoint3D p;
  EXPECT_EQ(zorMathEx::IntersectSegments({0, 0, 0}, {10, 0, 0}, {5, -5, 0}, {5, 5, 0}, p), 1);
  EXPECT_NEAR(p.x, 5, 1e-9);
  // The lines meet beyond the end of the first segment. The result is −1, but p is still set to
  // that point at x = 20; 0 is returned for parallel lines.
  EXPECT_EQ(zorMathEx::IntersectSegments({0, 0, 0}, {10, 0, 0}, {20, -5, 0}, {20, 5, 0}, p), -1);
  EXPECT_NEAR(p.x, 20, 1e-9);
  EXPECT_EQ(zorMathEx::IntersectSegments({0, 0, 0}, {10, 0, 0}, {0, 5, 0}, {10, 5, 0}, p), 0);
  zorPoint2D a(0, 0), b(0, 100);
  OffsetSegment(50, a, b);
  EXPECT_EQ(a.x, -50);
  // The same segment drawn the other way is moved to the same side, x = −50, so the side does not
  // depend on the order of the end points.
  zorPoint2D c(0, 100), d(0, 0);
  OffsetSegment(50, c, d);
  EXPECT_EQ(c.x, -50);
}

}  // namespace entity_base_test
