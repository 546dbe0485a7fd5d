#pragma once
// Cell grid over a plan extent: items filed by plan point, each cell widened by margins so that an item
// near a cell border also sits in the neighbouring cells it reaches.
#include <vector>

#include "geometry/zorZiv.h"

namespace zorZiv {

/// Rows × columns of rectangular cells over an extent; each cell keeps the items added at points it holds.
class azorRectSubareaBase {
public:
    virtual ~azorRectSubareaBase() = default;

    /// Lays the cells over extent: rows = max(1, ⌊width / cellX⌋), columns = max(1, ⌊height / cellY⌋),
    /// cell width ⌊width / columns⌋, cell height ⌊height / rows⌋ (mm); every cell widened by marginX and
    /// marginY on each side. Earlier cells and items are dropped. Returns 1.
    int InitGrid(double cellX, double cellY, const zorRect2D& extent, double marginX, double marginY);
    /// Files item in the home cell of point and in each neighbouring cell whose widened rectangle holds the
    /// point. Returns 1; 0 (nothing filed) without cells or for a point beyond the extent and its margins.
    virtual int AddPoint(const zorPoint2D& point, void* item);
    /// The same, giving the home cell's row and column (−1, −1 when nothing was filed).
    int AddPoint(const zorPoint2D& point, void* item, int& row, int& column);

    /// Items of cell (row from the top, column from the left); empty outside the grid.
    const std::vector<void*>& GetCell(int row, int column) const;
    /// Widened rectangle of a cell (row and column inside the grid).
    const zorRect2D& GetCellRect(int row, int column) const { return m_cells[Index(row, column)]; }
    int GetRows() const { return m_rows; }
    int GetColumns() const { return m_columns; }
    double GetCellWidth() const { return m_cellWidth; }
    double GetCellHeight() const { return m_cellHeight; }
    const zorRect2D& GetExtent() const { return m_extent; }

protected:
    int Index(int row, int column) const { return column + row * m_columns; }

    std::vector<zorRect2D> m_cells;             // widened cell rectangles, rows × columns
    std::vector<std::vector<void*>> m_items;    // cell contents, rows × columns
    int m_rows = 0;
    int m_columns = 0;
    double m_cellHeight = 30.0;  // whole mm
    double m_cellWidth = 30.0;   // whole mm
    zorRect2D m_extent;
    double m_marginX = 0.0, m_marginY = 0.0;  // mm
};

}  // namespace zorZiv

using zorZiv::azorRectSubareaBase;
