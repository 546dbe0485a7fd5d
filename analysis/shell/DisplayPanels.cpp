/*
 * Lets the user choose what the mesh views draw and which members show their local axes, and opens
 * the 3-D mesh view. Both dialogs register their bilingual templates from the constructor, load
 * the drawer's state into the controls when they open (direction 0) and write it back on request
 * (direction 1). The state lives in g_pDrawer, and without a drawer the exchange does nothing.
 * Boxes are tied to switches and mask bits purely by array position, so the parallel tables must
 * keep the same order.
 */
#include "shell/DisplayPanels.h"
#include "shell/DrawingCommands.h"

#include <utility>
#include <vector>

#include "drawing/CZiziRedave.h"
#include "framework/CommandFunc.h"
#include "graphics/GraphicFunc.h"
#include "hostapi/VezaHost.h"
#include "model/CBaseModel.h"
#include "session/AnalysisStatus.h"
#include "shell/ResultPanels.h"
#include "winapi/WinUser.h"

namespace {

using ui::CtlKind;
using ui::DialogItem;

// Both templates use this id for their select-all box; it has no draw switch and no mask bit of
// its own.
constexpr int kDpSelectAll = 15296;
constexpr int kDpSolid = 15020;

// Draw-state switch of each content box of the mesh panel (the pile box is handled apart).
int CBasePrinter::* const kMeshSwitches[CDlgMeshGrid::kBoxes] = {
    &CBasePrinter::bNode,     &CBasePrinter::bGrid,      &CBasePrinter::bAxis,      &CBasePrinter::bColumn,
    &CBasePrinter::bWall,     &CBasePrinter::bRaft,      &CBasePrinter::bDais,      &CBasePrinter::bDiliang,
    &CBasePrinter::bLaliang,  &CBasePrinter::bTiaoji,    &CBasePrinter::bDuji,      &CBasePrinter::bDaisPile,
    &CBasePrinter::bRoom,     &CBasePrinter::bFeaPoint,  &CBasePrinter::bFeaBeam,   &CBasePrinter::bFeaPlate,
    &CBasePrinter::bValueText, &CBasePrinter::bBottomElevText, &CBasePrinter::bFeaSolid,
};
// An index into kBoxIds and kMeshSwitches, not a control id: entry 11 is box 15015 with bDaisPile.
// Inserting a row before it in those tables means changing this number too.
constexpr int kDpPileBox = 11;

// Both languages are kept side by side; the choice between them is made when the template is
// built.
struct DpCaption {
  int id;
  const wchar_t* en;
  const wchar_t* zh;
};

// The id ties a caption to its box, so the row order only decides the order of the items in the
// template. The two boxes captioned "Point" are different: 15041 goes with bNode and 15022 with
// bFeaPoint.
const DpCaption kMeshCaptions[CDlgMeshGrid::kBoxes] = {
    {15041, L"Point", L"网格点"},
    {15016, L"Grid", L"网格线"},
    {15024, L"Axes", L"轴线"},
    {15006, L"Column", L"柱"},
    {15230, L"Wall", L"墙"},
    {15009, L"Raft", L"筏板"},
    {15010, L"Cap", L"承台"},
    {15011, L"Beam", L"地基梁"},
    {15012, L"Link Beam", L"拉梁"},
    {15014, L"Strip", L"条基"},
    {15013, L"Single Footing", L"独基"},
    {15015, L"Pile", L"桩"},
    {15025, L"Room", L"房间"},
    {15022, L"Point", L"结点"},
    {15019, L"Beam", L"梁元"},
    {15018, L"Plate", L"板元"},
    {15286, L"Thickness\n(millimeter)", L"厚度\n(毫米)"},
    {15287, L"Raft Bottom Height\n(meter)", L"板底标高\n(米)"},
    {15020, L"Solid Element", L"实体元"},
};

const DpCaption kAxisCaptions[CDlgLocalSystemDetails::kBits] = {
    {15016, L"Grid", L"网格线"},        {15006, L"Column", L"柱"},
    {15230, L"Wall", L"墙"},            {15010, L"Cap", L"承台"},
    {15011, L"Beam", L"地基梁"},        {15012, L"Link Beam", L"拉梁"},
    {15014, L"Strip", L"条基"},         {15013, L"Single Footing", L"独基"},
    {15015, L"Pile", L"桩"},            {15025, L"Room", L"房间"},
    {15019, L"Beam", L"梁元"},          {15018, L"Plate", L"板元"},
    {15026, L"Point Load", L"点荷载"},  {15029, L"Line Distribute Load", L"线荷载"},
};

// Language code 1 selects English and any other value Chinese. The English text comes first here,
// whereas Say in DlgAdvanPara.cpp takes the Chinese first.
const wchar_t* DpText(const wchar_t* en, const wchar_t* zh) { return QGetLanguageCode() == 1 ? en : zh; }

DialogItem DpCheck(int id, const wchar_t* en, const wchar_t* zh, DWORD extra = 0) {
  return {id, CtlKind::Button, DpText(en, zh), static_cast<DWORD>(BS_AUTOCHECKBOX | extra)};
}
DialogItem DpGroup(const wchar_t* en, const wchar_t* zh) {
  return {IDC_STATIC, CtlKind::Button, DpText(en, zh), BS_GROUPBOX};
}
DialogItem DpButton(int id, const wchar_t* en, const wchar_t* zh) { return {id, CtlKind::Button, DpText(en, zh), 0}; }

void DpRegister(UINT id, const wchar_t* caption, std::vector<DialogItem> items) {
  ui::DialogTemplate tpl;
  tpl.id = id;
  tpl.caption = caption;
  tpl.items = std::move(items);
  ui::RegisterDialogTemplate(tpl);
}

void RegisterDisplayPanelTemplates() {
  // The static initialiser runs once, however many dialogs are constructed. The captions therefore
  // keep the language that was set at the first call.
  static const bool registered = [] {
    std::vector<DialogItem> mesh{DpGroup(L"Model Shift", L"模型切换")};
    // WS_GROUP starts the radio group that DDX_Radio counts through: 15187 gives index 0 and 15188
    // index 1, the two values of m_nModelSel.
    mesh.push_back({15187, CtlKind::Button, DpText(L"Basic Model", L"基本模型"),
                    static_cast<DWORD>(BS_AUTORADIOBUTTON | WS_GROUP)});
    mesh.push_back({15188, CtlKind::Button, DpText(L"Waterproof Model", L"防水板模型"), BS_AUTORADIOBUTTON});
    mesh.push_back(DpGroup(L"Content ", L"绘图内容"));
    for (const DpCaption& c : kMeshCaptions) {
      // Disabling only keeps the user from clicking these two boxes. They still take part in the
      // exchange and in select-all.
      const bool disabled = c.id == 15012 || c.id == 15014;
      mesh.push_back(DpCheck(c.id, c.en, c.zh, disabled ? WS_DISABLED : 0));
    }
    mesh.push_back(DpCheck(kDpSelectAll, L"Select/Unselect All", L"全选/全不选"));
    mesh.push_back(DpButton(3, L"Apply", L"应用"));
    mesh.push_back(DpButton(15087, L"Close", L"关闭"));
    DpRegister(CDlgMeshGrid::kTemplate, L"", std::move(mesh));

    std::vector<DialogItem> axes{DpGroup(L"Super Structure", L"上部结构")};
    // The disabled boxes of this dialog have no entry in kBitIds, so neither the mask exchange nor
    // select-all touches them.
    axes.push_back(DpCheck(15041, L"Point", L"网格点", WS_DISABLED));
    axes.push_back(DpCheck(15024, L"Axes", L"轴线", WS_DISABLED));
    axes.push_back(DpGroup(L"Basement", L"基础"));
    axes.push_back(DpCheck(15009, L"Raft", L"筏板", WS_DISABLED));
    axes.push_back(DpGroup(L"Fea", L"有限元"));
    axes.push_back(DpCheck(15022, L"Point", L"结点", WS_DISABLED));
    axes.push_back(DpGroup(L"Load", L"荷载"));
    for (const DpCaption& c : kAxisCaptions) axes.push_back(DpCheck(c.id, c.en, c.zh));
    axes.push_back(DpCheck(kDpSelectAll, L"Select/Unselect All", L"全选/全不选"));
    axes.push_back(DpButton(3, L"OK", L"确定"));
    axes.push_back(DpButton(15087, L"Cancel", L"取消"));
    DpRegister(CDlgLocalSystemDetails::kTemplate, DpText(L"Local System Show Option", L"局部坐标系显示设置"),
               std::move(axes));
    return true;
  }();
  (void)registered;
}

// The isoline and cloud ids are zeroed because the mesh template has no such controls; the
// remaining ids keep their defaults.
DrawOptionIds DpNoBlock() {
  DrawOptionIds ids;
  ids.isolines = 0;
  ids.cloud = 0;
  return ids;
}

}  // namespace

// Entry i belongs to kMeshSwitches[i]: entry 4, box 15230, is bWall. Reordering one table alone
// would make boxes drive the wrong switches.
const int CDlgMeshGrid::kBoxIds[CDlgMeshGrid::kBoxes] = {15041, 15016, 15024, 15006, 15230, 15009, 15010,
                                                           15011, 15012, 15014, 15013, 15015, 15025, 15022,
                                                           15019, 15018, 15286, 15287, 15020};
// The position is the bit number: 15230 at index 2 is mask bit 0x4, and 15029 at index 13 is
// 0x2000.
const int CDlgLocalSystemDetails::kBitIds[CDlgLocalSystemDetails::kBits] = {
    15016, 15006, 15230, 15010, 15011, 15012, 15014, 15013, 15015, 15025, 15019, 15018, 15026, 15029};

// ---- mesh display panel --------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CDlgMeshGrid, CResultPanelBase)
  ON_BN_CLICKED(15187, &CDlgMeshGrid::OnModelRadio)
  ON_BN_CLICKED(15188, &CDlgMeshGrid::OnModelRadio)
  ON_BN_CLICKED(kDpSelectAll, &CDlgMeshGrid::OnSelectAll)
END_MESSAGE_MAP()

CDlgMeshGrid::CDlgMeshGrid() : CResultPanelBase(kTemplate, DpNoBlock()) { RegisterDisplayPanelTemplates(); }

// Moves values between controls and members only; the printer changes in ExchangeDrawState alone.
void CDlgMeshGrid::DoDataExchange(CDataExchange* pDX) {
  DDX_Radio(pDX, 15187, m_nModelSel);
  for (int i = 0; i < kBoxes; ++i) DDX_Check(pDX, kBoxIds[i], m_nBoxes[i]);
  DDX_Check(pDX, kDpSelectAll, m_nAll);
}

BOOL CDlgMeshGrid::OnInitDialog() {
  CResultPanelBase::OnInitDialog();
  ExchangeDrawState(0);
  return TRUE;
}

void CDlgMeshGrid::ExchangeDrawState(int direction) {
  CBasePrinter* p = g_pDrawer != nullptr ? g_pDrawer->printer.get() : nullptr;
  if (p == nullptr) return;
  if (direction == 0) {
    m_nModelSel = p->nModel;
    // Any non-zero switch is shown as 1, and 1 is what the next store writes back.
    for (int i = 0; i < kBoxes; ++i) m_nBoxes[i] = p->*kMeshSwitches[i] != 0 ? 1 : 0;
    UpdateData(FALSE);
    return;
  }
  // The controls must be read first, or the members from the last load would be stored again.
  UpdateData(TRUE);
  p->nModel = m_nModelSel;
  for (int i = 0; i < kBoxes; ++i) p->*kMeshSwitches[i] = m_nBoxes[i];
  // The pile box drives two switches. The loop has just set bDaisPile; bRaftPile follows it here,
  // although loading looks at bDaisPile only.
  p->bRaftPile = m_nBoxes[kDpPileBox];
}

void CDlgMeshGrid::ApplyDrawOptions() {
  ExchangeDrawState(1);
  if (g_pDrawer != nullptr) RedrawCurrentRun(*g_pDrawer);
}

void CDlgMeshGrid::OnSelectAll() {
  // Reading the controls first fetches the new m_nAll and keeps the chosen model radio, which the
  // later UpdateData(FALSE) would otherwise reset. The view stays as it is until Apply.
  UpdateData(TRUE);
  for (int& box : m_nBoxes) box = m_nAll;
  UpdateData(FALSE);
}

// ---- local-axis options ----------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CDlgLocalSystemDetails, CDllDialog)
  ON_BN_CLICKED(3, &CDlgLocalSystemDetails::OnOkButton)
  ON_BN_CLICKED(15087, &CDlgLocalSystemDetails::OnCancelButton)
  ON_BN_CLICKED(kDpSelectAll, &CDlgLocalSystemDetails::OnSelectAll)
END_MESSAGE_MAP()

CDlgLocalSystemDetails::CDlgLocalSystemDetails() : CDllDialog(kTemplate) { RegisterDisplayPanelTemplates(); }

void CDlgLocalSystemDetails::DoDataExchange(CDataExchange* pDX) {
  for (int i = 0; i < kBits; ++i) DDX_Check(pDX, kBitIds[i], m_nBits[i]);
  DDX_Check(pDX, kDpSelectAll, m_nAll);
}

BOOL CDlgLocalSystemDetails::OnInitDialog() {
  CDllDialog::OnInitDialog();
  const RECT view = QGetActiveViewRect();
  // Moves the dialog 188 pixels right of the view's left edge: with view.left 100 it opens at x
  // 288. The zero size is ignored because of SWP_NOSIZE.
  SetWindowPos(nullptr, view.left + 188, view.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  ExchangeAxisMask(0);
  return TRUE;
}

void CDlgLocalSystemDetails::ExchangeAxisMask(int direction) {
  if (g_pDrawer == nullptr) return;
  if (direction == 0) {
    // Bit i fills box i, so a mask of 0x5 ticks boxes 0 and 2, the grid and the walls.
    for (int i = 0; i < kBits; ++i) m_nBits[i] = (g_pDrawer->localSystemKinds >> i & 1) != 0 ? 1 : 0;
    UpdateData(FALSE);
    return;
  }
  UpdateData(TRUE);
  // The mask starts from zero, so bits without a box (14 and 15) are cleared by a store. The 14
  // boxes fit the 16-bit field.
  unsigned mask = 0;
  for (int i = 0; i < kBits; ++i)
    if (m_nBits[i] != 0) mask |= 1u << i;
  g_pDrawer->localSystemKinds = static_cast<std::uint16_t>(mask);
}

void CDlgLocalSystemDetails::OnOkButton() {
  // The boxes are stored before the dialog ends; Cancel skips this call and leaves the mask as it
  // was.
  ExchangeAxisMask(1);
  EndDialog(IDOK);
}

void CDlgLocalSystemDetails::OnSelectAll() {
  UpdateData(TRUE);
  for (int& bit : m_nBits) bit = m_nAll;
  UpdateData(FALSE);
}

// ---- the 3-D mesh view -----------------------------------------------------------------------

void Cmd_DrawBaseFea3D() {
  CZiziRedave* d = g_pDrawer;
  if (d == nullptr || g_pCurModel == nullptr) return;
  // Checked before any drawing option changes, so a refusal leaves the current view alone.
  if (g_pCurModel->m_aFeaPoint.GetSize() == 0) {
    AfxMessageBox(
        DpText(L"The base model of the project has no finite-element nodes!", L"该工程基本模型的有限元节点数为0！"),
        MB_OK);
    return;
  }
  // The options and layers are set before the redraw that uses them. The panel is shown last
  // because it reads the printer's switches when it opens.
  d->printer->SetOption_BaseFea_3D();
  d->layer->ShowAll();
  RedrawCurrentRun(*d);
  GraphicFunc::SetV3iRendMode(2);
  CommandFunc::RunCommand(L"trfView");
  CommandFunc::Zoome();
  ShowResultPanel(3);
}
