/*
 * Sorts list rows through a static callback that reaches the list's virtual OnCompareItems by way
 * of a SortContext passed as the sort parameter.
 */
#include "ui/CMFCListCtrl.h"

namespace {
struct SortContext {
  CMFCListCtrl* list;
  int column;
  BOOL ascending;
};
}  // namespace

int CMFCListCtrl::CompareProc(LPARAM lParam1, LPARAM lParam2, LPARAM lParamSort) {
  const auto* c = reinterpret_cast<const SortContext*>(lParamSort);
  const int order = c->list->OnCompareItems(lParam1, lParam2, c->column);
  return c->ascending ? order : -order;
}

void CMFCListCtrl::Sort(int iColumn, BOOL bAscending, BOOL) {
  m_iSortedColumn = iColumn;
  m_bAscending = bAscending;
  // The context lives on the stack, which suffices because SortItems finishes comparing before it
  // returns.
  SortContext context{this, iColumn, bAscending};
  SortItems(&CMFCListCtrl::CompareProc, reinterpret_cast<DWORD_PTR>(&context));
}

void CMFCListCtrl::OnHeaderClick(int iColumn) {
  Sort(iColumn, iColumn == m_iSortedColumn ? !m_bAscending : TRUE);
}
