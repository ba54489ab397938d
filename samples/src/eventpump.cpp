/*
 * Moves SDL's pending events through a queue that decides which of them belong to this frame.
 * Those delivered go to Dear ImGui and into frame_, the panel's frame starts, and then the same
 * events are handled for the scene. This order matters because Dear ImGui settles its WantCapture
 * flags as its frame starts, and handle() reads them. Mouse events go on to the gestures, the
 * others to the platform's keyboard handling.
 */
#include "eventpump.h"

#include <optional>

#include <imgui.h>
#include <imgui_impl_sdl.h>
#include <platform/keyboard.h>
#include <platform/sdl/events.h>

namespace samples {

namespace {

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

// Names the key or button an event changes and whether it went down; motion, the wheel and the
// rest give nothing. A held key's repeats also count as down, which ToggleLog admits as no change.
std::optional<Toggle> toggleof(const SDL_Event& event) {
    if (iskey(event)) {
        return Toggle{{Switch::Kind::key, event.key.keysym.sym}, event.type == SDL_KEYDOWN};
    }
    if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP) {
        return Toggle{{Switch::Kind::mousebutton, event.button.button},
                      event.type == SDL_MOUSEBUTTONDOWN};
    }
    return std::nullopt;
}

// The middle and extra buttons become other, which starts neither a pull nor a pan.
MouseButton buttonof(Uint8 button) {
    if (button == SDL_BUTTON_LEFT) return MouseButton::left;
    if (button == SDL_BUTTON_RIGHT) return MouseButton::right;
    return MouseButton::other;
}

}  // namespace

EventPump::EventPump(App& app, ImGuiLayer& panel)
    : app_(app), panel_(panel), queue_(toggleof), gestures_(app) {}

bool EventPump::pump() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) queue_.push(event);
    frame_.clear();
    queue_.deliver([this](const SDL_Event& event) {
        ImGui_ImplSDL2_ProcessEvent(&event);
        frame_.push_back(event);
    });
    panel_.begin();
    for (const SDL_Event& event : frame_) handle(event);
    return open_;
}

void EventPump::handle(const SDL_Event& event) {
    const ImGuiIO& io = ImGui::GetIO();
    // Nothing sets open_ back to true, so pump() returns false from then on, though the frame's
    // remaining events are still handled.
    if (closes(event)) open_ = false;
    // A key let go over a field still lets go, so that none stays held.
    if (event.type == SDL_KEYDOWN && io.WantCaptureKeyboard) return;
    if (ismouse(event)) {
        // Tracked even when the panel takes the event: a wheel event's x and y are scroll amounts,
        // so the place to zoom about has to come from here.
        if (event.type == SDL_MOUSEMOTION) pointer_ = {event.motion.x, event.motion.y};
        if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP) {
            pointer_ = {event.button.x, event.button.y};
        }
        // The panel's side of the window is never the scene's, even where
        // the panel shows nothing.
        const bool onscene = pointer_.x < app_.scenewidth() && !io.WantCaptureMouse;
        // A drag that began on the world stays with it over the panel.
        if (onscene || gestures_.dragging()) mouse(event);
        // Mouse events stop here whether or not the scene took them, so they do not reach the
        // keyboard's handling.
        return;
    }
    platform::sdl::handleevent(event, platform::keyboard());
}

void EventPump::mouse(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            gestures_.press(buttonof(event.button.button), static_cast<float>(event.button.x),
                            static_cast<float>(event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            gestures_.release(buttonof(event.button.button));
            break;
        case SDL_MOUSEMOTION:
            gestures_.move(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
            break;
        case SDL_MOUSEWHEEL:
            gestures_.wheel(static_cast<float>(event.wheel.y), static_cast<float>(pointer_.x),
                            static_cast<float>(pointer_.y));
            break;
        default:
            break;
    }
}

}  // namespace samples
