// The samples program's SDL events: the panel sees each one first; what it
// does not take goes to the keyboard, the mouse's grip and the camera.
#pragma once

#include <SDL.h>

#include "samples/app.h"

namespace samples {

class EventPump {
public:
    explicit EventPump(App& app) : app_(app) {}

    // Handles every pending event; false once the window asked to close.
    bool pump();

private:
    void mouse(const SDL_Event& event);

    App& app_;
    bool grabbing_ = false;
    bool panning_ = false;
};

}  // namespace samples
