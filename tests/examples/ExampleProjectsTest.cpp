/*
 * Opens the two databases of each example project, "Dravo_0.MDB" with the model and "Dravo_1.MDB"
 * with the mesh, and checks their contents through SQL queries. Both tests first pass the open
 * database to ReadEveryTable, which checks the value types and returns the row counts that the
 * later expectations use as limits and totals. The small query helpers keep no state; they work on
 * whichever open database they are given. The example databases and the template must already lie
 * in the build folder, since nothing here creates them.
 */
#include "ExampleDirs.h"
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "dao/AccessSql.h"
#include "dao/zorDAODatabase.h"
#include "dao/zorDAORecordset.h"
#include "examples/ExampleProjects.h"
#include "examples/ModelDbBuilder.h"
#include "winapi/FileApi.h"
#include "winapi/PathMap.h"
#include "winapi/TextCodec.h"

namespace {

// The build folder: above VEZA_BIN_DIR, else the working folder the tests run in.
std::wstring ExampleFile(const char* project, const wchar_t* name) {
  // Only the folder goes through ToWindowsPath; the wide name is appended afterwards with a
  // backslash, so it has to be in Windows form already. It may be a subfolder, as the result
  // folder is below.
  return ToWindowsPath(BuildDir() + "/examples/" + project) + L"\\" + name;
}

std::wstring TemplateFile(const char* name) { return ToWindowsPath(BuildDir() + "/bin/qeljc/" + name); }

std::set<std::wstring> Tables(zorDAODatabase& db) {
  std::set<std::wstring> names;
  zorDAORecordset rs(&db);
  // SQLite adds "sqlite_sequence" itself when a table uses AUTOINCREMENT. It has no ID column, so
  // the "order by ID" in ReadEveryTable would fail on it.
  rs.Open(dbOpenDynaset, L"select name from sqlite_master where type = 'table' and name <> 'sqlite_sequence'");
  for (; !rs.IsEOF(); rs.MoveNext()) names.insert(rs.GetFieldValue(L"name").bstrVal);
  return names;
}

// Gives the variant type a reader should receive for a column type. A type without a case gives
// VT_EMPTY, so a column of that type passes the check below only while its values are null or
// empty.
VARTYPE VariantOf(zorado::AccessType t) {
  switch (t) {
    case zorado::AccessType::Long: return VT_I4;
    case zorado::AccessType::Integer: return VT_I2;
    case zorado::AccessType::Byte: return VT_UI1;
    case zorado::AccessType::Boolean: return VT_BOOL;
    case zorado::AccessType::Single: return VT_R4;
    case zorado::AccessType::Double: return VT_R8;
    case zorado::AccessType::Text:
    case zorado::AccessType::Memo: return VT_BSTR;
    default: return VT_EMPTY;
  }
}

// Reads every row and column of every table; each value has its column's variant type (or
// is null). Returns the row count per table.
std::map<std::wstring, long> ReadEveryTable(zorDAODatabase& db) {
  std::map<std::wstring, long> rows;
  for (const std::wstring& table : Tables(db)) {
    std::map<std::wstring, VARTYPE> expected;
    zorDAORecordset info(&db);
    info.Open(dbOpenDynaset, (L"select * from pragma_table_info('" + table + L"')").c_str());
    for (; !info.IsEOF(); info.MoveNext()) {
      expected[info.GetFieldValue(L"name").bstrVal] =
          VariantOf(zorado::AccessTypeOfDeclared(WideToUtf8(info.GetFieldValue(L"type").bstrVal).c_str()));
    }
    zorDAORecordset rs(&db);
    // The table name goes in unquoted and the rows are sorted by ID, so each table needs a plain
    // name and an ID column.
    EXPECT_TRUE(rs.Open(dbOpenDynaset, (L"select * from " + table + L" order by ID").c_str()));
    EXPECT_EQ(rs.GetFieldCount(), static_cast<short>(expected.size())) << WideToUtf8(table);
    for (; !rs.IsEOF(); rs.MoveNext()) {
      for (int c = 0; c < rs.GetFieldCount(); ++c) {
        COleVariant v;
        EXPECT_TRUE(rs.GetFieldValue(c, v));
        const std::wstring column = rs.GetFieldName(c).GetString();
        // A null carries no column type, so there is nothing to compare.
        if (v.vt != VT_NULL) {
          // A column name that the schema query did not return is inserted here as VT_EMPTY, so
          // its values fail the comparison instead of being skipped.
          EXPECT_EQ(v.vt, expected[column]) << WideToUtf8(table + L"." + column);
        }
      }
    }
    rows[table] = rs.GetRecordCount();
  }
  return rows;
}

// Values of one integer column, in ID order.
std::vector<int> Ints(zorDAODatabase& db, const wchar_t* table, const wchar_t* column) {
  // Entry i belongs to the i-th row by ID, which lets callers treat the index as a 0-based row
  // position. The value is taken from lVal without looking at vt, so the column should be a Long
  // without nulls.
  std::vector<int> out;
  zorDAORecordset rs(&db);
  rs.Open(dbOpenDynaset, (std::wstring(L"select * from ") + table + L" order by ID").c_str());
  for (; !rs.IsEOF(); rs.MoveNext()) out.push_back(rs.GetFieldValue(column).lVal);
  return out;
}

// The sql argument may be a whole query or just a table name, as in Count(model, L"app_dais"). The
// count is read straight after Open, without walking the rows.
int Count(zorDAODatabase& db, const wchar_t* sql) {
  zorDAORecordset rs(&db);
  rs.Open(dbOpenDynaset, sql);
  return rs.GetRecordCount();
}

// The parameter is the project's folder name under "examples". The fixture shares nothing between
// tests; each one opens its own databases.
class ExampleProject : public ::testing::TestWithParam<const char*> {};

}  // namespace

// The model database of each example: every table of the template, every value in its
// column's type, and the rules the readers rely on.
TEST_P(ExampleProject, ModelDatabaseFollowsTheReaderRules) {
  const char* project = GetParam();
  for (const wchar_t* copy : {L"Dravo_0.MDB", L"Dravo_1.MDB"}) {
    const std::wstring inResult = ExampleFile(project, fixtures::kResultFolder) + L"\\" + copy;
    EXPECT_NE(GetFileAttributesW(inResult.c_str()), INVALID_FILE_ATTRIBUTES) << WideToUtf8(inResult);
  }
  zorDAODatabase tpl;
  ASSERT_TRUE(tpl.Open(TemplateFile("ZIZAZEDU.mdb").c_str()));
  // The names are copied into a set, so they outlive the template database, which is closed before
  // the model is opened.
  const std::set<std::wstring> templateTables = Tables(tpl);
  tpl.Close();

  zorDAODatabase db;
  ASSERT_TRUE(db.Open(ExampleFile(project, L"Dravo_0.MDB").c_str(), L"", L""));
  // Set equality works both ways: a missing table fails, and so does an extra one.
  EXPECT_EQ(Tables(db), templateTables);
  // Looking up a table that does not exist adds it with 0 rows, so a wrong name shows up as a
  // failed count, not as an error.
  std::map<std::wstring, long> rows = ReadEveryTable(db);

  // Version row.
  zorDAORecordset ver(&db);
  ASSERT_TRUE(ver.Open(dbOpenDynaset, L"select * from ver"));
  EXPECT_EQ(ver.GetRecordCount(), 1);
  EXPECT_STREQ(ver.GetFieldValue(L"CreateVer").bstrVal, L"3.2");
  EXPECT_STREQ(ver.GetFieldValue(L"version").bstrVal, L"3.2");

  // Grid: 3 × 3 nodes, 12 grid lines, references are 0-based row positions.
  const long nodes = rows[L"node"], lines = rows[L"iwag"];
  EXPECT_EQ(nodes, 9);
  // Three rows and three columns of nodes, each with two segments: (3 + 3) × 2 = 12 lines on 3 + 3
  // = 6 axes.
  EXPECT_EQ(lines, 12);
  EXPECT_EQ(rows[L"axis"], 6);
  for (const wchar_t* c : {L"nbg", L"ned"})
    for (int n : Ints(db, L"iwag", c)) EXPECT_TRUE(n >= 0 && n < nodes);
  std::vector<int> lid = Ints(db, L"iwag", L"lID");
  // Each "lID" must equal its row position, because "ngrid" of the walls is checked below as a
  // position in this table.
  for (int i = 0; i < lines; ++i) EXPECT_EQ(lid[i], i);
  for (int n : Ints(db, L"app_column", L"nj")) EXPECT_TRUE(n >= 0 && n < nodes);
  for (int k : Ints(db, L"app_column", L"kind")) EXPECT_EQ(k, 0);  // the one section, "lID" 0
  for (int g : Ints(db, L"app_wall", L"ngrid")) EXPECT_TRUE(g >= 0 && g < lines);

  // Loads: one load point per node, five rows per node and per grid line, seven choice rows.
  EXPECT_EQ(rows[L"Points_Load"], nodes);
  EXPECT_EQ(rows[L"Loads"], 5 * nodes);
  EXPECT_EQ(rows[L"LoadsLine"], 5 * lines);
  std::vector<int> flags = Ints(db, L"Loads", L"lFlag"), at = Ints(db, L"Loads", L"lIndex");
  // The rows are grouped by node, with the flag cycling inside each group: row 7 must have lFlag 7
  // % 5 = 2 and lIndex 7 / 5 = 1.
  for (int r = 0; r < 5 * nodes; ++r) {
    EXPECT_EQ(flags[r], r % 5);
    EXPECT_EQ(at[r], r / 5);
  }
  // The same total as the whole table, so no row of "Loads" may name another table in "strTN".
  EXPECT_EQ(Count(db, L"select * from Loads where strTN = 'Points_Load'"), 5 * nodes);
  EXPECT_EQ(rows[L"Load_Chose"], 7);
  EXPECT_GE(rows[L"LoadZhuHe"], 1);
  // First combination 1.3 dead + 1.5 live: factor × factor × sign per case.
  zorDAORecordset comb(&db);
  ASSERT_TRUE(comb.Open(dbOpenDynaset, L"select * from LoadZhuHe order by ID"));
  // Reads the current row, which stays the first by ID because nothing moves the recordset. The
  // load case number k is the suffix of all three columns: case 0 multiplies XiShu_1_0, XiShu_2_0
  // and nFuHao0 and must give 1.3.
  auto coef = [&](int k) {
    auto name = [k](const wchar_t* stem) { return stem + std::to_wstring(k); };
    return comb.GetFieldValue(name(L"XiShu_1_").c_str()).dblVal * comb.GetFieldValue(name(L"XiShu_2_").c_str()).dblVal *
           comb.GetFieldValue(name(L"nFuHao").c_str()).lVal;
  };
  EXPECT_DOUBLE_EQ(coef(0), 1.3);
  EXPECT_DOUBLE_EQ(coef(1), 1.5);
  // A product of 0 keeps the third case out of this combination.
  EXPECT_DOUBLE_EQ(coef(2), 0.0);
  EXPECT_EQ(comb.GetFieldValue(L"nType").lVal, 2);

  // Parameters: every key of every section the readers take (known row counts per section).
  const std::pair<const wchar_t*, int> sections[] = {
      {L"JcPara", 39},      {L"DJAutoPara", 14},     {L"TJAutoPara", 11},   {L"DAISAutoPara", 14},
      {L"DAISCALPara", 5},  {L"CJCALPara", 15},      {L"RaftCalPara", 45},  {L"MaterialPara", 48},
      {L"SteelStrength", 24}, {L"SteelStrength_k", 42}, {L"DataSource", 2},  {L"StandardOption", 4},
      {L"Load_XiShu", 9},   {L"PileSetPara", 3},     {L"otherparas", 1}};
  for (const auto& [section, keys] : sections) {
    // The closing quote ends the SQL string, so "order by" needs no space before it.
    const std::wstring sql = std::wstring(L"select * from CalPara where strSecName = '") + section + L"'order by ID";
    EXPECT_EQ(Count(db, sql.c_str()), keys) << WideToUtf8(section);
  }
  // The section totals alone would miss one key stored twice in place of another; here each pair
  // of section and name must occur exactly once.
  for (const auto& row : fixtures::DefaultParameters()) {
    const std::wstring sql = L"select * from CalPara where strSecName = '" + row[0] + L"' and strName = '" + row[1] + L"'";
    EXPECT_EQ(Count(db, sql.c_str()), 1) << WideToUtf8(row[0] + L"/" + row[1]);
  }

  // Counts agree with the tables.
  zorDAORecordset nums(&db);
  ASSERT_TRUE(nums.Open(dbOpenDynaset, L"select * from ParaNums order by ID"));
  ASSERT_EQ(nums.GetRecordCount(), 1);
  EXPECT_EQ(nums.GetFieldValue(L"Nums_LoadZhuHe").lVal, rows[L"LoadZhuHe"]);
  EXPECT_EQ(nums.GetFieldValue(L"Nums_Points_All").lVal, nodes);
  // Unlike the other counts, this one leaves out part of its table: only the lines whose "ngrid"
  // is -1 are counted.
  EXPECT_EQ(nums.GetFieldValue(L"Nums_Grid_Line").lVal, Count(db, L"select * from iwag where ngrid = -1"));
  EXPECT_EQ(nums.GetFieldValue(L"Nums_Col").lVal, rows[L"app_column"]);
  EXPECT_EQ(nums.GetFieldValue(L"Nums_Col_Sec").lVal, rows[L"DEF_column"]);
  EXPECT_EQ(nums.GetFieldValue(L"Nums_Wall_UP").lVal, rows[L"app_wall"]);
  EXPECT_EQ(nums.GetFieldValue(L"naxis").lVal, rows[L"axis"]);
  db.Close();
}

// The mesh database of each example: counts agree with the tables, references stay inside
// them, and the plates cover the raft outline exactly.
TEST_P(ExampleProject, MeshDatabaseIsConsistent) {
  // Held as std::string so that the comparison with "raft" below compares the text and not two
  // pointers.
  const std::string project = GetParam();
  zorDAODatabase model;
  ASSERT_TRUE(model.Open(ExampleFile(project.c_str(), L"Dravo_0.MDB").c_str()));
  const int caps = Count(model, L"app_dais");
  // DaisFlag -1 marks a single pile that belongs to no cap, so what remains are the piles of the
  // cap definition.
  const int capPiles = Count(model, L"select * from app_Pile where DaisFlag <> -1");
  model.Close();

  zorDAODatabase db;
  ASSERT_TRUE(db.Open(ExampleFile(project.c_str(), L"Dravo_1.MDB").c_str()));
  std::map<std::wstring, long> rows = ReadEveryTable(db);
  zorDAORecordset nums(&db);
  ASSERT_TRUE(nums.Open(dbOpenDynaset, L"select * from NUMS_ALL"));
  ASSERT_EQ(nums.GetRecordCount(), 1);
  EXPECT_EQ(nums.GetFieldValue(L"Nums_Elem_Point").lVal, rows[L"Elem_Point"]);
  EXPECT_EQ(nums.GetFieldValue(L"Nums_Elem_Brim").lVal, rows[L"Elem_Brim"]);
  EXPECT_EQ(nums.GetFieldValue(L"Nums_Elem_Data").lVal, rows[L"Elem_Data"]);
  EXPECT_EQ(nums.GetFieldValue(L"Nums_Pile").lVal, rows[L"Pile_All"]);
  EXPECT_EQ(nums.GetFieldValue(L"Nums_GD_Sect").lVal, rows[L"JXW_BZB"]);
  const std::vector<int> polys = Ints(db, L"JXW_FBJ_POLY0", L"iPoly");
  // Several rows may share one "iPoly", so distinct values are counted: 0, 0, 0, 1, 1, 1 makes 2
  // polygons.
  EXPECT_EQ(nums.GetFieldValue(L"NPOLY").lVal, static_cast<int>(std::set<int>(polys.begin(), polys.end()).size()));

  // Plates: corners are node rows; the sum of their areas is the outline's (14 m × 14 m).
  std::vector<std::pair<double, double>> xy;
  zorDAORecordset pts(&db);
  // The order by ID makes the index in xy the node number that plates and edges refer to, so the
  // nodes must be read before the plates.
  pts.Open(dbOpenDynaset, L"select * from Elem_Point order by ID");
  for (; !pts.IsEOF(); pts.MoveNext()) xy.emplace_back(pts.GetFieldValue(L"pt0_x").fltVal, pts.GetFieldValue(L"pt0_y").fltVal);
  double area = 0;
  zorDAORecordset plates(&db);
  plates.Open(dbOpenDynaset, L"select * from Elem_Data order by ID");
  for (; !plates.IsEOF(); plates.MoveNext()) {
    int n[4];
    for (int k = 0; k < 4; ++k) n[k] = plates.GetFieldValue((L"nPoint_" + std::to_wstring(k)).c_str()).lVal;
    // A negative fourth corner marks a triangle.
    const int corners = n[3] < 0 ? 3 : 4;
    // Stops the test at a bad reference, because the next loop uses these numbers as indexes into
    // xy.
    for (int k = 0; k < corners; ++k) ASSERT_TRUE(n[k] >= 0 && n[k] < static_cast<int>(xy.size()));
    for (int k = 0; k < corners; ++k) {  // shoelace, counter-clockwise positive
      const auto& a = xy[n[k]];
      // The modulo closes the outline: after the last corner comes corner 0, for triangles and
      // quadrilaterals alike.
      const auto& b = xy[n[(k + 1) % corners]];
      // A 1750 mm square adds 3,062,500 mm², and 64 of them make 14000². A plate listed clockwise
      // would subtract its area, so the total also depends on the corner order.
      area += 0.5 * (a.first * b.second - b.first * a.second);
    }
    EXPECT_EQ(plates.GetFieldValue(L"nSection").lVal, 0);
  }
  for (const wchar_t* c : {L"nbg", L"ned"})
    for (int n : Ints(db, L"Elem_Brim", c)) EXPECT_TRUE(n >= 0 && n < static_cast<int>(xy.size()));
  if (project == "raft") {
    EXPECT_NEAR(area, 14000.0 * 14000.0, 1e-3);
    // An 8 × 8 division has 9 × 9 = 81 nodes, 64 plates and 4 × 8 = 32 outline edges.
    EXPECT_EQ(rows[L"Elem_Point"], 81);
    EXPECT_EQ(rows[L"Elem_Data"], 64);
    EXPECT_EQ(rows[L"Elem_Brim"], 32 + 6);  // outline, then the six edges under the two walls
    EXPECT_EQ(Count(db, L"select * from Elem_Brim where nGrid >= 0"), 6);
    EXPECT_EQ(rows[L"Pile_All"], 0);
  } else {
    EXPECT_EQ(rows[L"Elem_Data"], 0);
    EXPECT_EQ(rows[L"Pile_All"], capPiles * caps);  // every cap carries the definition's piles
    // A pile names its cap as 10000 plus the cap's 0-based number; with 4 caps the values run from
    // 10000 to 10003.
    for (int owner : Ints(db, L"Pile_All", L"nRaft_CT")) EXPECT_TRUE(owner >= 10000 && owner < 10000 + caps);
  }
  db.Close();
}

// A project added here must have the same 3 × 3 grid and load layout as these two. In the mesh
// test, any name other than "raft" takes the branch that expects no plates.
INSTANTIATE_TEST_SUITE_P(Examples, ExampleProject, ::testing::Values("raft", "footings"));
