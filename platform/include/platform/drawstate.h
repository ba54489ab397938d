// The drawing state a backend keeps between the drawing layer's calls, with
// the ranges the drawing layer holds its values to.
#pragma once

namespace platform {

struct DrawState {
    // Hold the value to 0..1.
    void setalpha(float value);
    // Hold each component to 0..255.
    void setcolor(int r, int g, int b);

    bool operator==(const DrawState&) const = default;

    float alpha = 1.0f;
    int red = 255;
    int green = 255;
    int blue = 255;
    int blend = 3;          // stored as given; see the blend modes in graphics.h
    float rotation = 0.0f;  // degrees, clockwise
    float scalex = 1.0f;
    float scaley = 1.0f;
};

}  // namespace platform
