/*
 * Fills a tree control with one root per member kind and the definitions of that kind below it.
 * The item data tells the two levels apart: a root points into m_kinds, a leaf into m_entries.
 * Those pointers tie the items to the entries, so Entries() must be filled before FillKindTree and
 * not resized while the items exist. ResetKindTree clears both before a new fill, since filling
 * only appends.
 */
#include "dlg/V_Cls_Tree_Entity_Ex.h"

#include "data/MemberGroups.h"
#include "data/V_ClsData_Def_Base.h"

namespace {

struct KindInfo {
  int kind;
  const wchar_t* caption;
  int image;
};

// The order here is the order of the roots and of GetTreeKindAt. The image number is separate from
// the position: the pier stands fifth with image 5, the next kind sixth with image 4.
constexpr KindInfo kTreeKinds[V_Cls_Tree_Entity_Ex::kKindCount] = {
    {kKindDJ, L"独基", 0},  {kKindFBeam, L"地基梁", 1}, {kKindDais, L"承台", 2}, {kKindPile, L"桩", 3},
    {kKindPier, L"柱墩", 5}, {kKindTJ, L"条基", 4},      {kKindLL, L"拉梁", 6},
};

const KindInfo* Info(int kind) {
  for (const KindInfo& k : kTreeKinds)
    if (k.kind == kind) return &k;
  return nullptr;
}

}  // namespace

V_Cls_Tree_Entity_Ex::V_Cls_Tree_Entity_Ex() {
  for (int i = 0; i < kKindCount; ++i) m_kinds[i] = kTreeKinds[i].kind;
}

int V_Cls_Tree_Entity_Ex::GetTreeKindAt(int index) const { return index >= 0 && index < kKindCount ? m_kinds[index] : 0; }

const wchar_t* V_Cls_Tree_Entity_Ex::GetKindCaption(int kind) {
  const KindInfo* k = Info(kind);
  return k != nullptr ? k->caption : L"";
}

int V_Cls_Tree_Entity_Ex::GetKindImage(int kind) {
  const KindInfo* k = Info(kind);
  return k != nullptr ? k->image : -1;
}

void V_Cls_Tree_Entity_Ex::ResetKindTree() {
  // The items go first, because their data points at the entries cleared next.
  if (m_hWnd != nullptr) DeleteAllItems();
  m_entries.clear();
}

void V_Cls_Tree_Entity_Ex::FillKindTree() {
  FillKindTree([](int kind) { return GetGroupByKind(kind, 1) != nullptr; });
}

void V_Cls_Tree_Entity_Ex::FillKindTree(const std::function<bool(int)>& hasRoot) {
  if (m_hWnd == nullptr) return;
  for (int i = 0; i < kKindCount; ++i) {
    const int kind = m_kinds[i];
    if (!hasRoot(kind)) continue;
    const int image = GetKindImage(kind);
    HTREEITEM root = InsertItem(GetKindCaption(kind), image, image, TVI_ROOT, TVI_LAST);
    SetItemData(root, reinterpret_cast<DWORD_PTR>(&m_kinds[i]));
    SetItemState(root, INDEXTOSTATEIMAGEMASK(1), TVIS_STATEIMAGEMASK);
    AddKindDefinitions(root, kind);
    // Expanding comes after the leaves are added, as an item without children cannot be expanded.
    Expand(root, TVE_EXPAND);
  }
}

void V_Cls_Tree_Entity_Ex::AddKindDefinitions(HTREEITEM node, int kind) {
  const int image = GetKindImage(kind);
  // The loop must run by reference: the address of the entry itself becomes the item data.
  for (TreeDefItem& e : m_entries) {
    if (e.kind != kind || e.def == nullptr) continue;
    e.item = InsertItem(e.def->GetLabel(), image, image + 10, node, TVI_LAST);
    SetItemData(e.item, reinterpret_cast<DWORD_PTR>(&e));
    SetItemState(e.item, INDEXTOSTATEIMAGEMASK(1), TVIS_STATEIMAGEMASK);
  }
}

// Tells a root by its data lying inside m_kinds. This also catches a root whose kind has no
// definitions, which would otherwise pass for a leaf.
bool V_Cls_Tree_Entity_Ex::IsRoot(HTREEITEM item) const {
  const auto* data = reinterpret_cast<const int*>(GetItemData(item));
  return data >= &m_kinds[0] && data < &m_kinds[kKindCount];
}

TreeDefItem* V_Cls_Tree_Entity_Ex::GetSelectedDefRecord(HTREEITEM item) const {
  if (item == nullptr || ItemHasChildren(item) || IsRoot(item)) return nullptr;
  return reinterpret_cast<TreeDefItem*>(GetItemData(item));
}

// Appends copies of the entries and does not clear the list first.
void V_Cls_Tree_Entity_Ex::CollectCheckedEntries(std::vector<TreeDefItem>& list) const {
  for (HTREEITEM root = GetRootItem(); root != nullptr; root = GetNextSiblingItem(root)) {
    std::vector<HTREEITEM> items;
    CollectItems(root, items);
    for (HTREEITEM item : items)
      if (GetCheckState(item) == 3)
        if (const TreeDefItem* e = GetSelectedDefRecord(item)) list.push_back(*e);
  }
}

void V_Cls_Tree_Entity_Ex::CheckAll() {
  for (HTREEITEM root = GetRootItem(); root != nullptr; root = GetNextSiblingItem(root)) SetCheckRecursive(root, TRUE);
}
