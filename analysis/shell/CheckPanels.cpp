/*
 * Drives two docked panels that redraw the plan for the result picked in their list. Both
 * constructors register their dialog template, and both opening methods compare m_nPrevMode with
 * the requested mode, so its start value of -1 forces the set-up at first opening. User actions
 * then read the controls with UpdateData(TRUE), write the selected row's number and set into
 * g_pDrawer and draw: the centroid panel runs a command from its choice table, the shape panel
 * sets layer flags and redraws the contour view. Without g_pDrawer or a selected row, neither
 * draws.
 */
#include "shell/CheckPanels.h"
#include "shell/DrawingCommands.h"

#include "common/ComFunc.h"
#include "drawing/CZiziRedave.h"
#include "framework/CommandFunc.h"
#include "graphics/GraphicFunc.h"
#include "hostapi/VezaHost.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "model/CResult.h"
#include "reports/raft/CRaftTxt.h"
#include "stages/CurrentRun.h"
#include "session/AnalysisStatus.h"
#include "shell/CheckPanelsKit.h"
#include "session/DriverEntries.h"
#include "shell/ResultPanels.h"
#include "session/ViewState.h"
#include "stages/CurrentRun.h"

namespace {

constexpr int kCcList = 15060;

// A row's position is the value of m_nCheck: the radios are created in this order and DDX_Radio
// counts them from the first id, so 2 means 15226 although the ids are not in sequence. A new row
// also needs kChecks raised and an entry in the message map.
const panelkit::Choice kCenterChoices[CDlgCenterCheck::kChecks] = {
    {15222, L"Raft Gravity Center", L"【筏板】重心校核", L"ZoroZari_RaftCenterCheck"},
    {15223, L"Piled Raft Gravity Center", L"【桩筏】重心校核", L"ZoroZari_PileCenterCheck"},
    {15226, L"Pile Cap Gravity Center", L"【桩承台】重心校核", L"ZoroZari_DaisCenterCheck"},
    {15224, L"Piles Gravity Center", L" 群桩重心[选桩]", L"ZoroZari_PileCenterCalcu"},
    {15225, L"Loads Center", L" 荷载中心[选柱、墙]", L"ZoroZari_LoadCenterCalcu"},
};

void RegisterCenterCheckTemplate() {
  std::vector<ui::DialogItem> items{panelkit::List(kCcList)};
  panelkit::AddKindRadios(items, L"Current LdCase/LdCom", L"当前工况/组合", L"Basic Comb", L"Stand Comb");
  items.push_back(panelkit::Group(L"Graph", L"绘图"));
  // The first of these radios carries WS_GROUP, which ends the kind group begun at 15004. Without
  // it DDX_Radio would count both sets of radios as one.
  panelkit::AddChoices(items, kCenterChoices, CDlgCenterCheck::kChecks);
  items.push_back(panelkit::Group(L"Calculations", L"计算书"));
  items.push_back(panelkit::Button(15104, L"Raft Gravity Center", L"【筏板】重心校核"));
  items.push_back(panelkit::Button(15105, L"Piled Raft Gravity Center", L"【桩筏】重心校核"));
  items.push_back(panelkit::Button(15106, L"Pile Cap Gravity Center", L"【桩承台】重心校核"));
  items.push_back(panelkit::Button(15087, L"Close", L"关闭"));
  panelkit::Register(CDlgCenterCheck::kTemplate, std::move(items));
}

void RegisterShapeTemplate() {
  std::vector<ui::DialogItem> items{panelkit::List(kCcList)};
  panelkit::AddKindRadios(items, L"Current LoadCase/LoadCom", L"当前工况/组合", L"Basic Com", L"Stand Com");
  items.push_back(panelkit::Group(L"Draw Option", L"绘图选项"));
  items.push_back(panelkit::Check(15267, L"Cloud", L"云图"));
  items.push_back(panelkit::Check(15202, L"Value", L"数值"));
  items.push_back(panelkit::Check(15045, L"Base Draw", L"底图"));
  items.push_back(panelkit::Label(L"Ratio", L"放大比例"));
  items.push_back(panelkit::Edit(15270));
  items.push_back(panelkit::Label(L"Decimal retention", L"小数点保留位数"));
  items.push_back(panelkit::Edit(15184));
  items.push_back(panelkit::Button(3, L"Apply", L"应用"));
  items.push_back(panelkit::Button(15087, L"Close", L"关闭"));
  panelkit::Register(CDlgDisShape::kTemplate, std::move(items));
}

// An id of 0 stands for a control the template does not have, here the isoline and cloud boxes.
DrawOptionIds CenterCheckIds() {
  DrawOptionIds ids;
  ids.isolines = 0;
  ids.cloud = 0;
  return ids;
}

DrawOptionIds ShapeIds() {
  DrawOptionIds ids;
  ids.isolines = 0;
  ids.values = 15202;
  ids.cloud = 15267;
  ids.decimals = 15184;
  return ids;
}

}  // namespace

// Cuts from the minus sign up to and including the three characters after "浮". In
// "1.0恒-1.0浮(低)+1.0活", p is 8 and q is 4; the length of 17 leaves a tail of 17 - 8 - 4 = 5
// characters, so the result is "1.0恒+1.0活".
CString TrimBuoyancyTerm(const CString& text) {
  const int p = ReadTxt::FindKeyWordsPos(L"浮", text, 0);
  if (p < 6) return text;
  // The search for the minus starts at most ten characters before "浮", so that a minus of a much
  // earlier term is not taken. A minus found only behind "浮" leaves the text unchanged.
  const int q = ReadTxt::FindKeyWordsPos(L"-", text, p - 10 < 0 ? 0 : p - 10);
  if (q < 0 || q > p) return text;
  const int tail = text.GetLength() - p - 4;
  return text.Left(q) + (tail > 0 ? text.Right(tail) : CString());
}

void ShowRaftCenterCheckReport() {
  if (g_pCurModel == nullptr) return;
  CRaftTxt txt;
  txt.ShowCenterCheckReport(CurrentRunContext());
}

void ShowPileRaftCenterCheckReport() {
  if (g_pCurModel == nullptr) return;
  CRaftTxt txt;
  txt.ShowPileCenterCheckReport(CurrentRunContext());
}

// ---- centroid checks -------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CDlgCenterCheck, CResultPanelBase)
  ON_BN_CLICKED(15004, &CDlgCenterCheck::OnCenterKind)
  ON_BN_CLICKED(15005, &CDlgCenterCheck::OnCenterKind)
  ON_BN_CLICKED(15007, &CDlgCenterCheck::OnCenterKind)
  ON_BN_CLICKED(15009, &CDlgCenterCheck::OnCenterKind)
  ON_BN_CLICKED(15222, &CDlgCenterCheck::OnCenterDraw)
  ON_BN_CLICKED(15223, &CDlgCenterCheck::OnCenterDraw)
  ON_BN_CLICKED(15226, &CDlgCenterCheck::OnCenterDraw)
  ON_BN_CLICKED(15224, &CDlgCenterCheck::OnCenterDraw)
  ON_BN_CLICKED(15225, &CDlgCenterCheck::OnCenterDraw)
  ON_NOTIFY(NM_CLICK, kCcList, &CDlgCenterCheck::OnCenterListClick)
  ON_BN_CLICKED(15104, &CDlgCenterCheck::OnRaftReport)
  ON_BN_CLICKED(15105, &CDlgCenterCheck::OnPileRaftReport)
  ON_BN_CLICKED(15106, &CDlgCenterCheck::OnDaisReport)
END_MESSAGE_MAP()

CDlgCenterCheck::CDlgCenterCheck() : CResultPanelBase(kTemplate, CenterCheckIds()) {
  RegisterCenterCheckTemplate();
  // Index 3 is the fourth kind radio, 15009, so the panel starts on the quasi-permanent
  // combinations.
  m_nKind = 3;
}

void CDlgCenterCheck::DoDataExchange(CDataExchange* pDX) {
  CResultPanelBase::DoDataExchange(pDX);
  DDX_Radio(pDX, 15004, m_nKind);
  DDX_Radio(pDX, kCenterChoices[0].id, m_nCheck);
}

BOOL CDlgCenterCheck::OnInitDialog() {
  CResultPanelBase::OnInitDialog();
  return TRUE;
}

// The set-up block runs once per panel object; later openings keep the user's kind, check and row.
// UpdateData(FALSE) has to come before the UpdateData(TRUE) below, which would otherwise read the
// old control states back over the members just set.
void CDlgCenterCheck::OpenForCheck() {
  if (m_nPrevMode != 0) {
    m_nMode = 0;
    m_nPrevMode = 0;
    m_nCheck = 0;
    SyncResultKindRadio();
    FillCenterList();
    UpdateData(FALSE);
  }
  UpdateData(TRUE);
  DrawCenterCheck();
}

// FillResultList writes the rows with their full text, so the trimming has to follow it each time.
// Only the shown text changes: the CResult pointer in the item data stays, and it also tells
// combinations (nSet 1) from load cases.
void CDlgCenterCheck::FillCenterList() {
  FillResultList();
  auto* list = static_cast<CListCtrl*>(GetDlgItem(kCcList));
  if (list == nullptr) return;
  for (int row = 0; row < list->GetItemCount(); ++row) {
    const auto* r = reinterpret_cast<const CResult*>(list->GetItemData(row));
    if (r != nullptr && r->nSet == 1) list->SetItemText(row, 0, TrimBuoyancyTerm(list->GetItemText(row, 0)));
  }
}

// An index outside the table, such as the -1 that DDX_Radio gives when no radio is checked, yields
// an empty command.
CString CDlgCenterCheck::DrawCommand() const {
  return m_nCheck >= 0 && m_nCheck < kChecks ? CString(kCenterChoices[m_nCheck].command) : CString();
}

// A command still waiting for picks is aborted first, even when no row is selected. The drawer's
// current result is set before the command is run, so that the command works on the chosen row.
void CDlgCenterCheck::DrawCenterCheck() {
  CommandFunc::AbortCurrentInteractive();
  const CResult* r = GetSelectedListData();
  if (r == nullptr || g_pDrawer == nullptr) return;
  g_pDrawer->nCurResult = r->nNumber;
  g_pDrawer->nCurResultKind = r->nSet;
  RunPanelCommand(DrawCommand());
}

// Changing the kind only refills the list; the picture stays until a row or a check radio is
// clicked. The controls are read first because the list depends on the new m_nKind.
void CDlgCenterCheck::OnCenterKind() {
  UpdateData(TRUE);
  FillCenterList();
}

void CDlgCenterCheck::OnCenterDraw() {
  UpdateData(TRUE);
  DrawCenterCheck();
}

// Enter draws instead of closing the panel, since the base handler is not called.
void CDlgCenterCheck::OnOK() { OnCenterDraw(); }

void CDlgCenterCheck::OnCenterListClick(NMHDR* /*pNMHDR*/, LRESULT* /*pResult*/) { OnCenterDraw(); }

void CDlgCenterCheck::OnRaftReport() {
  UpdateData(TRUE);
  ShowRaftCenterCheckReport();
}

void CDlgCenterCheck::OnPileRaftReport() {
  UpdateData(TRUE);
  ShowPileRaftCenterCheckReport();
}

void CDlgCenterCheck::OnDaisReport() {
  UpdateData(TRUE);
  if (g_pCurModel == nullptr) return;
  BuildCombKindLists();
  ShowDaisCenterCheckReport(CurrentRunContext());
}

// The quasi-permanent combination is made current before the panel opens, which matches the list
// kind the panel starts with.
void Cmd_BaseCenterCheck() {
  if (g_pDrawer == nullptr || g_pCurModel == nullptr) return;
  SetPlanViewMode();
  g_pDrawer->GetQuasiComb(*g_pCurModel);
  ShowResultPanel(27);
}

// ---- deformed shapes -------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CDlgDisShape, CResultPanelBase)
  ON_BN_CLICKED(15004, &CDlgDisShape::OnListKindRadio)
  ON_BN_CLICKED(15005, &CDlgDisShape::OnListKindRadio)
  ON_BN_CLICKED(15007, &CDlgDisShape::OnListKindRadio)
  ON_BN_CLICKED(15009, &CDlgDisShape::OnListKindRadio)
  ON_NOTIFY(NM_CLICK, kCcList, &CDlgDisShape::OnShapeListClick)
END_MESSAGE_MAP()

CDlgDisShape::CDlgDisShape() : CResultPanelBase(kTemplate, ShapeIds()) {
  RegisterShapeTemplate();
  m_nKind = 0;
  m_nEdges = 1;
  m_nValues = 0;
  m_nCloud = 1;
  m_nDecimals = 0;
}

void CDlgDisShape::DoDataExchange(CDataExchange* pDX) {
  CResultPanelBase::DoDataExchange(pDX);
  DDX_Text(pDX, 15270, m_dScale);
  DDX_Check(pDX, 15045, m_nBaseDrawing);
}

// Hands the panel's start values to the drawer, so that its layer flags, decimals and scale agree
// with the controls before the first drawing.
BOOL CDlgDisShape::OnInitDialog() {
  CResultPanelBase::OnInitDialog();
  if (g_pDrawer != nullptr) {
    g_pDrawer->nDecimals = m_nDecimals;
    g_pDrawer->cloudScale = m_dScale;
    CBaseLayer& l = *g_pDrawer->layer;
    l.nShowPlateElements = m_nEdges;
    l.nShowValues1 = m_nValues;
    l.nShowCloud = m_nCloud;
    l.nShowLegend = 1;
  }
  return TRUE;
}

// Prepares the panel without drawing. In mode 0 the user picks the kind and the row; in mode 1 the
// list and the four kind radios are greyed. m_nMode is set before the list is filled, and the
// closing UpdateData(FALSE) shows the members in the controls.
void CDlgDisShape::OpenShape(int mode) {
  if (m_nPrevMode != mode) {
    m_nMode = mode;
    m_nPrevMode = mode;
  }
  SyncResultKindRadio();
  const bool free = m_nMode == 0;
  for (int id : {kCcList, 15004, 15005, 15007, 15009}) panelkit::Enable(*this, id, free);
  FillResultList();
  UpdateData(FALSE);
}

// Makes a full drawing of the selected row as filled contours without isolines. Plate elements and
// legend are switched on regardless of the options, while values and cloud follow their boxes.
// With no row selected the flags are still updated, but nothing is redrawn and m_nShapeDrawings
// does not rise.
void CDlgDisShape::DrawShape() {
  if (g_pDrawer == nullptr) return;
  CBaseLayer& l = *g_pDrawer->layer;
  l.nShowPlateElements = 1;
  l.nShowValues1 = m_nValues;
  l.nShowLegend = 1;
  l.nShowCloud = m_nCloud;
  g_pDrawer->printer->bCloud = 1;
  g_pDrawer->printer->bIsoline = 0;
  if (const CResult* r = GetSelectedListData()) {
    g_pDrawer->nCurResult = r->nNumber;
    g_pDrawer->nCurResultKind = r->nSet;
    g_bRedrawAll = 1;
    RedrawCurrentContourView(*g_pDrawer, m_nBaseDrawing);
    ++m_nShapeDrawings;
  }
  QEnsureFloatingVisual();
}

void CDlgDisShape::OnShapeListClick(NMHDR* /*pNMHDR*/, LRESULT* /*pResult*/) {
  UpdateData(TRUE);
  DrawShape();
}

// Switches the layers of the picture already drawn, which spares a redraw. The layer flags are
// updated as well, so that the next full drawing starts from the same choice of values and cloud.
// Regen comes last to bring the switched layers to the screen.
void CDlgDisShape::ApplyShapeLayers() {
  if (g_pDrawer == nullptr) return;
  CBaseLayer& l = *g_pDrawer->layer;
  l.nShowPlateElements = 1;
  l.nShowLegend = 1;
  l.nShowValues1 = m_nValues;
  l.nShowCloud = m_nCloud;
  GraphicFunc::SetLayerProperty(l.plateLayer, 1, m_nEdges);
  GraphicFunc::SetLayerProperty(l.resultLayer, 1, m_nValues);
  GraphicFunc::SetLayerProperty(l.legendLayer, 1, 1);
  GraphicFunc::SetLayerProperty(l.cloudLayer, 1, m_nCloud);
  GraphicFunc::Regen();
}

void CDlgDisShape::ApplyDrawOptions() {
  // The old values are kept because UpdateData(TRUE) overwrites the members, and the comparison
  // below decides how much work is needed. Changing decimals from 0 to 2 gives a full redraw; only
  // unticking the cloud box gives a layer switch.
  const int decimals = m_nDecimals;
  const int edges = m_nEdges;
  const int values = m_nValues;
  const double scale = m_dScale;
  const int cloud = m_nCloud;
  const int base = m_nBaseDrawing;
  UpdateData(TRUE);
  // A negative number of decimals neither counts as a change nor reaches the drawer.
  const bool decimalsChanged = m_nDecimals != decimals && m_nDecimals >= 0;
  const bool scaleChanged = m_dScale - scale > 1e-10 || scale - m_dScale > 1e-10;
  if (decimalsChanged || scaleChanged || m_nBaseDrawing != base) {
    if (g_pDrawer != nullptr) {
      if (m_nDecimals >= 0) g_pDrawer->nDecimals = m_nDecimals;
      g_pDrawer->cloudScale = m_dScale;
      g_pDrawer->printer->bCloud = 1;
    }
    // Covers a values or cloud box changed in the same step too, since DrawShape copies both into
    // the layer flags.
    DrawShape();
  } else if (m_nEdges != edges || m_nValues != values || m_nCloud != cloud) {
    ApplyShapeLayers();
  }
  RefreshOptionPanel();
}
