#pragma once
// The Chinese-code load-combination generator (GB 50009-2012 3.2, GB 50011-2010 5.4): quasi-
// permanent, standard and basic combinations of dead, live, wind, earthquake, civil-defence and
// crane loads from the 14 combination factors and the load families present, buoyancy at the
// lowest water level and the anti-floating combinations at the highest.
#include "data/LoadZhuHeItem.h"

#include <cstdint>

/// The source and the six load-family switches: [0] load source (0 plan loads, 1 the suite's
/// upper-structure analysis, 2 a TARVO analysis), [1] dead and live, [2] wind, [3] earthquake,
/// [4] civil defence, [5] cranes, [6] user-defined. A switch is on only when it equals 1.
struct LoadCombSwitches {
  static constexpr int kCount = 7;
  std::int32_t value[kCount] = {};
  std::int32_t& operator[](int i) { return value[i]; }
  std::int32_t operator[](int i) const { return value[i]; }
};

/// The combination factors, settings keys "dBlp0" to "dBlp13".
struct LoadCombFactors {
  static constexpr int kCount = 14;
  double dBlp0 = 1.35;  ///< permanent load, combination governed by permanent load
  double dBlp1 = 1.3;   ///< permanent load
  double dBlp2 = 1.5;   ///< variable loads (live, wind, crane)
  double dBlp3 = 0.7;   ///< combination value of live load
  double dBlp4 = 0.5;   ///< quasi-permanent value of live load
  double dBlp5 = 0.6;   ///< combination value of wind
  double dBlp6 = 0.2;   ///< wind in seismic combinations
  double dBlp7 = 0.5;   ///< gravity-load value of live load in seismic combinations
  double dBlp8 = 1.3;   ///< horizontal earthquake
  double dBlp9 = 0.5;   ///< vertical earthquake (basic combinations)
  double dBlp10 = 0.7;  ///< combination value of crane load
  double dBlp11 = 0.0;  ///< quasi-permanent value of crane load (no generated row uses it)
  double dBlp12 = 1.2;  ///< gravity load in seismic combinations when dBlp13 >= 0
  double dBlp13 = 1.0;  ///< < 0: the combination governed by permanent load, dBlp1 as gravity factor

  double& operator[](int i);
  double operator[](int i) const;

  /// Clears all kLoadZhuHeRows rows of table and writes the combinations from row 0; count is
  /// the number written. antiFloat, lowestWater: non-zero = on; merge: nBaseLoadTopWaterMerge.
  void GenerateLoadCombinations(const LoadCombSwitches& switches, LoadZhuHeItem* table, int& count, int antiFloat,
                                int lowestWater, double cwaterBz, double cwater, int merge) const;
  /// Appends the anti-floating combinations (water at the highest level) after row count-1.
  void AddAntiFloatCombinations(const LoadCombSwitches& switches, LoadZhuHeItem* table, int& count, double cwaterBz,
                                double cwater, int merge) const;
};

/// On a table read from storage: buoyancy at the lowest water level on every row, and the three
/// anti-floating rows B: D(1·1), B: D(1.2·1), S: D(1·1). A row equal to one already in the table
/// is not appended again; rows that would pass capacity are refused with a message. Returns false
/// when rows were refused.
bool AddWaterCombinations(LoadZhuHeItem* table, int capacity, int& count, int loadSource, int antiFloat,
                          int lowestWater, double cwaterBz, double cwater);
