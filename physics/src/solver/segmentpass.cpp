#include <algorithm>

#include "activearea.h"
#include "contactpasses.h"
#include "gridsearches.h"
#include "partnersearch.h"
#include "physics/polyseg.h"
#include "physics/settings.h"
#include "physics/solver.h"
#include "physics/verlet.h"
#include "physics/world.h"
#include "segmentcontact.h"

namespace physics {

namespace {

// Every particle whose `active` is 1 is clamped; those inside the active
// area and not ghosts then meet the segments, in registry order. Which
// segments a particle is tested against is the Segments' business.
template <detail::SegmentSearch Segments>
void collideall(Segments& segments, detail::Friction friction) {
    const int32_t count = verletcount;
    for (int32_t i = 0; i < count; ++i) {
        Verlet& v = *verlets[i];
        if (v.active != 1) continue;
        clamptobounds(v);
        if (detail::insideactivearea(v) && v.ghost == 0) segments.collide(v, friction);
    }
}

// The reference: every segment.
struct EverySegment {
    void collide(Verlet& v, detail::Friction friction) {
        const int32_t count = polysegcount;
        for (int32_t j = 0; j < count; ++j) detail::collidewithsegment(v, *polysegs[j], friction);
    }
};

// The segments of the particle's cell, in registry order; the others' boxes
// do not hold it. When a contact moves it to another cell, the segments after
// the current one come from that cell.
struct SegmentsOfCell {
    detail::SegmentGrid& grid;

    void collide(Verlet& v, detail::Friction friction) {
        int32_t cell = grid.cellof(v);
        if (cell == detail::SegmentGrid::nocell) return;
        const int32_t* next = grid.begin(cell);
        while (next != grid.end(cell)) {
            const int32_t j = *next++;
            const float x = v.X, y = v.Y;
            detail::collidewithsegment(v, *polysegs[j], friction);
            if (v.X == x && v.Y == y) continue;
            const int32_t now = grid.cellof(v);
            if (now == cell) continue;
            cell = now;
            if (cell == detail::SegmentGrid::nocell) return;
            next = std::upper_bound(grid.begin(cell), grid.end(cell), j);
        }
    }
};

// Every particle through the chosen search.
void collidethroughsearch(detail::Friction friction) {
    if (broadphase == Broadphase::direct) {
        EverySegment segments;
        collideall(segments, friction);
    } else {
        detail::SegmentGrid& grid = detail::gridsearches().segments;
        grid.build();
        SegmentsOfCell segments{grid};
        collideall(segments, friction);
    }
}

}  // namespace

int32_t collidewithpolysegs(Verlet& v) {
    EverySegment().collide(v, detail::Friction::apply);
    return 0;
}

int32_t collidepolysegs() {
    collidethroughsearch(detail::Friction::apply);
    return 0;
}

void detail::collidesegmentsagain() {
    collidethroughsearch(Friction::skip);
}

}  // namespace physics
