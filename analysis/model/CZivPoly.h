#pragma once
#include "geometry/gePoint2d.h"
#include "geometry/gePolygon2d.h"

/// Region polygon of the mesh (mm, mm²).
class CZivPoly {
 public:
  CZivPoly() = default;
  virtual ~CZivPoly();

  int m_nIndex = -1;
  gePolygon2d m_poly;
  int m_bExclude = 0;    ///< excluded region
  int m_nOwner = -1;     ///< raft, 10000 + cap, 20000 + footing
  double m_dArea = 0.0;
  gePoint2d m_ptCenter;
  int m_bFsb = 0;        ///< polygon of the waterproof-slab model
};
