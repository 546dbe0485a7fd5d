#pragma once
// Reading of bar texts in the notation of Chinese construction drawings, shared by the bar classes.
// Grade letters A HPB300, B HRB335, C HRB400, D HRB500, E HRB600; a missing letter reads as C.

namespace kovdata {

/// Cursor over a bar text; every Read* either consumes what it reads and returns true, or leaves
/// the cursor where it was and returns false.
class BarTextCursor {
 public:
  explicit BarTextCursor(const wchar_t* text) : m_p(text) {}
  const wchar_t* Position() const { return m_p; }
  void SkipSpaces();
  bool AtEnd() const { return *m_p == 0; }
  /// A grade letter (either case) as 1-5; C (3) when the next character is no grade letter.
  int ReadGrade();
  /// A positive decimal integer.
  bool ReadInt(int& value);
  bool ReadChar(wchar_t c);

 private:
  const wchar_t* m_p;
};

/// Cross-section area of one bar, mm².
double BarArea(int diaMm);

/// Start of the text at the given offset; an offset past the end gives the terminating zero.
const wchar_t* TextFrom(const wchar_t* text, int start);

}  // namespace kovdata
