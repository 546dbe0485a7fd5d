#pragma once
#include "geometry/gePolygon2d.h"
#include "model/ModelArrays.h"

/// Slab panel bounded by grid lines.
class CZivRoom {
 public:
  CZivRoom() = default;
  virtual ~CZivRoom();

  int m_nIndex = -1;
  gePolygon2d m_poly;
  int m_nRoomSlab = -1;
  double m_dAng = 0.0;   ///< panel angle, rad
  CIntArray m_aGrid;     ///< grid-line indexes of its boundary
  CIntArray m_aNode;     ///< node indexes of its boundary
};
