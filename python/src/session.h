// The binding's hold on the engine's one world: whether a World has it open,
// the lock a step keeps while it runs without the GIL, and the checks every
// call makes before it touches the world or its records.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>

#include <pybind11/pybind11.h>

namespace physics {
class Verlet;
}

namespace verletworld {

struct Session {
    bool open = false;  // a World holds the engine, started
    // Counts every time the world is replaced (opened, closed, restored), so
    // that a query made before knows it no longer describes it.
    std::uint64_t epoch = 0;
    std::mutex steplock;                   // held while a step runs
    std::atomic<std::thread::id> stepper;  // the thread that steps, while it does
    // The first exception a Python particle's update raised in this step.
    std::optional<pybind11::error_already_set> updateerror;
    // The Python objects of registered particles of Python classes, each
    // held (one reference) while its particle is registered (pythonparticle.h).
    std::unordered_map<const physics::Verlet*, PyObject*> pins;
    // A snapshot's particle states are being unpickled: no particle may be
    // made meanwhile (particlestate.h).
    bool readingstates = false;
};

// The one session of the process.
Session& session();

// Waits for a step another thread runs without the GIL. Called by the
// thread that steps (a Python particle's update), it returns at once.
void waitforstep();

// waitforstep, then RuntimeError unless a World is open.
void requireworld();

// RuntimeError when called from inside a step, from a particle's update:
// `what` would replace or read the world the step is working on.
void requirenotstepping(const char* what);

// The value as a float, or ValueError naming `name` when it is not finite
// or lies beyond a float's range.
float tofloat(double value, const char* name);

// Runs a step's work with the step lock held: the GIL released unless a
// Python particle's update may need it. Rethrows the first exception an
// update raised, once the work is done.
template <class Work>
void stepwith(bool needsgil, Work work);

}  // namespace verletworld

#include "stepwith.h"
