#pragma once
// Project paths of the modeller: work folder, model name, model database and settings file.
// Functions defined in higher layers (scripts/layer-check --halves):
//   ClearDrawingState: shell/ProjectPaths.cpp
//   ClearProjectPaths: shell/ProjectPaths.cpp
//   DeleteWorkingCopy: shell/ProjectPaths.cpp
//   FolderOf: shell/ProjectPaths.cpp
//   GetModelDbPath: shell/ProjectPaths.cpp
//   OpenWorkingCopy: shell/ProjectPaths.cpp
//   PluginFolder: shell/ProjectPaths.cpp
//   SetModelName: shell/ProjectPaths.cpp
//   SetPathsFromModelFile: shell/ProjectPaths.cpp
//   SetPathsFromProjectPath: shell/ProjectPaths.cpp
//   SetWorkFolder: shell/ProjectPaths.cpp
#include "classlib/CString.h"

/// Model name = the part of path after its last backslash + "_F".
void SetModelName(const CString& path);
/// From a project path folder\project: model name, work folder, database and settings file.
void SetPathsFromProjectPath(const CString& path);
/// From a model file folder\project_F.qlc (the two characters before the last dot are dropped).
void SetPathsFromModelFile(const CString& path);
/// Work folder, database and settings file from folder; the window title becomes folder\model.
void SetWorkFolder(const CString& folder);
/// Empties the work folder, database path and settings file (the model name stays).
void ClearProjectPaths();
/// Work folder + "\Dravo_0.MDB", built afresh.
CString GetModelDbPath();
/// Working copy of the model file: work folder\model.tmp; 1 when it exists (the current version
/// applies from then on), 0 when not.
int OpenWorkingCopy(const CString& folder);
/// Forgets the current drawing.
void ClearDrawingState();
/// Deletes the working copy (model.tmp, model.vg) of the current work folder and model name.
void DeleteWorkingCopy();
/// Text before the last backslash ("" without one).
CString FolderOf(const CString& path);
/// Folder of the plug-in's own library, with a trailing backslash.
CString PluginFolder();
