#pragma once
#include <vector>

#include "geometry/gePoint3d.h"
#include "model/ModelArrays.h"

/// 3-D node of the soil-solid mesh.
class CFeaPoint3D {
 public:
  CFeaPoint3D() = default;
  CFeaPoint3D(const CFeaPoint3D&) = delete;
  CFeaPoint3D& operator=(const CFeaPoint3D&) = delete;
  virtual ~CFeaPoint3D();

  gePoint3d m_pos;
  int m_nIndex = -1;
  unsigned short m_nFlags = 0x0001;  ///< 0x40 added under a wall, 0x100 / 0x200 placement of the mesh
  int m_nLink = -1;                  ///< the finite-element node it belongs to
  int m_nFrom = -1;                  ///< source number "nfrom"
  CFeaPointResultArray m_aCaseResult;
  CFeaPointResultArray m_aHjdResult;
  CFeaPointResultArray m_aFsbResult;
  CFeaPointResultArray m_aSrcResult;
};

/// The column of 3-D nodes below one finite-element node (plain record).
class CFeaPoint3DGroup {
 public:
  int m_nPoint = -1;                 ///< index of the plane node
  int m_nPointId = -1;
  std::vector<int> m_aPoint3D;       ///< 3-D node indexes, top first
};
