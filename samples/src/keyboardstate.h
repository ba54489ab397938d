// The scenes' and the program's keys from the window's keyboard as the event
// pump last left it. Unlike scenes::KeyboardInput it takes no events off the
// queue itself: the pump shows every event to the panel first.
#pragma once

#include <platform/keyboard.h>
#include <scenes/input.h>

namespace samples {

class KeyboardState : public scenes::Input {
public:
    bool held(int key) override { return platform::keyboard().down(key) != 0; }
    int hits(int key) override { return platform::keyboard().hit(key); }
};

}  // namespace samples
