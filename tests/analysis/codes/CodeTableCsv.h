#pragma once
// Reads the published code tables of data/code-tables (the test oracles).
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

/// Rows of a CSV table of data/code-tables, header skipped, fields split at commas outside quotes.
inline std::vector<std::vector<std::string>> ReadCodeTable(const std::string& name) {
  const char* root = std::getenv("VEZA_SOURCE_DIR");
  std::ifstream in(std::string(root ? root : ".") + "/data/code-tables/" + name);
  std::vector<std::vector<std::string>> rows;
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
