// A scene of the samples program saved whole, and restored: its world, the
// state it keeps beside the world and its knobs.
//
// Every knob goes with the snapshot: those a scene reads as it runs, so
// that the restored scene goes on exactly as the saved one would have, and
// those that rebuild, so that a restart builds the world that was saved.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "scenes/sample.h"

namespace scenes {

struct SampleSnapshot {
    // The catalogue's name of the scene saved. A world snapshot can be read
    // only with the hooks of the scene that saved it, so the name is kept
    // beside the bytes as well as in them.
    std::string scene;
    // A world snapshot whose application section starts with a tag naming
    // the scene, then holds its knobs and its own state.
    std::vector<std::uint8_t> bytes;
};

// The world and the state of `sample`, the catalogue's scene `scene`.
// Throws physics::SnapshotError for a world the engine cannot save. Takes the
// sample unconst because knobs() hands out its fields to write.
SampleSnapshot savesample(Sample& sample, std::string_view scene);

// Replaces the world and the state of `sample`, the catalogue's scene `scene`,
// with the snapshot's; `sample` need not have been built. Throws
// physics::SnapshotError, the world and the sample untouched, for a snapshot
// of another scene or one the sample could not go on from.
void restoresample(Sample& sample, std::string_view scene, const SampleSnapshot& snapshot);

}  // namespace scenes
