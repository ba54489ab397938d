// Dear ImGui on the samples program's window and renderer, for the panel:
// set up with the window, taken down with it.
#pragma once

#include <platform/sdl/window.h>

namespace samples {

class ImGuiLayer {
public:
    explicit ImGuiLayer(const platform::sdl::Window& window);
    ~ImGuiLayer();
    ImGuiLayer(const ImGuiLayer&) = delete;
    ImGuiLayer& operator=(const ImGuiLayer&) = delete;

    // Starts the widgets of a frame.
    void begin();
    // Draws them over what the renderer holds; the window's drawing must be
    // flushed first.
    void end();
};

}  // namespace samples
