// The "tiebeams" example with the tie beams carrying half the column moments ("拉梁承担弯矩比例" 0.5) and a
// dead moment Mx 300 kN·m put on the column at (0, 0) in the modeller, under each edition.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/winapi/TempDir.h"
#include "tests/analysis/reports/VezaRun.h"

namespace tie_beam_share_run_test {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& f) {
  std::ifstream in(f, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Hand values: the footing 2400 × 2400 keeps half of the 300 kN·m, 150 kN·m, its section modulus
// W = 2.4 · 2.4² / 6 = 2.304 m³: pk,max − pk = 150 / 2.304 = 65.10 kPa in the first standard combination
// (1.0 dead); the tie beam along y takes the other half. The book's load table lists Mx 150.
TEST(TieBeamShareRun, AMomentPutOnInTheModellerIsSharedUnderEachEdition) {
  TempDir dir;
  for (const std::string code : {"gb", "ec", "aci"}) {
    SCOPED_TRACE(code);
    const fs::path project = fs::path(dir.native()) / ("tiebeams-" + code);
    fs::copy(ExampleProject("tiebeams"), project, fs::copy_options::recursive);
    std::ofstream(project / "edit.vzs") << "label DRAVO_BUILDING\ndravo_read\ndravo_setpara\ndialog 1338=0.5 IDOK\n"
                                           "dravo_pt_load_edit\ndialog 3115=300\npick at 0,0\npick enter\n"
                                        << (code != "gb" ? "dravo_setloadzhuhe\n" : "") << "dravo_save\n";
    std::ofstream(project / "run.vzs") << "label DRAVO_RESULT\nBaseGenData\nBaseAnalysis\n"
                                          "OutputMemberInfoTxt\npick xdata:qz_Duji=0\npick cancel\n";
    int status = -1;
    std::string out = RunVeza("--project " + project.string() + " --code " + code + " --script " +
                                  (project / "edit.vzs").string(), status);
    ASSERT_EQ(status, 0) << out;
    out = RunVeza("--project " + project.string() + " --code " + code + " --script " + (project / "run.vzs").string(),
                  status);
    ASSERT_EQ(status, 0) << out;
    const char* folder = code == "gb" ? "基础计算及结果输出" : code == "ec" ? "基础计算及结果输出EU" : "基础计算及结果输出US";
    const std::string book = ReadFile(project / folder / "QEL-F独立基础1.out");
    const std::size_t dead = book.find("\r\n  恒载 ");
    ASSERT_NE(dead, std::string::npos) << book.substr(0, 3000);
    char* end = nullptr;
    std::strtod(book.c_str() + dead + 10, &end);
    EXPECT_NEAR(std::strtod(end, nullptr), 150.0, 0.05);
    const std::size_t row = book.find("\r\n   (  2)");
    ASSERT_NE(row, std::string::npos) << book;
    const double avg = std::strtod(book.c_str() + row + 11, &end), max = std::strtod(end, nullptr);
    EXPECT_NEAR(max - avg, 150.0 / 2.304, 0.11) << book.substr(row, 200);
  }
}

}  // namespace tie_beam_share_run_test
