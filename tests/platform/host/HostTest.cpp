// Runs the veza program as a person would and checks its output and exit status.
#include "platform/winapi/TempDir.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct VezaRun {
  int status = -1;
  std::vector<std::string> lines;
  bool Has(const std::string& line) const {
    for (const auto& l : lines)
      if (l == line) return true;
    return false;
  }
  /// The expected lines appear in this order (other lines may come between).
  bool InOrder(const std::vector<std::string>& expected, std::string& missing) const {
    std::size_t at = 0;
    for (const auto& e : expected) {
      while (at < lines.size() && lines[at] != e) ++at;
      if (at == lines.size()) {
        missing = e;
        return false;
      }
      ++at;
    }
    return true;
  }
  std::string All() const {
    std::string s;
    for (const auto& l : lines) s += l + "\n";
    return s;
  }
};

class HostTest : public ::testing::Test {
 protected:
  VezaRun Veza(const std::string& args, const std::string& script = "") {
    std::string cmd = VezaBinDir() + "/veza --project " + project.native() + " " + args;
    if (!script.empty()) {
      project.write("run.vzs", script);
      cmd += " --script " + project.native() + "/run.vzs";
    }
    VezaRun r;
    FILE* p = ::popen((cmd + " 2>&1").c_str(), "r");
    if (!p) return r;
    char buf[4096];
    std::string out;
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
    int st = ::pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    std::istringstream in(out);
    for (std::string l; std::getline(in, l);) r.lines.push_back(l);
    return r;
  }
  TempDir project;
};

const char* kPlugin = "--plugin vezaTestPlugin.dll";

}  // namespace

TEST_F(HostTest, TestPluginLoadsThroughItsEntryAndItsCommandsRun) {
  VezaRun r = Veza(kPlugin, "vezatest_hello\nHELLO\nlabel DRAVO_RESULT\nlabel -\n");
  std::string missing;
  const std::string loaded = "[plugin] vezaTestPlugin.dll loaded from Z:" + [] {
    std::string s = VezaBinDir();
    for (auto& c : s)
      if (c == '/') c = '\\';
    return s;
  }() + "\\libvezaTestPlugin.so: name VezaTest, version 20240101, qelVMCL 20180101, qelEntryPoint";
  EXPECT_TRUE(r.Has(loaded)) << loaded << "\n" << r.All();
  EXPECT_TRUE(r.InOrder({"test: load", "test: init", "test: register commands",
                         "Command: vezatest_hello", "hello from the test plug-in", "Command: HELLO",
                         "hello from the test plug-in", "test: switched  -> DRAVO_RESULT", "[label] - -> DRAVO_RESULT",
                         "test: tab setup  -> DRAVO_RESULT", "test: switched DRAVO_RESULT -> ", "[label] DRAVO_RESULT -> -",
                         "test: unregister commands", "test: term", "test: unload"},
                        missing))
      << "missing '" << missing << "' in\n" << r.All();
  EXPECT_FALSE(r.Has("test: closing DRAVO_RESULT"));  // the label was left before the end
  EXPECT_EQ(r.status, 0) << r.All();
}

TEST_F(HostTest, ActiveLabelIsClosedBeforeTheCommandsAreRemoved) {
  VezaRun r = Veza(kPlugin, "label DRAVO_RESULT\n");
  std::string missing;
  EXPECT_TRUE(r.InOrder({"test: closing DRAVO_RESULT", "test: unregister commands", "test: term", "test: unload"}, missing))
      << missing << "\n" << r.All();
  EXPECT_EQ(r.status, 0);
}

TEST_F(HostTest, UnknownOrFailingCommandGivesExitStatusOneAndTheRestStillRuns) {
  struct Case { const char* commands; const char* line; };
  for (const Case& c : {Case{"NoSuchCommand Hello", "Unknown command \"NoSuchCommand\""},
                        Case{"VezaTest_Throw Hello", "[error] VezaTest_Throw: invalid argument"}}) {
    VezaRun r = Veza(std::string(kPlugin) + " " + c.commands);
    EXPECT_EQ(r.status, 1) << r.All();
    EXPECT_TRUE(r.Has(c.line)) << r.All();
    EXPECT_TRUE(r.Has("hello from the test plug-in")) << r.All();
  }
  EXPECT_EQ(Veza(std::string(kPlugin) + " Hello").status, 0);
}

TEST_F(HostTest, PromptsPicksAndMessageBoxesAreAnsweredFromTheScript) {
  VezaRun r = Veza(kPlugin,
               "# answered prompt, then an unanswered one\n"
               "AskReal\nanswer 12.5\n"
               "AskReal\n"
               "AskBox\n"
               "AskBox\nmsgbox IDYES\n"
               "PickLoop\npick none\n"
               "Push\n"
               "Params 1.5, \"a b\" c\n");
  std::string missing;
  EXPECT_TRUE(r.InOrder({"[prompt] Height (m) -> 12.5", "height=12.50",
                         "[prompt] Height (m) -> cancelled (no answer)", "height cancelled, code -2",
                         "[msgbox] Test | Overwrite? | Yes/No -> IDNO (default)", "box answer IDNO",
                         "[msgbox] Test | Overwrite? | Yes/No -> IDYES (script)", "box answer IDYES",
                         "[pick] Pick a member -> none", "[pick] Pick a member -> cancelled (no answer)",
                         "picks 0, misses 1, end code -2",
                         "pushed", "hello from the test plug-in",
                         "first element '1.5', rest '\"a b\" c'"},
                        missing))
      << "missing '" << missing << "' in\n" << r.All();
  EXPECT_EQ(r.status, 0) << r.All();
}

TEST_F(HostTest, MessageDrivenPluginGetsItsCodes) {
  VezaRun r = Veza("--plugin vezaTestMsgPlugin.dll", "label DRAVO_BUILDING\nopen Model.qlc\nmsgtest_hello\n");
  const std::string qlc = "msg: 7 " + std::string("Z:") + [&] {
    std::string s = project.native();
    for (auto& c : s)
      if (c == '/') c = '\\';
    return s;
  }() + "\\Model.qlc qlc";
  std::string missing;
  EXPECT_TRUE(r.InOrder({"msg: 1", "msg: 2", "msg: 80 DRAVO_BUILDING", "msg: 81 DRAVO_BUILDING", "msg: 82 DRAVO_BUILDING",
                         qlc, "hello from the message plug-in", "msg: 9 DRAVO_BUILDING", "msg: 3 DRAVO_BUILDING", "msg: 4",
                         "msg: 5"},
                        missing))
      << "missing '" << missing << "' in\n" << r.All();
  EXPECT_EQ(r.status, 0) << r.All();
}

TEST_F(HostTest, LanguageAndCodeSettingsReachThePlugins) {
  struct Case { const char* args; const char* line; };
  for (const Case& c : {Case{"", "language 0, code 0"}, Case{"--lang en --code aci", "language 1, code 2"},
                        Case{"--lang zh --code ec", "language 0, code 1"}}) {
    VezaRun r = Veza(std::string(kPlugin) + " " + c.args + " Settings");
    EXPECT_TRUE(r.Has(c.line)) << c.args << "\n" << r.All();
  }
}

TEST_F(HostTest, PluginAskingForALabelGetsTheSwitchEvents) {
  VezaRun r = Veza(std::string(kPlugin) + " GoResult Hello");
  std::string missing;
  EXPECT_TRUE(r.InOrder({"Command: GoResult", "test: switched  -> DRAVO_RESULT", "test: tab setup  -> DRAVO_RESULT",
                         "Command: Hello", "test: closing DRAVO_RESULT"},
                        missing))
      << missing << "\n" << r.All();
}

TEST_F(HostTest, DrawingIsWrittenAfterEachCommandThatLeavesOne) {
  VezaRun r = Veza(std::string(kPlugin) + " --svg " + project.native() + "/svg --png " + project.native() +
                   "/png Hello Draw");
  EXPECT_EQ(r.status, 0) << r.All();
  EXPECT_TRUE(r.Has("[picture] drawing empty after Hello; nothing written")) << r.All();
  EXPECT_NE(project.read("svg/02-Draw.svg").find("<svg"), std::string::npos) << r.All();
  EXPECT_EQ(project.read("png/02-Draw.png").substr(0, 4), "\x89PNG");
}

TEST_F(HostTest, UsageErrorsGiveExitStatusTwo) {
  EXPECT_EQ(Veza("--frobnicate").status, 2);
  EXPECT_EQ(Veza("--lang fr").status, 2);
  EXPECT_EQ(Veza("--script /no/such/file").status, 2);
  EXPECT_EQ(Veza(std::string(kPlugin), "answer 3\n").status, 2);  // an answer without a command
  EXPECT_EQ(Veza("--plugin noSuchPlugin.dll").status, 1);
}
