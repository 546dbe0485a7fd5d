#pragma once
// The design library's project paths.
#include "classlib/CString.h"

class dsnMethod {
 public:
  /// The host's project folder with a trailing backslash (kind 1); 0 and an empty text when
  /// no project is set, else 1.
  static int GetCurProPath(int kind, CString& path);
};
