// Answers of a query compared to the bit, and written out when they differ.
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <ostream>
#include <vector>

#include <physics/physics.h>

// Stricter than comparing floats: 0.0f and -0.0f differ here, while a NaN equals another with the
// same bits.
inline uint32_t bitsof(float value) {
    uint32_t pattern;
    // Copying the bytes is the defined way to read the bits; reading through a cast pointer would
    // break the aliasing rules.
    std::memcpy(&pattern, &value, sizeof pattern);
    return pattern;
}

// A hit as registry positions and bit patterns.
struct HitBits {
    // Positions count from 0, so -1 can mean that the hit was not on a thing of this kind.
    int32_t particle = -1;
    int32_t segment = -1;
    uint32_t x = 0, y = 0, normalx = 0, normaly = 0, fraction = 0;
    bool operator==(const HitBits&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const HitBits& hit) {
    return out << "{particle " << hit.particle << ", segment " << hit.segment << ", bits " << hit.x
               << " " << hit.y << " " << hit.normalx << " " << hit.normaly << " " << hit.fraction
               << "}";
}

inline HitBits bitsof(const physics::RayHit& hit) {
    return {hit.particle ? hit.particle->index : -1,
            hit.segment ? hit.segment->index : -1,
            bitsof(hit.x),
            bitsof(hit.y),
            bitsof(hit.normalx),
            bitsof(hit.normaly),
            bitsof(hit.fraction)};
}

// A miss stays nullopt and never turns into a HitBits full of defaults.
inline std::optional<HitBits> bitsof(const std::optional<physics::RayHit>& hit) {
    if (!hit) return std::nullopt;
    return bitsof(*hit);
}

inline std::vector<HitBits> everyhit(const physics::WorldQuery& query, float x1, float y1, float x2,
                                     float y2, const physics::QueryFilter& filter = {}) {
    std::vector<HitBits> hits;
    query.raycastall(
        x1, y1, x2, y2,
        [&hits](const physics::RayHit& hit) {
            hits.push_back(bitsof(hit));
            // Returning true asks for the next hit; false would end the list early.
            return true;
        },
        filter);
    return hits;
}

// Keeps the order of the records, so comparing the result checks order too. No record may be null.
template <class T>
std::vector<int32_t> positionsof(const std::vector<std::shared_ptr<T>>& records) {
    std::vector<int32_t> positions;
    for (const auto& record : records) positions.push_back(record->index);
    return positions;
}
