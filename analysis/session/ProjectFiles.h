#pragma once
// Functions defined in higher layers (scripts/layer-check --halves):
//   CommitModelDatabase: io/ProjectFiles.cpp
//   CurrentEdition: io/ProjectFiles.cpp
//   DeleteOldResults: io/ProjectFiles.cpp
//   DeleteResultDrawingFiles: io/ProjectFiles.cpp
//   DeleteStaleResults: io/ProjectFiles.cpp
//   GetCalMidPath: io/ProjectFiles.cpp
//   GetDlgMidPath: io/ProjectFiles.cpp
//   GetDrawingPath: io/ProjectFiles.cpp
//   GetExeFolder: io/ProjectFiles.cpp
//   GetFsbMeshDbPath: io/ProjectFiles.cpp
//   GetFsbMidPath: io/ProjectFiles.cpp
//   GetLaLiangMidPath: io/ProjectFiles.cpp
//   GetMidDataPath: io/ProjectFiles.cpp
//   GetProjectPath: io/ProjectFiles.cpp
//   GetResultArchivePath: io/ProjectFiles.cpp
//   GetResultPath: io/ProjectFiles.cpp
//   GetSafeModelPath: io/ProjectFiles.cpp
//   GetSafeNonLModelPath: io/ProjectFiles.cpp
//   GetStatusFilePath: io/ProjectFiles.cpp
//   LoadGeneratedProject: io/ProjectFiles.cpp
//   MarkResultsStale: io/ProjectFiles.cpp
//   ReadStatusFile: io/ProjectFiles.cpp
//   ResultFolderOf: io/ProjectFiles.cpp
//   SaveResultDrawing: io/ProjectFiles.cpp
//   SetProjectPath: io/ProjectFiles.cpp
//   StoredResultsAnalysed: io/ProjectFiles.cpp
//   UnmarkResultsStale: io/ProjectFiles.cpp
//   WriteStatusFile: io/ProjectFiles.cpp
#include "classlib/CString.h"

/// Project folder without a trailing backslash; empty until a project is known.
extern CString g_strProjectPath;

/// Format date written to the status file "dravo.ini".
constexpr int kStatusFileVersion = 20191230;

void SetProjectPath(const CString& folder);
/// Project folder of the model database open in the modelling plug-in: 1 found (path is
/// the database name without its last component), 0 when it cannot be asked or none is open.
int GetProjectPath(CString& path);
/// Result folder of the current code edition, created when missing; path unchanged without a project.
void GetResultPath(CString& path);
/// Result folder of an edition in the project folder project, created when missing; path unchanged when
/// project is empty.
void GetResultPath(const CString& project, int edition, CString& path);
/// The same name without creating the folder; project itself for an edition other than 0-2.
CString ResultFolderOf(const CString& project, int edition);
/// Edition whose result folder GetResultPath gives: the current model's, else the host's.
int CurrentEdition();
/// Intermediate-data folder of the result folder, both created when missing.
void GetMidDataPath(CString& path);
/// The same of an edition's result folder in the project folder project; path unchanged when project is
/// empty.
void GetMidDataPath(const CString& project, int edition, CString& path);
/// Drawing folder of the project (one for every code edition), created when missing.
void GetDrawingPath(CString& path);
/// Folder of the host program.
void GetExeFolder(CString& path);

// Files of the result, intermediate-data and SAFE folders.
void GetFsbMeshDbPath(CString& path);
void GetResultArchivePath(CString& path);
void GetStatusFilePath(CString& path);
void GetCalMidPath(CString& path);
void GetFsbMidPath(CString& path);
void GetDlgMidPath(CString& path);
void GetLaLiangMidPath(CString& path);
/// SAFE text model; its folder "SafeModel" is created when missing.
void GetSafeModelPath(CString& path);
/// The same in the project folder project; path unchanged when project is empty.
void GetSafeModelPath(const CString& project, CString& path);
/// SAFE nonlinear model; "SafeModel\NonL" is created only when "SafeModel" exists.
void GetSafeNonLModelPath(CString& path);
void GetSafeNonLModelPath(const CString& project, CString& path);

/// Saves the host's current drawing as result folder\name (and name.dwg when alsoDwg).
void SaveResultDrawing(const CString& name, int alsoDwg);
/// Deletes the host drawing files "qlc*.dwv" and "qlc*.vg" of the result folder.
void DeleteResultDrawingFiles();
/// Deletes the reports, result drawings, archives and result databases of the result folder.
void DeleteOldResults();
/// Deletes what new results make stale but do not replace by themselves: the reports, the saved
/// punching drawings and the result databases (written afresh after it). Called once the new
/// archives were saved whole, so that a failed run keeps all of the last results.
void DeleteStaleResults();
/// Copies the project's "Dravo_0.mdb" to its committed copy "Dravo_0.dat".
void CommitModelDatabase();

/// Writes "Version" and the three "ModelChange" flags to "dravo.ini".
void WriteStatusFile();
/// Reads "dravo.ini" into g_bModelChanged, g_bMeshOk and g_bAnalysisDone.
void ReadStatusFile();
/// Marks the stored results not calculated in "dravo.ini" (when it says they are), before the first
/// file of a generation or of a run's results is replaced: a run killed half way leaves them marked.
/// True when it changed the file.
bool MarkResultsStale();
/// Takes the mark back when the replacement it preceded failed with nothing replaced.
void UnmarkResultsStale();
/// True when "dravo.ini" says the stored results are analysed.
bool StoredResultsAnalysed();

/// Loads the generated data and results of the project into the current model without user
/// interface: 1 loaded; 0 no model-database copy, -1 no mesh database, -3 no result archive,
/// -2 no waterproof-slab mesh database, -100 a database could not be read.
int LoadGeneratedProject();
inline int LoadModelAndResults() { return LoadGeneratedProject(); }
