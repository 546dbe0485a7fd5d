// Runs the veza program as a person would and checks its output and exit status.
#include "graphics/DrawingDatabase.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxLayer.h"
#include "graphics/huxSelection.h"
#include "graphics/huxText.h"
#include "graphics/huxXData.h"
#include "platform/winapi/FullFolder.h"
#include "platform/winapi/TempDir.h"
#include "winapi/TextCodec.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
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
  bool HasStart(const std::string& start) const {
    for (const auto& l : lines)
      if (l.rfind(start, 0) == 0) return true;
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
  VezaRun Veza(const std::string& args, const std::string& script = "", const std::string& shellPrefix = "") {
    std::string cmd = shellPrefix + VezaBinDir() + "/veza --project " + project.native() + " " + args;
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

TEST_F(HostTest, ProjectFolderIsTheCurrentFolderOfTheCommands) {
  project.write("中间数据/dsnjc.data", "results");
  VezaRun r = Veza(kPlugin, "VezaTest_Where\n");
  const std::string want = "current folder " + WideToUtf8(project.win()) + ", results file found";
  EXPECT_TRUE(r.Has(want)) << want << "\n" << r.All();
  EXPECT_EQ(r.status, 0) << r.All();
}

TEST_F(HostTest, ActiveLabelIsClosedBeforeTheCommandsAreRemoved) {
  VezaRun r = Veza(kPlugin, "label DRAVO_RESULT\n");
  std::string missing;
  EXPECT_TRUE(r.InOrder({"test: closing DRAVO_RESULT", "test: unregister commands", "test: term", "test: unload"}, missing))
      << missing << "\n" << r.All();
  EXPECT_EQ(r.status, 0);
}

// Each way a line fails: exit status 1, its line, a truthful count; the run stops at the failed line
// unless --keep-going runs the rest. A box with the warning icon is no failure.
TEST_F(HostTest, FailedLineGivesExitStatusOneAndStopsTheRunUnlessKeepGoing) {
  struct Case {
    const char* script;
    const char* line;
  };
  const Case cases[] = {
      {"NoSuchCommand\n", "Unknown command \"NoSuchCommand\" (script line 1); nearest: "},
      {"Helo\n", "Unknown command \"Helo\" (script line 1); nearest: Hello, "},  // one letter from "Hello"
      {"VezaTest_Throw\n", "[error] VezaTest_Throw: invalid argument"},
      {"StopBox\n", "[msgbox] Test | File not found | OK -> IDOK (default)"},
      {"Refuse\n", "nothing to do: no project"},
      {"AskBox\nmsgbox IDMAYBE\n",
       "[msgbox] Test | Overwrite? | Yes/No -> IDNO (default; script answer 'IDMAYBE' of script line 2 is not a button "
       "of this box)"},
      {"AskReal\nanswer tall\n", "[prompt] “tall”不是数：已取消（脚本第2行）"},
      {"Hello\nmsgbox IDOK\n", "[script] 1 answer(s) not used by Hello (script line 1) (script line 2)"},
  };
  for (const Case& c : cases) {
    for (bool keepGoing : {false, true}) {
      VezaRun r = Veza(std::string(kPlugin) + (keepGoing ? " --keep-going" : ""), std::string(c.script) + "Settings\n");
      EXPECT_EQ(r.status, 1) << r.All();
      EXPECT_TRUE(r.HasStart(c.line)) << c.line << "\n" << r.All();
      EXPECT_EQ(r.Has("language 0, code 0"), keepGoing) << r.All();  // the line after the failed one
      EXPECT_TRUE(r.Has(keepGoing ? "veza: 2 command(s) run, 1 failed or unknown"
                                  : "veza: 1 command(s) run, 1 failed or unknown"))
          << r.All();
    }
  }
  // The refusal of an answer speaks the session's language.
  VezaRun en = Veza(std::string(kPlugin) + " --lang en", "AskReal\nanswer tall\n");
  EXPECT_TRUE(en.HasStart("[prompt] 'tall' is not a number: cancelled (script line 2)")) << en.All();
  for (const char* fine : {"Hello\n", "WarnBox\n", "AskBox\nmsgbox IDYES\n"})
    EXPECT_EQ(Veza(kPlugin, fine).status, 0) << fine;
  // Commands on the line are the first lines of the run.
  VezaRun r = Veza(std::string(kPlugin) + " NoSuchCommand Hello");
  EXPECT_EQ(r.status, 1);
  EXPECT_FALSE(r.Has("hello from the test plug-in")) << r.All();
}

// The process's end on one thread and on several (where it hands its memory back itself): the exit
// status of the run, the whole output through a pipe and the project's lock file gone.
TEST_F(HostTest, EndOfTheProcessKeepsStatusOutputAndLockOnAnyThreads) {
  for (const char* threads : {"1", "2", "8"})
    for (const bool fail : {false, true}) {
      SCOPED_TRACE(std::string(threads) + (fail ? " failed" : " fine"));
      VezaRun r = Veza(std::string(kPlugin) + " --threads " + threads + " --keep-going",
                       std::string(fail ? "NoSuchCommand\n" : "") + "Hello\nSettings\n");
      EXPECT_EQ(r.status, fail ? 1 : 0) << r.All();
      EXPECT_TRUE(r.Has("hello from the test plug-in")) << r.All();
      EXPECT_TRUE(r.Has(fail ? "veza: 3 command(s) run, 1 failed or unknown" : "veza: 2 command(s) run, 0 failed or unknown"))
          << r.All();
      EXPECT_TRUE(r.Has("test: unload")) << r.All();
      EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(project.native()) / "Dravo_0.MDB.lock"));
    }
}

// A file closed on a thread of its own is closed before the process ends, after a failed command
// too: the end hands the memory back, which a thread still running would meet.
TEST_F(HostTest, FilesClosedAsideAreClosedBeforeTheEnd) {
  for (const char* threads : {"1", "8"}) {
    SCOPED_TRACE(threads);
    const std::filesystem::path marker = std::filesystem::path(project.native()) / "closed-aside";
    std::filesystem::remove(marker);
    VezaRun r = Veza(std::string(kPlugin) + " --threads " + threads, "DeleteAside\nNoSuchCommand\n");
    EXPECT_EQ(r.status, 1) << r.All();
    EXPECT_TRUE(r.Has("removed aside")) << r.All();
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(project.native()) / "aside.txt"));
    EXPECT_TRUE(std::filesystem::exists(marker)) << r.All();
  }
}

// A thread still running at the end whose stack starts at a multiple of 64 MiB above its guard, as a
// thread heap does, keeps its stack while the process hands its memory back (a few runs: the thread
// must be on a processor as the end goes by).
TEST_F(HostTest, AThreadsStackAtAThreadHeapsBoundKeepsItToTheEnd) {
  for (int run = 0; run < 3; ++run) {
    VezaRun r = Veza(std::string(kPlugin) + " --threads 8", "AlignedStack\n");
    ASSERT_EQ(r.status, 0) << "run " << run << "\n" << r.All();
    EXPECT_TRUE(r.Has("running on a stack at a 64 MiB bound")) << r.All();
    EXPECT_TRUE(r.Has("veza: 1 command(s) run, 0 failed or unknown")) << r.All();
  }
}

// A library preloaded into the host (a memory tracer) finds its state whole as the process ends and
// its destructor runs (the normal exit path), whether it takes its LD_PRELOAD entry out or renames it.
TEST_F(HostTest, APreloadedLibraryKeepsItsStateToTheEnd) {
  for (const char* rename : {"0", "1"})
    for (const char* threads : {"1", "8"}) {
      const std::string preload =
          std::string("VEZA_TRACER_RENAME=") + rename + " LD_PRELOAD='" + VezaBinDir() + "/libvezaTestTracer.so' ";
      VezaRun r = Veza(std::string(kPlugin) + " --threads " + threads, "Hello\n", preload);
      const std::string where = std::string("rename ") + rename + ", threads " + threads + "\n" + r.All();
      EXPECT_EQ(r.status, 0) << where;
      EXPECT_TRUE(r.Has("veza: 1 command(s) run, 0 failed or unknown")) << where;
      EXPECT_FALSE(r.Has("tracer: its state was gone at the end")) << where;
      EXPECT_TRUE(r.Has("tracer: report written")) << where;
    }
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

// With notify 1 the switch happens inside the command, before it goes on; no second switch after it.
TEST_F(HostTest, ImmediateLabelRequestSwitchesInsideTheCommand) {
  VezaRun r = Veza(std::string(kPlugin) + " GoResultNow Hello");
  std::string missing;
  EXPECT_TRUE(r.InOrder({"Command: GoResultNow", "test: switched  -> DRAVO_RESULT", "test: tab setup  -> DRAVO_RESULT",
                         "now in DRAVO_RESULT", "Command: Hello", "test: closing DRAVO_RESULT"},
                        missing))
      << missing << "\n" << r.All();
  int switches = 0;
  for (const auto& l : r.lines) switches += l == "test: switched  -> DRAVO_RESULT";
  EXPECT_EQ(switches, 1) << r.All();
  EXPECT_EQ(r.status, 0) << r.All();
}

TEST_F(HostTest, DrawingIsWrittenAfterEachCommandThatLeavesOne) {
  VezaRun r = Veza(std::string(kPlugin) + " --svg " + project.native() + "/svg --png " + project.native() +
                   "/png Hello Draw");
  EXPECT_EQ(r.status, 0) << r.All();
  EXPECT_TRUE(r.Has("[picture] drawing empty after Hello; nothing written")) << r.All();
  EXPECT_NE(project.read("svg/02-Draw.svg").find("<svg"), std::string::npos) << r.All();
  EXPECT_EQ(project.read("png/02-Draw.png").substr(0, 4), "\x89PNG");
}

// A command that leaves the drawing as it was writes no copy of the last picture, and says so; the
// next change does.
TEST_F(HostTest, UnchangedDrawingWritesNoSecondPicture) {
  VezaRun r = Veza(std::string(kPlugin) + " --svg " + project.native() + "/svg Draw Hello Draw");
  EXPECT_EQ(r.status, 0) << r.All();
  namespace fs = std::filesystem;
  EXPECT_TRUE(fs::exists(fs::path(project.native()) / "svg/01-Draw.svg")) << r.All();
  EXPECT_FALSE(fs::exists(fs::path(project.native()) / "svg/02-Hello.svg")) << r.All();
  EXPECT_TRUE(r.Has("[picture] 02-Hello: picture unchanged: not written")) << r.All();
  EXPECT_TRUE(fs::exists(fs::path(project.native()) / "svg/03-Draw.svg")) << r.All();
}

// A change that no picture shows (a tag) writes no copy either.
TEST_F(HostTest, ChangeNotShownWritesNoCopy) {
  VezaRun r = Veza(std::string(kPlugin) + " --png " + project.native() + "/png Draw Tag");
  EXPECT_EQ(r.status, 0) << r.All();
  EXPECT_TRUE(r.Has("tagged 2")) << r.All();
  namespace fs = std::filesystem;
  EXPECT_TRUE(fs::exists(fs::path(project.native()) / "png/01-Draw.png")) << r.All();
  EXPECT_FALSE(fs::exists(fs::path(project.native()) / "png/02-Tag.png")) << r.All();
  EXPECT_TRUE(r.Has("[picture] 02-Tag: picture unchanged: not written")) << r.All();
}

// A picture that cannot be written (a full disk) fails its command with the system's reason and
// leaves nothing at its name, nor a temporary beside it.
TEST_F(HostTest, PictureNotWrittenFailsItsCommandAndLeavesNoFile) {
  namespace fs = std::filesystem;
  for (const std::string kind : {"png", "svg", "dxf"}) {
    SCOPED_TRACE(kind);
    const std::string dir = project.native() + "/" + kind;
    std::string reason;
    VezaRun r;
    {
      FullFolder full(dir);
      reason = full.Reason();
      r = Veza(std::string(kPlugin) + " --" + kind + " " + dir + " Draw", "", full.ShellPrefix());
      EXPECT_FALSE(fs::exists(dir + "/01-Draw." + kind)) << r.All();
      for (const auto& e : fs::directory_iterator(dir)) EXPECT_EQ(e.path().filename(), "fill") << r.All();
    }
    EXPECT_EQ(r.status, 1) << r.All();
    bool named = false;
    for (const auto& l : r.lines)
      named = named || (l.find("01-Draw." + kind + " not written: cannot write the ") != std::string::npos &&
                        l.find(": " + reason) != std::string::npos);
    EXPECT_TRUE(named) << r.All();
    EXPECT_TRUE(r.Has("Command failed: Draw")) << r.All();
    EXPECT_TRUE(r.Has("veza: 1 command(s) run, 1 failed or unknown")) << r.All();
  }
}

// A link planted at a picture's name, or at a fixed temporary name beside it, is replaced, never
// written through.
TEST_F(HostTest, PictureReplacesALinkPlantedAtItsName) {
  namespace fs = std::filesystem;
  TempDir outside;
  outside.write("victim", "precious");
  const fs::path victim = fs::path(outside.native()) / "victim";
  for (const std::string name : {"png/01-Draw.png", "svg/01-Draw.svg", "dxf/01-Draw.dxf", "dxf/01-Draw.dxf.tmp"}) {
    SCOPED_TRACE(name);
    const fs::path at = fs::path(project.native()) / name;
    fs::remove_all(at.parent_path());
    fs::create_directories(at.parent_path());
    fs::create_symlink(victim, at);
    const std::string kind = at.parent_path().filename().string();
    VezaRun r = Veza(std::string(kPlugin) + " --" + kind + " " + at.parent_path().string() + " Draw");
    EXPECT_EQ(r.status, 0) << r.All();
    EXPECT_EQ(outside.read("victim"), "precious");
    const fs::path picture = at.parent_path() / ("01-Draw." + kind);
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(picture))) << r.All();
    EXPECT_GT(fs::file_size(picture), 100u);
  }
}

TEST_F(HostTest, UsageErrorsGiveExitStatusTwo) {
  EXPECT_EQ(Veza("--frobnicate").status, 2);
  EXPECT_EQ(Veza("--lang fr").status, 2);
  EXPECT_EQ(Veza("--threads 0").status, 2);
  EXPECT_EQ(Veza("--threads 2x").status, 2);
  EXPECT_EQ(Veza(std::string(kPlugin) + " --threads 2 Draw").status, 0);
  EXPECT_EQ(Veza("--script /no/such/file").status, 2);
  EXPECT_EQ(Veza(std::string(kPlugin), "answer 3\n").status, 2);  // an answer without a command
  EXPECT_EQ(Veza("--plugin noSuchPlugin.dll").status, 1);
}

// The plug-in asks for the thickness (answered by the script), draws a tagged outline and its
// Chinese label on a new layer and saves the drawing; this process reopens the file and reads
// the tag back by its set name.
TEST_F(HostTest, ScriptedCommandDrawsTaggedOutlineOnANewLayerThatSurvivesSaving) {
  const std::string file = WideToUtf8(project.win(L"筏板.vzd"));
  VezaRun r = Veza(std::string(kPlugin) + " --svg " + project.native() + "/svg",
                   "DrawRaft\nanswer 0.8\nSaveDrawing " + file + "\n");
  ASSERT_EQ(r.status, 0) << r.All();
  EXPECT_TRUE(r.Has("[prompt] Raft thickness (m) -> 0.8")) << r.All();

  drawing::Current().Reset();
  ASSERT_EQ(GraphicFunc::Open(project.win(L"筏板.vzd").c_str()), 0) << WideToUtf8(GraphicFunc::LastErrorMessage());
  std::uint64_t layer = 0;
  ASSERT_EQ(GraphicFunc::GetLayerIDByName(L"筏板轮廓", &layer), 0);
  huxLayer rec;
  ASSERT_EQ(GraphicFunc::GetLayerAt(layer, rec), 0);
  EXPECT_EQ(rec.GetColor(), huxColor(0, 96, 192));
  EXPECT_EQ(rec.GetLineWeight(), 35);

  huxSelection tagged(hucEntHasXDataset(L"qz_Raft"));
  ASSERT_EQ(GraphicFunc::FilterEntities(tagged), 0);
  ASSERT_EQ(tagged.size(), 1u);
  const std::uint64_t outline = tagged[0];
  huxXDataArray tag;
  ASSERT_EQ(GraphicFunc::GetXDatasetAt(outline, L"qz_Raft", tag), 0);
  ASSERT_EQ(tag.size(), 3u);
  EXPECT_EQ(tag[0].GetType(), 5);
  EXPECT_EQ(tag[0].Int(), 1);
  EXPECT_EQ(tag[1].GetType(), 10);
  EXPECT_EQ(tag[1].Double(), 0.8);
  EXPECT_EQ(tag[2].String(), L"筏板 R-1");

  const drawing::Entity* e = drawing::Current().FindEntity(outline);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->layer, layer);
  EXPECT_TRUE(e->closed);
  ASSERT_EQ(e->verts.size(), 6u);
  EXPECT_EQ(e->verts[3].x, 5000);
  EXPECT_EQ(e->verts[3].y, 6000);

  huxSelection onLayer(hucEntOnLayer(L"筏板轮廓"));
  ASSERT_EQ(GraphicFunc::FilterEntities(onLayer), 0);
  ASSERT_EQ(onLayer.size(), 2u);
  huxText label;
  const std::uint64_t labelId = onLayer[0] == outline ? onLayer[1] : onLayer[0];
  ASSERT_EQ(GraphicFunc::GetTypedEntAt(labelId, label), 0);
  EXPECT_EQ(label.GetTextString(), L"筏板 R-1 h=0.80 m");

  // The picture written after the command holds the outline and the label.
  const std::string svg = project.read("svg/01-DrawRaft.svg");
  EXPECT_NE(svg.find("data-id=\"" + std::to_string(outline) + "\""), std::string::npos) << svg;
  EXPECT_NE(svg.find("筏板 R-1 h=0.80 m"), std::string::npos) << svg;
  drawing::Current().Reset();
}

TEST_F(HostTest, PluginDialogIsAnsweredByTheScriptThroughDataExchange) {
  VezaRun r = Veza(kPlugin, "AskOptions\ndialog 1001=abc 1002=1 IDOK\n"
                            "AskOptions\ndialog 1001=xyz 1002=1 IDCANCEL\n");
  std::string missing;
  EXPECT_TRUE(r.InOrder({"[dialog] 筏板选项 #7101 | 1001=abc 1002=1 IDOK -> IDOK", "options IDOK name=abc check=1",
                         "[dialog] 筏板选项 #7101 | 1001=xyz 1002=1 IDCANCEL -> IDCANCEL",
                         "options IDCANCEL name=R-1 check=0"},
                        missing))
      << "missing '" << missing << "' in\n" << r.All();
  EXPECT_EQ(r.status, 0) << r.All();
}

// Four stages of 250 ms: each stage logs at least 0.2 s and the total is at least one second.
TEST_F(HostTest, MonitoredCommandPrintsStagesAndElapsedTimes) {
  VezaRun r = Veza(kPlugin, "Monitored 250\n");
  std::string missing;
  EXPECT_TRUE(r.InOrder({"Command: Monitored 250", "[process] start", "[log] 计算开始", "[stage] 读入模型",
                         "[stage] 形成刚度矩阵", "[stage] 求解位移", "[stage] 输出结果", "[process] end",
                         "monitored run returned 0"},
                        missing))
      << "missing '" << missing << "' in\n" << r.All();
  int stageTimes = 0;
  std::string total;
  for (const auto& l : r.lines) {
    if (auto at = l.find(" 完成, 用时 "); l.rfind("[log] ", 0) == 0 && at != std::string::npos) {
      ++stageTimes;
      EXPECT_GE(std::atof(l.c_str() + at + std::string(" 完成, 用时 ").size()), 0.2) << l;
    }
    if (l.rfind("[time] ", 0) == 0) total = l.substr(7);
  }
  EXPECT_EQ(stageTimes, 4) << r.All();
  ASSERT_EQ(total.size(), std::string("00时00分01秒").size()) << r.All();
  EXPECT_EQ(total.substr(0, 10), "00时00分");
  EXPECT_GE(std::atoi(total.substr(10, 2).c_str()), 1) << total;
  EXPECT_EQ(r.status, 0) << r.All();
}
