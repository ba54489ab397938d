// Key presses from a script, frame by frame: for the tests and the headless
// runner, which drive exactly the frame logic the program runs.
#pragma once

#include <climits>
#include <map>
#include <utility>

#include "scenes/input.h"

namespace scenes {

class ScriptedInput : public Input {
public:
    // One press of `key` during `frame` (frames count from 1).
    void press(int frame, int key) { ++presses[{frame, key}]; }
    // Escape is held from the check before `frame` on.
    void holdescapefrom(int frame) { escapefrom = frame; }
    // The frame the next queries belong to.
    void setframe(int current) { frame = current; }

    bool held(int key) override { return key == keyescape && frame >= escapefrom; }

    int hits(int key) override {
        const auto found = presses.find({frame, key});
        if (found == presses.end()) return 0;
        const int count = found->second;
        presses.erase(found);  // a hits query resets the count
        return count;
    }

private:
    std::map<std::pair<int, int>, int> presses;
    int escapefrom = INT_MAX;
    int frame = 1;
};

}  // namespace scenes
