#pragma once
#include "geometry/geVector2d.h"
#include "geometry/xTol.h"

class geMatrix2d;

/// Plan point, mm.
class gePoint2d {
public:
    double x = 0.0;
    double y = 0.0;

    constexpr gePoint2d() = default;
    constexpr gePoint2d(double px, double py) : x(px), y(py) {}

    double DistanceTo(const gePoint2d& p) const;
    bool IsEqualTo(const gePoint2d& p, const xTol& tol = xTol::kTolDefault) const { return DistanceTo(p) <= tol.A(); }
    /// Turn about a centre (the origin by default).
    gePoint2d& RotateBy(double angle);
    gePoint2d& RotateBy(double angle, const gePoint2d& centre);
    gePoint2d& TranslateBy(const geVector2d& v) { x += v.x; y += v.y; return *this; }
    gePoint2d& ScaleBy(double s);
    gePoint2d& ScaleBy(double s, const gePoint2d& centre);
    gePoint2d& TransformBy(const geMatrix2d& m);
    /// From local coordinates of the frame (origin, angle) to plan: this = origin + R(angle)·local.
    gePoint2d& CovertFromCoord(const gePoint2d& origin, double angle);
    /// From plan to the local coordinates of the frame (origin, angle).
    gePoint2d& CovertToCoord(const gePoint2d& origin, double angle);
    geVector2d AsVector() const { return {x, y}; }

    geVector2d operator-(const gePoint2d& p) const { return {x - p.x, y - p.y}; }
    gePoint2d operator+(const geVector2d& v) const { return {x + v.x, y + v.y}; }
    gePoint2d operator-(const geVector2d& v) const { return {x - v.x, y - v.y}; }
    bool operator==(const gePoint2d& p) const { return x == p.x && y == p.y; }
};
