#pragma once
// The modelling platform's interface manager, as far as the analysis side calls it:
// running a command by name and writing a picture of the current view.
#include "winapi/WinTypes.h"

class w3nInterfaceMgr {
 public:
  /// Runs a registered command by name (the command table of CommandFunc); 0 when it ran.
  static int RunCmdFromName(const wchar_t* name);
  static int RunCmdFromName(const wchar_t* name, WPARAM wParam, LPARAM lParam);
  /// Writes the current drawing as a picture. There is no metafile writer on this platform:
  /// the picture is written as SVG and as PNG to the path with its extension replaced by
  /// ".svg" and ".png". 0 when both were written.
  static int exportCurToEmfFile(const wchar_t* path);
};
