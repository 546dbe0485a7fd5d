#pragma once
// What the column's record and its footprint on the mesh (walk/JCColumnRange.cpp) share: the
// model a column belongs to, and a point of its section turned and moved onto the plan.
#include <cmath>

#include "geometry/gePoint2d.h"
#include "model/JCBaseModel.h"

namespace jccolumn {

inline JCBaseModel& ColumnModel(const JCObject& o) {
  JCBaseModel* m = o.GetBaseModel();
  if (!m) AfxThrowInvalidArgException();
  return *m;
}

/// (x, y) of the section, in mm, turned by angle (radians) and moved to at.
inline gePoint2d TurnAndMove(double x, double y, double angle, const gePoint2d& at) {
  const double c = std::cos(angle), s = std::sin(angle);
  return gePoint2d(at.x + c * x - s * y, at.y + s * x + c * y);
}

}  // namespace jccolumn
