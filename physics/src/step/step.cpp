#include "physics/step.h"

#include <cmath>

#include "physics/settings.h"
#include "physics/verlet.h"
#include "physics/world.h"
#include "sleep/sleepstage.h"
#include "step/passstorage.h"
#include "step/passtimer.h"
#include "step/stagelist.h"
#include "step/stepsettings.h"
#include "workers/workers.h"

namespace physics {

namespace {

// Calls work(begin, end) over every registered particle, a block at a time
// on `workers`. Each particle's work must be its own.
template <class Work>
void eachparticle(detail::Workers& workers, Work work) {
    detail::inblocks(workers, verletcount, detail::particlesperblock, work);
}

// Where every particle stands now, for the segment pass's sweep; null when
// the segments are not swept.
const detail::StepStarts* recordstarts(const detail::StepContext& context) {
    if (sweepsegments == 0) return nullptr;
    detail::StepStarts& starts = detail::passstorage().starts;
    starts.resize();
    eachparticle(*context.workers, [&starts, &context](int32_t begin, int32_t end) {
        starts.record(begin, end, context.sleep);
    });
    return &starts;
}

// Every moving particle's velocity multiplied by `factor`, through its
// previous position; a sleeping one has none.
void scalevelocities(detail::Workers& workers, const detail::StepContext& context, double factor) {
    eachparticle(workers, [sleep = context.sleep, factor](int32_t begin, int32_t end) {
        for (int32_t i = begin; i < end; ++i) {
            if (detail::asleep(sleep, i)) continue;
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

// One part of the step, its sweep starting where the particles stand now.
void runpart(detail::StepContext& context, int32_t part) {
    context.part = part;
    context.starts = recordstarts(context);
    detail::runstages(context);
}

// One step split into parts, velocities in units of a part meanwhile. They
// are back in the step's own units afterwards, even when an application's
// task runner throws and cuts the step short between two jobs; as it may
// throw again, this thread alone brings them back then.
void runparts(detail::StepContext& context) {
    context.motion = partof(context.parts);
    try {
        scalevelocities(*context.workers, context, 1.0 / context.parts);
        for (int32_t part = 0; part < context.parts; ++part) runpart(context, part);
    } catch (...) {
        scalevelocities(detail::passstorage().onethread, context, context.parts);
        throw;
    }
    scalevelocities(*context.workers, context, context.parts);
}

// One step's stages, whole or in parts.
void runstep(detail::StepContext& context) {
    if (context.parts == 1) {
        runpart(context, 0);
    } else {
        runparts(context);
    }
}

}  // namespace

int32_t stepphysics(int32_t n) {
    steptimes = {};
    for (int32_t step = 0; step < n; ++step) {
        detail::StepContext context = detail::contextfor(solver);
        detail::SleepStage& sleep = detail::passstorage().sleep;
        // Wake what must move, put to sleep the islands that stayed still.
        detail::timed(steptimes.sleep, [&] { sleep.beginstep(*context.workers); });
        context.sleep = detail::sleepingnow();
        // When everything that moves sleeps, no stage has anything to do.
        if (!sleep.resting()) runstep(context);
        // Count the still steps, keep what the step left.
        detail::timed(steptimes.sleep, [&] { sleep.endstep(*context.workers); });
    }
    return 0;
}

}  // namespace physics
