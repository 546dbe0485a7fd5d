#pragma once
#include "classlib/CString.h"

/// Where the upper-structure data come from and which items are loaded.
class JCData_DataSource {
 public:
  JCData_DataSource();
  virtual ~JCData_DataSource();

  /// Bit 1 of the item mask: 1 when the load combinations are not made by the foundation program.
  int IsNotLoadCombByJC() const { return (dwContenSFW >> 1) & 1; }

  int eSourceSFW = 1;   ///< source program code
  int dwContenSFW = 1;  ///< item mask
  CString strPath;
};
