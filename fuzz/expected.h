// What the fuzzer has made in the engine, and what it expects the engine's
// registries and lists to hold: every record it made stays in a pool, live or
// not, so that later operations can name removed records and records of a
// world that was shut down.
#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <optional>
#include <vector>

#include <physics/physics.h>
#include <platform/image.h>
#include <platform/recording.h>

#include "byte_source.h"

namespace fuzz {

// A record of a positional registry and whether it should be registered.
template <class T>
struct Made {
    std::shared_ptr<T> record;
    bool live = true;
};

struct Expected {
    std::vector<Made<physics::Verlet>> verlets;
    std::vector<Made<physics::Constraint>> constraints;
    std::vector<Made<physics::Polyseg>> polysegs;
    std::vector<Made<physics::CollisionArea>> areas;
    // Append-only registries, in registration order.
    std::vector<std::shared_ptr<physics::Constraint>> solids;
    std::vector<std::shared_ptr<physics::ccollide>> contacts;
    // The lists as they should be, and every entry ever made for them.
    std::list<std::shared_ptr<physics::IDexc>> exclusionlist;
    std::list<std::shared_ptr<physics::PhysicsImage>> imagelist;
    std::vector<std::shared_ptr<physics::IDexc>> exclusions;
    std::vector<std::shared_ptr<physics::PhysicsImage>> images;
    // maxdiameter only rises within a world.
    std::int32_t maxdiameter = 0;
    // Whether initphysics has made the registries; without them every
    // registration is refused.
    bool initialised = true;
    // Every input runs twice, the second time with each choice of pair search
    // turned into the other one, so that the two runs take every step by
    // different searches and must end every operation with the same bits.
    bool swapsearch = false;

    // The grid query of the last question, which a later one may read again
    // (update) instead of making its own.
    std::optional<physics::WorldQuery> keptquery;

    platform::RecordingBackend* backend = nullptr;
    // Small pictures for particles and constraint images.
    std::vector<std::shared_ptr<platform::Image>> pictures;
};

// The pair search this run takes where the input chooses `chosen`.
inline physics::Broadphase search(const Expected& expected, physics::Broadphase chosen) {
    if (!expected.swapsearch) return chosen;
    return chosen == physics::Broadphase::grid ? physics::Broadphase::direct
                                               : physics::Broadphase::grid;
}

// The parallel solver's threads in this run: one in the run as given, two in
// the swapped one, which must leave the same bits.
inline int32_t threadsfor(const Expected& expected) {
    return expected.swapsearch ? 2 : 1;
}

// Any element of a pool, or nullptr for an empty pool.
template <class T>
T* choose(std::vector<T>& pool, ByteSource& in) {
    return pool.empty() ? nullptr : &pool[in.pick(pool.size())];
}

// Any record of a pool, or now and then none at all (nor when the pool is
// empty), for the calls that must refuse a null record.
template <class T>
std::shared_ptr<T> chooseornull(std::vector<Made<T>>& pool, ByteSource& in) {
    const std::size_t choice = in.pick(pool.size() + 1);
    return choice < pool.size() ? pool[choice].record : nullptr;
}

// One of the pictures, or none.
inline std::shared_ptr<platform::Image> choosepicture(Expected& expected, ByteSource& in) {
    const std::size_t choice = in.pick(expected.pictures.size() + 1);
    return choice < expected.pictures.size() ? expected.pictures[choice] : nullptr;
}

// Whether a record stands in its registry at its own index.
template <class T>
bool registered(const physics::Registry<T>& registry, std::int32_t count, const T& record) {
    return record.index >= 0 && record.index < count &&
           registry[static_cast<std::size_t>(record.index)].get() == &record;
}

// Aborts the run with a message, so libFuzzer reports the input.
[[noreturn]] void fail(const char* what);

// Every registry and list agrees with `expected`, and the registries are
// consistent: entry i has index i, no gaps, room for the next registration
// (or, without initphysics, no storage and nothing registered).
void checkinvariants(const Expected& expected);

// The state of every particle ever made, live or not (constraints and
// contact records move removed ones too), the counts and the last
// intersection, as one number; equal states give equal numbers.
std::uint64_t fingerprint(const Expected& expected);

}  // namespace fuzz
