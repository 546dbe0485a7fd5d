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

  // Options of the load drawings.
  int nDecimals = 1;
  int bLiveLoadReduced = 1;   ///< apply the load-point factors
  int bQuakeMomentCoef = 1;   ///< apply the column-bottom moment amplification
  int bLineLoadAsForce = 0;   ///< line loads shown as totals over the line instead of per metre
  int bShowNOnly = 0;
  int bUseMiddlePair = 0;     ///< a load case is drawn from its middle lists (values per metre)
  double dValueOffset = 0.0;  ///< added to every printed value
  int bShowBaseMoment = 0;    ///< moments at the foundation with the shears' moments
  int bShowLocalAxes = 0;
  unsigned nDrawOptions = 0x3000;  ///< 0x1000 local axes of point loads, 0x2000 of line loads
};

/// The result drawer; null until the result tab is set up.
extern CZiziRedave* g_pDrawer;
