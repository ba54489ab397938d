// The mouse on the scene, the same in the window and on the page: the left
// button pulls a particle (or does what the scene makes of it), the right
// one pans, the wheel zooms about the cursor, and every move tells the scene
// where the cursor is. The front-ends only turn their events into these calls, in window
// pixels.
#pragma once

#include "samples/app.h"

namespace samples {

enum class MouseButton { left, right, other };

// Each notch of the wheel zooms by this factor.
inline constexpr float zoomstep = 1.1f;

class Gestures {
public:
    explicit Gestures(App& app) : app_(app) {}

    void press(MouseButton button, float x, float y);
    void move(float x, float y);
    void release(MouseButton button);
    // Notches turned away from the user zoom in, towards the user out.
    void wheel(float notches, float x, float y);

    // A drag begun on the scene goes on wherever the mouse is, over the
    // panel too, until its button is let go.
    bool dragging() const { return grabbing_ || panning_; }

private:
    App& app_;
    bool grabbing_ = false;
    bool panning_ = false;
    // Where the mouse last was, which a pan moves the view from.
    float x_ = 0.0f;
    float y_ = 0.0f;
};

}  // namespace samples
