/*
 * Creates dialogs from the plug-in's own resources and implements the shared colour list, colour
 * swatch and check-box tree. Create and DoModal first switch the resource module and install a
 * thread hook; the hook puts the saved module back when the dialog window is being created, then
 * removes itself. The controls work independently of that: the list looks colours up by cell key,
 * and the tree keeps its check state in the items' state images and bold flags.
 */
#include "shell/CDllDialog.h"

#include <functional>

#include "winapi/Hooks.h"
#include "winapi/Module.h"
#include "winapi/WinUser.h"

namespace {

// One dialog is created at a time: the module current before the switch and the creation hook.
HINSTANCE g_hDllDlgSavedResource = nullptr;
// Non-null only between BeginPluginResources and the next window creation on the thread.
HHOOK g_hDllDlgCreateHook = nullptr;

LRESULT DllDialogCreateHook(int code, WPARAM wParam, LPARAM lParam) {
  if (code != HCBT_CREATEWND) return CallNextHookEx(g_hDllDlgCreateHook, code, wParam, lParam);
  const auto* cbt = reinterpret_cast<const CBT_CREATEWNDW*>(lParam);
  // A predefined class arrives as an atom in the pointer, so it is compared by value; reading it
  // as a string would be invalid.
  if (cbt != nullptr && cbt->lpcs != nullptr && cbt->lpcs->lpszClass == MAKEINTATOM(WC_DIALOG_ATOM))
    AfxSetResourceHandle(g_hDllDlgSavedResource);
  const LRESULT next = CallNextHookEx(g_hDllDlgCreateHook, code, wParam, lParam);
  // The hook serves one window only, so the dialog's child controls no longer pass through it. It
  // is removed after CallNextHookEx, which still takes the handle.
  UnhookWindowsHookEx(g_hDllDlgCreateHook);
  g_hDllDlgCreateHook = nullptr;
  g_hDllDlgSavedResource = nullptr;
  return next;
}

}  // namespace

// The current module is read before the switch, otherwise there would be nothing to return to.
// GetModuleHandleW adds no reference, so no release is needed.
void BeginPluginResources() {
  g_hDllDlgSavedResource = AfxGetResourceHandle();
  AfxSetResourceHandle(GetModuleHandleW(L"qelZoroZari.dll"));
  g_hDllDlgCreateHook = SetWindowsHookExW(WH_CBT, &DllDialogCreateHook, nullptr, GetCurrentThreadId());
}

BOOL CDllDialog::Create(UINT nIDTemplate, CWnd* pParentWnd) {
  BeginPluginResources();
  // Resource ids are 16 bits wide, so only the low word is kept: 81554 becomes 16018.
  return CDialog::Create(nIDTemplate & 0xFFFF, pParentWnd);
}

INT_PTR CDllDialog::DoModal() {
  BeginPluginResources();
  return CDialog::DoModal();
}

// ---- CColorListCtrl ----------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CColorListCtrl, CListCtrl)
  ON_NOTIFY_REFLECT(NM_CUSTOMDRAW, &CColorListCtrl::OnCustomDraw)
  ON_WM_MEASUREITEM_REFLECT()
END_MESSAGE_MAP()

CColorListCtrl::CColorListCtrl() {
  // Keys and colours are parallel arrays of kMaxCells entries; index i in both describes one cell,
  // and m_nCellCount tells how many are in use.
  m_arrCellKeys.SetSize(kMaxCells);
  m_pCellColors = new int[kMaxCells]();
}

CColorListCtrl::~CColorListCtrl() { delete[] m_pCellColors; }

// The count is capped because m_nCellCount is public and may exceed the arrays. Row 3, column 2 is
// looked up as key 131075.
int CColorListCtrl::CellColor(int row, int column) const {
  int color = -1;
  const int n = m_nCellCount < kMaxCells ? m_nCellCount : kMaxCells;
  for (int i = 0; i < n; ++i)
    if (m_arrCellKeys[i] == CellKey(row, column)) color = m_pCellColors[i];
  return color;
}

void CColorListCtrl::OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult) {
  auto* cd = reinterpret_cast<NMLVCUSTOMDRAW*>(pNMHDR);
  *pResult = CDRF_DODEFAULT;
  const DWORD stage = cd->nmcd.dwDrawStage;
  // Both stages must ask for more notifications, or the subitem stage never arrives.
  // CDRF_NOTIFYITEMDRAW has the same value as CDRF_NOTIFYSUBITEMDRAW, so one answer fits both.
  if (stage == CDDS_PREPAINT || stage == CDDS_ITEMPREPAINT) {
    *pResult = CDRF_NOTIFYITEMDRAW;
    return;
  }
  if (stage == (CDDS_ITEMPREPAINT | CDDS_SUBITEM)) {
    const int color = CellColor(static_cast<int>(cd->nmcd.dwItemSpec), cd->iSubItem);
    // The result stays CDRF_DODEFAULT, so the control draws the text itself over the changed
    // background.
    if (color != -1) cd->clrTextBk = static_cast<COLORREF>(color);
  }
}

void CColorListCtrl::MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) {
  lpMeasureItemStruct->itemHeight = static_cast<UINT>(m_nItemHeight);
}

// Windows asks for the row height when the control is created; sending WM_WINDOWPOSCHANGED makes
// an existing list ask again, which leads to MeasureItem. The height is stored before the handle
// test, so a list created later gets it too.
void CColorListCtrl::ApplyItemHeight() {
  m_nItemHeight = 16;
  if (GetSafeHwnd() == nullptr) return;
  CRect r;
  GetWindowRect(&r);
  WINDOWPOS wp;
  wp.hwnd = m_hWnd;
  wp.cx = r.Width();
  wp.cy = r.Height();
  wp.flags = SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER;
  SendMessage(WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&wp));
}

void CColorListCtrl::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) {
  CClientDC dc(this);
  const COLORREF oldText = dc.GetTextColor();
  const COLORREF oldBk = dc.GetBkColor();
  const int row = static_cast<int>(lpDrawItemStruct->itemID);
  if ((lpDrawItemStruct->itemState & ODS_SELECTED) != 0) {
    dc.SetTextColor(GetSysColor(COLOR_HIGHLIGHTTEXT));
    dc.SetBkColor(GetSysColor(COLOR_HIGHLIGHT));
    dc.FillSolidRect(&lpDrawItemStruct->rcItem, GetSysColor(COLOR_HIGHLIGHT));
  }
  CHeaderCtrl* header = GetHeaderCtrl();
  // Without a header the row is treated as a single column.
  const int columns = header != nullptr ? header->GetItemCount() : 1;
  int left = lpDrawItemStruct->rcItem.left;
  for (int c = 0; c < columns; ++c) {
    const int width = GetColumnWidth(c);
    CRect cell(left, lpDrawItemStruct->rcItem.top, left + width, lpDrawItemStruct->rcItem.bottom);
    // Cells follow one another: widths 50 and 80 from left 0 give 0 to 50 and 50 to 130.
    left += width;
    dc.DrawText(GetItemText(row, c), &cell, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
    const int color = CellColor(row, c);
    if (color != -1) dc.FillSolidRect(&cell, static_cast<COLORREF>(color));
  }
  dc.SetTextColor(oldText);
  dc.SetBkColor(oldBk);
}

// ---- CColorStatic ------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CColorStatic, CStatic)
  ON_WM_PAINT()
END_MESSAGE_MAP()

void CColorStatic::SetColor(int color) {
  m_nColor = color;
  // The old brush has to be released before the member can take a new one.
  m_brush.DeleteObject();
  m_brush.CreateSolidBrush(static_cast<COLORREF>(color));
  if (GetSafeHwnd() != nullptr) Invalidate(TRUE);
}

void CColorStatic::OnPaint() {
  CPaintDC dc(this);
  CRect r;
  GetClientRect(&r);
  CBrush frame(static_cast<COLORREF>(m_nColor));
  dc.FillSolidRect(&r, static_cast<COLORREF>(m_nColor));
  dc.FrameRect(&r, &frame);
}

// ---- CFolderTreeCtrl ---------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CFolderTreeCtrl, CTreeCtrl)
  ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

namespace {

int StateImageOf(const CTreeCtrl& tree, HTREEITEM item) {
  // The image index sits in bits 12 to 15, so 0x2000 gives 2. In this tree 1 is unchecked and 2 is
  // checked.
  return static_cast<int>((tree.GetItemState(item, TVIS_STATEIMAGEMASK) & TVIS_STATEIMAGEMASK) >> 12);
}

void SetFolderState(CTreeCtrl& tree, HTREEITEM item, int image, bool bold) {
  tree.SetItemState(item, INDEXTOSTATEIMAGEMASK(image), TVIS_STATEIMAGEMASK);
  tree.SetItemState(item, bold ? TVIS_BOLD : 0, TVIS_BOLD);
}

void SetFolderSubtree(CTreeCtrl& tree, HTREEITEM item, int image, bool bold) {
  SetFolderState(tree, item, image, bold);
  for (HTREEITEM c = tree.GetChildItem(item); c != nullptr; c = tree.GetNextSiblingItem(c))
    SetFolderSubtree(tree, c, image, bold);
}

}  // namespace

// Settles the subtree first, then walks up twice. The first walk checks a parent only if no child
// is unchecked, going bottom-up because each level reads the one below. The second makes a parent
// bold if any child is bold: with one of three children checked, the parent shows image 1 but is
// bold. It must come second, since the first walk clears bold on partly checked parents.
void CFolderTreeCtrl::ToggleCheck(HTREEITEM item) {
  if (StateImageOf(*this, item) == 1)
    SetFolderSubtree(*this, item, 2, true);
  else
    SetFolderSubtree(*this, item, 1, false);
  for (HTREEITEM p = GetParentItem(item); p != nullptr; p = GetParentItem(p)) {
    bool anyUnchecked = false;
    for (HTREEITEM c = GetChildItem(p); c != nullptr; c = GetNextSiblingItem(c))
      anyUnchecked = anyUnchecked || StateImageOf(*this, c) == 1;
    SetFolderState(*this, p, anyUnchecked ? 1 : 2, !anyUnchecked);
  }
  for (HTREEITEM p = GetParentItem(item); p != nullptr; p = GetParentItem(p)) {
    bool anyBold = false;
    for (HTREEITEM c = GetChildItem(p); c != nullptr; c = GetNextSiblingItem(c))
      anyBold = anyBold || (GetItemState(c, TVIS_BOLD) & TVIS_BOLD) != 0;
    SetItemState(p, anyBold ? TVIS_BOLD : 0, TVIS_BOLD);
  }
}

// The base handler is not called, so the control does not toggle the check box a second time. A
// click off the state icon selects the item and expands or collapses it.
void CFolderTreeCtrl::OnLButtonDown(UINT /*nFlags*/, CPoint point) {
  UINT flags = 0;
  HTREEITEM item = HitTest(point, &flags);
  if (item == nullptr) return;
  SelectItem(item);
  if ((flags & TVHT_ONITEMSTATEICON) == 0) {
    Expand(item, TVE_TOGGLE);
    return;
  }
  ToggleCheck(item);
}
