#pragma once
// Project save, the copies between working and committed files, the package list and the
// notices to the analysis plug-in.
#include "classlib/CString.h"

/// Writes the model database and the drawing and commits the working files. False when a table
/// or a commit copy failed (a box said which).
bool SaveProject();
/// Copies between working and committed files (bCommit: working → committed); the database is
/// committed when bCommit is set or bRestoreDb is clear, else restored. False when a commit copy
/// failed (a box names the file).
bool SyncWorkingFiles(const CString& folder, const CString& name, int bCommit, int bRestoreDb);
/// folder\Dravo_0.MDB over folder\Dravo_0.dat.
void CommitModelDatabase(const CString& folder);
/// Section "dravo" of work folder\package.ini: the committed model file, database and geological file.
/// False when it could not be written (the command fails with the system's reason).
bool WritePackageIni(const CString& zivPath);
/// A settings file of the project not written: the command fails, naming it and the system's reason.
void FailSettingsWrite(const CString& file);
/// Hands the geological data file of the project of path to the host's package.
void AddPackageFiles(const CString& path, void* package);
/// The geological data path stored in table ver of an open model database ("" when none).
CString ReadGeologyPath(const CString& dbPath);
void NotifyZoroZariFileChange();
int CallDeleteAllResultFile();
int CallCleanBaseModel();
