/*
 * Drives the docked panel from which a user picks a waterproof-slab drawing and the load case or
 * combination it shows. One table ties each radio button to the command that draws it, so a click
 * reads the controls, writes the chosen result and options into the shared drawer, then runs the
 * command by name. The combo box carries the result pointers of the slab model, and the pile
 * stiffness typed in the panel is copied to a global. The controls must be read before the drawer
 * is filled, and the drawer filled before the command runs.
 */
#include "shell/WaterproofPanels.h"

#include "drawing/CZiziRedave.h"
#include "fea/CFsbModel.h"
#include "framework/CommandFunc.h"
#include "hostapi/VezaHost.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "model/CResult.h"
#include "winapi/WinUser.h"
#include "session/AnalysisStatus.h"
#include "shell/CheckPanelsKit.h"
#include "shell/ResultPanels.h"
#include "shell/ResultViewCommands.h"
#include "session/ViewState.h"

// Initial contour state: isolines on, the other two off. The constructor hands the addresses of
// these three to the base panel, so they must stay globals that outlive it.
int g_nFsbIsoline = 1;
int g_nFsbCloud = 0;
int g_nFsbContour = 0;
// Starts equal to the panel's own default and is overwritten from the panel when it opens and when
// the stiffness edit loses the focus.
double g_dFsbPileStiff = 10000.0;

namespace {

constexpr int kFsbCombo = 15235;
constexpr int kFsbStiffEdit = 15240;
// Row of kFsbChoices, counted from 0, that is disabled in the template and hidden on opening: row
// 19 is button 15120. Inserting a row above it means changing this number, and likewise the 17 in
// OnFsbPileForce.
constexpr int kFsbHiddenContent = 19;

// The row order is the meaning of m_nContent: DDX_Radio yields the position of the checked button
// in its group, not its id. Position 2, for example, is button 15151 and runs
// ZoroZari_DrawFsbDead. The ids are not in ascending order, so they cannot serve to compute a row.
const panelkit::Choice kFsbChoices[CDlgFsbDesign::kContents] = {
    {15149, L"Cal Model", L"计算简图", L"ZoroZari_DrawFsbModel"},
    {15150, L"Mesh", L"网格划分", L"ZoroZari_DrawFsbMesh"},
    {15151, L"Dead", L"板面恒载", L"ZoroZari_DrawFsbDead"},
    {15152, L"Live", L"板面活载", L"ZoroZari_DrawFsbLive"},
    {15153, L"Flotage[Lowest]", L"水浮力[历史最低]", L"ZoroZari_DrawFsbFloate"},
    {15155, L"Flotage[Highest]", L"水浮力[历史最高]", L"ZoroZari_DrawFsbFloateKf"},
    {15156, L"Air defence", L"人防底板荷载", L"ZoroZari_DrawFsbRenfang"},
    {15185, L"Moment diagram", L"弯矩图（板底受拉为正）", L"ZoroZari_DrawFsbMoment"},
    {15187, L"Moment envelope diagram", L"弯矩包络图", L"ZoroZari_DrawFsbMomentBL"},
    {15147, L"Mx diagram", L"板Mx弯矩图", L"ZoroZari_DrawFsbSlabMx"},
    {15148, L"My diagram", L"板My弯矩图", L"ZoroZari_DrawFsbSlabMy"},
    {15186, L"Shear diagram", L"剪力图（向上为正）", L"ZoroZari_DrawFsbShear"},
    {15188, L"Shear envelope diagram", L"剪力包络图", L"ZoroZari_DrawFsbShearBL"},
    {15115, L"Qx diagram", L"板Qx剪力图", L"ZoroZari_DrawFsbSlabQx"},
    {15116, L"Qy diagram", L"板Qy剪力图", L"ZoroZari_DrawFsbSlabQy"},
    {15118, L"displacement", L"位移图（向上为正）", L"ZoroZari_DrawFsbDisp"},
    {15154, L"Reaction", L"支座反力图（向上为正）", L"ZoroZari_DrawFsbFeaPointR"},
    {15119, L"Pile Pull Force", L"基桩拔力图（受拉为正）", L"ZoroZari_DrawFsbPileR"},
    {15121, L"Pile Pull Stiff(Edit)", L"桩抗拉刚度图（可交互修改）", L"ZoroZari_DrawFsbPileK"},
    {15120, L"Pile Pull Result", L"桩/锚杆抗拔验算结果", L"ZoroZari_DrawFsbPileCapT"},
    {15122, L"Punching Result", L"冲切验算结果", L"ZoroZari_DrawFsbPunch"},
    {15124, L"Reversing punch of bottom pier", L"下柱墩反向冲切结果", L"ZoroZari_DrawFsbPunch_BotPier"},
    {15123, L"Anti-Float up of partial slab", L"局部抗浮验算", L"ZoroZari_DrawPartialAntiFloat"},
};

void RegisterFsbTemplate() {
  std::vector<ui::DialogItem> items{panelkit::Group(L"Draw Content", L"绘图内容")};
  // Buttons are added in table order, because DDX_Radio counts them in the order the dialog holds
  // them.
  for (int i = 0; i < CDlgFsbDesign::kContents; ++i)
    items.push_back(panelkit::Radio(kFsbChoices[i].id, kFsbChoices[i].en, kFsbChoices[i].zh, i == 0,
                          i == kFsbHiddenContent ? WS_DISABLED : 0));
  items.push_back(panelkit::Edit(kFsbStiffEdit));
  items.push_back({15144, ui::CtlKind::Button, panelkit::Text(L"Current LoadCase/LoadCom", L"当前组合/单工况"), BS_GROUPBOX});
  items.push_back({kFsbCombo, ui::CtlKind::ComboBox, L"", CBS_DROPDOWNLIST});
  panelkit::AddDrawOptions(items, L"isoline", L"isoline Value", L"Set limit");
  items.push_back(panelkit::Label(L"Decimal retention", L"小数点保留位数"));
  items.push_back(panelkit::Edit(15184));
  items.push_back(panelkit::Button(3, L"Apply", L"应用"));
  items.push_back(panelkit::Button(15087, L"Close", L"关闭"));
  panelkit::Register(CDlgFsbDesign::kTemplate, std::move(items));
}

}  // namespace

// The button ids are repeated here as literals, so a new row in kFsbChoices also needs an entry in
// this map. Button 15119 is the one radio with a handler of its own.
BEGIN_MESSAGE_MAP(CDlgFsbDesign, CResultPanelBase)
  ON_BN_CLICKED(15149, &CDlgFsbDesign::OnFsbContent)
  ON_BN_CLICKED(15150, &CDlgFsbDesign::OnFsbContent)
  ON_BN_CLICKED(15151, &CDlgFsbDesign::OnFsbContent)
  ON_BN_CLICKED(15152, &CDlgFsbDesign::OnFsbContent)
  ON_BN_CLICKED(15153, &CDlgFsbDesign::OnFsbContent)
  ON_BN_CLICKED(15155, &CDlgFsbDesign::OnFsbContent)
  ON_BN_CLICKED(15156, &CDlgFsbDesign::OnFsbContent)
  ON_BN_CLICKED(15185, &CDlgFsbDesign::OnFsbContent)
  ON_BN_CLICKED(15187, &CDlgFsbDesign::OnFsbContent)
  ON_BN_CLICKED(15147, &CDlgFsbDesign::OnFsbContent)
  ON_BN_CLICKED(15148, &CDlgFsbDesign::OnFsbContent)
  ON_BN_CLICKED(15186, &CDlgFsbDesign::OnFsbContent)
  ON_BN_CLICKED(15188, &CDlgFsbDesign::OnFsbContent)
  ON_BN_CLICKED(15115, &CDlgFsbDesign::OnFsbContent)
  ON_BN_CLICKED(15116, &CDlgFsbDesign::OnFsbContent)
  ON_BN_CLICKED(15118, &CDlgFsbDesign::OnFsbContent)
  ON_BN_CLICKED(15154, &CDlgFsbDesign::OnFsbContent)
  ON_BN_CLICKED(15119, &CDlgFsbDesign::OnFsbPileForce)
  ON_BN_CLICKED(15121, &CDlgFsbDesign::OnFsbContent)
  ON_BN_CLICKED(15120, &CDlgFsbDesign::OnFsbContent)
  ON_BN_CLICKED(15122, &CDlgFsbDesign::OnFsbContent)
  ON_BN_CLICKED(15124, &CDlgFsbDesign::OnFsbContent)
  ON_BN_CLICKED(15123, &CDlgFsbDesign::OnFsbContent)
  ON_CBN_SELCHANGE(kFsbCombo, &CDlgFsbDesign::OnFsbResult)
  ON_EN_KILLFOCUS(kFsbStiffEdit, &CDlgFsbDesign::OnFsbStiffEdit)
END_MESSAGE_MAP()

CDlgFsbDesign::CDlgFsbDesign() : CResultPanelBase(kTemplate, panelkit::FullBlockIds(15184)) {
  // The template must be registered under kTemplate before the dialog window is created from it.
  RegisterFsbTemplate();
  SetBlock(1, 1, 1, 0, 0);
  m_nDecimals = 0;
  BindContourFlags(&g_nFsbIsoline, &g_nFsbCloud, &g_nFsbContour);
}

void CDlgFsbDesign::DoDataExchange(CDataExchange* pDX) {
  CResultPanelBase::DoDataExchange(pDX);
  DDX_Radio(pDX, kFsbChoices[0].id, m_nContent);
  DDX_CBIndex(pDX, kFsbCombo, m_nResultIndex);
  DDX_Text(pDX, kFsbStiffEdit, m_dPileStiff);
}

void CDlgFsbDesign::FillFsbResults() {
  auto* combo = static_cast<CComboBox*>(GetDlgItem(kFsbCombo));
  if (combo == nullptr) return;
  // Emptied before the model is checked, so that without a model no pointers to earlier results
  // stay in the list.
  combo->ResetContent();
  const CFsbModel* m = g_pFsbModel;
  if (m == nullptr) return;
  // The item data is the result's address, not a copy. The combo does not own it, so the list must
  // be filled again once the model's results are replaced.
  auto add = [combo](const CString& text, CResult* r) {
    const int item = combo->AddString(text);
    if (item >= 0) combo->SetItemData(item, reinterpret_cast<DWORD_PTR>(r));
  };
  // A null slot is skipped but still counts towards the five.
  for (INT_PTR i = 0; i < m->m_aCaseResult.GetSize() && i < 5; ++i)
    if (CResult* r = m->m_aCaseResult[i]) add(r->strName, r);
  // Shared by both calls of addCombs, so the numbering runs on: after three standard combinations
  // the first basic one is shown as (4). Skipped combinations use up no number.
  int count = 0;
  auto addCombs = [&](const CArray<int, int>& numbers, int skipType, const wchar_t* tag) {
    for (INT_PTR i = 0; i < numbers.GetSize(); ++i) {
      CResult* r = m->FindResult(numbers[i], 1);
      if (r == nullptr || r->nType == skipType) continue;
      CString text;
      text.Format(L"(%d)%s %s", ++count, r->strName.GetString(), tag);
      add(text, r);
    }
  };
  addCombs(g_CombKindLists.FsbStandCombs, 1, L"[标准]");
  addCombs(g_CombKindLists.FsbBasicCombs, 2, L"[基本]");
  combo->SetCurSel(combo->GetCount() > 0 ? 0 : -1);
  // Read back so that the later UpdateData(FALSE) selects the same item again; -1 stands for an
  // empty list.
  m_nResultIndex = combo->GetCurSel();
}

// Asks the combo itself rather than m_nResultIndex, so the answer holds even before
// UpdateData(TRUE) has run.
CResult* CDlgFsbDesign::SelectedFsbResult() const {
  const auto* combo = static_cast<const CComboBox*>(GetDlgItem(kFsbCombo));
  if (combo == nullptr) return nullptr;
  const int sel = combo->GetCurSel();
  return sel < 0 ? nullptr : reinterpret_cast<CResult*>(combo->GetItemData(sel));
}

BOOL CDlgFsbDesign::OnInitDialog() {
  CResultPanelBase::OnInitDialog();
  FillFsbResults();
  for (int id : {15018, 15202, 15201, 15267, 15203, 15256}) panelkit::Enable(*this, id, true);
  // Hidden, not removed: the button keeps its place in the group, so rows 20 to 22 still match
  // their positions.
  if (CWnd* hidden = GetDlgItem(kFsbChoices[kFsbHiddenContent].id)) hidden->ShowWindow(SW_HIDE);
  if (g_pDrawer != nullptr) {
    g_pDrawer->nDecimals = m_nDecimals;
    ShowBlockOnLayers()->nShowLegend = m_nIsolines != 0 || m_nCloud != 0 ? 1 : 0;
  }
  g_dFsbPileStiff = m_dPileStiff;
  UpdateData(FALSE);
  return TRUE;
}

// An index outside the table, such as -1 when no radio is checked, gives an empty command name.
CString CDlgFsbDesign::DrawCommand() const {
  return m_nContent >= 0 && m_nContent < kContents ? CString(kFsbChoices[m_nContent].command) : CString();
}

void CDlgFsbDesign::TestDrawOptionChanges() {
  CResultPanelBase::TestDrawOptionChanges();
  const CResult* r = SelectedFsbResult();
  // A difference in either the number or the set asks for a redraw; the drawer's values are left
  // alone here and updated in StoreDrawOptions.
  if (r != nullptr && g_pDrawer != nullptr &&
      (r->nNumber != g_pDrawer->nCurResult || r->nSet != g_pDrawer->nCurResultKind)) {
    m_bRedrawNeeded = 1;
    g_bRedrawAll = 1;
  }
}

void CDlgFsbDesign::StoreDrawOptions() {
  CResultPanelBase::StoreDrawOptions();
  const CResult* r = SelectedFsbResult();
  if (r != nullptr && g_pDrawer != nullptr) {
    g_pDrawer->nCurResult = r->nNumber;
    g_pDrawer->nCurResultKind = r->nSet;
  }
}

void CDlgFsbDesign::OnFsbContent() {
  UpdateData(TRUE);
  StoreDrawOptions();
  // The command gets nothing but its name, so the selected result must already be in the drawer.
  RunPanelCommand(DrawCommand());
  ApplyResultLayers();
}

// Stores just the selected result, without the other draw options, and does not apply the result
// layers afterwards.
void CDlgFsbDesign::OnFsbPileForce() {
  UpdateData(TRUE);
  const CResult* r = SelectedFsbResult();
  if (r != nullptr && g_pDrawer != nullptr) {
    g_pDrawer->nCurResult = r->nNumber;
    g_pDrawer->nCurResultKind = r->nSet;
  }
  RunPanelCommand(kFsbChoices[17].command);
}

void CDlgFsbDesign::OnFsbResult() {
  UpdateData(TRUE);
  StoreDrawOptions();
  m_nLimitMode = 0;  // the drawer keeps the mode just stored for this drawing
  RunPanelCommand(DrawCommand());
  ApplyResultLayers();
  HandRangeToContourDialog();
}

void CDlgFsbDesign::OnFsbStiffEdit() {
  UpdateData(TRUE);
  g_dFsbPileStiff = m_dPileStiff;
}

void Cmd_BaseFlotage() {
  if (g_pDrawer == nullptr || g_pCurModel == nullptr) return;
  // A slab model without plate elements counts as no slab.
  if (g_pFsbModel == nullptr || g_pFsbModel->m_aFeaPlate.GetSize() == 0) {
    AfxMessageBox(QGetLanguageCode() == 1 ? L"There is no waterproof slab!" : L"无防水板!");
    return;
  }
  SetPlanViewMode();
  ShowResultPanel(31);
  Cmd_DrawFsbModel();
}
