#pragma once
#include <cstdint>

#include "shell/CBasePrinter.h"

/// Result drawer: the shown result, the draw state, text settings and layer ids.
class CZiziRedave {
 public:
  CZiziRedave() = default;
  CZiziRedave(const CZiziRedave&) = delete;
  CZiziRedave& operator=(const CZiziRedave&) = delete;
  virtual ~CZiziRedave();

  int m_nResultNumber = 0;
  int m_nResultSet = 0;
  CBasePrinter m_printer;
  double m_dTextSize = 500.0;
  std::uint64_t m_nTextStyle = 0;
  int m_nLocalAxes = 0;      ///< bit 0 grid lines, 2 columns, 4 walls, 0x200 panels
};

/// The result drawer; null until the result tab is set up.
extern CZiziRedave* g_pDrawer;
