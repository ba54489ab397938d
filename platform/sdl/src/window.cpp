#include "platform/sdl/window.h"

#include <SDL.h>

#include "platform/keyboard.h"

namespace platform::sdl {
namespace {

constexpr const char* needsadisplay =
    ". A window needs a display: run the program in a desktop session (DISPLAY or "
    "WAYLAND_DISPLAY set), or under xvfb-run on a machine without one.";

std::string failure(const WindowSettings& settings, const std::string& cause,
                    const std::string& advice = "") {
    return "cannot open a " + std::to_string(settings.width) + "x" +
           std::to_string(settings.height) + " window: " + cause + advice;
}

// Without a display SDL falls back to drivers that draw into memory, where a
// window could never be seen nor typed into, so the program would run on
// unseen for good. Only a driver the user names on purpose is taken as is.
bool fellbacktoaninvisibledriver() {
    const char* named = SDL_GetHint(SDL_HINT_VIDEODRIVER);  // the variable, or a hint
    if (named != nullptr && *named != '\0') return false;
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string current = driver != nullptr ? driver : "";
    return current == "offscreen" || current == "dummy";
}

}  // namespace

Window::Window(SDL_Window* window, SDL_Renderer* renderer, int hertz, Clock& clock)
    : window_(window),
      renderer_(renderer),
      backend_(std::make_unique<RendererBackend>(renderer, hertz, clock)),
      previous_(currentbackend()) {
    setbackend(backend_.get());
    keyboard().clear();
}

Window::~Window() {
    if (currentbackend() == backend_.get()) setbackend(previous_);
    backend_.reset();  // its textures belong to the renderer
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

OpenedWindow openwindow(const WindowSettings& settings) {
    // SDL would otherwise turn Ctrl+C and SIGTERM into quit requests, which
    // the program ignores like any close request; leave them their usual effect.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return {nullptr,
                failure(settings,
                        std::string("SDL cannot start its video subsystem: ") + SDL_GetError(),
                        needsadisplay)};
    }
    if (fellbacktoaninvisibledriver()) {
        OpenedWindow failed{
            nullptr,
            failure(settings,
                    std::string("no display found (SDL fell back to its ") +
                        SDL_GetCurrentVideoDriver() + " video driver, which shows nothing)",
                    needsadisplay)};
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return failed;
    }
    const Uint32 mode = settings.depth == 0 ? 0 : SDL_WINDOW_FULLSCREEN;
    SDL_Window* window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, settings.width, settings.height,
                                          mode | static_cast<Uint32>(settings.flags));
    if (!window) {
        OpenedWindow failed{
            nullptr, failure(settings, std::string("SDL_CreateWindow failed: ") + SDL_GetError())};
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return failed;
    }
    // Pacing is the drawing layer's own (flip), so no vertical sync here.
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer) {
        OpenedWindow failed{nullptr, failure(settings, std::string("SDL_CreateRenderer failed: ") +
                                                           SDL_GetError())};
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return failed;
    }
    Clock& clock = settings.clock ? *settings.clock : systemclock();
    return {std::unique_ptr<Window>(new Window(window, renderer, settings.hertz, clock)), ""};
}

}  // namespace platform::sdl
