/*
 * Looks up a node's live-load factor, falling back to a neutral 1.0 so that callers can multiply
 * unconditionally.
 */
#include "model/CLoadPoint.h"

#include <new>

CLoadPoint::~CLoadPoint() = default;

CLoadPoint* CLoadPoint::Create() const { return new (std::nothrow) CLoadPoint(); }

double GetLoadPointFactorAt(const CLoadPointArray& points, int index) {
  if (index < 0 || index >= points.GetSize() || points[index] == nullptr) return 1.0;
  return points[index]->dLiveFactor;
}
