#include "dao/CalParaRanges.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "dao/ColumnRanges.h"
#include "tests/PrivateTemp.h"
#include "dao/zorDAODatabase.h"
#include "winapi/PathMap.h"
#include "winapi/TextCodec.h"

namespace {

// Each parameter at both ends of its range is read; just beyond, not finite, a text, empty or (for a
// switch) not whole, it is refused with its name, value and range.
TEST(CalParaRanges, EndsAreReadAndWhatLiesBeyondIsRefused) {
  struct Case {
    const wchar_t* section;
    const wchar_t* name;
    const wchar_t* value;
    bool within;
  };
  const Case cases[] = {
      {L"RaftCalPara", L"dWaterVolumeWeight", L"1", true},     {L"RaftCalPara", L"dWaterVolumeWeight", L"20", true},
      {L"RaftCalPara", L"dWaterVolumeWeight", L"9.8", true},   {L"RaftCalPara", L"dWaterVolumeWeight", L"0.99", false},
      {L"RaftCalPara", L"dWaterVolumeWeight", L"20.01", false}, {L"RaftCalPara", L"dWaterVolumeWeight", L"-9.8", false},
      {L"RaftCalPara", L"HEADWK", L"-500", true},              {L"RaftCalPara", L"HEADWK", L"500", true},
      {L"RaftCalPara", L"HEADWK", L" -3 ", true},              {L"RaftCalPara", L"HEADWK", L"500.5", false},
      {L"RaftCalPara", L"HEADWK", L"nan", false},              {L"RaftCalPara", L"HEADWK", L"inf", false},
      {L"RaftCalPara", L"HEADWK", L"-inf", false},             {L"RaftCalPara", L"HEADWK", L"", false},
      {L"RaftCalPara", L"HEADWK", L"3m", false},               {L"raftcalpara", L"headwk", L"abc", false},
      {L"RaftCalPara", L"IF_WATERK", L"0", true},              {L"RaftCalPara", L"IF_WATERK", L"1", true},
      {L"RaftCalPara", L"IF_WATERK", L"2", false},             {L"RaftCalPara", L"IF_WATERK", L"-1", false},
      {L"RaftCalPara", L"IF_WATERK", L"0.5", false},           {L"RaftCalPara", L"IF_WATERK", L"1e308", false},
      {L"RaftCalPara", L"dBetonVolumeWeight", L"25", true},    {L"RaftCalPara", L"dBetonVolumeWeight", L"-1", false},
      {L"JcPara", L"fSoil_GG", L"20", true},                   {L"JcPara", L"fSoil_GG", L"-20", false},
      {L"RaftCalPara", L"nNonlinearStepNum", L"1", true},       {L"RaftCalPara", L"nNonlinearStepNum", L"100", true},
      {L"RaftCalPara", L"nNonlinearStepNum", L"0", false},      {L"RaftCalPara", L"nNonlinearStepNum", L"101", false},
      {L"RaftCalPara", L"nNonlinearStepNum", L"1.5", false},    {L"RaftCalPara", L"m_dNonlinearTol", L"1.000000e-03", true},
      {L"RaftCalPara", L"m_dNonlinearTol", L"0", false},        {L"RaftCalPara", L"S_ALF", L"1", true},
      {L"RaftCalPara", L"S_ALF", L"1.01", false},               {L"CJCALPara", L"dr_R", L"-0.1", false},
      {L"CJCALPara", L"ZONE", L"20.000000", true},              {L"CJCALPara", L"ZONE", L"inf", false},
      {L"JcPara", L"Safety", L"2", true},                       {L"JcPara", L"Safety", L"0.4", false},
      {L"RaftCalPara", L"Grid_Len", L"0", false},               {L"RaftCalPara", L"nBeamGuJinEQK", L"6", false},
      {L"DJAutoPara", L"bg", L"-1.5", true},                    {L"DJAutoPara", L"hmindj", L"-600", false},
      {L"Load_XiShu", L"fLiveLoad_Blp_6", L"0.55", true},       {L"Load_XiShu", L"fLiveLoad_Blp_6", L"nan", false},
      {L"DataSource", L"dwContenSFW", L"4294967295", true},     {L"JcPara", L"n9_zqw", L"1e308", false},
      // Bar grades 1-14 with 0 and -1 unset, concrete by grade or by fck, ratios in percent, in the model's
      // table and in each edition's kept one.
      {L"MaterialPara", L"nGJLevel0", L"0", true},              {L"MaterialPara", L"nGJLevel1", L"-1", true},
      {L"MaterialPara_EU", L"nSteelLevel4", L"14", true},       {L"MaterialPara", L"nGJLevel3", L"15", false},
      {L"MaterialPara", L"nBetonLevel4", L"32.5", true},        {L"MaterialPara_US", L"nBetonLevel4", L"1e308", false},
      {L"MaterialPara", L"MinGJ4", L"0.15", true},              {L"MaterialPara", L"MINGJ4", L"-0.1", false},
      {L"SteelStrength_k", L"dKL_13", L"520", true},            {L"SteelStrength", L"dKY_7", L"-525", false},
      {L"RaftCalPara", L"NoSuchParameter", L"abc", true},
  };
  for (const Case& c : cases) {
    CString why;
    const bool within = dbrows::CalParaValueWithin(c.section, c.name, c.value, &why);
    EXPECT_EQ(within, c.within) << CString(c.name).GetString() << "=" << CString(c.value).GetString();
    if (within) continue;
    const dbrows::CalParaRange* r = dbrows::FindCalParaRange(c.section, c.name);
    ASSERT_NE(r, nullptr);
    EXPECT_GE(why.Find(r->name), 0);
    EXPECT_GE(why.Find(CString(L"\"") + c.value + L"\""), 0);
  }
}

}  // namespace

namespace {

// A model database in a folder of its own holding the given statements' tables.
std::wstring ScratchDatabase(const std::vector<std::string>& sql) {
  std::string folder = (veza_test::PrivateTemp() / "column-ranges-XXXXXX").string();
  if (::mkdtemp(folder.data()) == nullptr) return std::wstring();
  const std::string file = folder + "/Dravo_0.MDB";
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  for (const std::string& s : sql) sqlite3_exec(db, s.c_str(), nullptr, nullptr, nullptr);
  sqlite3_close(db);
  return ToWindowsPath(file);
}

std::vector<std::string> Refused(const std::vector<std::string>& sql) {
  std::vector<std::string> out;
  zorDAODatabase db;
  const std::wstring path = ScratchDatabase(sql);
  if (!db.Open(path.c_str(), L"", L"")) return {"not opened"};
  for (const CString& t : dbrows::CellsOutOfRange(db)) out.push_back(WideToUtf8(t.GetString()));
  return out;
}

}  // namespace

// A column's stored numbers at both ends of its range pass; beyond either end, or infinite, the
// first row in ID order is refused naming table, row, column, value and range; an empty cell and a
// text are left to the readers, and so is a column the file lacks.
TEST(ColumnRanges, EndsPassAndTheFirstRowBeyondIsNamed) {
  const std::string table = "create table RaftSlab (ID integer primary key, thick double, FLD double)";
  EXPECT_TRUE(Refused({table, "insert into RaftSlab values (1, -100000, -1e8)", "insert into RaftSlab values (2, 100000, 1e8)",
                       "insert into RaftSlab values (3, null, 'abc')"})
                  .empty());
  struct Case {
    const char* insert;
    const char* named;
  };
  const Case cases[] = {
      {"insert into RaftSlab values (4, 100000.5, 0)", "模型数据库表\"RaftSlab\"ID为4的行的列\"thick\"=100000.5不在-100000至100000 mm之间，未读取"},
      {"insert into RaftSlab values (5, 999999, 0)", "模型数据库表\"RaftSlab\"ID为5的行的列\"thick\"=999999不在-100000至100000 mm之间"},
      {"insert into RaftSlab values (6, -100001, 0)", "ID为6的行的列\"thick\"=-100001不在"},
      {"insert into RaftSlab values (7, 0, 2147483647)", "ID为7的行的列\"FLD\"=2147483647不在-100000000至100000000 kN/m²之间"},
      {"insert into RaftSlab values (8, 9e999, 0)", "ID为8的行的列\"thick\"=inf不在"},
      {"insert into RaftSlab values (9, -9e999, 0)", "ID为9的行的列\"thick\"=-inf不在"},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> refused = Refused({table, "insert into RaftSlab values (1, 600, 0)", c.insert});
    ASSERT_EQ(refused.size(), 1u) << c.insert;
    EXPECT_NE(refused[0].find(c.named), std::string::npos) << refused[0];
  }
  EXPECT_TRUE(Refused({"create table RaftSlab (ID integer primary key, nCeng long)", "insert into RaftSlab values (1, 0)"}).empty());
}

// Columns of the other tables: member sizes within 100 m, offsets either way, a member's embedment
// 99999 (the parameters') read, the elevation's reference by its modes 0-3, tie-beam loads within 10⁸ kN/m.
TEST(ColumnRanges, SizesOffsetsBearingValuesAndLoads) {
  const std::vector<std::string> tables = {"create table DEF_DJ (ID integer primary key, s0 integer, ecx integer)",
                                           "create table app_DJ (ID integer primary key, fk_dd double, isBGAbs integer)",
                                           "create table app_LL (ID integer primary key, fMD double)"};
  auto with = [&](std::initializer_list<const char*> rows) {
    std::vector<std::string> sql = tables;
    sql.insert(sql.end(), rows.begin(), rows.end());
    return Refused(sql);
  };
  EXPECT_TRUE(with({"insert into DEF_DJ values (1, 2400, -500)", "insert into app_DJ values (1, 99999, 3)",
                    "insert into app_LL values (1, -1200)"})
                  .empty());
  struct Case {
    const char* insert;
    const char* named;
  };
  const Case cases[] = {
      {"insert into DEF_DJ values (2, 100001, 0)", "模型数据库表\"DEF_DJ\"ID为2的行的列\"s0\"=100001不在-100000至100000 mm之间，未读取"},
      {"insert into app_DJ values (2, 0, 4)", "表\"app_DJ\"ID为2的行的列\"isBGAbs\"=4不在0至3之间"},
      {"insert into app_DJ values (2, 1e308, 0)", "表\"app_DJ\"ID为2的行的列\"fk_dd\"=1e+308不在-500至100000 m之间"},
      {"insert into app_LL values (2, 2147483647)", "表\"app_LL\"ID为2的行的列\"fMD\"=2147483647不在-100000000至100000000 kN/m之间"},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> refused = with({c.insert});
    ASSERT_EQ(refused.size(), 1u) << c.insert;
    EXPECT_NE(refused[0].find(c.named), std::string::npos) << refused[0];
  }
}

// A thickened zone's -9999 ("the raft's") in its equivalent load, grade and bar direction is read; a
// number beside the mark is not.
TEST(ColumnRanges, AZonesMarkForTheRaftsValueIsRead) {
  const std::string table = "create table RaftSlab (ID integer primary key, RfLoad double, RfGrade integer, RebarAngle double)";
  EXPECT_TRUE(Refused({table, "insert into RaftSlab values (1, 0, 0, 0)", "insert into RaftSlab values (2, -9999, -9999, -9999)"})
                  .empty());
  const struct {
    const char* insert;
    const char* named;
  } cases[] = {
      {"insert into RaftSlab values (2, -9998, 0, 0)", "ID为2的行的列\"RfLoad\"=-9998不在0至1000 kN/m²之间"},
      {"insert into RaftSlab values (2, -9999.5, 0, 0)", "ID为2的行的列\"RfLoad\"=-9999.5不在0至1000 kN/m²之间"},
      {"insert into RaftSlab values (2, 0, -1, 0)", "ID为2的行的列\"RfGrade\"=-1不在0至10之间"},
      {"insert into RaftSlab values (2, 0, 0, -9000)", "ID为2的行的列\"RebarAngle\"=-9000不在-3600至3600之间"},
  };
  for (const auto& c : cases) {
    const std::vector<std::string> refused = Refused({table, "insert into RaftSlab values (1, 0, 0, 0)", c.insert});
    ASSERT_EQ(refused.size(), 1u) << c.insert;
    EXPECT_NE(refused[0].find(c.named), std::string::npos) << refused[0];
  }
}

namespace {

std::vector<std::string> Broken(const std::vector<std::string>& sql) {
  std::vector<std::string> out;
  zorDAODatabase db;
  const std::wstring path = ScratchDatabase(sql);
  if (!db.Open(path.c_str(), L"", L"")) return {"not opened"};
  for (const CString& t : dbrows::BrokenReferences(db)) out.push_back(WideToUtf8(t.GetString()));
  return out;
}

}  // namespace

// A reference names a row by its position in ID order (nodes, grid lines) or by a stored number
// (definitions, rafts): three nodes are positions 0 to 2. A position past the last, negative or not whole,
// and a number no row holds, are refused naming table, row, column, value and the table referred to;
// the marks for none (-1 for an arc's centre, a footing's further node, a main raft's -1) pass.
TEST(ColumnReferences, ARowThatDoesNotExistIsNamed) {
  const std::vector<std::string> model = {
      "create table node (ID integer primary key, X double)",
      "insert into node values (5, 0)", "insert into node values (6, 0)", "insert into node values (9, 0)",
      "create table iwag (ID integer primary key, nbg integer, ned integer, ngrid integer)",
      "insert into iwag values (1, 0, 1, -1)", "insert into iwag values (2, 1, 2, 0)",
      "create table DEF_column (ID integer primary key, lID integer)", "insert into DEF_column values (1, 4)",
      "create table app_column (ID integer primary key, nj integer, kind integer)", "insert into app_column values (1, 2, 4)",
      "create table DEF_DJ (ID integer primary key, lID integer)", "insert into DEF_DJ values (1, 1)",
      "create table app_DJ (ID integer primary key, nj integer, kind integer)",
      "insert into app_DJ values (1, 0, 1)", "insert into app_DJ values (2, 1, -1)",
      "create table RaftSlab (ID integer primary key, lID integer, nMainRaftId integer)",
      "insert into RaftSlab values (1, 0, -1)", "insert into RaftSlab values (2, 1, 0)", "insert into RaftSlab values (3, 2, -2)"};
  EXPECT_TRUE(Broken(model).empty());
  const struct {
    const char* sql;
    const char* named;
  } cases[] = {
      {"insert into app_column values (2, 3, 4)", "模型数据库表\"app_column\"ID为2的行的列\"nj\"=3不是表\"node\"的行号(按ID顺序0至2)，未读取"},
      {"insert into app_column values (2, -1, 4)", "表\"app_column\"ID为2的行的列\"nj\"=-1不是表\"node\"的行号"},
      {"insert into app_column values (2, 1.5, 4)", "表\"app_column\"ID为2的行的列\"nj\"=1.5不是表\"node\"的行号"},
      {"insert into app_column values (2, 1, 5)", "表\"app_column\"ID为2的行的列\"kind\"=5不是表\"DEF_column\"中任何一行的\"lID\"，未读取"},
      {"insert into iwag values (3, 2, 0, 3)", "表\"iwag\"ID为3的行的列\"ngrid\"=3不是表\"node\"的行号(按ID顺序0至2)"},
      {"insert into iwag values (3, 2, -2, -1)", "表\"iwag\"ID为3的行的列\"ned\"=-2不是表\"node\"的行号"},
      {"insert into app_DJ values (3, 1, 2)", "表\"app_DJ\"ID为3的行的列\"kind\"=2不是表\"DEF_DJ\"中任何一行的\"lID\""},
      {"insert into RaftSlab values (4, 3, 7)", "表\"RaftSlab\"ID为4的行的列\"nMainRaftId\"=7不是表\"RaftSlab\"中任何一行的\"lID\""},
      {"delete from node", "表\"app_column\"ID为1的行的列\"nj\"=2不是表\"node\"的行号(该表没有行)"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> sql = model;
    sql.push_back(c.sql);
    std::string broken;
    for (const std::string& line : Broken(sql)) broken += line + "\n";
    EXPECT_NE(broken.find(c.named), std::string::npos) << c.sql << "\n" << broken;
  }
}
