// The project's settings files written through the host: at their names, never through a link planted
// there; a file that cannot be written fails its command with the system's reason; nothing is written
// outside the project; a column an upgrade adds takes its documented default.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/winapi/TempDir.h"
#include "tests/analysis/reports/VezaRun.h"
#include "tests/FileBytes.h"

namespace project_writes_run_test {

namespace fs = std::filesystem;

fs::path Root() {
  return fs::path(VezaBinDir()).parent_path() / "test-output" / "project-writes" /
         ::testing::UnitTest::GetInstance()->current_test_info()->name();
}

std::string RunScript(const fs::path& project, const std::string& script, int& status) {
  const fs::path file = project.parent_path() / "run.vzs";
  std::ofstream(file) << script;
  return RunVeza("--project '" + project.string() + "' --script '" + file.string() + "'", status);
}

std::string Read(const fs::path& file) { return FileBytes(file); }

std::string Query(const fs::path& db, const std::string& sql) {
  const std::string cmd = "sqlite3 '" + db.string() + "' \"" + sql + "\"";
  FILE* p = ::popen(cmd.c_str(), "r");
  std::string out;
  char buf[4096];
  for (std::size_t n; p != nullptr && (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
  if (p != nullptr) ::pclose(p);
  return out;
}

// The settings files of the read ("Dravo_0"), the save ("package.ini") and the analysis' status file:
// a link planted at each is replaced by the file, and the file it names is neither read nor written.
TEST(ProjectWrites, SettingsFilesReplaceALinkPlantedAtTheirName) {
  const struct {
    const char* name;
    const char* script;
  } cases[] = {
      {"Dravo_0", "label DRAVO_BUILDING\ndravo_read\n"},
      {"package.ini", "label DRAVO_BUILDING\ndravo_read\ndravo_save\n"},
      {"基础计算及结果输出/dravo.ini", "label DRAVO_RESULT\nBaseGenData\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path project = Root() / "footings";
    CopyExample("footings", project);
    std::ofstream(Root() / "victim.ini") << "[kept]\r\nvalue=1\r\n";
    const fs::path at = project / fs::u8path(c.name);
    fs::create_directories(at.parent_path());
    fs::remove(at);
    fs::create_symlink(Root() / "victim.ini", at);
    int status = -1;
    const std::string out = RunScript(project, c.script, status);
    EXPECT_EQ(status, 0) << out;
    EXPECT_EQ(Read(Root() / "victim.ini"), "[kept]\r\nvalue=1\r\n");
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(at))) << out;
    EXPECT_NE(Read(at).find('['), std::string::npos) << out;
    EXPECT_EQ(Read(at).find("[kept]"), std::string::npos) << out;  // nor read through it
  }
}

// A settings file that cannot be written (a folder in its place) fails the save with its name and the
// system's reason.
TEST(ProjectWrites, ASettingsFileNotWrittenFailsTheSave) {
  const fs::path project = Root() / "footings";
  CopyExample("footings", project);
  fs::remove(project / "package.ini");
  fs::create_directory(project / "package.ini");
  int status = -1;
  const std::string out = RunScript(project, "label DRAVO_BUILDING\ndravo_read\ndravo_save\n", status);
  EXPECT_EQ(status, 1) << out;
  EXPECT_NE(out.find("package.ini未能写出：Is a directory"), std::string::npos) << out;
  EXPECT_NE(out.find("Command failed: dravo_save"), std::string::npos) << out;
}

// A save that fails part way, in either language: a table refused by the database after others were
// rewritten (a trigger planted by another program between the read and the save), the package list
// not written after every table was, or the drawing not written (a folder at its working file). The
// save fails with its reason and rolls back: the project is byte for byte what the session left without
// the save (the lock aside), the package list included, in the session's language. Before, the failed
// save committed the tables written before the failure, and a failed drawing left the package list
// rewritten and said why in English.
TEST(ProjectWrites, ASaveFailedPartWayLeavesTheProjectAsItWas) {
  const std::string plant =
      "sqltest_exec create trigger stop_wall before update on app_wall begin select raise(abort, 'disk full'); end\n";
  const struct {
    bool english;
    const char* folder;  // a folder made at this file's name: its write fails ("" none)
    std::string before;
    std::vector<std::string> lines;
  } cases[] = {
      {false, "", plant, {"模型数据库表写入失败：app_wall", "未保存，模型数据库和模型文件未改动"}},
      {true, "", plant,
       {"A table of the model database could not be written: app_wall",
        "Not saved: the model database and the model file are unchanged"}},
      {false, "package.ini", "", {"package.ini未能写出：Is a directory", "未保存，模型数据库和模型文件未改动"}},
      {true, "package.ini", "",
       {"package.ini could not be written: Is a directory", "Not saved: the model database and the model file are unchanged"}},
      {false, "raft_F.tmp", "", {"raft_F.tmp未能写出：", "未保存，模型数据库和模型文件未改动"}},
      {true, "raft_F.tmp", "",
       {"The model file ", "raft_F.tmp could not be written: ", "Not saved: the model database and the model file are unchanged"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(*c.folder ? c.folder : "app_wall") + (c.english ? " en" : " zh"));
    TempDir dir;
    const fs::path reference = fs::path(dir.native()) / "reference" / "raft";
    const fs::path project = fs::path(dir.native()) / "failed" / "raft";
    for (const fs::path& p : {reference, project}) {
      CopyExample("raft", p);
      if (*c.folder) fs::remove(p / c.folder), fs::create_directory(p / c.folder);
    }
    const std::string options = std::string(c.english ? "--lang en " : "") + "--plugin vezaSqlTestPlugin.dll ";
    const std::string head = "label DRAVO_BUILDING\ndravo_read\n" + c.before;
    int status = -1;
    std::ofstream(reference.parent_path() / "run.vzs") << head;
    const std::string first = RunVeza(options + "--project '" + reference.string() + "' --script '" +
                                          (reference.parent_path() / "run.vzs").string() + "'",
                                      status);
    ASSERT_EQ(status, 0) << first;
    std::ofstream(project.parent_path() / "run.vzs") << head << "dravo_save\n";
    const std::string out = RunVeza(options + "--project '" + project.string() + "' --script '" +
                                        (project.parent_path() / "run.vzs").string() + "'",
                                    status);
    EXPECT_EQ(status, 1) << out;
    for (const std::string& line : c.lines) EXPECT_NE(out.find(line), std::string::npos) << line << "\n" << out;
    EXPECT_NE(out.find("Command failed: dravo_save"), std::string::npos) << out;
    auto expected = FolderFiles(reference), got = FolderFiles(project);
    for (auto* files : {&expected, &got}) files->erase("Dravo_0.MDB.lock");
    EXPECT_TRUE(got == expected) << out;
    EXPECT_EQ(Read(project / "Dravo_0.MDB"), Read(reference / "Dravo_0.MDB"));
    EXPECT_FALSE(fs::exists(project / "raft_F.qlc")) << out;
  }
}

// The quantities' report before the model is read: the command says so and fails, and writes no
// report (the work folder is not known yet: it was written at the root of the file system).
TEST(ProjectWrites, VolumeBeforeTheReadFailsAndWritesNothing) {
  const fs::path project = Root() / "footings";
  CopyExample("footings", project);
  const bool atRootBefore = fs::exists("/volume.txt");
  const auto before = FolderFiles(project);
  int status = -1;
  const std::string out = RunScript(project, "label DRAVO_BUILDING\ndravo_calVolume\ndialog 统计文本 IDCANCEL\n", status);
  EXPECT_EQ(status, 1) << out;
  EXPECT_NE(out.find("dravo_calVolume：当前没有读入基础模型，请先读入模型（dravo_read）"), std::string::npos) << out;
  EXPECT_EQ(fs::exists("/volume.txt"), atRootBefore);
  auto after = FolderFiles(project);
  after.erase("Dravo_0.MDB.lock");
  EXPECT_EQ(after.size(), before.size()) << out;
}

// A command on the model run before the session read one, in either language: it fails at once with the
// line naming dravo_read, before any dialog, prompt, pick or message box, and the project is byte for byte
// as it was (the lock aside). Before the gate the placements showed "Not found: """ and went on.
TEST(ProjectWrites, ModellerCommandsBeforeTheReadFailAtOnce) {
  const char* const commands[] = {"dravo_dj_app", "dravo_dais_app", "dravo_dais_unite", "dravo_pile_app",
                                  "dravo_raft_app", "dravo_pt_load_edit", "dravo_save", "dravo_verifydata"};
  const fs::path project = Root() / "caps";
  CopyExample("caps", project);
  const auto before = FolderFiles(project);
  for (const bool english : {false, true})
    for (const char* command : commands) {
      SCOPED_TRACE(std::string(command) + (english ? " en" : " zh"));
      const fs::path file = project.parent_path() / "run.vzs";
      std::ofstream(file) << "label DRAVO_BUILDING\n" << command << "\n";
      int status = -1;
      const std::string out = RunVeza(std::string(english ? "--lang en " : "") + "--project '" + project.string() +
                                          "' --script '" + file.string() + "'",
                                      status);
      EXPECT_EQ(status, 1) << out;
      const std::string line = std::string(command) + (english ? ": the session holds no foundation model: read the "
                                                                 "model first (dravo_read)"
                                                               : "：当前没有读入基础模型，请先读入模型（dravo_read）");
      EXPECT_NE(out.find(line), std::string::npos) << out;
      EXPECT_NE(out.find(std::string("Command failed: ") + command), std::string::npos) << out;
      for (const char* shown : {"[dialog]", "[msgbox]", "[prompt]", "[pick]", "Not found"})
        EXPECT_EQ(out.find(shown), std::string::npos) << shown << "\n" << out;
      auto after = FolderFiles(project);
      after.erase("Dravo_0.MDB.lock");
      EXPECT_TRUE(after == before) << out;
    }
}

// A model database whose pile definitions lack the unit weight (an older layout): the upgrade gives
// every definition the documented 25 kN/m³ and says so; the save keeps it.
TEST(ProjectWrites, APileUnitWeightColumnAddedTakesItsDefault) {
  const fs::path project = Root() / "caps";
  CopyExample("caps", project);
  ASSERT_NE(Query(project / "Dravo_0.MDB", "select count(*) from DEF_PILE"), "0\n");
  ASSERT_EQ(std::system(("sqlite3 '" + (project / "Dravo_0.MDB").string() + "' 'alter table DEF_PILE drop column weight'").c_str()), 0);
  int status = -1;
  const std::string out = RunScript(project, "label DRAVO_BUILDING\ndravo_read\ndravo_save\n", status);
  EXPECT_EQ(status, 0) << out;
  EXPECT_NE(out.find("1个桩定义（DEF_PILE）没有桩身重度，各取默认值25 kN/m3。"), std::string::npos) << out;
  EXPECT_EQ(Query(project / "Dravo_0.MDB", "select count(*) from DEF_PILE where weight is null or weight <> 25"), "0\n");
  EXPECT_EQ(Query(project / "Dravo_0.dat", "select count(*) from DEF_PILE where weight is null or weight <> 25"), "0\n");
}

// A value outside the range the next read takes, answered in a placement (a raft's cover load of
// 10⁹ kN/m², the range ±10⁸) or in the parameters (an outdoor level of 1000 m, the range ±500 m), is
// refused where it would be stored, in the session's language: the command fails naming table, row,
// column, value and range, and the project is byte for byte what the session left without that command,
// the dialogs' own settings file "Dravo_0" too.
TEST(ProjectWrites, AValueOutsideItsRangeIsNotStored) {
  const std::string raft =
      "dravo_raft_app\ndialog 13036=1 13033=1 3063=600 13032=1 3062=-1.6 3077=1e9 IDOK\n"
      "answer -1000,-1000\nanswer 13000,-1000\nanswer 13000,13000\nanswer enter\n";
  const struct {
    const char* example;
    bool english;
    std::string before, command, line;
  } cases[] = {
      {"raft", false, raft, "dravo_save",
       "模型数据库表\"RaftSlab\"ID为2的行的列\"padd\"=1000000000不在-100000000至100000000 kN/m²之间，未保存，模型数据库和"
       "模型文件未改动"},
      {"raft", true, raft, "dravo_save",
       "model database table \"RaftSlab\", row ID 2, column \"padd\" = 1000000000 is outside -100000000 to 100000000 "
       "kN/m²: not saved, the model database and the model file are unchanged"},
      {"footings", false, "", "dravo_setpara\ndialog 3041=#0 1298=1000 IDOK",
       "(参数JcPara/Elev_OutRoom)的值\"1000.000000\"不是-500至500 m之间的数，未保存，模型数据库和模型文件未改动"},
      {"footings", true, "", "dravo_setpara\ndialog 3041=#0 1298=1000 IDOK",
       "(parameter JcPara/Elev_OutRoom) holds \"1000.000000\", not a number from -500 to 500 m: not saved, the model "
       "database and the model file are unchanged"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command + (c.english ? " en" : " zh"));
    TempDir dir;
    const fs::path reference = fs::path(dir.native()) / "reference" / c.example;
    const fs::path project = fs::path(dir.native()) / "refused" / c.example;
    CopyExample(c.example, reference);
    CopyExample(c.example, project);
    const std::string lang = c.english ? "--lang en " : "";
    const std::string head = "label DRAVO_BUILDING\ndravo_read\n" + c.before;
    int status = -1;
    std::ofstream(reference.parent_path() / "run.vzs") << head;
    const std::string first =
        RunVeza(lang + "--project '" + reference.string() + "' --script '" + (reference.parent_path() / "run.vzs").string() + "'", status);
    ASSERT_EQ(status, 0) << first;
    std::ofstream(project.parent_path() / "run.vzs") << head << c.command << "\n";
    const std::string out =
        RunVeza(lang + "--project '" + project.string() + "' --script '" + (project.parent_path() / "run.vzs").string() + "'", status);
    EXPECT_EQ(status, 1) << out;
    EXPECT_NE(out.find(c.line), std::string::npos) << out;
    const std::string name = c.command.substr(0, c.command.find('\n'));
    EXPECT_NE(out.find("Command failed: " + name), std::string::npos) << out;
    auto expected = FolderFiles(reference), got = FolderFiles(project);
    for (auto* files : {&expected, &got}) files->erase("Dravo_0.MDB.lock");
    EXPECT_TRUE(got == expected) << out;
  }
}

// The cover soil's unit weight on the general page takes the range it is read back within, 1 to
// 100 kN/m³ (a soil of 0 would drop the cover load, one of 500 kN/m³ is no soil): within it the answer is
// stored and read again, beyond it the page refuses the field and the model database stays as it was.
TEST(ProjectWrites, TheCoverSoilWeightIsAnsweredWithinTheRangeItIsReadIn) {
  const struct {
    const char* value;
    bool english;
    const char* refusal;  // nullptr: stored
    const char* stored;
  } cases[] = {
      {"1", false, nullptr, "1.000000\n"},
      {"100", false, nullptr, "100.000000\n"},
      {"0.99", false, "覆土重度(kN/m3)：请输入一个在 1 和 100 之间的数。", nullptr},
      {"0", false, "覆土重度(kN/m3)：请输入一个在 1 和 100 之间的数。", nullptr},
      {"500", false, "覆土重度(kN/m3)：请输入一个在 1 和 100 之间的数。", nullptr},
      {"100.5", true, "Soil cover unit weight(kN/m3): Enter a number between 1 and 100.", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.value) + (c.english ? " en" : " zh"));
    TempDir dir;
    const fs::path reference = fs::path(dir.native()) / "reference" / "footings";
    const fs::path project = fs::path(dir.native()) / "answered" / "footings";
    CopyExample("footings", reference);
    CopyExample("footings", project);
    const std::string lang = c.english ? "--lang en " : "";
    int status = -1;
    std::ofstream(reference.parent_path() / "run.vzs") << "label DRAVO_BUILDING\ndravo_read\n";
    RunVeza(lang + "--project '" + reference.string() + "' --script '" + (reference.parent_path() / "run.vzs").string() + "'", status);
    ASSERT_EQ(status, 0);
    std::ofstream(project.parent_path() / "run.vzs")
        << "label DRAVO_BUILDING\ndravo_read\ndravo_setpara\ndialog 3041=#0 1300=" << c.value << " IDOK\ndravo_read\n";
    const std::string out =
        RunVeza(lang + "--project '" + project.string() + "' --script '" + (project.parent_path() / "run.vzs").string() + "'", status);
    if (c.refusal == nullptr) {
      EXPECT_EQ(status, 0) << out;
      EXPECT_EQ(Query(project / "Dravo_0.MDB", "select strValue from CalPara where strSecName = 'JcPara' and strName = 'fSoil_GG'"),
                c.stored);
    } else {
      EXPECT_EQ(status, 1) << out;
      EXPECT_NE(out.find(c.refusal), std::string::npos) << out;
      EXPECT_EQ(Read(project / "Dravo_0.MDB"), Read(reference / "Dravo_0.MDB")) << out;
    }
  }
}

}  // namespace project_writes_run_test
