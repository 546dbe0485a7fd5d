#pragma once
#include "geometry/gePoint3d.h"

/// Space segment from Point1 to Point2.
class geLine3d {
public:
    geLine3d() = default;
    geLine3d(const gePoint3d& p1, const gePoint3d& p2) : m_p1(p1), m_p2(p2) {}
    const gePoint3d& Point1() const { return m_p1; }
    const gePoint3d& Point2() const { return m_p2; }
    void Set(const gePoint3d& p1, const gePoint3d& p2) { m_p1 = p1; m_p2 = p2; }
    double Length() const { return m_p1.DistanceTo(m_p2); }
    geVector3d AsVector() const { return m_p2 - m_p1; }
    gePoint3d PointAt(double t) const { return m_p1 + (m_p2 - m_p1) * t; }
    /// Distance from a point to the segment.
    double DistanceTo(const gePoint3d& p) const;

private:
    gePoint3d m_p1, m_p2;
};
