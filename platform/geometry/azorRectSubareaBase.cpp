#include "geometry/azorRectSubareaBase.h"

#include <algorithm>
#include <cmath>

namespace zorZiv {

int azorRectSubareaBase::InitGrid(double cellX, double cellY, const zorRect2D& extent, double marginX, double marginY) {
    m_extent = extent;
    m_marginX = marginX;
    m_marginY = marginY;
    const double width = extent.maxPt.x - extent.minPt.x, height = extent.maxPt.y - extent.minPt.y;
    // The row count comes from the width and the column count from the height; the cells tile the
    // extent either way.
    m_rows = cellX > 0.0 ? std::max(1, static_cast<int>(width / cellX)) : 1;
    m_columns = cellY > 0.0 ? std::max(1, static_cast<int>(height / cellY)) : 1;
    m_cellWidth = std::trunc(width / m_columns);
    m_cellHeight = std::trunc(height / m_rows);
    const double left = extent.minPt.x, top = extent.maxPt.y;
    m_cells.assign(static_cast<size_t>(m_rows) * m_columns, zorRect2D());
    m_items.assign(m_cells.size(), {});
    for (int i = 0; i < m_rows; ++i)
        for (int j = 0; j < m_columns; ++j)
            m_cells[Index(i, j)] = zorRect2D({left + j * m_cellWidth - marginX, top - (i + 1) * m_cellHeight - marginY},
                                             {left + (j + 1) * m_cellWidth + marginX, top - i * m_cellHeight + marginY});
    return 1;
}

int azorRectSubareaBase::AddPoint(const zorPoint2D& point, void* item) {
    int row = -1, column = -1;
    return AddPoint(point, item, row, column);
}

int azorRectSubareaBase::AddPoint(const zorPoint2D& point, void* item, int& row, int& column) {
    row = column = -1;
    if (m_cells.empty()) return 0;
    if (point.x < m_extent.minPt.x - m_marginX || point.x > m_extent.maxPt.x + m_marginX ||
        point.y < m_extent.minPt.y - m_marginY || point.y > m_extent.maxPt.y + m_marginY)
        return 0;
    // A point in the margins beyond the extent goes to the border cell; an extent narrower than 1 mm has
    // cells of size 0, which put everything in the first row or column.
    auto place = [](double offset, double size, int n) {
        return size > 0.0 ? std::clamp(static_cast<int>(std::floor(offset / size)), 0, n - 1) : 0;
    };
    const int j = place(point.x - m_extent.minPt.x, m_cellWidth, m_columns);
    const int i = place(m_extent.maxPt.y - point.y, m_cellHeight, m_rows);
    m_items[Index(i, j)].push_back(item);
    for (int r = std::max(0, i - 1); r <= std::min(m_rows - 1, i + 1); ++r)
        for (int c = std::max(0, j - 1); c <= std::min(m_columns - 1, j + 1); ++c)
            if ((r != i || c != j) && m_cells[Index(r, c)].PtAtQuarant(point) == 0) m_items[Index(r, c)].push_back(item);
    row = i;
    column = j;
    return 1;
}

const std::vector<void*>& azorRectSubareaBase::GetCell(int row, int column) const {
    static const std::vector<void*> none;
    if (row < 0 || row >= m_rows || column < 0 || column >= m_columns) return none;
    return m_items[Index(row, column)];
}

}  // namespace zorZiv
