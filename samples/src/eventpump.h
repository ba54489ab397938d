// The samples program's SDL events: the panel sees a frame's events first
// and starts its frame; what it does not want then goes to the keyboard and
// the mouse's gestures.
#pragma once

#include <vector>

#include <SDL.h>

#include "imguilayer.h"
#include "samples/app.h"
#include "samples/framequeue.h"
#include "samples/gestures.h"

namespace samples {

class EventPump {
public:
    EventPump(App& app, ImGuiLayer& panel);

    // Handles this frame's events: every pending one, unless a key or a
    // button changes twice, whose second change and what follows wait for
    // the next frame. Starts the panel's frame between showing them to the
    // panel and to the rest, so that what the panel wants is this frame's.
    // False once the window asked to close.
    bool pump();

private:
    void handle(const SDL_Event& event);
    void mouse(const SDL_Event& event);

    App& app_;
    ImGuiLayer& panel_;
    FrameQueue<SDL_Event> queue_;
    std::vector<SDL_Event> frame_;  // this frame's events
    bool open_ = true;
    SDL_Point pointer_{0, 0};  // where the mouse last was, by the events handled
    Gestures gestures_;
};

}  // namespace samples
