/*
 * Three panels here edit what the result drawer shows: a tree of model labels, a set of drawing
 * options and a set of layer switches. Each copies the drawer's state into its controls when it
 * opens and writes it back on Apply, followed by a redraw or regeneration. The link between
 * controls and state is held in parallel tables matched by index, so a row added, removed or moved
 * in one table must be changed in its partners too. The dialog templates are built in code and
 * registered once, by whichever panel is constructed first.
 */
#include "shell/LayerPanels.h"
#include "shell/DrawingCommands.h"

#include <iterator>
#include <utility>
#include <vector>

#include "drawing/CZiziRedave.h"
#include "graphics/GraphicFunc.h"
#include "hostapi/VezaHost.h"
#include "session/AnalysisStatus.h"
#include "shell/DisplayPanels.h"
#include "ui/QControlBar.h"

namespace {

using ui::CtlKind;
using ui::DialogItem;

// ---- label tree ----

struct LpLabelGroup {
  // One branch of the label tree together with the draw-state word that stores its checks. Bit 0
  // of the word belongs to the group itself and bit k to the k-th item, counted from 1.
  const wchar_t* name;
  // Item codes are this number plus the bit, so 10003 is bit 3 of the raft word, the bottom
  // elevation. The groups lie 10000 apart, which keeps their code ranges from overlapping.
  int code;
  // Pointer to member, so one loop can read or write the word of every group on whatever printer
  // is current.
  int CBasePrinter::* word;
  int slot;  ///< index of the word in the record's order (rafts ... columns)
  std::vector<const wchar_t*> items;
};

// Groups in the tree's order: columns first.
const LpLabelGroup kLpLabelGroups[8] = {
    {L"柱/墙/柱墩", 80000, &CBasePrinter::nColumnLabels, 7, {L"编号", L"尺寸", L"主方向", L"偏心距"}},
    {L"筏板/加厚区/减薄区", 10000, &CBasePrinter::nRaftLabels, 0,
     {L"编号", L"厚度", L"底标高", L"板面附加恒载", L"板面活载", L"地基承载力", L"主方向", L"材料"}},
    {L"承台", 20000, &CBasePrinter::nDaisLabels, 1,
     {L"编号", L"做法", L"总厚度/各阶厚度", L"长度/宽度(仅矩形承台)", L"底标高", L"桩数", L"主方向", L"材料"}},
    {L"独立基础", 30000, &CBasePrinter::nDujiLabels, 2,
     {L"编号", L"做法", L"总厚度及各阶厚度", L"各阶尺寸(长/宽)", L"底标高", L"地基承载力", L"主方向", L"材料"}},
    {L"地基梁", 40000, &CBasePrinter::nDiliangLabels, 3,
     {L"编号", L"截面尺寸(宽/高/翼缘宽/翼缘端高)", L"底标高", L"地基承载力", L"混凝土/钢筋材料"}},
    {L"拉梁", 50000, &CBasePrinter::nLaliangLabels, 4,
     {L"编号", L"截面尺寸(宽/高)", L"底标高", L"附加恒荷载", L"附加活荷载", L"材料"}},
    {L"条形基础", 60000, &CBasePrinter::nTiaojiLabels, 5,
     {L"编号", L"做法", L"截面尺寸(宽/高/翼缘宽/翼缘端高)", L"底标高", L"地基承载力", L"材料"}},
    {L"桩", 70000, &CBasePrinter::nPileLabels, 6,
     {L"编号", L"做法", L"桩径", L"桩长", L"顶/底标高", L"竖向承载力特征值", L"水平承载力特征值",
      L"抗拔承载力特征值", L"抗压刚度", L"抗拔刚度", L"弯曲刚度"}},
};

// The same groups and items in English, in the same order.
const std::vector<const wchar_t*> kLpLabelGroupsEn[8] = {
    {L"Columns/walls/piers", L"Number", L"Size", L"Main direction", L"Eccentricity"},
    {L"Rafts/thickened/thinned zones", L"Number", L"Thickness", L"Bottom elevation", L"Additional dead load on slab",
     L"Live load on slab", L"Bearing capacity", L"Main direction", L"Material"},
    {L"Pile caps", L"Number", L"Type", L"Total/step thicknesses", L"Length/width (rectangular caps only)",
     L"Bottom elevation", L"Number of piles", L"Main direction", L"Material"},
    {L"Isolated footings", L"Number", L"Type", L"Total and step thicknesses", L"Step sizes (length/width)",
     L"Bottom elevation", L"Bearing capacity", L"Main direction", L"Material"},
    {L"Foundation beams", L"Number", L"Section (width/height/flange width/flange end height)", L"Bottom elevation",
     L"Bearing capacity", L"Concrete/rebar material"},
    {L"Tie beams", L"Number", L"Section (width/height)", L"Bottom elevation", L"Additional dead load",
     L"Additional live load", L"Material"},
    {L"Strip footings", L"Number", L"Type", L"Section (width/height/flange width/flange end height)",
     L"Bottom elevation", L"Bearing capacity", L"Material"},
    {L"Piles", L"Number", L"Type", L"Diameter", L"Length", L"Top/bottom elevation", L"Vertical capacity",
     L"Horizontal capacity", L"Uplift capacity", L"Compression stiffness", L"Uplift stiffness", L"Bending stiffness"},
};

// Word slot and bit of an item code; false for a code outside the table.
bool LpCodeBit(int code, int& slot, int& bit) {
  // The upper limit is inclusive because code + 0 is the group heading and the items run from 1 to
  // items.size(). Piles have 11 items, so 70011 gives slot 6 and bit 11, while 70012 matches no
  // group.
  for (const LpLabelGroup& g : kLpLabelGroups) {
    const int k = code - g.code;
    if (k >= 0 && k <= static_cast<int>(g.items.size())) {
      slot = g.slot;
      bit = k;
      return true;
    }
  }
  return false;
}

int CBasePrinter::* LpWordOfSlot(int slot) {
  // The slots 0 to 7 each occur once in the table, in another order than the tree's. Callers loop
  // over 0 to 7 and use the result untested, so each of these slots must keep its row.
  for (const LpLabelGroup& g : kLpLabelGroups)
    if (g.slot == slot) return g.word;
  return nullptr;
}

// Depth first: an item, its children, then its next sibling.
template <class Fn>
void LpWalkTree(CTreeCtrl& tree, HTREEITEM item, Fn&& fn) {
  // Siblings are handled by the loop and children by recursion, so the depth of the calls follows
  // the depth of the tree. A null item, as from an empty tree or a leaf, ends the walk at once.
  for (; item != nullptr; item = tree.GetNextSiblingItem(item)) {
    fn(item);
    LpWalkTree(tree, tree.GetChildItem(item), fn);
  }
}

// Null without a drawer or without its printer; the label and drawing-option code tests for this
// before touching the state. The pointer is borrowed, the drawer keeps ownership.
CBasePrinter* LpDrawState() { return g_pDrawer != nullptr ? g_pDrawer->printer.get() : nullptr; }

// ---- drawing options ----

struct LpBox {
  // Control ids are unique only within one panel: 15017 is the pile number box in the drawing
  // options but the thickened-zone box in the layer options.
  int id;
  const wchar_t* en;
  const wchar_t* zh;
};

// Boxes of the drawing-option panel in the order of kDrawWords.
const LpBox kLpDrawBoxes[CDlgDrawOption::kBoxes] = {
    {15041, L"Point", L"网格点"},      {15042, L"Point Num", L"网格点编号"}, {15016, L"Grid", L"网格线"},
    {15032, L"Grid Num", L"网格线编号"}, {15024, L"Axes", L"轴线"},           {15006, L"Column", L"柱"},
    {15026, L"Coll Num", L"柱编号"},    {15230, L"Wall", L"墙"},             {15029, L"Wall Num", L"墙编号"},
    {15009, L"Raft", L"筏板"},          {15031, L"Num", L"筏板编号"},        {15010, L"Cap", L"承台"},
    {15028, L"Num", L"承台编号"},       {15011, L"Beam", L"地基梁"},         {15033, L"Num", L"地基梁编号"},
    {15012, L"Link Beam", L"拉梁"},     {15034, L"Num", L"拉梁编号"},        {15014, L"Strip", L"条基"},
    {15036, L"Num", L"条基编号"},       {15013, L"Single Footing", L"独基"}, {15035, L"Num", L"独基编号"},
    {15015, L"Pile", L"桩"},            {15017, L"Num", L"桩编号"},          {15025, L"Room", L"房间"},
    {15022, L"Point", L"结点"},         {15023, L"Num", L"结点编号"},        {15019, L"Beam", L"梁元"},
    {15021, L"Num", L"梁元编号"},       {15018, L"Plate", L"板元"},          {15020, L"Num", L"板元编号"},
};
// Positions in the box tables, not control ids. They must move along when a row is inserted before
// them, otherwise the second words of piles and rooms would follow the wrong box.
constexpr int kLpPileBox = 21;
constexpr int kLpRoomBox = 23;

// Draw-state word of each box; the pile and room boxes write a second word too.
int CBasePrinter::* const kLpDrawWords[CDlgDrawOption::kBoxes] = {
    &CBasePrinter::bNode,      &CBasePrinter::bNodeNum,    &CBasePrinter::bGrid,      &CBasePrinter::bGridNum,
    &CBasePrinter::bAxis,      &CBasePrinter::bColumn,     &CBasePrinter::bColumnNum, &CBasePrinter::bWall,
    &CBasePrinter::bWallNum,   &CBasePrinter::bRaft,       &CBasePrinter::bRaftNum,   &CBasePrinter::bDais,
    &CBasePrinter::bDaisNum,   &CBasePrinter::bDiliang,    &CBasePrinter::bDiliangNum, &CBasePrinter::bLaliang,
    &CBasePrinter::bLaliangNum, &CBasePrinter::bTiaoji,    &CBasePrinter::bTiaojiNum, &CBasePrinter::bDuji,
    &CBasePrinter::bDujiNum,   &CBasePrinter::bRaftPile,   &CBasePrinter::bPileNum,   &CBasePrinter::bRoom,
    &CBasePrinter::bFeaPoint,  &CBasePrinter::bFeaPointNum, &CBasePrinter::bFeaBeam,  &CBasePrinter::bFeaBeamNum,
    &CBasePrinter::bFeaPlate,  &CBasePrinter::bFeaPlateNum,
};

// ---- layer options ----

const LpBox kLpLayerBoxes[CDlgLayerOption::kBoxes] = {
    {15041, L"Point", L"网格点"},
    {15016, L"Grid", L"网格线"},
    {15024, L"Axis", L"轴线"},
    {15006, L"Column", L"柱"},
    {15230, L"Wall", L"墙"},
    {15009, L"Raft", L"筏板"},
    {15017, L"Thicker", L"加厚区"},
    {15020, L"Hole", L"洞口"},
    {15021, L"Late poured", L"后浇带"},
    {15023, L"Waterproof", L"防水板"},
    {15010, L"Pile Cap", L"承台"},
    {15011, L"Beam", L"地基梁"},
    {15012, L"Link Beam", L"拉梁"},
    {15014, L"Strip", L"条基"},
    {15013, L"Single Footing", L"独基"},
    {15015, L"Pile", L"非承台桩"},
    {15027, L"Caped Pile", L"承台桩"},
    {15030, L"Anchor", L"锚杆"},
    {15025, L"Room", L"房间"},
    {15028, L"Strip Between Col", L"柱间板带"},
    {15022, L"Point", L"结点"},
    {15019, L"Beam", L"梁元"},
    {15018, L"Plate", L"板元"},
    {15026, L"Point", L"点荷载"},
    {15029, L"Line", L"线荷载"},
    {15045, L"Legend", L"图例"},
    {15201, L"isoline", L"等值线"},
    {15203, L"isoline Value", L"等值线数值"},
    {15267, L"Cloud", L"云图"},
    {15042, L"Value 1", L"数值1"},
    {15044, L"Value 2", L"数值2"},
    {15047, L"Unqualified Result", L"不符合要求的计算结果"},
    {15046, L"Name", L"图名"},
};

// Flag n belongs to box n of kLpLayerBoxes and to id n of kBoxIds: position 8 is the late-poured
// strip, id 15021 and nShowPostCastStrips. A shift in one table alone would make boxes switch a
// neighbour's layer.
int CBaseLayer::* const kLpLayerFlags[CDlgLayerOption::kBoxes] = {
    &CBaseLayer::nShowGridPoints,    &CBaseLayer::nShowGridLines,     &CBaseLayer::nShowAxes,
    &CBaseLayer::nShowColumns,       &CBaseLayer::nShowWalls,         &CBaseLayer::nShowRafts,
    &CBaseLayer::nShowThickened,     &CBaseLayer::nShowOpenings,      &CBaseLayer::nShowPostCastStrips,
    &CBaseLayer::nShowWaterproofSlabs, &CBaseLayer::nShowCaps,        &CBaseLayer::nShowBeams,
    &CBaseLayer::nShowTieBeams,      &CBaseLayer::nShowStrips,        &CBaseLayer::nShowFootings,
    &CBaseLayer::nShowPiles,         &CBaseLayer::nShowCapPiles,      &CBaseLayer::nShowAnchors,
    &CBaseLayer::nShowRooms,         &CBaseLayer::nShowColumnStrips,  &CBaseLayer::nShowFeaNodes,
    &CBaseLayer::nShowFeaBeams,      &CBaseLayer::nShowPlateElements, &CBaseLayer::nShowPointLoads,
    &CBaseLayer::nShowLineLoads,     &CBaseLayer::nShowLegend,        &CBaseLayer::nShowIsolines,
    &CBaseLayer::nShowIsolineValues, &CBaseLayer::nShowCloud,         &CBaseLayer::nShowValues1,
    &CBaseLayer::nShowValues2,       &CBaseLayer::nShowFailing,       &CBaseLayer::nShowTitle,
};

// ---- templates ----

const wchar_t* LpText(const wchar_t* en, const wchar_t* zh) { return QGetLanguageCode() == 1 ? en : zh; }
DialogItem LpCheck(const LpBox& b) { return {b.id, CtlKind::Button, LpText(b.en, b.zh), BS_AUTOCHECKBOX}; }
DialogItem LpGroup(const wchar_t* en, const wchar_t* zh) {
  return {IDC_STATIC, CtlKind::Button, LpText(en, zh), BS_GROUPBOX};
}
DialogItem LpButton(int id, const wchar_t* en, const wchar_t* zh) { return {id, CtlKind::Button, LpText(en, zh), 0}; }

// Takes the items by value so that callers can move their finished list in without a copy.
void LpRegister(UINT id, std::vector<DialogItem> items) {
  ui::DialogTemplate tpl;
  tpl.id = id;
  tpl.items = std::move(items);
  ui::RegisterDialogTemplate(tpl);
}

void RegisterLayerPanelTemplates() {
  // The static initializer runs the lambda on the first call only, so each constructor may call
  // this freely. The language of the template texts is therefore the one in force at that first
  // call.
  static const bool registered = [] {
    std::vector<DialogItem> labels{{CDlgBaseModelOption::kTreeId, CtlKind::TreeCtrl, L"", TVS_CHECKBOXES}};
    labels.push_back({15290, CtlKind::Button, LpText(L"All/None", L"全选/全不选"), BS_AUTOCHECKBOX});
    labels.push_back(LpButton(15103, L"Default", L"恢复默认"));
    labels.push_back(LpButton(3, L"Apply", L"应用"));
    labels.push_back(LpButton(15087, L"Close", L"关闭"));
    LpRegister(CDlgBaseModelOption::kTemplate, std::move(labels));

    std::vector<DialogItem> draw{LpGroup(L"Super Structure", L"上部结构")};
    for (int i = 0; i < CDlgDrawOption::kBoxes; ++i) {
      // Headings are inserted by box position: rafts start at 9 and finite-element nodes at 24.
      // These numbers have to follow any change in the order of kLpDrawBoxes.
      if (i == 9) draw.push_back(LpGroup(L"Basement", L"基础"));
      if (i == 24) draw.push_back(LpGroup(L"Fea", L"有限元"));
      draw.push_back(LpCheck(kLpDrawBoxes[i]));
    }
    draw.push_back(LpGroup(L"Beam Draw Style", L"地基梁内力画法"));
    // WS_GROUP makes this the first button of the radio group, which DDX_Radio needs: whole stages
    // then reads as 0 and segments as 1.
    draw.push_back({15189, CtlKind::Button, LpText(L"Whole Stages", L"整段标注"),
                    static_cast<DWORD>(BS_AUTORADIOBUTTON | WS_GROUP)});
    draw.push_back({15190, CtlKind::Button, LpText(L"Segments", L"分段标注"), BS_AUTORADIOBUTTON});
    draw.push_back(LpGroup(L"Others", L"其他"));
    draw.push_back({IDC_STATIC, CtlKind::Static, LpText(L"Font Size", L"基准字高"), 0});
    draw.push_back({15293, CtlKind::Edit, L"", 0});
    draw.push_back({IDC_STATIC, CtlKind::Static, LpText(L"Tip:Size =\nFont Size * Ratio", L"注：实际字高 =\n基准字高 × 固定比例"), 0});
    draw.push_back({15294, CtlKind::Button, LpText(L"Local System\n(Red-X?Green-Y)", L"局部坐标系（红X、绿Y）"),
                    BS_AUTOCHECKBOX});
    draw.push_back(LpButton(15295, L"Details", L"详细设置"));
    draw.push_back(LpButton(3, L"Apply", L"应用"));
    draw.push_back(LpButton(15087, L"Close", L"关闭"));
    LpRegister(CDlgDrawOption::kTemplate, std::move(draw));

    std::vector<DialogItem> layers{LpGroup(L"Super", L"上部结构")};
    for (int i = 0; i < CDlgLayerOption::kBoxes; ++i) {
      // Same scheme as above with the positions of the layer table: rafts at 5, finite-element
      // nodes at 20, point loads at 23 and the legend at 25.
      if (i == 5) layers.push_back(LpGroup(L"Basement", L"基础"));
      if (i == 20) layers.push_back(LpGroup(L"FEA", L"有限元"));
      if (i == 23) layers.push_back(LpGroup(L"Load", L"荷载"));
      if (i == 25) layers.push_back(LpGroup(L"Other", L"其他"));
      layers.push_back(LpCheck(kLpLayerBoxes[i]));
    }
    layers.push_back(LpButton(3, L"Apply", L"应用"));
    layers.push_back(LpButton(15087, L"Close", L"关闭"));
    LpRegister(CDlgLayerOption::kTemplate, std::move(layers));
    return true;
  }();
  (void)registered;
}

// The label panel's template has no isoline or filled-contour box, so the ids of both are set to 0
// before they go to the base class.
DrawOptionIds LpNoBlock() {
  DrawOptionIds ids;
  ids.isolines = 0;
  ids.cloud = 0;
  return ids;
}

}  // namespace

// ---- model labels ----------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CDlgBaseModelOption, CResultPanelBase)
  ON_BN_CLICKED(15103, &CDlgBaseModelOption::OnDefaultLabels)
  ON_BN_CLICKED(15290, &CDlgBaseModelOption::OnAllNone)
END_MESSAGE_MAP()

CDlgBaseModelOption::CDlgBaseModelOption() : CResultPanelBase(kTemplate, LpNoBlock()) {
  RegisterLayerPanelTemplates();
}

void CDlgBaseModelOption::DoDataExchange(CDataExchange* pDX) {
  DDX_Control(pDX, kTreeId, m_tree);
  DDX_Check(pDX, 15290, m_nAllNone);
}

BOOL CDlgBaseModelOption::OnInitDialog() {
  // The base call comes first because m_tree has to be attached by the data exchange before items
  // can be inserted. The checks are loaded last, since they are set on items that must already
  // exist.
  CResultPanelBase::OnInitDialog();
  BuildLabelTree();
  LoadLabelChecks();
  return TRUE;
}

void CDlgBaseModelOption::BuildLabelTree() {
  // Tree controls want the check-box style set after creation and before the first item is
  // inserted, otherwise initial checks may not show. Taking the style off and putting it on again
  // forces that moment here.
  m_tree.ModifyStyle(TVS_CHECKBOXES, 0);
  m_tree.ModifyStyle(0, TVS_CHECKBOXES);
  // Makes a repeated build start from an empty tree instead of adding the groups a second time.
  m_tree.DeleteAllItems();
  const bool en = QGetLanguageCode() == 1;
  for (std::size_t n = 0; n < std::size(kLpLabelGroups); ++n) {
    const LpLabelGroup& g = kLpLabelGroups[n];
    HTREEITEM group = m_tree.InsertItem(en ? kLpLabelGroupsEn[n][0] : g.name, TVI_ROOT, TVI_LAST);
    m_tree.SetItemData(group, static_cast<DWORD_PTR>(g.code));
    m_tree.SetCheck(group, FALSE);
    // Starts at 1 because 0 is the group: bit 0 in the word and entry 0, the group name, in the
    // English list.
    int k = 1;
    for (const wchar_t* text : g.items) {
      // The same k picks the English text and then forms the code, so each English list needs
      // exactly one entry more than the Chinese item list, in the same order.
      HTREEITEM item = m_tree.InsertItem(en ? kLpLabelGroupsEn[n][static_cast<std::size_t>(k)] : text, group, TVI_LAST);
      m_tree.SetItemData(item, static_cast<DWORD_PTR>(g.code + k++));
      m_tree.SetCheck(item, FALSE);
    }
  }
  // Expanding is done in a separate pass, when the groups have their children.
  LpWalkTree(m_tree, m_tree.GetRootItem(), [this](HTREEITEM h) {
    if (m_tree.ItemHasChildren(h)) m_tree.Expand(h, TVE_EXPAND);
  });
  m_tree.SelectItem(m_tree.GetRootItem());
}

void CDlgBaseModelOption::LoadLabelChecks() {
  // Without a draw state m_nWords keeps its former values and the checks are set from those.
  if (const CBasePrinter* p = LpDrawState())
    for (int slot = 0; slot < 8; ++slot) m_nWords[slot] = p->*LpWordOfSlot(slot);
  // The shift is evaluated before the mask, so this tests a single bit. A raft word of 5 has bits
  // 0 and 2 set and checks the group and its thickness item only.
  LpWalkTree(m_tree, m_tree.GetRootItem(), [this](HTREEITEM h) {
    int slot = 0;
    int bit = 0;
    if (LpCodeBit(static_cast<int>(m_tree.GetItemData(h)), slot, bit))
      m_tree.SetCheck(h, (m_nWords[slot] >> bit & 1) != 0 ? TRUE : FALSE);
  });
}

void CDlgBaseModelOption::OnApplyLabels() {
  UpdateData(TRUE);
  // The walk below only adds bits, so without this reset a box that was unchecked would stay on.
  for (int& w : m_nWords) w = 0;
  // A group's own check counts as bit 0 and is independent of its items. Checking the pile group
  // and the pile length, item 4, gives 1 + 16 = 17.
  LpWalkTree(m_tree, m_tree.GetRootItem(), [this](HTREEITEM h) {
    int slot = 0;
    int bit = 0;
    if (m_tree.GetCheck(h) && LpCodeBit(static_cast<int>(m_tree.GetItemData(h)), slot, bit))
      m_nWords[slot] |= 1 << bit;
  });
  CBasePrinter* p = LpDrawState();
  if (p == nullptr) return;
  // The words are replaced as a whole, so a bit that has no item in the tree ends up cleared.
  for (int slot = 0; slot < 8; ++slot) p->*LpWordOfSlot(slot) = m_nWords[slot];
  RedrawCurrentRun(*g_pDrawer);
}

void CDlgBaseModelOption::OnDefaultLabels() {
  CBasePrinter* p = LpDrawState();
  if (p == nullptr) return;
  // The default words are indexed by slot, rafts first, and not by the order of the tree. They go
  // straight into the draw state, and the tree is then refreshed from there; nothing is redrawn at
  // this point.
  for (int slot = 0; slot < 8; ++slot) p->*LpWordOfSlot(slot) = kDefaultLabelWords[slot];
  LoadLabelChecks();
}

void CDlgBaseModelOption::OnAllNone() {
  // Brings the new state of the box into m_nAllNone before the walk uses it. Only the check marks
  // change here; the label words wait for OnApplyLabels.
  UpdateData(TRUE);
  LpWalkTree(m_tree, m_tree.GetRootItem(), [this](HTREEITEM h) { m_tree.SetCheck(h, m_nAllNone != 0 ? TRUE : FALSE); });
}

// ---- option bar ------------------------------------------------------------------------------

void CloseOptionPanel(CDialog* panel) {
  if (panel == nullptr) return;
  panel->EndDialog(IDCANCEL);
  // The tool bar is brought back only if it has a window and is hidden, so closing a panel beside
  // a visible bar leaves it alone.
  if (g_pToolBar != nullptr && g_pToolBar->GetSafeHwnd() != nullptr && !QIsVisible(g_pToolBar))
    QShowControlBar(g_pToolBar);
  // With the counter already at 0 the work ends here, so closing again does not repeat the
  // tool-panel cleanup.
  if (g_nToolPanelShown > 0) {
    g_nToolPanelShown = 0;
    g_nToolPanelKind = 0;
    // Only the panel that g_pToolDlg currently points to is retired; for another one the tool
    // panel is merely closed.
    if (g_pToolDlg == panel) RetireToolPanel();
    CloseToolPanel();
  }
}

BEGIN_MESSAGE_MAP(CDlgDrawOption, CDllDialog)
  ON_BN_CLICKED(3, &CDlgDrawOption::OnApply)
  ON_BN_CLICKED(15189, &CDlgDrawOption::OnBeamWhole)
  ON_BN_CLICKED(15190, &CDlgDrawOption::OnBeamSegments)
  ON_BN_CLICKED(15295, &CDlgDrawOption::OnDetails)
  ON_BN_CLICKED(15087, &CDlgDrawOption::OnClose)
END_MESSAGE_MAP()

const int CDlgDrawOption::kBoxIds[CDlgDrawOption::kBoxes] = {
    15041, 15042, 15016, 15032, 15024, 15006, 15026, 15230, 15029, 15009, 15031, 15010, 15028, 15011, 15033,
    15012, 15034, 15014, 15036, 15013, 15035, 15015, 15017, 15025, 15022, 15023, 15019, 15021, 15018, 15020};

CDlgDrawOption::CDlgDrawOption() : CDllDialog(kTemplate) {
  RegisterLayerPanelTemplates();
  // The background colour is read once, at construction, and the brush lives as long as the panel
  // object.
  m_brushBk.CreateSolidBrush(QGetDockPanelBkColor());
}

void CDlgDrawOption::DoDataExchange(CDataExchange* pDX) {
  for (int i = 0; i < kBoxes; ++i) DDX_Check(pDX, kBoxIds[i], m_nBoxes[i]);
  // Takes the id of the first radio button only; the value is the position within the group, 0 for
  // 15189 and 1 for 15190.
  DDX_Radio(pDX, 15189, m_nBeamStyle);
  DDX_Text(pDX, 15293, m_dTextHeight);
  DDX_Check(pDX, 15294, m_nLocalAxes);
}

BOOL CDlgDrawOption::OnInitDialog() {
  CDllDialog::OnInitDialog();
  // Runs after the base call, when the controls exist, so that the drawer's values replace the
  // initial ones on screen.
  ExchangeDrawOptions(0);
  return TRUE;
}

// Direction 0 loads the draw state into the controls, any other value stores the controls into it.
// Without a draw state neither happens and the members keep their values.
void CDlgDrawOption::ExchangeDrawOptions(int direction) {
  CBasePrinter* p = LpDrawState();
  if (p == nullptr) return;
  if (direction == 0) {
    // Any nonzero word is reduced to 1, because a check box reads 2 as its third, undetermined
    // state.
    for (int i = 0; i < kBoxes; ++i) m_nBoxes[i] = p->*kLpDrawWords[i] != 0 ? 1 : 0;
    // One box stands for two words, raft piles and cap piles, and is checked if either is on.
    // Storing writes the box to both, so a state of 1 and 0 shows as checked and becomes 1 and 1
    // on Apply. The room box works the same way with bRoom and bRoomNum.
    m_nBoxes[kLpPileBox] = p->bRaftPile != 0 || p->bDaisPile != 0 ? 1 : 0;
    m_nBoxes[kLpRoomBox] = p->bRoom != 0 || p->bRoomNum != 0 ? 1 : 0;
    m_nBeamStyle = g_pDrawer->nBeamDrawStyle;
    m_dTextHeight = g_pDrawer->textSize;
    m_nLocalAxes = g_pDrawer->localSystemOn;
    // UpdateData needs a window, so a load before the dialog is created fills the members only.
    if (GetSafeHwnd() != nullptr) UpdateData(FALSE);
    return;
  }
  // Storing reads the controls first and so requires that the window exists.
  UpdateData(TRUE);
  for (int i = 0; i < kBoxes; ++i) p->*kLpDrawWords[i] = m_nBoxes[i];
  // The loop has already written bRaftPile and bRoom; these two lines add the partner words that
  // have no box of their own.
  p->bDaisPile = m_nBoxes[kLpPileBox];
  p->bRoomNum = m_nBoxes[kLpRoomBox];
  g_pDrawer->nBeamDrawStyle = m_nBeamStyle;
  g_pDrawer->textSize = m_dTextHeight;
  g_pDrawer->localSystemOn = m_nLocalAxes;
}

void CDlgDrawOption::OnApply() {
  ExchangeDrawOptions(1);
  if (g_pDrawer == nullptr) return;
  // Set after the options are stored and before the redraw, so that the redraw runs with the flag
  // and the new values in place.
  g_bRedrawAll = 1;
  RedrawCurrentRun(*g_pDrawer);
}

void CDlgDrawOption::OnBeamWhole() {
  UpdateData(TRUE);
  // Beam lines and finite-element beams exclude each other: whole stages shows the former,
  // segments the latter. The two words change at once, while nBeamDrawStyle reaches the drawer on
  // Apply.
  if (CBasePrinter* p = LpDrawState()) {
    p->bDiliang = 1;
    p->bFeaBeam = 0;
  }
}

void CDlgDrawOption::OnBeamSegments() {
  UpdateData(TRUE);
  // Counterpart of OnBeamWhole with both words reversed; likewise no redraw is started.
  if (CBasePrinter* p = LpDrawState()) {
    p->bDiliang = 0;
    p->bFeaBeam = 1;
  }
}

void CDlgDrawOption::OnDetails() {
  CDlgLocalSystemDetails details;
  // Leaving the details with anything but OK keeps the local-axes setting as it was.
  if (details.DoModal() != IDOK) return;
  // Accepted details switch the local axes on. Member and check box are set together so that they
  // agree, and the drawer receives the value on Apply.
  m_nLocalAxes = 1;
  CheckDlgButton(15294, 1);
}

BEGIN_MESSAGE_MAP(CDlgLayerOption, CDllDialog)
  ON_BN_CLICKED(3, &CDlgLayerOption::OnApply)
  ON_BN_CLICKED(15087, &CDlgLayerOption::OnClose)
END_MESSAGE_MAP()

const int CDlgLayerOption::kBoxIds[CDlgLayerOption::kBoxes] = {
    15041, 15016, 15024, 15006, 15230, 15009, 15017, 15020, 15021, 15023, 15010, 15011, 15012, 15014, 15013, 15015, 15027,
    15030, 15025, 15028, 15022, 15019, 15018, 15026, 15029, 15045, 15201, 15203, 15267, 15042, 15044, 15047, 15046};

CDlgLayerOption::CDlgLayerOption() : CDllDialog(kTemplate) {
  RegisterLayerPanelTemplates();
  m_brushBk.CreateSolidBrush(QGetDockPanelBkColor());
}

void CDlgLayerOption::DoDataExchange(CDataExchange* pDX) {
  // Ids and members are paired by position, in the order also used by kLpLayerFlags.
  for (int i = 0; i < kBoxes; ++i) DDX_Check(pDX, kBoxIds[i], m_nBoxes[i]);
}

BOOL CDlgLayerOption::OnInitDialog() {
  CDllDialog::OnInitDialog();
  ExchangeLayerFlags(0);
  return TRUE;
}

// Uses the same direction code as ExchangeDrawOptions, 0 to load and anything else to store, but
// works on the drawer's layer object instead of its printer.
void CDlgLayerOption::ExchangeLayerFlags(int direction) {
  if (g_pDrawer == nullptr) return;
  CBaseLayer& l = *g_pDrawer->layer;
  if (direction == 0) {
    for (int i = 0; i < kBoxes; ++i) m_nBoxes[i] = l.*kLpLayerFlags[i];
    // The members can be loaded before there is a window; the controls are updated only once it
    // exists.
    if (GetSafeHwnd() != nullptr) UpdateData(FALSE);
    return;
  }
  UpdateData(TRUE);
  // All flags are written, changed or not, so the layer ends up exactly as the boxes show.
  for (int i = 0; i < kBoxes; ++i) l.*kLpLayerFlags[i] = m_nBoxes[i];
}

void CDlgLayerOption::OnApply() {
  // The flags must be in the layer before its state is updated, and that update comes before the
  // regeneration, otherwise the view would be rebuilt from the old switches. Unlike the drawing
  // options, this does not call RedrawCurrentRun.
  ExchangeLayerFlags(1);
  if (g_pDrawer == nullptr) return;
  g_pDrawer->layer->UpdateLayerState();
  GraphicFunc::Regen();
  // Comes last, when the layer already holds the new flags, so that the result panel is matched to
  // them and not to the previous ones.
  SyncResultPanelFromOptions();
}
