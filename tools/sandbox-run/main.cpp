// sandbox-run: the sandbox without a window. Runs its start-up (or a saved
// run) and N frames with scripted key presses, then prints the world's
// particle state.
#include <cinttypes>
#include <cstdio>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

#include <physics/physics.h>
#include <platform/graphics.h>
#include <platform/random.h>
#include <platform/recording.h>
#include <sandbox/frame.h>
#include <scenes/sandbox.h>
#include <scenes/scripted_input.h>

#include <scenes/worldcheck.h>
#include "options.h"
#include "particlestate.h"
#include "savedrun.h"

int main(int argc, char** argv) {
    const auto options = sandboxrun::parseoptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!options) {
        std::fprintf(stderr, "%s\n", sandboxrun::usage);
        return 2;
    }

    scenes::ScriptedInput input;
    for (const auto& [frame, key] : options->presses) input.press(frame, key);

    physics::initphysics();
    // No window: a recording backend stands in for one of the program's size.
    platform::RecordingBackend headless(scenes::sandbox::windowwidth,
                                        scenes::sandbox::windowheight);
    platform::ScopedBackend installed(headless);
    sandboxrun::SavedRun run;
    if (options->load) {
        auto loaded = sandboxrun::loadrun(*options->load);
        if (const std::string* error = std::get_if<std::string>(&loaded)) {
            std::fprintf(stderr, "sandbox-run: %s\n", error->c_str());
            return 1;
        }
        run = std::get<sandboxrun::SavedRun>(std::move(loaded));
        if (run.frame > options->frames) {
            std::fprintf(stderr, "sandbox-run: %s was saved after frame %d, beyond --frames %d\n",
                         options->load->c_str(), run.frame, options->frames);
            return 1;
        }
    } else {
        scenes::sandbox::configureworld(platform::graphicswidth(), platform::graphicsheight());
        if (options->gravity) std::tie(physics::gravityx, physics::gravityy) = *options->gravity;
        run.scene = scenes::sandbox::buildscene();
    }
    if (options->direct) physics::broadphase = physics::Broadphase::direct;
    for (int frame = run.frame + 1; frame <= options->frames; ++frame) {
        input.setframe(frame);
        sandbox::updateframe(run.scene, input, platform::rnd);
        const auto fault = options->check ? scenes::badparticle() : std::nullopt;
        if (fault) {
            std::fprintf(stderr, "sandbox-run: after frame %d, %s\n", frame, fault->c_str());
            return 1;
        }
    }
    run.frame = options->frames;
    if (options->save) {
        const std::string error = sandboxrun::saverun(*options->save, run);
        if (!error.empty()) {
            std::fprintf(stderr, "sandbox-run: %s\n", error.c_str());
            return 1;
        }
    }

    if (options->hash) {
        std::printf("%016" PRIx64 "\n", sandboxrun::statehash());
        return 0;
    }
    std::printf("frame %d verletcount %d constraintcount %d polysegcount %d nextid %d\n",
                options->frames, physics::verletcount, physics::constraintcount,
                physics::polysegcount, run.scene.nextid);
    sandboxrun::printparticles(stdout);
    return 0;
}
