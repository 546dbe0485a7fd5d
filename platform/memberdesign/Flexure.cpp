#include "memberdesign/Flexure.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace rkc {

double BlockSection::Force(double x) const {
  const double xf = std::min(x, hf);
  return f * (b * x + FlangeWidth() * xf);
}

double BlockSection::Moment(double x) const {
  const double xf = std::min(x, hf);
  return f * (b * x * (h0 - x / 2) + FlangeWidth() * xf * (h0 - xf / 2));
}

namespace {

// Depth x of a rectangular block of width w with f·w·x·(h0 − x/2) = m.
double RectDepth(double m, double w, double f, double h0) {
  const double disc = h0 * h0 - 2 * m / (f * w);
  if (disc < 0) return std::numeric_limits<double>::infinity();
  return h0 - std::sqrt(disc);
}

}  // namespace

double BlockSection::DepthFor(double m) const {
  if (m <= 0) return 0;
  const double bw = FlangeWidth();
  if (bw > 0 && hf < h0) {
    const double mFlange = f * (b + bw) * hf * (h0 - hf / 2);
    if (m <= mFlange) return RectDepth(m, b + bw, f, h0);
    // Web block plus the whole flange overhang (GB 50010-2010 6.2.11-3).
    return std::max(hf, RectDepth(m - f * bw * hf * (h0 - hf / 2), b, f, h0));
  }
  return RectDepth(m, bw > 0 ? b + bw : b, f, h0);
}

FlexureResult DesignFlexure(const BlockSection& s, double m, double xLim, double fy, double ac, double fsc) {
  FlexureResult r;
  if (m <= 0) return r;
  const double x = s.DepthFor(m);
  if (x <= xLim) {
    r.x = x;
    r.as = s.Force(x) / fy;
    return r;
  }
  // Doubly reinforced: the block at its limit and compression steel for the rest.
  const double arm = std::max(s.h0 - ac, 0.05 * s.h0);
  r.x = xLim;
  r.asc = (m - s.Moment(xLim)) / (fsc * arm);
  r.as = (s.Force(xLim) + r.asc * fsc) / fy;
  return r;
}

}  // namespace rkc
