#pragma once
#include <vector>

#include "geometry/gePoint2d.h"

/// A finite element lying on a grid line, as the line's loads are shared out to it (mm).
struct CLineElem {
  double dLength = 0.0;
  int bExclude = 0;            ///< left out of the load sharing
  int nRegion = -1;            ///< region polygon of the element
  int nFsbNode[2] = {-1, -1};  ///< end nodes in the waterproof-slab model's node list
  gePoint2d ptMid;
};
using CLineElemList = std::vector<CLineElem>;

/// Geometry-to-element maps of a model.
class CBaseMap {
 public:
  CBaseMap() = default;
  virtual ~CBaseMap();

  /// Finite elements on grid line `line`; null when the line is not mapped.
  const CLineElemList* FindLineElems(int line) const;
  void SetLineElems(int line, CLineElemList elems);
  void ClearLineElems() { m_lineElems.clear(); }

 private:
  std::vector<CLineElemList> m_lineElems;  // by grid-line index; an empty list is unmapped
};
