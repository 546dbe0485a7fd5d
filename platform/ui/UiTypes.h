/*
 * Supplies the Win32 names that the window layer and its dialogs share, as macros and plain
 * records with default values. A control reports to its parent through WM_COMMAND, with id and
 * code packed into one word pair, or through WM_NOTIFY, with a pointer to a record that begins
 * with NMHDR. Many numbers have a meaning only together with the kind of control or message they
 * belong to.
 */
#pragma once
// Window messages, notification codes, styles and dialog results of the headless window layer.
#include "winapi/Hooks.h"
#include "winapi/WinTypes.h"
#include "winapi/WinUser.h"

using ATOM = WORD;
using HGDIOBJ = void*;
using HPEN = struct HPEN__*;
using HBITMAP = struct HBITMAP__*;
using HTREEITEM = struct HTREEITEM__*;

#ifndef MAKEWORD
// The first argument becomes the low byte: MAKEWORD(0x12, 0x34) is 0x3412.
#define MAKEWORD(a, b) ((WORD)(((BYTE)((a) & 0xff)) | ((WORD)((BYTE)((b) & 0xff))) << 8))
#endif
#ifndef MAKELONG
// The first argument becomes the low word: MAKELONG(100, 2) is 0x00020064. Higher bits of both
// arguments are cut off.
#define MAKELONG(a, b) ((LONG)(((WORD)((a) & 0xffff)) | ((DWORD)((WORD)((b) & 0xffff))) << 16))
#endif
#ifndef LOWORD
// The result is unsigned, so a signed coordinate needs a cast to short: -5 is stored as 0xFFFB and
// reads as 65531 without it.
#define LOWORD(l) ((WORD)(((DWORD_PTR)(l)) & 0xffff))
#endif
#ifndef HIWORD
#define HIWORD(l) ((WORD)((((DWORD_PTR)(l)) >> 16) & 0xffff))
#endif
#ifndef MAKEWPARAM
// The step through DWORD keeps a set top bit from being sign-extended into a 64-bit WPARAM.
#define MAKEWPARAM(l, h) ((WPARAM)(DWORD)MAKELONG(l, h))
#ifndef MAKELPARAM
#define MAKELPARAM(l, h) ((LPARAM)(DWORD)MAKELONG(l, h))
#endif
#endif
#ifndef MAKEINTATOM
// The number itself becomes the pointer value, so the result must not be dereferenced.
#define MAKEINTATOM(i) ((LPCWSTR)((ULONG_PTR)((WORD)(i))))
#endif

// Dialog results beyond the message-box ones (IDOK ... in winapi/WinUser.h).
#ifndef IDCLOSE
#define IDCLOSE 8
#define IDHELP 9
#endif
#ifndef IDC_STATIC
// Shared by controls that need no id of their own, so it does not identify a single control.
#define IDC_STATIC (-1)
#endif

// Messages.
#define WM_CREATE 0x0001
#define WM_DESTROY 0x0002
#define WM_MOVE 0x0003
#define WM_SIZE 0x0005
#define WM_SETFOCUS 0x0007
#define WM_KILLFOCUS 0x0008
#define WM_ENABLE 0x000A
#define WM_SETTEXT 0x000C
#define WM_GETTEXT 0x000D
#define WM_PAINT 0x000F
#define WM_CLOSE 0x0010
#define WM_ERASEBKGND 0x0014
#define WM_SHOWWINDOW 0x0018
#define WM_WINDOWPOSCHANGED 0x0047
// lParam points to an NMHDR, often the head of a larger record; its code tells which one.
#define WM_NOTIFY 0x004E
#define WM_NCDESTROY 0x0082
#define WM_INITDIALOG 0x0110
// The low word of wParam is the control id, the high word the notification code, and lParam the
// control's handle.
#define WM_COMMAND 0x0111
#define WM_TIMER 0x0113
#define WM_HSCROLL 0x0114
#define WM_VSCROLL 0x0115
#define SB_LINEUP 0
#define SB_LINEDOWN 1
// These seven messages follow the order of the CTLCOLOR_ kinds, so message minus WM_CTLCOLORMSGBOX
// gives the kind: 0x0138 - 0x0132 = 6, CTLCOLOR_STATIC.
#define WM_CTLCOLORMSGBOX 0x0132
#define WM_CTLCOLOREDIT 0x0133
#define WM_CTLCOLORLISTBOX 0x0134
#define WM_CTLCOLORBTN 0x0135
#define WM_CTLCOLORDLG 0x0136
#define WM_CTLCOLORSCROLLBAR 0x0137
#define WM_CTLCOLORSTATIC 0x0138
#define WM_NCLBUTTONDOWN 0x00A1
#define HTCAPTION 2
#define WM_LBUTTONDOWN 0x0201
#define WM_LBUTTONUP 0x0202
#define WM_LBUTTONDBLCLK 0x0203
#define WM_RBUTTONDOWN 0x0204
#define WM_RBUTTONUP 0x0205
#define WM_SETCURSOR 0x0020
#define WM_MOUSEMOVE 0x0200
#define WM_MBUTTONDOWN 0x0207
#define WM_MBUTTONUP 0x0208
#define WM_MOUSEWHEEL 0x020A
#define HTCLIENT 1
// Key flags of mouse messages.
#define MK_LBUTTON 0x0001
#define MK_RBUTTON 0x0002
#define MK_SHIFT 0x0004
#define MK_CONTROL 0x0008
#define MK_MBUTTON 0x0010
// The cast to short keeps the direction: a high word of 0xFF88 gives -120.
#define GET_WHEEL_DELTA_WPARAM(w) ((short)HIWORD(w))
#define GET_KEYSTATE_WPARAM(w) (LOWORD(w))
#define WM_USER 0x0400

// CDC::OnCtlColor kinds.
#define CTLCOLOR_MSGBOX 0
#define CTLCOLOR_EDIT 1
#define CTLCOLOR_LISTBOX 2
#define CTLCOLOR_BTN 3
#define CTLCOLOR_DLG 4
#define CTLCOLOR_SCROLLBAR 5
#define CTLCOLOR_STATIC 6

// Notification codes carried in the high word of WM_COMMAND.
#define BN_CLICKED 0
#define BN_DOUBLECLICKED 5
#define EN_SETFOCUS 0x0100
#define EN_KILLFOCUS 0x0200
#define EN_CHANGE 0x0300
#define EN_UPDATE 0x0400
// Codes repeat between control classes: 1 is also LBN_SELCHANGE and STN_DBLCLK, and 5 is also
// BN_DOUBLECLICKED. A handler must know the control before it reads the code.
#define CBN_SELCHANGE 1
#define CBN_DBLCLK 2
#define CBN_SETFOCUS 3
#define CBN_KILLFOCUS 4
#define CBN_EDITCHANGE 5
#define CBN_DROPDOWN 7
#define CBN_SELENDOK 9
#define LBN_SELCHANGE 1
#define LBN_DBLCLK 2
#define STN_CLICKED 0
#define STN_DBLCLK 1

// WM_NOTIFY codes.
#define NM_FIRST 0U
// Codes count down from zero in unsigned arithmetic, so NM_CLICK is 0xFFFFFFFE. Keep them in a
// UINT, as NMHDR::code does.
#define NM_CLICK (NM_FIRST - 2)
#define NM_DBLCLK (NM_FIRST - 3)
#define NM_RCLICK (NM_FIRST - 5)
#define NM_CUSTOMDRAW (NM_FIRST - 12)
#define LVN_FIRST (0U - 100U)
#define LVN_ITEMCHANGED (LVN_FIRST - 1)
#define LVN_COLUMNCLICK (LVN_FIRST - 8)
#define TVN_FIRST (0U - 400U)
#define TVN_SELCHANGED (TVN_FIRST - 51)
#define TVN_BEGINDRAG (TVN_FIRST - 56)
#define TVN_ENDLABELEDIT (TVN_FIRST - 59)
#define TCN_FIRST (0U - 550U)
#define TCN_SELCHANGE (TCN_FIRST - 1)
#define UDN_FIRST (0U - 721U)
#define UDN_DELTAPOS (UDN_FIRST - 1)

// Window styles.
#define WS_OVERLAPPED 0x00000000L
#define WS_POPUP 0x80000000L
#define WS_CHILD 0x40000000L
#define WS_VISIBLE 0x10000000L
#define WS_DISABLED 0x08000000L
// Contains the WS_BORDER bit, so test for a caption by comparing the masked value with all of
// WS_CAPTION.
#define WS_CAPTION 0x00C00000L
#define WS_BORDER 0x00800000L
#define WS_VSCROLL 0x00200000L
#define WS_HSCROLL 0x00100000L
#define WS_SYSMENU 0x00080000L
#define WS_GROUP 0x00020000L
#define WS_TABSTOP 0x00010000L

// Static styles.
#define SS_NOTIFY 0x0100L

// Button styles.
#define BS_PUSHBUTTON 0x0
#define BS_DEFPUSHBUTTON 0x1
#define BS_CHECKBOX 0x2
#define BS_AUTOCHECKBOX 0x3
#define BS_RADIOBUTTON 0x4
#define BS_3STATE 0x5
#define BS_AUTO3STATE 0x6
#define BS_GROUPBOX 0x7
#define BS_AUTORADIOBUTTON 0x9
// Button types are numbers, not flags: BS_AUTOCHECKBOX (3) contains the bits of BS_CHECKBOX (2).
// Mask the style with this and compare for equality.
#define BS_TYPEMASK 0xF
#define BST_UNCHECKED 0
#define BST_CHECKED 1
#define BST_INDETERMINATE 2

// Edit, combo, list styles.
#define ES_MULTILINE 0x0004L
#define ES_READONLY 0x0800L
#define ES_NUMBER 0x2000L
#define CBS_SIMPLE 0x1L
#define CBS_DROPDOWN 0x2L
// Equals CBS_SIMPLE and CBS_DROPDOWN together, so compare both low bits at once.
#define CBS_DROPDOWNLIST 0x3L
#define LBS_NOTIFY 0x0001L
#define LBS_SORT 0x0002L
#define LBS_MULTIPLESEL 0x0008L
#define LBS_OWNERDRAWFIXED 0x0010L
// The same bit is ES_READONLY on an edit; low style bits depend on the control class.
#define LBS_EXTENDEDSEL 0x0800L
#define LVS_REPORT 0x0001
#define LVS_SINGLESEL 0x0004
#define LVS_SHOWSELALWAYS 0x0008
#define LVS_OWNERDRAWFIXED 0x0400
#define TVS_HASBUTTONS 0x0001
#define TVS_HASLINES 0x0002
#define TVS_LINESATROOT 0x0004
#define TVS_CHECKBOXES 0x0100
#define TVS_SHOWSELALWAYS 0x0020

// Results of list and combo operations.
#define CB_ERR (-1)
// Index 0 is a valid entry, so a result must be compared with this and not tested for zero.
#define LB_ERR (-1)

// SetWindowPos flags.
#define SWP_NOSIZE 0x0001
#define SWP_NOMOVE 0x0002
#define SWP_NOZORDER 0x0004
#define SWP_NOACTIVATE 0x0010
#define SWP_SHOWWINDOW 0x0040
#define SWP_HIDEWINDOW 0x0080
#define SWP_NOOWNERZORDER 0x0200
/// Position record of WM_WINDOWPOSCHANGED.
struct WINDOWPOS {
  HWND hwnd = nullptr;
  HWND hwndInsertAfter = nullptr;
  int x = 0, y = 0, cx = 0, cy = 0;
  UINT flags = 0;
};

// List-view and tree-view constants.
#define LVCFMT_LEFT 0x0000
#define LVCFMT_RIGHT 0x0001
#define LVCFMT_CENTER 0x0002
#define LVIS_FOCUSED 0x0001
#define LVIS_SELECTED 0x0002
// Bits 12 to 15 hold a state image number; for check boxes 1 is unchecked and 2 is checked.
#define LVIS_STATEIMAGEMASK 0xF000
#define LVNI_ALL 0x0000
#define LVNI_FOCUSED 0x0001
#define LVNI_SELECTED 0x0002
#define LVCF_FMT 0x0001
#define LVCF_WIDTH 0x0002
#define LVCF_TEXT 0x0004
/// A list column's caption, format and width (the fields of mask).
struct LVCOLUMNW {
  // LVCF_ bits that tell which of the fields below count.
  UINT mask = 0;
  int fmt = LVCFMT_LEFT;
  int cx = 0;
  wchar_t* pszText = nullptr;
  int cchTextMax = 0;
};
using LVCOLUMN = LVCOLUMNW;
/// Row order of CListCtrl::SortItems: negative when the first row's data comes first.
using PFNLVCOMPARE = int (*)(LPARAM lParam1, LPARAM lParam2, LPARAM lParamSort);
#define LVS_EX_GRIDLINES 0x00000001
#define LVS_EX_CHECKBOXES 0x00000004
#define LVS_EX_FULLROWSELECT 0x00000020
// The special handles sit at the top of the address range, far from real items, whose handles are
// index + 1.
#define TVI_ROOT (reinterpret_cast<HTREEITEM>(static_cast<ULONG_PTR>(-0x10000)))
#define TVI_FIRST (reinterpret_cast<HTREEITEM>(static_cast<ULONG_PTR>(-0x0FFFF)))
#define TVI_LAST (reinterpret_cast<HTREEITEM>(static_cast<ULONG_PTR>(-0x0FFFE)))
#define TVI_SORT (reinterpret_cast<HTREEITEM>(static_cast<ULONG_PTR>(-0x0FFFD)))
#define TVIS_SELECTED 0x0002
#define TVIS_DROPHILITED 0x0008
#define TVIS_BOLD 0x0010
#define TVIS_EXPANDED 0x0020
#define TVIS_STATEIMAGEMASK 0xF000
#define TVE_COLLAPSE 0x0001
#define TVE_EXPAND 0x0002
#define TVE_TOGGLE 0x0003
#define TVGN_ROOT 0x0000
#define TVGN_NEXT 0x0001
#define TVGN_PREVIOUS 0x0002
#define TVGN_PARENT 0x0003
#define TVGN_CHILD 0x0004
#define TVGN_FIRSTVISIBLE 0x0005
#define TVGN_NEXTVISIBLE 0x0006
#define TVGN_DROPHILITE 0x0008
#define TVGN_CARET 0x0009
// Index 2 gives 0x2000; an index above 15 would fall outside the state image mask.
#define INDEXTOSTATEIMAGEMASK(i) ((UINT)(i) << 12)

// Header of a WM_NOTIFY message.
struct NMHDR {
  HWND hwndFrom = nullptr;
  UINT_PTR idFrom = 0;
  UINT code = 0;
};
using LPNMHDR = NMHDR*;

/// Item-change notice of a list control (LVN_ITEMCHANGED).
struct NMLISTVIEW {
  // The header has to stay the first member, because handlers get an NMHDR pointer and cast it to
  // this type.
  NMHDR hdr;
  int iItem = -1;
  int iSubItem = 0;
  // Compare both states to see what changed: new 3 and old 1 differ in LVIS_SELECTED (2), while
  // the focus stayed.
  UINT uNewState = 0;
  UINT uOldState = 0;
  UINT uChanged = 0;
  POINT ptAction;
  LPARAM lParam = 0;
};
using LPNMLISTVIEW = NMLISTVIEW*;

/// Selection change of a tree control (TVN_SELCHANGED): old and new items.
struct NMTREEVIEW {
  NMHDR hdr;
  UINT action = 0;
  HTREEITEM itemOld = nullptr;
  HTREEITEM itemNew = nullptr;
  POINT ptDrag;  // TVN_BEGINDRAG: the press, client pixels
};
using LPNMTREEVIEW = NMTREEVIEW*;

/// Position change of a spin control (UDN_DELTAPOS).
struct NMUPDOWN {
  NMHDR hdr;
  int iPos = 0;
  // The proposed step, still to be added to iPos when the notice is sent.
  int iDelta = 0;
};
using LPNMUPDOWN = NMUPDOWN*;

/// Timer procedure (hwnd, WM_TIMER, timer id, tick count in milliseconds).
using TIMERPROC = void (*)(HWND, UINT, UINT_PTR, DWORD);

/// A window message as a handler sees it.
struct MSG {
  HWND hwnd = nullptr;
  UINT message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
};

// Keyboard messages seen by PreTranslateMessage.
#define WM_KEYDOWN 0x0100
#define WM_CHAR 0x0102
#define VK_RETURN 0x0D
#define VK_ESCAPE 0x1B
#define VK_SPACE 0x20

// Owner-draw records.
#define ODT_LISTVIEW 102
#define ODA_DRAWENTIRE 0x0001
#define ODS_SELECTED 0x0001
struct DRAWITEMSTRUCT {
  UINT CtlType = 0, CtlID = 0, itemID = 0, itemAction = 0, itemState = 0;
  HWND hwndItem = nullptr;
  HDC hDC = nullptr;
  RECT rcItem;
  ULONG_PTR itemData = 0;
};
using LPDRAWITEMSTRUCT = DRAWITEMSTRUCT*;
struct MEASUREITEMSTRUCT {
  UINT CtlType = 0, CtlID = 0, itemID = 0, itemWidth = 0, itemHeight = 0;
  ULONG_PTR itemData = 0;
};
using LPMEASUREITEMSTRUCT = MEASUREITEMSTRUCT*;

// Custom draw of a list control (NM_CUSTOMDRAW).
#define CDDS_PREPAINT 0x00000001
#define CDDS_ITEM 0x00010000
// A sub-item stage adds CDDS_SUBITEM and gives 0x00030001, so compare the whole stage value.
#define CDDS_ITEMPREPAINT (CDDS_ITEM | CDDS_PREPAINT)
#define CDDS_SUBITEM 0x00020000
#define CDRF_DODEFAULT 0x00000000
#define CDRF_NOTIFYITEMDRAW 0x00000020
// Same value as CDRF_NOTIFYITEMDRAW; the stage being answered decides which of the two is meant.
#define CDRF_NOTIFYSUBITEMDRAW 0x00000020
struct NMCUSTOMDRAW {
  NMHDR hdr;
  DWORD dwDrawStage = 0;
  HDC hdc = nullptr;
  RECT rc;
  DWORD_PTR dwItemSpec = 0;
  UINT uItemState = 0;
  LPARAM lItemlParam = 0;
};
struct NMLVCUSTOMDRAW {
  NMCUSTOMDRAW nmcd;
  // The handler writes its colours for the row or cell here.
  COLORREF clrText = 0;
  COLORREF clrTextBk = 0;
  int iSubItem = 0;
};
using LPNMLVCUSTOMDRAW = NMLVCUSTOMDRAW*;

// Tree hit-test results.
#define TVHT_NOWHERE 0x0001
#define TVHT_ONITEMICON 0x0002
#define TVHT_ONITEMLABEL 0x0004
#define TVHT_ONITEMINDENT 0x0008
#define TVHT_ONITEMSTATEICON 0x0040
// The sum is 0x46, which leaves out the indent and the area right of the label.
#define TVHT_ONITEM (TVHT_ONITEMICON | TVHT_ONITEMLABEL | TVHT_ONITEMSTATEICON)
#define TVHT_ONITEMRIGHT 0x0020

