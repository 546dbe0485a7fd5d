#pragma once
#include "geometry/xTol.h"

/// Plan vector, mm.
class geVector2d {
public:
    double x = 0.0;
    double y = 0.0;

    constexpr geVector2d() = default;
    constexpr geVector2d(double vx, double vy) : x(vx), y(vy) {}

    double Length() const;
    double LenSqure() const { return x * x + y * y; }
    /// Unit vector in place; a zero vector stays zero.
    geVector2d& Normalize();
    geVector2d& RotateBy(double angle);
    /// Direction angle in [0, 2π) counter-clockwise from +x.
    double Direction() const;
    /// Counter-clockwise angle in [0, 2π) from this vector to v.
    double DirectionTo(const geVector2d& v) const;
    bool IsParallelTo(const geVector2d& v, const xTol& tol = xTol::kTolDefault) const;
    bool IsPerpTo(const geVector2d& v, const xTol& tol = xTol::kTolDefault) const;
    bool IsZeroLength(const xTol& tol = xTol::kTolDefault) const { return Length() <= tol.A(); }
    double DotProduct(const geVector2d& v) const { return x * v.x + y * v.y; }
    /// z of the cross product: positive when v lies counter-clockwise of this.
    double CrossProduct(const geVector2d& v) const { return x * v.y - y * v.x; }
    /// Left normal (this turned by +90°).
    geVector2d Perp() const { return {-y, x}; }

    geVector2d operator+(const geVector2d& v) const { return {x + v.x, y + v.y}; }
    geVector2d operator-(const geVector2d& v) const { return {x - v.x, y - v.y}; }
    geVector2d operator-() const { return {-x, -y}; }
    geVector2d operator*(double s) const { return {x * s, y * s}; }
    geVector2d operator/(double s) const { return {x / s, y / s}; }
};
