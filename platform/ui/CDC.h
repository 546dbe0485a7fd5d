#pragma once
// Recording device contexts and drawing objects. Nothing reaches a screen: each primitive is
// appended to a DcRecord (ui/WndState.h), that of the window for CPaintDC and CClientDC.
#include "classlib/CObject.h"
#include "classlib/CString.h"
#include "ui/CRect.h"
#include "ui/UiTypes.h"
#include "ui/WndState.h"

#include <vector>

class CWnd;

// Pen styles, stock objects, background modes, text formats, system colours.
#define PS_SOLID 0
#define PS_DASH 1
#define PS_DOT 2
#define PS_DASHDOT 3
#define PS_NULL 5
#define WHITE_BRUSH 0
#define LTGRAY_BRUSH 1
#define GRAY_BRUSH 2
#define DKGRAY_BRUSH 3
#define BLACK_BRUSH 4
#define NULL_BRUSH 5
#define HOLLOW_BRUSH NULL_BRUSH
#define WHITE_PEN 6
#define BLACK_PEN 7
#define NULL_PEN 8
#define DEFAULT_GUI_FONT 17
#define TRANSPARENT 1
#define OPAQUE 2
#define DT_LEFT 0x0000
#define DT_CENTER 0x0001
#define DT_RIGHT 0x0002
#define DT_VCENTER 0x0004
#define DT_BOTTOM 0x0008
#define DT_SINGLELINE 0x0020
#define COLOR_WINDOW 5
#define COLOR_WINDOWTEXT 8
#define COLOR_HIGHLIGHT 13
#define COLOR_HIGHLIGHTTEXT 14
#define COLOR_BTNFACE 15
#define COLOR_3DFACE COLOR_BTNFACE
#define SRCCOPY 0x00CC0020
#define TA_LEFT 0
#define TA_RIGHT 2
#define TA_CENTER 6
#define TA_TOP 0
#define TA_BOTTOM 8
#define TA_BASELINE 24
#define DEFAULT_CHARSET 1
#define OUT_TT_PRECIS 4
#define CLIP_DEFAULT_PRECIS 0
#define DEFAULT_QUALITY 0
#define FF_SWISS 0x20
#define FW_NORMAL 400
#define SM_CXSCREEN 0
#define SM_CYSCREEN 1
#define SM_CXVSCROLL 2

/// Win32 drawing objects over a handle table.
HBRUSH CreateSolidBrush(COLORREF color);
HPEN CreatePen(int style, int width, COLORREF color);
HGDIOBJ GetStockObject(int index);
BOOL DeleteObject(HGDIOBJ object);
COLORREF GetSysColor(int index);
HBRUSH GetSysColorBrush(int index);
/// Screen size of the headless display: 1920 × 1080 pixels; a vertical scroll bar 17 pixels wide.
int GetSystemMetrics(int index);

/// GetDeviceCaps: bits per pixel of the display (32 on the headless display).
#define BITSPIXEL 12

#define LF_FACESIZE 32
#define FW_NORMAL 400
#define FW_BOLD 700

/// A logical font: its height in pixels (negative: the character height, positive: the cell
/// height, 0: the default), weight 0-1000, the italic flag and the face name.
struct LOGFONTW {
  LONG lfHeight = 0, lfWidth = 0, lfEscapement = 0, lfOrientation = 0, lfWeight = 0;
  BYTE lfItalic = 0, lfUnderline = 0, lfStrikeOut = 0, lfCharSet = 0;
  BYTE lfOutPrecision = 0, lfClipPrecision = 0, lfQuality = 0, lfPitchAndFamily = 0;
  WCHAR lfFaceName[LF_FACESIZE] = {};
};
using LOGFONT = LOGFONTW;

/// The fonts of the windows' frames (the only metrics kept).
struct NONCLIENTMETRICSW {
  UINT cbSize = sizeof(NONCLIENTMETRICSW);
  LOGFONTW lfCaptionFont, lfSmCaptionFont, lfMenuFont, lfStatusFont, lfMessageFont;
};
using NONCLIENTMETRICS = NONCLIENTMETRICSW;

#define SPI_GETNONCLIENTMETRICS 0x0029
/// SPI_GETNONCLIENTMETRICS fills the NONCLIENTMETRICSW at pv (its cbSize set): every frame font of
/// the headless display is "Microsoft YaHei UI", lfHeight −12, weight 400, upright. FALSE for
/// another action or a structure of another size.
BOOL SystemParametersInfoW(UINT action, UINT param, void* pv, UINT winIni);

/// A drawing object (pen, brush, font, bitmap).
class CGdiObject : public CObject {
 public:
  CGdiObject() = default;
  ~CGdiObject() override;
  CGdiObject(const CGdiObject&) = delete;
  CGdiObject& operator=(const CGdiObject&) = delete;
  HGDIOBJ m_hObject = nullptr;
  HGDIOBJ GetSafeHandle() const { return m_hObject; }
  operator HGDIOBJ() const { return m_hObject; }
  BOOL DeleteObject();
  BOOL Attach(HGDIOBJ h);
  HGDIOBJ Detach();
  /// The object of a handle (a wrapper kept for handles made outside a class object).
  static CGdiObject* FromHandle(HGDIOBJ h);
  BOOL CreateStockObject(int index);
};

class CPen : public CGdiObject {
 public:
  CPen() = default;
  CPen(int nPenStyle, int nWidth, COLORREF crColor) { CreatePen(nPenStyle, nWidth, crColor); }
  BOOL CreatePen(int nPenStyle, int nWidth, COLORREF crColor);
  operator HPEN() const { return static_cast<HPEN>(m_hObject); }
};

class CBrush : public CGdiObject {
 public:
  CBrush() = default;
  explicit CBrush(COLORREF crColor) { CreateSolidBrush(crColor); }
  BOOL CreateSolidBrush(COLORREF crColor);
  operator HBRUSH() const { return static_cast<HBRUSH>(m_hObject); }
  static CBrush* FromHandle(HBRUSH h) { return static_cast<CBrush*>(CGdiObject::FromHandle(h)); }
};

class CFont : public CGdiObject {
 public:
  /// Height in tenths of a point.
  BOOL CreatePointFont(int nPointSize, LPCTSTR lpszFaceName, class CDC* pDC = nullptr);
  BOOL CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight, BYTE bItalic, BYTE bUnderline,
                  BYTE cStrikeOut, BYTE nCharSet, BYTE nOutPrecision, BYTE nClipPrecision, BYTE nQuality,
                  BYTE nPitchAndFamily, LPCTSTR lpszFacename);
  BOOL CreateFontIndirect(const LOGFONTW* lpLogFont);
  /// The logical font the object was made from; 0 when it holds no font.
  int GetLogFont(LOGFONTW* pLogFont) const;
  operator HFONT() const { return static_cast<HFONT>(m_hObject); }
  static CFont* FromHandle(HFONT h) { return static_cast<CFont*>(CGdiObject::FromHandle(h)); }
};

class CBitmap : public CGdiObject {
 public:
  /// Headless: no pictures; FALSE.
  BOOL LoadBitmap(UINT nIDResource) { return FALSE; }
  /// A picture of that size for a recording context (records nothing itself).
  BOOL CreateCompatibleBitmap(class CDC* pDC, int nWidth, int nHeight);
  operator HBITMAP() const { return static_cast<HBITMAP>(m_hObject); }
};

/// A device context that records what is drawn.
class CDC : public CObject {
 public:
  CDC();
  ~CDC() override;
  CDC(const CDC&) = delete;
  CDC& operator=(const CDC&) = delete;

  HDC m_hDC = nullptr;
  HDC GetSafeHdc() const { return m_hDC; }
  operator HDC() const { return m_hDC; }
  /// A stand-alone recording context (its own record).
  BOOL CreateCompatibleDC(CDC* pDC);
  BOOL DeleteDC();
  /// Primitives drawn so far.
  const ui::DcRecord& Record() const { return *m_record; }

  CPen* SelectObject(CPen* pPen);
  CBrush* SelectObject(CBrush* pBrush);
  CFont* SelectObject(CFont* pFont);
  CBitmap* SelectObject(CBitmap* pBitmap);
  CGdiObject* SelectStockObject(int nIndex);
  COLORREF SetTextColor(COLORREF crColor);
  COLORREF GetTextColor() const { return m_textColor; }
  COLORREF SetBkColor(COLORREF crColor);
  COLORREF GetBkColor() const { return m_bkColor; }
  int SetBkMode(int nBkMode);
  UINT SetTextAlign(UINT nFlags);
  /// The display's capabilities: BITSPIXEL 32; 0 for any other index.
  int GetDeviceCaps(int nIndex) const;
  int SaveDC();
  BOOL RestoreDC(int nSavedDC);

  CPoint MoveTo(int x, int y);
  CPoint MoveTo(POINT point) { return MoveTo(point.x, point.y); }
  BOOL LineTo(int x, int y);
  BOOL LineTo(POINT point) { return LineTo(point.x, point.y); }
  BOOL Rectangle(int x1, int y1, int x2, int y2);
  BOOL Rectangle(LPCRECT lpRect) { return Rectangle(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom); }
  BOOL Ellipse(int x1, int y1, int x2, int y2);
  BOOL Ellipse(LPCRECT lpRect) { return Ellipse(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom); }
  BOOL Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
  BOOL Polyline(const POINT* lpPoints, int nCount);
  BOOL Polygon(const POINT* lpPoints, int nCount);
  BOOL TextOut(int x, int y, LPCTSTR lpszString, int nCount);
  BOOL TextOut(int x, int y, const CString& str) { return TextOut(x, y, str.GetString(), str.GetLength()); }
  int DrawText(const CString& str, LPRECT lpRect, UINT nFormat);
  int DrawText(LPCTSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat);
  void FillSolidRect(LPCRECT lpRect, COLORREF clr);
  void FillSolidRect(int x, int y, int cx, int cy, COLORREF clr) { FillSolidRect(CRect(x, y, x + cx, y + cy), clr); }
  void FillRect(LPCRECT lpRect, CBrush* pBrush);
  /// Copies what the source drew: its primitives, moved by (x - xSrc, y - ySrc), are appended.
  BOOL BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, DWORD dwRop);
  void FrameRect(LPCRECT lpRect, CBrush* pBrush);
  COLORREF SetPixel(int x, int y, COLORREF crColor);
  /// Width of a text: half the font height per narrow character, the full height per wide one.
  CSize GetTextExtent(const CString& str) const;

 protected:
  ui::DcPrimitive Start(ui::DcPrimitive::Kind kind) const;
  void Add(ui::DcPrimitive p);
  ui::DcRecord* m_record;
  ui::DcRecord m_ownRecord;
  HGDIOBJ m_pen;
  HGDIOBJ m_brush;
  HGDIOBJ m_font = nullptr;
  HGDIOBJ m_bitmap = nullptr;
  COLORREF m_textColor = 0;
  COLORREF m_bkColor = 0xFFFFFF;
  int m_bkMode = OPAQUE;
  UINT m_textAlign = 0;
  CPoint m_pos;
  struct SavedState {
    HGDIOBJ pen, brush, font;
    COLORREF textColor, bkColor;
    int bkMode;
    UINT textAlign;
  };
  std::vector<SavedState> m_saved;
};

/// Context of a paint handler: restarts the window's paint record; validates the window at the end.
class CPaintDC : public CDC {
 public:
  explicit CPaintDC(CWnd* pWnd);
  ~CPaintDC() override;
  struct {
    RECT rcPaint;
    BOOL fErase;
  } m_ps{};

 protected:
  HWND m_hWnd;
};

/// Context of a window outside painting: appends to the window's paint record.
class CClientDC : public CDC {
 public:
  explicit CClientDC(CWnd* pWnd);
};

namespace ui {
/// Paints a window now (WM_PAINT through its message map) and returns its record.
const DcRecord& PaintWindow(CWnd* pWnd);
/// Brush a parent returns for a control's colour request (WM_CTLCOLOR*); null when default.
HBRUSH QueryCtlColor(CWnd* pParent, CWnd* pCtl, UINT nCtlColor);
/// Colour of a brush or pen handle (0 when unknown).
COLORREF ColorOf(HGDIOBJ object);
}  // namespace ui
