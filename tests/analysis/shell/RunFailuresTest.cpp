// The host on damaged and unwritable projects: each failure ends with exit status 1 and its one
// message, and the files of the last good run stay byte for byte. The raft example is analysed
// once (data, analysis, the reports of "OutputResult_script"); every case works on its own copy.
//
// CI runs as root, for whom permission bits do not stop a write: an "unwritable" file is a folder in
// its place (the rename of a finished file over it fails with "Is a directory"), and the engine
// library is "missing" from a private copy of the program folder.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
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
#include <thread>
#include <utility>
#include <vector>

#include "examples/ExampleProjects.h"
#include "examples/ModelDbBuilder.h"
#include "tests/analysis/reports/VezaRun.h"
#include "winapi/PathMap.h"
#include "winapi/TextCodec.h"
#include "tests/FileBytes.h"

namespace fs = std::filesystem;

namespace {

const char kResult[] = "基础计算及结果输出";

std::string ReadBytes(const fs::path& p) { return FileBytes(p); }

// FNV-1a, 64 bits, of every file under the folder by its relative path.
std::map<std::string, std::uint64_t> Checksums(const fs::path& folder) {
  std::map<std::string, std::uint64_t> sums;
  for (const auto& e : fs::recursive_directory_iterator(folder)) {
    if (!e.is_regular_file()) continue;
    std::uint64_t h = 1469598103934665603ull;
    const std::string bytes = ReadBytes(e.path());
    const unsigned char* c = reinterpret_cast<const unsigned char*>(bytes.data());
    for (const unsigned char* end = c + bytes.size(); c != end; ++c) h = (h ^ *c) * 1099511628211ull;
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
  const auto quoted = [](const fs::path& f) { return "'" + f.string() + "'"; };
  const std::string cmd = quoted(program / "veza") + " --project " + quoted(project) + " " + options +
                          " --script " + quoted(file) + " 2>&1";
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

// A link planted where the engine's input is written.
void PlantEngineInputLink(const fs::path& p, fs::path&) {
  const fs::path input = p / kResult / "中间数据" / "CAL_MID.dat";
  fs::remove(input);
  fs::create_symlink(p / "planted.dat", input);
}

// A generation that replaced the mesh before it failed leaves the results marked not calculated.
const std::set<std::string> kModelMeshesAndStatus = {std::string(kResult) + "/Dravo_0.MDB", std::string(kResult) + "/Dravo_1.MDB",
                                                     std::string(kResult) + "/Dravo_2.MDB", std::string(kResult) + "/dravo.ini"};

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

// A text file cut before its first line starting with `prefix`, or with its last n such lines gone.
void CutBefore(const fs::path& file, const std::string& prefix) {
  const std::string text = ReadBytes(file);
  const std::size_t at = text.find("\n" + prefix);
  ASSERT_NE(at, std::string::npos) << prefix;
  fs::resize_file(file, at + 1);
}
void DropLastLines(const fs::path& file, const std::string& prefix, int n) {
  std::istringstream in(ReadBytes(file));
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  for (auto it = lines.end(); n > 0 && it != lines.begin();)
    if ((--it)->rfind(prefix, 0) == 0) it = lines.erase(it), --n;
  ASSERT_EQ(n, 0) << prefix;
  std::string out;
  for (const std::string& line : lines) out += line + "\n";
  std::ofstream(file, std::ios::binary) << out;
}

// A statement on the project's model database that may hold quoted texts.
void Sql(const fs::path& project, const std::string& sql) {
  const std::string cmd = "sqlite3 '" + (project / "Dravo_0.MDB").string() + "' \"" + sql + "\"";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
}

// An opening of the main raft from x0 to x1 and y 3500 to 4500 mm (level 1, thickness 0, its corners).
std::string OpeningOver(int x0, int x1) {
  const std::string a = std::to_string(x0), b = std::to_string(x1);
  return "insert into RaftSlab (nCeng, lID, nMainRaftId, thick) select 1, 99, lID, 0 from RaftSlab where "
         "nMainRaftId = -1; insert into RaftCornerPoint (RaftID, ptx, pty) values (99, " + a + ", 3500), (99, " +
         b + ", 3500), (99, " + b + ", 4500), (99, " + a + ", 4500);";
}

// 4 KiB of junk over the file from 8 KiB on.
void OverwriteInTheMiddle(const fs::path& file) {
  std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
  f.seekp(8192);
  f << std::string(4096, '\xab');
}

// One bit flipped in the middle of a file.
void FlipAByteInTheMiddle(const fs::path& file) {
  std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
  const auto at = static_cast<std::streamoff>(fs::file_size(file) / 2);
  f.seekg(at);
  const char c = static_cast<char>(f.get());
  f.seekp(at);
  f.put(static_cast<char>(c ^ 1));
}

// Every combination's factors of the superstructure cases (positions 0-7: dead to civil defence) made 0.
std::string NoSuperstructureInTheCombinations() {
  std::string sql = "UPDATE LoadZhuHe SET nFuHao0 = 0";
  for (int k = 1; k < 8; ++k) sql += ", nFuHao" + std::to_string(k) + " = 0";
  return sql;
}

// The copies a last audit left in the audit folder.
void LastAuditCopies(const fs::path& p) {
  fs::create_directories(p / "工程校审");
  for (const char* name : {"Dravo_0.mdb", "Dravo_1.mdb", "dravo.vdb"})
    std::ofstream(p / "工程校审" / name) << "the last audit's copy of " << name;
}

// A copy of the audit example audited once, then its findings file changed by `change`.
void AuditedThen(const fs::path& p, const std::function<void(const fs::path& findings)>& change) {
  RunOn(p, "InitAuditBase\nAuditBase_Run\n");
  const fs::path findings = p / "工程校审" / "JcAuditResult.dat";
  ASSERT_TRUE(fs::exists(fs::path(findings.string() + ".crc")));
  change(findings);
}

// A dead load stored as a text ('12OO' for 1200 kN), and the model's column heights dropped with the
// model marked changed: each case runs in both languages.
void DeadLoadUnreadable(const fs::path& p, fs::path&) {
  Sql(p, "UPDATE Loads SET data0 = '12OO' WHERE data0 = 1200 AND ID = 16");
}
void ColumnHeightDropped(const fs::path& p, fs::path&) {
  DropColumns(p, "ALTER TABLE app_column DROP COLUMN hgh");
  ModelChanged(p);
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
      // The data generated again before the failed run cleared the last results: none are left to keep.
      {.name = "engine-missing-after-generation", .prepare = Nothing, .script = "BaseGenData\nBaseAnalysis\n",
       .message = "No such file or directory）；已没有可用的计算结果，须重新计算", .mayChange = {kResult},
       .withoutEngine = true, .tally = "veza: 2 command(s) run, 1 failed or unknown"},
      {.name = "engine-missing-after-generation-en", .prepare = Nothing, .script = "BaseGenData\nBaseAnalysis\n",
       .message = "No such file or directory); no results of an analysis are left: the analysis must be run again",
       .mayChange = {kResult},
       .options = "--lang en", .withoutEngine = true, .tally = "veza: 2 command(s) run, 1 failed or unknown"},
      // Without its quasi-permanent combination (the raft's fourth row) the start springs stay 0: the run
      // names the missing combination, not the stiffness.
      {.name = "no-quasi-permanent-combination",
       .prepare = [](const fs::path& p,
                     fs::path&) { Sql(p, "DELETE FROM LoadZhuHe WHERE nType = 0; UPDATE ParaNums SET Nums_LoadZhuHe = 3"); },
       .script = "BaseGenData\nBaseAnalysis\n",
       .message = "计算未完成：没有准永久组合；已没有可用的计算结果，须重新计算", .mayChange = {kResult},
       .tally = "veza: 2 command(s) run, 1 failed or unknown"},
      {.name = "no-quasi-permanent-combination-en",
       .prepare = [](const fs::path& p,
                     fs::path&) { Sql(p, "DELETE FROM LoadZhuHe WHERE nType = 0; UPDATE ParaNums SET Nums_LoadZhuHe = 3"); },
       .script = "BaseGenData\nBaseAnalysis\n",
       .message = "The analysis did not finish: there is no quasi-permanent combination; no results of an analysis are "
                  "left: the analysis must be run again",
       .mayChange = {kResult}, .options = "--lang en", .tally = "veza: 2 command(s) run, 1 failed or unknown"},
      {.name = "archive-unwritable",
       .prepare =
           [](const fs::path& p, fs::path&) {
             fs::remove(p / kResult / "dravo.result");
             fs::create_directory(p / kResult / "dravo.result");
           },
       .script = "BaseGenData\nBaseAnalysis\n",
       .message = "dravo.result写入失败：Is a directory"},
      // The basement model asked for in the options and not written: the run ends there (the options
      // dialog stores the choice).
      {.name = "basement-unwritable",
       .prepare = [](const fs::path& p, fs::path&) { fs::create_directory(p / "basement.dat"); },
       .script = "BaseReadData\nBaseAnalysis_Option\ndialog 15285=1 15104\nBaseAnalysis\n",
       .message = "basement.dat：Is a directory；上次的计算结果未改动",
       .mayChange = {std::string(kResult) + "/jcdlg.pre"},
       .tally = "veza: 3 command(s) run, 1 failed or unknown"},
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
      // A table of the model that the read refuses stops the generation before the mesh is made; one
      // of the new mesh after it: the last results stay but for the model and mesh databases, put in
      // place before the read.
      {.name = "read-model-column-missing",
       .prepare = ColumnHeightDropped,
       .script = "BaseGenData\n",
       .message = "模型数据库表\"app_column\"缺少列\"hgh\"，未读取\n基础建模数据未能读入，数据未生成",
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
       .mayChange = kModelMeshesAndStatus},
      {.name = "read-model-column-missing-en",
       .prepare = ColumnHeightDropped,
       .script = "BaseGenData\n",
       .message = "model database table \"app_column\" lacks column \"hgh\": not read\n"
                  "The foundation model could not be read: no data generated",
       .mayChange = kModelAndMeshes,
       .options = "--lang en"},
      // A wall's node index that no list holds (beyond 32 bits, beyond any number a model holds, past
      // the nodes) stops the generation at the model's read, naming table, row, column and the 9 nodes'
      // positions 0 to 8: no signal, the last model, meshes and results stay.
      {.name = "wall-start-node-1e13",
       .prepare = [](const fs::path& p, fs::path&) { Sql(p, "UPDATE app_wall SET nbg = 1e13 WHERE ID = 1"); },
       .script = "BaseGenData\n",
       .message = "模型数据库表\"app_wall\"ID为1的行的列\"nbg\"=10000000000000不是表\"node\"的行号(按ID顺序0至8)，未读取"},
      {.name = "wall-end-node-minus-1e13",
       .prepare = [](const fs::path& p, fs::path&) { Sql(p, "UPDATE app_wall SET ned = -1e13 WHERE ID = 2"); },
       .script = "BaseGenData\n",
       .message = "模型数据库表\"app_wall\"ID为2的行的列\"ned\"=-10000000000000不是表\"node\"的行号(按ID顺序0至8)，未读取"},
      {.name = "wall-start-node-1e308-en",
       .prepare = [](const fs::path& p, fs::path&) { Sql(p, "UPDATE app_wall SET nbg = 1e308 WHERE ID = 1"); },
       .script = "BaseGenData\n",
       .message = "model database table \"app_wall\", row ID 1, column \"nbg\" = 1e+308 is no row of table \"node\" (0 to 8 in ID "
                  "order): not read",
       .options = "--lang en"},
      {.name = "wall-start-node-past-the-nodes",
       .prepare = [](const fs::path& p, fs::path&) { Sql(p, "UPDATE app_wall SET nbg = 999999 WHERE ID = 2"); },
       .script = "BaseGenData\n",
       .message = "模型数据库表\"app_wall\"ID为2的行的列\"nbg\"=999999不是表\"node\"的行号(按ID顺序0至8)，未读取"},
      // A reference to a node that does not exist refuses the read: the generation does not go on with
      // the rows before it.
      {.name = "column-node-that-does-not-exist",
       .prepare = [](const fs::path& p, fs::path&) { Sql(p, "UPDATE app_column SET nj = 999999 WHERE ID = 2"); },
       .script = "BaseGenData\n",
       .message = "模型数据库表\"app_column\"ID为2的行的列\"nj\"=999999不是表\"node\"的行号(按ID顺序0至8)，未读取\n"
                  "基础建模数据未能读入，数据未生成"},
      // A reference that names no row is refused by every reader with its row and column: a definition
      // number no column definition holds (the raft's one column definition is lID 0), a node before
      // the first of the 9 (positions 0 to 8), a pit's main raft that is no raft.
      {.name = "column-definition-that-does-not-exist",
       .prepare = [](const fs::path& p, fs::path&) { Sql(p, "UPDATE app_column SET kind = 7 WHERE ID = 2"); },
       .script = "BaseGenData\n",
       .message = "模型数据库表\"app_column\"ID为2的行的列\"kind\"=7不是表\"DEF_column\"中任何一行的\"lID\"，未读取"},
      {.name = "grid-line-negative-node-en",
       .prepare = [](const fs::path& p, fs::path&) { Sql(p, "UPDATE iwag SET nbg = -1 WHERE ID = 3"); },
       .script = "BaseGenData\n",
       .message = "model database table \"iwag\", row ID 3, column \"nbg\" = -1 is no row of table \"node\" (0 to 8 in ID "
                  "order): not read",
       .options = "--lang en"},
      {.name = "reread-column-definition-that-does-not-exist",
       .prepare = [](const fs::path& p, fs::path&) { Sql(p, "UPDATE app_column SET kind = 7 WHERE ID = 2"); },
       .script = "label DRAVO_BUILDING\ndravo_read\n",
       .message = "模型数据库表\"app_column\"ID为2的行的列\"kind\"=7不是表\"DEF_column\"中任何一行的\"lID\"，未读取，未重读数据，"
                  "模型数据库和模型文件未改动"},
      {.name = "reread-main-raft-that-does-not-exist-en",
       .prepare = [](const fs::path& p, fs::path&) { Sql(p, "UPDATE RaftSlab SET nMainRaftId = 5 WHERE ID = 1"); },
       .script = "label DRAVO_BUILDING\ndravo_read\n",
       .message = "model database table \"RaftSlab\", row ID 1, column \"nMainRaftId\" = 5 names no row of table "
                  "\"RaftSlab\" by \"lID\": not read: the data were not re-read",
       .options = "--lang en"},
      // An integer parameter beyond the integers (1e308, 3e9) is refused with its row and its switch's
      // range, not converted.
      {.name = "parameter-beyond-the-integers",
       .prepare = [](const fs::path& p, fs::path&) { Sql(p, "UPDATE CalPara SET strValue = '1e308' WHERE ID = 253"); },
       .script = "BaseGenData\n",
       .message = "模型数据库表\"CalPara\"ID为253的行的列\"strValue\"(参数JcPara/nGrid3D)的值\"1e308\"不是0至1之间的整数，未读取"},
      {.name = "parameter-beyond-the-integers-en",
       .prepare = [](const fs::path& p, fs::path&) { Sql(p, "UPDATE CalPara SET strValue = '3000000000' WHERE ID = 78"); },
       .script = "BaseGenData\n",
       .message = "model database table \"CalPara\", row ID 78, column \"strValue\" (parameter RaftCalPara/nKMETHOD) holds "
                  "\"3000000000\", not a whole number from 0 to 1: not read",
       .options = "--lang en"},
      // A model-database value beyond what its meaning allows is refused with its table, row and column:
      // loads of a case beyond ±1e8 kN or kN·m, a negative soil factor, an angle beyond a turn, a grid
      // line on an axis that does not exist, a deleted grid-line row (the lines after it would shift,
      // their "lID" no longer their position).
      {.name = "node-load-1e13",
       .prepare = [](const fs::path& p, fs::path&) { Sql(p, "UPDATE Loads SET data3 = 1e13 WHERE ID = 1"); },
       .script = "BaseGenData\n",
       .message = "模型数据库表\"Loads\"ID为1的行的列\"data3\"=1e+13不在-1e+08至1e+08之间，未读取"},
      {.name = "node-load-beyond-the-integers",
       .prepare = [](const fs::path& p, fs::path&) { Sql(p, "UPDATE Loads SET data9 = 2147483647 WHERE ID = 2"); },
       .script = "BaseGenData\n",
       .message = "模型数据库表\"Loads\"ID为2的行的列\"data9\"=2.14748e+09不在-1e+08至1e+08之间，未读取"},
      {.name = "grid-line-load-minus-1e13-en",
       .prepare = [](const fs::path& p, fs::path&) { Sql(p, "UPDATE LoadsLine SET data5 = -1e13 WHERE ID = 3"); },
       .script = "BaseGenData\n",
       .message = "model database table \"LoadsLine\", row ID 3, column \"data5\" = -1e+13 is outside -1e+08 to 1e+08: not read",
       .options = "--lang en"},
      {.name = "raft-width-factor-negative",
       .prepare = [](const fs::path& p, fs::path&) { Sql(p, "UPDATE RaftSlab SET amb = -1 WHERE ID = 1"); },
       .script = "BaseGenData\n",
       .message = "模型数据库表\"RaftSlab\"ID为1的行的列\"amb\"=-1小于0，未读取"},
      {.name = "load-point-angle-1e13",
       .prepare = [](const fs::path& p, fs::path&) { Sql(p, "UPDATE Points_Load SET Ang = 1e13 WHERE ID = 2"); },
       .script = "BaseGenData\n",
       .message = "模型数据库表\"Points_Load\"ID为2的行的列\"Ang\"=1e+13不在-360至360之间，未读取"},
      {.name = "column-angle-1e13",
       .prepare = [](const fs::path& p, fs::path&) { Sql(p, "UPDATE app_column SET ang = 1e13 WHERE ID = 1"); },
       .script = "BaseGenData\n",
       .message = "模型数据库表\"app_column\"ID为1的行的列\"ang\"=1e+13不在-360至360之间，未读取"},
      {.name = "grid-line-axis-past-the-axes",
       .prepare = [](const fs::path& p, fs::path&) { Sql(p, "UPDATE iwag SET nAxis = 999999 WHERE ID = 2"); },
       .script = "BaseGenData\n",
       .message = "模型数据库表\"iwag\"ID为2的行的列\"nAxis\"=999999不是已有轴线的编号，未读取"},
      {.name = "first-grid-line-deleted",
       .prepare = [](const fs::path& p, fs::path&) { Sql(p, "DELETE FROM iwag WHERE ID = 1"); },
       .script = "BaseGenData\n",
       .message = "模型数据库表\"iwag\"ID为2的行的列\"lID\"=1不是该行的序号0（其前的行已删除），未读取"},
      {.name = "grid-line-row-deleted-en",
       .prepare = [](const fs::path& p, fs::path&) { Sql(p, "DELETE FROM iwag WHERE ID = 5"); },
       .script = "BaseGenData\n",
       .message = "model database table \"iwag\", row ID 6, column \"lID\" = 5 is not the row's position 4 (rows before it were deleted): not read",
       .options = "--lang en"},
      // Combinations that leave out every superstructure case (made after a failed read) while the
      // building has superstructure loads: the analysis refuses them rather than design for no load.
      {.name = "combinations-without-the-superstructure",
       .prepare = [](const fs::path& p, fs::path&) { Sql(p, NoSuperstructureInTheCombinations()); },
       .script = "BaseGenData\n",
       .message = "模型数据库表\"LoadZhuHe\"的荷载组合中没有上部结构的荷载工况，而上部结构有荷载：荷载组合未读取，请重新生成荷载组合"},
      {.name = "combinations-without-the-superstructure-en",
       .prepare = [](const fs::path& p, fs::path&) { Sql(p, NoSuperstructureInTheCombinations()); },
       .script = "BaseGenData\n",
       .message = "the load combinations of model database table \"LoadZhuHe\" hold no superstructure load case while the "
                  "superstructure has loads: the combinations not read; generate them again",
       .options = "--lang en"},
      // A result archive whose bytes changed after it was written (one bit of a value) differs from its
      // check file and is not read.
      {.name = "result-archive-changed",
       .prepare = [](const fs::path& p, fs::path&) { FlipAByteInTheMiddle(p / kResult / "dravo.result"); },
       .script = "BaseReadData\n",
       .message = "dravo.result已损坏：其CRC-32校验值",
       .mayChange = {std::string(kResult) + "/dravo.ini"}},  // the results marked not read
      {.name = "result-archive-cut-en",
       .prepare = [](const fs::path& p, fs::path&) {
         const fs::path a = p / kResult / "dravo.result";
         fs::resize_file(a, fs::file_size(a) - 1);
       },
       .script = "BaseReadData\n",
       .message = "dravo.result is damaged: it holds ",
       .mayChange = {std::string(kResult) + "/dravo.ini"},
       .options = "--lang en"},
      {.name = "result-archive-check-file-not-one",
       .prepare = [](const fs::path& p, fs::path&) { std::ofstream(p / kResult / "dravo.result.crc") << "junk\n"; },
       .script = "BaseReadData\n",
       .message = "dravo.result已损坏：其校验文件",
       .mayChange = {std::string(kResult) + "/dravo.ini"}},
      // Plate rows the mesh database refuses part way (stored beside the read of the mesh): the
      // generation fails, and the last model, meshes and results stay.
      {.name = "mesh-rows-refused",
       .prepare =
           [](const fs::path& p, fs::path& program) {
             program = p.parent_path() / "bin";
             ProgramFolderWithMeshTemplateColumnDropped(
                 program,
                 "DROP TABLE Elem_Data; CREATE TABLE Elem_Data (ID INTEGER PRIMARY KEY AUTOINCREMENT, nPoint_0 INTEGER "
                 "DEFAULT 0, nPoint_1 INTEGER DEFAULT 0, nPoint_2 INTEGER DEFAULT 0, nPoint_3 INTEGER DEFAULT 0, nPoly "
                 "INTEGER DEFAULT 0, nSection INTEGER DEFAULT 0, fPadd SINGLE DEFAULT 0, fLoad_Dead SINGLE DEFAULT 0, "
                 "fLoad_Live SINGLE DEFAULT 0, nIn_Poly INTEGER DEFAULT 0, nRaft_CT_DJ INTEGER DEFAULT 0, nHouJiaoDai "
                 "INTEGER DEFAULT 0, nCT_DJ INTEGER DEFAULT 0, nRaft INTEGER DEFAULT 0, CHECK (ID < 50))");
             ModelChanged(p);
           },
       .script = "BaseGenData\n",
       .message = "网格划分失败：insert into Elem_Data: CHECK constraint failed",
       .mayChange = {std::string(kResult) + "/dravo.ini"}},
      {.name = "model-truncated",
       .prepare = [](const fs::path& p, fs::path&) { fs::resize_file(p / "Dravo_0.MDB", 100000); },
       .script = "BaseGenData\nBaseAnalysis\n",
       .message = "已损坏，无法生成数据"},
      {.name = "model-truncated-english",
       .prepare = [](const fs::path& p, fs::path&) { fs::resize_file(p / "Dravo_0.MDB", 100000); },
       .script = "BaseGenData\nBaseAnalysis\n",
       .message = "Dravo_0.MDB is damaged: no data generated: ",
       .options = "--lang en"},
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
      // The geological file the model names is gone: named with the reason, not taken for "no
      // geological data" (the given springs and no settlement).
      {.name = "geology-missing",
       .prepare = [](const fs::path& p, fs::path&) { fs::remove(p / "geology.txt"); },
       .script = "BaseGenData\n",
       .message = "geology.txt：No such file or directory，未读取，数据未生成",
       .example = "footings",
       .analysed = false},
      // A superstructure file whose every line reads but that is cut short is no whole structure:
      // the re-read refuses it before the import empties the model, and the save after it is not run.
      {.name = "qel-cut-before-columns",
       .prepare = [](const fs::path& p, fs::path&) { CutBefore(p / "footings.qel", "COLM"); },
       .script = "label DRAVO_BUILDING\ndravo_read\ndravo_save\n",
       .message = "footings.qel”不完整（有标准层但没有楼层（LEVEL记录）），未重读数据，模型数据库和模型文件未改动",
       .example = "footings",
       .analysed = false},
      // A number no building holds in the superstructure file (a column angle, a node's coordinate):
      // the re-read names the line and changes nothing; nothing after it runs, nothing hangs.
      {.name = "qel-column-angle-1e308",
       .prepare = [](const fs::path& p, fs::path&) { ReplaceLine(p / "footings.qel", 32, "COLM 1 1 0 0 0 1e308 0 0"); },
       .script = "label DRAVO_BUILDING\ndravo_read\ndravo_save\n",
       .message = "footings.qel”第32行有误：数值超过1e12，不是建筑中可能有的值",
       .example = "footings",
       .analysed = false},
      {.name = "qel-node-x-1e13",
       .prepare = [](const fs::path& p, fs::path&) { ReplaceLine(p / "footings.qel", 6, "JD 1e13 0 2"); },
       .script = "label DRAVO_BUILDING\ndravo_read\ndravo_save\n",
       .message = "footings.qel”第6行有误：数值超过1e12，不是建筑中可能有的值",
       .example = "footings",
       .analysed = false},
      // Under --keep-going the commands on the model after a failed read refuse: the combinations are
      // not written from no building load (the model database stays as it was).
      {.name = "keep-going-after-a-failed-read",
       .prepare = [](const fs::path& p, fs::path&) { fs::resize_file(p / "中间数据" / "dsnjc.data", 100); },
       .script = "label DRAVO_BUILDING\ndravo_read\ndravo_setloadzhuhe\n",
       .message = "dravo_setloadzhuhe：本次会话的读入（dravo_read）失败，没有可用的基础模型，未执行",
       .mayChange = {"基础计算及结果输出EU/dravo.ini"},  // the results marked stale before the read
       .example = "footings",
       .analysed = false,
       .options = "--code ec --keep-going",
       .tally = "veza: 2 command(s) run, 2 failed or unknown"},
      {.name = "keep-going-after-a-failed-read-en",
       .prepare = [](const fs::path& p, fs::path&) { fs::resize_file(p / "中间数据" / "dsnjc.data", 100); },
       .script = "label DRAVO_BUILDING\ndravo_read\ndravo_save\n",
       .message = "dravo_save: the read of this session (dravo_read) failed, so there is no model to work on: not run",
       .mayChange = {std::string(kResult) + "/dravo.ini"},
       .example = "footings",
       .analysed = false,
       .options = "--lang en --keep-going",
       .tally = "veza: 2 command(s) run, 2 failed or unknown"},
      {.name = "qel-floors-above-cut-en",
       .prepare = [](const fs::path& p, fs::path&) { DropLastLines(p / "footings.qel", "UPFLR ", 4); },
       .script = "label DRAVO_BUILDING\ndravo_read\ndravo_save\n",
       .message = "footings.qel\" is not whole (storey 1 gives the floors above for 5 of its 9 nodes (UPFLR records))",
       .example = "footings",
       .analysed = false,
       .options = "--lang en"},
      // A text where a number is read (dead load '12OO' for 1200 kN) would read 0: the pass fails,
      // naming table, row and column, and the last results stay.
      {.name = "dead-load-unreadable",
       .prepare = DeadLoadUnreadable,
       .script = "BaseGenData\nBaseAnalysis\n",
       .message = "模型数据库表\"Loads\"ID为16的行的列\"data0\"不是有效数值，未读取\n基础建模数据未能读入，数据未生成"},
      {.name = "dead-load-unreadable-en",
       .prepare = DeadLoadUnreadable,
       .script = "BaseGenData\nBaseAnalysis\n",
       .message = "model database table \"Loads\", row ID 16, column \"data0\" is not a valid number: not read\n"
                  "The foundation model could not be read: no data generated",
       .options = "--lang en"},
      // The re-read of the model: a text where it reads a number, a column of a condition or of a
      // row it writes back into the template's table, a page overwritten in the middle.
      {.name = "reread-pile-capacity-unreadable",
       .prepare = [](const fs::path& p, fs::path&) { Sql(p, "UPDATE DEF_PILE SET F0 = '2OOO' WHERE ID = 1"); },
       .script = "label DRAVO_BUILDING\ndravo_read\ndravo_save\n",
       .message = "Dravo_0.MDB”表\"DEF_PILE\"ID为1的行的列\"F0\"不是有效数值，未重读数据，模型数据库和模型文件未改动",
       .example = "footings",
       .analysed = false},
      {.name = "reread-raft-of-corners-missing",
       .prepare = [](const fs::path& p, fs::path&) { DropColumns(p, "ALTER TABLE RaftCornerPoint DROP COLUMN RaftID"); },
       .script = "label DRAVO_BUILDING\ndravo_read\ndravo_save\n",
       .message = "表\"RaftCornerPoint\"缺少列\"RaftID\"，未重读数据"},
      {.name = "reread-cap-outline-step-missing",
       .prepare = [](const fs::path& p, fs::path&) { DropColumns(p, "ALTER TABLE dais_pt DROP COLUMN nstep"); },
       .script = "label DRAVO_BUILDING\ndravo_read\ndravo_save\n",
       .message = "表\"dais_pt\"缺少列\"nstep\"，未重读数据",
       .example = "footings",
       .analysed = false},
      // The pile length of the caps' piles is read by no reader of the re-read, only written back
      // with the rest of its row: the template's column missing from the file is refused too.
      {.name = "reread-pile-length-and-capacity-missing-en",
       .prepare =
           [](const fs::path& p, fs::path&) {
             DropColumns(p, "ALTER TABLE app_Pile DROP COLUMN idaispilelen; ALTER TABLE DEF_PILE DROP COLUMN F0");
           },
       .script = "label DRAVO_BUILDING\ndravo_read\ndravo_save\n",
       .message = "Dravo_0.MDB\" cannot be read (table \"DEF_PILE\" lacks column \"F0\"; table \"app_Pile\" lacks column "
                  "\"idaispilelen\"): the data were not re-read",
       .example = "footings",
       .analysed = false,
       .options = "--lang en"},
      {.name = "reread-damaged-in-the-middle-en",
       .prepare = [](const fs::path& p, fs::path&) { OverwriteInTheMiddle(p / "Dravo_0.MDB"); },
       .script = "label DRAVO_BUILDING\ndravo_read\ndravo_save\n",
       .message = "Dravo_0.MDB\" cannot be read (it is damaged): the data were not re-read",
       .example = "footings",
       .analysed = false,
       .options = "--lang en"},
      {.name = "model-damaged-in-the-middle",
       .prepare = [](const fs::path& p, fs::path&) { OverwriteInTheMiddle(p / "Dravo_0.MDB"); },
       .script = "BaseGenData\nBaseAnalysis\n",
       .message = "已损坏，无法生成数据"},
      // "Close" and "SGTDrawAsux" close the session's results: the result commands after them say so.
      {.name = "closed-then-footing-pressure",
       .prepare = Nothing,
       .script = "BaseReadData\nSGTDrawAsux\nDujiPress\n",
       .message = "没有可显示的计算结果：SGTDrawAsux已关闭本次的计算结果，请重新读入（BaseReadData）或在新的会话中显示",
       .example = "footings",
       .tally = "veza: 3 command(s) run, 1 failed or unknown"},
      {.name = "closed-then-footing-reports-en",
       .prepare = Nothing,
       .script = "BaseReadData\nClose\nAllDujiTxt\n",
       .message = "There are no results to show: Close closed the results of this session; read them again "
                  "(BaseReadData) or show them in a new session",
       .example = "footings",
       .options = "--lang en",
       .tally = "veza: 3 command(s) run, 1 failed or unknown"},
      // Stale results, the session lock.
      // A re-read rewrites the model database: the results of the model before are not shown as its.
      {.name = "reread-marks-results-stale",
       .prepare = [](const fs::path& p, fs::path&) { RunOn(p, "dravo_read\n"); },
       .script = "OutputResult_script\n",
       .message = "没有可显示的计算结果",
       .example = "footings"},
      // The mesh replaced, then the read refused: a later session finds the results marked.
      {.name = "failed-generation-marks-results-stale",
       .prepare =
           [](const fs::path& p, fs::path&) {
             // The new mesh cannot be read back: the generation fails after it began to replace files.
             const fs::path program = p.parent_path() / "bin";
             ProgramFolderWithMeshTemplateColumnDropped(program, "ALTER TABLE Elem_Point DROP COLUMN pt0_z");
             ModelChanged(p);
             int status = -1;
             const std::string out = Veza(program, p, "BaseGenData\n", status);
             ASSERT_EQ(status, 1) << out;
             ASSERT_NE(ReadBytes(p / kResult / "dravo.ini").find("CalculateOK=0"), std::string::npos);
           },
       .script = "label DRAVO_RESULT\nBaseReadData\nOutputResult_script\n",
       .message = "没有可显示的计算结果",
       .options = "--keep-going",
       .tally = "veza: 2 command(s) run, 2 failed or unknown"},
      // The review document cannot be written (a folder in its place): the converter's failure fails
      // the command with its message.
      {.name = "review-document-unwritable",
       .prepare = [](const fs::path& p, fs::path&) { fs::create_directory(p / kResult / "ExpCalcBook_Base.docx"); },
       .script = "ReportDoc\n",
       .message = "ExpCalcBook_Base.docx未能生成：qelOfficeReport: ",
       .mayChange = {std::string(kResult) + "/ExpCalcBook_Base.xml"}},
      // A compression modulus no soil has: refused by its borehole and layer before anything is written.
      {.name = "geology-negative-modulus",
       .prepare = [](const fs::path& p, fs::path&) { ReplaceLine(p / "geology.txt", 7, "2 -8.0 -8 19.0 0.6 15.0 20.0"); },
       .script = "BaseGenData\n",
       .message = "层的压缩模量Es=-8 MPa不可能（应大于0且不大于200000 MPa），未读取，数据未生成",
       .example = "footings",
       .analysed = false},
      // Files the system makes are made at their names, never through a link planted there; what
      // is read is a regular file, named inside the project or by the user.
      {.name = "engine-input-planted-link",
       .prepare = PlantEngineInputLink,
       .script = "BaseAnalysis\n",
       .message = "计算输入文件未能写出：",
       .mayChange = kStatusAndEngineInput},
      {.name = "engine-input-planted-link-english",
       .prepare = PlantEngineInputLink,
       .script = "BaseAnalysis\n",
       .message = "The analysis did not finish: the analysis input was not written: ",
       .mayChange = kStatusAndEngineInput,
       .options = "--lang en"},
      // A link to a file that is there: the engine would analyse that file.
      {.name = "engine-input-link-to-a-file",
       .prepare =
           [](const fs::path& p, fs::path&) {
             const fs::path input = p / kResult / "中间数据" / "CAL_MID.dat";
             fs::remove(input);
             std::ofstream(p / "planted.dat") << "x";
             fs::create_symlink(p / "planted.dat", input);
           },
       .script = "BaseAnalysis\n",
       .message = "CAL_MID.dat：Too many levels of symbolic links",
       .mayChange = kStatusAndEngineInput},
      {.name = "geology-attach-through-a-dangling-link",
       .prepare =
           [](const fs::path& p, fs::path&) {
             fs::copy_file(p / "geology.txt", p.parent_path() / "outside.txt");
             fs::create_directory(p / "sub");
             fs::create_symlink(p / "sub" / "planted.txt", p / "outside.txt");
           },
       .script = "Geology_Attach ../outside.txt\n",
       .message = "文件未能复制到工程文件夹：",
       .example = "footings",
       .analysed = false},
      {.name = "geology-attach-device", .prepare = Nothing, .script = "Geology_Attach /dev/zero\n",
       .message = "地质资料未接入：不是普通文件：Z:\\dev\\zero", .example = "footings", .analysed = false},
      {.name = "stored-geology-name-leaves-the-project",
       .prepare =
           [](const fs::path& p, fs::path&) {
             ASSERT_EQ(std::system(("sqlite3 '" + (p / "Dravo_0.MDB").string() +
                                    "' \"update ver set strPath='..\\..\\geology.txt'\"").c_str()),
                       0);
           },
       .script = "BaseGenData\n",
       .message = "模型中记录的文件名含\"..\"，指向工程文件夹之外，未读取，数据未生成",
       .example = "footings",
       .analysed = false},
      // A geological file the model names and that is not read is named with the reason; a name
      // outside the project folder is refused as one that climbs out of it is.
      {.name = "stored-geology-file-a-folder",
       .prepare =
           [](const fs::path& p, fs::path&) {
             fs::remove(p / "geology.txt");
             fs::create_directory(p / "geology.txt");
           },
       .script = "BaseGenData\n",
       .message = "geology.txt：Is a directory，未读取，数据未生成",
       .example = "footings",
       .analysed = false},
      {.name = "stored-geology-file-outside-the-project",
       .prepare =
           [](const fs::path& p, fs::path&) {
             fs::copy_file(p / "geology.txt", p.parent_path() / "outside.txt");
             Sql(p, "update ver set strPath='" + WideToUtf8(ToWindowsPath((p.parent_path() / "outside.txt").string())) + "'");
           },
       .script = "BaseGenData\n",
       .message = "outside.txt：模型中记录的文件不在工程文件夹",
       .example = "footings",
       .analysed = false},
      // An automatic placement before the model is read in the session has nothing to place on.
      {.name = "footing-auto-without-read",
       .prepare = Nothing,
       .script = "label DRAVO_BUILDING\ndravo_dj_auto\n",
       .message = "dravo_dj_auto：当前没有读入基础模型，请先读入模型（dravo_read）",
       .example = "footings",
       .analysed = false},
      {.name = "cap-auto-without-read-en",
       .prepare = Nothing,
       .script = "label DRAVO_BUILDING\ndravo_dais_auto\n",
       .message = "dravo_dais_auto: the session holds no foundation model: read the model first (dravo_read)",
       .example = "caps",
       .analysed = false,
       .options = "--lang en"},
      // Generating combinations before the read leaves the model as it was and says so.
      {.name = "combinations-without-read-ec",
       .prepare = Nothing,
       .script = "dravo_setloadzhuhe\n",
       .message = "dravo_setloadzhuhe：当前没有读入基础模型，请先读入模型（dravo_read）",
       .example = "footings",
       .analysed = false,
       .options = "--code ec"},
      // Messages that name the real cause.
      // The audit's copy of the model cannot be written (a folder in its place): the project was
      // analysed, and the message names the copy and the system's reason.
      {.name = "audit-copy-unwritable",
       .prepare = [](const fs::path& p, fs::path&) { fs::create_directories(p / "工程校审" / "Dravo_0.mdb"); },
       .script = "InitAuditBase\n",
       .message = "工程校审：Is a directory",  // "模型数据初始化失败：文件…未能复制到工程校审文件夹…工程校审：…"
       .mayChange = {"工程校审"}},
      // The second copy not made: the first is not put in place either.
      {.name = "audit-second-copy-unwritable",
       .prepare =
           [](const fs::path& p, fs::path&) {
             fs::create_directories(p / "工程校审" / "Dravo_1.mdb");
             std::ofstream(p / "工程校审" / "Dravo_0.mdb") << "the last audit's copy";
           },
       .script = "InitAuditBase\n",
       .message = "Dravo_1.mdb未能复制到工程校审文件夹",
       .mayChange = {"工程校审/JcAuditSetting.dat"}},
      // The drawing model's copy cannot be put in place, or the drawing model does not read: the last
      // audit's copies stay as they were.
      {.name = "audit-drawing-copy-unwritable",
       .prepare =
           [](const fs::path& p, fs::path&) {
             LastAuditCopies(p);
             fs::remove(p / "工程校审" / "dravo.vdb");
             fs::create_directories(p / "工程校审" / "dravo.vdb");
           },
       .script = "InitAuditBase\n",
       .message = "dravo.vdb未能复制到工程校审文件夹",
       .mayChange = {"工程校审/JcAuditSetting.dat"}},
      {.name = "audit-drawing-model-damaged",
       .prepare =
           [](const fs::path& p, fs::path&) {
             LastAuditCopies(p);
             std::ofstream(p / kResult / "dravo.vdb", std::ios::binary) << std::string(8192, 'x');
           },
       .script = "InitAuditBase\n",
       .message = "模型数据初始化失败",
       .mayChange = {"工程校审/JcAuditSetting.dat"}},
      // A report pick by a tag the view does not show (the punching view tags no footing) writes nothing.
      {.name = "report-pick-fits-nothing",
       .prepare = Nothing,
       .script = "BaseReadData\nColumnPunch\nOutputMemberInfoTxt\npick xdata:qz_Duji=0\npick cancel\n",
       .message = "xdata:qz_Duji=0 fits no pickable entity of the view: nothing picked",
       .mayChange = {std::string(kResult) + "/QEL-F柱墙冲切图.dwv"},  // the punching view's cached picture
       .tally = "veza: 3 command(s) run, 1 failed or unknown"},
      // A table the model holds, dropped, is never read as empty (the walls and their loads left out):
      // the generation fails naming it, and no database text reaches the log.
      {.name = "model-table-dropped",
       .prepare = [](const fs::path& p, fs::path&) { Sql(p, "DROP TABLE app_wall"); },
       .script = "BaseGenData\n",
       .message = "网格划分失败：模型数据库缺少表\"app_wall\"，未读取"},
      {.name = "model-table-dropped-en",
       .prepare = [](const fs::path& p, fs::path&) { Sql(p, "DROP TABLE app_wall"); },
       .script = "BaseGenData\n",
       .message = "Meshing failed: model database lacks table \"app_wall\": not read",
       .options = "--lang en"},
      // The superstructure loads of the analysed model multiplied by a tool (not the modeller, which marks
      // its changes): the last results are of another model, and no reader of results takes them.
      {.name = "outside-edit-then-read-results",
       .prepare = [](const fs::path& p, fs::path&) { Sql(p, "UPDATE Loads SET data0 = data0 * 1.5"); },
       .script = "BaseReadData\n",
       .message = "模型已更改：基础模型数据库在上次生成数据后已改动，上次计算结果与模型不符，未读入"},
      {.name = "outside-edit-then-read-results-en",
       .prepare = [](const fs::path& p, fs::path&) { Sql(p, "UPDATE Loads SET data0 = data0 * 1.5"); },
       .script = "BaseReadData\n",
       .message = "The model has changed: the model database changed after the data were last generated, so the last results do not belong to the model and were not read", .options = "--lang en"},
      {.name = "outside-edit-then-reports",
       .prepare = [](const fs::path& p, fs::path&) { Sql(p, "UPDATE Loads SET data0 = data0 * 1.5"); },
       .script = "OutputResult_script\n",
       .message = "模型已更改：基础模型数据库在上次生成数据后已改动"},
      {.name = "outside-edit-then-result-database",
       .prepare = [](const fs::path& p, fs::path&) { Sql(p, "UPDATE Loads SET data0 = data0 * 1.5"); },
       .script = "dravo1\n",
       .message = "模型已更改：基础模型数据库在上次生成数据后已改动"},
      {.name = "outside-edit-then-recalculate-steel",
       .prepare = [](const fs::path& p, fs::path&) { Sql(p, "UPDATE Loads SET data0 = data0 * 1.5"); },
       .script = "ReCalcuSteelBar\n",
       .message = "模型已更改：基础模型数据库在上次生成数据后已改动"},
      {.name = "outside-edit-then-save-results",
       .prepare = [](const fs::path& p, fs::path&) { Sql(p, "UPDATE Loads SET data0 = data0 * 1.5"); },
       .script = "DRAVO_Result_Save\n",
       .message = "模型已更改：基础模型数据库在上次生成数据后已改动，上次计算结果与模型不符，未读入"},
      {.name = "outside-edit-then-save-results-en",
       .prepare = [](const fs::path& p, fs::path&) { Sql(p, "UPDATE Loads SET data0 = data0 * 1.5"); },
       .script = "DRAVO_Result_Save\n",
       .message = "The model has changed: the model database changed after the data were last generated", .options = "--lang en"},
      {.name = "outside-edit-then-audit",
       .prepare = [](const fs::path& p, fs::path&) { Sql(p, "UPDATE Loads SET data0 = data0 * 1.5"); },
       .script = "InitAuditBase\n",
       .message = "模型已更改：基础模型数据库在上次生成数据后已改动，上次计算结果与模型不符，未读入"},
      {.name = "outside-edit-then-audit-en",
       .prepare = [](const fs::path& p, fs::path&) { Sql(p, "UPDATE Loads SET data0 = data0 * 1.5"); },
       .script = "AuditBase_Run\n",
       .message = "The model has changed: the model database changed after the data were last generated", .options = "--lang en"},
      {.name = "outside-edit-then-moment-view",
       .prepare = [](const fs::path& p, fs::path&) { Sql(p, "UPDATE Loads SET data0 = data0 * 1.5"); },
       .script = "DrawSlabMx\n",
       .message = "模型已更改：基础模型数据库在上次生成数据后已改动"},
      // The audit's findings cut, deleted, changed by a byte or by one digit are never shown as fewer or
      // other findings: the command fails naming the file and why. An audit of a project never analysed
      // is refused and leaves no folder behind.
      {.name = "audit-findings-cut",
       .prepare = [](const fs::path& p, fs::path&) {
         AuditedThen(p, [](const fs::path& f) { fs::resize_file(f, fs::file_size(f) / 2); });
       },
       .script = "InitAuditBase\nShowResult_Pile\n",
       .message = "JcAuditResult.dat已损坏：文件长",
       .mayChange = {"工程校审"}, .example = "audit", .analysed = false,
       .tally = "veza: 2 command(s) run, 1 failed or unknown"},
      {.name = "audit-findings-deleted-en",
       .prepare = [](const fs::path& p, fs::path&) { AuditedThen(p, [](const fs::path& f) { fs::remove(f); }); },
       .script = "InitAuditBase\nShowResult_AllBase\n",
       .message = "JcAuditResult.dat is not there): run the audit first (AuditBase_Run)",
       .mayChange = {"工程校审"}, .example = "audit", .analysed = false, .options = "--lang en",
       .tally = "veza: 2 command(s) run, 1 failed or unknown"},
      {.name = "audit-findings-byte-flipped",
       .prepare = [](const fs::path& p, fs::path&) {
         AuditedThen(p, [](const fs::path& f) {
           std::string bytes = ReadBytes(f);
           bytes[bytes.size() / 2] ^= 0x01;
           std::ofstream(f, std::ios::binary) << bytes;
         });
       },
       .script = "InitAuditBase\nShowResult_Raft\n",
       .message = "JcAuditResult.dat已损坏：内容与校验文件不符，未读取",
       .mayChange = {"工程校审"}, .example = "audit", .analysed = false,
       .tally = "veza: 2 command(s) run, 1 failed or unknown"},
      {.name = "audit-findings-one-digit",
       .prepare = [](const fs::path& p, fs::path&) {
         AuditedThen(p, [](const fs::path& f) {
           std::string bytes = ReadBytes(f);
           const std::size_t at = bytes.find("2500.0");
           ASSERT_NE(at, std::string::npos);
           bytes[at] = '1';
           std::ofstream(f, std::ios::binary) << bytes;
         });
       },
       .script = "InitAuditBase\nShowResult_Pile\n",
       .message = "JcAuditResult.dat已损坏：内容与校验文件不符，未读取",
       .mayChange = {"工程校审"}, .example = "audit", .analysed = false,
       .tally = "veza: 2 command(s) run, 1 failed or unknown"},
      {.name = "audit-of-a-project-never-analysed",
       .prepare = Nothing,
       .script = "InitAuditBase\n",
       .message = "模型数据初始化失败，请先进行基础计算",
       .analysed = false},
      // Stored numbers no building holds (a raft 1 km thick, a load factor of 2147483647, a pile of
      // -1500 kN capacity or -12 m length) are refused naming table, row, column, value and range,
      // by the generation and the modeller's read alike.
      {.name = "raft-1km-thick",
       .prepare = [](const fs::path& p, fs::path&) { Sql(p, "UPDATE RaftSlab SET thick = 999999 WHERE ID = 1"); },
       .script = "BaseGenData\n",
       .message = "模型数据库表\"RaftSlab\"ID为1的行的列\"thick\"=999999不在-100000至100000 mm之间，未读取",
       .example = "raft"},
      {.name = "raft-dead-load-beyond",
       .prepare = [](const fs::path& p, fs::path&) { Sql(p, "UPDATE RaftSlab SET FLD = 2147483647 WHERE ID = 1"); },
       .script = "BaseGenData\n",
       .message = "模型数据库表\"RaftSlab\"ID为1的行的列\"FLD\"=2147483647不在-100000000至100000000 kN/m²之间，未读取",
       .example = "raft"},
      {.name = "column-width-negative",
       .prepare = [](const fs::path& p, fs::path&) { Sql(p, "UPDATE DEF_column SET b = -1 WHERE ID = 1"); },
       .script = "BaseGenData\n",
       .message = "模型数据库表\"DEF_column\"ID为1的行的列\"b\"=-1不在0至20000 mm之间，未读取",
       .example = "raft"},
      {.name = "column-depth-beyond",
       .prepare = [](const fs::path& p, fs::path&) { Sql(p, "UPDATE DEF_column SET h = 2147483647 WHERE ID = 1"); },
       .script = "BaseGenData\n",
       .message = "模型数据库表\"DEF_column\"ID为1的行的列\"h\"=2147483647不在0至20000 mm之间，未读取",
       .example = "raft"},
      {.name = "wall-thickness-beyond",
       .prepare = [](const fs::path& p, fs::path&) { Sql(p, "UPDATE DEF_wall SET lW = 2147483647 WHERE ID = 1"); },
       .script = "BaseGenData\n",
       .message = "模型数据库表\"DEF_wall\"ID为1的行的列\"lW\"=2147483647不在0至5000 mm之间，未读取",
       .example = "raft"},
      {.name = "wall-eccentricity-beyond",
       .prepare = [](const fs::path& p, fs::path&) { Sql(p, "UPDATE app_wall SET ec = 2147483647 WHERE ID = 1"); },
       .script = "BaseGenData\n",
       .message = "模型数据库表\"app_wall\"ID为1的行的列\"ec\"=2147483647不在-5000至5000 mm之间，未读取",
       .example = "raft"},
      {.name = "combination-factor-beyond",
       .prepare = [](const fs::path& p, fs::path&) { Sql(p, "UPDATE LoadZhuHe SET XiShu_1_0 = 2147483647 WHERE ID = 1"); },
       .script = "BaseGenData\n",
       .message = "模型数据库表\"LoadZhuHe\"ID为1的行的列\"XiShu_1_0\"=2147483647不在-100至100之间，未读取",
       .example = "raft"},
      {.name = "pile-capacity-negative",
       .prepare = [](const fs::path& p, fs::path&) { Sql(p, "UPDATE DEF_PILE SET F1 = -1500 WHERE ID = 1"); },
       .script = "BaseGenData\n",
       .message = "模型数据库表\"DEF_PILE\"ID为1的行的列\"F1\"=-1500不在0至1000000 kN之间，未读取",
       .example = "footings"},
      {.name = "pile-unit-weight-negative",
       .prepare = [](const fs::path& p, fs::path&) { Sql(p, "UPDATE DEF_PILE SET weight = -25 WHERE ID = 1"); },
       .script = "BaseGenData\n",
       .message = "模型数据库表\"DEF_PILE\"ID为1的行的列\"weight\"=-25不在0至100 kN/m³之间，未读取",
       .example = "footings"},
      {.name = "pile-length-1e308",
       .prepare = [](const fs::path& p, fs::path&) { Sql(p, "UPDATE app_Pile SET idaispilelen = 1e308 WHERE ID = 1"); },
       .script = "BaseGenData\n",
       .message = "模型数据库表\"app_Pile\"ID为1的行的列\"idaispilelen\"=1e+308不在0至300 m之间，未读取",
       .example = "footings"},
      {.name = "raft-1km-thick-en",
       .prepare = [](const fs::path& p, fs::path&) { Sql(p, "UPDATE RaftSlab SET thick = 999999 WHERE ID = 1"); },
       .script = "BaseGenData\n",
       .message = "model database table \"RaftSlab\", row ID 1, column \"thick\" = 999999 is outside -100000 to 100000 mm: not read",
       .options = "--lang en"},
      {.name = "pile-length-negative-reread",
       .prepare = [](const fs::path& p, fs::path&) { Sql(p, "UPDATE app_Pile SET idaispilelen = -12 WHERE ID = 3"); },
       .script = "label DRAVO_BUILDING\ndravo_read\n",
       .message = "模型数据库表\"app_Pile\"ID为3的行的列\"idaispilelen\"=-12不在0至300 m之间，未读取，未重读数据",
       .example = "footings", .analysed = false},
      {.name = "pile-capacity-negative-reread-en",
       .prepare = [](const fs::path& p, fs::path&) { Sql(p, "UPDATE DEF_PILE SET F1 = -1500 WHERE ID = 1"); },
       .script = "label DRAVO_BUILDING\ndravo_read\n",
       .message = "column \"F1\" = -1500 is outside 0 to 1000000 kN: not read: the data were not re-read",
       .example = "footings", .analysed = false, .options = "--lang en"},
      // The anti-floating parameters outside the range their meaning allows (a water weight of -9.8
      // presses the raft down where water lifts it; a level "nan" is analysed as 0 and written back):
      // refused with name, value and range through the generation and the modeller's read.
      {.name = "water-weight-negative",
       .prepare = [](const fs::path& p, fs::path&) { Sql(p, "UPDATE CalPara SET strValue = '-9.8' WHERE ID = 99"); },
       .script = "BaseGenData\n",
       .message = "模型数据库表\"CalPara\"ID为99的行的列\"strValue\"(参数RaftCalPara/dWaterVolumeWeight)的值\"-9.8\"不是1至20 kN/m³之间的数，未读取",
       .example = "pileraft"},
      {.name = "water-weight-zero",
       .prepare = [](const fs::path& p, fs::path&) { Sql(p, "UPDATE CalPara SET strValue = '0' WHERE ID = 99"); },
       .script = "BaseGenData\n",
       .message = "模型数据库表\"CalPara\"ID为99的行的列\"strValue\"(参数RaftCalPara/dWaterVolumeWeight)的值\"0\"不是1至20 kN/m³之间的数，未读取",
       .example = "pileraft"},
      {.name = "water-weight-text",
       .prepare = [](const fs::path& p, fs::path&) { Sql(p, "UPDATE CalPara SET strValue = 'abc' WHERE ID = 99"); },
       .script = "BaseGenData\n",
       .message = "模型数据库表\"CalPara\"ID为99的行的列\"strValue\"(参数RaftCalPara/dWaterVolumeWeight)的值\"abc\"不是1至20 kN/m³之间的数，未读取",
       .example = "pileraft"},
      {.name = "water-weight-huge",
       .prepare = [](const fs::path& p, fs::path&) { Sql(p, "UPDATE CalPara SET strValue = '1e308' WHERE ID = 99"); },
       .script = "BaseGenData\n",
       .message = "模型数据库表\"CalPara\"ID为99的行的列\"strValue\"(参数RaftCalPara/dWaterVolumeWeight)的值\"1e308\"不是1至20 kN/m³之间的数，未读取",
       .example = "pileraft"},
      {.name = "water-level-nan",
       .prepare = [](const fs::path& p, fs::path&) { Sql(p, "UPDATE CalPara SET strValue = 'nan' WHERE ID = 73"); },
       .script = "BaseGenData\n",
       .message = "模型数据库表\"CalPara\"ID为73的行的列\"strValue\"(参数RaftCalPara/HEADWK)的值\"nan\"不是-500至500 m之间的数，未读取",
       .example = "pileraft"},
      {.name = "water-level-inf",
       .prepare = [](const fs::path& p, fs::path&) { Sql(p, "UPDATE CalPara SET strValue = 'inf' WHERE ID = 73"); },
       .script = "BaseGenData\n",
       .message = "模型数据库表\"CalPara\"ID为73的行的列\"strValue\"(参数RaftCalPara/HEADWK)的值\"inf\"不是-500至500 m之间的数，未读取",
       .example = "pileraft"},
      {.name = "water-level-1e308",
       .prepare = [](const fs::path& p, fs::path&) { Sql(p, "UPDATE CalPara SET strValue = '1e308' WHERE ID = 73"); },
       .script = "BaseGenData\n",
       .message = "模型数据库表\"CalPara\"ID为73的行的列\"strValue\"(参数RaftCalPara/HEADWK)的值\"1e308\"不是-500至500 m之间的数，未读取",
       .example = "pileraft"},
      {.name = "water-level-minus-1e308",
       .prepare = [](const fs::path& p, fs::path&) { Sql(p, "UPDATE CalPara SET strValue = '-1e308' WHERE ID = 73"); },
       .script = "BaseGenData\n",
       .message = "模型数据库表\"CalPara\"ID为73的行的列\"strValue\"(参数RaftCalPara/HEADWK)的值\"-1e308\"不是-500至500 m之间的数，未读取",
       .example = "pileraft"},
      {.name = "water-level-text",
       .prepare = [](const fs::path& p, fs::path&) { Sql(p, "UPDATE CalPara SET strValue = 'abc' WHERE ID = 73"); },
       .script = "BaseGenData\n",
       .message = "模型数据库表\"CalPara\"ID为73的行的列\"strValue\"(参数RaftCalPara/HEADWK)的值\"abc\"不是-500至500 m之间的数，未读取",
       .example = "pileraft"},
      {.name = "water-level-empty",
       .prepare = [](const fs::path& p, fs::path&) { Sql(p, "UPDATE CalPara SET strValue = '' WHERE ID = 73"); },
       .script = "BaseGenData\n",
       .message = "模型数据库表\"CalPara\"ID为73的行的列\"strValue\"(参数RaftCalPara/HEADWK)的值\"\"不是-500至500 m之间的数，未读取",
       .example = "pileraft"},
      {.name = "water-switch-2",
       .prepare = [](const fs::path& p, fs::path&) { Sql(p, "UPDATE CalPara SET strValue = '2' WHERE ID = 72"); },
       .script = "BaseGenData\n",
       .message = "模型数据库表\"CalPara\"ID为72的行的列\"strValue\"(参数RaftCalPara/IF_WATERK)的值\"2\"不是0至1之间的整数，未读取",
       .example = "pileraft"},
      {.name = "water-switch-minus-1",
       .prepare = [](const fs::path& p, fs::path&) { Sql(p, "UPDATE CalPara SET strValue = '-1' WHERE ID = 72"); },
       .script = "BaseGenData\n",
       .message = "模型数据库表\"CalPara\"ID为72的行的列\"strValue\"(参数RaftCalPara/IF_WATERK)的值\"-1\"不是0至1之间的整数，未读取",
       .example = "pileraft"},
      {.name = "water-switch-1e308",
       .prepare = [](const fs::path& p, fs::path&) { Sql(p, "UPDATE CalPara SET strValue = '1e308' WHERE ID = 72"); },
       .script = "BaseGenData\n",
       .message = "模型数据库表\"CalPara\"ID为72的行的列\"strValue\"(参数RaftCalPara/IF_WATERK)的值\"1e308\"不是0至1之间的整数，未读取",
       .example = "pileraft"},
      {.name = "water-switch-text",
       .prepare = [](const fs::path& p, fs::path&) { Sql(p, "UPDATE CalPara SET strValue = 'abc' WHERE ID = 72"); },
       .script = "BaseGenData\n",
       .message = "模型数据库表\"CalPara\"ID为72的行的列\"strValue\"(参数RaftCalPara/IF_WATERK)的值\"abc\"不是0至1之间的整数，未读取",
       .example = "pileraft"},
      {.name = "water-switch-half",
       .prepare = [](const fs::path& p, fs::path&) { Sql(p, "UPDATE CalPara SET strValue = '0.5' WHERE ID = 72"); },
       .script = "BaseGenData\n",
       .message = "模型数据库表\"CalPara\"ID为72的行的列\"strValue\"(参数RaftCalPara/IF_WATERK)的值\"0.5\"不是0至1之间的整数，未读取",
       .example = "pileraft"},
      {.name = "water-weight-negative-en",
       .prepare = [](const fs::path& p, fs::path&) { Sql(p, "UPDATE CalPara SET strValue = '-9.8' WHERE ID = 99"); },
       .script = "BaseGenData\n",
       .message = "model database table \"CalPara\", row ID 99, column \"strValue\" (parameter RaftCalPara/dWaterVolumeWeight) holds \"-9.8\", not a number from 1 to 20 kN/m³: not read",
       .example = "pileraft", .options = "--lang en"},
      {.name = "water-weight-negative-reread",
       .prepare = [](const fs::path& p, fs::path&) { Sql(p, "UPDATE CalPara SET strValue = '-9.8' WHERE ID = 99"); },
       .script = "label DRAVO_BUILDING\ndravo_read\n",
       .message = "模型数据库表\"CalPara\"ID为99的行的列\"strValue\"(参数RaftCalPara/dWaterVolumeWeight)的值\"-9.8\"不是1至20 kN/m³之间的数，未读取，未重读数据",
       .example = "pileraft", .analysed = false},
      {.name = "water-weight-negative-reread-en",
       .prepare = [](const fs::path& p, fs::path&) { Sql(p, "UPDATE CalPara SET strValue = '-9.8' WHERE ID = 99"); },
       .script = "label DRAVO_BUILDING\ndravo_read\n",
       .message = "(parameter RaftCalPara/dWaterVolumeWeight) holds \"-9.8\", not a number from 1 to 20 kN/m³: not read: the data were not re-read",
       .example = "pileraft", .analysed = false, .options = "--lang en"},
      {.name = "water-level-nan-en",
       .prepare = [](const fs::path& p, fs::path&) { Sql(p, "UPDATE CalPara SET strValue = 'nan' WHERE ID = 73"); },
       .script = "BaseGenData\n",
       .message = "model database table \"CalPara\", row ID 73, column \"strValue\" (parameter RaftCalPara/HEADWK) holds \"nan\", not a number from -500 to 500 m: not read",
       .example = "pileraft", .options = "--lang en"},
      {.name = "water-level-nan-reread",
       .prepare = [](const fs::path& p, fs::path&) { Sql(p, "UPDATE CalPara SET strValue = 'nan' WHERE ID = 73"); },
       .script = "label DRAVO_BUILDING\ndravo_read\n",
       .message = "模型数据库表\"CalPara\"ID为73的行的列\"strValue\"(参数RaftCalPara/HEADWK)的值\"nan\"不是-500至500 m之间的数，未读取，未重读数据",
       .example = "pileraft", .analysed = false},
      // Every parameter and column within its meaning's range: an importance factor of 0, a footing
      // step 1 km long.
      {.name = "importance-factor-zero",
       .prepare = [](const fs::path& p, fs::path&) { Sql(p, "UPDATE CalPara SET strValue = '0' WHERE ID = 230"); },
       .script = "BaseGenData\n",
       .message = "模型数据库表\"CalPara\"ID为230的行的列\"strValue\"(参数JcPara/Safety)的值\"0\"不是0.5至2之间的数，未读取"},
      {.name = "importance-factor-zero-en",
       .prepare = [](const fs::path& p, fs::path&) { Sql(p, "UPDATE CalPara SET strValue = '0' WHERE ID = 230"); },
       .script = "BaseGenData\n",
       .message = "(parameter JcPara/Safety) holds \"0\", not a number from 0.5 to 2: not read", .options = "--lang en"},
      {.name = "footing-step-1km-en",
       .prepare = [](const fs::path& p, fs::path&) { Sql(p, "UPDATE DEF_DJ SET s0 = 1000000 WHERE ID = 1"); },
       .script = "BaseGenData\n",
       .message = "model database table \"DEF_DJ\", row ID 1, column \"s0\" = 1000000 is outside -100000 to 100000 mm: not read",
       .example = "footings", .options = "--lang en"},
      {.name = "footing-step-1km",
       .prepare = [](const fs::path& p, fs::path&) { Sql(p, "UPDATE DEF_DJ SET s0 = 1000000 WHERE ID = 1"); },
       .script = "BaseGenData\n",
       .message = "模型数据库表\"DEF_DJ\"ID为1的行的列\"s0\"=1000000不在-100000至100000 mm之间，未读取",
       .example = "footings"},
      {.name = "water-level-nan-reread-en",
       .prepare = [](const fs::path& p, fs::path&) { Sql(p, "UPDATE CalPara SET strValue = 'nan' WHERE ID = 73"); },
       .script = "label DRAVO_BUILDING\ndravo_read\n",
       .message = "(parameter RaftCalPara/HEADWK) holds \"nan\", not a number from -500 to 500 m: not read: the data were not re-read",
       .example = "pileraft", .analysed = false, .options = "--lang en"},
      // Piles in an opening of the raft, stored as the modeller stores it (a sub-region of thickness 0): no
      // slab above them, no reaction; refused by number and position, the last results kept.
      {.name = "piles-in-an-opening",
       .prepare = [](const fs::path& p, fs::path&) { Sql(p, OpeningOver(3500, 8500)); },
       .script = "BaseGenData\n",
       .message = "桩6（4000, 4000 mm）、7（8000, 4000 mm）位于筏板洞口内，其上没有筏板，桩反力无法计算，数据未生成",
       .mayChange = kModelMeshesAndStatus, .example = "pileraft"},
      {.name = "pile-in-an-opening-en",
       .prepare = [](const fs::path& p, fs::path&) { Sql(p, OpeningOver(3500, 4500)); },
       .script = "BaseGenData\n",
       .message = "Pile 6 (4000, 4000 mm) lies in an opening of the raft, with no slab above it: its reaction cannot be "
                  "computed; no data generated",
       .mayChange = kModelMeshesAndStatus, .example = "pileraft", .options = "--lang en"},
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

// A stored footing, strip footing, pile cap or foundation beam of no area or height, or a pile of no
// length, is refused by its number: its checks would read as satisfied.
TEST(RunFailuresImpossibleMembers, FootingsOfNoAreaAreRefusedByNumber) {
  const struct {
    const char* example;
    const char* sql;
    const char* message;
  } cases[] = {
      {"footings", "update DEF_DJ set s0=-2400, b0=0, h0=-400 where ID=1",
       "独立基础1（定义1）第1阶 -2400×0×-400 mm 没有面积或高度，数据未生成"},
      {"strips", "update DEF_TJ set b=-2000, h=0 where ID=1", "（定义1）宽-2000 mm、高0 mm 没有面积，数据未生成"},
      {"pileraft", "update app_Pile set idaispilelen=0 where ID=1", "桩1（定义1）桩长0 m、截面600 mm 不成立，数据未生成"},
      {"caps", "update dais_stepH set H=0 where ID=1", "承台1（定义1）面积2.8 m2、高0 mm 没有面积或高度，数据未生成"},
      {"beams", "update DEF_fbeam set b=0 where ID=1", "地基梁1（定义1）宽0 mm、高1000 mm 没有面积，数据未生成"},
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
// The audit folder on a disk that holds the model's copy but not the mesh's: the audit fails with the
// system's reason and leaves the last audit's copies, and nothing half written.
// An audit of a project never analysed is refused with its reason in either language and leaves no
// folder behind: neither the audit's nor the drawings' or results' folders its reader makes.
TEST_F(RunFailures, AnAuditOfAProjectNeverAnalysedLeavesNoFolder) {
  for (const std::string lang : {"", "--lang en"}) {
    const fs::path project = Copy("never-analysed" + std::string(lang.empty() ? "" : "-en"), "raft", false);
    fs::remove_all(project / kResult);
    std::set<std::string> before;
    for (const auto& e : fs::recursive_directory_iterator(project)) before.insert(fs::relative(e.path(), project).string());
    int status = -1;
    const std::string out = Veza(VezaBinDir(), project, "InitAuditBase\n", status, lang);
    EXPECT_EQ(status, 1) << out;
    EXPECT_NE(out.find(lang.empty() ? "模型数据初始化失败，请先进行基础计算" : "run the foundation analysis first"),
              std::string::npos)
        << out;
    std::set<std::string> after;
    for (const auto& e : fs::recursive_directory_iterator(project)) after.insert(fs::relative(e.path(), project).string());
    after.erase("run.vzs");
    EXPECT_EQ(after, before) << out;
  }
}

TEST_F(RunFailures, TheAuditOnAFullDiskLeavesItsFolderAsItWas) {
  const fs::path project = Copy("audit-full-disk");
  const fs::path audit = project / "工程校审";
  fs::create_directories(audit);
  const auto pages = [](std::uintmax_t bytes) { return (bytes + 4095) / 4096; };
  const std::uintmax_t size = 4096 * (pages(fs::file_size(project / kResult / "Dravo_0.MDB")) +
                                      pages(fs::file_size(project / kResult / "Dravo_1.MDB")) / 2 + 8);
  if (::mount("tmpfs", audit.c_str(), "tmpfs", 0, ("size=" + std::to_string(size)).c_str()) != 0)
    GTEST_SKIP() << "no right to mount a small file system";
  struct Unmount {
    fs::path at;
    ~Unmount() { ::umount2(at.c_str(), MNT_DETACH); }
  } unmount{audit};
  LastAuditCopies(project);
  const auto before = Checksums(audit);
  int status = -1;
  const std::string out = Veza(VezaBinDir(), project, "InitAuditBase\n", status);
  EXPECT_EQ(status, 1) << out;
  EXPECT_NE(out.find("未能复制到工程校审文件夹"), std::string::npos) << out;
  EXPECT_NE(out.find("No space left on device"), std::string::npos) << out;
  auto after = Checksums(audit);
  after.erase("JcAuditSetting.dat");
  EXPECT_EQ(after, before) << out;
}

// "SGTDrawAsux" closes the results of its session only: the status file keeps them analysed, and a
// new session shows them.
// Without an earlier audit, a full disk under the first copy leaves no audit folder (nor its settings
// file) behind: the project is as it was.
TEST_F(RunFailures, AFirstAuditOnAFullDiskLeavesNoFolder) {
  const fs::path source = Analysed("raft");
  std::uintmax_t pages = 0;
  for (const auto& e : fs::recursive_directory_iterator(source))
    if (e.is_regular_file()) pages += (e.file_size() + 4095) / 4096 + 1;
  const fs::path disk = Root() / "audit-first-full-disk";
  fs::create_directories(disk);
  const std::uintmax_t size = 4096 * (pages + (fs::file_size(source / kResult / "Dravo_0.MDB") / 4096) / 2 + 16);
  if (::mount("tmpfs", disk.c_str(), "tmpfs", 0, ("size=" + std::to_string(size)).c_str()) != 0)
    GTEST_SKIP() << "no right to mount a small file system";
  struct Unmount {
    fs::path at;
    ~Unmount() { ::umount2(at.c_str(), MNT_DETACH); }
  } unmount{disk};
  const fs::path project = disk / "raft";
  fs::copy(source, project, fs::copy_options::recursive);
  ASSERT_FALSE(fs::exists(project / "工程校审"));
  const auto before = Checksums(project);
  int status = -1;
  const std::string out = Veza(VezaBinDir(), project, "InitAuditBase\n", status);
  EXPECT_EQ(status, 1) << out;
  EXPECT_NE(out.find("No space left on device"), std::string::npos) << out;
  EXPECT_FALSE(fs::exists(project / "工程校审")) << out;
  EXPECT_EQ(Checksums(project), before) << out;
}

TEST_F(RunFailures, ResultsClosedInASessionAreShownInTheNext) {
  const fs::path project = Copy("closed-then-new-session", "footings");
  const fs::path report = project / kResult / "QEL-F独立基础1.out";
  fs::remove(report);
  const std::string status = ReadBytes(project / kResult / "dravo.ini");
  int rc = -1;
  std::string out = Veza(VezaBinDir(), project, "BaseReadData\nSGTDrawAsux\nAllDujiTxt\n", rc, "--lang en");
  EXPECT_EQ(rc, 1) << out;
  EXPECT_NE(out.find("There are no results to show: SGTDrawAsux closed the results of this session"),
            std::string::npos) << out;
  EXPECT_FALSE(fs::exists(report)) << out;
  EXPECT_EQ(ReadBytes(project / kResult / "dravo.ini"), status);

  out = Veza(VezaBinDir(), project, "AllDujiTxt\n", rc, "--lang en");
  EXPECT_EQ(rc, 0) << out;
  EXPECT_TRUE(fs::exists(report)) << out;

  // Read again in the session that closed them, the stored results are still analysed: shown, and the
  // status file not marked otherwise.
  fs::remove(report);
  out = Veza(VezaBinDir(), project, "BaseReadData\nClose\nBaseReadData\nAllDujiTxt\n", rc, "--lang en");
  EXPECT_EQ(rc, 0) << out;
  EXPECT_TRUE(fs::exists(report)) << out;
  EXPECT_EQ(out.find("not analysed"), std::string::npos) << out;
  EXPECT_EQ(ReadBytes(project / kResult / "dravo.ini"), status);
}

// Results read, then the model database changed in the same session, by the modeller or by a command
// outside it (a geological file named in it): every later command that writes reports, the result
// database or the archives from those results, draws them or audits them fails with the reason, and
// the result folder stays byte for byte (the modeller marks its change in the status file). Data
// generated again, the session's results are those of the model and every reader takes them.
TEST_F(RunFailures, ResultsOfAModelChangedInTheSessionAreRefused) {
  const char* const readers[] = {"OutputResult_script", "dravo1",      "ReCalcuSteelBar", "DRAVO_Result_Save",
                                 "DrawSlabMx",          "ColumnPunch", "InitAuditBase",   "AuditBase_Run"};
  const char* const modeller =
      "label DRAVO_BUILDING\ndravo_read\ndravo_setpara\n"
      "dialog 3041=地基承载力计算参数 3045.\"地基承载力特征值fak (kPa)\"=200 IDOK\ndravo_save\nlabel DRAVO_RESULT\n";
  struct Edit {
    const char* name;
    const char* script;
    const char* options;
    const char* message;
  };
  const Edit edits[] = {
      {"in-session-modeller", modeller, "", "模型已更改：基础模型数据库在上次生成数据后已改动，上次计算结果与模型不符"},
      {"in-session-outside", "Geology_Attach geology-2.txt\n", "",
       "模型已更改：基础模型数据库在上次生成数据后已改动，上次计算结果与模型不符"},
      {"in-session-outside-en", "Geology_Attach geology-2.txt\n", "--lang en",
       "The model has changed: the model database changed after the data were last generated, so the last "
       "results do not belong to the model"},
  };
  for (const Edit& e : edits) {
    SCOPED_TRACE(e.name);
    const fs::path project = Copy(e.name);
    fs::copy_file(project / "geology.txt", project / "geology-2.txt");
    const auto before = Checksums(project / kResult);
    std::string script = std::string("BaseReadData\n") + e.script;
    for (const char* r : readers) script += std::string(r) + "\n";
    int status = -1;
    const std::string out = Veza(VezaBinDir(), project, script, status, std::string("--keep-going ") + e.options);
    EXPECT_EQ(status, 1) << out;
    std::size_t refusals = 0;
    for (std::size_t at = out.find(e.message); at != std::string::npos; at = out.find(e.message, at + 1)) ++refusals;
    EXPECT_EQ(refusals, std::size(readers)) << out;
    EXPECT_NE(out.find(" 8 failed or unknown"), std::string::npos) << out;
    EXPECT_FALSE(fs::exists(project / "工程校审")) << out;
    const auto after = Checksums(project / kResult);
    for (const auto& [file, sum] : before) {
      if (e.script == modeller && file == "dravo.ini") continue;
      auto it = after.find(file);
      ASSERT_NE(it, after.end()) << file << " was deleted\n" << out;
      EXPECT_EQ(it->second, sum) << file << " was changed\n" << out;
    }
    for (const auto& [file, sum] : after) EXPECT_EQ(before.count(file), 1u) << file << " was added";
  }
  const fs::path project = Copy("in-session-outside-then-generated");
  fs::copy_file(project / "geology.txt", project / "geology-2.txt");
  const fs::path report = project / kResult / "QEL-F沉降.out";
  fs::remove(report);
  int status = -1;
  const std::string out = Veza(VezaBinDir(), project,
                               "BaseReadData\nGeology_Attach geology-2.txt\nBaseGenData\nBaseAnalysis\nOutputResult_script\n"
                               "dravo1\nDRAVO_Result_Save\n",
                               status);
  EXPECT_EQ(status, 0) << out;
  EXPECT_TRUE(fs::exists(report)) << out;
}

// A session whose results belong to a model changed since (by the modeller in the session, or by a
// tool before it) ends as its commands did: the close saves nothing over the stored results and does
// not fail for results the session did not change; what a reader refused fails its own line only.
// After a change the modeller marked (the status file's Flag=1, MeshOk=0), the last results are
// those of the model before it: reading them keeps the mark in the status file byte for byte, so that
// a later session finds the model changed by the modeller as this one did and the generation meshes
// again; saving those results over is refused with the reason.
TEST_F(RunFailures, ReadingTheLastResultsAfterAModellerChangeKeepsTheMark) {
  const fs::path project = Copy("read-after-modeller-change");
  int status = -1;
  std::string out = Veza(VezaBinDir(), project,
                         "label DRAVO_BUILDING\ndravo_read\ndravo_setpara\n"
                         "dialog 3041=地基承载力计算参数 3045.\"地基承载力特征值fak (kPa)\"=200 IDOK\ndravo_save\n",
                         status);
  ASSERT_EQ(status, 0) << out;
  const std::string marked = ReadBytes(project / kResult / "dravo.ini");
  ASSERT_NE(marked.find("Flag=1\r\nMeshOk=0"), std::string::npos) << marked;
  for (int session = 1; session <= 2; ++session) {
    SCOPED_TRACE(session);
    out = Veza(VezaBinDir(), project, "label DRAVO_RESULT\nBaseReadData\n", status);
    EXPECT_EQ(status, 0) << out;
    EXPECT_NE(out.find("模型已更改，请重新生成数据，或点击<读取结果>打开上次计算结果"), std::string::npos) << out;
    EXPECT_EQ(ReadBytes(project / kResult / "dravo.ini"), marked) << out;
  }
  const auto before = Checksums(project / kResult);
  out = Veza(VezaBinDir(), project, "label DRAVO_RESULT\nBaseReadData\nDRAVO_Result_Save\n", status);
  EXPECT_EQ(status, 1) << out;
  EXPECT_NE(out.find("模型已更改：基础模型数据库在上次生成数据后已改动，上次计算结果与模型不符"), std::string::npos) << out;
  EXPECT_TRUE(Checksums(project / kResult) == before) << out;
}

// The data read after a change the modeller marked belong to the model before it: the analysis and the
// reinforcement's recalculation refuse them with the reason, in either language, and write nothing, so
// the mark stays in the status file for the generation. Before, both ran on the old model and the
// analysis cleared the mark. (The change is made in a session that showed the results, so that they
// stay marked analysed.)
TEST_F(RunFailures, DataReadAfterAModellerChangeAreNotAnalysed) {
  const char* const modeller =
      "label DRAVO_RESULT\nBaseReadData\nlabel DRAVO_BUILDING\ndravo_read\ndravo_setpara\n"
      "dialog 3041=地基承载力计算参数 3045.\"地基承载力特征值fak (kPa)\"=200 IDOK\ndravo_save\n";
  const struct {
    const char* command;
    const char* options;
    const char* line;
  } rows[] = {
      {"BaseAnalysis", "", "模型已更改：基础模型数据库在上次生成数据后已改动，当前数据属于改动前的模型，未计算；请重新生成数据（BaseGenData）"},
      {"BaseAnalysis", "--lang en",
       "The model has changed: the model database changed after the data were last generated, so the data in the "
       "session belong to the model before the change; nothing was analysed: generate the data again (BaseGenData)"},
      {"ReCalcuSteelBar", "", "当前数据属于改动前的模型，未重新计算配筋；请重新生成数据（BaseGenData）"},
      {"ReCalcuSteelBar", "--lang en", "the reinforcement was not recalculated: generate the data again (BaseGenData)"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(std::string(r.command) + " " + r.options);
    const fs::path project = Copy(std::string("analyse-after-modeller-change-") + r.command + (*r.options ? "-en" : ""));
    int status = -1;
    std::string out = Veza(VezaBinDir(), project, modeller, status);
    ASSERT_EQ(status, 0) << out;
    ASSERT_NE(ReadBytes(project / kResult / "dravo.ini").find("Flag=1\r\nMeshOk=0\r\nCalculateOK=1"), std::string::npos);
    const auto before = Checksums(project / kResult);
    out = Veza(VezaBinDir(), project, std::string("label DRAVO_RESULT\nBaseReadData\n") + r.command + "\n", status,
               r.options);
    EXPECT_EQ(status, 1) << out;
    EXPECT_NE(out.find(r.line), std::string::npos) << out;
    EXPECT_NE(out.find(std::string("Command failed: ") + r.command), std::string::npos) << out;
    EXPECT_TRUE(Checksums(project / kResult) == before) << out;
  }
}

TEST_F(RunFailures, ClosingASessionOfAChangedModelFailsNothing) {
  const char* const modeller =
      "label DRAVO_BUILDING\ndravo_read\ndravo_setpara\n"
      "dialog 3041=地基承载力计算参数 3045.\"地基承载力特征值fak (kPa)\"=200 IDOK\ndravo_save\n";
  const char* const stale = "模型已更改：基础模型数据库在上次生成数据后已改动，上次计算结果与模型不符";
  const char* const staleEn = "The model has changed: the model database changed after the data were last generated";
  struct Row {
    const char* name;
    bool tool;            // the loads multiplied by 1.5 in Dravo_0.MDB before the session
    std::string script;
    const char* options;
    int status;
    const char* tally;
    const char* message;  // a line the run prints ("" none asked)
    bool resultsKept;     // the result folder byte for byte but the status file
  };
  const Row rows[] = {
      {"modeller-then-read", false, std::string(modeller) + "label DRAVO_RESULT\nBaseReadData\n", "", 0,
       " 4 command(s) run, 0 failed or unknown", "", true},
      {"generated-then-modeller", false, std::string("BaseGenData\n") + modeller, "", 0,
       " 4 command(s) run, 0 failed or unknown", "", false},
      {"tool-then-label", true, "label DRAVO_RESULT\n", "", 0, " 0 command(s) run, 0 failed or unknown", stale, true},
      {"tool-then-label-en", true, "label DRAVO_RESULT\n", "--lang en", 0, " 0 command(s) run, 0 failed or unknown",
       staleEn, true},
      {"tool-then-read", true, "BaseReadData\n", "", 1, " 1 command(s) run, 1 failed or unknown", stale, true},
      {"tool-then-read-en", true, "BaseReadData\n", "--lang en", 1, " 1 command(s) run, 1 failed or unknown", staleEn,
       true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const fs::path project = Copy(r.name);
    if (r.tool) Sql(project, "UPDATE Loads SET data0 = data0 * 1.5");
    const auto before = Checksums(project / kResult);
    int status = -1;
    const std::string out = Veza(VezaBinDir(), project, r.script, status, r.options);
    EXPECT_EQ(status, r.status) << out;
    EXPECT_NE(out.find(r.tally), std::string::npos) << out;
    EXPECT_EQ(out.find("Closing the plug-ins failed"), std::string::npos) << out;
    if (*r.message != '\0') EXPECT_NE(out.find(r.message), std::string::npos) << out;
    if (!r.resultsKept) continue;
    const auto after = Checksums(project / kResult);
    EXPECT_EQ(after.size(), before.size()) << out;
    for (const auto& [file, sum] : before) {
      if (!r.tool && file == "dravo.ini") continue;
      auto it = after.find(file);
      ASSERT_NE(it, after.end()) << file << " was deleted\n" << out;
      EXPECT_EQ(it->second, sum) << file << " was changed\n" << out;
    }
  }
}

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

namespace {

// The process started in the background with its output to a file; its number.
pid_t StartVeza(const fs::path& project, const std::vector<std::string>& commands, const fs::path& log) {
  const pid_t pid = ::fork();
  if (pid != 0) return pid;
  const int fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ::dup2(fd, 1);
  ::dup2(fd, 2);
  const std::string host = VezaBinDir() + "/veza";
  std::vector<std::string> args = {host, "--project", project.string()};
  args.insert(args.end(), commands.begin(), commands.end());
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  ::execv(host.c_str(), argv.data());
  ::_exit(127);
}

int WaitExit(pid_t pid) {
  int st = 0;
  ::waitpid(pid, &st, 0);
  return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
}

std::string Output(const std::string& cmd) {
  FILE* p = ::popen(cmd.c_str(), "r");
  std::string out;
  char buf[4096];
  for (std::size_t n; p != nullptr && (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
  if (p != nullptr) ::pclose(p);
  return out;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) out.push_back(line);
  return out;
}

}  // namespace

// Two sessions started together on one project: the second is refused, naming the first, and
// does nothing; the first runs to its end; a later session is not hindered.
TEST_F(RunFailures, ASecondSessionOnTheProjectIsRefusedNamingTheFirst) {
  const fs::path project = Copy("two-sessions");
  const fs::path lock = project / "Dravo_0.MDB.lock";
  const pid_t first = StartVeza(project, {"BaseGenData", "BaseAnalysis"}, project.parent_path() / "first.log");
  // The lock is held once its file names the process (written after the lock is taken).
  const std::string owner = std::to_string(first) + "\n";
  for (int i = 0; i < 5000 && ReadBytes(lock) != owner; ++i) ::usleep(1000);
  ASSERT_EQ(ReadBytes(lock), owner);
  int status = -1;
  std::string out = Veza(VezaBinDir(), project, "BaseGenData\nBaseAnalysis\n", status);
  EXPECT_EQ(WaitExit(first), 0) << ReadBytes(project.parent_path() / "first.log");
  EXPECT_EQ(status, 1) << out;
  EXPECT_NE(out.find("is in use by another session: process " + std::to_string(first) + " ("), std::string::npos) << out;
  EXPECT_EQ(out.find("Command: "), std::string::npos) << out;
  EXPECT_FALSE(fs::exists(lock));  // removed by the session that held it
  out = Veza(VezaBinDir(), project, "OutputResult_script\n", status);
  EXPECT_EQ(status, 0) << out;
  // A session killed holding the lock leaves its file; the lock went with the process.
  const pid_t killed = StartVeza(project, {"BaseGenData", "BaseAnalysis"}, project.parent_path() / "killed.log");
  for (int i = 0; i < 5000 && !fs::exists(lock); ++i) ::usleep(1000);
  ::kill(killed, SIGKILL);
  EXPECT_EQ(WaitExit(killed), -1);
  out = Veza(VezaBinDir(), project, "BaseGenData\nBaseAnalysis\n", status);
  EXPECT_EQ(status, 0) << out;
}

// A generation killed once it began to replace the model and meshes of the results: the results of
// the model before are marked not calculated, and a later session does not report them as current.
TEST_F(RunFailures, AGenerationKilledAfterItsFirstCopyLeavesTheResultsMarked) {
  const fs::path project = Copy("killed-generation");
  // Another model than the one analysed: the generation copies it over the results' copy.
  ASSERT_EQ(std::system(("sqlite3 '" + (project / "Dravo_0.MDB").string() + "' 'PRAGMA user_version=7'").c_str()), 0);
  const fs::path copy = project / kResult / "Dravo_0.MDB";
  struct stat was {};
  ASSERT_EQ(::stat(copy.c_str(), &was), 0);
  const pid_t run = StartVeza(project, {"BaseGenData"}, project.parent_path() / "killed.log");
  struct stat now = was;
  // Until the copy is replaced or the generation has ended (not reaped: WaitExit does that).
  const auto running = [run] {
    siginfo_t info{};
    return ::waitid(P_PID, static_cast<id_t>(run), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == 0;
  };
  while (now.st_ino == was.st_ino && running())
    if (::stat(copy.c_str(), &now) != 0) now = was;
  ::kill(run, SIGKILL);
  WaitExit(run);
  ASSERT_NE(now.st_ino, was.st_ino) << "the copy was not replaced";
  EXPECT_NE(ReadBytes(project / kResult / "dravo.ini").find("CalculateOK=0"), std::string::npos);
  int status = -1;
  const std::string out = Veza(VezaBinDir(), project, "BaseReadData\nOutputResult_script\n", status);
  EXPECT_EQ(status, 1) << out;
  EXPECT_NE(out.find("已生成数据，尚未计算，还没有计算结果"), std::string::npos) << out;
  EXPECT_EQ(out.find("计算完成"), std::string::npos) << out;
}

// A second session's generation keeps the analysed mesh and writes the results of the first, byte
// for byte; a kept mesh whose table the read refuses is made again.
TEST_F(RunFailures, ASecondSessionsGenerationKeepsTheMeshAndWritesTheSameResults) {
  const auto results = [](const fs::path& project) {
    auto sums = Checksums(project / kResult);
    std::erase_if(sums, [](const auto& e) { return e.first.rfind("中间数据", 0) == 0; });  // engine logs
    return sums;
  };
  const fs::path project = Copy("second-generation");
  const auto analysed = results(project);
  for (const bool meshDamaged : {false, true}) {
    SCOPED_TRACE(meshDamaged ? "kept mesh damaged" : "kept mesh whole");
    if (meshDamaged)
      ASSERT_EQ(std::system(("sqlite3 '" + (project / kResult / "Dravo_1.MDB").string() +
                             "' 'ALTER TABLE Elem_Data DROP COLUMN nSection'").c_str()),
                0);
    int status = -1;
    const std::string out = Veza(VezaBinDir(), project, "BaseGenData\nBaseAnalysis\nOutputResult_script\n", status);
    EXPECT_EQ(status, 0) << out;
    EXPECT_EQ(out.find("网格划分") != std::string::npos, meshDamaged) << out;
    EXPECT_EQ(results(project), analysed) << out;
  }
}

// A model database edited outside the modeller (the raft made 3 m longer) is meshed again: its results
// are those of the same edit that the modeller marked. So is one whose result-folder copy is a
// symbolic or a hard link to the project's own database (the edit reaches both names: a comparison of
// the file with itself), and one whose copy alone was edited (its results those of the model as it is).
// The copy left is a file of its own, so a later edit is seen.
TEST_F(RunFailures, AModelDatabaseEditedOutsideTheModellerIsMeshedAgain) {
  const auto results = [](const fs::path& project) {
    auto sums = Checksums(project / kResult);
    std::erase_if(sums, [](const auto& e) { return e.first.rfind("中间数据", 0) == 0; });  // engine logs
    return sums;
  };
  const char* const longer = "UPDATE RaftCornerPoint SET ptx = 16000.0 WHERE ptx = 13000.0";
  const fs::path marked = Copy("edited-and-marked");
  Sql(marked, longer);
  ModelChanged(marked);
  int status = -1;
  const std::string markedOut = Veza(VezaBinDir(), marked, "BaseGenData\nBaseAnalysis\nOutputResult_script\n", status);
  ASSERT_EQ(status, 0) << markedOut;
  struct LinkCase {
    const char* name;
    void (*prepare)(const fs::path& project);
    bool projectEdited;
    const char* said;
  };
  const LinkCase cases[] = {
      {"edited-outside", [](const fs::path&) {}, true, "基础模型数据库在上次生成数据后已改动，重新划分网格"},
      {"copy-a-symbolic-link",
       [](const fs::path& p) {
         fs::remove(p / kResult / "Dravo_0.MDB");
         fs::create_symlink(p / "Dravo_0.MDB", p / kResult / "Dravo_0.MDB");
       },
       true, "不是独立的文件（链接或同一文件的另一名称），重新划分网格"},
      {"copy-a-hard-link",
       [](const fs::path& p) {
         fs::remove(p / kResult / "Dravo_0.MDB");
         fs::create_hard_link(p / "Dravo_0.MDB", p / kResult / "Dravo_0.MDB");
       },
       true, "不是独立的文件（链接或同一文件的另一名称），重新划分网格"},
      {"copy-edited",
       [](const fs::path& p) {
         const std::string cmd = "sqlite3 '" + (p / kResult / "Dravo_0.MDB").string() +
                                 "' 'UPDATE RaftCornerPoint SET ptx = 16000.0 WHERE ptx = 13000.0'";
         ASSERT_EQ(std::system(cmd.c_str()), 0);
       },
       false, "基础模型数据库在上次生成数据后已改动，重新划分网格"},
  };
  for (const LinkCase& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path p = Copy(c.name);
    const auto analysed = results(p);
    c.prepare(p);
    if (c.projectEdited) Sql(p, longer);
    const std::string out = Veza(VezaBinDir(), p, "BaseGenData\nBaseAnalysis\nOutputResult_script\n", status);
    EXPECT_EQ(status, 0) << out;
    EXPECT_NE(out.find(c.said), std::string::npos) << out;
    EXPECT_EQ(results(p), c.projectEdited ? results(marked) : analysed);
    const fs::path copy = p / kResult / "Dravo_0.MDB";
    EXPECT_FALSE(fs::is_symlink(copy));
    EXPECT_EQ(fs::hard_link_count(copy), 1u);
    EXPECT_EQ(fs::hard_link_count(p / "Dravo_0.MDB"), 1u);
  }
}

// A link planted at a log or listing the road writes (a dangling one, or one to a file outside the
// project) is replaced by the file written: nothing is written through it, nothing is left as it was.
TEST_F(RunFailures, LinksAtTheLogNamesAreReplacedByTheLogs) {
  const char* const names[] = {"Load.txt", "中间数据/BaseNodeMatch.log", "中间数据/QELCAL_MID/fea-debug.log"};
  for (const bool dangling : {true, false}) {
    SCOPED_TRACE(dangling ? "dangling links" : "links to a file outside");
    const fs::path p = Copy(dangling ? "dangling" : "to-outside");
    const fs::path outside = p.parent_path() / "outside.txt";
    if (!dangling) std::ofstream(outside) << "not the project's";
    for (const char* name : names) {
      fs::remove(p / kResult / name);
      fs::create_symlink(outside, p / kResult / name);
    }
    int status = -1;
    const std::string out = Veza(VezaBinDir(), p, "BaseGenData\nBaseAnalysis\nOutputResult_script\n", status);
    EXPECT_EQ(status, 0) << out;
    for (const char* name : names) {
      EXPECT_FALSE(fs::is_symlink(p / kResult / name)) << name;
      EXPECT_TRUE(fs::is_regular_file(p / kResult / name)) << name;
    }
    if (dangling) EXPECT_FALSE(fs::exists(outside));
    else EXPECT_EQ(ReadBytes(outside), "not the project's");
  }
}

// A result archive of an earlier writer (no check file beside it) is read as before: the reports are
// those of the archive with its check file. A new analysis writes the check file again.
TEST_F(RunFailures, AResultArchiveWithoutItsCheckFileIsReadAsBefore) {
  const fs::path with = Copy("archive-with-check"), without = Copy("archive-without-check");
  ASSERT_TRUE(fs::exists(with / kResult / "dravo.result.crc"));
  fs::remove(without / kResult / "dravo.result.crc");
  std::string out[2];
  for (int k = 0; k < 2; ++k) {
    int status = -1;
    out[k] = Veza(VezaBinDir(), k == 0 ? with : without, "BaseReadData\nOutputResult_script\n", status);
    EXPECT_EQ(status, 0) << out[k];
  }
  const auto reports = [](const fs::path& p) {
    auto sums = Checksums(p / kResult);
    std::erase_if(sums, [](const auto& e) { return e.first.find(".txt") == std::string::npos &&
                                                   e.first.find(".out") == std::string::npos; });
    return sums;
  };
  EXPECT_EQ(reports(with), reports(without));
  EXPECT_FALSE(reports(with).empty());
  // The check file written with the archive holds its size and CRC-32.
  const std::string check = ReadBytes(with / kResult / "dravo.result.crc");
  EXPECT_EQ(check.rfind("CRC-32 ", 0), 0u) << check;
  EXPECT_NE(check.find(" " + std::to_string(fs::file_size(with / kResult / "dravo.result")) + "\n"), std::string::npos)
      << check;
}

// The review report of a project whose folder name holds a quote: the converter gets each path whole
// and is waited for; the document is there when the command ends.
TEST_F(RunFailures, TheReviewDocumentOfAProjectWithAQuoteInItsPath) {
  const fs::path project = Root() / "quote\"d" / "raft";
  fs::remove_all(project.parent_path());
  fs::create_directories(project.parent_path());
  fs::copy(Copy("quoted-source"), project, fs::copy_options::recursive);
  int status = -1;
  const std::string out = Veza(VezaBinDir(), project, "ReportDoc\n", status);
  EXPECT_EQ(status, 0) << out;
  EXPECT_NE(out.find("qelOfficeReport exited with code 0"), std::string::npos) << out;
  EXPECT_TRUE(fs::is_regular_file(project / kResult / "ExpCalcBook_Base.docx")) << out;
}

// Every column of every table with rows in "footings", dropped in turn: the re-read and save either
// refuse (exit 1, the model database byte for byte) or write the same model database as from the
// whole file. The one column that may go is one the schema upgrade adds to older files (with the
// value 0 their layout implies): DEF_PILE.weight.
TEST(RunFailuresColumnSweep, AColumnDroppedIsRefusedOrChangesNothing) {
  const fs::path root = fs::path(VezaBinDir()).parent_path() / "test-output" / "run-failures" / "column-sweep";
  fs::remove_all(root);
  fs::create_directories(root);
  const fs::path example = ExampleProject("footings");
  const std::string script = "label DRAVO_BUILDING\ndravo_read\ndravo_save\n";
  auto run = [&](const fs::path& project, int& status) {
    std::ofstream(project.parent_path() / "run.vzs") << script;
    status = -1;
    const std::string cmd = VezaBinDir() + "/veza --project '" + project.string() + "' --script '" +
                            (project.parent_path() / "run.vzs").string() + "' > /dev/null 2>&1";
    const int st = std::system(cmd.c_str());
    status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  };
  auto dump = [](const fs::path& db) { return Output("sqlite3 '" + db.string() + "' .dump"); };
  const fs::path base = root / "whole" / "footings";
  fs::create_directories(base.parent_path());
  fs::copy(example, base, fs::copy_options::recursive);
  int status = -1;
  run(base, status);
  ASSERT_EQ(status, 0);
  const std::string whole = dump(base / "Dravo_0.MDB");
  ASSERT_FALSE(whole.empty());

  std::vector<std::pair<std::string, std::string>> columns;
  const std::string db = "'" + (example / "Dravo_0.MDB").string() + "'";
  for (const std::string& t : Lines(Output("sqlite3 " + db + " \"select name from sqlite_master where type = 'table' and "
                                           "name <> 'sqlite_sequence'\""))) {
    if (Output("sqlite3 " + db + " \"select count(*) from [" + t + "]\"") == "0\n") continue;
    for (const std::string& c : Lines(Output("sqlite3 " + db + " \"select name from pragma_table_info('" + t + "')\"")))
      columns.emplace_back(t, c);
  }
  ASSERT_GT(columns.size(), 100u);
  std::vector<std::string> faults(columns.size());
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    for (std::size_t i; (i = next++) < columns.size();) {
      const auto& [t, c] = columns[i];
      const fs::path p = root / std::to_string(i) / "footings";
      fs::create_directories(p.parent_path());
      fs::copy(example, p, fs::copy_options::recursive);
      const std::string drop = "sqlite3 '" + (p / "Dravo_0.MDB").string() + "' \"alter table [" + t + "] drop column [" +
                               c + "]\" > /dev/null 2>&1";
      if (std::system(drop.c_str()) != 0) {  // a key column
        fs::remove_all(p.parent_path());
        continue;
      }
      const std::string before = ReadBytes(p / "Dravo_0.MDB");
      int st = -1;
      run(p, st);
      const std::string name = t + "." + c;
      if (st == 1 && ReadBytes(p / "Dravo_0.MDB") != before) faults[i] = name + ": refused, but the model database changed";
      else if (st == 0 && name != "DEF_PILE.weight" && dump(p / "Dravo_0.MDB") != whole)
        faults[i] = name + ": read and saved without a word, the model database differs";
      else if (st != 0 && st != 1) faults[i] = name + ": exit " + std::to_string(st);
      fs::remove_all(p.parent_path());
    }
  };
  std::vector<std::thread> threads;
  for (int k = 0; k < 4; ++k) threads.emplace_back(work);
  for (std::thread& th : threads) th.join();
  for (const std::string& f : faults) EXPECT_TRUE(f.empty()) << f;
}

namespace {

// The raft example with a 1000 mm opening beside the column at (6000, 6000), stored as the modeller stores
// it (a sub-region of level 1, thickness 0, with its corner points): meshed anew, analysed, reported and read
// back under every edition, its columns' punching checked (ratios below the 50 of a check left out).
TEST_F(RunFailures, RaftWithAnOpeningRunsTheRoadUnderEveryEdition) {
  const auto sqlite = [](const fs::path& db, const std::string& sql) {
    const std::string cmd = "sqlite3 '" + db.string() + "' \"" + sql + "\"";
    std::string out;
    if (FILE* f = ::popen(cmd.c_str(), "r")) {
      char buf[256];
      for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) out.append(buf, n);
      ::pclose(f);
    }
    return out;
  };
  const struct {
    const char* code;
    const char* folder;
  } editions[] = {{"gb", "基础计算及结果输出"}, {"ec", "基础计算及结果输出EU"}, {"aci", "基础计算及结果输出US"}};
  for (const auto& e : editions) {
    SCOPED_TRACE(e.code);
    const fs::path p = Root() / e.code / "raft";
    fs::remove_all(p);
    fs::create_directories(p.parent_path());
    fs::copy(fs::path(VezaBinDir()).parent_path() / "examples" / "raft", p, fs::copy_options::recursive);
    sqlite(p / "Dravo_0.MDB",
           "insert into RaftSlab (nCeng, lID, nMainRaftId, thick) select 1, 99, lID, 0 from RaftSlab where "
           "nMainRaftId = -1; insert into RaftCornerPoint (RaftID, ptx, pty) values (99, 6900, 5500), "
           "(99, 7900, 5500), (99, 7900, 6500), (99, 6900, 6500);");
    ASSERT_EQ(sqlite(p / "Dravo_0.MDB", "select count(*) from RaftSlab where thick = 0"), "1\n");
    int status = -1;
    std::string out;
    const std::string options = std::string("--code ") + e.code;
    // The combinations of the other editions are generated under them first.
    if (std::string(e.code) != "gb") {
      out = Veza(VezaBinDir(), p, "label DRAVO_BUILDING\ndravo_read\ndravo_setloadzhuhe\n", status, options);
      ASSERT_EQ(status, 0) << out;
    }
    out = Veza(VezaBinDir(), p, "label DRAVO_RESULT\nBaseGenData\nBaseAnalysis\nOutputResult_script\ndravo1\n",
               status, options);
    EXPECT_EQ(status, 0) << out;
    EXPECT_EQ(out.find("不是正的板厚"), std::string::npos) << out;
    EXPECT_NE(sqlite(p / e.folder / "dravo_1.vdb", "select count(*) from tblRaft_Punch where RS < 49.9"), "0\n");
    out = Veza(VezaBinDir(), p, "label DRAVO_RESULT\nBaseReadData\n", status, options);
    EXPECT_EQ(status, 0) << out;
  }
}

}  // namespace
