/*
 * Reduces query results to values that can be compared exactly, then walks two lists of answers
 * side by side. Two searches of our own are compared bit for bit and their differences come back
 * as text, while the comparison with Box2D comes back as counts. Entry i of each list must answer
 * question i. The walk stops at the end of the shorter list, so surplus answers are neither
 * compared nor counted.
 */
#include "queryanswers.h"

#include <algorithm>
#include <bit>
#include <cstdio>

namespace bench {

namespace {

// Reads the fraction back out of bits[4], the last slot filled by answerof. A segment has no index
// to show and prints -1. Nine significant digits tell any two different floats apart.
std::string describe(const RayAnswer& answer) {
    if (answer.particle == nullptr && answer.segment == nullptr) return "nothing";
    char text[96];
    std::snprintf(
        text, sizeof text, "%s %d at fraction %.9g", answer.particle ? "particle" : "segment",
        answer.particle ? answer.particle->index : -1, std::bit_cast<float>(answer.bits[4]));
    return text;
}

}  // namespace

// A miss gives null pointers and zero bits, so two misses compare equal. The pointers are borrowed
// from the hit: the particle must still exist when describe or agreement reads its index.
RayAnswer answerof(const std::optional<physics::RayHit>& hit) {
    if (!hit) return {};
    return {hit->particle.get(),
            hit->segment.get(),
            {std::bit_cast<uint32_t>(hit->x), std::bit_cast<uint32_t>(hit->y),
             std::bit_cast<uint32_t>(hit->normalx), std::bit_cast<uint32_t>(hit->normaly),
             std::bit_cast<uint32_t>(hit->fraction)}};
}

std::vector<std::string> differences(const std::vector<Ray>& rays,
                                     const std::vector<RayAnswer>& ours,
                                     const std::vector<RayAnswer>& others) {
    std::vector<std::string> lines;
    // Only the two answer lists bound the loop, so rays must be at least as long as the shorter of
    // them.
    for (size_t i = 0; i < std::min(ours.size(), others.size()); ++i) {
        if (ours[i] == others[i]) continue;
        char text[128];
        std::snprintf(text, sizeof text, "ray %zu from (%.9g, %.9g) to (%.9g, %.9g): ", i,
                      rays[i].x1, rays[i].y1, rays[i].x2, rays[i].y2);
        lines.push_back(text + describe(ours[i]) + " against " + describe(others[i]));
    }
    return lines;
}

std::vector<std::string> differences(const std::vector<Box>& boxes,
                                     const std::vector<BoxAnswer>& ours,
                                     const std::vector<BoxAnswer>& others) {
    std::vector<std::string> lines;
    for (size_t i = 0; i < std::min(ours.size(), others.size()); ++i) {
        // Compares the pointers in order, so the same particles found in another order count as a
        // difference, and the line then shows two equal sizes.
        if (ours[i] == others[i]) continue;
        char text[160];
        std::snprintf(text, sizeof text,
                      "box %zu from (%.9g, %.9g) to (%.9g, %.9g): %zu particles against %zu", i,
                      boxes[i].left, boxes[i].top, boxes[i].right, boxes[i].bottom, ours[i].size(),
                      others[i].size());
        lines.push_back(text);
    }
    return lines;
}

RayAgreement agreement(const std::vector<RayAnswer>& ours,
                       const std::vector<peers::Box2dHit>& box2d) {
    RayAgreement counts;
    for (size_t i = 0; i < std::min(ours.size(), box2d.size()); ++i) {
        // A segment hit becomes -1 here, just like a miss, so it agrees with Box2D when that has
        // no particle either.
        const int32_t particle = ours[i].particle ? ours[i].particle->index : -1;
        const float fraction = std::bit_cast<float>(ours[i].bits[4]);
        if (particle == box2d[i].particle) {
            ++counts.same;
        } else if (box2d[i].particle < 0) {
            ++counts.oursonly;
        } else if (particle < 0) {
            ++counts.box2donly;
        } else if (fraction == box2d[i].fraction) {
            ++counts.tied;
        } else if (fraction < box2d[i].fraction) {
            ++counts.oursnearer;
        } else {
            ++counts.box2dnearer;
        }
    }
    return counts;
}

// Box2D's lists are taken by value because they are sorted here. Ours are compared as they stand
// and must already be in ascending index order: ours 3, 7 matches Box2D's 7, 3.
int sameparticles(const std::vector<BoxAnswer>& ours, std::vector<std::vector<int32_t>> box2d) {
    int same = 0;
    for (size_t i = 0; i < std::min(ours.size(), box2d.size()); ++i) {
        std::vector<int32_t> positions;
        for (const auto& particle : ours[i]) positions.push_back(particle->index);
        std::sort(box2d[i].begin(), box2d[i].end());
        if (positions == box2d[i]) ++same;
    }
    return same;
}

}  // namespace bench
