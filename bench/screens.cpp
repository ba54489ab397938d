/*
 * Supplies the surface that the drawing benchmarks draw on and the frame they draw. openscreen
 * returns either a software renderer in memory or a real window behind one interface, and the
 * caller owns the result. measuredrawing decides whether a run can go ahead, and drawframe draws
 * through whichever backend is installed.
 */
#include "screens.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <utility>

#include <physics/physics.h>
#include <platform/backend.h>
#include <platform/clock.h>
#include <platform/graphics.h>
#include <platform/sdl/window.h>

namespace bench {
namespace {

// Each member is built from the one declared before it and they are destroyed in reverse, so the
// order of the declarations must stay: surface, renderer, backend, then the scope that installs
// the backend.
class MemoryScreen final : public Screen {
public:
    MemoryScreen(int width, int height)
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888),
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

class WindowScreen final : public Screen {
public:
    // Takes over the opened window, which then lives as long as this screen.
    explicit WindowScreen(platform::sdl::OpenedWindow opened) : opened_(std::move(opened)) {}

    platform::sdl::RendererBackend& backend() override { return opened_.window->backend(); }

private:
    platform::sdl::OpenedWindow opened_;
};

// Looks for an X11 or a Wayland display; a variable set to an empty string counts as unset.
bool hasdisplay() {
    const auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value != nullptr && *value != '\0';
    };
    return set("DISPLAY") || set("WAYLAND_DISPLAY");
}

}  // namespace

std::unique_ptr<Screen> openscreen(bool window, int width, int height) {
    if (!window) return std::make_unique<MemoryScreen>(width, height);
    platform::sdl::WindowSettings settings;
    settings.width = width;
    settings.height = height;
    settings.title = "physics_bench";
    platform::sdl::OpenedWindow opened = platform::sdl::openwindow(settings);
    // The message goes to stderr, which keeps it out of tables printed on stdout.
    if (!opened) {
        std::fprintf(stderr, "physics_bench: %s\n", opened.error.c_str());
        return nullptr;
    }
    return std::make_unique<WindowScreen>(std::move(opened));
}

Timing measuredrawing(bool window, const Run& run) {
    // Checked before measuring, so a windowed run without a display reports a skip instead of
    // failing to open.
    if (window && !hasdisplay()) {
        Timing timing;
        timing.skipped = true;
        timing.note = "skipped: no display (run under xvfb-run)";
        return timing;
    }
    return measure(run);
}

// Later passes paint over earlier ones, so segments end up on top of particles and particles on
// top of constraints.
void drawframe() {
    platform::cls();
    physics::drawconstraints();
    physics::drawverlets();
    physics::drawpolysegs();
    platform::flip(0);
}

}  // namespace bench
