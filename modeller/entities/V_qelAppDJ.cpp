#include "entities/V_qelAppDJ.h"

#include "data/FoundationEntities.h"
#include "w3n/w3nSerializeFilter.h"

#include <cmath>

namespace {

bool Small(double v, double tol) { return std::fabs(v) < tol; }

}  // namespace

void V_qelAppDJ::Serialize(w3nSerializeFilter* f) {
  v_AppEntityBase::Serialize(f);
  rec.Serialize(f);
  SerializeIds(f, furtherNodes);
}

void V_qelAppDJ::GetOffsetToColumn(const V_ClsData_App_Column& c, double& ang, double& ex, double& ey) const {
  if (Small(c.ex, 0.001) && Small(c.ey, 0.001) && Small(c.ang, 0.001)) {
    ang = rec.ang;
    ex = rec.ex;
    ey = rec.ey;
    return;
  }
  double cx = 0, cy = 0, fx = 0, fy = 0;
  OffsetPointPolar(c.ex, c.ey, c.ang, cx, cy);
  OffsetPointPolar(rec.ex, rec.ey, rec.ang, fx, fy);
  ProjectToAxis(fx - cx, fy - cy, rec.ang, ex, ey);
  ang = rec.ang - c.ang;
}

void V_qelAppDJ::CombineOffset(const V_ClsData_App_Column& c) {
  if (Small(rec.ex, 0.01) && Small(rec.ey, 0.01) && Small(rec.ang, 0.01)) {
    rec.ex = c.ex;
    rec.ey = c.ey;
    rec.ang = c.ang;
    return;
  }
  if (Small(c.ex, 0.01) && Small(c.ey, 0.01) && Small(c.ang, 0.01)) return;
  rec.ang += c.ang;
  double x = 0, y = 0;
  OffsetPointPolar(c.ex, c.ey, c.ang, x, y);
  OffsetPointPolar(rec.ex, rec.ey, rec.ang, x, y);
  ProjectToAxis(x, y, rec.ang, rec.ex, rec.ey);
}
