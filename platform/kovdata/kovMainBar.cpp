#include "kovdata/kovMainBar.h"

#include <algorithm>

#include "kovdata/kovBarText.h"

using kovdata::BarTextCursor;

bool kovMainBar::CreateFromString(const wchar_t* text, int start, const wchar_t** end) {
  m_groups.clear();
  BarTextCursor c(kovdata::TextFrom(text, start));
  std::vector<Group> groups;
  do {
    c.SkipSpaces();
    Group g;
    if (!c.ReadInt(g.count)) return false;
    c.SkipSpaces();  // "4 25": without a letter a space parts count and diameter
    g.grade = c.ReadGrade();
    if (!c.ReadInt(g.dia)) return false;
    groups.push_back(g);
    c.SkipSpaces();
  } while (c.ReadChar(L'+'));
  if (end)
    *end = c.Position();
  else if (!c.AtEnd())
    return false;
  m_groups = std::move(groups);
  return true;
}

float kovMainBar::Area(int) const {
  double a = 0.0;
  for (const Group& g : m_groups) a += g.count * kovdata::BarArea(g.dia);
  return static_cast<float>(a);
}

int kovMainBar::DiaMin() const {
  int d = 0;
  for (const Group& g : m_groups) d = d == 0 ? g.dia : std::min(d, g.dia);
  return d;
}

int kovMainBar::Count() const {
  int n = 0;
  for (const Group& g : m_groups) n += g.count;
  return n;
}
