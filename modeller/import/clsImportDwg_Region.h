#pragma once
// Rectangles of the drawing import read as members: concentric nested rectangles as the steps of
// one isolated footing on the node inside it, single rectangles as column piers of the column
// inside them. A rectangle meets only the nodes or columns of its own cell of a coarse plan grid.
#include "geometry/azorRectSubareaBase.h"
#include "geometry/zorZiv.h"
#include "import/V_Dlg_ImportGjFromDwg_Pages.h"

#include <vector>

class V_ClsData_Def_ZD;
class w3nUniqueID;

/// One rectangle of the import.
struct ImportPolygonRecord {
  std::vector<zorPoint2D> pts;  // plan, mm
  int parent = -1, child = -1;  // enclosing and enclosed rectangle (-1 none)
  int index = -1;
  double area = -1;  // mm², absolute
  int row = -1, column = -1;  // cell of the centre
  zorPoint2D centre;
  int done = 0;
};

/// The rectangles and the relation of those of one cell.
class PolygonRelation {
 public:
  virtual ~PolygonRelation() = default;
  /// The relation of the records of one cell (indices, in sorted order).
  virtual void Relate(const std::vector<int>& cell) = 0;

  std::vector<ImportPolygonRecord> m_records;
};

/// The rectangles filed by their centres in a cell grid, sorted by area per cell.
class clsImportDwg_Region : public PolygonRelation {
 public:
  /// One record per point array (plan points); false for none.
  virtual bool LoadPolygons(const std::vector<std::vector<zorPoint3D>>& lists);
  /// Areas and centres, cells, then per cell (rows first) the records sorted by area (order 0
  /// ascending, 1 descending; equal areas in the order they entered) related.
  void Classify(int order);

  azorRectSubareaBase m_polygonGrid;
  std::vector<std::vector<int>> m_sortedCells;  // by cell index, row × columns + column
};

/// Isolated footings: the nesting relation; footings of up to three steps on the nodes of the cell.
class clsImportDwg_DJ : public clsImportDwg_Region {
 public:
  void Import(const std::vector<std::vector<zorPoint3D>>& lists, const ImportDJBlock& block);
  /// Within one cell, smaller A inside larger B with centres less than 100 mm apart: A's parent B,
  /// B's child A.
  void Relate(const std::vector<int>& cell) override;
  void CreateFootings();

  const ImportDJBlock* m_pBlock = nullptr;
  azorRectSubareaBase m_nodeGrid;
};

/// Column piers: each rectangle a pier definition given to the nearest column inside it.
class clsImportDwg_ZD : public clsImportDwg_Region {
 public:
  void Import(const std::vector<std::vector<zorPoint3D>>& lists, const ImportZDBlock& block);
  void Relate(const std::vector<int>&) override {}
  void CreatePiers();
  /// The nearest column of the record's cell strictly inside its outline, within the pier's
  /// diagonal of its centre, takes the pier definition; none when no column qualifies.
  void AssignPierToColumn(const V_ClsData_Def_ZD& pier, const w3nUniqueID& defId, const ImportPolygonRecord& r);

  const ImportZDBlock* m_pBlock = nullptr;
  azorRectSubareaBase m_columnGrid;
};
