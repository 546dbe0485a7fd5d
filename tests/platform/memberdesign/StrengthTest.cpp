/*
 * Checks concrete_strength and steel_strength, which take a grade by pointer and write their
 * results through output pointers. Expected values come from CSV code tables read by ReadCsv, or
 * from literals where a case is interpolated, outside the range or given by library code alone.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "memberdesign/RK_C.h"

namespace {

// Needs VEZA_SOURCE_DIR set in the environment. Cells are split at every comma, quoted or not, and
// stay text; a file that cannot be opened gives no rows.
std::vector<std::vector<std::string>> ReadCsv(const std::string& name) {
  std::ifstream in(std::string(std::getenv("VEZA_SOURCE_DIR")) + "/data/code-tables/" + name);
  std::vector<std::vector<std::string>> rows;
  std::string line;
  std::getline(in, line);  // header
  while (std::getline(in, line)) {
    std::vector<std::string> cells;
    std::stringstream ss(line);
    std::string c;
    while (std::getline(ss, c, ',')) cells.push_back(c);
    rows.push_back(cells);
  }
  return rows;
}

}  // namespace

TEST(ConcreteStrength, EveryGradeMatchesTheCodeTable) {
  auto rows = ReadCsv("gb50010_2010_concrete_strengths.csv");
  ASSERT_EQ(rows.size(), 14u);
  for (const auto& r : rows) {
    // Drops the leading letter, so "C30" becomes 30.
    float g = std::stof(r[0].substr(1));
    // Starting at -1 makes an output that is never written fail its comparison.
    float o[5] = {-1, -1, -1, -1, -1};
    concrete_strength(&g, &o[0], &o[1], &o[2], &o[3], &o[4]);
    // The function's output order differs from the table's: design values come first but sit in
    // columns 3 and 4, after the characteristic ones in 1 and 2.
    EXPECT_NEAR(o[0], std::stof(r[3]), 1e-4) << r[0] << " fc";
    EXPECT_NEAR(o[1], std::stof(r[4]), 1e-4) << r[0] << " ft";
    EXPECT_NEAR(o[2], std::stof(r[1]), 1e-4) << r[0] << " fck";
    EXPECT_NEAR(o[3], std::stof(r[2]), 1e-4) << r[0] << " ftk";
    EXPECT_NEAR(o[4], std::stof(r[5]) * 1e4, 1e-1) << r[0] << " Ec";
  }
}

TEST(ConcreteStrength, BetweenClassesInterpolatesAndOutsideGivesZero) {
  // Halfway between two classes, so fc is the mean of 14.3 and 16.7, 15.5.
  float g = 32.5f, fc, ft, a, b, c;
  concrete_strength(&g, &fc, &ft, &a, &b, &c);
  EXPECT_NEAR(fc, (14.3f + 16.7f) / 2, 1e-4);
  EXPECT_NEAR(ft, (1.43f + 1.57f) / 2, 1e-4);
  g = 10;
  concrete_strength(&g, &fc, &ft, &a, &b, &c);
  EXPECT_EQ(fc, 0.0f);
  EXPECT_EQ(ft, 0.0f);
}

TEST(SteelStrength, GradesByLibraryCode) {
  auto rows = ReadCsv("gb50010_2010_rebar_strengths.csv");
  // Library codes of the GB grades in the code table.
  const std::pair<const char*, int> gb[] = {{"HPB300", 12}, {"HRB335", 2}, {"HRB400", 3}, {"RRB400", 4}, {"HRB500", 13}};
  for (auto [name, code] : gb) {
    for (const auto& r : rows) {
      if (r[0] != name) continue;
      float fy = 0, fyc = 0, es = 0;
      steel_strength(&code, &fy, &fyc, &es);
      EXPECT_FLOAT_EQ(fy, std::stof(r[5])) << name;
      EXPECT_FLOAT_EQ(fyc, std::stof(r[6])) << name;
      // The table holds the modulus in units of 1e5.
      EXPECT_FLOAT_EQ(es, std::stof(r[8]) * 1e5f) << name;
    }
  }
  struct Case { int code; float fy; };
  const Case others[] = {{1, 210}, {14, 520}, {15, 545}, {31, 347.826f}, {32, 434.783f}, {33, 521.739f},
                         {41, 280}, {42, 420}, {43, 520}};
  for (const auto& c : others) {
    float fy = 0, fyc = 0, es = 0;
    steel_strength(&c.code, &fy, &fyc, &es);
    // A tolerance is needed because entries such as 347.826 are rounded to three decimals.
    EXPECT_NEAR(fy, c.fy, 1e-3) << c.code;
  }
  int unknown = 99;
  // Starting at 1 shows that the zero was written by the call.
  float fy = 1, fyc = 1, es = 1;
  steel_strength(&unknown, &fy, &fyc, &es);
  EXPECT_EQ(fy, 0.0f);
}
