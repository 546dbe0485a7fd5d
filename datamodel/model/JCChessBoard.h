#pragma once
// Plan grid index: mesh nodes, plates, piles, columns, walls and grid nodes sorted into square
// cells of the plan.
// Methods defined in higher layers (scripts/layer-check --halves):
//   JCChessBoard: walk/JCChessBoard.cpp
#include <cstdint>
#include <map>
#include <vector>

#include "classlib/CArray.h"
#include "geometry/gePoint2d.h"
#include "model/JCObject.h"

class gePolygon2d;
class JCFeaPlateArray;
class JCFeaPoint;
class JCFeaPlate;
class JCPile;
class JCColumn;
class JCShearWall;
class JCZivNode;

/// Index of a base model (its owner). The waterproof-slab buckets are filled from the
/// waterproof-slab model of the root set by SetRoot.
class JCChessBoard : public JCObject {
 public:
  enum Bucket : int {
    kFeaPoint = 0,
    kFeaPlate = 1,
    kPile = 2,
    kFsbFeaPoint = 3,
    kFsbFeaPlate = 4,
    kFsbPile = 5,
    kColumn = 6,
    kWall = 7,
    kZivNode = 8,
    kBuckets = 9,
  };
  using CellMap = std::map<std::uint32_t, std::vector<JCObject*>>;

  JCChessBoard() = default;
  JCChessBoard(const JCChessBoard&) = delete;
  JCChessBoard& operator=(const JCChessBoard&) = delete;
  ~JCChessBoard() override;

  /// Cell key of a plan position: (row mod 65536) × 65536 + (column mod 65536).
  std::uint32_t CellKey(double x, double y) const;
  /// Cell column or row of a coordinate, truncated towards zero, modulo 65536.
  std::uint32_t CellOf(double v) const;

  /// Mesh-node buckets (kFeaPoint, kFsbFeaPoint); a null item is ignored, an item already in
  /// its cell is not added again.
  void AddItem(Bucket bucket, JCFeaPoint* node);
  void AddPlate(JCFeaPlate* plate);
  void AddFsbPlate(JCFeaPlate* plate);
  void AddPile(JCPile* pile);
  void AddFsbPile(JCPile* pile);
  void AddColumn(JCColumn* column);
  void AddWall(JCShearWall* wall);
  void AddNode(JCZivNode* node);

  /// Plates whose centroid lies inside the outline (fsb: of the waterproof-slab model); result
  /// emptied first, the bucket built on demand.
  void QueryPlatesInPolygon(const gePolygon2d& outline, int fsb, JCFeaPlateArray& result);
  /// Numbers of the grid nodes inside the outline, in cell order; result emptied first.
  void QueryNodesInPolygon(const gePolygon2d& outline, CArray<int, int>& result);

  /// Model root whose waterproof-slab model supplies buckets 4-6 (not owned).
  void SetRoot(JCModel* root) { m_pRoot = root; }
  JCModel* GetRoot() const { return m_pRoot; }
  const CellMap& GetBucket(Bucket b) const { return m_buckets[b]; }
  /// Built flags: 0x1 << bucket.
  static constexpr unsigned Flag(Bucket b) { return 1u << b; }

  double m_dCellSize = 5000.0;
  double m_dOrigin = -163837500.0;  ///< -32767.5 cells: cell numbers fit 16 bits
  CellMap m_buckets[kBuckets];
  unsigned m_nBuiltFlags = 0;

 private:
  void Add(Bucket bucket, JCObject* item, const gePoint2d& pos);
  /// Cells around the outline's bounding rectangle widened by one cell, columns outermost.
  template <class Visit>
  void VisitCells(Bucket bucket, const gePolygon2d& outline, Visit visit) const;

  JCModel* m_pRoot = nullptr;
};
