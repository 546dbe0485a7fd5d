#pragma once
#include "geometry/gePolygon2d.h"

/// Slab panel bounded by grid lines.
class CZivRoom {
 public:
  CZivRoom() = default;
  virtual ~CZivRoom();

  int m_nIndex = -1;
  gePolygon2d m_poly;
  int m_nRoomSlab = -1;
};
