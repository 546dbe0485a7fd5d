#pragma once
#include "classlib/CString.h"

/// Where the upper-structure data come from and which items are loaded.
class JCData_DataSource {
 public:
  JCData_DataSource();
  virtual ~JCData_DataSource();

  /// Bit 1 of the item mask: 1 when the load combinations are not made by the foundation program.
  int IsNotLoadCombByJC() const { return (dwContenSFW >> 1) & 1; }
  /// 1 when the source program (1 or 2) provides plan loads: line loads are then kept one per grid line.
  int IsHasPMLoad() const { return eSourceSFW == 1 || eSourceSFW == 2 ? 1 : 0; }

  int eSourceSFW = 1;   ///< source program code
  int dwContenSFW = 1;  ///< item mask
  CString strPath;
};
