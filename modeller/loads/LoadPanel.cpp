/*
 * Runs the load editing panel: a docked dialog with modes and switches, a separate grid with the
 * values per load case, and a pick loop that ties them to the model. OpenLoadEditorPanel builds
 * the bar and the dialog, then enters BeginEditing, which stays in PickLoop until the pick is
 * cancelled or the panel goes. Each pick writes the grid's values to the picked entities, resets
 * them, or shows the first one's values in the grid. The global dialog pointer tells the loop
 * whether its panel still exists. DestroyLoadEditorDialog ends the editing, which saves the loads
 * to the database, before it deletes the dialog.
 */
#include "loads/LoadPanel.h"

#include "dlgbase/V_Dlg_Base.h"
#include "data/MemberGroups.h"
#include "data/clsJcModelDb.h"
#include "entities/EntityServices.h"
#include "entities/MemberKinds.h"
#include "entities/V_qelAppNet.h"
#include "entities/V_qelAppNode.h"
#include "hostapi/VezaHost.h"
#include "loads/LoadExchange.h"
#include "loads/UpperLoadViewer.h"
#include "session/ModellerGlobals.h"
#include "ui/Controls.h"
#include "ui/QControlBar.h"
#include "w3n/w3nInterfaceMgr.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cwchar>

namespace {

// The one open panel, or null. PickLoop compares it with this, so clearing it is what stops the
// loop.
V_DLG_Load_Customization* g_pLoadEditorDlg = nullptr;

// Indexed by grid column: column c belongs to value c - 1 of a load record. The entry for column 0
// is not displayed, as LayoutColumns leaves that corner blank.
constexpr const wchar_t* kCaseHeaders[V_Dlg_LoadWorkingCondition::kCols] = {
    L"名称", L"恒载", L"活载", L"风X", L"风Y", L"震X", L"震Y", L"震Z", L"人防", L"平面恒", L"平面活"};
constexpr const wchar_t* kCaseHeadersEn[V_Dlg_LoadWorkingCondition::kCols] = {
    L"Name", L"Dead", L"Live",          L"Wind X",    L"Wind Y",   L"EQ X",
    L"EQ Y", L"EQ Z", L"Civil defence", L"Plan dead", L"Plan live"};
constexpr int kTitleHeight = 20;  // pixels of the title and hint lines

// Runs from the constructor, so each new dialog takes its texts from the language set at that
// moment.
void RegisterCaseGridTemplate() {
  const bool en = QGetLanguageCode() == 1;
  using G = V_Dlg_LoadWorkingCondition;
  ui::DialogTemplate t;
  t.id = G::IDD;
  t.cx = 362;
  t.cy = 145;
  t.items = {{G::kTitle, ui::CtlKind::Static, L"", 0},
             {G::kGrid, ui::CtlKind::Grid, L"", 0},
             {G::kHint, ui::CtlKind::Static,
              en ? L"*Select the cell table to copy  (Ctrl+C) and paste (Ctrl+V)"
                 : L"*选择单元格可对表进行复制（Ctrl＋C）和粘贴（Ctrl＋V）操作",
              0}};
  ui::RegisterDialogTemplate(t);
}

void RegisterLoadPanelTemplate() {
  const bool en = QGetLanguageCode() == 1;
  using P = V_DLG_Load_Customization;
  // WS_GROUP opens a new radio group, and DDX_Radio numbers the buttons within a group from 0. The
  // order of the items therefore carries meaning: kNodes gives 0 and kGrids 1 for m_nTarget, and
  // kTxt and kExcel match LoadFileFormat.
  auto radio = [](int id, const wchar_t* text, bool group, bool hidden = false) {
    return ui::DialogItem{id, ui::CtlKind::Button, text, static_cast<DWORD>(BS_AUTORADIOBUTTON | (group ? WS_GROUP : 0)), hidden};
  };
  auto box = [](int id, const wchar_t* text) { return ui::DialogItem{id, ui::CtlKind::Button, text, BS_AUTOCHECKBOX}; };
  auto button = [](int id, const wchar_t* text, bool hidden = false) {
    return ui::DialogItem{id, ui::CtlKind::Button, text, BS_PUSHBUTTON, hidden};
  };
  ui::DialogTemplate t;
  t.id = P::IDD;
  t.cx = 142;
  t.cy = 452;
  t.items = {radio(P::kPlace, en ? L"Add" : L"直接布置", true),
             radio(P::kPickPlace, en ? L"Pick place" : L"拾取布置", false, true),
             radio(P::kDelete, en ? L"Replace" : L"删除布置", false),
             radio(P::kShow, en ? L"Select display" : L"选取显示", false),
             radio(P::kNodes, en ? L"Point load" : L"点荷载", true),
             radio(P::kGrids, en ? L"Line load" : L"墙梁荷载", false),
             box(P::kNodeLabels, en ? L"Point Load" : L"点荷载"),
             box(P::kGridLabels, en ? L"Line load" : L"墙梁荷载"),
             box(P::kNumbers, en ? L"number" : L"编号"),
             {P::kLabelCase, ui::CtlKind::ComboBox, L"", CBS_DROPDOWNLIST},
             radio(P::kTxt, L"TXT", true),
             radio(P::kExcel, L"EXCEL", false),
             button(P::kExport, en ? L"Export all" : L"导出全部"),
             button(P::kImport, en ? L"Import all" : L"导入全部"),
             button(P::kClose, en ? L"Close" : L"关闭"),
             {3069, ui::CtlKind::ListCtrl, L"", LVS_REPORT, true, 4, 436, 134, 14},
             button(1013, en ? L"Add" : L"增加", true),
             button(3047, en ? L"Edit" : L"修改", true),
             button(1014, en ? L"Delete" : L"删除 ", true),
             button(3049, en ? L"Show" : L"显示", true),
             button(3050, en ? L"Delete unused" : L"清理", true)};
  // The hidden buttons in a row above the hidden list.
  for (std::size_t i = 0; i < 5; ++i) {
    // Addresses the last five items, so the hidden buttons have to stay at the end of the list.
    ui::DialogItem& b = t.items[t.items.size() - 5 + i];
    // The x positions come out as 4, 31, 58, 85 and 112, each button 26 wide, which ends at 138
    // within the template width of 142.
    b.x = 4 + 27 * static_cast<int>(i), b.y = 420, b.cx = 26, b.cy = 14;
  }
  ui::RegisterDialogTemplate(t);
}

// A cell's number; text that is no number (or only begins with one) reads 0.
double CellValue(const CString& text) {
  const wchar_t* s = text.GetString();
  while (*s == L' ') ++s;
  if (*s == 0) return 0.0;
  wchar_t* end = nullptr;
  // wcstod sets errno only on an error, so an old value has to be cleared to make the test below
  // meaningful.
  errno = 0;
  const double v = std::wcstod(s, &end);
  while (end && *end == L' ') ++end;
  // The whole text must be used up: "12.5 " gives 12.5, "12kN" gives 0, and "1e999" gives 0
  // because it overflows.
  return end != nullptr && *end == 0 && errno == 0 && std::isfinite(v) ? v : 0.0;
}

// Every node gets the first label flag and every grid line the second (each redrawn).
void SetLoadLabelFlags(int nodes, int grids) {
  // Each entity is opened and closed around its own change, so none stays open while the next is
  // handled.
  for (V_qelAppNode* n : GroupMembersAs<V_qelAppNode>(kKindNode)) {
    n->OpenforWrite(true, false);
    n->SetShowLoads(nodes);
    n->Close();
  }
  for (V_qelAppNet* g : GroupMembersAs<V_qelAppNet>(kKindGrid)) {
    g->OpenforWrite(true, false);
    g->SetShowLoads(grids);
    g->Close();
  }
}

}  // namespace

// ---- load-case grid -----------------------------------------------------------------------

BEGIN_MESSAGE_MAP(V_Dlg_LoadWorkingCondition, V_Dlg_Base)
  ON_WM_SIZE()
END_MESSAGE_MAP()

V_Dlg_LoadWorkingCondition::V_Dlg_LoadWorkingCondition(CWnd* pParent) : V_Dlg_Base(IDD, pParent) {
  // The template has to be registered before Create looks it up by its number.
  RegisterCaseGridTemplate();
}

void V_Dlg_LoadWorkingCondition::DoDataExchange(CDataExchange* pDX) {
  V_Dlg_Base::DoDataExchange(pDX);
  // Attaches m_grid to its window. This happens inside the base OnInitDialog, so the grid can be
  // set up only after that call.
  DDX_Control(pDX, kGrid, m_grid);
}

BOOL V_Dlg_LoadWorkingCondition::OnInitDialog() {
  V_Dlg_Base::OnInitDialog();
  m_grid.SetRowCount(kRows);
  m_grid.SetColumnCount(kCols);
  m_grid.SetEditable(TRUE);
  m_grid.SetCompareFunction(&CGridCtrl::pfnCellNumericCompare);
  m_grid.SetFixedRowCount(1);
  m_grid.SetBkColor(RGB(255, 255, 255));
  m_grid.GetDefaultCell(FALSE, FALSE)->SetBackClr(RGB(255, 255, 255));
  for (BOOL row : {TRUE, FALSE})
    for (BOOL col : {TRUE, FALSE})
      if (row || col) m_grid.GetDefaultCell(row, col)->SetBackClr(kBackground);
  CRect rc;
  GetClientRect(&rc);
  // Lays the grid out explicitly, since a size message that arrived before the grid had its window
  // was ignored by OnSize.
  OnSize(0, rc.Width(), rc.Height());
  return TRUE;
}

void V_Dlg_LoadWorkingCondition::OnSize(UINT, int cx, int cy) {
  if (m_grid.GetSafeHwnd() == nullptr) return;
  if (CWnd* title = GetDlgItem(kTitle)) title->MoveWindow(0, 0, cx, kTitleHeight);
  // Leaves 20 pixels above for the title and 22 below for the hint and a gap: a height of 300
  // gives a grid of 258. A very low window gives 0 rather than a negative height.
  m_grid.MoveWindow(0, kTitleHeight, cx, std::max(0, cy - 2 * kTitleHeight - 2));
  if (CWnd* hint = GetDlgItem(kHint)) hint->MoveWindow(0, cy - kTitleHeight, cx, kTitleHeight);
  LayoutColumns();
}

void V_Dlg_LoadWorkingCondition::LayoutColumns() {
  CRect rc;
  m_grid.GetClientRect(&rc);
  // The columns take 2 + 8 + 2 * 1.5 = 13 units. A width of 650 gives a unit of 50, so the label
  // column gets 100, the eight cases 50 each and the two plan columns 75 each.
  const int unit = static_cast<int>(rc.Width() / 13.0 + 0.5);
  m_grid.SetColumnWidth(0, 2 * unit);
  for (int c = 1; c <= 8; ++c) m_grid.SetColumnWidth(c, unit);
  for (int c : {9, 10}) m_grid.SetColumnWidth(c, static_cast<int>(unit * 1.5));
  m_grid.SetFixedRowCount(1);
  for (int c = 0; c < kCols; ++c)
    m_grid.SetItemText(0, c, c == 0 ? L"" : QGetLanguageCode() == 1 ? kCaseHeadersEn[c] : kCaseHeaders[c]);
  // Uses the remembered unit, so resizing does not turn line labels back into node labels.
  SetRowLabels(m_bLineUnits);
  for (int r = 0; r < kRows; ++r) m_grid.SetRowHeight(r, 25);
  m_grid.SetFixedColumnCount(1);
}

// Switches the units of the labels only; the numbers in the cells are neither converted nor moved.
// The order Vx, Vy, N, Mx, My has to agree with the index arrays that ReadValues and ShowValues
// use.
void V_Dlg_LoadWorkingCondition::SetRowLabels(bool isLine) {
  m_bLineUnits = isLine;
  const wchar_t* force = isLine ? L"(kN/m)" : L"(kN)";
  const wchar_t* moment = isLine ? L"/m" : L"";
  CString label;
  label.Format(L"Vx%s", force);
  m_grid.SetItemText(1, 0, label);
  label.Format(L"Vy%s", force);
  m_grid.SetItemText(2, 0, label);
  label.Format(L"N%s", force);
  m_grid.SetItemText(3, 0, label);
  label.Format(L"Mx(kN*m)%s", moment);
  m_grid.SetItemText(4, 0, label);
  label.Format(L"My(kN*m)%s", moment);
  m_grid.SetItemText(5, 0, label);
  m_grid.Refresh();
}

// Grid row r goes to record row arrays[r - 1], with separate arrays for nodes and lines, so isLine
// must suit the entity the record is meant for. Only the values behind the cells are written; name
// and custom mark stay. Blank or unreadable cells become 0.
int V_Dlg_LoadWorkingCondition::ReadValues(LoadCaseValues& record, bool isLine) {
  const int* arrays = isLine ? kLineArray : kNodeArray;
  for (int r = 1; r < kRows; ++r)
    for (int c = 1; c < kCols; ++c) record.dValues[arrays[r - 1]][c - 1] = CellValue(m_grid.GetItemText(r, c));
  return 1;
}

void V_Dlg_LoadWorkingCondition::ShowValues(const LoadCaseValues& record, bool isLine) {
  m_grid.SetRowCount(kRows);
  m_grid.SetColumnCount(kCols);
  const int* arrays = isLine ? kLineArray : kNodeArray;
  for (int r = 1; r < kRows; ++r)
    for (int c = 1; c < kCols; ++c) {
      const double v = record.dValues[arrays[r - 1]][c - 1];
      CString text;
      // Values up to 0.001 in size are left blank. Others are shown with one decimal, so 12.34
      // appears as 12.3, and that is the number a later ReadValues picks up.
      if (std::fabs(v) > 0.001) text.Format(L"%.1f", v);
      m_grid.SetItemText(r, c, text);
    }
  m_grid.Refresh();
}

// Does nothing when a grid is already open. The caller's pointer is passed by reference, so the
// new grid is stored in the caller and CloseCaseGrid can reset it there.
void OpenCaseGrid(V_Dlg_LoadWorkingCondition*& grid, CWnd* panel) {
  if (grid != nullptr) return;
  grid = new V_Dlg_LoadWorkingCondition(CWnd::FromHandle(QGetActiveViewhWnd()));
  grid->Create(V_Dlg_LoadWorkingCondition::IDD, CWnd::FromHandle(QGetActiveViewhWnd()));
  CRect own, beside;
  grid->GetWindowRect(&own);
  if (panel != nullptr) panel->GetWindowRect(&beside);
  // Starts 22 pixels beyond the panel's width, so the grid does not cover the panel; only the
  // width of the panel is used, not its position.
  const int left = (panel != nullptr ? beside.Width() : 0) + 22;
  grid->MoveWindow(left, own.top, own.Width(), own.Height());
  grid->ShowWindow(SW_SHOW);
}

void CloseCaseGrid(V_Dlg_LoadWorkingCondition*& grid) {
  if (grid == nullptr) return;
  grid->UpdateData(TRUE);
  grid->DestroyWindow();
  delete grid;
  // The null lets OpenCaseGrid create a new grid later and makes a second close harmless.
  grid = nullptr;
}

// ---- panel --------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(V_DLG_Load_Customization, V_ChildDlg_Base)
  ON_BN_CLICKED(V_DLG_Load_Customization::kPlace, &V_DLG_Load_Customization::OnMode)
  ON_BN_CLICKED(V_DLG_Load_Customization::kDelete, &V_DLG_Load_Customization::OnMode)
  ON_BN_CLICKED(V_DLG_Load_Customization::kShow, &V_DLG_Load_Customization::OnMode)
  ON_BN_CLICKED(V_DLG_Load_Customization::kNodes, &V_DLG_Load_Customization::OnTargetNodes)
  ON_BN_CLICKED(V_DLG_Load_Customization::kGrids, &V_DLG_Load_Customization::OnTargetGrids)
  ON_BN_CLICKED(V_DLG_Load_Customization::kNodeLabels, &V_DLG_Load_Customization::OnDisplay)
  ON_BN_CLICKED(V_DLG_Load_Customization::kGridLabels, &V_DLG_Load_Customization::OnDisplay)
  ON_BN_CLICKED(V_DLG_Load_Customization::kNumbers, &V_DLG_Load_Customization::OnDisplay)
  ON_CBN_SELCHANGE(V_DLG_Load_Customization::kLabelCase, &V_DLG_Load_Customization::OnLabelCase)
  ON_BN_CLICKED(V_DLG_Load_Customization::kClose, &V_DLG_Load_Customization::OnClosePanel)
  ON_BN_CLICKED(V_DLG_Load_Customization::kExport, &V_DLG_Load_Customization::OnExport)
  ON_BN_CLICKED(V_DLG_Load_Customization::kImport, &V_DLG_Load_Customization::OnImport)
  ON_WM_SIZE()
  ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

V_DLG_Load_Customization::V_DLG_Load_Customization(CWnd* pParent) : V_ChildDlg_Base(IDD, pParent) {
  RegisterLoadPanelTemplate();
  // Kept as a member because OnCtlColor hands it out for as long as the dialog is painted.
  m_brush.CreateSolidBrush(V_Dlg_Base::kBackground);
}

// A size message can arrive before the controls exist; the missing first button is the sign of
// that.
void V_DLG_Load_Customization::OnSize(UINT, int cx, int cy) {
  CWnd* first = GetDlgItem(kSizedButtons[0]);
  if (first == nullptr) return;
  CRect at;
  first->GetWindowRect(&at);
  ScreenToClient(&at);
  // Each a fifth of the width, side by side from the first one's place; the list below to the bottom.
  const int w = cx / 5;
  for (int i = 0; i < 5; ++i)
    if (CWnd* b = GetDlgItem(kSizedButtons[i])) b->MoveWindow(at.left + i * w, at.top, w, at.Height());
  if (CWnd* list = GetDlgItem(3069)) list->MoveWindow(at.left, at.bottom, 5 * w, std::max(0, cy - static_cast<int>(at.bottom)));
  Invalidate();
}

HBRUSH V_DLG_Load_Customization::OnCtlColor(CDC* pDC, CWnd*, UINT nCtlColor) {
  return PanelControlColour(m_brush, pDC, nCtlColor);
}

V_DLG_Load_Customization::~V_DLG_Load_Customization() {
  // The display state is shared beyond the panel, so the chosen case is reset to -1 when the panel
  // goes.
  GetLoadDisplayState().chosenCase = -1;
  // Cleared only if it still points here, so destroying an old dialog cannot unregister a newer
  // one.
  if (g_pLoadEditorDlg == this) g_pLoadEditorDlg = nullptr;
}

void V_DLG_Load_Customization::DoDataExchange(CDataExchange* pDX) {
  V_ChildDlg_Base::DoDataExchange(pDX);
  DDX_Radio(pDX, kNodes, m_nTarget);
  DDX_Radio(pDX, kPlace, m_nMode);
  DDX_CBIndex(pDX, kLabelCase, m_nLabelCase);
  DDX_Check(pDX, kNodeLabels, m_nNodeLabels);
  DDX_Check(pDX, kGridLabels, m_nGridLabels);
  DDX_Check(pDX, kNumbers, m_nNumbers);
  DDX_Radio(pDX, kTxt, m_nFileFormat);
}

BOOL V_DLG_Load_Customization::OnInitDialog() {
  // The list is filled before the base call, because that call selects the entry m_nLabelCase
  // through DDX_CBIndex and needs the strings to be there. The order of the names is that of the
  // grid columns, so index 0 is dead load.
  auto* cases = static_cast<CComboBox*>(GetDlgItem(kLabelCase));
  if (QGetLanguageCode() == 1)
    for (int c = 1; c < V_Dlg_LoadWorkingCondition::kCols; ++c) cases->AddString(kCaseHeadersEn[c]);
  else
    for (const wchar_t* c :
         {L"恒载", L"活载", L"风X", L"风Y", L"震X", L"震Y", L"震Z", L"人防", L"平面恒载", L"平面活载"})
      cases->AddString(c);
  V_ChildDlg_Base::OnInitDialog();
  // Read only after the base call has made the selection.
  GetLoadDisplayState().chosenCase = cases->GetCurSel();
  ApplyDisplay();
  return TRUE;
}

// Does more than build a text: it also sets which kinds can be picked, so it has to run before
// each pick and after each change of mode. In show mode nodes and grid lines are both pickable,
// otherwise only the chosen target.
void V_DLG_Load_Customization::BuildPrompt(CString& prompt, bool commandLine) {
  if (m_nMode == kModeShow) {
    w3nInterfaceMgr::SetPickState(1, 1);
    SetPickableLayers(kKindNode | kKindGrid, 1);
    prompt = Say(L"选取节点，网格或荷载文字!(荷载工况会显示到对话框)",
                 L"Pick nodes, grid lines or load texts! (the load case is shown in the dialog)");
  } else {
    const bool grids = m_nTarget == 1;
    SetPickableLayers(grids ? kKindGrid : kKindNode, 1);
    prompt.Format(m_nMode == kModeDelete ? Say(L"选择要删除荷载的%s", L"Pick the %s whose loads to delete")
                                         : Say(L"选择要布置荷载的%s", L"Pick the %s to place loads on"),
                  grids ? Say(L"网格", L"grid lines") : Say(L"节点", L"nodes"));
  }
  // PickLoop passes false because it gives the prompt to the pick call itself; OnMode passes true
  // to replace the prompt being shown.
  if (commandLine) w3nInterfaceMgr::SetCmdLinePrompt(prompt);
}

void V_DLG_Load_Customization::BeginEditing() {
  BeginEditEntityNested();
  // Must be set before PickLoop, which does not return while picking goes on; EndEditing does
  // nothing without it.
  m_editing = true;
  OpenCaseGrid(m_pGrid, GetParent() != nullptr ? GetParent() : this);
  // Has to stay the last statement: the panel may have been deleted by the time the loop returns,
  // so no member may be used after it.
  PickLoop();
}

void V_DLG_Load_Customization::PickLoop() {
  // Compares pointers only and reads no member, so the test also works after the dialog has been
  // deleted during a pick.
  while (g_pLoadEditorDlg == this) {
    w3nInterfaceMgr::SetPickState(16, 1);
    std::vector<w3nDbBlock*> picked;
    CString prompt;
    BuildPrompt(prompt, false);
    int code = 0;
    w3nPoint3d point{};
    const int result = w3nInterfaceMgr::PickSCObject(code, picked, point, nullptr, prompt);
    // What was switched on for the pick is undone before the result is looked at, so the exits
    // below leave no pick state behind. These calls touch no member, as the panel may be gone
    // already.
    w3nInterfaceMgr::SetPickState(1, 0);
    w3nInterfaceMgr::SetPickState(16, 0);
    RestorePickableLayers();
    if (result == W3N_PICK_CANCEL || g_pLoadEditorDlg != this) break;  // a closed panel ends the pick
    // Without bit 1 in the result there is nothing to work on, and the loop asks again.
    if ((result & 1) == 0) continue;
    if (m_nMode == kModePlace || m_nMode == kModePickPlace) {
      LoadCaseValues record;
      if (m_pGrid != nullptr) {
        // The cells are read anew at each pick, so values typed between two picks apply from the
        // next one on.
        m_pGrid->ReadValues(record, m_nTarget == 1);
        // The title names the entity whose values were shown last, which no longer fits once loads
        // are placed.
        m_pGrid->SetTitle(L"");
      }
      AssignLoads(picked, record);
    } else if (m_nMode == kModeDelete) {
      if (m_pGrid != nullptr) m_pGrid->SetTitle(L"");
      // Deleting means assigning a default record, so the entity itself stays in the model.
      AssignLoads(picked, LoadCaseValues{});
    } else {
      ShowFirstPicked(picked);
    }
    w3nInterfaceMgr::Regen();
  }
}

void V_DLG_Load_Customization::AssignLoads(const std::vector<w3nDbBlock*>& picked, LoadCaseValues record) {
  // Works on the function's own copy, as record is passed by value. It applies to deletions too,
  // which leaves those entities marked custom.
  record.lCustom = 1;
  for (w3nDbBlock* b : picked) {
    // The target kind decides the cast, so an entity of the other kind gives null and is skipped.
    v_AppEntityBase* target = m_nTarget == 1 ? static_cast<v_AppEntityBase*>(V_qelAppNet::AsAppNet(b))
                                             : static_cast<v_AppEntityBase*>(V_qelAppNode::AsAppNode(b));
    if (target == nullptr) continue;
    target->OpenforWrite(true, true);
    if (auto* node = V_qelAppNode::AsAppNode(b))
      node->SetLoadValues(record);
    else if (auto* grid = V_qelAppNet::AsAppNet(b))
      grid->SetLoadValues(record);
    target->Close();
  }
}

// Only the first node or grid line in the selection is shown; entities of other kinds before it
// are passed over. Values, title and units are set together, so the three describe the same
// entity.
void V_DLG_Load_Customization::ShowFirstPicked(const std::vector<w3nDbBlock*>& picked) {
  if (m_pGrid == nullptr) return;
  for (w3nDbBlock* b : picked) {
    CString title;
    if (auto* node = V_qelAppNode::AsAppNode(b)) {
      m_pGrid->ShowValues(node->GetLoadValues(), false);
      title.Format(QGetLanguageCode() == 1 ? L"Point load--node %d, load cases" : L"点荷载--节点号：%d,荷载工况",
                   static_cast<int>(node->GetNumber()));
      m_pGrid->SetTitle(title);
      m_pGrid->SetRowLabels(false);
      return;
    }
    if (auto* grid = V_qelAppNet::AsAppNet(b)) {
      m_pGrid->ShowValues(grid->GetLoadValues(), true);
      title.Format(QGetLanguageCode() == 1 ? L"Line load--grid line %d, load cases" : L"墙梁荷载--网格号：%d,荷载工况",
                   static_cast<int>(grid->GetNumber()));
      m_pGrid->SetTitle(title);
      m_pGrid->SetRowLabels(true);
      return;
    }
  }
}

void V_DLG_Load_Customization::ApplyDisplay() {
  // Fetches the check boxes into the members first; the flags below would otherwise be those from
  // before the click.
  UpdateData(TRUE);
  GetLoadDisplayState().showNumber = m_nNumbers;
  SetLoadLabelFlags(m_nNodeLabels, m_nGridLabels);
  w3nInterfaceMgr::Regen();
}

void V_DLG_Load_Customization::EndEditing() {
  // Makes a second call do nothing, so the loads are written once and the nested edit is ended
  // once for each BeginEditing.
  if (!m_editing) return;
  m_editing = false;
  {
    // The extra block ends the database object before the grid is closed and the labels are
    // switched off.
    clsJcModelDb db;
    if (db.Open(g_CurDbName, 1) == 1) {
      db.WriteLoads();
      db.WriteLoadsLineV1();
      db.Close();
    }
  }
  CloseCaseGrid(m_pGrid);
  SetLoadLabelFlags(0, 0);
  // The counterpart of the begin call in BeginEditing, placed last so that the label changes still
  // fall inside the nested edit.
  EndEditEntityNested();
}

// Clears the pick state and layers of the previous mode before BuildPrompt sets those of the new
// one; the show mode would otherwise leave its wider selection behind.
void V_DLG_Load_Customization::OnMode() {
  UpdateData(TRUE);
  w3nInterfaceMgr::SetPickState(1, 0);
  w3nInterfaceMgr::SetPickState(16, 0);
  RestorePickableLayers();
  CString prompt;
  BuildPrompt(prompt, true);
}

void V_DLG_Load_Customization::OnTargetNodes() {
  // Changes the units at once, so they are right before the next values are typed.
  if (m_pGrid != nullptr) m_pGrid->SetRowLabels(false);
  OnMode();
}

void V_DLG_Load_Customization::OnTargetGrids() {
  if (m_pGrid != nullptr) m_pGrid->SetRowLabels(true);
  OnMode();
}

void V_DLG_Load_Customization::OnDisplay() { ApplyDisplay(); }

void V_DLG_Load_Customization::OnLabelCase() {
  UpdateData(TRUE);
  // Stored before ApplyDisplay, whose redraw is to show the labels of the new case.
  GetLoadDisplayState().chosenCase = m_nLabelCase;
  ApplyDisplay();
}

// Does not destroy the panel itself, since this handler runs inside the very dialog that
// DestroyLoadEditorDialog deletes.
void V_DLG_Load_Customization::OnClosePanel() { w3nInterfaceMgr::RunCmdFromName(L"dravo_null"); }

void V_DLG_Load_Customization::OnExport() {
  // Brings m_nFileFormat up to date with the radio buttons, 0 for TXT and 1 for EXCEL.
  UpdateData(TRUE);
  ExportAllLoads(m_nFileFormat);
}

void V_DLG_Load_Customization::OnImport() {
  UpdateData(TRUE);
  ImportAllLoads(m_nFileFormat);
}

V_DLG_Load_Customization* GetLoadEditorPanel() { return g_pLoadEditorDlg; }

// Called by CloseLoadPanels for the editor's bar: the end of the editing runs once, then the
// dialog and its grid go.
void DestroyLoadEditorDialog() {
  V_DLG_Load_Customization* dlg = g_pLoadEditorDlg;
  if (dlg == nullptr) return;
  // Runs while the dialog and its grid still exist, as it closes the grid and reads members.
  dlg->EndEditing();
  // Cleared before the window goes, so a PickLoop still waiting for a pick finds its panel gone
  // and leaves without touching it.
  g_pLoadEditorDlg = nullptr;
  dlg->DestroyWindow();
  delete dlg;
}

int CloseLoadEditorPanel() {
  // Only asks the bar's window to close; the dialog is torn down through the close handler set in
  // OpenLoadEditorPanel. With no bar there is nothing to do, and the result is 1 as well.
  if (g_pLoadEditorBar != nullptr && g_pLoadEditorBar->GetSafeHwnd() != nullptr) QCloseWindow(g_pLoadEditorBar);
  return 1;
}

void OpenLoadEditorPanel() {
  if (g_pLoadEditorBar != nullptr) CloseLoadEditorPanel();
  // Still set means that closing the window did not clear the pointer, so the panels are closed
  // directly before a new bar takes its place.
  if (g_pLoadEditorBar != nullptr) CloseLoadPanels();
  auto* bar = new QControlBar;
  bar->Create(L"", QGetMainCWnd());
  g_pLoadEditorBar = bar;
  bar->SetCloseHandler(&CloseLoadPanels);
  bar->SetFreeSize(300, 300);
  bar->SetFloatWndRect(CRect(0, 120, 230, 940));
  bar->m_nSetting1 = 0;
  bar->m_nSetting2 = 2;
  bar->SetZonalStamp(2);
  auto* dlg = new V_DLG_Load_Customization(bar);
  // Set before BeginEditing, because PickLoop would otherwise end before its first pick.
  g_pLoadEditorDlg = dlg;
  dlg->Create(V_DLG_Load_Customization::IDD, bar);
  bar->SetWindowText(QGetLanguageCode() == 1 ? L"Load editing" : L"荷载编辑");
  bar->SetChildDialog(dlg, 1, nullptr);
  bar->SetInquireCloseHandler([] { return 1; });
  bar->SetWndManager(dlg);
  QShowControlBar(bar);
  QAdjustFloatWnd(bar, 0);
  // Comes last because it stays in the pick loop; whatever the bar needs must be in place before
  // it.
  dlg->BeginEditing();
}

void LoadCustomizationCommand() {
  // Registered before the panel opens, since the next call does not return until the picking is
  // over.
  QRegisterCommandLifeCleaner(&CloseLoadEditorPanel);
  OpenLoadEditorPanel();
}
