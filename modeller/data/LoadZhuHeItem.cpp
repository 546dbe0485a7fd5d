#include "data/LoadZhuHeItem.h"

#include <cmath>

LoadZhuHeItem& InitLoadZhuHeItem(LoadZhuHeItem& row) {
  for (int k = 0; k < LoadZhuHeItem::kCases; ++k) {
    row.XiShu1[k] = 0.0;
    row.XiShu2[k] = 0.0;
    row.nFuHao[k] = 1;
  }
  row.nType = row.nEarthQuk = row.Mark_PM_SATE = row.nWaterGK = 0;
  row.dWaterXS = 0.0;
  row.nLinearity = 1;
  return row;
}

bool LoadZhuHeItem::IsSeismic() const {
  double sum = 0.0;
  for (int k = 4; k <= 6; ++k) sum += std::fabs(XiShu1[k]) * std::fabs(XiShu2[k]);
  return sum > 0.001;
}

void LoadZhuHeItem::UpdateEarthquakeFlag() { nEarthQuk = IsSeismic() ? 1 : 0; }

bool SameLoadZhuHeItem(const LoadZhuHeItem& a, const LoadZhuHeItem& b) {
  for (int k = 0; k < LoadZhuHeItem::kCases; ++k)
    if (a.XiShu1[k] != b.XiShu1[k] || a.XiShu2[k] != b.XiShu2[k] || a.nFuHao[k] != b.nFuHao[k]) return false;
  return a.nType == b.nType && a.nEarthQuk == b.nEarthQuk && a.Mark_PM_SATE == b.Mark_PM_SATE &&
         a.nLinearity == b.nLinearity && a.dWaterXS == b.dWaterXS && a.nWaterGK == b.nWaterGK;
}
