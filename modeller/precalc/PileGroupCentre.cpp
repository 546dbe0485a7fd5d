/*
 * Turns the result for a pile group into text lines and draws them as marks in the current drawing
 * database. The line builder leaves out what has no load or no piles, and the drawing routine
 * applies the same two tests in the same order to pick its captions. The joined lines become the
 * tip, which is attached to the marks in a last pass over the database.
 */
#include "precalc/PileGroupCentre.h"

#include "classlib/CString.h"
#include "graphics/DrawingDatabase.h"
#include "graphics/huxColor.h"

#include <cmath>
#include <cstdint>

namespace {

template <class... A>
std::wstring Line(const wchar_t* format, A... args) {
  // The arguments go to a printf-style format unchecked, so their types must match it; hence the
  // casts to int for %d and long for %ld in the callers.
  CString s;
  s.Format(format, args...);
  return s.GetString();
}

drawing::Entity& NewEntity(drawing::Database& d, huxEntityKind kind, std::uint64_t layer) {
  drawing::Entity e;
  e.id = d.NewId();
  e.kind = kind;
  e.layer = layer;
  d.entities.push_back(std::move(e));
  // The reference is to the stored element. Callers finish with it before adding another entity,
  // since growing the container may move its elements.
  return d.entities.back();
}

void Text(drawing::Database& d, std::uint64_t layer, const std::wstring& text, double x, double y, huxColor colour) {
  drawing::Entity& e = NewEntity(d, huxEntityKind::Text, layer);
  e.pts = {{x, y}};
  e.text = text;
  e.height = 300;
  e.angle = 0;
  e.align = 8;
  e.color = colour;
}

}  // namespace

// The absolute value lets an upward resultant count as a load too.
bool PileGroupCentreResult::HasLoad() const { return std::fabs(N) > 1e-6; }
bool PileGroupCentreResult::HasPiles() const { return std::fabs(R) > 1e-6; }

std::vector<std::wstring> PileGroupCentreLines(const PileGroupCentreResult& r) {
  std::vector<std::wstring> lines;
  if (r.HasLoad()) lines.push_back(Line(L"上部总荷载：%.2fkN,作用点：(%.0f,%.0f)\n", r.N, r.load.x, r.load.y));
  if (r.HasPiles()) {
    const gePoint2d from = r.HasLoad() ? r.load : gePoint2d(0, 0);
    // The cast drops the fraction, so 1999.9 mm is shown as 1999.
    const long distance = static_cast<long>(std::hypot(r.piles.x - from.x, r.piles.y - from.y));
    lines.push_back(Line(L"桩群形心：(%.0f,%.0f) ,总抗力：%d kN 与 总荷载位置 相距%ldmm\n", r.piles.x, r.piles.y,
                         static_cast<int>(r.R), distance));
  }
  if (r.HasLoad() && r.HasPiles())
    lines.push_back(
        Line(L"偏心：dx = %.0f mm , dy = %.0f mm ", r.piles.x - r.load.x, r.piles.y - r.load.y));
  return lines;
}

std::wstring DrawPileGroupCentreMarks(const std::vector<gePoint2d>& polygon, const PileGroupCentreResult& r,
                                      std::uint64_t layer) {
  drawing::Database& d = drawing::Current();
  {
    drawing::Entity& e = NewEntity(d, huxEntityKind::PolyCurve2d, layer);
    for (const gePoint2d& p : polygon) e.verts.push_back(drawing::Vertex{p.x, p.y, 0.0});
    e.closed = true;
  }
  const huxColor yellow(255, 255, 0), green(0, 255, 0);
  const std::vector<std::wstring> lines = PileGroupCentreLines(r);
  std::wstring tip;
  for (const std::wstring& l : lines) tip += l;
  // Ids are kept instead of references, because further entities are added before the tip is
  // attached.
  std::vector<std::uint64_t> tipped;
  std::size_t next = 0;
  if (r.HasLoad()) {
    drawing::Entity& c = NewEntity(d, huxEntityKind::Circle, layer);
    c.pts = {{r.load.x, r.load.y}};
    c.radius = 250;
    c.color = yellow;
    tipped.push_back(c.id);
    Text(d, layer, lines[next++], r.load.x + 500, r.load.y, yellow);
  }
  if (r.HasPiles()) {
    const double x = r.piles.x, y = r.piles.y;
    // The sign flips the slope, giving the two diagonals of a 500 mm cross.
    for (int s : {1, -1}) {
      drawing::Entity& e = NewEntity(d, huxEntityKind::Line, layer);
      e.pts = {{x - 250, y - 250 * s}, {x + 250, y + 250 * s}};
      e.color = green;
      tipped.push_back(e.id);
    }
    Text(d, layer, lines[next++], x + 500, y, green);
  }
  for (drawing::Entity& e : d.entities)
    for (std::uint64_t id : tipped)
      if (e.id == id) {
        huxXDataArray set;
        set.Add(huxXData(tip));
        e.xdata[kMarkTipSet] = set;
      }
  return tip;
}
