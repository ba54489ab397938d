/*
 * Pairs a builder that resets the world with a step timed whole, by the engine or by Floor.
 */
#include "ourruns.h"

#include <memory>
#include <utility>

#include "floor.h"

namespace bench {

using physics::Broadphase;

std::function<void()> world(Broadphase broadphase, std::function<void()> build) {
    return [broadphase, build] {
        physics::shutdownphysics();
        physics::initphysics();
        physics::broadphase = broadphase;
        build();
    };
}

Run ours(Broadphase broadphase, std::function<void()> build) {
    return {world(broadphase, std::move(build)), whole([] { physics::stepphysics(1); })};
}

Run floor(std::function<void()> build) {
    // Shared, so that copies of the run step one Floor, whose vectors keep their capacity between
    // steps.
    auto pass = std::make_shared<Floor>();
    return {world(Broadphase::grid, std::move(build)), whole([pass] { pass->step(); })};
}

}  // namespace bench
