// GB 50010-2010 bending design: rectangular and flanged sections, deep flexural members, bending with axial
// tension. Seismic load kind: γRE of GB 50010-2010 11.1.6; civil-defence load kind: dynamic strengths.

#include <algorithm>
#include <cmath>

#include "memberdesign/Flexure.h"
#include "memberdesign/GbMaterials.h"
#include "memberdesign/RK_C.h"
#include "memberdesign/RkArgs.h"
#include "memberdesign/SeismicResistanceFactors.h"

namespace rkc {
namespace {

// GB 50010-2010 6.2.7: relative balanced depth ξb.
double XiB(const GbConcrete& c, double fy) { return c.Beta1() / (1 + fy / (SteelModulus(fy) * c.Ecu())); }

// GB 50010-2010 8.5.1 (slabs of 400/500 MPa bars: 0.15 %); 11.3.6 Table 11.3.6-1 for seismic beams;
// GB 50038-2005 Table 4.11.7 for civil defence.
double MinTensionRatio(const GbConcrete& c, double fy, bool slab, int kind, int seisGrade, bool support) {
  double r = std::max(slab && fy >= 355 ? 0.0015 : 0.002, 0.45 * c.ft / fy);
  if (kind == kSeismic && !slab && seisGrade >= 0 && seisGrade <= 4) {
    struct Row { double sup, supFt, span, spanFt; };
    static const Row rows[] = {{0.004, 0.80, 0.003, 0.65}, {0.003, 0.65, 0.0025, 0.55}, {0.0025, 0.55, 0.002, 0.45}};
    const Row& t = rows[seisGrade <= 1 ? 0 : seisGrade == 2 ? 1 : 2];
    r = std::max(r, support ? std::max(t.sup, t.supFt * c.ft / fy) : std::max(t.span, t.spanFt * c.ft / fy));
  }
  if (kind == kCivilDefence) r = std::max(r, c.grade >= 60 ? 0.0035 : c.grade >= 40 ? 0.003 : 0.0025);
  return r;
}

struct BendingOut {
  double h0 = 0, as1 = 0, as2 = 0, asc1 = 0, asc2 = 0, ascMin = 0, ratio = 0, asMin = 0, ratioMin = 0, lever = 0;
};

struct BendingIn {
  double b = 0, h = 0, a = 0, ac = 0, l0 = 0, fy = 0, fyc = 0, m = 0;  // m in N·mm, signed
  double topW = 0, topT = 0, botW = 0, botT = 0;
  bool slab = false, deep = false;
  int kind = kNonSeismic, seisGrade = 5;
  double gammaRE = kGammaReBending;  // GB 50010-2010 Table 11.1.6: flexural members
};

BendingOut DesignBending(const BendingIn& in, const GbConcrete& c) {
  BendingOut o;
  o.h0 = in.h - in.a;
  const bool sagging = in.m >= 0;
  double fc = c.fc, fy = in.fy, fyc = in.fyc;
  if (in.kind == kCivilDefence) {
    fc *= CivilDefenceConcreteFactor(c.grade);
    fy *= CivilDefenceSteelFactor(in.fy);
    fyc *= CivilDefenceSteelFactor(in.fyc);
  }
  const double m = std::fabs(in.m) * (in.kind == kSeismic ? in.gammaRE : 1.0);

  BlockSection s;
  s.b = in.b;
  s.h0 = o.h0;
  s.f = c.Alpha1() * fc;
  // Positive moments compress the top face.
  s.bf = sagging ? in.topW : in.botW;
  s.hf = sagging ? in.topT : in.botT;
  const double tensionW = sagging ? in.botW : in.topW, tensionT = sagging ? in.botT : in.topT;

  // GB 50010-2010 6.2.10, 6.2.11: x ≤ ξb h0, compression steel beyond.
  const double xiB = XiB(c, fy);
  const FlexureResult ord = DesignFlexure(s, m, xiB * o.h0, fy, in.ac, fyc);
  o.as1 = ord.as;
  o.asc1 = ord.asc;
  o.as2 = ord.as;
  o.asc2 = ord.asc;
  double zFactor = ord.as > 0 ? m / (fy * ord.as * o.h0) : 1.0;

  const double span = in.h > 0 ? in.l0 / in.h : 0;
  if (in.deep && in.l0 > 0 && span < 5) {
    // GB 50010-2010 G.0.2: M ≤ fy As z, z = αd (h0 − 0.5x), αd = 0.80 + 0.04 l0/h, x ≥ 0.2 h0;
    // z = 0.6 l0 when l0 < h; for l0/h ≤ 2, a = 0.1h in the span and 0.2h over supports.
    BlockSection d = s;
    if (span <= 2) d.h0 = in.h - (sagging ? 0.1 : 0.2) * in.h;
    const double alphaD = 0.80 + 0.04 * span;
    double z;
    if (in.l0 < in.h) {
      z = 0.6 * in.l0;
    } else {
      const double x = std::max(d.DepthFor(m / alphaD), 0.2 * d.h0);
      z = alphaD * (d.h0 - 0.5 * std::min(x, d.h0));
    }
    o.as2 = m > 0 ? m / (fy * z) : 0;
    o.asc2 = 0;
    zFactor = m > 0 ? z / o.h0 : 1.0;
  } else if (in.kind == kSeismic && !in.slab && in.seisGrade >= 0 && in.seisGrade <= 3) {
    // GB 50010-2010 11.3.1: x ≤ 0.25 h0 (grade 1), 0.35 h0 (grades 2, 3), compression steel counted;
    // 11.3.6-3: bottom-to-top steel at least 0.5 (grade 1) or 0.3 (grades 2, 3).
    const double lim = std::min(in.seisGrade <= 1 ? 0.25 : 0.35, xiB);
    const FlexureResult sei = DesignFlexure(s, m, lim * o.h0, fy, in.ac, fyc);
    o.as2 = sei.as;
    o.asc2 = sei.asc;
    o.ascMin = (in.seisGrade <= 1 ? 0.5 : 0.3) * std::max(o.as1, o.as2);
    if (sei.as > 0) zFactor = m / (fy * sei.as * o.h0);
  }

  // GB 50010-2010 8.5.1: the ratio counts the gross section less the compression flange overhang.
  const double area = in.b * in.h + (tensionW > in.b && tensionT > 0 ? (tensionW - in.b) * tensionT : 0.0);
  double rhoMin = MinTensionRatio(c, in.fy, in.slab, in.kind, in.seisGrade, !sagging);
  if (in.deep && in.l0 > 0 && span < 5) {
    // GB 50010-2010 G.0.12: longitudinal tension steel of deep flexural members.
    rhoMin = std::max(rhoMin, in.fy <= 280 ? 0.0025 : in.fy <= 370 ? 0.002 : 0.0015);
  }
  const double asCalc = std::max(o.as1, o.as2);
  o.ratio = asCalc / area;
  o.asMin = std::max(asCalc, rhoMin * area);
  o.ratioMin = o.asMin / area;
  o.lever = std::min(zFactor, 1.0);
  return o;
}

// Whether the section and materials allow a design.
bool Usable(double b, double h, double a, double fy, const GbConcrete& c) {
  return AllFinite({b, h, a, fy}) && b > 0 && h > 0 && h - a > 0 && fy > 0 && c.Valid();
}

}  // namespace
}  // namespace rkc

using rkc::Args;

extern "C" void beam_bending(RKC_PARAMS_51) {
  void* p[] = {RKC_LIST_51};
  const Args a(p, 51);
  static const int outs[] = {32, 39, 40, 41, 42, 43, 45, 46, 47, 49};
  a.Clear(outs);
  rkc::BendingIn in;
  in.b = a.F(1);
  in.h = a.F(2);
  in.topW = a.F(3);
  in.topT = a.F(4);
  in.botW = a.F(5);
  in.botT = a.F(6);
  in.a = a.F(7);
  in.ac = a.F(8) > 0 ? a.F(8) : in.a;
  in.l0 = a.F(9);
  in.fy = a.F(11);
  in.fyc = a.F(12) > 0 ? a.F(12) : in.fy;
  in.seisGrade = a.I(21);
  in.kind = a.I(22);
  in.slab = a.I(23) == 4;
  in.m = a.F(25) * 1e6;
  in.deep = a.I(26) != 0;
  const rkc::GbConcrete c = rkc::Concrete(a.F(10));
  if (!rkc::Usable(in.b, in.h, in.a, in.fy, c) ||
      !rkc::AllFinite({in.m, in.l0, in.ac, in.fyc, in.topW, in.topT, in.botW, in.botT}))
    return;
  const rkc::BendingOut o = rkc::DesignBending(in, c);
  a.Set(32, o.h0);
  a.Set(39, o.as1);
  a.Set(40, o.as2);
  a.Set(41, o.asc1);
  a.Set(42, o.asc2);
  a.Set(46, o.ascMin);
  a.Set(43, o.ratio);
  a.Set(45, o.asMin);
  a.Set(47, o.ratioMin);
  a.Set(49, o.lever);
}

extern "C" void beam_bending_tension(RKC_PARAMS_44) {
  void* p[] = {RKC_LIST_44};
  const Args a(p, 44);
  static const int outs[] = {25, 32, 33, 34, 35, 36, 38, 39, 40, 42};
  a.Clear(outs);
  const double b = a.F(1), h = a.F(2), as = a.F(3), ac = a.F(4) > 0 ? a.F(4) : a.F(3);
  const double fy = a.F(7), fyc = a.F(8) > 0 ? a.F(8) : fy;
  const int kind = a.I(17);
  const rkc::GbConcrete c = rkc::Concrete(a.F(6));
  if (!rkc::Usable(b, h, as, fy, c) || h - as - ac <= 0 || !rkc::AllFinite({a.F(19), a.F(20), fyc})) return;
  // GB 50010-2010 Table 11.1.6: eccentric tension members take their own γRE.
  const double g = kind == rkc::kSeismic ? kGammaReEccentricTension : 1.0;
  const double m = std::fabs(a.F(19)) * 1e6 * g;  // N·mm
  const double n = a.F(20) * 1e3 * g;             // N, tension positive
  const double h0 = h - as;
  double fyd = fy, fycd = fyc;
  if (kind == rkc::kCivilDefence) {
    fyd *= rkc::CivilDefenceSteelFactor(fy);
    fycd *= rkc::CivilDefenceSteelFactor(fyc);
  }

  double asT = 0, asFar = 0, asComp = 0, zFactor = 1.0;
  if (n > 0 && m / n <= h / 2 - as) {
    // GB 50010-2010 6.2.23-1, -2: force between the bar layers, both layers in tension.
    const double e0 = m / n;
    const double e = h / 2 - as - e0, e1 = e0 + h / 2 - ac;
    asT = n * e1 / (fyd * (h0 - ac));
    asFar = n * e / (fyd * (h0 - ac));
    zFactor = (h0 - ac) / h0;
  } else {
    // GB 50010-2010 6.2.23-3, -4: large eccentricity, Ne about the tension steel (pure bending for N ≤ 0).
    rkc::BendingIn in;
    in.b = b;
    in.h = h;
    in.a = as;
    in.ac = ac;
    in.fy = fy;
    in.fyc = fyc;
    in.kind = kind == rkc::kSeismic ? rkc::kNonSeismic : kind;  // γRE already applied
    in.seisGrade = 5;
    const double nt = std::max(n, 0.0);
    in.m = nt > 0 ? nt * (m / nt - h / 2 + as) : m;
    const rkc::BendingOut o = rkc::DesignBending(in, c);
    asT = o.as1 + nt / fyd;
    asComp = o.asc1;
    zFactor = o.lever;
  }
  // GB 50010-2010 8.5.1: one face of an eccentric tension member, on the gross section.
  const double area = b * h;
  const double rhoMin = std::max(0.002, 0.45 * c.ft / fy);
  a.Set(25, h0);
  a.Set(32, asT);
  a.Set(33, asT);
  a.Set(34, asComp);
  a.Set(35, asFar);
  a.Set(39, std::max(asComp, asFar));
  a.Set(36, asT / area);
  a.Set(38, std::max(asT, rhoMin * area));
  a.Set(40, std::max(asT, rhoMin * area) / area);
  a.Set(42, zFactor);
}
