/*
 * Carries the foundation part of a previous model database through a new superstructure import.
 * MergeExistingFoundation reads the old database into g_ExistingModel and adds kept nodes and grid
 * lines to the import context. The Write functions then append the held rows to a database, with
 * nodes and segments renumbered to the import. They need the old nodes still held and the
 * context's lists final, because the stored numbers are positions in those lists.
 * CheckPreviousModel runs the same read as a trial and puts back the shared state it saved. Node
 * numbers held with members count from 1, those written to the tables from 0.
 */
#include "import/CarryOver.h"

#include "classlib/COleVariant.h"
#include "classlib/CString.h"
#include "dao/DbRows.h"
#include "dao/zorDAODatabase.h"
#include "dao/zorDAORecordset.h"
#include "data/DbValues.h"
#include "data/V_ClsData_Def_Pile.h"
#include "data/clsJcModelDb.h"
#include "precalc/ClassUpperImport.h"
#include "hostapi/VezaHost.h"
#include "import/SuperstructureImport.h"
#include "import/UpperStoreys.h"
#include "import/UpperWalls.h"
#include "precalc/ExistingModel.h"
#include "precalc/FoundationParams.h"
#include "precalc/PreCalLoadComb.h"
#include "session/ModellerGlobals.h"
#include "superstructure/QELCad.h"
#include "tables/RecordsetValues.h"
#include "winapi/FileApi.h"
#include "winapi/WinUser.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <vector>

namespace {

// Nodes of the import and of the previous model are one within 20 mm in |dx| + |dy|.
constexpr double kSameNode = 20.0;
// A member is re-linked to a node within 1.001 mm in x and in y.
constexpr double kRelink = 1.001;

// The sum of both offsets, not the straight distance: with kSameNode, offsets of 12 and 7 mm (19)
// are one node, while 12 and 8 mm (20) are two, since callers compare with a strict less-than.
double Manhattan(double x1, double y1, double x2, double y2) { return std::fabs(x1 - x2) + std::fabs(y1 - y2); }

// Gives the first node in list order that lies within the limit, not the nearest one, and -1 when
// there is none. Height plays no part.
int NodeNear(const ClassUpperImport& ctx, double x, double y, double within) {
  for (std::size_t i = 0; i < ctx.nodes.size(); ++i)
    if (Manhattan(ctx.nodes[i].x, ctx.nodes[i].y, x, y) < within) return static_cast<int>(i);
  return -1;
}

// Step 4: the nodes the foundation program added, unless a superstructure node is there.
void KeepAddedNodes(ClassUpperImport& ctx) {
  for (const ExistingNode& old : g_ExistingModel.nodes) {
    // Only nodes marked JcAdd are candidates. Skipping one that has an import node nearby keeps
    // two nodes from standing at practically the same place, where members could link to either.
    if (old.JcAdd != 1 || NodeNear(ctx, old.x, old.y, kSameNode) >= 0) continue;
    AddUpNode(ctx, zorZiv::zorPoint3D(old.x, old.y, old.z), 0, -1, 0, 1);
  }
}

// The index counts from 0, unlike the node numbers FindNodeOfExisting takes. On a bad index x and
// y stay unset, so callers must test the result before using them.
bool OldNodePoint(int index, double& x, double& y) {
  const auto& nodes = g_ExistingModel.nodes;
  if (index < 0 || index >= static_cast<int>(nodes.size())) return false;
  x = nodes[static_cast<std::size_t>(index)].x;
  y = nodes[static_cast<std::size_t>(index)].y;
  return true;
}

// Step 6: raft and haunch ids onto the superstructure's lines, and the lines the foundation
// program added between two nodes of the new list.
void KeepGridLines(ClassUpperImport& ctx) {
  // Two cases share the loop. A line without the JcAdd mark must already exist in the import and
  // only hands over its ids; a line with the mark has to be created if nothing joins its ends yet.
  for (const ExistingGridLine& old : g_ExistingModel.gridLines) {
    if (old.JcAdd != 1) {
      // An id_old of -1 means the line has no superstructure id. Without this test it would match
      // the import's own lines that also carry -1, such as the pieces made further down.
      if (old.id_old == -1) continue;
      bool found = false;
      // Straight lines are searched first and arcs only if no line has the id; the first match
      // takes the values and ends the search. An id found in neither list is dropped.
      for (UpGridLine& g : ctx.gridLines)
        if (g.id_old == old.id_old) {
          g.lIDDefY_L = old.lIDDefY_L;
          g.lIDDefY_R = old.lIDDefY_R;
          g.lIDRaft = old.lIDRaft;
          found = true;
          break;
        }
      if (found) continue;
      for (UpGridArc& a : ctx.gridArcs)
        if (a.id_old == old.id_old) {
          a.lIDDefY_L = old.lIDDefY_L;
          a.lIDDefY_R = old.lIDDefY_R;
          a.lIDRaft = old.lIDRaft;
          break;
        }
      continue;
    }
    // Among the added lines only those with ngrid -1 are created anew; one that names a grid is
    // passed over.
    if (old.ngrid != -1) continue;
    double x1, y1, x2, y2;
    // Both ends are looked up in the old node list, because nbg and ned of an old line are
    // positions there and mean nothing in the import's list.
    if (!OldNodePoint(old.nbg, x1, y1) || !OldNodePoint(old.ned, x2, y2)) continue;
    bool there = false;
    for (const UpGridLine& g : ctx.gridLines) {
      // The import's nbg and ned index ctx.nodes directly, so they must be valid positions by the
      // time this runs.
      const UpNode& a = ctx.nodes[static_cast<std::size_t>(g.nbg)];
      const UpNode& b = ctx.nodes[static_cast<std::size_t>(g.ned)];
      // A segment has no fixed sense between the two models, so a line from P to Q also counts as
      // present when the import holds it from Q to P. Both ends must match in the same sense.
      const bool forward = Manhattan(a.x, a.y, x1, y1) < kSameNode && Manhattan(b.x, b.y, x2, y2) < kSameNode;
      const bool backward = Manhattan(a.x, a.y, x2, y2) < kSameNode && Manhattan(b.x, b.y, x1, y1) < kSameNode;
      if (forward || backward) {
        there = true;
        break;
      }
    }
    if (there) continue;
    // The new line must refer to nodes of the import, so its ends are found again by position.
    // This relies on KeepAddedNodes having run before, or an end at an added node would be missing
    // and the line skipped.
    const int n1 = FindUpNode(ctx, zorZiv::zorPoint3D(x1, y1, 0));
    const int n2 = FindUpNode(ctx, zorZiv::zorPoint3D(x2, y2, 0));
    if (n1 < 0 || n2 < 0) continue;
    UpGridLine from;
    // The old record is not used for storey, axis and name; these come from the first import line
    // so that the new piece carries values the import already uses.
    if (!ctx.gridLines.empty()) {
      const UpGridLine& first = ctx.gridLines.front();
      from.nceng = first.nceng;
      from.naxis = first.naxis;
      std::copy(std::begin(first.cName), std::end(first.cName), std::begin(from.cName));
    } else {
      // No superstructure grid line to take them from: storey 1, no axis.
      from.nceng = 1;
      from.naxis = -1;
    }
    // The piece has no counterpart in the superstructure, hence -1, which also keeps the id search
    // above from ever choosing it for an old line.
    from.id_old = -1;
    from.lIDDefY_L = old.lIDDefY_L;
    from.lIDDefY_R = old.lIDDefY_R;
    from.lIDRaft = old.lIDRaft;
    CopyGridLinePiece(ctx, from, n1, n2, 1);
  }
}

void SetReal(zorDAORecordset& rs, const wchar_t* column, double value) { rs.SetFieldValue(column, COleVariant(value)); }

// An appending recordset on a table.
class Rows {
 public:
  Rows(zorDAODatabase& db, const wchar_t* table) : m_rs(&db) {
    CString sql;
    sql.Format(L"select * from %s", table);
    m_open = m_rs.Open(dbOpenDynaset, sql) != FALSE;
  }
  // Must be checked before the first Add: the constructor only records whether the table could be
  // opened, it does not throw or report.
  bool Open() const { return m_open; }
  /// A new row with every stored column of the held row the table has.
  zorDAORecordset& Add(const ExistingRow& held) {
    m_rs.AddNew();
    for (const auto& [name, value] : held.columns)
      if (value.vt != VT_NULL && value.vt != VT_EMPTY && m_rs.GetFieldIndex(name.c_str()) >= 0)
        m_rs.SetFieldValue(name.c_str(), value);
    return m_rs;
  }
  void Store() { m_rs.Update(); }

 private:
  zorDAORecordset m_rs;
  bool m_open = false;
};

// A template because beams, strip footings, footings and caps are separate types that share these
// member names. It fills the row the caller has open and does not store it.
template <class M>
void SetBearing(zorDAORecordset& rs, const M& m) {
  SetReal(rs, L"padd", m.padd);
  SetReal(rs, L"fk", m.fk);
  SetReal(rs, L"amb", m.amb);
  SetReal(rs, L"amd", m.amd);
  SetReal(rs, L"fk_dd", m.fk_dd);
  SetReal(rs, L"hsoil_dd", m.HSoil_dd);
}

// Re-links two old end nodes (from 1) and finds the segment joining them.
bool RelinkEnds(const ClassUpperImport& ctx, int oldA, int oldB, int& a, int& b, int& grid, bool& swapped) {
  a = oldA;
  b = oldB;
  if (!FindNodeOfExisting(ctx, a) || !FindNodeOfExisting(ctx, b)) return false;
  // Kept before the search, because FindGridByNodes may exchange a and b; comparing afterwards is
  // how the exchange is noticed.
  const int a0 = a;
  if (!FindGridByNodes(ctx, a, b, grid)) return false;
  swapped = a != a0;
  return true;
}

// An old grid number (from 0) -> the segment of the import joining the re-linked end nodes.
bool RelinkOldGrid(const ClassUpperImport& ctx, int oldGrid, int& grid) {
  const auto& lines = g_ExistingModel.gridLines;
  if (oldGrid < 0 || oldGrid >= static_cast<int>(lines.size())) return false;
  // Old lines hold node positions from 0 while FindNodeOfExisting expects numbers from 1, hence
  // the added 1: an end stored as 6 is looked up as node 7.
  int a = lines[static_cast<std::size_t>(oldGrid)].nbg + 1;
  int b = lines[static_cast<std::size_t>(oldGrid)].ned + 1;
  return FindNodeOfExisting(ctx, a) && FindNodeOfExisting(ctx, b) && FindGridByNodes(ctx, a, b, grid);
}

// Shared by single piles and piles of a cap definition; the caller sets DaisFlag to tell them
// apart and stores the row.
void SetPile(zorDAORecordset& rs, const ExistingPile& p) {
  SetReal(rs, L"x", p.x);
  SetReal(rs, L"y", p.y);
  SetReal(rs, L"ang", p.ang);
  modeldb::SetLong(rs, L"kind", p.kind);
  // NIK counts from 1 in memory and from 0 in the table, so a held 3 is written as 2.
  modeldb::SetLong(rs, L"NIK", p.NIK - 1);
  SetReal(rs, L"fKn", p.fKn);
  SetReal(rs, L"fKm", p.fKm);
  SetReal(rs, L"fALFQ", p.fALFQ);
}

}  // namespace

// Passes the beam and column footing definitions to the holder; without a holder nothing is read.
void ReadUpperFoundationDefs(ClassUpperImport& ctx) {
  if (ctx.holder == nullptr) return;
  // Each list is fetched in two calls: a null buffer asks for the count, a second call fills the
  // buffer and returns how many it gave. Negative results are raised to 0, since converting them
  // to size_t would ask for a huge vector.
  std::vector<QelFBeamDef> beams(static_cast<std::size_t>(std::max(qelGetFBeamDef(nullptr), 0)));
  if (!beams.empty()) beams.resize(static_cast<std::size_t>(std::max(qelGetFBeamDef(beams.data()), 0)));
  for (const QelFBeamDef& d : beams) ctx.holder->AddFBeamDef(d);
  std::vector<QelColFootDef> feet(static_cast<std::size_t>(std::max(qelGetColFootDef(nullptr), 0)));
  if (!feet.empty()) feet.resize(static_cast<std::size_t>(std::max(qelGetColFootDef(feet.data()), 0)));
  for (const QelColFootDef& d : feet) ctx.holder->AddFootDef(d);
}

// Reads one storey's rafts and foundation beams and turns their heights, given relative to the
// storey, into absolute ones before the holder takes them.
void ReadUpperStoreyFoundations(ClassUpperImport& ctx, int elevationMm, int floor) {
  if (ctx.holder == nullptr) return;
  UpperFoundationMembers& holder = *ctx.holder;
  // The storey height arrives in millimetres and the offsets are added in metres: -3600 with a
  // raft offset of -0.5 gives BotElevat -4.1.
  const double storeyM = elevationMm / 1000.0;
  std::vector<QelRaftRec> rafts(static_cast<std::size_t>(std::max(qelGetRaft(nullptr), 0)));
  if (!rafts.empty()) rafts.resize(static_cast<std::size_t>(std::max(qelGetRaft(rafts.data()), 0)));
  for (std::size_t i = 0; i < rafts.size(); ++i) {
    const QelRaftRec& r = rafts[i];
    V_ClsData_RaftSlab slab;
    // The id is the raft's position within this call, so it starts at 0 again for each storey.
    slab.lID = static_cast<std::int32_t>(i);
    slab.thick = r.thick;
    slab.BotElevat = storeyM + r.offset;
    slab.amb = slab.amd = slab.padd = 99999.0;  // not given: the project-wide values apply
    slab.padd_os = r.edge1;
    slab.FLD = r.edge2;
    slab.FLL = r.value;
    // If either coordinate array is null the loop ends at once and the raft is added without
    // corners.
    for (int k = 0; k < r.count && r.x != nullptr && r.y != nullptr; ++k) {
      V_ClsData_CornerPoint c;
      c.ptx = r.x[k];
      c.pty = r.y[k];
      slab.corners.push_back(c);
    }
    holder.mainSlabs.push_back(std::move(slab));
  }
  std::vector<QelFBeamApp> beams(static_cast<std::size_t>(std::max(qelGetFBeamApp(nullptr), 0)));
  if (!beams.empty()) beams.resize(static_cast<std::size_t>(std::max(qelGetFBeamApp(beams.data()), 0)));
  // Taken by value on purpose: the storey height is added to the copy that goes to the holder.
  for (QelFBeamApp b : beams) {
    b.elevation += storeyM;
    holder.fbeamApps.push_back(b);
  }
  // Comes after both lists, so the holder closes the floor with its rafts and beams already in
  // place. It is also called when the storey has neither.
  holder.FinishFloor(floor);
}

// In and out use different counting: node enters as an old number from 1 and leaves as an import
// position from 0. On false it is unchanged. Do not pass the result in again; it would be read as
// an old number.
bool FindNodeOfExisting(const ClassUpperImport& ctx, int& node) {
  const auto& olds = g_ExistingModel.nodes;
  if (node < 1 || node > static_cast<int>(olds.size())) return false;
  const ExistingNode& old = olds[static_cast<std::size_t>(node - 1)];
  // The superstructure id is tried before the position, so a node that was moved in the
  // superstructure still finds its successor. Nodes with id -1, and ids no longer present, fall
  // through to the comparison of coordinates.
  if (old.id_old != -1)
    for (std::size_t i = 0; i < ctx.nodes.size(); ++i)
      if (ctx.nodes[i].id_old == old.id_old) {
        node = static_cast<int>(i);
        return true;
      }
  // The limit applies to x and y separately, far tighter than kSameNode, and the first node that
  // fits is taken. Offsets of 1.0 mm in both directions match; 1.5 mm in one alone does not.
  for (std::size_t i = 0; i < ctx.nodes.size(); ++i)
    if (std::fabs(ctx.nodes[i].x - old.x) < kRelink && std::fabs(ctx.nodes[i].y - old.y) < kRelink) {
      node = static_cast<int>(i);
      return true;
    }
  return false;
}

// Finds the segment joining two import positions in either sense and rewrites a and b to the
// segment's own direction. Callers that need the member's direction must pass copies. On failure a
// and b stay as they were and position is -1.
bool FindGridByNodes(const ClassUpperImport& ctx, int& a, int& b, int& position) {
  for (std::size_t i = 0; i < ctx.gridLines.size(); ++i) {
    const UpGridLine& g = ctx.gridLines[i];
    if ((g.nbg == a && g.ned == b) || (g.nbg == b && g.ned == a)) {
      a = g.nbg;
      b = g.ned;
      position = static_cast<int>(i);
      return true;
    }
  }
  for (std::size_t i = 0; i < ctx.gridArcs.size(); ++i) {
    const UpGridArc& g = ctx.gridArcs[i];
    if ((g.nbg == a && g.ned == b) || (g.nbg == b && g.ned == a)) {
      a = g.nbg;
      b = g.ned;
      // Lines and arcs share one numbering with the arcs after the lines: with 40 lines, the arc
      // at index 3 has position 43. Adding a line later would shift the arcs' numbers.
      position = static_cast<int>(ctx.gridLines.size() + i);
      return true;
    }
  }
  position = -1;
  return false;
}

namespace {

// The previous model's tables as the import reads them, the parameters into the given blocks; the
// context (when there is one) takes the nodes and grid lines the foundation program added.
void ReadPreviousModel(zorDAODatabase& db, ClassUpperImport* ctx, CalcVersionRow& version, FoundationParams& params) {
  AllocExistingModelArrays();
  {
    zorDAORecordset rs(&db);
    ReadCalVersionRow(rs, version);  // its strPath becomes the geological-data path
  }
  {
    zorDAORecordset rs(&db);
    ParaNumsCounts counts;
    ReadCalParaNums(rs, &counts);  // with ZiDingYi_Name, into the user-case register
    g_ExistingModel.nodeCount = counts.nodes;
    g_ExistingModel.gridCount = counts.gridTotal();
  }
  AllocExistingLoadArrays();
  {
    zorDAORecordset rs(&db);
    ReadCalParameters(rs, params);  // every section, over the import's defaults
  }
  ReadCalLoadChoice(db);
  ReadCalNodes(db);
  // One entry for each node just read, so the point loads can be addressed by the node's position.
  g_ExistingModel.pointLoads.resize(g_ExistingModel.nodes.size());
  // Needs the old nodes read above, and has to precede KeepGridLines, which looks for these nodes
  // in the import when it adds lines between them.
  if (ctx) KeepAddedNodes(*ctx);
  ReadCalExtraPointLoads(db);
  ReadCalGridLines(db);
  ReadCalExtraLineLoads(db);
  // Runs only once both the old grid lines and the added nodes are there.
  if (ctx) KeepGridLines(*ctx);
  ReadCalDefZD(db);
  ReadCalAppColumn(db);
  ReadCalDefDJ(db);
  ReadCalAppDJ(db);
  ReadCalDefTJ(db);
  ReadCalAppTJ(db);
  ReadCalAppPile(db);
  ReadCalDefPile(db);
  ReadCalDefDais(db);
  ReadCalAppDais(db);
  ReadCalRaftSlab(db);
  ReadCalAppFBeam(db);
  ReadCalDefFBeam(db);
  ReadCalAppLL(db);
  ReadCalDefLL(db);
  ReadCalHouJiaoDai(db);
}

}  // namespace

// The empty template path switches off the comparison with the template, so the result covers only
// columns the readers themselves asked for and did not find.
std::vector<std::pair<std::wstring, std::wstring>> MissingPreviousModelColumns(const CString& path) {
  return CheckPreviousModel(path, CString()).missing;
}

namespace {

// The tables whose rows the re-read holds whole and writes back into the template's.
const wchar_t* const kHeldTables[] = {L"node", L"iwag", L"Load_Chose", L"LoadsFuJia_Point", L"LoadsFuJia_Line",
                                      L"DEF_ZD", L"app_column", L"DEF_DJ", L"app_DJ", L"DEF_TJ", L"app_TJ",
                                      L"app_Pile", L"DEF_PILE", L"DEF_dais", L"app_dais", L"dais_stepH", L"dais_Cir",
                                      L"dais_pt", L"RaftSlab", L"RaftCornerPoint", L"App_fbeam", L"DEF_fbeam",
                                      L"app_LL", L"DEF_LL", L"HouJiaoDai"};

// Columns the template has that files of older layouts lack and no upgrade adds: their readers
// take defaults.
bool OlderLayoutLacks(const std::wstring& table, const std::wstring& column) {
  static const std::pair<const wchar_t*, const wchar_t*> kLater[] = {{L"ZiDingYi_Name", L"nType"}};
  for (const auto& [t, c] : kLater)
    if (table == t && column == c) return true;
  return false;
}

// The template's columns of each held table the file has rows of and lacks, once the file is brought
// to the current layout as its opening does (on a copy: the columns the upgrade adds to an older
// file are no loss).
void MissingTemplateColumns(const CString& path, const CString& templatePath,
                            std::vector<std::pair<std::wstring, std::wstring>>& missing) {
  // Without a template there is nothing to compare with, and the list stays as the caller passed
  // it.
  if (templatePath.IsEmpty() || GetFileAttributesW(templatePath) == INVALID_FILE_ATTRIBUTES) return;
  const std::wstring copy = TempPathBeside(path.GetString());
  if (copy == path.GetString() || !CopyFileW(path, copy.c_str(), FALSE)) {
    RemoveTempFile(copy.c_str());
    return;
  }
  // Opening and upgrading the copy may change the global modified mark. It is saved here and put
  // back, so that a mere check does not alter the state of the user's model.
  const int modified = g_ModelModified;
  {
    // The inner block ends the life of this object before the same copy is opened again below.
    clsJcModelDb upgraded;
    if (upgraded.Open(CString(copy.c_str()), 0)) {
      upgraded.UpgradeSchema();
      upgraded.Close();
    }
  }
  g_ModelModified = modified;
  zorDAODatabase db, tpl;
  if (db.Open(copy.c_str(), L"", L"") && tpl.Open(templatePath, L"", L"")) {
    for (const wchar_t* table : kHeldTables) {
      CString sql;
      // The condition is never true, so the query yields the template's column list without
      // loading a row.
      sql.Format(L"select * from %s where 1 = 0", table);
      zorDAORecordset want(&tpl);
      if (!want.Open(dbOpenDynaset, sql)) continue;
      {
        zorDAORecordset rows(&db);
        CString any;
        any.Format(L"select * from %s", table);
        // A table without rows has nothing to lose, so its missing columns are not reported. A
        // table the file cannot open is passed over as well.
        if (!rows.Open(dbOpenDynaset, any) || rows.IsEOF()) continue;
      }
      for (int i = 0; i < want.GetFieldCount(); ++i) {
        const std::wstring column = static_cast<const wchar_t*>(want.GetFieldName(i));
        // Only the result 2 is taken as a missing column; the writers below take 0 as present. Any
        // other result is not reported here.
        if (db.CheckField(table, column.c_str()) != 2 || OlderLayoutLacks(table, column)) continue;
        const std::pair<std::wstring, std::wstring> m(table, column);
        // The caller passes in the columns the readers already missed, so a column found both ways
        // is listed once.
        if (std::find(missing.begin(), missing.end(), m) == missing.end()) missing.push_back(m);
      }
    }
  }
  db.Close();
  tpl.Close();
  // Comes after both databases are closed, since an open database would hold the file.
  RemoveTempFile(copy.c_str());
}

}  // namespace

// Gathers faults from three sources: an integrity check, which ends the work if it fails, a trial
// read with the real readers, and the comparison with the template. The model file itself is not
// upgraded; that happens on a copy.
PreviousModelFaults CheckPreviousModel(const CString& path, const CString& templatePath) {
  PreviousModelFaults faults;
  // No model database yet (a new project): nothing to check, and nothing to say.
  const DWORD attributes = GetFileAttributesW(path);
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return faults;
  zorDAODatabase db;
  if (!db.Open(path, L"", L"")) return faults;
  if (!db.CheckIntegrity()) {
    faults.damaged = true;
    return faults;
  }
  // A dry read: what it fills is put back as it was.
  const ExistingModel kept = g_ExistingModel;
  const UserCaseRegister cases = g_UserCases;
  int used[kUpLoadSlots];
  std::copy(std::begin(g_LoadCaseUsed), std::end(g_LoadCaseUsed), used);
  // Version and parameters go to local blocks, so g_CalcVersion and g_CalPara need no saving.
  CalcVersionRow version;
  auto params = std::make_unique<FoundationParams>();
  ReadPreviousModel(db, nullptr, version, *params);
  g_ExistingModel = kept;
  g_UserCases = cases;
  std::copy(std::begin(used), std::end(used), g_LoadCaseUsed);
  // Asked only after the trial read, because it is the readers' own requests that show which
  // columns are lacking.
  faults.missing = db.MissingColumns();
  MissingTemplateColumns(path, templatePath, faults.missing);
  for (const zorDAODatabase::UnreadableCell& c : db.UnreadableCells())
    faults.unreadable.push_back({{c.table, c.column}, c.id});
  return faults;
}

// Starts by clearing what an earlier import left, then reads for real into the globals and the
// context. A missing file is a normal new project and returns silently with unreadable false; a
// file that is there but cannot be used sets unreadable and tells the user.
void MergeExistingFoundation(ClassUpperImport& ctx) {
  ClearKeptGridLines();
  g_ExistingModel.unreadable = false;
  const CString path = g_WorkPath + L"\\Dravo_0.mdb";
  if (GetFileAttributesW(path) == INVALID_FILE_ATTRIBUTES) return;
  zorDAODatabase db;
  if (!db.Open(path, L"", L"") || !db.CheckIntegrity()) {
    // Writing the import over it would lose the foundation without a word.
    g_ExistingModel.unreadable = true;
    CString text;
    if (QGetLanguageCode() == 1)
      text.Format(L"The model database %s cannot be read; the foundation model it holds cannot be kept.",
                  static_cast<const wchar_t*>(path));
    else
      text.Format(L"模型数据库 %s 无法读取，其中的基础模型不能保留。", static_cast<const wchar_t*>(path));
    MessageBoxW(QGetMainhWnd(), text, ModellerCaption(), MB_ICONEXCLAMATION);
    return;
  }
  ReadPreviousModel(db, &ctx, g_CalcVersion, g_CalPara);
  db.Close();
  // A column a reader needs read as 0 on every row (every cap on node 0): nothing is kept of it.
  if (!db.MissingColumns().empty()) {
    g_ExistingModel.unreadable = true;
    CString text;
    if (QGetLanguageCode() == 1)
      text.Format(L"The model database %s cannot be read (%s); the foundation model it holds cannot be kept.",
                  static_cast<const wchar_t*>(path), dbrows::MissingColumnsText(db.MissingColumns(), QGetLanguageCode() == 1).GetString());
    else
      text.Format(L"模型数据库 %s 无法读取（%s），其中的基础模型不能保留。", static_cast<const wchar_t*>(path),
                  dbrows::MissingColumnsText(db.MissingColumns(), QGetLanguageCode() == 1).GetString());
    MessageBoxW(QGetMainhWnd(), text, ModellerCaption(), MB_ICONEXCLAMATION);
  }
}

// Writes a beam only if both ends and a segment between them exist in the import; others are left
// out. The held nbg, ned and ngrid are overwritten with new numbers from 1, so this must run once
// per read: a second run would take the new numbers for old ones.
void WriteFoundationBeams(const ClassUpperImport& ctx, zorDAODatabase& db) {
  Rows rows(db, L"App_fbeam");
  if (!rows.Open()) return;
  for (ExistingFBeam& b : g_ExistingModel.fbeams) {
    int a = b.nbg, e = b.ned;
    if (!FindNodeOfExisting(ctx, a) || !FindNodeOfExisting(ctx, e)) continue;
    b.nbg = a + 1;
    b.ned = e + 1;
    // Copies go into the search because it may turn the ends round. A beam re-linked to 6 and 2 on
    // a segment running 2 to 6 is still written as nbg 6, ned 2.
    int ga = a, ge = e, grid = -1;
    if (!FindGridByNodes(ctx, ga, ge, grid)) continue;
    b.ngrid = grid + 1;
    zorDAORecordset& rs = rows.Add(b.row);
    modeldb::SetLong(rs, L"nbg", a);  // the beam's own direction
    modeldb::SetLong(rs, L"ned", e);
    modeldb::SetLong(rs, L"kind", b.kind);
    modeldb::SetLong(rs, L"ec", b.ec);
    modeldb::SetLong(rs, L"ngrid", grid);
    modeldb::SetLong(rs, L"nMarkCho", b.nMarkCho);
    SetReal(rs, L"dBotElevat", b.dBotElevat);
    SetReal(rs, L"fl_njl", b.fl_njl);
    SetReal(rs, L"fl_njr", b.fl_njr);
    modeldb::SetLong(rs, L"isBGAbs", b.isBGAbs);
    SetBearing(rs, b);
    rs.SetFieldValue(L"strY", COleVariant(CString(b.strY.c_str())));
    rows.Store();
  }
}

// Differs from the foundation beams in direction: the row takes the segment's direction, while the
// held beam keeps its own ends, numbered from 1. Beams without both nodes or a segment are not
// written.
void WriteTieBeams(const ClassUpperImport& ctx, zorDAODatabase& db) {
  Rows rows(db, L"app_LL");
  if (!rows.Open()) return;
  for (ExistingTieBeam& t : g_ExistingModel.tieBeams) {
    int a = t.nbg, e = t.ned;
    if (!FindNodeOfExisting(ctx, a) || !FindNodeOfExisting(ctx, e)) continue;
    t.nbg = a + 1;
    t.ned = e + 1;
    int grid = -1;
    if (!FindGridByNodes(ctx, a, e, grid)) continue;  // a, e now in the segment's direction
    zorDAORecordset& rs = rows.Add(t.row);
    modeldb::SetLong(rs, L"nbg", a);
    modeldb::SetLong(rs, L"ned", e);
    modeldb::SetLong(rs, L"ngrid", grid);
    modeldb::SetLong(rs, L"kind", t.kind);
    modeldb::SetLong(rs, L"ec", t.ec);
    SetReal(rs, L"fMD", t.fMD);
    SetReal(rs, L"fML", t.fML);
    modeldb::SetLong(rs, L"isBGAbs", t.isBGAbs);
    SetReal(rs, L"dBotElevat", t.dBotElevat);
    modeldb::SetLong(rs, L"iHinge", t.iHinge);
    rows.Store();
  }
}

// Works in two passes because kind has two meanings. A negative kind names a grid segment and is
// renumbered first; a positive one stays as it is and only its ends and ngrid are re-linked while
// writing. A kind of 0 marks an entry to be left out.
void WriteStripFootings(const ClassUpperImport& ctx, zorDAODatabase& db) {
  auto& list = g_ExistingModel.stripFootings;
  // A negative kind follows its grid segment: re-linked once, ends in the segment's direction.
  for (ExistingStripFooting& t : list) {
    if (t.kind >= 0) continue;
    int a = 0, e = 0, grid = -1;
    bool swapped = false;
    if (!RelinkEnds(ctx, t.nbg, t.ned, a, e, grid, swapped)) {
      t.kind = 0;
      continue;
    }
    // Its ngrid is a further grid line of the strip footing on that segment: re-linked through the
    // end nodes the line had, so that it does not name whatever line now has its old number.
    int further = -1;
    // The held ngrid counts from 1 and RelinkOldGrid from 0, hence the subtraction. If this
    // further line has no successor the whole strip footing is dropped.
    if (!RelinkOldGrid(ctx, t.ngrid - 1, further)) {
      t.kind = 0;
      continue;
    }
    t.nbg = a + 1;
    t.ned = e + 1;
    // Stored from 1 with the sign reversed, so that segment 0 becomes -1 and stays distinct from
    // the 0 that means dropped. Segment 11 gives -12.
    t.kind = -(grid + 1);
    t.ngrid = further + 1;
  }
  Rows rows(db, L"app_TJ");
  if (!rows.Open()) return;
  for (ExistingStripFooting& t : list) {
    if (t.kind == 0) continue;
    // Negative kinds got their new ends in the first pass; sending them through FindNodeOfExisting
    // again would treat new numbers as old ones.
    if (t.kind > 0) {
      int a = t.nbg, e = t.ned;
      if (!FindNodeOfExisting(ctx, a) || !FindNodeOfExisting(ctx, e)) continue;
      t.nbg = a + 1;
      t.ned = e + 1;
      int grid = -1;
      if (!FindGridByNodes(ctx, a, e, grid)) continue;
      t.ngrid = grid + 1;
    }
    zorDAORecordset& rs = rows.Add(t.row);
    modeldb::SetLong(rs, L"kind", t.kind);
    modeldb::SetLong(rs, L"ec", t.EC);
    // Ends and ngrid return to counting from 0 here, while kind is written as held, with its sign
    // and its count from 1.
    modeldb::SetLong(rs, L"nbg", t.nbg - 1);
    modeldb::SetLong(rs, L"ned", t.ned - 1);
    modeldb::SetLong(rs, L"ngrid", t.ngrid - 1);
    SetReal(rs, L"dBotElevat", t.dBotElevat);
    modeldb::SetLong(rs, L"isBGAbs", t.isBGAbs);
    SetBearing(rs, t);
    rows.Store();
  }
}

// A negative kind is the number of a partner node, from 1 with the sign reversed. It is renumbered
// before any row is written, and a footing whose partner or own node has no successor is not
// written.
void WriteFootings(const ClassUpperImport& ctx, zorDAODatabase& db) {
  auto& list = g_ExistingModel.footings;
  for (ExistingFooting& f : list) {
    if (f.kind >= 0) continue;
    // Traced for kind -8: old node 8 is looked up, found at position 4, and kind becomes -5. If it
    // is not found, kind becomes 0 and the loop below skips the footing.
    int partner = -f.kind;
    f.kind = FindNodeOfExisting(ctx, partner) ? -(partner + 1) : 0;
  }
  Rows rows(db, L"app_DJ");
  if (!rows.Open()) return;
  for (const ExistingFooting& f : list) {
    if (f.kind == 0) continue;
    // A local copy, so the held footing keeps its old node number; only kind is changed in the
    // list.
    int node = f.node;
    if (!FindNodeOfExisting(ctx, node)) continue;
    zorDAORecordset& rs = rows.Add(f.row);
    modeldb::SetLong(rs, L"nj", node);
    modeldb::SetLong(rs, L"kind", f.kind);
    SetReal(rs, L"ex", f.ex);
    SetReal(rs, L"ey", f.ey);
    SetReal(rs, L"ang", f.ang);
    SetReal(rs, L"dBotElevat", f.dBotElevat);
    modeldb::SetLong(rs, L"nMarkCho", f.nMarkCho);
    modeldb::SetLong(rs, L"isBGAbs", f.isBGAbs);
    SetBearing(rs, f);
    rows.Store();
  }
}

void WriteCaps(const ClassUpperImport& ctx, zorDAODatabase& db) {
  Rows rows(db, L"app_dais");
  if (!rows.Open()) return;
  auto& caps = g_ExistingModel.caps;
  const auto& lengths = g_ExistingModel.capPileLengths;
  // The index is needed because pile lengths lie in a separate list in the same order as the caps.
  // It counts skipped caps too, so the remaining ones keep their own length.
  for (std::size_t i = 0; i < caps.size(); ++i) {
    ExistingCap& c = caps[i];
    int node = c.node;
    if (!FindNodeOfExisting(ctx, node)) continue;
    c.node = node + 1;
    zorDAORecordset& rs = rows.Add(c.row);
    modeldb::SetLong(rs, L"kind", c.kind);
    modeldb::SetLong(rs, L"nj", node);
    SetReal(rs, L"ang", c.ang);
    SetReal(rs, L"ex", c.ex);
    SetReal(rs, L"ey", c.ey);
    SetReal(rs, L"dBotElevat", c.dBotElevat);
    // A length list shorter than the caps gives 0 for the rest instead of reading past its end.
    SetReal(rs, L"idaispilelen", i < lengths.size() ? lengths[i] : 0.0);
    modeldb::SetLong(rs, L"isBGAbs", c.isBGAbs);
    SetBearing(rs, c);
    rows.Store();
  }
}

// Definitions refer to no node or segment, so this and the other definition writers need no import
// context. The held ids are written unchanged, which keeps references to them from members valid.
void WritePierDefs(zorDAODatabase& db) {
  Rows rows(db, L"DEF_ZD");
  if (!rows.Open()) return;
  // Older templates have no kind column (nor lOutB and lBotH in RaftSlab).
  const bool withKind = db.CheckField(L"DEF_ZD", L"kind") == 0;
  for (const ExistingPierDef& d : g_ExistingModel.pierDefs) {
    zorDAORecordset& rs = rows.Add(d.row);
    modeldb::SetLong(rs, L"x", d.x);
    modeldb::SetLong(rs, L"y", d.y);
    modeldb::SetLong(rs, L"h", d.h);
    modeldb::SetLong(rs, L"h1", d.h1);
    modeldb::SetLong(rs, L"lID", d.lid);
    if (withKind) modeldb::SetLong(rs, L"kind", d.kind);
    rows.Store();
  }
}

void WriteFoundationBeamDefs(zorDAODatabase& db) {
  Rows rows(db, L"DEF_fbeam");
  if (!rows.Open()) return;
  for (const ExistingFBeamDef& d : g_ExistingModel.fbeamDefs) {
    zorDAORecordset& rs = rows.Add(d.row);
    modeldb::SetLong(rs, L"lID", d.lID);
    modeldb::SetLong(rs, L"b", d.b);
    modeldb::SetLong(rs, L"h", d.h);
    modeldb::SetLong(rs, L"bb", d.bb);
    modeldb::SetLong(rs, L"h1", d.h1);
    modeldb::SetLong(rs, L"h2", d.h2);
    modeldb::SetLong(rs, L"ec", d.ec);
    rows.Store();
  }
}

// Whether a held row holds a value in the column.
bool HoldsValue(const ExistingRow& row, const wchar_t* column) {
  for (const auto& [name, value] : row.columns)
    if (CString(name.c_str()).CompareNoCase(column) == 0) return value.vt != VT_NULL && value.vt != VT_EMPTY;
  return false;
}

// The count of defaulted definitions is gathered over the loop and reported once at the end, and
// not at all when every row had its weight.
void WritePileDefs(zorDAODatabase& db) {
  Rows rows(db, L"DEF_PILE");
  if (!rows.Open()) return;
  int withoutWeight = 0;
  for (const ExistingPileDef& d : g_ExistingModel.pileDefs) {
    zorDAORecordset& rs = rows.Add(d.row);
    // A file of an older layout holds no unit weight: the definition's default, 25 kN/m³, not 0.
    if (!HoldsValue(d.row, L"weight")) {
      SetReal(rs, L"weight", V_ClsData_Def_Pile().weight);
      ++withoutWeight;
    }
    modeldb::SetLong(rs, L"lID", d.lID);
    modeldb::SetLong(rs, L"B", d.B);
    modeldb::SetLong(rs, L"H", d.H);
    SetReal(rs, L"F1", d.F1);
    SetReal(rs, L"F0", d.F0);
    SetReal(rs, L"F2", d.F2);
    modeldb::SetLong(rs, L"means", d.means);
    modeldb::SetLong(rs, L"topd", d.topd);
    modeldb::SetLong(rs, L"w", d.w);
    modeldb::SetLong(rs, L"r2", d.r2);
    modeldb::SetLong(rs, L"toph_u", d.toph_u);
    modeldb::SetLong(rs, L"toph_m", d.toph_m);
    modeldb::SetLong(rs, L"toph_b", d.toph_b);
    rows.Store();
  }
  if (withoutWeight > 0) NoteDefaultPileWeight(withoutWeight);
}

void WriteSinglePiles(zorDAODatabase& db) {
  Rows rows(db, L"app_PILE");
  if (!rows.Open()) return;
  const auto& piles = g_ExistingModel.singlePiles;
  const auto& lengths = g_ExistingModel.singlePileLengths;
  for (std::size_t i = 0; i < piles.size(); ++i) {
    zorDAORecordset& rs = rows.Add(piles[i].row);
    SetPile(rs, piles[i]);
    SetReal(rs, L"idaispilelen", i < lengths.size() ? lengths[i] : 0.0);
    // A flag of -1 marks a pile that belongs to no cap definition. WriteCapDefs writes piles to
    // the same table with the definition's position from 0, so the two kinds stay apart.
    modeldb::SetLong(rs, L"DaisFlag", -1);
    rows.Store();
  }
}

// One definition spreads over up to five tables, tied together by DaisFlag. All five are opened
// first, so a table that cannot be opened stops the work before a definition is written in part.
void WriteCapDefs(zorDAODatabase& db) {
  Rows caps(db, L"DEF_dais"), steps(db, L"dais_stepH"), piles(db, L"app_Pile"), circles(db, L"dais_Cir"),
      points(db, L"dais_pt");
  if (!caps.Open() || !steps.Open() || !piles.Open() || !circles.Open() || !points.Open()) return;
  const auto& defs = g_ExistingModel.capDefs;
  for (std::size_t n = 0; n < defs.size(); ++n) {
    const ExistingCapDef& d = defs[n];
    // The link is the definition's position in this list, not its lID. The steps, piles, points
    // and circles of the third definition all carry 2.
    const long i = static_cast<long>(n);
    zorDAORecordset& rs = caps.Add(d.row);
    modeldb::SetLong(rs, L"lID", d.lid);
    modeldb::SetLong(rs, L"ns", d.ns);
    modeldb::SetLong(rs, L"means", d.means);
    modeldb::SetLong(rs, L"nstep", d.nstep);
    // Taken from the list of piles, so the number always agrees with the pile rows written below.
    modeldb::SetLong(rs, L"npile", static_cast<long>(d.piles.size()));
    modeldb::SetLong(rs, L"DaisFlag", i);
    modeldb::SetLong(rs, L"ecx", d.ecx);
    modeldb::SetLong(rs, L"ecy", d.ecy);
    caps.Store();
    for (int k = 0; k < d.nstep; ++k) {
      // A step without a held row starts from an empty one, so that its height is still written.
      zorDAORecordset& s = steps.Add(k < static_cast<int>(d.stepRows.size()) ? d.stepRows[k] : ExistingRow{});
      modeldb::SetLong(s, L"DaisFlag", i);
      modeldb::SetLong(s, L"nstep", k);
      modeldb::SetLong(s, L"H", d.stepH[k]);
      steps.Store();
    }
    for (const ExistingPile& p : d.piles) {
      zorDAORecordset& r = piles.Add(p.row);
      SetPile(r, p);
      modeldb::SetLong(r, L"DaisFlag", i);
      piles.Store();
    }
    if (d.ns != 0) {
      // Every vertex the previous model held, whatever the shape code says: an outline cut to the
      // code's count would leave the members it covered outside the cap.
      for (int l = 0; l < d.nstep; ++l) {
        const auto& outline = d.outline[l];
        // The outline is a flat list x0, y0, x1, y1 and so on. Eight values give four points; with
        // seven, the last value has no partner and is left out.
        for (std::size_t m = 0; 2 * m + 1 < outline.size(); ++m) {
          zorDAORecordset& r = points.Add(m < d.pointRows[l].size() ? d.pointRows[l][m] : ExistingRow{});
          modeldb::SetLong(r, L"DaisFlag", i);
          modeldb::SetLong(r, L"nstep", l);
          SetReal(r, L"x", outline[2 * m]);
          SetReal(r, L"y", outline[2 * m + 1]);
          points.Store();
        }
      }
    } else {
      // An ns of 0 takes circles in place of outlines, with one diameter for each step, added in
      // step order.
      for (int l = 0; l < d.nstep; ++l) {
        zorDAORecordset& r = circles.Add(l < static_cast<int>(d.circleRows.size()) ? d.circleRows[l] : ExistingRow{});
        SetReal(r, L"D", d.D[l]);
        modeldb::SetLong(r, L"DaisFlag", i);
        circles.Store();
      }
    }
  }
}

void WriteFootingDefs(zorDAODatabase& db) {
  Rows rows(db, L"DEF_DJ");
  if (!rows.Open()) return;
  for (const ExistingFootingDef& d : g_ExistingModel.footingDefs) {
    zorDAORecordset& rs = rows.Add(d.row);
    modeldb::SetLong(rs, L"lID", d.lID);
    modeldb::SetLong(rs, L"kind", d.kind);
    modeldb::SetLong(rs, L"n", d.n);
    SetReal(rs, L"ak", d.ak);
    modeldb::SetLong(rs, L"asx", d.asx);
    modeldb::SetLong(rs, L"asy", d.asy);
    modeldb::SetLong(rs, L"ecx", d.ecx);
    modeldb::SetLong(rs, L"ecy", d.ecy);
    modeldb::SetLong(rs, L"lBeamB1", d.lBeamB1);
    modeldb::SetLong(rs, L"lBeamB2", d.lBeamB2);
    modeldb::SetLong(rs, L"lBeamH1", d.lBeamH1);
    modeldb::SetLong(rs, L"lBeamH2", d.lBeamH2);
    modeldb::SetLong(rs, L"lDis1", d.lDis1);
    modeldb::SetLong(rs, L"lDis2", d.lDis2);
    modeldb::SetLong(rs, L"lBeamBearing", d.lBeamBearing);
    // The table has numbered columns for steps 0 to 4, and the limit of 5 keeps a larger n from
    // naming more. With n = 3 only s0 to s2, b0 to b2 and h0 to h2 are set; later ones keep what
    // Add copied.
    for (int k = 0; k < d.n && k < 5; ++k) {
      CString s, b, h;
      s.Format(L"s%d", k);
      b.Format(L"b%d", k);
      h.Format(L"h%d", k);
      modeldb::SetLong(rs, s, d.s[k]);
      modeldb::SetLong(rs, b, d.b[k]);
      modeldb::SetLong(rs, h, d.h[k]);
    }
    rows.Store();
  }
}

void WriteStripFootingDefs(zorDAODatabase& db) {
  Rows rows(db, L"DEF_TJ");
  if (!rows.Open()) return;
  for (const ExistingStripFootingDef& d : g_ExistingModel.stripFootingDefs) {
    zorDAORecordset& rs = rows.Add(d.row);
    modeldb::SetLong(rs, L"lID", d.lID);
    // Here kind counts from 1 in memory and from 0 in the table. It is the definition's own kind
    // and unrelated to the signed kind in app_TJ.
    modeldb::SetLong(rs, L"kind", d.kind - 1);
    modeldb::SetLong(rs, L"b", d.b);
    modeldb::SetLong(rs, L"h", d.h);
    modeldb::SetLong(rs, L"area", d.area);
    modeldb::SetLong(rs, L"length", d.length);
    modeldb::SetLong(rs, L"b1", d.b1);
    modeldb::SetLong(rs, L"h1", d.h1);
    modeldb::SetLong(rs, L"WLb", d.WLb);
    modeldb::SetLong(rs, L"WLh", d.WLh);
    modeldb::SetLong(rs, L"ec", d.ec);
    modeldb::SetLong(rs, L"zj", d.zj);
    modeldb::SetLong(rs, L"BTop4", d.BTop4);
    modeldb::SetLong(rs, L"tana01", d.tana01);
    modeldb::SetLong(rs, L"gj", d.gj);
    modeldb::SetLong(rs, L"zj_l", d.zj_l);
    modeldb::SetLong(rs, L"gj_l", d.gj_l);
    modeldb::SetLong(rs, L"HAll", d.HAll);
    modeldb::SetLong(rs, L"BTop6", d.BTop6);
    modeldb::SetLong(rs, L"HEndL", d.HEndL);
    modeldb::SetLong(rs, L"HEndR", d.HEndR);
    modeldb::SetLong(rs, L"lArea_b", d.lArea_b);
    modeldb::SetLong(rs, L"bw1", d.bw1);
    modeldb::SetLong(rs, L"bw2", d.bw2);
    modeldb::SetLong(rs, L"wSpace", d.wSpace);
    rows.Store();
  }
}

// Each slab row is followed by its corners, which point back to it through RaftID. If either table
// cannot be opened neither is written, so no slab is left without its outline.
void WriteRafts(zorDAODatabase& db) {
  Rows slabs(db, L"RaftSlab"), corners(db, L"RaftCornerPoint");
  if (!slabs.Open() || !corners.Open()) return;
  // The two columns are treated as a pair: if one is absent, neither is set.
  const bool withOutline = db.CheckField(L"RaftSlab", L"lOutB") == 0 && db.CheckField(L"RaftSlab", L"lBotH") == 0;
  for (const ExistingRaft& r : g_ExistingModel.rafts) {
    zorDAORecordset& rs = slabs.Add(r.row);
    modeldb::SetLong(rs, L"idUp", r.idUp);
    modeldb::SetLong(rs, L"nCeng", r.nCeng);
    modeldb::SetLong(rs, L"lID", r.lID);
    modeldb::SetLong(rs, L"nMainRaftId", r.nMainRaftId);
    modeldb::SetDouble(rs, L"b_h", r.b_h);
    modeldb::SetLong(rs, L"thick", r.thick);
    modeldb::SetDouble(rs, L"BotElevat", r.BotElevat);
    modeldb::SetLong(rs, L"nDire", r.nDire);
    modeldb::SetDouble(rs, L"padd", r.padd);
    modeldb::SetDouble(rs, L"padd_os", r.padd_os);
    modeldb::SetDouble(rs, L"FLD", r.FLD);
    modeldb::SetDouble(rs, L"FLL", r.FLL);
    modeldb::SetLong(rs, L"RfGrade", r.RfGrade);
    modeldb::SetDouble(rs, L"RfLoad", r.RfLoad);
    modeldb::SetLong(rs, L"bRfPara", r.bRfPara);
    modeldb::SetDouble(rs, L"RebarAngle", r.RebarAngle);
    modeldb::SetDouble(rs, L"EndH", r.EndH);
    modeldb::SetLong(rs, L"isBGAbs", r.isBGAbs);
    modeldb::SetDouble(rs, L"fk", r.fk);
    modeldb::SetDouble(rs, L"amb", r.amb);
    modeldb::SetDouble(rs, L"amd", r.amd);
    if (withOutline) {
      modeldb::SetLong(rs, L"lOutB", r.lOutB);
      modeldb::SetLong(rs, L"lBotH", r.lBotH);
    }
    slabs.Store();
    for (const ExistingRaftCorner& c : r.corners) {
      zorDAORecordset& p = corners.Add(c.row);
      // Corners are tied to the raft by its lID, not by its place in the list, so lID has to be
      // unique among the held rafts. They are added in held order, which is the order of the
      // outline.
      modeldb::SetLong(p, L"RaftID", r.lID);
      modeldb::SetLong(p, L"ec1", c.ec1);
      modeldb::SetLong(p, L"ec2", c.ec2);
      modeldb::SetDouble(p, L"ptx", c.ptx);
      modeldb::SetDouble(p, L"pty", c.pty);
      modeldb::SetDouble(p, L"rad", c.rad);
      modeldb::SetDouble(p, L"cx", c.cx);
      modeldb::SetDouble(p, L"cy", c.cy);
      corners.Store();
    }
  }
}

void WriteTieBeamDefs(zorDAODatabase& db) {
  Rows rows(db, L"DEF_LL");
  if (!rows.Open()) return;
  for (const ExistingTieBeamDef& d : g_ExistingModel.tieBeamDefs) {
    zorDAORecordset& rs = rows.Add(d.row);
    modeldb::SetLong(rs, L"B", d.B);
    modeldb::SetLong(rs, L"H", d.H);
    modeldb::SetLong(rs, L"zj", d.zj);
    modeldb::SetLong(rs, L"gj", d.gj);
    modeldb::SetLong(rs, L"lID", d.lID);
    rows.Store();
  }
}

// The positions xx and yy are written as held; unlike the members, these strips are not re-linked
// to nodes of the import.
void WritePostCastStrips(zorDAODatabase& db) {
  Rows rows(db, L"HouJiaoDai");
  if (!rows.Open()) return;
  for (const ExistingPostCastStrip& h : g_ExistingModel.postCastStrips) {
    zorDAORecordset& rs = rows.Add(h.row);
    modeldb::SetLong(rs, L"nn", h.nn);
    SetReal(rs, L"xx", h.xx);
    SetReal(rs, L"yy", h.yy);
    modeldb::SetLong(rs, L"ww", h.ww);
    modeldb::SetLong(rs, L"lID", h.lid);
    rows.Store();
  }
}
