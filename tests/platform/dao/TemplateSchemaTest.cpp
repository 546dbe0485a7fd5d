/*
 * Checks the shipped database templates against lists of tables, columns and declared types. Each
 * list entry goes through ExpectColumns, which asks the wrapper whether the column exists and then
 * has TypeOf read its declared type from the SQLite catalogue. The model template is also checked
 * for its version row and its parameter tables, and a private copy of it takes one inserted row to
 * show what unset columns hold. The mesh templates share one list, and one of them has a second
 * list for the solid mesh. Templates are opened in place and only read; the inserting test works
 * on a copy.
 */
#include <gtest/gtest.h>
#include "tests/PrivateTemp.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "dao/AccessSql.h"
#include "dao/zorDAODatabase.h"
#include "dao/zorDAORecordset.h"
#include "winapi/PathMap.h"
#include "winapi/TextCodec.h"

namespace template_schema_test {

using zorado::AccessType;

namespace {

// Without VEZA_BIN_DIR the path starts at "bin" relative to the working directory, so the tests
// then depend on where they are started. The result is in Windows form, as zorDAODatabase::Open is
// given it throughout.
std::wstring Template(const char* name) {
  const char* bin = std::getenv("VEZA_BIN_DIR");
  return ToWindowsPath(std::string(bin ? bin : "bin") + "/qeljc/" + name);
}

// One entry holds columns of a single type, so a table with longs and doubles appears in several
// entries.
struct Columns {
  const wchar_t* table;
  const wchar_t* columns;  // blank-separated
  AccessType type;
};

// Declared Access type of a column, read through the wrapper; Unknown when it is missing.
AccessType TypeOf(zorDAODatabase& db, const std::wstring& table, const std::wstring& column) {
  // Both names are pasted into the SQL text between single quotes, so they must not contain a
  // quote themselves. The "collate nocase" lets a list spell a column in another case than the
  // file does.
  zorDAORecordset rs(&db);
  std::wstring sql = L"select * from pragma_table_info('" + table + L"') where name = '" + column + L"' collate nocase";
  if (!rs.Open(dbOpenDynaset, sql.c_str()) || rs.IsEOF()) return AccessType::Unknown;
  COleVariant type;
  rs.GetFieldValue(L"type", type);
  return zorado::AccessTypeOfDeclared(WideToUtf8(type.bstrVal ? type.bstrVal : L"").c_str());
}

// Uses EXPECT rather than ASSERT, so one run names every missing or mistyped column instead of
// stopping at the first.
void ExpectColumns(zorDAODatabase& db, const Columns* list, size_t n) {
  for (size_t i = 0; i < n; ++i) {
    // Extraction splits on blanks: L"bb hh" gives "bb", then "hh", and the loop ends when nothing
    // is left.
    std::wistringstream names(list[i].columns);
    std::wstring column;
    while (names >> column) {
      const std::string where = WideToUtf8(list[i].table) + "." + WideToUtf8(column);
      // CheckField is expected to give 0 for a column that is present.
      EXPECT_EQ(db.CheckField(list[i].table, column.c_str()), 0) << where;
      EXPECT_EQ(TypeOf(db, list[i].table, column), list[i].type) << where;
    }
  }
}

// The constant L does not clash with the prefix of L"..." literals, because the prefix is part of
// the literal's own token.
constexpr AccessType L = AccessType::Long, D = AccessType::Double, T = AccessType::Text, M = AccessType::Memo,
                     S = AccessType::Single;

}  // namespace

// The schema upgrade tests these columns and tables (with these types) and adds what is
// missing; on a new model database every one is there, so the upgrade changes nothing.
TEST(TemplateSchema, ModelTemplateHasEveryColumnTheUpgradeTests) {
  // The trailing numbers are the upgrade steps that test the columns. A column added to an upgrade
  // step belongs here too, under the type it is declared with.
  const Columns upgraded[] = {
      {L"DEF_DJ", L"lBeamB1 lBeamB2 lBeamH1 lBeamH2 lBeamNums lBeamBearing lDis1 lDis2", L},  // step 1
      {L"app_wall", L"ndist_bg nlen_hole nStyle ez", L},                                    // 2, 32
      {L"RaftSlab", L"lOutB lBotH idUp RfGrade bRfPara", L},                                // 3, 21, 28, 30
      {L"RaftSlab", L"RfLoad RebarAngle baseZ", D},                                         // 29, 31, 17
      {L"DEF_ZD", L"kind idUp", L},                                                         // 4, 21
      {L"node", L"jcAdd", L},
      {L"iwag", L"jcAdd lIDDefY_L lIDDefY_R lIDRaft", L},  // 5, 23
      {L"app_fbeam", L"jcAdd idUp", L},
      {L"LoadsLine", L"jcAdd lCustom", L},  // 5, 16
      {L"app_LL", L"ngrid iHinge", L},      // 6, 27
      {L"ver", L"LoadFlag", L},             // 7
      {L"DEF_column", L"bb hh", L},         // 8
      {L"LoadsFuJia_Line", L"data4 data5", D},  // 9
      {L"ParaNums", L"Mark_Soil_Use Mark_Water_Use Nums_ZiDingYi_Dead Nums_ZiDingYi_Live Mark_Soil_Have Mark_Water_Have", L},
      {L"ParaNums", L"cMark_Dead cMark_Live", T},                     // 10
      {L"ParaNums", L"Str_ZiDingYi_Dead Str_ZiDingYi_Live", M},       // 11
      {L"LoadZhuHe", L"dWaterXS", D},                                 // 12
      {L"LoadZhuHe", L"nDefault nLinearity Mark_PM_SATE", L},
      {L"app_DJ", L"ex2 ey2 ang2", D},  // 13
      {L"def_wall", L"m", L},           // 14
      {L"Loads", L"lCustom", L},        // 16
      {L"app_column", L"baseZ", D},     // 17
      {L"app_dais", L"baseZ", D},
      {L"app_DJ", L"baseZ", D},
      {L"app_fbeam", L"baseZ", D},
      {L"LoadZhuHe",
       L"XiShu_1_18 XiShu_1_25 XiShu_1_37 XiShu_2_18 XiShu_2_30 XiShu_2_37", D},  // 19
      {L"LoadZhuHe", L"nFuHao18 nFuHao29 nFuHao37", L},
      {L"AssistLine", L"xx yy", D},  // 20
      {L"AssistLine", L"ww lID nn", L},
      {L"DEF_fBeam", L"idUp", L},  // 21
      {L"app_column", L"idUp", L},
      {L"def_pile", L"idUp", L},
      {L"app_pile", L"idUp", L},
      {L"app_fbeam", L"strY", T},           // 22
      {L"DEF_RaftY", L"B H lID", L},        // 23
      {L"RaftYInfo", L"x1 y1 z1 x2 y2 z2 B H dOffsetL", D},
      {L"RaftYInfo", L"lDir", L},
      {L"DEF_PILE", L"weight", D},  // 24
      {L"Load_ZiDingYi_Arc", L"data_Array", M},  // 25
      {L"Load_ZiDingYi_Line", L"data_Array", M},
      {L"Loads_ZiDingYi_Line", L"data_Array", M},
      {L"Loads_ZiDingYi_Point", L"data_Array", M},
      {L"LoadZhuHe", L"XiShu_1_Array XiShu_2_Array nFuHao_Array", M},
      // 26: the five tables of the newer load layout.
      {L"LoadV2_Arc_Show", L"LdCaseID lID nbg ned nDwFlag", L},
      {L"LoadV2_Arc_Show", L"cenx ceny rad bga eda fN fMx fMy fQx fQy", D},
      {L"LoadV2_Line_Cal", L"LdCaseID lID nDwFlag jcAdd lCustom", L},
      {L"LoadV2_Line_Cal", L"fN fMx fMy fQx fQy", D},
      {L"LoadV2_Line_Show", L"LdCaseID lID nbg ned nDwFlag", L},
      {L"LoadV2_Line_Show", L"bgx bgy edx edy fN fMx fMy fQx fQy", D},
      {L"LoadV2_LoadCase", L"nIndex nID nLDKind nLDCaseID nLDCaseOld nXFC nDwFlag", L},
      {L"LoadV2_LoadCase", L"strName", T},
      {L"LoadV2_Point", L"LdCaseID NodeID nDwFlag jcAdd lCustom", L},
      {L"LoadV2_Point", L"fN fMx fMy fQx fQy", D},
      {L"CalPara", L"strSecName strName strValue", T},  // 15, 18
      {L"ver", L"CreateVer version strPath", T},
  };
  zorDAODatabase db;
  ASSERT_TRUE(db.Open(Template("ZIZAZEDU.mdb").c_str(), L"", L""));
  ExpectColumns(db, upgraded, std::size(upgraded));

  // The version steps compare the stored text and its number with 1.9, 1.91 and 2.9: a new
  // file is at 3.2, created by 3.2, one row.
  zorDAORecordset ver(&db);
  ASSERT_TRUE(ver.Open(dbOpenDynaset, L"select * from ver order by ID"));
  // Asserted before the fields are read, since the two checks below need a current row.
  ASSERT_EQ(ver.GetRecordCount(), 1);
  EXPECT_STREQ(ver.GetFieldValue(L"version").bstrVal, L"3.2");
  EXPECT_STREQ(ver.GetFieldValue(L"CreateVer").bstrVal, L"3.2");
  // The parameter repairs of steps 15 and 18 find no row to repair; the writers' one-row tables exist.
  zorDAORecordset rows(&db);
  ASSERT_TRUE(rows.Open(dbOpenDynaset, L"select * from CalPara where strSecName = 'MaterialPara' or "
                                       L"strSecName = 'RaftCalPara'"));
  // The query must open and find nothing: an empty result is a success here, not a failed read.
  EXPECT_EQ(rows.GetRecordCount(), 0);
  zorDAORecordset counts(&db);
  ASSERT_TRUE(counts.Open(dbOpenDynaset, L"ParaNums"));
  EXPECT_EQ(counts.GetRecordCount(), 1);
  db.Close();
}

// Foundation beams whose writer leaves "jcAdd" unset read as beams of the superstructure
// (the model reader selects "jcAdd <>1"): the column defaults to 0.
TEST(TemplateSchema, UnsetColumnsReadZero) {
  namespace fs = std::filesystem;
  // The process id in the name keeps test processes running at the same time off each other's
  // copy.
  const fs::path copy = veza_test::PrivateTemp() / ("veza_tpl_" + std::to_string(::getpid()) + ".mdb");
  // A file left under the same name would otherwise make copy_file throw.
  fs::copy_file(ToNativePath(Template("ZIZAZEDU.mdb")), copy, fs::copy_options::overwrite_existing);
  zorDAODatabase db;
  ASSERT_TRUE(db.Open(ToWindowsPath(copy.string()).c_str()));
  zorDAORecordset add(&db);
  ASSERT_TRUE(add.Open(dbOpenDynaset, L"select * from app_fbeam"));
  ASSERT_TRUE(add.AddNew());
  // Only "nbg" is given a value, so whatever the other columns hold after Update comes from their
  // declared defaults.
  add.SetFieldValue(L"nbg", COleVariant(0));
  ASSERT_TRUE(add.Update());
  zorDAORecordset beam(&db);
  // In SQL a null "jcAdd" makes "jcAdd <>1" null, and the row would be dropped. Finding the row
  // therefore shows that a real 0 was stored, not merely that null reads as 0.
  ASSERT_TRUE(beam.Open(dbOpenDynaset, L"select * from App_fbeam where jcAdd <>1 order by ID"));
  ASSERT_EQ(beam.GetRecordCount(), 1);
  EXPECT_EQ(beam.GetFieldValue(L"jcAdd").lVal, 0);
  EXPECT_EQ(beam.GetFieldValue(L"fk").dblVal, 0.0);
  // Not every unset column becomes zero: this text column stays null.
  EXPECT_EQ(beam.GetFieldValue(L"strY").vt, VT_NULL);
  db.Close();
  fs::remove(copy);
}

// The mesh templates hold every table and column the mesher writes and the readers take.
TEST(TemplateSchema, MeshTemplatesHaveTheMeshTables) {
  const Columns mesh[] = {
      {L"JXW_FBJ_POLY", L"iPoly NBJS NPOLY_RAFT", L},
      {L"JXW_FBJ_POLY", L"LIBX LIBY", S},
      {L"JXW_FBJ_POLY0", L"iPoly NBJS", L},
      {L"JXW_FBJ_POLY0", L"LIBX LIBY", S},
      {L"JXW_BZB", L"TTB BGB", S},
      {L"Elem_Point", L"nPoly nIn_Poly nZhiZuo", L},
      {L"Elem_Point", L"pt0_x pt0_y pt0_z", S},
      {L"Elem_Brim", L"nbg ned nPoly nfBeam nGrid nIn_Poly nHouJiaoDai", L},
      {L"Elem_Data", L"nPoint_0 nPoint_1 nPoint_2 nPoint_3 nPoly nSection nIn_Poly nRaft_CT_DJ nHouJiaoDai nCT_DJ nRaft", L},
      {L"Elem_Data", L"fPadd fLoad_Dead fLoad_Live", S},
      {L"Pile_All", L"nRaft_CT kind", L},
      {L"Pile_All", L"xx yy ang len fKm fKn fALFQ", S},
      {L"NUMS_ALL", L"Nums_Elem_Point Nums_Elem_Brim Nums_Elem_Data NPOLY KBHB Nums_Pile Nums_GD_Sect", L},
  };
  // Columns of the solid mesh, looked for in ZIZAZEDU02.mdb alone.
  const Columns solid[] = {
      {L"Elem_Point_3D", L"pt0_x pt0_y pt0_z", D},
      {L"Elem_Point_3D", L"nfrom nplace", L},
      {L"Elem_Data_3D", L"nPoint_0 nPoint_3 nPoint_7 nfrom", L},
      {L"Elem_Brim_3D", L"nbg ned nfBeam nGrid", L},
  };
  for (const char* name : {"ZIZAZEDU02.mdb", "ZIZAZEDU04.mdb"}) {
    // Adds the template's name to each failure below, as both files are checked with the same
    // list.
    SCOPED_TRACE(name);
    zorDAODatabase db;
    ASSERT_TRUE(db.Open(Template(name).c_str()));
    ExpectColumns(db, mesh, std::size(mesh));
    // The conversion to std::string makes this compare the characters; two const char pointers
    // would be compared by address.
    if (std::string(name) == "ZIZAZEDU02.mdb") ExpectColumns(db, solid, std::size(solid));
    db.Close();
  }
}

}  // namespace template_schema_test
