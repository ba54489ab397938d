#include "samples/worldsettings.h"

#include <algorithm>
#include <string>
#include <thread>

#include <physics/physics.h>

namespace samples {

namespace {

// The threads a slider offers: the machine's, within the engine's bound.
int32_t hardwarethreads() {
    const auto machine = static_cast<int32_t>(std::max(std::thread::hardware_concurrency(), 1u));
    return std::min(machine, physics::maxthreads);
}

// They change no result, only the step's time; what 0 or a count past the
// machine's comes to is the engine's to say.
Control threadsetting() {
    Control control = wholeslider("threads (0: all)", physics::threads, 0, hardwarethreads());
    control.note = std::to_string(physics::solverthreadcount()) + " on this machine";
    return control;
}

}  // namespace

std::vector<Control> worldsettings() {
    using physics::Broadphase, physics::Solver;
    return {numberslider("gravity x", physics::gravityx, -0.5f, 0.5f),
            numberslider("gravity y", physics::gravityy, -0.5f, 0.5f),
            numberslider("damping", physics::damping, 0.9f, 1.0f),
            wholeslider("iterations", physics::iterations, 1, 50),
            numberslider("collision response", physics::collisionresponse, 0.0f, 1.0f),
            wholeslider("contact passes", physics::contactpasses, 1, 16),
            onoff("separate coincident centres", physics::separatecoincident),
            wholeslider("sub-steps", physics::substeps, 1, 16),
            onoff("sweep segment contacts", physics::sweepsegments),
            choice("pair search", physics::broadphase, {Broadphase::grid, "grid"},
                   {Broadphase::direct, "direct"}),
            choice("solver", physics::solver, {Solver::sequential, "sequential"},
                   {Solver::parallel, "parallel"}),
            onoff("sleep", physics::sleepislands),
            numberslider("sleep speed", physics::sleepspeed, 0.0f, 0.1f),
            wholeslider("sleep steps", physics::sleepsteps, 1, 120),
            threadsetting()};
}

}  // namespace samples
