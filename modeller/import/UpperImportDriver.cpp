// The superstructure import's driver: reads the project's superstructure and its loads, keeps what the
// old model database held of the foundation, and writes a new "Dravo_0.MDB" from the template.
//
// Layer  modeller/import: above edit, ops, dlg, precalc (the previous model, parameters, combinations),
//        tables, loads, entities, data and session; called by the data re-read "dravo_read"
//        (shell/DataReread.cpp).
// In     the import mode (1 normal, 2 loads of ".\中间数据\dsnjcd.data", 3 a converted model), the column
//        and brace reader and the holder of the superstructure's foundation members; the superstructure
//        "<name>.qel" and its results file "中间数据\dsnjc.data"; the old model database (g_ExistingModel);
//        the data source g_DataSource, the preliminary combinations g_PreCalLoadComb, the folders g_WorkPath
//        and g_strInstallDataFolder (template "ZIZAZEDU.mdb").
// Out    the new model database, written whole in a copy beside the old one that replaces it only when no
//        writer failed; else the old file stays and a message says why. True when the new one is in place.
// Sets   g_UpperImport (mode, holder; the import context of every stage), g_LoadCaseUsed (a converted model);
//        the stages fill the context's arrays, freed at the end with the previous model's.
// Steps  (RunUpperImport) a converted model: only "Load_Chose" rewritten. Else:
//        1. import defaults, kept grid lines cleared, the superstructure project set, arrays allocated
//        2. the storeys: nodes, grid lines, axes, walls, columns, braces (UpperStoreys, UpperWalls)
//        3. loads of the results file (UpperLoads); combinations generated when the foundation makes them;
//           walls linked to the grid and their loads spread; a load on no member refuses the import
//        4. every table written (WriteTables: counts, combinations, nodes, loads, members, "CalPara", "Ver")
#include "import/UpperImportDriver.h"

#include "dao/zorDAODatabase.h"
#include "dao/zorDAORecordset.h"
#include "entities/PluginLoadModel.h"
#include "hostapi/VezaHost.h"
#include "import/CarryOver.h"
#include "precalc/ClassUpperImport.h"
#include "import/ImportDefaults.h"
#include "import/ImportLoadWriters.h"
#include "import/ImportWriters.h"
#include "import/SuperstructureImport.h"
#include "import/UpperLoads.h"
#include "import/UpperStoreys.h"
#include "loads/JCLoadModel.h"
#include "precalc/ExistingModel.h"
#include "precalc/FoundationParams.h"
#include "precalc/PreCalLoadComb.h"
#include "session/ModellerGlobals.h"
#include "winapi/FileApi.h"
#include "winapi/WinCrt.h"
#include "winapi/WinUser.h"

#include <string>

namespace {

void ImportMessage(const std::wstring& zh, const std::wstring& en) {
  const std::wstring& text = QGetLanguageCode() == 1 ? en : zh;
  MessageBoxW(QGetMainhWnd(), text.c_str(), QGetLanguageCode() == 1 ? L"Re-read data" : L"重读数据",
              MB_ICONEXCLAMATION);
}

// The new database could not be made or written: the old one stays.
void KeptOldDatabase(const CString& target, const std::wstring& why) {
  const std::wstring path = target.GetString();
  ImportMessage(L"未能写入新的模型数据库（" + why + L"），原有的模型数据库" + path + L"保持不变。",
                L"The new model database could not be written (" + why + L"); " + path + L" was left as it was.");
}

// Without a combination generator for the code in use (no rows made) the old database's "LoadZhuHe"
// rows stay, as the modeller keeps its stored rows everywhere until the generators exist.
void KeepOldCombinations(const CString& oldPath, zorDAODatabase& db) {
  if (g_DataSource.IsNotLoadCombByJC() || g_PreCalLoadComb.count != 0) return;
  if (GetFileAttributesW(oldPath) == INVALID_FILE_ATTRIBUTES) return;
  zorDAODatabase old;
  if (!old.Open(oldPath, L"", L"")) return;
  zorDAORecordset from(&old), to(&db);
  int rows = 0;
  if (from.Open(dbOpenDynaset, L"select * from LoadZhuHe order by ID") && to.Open(dbOpenDynaset, L"select * from LoadZhuHe")) {
    for (; !from.IsEOF(); from.MoveNext(), ++rows) {
      to.AddNew();
      for (int f = 0; f < from.GetFieldCount(); ++f) {
        const CString name = from.GetFieldName(f);
        if (name.CompareNoCase(L"ID") == 0 || to.GetFieldIndex(name) < 0) continue;
        COleVariant v;
        if (from.GetFieldValue(f, v) && v.vt != VT_NULL) to.SetFieldValue(name, v);
      }
      to.Update();
    }
  }
  from.Close();
  to.Close();
  old.Close();
  CString sql;
  sql.Format(L"update ParaNums set Nums_LoadZhuHe = %d", rows);
  db.Execute(sql, dbFailOnError);
}

void WriteTables(ClassUpperImport& ctx, zorDAODatabase& db, const CString& oldPath) {
  WriteParaNums(ctx, db);
  WriteImportedCombinations(ctx, db);
  KeepOldCombinations(oldPath, db);
  WriteNodes(ctx, db);
  WriteExtraPointLoads(ctx, db);
  if (g_DataSource.IsNotLoadCombByJC()) {
    if (JCLoadModel* model = GetPluginLoadModel()) {
      zorDAORecordset rs(&db);
      model->WriteLoadCase_QEL_AccessDb(rs);
    }
    WriteGridLines(ctx, db);
    WriteNodeLoadTablesV2(ctx, db);
    WriteLineShowTable(ctx, db);
    WriteArcShowTable(ctx, db);
  } else {
    WriteGridLoadTables(ctx, db);
    WriteNodeLoadTables(ctx, db);
    WriteLineLoadTables(ctx, db);
    WriteArcLoadTables(ctx, db);
  }
  WriteExtraLineLoads(ctx, db);
  WriteAxes(ctx, db);
  WriteLoadChoice(ctx, db);
  WriteUserCaseNames(ctx, db);
  WriteUpperColumnDefs(db);
  WriteUpperColumns(ctx, db);
  WriteUpperWallDefs(db);
  WritePierDefs(db);
  WriteAppWall(ctx, db);
  WriteCalcParameters(db);
  WriteFoundationBeamDefs(db);
  WriteFoundationBeams(ctx, db);
  WritePileDefs(db);
  WriteSinglePiles(db);
  WriteCapDefs(db);
  WriteCaps(ctx, db);
  WriteFootingDefs(db);
  WriteFootings(ctx, db);
  WriteStripFootingDefs(db);
  WriteStripFootings(ctx, db);
  WriteRafts(db);
  WriteTieBeamDefs(db);
  WriteTieBeams(ctx, db);
  WriteVersionRow(ctx, db);
  {
    zorDAORecordset rs(&db);
    if (rs.Open(dbOpenDynaset, L"select * from Ver")) ReadCalVersionRow(rs);
  }
  WritePostCastStrips(db);
}

}  // namespace

bool TemplateAndCopyPaths(int kind, CString& templatePath, CString& copyPath) {
  const wchar_t* from = nullptr;
  const wchar_t* to = nullptr;
  switch (kind) {
    case 0:
    case 1: from = L"ZIZAZEDU.mdb", to = L"Dravo_0.MDB"; break;
    case 2: from = L"ZIZAZEDU02.mdb", to = L"Dravo_1.MDB"; break;
    case 3: from = L"ZIZAZEDU04.mdb", to = L"Dravo_2.MDB"; break;
    default: return false;
  }
  templatePath = g_strInstallDataFolder;
  if (!templatePath.IsEmpty() && templatePath[templatePath.GetLength() - 1] != L'\\') templatePath += L"\\";
  templatePath += from;
  copyPath = g_WorkPath + L"\\" + to;
  return true;
}

bool CreateDbFromTemplate(CString& path, int kind) {
  CString from;
  if (!TemplateAndCopyPaths(kind, from, path)) return false;
  return CopyFileW(from, path, FALSE) != FALSE;
}

bool WriteModelDatabase(ClassUpperImport& ctx) {
  CString from, target;
  TemplateAndCopyPaths(1, from, target);
  const std::wstring fresh = TempPathBeside(target.GetString());
  if (!CopyFileW(from, fresh.c_str(), FALSE)) {
    // The template that reads is not the cause: the project folder takes no new file (read only, full).
    const std::wstring reason = LastSystemErrorText();
    const bool templateReads = _waccess(from, 4) == 0;
    const bool en = QGetLanguageCode() == 1;
    KeptOldDatabase(target, (templateReads ? (en ? L"file " : L"文件 ") + fresh
                                           : (en ? L"template " : L"模板 ") + std::wstring(from.GetString())) +
                                L": " + reason);
    RemoveTempFile(fresh.c_str());
    return false;
  }
  int failures = 0;
  std::wstring why;
  {
    zorDAODatabase db;
    if (!db.Open(fresh.c_str(), L"", L"")) {
      KeptOldDatabase(target, fresh);
      RemoveTempFile(fresh.c_str());
      return false;
    }
    WriteTables(ctx, db, target);
    db.Close();
    failures = db.FailureCount();
    why = db.GetLastErrorText();
  }
  if (failures != 0) {
    RemoveTempFile(fresh.c_str());
    KeptOldDatabase(target, why);
    return false;
  }
  if (!ReplaceFileWithTemp(fresh.c_str(), target)) {
    KeptOldDatabase(target, LastSystemErrorText());
    return false;
  }
  return true;
}

void ResetLoadChoice(ClassUpperImport& ctx) {
  zorDAODatabase db;
  if (!db.Open(g_WorkPath + L"\\Dravo_0.MDB", L"", L"")) return;
  CString sql;
  sql.Format(L"delete * from %s ", L"Load_Chose");
  db.Execute(sql, dbFailOnError);
  WriteLoadChoice(ctx, db);
  db.Close();
}

bool RunUpperImport(ClassUpperImport& ctx, UpperColumnBraceReader* reader) {
  // A SAP2000 model is taken over by its own command; here only the load families are set.
  if (g_DataSource.IsFromThisSoft(48)) {
    for (int f = 0; f < 7; ++f) g_LoadCaseUsed[f] = 1;
    ResetLoadChoice(ctx);
    return true;
  }
  ctx.reader = reader;
  ResetImportParameters(ctx);
  ClearKeptGridLines();
  SetUpperProject();
  ctx.AllocImportArrays();
  ReadUpperStructure(ctx);
  // A capacity met while reading leaves the context incomplete: nothing is written.
  std::wstring full = ctx.LastError();
  // A damaged results file or an old database that could not be read was reported by its reader:
  // nothing is written over the old database.
  bool damaged = g_ExistingModel.unreadable;
  if (full.empty() && !damaged) {
    ctx.AllocWallLoadArrays();
    damaged = !ImportUpperLoads(ctx) && LastUpperLoadsResult() == UpperLoadsResult::Damaged;
    if (!damaged) {
      if (!g_DataSource.IsNotLoadCombByJC()) GenerateCombinationCoefficients();
      LinkWallsToGrid(ctx);
      DistributeWallLoads(ctx);
      full = ctx.LastError();
      // A load of the results file that lands on no member would be dropped with its loads.
      if (full.empty() && !ctx.unplacedLoads.empty()) {
        const bool english = QGetLanguageCode() == 1;
        full = english ? L"loads on no member: " : L"荷载不在任何构件上：";
        for (std::size_t i = 0; i < ctx.unplacedLoads.size(); ++i)
          full += (i > 0 ? (english ? L"; " : L"；") : L"") + ctx.unplacedLoads[i];
      }
    }
  }
  bool written = false;
  if (!full.empty()) {
    CString target, from;
    TemplateAndCopyPaths(1, from, target);
    KeptOldDatabase(target, full);
  } else if (!damaged) {
    written = WriteModelDatabase(ctx);
  }
  ClearKeptGridLines();
  FreeExistingLoadArrays();
  FreeExistingModelArrays();
  ctx.FreeImportArrays();
  return written;
}

bool ImportUpperStructure(int mode, UpperColumnBraceReader* reader, UpperFoundationMembers* holder) {
  g_UpperImport.mode = mode;
  g_UpperImport.holder = holder;
  return RunUpperImport(g_UpperImport, reader);
}
