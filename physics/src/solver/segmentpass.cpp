#include "solver/segmentpass.h"

#include <algorithm>

#include "physics/polyseg.h"
#include "physics/settings.h"
#include "physics/solver.h"
#include "physics/verlet.h"
#include "physics/world.h"
#include "solver/activearea.h"
#include "solver/particleturn.h"
#include "solver/partnersearch.h"
#include "solver/segmentcontact.h"
#include "solver/segmentgrid.h"
#include "solver/sequentialsolver.h"
#include "solver/stepstarts.h"
#include "workers/blocks.h"
#include "workers/workers.h"

namespace physics {

namespace {

// Every moving particle of [begin, end) that is awake is clamped; those
// inside the active area and not ghosts then meet the segments, in registry
// order. Which segments a particle is tested against is the Segments'
// business.
template <detail::SegmentSearch Segments>
void collideall(const detail::StepContext& context, Segments& segments, detail::Friction friction,
                int32_t begin, int32_t end) {
    const detail::SleepState* const sleep = context.sleep;
    for (int32_t i = begin; i < end; ++i) {
        if (detail::asleep(sleep, i)) continue;
        Verlet& v = *verlets[i];
        if (!detail::moves(v)) continue;
        clamptobounds(v);
        if (detail::insideactivearea(v) && v.ghost == 0) segments.collide(v, friction);
    }
}

// How one particle meets one segment: by the segment contact, or swept from
// where it stood when the step (or its part) began, given `starts`.
class SegmentContact {
public:
    SegmentContact(Verlet& v, detail::Friction friction, const detail::StepStarts* starts,
                   detail::Recording recording)
        : v_(v), friction_(friction), recording_(recording), swept_(starts != nullptr) {
        if (swept_) start_ = starts->of(v);
    }

    void with(int32_t j) const {
        if (swept_) {
            detail::sweepwithsegment(v_, *polysegs[j], friction_, start_, recording_);
        } else {
            detail::collidewithsegment(v_, *polysegs[j], friction_, recording_);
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
    detail::Recording recording_;
    bool swept_;
    Point start_;
};

// The reference: every segment.
struct EverySegment {
    const detail::StepStarts* starts;
    detail::Recording recording;

    void collide(Verlet& v, detail::Friction friction) const {
        const SegmentContact contact(v, friction, starts, recording);
        const int32_t count = polysegcount;
        for (int32_t j = 0; j < count; ++j) contact.with(j);
    }
};

// The segments of the particle's cell, in registry order; the others' boxes
// do not hold it. When a contact moves it to another cell, the segments after
// the current one come from that cell. A swept particle whose way leaves its
// cell meets every later segment instead.
struct SegmentsOfCell {
    const detail::SegmentGrid& grid;
    const detail::StepStarts* starts;
    detail::Recording recording;

    void collide(Verlet& v, detail::Friction friction) const {
        const SegmentContact contact(v, friction, starts, recording);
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
    // another cell; returns the cell it is in at the end, `last` naming the
    // last segment met.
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

// Every moving particle through the context's search, the particles split
// into ranges by `split(work on a range)`. The grid is filed once for all.
template <class Split>
void collidethroughsearch(const detail::StepContext& context, detail::Friction friction,
                          detail::Recording recording, Split split) {
    const auto throughall = [&](const auto& segments) {
        split([&](int32_t begin, int32_t end) {
            collideall(context, segments, friction, begin, end);
        });
    };
    if (context.broadphase == Broadphase::direct) {
        throughall(EverySegment{context.starts, recording});
    } else {
        context.segmentgrid->build();
        throughall(SegmentsOfCell{*context.segmentgrid, context.starts, recording});
    }
}

}  // namespace

int32_t collidewithpolysegs(Verlet& v) {
    EverySegment{nullptr, detail::Recording::kept}.collide(v, detail::Friction::apply);
    return 0;
}

void detail::SequentialSolver::collidesegments(const StepContext& context, Friction friction) {
    collidethroughsearch(context, friction, Recording::kept,
                         [](const auto& collide) { collide(0, verletcount); });
}

// Each particle meets the segments on its own, so the blocks may run in any
// order on any thread; only the intersection values would depend on it, and
// they are left alone.
void detail::collidesegmentsonworkers(const StepContext& context, Friction friction) {
    collidethroughsearch(context, friction, Recording::skipped, [&context](const auto& collide) {
        inblocks(*context.workers, verletcount, particlesperblock, collide);
    });
}

}  // namespace physics
