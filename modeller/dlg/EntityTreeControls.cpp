/*
 * Implements list controls whose rows carry records or colours, a tree with three-state check
 * images and branch dragging, and the pile-cap tree built on it. Toggles and copies set an item's
 * state image through SetItemStateEx, which carries it down to the descendants and up to the
 * ancestors. A drag runs from OnBeginDrag through mouse moves and timer ticks, which keep the drop
 * target current, to Drop on the button release. The cap tree loads its definition records, sorts
 * them, adds their nodes and then the placed caps, in that order, because leaves and indices refer
 * to sorted records.
 */
#include "dlg/EntityTreeControls.h"

#include "data/MemberGroups.h"
#include "data/V_ClsData_Def_Dais.h"
#include "entities/V_qelAppDais.h"
#include "ui/CDC.h"
#include "ui/CMFCPropertyGridCtrl.h"
#include "winapi/FileApi.h"

#include <algorithm>
#include <cwchar>
#include <strings.h>

// ---- lists ----------------------------------------------------------------------------------

CSortMFCListCtrl::~CSortMFCListCtrl() {
  // A window already destroyed has had its records freed by OnDestroy and has no handle left. One
  // still alive must be emptied here, because this class's message map no longer applies once the
  // base destructors run.
  if (GetSafeHwnd() != nullptr)
    for (int i = 0; i < GetItemCount(); ++i) FreeRecord(i);
}

BEGIN_MESSAGE_MAP(CSortMFCListCtrl, CMFCListCtrl)
  ON_WM_DESTROY()
END_MESSAGE_MAP()

void CSortMFCListCtrl::OnDestroy() {
  // The rows still exist during WM_DESTROY. The list control knows nothing of the records behind
  // its item data, so they would leak if the window went first.
  for (int i = 0; i < GetItemCount(); ++i) FreeRecord(i);
}

// Item data is either 0 or a Row allocated by this class, so no caller may store a value of its
// own there. A row outside the list gives null, just like a row without a record.
CSortMFCListCtrl::Row* CSortMFCListCtrl::RecordOf(int row) const {
  if (row < 0 || row >= GetItemCount()) return nullptr;
  return reinterpret_cast<Row*>(GetItemData(row));
}

void CSortMFCListCtrl::FreeRecord(int row) {
  delete RecordOf(row);
  // Zeroing the data makes a second call on the row harmless, and a row without a record simply
  // compares as empty text.
  if (row >= 0 && row < GetItemCount()) SetItemData(row, 0);
}

int CSortMFCListCtrl::InsertItemCopy(int row, const wchar_t* text) {
  const int index = InsertItem(row, text);
  if (index < 0) return index;
  auto* record = new Row;
  const int columns = GetHeaderCtrl() != nullptr ? GetHeaderCtrl()->GetItemCount() : 0;
  // At least one slot is made, so texts[0] exists even before the list has a column.
  record->texts.resize(static_cast<size_t>(std::max(columns, 1)));
  record->texts[0] = text != nullptr ? text : L"";
  // The record belongs at the index InsertItem returned, which can differ from row: asking for row
  // 99 in a list of three rows appends at index 3.
  SetItemData(index, reinterpret_cast<DWORD_PTR>(record));
  return index;
}

int CSortMFCListCtrl::SetItemTextCopy(int row, int column, const wchar_t* text) {
  if (column < 0 || !SetItemText(row, column, text)) return 0;
  // A row without a record still shows the text and returns 1, but no copy is kept. A column past
  // the stored texts enlarges them: column 5 with three texts grows the vector to six.
  if (Row* record = RecordOf(row)) {
    if (static_cast<size_t>(column) >= record->texts.size()) record->texts.resize(static_cast<size_t>(column) + 1);
    record->texts[static_cast<size_t>(column)] = text != nullptr ? text : L"";
  }
  return 1;
}

int CSortMFCListCtrl::SetItemObject(int row, void* object) {
  Row* record = RecordOf(row);
  if (row < 0 || row >= GetItemCount()) return 0;
  if (record == nullptr) {
    // A row added by plain InsertItem gets its record here. Only column 0 is copied, so the other
    // columns compare as empty until SetItemTextCopy fills them.
    record = new Row;
    record->texts.push_back(GetItemText(row, 0));
    SetItemData(row, reinterpret_cast<DWORD_PTR>(record));
  }
  // Only the pointer is kept. FreeRecord deletes the Row and not the object, so the object's owner
  // must keep it alive while the row refers to it.
  record->object = object;
  return 1;
}

void* CSortMFCListCtrl::GetItemObject(int row) const {
  const Row* record = RecordOf(row);
  return record != nullptr ? record->object : nullptr;
}

void CSortMFCListCtrl::DeleteItemEx(int row) {
  if (row < 0 || row >= GetItemCount()) return;
  // The record must go first: after DeleteItem the same index means the next row. Plain DeleteItem
  // alone would leak the record.
  FreeRecord(row);
  DeleteItem(row);
}

void CSortMFCListCtrl::DeleteAllItemsEx() {
  for (int i = 0; i < GetItemCount(); ++i) FreeRecord(i);
  DeleteAllItems();
}

void CSortMFCListCtrl::ClearSelection(CListCtrl& list) {
  for (int i = 0; i < list.GetItemCount(); ++i)
    if (list.GetItemState(i, LVIS_SELECTED) & LVIS_SELECTED) list.SetItemState(i, 0, LVIS_SELECTED);
}

// The two parameters are the rows' item data, that is Row pointers, so the comparison needs no row
// index. A missing record or a column without a copy reads as empty text, which sorts ahead of
// other text.
int CSortMFCListCtrl::OnCompareItems(LPARAM lParam1, LPARAM lParam2, int iColumn) {
  const auto* a = reinterpret_cast<const Row*>(lParam1);
  const auto* b = reinterpret_cast<const Row*>(lParam2);
  const auto text = [iColumn](const Row* r) {
    return r != nullptr && iColumn >= 0 && static_cast<size_t>(iColumn) < r->texts.size() ? r->texts[static_cast<size_t>(iColumn)].GetString() : L"";
  };
  return std::wcscoll(text(a), text(b));
}

namespace {
struct ColorSortContext {
  const V_Ctrl_ColorListCtrl* list;
  int column;
  BOOL ascending;
};
}  // namespace

// Column 0 compares by value, so 9 comes before 10 although the text "10" would sort first; text
// without a leading number counts as 0. Equal numbers give 1 in both directions, so callers may
// rely only on the test for a negative result.
int V_Ctrl_ColorListCtrl::CompareRows(int row1, int row2, int iColumn) const {
  const CString a = GetItemText(row1, iColumn), b = GetItemText(row2, iColumn);
  if (iColumn == 0) return std::wcstol(a.GetString(), nullptr, 10) < std::wcstol(b.GetString(), nullptr, 10) ? -1 : 1;
  return wcscasecmp(a.GetString(), b.GetString());
}

void V_Ctrl_ColorListCtrl::Sort(int iColumn, BOOL bAscending, BOOL bAdd) {
  // Rows are compared by their texts, so the sort goes by row index rather than item data.
  const int count = GetItemCount();
  std::vector<int> order(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) order[static_cast<size_t>(i)] = i;
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    // Descending order swaps the arguments instead of negating the result. Equal rows are then
    // less in neither direction, and the stable sort keeps their present order.
    return bAscending ? CompareRows(a, b, iColumn) < 0 : CompareRows(b, a, iColumn) < 0;
  });
  struct Cells {
    std::vector<CString> texts;
    DWORD_PTR data;
    UINT state;
  };
  const int columns = GetHeaderCtrl() != nullptr ? std::max(GetHeaderCtrl()->GetItemCount(), 1) : 1;
  std::vector<Cells> rows;
  // Every row is read before any is written. With the order 2, 0, 1, position 0 takes old row 2
  // and position 1 needs old row 0, which would already be overwritten if rows were moved in
  // place.
  for (int i : order) {
    Cells c{{}, GetItemData(i), GetItemState(i, ~0u)};
    for (int k = 0; k < columns; ++k) c.texts.push_back(GetItemText(i, k));
    rows.push_back(std::move(c));
  }
  for (int i = 0; i < count; ++i) {
    const Cells& c = rows[static_cast<size_t>(i)];
    for (int k = 0; k < columns; ++k) SetItemText(i, k, c.texts[static_cast<size_t>(k)]);
    SetItemData(i, c.data);
    // The full mask lets selection and focus travel with the row's content instead of staying at
    // the old position.
    SetItemState(i, c.state, ~0u);
  }
  CMFCListCtrl::Sort(iColumn, bAscending, bAdd);  // keeps the column; the rows compare equal there
}

COLORREF V_Ctrl_ColorListCtrl::OnGetCellTextColor(int nRow, int nColumn) {
  if (!m_bColor) return GetTextColor();
  return nRow % 2 == 0 ? RGB(128, 37, 0) : RGB(0, 0, 0);
}

COLORREF V_Ctrl_ColorListCtrl::OnGetCellBkColor(int nRow, int nColumn) {
  if (!m_bColor) return GetBkColor();
  const bool sorted = IsMarkSortedColumn() && nColumn == GetSortColumn();
  // The sorted column uses the row's normal tint with each channel lowered by 20, for example 253,
  // 241, 249 becomes 233, 221, 229.
  if (sorted) return nRow % 2 == 0 ? RGB(233, 221, 229) : RGB(176, 218, 234);
  return nRow % 2 == 0 ? RGB(253, 241, 249) : RGB(196, 238, 254);
}

HFONT V_Ctrl_ColorListCtrl::OnGetCellFont(int nRow, int nColumn, DWORD) {
  // Indices count from zero, so this is the third column of the fifth to ninth rows. Null leaves
  // the cell in the list's ordinary font.
  if (m_bBold && nColumn == 2 && nRow >= 4 && nRow <= 8) return static_cast<HFONT>(GetBoldFont().m_hObject);
  return nullptr;
}

// ---- tree with three-state checks and branch dragging ---------------------------------------

namespace {
constexpr UINT kDragDelayMs = 60;     // a drag starts only this long after the press
constexpr UINT kHoverMs = 800, kScrollMs = 20;
constexpr int kRootMargin = 20;       // a drop this close to the left edge goes to the root level
constexpr int kScrollMargin = 10;
}  // namespace

BEGIN_MESSAGE_MAP(V_Cls_DragMulitTree, CTreeCtrl)
  ON_WM_LBUTTONDOWN()
  ON_WM_LBUTTONUP()
  ON_WM_MOUSEMOVE()
  ON_WM_TIMER()
  ON_MESSAGE(WM_KEYDOWN, &V_Cls_DragMulitTree::OnKeyDown)
  ON_NOTIFY_REFLECT(TVN_BEGINDRAG, &V_Cls_DragMulitTree::OnBeginDrag)
  ON_NOTIFY_REFLECT(TVN_ENDLABELEDIT, &V_Cls_DragMulitTree::OnEndLabelEdit)
END_MESSAGE_MAP()

int V_Cls_DragMulitTree::CheckImage(HTREEITEM item) const {
  // The state image index sits in bits 12 to 15 of the item state: 0x3000 shifted right by 12
  // gives 3.
  return static_cast<int>(GetItemState(item, TVIS_STATEIMAGEMASK) >> 12);
}

void V_Cls_DragMulitTree::SetCheckImage(HTREEITEM item, int image) {
  if (item != nullptr) SetItemState(item, INDEXTOSTATEIMAGEMASK(image), TVIS_STATEIMAGEMASK);
}

HTREEITEM V_Cls_DragMulitTree::InsertCheckItem(const wchar_t* text, HTREEITEM parent) {
  HTREEITEM item = InsertItem(text, parent == nullptr ? TVI_ROOT : parent);
  SetCheckImage(item, 1);
  return item;
}

int V_Cls_DragMulitTree::GetCheckState(HTREEITEM item) const {
  const int state = CheckImage(item);
  return state == 2 || state == 3 ? state : 1;
}

// The root itself is not added, so callers that want it put it in the vector first. The walk
// recurses once per tree level.
void V_Cls_DragMulitTree::CollectBranchItems(HTREEITEM root, std::vector<HTREEITEM>& items) const {
  const bool all = root == nullptr || root == TVI_ROOT;
  for (HTREEITEM c = all ? GetRootItem() : GetChildItem(root); c != nullptr; c = GetNextSiblingItem(c)) {
    items.push_back(c);
    CollectBranchItems(c, items);
  }
}

void V_Cls_DragMulitTree::CollectCheckedBranchItems(HTREEITEM root, std::vector<DWORD_PTR>& out, BOOL wantData) const {
  std::vector<HTREEITEM> items;
  CollectBranchItems(root, items);
  for (HTREEITEM h : items)
    if (CheckImage(h) == 3) out.push_back(wantData ? GetItemData(h) : reinterpret_cast<DWORD_PTR>(h));
}

// Items with image 0 keep it, but the walk continues below them, so checkable descendants of a
// plain item still take the image.
void V_Cls_DragMulitTree::ApplyDownward(HTREEITEM item, int image) {
  std::vector<HTREEITEM> items;
  CollectBranchItems(item, items);
  for (HTREEITEM h : items)
    if (CheckImage(h) != 0) SetCheckImage(h, image);
}

// Climbs one level at a time while all siblings with a check image agree with the new image. If an
// item becomes 3 beside a sibling at 1, the parent and every checkable ancestor become 2 and the
// climb ends, since a mixed branch makes all levels above it mixed. Siblings with image 0 have no
// say.
void V_Cls_DragMulitTree::ApplyUpward(HTREEITEM item, int image) {
  for (HTREEITEM cur = item, parent = GetParentItem(item); parent != nullptr; cur = parent, parent = GetParentItem(parent)) {
    bool same = true;
    for (HTREEITEM c = GetChildItem(parent); c != nullptr && same; c = GetNextSiblingItem(c))
      same = c == cur || CheckImage(c) == 0 || CheckImage(c) == image;
    if (!same) {
      for (HTREEITEM a = parent; a != nullptr; a = GetParentItem(a))
        if (CheckImage(a) != 0) SetCheckImage(a, 2);
      return;
    }
    if (CheckImage(parent) != 0) SetCheckImage(parent, image);
  }
}

BOOL V_Cls_DragMulitTree::SetItemStateEx(HTREEITEM item, UINT state, UINT mask, BOOL propagateDown) {
  const BOOL result = SetItemState(item, state, mask);
  const int image = static_cast<int>((state & mask & TVIS_STATEIMAGEMASK) >> 12);
  // The rules run only when the state was accepted and the mask covers the state image. Clearing
  // the image to 0 therefore affects neither descendants nor ancestors.
  if (result && (mask & TVIS_STATEIMAGEMASK) != 0 && image != 0) {
    if (propagateDown) ApplyDownward(item, image);
    ApplyUpward(item, image);
  }
  return result;
}

void V_Cls_DragMulitTree::SetCheckTree(HTREEITEM item, BOOL check) {
  if (item == nullptr) return;
  std::vector<HTREEITEM> items{item};
  CollectBranchItems(item, items);
  // SetCheck knows two states and in MFC uses image 2 for checked, which means partly checked
  // here. It also gives every item a non-zero image, without which the downward rule would skip
  // it; the call below then raises the whole branch to 3.
  for (HTREEITEM h : items) SetCheck(h, check);
  if (check) SetItemStateEx(item, INDEXTOSTATEIMAGEMASK(3), TVIS_STATEIMAGEMASK, TRUE);
}

// Unlike the downward rule, this also gives a check image to items that had none. The ancestors
// are updated once, after the whole branch is set.
void V_Cls_DragMulitTree::SetCheckRecursive(HTREEITEM item, BOOL check) {
  if (item == nullptr) return;
  const int image = check ? 3 : 1;
  std::vector<HTREEITEM> items{item};
  CollectBranchItems(item, items);
  for (HTREEITEM h : items) SetCheckImage(h, image);
  ApplyUpward(item, image);
}

void V_Cls_DragMulitTree::UncheckAll() {
  std::vector<HTREEITEM> items;
  CollectBranchItems(nullptr, items);
  for (HTREEITEM h : items) SetCheckImage(h, 1);
}

HTREEITEM V_Cls_DragMulitTree::CopyItem(HTREEITEM item, HTREEITEM newParent, HTREEITEM insertAfter) {
  int image = 0, selected = 0;
  if (!GetItemImage(item, image, selected)) return nullptr;
  HTREEITEM copy = InsertItem(GetItemText(item), image, selected, newParent == nullptr ? TVI_ROOT : newParent, insertAfter);
  if (copy == nullptr) return nullptr;
  SetItemData(copy, GetItemData(item));
  const UINT check = GetItemState(item, TVIS_STATEIMAGEMASK);
  // Clears any state image the control gave the new item by itself, so copying an item without a
  // check image yields one without it.
  SetItemState(copy, 0, TVIS_STATEIMAGEMASK);
  if (check != 0) SetItemStateEx(copy, check, TVIS_STATEIMAGEMASK, TRUE);
  return copy;
}

// Each copied child reruns the upward rule, so the copy's image settles with its last child. For a
// parent at 2 with children 3 and 1, the copy starts at 2, becomes 3 after the first child and
// returns to 2 after the second. The children are gathered before copying, so insertions cannot
// lengthen the sibling walk.
HTREEITEM V_Cls_DragMulitTree::CopyBranch(HTREEITEM item, HTREEITEM newParent, HTREEITEM insertAfter) {
  HTREEITEM copy = CopyItem(item, newParent, insertAfter);
  if (copy == nullptr) return nullptr;
  std::vector<HTREEITEM> children;
  for (HTREEITEM c = GetChildItem(item); c != nullptr; c = GetNextSiblingItem(c)) children.push_back(c);
  for (HTREEITEM c : children) CopyBranch(c, copy, TVI_LAST);
  return copy;
}

// A partly checked item (2) becomes 3, and only a fully checked one goes back to 1. No message is
// sent from here; OnLButtonDown does that for a press.
int V_Cls_DragMulitTree::Toggle(HTREEITEM item) {
  const int image = CheckImage(item) == 3 ? 1 : 3;
  SetItemStateEx(item, INDEXTOSTATEIMAGEMASK(image), TVIS_STATEIMAGEMASK, TRUE);
  return image;
}

void V_Cls_DragMulitTree::OnLButtonDown(UINT nFlags, CPoint point) {
  m_dwLastPress = GetTickCount();
  UINT flags = 0;
  HTREEITEM item = HitTest(point, &flags);
  m_nPressFlags = flags;
  // Cleared on each press, so that an item remembered from an earlier press cannot suppress a
  // later release.
  m_hPressItem = nullptr;
  if (item == nullptr || (flags & TVHT_ONITEMSTATEICON) == 0 || CheckImage(item) == 0) {
    CTreeCtrl::OnLButtonDown(nFlags, point);
    return;
  }
  m_hPressItem = item;  // handled here: the tree itself does not act on the click
  const int image = Toggle(item);
  if (CWnd* parent = GetParent())
    parent->SendMessage(WM_TREE_CHECK_TOGGLED, reinterpret_cast<WPARAM>(item), image);
}

void V_Cls_DragMulitTree::OnLButtonUp(UINT nFlags, CPoint point) {
  if (m_bDragging) {
    Drop();
    return;
  }
  UINT flags = 0;
  HTREEITEM item = HitTest(point, &flags);
  // The release of the press that toggled this image already counted.
  const bool sameClick = item == m_hPressItem;
  m_hPressItem = nullptr;
  // A release on the check image of an item other than the pressed one toggles it, without
  // WM_TREE_CHECK_TOGGLED.
  if (item != nullptr && (flags & TVHT_ONITEMSTATEICON) != 0 && CheckImage(item) != 0 && !sameClick) Toggle(item);
}

// Space is consumed even when nothing is selected or the item has no check image. Other keys go on
// to the tree's default handling.
LRESULT V_Cls_DragMulitTree::OnKeyDown(WPARAM key, LPARAM) {
  if (key != VK_SPACE) return Default();
  HTREEITEM item = GetSelectedItem();
  if (item != nullptr && CheckImage(item) != 0) Toggle(item);
  return 0;
}

void V_Cls_DragMulitTree::OnBeginDrag(NMHDR* pNMHDR, LRESULT* pResult) {
  *pResult = 0;
  // The unsigned difference stays correct when the tick count wraps around to zero.
  if (!m_bDragEnabled || GetTickCount() - m_dwLastPress < kDragDelayMs) return;
  HTREEITEM item = reinterpret_cast<NMTREEVIEW*>(pNMHDR)->itemNew;
  m_hItemDrop = nullptr;
  m_hItemDrag = item;
  CRect row;
  if (item == nullptr || !GetItemRect(item, &row, TRUE)) return;  // no drag image: no drag
  m_bDragImage = true;
  m_bDragging = true;
  m_nScrollTicks = 0;
  m_nScrollTimer = SetTimer(kScrollTimer, kScrollMs);
}

void V_Cls_DragMulitTree::OnMouseMove(UINT nFlags, CPoint point) {
  if (m_nHoverTimer != 0) KillTimer(m_nHoverTimer);
  // Each move restarts the timer, so it fires only after the mouse has rested for 800 ms.
  m_nHoverTimer = SetTimer(kHoverTimer, kHoverMs);
  m_ptLast = point;
  if (!m_bDragging) return;
  UINT flags = 0;
  if (HTREEITEM target = HitTest(point, &flags)) {
    SelectDropTarget(target);
    m_hItemDrop = target;
  }
  // A null target means the root level for Drop and overrides the item just hit. Elsewhere, a move
  // over no item keeps the previous target.
  if (point.x < kRootMargin) m_hItemDrop = nullptr;
}

void V_Cls_DragMulitTree::OnTimer(UINT_PTR nIDEvent) {
  if (nIDEvent == m_nHoverTimer && m_nHoverTimer != 0) {
    // The timer would repeat, so it is stopped at its first tick; the next mouse move starts it
    // again. Outside a drag the tick has no other effect.
    KillTimer(m_nHoverTimer);
    m_nHoverTimer = 0;
    UINT flags = 0;
    if (HTREEITEM item = m_bDragging ? HitTest(m_ptLast, &flags) : nullptr) {
      SelectItem(item);
      Expand(item, TVE_EXPAND);
    }
    return;
  }
  if (nIDEvent != m_nScrollTimer || !m_bDragging) return;
  ++m_nScrollTicks;
  CRect client;
  GetClientRect(&client);
  const int y = m_ptLast.y;
  // The closer to the edge, the more ticks scroll: every (6 - d)th tick, every tick from d = 6.
  const auto due = [&](int d) { return d >= 6 || m_nScrollTicks % (6 - d) == 0; };
  HTREEITEM first = GetFirstVisibleItem();
  if (y < client.top + kScrollMargin) {
    // With top 0 and y = -30, d is (30 + 10) / 20 = 2, so every fourth tick scrolls, about every
    // 80 ms. Just inside the margin d is 0 and every sixth tick scrolls. Testing d >= 6 first also
    // keeps the divisor above zero.
    if (!due((client.top - y + kScrollMargin) / 20)) return;
    m_bDragImage = false;
    SendMessage(WM_VSCROLL, SB_LINEUP, 0);
    // first was read before the scroll, so the target is the row that was on top until now.
    SelectDropTarget(first);
    m_hItemDrop = first;
    m_bDragImage = true;
  } else if (y > client.bottom - kScrollMargin) {
    if (!due((y - (client.bottom - kScrollMargin)) / 20)) return;
    m_bDragImage = false;
    SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
    HTREEITEM last = first;
    // Starts at the old first row and takes one step fewer than the visible count: at most nine
    // steps for ten rows. It stops early at the end of the tree.
    for (UINT i = 1; last != nullptr && i < GetVisibleCount(); ++i) {
      HTREEITEM next = GetNextVisibleItem(last);
      if (next == nullptr) break;
      last = next;
    }
    SelectDropTarget(last);
    m_hItemDrop = last;
    m_bDragImage = true;
  }
}

// Climbs the parents from item; the branch root counts as part of its own branch.
bool V_Cls_DragMulitTree::IsInBranch(HTREEITEM item, HTREEITEM branchRoot) const {
  for (HTREEITEM h = item; h != nullptr; h = GetParentItem(h))
    if (h == branchRoot) return true;
  return false;
}

void V_Cls_DragMulitTree::Drop() {
  // The drag state is reset before the tree changes, so messages raised by expanding, copying or
  // deleting find no drag in progress. The two handles are moved to locals for the same reason.
  m_bDragging = false;
  m_bDragImage = false;
  SelectDropTarget(nullptr);
  if (m_nScrollTimer != 0) KillTimer(m_nScrollTimer);
  m_nScrollTimer = 0;
  HTREEITEM dragged = m_hItemDrag, target = m_hItemDrop;
  m_hItemDrag = m_hItemDrop = nullptr;
  if (dragged == nullptr || target == dragged) return;
  if (target != nullptr) Expand(target, TVE_EXPAND);
  HTREEITEM moved = nullptr;
  // The branch is copied before the original is deleted, since the copy reads its texts, data and
  // images. Dropping on the present parent moves the branch to the end of that parent's children.
  if (target == nullptr || !IsInBranch(target, dragged)) {
    moved = CopyBranch(dragged, target, TVI_LAST);
    DeleteItem(dragged);
  } else {
    // Onto its own descendant: a copy goes there by way of the root level; the branch stays.
    HTREEITEM staging = CopyBranch(dragged, nullptr, TVI_LAST);
    // Copying straight into a descendant would never end: the walk would reach the target, find
    // the new copy among its children and copy that again. The staging branch lies outside the
    // target, so its walk is finite.
    moved = CopyBranch(staging, target, TVI_LAST);
    DeleteItem(staging);
  }
  SelectItem(moved);
}

// ---- tree of placed pile caps ----------------------------------------------------------------

namespace {

constexpr int kCapIcon = 2, kCapSelectedIcon = 12;

// The cast holds because LoadCapDefinitions, the one place that fills m_defs, stores only objects
// of this class.
V_ClsData_Def_Dais* CapDef(const TreeDefItem& r) { return static_cast<V_ClsData_Def_Dais*>(r.def); }

}  // namespace

// Items and records go together, because the records hold tree handles that die with the items.
// Without a window only the records are cleared.
void V_Cls_Tree_Entity::ResetTree() {
  if (m_hWnd != nullptr) DeleteAllItems();
  m_defs.clear();
  m_caps.clear();
}

void V_Cls_Tree_Entity::LoadCapDefinitions(int flags) {
  if ((flags & 0x20) == 0) return;
  ResetTree();
  // The old content is already gone here, so a missing group leaves an empty tree. Members that
  // are not cap definitions are passed over.
  const w3nDbGroup* group = GetGroupByKind(kKindDais, 1);
  if (group == nullptr) return;
  for (const w3nUniqueID& id : group->Members())
    if (auto* def = BlockAs<V_ClsData_Def_Dais>(id)) m_defs.push_back({kKindDais, def, nullptr, id});
}

void V_Cls_Tree_Entity::FillCapTree() {
  LoadCapDefinitions(0x20);
  // Sorting has to come before any node is made: AddPileCountNodes stores record indices in the
  // leaves, and AddPlacedCaps stores them in defIndex. Reordering m_defs later would make both
  // point at the wrong records.
  std::stable_sort(m_defs.begin(), m_defs.end(),
                   [](const TreeDefItem& a, const TreeDefItem& b) { return CapDef(a)->IsLess(*CapDef(b)); });
  AddPileCountNodes();
  AddPlacedCaps();
}

void V_Cls_Tree_Entity::AddPileCountNodes() {
  std::vector<int> counts;
  // Compares only with the last count found, which works because the records are sorted by pile
  // count: 2, 2, 3, 3 gives 2 and 3, whereas 2, 3, 2 would give three roots.
  for (const TreeDefItem& r : m_defs)
    if (counts.empty() || CapDef(r)->GetPileCount() != counts.back()) counts.push_back(CapDef(r)->GetPileCount());
  for (int count : counts) {
    CString caption;
    caption.Format(L"%d桩", count);
    HTREEITEM root = InsertItem(caption, kCapIcon, kCapSelectedIcon, TVI_ROOT, TVI_LAST);
    // A root's data is a pile count but a leaf's data is a record index, so code reading item data
    // must know the level first.
    SetItemData(root, static_cast<DWORD_PTR>(count));
    SetItemState(root, INDEXTOSTATEIMAGEMASK(1), TVIS_STATEIMAGEMASK);
    for (std::size_t i = 0; i < m_defs.size(); ++i) {
      if (CapDef(m_defs[i])->GetPileCount() != count) continue;
      HTREEITEM leaf = InsertItem(CapDef(m_defs[i])->GetSizeText(), kCapIcon, kCapSelectedIcon, root, TVI_LAST);
      SetItemData(leaf, static_cast<DWORD_PTR>(i));
      SetItemState(leaf, INDEXTOSTATEIMAGEMASK(1), TVIS_STATEIMAGEMASK);
      // AddPlacedCaps hangs its leaves under this handle and skips records without one, so it must
      // run after this method.
      m_defs[i].item = leaf;
      Expand(leaf, TVE_EXPAND);
    }
    Expand(root, TVE_EXPAND);
  }
}

void V_Cls_Tree_Entity::AddPlacedCaps() {
  const w3nDbGroup* group = GetGroupByKind(kKindDais, 0);
  if (group == nullptr) return;
  for (const w3nUniqueID& id : group->Members()) {
    auto* cap = BlockAs<V_qelAppDais>(id);
    const V_ClsData_Def_Dais* used = cap != nullptr ? cap->GetDef() : nullptr;
    if (used == nullptr) continue;
    // Definitions are matched by id rather than by pointer, and the first matching record wins.
    const auto it = std::find_if(m_defs.begin(), m_defs.end(),
                                 [&](const TreeDefItem& r) { return r.def->Getid() == used->Getid(); });
    if (it == m_defs.end() || it->item == nullptr) continue;
    CString number;
    number.Format(L"%d", group->IndexOf(id) + 1);  // the member number
    HTREEITEM leaf = InsertItem(number, kCapIcon, kCapSelectedIcon, it->item, TVI_LAST);
    SetItemState(leaf, INDEXTOSTATEIMAGEMASK(1), TVIS_STATEIMAGEMASK);
    // The distance from the beginning is the record's index in m_defs, valid while that vector
    // keeps its order.
    m_caps.push_back({cap, leaf, static_cast<int>(it - m_defs.begin())});
  }
}

// Appends without clearing, so the caller decides whether list starts empty.
void V_Cls_Tree_Entity::CollectCheckedCaps(std::vector<TreeCapItem>& list) const {
  for (const TreeCapItem& r : m_caps)
    if (GetCheckState(r.item) >= 2) list.push_back(r);
}

// Clears all branches first, so the result does not depend on earlier checks. Null caps and caps
// without a leaf are skipped, so list can grow by fewer entries than caps holds. A cap given twice
// is appended twice.
void V_Cls_Tree_Entity::CheckCaps(const std::vector<TreeCapItem>& caps, std::vector<TreeCapItem>& list) {
  for (HTREEITEM root = GetRootItem(); root != nullptr; root = GetNextSiblingItem(root)) SetCheckTree(root, FALSE);
  for (const TreeCapItem& c : caps) {
    if (c.cap == nullptr) continue;
    const auto it = std::find_if(m_caps.begin(), m_caps.end(),
                                 [&](const TreeCapItem& r) { return r.cap->Getid() == c.cap->Getid(); });
    if (it == m_caps.end()) continue;
    SetCheck(it->item, TRUE);
    // Raises the leaf from SetCheck's image to 3 and updates its definition and pile-count nodes,
    // which become 3 or 2 depending on the other leaves.
    SetItemStateEx(it->item, INDEXTOSTATEIMAGEMASK(3), TVIS_STATEIMAGEMASK, TRUE);
    list.push_back(*it);
  }
}
