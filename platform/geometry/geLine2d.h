#pragma once
#include "geometry/gePoint2d.h"
#include "geometry/geVector2d.h"
#include "geometry/xTol.h"

class geMatrix2d;

/// Plan segment directed from Point1 to Point2.
class geLine2d {
public:
    geLine2d() = default;
    geLine2d(const gePoint2d& p1, const gePoint2d& p2) : m_p1(p1), m_p2(p2) {}

    const gePoint2d& Point1() const { return m_p1; }
    const gePoint2d& Point2() const { return m_p2; }
    void SetPoint1(const gePoint2d& p) { m_p1 = p; }
    void SetPoint2(const gePoint2d& p) { m_p2 = p; }
    void Set(const gePoint2d& p1, const gePoint2d& p2) { m_p1 = p1; m_p2 = p2; }

    double Length() const { return m_p1.DistanceTo(m_p2); }
    double LenSqure() const { return (m_p2 - m_p1).LenSqure(); }
    geVector2d AsVector() const { return m_p2 - m_p1; }
    /// Direction angle in [0, 2π) from Point1 to Point2.
    double Direction1() const;
    /// Direction angle at parameter t (a line has one direction).
    double DirectionAt(double t) const { (void)t; return Direction1(); }
    gePoint2d MidPoint() const { return PointAt(0.5); }
    /// Point at t: 0 at Point1, 1 at Point2.
    gePoint2d PointAt(double t) const { return m_p1 + (m_p2 - m_p1) * t; }
    bool IsZeroLength(const xTol& tol = xTol::kTolDefault) const { return Length() <= tol.A(); }

    /// Foot of the perpendicular on the infinite line.
    gePoint2d GetPerpFoot(const gePoint2d& p) const;
    /// Foot, signed distance (positive left of the direction) and parameter of the foot.
    gePoint2d GetPerpFoot(const gePoint2d& p, double& signedDist, double& t) const;
    /// Distance from a point to the segment.
    double DistanceTo(const gePoint2d& p) const;
    /// Distance from a point to the infinite line.
    double DistanceToLine(const gePoint2d& p) const;

    /// Nonzero when the point lies on the segment (bounded 1) or on the infinite line (bounded 0) within tol.
    int PtOn(const gePoint2d& p, int bounded, const xTol& tol = xTol::kTolDefault) const;
    /// Nonzero when the point lies on the segment within tol; t receives its parameter.
    int PtOn(const gePoint2d& p, double& t, const xTol& tol = xTol::kTolDefault) const;
    int PtOn(const gePoint2d& p, const xTol& tol = xTol::kTolDefault) const { return PtOn(p, 1, tol); }

    bool IsParallelTo(const geLine2d& l, const xTol& tol = xTol::kTolDefault) const;
    bool IsPerpTo(const geLine2d& l, const xTol& tol = xTol::kTolDefault) const;
    /// Both on one infinite line.
    int OnSameLine(const geLine2d& l, const xTol& tol = xTol::kTolDefault) const;
    /// On one infinite line and sharing a stretch longer than tol.
    int IsOverlapToLine(const geLine2d& l, const xTol& tol = xTol::kTolDefault) const;
    /// 0 none, 1 one point (p1), 3 overlap from p1 to p2; bounded 1: on both segments only, 0: infinite lines.
    int IntersectWithLine(const geLine2d& l, gePoint2d& p1, gePoint2d& p2, int bounded = 1,
                          const xTol& tol = xTol::kTolDefault) const;

    /// Moves the line by d to its left.
    geLine2d& OffsetBy(double d);
    /// Turns the line about a pivot (Point1 when none is given).
    geLine2d& RotateBy(double angle);
    geLine2d& RotateBy(double angle, const gePoint2d& pivot);
    geLine2d& TranslateBy(const geVector2d& v);
    geLine2d& ScaleBy(double s, const gePoint2d& centre = gePoint2d());
    geLine2d& TransformBy(const geMatrix2d& m);
    geLine2d& InvertDirection() { swapPts(m_p1, m_p2); return *this; }
    /// Keeps the stretch from parameter t1 to t2.
    geLine2d& SetToPartOf(double t1, double t2);
    geLine2d PartOfLine(double t1, double t2) const { geLine2d l = *this; l.SetToPartOf(t1, t2); return l; }
    /// mode 0: plan-to-local transform of the frame at Point1 with x along the line; 1: local-to-plan.
    geMatrix2d TransMatrix(int mode = 0) const;

private:
    static void swapPts(gePoint2d& a, gePoint2d& b) { gePoint2d t = a; a = b; b = t; }
    gePoint2d m_p1, m_p2;
};
