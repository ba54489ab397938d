// A uniform grid over some of the particles, for finding the ones near a
// point quickly. The grid only narrows the search: it hands out every member
// within a given reach of a point on both axes, and maybe a few more, and
// follows its members as they move. Points beyond the grid's edge are held in
// its edge cells, which keeps that promise.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "partnerstate.h"
#include "uniformgrid.h"

namespace physics::detail {

class ParticleGrid {
public:
    // Fills the grid with the `members`, particle i at (states[i].X,
    // states[i].Y), in cells of about `cellsize`. A member whose position is
    // not finite is filed by the first place() that finds it finite.
    void build(const std::vector<PartnerState>& states, const std::vector<int32_t>& members,
               double cellsize);

    // Follows member i to (x, y) (out of the grid while that is not finite).
    void place(int32_t i, float x, float y);
    // Takes member i out of the grid for good.
    void remove(int32_t i);
    // Appends to `out` every member above position `after` whose centre lies
    // less than `reach` from (x, y) on both axes.
    void gather(float x, float y, double reach, int32_t after, std::vector<int32_t>& out) const;

private:
    static constexpr int32_t nocell = -1;
    static constexpr int32_t none = -1;  // no entry; also the index of an arrival that left

    // A member's centre as the grid last saw it, so a search reads no
    // particle records.
    struct Entry {
        float x;
        float y;
        int32_t index;  // the member, or `none` once it has left an arrival
    };

    // Where a member's entry is. Entries are numbered through the filed ones
    // first, then the arrivals since they were filed.
    struct Slot {
        int32_t cell = nocell;
        int32_t entry = none;
    };

    int32_t cellof(float x, float y) const;
    Entry& entryof(const Slot& slot);
    void leave(int32_t i);
    // Files every entry in `pending_` cell by cell and forgets the arrivals.
    void file();
    // Files the entries again once the arrivals without room are many, so
    // that searches read mostly the cells' own runs.
    void tidy();

    UniformGrid grid_;
    // Cell c's entries are filed_[start_[c] .. start_[c] + count_[c]), with
    // room up to start_[c + 1] for members that arrive, cell after cell in
    // row order. A member that leaves a cell is replaced by the cell's last
    // entry, so a search reads members only; the room holds `none` entries.
    std::vector<int32_t> start_;
    std::vector<int32_t> count_;
    std::vector<Entry> filed_;
    // Arrivals at a cell with no room left: a list per cell, newest first,
    // and a count per row so that a search skips rows without any.
    std::vector<Entry> arrivals_;
    std::vector<int32_t> nextarrival_;
    std::vector<int32_t> firstarrival_;
    std::vector<int32_t> arrivalsinrow_;
    std::vector<Slot> slots_;  // one per particle
    int32_t members_ = 0;      // entries in use
    // Entries with their cells, waiting to be filed, and where the next
    // entry of each cell goes while they are.
    std::vector<std::pair<int32_t, Entry>> pending_;
    std::vector<int32_t> nextfree_;
};

}  // namespace physics::detail
