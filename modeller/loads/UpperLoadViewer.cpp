/*
 * Draws the loads of one load case or combination as text labels in the drawing, driven by a
 * dialog that sits in a QControlBar. OpenUpperLoadPanel brings the model database up to date, then
 * creates bar and dialog; the dialog's start-up opens an UpperLoadDb and fills the list. A new
 * kind, a row click or a new label height ends in ShowSelectedLoads, which clears the temporary
 * layer and draws afresh. The file-level pointers own bar and dialog: CloseLoadPanels clears and
 * deletes them, and the dialog's destructor takes its labels along.
 */
#include "loads/UpperLoadViewer.h"

#include "dlgbase/V_Dlg_Base.h"
#include "data/clsJcModelDb.h"
#include "entities/EntityServices.h"
#include "entities/EntityUtilities.h"
#include "entities/MemberKinds.h"
#include "graphics/DrawingDatabase.h"
#include "hostapi/VezaHost.h"
#include "session/ModellerGlobals.h"
#include "ui/Controls.h"
#include "ui/OtherLanguage.h"
#include "ui/QControlBar.h"
#include "w3n/w3nInterfaceMgr.h"

#include <algorithm>
#include <cmath>
#include <numbers>

QControlBar* g_pLoadEditorBar = nullptr;
QControlBar* g_pUpperLoadBar = nullptr;

namespace {

V_Dlg_ShowUpLoad* g_pUpperLoadDlg = nullptr;

constexpr std::uint32_t kRed = 0x0000FF, kYellow = 0x00FFFF, kGreen = 0x00FF00;  // 0x00BBGGRR
const w3nPoint3d kNormalZ{0, 0, 1};

// Runs from the constructor, so the template exists before Create needs it, and the texts follow
// the language in force when the dialog is made.
void RegisterShowUpLoadTemplate() {
  const bool en = QGetLanguageCode() == 1;
  using D = V_Dlg_ShowUpLoad;
  ui::DialogTemplate t;
  t.id = D::IDD;
  t.cx = 193;
  t.cy = 452;
  // Only kCase carries WS_GROUP, and the next item with it is kHeightGroup, so the four buttons
  // form one group. DDX_Radio numbers them 0 to 3 in the order listed below, which is not their
  // order on screen: kQuasi is number 1 yet stands lowest.
  auto radio = [](int id, const wchar_t* text, DWORD group, int y) {
    return ui::DialogItem{id, ui::CtlKind::Button, text, static_cast<DWORD>(BS_AUTORADIOBUTTON | group), false,
                          8, y, 60, 10};
  };
  t.items = {{D::kList, ui::CtlKind::ListCtrl, L"", LVS_REPORT | LVS_SINGLESEL, false, 0, 0, 193, 352},
             {D::kCaseGroup, ui::CtlKind::Static, en ? L"Current load case or combination" : L"当前工况", 0, false, 3, 360, 88, 84},
             radio(D::kCase, en ? L"Load case" : L"单工况", WS_GROUP, 372),
             radio(D::kQuasi, en ? L"Quasi permanent" : L"准永久组合", 0, 423),
             radio(D::kStandard, en ? L"Standard combination" : L"标准组合", 0, 406),
             radio(D::kBasic, en ? L"Basic combination" : L"基本组合", 0, 389),
             {D::kHeightGroup, ui::CtlKind::Static, en ? L"Font Size" : L"改变字体大小", WS_GROUP, true, 101, 360, 88, 84},
             {D::kBigger, ui::CtlKind::Button, L"+", BS_PUSHBUTTON, true, 108, 389, 14, 12},
             {D::kSmaller, ui::CtlKind::Button, L"-", BS_PUSHBUTTON, true, 108, 421, 14, 12},
             {D::kBiggerLabel, ui::CtlKind::Static, en ? L"Enlarge" : L"放大", 0, true, 126, 390, 30, 10},
             {D::kSmallerLabel, ui::CtlKind::Static, en ? L"Shrink" : L"缩小", 0, true, 126, 422, 30, 10}};
  // The English labels of earlier versions answer still.
  ui::NoteFormerLabel(L"Load case", L"loadcase");
  ui::NoteFormerLabel(L"Standard combination", L"stand com");
  ui::NoteFormerLabel(L"Basic combination", L"basic com");
  ui::RegisterDialogTemplate(t);
}

// The list of GetLoadName kind codes for a load kind: case 0, quasi-permanent 3, standard 2, basic 1.
int ListOfKind(int kind) {
  static constexpr int kList[4] = {0, 3, 2, 1};
  // Kind 1, the quasi-permanent button, gives list 3. A kind outside 0 to 3, such as the -1 of a
  // group with no button set, gives list 0, so the result can index m_names without a check.
  return kind >= 0 && kind < 4 ? kList[kind] : 0;
}

std::uint64_t LabelText(const CString& text, double x, double y, double angle, double height, int attachment,
                        std::uint32_t colour) {
  const std::uint64_t layer = SetCurrentLayerByKind(V_Dlg_ShowUpLoad::kTempKind);
  const std::uint64_t id = CreateMText(layer, text, {x, y, 0}, angle, height, attachment, kNormalZ, colour);
  // CreateMText hands back an id only, so the new entity is looked up in the current drawing to
  // tighten its line spacing for the five-line labels.
  for (drawing::Entity& e : drawing::Current().entities)
    if (e.id == id) e.lineSpace = 0.8;
  return id;
}

}  // namespace

// Decides both whether a load gets a label and what it says. With planCase, N = -12.34 gives
// "-12.3" in red and N = 0.0005 gives nothing. On false the text is empty and the colour keeps the
// value the caller put in.
bool UpperLoadLabelText(const double* v, bool planCase, std::uint32_t positive, CString& text, std::uint32_t& colour) {
  text.Empty();
  if (planCase) {
    if (std::fabs(v[2]) <= 0.001) return false;
    text.Format(L"%0.1f", v[2]);
    colour = v[2] < 0 ? kRed : positive;
    return true;
  }
  bool shown = false;
  // One value reaching 0.1 is enough to print all five, so (0, 0, 0.2, 0, 0) still gives five
  // lines and each value keeps its fixed place from the top.
  for (int k = 0; k < 5; ++k) shown = shown || std::fabs(v[k]) >= 0.1;
  if (!shown) return false;
  // \P is the paragraph break of MText; the backslash is doubled for the C++ literal.
  text.Format(L"%0.1f\\P%0.1f\\P%0.1f\\P%0.1f\\P%0.1f", v[0], v[1], v[2], v[3], v[4]);
  colour = positive;
  return true;
}

// Turns text by half turns with 3.14 as the half turn: 4.71 becomes 1.57. Angles up to 3.14,
// negative ones included, come back unchanged.
double FoldPointLoadAngle(double angle) {
  while (angle > 3.14) angle -= 3.14;
  return angle;
}

BEGIN_MESSAGE_MAP(V_Dlg_ShowUpLoad, V_ChildDlg_Base)
  ON_CONTROL_RANGE(BN_CLICKED, V_Dlg_ShowUpLoad::kCase, V_Dlg_ShowUpLoad::kBasic, &V_Dlg_ShowUpLoad::OnKindRange)
  ON_NOTIFY(NM_CLICK, V_Dlg_ShowUpLoad::kList, &V_Dlg_ShowUpLoad::OnListClick)
  ON_BN_CLICKED(V_Dlg_ShowUpLoad::kBigger, &V_Dlg_ShowUpLoad::OnBigger)
  ON_BN_CLICKED(V_Dlg_ShowUpLoad::kSmaller, &V_Dlg_ShowUpLoad::OnSmaller)
  ON_WM_SIZE()
END_MESSAGE_MAP()

V_Dlg_ShowUpLoad::V_Dlg_ShowUpLoad(CWnd* pParent) : V_ChildDlg_Base(IDD, pParent) { RegisterShowUpLoadTemplate(); }

// The nested edit is ended only if OnInitDialog got as far as beginning it, which keeps begin and
// end paired. The global pointer is cleared here too, so GetUpperLoadViewer returns null however
// the dialog came to be deleted.
V_Dlg_ShowUpLoad::~V_Dlg_ShowUpLoad() {
  m_db.reset();  // CloseLoadDB and the module freed
  DeleteLayerEntities(kTempKind);
  if (m_editing) EndEditEntityNested();
  if (g_pUpperLoadDlg == this) g_pUpperLoadDlg = nullptr;
}

void V_Dlg_ShowUpLoad::DoDataExchange(CDataExchange* pDX) {
  V_ChildDlg_Base::DoDataExchange(pDX);
  DDX_Radio(pDX, kCase, m_nLoadKind);
}

BOOL V_Dlg_ShowUpLoad::OnInitDialog() {
  // The base call sets the radio buttons from m_nLoadKind. It has to come before FillUpperList,
  // which reads the kind back from those buttons.
  V_ChildDlg_Base::OnInitDialog();
  m_db = std::make_unique<UpperLoadDb>();
  // Fills all four name lists once; later changes of kind only switch between them.
  m_db->FillLoadNames(m_names);
  auto* list = static_cast<CListCtrl*>(GetDlgItem(kList));
  list->SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
  CRect rc;
  list->GetClientRect(&rc);
  // The column is twice as wide as the list, so long combination names can be scrolled into view
  // instead of being cut off.
  list->InsertColumn(0, L"荷载工况", LVCFMT_LEFT, 2 * rc.Width());
  FillUpperList();
  BeginEditEntityNested();
  m_editing = true;
  w3nInterfaceMgr::SetCmdLinePrompt(
      Say(L"黄色：节点荷载，从上到下依次是:Vx,Vy-剪力(kN) ,N-轴力(kN),Mx,My-弯矩(kN*m)",
          L"Yellow: node loads, top to bottom: Vx,Vy - shear (kN), N - axial force (kN), Mx,My - moment (kN*m)"));
  w3nInterfaceMgr::SetCmdLinePrompt(
      Say(L"绿色：按集中力显示荷载，从上到下依次是:Vx,Vy-剪力(kN) ,N-轴力(kN),面内弯矩(kN*m),面外弯矩(kN*m)",
          L"Green: loads shown as point loads, top to bottom: Vx,Vy - shear (kN), N - axial force (kN), in-plane "
          L"moment (kN*m), out-of-plane moment (kN*m)"));
  m_bEscToParent = TRUE;
  return TRUE;
}

// Rebuilds the list from the names read at start-up. UpdateData comes first because it brings the
// clicked radio button into m_nLoadKind, which picks the list.
void V_Dlg_ShowUpLoad::FillUpperList() {
  if (!UpdateData(TRUE)) return;
  auto* list = static_cast<CListCtrl*>(GetDlgItem(kList));
  list->DeleteAllItems();
  const std::vector<UpperLoadName>& names = m_names[ListOfKind(m_nLoadKind)];
  for (std::size_t i = 0; i < names.size(); ++i) {
    const int item = list->InsertItem(static_cast<int>(i), names[i].name);
    // The row keeps the database's own index as item data; ShowSelectedLoads asks for loads by
    // that index, not by row number.
    list->SetItemData(item, static_cast<DWORD_PTR>(names[i].index));
  }
  if (list->GetItemCount() > 0) {
    SelectListItem(list, 0);
    // Selecting a row from code sends no NM_CLICK, so the first entry's loads are drawn by a
    // direct call.
    ShowSelectedLoads(0, 0);
  }
}

void V_Dlg_ShowUpLoad::ShowSelectedLoads(int item, int) {
  if (!UpdateData(TRUE)) return;
  auto* list = static_cast<CListCtrl*>(GetDlgItem(kList));
  // All checks stand before the layer is cleared, so a bad row or a database that is not loaded
  // leaves the present labels in place.
  if (item < 0 || item >= list->GetItemCount()) return;
  const int index = static_cast<int>(list->GetItemData(item));
  if (!m_db || !m_db->IsLoaded()) return;
  DeleteLayerEntities(kTempKind);
  // The buffers are sized from the export's counts, so every load it hands over fits. The
  // exports know set 0 (load cases) and 1 (combinations of every kind).
  const int set = m_nLoadKind == 0 ? 0 : 1;
  // Fills parallel arrays: load i has its point and angle at i and its five values from 5 * i on.
  // The draw methods rely on this layout and must run after both calls.
  m_db->GetPointLoads(set, index, m_px, m_py, m_angle, m_pValues);
  m_db->GetLineLoads(set, index, m_x1, m_y1, m_x2, m_y2, m_lValues);
  // Only a single load case can be a plan case; for combinations the database is not asked, since
  // their index counts in the other set.
  const bool plan = m_nLoadKind == 0 && m_db->IsPlanLoadCase(index) != 0;
  m_labels = DrawPointLoads(plan) + DrawLineLoads(plan);
  w3nInterfaceMgr::Regen();
}

int V_Dlg_ShowUpLoad::DrawPointLoads(bool planCase) {
  int n = 0;
  for (std::size_t i = 0; i < m_px.size(); ++i) {
    // The folded angle is written back into m_angle, which the next GetPointLoads call fills anew.
    m_angle[i] = FoldPointLoadAngle(m_angle[i]);
    CString text;
    std::uint32_t colour = kYellow;
    // A load too small to label is passed over and not counted, so the returned number can be
    // below the number of loads.
    if (!UpperLoadLabelText(&m_pValues[5 * i], planCase, kYellow, text, colour)) continue;
    LabelText(text, m_px[i], m_py[i], m_angle[i], m_dLabelHeight, 4, colour);
    ++n;
  }
  return n;
}

int V_Dlg_ShowUpLoad::DrawLineLoads(bool planCase) {
  int n = 0;
  for (std::size_t j = 0; j < m_x1.size(); ++j) {
    // Direction from the end point to the start point, folded so that the text reads upright.
    const zorPoint2D start{m_x1[j], m_y1[j]}, end{m_x2[j], m_y2[j]};
    double angle = end.RadianTo(start, 1e-3);
    NormalizeAngleDeg(angle);
    // The label sits at the middle of the line, whichever end is the start.
    const zorPoint2D mid = zorMath::MidPt(start, end);
    CString text;
    std::uint32_t colour = kGreen;
    if (!UpperLoadLabelText(&m_lValues[5 * j], planCase, kGreen, text, colour)) continue;
    LabelText(text, mid.x, mid.y, angle, m_dLabelHeight, 8, colour);
    ++n;
  }
  return n;
}

// The radio id is not needed, because FillUpperList reads the chosen kind through UpdateData.
void V_Dlg_ShowUpLoad::OnKindRange(UINT) { FillUpperList(); }

// Ignores both arguments and takes the row from the list's selection, so OnBigger and OnSmaller
// can call it with null to redraw. With no row selected nothing is redrawn.
void V_Dlg_ShowUpLoad::OnListClick(NMHDR*, LRESULT*) {
  const int item = GetListFirstSelected(static_cast<CListCtrl*>(GetDlgItem(kList)));
  if (item >= 0) ShowSelectedLoads(item, 0);
}

void V_Dlg_ShowUpLoad::OnBigger() {
  // From the initial 300 the height moves in steps of 100 between 100 and 2100, as 2000 may still
  // grow once. Every label is redrawn at the new height.
  if (m_dLabelHeight <= 2000) m_dLabelHeight += 100;
  OnListClick(nullptr, nullptr);
}

void V_Dlg_ShowUpLoad::OnSmaller() {
  if (m_dLabelHeight > 100) m_dLabelHeight -= 100;
  OnListClick(nullptr, nullptr);
}

V_Dlg_ShowUpLoad* GetUpperLoadViewer() { return g_pUpperLoadDlg; }

void DestroyLoadEditorDialog();

int CloseLoadPanels() {
  if (QControlBar* bar = g_pUpperLoadBar) {
    // The global is cleared before anything is destroyed, so a second call arriving during the
    // teardown finds no bar and deletes nothing twice. The dialog goes before the bar that is its
    // parent.
    g_pUpperLoadBar = nullptr;
    delete g_pUpperLoadDlg;  // the labels go with it
    g_pUpperLoadDlg = nullptr;
    if (bar->GetSafeHwnd() != nullptr) bar->DestroyWindow();
    delete bar;
  }
  if (QControlBar* bar = g_pLoadEditorBar) {
    g_pLoadEditorBar = nullptr;
    DestroyLoadEditorDialog();
    if (bar->GetSafeHwnd() != nullptr) bar->DestroyWindow();
    delete bar;
    w3nInterfaceMgr::RunCmdFromName(L"dravo_null");  // a pick still waiting ends
  }
  return 1;
}

// Asks the host to close the bar instead of deleting it here; the actual teardown is in
// CloseLoadPanels, which OpenUpperLoadPanel sets as the bar's close handler.
int CloseUpperLoadPanel() {
  if (g_pUpperLoadBar != nullptr && g_pUpperLoadBar->GetSafeHwnd() != nullptr) QCloseWindow(g_pUpperLoadBar);
  return 1;
}

namespace {

// A control's rectangle in its dialog.
CRect ControlRect(CWnd& dlg, int id) {
  CRect r;
  if (CWnd* c = dlg.GetDlgItem(id)) {
    c->GetWindowRect(&r);
    dlg.ScreenToClient(&r);
  }
  return r;
}

void Place(CWnd& dlg, int id, int x, int y, int w, int h) {
  if (CWnd* c = dlg.GetDlgItem(id)) c->MoveWindow(x, y, w, h);
}

}  // namespace

void V_Dlg_ShowUpLoad::OnSize(UINT, int cx, int cy) {
  // A size message can come before the controls exist; the layout below needs their present
  // rectangles.
  if (GetDlgItem(kList) == nullptr || GetDlgItem(kCaseGroup) == nullptr) return;
  // The case group at the bottom left, its height kept, 4 from the left, 12 above the bottom.
  const int groupH = ControlRect(*this, kCaseGroup).Height(), groupW = cx / 2 - 12;
  const int groupTop = cy - 12 - groupH;
  Place(*this, kCaseGroup, 4, groupTop, groupW, groupH);
  // The radio buttons 12 from the left, from the bottom up, 12 between them.
  int bottom = cy - 12 - 12;
  for (int id : {kQuasi, kStandard, kBasic, kCase}) {
    const CRect r = ControlRect(*this, id);
    Place(*this, id, 12, bottom - r.Height(), r.Width(), r.Height());
    bottom -= r.Height() + 12;
  }
  // The hidden label-height group in the same place at the bottom right, its buttons and labels
  // inside, as far from its left edge as before.
  const CRect oldGroup = ControlRect(*this, kHeightGroup);
  const int heightLeft = cx - 4 - groupW;
  Place(*this, kHeightGroup, heightLeft, groupTop, groupW, groupH);
  for (int id : {kBigger, kSmaller, kBiggerLabel, kSmallerLabel}) {
    const CRect r = ControlRect(*this, id);
    Place(*this, id, heightLeft + (r.left - oldGroup.left), groupTop + (r.top - oldGroup.top), r.Width(), r.Height());
  }
  // The list over the whole width above the group, down to 12 above it.
  Place(*this, kList, 0, 0, cx, std::max(0, groupTop - 12));
  Invalidate();
}

int OpenUpperLoadPanel() {
  if (g_pUpperLoadBar != nullptr && g_pUpperLoadBar->GetSafeHwnd() != nullptr) QCloseWindow(g_pUpperLoadBar);
  if (g_pUpperLoadBar != nullptr) CloseLoadPanels();  // a bar the host did not close
  auto* bar = new QControlBar;
  bar->Create(L"", QGetMainCWnd());
  g_pUpperLoadBar = bar;
  // The analysis plug-in reads the current nodes, grid lines and loads.
  {
    clsJcModelDb db;
    // Must be finished before the dialog is created, as its OnInitDialog opens the load database.
    // If the model database does not open, the panel is still shown.
    if (db.Open(g_CurDbName, 1) == 1) {
      db.WriteGridAndLoads();
      db.Close();
    }
  }
  g_pUpperLoadDlg = new V_Dlg_ShowUpLoad(bar);
  g_pUpperLoadDlg->Create(V_Dlg_ShowUpLoad::IDD, bar);
  bar->SetWindowText(L"上部荷载显示");
  bar->SetChildDialog(g_pUpperLoadDlg, 1, nullptr);
  bar->SetInquireCloseHandler([] { return 1; });
  bar->SetCloseHandler(&CloseLoadPanels);
  bar->SetWndManager(g_pUpperLoadDlg);
  bar->SetFreeSize(300, 300);
  bar->SetFloatWndRect(CRect(0, 141, 290, 940));
  bar->m_nSetting1 = 0;
  bar->m_nSetting2 = 2;
  bar->SetZonalStamp(2);
  QShowControlBar(bar);
  return QAdjustFloatWnd(bar, 0);
}

void ShowTopLoadCommand() {
  // Registered before the panel opens, so the cleaner that closes it is already in place.
  QRegisterCommandLifeCleaner(&CloseUpperLoadPanel);
  OpenUpperLoadPanel();
}
