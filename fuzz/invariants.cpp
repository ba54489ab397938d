/*
 * Compares the engine's registries and lists with the fuzzer's own account of them and aborts at
 * the first difference. checkinvariants starts with the two lists, which are compared with or
 * without a world. It then either wants the registries to hold nothing, or sends the positional
 * ones through checklive and the append-only ones through checkappended. Failures go through
 * require to fail, which never returns, so later checks can rely on earlier ones.
 */
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "expected.h"

namespace fuzz {

using physics::Registry;

void fail(const char* what) {
    std::fprintf(stderr, "broken invariant: %s\n", what);
    std::abort();
}

namespace {

void require(bool holds, const char* what) {
    if (!holds) fail(what);
}

// Without a world, a registry holds nothing (a contacts' clear may still
// leave it empty positions).
template <class T>
bool holdsnothing(const Registry<T>& registry, std::int32_t count) {
    return count == 0 && std::all_of(registry.begin(), registry.end(),
                                     [](const auto& entry) { return entry == nullptr; });
}

// Live entries at 0 .. count-1 without gaps, each at its own `index`, and at
// least three free positions, so the next registration finds room.
template <class T>
void checkpositional(const Registry<T>& registry, std::int32_t count, const char* name) {
    // The sign is tested first because the cast would hide it: -1 becomes the largest size_t, and
    // adding 3 wraps round to 2, which would pass.
    require(count >= 0 && static_cast<std::size_t>(count) + 3 <= registry.size(), name);
    for (std::int32_t i = 0; i < count; ++i) {
        const auto& entry = registry[static_cast<std::size_t>(i)];
        require(entry != nullptr && entry->index == i, name);
    }
}

// Exactly the records expected live are registered: as many as the count,
// each at its own index.
template <class T>
void checklive(const Registry<T>& registry, std::int32_t count, const std::vector<Made<T>>& made,
               const char* name) {
    checkpositional(registry, count, name);
    std::int32_t live = 0;
    for (const Made<T>& entry : made) {
        if (!entry.live) continue;
        ++live;
        require(registered(registry, count, *entry.record), name);
    }
    // The loop proves that the expected records are there, this that there are no others. With a
    // count of 3 and two live records, the loop passes and 2 against 3 fails.
    require(live == count, name);
}

// An append-only registry holds exactly `expected`, in order.
template <class T>
void checkappended(const Registry<T>& registry, std::int32_t count,
                   const std::vector<std::shared_ptr<T>>& expected, const char* name) {
    require(static_cast<std::size_t>(count) == expected.size(), name);
    // Must come before the comparison below, which reads as many registry entries as expected
    // holds and does not check where the registry ends.
    require(static_cast<std::size_t>(count) + 3 <= registry.size(), name);
    require(std::equal(expected.begin(), expected.end(), registry.begin()), name);
}

}  // namespace

void checkinvariants(const Expected& expected) {
    require(physics::exclusionlist == expected.exclusionlist, "exclusionlist");
    require(physics::imagelist == expected.imagelist, "imagelist");
    if (!expected.initialised) {
        require(holdsnothing(physics::verlets, physics::verletcount) &&
                    holdsnothing(physics::constraints, physics::constraintcount) &&
                    holdsnothing(physics::solidconstraints, physics::solidcount) &&
                    holdsnothing(physics::polysegs, physics::polysegcount) &&
                    holdsnothing(physics::collisionareas, physics::collisionareacount) &&
                    holdsnothing(physics::ccollides, physics::ccollidecount),
                "a registry without a world holds something");
        // The checks below would fail without a world, as they ask for three free positions even
        // at a count of 0.
        return;
    }
    checklive(physics::verlets, physics::verletcount, expected.verlets, "verlets");
    checklive(physics::constraints, physics::constraintcount, expected.constraints, "constraints");
    checklive(physics::polysegs, physics::polysegcount, expected.polysegs, "polysegs");
    checklive(physics::collisionareas, physics::collisionareacount, expected.areas,
              "collisionareas");
    checkappended(physics::solidconstraints, physics::solidcount, expected.solids,
                  "solidconstraints");
    for (std::int32_t i = 0; i < physics::solidcount; ++i) {
        // The entry can be dereferenced because checkappended has just matched it with a record
        // from expected.solids.
        require(physics::solidconstraints[static_cast<std::size_t>(i)]->caindex == i,
                "solidconstraints caindex");
    }
    checkappended(physics::ccollides, physics::ccollidecount, expected.contacts, "ccollides");
    // A lower bound, not an equality: the engine's value may be above the one noted in expected.
    require(physics::maxdiameter >= expected.maxdiameter, "maxdiameter fell");
}

}  // namespace fuzz
