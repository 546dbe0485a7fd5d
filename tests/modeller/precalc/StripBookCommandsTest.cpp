// The strip-footing book commands through the host on a copy of the "strips" example: four
// 2000 × 500 strips under 240 walls, S = 150 + 30 kN/m, fk 150, ηd 1.6, fk_dd 1.5.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/winapi/TempDir.h"
#include "tests/analysis/reports/VezaRun.h"

namespace strip_books {

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string RunScript(const std::string& folder, const std::string& script, int& status) {
  std::ofstream(folder + "/books.txt") << "label DRAVO_BUILDING\ndravo_read\n" << script;
  return RunVeza("--project " + folder + " --script " + folder + "/books.txt", status);
}

TEST(StripBookCommands, AllFootingsBookInTheProjectFolder) {
  TempDir copy;
  const std::string folder = copy.native() + "/strips";
  CopyExample("strips", folder);
  int status = -1;
  const std::string out = RunScript(folder, "dravo_tj_auto_bookout_all\n", status);
  ASSERT_EQ(status, 0) << out;
  const std::string book = ReadAll(folder + "/建模—全部条形基础计算书.TXT");
  ASSERT_FALSE(book.empty()) << out;
  EXPECT_NE(book.find("                   全部条形基础计算书\r\n"), std::string::npos);
  // One summary row per strip, each 2000 × 500 and passing.
  int rows = 0;
  for (const std::string& line : SplitCrLf(book))
    if (line.find("        2000         500") != std::string::npos && line.size() > 4 && line.substr(line.size() - 6) == "满足")
      ++rows;
  EXPECT_EQ(rows, 4) << book;
}

// The picked strip's book (on the grid line x = 0 from y = 6 m to 12 m), then the prompt again until escape.
TEST(StripBookCommands, OneFootingBookOfThePickedStrip) {
  TempDir copy;
  const std::string folder = copy.native() + "/strips";
  CopyExample("strips", folder);
  int status = -1;
  const std::string out = RunScript(folder, "dravo_tj_auto_bookout_one\npick at 700,9000\npick esc\n", status);
  ASSERT_EQ(status, 0) << out;
  const std::string book = ReadAll(folder + "/建模—条形基础计算书.TXT");
  ASSERT_FALSE(book.empty()) << out;
  EXPECT_NE(book.find("                   第4号条形基础计算书\r\n"), std::string::npos) << book;
  EXPECT_NE(book.find("    条基对应网格号8,网格线坐标(0,6000)mm,(0,12000)mm\r\n"), std::string::npos) << book;
  // fa = 150 + 1.6·20·(1.5 − 0.5) = 182.00 kPa in the width row.
  EXPECT_NE(book.find("      182.00"), std::string::npos) << book;
}

}  // namespace strip_books
