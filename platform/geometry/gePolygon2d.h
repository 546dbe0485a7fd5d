#pragma once
#include <vector>
#include "geometry/gePoint2dArray.h"
#include "geometry/geLine2d.h"
#include "geometry/geRect2d.h"
#include "geometry/xTol.h"

class geMatrix2d;

/// Closed plan polygon over a point array: edge i runs from vertex i to i + 1, the last back to vertex 0.
class gePolygon2d {
public:
    gePolygon2d() = default;
    gePolygon2d(const gePoint2dArray& pts) : m_pts(pts) {}
    gePolygon2d(std::vector<gePoint2d> pts) : m_pts(std::move(pts)) {}

    int NumVerts() const { return m_pts.GetCount(); }
    int GetCount() const { return m_pts.GetCount(); }
    const gePoint2d& VertexAt(int i) const { return m_pts.GetAt(i); }
    const gePoint2d& GetAt(int i) const { return m_pts.GetAt(i); }
    void SetAt(int i, const gePoint2d& p) { m_pts.SetAt(i, p); }
    void AddVertex(const gePoint2d& p) { m_pts.Add(p); }
    void Add(const gePoint2d& p) { m_pts.Add(p); }
    void InsertAt(int i, const gePoint2d& p) { m_pts.InsertAt(i, p); }
    void RemoveAt(int i) { m_pts.RemoveAt(i); }
    void RemoveAll() { m_pts.RemoveAll(); }
    const gePoint2dArray& Vertices() const { return m_pts; }
    gePoint2dArray& Vertices() { return m_pts; }
    const gePoint2d& operator[](int i) const { return m_pts[i]; }
    gePoint2d& operator[](int i) { return m_pts[i]; }
    /// Edge i from vertex i to vertex i + 1 (the last to vertex 0).
    geLine2d EdgeAt(int i) const;

    /// Area, never negative, mm².
    double Area() const;
    /// Shoelace area, positive for a counter-clockwise polygon.
    double SignedArea() const;
    /// Area centroid; the mean of the vertices when the area vanishes.
    gePoint2d BaryCenter() const;
    geRect2d RectBound() const;
    bool IsClockwise() const { return SignedArea() < 0.0; }
    void Reverse() { m_pts.Reverse(); }
    double Perimeter() const;

    gePolygon2d& TranslateBy(const geVector2d& v);
    gePolygon2d& RotateBy(double angle, const gePoint2d& centre = gePoint2d());
    gePolygon2d& ScaleBy(double s, const gePoint2d& centre = gePoint2d());
    gePolygon2d& TransformBy(const geMatrix2d& m);
    /// Moves every edge by d to its left, corners mitred, vertex k kept facing vertex k:
    /// a counter-clockwise polygon shrinks for positive d and grows for negative d.
    gePolygon2d& OffsetBy(double d, const xTol& tol = xTol::kTolDefault);

    /// Four vertices (after purging) forming right angles within tol.
    bool IsRect(const xTol& tol = xTol::kTolDefault) const;
    /// Removes vertices repeating their predecessor within tol (and a closing repeat of vertex 0).
    gePolygon2d& Purge(const xTol& tol = xTol::kTolDefault);
    /// Nonzero for a point inside or within tol of the boundary.
    int PtIn(const gePoint2d& p, const xTol& tol = xTol::kTolDefault) const;
    /// Nonzero for a point inside (crossing test, no tolerance).
    int FastPtIn(const gePoint2d& p) const;
    /// Nonzero for a point within tol of the boundary.
    int PtOn(const gePoint2d& p, const xTol& tol = xTol::kTolDefault) const;
    /// Crossing points with a line (bounded 1: the segment; 0: the infinite line), appended to points, in
    /// edge order; the edge index of each is appended to edges when given. Returns the number found.
    int IntersectWithLine(const geLine2d& line, gePoint2dArray& points, std::vector<int>* edges = nullptr,
                          int bounded = 1, const xTol& tol = xTol::kTolDefault) const;
    /// The lowest vertex (least y, then least x).
    gePoint2d VertexBottom(const xTol& tol = xTol::kTolDefault) const;
    /// Corner vertex by code: 0 least x, 1 greatest x, 2 least y, 3 greatest y (ties: the lesser other
    /// coordinate, then the first in order).
    gePoint2d VertexCorner(int code, const xTol& tol = xTol::kTolDefault) const;
    int VertexCornerIndex(int code, const xTol& tol = xTol::kTolDefault) const;
    /// values[0..5]: area, first moment about x (∫y dA), first moment about y (∫x dA), second moment about
    /// the centroidal axis parallel to x, second moment about the centroidal axis parallel to y, centroidal
    /// product moment. mm², mm³, mm⁴; orientation-independent.
    void GetZivPara(double values[6]) const;
    /// Same vertices in cyclic order, either direction, within tol. startOffset receives the index of this
    /// polygon's vertex 0 in the other when given.
    int IsCoincideWith(const gePolygon2d& other, int mode = 0, const xTol& tol = xTol::kTolDefault,
                       int* startOffset = nullptr) const;

private:
    gePoint2dArray m_pts;
};
