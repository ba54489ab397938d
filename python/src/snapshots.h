// A world saved to bytes and restored from them. The bytes are the engine's
// snapshot (docs/snapshot-format.md), holding besides the world what the
// engine leaves to the application: the pixels of its images (ImageTable)
// and the class and attributes of every registered particle of a Python
// class, pickled as that particle's own state.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace verletworld {

// The open world as bytes; SnapshotError (ValueError) for one the engine
// would not save or whose Python particles would not restore, and whatever
// pickle raises for a particle's attribute it cannot pickle.
std::vector<std::uint8_t> saveworld();

// Replaces the open world with the one the bytes hold; SnapshotError
// (ValueError), the world untouched, for bytes it would not restore exactly.
void restoreworld(std::span<const std::uint8_t> bytes);

}  // namespace verletworld
