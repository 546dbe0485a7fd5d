// Table "CalPara": the writer against the fixture's independent list of defaults, the reading
// rules (any-case keys, covers, later duplicates, presets) and the save's parameter rewrite.
#include <gtest/gtest.h>

#include <algorithm>

#include "../analysis/codes/CodeTableCsv.h"
#include "ExampleDirs.h"
#include "classlib/COleVariant.h"
#include "dao/zorDAODatabase.h"
#include "dao/zorDAORecordset.h"
#include "data/CalParaRecords.h"
#include "data/MemberGroups.h"
#include "data/V_ClsData_Def_Pile.h"
#include "data/clsJcModelDb.h"
#include "hostapi/VezaHost.h"
#include "model/JCData_DataSource.h"
#include "examples/ExampleProjects.h"
#include "examples/ModelDbBuilder.h"
#include "platform/winapi/TempDir.h"
#include "session/DataReread.h"
#include "session/ModellerGlobals.h"
#include "session/ProjectPaths.h"
#include "superstructure/QELCad.h"
#include "w3n/w3nDbObjects.h"
#include "winapi/PathMap.h"

#include <array>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

// Gives each test its own model database in a temporary folder, opened through the class under
// test. The parameter blocks and the working drawing database are process-wide, so they are reset
// before and after each test to keep results independent of test order.
class ModelCalPara : public ::testing::Test {
 protected:
  void SetUp() override {
    w3nDbAdministrator::GetWorkingDataBase()->Clear();
    ResetGlobalParameters();
    fixtures::ModelDbBuilder b;
    ASSERT_TRUE(b.Create(ToWindowsPath(BuildDir() + "/bin/qeljc") + L"\\ZIZAZEDU.mdb", dir.win(L"Dravo_0.MDB")));
    ASSERT_TRUE(b.Finish());
    ASSERT_EQ(db.Open(CString(dir.win(L"Dravo_0.MDB").c_str()), 0), 1);
  }
  void TearDown() override {
    db.Close();
    ResetGlobalParameters();
    w3nDbAdministrator::GetWorkingDataBase()->Clear();
  }
  void Clear() { ASSERT_TRUE(db.GetDatabase()->Execute(L"delete * from CalPara", 128)); }
  // Adds a row without looking for an existing one. Calling it twice with the same key therefore
  // stores a duplicate, which several tests use to see which row wins.
  void Put(const wchar_t* sec, const wchar_t* key, const wchar_t* value) {
    zorDAORecordset rs(db.GetDatabase());
    ASSERT_TRUE(rs.Open(dbOpenDynaset, L"select * from CalPara"));
    rs.AddNew();
    rs.SetFieldValue(L"strSecName", COleVariant(CString(sec)));
    rs.SetFieldValue(L"strName", COleVariant(CString(key)));
    rs.SetFieldValue(L"strValue", COleVariant(CString(value)));
    ASSERT_TRUE(rs.Update());
  }
  // Returns section, key and value of the selected rows. They are ordered by ID, so tests can
  // compare by position. The optional where clause is spliced in ahead of the ordering.
  std::vector<std::array<std::wstring, 3>> Stored(const wchar_t* where = L"") {
    std::vector<std::array<std::wstring, 3>> rows;
    zorDAORecordset rs(db.GetDatabase());
    EXPECT_TRUE(rs.Open(dbOpenDynaset, CString(L"select * from CalPara ") + where + L" order by ID"));
    // A failed read or a value that is not text comes back as an empty string, so it shows up as a
    // failed comparison in the test.
    auto text = [&rs](const wchar_t* c) {
      COleVariant v;
      return rs.GetFieldValue(c, v) && v.vt == VT_BSTR ? std::wstring(v.bstrVal) : std::wstring();
    };
    for (; !rs.IsEOF(); rs.MoveNext()) rows.push_back({text(L"strSecName"), text(L"strName"), text(L"strValue")});
    return rows;
  }
  TempDir dir;
  clsJcModelDb db;
};

// Sections that a parameter write is expected to produce. The fixture's list of defaults holds
// others too, and this set filters them out before the comparison.
const std::set<std::wstring> kRewritten = {L"JcPara",      L"DJAutoPara",  L"TJAutoPara",    L"DAISAutoPara",
                                           L"DAISCALPara", L"CJCALPara",   L"RaftCalPara",   L"MaterialPara",
                                           L"SteelStrength", L"SteelStrength_k"};

TEST_F(ModelCalPara, DefaultsAreWrittenAsTheAnalysisReadsThemInOrderAndFormat) {
  // Starting from an empty table shows that the write adds rows itself and does not just edit
  // existing ones.
  Clear();
  ASSERT_TRUE(db.WriteCalPara(CalParaSet()));
  std::vector<std::array<std::wstring, 3>> expected;
  for (const auto& r : fixtures::DefaultParameters())
    if (kRewritten.count(r[0])) expected.push_back(r);
  const auto got = Stored();
  ASSERT_EQ(got.size(), expected.size());
  // Rows are compared by position and as text, so a changed key order or number format fails as
  // surely as a wrong value.
  for (size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i], expected[i]) << i;
}

TEST_F(ModelCalPara, SaveWithoutGeneralSectionWritesAllItsKeysFromTheGlobalBlock) {
  ASSERT_TRUE(db.GetDatabase()->Execute(L"delete * from CalPara where strSecName = 'JcPara'", 128));
  Put(L"RaftCalPara", L"Grid_Len", L"2.000000");  // a later duplicate: kept through the rewrite
  // A value other than the default of 180, so that the written row can have come from nowhere but
  // the global block.
  g_JcPara.fk = 150.0;
  db.ReadJcPara();  // no rows: the block keeps its value
  EXPECT_EQ(g_JcPara.fk, 150.0);
  ASSERT_TRUE(db.WriteAll());
  const auto jc = Stored(L"where strSecName = 'JcPara'");
  // The section was deleted, so all 39 keys are added anew: fk is second, at index 1, and
  // bSoilCapOption is last, at index 38.
  ASSERT_EQ(jc.size(), 39u);
  EXPECT_EQ(jc[1][1], L"fk");
  EXPECT_EQ(jc[1][2], L"150.000000");
  EXPECT_EQ(jc[38][1], L"bSoilCapOption");
  const auto grid = Stored(L"where strName = 'Grid_Len'");
  // The rewrite leaves a single row holding the later duplicate's value, so the duplicate is
  // merged and the user's 2.0 is not lost.
  ASSERT_EQ(grid.size(), 1u);
  EXPECT_EQ(grid[0][2], L"2.000000");
  // Sections outside the rewrite keep their rows.
  EXPECT_EQ(Stored(L"where strSecName = 'Load_XiShu'").size(), 9u);
}

TEST_F(ModelCalPara, MaterialRowsCoversGradesAndAnyCaseRatio) {
  Clear();
  // A single number fills both covers of the row, giving 30 and 30, while a pair such as 30,50
  // fills them in turn.
  Put(L"MaterialPara", L"nBHC0", L"30");
  Put(L"MaterialPara", L"nBHC1", L"30,50");
  // The same -1 is treated differently by row: row 1 ends up with grade 2, while row 2 keeps the
  // -1.
  Put(L"MaterialPara", L"nGJLevel1", L"-1");
  Put(L"MaterialPara", L"nGJLevel2", L"-1");
  Put(L"MaterialPara", L"MINGJ3", L"0.25");
  Put(L"MaterialPara", L"strName4", L"BASE");
  Put(L"MaterialPara", L"nbetonlevel5", L"40");  // exact key only
  db.ReadMaterialPara();
  EXPECT_EQ(g_MaterialRows[0].nBHC[0], 30);
  EXPECT_EQ(g_MaterialRows[0].nBHC[1], 30);
  EXPECT_EQ(g_MaterialRows[1].nBHC[0], 30);
  EXPECT_EQ(g_MaterialRows[1].nBHC[1], 50);
  EXPECT_EQ(g_MaterialRows[1].nGJLevel, 2);
  EXPECT_EQ(g_MaterialRows[2].nGJLevel, -1);
  EXPECT_EQ(g_MaterialRows[3].MinGJ, 0.25);
  EXPECT_EQ(g_MaterialRows[4].strName, L"BASE");
  // Stays at 30 and not 40, because the key above differs from the expected one in case. The ratio
  // key MINGJ3 is accepted in capitals.
  EXPECT_EQ(g_MaterialRows[5].nBetonLevel, 30);
}

// The edition of the table in use goes Chinese -> EC2 -> ACI -> Chinese: each table left is kept for its
// edition (through the database), one kept is taken back, an edition without one takes its defaults.
TEST_F(ModelCalPara, MaterialTablesAreKeptPerEditionAndTakenBack) {
  // Values that differ from each edition's defaults below, so taking the table back can be told
  // apart from filling in defaults.
  g_MaterialRows[4].nBetonLevel = 35;
  g_MaterialRows[4].nSteelLevel = 5;  // HRB500
  g_MaterialRows[4].MinGJ = 0.2;
  KeptMaterialTables kept;
  const struct Step {
    int from, to;
    bool takenBack;
    double concrete;
    int steel;
    double ratio;
  } steps[] = {{0, 1, false, 30, 10, 0.0}, {1, 2, false, 30, 13, 0.0}, {2, 0, true, 35, 5, 0.2}, {0, 1, true, 30, 10, 0.0}};
  // Step by step: edition 1 starts from grade 10 and edition 2 from grade 13, both as defaults.
  // Going back to 0 restores 35, 5 and 0.2, and the last step takes back the table that edition 1
  // left in the second step.
  for (const Step& st : steps) {
    SCOPED_TRACE(::testing::Message() << st.from << " -> " << st.to);
    EXPECT_EQ(SwitchMaterialEdition(kept, st.from, st.to), st.takenBack);
    EXPECT_EQ(g_MaterialRows[4].nBetonLevel, st.concrete);
    EXPECT_EQ(g_MaterialRows[4].nSteelLevel, st.steel);
    EXPECT_EQ(g_MaterialRows[4].MinGJ, st.ratio);
    EXPECT_TRUE(kept.held[st.from]);
    // A table taken back is live in the global rows again and is no longer held, so an edition is
    // not stored twice.
    EXPECT_FALSE(kept.held[st.to]);
    // Through the database: what is written is read back.
    ASSERT_TRUE(db.WriteKeptMaterials(kept));
    KeptMaterialTables back;
    db.ReadKeptMaterials(back);
    for (int e = 0; e < 3; ++e) {
      // The flags of editions that are not held are compared too, so rows left over from an
      // earlier write would be noticed.
      ASSERT_EQ(back.held[e], kept.held[e]) << e;
      if (!kept.held[e]) continue;
      EXPECT_EQ(back.rows[e][4].nBetonLevel, kept.rows[e][4].nBetonLevel) << e;
      EXPECT_EQ(back.rows[e][4].nSteelLevel, kept.rows[e][4].nSteelLevel) << e;
      EXPECT_EQ(back.rows[e][4].MinGJ, kept.rows[e][4].MinGJ) << e;
    }
    // The next switch works on what the database returned, so anything lost in storage also shows
    // up in the following steps.
    kept = back;
  }
  // The last step goes from 0 to 1, which leaves the tables of editions 0 and 2 held and that of
  // edition 1 in use, hence no rows for it.
  EXPECT_EQ(Stored(L"where strSecName = 'MaterialPara_GB'").size(), 48u);  // eight rows of six keys
  EXPECT_EQ(Stored(L"where strSecName = 'MaterialPara_US'").size(), 48u);
  EXPECT_TRUE(Stored(L"where strSecName = 'MaterialPara_EU'").empty());
}

TEST_F(ModelCalPara, LiveLoadFactorsArePresetAndNeverAdded) {
  Clear();
  LoadXiShuRec f;
  // Filled with 1.0 so that the presets are seen to overwrite the caller's values even when the
  // table has no rows.
  for (double& v : f.fLiveLoad_Blp) v = 1.0;
  // The sevens mark values the read must leave alone. Unlike the factors, the type has no preset
  // and keeps what the caller passed.
  int type = 7, flag = 7;
  double live = 7.0;
  db.ReadLoadXiShu(f, type, live, flag);
  const double preset[6] = {0.9, 0.85, 0.7, 0.65, 0.6, 0.55};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(f.fLiveLoad_Blp[i], preset[i]) << i;
  EXPECT_EQ(type, 7);  // no row: unchanged
  // The table is empty and stays so, because this writer edits existing rows and adds none.
  db.WriteLoadXiShu(f, 1, 0.5, 1);
  EXPECT_TRUE(Stored().empty());

  // The key is in capitals and is still found, by the write as well as the read. Its suffix counts
  // from one, so _2 is array element 1.
  Put(L"Load_XiShu", L"FLIVELOAD_BLP_2", L"0.80");
  Put(L"Load_XiShu", L"nLiveLoad_Type", L"0");
  f.fLiveLoad_Blp[1] = 0.75;
  db.WriteLoadXiShu(f, 2, 0.5, 1);
  const auto rows = Stored();
  // Six factors, the type, the live value and the flag are passed, yet just the two rows present
  // are updated.
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0][2], L"0.75");
  EXPECT_EQ(rows[1][2], L"2");
  db.ReadLoadXiShu(f, type, live, flag);
  EXPECT_EQ(f.fLiveLoad_Blp[1], 0.75);
  EXPECT_EQ(type, 2);
}

TEST_F(ModelCalPara, SectionsReadByTheirRules) {
  Clear();
  Put(L"RaftCalPara", L"Grid_Len", L"1.5");
  Put(L"RaftCalPara", L"Grid_Len", L"2.0");  // the later row wins
  Put(L"RaftCalPara", L"NDIJITYPE", L"2");   // any case from nDIJITYPE on
  Put(L"RaftCalPara", L"itat", L"0");        // exact before
  Put(L"RaftCalPara", L"CEHUIT", L"3.0");    // settlement record only
  Put(L"raftcalpara", L"PROPS", L"0.5");     // section names are exact
  Put(L"DAISAutoPara", L"pilezj", L"-3.000000");
  Put(L"CJCALPara", L"DR0", L"0.5");
  Put(L"CJCALPara", L"zone", L"50");
  // Here the suffix is the array index itself: _3 sets dKL[3]. The matching dKY[3] has no row and
  // keeps 360.
  Put(L"SteelStrength", L"DKL_3", L"400");
  Put(L"JcPara", L"ngrid3d", L"1");
  Put(L"JcPara", L"FK", L"99");
  CalParaSet p;
  // Besides filling p, the read also updates the global general block, which the last two checks
  // look at.
  db.ReadCalPara(1, p);
  EXPECT_EQ(p.raft.Grid_Len, 2.0);
  EXPECT_EQ(p.raft.nDIJITYPE, 2);
  // The lower-case itat row is ignored and the default of 1 stays, while NDIJITYPE is accepted in
  // capitals.
  EXPECT_EQ(p.raft.ITAT, 1);
  EXPECT_EQ(p.settle.CEHUIT, 3.0);
  // Stays at 1.0 and not 0.5, because the row sits in a section whose name differs in case.
  EXPECT_EQ(p.raft.PROPS, 1.0);
  EXPECT_EQ(p.dais.pilezj, -3.0);
  EXPECT_EQ(p.settle.dr0, 0.5);
  EXPECT_EQ(p.settle.ZONE, 20.0);
  EXPECT_EQ(p.steel.dKL[3], 400.0);
  EXPECT_EQ(p.steel.dKY[3], 360.0);
  EXPECT_EQ(g_JcPara.nGrid3D, 1);
  // The FK row is skipped for its case and the default of 180 stays, although ngrid3d in the same
  // section is accepted.
  EXPECT_EQ(g_JcPara.fk, 180.0);
}

TEST_F(ModelCalPara, FootingStepsCodedAsHeight) {
  const std::pair<const wchar_t*, int> cases[] = {{L"450", 1}, {L"700", 2}, {L"900", 3}, {L"10000", 0}, {L"20000", 0}};
  for (auto [text, steps] : cases) {
    // Emptied for each case so that the rows of earlier cases cannot influence the result.
    Clear();
    Put(L"DJAutoPara", L"HMINJS", text);
    CalParaSet p;
    db.ReadCalPara(0, p);
    EXPECT_EQ(p.dj.GetStepCount(), steps) << text;
  }
}

TEST_F(ModelCalPara, ConvergenceBitsAndToleranceRoundTrip) {
  CalParaSet p;
  p.raft.SetConvergeByDisplacement(0);
  p.raft.SetConvergeByLoad(0);
  // Clearing the two criteria gives zero, so the default value has no other bits set.
  EXPECT_EQ(p.raft.iConvergeMethod, 0);
  Clear();
  ASSERT_TRUE(db.WriteCalPara(p));
  const auto rows = Stored(L"where strName = 'iConvergeMethod' or strName = 'm_dNonlinearTol'");
  ASSERT_EQ(rows.size(), 2u);
  // The tolerance is stored ahead of the method and in exponent form, unlike the fixed six
  // decimals of fk or Grid_Len.
  EXPECT_EQ(rows[0][2], L"1.000000e-03");
  EXPECT_EQ(rows[1][2], L"0");
  CalParaSet back;
  db.ReadCalPara(0, back);
  EXPECT_EQ(back.raft.iConvergeMethod, 0);
  EXPECT_EQ(back.raft.m_dNonlinearTol, 0.001);

  RaftCalParaRec r;
  // All three low bits are set. Switching the displacement criterion off gives 6, so it is bit 1
  // and the other two bits are left alone.
  r.iConvergeMethod = 7;
  r.SetConvergeByDisplacement(0);
  EXPECT_EQ(r.iConvergeMethod, 6);
  r.iConvergeMethod = 7;
  r.SetConvergeByLoad(1);
  // Switching on a criterion that is already set changes nothing.
  EXPECT_EQ(r.iConvergeMethod, 7);
  EXPECT_EQ(r.GetConvergeByLoad(), 1);
}

TEST(SteelStrengthTable, DesignValuesAreThoseOfTheCodeTable) {
  SteelStrengthRec s;
  InitSteelStrengthTable(s);
  // Grade numbers 2-5: HPB300, HRB335, HRB400, HRB500 (GB 50010-2010 table 4.2.3-1, fy).
  const std::pair<std::string, int> grades[] = {{"HPB300", 1}, {"HRB335", 2}, {"HRB400", 3}, {"HRB500", 4}};
  int found = 0;
  for (const auto& row : ReadCodeTable("gb50010_2010_rebar_strengths.csv"))
    for (const auto& [name, i] : grades)
      if (row[0] == name) {
        ++found;
        EXPECT_EQ(s.dKL[i], Num(row[5])) << name;
        EXPECT_EQ(s.dKY[i], Num(row[5])) << name;
        EXPECT_EQ(s.nSteelLevel[i], i + 1);
      }
  // Guards against a loop that passes without checking: a grade missing from the code table, or
  // listed twice, changes this count.
  EXPECT_EQ(found, 4);
  EXPECT_EQ(s.dKL[3], 360.0);
  EXPECT_EQ(s.dKL[4], 435.0);
  EXPECT_EQ(s.dKL_k[3], 400.0);  // HRB400 fyk
}

}  // namespace

namespace {

// A re-read keeps the parameters: a fresh one those the import stored in the project's database,
// one from an open project the old database's (the user's) over the import's.
TEST(DataRereadParameters, FreshKeepsTheStoredOnesOtherwiseTheOldDatabaseWins) {
  // The two databases differ in fk alone. The fresh read must end with the project's 150, the
  // other with the old database's 120.
  for (const bool fresh : {true, false}) {
    SCOPED_TRACE(fresh ? "fresh" : "from the old database");
    w3nDbAdministrator::GetWorkingDataBase()->Clear();
    ResetGlobalParameters();
    TempDir root;
    std::filesystem::create_directories(root.native() + "/p");
    std::filesystem::create_directories(root.native() + "/old");
    auto build = [&](const std::wstring& db, const wchar_t* fk) {
      fixtures::ModelDbBuilder b;
      ASSERT_TRUE(b.Create(ToWindowsPath(BuildDir() + "/bin/qeljc") + L"\\ZIZAZEDU.mdb", db));
      b.SetParameter(L"JcPara", L"fk", fk);
      b.SetParameter(L"MaterialPara", L"nBetonLevel0", L"35");
      b.SetParameter(L"RaftCalPara", L"Grid_Len", L"2.000000");
      ASSERT_TRUE(b.Finish());
    };
    build(root.win(L"p\\Dravo_0.MDB"), L"150.000000");
    build(root.win(L"old\\Dravo_0.MDB"), L"120.000000");
    // The superstructure the database was built from, so that the re-read imports it.
    ASSERT_TRUE(fixtures::WriteExampleSuperstructure(root.win(L"p"), L"p"));
    g_strInstallDataFolder = (ToWindowsPath(BuildDir() + "/bin/qeljc") + L"\\").c_str();
    qelSetPrjName(root.win(L"p\\p").c_str());
    // An empty name makes the read a fresh one. Otherwise it names the open project's database,
    // whose parameters take precedence.
    g_CurDbName = fresh ? CString() : CString(root.win(L"old\\Dravo_0.MDB").c_str());
    EXPECT_EQ(RereadData(1, 0), 1);
    const wchar_t* fk = fresh ? L"150.000000" : L"120.000000";
    // The result is checked in the global block here and in the stored rows below, since the
    // re-read has to update both.
    EXPECT_EQ(g_JcPara.fk, fresh ? 150.0 : 120.0);
    clsJcModelDb db;
    ASSERT_EQ(db.Open(CString(root.win(L"p\\Dravo_0.MDB").c_str()), 0), 1);
    zorDAORecordset rs(db.GetDatabase());
    ASSERT_TRUE(rs.Open(dbOpenDynaset, L"select * from CalPara where strName = 'fk' or strName = 'nBetonLevel0' or "
                                       L"strName = 'Grid_Len' order by ID"));
    std::vector<std::wstring> values;
    for (; !rs.IsEOF(); rs.MoveNext()) values.push_back(rs.GetFieldValue(L"strValue").bstrVal);
    // Rows written again keep their IDs, so their order is the stored one.
    std::sort(values.begin(), values.end());
    std::vector<std::wstring> expected{L"2.000000", L"35", fk};
    std::sort(expected.begin(), expected.end());
    // Exactly three values are expected, so a parameter stored twice by the re-read would fail
    // here too.
    EXPECT_EQ(values, expected);
    rs.Close();
    db.Close();
    // The project name, paths and global blocks are process-wide and would otherwise carry into
    // the next round and later tests.
    qelSetPrjName(L"");
    ClearProjectPaths();
    ResetGlobalParameters();
    w3nDbAdministrator::GetWorkingDataBase()->Clear();
  }
}

TEST_F(ModelCalPara, DataSourceAndOptionsRewrittenOnSaveWithTheirDefaultsWhenMissing) {
  JCData_DataSource source;
  ASSERT_TRUE(db.ReadDataSource(source));  // the fixture's rows: source 1, no items
  EXPECT_EQ(source.m_dwContenSFW, 0u);
  ASSERT_TRUE(db.GetDatabase()->Execute(
      L"delete * from CalPara where strSecName = 'DataSource' or strSecName = 'StandardOption'", 128));
  JCData_DataSource none;
  // A marker value: with no rows the read returns false and must leave the record as it was.
  none.m_dwContenSFW = 7;
  EXPECT_FALSE(db.ReadDataSource(none));
  EXPECT_EQ(none.m_dwContenSFW, 7u);
  ASSERT_TRUE(db.WriteAll());
  EXPECT_EQ(Stored(L"where strSecName = 'DataSource'"),
            (std::vector<std::array<std::wstring, 3>>{{L"DataSource", L"eSourceSFW", L"1"},
                                                     {L"DataSource", L"dwContenSFW", L"1"}}));
  const auto options = Stored(L"where strSecName = 'StandardOption'");
  ASSERT_EQ(options.size(), 4u);
  // The options are compared as text, and the number of decimals differs by key: two here, three
  // in the next row.
  EXPECT_EQ(options[2][2], L"1.00");
  EXPECT_EQ(options[3][2], L"1.330");
  // The combination bit (2) survives the rewrite.
  source.m_dwContenSFW = 3;
  ASSERT_TRUE(db.WriteDataSource(source));
  ASSERT_TRUE(db.WriteAll());
  JCData_DataSource back;
  ASSERT_TRUE(db.ReadDataSource(back));
  EXPECT_EQ(back.IsNotLoadCombByJC(), 1);
}

TEST_F(ModelCalPara, SingleRowWritersEditOnlyRowsThatExist) {
  // One call updates two rows of the section: the value goes to bgdais and the flag to isBGAbs.
  db.WriteCalParaValue(L"DAISAutoPara", L"bgdais", L"isBGAbs", -2.5, 0);
  db.WriteCalParaValue(L"TJAutoPara", L"noSuchKey", L"isBGAbs", 1.0, 0);
  EXPECT_EQ(Stored(L"where strSecName = 'DAISAutoPara' and strName = 'bgdais'")[0][2], L"-2.500000");
  EXPECT_EQ(Stored(L"where strSecName = 'DAISAutoPara' and strName = 'isBGAbs'")[0][2], L"0");
  EXPECT_EQ(Stored(L"where strSecName = 'TJAutoPara' and strName = 'isBGAbs'")[0][2], L"0");
  EXPECT_TRUE(Stored(L"where strName = 'noSuchKey'").empty());
  DaisAutoParaRec dais;
  db.ReadDaisAutoPara(dais);
  EXPECT_EQ(dais.bgdais, -2.5);
  EXPECT_EQ(dais.isBGAbs, 0);

  db.WriteGBZC(1234.5);
  EXPECT_EQ(Stored(L"where strName = 'GBZC'")[0][2], L"1234.500000");
  // The current pile definition by its save number; none current, or erased, writes nothing.
  w3nDataBase* drawing = w3nDbAdministrator::GetWorkingDataBase();
  w3nDbGroup* piles = GetDefinitionGroup(kKindPile, true);
  piles->Append(drawing->AddBlock(new V_ClsData_Def_Pile));
  const w3nUniqueID second = piles->Append(drawing->AddBlock(new V_ClsData_Def_Pile));
  // With no current definition the row must keep its 0. The second definition is chosen afterwards
  // because its save number 1 differs from that 0, so a write can be seen.
  g_nCurPileDefId = w3nUniqueID::ERR;
  db.WriteCurPileSect();
  EXPECT_EQ(Stored(L"where strName = 'nSect_Pile'")[0][2], L"0");
  g_nCurPileDefId = second;
  db.WriteCurPileSect();
  EXPECT_EQ(Stored(L"where strName = 'nSect_Pile'")[0][2], L"1");
  // The definition lives in the working drawing database, which TearDown clears, so the global
  // must not go on naming it.
  g_nCurPileDefId = w3nUniqueID::ERR;
}

TEST_F(ModelCalPara, ParaNumsMarksAndTheCivilDefenceFlag) {
  // The stored text null stands for an empty mark and is read back as one, while L1 passes through
  // unchanged.
  ASSERT_TRUE(db.GetDatabase()->Execute(L"update ParaNums set cMark_Dead = 'null', cMark_Live = 'L1'", 128));
  ASSERT_TRUE(db.GetDatabase()->Execute(L"delete * from CalPara where strSecName = 'otherparas'", 128));
  ParaNumsValues v;
  // A marker value that the read must replace with 0, since the row for it has just been deleted.
  v.rfdb = 9;
  v.numsDead = 5;
  db.ReadParaNums(v);
  EXPECT_EQ(v.cMarkDead, L"");
  EXPECT_EQ(v.cMarkLive, L"L1");
  EXPECT_EQ(v.rfdb, 0);  // no row
  v.numsDead = 2;
  v.soilHave = 1;
  v.rfdb = 3;
  db.WriteParaNums(v);
  // The empty mark is replaced by NULL in the caller's own structure before it is stored. The read
  // further down turns it back into an empty text, so both spellings of null are recognised.
  EXPECT_EQ(v.cMarkDead, L"NULL");  // in the caller's text too
  EXPECT_EQ(Stored(L"where strSecName = 'otherparas'"),
            (std::vector<std::array<std::wstring, 3>>{{L"otherparas", L"rfdb", L"3"}}));
  v.rfdb = 4;
  db.WriteParaNums(v);
  // The first write added the missing row. The second must edit it, as a further row would make
  // the count 2.
  EXPECT_EQ(Stored(L"where strSecName = 'otherparas'").size(), 1u);
  ParaNumsValues back;
  db.ReadParaNums(back);
  EXPECT_EQ(back.cMarkDead, L"");
  EXPECT_EQ(back.numsDead, 2);
  EXPECT_EQ(back.soilHave, 1);
  EXPECT_EQ(back.rfdb, 4);
}

TEST_F(ModelCalPara, SingleSectionReadersTakeTheirSectionOnly) {
  Clear();
  Put(L"RaftCalPara", L"NDIJITYPE", L"2");
  Put(L"RaftCalPara", L"itat", L"0");
  Put(L"RaftCalPara", L"CEHUIT", L"9.0");
  Put(L"DJAutoPara", L"hminJS", L"700");
  Put(L"TJAutoPara", L"nTJType", L"5");
  // This row comes later and would win over the 5 if key case were ignored.
  Put(L"TJAutoPara", L"ntjtype", L"6");  // exact keys
  RaftCalParaRec raft;
  db.ReadRaftCalPara(raft);
  EXPECT_EQ(raft.nDIJITYPE, 2);
  EXPECT_EQ(raft.ITAT, 1);
  TJAutoParaRec tj;
  db.ReadTJAutoPara(tj);
  EXPECT_EQ(tj.nTJType, 5);
}

TEST(MaterialDefaults, EachEditionSetsItsGradesAndMinimumRatio) {
  struct Case {
    int edition, grade;
    double ratio;
  };
  // Editions 0, 1 and 2 use steel grades 4, 10 and 13 for both grade fields. Edition 0 alone has a
  // minimum ratio above zero.
  for (const Case c : {Case{0, 4, 0.15}, Case{1, 10, 0.0}, Case{2, 13, 0.0}}) {
    ResetGlobalParameters();
    SetMaterialDefaultsOfEdition(c.edition);
    for (const MemberMaterialRow& m : g_MaterialRows) {
      EXPECT_EQ(m.nSteelLevel, c.grade) << c.edition;
      EXPECT_EQ(m.nGJLevel, c.grade) << c.edition;
      EXPECT_EQ(m.MinGJ, c.ratio) << c.edition;
      EXPECT_EQ(m.nBHC[0], 40);
    }
    EXPECT_EQ(g_MaterialRows[3].strName, L"FBEAM");
    EXPECT_EQ(g_MaterialRows[3].nBetonLevel, 20);
  }
  ResetGlobalParameters();
  // An edition outside 0 to 2 changes nothing. The reset value 2 differs from the three editions'
  // grades, so a fallback to one of them would be noticed.
  SetMaterialDefaultsOfEdition(5);
  EXPECT_EQ(g_MaterialRows[1].nGJLevel, 2);  // unchanged
}

// A fresh re-read under ACI 318M-14 of a database without material rows stores the edition's.
TEST(DataRereadParameters, FreshReadStartsFromTheEditionsMaterials) {
  w3nDbAdministrator::GetWorkingDataBase()->Clear();
  ResetGlobalParameters();
  TempDir root;
  std::filesystem::create_directories(root.native() + "/p");
  {
    fixtures::ModelDbBuilder b;
    ASSERT_TRUE(b.Create(ToWindowsPath(BuildDir() + "/bin/qeljc") + L"\\ZIZAZEDU.mdb", root.win(L"p\\Dravo_0.MDB")));
    ASSERT_TRUE(b.Finish());
    zorDAODatabase raw;
    ASSERT_TRUE(raw.Open(CString(root.win(L"p\\Dravo_0.MDB").c_str())));
    // The rows are deleted so that the re-read finds no stored materials and has to take the
    // edition's defaults. This connection is closed before the re-read starts.
    ASSERT_TRUE(raw.Execute(L"delete * from CalPara where strSecName = 'MaterialPara'", 128));
    raw.Close();
  }
  // The superstructure the database was built from, so that the re-read imports it.
  ASSERT_TRUE(fixtures::WriteExampleSuperstructure(root.win(L"p"), L"p"));
  g_strInstallDataFolder = (ToWindowsPath(BuildDir() + "/bin/qeljc") + L"\\").c_str();
  qelSetPrjName(root.win(L"p\\p").c_str());
  g_CurDbName = CString();
  // The edition has to be set before the re-read, which picks the defaults by it. It is set back
  // to 0 straight afterwards because the setting is shared with other tests.
  VezaSetBuildingCodeType(2);
  EXPECT_EQ(RereadData(1, 0), 1);
  VezaSetBuildingCodeType(0);
  clsJcModelDb db;
  ASSERT_EQ(db.Open(CString(root.win(L"p\\Dravo_0.MDB").c_str()), 0), 1);
  zorDAORecordset rs(db.GetDatabase());
  ASSERT_TRUE(rs.Open(dbOpenDynaset, L"select * from CalPara where strName = 'nSteelLevel6' or strName = 'MINGJ6' "
                                     L"or strName = 'nGJLevel6' order by ID"));
  std::vector<std::wstring> values;
  for (; !rs.IsEOF(); rs.MoveNext()) values.push_back(rs.GetFieldValue(L"strValue").bstrVal);
  // In stored order, two grades of 13 are followed by the ratio 0, the same defaults that edition
  // 2 has in the test above.
  EXPECT_EQ(values, (std::vector<std::wstring>{L"13", L"13", L"0.000000"}));
  rs.Close();
  db.Close();
  qelSetPrjName(L"");
  ClearProjectPaths();
  ResetGlobalParameters();
  w3nDbAdministrator::GetWorkingDataBase()->Clear();
}

}  // namespace
