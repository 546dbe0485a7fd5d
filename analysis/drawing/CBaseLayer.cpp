/*
 * Binds the result drawer to the host's layers: some ids are looked up by name, the rest are
 * created from fixed names, colours and line weights and stored in the members. FindLayerIds does
 * this for the normal result view and CreatePjZudLayers for a smaller layer set; both draw on the
 * same helpers and the same contour palette. UpdateLayerState then pushes the integer switches,
 * which ShowAll resets, onto whatever ids are bound. An id of 0 means unbound throughout, so the
 * switches have no effect on a layer until one of the creating methods has run.
 */
#include "drawing/CBaseLayer.h"

#include <cstdio>
#include <iterator>

#include "graphics/GraphicFunc.h"

namespace {

using Field = std::uint64_t CBaseLayer::*;

/// A created layer: its slot, name, colour (configured entry cfg when cfg >= 0, else R,G,B) and weight.
struct LayerSpec {
  // Member pointer, so one table row can say which id of the object receives the created layer.
  Field field;
  const wchar_t* name;
  // Entry 0 is a valid configured colour; only a negative value selects r, g, b, which are ignored
  // otherwise.
  int cfg;
  int r, g, b;
  int weight;
};

constexpr int kRgb = -1;

// The RGB value is mapped to an index colour, so the layer may show a near match rather than the
// exact components.
huxColor IndexedColor(int r, int g, int b) {
  huxColor c;
  c.SetColorMethod(huxColor::ByLayer);
  c.SetRGB(r, g, b);
  return huxColor::TrueColor2ACI(c);
}

huxColor SpecColor(const LayerSpec& s) {
  return s.cfg >= 0 ? huxColor::ColorCFG[s.cfg] : IndexedColor(s.r, s.g, s.b);
}

// The id starts at 0, so the result reads as unbound if the host writes none.
std::uint64_t AddLayer(const wchar_t* name, const huxColor& color, int weight) {
  huxLayer layer;
  layer.SetName(name);
  layer.SetColor(color);
  layer.SetLineWeight(weight);
  std::uint64_t id = 0;
  GraphicFunc::AddLayer(layer, 0, &id);
  return id;
}

// A nonzero status from the host counts as not found and gives 0, whatever was written to id.
std::uint64_t FindLayer(const wchar_t* name) {
  std::uint64_t id = 0;
  if (GraphicFunc::GetLayerIDByName(name, &id) != 0) return 0;
  return id;
}

// Level counts from 1, so level 3 gives 等值线高度3. The reference to an array of 32 keeps the buffer
// size and the limit passed to swprintf in step.
void ContourName(int level, wchar_t (&out)[32]) { std::swprintf(out, 32, L"等值线高度%d", level); }

// Unpacks the palette entry from its low byte upwards: 0xFF5500 gives red 0x00, green 0x55, blue
// 0xFF. The index k counts from 0 and must stay below 15. Unlike IndexedColor, this keeps the
// exact colour.
huxColor ContourTrueColor(int k) {
  const std::uint32_t c = CBaseLayer::contourColors[k];
  return huxColor(std::uint8_t(c & 0xFF), std::uint8_t(c >> 8 & 0xFF), std::uint8_t(c >> 16 & 0xFF));
}

// Created after the contour layers, in this order.
const LayerSpec kAfterContours[] = {
    {&CBaseLayer::contourLabelLayer, L"等值线标注", 15, 0, 0, 0, 18},
    {&CBaseLayer::cloudLayer, L"云图", 15, 0, 0, 0, 18},
    {&CBaseLayer::nodeLayer, L"结点", 15, 0, 0, 0, 18},
    {&CBaseLayer::plateLayer, L"板元", kRgb, 170, 170, 170, 18},
    {&CBaseLayer::feaBeamLayer, L"梁元", kRgb, 0, 255, 255, 18},
    {&CBaseLayer::feaBeamLabelLayer, L"梁元标注", kRgb, 0, 255, 255, 18},
    {&CBaseLayer::thickAreaLayer, L"加厚区", kRgb, 255, 153, 44, 35},
    {&CBaseLayer::thickAreaLabelLayer, L"加厚区标注", kRgb, 255, 153, 44, 18},
    {&CBaseLayer::openingLayer, L"洞口", kRgb, 170, 170, 170, 18},
    {&CBaseLayer::postCastStripLayer, L"后浇带", kRgb, 255, 120, 255, 18},
    {&CBaseLayer::raftLayer, L"筏板", 15, 0, 0, 0, 35},
    {&CBaseLayer::raftLabelLayer, L"筏板标注", 15, 0, 0, 0, 18},
    {&CBaseLayer::fsbLayer, L"防水板", kRgb, 134, 170, 237, 35},
    {&CBaseLayer::fsbLabelLayer, L"防水板标注", kRgb, 134, 170, 237, 18},
    {&CBaseLayer::gridPointLayer, L"网格点", 15, 0, 0, 0, 18},
    {&CBaseLayer::gridLineLayer, L"网格线", kRgb, 255, 0, 0, 18},
    {&CBaseLayer::polygonLayer, L"多边形", 1, 0, 0, 0, 35},
    {&CBaseLayer::roomLayer, L"房间", kRgb, 170, 170, 170, 18},
    {&CBaseLayer::slabStripLayer, L"板带", kRgb, 170, 170, 170, 18},
    {&CBaseLayer::columnLayer, L"柱", kRgb, 255, 255, 0, 18},
    {&CBaseLayer::shearWallLayer, L"剪力墙", kRgb, 0, 255, 0, 18},
    {&CBaseLayer::fillWallLayer, L"填充墙", kRgb, 218, 112, 214, 18},
    {&CBaseLayer::wallOpeningLayer, L"墙洞口", kRgb, 0, 0, 255, 18},
    {&CBaseLayer::capLayer, L"承台", kRgb, 205, 137, 66, 35},
    {&CBaseLayer::capLabelLayer, L"承台标注", kRgb, 205, 137, 66, 18},
    {&CBaseLayer::capTopBarLayer, L"承台顶筋标注", kRgb, 205, 137, 66, 18},
    {&CBaseLayer::beamLayer, L"地基梁", kRgb, 0, 255, 255, 18},
    {&CBaseLayer::beamLabelLayer, L"地基梁标注", kRgb, 0, 255, 255, 18},
    {&CBaseLayer::tieBeamLayer, L"拉梁", kRgb, 174, 238, 249, 18},
    {&CBaseLayer::tieBeamLabelLayer, L"拉梁标注", kRgb, 174, 238, 249, 18},
    {&CBaseLayer::stripLayer, L"条基", kRgb, 0, 255, 255, 18},
    {&CBaseLayer::stripLabelLayer, L"条基标注", kRgb, 0, 255, 255, 18},
    {&CBaseLayer::footingLayer, L"独基", kRgb, 0, 255, 153, 35},
    {&CBaseLayer::footingLabelLayer, L"独基标注", kRgb, 0, 255, 153, 18},
    {&CBaseLayer::footingTopBarLayer, L"独基顶筋标注", kRgb, 0, 255, 153, 18},
    {&CBaseLayer::otherPileLayer, L"非承台桩", kRgb, 255, 0, 255, 18},
    {&CBaseLayer::capPileLayer, L"承台桩", kRgb, 205, 137, 66, 18},
    {&CBaseLayer::anchorLayer, L"锚杆", kRgb, 192, 192, 192, 18},
    {&CBaseLayer::pointLoadLayer, L"点荷载", kRgb, 255, 255, 0, 18},
    {&CBaseLayer::lineLoadLayer, L"线荷载", kRgb, 0, 255, 0, 18},
    {&CBaseLayer::titleLayer, L"图名", 15, 0, 0, 0, 25},
    {&CBaseLayer::rangeLayer, L"范围轮廓", 13, 0, 0, 0, 50},
};

}  // namespace

// Runs from blue at level 1 (0xFF0000, blue in the high byte) through green at level 6 to red at
// level 13 (0x0000FF), then two violet tones.
const std::uint32_t CBaseLayer::contourColors[15] = {
    0xFF0000, 0xFF5500, 0xFFAA00, 0xFFFF00, 0x80FF00, 0x00FF00, 0x00FF80, 0x00FFFF,
    0x00D4FF, 0x00AAFF, 0x0080FF, 0x0040FF, 0x0000FF, 0x6400E4, 0xC800C8,
};

CBaseLayer::~CBaseLayer() = default;

void CBaseLayer::FindLayerIds() {
  GraphicFunc::ClearOverrideColor();
  GraphicFunc::ClearOverrideLineType();
  GraphicFunc::ClearOverrideLineWeight();

  concreteColumnLayer = FindLayer(L"砼柱");
  steelColumnLayer = FindLayer(L"钢柱");
  concreteWallLayer = FindLayer(L"砼墙");
  // The concrete walls may stand under either of two layer names; the second is tried only when
  // the first is not found.
  if (concreteWallLayer == 0) concreteWallLayer = FindLayer(L"混凝土墙");
  brickWallLayer = FindLayer(L"砖墙");
  masonryWallLayer = FindLayer(L"砌体墙");
  axisDimLayer = FindLayer(L"轴线标注");

  resultLayer = AddLayer(L"计算结果1", huxColor::ColorCFG[15], 18);
  result2Layer = AddLayer(L"计算结果2", IndexedColor(170, 170, 170), 18);
  failLayer = AddLayer(L"不符合要求的计算结果", IndexedColor(255, 0, 0), 18);
  legendLayer = AddLayer(L"图例", huxColor::ColorCFG[15], 18);
  // The array index is one less than the level in the name: contourLayer[0] belongs to level 1.
  for (int k = 0; k < 15; ++k) {
    wchar_t name[32];
    ContourName(k + 1, name);
    const std::uint32_t c = contourColors[k];
    contourLayer[k] = AddLayer(name, IndexedColor(int(c & 0xFF), int(c >> 8 & 0xFF), int(c >> 16 & 0xFF)), 18);
  }
  // Each row stores its new id through its member pointer, so adding a layer here takes a member
  // and a table row, with no further code.
  for (const LayerSpec& s : kAfterContours) this->*s.field = AddLayer(s.name, SpecColor(s), s.weight);

  huxTextStyle shx;
  shx.SetName(L"dravo_textstyle");
  shx.SetFileName(L"qeleng.shx");
  shx.SetBigFontFileName(L"qelchn.shx");
  // Adds one flag bit and keeps those the style already has.
  shx.SetFlags(shx.GetFlags() | 1);
  shx.SetWidthFactor(0.7);
  GraphicFunc::AddTextStyle(shx, 1, &textStyle);

  huxTextStyle tt;
  tt.SetName(L"dravo_textstyleTrueType");
  tt.SetFaceName(L"宋体");
  tt.SetWidthFactor(0.7);
  GraphicFunc::AddTextStyle(tt, 0, &textStyleTT);

  huxLineType dashDot;
  dashDot.SetName(L"dravo_dash_dot");
  // Positive lengths are strokes and negative ones gaps, so one period is 200 + 100 + 20 + 100 =
  // 420 units long.
  dashDot.SetDashesByExplain(L"200,-100,20,-100");
  GraphicFunc::AddLineType(dashDot, &dashDotType);
}

// FindLayerIds does not create this layer, so plateFillLayer stays 0 and its switch does nothing
// until this has been called.
void CBaseLayer::AddPlateFillLayer() { plateFillLayer = AddLayer(L"板元填充", IndexedColor(170, 170, 170), 18); }

// Changes only the host's layer properties, not this object, so it can be repeated after any
// switch changes. One switch may drive several layers, as nShowColumns does for the looked-up and
// the created column layers.
void CBaseLayer::UpdateLayerState() const {
  auto set = [](std::uint64_t id, int on) {
    // Skips unbound ids, as when the model has no brick wall layer.
    if (id != 0) GraphicFunc::SetLayerProperty(id, 1, on);
  };
  set(gridPointLayer, nShowGridPoints);
  set(gridLineLayer, nShowGridLines);
  set(axisDimLayer, nShowAxes);
  set(polygonLayer, nShowPolygons);
  set(concreteColumnLayer, nShowColumns);
  set(steelColumnLayer, nShowColumns);
  set(columnLayer, nShowColumns);
  set(concreteWallLayer, nShowWalls);
  set(brickWallLayer, nShowWalls);
  set(masonryWallLayer, nShowWalls);
  set(shearWallLayer, nShowWalls);
  set(wallOpeningLayer, nShowWalls);
  set(raftLayer, nShowRafts);
  set(raftLabelLayer, nShowRafts);
  set(thickAreaLayer, nShowThickened);
  set(thickAreaLabelLayer, nShowThickened);
  set(openingLayer, nShowOpenings);
  set(fsbLayer, nShowWaterproofSlabs);
  set(fsbLabelLayer, nShowWaterproofSlabs);
  set(capLayer, nShowCaps);
  set(capLabelLayer, nShowCaps);
  set(capTopBarLayer, nShowCaps);
  set(beamLayer, nShowBeams);
  set(beamLabelLayer, nShowBeams);
  set(tieBeamLayer, nShowTieBeams);
  set(tieBeamLabelLayer, nShowTieBeams);
  set(stripLayer, nShowStrips);
  set(stripLabelLayer, nShowStrips);
  set(footingLayer, nShowFootings);
  set(footingLabelLayer, nShowFootings);
  set(footingTopBarLayer, nShowFootings);
  set(otherPileLayer, nShowPiles);
  set(capPileLayer, nShowCapPiles);
  set(anchorLayer, nShowAnchors);
  set(roomLayer, nShowRooms);
  set(slabStripLayer, nShowColumnStrips);
  set(nodeLayer, nShowFeaNodes);
  set(feaBeamLayer, nShowFeaBeams);
  set(feaBeamLabelLayer, nShowFeaBeams);
  set(plateLayer, nShowPlateElements);
  set(plateFillLayer, nShowPlateFill);
  set(pointLoadLayer, nShowPointLoads);
  set(lineLoadLayer, nShowLineLoads);
  set(legendLayer, nShowLegend);
  // The 15 levels share one switch; their labels have their own.
  for (std::uint64_t id : contourLayer) set(id, nShowIsolines);
  set(contourLabelLayer, nShowIsolineValues);
  set(cloudLayer, nShowCloud);
  set(resultLayer, nShowValues1);
  set(result2Layer, nShowValues2);
  set(failLayer, nShowFailing);
  set(titleLayer, nShowTitle);
  set(rangeLayer, nShowRange);
}

void CBaseLayer::ShowAll() {
  // A switch missing from this list would keep its old value when ShowAll is called again.
  int* const all[] = {
      &nShowGridPoints, &nShowGridLines, &nShowAxes,     &nShowPolygons,   &nShowColumns,       &nShowWalls,
      &nShowRafts,      &nShowThickened, &nShowOpenings,   &nShowPostCastStrips, &nShowWaterproofSlabs,        &nShowCaps,
      &nShowBeams,      &nShowTieBeams,  &nShowStrips,      &nShowFootings,   &nShowPiles,    &nShowCapPiles,
      &nShowAnchors,    &nShowRooms,     &nShowColumnStrips,  &nShowFeaNodes,      &nShowFeaBeams,      &nShowPlateElements,
      &nShowPlateFill,  &nShowPointLoads, &nShowLineLoads,  &nShowLegend,     &nShowIsolines,      &nShowIsolineValues,
      &nShowCloud,      &nShowValues1,    &nShowValues2,     &nShowFailing,       &nShowTitle,         &nShowRange,
  };
  for (int* s : all) *s = 1;
  // Has to follow the loop, which has just set this switch to 1 as well.
  nShowIsolineValues = 0;
}

// Stores into the same members as FindLayerIds, so ids bound earlier are replaced for these layers
// and left alone for the others. Contours get their exact colours and weight 35 here, against
// index colours and weight 18 there.
void CBaseLayer::CreatePjZudLayers() {
  resultLayer = AddLayer(L"配筋文字", huxColor::ColorCFG[15], 18);
  legendLayer = AddLayer(L"图例", huxColor::ColorCFG[15], 0);
  for (int k = 0; k < 15; ++k) {
    wchar_t name[32];
    ContourName(k + 1, name);
    contourLayer[k] = AddLayer(name, ContourTrueColor(k), 35);
  }
  contourLabelLayer = AddLayer(L"等值线标注", huxColor::ColorCFG[15], 18);
  plateLayer = AddLayer(L"板元", huxColor(170, 170, 170), 18);

  huxTextStyle style;
  style.SetName(L"dravo_textstyle");
  // The style carries the same name as the one in FindLayerIds but takes a face name instead of
  // the two shx font files.
  style.SetFaceName(L"宋体");
  style.SetWidthFactor(0.7);
  GraphicFunc::AddTextStyle(style, 1, &textStyle);
}
