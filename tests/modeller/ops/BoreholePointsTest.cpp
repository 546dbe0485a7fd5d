// The borehole positions of a geological data file: the raft example's file, the block lines
// skipped per borehole, short files and files that cannot be opened.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ExampleDirs.h"
#include "precalc/BoreholePoints.h"
#include "platform/winapi/TempDir.h"
#include "winapi/PathMap.h"

namespace borehole_points_test {

using Points = std::vector<std::pair<double, double>>;

Points Read(const std::wstring& path, Points start = {}) {
  ReadBoreholePositions(CString(path.c_str()), start);
  return start;
}

TEST(BoreholePoints, TheRaftExampleFileGivesItsThreeBoreholes) {
  // 3 boreholes, 1 line skipped, blocks of 2 lines (one header line for them), then "Fs,Fp".
  const Points got = Read(ToWindowsPath(BuildDir() + "/examples/raft/geology.txt"));
  EXPECT_EQ(got, (Points{{-10, -10}, {30, -10}, {6, 35}}));
}

TEST(BoreholePoints, BlockLinesShortFilesAndSeparators) {
  struct Case {
    const char* what;
    std::string text;
    Points want;
  };
  // Block of M lines: ceil(M / 16) header lines skipped once, M lines after every borehole.
  std::string m16 = "2,0,16,0.0\nh\n", m17 = "2,0,17,0.0\nh1\nh2\n";
  for (const auto& [text, lines] : {std::pair{&m16, 16}, std::pair{&m17, 17}})
    for (int b = 1; b <= 2; ++b) {
      *text += std::to_string(b) + "," + std::to_string(b * 1.5) + "," + std::to_string(-b) + ",0,0\n";
      for (int i = 0; i < lines; ++i) *text += "9,99,99\n";
    }
  const std::vector<Case> cases = {
      {"M = 0 skips nothing", "2,1,0,0.0\nskipped\n1,4.5,6.25,0,0\n2,-1,2,0,0\n", {{4.5, 6.25}, {-1, 2}}},
      {"M = 16 one header line", m16, {{1.5, -1}, {3, -2}}},
      {"M = 17 two header lines", m17, {{1.5, -1}, {3, -2}}},
      {"third borehole missing", "3 0 1 0.0\nh\n1 1 2\nb\n2 3 4\nb\n", {{1, 2}, {3, 4}, {0, 0}}},
      {"blanks and tabs", "1  0\t0 0.0\n7   8.5\t-9 0 0\n", {{8.5, -9}}},
      {"trailing Fs,Fp with its block", "1,0,1,0\nh\n1,2,3\nb\nFs,Fp\nx\n", {{2, 3}}},
      {"empty file", "", {{7, 7}}},
      {"no borehole", "0,0,0,0\n", {}},
      {"damaged count", "2000000000,0,0,0\n", {{7, 7}}},
  };
  TempDir dir;
  for (const Case& c : cases) {
    dir.write("geo.txt", c.text);
    EXPECT_EQ(Read(dir.win(L"geo.txt"), {{7, 7}}), c.want) << c.what;
  }
  EXPECT_EQ(Read(dir.win(L"missing.txt"), {{7, 7}}), (Points{{7, 7}})) << "a missing file leaves the array";
}

}  // namespace borehole_points_test
