#pragma once
// One foundation load combination: two factors and a sign for each of the 68 load-case slots and
// the attributes of the combination. Arrays of combinations are consecutive records.
#include <cstdint>

struct LoadZhuHeItem {
  static constexpr int kCases = 68;
  double XiShu1[kCases];
  double XiShu2[kCases];
  std::int32_t nFuHao[kCases];
  std::int32_t nType;
  std::int32_t nEarthQuk;
  std::int32_t Mark_PM_SATE;
  std::int32_t nLinearity;
  double dWaterXS;
  std::int32_t nWaterGK;
};

/// Factors 0, signs 1, the attributes 0 but nLinearity 1.
void InitLoadZhuHeItem(LoadZhuHeItem& row);

class clsJcModelDb;

/// Regenerates the combination table for the mode (1 or 2). Until the generators exist the stored
/// "LoadZhuHe" rows are kept as they are; returns their number.
int PrepareLoadCombinations(int mode, clsJcModelDb& db, const LoadZhuHeItem* oldRows);
