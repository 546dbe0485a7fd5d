#pragma once
// Plug-in-wide values of the model that the global parameter block carries beside the "JcPara"
// parameters and the material rows (data/CalParaRecords.h): the stored group numbers, the
// drawing height, the pile-length display, the backup timer settings and the two plug-in timers.
#include "winapi/WinTypes.h"

#include <cstdint>

/// Stored and read back; nothing else uses it (initially 10.0).
extern double g_dReservedValue;
/// Length (mm) that the member drawings add (initially 1000.0).
extern double g_dDrawingHeight;
/// Save number of the current pile definition as last written or read (-1: none).
extern long g_nCurPileDefNo;
/// 1 while pile lengths are shown on the layer of kind 1000.
extern int g_nShowPileLength;

/// Automatic backup on (1), its interval in minutes and the number of automatic backups kept.
extern int g_nAutoBackup;
extern int g_nBackupMinutes;
extern int g_nBackupsKept;
constexpr UINT_PTR kBackupTimerId = 1001;
constexpr UINT_PTR kVerifyTimerId = 1002;

/// The plug-in's groups in the order of the parameter block: the entity groups of nodes, grid
/// lines, isolated footings, piles, pile caps, foundation beams, rafts, tie beams, QBeams, fill
/// walls, walls, columns and strip footings, then the definition groups of isolated footings,
/// piles, pile caps, columns, foundation beams, tie beams, QBeams, column piers, fill walls, walls
/// and strip footings, the post-cast strips; then the assist lines, the raft-haunch definitions
/// and their unused twin, the brace definitions, the brace nodes and the braces.
constexpr int kStoredGroups = 31;
constexpr int kAssistLineGroupSlot = 25;
constexpr int kRaftHaunchGroupSlot = 26;
constexpr int kBraceGroupSlot = 28;
/// Group numbers as written (the group's 1-based place in the drawing, 0 when it has none) or
/// as read from a drawing's block.
extern std::uint32_t g_GroupNumbers[kStoredGroups];
/// The stored group ids by slot (the group numbers above).
inline std::uint32_t (&g_GroupIds)[kStoredGroups] = g_GroupNumbers;
/// Each slot's number from the working drawing's groups (data/MemberGroups.h names them).
void RecordGroupNumbers();

/// SetTimer on the host's main window with OnPluginTimer; the id SetTimer gives (0: none). The
/// two timers are named 1001 and 1002 here whatever id SetTimer gave them.
UINT_PTR StartPluginTimer(UINT_PTR id, UINT milliseconds);
void StopPluginTimer(UINT_PTR id);
/// 1001: an automatic backup when backups are on and the model changed since the last one;
/// 1002: the timer stopped and the model check "dravo_verifydata" run. Other ids: nothing.
void OnPluginTimer(HWND hwnd, UINT message, UINT_PTR id, DWORD time);
/// The timer procedure and its start under the shell's names.
inline void MainWindowTimerProc(HWND hwnd, UINT message, UINT_PTR id, DWORD time) { OnPluginTimer(hwnd, message, id, time); }
inline UINT_PTR SetMainWindowTimer(UINT_PTR id, UINT milliseconds) { return StartPluginTimer(id, milliseconds); }
