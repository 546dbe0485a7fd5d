#pragma once
// Settlement record of a pile cap (m, kPa, MPa, mm) and the empirical coefficient of the pile codes.

/// Layers and totals of one cap settlement; only the first nLayer entries of the arrays are written.
struct DaisSettleRec {
  static constexpr int kMaxLayers = 500;
  double psi = 0.0;   ///< ψ
  double psiE = 0.0;  ///< ψe
  double dz = 0.0;    ///< sub-layer thickness, m
  int nLayer = 0;
  double es[kMaxLayers] = {};
  double thick[kMaxLayers] = {};
  double sigmaZ[kMaxLayers] = {};
  double sigmaC[kMaxLayers] = {};
  double ds[kMaxLayers] = {};
  double esEq = 0.0;
  double zn = 0.0;
  double sigmaAvg = 0.0;
  double sumS = 0.0;
  double s = 0.0;
};

/// ψ of a pile foundation for the equivalent modulus Es' (MPa): the parameter "fCJXS" unless it is 1.0,
/// else JGJ 94-2008 Table 5.5.11 or, under the second equivalent method, GB 50007-2011 Appendix R.
double GetSettlePsi(const CCalPara& para, double esEq);
