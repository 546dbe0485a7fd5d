// ACI 318M-14 section design: flexure with the equivalent rectangular block (22.2), shear with axial force
// (22.5) and torsion (22.7), strength reduction factors by strain (21.2).

#include <algorithm>
#include <cmath>

#include "memberdesign/Flexure.h"
#include "memberdesign/RK_C.h"
#include "memberdesign/RkArgs.h"

namespace rkc {
namespace {

constexpr double kEcu = 0.003;

// 22.2.2.4.3: β1.
double Beta1(double fc) { return std::clamp(0.85 - 0.05 * (fc - 28) / 7, 0.65, 0.85); }

// Table 21.2.2, other than spirals: φ from the net tensile strain.
double PhiFlexure(double et, double fy) {
  const double ety = fy / kEs;
  if (et >= 0.005) return 0.90;
  if (et <= ety) return 0.65;
  return 0.65 + 0.25 * (et - ety) / (0.005 - ety);
}

}  // namespace
}  // namespace rkc

using rkc::Args;

extern "C" void ACI14_beam_moment(RKC_PARAMS_28) {
  void* p[] = {RKC_LIST_28};
  const Args a(p, 28);
  static const int outs[] = {17, 20, 21, 22, 23, 24, 25};
  a.Clear(outs);
  const double b = a.F(5), h = a.F(6), as = a.F(11), ac = a.F(12) > 0 ? a.F(12) : a.F(11);
  const double fc = a.F(13), fy = a.F(14), mu = a.F(15) * 1e6;
  const double d = h - as;
  if (!(b > 0 && d > 0 && fc > 0 && fy > 0) || !rkc::AllFinite({mu, ac, b, d, fc, fy})) return;
  const bool sagging = mu >= 0;  // positive moments compress the top face
  const double bf = sagging ? a.F(7) : a.F(9), hf = sagging ? a.F(8) : a.F(10);
  const double bt = sagging ? a.F(9) : a.F(7);  // flange on the tension side
  const double beta1 = rkc::Beta1(fc);
  rkc::BlockSection s;
  s.b = b;
  s.bf = bf;
  s.hf = hf;
  s.h0 = d;
  s.f = 0.85 * fc;
  // Designed tension-controlled (c ≤ 0.375 d, εt ≥ 0.005) with φ = 0.9; compression steel beyond, its stress
  // from the strain at c and net of the displaced concrete.
  const double phi0 = 0.9;
  const double cLim = 0.375 * d;
  const double fs = std::min(fy, rkc::kEs * rkc::kEcu * std::max(0.0, cLim - ac) / cLim);
  const rkc::FlexureResult r =
      rkc::DesignFlexure(s, std::fabs(mu) / phi0, beta1 * cLim, fy, ac, std::max(fs - 0.85 * fc, 1.0));
  const double c = r.x / beta1;
  const double phi = c > 0 ? rkc::PhiFlexure(rkc::kEcu * (d - c) / c, fy) : 0.9;
  // 9.6.1.2: As,min = max(0.25 √fc', 1.4) bw d / fy; a flange in tension counts up to 2 bw.
  const double bw = bt > b ? std::min(2 * b, bt) : b;
  const double asMin = std::max(0.25 * std::sqrt(fc), 1.4) / fy * bw * d;
  const double asReq = std::max(r.as, asMin);
  a.Set(17, d);
  a.Set(20, r.as / (b * d));
  a.Set(21, asReq / (b * d));
  a.Set(22, phi);
  a.Set(23, r.as);
  a.Set(24, r.asc);
  a.Set(25, asReq);
}

extern "C" void ACI14_shear_torsion(RKC_PARAMS_30) {
  void* p[] = {RKC_LIST_30};
  const Args a(p, 30);
  static const int outs[] = {18, 19, 20, 22, 23, 26, 27, 28};
  a.Clear(outs);
  const double b = a.F(4), h = a.F(5), as = a.F(6), s = a.F(7) > 0 ? a.F(7) : 1.0;
  const double fc = a.F(8), fyt0 = a.F(9), fy = a.F(10) > 0 ? a.F(10) : a.F(9);
  const double vu = std::fabs(a.F(11)) * 1e3, tu = std::fabs(a.F(12)) * 1e6, nu = a.F(13) * 1e3;
  const bool seismic = a.I(14) != 0;
  const double d = h - as;
  if (!(b > 0 && d > 0 && fc > 0 && fyt0 > 0) || !rkc::AllFinite({vu, tu, nu, s, b, d, fc, fyt0, fy})) return;
  const double fyt = std::min(fyt0, 420.0);            // 20.2.2.4
  const double sq = std::min(std::sqrt(fc), 8.3);      // 22.5.3.1
  const double phi = seismic ? 0.60 : 0.75;            // 21.2.1, 21.2.4.1
  const double ag = b * h, pcp = 2 * (b + h);
  // 22.5.6.1 (compression) and 22.5.7.1 (tension): Vc = 0.17 (1 + Nu/(14 Ag) or Nu/(3.5 Ag)) λ √fc' bw d.
  const double axial = nu >= 0 ? 1 + nu / (14 * ag) : std::max(0.0, 1 + nu / (3.5 * ag));
  const double vc = 0.17 * axial * sq * b * d;
  const double vs = std::max(0.0, vu / phi - vc);
  const double avS = vs / (fyt * d);  // 22.5.10.5.3

  // 22.7.4.1: threshold torsion, with axial force.
  const double tth = 0.083 * sq * ag * ag / pcp * std::sqrt(std::max(0.0, 1 + nu / (0.33 * ag * sq)));
  const bool withT = tu >= phi * tth;
  const double x1 = std::max(b - 2 * as, 0.1 * b), y1 = std::max(h - 2 * as, 0.1 * h);
  const double aoh = x1 * y1, ph = 2 * (x1 + y1);
  double atS = 0, al = 0, alMin = 0;
  double stress = vu / (b * d);
  if (withT) {
    atS = tu / (phi * 2 * 0.85 * aoh * fyt);  // 22.7.6.1 with θ = 45°, Ao = 0.85 Aoh
    al = atS * ph * fyt / fy;                 // 22.7.6.1b
    // 9.6.4.3: Al,min = 0.42 √fc' Acp/fy − (At/s) ph fyt/fy, At/s ≥ 0.175 bw/fyt.
    alMin = std::max(0.0, 0.42 * sq * ag / fy - std::max(atS, 0.175 * b / fyt) * ph * fyt / fy);
    const double tv = tu * ph / (1.7 * aoh * aoh);
    stress = std::sqrt(stress * stress + tv * tv);  // 22.7.7.1a
  }
  // 22.5.1.2, 22.7.7.1: φ (Vc/(bw d) + 0.66 √fc').
  const double limit = phi * (vc / (b * d) + 0.66 * sq);
  // 9.6.3.3: Av,min/s = max(0.062 √fc', 0.35) bw/fyt.
  a.Set(22, avS * s);
  a.Set(18, std::max(0.062 * sq, 0.35) * b / fyt * s);
  a.Set(19, atS * s);
  a.Set(23, al);
  a.Set(20, alMin);
  a.Set(26, stress);
  a.Set(27, limit);
  a.Set(28, stress > limit * (1 + 1e-6) ? -1.0 : 0.0);
}
