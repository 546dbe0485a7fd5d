// The plug-in-wide values of ModellerGlobals.h.
#include "session/ModellerGlobals.h"

int g_RegisteredParts = 0;
int g_ModelActive = 0;
int g_ModelModified = 0;
int g_ModelFileUnread = 0;
int g_ChangedSinceBackup = 0;
int g_ModuleActive = 0;
int g_SaveAnswer = 7;
short g_SavedPointScale = 1;
long g_ProjectFlag = 0;
JCData_DataSource g_DataSource;
w3nUniqueID g_nCurPileDefId = w3nUniqueID::ERR;
w3nUniqueID& g_CurPileDefId = g_nCurPileDefId;
std::uint32_t g_nDataVersion = kCurrentDataVersion;
CString g_WorkPath;
CString g_ModelName;
CString g_CurDbName;
CString DialogSettingsPath;
CString& g_SettingsIniPath = DialogSettingsPath;
CString g_strInstallDataFolder;
CString& g_DataFolder = g_strInstallDataFolder;
double g_dArcStepAngle = 0.0;
w3nDataBase* g_pWorkingDataBase = nullptr;
