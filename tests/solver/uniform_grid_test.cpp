// The uniform grid under the particle grid, the segment grid and the
// parallel solver's pair search: which cell a coordinate falls in, at and
// past every edge, and the lists it files items in.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "solver/uniformgrid.h"

using physics::detail::CellRange;
using physics::detail::nocells;
using physics::detail::UniformGrid;

namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr double notanumber = std::numeric_limits<double>::quiet_NaN();

// 5 columns of 4 from x = 10, 3 rows of 2 from y = -20: the axes differ in
// every respect, so a swapped one shows.
UniformGrid fivebythree() {
    UniformGrid grid;
    grid.shape(10.0, -20.0, 4.0, 2.0, 5, 3);
    return grid;
}

std::vector<int32_t> itemsof(const UniformGrid& grid, int32_t cell) {
    return {grid.begin(cell), grid.end(cell)};
}

TEST(UniformGrid, EveryCoordinateHasACellHeldToTheEdges) {
    struct Case {
        const char* what;
        double coordinate;
        int32_t column;  // the coordinate as an x
        int32_t row;     // the coordinate as a y
    };
    const Case cases[] = {
        {"far below", -1e300, 0, 0},
        {"minus infinity", -infinity, 0, 0},
        {"not a number", notanumber, 0, 0},
        {"a cell below the first row", -21.0, 0, 0},
        {"the first row's top", -20.0, 0, 0},
        {"just above the second row", std::nextafter(-18.0, -infinity), 0, 0},
        {"the second row's top", -18.0, 0, 1},
        {"the last row's top", -16.0, 0, 2},
        {"past the last row", -10.0, 0, 2},
        {"below the origin's column", 9.0, 0, 2},
        {"the origin's column", 10.0, 0, 2},
        {"just before the second column", std::nextafter(14.0, -infinity), 0, 2},
        {"the second column", 14.0, 1, 2},
        {"inside the fourth column", 25.9, 3, 2},
        {"the last column", 26.0, 4, 2},
        {"past the last column", 31.0, 4, 2},
        {"the largest float", std::numeric_limits<float>::max(), 4, 2},
        {"far beyond", 1e300, 4, 2},
        {"plus infinity", infinity, 4, 2},
    };
    const UniformGrid grid = fivebythree();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(grid.column(c.coordinate), c.column);
        EXPECT_EQ(grid.row(c.coordinate), c.row);
        EXPECT_EQ(grid.cellof(c.coordinate, c.coordinate), c.row * 5 + c.column);
    }
}

// The cell of a number is its distance from the origin in cells, rounded
// down and held to the grid; each side of every cell border is checked.
TEST(UniformGrid, ACellIsTheFloorOfTheDistanceInCellsHeldToTheGrid) {
    const UniformGrid grid = fivebythree();
    const auto expected = [](double x, double origin, double size, int32_t count) {
        const double cells = std::floor((x - origin) * (1.0 / size));
        return static_cast<int32_t>(std::clamp(cells, 0.0, count - 1.0));
    };
    for (double border = -40.0; border <= 60.0; border += 1.0) {
        for (double x : {std::nextafter(border, -infinity), border,
                         std::nextafter(border, infinity), border + 0.5}) {
            EXPECT_EQ(grid.column(x), expected(x, 10.0, 4.0, 5)) << x;
            EXPECT_EQ(grid.row(x), expected(x, -20.0, 2.0, 3)) << x;
        }
    }
}

TEST(UniformGrid, AGridOfOneCellHoldsEverything) {
    UniformGrid grid;
    grid.shape(0.0, 0.0, 1.0, 1.0, 1, 1);
    for (double x : {-infinity, -5.0, 0.0, 0.5, 1.0, 7.0, infinity, notanumber}) {
        EXPECT_EQ(grid.cellof(x, x), 0) << x;
    }
}

TEST(UniformGrid, ABoxReachesTheCellsOfItsCornersHeldToTheGrid) {
    const UniformGrid grid = fivebythree();
    const CellRange inside = grid.cellsof(15.0, -19.0, 23.0, -17.5);
    EXPECT_EQ(inside.left, 1);
    EXPECT_EQ(inside.top, 0);
    EXPECT_EQ(inside.right, 3);
    EXPECT_EQ(inside.bottom, 1);
    const CellRange beyond = grid.cellsof(-infinity, -1e9, 1e9, infinity);
    EXPECT_EQ(beyond.left, 0);
    EXPECT_EQ(beyond.top, 0);
    EXPECT_EQ(beyond.right, 4);
    EXPECT_EQ(beyond.bottom, 2);
}

// Filled twice in the same storage, so that nothing of the first filling
// may be left in the second.
TEST(UniformGrid, FilesEachItemInEveryCellOfItsRangeInIncreasingOrder) {
    UniformGrid grid;
    grid.shape(0.0, 0.0, 1.0, 1.0, 3, 2);
    const std::vector<CellRange> first = {
        {0, 0, 2, 1},  // every cell
        nocells,
        {1, 0, 2, 1},  // the right two columns
        {0, 1, 0, 1},  // the bottom left cell alone
    };
    grid.fill(4, [&first](int32_t item) { return first[item]; });
    const std::vector<std::vector<int32_t>> firstlists = {{0},    {0, 2}, {0, 2},
                                                          {0, 3}, {0, 2}, {0, 2}};
    for (int32_t cell = 0; cell < 6; ++cell) {
        EXPECT_EQ(itemsof(grid, cell), firstlists[cell]) << "cell " << cell;
    }

    const std::vector<CellRange> second = {nocells, {2, 1, 2, 1}};
    grid.fill(2, [&second](int32_t item) { return second[item]; });
    for (int32_t cell = 0; cell < 6; ++cell) {
        EXPECT_EQ(itemsof(grid, cell), cell == 5 ? std::vector<int32_t>{1} : std::vector<int32_t>{})
            << "cell " << cell;
    }
}

}  // namespace
