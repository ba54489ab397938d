#include <algorithm>

#include "activearea.h"
#include "partnersearch.h"
#include "passes.h"
#include "passstorage.h"
#include "physics/polyseg.h"
#include "physics/settings.h"
#include "physics/solver.h"
#include "physics/verlet.h"
#include "physics/world.h"
#include "segmentcontact.h"
#include "stepstarts.h"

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

// How one particle meets one segment: as written, or swept from where it
// stood when the step began.
class SegmentContact {
public:
    SegmentContact(Verlet& v, detail::Friction friction, const detail::StepStarts* starts)
        : v_(v), friction_(friction), swept_(starts != nullptr) {
        if (swept_) start_ = starts->of(v);
    }

    void with(int32_t j) const {
        if (swept_) {
            detail::sweepwithsegment(v_, *polysegs[j], friction_, start_);
        } else {
            detail::collidewithsegment(v_, *polysegs[j], friction_);
        }
    }
    // The one cell whose segments are all the particle can meet wherever it
    // is in it: swept, the cell its way started in; else any.
    int32_t startcell(const detail::SegmentGrid& grid) const {
        return swept_ ? grid.cellof(start_) : anycell;
    }

    static constexpr int32_t anycell = -2;

private:
    Verlet& v_;
    detail::Friction friction_;
    bool swept_;
    Point start_;
};

// The reference: every segment.
struct EverySegment {
    const detail::StepStarts* starts;

    void collide(Verlet& v, detail::Friction friction) {
        const SegmentContact contact(v, friction, starts);
        const int32_t count = polysegcount;
        for (int32_t j = 0; j < count; ++j) contact.with(j);
    }
};

// The segments of the particle's cell, in registry order; the others' boxes
// do not hold it. When a contact moves it to another cell, the segments after
// the current one come from that cell. A swept particle whose way leaves its
// cell meets every later segment instead.
struct SegmentsOfCell {
    detail::SegmentGrid& grid;
    const detail::StepStarts* starts;

    void collide(Verlet& v, detail::Friction friction) {
        const SegmentContact contact(v, friction, starts);
        const int32_t startcell = contact.startcell(grid);
        int32_t last = -1;  // the last segment met
        int32_t cell = grid.cellof(v);
        while (cell != detail::SegmentGrid::nocell) {
            if (startcell != SegmentContact::anycell && startcell != cell) {
                for (int32_t j = last + 1; j < polysegcount; ++j) contact.with(j);
                return;
            }
            const int32_t now = collidewithin(cell, last, v, contact);
            if (now == cell) return;
            cell = now;
        }
    }

    // The cell's segments after `last`, until one moves the particle to
    // another cell; returns the cell it is in at the end.
    int32_t collidewithin(int32_t cell, int32_t& last, const Verlet& v,
                          const SegmentContact& contact) const {
        for (const int32_t* next = std::upper_bound(grid.begin(cell), grid.end(cell), last);
             next != grid.end(cell); ++next) {
            last = *next;
            const float x = v.X, y = v.Y;
            contact.with(last);
            if (v.X == x && v.Y == y) continue;
            const int32_t now = grid.cellof(v);
            if (now != cell) return now;
        }
        return cell;
    }
};

// Every particle through the chosen search.
void collidethroughsearch(detail::Friction friction, const detail::StepStarts* starts) {
    if (broadphase == Broadphase::direct) {
        EverySegment segments{starts};
        collideall(segments, friction);
    } else {
        detail::SegmentGrid& grid = detail::passstorage().segments;
        grid.build();
        SegmentsOfCell segments{grid, starts};
        collideall(segments, friction);
    }
}

}  // namespace

int32_t collidewithpolysegs(Verlet& v) {
    EverySegment{nullptr}.collide(v, detail::Friction::apply);
    return 0;
}

int32_t collidepolysegs() {
    collidethroughsearch(detail::Friction::apply, nullptr);
    return 0;
}

void detail::collidesegments(const StepContext& context) {
    collidethroughsearch(context.friction, context.starts);
}

}  // namespace physics
