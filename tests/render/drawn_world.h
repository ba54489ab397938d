// A fresh world drawn into a recording backend that pretends a window of
// 1024 by 768 pixels, with helpers that spell the calls a pass makes.
#pragma once

#include <platform/recording.h>

#include <vector>

#include "support/fresh_world.h"

class DrawnWorld : public FreshWorld {
protected:
    platform::RecordingBackend backend{1024, 768};
    platform::ScopedBackend use{backend};  // installed before initphysics reads the size
};

inline platform::Call oval(double x, double y, double width, double height) {
    return {"drawoval", {x, y, width, height}};
}

inline platform::Call line(double x1, double y1, double x2, double y2) {
    return {"drawline", {x1, y1, x2, y2, 1}};
}

inline platform::Call image(const platform::Image& picture, double x, double y) {
    return {"drawimage", {x, y, 0}, &picture};
}

// The state calls a pass makes, spelled as in the pass.
inline platform::Call alpha(double a) {
    return {"setalpha", {a}};
}
inline platform::Call color(double r, double g, double b) {
    return {"setcolor", {r, g, b}};
}
inline platform::Call blend(double mode) {
    return {"setblend", {mode}};
}
inline platform::Call rotation(double degrees) {
    return {"setrotation", {degrees}};
}
inline platform::Call scale(double x, double y) {
    return {"setscale", {x, y}};
}

inline std::shared_ptr<platform::Image> picture(int width = 4, int height = 2) {
    return std::make_shared<platform::Image>(
        width, height,
        std::vector<std::uint8_t>(static_cast<std::size_t>(width * height * 4), 255));
}
