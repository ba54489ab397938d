// A uniform grid: cells of one size laid from an origin, numbered row after
// row, and lists of the items filed in them. The particle grid, the segment
// grid and the parallel solver's pair search all turn their coordinates into
// cells here, so a coordinate lands in the same cell in each.
//
// Every coordinate has a cell: one beyond an edge, infinite or not, is held
// in the edge cell, and one that is not a number is taken as the first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace physics::detail {

// Columns left to right and rows top to bottom, both ends included.
struct CellRange {
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
};

// A range holding no cell, for an item that is filed nowhere.
inline constexpr CellRange nocells{0, 0, -1, -1};

class UniformGrid {
public:
    // `columns` by `rows` cells, each `width` by `height`, the first with its
    // top left corner at the origin.
    void shape(double originx, double originy, double width, double height, int32_t columns,
               int32_t rows) {
        originx_ = originx;
        originy_ = originy;
        inversewidth_ = 1.0 / width;
        inverseheight_ = 1.0 / height;
        columns_ = columns;
        rows_ = rows;
    }

    int32_t columns() const { return columns_; }
    int32_t rows() const { return rows_; }

    int32_t column(double x) const { return cellindex((x - originx_) * inversewidth_, columns_); }
    int32_t row(double y) const { return cellindex((y - originy_) * inverseheight_, rows_); }
    int32_t cellat(int32_t column, int32_t row) const { return row * columns_ + column; }
    int32_t cellof(double x, double y) const { return cellat(column(x), row(y)); }
    // The cells a box reaches; every point inside the box lies in one of them.
    CellRange cellsof(double left, double top, double right, double bottom) const {
        return {column(left), row(top), column(right), row(bottom)};
    }

    // Files items 0 .. count - 1, each in every cell of rangeof(item), so
    // that each cell lists its items in increasing order.
    template <class RangeOf>
    void fill(int32_t count, RangeOf rangeof);
    // The items of a cell, as filled.
    const int32_t* begin(int32_t cell) const { return items_.data() + start_[cell]; }
    const int32_t* end(int32_t cell) const { return items_.data() + start_[cell + 1]; }

private:
    // A coordinate in cells, held to 0 .. count - 1. Monotone in the
    // coordinate, so a range of coordinates maps onto a range of cells.
    static int32_t cellindex(double cells, int32_t count) {
        if (!(cells >= 1.0)) return 0;
        if (cells >= count - 1) return count - 1;
        return static_cast<int32_t>(cells);  // truncation is the floor here
    }

    // Calls visit(cell, item) for every cell of every item's range, item by item.
    template <class RangeOf, class Visit>
    void forcells(int32_t count, RangeOf& rangeof, Visit visit) const {
        for (int32_t item = 0; item < count; ++item) {
            const CellRange r = rangeof(item);
            for (int32_t y = r.top; y <= r.bottom; ++y) {
                for (int32_t x = r.left; x <= r.right; ++x) visit(cellat(x, y), item);
            }
        }
    }

    double originx_ = 0.0;
    double originy_ = 0.0;
    double inversewidth_ = 0.0;
    double inverseheight_ = 0.0;
    int32_t columns_ = 0;
    int32_t rows_ = 0;
    std::vector<int32_t> start_;  // where each cell's list begins in items_
    std::vector<int32_t> items_;  // the lists, one after another
    std::vector<int32_t> next_;   // where the next item of each cell goes while filling
};

// Counts each cell's items, lays the lists out one after another, then fills
// them in item order.
template <class RangeOf>
void UniformGrid::fill(int32_t count, RangeOf rangeof) {
    const size_t cells = static_cast<size_t>(columns_) * rows_;
    start_.assign(cells + 1, 0);
    forcells(count, rangeof, [this](int32_t cell, int32_t) { ++start_[cell + 1]; });
    for (size_t cell = 1; cell <= cells; ++cell) start_[cell] += start_[cell - 1];
    items_.resize(static_cast<size_t>(start_.back()));
    next_.assign(start_.begin(), start_.end() - 1);
    forcells(count, rangeof, [this](int32_t cell, int32_t item) { items_[next_[cell]++] = item; });
}

}  // namespace physics::detail
