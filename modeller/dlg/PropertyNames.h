#pragma once
// Names and options of a property grid in the interface's language. A dialog lists its Chinese
// names with their English ones; its code keeps the Chinese name as the key of a row or an option,
// whatever the grid shows, so that a script answers the grid in the language it sees.
#include "classlib/CString.h"
#include "hostapi/VezaHost.h"
#include "ui/OtherLanguage.h"

#include <cstddef>
#include <cwchar>
#include <utility>

using PropertyName = std::pair<const wchar_t*, const wchar_t*>;  // Chinese, English

/// The text the grid shows for a key: its English name under the English interface.
template <std::size_t N>
const wchar_t* ShownName(const PropertyName (&names)[N], const wchar_t* key) {
  ui::NoteTextTable(names, N);  // a script's names in either language answer the grid
  if (QGetLanguageCode() == 1)
    for (const auto& [zh, en] : names)
      if (std::wcscmp(zh, key) == 0) return en;
  return key;
}

/// The key of a text the grid shows; a text the table does not hold is its own key.
template <std::size_t N>
CString KeyName(const PropertyName (&names)[N], const CString& shown) {
  ui::NoteTextTable(names, N);
  if (QGetLanguageCode() == 1)
    for (const auto& [zh, en] : names)
      if (shown == en) return CString(zh);
  return shown;
}
