#pragma once
// Controls of the definition pages: a list whose rows carry an object, a tree with three-state
// check images that propagate to children and parents, and the tree of placed pile caps under
// their definitions.
#include "classlib/CString.h"
#include "data/TreeDefItem.h"
#include "ui/CMFCListCtrl.h"
#include "ui/Controls.h"
#include "w3n/w3nUniqueID.h"

#include <vector>

class V_qelAppDais;

/// Sent by V_Cls_DragMulitTree to its parent after a click on a check image: wParam the item,
/// lParam the new state (1 unchecked, 3 checked).
inline constexpr UINT WM_TREE_CHECK_TOGGLED = 1545;

/// A report list that keeps its own copy of every cell text and an object per row in a row
/// record (the row's item data, owned by the list and freed with the row or the window); a click
/// on a column header sorts the rows by the copies of that column.
class CSortMFCListCtrl : public CMFCListCtrl {
 public:
  ~CSortMFCListCtrl() override;
  /// The window goes (itself or with its parent): every record freed.
  afx_msg void OnDestroy();
  /// A row with the text in column 0 and its record (empty texts for the other columns, no object).
  int InsertItemCopy(int row, const wchar_t* text);
  /// 1, or 0 when the list refuses the text (no such row).
  int SetItemTextCopy(int row, int column, const wchar_t* text);
  /// 0 when the row does not exist.
  int SetItemObject(int row, void* object);
  /// The row's object; null for a row that does not exist.
  void* GetItemObject(int row) const;
  /// The row's record freed, then the row deleted.
  void DeleteItemEx(int row);
  /// Every record freed, then every row deleted.
  void DeleteAllItemsEx();
  /// No row of the list selected (any list control).
  static void ClearSelection(CListCtrl& list);
  void ClearSelection() { ClearSelection(*this); }
  /// The stored copies of the column, locale-aware and case-sensitive.
  int OnCompareItems(LPARAM lParam1, LPARAM lParam2, int iColumn) override;

  /// The row operations under the names the dialogs used first.
  int InsertRow(int row, const wchar_t* text) { return InsertItemCopy(row, text); }
  void DeleteRow(int row) { DeleteItemEx(row); }
  void DeleteAllRows() { DeleteAllItemsEx(); }

 protected:
  DECLARE_MESSAGE_MAP()

 private:
  struct Row {
    std::vector<CString> texts;
    void* object = nullptr;
  };
  Row* RecordOf(int row) const;
  void FreeRecord(int row);
};

/// A report list with optional row colouring and bold rows (both off when it is made). Header
/// clicks sort column 0 as integers and the other columns by text, case-blind.
class V_Ctrl_ColorListCtrl : public CMFCListCtrl {
 public:
  int m_bColor = 0;  ///< rows tinted by parity
  int m_bBold = 0;   ///< column 2 of rows 4 to 8 in the bold interface font
  void Sort(int iColumn, BOOL bAscending = TRUE, BOOL bAdd = FALSE) override;
  COLORREF OnGetCellTextColor(int nRow, int nColumn) override;
  COLORREF OnGetCellBkColor(int nRow, int nColumn) override;
  HFONT OnGetCellFont(int nRow, int nColumn, DWORD dwData = 0) override;
  /// Two rows' texts in the column: column 0 as integers (-1 when the first is smaller, else 1),
  /// the others case-blind.
  int CompareRows(int row1, int row2, int iColumn) const;
};

/// A tree with three-state check images (state image 1 unchecked, 2 partly checked, 3 checked;
/// 0 no check image) and drag and drop of branches.
/// Check rules: a click on a check image (or the space key on the selected item) toggles the item
/// between 1 and 3; its descendants with a check image take its image (downward rule); from the
/// item up, a parent takes the image its checked children share, and as soon as a sibling
/// differs the parent and every further ancestor become 2 (upward rule). A click sends
/// WM_TREE_CHECK_TOGGLED to the parent.
class V_Cls_DragMulitTree : public CTreeCtrl {
 public:
  /// Timers: hover over a drop target (800 ms) and scrolling while dragging (20 ms).
  static constexpr UINT_PTR kHoverTimer = 1, kScrollTimer = 2;

  /// A copy of the item (text, images, data, check image) under newParent; the check rules run
  /// from the copy.
  HTREEITEM CopyItem(HTREEITEM item, HTREEITEM newParent, HTREEITEM insertAfter = TVI_LAST);
  /// The item copied, then each child in order (recursively) as last child of the copy.
  HTREEITEM CopyBranch(HTREEITEM item, HTREEITEM newParent, HTREEITEM insertAfter = TVI_LAST);
  /// Sets the state; a new check image runs the downward rule when asked and the upward rule always.
  BOOL SetItemStateEx(HTREEITEM item, UINT state, UINT mask, BOOL propagateDown);
  /// Every descendant of root (of every root for null or TVI_ROOT), depth first, children in order.
  void CollectBranchItems(HTREEITEM root, std::vector<HTREEITEM>& items) const;
  /// The same walk, only items with check image 3: their data when wantData, else their handles.
  void CollectCheckedBranchItems(HTREEITEM root, std::vector<DWORD_PTR>& items, BOOL wantData) const;
  /// The branch checked (every item 3, parents by the upward rule) or unchecked (every item 1,
  /// the ancestors left as they are).
  void SetCheckTree(HTREEITEM item, BOOL check);
  /// Dragging of branches (off when the tree is made).
  void EnableDrag(BOOL enable) { m_bDragEnabled = enable ? 1 : 0; }
  bool IsDragging() const { return m_bDragging; }

  /// An item with check image 1 (unchecked).
  HTREEITEM InsertCheckItem(const wchar_t* text, HTREEITEM parent);
  /// 1, 2 or 3 (an item without a check image counts as 1).
  int GetCheckState(HTREEITEM item) const;
  /// Image 3 (or 1) for the item and its descendants, then the upward rule.
  void SetCheckRecursive(HTREEITEM item, BOOL check);
  /// Every item unchecked.
  void UncheckAll();
  /// CollectBranchItems and CollectCheckedBranchItems under their earlier names.
  void CollectItems(HTREEITEM item, std::vector<HTREEITEM>& items) const { CollectBranchItems(item, items); }
  void CollectCheckedItems(HTREEITEM item, std::vector<DWORD_PTR>& out, bool useData) const {
    CollectCheckedBranchItems(item, out, useData ? TRUE : FALSE);
  }

  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg void OnTimer(UINT_PTR nIDEvent);
  afx_msg LRESULT OnKeyDown(WPARAM key, LPARAM flags);
  afx_msg void OnBeginDrag(NMHDR* pNMHDR, LRESULT* pResult);
  /// A label edit keeps the old label.
  afx_msg void OnEndLabelEdit(NMHDR* pNMHDR, LRESULT* pResult) { *pResult = 0; }

 protected:
  DECLARE_MESSAGE_MAP()

 private:
  /// The raw check image (0 none).
  int CheckImage(HTREEITEM item) const;
  void SetCheckImage(HTREEITEM item, int image);
  void ApplyDownward(HTREEITEM item, int image);
  void ApplyUpward(HTREEITEM item, int image);
  /// Click, release or space on a check image: 1 <-> 3 with both rules.
  int Toggle(HTREEITEM item);
  bool IsInBranch(HTREEITEM item, HTREEITEM branchRoot) const;
  void Drop();

  int m_bDragEnabled = 0;
  UINT_PTR m_nHoverTimer = 0;
  CPoint m_ptLast;
  DWORD m_dwLastPress = 0;  // tick count of the last left-button press (ms)
  bool m_bDragging = false;
  bool m_bDragImage = false;  // the drag image (the dragged item's row) while dragging
  HTREEITEM m_hItemDrag = nullptr, m_hItemDrop = nullptr;
  UINT m_nPressFlags = 0;
  HTREEITEM m_hPressItem = nullptr;  // check image toggled by the last press (its release passes)
  UINT_PTR m_nScrollTimer = 0;
  int m_nScrollTicks = 0;
};

/// One placed cap of the cap tree: the cap, its leaf and the index of its definition's record.
struct TreeCapItem {
  V_qelAppDais* cap = nullptr;
  HTREEITEM item = nullptr;
  int defIndex = -1;
};

/// The pile-cap definitions grouped by their pile count: one root "%d桩" per count (ascending),
/// under it its definitions (their size text), under each the placed caps that use it (member
/// number "%d", in the order of the cap group) as checkable leaves.
class V_Cls_Tree_Entity : public V_Cls_DragMulitTree {
 public:
  /// Normal images (bitmap 3147) and check images (bitmap 3130): nothing to load headless.
  void InitTreeImageLists() {}
  /// LoadCapDefinitions(0x20), the records sorted by the cap-definition order (pile count first),
  /// AddPileCountNodes, AddPlacedCaps.
  void FillCapTree();
  /// With the bit 0x20 only: both record lists emptied, every item deleted, one record per
  /// member of the cap-definition group in group order.
  void LoadCapDefinitions(int flags);
  /// One root per distinct pile count of the (sorted) records, data the count; under it a leaf
  /// per record of that count (data the record's index), stored in the record.
  void AddPileCountNodes();
  /// A leaf "%d" (the cap's number) under the first record of each placed cap's definition, in
  /// cap-group order, and its TreeCapItem; a cap whose definition has no record gets no leaf.
  void AddPlacedCaps();
  /// Copies of the TreeCapItem whose leaf is checked (image 2 or 3), in record order.
  void CollectCheckedCaps(std::vector<TreeCapItem>& list) const;
  /// Every branch unchecked; then, for each given cap in order, the first record of the same
  /// cap is checked (image 3, both check rules) and a copy appended to the list.
  void CheckCaps(const std::vector<TreeCapItem>& caps, std::vector<TreeCapItem>& list);
  /// Deletes every item and record.
  void ResetTree();
  const std::vector<TreeDefItem>& GetDefRecords() const { return m_defs; }
  const std::vector<TreeCapItem>& GetRecords() const { return m_caps; }

 private:
  std::vector<TreeDefItem> m_defs;
  std::vector<TreeCapItem> m_caps;
};
