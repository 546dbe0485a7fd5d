#pragma once
// 3-D value classes of the common library.
#include <cmath>
#include "classlib/CArray.h"

/// A point x, y, z.
class C3DPoint {
 public:
  C3DPoint() = default;
  C3DPoint(double x, double y, double z) : x(x), y(y), z(z) {}
  virtual ~C3DPoint() = default;
  virtual C3DPoint* clone() const { return new C3DPoint(*this); }
  double x = 0, y = 0, z = 0;
};

/// A free vector with the usual operations.
class C3DVec {
 public:
  C3DVec() = default;
  C3DVec(double x, double y, double z) : x(x), y(y), z(z) {}
  C3DVec(const C3DPoint& from, const C3DPoint& to) : x(to.x - from.x), y(to.y - from.y), z(to.z - from.z) {}
  double Length() const { return std::sqrt(x * x + y * y + z * z); }
  /// Scales to unit length; a zero vector stays zero.
  C3DVec& Normalize() {
    double l = Length();
    if (l > 0) { x /= l; y /= l; z /= l; }
    return *this;
  }
  double Dot(const C3DVec& o) const { return x * o.x + y * o.y + z * o.z; }
  C3DVec Cross(const C3DVec& o) const { return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x}; }
  C3DVec operator+(const C3DVec& o) const { return {x + o.x, y + o.y, z + o.z}; }
  C3DVec operator-(const C3DVec& o) const { return {x - o.x, y - o.y, z - o.z}; }
  C3DVec operator*(double s) const { return {x * s, y * s, z * s}; }
  double x = 0, y = 0, z = 0;
};

/// Owning list of points.
class C3DPointArray : public CRSTypedPtrArray<CPtrArray, C3DPoint*> {};

/// A line between two points.
class C3DLine {
 public:
  C3DLine() = default;
  C3DLine(const C3DPoint& a, const C3DPoint& b) : pt1(a), pt2(b) {}
  virtual ~C3DLine() = default;
  C3DPoint pt1, pt2;
};

/// A planar face: an owning list of its corner points.
class C3DFace {
 public:
  C3DFace() = default;
  C3DFace(const C3DFace&) = delete;
  C3DFace& operator=(const C3DFace&) = delete;
  virtual ~C3DFace() { m_points.DeepRemoveAll(); }
  C3DPointArray m_points;
};
