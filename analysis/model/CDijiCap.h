#pragma once
// Subsoil bearing-capacity record every foundation kind keeps: fa, faE, fak and the width and depth factors.
class CArchive;
class CCalPara;

/// Subsoil bearing-capacity record of a foundation member, kPa and m.
class CDijiCap {
 public:
  CDijiCap() = default;
  CDijiCap(const CDijiCap&) = default;
  CDijiCap& operator=(const CDijiCap&) = default;
  virtual ~CDijiCap();
  /// Copy of faE, fa, fak, eta_b and eta_d; the depth stays 0.
  virtual CDijiCap* clone() const;
  /// faE, fa, fak, eta_b, eta_d as doubles in this order; the depth is not archived.
  virtual void Serialize(CArchive& ar);
  /// fa and faE by the bearing method "istander" of the parameters for a base b × l at depth d (m);
  /// `hansenShape` is the shape code of the ultimate-bearing formula (method 3).
  void CalcuByMethod(const CCalPara& p, double b, double l, double d, int hansenShape);
  /// Seismic adjustment coefficient of the bearing capacity, faE / fa; 1 when |fa| is below 0.001.
  double CalKZXS() const;

  double fk = 0.0;      ///< characteristic value fak
  double amb = 0.0;     ///< width correction factor
  double amd = 0.0;     ///< depth correction factor
  double dd = 0.0;      ///< embedment depth, m
  double fa = 0.0;      ///< corrected value
  double faE = 0.0;     ///< seismic value
};
