#include "tables.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include <physics/physics.h>
#include <platform/backend.h>
#include <platform/clock.h>
#include <platform/graphics.h>
#include <platform/sdl/rendererbackend.h>
#include <platform/sdl/window.h>

#include "measure.h"
#include "sandboxfill.h"

namespace bench {
namespace {

constexpr int screenwidth = 1024;  // the sandbox's window
constexpr int screenheight = 768;
// Fewer than the step tables take: a frame of 20,000 particles on a renderer
// that draws in software takes a large part of a second.
constexpr int warmupframes = 10;
constexpr int timedframes = 200;

// Where a run draws, made in the run's own process and installed as the
// drawing layer's backend.
class Screen {
public:
    virtual ~Screen() = default;
    virtual platform::sdl::RendererBackend& backend() = 0;
};

// SDL's software renderer on a surface in memory: needs no display.
class MemoryScreen final : public Screen {
public:
    MemoryScreen()
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, screenwidth, screenheight, 32,
                                                  SDL_PIXELFORMAT_ARGB8888),
                   SDL_FreeSurface),
          renderer_(SDL_CreateSoftwareRenderer(surface_.get()), SDL_DestroyRenderer),
          backend_(std::make_unique<platform::sdl::RendererBackend>(renderer_.get(), 60,
                                                                    platform::systemclock())),
          use_(*backend_) {}

    platform::sdl::RendererBackend& backend() override { return *backend_; }

private:
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface_;
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer_;
    std::unique_ptr<platform::sdl::RendererBackend> backend_;  // goes before its renderer
    platform::ScopedBackend use_;
};

// The window the sandbox opens, with the renderer SDL picks for it.
class WindowScreen final : public Screen {
public:
    explicit WindowScreen(platform::sdl::OpenedWindow opened) : opened_(std::move(opened)) {}

    platform::sdl::RendererBackend& backend() override { return opened_.window->backend(); }

private:
    platform::sdl::OpenedWindow opened_;
};

std::unique_ptr<Screen> openscreen(bool window) {
    if (!window) return std::make_unique<MemoryScreen>();
    platform::sdl::WindowSettings settings;
    settings.width = screenwidth;
    settings.height = screenheight;
    settings.title = "drawing benchmark";
    platform::sdl::OpenedWindow opened = platform::sdl::openwindow(settings);
    if (!opened) {
        std::fprintf(stderr, "drawing: %s\n", opened.error.c_str());
        return nullptr;
    }
    return std::make_unique<WindowScreen>(std::move(opened));
}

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
                state->screen = openscreen(window);
                if (!state->screen) std::_Exit(1);  // the row then says the run failed
                state->screen->backend().setovalfill(fill);
            },
            whole([state] {
                const long before = state->screen->backend().drawcalls();
                platform::cls();
                physics::drawconstraints();
                physics::drawverlets();
                physics::drawpolysegs();
                platform::flip(0);
                state->lastcalls = state->screen->backend().drawcalls() - before;
            }),
            warmupframes,
            timedframes,
            60.0,
            [state] { return std::vector<double>{static_cast<double>(state->lastcalls)}; }};
}

bool hasdisplay() {
    const auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value != nullptr && *value != '\0';
    };
    return set("DISPLAY") || set("WAYLAND_DISPLAY");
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
                Timing timing;
                if (target.window && !hasdisplay()) {
                    timing.skipped = true;
                    timing.note = "skipped: no display (run under xvfb-run)";
                } else {
                    timing = measure(frames(size.fillto, target.window, fill.fill));
                }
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
