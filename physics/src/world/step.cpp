#include "physics/step.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "physics/settings.h"
#include "physics/solver.h"
#include "physics/verlet.h"
#include "physics/world.h"
#include "solver/contactpasses.h"
#include "solver/gridsearches.h"

namespace physics {

namespace {

using Clock = std::chrono::steady_clock;

// Milliseconds from `start` to now, added to `total`; now is returned.
Clock::time_point addelapsed(Clock::time_point start, double& total) {
    const Clock::time_point now = Clock::now();
    total += std::chrono::duration<double, std::milli>(now - start).count();
    return now;
}

// The written step: the three passes, then the contact passes after the first.
void onestep() {
    Clock::time_point mark = Clock::now();
    detail::StepStarts* starts = nullptr;
    if (sweepsegments != 0) {
        starts = &detail::gridsearches().starts;
        starts->record();
    }
    updateverlets();  // integrate, keep inside the bounds, separate particles
    mark = addelapsed(mark, steptimes.particles);
    relaxconstraints();  // pull linked particles back to their rest lengths
    mark = addelapsed(mark, steptimes.constraints);
    detail::collidesegments(detail::Friction::apply, starts);  // keep particles off the segments
    mark = addelapsed(mark, steptimes.segments);
    for (int32_t pass = 1; pass < std::min(contactpasses, maxcontactpasses); ++pass) {
        detail::pairagain();
        mark = addelapsed(mark, steptimes.particles);
        detail::collidesegments(detail::Friction::skip, starts);
        mark = addelapsed(mark, steptimes.segments);
    }
}

// Every moving particle's velocity multiplied by `factor`, through its
// previous position.
void scalevelocities(double factor) {
    const int32_t count = verletcount;
    for (int32_t i = 0; i < count; ++i) {
        Verlet& v = *verlets[i];
        if (v.active == 0) continue;
        v.OX = static_cast<float>(v.X - (static_cast<double>(v.X) - v.OX) * factor);
        v.OY = static_cast<float>(v.Y - (static_cast<double>(v.Y) - v.OY) * factor);
        v.VX = static_cast<float>(v.VX * factor);
        v.VY = static_cast<float>(v.VY * factor);
    }
}

// For the length of one step split into `parts`: velocities, gravity and
// damping in units of a part, so that the parts together move as one step
// would; the step's own units come back at the end, whatever happens.
class StepInParts {
public:
    explicit StepInParts(int32_t parts)
        : parts_(parts), gravityx_(gravityx), gravityy_(gravityy), damping_(damping) {
        const double squared = static_cast<double>(parts) * parts;
        gravityx = static_cast<float>(gravityx / squared);
        gravityy = static_cast<float>(gravityy / squared);
        damping = static_cast<float>(std::pow(static_cast<double>(damping), 1.0 / parts));
        scalevelocities(1.0 / parts);
    }
    ~StepInParts() {
        gravityx = gravityx_;
        gravityy = gravityy_;
        damping = damping_;
        scalevelocities(parts_);
    }
    StepInParts(const StepInParts&) = delete;
    StepInParts& operator=(const StepInParts&) = delete;

private:
    int32_t parts_;
    float gravityx_;
    float gravityy_;
    float damping_;
};

}  // namespace

int32_t stepphysics(int32_t n) {
    steptimes = {};
    for (int32_t step = 0; step < n; ++step) {
        const int32_t parts = std::min(substeps, maxsubsteps);
        if (parts <= 1) {
            onestep();
            continue;
        }
        const StepInParts inparts(parts);
        for (int32_t part = 0; part < parts; ++part) onestep();
    }
    return 0;
}

}  // namespace physics
