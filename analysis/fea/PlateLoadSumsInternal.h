#pragma once
// Helpers the plate load sums share with the region load sums.
#include <vector>

#include "model/CBaseModel.h"

class CFeaPlate;
class CLoad;
class geRect2d;
class gePoint2d;
class gePolygon2d;

namespace plateloads {

constexpr double kZeroCoff = 1e-6;  // combination terms below this are skipped

template <class A>
auto At(const A& a, int i) {
  return i >= 0 && i < a.GetSize() ? a[i] : nullptr;
}

CLoad* CaseAt(const CBaseModel& m, int i);

bool Inside(const gePolygon2d& poly, const geRect2d& box, const gePoint2d& p);

/// Plates whose centre lies inside the polygon.
std::vector<const CFeaPlate*> PlatesInPolygon(const CBaseModel& m, const gePolygon2d& poly);

/// Sum of the loads of plates of the model; scaled, the mean load per area times polyArea (mm²) when the plates cover
/// more than 1 mm².
double SumPlates(const CBaseModel& model, const CFeaPlate* const* plates, int count, int bits, double polyArea,
                 int scale);

bool IsWeightCase(int type);

}  // namespace plateloads
