#pragma once
// The tree of definitions by member kind of the definition manager and the section library: one
// root per kind (isolated footings, foundation beams, pile caps, piles, column piers, strip
// footings, tie beams), under it one leaf per definition captioned with its description.
#include "dlg/EntityTreeControls.h"
#include "entities/DefinitionExchange.h"

#include <functional>
#include <vector>

class V_Cls_Tree_Entity_Ex : public V_Cls_DragMulitTree {
 public:
  static constexpr int kKindCount = 7;

  V_Cls_Tree_Entity_Ex();
  /// Member kind of the root place (0 … 6: 8, 128, 32, 16, 8192, 4096, 1024); 0 outside.
  int GetTreeKindAt(int index) const;
  /// Root caption and image of a kind ("独基" 0, "地基梁" 1, "承台" 2, "桩" 3, "条基" 4, "柱墩" 5,
  /// "拉梁" 6); "" and -1 for another kind.
  static const wchar_t* GetKindCaption(int kind);
  static int GetKindImage(int kind);

  /// Image lists released, every item deleted, the entries emptied.
  void ResetKindTree();
  /// The normal images (bitmap 3147) and the check images (bitmap 3130): none headless.
  void InitTreeImageLists() {}
  /// The entries the next FillKindTree shows (items and identities are the tree's).
  std::vector<TreeDefItem>& Entries() { return m_entries; }
  /// One root per kind, in the kind order, whose definition group exists (also when it is
  /// empty), with its definitions below (AddKindDefinitions).
  void FillKindTree();
  /// The same with the kinds for which hasRoot is true (the lists of an exchange file).
  void FillKindTree(const std::function<bool(int kind)>& hasRoot);
  /// Under the kind's root (its data the kind's cell), the entries of the kind in entry order:
  /// caption the description, the kind's image, selected image + 10, data the entry, stored in
  /// the entry; every item unchecked.
  void AddKindDefinitions(HTREEITEM node, int kind);
  /// The entry of a leaf (an item without children that is no root); null for no item, an item
  /// with children or a kind's root.
  TreeDefItem* GetSelectedDefRecord(HTREEITEM item) const;
  /// Root by root, depth first, the entries of the checked items below the roots that have no
  /// children.
  void CollectCheckedEntries(std::vector<TreeDefItem>& list) const;
  /// Every root and all its descendants checked.
  void CheckAll();

 private:
  bool IsRoot(HTREEITEM item) const;
  int m_kinds[kKindCount];
  std::vector<TreeDefItem> m_entries;
};
