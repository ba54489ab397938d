#include "samples/grab.h"

#include <cmath>
#include <limits>

#include <platform/graphics.h>
#include <scenes/bodies.h>
#include <scenes/view.h>

namespace samples {

namespace {

// Each relaxation pass closes this share of the gap (with the cursor's
// particle as heavy as the one held): a firm pull that still follows the
// cursor smoothly rather than jumping to it.
constexpr float gripelasticity = 2.0f;

std::shared_ptr<physics::Verlet> nearest(float x, float y, float reach) {
    std::shared_ptr<physics::Verlet> best;
    double bestgap = std::numeric_limits<double>::infinity();
    for (int32_t i = 0; i < physics::verletcount; ++i) {
        const std::shared_ptr<physics::Verlet>& candidate = physics::verlets[i];
        if (candidate->active != 1) continue;
        const double gap = std::hypot(candidate->X - x, candidate->Y - y) - candidate->Siz;
        if (gap < bestgap) {
            bestgap = gap;
            best = candidate;
        }
    }
    return bestgap <= reach ? best : nullptr;
}

}  // namespace

bool Grab::take(float x, float y, float reach) {
    release();
    held_ = nearest(x, y, reach);
    if (!held_) return false;
    last_ = held_;
    // A ghost takes part in no collision and a `hidden` of 0 is not drawn.
    cursor_ = scenes::particle({.x = x, .y = y, .radius = 1, .mass = held_->mass, .active = 0});
    cursor_->ghost = 1;
    cursor_->hidden = 0;
    link_ = scenes::link(held_, cursor_, {.elasticity = gripelasticity, .length = 0});
    link_->hide();
    return true;
}

void Grab::follow(float x, float y) {
    if (!cursor_) return;
    cursor_->X = cursor_->OX = x;
    cursor_->Y = cursor_->OY = y;
}

void Grab::release() {
    if (link_) link_->remove();
    if (cursor_) cursor_->remove();
    held_.reset();
    cursor_.reset();
    link_.reset();
}

void Grab::forget() {
    *this = Grab();
}

void Grab::draw() const {
    if (!held_) return;
    platform::setcolor(255, 220, 0);
    scenes::worldline(held_->X, held_->Y, cursor_->X, cursor_->Y);
    platform::setcolor(255, 255, 255);
}

}  // namespace samples
