// The window's part of a frame: the Dear ImGui panel, built on the step's
// state and drawn over the scene once the renderer holds the scene.
#pragma once

#include <platform/sdl/window.h>

#include "imguilayer.h"
#include "panel.h"
#include "samples/app.h"
#include "samples/frame.h"
#include "samples/frameclock.h"

namespace samples {

class WindowFrontEnd : public FrontEnd {
public:
    WindowFrontEnd(App& app, const FrameClock& clock, ImGuiLayer& panel,
                   platform::sdl::Window& window)
        : app_(app), clock_(clock), panel_(panel), window_(window) {}

    void buildpanel() override { layout_ = samples::drawpanel(app_, clock_); }
    void finishscene() override { window_.backend().flush(); }
    void drawpanel() override { panel_.end(); }

    // Where the panel and its controls lay in the last frame.
    const PanelLayout& layout() const { return layout_; }

private:
    App& app_;
    const FrameClock& clock_;
    ImGuiLayer& panel_;
    platform::sdl::Window& window_;
    PanelLayout layout_;
};

}  // namespace samples
