#pragma once
// One definition listed by a definition tree.
#include "w3n/w3nUniqueID.h"

class V_ClsData_Def_Base;

using HTREEITEM = struct HTREEITEM__*;

/// One definition of a definition tree: of the drawing or of an exchange file's lists. Not owned.
struct TreeDefItem {
  int kind = 0;  // 8, 16, 32, 128, 1024, 4096, 8192
  V_ClsData_Def_Base* def = nullptr;
  HTREEITEM item = nullptr;  // the definition's leaf while a tree shows it
  w3nUniqueID identity;      // the definition's id, taken before a clean-up to find it again
};
