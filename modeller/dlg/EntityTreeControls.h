#pragma once
// Controls of the definition pages: a list whose rows carry an object, a tree with three-state
// check images that propagate to children and parents, and the tree of placed pile caps under
// their definitions.
#include "classlib/CString.h"
#include "ui/Controls.h"
#include "w3n/w3nUniqueID.h"

#include <vector>

class V_qelAppDais;

/// Sent by V_Cls_DragMulitTree to its parent after a click on a check image: wParam the item,
/// lParam the new state (1 unchecked, 3 checked).
inline constexpr UINT WM_TREE_CHECK_TOGGLED = 1545;

/// A report list whose rows keep an object pointer (the row's item data) beside their texts.
class CSortMFCListCtrl : public CListCtrl {
 public:
  void DeleteAllRows() { DeleteAllItems(); }
  void DeleteRow(int row) { DeleteItem(row); }
  /// A row with the text of column 0 at row; its index.
  int InsertRow(int row, const wchar_t* text) { return InsertItem(row, text); }
  void SetItemTextCopy(int row, int column, const wchar_t* text) { SetItemText(row, column, text); }
  /// 0 when the row does not exist.
  int SetItemObject(int row, void* object);
  /// The row's object; null for a row that does not exist.
  void* GetItemObject(int row) const;
  /// No row selected.
  void ClearSelection();
};

/// A tree with three-state check images (1 unchecked, 2 partly checked, 3 checked). A left click
/// on a check image toggles the item between 1 and 3, gives its descendants the same state,
/// recomputes its parents and sends WM_TREE_CHECK_TOGGLED to the parent window.
class V_Cls_DragMulitTree : public CTreeCtrl {
 public:
  /// An item in state 1 (unchecked).
  HTREEITEM InsertCheckItem(const wchar_t* text, HTREEITEM parent);
  /// 1, 2 or 3 (an item without a check image counts as 1).
  int GetCheckState(HTREEITEM item) const;
  /// State 3 (or 1) for the item and all its descendants; its parents recomputed.
  void SetCheckRecursive(HTREEITEM item, BOOL check);
  /// Every item unchecked.
  void UncheckAll();
  /// All descendants of the item (of every root for null), depth first.
  void CollectItems(HTREEITEM item, std::vector<HTREEITEM>& items) const;
  /// The descendants (of every root for null) in state 3, as their data or, without useData,
  /// their handles.
  void CollectCheckedItems(HTREEITEM item, std::vector<DWORD_PTR>& out, bool useData) const;

  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);

 protected:
  DECLARE_MESSAGE_MAP()

 private:
  void SetState(HTREEITEM item, int state);
  /// Parents up from the item: 3 or 1 when all their children agree, else 2.
  void UpdateParents(HTREEITEM item);
};

/// The placed pile caps grouped by the pile count of their definitions: one root "%d桩" per
/// count, under it its definitions (their plan-shape text), under each the caps that use it
/// (member number "%d").
class V_Cls_Tree_Entity : public V_Cls_DragMulitTree {
 public:
  /// One placed cap of the tree.
  struct CapRecord {
    V_qelAppDais* cap = nullptr;
    HTREEITEM item = nullptr;
    int defIndex = -1;  // place of its definition in the cap definition group
  };

  /// The tree's image lists (nothing to load headless).
  void LoadImages() {}
  /// Empties the tree and fills it from the cap definition group (definitions sorted by pile
  /// count, then plan size) and the cap group (group order under each definition); every item
  /// unchecked and shown.
  void FillWithCapDefinitions();
  /// Deletes every item and record.
  void ResetTree();
  /// The caps whose item is checked, in tree order.
  void CollectCheckedMembers(std::vector<V_qelAppDais*>& list) const;
  /// Unchecks everything, then checks the caps with these ids (each once, in the order given,
  /// with propagation to their parents) and returns them; ids of no cap of the tree are ignored.
  void CheckMembers(const std::vector<w3nUniqueID>& ids, std::vector<V_qelAppDais*>& list);
  const std::vector<CapRecord>& GetRecords() const { return m_records; }

 private:
  std::vector<CapRecord> m_records;
};
