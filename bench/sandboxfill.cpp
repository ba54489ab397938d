#include "sandboxfill.h"

#include <physics/physics.h>
#include <sandbox/frame.h>
#include <sandbox/scene.h>
#include <sandbox/scripted_input.h>

namespace bench {

std::function<void()> sandboxwith(int particles, int every) {
    return [particles, every] {
        sandbox::configureworld(1024, 768);
        sandbox::Scene scene = sandbox::buildscene();
        sandbox::ScriptedInput input;
        const auto random = [](double low, double) { return low; };
        for (int frame = 1; physics::verletcount < particles; ++frame) {
            if (frame % every == 1) input.press(frame, sandbox::keyc);
            input.setframe(frame);
            sandbox::updateframe(scene, input, random);
        }
    };
}

}  // namespace bench
