// Drawing context, display layers, option presets and the drawing of grid nodes, lines and
// polygons; code clause names.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <sstream>

#include "checks/JCCodeNames.h"
#include "display/JCBaseLayer.h"
#include "display/JCBasePrinter.h"
#include "display/JCZiziRedave.h"
#include "geometry/JCElemOnNode.h"
#include "geometry/JCZivLine.h"
#include "geometry/JCZivNode.h"
#include "geometry/JCZivPoly.h"
#include "graphics/DrawingDatabase.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxColor.h"
#include "graphics/huxLayer.h"
#include "model/JCBaseModel.h"
#include "model/JCCalPara.h"

namespace {
// The current drawing and the override colour and weight outlive a single test, so all three are
// reset before each one. Tests that count entities or layers rely on this empty start.
class Drawing : public ::testing::Test {
 protected:
  void SetUp() override {
    drawing::Current().Reset();
    GraphicFunc::ClearOverrideColor();
    GraphicFunc::ClearOverrideLineWeight();
  }
  // Gives the first layer of that name, or null. The pointer refers into the drawing's own list,
  // so look the layer up again after layers are added or the drawing is reset.
  static const drawing::Layer* Find(const wchar_t* name) {
    for (const drawing::Layer& l : drawing::Current().layers)
      if (l.rec.GetName() == name) return &l;
    return nullptr;
  }
  // Puts a layer into the drawing under a given name and returns its id. Call it before
  // Initialize, which then has an existing layer to pick up by name.
  static std::uint64_t Bind(const wchar_t* name) {
    huxLayer l;
    l.SetName(name);
    std::uint64_t id = 0;
    EXPECT_EQ(GraphicFunc::AddLayer(l, 0, &id), 0);
    return id;
  }
};
}  // namespace

// The created layers come in the order of Initialize, each with its colour and weight.
TEST_F(Drawing, LayersInCreationOrderWithTheirColours) {
  JCBaseLayer layers;
  layers.Initialize();
  std::vector<std::wstring> names;
  for (const drawing::Layer& l : drawing::Current().layers) names.push_back(l.rec.GetName());
  // Layer "0" of the empty drawing, then the 62 created ones; no bound layer exists.
  ASSERT_EQ(names.size(), 63u);
  // Layer "0" takes index 0, so index n is the nth created layer. Contour heights 1 to 15 fill 5
  // to 19, which puts the contour labels at 20.
  EXPECT_EQ(names[1], L"计算结果1");
  EXPECT_EQ(names[4], L"图例");
  EXPECT_EQ(names[5], L"等值线高度1");
  EXPECT_EQ(names[19], L"等值线高度15");
  EXPECT_EQ(names[20], L"等值线标注");
  EXPECT_EQ(names[24], L"板元");
  EXPECT_EQ(names[35], L"网格点");
  EXPECT_EQ(names[36], L"网格线");
  EXPECT_EQ(names[37], L"多边形");
  EXPECT_EQ(names[62], L"范围轮廓");
  // In an empty drawing these handles stay 0 after Initialize. The next test shows the wall and
  // axis label handles taking the ids of layers that were there beforehand.
  for (int h : {JCBaseLayer::kConcreteColumn, JCBaseLayer::kConcreteWall, JCBaseLayer::kAxisLabel,
                JCBaseLayer::kReserved})
    EXPECT_EQ(layers.m_hLayer[h], 0u) << h;

  struct Row {
    const wchar_t* name;
    huxColor colour;
    int weight;
  };
  // Colours written as RGB go through TrueColor2ACI first, because the layer is expected to hold
  // the converted value and not the RGB triple.
  const Row rows[] = {
      {L"网格线", huxColor::TrueColor2ACI(huxColor(255, 0, 0)), 18},
      {L"多边形", huxColor::ColorCFG[1], 35},
      {L"承台", huxColor::TrueColor2ACI(huxColor(205, 137, 66)), 35},
      {L"等值线高度1", huxColor::TrueColor2ACI(huxColor(0, 0, 255)), 18},
      {L"等值线高度14", huxColor::TrueColor2ACI(huxColor(228, 0, 100)), 18},
      {L"图名", huxColor::ColorCFG[15], 25},
      {L"范围轮廓", huxColor::ColorCFG[13], 50},
  };
  for (const Row& r : rows) {
    const drawing::Layer* l = Find(r.name);
    // Must be an ASSERT: the following lines dereference the pointer, and a missing layer would
    // otherwise crash the run.
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->rec.GetColor().GetValue(), r.colour.GetValue());
    EXPECT_EQ(l->rec.GetLineWeight(), r.weight);
  }
  EXPECT_EQ(Find(L"网格线")->id, layers.m_hLayer[JCBaseLayer::kGridLine]);
  EXPECT_EQ(drawing::Current().textStyles.size(), 2u);
  EXPECT_EQ(drawing::Current().lineTypes.size(), 1u);
  EXPECT_NE(layers.m_hLayer[JCBaseLayer::kTextStyle], 0u);
  EXPECT_NE(layers.m_hLayer[JCBaseLayer::kDashDot], 0u);
}

TEST_F(Drawing, BoundLayersAndStates) {
  const std::uint64_t concrete = Bind(L"混凝土墙");
  const std::uint64_t axis = Bind(L"轴线标注");
  JCBaseLayer layers;
  EXPECT_EQ(layers.m_bState[29], 0);  // SetAllLayer(1) hides contour labels
  EXPECT_EQ(layers.m_bState[28], 1);
  layers.Initialize();
  EXPECT_EQ(layers.m_hLayer[JCBaseLayer::kConcreteWall], concrete);
  EXPECT_EQ(layers.m_hLayer[JCBaseLayer::kAxisLabel], axis);
  // Switches the flags back on before two of them are cleared by hand. The flags are indexed
  // separately from the handles, and the drawing is inspected after UpdateLayerState has run. Flag
  // 28 covers the contour height layers, so height 7 goes off with it.
  layers.SetAllLayer(1);
  layers.m_bState[2] = 0;   // axis labels
  layers.m_bState[28] = 0;  // contour heights
  layers.UpdateLayerState();
  EXPECT_FALSE(Find(L"轴线标注")->rec.IsOn());
  EXPECT_TRUE(Find(L"混凝土墙")->rec.IsOn());
  EXPECT_FALSE(Find(L"等值线高度7")->rec.IsOn());
  EXPECT_FALSE(Find(L"等值线标注")->rec.IsOn());  // flag 29 stays 0
  EXPECT_TRUE(Find(L"填充墙")->rec.IsOn());        // no flag: untouched
  layers.SetAllLayer(0);
  layers.UpdateLayerState();
  EXPECT_FALSE(Find(L"网格线")->rec.IsOn());
}

// Arrow strokes of length 200 end 160 along the axis and 20 to either side.
TEST_F(Drawing, LocalAxesGlyph) {
  JCZiziRedave dc;
  dc.DrawLocalSystem(gePoint2d(1000, 0), geVector2d(1, 0), geVector2d(0, 1), 200);
  const auto& e = drawing::Current().entities;
  // Each axis is three lines: entity 0 is the x axis with head strokes 1 and 2, entity 3 the y
  // axis with head strokes 4 and 5.
  ASSERT_EQ(e.size(), 6u);
  EXPECT_EQ(e[0].pts[1].x, 1200);
  // A set keeps the check independent of which side's stroke is drawn first, and rounding absorbs
  // floating-point noise. From the origin (1000, 0), the x strokes end at 1000 + 160 and 0 ± 20,
  // the y strokes at 1000 ± 20 and 160.
  std::set<std::pair<long, long>> heads;
  for (int i : {1, 2, 4, 5}) heads.insert({std::lround(e[i].pts[1].x), std::lround(e[i].pts[1].y)});
  EXPECT_EQ(heads, (std::set<std::pair<long, long>>{{1160, 20}, {1160, -20}, {980, 160}, {1020, 160}}));
  EXPECT_EQ(e[0].color.GetValue(), huxColor::ColorCFG[12].GetValue());
  EXPECT_EQ(e[3].color.GetValue(), huxColor::ColorCFG[10].GetValue());
  EXPECT_EQ(e[0].lineWeight, 18);
  // The overrides are cleared afterwards.
  std::uint64_t id = 0;
  // A line drawn without its own colour reveals a leftover override: it must come out as by-layer
  // and not in an axis colour.
  GraphicFunc::AddLine2d(0, 0, 1, 1, &id);
  EXPECT_TRUE(drawing::Current().FindEntity(id)->color.IsByLayer());
}

TEST(JCZiziRedave, DefaultsCopiesAndTheCurrentContext) {
  JCZiziRedave dc;
  EXPECT_EQ(dc.m_dTextHeight, 500.0);
  EXPECT_EQ(dc.m_nLocalSystemMask, 0x3000);
  EXPECT_EQ(dc.m_pLayer->m_bState[29], 0);
  EXPECT_EQ(dc.m_pPrinter->m_nDisplayMode, 0);
  dc.m_pPrinter->SetOption_JcAuditRaft();
  JCZiziRedave copy(dc);  // its own option blocks and layers
  EXPECT_NE(copy.m_pPrinter, dc.m_pPrinter);
  // The copy has a separate option block, yet the preset chosen on the source came across with it.
  EXPECT_EQ(copy.m_pPrinter->m_nDisplayMode, 984);
  EXPECT_EQ(copy.m_pAttached, nullptr);
  EXPECT_EQ(GetJCZiziRedave(), nullptr);
  SetJcZiziRedave(&dc);
  EXPECT_EQ(GetJCZiziRedave(), &dc);
  // The current context is a plain pointer to a local object, so it has to be cleared before dc
  // goes out of scope.
  SetJcZiziRedave(nullptr);
}

namespace {
// The switches of a block by the keys of the option table.
std::map<std::string, int> Switches(const JCBasePrinter& p) {
  // Only switches listed here are compared by the preset tests, so a new switch needs an entry to
  // be covered. The map orders the keys as strings, the same order that Sorted produces.
  return {{"node", p.m_bZivNode},       {"nodeID", p.m_bZivNodeID},   {"line", p.m_bZivLine},
          {"lineID", p.m_bZivLineID},   {"plan", p.m_bPlanBase},      {"room", p.m_bZivRoom},
          {"roomID", p.m_bZivRoomID},   {"col", p.m_bColumn},         {"colID", p.m_bColumnID},
          {"pier", p.m_bColumnPier},    {"pierID", p.m_bColumnPierID}, {"wall", p.m_bWall},
          {"wallID", p.m_bWallID},      {"punch", p.m_bPunch},        {"compress", p.m_bCompress},
          {"raft", p.m_bRaft},          {"raftID", p.m_bRaftID},      {"dais", p.m_bDais},
          {"daisID", p.m_bDaisID},      {"dl", p.m_bDiliang},         {"dlID", p.m_bDiliangID},
          {"ll", p.m_bLaliang},         {"llID", p.m_bLaliangID},     {"tj", p.m_bTiaoji},
          {"tjID", p.m_bTiaojiID},      {"dj", p.m_bDuji},            {"djID", p.m_bDujiID},
          {"pileOut", p.m_bPileOutDais}, {"pileIn", p.m_bPileInDais}, {"aux", p.m_bAuditAux},
          {"fsb", p.m_bFsb},            {"fsbID", p.m_bFsbID},        {"pileID", p.m_bPileID},
          {"feaPt", p.m_bFeaPoint},     {"feaPt3D", p.m_bFeaPoint3D}, {"feaPtID", p.m_bFeaPointID},
          {"feaBeam", p.m_bFeaBeam},    {"feaBeamID", p.m_bFeaBeamID}, {"feaPlate", p.m_bFeaPlate},
          {"solid", p.m_bFeaSolid},     {"thick", p.m_bPlateThick},   {"zud", p.m_bZud},
          {"wallMesh", p.m_bWallMesh},  {"macro", p.m_bDiliangMacro}};
}
// Lists the keys of the switches that are on, each followed by a space, also the last. Sorted ends
// its text the same way, so the two can be compared directly.
std::string On(const JCBasePrinter& p) {
  std::string s;
  for (auto& [k, v] : Switches(p))
    if (v) s += k + " ";
  return s;
}
// Brings a hand-written key list into the form of On. Order and repeats in the input do not
// matter: "wall col wall" becomes "col wall ".
std::string Sorted(const std::string& keys) {
  std::istringstream in(keys);
  std::set<std::string> set;
  for (std::string k; in >> k;) set.insert(k);
  std::string s;
  for (const std::string& k : set) s += k + " ";
  return s;
}
}  // namespace

// The ten audit views, against the option table.
TEST(JCBasePrinter, AuditPresets) {
  struct Row {
    void (JCBasePrinter::*preset)();
    int mode;
    const char* shown;
    int scope;
  };
  const Row rows[] = {
      {&JCBasePrinter::SetOption_JcAuditAll, 981,
       "node line plan col pier pierID wall raft raftID dais daisID dl dlID ll llID tj tjID dj djID pileOut pileIn "
       "aux fsb fsbID pileID",
       0},
      {&JCBasePrinter::SetOption_JcAuditDuji, 982, "node line plan col wall dj djID", 0},
      {&JCBasePrinter::SetOption_JcAuditDiliang, 983, "node line plan col wall dl dlID aux pileID", 0},
      {&JCBasePrinter::SetOption_JcAuditRaft, 984,
       "node line lineID plan room roomID col pier pierID wall raft raftID dais daisID dl dlID ll llID tj tjID dj "
       "djID pileOut pileIn pileID",
       0},
      {&JCBasePrinter::SetOption_JcAuditFsb, 985,
       "node line lineID plan room roomID col wall raft raftID dais daisID dl dlID ll llID tj tjID dj djID pileOut "
       "pileIn fsb fsbID pileID",
       1},
      {&JCBasePrinter::SetOption_JcAuditDais, 986, "node line plan col wall dais daisID pileIn pileID", 0},
      {&JCBasePrinter::SetOption_JcAuditPile, 987,
       "node line plan col wall raft raftID dais daisID dl dlID pileOut pileIn aux pileID", 0},
      {&JCBasePrinter::SetOption_JcAuditTiaoji, 988, "node line plan col wall tj tjID", 0},
      {&JCBasePrinter::SetOption_JcAuditColPier, 989, "node line plan col pier pierID wall raft raftID pileOut pileID",
       0},
      {&JCBasePrinter::SetOption_JcAuditLaliang, 990, "node line plan col wall ll llID", 0},
  };
  for (const Row& r : rows) {
    JCBasePrinter p;
    p.SetDefaultOption();
    // Set to values no preset should leave behind. No row lists feaPlate, so a preset that only
    // switched things on would fail the comparison, and the filter must return to 0.
    p.m_bFeaPlate = 1;
    p.m_nFeaDaisFilter = 2;
    (p.*r.preset)();
    EXPECT_EQ(p.m_nDisplayMode, r.mode);
    EXPECT_EQ(On(p), Sorted(r.shown)) << r.mode;
    EXPECT_EQ(p.m_nModelScope, r.scope) << r.mode;
    EXPECT_EQ(p.m_nFeaDaisFilter, 0) << r.mode;
    EXPECT_EQ(p.m_nLabelMask[0], 334) << r.mode;  // presets keep the masks
  }
}

TEST(JCBasePrinter, ScopesFiltersAndPartialPresets) {
  JCBasePrinter p;
  p.SetDefaultOption();
  EXPECT_EQ(p.m_nLabelMask[7], 30);
  p.SetOption_JcAuditRaft();
  p.m_nModelScope = 3;
  // Clears the switches and the model scope but leaves the display mode and the label masks as
  // they were.
  p.HideAll();
  EXPECT_EQ(p.m_nDisplayMode, 984);
  EXPECT_EQ(p.m_nModelScope, 0);
  EXPECT_EQ(On(p), "");
  EXPECT_EQ(p.m_nLabelMask[6], 510);

  // Here the scope is an input: it is set before the call, selects the mode (1 gives 850, 0 and 2
  // give 802) and is left unchanged, whereas the audit presets set the scope themselves.
  for (auto [scope, mode] : {std::pair{1, 850}, std::pair{0, 802}, std::pair{2, 802}}) {
    p.m_nModelScope = scope;
    p.SetOption_As();
    EXPECT_EQ(p.m_nDisplayMode, mode) << scope;
    EXPECT_EQ(p.m_nModelScope, scope);
  }
  p.SetOption_BaseModel();
  // Snapshot of the base model switches, so that the next preset can be checked as this set plus
  // one key. The loop left the scope at 2, and it must be 0 again afterwards.
  const std::string model = On(p);
  p.SetOption_FeaPointK();
  EXPECT_EQ(p.m_nDisplayMode, 1003);
  EXPECT_EQ(On(p), Sorted(model + " feaPt"));
  EXPECT_EQ(p.m_nModelScope, 0);

  // Beams by the current context.
  JCZiziRedave dc;
  SetJcZiziRedave(&dc);
  // The preset takes this setting from the current context, not from an argument. It decides which
  // of two switches is on: m_bDiliang for 0, m_bFeaBeam for 1.
  dc.m_bShowFeaBeam = 0;
  p.SetOption_SoilR();
  EXPECT_EQ(p.m_bDiliang, 1);
  EXPECT_EQ(p.m_bFeaBeam, 0);
  dc.m_bShowFeaBeam = 1;
  p.SetOption_SoilR();
  EXPECT_EQ(p.m_bDiliang, 0);
  EXPECT_EQ(p.m_bFeaBeam, 1);
  SetJcZiziRedave(nullptr);

  // Column punching: caps filtered unless the parameters keep single-column caps out.
  JCBaseModel m;
  p.SetJCModel(&m);
  p.SetOption_ColumnPunch();
  EXPECT_EQ(p.m_nFeaDaisFilter, 2);
  EXPECT_EQ(p.m_nFeaDujiFilter, 2);
  // The preset is run again so that it reads the changed parameter; the filter then falls from 2
  // to 0.
  m.m_pCalPara->nDaisMode = 1;
  p.SetOption_ColumnPunch();
  EXPECT_EQ(p.m_nFeaDaisFilter, 0);

  // Equality ignores the owning model; assignment keeps the target's.
  JCBasePrinter q;
  q = p;
  EXPECT_EQ(q.GetJCModel(), nullptr);
  EXPECT_EQ(q == p, 1);
  // One differing mask entry is enough to make two blocks unequal.
  q.m_nLabelMask[3] = 1;
  EXPECT_EQ(q == p, 0);
}

namespace {
// Model of a grid node pair with one line on axis 0, drawn through a context in preset 984.
struct GridFixture {
  // Builds the model in dependency order: the nodes go into the array first, because the line
  // names them by index and CalcuZivLinePos looks their positions up. The layers are created in
  // the current drawing, so the fixture has to be built after that drawing was reset.
  GridFixture() {
    for (auto [x, y] : {std::pair{0.0, 0.0}, std::pair{6000.0, 0.0}}) {
      auto* n = new JCZivNode;
      n->SetJCModel(&model);
      // The array size before the Add is the index the node is about to get, so the nodes are
      // numbered 0 and 1.
      n->SetIndex(model.m_ZivNodeArray.GetSize());
      n->SetPos(x, y, 0);
      model.m_ZivNodeArray.Add(n);
    }
    line.SetJCModel(&model);
    line.SetIndex(4);
    line.SetAxisID(0);
    line.SetBgZivNode(0);
    line.SetEdZivNode(1);
    line.CalcuZivLinePos();
    dc.SetJCModel(&model);
    dc.m_pPrinter->SetOption_JcAuditRaft();
    dc.m_pLayer->Initialize();
  }
  // Declared first and therefore destroyed last, after the line and the context that were given
  // its address.
  JCBaseModel model;
  JCZivLine line;
  JCZiziRedave dc;
};
}  // namespace

TEST_F(Drawing, GridLineLabelTagAndLocalAxes) {
  GridFixture f;
  const std::size_t before = drawing::Current().entities.size();
  f.line.Draw(&f.dc);
  // Refers to the live entity list, so its size and indices follow the later Draw calls. Each step
  // below notes the size before drawing and counts from there.
  const auto& e = drawing::Current().entities;
  ASSERT_EQ(e.size(), before + 2);
  const drawing::Entity& l = e[before];
  EXPECT_EQ(l.layer, f.dc.m_pLayer->m_hLayer[JCBaseLayer::kGridLine]);
  huxXData tag;
  // The line entity carries the index of its grid line, 4, as an integer under this name, which
  // ties the drawn entity back to the model.
  ASSERT_EQ(GraphicFunc::GetXDataAt(l.id, L"qz_ZivLine", 0, tag), 0);
  EXPECT_EQ(tag.GetType(), 5);
  EXPECT_EQ(tag.Int(), 4);
  const drawing::Entity& t = e[before + 1];
  // Both numbers are shown counting from one: index 4 becomes 5 and axis 0 becomes 1. The text
  // stands at the middle of the line, 3000 of 6000.
  EXPECT_EQ(t.text, L"5(1)");
  EXPECT_EQ(t.pts[0].x, 3000);
  EXPECT_EQ(t.height, 250);
  EXPECT_EQ(t.align, 17);
  EXPECT_EQ(t.style, f.dc.m_pLayer->m_hLayer[JCBaseLayer::kTextStyle]);

  // Local axes at the midpoint: x (dy, −dx) = (0, −1), y (dx, dy) = (1, 0).
  f.dc.m_bDrawLocalSystem = 1;
  f.dc.m_nLocalSystemMask = 0x1;
  f.dc.m_pPrinter->m_bZivLineID = 0;
  const std::size_t n0 = e.size();
  f.line.Draw(&f.dc);
  // With the label off, the line is followed by the six strokes of the axes. The x axis comes
  // first and runs from (3000, 0) down by 200; the y axis starts three entities later and ends at
  // 3000 + 200.
  ASSERT_EQ(e.size(), n0 + 7);
  EXPECT_EQ(e[n0 + 1].pts[0].x, 3000);
  EXPECT_EQ(e[n0 + 1].pts[1].y, -200);
  EXPECT_EQ(e[n0 + 4].pts[1].x, 3200);

  // Node: point and label "1"; polygons only in mode 1001.
  JCZivNode* node = f.model.m_ZivNodeArray[0];
  // Preset 984 leaves node numbers off, so the switch is set by hand.
  f.dc.m_pPrinter->m_bZivNodeID = 1;
  const std::size_t n1 = e.size();
  node->Draw(&f.dc);
  ASSERT_EQ(e.size(), n1 + 2);
  EXPECT_EQ(e[n1 + 1].text, L"1");
  JCZivPoly poly;
  poly.m_Poly.AddVertex({0, 0});
  poly.m_Poly.AddVertex({6000, 0});
  poly.m_Poly.AddVertex({6000, 6000});
  poly.Draw(&f.dc);
  // The context is still in mode 984, so the polygon adds nothing.
  EXPECT_EQ(e.size(), n1 + 2);
  f.dc.m_pPrinter->m_nDisplayMode = 1001;
  poly.Draw(&f.dc);
  ASSERT_EQ(e.size(), n1 + 4);
  EXPECT_TRUE(e[n1 + 2].closed);
  EXPECT_EQ(e[n1 + 3].text, L"0");  // number -1 + 1
  // The mean of the corner ordinates 0, 0 and 6000 is 2000, and the text stands 750 above it.
  EXPECT_DOUBLE_EQ(e[n1 + 3].pts[0].y, 2000 + 750);
  // Without vertices neither outline nor label is drawn, even in mode 1001.
  JCZivPoly empty;
  empty.Draw(&f.dc);
  EXPECT_EQ(e.size(), n1 + 4);
}

TEST(JCZivLine, GeometryCopiesAndArcs) {
  JCBaseModel m;
  for (auto [x, y] : {std::pair{0.0, 0.0}, std::pair{0.0, 2000.0}, std::pair{1000.0, 1000.0}}) {
    auto* n = new JCZivNode;
    n->SetPos(x, y, 0);
    m.m_ZivNodeArray.Add(n);
  }
  JCZivLine arc;
  arc.SetJCModel(&m);
  // Seen from the centre node, the start (0, 2000) lies at 135 degrees and the end (0, 0) at 225,
  // a sweep of 90 degrees. With the radius of about 1414.2 that gives a length of about 2221.4.
  arc.SetBgZivNode(1);
  arc.SetEdZivNode(0);
  arc.SetArcCenter(2);
  arc.CalcuZivLinePos();
  EXPECT_EQ(arc.IsArcGrid(), 1);
  ASSERT_EQ(arc.GetPosArray().GetCount(), 3);
  // Counter-clockwise quarter circle of radius √2·1000 from (0,2000) to (0,0) about (1000,1000).
  EXPECT_NEAR(arc.GetLength(), M_PI / 2 * std::sqrt(2.0) * 1000, 1e-6);
  JCZivLine copy(arc);
  EXPECT_EQ(copy.GetPosArray().GetCount(), 0);  // geometry after CalcuZivLinePos only
  EXPECT_EQ(copy.GetArcCenter(), 2);
  // The model has only nodes 0 to 2, so this index makes the position calculation fail.
  copy.SetEdZivNode(7);
  EXPECT_THROW(
      {
        try {
          copy.CalcuZivLinePos();
        } catch (CException* e) {
          // The exception is thrown as a pointer and must be freed with Delete. Throwing an int
          // afterwards gives EXPECT_THROW a plain type to match.
          e->Delete();
          throw 1;
        }
      },
      int);
  // The failed calculation leaves no partial positions behind.
  EXPECT_EQ(copy.GetPosArray().GetCount(), 0);
  EXPECT_EQ(copy.GetGridSlabPtr(), nullptr);

  JCZivNode node;
  // Walls are collected without repeats in the order they arrive, so 4, 2, 4 is kept as 4, 2. A
  // column has a single slot, and the later 3 replaces the 1.
  node.AddWallToNode(4);
  node.AddWallToNode(2);
  node.AddWallToNode(4);
  node.AddColumnToNode(1);
  node.AddColumnToNode(3);
  EXPECT_EQ(node.GetElemOnNode()->m_arrWall.GetSize(), 2);
  EXPECT_EQ(node.GetElemOnNode()->m_arrWall[1], 2);
  EXPECT_EQ(node.GetElemOnNode()->m_nColumn, 3);
  JCZivNode nodeCopy(node);
  // Adding to the copy must not reach the original, which holds only if the copy has its own
  // element record.
  nodeCopy.AddWallToNode(9);
  EXPECT_EQ(node.GetElemOnNode()->m_arrWall.GetSize(), 2);
  EXPECT_NE(nodeCopy.GetElemOnNode(), node.GetElemOnNode());
}

// GBK byte lengths of the titles; clause numbers end before the first negative part.
TEST(JCCodeNames, TitlesAndClauses) {
  EXPECT_EQ(JCCode_GB50007_2011::getCodeName().size(), 24u);
  EXPECT_EQ(JCCode_GB50010_2010::getCodeName().size(), 22u);
  EXPECT_EQ(JCCode_GB50011_2010::getCodeName().size(), 20u);
  EXPECT_EQ(JCCode_JGJ94_2008::getCodeName().size(), 20u);
  EXPECT_EQ(JCCode_DBJ11_501_2009::getCodeName().size(), 36u);
  EXPECT_EQ(JCCode_DBJ15_92_2013::getCodeName().size(), 40u);
  EXPECT_EQ(JCCode_DGJ08_11_2010::getCodeName().size(), 38u);
  EXPECT_EQ(JCCode_GB50007_2011::getCodeName().substr(0, 2), std::string("\xA1\xB6"));  // 《 in GBK
  const std::string title = JCCode_GB50007_2011::getCodeName();
  const std::string a = JCCode_GB50007_2011::getArticleName(8, 4, 7, -1);
  // The title's 24 bytes plus the five of "8.4.7".
  EXPECT_EQ(a.size(), 29u);
  EXPECT_EQ(a, title + "8.4.7");
  EXPECT_EQ(JCCode_GB50007_2011::getArticleName(6, -1, 4, 1), title + "6");
  EXPECT_EQ(JCCode_GB50007_2011::getArticleName(-1, 2, 3, 4), title);
  EXPECT_EQ(JCCode_GB50007_2011::getArticleName(5, 2, 1, 0), title + "5.2.1.0");
  EXPECT_EQ(JCCode_DBJ15_92_2013::getArticleName(13, 1, 8, -1), JCCode_DBJ15_92_2013::getCodeName() + "13.1.8");
  // The string form is appended byte for byte. The literal is split after \xCD because a hex
  // escape takes in all following hex digits and would swallow the D.
  EXPECT_EQ(JCCode_GB50010_2010::getArticleName(std::string("6.6.1\xBA\xCD" "D.5.1")),
            JCCode_GB50010_2010::getCodeName() + "6.6.1\xBA\xCD" "D.5.1");
  EXPECT_EQ(JCCode_GB50010_2010::getArticleName(std::string()), JCCode_GB50010_2010::getCodeName());
}
