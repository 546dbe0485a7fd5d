/*
 * Runs two docked panels, each filled by one dialog page kept at the panel's size. Creating a
 * panel's window puts the panel into its global pointer, which Current hands out; the destructor
 * clears the pointer only while it still names that panel. The list page is a member, while the
 * replacement page is a heap object swapped by ShowReplaceDefPanelDialog and removed by
 * DeleteReplaceDefPage. On a close notice both panels post a right click to the view before their
 * page is told.
 */
#include "dlg/L_PropertiesWnd.h"

#include "dlg/V_Dlg_Def_Replace.h"
#include "hostapi/VezaHost.h"
#include "ui/CDC.h"
#include "w3n/w3nCmdAdministrator.h"

const wchar_t* L_PropertiesWnd::s_ClassName = nullptr;
const wchar_t* L_Properties_ReplaceDef::s_ClassName = nullptr;
L_PropertiesWnd* g_pPropertiesWnd = nullptr;
L_Properties_ReplaceDef* g_pReplaceDefWnd = nullptr;

namespace {

constexpr const wchar_t* kPanelTitle = L"基础截面列表";

// A right click at (12, 12) of the active view: it ends a running pick.
void PostRightClickToView() {
  if (HWND view = QGetActiveViewhWnd()) PostMessageW(view, WM_RBUTTONDOWN, 0x209, MAKELPARAM(12, 12));
}

}  // namespace

BEGIN_MESSAGE_MAP(L_PropertiesWnd, QChildWnd)
  ON_WM_CREATE()
  ON_WM_SIZE()
  ON_WM_PAINT()
END_MESSAGE_MAP()

L_PropertiesWnd::L_PropertiesWnd() = default;

L_PropertiesWnd::~L_PropertiesWnd() {
  // m_dlg is destructed after this body, so its window goes while the page object is still whole.
  if (m_dlg.GetSafeHwnd() != nullptr) m_dlg.DestroyWindow();
  if (g_pPropertiesWnd == this) g_pPropertiesWnd = nullptr;
}

QChildWnd* L_PropertiesWnd::CreatePanel() { return new L_PropertiesWnd; }

L_PropertiesWnd* L_PropertiesWnd::Current() { return g_pPropertiesWnd; }

int L_PropertiesWnd::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  // Answering -1 to WM_CREATE makes Windows give up the window; leaving here keeps a failed panel
  // out of the global.
  if (QChildWnd::OnCreate(lpCreateStruct) == -1) return -1;
  SetWindowText(kPanelTitle);
  g_pPropertiesWnd = this;
  // The page takes no dialog answer of its own here: each fill of the list does.
  if (m_dlg.CDialog::Create(V_Dlg_AppProperty::IDD, this)) m_dlg.ShowWindow(SW_SHOW);
  return 0;
}

void L_PropertiesWnd::OnSize(UINT nType, int cx, int cy) {
  QChildWnd::OnSize(nType, cx, cy);
  m_dlg.OnSize(nType, cx, cy);
}

// The CPaintDC validates the update region; without it Windows would keep sending WM_PAINT.
void L_PropertiesWnd::OnPaint() { CPaintDC dc(this); }  // the page covers the panel

int L_PropertiesWnd::OnCloseNotify() {
  PostRightClickToView();
  m_dlg.OnPanelClosed();
  return 1;
}

BEGIN_MESSAGE_MAP(L_Properties_ReplaceDef, QChildWnd)
  ON_WM_CREATE()
  ON_WM_SIZE()
  ON_WM_PAINT()
END_MESSAGE_MAP()

L_Properties_ReplaceDef::L_Properties_ReplaceDef() = default;

L_Properties_ReplaceDef::~L_Properties_ReplaceDef() {
  // A page still present here is destroyed without OnPanelClosed; the close notice goes through
  // DeleteReplaceDefPage instead.
  if (m_pPage != nullptr) {
    m_pPage->DestroyWindow();
    delete m_pPage;
    m_pPage = nullptr;
  }
  if (g_pReplaceDefWnd == this) g_pReplaceDefWnd = nullptr;
}

QChildWnd* L_Properties_ReplaceDef::CreatePanel() { return new L_Properties_ReplaceDef; }

L_Properties_ReplaceDef* L_Properties_ReplaceDef::Current() { return g_pReplaceDefWnd; }

int L_Properties_ReplaceDef::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (QChildWnd::OnCreate(lpCreateStruct) == -1) return -1;
  SetWindowText(kPanelTitle);
  g_pReplaceDefWnd = this;
  return 0;
}

void L_Properties_ReplaceDef::OnSize(UINT nType, int cx, int cy) {
  QChildWnd::OnSize(nType, cx, cy);
  if (m_pPage != nullptr) m_pPage->OnSize(nType, cx, cy);
}

void L_Properties_ReplaceDef::OnPaint() { CPaintDC dc(this); }

int L_Properties_ReplaceDef::OnCloseNotify() {
  w3nCmdAdministrator::GetWorkingHookStack()->AbortCurrentCmd(nullptr);
  PostRightClickToView();
  DeleteReplaceDefPage(this);
  return 1;
}

void DeleteReplaceDefPage(L_Properties_ReplaceDef* panel) {
  if (panel == nullptr || panel->m_pPage == nullptr) return;
  V_Dlg_Def_Replace* page = panel->m_pPage;
  // Forgotten before it is told or destroyed, so a size message or a second call arriving
  // meanwhile finds no page.
  panel->m_pPage = nullptr;
  if (page->GetSafeHwnd() != nullptr) page->OnPanelClosed();
  page->DestroyWindow();
  delete page;
}

V_Dlg_Def_Replace* ShowReplaceDefPanelDialog(L_Properties_ReplaceDef* panel) {
  if (panel == nullptr) return nullptr;
  DeleteReplaceDefPage(panel);
  auto* page = new V_Dlg_Def_Replace(nullptr);
  if (!page->Create(V_Dlg_Def_Replace::IDD, panel)) {
    delete page;
    return nullptr;
  }
  panel->m_pPage = page;
  CRect client;
  panel->GetClientRect(&client);
  // The panel may have had its WM_SIZE before this page existed, so the first layout is done by
  // hand.
  page->OnSize(0, client.Width(), client.Height());
  page->ShowWindow(SW_SHOW);
  return page;
}
