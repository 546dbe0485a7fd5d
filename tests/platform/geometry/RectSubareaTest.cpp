// The cell grid: cell counts and sizes from the extent, home cells, the widened neighbours an item reaches.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "geometry/azorRectSubareaBase.h"

namespace {

// Cells (row, column) whose list holds item.
std::set<std::pair<int, int>> CellsOf(const azorRectSubareaBase& g, void* item) {
    std::set<std::pair<int, int>> cells;
    for (int i = 0; i < g.GetRows(); ++i)
        for (int j = 0; j < g.GetColumns(); ++j)
            for (void* p : g.GetCell(i, j))
                if (p == item) cells.insert({i, j});
    return cells;
}

}  // namespace

TEST(RectSubarea, CountsFromWidthAndHeightWithWholeMillimetreCells) {
    struct Case {
        double x1, y1, cellX, cellY;
        int rows, columns;
        double width, height;
    } cases[] = {
        // rows = ⌊250000 / 100000⌋ = 2 from the width, columns = ⌊100000 / 100000⌋ = 1 from the height;
        // cell width 250000 / 1, height 100000 / 2.
        {250000, 100000, 100000, 100000, 2, 1, 250000, 50000},
        // Smaller than one cell: one cell of the whole extent.
        {12000, 12000, 100000, 100000, 1, 1, 12000, 12000},
        // ⌊1000.7 / 300⌋ = 3 rows, 1 column: width ⌊1000.7⌋ = 1000, height ⌊500 / 3⌋ = 166.
        {1000.7, 500, 300, 300, 3, 1, 1000, 166},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x1);
        azorRectSubareaBase g;
        EXPECT_EQ(g.InitGrid(c.cellX, c.cellY, zorRect2D({0, 0}, {c.x1, c.y1}), 10, 10), 1);
        EXPECT_EQ(g.GetRows(), c.rows);
        EXPECT_EQ(g.GetColumns(), c.columns);
        EXPECT_EQ(g.GetCellWidth(), c.width);
        EXPECT_EQ(g.GetCellHeight(), c.height);
        // Cell (0, 0) is the top left one, widened by the margins.
        EXPECT_EQ(g.GetCellRect(0, 0).minPt.x, -10);
        EXPECT_EQ(g.GetCellRect(0, 0).maxPt.y, c.y1 + 10);
        EXPECT_EQ(g.GetCellRect(0, 0).minPt.y, c.y1 - c.height - 10);
    }
}

TEST(RectSubarea, ItemsReachTheWidenedNeighbours) {
    // 3 × 3 cells of 100 mm over (0, 0)-(300, 300), margins 10 mm.
    azorRectSubareaBase g;
    g.InitGrid(100, 100, zorRect2D({0, 0}, {300, 300}), 10, 10);
    struct Case {
        zorPoint2D p;
        int row, column;
        std::set<std::pair<int, int>> cells;
    } cases[] = {
        {{150, 150}, 1, 1, {{1, 1}}},                                  // mid cell, 40 mm from every border
        {{105, 195}, 1, 1, {{0, 0}, {0, 1}, {1, 0}, {1, 1}}},          // near the top left corner of (1, 1)
        {{105, 250}, 0, 1, {{0, 0}, {0, 1}}},                          // near the left border of (0, 1)
        {{300, 0}, 2, 2, {{2, 2}}},                                    // the extent's corner: the last cell
        {{-5, 150}, 1, 0, {{1, 0}}},                                   // in the margin beyond the extent
    };
    int tag[5];
    for (int k = 0; k < 5; ++k) {
        const Case& c = cases[k];
        SCOPED_TRACE(k);
        int row = 9, column = 9;
        EXPECT_EQ(g.AddPoint(c.p, &tag[k], row, column), 1);
        EXPECT_EQ(row, c.row);
        EXPECT_EQ(column, c.column);
        EXPECT_EQ(CellsOf(g, &tag[k]), c.cells);
        EXPECT_EQ(g.GetCell(c.row, c.column).back(), &tag[k]);  // appended in order
    }
    // Beyond the margins, or a grid without cells: nothing filed.
    int row = 9, column = 9, other = 0;
    EXPECT_EQ(g.AddPoint({-11, 150}, &other, row, column), 0);
    EXPECT_EQ(row, -1);
    EXPECT_EQ(column, -1);
    EXPECT_TRUE(CellsOf(g, &other).empty());
    azorRectSubareaBase empty;
    EXPECT_EQ(empty.AddPoint({0, 0}, &other), 0);
    EXPECT_TRUE(empty.GetCell(0, 0).empty());
    EXPECT_EQ(empty.GetCellWidth(), 30);
    // A new grid drops the earlier items.
    g.InitGrid(100, 100, zorRect2D({0, 0}, {300, 300}), 10, 10);
    EXPECT_TRUE(g.GetCell(1, 1).empty());
}
