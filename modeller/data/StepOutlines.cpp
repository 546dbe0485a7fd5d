#include "data/StepOutlines.h"

#include "data/V_ClsData_Def_TJ.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

using StepSize = std::function<double(int)>;

// Step positions from the bottom edge towards the top face; a bottom not wider than the top
// gives a vertical face at the outer of the two (sign -1 on the right side).
std::vector<double> Positions(double bottom, double top, double sign, const StepSize& width) {
  if (sign * (top - bottom) < 0 || std::fabs(top - bottom) < 0.1) {
    const double x = sign > 0 ? bottom : top;
    return {x, x};
  }
  std::vector<double> xs;
  double x = bottom;
  for (int k = 0; sign * (top - x) > 0 || std::fabs(x - top) < 0.1; ++k) {
    xs.push_back(x);
    const double w = width(k);
    if (w <= 0.0) break;  // no step width: one face
    x += sign * w;
  }
  return xs;
}

double Profile(const std::vector<double>& xs, double baseY, const StepSize& height, StepProfile& out) {
  out.clear();
  double y = baseY;
  for (std::size_t k = 0; k < xs.size(); ++k) {
    out.push_back({xs[k], y, 0.0});
    y += height(static_cast<int>(k));
    out.push_back({xs[k], y, 0.0});
  }
  return y;
}

double Build(double topLeft, double topRight, double bottomLeft, double bottomRight, double baseY,
             const StepSize& width, const StepSize& height, double lowestTop, StepProfile& left,
             StepProfile& right) {
  const double tl = Profile(Positions(bottomLeft, topLeft, 1.0, width), baseY, height, left);
  const double tr = Profile(Positions(bottomRight, topRight, -1.0, width), baseY, height, right);
  const double top = std::max({tl, tr, lowestTop});
  if (!left.empty()) left.back().y = top;
  if (!right.empty()) right.back().y = top;
  return top;
}

}  // namespace

double MakeStepOutline(double topLeft, double topRight, double bottomLeft, double bottomRight, double baseY,
                       double stepWidth, double stepHeight, double lowestTop, StepProfile& left, StepProfile& right) {
  return Build(topLeft, topRight, bottomLeft, bottomRight, baseY, [stepWidth](int) { return stepWidth; },
               [stepHeight](int) { return stepHeight; }, lowestTop, left, right);
}

double MakeTJStepOutline(double topLeft, double topRight, double bottomLeft, double bottomRight, double baseY,
                         const V_ClsData_Def_TJ& def, StepProfile& left, StepProfile& right) {
  const double b1 = def.b1, h1 = def.h1;
  return Build(topLeft, topRight, bottomLeft, bottomRight, baseY, [=](int k) { return k % 2 == 0 ? h1 : b1; },
               [=](int k) { return k % 2 == 0 ? 2 * b1 : b1; }, -1e300, left, right);
}

void JoinPolylines3D(const StepProfile& first, const StepProfile& second, StepProfile& out) {
  if (first.empty() && second.empty()) return;
  out = first;
  out.insert(out.end(), second.rbegin(), second.rend());
}

double OutlineArea(const StepProfile& p) {
  double a = 0.0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const auto& u = p[i];
    const auto& v = p[(i + 1) % p.size()];
    a += u.x * v.y - v.x * u.y;
  }
  return std::fabs(a) / 2.0;
}
