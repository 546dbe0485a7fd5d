#include "geometry/StripSection.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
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

double MakeBrickStepOutline(double topLeft, double topRight, double bottomLeft, double bottomRight, double baseY,
                            double b1, double h1, StepProfile& left, StepProfile& right) {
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

double BrickStepOutWidth(double x, double b1, double h1) {
  double a = 4 * h1;
  if (x < a) return (a - x) / 2;
  double w = b1;
  for (int i = 0; x >= a + 2 * w; ++i) {
    w = i % 2 == 0 ? h1 : b1;
    if (w <= 0) break;
    a += 2 * w;
  }
  return w;
}

namespace {

// A kind-2 section: the area of its brick step-outs and that of its concrete body, whose top runs 50 mm
// beyond the lowest step-out on each side and falls to the end heights at the edges.
struct Kind2Areas {
  double steps = 0.0, body = 0.0;
};

Kind2Areas Kind2SectionAreas(const StripSectionDims& d, double xw, double e) {
  const int half = d.b / 2;
  const int dWall = d.bw1 + d.wSpace + d.bw2;
  const double v = BrickStepOutWidth(dWall, d.b1, d.h1);
  StepProfile left, right, outline;
  MakeBrickStepOutline(xw - e, xw + e, xw - (2 * v + dWall) / 2, xw + (2 * v + dWall) / 2, d.h, d.b1, d.h1, left,
                       right);
  JoinPolylines3D(left, right, outline);
  const StepProfile body = {{static_cast<double>(-half), 0.0},
                            {static_cast<double>(half), 0.0},
                            {static_cast<double>(half), static_cast<double>(d.HEndR)},
                            {right.front().x + 50, static_cast<double>(d.h)},
                            {left.front().x - 50, static_cast<double>(d.h)},
                            {static_cast<double>(-half), static_cast<double>(d.HEndL)}};
  return {OutlineArea(outline), OutlineArea(body)};
}

}  // namespace

double StripSectionArea(StripSectionDims& d) {
  if (d.kind == 7) return 0.0;
  const int half = d.b / 2;
  if (std::abs(d.ec) > half) d.ec = d.ec < 0 ? -half : half;
  const double xw = -d.ec;
  const int dWall = d.bw1 + d.wSpace + d.bw2;
  const double e = d.bw2 != 0 ? dWall / 2 : d.bw1 / 2;
  StepProfile left, right, outline;
  auto steps = [&](double bottomLeft, double bottomRight) {
    MakeBrickStepOutline(xw - e, xw + e, bottomLeft, bottomRight, d.h, d.b1, d.h1, left, right);
    JoinPolylines3D(left, right, outline);
    return OutlineArea(outline);
  };
  switch (d.kind) {
    case 0: case 1:
      return steps(-half + d.lArea_b, d.b - half - d.lArea_b) + static_cast<double>(d.b) * d.h;
    case 5:
      return steps(-half, half);
    case 2: {
      const Kind2Areas a = Kind2SectionAreas(d, xw, e);
      return a.steps + a.body;
    }
    case 3: {
      const double xr = std::max(xw + d.WLb / 2.0, xw + e + 50), xl = std::min(xw - d.WLb / 2.0, xw - e - 50);
      const StepProfile body = {{static_cast<double>(-half), 0.0},   {static_cast<double>(half), 0.0},
                                {static_cast<double>(half), static_cast<double>(d.HEndR)},
                                {xr, static_cast<double>(d.h)},        {xr, static_cast<double>(d.WLh)},
                                {xl, static_cast<double>(d.WLh)},      {xl, static_cast<double>(d.h)},
                                {static_cast<double>(-half), static_cast<double>(d.HEndL)}};
      return OutlineArea(body);
    }
    case 4: {
      if (d.b < d.b1 || dWall > d.b) return 0.0;
      d.b1 = std::max(d.b1, 100);
      d.h1 = std::max(d.h1, 150);
      const double top = std::max(dWall, d.BTop4) / 2.0;
      MakeStepOutline(xw - top, xw + top, -half, half, 0.0, d.b1, d.h1, d.h, left, right);
      JoinPolylines3D(left, right, outline);
      return OutlineArea(outline);
    }
    case 6: {
      if (d.b < d.b1 || dWall > d.b) return 0.0;
      d.b1 = std::max(d.b1, 100);
      d.h1 = std::max(d.h1, 150);
      const int w = std::max(dWall, d.BTop6);
      const int n = d.HAll < d.h1 + d.h || std::abs(d.HAll - d.h1 - d.h) < 1 || 2 * d.b1 > d.b - w ? 1 : 2;
      // Rubble tiers on the base, the lowest widest: faces b1 further out per tier below the top.
      double a = static_cast<double>(d.b) * d.HEndR, bottom = d.HEndR;
      for (int i = 0; i < n; ++i) {
        const double out = (n - 1 - i) * static_cast<double>(d.b1);
        const double xl = std::max(-static_cast<double>(half), xw - w / 2.0 - out);
        const double xr = std::min(static_cast<double>(half), xw + w / 2.0 + out);
        const double top =
            std::min(static_cast<double>(d.HAll), i == n - 1 ? d.HAll : static_cast<double>(d.h + i * d.h1));
        if (top > bottom) a += (xr - xl) * (top - bottom);
        bottom = std::max(bottom, top);
      }
      return a;
    }
    default:
      return 0.0;
  }
}

namespace {

// The closed rectangle x0..x1 by y0..y1.
StepProfile Rect(double x0, double x1, double y0, double y1) { return {{x0, y0, 0.0}, {x1, y0, 0.0}, {x1, y1, 0.0}, {x0, y1, 0.0}}; }

// The part of a closed outline at or below y = level (one half-plane clip: the area comes out right for
// any simple outline, the cut running along the level).
StepProfile ClipBelow(const StepProfile& p, double level) {
  StepProfile out;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const auto& u = p[i];
    const auto& v = p[(i + 1) % p.size()];
    const bool uIn = u.y <= level, vIn = v.y <= level;
    if (uIn) out.push_back(u);
    if (uIn != vIn) {
      const double t = (level - u.y) / (v.y - u.y);
      out.push_back({u.x + t * (v.x - u.x), level, 0.0});
    }
  }
  return out;
}

}  // namespace

std::vector<StepProfile> StripBodyOutlines(StripSectionDims& d) {
  const int half = d.b / 2;
  if (std::abs(d.ec) > half) d.ec = d.ec < 0 ? -half : half;
  const double xw = -d.ec;
  const int dWall = d.bw1 + d.wSpace + d.bw2;
  const double e = d.bw2 != 0 ? dWall / 2 : d.bw1 / 2;
  const double l = -half, r = d.b - half;
  StepProfile left, right, outline;
  switch (d.kind) {
    case 2: {
      const double v = BrickStepOutWidth(dWall, d.b1, d.h1);
      MakeBrickStepOutline(xw - e, xw + e, xw - (2 * v + dWall) / 2, xw + (2 * v + dWall) / 2, d.h, d.b1, d.h1, left,
                           right);
      return {{{l, 0.0, 0.0},
               {static_cast<double>(half), 0.0, 0.0},
               {static_cast<double>(half), static_cast<double>(d.HEndR), 0.0},
               {right.front().x + 50, static_cast<double>(d.h), 0.0},
               {left.front().x - 50, static_cast<double>(d.h), 0.0},
               {l, static_cast<double>(d.HEndL), 0.0}}};
    }
    case 3: {
      const double xr = std::max(xw + d.WLb / 2.0, xw + e + 50), xl = std::min(xw - d.WLb / 2.0, xw - e - 50);
      return {{{l, 0.0, 0.0},
               {static_cast<double>(half), 0.0, 0.0},
               {static_cast<double>(half), static_cast<double>(d.HEndR), 0.0},
               {xr, static_cast<double>(d.h), 0.0},
               {xr, static_cast<double>(d.WLh), 0.0},
               {xl, static_cast<double>(d.WLh), 0.0},
               {xl, static_cast<double>(d.h), 0.0},
               {l, static_cast<double>(d.HEndL), 0.0}}};
    }
    case 4: {
      if (d.b < d.b1 || dWall > d.b) return {};
      d.b1 = std::max(d.b1, 100);
      d.h1 = std::max(d.h1, 150);
      const double top = std::max(dWall, d.BTop4) / 2.0;
      MakeStepOutline(xw - top, xw + top, -half, half, 0.0, d.b1, d.h1, d.h, left, right);
      JoinPolylines3D(left, right, outline);
      return {outline};
    }
    case 5:
      // The brick courses on their cushion b × h.
      MakeBrickStepOutline(xw - e, xw + e, -half, half, d.h, d.b1, d.h1, left, right);
      JoinPolylines3D(left, right, outline);
      return {Rect(l, r, 0.0, d.h), outline};
    case 6: {
      if (d.b < d.b1 || dWall > d.b) return {};
      d.b1 = std::max(d.b1, 100);
      d.h1 = std::max(d.h1, 150);
      const int w = std::max(dWall, d.BTop6);
      const int n = d.HAll < d.h1 + d.h || std::abs(d.HAll - d.h1 - d.h) < 1 || 2 * d.b1 > d.b - w ? 1 : 2;
      // Rubble tiers on the base, the lowest widest: faces b1 further out per tier below the top.
      std::vector<StepProfile> parts = {Rect(-half, d.b - half, 0.0, d.HEndR)};
      double bottom = d.HEndR;
      for (int i = 0; i < n; ++i) {
        const double out = (n - 1 - i) * static_cast<double>(d.b1);
        const double xl = std::max(-static_cast<double>(half), xw - w / 2.0 - out);
        const double xr = std::min(static_cast<double>(half), xw + w / 2.0 + out);
        const double top =
            std::min(static_cast<double>(d.HAll), i == n - 1 ? d.HAll : static_cast<double>(d.h + i * d.h1));
        if (top > bottom) parts.push_back(Rect(xl, xr, bottom, top));
        bottom = std::max(bottom, top);
      }
      return parts;
    }
    default:
      // Kinds 0, 1 and a section of any shape (7): the body b × h, step-outs on it being the wall's masonry.
      return {Rect(l, r, 0.0, d.h)};
  }
}

double StripBodyArea(StripSectionDims& d) {
  double a = 0.0;
  for (const StepProfile& p : StripBodyOutlines(d)) a += OutlineArea(p);
  return a;
}

double StripBodyAreaBelow(StripSectionDims& d, double level) {
  if (level <= 0.0) return 0.0;
  double a = 0.0;
  for (const StepProfile& p : StripBodyOutlines(d)) a += OutlineArea(ClipBelow(p, level));
  return a;
}
