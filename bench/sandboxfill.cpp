/*
 * Returns a builder that sets up the sandbox and plays scripted frames until it holds enough
 * particles.
 */
#include "sandboxfill.h"

#include <physics/physics.h>
#include <sandbox/frame.h>
#include <scenes/sandbox.h>
#include <scenes/scripted_input.h>

namespace bench {

std::function<void()> sandboxwith(int particles, int every) {
    return [particles, every] {
        scenes::sandbox::configureworld(1024, 768);
        scenes::sandbox::Scene scene = scenes::sandbox::buildscene();
        scenes::ScriptedInput input;
        // Giving the low end each time keeps the fill repeatable.
        const auto random = [](double low, double) { return low; };
        for (int frame = 1; physics::verletcount < particles; ++frame) {
            // With every at 8 this presses on frames 1, 9 and 17; every must be above 1, since no
            // remainder by 1 equals 1.
            if (frame % every == 1) input.press(frame, scenes::keyc);
            input.setframe(frame);
            sandbox::updateframe(scene, input, random);
        }
    };
}

}  // namespace bench
