#pragma once
// Reads the published code tables of data/code-tables (the test oracles).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

/// Rows of a CSV table of data/code-tables, header skipped, fields split at commas outside quotes.
/// A table that cannot be read fails the running test with its path (outside ctest the source
/// folder comes from VEZA_SOURCE_DIR, else the current folder) and gives no rows.
inline std::vector<std::vector<std::string>> ReadCodeTable(const std::string& name) {
  const char* root = std::getenv("VEZA_SOURCE_DIR");
  const std::string path = std::string(root ? root : ".") + "/data/code-tables/" + name;
  std::ifstream in(path);
  std::vector<std::vector<std::string>> rows;
  if (!in) {
    ADD_FAILURE() << "cannot read the code table " << path
                  << (root ? "" : " (VEZA_SOURCE_DIR is not set: run the test through ctest or set it to the source folder)");
    return rows;
  }
  std::string line;
  std::getline(in, line);
  while (std::getline(in, line)) {
    std::vector<std::string> f(1);
    bool quoted = false;
    for (char c : line) {
      if (c == '"') quoted = !quoted;
      else if (c == ',' && !quoted) f.emplace_back();
      else if (c != '\r') f.back() += c;
    }
    if (!line.empty()) rows.push_back(f);
  }
  return rows;
}

inline double Num(const std::string& s) { return std::strtod(s.c_str(), nullptr); }
