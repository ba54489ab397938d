/// \file
/// An application's own threads for the parallel solver, in place of the
/// engine's.
#pragma once

#include <cstdint>

#include "physics/api.h"

namespace physics {

/// Runs the parallel solver's jobs on threads the application owns, as a
/// game's job system does. A job is cut into tasks by its size alone, each
/// task's work its own, so whatever threads run them, in whatever order,
/// every result is the same.
class PHYSICS_API TaskRunner {
public:
    /// One task of a job: `task(i)` does the work of task i.
    struct Task {
        void (*call)(void* context, int32_t task);  ///< does task `task` of the job
        void* context;                              ///< the job, as `call` reads it
        /// Does task `task`.
        void operator()(int32_t task) const { call(context, task); }
    };

    virtual ~TaskRunner() = default;

    /// Calls task(i) exactly once for every i of [0, count), on any threads,
    /// in any order and as many at once as it likes, and returns once every
    /// call has returned. A task never steps the world or calls back into the
    /// runner.
    ///
    /// It may throw instead, as a job system that has shut down does, once no
    /// task it started is still running. The engine then runs the tasks it
    /// did not on the stepping thread, so that every job is whole, and the
    /// step ends there: stepphysics throws the runner's exception as it is,
    /// with every particle where that job left it and velocities in a
    /// step's units, and the next step runs as usual.
    ///
    /// A runner that returns having skipped a task, having called one twice
    /// or having named one outside [0, count) breaks this contract. The
    /// engine counts the calls: it runs each task once all the same, ends the
    /// step as above, and stepphysics throws std::logic_error naming the
    /// task.
    virtual void run(int32_t count, const Task& task) = 0;
};

/// The runner the parallel solver hands its jobs to, in place of its own
/// threads (and then `threads` is not read); null for its own threads. The
/// application keeps it alive while it is set. Like `threads` it changes no
/// result, so a snapshot neither holds it nor changes it. Null at program
/// start and after shutdownphysics.
PHYSICS_API extern TaskRunner* taskrunner;

}  // namespace physics
