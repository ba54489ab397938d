// sandbox-run: the sandbox without a window. Runs its start-up (or a saved
// run) and N frames with scripted key presses, then prints the world's
// particle state. --help prints every option.
#include <cinttypes>
#include <cstdio>
#include <string>
#include <variant>
#include <vector>

#include <physics/physics.h>
#include <platform/recording.h>
#include <sandbox/headlessrun.h>
#include <sandbox/runoptions.h>
#include <sandbox/statehash.h>
#include <scenes/sandbox.h>

#include "particlestate.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (sandbox::askshelp(arguments)) {
        std::fputs(sandbox::help().c_str(), stdout);
        return 0;
    }
    const auto parsed = sandbox::parseoptions(arguments);
    if (const std::string* refusal = std::get_if<std::string>(&parsed)) {
        std::fprintf(stderr, "sandbox-run: %s\n%s\n", refusal->c_str(), sandbox::usage);
        return 2;
    }
    const sandbox::Options& options = std::get<sandbox::Options>(parsed);

    physics::initphysics();
    // No window: a recording backend stands in for one of the program's size.
    platform::RecordingBackend headless(scenes::sandbox::windowwidth,
                                        scenes::sandbox::windowheight);
    platform::ScopedBackend installed(headless);
    auto started = sandbox::startrun(options);
    if (const std::string* error = std::get_if<std::string>(&started)) {
        std::fprintf(stderr, "sandbox-run: %s\n", error->c_str());
        return 1;
    }
    sandbox::SavedRun run = std::get<sandbox::SavedRun>(std::move(started));
    if (const std::string fault = sandbox::continuerun(run, options); !fault.empty()) {
        std::fprintf(stderr, "sandbox-run: %s\n", fault.c_str());
        return 1;
    }
    if (options.save) {
        const std::string error = sandbox::saverun(*options.save, run);
        if (!error.empty()) {
            std::fprintf(stderr, "sandbox-run: %s\n", error.c_str());
            return 1;
        }
    }

    if (options.hash) {
        std::printf("%016" PRIx64 "\n", sandbox::statehash());
        return 0;
    }
    std::printf("frame %d verletcount %d constraintcount %d polysegcount %d nextid %d\n",
                options.frames, physics::verletcount, physics::constraintcount,
                physics::polysegcount, run.scene.nextid);
    sandboxrun::printparticles(stdout);
    return 0;
}
