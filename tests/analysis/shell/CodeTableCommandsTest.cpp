// The pile-group coefficient file made from its text form in an installation folder of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ExampleDirs.h"
#include "codes/AlgCode_5_5_9.h"
#include "platform/winapi/TempDir.h"
#include "shell/CodeTableCommands.h"
#include "winapi/Headless.h"
#include "winapi/Module.h"
#include "winapi/PathMap.h"

namespace fs = std::filesystem;

namespace {

// Runs Cmd_GenCode559Table against a temporary program folder and checks what it leaves in the
// qeljc subfolder. Input text and the reference table are read as raw bytes from the build
// directory's own qeljc folder, so the comparison is byte for byte. The command finds its folder
// through the global program folder and acts on the global g_pCode559, and its messages reach the
// tests through the log sink. The fixture therefore has to set these up before a test and put them
// back afterwards.
std::string ReadBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class CodeTableCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(Qeljc());
    SetProgramFolder(ToWindowsPath(m_install.native()));
    // The sink captures this fixture, so TearDown has to replace it before the fixture is
    // destroyed.
    headless::SetLogSink([this](const std::wstring& line) { m_log.push_back(line); });
  }
  void TearDown() override {
    headless::SetLogSink({});
    SetProgramFolder(L"");
    // Frees a table a test may have left loaded; deleting a null pointer does nothing, so the
    // usual case needs no check.
    delete g_pCode559;
    g_pCode559 = nullptr;
  }
  fs::path Qeljc() const { return fs::path(m_install.native()) / "qeljc"; }
  static fs::path Installed(const char* name) { return fs::path(BuildDir()) / "bin" / "qeljc" / name; }
  TempDir m_install;
  std::vector<std::wstring> m_log;
};

TEST_F(CodeTableCommand, TextOfTheInstallationGivesTheInstalledTable) {
  const std::string text = ReadBytes(Installed("code5_5_9.txt"));
  int lines = 0;
  for (char c : text) lines += c == '\n' ? 1 : 0;
  ASSERT_EQ(lines, 1950);
  m_install.write("qeljc/code5_5_9.txt", text);
  g_pCode559 = new AlgCode_5_5_9(nullptr);  // a table already loaded is replaced
  Cmd_GenCode559Table();
  EXPECT_EQ(g_pCode559, nullptr);  // the next user loads the new file
  const std::string dat = ReadBytes(Qeljc() / "code5_5_9.dat");
  // One 8-byte double for each line of text: 1950 × 8 = 15600 bytes, with no room for a header.
  EXPECT_EQ(dat.size(), 15600u);
  EXPECT_EQ(dat, ReadBytes(Installed("code5_5_9.dat")));
  // JGJ 94-2008 Appendix E, sa/d = 3, l/d = 20, Lc/Bc = 2 (cell 161).
  AlgCode_5_5_9 table(ToWindowsPath((Qeljc() / "code5_5_9.dat").string()).c_str());
  ASSERT_TRUE(table.IsLoaded());
  double c0 = 0, c1 = 0, c2 = 0;
  table.GetEntry(161, c0, c1, c2);
  EXPECT_DOUBLE_EQ(c0, 0.138);
  EXPECT_DOUBLE_EQ(c1, 1.542);
  EXPECT_DOUBLE_EQ(c2, 6.137);
  // These arguments hit the grid point of cell 161 exactly, so the lookup must return the stored
  // value unchanged.
  table.GetCoeff(3.0, 20.0, 2.0, &c0, &c1, &c2);
  EXPECT_DOUBLE_EQ(c2, 6.137);
}

TEST_F(CodeTableCommand, MissingOrShortTextWritesNoFile) {
  Cmd_GenCode559Table();
  EXPECT_FALSE(fs::exists(Qeljc() / "code5_5_9.dat"));
  std::string text = ReadBytes(Installed("code5_5_9.txt"));
  text.resize(text.size() / 2);
  // Drops the partial last line but keeps its newline, so the text fails for having too few lines
  // and not for a number cut in half.
  text.resize(text.rfind('\n') + 1);
  m_install.write("qeljc/code5_5_9.txt", text);
  Cmd_GenCode559Table();
  EXPECT_FALSE(fs::exists(Qeljc() / "code5_5_9.dat"));
  EXPECT_EQ(g_pCode559, nullptr);
  ASSERT_FALSE(m_log.empty());
  EXPECT_NE(m_log.back().find(L"1950"), std::wstring::npos);
}

// A value beyond the range of a double ("1e999") was written to the table as infinity.
TEST_F(CodeTableCommand, ValueBeyondRangeWritesNoFileAndNamesItsLine) {
  std::string text = ReadBytes(Installed("code5_5_9.txt"));
  const std::size_t line5 = [&] {
    std::size_t at = 0;
    // Four steps past a newline give the offset where the fifth line begins.
    for (int i = 0; i < 4; ++i) at = text.find('\n', at) + 1;
    return at;
  }();
  // The newline stays in place, so the line count is still right and the value alone can cause the
  // refusal.
  text.replace(line5, text.find('\n', line5) - line5, "1e999");
  m_install.write("qeljc/code5_5_9.txt", text);
  Cmd_GenCode559Table();
  EXPECT_FALSE(fs::exists(Qeljc() / "code5_5_9.dat"));
  ASSERT_FALSE(m_log.empty());
  EXPECT_NE(m_log.back().find(L"第5行数值无效"), std::wstring::npos) << m_log.back().size();
}

}  // namespace
