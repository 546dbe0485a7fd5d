#pragma once
// Combination-table files "*.JCZH": little-endian, packed:
//   int32 version (20171124), int32 row count n, then n rows of 1388 bytes:
//   per slot j = 0..67 at 20·j: double factor 1, double factor 2, int32 sign; then at 1360 int32
//   nType, nEarthQuk, Mark_PM_SATE, nLinearity, at 1376 double dWaterXS, at 1384 int32 nWaterGK.
#include "classlib/CString.h"
#include "data/LoadZhuHeItem.h"

#include <vector>

class LoadZhuHeFile {
 public:
  static constexpr int kVersion = 20171124;
  static constexpr int kRowBytes = 1388;

  LoadZhuHeFile();
  /// Asks for a file name ("导出基础设计荷载组合表") and writes it; false when cancelled or refused.
  bool Export();
  /// Asks for a file name ("导入基础设计荷载组合表") and reads it; the rows are taken when Count() > 0.
  bool Import();
  /// The file work of Export and Import. A table of more than kLoadZhuHeRows rows is refused with a
  /// message and nothing written; a file of a newer version, a count outside 0-1000 or a length
  /// other than 8 + 1388·n is refused with a message, the count left 0.
  bool WriteFile(const CString& path);
  bool ReadFile(const CString& path);
  /// Default file name of the edition: "EN1997.JCZH", "ASCE7-2016.JCZH", "GB50009-2012.JCZH".
  static CString DefaultFileName();

  int m_version = kVersion;
  std::vector<LoadZhuHeItem> m_rows;
  int m_count = 0;
};
