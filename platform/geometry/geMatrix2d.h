#pragma once
#include "geometry/gePoint2d.h"
#include "geometry/geVector2d.h"

/// Plan affine transform: p' = (a·x + b·y + c, d·x + e·y + f).
class geMatrix2d {
public:
    double a = 1, b = 0, c = 0, d = 0, e = 1, f = 0;

    geMatrix2d() = default;
    geMatrix2d& SetToIdentity() { *this = geMatrix2d(); return *this; }
    /// Local-to-plan transform of the frame (origin, xAxis, yAxis); Invert() then gives plan-to-local.
    geMatrix2d& SetCoordSystem(const gePoint2d& origin, const geVector2d& xAxis, const geVector2d& yAxis);
    geMatrix2d& SetToRotation(double angle, const gePoint2d& centre = gePoint2d());
    geMatrix2d& SetToTranslation(const geVector2d& v);
    geMatrix2d& SetToScaling(double s, const gePoint2d& centre = gePoint2d());
    /// Inverse in place; a singular matrix is left unchanged and false returned.
    bool Invert();
    geMatrix2d Inverse() const { geMatrix2d m = *this; m.Invert(); return m; }
    /// this · m (m applied first).
    geMatrix2d operator*(const geMatrix2d& m) const;
    gePoint2d Apply(const gePoint2d& p) const { return {a * p.x + b * p.y + c, d * p.x + e * p.y + f}; }
    geVector2d Apply(const geVector2d& v) const { return {a * v.x + b * v.y, d * v.x + e * v.y}; }
};
