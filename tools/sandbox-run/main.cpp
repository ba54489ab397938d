// sandbox-run: the sandbox without a window. Runs its start-up and N frames
// with scripted key presses, then prints the world's particle state.
#include <cinttypes>
#include <cstdio>
#include <string>
#include <tuple>
#include <vector>

#include <physics/physics.h>
#include <platform/graphics.h>
#include <platform/random.h>
#include <platform/recording.h>
#include <sandbox/frame.h>
#include <scenes/sandbox.h>
#include <scenes/scripted_input.h>
#include <sandbox/state.h>

#include "options.h"
#include <scenes/worldcheck.h>

int main(int argc, char** argv) {
    const auto options = sandboxrun::parseoptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!options) {
        std::fprintf(stderr, "%s\n", sandboxrun::usage);
        return 2;
    }

    scenes::ScriptedInput input;
    for (const auto& [frame, key] : options->presses) input.press(frame, key);

    physics::initphysics();
    if (options->direct) physics::broadphase = physics::Broadphase::direct;
    // No window: a recording backend stands in for one of the program's size.
    platform::RecordingBackend headless(1024, 768);
    platform::ScopedBackend installed(headless);
    scenes::sandbox::configureworld(platform::graphicswidth(), platform::graphicsheight());
    if (options->gravity) std::tie(physics::gravityx, physics::gravityy) = *options->gravity;
    scenes::sandbox::Scene scene = scenes::sandbox::buildscene();
    for (int frame = 1; frame <= options->frames; ++frame) {
        input.setframe(frame);
        sandbox::updateframe(scene, input, platform::rnd);
        const auto fault = options->check ? scenes::badparticle() : std::nullopt;
        if (fault) {
            std::fprintf(stderr, "sandbox-run: after frame %d, %s\n", frame, fault->c_str());
            return 1;
        }
    }

    if (options->hash) {
        std::printf("%016" PRIx64 "\n", sandbox::statehash());
        return 0;
    }
    std::printf("frame %d verletcount %d constraintcount %d polysegcount %d nextid %d\n",
                options->frames, physics::verletcount, physics::constraintcount,
                physics::polysegcount, scene.nextid);
    sandbox::printparticles(stdout);
    return 0;
}
