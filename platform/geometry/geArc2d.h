#pragma once
#include "geometry/gePoint2d.h"
#include "geometry/xTol.h"

/// Plan circular arc about a centre from a start angle sweeping counter-clockwise (or clockwise).
class geArc2d {
public:
    geArc2d() = default;
    /// Arc about centre from start to end: dir 0 counter-clockwise, 1 clockwise. The radius is that of start.
    geArc2d& SetC2P(const gePoint2d& centre, const gePoint2d& start, const gePoint2d& end, int dir = 0);
    geArc2d& SetCircle(const gePoint2d& centre, double radius);

    const gePoint2d& Center() const { return m_centre; }
    double Radius() const { return m_radius; }
    bool IsClockwise() const { return m_cw; }
    /// Sweep angle, positive, in (0, 2π].
    double Sweep() const { return m_sweep; }
    double StartAngle() const { return m_startAngle; }
    gePoint2d StartPoint() const { return PointAt(0.0); }
    gePoint2d EndPoint() const { return PointAt(1.0); }
    /// Point at t along the arc: 0 start, 1 end.
    gePoint2d PointAt(double t) const;
    double Length() const { return m_radius * m_sweep; }
    /// Vector from the centre to the start point.
    geVector2d Vector1() const { return StartPoint() - m_centre; }
    /// Signed arc height (sagitta): positive for a counter-clockwise arc, the bulge of a poly-curve vertex.
    double ArcH() const;
    /// Parameter of the point's projection on the arc's circle (may lie outside 0..1).
    double ParamOf(const gePoint2d& p) const;
    /// Nonzero when the point lies on the arc within tol.
    int PtOn(const gePoint2d& p, const xTol& tol = xTol::kTolDefault) const;
    /// Moves the arc by d to its left (a counter-clockwise arc shrinks for positive d).
    geArc2d& OffsetBy(double d);
    /// Same centre and radius within tol.
    int OnSameCircle(const geArc2d& a, const xTol& tol = xTol::kTolDefault) const;
    geArc2d& SetToPartOf(double t1, double t2);
    geArc2d PartOfArc(double t1, double t2) const { geArc2d a = *this; a.SetToPartOf(t1, t2); return a; }
    geArc2d& InvertDirection();

private:
    gePoint2d m_centre;
    double m_radius = 0.0;
    double m_startAngle = 0.0;
    double m_sweep = 0.0;
    bool m_cw = false;
};
