// Moving segments: an elevator that carries particles up, and a funnel whose
// friction slows what slides down it.
//
// Shows: Polyseg::reposition moving a segment between steps, with the
// particles resting on it carried along; Polyseg::setfriction taking speed
// off every particle that slides along a segment.
// Built: on the left, a platform between the walls of a shaft goes up and
// down, pausing at each end, moved each step by reposition, with a row of
// particles riding on it. On the right, two sloped segments make a funnel;
// particles of one ID (so they slide through one another without jamming)
// slide down its slopes, drop through its mouth and go back to the top.
// Keys: none.
// Saved: the elevator and where it stands in its round (its rise, its way,
// its wait), the riders, the funnel's slopes, and the sliders with the
// places they start again from; the friction and the speed are knobs, which
// every snapshot holds.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include <physics/physics.h>
#include <platform/graphics.h>

#include "kit/catalogue.h"
#include "kit/staterecords.h"
#include "kit/worldsetup.h"
#include "scenes/bodies.h"
#include "scenes/view.h"

namespace scenes::detail {

namespace {

constexpr Box scene{0.0f, 80.0f, 1100.0f, 660.0f};

// The elevator (world units, units per step, steps).
constexpr float shaftleft = 60.0f;
constexpr float shaftright = 340.0f;
constexpr float shafttop = 120.0f;
constexpr float lowest = 620.0f;  // the platform's height at the bottom
constexpr float travel = 400.0f;
constexpr int32_t pausesteps = 60;
constexpr float platformfriction = 0.0f;
constexpr int32_t riders = 5;
constexpr float riderradius = 14.0f;
constexpr float riderspacing = 50.0f;
constexpr int32_t firstriderid = 10;  // each its own, so the riders stand side by side

// The funnel: two slopes falling towards a mouth between their lower ends.
constexpr Corner leftslopetop{440.0f, 200.0f};
constexpr Corner leftslopefoot{720.0f, 380.0f};
constexpr Corner rightslopetop{1060.0f, 200.0f};
constexpr Corner rightslopefoot{780.0f, 380.0f};
constexpr int32_t slidersperslope = 5;
constexpr float slidergap = 0.12f;  // share of a slope's length between sliders
constexpr float sliderradius = 10.0f;
constexpr int32_t sliderid = 2;
constexpr float backtotop = 600.0f;  // a slider this low starts again at the top

constexpr int32_t segmentid = 0;  // no particle's: every particle touches every segment

// The point `along` the way from a to b (0 to 1), lifted off the slope by
// `height` on its upper side.
Corner aboveslope(const Corner& a, const Corner& b, float along, float height) {
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    const float length = std::hypot(dx, dy);
    // Of the two normals, the one pointing up (towards smaller y).
    const float sign = dx > 0.0f ? 1.0f : -1.0f;
    return {a.x + along * dx + sign * height * dy / length,
            a.y + along * dy - sign * height * dx / length};
}

struct Slider {
    std::shared_ptr<physics::Verlet> particle;
    Corner home;
};

class MovingSegmentsSample : public Sample {
public:
    void build(int32_t width, int32_t height) override {
        setdynamics();
        setworld(scene.left, scene.top, scene.right, scene.bottom);
        outline({{shaftleft, shafttop}, {shaftleft, lowest + riderradius}}, {.id = segmentid});
        outline({{shaftright, shafttop}, {shaftright, lowest + riderradius}}, {.id = segmentid});
        elevator_ = physics::Polyseg::Create(shaftleft, lowest, shaftright, lowest,
                                             platformfriction, segmentid);
        rise_ = 0.0f;
        climbing_ = true;
        waiting_ = pausesteps;
        riders_.clear();
        for (int32_t i = 0; i < riders; ++i) {
            auto rider = particle({.x = shaftleft + riderspacing * (i + 1),
                                   .y = lowest - riderradius,
                                   .radius = riderradius,
                                   .id = firstriderid + i});
            rider->color(255, 200, 90);
            riders_.push_back(rider);
        }
        funnel_ = {physics::Polyseg::Create(leftslopetop.x, leftslopetop.y, leftslopefoot.x,
                                            leftslopefoot.y, friction_, segmentid),
                   physics::Polyseg::Create(rightslopetop.x, rightslopetop.y, rightslopefoot.x,
                                            rightslopefoot.y, friction_, segmentid)};
        sliders_.clear();
        for (int32_t i = 0; i < slidersperslope; ++i) {
            const float along = slidergap * static_cast<float>(i);
            addslider(aboveslope(leftslopetop, leftslopefoot, along, sliderradius));
            addslider(aboveslope(rightslopetop, rightslopefoot, along, sliderradius));
        }
        fitview(scene, width, height);
    }
    void step() override {
        for (const auto& slope : funnel_) slope->setfriction(friction_);
        moveelevator();
        physics::stepphysics(1);
        for (const Slider& slider : sliders_) {
            if (slider.particle->Y > backtotop) {
                slider.particle->setposition(static_cast<int32_t>(slider.home.x),
                                             static_cast<int32_t>(slider.home.y));
                slider.particle->setvelocity(0.0f, 0.0f);
            }
        }
    }
    void draw() override {
        physics::drawphysics();
        char text[40];
        std::snprintf(text, sizeof text, "funnel friction %.3f", static_cast<double>(friction_));
        label("elevator", shaftleft, shafttop - 30.0f);
        label(text, leftslopetop.x, leftslopetop.y - 60.0f);
    }
    std::vector<Knob> knobs() override {
        return {{.label = "funnel friction", .value = &friction_, .low = 0, .high = 0.2f},
                {.label = "elevator speed", .value = &speed_, .low = 0.2f, .high = 5}};
    }
    std::vector<Reading> readings() const override {
        return {{"elevator rise", rise_},
                {"riders' rise", ridersrise()},
                {"slide speed", slidespeed()}};
    }
    void save(physics::SnapshotWriter& snapshot, StateWriter& state) const override {
        state.put(snapshot.reference(elevator_));
        state.put(rise_);
        state.putflag(climbing_);
        state.put(waiting_);
        putrecords(snapshot, state, riders_);
        putrecords(snapshot, state, funnel_);
        state.put(static_cast<std::uint32_t>(sliders_.size()));
        for (const Slider& slider : sliders_) {
            state.put(snapshot.reference(slider.particle));
            state.put(slider.home.x);
            state.put(slider.home.y);
        }
    }
    std::function<void()> restore(const physics::SnapshotReader& snapshot,
                                  StateReader& state) override {
        auto elevator = takerecord<physics::Polyseg>(snapshot, state, "the elevator");
        const float rise = state.f32();
        const bool climbing = state.flag();
        const int32_t waiting = state.i32();
        auto riders = takerecords<physics::Verlet>(snapshot, state, "a rider");
        auto funnel = takerecords<physics::Polyseg>(snapshot, state, "a slope of the funnel");
        std::vector<Slider> sliders;
        for (std::uint32_t count = state.u32(); count > 0; --count) {
            Slider slider{takerecord<physics::Verlet>(snapshot, state, "a slider"), {}};
            slider.home = {state.f32(), state.f32()};
            sliders.push_back(std::move(slider));
        }
        return [this, elevator, rise, climbing, waiting, riders = std::move(riders),
                funnel = std::move(funnel), sliders = std::move(sliders)] {
            elevator_ = elevator;
            rise_ = rise;
            climbing_ = climbing;
            waiting_ = waiting;
            riders_ = riders;
            funnel_ = funnel;
            sliders_ = sliders;
        };
    }

private:
    void addslider(const Corner& home) {
        auto slider = particle({.x = home.x, .y = home.y, .radius = sliderradius, .id = sliderid});
        slider->color(120, 220, 160);
        sliders_.push_back({slider, home});
    }

    // Up and down at the speed the knob sets, waiting at each end.
    void moveelevator() {
        if (waiting_ > 0) {
            --waiting_;
            return;
        }
        rise_ = std::clamp(rise_ + (climbing_ ? speed_ : -speed_), 0.0f, travel);
        if (rise_ == travel || rise_ == 0.0f) {
            climbing_ = !climbing_;
            waiting_ = pausesteps;
        }
        elevator_->reposition(shaftleft, lowest - rise_, shaftright, lowest - rise_);
    }

    // How far the riders stand above where they started, on average.
    double ridersrise() const {
        double sum = 0.0;
        for (const auto& rider : riders_) sum += (lowest - riderradius) - rider->Y;
        return sum / static_cast<double>(riders_.size());
    }

    // The mean speed of the sliders touching a slope in the last step.
    double slidespeed() const {
        double sum = 0.0;
        int32_t touching = 0;
        for (const Slider& slider : sliders_) {
            const physics::Verlet& particle = *slider.particle;
            if (particle.Collided != 1) continue;
            sum += std::hypot(particle.X - particle.OX, particle.Y - particle.OY);
            ++touching;
        }
        return touching > 0 ? sum / touching : 0.0;
    }

    float friction_ = 0.05f;
    float speed_ = 1.5f;
    std::shared_ptr<physics::Polyseg> elevator_;
    float rise_ = 0.0f;
    bool climbing_ = true;
    int32_t waiting_ = 0;
    std::vector<std::shared_ptr<physics::Verlet>> riders_;
    std::vector<std::shared_ptr<physics::Polyseg>> funnel_;
    std::vector<Slider> sliders_;
};

}  // namespace

std::unique_ptr<Sample> makemovingsegments() {
    return std::make_unique<MovingSegmentsSample>();
}

}  // namespace scenes::detail
