#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include <unistd.h>

#include <physics/physics.h>

#include <samples/layout.h>
#include <scenes/rain.h>
#include <scenes/view.h>
#include "measure.h"
#include "ourruns.h"
#include "screens.h"
#include "tables.h"

namespace bench {
namespace {

constexpr int raincount = 100000;
// Steps 2 to 41: the rain is still in the air.
constexpr int fallingsteps = 40;
// About a thousand steps settle it; a pile still awake by this many is
// measured as it stands.
constexpr int settlecap = 3000;
constexpr int restwarmup = 10;
constexpr int reststeps = 200;
// A frame of 100,000 on a renderer that draws in software takes a good part
// of a second.
constexpr int warmupframes = 5;
constexpr int timedframes = 50;

// The rain on the frame's settings, in a fresh world.
void buildframerain() {
    scenes::buildrain(raincount);
    scenes::firmsettings();
    physics::solver = physics::Solver::parallel;
    physics::threads = 0;
    physics::sleepislands = 1;
}

// How the settling went, read by the parent from the run's figures.
struct Settled {
    int steps = 0;
    int asleep = 0;
};

// Steps the rain until its pile sleeps and saves it to `file`. It times
// nothing; measure() runs it in a process of its own all the same, so that
// this one starts none of the solver's threads before it forks the others.
Run settle(const std::filesystem::path& file) {
    const auto settled = std::make_shared<Settled>();
    Run run{[file, settled, build = world(physics::Broadphase::grid, buildframerain)] {
                build();
                while (physics::sleepingparticles() < raincount && settled->steps < settlecap) {
                    physics::stepphysics(1);
                    ++settled->steps;
                }
                settled->asleep = physics::sleepingparticles();
                const std::vector<std::uint8_t> bytes = physics::saveworld();
                std::ofstream out(file, std::ios::binary);
                out.write(reinterpret_cast<const char*>(bytes.data()),
                          static_cast<std::streamsize>(bytes.size()));
                if (!out) std::_Exit(1);  // the row then says the run failed
            },
            [] { return 0.0; }};
    run.warmup = 1;
    run.steps = 1;
    run.figures = [settled] {
        return std::vector<double>{static_cast<double>(settled->steps),
                                   static_cast<double>(settled->asleep)};
    };
    return run;
}

// The settled pile in place of the world.
void restoresettled(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    try {
        physics::restoreworld(bytes);
    } catch (const physics::SnapshotError& error) {
        std::fprintf(stderr, "physics_bench: the settled rain does not load: %s\n", error.what());
        std::_Exit(1);
    }
    physics::threads = 0;  // not in a snapshot
}

Run atrest(const std::filesystem::path& file) {
    Run run{[file] { restoresettled(file); }, whole([] { physics::stepphysics(1); })};
    run.warmup = restwarmup;
    run.steps = reststeps;
    run.figures = [] {
        return std::vector<double>{static_cast<double>(physics::sleepingparticles())};
    };
    return run;
}

// The settled pile drawn in the samples' window, where the samples program
// places the rain; `bands`: its rows painted on the solver's threads, as the
// samples program paints them.
Run drawn(const std::filesystem::path& file, bool window, bool bands) {
    const auto screen = std::make_shared<std::unique_ptr<Screen>>();
    Run run{[file, window, bands, screen] {
                *screen = openscreen(window, samples::windowwidth, samples::windowheight);
                if (!*screen) std::_Exit(1);  // the row then says the run failed
                restoresettled(file);
                const scenes::RainLayout layout = scenes::rainlayout(raincount);
                scenes::fitview({layout.left, layout.top, layout.right, layout.floor},
                                samples::scenewidth(samples::windowwidth), samples::windowheight,
                                layout.radius);
                // A step of the sleeping pile moves nothing, and makes the
                // solver's threads.
                physics::stepphysics(1);
                if (bands) (*screen)->backend().setbandrunner(&physics::solverthreads());
            },
            whole(drawframe)};
    run.warmup = warmupframes;
    run.steps = timedframes;
    return run;
}

void row(const char* part, const Timing& timing) {
    std::printf("| %s | %s |\n", part, cell(timing).c_str());
    std::fflush(stdout);
}

}  // namespace

void frame() {
    std::printf(
        "## The frame of the rain of 100,000 (milliseconds, median / 95th percentile)\n\n"
        "The firm settings, the parallel solver on the machine's threads (%u), sleep on. "
        "Falling: steps 2 to %d. At rest: %d steps after %d more, once the pile sleeps. Drawn: "
        "the pile at rest where the samples program shows the rain, in %dx%d; a frame is clear, "
        "the constraints', particles' and segments' passes, present.\n\n",
        std::thread::hardware_concurrency(), fallingsteps + 1, reststeps, restwarmup,
        samples::windowwidth, samples::windowheight);

    Run falling = ours(physics::Broadphase::grid, buildframerain);
    falling.warmup = 1;
    falling.steps = fallingsteps;
    const Timing fallingtiming = measure(falling);

    const std::filesystem::path file =
        std::filesystem::temp_directory_path() /
        ("physics_bench-frame-" + std::to_string(getpid()) + ".snapshot");
    const Timing settling = measure(settle(file));
    if (settling.skipped) {
        std::printf("The pile did not settle: %s.\n\n", settling.note.c_str());
    } else {
        std::printf("Settled in %.0f steps, %.0f of %d asleep (at most %d steps).\n\n",
                    settling.figures.at(0), settling.figures.at(1), raincount, settlecap);
    }
    std::printf("| part of the frame | milliseconds |\n|---|---|\n");
    row("the step while it falls", fallingtiming);
    const Timing rest = measure(atrest(file));
    const std::string restpart =
        rest.skipped ? std::string("the step at rest")
                     : "the step at rest (" + std::to_string(static_cast<int>(rest.figures.at(0))) +
                           " asleep after it)";
    row(restpart.c_str(), rest);
    for (const bool window : {false, true}) {
        for (const bool bands : {false, true}) {
            const std::string part =
                std::string("drawing, ") + (window ? "window" : "software renderer in memory") +
                (bands ? ", rows painted on the solver's threads" : ", rows painted on one thread");
            row(part.c_str(), measuredrawing(window, drawn(file, window, bands)));
        }
    }
    std::printf("\n");
    std::error_code none;  // no file when the settling failed
    std::filesystem::remove(file, none);
}

}  // namespace bench
