// World's step, its passes one by one, and the step's times.
#include <physics/physics.h>

#include "pythonparticle.h"

#include "session.h"
#include "world.h"

namespace py = pybind11;

namespace verletworld {

namespace {

// A pass or a whole step: run with the step lock, keeping the GIL only for
// particles of Python classes.
template <class Pass>
void runpass(const World& world, Pass pass) {
    // Refuses a closed world before the step lock is touched. It lets the stepping thread through,
    // so a pass called from a particle's update is turned away by stepwith instead.
    world.require();
    // With at least one Python particle pinned the work keeps the GIL, as its update may be
    // called. Otherwise other Python threads can run meanwhile.
    stepwith(anypinned(), pass);
}

}  // namespace

void bindstepping(WorldClass& cls) {
    cls.def(
        "step",
        [](const World& world, int32_t steps) {
            // All the steps are one piece of work under one hold of the lock, so step(10) lets no
            // other thread's call in between, while ten calls of step() may.
            runpass(world, [steps] { physics::stepphysics(steps); });
        },
        py::arg("steps") = 1,
        "Runs whole steps (stepphysics); none for 0 or less. The GIL is released while it\n"
        "runs, unless a particle of a Python class is registered. An exception a\n"
        "particle's update raised comes out once the steps are done.");
    cls.def(
        "update_particles",
        [](const World& world) { runpass(world, [] { physics::updateverlets(); }); },
        "The step's first pass alone: integration and the particle pass (updateverlets).");
    cls.def(
        "relax_constraints",
        [](const World& world) { runpass(world, [] { physics::relaxconstraints(); }); },
        "The step's second pass alone (relaxconstraints).");
    cls.def(
        "collide_segments",
        [](const World& world) { runpass(world, [] { physics::collidepolysegs(); }); },
        "The step's third pass alone (collidepolysegs).");
    // Bound inside World, as World.StepTimes, and with no constructor, so Python gets one only
    // through step_times.
    py::class_<physics::StepProfile>(cls, "StepTimes",
                                     "Where the last step() spent its time, pass by pass, in "
                                     "wall-clock milliseconds.")
        .def_readonly("particles", &physics::StepProfile::particles,
                      "Integration and the particle pass.")
        .def_readonly("constraints", &physics::StepProfile::constraints, "The relaxation.")
        .def_readonly("segments", &physics::StepProfile::segments, "The segment pass.")
        .def_readonly("sleep", &physics::StepProfile::sleep, "Waking and putting islands to sleep.")
        .def("__repr__", [](const physics::StepProfile& t) {
            return py::str("StepTimes(particles={!r}, constraints={!r}, segments={!r}, sleep={!r})")
                .format(t.particles, t.constraints, t.segments, t.sleep);
        });
    cls.def_property_readonly(
        "step_times",
        [](const World& world) {
            // Waits for a running step, so the times are not read while they are being written.
            world.require();
            // The lambda returns by value, so Python receives a copy: times kept from one step
            // stay as they are when the next has run, and two can be compared.
            return physics::steptimes;
        },
        "The time the last step() spent in each pass (steptimes).");
}

}  // namespace verletworld
