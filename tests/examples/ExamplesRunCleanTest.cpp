// Every example project through the whole road as a user runs it: data generation, analysis, the project
// reports, the footing reports, the result database and the settlement view. No message box appears
// (none is named in the examples' descriptions) and the settlement report holds computed settlements.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "tests/analysis/reports/VezaRun.h"

namespace fs = std::filesystem;

namespace {

// Largest "s=" of the settlement report (mm); -1 when the report is missing or has none.
double LargestSettlement(const fs::path& report) {
  std::ifstream in(report, std::ios::binary);
  if (!in) return -1.0;
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  static const std::regex value("\\ss=([0-9]+\\.[0-9]+)");
  double best = -1.0;
  for (std::sregex_iterator it(text.begin(), text.end(), value), end; it != end; ++it)
    best = std::max(best, std::strtod((*it)[1].str().c_str(), nullptr));
  return best;
}

TEST(ExamplesRunClean, EveryExampleRunsWithoutMessageBoxesAndComputesSettlements) {
  const char* const examples[] = {"raft",      "pileraft", "footings", "tiebeams", "caps",
                                  "footing-kinds", "strips", "beams",   "waterproof", "waterproof-footings",
                                  "beam-footing"};
  for (const char* name : examples) {
    SCOPED_TRACE(name);
    TempDir copy;
    fs::copy(ExampleProject(name), copy.native(), fs::copy_options::recursive);
    const std::string script = copy.native() + "/run.vzs";
    std::ofstream(script) << "label DRAVO_RESULT\nBaseGenData\nBaseAnalysis\nOutputResult_script\nAllDujiTxt\ndravo1\n"
                             "DrawCjZud\n";
    int status = -1;
    const std::string out = RunVeza("--project " + copy.native() + " --script " + script, status);
    EXPECT_EQ(status, 0) << out;
    EXPECT_EQ(out.find("[msgbox]"), std::string::npos) << out;
    EXPECT_EQ(out.find("未输入地质资料"), std::string::npos) << out;
    EXPECT_GT(LargestSettlement(fs::path(copy.native()) / "基础计算及结果输出" / "QEL-F沉降.out"), 0.0) << out;
  }
}

}  // namespace

// Links planted at the temporaries' old fixed names ("<file>.~new") in the result folder are not
// followed: the data generation writes its files whole and the files the links point to stay as
// they were.
TEST(ExamplesRunClean, DataGenerationFollowsNoLinkPlantedBesideItsFiles) {
  TempDir copy, outside;
  fs::copy(ExampleProject("raft"), copy.native(), fs::copy_options::recursive);
  const fs::path result = fs::path(copy.native()) / "基础计算及结果输出";
  fs::create_directories(result);
  const std::string precious = "a file of the user's\n";
  std::ofstream(outside.native() + "/victim.txt") << precious;
  const char* const names[] = {"dravo.result", "jcfsb.result", "dravo.pre", "jcdlg.pre", "jcfea.pre",
                               "Dravo_0.MDB",  "Dravo_1.MDB",  "Dravo_2.MDB"};
  for (const char* n : names) fs::create_symlink(outside.native() + "/victim.txt", result / (std::string(n) + ".~new"));
  const std::string script = copy.native() + "/gen.vzs";
  std::ofstream(script) << "BaseGenData\n";
  int status = -1;
  const std::string out = RunVeza("--project " + copy.native() + " --script " + script, status);
  EXPECT_EQ(status, 0) << out;
  std::ifstream in(outside.native() + "/victim.txt", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), precious);
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(result / "dravo.result")));
  EXPECT_GT(fs::file_size(result / "dravo.result"), 0u);
  for (const char* n : names) EXPECT_TRUE(fs::is_symlink(result / (std::string(n) + ".~new"))) << n;
}
