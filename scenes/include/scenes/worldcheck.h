// The soundness check of sandbox-run --check and the scenes' tests: a world that has gone wrong
// shows it in its particles first, as a coordinate that is not a number or infinite, or a moving
// particle outside the world bounds that should hold it.
#pragma once

#include <optional>
#include <string>

namespace scenes {

// What is wrong with the first registered particle that has a coordinate
// (current or previous) that is not finite, or whose `active` is 1 and whose
// centre lies outside the world bounds; nothing when every particle is sound.
std::optional<std::string> badparticle();

}  // namespace scenes
