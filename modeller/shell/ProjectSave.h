#pragma once
// Project save, the copies between working and committed files, the package list and the
// notices to the analysis plug-in.
#include "classlib/CString.h"

class clsJcModelDb;

/// Writes the model database and the drawing and commits the working files. False when a table, the
/// package list, the drawing or the database's commit failed, or a value written lies outside its range
/// (said as by RefuseValuesOutOfRange): the database's writes are rolled back and the model file is not
/// replaced, so both stay as they were. False too when a copy after the commit failed (a box names it).
bool SaveProject();
/// After writes into the open model database, before it is closed: the first stored value outside its
/// range ends the writes, rolled back, with the value, its place and its range on the command line;
/// true then. commits: the database's CommitCount before the writes.
bool RefuseValuesOutOfRange(clsJcModelDb& db, int commits);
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
