/*
 * Builds the reinforcement result panel and runs the plate reinforcement views. The selected
 * content radio is an index into kRebarChoices, which supplies both the labels and the drawing
 * commands. Panel values travel from the controls to the dialog's members, then into g_pDrawer and
 * its printer, and must be stored there before a command draws. The plate views read the model
 * choice from the printer and the contour flags from the globals below.
 */
#include "shell/RebarPanels.h"
#include "shell/DrawingCommands.h"

#include "drawing/CZiziRedave.h"
#include "fea/CFeaPlate.h"
#include "hostapi/VezaHost.h"
#include "model/CBaseModel.h"
#include "session/AnalysisStatus.h"
#include "shell/CheckPanelsKit.h"
#include "shell/ResultPanels.h"
#include "shell/ResultViewCommands.h"
#include "session/ViewState.h"

// Shared by address with the panel through BindContourFlags and copied to the printer by
// PlateRebarView, so they outlast a single panel object.
int g_nRebarIsoline = 1;
int g_nRebarCloud = 0;
int g_nRebarContour = 0;

namespace {

constexpr int kPjModelCombo = 15236;

// The row number is the value of m_nContent, so rows and radios must keep the same order. Rows 0
// and 1 are the area and ratio views; EnableRebarOptions treats rows from 2 on as plate contents.
const panelkit::Choice kRebarChoices[CDlgPeijin::kContents] = {
    {15113, L"Area", L"面积", L"ZoroZari_DrawAs"},
    {15114, L"Ratio", L"配筋率", L"ZoroZari_DrawRs"},
    {15186, L"X Top", L"X向顶筋", L"ZoroZari_DrawSlabAsux"},
    {15187, L"X Bot", L"X向底筋", L"ZoroZari_DrawSlabAsbx"},
    {15188, L"Y Top", L"Y向顶筋", L"ZoroZari_DrawSlabAsuy"},
    {15189, L"Y Bot", L"Y向底筋", L"ZoroZari_DrawSlabAsby"},
    {15326, L"", L"双层双向", L"ZoroZari_DrawSlabRebarAll"},
};

void RegisterRebarTemplate() {
  const bool english = QGetLanguageCode() == 1;
  // Group boxes first: the seven content radios form one group.
  std::vector<ui::DialogItem> items{panelkit::Group(L"Steel Content", L"配筋绘图内容"),
                                    panelkit::Group(L"Plate Steel[cm^2/m]", L"按板元输出配筋量[cm^2/m]")};
  panelkit::AddChoices(items, kRebarChoices, 2);
  // An English session stops after row 5, because the last row has no English label; other
  // sessions add it as a seventh radio.
  for (int i = 2; i < (english ? 6 : CDlgPeijin::kContents); ++i)
    items.push_back(panelkit::Radio(kRebarChoices[i].id, kRebarChoices[i].en, kRebarChoices[i].zh, false));
  // The last argument is true for the first radio of a group. DDX_Radio counts from that control,
  // so a button inserted before it or between the two would shift the stored values.
  items.push_back(panelkit::Radio(15190, L"max(cal,spec)", L"计算构造取大值", true));
  items.push_back(panelkit::Radio(15210, L"Cal", L"计算值", false));
  items.push_back(panelkit::Group(L"Area[cm^2/m],Ratio[%]", L"配筋面积[cm^2/m]，配筋率[%]"));
  items.push_back(panelkit::Label(L"MainBar Decimal", L"主筋保留位数"));
  items.push_back(panelkit::Edit(15110));
  items.push_back(panelkit::Label(L"HoopBar Decimal", L"箍筋保留位数"));
  items.push_back(panelkit::Edit(15111));
  items.push_back(panelkit::Label(L"Ratio Decimal", L"配筋率保留位数"));
  items.push_back(panelkit::Edit(15112));
  items.push_back(panelkit::Group(L"Support rib length[mm]", L"支座筋长度[mm]"));
  items.push_back(panelkit::Button(15104, L"Draw", L"绘图"));
  items.push_back(panelkit::Label(L"Current Model", L"当前显示的模型"));
  items.push_back({kPjModelCombo, ui::CtlKind::ComboBox, L"", CBS_DROPDOWNLIST});
  panelkit::AddDrawOptions(items, L"Isoline", L"Isoline Val", L"SetLimit");
  items.push_back(panelkit::Group(L"Range of room rebar", L"房间配筋显示范围"));
  items.push_back(panelkit::Radio(15211, L"Central", L"跨中区", true));
  items.push_back(panelkit::Radio(15212, L"Whole", L"全房间", false));
  items.push_back(panelkit::Check(15333, L"Show worst-combination index", L"显示控制组合号"));
  items.push_back(panelkit::Button(3, L"Apply", L"应用"));
  items.push_back(panelkit::Button(15087, L"Close", L"关闭"));
  panelkit::Register(CDlgPeijin::kTemplate, std::move(items));
}

}  // namespace

BEGIN_MESSAGE_MAP(CDlgPeijin, CResultPanelBase)
  ON_BN_CLICKED(15113, &CDlgPeijin::OnRebarContent)
  ON_BN_CLICKED(15114, &CDlgPeijin::OnRebarContent)
  ON_BN_CLICKED(15186, &CDlgPeijin::OnRebarContent)
  ON_BN_CLICKED(15187, &CDlgPeijin::OnRebarContent)
  ON_BN_CLICKED(15188, &CDlgPeijin::OnRebarContent)
  ON_BN_CLICKED(15189, &CDlgPeijin::OnRebarContent)
  ON_BN_CLICKED(15326, &CDlgPeijin::OnRebarContent)
  ON_CBN_SELCHANGE(kPjModelCombo, &CDlgPeijin::OnRebarContent)
  ON_BN_CLICKED(15190, &CDlgPeijin::OnApply)
  ON_BN_CLICKED(15210, &CDlgPeijin::OnApply)
  ON_BN_CLICKED(15211, &CDlgPeijin::OnApply)
  ON_BN_CLICKED(15212, &CDlgPeijin::OnApply)
  ON_BN_CLICKED(15104, &CDlgPeijin::OnSupportBars)
END_MESSAGE_MAP()

CDlgPeijin::CDlgPeijin() : CResultPanelBase(kTemplate, panelkit::FullBlockIds(0)) {
  // The base class receives just the template id, so the template has to be registered before a
  // window is created from it.
  RegisterRebarTemplate();
  SetBlock(1, 1, 1, 0, 0);
  BindContourFlags(&g_nRebarIsoline, &g_nRebarCloud, &g_nRebarContour);
}

void CDlgPeijin::DoDataExchange(CDataExchange* pDX) {
  CResultPanelBase::DoDataExchange(pDX);
  // The first radio's id stands for the whole group: 15113 selected gives 0, 15187 gives 3, and no
  // selection gives -1.
  DDX_Radio(pDX, kRebarChoices[0].id, m_nContent);
  DDX_Text(pDX, 15110, m_nMainDigits);
  DDX_Text(pDX, 15111, m_nHoopDigits);
  DDX_Text(pDX, 15112, m_nRatioDigits);
  DDX_Radio(pDX, 15190, m_nSteelValue);
  DDX_CBIndex(pDX, kPjModelCombo, m_nModelSel);
  DDX_Radio(pDX, 15211, m_nRoomRange);
  DDX_Check(pDX, 15333, m_nWorstComb);
}

BOOL CDlgPeijin::OnInitDialog() {
  // The entries must exist before the base class initialises the dialog, since an index cannot be
  // selected in an empty list. Their order carries meaning: index 1 is the waterproof-slab model,
  // which PlateRebarView tests for.
  if (auto* combo = static_cast<CComboBox*>(GetDlgItem(kPjModelCombo))) {
    combo->ResetContent();
    const bool en = QGetLanguageCode() == 1;
    combo->AddString(en ? L"Basic model" : L"基本计算模型");
    combo->AddString(en ? L"Waterproof slab model" : L"防水板计算模型");
  }
  CResultPanelBase::OnInitDialog();
  // The drawer is brought in line with the panel at once, so that a first drawing uses the values
  // on show. The rebar angle is put back to 0 here; StoreDrawOptions does not touch it.
  if (g_pDrawer != nullptr) {
    g_pDrawer->printer->nModel = m_nModelSel;
    g_pDrawer->mainBarDigits = m_nMainDigits;
    g_pDrawer->stirrupDigits = m_nHoopDigits;
    g_pDrawer->ratioDigits = m_nRatioDigits;
    g_pDrawer->rebarAngle = 0.0;
    g_pDrawer->rebarValueMode = m_nSteelValue;
    g_pDrawer->roomRebarRange = m_nRoomRange;
    g_pDrawer->showWorstComb = m_nWorstComb;
    ShowBlockOnLayers();
  }
  EnableRebarOptions();
  return TRUE;
}

void CDlgPeijin::EnableRebarOptions() {
  using panelkit::Enable;
  // Content 1 enables the ratio decimals and the room range. Content 6 enables both bar decimals,
  // 15018, 15202 and the value radios, but not the four controls limited to contents 2 to 5.
  const bool plate = m_nContent >= 2;
  const bool ratio = m_nContent == 1;
  Enable(*this, 15110, !ratio);
  Enable(*this, 15111, !ratio);
  Enable(*this, 15112, ratio);
  for (int id : {15018, 15202}) Enable(*this, id, plate);
  for (int id : {15201, 15267, 15203, 15256}) Enable(*this, id, plate && m_nContent <= 5);
  for (int id : {15190, 15210}) Enable(*this, id, plate);
  for (int id : {15211, 15212}) Enable(*this, id, !plate);
}

CString CDlgPeijin::DrawCommand() const {
  // With no radio selected the index is -1 and the command is empty.
  return m_nContent >= 0 && m_nContent < kContents ? CString(kRebarChoices[m_nContent].command) : CString();
}

void CDlgPeijin::TestDrawOptionChanges() {
  CResultPanelBase::TestDrawOptionChanges();
  const CZiziRedave* d = g_pDrawer;
  if (d == nullptr) return;
  // Compares the panel with what the drawer last received, so it has to run before
  // StoreDrawOptions, which would make both sides equal. The model choice is not in this
  // comparison; its combo runs OnRebarContent, which issues the drawing command directly.
  if (m_nMainDigits != d->mainBarDigits || m_nHoopDigits != d->stirrupDigits || m_nRatioDigits != d->ratioDigits ||
      m_nSteelValue != d->rebarValueMode || m_nRoomRange != d->roomRebarRange || m_nWorstComb != d->showWorstComb) {
    m_bRedrawNeeded = 1;
    g_bRedrawAll = 1;
  }
}

void CDlgPeijin::StoreDrawOptions() {
  CResultPanelBase::StoreDrawOptions();
  CZiziRedave* d = g_pDrawer;
  if (d == nullptr) return;
  // PlateRebarView takes the model from the printer and not from the panel, so this must be stored
  // before the command runs.
  d->printer->nModel = m_nModelSel;
  d->mainBarDigits = m_nMainDigits;
  d->stirrupDigits = m_nHoopDigits;
  d->ratioDigits = m_nRatioDigits;
  d->rebarValueMode = m_nSteelValue;
  d->roomRebarRange = m_nRoomRange;
  d->showWorstComb = m_nWorstComb;
}

void CDlgPeijin::OnRebarContent() {
  // The order matters: the controls are read first, the enabled state and stored options follow
  // from them, and the command then draws with those options.
  UpdateData(TRUE);
  EnableRebarOptions();
  StoreDrawOptions();
  RunPanelCommand(DrawCommand());
  ApplyResultLayers();
}

void CDlgPeijin::OnSupportBars() { RunPanelCommand(L"ZoroZari_PJRg"); }

namespace {

void OpenSteelPanel(int kind) {
  // Nothing opens without a drawer and a model. Otherwise the view mode is set and the panel shown
  // before the area view is drawn as the first picture.
  if (g_pDrawer == nullptr || g_pCurModel == nullptr) return;
  SetPlanViewMode();
  ShowResultPanel(kind);
  Cmd_DrawAs();
}

}  // namespace

namespace {

// face 0 X top, 1 X bottom, 2 Y top, 3 Y bottom; 4 both layers both ways (no design first).
void PlateRebarView(int face) {
  CZiziRedave* d = g_pDrawer;
  if (d == nullptr || g_pCurModel == nullptr) return;
  // A single face is designed again on each call, so its drawing follows the current results. The
  // waterproof-slab model goes in as a pointer, whereas the main model is required.
  if (face < 4) CalcuAllFeaPlateReinforce(*g_pCurModel, g_pFsbModel, g_CombKindLists, face);
  CBasePrinter& s = *d->printer;
  s.SetOption_As();  // keeps the model selector
  // The basic model uses kinds 807 to 811 and the waterproof-slab model 855 to 859; face 2 of the
  // latter gives 857. Both runs must stay consecutive in face order.
  s.nDrawKind = (s.nModel == 1 ? 855 : 807) + face;
  s.bIsoline = g_nRebarIsoline;
  s.bCloud = g_nRebarCloud;
  s.bIsolineValue = g_nRebarContour;
  RedrawCurrentRun(*d);
}

}  // namespace

void Cmd_DrawSlabAsux() { PlateRebarView(0); }
void Cmd_DrawSlabAsbx() { PlateRebarView(1); }
void Cmd_DrawSlabAsuy() { PlateRebarView(2); }
void Cmd_DrawSlabAsby() { PlateRebarView(3); }
void Cmd_DrawSlabRebarAll() { PlateRebarView(4); }

// Both commands open with the same area drawing and differ in the panel kind they pass.
void Cmd_BaseSteel() { OpenSteelPanel(28); }
void Cmd_BaseSteelFsb() { OpenSteelPanel(29); }
