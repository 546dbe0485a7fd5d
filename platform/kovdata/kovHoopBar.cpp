#include "kovdata/kovHoopBar.h"

#include "kovdata/kovBarText.h"

using kovdata::BarTextCursor;

bool kovHoopBar::CreateFromString(const wchar_t* text, int start, const wchar_t** end) {
  *this = kovHoopBar();
  BarTextCursor c(kovdata::TextFrom(text, start));
  c.SkipSpaces();
  int grade = c.ReadGrade();
  int dia = 0, dense = 0, legs = 2;
  if (!c.ReadInt(dia) || !c.ReadChar(L'@') || !c.ReadInt(dense)) return false;
  int spacing = dense;
  if (c.ReadChar(L'/') && !c.ReadInt(spacing)) return false;
  if (c.ReadChar(L'(') && (!c.ReadInt(legs) || !c.ReadChar(L')'))) return false;
  c.SkipSpaces();
  if (end)
    *end = c.Position();
  else if (!c.AtEnd())
    return false;
  m_grade = grade;
  m_dia = dia;
  m_spacingDense = dense;
  m_spacing = spacing;
  m_legs = legs;
  return true;
}

float kovHoopBar::Area(int widthMm) const {
  if (IsEmpty()) return 0.0f;
  return static_cast<float>(m_legs * kovdata::BarArea(m_dia) * widthMm / m_spacing);
}

float kovHoopBar::AreaDense(int widthMm) const {
  if (IsEmpty()) return 0.0f;
  double one = m_legs * kovdata::BarArea(m_dia);
  return static_cast<float>(widthMm <= 0 ? one : one * widthMm / m_spacingDense);
}
