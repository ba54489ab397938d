// The world's settings (settings.h) as properties of World.settings.
#pragma once

namespace verletworld {

// World.settings: no state of its own, every property reads or assigns the
// engine's setting of the same meaning.
struct Settings {};

}  // namespace verletworld
