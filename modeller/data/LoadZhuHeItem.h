#pragma once
// One foundation load combination: two factors and a sign for each of the 68 load-case slots and
// the attributes of the combination. Arrays of combinations are consecutive records.
//
// Slots: 0 dead, 1 live, 2-3 wind X/Y, 4-6 earthquake X/Y/vertical, 7 civil defence, 8-9 plan dead
// and live, 10-13 cranes 1-4, 14-17 cranes 1-4 in seismic combinations, 18-67 user cases 1-50.
// The coefficient of slot i is XiShu1[i] · XiShu2[i] · nFuHao[i].
#include <cstdint>

struct LoadZhuHeItem {
  static constexpr int kCases = 68;
  double XiShu1[kCases];
  double XiShu2[kCases];
  std::int32_t nFuHao[kCases];
  std::int32_t nType;  ///< 0 quasi-permanent, 1 standard, 2 basic
  std::int32_t nEarthQuk;
  std::int32_t Mark_PM_SATE;  ///< 0: a row of the plan-load set
  std::int32_t nLinearity;    ///< 0: a row of the nonlinear analysis
  double dWaterXS;
  std::int32_t nWaterGK;  ///< 0 no buoyancy, 1 lowest water level, 2 anti-floating level

  /// nEarthQuk := 1 when |f1·f2| over the earthquake slots 4-6 sums to more than 0.001, else 0.
  void UpdateEarthquakeFlag();
  /// True when the earthquake slots make the row seismic (the rule above).
  bool IsSeismic() const;
};

/// A combination table holds at most this many rows.
constexpr int kLoadZhuHeRows = 1000;

/// Factors 0, signs 1, the attributes 0 but nLinearity 1; returns the row.
LoadZhuHeItem& InitLoadZhuHeItem(LoadZhuHeItem& row);
/// Every field equal (factors compared exactly).
bool SameLoadZhuHeItem(const LoadZhuHeItem& a, const LoadZhuHeItem& b);
