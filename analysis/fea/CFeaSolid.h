#pragma once
#include <vector>

#include "geometry/gePolygon2d.h"
#include "model/ModelArrays.h"

class CZiziRedave;

/// Soil solid element (no virtual functions).
class CFeaSolid {
 public:
  CFeaSolid() = default;
  CFeaSolid(const CFeaSolid&) = delete;
  CFeaSolid& operator=(const CFeaSolid&) = delete;
  ~CFeaSolid();
  /// Plan outline (the hull of its nodes' plan points) on the plate layer, tagged "qz_FeaSolid".
  void Draw(CZiziRedave* drawer) const;

  int m_nIndex = -1;
  CIntArray m_aNode;           ///< 3-D node indexes: 4 tetrahedron, 6 wedge, 8 hexahedron
  gePolygon2d m_poly;          ///< plan points of the nodes, in node order
  int m_nFrom = -1;            ///< source number "nfrom"
  unsigned short m_nFlags = 0;
  CFeaSolidResultArray m_aCaseResult;
  CFeaSolidResultArray m_aHjdResult;
  CFeaSolidResultArray m_aFsbResult;
  CFeaSolidResultArray m_aSrcResult;
};

/// Group of soil solids (plain record).
class CFeaSolidGroup {
 public:
  std::vector<int> m_aSolid;
};
