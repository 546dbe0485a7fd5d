// The model database's access object of data/clsJcModelDb.h: its table writers and readers.
#include "data/clsJcModelDb.h"

#include "classlib/COleVariant.h"
#include "dao/zorDAODatabase.h"
#include "dao/zorDAORecordset.h"
#include "data/BearingColumns.h"
#include "data/DbValues.h"
#include "entities/MemberEntities.h"
#include "data/MemberGroups.h"
#include "data/V_ClsData_Def_Dais.h"
#include "data/V_ClsData_Def_RaftY.h"
#include "hostapi/VezaHost.h"
#include "session/ModellerGlobals.h"
#include "tables/RecordsetValues.h"
#include "winapi/FileApi.h"
#include "winapi/WinUser.h"

#include <algorithm>
#include <map>

namespace {

constexpr int kFailOnError = 128;

// Columns of an "app_Pile" row that single and cap piles share.
void SetPileColumns(zorDAORecordset& rs, const V_ClsData_App_Pile& p) {
  modeldb::SetDouble(rs, L"x", p.x);
  modeldb::SetDouble(rs, L"y", p.y);
  modeldb::SetDouble(rs, L"z", p.z);
  modeldb::SetDouble(rs, L"ang", p.ang);
  modeldb::SetLong(rs, L"kind", p.nDefNo);
  modeldb::SetLong(rs, L"NIK", p.NIK);
  modeldb::SetDouble(rs, L"fKn", p.fKn);
  modeldb::SetDouble(rs, L"fKm", p.fKm);
  modeldb::SetDouble(rs, L"fALFQ", p.fALFQ);
  modeldb::SetDouble(rs, L"idaispilelen", p.dLength);
}

CString Format(const wchar_t* format, const wchar_t* table, long value) {
  CString s;
  s.Format(format, table, value);
  return s;
}

CString Format(const wchar_t* format, const wchar_t* table) {
  CString s;
  s.Format(format, table);
  return s;
}

// Save number of a block in a group, -1 when it is not there.
long SaveIn(const w3nDbGroup* group, const w3nUniqueID& id) { return group ? group->IndexOf(id) : -1; }

}  // namespace

clsJcModelDb::clsJcModelDb() = default;

clsJcModelDb::~clsJcModelDb() { Close(); }

int clsJcModelDb::Open(const CString& path, int bShowMessage) {
  const DWORD a = GetFileAttributesW(path);
  if (path.IsEmpty() || a == INVALID_FILE_ATTRIBUTES || (a & FILE_ATTRIBUTE_DIRECTORY)) {
    if (bShowMessage)
      MessageBoxW(QGetMainhWnd(),
                  QGetLanguageCode() == 1 ? CString(L"Not found: \"") + path + L"\"; open the project first, then read it again!"
                                          : CString(L"没有找到：“") + path + L"”,请先打开工程,然后重新读取!",
                  QGetLanguageCode() == 1 ? L"File not found" : L"文件没有找到",
                  MB_ICONERROR);
    return 0;
  }
  m_db = std::make_unique<zorDAODatabase>();
  m_db->Open(path, L"", L"");
  m_failedTable.Empty();
  m_statements = 0;
  return 1;
}

void clsJcModelDb::Close() {
  if (m_db && m_db->IsOpen()) m_db->Close();
  m_db.reset();
}

void clsJcModelDb::ClearTmpData() { Exec(L"delete * from TmpData", L"TmpData"); }

void clsJcModelDb::SetPickedTmpData(int number) {
  ClearTmpData();
  zorDAORecordset rs(m_db.get());
  if (rs.Open(dbOpenDynaset, L"select * from TmpData") && rs.AddNew()) {
    modeldb::SetLong(rs, L"nn", number);
    rs.Update();
  }
  rs.Close();
}

bool clsJcModelDb::Exec(const CString& sql, const wchar_t* table) {
  ++m_statements;
  if (std::wstring(table) == L"CalPara") KeepCalParaIds(sql);
  else KeepDeletedIds(sql);
  if (m_db && m_db->IsOpen() && m_db->Execute(sql, kFailOnError)) return true;
  if (m_failedTable.IsEmpty()) m_failedTable = table;
  return false;
}

void clsJcModelDb::KeepDeletedIds(const CString& deleteSql) {
  // "delete * from <table>[ where ...]"
  const CString head = L"delete * from ";
  if (!m_db || deleteSql.Left(head.GetLength()).CompareNoCase(head) != 0) return;
  CString rest = deleteSql.Mid(head.GetLength());
  rest.TrimLeft();
  const int end = rest.Find(L' ');
  const CString table = end < 0 ? rest : rest.Left(end);
  CString name = table;
  name.MakeLower();
  zorDAORecordset rs(m_db.get());
  if (table.IsEmpty() ||
      !rs.Open(dbOpenDynaset, CString(L"select ID from ") + table + (end < 0 ? CString() : rest.Mid(end)) + L" order by ID"))
    return;
  std::deque<long>& freed = m_freedIds[name.GetString()];
  for (; !rs.IsEOF(); rs.MoveNext()) {
    COleVariant id;
    if (!rs.GetFieldValue(L"ID", id)) continue;
    const long long value = id.vt == VT_I8 ? id.llVal : id.vt == VT_I4 ? id.lVal : id.vt == VT_I2 ? id.iVal : -1;
    if (value > 0) freed.push_back(static_cast<long>(value));
  }
  std::sort(freed.begin(), freed.end());
  freed.erase(std::unique(freed.begin(), freed.end()), freed.end());
}

bool clsJcModelDb::Add(zorDAORecordset& rs, const wchar_t* table) {
  CString name = table;
  name.MakeLower();
  const auto freed = m_freedIds.find(name.GetString());
  if (freed != m_freedIds.end() && !freed->second.empty() && rs.GetEditMode() == dbEditAdd) {
    rs.SetFieldValue(L"ID", COleVariant(freed->second.front()));
    freed->second.pop_front();
  }
  if (rs.Update()) return true;
  if (m_failedTable.IsEmpty()) m_failedTable = table;
  return false;
}

bool clsJcModelDb::RunSteps(std::initializer_list<Step> steps) {
  if (!m_db) return false;
  m_failedTable.Empty();
  for (Step step : steps) {
    (this->*step)();
    if (!m_failedTable.IsEmpty()) {
      MessageBoxW(QGetMainhWnd(),
                  CString(QGetLanguageCode() == 1 ? L"A table of the model database could not be written: " : L"模型数据库表写入失败：") + m_failedTable,
                  ModellerCaption(),
                  MB_OK | MB_ICONERROR);
      return false;
    }
  }
  return true;
}

// Every table the model reader rebuilds, in the save's order; the import's column and wall rows are
// edited in place. The ten parameter sections are rewritten last, with the stored values and the
// general block of the plug-in, then the data source and the code-edition options.
bool clsJcModelDb::WriteAll() {
  return RunSteps({&clsJcModelDb::WriteNode, &clsJcModelDb::WriteIwag, &clsJcModelDb::WriteParaNumsCounts,
                   &clsJcModelDb::WriteDefPile, &clsJcModelDb::WriteAppPile, &clsJcModelDb::WriteDefDais,
                   &clsJcModelDb::WriteAppDais, &clsJcModelDb::WriteDefDJ, &clsJcModelDb::WriteAppDJ,
                   &clsJcModelDb::WriteRaftSlab, &clsJcModelDb::WriteHouJiaoDai, &clsJcModelDb::WriteDefFBeam,
                   &clsJcModelDb::WriteAppFBeam, &clsJcModelDb::WriteDefLL, &clsJcModelDb::WriteAppLL,
                   &clsJcModelDb::WriteDefZD, &clsJcModelDb::WriteAppColumn, &clsJcModelDb::WriteDefTJ,
                   &clsJcModelDb::WriteAppTJ, &clsJcModelDb::WriteAppWall, &clsJcModelDb::WriteDefColumn,
                   &clsJcModelDb::WriteLoadRecords, &clsJcModelDb::WriteAssistLine, &clsJcModelDb::WritePointsLoad,
                   &clsJcModelDb::WriteDefRaftY, &clsJcModelDb::WriteRaftYInfo, &clsJcModelDb::WriteParameters,
                   &clsJcModelDb::WriteLoadsFuJiaPoint, &clsJcModelDb::WriteLoadsFuJiaLine});
}

bool clsJcModelDb::WritePileCapModel() {
  return RunSteps({&clsJcModelDb::WriteNode, &clsJcModelDb::WriteIwag, &clsJcModelDb::WriteParaNumsCounts,
                   &clsJcModelDb::WriteAppLL, &clsJcModelDb::WriteDefLL, &clsJcModelDb::WriteAppPile,
                   &clsJcModelDb::WriteDefPile, &clsJcModelDb::WriteAppDais, &clsJcModelDb::WriteDefDais});
}

bool clsJcModelDb::WritePileCapStripDefs() {
  return RunSteps({&clsJcModelDb::WriteDefPile, &clsJcModelDb::WriteAppPile, &clsJcModelDb::WriteDefDais,
                   &clsJcModelDb::WriteAppDais, &clsJcModelDb::WriteDefTJ, &clsJcModelDb::WriteProjFlag});
}

bool clsJcModelDb::WriteGridAndLoads() {
  return RunSteps({&clsJcModelDb::WriteNode, &clsJcModelDb::WriteIwag, &clsJcModelDb::WriteParaNumsCounts,
                   &clsJcModelDb::WritePointsLoad, &clsJcModelDb::WriteLoadRecords,
                   &clsJcModelDb::WriteLoadsFuJiaPoint, &clsJcModelDb::WriteLoadsFuJiaLine});
}

void clsJcModelDb::WriteNode() {
  if (!Exec(L"delete * from node ", L"node")) return;
  const w3nDbGroup* nodes = GetMemberGroup(kKindNode);
  if (nodes == nullptr) return;
  zorDAORecordset rs(m_db.get());
  if (!rs.Open(dbOpenDynaset, L"select * from node order by ID")) {
    m_failedTable = L"node";
    return;
  }
  for (int i = 0; i < nodes->GetCount(); ++i) {
    const auto* node = BlockAs<V_qelAppNode>((*nodes)[i]);
    if (node == nullptr) continue;
    rs.AddNew();
    modeldb::SetDouble(rs, L"X", node->rec.x);
    modeldb::SetDouble(rs, L"Y", node->rec.y);
    modeldb::SetDouble(rs, L"Z", node->rec.z);
    modeldb::SetLong(rs, L"id_old", node->rec.id_old);
    modeldb::SetLong(rs, L"jcAdd", node->rec.jcAdd);
    if (!Add(rs, L"node")) return;
  }
}

void clsJcModelDb::ReadNodes() {
  w3nDataBase* db = w3nDbAdministrator::GetWorkingDataBase();
  w3nDbGroup* nodes = GetMemberGroup(kKindNode, true);
  zorDAORecordset rs(m_db.get());
  if (!rs.Open(dbOpenDynaset, L"select * from node order by ID")) return;
  for (; !rs.IsEOF(); rs.MoveNext()) {
    auto* node = new V_qelAppNode;
    node->rec.x = DbDouble(rs, L"X");
    node->rec.y = DbDouble(rs, L"Y");
    node->rec.z = DbDouble(rs, L"Z");
    node->rec.jcAdd = DbLong(rs, L"jcAdd");
    node->rec.id_old = DbLong(rs, L"id_old");
    nodes->Append(db->AddBlock(node));
  }
}

void clsJcModelDb::WriteIwag() {
  if (!Exec(L"delete * from iwag ", L"iwag") || !Exec(L"delete * from LoadsLine ", L"LoadsLine")) return;
  const w3nDbGroup* grids = GetMemberGroup(kKindGrid);
  if (grids == nullptr) return;
  const w3nDbGroup* nodes = GetMemberGroup(kKindNode);
  const w3nDbGroup* haunches = GetDefinitionGroup(kKindRaftY);
  const w3nDbGroup* rafts = GetMemberGroup(kKindRaft);
  zorDAORecordset lineLoads(m_db.get()), rs(m_db.get());
  if (!lineLoads.Open(dbOpenDynaset, L"select * from LoadsLine order by ID")) {
    m_failedTable = L"LoadsLine";
    return;
  }
  if (!rs.Open(dbOpenDynaset, L"select * from iwag order by ID")) {
    m_failedTable = L"iwag";
    return;
  }
  for (int i = 0; i < grids->GetCount(); ++i) {
    const auto* grid = BlockAs<V_qelAppNet>((*grids)[i]);
    if (grid == nullptr) continue;
    const NetLineData& d = grid->rec;
    rs.AddNew();
    modeldb::SetLong(rs, L"nbg", SaveIn(nodes, d.idStart));
    modeldb::SetLong(rs, L"ned", SaveIn(nodes, d.idEnd));
    modeldb::SetLong(rs, L"ngrid", grid->HasLinkedId() ? SaveIn(nodes, d.idGridNode) : -1);
    modeldb::SetLong(rs, L"lID", i);
    modeldb::SetLong(rs, L"nAxis", d.nAxis);
    modeldb::SetLong(rs, L"nCeng", d.nCeng);
    rs.SetFieldValue(L"cName", COleVariant(L"NO"));
    modeldb::SetLong(rs, L"id_old", grid->id_old);
    modeldb::SetLong(rs, L"jcAdd", d.jcAdd);
    modeldb::SetLong(rs, L"lIDDefY_L", SaveIn(haunches, grid->idDefLeft));
    modeldb::SetLong(rs, L"lIDDefY_R", SaveIn(haunches, grid->idDefRight));
    modeldb::SetLong(rs, L"lIDRaft", rafts != nullptr ? SaveIn(rafts, grid->idRaft) : grid->nRaftNo);
    if (!Add(rs, L"iwag") || !AddLineLoadRows(lineLoads, i, *grid, false)) return;
  }
}

void clsJcModelDb::ReadIwag() {
  w3nDataBase* db = w3nDbAdministrator::GetWorkingDataBase();
  w3nDbGroup* grids = GetMemberGroup(kKindGrid, true);
  const w3nDbGroup* nodes = GetMemberGroup(kKindNode);
  const w3nDbGroup* haunches = GetDefinitionGroup(kKindRaftY);
  const w3nDbGroup* rafts = GetMemberGroup(kKindRaft);
  zorDAORecordset rs(m_db.get());
  if (nodes == nullptr || !rs.Open(dbOpenDynaset, L"select * from iwag  order by ID")) return;
  for (; !rs.IsEOF(); rs.MoveNext()) {
    const long nbg = DbLong(rs, L"nbg"), ned = DbLong(rs, L"ned"), ngrid = DbLong(rs, L"ngrid");
    if (nbg == -1 || ned == -1) continue;
    auto* grid = new V_qelAppNet;
    NetLineData& d = grid->rec;
    d.nAxis = DbLong(rs, L"nAxis");
    d.nCeng = DbLong(rs, L"nCeng");
    d.jcAdd = DbLong(rs, L"jcAdd");
    grid->id_old = DbLong(rs, L"id_old");
    const long left = DbLong(rs, L"lIDDefY_L"), right = DbLong(rs, L"lIDDefY_R");
    if (left != -1 && haunches != nullptr) grid->SetHaunchId(1, (*haunches)[left]);
    if (right != -1 && haunches != nullptr) grid->SetHaunchId(2, (*haunches)[right]);
    grid->nRaftNo = DbLong(rs, L"lIDRaft");
    if (grid->nRaftNo != -1 && rafts != nullptr) grid->idRaft = (*rafts)[grid->nRaftNo];
    d.idStart = (*nodes)[nbg];
    d.idEnd = (*nodes)[ned];
    d.idGridNode = ngrid >= 0 ? (*nodes)[ngrid] : w3nUniqueID::ERR;
    const w3nUniqueID id = grids->Append(db->AddBlock(grid));
    for (const w3nUniqueID& end : {d.idStart, d.idEnd})
      if (auto* node = BlockAs<V_qelAppNode>(end)) node->AddLinkedId(id);
  }
}

void clsJcModelDb::ReadGridNos(int& nStraight, int& nArc) {
  nStraight = nArc = 0;
  zorDAORecordset rs(m_db.get());
  if (!rs.Open(dbOpenDynaset, L"select * from iwag order by ID")) return;
  for (; !rs.IsEOF(); rs.MoveNext()) ++(DbLong(rs, L"ngrid") == -1 ? nStraight : nArc);
}

void clsJcModelDb::WriteDefRaftY() {
  if (!Exec(Format(L"delete * from %s", L"DEF_RaftY"), L"DEF_RaftY")) return;
  const w3nDbGroup* defs = GetDefinitionGroup(kKindRaftY);
  if (defs == nullptr) return;
  zorDAORecordset rs(m_db.get());
  if (!rs.Open(dbOpenDynaset, Format(L"select * from %s order by ID", L"DEF_RaftY"))) return;
  for (int i = 0; i < defs->GetCount(); ++i) {
    const auto* def = BlockAs<V_ClsData_Def_RaftY>((*defs)[i]);
    if (def == nullptr) continue;
    rs.AddNew();
    modeldb::SetLong(rs, L"lID", i);
    modeldb::SetLong(rs, L"B", def->B);
    modeldb::SetLong(rs, L"H", def->H);
    if (!Add(rs, L"DEF_RaftY")) return;
  }
}

void clsJcModelDb::ReadDefRaftY() {
  w3nDataBase* db = w3nDbAdministrator::GetWorkingDataBase();
  zorDAORecordset rs(m_db.get());
  if (!rs.Open(dbOpenDynaset, Format(L"select * from %s order by lID", L"DEF_RaftY"))) return;
  w3nDbGroup* defs = GetDefinitionGroup(kKindRaftY, true);
  for (; !rs.IsEOF(); rs.MoveNext()) {
    auto* def = new V_ClsData_Def_RaftY;
    def->B = DbLong(rs, L"B");
    def->H = DbLong(rs, L"H");
    defs->Append(db->AddBlock(def));
  }
}

void clsJcModelDb::WriteAppPile() {
  if (!Exec(Format(L"delete * from %s where daisflag = -1", L"app_Pile"), L"app_Pile")) return;
  const w3nDbGroup* piles = GetMemberGroup(kKindPile);
  if (piles == nullptr) return;
  const w3nDbGroup* defs = GetDefinitionGroup(kKindPile);
  zorDAORecordset rs(m_db.get());
  if (!rs.Open(dbOpenDynaset, Format(L"select * from %s order by ID", L"app_Pile"))) return;
  for (int i = 0; i < piles->GetCount(); ++i) {
    auto* pile = BlockAs<V_qelAppPile>((*piles)[i]);
    if (pile == nullptr) continue;
    V_ClsData_App_Pile& p = pile->rec;
    p.nDefNo = SaveIn(defs, p.idDef);
    rs.AddNew();
    SetPileColumns(rs, p);
    modeldb::SetLong(rs, L"DaisFlag", -1);
    modeldb::SetLong(rs, L"lNewFlag", 0);
    if (!Add(rs, L"app_Pile")) return;
  }
}

void clsJcModelDb::WriteDefDais() {
  if (!Exec(Format(L"delete * from %s where daisflag <> -1", L"app_Pile"), L"app_Pile")) return;
  // The pile definitions' numbers must be current for the cap piles' "kind".
  WriteDefPile();
  if (!m_failedTable.IsEmpty()) return;
  for (const wchar_t* table : {L"dais_stepH", L"dais_Cir", L"dais_pt", L"DEF_dais"})
    if (!Exec(Format(L"delete * from %s", table), table)) return;
  w3nDbGroup* caps = GetDefinitionGroup(kKindDais);
  if (caps == nullptr) return;
  const w3nDbGroup* pileDefs = GetDefinitionGroup(kKindPile);
  w3nDataBase* db = w3nDbAdministrator::GetWorkingDataBase();
  zorDAORecordset rs(m_db.get()), steps(m_db.get()), circles(m_db.get()), points(m_db.get());
  if (!rs.Open(dbOpenDynaset, Format(L"select * from %s", L"DEF_dais")) ||
      !steps.Open(dbOpenDynaset, Format(L"select * from %s", L"dais_stepH")) ||
      !circles.Open(dbOpenDynaset, Format(L"select * from %s", L"dais_Cir")) ||
      !points.Open(dbOpenDynaset, Format(L"select * from %s", L"dais_pt")))
    return;
  for (int i = 0; i < caps->GetCount(); ++i) {
    auto* def = BlockAs<V_ClsData_Def_Dais>((*caps)[i]);
    if (def == nullptr) continue;
    def->lID = static_cast<std::uint32_t>(i);
    rs.AddNew();
    modeldb::SetLong(rs, L"lID", i);
    modeldb::SetLong(rs, L"ns", def->ns);
    modeldb::SetLong(rs, L"means", def->means);
    modeldb::SetLong(rs, L"nstep", def->nstep);
    modeldb::SetLong(rs, L"npile", def->GetPileCount());
    modeldb::SetLong(rs, L"DaisFlag", i);
    modeldb::SetLong(rs, L"ecx", def->ecx);
    modeldb::SetLong(rs, L"ecy", def->ecy);
    if (!Add(rs, L"DEF_dais")) return;
    const int nstep = std::clamp(def->nstep, 0, 3);
    for (int j = 0; j < nstep; ++j) {
      steps.AddNew();
      modeldb::SetLong(steps, L"H", def->H[static_cast<std::size_t>(j)]);
      modeldb::SetLong(steps, L"DaisFlag", i);
      modeldb::SetLong(steps, L"nstep", j);
      if (!Add(steps, L"dais_stepH")) return;
    }
    zorDAORecordset capPiles(m_db.get());
    if (!capPiles.Open(dbOpenDynaset, Format(L"select * from %s where DaisFlag = %ld order by ID", L"app_Pile", i)))
      return;
    for (V_ClsData_App_Pile& p : def->piles) {
      if (db->GetBlock(p.idDef) == nullptr) continue;  // its definition is gone
      p.nDefNo = SaveIn(pileDefs, p.idDef);
      capPiles.AddNew();
      SetPileColumns(capPiles, p);
      modeldb::SetLong(capPiles, L"DaisFlag", i);
      if (!Add(capPiles, L"app_Pile")) return;
    }
    for (int j = 0; j < nstep; ++j) {
      if (def->ns != 0) {
        for (const auto& pt : def->outline[static_cast<std::size_t>(j)]) {
          points.AddNew();
          modeldb::SetDouble(points, L"x", pt.x);
          modeldb::SetDouble(points, L"y", pt.y);
          modeldb::SetDouble(points, L"z", pt.z);
          modeldb::SetLong(points, L"nstep", j);
          modeldb::SetLong(points, L"DaisFlag", i);
          if (!Add(points, L"dais_pt")) return;
        }
      } else {
        circles.AddNew();
        modeldb::SetDouble(circles, L"D", def->D[static_cast<std::size_t>(j)]);
        modeldb::SetLong(circles, L"DaisFlag", i);
        if (!Add(circles, L"dais_Cir")) return;
      }
    }
  }
}

void clsJcModelDb::ReadDefDais(const wchar_t* sql, std::list<V_ClsData_Def_Dais*>& out) {
  zorDAORecordset rs(m_db.get());
  if (!rs.Open(dbOpenDynaset, sql)) return;
  for (; !rs.IsEOF(); rs.MoveNext()) {
    auto* def = new V_ClsData_Def_Dais;
    def->lID = static_cast<std::uint32_t>(DbLong(rs, L"lID"));
    def->ns = DbLong(rs, L"ns");
    def->means = DbLong(rs, L"means");
    def->nstep = std::min(DbLong(rs, L"nstep"), 3L);
    def->npile = DbLong(rs, L"npile");
    def->ecx = DbLong(rs, L"ecx");
    def->ecy = DbLong(rs, L"ecy");
    const long f = DbLong(rs, L"DaisFlag");
    zorDAORecordset steps(m_db.get());
    if (steps.Open(dbOpenDynaset, Format(L"select * from %s where DaisFlag = %ld order by ID", L"dais_stepH", f)))
      for (int j = 0; !steps.IsEOF() && j < 3; steps.MoveNext(), ++j)
        def->H[static_cast<std::size_t>(j)] = std::max(DbLong(steps, L"H"), 100L);
    zorDAORecordset piles(m_db.get());
    if (piles.Open(dbOpenDynaset, Format(L"select * from %s where DaisFlag = %ld order by ID", L"app_Pile", f)))
      for (; !piles.IsEOF(); piles.MoveNext()) {
        V_ClsData_App_Pile p;
        p.x = DbDouble(piles, L"x");
        p.y = DbDouble(piles, L"y");
        p.z = DbDouble(piles, L"z");
        p.ang = DbDouble(piles, L"ang");
        p.nDefNo = DbLong(piles, L"kind");
        p.NIK = DbLong(piles, L"NIK");
        p.fKn = DbDouble(piles, L"fKn");
        p.fKm = DbDouble(piles, L"fKm");
        p.fALFQ = DbDouble(piles, L"fALFQ");
        p.dLength = DbDouble(piles, L"idaispilelen");
        p.idDef = FindIdByDefNo(kKindPile, p.nDefNo);
        def->AddPile(p);
      }
    if (def->ns != 0) {
      for (int j = 0; j < def->nstep; ++j) {
        CString q;
        q.Format(L"select * from %s where DaisFlag = %ld and nstep = %ld order by ID", L"dais_pt", f,
                 static_cast<long>(j));
        zorDAORecordset pts(m_db.get());
        if (!pts.Open(dbOpenDynaset, q)) continue;
        for (; !pts.IsEOF(); pts.MoveNext())
          def->outline[static_cast<std::size_t>(j)].push_back(
              {DbDouble(pts, L"x"), DbDouble(pts, L"y"), DbDouble(pts, L"z")});
      }
    } else {
      zorDAORecordset cir(m_db.get());
      if (cir.Open(dbOpenDynaset, Format(L"select * from %s where DaisFlag = %ld order by ID", L"dais_Cir", f)))
        for (int j = 0; !cir.IsEOF() && j < 3; cir.MoveNext(), ++j) def->D[static_cast<std::size_t>(j)] = DbDouble(cir, L"D");
    }
    // A definition the superstructure import wrote: a regular polygon whose edges differ becomes a
    // polygon. Its stored outlines are kept.
    if (g_ProjectFlag == 1) def->CheckRegularPolygon();
    out.push_back(def);
  }
}

void clsJcModelDb::WriteAppDais() {
  if (!Exec(Format(L"delete * from %s", L"app_dais"), L"app_dais")) return;
  const w3nDbGroup* caps = GetMemberGroup(kKindDais);
  if (caps == nullptr) return;
  const w3nDbGroup* defs = GetDefinitionGroup(kKindDais);
  const w3nDbGroup* nodes = GetMemberGroup(kKindNode);
  zorDAORecordset rs(m_db.get());
  if (!rs.Open(dbOpenDynaset, Format(L"select * from %s", L"app_dais"))) return;
  for (int i = 0; i < caps->GetCount(); ++i) {
    auto* cap = BlockAs<V_qelAppDais>((*caps)[i]);
    if (cap == nullptr) continue;
    const V_ClsData_App_Dais& r = cap->rec;
    cap->nDefNo = SaveIn(defs, r.idDef);
    rs.AddNew();
    modeldb::SetLong(rs, L"kind", cap->nDefNo);
    modeldb::SetLong(rs, L"nj", SaveIn(nodes, r.idNode));
    modeldb::SetDouble(rs, L"ex", r.ex);
    modeldb::SetDouble(rs, L"ey", r.ey);
    modeldb::SetDouble(rs, L"ang", r.ang);
    modeldb::SetLong(rs, L"nMarkCho", r.nMarkCho);
    modeldb::SetDouble(rs, L"idaispilelen", r.idaispilelen);
    modeldb::SetDouble(rs, L"dBotElevat", r.dBotElevat);
    modeldb::SetLong(rs, L"isBGAbs", r.isBGAbs);
    SetBearingColumns(rs, r);
    // Base elevation: the column bottom at the cap's node (mm).
    modeldb::SetDouble(rs, L"baseZ", cap->GetBaseElevation());
    if (!Add(rs, L"app_dais")) return;
  }
}

void clsJcModelDb::ReadAppDais(const wchar_t* sql, std::list<V_qelAppDais*>& out) {
  const w3nDbGroup* nodes = GetMemberGroup(kKindNode);
  const int nodeCount = nodes ? nodes->GetCount() : 0;
  zorDAORecordset rs(m_db.get());
  if (!rs.Open(dbOpenDynaset, sql)) return;
  for (; !rs.IsEOF(); rs.MoveNext()) {
    const long nj = DbLong(rs, L"nj");
    if (nj >= nodeCount) continue;
    auto* cap = new V_qelAppDais;
    V_ClsData_App_Dais& r = cap->rec;
    cap->nDefNo = DbLong(rs, L"kind");
    r.idNode = (*nodes)[nj];
    r.ex = DbDouble(rs, L"ex");
    r.ey = DbDouble(rs, L"ey");
    r.ang = DbDouble(rs, L"ang");
    r.nMarkCho = DbLong(rs, L"nMarkCho");
    r.idaispilelen = DbDouble(rs, L"idaispilelen");
    r.dBotElevat = DbDouble(rs, L"dBotElevat");
    r.isBGAbs = DbLong(rs, L"isBGAbs");
    r.padd = DbDouble(rs, L"padd");
    r.fk = DbDouble(rs, L"fk");
    r.amb = DbDouble(rs, L"amb");
    r.amd = DbDouble(rs, L"amd");
    r.fk_dd = DbDouble(rs, L"fk_dd");
    r.hsoil_dd = DbDouble(rs, L"HSoil_dd");
    out.push_back(cap);
  }
}

CString clsJcModelDb::ReadPathFromVer() {
  zorDAORecordset rs(m_db.get());
  if (!rs.Open(dbOpenDynaset, L"select * from ver") || rs.IsEOF()) return CString();
  COleVariant v;
  if (rs.GetFieldValue(L"strPath", v) && v.vt == VT_BSTR) return CString(v.bstrVal);
  return CString();
}

long clsJcModelDb::ReadProjFlag() {
  zorDAORecordset rs(m_db.get());
  if (!rs.Open(dbOpenDynaset, L"select * from ver") || rs.IsEOF()) return 0;
  return DbLong(rs, L"projflag");
}
