// The graphics window on SDL2: opening it makes it the drawing layer's
// backend and the keyboard's source. A close request from the window system
// (its close button, say) closes nothing: the program decides when to end.
#pragma once

#include <memory>
#include <string>

#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/sdl/rendererbackend.h"

struct SDL_Window;
struct SDL_Renderer;

namespace platform::sdl {

struct WindowSettings {
    int width = 1024;  // drawing area, pixels
    int height = 768;
    int depth = 0;   // 0: an ordinary window with a title bar, centred; other values: full screen
    int hertz = 60;  // frames per second that flip(-1) paces to
    int flags = 0;   // further SDL_WindowFlags, 0 for none
    std::string title = "physics";
    Clock* clock = nullptr;  // the pacing's clock; the system clock when null
};

struct OpenedWindow;
OpenedWindow openwindow(const WindowSettings& settings);

class Window {
public:
    ~Window();  // closes the window and gives the drawing layer back its previous backend
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    RendererBackend& backend() { return *backend_; }
    SDL_Window* sdlwindow() const { return window_; }
    SDL_Renderer* sdlrenderer() const { return renderer_; }

private:
    friend OpenedWindow openwindow(const WindowSettings& settings);
    Window(SDL_Window* window, SDL_Renderer* renderer, int hertz, Clock& clock);

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    std::unique_ptr<RendererBackend> backend_;
    Backend* previous_;
};

// Either a window, or why there is none.
struct OpenedWindow {
    std::unique_ptr<Window> window;
    std::string error;  // empty when the window opened

    explicit operator bool() const { return window != nullptr; }
};

// Opens the window, draws to its back buffer and clears every key's state.
// Without a display (or when SDL fails otherwise) it returns no window and an
// error that names the cause and what to try; nothing is printed or exited.
// SDL's drivers that show nothing (offscreen, dummy) count as no display
// unless SDL_VIDEODRIVER names them on purpose.
OpenedWindow openwindow(const WindowSettings& settings);

}  // namespace platform::sdl
