#include "model/CColumnPierDef.h"

#include <cmath>
#include <new>

namespace {
constexpr double kPiPierDef = 3.14159265358979323846;

// Base size of a pier side of top size top.
int BaseSize(const CColumnPierDef& pier, int top) {
  if (pier.kind != CColumnPierDef::kLower) return top;
  // A slope outside (0°, 90°) has no finite spread: the sides are taken as vertical.
  if (pier.h1 <= 0 || pier.h1 >= 90) return top;
  return static_cast<int>(2.0 * pier.h / std::tan(pier.h1 * kPiPierDef / 180.0) + top);
}
}  // namespace

CColumnPierDef::~CColumnPierDef() = default;

CColumnPierDef* CColumnPierDef::clone() const { return new (std::nothrow) CColumnPierDef(*this); }

int CColumnPierDef::GetB() const { return BaseSize(*this, x); }

int CColumnPierDef::GetH() const { return BaseSize(*this, y); }

double CColumnPierDef::GetVolume() const {
  if (kind != kLower || h1 == 90) return static_cast<double>(x) * y * h;
  return static_cast<double>(GetB() + x) * (GetH() + y) * h / 4.0;
}
