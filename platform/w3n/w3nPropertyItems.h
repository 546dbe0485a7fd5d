#pragma once
// Rows and values of the host's property panel.
#include <cwchar>
#include <string>

/// One row: caption, property id, button flag (1 on a button row), row kind (-1 group heading,
/// 4 editable value, 7 button), a reserved int and an int that is 4 on value and button rows.
struct VexPropertyItemInfo {
  wchar_t caption[512] = {};
  int id = 0;
  int button = 0;
  int kind = 0;
  int reserved = 0;
  int style = 0;
  /// A heading row: caption, kind -1, reserved 0.
  static VexPropertyItemInfo Heading(const wchar_t* text) {
    VexPropertyItemInfo row;
    row.SetCaption(text);
    row.kind = -1;
    return row;
  }
  /// A value (kind 4) or button (kind 7) row.
  static VexPropertyItemInfo Row(const wchar_t* text, int id, int kind) {
    VexPropertyItemInfo row;
    row.SetCaption(text);
    row.id = id;
    row.kind = kind;
    row.button = kind == 7 ? 1 : 0;
    row.style = 4;
    return row;
  }
  void SetCaption(const wchar_t* text) {
    std::wcsncpy(caption, text ? text : L"", 511);
    caption[511] = L'\0';
  }
};

/// One typed value of a row: type code 5 a double, 8 a text.
struct VexPropertyItemData {
  int type = 0;
  double value = 0.0;
  std::wstring text;
  void SetText(const wchar_t* t) {
    type = 8;
    text = t ? t : L"";
  }
};
