#pragma once
#include "geometry/gePoint2d.h"
#include "model/JCObject.h"

/// Load point of the model with the live-load factor its live loads take.
class JCLoadPoint : public JCObject {
 public:
  JCLoadPoint() = default;
  /// A copy has the defaults and no owner; assignment changes nothing.
  JCLoadPoint(const JCLoadPoint&) : JCObject() {}
  JCLoadPoint& operator=(const JCLoadPoint&) { return *this; }
  void* clone() const override { return new JCLoadPoint(*this); }

  gePoint2d m_ptLoad;
  int m_nPointIndex = -1;
  double m_dAngle = 0.0;
  double m_dLiveCoff = 1.0;
  double m_dReserved[100] = {};
};
