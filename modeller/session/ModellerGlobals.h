#pragma once
// Plug-in-wide values of the modelling plug-in.
#include "model/JCData_DataSource.h"
#include "classlib/CString.h"
#include "w3n/w3nUniqueID.h"
#include "hostapi/VezaHost.h"

#include <cstdint>

/// Bit 1: commands registered (code 1); bit 2: ribbon save commands and open filter (code 2).
extern int g_RegisteredParts;
/// The model is open in the drawing; the database reactor records changes only while set.
extern int g_ModelActive;
/// The module-active flag: 1 while the modeller's ribbon tab is the current one.
inline int IsModuleActive() { return g_ModelActive; }
extern int g_ModelModified;
/// 1 while the drawing stands for a model file that did not read whole: nothing is saved over the model.
extern int g_ModelFileUnread;
extern int g_ChangedSinceBackup;
/// 1 while the module's user-interface set-up is in force.
extern int g_ModuleActive;
/// Last answer to the save question: 6 Yes, 7 No.
extern int g_SaveAnswer;
/// The platform's point-size scale before the modeller set its own.
extern short g_SavedPointScale;
/// Where the superstructure data come from; a default one while the modeller is not active.
extern JCData_DataSource g_DataSource;
/// Current pile definition of pile placement (ERR: none).
extern w3nUniqueID g_nCurPileDefId;
extern w3nUniqueID& g_CurPileDefId;  // the same id
/// Project conversion flag of table ver (column projflag), set by the model reader.
extern long g_ProjectFlag;
/// Data version of the model file being read; writers write kCurrentDataVersion.
extern std::uint32_t g_nDataVersion;
constexpr std::uint32_t kCurrentDataVersion = 10029;

/// Project folder (no trailing backslash), model name (project name + "_F"), model-database path
/// and the dialogs' settings file (the database path without its extension).
extern CString g_WorkPath;
extern CString g_ModelName;
extern CString g_CurDbName;
extern CString DialogSettingsPath;
extern CString& g_SettingsIniPath;  // the same string
/// The plug-in's data folder (its library's folder + "qeljc\").
extern CString g_strInstallDataFolder;
extern CString& g_DataFolder;  // the same string

/// Angle step of the entity drawings' arcs (rad): 2π over the platform's arc segment count.
extern double g_dArcStepAngle;
/// The working drawing database, kept for the other subsystems (its block and entity tables are
/// the database itself on this platform).
extern class w3nDataBase* g_pWorkingDataBase;

/// Choices of the combination-method cells, and the empty entry of the load grids.
inline constexpr const wchar_t* kLinearLabel = L"线性";
inline constexpr const wchar_t* kNonlinearLabel = L"非线性";
inline constexpr const wchar_t* kEmptyEntry = L"--";
/// Backup folder and the names of automatic and manual backups.
inline constexpr const wchar_t* kBackupFolder = L"基础备份";
inline constexpr const wchar_t* kAutoBackupName = L"自动";
inline constexpr const wchar_t* kManualBackupName = L"人工";

/// Ribbon labels of the modeller and of the analysis results.
inline constexpr const wchar_t* kModellerLabel = L"DRAVO_BUILDING";
inline constexpr const wchar_t* kResultLabel = L"DRAVO_RESULT";
/// Caption of the modeller's questions and warnings, in the session's language.
inline const wchar_t* ModellerCaption() { return QGetLanguageCode() == 1 ? L"Foundation modelling" : L"基础建模"; }
