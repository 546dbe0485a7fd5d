#pragma once
// Subsoil bearing capacity of one foundation member, fa = fak + ηb·γ·(b − 3) + ηd·γm·(d − 0.5)
// (GB 50007-2011 5.2.4); pressures in kPa.

class CArchive;

/// Bearing-capacity values of a pile cap, pile, footing, strip footing, foundation beam or raft.
class JCDijiCap {
 public:
  JCDijiCap();
  /// Copies faE, fa, fak, ηb and ηd; the fk_dd value is not copied.
  JCDijiCap(const JCDijiCap& o);
  JCDijiCap& operator=(const JCDijiCap& o);
  virtual ~JCDijiCap();
  virtual JCDijiCap* clone() const;
  /// Five doubles faE, fa, fak, ηb, ηd; fk_dd is not stored.
  virtual void Serialize(CArchive& ar);

  /// Seismic adjustment coefficient faE / fa; 1 when |fa| < 0.001.
  double CalKZXS() const;

  double m_faE = 0.0;  ///< capacity for seismic combinations, kPa
  double m_fa = 0.0;   ///< corrected capacity, kPa
  double m_fak = 0.0;  ///< characteristic capacity, kPa
  double m_amb = 0.0;  ///< width correction coefficient ηb
  double m_amd = 0.0;  ///< depth correction coefficient ηd
  double m_fk_dd = 0.0;  ///< column fk_dd of the member's model table; set by the readers
};
