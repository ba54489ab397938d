// Questions to the world (query.h): World.query() makes one.
#pragma once

#include <cstdint>
#include <memory>

#include <physics/query.h>

namespace verletworld {

// A WorldQuery that knows the world it read: its answers name records
// through the registries, so a question asked once the world was replaced,
// or lost records the query holds, raises RuntimeError rather than
// answering with records that are not there.
struct Query {
    explicit Query(physics::Broadphase search);
    void remember();
    void check() const;

    physics::WorldQuery query;
    std::uint64_t epoch = 0;
    int32_t particles = 0;
    int32_t segments = 0;
};

std::unique_ptr<Query> makequery(physics::Broadphase search);

}  // namespace verletworld
