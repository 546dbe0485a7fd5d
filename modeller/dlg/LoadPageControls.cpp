/*
 * Implements the controls of the parameter pages: a tab control that creates, places and switches
 * child dialogs, a list of tool texts, a coloured label, grid helpers and an owner-drawn colour
 * list. Tab pages are recorded by AddPage and get their windows in InitPages, after which
 * m_nCurPage tells which one is shown. The colour list keeps heap records in its items' data;
 * Record finds them for the getters and for drawing, and they must be freed while the window still
 * exists. PluginString supplies fixed texts by id, which the tool tips use too.
 */
#include "dlg/LoadPageControls.h"

#include "classlib/CException.h"
#include "winapi/WinUser.h"

#include <algorithm>

V_Cls_TabCtrl::~V_Cls_TabCtrl() {
  for (V_ClsData_TabChildDlg& r : m_pages) {
    if (r.page != nullptr && r.page->m_hWnd != nullptr) r.page->DestroyWindow();
    delete r.page;
  }
}

void V_Cls_TabCtrl::AddPage(CDialog* page, UINT templateId, const wchar_t* title) {
  m_pages.push_back({page, templateId, CString(title)});
}

BEGIN_MESSAGE_MAP(V_Cls_TabCtrl, CTabCtrl)
  ON_NOTIFY_REFLECT(TCN_SELCHANGE, &V_Cls_TabCtrl::OnSelChange)
END_MESSAGE_MAP()

void V_Cls_TabCtrl::InitPages() {
  // To be run once, after the AddPage calls: the tabs are inserted on each run, and only the page
  // windows are checked for being there already.
  for (int i = 0; i < GetPageCount(); ++i) {
    V_ClsData_TabChildDlg& r = m_pages[static_cast<std::size_t>(i)];
    InsertItem(i, r.title);
    // A page is part of its dialog: created without taking a modeless window's answer.
    if (r.page != nullptr && r.page->m_hWnd == nullptr) r.page->CDialog::Create(r.templateId, this);
    if (r.page != nullptr) r.page->ShowWindow(SW_HIDE);
  }
  CRect tab, client;
  // The tab rectangle can be measured only after the tabs are in. With a first tab whose left is 2
  // and bottom 22 in a client area of 300 x 200, each page goes to (2, 23) with width 297 and
  // height 176.
  if (GetPageCount() > 0 && GetItemRect(0, &tab)) {
    GetClientRect(&client);
    const int x = tab.left, y = tab.bottom + 1;
    for (V_ClsData_TabChildDlg& r : m_pages)
      if (r.page != nullptr && r.page->m_hWnd != nullptr)
        r.page->SetWindowPos(nullptr, x, y, client.right - x - 1, client.bottom - tab.bottom - 2, SWP_HIDEWINDOW);
  }
  SelectPage(m_nCurPage);
}

void V_Cls_TabCtrl::OnSelChange(NMHDR*, LRESULT* pResult) {
  *pResult = 0;
  // TCN_SELCHANGE comes after the change, so GetCurSel gives the new tab while m_nCurPage still
  // names the old one.
  const int picked = GetCurSel();
  if (picked == m_nCurPage || picked < 0 || picked >= GetPageCount()) return;
  // m_nCurPage is a valid index here: there is at least one page, and after its initial 0 it takes
  // only checked indices.
  if (CDialog* old = m_pages[static_cast<std::size_t>(m_nCurPage)].page; old != nullptr && old->m_hWnd != nullptr)
    old->ShowWindow(SW_HIDE);
  if (CDialog* now = m_pages[static_cast<std::size_t>(picked)].page; now != nullptr && now->m_hWnd != nullptr)
    now->ShowWindow(SW_SHOW);
  m_nCurPage = picked;
}

CDialog* V_Cls_TabCtrl::GetPage(int index) const {
  // Thrown as a pointer in the MFC way, so a handler has to catch CInvalidArgException*.
  if (index < 0 || index >= GetPageCount()) throw new CInvalidArgException();
  return m_pages[static_cast<std::size_t>(index)].page;
}

void V_Cls_TabCtrl::SelectPage(int index) {
  if (index < 0 || index >= GetPageCount()) return;
  // Without a window only the index is kept, and InitPages shows that page later.
  if (m_hWnd != nullptr) {
    if (index >= GetItemCount()) return;  // the tab control has no such tab
    // SetCurSel sends no TCN_SELCHANGE, so OnSelChange does not run and the pages are switched
    // below.
    SetCurSel(index);
  }
  m_nCurPage = index;
  for (int i = 0; i < GetPageCount(); ++i)
    if (CDialog* p = m_pages[static_cast<std::size_t>(i)].page; p != nullptr && p->m_hWnd != nullptr)
      p->ShowWindow(i == index ? SW_SHOW : SW_HIDE);
}

// An unknown id gives an empty string. The text of 3027 is a format whose %s the caller has to
// fill.
CString PluginString(UINT id) {
  switch (id) {
    case 3025: return L"地基承载力计算参数";
    case 3026: return L"独基自动布置参数";
    case 3027: return L"参数输入-%s";
    case 3028: return L"承台自动布置参数";
    case 3029: return L"条基自动布置参数";
    case 3031: return L"沉降计算参数";
    case 3032: return L"桩筏筏板弹性地基梁计算参数(包括有限元计算的独基，承台，防水板)";
    case 3043: return L"材料表";
    case 3044: return L"独基";
    case 3045: return L"承台";
    case 3046: return L"承台桩";
    case 3047: return L"地基梁";
    case 3048: return L"筏板(防水板)";
    case 3049: return L"板桩(梁下桩)";
    case 3050: return L"拉梁";
    case 3051: return L"条基";
    case 3053: return L"地基承载力特征值fak (kPa)";
    case 3055: return L"粘聚力标准值ck(kPa)";
    case 3077: return L"总参数";
    case 3090: return L"地基承载力设计值fd(kPa)";
    case 3091: return L"已经布置好的独基和承台中对应此项的属性，即使没用手工更改过，也不能随此参数修改而修改，若批量更改。请用“附助工具”菜单下的“统一修改地基承载力”命令";
    case 3092: return L"已经布置好的构件所应的此项属性，如没有手工更改，会根据此项值统一变更。";
    case 3100: return L"此参数对于承台、独立基础、条形基础的基础设计影响比较大，当计算覆土重时，软件自动按基础底面以上土的加权平均重度γm×室内覆土厚度计算；对于筏板是在布置对话框内直接输入，单位kPa";
    case 3101: return L"指由拉梁来承受独独立基础或桩承台柱底弯矩沿梁方向上的弯矩，以减小独基底面积，影响独基和桩承台的计算，以平衡柱底弯矩。承受的大小比例由所填写的数值决定，如填0.5就是承受50%，填1就是承受100%，其初始值为0，即拉梁不承担弯矩；";
    case 3102: return L"此参数在计算配筋,冲剪计算时会起作用；对所有部位的混凝土构件都有效，应按《混凝土结构设计规范》GB50010-2010第3.3.2条采用，但不应小于0.9；";
    case 3103: return L"对上部结构数据读取时，门洞位置是否增加断点的控制参数，对于分离式基础，参数可以很好处理墙垛；对于筏板基础，不建议使用，以免造成有限元计算应力集中现象；";
    case 3105: return L"当厚度差比较大建议选择此项。选择此项变厚度位置配筋减小";
    case 3116: return L"输入1.0取规范的经验系数，否则直接取输入的数值";
    case 3117: return L"文字较多请按F1查看详细帮助";
    case 3118: return L"当承台、独立基础或筏板区域比较小建议选择此项。见技术条件";
    case 3124: return L"输入负值,相对结构正负0";
    case 3125: return L"水浮力,人防,荷载组合表";
    case 3126: return L"清理无用的定义";
    case 3129: return L"桩基础可取0.6倍桩长(JGJ 94-2008  5.5.14)";
    case 3138: return L"国外规范";
    default: return CString();
  }
}

BOOL CMyToolTipCtrl::AddWindowTool(CWnd* window, UINT stringId) { return AddWindowTool(window, PluginString(stringId)); }

BOOL CMyToolTipCtrl::AddWindowTool(CWnd* window, const wchar_t* text) {
  if (window == nullptr) return FALSE;
  // Duplicates are not checked: for a window added twice, GetToolText returns the first text.
  m_tools.emplace_back(window, CString(text));
  return TRUE;
}

void V_StaticWarring::SetColors(COLORREF background, COLORREF text) {
  m_background = background;
  m_text = text;
  // A second call finds a brush already in m_brush; it is released before the new one is created
  // in the same object.
  m_brush.DeleteObject();
  m_brush.CreateSolidBrush(background);
  m_bColorsSet = 1;
}

HBRUSH V_StaticWarring::CtlColor(CDC* pDC, UINT) {
  if (!m_bColorsSet || pDC == nullptr) return nullptr;
  pDC->SetBkMode(TRANSPARENT);
  pDC->SetTextColor(m_text);
  pDC->SetBkColor(m_background);
  // The brush stays owned by the label, so the handle is still valid while the control paints with
  // it.
  return m_brush;
}

CString CMyToolTipCtrl::GetToolText(const CWnd* window) const {
  for (const auto& t : m_tools)
    if (t.first == window) return t.second;
  return CString();
}

void zorGridCtrl::DeleteSelectedRows() {
  const CCellRange range = GetSelectedCellRange();
  if (!range.IsValid()) return;
  // The rows are taken first (a deletion resets the selection), then deleted from the last.
  std::vector<int> rows;
  // The range is only the box around the selection, so each row is checked. With rows 2 and 5
  // selected it spans 2 to 5, and rows 3 and 4 stay.
  for (int r = std::max(range.GetMinRow(), GetFixedRowCount()); r <= std::min(range.GetMaxRow(), GetRowCount() - 1); ++r)
    if ((GetItemState(r, 1) & GVIS_SELECTED) != 0) rows.push_back(r);  // the cell's own selected state
  // Going backwards keeps the remaining indices right: deleting row 2 first would turn row 5 into
  // row 4.
  for (auto it = rows.rbegin(); it != rows.rend(); ++it) DeleteRow(*it);
  Refresh();
}

void SetCellsReadOnly(CGridCtrl& grid, bool readOnly) {
  if (grid.m_hWnd == nullptr) return;
  for (int r = grid.GetFixedRowCount(); r < grid.GetRowCount(); ++r)
    for (int c = grid.GetFixedColumnCount(); c < grid.GetColumnCount(); ++c) {
      // Only the read-only bit changes; the cell's other state bits are written back as read.
      const UINT s = grid.GetItemState(r, c);
      grid.SetItemState(r, c, readOnly ? (s | GVIS_READONLY) : (s & ~static_cast<UINT>(GVIS_READONLY)));
    }
}

void FitColumnWidths(CGridCtrl& grid, double factor) {
  if (grid.m_hWnd == nullptr || grid.GetRowCount() < 1 || factor <= 0.0) return;
  int total = 0;
  // The sum is also the divisor below, hence the return on 0. Header lengths 2, 4 and 4 in a
  // client width of 500 with factor 1.25 give 80, 160 and 160 pixels; a factor above 1 leaves room
  // free at the right.
  for (int c = 0; c < grid.GetColumnCount(); ++c) total += grid.GetItemText(0, c).GetLength();
  if (total == 0) return;
  CRect client;
  grid.GetClientRect(&client);
  for (int c = 0; c < grid.GetColumnCount(); ++c)
    grid.SetColumnWidth(c, static_cast<int>(grid.GetItemText(0, c).GetLength() * client.Width() / (total * factor)));
}

CListBoxColorPickerST::~CListBoxColorPickerST() { FreeRecords(); }

BOOL CListBoxColorPickerST::DestroyWindow() {
  // The records are reachable only through the item data, which is lost with the window, so they
  // are freed first.
  FreeRecords();
  return CListBox::DestroyWindow();
}

CListBoxColorPickerST::Item* CListBoxColorPickerST::Record(int index) const {
  if (m_hWnd == nullptr || index < 0 || index >= GetCount()) return nullptr;
  const DWORD_PTR data = GetItemData(index);
  // No data (0) and the list box's error answer both count as no record.
  return data == 0 || data == static_cast<DWORD_PTR>(LB_ERR) ? nullptr : reinterpret_cast<Item*>(data);
}

void CListBoxColorPickerST::FreeRecords() {
  if (m_hWnd == nullptr) return;
  for (int i = GetCount() - 1; i >= 0; --i) {
    delete Record(i);
    // Cleared so that a later lookup or a second pass cannot reach the deleted record.
    SetItemData(i, 0);
  }
}

int CListBoxColorPickerST::AddItem(LPCTSTR text, COLORREF color) {
  const int index = AddString(text);
  // LB_ERR and LB_ERRSPACE are both negative; no record has been allocated yet.
  if (index < 0) return index;
  auto* item = new Item;
  item->color = color;
  item->text = text;
  SetItemData(index, reinterpret_cast<DWORD_PTR>(item));
  return index;
}

COLORREF CListBoxColorPickerST::GetItemColor(int index) const {
  const Item* item = Record(index);
  return item != nullptr ? item->color : static_cast<COLORREF>(-1);
}

DWORD_PTR CListBoxColorPickerST::GetItemValue(int index) const {
  const Item* item = Record(index);
  // A stored value of -1 cannot be told from a missing record.
  return item != nullptr ? item->value : static_cast<DWORD_PTR>(-1);
}

int CListBoxColorPickerST::SetItemValue(int index, DWORD_PTR value) {
  // Record answers null for a bad index as well as for an item without a record, so the index is
  // checked first; only the second case gets a new record, with colour 0 and empty text.
  if (m_hWnd == nullptr || index < 0 || index >= GetCount()) return LB_ERR;
  Item* item = Record(index);
  if (item == nullptr) {
    item = new Item;
    const int result = SetItemData(index, reinterpret_cast<DWORD_PTR>(item));
    if (result == LB_ERR) {
      delete item;
      return LB_ERR;
    }
  }
  item->value = value;
  return 0;
}

void CListBoxColorPickerST::GetItemText(int index, CString& text) const {
  const Item* item = Record(index);
  text = item != nullptr ? item->text : CString();
}

void CListBoxColorPickerST::ResetItems() {
  FreeRecords();
  if (m_hWnd != nullptr) ResetContent();
}

void CListBoxColorPickerST::DrawItem(CDC& dc, const DRAWITEMSTRUCT& item) {
  constexpr int kGrayText = 17;                          // COLOR_GRAYTEXT
  constexpr UINT kDisabled = 0x0004, kFocus = 0x0010;  // ODS_DISABLED, ODS_FOCUS
  const CRect row(item.rcItem);
  const bool selected = (item.itemState & ODS_SELECTED) != 0;
  COLORREF text = GetSysColor(COLOR_WINDOWTEXT), back = GetSysColor(COLOR_WINDOW);
  if (selected) {
    // Inverts the colour and keeps the top byte 0, as an RGB COLORREF needs: black 0x000000
    // becomes white 0xFFFFFF.
    text = ~GetSysColor(COLOR_WINDOWTEXT) & 0xFFFFFF;
    back = GetSysColor(COLOR_HIGHLIGHT);
  }
  dc.FillSolidRect(&row, back);
  if ((item.itemState & kFocus) != 0) {
    CBrush frame;
    frame.CreateSolidBrush(text);
    dc.FrameRect(&row, &frame);
  }
  // Windows passes item -1 for an empty list box; Record then gives null and only the background
  // and focus frame are drawn.
  const Item* record = Record(static_cast<int>(item.itemID));
  if (record == nullptr) return;
  CRect swatch = row;
  swatch.DeflateRect(2, 2);
  // In a row from (0, 0) to (200, 16) the swatch runs from (2, 2) to (50, 14) and the text starts
  // at (52, 2).
  swatch.right = row.Width() / 4;
  const bool disabled = (item.itemState & kDisabled) != 0;
  const COLORREF ink = disabled ? GetSysColor(kGrayText) : text;
  const COLORREF fill = disabled ? GetSysColor(kGrayText) : record->color;
  // Brackets the text colour and background mode set for this item, so the caller's context gets
  // its own back.
  const int saved = dc.SaveDC();
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(ink);
  dc.TextOut(row.Width() / 4 + row.left + 2, row.top + 2, record->text);
  dc.FillSolidRect(&swatch, fill);
  CBrush black;
  black.CreateSolidBrush(RGB(0, 0, 0));
  dc.FrameRect(&swatch, &black);
  dc.RestoreDC(saved);
}
