// EN 1992-1-1 section design: bending with the simplified rectangular block (3.1.7(3)), bending with axial
// tension, shear with a variable strut (6.2.2, 6.2.3) and torsion (6.3). γc = 1.5, γs = 1.15.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "memberdesign/Flexure.h"
#include "memberdesign/RK_C.h"
#include "memberdesign/RkArgs.h"

namespace rkc {
namespace {

constexpr double kGammaC = 1.5, kGammaS = 1.15;

struct Ec2Concrete {
  double fck = 0, fcd = 0;
  explicit Ec2Concrete(double fckIn, double alphaCc) : fck(fckIn), fcd(alphaCc * fckIn / kGammaC) {}
  // Table 3.1.
  double Fctm() const {
    return fck <= 50 ? 0.30 * std::pow(fck, 2.0 / 3.0) : 2.12 * std::log(1 + (fck + 8) / 10);
  }
  double Ecu3() const { return fck <= 50 ? 0.0035 : (2.6 + 35 * std::pow((90 - fck) / 100, 4)) * 1e-3; }
  double Ecu2() const { return Ecu3(); }
  // 3.1.7(3): λ and η.
  double Lambda() const { return fck <= 50 ? 0.8 : 0.8 - (fck - 50) / 400; }
  double Eta() const { return fck <= 50 ? 1.0 : 1.0 - (fck - 50) / 200; }
  // 5.5(4) with δ = 1: xu/d ≤ (1 − k1)/k2 (k1 = 0.44, k2 = 1.25 (0.6 + 0.0014/εcu2); k3 = 0.54 above C50).
  double XuLimit() const {
    const double k1 = fck <= 50 ? 0.44 : 0.54, k2 = 1.25 * (0.6 + 0.0014 / Ecu2());
    return (1 - k1) / k2;
  }
};

double AlphaCc(float v) { return v > 0 ? v : 1.0; }

// 9.2.1.1(1): As,min = 0.26 fctm/fyk bt d ≥ 0.0013 bt d.
double MinRatio(const Ec2Concrete& c, double fyk) { return std::max(0.26 * c.Fctm() / fyk, 0.0013); }

struct Ec2Bending {
  double as = 0, asc = 0, lever = 1;
};

// Bending about the tension steel: M ≥ 0 in N·mm, flange on the compression side.
Ec2Bending DesignBending(const Ec2Concrete& c, double fyk, double b, double bf, double hf, double d, double ac,
                         double m) {
  Ec2Bending r;
  const double fyd = fyk / kGammaS;
  BlockSection s;
  s.b = b;
  s.bf = bf;
  s.hf = hf;
  s.h0 = d;
  s.f = c.Eta() * c.fcd;
  const double xu = c.XuLimit() * d;
  // Compression steel stress at the limit depth (strain εcu3 (xu − d')/xu).
  const double fsc = std::min(fyd, kEs * c.Ecu3() * std::max(0.0, xu - ac) / xu);
  const FlexureResult f = DesignFlexure(s, m, c.Lambda() * xu, fyd, ac, std::max(fsc, 1.0));
  r.as = f.as;
  r.asc = f.asc;
  if (f.as > 0) r.lever = std::min(1.0, m / (fyd * f.as * d));
  return r;
}

}  // namespace
}  // namespace rkc

using rkc::Args;

extern "C" void ec2_beam_moment(RKC_PARAMS_29) {
  void* p[] = {RKC_LIST_29};
  const Args a(p, 29);
  static const int outs[] = {18, 21, 22, 23, 24, 25, 26};
  a.Clear(outs);
  const double b = a.F(4), h = a.F(5), as = a.F(10), ac = a.F(11) > 0 ? a.F(11) : a.F(10);
  const double fck = a.F(12), fyk = a.F(13), m = a.F(14) * 1e6;
  const double d = h - as;
  if (!(b > 0 && d > 0 && fck > 0 && fyk > 0) || !rkc::AllFinite({m, ac, b, d, fck, fyk})) return;
  const rkc::Ec2Concrete c(fck, rkc::AlphaCc(a.F(16)));
  const bool sagging = m >= 0;  // positive moments compress the top face
  const double bf = sagging ? a.F(6) : a.F(8), hf = sagging ? a.F(7) : a.F(9);
  const rkc::Ec2Bending r = rkc::DesignBending(c, fyk, b, bf, hf, d, ac, std::fabs(m));
  const double asMin = rkc::MinRatio(c, fyk) * b * d;
  const double asReq = std::max(r.as, asMin);
  a.Set(18, d);
  a.Set(21, r.as / (b * d));
  a.Set(22, asReq / (b * d));
  a.Set(23, r.lever);
  a.Set(24, r.as);
  a.Set(25, r.asc);
  a.Set(26, asReq);
}

extern "C" void ec2_beam_tension_moment(RKC_PARAMS_25) {
  void* p[] = {RKC_LIST_25};
  const Args a(p, 25);
  static const int outs[] = {18, 19, 20, 21, 22, 23, 25};
  a.Clear(outs);
  const double b = a.F(4), h = a.F(5), as = a.F(6), ac = a.F(7) > 0 ? a.F(7) : a.F(6);
  const double fck = a.F(8), fyk = a.F(9);
  const double m = std::fabs(a.F(10)) * 1e6, n = std::max(0.0, double(a.F(12)) * 1e3);  // N·mm, N (tension)
  const double d = h - as;
  if (!(b > 0 && d - ac > 0 && fck > 0 && fyk > 0) || !rkc::AllFinite({m, n, b, d, ac, fck, fyk})) return;
  const rkc::Ec2Concrete c(fck, rkc::AlphaCc(a.F(13)));
  const double fyd = fyk / rkc::kGammaS;
  double asT = 0, asComp = 0, asFar = 0, lever = 1;
  if (n > 0 && m / n <= h / 2 - as) {
    // Tension force between the bar layers: both layers in tension, equilibrium about each layer.
    const double e0 = m / n;
    asT = n * (e0 + h / 2 - ac) / (fyd * (d - ac));
    asFar = n * (h / 2 - as - e0) / (fyd * (d - ac));
    lever = (d - ac) / d;
  } else {
    // Large eccentricity: bending by N·e about the tension steel, plus N / fyd.
    const double me = n > 0 ? n * (m / n - h / 2 + as) : m;
    const rkc::Ec2Bending r = rkc::DesignBending(c, fyk, b, 0, 0, d, ac, me);
    asT = r.as + n / fyd;
    asComp = r.asc;
    lever = r.lever;
  }
  const double asReq = std::max(asT, rkc::MinRatio(c, fyk) * b * d);
  a.Set(18, asT / (b * d));
  a.Set(19, asReq / (b * d));
  a.Set(20, lever);
  a.Set(21, asT);
  a.Set(22, asComp);
  a.Set(23, asReq);
  a.Set(25, asFar);
}

extern "C" void ec2_shear_torsion(RKC_PARAMS_32) {
  void* p[] = {RKC_LIST_32};
  const Args a(p, 32);
  static const int outs[] = {21, 22, 23, 25, 26, 29};
  a.Clear(outs);
  const double b = a.F(4), h = a.F(5), as = a.F(6), s = a.F(7) > 0 ? a.F(7) : 1.0;
  const double fck = a.F(8), fywk = a.F(9), fyk = a.F(10) > 0 ? a.F(10) : a.F(9);
  const double v = std::fabs(a.F(11)) * 1e3, t = std::fabs(a.F(12)) * 1e6, ned = a.F(13) * 1e3;
  const double d = h - as;
  if (!(b > 0 && d > 0 && fck > 0 && fywk > 0) || !rkc::AllFinite({v, t, ned, s, b, d, fck, fywk, fyk})) return;
  const rkc::Ec2Concrete c(fck, rkc::AlphaCc(a.F(18)));
  const double fywd = fywk / rkc::kGammaS, fyd = fyk / rkc::kGammaS;
  const double area = b * h, z = 0.9 * d;
  // 6.2.3(2): 1 ≤ cot θ ≤ 2.5.
  const double thetaDeg = a.F(15) > 0 ? a.F(15) : 45.0;
  const double cotT = std::clamp(1.0 / std::tan(thetaDeg * std::numbers::pi / 180), 1.0, 2.5);
  const double tanT = 1.0 / cotT;
  const double nu1 = 0.6 * (1 - fck / 250);  // 6.6N
  // 6.2.3(3) Note 3: αcw by the mean compressive stress.
  const double scp = ned / area;
  double alphaCw = 1.0;
  if (scp > 0) {
    alphaCw = scp <= 0.25 * c.fcd ? 1 + scp / c.fcd : scp <= 0.5 * c.fcd ? 1.25 : 2.5 * (1 - scp / c.fcd);
  }
  const double vRdMax = alphaCw * b * z * nu1 * c.fcd / (cotT + tanT);  // 6.9
  // 6.2.2(1): members without shear reinforcement, longitudinal ratio not counted (vmin governs).
  const double k = std::min(2.0, 1 + std::sqrt(200 / d));
  const double vmin = 0.035 * std::pow(k, 1.5) * std::sqrt(fck);
  const double vRdc = std::max(0.0, (vmin + 0.15 * std::min(scp, 0.2 * c.fcd)) * b * d);

  // 6.3.2: thin-walled section of the rectangle.
  const double tef = std::max(area / (2 * (b + h)), 2 * as);
  const double bk = std::max(b - tef, 0.1 * b), hk = std::max(h - tef, 0.1 * h);
  const double ak = bk * hk, uk = 2 * (bk + hk);
  const double sinT = 1 / std::sqrt(1 + cotT * cotT), cosT = cotT * sinT;
  const double tRdMax = 2 * nu1 * alphaCw * c.fcd * ak * tef * sinT * cosT;  // 6.30
  const double fctd = 0.7 * c.Fctm() / rkc::kGammaC;
  const double tRdc = fctd * 2 * ak * tef;
  // 6.3.2(5): below the cracking interaction only minimum reinforcement.
  const bool withT = t > 0 && (vRdc <= 0 || t / tRdc + v / vRdc > 1);

  double aswS = v > vRdc ? v / (z * fywd * cotT) : 0.0;  // 6.8
  double ast1S = 0, asl = 0;
  if (withT) {
    if (aswS == 0 && v > 0) aswS = v / (z * fywd * cotT);
    ast1S = t / (2 * ak * fywd * cotT);      // 6.28 with the stirrup leg as Asw
    asl = t * uk * cotT / (2 * ak * fyd);    // 6.28
  }
  // 9.2.2(5): ρw,min = 0.08 √fck / fyk.
  a.Set(25, aswS * s);
  a.Set(21, 0.08 * std::sqrt(fck) / fywk * b * s);
  a.Set(22, ast1S * s);
  a.Set(26, asl);
  a.Set(23, asl);
  a.Set(29, v / vRdMax + t / tRdMax);  // 6.29
}
