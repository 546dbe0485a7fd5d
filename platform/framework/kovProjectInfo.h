#pragma once
// The host's project information: the current project folder (Windows form, no trailing
// backslash) and the data-set switches other modules of the suite set.
#include "classlib/CString.h"

class kovProjectInfo {
 public:
  /// Reads the host's current project folder; 0 when there is one, 1 when none is set.
  static int LoadProjectPath();
  /// The folder read by the last LoadProjectPath ("" before it, or when there is none).
  static CString ProjectPath();
  /// Set by the host (--project) and by tests; a native path is turned into Windows form.
  static void SetProjectPath(const wchar_t* folder);
  /// Which data set is current (0 the building, 1 the foundation).
  static void SetCurBase(int base);
  static int GetCurBase();
  /// Whether the foundation data library serves the plan drawing (0 or 1).
  static void SetJCDataDll(int on);
  static int GetJCDataDll();
};
