#include "data/GlobalParameters.h"

#include "data/MemberGroups.h"
#include "hostapi/VezaHost.h"
#include "session/BackupManager.h"
#include "session/ModellerGlobals.h"
#include "ui/CWnd.h"
#include "w3n/w3nInterfaceMgr.h"

#include <string>

double g_dReservedValue = 10.0;
double g_dDrawingHeight = 1000.0;
long g_nCurPileDefNo = -1;
int g_nShowPileLength = 0;
int g_nAutoBackup = 1;
int g_nBackupMinutes = 30;
int g_nBackupsKept = 10;
std::uint32_t g_GroupNumbers[kStoredGroups] = {};

namespace {

// The ids SetTimer gave the two timers (a timer without a window gets an id of its own).
UINT_PTR g_BackupTimer = 0;
UINT_PTR g_VerifyTimer = 0;

}  // namespace

void RecordGroupNumbers() {
  const w3nDataBase* db = w3nDbAdministrator::GetWorkingDataBase();
  for (int i = 0; i < kStoredGroups; ++i) g_GroupNumbers[i] = static_cast<std::uint32_t>(db->GroupNumber(MemberGroupName(i)));
}

UINT_PTR StartPluginTimer(UINT_PTR id, UINT milliseconds) {
  const UINT_PTR started = SetTimer(QGetMainhWnd(), id, milliseconds, &OnPluginTimer);
  if (id == kBackupTimerId) g_BackupTimer = started;
  if (id == kVerifyTimerId) g_VerifyTimer = started;
  return started;
}

void StopPluginTimer(UINT_PTR id) {
  if (id == kBackupTimerId && g_BackupTimer != 0) id = g_BackupTimer;
  else if (id == kVerifyTimerId && g_VerifyTimer != 0) id = g_VerifyTimer;
  KillTimer(QGetMainhWnd(), id);
}

void OnPluginTimer(HWND, UINT, UINT_PTR id, DWORD) {
  if (id != 0 && id == g_BackupTimer) id = kBackupTimerId;
  else if (id != 0 && id == g_VerifyTimer) id = kVerifyTimerId;
  if (id == kBackupTimerId) {
    if (g_nAutoBackup != 1 || g_ChangedSinceBackup != 1) return;
    BackupManager().AutoBackup();
    g_ChangedSinceBackup = 0;
  } else if (id == kVerifyTimerId) {
    StopPluginTimer(kVerifyTimerId);
    w3nInterfaceMgr::RunCmdFromName(L"dravo_verifydata");
  }
}
