/*
 * Sets a combination record to neutral values, each sign 1 rather than 0, and answers a
 * regeneration request by reading the stored rows and returning how many there are.
 */
#include "loads/LoadZhuHeItem.h"

#include "data/clsJcModelDb.h"

#include <vector>

void InitLoadZhuHeItem(LoadZhuHeItem& row) {
  for (int k = 0; k < LoadZhuHeItem::kCases; ++k) {
    row.XiShu1[k] = 0.0;
    row.XiShu2[k] = 0.0;
    row.nFuHao[k] = 1;
  }
  row.nType = row.nEarthQuk = row.Mark_PM_SATE = row.nWaterGK = 0;
  row.dWaterXS = 0.0;
  row.nLinearity = 1;
}

int PrepareLoadCombinations(int, clsJcModelDb& db, const LoadZhuHeItem*) {
  std::vector<LoadZhuHeItem> rows;
  db.ReadLoadZhuHe(rows);
  return static_cast<int>(rows.size());
}
