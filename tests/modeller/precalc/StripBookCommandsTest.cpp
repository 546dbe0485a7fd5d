// The strip-footing book commands through the host on a copy of the "strips" example: four
// 2000 × 500 strips under 240 walls, S = 150 + 30 kN/m, fk 150, ηd 1.6, fk_dd 1.5.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "ExampleDirs.h"
#include "FootingProject.h"
#include "dao/zorDAODatabase.h"
#include "platform/winapi/TempDir.h"
#include "shell/clsConnect.h"
#include "session/ModellerGlobals.h"
#include "tests/analysis/reports/VezaRun.h"
#include "w3n/w3nInterfaceMgr.h"
#include "winapi/Headless.h"
#include "winapi/PathMap.h"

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

// A stored strip of no width is refused by its number: no book reads it as satisfied.
TEST(StripBookCommands, StripOfNoAreaIsRefusedByNumber) {
  TempDir copy;
  const std::string folder = copy.native() + "/strips";
  CopyExample("strips", folder);
  ASSERT_EQ(std::system(("sqlite3 " + folder + "/Dravo_0.MDB \"update DEF_TJ set b=0 where ID=1\"").c_str()), 0);
  int status = -1;
  const std::string out = RunScript(folder, "dravo_tj_auto_bookout_all\n", status);
  EXPECT_EQ(status, 1) << out;
  EXPECT_NE(out.find("（定义1）宽0 mm、高500 mm 没有面积"), std::string::npos) << out;
  EXPECT_FALSE(std::filesystem::exists(folder + "/建模—全部条形基础计算书.TXT")) << out;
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

// Without load combinations the one-strip command stops at the first pick with the combination
// table's message: no second prompt, no book.
TEST(StripBookCommands, OneStripWithoutCombinationsStopsAfterThePick) {
  TempDir dir;
  std::filesystem::copy_file(BuildDir() + "/examples/strips/Dravo_0.MDB", dir.native() + "/Dravo_0.mdb");
  const CString savedWork = g_WorkPath, savedDb = g_CurDbName;
  g_WorkPath = CString(dir.win(L"").c_str());
  g_CurDbName = CString(dir.win(L"Dravo_0.mdb").c_str());
  SetWorkPathBuffer();
  footing_project::ReadIntoDrawing(g_CurDbName);
  w3nInterfaceMgr::Regen();  // the strips shown, so that the pick finds them
  {
    zorDAODatabase edit;
    ASSERT_TRUE(edit.Open(g_CurDbName));
    ASSERT_TRUE(edit.Execute(L"delete from LoadZhuHe"));
    edit.Close();
  }
  std::vector<std::wstring> log;
  headless::ClearAnswers();
  headless::SetLogSink([&](const std::wstring& l) { log.push_back(l); });
  headless::PushAnswer(headless::Kind::Pick, L"at 700,9000");
  headless::PushAnswer(headless::Kind::Pick, L"at 700,9000");
  TJBookOutOneCommand();
  headless::SetLogSink({});
  EXPECT_EQ(headless::PendingAnswers(headless::Kind::Pick), 1u);
  headless::ClearAnswers();
  int messages = 0;
  for (const std::wstring& l : log)
    messages += l.find(L"[msgbox] 荷载组合数据没有找到 | 没有荷载组合数据不能进行计算！讲先进行荷载组合设置。") == 0 ? 1 : 0;
  EXPECT_EQ(messages, 1);
  EXPECT_FALSE(std::filesystem::exists(dir.native() + "/建模—条形基础计算书.TXT"));
  footing_project::ClearDrawing();
  g_WorkPath = savedWork;
  g_CurDbName = savedDb;
  SetWorkPathBuffer();
}

}  // namespace strip_books
