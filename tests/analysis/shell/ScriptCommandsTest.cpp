// Script commands on a project built by the fixture builder: the parameter rows they write, that
// nothing changes outside a script, and the statistics block on hand-made models.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "LogLines.h"
#include "ExampleDirs.h"
#include "dao/zorDAODatabase.h"
#include "examples/ExampleProjects.h"
#include "examples/ModelDbBuilder.h"
#include "fea/CFeaBeam.h"
#include "framework/CommandFunc.h"
#include "io/DbRows.h"
#include "session/ProjectFiles.h"
#include "members/pile/CPile.h"
#include "model/CBaseModel.h"
#include "platform/winapi/TempDir.h"
#include "shell/ScriptCommands.h"
#include "winapi/Headless.h"
#include "winapi/PathMap.h"

namespace fs = std::filesystem;

namespace {

// Every test here gets its own temporary project, registers the script commands with the command
// framework and runs them by command line. It then checks what they did by reading CalPara rows
// back from the project database and from the copy in the result folder. The script flag, the
// project path, the log sink and the command table are global, so SetUp and TearDown must set and
// undo them in pairs. The statistics tests skip the command line: they call PrintModelStatistics
// on models built by hand and search the captured log lines.
class ScriptCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    kovcmd::ResetFramework();
    for (const auto& c : kCommands) CommandFunc::AddCommand(L"ZoroZari", c.name, c.fn, 0);
    headless::SetLogSink([this](const std::wstring& line) { m_log.push_back(line); });
    // The folder has to exist before the builder puts the database into it. A failed ASSERT below
    // ends SetUp and skips the test body, but TearDown still runs.
    fs::create_directories(Project());
    fixtures::ModelDbBuilder b;
    ASSERT_TRUE(b.Create(ToWindowsPath(BuildDir() + "/bin/qeljc") + L"\\ZIZAZEDU.mdb", Db(Project())));
    ASSERT_TRUE(b.Finish());
    // The result folder starts without a database, so a Dravo_0.MDB found there later can only
    // have come from a command.
    fs::create_directories(Project() / WideToUtf8(fixtures::kResultFolder));
    SetProjectPath(CString(ToWindowsPath(Project().string()).c_str()));
  }
  void TearDown() override {
    // NothingOutsideAScript never sets this flag itself and depends on finding it off.
    headless::SetScriptRunning(false);
    // The sink holds this fixture's address, so it must be replaced before the fixture is
    // destroyed.
    headless::SetLogSink({});
    SetProjectPath(CString());
    kovcmd::ResetFramework();
  }
  fs::path Project() const { return fs::path(m_dir.native()) / "p"; }
  static std::wstring Db(const fs::path& folder) { return ToWindowsPath((folder / "Dravo_0.MDB").string()); }
  fs::path ResultCopy() const { return Project() / WideToUtf8(fixtures::kResultFolder); }
  // Values of every row of the key, in "ID" order.
  static std::vector<std::wstring> Values(const std::wstring& db, const wchar_t* key) {
    std::vector<std::wstring> out;
    zorDAODatabase d;
    if (!d.Open(db.c_str(), L"", L"")) return out;
    {
      // The inner block ends the life of the row set before the database it reads from is closed.
      dbrows::Rows rows(d, dbrows::Ordered(L"CalPara"), L"CalPara");
      for (; !rows.Eof(); rows.Next())
        if (rows.Str(L"strName") == key) out.emplace_back(rows.Str(L"strValue").GetString());
    }
    d.Close();
    return out;
  }
  std::wstring Value(const wchar_t* key) const {
    const auto v = Values(Db(Project()), key);
    return v.empty() ? L"<none>" : v.front();
  }
  bool Logged(const std::wstring& text) const {
    return LogHas(m_log, text);
  }

  struct Command {
    const wchar_t* name;
    void (*fn)();
  };
  static constexpr Command kCommands[] = {
      {L"SetUpStiff_script", Cmd_SetUpStiff_script}, {L"SetMeshSize_script", Cmd_SetMeshSize_script},
      {L"SetMethod_script", Cmd_SetMethod_script},   {L"SetFEAELementMethod_script", Cmd_SetFEAELementMethod_script},
      {L"GenData_script", Cmd_GenData_script},
  };
  TempDir m_dir;
  std::vector<std::wstring> m_log;
};

TEST_F(ScriptCommands, RowsWrittenFromTheScriptArgument) {
  // Without this flag the commands still return 0 but write nothing.
  headless::SetScriptRunning(true);
  struct Case {
    const wchar_t* line;
    const wchar_t* key;
    const wchar_t* value;
  };
  // The cases share one database and build on each other: "SetUpStiff_script 3" leaves ITAT at 1,
  // so the "0" after the call without an argument shows that a default is written, not that the
  // old value stayed. An argument need not be stored as given: 2.46 becomes "2.5" and 3 becomes
  // "1".
  const Case cases[] = {
      {L"SetMeshSize_script", L"Grid_Len", L"1.0"},  // no argument
      {L"SetMeshSize_script 2.46", L"Grid_Len", L"2.5"}, {L"SetUpStiff_script 0", L"ITAT", L"0"},
      {L"SetUpStiff_script 3", L"ITAT", L"1"},           {L"SetUpStiff_script", L"ITAT", L"0"},
      {L"SetMethod_script 2", L"CALMETHOD", L"2"},       {L"SetMethod_script", L"CALMETHOD", L"0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ASSERT_EQ(CommandFunc::RunCommand(c.line), 0);
    EXPECT_EQ(Value(c.key), c.value);
    // The result folder gets the edited database.
    const auto copied = Values(Db(ResultCopy()), c.key);
    // This has to stop the test, because front() on an empty vector is undefined.
    ASSERT_FALSE(copied.empty());
    EXPECT_EQ(copied.front(), c.value);
  }
}

TEST_F(ScriptCommands, ElementMethodWritesBothKeysAndStopsAfterThem) {
  {
    // The block closes the database before the command opens it, so the command sees both edits.
    zorDAODatabase d;
    ASSERT_TRUE(d.Open(Db(Project()).c_str(), L"", L""));
    // A later second row of one key stays as it is.
    ASSERT_TRUE(d.Execute(L"update CalPara set strValue = '0' where strName = 'nGrid_Mark_New'"));
    ASSERT_TRUE(d.Execute(L"insert into CalPara (strSecName, strName, strValue) values ('JcPara', 'nGrid3D', '7')"));
    d.Close();
  }
  headless::SetScriptRunning(true);
  ASSERT_EQ(CommandFunc::RunCommand(L"SetFEAELementMethod_script 1"), 0);
  // Comparing whole lists also checks the number of rows: a command that appended a row instead of
  // updating the old one would fail here.
  EXPECT_EQ(Values(Db(Project()), L"nGrid_Mark_New"), std::vector<std::wstring>{L"1"});
  EXPECT_EQ(Values(Db(Project()), L"nGrid3D"), (std::vector<std::wstring>{L"1", L"7"}));
}

TEST_F(ScriptCommands, NothingOutsideAScript) {
  const std::wstring before[] = {Value(L"Grid_Len"), Value(L"ITAT"), Value(L"CALMETHOD"), Value(L"nGrid3D")};
  for (const wchar_t* line : {L"SetMeshSize_script 3", L"SetUpStiff_script 0", L"SetMethod_script 5",
                              L"SetFEAELementMethod_script 1", L"GenData_script"})
    ASSERT_EQ(CommandFunc::RunCommand(line), 0);
  const std::wstring after[] = {Value(L"Grid_Len"), Value(L"ITAT"), Value(L"CALMETHOD"), Value(L"nGrid3D")};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(before[i], after[i]) << i;
  EXPECT_FALSE(fs::exists(ResultCopy() / "Dravo_0.MDB"));
}

TEST_F(ScriptCommands, MissingDatabaseWritesNothing) {
  fs::remove(Project() / "Dravo_0.MDB");
  headless::SetScriptRunning(true);
  // The return value is 0 even though there is no database to edit, so only the files show that
  // nothing happened.
  ASSERT_EQ(CommandFunc::RunCommand(L"SetMeshSize_script 2"), 0);
  EXPECT_FALSE(fs::exists(Project() / "Dravo_0.MDB"));
  EXPECT_FALSE(fs::exists(ResultCopy() / "Dravo_0.MDB"));
}

// A model without plates: the member and element counts, the stiffness means (null entries count
// and add nothing) and the settlement line, but no reinforcement lines.
TEST_F(ScriptCommands, StatisticsWithoutPlates) {
  CreateMainModel();
  g_pCurModel = g_pMainModel;
  CBaseModel& m = *g_pMainModel;
  auto pile = [&](int owner, int kcDef, int direct, double kc, double curK) {
    auto* p = new CPile;
    p->m_nOwner = owner;
    p->m_nKcDef = kcDef;
    p->m_bDirectK = direct;
    p->m_dKc = kc;
    p->m_dCurK = curK;
    m.m_aPile.Add(p);
  };
  pile(-1, -1, 0, 1000.0, 1100.0);    // own value
  // The owner 10003 makes this the one pile counted under 承台桩; the three with -1 count as 非承台桩.
  pile(10003, 5000, 1, 0.0, 4900.0);  // the definition number is the stiffness
  pile(-1, 7, 0, 800.0, 3300.0);      // from the stiffness map
  pile(-1, 8, 0, 2000.0, 2000.0);     // not in the map: own value
  auto* def = new CPileKDef;
  def->m_dKc = 3000.0;
  // Only number 7 is in the map. The third pile therefore starts from 3000 instead of its own 800,
  // while the fourth, with number 8, keeps 2000.
  m.m_mapPileKDef.SetAt(7, def);
  // The null pile raises the divisor of the means to 5 but appears in neither pile count, which
  // add up to 1 + 3 = 4.
  m.m_aPile.Add(nullptr);
  auto* beam = new CFeaBeam;
  beam->m_dSoilK = 12000.0;
  beam->m_dCurK = 9000.0;
  m.m_aFeaBeam.Add(beam);
  // The null beam is counted as an element, hence [梁元]2, and halves both beam means.
  m.m_aFeaBeam.Add(nullptr);

  PrintModelStatistics();
  // Piles (1000 + 5000 + 3000 + 2000 + 0) / 5 = 2200 before, (1100 + 4900 + 3300 + 2000) / 5 = 2260 after;
  // beams 12000 / 2 = 6000 and 9000 / 2 = 4500.
  const std::vector<std::wstring> expected = {
      L"1)---构件信息---",
      L"[主筏板]0，[加厚区]0，[洞口]0，[承台桩]1，[非承台桩]3",
      L"[承台]0，[地基梁]0，[拉梁]0，[条形基础]0，[独立基础]0",
      L"2)---有限元模型信息---",
      L"[节点]0,[板元]0,[梁元]2,[体元]0",
      L"初始的桩土平均刚度：[梁元]6000.00,[板元]0.00,[梁元]2200.00",
      L"迭代后的桩土平均刚度：[梁元]4500.00,[板元]0.00,[梁元]2260.00",
      L"3)---计算结果输出---",
      L"沉降计算结果：最大0.00,最小0.00,平均0.00",
  };
  for (const auto& line : expected) EXPECT_TRUE(Logged(line)) << WideToUtf8(line);
  EXPECT_FALSE(Logged(L"基本模型"));
  DeleteMainModel();
  // g_pCurModel pointed to the model just deleted, so it must not keep that address for the next
  // test.
  g_pCurModel = nullptr;
}

TEST_F(ScriptCommands, StatisticsWithoutAModelPrintNothing) {
  g_pCurModel = nullptr;
  PrintModelStatistics();
  EXPECT_FALSE(Logged(L"构件信息"));
}

}  // namespace
