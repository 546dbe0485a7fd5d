/*
 * Checks which layers, text styles and line types CBaseLayer puts into the current drawing and how
 * its show switches turn layers off and on. The tests share one global drawing database, so the
 * fixture resets it before each of its tests, which then inspect it by name. FindLayerIds or
 * CreatePjZudLayers has to run first, since they fill the ids the switches work on;
 * UpdateLayerState then carries the switch values over to the layers.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "drawing/CBaseLayer.h"
#include "drawing/CZiziRedave.h"
#include "graphics/DrawingDatabase.h"
#include "graphics/GraphicFunc.h"

namespace {

// Names that FindLayerIds merely looks up: it binds the id of an existing layer and leaves 0 if
// there is none. The order matters, because UpperStructureLayersBoundByName compares ids by
// position in this array.
const wchar_t* const kUpperNames[] = {L"砼柱", L"钢柱", L"砼墙", L"砖墙", L"砌体墙", L"轴线标注"};

class LayerTableTest : public ::testing::Test {
 protected:
  void SetUp() override { drawing::Current().Reset(); }

  // Adds a layer straight to the drawing, bypassing CBaseLayer, to stand for one that exists
  // before FindLayerIds runs.
  static std::uint64_t Make(const wchar_t* name) {
    huxLayer l;
    l.SetName(name);
    std::uint64_t id = 0;
    GraphicFunc::AddLayer(l, 0, &id);
    return id;
  }
  static const drawing::Layer* Find(const std::wstring& name) { return drawing::Current().FindLayerByName(name); }
  // Level numbers in names start at 1 while contourLayer starts at 0, so Contour(2) names the
  // layer held in contourLayer[1].
  static std::wstring Contour(int level) { return L"等值线高度" + std::to_wstring(level); }
  /// Names of the layers that are off.
  static std::set<std::wstring> HiddenLayers() {
    std::set<std::wstring> off;
    for (const auto& l : drawing::Current().layers)
      if (!l.rec.IsOn()) off.insert(l.rec.GetName());
    return off;
  }
};

TEST_F(LayerTableTest, EmptyDrawingGetsEveryResultLayerWithItsColourAndWeight) {
  CBaseLayer table;
  table.FindLayerIds();

  // The layer "0" plus 3 result layers, the legend, 15 contour levels and 42 further layers.
  EXPECT_EQ(drawing::Current().layers.size(), 62u);
  for (const wchar_t* name : kUpperNames) EXPECT_EQ(Find(name), nullptr) << "looked-up layer created";
  for (auto id : {table.concreteColumnLayer, table.steelColumnLayer, table.concreteWallLayer, table.brickWallLayer,
                  table.masonryWallLayer, table.axisDimLayer})
    EXPECT_EQ(id, 0u);
  // FindLayerIds leaves the plate fill layer out; AddPlateFillLayer makes it on request, as the
  // switch test does.
  EXPECT_EQ(table.plateFillLayer, 0u);
  EXPECT_EQ(Find(L"板元填充"), nullptr);

  // Nearest palette entries worked out from the palette: grey 170 -> 9 (191 grey); 0,85,255 -> 160
  // (hue 225, 0,64,255); 0,255,153 -> 110 (hue 150, 0,255,128); 200,0,200 -> 212 (hue 300 at 0.8, 204,0,204).
  struct Case {
    std::uint64_t id;
    const wchar_t* name;
    huxColor colour;
    int weight;
  };
  auto aci = [](int i) { huxColor c; c.SetColorIndex(i); return c; };
  const Case cases[] = {
      {table.resultLayer, L"计算结果1", huxColor::ColorCFG[15], 18},
      {table.result2Layer, L"计算结果2", aci(9), 18},
      {table.failLayer, L"不符合要求的计算结果", aci(1), 18},
      {table.contourLayer[0], L"等值线高度1", aci(5), 18},
      {table.contourLayer[1], L"等值线高度2", aci(160), 18},
      {table.contourLayer[12], L"等值线高度13", aci(1), 18},
      {table.contourLayer[14], L"等值线高度15", aci(212), 18},
      {table.polygonLayer, L"多边形", huxColor::ColorCFG[1], 35},
      {table.beamLayer, L"地基梁", aci(4), 18},
      {table.footingLayer, L"独基", aci(110), 35},
      {table.columnLayer, L"柱", aci(2), 18},
      {table.openingLayer, L"洞口", aci(9), 18},
      {table.otherPileLayer, L"非承台桩", aci(6), 18},
      {table.titleLayer, L"图名", huxColor::ColorCFG[15], 25},
      {table.rangeLayer, L"范围轮廓", huxColor::ColorCFG[13], 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(&c - cases));
    const drawing::Layer* l = Find(c.name);
    ASSERT_NE(l, nullptr);
    // Ties the table's member to the layer found by name. Colour and weight alone could not tell
    // 等值线高度13 from 不符合要求的计算结果, as both have index 1 and weight 18.
    EXPECT_EQ(l->id, c.id);
    EXPECT_EQ(l->rec.GetColor(), c.colour);
    EXPECT_EQ(l->rec.GetLineWeight(), c.weight);
  }

  const auto& db = drawing::Current();
  ASSERT_EQ(db.textStyles.size(), 2u);
  const drawing::TextStyle* shx = db.FindTextStyle(table.textStyle);
  ASSERT_NE(shx, nullptr);
  EXPECT_EQ(shx->rec.GetName(), L"dravo_textstyle");
  EXPECT_EQ(shx->rec.GetFileName(), L"qeleng.shx");
  EXPECT_EQ(shx->rec.GetBigFontFileName(), L"qelchn.shx");
  EXPECT_EQ(shx->rec.GetFlags() & 1, 1);
  EXPECT_DOUBLE_EQ(shx->rec.GetWidthFactor(), 0.7);
  EXPECT_EQ(shx->flag, 1);
  const drawing::TextStyle* tt = db.FindTextStyle(table.textStyleTT);
  ASSERT_NE(tt, nullptr);
  EXPECT_EQ(tt->rec.GetName(), L"dravo_textstyleTrueType");
  EXPECT_EQ(tt->rec.GetFaceName(), L"宋体");
  EXPECT_DOUBLE_EQ(tt->rec.GetWidthFactor(), 0.7);
  EXPECT_EQ(tt->flag, 0);
  const drawing::LineType* dash = db.FindLineType(table.dashDotType);
  ASSERT_NE(dash, nullptr);
  EXPECT_EQ(dash->rec.GetName(), L"dravo_dash_dot");
  EXPECT_EQ(dash->rec.GetDashes(), (std::vector<double>{200, -100, 20, -100}));
}

TEST_F(LayerTableTest, SecondCallCreatesNothingNew) {
  CBaseLayer table;
  table.FindLayerIds();
  // Copied by value before the second call so that the ids can be compared afterwards; db is a
  // reference and shows the sizes as they are by then.
  const CBaseLayer first = table;
  const auto& db = drawing::Current();
  const std::size_t layers = db.layers.size(), styles = db.textStyles.size(), types = db.lineTypes.size();

  table.FindLayerIds();
  EXPECT_EQ(db.layers.size(), layers);
  EXPECT_EQ(db.textStyles.size(), styles);
  EXPECT_EQ(db.lineTypes.size(), types);
  EXPECT_EQ(table.resultLayer, first.resultLayer);
  EXPECT_EQ(table.contourLayer[14], first.contourLayer[14]);
  EXPECT_EQ(table.rangeLayer, first.rangeLayer);
  EXPECT_EQ(table.textStyle, first.textStyle);
  EXPECT_EQ(table.dashDotType, first.dashDotType);
}

TEST_F(LayerTableTest, ConcreteWallLayerBoundByEitherName) {
  struct Case {
    std::vector<const wchar_t*> existing;
    const wchar_t* bound;  // nullptr: none
  };
  // With both names present 砼墙 wins although it was created second, so the choice follows the name
  // and not the order of creation. The 砖墙 row checks that another wall layer is not taken instead.
  const Case cases[] = {
      {{L"砼墙"}, L"砼墙"},
      {{L"混凝土墙"}, L"混凝土墙"},
      {{L"混凝土墙", L"砼墙"}, L"砼墙"},
      {{L"砖墙"}, nullptr},
  };
  for (const Case& c : cases) {
    drawing::Current().Reset();
    for (const wchar_t* n : c.existing) Make(n);
    CBaseLayer table;
    table.FindLayerIds();
    const std::uint64_t want = c.bound ? Find(c.bound)->id : 0;
    EXPECT_EQ(table.concreteWallLayer, want) << c.existing.size();
    // Nothing looked up is created.
    EXPECT_EQ(drawing::Current().layers.size(), 62u + c.existing.size());
  }
}

TEST_F(LayerTableTest, UpperStructureLayersBoundByName) {
  std::vector<std::uint64_t> ids;
  for (const wchar_t* name : kUpperNames) ids.push_back(Make(name));
  CBaseLayer table;
  table.FindLayerIds();
  EXPECT_EQ(table.concreteColumnLayer, ids[0]);
  EXPECT_EQ(table.steelColumnLayer, ids[1]);
  EXPECT_EQ(table.concreteWallLayer, ids[2]);
  EXPECT_EQ(table.brickWallLayer, ids[3]);
  EXPECT_EQ(table.masonryWallLayer, ids[4]);
  EXPECT_EQ(table.axisDimLayer, ids[5]);
}

// Compares the exact set of hidden layers, so a layer hidden by mistake fails the test just as one
// left visible does. 等值线标注 is expected off in both halves, since ShowAll does not bring it back.
TEST_F(LayerTableTest, SwitchHidesItsLayerGroupAndShowsItAgain) {
  std::vector<std::wstring> contours;
  for (int i = 1; i <= 15; ++i) contours.push_back(Contour(i));
  struct Case {
    int CBaseLayer::*sw;
    std::vector<std::wstring> hidden;
  };
  const Case cases[] = {
      {&CBaseLayer::nShowWalls, {L"砼墙", L"砖墙", L"砌体墙", L"剪力墙", L"墙洞口"}},
      {&CBaseLayer::nShowColumns, {L"砼柱", L"钢柱", L"柱"}},
      {&CBaseLayer::nShowCaps, {L"承台", L"承台标注", L"承台顶筋标注"}},
      {&CBaseLayer::nShowFootings, {L"独基", L"独基标注", L"独基顶筋标注"}},
      {&CBaseLayer::nShowPlateFill, {L"板元填充"}},
      {&CBaseLayer::nShowIsolines, contours},
      {&CBaseLayer::nShowRange, {L"范围轮廓"}},
      {&CBaseLayer::nShowPostCastStrips, {}},
  };
  for (const Case& c : cases) {
    drawing::Current().Reset();
    for (const wchar_t* name : kUpperNames) Make(name);
    CBaseLayer table;
    // Needed for the nShowPlateFill row: without this call 板元填充 would not exist and could not be
    // reported as hidden.
    table.AddPlateFillLayer();
    table.FindLayerIds();
    table.ShowAll();
    // ShowAll has just run, so each row starts from the same switch state and the difference comes
    // from this one switch.
    table.*c.sw = 0;
    table.UpdateLayerState();
    std::set<std::wstring> want(c.hidden.begin(), c.hidden.end());
    want.insert(L"等值线标注");
    EXPECT_EQ(HiddenLayers(), want) << c.hidden.size();

    table.ShowAll();
    table.UpdateLayerState();
    EXPECT_EQ(HiddenLayers(), std::set<std::wstring>{L"等值线标注"});
  }
}

// In an empty drawing the looked-up ids are 0. Switching their groups off must pass over them and
// still hide 柱, 剪力墙 and 墙洞口, which FindLayerIds created itself.
TEST_F(LayerTableTest, MissingUpperLayersAreSkippedNotCreated) {
  CBaseLayer table;
  table.FindLayerIds();
  const std::size_t layers = drawing::Current().layers.size();
  table.nShowWalls = 0;
  table.nShowColumns = 0;
  table.UpdateLayerState();
  EXPECT_EQ(drawing::Current().layers.size(), layers);
  EXPECT_EQ(HiddenLayers(), (std::set<std::wstring>{L"柱", L"剪力墙", L"墙洞口", L"等值线标注"}));
}

// CreatePjZudLayers builds a smaller set with its own values: level 2 keeps the colour 0,85,255 at
// weight 35, where FindLayerIds gives palette index 160 at weight 18. Here resultLayer is bound to
// 配筋文字, and failLayer stays 0.
TEST_F(LayerTableTest, ReinforcementSetKeepsExactContourColours) {
  CBaseLayer table;
  table.CreatePjZudLayers();
  const drawing::Layer* c2 = Find(Contour(2));
  ASSERT_NE(c2, nullptr);
  EXPECT_EQ(c2->id, table.contourLayer[1]);
  EXPECT_EQ(c2->rec.GetColor(), huxColor(0, 85, 255));
  EXPECT_EQ(c2->rec.GetLineWeight(), 35);
  const drawing::Layer* text = Find(L"配筋文字");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->id, table.resultLayer);
  EXPECT_EQ(Find(L"计算结果1"), nullptr);
  EXPECT_EQ(Find(L"板元")->rec.GetColor(), huxColor(170, 170, 170));
  EXPECT_EQ(Find(L"图例")->rec.GetLineWeight(), 0);
  EXPECT_EQ(table.failLayer, 0u);
  // 1 + text, legend, 15 contours, contour labels, plates.
  EXPECT_EQ(drawing::Current().layers.size(), 20u);
}

TEST(ResultDrawer, OwnsLayerTableWithDefaultSwitches) {
  CZiziRedave drawer;
  ASSERT_NE(drawer.layer, nullptr);
  EXPECT_EQ(drawer.layer->nShowIsolineValues, 0);
  EXPECT_EQ(drawer.layer->nShowIsolines, 1);
  EXPECT_EQ(drawer.layer->nShowRange, 1);
}

}  // namespace
