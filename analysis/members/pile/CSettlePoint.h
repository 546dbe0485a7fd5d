#pragma once
// Settlement display points of a settlement run.
#include "geometry/gePoint2d.h"
#include "model/ModelArrays.h"

/// Settlement at a plan point (mm).
class CSettlePoint {
 public:
  CSettlePoint() = default;
  virtual ~CSettlePoint();
  /// A new, empty settlement point.
  virtual CSettlePoint* clone() const;
  gePoint2d m_pt;
  double m_dSettle = 0.0;
};
using CSettlePointArray = COwnArray<CSettlePoint>;

/// Settlement display points of the last settlement run.
extern CSettlePointArray g_arrSettlePoint;

/// Nearest point of the list to (x, y) mm (within 1e6 mm); null when there is none.
CSettlePoint* FindSettlePointNear(const CSettlePointArray& points, double x, double y);
