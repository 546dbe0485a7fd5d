#pragma once
#include "classlib/CArray.h"
#include "model/JCObject.h"

class gePolygon2d;
class JCFeaPlateArray;

/// Plan grid index of a base model's mesh, piles, columns, walls and grid nodes.
class JCChessBoard : public JCObject {
 public:
  /// Plates whose centroid lies inside the outline (fsb: of the waterproof-slab model); result emptied first.
  void QueryPlatesInPolygon(const gePolygon2d& outline, int fsb, JCFeaPlateArray& result);
  /// Numbers of the grid nodes inside the outline; result emptied first.
  void QueryNodesInPolygon(const gePolygon2d& outline, CArray<int, int>& result);
};
