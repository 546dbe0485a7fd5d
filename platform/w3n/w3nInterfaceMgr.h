#pragma once
// The modelling platform's interface manager: the model file of the working drawing, running a
// command by name and writing a picture of the current view.
#include "w3n/w3nDbObjects.h"
#include "w3n/w3nUniqueID.h"
#include "winapi/WinTypes.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class huxTextStyle;
class w3nDbBlock;
class w3nDrawContext;
struct w3nMatrix3d;

/// Return bits of the interactive inputs: taken, a word typed instead (a key), cancelled,
/// nothing hit.
constexpr int W3N_RT_NORMAL = 1;
constexpr int W3N_RT_KEYWORD = 2;
constexpr int W3N_RT_CANCEL = 4;
constexpr int W3N_RT_NONE = 64;

/// Results of the operation picks (the block and selection forms of PickSCObject and
/// PolygonPickSCObject): a pick made, keyboard or button input (GetReTurnDatas), cancelled.
constexpr int W3N_PICK_DONE = 1;
constexpr int W3N_PICK_INPUT = 32;
constexpr int W3N_PICK_CANCEL = 64;
/// Type of the result-buffer entry that holds a key code.
constexpr int W3N_RB_KEY = 32;

/// One entry of the last input's result buffers.
struct w3nResBuf {
  int type = 0;
  int value = 0;
};

/// Called while an interactive input waits (rubber-band drawing). Headless, an answered pick
/// stands for the cursor resting on the picked object before the click: the block form of
/// PickSCObject calls both OnDraw forms with the drag view once before it returns.
class w3nCallBack {
 public:
  w3nCallBack() = default;
  w3nCallBack(const w3nCallBack&) = delete;
  w3nCallBack& operator=(const w3nCallBack&) = delete;
  /// Takes the temporary cursor out of the view.
  virtual ~w3nCallBack();
  virtual int OnMessage(UINT, WPARAM, LPARAM) { return 0; }
  virtual void OnDraw(double, double) {}
  /// The cursor over an object during a pick, at the point.
  virtual void OnDraw(w3nDrawContext*, w3nDbBlock*, const w3nPoint3d&) {}
  /// The cursor point.
  virtual void OnDraw(w3nDrawContext*, const w3nPoint3d&) {}
  virtual void OnTerm() {}
  /// Binds the temporary cursor of a point input: the polyline (as it is now) shows in the
  /// view's temporary graphics, replacing what this callback showed before, until the callback
  /// is bound again or goes; points and count are the input's points so far.
  void InitializeTempCur(const w3nDb2dPolyLine* polyline, const w3nPoint3d* points, int count);
  int GetTempCurCount() const { return m_tempCurCount; }

 private:
  void RemoveTempCur();
  std::uint64_t m_tempCurEntity = 0;
  int m_tempCurCount = 0;
};

/// What the drag view drew during the last pick (the previews of the pick callbacks): the number
/// of primitives and the colour (0x00BBGGRR) of the last one.
struct w3nDragRecord {
  int primitives = 0;
  std::uint32_t colour = 0;
};

class w3nInterfaceMgr {
 public:
  /// Extension of the model file that Open and Save use ("qlc" until set; the modeller sets "tmp").
  static void SetDbFileExtendName(const wchar_t* ext);
  static const wchar_t* GetDbFileExtendName();
  /// Reads base + "." + extension into the working drawing; 0 when read. A file that is missing,
  /// cut short or names an unknown block class: an empty drawing, its reason in *error when given,
  /// else on the command line.
  static int Open(const wchar_t* base, std::wstring* error = nullptr);
  /// Writes the working drawing to base + "." + extension; 0 when written.
  static int Save(const wchar_t* base);
  /// Forgets the working drawing.
  static void Clear();
  /// Inserts a drawing file into the current drawing (the preview of an import while one is
  /// current): its layers (an existing name reused) and entities, scaled about the origin, turned
  /// by angle (radians) and moved by offset. ASCII DXF only: 0 when inserted; 2 for a DWG file
  /// (not read), 1 for another failure, with the reason in error; the drawing is then unchanged.
  static int InsertDwgtoCurrentProject(const wchar_t* path, double scale, double angle, const w3nPoint3d& offset,
                                       int flag, std::wstring* error = nullptr);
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
  /// The drawing point under a screen pixel of the view (x right, y down from its top left
  /// corner), at the work plane's elevation. The view's centre and scale are CommandFunc's.
  static w3nPoint3d S2W(int x, int y);
  /// The view's screen in pixels.
  static void GetScreenSize(int& width, int& height);
  /// Temporary drawing (w3nDragFilterView): open between Begin and End; the mode is the host's
  /// and not used. 1 when it was opened.
  static int BeginCreateTempData(int mode);
  static void EndCreateTempData();
  static int IsCreatingTempData();
  /// Removes the temporary graphics from the current drawing.
  static void ClearTempData();
  /// Shows the temporary graphics as drawn transformed by the matrix (row vectors, translation in
  /// row 3); each call replaces the previous transform.
  static void TransformTempDataBy(const w3nMatrix3d& matrix);
  /// The projected primitives of an object, in drawing order (none before a Regen).
  static std::vector<std::uint64_t> EntitiesOfObject(const w3nUniqueID& id);
  /// Objects picked (each once, in pick order): W3N_RT_NORMAL; a word typed: W3N_RT_KEYWORD
  /// (GetLastReTurnDatas gives its key, GetReturnWords the word); nothing hit: W3N_RT_NONE;
  /// W3N_RT_CANCEL.
  static int PickSCObject(std::vector<w3nUniqueID>& objects, w3nCallBack* callback, const wchar_t* prompt,
                          int option);
  /// Block form (the operations' pick loops): one pick. An answer that picks (objects or nothing
  /// hit): W3N_PICK_DONE, code 1, the picked blocks (each once), point the pick point ("at X,Y";
  /// 0, 0, 0 for picks by id). Enter or Space: code 2, result 2 (no pick). Esc: code 27 and
  /// W3N_PICK_CANCEL; so is a cancelled or unanswered pick (code 27). Another word is not taken
  /// and the pick is asked again.
  static int PickSCObject(int& code, std::vector<w3nDbBlock*>& blocks, w3nPoint3d& point, w3nCallBack* callback,
                          const wchar_t* prompt);
  /// Selection form: picks add their objects (each once) to the selection and the input goes on
  /// until a key (with pick state 16 on, each pick ends it: W3N_PICK_INPUT, code 1; with state 32
  /// each pick joins the selection set and ends it the same way): W3N_PICK_INPUT with its code in the result buffers (Enter and Space give the
  /// confirmation 2, Esc 27, another word 0); cancelled or unanswered: W3N_PICK_CANCEL.
  static int PickSCObject(std::vector<w3nDbBlock*>& objects, w3nCallBack* callback, const wchar_t* prompt,
                          int filter);
  /// Line pick: one pick as the block form; the objects hit, and in points the two plan end points
  /// of the straight piece of the first object's drawing nearest the pick point (none when it
  /// draws no line). Enter: W3N_RT_KEYWORD; Esc or a cancel: W3N_PICK_CANCEL.
  static int PickSCLine(std::vector<w3nDbBlock*>& objects, std::vector<w3nPoint3d>& points, w3nPoint3d& point,
                        w3nCallBack* callback, const wchar_t* prompt);
  /// The result buffers of the last operation pick; their number.
  static int GetReTurnDatas(const w3nResBuf*& buffer);
  /// Point of the last operation pick.
  static w3nPoint3d GetLastPickPoint();
  /// The shown blocks with every projected primitive inside the plan polygon (each once, drawing
  /// order).
  static void ObjectsInPolygon(const w3nPoint3d* points, std::size_t count, std::vector<w3nDbBlock*>& objects);
  /// Pick states (bits) of the platform: SetPickState switches one on or off, RecoverPrimPickState
  /// goes back to the primary state (none on). Headless they change nothing but their record.
  static void SetPickState(int state, int on);
  static void RecoverPrimPickState();
  static int GetPickState();
  /// What the pick callbacks drew during the last block pick.
  static w3nDragRecord GetLastDragRecord();
  /// Empties the working drawing's selection set.
  static void ClearSelectObjects();
  /// The selection set: a block joins it.
  static void SelectObject(w3nDbBlock* block);
  static const std::vector<w3nUniqueID>& GetSelectObjects();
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
  /// An input not taken (message 1007) for `why`, in the session's language: the command fails with
  /// that reason and takes no further answer.
  static void RefuseInput(const wchar_t* why);
  /// RefuseInput for a word typed where a point (or an object pick) was asked that names no key:
  /// "“x”不是点" / "'x' is not a point"; without a word, the last of GetReturnWords.
  static void RefuseWord(const std::wstring& word, bool point);
  static void RefuseWord(bool point);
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
  /// Whether screen points take the work plane's elevation (on at start; off: z 0).
  static void useWorkPlaneHeight(int on);
  static int isUsingWorkPlaneHeight();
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
