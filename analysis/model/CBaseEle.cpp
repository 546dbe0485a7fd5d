/*
 * Copies placed members and sets their outline or axis. Both copy operations list the fields by
 * hand and take the outline through its vertex list, so a new field has to be added to each.
 */
#include "model/CBaseEle.h"

#include <cmath>
#include <new>

CBaseEle::CBaseEle() = default;

CBaseEle::CBaseEle(const CBaseEle& src)
    : m_pt(src.m_pt),
      m_poly(src.m_poly.Vertices()),
      m_line(src.m_line),
      m_arc(src.m_arc),
      m_nIndex(src.m_nIndex),
      m_bLine(src.m_bLine),
      m_bArc(src.m_bArc),
      m_dArc(src.m_dArc),
      m_nBaseFlag(src.m_nBaseFlag) {}

CBaseEle& CBaseEle::operator=(const CBaseEle& src) {
  if (&src == this) return *this;
  m_pt = src.m_pt;
  m_poly.Vertices() = src.m_poly.Vertices();
  m_line = src.m_line;
  m_arc = src.m_arc;
  m_nIndex = src.m_nIndex;
  m_bLine = src.m_bLine;
  m_bArc = src.m_bArc;
  m_dArc = src.m_dArc;
  m_nBaseFlag = src.m_nBaseFlag;
  return *this;
}

CBaseEle::~CBaseEle() = default;

// A derived class that does not override this gets only its CBaseEle part copied.
CBaseEle* CBaseEle::clone() const { return new (std::nothrow) CBaseEle(*this); }

void CBaseEle::SetOutline(const double* xy, int count) {
  m_poly.RemoveAll();
  for (int i = 0; i < count; ++i) m_poly.Add(gePoint2d(xy[2 * i], xy[2 * i + 1]));
  if (m_poly.IsClockwise()) m_poly.Reverse();
}

void CBaseEle::SetLocalOutline(const gePoint2d& refPt, const double* xy, int count, double angle) {
  m_poly.RemoveAll();
  // Vertices keep the order given, unlike in SetOutline. With a quarter turn, local (1000, 0)
  // lands 1000 above refPt.
  m_pt = refPt;
  double c = 1.0, s = 0.0;
  if (std::fabs(angle) > 1e-6) {
    c = std::cos(angle);
    s = std::sin(angle);
  }
  for (int i = 0; i < count; ++i) {
    const double x = xy[2 * i], y = xy[2 * i + 1];
    m_poly.Add(gePoint2d(x * c - y * s + refPt.x, x * s + y * c + refPt.y));
  }
}

int CBaseEle::IsPointInOutline(double x, double y, const xTol& tol) const {
  return m_poly.PtIn(gePoint2d(x, y), tol);
}

void CBaseEle::SetAxisFromMembers(const CBaseEle& first, const CBaseEle& last, int anyArc) {
  m_bArc = anyArc != 0 ? 1 : 0;
  const gePoint2d start = first.m_bArc ? first.m_arc.StartPoint() : first.m_line.Point1();
  const gePoint2d end = last.m_bArc ? last.m_arc.EndPoint() : last.m_line.Point2();
  if (m_bArc) {
    // The first member's circle wins; if that member is straight, the last one's arc supplies
    // centre and direction.
    const geArc2d& ref = first.m_bArc ? first.m_arc : last.m_arc;
    m_arc.SetC2P(ref.Center(), start, end, ref.IsClockwise() ? 1 : 0);
  } else {
    m_line = geLine2d(start, end);
  }
  // Set for arcs as well: it marks a member defined by its axis, while m_bArc tells which axis
  // applies.
  m_bLine = 1;
}
