#pragma once
/// Subsoil bearing-capacity record of a foundation member, kPa and m.
class CDijiCap {
 public:
  CDijiCap() = default;
  virtual ~CDijiCap();

  double fk = 0.0;      ///< characteristic value fak
  double amb = 0.0;     ///< width correction factor
  double amd = 0.0;     ///< depth correction factor
  double dd = 0.0;      ///< embedment depth, m
  double fa = 0.0;      ///< corrected value
  double faE = 0.0;     ///< seismic value
};
