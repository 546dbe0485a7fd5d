#pragma once
// The modelling platform's interface manager: the model file of the working drawing, running a
// command by name and writing a picture of the current view.
#include "w3n/w3nUniqueID.h"
#include "winapi/WinTypes.h"

#include <cstdint>
#include <string>
#include <vector>

class huxTextStyle;

/// Return bits of the interactive inputs: taken, a word typed instead (a key), cancelled,
/// nothing hit.
constexpr int W3N_RT_NORMAL = 1;
constexpr int W3N_RT_KEYWORD = 2;
constexpr int W3N_RT_CANCEL = 4;
constexpr int W3N_RT_NONE = 64;

/// Called while an interactive input waits (rubber-band drawing); nothing waits here.
class w3nCallBack {
 public:
  virtual ~w3nCallBack() = default;
  virtual void OnDraw(double, double) {}
};

class w3nInterfaceMgr {
 public:
  /// Extension of the model file that Open and Save use ("qlc" until set; the modeller sets "tmp").
  static void SetDbFileExtendName(const wchar_t* ext);
  static const wchar_t* GetDbFileExtendName();
  /// Reads base + "." + extension into the working drawing; 0 when read. A file that is missing,
  /// cut short or names an unknown block class: its reason on the command line, an empty drawing.
  static int Open(const wchar_t* base);
  /// Writes the working drawing to base + "." + extension; 0 when written.
  static int Save(const wchar_t* base);
  /// Forgets the working drawing.
  static void Clear();
  static void ClearUndoData();
  /// Takes the working drawing's last undo step back (or does the last one taken back again) and
  /// shows the result; 0 when there is no such step.
  static int Undo();
  static int Redo();
  /// The reactor of the working drawing (replaces an earlier one).
  static void RegisterReactor(class w3nDbReactor* reactor);
  /// Projects every shown block in plan into the current drawing, a layer per block layer name,
  /// each primitive tagged "W3N" (object handle, member kind); the previous projection goes.
  static void Regen();
  /// The object a projected primitive shows; ERR for any other entity.
  static w3nUniqueID ObjectOfEntity(std::uint64_t entity);
  /// Temporary drawing (w3nDragFilterView): open between Begin and End; the mode is the host's
  /// and not used. 1 when it was opened.
  static int BeginCreateTempData(int mode);
  static void EndCreateTempData();
  static int IsCreatingTempData();
  /// Removes the temporary graphics from the current drawing.
  static void ClearTempData();
  /// The projected primitives of an object, in drawing order (none before a Regen).
  static std::vector<std::uint64_t> EntitiesOfObject(const w3nUniqueID& id);
  /// Objects picked (each once, in pick order): W3N_RT_NORMAL; a word typed: W3N_RT_KEYWORD
  /// (GetLastReTurnDatas gives its key, GetReturnWords the word); nothing hit: W3N_RT_NONE;
  /// W3N_RT_CANCEL.
  static int PickSCObject(std::vector<w3nUniqueID>& objects, w3nCallBack* callback, const wchar_t* prompt,
                          int option);
  /// A point, or a word typed instead, with the same bits.
  static int GetSCPoint(double& x, double& y, w3nCallBack* callback, const wchar_t* prompt, int option);
  /// A text typed at the prompt: W3N_RT_KEYWORD with the text in GetReturnWords (the named keys
  /// "enter", "esc", "space" give their codes through GetLastReTurnDatas, any other text 0);
  /// W3N_RT_CANCEL.
  static int GetSCString(std::wstring& text, const wchar_t* prompt, int option);
  /// The platform's own message texts: 1007 an input not taken, 1030 the first point of a
  /// polygon, 1032 its further points.
  static const wchar_t* GetMessageW(int id);
  /// Key code of the last input's word: Enter 13, Esc 27, Space 32, another word 0.
  static int GetLastReTurnDatas();
  /// Writes a line on the command line.
  static void SetCmdLinePrompt(const wchar_t* text);
  static const std::vector<std::wstring>& GetReturnWords();
  /// Platform switches without a periodic task here: the real-time backup (on at start), point
  /// sizes and their scale (off, 1), the application type (0) and the work plane's elevation (0).
  static void SetRealTimeBackup(int on);
  static int IsRealTimeBackupOn();
  static void ShowPointSize(int on);
  static int IsPointSizeShown();
  static short GetShowScaleofPointSize();
  static void SetShowScaleofPointSize(short scale);
  static void SetTypeApplication(int type);
  static int GetTypeApplication();
  static void SetWorkPlane(double elevation);
  static double GetWorkPlane();
  /// Text styles of the view (kept in the current drawing, so pictures and exchange files carry
  /// them); a style of an existing name is replaced. The current style is the one named last
  /// with SetCurrentTextStyle ("" at start); 0 when the style exists.
  static void AddTextStyle(const huxTextStyle& style);
  static int SetCurrentTextStyle(const wchar_t* name);
  static const std::wstring& GetCurrentTextStyle();
  /// Names of the platform's own commands ("TopView", "layer").
  static void GetBasicCmdNameArray(std::vector<std::wstring>& names);
  /// Runs a registered command by name (the command table of CommandFunc); 0 when it ran.
  /// The platform's own commands: "TopView" regenerates the plan, the only view of this
  /// platform; "layer" lists the view's layers on the command line (name, on or off, locked).
  static int RunCmdFromName(const wchar_t* name);
  static int RunCmdFromName(const wchar_t* name, WPARAM wParam, LPARAM lParam);
  /// Writes the current drawing as a picture. There is no metafile writer on this platform:
  /// the picture is written as SVG and as PNG to the path with its extension replaced by
  /// ".svg" and ".png". 0 when both were written.
  static int exportCurToEmfFile(const wchar_t* path);
  /// Background colour of the view: red in the lowest byte, then green, then blue (black at start).
  static unsigned GetBkColor();
  static void SetBkColor(int reserved, int red, int green, int blue);
};
