/*
 * Stores a grid as rows of individually owned cell objects and carries out on them what a user or
 * program does: shaping, sorting, selecting, editing, copying and pasting. Cells come from
 * NewCell, which styles them after one of four model cells, and are reached through GetCell, which
 * checks the bounds. The selected range and the focus cell are the master record;
 * ApplySelectionStates copies them into the state bits of the cells. User actions send messages to
 * the parent window, whose handler may change or destroy the grid, so window and cell are looked
 * up again after such calls.
 */
#include "ui/CGridCtrl.h"

#include "ui/WndState.h"

#include <algorithm>
#include <cwchar>
#include <cwctype>

// Gives the cell classes run-time creation: NewCell and SetCellType make cells through
// CRuntimeClass::CreateObject, so a further cell kind needs such a line too.
IMPLEMENT_DYNCREATE(CGridCellBase, CObject)
IMPLEMENT_DYNCREATE(CGridCell, CGridCellBase)
IMPLEMENT_DYNCREATE(CGridCellCombo, CGridCell)
IMPLEMENT_DYNCREATE(CGridCellCheck, CGridCell)

void CGridCellCheck::operator=(const CGridCellBase& cell) {
  // The tick is copied only from another check cell. When SetCellType turns a text cell into a
  // check cell, the cast gives null and the box stays clear.
  CGridCellBase::operator=(cell);
  if (const auto* check = dynamic_cast<const CGridCellCheck*>(&cell)) m_bChecked = check->GetCheck();
}

// Being virtual, this also runs for a combo cell assigned through a base reference. Options and
// style are not copied, so a cell turned into a combo by SetCellType starts with an empty list and
// style 0.
void CGridCellBase::operator=(const CGridCellBase& cell) {
  if (this == &cell) return;
  SetText(cell.GetText());
  SetState(cell.GetState());
  SetData(cell.GetData());
  SetFormat(cell.GetFormat());
  SetBackClr(cell.GetBackClr());
  SetTextClr(cell.GetTextClr());
  SetImage(cell.GetImage());
}

// Replaces the whole list; options from an earlier call do not remain.
void CGridCellCombo::SetOptions(const CStringArray& ar) {
  m_options.clear();
  for (INT_PTR i = 0; i < ar.GetSize(); ++i) m_options.push_back(ar[i]);
}

namespace {

// One text shared by all grids of the process, so a copy in one grid can be pasted into another.
// It is a plain variable, not the Windows clipboard.
CString g_gridClipboard;

// Compares character by character after lowering each, so texts of different length never match.
// EditCell uses it to find a combo option whatever the case typed.
bool SameTextNoCase(const CString& a, const CString& b) {
  const std::wstring x = a.GetString(), y = b.GetString();
  if (x.size() != y.size()) return false;
  for (std::size_t i = 0; i < x.size(); ++i)
    if (std::towlower(x[i]) != std::towlower(y[i])) return false;
  return true;
}

}  // namespace

CGridCtrl::CGridCtrl(int nRows, int nCols, int nFixedRows, int nFixedCols)
    : m_defCell(new CGridCell), m_defFixedRow(new CGridCell), m_defFixedCol(new CGridCell),
      m_defFixedBoth(new CGridCell) {
  // The class must be set before the counts, because growing the grid creates cells. The fixed
  // counts come last and may enlarge the grid: 1 row with 2 fixed rows gives 2 rows.
  m_pRtcDefault = RUNTIME_CLASS(CGridCell);
  SetColumnCount(nCols);
  SetRowCount(nRows);
  SetFixedRowCount(nFixedRows);
  SetFixedColumnCount(nFixedCols);
}

CGridCtrl::~CGridCtrl() = default;

BOOL CGridCtrl::Create(const RECT& rect, CWnd* parent, UINT nID, DWORD dwStyle) {
  return CreateState(static_cast<int>(ui::CtlKind::Grid), GRIDCTRL_CLASSNAME, L"", dwStyle, rect, parent, nID);
}

// Makes a cell of the default class and copies the look of the model for its position. The fixed
// counts at the time of the call decide the model; cells already made are not restyled when those
// counts change later.
std::unique_ptr<CGridCellBase> CGridCtrl::NewCell(int nRow, int nCol) const {
  CObject* obj = m_pRtcDefault ? m_pRtcDefault->CreateObject() : nullptr;
  // If the created object is not a grid cell, the cast gives null and the pointer owns nothing.
  // The raw object is then deleted by hand and a plain text cell takes its place.
  std::unique_ptr<CGridCellBase> cell(dynamic_cast<CGridCellBase*>(obj));
  if (!cell) {
    delete obj;
    cell.reset(new CGridCell);
  }
  *cell = *GetDefaultCell(nRow < m_nFixedRows, nCol < m_nFixedCols);
  // Only format, colours and image are inherited from the model. Its text, state and item data are
  // wiped so that they do not show up in each new cell.
  cell->SetText(L"");
  cell->SetState(0);
  cell->SetData(0);
  return cell;
}

// The returned model stays owned by the grid. Changing it affects cells created afterwards only,
// since NewCell copies from it.
CGridCellBase* CGridCtrl::GetDefaultCell(BOOL bFixedRow, BOOL bFixedCol) const {
  if (bFixedRow && bFixedCol) return m_defFixedBoth.get();
  if (bFixedRow) return m_defFixedRow.get();
  if (bFixedCol) return m_defFixedCol.get();
  return m_defCell.get();
}

// Grows with default cells or cuts rows off the end, keeping m_cells and m_rowHeights the same
// length. Both vectors are indexed by the same row number throughout, so they must change
// together.
BOOL CGridCtrl::SetRowCount(int nRows) {
  if (nRows < 0) return FALSE;
  const int old = GetRowCount();
  if (nRows < old) {
    m_cells.resize(nRows);
    m_rowHeights.resize(nRows);
  }
  for (int r = old; r < nRows; ++r) {
    std::vector<std::unique_ptr<CGridCellBase>> row;
    for (int c = 0; c < m_nCols; ++c) row.push_back(NewCell(r, c));
    m_cells.push_back(std::move(row));
    m_rowHeights.push_back(m_nDefRowHeight);
  }
  // Keeps the fixed count within the row count; SortItems starts at m_cells.begin() + m_nFixedRows
  // and relies on this.
  if (m_nFixedRows > nRows) m_nFixedRows = nRows;
  // A selection reaching past the new end is cut, or dropped if it starts there. Rows 2 to 5 in a
  // grid cut to 4 rows become rows 2 to 3. Cell states need no refresh, as the removed rows took
  // their selection bits with them.
  if (m_selection.IsValid() && m_selection.GetMaxRow() >= nRows) {
    if (m_selection.GetMinRow() >= nRows)
      m_selection.Set();
    else
      m_selection.SetMaxRow(nRows - 1);
  }
  if (m_idCurrentCell.row >= nRows) m_idCurrentCell = CCellID();
  return TRUE;
}

// Each row is brought to the new length by its own size, and the count is recorded even with no
// rows, so that rows added later get that many cells.
BOOL CGridCtrl::SetColumnCount(int nCols) {
  if (nCols < 0) return FALSE;
  for (int r = 0; r < GetRowCount(); ++r) {
    auto& row = m_cells[r];
    if (nCols < static_cast<int>(row.size())) row.resize(nCols);
    for (int c = static_cast<int>(row.size()); c < nCols; ++c) row.push_back(NewCell(r, c));
  }
  m_colWidths.resize(nCols, m_nDefColWidth);
  m_nCols = nCols;
  if (m_nFixedCols > nCols) m_nFixedCols = nCols;
  if (m_selection.IsValid() && m_selection.GetMaxCol() >= nCols) {
    if (m_selection.GetMinCol() >= nCols)
      m_selection.Set();
    else
      m_selection.SetMaxCol(nCols - 1);
  }
  if (m_idCurrentCell.col >= nCols) m_idCurrentCell = CCellID();
  return TRUE;
}

BOOL CGridCtrl::SetFixedRowCount(int nFixedRows) {
  if (nFixedRows < 0) return FALSE;
  // The grid grows first, so that the fixed count never exceeds the number of rows.
  if (nFixedRows > GetRowCount()) SetRowCount(nFixedRows);
  m_nFixedRows = nFixedRows;
  return TRUE;
}

BOOL CGridCtrl::SetFixedColumnCount(int nFixedCols) {
  if (nFixedCols < 0) return FALSE;
  if (nFixedCols > m_nCols) SetColumnCount(nFixedCols);
  m_nFixedCols = nFixedCols;
  return TRUE;
}

int CGridCtrl::InsertRow(LPCTSTR strHeading, int nRow) {
  // A row without columns would have no cell for the heading, so columns must exist first.
  if (m_nCols == 0) return -1;
  // An index outside the grid means append, not failure: in a grid of 5 rows, -1, 5 and 9 all
  // insert at 5.
  if (nRow < 0 || nRow >= GetRowCount()) nRow = GetRowCount();
  std::vector<std::unique_ptr<CGridCellBase>> row;
  for (int c = 0; c < m_nCols; ++c) row.push_back(NewCell(nRow, c));
  m_cells.insert(m_cells.begin() + nRow, std::move(row));
  m_rowHeights.insert(m_rowHeights.begin() + nRow, m_nDefRowHeight);
  if (strHeading) m_cells[nRow][0]->SetText(strHeading);
  // Cells after the insertion have shifted, so the old range and focus would name other cells.
  // Both are cleared, and the refresh then removes the bits still stored in the moved cells.
  m_selection.Set();
  m_idCurrentCell = CCellID();
  ApplySelectionStates();
  return nRow;
}

// Works without rows too: only the width and the count are then recorded, and the heading is
// dropped because it is kept in row 0. The format goes to each cell of the column, heading cell
// included.
int CGridCtrl::InsertColumn(LPCTSTR strHeading, UINT nFormat, int nColumn) {
  if (nColumn < 0 || nColumn >= m_nCols) nColumn = m_nCols;
  for (int r = 0; r < GetRowCount(); ++r) {
    auto cell = NewCell(r, nColumn);
    cell->SetFormat(nFormat);
    m_cells[r].insert(m_cells[r].begin() + nColumn, std::move(cell));
  }
  m_colWidths.insert(m_colWidths.begin() + nColumn, m_nDefColWidth);
  ++m_nCols;
  if (strHeading && GetRowCount() > 0) m_cells[0][nColumn]->SetText(strHeading);
  m_selection.Set();
  m_idCurrentCell = CCellID();
  ApplySelectionStates();
  return nColumn;
}

BOOL CGridCtrl::DeleteRow(int nRow) {
  if (nRow < 0 || nRow >= GetRowCount()) return FALSE;
  m_cells.erase(m_cells.begin() + nRow);
  m_rowHeights.erase(m_rowHeights.begin() + nRow);
  // Deleting a fixed row shrinks the fixed area; otherwise the first ordinary row would move up
  // and become fixed.
  if (nRow < m_nFixedRows) --m_nFixedRows;
  m_selection.Set();
  m_idCurrentCell = CCellID();
  ApplySelectionStates();
  return TRUE;
}

BOOL CGridCtrl::DeleteColumn(int nColumn) {
  if (nColumn < 0 || nColumn >= m_nCols) return FALSE;
  for (auto& row : m_cells) row.erase(row.begin() + nColumn);
  m_colWidths.erase(m_colWidths.begin() + nColumn);
  --m_nCols;
  if (nColumn < m_nFixedCols) --m_nFixedCols;
  m_selection.Set();
  m_idCurrentCell = CCellID();
  ApplySelectionStates();
  return TRUE;
}

// Leaves the grid without columns as well as rows, so InsertRow returns -1 until columns are
// added. The model cells and the default cell class are kept.
BOOL CGridCtrl::DeleteAllItems() {
  m_cells.clear();
  m_rowHeights.clear();
  m_colWidths.clear();
  m_nCols = m_nFixedRows = m_nFixedCols = 0;
  m_selection.Set();
  m_idCurrentCell = CCellID();
  return TRUE;
}

BOOL CGridCtrl::DeleteNonFixedRows() {
  SetRowCount(m_nFixedRows);
  return TRUE;
}

bool CGridCtrl::IsValid(const CCellRange& range) const {
  // Checking two corners is enough: range.IsValid() has already ensured that the minimums do not
  // exceed the maximums, so the cells between lie inside too.
  return range.IsValid() && IsValid(range.GetMinRow(), range.GetMinCol()) && IsValid(range.GetMaxRow(), range.GetMaxCol());
}

CGridCellBase* CGridCtrl::GetCell(int nRow, int nCol) const {
  return IsValid(nRow, nCol) ? m_cells[nRow][nCol].get() : nullptr;
}

// The mark sits in the cell of column 0, which is how it follows its row when SortItems reorders
// the rows. An invalid row is ignored.
void CGridCtrl::SetRowAnswered(int nRow) {
  if (CGridCellBase* c = GetCell(nRow, 0)) c->m_bAnswered = true;
}

bool CGridCtrl::IsRowAnswered(int nRow) const {
  const CGridCellBase* c = GetCell(nRow, 0);
  return c != nullptr && c->m_bAnswered;
}

// The new cell is created and filled before the old one is released, so a failure leaves the grid
// unchanged. On success the old cell is destroyed, and pointers obtained earlier from GetCell are
// no longer valid.
BOOL CGridCtrl::SetCellType(int nRow, int nCol, CRuntimeClass* pRuntimeClass) {
  if (!IsValid(nRow, nCol) || !pRuntimeClass || !pRuntimeClass->IsDerivedFrom(RUNTIME_CLASS(CGridCellBase)))
    return FALSE;
  CObject* obj = pRuntimeClass->CreateObject();
  auto* cell = dynamic_cast<CGridCellBase*>(obj);
  if (!cell) {
    delete obj;
    return FALSE;
  }
  *cell = *m_cells[nRow][nCol];
  m_cells[nRow][nCol].reset(cell);
  return TRUE;
}

// Takes effect for cells created from now on; existing cells keep their class.
BOOL CGridCtrl::SetDefaultCellType(CRuntimeClass* pRuntimeClass) {
  if (!pRuntimeClass || !pRuntimeClass->IsDerivedFrom(RUNTIME_CLASS(CGridCellBase))) return FALSE;
  m_pRtcDefault = pRuntimeClass;
  return TRUE;
}

// Writes only the fields named in the mask and leaves the rest of the cell as it was. A null item
// or a position outside the grid gives FALSE.
BOOL CGridCtrl::SetItem(const GV_ITEM* pItem) {
  CGridCellBase* cell = pItem ? GetCell(pItem->row, pItem->col) : nullptr;
  if (!cell) return FALSE;
  if (pItem->mask & GVIF_TEXT) cell->SetText(pItem->strText.GetString());
  if (pItem->mask & GVIF_PARAM) cell->SetData(pItem->lParam);
  if (pItem->mask & GVIF_IMAGE) cell->SetImage(pItem->iImage);
  // Goes through SetItemState, not the cell, so that a caller cannot alter the selection or focus
  // bits.
  if (pItem->mask & GVIF_STATE) SetItemState(pItem->row, pItem->col, pItem->nState);
  if (pItem->mask & GVIF_FORMAT) cell->SetFormat(pItem->nFormat);
  if (pItem->mask & GVIF_BKCLR) cell->SetBackClr(pItem->crBkClr);
  if (pItem->mask & GVIF_FGCLR) cell->SetTextClr(pItem->crFgClr);
  return TRUE;
}

BOOL CGridCtrl::GetItem(GV_ITEM* pItem) const {
  CGridCellBase* cell = pItem ? GetCell(pItem->row, pItem->col) : nullptr;
  if (!cell) return FALSE;
  if (pItem->mask & GVIF_TEXT) pItem->strText = cell->GetText();
  if (pItem->mask & GVIF_PARAM) pItem->lParam = cell->GetData();
  if (pItem->mask & GVIF_IMAGE) pItem->iImage = cell->GetImage();
  if (pItem->mask & GVIF_STATE) pItem->nState = cell->GetState();
  if (pItem->mask & GVIF_FORMAT) pItem->nFormat = cell->GetFormat();
  if (pItem->mask & GVIF_BKCLR) pItem->crBkClr = cell->GetBackClr();
  if (pItem->mask & GVIF_FGCLR) pItem->crFgClr = cell->GetTextClr();
  return TRUE;
}

BOOL CGridCtrl::SetItemText(int nRow, int nCol, LPCTSTR str) {
  CGridCellBase* cell = GetCell(nRow, nCol);
  if (!cell) return FALSE;
  cell->SetText(str);
  return TRUE;
}

CString CGridCtrl::GetItemText(int nRow, int nCol) const {
  CGridCellBase* cell = GetCell(nRow, nCol);
  return cell ? CString(cell->GetText()) : CString();
}

BOOL CGridCtrl::SetItemData(int nRow, int nCol, LPARAM lParam) {
  CGridCellBase* cell = GetCell(nRow, nCol);
  if (!cell) return FALSE;
  cell->SetData(lParam);
  return TRUE;
}

LPARAM CGridCtrl::GetItemData(int nRow, int nCol) const {
  CGridCellBase* cell = GetCell(nRow, nCol);
  return cell ? cell->GetData() : 0;
}

BOOL CGridCtrl::SetItemState(int nRow, int nCol, UINT state) {
  CGridCellBase* cell = GetCell(nRow, nCol);
  if (!cell) return FALSE;
  // Selection and focus belong to the grid's selected range; the other bits to the cell.
  const UINT kept = cell->GetState() & (GVIS_SELECTED | GVIS_FOCUSED);
  // The other bits are replaced, not merged: setting 0x000A (selected, read-only) on a focused
  // cell with state 0x0081 gives 0x0009. The selected bit is ignored, focus is kept, and the
  // modified bit is cleared.
  cell->SetState((state & ~(GVIS_SELECTED | GVIS_FOCUSED)) | kept);
  return TRUE;
}

UINT CGridCtrl::GetItemState(int nRow, int nCol) const {
  CGridCellBase* cell = GetCell(nRow, nCol);
  if (!cell) return 0;
  // The fixed bits are worked out from the position on each call and not stored, so they follow
  // changes of the fixed counts. GetItem returns the stored state without them.
  UINT state = cell->GetState();
  if (nRow < m_nFixedRows) state |= GVIS_FIXED | GVIS_FIXEDROW;
  if (nCol < m_nFixedCols) state |= GVIS_FIXED | GVIS_FIXEDCOL;
  return state;
}

BOOL CGridCtrl::SetItemFormat(int nRow, int nCol, UINT nFormat) {
  CGridCellBase* cell = GetCell(nRow, nCol);
  if (!cell) return FALSE;
  cell->SetFormat(nFormat);
  return TRUE;
}

UINT CGridCtrl::GetItemFormat(int nRow, int nCol) const {
  CGridCellBase* cell = GetCell(nRow, nCol);
  return cell ? cell->GetFormat() : 0;
}

BOOL CGridCtrl::SetItemBkColour(int nRow, int nCol, COLORREF cr) {
  CGridCellBase* cell = GetCell(nRow, nCol);
  if (!cell) return FALSE;
  cell->SetBackClr(cr);
  return TRUE;
}

COLORREF CGridCtrl::GetItemBkColour(int nRow, int nCol) const {
  CGridCellBase* cell = GetCell(nRow, nCol);
  // An invalid position gives the same value as a cell with the default colour, so the result
  // alone does not tell them apart.
  return cell ? cell->GetBackClr() : 0xFFFFFFFF;
}

BOOL CGridCtrl::SetItemFgColour(int nRow, int nCol, COLORREF cr) {
  CGridCellBase* cell = GetCell(nRow, nCol);
  if (!cell) return FALSE;
  cell->SetTextClr(cr);
  return TRUE;
}

COLORREF CGridCtrl::GetItemFgColour(int nRow, int nCol) const {
  CGridCellBase* cell = GetCell(nRow, nCol);
  return cell ? cell->GetTextClr() : 0xFFFFFFFF;
}

bool CGridCtrl::IsCellEditable(int nRow, int nCol) const {
  CGridCellBase* cell = GetCell(nRow, nCol);
  return m_bEditable && cell && !IsCellFixed(nRow, nCol) && !cell->IsReadOnly();
}

bool CGridCtrl::IsCellSelected(int nRow, int nCol) const { return IsValid(nRow, nCol) && m_selection.InRange(nRow, nCol); }

int CGridCtrl::pfnCellTextCompare(LPARAM lParam1, LPARAM lParam2, LPARAM) {
  auto* a = reinterpret_cast<CGridCellBase*>(lParam1);
  auto* b = reinterpret_cast<CGridCellBase*>(lParam2);
  if (!a || !b) return 0;
  return std::wcscmp(a->GetText(), b->GetText());
}

int CGridCtrl::pfnCellNumericCompare(LPARAM lParam1, LPARAM lParam2, LPARAM) {
  auto* a = reinterpret_cast<CGridCellBase*>(lParam1);
  auto* b = reinterpret_cast<CGridCellBase*>(lParam2);
  if (!a || !b) return 0;
  // Reads the leading decimal number: "12 kg" counts as 12, and text without a number as 0. The
  // values are compared, not subtracted, since a difference could overflow.
  const long x = std::wcstol(a->GetText(), nullptr, 10), y = std::wcstol(b->GetText(), nullptr, 10);
  return x < y ? -1 : (x > y ? 1 : 0);
}

BOOL CGridCtrl::SortItems(int nCol, BOOL bAscending, LPARAM data) {
  if (nCol < 0 || nCol >= m_nCols) return FALSE;
  PFNLVCOMPARE cmp = m_pfnCompare ? m_pfnCompare : &CGridCtrl::pfnCellTextCompare;
  // Moves whole rows, leaving the fixed ones in place. Equal values answer false in both
  // directions, as the algorithm requires, so rows with equal keys keep their order even when
  // sorting downwards.
  std::stable_sort(m_cells.begin() + m_nFixedRows, m_cells.end(), [&](const auto& x, const auto& y) {
    const int v = cmp(reinterpret_cast<LPARAM>(x[nCol].get()), reinterpret_cast<LPARAM>(y[nCol].get()), data);
    return bAscending ? v < 0 : v > 0;
  });
  m_selection.Set();
  m_idCurrentCell = CCellID();
  ApplySelectionStates();
  Invalidate();
  return TRUE;
}

BOOL CGridCtrl::SetRowHeight(int nRow, int height) {
  if (nRow < 0 || nRow >= GetRowCount() || height < 0) return FALSE;
  m_rowHeights[nRow] = height;
  return TRUE;
}

int CGridCtrl::GetRowHeight(int nRow) const { return nRow >= 0 && nRow < GetRowCount() ? m_rowHeights[nRow] : -1; }

BOOL CGridCtrl::SetColumnWidth(int nCol, int width) {
  if (nCol < 0 || nCol >= m_nCols || width < 0) return FALSE;
  m_colWidths[nCol] = width;
  return TRUE;
}

int CGridCtrl::GetColumnWidth(int nCol) const { return nCol >= 0 && nCol < m_nCols ? m_colWidths[nCol] : -1; }

// Headless text metrics of the dialog font: 7 pixels a Latin character, 12 a wide one.
int CGridCtrl::TextWidth(const CString& text) const {
  int w = 0;
  // For example, two Latin letters and one character from 0x2E80 upwards measure 7 + 7 + 12 = 26
  // pixels.
  for (const wchar_t* p = text.GetString(); *p; ++p) w += *p < 0x2E80 ? 7 : 12;
  return w;
}

BOOL CGridCtrl::AutoSizeColumn(int nCol) {
  if (nCol < 0 || nCol >= m_nCols) return FALSE;
  int w = 0;
  for (int r = 0; r < GetRowCount(); ++r) w = std::max(w, TextWidth(m_cells[r][nCol]->GetText()));
  // A widest text of 26 pixels gives a column of 34. An empty column shrinks to the margins, 8
  // pixels.
  m_colWidths[nCol] = w + 2 * 4;  // cell margins
  return TRUE;
}

void CGridCtrl::AutoSizeColumns() {
  for (int c = 0; c < m_nCols; ++c) AutoSizeColumn(c);
}

BOOL CGridCtrl::AutoSizeRow(int nRow) {
  if (nRow < 0 || nRow >= GetRowCount()) return FALSE;
  int lines = 1;
  for (const auto& cell : m_cells[nRow]) {
    int n = 1;
    for (const wchar_t* p = cell->GetText(); *p; ++p) n += *p == L'\n';
    lines = std::max(lines, n);
  }
  // Counts 16 pixels a line plus 2 above and below: the cell with the most line breaks decides, so
  // one break gives 2 * 16 + 4 = 36. A row of single-line cells gets 20.
  m_rowHeights[nRow] = lines * 16 + 2 * 2;
  return TRUE;
}

void CGridCtrl::AutoSizeRows() {
  for (int r = 0; r < GetRowCount(); ++r) AutoSizeRow(r);
}

void CGridCtrl::AutoSize() {
  AutoSizeColumns();
  AutoSizeRows();
}

void CGridCtrl::ExpandColumnsToFit() {
  CRect rc;
  GetClientRect(&rc);
  const int total = GetVirtualWidth();
  if (m_nCols == 0 || total >= rc.Width()) return;
  // Shares the spare width equally: 4 columns of 64 in a client width of 300 leave 44, so each
  // grows by 11. A remainder of the division stays unused; columns already filling the width are
  // not shrunk.
  const int extra = (rc.Width() - total) / m_nCols;
  for (int& w : m_colWidths) w += extra;
}

int CGridCtrl::GetVirtualWidth() const {
  int w = 0;
  for (int x : m_colWidths) w += x;
  return w;
}

// Rewrites the selected and focused bits of every cell from m_selection and m_idCurrentCell,
// keeping the other bits. It must run after either changes while cells that carried the bits
// remain.
void CGridCtrl::ApplySelectionStates() {
  for (int r = 0; r < GetRowCount(); ++r)
    for (int c = 0; c < m_nCols; ++c) {
      CGridCellBase* cell = m_cells[r][c].get();
      DWORD s = cell->GetState() & ~(GVIS_SELECTED | GVIS_FOCUSED);
      if (m_selection.InRange(r, c)) s |= GVIS_SELECTED;
      if (m_idCurrentCell == CCellID(r, c)) s |= GVIS_FOCUSED;
      cell->SetState(s);
    }
}

void CGridCtrl::SetSelectedRange(const CCellRange& range, BOOL bForceRepaint) {
  SetSelectedRange(range.GetMinRow(), range.GetMinCol(), range.GetMaxRow(), range.GetMaxCol(), bForceRepaint);
}

// The program's way to select: no notification is sent, the focus cell stays, and EnableSelection
// is not consulted. A range partly outside the grid is not cut to fit but clears the selection.
void CGridCtrl::SetSelectedRange(int nMinRow, int nMinCol, int nMaxRow, int nMaxCol, BOOL bForceRepaint) {
  CCellRange range(nMinRow, nMinCol, nMaxRow, nMaxCol);
  m_selection = IsValid(range) ? range : CCellRange();
  ApplySelectionStates();
  if (bForceRepaint) Invalidate();
}

int CGridCtrl::GetSelectedCount() const { return m_selection.Count(); }

void CGridCtrl::SetFocusCell(int nRow, int nCol) {
  // An invalid position removes the focus, after which OnEditPaste does nothing.
  m_idCurrentCell = IsValid(nRow, nCol) ? CCellID(nRow, nCol) : CCellID();
  ApplySelectionStates();
}

LRESULT CGridCtrl::SendMessageToParent(int nRow, int nCol, UINT nMessage) {
  ui::WndState* s = State();
  // Without a window or a living parent the result is 0, which EditCell takes as consent, since
  // only a negative result refuses.
  if (!s || !ui::Lookup(s->parent)) return 0;
  NM_GRIDVIEW nm;
  nm.iRow = nRow;
  nm.iColumn = nCol;
  nm.hdr.hwndFrom = m_hWnd;
  nm.hdr.idFrom = static_cast<UINT_PTR>(s->id);
  nm.hdr.code = nMessage;
  // The record lives on the stack, so the parent may use the pointer only while it handles the
  // message.
  return ::SendMessageW(s->parent, WM_NOTIFY, static_cast<WPARAM>(s->id), reinterpret_cast<LPARAM>(&nm));
}

BOOL CGridCtrl::SelectRange(const CCellRange& range) {
  if (!m_bEnableSelection || !IsValid(range)) return FALSE;
  // The handle is copied because the parent may destroy the grid while handling the notification;
  // after that, only the local copy may be used for the check. A grid without a window skips the
  // check.
  HWND h = m_hWnd;
  SendMessageToParent(range.GetMinRow(), range.GetMinCol(), GVN_SELCHANGING);
  if (h && !ui::Lookup(h)) return FALSE;
  m_selection = range;
  m_idCurrentCell = range.GetTopLeft();
  ApplySelectionStates();
  SendMessageToParent(range.GetMinRow(), range.GetMinCol(), GVN_SELCHANGED);
  Invalidate();
  return TRUE;
}

BOOL CGridCtrl::ClickCell(int nRow, int nCol) { return SelectRange(CCellRange(nRow, nCol, nRow, nCol)); }

BOOL CGridCtrl::DoubleClickCell(int nRow, int nCol) {
  HWND h = m_hWnd;
  if (!ClickCell(nRow, nCol)) return FALSE;
  // The click has already taken place, so the answer is TRUE even if its handler closed the
  // window; just the double-click message is left out.
  if (h && !ui::Lookup(h)) return TRUE;
  SendMessageToParent(nRow, nCol, NM_DBLCLK);
  return TRUE;
}

BOOL CGridCtrl::EditCell(int nRow, int nCol, LPCTSTR text) {
  if (!IsCellEditable(nRow, nCol)) return FALSE;
  CString value = text ? text : L"";
  CGridCellBase* cell = GetCell(nRow, nCol);
  auto* combo = dynamic_cast<CGridCellCombo*>(cell);
  if (combo) {
    const auto& options = combo->GetOptions();
    // A match takes the spelling of the list: typing "OAK" with an option "Oak" stores "Oak". Text
    // without a match is refused for a pure drop-down list and kept as typed for other styles.
    auto it = std::find_if(options.begin(), options.end(), [&](const CString& o) { return SameTextNoCase(o, value); });
    if (it != options.end())
      value = *it;
    else if ((combo->GetStyle() & 0x3) == CBS_DROPDOWNLIST)
      return FALSE;
  }
  if (auto* check = dynamic_cast<CGridCellCheck*>(cell)) {
    // A click on the box: no in-place editor, the parent hears the end of the edit.
    if (value != L"0" && value != L"1") return FALSE;
    check->SetCheck(value == L"1");
    check->SetState(check->GetState() | GVIS_MODIFIED);
    if (ui::WndState* s = State(); s && ui::Lookup(s->parent)) SendMessageToParent(nRow, nCol, GVN_ENDLABELEDIT);
    return TRUE;
  }
  HWND h = m_hWnd;
  // The parent is asked before anything is written, so a refusal here needs no undoing.
  if (SendMessageToParent(nRow, nCol, GVN_BEGINLABELEDIT) < 0) return FALSE;
  if (h && !ui::Lookup(h)) return FALSE;
  cell = GetCell(nRow, nCol);  // the parent may have changed the cell's type
  if (!cell) return FALSE;
  // Read after the parent has answered, so that a later refusal restores the text as the parent
  // left it.
  const CString old = cell->GetText();
  cell->SetText(value.GetString());
  cell->SetState(cell->GetState() | GVIS_MODIFIED);
  // Here combo only tells that the edit began on a combo cell. The object it points to may have
  // been replaced by the parent's handler, so the cast tests the cell now in place.
  if (combo && dynamic_cast<CGridCellCombo*>(cell)) {
    // The drop-down list picked an entry: the parent hears it before the end of the edit.
    if (ui::WndState* s = State(); s && ui::Lookup(s->parent)) {
      GV_DISPINFO info;
      info.hdr.hwndFrom = m_hWnd;
      info.hdr.idFrom = static_cast<UINT_PTR>(s->id);
      info.hdr.code = GVN_ENDLABELEDIT;
      info.item.row = nRow;
      info.item.col = nCol;
      info.item.mask = GVIF_TEXT;
      info.item.strText = value;
      ::SendMessageW(s->parent, WM_GRID_COMBOSELECT, static_cast<WPARAM>(s->id), reinterpret_cast<LPARAM>(&info));
      // The new text is already stored, so the edit counts as done although the grid's window is
      // gone.
      if (h && !ui::Lookup(h)) return TRUE;
    }
  }
  ui::WndState* s = State();
  if (!s || !ui::Lookup(s->parent)) return TRUE;
  GV_DISPINFO info;
  info.hdr.hwndFrom = m_hWnd;
  info.hdr.idFrom = static_cast<UINT_PTR>(s->id);
  info.hdr.code = GVN_ENDLABELEDIT;
  info.item.row = nRow;
  info.item.col = nCol;
  info.item.mask = GVIF_TEXT;
  info.item.strText = value;
  const LRESULT result = ::SendMessageW(s->parent, WM_NOTIFY, static_cast<WPARAM>(s->id), reinterpret_cast<LPARAM>(&info));
  // A negative result puts the old text back. The cell is fetched again because the handler may
  // have replaced or removed it.
  if (result < 0 && h && ui::Lookup(h)) {
    if (CGridCellBase* again = GetCell(nRow, nCol)) again->SetText(old.GetString());
    return FALSE;
  }
  if (h && ui::Lookup(h)) Invalidate();
  return TRUE;
}

// Cells B, C over D, E give "B\tC\r\nD\tE\r\n"; the last row is ended too. Without a valid
// selection the result is empty and the clipboard keeps its earlier text.
CString CGridCtrl::CopyTextFromSelection() {
  CString text;
  if (!IsValid(m_selection)) return text;
  std::wstring out;
  for (int r = m_selection.GetMinRow(); r <= m_selection.GetMaxRow(); ++r) {
    for (int c = m_selection.GetMinCol(); c <= m_selection.GetMaxCol(); ++c) {
      if (c > m_selection.GetMinCol()) out += L'\t';
      out += m_cells[r][c]->GetText();
    }
    out += L"\r\n";
  }
  text = out.c_str();
  g_gridClipboard = text;
  return text;
}

// Splits at line feeds, then tabs. "1\t2\r\n3" pasted at (1,1) sets (1,1), (1,2) and (2,1) and
// returns 3 if all are editable. No notification goes to the parent.
int CGridCtrl::PasteTextToGrid(CCellID cell, const CString& text) {
  if (!IsValid(cell)) return 0;
  int count = 0;
  const std::wstring all = text.GetString();
  int r = cell.row;
  std::size_t pos = 0;
  while (pos < all.size()) {
    std::size_t eol = all.find(L'\n', pos);
    std::wstring line = all.substr(pos, eol == std::wstring::npos ? std::wstring::npos : eol - pos);
    // After a final line break this reaches the end of the text and the loop stops, so copied text
    // does not blank an extra row. An empty line in the middle still counts as one empty field.
    pos = eol == std::wstring::npos ? all.size() : eol + 1;
    if (!line.empty() && line.back() == L'\r') line.pop_back();
    int c = cell.col;
    std::size_t fs = 0;
    while (true) {
      std::size_t tab = line.find(L'\t', fs);
      const std::wstring field = line.substr(fs, tab == std::wstring::npos ? std::wstring::npos : tab - fs);
      // Also false outside the grid, which makes the direct indexing below valid. Skipped fields
      // still advance the column, so the following ones stay aligned.
      if (IsCellEditable(r, c)) {
        CGridCellBase* target = m_cells[r][c].get();
        target->SetText(field.c_str());
        target->SetState(target->GetState() | GVIS_MODIFIED);
        ++count;
      }
      ++c;
      if (tab == std::wstring::npos) break;
      fs = tab + 1;
    }
    ++r;
  }
  Invalidate();
  return count;
}

void CGridCtrl::OnEditPaste() {
  if (m_idCurrentCell.IsValid()) PasteTextToGrid(m_idCurrentCell, g_gridClipboard);
}

const CString& CGridCtrl::ClipboardText() { return g_gridClipboard; }

// Checks the position, then marks the whole grid for repaint, not just the cell; the row and
// column versions do the same.
BOOL CGridCtrl::RedrawCell(int nRow, int nCol, CDC*) {
  if (!IsValid(nRow, nCol)) return FALSE;
  Invalidate();
  return TRUE;
}

BOOL CGridCtrl::RedrawRow(int row) {
  if (row < 0 || row >= GetRowCount()) return FALSE;
  Invalidate();
  return TRUE;
}

BOOL CGridCtrl::RedrawColumn(int col) {
  if (col < 0 || col >= m_nCols) return FALSE;
  Invalidate();
  return TRUE;
}
