// The sandbox program's frame: the keys' work, one simulation step, and the
// world and the particle count drawn.
#pragma once

#include <scenes/input.h>
#include <scenes/sandbox.h>

namespace sandbox {

using scenes::sandbox::Scene;

// The keys' work, then one simulation step.
void updateframe(Scene& scene, scenes::Input& input, const scenes::Random& random);

// One frame as the program shows it: the screen cleared, the frame updated,
// the world drawn and shown.
void showframe(Scene& scene, scenes::Input& input, const scenes::Random& random);

// The frame loop: shows frames until Escape is held at the check before one.
void runframes(Scene& scene, scenes::Input& input, const scenes::Random& random);

}  // namespace sandbox
