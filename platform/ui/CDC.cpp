/*
 * Keeps drawing objects in a handle table and records drawing calls as primitives instead of
 * showing them. Class objects and device contexts hold handles and ask the table for the
 * properties when they need them, so a deleted object is simply not found. For a drawing call,
 * Start copies the selected objects and text settings into a new primitive, the method adds its
 * points, and Add appends it to the context's current record. That record is the context's own or,
 * for paint and client contexts of a known window, the window's paint record, which PaintWindow
 * returns after sending WM_PAINT.
 */
#include "ui/CDC.h"

#include "ui/CWnd.h"

#include <cwchar>
#include <memory>
#include <unordered_map>

namespace {

// Table entry of one handle. The kind tells which fields count; it also picks the wrapper class in
// FromHandle, which callers then cast without a check.
struct GdiData {
  enum Kind { Pen, Brush, Font, Bitmap } kind = Brush;
  COLORREF color = 0;
  int width = 1;
  int style = PS_SOLID;
  // Set for the null pen and null brush; it is passed on to each primitive so that a reader can
  // skip the outline or the filling.
  bool null = false;
  // A shared object: DeleteObject refuses it and Attach records no owner for it.
  bool stock = false;
  int height = 12;
  int escapement = 0;
  int cx = 0, cy = 0;  // bitmap size
  std::wstring face;
  LOGFONTW log;                               // a font's logical font
  // Not owned by the entry; it must be cleared when either side goes, or one would point to a dead
  // object.
  CGdiObject* owner = nullptr;                // class object holding the handle
  // Owned by the entry and destroyed with it. A wrapper is not entered as owner.
  std::unique_ptr<CGdiObject> wrapper;        // wrapper made by FromHandle
};

// Never destroyed, so that static drawing objects may release their handles at exit.
std::unordered_map<ULONG_PTR, GdiData>& Objects() {
  static auto* objects = new std::unordered_map<ULONG_PTR, GdiData>;
  return *objects;
}

// Only grows, so a deleted handle's number is not given to a later object and a stale handle finds
// nothing.
ULONG_PTR g_nextObject = 0x20000;

// Steps the counter before use: the first handle is 0x20004, the next 0x20008. Zero is thus free
// to mean no object.
HGDIOBJ NewObject(GdiData data) {
  g_nextObject += 4;
  Objects()[g_nextObject] = std::move(data);
  return reinterpret_cast<HGDIOBJ>(g_nextObject);
}

// The pointer stays good while other objects are added, because an unordered_map does not move its
// elements, but ends when this entry is erased.
GdiData* Find(HGDIOBJ h) {
  auto it = Objects().find(reinterpret_cast<ULONG_PTR>(h));
  return it == Objects().end() ? nullptr : &it->second;
}

// Makes a stock object on first request and caches its handle, so repeated requests for an index
// give the same handle. An unknown index returns null before anything is stored.
HGDIOBJ Stock(int index) {
  static std::unordered_map<int, HGDIOBJ> stock;
  auto it = stock.find(index);
  if (it != stock.end()) return it->second;
  GdiData d;
  d.stock = true;
  switch (index) {
    case WHITE_BRUSH: d.kind = GdiData::Brush; d.color = RGB(255, 255, 255); break;
    case LTGRAY_BRUSH: d.kind = GdiData::Brush; d.color = RGB(192, 192, 192); break;
    case GRAY_BRUSH: d.kind = GdiData::Brush; d.color = RGB(128, 128, 128); break;
    case DKGRAY_BRUSH: d.kind = GdiData::Brush; d.color = RGB(64, 64, 64); break;
    case BLACK_BRUSH: d.kind = GdiData::Brush; d.color = 0; break;
    case NULL_BRUSH: d.kind = GdiData::Brush; d.null = true; break;
    case WHITE_PEN: d.kind = GdiData::Pen; d.color = RGB(255, 255, 255); break;
    case BLACK_PEN: d.kind = GdiData::Pen; d.color = 0; break;
    case NULL_PEN: d.kind = GdiData::Pen; d.null = true; break;
    case DEFAULT_GUI_FONT:
      d.kind = GdiData::Font;
      d.height = 12;
      d.face = L"SimSun";
      // Negative as a character height, matching the positive 12 in height, the same pairing
      // CreateFontIndirect makes.
      d.log.lfHeight = -12;
      d.log.lfWeight = FW_NORMAL;
      wcsncpy(d.log.lfFaceName, L"SimSun", LF_FACESIZE - 1);
      break;
    default: return nullptr;
  }
  HGDIOBJ h = NewObject(std::move(d));
  stock[index] = h;
  return h;
}

}  // namespace

// ---- Win32 drawing objects ------------------------------------------------------------------

HBRUSH CreateSolidBrush(COLORREF color) {
  GdiData d;
  d.kind = GdiData::Brush;
  d.color = color;
  return static_cast<HBRUSH>(NewObject(std::move(d)));
}

HPEN CreatePen(int style, int width, COLORREF color) {
  GdiData d;
  d.kind = GdiData::Pen;
  d.style = style;
  // Widths of 0 or less become 1, so a recorded line has a width of at least one pixel.
  d.width = width < 1 ? 1 : width;
  d.color = color;
  d.null = style == PS_NULL;
  return static_cast<HPEN>(NewObject(std::move(d)));
}

HGDIOBJ GetStockObject(int index) { return Stock(index); }

// Erases the entry after cutting its links to class objects. Unknown and stock handles give FALSE
// and change nothing.
BOOL DeleteObject(HGDIOBJ object) {
  GdiData* d = Find(object);
  if (!d || d->stock) return FALSE;
  // The class object outlives the handle; emptied here, its destructor will not try to delete it
  // again.
  if (d->owner) d->owner->m_hObject = nullptr;
  // Erasing the entry runs the wrapper's destructor, which calls DeleteObject. With its handle
  // already null that call returns at once instead of entering the table again during the erase.
  if (d->wrapper) d->wrapper->m_hObject = nullptr;
  Objects().erase(reinterpret_cast<ULONG_PTR>(object));
  return TRUE;
}

COLORREF GetSysColor(int index) {
  switch (index) {
    case COLOR_WINDOW: return RGB(255, 255, 255);
    case COLOR_WINDOWTEXT: return RGB(0, 0, 0);
    case COLOR_HIGHLIGHT: return RGB(0, 120, 215);
    case COLOR_HIGHLIGHTTEXT: return RGB(255, 255, 255);
    case COLOR_BTNFACE: return RGB(240, 240, 240);
    default: return RGB(192, 192, 192);
  }
}

HBRUSH GetSysColorBrush(int index) {
  static std::unordered_map<int, HBRUSH> brushes;
  auto it = brushes.find(index);
  if (it != brushes.end()) return it->second;
  HBRUSH b = CreateSolidBrush(GetSysColor(index));
  // Marked as stock so that a caller's DeleteObject cannot invalidate the cached handle that later
  // calls return.
  Find(b)->stock = true;
  return brushes[index] = b;
}

namespace ui {
// A result of 0 is also the colour black, so it does not prove that the handle is unknown.
COLORREF ColorOf(HGDIOBJ object) {
  GdiData* d = Find(object);
  return d ? d->color : 0;
}
}  // namespace ui

// ---- drawing-object classes -----------------------------------------------------------------

CGdiObject::~CGdiObject() { DeleteObject(); }

// Lets go of the handle and deletes the object unless it is stock. For a stock object the result
// is FALSE although the handle has been dropped.
BOOL CGdiObject::DeleteObject() {
  if (!m_hObject) return FALSE;
  HGDIOBJ h = m_hObject;
  GdiData* d = Find(h);
  if (d && d->owner == this) d->owner = nullptr;
  // Cleared before the global call, because on a wrapper that call destroys this very object; no
  // member may be touched after it.
  m_hObject = nullptr;
  return d && !d->stock ? ::DeleteObject(h) : FALSE;
}

// Takes ownership of a known handle. An object that already holds one refuses, which is why the
// Create methods call DeleteObject first.
BOOL CGdiObject::Attach(HGDIOBJ h) {
  GdiData* d = Find(h);
  if (!d || m_hObject) return FALSE;
  m_hObject = h;
  // Many class objects may hold the same stock handle, so none of them is its owner.
  if (!d->stock) d->owner = this;
  return TRUE;
}

// Gives the handle up without deleting it; the caller must now delete it. An empty object returns
// null.
HGDIOBJ CGdiObject::Detach() {
  HGDIOBJ h = m_hObject;
  if (GdiData* d = Find(h); d && d->owner == this) d->owner = nullptr;
  m_hObject = nullptr;
  return h;
}

// Returns the owning class object if there is one, otherwise a wrapper that is made once and kept.
// The pointer to a wrapper is good only until the handle is deleted.
CGdiObject* CGdiObject::FromHandle(HGDIOBJ h) {
  GdiData* d = Find(h);
  if (!d) return nullptr;
  if (d->owner) return d->owner;
  if (!d->wrapper) {
    switch (d->kind) {
      case GdiData::Pen: d->wrapper = std::make_unique<CPen>(); break;
      case GdiData::Brush: d->wrapper = std::make_unique<CBrush>(); break;
      case GdiData::Font: d->wrapper = std::make_unique<CFont>(); break;
      case GdiData::Bitmap: d->wrapper = std::make_unique<CBitmap>(); break;
    }
    // Set directly rather than through Attach, which would enter the wrapper as owner.
    d->wrapper->m_hObject = h;
  }
  return d->wrapper.get();
}

BOOL CGdiObject::CreateStockObject(int index) {
  // Fetched before the old object is released, so an unknown index leaves this object as it was.
  HGDIOBJ h = Stock(index);
  if (!h) return FALSE;
  DeleteObject();
  m_hObject = h;
  return TRUE;
}

BOOL CPen::CreatePen(int style, int width, COLORREF color) {
  DeleteObject();
  return Attach(::CreatePen(style, width, color));
}

BOOL CBrush::CreateSolidBrush(COLORREF color) {
  DeleteObject();
  return Attach(::CreateSolidBrush(color));
}

BOOL CFont::CreatePointFont(int nPointSize, LPCTSTR face, CDC*) {
  LOGFONTW lf;
  // A size of 90, nine points, gives 90 * 96 / 720 = 12 pixels; the integer division drops
  // fractions, so 100 gives 13.
  lf.lfHeight = nPointSize * 96 / 720;  // tenths of a point at 96 pixels per inch
  lf.lfWeight = FW_NORMAL;
  // Copies at most 31 characters; the zero-filled array keeps its last element as the terminator.
  // A null face leaves the name empty.
  if (face) wcsncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
  return CreateFontIndirect(&lf);
}

BOOL CFont::CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight, BYTE bItalic,
                       BYTE bUnderline, BYTE cStrikeOut, BYTE nCharSet, BYTE nOutPrecision, BYTE nClipPrecision,
                       BYTE nQuality, BYTE nPitchAndFamily, LPCTSTR face) {
  LOGFONTW lf;
  lf.lfHeight = nHeight;
  lf.lfWidth = nWidth;
  lf.lfEscapement = nEscapement;
  lf.lfOrientation = nOrientation;
  lf.lfWeight = nWeight;
  lf.lfItalic = bItalic;
  lf.lfUnderline = bUnderline;
  lf.lfStrikeOut = cStrikeOut;
  lf.lfCharSet = nCharSet;
  lf.lfOutPrecision = nOutPrecision;
  lf.lfClipPrecision = nClipPrecision;
  lf.lfQuality = nQuality;
  lf.lfPitchAndFamily = nPitchAndFamily;
  if (face) wcsncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
  return CreateFontIndirect(&lf);
}

BOOL CFont::CreateFontIndirect(const LOGFONTW* lf) {
  if (lf == nullptr) return FALSE;
  GdiData d;
  d.kind = GdiData::Font;
  d.log = *lf;
  // The caller's array may be full without a terminator; this one bounds the copy into face below.
  d.log.lfFaceName[LF_FACESIZE - 1] = 0;
  // The recorded height is positive: -16 gives 16, 20 stays 20, and 0 becomes the default 12.
  d.height = lf->lfHeight < 0 ? -lf->lfHeight : (lf->lfHeight == 0 ? 12 : lf->lfHeight);
  d.escapement = lf->lfEscapement;
  d.face = d.log.lfFaceName;
  DeleteObject();
  return Attach(NewObject(std::move(d)));
}

// Returns the structure's size in bytes on success. The kind is checked because Attach accepts a
// handle of any kind.
int CFont::GetLogFont(LOGFONTW* lf) const {
  const GdiData* d = Find(m_hObject);
  if (lf == nullptr || d == nullptr || d->kind != GdiData::Font) return 0;
  *lf = d->log;
  return static_cast<int>(sizeof(LOGFONTW));
}

BOOL SystemParametersInfoW(UINT action, UINT, void* pv, UINT) {
  auto* m = static_cast<NONCLIENTMETRICSW*>(pv);
  // The size is compared before anything is written, so a caller's structure of another layout is
  // left untouched.
  if (action != SPI_GETNONCLIENTMETRICS || m == nullptr || m->cbSize != sizeof(NONCLIENTMETRICSW)) return FALSE;
  LOGFONTW lf;
  lf.lfHeight = -12;
  lf.lfWeight = FW_NORMAL;
  wcsncpy(lf.lfFaceName, L"Microsoft YaHei UI", LF_FACESIZE - 1);
  m->lfCaptionFont = m->lfSmCaptionFont = m->lfMenuFont = m->lfStatusFont = m->lfMessageFont = lf;
  return TRUE;
}

// The window keeps only the handle, so the font must outlive its use there. Null, or an object
// that is no drawing object, resets it to none.
void CWnd::SetFont(CObject* pFont, BOOL) {
  auto* font = dynamic_cast<CGdiObject*>(pFont);
  if (ui::WndState* s = State()) s->font = font != nullptr ? static_cast<HFONT>(font->m_hObject) : nullptr;
}

// Goes through the handle table, so a font deleted since SetFont gives null rather than a dangling
// pointer.
CFont* CWnd::GetFont() const {
  ui::WndState* s = State();
  return s != nullptr && s->font != nullptr ? CFont::FromHandle(s->font) : nullptr;
}

BOOL CBitmap::CreateCompatibleBitmap(CDC*, int nWidth, int nHeight) {
  GdiData d;
  d.kind = GdiData::Bitmap;
  d.cx = nWidth;
  d.cy = nHeight;
  DeleteObject();
  return Attach(NewObject(std::move(d)));
}

int GetSystemMetrics(int index) {
  switch (index) {
    case SM_CXSCREEN: return 1920;
    case SM_CYSCREEN: return 1080;
    case SM_CXVSCROLL: return 17;
    default: return 0;
  }
}

// ---- CDC ----------------------------------------------------------------------------------

CDC::CDC() : m_record(&m_ownRecord), m_pen(Stock(BLACK_PEN)), m_brush(Stock(WHITE_BRUSH)) {}

// Selected objects are plain handles and are not released here; whoever made them deletes them.
CDC::~CDC() = default;

BOOL CDC::CreateCompatibleDC(CDC*) {
  m_record = &m_ownRecord;
  // The context's own address serves as a non-null handle; it is not an entry of the object table.
  m_hDC = reinterpret_cast<HDC>(this);
  return TRUE;
}

BOOL CDC::DeleteDC() {
  // Only the handle is cleared; the primitives recorded so far can still be read.
  m_hDC = nullptr;
  return TRUE;
}

namespace {
// Puts the object's handle in the slot and returns the object selected before. A null or empty
// object changes nothing and returns the current one. The result is null when the slot was empty,
// as for the first font, or when its object has been deleted.
template <class T>
T* Select(HGDIOBJ& slot, T* obj) {
  HGDIOBJ old = slot;
  if (obj && obj->m_hObject) slot = obj->m_hObject;
  return static_cast<T*>(CGdiObject::FromHandle(old));
}
}  // namespace

CPen* CDC::SelectObject(CPen* p) { return Select(m_pen, p); }
CBrush* CDC::SelectObject(CBrush* p) { return Select(m_brush, p); }
CFont* CDC::SelectObject(CFont* p) { return Select(m_font, p); }
CBitmap* CDC::SelectObject(CBitmap* p) { return Select(m_bitmap, p); }

CGdiObject* CDC::SelectStockObject(int index) {
  HGDIOBJ h = Stock(index);
  GdiData* d = Find(h);
  if (!d) return nullptr;
  // Stock objects are pens, brushes or a font, so whatever is neither pen nor brush belongs in the
  // font slot.
  HGDIOBJ* slot = d->kind == GdiData::Pen ? &m_pen : d->kind == GdiData::Brush ? &m_brush : &m_font;
  HGDIOBJ old = *slot;
  *slot = h;
  return CGdiObject::FromHandle(old);
}

COLORREF CDC::SetTextColor(COLORREF c) {
  COLORREF old = m_textColor;
  m_textColor = c;
  return old;
}

COLORREF CDC::SetBkColor(COLORREF c) {
  COLORREF old = m_bkColor;
  m_bkColor = c;
  return old;
}

int CDC::SetBkMode(int mode) {
  int old = m_bkMode;
  m_bkMode = mode;
  return old;
}

UINT CDC::SetTextAlign(UINT flags) {
  UINT old = m_textAlign;
  m_textAlign = flags;
  return old;
}

int CDC::GetDeviceCaps(int nIndex) const { return nIndex == BITSPIXEL ? 32 : 0; }

// The result is the depth of the stack after saving, 1 for the first call, and is the number
// RestoreDC takes.
int CDC::SaveDC() {
  m_saved.push_back({m_pen, m_brush, m_font, m_textColor, m_bkColor, m_bkMode, m_textAlign});
  return static_cast<int>(m_saved.size());
}

BOOL CDC::RestoreDC(int n) {
  // Negative numbers count back from the newest state: with three saved, -1 becomes 3 and -3
  // becomes 1, while -4 becomes 0 and is refused.
  if (n < 0) n = static_cast<int>(m_saved.size()) + 1 + n;
  if (n < 1 || n > static_cast<int>(m_saved.size())) return FALSE;
  const SavedState& s = m_saved[n - 1];
  m_pen = s.pen;
  m_brush = s.brush;
  m_font = s.font;
  m_textColor = s.textColor;
  m_bkColor = s.bkColor;
  m_bkMode = s.bkMode;
  m_textAlign = s.textAlign;
  // Drops the restored state and all newer ones. It must come last, since s refers into this
  // vector.
  m_saved.resize(n - 1);
  return TRUE;
}

// Copies values, not handles, so selecting or deleting objects later does not alter what was
// already recorded. A slot whose object is missing leaves the primitive's default fields.
ui::DcPrimitive CDC::Start(ui::DcPrimitive::Kind kind) const {
  ui::DcPrimitive p;
  p.kind = kind;
  if (GdiData* pen = Find(m_pen)) {
    p.penColor = pen->color;
    p.penWidth = pen->width;
    p.penStyle = pen->style;
    p.nullPen = pen->null;
  }
  if (GdiData* brush = Find(m_brush)) {
    p.brushColor = brush->color;
    p.nullBrush = brush->null;
  }
  if (GdiData* font = Find(m_font)) {
    p.fontHeight = font->height;
    p.fontEscapement = font->escapement;
    p.fontFace = font->face;
  }
  p.textColor = m_textColor;
  p.bkColor = m_bkColor;
  p.bkMode = m_bkMode;
  p.textAlign = m_textAlign;
  return p;
}

void CDC::Add(ui::DcPrimitive p) { m_record->primitives.push_back(std::move(p)); }

// Records nothing; it only sets where the next LineTo starts.
CPoint CDC::MoveTo(int x, int y) {
  CPoint old = m_pos;
  m_pos = CPoint(x, y);
  return old;
}

BOOL CDC::LineTo(int x, int y) {
  ui::DcPrimitive p = Start(ui::DcPrimitive::Line);
  p.points = {m_pos, CPoint(x, y)};
  Add(std::move(p));
  // The end becomes the next start, so successive calls draw a connected path.
  m_pos = CPoint(x, y);
  return TRUE;
}

BOOL CDC::Rectangle(int x1, int y1, int x2, int y2) {
  ui::DcPrimitive p = Start(ui::DcPrimitive::Rectangle);
  p.points = {CPoint(x1, y1), CPoint(x2, y2)};
  Add(std::move(p));
  return TRUE;
}

BOOL CDC::Ellipse(int x1, int y1, int x2, int y2) {
  ui::DcPrimitive p = Start(ui::DcPrimitive::Ellipse);
  p.points = {CPoint(x1, y1), CPoint(x2, y2)};
  Add(std::move(p));
  return TRUE;
}

BOOL CDC::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  ui::DcPrimitive p = Start(ui::DcPrimitive::Arc);
  // As in Win32, the first two points bound the ellipse and the last two give the directions in
  // which the arc starts and ends.
  p.points = {CPoint(x1, y1), CPoint(x2, y2), CPoint(x3, y3), CPoint(x4, y4)};
  Add(std::move(p));
  return TRUE;
}

BOOL CDC::Polyline(const POINT* pts, int n) {
  if (!pts || n < 2) return FALSE;
  ui::DcPrimitive p = Start(ui::DcPrimitive::Polyline);
  p.points.assign(pts, pts + n);
  Add(std::move(p));
  return TRUE;
}

BOOL CDC::Polygon(const POINT* pts, int n) {
  if (!pts || n < 2) return FALSE;
  ui::DcPrimitive p = Start(ui::DcPrimitive::Polygon);
  // The first point is not repeated at the end; the primitive's kind tells a reader to close the
  // outline.
  p.points.assign(pts, pts + n);
  Add(std::move(p));
  return TRUE;
}

BOOL CDC::TextOut(int x, int y, LPCTSTR s, int n) {
  ui::DcPrimitive p = Start(ui::DcPrimitive::Text);
  p.points = {CPoint(x, y)};
  // A negative count means up to the terminator. A null string still records a primitive, with
  // empty text.
  p.text = s ? std::wstring(s, n < 0 ? std::wcslen(s) : static_cast<std::size_t>(n)) : L"";
  Add(std::move(p));
  return TRUE;
}

int CDC::DrawText(const CString& str, LPRECT r, UINT fmt) { return DrawText(str.GetString(), str.GetLength(), r, fmt); }

// Places the text by its measured size and records it through TextOut. The result is the height of
// one line; without a rectangle nothing is recorded and it is 0.
int CDC::DrawText(LPCTSTR s, int n, LPRECT r, UINT fmt) {
  if (!r) return 0;
  std::wstring text = s ? std::wstring(s, n < 0 ? std::wcslen(s) : static_cast<std::size_t>(n)) : L"";
  CSize ext = GetTextExtent(text.c_str());
  int x = r->left, y = r->top;
  // In a rectangle from 0 to 100, a text 24 wide starts at (0 + 100 - 24) / 2 = 38. Centring wins
  // if DT_RIGHT is set too.
  if (fmt & DT_CENTER) x = (r->left + r->right - ext.cx) / 2;
  else if (fmt & DT_RIGHT) x = r->right - ext.cx;
  // Vertical placement needs DT_SINGLELINE; without it the text stays at the top.
  if ((fmt & DT_SINGLELINE) && (fmt & DT_VCENTER)) y = (r->top + r->bottom - ext.cy) / 2;
  else if ((fmt & DT_SINGLELINE) && (fmt & DT_BOTTOM)) y = r->bottom - ext.cy;
  TextOut(x, y, text.c_str(), static_cast<int>(text.size()));
  return ext.cy;
}

void CDC::FillSolidRect(LPCRECT r, COLORREF clr) {
  ui::DcPrimitive p = Start(ui::DcPrimitive::FillRect);
  p.points = {CPoint(r->left, r->top), CPoint(r->right, r->bottom)};
  // These overrides touch only the primitive; the selected brush and pen stay in force for later
  // calls.
  p.brushColor = clr;
  p.nullBrush = false;
  p.nullPen = true;
  Add(std::move(p));
}

void CDC::FillRect(LPCRECT r, CBrush* brush) {
  if (!brush) return;
  ui::DcPrimitive p = Start(ui::DcPrimitive::FillRect);
  p.points = {CPoint(r->left, r->top), CPoint(r->right, r->bottom)};
  GdiData* d = Find(brush->m_hObject);
  p.brushColor = d ? d->color : 0;
  // A brush whose handle is no longer known is recorded as a null brush, so the rectangle has no
  // filling.
  p.nullBrush = d ? d->null : true;
  p.nullPen = true;
  Add(std::move(p));
}

void CDC::FrameRect(LPCRECT r, CBrush* brush) {
  if (!brush) return;
  ui::DcPrimitive p = Start(ui::DcPrimitive::FrameRect);
  p.points = {CPoint(r->left, r->top), CPoint(r->right, r->bottom)};
  GdiData* d = Find(brush->m_hObject);
  // The frame takes the brush's colour but is recorded as an outline, hence the pen fields and the
  // null brush.
  p.penColor = d ? d->color : 0;
  p.penWidth = 1;
  p.nullPen = false;
  p.nullBrush = true;
  Add(std::move(p));
}

BOOL CDC::BitBlt(int x, int y, int, int, CDC* src, int xSrc, int ySrc, DWORD) {
  // Copying from itself would append to the list that the loop below is walking.
  if (!src || src == this) return FALSE;
  const int dx = x - xSrc, dy = y - ySrc;
  // Each primitive is taken by value, so the shift does not move the source's own. With x 50 and
  // xSrc 10, its points move right by 40.
  for (ui::DcPrimitive p : src->m_record->primitives) {
    for (POINT& pt : p.points) pt.x += dx, pt.y += dy;
    Add(std::move(p));
  }
  return TRUE;
}

COLORREF CDC::SetPixel(int x, int y, COLORREF c) {
  ui::DcPrimitive p = Start(ui::DcPrimitive::Pixel);
  p.points = {CPoint(x, y)};
  p.penColor = c;
  Add(std::move(p));
  return c;
}

CSize CDC::GetTextExtent(const CString& str) const {
  int h = 12;
  if (GdiData* font = Find(m_font)) h = font->height;
  int w = 0;
  // At height 12, two Latin letters and one Chinese character measure 6 + 6 + 12 = 24. Odd heights
  // round up: at 13 a narrow character takes 7.
  for (int i = 0; i < str.GetLength(); ++i) w += str.GetAt(i) < 0x2E80 ? (h + 1) / 2 : h;
  return CSize(w, h);
}

// ---- window contexts ----------------------------------------------------------------------

CPaintDC::CPaintDC(CWnd* pWnd) : m_hWnd(pWnd ? pWnd->m_hWnd : nullptr) {
  m_hDC = reinterpret_cast<HDC>(this);
  if (ui::WndState* s = ui::Lookup(m_hWnd)) {
    s->paint.Clear();
    m_record = &s->paint;
    // Covers the whole window in its own coordinates: a window from (10, 20) to (110, 70) gives
    // (0, 0, 100, 50).
    m_ps.rcPaint = CRect(0, 0, s->rect.Width(), s->rect.Height());
  }
}

// The window is looked up again by handle, since the paint handler may have destroyed it in the
// meantime.
CPaintDC::~CPaintDC() {
  if (ui::WndState* s = ui::Lookup(m_hWnd)) {
    s->invalid = false;
    ++s->paintCount;
  }
}

CClientDC::CClientDC(CWnd* pWnd) {
  m_hDC = reinterpret_cast<HDC>(this);
  // The record is not cleared, so drawing adds to the last painting. Without a known window the
  // context keeps its own record.
  if (ui::WndState* s = pWnd ? ui::Lookup(pWnd->m_hWnd) : nullptr) m_record = &s->paint;
}

// The caller owns the new context and must hand it to ReleaseDC, which deletes it; a context on
// the stack must not be passed there.
CDC* CWnd::GetDC() { return new CClientDC(this); }

int CWnd::ReleaseDC(CDC* pDC) {
  delete pDC;
  return 1;
}

namespace ui {

const DcRecord& PaintWindow(CWnd* pWnd) {
  static const DcRecord empty;
  WndState* s = pWnd ? Lookup(pWnd->m_hWnd) : nullptr;
  if (!s) return empty;
  // The handle is kept because the WM_PAINT handler may destroy the window; afterwards neither
  // pWnd nor s is relied on. The returned record belongs to the window and changes with its next
  // painting.
  HWND h = s->hwnd;
  pWnd->SendMessage(WM_PAINT);
  s = Lookup(h);
  return s ? s->paint : empty;
}

// Offers the parent a temporary context, as a real colour request would. Only the returned brush
// survives; text colours the handler sets end with the context.
HBRUSH QueryCtlColor(CWnd* pParent, CWnd* pCtl, UINT nCtlColor) {
  if (!pParent) return nullptr;
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  // The Win32 colour messages are consecutive in the order of the CTLCOLOR codes, so adding
  // CTLCOLOR_STATIC, 6, gives WM_CTLCOLORSTATIC.
  return reinterpret_cast<HBRUSH>(pParent->SendMessage(WM_CTLCOLORMSGBOX + nCtlColor, reinterpret_cast<WPARAM>(&dc),
                                                       reinterpret_cast<LPARAM>(pCtl ? pCtl->m_hWnd : nullptr)));
}

}  // namespace ui
