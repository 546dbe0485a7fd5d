// CZivLine's ordering of the element edges along it.
#include <utility>
#include <vector>

#include "fea/CFeaBeam.h"
#include "model/CZivLine.h"
#include "model/ElementChain.h"

// Turns each edge to run with the line, then joins the edges into chains by shared nodes and puts
// the chains back into the list. The edges themselves are changed, not just their order.
void CZivLine::OrderFeaBrims(CFeaBrimList& list) const {
  const int n = static_cast<int>(list.GetSize());
  if (n == 0) return;
  const bool arc = IsArcGrid();
  const gePoint2d a = m_line.Point1(), b = m_line.Point2();
  const double len = a.DistanceTo(b);
  const double cs = len > 0.0 ? (b.x - a.x) / len : 1.0, sn = len > 0.0 ? (b.y - a.y) / len : 0.0;
  auto along = [&](const gePoint2d& p) { return sn * p.y + cs * p.x; };
  std::vector<CFeaBrim*> work(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    CFeaBrim* e = list.GetAt(i);
    work[static_cast<size_t>(i)] = e;
    const gePoint2d s = e->m_line.Point1(), t = e->m_line.Point2();
    bool keep;
    if (arc) {
      const gePoint2d c = m_arc.Center();
      // A negative cross product means clockwise about the centre: from (0,1) to (1,0) it is -1.
      const bool cw = (s.x - c.x) * (t.y - c.y) - (s.y - c.y) * (t.x - c.x) < 0.0;
      keep = cw == m_arc.IsClockwise();
    } else {
      keep = along(t) > along(s);
    }
    if (!keep) {
      // Line and node numbers are turned together, or the geometry would no longer match the
      // nodes.
      e->m_line.Set(t, s);
      std::swap(e->m_nBgNode, e->m_nEdNode);
    }
  }
  // The pointers live on in work while the list is refilled.
  list.RemoveAll();
  std::vector<char> taken(static_cast<size_t>(n), 0);
  auto ends = [&work](int k) { return std::pair<int, int>(work[static_cast<size_t>(k)]->m_nBgNode, work[static_cast<size_t>(k)]->m_nEdNode); };
  auto key = [&](const CFeaBrim* e) { return sn * e->m_line.Point2().y + cs * e->m_line.Point1().x; };
  for (int first = 0; first < n; ++first) {
    if (taken[static_cast<size_t>(first)] != 0) continue;
    const std::vector<int> chain = elemchain::GrowChain(first, taken, ends);
    if (list.GetSize() == 0 || key(work[static_cast<size_t>(chain.front())]) > key(list.GetAt(0))) {
      for (int k : chain) list.Add(work[static_cast<size_t>(k)]);
    } else {
      // Inserting at rising positions keeps the chain's own order in front of the earlier edges.
      for (size_t j = 0; j < chain.size(); ++j) list.InsertAt(static_cast<INT_PTR>(j), work[static_cast<size_t>(chain[j])]);
    }
  }
}
