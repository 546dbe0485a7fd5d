#pragma once
// State of a headless window, kept by handle. Control classes are thin views on it.
#include "ui/CRect.h"
#include "ui/UiTypes.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

class CWnd;

class CImageList;

namespace ui {

/// What a window is; a control created on first use stays Unknown until a typed call fixes it.
enum class CtlKind { Unknown, Window, Dialog, Edit, Button, Static, ComboBox, ListBox, ListCtrl, TreeCtrl, TabCtrl,
                     Spin, Progress, Header, Bar, Grid };

struct ListColumn {
  std::wstring text;
  int format = LVCFMT_LEFT;
  int width = 80;
};

struct ListRow {
  std::vector<std::wstring> cells;  // cell 0 is the item text
  DWORD_PTR data = 0;
  UINT state = 0;                   // LVIS_* and the state image (check box)
  int image = -1;                   // index in the list's image list
};

struct TreeNode {
  std::wstring text;
  DWORD_PTR data = 0;
  UINT state = 0;  // TVIS_* and the state image
  int image = 0, selectedImage = 0;
  HTREEITEM parent = nullptr;
  std::vector<HTREEITEM> children;
  bool alive = true;
};

/// A place a tree's #N answers (ui::SetTreePlaces): its page's text, its item (null when the window
/// leaves the page out) and a note on where it is shown ("" none).
struct TreePlace {
  std::wstring text;
  HTREEITEM item = nullptr;
  std::wstring note;
};

/// The radio group a radio belongs to, in order.
std::vector<HWND> RadioGroup(HWND radio);
/// A user's click on a control: check boxes toggle, radios become the checked one of their
/// group; then BN_CLICKED goes to the parent. Disabled or hidden controls ignore it.
void ClickButton(HWND ctl);

/// One primitive drawn into a recording device context (pixels, Windows colours 0x00BBGGRR).
struct DcPrimitive {
  enum Kind { Line, Rectangle, Ellipse, Polyline, Polygon, Text, FillRect, FrameRect, Arc, Pixel };
  Kind kind = Line;
  std::vector<POINT> points;   // Line: 2; Rectangle/Ellipse/FillRect/FrameRect: 2 corners; Arc: box, start, end
  std::wstring text;           // Text
  COLORREF penColor = 0;
  int penWidth = 1;
  int penStyle = 0;            // PS_*
  bool nullPen = false;
  COLORREF brushColor = 0xFFFFFF;
  bool nullBrush = false;
  COLORREF textColor = 0;
  COLORREF bkColor = 0xFFFFFF;
  int bkMode = 2;              // OPAQUE
  int fontHeight = 12;
  int fontEscapement = 0;      // tenths of a degree, counter-clockwise
  std::wstring fontFace;
  UINT textAlign = 0;
};

/// The primitives of one drawing pass, in order.
struct DcRecord {
  std::vector<DcPrimitive> primitives;
  void Clear() { primitives.clear(); }
};

struct WndState {
  HWND hwnd = nullptr;
  CtlKind kind = CtlKind::Unknown;
  std::wstring className;
  int id = 0;
  DWORD style = 0;
  DWORD exStyle = 0;
  HWND parent = nullptr;
  std::vector<HWND> children;  // creation (template) order
  std::wstring text;
  bool enabled = true;
  bool visible = false;
  int check = 0;
  int numeric = 0;             // an edit that holds a number: 1 an integer, 2 a real (ui::MarkNumberField)
  CRect rect;                  // window rectangle, screen pixels
  HFONT font = nullptr;
  // lists (combo box, list box, tab control)
  std::vector<std::wstring> items;
  std::vector<DWORD_PTR> itemData;
  std::vector<bool> itemSelected;  // multi-selection list box
  int curSel = -1;
  // list control
  std::vector<ListColumn> columns;
  std::vector<ListRow> rows;
  DWORD listExStyle = 0;
  ::CImageList* imageLists[2] = {nullptr, nullptr};  // LVSIL_NORMAL, LVSIL_SMALL; not owned
  int selectionMark = -1;
  // tree control
  std::vector<TreeNode> nodes;  // HTREEITEM = index + 1
  std::vector<HTREEITEM> treeRoots;
  HTREEITEM caret = nullptr;
  std::vector<TreePlace> treePlaces;  // the places #N answers; empty: the items in depth-first order
  int itemHeight = 16;
  // spin, progress
  int lower = 0, upper = 100, pos = 0, step = 10;
  HWND buddy = nullptr;
  // dialog
  int defId = IDOK;
  bool modal = false;
  bool ended = false;
  int result = 0;
  UINT templateId = 0;
  // painting
  bool invalid = true;
  DcRecord paint;
  int paintCount = 0;
  std::vector<std::pair<UINT_PTR, TIMERPROC>> timers;
  // wrappers
  CWnd* permanent = nullptr;
  std::unique_ptr<CWnd> temporary;
  // the bar a docked page sits in, or the page of a bar
  HWND dockedIn = nullptr;
};

/// Radio button (BS_RADIOBUTTON or BS_AUTORADIOBUTTON) and check-box tests.
bool IsRadio(const WndState& s);
bool IsCheckBox(const WndState& s);

/// State of a live window, or null.
WndState* Lookup(HWND hwnd);
/// New window state with a fresh handle; added to the parent's children.
WndState& NewWindow(CtlKind kind, const std::wstring& className, HWND parent, int id, DWORD style,
                    const std::wstring& text);
/// Forgets a window and its children (no messages).
void ForgetWindow(HWND hwnd);
/// Child with that control id, or null.
WndState* FindChild(HWND parent, int id);
/// Child with that control id. A window without a registered template creates a control it
/// does not know yet (kind Unknown; a radio when the controls just below its id form a radio
/// group, so that groups of consecutive ids grow as they are used). Null for an unknown id of a
/// templated dialog.
WndState* EnsureChild(HWND parent, int id);
/// Tree items in depth-first order (all, or only those shown: below expanded parents).
std::vector<HTREEITEM> TreeOrder(const WndState& s, bool visibleOnly);
TreeNode* TreeNodeOf(WndState& s, HTREEITEM h);
/// Sends WM_COMMAND (code, control) or WM_NOTIFY (header filled here) to the control's parent.
void NotifyCommand(const WndState& ctl, UINT code);
void NotifyParent(const WndState& ctl, NMHDR& hdr, UINT code);
/// One idle pass of the message loop: every timer set now fires once (its procedure, or
/// WM_TIMER to its window), in the order set. Returns how many fired.
int FireTimers();
/// A tree's own answer to a left click: a check box toggles (1 <-> 2), a label selects the
/// item (TVN_SELCHANGED); then NM_CLICK goes to the parent.
void TreeDefaultClick(WndState& tree, POINT pt);
/// Life of dialogs, bars and top-level windows, in order: "create dialog #16014", "show bar
/// 校验", "hide ...", "destroy ..." (controls are left out).
const std::vector<std::wstring>& WindowEvents();
void ClearWindowEvents();
void RecordWindowEvent(const WndState& s, const wchar_t* what);
/// Live windows, oldest first.
std::vector<HWND> WindowsInCreationOrder();
/// Number of live windows (tests).
int LiveWindowCount();

/// Fixes the kind of a control that was created on first use.
void SetKindIfUnknown(WndState& s, CtlKind kind, DWORD styleBits = 0);

}  // namespace ui
