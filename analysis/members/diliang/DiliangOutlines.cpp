// Plan outlines of a foundation beam: bands about its axis.
#include <algorithm>
#include <cmath>

#include "classlib/CException.h"
#include "geometry/gePolyCurve.h"
#include "members/diliang/CDiliang.h"
#include "model/CBaseModel.h"

namespace {

// Closed band between the axis moved by lo and by hi to its left: along the first copy, back along the second.
void DiliangBandOf(gePolyCurve& out, bool arc, const geLine2d& line, const geArc2d& curve, double lo, double hi) {
  out.RemoveAll();
  if (arc) {
    geArc2d a = curve, b = curve;
    a.OffsetBy(lo);
    b.OffsetBy(hi);
    out.Add(a.StartPoint(), a.ArcH());
    out.Add(a.EndPoint(), 0.0);
    out.Add(b.EndPoint(), -b.ArcH());
    out.Add(b.StartPoint(), 0.0);
    return;
  }
  geLine2d a = line, b = line;
  a.OffsetBy(lo);
  b.OffsetBy(hi);
  out.Add(a.Point1());
  out.Add(a.Point2());
  out.Add(b.Point2());
  out.Add(b.Point1());
}

}  // namespace

void CDiliang::GetOutlineCurve(gePolyCurve& out, double a, double t) const {
  const bool arc = m_bArc != 0;
  geLine2d line = m_line;
  geArc2d curve = m_arc;
  if (std::fabs(t) > 0.001) {
    const double len = arc ? m_arc.Length() : m_line.Length();
    if (len > 0.0) {
      const double u = (4.0 * t <= len ? t : len / 4.0) / len;
      if (arc)
        curve.SetToPartOf(u, 1.0 - u);
      else
        line.SetToPartOf(u, 1.0 - u);
    }
  }
  DiliangBandOf(out, arc, line, curve, -a, a);
}

void CDiliang::GetOutlineAtPoint(gePolyCurve& out, const gePoint2d& point, double x) const {
  const geLine2d axis = m_bArc != 0 ? geLine2d(m_arc.StartPoint(), m_arc.EndPoint()) : m_line;
  // The axis line moved through the point: the ends are the projections of the axis ends.
  double side = 0.0, t = 0.0;
  axis.GetPerpFoot(point, side, t);
  geLine2d moved = axis;
  moved.OffsetBy(side);
  DiliangBandOf(out, false, moved, m_arc, -x, x);
}

void CDiliang::GetEcOutlineCurve(const CBaseModel& model, gePolyCurve& out) const {
  const CBaseModel* m = &model;
  if (m_nDef < 0 || m_nDef >= m->m_aDiliangDef.GetSize() || m->m_aDiliangDef[m_nDef] == nullptr)
    AfxThrowInvalidArgException();
  const CDiliangDef& d = *m->m_aDiliangDef[m_nDef];
  const double x = 0.5 * std::max(d.m_nB, d.m_nBf);
  // The axis already lies at the offset ec from its grid line: the band is centred on the axis.
  DiliangBandOf(out, m_bArc != 0, m_line, m_arc, -x, x);
}
