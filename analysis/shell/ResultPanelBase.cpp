/*
 * Moves a docked panel's draw options between its controls, the drawer and the drawer's layers,
 * and fills the panel's result list. Apply compares the controls with the drawer, stores them, and
 * then runs the drawing command, switches layer visibility, or does both. The drawer, its draw
 * state and its layer flags are the shared record of what is on screen, so the comparison must
 * come before the store. Most entry points return quietly when g_pDrawer is null.
 */
#include "shell/ResultPanelBase.h"

#include <cmath>

#include "drawing/CZiziRedave.h"
#include "framework/CommandFunc.h"
#include "graphics/GraphicFunc.h"
#include "hostapi/VezaHost.h"
#include "model/CBaseModel.h"
#include "model/CResult.h"
#include "model/MarkArrays.h"
#include "session/AnalysisStatus.h"
#include "shell/ResultPanels.h"
#include "ui/QControlBar.h"

namespace {

constexpr int kResultList = 15060;
// The position in this array is the kind kept in m_nKind, so 15007 at index 2 means kind 2.
// Reordering the ids would change which results a radio lists.
constexpr int kKindRadios[4] = {15004, 15005, 15007, 15009};

CBasePrinter* PanelDrawState() { return g_pDrawer != nullptr ? g_pDrawer->printer.get() : nullptr; }

// Index of the checked kind radio; -1 none.
int CheckedKindRadio(const CWnd& panel) {
  for (int i = 0; i < 4; ++i)
    if (panel.IsDlgButtonChecked(kKindRadios[i]) != 0) return i;
  return -1;
}

}  // namespace

BEGIN_MESSAGE_MAP(CResultPanelBase, CDllDialog)
  ON_BN_CLICKED(3, &CResultPanelBase::OnApply)
  ON_BN_CLICKED(15087, &CResultPanelBase::OnClosePanel)
  ON_BN_CLICKED(15256, &CResultPanelBase::OnSetLimit)
  ON_BN_CLICKED(15201, &CResultPanelBase::OnContourCheck)
  ON_BN_CLICKED(15267, &CResultPanelBase::OnContourCheck)
END_MESSAGE_MAP()

CResultPanelBase::CResultPanelBase(UINT nIDTemplate, DrawOptionIds ids) : CDllDialog(nIDTemplate), m_ids(ids) {
  m_brushBk.CreateSolidBrush(QGetDockPanelBkColor());
}

// An id of 0 must be skipped, because DDX on a control that the dialog lacks raises an exception.
void CResultPanelBase::DoDataExchange(CDataExchange* pDX) {
  if (m_ids.edges != 0) DDX_Check(pDX, m_ids.edges, m_nEdges);
  if (m_ids.values != 0) DDX_Check(pDX, m_ids.values, m_nValues);
  if (m_ids.isolines != 0) DDX_Check(pDX, m_ids.isolines, m_nIsolines);
  if (m_ids.isolineValues != 0) DDX_Check(pDX, m_ids.isolineValues, m_nIsolineValues);
  if (m_ids.cloud != 0) DDX_Check(pDX, m_ids.cloud, m_nCloud);
  if (m_ids.decimals != 0) DDX_Text(pDX, m_ids.decimals, m_nDecimals);
  // DDX_Radio takes the first radio of the group and gives a zero-based index: 0 for the first, 1
  // for the second, -1 when none is checked.
  if (m_ids.beamWhole != 0) DDX_Radio(pDX, m_ids.beamWhole, m_nBeamStyle);
}

CResult* CResultPanelBase::GetSelectedListData() const {
  const auto* list = static_cast<const CListCtrl*>(GetDlgItem(kResultList));
  if (list == nullptr) return nullptr;
  POSITION pos = list->GetFirstSelectedItemPosition();
  if (pos == nullptr) return nullptr;
  // The item data is the pointer that AddResultRows stored. The list does not own the result, so
  // the pointer is good only while the model keeps it.
  return reinterpret_cast<CResult*>(list->GetItemData(list->GetNextSelectedItem(pos)));
}

void CResultPanelBase::SyncResultKindRadio() {
  if (g_pCurModel == nullptr || g_pDrawer == nullptr) return;
  const CResult* r = g_pCurModel->FindResult(g_pDrawer->nCurResult, g_pDrawer->nCurResultKind);
  if (r == nullptr) return;
  int kind = -1;
  // Set 0 is a load case whatever its type. Otherwise types 1 to 3 are the kind itself, and
  // another type leaves the radios and m_nKind unchanged.
  if (r->nSet == 0)
    kind = 0;
  else if (r->nType >= 1 && r->nType <= 3)
    kind = r->nType;
  if (kind < 0) return;
  m_nKind = kind;
  // The four ids are not consecutive, so each button is set by itself. The list is not refilled
  // here.
  for (int i = 0; i < 4; ++i) CheckDlgButton(kKindRadios[i], i == kind ? 1 : 0);
}

void CResultPanelBase::FillResultList() {
  auto* list = static_cast<CListCtrl*>(GetDlgItem(kResultList));
  if (list == nullptr) return;
  // The radios on screen win over m_nKind, which is kept when none is checked.
  if (const int checked = CheckedKindRadio(*this); checked >= 0) m_nKind = checked;
  // Deletes the first column until the call fails, so that a refill ends with one column and not
  // with an extra one each time.
  while (list->DeleteColumn(0)) {
  }
  list->SetExtendedStyle(list->GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
  list->InsertColumn(0, m_nKind == 0 ? L"选择当前工况" : L"选择当前组合", LVCFMT_LEFT, 500);
  list->DeleteAllItems();
  AddResultRows(*list, m_nKind, false, 0);
}

void AddResultRows(CListCtrl& list, int kind, bool formulas, int skipCaseType) {
  const CBaseModel* m = g_pCurModel;
  if (m == nullptr) return;
  CResultArray results;  // not owning: the model's results
  if (kind == 0 && m->m_aLoadComb.GetSize() == 0) {
    for (CResult* r : m->m_aCaseResult) results.Add(r);  // the case filter needs a first combination
  } else {
    GetViewLoadCases(*m, g_pDrawer, results, kind);
  }
  const int curNo = g_pDrawer != nullptr ? g_pDrawer->nCurResult : -1;
  const int curSet = g_pDrawer != nullptr ? g_pDrawer->nCurResultKind : -1;
  for (INT_PTR i = 0; i < results.GetSize(); ++i) {
    CResult* r = results[i];
    if (r == nullptr) continue;
    if (skipCaseType > 0 && kind == 0 && r->nSet == 0 && r->nType == skipCaseType) continue;
    CString text;
    text.Format(L"%d", list.GetItemCount() + 1);
    const int row = list.InsertItem(list.GetItemCount(), text);
    list.SetItemData(row, reinterpret_cast<DWORD_PTR>(r));
    if (r->nSet == 1) {
      CString name = r->strName;
      if (formulas) {
        name.Empty();
        // The name is emptied first, so a number outside the combination array, or a null entry,
        // shows just the bracketed number. Numbers count from 0 and are shown from 1: nNumber 4
        // gives "(5)".
        if (r->nNumber >= 0 && r->nNumber < m->m_aLoadComb.GetSize() && m->m_aLoadComb[r->nNumber] != nullptr)
          m->m_aLoadComb[r->nNumber]->GetFormulaTextNoWater(name);
      }
      text.Format(L"(%d)%s", r->nNumber + 1, name.GetString());
    } else {
      text = r->strName;
    }
    list.SetItemText(row, 0, text);
    // Number and set are compared together, because a load case and a combination can carry the
    // same number.
    if (r->nNumber == curNo && r->nSet == curSet) list.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  }
}

void CResultPanelBase::ClosePanel() {
  EndDialog(IDCANCEL);
  if (g_pResultBar != nullptr && g_pResultBar->GetSafeHwnd() != nullptr && !QIsVisible(g_pResultBar))
    QShowControlBar(g_pResultBar);
  if (g_nResultPanelShown > 0) {
    // Cleared before the panel is closed, so a further ClosePanel call skips this block.
    g_nResultPanelShown = 0;
    g_nResultPanelKind = 0;
    // Inside its own handler the panel loses its window now and its object at the next opening.
    if (g_pResultDlg == this && m_pCurrentMsg != nullptr) RetireResultPanel();
    CloseResultPanel();
  }
  QEnsureFloatingVisual();
}

void CResultPanelBase::SetBlock(int edges, int values, int isolines, int isolineValues, int cloud) {
  m_nEdges = edges;
  m_nValues = values;
  m_nIsolines = isolines;
  m_nIsolineValues = isolineValues;
  m_nCloud = cloud;
}

// Keeps the addresses, not the values: the three integers must outlive the panel, as globals do. A
// null pointer turns off the write of that flag in StoreDrawOptions.
void CResultPanelBase::BindContourFlags(int* isoline, int* cloud, int* contour) {
  m_pSetIsoline = isoline;
  m_pSetCloud = cloud;
  m_pSetContour = contour;
}

// Copies the members as they stand, without reading the controls, and writes all five flags even
// where the panel has no such control. The layer object still belongs to the drawer.
CBaseLayer* CResultPanelBase::ShowBlockOnLayers() const {
  if (g_pDrawer == nullptr) return nullptr;
  CBaseLayer& l = *g_pDrawer->layer;
  l.nShowPlateElements = m_nEdges;
  l.nShowValues1 = m_nValues;
  l.nShowIsolines = m_nIsolines;
  l.nShowIsolineValues = m_nIsolineValues;
  l.nShowCloud = m_nCloud;
  return &l;
}

void CResultPanelBase::OnCancel() {
  // The range dialog may hold this panel as its owner, so it is closed before the panel goes.
  CloseContourRangeDialog();
  CDllDialog::OnCancel();
}

void CResultPanelBase::OnSetLimit() {
  const double top = g_pDrawer != nullptr ? g_pDrawer->rangeMax : 0.0;
  const double bottom = g_pDrawer != nullptr ? g_pDrawer->rangeMin : 0.0;
  OpenContourRangeDialog(top, bottom);
  // The owner is bound after opening, so that Apply in the range dialog reaches this panel.
  BindContourRangeOwner(this);
}

void CResultPanelBase::OnListKindRadio() {
  UpdateData(TRUE);
  FillResultList();
}

void CResultPanelBase::RunPanelCommand(const CString& command) {
  if (!command.IsEmpty()) {
    CommandFunc::RunCommand(command);
    // An empty command, the default of DrawCommand, is neither run nor counted.
    ++m_nCommandsRun;
  }
  QEnsureFloatingVisual();
}

void CResultPanelBase::OnContourCheck() {
  UpdateData(TRUE);
  // Limits matter only to isolines and filled contours, so the button is off when both are
  // unchecked.
  if (CWnd* limit = GetDlgItem(15256)) limit->EnableWindow(m_nIsolines != 0 || m_nCloud != 0);
}

void CResultPanelBase::OnBeamWhole() {
  UpdateData(TRUE);
  if (CBasePrinter* p = PanelDrawState()) {
    // The two flags are kept opposite: here 1 and 0, in OnBeamSegments 0 and 1.
    p->bDiliang = 1;
    p->bFeaBeam = 0;
  }
}

void CResultPanelBase::OnBeamSegments() {
  UpdateData(TRUE);
  if (CBasePrinter* p = PanelDrawState()) {
    p->bDiliang = 0;
    p->bFeaBeam = 1;
  }
}

void CResultPanelBase::TestDrawOptionChanges() {
  m_bLayersChanged = 0;
  m_bRedrawNeeded = 0;
  UpdateData(TRUE);
  const CBasePrinter* p = PanelDrawState();
  if (g_pDrawer == nullptr || p == nullptr) return;
  if (m_ids.decimals != 0 && m_nDecimals != g_pDrawer->nDecimals) m_bRedrawNeeded = 1;
  // Only contours missing from the present picture need a redraw. With bIsoline at 1, switching
  // isolines off or on again is a matter of layer visibility.
  if (p->bIsoline == 0 && m_nIsolines != 0) m_bRedrawNeeded = 1;
  if (p->bCloud == 0 && m_nCloud != 0) m_bRedrawNeeded = 1;
  // The two differences are added before the test: limits that each move by 0.0006 give 0.0012 and
  // cause a redraw, although neither alone exceeds 0.001. With limit mode 0 they are ignored.
  if (m_nLimitMode != 0 &&
      std::fabs(m_dUpperLimit - g_pDrawer->contourMax) + std::fabs(m_dLowerLimit - g_pDrawer->contourMin) > 0.001)
    m_bRedrawNeeded = 1;
  if (m_ids.beamWhole != 0 && m_nBeamStyle != g_pDrawer->nBeamDrawStyle) m_bRedrawNeeded = 1;
  // The flag is only raised here, so a request that is already pending is not lost.
  if (m_bRedrawNeeded != 0) g_bRedrawAll = 1;
  const CBaseLayer& l = *g_pDrawer->layer;
  if ((m_ids.edges != 0 && m_nEdges != l.nShowPlateElements) || (m_ids.values != 0 && m_nValues != l.nShowValues1) ||
      (m_ids.isolines != 0 && m_nIsolines != l.nShowIsolines) || (m_ids.cloud != 0 && m_nCloud != l.nShowCloud) ||
      (m_ids.isolineValues != 0 && m_nIsolineValues != l.nShowIsolineValues))
    m_bLayersChanged = 1;
}

void CResultPanelBase::StoreDrawOptions() {
  // The limits are taken only from an open dialog that belongs to this panel and whose input
  // passes validation; otherwise the earlier limits stay.
  if (g_pContourRangeDlg != nullptr && g_pContourRangeDlg->m_pOwner == this && g_pContourRangeDlg->GetSafeHwnd() != nullptr &&
      g_pContourRangeDlg->UpdateData(TRUE)) {
    m_dUpperLimit = g_pContourRangeDlg->m_dUpper;
    m_dLowerLimit = g_pContourRangeDlg->m_dLower;
  }
  UpdateData(TRUE);
  CBasePrinter* p = PanelDrawState();
  if (g_pDrawer == nullptr || p == nullptr) return;
  if (m_ids.decimals != 0) g_pDrawer->nDecimals = m_nDecimals;
  g_pDrawer->bUserContourLimits = m_nLimitMode;
  g_pDrawer->contourMax = m_dUpperLimit;
  g_pDrawer->contourMin = m_dLowerLimit;
  // Raised but not lowered: hiding isolines leaves them recorded as drawn, so that showing them
  // again needs no redraw.
  if (p->bIsoline == 0) p->bIsoline = m_nIsolines;
  if (p->bCloud == 0) p->bCloud = m_nCloud;
  if (m_ids.beamWhole != 0) g_pDrawer->nBeamDrawStyle = m_nBeamStyle;
  CBaseLayer& l = *g_pDrawer->layer;
  if (m_ids.edges != 0) l.nShowPlateElements = m_nEdges;
  if (m_ids.values != 0) l.nShowValues1 = m_nValues;
  if (m_ids.isolines != 0) l.nShowIsolines = m_nIsolines;
  if (m_ids.cloud != 0) l.nShowCloud = m_nCloud;
  if (m_ids.isolineValues != 0) l.nShowIsolineValues = m_nIsolineValues;
  if (m_pSetIsoline != nullptr) *m_pSetIsoline = m_nIsolines;
  if (m_pSetCloud != nullptr) *m_pSetCloud = m_nCloud;
  // One kind of contour is enough: isolines 0 and filled contours 1 give 1.
  if (m_pSetContour != nullptr) *m_pSetContour = m_nIsolines != 0 || m_nCloud != 0 ? 1 : 0;
}

void CResultPanelBase::ApplyDrawOptions() {
  // Must run before the store, which makes the drawer equal to the controls and would leave no
  // difference to find.
  TestDrawOptionChanges();
  StoreDrawOptions();
  // Both flags can be set at once: filled contours checked for the first time find bCloud and
  // nShowCloud at 0. The drawing comes first, and visibility is then applied to its result.
  if (m_bRedrawNeeded != 0) RunPanelCommand(DrawCommand());
  if (m_bLayersChanged != 0) ApplyResultLayers();
  RefreshOptionPanel();
}

void ApplyResultLayers() {
  if (g_pDrawer == nullptr) return;
  const CBaseLayer& l = *g_pDrawer->layer;
  GraphicFunc::SetLayerProperty(l.plateLayer, 1, l.nShowPlateElements);
  GraphicFunc::SetLayerProperty(l.resultLayer, 1, l.nShowValues1);
  for (std::uint64_t id : l.contourLayer) GraphicFunc::SetLayerProperty(id, 1, l.nShowIsolines);
  // The legend serves both contour styles, so it disappears only when both are off.
  GraphicFunc::SetLayerProperty(l.legendLayer, 1, l.nShowIsolines != 0 || l.nShowCloud != 0 ? 1 : 0);
  GraphicFunc::SetLayerProperty(l.contourLabelLayer, 1, l.nShowIsolineValues);
  GraphicFunc::SetLayerProperty(l.cloudLayer, 1, l.nShowCloud);
  GraphicFunc::Regen();
}

void HandRangeToContourDialog() {
  CDlgCustomDrawZUD* dlg = g_pContourRangeDlg;
  if (dlg == nullptr || g_pDrawer == nullptr) return;
  dlg->m_dActualMax = g_pDrawer->rangeMax;
  dlg->m_dActualMin = g_pDrawer->rangeMin;
  // Called after both actual values are set, since the proposal is based on them.
  dlg->ProposeLimits();
  // The dialog object can exist without a window; the values are then kept in its members only.
  if (dlg->GetSafeHwnd() != nullptr) dlg->UpdateData(FALSE);
}
