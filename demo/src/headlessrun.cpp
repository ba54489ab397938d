/*
 * Starts a run from a saved file or a fresh scene, then steps it frame by frame to the last one
 * asked for. The SavedRun carries the frame number and the scene between the two calls, while the
 * world itself is global physics state.
 */
#include "sandbox/headlessrun.h"

#include <tuple>

#include <physics/physics.h>
#include <platform/graphics.h>
#include <platform/random.h>
#include <scenes/scripted_input.h>
#include <scenes/worldcheck.h>

#include "sandbox/frame.h"

namespace sandbox {

std::variant<SavedRun, std::string> startrun(const Options& options) {
    SavedRun run;
    if (options.load) {
        auto loaded = loadrun(*options.load);
        if (std::holds_alternative<std::string>(loaded)) return loaded;
        run = std::get<SavedRun>(std::move(loaded));
        // Equal frames pass, and continuerun then has nothing to do.
        if (run.frame > options.frames) {
            return *options.load + " was saved after frame " + std::to_string(run.frame) +
                   ", beyond --frames " + std::to_string(options.frames);
        }
    } else {
        scenes::sandbox::configureworld(platform::graphicswidth(), platform::graphicsheight());
        // Set after configureworld, so the requested gravity has the last word.
        if (options.gravity) std::tie(physics::gravityx, physics::gravityy) = *options.gravity;
        run.scene = scenes::sandbox::buildscene();
    }
    // Each setting is touched only when asked for, so a loaded world otherwise keeps its own.
    if (options.direct) physics::broadphase = physics::Broadphase::direct;
    if (options.sleep) physics::sleepislands = 1;
    if (options.solver) physics::solver = *options.solver;
    if (options.threads) physics::threads = *options.threads;
    if (options.substeps) physics::substeps = *options.substeps;
    return run;
}

std::string continuerun(SavedRun& run, const Options& options) {
    scenes::ScriptedInput input;
    for (const auto& [frame, key] : options.presses) input.press(frame, key);
    // A run saved after frame 50 with 80 asked for steps frames 51 to 80.
    for (int frame = run.frame + 1; frame <= options.frames; ++frame) {
        input.setframe(frame);
        updateframe(run.scene, input, platform::rnd);
        // Recorded before the check, so a stopped run names the frame that failed.
        run.frame = frame;
        const auto fault = options.check ? scenes::badparticle() : std::nullopt;
        if (fault) return "after frame " + std::to_string(frame) + ", " + *fault;
    }
    return "";
}

}  // namespace sandbox
