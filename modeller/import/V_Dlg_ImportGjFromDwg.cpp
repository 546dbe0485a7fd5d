/*
 * Runs the modal import dialog: its buttons act on a preview drawing, and OK turns the assigned
 * layers into scaled plan curves. A click is looked up in kButtons, checked by PostAction and
 * posted to OnAction, which opens a drawing, asks for the insertion point, picks layers or steps
 * through the assignments. These form a list with m_nUndo as its cursor, and an assigned layer is
 * switched off in the drawing. The insertion point is read back from the marker's circle, so
 * OpenDwg or Ins must have placed one before CollectItems runs. ConvertLayer then fills m_items,
 * which RunImportDwgDialog moves to the caller.
 */
#include "import/V_Dlg_ImportGjFromDwg.h"

#include "dlgbase/V_Dlg_Base.h"
#include "entities/MemberKinds.h"
#include "framework/CommandFunc.h"
#include "framework/PickInput.h"
#include "graphics/DrawingDatabase.h"
#include "graphics/huxSelection.h"
#include "hostapi/VezaHost.h"
#include "import/V_Wnd_ImportDwg.h"
#include "ui/CommonDialogs.h"
#include "ui/Controls.h"
#include "w3n/w3nDbBlock.h"
#include "w3n/w3nInterfaceMgr.h"
#include "winapi/FileApi.h"
#include "winapi/WinUser.h"

#include <algorithm>
#include <cmath>
#include <cwctype>

// While this is non-zero PostAction refuses the five foundation picks (codes 2 to 6); while it is
// 0 it refuses the borehole pick (code 7) instead.
int g_bGeologyMode = 0;

namespace {

constexpr const wchar_t* kCaption = L"导入DWG";
constexpr const wchar_t* kPickRunning = L"拾取命令正在执行，请在视图区单击右键退出先当前命令!";
constexpr const wchar_t* kDwgRefused = L"不能读取DWG文件，请将图纸另存为DXF格式后导入！";
constexpr int kTabs = 3045, kPlaceholder = 3159, kRatio = 3161;

// One button of the dialog: either an action code that goes through PostAction, or, with action
// -1, the name of a host command that is run directly.
struct Button {
  int id;
  const wchar_t* text;
  int action;  // -1: a host command
  const wchar_t* command;
};
// An id added here must lie between 3046 and 3223, the range the message map routes to
// PostActionOf; a button outside it would do nothing.
constexpr Button kButtons[] = {
    {3046, L"打开", 0, nullptr},         {3162, L"插入点", 1, nullptr},     {3222, L"桩", 2, nullptr},
    {3090, L"承台", 3, nullptr},         {3091, L"筏板", 4, nullptr},       {3092, L"独基", 5, nullptr},
    {3093, L"柱墩", 6, nullptr},         {3094, L"地质孔点", 7, nullptr},   {3223, L"Undo", 8, nullptr},
    {3048, L"Redo", 9, nullptr},         {3168, L"顶视图", -1, L"TopView"}, {3169, L"充满显示", -1, L"zoomall"},
    {3163, L"两点测量", -1, L"measure_p2p"}, {3170, L"导图范围", -1, L"slsh"}, {3171, L"全部范围", -1, L"unslsh"},
};

constexpr const wchar_t* kButtonsEn[] = {L"Open",     L"Insert point", L"Pile",   L"Cap",        L"Raft",
                                         L"Footing",  L"Pier",         L"Borehole", L"Undo",     L"Redo",
                                         L"Top view", L"Zoom all",     L"Measure", L"Import range", L"Whole range"};
// This compares the lengths only. The English texts are matched by position, so a button inserted
// in one array needs its text at the same place in the other.
static_assert(std::size(kButtonsEn) == std::size(kButtons));

// Indexed by action code minus 2, in step with kPromptsEn and kKinds.
constexpr const wchar_t* kPrompts[] = {
    L"请选择要导入的桩，该图层的桩将全部被导入！",
    L"请选择要导入的承台，该图层的闭合多边形将全部被导入成承台！",
    L"请选择要导入的筏板，该图层的闭合多边形将全部被导入成筏板！",
    L"请选择要导入的独基，该图层的闭合多边形将全部被导入成独基！",
    L"请选择要导入的柱墩，该图层的闭合多边形将全部被导入成柱墩！",
    L"请选择要导入的地质资料孔点！",
};
constexpr const wchar_t* kPromptsEn[] = {
    L"Pick the piles to import: every pile of that layer is imported!",
    L"Pick the caps to import: every closed polygon of that layer is imported as a cap!",
    L"Pick the rafts to import: every closed polygon of that layer is imported as a raft!",
    L"Pick the footings to import: every closed polygon of that layer is imported as a footing!",
    L"Pick the pedestals to import: every closed polygon of that layer is imported as a pedestal!",
    L"Pick the borehole points to import!",
};
static_assert(std::size(kPromptsEn) == std::size(kPrompts));
// Member kinds by action code minus 2. The raft button 3091 has action 4, so it takes kKinds[2] =
// 64, the third prompt and tab page 2.
constexpr int kKinds[] = {16, 32, 64, 8, 8192, 989};

void RegisterImportTemplate() {
  // Each dialog object calls this from its constructor, but the template is built once, so its
  // texts stay in the language that was set at the first call.
  if (ui::FindDialogTemplate(V_Dlg_ImportGjFromDwg::IDD) != nullptr) return;
  ui::DialogTemplate t;
  t.id = V_Dlg_ImportGjFromDwg::IDD;
  const bool en = QGetLanguageCode() == 1;
  t.caption = en ? L"Import DWG members" : L"导入DWG构件";
  for (std::size_t i = 0; i < std::size(kButtons); ++i)
    t.items.push_back({kButtons[i].id, ui::CtlKind::Button, en ? kButtonsEn[i] : kButtons[i].text, 0});
  // An empty static that only reserves the area; OnInitDialog reads its rectangle and creates the
  // preview window there.
  t.items.push_back({kPlaceholder, ui::CtlKind::Static, L"", 0, false, 0, 0, 400, 300});
  t.items.push_back({IDC_STATIC, ui::CtlKind::Static, en ? L"Scale after import:" : L"导入后放大比例：", 0});
  t.items.push_back({kRatio, ui::CtlKind::Edit, L"", 0});
  t.items.push_back({IDC_STATIC, ui::CtlKind::Static, en ? L"Parameters to check" : L"必看参数", 0});
  t.items.push_back({kTabs, ui::CtlKind::TabCtrl, L"", 0});
  t.items.push_back({IDC_STATIC, ui::CtlKind::Static, en ? L"*Note: an imported cap holds at most 100 piles!" : L"*注：如承台导入后所含桩数不能大于100根！", 0});
  t.items.push_back({IDOK, ui::CtlKind::Button, en ? L"OK" : L"确定", BS_DEFPUSHBUTTON});
  t.items.push_back({IDCANCEL, ui::CtlKind::Button, en ? L"Cancel" : L"取消", 0});
  ui::RegisterDialogTemplate(t);
}

void Warn(const wchar_t* text) { MessageBoxW(QGetMainhWnd(), text, kCaption, MB_OK | MB_ICONEXCLAMATION); }

// Only the last four characters count, in either case: "PLAN.DWG" is refused, "plan.dwg.dxf" is
// not.
bool IsDwgPath(const CString& path) {
  CString ext = path.Right(4);
  ext.MakeLower();
  return ext == L".dwg";
}

// Shifts to the insertion point first and scales afterwards, so the insertion point itself maps to
// (0, 0) at any ratio. With p = (200, 300) and k = 2 the point (1200, 800) becomes (2000, 1000).
zorPoint2D Moved(double x, double y, const double* p, double k) { return {(x - p[0]) * k, (y - p[1]) * k}; }

}  // namespace

BEGIN_MESSAGE_MAP(V_Dlg_ImportGjFromDwg, CDialog)
  ON_CONTROL_RANGE(BN_CLICKED, 3046, 3223, &V_Dlg_ImportGjFromDwg::PostActionOf)
  ON_MESSAGE(V_Dlg_ImportGjFromDwg::WM_IMPORT_ACTION, &V_Dlg_ImportGjFromDwg::OnAction)
  ON_WM_MOUSEWHEEL()
  ON_WM_DESTROY()
END_MESSAGE_MAP()

V_Dlg_ImportGjFromDwg::V_Dlg_ImportGjFromDwg(CWnd* pParent) : CDialog(IDD, pParent) { RegisterImportTemplate(); }

V_Dlg_ImportGjFromDwg::~V_Dlg_ImportGjFromDwg() {
  // OnDestroy normally has destroyed the window already; the handle is tested so that only a
  // window still alive is destroyed here. The object itself is owned by the dialog and is freed
  // only here.
  if (m_pPreview != nullptr) {
    if (m_pPreview->m_hWnd != nullptr) m_pPreview->DestroyWindow();
    delete m_pPreview;
  }
}

void V_Dlg_ImportGjFromDwg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kTabs, m_tabs);
  DDX_Text(pDX, kRatio, m_dRatio);
  // The lower limit keeps the ratio above zero, so the conversion can neither collapse nor mirror
  // the drawing.
  DDV_MinMaxDouble(pDX, m_dRatio, 0.001, 9999999999.0);
}

BOOL V_Dlg_ImportGjFromDwg::OnInitDialog() {
  CDialog::OnInitDialog();
  // Greys the same five member buttons whose actions PostAction refuses in this mode.
  if (g_bGeologyMode)
    for (int id : {3222, 3090, 3091, 3092, 3093})
      if (CWnd* w = GetDlgItem(id)) w->EnableWindow(FALSE);
  auto* pile = new V_Dlg_ImportGjFromDwg_Pile;
  auto* dais = new V_Dlg_ImportGjFromDwg_Dais;
  auto* raft = new V_Dlg_ImportGjFromDwg_Raft;
  auto* dj = new V_Dlg_ImportGjFromDwg_DJ;
  auto* zd = new V_Dlg_ImportGjFromDwg_ZD;
  // The pages get their blocks before the tab control creates their windows, so that the first
  // data exchange already shows the stored values.
  pile->Set(m_para.pile);
  dais->Set(m_para.dais);
  raft->Set(m_para.raft);
  dj->Set(m_para.dj);
  zd->Set(m_para.zd);
  const bool en = QGetLanguageCode() == 1;
  // The order of the pages is fixed: PostAction selects page code - 2, and CollectItems casts
  // pages 0 to 4 to these types by index.
  m_tabs.AddPage(pile, pile->IDD, en ? L"Pile" : L"桩");
  m_tabs.AddPage(dais, dais->IDD, en ? L"Cap" : L"承台");
  m_tabs.AddPage(raft, raft->IDD, en ? L"Raft" : L"筏板");
  m_tabs.AddPage(dj, dj->IDD, en ? L"Footing" : L"独基");
  m_tabs.AddPage(zd, zd->IDD, en ? L"Pier" : L"柱墩");
  m_tabs.InitPages();

  CRect rect(0, 0, 600, 450);
  // GetWindowRect gives screen coordinates, while a child window is placed in its parent's client
  // coordinates. The rectangle set above is used if the placeholder is not found.
  if (CWnd* holder = GetDlgItem(kPlaceholder)) {
    holder->GetWindowRect(&rect);
    ScreenToClient(&rect);
  }
  m_pPreview = new V_Wnd_ImportDwg;
  m_pPreview->Create(nullptr, L"", 0x5001004E, rect, this, kPreviewId);
  return TRUE;
}

void V_Dlg_ImportGjFromDwg::OnDestroy() {
  if (m_pPreview != nullptr && m_pPreview->m_hWnd != nullptr) m_pPreview->DestroyWindow();
}

void V_Dlg_ImportGjFromDwg::PostActionOf(UINT id) {
  // Ids in the routed range that have no row here, such as the ratio box 3161, fall through
  // without effect.
  for (const Button& b : kButtons) {
    if (b.id != static_cast<int>(id)) continue;
    if (b.action >= 0) PostAction(b.action);
    else w3nInterfaceMgr::RunCmdFromName(b.command);
  }
}

void V_Dlg_ImportGjFromDwg::PostAction(int code) {
  if (g_bGeologyMode && code >= 2 && code <= 6) {
    Warn(L"请在[导入DWG]命令中导入");
    return;
  }
  if (!g_bGeologyMode && code == 7) {
    Warn(L"请在[地质资料]命令中导入");
    return;
  }
  // The other actions leave m_nPage alone, so opening a drawing or undoing brings back the page of
  // the last member kind.
  if (code >= 2 && code <= 6) m_nPage = code - 2;
  m_tabs.SelectPage(m_nPage);
  // A pick still waiting for input is ended first, otherwise the new action would start on top of
  // it.
  if (m_pPreview != nullptr && m_pPreview->m_bPicking) CommandFunc::AbortCurrentInteractive();
  // Posted instead of called, so that the click handler returns before the action starts its own
  // file dialog or pick.
  PostMessage(WM_IMPORT_ACTION, static_cast<WPARAM>(code), 0);
}

LRESULT V_Dlg_ImportGjFromDwg::OnAction(WPARAM wParam, LPARAM) {
  const int code = static_cast<int>(wParam);
  if (code == 0) OpenDwg();
  else if (code == 1) Ins();
  else if (code >= 2 && code <= 7) {
    // The kind must be set before picking starts, because AssignPickedLayers stores m_nKind with
    // each layer.
    m_nKind = kKinds[code - 2];
    PickLayers(Say(kPrompts[code - 2], kPromptsEn[code - 2]));
  } else if (code == 8 && m_nUndo > 0) {
    // m_nUndo counts the assignments in force, and entries from that index on are undone. With
    // three entries, undo lowers it from 3 to 2 and shows the layer of entry 2 again. The entry
    // stays in the list for redo.
    --m_nUndo;
    if (drawing::Layer* l = drawing::Current().FindLayer(m_assign[static_cast<std::size_t>(m_nUndo)].layer))
      l->rec.SetOn(true);
  } else if (code == 9 && m_nUndo < static_cast<int>(m_assign.size())) {
    // Redo works on the entry at the cursor before moving it, the mirror image of undo, which
    // moves first.
    if (drawing::Layer* l = drawing::Current().FindLayer(m_assign[static_cast<std::size_t>(m_nUndo)].layer))
      l->rec.SetOn(false);
    ++m_nUndo;
  }
  return 0;
}

void V_Dlg_ImportGjFromDwg::OpenDwg() {
  // An invalid ratio stops the action before the file dialog appears.
  if (!UpdateData(TRUE)) return;
  wchar_t saved[1024] = {};
  // The file dialog can change the process's current directory, so it is remembered here and put
  // back at the end.
  const DWORD n = GetCurrentDirectoryW(1024, saved);
  CFileDialog dlg(TRUE, nullptr, nullptr, OFN_HIDEREADONLY, L"dxf File|*.dxf;|ALL File|*.*;||", this);
  dlg.m_ofn.lpstrTitle = L"导入";
  if (dlg.DoModal() == IDOK) {
    const CString path = dlg.GetPathName();
    if (IsDwgPath(path)) {
      Warn(kDwgRefused);
    } else if (GetFileAttributesW(path.GetString()) != INVALID_FILE_ATTRIBUTES) {
      std::wstring error;
      const int rc = w3nInterfaceMgr::InsertDwgtoCurrentProject(path.GetString(), 1.0, 0.0, w3nPoint3d{}, 1, &error);
      if (rc != 0) {
        // Nothing of a file that could not be read reaches the preview.
        Warn((std::wstring(L"不能读取图纸：") + error).c_str());
      } else {
        m_strPath = path;
        SetWindowText((CString(L"导入DWG构件　") + path).GetString());
        double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        drawing::ShownExtents(drawing::Current(), x0, y0, x1, y1);
        // A new drawing starts with its marker at the first corner of the shown extents, so OK has
        // an insertion point even if the user never picks one. The marker is placed before the
        // zoom, which then runs with it in the drawing.
        SetInsertMarker(x0, y0);
        w3nInterfaceMgr::RunCmdFromName(L"zoomall");
        // The list holds layer ids of the drawing shown before, which mean nothing in the new one.
        m_nUndo = 0;
        m_assign.clear();
      }
    } else {
      m_nUndo = 0;
      m_assign.clear();
    }
  }
  // GetCurrentDirectoryW returns 0 on failure and the required size when the buffer is too small;
  // in both cases saved holds no usable path.
  if (n > 0 && n < 1024) SetCurrentDirectoryW(saved);
}

double V_Dlg_ImportGjFromDwg::MarkerSize() const {
  // One fifteenth of the view's height; the view shows the drawing's extents.
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  // Without extents, or with a drawing of no height such as a single horizontal line, a fixed size
  // keeps the marker visible. Otherwise a drawing 30000 high gives 2000.
  if (!drawing::ShownExtents(drawing::Current(), x0, y0, x1, y1) || y1 - y0 <= 0) return 100.0;
  return (y1 - y0) / 15.0;
}

void V_Dlg_ImportGjFromDwg::SetInsertMarker(double x, double y) {
  drawing::Database& db = drawing::Current();
  // An id of 0 means that no marker has been placed. The old marker goes before MarkerSize is
  // called, so it does not enlarge the extents from which the new size is taken.
  if (m_marker[0] != 0) {
    db.entities.erase(std::remove_if(db.entities.begin(), db.entities.end(),
                                     [this](const drawing::Entity& e) {
                                       return e.id == m_marker[0] || e.id == m_marker[1] || e.id == m_marker[2];
                                     }),
                      db.entities.end());
    m_marker[0] = m_marker[1] = m_marker[2] = 0;
  }
  const double s = MarkerSize();
  const std::uint64_t layer = SetCurrentLayerByKind(kMarkerKind);
  drawing::Entity circle;
  circle.kind = huxEntityKind::Circle;
  circle.layer = layer;
  circle.pts = {{x, y}};
  circle.radius = s;
  drawing::Entity a, b;
  a.kind = b.kind = huxEntityKind::Line;
  a.layer = b.layer = layer;
  a.pts = {{x - s / 2, y - s / 2}, {x + s / 2, y + s / 2}};
  b.pts = {{x - s / 2, y + s / 2}, {x + s / 2, y - s / 2}};
  int k = 0;
  // The order fills m_marker[0] with the circle, and CollectItems relies on it: the circle's
  // centre is the insertion point. The id is set before the copy goes into the drawing.
  for (drawing::Entity* e : {&circle, &a, &b}) {
    e->id = db.NewId();
    m_marker[k++] = e->id;
    db.entities.push_back(*e);
  }
}

void V_Dlg_ImportGjFromDwg::Ins() {
  if (!UpdateData(TRUE)) return;
  // The rubber band of the marker, in magenta, follows the cursor.
  class clsInsPt : public w3nCallBack {
   public:
    explicit clsInsPt(double size) : m_size(size) {}
    void OnDraw(w3nDrawContext* view, const w3nPoint3d& p) override {
      if (view == nullptr) return;
      view->SetColor(255, 0, 255);
      view->Line(p.x - m_size / 2, p.y - m_size / 2, p.x + m_size / 2, p.y + m_size / 2);
      view->Line(p.x - m_size / 2, p.y + m_size / 2, p.x + m_size / 2, p.y - m_size / 2);
      view->Circle(p.x, p.y, m_size);
    }

   private:
    double m_size;
  } rubber(MarkerSize());
  double x = 0, y = 0;
  // The flag is up only while the call waits for input. PostAction, OnOK and OnCancel look at it
  // to learn that a pick is still running.
  if (m_pPreview) m_pPreview->m_bPicking = 1;
  const int rc = w3nInterfaceMgr::GetSCPoint(x, y, &rubber, Say(L"输入插入点", L"Insertion point"), 32);
  if (m_pPreview) m_pPreview->m_bPicking = 0;
  // A cancelled pick leaves the marker, and with it the insertion point, where it was.
  if (rc == W3N_RT_NORMAL) SetInsertMarker(x, y);
}

void V_Dlg_ImportGjFromDwg::PickLayers(const wchar_t* prompt) {
  for (;;) {
    w3nInterfaceMgr::RecoverPrimPickState();
    w3nInterfaceMgr::SetPickState(1, 1);
    w3nInterfaceMgr::SetPickState(16, 1);
    if (m_pPreview) m_pPreview->m_bPicking = 1;
    huxSelection picked;
    const int rc = CommandFunc::GetEntitiesM(picked, prompt);
    if (m_pPreview) m_pPreview->m_bPicking = 0;
    // The pick states are switched off before the result is tested, so leaving the loop never
    // leaves them on.
    w3nInterfaceMgr::SetPickState(16, 0);
    w3nInterfaceMgr::SetPickState(1, 0);
    // Ends with a cancel, a key, or a pick that hits nothing.
    if (rc != 0 || !kovpick::GetLastInputWord().IsEmpty() || picked.size() == 0) return;
    AssignPickedLayers(std::vector<std::uint64_t>(picked.Ids().begin(), picked.Ids().end()));
  }
}

void V_Dlg_ImportGjFromDwg::AssignPickedLayers(const std::vector<std::uint64_t>& entities) {
  drawing::Database& db = drawing::Current();
  for (std::uint64_t id : entities) {
    const drawing::Entity* e = db.FindEntity(id);
    if (e == nullptr) continue;
    drawing::Layer* layer = db.FindLayer(e->layer);
    if (layer == nullptr) continue;
    // Hiding the layer shows the user what has been assigned, and CollectItems later converts only
    // layers that are off.
    layer->rec.SetOn(false);
    // Several picked entities often share a layer. One entry per layer and kind is enough, since a
    // second would convert all its entities again.
    const bool listed = std::any_of(m_assign.begin(), m_assign.end(), [&](const LayerAssignment& a) {
      return a.layer == layer->id && a.kind == m_nKind;
    });
    if (listed) continue;
    // A new assignment discards the undone ones. With three entries and two undone, m_nUndo is 1:
    // the list is cut to one entry, the new one becomes the second and m_nUndo ends at 2.
    m_assign.resize(static_cast<std::size_t>(m_nUndo));
    m_assign.push_back({layer->id, m_nKind});
    m_nUndo = static_cast<int>(m_assign.size());
  }
}

bool V_Dlg_ImportGjFromDwg::CollectItems() {
  // All five pages are read before any result is looked at; the loop below then brings up the
  // first that refused.
  const bool pagesRead[5] = {
      static_cast<V_Dlg_ImportGjFromDwg_Pile*>(m_tabs.GetPage(0))->Get(m_para.pile),
      static_cast<V_Dlg_ImportGjFromDwg_Dais*>(m_tabs.GetPage(1))->Get(m_para.dais),
      static_cast<V_Dlg_ImportGjFromDwg_Raft*>(m_tabs.GetPage(2))->Get(m_para.raft),
      static_cast<V_Dlg_ImportGjFromDwg_DJ*>(m_tabs.GetPage(3))->Get(m_para.dj),
      static_cast<V_Dlg_ImportGjFromDwg_ZD*>(m_tabs.GetPage(4))->Get(m_para.zd)};
  for (int i = 0; i < 5; ++i)
    if (!pagesRead[i]) {
      m_tabs.SelectPage(i);
      return false;
    }
  drawing::Database& db = drawing::Current();
  const drawing::Entity* circle = db.FindEntity(m_marker[0]);
  // With no marker there is no insertion point to convert against, and OK leaves the dialog open.
  if (circle == nullptr) return false;
  m_ptInsert[0] = circle->pts[0].x;
  m_ptInsert[1] = circle->pts[0].y;
  m_ptInsert[2] = 0;
  // OK can be pressed again after a refusal, so items of an earlier attempt must not remain.
  m_items.clear();
  for (const LayerAssignment& a : m_assign) {
    const drawing::Layer* layer = db.FindLayer(a.layer);
    // A layer that is on again belongs to an undone assignment. The marker's own layer is left out
    // as well, so its circle cannot become a pile.
    if (layer == nullptr || layer->id == circle->layer || layer->rec.IsOn()) continue;
    ConvertLayer(a.layer, a.kind);
  }
  return true;
}

void V_Dlg_ImportGjFromDwg::ConvertLayer(std::uint64_t layer, int kind) {
  const double k = m_dRatio;
  const double* p = m_ptInsert;
  // Inside the switch, continue goes on to the next entity and adds nothing more, while break
  // leads to the common end that stores the curve as shape 1.
  for (const drawing::Entity& e : drawing::Current().entities) {
    if (e.layer != layer) continue;
    ImportedItem item;
    item.kind = kind;
    zorPolyCurve2D& c = item.curve;
    switch (e.kind) {
      case huxEntityKind::Circle:
        item.shape = 0;
        // A circle stays a circle instead of being divided into segments; its radius is scaled
        // but, unlike its centre, not shifted.
        item.circle = zorCircle(Moved(e.pts[0].x, e.pts[0].y, p, k), e.radius * k);
        m_items.push_back(item);
        continue;
      case huxEntityKind::Line:
        for (const auto& q : e.pts) c.Add(Moved(q.x, q.y, p, k));
        break;
      case huxEntityKind::Arc: {
        // The arc as bulged segments from its start to its end (two beyond a half turn), counterclockwise
        // and within one turn whatever its angles.
        const double sweep = drawing::ArcSweep(e.startAngle, e.endAngle);
        const double cx = e.pts[0].x, cy = e.pts[0].y, r = e.radius;
        const int pieces = sweep > 3.14159265358979323846 ? 2 : 1;
        for (int i = 0; i <= pieces; ++i) {
          const double a = e.startAngle + sweep * i / pieces;
          // The bulge is the tangent of a quarter of the segment's angle. A half turn is one piece
          // with bulge tan(45°) = 1; a sweep of 270° gives two pieces of 135° with bulge
          // tan(33.75°), about 0.668. The last point starts no segment and gets 0.
          c.Add(Moved(cx + r * std::cos(a), cy + r * std::sin(a), p, k), i < pieces ? std::tan(sweep / pieces / 4) : 0.0);
        }
        break;
      }
      case huxEntityKind::PolyCurve2d:
      case huxEntityKind::PolyLine3d: {
        std::vector<zorPoint2D> pts;
        std::vector<double> bulges;
        if (e.kind == huxEntityKind::PolyCurve2d) {
          for (const auto& v : e.verts) {
            pts.push_back(Moved(v.x, v.y, p, k));
            bulges.push_back(v.bulge);
          }
        } else {
          for (const auto& v : e.pts3) {
            pts.push_back(Moved(v.x, v.y, p, k));
            bulges.push_back(0.0);
          }
        }
        if (pts.empty()) continue;
        bool closed = e.closed;
        // An end within 0.5 of the start (drawing units) closes the outline.
        if (!closed && pts.size() > 2) {
          const auto& a = e.kind == huxEntityKind::PolyCurve2d ? drawing::Point2{e.verts.front().x, e.verts.front().y}
                                                               : drawing::Point2{e.pts3.front().x, e.pts3.front().y};
          const auto& b = e.kind == huxEntityKind::PolyCurve2d ? drawing::Point2{e.verts.back().x, e.verts.back().y}
                                                               : drawing::Point2{e.pts3.back().x, e.pts3.back().y};
          // The distance is measured on the unscaled vertices, so the ratio does not change which
          // outlines count as closed. The repeated end point is dropped with its bulge: a square
          // drawn with five vertices keeps four and is closed by the flag.
          if (std::hypot(b.x - a.x, b.y - a.y) < 0.5) {
            closed = true;
            pts.pop_back();
            bulges.pop_back();
          }
        }
        c.SetData(pts, bulges, closed);
        std::vector<zorPoint2D> divided;
        int count = 0;
        // The bulged outline is replaced by points along it, and the curve is rebuilt from them
        // with zero bulges, so the item has straight segments only.
        c.GetPt(divided, count, 0, 0.26175, 0.00872670164);
        // An outline that divides into more than 3000 points is left out of the import altogether.
        if (count > 3000) continue;
        divided.resize(static_cast<std::size_t>(count));
        c.SetData(divided, std::vector<double>(divided.size(), 0.0), closed);
        // The same closing test after the division. The points are scaled by now, so the tolerance
        // is scaled too: at a ratio of 2 it is 1.0.
        if (!c.closed && c.points.size() > 2 && c.points.back().QEqual(c.points.front(), k * 0.5)) {
          c.points.pop_back();
          c.bulges.pop_back();
          c.closed = true;
        }
        break;
      }
      default:
        continue;
    }
    // Arcs are divided like the outlines above but stay open, and no point limit applies to them.
    if (e.kind == huxEntityKind::Arc) {
      std::vector<zorPoint2D> divided;
      int count = 0;
      c.GetPt(divided, count, 0, 0.26175, 0.00872670164);
      divided.resize(static_cast<std::size_t>(std::max(count, 0)));
      c.SetData(divided, std::vector<double>(divided.size(), 0.0), false);
    }
    item.shape = 1;
    m_items.push_back(item);
  }
}

void V_Dlg_ImportGjFromDwg::OnOK() {
  // A running pick is still on the call stack and uses this dialog's members when it returns, so
  // the dialog must not end beneath it.
  if (m_pPreview != nullptr && m_pPreview->m_bPicking) {
    Warn(kPickRunning);
    return;
  }
  CommandFunc::AbortCurrentInteractive();
  // Reads the ratio into m_dRatio, which ConvertLayer needs; the pages are read separately in
  // CollectItems.
  if (!UpdateData(TRUE)) return;
  if (!CollectItems()) return;
  EndDialog(IDOK);
}

void V_Dlg_ImportGjFromDwg::OnCancel() {
  if (m_pPreview != nullptr && m_pPreview->m_bPicking) {
    Warn(kPickRunning);
    return;
  }
  CommandFunc::AbortCurrentInteractive();
  EndDialog(IDCANCEL);
}

// The wheel message reaches the dialog, which passes it on so that the preview handles it.
BOOL V_Dlg_ImportGjFromDwg::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt) {
  return m_pPreview != nullptr ? m_pPreview->OnMouseWheel(nFlags, zDelta, pt) : FALSE;
}

bool RunImportDwgDialog(ImportDwgSettings& para, std::vector<ImportedItem>& items) {
  V_Dlg_ImportGjFromDwg dlg(nullptr);
  ReadImportDwgSettings(dlg.m_para);
  // The edit box works on m_dRatio, not on the settings block, so the ratio is copied in before
  // the dialog runs and back before the settings are written.
  dlg.m_dRatio = dlg.m_para.dRatio;
  if (dlg.DoModal() != IDOK) return false;
  dlg.m_para.dRatio = dlg.m_dRatio;
  WriteImportDwgSettings(dlg.m_para);
  items = std::move(dlg.m_items);
  para = dlg.m_para;
  return true;
}
