// Table ver and the schema upgrade of older model databases.
#include "classlib/COleVariant.h"
#include "dao/zorDAODatabase.h"
#include "dao/zorDAORecordset.h"
#include "tables/ColumnUpgrade.h"
#include "tables/TieBeamSplit.h"
#include "data/clsJcModelDb.h"
#include "session/ModellerGlobals.h"

#include <cwchar>
#include <initializer_list>
#include <string>

namespace {

// Reads and writes the row of table ver and brings the tables of an older model database up to the
// present layout. UpgradeSchema runs a step when the column that marks it is missing or when the
// stored version is low enough, and writes the version back once at the end. The helpers turn
// short column lists into SQL; they use the values of this enum as indexes into their type lists,
// so its order must match the order in AlterSql and CreateSql.
enum class Col { Long, Double, Text, Memo };

struct Column {
  const wchar_t* name;
  Col type;
};

// Versions are compared as decimal numbers, so 1.91 lies between 1.9 and 2.0. An empty text counts
// as 0.
double VersionNumber(const CString& text) { return std::wcstod(text.GetString(), nullptr); }

// An empty version is 0 and so at most any limit used here, which lets a file without a version
// row through each gate.
bool VersionAtMost(const CString& text, const wchar_t* limit) {
  return text == limit || VersionNumber(text) <= std::wcstod(limit, nullptr);
}

CString AlterSql(const wchar_t* table, const Column& c) {
  static const wchar_t* const kFormats[] = {L"alter table %s add column %s long", L"alter table %s add column %s double",
                                            L"alter table %s add column %s text(255) NULL",
                                            L"alter table %s add column %s memo"};
  CString s;
  s.Format(kFormats[static_cast<int>(c.type)], table, c.name);
  return s;
}

// The table always starts with an autoincrement ID, by which the table readers sort. For DEF_RaftY
// the result is "create table DEF_RaftY (ID autoincrement CONSTRAINT ID PRIMARY KEY, B long, H
// long, lID long)".
CString CreateSql(const wchar_t* table, std::initializer_list<Column> columns) {
  static const wchar_t* const kTypes[] = {L"long", L"double", L"text(255)", L"memo"};
  CString s;
  s.Format(L"create table %s (ID autoincrement CONSTRAINT ID PRIMARY KEY", table);
  for (const Column& c : columns) {
    CString part;
    part.Format(L", %s %s", c.name, kTypes[static_cast<int>(c.type)]);
    s += part;
  }
  return s + L")";
}

// Only a string value gives text; a number or a null gives an empty string. The optional flag
// tells a null from a text that is really empty.
CString TextOf(zorDAORecordset& rs, const wchar_t* column, bool* isNull = nullptr) {
  COleVariant v;
  rs.GetFieldValue(column, v);
  if (isNull) *isNull = v.vt == VT_NULL || v.vt == VT_EMPTY;
  return v.vt == VT_BSTR ? CString(v.bstrVal) : CString();
}

}  // namespace

// Both texts are emptied first, so a table that cannot be opened or has no row gives two empty
// strings. Only the first row by ID counts.
void clsJcModelDb::ReadVersion(CString& createVer, CString& version) {
  createVer.Empty();
  version.Empty();
  zorDAORecordset rs(m_db.get());
  if (!rs.Open(dbOpenDynaset, L"select * from ver order by ID") || rs.IsEOF()) return;
  createVer = TextOf(rs, L"CreateVer");
  version = TextOf(rs, L"version");
}

// Only edits the first row and never adds one: a file without a row stays without a version, and
// its next upgrade makes all the checks again. The statement is counted even when there is nothing
// to edit.
void clsJcModelDb::WriteVersion(const CString& createVer, const CString& version) {
  ++m_statements;
  zorDAORecordset rs(m_db.get());
  if (!rs.Open(dbOpenDynaset, L"select * from ver order by ID") || rs.IsEOF()) return;
  rs.Edit();
  rs.SetFieldValue(L"CreateVer", COleVariant(createVer.GetString()));
  rs.SetFieldValue(L"version", COleVariant(version.GetString()));
  rs.Update();
}

long clsJcModelDb::ReadLoadFlag() {
  zorDAORecordset rs(m_db.get());
  if (!rs.Open(dbOpenDynaset, L"select * from ver order by ID") || rs.IsEOF()) return 0;
  COleVariant v;
  rs.GetFieldValue(L"LoadFlag", v);
  const long mode = (v.vt == VT_I4 || v.vt == VT_I2) ? v.lVal : 0;
  // Only 1 and 2 are passed on; a stored 5 or a null reads as 0.
  return mode == 1 || mode == 2 ? mode : 0;
}

void clsJcModelDb::WriteLoadFlag(long mode) {
  ++m_statements;
  zorDAORecordset rs(m_db.get());
  if (!rs.Open(dbOpenDynaset, L"select * from ver order by ID") || rs.IsEOF()) return;
  rs.Edit();
  rs.SetFieldValue(L"LoadFlag", COleVariant(mode));
  rs.Update();
}

// Two versions are kept: readVersion stays as stored and gates the steps that depend on the
// version, while version follows the steps that ran. The steps stand in order of age, and the
// later ones may rely on columns added by the earlier ones.
void clsJcModelDb::UpgradeSchema() {
  if (!m_db) return;
  CString createVer, readVersion;
  ReadVersion(createVer, readVersion);
  CString version = readVersion;
  zorDAODatabase& db = *m_db;
  // CheckField is read in three ways here: 0 for a column that is there, 2 for a column missing
  // from an existing table, 1 for a missing table. So lacks is also true without the table, though
  // add then adds nothing.
  auto lacks = [&](const wchar_t* table, const wchar_t* column) { return db.CheckField(table, column) != 0; };
  // A file whose version row is gone runs every step: a column or table it holds already is left as it is.
  auto add = [&](std::initializer_list<const wchar_t*> tables, std::initializer_list<Column> columns) {
    // Each column is checked by itself, so a table that has some of them gets only the others, and
    // a second run changes nothing.
    for (const wchar_t* t : tables)
      for (const Column& c : columns)
        if (db.CheckField(t, c.name) == 2) Exec(AlterSql(t, c), t);
  };
  auto create = [&](const CString& sql, const wchar_t* table) {
    if (db.CheckField(table, L"ID") == 1) Exec(sql, table);
  };
  auto step = [&](const wchar_t* table, const wchar_t* trigger, std::initializer_list<const wchar_t*> tables,
                  std::initializer_list<Column> columns, const wchar_t* set) {
    // The trigger is tested before the columns are added, as it exists afterwards. The result
    // tells the caller whether the step ran, so that follow-up work is done only then.
    if (!lacks(table, trigger)) return false;
    add(tables, columns);
    // This can lower version as well as raise it: on a file of 3.2 that lacks only lCustom it ends
    // as 1.9, and the comparison at the end then keeps the stored 3.2. A null leaves version
    // alone.
    if (set) version = set;
    return true;
  };
  constexpr Col L = Col::Long, D = Col::Double, T = Col::Text, M = Col::Memo;

  // The four column additions, each a version step.
  if (HasNoColumn(db, L"DEF_DJ", L"lBeamB1")) {
    AddFootingBeamColumns(db);
    version = L"1.1";
  }
  if (HasNoColumn(db, L"app_wall", L"ndist_bg")) {
    AddWallOpeningColumns(db);
    version = L"1.2";
  }
  if (HasNoColumn(db, L"RaftSlab", L"lOutB")) {
    AddRaftEdgeColumns(db);
    version = L"1.3";
  }
  if (HasNoColumn(db, L"DEF_ZD", L"kind")) {
    AddPierKindColumn(db);
    version = L"1.3";
  }
  // The column of node alone decides for all four tables.
  step(L"node", L"jcAdd", {L"node", L"iwag", L"app_fbeam", L"LoadsLine"}, {{L"jcAdd", L}}, L"1.4");
  // Tie beams of that age may run across several grid lines: one per grid line from now on.
  if (step(L"app_LL", L"ngrid", {L"app_LL"}, {{L"ngrid", L}}, L"1.5")) SplitTieBeamsByGrid(*this);
  step(L"ver", L"LoadFlag", {L"ver"}, {{L"LoadFlag", L}}, nullptr);
  step(L"DEF_column", L"bb", {L"DEF_column"}, {{L"bb", L}, {L"hh", L}}, nullptr);
  step(L"LoadsFuJia_Line", L"data4", {L"LoadsFuJia_Line"}, {{L"data4", D}, {L"data5", D}}, L"1.7");
  step(L"ParaNums", L"Mark_Soil_Use", {L"ParaNums"},
       {{L"Mark_Soil_Use", L}, {L"Mark_Water_Use", L}, {L"Nums_ZiDingYi_Dead", L}, {L"Nums_ZiDingYi_Live", L},
        {L"cMark_Dead", T}, {L"cMark_Live", T}, {L"Mark_Soil_Have", L}, {L"Mark_Water_Have", L}},
       L"1.8");
  step(L"ParaNums", L"Str_ZiDingYi_Dead", {L"ParaNums"}, {{L"Str_ZiDingYi_Dead", M}, {L"Str_ZiDingYi_Live", M}},
       nullptr);
  if (lacks(L"LoadZhuHe", L"dWaterXS")) {
    add({L"LoadZhuHe"}, {{L"dWaterXS", D}, {L"nDefault", L}});
    // The added column is empty in rows that exist already, so they are set to 0. The update can
    // run only once the column is there, which is why this step is written out.
    Exec(L"update LoadZhuHe set nDefault =0", L"LoadZhuHe");
    add({L"LoadZhuHe"}, {{L"nLinearity", L}, {L"Mark_PM_SATE", L}});
  }
  if (step(L"app_DJ", L"ex2", {L"app_DJ"}, {{L"ex2", D}, {L"ey2", D}, {L"ang2", D}}, nullptr)) g_ModelModified = 1;
  step(L"def_wall", L"m", {L"def_wall"}, {{L"m", L}}, nullptr);
  {
    // A stirrup grade stored as -1: the default grade of material row 6 (tie beams), 2.
    zorDAORecordset rs(m_db.get());
    // Only an exact -1 is replaced. A missing or unreadable text counts as 0 and is left alone.
    if (rs.Open(dbOpenDynaset,
                L"select * from CalPara where strSecName = 'MaterialPara' and strName = 'nGJLevel6'") &&
        !rs.IsEOF() && std::wcstol(TextOf(rs, L"strValue").GetString(), nullptr, 10) == -1) {
      ++m_statements;
      rs.Edit();
      rs.SetFieldValue(L"strValue", COleVariant(L"2"));
      rs.Update();
    }
  }
  step(L"Loads", L"lCustom", {L"Loads", L"LoadsLine"}, {{L"lCustom", L}}, L"1.9");
  // The gate tests the stored version, because an early column step may have set version to an
  // older number on a newer file.
  if (VersionAtMost(readVersion, L"1.9")) {
    add({L"app_column", L"app_dais", L"app_DJ", L"app_fbeam", L"RaftSlab"}, {{L"baseZ", D}});
    version = L"1.91";
  }
  {
    zorDAORecordset rs(m_db.get());
    // The value is a real, so anything below -0.5 is taken as unset: -1 becomes 25, while 0 stays.
    if (rs.Open(dbOpenDynaset,
                L"select * from CalPara where strSecName = 'RaftCalPara' and strName = 'dBetonVolumeWeight'") &&
        !rs.IsEOF() && std::wcstod(TextOf(rs, L"strValue").GetString(), nullptr) < -0.5) {
      ++m_statements;
      rs.Edit();
      rs.SetFieldValue(L"strValue", COleVariant(L"25"));
      rs.Update();
    }
  }
  if (lacks(L"LoadZhuHe", L"XiShu_1_18"))
    for (int i = 18; i <= 37; ++i) {
      // Twenty sets of three columns: 18 gives XiShu_1_18, XiShu_2_18 and nFuHao18, and 37 is the
      // last.
      CString a, b, c;
      a.Format(L"XiShu_1_%d", i);
      b.Format(L"XiShu_2_%d", i);
      c.Format(L"nFuHao%d", i);
      // Column holds only pointers to the names, so the three strings must live until add returns.
      add({L"LoadZhuHe"}, {{a.GetString(), D}, {b.GetString(), D}, {c.GetString(), L}});
    }
  if (VersionAtMost(readVersion, L"1.91")) {
    // These are the columns WriteRaftLines fills; a change to one needs the same change in the
    // other.
    create(CreateSql(L"AssistLine", {{L"xx", D}, {L"yy", D}, {L"ww", L}, {L"lID", L}, {L"nn", L}}), L"AssistLine");
    version = L"2.0";
  }
  if (lacks(L"RaftSlab", L"idUp")) {
    // RaftSlab decides for all seven tables. In each the column is added first and then set to 0,
    // so that old rows do not hold a null.
    for (const wchar_t* t : {L"RaftSlab", L"DEF_fBeam", L"app_fbeam", L"DEF_ZD", L"app_column", L"def_pile", L"app_pile"}) {
      add({t}, {{L"idUp", L}});
      CString s;
      s.Format(L"update %s set %s = %d", t, L"idUp", 0);
      Exec(s, t);
    }
    version = L"2.1";
  }
  step(L"app_fbeam", L"strY", {L"app_fbeam"}, {{L"strY", T}}, nullptr);
  if (step(L"iwag", L"lIDDefY_L", {L"iwag"}, {{L"lIDDefY_L", L}, {L"lIDDefY_R", L}, {L"lIDRaft", L}}, L"2.7")) {
    // Both tables are created only along with the new iwag columns. RaftYInfo has the columns that
    // WriteRaftYInfo sets.
    create(CreateSql(L"DEF_RaftY", {{L"B", L}, {L"H", L}, {L"lID", L}}), L"DEF_RaftY");
    create(CreateSql(L"RaftYInfo", {{L"x1", D}, {L"y1", D}, {L"z1", D}, {L"x2", D}, {L"y2", D}, {L"z2", D}, {L"B", D},
                                  {L"H", D}, {L"lDir", L}, {L"dOffsetL", D}}),
         L"RaftYInfo");
  }
  // The old rows keep an empty weight on purpose: ReadDefPiles recognises it and uses the default
  // of the definition.
  step(L"DEF_PILE", L"weight", {L"DEF_PILE"}, {{L"weight", D}}, nullptr);
  if (step(L"Load_ZiDingYi_Arc", L"data_Array",
           {L"Load_ZiDingYi_Arc", L"Load_ZiDingYi_Line", L"Loads_ZiDingYi_Line", L"Loads_ZiDingYi_Point"},
           {{L"data_Array", M}}, L"2.9"))
    add({L"LoadZhuHe"}, {{L"XiShu_1_Array", M}, {L"XiShu_2_Array", M}, {L"nFuHao_Array", M}});
  // Each of the five tables is checked by itself, so one that exists already keeps its rows.
  if (VersionAtMost(readVersion, L"2.9")) {
    create(CreateSql(L"LoadV2_Arc_Show",
                   {{L"LdCaseID", L}, {L"lID", L}, {L"nbg", L}, {L"ned", L}, {L"cenx", D}, {L"ceny", D}, {L"rad", D},
                    {L"bga", D}, {L"eda", D}, {L"fN", D}, {L"fMx", D}, {L"fMy", D}, {L"fQx", D}, {L"fQy", D},
                    {L"nDwFlag", L}}),
         L"LoadV2_Arc_Show");
    create(CreateSql(L"LoadV2_Line_Cal", {{L"LdCaseID", L}, {L"lID", L}, {L"fN", D}, {L"fMx", D}, {L"fMy", D},
                                        {L"fQx", D}, {L"fQy", D}, {L"nDwFlag", L}, {L"jcAdd", L}, {L"lCustom", L}}),
         L"LoadV2_Line_Cal");
    create(CreateSql(L"LoadV2_Line_Show",
                   {{L"LdCaseID", L}, {L"lID", L}, {L"nbg", L}, {L"ned", L}, {L"bgx", D}, {L"bgy", D}, {L"edx", D},
                    {L"edy", D}, {L"fN", D}, {L"fMx", D}, {L"fMy", D}, {L"fQx", D}, {L"fQy", D}, {L"nDwFlag", L}}),
         L"LoadV2_Line_Show");
    create(CreateSql(L"LoadV2_LoadCase", {{L"nIndex", L}, {L"nID", L}, {L"nLDKind", L}, {L"nLDCaseID", L},
                                        {L"nLDCaseOld", L}, {L"nXFC", L}, {L"strName", T}, {L"nDwFlag", L}}),
         L"LoadV2_LoadCase");
    create(CreateSql(L"LoadV2_Point", {{L"LdCaseID", L}, {L"NodeID", L}, {L"fN", D}, {L"fMx", D}, {L"fMy", D},
                                     {L"fQx", D}, {L"fQy", D}, {L"nDwFlag", L}, {L"jcAdd", L}, {L"lCustom", L}}),
         L"LoadV2_Point");
    version = L"3.0";
  }
  // One step for each column rather than one trigger for all: a file that has RfGrade but not
  // RfLoad still gets RfLoad.
  step(L"app_LL", L"iHinge", {L"app_LL"}, {{L"iHinge", L}}, L"3.1");
  step(L"RaftSlab", L"RfGrade", {L"RaftSlab"}, {{L"RfGrade", L}}, L"3.1");
  step(L"RaftSlab", L"RfLoad", {L"RaftSlab"}, {{L"RfLoad", D}}, L"3.1");
  step(L"RaftSlab", L"bRfPara", {L"RaftSlab"}, {{L"bRfPara", L}}, L"3.1");
  step(L"RaftSlab", L"RebarAngle", {L"RaftSlab"}, {{L"RebarAngle", D}}, L"3.1");
  // A file read as 2.9 leaves this last step as 3.2 if the column was missing, and that number is
  // then stored.
  step(L"app_wall", L"ez", {L"app_wall"}, {{L"ez", L}}, L"3.2");
  // A column step of an early version run on a newer file leaves the stored version as it is, so
  // that the next upgrade does not run the later steps again.
  if (version != readVersion && (readVersion.IsEmpty() || VersionNumber(version) > VersionNumber(readVersion)))
    WriteVersion(createVer, version);
}
