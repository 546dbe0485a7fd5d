// Drawing of slab panels: selector, layers, number, angle colour and tag, range.
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/drawing/TestRun.h"

#include "ModelFixture.h"
#include "drawing/CZiziRedave.h"
#include "graphics/DrawingDatabase.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxColor.h"
#include "graphics/huxLayer.h"
#include "members/raft/CRaft.h"
#include "members/raft/RaftStrips.h"
#include "model/CZivRoom.h"

namespace {

// Clears the drawing before each test and builds panels on demand. Entities are read from the
// current drawing, so a test that draws more than once clears it between draws to count only the
// latest result.
class RoomDrawing : public ::testing::Test {
 protected:
  MainModelScope scope;
  CBaseModel& m = scope.M();
  CZiziRedave drawer;
  void SetUp() override { GraphicFunc::ClearCurrentMdl(); }
  static std::vector<drawing::Entity>& Entities() { return drawing::Current().entities; }
  static std::wstring LayerOf(const drawing::Entity& e) {
    huxLayer layer;
    GraphicFunc::GetLayerAt(e.layer, layer);
    return layer.GetName();
  }
  /// Panel 3 (shown as 4): the square 0..2000 with its centre, on a room slab of a raft of the given kind.
  CZivRoom* Panel(int mainRaftId, double angle = 0.0) {
    // Builds the chain that leads from panel to room slab to raft by array index. Each object is
    // added before its index is taken as size minus one, so repeated calls on the same model link
    // the new panel to its own slab and raft, not to earlier ones.
    CRaft* raft = new CRaft();
    raft->nMainRaftId = mainRaftId;
    m.m_aRaft.Add(raft);
    CRoomSlab* slab = new CRoomSlab();
    slab->nMainRaft = static_cast<int>(m.m_aRaft.GetSize()) - 1;
    m.m_aRoomSlab.Add(slab);
    CZivRoom* room = new CZivRoom();
    // The index is fixed at 3 whatever the panel's place in m_aZivRoom, which is 0 for the first
    // one, so a test can tell the two apart.
    room->m_nIndex = 3;
    room->m_nRoomSlab = static_cast<int>(m.m_aRoomSlab.GetSize()) - 1;
    room->m_dAng = angle;
    room->m_ptCenter = gePoint2d(1000, 1000);
    for (const gePoint2d p : {gePoint2d(0, 0), gePoint2d(2000, 0), gePoint2d(2000, 2000), gePoint2d(0, 2000)})
      room->m_poly.AddVertex(p);
    m.m_aZivRoom.Add(room);
    return room;
  }
};

}  // namespace

TEST_F(RoomDrawing, ModelSelectorPicksMainOrWaterproofPanels) {
  struct Row {
    int mainRaftId, selector;
    size_t entities;
  };
  // Selector 0 draws only the panel whose raft has main ID -1, selector 1 only the one with -2,
  // and selector 2 draws either.
  for (const Row r : {Row{-1, 0, 1}, Row{-2, 0, 0}, Row{-1, 1, 0}, Row{-2, 1, 1}, Row{-2, 2, 1}, Row{-1, 2, 1}}) {
    GraphicFunc::ClearCurrentMdl();
    // Panels of earlier rows stay in the model, but only this one is drawn, so they do not add to
    // the count.
    CZivRoom* room = Panel(r.mainRaftId);
    drawer.printer->nModel = r.selector;
    drawer.printer->bRoom = 1;
    BindRun(drawer);
    room->Draw(&drawer);
    ASSERT_EQ(Entities().size(), r.entities) << r.mainRaftId << " " << r.selector;
    // Without an entity there is nothing to index below.
    if (r.entities == 0) continue;
    EXPECT_EQ(Entities()[0].kind, huxEntityKind::PolyCurve2d);
    EXPECT_TRUE(Entities()[0].closed);
    EXPECT_EQ(Entities()[0].verts.size(), 4u);
    EXPECT_EQ(LayerOf(Entities()[0]), L"房间");
  }
}

TEST_F(RoomDrawing, NumberInACircleOfTheTextHeight) {
  CZivRoom* room = Panel(-1, std::numbers::pi);
  drawer.textSize = 500;
  BindRun(drawer);
  room->DrawNumber(&drawer);
  ASSERT_EQ(Entities().size(), 2u);
  const drawing::Entity& text = Entities()[0];
  EXPECT_EQ(text.text, L"4");
  EXPECT_EQ(text.align, 33);
  // Text height and circle radius are both 400, which is 0.8 times the text size of 500.
  EXPECT_NEAR(text.height, 400, 1e-9);
  // The cosine accepts 0 as well as a full turn. An unchanged angle of pi would give -1 and fail.
  EXPECT_NEAR(std::cos(text.angle), 1.0, 1e-9);  // a half turn reads left to right
  EXPECT_EQ(Entities()[1].kind, huxEntityKind::Circle);
  EXPECT_NEAR(Entities()[1].radius, 400, 1e-9);
}

TEST_F(RoomDrawing, AngleColouredWhenTurnedAndTaggedWithThePanel) {
  struct Row {
    double angle;
    const wchar_t* text;
    bool coloured;
  };
  // The limit for colouring lies between 0.0005 and 0.002 rad. The latter is about 0.11 degrees,
  // so it still prints as 0 and only the colour shows that the panel is turned; pi / 6 prints as
  // 30.
  for (const Row r : {Row{0.0005, L"0", false}, Row{0.002, L"0", true}, Row{std::numbers::pi / 6, L"30", true}}) {
    GraphicFunc::ClearCurrentMdl();
    CZivRoom* room = Panel(-1, r.angle);
    drawer.printer->nDrawKind = 804;
    BindRun(drawer);
    room->Draw(&drawer);
    ASSERT_EQ(Entities().size(), 1u) << r.angle;
    const drawing::Entity& e = Entities()[0];
    EXPECT_EQ(e.text, r.text) << r.angle;
    EXPECT_NEAR(e.angle, r.angle, 1e-12);
    EXPECT_EQ(!e.color.IsByLayer(), r.coloured) << r.angle;
    auto it = e.xdata.find(L"qz_ZivRoom");
    ASSERT_NE(it, e.xdata.end());
    // The tag holds the zero-based index 3, not the number 4 shown on the drawing.
    EXPECT_EQ(it->second.GetAt(0).Int(), 3);
    EXPECT_EQ(it->second.GetAt(0).GetType(), 5);
  }
  // The override colour is cleared again: a later entity takes its layer's colour.
  GraphicFunc::AddPoint2d(0, 0);
  // The last row was coloured, so an override left in place would show on this point.
  EXPECT_TRUE(Entities().back().color.IsByLayer());
}

TEST_F(RoomDrawing, RangeNeedsARoomSlab) {
  CZivRoom* room = Panel(-1);
  drawer.printer->nDrawKind = 1006;
  BindRun(drawer);
  room->Draw(&drawer);
  ASSERT_EQ(Entities().size(), 1u);
  EXPECT_EQ(LayerOf(Entities()[0]), L"范围轮廓");
  GraphicFunc::ClearCurrentMdl();
  // The model has one room slab, at index 0, so 5 lies past the end of the array. The panel must
  // then draw nothing, although its polygon is unchanged and gave an outline before.
  room->m_nRoomSlab = 5;
  BindRun(drawer);
  room->Draw(&drawer);
  EXPECT_TRUE(Entities().empty());
}
