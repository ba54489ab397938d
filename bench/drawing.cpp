#include "tables.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <physics/physics.h>
#include <platform/sdl/rendererbackend.h>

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

// The sandbox with `particles`, then frames drawn as the program draws them,
// without its pacing and without stepping the world between them, the ovals
// filled by `fill`.
Run frames(int particles, bool window, platform::sdl::OvalFill fill) {
    struct State {
        std::unique_ptr<Screen> screen;
        long lastcalls = 0;  // SDL draw calls in the last frame
    };
    const auto state = std::make_shared<State>();
    return {[particles, window, fill, state] {
                physics::shutdownphysics();
                physics::initphysics();
                sandboxwith(particles)();
                state->screen = openscreen(window, screenwidth, screenheight);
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
        "## Drawing the sandbox through SDL, milliseconds per frame (median / 95th "
        "percentile)\n\n"
        "A frame: clear, the constraints', particles' and segments' passes, present; the "
        "world is not stepped between frames. Ovals as triangles (a quad of triangles per pixel "
        "row, before) or as copies (opaque ones painted into a layer, others from stamps of "
        "their shapes, after), side by side. SDL calls: those that draw or present.\n\n");
    std::printf(
        "| scene | particles | ovals as | frame | per particle, microseconds | SDL calls per "
        "frame |\n|---|---|---|---|---|---|\n");
    using platform::sdl::OvalFill;
    struct Target {
        const char* name;
        bool window;
    };
    struct Size {
        int particles;
        int fillto;  // 0: the sandbox as it starts
    };
    struct Fill {
        const char* name;
        OvalFill fill;
    };
    for (const Target& target :
         {Target{"sandbox, software renderer in memory", false}, Target{"sandbox, window", true}}) {
        for (const Size& size : {Size{1214, 0}, Size{20000, 20000}}) {
            for (const Fill& fill :
                 {Fill{"triangles", OvalFill::triangles}, Fill{"copies", OvalFill::copies}}) {
                const Timing timing =
                    measuredrawing(target.window, frames(size.fillto, target.window, fill.fill));
                char perparticle[32] = "-";
                if (!timing.skipped) {
                    std::snprintf(perparticle, sizeof perparticle, "%.3f",
                                  timing.median * 1000.0 / size.particles);
                }
                const std::string calls =
                    timing.skipped ? "-" : std::to_string(static_cast<long>(timing.figures.at(0)));
                std::printf("| %s | %d | %s | %s | %s | %s |\n", target.name, size.particles,
                            fill.name, cell(timing).c_str(), perparticle, calls.c_str());
                std::fflush(stdout);
            }
        }
    }
    std::printf("\n");
}

}  // namespace bench
