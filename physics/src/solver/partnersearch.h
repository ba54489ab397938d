// How the passes find what to test: the contract that the grid searches and
// the direct walks share, so that a pass cannot tell which one it runs.
#pragma once

#include <cstdint>

#include "solver/friction.h"

namespace physics {
class Verlet;
}

namespace physics::detail {

// The particle pass takes each particle i in turn as q. Until then i is a
// partner for the ones taken before it; once taken it is nobody's partner.
template <class Search>
concept PartnerSearch = requires(Search search, int32_t i, Verlet& q, Friction friction) {
    // Particle i's turn comes: a search that pairs copies brings its record
    // up to date.
    search.current(i);
    // Particle i, still a partner for later ones, moved outside a pairing.
    search.moved(i);
    // Particle i is being taken as q.
    search.taken(i);
    // collidepair(q, p, friction) for every partner p that can touch q when
    // its turn comes, in increasing position; the others could change nothing.
    search.pair(q, friction);
    // The pass is over: every record is up to date again.
    search.finish();
};

// The segment pass meets each particle with the segments it may touch.
template <class Search>
concept SegmentSearch = requires(Search search, Verlet& v, Friction friction) {
    // collidewithsegment(v, s, friction) for every segment s whose box can
    // hold v when its turn comes, in increasing position.
    search.collide(v, friction);
};

}  // namespace physics::detail
