#pragma once
// Entry points of the analysis driver, the raft strips, the drawing-model database and the drawing
// export that the request commands call. Until their own definitions are linked in, the defaults of
// DriverEntryDefaults.cpp stand in: each does nothing and says so on the command line.
// Functions defined in higher layers (scripts/layer-check --halves):
//   AnalysisWorker: shell/AnalysisWorker.cpp
//   BuildAnalysisModel: stages/GenData.cpp
//   CopyPreparedJcSqlDB: resultdb/JcSqlDB.cpp
//   DrawPjZud: shell/DrawingCommands.cpp
//   DropPreparedJcSQLiteDB: resultdb/JcSQLiteDB.cpp
//   DropPreparedJcSqlDB: resultdb/JcSqlDB.cpp
//   PrepareJcSQLiteDB: resultdb/JcSQLiteDB.cpp
//   PrepareJcSqlDB: resultdb/JcSqlDB.cpp
//   RedesignRaftStrips: members/raft/RaftPasses.cpp
//   SaveJcSqlDB: resultdb/JcSqlDB.cpp
//   ShowDaisCenterCheckReport: reports/dais/DaisCenterCheck.cpp
//   SumJcTablesAhead: resultdb/JcSQLiteDB.cpp
//   WriteAllDaisReport: reports/dais/DaisCenterCheck.cpp
//   WriteReviewReport: shell/ReviewReport.cpp
#include "classlib/CString.h"
#include "winapi/WinTypes.h"

class CBaseModel;
struct RunContext;
class CFsbModel;
struct CCombKindLists;
struct CStripPlateServices;
struct RunContext;

/// Data generation: 1 generated, 0 failed (the commands then stop).
int BuildAnalysisModel();
/// Worker of the analysis run inside the host's monitor section; leaves the section itself. 0 when
/// the run completed and its results were saved; non-zero when it was refused or failed.
UINT AnalysisWorker(LPVOID context);
/// Redesigns every raft strip and strip group of the model.
void RedesignRaftStrips(const RunContext& run);
/// Writes the drawing-model database "dravo.vdb" of the run.
int SaveJcSqlDB(const RunContext& run);
/// The drawing-model database written into memory ahead of its save, copied beside its file, and
/// discarded (resultdb/JcSqlDB.h).
void PrepareJcSqlDB(const RunContext& run);
void CopyPreparedJcSqlDB();
void DropPreparedJcSqlDB();
/// The design-result database of the run being saved, written into memory ahead of its save, and
/// discarded (resultdb/JcSQLiteDB.h).
void PrepareJcSQLiteDB(const RunContext& run);
void DropPreparedJcSQLiteDB();
/// Sums of the design-result tables that only read what the archives hold, worked out beside their
/// writing for the next PrepareJcSQLiteDB.
void SumJcTablesAhead(const RunContext& run);
/// Drawing-stage export of the plate reinforcement contours of one direction and face.
int DrawPjZud(int index, double* out);
/// Report of all pile caps ("QEL-F所有承台计算书.out", English "QEL-F All Platforms.out"), opened in
/// Notepad.
void WriteAllDaisReport(const RunContext& run, int english);
/// Design-review document written into the intermediate-data folder (1: its option dialog first).
void WriteReviewReport(const CString& folder, int withOptions);
/// Pile-cap centroid check report "QEL-F桩承台重心校核.out", opened in Notepad.
void ShowDaisCenterCheckReport(const RunContext& run);
