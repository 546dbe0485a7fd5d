#include "kovdata/kovDispatchBar.h"

#include "kovdata/kovBarText.h"

using kovdata::BarTextCursor;

bool kovDispatchBar::CreateFromString(const wchar_t* text, int start, const wchar_t** end) {
  *this = kovDispatchBar();
  BarTextCursor c(kovdata::TextFrom(text, start));
  c.SkipSpaces();
  int grade = c.ReadGrade();
  int dia = 0, spacing = 0;
  if (!c.ReadInt(dia) || !c.ReadChar(L'@') || !c.ReadInt(spacing)) return false;
  c.SkipSpaces();
  if (end)
    *end = c.Position();
  else if (!c.AtEnd())
    return false;
  m_grade = grade;
  m_dia = dia;
  m_spacing = spacing;
  return true;
}

float kovDispatchBar::Area(int widthMm) const {
  if (IsEmpty()) return 0.0f;
  return static_cast<float>(kovdata::BarArea(m_dia) * widthMm / m_spacing);
}
