/*
 * Holds the process's one session and the guards a binding call passes before it touches the
 * engine. requireworld first waits out a running step and only then reads the open flag.
 */
#include "session.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace py = pybind11;

namespace verletworld {

namespace {

Session thesession;

}  // namespace

Session& session() {
    return thesession;
}

void waitforstep() {
    Session& state = session();
    // Comes before try_lock, which a thread must not call on a std::mutex it already holds.
    if (state.stepper == std::this_thread::get_id()) return;
    if (state.steplock.try_lock()) {
        state.steplock.unlock();
        return;
    }
    py::gil_scoped_release released;
    // Declared after the GIL release, so the mutex is unlocked before the GIL is taken back.
    const std::lock_guard<std::mutex> wait(state.steplock);
}

void requireworld() {
    waitforstep();
    if (!session().open) {
        throw std::logic_error("no world is open: open one with verletworld.World()");
    }
}

void requirenotstepping(const char* what) {
    if (session().stepper == std::this_thread::get_id()) {
        throw std::logic_error(std::string(what) +
                               " cannot run inside a step (from a particle's update)");
    }
}

float tofloat(double value, const char* name) {
    // The range test catches finite doubles such as 1e39, above a float's limit of about 3.4e38.
    if (!std::isfinite(value) || std::abs(value) > std::numeric_limits<float>::max()) {
        throw std::invalid_argument(std::string(name) + " must be a finite number, not " +
                                    std::to_string(value));
    }
    return static_cast<float>(value);
}

}  // namespace verletworld
