/*
 * Keeps check marks and bold consistent over the tree after a click on an item's box. The click
 * first brings the item and its subtree to one state, then two passes walk from the parent up to
 * the root, and the parent window is notified last. The item states in the tree hold all the data;
 * the class caches nothing.
 */
#include "ui/CFolderTreeCtrl.h"

namespace jcaudit {

BEGIN_MESSAGE_MAP(CFolderTreeCtrl, CTreeCtrl)
  ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

namespace {
// The two lowest bits of the state-image index.
int StateImage(const CTreeCtrl& tree, HTREEITEM item) {
  // The index sits in bits 12 to 15, so a state of 0x2000 gives 2, the checked image.
  return static_cast<int>((tree.GetItemState(item, TVIS_STATEIMAGEMASK) >> 12) & 0x3);
}
}  // namespace

void CFolderTreeCtrl::OnLButtonDown(UINT, CPoint point) {
  UINT flags = 0;
  HTREEITEM item = HitTest(point, &flags);
  if (!item) return;
  SelectItem(item);
  if ((flags & TVHT_ONITEMSTATEICON) == 0) return;
  if (GetCheck(item)) {
    SetItemUnchecked(item);
    UncheckSubtree(item);
  } else {
    SetItemChecked(item);
    CheckSubtree(item);
  }
  UpdateAncestorChecks(item);
  // Must follow the check pass, which clears bold on a half-checked ancestor through
  // SetItemUnchecked: with one child checked and one not, the parent ends unchecked but bold.
  UpdateAncestorBold(item);
  if (CWnd* parent = GetParent()) parent->PostMessage(kCheckChangedMessage, 0, 0);
}

void CFolderTreeCtrl::SetItemChecked(HTREEITEM item) {
  SetItemState(item, INDEXTOSTATEIMAGEMASK(2), TVIS_STATEIMAGEMASK);
  SetItemState(item, TVIS_BOLD, TVIS_BOLD);
}

void CFolderTreeCtrl::SetItemUnchecked(HTREEITEM item) {
  SetItemState(item, INDEXTOSTATEIMAGEMASK(1), TVIS_STATEIMAGEMASK);
  SetItemState(item, 0, TVIS_BOLD);
}

void CFolderTreeCtrl::CheckSubtree(HTREEITEM item) {
  for (HTREEITEM c = GetChildItem(item); c; c = GetNextSiblingItem(c)) {
    SetItemChecked(c);
    CheckSubtree(c);
  }
}

void CFolderTreeCtrl::UncheckSubtree(HTREEITEM item) {
  for (HTREEITEM c = GetChildItem(item); c; c = GetNextSiblingItem(c)) {
    SetItemUnchecked(c);
    UncheckSubtree(c);
  }
}

void CFolderTreeCtrl::UpdateAncestorChecks(HTREEITEM item) {
  // Going upward lets each level read children that are already settled.
  for (HTREEITEM p = GetParentItem(item); p; p = GetParentItem(p)) {
    bool unchecked = false;
    for (HTREEITEM c = GetChildItem(p); c && !unchecked; c = GetNextSiblingItem(c)) unchecked = StateImage(*this, c) == 1;
    if (unchecked)
      SetItemUnchecked(p);
    else
      SetItemChecked(p);
  }
}

void CFolderTreeCtrl::UpdateAncestorBold(HTREEITEM item) {
  for (HTREEITEM p = GetParentItem(item); p; p = GetParentItem(p)) {
    bool bold = false;
    for (HTREEITEM c = GetChildItem(p); c && !bold; c = GetNextSiblingItem(c))
      bold = (GetItemState(c, TVIS_BOLD) & TVIS_BOLD) != 0;
    SetItemState(p, bold ? TVIS_BOLD : 0, TVIS_BOLD);
  }
}

}  // namespace jcaudit
