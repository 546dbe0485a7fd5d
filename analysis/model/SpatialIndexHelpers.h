#pragma once
// Point tests and casts shared by the files of the spatial index.
#include <vector>

#include "geometry/geRect2d.h"

namespace spatial_index {

/// Point-in-region flag of a one-ring outline (1-based x, y): 0 outside, 10 on the outline, 1 inside.
int RegionFlag(double px, double py, const double* x, const double* y, int n);
/// Bounding rectangle of the 1-based points 1 … n.
geRect2d BoundsXY(const double* x, const double* y, int n);

template <class T>
std::vector<T*> Cast(const std::vector<void*>& items) {
  std::vector<T*> out;
  out.reserve(items.size());
  for (void* p : items) out.push_back(static_cast<T*>(p));
  return out;
}

}  // namespace spatial_index
