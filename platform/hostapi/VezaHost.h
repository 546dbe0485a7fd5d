#pragma once
// Host program services: settings, ribbon and tool windows, docked bars, monitor section and
// the process window. Headless: every call is recorded (queryable through the Veza* helpers at
// the end) and logged as one line "[host] name args" through the host log.
#include "classlib/CString.h"
#include "ui/QControlBar.h"
#include "winapi/WinTypes.h"

#include <functional>
#include <string>
#include <vector>


// ---- settings ------------------------------------------------------------------------------

/// Language of the user interface: 1 English, any other value Chinese (default 0).
int QGetLanguageCode();
/// Building-code setting: 0 Chinese codes, 1 Eurocode, 2 US edition (default 0).
int QGetBuildingCodeType();
/// Fills text with the host's version text; kind 0 is the only kind used.
BOOL QGetVEZAInfo(CString& text, int kind = 0);

/// Setters used by the host executable (--lang, --code) and by tests.
void VezaSetLanguageCode(int code);
void VezaSetBuildingCodeType(int code);
void VezaSetVersionText(const wchar_t* text);

// ---- ribbon, toolbars, title ---------------------------------------------------------------

void QShowElement(LPCWSTR elementId, int show);
void QEnableElement(LPCWSTR elementId, int enable);
void QUpdateToolWnd();
/// Redraws the quick-access bar after the plug-in changed its elements.
void QUpdateRapidBar();
void QUpdateUiElement();
/// Removes the plug-in toolbars added with QAddToolbar.
void QResetToolWnd();
void QAddToolbar(LPCWSTR toolbarId);
void QShowFixPanel(int show);
void QShowPropertyWnd(int show);
/// Registers the save and save-as commands the host runs for a ribbon label.
void QRegRibbonLabelSave(LPCWSTR label, LPCWSTR saveCommand, LPCWSTR saveAsCommand);
/// While the current label is active, the host command runs the plug-in command instead.
void QAddRibbonCommandOverload(LPCWSTR hostCommand, LPCWSTR pluginCommand);
void QSetOpenFilter(LPCWSTR label, LPCWSTR filter);
void QRegOpenFile(LPCWSTR path, LPCWSTR label);
CString QGetCurrentRibbonLabel();
/// notify 0 records the label the plug-in asks for (the host switches after the command);
/// notify 1 switches at once, with the label events, when a label switcher is installed.
void QSetCurrentRibbonLabel(LPCWSTR label, int notify);
void QSetTitleString(LPCWSTR title, int part);
/// Command white list: only the names added are accepted while the list exists.
void QCreateWhiteNameList(int capacity);
void QAddWhiteName(LPCWSTR commandName);
void QAddPackageFile(void* package, LPCWSTR path);

// ---- windows and docked bars ---------------------------------------------------------------

/// The host's main frame window (a headless CWnd with a handle).
CWnd* QGetMainCWnd();
HWND QGetMainhWnd();
HWND QGetActiveViewhWnd();
/// Active graphics view in screen pixels (headless: 0, 0, 1600, 900).
RECT QGetActiveViewRect();
/// Background colour of docked panels.
COLORREF QGetDockPanelBkColor();
/// The host's colour scale at a value 0 to 1 (clamped): blue, cyan, green, yellow, red in four
/// equal steps, as 0x00BBGGRR.
COLORREF QGetRealColor(double value);
void QShowControlBar(QControlBar* bar, BOOL show = TRUE, BOOL delay = FALSE);
BOOL QIsVisible(QControlBar* bar);
/// Closes the bar: its close handler runs, then its window is hidden.
BOOL QCloseWindow(QControlBar* bar);
BOOL QAdjustFloatWnd(QControlBar* bar, int mode);
BOOL QFloatingUnmanagedWnd(QControlBar* bar, int mode);
/// Keeps the floating bars in front after a command.
void QEnsureFloatingVisual();

// ---- command life, monitor section, main-window lock --------------------------------------

using QCommandLifeCleaner = int (*)(void* data);
using QCommandLifeCleaner0 = int (*)();
/// Registers a function the host calls once when the running command's life ends: when the next
/// top-level command starts, or before the plug-ins are unloaded.
void QRegisterCommandLifeCleaner(QCommandLifeCleaner fn, void* data = nullptr);
void QRegisterCommandLifeCleaner(QCommandLifeCleaner0 fn);
/// The top-level command running, or starting while the cleaners of the one before run; "" when
/// none (the last cleaners before unloading).
const wchar_t* QGetCommandInAir();

/// Worker of a monitored run; receives the monitor context (hand it to QLeaveMonitorSection).
using QMonitorWorker = UINT (*)(LPVOID context);
/// Runs worker synchronously and returns after it ended; the result is the worker's.
UINT QEnterMonitorSection(QMonitorWorker worker, LPVOID data);
/// The worker's data as given to QEnterMonitorSection.
LPVOID QGetMonitorData(LPVOID context);
void QLeaveMonitorSection(LPVOID context);

void QLockMainWindow();
void QUnlockMainWindow();

// ---- status-bar progress -------------------------------------------------------------------

void QProgressBarStart(LPCWSTR caption);
void QProgressBarSetRange(int lower, int upper);
void QProgressBarOffsetPos(int step);
void QProgressBarEnd();

// ---- process window ------------------------------------------------------------------------
// Prints to standard output (UTF-8): "[process] start", "[stage] text", "[log] text",
// "[time] text", "[process] end". The progress bar is drawn in place only when standard
// output is a terminal; otherwise no bar lines are written.

BOOL QStartProcessUI();
void QEndProcessUI();
void QProcessUI_SetTotalTime(LPCWSTR text);
void QProcessUI_SetStageInfo(LPCWSTR text);
void QProcessUI_AddLogStr(LPCWSTR text);
void QProcessUI_SetPos(int pos);
/// Range of the bar; mode 1 opens a stepped loop, 3 closes it.
void QProcessUI_SetProcessBar(int lower, int upper, int mode);
BOOL QProcessUI_StepIt();
/// As `steps` calls of QProcessUI_StepIt, under one lock (for steps taken from many threads).
void QProcessUI_StepBy(int steps);
void QUpdateProcessUI();
void QForceUpdateProcessUI();

// ---- recorded state (for the host executable and tests) -----------------------------------

namespace vezahost {

/// State of the ribbon, tool windows and process window as the calls above left it.
struct HostState {
  std::vector<std::wstring> hiddenElements;    // QShowElement(id, 0), in order
  std::vector<std::wstring> disabledElements;  // QEnableElement(id, 0)
  std::vector<std::wstring> toolbars;          // QAddToolbar since the last QResetToolWnd
  int fixPanelShown = 1;
  int propertyWndShown = 1;
  int toolWndUpdates = 0;
  int rapidBarUpdates = 0;
  int uiElementUpdates = 0;
  std::wstring title;
  std::wstring currentLabel;
  int mainWindowLocks = 0;      // nesting of QLockMainWindow
  bool inMonitorSection = false;
  bool processUiOpen = false;
  int processLower = 0, processUpper = 100, processPos = 0;
  std::vector<std::wstring> processStages;  // QProcessUI_SetStageInfo texts
  std::vector<std::wstring> processLog;     // QProcessUI_AddLogStr texts
  std::wstring totalTime;                   // last QProcessUI_SetTotalTime text
};

/// Current state (read-only view).
const HostState& State();
/// The host program's label switch (events to every plug-in); empty removes it.
void SetLabelSwitcher(std::function<void(const std::wstring&)> switcher);
/// Lines "[host] ..." of every recorded call, in order.
const std::vector<std::wstring>& CallLog();
bool IsElementShown(const std::wstring& id);  // never hidden, or shown again since
bool IsElementEnabled(const std::wstring& id);
/// Save commands registered for a label ("" when none).
std::wstring RibbonSaveCommand(const std::wstring& label, bool saveAs = false);
/// Plug-in command overloading a host command ("" when none).
std::wstring RibbonCommandOverload(const std::wstring& hostCommand);
/// Accepted by the command white list (always true while no list exists).
bool IsWhiteName(const std::wstring& commandName);
/// Runs and forgets the command-life cleaners with `starting` as the command in the air (the command
/// framework calls it when a top-level command starts, the host with "" before unloading); the
/// command in the air is `starting` afterwards. Returns the number run.
int RunCommandLifeCleaners(const std::wstring& starting = std::wstring());
/// The host is ending the process (set before it unloads the plug-ins): what is only memory may be
/// left to the system instead of freed piece by piece.
void SetProcessEnding(bool ending);
bool ProcessEnding();
/// Echo of the "[host] ..." lines to the headless log (standard output); off by default.
void SetTrace(bool on);
/// Clears all recorded state except the settings (tests).
void ResetState();
/// True when process-window bar lines are drawn (standard output is a terminal). Tests may force it.
bool ProgressBarEnabled();
void ForceProgressBar(int mode);  // -1 auto (isatty), 0 never, 1 always

}  // namespace vezahost
