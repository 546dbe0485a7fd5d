#pragma once
// The checking viewer, headless: it keeps the tree it is handed and writes one "[check]" line
// per node and per result line to the log (UTF-8).
#include "checkup/ADTreeItemGrp.h"

#include <string>
#include <vector>

class QELCheckOut {
 public:
  /// Shows a tree; the viewer keeps the pointer until another tree is shown or it is forgotten.
  static void CheckUpOut(ADTreeItemGrp* tree);
  /// The tree shown last (null when none).
  static ADTreeItemGrp* ShownTree();
  /// Drops the kept tree when it is this one (its owner is about to delete it).
  static void Forget(const ADTreeItemGrp* tree);
  /// Lines of the last showing, without the "[check] " prefix.
  static const std::vector<std::wstring>& LastLines();
  /// Activates the n-th result line of the shown tree (1-based, in the order listed) as a double
  /// click does; false when there is no such line.
  static bool ActivateListed(int n);
  /// Registers the host command "QELCheckUp_Activate N" (once; later calls do nothing).
  static void RegisterHostCommands();
};
