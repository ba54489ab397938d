// The parallel solver's threads, lent to the drawing layer between steps.
#include "physics/render.h"
#include "step/passstorage.h"

namespace physics {
namespace {

class SolverThreads final : public platform::BandRunner {
public:
    void run(int32_t count, const std::function<void(int32_t)>& band) override {
        detail::PassStorage* storage = detail::madepassstorage();
        if (!storage) {
            for (int32_t i = 0; i < count; ++i) band(i);
            return;
        }
        auto each = [&band](int32_t i) { band(i); };
        storage->parallel.workersforstep().run(count, each);
    }
};

// Holds nothing of its own: the threads are the step's storage's.
SolverThreads lent;

}  // namespace

platform::BandRunner& solverthreads() {
    return lent;
}

}  // namespace physics
