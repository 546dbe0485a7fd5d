#pragma once
// A book's or summary's lines and tables, as the tests read them.
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

/// The file's lines without their line ends.
inline std::vector<std::string> BookLines(const std::filesystem::path& f) {
  std::ifstream in(f, std::ios::binary);
  std::vector<std::string> out;
  for (std::string l; std::getline(in, l);) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    out.push_back(l);
  }
  return out;
}

/// The rows of the first table after the line holding anchor whose head line holds head, down to the first
/// empty line; the head line first when withHead.
inline std::vector<std::string> TableRowsAfter(const std::vector<std::string>& lines, const std::string& anchor,
                                               const std::string& head, bool withHead = false) {
  std::size_t i = 0;
  while (i < lines.size() && lines[i].find(anchor) == std::string::npos) ++i;
  while (i < lines.size() && lines[i].find(head) == std::string::npos) ++i;
  std::vector<std::string> rows;
  if (i == lines.size()) return rows;
  if (withHead) rows.push_back(lines[i]);
  for (++i; i < lines.size() && !lines[i].empty(); ++i) rows.push_back(lines[i]);
  return rows;
}
