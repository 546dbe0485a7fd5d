#pragma once
// Lines captured from the headless log.
#include <string>
#include <vector>

/// True when any captured line contains the text.
inline bool LogHas(const std::vector<std::wstring>& log, const std::wstring& text) {
  for (const std::wstring& l : log)
    if (l.find(text) != std::wstring::npos) return true;
  return false;
}
