// The worlds and hooks of the snapshot fuzzer, shared with the program that
// writes its seed corpus, so that every seed restores with the fuzzer's hooks.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <physics/physics.h>

namespace fuzz {

// A particle type with state of its own (its lift, four bytes) and one without.
class Balloon : public physics::Verlet {
public:
    float lift = 0.0f;
};
class Marker : public physics::Verlet {};

// Two images, "a" and "b", and the two particle types.
class SnapshotHooksForFuzzing {
public:
    SnapshotHooksForFuzzing();
    const physics::SnapshotHooks& hooks() const { return hooks_; }
    const std::shared_ptr<platform::Image>& image(int which) const { return images_[which]; }

private:
    std::vector<std::shared_ptr<platform::Image>> images_;
    physics::SnapshotHooks hooks_;
};

// A small world with a record of every kind, some out of their registries but
// still named, in the current initialised world.
void buildsmallworld(const SnapshotHooksForFuzzing& fuzzing);

// Snapshots to start from: the small world as built, stepped in sub-steps
// with swept segments, emptied of live records, and a world with nothing in it.
std::vector<std::pair<std::string, std::vector<std::uint8_t>>> seedsnapshots(
    const SnapshotHooksForFuzzing& fuzzing);

}  // namespace fuzz
