// The queries table's answers, kept so that two searches, two thread counts
// or two engines can be compared once the timing is done.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <physics/physics.h>

#include "peers/box2dcircles.h"
#include "querywork.h"

namespace bench {

// What a ray met, as bits: two searches that agree give equal answers.
struct RayAnswer {
    const physics::Verlet* particle = nullptr;
    const physics::Polyseg* segment = nullptr;
    std::array<uint32_t, 5> bits{};  // x, y, normal x, normal y, fraction

    bool operator==(const RayAnswer&) const = default;
};

RayAnswer answerof(const std::optional<physics::RayHit>& hit);

using BoxAnswer = std::vector<std::shared_ptr<physics::Verlet>>;

// The answers of one search that differ from another's, each described in a
// line; empty when they are all the same.
std::vector<std::string> differences(const std::vector<Ray>& rays,
                                     const std::vector<RayAnswer>& ours,
                                     const std::vector<RayAnswer>& others);
std::vector<std::string> differences(const std::vector<Box>& boxes,
                                     const std::vector<BoxAnswer>& ours,
                                     const std::vector<BoxAnswer>& others);

// How often Box2D's closest circle is ours, and how the others differ.
struct RayAgreement {
    int same = 0;        // the same particle, or both none
    int tied = 0;        // different particles at the same fraction
    int oursnearer = 0;  // different particles, ours at a smaller fraction
    int box2dnearer = 0;
    int oursonly = 0;  // ours met a particle, Box2D none
    int box2donly = 0;
};

RayAgreement agreement(const std::vector<RayAnswer>& ours,
                       const std::vector<peers::Box2dHit>& box2d);
// How many boxes Box2D finds exactly the particles of, in any order.
int sameparticles(const std::vector<BoxAnswer>& ours, std::vector<std::vector<int32_t>> box2d);

}  // namespace bench
