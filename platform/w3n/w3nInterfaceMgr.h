#pragma once
// The modelling platform's interface manager: the model file of the working drawing, running a
// command by name and writing a picture of the current view.
#include "winapi/WinTypes.h"

class w3nInterfaceMgr {
 public:
  /// Extension of the model file that Open and Save use ("qlc" until set; the modeller sets "tmp").
  static void SetDbFileExtendName(const wchar_t* ext);
  static const wchar_t* GetDbFileExtendName();
  /// Reads base + "." + extension into the working drawing; 0 when read. A file that is missing,
  /// cut short or names an unknown block class: its reason on the command line, an empty drawing.
  static int Open(const wchar_t* base);
  /// Writes the working drawing to base + "." + extension; 0 when written.
  static int Save(const wchar_t* base);
  /// Forgets the working drawing.
  static void Clear();
  /// Runs a registered command by name (the command table of CommandFunc); 0 when it ran.
  static int RunCmdFromName(const wchar_t* name);
  static int RunCmdFromName(const wchar_t* name, WPARAM wParam, LPARAM lParam);
  /// Writes the current drawing as a picture. There is no metafile writer on this platform:
  /// the picture is written as SVG and as PNG to the path with its extension replaced by
  /// ".svg" and ".png". 0 when both were written.
  static int exportCurToEmfFile(const wchar_t* path);
};
