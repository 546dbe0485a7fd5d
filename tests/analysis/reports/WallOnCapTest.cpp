// The "caps" example with a line load of 200 kN/m (dead) on its wall, put on through the host as a user
// would: the wall runs 6 m from (6000, 12000) to the square four-pile cap at (12000, 12000), whose outline
// ends at x = 10800, so 4.8 m of it stands on no member and the model carries it whole on the cap.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/winapi/TempDir.h"
#include "tests/analysis/reports/VezaRun.h"

namespace wall_on_cap_test {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& f) {
  std::ifstream in(f, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The numbers after a case's name in a cap book's load table ("  恒载   2544.0  0.0 ..."): N, Mx, My.
std::vector<double> CaseRow(const std::string& book, const std::string& name) {
  std::vector<double> v;
  const std::size_t at = book.find("\r\n  " + name + " ");
  if (at == std::string::npos) return v;
  const char* p = book.c_str() + at + 4 + name.size();
  for (int k = 0; k < 3; ++k) {
    char* end = nullptr;
    v.push_back(std::strtod(p, &end));
    p = end;
  }
  return v;
}

// Hand values: the cap's column 1200 kN dead, 400 live; the wall 200 × 6 = 1200 kN at its middle (9000, 12000),
// 3 m on the −x side of the cap's centre: My = N · dx = −3600 kN·m; the cap 2.4 × 2.4 × 1.0 × 25 = 144 kN.
// Dead 1200 + 1200 + 144 = 2544 kN; the four piles under 1.0 dead + 1.0 live: Nk,avg = (2544 + 400) / 4 = 736.0.
TEST(WallOnCap, TheCapsBookListsTheWallItCarriesAndTheFreePartIsNamed) {
  TempDir dir;
  const fs::path project = fs::path(dir.native()) / "caps";
  fs::copy(ExampleProject("caps"), project, fs::copy_options::recursive);
  std::ofstream(project / "run.vzs") << "label DRAVO_BUILDING\ndravo_read\n"
                                        "dravo_line_load_edit\ndialog 3114=200\npick at 9000,12000\npick enter\n"
                                        "dravo_save\nlabel DRAVO_RESULT\nBaseGenData\nBaseAnalysis\nOutputResult_script\n"
                                        "OutputMemberInfoTxt\npick xdata:qz_Dais=4\npick cancel\n";
  int status = -1;
  const std::string out = RunVeza("--project " + project.string() + " --script " + (project / "run.vzs").string(), status);
  ASSERT_EQ(status, 0) << out;
  const std::string warning = "警告：墙1 (6000, 12000)至(12000, 12000) 有 4.80 m 不在任何基础构件上";
  EXPECT_NE(out.find(warning), std::string::npos) << out;
  const fs::path results = project / "基础计算及结果输出";
  EXPECT_NE(ReadFile(results / "QEL-F平衡校核.out").find(warning), std::string::npos);
  const std::string book = ReadFile(results / "QEL-F承台5.out");
  const std::vector<double> dead = CaseRow(book, "恒载");
  ASSERT_EQ(dead.size(), 3u) << book.substr(0, 4000);
  EXPECT_NEAR(dead[0], 2544.0, 0.05);
  EXPECT_NEAR(dead[1], 0.0, 0.05);
  EXPECT_NEAR(dead[2], -3600.0, 0.05);
  EXPECT_NEAR(CaseRow(book, "活载").at(0), 400.0, 0.05);
  EXPECT_NE(book.find("   (  2)     736.0"), std::string::npos) << book;
}

}  // namespace wall_on_cap_test
