#pragma once
// Byte-for-byte comparison with golden files (reports, engine input); VEZA_UPDATE_GOLDEN=1 rewrites
// them instead (update-golden.sh).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>

/// Path of a file of the source tree, given relative to its root.
inline std::string SourceTreePath(const std::string& relative) {
  const char* src = std::getenv("VEZA_SOURCE_DIR");
  return std::string(src != nullptr ? src : ".") + "/" + relative;
}

inline std::string GoldenPath(const std::string& name) { return SourceTreePath("tests/analysis/reports/golden/" + name); }

inline std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

/// Compares with the golden file at a path of the source tree (VEZA_UPDATE_GOLDEN=1 rewrites it).
inline void ExpectGoldenFile(const std::string& relative, const std::string& actual) {
  const std::string path = SourceTreePath(relative);
  const char* update = std::getenv("VEZA_UPDATE_GOLDEN");
  if (update != nullptr && std::string(update) == "1") {
    std::ofstream(path, std::ios::binary) << actual;
    return;
  }
  const std::string expected = ReadBytes(path);
  ASSERT_FALSE(expected.empty()) << "missing golden file " << path;
  EXPECT_EQ(actual, expected) << "differs from " << relative;
}

inline void ExpectGolden(const std::string& name, const std::string& actual) {
  ExpectGoldenFile("tests/analysis/reports/golden/" + name, actual);
}

/// The date of the time line changes from day to day; golden files hold a fixed one.
inline std::string WithFixedReportDate(const std::string& text) {
  static const std::regex date("计算时间：[0-9]+年[0-9]+月[0-9]+日");
  static const std::regex dateEn("Calculated On: [0-9]+-[0-9]+-[0-9]+");
  return std::regex_replace(std::regex_replace(text, date, "计算时间：2000年1月1日"), dateEn, "Calculated On: 2000-1-1");
}
