#pragma once
// Cell-grid index of a model's elements by plan position (mm). Elements are filed once, in the cell
// holding their position; a query visits the cells of its shape's bounding box with one cell of
// margin and tests the elements found there exactly.
// Methods defined in higher layers (scripts/layer-check --halves):
//   CSpatialIndex: fea/SpatialIndexFea.cpp
//   CSpatialIndex: stages/SpatialIndexPiles.cpp
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "model/ModelArrays.h"

class gePoint2d;
class gePolygon2d;
class gePolyCurve;
class geLine2d;
class geRect2d;
class gePoint2dArray;
class CBaseModel;
class CFsbModel;

class CSpatialIndex {
 public:
  /// Buckets, each with its built flag (1 << bucket).
  enum Bucket {
    kFeaNodes = 0,   ///< CFeaPoint of the main model
    kPlates = 1,     ///< CFeaPlate by its centre
    kPiles = 2,      ///< CPile by its reference point
    kFsbNodes = 3,   ///< CFeaPoint of the waterproof-slab model
    kFsbPlates = 4,  ///< CFeaPlate of the waterproof-slab model
    kFsbPiles = 5,   ///< CPile of the waterproof-slab model
    kColumns = 6,    ///< CColumn by its reference point
    kWalls = 7,      ///< CShearWall by its reference point
    kNodes = 8,      ///< CZivNode
    kBucketCount = 9
  };
  static constexpr unsigned Flag(int bucket) { return 1u << bucket; }

  CSpatialIndex();
  /// Near radius r; cell size 5 r, origin -32767.5 cells.
  explicit CSpatialIndex(double r);
  CSpatialIndex(const CSpatialIndex&) = delete;
  CSpatialIndex& operator=(const CSpatialIndex&) = delete;
  ~CSpatialIndex();

  /// Empties every bucket; the built flags stay.
  void Clear();

  /// Cell key of a position: low 16 bits of the row in the upper half, of the column in the lower.
  int CellKey(double x, double y) const;
  /// Column (or row) of a coordinate before it is taken to 16 bits.
  long long CellOf(double v) const;

  // Filing; null elements are ignored, an element already in its cell is not added again.
  void AddItem(int bucket, CFeaPoint* node);
  void AddPlate(CFeaPlate* plate);
  void AddFsbPlate(CFeaPlate* plate);
  void AddPile(CPile* pile);
  void AddFsbPile(CPile* pile);
  void AddColumn(CColumn* column);
  void AddWall(CShearWall* wall);
  void AddNode(CZivNode* node);
  /// As AddItem (AddPlate) for each element of the list in turn; the cells are found side by side.
  void AddItems(int bucket, const CFeaPointArray& nodes);
  void AddPlates(const CFeaPlateArray& plates);

  /// Files every element of the model's list of the bucket once (main-model buckets only) and sets its flag.
  void FillFrom(const CBaseModel& model, int bucket);
  /// Files the waterproof-slab plates once, keeps their model and sets flag 0x10.
  void FillFsbPlates(const CFsbModel& fsb);

  /// Files the plates of the owner model when not yet filed (the slab's are filed by the slab model):
  /// the plate queries then only read the index and may run side by side.
  void BuildPlateBuckets();
  /// Files the buckets the queries fill on first use from the owner model (plates, columns, walls,
  /// nodes) when not yet filed: the queries then only read the index.
  void BuildQueryBuckets();

  // Queries; each empties its output first. Arrays x, y are 1-based with n vertices.
  void QueryItemsNearPoint(int bucket, const gePoint2d& pt, std::vector<void*>& out) const;
  void QueryItemsInCurve(int bucket, const gePolyCurve& curve, std::vector<void*>& out) const;
  void QueryPlatesInPolygonXY(const double* x, const double* y, int n, std::vector<CFeaPlate*>& out);
  void QueryPlatesByNodesInPolygonXY(const double* x, const double* y, int n, std::vector<CFeaPlate*>& out);
  void QueryPlatesInPolygon(const gePolygon2d& poly, int fsb, std::vector<CFeaPlate*>& out);
  void QueryPlatesByNodesInPolygon(const gePolygon2d& poly, int fsb, std::vector<CFeaPlate*>& out);
  void QueryPlatesInCurve(const gePolyCurve& curve, int fsb, CIntArray& out);
  void QueryPlatesWhollyInPolygon(const gePolygon2d& poly, std::vector<CFeaPlate*>& out);
  int FindPlateInPolygon(const gePolygon2d& poly, CFeaPlate*& plate);
  int FindPlateAtPoint(const gePoint2d& pt, CFeaPlate*& plate);
  /// For each point the plate FindPlateAtPoint gives (null for none), through the plates' bounding boxes.
  void FindPlatesAtPoints(const std::vector<gePoint2d>& pts, std::vector<CFeaPlate*>& out);
  int FindFsbPlateAtPoint(const gePoint2d& pt, CFeaPlate*& plate) const;
  int IntersectLineWithPlates(int fsb, const geLine2d& line, gePoint2dArray& points,
                              std::vector<CFeaPlate*>& plates) const;
  void QueryPilesInPolygonXY(const double* x, const double* y, int n, std::vector<CPile*>& out) const;
  void QueryPilesOverlapPolygonXY(const CBaseModel& model, const double* x, const double* y, int n, double angle,
                                  std::vector<CPile*>& out) const;
  void QueryPilesInPolygon(const gePolygon2d& poly, std::vector<CPile*>& out);
  void QueryColumnsInPolygonXY(const double* x, const double* y, int n, std::vector<CColumn*>& out);
  void QueryColumnsInPolygon(const gePolygon2d& poly, std::vector<CColumn*>& out);
  int QueryWallsInPolygonXY(const double* x, const double* y, int n, std::vector<CShearWall*>& out);
  int QueryWallsInPolygon(const gePolygon2d& poly, std::vector<CShearWall*>& out, int n);
  int QueryWallsWhollyInPolygonXY(const double* x, const double* y, int n, std::vector<CShearWall*>& out);
  void QueryWallsByPointInPolygon(const gePolygon2d& poly, std::vector<CShearWall*>& out);
  void QueryNodesInPolygon(const gePolygon2d& poly, CIntArray& out);

  /// Every cell's elements in turn (bucket by bucket, cell by cell) appended to items and each cell's
  /// count to counts; the cells are emptied and freed, their keys stay. PutCells fills each cell again
  /// from the same lists.
  void TakeCells(std::vector<void*>& items, std::vector<std::uint32_t>& counts);
  void PutCells(void* const* items, const std::uint32_t* counts);

  /// Elements filed in a bucket.
  int GetCount(int bucket) const;
  int GetCount() const;

  double m_dNear = 1000.0;
  double m_dNear2 = 1000000.0;
  double m_dCell = 5000.0;
  double m_dOrigin = -163837500.0;
  unsigned m_nBuilt = 0;  ///< bit per bucket filled from its model
  /// The model whose lists fill the main-model buckets on first use and whose nodes the plate queries by
  /// nodes take (set by the model owning the index; null: none).
  const CBaseModel* m_pOwner = nullptr;
  /// The waterproof-slab model whose plates were filed (FillFsbPlates); null before.
  const CFsbModel* m_pSlab = nullptr;

 private:
  using Cell = std::vector<void*>;
  using Cells = std::map<int, Cell>;
  void File(int bucket, void* item, double x, double y);
  // As File for each item in the list's order with its cell key; null items are skipped.
  void FileKeyed(int bucket, const std::vector<std::pair<int, void*>>& keyed);
  // Fills a main-model bucket from the owner model when its flag is not set (the waterproof-slab plates
  // are filed by that model).
  void Build(int bucket);
  // Elements of the bucket in the window of the rectangle widened by one cell, in visit order.
  void Window(int bucket, double xmin, double ymin, double xmax, double ymax, std::vector<void*>& items) const;
  std::vector<void*> Items(int bucket, const geRect2d& r) const;
  int FindAtPoint(int bucket, const gePoint2d& pt, CFeaPlate*& plate) const;
  Cells m_bucket[kBucketCount];
};
