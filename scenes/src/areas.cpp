// Collision areas: a trigger zone that counts and colours the particles
// passing through it.
//
// Shows: a CollisionArea as the application's own record of a box: no pass
// of the engine reads it, the application tests particles against it, here
// with the engine's pointinpolygon.
// Built: columns of small particles of one ID (so they fall through one
// another like rain) drop through a box in the middle and go back to the top
// when they reach the bottom. After each step every particle whose centre is
// inside the box takes the zone's colour and is counted; it gets its own
// colour back when it leaves. The box's x and y are its top-left corner.
// Keys: none.
// Saved: the zone, the drops with their own colours, and the count inside,
// which the drawing shows until the next step counts again; the zone's size
// is a pair of knobs, read every step, which every snapshot holds.
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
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

constexpr float sceneright = 1000.0f;  // the scene spans 0 to here (world units)
constexpr float scenebottom = 700.0f;
constexpr float backtotop = 680.0f;  // a drop this low starts again at the top
constexpr float zonecentrex = 500.0f;
constexpr float zonecentrey = 360.0f;
constexpr int32_t dropid = 1;   // one ID: the drops never collide with one another
constexpr int32_t boxarea = 2;  // a CollisionArea of any kind but 1 is a box

// Columns of drops, none on an edge of the zone at its starting size.
constexpr float firstcolumnx = 30.0f;
constexpr float columnspacing = 20.0f;
constexpr int32_t columns = 48;
constexpr int32_t drops = 3 * columns;
// Each drop starts a random share of the way through its fall, so the
// stream is even from the first frame; the same shares on every build.
constexpr std::uint32_t fallseed = 1;

constexpr Colour zonecolour{255, 150, 40};
constexpr std::array dropcolours{Colour{90, 160, 255}, Colour{130, 210, 255}, Colour{70, 120, 220}};

struct Drop {
    std::shared_ptr<physics::Verlet> particle;
    Colour own;
};

class AreasSample : public Sample {
public:
    void build(int32_t width, int32_t height) override {
        setdynamics();
        setworld(0.0f, 0.0f, sceneright, scenebottom);
        zone_ =
            physics::CollisionArea::Create(boxarea, 0.0f, 0.0f, dropid, zonewidth_, zoneheight_);
        placezone();
        drops_.clear();
        const float falltime = std::sqrt(2.0f * backtotop / physics::gravityy);  // steps
        std::mt19937 random(fallseed);
        std::uniform_real_distribution<float> share(0.0f, 1.0f);
        for (int32_t i = 0; i < drops; ++i) {
            const int32_t column = i % columns;
            const float fallen = share(random) * falltime;
            Drop drop{particle({.x = firstcolumnx + column * columnspacing,
                                .y = 0.5f * physics::gravityy * fallen * fallen,
                                .radius = 5,
                                .id = dropid,
                                .velocityy = physics::gravityy * fallen}),
                      dropcolours[column % dropcolours.size()]};
            paint(*drop.particle, drop.own);
            drops_.push_back(drop);
        }
        inside_ = 0;
        fitview({0.0f, 0.0f, sceneright, scenebottom}, width, height);
    }
    void step() override {
        physics::stepphysics(1);
        placezone();  // the knobs may have changed its size
        const std::array<float, 8> box = corners();
        inside_ = 0;
        for (const Drop& drop : drops_) {
            physics::Verlet& particle = *drop.particle;
            if (particle.Y > backtotop) {
                particle.setposition(static_cast<int32_t>(particle.X), 0);
                particle.setvelocity(0.0f, 0.0f);
            }
            const bool inside = physics::pointinpolygon(particle.X, particle.Y, box) == 1;
            paint(particle, inside ? zonecolour : drop.own);
            if (inside) ++inside_;
        }
    }
    void draw() override {
        physics::drawphysics();
        const std::array<float, 8> box = corners();
        platform::setcolor(zonecolour.red, zonecolour.green, zonecolour.blue);
        for (size_t corner = 0; corner < box.size(); corner += 2) {
            const size_t next = (corner + 2) % box.size();
            worldline(box[corner], box[corner + 1], box[next], box[next + 1]);
        }
        label("inside: " + std::to_string(inside_), zone_->x, zone_->y - 20.0f);
        platform::setcolor(255, 255, 255);
    }
    std::vector<Knob> knobs() override {
        return {{.label = "zone width", .value = &zonewidth_, .low = 20, .high = 900},
                {.label = "zone height", .value = &zoneheight_, .low = 20, .high = 600}};
    }
    std::vector<Reading> readings() const override {
        return {{"inside", static_cast<double>(inside_)}};
    }
    void save(physics::SnapshotWriter& snapshot, StateWriter& state) const override {
        state.put(snapshot.reference(zone_));
        state.put(static_cast<std::uint32_t>(drops_.size()));
        for (const Drop& drop : drops_) {
            state.put(snapshot.reference(drop.particle));
            for (const int32_t component : {drop.own.red, drop.own.green, drop.own.blue})
                state.put(component);
        }
        state.put(inside_);
    }
    std::function<void()> restore(const physics::SnapshotReader& snapshot,
                                  StateReader& state) override {
        auto zone = takerecord<physics::CollisionArea>(snapshot, state, "the zone");
        std::vector<Drop> read;
        for (std::uint32_t count = state.u32(); count > 0; --count) {
            Drop drop{takerecord<physics::Verlet>(snapshot, state, "a drop"), {}};
            drop.own = {state.i32(), state.i32(), state.i32()};
            read.push_back(std::move(drop));
        }
        const int32_t inside = state.i32();
        return [this, zone, read = std::move(read), inside] {
            zone_ = zone;
            drops_ = read;
            inside_ = inside;
        };
    }

private:
    // The zone keeps its centre while the knobs change its size.
    void placezone() {
        zone_->resize(zonewidth_, zoneheight_);
        zone_->x = zonecentrex - 0.5f * zone_->xlen;
        zone_->y = zonecentrey - 0.5f * zone_->ylen;
    }

    // The box as the polygon pointinpolygon takes: x, y of each corner in turn.
    std::array<float, 8> corners() const {
        const float left = zone_->x;
        const float top = zone_->y;
        const float right = left + zone_->xlen;
        const float bottom = top + zone_->ylen;
        return {left, top, right, top, right, bottom, left, bottom};
    }

    float zonewidth_ = 310.0f;
    float zoneheight_ = 200.0f;
    std::shared_ptr<physics::CollisionArea> zone_;
    std::vector<Drop> drops_;
    int32_t inside_ = 0;
};

}  // namespace

std::unique_ptr<Sample> makeareas() {
    return std::make_unique<AreasSample>();
}

}  // namespace scenes::detail
