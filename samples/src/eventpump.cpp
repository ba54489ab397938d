#include "eventpump.h"

#include <cmath>

#include <imgui.h>
#include <imgui_impl_sdl.h>
#include <platform/keyboard.h>
#include <platform/sdl/events.h>

#include "samples/camera.h"

namespace samples {

namespace {

// Each notch of the wheel zooms by this factor.
constexpr float zoomstep = 1.1f;

bool closes(const SDL_Event& event) {
    return event.type == SDL_QUIT ||
           (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE);
}

bool iskey(const SDL_Event& event) {
    return event.type == SDL_KEYDOWN || event.type == SDL_KEYUP;
}

bool ismouse(const SDL_Event& event) {
    return event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP ||
           event.type == SDL_MOUSEMOTION || event.type == SDL_MOUSEWHEEL;
}

}  // namespace

bool EventPump::pump() {
    bool open = true;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        ImGui_ImplSDL2_ProcessEvent(&event);
        const ImGuiIO& io = ImGui::GetIO();
        if (closes(event)) open = false;
        if (iskey(event) && io.WantCaptureKeyboard) continue;
        // A drag that began on the world stays with it over the panel.
        if (ismouse(event)) {
            if (!io.WantCaptureMouse || grabbing_ || panning_) mouse(event);
            continue;
        }
        platform::sdl::handleevent(event, platform::keyboard());
    }
    return open;
}

void EventPump::mouse(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) {
                app_.press(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
                grabbing_ = true;
            } else if (event.button.button == SDL_BUTTON_RIGHT) {
                panning_ = true;
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                app_.release();
                grabbing_ = false;
            } else if (event.button.button == SDL_BUTTON_RIGHT) {
                panning_ = false;
            }
            break;
        case SDL_MOUSEMOTION:
            if (grabbing_)
                app_.drag(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
            if (panning_)
                pan(static_cast<float>(event.motion.xrel), static_cast<float>(event.motion.yrel));
            break;
        case SDL_MOUSEWHEEL: {
            int x = 0;
            int y = 0;
            SDL_GetMouseState(&x, &y);
            const float factor = std::pow(zoomstep, static_cast<float>(event.wheel.y));
            zoomabout(factor, static_cast<float>(x), static_cast<float>(y));
            break;
        }
        default:
            break;
    }
}

}  // namespace samples
