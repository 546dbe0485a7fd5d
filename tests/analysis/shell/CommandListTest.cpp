// "veza --commands" lists the analysis plug-in's commands as a person reads them.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "platform/winapi/TempDir.h"

namespace {

// Runs the built veza program with --commands in a shell and checks the printed table as text.
// VezaLines collects the output lines and the exit code, Words splits a line at blanks so that
// column widths do not matter, and LineOf picks a command's line by its first two words. Standard
// error is merged into the output, so messages of the program appear among the lines and the tests
// have to pass over them.
std::vector<std::string> VezaLines(const std::string& args, int& status) {
  FILE* p = ::popen((VezaBinDir() + "/veza " + args + " 2>&1").c_str(), "r");
  std::vector<std::string> lines;
  // The caller's status is left untouched here, so callers start it at -1 and a failed start shows
  // up as a failed status check.
  if (p == nullptr) return lines;
  std::string out;
  char buf[4096];
  for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
  // The pipe has been read to its end before this, so the child cannot block on a full pipe while
  // pclose waits for it. A child ended by a signal gives -1.
  const int st = ::pclose(p);
  status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  std::istringstream in(out);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

// The words of a line, blanks collapsed.
std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> w;
  for (std::string s; in >> s;) w.push_back(s);
  return w;
}

// Returns a pointer into lines, valid as long as that vector lives unchanged, or nullptr when no
// line starts with exactly these two words.
const std::string* LineOf(const std::vector<std::string>& lines, const std::string& group, const std::string& name) {
  for (const auto& l : lines) {
    const auto w = Words(l);
    if (w.size() >= 2 && w[0] == group && w[1] == name) return &l;
  }
  return nullptr;
}

TEST(CommandList, ShowsGroupNameWhatEachDoesAndWhichNeedResults) {
  int status = -1;
  const std::vector<std::string> lines = VezaLines("--commands", status);
  std::string all;
  for (const auto& l : lines) all += l + "\n";
  EXPECT_EQ(status, 0) << all;

  const std::string* gen = LineOf(lines, "ZoroZari", "BaseGenData");
  ASSERT_NE(gen, nullptr) << all;
  const auto genWords = Words(*gen);
  ASSERT_GE(genWords.size(), 4u) << *gen;
  // The mark stands third when present; without it the blanks collapse and the third word is
  // already the description's first.
  EXPECT_NE(genWords[2], "*") << *gen;
  EXPECT_NE(gen->find("generates the analysis data"), std::string::npos) << *gen;

  const std::string* mx = LineOf(lines, "ZoroZari", "DrawSlabMx");
  ASSERT_NE(mx, nullptr) << all;
  EXPECT_EQ(Words(*mx)[2], "*") << *mx;
  EXPECT_NE(mx->find("plate moments Mx"), std::string::npos) << *mx;

  EXPECT_NE(all.find("needs results"), std::string::npos) << all;
  EXPECT_NE(all.find("\"BaseReadData\""), std::string::npos) << all;
}

// Every command of every plug-in says what it does; the modeller's stand under its plug-in's name,
// marked when they work on the model read first; nothing built is called unbuilt.
TEST(CommandList, EveryCommandOfEveryPluginIsDescribed) {
  int status = -1;
  const std::vector<std::string> lines = VezaLines("--commands", status);
  ASSERT_EQ(status, 0);
  std::size_t commands = 0, modeller = 0;
  bool inTable = false;
  for (const auto& l : lines) {
    const auto w = Words(l);
    // The heading row starts the table; what is printed before it is not counted.
    if (w.size() >= 2 && w[0] == "group" && w[1] == "name") {
      inTable = true;
      continue;
    }
    if (!inTable || w.empty() || w[0] == "veza:") continue;
    ++commands;
    ASSERT_GE(w.size(), 3u) << l;
    // A lone dash at the end stands for a missing description.
    EXPECT_NE(w.back(), "-") << "no description: " << l;
    EXPECT_EQ(l.find("not built"), std::string::npos) << l;
    if (w[0] == "dravo") ++modeller;
  }
  // An exact count, so adding or removing a modeller command means changing this number.
  EXPECT_EQ(modeller, 129u);
  EXPECT_GT(commands, 300u);
  const std::string* raft = LineOf(lines, "dravo", "dravo_raft_app");
  ASSERT_NE(raft, nullptr);
  EXPECT_EQ(Words(*raft)[2], "m") << *raft;
  EXPECT_NE(raft->find("places a raft"), std::string::npos) << *raft;
  const std::string* read = LineOf(lines, "dravo", "dravo_read");
  ASSERT_NE(read, nullptr);
  EXPECT_NE(Words(*read)[2], "m") << *read;
}

}  // namespace
