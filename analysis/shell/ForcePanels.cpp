/*
 * Builds the modeless-style option panels for beam forces, envelopes, slab forces, settlement and
 * punching, and turns their choices into drawings. The dialog templates are made in code from
 * tables and registered once, by whichever panel is constructed first. Panels with a result list
 * write the chosen number and kind into g_pDrawer and redraw it; the others look up a command by
 * radio index and run it. Options travel from controls to panel members, then to the drawer and
 * its layers, and must be there before the drawing starts. The shared g_bRedrawAll forces a redraw
 * for changes that the drawer's own comparison does not see.
 */
#include "shell/ForcePanels.h"
#include "shell/DrawingCommands.h"

#include <utility>
#include <vector>

#include "drawing/CZiziRedave.h"
#include "framework/CommandFunc.h"
#include "hostapi/VezaHost.h"
#include "model/CResult.h"
#include "session/AnalysisStatus.h"
#include "shell/ResultPanels.h"

// Contour switches of the envelope panel, handed to the base class by address in its constructor,
// so they outlive the panel. Isolines start on, filled contours and isoline values off.
int g_nEnvIsoline = 1;
int g_nEnvCloud = 0;
int g_nEnvContour = 0;
// The same three switches for settlement; the settlement contour commands also read them and lay
// them over their presets.
int g_nSettleIsoline = 1;
int g_nSettleCloud = 0;
int g_nSettleContour = 0;

namespace {

using ui::CtlKind;
using ui::DialogItem;

// Ids shared by several templates, each used once within a template. Outside this block numbers
// can change meaning between panels: 15187 is a beam style for beam forces, the moment envelope
// among the envelopes and a local compression check for punching.
constexpr int kFpList = 15060;
constexpr int kFpEdges = 15018;
constexpr int kFpValues = 15202;
constexpr int kFpIsolines = 15201;
constexpr int kFpIsolineValues = 15203;
constexpr int kFpCloud = 15267;
constexpr int kFpSetLimit = 15256;
constexpr int kFpDecimals = 15184;
constexpr int kFpDeadBeforeClosure = 15250;

// One radio button with its two captions and the command it stands for. The row number doubles as
// the panel's selected index.
struct FpChoice {
  int id;
  const wchar_t* en;
  const wchar_t* zh;
  const wchar_t* command;
};

// Row order carries meaning: rows 0 and 1 are the beam envelopes and the rows from 2 on are plate
// components, which EnableDrawOptions relies on. Row 4, for example, is "My +" and runs
// ZoroZari_DrawSlabMyZBL.
const FpChoice kEnvelopeChoices[CDlgNLBL::kComponents] = {
    {15187, L"Moment envelope graph", L"弯矩包络图", L"ZoroZari_DrawMomentBL"},
    {15188, L"Shear envelope graph", L"剪力包络图", L"ZoroZari_DrawShearBL"},
    {15213, L"Mx +", L"X向正弯矩", L"ZoroZari_DrawSlabMxZBL"},
    {15214, L"Mx -", L"X向负弯矩", L"ZoroZari_DrawSlabMxFBL"},
    {15215, L"My +", L"Y向正弯矩", L"ZoroZari_DrawSlabMyZBL"},
    {15216, L"My -", L"Y向负弯矩", L"ZoroZari_DrawSlabMyFBL"},
    {15191, L"Vx", L"X向剪力", L"ZoroZari_DrawSlabQxBL"},
    {15192, L"Vy", L"Y向剪力", L"ZoroZari_DrawSlabQyBL"},
};

// EnableDrawOptions refers to rows 1 and 5 by number, so moving a row here means adjusting the
// test there.
const FpChoice kSettleChoices[CDlgSettle::kContents] = {
    {15105, L"Settlement isoline", L"沉降等值线图\n（按分层总和法计算）", L"ZoroZari_DrawCjZud"},
    {15230, L"Displacement isoline", L"位移等值线图\n（有限元计算的结果）", L"ZoroZari_DrawDispZud"},
    {15231, L"Center point Settlement,\nrebound and recompression", L"基础中心点平均沉降及\n回弹再压缩变形",
     L"ZoroZari_DrawAvgSettle"},
    {15242, L"recompression isoline", L"回弹再压缩变形等值线图", L"ZoroZari_DrawHuitanZud"},
    {15243, L"Settlement+recompression\nisoline", L"沉降+回弹再压缩变形\n等值线图", L"ZoroZari_DrawHuitanPlusZud"},
    {15228, L"added soil reaction[kPa]", L"基底附加压力[kPa]", L"ZoroZari_DrawAdditionSoilR"},
    {15229, L"added pile reaction[kN]", L"桩顶附加荷载[kN]", L"ZoroZari_DrawAdditionPileR"},
};

// A new row also needs an entry in the message map of CDlgPunch; without one its radio button can
// be selected but starts no command.
const FpChoice kPunchChoices[CDlgPunch::kChecks] = {
    {15115, L"Wall Col Punch", L"柱墙冲切", L"ZoroZari_ColumnPunch"},
    {15122, L"Pier punch\n(Singe footing, Piled Cap punch Raft)", L"柱墩冲切（含独基、承台、加厚区冲切筏板）",
     L"ZoroZari_ColumnPierPunch"},
    {15123, L"Bottom pier punch (reverse)", L"下柱墩反向冲切", L"ZoroZari_BotPierReversePunch"},
    {15116, L"Pile Punch", L"桩冲切", L"ZoroZari_PilePunch"},
    {15118, L"Plate punching(Beam Raft)", L"底板冲剪（梁筏基础）", L"ZoroZari_SlabPunchShear"},
    {15187, L"Local compression", L"局部受压（柱/墙/桩）", L"ZoroZari_Compress"},
    {15120, L"Core Punch", L"内筒冲剪", L"ZoroZari_NeitongPunchTxt"},
    {15110, L"Col Punch", L"单柱冲切", L"ZoroZari_OneColumnPunchTxt"},
    {15113, L"Pier punch\n(Singe footing?Piled Cap punch Raft)", L"柱墩冲板\n（含独基、承台、加厚区冲切筏板）",
     L"ZoroZari_OneColumnPierPunchTxt"},
    {15121, L"Bottom pier punch (reverse)", L"下柱墩反向冲切", L"ZoroZari_BotPierReversePunchTxt"},
    {15114, L"Wall Punch", L"单墙冲切", L"ZoroZari_OneWallPunchTxt"},
    {15117, L"Short Leg Wall[L/B <= 8]\n(Customized)", L"短肢墙冲切[L/B <= 8]\n多柱冲切（交互指定）",
     L"ZoroZari_ShortLegWallPunchTxt"},
    {15227, L"Long Leg Wall[L/B > 8] (Customized)", L"长肢墙冲切[L/B > 8] （交互指定）", L"ZoroZari_LongLegWallPunchTxt"},
    {15111, L"Pile Punching", L"单桩冲切", L"ZoroZari_OnePilePunchTxt"},
    {15119, L"Plate punching\n(Beam Raft)", L"单块底板冲剪\n（梁筏基础）", L"ZoroZari_OneRoomPunchTxt"},
    {15251, L"raft Shear\n(Customize Shear Line)", L"筏板受剪\n（板上拉一条受剪面）", L"ZoroZari_RaftShearTxt"},
    {15188, L"Local compression", L"局部受压（柱/墙/桩）", L"ZoroZari_CompressTxt"},
    {15225, L"Punching", L"冲切", L"ZoroZari_DJTJCT_Punch"},
    {15186, L"Shear", L"受剪\n（含地梁翼缘受剪验算）", L"ZoroZari_DJTJCT_Shear"},
    {15226, L"Local compression", L"局部受压", L"ZoroZari_DJTJCT_Compress"},
};

// Language code 1 gives the English text, every other code the Chinese one.
const wchar_t* FpText(const wchar_t* en, const wchar_t* zh) { return QGetLanguageCode() == 1 ? en : zh; }

// WS_GROUP on the first button opens a radio group, which runs to the next control with that
// style. Windows clears the other buttons within the group, and DDX_Radio counts its index from
// there.
DialogItem FpRadio(int id, const wchar_t* en, const wchar_t* zh, bool first) {
  return {id, CtlKind::Button, FpText(en, zh), static_cast<DWORD>(BS_AUTORADIOBUTTON | (first ? WS_GROUP : 0))};
}
DialogItem FpCheck(int id, const wchar_t* en, const wchar_t* zh) {
  return {id, CtlKind::Button, FpText(en, zh), BS_AUTOCHECKBOX};
}
DialogItem FpButton(int id, const wchar_t* en, const wchar_t* zh) { return {id, CtlKind::Button, FpText(en, zh), 0}; }
DialogItem FpGroup(const wchar_t* en, const wchar_t* zh) {
  return {IDC_STATIC, CtlKind::Button, FpText(en, zh), BS_GROUPBOX};
}
DialogItem FpLabel(const wchar_t* en, const wchar_t* zh) { return {IDC_STATIC, CtlKind::Static, FpText(en, zh), 0}; }

void FpAddChoices(std::vector<DialogItem>& items, const FpChoice* choices, int count) {
  // Only row 0 opens a group, so the index DDX_Radio delivers equals the row of the table.
  for (int i = 0; i < count; ++i) items.push_back(FpRadio(choices[i].id, choices[i].en, choices[i].zh, i == 0));
}

// The four kinds form one group, of which only the first carries the group style; the handlers for
// these ids are bound in the message maps of the two list panels.
void FpAddKindRadios(std::vector<DialogItem>& items) {
  items.push_back(FpGroup(L"Current LoadCase/LoadCom", L"当前工况/组合"));
  items.push_back(FpRadio(15004, L"Load Case", L"单工况", true));
  items.push_back(FpRadio(15005, L"Basic Com", L"基本组合", false));
  items.push_back(FpRadio(15007, L"Stand Com", L"标准组合", false));
  items.push_back(FpRadio(15009, L"Quasi-permanent Comb", L"准永久组合", false));
}

// The draw-option block: element edges, values, isolines, isoline values, filled contours, "Set limit".
void FpAddDrawOptions(std::vector<DialogItem>& items, bool lowerCase) {
  // lowerCase changes nothing but the English captions; ids, order and Chinese texts are the same
  // for both forms.
  items.push_back(FpGroup(lowerCase ? L"draw option" : L"Draw Option", L"绘图选项"));
  items.push_back(FpCheck(kFpEdges, lowerCase ? L"side" : L"Side", L"单元边线"));
  items.push_back(FpCheck(kFpValues, lowerCase ? L"value" : L"Value", L"数值"));
  items.push_back(FpCheck(kFpIsolines, lowerCase ? L"isoline" : L"isoline ", L"等值线"));
  items.push_back(FpCheck(kFpIsolineValues, lowerCase ? L"isoline value" : L"isoline Value", L"等值线数值"));
  items.push_back(FpCheck(kFpCloud, lowerCase ? L"cloud" : L"Cloud", L"云图"));
  items.push_back(FpButton(kFpSetLimit, lowerCase ? L"Set Limit" : L"Set limit", L"指定界限绘制"));
}

void FpAddDecimals(std::vector<DialogItem>& items) {
  items.push_back(FpLabel(L"Decimal retention", L"小数点保留位数"));
  items.push_back({kFpDecimals, CtlKind::Edit, L"", 0});
}

void FpAddApplyClose(std::vector<DialogItem>& items) {
  items.push_back(FpButton(3, L"Apply", L"应用"));
  items.push_back(FpButton(15087, L"Close", L"关闭"));
}

// The list is taken by value and moved on, so callers pass theirs with std::move and must not use
// it afterwards.
void FpRegister(UINT id, std::vector<DialogItem> items) {
  ui::DialogTemplate tpl;
  tpl.id = id;
  tpl.items = std::move(items);
  ui::RegisterDialogTemplate(tpl);
}

void RegisterForcePanelTemplates() {
  // The static initializer runs once, however many panels are constructed. The captions are
  // therefore picked in the language in force when the first panel is made.
  static const bool registered = [] {
    std::vector<DialogItem> neili{{kFpList, CtlKind::ListCtrl, L"", LVS_REPORT}};
    FpAddKindRadios(neili);
    neili.push_back(FpGroup(L"Option", L"选项"));
    FpAddDecimals(neili);
    neili.push_back(FpCheck(kFpDeadBeforeClosure, L"show slab internal force under dead-load before closure",
                            L"恒载工况显示后浇带合拢前的内力"));
    neili.push_back(FpLabel(L"Beam Draw Style:", L"地基梁内力画法："));
    // This button opens a second radio group, so choosing a beam style does not clear the load
    // kind chosen above.
    neili.push_back(FpRadio(15187, L"Whole Stage", L"整段标注", true));
    neili.push_back(FpRadio(15188, L"Segments", L"分段标注", false));
    FpAddApplyClose(neili);
    FpRegister(CDlgNeili::kTemplate, std::move(neili));

    std::vector<DialogItem> nlbl{FpGroup(L"Component", L"按构件显示")};
    // These radios come first and take the group style on row 0; the beam-style pair further down
    // starts a group of its own.
    FpAddChoices(nlbl, kEnvelopeChoices, CDlgNLBL::kComponents);
    nlbl.push_back(FpGroup(L"Isoline", L"按等值线显示"));
    FpAddDrawOptions(nlbl, false);
    FpAddDecimals(nlbl);
    nlbl.push_back(FpLabel(L"Beam Draw Style:", L"地基梁内力画法："));
    nlbl.push_back(FpRadio(15193, L"Whole Stage", L"整段标注", true));
    nlbl.push_back(FpRadio(15194, L"Segments", L"分段标注", false));
    FpAddApplyClose(nlbl);
    FpRegister(CDlgNLBL::kTemplate, std::move(nlbl));

    std::vector<DialogItem> slab{{kFpList, CtlKind::ListCtrl, L"", LVS_REPORT}};
    FpAddKindRadios(slab);
    FpAddDrawOptions(slab, false);
    slab.push_back(FpCheck(kFpDeadBeforeClosure, L"Dead LD Display force before closure of back pouring belt",
                           L"恒载工况显示后浇带合拢前的内力"));
    FpAddDecimals(slab);
    FpAddApplyClose(slab);
    FpRegister(CDlgSlabNL::kTemplate, std::move(slab));

    std::vector<DialogItem> settle{FpGroup(L"Content", L"绘图内容")};
    FpAddChoices(settle, kSettleChoices, CDlgSettle::kContents);
    settle.push_back(FpButton(15099, L"Settlement difference", L"两点沉降差"));
    settle.push_back(FpButton(15100, L"Settlement statement", L"沉降计算书"));
    FpAddDrawOptions(settle, true);
    FpAddDecimals(settle);
    FpAddApplyClose(settle);
    FpRegister(CDlgSettle::kTemplate, std::move(settle));

    std::vector<DialogItem> punch;
    // All checks form one radio group, although three headings divide them on the panel. The group
    // boxes do not carry WS_GROUP, so m_nCheck can run through the whole table.
    FpAddChoices(punch, kPunchChoices, CDlgPunch::kChecks);
    punch.push_back(FpGroup(L"Raft, Piled Rafted, Beam Raft", L"平筏、桩筏、梁筏"));
    punch.push_back(FpGroup(L"Single statement [interactive] ", L"单项计算书[鼠标交互选择]"));
    punch.push_back(FpGroup(L"Single, Strip, Piled Cap", L"独基、条基、承台"));
    punch.push_back(FpButton(15099, L"Statement", L"构件信息"));
    punch.push_back(FpButton(15104, L"Redraw", L"重画"));
    punch.push_back(FpButton(15087, L"Close", L"关闭"));
    FpRegister(CDlgPunch::kTemplate, std::move(punch));
    return true;
  }();
  (void)registered;
}

// Ids for panels that have the full draw-option block. beamWhole names the first beam-style
// button: the envelope panel passes 15193, while the slab and settlement panels have no such
// buttons and pass 0.
DrawOptionIds FpBlockIds(int beamWhole) {
  DrawOptionIds ids;
  ids.edges = kFpEdges;
  ids.values = kFpValues;
  ids.isolines = kFpIsolines;
  ids.isolineValues = kFpIsolineValues;
  ids.cloud = kFpCloud;
  ids.decimals = kFpDecimals;
  ids.beamWhole = beamWhole;
  return ids;
}

// Ids for the beam force panel, whose template has decimals and beam style but no draw-option
// block; isolines and cloud are set to 0 because it has no controls for them.
DrawOptionIds FpListIds() {
  DrawOptionIds ids;
  ids.isolines = 0;
  ids.cloud = 0;
  ids.decimals = kFpDecimals;
  ids.beamWhole = 15187;
  return ids;
}

// Ids for the punching panel, which has neither a draw-option block nor a decimals field.
DrawOptionIds FpNoBlock() {
  DrawOptionIds ids;
  ids.isolines = 0;
  ids.cloud = 0;
  return ids;
}

// GetDlgItem gives null for a control the panel lacks, and the call then does nothing.
void FpEnable(CWnd& panel, int id, bool enable) {
  if (CWnd* w = panel.GetDlgItem(id)) w->EnableWindow(enable ? TRUE : FALSE);
}

// The block's check boxes into the drawer's layer flags.
void FpBlockToLayers(const CResultPanelBase& p) {
  // Without a drawer there are no layers to set, and the panel simply keeps its own values.
  if (g_pDrawer == nullptr) return;
  CBaseLayer& l = *g_pDrawer->layer;
  l.nShowPlateElements = p.m_nEdges;
  l.nShowValues1 = p.m_nValues;
  l.nShowIsolines = p.m_nIsolines;
  l.nShowIsolineValues = p.m_nIsolineValues;
  l.nShowCloud = p.m_nCloud;
}

// Sets a panel's starting switches and resets the decimals to 0. The panels call it with 0, 1, 1,
// 0, 0: values and isolines on, the rest off.
void FpSetBlock(CResultPanelBase& p, int edges, int values, int isolines, int isolineValues, int cloud) {
  p.SetBlock(edges, values, isolines, isolineValues, cloud);
  p.m_nDecimals = 0;
}

}  // namespace

// ---- internal forces of foundation beams ----------------------------------------------------

BEGIN_MESSAGE_MAP(CDlgNeili, CResultPanelBase)
  ON_BN_CLICKED(15004, &CDlgNeili::OnListKindRadio)
  ON_BN_CLICKED(15005, &CDlgNeili::OnListKindRadio)
  ON_BN_CLICKED(15007, &CDlgNeili::OnListKindRadio)
  ON_BN_CLICKED(15009, &CDlgNeili::OnListKindRadio)
  ON_NOTIFY(NM_CLICK, kFpList, &CDlgNeili::OnListClick)
  ON_BN_CLICKED(15187, &CDlgNeili::OnNeiliBeamWhole)
  ON_BN_CLICKED(15188, &CDlgNeili::OnNeiliBeamSegments)
END_MESSAGE_MAP()

CDlgNeili::CDlgNeili() : CResultPanelBase(kTemplate, FpListIds()) {
  // The base class has already been constructed with the template's id at this point; the template
  // itself is registered here, before the dialog can be opened.
  RegisterForcePanelTemplates();
  m_nDecimals = 0;
  m_nBeamStyle = 1;
}

void CDlgNeili::DoDataExchange(CDataExchange* pDX) {
  CResultPanelBase::DoDataExchange(pDX);
  // Exchanged in addition to the base's controls, in both directions: UpdateData(TRUE) reads the
  // check box and UpdateData(FALSE) sets it.
  DDX_Check(pDX, kFpDeadBeforeClosure, m_nDeadBeforeClosure);
}

BOOL CDlgNeili::OnInitDialog() {
  CResultPanelBase::OnInitDialog();
  if (g_pDrawer != nullptr) {
    // The drawer takes over the panel's starting values, so the first drawing matches what the
    // controls show.
    g_pDrawer->nDecimals = m_nDecimals;
    g_pDrawer->nBeamDrawStyle = m_nBeamStyle;
    g_pDrawer->bReactionDeadBeforeClosure = m_nDeadBeforeClosure;
  }
  UpdateData(FALSE);
  // FALSE keeps Windows from moving the focus to the first control.
  return FALSE;
}

// A repeated call for the kind already shown returns at once and so keeps the list and its
// selection. Otherwise the radio is brought in line before the list is filled and the controls are
// written.
void CDlgNeili::OpenFor(int kind) {
  if (m_nLastForceKind == kind) return;
  m_nForceKind = kind;
  m_nLastForceKind = kind;
  SyncResultKindRadio();
  FillResultList();
  UpdateData(FALSE);
}

void CDlgNeili::OnListClick(NMHDR* /*pNMHDR*/, LRESULT* /*pResult*/) {
  UpdateData(TRUE);
  const CResult* r = GetSelectedListData();
  // A click on the result already drawn starts no redraw. A different number or kind is enough for
  // NeedRedraw to notice, so g_bRedrawAll is not set here.
  if (r != nullptr && g_pDrawer != nullptr &&
      (r->nNumber != g_pDrawer->nCurResult || r->nSet != g_pDrawer->nCurResultKind)) {
    g_pDrawer->nCurResult = r->nNumber;
    g_pDrawer->nCurResultKind = r->nSet;
    RedrawCurrentRun(*g_pDrawer);
  }
  QEnsureFloatingVisual();
}

void CDlgNeili::ApplyDrawOptions() {
  UpdateData(TRUE);
  // A negative number of decimals is refused, and then none of the options is applied.
  if (m_nDecimals < 0 || g_pDrawer == nullptr) return;
  g_pDrawer->nDecimals = m_nDecimals;
  // The decimals and the closure switch are members of the drawer, not of its printer, so the
  // comparison in NeedRedraw would miss them; the switch forces the drawing.
  g_bRedrawAll = 1;
  g_pDrawer->bReactionDeadBeforeClosure = m_nDeadBeforeClosure;
  RedrawCurrentRun(*g_pDrawer);
  RefreshOptionPanel();
  QEnsureFloatingVisual();
}

void CDlgNeili::OnNeiliBeamWhole() {
  // The base handler goes first because it settles m_nBeamStyle, which is then copied to the
  // drawer. The handler for segments works the same way.
  OnBeamWhole();
  if (g_pDrawer != nullptr) g_pDrawer->nBeamDrawStyle = m_nBeamStyle;
}

void CDlgNeili::OnNeiliBeamSegments() {
  OnBeamSegments();
  if (g_pDrawer != nullptr) g_pDrawer->nBeamDrawStyle = m_nBeamStyle;
}

// Goes past CResultPanelBase straight to CDllDialog, so any closing steps of the class between do
// not run for this panel.
void CDlgNeili::OnCancel() { CDllDialog::OnCancel(); }

// ---- envelopes -------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CDlgNLBL, CResultPanelBase)
  ON_BN_CLICKED(15187, &CDlgNLBL::OnComponentRadio)
  ON_BN_CLICKED(15188, &CDlgNLBL::OnComponentRadio)
  ON_BN_CLICKED(15213, &CDlgNLBL::OnComponentRadio)
  ON_BN_CLICKED(15214, &CDlgNLBL::OnComponentRadio)
  ON_BN_CLICKED(15215, &CDlgNLBL::OnComponentRadio)
  ON_BN_CLICKED(15216, &CDlgNLBL::OnComponentRadio)
  ON_BN_CLICKED(15191, &CDlgNLBL::OnComponentRadio)
  ON_BN_CLICKED(15192, &CDlgNLBL::OnComponentRadio)
  ON_BN_CLICKED(15193, &CDlgNLBL::OnBeamWhole)
  ON_BN_CLICKED(15194, &CDlgNLBL::OnBeamSegments)
END_MESSAGE_MAP()

CDlgNLBL::CDlgNLBL() : CResultPanelBase(kTemplate, FpBlockIds(15193)) {
  RegisterForcePanelTemplates();
  FpSetBlock(*this, 0, 1, 1, 0, 0);
  m_nBeamStyle = 1;
  // Ties the panel to the envelope switches, not to those of settlement.
  BindContourFlags(&g_nEnvIsoline, &g_nEnvCloud, &g_nEnvContour);
}

void CDlgNLBL::DoDataExchange(CDataExchange* pDX) {
  CResultPanelBase::DoDataExchange(pDX);
  // The id is that of the first radio in the group; m_nComponent gets the 0-based position, or -1
  // when none is chosen.
  DDX_Radio(pDX, kEnvelopeChoices[0].id, m_nComponent);
}

BOOL CDlgNLBL::OnInitDialog() {
  CResultPanelBase::OnInitDialog();
  if (g_pDrawer != nullptr) {
    g_pDrawer->nDecimals = m_nDecimals;
    g_pDrawer->nBeamDrawStyle = m_nBeamStyle;
    // Layer switches are set along with decimals and style, before any component is drawn.
    FpBlockToLayers(*this);
  }
  UpdateData(FALSE);
  return TRUE;
}

// kind is a row of kEnvelopeChoices. Unlike the beam force panel, this one draws even when the
// kind is unchanged, through OnComponentRadio at the end.
void CDlgNLBL::OpenFor(int kind) {
  if (m_nLastEnvKind != kind) {
    m_nEnvKind = kind;
    m_nLastEnvKind = kind;
    m_nComponent = kind;
  }
  EnableDrawOptions();
  // The new index must reach the radio buttons before OnComponentRadio, whose UpdateData(TRUE)
  // would otherwise read the old button back into m_nComponent.
  UpdateData(FALSE);
  OnComponentRadio();
}

void CDlgNLBL::EnableDrawOptions() {
  // Components 0 and 1 belong to beams, where the block is greyed out; from 2 on it is enabled.
  const bool plate = m_nComponent > 1;
  for (int id : {kFpEdges, kFpValues, kFpIsolines, kFpIsolineValues, kFpCloud, kFpSetLimit}) FpEnable(*this, id, plate);
}

CString CDlgNLBL::DrawCommand() const {
  // An index of -1, or one past the table, gives an empty command instead of reading outside the
  // array.
  return m_nComponent >= 0 && m_nComponent < kComponents ? CString(kEnvelopeChoices[m_nComponent].command) : CString();
}

void CDlgNLBL::OnComponentRadio() {
  // The order matters: the controls are read first, since the enabling and the command depend on
  // m_nComponent, then the options are stored for the drawing the command starts, and the layer
  // switches are applied to the result last.
  UpdateData(TRUE);
  EnableDrawOptions();
  StoreDrawOptions();
  RunPanelCommand(DrawCommand());
  ApplyResultLayers();
}

void CDlgNLBL::ApplyDrawOptions() {
  CResultPanelBase::ApplyDrawOptions();
  QEnsureFloatingVisual();
}

// ---- slab internal forces --------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CDlgSlabNL, CResultPanelBase)
  ON_BN_CLICKED(15004, &CDlgSlabNL::OnListKindRadio)
  ON_BN_CLICKED(15005, &CDlgSlabNL::OnListKindRadio)
  ON_BN_CLICKED(15007, &CDlgSlabNL::OnListKindRadio)
  ON_BN_CLICKED(15009, &CDlgSlabNL::OnListKindRadio)
  ON_NOTIFY(NM_CLICK, kFpList, &CDlgSlabNL::OnListClick)
END_MESSAGE_MAP()

CDlgSlabNL::CDlgSlabNL() : CResultPanelBase(kTemplate, FpBlockIds(0)) {
  RegisterForcePanelTemplates();
  // Values and isolines start on, as in the envelope panel, but no global switches are bound here.
  FpSetBlock(*this, 0, 1, 1, 0, 0);
}

void CDlgSlabNL::DoDataExchange(CDataExchange* pDX) {
  CResultPanelBase::DoDataExchange(pDX);
  DDX_Check(pDX, kFpDeadBeforeClosure, m_nDeadBeforeClosure);
}

BOOL CDlgSlabNL::OnInitDialog() {
  CResultPanelBase::OnInitDialog();
  if (g_pDrawer != nullptr) {
    g_pDrawer->nDecimals = m_nDecimals;
    FpBlockToLayers(*this);
    // The legend is shown only when there is something for it to explain, that is, with isolines
    // or filled contours on.
    g_pDrawer->layer->nShowLegend = m_nIsolines != 0 || m_nCloud != 0 ? 1 : 0;
    g_pDrawer->bReactionDeadBeforeClosure = m_nDeadBeforeClosure;
  }
  return TRUE;
}

// Does for slabs what OpenFor does for beams: the same kind again changes nothing, a new one
// refills the list. Nothing is drawn until a result is picked or the options are applied.
void CDlgSlabNL::SetKind(int kind) {
  if (kind == m_nLastSlabKind) return;
  m_nSlabKind = kind;
  m_nLastSlabKind = kind;
  SyncResultKindRadio();
  FillResultList();
  UpdateData(FALSE);
}

void CDlgSlabNL::TestDrawOptionChanges() {
  // The base tests its own options; the closure switch exists only in this panel and is compared
  // here. m_bRedrawNeeded tells ApplyDrawOptions to draw, and g_bRedrawAll keeps NeedRedraw from
  // settling for a regeneration.
  CResultPanelBase::TestDrawOptionChanges();
  if (g_pDrawer != nullptr && m_nDeadBeforeClosure != g_pDrawer->bReactionDeadBeforeClosure) {
    m_bRedrawNeeded = 1;
    g_bRedrawAll = 1;
  }
}

void CDlgSlabNL::StoreDrawOptions() {
  CResultPanelBase::StoreDrawOptions();
  if (g_pDrawer == nullptr) return;
  // The check box can only raise the printer's flag from 0; a non-zero value already there is
  // kept.
  if (g_pDrawer->printer->bIsolineValue == 0) g_pDrawer->printer->bIsolineValue = m_nIsolineValues;
  g_pDrawer->bReactionDeadBeforeClosure = m_nDeadBeforeClosure;
}

// Draws the selected row and returns true, or leaves the drawer untouched and returns false when
// no row is selected or there is no drawer.
bool CDlgSlabNL::DrawSelectedResult() {
  const CResult* r = GetSelectedListData();
  if (r == nullptr || g_pDrawer == nullptr) return false;
  g_pDrawer->nCurResult = r->nNumber;
  g_pDrawer->nCurResultKind = r->nSet;
  RedrawCurrentRun(*g_pDrawer);
  return true;
}

void CDlgSlabNL::OnListClick(NMHDR* /*pNMHDR*/, LRESULT* /*pResult*/) {
  UpdateData(TRUE);
  StoreDrawOptions();
  m_nLimitMode = 0;  // the drawer keeps the mode just stored for this drawing
  // Set on every click, so even a click on the row already drawn takes up changed options and is
  // not answered by a mere regeneration.
  g_bRedrawAll = 1;
  DrawSelectedResult();
  QEnsureFloatingVisual();
  // Layer switches are applied once the new drawing stands, and the contour dialog is given its
  // range after that.
  ApplyResultLayers();
  HandRangeToContourDialog();
}

void CDlgSlabNL::ApplyDrawOptions() {
  // Must come before StoreDrawOptions, which copies the panel's values to the drawer; afterwards
  // both sides would be equal and no change would be found.
  TestDrawOptionChanges();
  StoreDrawOptions();
  if (m_bRedrawNeeded != 0) {
    DrawSelectedResult();
    QEnsureFloatingVisual();
  }
  // A change that concerns layers alone is applied without drawing again; after a redraw the two
  // steps can both run.
  if (m_bLayersChanged != 0) ApplyResultLayers();
  RefreshOptionPanel();
}

// ---- settlement ------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CDlgSettle, CResultPanelBase)
  ON_BN_CLICKED(15105, &CDlgSettle::OnContentRadio)
  ON_BN_CLICKED(15230, &CDlgSettle::OnContentRadio)
  ON_BN_CLICKED(15231, &CDlgSettle::OnContentRadio)
  ON_BN_CLICKED(15242, &CDlgSettle::OnContentRadio)
  ON_BN_CLICKED(15243, &CDlgSettle::OnContentRadio)
  ON_BN_CLICKED(15228, &CDlgSettle::OnContentRadio)
  ON_BN_CLICKED(15229, &CDlgSettle::OnContentRadio)
  ON_BN_CLICKED(15099, &CDlgSettle::OnSettleDifference)
  ON_BN_CLICKED(15100, &CDlgSettle::OnSettleStatement)
END_MESSAGE_MAP()

CDlgSettle::CDlgSettle() : CResultPanelBase(kTemplate, FpBlockIds(0)) {
  RegisterForcePanelTemplates();
  FpSetBlock(*this, 0, 1, 1, 0, 0);
  // The settlement commands read these same globals, which is how the panel's switches reach them.
  BindContourFlags(&g_nSettleIsoline, &g_nSettleCloud, &g_nSettleContour);
}

void CDlgSettle::DoDataExchange(CDataExchange* pDX) {
  CResultPanelBase::DoDataExchange(pDX);
  // m_nContent becomes the row of kSettleChoices, counted from the first radio button.
  DDX_Radio(pDX, kSettleChoices[0].id, m_nContent);
}

BOOL CDlgSettle::OnInitDialog() {
  CResultPanelBase::OnInitDialog();
  if (g_pDrawer != nullptr) {
    g_pDrawer->nDecimals = m_nDecimals;
    g_pDrawer->layer->ShowAll();
    // Follows ShowAll so that the panel's own switches have the last word on the layers.
    FpBlockToLayers(*this);
    g_pDrawer->layer->nShowLegend = m_nIsolines != 0 || m_nCloud != 0 ? 1 : 0;
  }
  return TRUE;
}

void CDlgSettle::EnableDrawOptions() {
  for (int id : {kFpEdges, kFpValues, kFpIsolines, kFpIsolineValues}) FpEnable(*this, id, true);
  // Filled contours and limits are offered only for row 1, the finite-element displacement, and
  // row 5, the added soil reaction. For the settlement isolines of row 0 both controls are greyed
  // out.
  const bool contours = m_nContent == 1 || m_nContent == 5;
  FpEnable(*this, kFpCloud, contours);
  FpEnable(*this, kFpSetLimit, contours);
}

CString CDlgSettle::DrawCommand() const {
  // No selection (-1) yields an empty string; row 0 yields ZoroZari_DrawCjZud.
  return m_nContent >= 0 && m_nContent < kContents ? CString(kSettleChoices[m_nContent].command) : CString();
}

void CDlgSettle::OnContentRadio() {
  UpdateData(TRUE);
  EnableDrawOptions();
  // Stored before the command runs, because the command draws with the options it finds at that
  // moment.
  StoreDrawOptions();
  RunPanelCommand(DrawCommand());
  ApplyResultLayers();
}

// Both buttons run fixed commands that do not depend on the selected content, so the controls are
// not read first.
void CDlgSettle::OnSettleDifference() { RunPanelCommand(L"ZoroZari_DrawCjCha"); }
void CDlgSettle::OnSettleStatement() { RunPanelCommand(L"ZoroZari_OutputMemberCJTxt"); }

// ---- punching --------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CDlgPunch, CResultPanelBase)
  ON_BN_CLICKED(15115, &CDlgPunch::OnCheckRadio)
  ON_BN_CLICKED(15122, &CDlgPunch::OnCheckRadio)
  ON_BN_CLICKED(15123, &CDlgPunch::OnCheckRadio)
  ON_BN_CLICKED(15116, &CDlgPunch::OnCheckRadio)
  ON_BN_CLICKED(15118, &CDlgPunch::OnCheckRadio)
  ON_BN_CLICKED(15187, &CDlgPunch::OnCheckRadio)
  ON_BN_CLICKED(15120, &CDlgPunch::OnCheckRadio)
  ON_BN_CLICKED(15110, &CDlgPunch::OnCheckRadio)
  ON_BN_CLICKED(15113, &CDlgPunch::OnCheckRadio)
  ON_BN_CLICKED(15121, &CDlgPunch::OnCheckRadio)
  ON_BN_CLICKED(15114, &CDlgPunch::OnCheckRadio)
  ON_BN_CLICKED(15117, &CDlgPunch::OnCheckRadio)
  ON_BN_CLICKED(15227, &CDlgPunch::OnCheckRadio)
  ON_BN_CLICKED(15111, &CDlgPunch::OnCheckRadio)
  ON_BN_CLICKED(15119, &CDlgPunch::OnCheckRadio)
  ON_BN_CLICKED(15251, &CDlgPunch::OnCheckRadio)
  ON_BN_CLICKED(15188, &CDlgPunch::OnCheckRadio)
  ON_BN_CLICKED(15225, &CDlgPunch::OnCheckRadio)
  ON_BN_CLICKED(15186, &CDlgPunch::OnCheckRadio)
  ON_BN_CLICKED(15226, &CDlgPunch::OnCheckRadio)
  ON_BN_CLICKED(15099, &CDlgPunch::OnStatement)
  ON_BN_CLICKED(15104, &CDlgPunch::OnRedraw)
END_MESSAGE_MAP()

CDlgPunch::CDlgPunch() : CResultPanelBase(kTemplate, FpNoBlock()) { RegisterForcePanelTemplates(); }

void CDlgPunch::DoDataExchange(CDataExchange* pDX) {
  CResultPanelBase::DoDataExchange(pDX);
  // A single index covers the drawn views at the head of the table as well as the statements after
  // them.
  DDX_Radio(pDX, kPunchChoices[0].id, m_nCheck);
}

BOOL CDlgPunch::OnInitDialog() {
  CResultPanelBase::OnInitDialog();
  // As for the beam force panel, FALSE leaves the focus where it is.
  return FALSE;
}

CString CDlgPunch::DrawCommand() const {
  // The range test also covers the state before any check is chosen.
  return m_nCheck >= 0 && m_nCheck < kChecks ? CString(kPunchChoices[m_nCheck].command) : CString();
}

void CDlgPunch::OnCheckRadio() {
  // Reads the radio into m_nCheck, without which the command of the previous choice would run.
  // With no option block in this panel there is nothing to store or apply around the command.
  UpdateData(TRUE);
  RunPanelCommand(DrawCommand());
}

void CDlgPunch::OnStatement() { RunPanelCommand(L"ZoroZari_OutputMemberInfoTxt"); }

void CDlgPunch::OnRedraw() {
  // A running interactive command is ended before the drawing is replaced. The switch set next is
  // needed because the settings are usually unchanged here, and NeedRedraw would otherwise only
  // regenerate the view.
  CommandFunc::AbortCurrentInteractive();
  g_bRedrawAll = 1;
  if (g_pDrawer != nullptr) RedrawCurrentRun(*g_pDrawer);
}

// Bypasses CResultPanelBase in the same way as the beam force panel.
void CDlgPunch::OnCancel() { CDllDialog::OnCancel(); }
