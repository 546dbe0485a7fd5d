#pragma once
// What a report printed in one language holds of the other: Chinese characters in English text,
// English words (three or more small letters, outside quotes) in Chinese text.
#include <cstddef>
#include <regex>
#include <string>

namespace scriptof {

/// The first Chinese character (CJK ideograph or full-width punctuation) of UTF-8 text, or "".
inline std::string ChineseIn(const std::string& text) {
  for (std::size_t i = 0; i + 2 < text.size(); ++i) {
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
    if ((b(0) & 0xF0) != 0xE0) continue;
    const unsigned code = (b(0) & 0x0Fu) << 12 | (b(1) & 0x3Fu) << 6 | (b(2) & 0x3Fu);
    if ((code >= 0x3000 && code <= 0x303F) || (code >= 0x3400 && code <= 0x9FFF) || (code >= 0xFF00 && code <= 0xFFEF))
      return text.substr(i, 3);
  }
  return std::string();
}

/// The first English word of UTF-8 text outside its quoted names ("…" and “…”), or "".
inline std::string EnglishIn(const std::string& text) {
  static const std::regex quoted("\"[^\"\n]*\"|\xE2\x80\x9C[^\n]*?\xE2\x80\x9D");
  static const std::regex word("[A-Za-z]*[a-z]{3,}");
  const std::string bare = std::regex_replace(text, quoted, " ");
  std::smatch m;
  return std::regex_search(bare, m, word) ? m.str() : std::string();
}

}  // namespace scriptof
