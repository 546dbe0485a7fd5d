#include "dlg/EntityTreeControls.h"

#include "data/MemberGroups.h"
#include "data/V_ClsData_Def_Dais.h"
#include "entities/V_qelAppDais.h"

#include <algorithm>

// ---- list ------------------------------------------------------------------------------------

int CSortMFCListCtrl::SetItemObject(int row, void* object) {
  if (row < 0 || row >= GetItemCount()) return 0;
  return SetItemData(row, reinterpret_cast<DWORD_PTR>(object)) ? 1 : 0;
}

void* CSortMFCListCtrl::GetItemObject(int row) const {
  if (row < 0 || row >= GetItemCount()) return nullptr;
  return reinterpret_cast<void*>(GetItemData(row));
}

void CSortMFCListCtrl::ClearSelection() {
  for (int i = 0; i < GetItemCount(); ++i) SetItemState(i, 0, LVIS_SELECTED | LVIS_FOCUSED);
}

// ---- tree with three-state checks ------------------------------------------------------------

BEGIN_MESSAGE_MAP(V_Cls_DragMulitTree, CTreeCtrl)
  ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

HTREEITEM V_Cls_DragMulitTree::InsertCheckItem(const wchar_t* text, HTREEITEM parent) {
  HTREEITEM item = InsertItem(text, parent == nullptr ? TVI_ROOT : parent);
  SetState(item, 1);
  return item;
}

int V_Cls_DragMulitTree::GetCheckState(HTREEITEM item) const {
  const int state = static_cast<int>(GetItemState(item, TVIS_STATEIMAGEMASK) >> 12);
  return state == 2 || state == 3 ? state : 1;
}

void V_Cls_DragMulitTree::SetState(HTREEITEM item, int state) {
  if (item != nullptr) SetItemState(item, INDEXTOSTATEIMAGEMASK(state), TVIS_STATEIMAGEMASK);
}

void V_Cls_DragMulitTree::CollectItems(HTREEITEM item, std::vector<HTREEITEM>& items) const {
  for (HTREEITEM c = item == nullptr ? GetRootItem() : GetChildItem(item); c != nullptr; c = GetNextSiblingItem(c)) {
    items.push_back(c);
    CollectItems(c, items);
  }
}

void V_Cls_DragMulitTree::CollectCheckedItems(HTREEITEM item, std::vector<DWORD_PTR>& out, bool useData) const {
  std::vector<HTREEITEM> items;
  CollectItems(item, items);
  for (HTREEITEM h : items)
    if (GetCheckState(h) == 3) out.push_back(useData ? GetItemData(h) : reinterpret_cast<DWORD_PTR>(h));
}

void V_Cls_DragMulitTree::UpdateParents(HTREEITEM item) {
  for (HTREEITEM p = item != nullptr ? GetParentItem(item) : nullptr; p != nullptr; p = GetParentItem(p)) {
    bool all1 = true, all3 = true;
    for (HTREEITEM c = GetChildItem(p); c != nullptr; c = GetNextSiblingItem(c)) {
      const int s = GetCheckState(c);
      all1 = all1 && s == 1;
      all3 = all3 && s == 3;
    }
    SetState(p, all3 ? 3 : all1 ? 1 : 2);
  }
}

void V_Cls_DragMulitTree::SetCheckRecursive(HTREEITEM item, BOOL check) {
  if (item == nullptr) return;
  const int state = check ? 3 : 1;
  SetState(item, state);
  std::vector<HTREEITEM> items;
  CollectItems(item, items);
  for (HTREEITEM h : items) SetState(h, state);
  UpdateParents(item);
}

void V_Cls_DragMulitTree::UncheckAll() {
  std::vector<HTREEITEM> items;
  CollectItems(nullptr, items);
  for (HTREEITEM h : items) SetState(h, 1);
}

void V_Cls_DragMulitTree::OnLButtonDown(UINT nFlags, CPoint point) {
  UINT flags = 0;
  HTREEITEM item = HitTest(point, &flags);
  if (item == nullptr || (flags & TVHT_ONITEMSTATEICON) == 0) {
    CTreeCtrl::OnLButtonDown(nFlags, point);
    return;
  }
  const int state = GetCheckState(item) == 3 ? 1 : 3;
  SetCheckRecursive(item, state == 3);
  if (CWnd* parent = GetParent())
    parent->SendMessage(WM_TREE_CHECK_TOGGLED, reinterpret_cast<WPARAM>(item), state);
}

// ---- tree of placed pile caps ----------------------------------------------------------------

void V_Cls_Tree_Entity::ResetTree() {
  DeleteAllItems();
  m_records.clear();
}

void V_Cls_Tree_Entity::FillWithCapDefinitions() {
  ResetTree();
  const w3nDbGroup* group = GetDefinitionGroup(kKindDais);
  if (group == nullptr) return;
  struct Def {
    V_ClsData_Def_Dais* def;
    int index;
  };
  std::vector<Def> defs;
  for (int i = 0; i < group->GetCount(); ++i)
    if (auto* def = BlockAs<V_ClsData_Def_Dais>((*group)[i])) defs.push_back({def, i});
  std::stable_sort(defs.begin(), defs.end(), [](const Def& a, const Def& b) { return a.def->IsLess(*b.def); });
  const std::vector<V_qelAppDais*> caps = GroupMembersAs<V_qelAppDais>(kKindDais);
  const w3nDbGroup* capGroup = GetMemberGroup(kKindDais);
  HTREEITEM root = nullptr;
  int rootCount = -1;
  for (const Def& d : defs) {
    if (root == nullptr || d.def->GetPileCount() != rootCount) {
      rootCount = d.def->GetPileCount();
      CString caption;
      caption.Format(L"%d桩", rootCount);
      root = InsertCheckItem(caption, nullptr);
      Expand(root, TVE_EXPAND);
    }
    HTREEITEM defItem = InsertCheckItem(d.def->GetSizeText(), root);
    SetItemData(defItem, reinterpret_cast<DWORD_PTR>(d.def));
    Expand(defItem, TVE_EXPAND);
    for (V_qelAppDais* cap : caps) {
      const V_ClsData_Def_Dais* used = cap->GetDef();
      if (used == nullptr || used->Getid() != d.def->Getid()) continue;
      CString number;
      number.Format(L"%d", capGroup->IndexOf(cap->Getid()) + 1);  // the member number
      HTREEITEM item = InsertCheckItem(number, defItem);
      SetItemData(item, reinterpret_cast<DWORD_PTR>(cap));
      m_records.push_back({cap, item, d.index});
    }
  }
}

void V_Cls_Tree_Entity::CollectCheckedMembers(std::vector<V_qelAppDais*>& list) const {
  for (const CapRecord& r : m_records)
    if (GetCheckState(r.item) == 3) list.push_back(r.cap);
}

void V_Cls_Tree_Entity::CheckMembers(const std::vector<w3nUniqueID>& ids, std::vector<V_qelAppDais*>& list) {
  UncheckAll();
  for (const w3nUniqueID& id : ids) {
    auto it = std::find_if(m_records.begin(), m_records.end(), [&](const CapRecord& r) { return r.cap->Getid() == id; });
    if (it == m_records.end() || std::find(list.begin(), list.end(), it->cap) != list.end()) continue;
    SetCheckRecursive(it->item, TRUE);
    list.push_back(it->cap);
  }
}
