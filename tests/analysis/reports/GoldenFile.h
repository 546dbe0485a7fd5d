#pragma once
// Byte-for-byte comparison with golden files (reports, engine input); VEZA_UPDATE_GOLDEN=1 rewrites
// them instead (update-golden.sh).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "tests/FileBytes.h"
#include "tests/analysis/reports/VezaRun.h"

/// Path of a file of the source tree, given relative to its root.
inline std::string SourceTreePath(const std::string& relative) {
  const char* src = std::getenv("VEZA_SOURCE_DIR");
  return std::string(src != nullptr ? src : ".") + "/" + relative;
}

inline std::string GoldenPath(const std::string& name) { return SourceTreePath("tests/analysis/reports/golden/" + name); }

inline std::string ReadBytes(const std::string& path) { return FileBytes(path); }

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

/// Every `head` followed by three runs of digits, each closed by its text of `after`, replaced by `fixed`.
inline std::string WithDateReplaced(const std::string& text, const std::string& head, const char* const (&after)[3],
                                    const std::string& fixed) {
  std::string out;
  std::size_t from = 0;
  for (std::size_t at; (at = text.find(head, from)) != std::string::npos;) {
    std::size_t end = at + head.size();
    bool whole = true;
    for (const char* close : after) {
      const std::size_t digits = end;
      while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
      if (end == digits || text.compare(end, std::strlen(close), close) != 0) {
        whole = false;
        break;
      }
      end += std::strlen(close);
    }
    out.append(text, from, at - from);
    if (whole) {
      out += fixed;
      from = end;
    } else {
      out += head;
      from = at + head.size();
    }
  }
  return out.append(text, from, std::string::npos);
}

/// The date of the time line changes from day to day; golden files hold a fixed one.
inline std::string WithFixedReportDate(const std::string& text) {
  static const char* const cn[3] = {"年", "月", "日"};
  static const char* const en[3] = {"-", "-", ""};
  return WithDateReplaced(WithDateReplaced(text, "计算时间：", cn, "计算时间：2000年1月1日"), "Calculated On: ", en,
                          "Calculated On: 2000-1-1");
}

/// Two lines alike but for numbers that differ by at most one unit of their last digit.
inline bool LineWithinLastDigit(const std::string& a, const std::string& b) {
  if (a == b) return true;
  static const std::regex number(R"(-?\d+(\.\d+)?)");
  if (std::regex_replace(a, number, "#") != std::regex_replace(b, number, "#")) return false;
  std::sregex_iterator i(a.begin(), a.end(), number), j(b.begin(), b.end(), number), end;
  for (; i != end && j != end; ++i, ++j) {
    const std::string x = i->str(), y = j->str();
    const std::size_t dot = x.find('.');
    const double unit = dot == std::string::npos ? 1.0 : std::pow(10.0, -static_cast<double>(x.size() - dot - 1));
    if (std::fabs(std::stod(x) - std::stod(y)) > unit * 1.0001) return false;
  }
  return true;
}

/// Compares line by line with a golden file, each number within one unit of its last digit
/// (VEZA_UPDATE_GOLDEN=1 rewrites it).
inline void ExpectGoldenWithinLastDigit(const std::string& name, const std::string& actual) {
  const char* update = std::getenv("VEZA_UPDATE_GOLDEN");
  if (update != nullptr && std::string(update) == "1") return ExpectGolden(name, actual);
  const std::vector<std::string> got = SplitCrLf(actual), want = SplitCrLf(ReadBytes(GoldenPath(name)));
  ASSERT_FALSE(want.empty()) << "missing golden file " << name;
  ASSERT_EQ(got.size(), want.size()) << name;
  for (std::size_t k = 0; k < got.size(); ++k)
    EXPECT_TRUE(LineWithinLastDigit(got[k], want[k])) << name << " line " << k + 1 << "\n" << got[k] << "\n" << want[k];
}
