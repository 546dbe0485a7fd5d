#pragma once
// The command framework: the command table (group + name, matched without regard to case),
// running and queueing commands, the command line, interactive input answered headless from
// the script queue (winapi/Headless.h), the status-bar progress, script state and the view
// switches kept as recorded state. Every call returns 0 for success unless said otherwise.
#include "classlib/CString.h"
#include "winapi/WinTypes.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class huxSelection;
class huxCondition;
class huxDynamicDraw;
class huxObjectIDVector;

/// Result of an interactive input that was cancelled or left unanswered (neither 0 nor -1,
/// so pick loops that retry on -1 end).
constexpr int CMD_INPUT_CANCEL = -2;
/// Result of a pick that hit nothing the filter accepts (the caller may try again).
constexpr int CMD_INPUT_MISS = -1;

using CommandCallback = void (*)();
using CommandCallbackEx = void (*)(WPARAM, LPARAM);

class CommandFunc {
 public:
  // ---- command table ----
  /// Registers group_name. The four trailing arguments are kept for the callers' sake
  /// (always "", null, -1, null). A name registered again keeps its first registration.
  static int AddCommand(const wchar_t* group, const wchar_t* name, CommandCallback callback, UINT flags,
                        const wchar_t* reserved1 = L"", void* reserved2 = nullptr, int reserved3 = -1,
                        HMODULE module = nullptr);
  /// Same, with a callback that receives the two numbers of RunCommand(id, wParam, lParam).
  static int AddCommand(const wchar_t* group, const wchar_t* name, CommandCallbackEx callback, UINT flags,
                        const wchar_t* reserved1 = L"", void* reserved2 = nullptr, int reserved3 = -1,
                        HMODULE module = nullptr);
  /// A check a plug-in runs before each top-level command of its group (not before commands run
  /// from inside another command). It gets the command's name as registered; false refuses the
  /// command, which then fails (the check says why). Null removes it; so does RemoveCmdGroup.
  using CommandPrologue = bool (*)(const wchar_t* name);
  static int SetCommandPrologue(const wchar_t* group, CommandPrologue prologue);
  /// What a registered command does, in one line, and whether it shows or uses results (so that
  /// data generation and analysis, or the reload of stored results, must come first); the host
  /// lists them. 0 when the command is registered, 1 when not.
  static int SetCommandInfo(const wchar_t* group, const wchar_t* name, const wchar_t* description,
                            bool needsResults);
  /// Same, for a command registered without a group: the plug-in's name to list it under, and
  /// whether it works on a model that must be read first.
  static int SetCommandInfo(const wchar_t* group, const wchar_t* name, const wchar_t* description,
                            bool needsResults, const wchar_t* listedGroup, bool needsModel);
  /// Removes every command of a group; 0 when any was removed, 1 when none existed.
  static int RemoveCmdGroup(const wchar_t* group);
  /// Runs a command at once, inside the call: "Group_Name" or "Name" (letter case ignored;
  /// text after the first blank is the command's script parameter string). Host commands
  /// "_redraw", "_regen" and "zoomall" regenerate the view; "zoomall" then fits it to the shown
  /// drawing's extents (ZoomWindow). 0 when it ran, 1 when unknown.
  static int RunCommand(const wchar_t* id, int flag = 0);
  /// Zooms the view to the extents of the drawing ("zoomall").
  static int Zoome();
  static int RunCommand(const wchar_t* id, WPARAM wParam, LPARAM lParam);
  /// Queues a command to run after the current command (at once when none runs).
  static int PushCommand(const wchar_t* id, int flag = 0);
  /// Called once when the running command ends.
  static int RegisterCmdEndCallback(void (*fn)(), void* reserved1 = nullptr, void* reserved2 = nullptr);
  static int RegisterCmdEndCallback(void (*fn)(void*), void* data, void* reserved = nullptr);
  static int RegisterCmdEndCallback(int (*fn)(void*), void* data, void* reserved = nullptr);
  /// Whether a command is running, and its identifier as registered ("Group_Name").
  static BOOL IsCommandRunning();
  static CString GetCurrentCommandName();

  /// Marks the running command failed: its reason goes on the command line (nothing when empty)
  /// and the host counts the command as failed (exit status 1). A message box with the error
  /// (stop) icon does the same.
  static int FailCommand(const wchar_t* reason);
  /// The reason given to the last FailCommand that gave one (empty when none did).
  static CString LastFailureReason();

  // ---- command line ----
  /// One line on the command line (standard output).
  static int RefPrint(const wchar_t* text, int flag = 1);
  static int RefFlush();

  // ---- interactive input (answered from the script's Prompt and Pick answers) ----
  static int GetInt(int& value, const wchar_t* prompt = nullptr);
  static int GetReal(double& value, const wchar_t* prompt = nullptr);
  static int GetString(CString& value, const wchar_t* prompt = nullptr);
  /// A point "x,y" or "x y" (drawing units, mm).
  static int GetPoint(double& x, double& y, const wchar_t* prompt = nullptr);
  /// One entity through a filter: 0 with the id, CMD_INPUT_MISS when the picked id does not
  /// exist or fails the filter ("pick none" too), CMD_INPUT_CANCEL when unanswered.
  static int GetEntityS(const huxSelection& filter, std::uint64_t& id, const wchar_t* prompt = nullptr,
                        double* x = nullptr, double* y = nullptr);
  static int GetEntityS(const huxCondition& filter, std::uint64_t& id, const wchar_t* prompt = nullptr,
                        double* x = nullptr, double* y = nullptr);
  /// Several entities through the selection's filter, added to the selection: 0 when any
  /// was taken, CMD_INPUT_MISS when none passed, CMD_INPUT_CANCEL when unanswered.
  static int GetEntitiesM(huxSelection& selection, const wchar_t* prompt = nullptr);
  /// A drag pick: the next Pick answer names the entities under the cursor; `draw` gets
  /// OnDragBegin, OnDragMove with them, OnDragEnd; the existing ids go to `picked`. 0 (with no
  /// id for "pick none"), CMD_INPUT_CANCEL when unanswered. `point` (x, y) receives nothing.
  static int DragMove(huxDynamicDraw* draw, const wchar_t* prompt, double* point, huxObjectIDVector& picked);
  /// Ends a running interactive input (nothing waits here; counted).
  static int AbortCurrentInteractive();
  /// The view's current selection.
  static int SetSelectSet(const huxSelection& selection);
  static const std::vector<std::uint64_t>& GetSelectSetIds();
  // ---- the view: a screen of fixed size (pixels, y down) over the drawing ----
  static constexpr int kScreenWidth = 1600, kScreenHeight = 900;
  /// Drawing units per pixel of a new view (centred on the origin: 16 m × 9 m in mm).
  static constexpr double kDefaultUnitsPerPixel = 10.0;
  /// Zooms the view to the extents of the selection's entities in the current drawing (flag
  /// unused); they become the current selection. Logs one line; without extents the view stays.
  static int ZoomEntities(const huxSelection& selection, int flag = 0);
  /// Zooms the view by a factor about its centre (below 1 shows more around it). Logs one line.
  static int ZoomByScale(double scale);
  /// Centres the view on the window and fits it to the screen (the larger ratio of its sides);
  /// a window without size only centres the view (flag unused).
  static int ZoomWindow(double x0, double y0, double x1, double y1, int flag = 0);
  static void GetViewPortCenter(double& x, double& y);
  /// Size of the view in drawing units.
  static void GetViewPortSize(double& width, double& height);
  /// Drawing units per screen pixel.
  static double GetViewScale();
  /// The drawing point of a screen point (pixels from the top left corner).
  static void ScreenToDrawing(double sx, double sy, double& x, double& y);
  /// Selects entry `index` of the host's floor list (recorded; logs one line).
  static int FloorComboSetCurSel(int index);
  static int FloorComboGetCurSel();

  // ---- status-bar progress (recorded; one log line when started) ----
  static int InitProgressBar(const wchar_t* caption, int lower, int upper);
  static int SetProgressBarPos(int pos);
  static int OffsetProgressBar(int step);
  static int RestoreProgressBar();
  static int GetProgressBarPos();
  static BOOL IsProgressBarShown();

  // ---- script state ----
  static BOOL IsScriptRunning();
  /// Whether the script has a dialog answer waiting ("dialog ... IDOK" not yet taken).
  static bool HasScriptedDialogAnswer();
  /// Parameters of the running command's script line (text after the command name).
  static int GetScriptParamString(CString& text);
  /// Splits the first element (blank- or comma-separated, quotes kept together) off text:
  /// element and the rest; the element's length, or -1 when there is none.
  static int GetElement(const CString& text, CString& element, CString& rest);
  /// Folder for the host's application data (created when missing), Windows form.
  static CString GetAppDataPath();

  // ---- view switches (recorded state) ----
  static int IsShowLineWidth();
  static int SetShowLineWidth(int show);
  static int SetShowScaleofLineWidth(int scale);
  static int GetShowScaleofLineWidth();
  static int SetPreSelect(int on);
  static int GetPreSelect();
  static int EnablePropertyBar(int on);
  static int IsPropertyBarEnabled();
  static int EnableChangeSelectMethodbyTab(int on);
  static int IsChangeSelectMethodbyTabEnabled();
  /// The host's PDF and drawing-export settings dialogs (logged; nothing to set here).
  static int SetPDFParam();
  static int SetDefaultDWGFilterIndexbyDlg();

  // ---- PDF printing of views: one file of pages, each the current view ----
  /// Creates the PDF file (replacing it); 0 on success.
  static int BeginRenderPDFFile(const wchar_t* path);
  static int BeginPDFPage();
  /// Prints the current view on the open page; the argument is not used (null: the whole view).
  static int RenderPDF(void* view);
  static int EndPDFPage();
  /// Finishes and closes the PDF file; 0 on success.
  static int EndRenderPDFFile();
};

// Script functions of the host, as the modelling side calls them.
BOOL IsRunScript();
/// Parameters of the running command's script line.
CString GetScriptBuffer();
/// Same split as CommandFunc::GetElement: the first element of text and the rest.
int GetElement(const CString& text, CString& element, CString& rest);
/// Trims blanks and one pair of surrounding quotes.
void AmendString(CString& text);

namespace kovcmd {

/// One registration of the command table.
struct CommandEntry {
  std::wstring group;
  std::wstring name;
  UINT flags = 0;
  std::wstring description;  // one line; empty when the plug-in gave none
  bool needsResults = false;
  std::wstring listedGroup;  // shown instead of an empty group
  bool needsModel = false;
  std::wstring Id() const { return group.empty() ? name : group + L"_" + name; }
};

/// Outcome of a top-level command run by the host.
enum class RunStatus { Ok, Unknown, Failed };

/// Runs a command as the host does at top level: a class-library exception it lets through
/// is printed, deleted and makes the status Failed, and so does a failure reported while it runs
/// (FailCommand, a message box with the error icon, a scripted answer that fits nothing); the end callbacks, the host's command
/// cleaners and then the pushed commands run after it. `params` is its script parameter
/// string. Each pushed command's status is folded into the result (worst wins).
RunStatus ExecuteTopLevel(const std::wstring& idAndParams);
/// True when the identifier names a registered command (or a host command).
bool IsKnownCommand(const std::wstring& id);
/// The command table in registration order.
std::vector<CommandEntry> Commands();
/// Counts for tests and the host: AbortCurrentInteractive calls.
int AbortCount();
/// Clears the table, queues, recorded state and counters (tests).
void ResetFramework();

}  // namespace kovcmd
