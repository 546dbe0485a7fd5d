/*
 * Turns closed outlines from a drawing into footings and column piers by filing both the outlines
 * and the model's nodes or columns in plan grids and comparing those that share a cell. Import
 * loads the records, sets up the two grids, lets Classify measure, file, sort and relate the
 * outlines, and then creates the members. The records refer to each other by their position in
 * m_records, and the grid holds pointers into that vector, so it must keep its size and order from
 * Classify until creation ends. Footings follow the nesting links that Relate leaves, while piers
 * depend on the sorted order of each cell.
 */
#include "import/clsImportDwg_Region.h"

#include "data/MemberGroups.h"
#include "data/V_ClsData_Def_DJ.h"
#include "data/V_ClsData_Def_ZD.h"
#include "entities/DefinitionServices.h"
#include "entities/EntityUtilities.h"
#include "entities/PickServices.h"
#include "entities/V_qelAppColumn.h"
#include "entities/V_qelAppDJ.h"
#include "entities/V_qelAppNode.h"
#include "ops/clsAppDJ.h"

#include <algorithm>
#include <cmath>

namespace {

w3nDataBase* Db() { return w3nDbAdministrator::GetWorkingDataBase(); }

// The model's plan extents (the host's bounding box).
zorRect2D ModelExtent() {
  // Without drawing extents the grids are set up on an empty rectangle at the origin.
  zorPoint2D lo, hi;
  if (!GetDrawingExtents(lo, hi)) return zorRect2D(zorPoint2D(0, 0), zorPoint2D(0, 0));
  return zorRect2D(lo, hi);
}

double Squared(const zorPoint2D& a, const zorPoint2D& b) { return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y); }

// Only the result 1 counts as inside; any other answer rejects the point.
bool StrictlyInside(const zorPoint2D& p, const std::vector<zorPoint2D>& outline) {
  const double precision = zorUtil::GetPrecision();
  return zorMath::PolygonPtIn(p, outline.data(), static_cast<int>(outline.size()), precision, precision) == 1;
}

}  // namespace

// Each record's index equals its position in m_records, which the parent and child links and the
// sorted cells rely on. The z of the points is dropped.
bool clsImportDwg_Region::LoadPolygons(const std::vector<std::vector<zorPoint3D>>& lists) {
  m_records.clear();
  for (const std::vector<zorPoint3D>& list : lists) {
    ImportPolygonRecord r;
    for (const zorPoint3D& p : list) r.pts.emplace_back(p.x, p.y);
    r.index = static_cast<int>(m_records.size());
    m_records.push_back(std::move(r));
  }
  return !m_records.empty();
}

void clsImportDwg_Region::Classify(int order) {
  const int rows = m_polygonGrid.GetRows(), columns = m_polygonGrid.GetColumns();
  m_sortedCells.assign(static_cast<std::size_t>(std::max(rows * columns, 0)), {});
  for (ImportPolygonRecord& r : m_records) {
    const int n = static_cast<int>(r.pts.size());
    // The sign of the area is dropped, so the sort below compares size alone.
    r.area = std::fabs(zorMath::PolygonArea(r.pts.data(), n));
    r.centre = zorMath::PolygonCenter(r.pts.data(), n);
    // The grid keeps the address of the record, so adding to m_records after this would leave its
    // pointers dangling.
    m_polygonGrid.AddPoint(r.centre, &r, r.row, r.column);
  }
  for (int row = 0; row < rows; ++row)
    for (int column = 0; column < columns; ++column) {
      std::vector<int> cell;
      for (void* item : m_polygonGrid.GetCell(row, column)) cell.push_back(static_cast<ImportPolygonRecord*>(item)->index);
      std::stable_sort(cell.begin(), cell.end(), [&](int a, int b) {
        const double x = m_records[std::size_t(a)].area, y = m_records[std::size_t(b)].area;
        return order == 0 ? x < y : x > y;
      });
      Relate(cell);
      // Cells are stored row by row: with 5 columns, row 2 and column 3 give position 2 * 5 + 3 =
      // 13.
      m_sortedCells[std::size_t(row * columns + column)] = std::move(cell);
    }
}

// ---- footings ----

void clsImportDwg_DJ::Import(const std::vector<std::vector<zorPoint3D>>& lists, const ImportDJBlock& block) {
  // Only the address of the caller's block is kept, so CreateFootings has to run while that block
  // lives, as it does within this call.
  m_pBlock = &block;
  if (!LoadPolygons(lists)) return;
  const zorRect2D extent = ModelExtent();
  m_polygonGrid.InitGrid(50000, 50000, extent, 10000, 10000);
  // Both grids take the same arguments because a rectangle's row and column are later used to look
  // up nodes in this one.
  m_nodeGrid.InitGrid(50000, 50000, extent, 10000, 10000);
  for (V_qelAppNode* node : GroupMembersAs<V_qelAppNode>(kKindNode))
    m_nodeGrid.AddPoint(zorPoint2D(node->rec.x, node->rec.y), node);
  // Ascending order is required: Relate takes the earlier record of a pair as the inner one.
  Classify(0);
  CreateFootings();
}

// Later pairs overwrite earlier links, which leaves each child link on the largest rectangle
// enclosed. With concentric areas of 1, 4 and 9 m², the 9 first gets the 1 as child and then the
// 4, while the 4 keeps the 1, so the child links run 9, 4, 1. The parent of the 1 ends as the 9,
// not the 4; CreateFootings only asks whether a parent exists.
void clsImportDwg_DJ::Relate(const std::vector<int>& cell) {
  for (std::size_t i = 0; i < cell.size(); ++i)
    for (std::size_t j = i + 1; j < cell.size(); ++j) {
      ImportPolygonRecord& a = m_records[std::size_t(cell[i])];
      ImportPolygonRecord& b = m_records[std::size_t(cell[j])];
      if (a.centre.DistanceTo(b.centre) >= 100.0) continue;
      zorPoint2D work[4];
      int crossings = 0, counts[2] = {0, 0};
      if (zorMath::PolygonPLIns(b.pts.data(), static_cast<int>(b.pts.size()), a.pts.data(), static_cast<int>(a.pts.size()),
                                work, crossings, counts, 0.001) == 1) {
        a.parent = b.index;
        b.child = a.index;
      }
    }
}

void clsImportDwg_DJ::CreateFootings() {
  const ImportDJBlock& block = *m_pBlock;
  clsAppDJ placement;
  for (ImportPolygonRecord& r : m_records) {
    // An outline with extra vertices along its sides is still accepted if cleaning brings it down
    // to four; anything else is passed over.
    if (r.pts.size() != 4) {
      int n = static_cast<int>(r.pts.size());
      zorMath::CleanMidPt(r.pts.data(), n, 5, 5);
      if (n != 4) continue;
      r.pts.resize(4);
    }
    // An enclosed rectangle is read as a step of its outermost one and must not start a footing of
    // its own. A negative row means there is no cell to search for nodes.
    if (r.parent >= 0 || r.row < 0) continue;
    // Steps from the outside in: width along the first side, length along the second (whole mm).
    auto* def = new V_ClsData_Def_DJ;
    def->kind = block.nType;
    const ImportPolygonRecord* step = &r;
    const ImportPolygonRecord* innermost = &r;
    int n = 0;
    // The walk ends after three steps, so a fourth nested rectangle is ignored. Outlines of 3000 x
    // 2400, 2000 x 1600 and 1000 x 800 give s = 3000, 2000, 1000 and b = 2400, 1600, 800.
    while (step != nullptr && n < 3) {
      if (step->pts.size() < 3) break;
      def->s[n] = static_cast<int>(step->pts[0].DistanceTo(step->pts[1]));
      def->b[n] = static_cast<int>(step->pts[1].DistanceTo(step->pts[2]));
      def->h[n] = block.nStepH[n];
      innermost = step;
      ++n;
      step = step->child >= 0 ? &m_records[std::size_t(step->child)] : nullptr;
    }
    // Unused slots are written as 0 before the definition is compared with existing ones; a
    // footing of two steps clears slots 2 to 4.
    for (int i = n; i < 5; ++i) def->s[i] = def->b[i] = def->h[i] = 0;
    def->nSteps = n;
    w3nUniqueID defId;
    double sameAngle = 0;
    if (FindSameDefinitionWithAngle(kKindDJ, def, defId, sameAngle) == 1) delete def;
    else defId = GetDefinitionGroup(kKindDJ, true)->Append(Db()->AddBlock(def));

    auto* footing = new V_qelAppDJ;
    footing->rec.idDef = defId;
    footing->rec.ang = innermost->pts[0].RadianTo(innermost->pts[1]) + sameAngle;
    footing->rec.dBotElevat = block.dBotElevat;
    footing->rec.isBGAbs = block.isBGAbs;

    // The node: the single one inside centres the footing (with the switch on); else the nearest
    // inside, or the nearest of the cell, keeps the drawn position as eccentricity.
    const int w = def->s[0], l = def->b[0];
    V_qelAppNode *nearest = nullptr, *nearestInside = nullptr;
    double best = 0, bestInside = 0;
    int inside = 0;
    for (void* item : m_nodeGrid.GetCell(r.row, r.column)) {
      auto* node = static_cast<V_qelAppNode*>(item);
      const zorPoint2D p(node->rec.x, node->rec.y);
      const double m = Squared(p, r.centre);
      if (nearest == nullptr || m < best) nearest = node, best = m;
      if (m < double(w) * w + double(l) * l + 1 && StrictlyInside(p, r.pts)) {
        ++inside;
        if (nearestInside == nullptr || m < bestInside) nearestInside = node, bestInside = m;
      }
    }
    // Without a node in the cell the footing cannot be placed. It has not been handed to the model
    // yet, so it is deleted here.
    if (nearest == nullptr) {
      delete footing;
      continue;
    }
    V_qelAppNode* node = nearestInside != nullptr ? nearestInside : nearest;
    // When the footing is to be centred, ex and ey are left untouched. Otherwise the offset from
    // node to drawn centre is split along the footing's own axes, which is why the angle has to be
    // set before this.
    if (!(block.nCentre && inside == 1)) {
      double along = 0, across = 0;
      ProjectToAxis(r.centre.x - node->rec.x, r.centre.y - node->rec.y, footing->rec.ang, along, across);
      footing->rec.ex = along;
      footing->rec.ey = across;
    }
    placement.AddFootingToModel(footing, node->Getid(), nullptr, 0);
    footing->UpdateLinkedWalls();
  }
}

// ---- column piers ----

void clsImportDwg_ZD::Import(const std::vector<std::vector<zorPoint3D>>& lists, const ImportZDBlock& block) {
  m_pBlock = &block;
  if (!LoadPolygons(lists)) return;
  const zorRect2D extent = ModelExtent();
  m_polygonGrid.InitGrid(50000, 50000, extent, 10, 10);
  m_columnGrid.InitGrid(50000, 50000, extent, 10, 10);
  for (V_qelAppColumn* column : GroupMembersAs<V_qelAppColumn>(kKindPier))
    if (const auto* node = BlockAs<V_qelAppNode>(column->rec.idNode))
      m_columnGrid.AddPoint(zorPoint2D(node->rec.x, node->rec.y), column);
  // The order decides which pier a column keeps when several rectangles of a cell contain it,
  // since a later assignment replaces the earlier one. For areas of 0.36 and 1.0 m², kind 1
  // handles the larger first and the column ends with the smaller; other kinds end with the
  // larger.
  Classify(block.nKind == 1 ? 1 : 0);
  CreatePiers();
}

void clsImportDwg_ZD::CreatePiers() {
  const ImportZDBlock& block = *m_pBlock;
  for (const std::vector<int>& cell : m_sortedCells)
    for (int index : cell) {
      ImportPolygonRecord& r = m_records[std::size_t(index)];
      if (r.pts.size() < 3) continue;
      // Sorting comes before measuring because x and y are read from the first two sides and so
      // depend on which vertex comes first.
      zorMath::PolygonSort(r.pts.data(), static_cast<int>(r.pts.size()), 1, 4);
      if (r.row < 0 || r.done) continue;
      V_ClsData_Def_ZD pier;
      pier.kind = block.nKind;
      pier.h = block.nTotalH;
      // h1 carries the angle for kind 1 and the end height for the other kinds.
      pier.h1 = block.nKind == 1 ? block.nAngle : block.nEndH;
      // Sides are rounded to the nearest mm, so 599.6 becomes 600 and small drawing errors do not
      // produce separate definitions.
      pier.x = static_cast<int>(std::floor(r.pts[0].DistanceTo(r.pts[1]) + 0.5));
      pier.y = static_cast<int>(std::floor(r.pts[1].DistanceTo(r.pts[2]) + 0.5));
      w3nUniqueID defId;
      double sameAngle = 0;
      if (FindSameDefinitionWithAngle(kKindPier, &pier, defId, sameAngle) != 1) {
        auto* def = new V_ClsData_Def_ZD;
        def->CopyValues(pier);
        defId = GetDefinitionGroup(kKindPier, true)->Append(Db()->AddBlock(def));
      }
      AssignPierToColumn(pier, defId, r);
      r.done = 1;
    }
}

void clsImportDwg_ZD::AssignPierToColumn(const V_ClsData_Def_ZD& pier, const w3nUniqueID& defId,
                                         const ImportPolygonRecord& r) {
  // The nearest column strictly inside takes the pier.
  V_qelAppColumn* taker = nullptr;
  double best = 0;
  for (void* item : m_columnGrid.GetCell(r.row, r.column)) {
    auto* column = static_cast<V_qelAppColumn*>(item);
    const auto* node = BlockAs<V_qelAppNode>(column->rec.idNode);
    if (node == nullptr) continue;
    const zorPoint2D p(node->rec.x, node->rec.y);
    const double m = Squared(p, r.centre);
    // The distance test is a cheap filter ahead of the polygon test. A 600 x 800 pier admits nodes
    // up to about 1000 mm from the centre, while its corners lie only 500 mm away, so no inside
    // point is lost.
    if (m < double(pier.x) * pier.x + double(pier.y) * pier.y + 1 && StrictlyInside(p, r.pts) &&
        (taker == nullptr || m < best))
      taker = column, best = m;
  }
  if (taker == nullptr) return;
  const w3nDbGroup* defs = GetDefinitionGroup(kKindPier);
  taker->OpenforWrite(true, true);
  taker->rec.idPierDef = defId;
  // The column stores the definition's position in its group beside the id, or -1 when there is no
  // group.
  taker->rec.nPierDefNo = defs != nullptr ? defs->IndexOf(defId) : -1;
  taker->Close();
}
