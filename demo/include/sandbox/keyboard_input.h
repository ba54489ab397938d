// The sandbox's keys from the graphics window's keyboard.
#pragma once

#include <platform/keyboard.h>

#include "sandbox/input.h"

namespace sandbox {

class KeyboardInput : public Input {
public:
    bool held(int key) override { return platform::keydown(key) != 0; }
    int hits(int key) override { return platform::keyhit(key); }
};

}  // namespace sandbox
