#include "physics/step.h"

#include <cmath>

#include "physics/settings.h"
#include "physics/verlet.h"
#include "physics/world.h"
#include "step/passstorage.h"
#include "step/stagelist.h"
#include "step/stepsettings.h"
#include "workers/workers.h"

namespace physics {

namespace {

// Calls work(begin, end) over every registered particle, a block at a time
// on the step's threads. Each particle's work must be its own.
template <class Work>
void eachparticle(const detail::StepContext& context, Work work) {
    detail::inblocks(*context.workers, verletcount, detail::particlesperblock, work);
}

// Where every particle stands now, for the segment pass's sweep; null when
// the segments are not swept.
const detail::StepStarts* recordstarts(const detail::StepContext& context) {
    if (sweepsegments == 0) return nullptr;
    detail::StepStarts& starts = detail::passstorage().starts;
    starts.resize();
    eachparticle(context, [&starts](int32_t begin, int32_t end) { starts.record(begin, end); });
    return &starts;
}

// Every moving particle's velocity multiplied by `factor`, through its
// previous position.
void scalevelocities(const detail::StepContext& context, double factor) {
    eachparticle(context, [factor](int32_t begin, int32_t end) {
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

// For the length of one step split into parts: velocities in units of a
// part; the step's own units come back at the end, whatever happens.
class VelocitiesInParts {
public:
    explicit VelocitiesInParts(const detail::StepContext& context) : context_(context) {
        scalevelocities(context_, 1.0 / context_.parts);
    }
    ~VelocitiesInParts() { scalevelocities(context_, context_.parts); }
    VelocitiesInParts(const VelocitiesInParts&) = delete;
    VelocitiesInParts& operator=(const VelocitiesInParts&) = delete;

private:
    const detail::StepContext& context_;
};

// One part of the step, its sweep starting where the particles stand now.
void runpart(detail::StepContext& context, int32_t part) {
    context.part = part;
    context.starts = recordstarts(context);
    detail::runstages(context);
}

}  // namespace

int32_t stepphysics(int32_t n) {
    steptimes = {};
    for (int32_t step = 0; step < n; ++step) {
        detail::StepContext context = detail::contextfor(solver);
        if (context.parts == 1) {
            runpart(context, 0);
            continue;
        }
        context.motion = partof(context.parts);
        const VelocitiesInParts inparts(context);
        for (int32_t part = 0; part < context.parts; ++part) runpart(context, part);
    }
    return 0;
}

}  // namespace physics
