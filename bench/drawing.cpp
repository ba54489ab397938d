#include "tables.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <physics/physics.h>
#include <platform/sdl/rendererbackend.h>
#include <samples/layout.h>
#include <scenes/rain.h>
#include <scenes/view.h>

#include "measure.h"
#include "sandboxfill.h"
#include "screens.h"

namespace bench {
namespace {

constexpr int screenwidth = 1024;  // the sandbox's window
constexpr int screenheight = 768;
// Fewer than the step tables take: a frame of 20,000 particles on a renderer
// that draws in software takes a large part of a second.
constexpr int warmupframes = 10;
constexpr int timedframes = 200;
constexpr int rainparticles = 20000;
// Steps into the rain: its columns have landed and stand in piles.
constexpr int rainsteps = 300;

// The rain of 20,000 as the samples show it: in their window, at their view.
void samplesrain() {
    scenes::buildrain(rainparticles);
    const scenes::RainLayout layout = scenes::rainlayout(rainparticles);
    scenes::fitview({layout.left, layout.top, layout.right, layout.floor},
                    samples::scenewidth(samples::windowwidth), samples::windowheight,
                    layout.radius);
    physics::stepphysics(rainsteps);
}

// What a row draws: the world `build` makes, of `particles`, on a screen
// `width` by `height`.
struct Scene {
    const char* name;
    int particles;
    std::function<void()> build;
    int width, height;
};

// The scene, then frames drawn as the program draws them, without its
// pacing and without stepping the world between them, the ovals filled by
// `fill`.
Run frames(const Scene& scene, bool window, platform::sdl::OvalFill fill) {
    struct State {
        std::unique_ptr<Screen> screen;
        long lastcalls = 0;  // SDL draw calls in the last frame
    };
    const auto state = std::make_shared<State>();
    return {[scene, window, fill, state] {
                physics::shutdownphysics();
                physics::initphysics();
                scene.build();
                state->screen = openscreen(window, scene.width, scene.height);
                if (!state->screen) std::_Exit(1);  // the row then says the run failed
                state->screen->backend().setovalfill(fill);
            },
            whole([state] {
                const long before = state->screen->backend().drawcalls();
                drawframe();
                state->lastcalls = state->screen->backend().drawcalls() - before;
            }),
            warmupframes,
            timedframes,
            60.0,
            [state] { return std::vector<double>{static_cast<double>(state->lastcalls)}; }};
}

}  // namespace

void drawing() {
    std::printf(
        "## Drawing through SDL, milliseconds per frame (median / 95th percentile)\n\n"
        "A frame: clear, the constraints', particles' and segments' passes, present; the "
        "world is not stepped between frames. The sandbox in its window; the rain of %d, "
        "%d steps in, in the samples' window at their view. Ovals as triangles (a quad of "
        "triangles per pixel row, before) or as copies (opaque ones painted into a layer, "
        "others from stamps of their shapes, after), side by side. SDL calls: those that draw "
        "or present.\n\n",
        rainparticles, rainsteps);
    std::printf(
        "| scene | particles | ovals as | frame | per particle, microseconds | SDL calls per "
        "frame |\n|---|---|---|---|---|---|\n");
    using platform::sdl::OvalFill;
    struct Target {
        const char* name;
        bool window;
    };
    struct Fill {
        const char* name;
        OvalFill fill;
    };
    const int rainwidth = samples::scenewidth(samples::windowwidth);
    const std::vector<Scene> scenes{
        {"sandbox", 1214, sandboxwith(0), screenwidth, screenheight},
        {"sandbox", 20000, sandboxwith(20000), screenwidth, screenheight},
        {"rain", rainparticles, samplesrain, rainwidth, samples::windowheight},
    };
    for (const Target& target :
         {Target{"software renderer in memory", false}, Target{"window", true}}) {
        for (const Scene& scene : scenes) {
            for (const Fill& fill :
                 {Fill{"triangles", OvalFill::triangles}, Fill{"copies", OvalFill::copies}}) {
                const Timing timing =
                    measuredrawing(target.window, frames(scene, target.window, fill.fill));
                char perparticle[32] = "-";
                if (!timing.skipped) {
                    std::snprintf(perparticle, sizeof perparticle, "%.3f",
                                  timing.median * 1000.0 / scene.particles);
                }
                const std::string calls =
                    timing.skipped ? "-" : std::to_string(static_cast<long>(timing.figures.at(0)));
                std::printf("| %s, %s | %d | %s | %s | %s | %s |\n", scene.name, target.name,
                            scene.particles, fill.name, cell(timing).c_str(), perparticle,
                            calls.c_str());
                std::fflush(stdout);
            }
        }
    }
    std::printf("\n");
}

}  // namespace bench
