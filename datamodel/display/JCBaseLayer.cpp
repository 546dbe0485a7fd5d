#include "display/JCBaseLayer.h"

#include "graphics/GraphicFunc.h"
#include "graphics/huxColor.h"
#include "graphics/huxLayer.h"

const std::uint32_t JCBaseLayer::s_contourColors[15] = {
    0xFF0000, 0xFF5500, 0xFFAA00, 0xFFFF00, 0x80FF00, 0x00FF00, 0x00FF80, 0x00FFFF,
    0x00D4FF, 0x00AAFF, 0x0080FF, 0x0040FF, 0x0000FF, 0x6400E4, 0xC800C8};

namespace {
// A created layer in creation order: handle, colour (kind 0 an RGB triple, -1 an entry of the
// configured colours in r), line weight and state flag (-1 none).
struct Created {
  const wchar_t* name;
  int handle;
  int kind, r, g, b;
  int weight;
  int flag;
};
constexpr Created kCreated[] = {
    {L"计算结果1", JCBaseLayer::kResult1, -1, 15, 0, 0, 18, 31},
    {L"计算结果2", JCBaseLayer::kResult2, 0, 170, 170, 170, 18, 32},
    {L"不符合要求的计算结果", JCBaseLayer::kFailingResult, 0, 255, 0, 0, 18, 33},
    {L"图例", JCBaseLayer::kLegend, -1, 15, 0, 0, 18, 27},
    {nullptr, JCBaseLayer::kContour1, -2, 0, 0, 0, 18, 28},  // the 15 contour-height layers
    {L"等值线标注", JCBaseLayer::kContourLabel, -1, 15, 0, 0, 18, 29},
    {L"云图", JCBaseLayer::kCloud, -1, 15, 0, 0, 18, 30},
    {L"结点", JCBaseLayer::kFeaNode, -1, 15, 0, 0, 18, 21},
    {L"板元填充", JCBaseLayer::kFeaPlateFill, 0, 170, 170, 170, 18, 24},
    {L"板元", JCBaseLayer::kFeaPlate, 0, 170, 170, 170, 18, 23},
    {L"梁元", JCBaseLayer::kFeaBeam, 0, 0, 255, 255, 18, 22},
    {L"梁元标注", JCBaseLayer::kFeaBeamLabel, 0, 0, 255, 255, 18, 22},
    {L"加厚区", JCBaseLayer::kThick, 0, 255, 153, 44, 35, 7},
    {L"加厚区标注", JCBaseLayer::kThickLabel, 0, 255, 153, 44, 18, 7},
    {L"洞口", JCBaseLayer::kOpening, 0, 170, 170, 170, 18, 8},
    {L"后浇带", JCBaseLayer::kHjd, 0, 255, 120, 255, 18, -1},
    {L"筏板", JCBaseLayer::kRaft, -1, 15, 0, 0, 35, 6},
    {L"筏板标注", JCBaseLayer::kRaftLabel, -1, 15, 0, 0, 18, 6},
    {L"防水板", JCBaseLayer::kFsb, 0, 134, 170, 237, 35, 10},
    {L"防水板标注", JCBaseLayer::kFsbLabel, 0, 134, 170, 237, 18, 10},
    {L"网格点", JCBaseLayer::kGridNode, -1, 15, 0, 0, 18, 0},
    {L"网格线", JCBaseLayer::kGridLine, 0, 255, 0, 0, 18, 1},
    {L"多边形", JCBaseLayer::kPolygon, -1, 1, 0, 0, 35, 3},
    {L"房间", JCBaseLayer::kRoom, 0, 170, 170, 170, 18, 19},
    {L"板带", JCBaseLayer::kSlabBand, 0, 170, 170, 170, 18, 20},
    {L"柱", JCBaseLayer::kColumn, 0, 255, 255, 0, 18, 4},
    {L"剪力墙", JCBaseLayer::kShearWall, 0, 0, 255, 0, 18, 5},
    {L"填充墙", JCBaseLayer::kFillWall, 0, 218, 112, 214, 18, -1},
    {L"墙洞口", JCBaseLayer::kWallOpening, 0, 0, 0, 255, 18, 5},
    {L"承台", JCBaseLayer::kDais, 0, 205, 137, 66, 35, 11},
    {L"承台标注", JCBaseLayer::kDaisLabel, 0, 205, 137, 66, 18, 11},
    {L"承台顶筋标注", JCBaseLayer::kDaisTopLabel, 0, 205, 137, 66, 18, 11},
    {L"地基梁", JCBaseLayer::kDiliang, 0, 0, 255, 255, 18, 12},
    {L"地基梁标注", JCBaseLayer::kDiliangLabel, 0, 0, 255, 255, 18, 12},
    {L"拉梁", JCBaseLayer::kLaliang, 0, 174, 238, 249, 18, 13},
    {L"拉梁标注", JCBaseLayer::kLaliangLabel, 0, 174, 238, 249, 18, 13},
    {L"条基", JCBaseLayer::kTiaoji, 0, 0, 255, 255, 18, 14},
    {L"条基标注", JCBaseLayer::kTiaojiLabel, 0, 0, 255, 255, 18, 14},
    {L"独基", JCBaseLayer::kDuji, 0, 0, 255, 153, 35, 15},
    {L"独基标注", JCBaseLayer::kDujiLabel, 0, 0, 255, 153, 18, 15},
    {L"独基顶筋标注", JCBaseLayer::kDujiTopLabel, 0, 0, 255, 153, 18, 15},
    {L"非承台桩", JCBaseLayer::kPileOutDais, 0, 255, 0, 255, 18, 16},
    {L"承台桩", JCBaseLayer::kPileInDais, 0, 205, 137, 66, 18, 17},
    {L"锚杆", JCBaseLayer::kAnchor, 0, 192, 192, 192, 18, 18},
    {L"点荷载", JCBaseLayer::kPointLoad, 0, 255, 255, 0, 18, 25},
    {L"线荷载", JCBaseLayer::kLineLoad, 0, 0, 255, 0, 18, 26},
    {L"图名", JCBaseLayer::kTitle, -1, 15, 0, 0, 25, 34},
    {L"范围轮廓", JCBaseLayer::kExtent, -1, 13, 0, 0, 50, 35},
};

huxColor ColorOf(int kind, int r, int g, int b) {
  if (kind < 0) return huxColor::ColorCFG[r];
  huxColor c(static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b));
  return huxColor::TrueColor2ACI(c);
}

huxColor ContourColor(int i) {
  const std::uint32_t v = JCBaseLayer::s_contourColors[i];
  return ColorOf(0, v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
}

// Bound layers and the flag each takes.
struct Bound {
  int handle;
  int flag;
};
constexpr Bound kBound[] = {{JCBaseLayer::kConcreteColumn, 4}, {JCBaseLayer::kSteelColumn, 4},
                            {JCBaseLayer::kConcreteWall, 5},   {JCBaseLayer::kBrickWall, 5},
                            {JCBaseLayer::kMasonryWall, 5},    {JCBaseLayer::kAxisLabel, 2}};
}  // namespace

JCBaseLayer::JCBaseLayer() { SetAllLayer(1); }

JCBaseLayer::~JCBaseLayer() = default;

void JCBaseLayer::SetAllLayer(int value) {
  for (int& f : m_bState) f = value;
  m_bState[29] = 0;
}

void JCBaseLayer::Initialize() {
  GraphicFunc::ClearOverrideColor();
  GraphicFunc::ClearOverrideLineType();
  GraphicFunc::ClearOverrideLineWeight();

  for (const Bound& b : kBound) m_hLayer[b.handle] = 0;
  auto bind = [](const wchar_t* name) {
    std::uint64_t id = 0;
    return GraphicFunc::GetLayerIDByName(name, &id) == 0 ? id : 0;
  };
  m_hLayer[kConcreteColumn] = bind(L"砼柱");
  m_hLayer[kSteelColumn] = bind(L"钢柱");
  m_hLayer[kConcreteWall] = bind(L"砼墙");
  if (m_hLayer[kConcreteWall] == 0) m_hLayer[kConcreteWall] = bind(L"混凝土墙");
  m_hLayer[kBrickWall] = bind(L"砖墙");
  m_hLayer[kMasonryWall] = bind(L"砌体墙");
  m_hLayer[kAxisLabel] = bind(L"轴线标注");

  huxLayer layer;  // one description reused for every created layer
  for (const Created& c : kCreated) {
    if (c.name == nullptr) {
      for (int i = 0; i < 15; ++i) {
        wchar_t name[32];
        swprintf(name, 32, L"等值线高度%d", i + 1);
        layer.SetName(name);
        layer.SetColor(ContourColor(i));
        layer.SetLineWeight(c.weight);
        GraphicFunc::AddLayer(layer, 0, &m_hLayer[kContour1 + i]);
      }
      continue;
    }
    layer.SetName(c.name);
    layer.SetColor(ColorOf(c.kind, c.r, c.g, c.b));
    layer.SetLineWeight(c.weight);
    GraphicFunc::AddLayer(layer, 0, &m_hLayer[c.handle]);
  }

  huxTextStyle style;
  style.SetName(L"dravo_textstyle");
  style.SetFileName(L"qeleng.shx");
  style.SetBigFontFileName(L"qelchn.shx");
  style.SetFlags(1);  // shape font
  style.SetWidthFactor(0.7);
  GraphicFunc::AddTextStyle(style, 1, &m_hLayer[kTextStyle]);
  huxTextStyle trueType;
  trueType.SetName(L"dravo_textstyleTrueType");
  trueType.SetFaceName(L"宋体");
  trueType.SetWidthFactor(0.7);
  GraphicFunc::AddTextStyle(trueType, 0, &m_hLayer[kTextStyleTrueType]);

  huxLineType dashDot;
  dashDot.SetName(L"dravo_dash_dot");
  dashDot.SetDashesByExplain(L"200,-100,20,-100");
  GraphicFunc::AddLineType(dashDot, &m_hLayer[kDashDot]);
}

void JCBaseLayer::UpdateLayerState() {
  for (const Bound& b : kBound)
    if (m_hLayer[b.handle] != 0) GraphicFunc::SetLayerProperty(m_hLayer[b.handle], 1, m_bState[b.flag]);
  for (const Created& c : kCreated) {
    if (c.name == nullptr) {
      for (int i = 0; i < 15; ++i)
        if (m_hLayer[kContour1 + i] != 0) GraphicFunc::SetLayerProperty(m_hLayer[kContour1 + i], 1, m_bState[c.flag]);
      continue;
    }
    if (c.flag >= 0 && m_hLayer[c.handle] != 0) GraphicFunc::SetLayerProperty(m_hLayer[c.handle], 1, m_bState[c.flag]);
  }
}
