// The host on damaged and unwritable projects: each failure ends with exit status 1 and its one
// message, and the files of the last good run stay byte for byte. The raft example is analysed
// once (data, analysis, the reports of "OutputResult_script"); every case works on its own copy.
//
// CI runs as root, for whom permission bits do not stop a write: an "unwritable" file is a folder in
// its place (the rename of a finished file over it fails with "Is a directory"), and the engine
// library is "missing" from a private copy of the program folder.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>

#include "examples/ExampleProjects.h"
#include "examples/ModelDbBuilder.h"
#include "tests/analysis/reports/VezaRun.h"
#include "winapi/PathMap.h"

namespace fs = std::filesystem;

namespace {

const char kResult[] = "基础计算及结果输出";

std::string ReadBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// FNV-1a, 64 bits, of every file under the folder by its relative path.
std::map<std::string, std::uint64_t> Checksums(const fs::path& folder) {
  std::map<std::string, std::uint64_t> sums;
  for (const auto& e : fs::recursive_directory_iterator(folder)) {
    if (!e.is_regular_file()) continue;
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned char c : ReadBytes(e.path())) h = (h ^ c) * 1099511628211ull;
    sums[fs::relative(e.path(), folder).string()] = h;
  }
  return sums;
}

// The program folder without the engine library: the host copied, everything else linked.
void ProgramFolderWithoutEngine(const fs::path& to) {
  fs::create_directories(to);
  for (const auto& e : fs::directory_iterator(VezaBinDir())) {
    const std::string name = e.path().filename().string();
    if (name == "libqelfea64.so") continue;
    if (name == "veza") fs::copy_file(e.path(), to / name);
    else fs::create_symlink(e.path(), to / name);
  }
}

// The program folder with its own copy of the mesh templates, a column dropped from a table of the
// raft's mesh template.
void ProgramFolderWithMeshTemplateColumnDropped(const fs::path& to, const std::string& sql) {
  fs::create_directories(to);
  for (const auto& e : fs::directory_iterator(VezaBinDir())) {
    const std::string name = e.path().filename().string();
    if (name == "veza") fs::copy_file(e.path(), to / name);
    else if (name == "qeljc") fs::copy(e.path(), to / name, fs::copy_options::recursive);
    else fs::create_symlink(e.path(), to / name);
  }
  const std::string cmd = "sqlite3 '" + (to / "qeljc" / "ZIZAZEDU02.mdb").string() + "' '" + sql + "'";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
}

// The status file saying that the model changed: data generation meshes again.
void ModelChanged(const fs::path& p) {
  std::string ini = ReadBytes(p / kResult / "dravo.ini");
  const std::pair<std::string, std::string> changes[] = {{"Flag=0", "Flag=1"}, {"MeshOk=1", "MeshOk=0"}};
  for (const auto& [from, to] : changes) {
    const std::size_t at = ini.find(from);
    ASSERT_NE(at, std::string::npos) << ini;
    ini.replace(at, from.size(), to);
  }
  std::ofstream(p / kResult / "dravo.ini", std::ios::binary) << ini;
}

std::string Veza(const fs::path& program, const fs::path& project, const std::string& script, int& status,
                 const std::string& options = "") {
  const fs::path file = project.parent_path() / "run.vzs";
  std::ofstream(file) << script;
  const std::string cmd = (program / "veza").string() + " --project " + project.string() + " " + options +
                          " --script " + file.string() + " 2>&1";
  FILE* p = ::popen(cmd.c_str(), "r");
  std::string out;
  if (p == nullptr) return out;
  char buf[4096];
  for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
  const int st = ::pclose(p);
  status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return out;
}

// Folder of the running test (ctest runs the tests of this file side by side).
fs::path Root() {
  return fs::path(VezaBinDir()).parent_path() / "test-output" / "run-failures" /
         ::testing::UnitTest::GetInstance()->current_test_info()->name();
}

// The example as built, or analysed once (data, analysis, the reports of "OutputResult_script"):
// the last good results a case starts from. Every case works on its own copy.
class RunFailures : public ::testing::Test {
 protected:
  void SetUp() override { fs::remove_all(Root()); }

  const fs::path& Analysed(const std::string& example) {
    auto it = m_analysed.find(example);
    if (it != m_analysed.end()) return it->second;
    const fs::path p = Root() / "analysed" / example;
    fs::create_directories(p.parent_path());
    fs::copy(ExampleProject(example.c_str()), p, fs::copy_options::recursive);
    int status = -1;
    const std::string out =
        Veza(VezaBinDir(), p, "label DRAVO_RESULT\nBaseGenData\nBaseAnalysis\nOutputResult_script\n", status);
    EXPECT_EQ(status, 0) << out;
    return m_analysed[example] = p;
  }

  // A fresh copy for one case.
  fs::path Copy(const std::string& name, const std::string& example = "raft", bool analysed = true) {
    const fs::path to = Root() / name / example;
    fs::remove_all(to.parent_path());
    fs::create_directories(to.parent_path());
    fs::copy(analysed ? Analysed(example) : ExampleProject(example.c_str()), to, fs::copy_options::recursive);
    return to;
  }

 private:
  std::map<std::string, fs::path> m_analysed;
};

// One row: the project copy, what is done to it, the run, and what the run must show. A row names
// only what differs from the defaults: the analysed raft example, one failed command of one.
struct Case {
  const char* name;
  std::function<void(const fs::path& project, fs::path& program)> prepare;
  const char* script;
  const char* message;                  // the failure's line (a part of it)
  std::set<std::string> mayChange = {}; // files a failed run may rewrite (a folder: everything in it)
  const char* example = "raft";         // the built example copied
  bool analysed = true;                 // the copy is of its analysed run, else of the example as built
  const char* options = "";             // host options before the script ("--keep-going", "--lang en")
  bool withoutEngine = false;           // the program folder is a copy without the engine library
  int status = 1;
  const char* tally = "veza: 1 command(s) run, 1 failed or unknown";
};

const std::set<std::string> kModelAndMeshes = {std::string(kResult) + "/Dravo_0.MDB", std::string(kResult) + "/Dravo_1.MDB",
                                               std::string(kResult) + "/Dravo_2.MDB"};
const std::set<std::string> kStatusAndEngineInput = {std::string(kResult) + "/dravo.ini", std::string(kResult) + "/中间数据"};

bool MayChange(const std::set<std::string>& list, const std::string& file) {
  for (const std::string& prefix : list)
    if (file == prefix || file.rfind(prefix + "/", 0) == 0) return true;
  return false;
}

// Runs a step of a case's preparation on the copy; fatal failure when it fails.
void RunOn(const fs::path& project, const std::string& script) {
  int status = -1;
  const std::string out = Veza(VezaBinDir(), project, script, status);
  ASSERT_EQ(status, 0) << out;
}

void Nothing(const fs::path&, fs::path&) {}

// The footings model saved once, then its model file cut in half.
void ModelFileCutInHalf(const fs::path& p, fs::path&) {
  RunOn(p, "label DRAVO_BUILDING\ndravo_read\ndravo_save\n");
  fs::remove(p / "footings_F.tmp");
  fs::resize_file(p / "footings_F.qlc", fs::file_size(p / "footings_F.qlc") / 2);
}

// Line n (from 1) of a text file replaced.
void ReplaceLine(const fs::path& file, int n, const std::string& text) {
  std::istringstream in(ReadBytes(file));
  std::string out, line;
  for (int k = 1; std::getline(in, line); ++k) out += (k == n ? text : line) + "\n";
  std::ofstream(file, std::ios::binary) << out;
}

// Columns dropped from the project's model database.
void DropColumns(const fs::path& project, const std::string& sql) {
  const std::string cmd = "sqlite3 '" + (project / "Dravo_0.MDB").string() + "' '" + sql + "'";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
}

TEST_F(RunFailures, FailureExitsOneWithItsMessageAndKeepsTheLastResults) {
  const Case cases[] = {
      {.name = "engine-missing", .prepare = Nothing, .script = "BaseAnalysis\n", .message = "有限元计算程序不能加载!",
       .mayChange = kStatusAndEngineInput, .withoutEngine = true},
      // An engine library that names a function nowhere defined fails to load as a missing one does.
      {.name = "engine-broken",
       .prepare = [](const fs::path&, fs::path& program) {
         fs::create_symlink(fs::path(VezaBinDir()) / "libwinapiProbeBroken.so", program / "libqelfea64.so");
       },
       .script = "BaseAnalysis\n", .message = "undefined symbol: ProbeNowhereDefined）",
       .mayChange = kStatusAndEngineInput, .withoutEngine = true},
      // So does a plug-in: the session counts it as a failed line.
      {.name = "plugin-broken", .prepare = Nothing, .script = "label DRAVO_RESULT\n",
       .message = "[plugin] winapiProbeBroken.dll not loaded: ", .options = "--plugin winapiProbeBroken.dll",
       .tally = "veza: 0 command(s) run, 1 failed or unknown"},
      {.name = "mechanism",
       .prepare =
           [](const fs::path& p, fs::path&) {
             // No soil springs and one pile under a corner: the raft turns about it. Its data are
             // generated first; they are what a failed analysis must keep.
             fs::remove_all(p);
             ASSERT_TRUE(fixtures::BuildRaftExample(ToWindowsPath(p.string()), ToWindowsPath(VezaBinDir() + "/qeljc"),
                                                    [](fixtures::ModelDbBuilder& b, int) {
                                                      b.SetParameter(L"RaftCalPara", L"nKMETHOD", L"1");
                                                      b.SetParameter(L"RaftCalPara", L"fSOILK", L"0.000000");
                                                      b.AddPile(0.0, 0.0, b.AddPileDef(600, 2000.0), 15.0);
                                                    }));
             RunOn(p, "BaseGenData\n");
           },
       .script = "BaseAnalysis\n",
       .message = "基本模型计算失败!",
       .mayChange = kStatusAndEngineInput},
      {.name = "archive-unwritable",
       .prepare =
           [](const fs::path& p, fs::path&) {
             fs::remove(p / kResult / "dravo.result");
             fs::create_directory(p / kResult / "dravo.result");
           },
       .script = "BaseGenData\nBaseAnalysis\n",
       .message = "dravo.result写入失败：Is a directory"},
      {.name = "mesh-unwritable",
       .prepare =
           [](const fs::path& p, fs::path&) {
             fs::remove(p / kResult / "Dravo_1.MDB");
             fs::create_directory(p / kResult / "Dravo_1.MDB");
             // The mesh is made again only when the status says it is not current.
             std::string ini = ReadBytes(p / kResult / "dravo.ini");
             const std::size_t at = ini.find("MeshOk=1");
             ASSERT_NE(at, std::string::npos) << ini;
             ini.replace(at, 8, "MeshOk=0");
             std::ofstream(p / kResult / "dravo.ini", std::ios::binary) << ini;
           },
       .script = "BaseGenData\nBaseAnalysis\n",
       .message = "Dravo_1.MDB写入失败：Is a directory"},
      // The mesh made again, then a table of the model or of the new mesh that the read refuses:
      // the read's reports in its order, and the last results stay but for the model and mesh
      // databases, put in place before the read.
      {.name = "read-model-column-missing",
       .prepare =
           [](const fs::path& p, fs::path&) {
             DropColumns(p, "ALTER TABLE app_column DROP COLUMN hgh");
             ModelChanged(p);
           },
       .script = "BaseGenData\n",
       .message = "读入基础建模数据\n模型数据库表\"app_column\"缺少列\"hgh\"，未读取\n基础建模数据或网格数据未能读入，数据未生成",
       .mayChange = kModelAndMeshes},
      {.name = "read-mesh-column-missing",
       .prepare =
           [](const fs::path& p, fs::path& program) {
             program = p.parent_path() / "bin";
             ProgramFolderWithMeshTemplateColumnDropped(program, "ALTER TABLE Elem_Point DROP COLUMN pt0_z");
             ModelChanged(p);
           },
       .script = "BaseGenData\n",
       .message = "读入基础建模数据\n网格数据库表\"Elem_Point\"缺少列\"pt0_z\"，未读取\n基础建模数据或网格数据未能读入，数据未生成",
       .mayChange = kModelAndMeshes},
      {.name = "model-truncated",
       .prepare = [](const fs::path& p, fs::path&) { fs::resize_file(p / "Dravo_0.MDB", 100000); },
       .script = "BaseGenData\nBaseAnalysis\n",
       .message = "已损坏，无法生成数据"},
      {.name = "empty-folder",
       .prepare =
           [](const fs::path& p, fs::path&) {
             fs::remove_all(p);
             fs::create_directory(p);
           },
       .script = "BaseGenData\n",
       .message = "中没有基础模型数据库Dravo_0.MDB，无法生成数据"},
      {.name = "result-database-damaged",
       .prepare =
           [](const fs::path& p, fs::path&) {
             // A column dropped from a table the raft writes: every save of the file fails with its table.
             const std::string cmd = "sqlite3 '" + (p / kResult / "dravo_1.vdb").string() +
                                     "' 'ALTER TABLE tblRaft_Moment_Room DROP COLUMN Asux'";
             ASSERT_EQ(std::system(cmd.c_str()), 0);
           },
       .script = "dravo1\n",
       .message = "保存失败：表 tblRaft_Moment_Room",
       // The balance tables sum the loads by region, which rewrites the listing "Load.txt" of the
       // last region sum before the failing table is reached.
       .mayChange = {std::string(kResult) + "/Load.txt"}},
      // A failed analysis or generation leaves no results in its session: what reads or writes them
      // refuses with its reason, and the last good run stays, status file too.
      {.name = "failed-analysis-then-result-database", .prepare = Nothing,
       .script = "BaseReadData\nBaseAnalysis\ndravo1\n",
       .message = "计算结果不可用：BaseAnalysis失败（计算未完成：有限元计算程序不能加载!",
       .mayChange = {std::string(kResult) + "/中间数据"}, .options = "--keep-going", .withoutEngine = true,
       .tally = "veza: 3 command(s) run, 2 failed or unknown"},
      {.name = "failed-analysis-then-readers", .prepare = Nothing,
       .script = "BaseReadData\nBaseAnalysis\nTxt_jcpeijin\nDrawSlabMx\nReCalcuSteelBar\nDRAVO_Result_Save\n"
                 "OutputResult_script\nReportDoc\nBaseReadData\nInitAuditBase\n",
       .message = "计算结果不可用：BaseAnalysis失败",
       .mayChange = {std::string(kResult) + "/中间数据"}, .options = "--keep-going", .withoutEngine = true,
       .tally = "veza: 10 command(s) run, 9 failed or unknown"},
      {.name = "failed-generation-then-readers",
       .prepare =
           [](const fs::path& p, fs::path&) {
             fs::remove(p / kResult / "dravo.result");
             fs::create_directory(p / kResult / "dravo.result");
           },
       .script = "BaseGenData\nBaseAnalysis\ndravo1\nTxt_jcpeijin\n",
       .message = "计算结果不可用：BaseGenData失败（文件",
       .options = "--keep-going",
       .tally = "veza: 4 command(s) run, 4 failed or unknown"},
      // Generated, never analysed: the results a later session would read are zeros, so it refuses.
      {.name = "generated-not-analysed",
       .prepare = [](const fs::path& p, fs::path&) { RunOn(p, "BaseGenData\n"); },
       .script = "BaseReadData\nTxt_jcpeijin\ndravo1\n",
       .message = "工程未计算，没有计算结果",
       .analysed = false,
       .options = "--keep-going",
       .tally = "veza: 3 command(s) run, 2 failed or unknown"},
      {.name = "generated-not-analysed-stops",
       .prepare = [](const fs::path& p, fs::path&) { RunOn(p, "BaseGenData\n"); },
       .script = "BaseReadData\nTxt_jcpeijin\ndravo1\n",
       .message = "已生成数据，尚未计算，还没有计算结果",
       .analysed = false,
       .tally = "veza: 2 command(s) run, 1 failed or unknown"},
      {.name = "review-report-in-english", .prepare = Nothing, .script = "ReportDoc\n",
       .message = "The design-review report is written in Chinese only", .options = "--lang en"},
      {.name = "review-copy-damaged",
       .prepare =
           [](const fs::path& p, fs::path&) {
             std::ofstream(p / kResult / "dravo_1.vdb", std::ios::binary) << std::string(8192, 'x');
           },
       .script = "AuditBase_Run\n",
       .message = "工程校审文件dravo_1.vdb已损坏，无法读取!",
       .mayChange = {"工程校审"}},
      {.name = "unknown-command", .prepare = Nothing, .script = "BaseGenDta\nBaseAnalysis\n",
       .message = "Unknown command \"BaseGenDta\" (script line 1); nearest: BaseGenData"},
      {.name = "unmatched-answer", .prepare = Nothing, .script = "BaseReadData\nmsgbox IDMAYBE\nBaseAnalysis\n",
       .message = "answer(s) not used by BaseReadData (script line 1) (script line 2)"},
      {.name = "qel-bad-line",
       .prepare = [](const fs::path& p, fs::path&) { ReplaceLine(p / "footings.qel", 6, "JD x y"); },
       .script = "label DRAVO_BUILDING\ndravo_read\n",
       .message = "footings.qel”第6行有误，未重读数据，模型数据库和模型文件未改动",
       .example = "footings",
       .analysed = false},
      {.name = "qel-empty",
       .prepare = [](const fs::path& p, fs::path&) { std::ofstream(p / "footings.qel", std::ios::binary); },
       .script = "label DRAVO_BUILDING\ndravo_read\n",
       .message = "footings.qel\" is empty or cannot be read: the data were not re-read",
       .example = "footings",
       .analysed = false,
       .options = "--lang en"},
      {.name = "qlc-cut-in-half",
       .prepare = ModelFileCutInHalf,
       .script = "open footings_F.qlc\ndravo_save\n",
       .message = "模型文件未完整读取，未保存，模型文件和模型数据库未改动",
       // Opening copies the model file to its working copy and tries the database engine.
       .mayChange = {"footings_F.tmp", "test.mdb"},
       .example = "footings",
       .analysed = false,
       .options = "--keep-going",
       .tally = "veza: 1 command(s) run, 2 failed or unknown"},
      {.name = "qlc-cut-in-half-en",
       .prepare = ModelFileCutInHalf,
       .script = "open footings_F.qlc\ndravo_save\n",
       .message = "footings_F.qlc\" ends early or is damaged and was not opened",
       .mayChange = {"footings_F.tmp", "test.mdb"},
       .example = "footings",
       .analysed = false,
       .options = "--lang en",
       .tally = "veza: 0 command(s) run, 1 failed or unknown"},
      {.name = "geology-damaged",
       .prepare = [](const fs::path& p, fs::path&) { ReplaceLine(p / "geology.txt", 7, "2 -8.0 7.5"); },
       .script = "BaseGenData\n",
       .message = "geology.txt第7行：钻孔土层不是七个数，未读取，数据未生成",
       .example = "footings",
       .analysed = false},
      {.name = "model-column-missing",
       .prepare =
           [](const fs::path& p, fs::path&) {
             const std::string cmd = "sqlite3 '" + (p / "Dravo_0.MDB").string() + "' 'ALTER TABLE node DROP COLUMN X'";
             ASSERT_EQ(std::system(cmd.c_str()), 0);
           },
       .script = "BaseGenData\n",
       .message = "模型数据库表\"node\"缺少列\"X\"，未读取",
       .example = "footings",
       .analysed = false},
      // A model database without a column its readers need would be re-read with 0 in it (every
      // cap on node 0) and written back so: the re-read refuses before writing anything.
      {.name = "reread-raft-thickness-missing",
       .prepare = [](const fs::path& p, fs::path&) { DropColumns(p, "ALTER TABLE RaftSlab DROP COLUMN thick"); },
       .script = "label DRAVO_BUILDING\ndravo_read\n",
       .message = "Dravo_0.MDB”表\"RaftSlab\"缺少列\"thick\"，未重读数据，模型数据库和模型文件未改动"},
      {.name = "reread-cap-node-missing",
       .prepare = [](const fs::path& p, fs::path&) { DropColumns(p, "ALTER TABLE app_dais DROP COLUMN nj"); },
       .script = "label DRAVO_BUILDING\ndravo_read\n",
       .message = "表\"app_dais\"缺少列\"nj\"，未重读数据",
       .example = "caps",
       .analysed = false},
      {.name = "reread-two-tables-en",
       .prepare =
           [](const fs::path& p, fs::path&) {
             DropColumns(p, "ALTER TABLE app_DJ DROP COLUMN nj; ALTER TABLE node DROP COLUMN Y; "
                            "ALTER TABLE node DROP COLUMN X");
           },
       .script = "label DRAVO_BUILDING\ndravo_read\n",
       .message = "Dravo_0.MDB\" cannot be read (table \"node\" lacks columns \"X\", \"Y\"; table \"app_DJ\" lacks "
                  "column \"nj\"): the data were not re-read",
       .example = "footings",
       .analysed = false,
       .options = "--lang en"},
      {.name = "geology-missing-keeps-the-given-springs",
       .prepare = [](const fs::path& p, fs::path&) { fs::remove(p / "geology.txt"); },
       .script = "BaseGenData\n",
       .message = "读入基础建模数据",  // no geological data: the given springs, as before
       .mayChange = {kResult},
       .example = "footings",
       .analysed = false,
       .status = 0,
       .tally = "veza: 1 command(s) run, 0 failed"},
      // An automatic placement before the model is read in the session has nothing to place on.
      {.name = "footing-auto-without-read",
       .prepare = Nothing,
       .script = "label DRAVO_BUILDING\ndravo_dj_auto\n",
       .message = "dravo_dj_auto：当前没有读入基础模型，请先执行 dravo_read",
       .example = "footings",
       .analysed = false},
      {.name = "cap-auto-without-read-en",
       .prepare = Nothing,
       .script = "label DRAVO_BUILDING\ndravo_dais_auto\n",
       .message = "dravo_dais_auto: the session holds no foundation model: run dravo_read first",
       .example = "caps",
       .analysed = false,
       .options = "--lang en"},
      // A report pick by a tag the view does not show (the punching view tags no footing) writes nothing.
      {.name = "report-pick-fits-nothing",
       .prepare = Nothing,
       .script = "BaseReadData\nColumnPunch\nOutputMemberInfoTxt\npick xdata:qz_Duji=0\npick cancel\n",
       .message = "xdata:qz_Duji=0 fits no pickable entity of the view: nothing picked",
       .mayChange = {std::string(kResult) + "/QEL-F柱墙冲切图.dwv"},  // the punching view's cached picture
       .tally = "veza: 3 command(s) run, 1 failed or unknown"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path project = Copy(c.name, c.example, c.analysed);
    fs::path program = VezaBinDir();
    if (c.withoutEngine) {
      program = project.parent_path() / "bin";
      ProgramFolderWithoutEngine(program);
    }
    ASSERT_NO_FATAL_FAILURE(c.prepare(project, program));
    const auto before = Checksums(project);
    int status = -1;
    const std::string out = Veza(program, project, c.script, status, c.options);
    EXPECT_EQ(status, c.status) << out;
    EXPECT_NE(out.find(c.message), std::string::npos) << out;
    EXPECT_EQ(out.find("计算完成"), std::string::npos) << out;
    EXPECT_NE(out.find(c.tally), std::string::npos) << out;
    const auto after = Checksums(project);
    for (const auto& [file, sum] : before) {
      if (MayChange(c.mayChange, file)) continue;
      auto it = after.find(file);
      ASSERT_NE(it, after.end()) << file << " was deleted\n" << out;
      EXPECT_EQ(it->second, sum) << file << " was changed\n" << out;
    }
    for (const auto& [file, sum] : after) {
      if (MayChange(c.mayChange, file)) continue;
      EXPECT_EQ(before.count(file), 1u) << file << " was added";
    }
  }
}

}  // namespace

// Free piles outside every cap and raft are left out of the mesh: the "piles" example holds nothing
// the analysis computes, and its generation says so and fails instead of reporting empty results.
TEST(RunFailuresNothingToCompute, FreePilesAloneAreRefused) {
  const fs::path project = fs::path(VezaBinDir()).parent_path() / "test-output" / "run-failures" / "free-piles" / "piles";
  fs::remove_all(project.parent_path());
  fs::create_directories(project.parent_path());
  fs::copy(ExampleProject("piles"), project, fs::copy_options::recursive);
  int status = -1;
  const std::string out =
      Veza(VezaBinDir(), project, "label DRAVO_RESULT\nBaseGenData\nBaseAnalysis\nOutputResult_script\n", status);
  EXPECT_EQ(status, 1) << out;
  EXPECT_NE(out.find("模型中没有可计算的基础构件"), std::string::npos) << out;
  EXPECT_NE(out.find("Command failed: BaseGenData"), std::string::npos) << out;
  EXPECT_EQ(out.find("计算完成"), std::string::npos) << out;
  EXPECT_FALSE(fs::exists(project / kResult / "dravo.result"));
}

// A stored footing or strip footing of no area is refused by its number: its bearing would read as
// zero pressure, satisfied.
TEST(RunFailuresImpossibleMembers, FootingsOfNoAreaAreRefusedByNumber) {
  const struct {
    const char* example;
    const char* sql;
    const char* message;
  } cases[] = {
      {"footings", "update DEF_DJ set s0=-2400, b0=0, h0=-400 where ID=1",
       "独立基础1（定义1）第1阶 -2400×0×-400 mm 没有面积或高度，数据未生成"},
      {"strips", "update DEF_TJ set b=-2000, h=0 where ID=1", "（定义1）宽-2000 mm、高0 mm 没有面积，数据未生成"},
  };
  for (const auto& c : cases) {
    const fs::path project =
        fs::path(VezaBinDir()).parent_path() / "test-output" / "run-failures" / "no-area" / c.example;
    fs::remove_all(project);
    fs::create_directories(project.parent_path());
    fs::copy(ExampleProject(c.example), project, fs::copy_options::recursive);
    ASSERT_EQ(std::system(("sqlite3 " + (project / "Dravo_0.MDB").string() + " \"" + c.sql + "\"").c_str()), 0);
    int status = -1;
    const std::string out = Veza(VezaBinDir(), project, "label DRAVO_RESULT\nBaseGenData\nBaseAnalysis\n", status);
    EXPECT_EQ(status, 1) << out;
    EXPECT_NE(out.find(c.message), std::string::npos) << out;
    EXPECT_NE(out.find("Command failed: BaseGenData"), std::string::npos) << out;
    EXPECT_EQ(out.find("计算完成"), std::string::npos) << out;
  }
}

namespace {

std::string GridLen(const fs::path& db) {
  // The value as the script command stores it ("%.1f").
  const std::string cmd = "sqlite3 " + db.string() +
                          " \"select strValue from CalPara where strSecName='RaftCalPara' and strName='Grid_Len'\"";
  FILE* p = ::popen(cmd.c_str(), "r");
  std::string out;
  char buf[256];
  for (std::size_t n; p != nullptr && (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
  if (p != nullptr) ::pclose(p);
  while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
  return out;
}

}  // namespace

// A second session names no label: a view, a report and a script command enter the result label
// first and work on the stored analysis; a view of a project without results says so and fails.
TEST_F(RunFailures, CommandsOfASecondSessionEnterTheResultLabel) {
  const fs::path project = Copy("second-session");
  const fs::path report = project / kResult / "QEL-F混凝土构件正截面配筋设计.out";
  fs::remove(report);
  int status = -1;
  std::string out = Veza(VezaBinDir(), project, "DrawSlabMx\nTxt_jcpeijin\n", status);
  EXPECT_EQ(status, 0) << out;
  EXPECT_NE(out.find("[label] - -> DRAVO_RESULT"), std::string::npos) << out;
  EXPECT_TRUE(fs::exists(report)) << out;

  out = Veza(VezaBinDir(), project, "SetMeshSize_script 0.5\n", status);
  EXPECT_EQ(status, 0) << out;
  EXPECT_EQ(GridLen(project / "Dravo_0.MDB"), "0.5");

  const fs::path empty = Root() / "no-results" / "raft";
  fs::remove_all(empty.parent_path());
  fs::create_directories(empty);
  out = Veza(VezaBinDir(), empty, "DrawSlabMx\n", status);
  EXPECT_EQ(status, 1) << out;
  EXPECT_NE(out.find("没有可显示的计算结果"), std::string::npos) << out;
}
