// The movers of a step (sleepstate.h) filed in a grid, so that each
// particle meets only the few that may be near it: a step may have
// thousands, one for every particle an application removed since the last.
#pragma once

#include <cstdint>
#include <vector>

#include "sleep/sleepstate.h"
#include "solver/uniformgrid.h"

namespace physics {
class Verlet;
}

namespace physics::detail {

class MoverGrid {
public:
    // Files every mover whose way is finite, each in the cells its box
    // reaches once grown by `reach`, the most a particle's nearness reaches.
    void file(const std::vector<Mover>& movers, double reach);
    // Whether v comes within a quarter of its radius of touching a mover.
    bool near(const Verlet& v) const;

private:
    struct Box {
        double left;
        double top;
        double right;
        double bottom;
    };

    const std::vector<Mover>* movers_ = nullptr;
    std::vector<Box> boxes_;
    std::vector<CellRange> ranges_;
    UniformGrid grid_;
};

// How far past touching a particle counts as near, in its radii: the room
// the parallel solver's pair search leaves for a step's pushes.
inline constexpr double nearshare = 0.25;

}  // namespace physics::detail
