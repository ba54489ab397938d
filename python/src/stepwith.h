// stepwith (session.h), a template so that each step's work is inlined.
#pragma once

#include <utility>

namespace verletworld {

namespace detail {

// Holds the step lock and names the stepping thread; with the GIL released
// while it waits, so that a thread that holds the lock can take the GIL.
class StepLock {
public:
    StepLock() {
        Session& state = session();
        if (!state.steplock.try_lock()) {
            pybind11::gil_scoped_release released;
            state.steplock.lock();
        }
        state.stepper.store(std::this_thread::get_id());
    }
    ~StepLock() {
        session().stepper.store(std::thread::id());
        session().steplock.unlock();
    }
    StepLock(const StepLock&) = delete;
    StepLock& operator=(const StepLock&) = delete;
};

}  // namespace detail

template <class Work>
void stepwith(bool needsgil, Work work) {
    requirenotstepping("a step");
    session().updateerror.reset();  // one a failed step left behind
    {
        detail::StepLock lock;
        if (needsgil) {
            work();
        } else {
            pybind11::gil_scoped_release released;
            work();
        }
    }
    if (auto error = std::exchange(session().updateerror, std::nullopt)) throw *error;
}

}  // namespace verletworld
