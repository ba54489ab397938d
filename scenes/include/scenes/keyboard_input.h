// A scene's keys from the graphics window's keyboard.
#pragma once

#include <platform/keyboard.h>

#include "scenes/input.h"

namespace scenes {

class KeyboardInput : public Input {
public:
    bool held(int key) override { return platform::keydown(key) != 0; }
    int hits(int key) override { return platform::keyhit(key); }
};

}  // namespace scenes
