// Registering records in a registry and taking them out of it, for the
// records' Create and remove.
#pragma once

#include <cstdint>
#include <memory>

#include "physics/registry.h"

namespace physics {

namespace detail {

// Stores `record` at position `count`, records that position in
// `record->*position` (when given) and grows the array by `growth` once two or
// fewer free positions remain, so the next registration always finds room.
template <class T>
void registerrecord(Registry<T>& registry, int32_t& count, int32_t growth,
                    const std::shared_ptr<T>& record, int32_t T::*position) {
    registry[count] = record;
    if (position != nullptr) (*record).*position = count;
    ++count;
    if (static_cast<int64_t>(registry.size()) - count <= 2) {
        registry.resize(registry.size() + growth);
    }
}

// Swap-removal: the last live entry moves into the removed record's position
// and takes over its index. Returns the record, which the registry may have
// been the last to own, so that the caller can still read it; returns null
// and changes nothing when `record` is not a live entry (removed twice, say),
// which would otherwise drop another live record from the world.
//
// `keepfreed` leaves the freed position holding the moved entry: the
// constraint relaxation walks `constraints` up to a count read before it
// started removing, and must meet the moved constraint again there.
template <class T>
std::shared_ptr<T> swapremove(Registry<T>& registry, int32_t& count, T& record, bool keepfreed) {
    const int32_t position = record.index;
    if (position < 0 || position >= count || registry[position].get() != &record) return nullptr;
    std::shared_ptr<T> removed = registry[position];
    --count;
    std::shared_ptr<T> last = registry[count];
    registry[position] = last;
    last->index = position;
    if (!keepfreed) registry[count].reset();
    return removed;
}

}  // namespace detail

}  // namespace physics
