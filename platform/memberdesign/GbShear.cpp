// GB 50010-2010 shear and torsion design of rectangular sections, deep flexural members (Appendix G) and
// punching stirrups of slabs at columns.

#include <algorithm>
#include <cmath>

#include "memberdesign/GbMaterials.h"
#include "memberdesign/RK_C.h"
#include "memberdesign/RkArgs.h"
#include "memberdesign/SeismicResistanceFactors.h"

namespace rkc {
namespace {

constexpr double kFailMarker = 99999.0;
constexpr double kZeta = 1.2;  // longitudinal-to-stirrup torsion strength ratio, 0.6 ≤ ζ ≤ 1.7 (6.4.4)

struct ShearOut {
  double gammaRE = 1, marker = 0, limitStress = 0, stress = 0, asv = 0, asvMin = 0, ast1 = 0, astl = 0,
         astlMin = 0, factor = 1;
};

struct ShearIn {
  double b = 0, h = 0, a = 0, lambda = 1, l0 = 0, fyv = 0, fy = 0, s = 1, v = 0, t = 0, n = 0;  // N, N·mm
  bool deep = false;
  int kind = kNonSeismic, seisGrade = 5;
};

ShearOut DesignShear(const ShearIn& in, const GbConcrete& c) {
  ShearOut o;
  const double b = in.b, h = in.h, h0 = h - in.a, area = b * h;
  const bool seismic = in.kind == kSeismic;
  o.gammaRE = seismic ? kGammaReShear : 1.0;  // GB 50010-2010 Table 11.1.6: shear
  const double gc = in.kind == kCivilDefence ? CivilDefenceShearConcreteFactor(c.grade) : 1.0;
  const double gsv = in.kind == kCivilDefence ? CivilDefenceSteelFactor(in.fyv) : 1.0;
  const double gsl = in.kind == kCivilDefence ? CivilDefenceSteelFactor(in.fy) : 1.0;
  const double fyv = in.fyv * gsv, fy = in.fy * gsl;
  const double v = in.v * o.gammaRE, t = in.t * o.gammaRE;
  const double span = h > 0 && in.l0 > 0 ? in.l0 / h : 0;
  const double hwb = h0 / b;
  auto byWebRatio = [hwb](double at4, double at6) {
    return hwb <= 4 ? at4 : hwb >= 6 ? at6 : at4 + (at6 - at4) * (hwb - 4) / 2;
  };

  // Torsion section modulus of a rectangle (6.4.3-1).
  const double bs = std::min(b, h), hs = std::max(b, h);
  const double wt = bs * bs * (3 * hs - bs) / 6;
  o.stress = in.v / (b * h0) + in.t / (0.8 * wt);

  if (in.deep) {
    // GB 50010-2010 G.0.3: section limit; G.0.4-2: V ≤ 1.75/(λ+1) ft b h0 + (n−2)/3 fyv Asv/sh h0
    // + (5−n)/6 fyh Ash/sv h0 with n = l0/h in [2, 5], solved for equal vertical and horizontal Asv/s.
    const double n = std::clamp(span, 2.0, 5.0);
    o.limitStress = byWebRatio((10 + n) / 60, (7 + n) / 60) * c.BetaC() * c.fc;
    const double lambda = std::max(in.lambda, 0.25);
    const double vc = 1.75 / (lambda + 1) * gc * c.ft * b * h0 * (seismic ? 0.6 : 1.0);
    o.asv = std::max(0.0, v - vc) / (fyv * h0 * (n + 1) / 6) * in.s;
    // GB 50010-2010 G.0.12: vertical distributed bars.
    o.asvMin = (in.fyv <= 280 ? 0.002 : in.fyv <= 370 ? 0.0015 : 0.001) * b * in.s;
  } else {
    if (seismic) {
      // GB 50010-2010 11.3.3.
      o.limitStress = (span > 0 && span <= 2.5 ? 0.15 : 0.20) * c.BetaC() * c.fc;
    } else {
      o.limitStress = byWebRatio(0.25, 0.20) * c.BetaC() * c.fc;  // 6.3.1, 6.4.1
    }
    // 6.3.4: αcv = 1.75/(λ+1), λ in [1.5, 3] (0.7 under distributed load).
    const double lambda = std::clamp(in.lambda, 1.5, 3.0);
    const double acv = 1.75 / (lambda + 1);
    const double concrete = seismic ? 0.6 : 1.0;  // 11.3.4
    // Axial force: 6.3.12 compression (+0.07 N, N ≤ 0.3 fc A), 6.3.14 tension (−0.2 N).
    const double nc = std::min(in.n, 0.3 * c.fc * area);
    const double vn = nc >= 0 ? (seismic ? 0.056 : 0.07) * nc : 0.2 * nc;
    const double tn = nc >= 0 ? 0.07 * nc / area * wt : 0.2 * nc / area * wt;
    const double vc = std::max(0.0, acv * concrete * gc * c.ft * b * h0 + vn);
    const double tc = std::max(0.0, 0.35 * gc * c.ft * wt + tn);

    // 6.4.2: within the cracking limit only detailing steel is needed.
    const bool crackFree = in.v / (b * h0) + in.t / wt <= 0.7 * c.ft + std::max(0.0, 0.07 * nc / area);
    // 6.4.12: torsion ignored below 0.175 ft Wt, shear ignored below half the concrete shear.
    const bool withT = t > 0.175 * c.ft * wt && !crackFree;
    const bool withV = v > 0.5 * acv * c.ft * b * h0;
    double asvS = 0, ast1S = 0;
    if (!withT) {
      asvS = std::max(0.0, v - vc) / (fyv * h0);
    } else {
      double betaT = 1.0;
      if (withV) {
        // 6.4.8-5: βt in [0.5, 1] (6.4.8-2 under distributed load).
        betaT = std::clamp(1.5 / (1 + 0.2 * (lambda + 1) * v * wt / (t * b * h0)), 0.5, 1.0);
        asvS = std::max(0.0, v - (1.5 - betaT) * vc) / (fyv * h0);
        o.factor = 1.5 - betaT;
      }
      // 6.4.8-3 (6.4.4 for pure torsion): core to the bar centres.
      const double bcor = std::max(b - 2 * in.a, 0.1 * b), hcor = std::max(h - 2 * in.a, 0.1 * h);
      const double acor = bcor * hcor, ucor = 2 * (bcor + hcor);
      ast1S = std::max(0.0, t - betaT * tc) / (1.2 * std::sqrt(kZeta) * fyv * acor);
      o.astl = kZeta * fyv * ast1S * ucor / fy;  // 6.4.4-2
    }
    o.asv = asvS * in.s;
    o.ast1 = ast1S * in.s;

    // Minimum stirrups: 9.2.9 (0.24 ft/fyv), 9.2.10 with torsion (0.28), 11.3.9 seismic beams.
    double rsv = withT ? 0.28 : 0.24;
    if (seismic && in.seisGrade >= 0 && in.seisGrade <= 4) {
      rsv = std::max(rsv, in.seisGrade <= 1 ? 0.30 : in.seisGrade == 2 ? 0.28 : 0.26);
    }
    o.asvMin = rsv * c.ft / in.fyv * b * in.s;
    if (withT) {
      // 9.2.5: ρtl,min = 0.6 √(T/(V b)) ft/fy, T/(V b) ≤ 2.
      const double tvb = in.v > 0 ? std::min(in.t / (in.v * b), 2.0) : 2.0;
      o.astlMin = 0.6 * std::sqrt(tvb) * c.ft / in.fy * area;
    }
  }
  if (o.stress * o.gammaRE > o.limitStress * (1 + 1e-6)) o.marker = kFailMarker;
  return o;
}

}  // namespace
}  // namespace rkc

using rkc::Args;

extern "C" void gj_shear_torsion(RKC_PARAMS_52) {
  void* p[] = {RKC_LIST_52};
  const Args a(p, 52);
  static const int outs[] = {30, 33, 36, 38, 39, 40, 41, 42, 47, 49};
  a.Clear(outs);
  rkc::ShearIn in;
  in.b = a.F(3);
  in.h = a.F(4);
  in.a = a.F(9);
  const double lambda = a.F(10);
  in.deep = lambda >= 999.5;
  in.lambda = in.deep ? lambda - 1000 : lambda;
  in.l0 = a.F(11);
  in.fyv = a.F(13);
  in.fy = a.F(14) > 0 ? a.F(14) : in.fyv;
  in.s = a.F(15) > 0 ? a.F(15) : 1.0;  // without a spacing the areas are per mm
  in.seisGrade = a.I(16);
  in.kind = a.I(17);
  in.v = std::fabs(a.F(20)) * 1e3;
  in.t = std::fabs(a.F(22)) * 1e6;
  in.n = a.F(23) * 1e3;
  const rkc::GbConcrete c = rkc::Concrete(a.F(12));
  if (!(in.b > 0 && in.h - in.a > 0 && in.fyv > 0 && c.Valid()) ||
      !rkc::AllFinite({in.b, in.h, in.a, in.v, in.t, in.n, in.lambda, in.l0, in.s, in.fy, in.fyv}))
    return;
  const rkc::ShearOut o = rkc::DesignShear(in, c);
  a.Set(30, o.gammaRE);
  a.Set(33, o.marker);
  a.Set(36, o.limitStress);
  a.Set(49, o.stress);
  a.Set(39, o.asv);
  a.Set(38, o.asvMin);
  a.Set(40, o.ast1);
  a.Set(42, o.astl);
  a.Set(41, o.astlMin);
  a.Set(47, o.factor);
}

extern "C" void column_cut_plate(RKC_PARAMS_25) {
  void* p[] = {RKC_LIST_25};
  const Args a(p, 25);
  static const int outs[] = {15, 16, 17, 18, 19, 20, 21, 22, 23};
  a.Clear(outs);
  const int pos = a.I(1);
  const double bc = a.F(2), hc = a.F(3), um = a.F(4), h = a.F(6), h0 = h - a.F(7);
  const int kind = a.I(9);
  const double fl = std::fabs(a.F(11)) * 1e3;  // N
  const double fyv0 = a.F(13);
  const rkc::GbConcrete c = rkc::Concrete(a.F(12));
  if (!(bc > 0 && hc > 0 && um > 0 && h0 > 0 && fyv0 > 0 && c.Valid()) || !rkc::AllFinite({fl, bc, hc, um, h0, fyv0}))
    return;
  const bool seismic = kind == rkc::kSeismic;
  const double gammaRE = seismic ? kGammaReShear : 1.0;  // GB 50010-2010 Table 11.1.6: punching
  const double gc = kind == rkc::kCivilDefence ? rkc::CivilDefenceShearConcreteFactor(c.grade) : 1.0;
  const double fyv = fyv0 * (kind == rkc::kCivilDefence ? rkc::CivilDefenceSteelFactor(fyv0) : 1.0);
  const double ft = c.ft * gc;
  // GB 50010-2010 6.5.1: η = min(η1, η2), η1 = 0.4 + 1.2/βs (βs ≥ 2), η2 = 0.5 + αs h0/(4 um),
  // αs = 40 inner, 30 edge, 20 corner columns.
  const double betaS = std::max(2.0, std::max(bc, hc) / std::min(bc, hc));
  const double alphaS = pos == 2 ? 30 : pos == 3 ? 20 : 40;
  const double eta = std::min(0.4 + 1.2 / betaS, 0.5 + alphaS * h0 / (4 * um));
  const double fd = fl * gammaRE;
  // 6.5.3-1: Fl ≤ 1.2 ft η um h0; 6.5.3-2: Fl ≤ 0.5 ft η um h0 + 0.8 fyv Asvu.
  const double limit = 1.2 * ft * eta * um * h0;
  const double concrete = 0.5 * ft * eta * um * h0;
  a.Set(15, limit / gammaRE * 1e-3);
  a.Set(16, std::max(0.0, fd - concrete) / (0.8 * fyv));
  if (seismic) {
    // 11.9.4: Fl,eq ≤ (0.3 ft η um h0 + 0.8 fyv Asvu)/γRE.
    a.Set(17, std::max(0.0, fd - 0.3 * ft * eta * um * h0) / (0.8 * fyv));
  }
  a.Set(18, concrete * 1e-3);
  a.Set(19, eta);
  a.Set(20, h0);
  a.Set(21, fd > limit * (1 + 1e-6) ? rkc::kFailMarker : 0.0);
  a.Set(22, gammaRE);
  a.Set(23, fd / limit);
}
