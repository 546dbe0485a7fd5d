#pragma once
// Bearing capacity of the soil under a foundation. Pressures and capacities in kPa, unit weights in
// kN/m³, widths and depths in m, friction angles in degrees, cohesion in kPa.
// Functions defined in higher layers (scripts/layer-check --halves):
//   CalcuFaE_GB50011: model/BearingChecks.cpp
//   CheckBearing_GB50007: model/BearingChecks.cpp

class CCalPara;

/// GB 50007-2011 5.2.1-2 (GB 50011-2010 4.2.4 with faE): the largest base pressure is held to 1.2·fa.
constexpr double kBearingMaxFactor = 1.2;

/// 1 when p ≤ R and pmax ≤ 1.2·R, both pressures (or pile reactions) times the pile-foundation
/// importance factor γ0 of the current model when it is not 1; else 0.
int CheckBearing_GB50007(double p, double pmax, double R);
/// The same with the importance factor gamma0 given.
int CheckBearing_GB50007(double p, double pmax, double R, double gamma0);

/// fa = fak + ηb·γ·(b − 3) + ηd·γm·(d − 0.5), b taken up to 6 m, each term not below 0
/// (GB 50007-2011 5.2.4). Returns the width term b − 3 as used.
double CalcuFa_GB50007(double* fa, double fak, double gamma, double gammaM, double etaB, double etaD, double b,
                       double d);
/// As CalcuFa_GB50007 with the depth term d − 1.5.
double CalcuFa_D15(double* fa, double fak, double gamma, double gammaM, double etaB, double etaD, double b, double d);

/// fa = Mb·γ·b + Md·γm·d + Mc·ck from the shear-strength indices (GB 50007-2011 5.2.5); b up to
/// 6 m, at least 3 m for sand. Returns the width used.
double CalcuFaByShearIndex_GB50007(double* fa, double ck, double phiK, double gamma, double gammaM, double b, double d,
                                   int sand);

/// Ultimate bearing capacity from reduced strength indices (cd = 0.8·ck/2.7, φd = 0.8·φk/1.2) with
/// bearing and shape factors; B width, L length, d depth, gamma0 the unit weight above the base;
/// strip = 1 sets the shape factors to 1.
void CalcuUltimateBearing_Hansen(double* fu, double ck, double phiK, double gamma, double gamma0, double B, double L,
                                 double d, int strip);

/// Seismic bearing capacity faE = ζa·fa (GB 50011-2010 4.2.3); ζa from the parameter "dKZCZLXS" of
/// para, or by fak when that is 0 or there is no para.
void CalcuFaE_GB50011(const CCalPara* para, double* faE, double fa, double fak);
