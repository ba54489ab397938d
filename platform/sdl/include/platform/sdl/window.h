/// \file
/// The graphics window on SDL2: opening it makes it the drawing layer's
/// backend and the keyboard's source. A close request from the window system
/// (its close button, say) closes nothing: the program decides when to end.
#pragma once

#include <memory>
#include <string>

#include "platform/api.h"
#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/sdl/rendererbackend.h"

struct SDL_Window;
struct SDL_Renderer;

/// The drawing layer's SDL2 backend: the graphics window, its events and
/// images from files.
namespace platform::sdl {

/// What openwindow opens.
struct WindowSettings {
    int width = 1024;  ///< drawing area's width, pixels
    int height = 768;  ///< drawing area's height, pixels
    int depth = 0;   ///< 0: an ordinary window with a title bar, centred; other values: full screen
    int hertz = 60;  ///< frames per second that flip(-1) paces to
    int flags = 0;   ///< further SDL_WindowFlags, 0 for none
    std::string title = "physics";  ///< the title bar's text
    Clock* clock = nullptr;         ///< the pacing's clock; the system clock when null
};

struct OpenedWindow;
PLATFORM_API OpenedWindow openwindow(const WindowSettings& settings);

/// An open graphics window, made by openwindow; it closes when destroyed.
class PLATFORM_API Window {
public:
    /// Closes the window and gives the drawing layer back its previous backend.
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// The backend that draws in the window.
    RendererBackend& backend() { return *backend_; }
    /// SDL's window, for what the drawing layer does not offer.
    SDL_Window* sdlwindow() const { return window_; }
    /// SDL's renderer of the window, for what the drawing layer does not offer.
    SDL_Renderer* sdlrenderer() const { return renderer_; }

private:
    friend OpenedWindow openwindow(const WindowSettings& settings);
    Window(SDL_Window* window, SDL_Renderer* renderer, int hertz, Clock& clock);

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    std::unique_ptr<RendererBackend> backend_;
    Backend* previous_;
};

/// Either a window, or why there is none.
struct OpenedWindow {
    std::unique_ptr<Window> window;  ///< the window; null when it did not open
    std::string error;               ///< empty when the window opened

    /// Whether the window opened.
    explicit operator bool() const { return window != nullptr; }
};

/// Opens the window, draws to its back buffer and clears every key's state.
/// Without a display (or when SDL fails otherwise) it returns no window and an
/// error that names the cause and what to try; nothing is printed or exited.
/// SDL's drivers that show nothing (offscreen, dummy) count as no display
/// unless SDL_VIDEODRIVER names them on purpose.
PLATFORM_API OpenedWindow openwindow(const WindowSettings& settings);

}  // namespace platform::sdl
