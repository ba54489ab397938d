// The records a scene keeps, as references in its state beside a snapshot of
// its world, and back. A scene refuses a snapshot that lacks a record it
// cannot go on without.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <physics/physics.h>

#include "scenes/savedstate.h"

namespace scenes::detail {

// The snapshot's record of this type that a reference names; null for none.
template <class Record>
std::shared_ptr<Record> lookup(const physics::SnapshotReader& snapshot, std::uint32_t reference) {
    if constexpr (std::is_same_v<Record, physics::Verlet>) {
        return snapshot.particle(reference);
    } else if constexpr (std::is_same_v<Record, physics::Constraint>) {
        return snapshot.constraint(reference);
    } else if constexpr (std::is_same_v<Record, physics::Polyseg>) {
        return snapshot.polyseg(reference);
    } else if constexpr (std::is_same_v<Record, physics::CollisionArea>) {
        return snapshot.collisionarea(reference);
    } else if constexpr (std::is_same_v<Record, physics::IDexc>) {
        return snapshot.exclusion(reference);
    } else {
        static_assert(std::is_same_v<Record, physics::PhysicsImage>, "a record a snapshot holds");
        return snapshot.physicsimage(reference);
    }
}

// The record, refusing the state when it is missing.
template <class Record>
std::shared_ptr<Record> present(std::shared_ptr<Record> record, std::string_view what) {
    if (!record) badstate(std::string(what) + " is missing");
    return record;
}

// A record the scene cannot go on without, from its reference in the state.
template <class Record>
std::shared_ptr<Record> takerecord(const physics::SnapshotReader& snapshot, StateReader& state,
                                   std::string_view what) {
    return present(lookup<Record>(snapshot, state.u32()), what);
}

// A list of records: its length, then a reference to each.
template <class Record>
void putrecords(physics::SnapshotWriter& snapshot, StateWriter& state,
                const std::vector<std::shared_ptr<Record>>& records) {
    state.put(static_cast<std::uint32_t>(records.size()));
    for (const auto& record : records) state.put(snapshot.reference(record));
}

// A list putrecords wrote, every record present.
template <class Record>
std::vector<std::shared_ptr<Record>> takerecords(const physics::SnapshotReader& snapshot,
                                                 StateReader& state, std::string_view what) {
    std::vector<std::shared_ptr<Record>> records;
    // No room made ahead: the length is not trusted until its references are read.
    for (std::uint32_t count = state.u32(); count > 0; --count) {
        records.push_back(takerecord<Record>(snapshot, state, what));
    }
    return records;
}

}  // namespace scenes::detail
