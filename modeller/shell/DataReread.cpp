// The data re-read of session/DataReread.h: the model rebuilt from the host project's database.
#include "session/DataReread.h"

#include "dao/CalParaRanges.h"
#include "dao/ColumnRanges.h"
#include "dao/DbRows.h"
#include "dao/zorDAODatabase.h"
#include "dao/zorDAORecordset.h"
#include "data/CalParaRecords.h"
#include "data/LoadZhuHeItem.h"
#include "entities/MemberEntities.h"
#include "data/MemberGroups.h"
#include "tables/ReadModelIntoDrawing.h"
#include "data/clsJcModelDb.h"
#include "data/clsSerialize.h"
#include "entities/EntityServices.h"
#include "entities/DefinitionServices.h"
#include "entities/UpperMembers.h"
#include "entities/FoundationEntities.h"
#include "entities/RaftEntities.h"
#include "data/V_ClsData_Def_FBeam.h"
#include "data/V_ClsData_Def_ZD.h"
#include "entities/FoundationServices.h"
#include "framework/CommandFunc.h"
#include "hostapi/VezaHost.h"
#include "import/CarryOver.h"
#include "import/ForeignModelConversion.h"
#include "import/SuperstructureImport.h"
#include "import/UpperImportDriver.h"
#include "import/UpperResultsFile.h"
#include "loads/LoadSources.h"
#include "loads/LoadZhuHeSettings.h"
#include "loads/LoadZhuHeTables.h"
#include "precalc/CalObjectArray.h"
#include "session/ModellerGlobals.h"
#include "session/ModuleState.h"
#include "session/ProjectPaths.h"
#include "shell/ProjectSave.h"
#include "superstructure/QELCad.h"
#include "superstructure/qelCadNewData.h"
#include "w3n/w3nInterfaceMgr.h"
#include "winapi/FileApi.h"
#include "winapi/Profile.h"
#include "winapi/WinUser.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The combination factors of the settings file start again from their defaults. False when the file
// could not be written (the command fails with the system's reason).
bool RewriteCombinationFactors() {
  LoadCombFactors factors;
  if (WritePrivateProfileStringW(L"LoadZhuHe", nullptr, nullptr, g_SettingsIniPath)) {
    ReadCombinationFactors(g_SettingsIniPath, factors);
    if (WriteCombinationFactors(g_SettingsIniPath, factors)) return true;
  }
  FailSettingsWrite(g_SettingsIniPath);
  return false;
}

bool FileExists(const wchar_t* path) {
  const DWORD a = GetFileAttributesW(path);
  return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY);
}

void RefuseUnreadSuperstructure(const CString& path) {
  const int line = qelGetProjectErrorLine();
  CString text;
  if (QGetLanguageCode() == 1) {
    if (line > 0)
      text.Format(L"The superstructure file \"%s\" cannot be read at line %d: the data were not re-read, the model "
                  L"database and the model file are unchanged",
                  path.GetString(), line);
    else
      text.Format(L"The superstructure file \"%s\" is empty or cannot be read: the data were not re-read, the model "
                  L"database and the model file are unchanged",
                  path.GetString());
  } else if (line > 0) {
    text.Format(L"上部结构文件“%s”第%d行有误，未重读数据，模型数据库和模型文件未改动", path.GetString(), line);
  } else {
    text.Format(L"上部结构文件“%s”是空的或无法读取，未重读数据，模型数据库和模型文件未改动", path.GetString());
  }
  CommandFunc::RefPrint(text.GetString());
}

// A refusal of the re-read: what is wrong with the file, then that nothing was written.
void PrintRereadRefusal(bool english, const CString& what) {
  CommandFunc::RefPrint((what + (english ? L": the data were not re-read, the model database and the model file are unchanged"
                                         : L"，未重读数据，模型数据库和模型文件未改动"))
                            .GetString());
}

// A file that reads record by record but is cut short (no columns, no storeys) would import as an
// empty structure over the model: refused with the reason, before anything is written.
bool RefuseIncompleteSuperstructure(const CString& path, const qelND::CQelDataProject& project) {
  const bool english = QGetLanguageCode() == 1;
  const std::wstring why = qelND::IncompleteProject(project, english);
  if (why.empty()) return false;
  CString text;
  if (english)
    text.Format(L"The superstructure file \"%s\" is not whole (%s)", path.GetString(), why.c_str());
  else
    text.Format(L"上部结构文件“%s”不完整（%s）", path.GetString(), why.c_str());
  PrintRereadRefusal(english, text);
  return true;
}

// A model database that lacks columns its readers need would read as 0 in each (every cap on
// node 0), one with a text where a number is read (a load of '12OO' for 1200) as 0 there, and be
// written back so; a damaged one would lose what follows the damage: refused, naming the fault,
// before anything is written.
// The first stored parameter of "CalPara" outside the range its meaning allows ("" when none): read
// as it stands it would be analysed (a water weight of -9.8) and written back (a level "nan").
CString CalParaRangeFault(const CString& path) {
  zorDAODatabase db;
  if (!FileExists(path.GetString()) || !db.Open(path, L"", L"")) return CString();
  const CString fault = dbrows::FirstValueOutOfRange(db);
  db.Close();
  return fault;
}

bool RefuseMissingColumns(const CString& path) {
  CString templatePath, copyPath;
  TemplateAndCopyPaths(1, templatePath, copyPath);
  const PreviousModelFaults faults = CheckPreviousModel(path, templatePath);
  const bool english = QGetLanguageCode() == 1;
  CString what;
  if (faults.damaged) {
    what = english ? L"it is damaged" : L"已损坏";
  } else if (!faults.missing.empty()) {
    what = dbrows::MissingColumnsText(faults.missing, english);
  } else if (!faults.unreadable.empty()) {
    for (const auto& [cell, id] : faults.unreadable) {
      CString one;
      if (english)
        one.Format(L"%stable \"%s\" row ID %ld column \"%s\" holds no number", what.IsEmpty() ? L"" : L"; ",
                   cell.first.c_str(), id, cell.second.c_str());
      else
        one.Format(L"%s表\"%s\"ID为%ld的行的列\"%s\"不是有效数值", what.IsEmpty() ? L"" : L"；", cell.first.c_str(), id,
                   cell.second.c_str());
      what += one;
    }
  } else if (!(what = CalParaRangeFault(path)).IsEmpty()) {
    PrintRereadRefusal(english, what);
    return true;
  } else {
    return false;
  }
  CString text;
  if (english)
    text.Format(L"The model database \"%s\" cannot be read (%s)", path.GetString(), what.GetString());
  else
    text.Format(L"模型数据库“%s”%s", path.GetString(), what.GetString());
  PrintRereadRefusal(english, text);
  return true;
}

}  // namespace

namespace {

const wchar_t* const kEditionZh[3] = {L"中国规范", L"欧洲规范EC2", L"ACI 318M-14"};
const wchar_t* const kEditionEn[3] = {L"the Chinese codes", L"Eurocode 2", L"ACI 318M-14"};

// The defaults of `to` taken in place of the table of `from` (its defaults when fromDefaults).
void PrintDefaultsTaken(int from, int to, bool fromDefaults) {
  static const wchar_t* const grade[3] = {L"HRB400", L"B500", L"G60"};
  static const wchar_t* const ratio[3] = {L"0.15%", L"0", L"0"};
  if (from < 0 || from > 2 || to < 0 || to > 2) return;
  CString text;
  if (QGetLanguageCode() == 1)
    text.Format(L"The material table of the model belonged to %s: the defaults of %s are taken (bars and stirrups "
                L"%s, minimum ratio %s), no materials having been set for it; the table of %s%s is kept and comes "
                L"back under it; set them again with the parameters if other values are meant",
                kEditionEn[from], kEditionEn[to], grade[to], ratio[to], kEditionEn[from],
                fromDefaults ? L" (its defaults)" : L"");
  else
    text.Format(L"模型的材料表是按%s设置的，已改为%s的默认材料（主筋、箍筋%s，最小配筋率%s），此前未按%s设置过材料；"
                L"%s%s已保留，改回该规范时取回；如需其他材料请在参数中重新设置",
                kEditionZh[from], kEditionZh[to], grade[to], ratio[to], kEditionZh[to],
                fromDefaults ? kEditionZh[from] : (CString(L"按") + kEditionZh[from]).GetString(),
                fromDefaults ? L"的材料表（其默认材料）" : L"设置的材料");
  CommandFunc::RefPrint(text.GetString());
}

}  // namespace

// The material table of a model made under another edition replaced by this edition's defaults: none was
// set for it; the other edition's table is kept for it.
void PrintMaterialDefaultsTaken(int from, int to) { PrintDefaultsTaken(from, to, false); }

void PrintMaterialEditionChange(const KeptMaterialTables& kept, int from, int to, bool takenBack) {
  const bool fromDefaults = from >= 0 && from <= 2 && IsEditionDefaultMaterialTable(kept.rows[from], from);
  // A table kept for `to` that holds its defaults was never set: said as the defaults.
  if (!takenBack || IsEditionDefaultMaterialTable(g_MaterialRows, to)) {
    PrintDefaultsTaken(from, to, fromDefaults);
    return;
  }
  if (from < 0 || from > 2 || to < 0 || to > 2) return;
  // The raft's row as the example of what came back: its concrete as the edition names it, its main bars.
  const MemberMaterialRow& raft = g_MaterialRows[4];
  CString concrete, bars;
  concrete.Format(to == 0 ? L"C%g" : to == 1 ? L"fck %g" : L"fc' %g", raft.nBetonLevel);
  GetRebarGradeName(raft.nSteelLevel, bars);
  CString text;
  if (QGetLanguageCode() == 1)
    text.Format(L"The material table of the model belonged to %s: the table set earlier for %s is taken back (raft "
                L"%s, main bars %s); the table of %s%s is kept",
                kEditionEn[from], kEditionEn[to], concrete.GetString(), bars.GetString(), kEditionEn[from],
                fromDefaults ? L" (its defaults)" : L"");
  else
    text.Format(L"模型的材料表是按%s设置的，已取回此前按%s设置的材料（筏板%s，主筋%s）；%s%s已保留",
                kEditionZh[from], kEditionZh[to], concrete.GetString(), bars.GetString(),
                fromDefaults ? kEditionZh[from] : (CString(L"按") + kEditionZh[from]).GetString(),
                fromDefaults ? L"的材料表（其默认材料）" : L"设置的材料");
  CommandFunc::RefPrint(text.GetString());
}

namespace {

// The combinations the model database held before a read, against those the read left: a line
// when the generated table replaced other rows (in number or in any factor).
std::vector<LoadZhuHeItem> StoredCombinations(const CString& path) {
  std::vector<LoadZhuHeItem> rows;
  if (!FileExists(path.GetString())) return rows;
  clsJcModelDb db;
  if (db.Open(path, 0)) {
    db.ReadLoadZhuHe(rows);
    db.Close();
  }
  return rows;
}

bool StoredMaterialTable(const CString& path) {
  if (!FileExists(path.GetString())) return false;
  clsJcModelDb db;
  bool held = false;
  if (db.Open(path, 0)) {
    db.ReadMaterialEdition(&held);
    db.Close();
  }
  return held;
}

bool SameCombinations(const std::vector<LoadZhuHeItem>& a, const std::vector<LoadZhuHeItem>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t r = 0; r < a.size(); ++r)
    for (int k = 0; k < LoadZhuHeItem::kCases; ++k)
      if (std::fabs(a[r].XiShu1[k] - b[r].XiShu1[k]) > 1e-6 || std::fabs(a[r].XiShu2[k] - b[r].XiShu2[k]) > 1e-6 ||
          a[r].nFuHao[k] != b[r].nFuHao[k])
        return false;
  return true;
}

void PrintCombinationsReplaced(const std::vector<LoadZhuHeItem>& before, const std::vector<LoadZhuHeItem>& after) {
  if (before.empty() || SameCombinations(before, after)) return;
  CString text;
  if (QGetLanguageCode() == 1)
    text.Format(L"The %d load combinations of the model were replaced by the %d generated for the code in use; edit "
                L"them again with the parameters if others are meant",
                static_cast<int>(before.size()), static_cast<int>(after.size()));
  else
    text.Format(L"模型原有的%d个荷载组合已由按当前规范生成的%d个组合代替；如需其他组合请在参数中重新设置",
                static_cast<int>(before.size()), static_cast<int>(after.size()));
  CommandFunc::RefPrint(text.GetString());
}

}  // namespace

int CheckSuperstructureResults() {
  const int mode = qelGetSPara(101);
  if (mode == 10110 || mode == 10111)
    return FileExists(L".\\$BRKW\\中间数据\\dsnjc.data") || FileExists(L".\\$BRKW\\中间数据\\dsnjc.txt") ? 2 : -2;
  return FileExists(L".\\中间数据\\dsnjc.data") || FileExists(L".\\中间数据\\dsnjc.txt") ? 1 : 0;
}

void RemoveSuperstructureImports() {
  w3nDataBase* db = w3nDbAdministrator::GetWorkingDataBase();
  std::vector<w3nUniqueID> rafts;
  if (const w3nDbGroup* g = GetMemberGroup(kKindRaft))
    for (const w3nUniqueID& id : g->Members())
      if (const auto* raft = BlockAs<V_qelAppRaft>(id); raft != nullptr && raft->rec.idUp > 0) rafts.push_back(id);
  if (!rafts.empty()) {
    w3nDbGroup* g = GetMemberGroup(kKindRaft);
    g->OpenforWrite(true, true);
    for (const w3nUniqueID& id : rafts) {
      if (auto* raft = BlockAs<V_qelAppRaft>(id)) raft->Erase();
      db->EraseBlock(id);
    }
    g->Close();
  }
  std::vector<w3nUniqueID> beamDefs;
  if (const w3nDbGroup* g = GetDefinitionGroup(kKindFBeam))
    for (const w3nUniqueID& id : g->Members())
      if (const auto* d = BlockAs<V_ClsData_Def_FBeam>(id); d != nullptr && d->idUp > 0) beamDefs.push_back(id);
  if (!beamDefs.empty()) {
    w3nDbGroup* g = GetDefinitionGroup(kKindFBeam);
    g->OpenforWrite(true, true);
    for (const w3nUniqueID& id : beamDefs) {
      EraseEntitiesOfDef(kKindFBeam, id);
      db->EraseBlock(id);
    }
    g->Close();
  }
  std::vector<w3nUniqueID> pierDefs;
  if (const w3nDbGroup* g = GetDefinitionGroup(kKindPier))
    for (const w3nUniqueID& id : g->Members())
      if (const auto* d = BlockAs<V_ClsData_Def_ZD>(id); d != nullptr && d->idUp > 0) pierDefs.push_back(id);
  if (!pierDefs.empty()) {
    w3nDbGroup* g = GetDefinitionGroup(kKindPier);
    g->OpenforWrite(true, true);
    // The columns are the superstructure's and stay; only the piers they carried go.
    if (const w3nDbGroup* columns = GetMemberGroup(kKindPier))
      for (const w3nUniqueID& id : columns->Members())
        if (auto* column = BlockAs<V_qelAppColumn>(id);
            column != nullptr && std::find(pierDefs.begin(), pierDefs.end(), column->rec.idPierDef) != pierDefs.end()) {
          column->OpenforWrite(true, true);
          column->ClearPier();
          column->Close();
        }
    for (const w3nUniqueID& id : pierDefs) db->EraseBlock(id);
    g->Close();
  }
}

int ReloadUpperData(int mode, int bWriteCombFactors) {
  return mode == 1 || mode == 3 ? RereadData(mode, bWriteCombFactors) : 0;
}

void KeepStoredCombinationSource() {
  if (!g_CurDbName.IsEmpty()) return;
  wchar_t buffer[1024] = {};
  if (!qelGetPrjName(buffer, 1024) || buffer[0] == 0) return;
  clsJcModelDb stored;
  JCData_DataSource source;
  if (stored.Open(FolderOf(CString(buffer)) + L"\\Dravo_0.MDB", 0) && stored.ReadDataSource(source))
    g_DataSource.SetItemNeedLoad(2, source.IsItemNeedLoad(2));
}

int RereadData(int kind, int bWriteCombFactors) {
  if (kind < 1 || kind > 3) return 0;
  g_nDataVersion = kCurrentDataVersion;
  QShowPropertyWnd(0);
  wchar_t buffer[1024] = {};
  // Without the superstructure's "<project>.qel" an import would drop every superstructure node.
  if (!qelGetPrjName(buffer, 1024) || buffer[0] == 0 || !FileExists((CString(buffer) + L".qel").GetString())) {
    const bool en = QGetLanguageCode() == 1;
    MessageBoxW(QGetMainhWnd(),
                en ? L"The project folder holds no superstructure file \"<project>.qel\": name a folder that holds one "
                     L"with veza --project FOLDER (its format: docs/FORMATS.md, \"Superstructure file\")."
                   : L"工程文件夹中没有上部结构文件“<工程名>.qel”：请用 veza --project 文件夹 指定含该文件的工程"
                     L"（文件格式见 docs/FORMATS.md“Superstructure file”一节）。",
                en ? L"Read the model" : L"重读数据", MB_ICONEXCLAMATION);
    return 0;
  }
  // A superstructure file that does not read whole would import as an empty structure over the model:
  // nothing is touched (its reader's box named the line).
  if (GetProjPtr() == nullptr) {
    RefuseUnreadSuperstructure(CString(buffer) + L".qel");
    return 0;
  }
  if (RefuseIncompleteSuperstructure(CString(buffer) + L".qel", *GetProjPtr())) return 0;
  // So is a text form of the loads with bad lines (each printed with its number).
  if (kind != 2 && !CheckUpperResultsText()) return 0;
  // The converter of kind 3 replaces the database; the others read it.
  if (kind != 3) {
    const CString inFolder = FolderOf(CString(buffer)) + L"\\Dravo_0.MDB";
    if (RefuseMissingColumns(inFolder)) return 0;
    if (!g_CurDbName.IsEmpty() && g_CurDbName.CompareNoCase(inFolder) != 0 && RefuseMissingColumns(g_CurDbName))
      return 0;
  }
  // The model database is written from here on: the results of the analysis plug-in are marked
  // as of an earlier model first, as a save marks them.
  NotifyZoroZariFileChange();
  // The switch as it stood before: the parameters below start again from their defaults.
  const int read3D = g_JcPara.nRead3D;
  const CString project = buffer;
  SetModelName(project);
  const CString folder = FolderOf(project);
  // The drawing goes to the old database before the import replaces it; a drawing without nodes
  // (nothing opened yet) would only empty the tables the model reader is about to read.
  // The user's parameters of the old database go over the import's; a fresh re-read keeps what
  // the import stored.
  const int combinationMode = kind == 2 ? 2 : kind == 1 && CheckSuperstructureResults() == -2 ? 0 : 1;
  const bool fresh = g_CurDbName.IsEmpty() || kind == 3;
  const int edition = QGetBuildingCodeType();
  StandardOptionRec options;
  CalParaSet params;
  LoadXiShuRec factors;
  int liveType = 0, columnMoments = 0;
  double liveFactor = 1.0;
  bool oldRead = false;
  int materialEdition = edition;
  bool heldMaterials = false;
  KeptMaterialTables keptMaterials;
  // The old database as it was before the drawing is written into it: put back when the import
  // fails, so that a refused import leaves it byte for byte.
  std::wstring kept;
  struct KeptCopy {
    std::wstring& copy;
    ~KeptCopy() {
      if (!copy.empty()) RemoveTempFile(copy.c_str());
    }
  } keptCopy{kept};
  if (!fresh) {
    clsJcModelDb old;
    if (old.Open(g_CurDbName, 0)) {
      ResetGlobalParameters();
      old.ReadCalPara(1, params);
      old.ReadLoadXiShu(factors, liveType, liveFactor, columnMoments);
      old.ReadDataSource(g_DataSource);
      materialEdition = old.ReadMaterialEdition(&heldMaterials);
      old.ReadKeptMaterials(keptMaterials);
      if (edition == 1 || edition == 2) old.ReadStandardOption(options);
      liveType = 0;
      oldRead = true;
      // What the superstructure brought comes again from the import below.
      BeginEditEntityNested();
      RemoveSuperstructureImports();
      EndEditEntityNested();
      if (HasNodes()) {
        kept = TempPathBeside(g_CurDbName.GetString());
        if (kept == g_CurDbName.GetString() || !CopyFileW(g_CurDbName, kept.c_str(), FALSE)) kept.clear();
      }
      const bool written = !HasNodes() || old.WriteAll();
      old.Close();
      if (!written) return 0;
    }
  }
  UpperFoundationMembers holder;
  UpperMemberSet members;
  UpperColumnBraceReader reader;
  reader.nRead3D = read3D;
  reader.members = &members;
  SetWorkFolder(folder);
  // A SAP2000 model: its converter first, then whatever its folder's database holds is taken over.
  if (kind == 3) {
    ImportSap2000Model();
    ReloadConvertedModel();
  }
  const std::vector<LoadZhuHeItem> combinationsBefore = StoredCombinations(folder + L"\\Dravo_0.MDB");
  // A database that held no material table gets this edition's from the import: nothing to keep for another.
  const bool materialsBefore = oldRead || StoredMaterialTable(folder + L"\\Dravo_0.MDB");
  if (!ImportUpperStructure(kind, &reader, &holder)) {
    if (!kept.empty() && ReplaceFileWithTemp(kept.c_str(), g_CurDbName)) kept.clear();
    return 0;
  }
  ClearCalObjectArray();
  clsJcModelDb db;
  if (!db.Open(folder + L"\\Dravo_0.MDB", 1)) return 0;
  if (!oldRead) {
    ResetGlobalParameters();
    if (fresh) SetMaterialDefaultsOfEdition(edition);
    db.ReadCalPara(1, params);
    materialEdition = db.ReadMaterialEdition(&heldMaterials);
    heldMaterials = heldMaterials && materialsBefore;
    db.ReadKeptMaterials(keptMaterials);
    if (edition == 1 || edition == 2) db.ReadStandardOption(options);
  }
  // Materials of another edition (grades, minimum ratios) go as the combinations go: the edition's
  // defaults, with a line saying so.
  // The table of another edition is kept for it, and one kept for this edition comes back.
  const bool knownEdition = edition >= 0 && edition <= 2;
  if (heldMaterials && knownEdition && materialEdition != edition)
  {
    const bool takenBack = SwitchMaterialEdition(keptMaterials, materialEdition, edition);
    PrintMaterialEditionChange(keptMaterials, materialEdition, edition, takenBack);
  }
  if (HasNodes()) db.WriteDefRaftY();
  SetWorkFolder(folder);
  ClearDrawingState();
  DeleteWorkingCopy();
  CallDeleteAllResultFile();
  if (bWriteCombFactors && !RewriteCombinationFactors()) {
    db.Close();
    return 0;
  }
  BeginEditEntityNested();
  ReadModelIntoDrawing(db);
  // The superstructure's base columns and braces, and the brace tables written from them.
  if (read3D != 0) {
    BuildColumnAndBraceEntities(members);
    db.WriteDefBrace();
    db.WriteAppBrace();
  }
  // Definitions converted by the reader go back with the flag cleared.
  if (g_ProjectFlag == 1) {
    g_ProjectFlag = 0;
    if (!db.WritePileCapStripDefs()) {
      EndEditEntityNested();
      db.Close();
      return 0;
    }
  }
  // The superstructure's own rafts and foundation beams.
  UpperFoundationSet foundations;
  TakeHeldFoundations(holder, foundations);
  BuildFoundationEntities(foundations);
  db.ReadZiDingYiName();
  // Walls, columns and piles reach down to the foundations as now read.
  UpdateAllRafts();
  RefreshBeamAndStripEntities(1);
  UpdateLinkedMembersOfGroup();
  EndEditEntityNested();
  CommandFunc::RunCommand(L"zoomall");
  if (fresh && !holder.mainSlabs.empty()) params.raft.fDEEP_BEAMH = 0;
  else if (fresh && (CheckSuperstructureResults() == 2 || CheckSuperstructureResults() == -2)) params.raft.fDEEP_BEAMH = 0.5;
  if (g_nRaftSwitch == 0) params.raft.ITAT = 0;
  if (!db.WriteCalPara(params)) {
    db.Close();
    return 0;
  }
  db.WriteDataSource(g_DataSource);
  if (knownEdition) db.WriteMaterialEdition(edition);
  db.WriteKeptMaterials(keptMaterials);
  if (edition == 1 || edition == 2) db.WriteStandardOption(options);
  if (oldRead) db.WriteLoadXiShu(factors, liveType, liveFactor, columnMoments);
  PrepareLoadCombinations(combinationMode, db);
  // Under the Eurocode and US editions the edition's table replaces the generated one.
  if (!g_DataSource.IsNotLoadCombByJC()) {
    if (edition == 1) RegenerateLoadZhuHeEU(combinationMode, db);
    else if (edition == 2) RegenerateLoadZhuHeUS(combinationMode, db);
  }
  {
    std::vector<LoadZhuHeItem> after;
    db.ReadLoadZhuHe(after);
    PrintCombinationsReplaced(combinationsBefore, after);
  }
  db.Close();
  w3nInterfaceMgr::Regen();
  EnableModelElements(1);
  SelectPluginTextStyle();
  // The work plane at the first node's elevation, the plan shown, no undo back into the old model.
  w3nInterfaceMgr::SetWorkPlane(GetNodeBaseElevation());
  w3nInterfaceMgr::RunCmdFromName(L"TopView");
  g_ModelModified = 1;
  g_ModelFileUnread = 0;  // the drawing is the model database's again
  // The columns and walls stretched to their foundations belong to the read: no undo step takes
  // them back.
  w3nInterfaceMgr::RunCmdFromName(L"dravo_auto_stretch");
  w3nInterfaceMgr::ClearUndoData();
  return 1;
}
