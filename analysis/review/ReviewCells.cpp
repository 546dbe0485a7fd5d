#include "review/ReviewCells.h"

#include "classlib/CString.h"
#include "reports/CalcBookXml.h"
#include "review/ReviewTables.h"

std::wstring ReviewFmt(const wchar_t* format, double v) {
  CString s;
  s.Format(format, v);
  return s.GetString();
}

std::wstring ReviewNumber(int index) {
  CString s;
  s.Format(L"%d", index + 1);
  return s.GetString();
}

std::wstring ReviewForce(const wchar_t* format, double v, int comb) {
  CString s;
  s.Format(format, v, comb + 1);
  return s.GetString();
}

void ReviewStyledCell(CalcBookXml& book, int row, int column, const std::wstring& text, int color) {
  XmlRunAttr attr;
  attr.align = 1;
  attr.color = color;
  attr.bold = 1;
  SetXmlTableCellText(book, row, column, text.c_str(), &attr);
}

void ReviewFailingCell(CalcBookXml& book, int row, int column, const std::wstring& text) {
  ReviewStyledCell(book, row, column, text, 255);
}

void ReviewVerdictCell(CalcBookXml& book, int row, int column, bool ok) {
  if (ok) ReviewCell(book, row, column, L"满足");
  else ReviewFailingCell(book, row, column, L"不满足");
}

void ReviewRatioAndVerdict(CalcBookXml& book, int row, int column, double ratio) {
  const bool ok = ratio >= 0.995;
  if (ok) ReviewCell(book, row, column, ReviewFmt(L"%.2f", ratio));
  else ReviewFailingCell(book, row, column, ReviewFmt(L"%.2f", ratio));
  ReviewVerdictCell(book, row, column + 1, ok);
}

void ReviewMergeRow(CalcBookXml& book, int row, int first, int span) { MergeXmlTableCells(book, row, first, 1, span); }

void ReviewMessageRow(CalcBookXml& book, int row, int first, int span, const wchar_t* text) {
  ReviewCell(book, row, first, text);
  ReviewMergeRow(book, row, first, span);
}

void ReviewTextRow(CalcBookXml& book, int row, int first, int span, const wchar_t* text) {
  ReviewCell(book, row, first, text);
  for (int c = first + 1; c < first + span; ++c) ReviewCell(book, row, c, L"");
  ReviewMergeRow(book, row, first, span);
}

void ReviewCompressVerdict(CalcBookXml& book, int row, int column, double ratio) {
  const std::wstring rs = ReviewFmt(L"%.2f", ratio);
  // The limits 1.0 and 1.6, each less 0.005.
  if (ratio < 0.995) {
    ReviewFailingCell(book, row, column, rs);
    ReviewFailingCell(book, row, column + 1, L"不满足");
  } else if (ratio < 1.6 - 0.005) {
    ReviewStyledCell(book, row, column, rs, 4626167);
    ReviewStyledCell(book, row, column + 1, L"需要配间接钢筋", 4626167);
  } else {
    ReviewCell(book, row, column, rs);
    ReviewCell(book, row, column + 1, L"不配筋满足");
  }
}
