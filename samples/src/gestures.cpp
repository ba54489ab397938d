/*
 * Turns the mouse's buttons, motion and wheel into calls on the app and the camera. The left
 * button pulls and the right pans, and both may be held at once; x_ and y_ keep the last position,
 * from which a pan measures its move.
 */
#include "samples/gestures.h"

#include <cmath>

#include "samples/camera.h"

namespace samples {

void Gestures::press(MouseButton button, float x, float y) {
    x_ = x;
    y_ = y;
    if (button == MouseButton::left) {
        app_.press(x, y);
        grabbing_ = true;
    } else if (button == MouseButton::right) {
        panning_ = true;
    }
}

void Gestures::move(float x, float y) {
    if (grabbing_) {
        app_.drag(x, y);
    } else {
        app_.hover(x, y);
    }
    if (panning_) pan(x - x_, y - y_);
    x_ = x;
    y_ = y;
}

void Gestures::release(MouseButton button) {
    if (button == MouseButton::left && grabbing_) {
        app_.release();
        grabbing_ = false;
    } else if (button == MouseButton::right) {
        panning_ = false;
    }
}

void Gestures::wheel(float notches, float x, float y) {
    // Notches compound: two multiply the zoom by zoomstep twice, and a negative count divides.
    zoomabout(std::pow(zoomstep, notches), x, y);
}

}  // namespace samples
