/*
 * Runs the sandbox frame by frame, on screen or, through updateframe alone, without drawing.
 */
#include "sandbox/frame.h"

#include <platform/graphics.h>

namespace sandbox {

void updateframe(Scene& scene, scenes::Input& input, const scenes::Random& random) {
    // Keys go first, so a press already acts in this frame's step.
    scenes::sandbox::applykeys(scene, input, random);
    physics::stepphysics(1);
}

void showframe(Scene& scene, scenes::Input& input, const scenes::Random& random) {
    platform::cls();
    updateframe(scene, input, random);
    scenes::sandbox::drawframe();
    platform::flip(-1);
}

void runframes(Scene& scene, scenes::Input& input, const scenes::Random& random) {
    while (!input.held(scenes::keyescape)) showframe(scene, input, random);
}

}  // namespace sandbox
