#pragma once
// Named, coloured group of plates whose set values replace the plates' own.
#include <vector>

#include "classlib/CString.h"

/// Plate group with override bits: 0x1 subgrade modulus, 0x2 soil cover, 0x4 dead, 0x8 live,
/// 0x10 civil defence, 0x20 low water, 0x40 high water, 0x80 bearing capacity, 0x100 seismic
/// adjustment coefficient.
class JCSlabGroup {
 public:
  enum : int {
    kSubgrade = 0x1,
    kSoilG = 0x2,
    kDeadLoad = 0x4,
    kLiveLoad = 0x8,
    kRenfangLoad = 0x10,
    kLowWater = 0x20,
    kHighWater = 0x40,
    kBearing = 0x80,
    kSeismicCoef = 0x100,
  };

  JCSlabGroup();
  JCSlabGroup(const JCSlabGroup& o) = default;
  JCSlabGroup& operator=(const JCSlabGroup& o) = default;
  virtual ~JCSlabGroup();
  virtual JCSlabGroup* clone() const { return new JCSlabGroup(*this); }

  int IsEffectiveSoilG() const { return Has(kSoilG); }
  int IsEffectiveDeadLoad() const { return Has(kDeadLoad); }
  int IsEffectiveLiveLoad() const { return Has(kLiveLoad); }
  int IsEffectiveRenfangLoad() const { return Has(kRenfangLoad); }
  int IsEffectiveLowWater() const { return Has(kLowWater); }
  int IsEffectiveHighWater() const { return Has(kHighWater); }

  int m_nNumber = -1;
  CString m_strName;
  unsigned m_nColor = 13107400;  ///< red in the low byte: 200, 0, 200
  std::vector<int> m_aPlates;
  int m_nOverride = 0;
  double m_dKs = 20000.0;       ///< subgrade modulus, kN/m³
  double m_dSoilG = 0.0;        ///< kPa
  double m_dDeadLoad = 0.0;     ///< kPa
  double m_dLiveLoad = 0.0;     ///< kPa
  double m_dRenfangLoad = 0.0;  ///< kPa
  double m_dLowWater = 0.0;     ///< kPa
  double m_dHighWater = 0.0;    ///< kPa
  double m_dFak = 180.0;        ///< kPa
  double m_dSeismicCoef = 1.0;

 private:
  int Has(int bit) const { return (m_nOverride & bit) ? 1 : 0; }
};
