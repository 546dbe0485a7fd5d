#pragma once
#include "geometry/gePoint2d.h"
#include "model/ModelArrays.h"

/// Load point of a grid node: the live-load factor of the loads at that node.
class CLoadPoint {
 public:
  CLoadPoint() = default;
  CLoadPoint(const CLoadPoint&) = default;
  CLoadPoint& operator=(const CLoadPoint&) = default;
  virtual ~CLoadPoint();
  /// A new load point with the defaults (copies nothing).
  virtual CLoadPoint* Create() const;

  gePoint2d pt;
  int nNode = -1;
  double dAngle = 0.0;        ///< rad
  double dLiveFactor = 1.0;
  double dValues[5][10] = {};
  double dValues2[50] = {};
};

/// dLiveFactor of points[index]; 1.0 when the index is outside the list or the slot is empty.
double GetLoadPointFactorAt(const CLoadPointArray& points, int index);
