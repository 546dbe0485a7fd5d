/*
 * Holds three coordinates and links points, their differences as geVector3d and plan points;
 * equality is judged by distance, not coordinate by coordinate.
 */
#pragma once
#include "geometry/geVector3d.h"
#include "geometry/gePoint2d.h"
#include "geometry/xTol.h"

/// Space point, mm.
class gePoint3d {
public:
    double x = 0.0, y = 0.0, z = 0.0;
    constexpr gePoint3d() = default;
    constexpr gePoint3d(double px, double py, double pz) : x(px), y(py), z(pz) {}
    // Explicit, so that a plan point does not silently become a space point at height 0.
    explicit constexpr gePoint3d(const gePoint2d& p, double pz = 0.0) : x(p.x), y(p.y), z(pz) {}
    double DistanceTo(const gePoint3d& p) const;
    bool IsEqualTo(const gePoint3d& p, const xTol& tol = xTol::kTolDefault) const { return DistanceTo(p) <= tol.A(); }
    gePoint2d To2d() const { return {x, y}; }
    geVector3d operator-(const gePoint3d& p) const { return {x - p.x, y - p.y, z - p.z}; }
    gePoint3d operator+(const geVector3d& v) const { return {x + v.x, y + v.y, z + v.z}; }
};
