#include "physics/step.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "physics/settings.h"
#include "physics/solver.h"
#include "physics/verlet.h"
#include "physics/world.h"
#include "solver/passes.h"
#include "solver/passstorage.h"
#include "solver/passtimer.h"

namespace physics {

namespace {

using detail::timed;

// Calls work(begin, end) over every registered particle: on this thread, or
// a block at a time on the parallel solver's threads when it steps. Each
// particle's work must be its own.
template <class Work>
void eachparticle(Work work) {
    if (solver != Solver::parallel) {
        work(0, verletcount);
        return;
    }
    detail::inblocks(detail::passstorage().parallel.workers(), verletcount,
                     detail::particlesperblock, work);
}

// Where every particle stands now, for the segment pass's sweep; null when
// the segments are not swept.
const detail::StepStarts* recordstarts() {
    if (sweepsegments == 0) return nullptr;
    detail::StepStarts& starts = detail::passstorage().starts;
    starts.resize();
    eachparticle([&starts](int32_t begin, int32_t end) { starts.record(begin, end); });
    return &starts;
}

// The written step: the three passes, then the contact passes after the
// first. The parallel solver runs the same model in its own order.
void onestep(const std::optional<detail::Motion>& part) {
    const detail::StepContext first{detail::Friction::apply, recordstarts(), part};
    detail::StepContext again = first;
    again.friction = detail::Friction::skip;
    if (solver == Solver::parallel) {
        detail::passstorage().parallel.part(first, again);
        return;
    }

    timed(steptimes.particles, [&] { detail::integrateandpair(first); });
    timed(steptimes.constraints, [] { relaxconstraints(); });
    timed(steptimes.segments, [&] { detail::collidesegments(first); });
    for (int32_t pass = 1; pass < std::min(contactpasses, maxcontactpasses); ++pass) {
        timed(steptimes.particles, [&] { detail::pairagain(again); });
        timed(steptimes.segments, [&] { detail::collidesegments(again); });
    }
}

// Every moving particle's velocity multiplied by `factor`, through its
// previous position.
void scalevelocities(double factor) {
    eachparticle([factor](int32_t begin, int32_t end) {
        for (int32_t i = begin; i < end; ++i) {
            Verlet& v = *verlets[i];
            if (v.active == 0) continue;
            v.OX = static_cast<float>(v.X - (static_cast<double>(v.X) - v.OX) * factor);
            v.OY = static_cast<float>(v.Y - (static_cast<double>(v.Y) - v.OY) * factor);
            v.VX = static_cast<float>(v.VX * factor);
            v.VY = static_cast<float>(v.VY * factor);
        }
    });
}

// Gravity and damping in units of one of `parts`, so that the parts together
// move as one step would.
detail::Motion partof(int32_t parts) {
    const double squared = static_cast<double>(parts) * parts;
    return {static_cast<float>(gravityx / squared), static_cast<float>(gravityy / squared),
            static_cast<float>(std::pow(static_cast<double>(damping), 1.0 / parts))};
}

// For the length of one step split into `parts`: velocities in units of a
// part; the step's own units come back at the end, whatever happens.
class VelocitiesInParts {
public:
    explicit VelocitiesInParts(int32_t parts) : parts_(parts) { scalevelocities(1.0 / parts); }
    ~VelocitiesInParts() { scalevelocities(parts_); }
    VelocitiesInParts(const VelocitiesInParts&) = delete;
    VelocitiesInParts& operator=(const VelocitiesInParts&) = delete;

private:
    int32_t parts_;
};

}  // namespace

int32_t stepphysics(int32_t n) {
    steptimes = {};
    for (int32_t step = 0; step < n; ++step) {
        const int32_t parts = std::clamp(substeps, 1, maxsubsteps);
        if (solver == Solver::parallel) detail::passstorage().parallel.beginstep(parts);
        if (parts <= 1) {
            onestep(std::nullopt);
            continue;
        }
        const detail::Motion part = partof(parts);
        const VelocitiesInParts inparts(parts);
        for (int32_t i = 0; i < parts; ++i) onestep(part);
    }
    return 0;
}

}  // namespace physics
