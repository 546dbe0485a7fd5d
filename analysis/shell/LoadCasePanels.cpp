/*
 * Builds two result panels, one for load drawings and one for reaction drawings, and the commands
 * that open them. A command sets the plan view, a drawing preset and the drawer's options, redraws
 * the run and then shows a panel by number. In the panel a kind radio refills the list, and a
 * click on a row copies the switches into the drawer and draws that row. Kinds 0 to 3 draw a
 * stored result, kinds 4 and 5 run a target command by name. Both panels share the global drawer
 * and the flag g_bRedrawAll, and both return early while there is no drawer.
 */
#include "shell/LoadCasePanels.h"
#include "shell/DrawingCommands.h"

#include <utility>
#include <vector>

#include "drawing/CZiziRedave.h"
#include "framework/CommandFunc.h"
#include "hostapi/VezaHost.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "model/CResult.h"
#include "model/MarkArrays.h"
#include "session/AnalysisStatus.h"
#include "shell/ResultPanels.h"
#include "session/ViewState.h"

namespace {

using ui::CtlKind;
using ui::DialogItem;

// Both templates give their list this same id, so the list helpers below work on either panel.
constexpr int kLcList = 15060;
constexpr int kLcKindIds[6] = {15004, 15005, 15007, 15009, 15292, 15293};
constexpr int kLcDecimals = 15184;
constexpr int kLcSetLimit = 15256;

// Parallel to kLcTargetCommands: a row's item data is the index into both arrays. The row Mx_max
// carries 2 and so runs kLcTargetCommands[2]. Keep the two in the same order.
const wchar_t* const kLcTargetRows[6] = {L"N_max", L"N_min", L"Mx_max", L"Mx_min", L"My_max", L"My_min"};
const wchar_t* const kLcTargetCommands[6] = {L"ZoroZari_DrawTargetN_max",  L"ZoroZari_DrawTargetN_min",
                                             L"ZoroZari_DrawTargetMx_max", L"ZoroZari_DrawTargetMx_min",
                                             L"ZoroZari_DrawTargetMy_max", L"ZoroZari_DrawTargetMy_min"};
// Entries 0 and 1 belong to the soil mode, 2 and 3 to the pile mode. The list shows one pair at a
// time, but the item data keeps the index into the full array, so the command lookup needs no
// mode.
const wchar_t* const kLcReactionTargetRows[4] = {L"Pmax", L"Pmin", L"Qmax", L"Qmin"};
const wchar_t* const kLcReactionTargetCommands[4] = {L"ZoroZari_DrawTargetMaxSoilR", L"ZoroZari_DrawTargetMinSoilR",
                                                     L"ZoroZari_DrawTargetMaxPileR", L"ZoroZari_DrawTargetMinPileR"};

const wchar_t* LcText(const wchar_t* en, const wchar_t* zh) { return QGetLanguageCode() == 1 ? en : zh; }
DialogItem LcRadio(int id, const wchar_t* en, const wchar_t* zh, bool first) {
  // WS_GROUP on the first radio starts a new group. DDX_Radio counts from that control up to the
  // next WS_GROUP, so the flag decides which radios share one index.
  return {id, CtlKind::Button, LcText(en, zh), static_cast<DWORD>(BS_AUTORADIOBUTTON | (first ? WS_GROUP : 0))};
}
DialogItem LcCheck(int id, const wchar_t* en, const wchar_t* zh) {
  return {id, CtlKind::Button, LcText(en, zh), BS_AUTOCHECKBOX};
}
DialogItem LcButton(int id, const wchar_t* en, const wchar_t* zh) { return {id, CtlKind::Button, LcText(en, zh), 0}; }
DialogItem LcGroup(const wchar_t* en, const wchar_t* zh) {
  return {IDC_STATIC, CtlKind::Button, LcText(en, zh), BS_GROUPBOX};
}
DialogItem LcLabel(const wchar_t* en, const wchar_t* zh) { return {IDC_STATIC, CtlKind::Static, LcText(en, zh), 0}; }

// The order of these radios defines m_nKind: 15004 gives 0 and 15293 gives 5. Other code relies on
// 0 meaning single load cases and on 4 and above meaning target combinations, so a radio added in
// between would shift those tests.
void LcAddKindRadios(std::vector<DialogItem>& items) {
  items.push_back(LcGroup(L"Current LoadCase/LoadCom", L"当前工况/组合"));
  items.push_back(LcRadio(15004, L"Load Case", L"单工况", true));
  items.push_back(LcRadio(15005, L"Basic Com", L"基本组合", false));
  items.push_back(LcRadio(15007, L"Stand Com", L"标准组合", false));
  items.push_back(LcRadio(15009, L"Quasi-permanent Comb", L"准永久组合", false));
  items.push_back(LcRadio(15292, L"Target Basic Com", L"[基本]目标组合", false));
  items.push_back(LcRadio(15293, L"Target Stand Com", L"[标准]目标组合", false));
}

void LcRegister(UINT id, std::vector<DialogItem> items) {
  ui::DialogTemplate tpl;
  tpl.id = id;
  tpl.items = std::move(items);
  ui::RegisterDialogTemplate(tpl);
}

void RegisterLoadCasePanelTemplates() {
  // The static initialiser runs the lambda once, however many panels are constructed. The language
  // is therefore read at the first construction, and a later change of language does not alter the
  // registered texts.
  static const bool registered = [] {
    std::vector<DialogItem> load{{kLcList, CtlKind::ListCtrl, L"", LVS_REPORT}};
    LcAddKindRadios(load);
    load.push_back(LcGroup(L"Draw Option", L"绘图选项"));
    load.push_back(LcLabel(L"Decimal retention", L"小数点保留位数"));
    load.push_back({kLcDecimals, CtlKind::Edit, L"", 0});
    load.push_back(LcCheck(15224, L"Live load by reduction", L"考虑活荷载按楼层折减"));
    load.push_back(LcCheck(15226, L"Earthquake moment coefficient of columns", L"考虑柱底地震弯矩放大系数"));
    load.push_back(LcCheck(15225, L"Moment by Height Diff", L"考虑高差引起的附加弯矩"));
    load.push_back(LcLabel(L"Line Load Show Style:", L"线荷载显示方式："));
    load.push_back(LcRadio(15232, L"Line Force [kN/m]", L"按平均力显示 [kN/m]", true));
    load.push_back(LcRadio(15233, L"Point Force [kN]", L"按荷载总值显示 [kN]", false));
    load.push_back(LcLabel(L"Load Show Style:", L"荷载显示方式："));
    load.push_back(LcRadio(15330, L"Column/Wall-Seg", L"按柱、墙肢显示", true));
    load.push_back(LcRadio(15331, L"Point/Line-Seg", L"按节点、线段显示", false));
    load.push_back(LcButton(15099, L"Count", L"围区统计"));
    load.push_back(LcButton(3, L"Apply", L"应用"));
    load.push_back(LcButton(15087, L"Close", L"关闭"));
    LcRegister(CDlgLoadCase::kTemplate, std::move(load));

    std::vector<DialogItem> reaction{{kLcList, CtlKind::ListCtrl, L"", LVS_REPORT}};
    LcAddKindRadios(reaction);
    reaction.push_back(LcGroup(L"Draw Option", L"绘图选项"));
    reaction.push_back(LcCheck(15018, L"Side", L"单元边线"));
    reaction.push_back(LcCheck(15267, L"Cloud", L"云图"));
    reaction.push_back(LcCheck(15202, L"Value", L"数值"));
    reaction.push_back(LcCheck(15203, L"isoline Value", L"等值线数值"));
    reaction.push_back(LcCheck(15201, L"isoline", L"等值线"));
    reaction.push_back(LcButton(kLcSetLimit, L"Set limit", L"指定界限绘制"));
    reaction.push_back(LcLabel(L"Decimal retention", L"小数点保留位数"));
    reaction.push_back({kLcDecimals, CtlKind::Edit, L"", 0});
    reaction.push_back(LcLabel(L"Beam Draw Style:", L"地基梁画法："));
    reaction.push_back(LcRadio(15187, L"Whole Stage", L"整段标注", true));
    reaction.push_back(LcRadio(15188, L"Segments", L"分段标注", false));
    reaction.push_back(LcCheck(15249, L"draw reaction force consider waterproof board load",
                               L"显示单工况反力时，\n考虑防水板荷载的影响"));
    reaction.push_back(LcCheck(15250, L"draw reaction force under dead-load before closure",
                               L"恒载工况显示后浇带合拢前的桩土反力"));
    reaction.push_back(LcButton(3, L"Apply", L"应用"));
    reaction.push_back(LcButton(15087, L"Close", L"关闭"));
    LcRegister(CDlgFanli::kTemplate, std::move(reaction));
    return true;
  }();
  (void)registered;
}

// A control that the panel's template lacks is skipped, so callers may pass an id without testing
// for it.
void LcEnable(CWnd& panel, int id, bool enable) {
  if (CWnd* w = panel.GetDlgItem(id)) w->EnableWindow(enable ? TRUE : FALSE);
}

// Item data of the first selected row; false when no row is selected.
bool LcSelectedRow(const CWnd& panel, DWORD_PTR& data) {
  const auto* list = static_cast<const CListCtrl*>(panel.GetDlgItem(kLcList));
  if (list == nullptr) return false;
  POSITION pos = list->GetFirstSelectedItemPosition();
  if (pos == nullptr) return false;
  // The item data has two meanings: a CResult pointer for kinds 0 to 3, an array index for the
  // target kinds. The caller must test m_nKind before using it.
  data = list->GetItemData(list->GetNextSelectedItem(pos));
  return true;
}

// Empties the list down to its columns and gives it one fresh column titled for the kind. Returns
// null when the control does not exist yet, and the callers then leave without filling.
CListCtrl* LcResetList(CWnd& panel, int kind) {
  auto* list = static_cast<CListCtrl*>(panel.GetDlgItem(kLcList));
  if (list == nullptr) return nullptr;
  // DeleteColumn(0) fails once no column is left, which ends the loop. Without it a refill would
  // put a further column beside the old one.
  while (list->DeleteColumn(0)) {
  }
  list->SetExtendedStyle(list->GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
  list->InsertColumn(0, kind == 0 ? L"选择当前工况" : L"选择当前组合", LVCFMT_LEFT, 500);
  list->DeleteAllItems();
  return list;
}

// Appends count names starting at first and stores the index in the whole array, not the row
// number. With first 2 and count 2, rows 0 and 1 carry the data 2 and 3.
void LcAddTargetRows(CListCtrl& list, const wchar_t* const* names, int first, int count) {
  for (int i = 0; i < count; ++i) {
    const int row = list.InsertItem(list.GetItemCount(), names[first + i]);
    list.SetItemData(row, static_cast<DWORD_PTR>(first + i));
  }
}

}  // namespace

// ---- load-case panel -------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CDlgLoadCase, CResultPanelBase)
  ON_BN_CLICKED(15004, &CDlgLoadCase::OnKindRadio)
  ON_BN_CLICKED(15005, &CDlgLoadCase::OnKindRadio)
  ON_BN_CLICKED(15007, &CDlgLoadCase::OnKindRadio)
  ON_BN_CLICKED(15009, &CDlgLoadCase::OnKindRadio)
  ON_BN_CLICKED(15292, &CDlgLoadCase::OnKindRadio)
  ON_BN_CLICKED(15293, &CDlgLoadCase::OnKindRadio)
  ON_NOTIFY(NM_CLICK, kLcList, &CDlgLoadCase::OnListClick)
  ON_BN_CLICKED(15232, &CDlgLoadCase::OnDisplayRadio)
  ON_BN_CLICKED(15233, &CDlgLoadCase::OnDisplayRadio)
  ON_BN_CLICKED(15330, &CDlgLoadCase::OnDisplayRadio)
  ON_BN_CLICKED(15331, &CDlgLoadCase::OnDisplayRadio)
  ON_BN_CLICKED(15099, &CDlgLoadCase::OnCount)
END_MESSAGE_MAP()

namespace {
// The load template has no isoline or cloud box, so both ids are set to 0 and the decimals edit is
// the one control named to the base class.
DrawOptionIds LcDecimalsOnly() {
  DrawOptionIds ids;
  ids.isolines = 0;
  ids.cloud = 0;
  ids.decimals = kLcDecimals;
  return ids;
}
}  // namespace

CDlgLoadCase::CDlgLoadCase() : CResultPanelBase(kTemplate, LcDecimalsOnly()) {
  // Registration runs in the constructor body, so the template is known before the dialog window
  // is created from it.
  RegisterLoadCasePanelTemplates();
  m_nDecimals = 1;
}

void CDlgLoadCase::DoDataExchange(CDataExchange* pDX) {
  CResultPanelBase::DoDataExchange(pDX);
  DDX_Radio(pDX, 15004, m_nKind);
  DDX_Check(pDX, 15224, m_nLiveReduction);
  DDX_Check(pDX, 15226, m_nQuakeFactor);
  DDX_Check(pDX, 15225, m_nHeightDiffMoment);
  // Index 0 is radio 15232 (average force) and 1 is 15233 (total value). The pair at 15330 works
  // the same way for m_nLoadByNode.
  DDX_Radio(pDX, 15232, m_nLineLoadTotal);
  DDX_Radio(pDX, 15330, m_nLoadByNode);
}

BOOL CDlgLoadCase::OnInitDialog() {
  CResultPanelBase::OnInitDialog();
  UpdateData(FALSE);
  return TRUE;
}

void CDlgLoadCase::SetMode(int mode) {
  // A repeated call with the same mode changes nothing, so the user's kind and switches survive.
  // m_nPrevMode starts at -1, which lets the first call with mode 0 or 1 through.
  if (mode == m_nPrevMode) return;
  m_nMode = mode;
  m_nPrevMode = mode;
  // Mode 0 starts with total values per column or wall limb, mode 1 with average force per node
  // and line segment.
  m_nLineLoadTotal = mode == 0 ? 1 : 0;
  m_nLoadByNode = mode == 0 ? 0 : 1;
  // The kind is synchronised first because the next two steps read m_nKind. UpdateData(FALSE)
  // comes last to bring the members set here to the controls.
  SyncResultKindRadio();
  UpdateEnabling();
  FillLoadCaseList();
  UpdateData(FALSE);
}

void CDlgLoadCase::UpdateEnabling() {
  for (int id : {15004, kLcDecimals, 15232, 15233}) LcEnable(*this, id, true);
  // In mode 1 the combination kinds and the load-style pair are disabled, which leaves single load
  // cases and keeps m_nLoadByNode at the 1 set by SetMode.
  for (int id : {15005, 15007, 15009, 15292, 15293, 15330, 15331}) LcEnable(*this, id, m_nMode == 0);
  // Live-load reduction and the earthquake factor can be changed for single load cases. For the
  // other kinds the boxes are greyed but keep their values, and DrawSelection still passes them
  // on.
  LcEnable(*this, 15224, m_nKind == 0);
  LcEnable(*this, 15226, m_nKind == 0);
}

void CDlgLoadCase::FillLoadCaseList() {
  CListCtrl* list = LcResetList(*this, m_nKind);
  if (list == nullptr) return;
  // The target kinds show the six fixed extreme names instead of results, with item data 0 to 5.
  if (m_nKind >= 4) {
    LcAddTargetRows(*list, kLcTargetRows, 0, 6);
    return;
  }
  // Superstructure loads leave out the case of type 113.
  AddResultRows(*list, m_nKind, true, m_nMode == 0 ? 113 : 0);
}

void CDlgLoadCase::DrawSelection() {
  CZiziRedave* d = g_pDrawer;
  if (d == nullptr) return;
  // The switches go into the drawer before the selection is looked at, so they are stored even
  // when no row is selected.
  d->nDecimals = m_nDecimals;
  d->bLiveLoadReduced = m_nLiveReduction;
  d->bQuakeMomentCoef = m_nQuakeFactor;
  d->bLineLoadAsForce = m_nLineLoadTotal;
  d->bWallLoadByMesh = m_nLoadByNode;
  d->momentByHeightDiff = m_nHeightDiffMoment;
  DWORD_PTR data = 0;
  const bool selected = LcSelectedRow(*this, data);
  if (m_nKind >= 4) {
    // Kinds 4 and 5 become target kinds 1 (basic) and 2 (standard). This is set before the command
    // runs so that it is already in place then.
    d->targetCombKind = m_nKind - 3;
    if (selected && data < 6) {
      g_bRedrawAll = 1;
      RunPanelCommand(kLcTargetCommands[data]);
    }
    return;
  }
  // Below kind 4 the data is taken as a CResult pointer. With no row selected it is still 0, so r
  // is null and the tests below catch it.
  const auto* r = reinterpret_cast<const CResult*>(data);
  CBasePrinter& s = *d->printer;
  if (m_nMode == 0) {
    // In mode 0 a missing row leaves before a preset is chosen, so the printer keeps its former
    // option. With a row, nSet and nType select one of three presets.
    if (!selected || r == nullptr) {
      QEnsureFloatingVisual();
      return;
    }
    if (r->nSet == 0 && r->nType == 111)
      s.SetOption_Floate();
    else if (r->nSet == 0 && r->nType == 112)
      s.SetOption_Floate_kf();
    else
      s.SetOption_UpsideLoad();
  } else {
    s.nDrawKind = 202;
  }
  if (selected && r != nullptr) {
    // Number and set together name the result to draw, because a load case and a combination may
    // have the same number.
    d->nCurResult = r->nNumber;
    d->nCurResultKind = r->nSet;
    RedrawCurrentRun(*d);
  }
  QEnsureFloatingVisual();
}

void CDlgLoadCase::OnKindRadio() {
  // The radio must be read into m_nKind first, since the list and the enabling both depend on it.
  // Nothing is drawn until a row is clicked.
  UpdateData(TRUE);
  FillLoadCaseList();
  UpdateEnabling();
}

void CDlgLoadCase::OnListClick(NMHDR* /*pNMHDR*/, LRESULT* /*pResult*/) {
  UpdateData(TRUE);
  DrawSelection();
}

void CDlgLoadCase::ApplyDrawOptions() {
  // The old values are kept aside because UpdateData(TRUE) overwrites the members, and the
  // comparison below needs both.
  const int decimals = m_nDecimals;
  const int checks[3] = {m_nLiveReduction, m_nQuakeFactor, m_nHeightDiffMoment};
  const int radios[2] = {m_nLineLoadTotal, m_nLoadByNode};
  UpdateData(TRUE);
  const bool othersSame = checks[0] == m_nLiveReduction && checks[1] == m_nQuakeFactor &&
                          checks[2] == m_nHeightDiffMoment && radios[0] == m_nLineLoadTotal && radios[1] == m_nLoadByNode;
  // A change of decimals by itself counts when the new value is not negative: 1 to 2 redraws, 1 to
  // -1 returns here. A change in one of the other five switches redraws in either case.
  if (othersSame && (decimals == m_nDecimals || m_nDecimals < 0)) return;
  g_bRedrawAll = 1;
  DrawSelection();
}

void CDlgLoadCase::OnCount() { RunPanelCommand(L"ZoroZari_CalcuLoad"); }

// ---- reaction panel --------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CDlgFanli, CResultPanelBase)
  ON_BN_CLICKED(15004, &CDlgFanli::OnKindRadio)
  ON_BN_CLICKED(15005, &CDlgFanli::OnKindRadio)
  ON_BN_CLICKED(15007, &CDlgFanli::OnKindRadio)
  ON_BN_CLICKED(15009, &CDlgFanli::OnKindRadio)
  ON_BN_CLICKED(15292, &CDlgFanli::OnKindRadio)
  ON_BN_CLICKED(15293, &CDlgFanli::OnKindRadio)
  ON_NOTIFY(NM_CLICK, kLcList, &CDlgFanli::OnListClick)
  ON_BN_CLICKED(15201, &CDlgFanli::OnReactionContourCheck)
  ON_BN_CLICKED(15267, &CDlgFanli::OnReactionContourCheck)
  ON_BN_CLICKED(15187, &CDlgFanli::OnBeamWhole)
  ON_BN_CLICKED(15188, &CDlgFanli::OnBeamSegments)
  ON_BN_CLICKED(15087, &CDlgFanli::OnCloseReaction)
END_MESSAGE_MAP()

namespace {
// Names the reaction panel's controls to the base class. For the beam style the first radio of the
// pair, 15187, is enough, as the radio index follows from it.
DrawOptionIds LcReactionIds() {
  DrawOptionIds ids;
  ids.edges = 15018;
  ids.values = 15202;
  ids.isolines = 15201;
  ids.isolineValues = 15203;
  ids.cloud = 15267;
  ids.decimals = kLcDecimals;
  ids.beamWhole = 15187;
  return ids;
}
}  // namespace

CDlgFanli::CDlgFanli() : CResultPanelBase(kTemplate, LcReactionIds()) {
  RegisterLoadCasePanelTemplates();
  SetBlock(0, 1, 1, 0, 0);
  // These two values equal the ones OpenReactionView writes into the drawer, so the panel and the
  // first drawing agree.
  m_nDecimals = 0;
  m_nBeamStyle = 1;
}

void CDlgFanli::DoDataExchange(CDataExchange* pDX) {
  CResultPanelBase::DoDataExchange(pDX);
  DDX_Radio(pDX, 15004, m_nKind);
  DDX_Check(pDX, 15249, m_nWithFsbLoad);
  DDX_Check(pDX, 15250, m_nDeadBeforeClosure);
}

BOOL CDlgFanli::OnInitDialog() {
  CResultPanelBase::OnInitDialog();
  // The starting values are pushed into the drawer so that the later comparison in
  // TestDrawOptionChanges begins from equal states. The legend is switched on when isolines or the
  // cloud are on.
  if (g_pDrawer != nullptr) {
    g_pDrawer->nDecimals = m_nDecimals;
    g_pDrawer->nBeamDrawStyle = m_nBeamStyle;
    g_pDrawer->bReactionWithFsbLoad = m_nWithFsbLoad;
    g_pDrawer->bReactionDeadBeforeClosure = m_nDeadBeforeClosure;
    ShowBlockOnLayers()->nShowLegend = m_nIsolines != 0 || m_nCloud != 0 ? 1 : 0;
  }
  UpdateData(FALSE);
  return TRUE;
}

void CDlgFanli::SetMode(int mode) {
  if (mode == m_nPrevMode) return;
  m_nMode = mode;
  m_nPrevMode = mode;
  SyncResultKindRadio();
  // Side lines, cloud and limits are for soil reactions. Isolines and their values are also open
  // for pile reactions, and in mode 2 plain values remain as the enabled drawing box.
  const bool soil = mode == 0;
  LcEnable(*this, 15018, soil);
  LcEnable(*this, 15202, true);
  LcEnable(*this, 15201, mode != 2);
  LcEnable(*this, 15203, mode != 2);
  LcEnable(*this, 15267, soil);
  LcEnable(*this, kLcSetLimit, soil);
  FillReactionList();
  UpdateData(FALSE);
}

void CDlgFanli::FillReactionList() {
  if (m_nKind < 4) {
    FillResultList();
    return;
  }
  CListCtrl* list = LcResetList(*this, m_nKind);
  if (list == nullptr) return;
  // Soil gets Pmax and Pmin, piles get Qmax and Qmin. In mode 2 neither test holds and the target
  // list stays empty.
  if (m_nMode == 0) LcAddTargetRows(*list, kLcReactionTargetRows, 0, 2);
  if (m_nMode == 1) LcAddTargetRows(*list, kLcReactionTargetRows, 2, 2);
}

void CDlgFanli::DrawReaction() {
  CZiziRedave* d = g_pDrawer;
  if (d == nullptr) return;
  DWORD_PTR data = 0;
  const bool selected = LcSelectedRow(*this, data);
  // Target kinds end here after their command, so the printer presets further down apply to stored
  // results.
  if (m_nKind >= 4) {
    d->targetCombKind = m_nKind - 3;
    if (selected && data < 4) {
      g_bRedrawAll = 1;
      RunPanelCommand(kLcReactionTargetCommands[data]);
    }
    return;
  }
  CBasePrinter& s = *d->printer;
  if (m_nMode == 0) {
    s.SetOption_SoilR();
    // Set after the preset so that the panel's cloud box has the last word.
    s.bCloud = m_nCloud;
  } else if (m_nMode == 1) {
    s.SetOption_PileR();
  } else {
    s.SetOption_PileH();
  }
  const auto* r = reinterpret_cast<const CResult*>(data);
  if (selected && r != nullptr) {
    d->nCurResult = r->nNumber;
    d->nCurResultKind = r->nSet;
    RedrawCurrentRun(*d);
  }
  QEnsureFloatingVisual();
}

void CDlgFanli::OnKindRadio() {
  // The enabled controls of this panel do not depend on the kind, so refilling the list is enough.
  UpdateData(TRUE);
  FillReactionList();
}

void CDlgFanli::OnListClick(NMHDR* /*pNMHDR*/, LRESULT* /*pResult*/) {
  UpdateData(TRUE);
  // The options are stored before the draw because the drawing reads them from the drawer. Limit
  // mode is left, and the layers and the contour dialog follow after the draw.
  StoreDrawOptions();
  m_nLimitMode = 0;
  g_bRedrawAll = 1;
  DrawReaction();
  ApplyResultLayers();
  HandRangeToContourDialog();
}

void CDlgFanli::TestDrawOptionChanges() {
  CResultPanelBase::TestDrawOptionChanges();
  if (g_pDrawer == nullptr) return;
  // Compares the panel with the drawer, so it must run before StoreDrawOptions makes the two
  // equal. A change in either switch alters the reaction values and asks for a full redraw.
  if (m_nWithFsbLoad != g_pDrawer->bReactionWithFsbLoad ||
      m_nDeadBeforeClosure != g_pDrawer->bReactionDeadBeforeClosure) {
    m_bRedrawNeeded = 1;
    g_bRedrawAll = 1;
  }
}

void CDlgFanli::StoreDrawOptions() {
  CResultPanelBase::StoreDrawOptions();
  if (g_pDrawer == nullptr) return;
  g_pDrawer->bReactionWithFsbLoad = m_nWithFsbLoad;
  g_pDrawer->bReactionDeadBeforeClosure = m_nDeadBeforeClosure;
}

void CDlgFanli::ApplyDrawOptions() {
  // Test, then store, then draw. Storing first would hide the changes, and drawing first would use
  // the old options. A change of layers alone skips the redraw and goes straight to
  // ApplyResultLayers.
  TestDrawOptionChanges();
  StoreDrawOptions();
  if (m_bRedrawNeeded != 0) DrawReaction();
  if (m_bLayersChanged != 0) ApplyResultLayers();
  RefreshOptionPanel();
}

void CDlgFanli::OnReactionContourCheck() {
  UpdateData(TRUE);
  // Limits apply to a contour or cloud, so the button needs one of the two boxes checked as well
  // as the soil mode.
  LcEnable(*this, kLcSetLimit, (m_nIsolines != 0 || m_nCloud != 0) && m_nMode == 0);
}

void CDlgFanli::OnCloseReaction() {
  // The contour range dialog works with this panel's result, so it is closed before the panel.
  CloseContourRangeDialog();
  ClosePanel();
}

// ---- opening commands ------------------------------------------------------------------------

namespace {

// Shared opening steps of the two load views. The preset is a pointer to a CBasePrinter method,
// and addition selects panel 8 instead of 7.
void LcLoadView(void (CBasePrinter::*preset)(), bool addition) {
  CZiziRedave* d = g_pDrawer;
  if (d == nullptr || g_pCurModel == nullptr) return;
  SetPlanViewMode();
  (d->printer.get()->*preset)();
  d->layer->ShowAll();
  if (addition)
    d->SelectDeadCase(*g_pCurModel);
  else
    d->SelectDeadCaseIfNone(*g_pCurModel);
  // Decimals and the two factors match the starting members of CDlgLoadCase, and the line-load
  // style matches what SetMode chooses: 1 for mode 0, 0 for additional loads.
  d->nDecimals = 1;
  d->bLiveLoadReduced = 1;
  d->bQuakeMomentCoef = 1;
  d->bLineLoadAsForce = addition ? 0 : 1;
  RedrawCurrentRun(*d);
  ShowResultPanel(addition ? 8 : 7);
}

}  // namespace

void OpenReactionView(void (CBasePrinter::*preset)(), int panel) {
  CZiziRedave* d = g_pDrawer;
  if (d == nullptr || g_pCurModel == nullptr) return;
  SetPlanViewMode();
  d->nDecimals = 0;
  d->nBeamDrawStyle = 1;
  d->bReactionWithFsbLoad = 0;
  d->bReactionDeadBeforeClosure = 0;
  // The combination lists are built before a standard combination is fetched for the first
  // drawing.
  BuildCombKindLists();
  d->GetStandardComb(*g_pCurModel);
  (d->printer.get()->*preset)();
  CBaseLayer& l = *d->layer;
  // ShowAll comes first because it would undo the exceptions. Panel 15 keeps the plate elements,
  // other panels hide them, and panel 13 also hides both pile layers.
  l.ShowAll();
  if (panel != 15) l.nShowPlateElements = 0;
  if (panel == 13) {
    l.nShowPiles = 0;
    l.nShowCapPiles = 0;
  }
  RedrawCurrentRun(*d);
  ShowResultPanel(panel);
}

void Cmd_DrawUpsideLoad() { LcLoadView(&CBasePrinter::SetOption_UpsideLoad, false); }
void Cmd_DrawAdditionLoad() { LcLoadView(&CBasePrinter::SetOption_AdditionLoad, true); }
void Cmd_DrawPileH() { OpenReactionView(&CBasePrinter::SetOption_PileH, 15); }
