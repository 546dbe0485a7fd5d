#pragma once
#include "geometry/geLine2d.h"

/// Line load of a load case along a grid line, in the line's own axes.
class CLineLoad {
 public:
  CLineLoad() = default;
  CLineLoad(const CLineLoad&) = default;
  CLineLoad& operator=(const CLineLoad&) = default;
  virtual ~CLineLoad();
  virtual CLineLoad* Clone() const;

  /// Mean live-load factor of the load points at the two end nodes that exist; 1.0 when neither does.
  double GetLoadPointFactor() const;

  geLine2d line;
  int nRegion = 99999;
  int nLine = -1;        ///< grid line
  int nStartNode = -1;
  int nEndNode = -1;
  int nMember = -1;      ///< member number
  double dN = 0.0;       ///< vertical load q
  double dMx = 0.0;      ///< m1
  double dMy = 0.0;      ///< m2
  double dQx = 0.0;      ///< t1
  double dQy = 0.0;      ///< t2
  int nFlags = 0;        ///< bit 0 mean load-point factor applies
};
