#pragma once
// Check-box tree of the audit parameter pages: a click on an item's box checks or unchecks its
// whole subtree, every ancestor follows its children, bold marks the branches that hold checked
// items, and the parent window is told of each change by the posted message 1135.
#include "ui/Controls.h"

// In a namespace of its own: the analysis plug-in has a tree class of this name with other click
// rules, and neither library may bind the other's.
namespace jcaudit {

class CFolderTreeCtrl : public CTreeCtrl {
 public:
  /// Posted to the parent after a check change, both parameters 0.
  static constexpr UINT kCheckChangedMessage = WM_USER + 111;

  /// Replaces the tree's own left-button handling: selects the hit item; a hit on its box
  /// toggles it with its subtree and updates the ancestors.
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  /// State image 2 and bold; other state bits kept.
  void SetItemChecked(HTREEITEM item);
  /// State image 1, not bold; other state bits kept.
  void SetItemUnchecked(HTREEITEM item);
  /// Every descendant, depth first; the item itself untouched.
  void CheckSubtree(HTREEITEM item);
  void UncheckSubtree(HTREEITEM item);
  /// Each ancestor from the parent up: unchecked when a direct child has state image 1, else
  /// checked (children without a box count as not unchecked).
  void UpdateAncestorChecks(HTREEITEM item);
  /// Each ancestor from the parent up: bold when a direct child is bold.
  void UpdateAncestorBold(HTREEITEM item);

 protected:
  DECLARE_MESSAGE_MAP()
};

}  // namespace jcaudit

using jcaudit::CFolderTreeCtrl;
