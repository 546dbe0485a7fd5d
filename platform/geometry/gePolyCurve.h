#pragma once
#include <cstddef>
#include <vector>
#include "geometry/gePoint2dArray.h"
#include "geometry/geLine2d.h"
#include "geometry/geArc2d.h"
#include "geometry/xTol.h"

class gePolygon2d;

/// Closed plan curve: a circle (centre, radius) or vertices with bulges. The bulge of vertex i is the
/// signed arc height of segment i (vertex i to i + 1, the last back to 0): 0 straight, positive for an arc
/// running counter-clockwise about its centre.
class gePolyCurve {
public:
    gePolyCurve() = default;

    void Add(const gePoint2d& p, double bulge = 0.0);
    void RemoveAll() { m_pts.RemoveAll(); m_bulges.clear(); m_circle = false; }
    void SetCircle(const gePoint2d& centre, double radius);
    bool IsCircle() const { return m_circle; }
    int NumVerts() const { return m_pts.GetCount(); }
    /// Vertex i; for a circle, the centre at i = 0.
    gePoint2d PointAt(int i) const;
    /// Bulge of segment i; for a circle, the radius at i = 0.
    double ArcHAt(int i) const;
    void SetArcHAt(int i, double h) { m_bulges.at(static_cast<std::size_t>(i)) = h; }
    bool IsArcSeg(int i) const { return !m_circle && ArcHAt(i) != 0.0; }
    /// Segment i as an arc (valid when IsArcSeg).
    geArc2d ArcSegAt(int i) const;
    geLine2d LineSegAt(int i) const;

    /// Arcs replaced by chords; a circle by a regular polygon with chords of sagitta at most 1 mm (16 to
    /// 256 sides). Returns the vertex count.
    int AsPolygon(gePolygon2d& polygon, const xTol& tol = xTol::kTolDefault) const;
    /// Nonzero for a point inside or within tol of the curve.
    int PtIn(const gePoint2d& p, const xTol& tol = xTol::kTolDefault) const;
    /// Crossing points with a segment, appended; returns their number.
    int IntersectWith(const geLine2d& line, gePoint2dArray& points, const xTol& tol = xTol::kTolDefault) const;
    /// Moves every segment by d to its left (arcs keep their centres); a counter-clockwise curve shrinks
    /// for positive d.
    gePolyCurve& OffsetBy(double d, const xTol& tol = xTol::kTolDefault);
    double Area() const;

private:
    gePoint2dArray m_pts;
    std::vector<double> m_bulges;
    bool m_circle = false;
    gePoint2d m_centre;
    double m_radius = 0.0;
};
