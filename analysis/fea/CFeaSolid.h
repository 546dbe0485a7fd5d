#pragma once
#include <vector>

#include "model/ModelArrays.h"

/// Soil solid element (no virtual functions).
class CFeaSolid {
 public:
  CFeaSolid() = default;
  CFeaSolid(const CFeaSolid&) = delete;
  CFeaSolid& operator=(const CFeaSolid&) = delete;
  ~CFeaSolid();

  int m_nIndex = -1;
  CIntArray m_aNode;           ///< 3-D node indexes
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
