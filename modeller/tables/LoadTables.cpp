// Load tables of the model database: the older layout ("Loads", "LoadsLine"), the newer one
// ("LoadV2_Point", "LoadV2_Line_Cal"), "Points_Load" with its live-load factors, the crane and
// user-defined tables of older projects, the load choice and the user-defined case names.
#include "classlib/COleVariant.h"
#include "dao/zorDAODatabase.h"
#include "dao/zorDAORecordset.h"
#include "data/DbValues.h"
#include "tables/LoadTables.h"
#include "entities/MemberEntities.h"
#include "data/MemberGroups.h"
#include "data/clsJcModelDb.h"
#include "entities/PluginLoadModel.h"
#include "loads/JCLoadCase.h"
#include "loads/JCLoadModel.h"
#include "loads/LoadSources.h"
#include "session/ModellerGlobals.h"
#include "winapi/WinCrt.h"

#include <algorithm>
#include <string>

// Moves the load values of nodes and grid lines between the working drawing and the model
// database. One LoadCaseValues record per entity, indexed by component and case, is spread over
// five rows of ten cases in the older tables, or one row per case in the newer ones.
// WriteLoadRecords picks the layout. Rows name an entity by its position in its group, so the
// group order must be unchanged when they are read back. The load writers delete old rows before
// adding new ones, and m_failedTable tells WriteLoadRecords not to go on after a failure.
std::vector<std::pair<CString, int>> g_CustomLoadCaseNames;

namespace {

// Loads and LoadsLine are handled through the columns data0 to data9 only, so case slots from 10
// up do not pass through these two tables.
constexpr int kOldLayoutCases = 10;

CString DataColumn(int k) {
  CString s;
  s.Format(L"data%d", k);
  return s;
}

CString Text(zorDAORecordset& rs, const wchar_t* column) {
  COleVariant v;
  return rs.GetFieldValue(column, v) && v.vt == VT_BSTR ? CString(v.bstrVal) : CString();
}

void SetRowValues(zorDAORecordset& rs, const LoadCaseValues& loads, int component) {
  for (int k = 0; k < kOldLayoutCases; ++k)
    rs.SetFieldValue(DataColumn(k), COleVariant(loads.dValues[static_cast<std::size_t>(component)][static_cast<std::size_t>(k)]));
}

void ReadRowValues(zorDAORecordset& rs, LoadCaseValues& loads, int component) {
  for (int k = 0; k < kOldLayoutCases; ++k)
    loads.dValues[static_cast<std::size_t>(component)][static_cast<std::size_t>(k)] = DbDouble(rs, DataColumn(k));
}

}  // namespace

// Adds the five rows of one grid line to an open recordset. The row flag f is not the component
// index: kGridLoadRowComponent[f] gives the component, and ReadLoadsLineV1 uses the same mapping,
// so both sides must change together. The first row that cannot be added ends the work with false.
bool clsJcModelDb::AddLineLoadRows(zorDAORecordset& rs, long gridNo, const V_qelAppNet& grid, bool withCustom) {
  const LoadCaseValues loads = grid.GetLoadValues();
  for (int f = 0; f < LoadCaseValues::kComponents; ++f) {
    rs.AddNew();
    rs.SetFieldValue(L"lID", COleVariant(gridNo));
    SetRowValues(rs, loads, kGridLoadRowComponent[f]);
    rs.SetFieldValue(L"lFlag", COleVariant(static_cast<long>(f)));
    rs.SetFieldValue(L"jcAdd", COleVariant(static_cast<long>(grid.GetJcAdd())));
    if (withCustom) rs.SetFieldValue(L"lCustom", COleVariant(static_cast<long>(loads.lCustom)));
    if (!Add(rs, L"LoadsLine")) return false;
  }
  return true;
}

void clsJcModelDb::WriteLoads() {
  if (!Exec(L"delete * from loads ", L"Loads")) return;
  const w3nDbGroup* nodes = GetMemberGroup(kKindNode);
  if (nodes == nullptr) return;
  zorDAORecordset rs(m_db.get());
  if (!rs.Open(dbOpenDynaset, L"select * from loads order by ID")) {
    m_failedTable = L"Loads";
    return;
  }
  for (int i = 0; i < nodes->GetCount(); ++i) {
    // A member that is not a node is skipped but still counts in i, which keeps lIndex equal to
    // the group position that ReadLoads looks up.
    const auto* node = BlockAs<V_qelAppNode>((*nodes)[i]);
    if (node == nullptr) continue;
    const LoadCaseValues loads = node->GetLoadValues();
    for (int c = 0; c < LoadCaseValues::kComponents; ++c) {
      rs.AddNew();
      rs.SetFieldValue(L"lFlag", COleVariant(static_cast<long>(c)));
      rs.SetFieldValue(L"lCustom", COleVariant(static_cast<long>(loads.lCustom)));
      rs.SetFieldValue(L"strTN", COleVariant(loads.strName.IsEmpty() ? CString(L"Points_Load") : loads.strName));
      rs.SetFieldValue(L"lIndex", COleVariant(static_cast<long>(i)));
      SetRowValues(rs, loads, c);
      if (!Add(rs, L"Loads")) return;
    }
  }
}

// The rows of a node are gathered in one record that lives across the loop, and the node receives
// it only at the row with flag 4. This relies on WriteLoads adding the flags in the order 0 to 4
// and on the sort by ID; in another order the record would be handed over before its later
// components are read.
void clsJcModelDb::ReadLoads() {
  const w3nDbGroup* nodes = GetMemberGroup(kKindNode);
  zorDAORecordset rs(m_db.get());
  if (nodes == nullptr || !rs.Open(dbOpenDynaset, L"select * from loads order by ID")) return;
  LoadCaseValues loads;
  for (; !rs.IsEOF(); rs.MoveNext()) {
    const long c = DbLong(rs, L"lFlag");
    if (c < 0 || c >= LoadCaseValues::kComponents) continue;
    loads.lCustom = DbLong(rs, L"lCustom");
    loads.strName = Text(rs, L"strTN");
    ReadRowValues(rs, loads, c);
    const long n = DbLong(rs, L"lIndex");
    if (c == 4 && n >= 0 && n < nodes->GetCount())
      if (auto* node = BlockAs<V_qelAppNode>((*nodes)[n])) node->SetLoadValues(loads);
  }
}

void clsJcModelDb::WriteLoadsLineV1() {
  if (!Exec(L"delete * from loadsline ", L"LoadsLine")) return;
  const w3nDbGroup* grids = GetMemberGroup(kKindGrid);
  if (grids == nullptr) return;
  zorDAORecordset rs(m_db.get());
  if (!rs.Open(dbOpenDynaset, L"select * from loadsline order by ID")) {
    m_failedTable = L"LoadsLine";
    return;
  }
  for (int i = 0; i < grids->GetCount(); ++i)
    if (const auto* grid = BlockAs<V_qelAppNet>((*grids)[i]))
      if (!AddLineLoadRows(rs, i, *grid, true)) return;
}

// Gathers rows as ReadLoads does. The test for flag 4 below concerns the last row of a grid line,
// not a component, so it does not depend on the mapping.
void clsJcModelDb::ReadLoadsLineV1() {
  const w3nDbGroup* grids = GetMemberGroup(kKindGrid);
  zorDAORecordset rs(m_db.get());
  if (grids == nullptr || !rs.Open(dbOpenDynaset, L"select * from loadsline order by ID")) return;
  LoadCaseValues loads;
  for (; !rs.IsEOF(); rs.MoveNext()) {
    const long f = DbLong(rs, L"lFlag");
    if (f < 0 || f >= LoadCaseValues::kComponents) continue;
    loads.lCustom = DbLong(rs, L"lCustom");
    ReadRowValues(rs, loads, kGridLoadRowComponent[f]);
    const long n = DbLong(rs, L"lID");
    if (f == 4 && n >= 0 && n < grids->GetCount())
      if (auto* grid = BlockAs<V_qelAppNet>((*grids)[n])) grid->SetLoadValues(loads);
  }
}

void clsJcModelDb::WritePointsLoad() {
  // Only rows with -2 in lNJ belong to this writer. Rows with other storey numbers stay, and a
  // second run does not double its own.
  if (!Exec(L"delete * from Points_Load where lNJ = -2", L"Points_Load")) return;
  const w3nDbGroup* nodes = GetMemberGroup(kKindNode);
  if (nodes == nullptr) return;
  zorDAORecordset rs(m_db.get());
  if (!rs.Open(dbOpenDynaset, L"select * from Points_Load order by ID")) {
    m_failedTable = L"Points_Load";
    return;
  }
  for (int i = 0; i < nodes->GetCount(); ++i) {
    const auto* node = BlockAs<V_qelAppNode>((*nodes)[i]);
    if (node == nullptr || node->rec.jcAdd != 1) continue;
    rs.AddNew();
    rs.SetFieldValue(L"lNJ", COleVariant(-2L));
    rs.SetFieldValue(L"lIndex", COleVariant(static_cast<long>(i)));
    rs.SetFieldValue(L"Ang", COleVariant(0.0));
    // Zero holds until UpdateLiveLoadFactors runs; the -2 in lNJ falls into its lowest band, so
    // these rows then get factors[0].
    rs.SetFieldValue(L"fLiveLoad_Blp", COleVariant(0.0));
    if (!Add(rs, L"Points_Load")) return;
  }
}

// Columns and braces are not entities of this drawing: their two counts keep the import's values.
void clsJcModelDb::WriteParaNumsCounts() {
  // Edits the first row of ParaNums in place. If the table has no row, none is added and the
  // counts are not stored.
  int straight = 0, arcs = 0;
  ReadGridNos(straight, arcs);
  zorDAORecordset rs(m_db.get());
  if (!rs.Open(dbOpenDynaset, L"select * from ParaNums order by ID") || rs.IsEOF()) return;
  rs.Edit();
  rs.SetFieldValue(L"Nums_Grid_Line", COleVariant(static_cast<long>(straight)));
  rs.SetFieldValue(L"Nums_Points_All", COleVariant(static_cast<long>(GetGroupCount(kKindNode))));
  auto defs = [](int kind) -> long {
    const w3nDbGroup* g = GetDefinitionGroup(kind);
    return g ? g->GetCount() : 0;
  };
  rs.SetFieldValue(L"Nums_Col_Sec", COleVariant(defs(kKindColumn) + defs(kKindBrace)));
  rs.SetFieldValue(L"Nums_Col", COleVariant(static_cast<long>(GetGroupCount(kKindPier) + GetGroupCount(kKindBrace))));
  Add(rs, L"ParaNums");
}

// Combinations from the superstructure: the newer layout; else the older one, with the crane and
// user-defined tables brought up to the current nodes and grid lines.
void clsJcModelDb::WriteLoadRecords() {
  if (g_DataSource.IsNotLoadCombByJC()) {
    WriteLoadV2Point();
    if (m_failedTable.IsEmpty()) WriteLoadV2LineCal();
    return;
  }
  WriteLoads();
  if (!m_failedTable.IsEmpty()) return;
  WriteLoadsLineV1();
  // Despite its name this call can also write: it may refill the crane and user-defined tables
  // with rows for the present entities.
  if (m_failedTable.IsEmpty()) ReadOldSpecialLoads();
}

namespace {

// Slots of the model's load cases in list order; empty entries and ids without a slot are left out.
// A model without cases (no project database when it was made) gives none: the writers then keep
// their tables rather than empty them.
std::vector<int> CaseSlots(const JCLoadModel& model) {
  // The case ID serves directly as the slot, the second index of dValues. IDs 2, -1 and 0 give the
  // slots 2, 0.
  std::vector<int> slots;
  for (const JCLoadCase* c : model.m_vecLoadCase)
    if (c != nullptr && c->GetID() >= 0 && c->GetID() < LoadCaseValues::kCases) slots.push_back(c->GetID());
  return slots;
}

void SetFiveValues(zorDAORecordset& rs, const LoadCaseValues& loads, int slot) {
  // The columns follow the component index of dValues, from 0 for fN to 4 for fQy. ReadFiveValues
  // has the same list, and the two must stay alike.
  static const wchar_t* const kColumns[LoadCaseValues::kComponents] = {L"fN", L"fMx", L"fMy", L"fQx", L"fQy"};
  for (int c = 0; c < LoadCaseValues::kComponents; ++c)
    rs.SetFieldValue(kColumns[c], COleVariant(loads.dValues[static_cast<std::size_t>(c)][static_cast<std::size_t>(slot)]));
}

void ReadFiveValues(zorDAORecordset& rs, LoadCaseValues& loads, int slot) {
  static const wchar_t* const kColumns[LoadCaseValues::kComponents] = {L"fN", L"fMx", L"fMy", L"fQx", L"fQy"};
  for (int c = 0; c < LoadCaseValues::kComponents; ++c)
    loads.dValues[static_cast<std::size_t>(c)][static_cast<std::size_t>(slot)] = DbDouble(rs, kColumns[c]);
}

}  // namespace

void clsJcModelDb::WriteLoadV2Point() {
  const w3nDbGroup* nodes = GetMemberGroup(kKindNode);
  if (nodes == nullptr) return;
  const std::vector<int> slots = CaseSlots(*GetPluginLoadModel(m_db.get()));
  // The slots are tested before the delete: with no cases the right-hand side is not run and the
  // stored rows stay.
  if (slots.empty() || !Exec(L"delete * from LoadV2_Point ", L"LoadV2_Point")) return;
  zorDAORecordset rs(m_db.get());
  if (!rs.Open(dbOpenDynaset, L"select * from LoadV2_Point")) {
    m_failedTable = L"LoadV2_Point";
    return;
  }
  for (int i = 0; i < nodes->GetCount(); ++i) {
    const auto* node = BlockAs<V_qelAppNode>((*nodes)[i]);
    if (node == nullptr) continue;
    const LoadCaseValues loads = node->GetLoadValues();
    // All cases of a node are written together, so 40 nodes and 6 cases give 240 rows.
    // ReadNewLayout depends on this grouping.
    for (int slot : slots) {
      rs.AddNew();
      rs.SetFieldValue(L"LdCaseID", COleVariant(static_cast<long>(slot)));
      rs.SetFieldValue(L"NodeID", COleVariant(static_cast<long>(i)));
      SetFiveValues(rs, loads, slot);
      rs.SetFieldValue(L"lCustom", COleVariant(static_cast<long>(loads.lCustom)));
      if (!Add(rs, L"LoadV2_Point")) return;
    }
  }
}

void clsJcModelDb::WriteLoadV2LineCal() {
  const w3nDbGroup* grids = GetMemberGroup(kKindGrid);
  if (grids == nullptr) return;
  const std::vector<int> slots = CaseSlots(*GetPluginLoadModel(m_db.get()));
  if (slots.empty() || !Exec(L"delete * from LoadV2_Line_Cal ", L"LoadV2_Line_Cal")) return;
  zorDAORecordset rs(m_db.get());
  if (!rs.Open(dbOpenDynaset, L"select * from LoadV2_Line_Cal")) {
    m_failedTable = L"LoadV2_Line_Cal";
    return;
  }
  for (int i = 0; i < grids->GetCount(); ++i) {
    const auto* grid = BlockAs<V_qelAppNet>((*grids)[i]);
    if (grid == nullptr) continue;
    const LoadCaseValues loads = grid->GetLoadValues();
    for (int slot : slots) {
      rs.AddNew();
      rs.SetFieldValue(L"LdCaseID", COleVariant(static_cast<long>(slot)));
      rs.SetFieldValue(L"lID", COleVariant(static_cast<long>(i)));
      SetFiveValues(rs, loads, slot);
      rs.SetFieldValue(L"jcAdd", COleVariant(static_cast<long>(grid->GetJcAdd())));
      rs.SetFieldValue(L"lCustom", COleVariant(static_cast<long>(loads.lCustom)));
      if (!Add(rs, L"LoadV2_Line_Cal")) return;
    }
  }
}

// The rows of one entity are consecutive: its record starts empty on its first row and is given
// to it after each row, so that a record whose last case is missing is not lost.
template <class Entity>
static void ReadNewLayout(zorDAORecordset& rs, const w3nDbGroup& group, const wchar_t* entityColumn) {
  // With rows for entity 4 in cases 0 and 1, then entity 5 in case 0, entity 4 is set twice, the
  // second time with both cases. Entity 5 starts from a fresh record, so nothing of entity 4
  // reaches it.
  LoadCaseValues loads;
  long current = -1;
  for (; !rs.IsEOF(); rs.MoveNext()) {
    const long n = DbLong(rs, entityColumn);
    const long slot = DbLong(rs, L"LdCaseID");
    // This comes before the slot check, so a new entity gets its fresh record even if its first
    // row has a case out of range.
    if (n != current) {
      loads = LoadCaseValues();
      current = n;
    }
    if (slot < 0 || slot >= LoadCaseValues::kCases) continue;
    ReadFiveValues(rs, loads, static_cast<int>(slot));
    loads.lCustom = DbLong(rs, L"lCustom");
    if (n >= 0 && n < group.GetCount())
      if (auto* e = BlockAs<Entity>(group[static_cast<int>(n)])) e->SetLoadValues(loads);
  }
}

void clsJcModelDb::ReadLoadV2Point() {
  const w3nDbGroup* nodes = GetMemberGroup(kKindNode);
  zorDAORecordset rs(m_db.get());
  // Sorting by ID keeps the rows of a node next to each other, as they were added.
  if (nodes == nullptr || !rs.Open(dbOpenDynaset, L"select * from LoadV2_Point order by ID")) return;
  ReadNewLayout<V_qelAppNode>(rs, *nodes, L"NodeID");
}

void clsJcModelDb::ReadLoadV2LineCal() {
  const w3nDbGroup* grids = GetMemberGroup(kKindGrid);
  zorDAORecordset rs(m_db.get());
  if (grids == nullptr || !rs.Open(dbOpenDynaset, L"select * from LoadV2_Line_Cal order by ID")) return;
  ReadNewLayout<V_qelAppNet>(rs, *grids, L"lID");
}

// Live-load reduction by the number of storeys above (GB 50009-2012 Table 5.1.2).
void clsJcModelDb::UpdateLiveLoadFactors(const double factors[6]) {
  zorDAORecordset rs(m_db.get());
  if (!rs.Open(dbOpenDynaset, L"select * from Points_Load order by ID")) return;
  for (; !rs.IsEOF(); rs.MoveNext()) {
    const long storeys = DbLong(rs, L"lNJ");
    if (storeys == -1) continue;
    // The bands end at 1, 3, 5, 8 and 20 storeys, upper ends included: 5 storeys give factors[2],
    // 6 give factors[3], 21 give factors[5]. Rows with -1 were passed over above and keep their
    // factor.
    const int band = storeys <= 1 ? 0 : storeys <= 3 ? 1 : storeys <= 5 ? 2 : storeys <= 8 ? 3 : storeys <= 20 ? 4 : 5;
    rs.Edit();
    rs.SetFieldValue(L"fLiveLoad_Blp", COleVariant(factors[band]));
    if (!Add(rs, L"Points_Load")) return;
  }
}

// One older special table brought up to the current node or grid-line set: entities added in the
// foundation model get zero rows, the others take the stored rows in order.
void clsJcModelDb::UpgradeSpecialTable(int n, const wchar_t* table, bool gridLines) {
  // Reads the stored rows into memory, empties the table and writes five rows per entity. n is the
  // number of cases: up to 20 lie in the columns from data0 on, and for n above 20 the cases 20 to
  // 49 lie in the text data_Array.
  const w3nDbGroup* group = GetMemberGroup(gridLines ? kKindGrid : kKindNode);
  const int count = group != nullptr ? group->GetCount() : 0;
  if (m_db->CheckField(table, L"data0") != 0) return;
  CString sql;
  sql.Format(L"select * from %s order by ID", table);
  // Holds 5 rows of 50 cases per entity, whatever n is. Rows not found in the table go back as
  // zeros.
  std::vector<double> values(static_cast<std::size_t>(count) * 5 * 50, 0.0);
  const int m = std::min(n, 20);
  {
    zorDAORecordset rs(m_db.get());
    if (!rs.Open(dbOpenDynaset, sql) || rs.IsEOF()) return;
    // A DAO dynaset counts only the records visited so far, so the cursor goes to the end before
    // the count is taken and back for reading.
    rs.MoveLast();
    const long rows = rs.GetRecordCount();
    rs.MoveFirst();
    // A table with at least five rows per entity counts as current, so a second run changes
    // nothing. With 12 entities, 50 rows lead to an upgrade and 60 do not.
    if (rows >= 5L * count) return;
    for (int k = 0; k < count; ++k) {
      bool added = false;
      if (gridLines) {
        const auto* grid = BlockAs<V_qelAppNet>((*group)[k]);
        added = grid != nullptr && grid->GetJcAdd() != 0;
      } else {
        const auto* node = BlockAs<V_qelAppNode>((*group)[k]);
        added = node != nullptr && node->rec.jcAdd == 1;
      }
      // An added entity consumes no stored rows. With entities A, B, C and B added, the first five
      // rows go to A, the next five to C, and B keeps its zeros.
      if (added) continue;
      // The step to the next row is in the loop head, so a row with an invalid flag is ignored yet
      // still counts as one of the entity's five.
      for (int r = 0; r < 5 && !rs.IsEOF(); ++r, rs.MoveNext()) {
        const long flag = DbLong(rs, L"lFlag");
        if (flag < 0 || flag >= 5) continue;
        // Start of the row's 50 cases: entity 2 with flag 3 begins at (2 * 5 + 3) * 50 = 650.
        double* v = &values[(static_cast<std::size_t>(k) * 5 + static_cast<std::size_t>(flag)) * 50];
        for (int d = 0; d < m; ++d) {
          const double x = DbDouble(rs, DataColumn(d));
          // Grid-line values pass through single precision, so 0.1 goes back as about
          // 0.1000000015; node values keep double precision.
          v[d] = gridLines ? static_cast<double>(static_cast<float>(x)) : x;
        }
        if (n <= 20) continue;
        COleVariant text;
        if (!rs.GetFieldValue(L"data_Array", text) || text.vt == VT_NULL || text.vt == VT_EMPTY) continue;
        const std::wstring s = text.ToString().GetString();
        std::wstring::size_type from = 0;
        // The text "1.5,2," puts 1.5 in case 20 and 2 in case 21; after the final comma nothing is
        // left and the loop ends. Fields beyond case 49 are ignored.
        for (int d = 20; d < 50 && from < s.size(); ++d) {
          const auto comma = s.find(L',', from);
          v[d] = _wtof(s.substr(from, comma == std::wstring::npos ? std::wstring::npos : comma - from).c_str());
          if (comma == std::wstring::npos) break;
          from = comma + 1;
        }
      }
    }
  }
  CString del;
  del.Format(L"delete * from %s", table);
  // From here on values holds the rows, so all reading must be finished before this delete.
  if (!Exec(del, table)) return;
  zorDAORecordset rs(m_db.get());
  if (!rs.Open(dbOpenDynaset, sql)) return;
  for (int k = 0; k < count; ++k)
    for (int c = 0; c < 5; ++c) {
      const double* v = &values[(static_cast<std::size_t>(k) * 5 + static_cast<std::size_t>(c)) * 50];
      rs.AddNew();
      rs.SetFieldValue(L"lIndex", COleVariant(static_cast<long>(k)));
      rs.SetFieldValue(L"lFlag", COleVariant(static_cast<long>(c)));
      rs.SetFieldValue(L"strTN", COleVariant(gridLines ? L"LoadsLine" : L"Points_Load"));
      for (int d = 0; d < m; ++d) rs.SetFieldValue(DataColumn(d), COleVariant(v[d]));
      if (n > 20) {
        CString text, field;
        for (int d = 20; d < 50; ++d) {
          // Each value ends with a comma, the last one included, and is rounded to six decimals.
          // The reading loop above accepts this form.
          field.Format(L"%.6f,", v[d]);
          text += field;
        }
        rs.SetFieldValue(L"data_Array", COleVariant(text));
      }
      if (!Add(rs, table)) return;
    }
}

void clsJcModelDb::ReadPointsLoad(int n, const wchar_t* table) { UpgradeSpecialTable(n, table, false); }

void clsJcModelDb::ReadLoadsLine(int n, const wchar_t* table) { UpgradeSpecialTable(n, table, true); }

void clsJcModelDb::ReadOldSpecialLoads(const int kinds[7]) {
  // Element 5 switches the crane tables with 10 cases, element 6 the user-defined ones with 50, so
  // only the latter use data_Array.
  if (kinds[5] != 0) {
    ReadPointsLoad(10, L"Loads_DiaoChe");
    ReadLoadsLine(10, L"Loads_Line_DiaoChe");
  }
  if (kinds[6] != 0) {
    ReadPointsLoad(50, L"Loads_ZiDingYi_Point");
    ReadLoadsLine(50, L"Loads_ZiDingYi_Line");
  }
}

void clsJcModelDb::ReadOldSpecialLoads() {
  int suite[UpperLoadKindFlags::kCount] = {}, tarvo[UpperLoadKindFlags::kCount] = {};
  if (ReadUpperStructLoadCases(suite, UpperLoadKindFlags::kCount, tarvo, UpperLoadKindFlags::kCount) == 0) return;
  ReadOldSpecialLoads(suite);
}

// Copies the marks in ID order, at most capacity of them, and returns how many were copied.
// Elements beyond that are not touched, and a table that cannot be opened gives 0.
int clsJcModelDb::ReadLoadChose(int* flags, int capacity) {
  zorDAORecordset rs(m_db.get());
  if (!rs.Open(dbOpenDynaset, L"select * from Load_Chose order by ID")) return 0;
  int n = 0;
  for (; !rs.IsEOF() && n < capacity; rs.MoveNext()) flags[n++] = DbLong(rs, L"nMark_Load_Chose");
  return n;
}

void clsJcModelDb::ReadZiDingYiName() {
  // Cleared before the table is looked for, so a project without it ends with an empty list and
  // not with names read earlier.
  g_CustomLoadCaseNames.clear();
  if (m_db->CheckField(L"ZiDingYi_Name", L"nType") != 0) return;
  zorDAORecordset rs(m_db.get());
  if (!rs.Open(dbOpenDynaset, L"select * from ZiDingYi_Name")) return;
  for (; !rs.IsEOF(); rs.MoveNext())
    g_CustomLoadCaseNames.emplace_back(Text(rs, L"cName"), static_cast<int>(DbLong(rs, L"nType")));
}

void clsJcModelDb::WriteProjFlag() {
  zorDAORecordset rs(m_db.get());
  if (!rs.Open(dbOpenDynaset, L"select * from ver") || rs.IsEOF()) return;
  rs.Edit();
  rs.SetFieldValue(L"projflag", COleVariant(static_cast<long>(g_ProjectFlag)));
  Add(rs, L"ver");
}
