// Table "CalPara": one row per parameter (section, key, value as text), read in ID order so that
// a later duplicate wins; a key not found keeps the record's value.
#include "classlib/COleVariant.h"
#include "dao/zorDAODatabase.h"
#include "dao/zorDAORecordset.h"
#include "data/CalParaRecords.h"
#include "data/V_ClsData_Def_Pile.h"
#include "data/clsJcModelDb.h"
#include "data/DbValues.h"
#include "hostapi/VezaHost.h"
#include "data/MemberGroups.h"
#include "model/JCData_DataSource.h"
#include "session/ModellerGlobals.h"
#include "common/ReportText.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <vector>

// Loads and saves the calculation parameters, material rows and edition choices as text rows of
// one database table, with the project-wide parameter record and the material rows in use held in
// globals. Lists of key names bound to record members drive both directions, so parsing and
// writing of a section share one list. A read copies the query's rows into memory and applies them
// one by one over what the target already holds, so defaults must be in place first. A full write
// deletes a section and adds all its rows again, while some smaller writers edit existing rows in
// place. The material rows can also be set aside for each code edition and brought back when the
// edition changes.
JcParaRec g_JcPara;
MemberMaterialRow g_MaterialRows[kMaterialRows];
// Number of rows in use. Loops over the global rows test both this count and kMaterialRows, so a
// larger count cannot run past the array.
int g_nMaterialRows = kMaterialRows;

// Fills kMaterialRows entries, so the caller must supply an array of at least that size. Reads
// rely on this running first, because a stored section may hold just some of the keys.
void InitMemberMaterialTable(MemberMaterialRow* rows) {
  struct Def {
    const wchar_t* name;
    int beton, steel, gj;
  };
  // The position in this list is part of the stored format: row i is saved under keys ending in i,
  // so DAIS at position 1 becomes strName1, nBetonLevel1 and so on. Reordering would attach stored
  // values to the wrong member, and ApplyMaterialRow also treats position 1 specially.
  static const Def defs[kMaterialRows] = {{L"DJ", 25, 3, 0},   {L"DAIS", 30, 3, 2}, {L"DAISPILE", 30, 3, 0},
                                          {L"FBEAM", 20, 4, 2}, {L"RAFT", 30, 3, 0}, {L"PILE", 30, 3, 0},
                                          {L"LL", 20, 4, 2},    {L"TJ", 20, 3, 2}};
  for (int i = 0; i < kMaterialRows; ++i) {
    rows[i].strName = defs[i].name;
    rows[i].nBetonLevel = defs[i].beton;
    rows[i].nSteelLevel = defs[i].steel;
    rows[i].nGJLevel = defs[i].gj;
    rows[i].nBHC[0] = rows[i].nBHC[1] = 40;
    rows[i].MinGJ = 0.15;
  }
}

// Puts the globals back to their defaults. The read functions overwrite just the keys they find,
// so without this reset, values held before would survive wherever the table lacks a row.
void ResetGlobalParameters() {
  g_JcPara = JcParaRec();
  g_nMaterialRows = kMaterialRows;
  InitMemberMaterialTable(g_MaterialRows);
}

// Grade codes start at 1 and array positions at 0, so position 3 holds code 4 with 400. The same
// value serves for dKL_k and dKY_k.
void InitSteelStrengthKTable(SteelStrengthRec& rec) {
  // Characteristic values fyk of grades 1-14 (the last six the Eurocode 2 and ACI 318M-14 grades).
  static const double characteristic[14] = {235, 300, 335, 400, 500, 400, 600, 630, 400, 500, 600, 280, 420, 520};
  for (int i = 0; i < 14; ++i) {
    rec.nSteelLevel_k[i] = i + 1;
    rec.dKL_k[i] = rec.dKY_k[i] = characteristic[i];
  }
}

// Fills both halves of the record: the call below sets the 14 characteristic entries, the loop the
// 8 design entries. Position 3, for example, ends with code 4, design value 360 and characteristic
// value 400.
void InitSteelStrengthTable(SteelStrengthRec& rec) {
  InitSteelStrengthKTable(rec);
  // Grades 1-8: HPB235, HPB300, HRB335, HRB400, HRB500, RRB400, cold-rolled 500 and 525 (fy = fy').
  static const double design[8] = {210, 270, 300, 360, 435, 360, 500, 525};
  for (int i = 0; i < 8; ++i) {
    rec.nSteelLevel[i] = i + 1;
    rec.dKL[i] = rec.dKY[i] = design[i];
  }
}

// Derives the number of steps from hminJS: up to 450 gives 1, 451 to 800 gives 2, 801 to 9999
// gives 3. Values from 10000 up mean no steps, and that test must come first because they would
// otherwise fall through to 3.
int DJAutoParaRec::GetStepCount() const {
  if (hminJS >= 10000) return 0;
  if (hminJS <= 450) return 1;
  if (hminJS <= 800) return 2;
  return 3;
}

namespace {

// C conversions: leading sign and digits (0 when none), and the wide-string-to-double rule.
int ToInt(const CString& s) { return static_cast<int>(std::wcstol(s, nullptr, 10)); }
// Text that does not start with a number gives 0, so a row with an empty value replaces the
// default by 0 instead of keeping it.
double ToReal(const CString& s) { return std::wcstod(s, nullptr); }

// Compares the whole key. With anyCase false, a row named "jgj" does not match the key "JGJ" and
// is skipped.
bool SameKey(const CString& key, const CString& name, bool anyCase) {
  return anyCase ? key.CompareNoCase(name) == 0 : key == name;
}

CString IntText(int v) {
  CString s;
  s.Format(L"%d", v);
  return s;
}

// The format must contain exactly one conversion, and it must take a double; otherwise the
// variable argument is misread.
CString RealText(const wchar_t* format, double v) {
  CString s;
  s.Format(format, v);
  return s;
}

// One key of a record: an int or a double member, its write format and whether case is ignored.
template <class R>
struct Key {
  // Just the pointer is kept, so the name must outlive the table; the lists below pass string
  // literals.
  const wchar_t* name;
  // Exactly one of i and d must be set. Apply and ValueText test i and use d without a further
  // check when i is null, so a key with neither would dereference a null member pointer.
  int R::*i = nullptr;
  double R::*d = nullptr;
  // Used for double members alone; ValueText writes integers through IntText whatever stands here.
  const wchar_t* format = L"%f";
  bool anyCase = false;
};
template <class R>
Key<R> I(const wchar_t* n, int R::*m, bool any = false) {
  return {n, m, nullptr, L"%d", any};
}
// The default format keeps six decimals, so a value such as 1e-7 would be stored as 0.000000 and
// come back as 0. Pass another format for very small numbers, as RaftKeys does with %e for
// m_dNonlinearTol.
template <class R>
Key<R> D(const wchar_t* n, double R::*m, bool any = false, const wchar_t* f = L"%f") {
  return {n, nullptr, m, f, any};
}

// Finds the first key that matches, converts the text to the member's type and stores it through
// the member pointer. The false result for an unknown key is ignored by the callers here, so
// unfamiliar rows are passed over without an error.
template <class R>
bool Apply(const std::vector<Key<R>>& keys, const CString& key, const CString& value, R& rec) {
  for (const Key<R>& k : keys) {
    if (!SameKey(key, k.name, k.anyCase)) continue;
    if (k.i) rec.*k.i = ToInt(value);
    else rec.*k.d = ToReal(value);
    return true;
  }
  return false;
}

// The counterpart of Apply: the text made here must be readable by ToInt or ToReal. Digits that
// the format drops are lost at the next read.
template <class R>
CString ValueText(const Key<R>& k, const R& rec) {
  return k.i ? IntText(rec.*k.i) : RealText(k.format, rec.*k.d);
}

// Built once at the first call and then shared. The order of the entries is the order in which
// WriteDJAutoPara adds rows, and all these names match in any case.
const std::vector<Key<DJAutoParaRec>>& DJKeys() {
  using R = DJAutoParaRec;
  static const std::vector<Key<R>> k = {
      I(L"nDJType", &R::nDJType, true),       D(L"hmindj", &R::hmindj, true),     D(L"gbxs", &R::gbxs, true),
      D(L"s_b", &R::s_b, true),               I(L"bDJCountNetLoad", &R::bDJCountNetLoad, true),
      D(L"Romin_DJ", &R::Romin_DJ, true),     D(L"pullarea", &R::pullarea, true), I(L"isBGAbs", &R::isBGAbs, true),
      D(L"bg", &R::bg, true),                 I(L"nSetType", &R::nSetType, true), I(L"hminJS", &R::hminJS, true),
      D(L"fJQXS", &R::fJQXS, true),           I(L"nSquareCut", &R::nSquareCut, true),
      D(L"Auto_Blp", &R::Auto_Blp, true)};
  return k;
}

// These names must match in exact case, unlike the DJ list. Some of them, such as bg and isBGAbs,
// occur in both, and the section name keeps the two apart.
const std::vector<Key<TJAutoParaRec>>& TJKeys() {
  using R = TJAutoParaRec;
  static const std::vector<Key<R>> k = {
      I(L"nTJType", &R::nTJType), D(L"bstone", &R::bstone),     D(L"hstone", &R::hstone),
      D(L"topwstone", &R::topwstone), D(L"brickw", &R::brickw), D(L"brickw2", &R::brickw2),
      D(L"TJtana", &R::TJtana),   D(L"Romin_TJ", &R::Romin_TJ), I(L"isBGAbs", &R::isBGAbs),
      D(L"bg", &R::bg),           I(L"nColumnLoad", &R::nColumnLoad)};
  return k;
}

const std::vector<Key<DaisAutoParaRec>>& DaisKeys() {
  using R = DaisAutoParaRec;
  static const std::vector<Key<R>> k = {
      D(L"pilezj", &R::pilezj),   D(L"pilebj", &R::pilebj),       D(L"moddais", &R::moddais),
      I(L"daisshape", &R::daisshape), I(L"daismeans", &R::daismeans), I(L"daisstep", &R::daisstep),
      I(L"daish", &R::daish),     I(L"bDJCountNetLoad", &R::bDJCountNetLoad), I(L"isBGAbs", &R::isBGAbs),
      D(L"bgdais", &R::bgdais),   D(L"hminCT", &R::hminCT),       D(L"pilelen", &R::pilelen),
      I(L"nCQMark", &R::nCQMark), D(L"Auto_Blp", &R::Auto_Blp)};
  return k;
}

// JGJ_Z is also a settlement key. The two values are independent because they are stored under
// different sections, DAISCALPara and CJCALPara.
const std::vector<Key<DaisCalParaRec>>& DaisCalKeys() {
  using R = DaisCalParaRec;
  static const std::vector<Key<R>> k = {D(L"CD_RAT", &R::CD_RAT), I(L"IFHGB", &R::IFHGB), I(L"IFFORC", &R::IFFORC),
                                        I(L"IFCDLJ", &R::IFCDLJ), I(L"JGJ_Z", &R::JGJ_Z)};
  return k;
}

// Mixes both matching rules: dr0 through dIterationError match in any case, the rest in exact
// case. Members found in SettleRaftKeys belong to another section and must not be listed here as
// well.
const std::vector<Key<SettleParaRec>>& SettleKeys() {
  using R = SettleParaRec;
  static const std::vector<Key<R>> k = {
      I(L"JGJ", &R::JGJ),           I(L"JGJ_Z", &R::JGJ_Z),           I(L"m_nIFHJ", &R::m_nIFHJ),
      D(L"ZONE", &R::ZONE),         D(L"fCJXS", &R::fCJXS),           D(L"dr0", &R::dr0, true),
      D(L"dRR0", &R::dRR0, true),   D(L"dPs_c", &R::dPs_c, true),     D(L"dr_R", &R::dr_R, true),
      I(L"nDaisMode", &R::nDaisMode, true), I(L"nIterationCalMod", &R::nIterationCalMod, true),
      I(L"nIterationNums", &R::nIterationNums, true), D(L"dIterationError", &R::dIterationError, true),
      D(L"ZONE_MDL", &R::ZONE_MDL), D(L"fCJXS_MDL", &R::fCJXS_MDL)};
  return k;
}

// The settlement keys kept in section RaftCalPara.
const std::vector<Key<SettleParaRec>>& SettleRaftKeys() {
  using R = SettleParaRec;
  // These names must not overlap with RaftKeys. ReadCalPara offers every RaftCalPara row to both
  // lists and WriteCalPara writes both into that section, so a shared name would be stored twice
  // and set in two records.
  static const std::vector<Key<R>> k = {D(L"CEHUIT", &R::CEHUIT), I(L"IFHUIT", &R::IFHUIT), I(L"JS_ALF", &R::JS_ALF),
                                        D(L"S_ALF", &R::S_ALF), D(L"S_BETA", &R::S_BETA)};
  return k;
}

// The first twelve names, up to CALMETHOD, need exact case; those from nDIJITYPE on match in any
// case. Whole names are compared, so cwater and cwater_bz do not disturb each other.
const std::vector<Key<RaftCalParaRec>>& RaftKeys() {
  using R = RaftCalParaRec;
  static const std::vector<Key<R>> k = {
      I(L"ITAT", &R::ITAT),           I(L"rfdj", &R::rfdj),           I(L"iRFHZRaft", &R::iRFHZRaft),
      D(L"PROPS", &R::PROPS),         D(L"Grid_Len", &R::Grid_Len),   I(L"IF_WATER1", &R::IF_WATER1),
      D(L"HEADW1", &R::HEADW1),       I(L"IF_WATERK", &R::IF_WATERK), D(L"HEADWK", &R::HEADWK),
      D(L"cwater", &R::cwater),       D(L"fHJD_blp", &R::fHJD_blp),   I(L"CALMETHOD", &R::CALMETHOD),
      I(L"nDIJITYPE", &R::nDIJITYPE, true), I(L"nKMETHOD", &R::nKMETHOD, true),
      D(L"fSOILK", &R::fSOILK, true), D(L"fPILEK", &R::fPILEK, true), I(L"nFHBL_TYPE", &R::nFHBL_TYPE, true),
      D(L"fFHBL", &R::fFHBL, true),   I(L"nWALL_MODEL", &R::nWALL_MODEL, true),
      D(L"fDEEP_BEAMH", &R::fDEEP_BEAMH, true), I(L"lOwnWeight", &R::lOwnWeight, true),
      D(L"fMxMyCol_Blp", &R::fMxMyCol_Blp, true), D(L"cwater_bz", &R::cwater_bz, true),
      I(L"nSave_KSoil", &R::nSave_KSoil, true), I(L"nBrim_MxMy", &R::nBrim_MxMy, true),
      I(L"nAverageBendingMoment", &R::nAverageBendingMoment, true),
      I(L"m_nAverage_JDWJ", &R::m_nAverage_JDWJ, true), I(L"nWaterLoad", &R::nWaterLoad, true),
      I(L"nBeamGuJinEQK", &R::nBeamGuJinEQK, true), I(L"m_nNolinearIteration", &R::m_nNolinearIteration, true),
      I(L"m_nEquivalentNode", &R::m_nEquivalentNode, true),
      I(L"m_nFBeamSteelSpace", &R::m_nFBeamSteelSpace, true),
      I(L"nDaisPileFixedBearing", &R::nDaisPileFixedBearing, true),
      D(L"dBetonVolumeWeight", &R::dBetonVolumeWeight, true),
      D(L"dWaterVolumeWeight", &R::dWaterVolumeWeight, true),
      I(L"nBaseLoadTopWaterMerge", &R::nBaseLoadTopWaterMerge, true),
      I(L"nColumnWallLoadMode", &R::nColumnWallLoadMode, true),
      D(L"m_dNonlinearTol", &R::m_dNonlinearTol, true, L"%e"),
      I(L"nNonlinearStepNum", &R::nNonlinearStepNum, true), I(L"iConvergeMethod", &R::iConvergeMethod, true)};
  return k;
}

// Naming R in each entry fixes the key type to JcParaRec. For an inherited member, deduction from
// the member pointer would give the base class and the entry would not fit the vector.
const std::vector<Key<JcParaRec>>& JcKeys() {
  using R = JcParaRec;
  static const std::vector<Key<R>> k = {
      I<R>(L"istander", &R::istander), D<R>(L"fk", &R::fk),   D<R>(L"amb", &R::amb),         D<R>(L"amd", &R::amd),
      D<R>(L"gama", &R::gama),         D<R>(L"gama0", &R::gama0), D<R>(L"gamare", &R::gamare), D<R>(L"padd", &R::padd),
      D<R>(L"fk_dd", &R::fk_dd),       D<R>(L"Elev_InRoom", &R::Elev_InRoom), D<R>(L"Elev_OutRoom", &R::Elev_OutRoom),
      D<R>(L"Safety", &R::Safety),     D<R>(L"llkw", &R::llkw), I<R>(L"nCeng_All", &R::nCeng_All),
      I<R>(L"m_lKZGZ", &R::m_lKZGZ),   I<R>(L"m_lKZLEVEL", &R::m_lKZLEVEL), I<R>(L"nCeng_zqw", &R::nCeng_zqw),
      I<R>(L"nums_zqw", &R::nums_zqw), I<R>(L"n1_zqw", &R::n1_zqw), I<R>(L"n2_zqw", &R::n2_zqw), I<R>(L"n3_zqw", &R::n3_zqw),
      I<R>(L"n4_zqw", &R::n4_zqw),     I<R>(L"n5_zqw", &R::n5_zqw), I<R>(L"n6_zqw", &R::n6_zqw), I<R>(L"n7_zqw", &R::n7_zqw),
      I<R>(L"n8_zqw", &R::n8_zqw),     I<R>(L"n9_zqw", &R::n9_zqw), I<R>(L"nDiv_doorHole", &R::nDiv_doorHole),
      I<R>(L"nCengZaiLi", &R::nCengZaiLi), D<R>(L"fSoil_GG", &R::fSoil_GG),
      I<R>(L"nGrid_Mark_New", &R::nGrid_Mark_New, true), I<R>(L"nWaterSlab", &R::nWaterSlab),
      D<R>(L"dKZCZLXS", &R::dKZCZLXS), I<R>(L"bEntNoChange", &R::bEntNoChange), I<R>(L"nGrid3D", &R::nGrid3D, true),
      D<R>(L"dGridH3D", &R::dGridH3D, true), D<R>(L"dKongZhi_Wucha", &R::dKongZhi_Wucha, true),
      I<R>(L"nRead3D", &R::nRead3D, true), I<R>(L"bSoilCapOption", &R::bSoilCapOption)};
  return k;
}

// The formats round on saving: a EuroConcreteCoef of 0.8571 is stored as 0.86 and reads back as
// 0.86, while UsSoilCapModify keeps three decimals.
const std::vector<Key<StandardOptionRec>>& OptionKeys() {
  using R = StandardOptionRec;
  static const std::vector<Key<R>> k = {I(L"EuropeMethod", &R::EuropeMethod),
                                        I(L"EuroCombEquation", &R::EuroCombEquation),
                                        D(L"EuroConcreteCoef", &R::EuroConcreteCoef, false, L"%.2f"),
                                        D(L"UsSoilCapModify", &R::UsSoilCapModify, false, L"%.3f")};
  return k;
}

struct Row {
  CString sec, key, value;
};

// Rows of a query in its order.
std::vector<Row> Rows(zorDAODatabase* db, const CString& sql) {
  std::vector<Row> rows;
  // Without a database, or when the query does not open, the result is simply empty. Callers
  // cannot tell this from a section without rows, and in both cases their records keep the values
  // they had.
  if (db == nullptr) return rows;
  zorDAORecordset rs(db);
  if (!rs.Open(dbOpenDynaset, sql)) return rows;
  auto text = [&rs](const wchar_t* col) {
    COleVariant v;
    // A null or non-text column becomes an empty string, so the row still reaches the parser
    // instead of ending the read.
    return rs.GetFieldValue(col, v) && v.vt == VT_BSTR ? CString(v.bstrVal) : CString();
  };
  for (; !rs.IsEOF(); rs.MoveNext()) rows.push_back({text(L"strSecName"), text(L"strName"), text(L"strValue")});
  return rows;
}

// The sort by ID hands duplicates to Apply in rising order, so code that reads values needs this
// query or the same order clause. SectionRowsQuery leaves the order out for edits in place.
CString SectionQuery(const wchar_t* section) {
  CString s;
  s.Format(L"select * from %s where strSecName = '%s' order by ID", L"CalPara", section);
  return s;
}

// Steel strengths: nSteelLevel_i, dKL_i, dKY_i in any case.
void ApplySteel(const CString& key, const CString& value, int* levels, double* kl, double* ky, int n) {
  // Tries each position below n, so n must not exceed the length of the three arrays. A row whose
  // suffix is n or more matches nothing and is ignored.
  for (int i = 0; i < n; ++i) {
    CString sfx;
    // The suffix is the array position, not the grade code. With the default table, nSteelLevel_3
    // holds 4, and dKL_3 and dKY_3 hold that grade's strengths.
    sfx.Format(L"_%d", i);
    if (key.CompareNoCase(CString(L"nSteelLevel") + sfx) == 0) levels[i] = ToInt(value);
    else if (key.CompareNoCase(CString(L"dKL") + sfx) == 0) kl[i] = ToReal(value);
    else if (key.CompareNoCase(CString(L"dKY") + sfx) == 0) ky[i] = ToReal(value);
  }
}

}  // namespace

void clsJcModelDb::ParseDJAutoParaRow(const CString& key, const CString& value, DJAutoParaRec& rec) {
  Apply(DJKeys(), key, value, rec);
}
void clsJcModelDb::ParseTJAutoParaRow(const CString& key, const CString& value, TJAutoParaRec& rec) {
  Apply(TJKeys(), key, value, rec);
}
void clsJcModelDb::ParseDaisAutoParaRow(const CString& key, const CString& value, DaisAutoParaRec& rec) {
  Apply(DaisKeys(), key, value, rec);
}
// Takes the raft's own keys alone. The settlement keys stored in the same section go through
// SettleRaftKeys, which ReadCalPara applies separately.
void clsJcModelDb::ParseRaftCalParaRow(const CString& key, const CString& value, RaftCalParaRec& rec) {
  Apply(RaftKeys(), key, value, rec);
}
// Handles the 8 design entries. The characteristic section uses the same key names with 14 entries
// and has its own parser, so the caller must choose by section.
void clsJcModelDb::ParseSteelStrengthRow(const CString& key, const CString& value, SteelStrengthRec& rec) {
  ApplySteel(key, value, rec.nSteelLevel, rec.dKL, rec.dKY, 8);
}
void clsJcModelDb::ParseSteelStrengthKRow(const CString& key, const CString& value, SteelStrengthRec& rec) {
  ApplySteel(key, value, rec.nSteelLevel_k, rec.dKL_k, rec.dKY_k, 14);
}

// Goes through the whole table once and sends each row to the parser of its section; rows of other
// sections are passed over. The records are not reset here, so the caller decides what a missing
// key yields.
void clsJcModelDb::ReadCalPara(int flag, DJAutoParaRec& dj, TJAutoParaRec& tj, DaisAutoParaRec& dais,
                               DaisCalParaRec& daisCal, SettleParaRec& settle, RaftCalParaRec& raft,
                               SteelStrengthRec& steel) {
  CString sql;
  sql.Format(L"select * from %s order by ID", L"CalPara");
  for (const Row& r : Rows(m_db.get(), sql)) {
    if (r.sec == L"DJAutoPara") ParseDJAutoParaRow(r.key, r.value, dj);
    else if (r.sec == L"TJAutoPara") ParseTJAutoParaRow(r.key, r.value, tj);
    else if (r.sec == L"DAISAutoPara") ParseDaisAutoParaRow(r.key, r.value, dais);
    else if (r.sec == L"SteelStrength") ParseSteelStrengthRow(r.key, r.value, steel);
    else if (r.sec == L"SteelStrength_k") ParseSteelStrengthKRow(r.key, r.value, steel);
    else if (r.sec == L"DAISCALPara") Apply(DaisCalKeys(), r.key, r.value, daisCal);
    else if (r.sec == L"CJCALPara") Apply(SettleKeys(), r.key, r.value, settle);
    else if (r.sec == L"RaftCalPara") {
      // This section feeds two records, so each row is offered to both lists; the one that does
      // not know the key leaves its record unchanged.
      Apply(SettleRaftKeys(), r.key, r.value, settle);
      ParseRaftCalParaRow(r.key, r.value, raft);
    }
  }
  // A nonzero flag also refreshes the globals g_JcPara and g_MaterialRows. Pass 0 when the values
  // in memory must survive, as WriteParameters does before it writes them out.
  if (flag) {
    ReadJcPara();
    ReadMaterialPara();
  }
}

void clsJcModelDb::ReadCalPara(int flag, CalParaSet& p) {
  ReadCalPara(flag, p.dj, p.tj, p.dais, p.daisCal, p.settle, p.raft, p.steel);
}

// Applies the rows straight to the global record without resetting it; call ResetGlobalParameters
// first if old values must not remain.
void clsJcModelDb::ReadJcPara() {
  for (const Row& r : Rows(m_db.get(), SectionQuery(L"JcPara"))) Apply(JcKeys(), r.key, r.value, g_JcPara);
}

namespace {

// The position is the edition number used throughout: 0, 1 and 2 for GB, EU and US. It also
// indexes held and rows in KeptMaterialTables, so the order must stay.
const wchar_t* const kKeptMaterialSections[3] = {L"MaterialPara_GB", L"MaterialPara_EU", L"MaterialPara_US"};

// Material keys carry the row position directly, without the underscore of the steel keys: nBHC2
// belongs to row 2. The suffixes differ, so a key can match one row at most.
void ApplyMaterialRow(const CString& key, const CString& value, MemberMaterialRow* rows, int count) {
  for (int i = 0; i < count && i < kMaterialRows; ++i) {
    MemberMaterialRow& m = rows[i];
    CString sfx;
    sfx.Format(L"%d", i);
    if (key == CString(L"strName") + sfx) m.strName = value;
    else if (key == CString(L"nBetonLevel") + sfx) m.nBetonLevel = ToReal(value);
    else if (key == CString(L"nSteelLevel") + sfx) m.nSteelLevel = ToInt(value);
    else if (key == CString(L"nGJLevel") + sfx) {
      m.nGJLevel = ToInt(value);
      // For row 1 alone, a stored -1 is replaced by grade 2. The text "-1" under nGJLevel1 gives
      // 2, while under nGJLevel0 it stays -1.
      if (i == 1 && m.nGJLevel == -1) m.nGJLevel = 2;  // pile caps
    } else if (key == CString(L"nBHC") + sfx) {
      // Accepts one or two covers. "40,50" gives 40 and 50, because the first conversion stops at
      // the comma; "40" has no comma and gives 40 for both.
      const int comma = value.Find(L',');
      m.nBHC[0] = ToInt(value);
      m.nBHC[1] = comma < 0 ? m.nBHC[0] : ToInt(value.Mid(comma + 1));
    } else if (key.CompareNoCase(CString(L"MinGJ") + sfx) == 0)
      m.MinGJ = ToReal(value);
  }
}

}  // namespace

void clsJcModelDb::ReadMaterialPara() {
  for (const Row& r : Rows(m_db.get(), SectionQuery(L"MaterialPara")))
    ApplyMaterialRow(r.key, r.value, g_MaterialRows, g_nMaterialRows);
}

// An edition counts as held as soon as its section has one row. For an edition without rows just
// the flag is cleared; its rows entry is left as it was, so test held before using it.
void clsJcModelDb::ReadKeptMaterials(KeptMaterialTables& kept) {
  for (int e = 0; e < 3; ++e) {
    const std::vector<Row> rows = Rows(m_db.get(), SectionQuery(kKeptMaterialSections[e]));
    kept.held[e] = !rows.empty();
    if (!kept.held[e]) continue;
    // The defaults go in first so that a section with some keys missing still yields complete
    // rows.
    InitMemberMaterialTable(kept.rows[e]);
    for (const Row& r : rows) ApplyMaterialRow(r.key, r.value, kept.rows[e], kMaterialRows);
  }
}

// Deletes all three sections and then writes back the held ones, so clearing a held flag is the
// way to remove an edition's stored rows.
bool clsJcModelDb::WriteKeptMaterials(const KeptMaterialTables& kept) {
  CString del;
  del.Format(L"delete * from %s where strSecName = '%s' or strSecName = '%s' or strSecName = '%s'", L"CalPara",
             kKeptMaterialSections[0], kKeptMaterialSections[1], kKeptMaterialSections[2]);
  if (!Exec(del, L"CalPara")) return false;
  zorDAORecordset rs(m_db.get());
  if (!rs.Open(dbOpenDynaset, L"select * from CalPara")) {
    // Keeps the first table that failed; a later failure does not replace the name already
    // recorded.
    if (m_failedTable.IsEmpty()) m_failedTable = L"CalPara";
    return false;
  }
  for (int e = 0; e < 3; ++e)
    if (kept.held[e] && !AddMaterialRows(rs, kKeptMaterialSections[e], kept.rows[e], kMaterialRows)) return false;
  return true;
}

namespace {

// The separator keeps different pairs apart: section "ab" with key "c" and section "a" with key
// "bc" would otherwise give the same text. Case counts, so a row deleted as MinGJ and added as
// MINGJ is not recognised as the same one.
std::wstring CalParaKey(const CString& section, const CString& key) {
  return std::wstring(section.GetString()) + L'\x1f' + key.GetString();
}

}  // namespace

// Remembers the IDs of the rows a delete statement is about to remove, so that rows added again
// under the same section and key can take their old IDs. It must run while the rows still exist,
// and it acts just on statements that begin with the text in head.
void clsJcModelDb::KeepCalParaIds(const CString& deleteSql) {
  const CString head = L"delete * from CalPara";
  if (!m_db || deleteSql.Left(head.GetLength()).CompareNoCase(head) != 0) return;
  zorDAORecordset rs(m_db.get());
  // Swaps the head of the statement and keeps the rest: "delete * from CalPara where strSecName =
  // 'JcPara'" becomes a select with the same condition, so it visits exactly the rows the delete
  // would hit.
  if (!rs.Open(dbOpenDynaset, CString(L"select * from CalPara") + deleteSql.Mid(head.GetLength()))) return;
  auto text = [&rs](const wchar_t* col) {
    COleVariant v;
    return rs.GetFieldValue(col, v) && v.vt == VT_BSTR ? CString(v.bstrVal) : CString();
  };
  for (; !rs.IsEOF(); rs.MoveNext()) {
    COleVariant id;
    if (!rs.GetFieldValue(L"ID", id)) continue;
    // The ID may arrive in different integer widths. A value of any other type becomes -1 and is
    // dropped by the test that follows.
    const long long value = id.vt == VT_I8 ? id.llVal : id.vt == VT_I4 ? id.lVal : id.vt == VT_I2 ? id.iVal : -1;
    if (value > 0) m_calParaIds[CalParaKey(text(L"strSecName"), text(L"strName"))] = static_cast<long>(value);
  }
}

// Call it between AddNew and the Add that stores the row. Without a remembered ID the field is
// left unset.
void clsJcModelDb::SetKeptCalParaId(zorDAORecordset& rs, const CString& section, const CString& key) const {
  const auto kept = m_calParaIds.find(CalParaKey(section, key));
  if (kept != m_calParaIds.end()) rs.SetFieldValue(L"ID", COleVariant(kept->second));
}

// Adds one parameter row through an open recordset on the table. It does not look for an existing
// row with the same key, so the section must have been deleted beforehand or duplicates will pile
// up.
bool clsJcModelDb::AddCalParaRow(zorDAORecordset& rs, const wchar_t* section, const CString& key,
                                 const CString& value) {
  rs.AddNew();
  SetKeptCalParaId(rs, section, key);
  rs.SetFieldValue(L"strName", COleVariant(key));
  rs.SetFieldValue(L"strValue", COleVariant(value));
  rs.SetFieldValue(L"strSecName", COleVariant(CString(section)));
  return Add(rs, L"CalPara");
}

namespace {

// Writes one row per key in list order and stops at the first that fails. The row writer comes in
// as a member pointer formed inside the class, so this free function needs no access to the member
// by name.
template <class R>
bool AddSection(clsJcModelDb& db, zorDAORecordset& rs, const wchar_t* section, const std::vector<Key<R>>& keys,
                const R& rec, bool (clsJcModelDb::*add)(zorDAORecordset&, const wchar_t*, const CString&,
                                                       const CString&)) {
  for (const Key<R>& k : keys)
    if (!(db.*add)(rs, section, k.name, ValueText(k, rec))) return false;
  return true;
}

}  // namespace

bool clsJcModelDb::WriteDJAutoPara(zorDAORecordset& rs, const DJAutoParaRec& rec) {
  return AddSection(*this, rs, L"DJAutoPara", DJKeys(), rec, &clsJcModelDb::AddCalParaRow);
}

bool clsJcModelDb::WriteDaisAutoPara(zorDAORecordset& rs, const DaisAutoParaRec& rec) {
  return AddSection(*this, rs, L"DAISAutoPara", DaisKeys(), rec, &clsJcModelDb::AddCalParaRow);
}

// Writes the raft's own keys alone and deletes nothing. WriteCalPara clears the section and adds
// the settlement keys that share it.
bool clsJcModelDb::WriteRaftCalPara(zorDAORecordset& rs, const RaftCalParaRec& rec) {
  return AddSection(*this, rs, L"RaftCalPara", RaftKeys(), rec, &clsJcModelDb::AddCalParaRow);
}

bool clsJcModelDb::WriteSteelStrength(zorDAORecordset& rs, const SteelStrengthRec& steel) {
  bool ok = true;
  // Strengths are stored as whole N/mm2.
  auto addSteel = [&](const wchar_t* sec, const int* levels, const double* kl, const double* ky, int n) {
    for (int i = 0; i < n; ++i) {
      CString sfx;
      sfx.Format(L"_%d", i);
      // Once a row has failed, ok stays false and the short-circuit skips every later add, though
      // the loops run on. A complete write gives 24 design rows and 42 characteristic rows.
      ok = ok && AddCalParaRow(rs, sec, CString(L"nSteelLevel") + sfx, IntText(levels[i])) &&
           AddCalParaRow(rs, sec, CString(L"dKL") + sfx, RealText(L"%.0f", kl[i])) &&
           AddCalParaRow(rs, sec, CString(L"dKY") + sfx, RealText(L"%.0f", ky[i]));
    }
  };
  addSteel(L"SteelStrength", steel.nSteelLevel, steel.dKL, steel.dKY, 8);
  addSteel(L"SteelStrength_k", steel.nSteelLevel_k, steel.dKL_k, steel.dKY_k, 14);
  return ok;
}

// Replaces the two steel sections on their own. Both must be deleted together, since the overload
// called at the end writes both.
bool clsJcModelDb::WriteSteelStrength(const SteelStrengthRec& steel) {
  CString del;
  del.Format(L"delete * from %s where strSecName = '%s' or strSecName = '%s'", L"CalPara", L"SteelStrength",
             L"SteelStrength_k");
  if (!Exec(del, L"CalPara")) return false;
  zorDAORecordset rs(m_db.get());
  if (!rs.Open(dbOpenDynaset, L"select * from CalPara")) {
    if (m_failedTable.IsEmpty()) m_failedTable = L"CalPara";
    return false;
  }
  return WriteSteelStrength(rs, steel);
}

bool clsJcModelDb::WriteJcPara(zorDAORecordset& rs) {
  return AddSection(*this, rs, L"JcPara", JcKeys(), g_JcPara, &clsJcModelDb::AddCalParaRow);
}

// Replaces the section from g_JcPara, so the global must be loaded or set before this call;
// otherwise the defaults overwrite the stored values.
bool clsJcModelDb::WriteJcPara() {
  CString del;
  del.Format(L"delete * from %s where strSecName = '%s'", L"CalPara", L"JcPara");
  if (!Exec(del, L"CalPara")) return false;
  zorDAORecordset rs(m_db.get());
  if (!rs.Open(dbOpenDynaset, L"select * from CalPara")) {
    if (m_failedTable.IsEmpty()) m_failedTable = L"CalPara";
    return false;
  }
  return WriteJcPara(rs);
}

// Replaces ten sections in one go. JcPara and MaterialPara do not come from the arguments but from
// g_JcPara and g_MaterialRows, so those globals must hold the current model before the call.
bool clsJcModelDb::WriteCalPara(const DJAutoParaRec& dj, const TJAutoParaRec& tj, const DaisAutoParaRec& dais,
                                const DaisCalParaRec& daisCal, const SettleParaRec& settle,
                                const RaftCalParaRec& raft, const SteelStrengthRec& steel) {
  CString del;
  // Each section named here needs a writer below. A name without one would lose its rows at every
  // save, and a writer whose section is not named would add duplicates.
  del.Format(L"delete * from %s where strSecName = '%s' or strSecName = '%s' or strSecName = '%s' or strSecName = "
             L"'%s' or strSecName = '%s' or strSecName = '%s' or strSecName = '%s' or strSecName = '%s'  or "
             L"strSecName = '%s'  or strSecName = '%s'",
             L"CalPara", L"JcPara", L"DJAutoPara", L"TJAutoPara", L"DAISAutoPara", L"DAISCALPara", L"CJCALPara",
             L"RaftCalPara", L"MaterialPara", L"SteelStrength", L"SteelStrength_k");
  if (!Exec(del, L"CalPara")) return false;
  zorDAORecordset rs(m_db.get());
  if (!rs.Open(dbOpenDynaset, L"select * from CalPara")) {
    if (m_failedTable.IsEmpty()) m_failedTable = L"CalPara";
    return false;
  }
  const auto row = &clsJcModelDb::AddCalParaRow;
  // The settlement record is split over two sections: its main keys go to CJCALPara and five more
  // to RaftCalPara, next to the raft's own. The chain stops at the first writer that fails.
  bool ok = WriteDJAutoPara(rs, dj) && AddSection(*this, rs, L"TJAutoPara", TJKeys(), tj, row) &&
            WriteDaisAutoPara(rs, dais) && AddSection(*this, rs, L"DAISCALPara", DaisCalKeys(), daisCal, row) &&
            AddSection(*this, rs, L"CJCALPara", SettleKeys(), settle, row) &&
            AddSection(*this, rs, L"RaftCalPara", SettleRaftKeys(), settle, row) && WriteRaftCalPara(rs, raft);
  return ok && WriteSteelStrength(rs, steel) && AddMaterialRows(rs) && WriteJcPara(rs);
}

bool clsJcModelDb::AddMaterialRows(zorDAORecordset& rs) {
  return AddMaterialRows(rs, L"MaterialPara", g_MaterialRows, g_nMaterialRows);
}

// Writes six rows per material and stops after the first material with a failed row. The keys
// carry the position i, which is how ApplyMaterialRow finds the row again.
bool clsJcModelDb::AddMaterialRows(zorDAORecordset& rs, const wchar_t* section, const MemberMaterialRow* rows,
                                   int count) {
  bool ok = true;
  for (int i = 0; i < count && i < kMaterialRows && ok; ++i) {
    const MemberMaterialRow& m = rows[i];
    CString sfx, bhc;
    sfx.Format(L"%d", i);
    // Joins both covers into one text, "40,40" by default, in the form that ApplyMaterialRow
    // splits at the comma.
    bhc.Format(L"%d,%d", m.nBHC[0], m.nBHC[1]);
    ok = AddCalParaRow(rs, section, CString(L"nBetonLevel") + sfx, ConcreteStrengthText(m.nBetonLevel)) &&
         AddCalParaRow(rs, section, CString(L"nSteelLevel") + sfx, IntText(m.nSteelLevel)) &&
         AddCalParaRow(rs, section, CString(L"nGJLevel") + sfx, IntText(m.nGJLevel)) &&
         AddCalParaRow(rs, section, CString(L"strName") + sfx, m.strName) &&
         AddCalParaRow(rs, section, CString(L"nBHC") + sfx, bhc) &&
         AddCalParaRow(rs, section, CString(L"MINGJ") + sfx, RealText(L"%f", m.MinGJ));
  }
  return ok;
}

bool clsJcModelDb::WriteMaterialPara() {
  CString del;
  del.Format(L"delete * from %s where strSecName = '%s'", L"CalPara", L"MaterialPara");
  if (!Exec(del, L"CalPara")) return false;
  zorDAORecordset rs(m_db.get());
  if (!rs.Open(dbOpenDynaset, L"select * from CalPara")) {
    if (m_failedTable.IsEmpty()) m_failedTable = L"CalPara";
    return false;
  }
  return AddMaterialRows(rs);
}

bool clsJcModelDb::WriteCalPara(const CalParaSet& p) {
  return WriteCalPara(p.dj, p.tj, p.dais, p.daisCal, p.settle, p.raft, p.steel);
}

// The save's rewrite of the calculation sections, the data source and the code-edition options:
// every key present afterwards, a missing one with its default.
void clsJcModelDb::WriteParameters() {
  CalParaSet p;
  // The flag is 0 so that the globals in memory, which WriteCalPara is about to store, are not
  // replaced by the older rows of the table.
  ReadCalPara(0, p);
  // The steps depend on each other: after a failed write, the sections that follow are not
  // touched.
  if (!WriteCalPara(p)) return;
  JCData_DataSource source;
  // The result is not needed. When the section is missing, source keeps its initial values and
  // these are what gets written.
  ReadDataSource(source);
  if (!WriteDataSource(source)) return;
  StandardOptionRec options;
  ReadStandardOption(options);
  WriteStandardOption(options);
}

void clsJcModelDb::ReadStandardOption(StandardOptionRec& options) {
  CString sql;
  sql.Format(L"select * from %s order by ID", L"CalPara");
  for (const Row& r : Rows(m_db.get(), sql))
    if (r.sec == L"StandardOption") Apply(OptionKeys(), r.key, r.value, options);
}

// Clears the section and then writes all the option keys, so options must be filled completely,
// normally by ReadStandardOption first.
bool clsJcModelDb::WriteStandardOption(const StandardOptionRec& options) {
  CString del;
  del.Format(L"delete * from %s where strSecName = '%s'", L"CalPara", L"StandardOption");
  if (!Exec(del, L"CalPara")) return false;
  zorDAORecordset rs(m_db.get());
  if (!rs.Open(dbOpenDynaset, L"select * from CalPara")) return false;
  for (const auto& k : OptionKeys()) {
    rs.AddNew();
    SetKeptCalParaId(rs, L"StandardOption", k.name);
    rs.SetFieldValue(L"strName", COleVariant(CString(k.name)));
    rs.SetFieldValue(L"strValue", COleVariant(ValueText(k, options)));
    rs.SetFieldValue(L"strSecName", COleVariant(CString(L"StandardOption")));
    if (!Add(rs, L"CalPara")) return false;
  }
  return true;
}

// Returns 0, 1 or 2. A missing row, and any stored number other than 1 or 2, gives 0; a stored "5"
// therefore reads as 0.
int clsJcModelDb::ReadLoadCombEdition() {
  CString sql;
  sql.Format(L"select * from %s where strSecName = '%s' order by ID", L"CalPara", L"LoadZhuHe");
  int edition = 0;
  for (const Row& r : Rows(m_db.get(), sql))
    if (r.key == L"CodeType") edition = ToInt(r.value);
  return edition == 1 || edition == 2 ? edition : 0;
}

// Besides the edition, reports through held, which may be null, whether the table has any
// MaterialPara row. That lets the caller tell stored material rows from defaults.
int clsJcModelDb::ReadMaterialEdition(bool* held) {
  CString sql;
  if (held != nullptr) *held = !Rows(m_db.get(), SectionQuery(L"MaterialPara")).empty();
  sql.Format(L"select * from %s where strSecName = '%s' order by ID", L"CalPara", L"MaterialEdition");
  int edition = -1;
  for (const Row& r : Rows(m_db.get(), sql))
    if (r.key == L"CodeType") edition = ToInt(r.value);
  // -1 stands for "no row", in which case the load combination edition decides. A stored 7 is not
  // taken as missing: it goes to the next line and becomes 0.
  if (edition == -1) return ReadLoadCombEdition();
  return edition == 1 || edition == 2 ? edition : 0;
}

// Stores the number as given; limiting it to 0, 1 and 2 happens when it is read back.
bool clsJcModelDb::WriteMaterialEdition(int edition) {
  CString del;
  del.Format(L"delete * from %s where strSecName = '%s'", L"CalPara", L"MaterialEdition");
  if (!Exec(del, L"CalPara")) return false;
  zorDAORecordset rs(m_db.get());
  if (!rs.Open(dbOpenDynaset, L"select * from CalPara")) {
    if (m_failedTable.IsEmpty()) m_failedTable = L"CalPara";
    return false;
  }
  return AddCalParaRow(rs, L"MaterialEdition", L"CodeType", IntText(edition));
}

bool clsJcModelDb::WriteLoadCombEdition(int edition) {
  CString del;
  del.Format(L"delete * from %s where strSecName = '%s'", L"CalPara", L"LoadZhuHe");
  if (!Exec(del, L"CalPara")) return false;
  zorDAORecordset rs(m_db.get());
  if (!rs.Open(dbOpenDynaset, L"select * from CalPara")) {
    if (m_failedTable.IsEmpty()) m_failedTable = L"CalPara";
    return false;
  }
  return AddCalParaRow(rs, L"LoadZhuHe", L"CodeType", IntText(edition));
}

// The six factors are reset to their defaults first, but liveType, liveFactor and columnMomentFlag
// keep the caller's values when their rows are missing, so initialise them before the call.
void clsJcModelDb::ReadLoadXiShu(LoadXiShuRec& factors, int& liveType, double& liveFactor, int& columnMomentFlag) {
  factors = LoadXiShuRec();
  CString sql;
  sql.Format(L"select * from %s where strSecName = '%s' order by strName", L"CalPara", L"Load_XiShu");
  for (const Row& r : Rows(m_db.get(), sql)) {
    for (int i = 0; i < 6; ++i) {
      CString name;
      // Key names count from 1 and the array from 0: fLiveLoad_Blp_3 fills position 2. The plain
      // name fLiveLoad_Blp is a different value, handled after the loop.
      name.Format(L"fLiveLoad_Blp_%d", i + 1);
      if (r.key.CompareNoCase(name) == 0) factors.fLiveLoad_Blp[i] = ToReal(r.value);
    }
    if (r.key.CompareNoCase(L"nLiveLoad_Type") == 0) liveType = ToInt(r.value);
    else if (r.key.CompareNoCase(L"fLiveLoad_Blp") == 0) liveFactor = ToReal(r.value);
    else if (r.key.CompareNoCase(L"nColuMxMy_Blp") == 0) columnMomentFlag = ToInt(r.value);
  }
}

// Edits rows that exist and adds none, so a value whose row is missing from the section is not
// saved.
void clsJcModelDb::WriteLoadXiShu(const LoadXiShuRec& factors, int liveType, double liveFactor,
                                  int columnMomentFlag) {
  zorDAORecordset rs(m_db.get());
  CString sql;
  sql.Format(L"select * from %s where strSecName = '%s'", L"CalPara", L"Load_XiShu");
  if (!rs.Open(dbOpenDynaset, sql)) return;
  for (; !rs.IsEOF(); rs.MoveNext()) {
    COleVariant v;
    if (!rs.GetFieldValue(L"strName", v) || v.vt != VT_BSTR) continue;
    const CString key = v.bstrVal;
    CString value;
    for (int i = 0; i < 6; ++i) {
      CString name;
      name.Format(L"fLiveLoad_Blp_%d", i + 1);
      // Two decimals are kept, so a factor of 0.456 is stored as 0.46.
      if (key.CompareNoCase(name) == 0) value = RealText(L"%.2f", factors.fLiveLoad_Blp[i]);
    }
    if (key.CompareNoCase(L"nLiveLoad_Type") == 0) value = IntText(liveType);
    else if (key.CompareNoCase(L"fLiveLoad_Blp") == 0) value = RealText(L"%.2f", liveFactor);
    else if (key.CompareNoCase(L"nColuMxMy_Blp") == 0) value = IntText(columnMomentFlag);
    // An empty value means that no known name matched; such a row is left as it is instead of
    // being blanked.
    if (value.IsEmpty()) continue;
    rs.Edit();
    rs.SetFieldValue(L"strValue", COleVariant(value));
    Add(rs, L"CalPara");
  }
}

namespace {

// The material defaults of a code edition: every row the edition's main and stirrup grade and
// minimum ratio, the concrete classes and covers of the Chinese rows.
void SetMaterialDefaults(MemberMaterialRow* rows, int grade, double minRatio) {
  // Must come first, because it writes its own grades and ratio, which the loop then replaces.
  // With grade 10 and ratio 0, row DAIS ends with concrete 30, both grades 10, covers 40 and 40,
  // and ratio 0.
  InitMemberMaterialTable(rows);
  for (int i = 0; i < kMaterialRows; ++i) {
    rows[i].nSteelLevel = rows[i].nGJLevel = grade;
    rows[i].MinGJ = minRatio;
  }
}

CString SectionRowsQuery(const wchar_t* section) {
  CString s;
  s.Format(L"select * from %s where strSecName = '%s'", L"CalPara", section);
  return s;
}

CString TextOf(zorDAORecordset& rs, const wchar_t* column) {
  COleVariant v;
  return rs.GetFieldValue(column, v) && v.vt == VT_BSTR ? CString(v.bstrVal) : CString();
}

}  // namespace

// Gives the default grade code and minimum ratio of an edition. The code counts from 1 in
// kGradeNames, so 10 means the entry at position 9, B500. For an edition outside 0 to 2 the two
// outputs are left unchanged.
bool GetEditionMaterialGrade(int edition, int& grade, double& minRatio) {
  static const int grades[3] = {4, 10, 13};  // HRB400, B500, G60
  static const double ratios[3] = {0.15, 0.0, 0.0};
  if (edition < 0 || edition > 2) return false;
  grade = grades[edition];
  minRatio = ratios[edition];
  return true;
}

namespace {
// An unknown edition leaves the global rows as they are, in contrast to
// InitMemberMaterialTableOfEdition, which falls back to the plain table.
void SetMaterialDefaultsByEdition(int edition) {
  int grade = 0;
  double ratio = 0.0;
  if (!GetEditionMaterialGrade(edition, grade, ratio)) return;
  SetMaterialDefaults(g_MaterialRows, grade, ratio);
  g_nMaterialRows = kMaterialRows;
}
}  // namespace

// Edition 0 is not the same as the plain table: row DJ gets steel and stirrup grades 4 and 4 here,
// but 3 and 0 from InitMemberMaterialTable. The plain table is the result for an unknown edition
// alone.
void InitMemberMaterialTableOfEdition(MemberMaterialRow* rows, int edition) {
  int grade = 0;
  double ratio = 0.0;
  // The rows a read under the edition gives the model, the Chinese codes' too.
  if (GetEditionMaterialGrade(edition, grade, ratio)) SetMaterialDefaults(rows, grade, ratio);
  else InitMemberMaterialTable(rows);
}

void SetMaterialDefaultsGB() { SetMaterialDefaultsByEdition(0); }
void SetMaterialDefaultsEU() { SetMaterialDefaultsByEdition(1); }
void SetMaterialDefaultsUS() { SetMaterialDefaultsByEdition(2); }

void SetMaterialDefaultsOfEdition(int edition) {
  if (edition == 2) SetMaterialDefaultsUS();
  else if (edition == 1) SetMaterialDefaultsEU();
  else if (edition == 0) SetMaterialDefaultsGB();
}

// Sets the current rows aside under the old edition, then brings in those of the new one. It
// returns true when kept rows came back and false when defaults were used or the target is
// unknown. From 0 to 1 with nothing kept, it stores the rows under 0 and loads the defaults of 1;
// going back to 0 then restores the stored rows.
bool SwitchMaterialEdition(KeptMaterialTables& kept, int from, int to) {
  if (from >= 0 && from <= 2) {
    // Saving comes before loading, since loading overwrites g_MaterialRows. The order also makes a
    // switch to the same edition harmless: the rows are stored and copied straight back.
    for (int i = 0; i < kMaterialRows; ++i) kept.rows[from][i] = g_MaterialRows[i];
    kept.held[from] = true;
  }
  // By now the old rows are already kept, even if the target is not a known edition; the global
  // rows then stay in place.
  if (to < 0 || to > 2) return false;
  if (!kept.held[to]) {
    SetMaterialDefaultsOfEdition(to);
    return false;
  }
  for (int i = 0; i < kMaterialRows; ++i) g_MaterialRows[i] = kept.rows[to][i];
  g_nMaterialRows = kMaterialRows;
  kept.held[to] = false;  // in use again: section "MaterialPara"
  return true;
}

// Tells whether a table still equals the edition's defaults in every field, so rows must hold
// kMaterialRows entries. The exact comparison of MinGJ works for a reloaded table too, as 0.15 is
// stored as "0.150000" and reads back as the same double.
bool IsEditionDefaultMaterialTable(const MemberMaterialRow* rows, int edition) {
  if (edition < 0 || edition > 2) return false;
  MemberMaterialRow defaults[kMaterialRows];
  InitMemberMaterialTableOfEdition(defaults, edition);
  for (int i = 0; i < kMaterialRows; ++i) {
    const MemberMaterialRow &a = rows[i], &b = defaults[i];
    if (a.strName != b.strName || a.nBetonLevel != b.nBetonLevel || a.nSteelLevel != b.nSteelLevel ||
        a.nGJLevel != b.nGJLevel || a.nBHC[0] != b.nBHC[0] || a.nBHC[1] != b.nBHC[1] || a.MinGJ != b.MinGJ)
      return false;
  }
  return true;
}

// Returns true when at least one of the two keys was present; the other member then keeps the
// value it had.
bool clsJcModelDb::ReadDataSource(JCData_DataSource& source) {
  bool found = false;
  for (const Row& r : Rows(m_db.get(), SectionQuery(L"DataSource"))) {
    if (r.key == L"eSourceSFW") {
      source.m_eSourceSFW = ToInt(r.value);
      found = true;
    } else if (r.key == L"dwContenSFW") {
      // Read as unsigned so that values above 2147483647 survive; where long has 32 bits, the
      // signed conversion would cap them there. WriteDataSource prints with %lu to match.
      source.m_dwContenSFW = static_cast<unsigned int>(std::wcstoul(r.value, nullptr, 10));
      found = true;
    }
  }
  return found;
}

bool clsJcModelDb::WriteDataSource(const JCData_DataSource& source) {
  CString del;
  del.Format(L"delete * from %s where strSecName = '%s'", L"CalPara", L"DataSource");
  if (!Exec(del, L"CalPara")) return false;
  zorDAORecordset rs(m_db.get());
  if (!rs.Open(dbOpenDynaset, L"select * from CalPara")) return false;
  CString content;
  content.Format(L"%lu", static_cast<unsigned long>(source.m_dwContenSFW));
  return AddCalParaRow(rs, L"DataSource", L"eSourceSFW", IntText(source.m_eSourceSFW)) &&
         AddCalParaRow(rs, L"DataSource", L"dwContenSFW", content);
}

// Updates one real and one integer key of a section in place. Either key may be null to leave that
// value out, names must match in exact case, and a missing row is not created.
void clsJcModelDb::WriteCalParaValue(const wchar_t* section, const wchar_t* realKey, const wchar_t* intKey,
                                     double realValue, int intValue) {
  zorDAORecordset rs(m_db.get());
  if (!rs.Open(dbOpenDynaset, SectionRowsQuery(section))) return;
  for (; !rs.IsEOF(); rs.MoveNext()) {
    const CString key = TextOf(rs, L"strName");
    CString value;
    if (realKey != nullptr && key == realKey) value = RealText(L"%f", realValue);
    else if (intKey != nullptr && key == intKey) value = IntText(intValue);
    else continue;
    rs.Edit();
    rs.SetFieldValue(L"strValue", COleVariant(value));
    Add(rs, L"CalPara");
  }
}

namespace {

// Edits the value of one existing row of "CalPara"; nothing when the row is missing.
void EditCalParaRow(zorDAODatabase* db, const wchar_t* section, const wchar_t* key, const CString& value) {
  CString sql;
  sql.Format(L"select * from %s where strSecName = '%s' and strName = '%s'", L"CalPara", section, key);
  zorDAORecordset rs(db);
  // The test for an empty result is needed because Edit works on the current row. If several rows
  // share the key, just the first one returned is changed.
  if (!rs.Open(dbOpenDynaset, sql) || rs.IsEOF()) return;
  rs.Edit();
  rs.SetFieldValue(L"strValue", COleVariant(value));
  rs.Update();
}

}  // namespace

// Stores the position of the current pile definition within its group rather than its ID, with -1
// when there is no such group.
void clsJcModelDb::WriteCurPileSect() {
  w3nDataBase* drawing = w3nDbAdministrator::GetWorkingDataBase();
  // When no definition is current, or its block no longer exists, the stored value is left
  // untouched.
  if (g_nCurPileDefId == w3nUniqueID::ERR || drawing->GetBlock(g_nCurPileDefId) == nullptr) return;
  const w3nDbGroup* defs = GetDefinitionGroup(kKindPile);
  CString value;
  value.Format(L"%ld", defs != nullptr ? static_cast<long>(defs->IndexOf(g_nCurPileDefId)) : -1L);
  EditCalParaRow(m_db.get(), L"PileSetPara", L"nSect_Pile", value);
}

void clsJcModelDb::WriteGBZC(double value) {
  EditCalParaRow(m_db.get(), L"PileSetPara", L"GBZC", RealText(L"%f", value));
}

// Takes the first ParaNums row by ID. Columns that are null, and an empty table, leave the
// caller's values in place, so v should be initialised before the call.
void clsJcModelDb::ReadParaNums(ParaNumsValues& v) {
  zorDAORecordset rs(m_db.get());
  if (rs.Open(dbOpenDynaset, L"select * from ParaNums order by ID") && !rs.IsEOF()) {
    auto number = [&rs](const wchar_t* column, long& out) {
      COleVariant value;
      if (rs.GetFieldValue(column, value) && value.vt != VT_NULL && value.vt != VT_EMPTY) out = DbLong(rs, column);
    };
    auto text = [&rs](const wchar_t* column, CString& out, bool mark) {
      COleVariant value;
      if (!rs.GetFieldValue(column, value) || value.vt != VT_BSTR) return;
      out = value.bstrVal;
      // The marks are stored as the word NULL when empty, as WriteParaNums does, and turned back
      // here. The two Str_ZiDingYi texts pass false and are taken literally.
      if (mark && out.CompareNoCase(L"NULL") == 0) out.Empty();
    };
    text(L"cMark_Dead", v.cMarkDead, true);
    number(L"Nums_ZiDingYi_Dead", v.numsDead);
    text(L"cMark_Live", v.cMarkLive, true);
    number(L"Nums_ZiDingYi_Live", v.numsLive);
    number(L"Mark_Soil_Use", v.soilUse);
    number(L"Mark_Water_Use", v.waterUse);
    number(L"Mark_Soil_Have", v.soilHave);
    number(L"Mark_Water_Have", v.waterHave);
    text(L"Str_ZiDingYi_Dead", v.strDead, false);
    text(L"Str_ZiDingYi_Live", v.strLive, false);
  }
  // Unlike the other members, rfdb is reset, so a missing row means 0 rather than the previous
  // value.
  v.rfdb = 0;
  CString sql;
  sql.Format(L"select * from CalPara where strSecName = '%s' and strName = '%s'", L"otherparas", L"rfdb");
  for (const Row& r : Rows(m_db.get(), sql)) v.rfdb = ToInt(r.value);
}

// Changes its argument: empty marks become the text "NULL" in v itself and stay so after the call.
// The ParaNums row is edited if present but not created, and its two Str_ZiDingYi texts are left
// as stored.
void clsJcModelDb::WriteParaNums(ParaNumsValues& v) {
  if (v.cMarkDead.IsEmpty()) v.cMarkDead = L"NULL";
  if (v.cMarkLive.IsEmpty()) v.cMarkLive = L"NULL";
  zorDAORecordset rs(m_db.get());
  if (rs.Open(dbOpenDynaset, L"select * from ParaNums order by ID") && !rs.IsEOF()) {
    rs.Edit();
    rs.SetFieldValue(L"cMark_Dead", COleVariant(v.cMarkDead));
    rs.SetFieldValue(L"Nums_ZiDingYi_Dead", COleVariant(v.numsDead));
    rs.SetFieldValue(L"cMark_Live", COleVariant(v.cMarkLive));
    rs.SetFieldValue(L"Nums_ZiDingYi_Live", COleVariant(v.numsLive));
    rs.SetFieldValue(L"Mark_Soil_Use", COleVariant(v.soilUse));
    rs.SetFieldValue(L"Mark_Water_Use", COleVariant(v.waterUse));
    rs.SetFieldValue(L"Mark_Soil_Have", COleVariant(v.soilHave));
    rs.SetFieldValue(L"Mark_Water_Have", COleVariant(v.waterHave));
    Add(rs, L"ParaNums");
  }
  CString sql;
  sql.Format(L"select * from CalPara where strSecName = '%s' and strName = '%s'", L"otherparas", L"rfdb");
  zorDAORecordset flag(m_db.get());
  if (!flag.Open(dbOpenDynaset, sql)) return;
  // In contrast to ParaNums, a missing rfdb row is created here, so the flag is stored on the
  // first save too.
  if (flag.IsEOF()) {
    AddCalParaRow(flag, L"otherparas", L"rfdb", IntText(v.rfdb));
    return;
  }
  flag.Edit();
  flag.SetFieldValue(L"strValue", COleVariant(IntText(v.rfdb)));
  Add(flag, L"CalPara");
}

void clsJcModelDb::ReadDaisAutoPara(DaisAutoParaRec& dais) {
  for (const Row& r : Rows(m_db.get(), SectionQuery(L"DAISAutoPara"))) ParseDaisAutoParaRow(r.key, r.value, dais);
}

void clsJcModelDb::ReadTJAutoPara(TJAutoParaRec& tj) {
  for (const Row& r : Rows(m_db.get(), SectionQuery(L"TJAutoPara"))) ParseTJAutoParaRow(r.key, r.value, tj);
}

// Fills the raft record alone; the settlement values stored in the same section are loaded by
// ReadCalPara.
void clsJcModelDb::ReadRaftCalPara(RaftCalParaRec& raft) {
  for (const Row& r : Rows(m_db.get(), SectionQuery(L"RaftCalPara"))) ParseRaftCalParaRow(r.key, r.value, raft);
}

namespace {

struct KindKey {
  const wchar_t* display;
  const wchar_t* key;
};
// The keys must equal the names in InitMemberMaterialTable, because FindMaterialRow compares them
// with strName. The order here is free, since the lookup goes by name.
const KindKey kKindKeys[kMaterialRows] = {{L"独基", L"DJ"},           {L"承台", L"DAIS"},
                                          {L"承台桩", L"DAISPILE"},   {L"地基梁", L"FBEAM"},
                                          {L"筏板(防水板)", L"RAFT"}, {L"板桩(梁下桩)", L"PILE"},
                                          {L"拉梁", L"LL"},           {L"条基", L"TJ"}};

// Position is the grade code minus 1, in step with the grades of InitSteelStrengthKTable: code 13
// is position 12, G60, with 420 there.
const wchar_t* const kGradeNames[14] = {L"HPB235", L"HPB300", L"HRB335", L"HRB400", L"HRB500", L"RRB400", L"HTRB600",
                                        L"HTRB630", L"B400",  L"B500",   L"B600",   L"G40",    L"G60",    L"G75"};

// Codes 9-14 are grades of the Eurocode 2 and ACI 318M-14 editions only.
int GradeCount() { return QGetBuildingCodeType() == 1 || QGetBuildingCodeType() == 2 ? 14 : 8; }

}  // namespace

// The display name must match exactly; an unknown one gives an empty string, which FindMaterialRow
// turns into -1.
CString MaterialKeyOfName(const CString& displayName) {
  for (const KindKey& k : kKindKeys)
    if (displayName == k.display) return k.key;
  return CString();
}

int MaterialRowOfName(const CString& displayName) { return FindMaterialRow(g_MemberMaterials, displayName); }

// Works in two steps, from display name to key and from key to row: 地基梁 gives FBEAM, which is row
// 3 of the default table. The loop is limited by g_nMaterialRows even for a table passed in, so
// that table must be at least as long. Callers must check for -1 before indexing.
int FindMaterialRow(const MemberMaterialRow* rows, const CString& displayName) {
  const CString key = MaterialKeyOfName(displayName);
  if (key.IsEmpty() || rows == nullptr) return -1;
  for (int i = 0; i < g_nMaterialRows && i < kMaterialRows; ++i)
    if (rows[i].strName == key) return i;
  return -1;
}

// A null name becomes an empty string, matches no display name and so gives -1.
int FindMaterialRow(const MemberMaterialRow* rows, const wchar_t* displayName) {
  return FindMaterialRow(rows, CString(displayName != nullptr ? displayName : L""));
}

CString ConcreteStrengthText(double strength) { return CString(ReportNumberAsTyped(strength, 0).c_str()); }

// Returns the distinct concrete grades in rising order; the default rows give 20, 25 and 30.
// Fractions are cut off, so 30 and 30.5 count as one grade. A null table gives an empty list.
void CollectConcreteGrades(const MemberMaterialRow* rows, std::vector<int>& grades) {
  grades.clear();
  for (int i = 0; rows != nullptr && i < g_nMaterialRows && i < kMaterialRows; ++i) {
    const int grade = static_cast<int>(rows[i].nBetonLevel);
    if (std::find(grades.begin(), grades.end(), grade) == grades.end()) grades.push_back(grade);
  }
  std::sort(grades.begin(), grades.end());
}

// The result depends on the current building code: B500 gives 10 under codes 1 and 2, but 1
// elsewhere, where just the first 8 names are searched. A null or unknown name also gives 1, so 1
// does not prove that HPB235 was asked for.
int GetRebarGradeCode(const wchar_t* name) {
  for (int i = 0; name != nullptr && i < GradeCount(); ++i)
    if (CString(name) == kGradeNames[i]) return i + 1;
  return 1;
}

// The inverse of GetRebarGradeCode under the same building code. A code outside the current range
// falls back to HPB235, for example 10 when only 8 grades apply.
void GetRebarGradeName(int code, CString& name) {
  name = code >= 1 && code <= GradeCount() ? kGradeNames[code - 1] : L"HPB235";
}
