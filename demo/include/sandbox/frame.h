// The sandbox's frame: keys create and release bodies, the world takes one
// step, and the world and the particle count are drawn.
#pragma once

#include <functional>
#include <string>

#include "sandbox/input.h"
#include "sandbox/scene.h"

namespace sandbox {

// A uniform random double in [low, high).
using Random = std::function<double(double low, double high)>;

// The keys' work: D fires the heavy ball, C drops a block, the space bar
// releases or re-arms the sling.
void applykeys(Scene& scene, Input& input, const Random& random);

// The keys' work, then one simulation step.
void updateframe(Scene& scene, Input& input, const Random& random);

// The three drawing passes and the text line with the particle count.
void drawframe();

// The text line the program shows.
std::string particlecounttext();

// The frame loop: runs frames until Escape is held at the check before one.
void runframes(Scene& scene, Input& input, const Random& random);

}  // namespace sandbox
