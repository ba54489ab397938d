// Where the drawing state's scale and rotation put a point drawn relative to
// the anchor of a draw call: scaled first, then turned clockwise on the
// window (whose y axis points down) about the anchor.
#pragma once

#include "pixelrect.h"
#include "platform/drawstate.h"

namespace platform {

// The cosine and sine of a rotation.
struct Turn {
    float cos = 1.0f;
    float sin = 0.0f;
};

// The turn of `degrees` clockwise.
Turn turnof(float degrees);

// The turn of the rotation last asked for, worked out again only when it
// changes: a pass that draws a hundred thousand particles sets the same
// rotation before each.
class TurnMemo {
public:
    Turn of(float degrees) {
        if (degrees != degrees_) {
            degrees_ = degrees;
            turn_ = turnof(degrees);
        }
        return turn_;
    }

private:
    float degrees_ = 0.0f;
    Turn turn_;  // of no turn
};

class Placement {
public:
    Placement(float anchorx, float anchory, const DrawState& state);
    // With the state's turn already worked out.
    Placement(float anchorx, float anchory, float scalex, float scaley, Turn turn);

    OutputPoint anchor() const { return {anchorx_, anchory_}; }
    // The window point of the offset (dx, dy) from the anchor.
    OutputPoint place(float dx, float dy) const;
    // Whether it neither scales nor turns what it places.
    bool plain() const {
        return scalex_ == 1.0f && scaley_ == 1.0f && turn_.cos == 1.0f && turn_.sin == 0.0f;
    }
    // The rows from `top` to `bottom` that the box from the anchor, `width`
    // by `height` before the scale and the turn, lies within.
    void rowspan(float width, float height, float& top, float& bottom) const;

private:
    float anchorx_, anchory_;
    float scalex_, scaley_;
    Turn turn_;
};

}  // namespace platform
