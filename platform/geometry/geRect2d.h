#pragma once
#include "geometry/gePoint2d.h"
#include "geometry/xTol.h"

/// Plan rectangle: left = least x, top = greatest y, right = greatest x, bottom = least y (this order
/// also in the constructor).
class geRect2d {
public:
    double left = 0.0, top = 0.0, right = 0.0, bottom = 0.0;

    constexpr geRect2d() = default;
    constexpr geRect2d(double l, double t, double r, double b) : left(l), top(t), right(r), bottom(b) {}

    double Width() const { return right - left; }
    double Height() const { return top - bottom; }
    gePoint2d Center() const { return {(left + right) / 2, (top + bottom) / 2}; }
    bool IsEmpty() const { return right < left || top < bottom; }
    /// Inside or on the border within tol.
    bool PtIn(const gePoint2d& p, const xTol& tol = xTol::kTolDefault) const;
    /// The rectangles overlap or touch within tol.
    bool IsIntersect(const geRect2d& r, const xTol& tol = xTol::kTolDefault) const;
    void Inflate(double d) { left -= d; right += d; bottom -= d; top += d; }
    /// Grows to hold the point.
    void Extend(const gePoint2d& p);
};
