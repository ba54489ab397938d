// Custom particle: an application's own particle type that floats on water
// while ordinary particles sink.
//
// Shows: a type derived from physics::Verlet, made with Verlet::Create<T>
// (through particle<T>), whose update replaces the engine's: the particle
// pass calls it for every such particle, every step.
// Built: a tank with a band of water the scene draws over the world. Floats
// know the water: their update slows them and lifts them by the share of
// them under the water line, then integrates as a plain particle does, so
// they settle half under. Stones are plain particles: the engine knows no
// water, so they fall through it to the floor.
// Keys: F drops a float, S drops a stone.
// Saved: the floats and the stones, the next ID and how many drops the keys
// have made, which says where the next falls. A snapshot knows a float as
// the type "floater"; a restored one floats on the restoring scene's water.
// Buoyancy and drag are knobs, which every snapshot holds.
#include <algorithm>
#include <array>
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

constexpr int keyfloat = 'F';
constexpr int keystone = 'S';

constexpr float tankwidth = 900.0f;  // world units
constexpr float tanktop = 100.0f;
constexpr float waterline = 300.0f;
constexpr float floory = 600.0f;
constexpr float dropy = 60.0f;
constexpr float floatradius = 16.0f;
constexpr float stoneradius = 10.0f;
constexpr int32_t startingpairs = 7;
constexpr float pairspacing = 120.0f;  // a float, then a stone half way to the next
constexpr int32_t tankid = 0;          // no particle's: everything touches the tank

// Where the keys drop, in turn.
constexpr std::array dropshares{0.5f, 0.3f, 0.7f, 0.15f, 0.85f};

// What the floats know of the water; the scene owns it, the knobs change it.
struct Water {
    float line = waterline;
    float buoyancy = 2.0f;  // the lift of a float wholly under, in gravities
    float drag = 0.05f;     // taken off a wholly sunk float's friction factor each step
};

class Floater : public physics::Verlet {
public:
    int32_t update() override {
        const float under = undershare();
        fricap -= water->drag * under;
        physics::Verlet::update();
        // The lift, after the integration as gravity is: neither damped nor dragged.
        Y -= physics::gravityy * water->buoyancy * under;
        return 0;
    }

    std::shared_ptr<const Water> water;

private:
    // How much of the float's height is under the water line, 0 to 1.
    float undershare() const {
        return std::clamp((Y - (water->line - Siz)) / (2.0f * Siz), 0.0f, 1.0f);
    }
};

class CustomParticleSample : public Sample {
public:
    void build(int32_t width, int32_t height) override {
        setdynamics();
        setworld(0.0f, 0.0f, tankwidth, floory);
        outline({{0.0f, tanktop}, {0.0f, floory}, {tankwidth, floory}, {tankwidth, tanktop}},
                {.id = tankid});
        floats_.clear();
        stones_.clear();
        nextid_ = 1;
        drops_ = 0;
        for (int32_t i = 0; i < startingpairs; ++i) {
            const float x = pairspacing * (i + 0.5f);
            dropfloat(x);
            dropstone(x + 0.5f * pairspacing);
        }
        fitview({0.0f, 0.0f, tankwidth, floory}, width, height);
    }
    void keys(Input& input) override {
        for (int hit = input.hits(keyfloat); hit > 0; --hit) dropfloat(nextdropx());
        for (int hit = input.hits(keystone); hit > 0; --hit) dropstone(nextdropx());
    }
    void draw() override {
        physics::drawphysics();
        // The water over the world, so what is under the line looks it.
        const WindowPoint surface = towindow(0.0f, water_->line);
        const WindowPoint bottom = towindow(tankwidth, floory);
        platform::setalpha(0.35f);
        platform::setcolor(40, 110, 255);
        for (float y = surface.y; y < bottom.y; y += 1.0f) {
            platform::drawline(surface.x, y, bottom.x, y, 1);
        }
        platform::setalpha(1.0f);
        platform::setcolor(120, 180, 255);
        worldline(0.0f, water_->line, tankwidth, water_->line);
        platform::setcolor(255, 255, 255);
    }
    std::vector<Knob> knobs() override {
        return {{.label = "buoyancy", .value = &water_->buoyancy, .low = 1.2f, .high = 5},
                {.label = "water drag", .value = &water_->drag, .low = 0, .high = 0.3f}};
    }
    std::vector<KeyUse> keyuses() const override {
        return {{keyfloat, "drop a float"}, {keystone, "drop a stone"}};
    }
    std::vector<Reading> readings() const override {
        return {{"water line", water_->line},
                {"floor", floory},
                {"floats' mean depth", meandepth()},
                {"stones on the floor", static_cast<double>(stonesdown())}};
    }
    physics::SnapshotHooks hooks() const override {
        // Nothing of a float's own but the water, which is the scene's.
        auto makefloat = [water = water_] {
            auto made = std::make_shared<Floater>();
            made->water = water;
            return made;
        };
        physics::SnapshotHooks hooks;
        hooks.particletypes.add(
            physics::ParticleType{"floater", typeid(Floater), makefloat, {}, {}});
        return hooks;
    }
    void save(physics::SnapshotWriter& snapshot, StateWriter& state) const override {
        putrecords(snapshot, state, floats_);
        putrecords(snapshot, state, stones_);
        state.put(nextid_);
        state.put(static_cast<std::uint32_t>(drops_));
    }
    std::function<void()> restore(const physics::SnapshotReader& snapshot,
                                  StateReader& state) override {
        std::vector<std::shared_ptr<Floater>> floats;
        for (const auto& made : takerecords<physics::Verlet>(snapshot, state, "a float")) {
            auto floater = std::dynamic_pointer_cast<Floater>(made);
            if (!floater) badstate("a float is a particle of another type");
            floats.push_back(std::move(floater));
        }
        auto stones = takerecords<physics::Verlet>(snapshot, state, "a stone");
        const int32_t nextid = state.i32();
        const std::size_t drops = state.u32();
        return [this, floats = std::move(floats), stones = std::move(stones), nextid, drops] {
            floats_ = floats;
            stones_ = stones;
            nextid_ = nextid;
            drops_ = drops;
        };
    }

private:
    float nextdropx() { return tankwidth * dropshares[drops_++ % dropshares.size()]; }

    // Each particle its own ID, so floats and stones bump into one another.
    void dropfloat(float x) {
        auto made = particle<Floater>({.x = x, .y = dropy, .radius = floatradius, .id = nextid_++});
        made->water = water_;
        made->color(255, 210, 60);
        floats_.push_back(made);
    }
    void dropstone(float x) {
        auto made =
            particle({.x = x, .y = dropy, .radius = stoneradius, .mass = 4, .id = nextid_++});
        made->color(160, 160, 170);
        stones_.push_back(made);
    }

    // How far the floats' centres are under the water line, on average.
    double meandepth() const {
        double sum = 0.0;
        for (const auto& made : floats_) sum += made->Y - water_->line;
        return floats_.empty() ? 0.0 : sum / static_cast<double>(floats_.size());
    }

    // Stones resting on the floor: within a unit of touching it.
    int32_t stonesdown() const {
        return static_cast<int32_t>(
            std::count_if(stones_.begin(), stones_.end(),
                          [](const auto& stone) { return stone->Y > floory - stone->Siz - 1.0f; }));
    }

    std::shared_ptr<Water> water_ = std::make_shared<Water>();
    std::vector<std::shared_ptr<Floater>> floats_;
    std::vector<std::shared_ptr<physics::Verlet>> stones_;
    int32_t nextid_ = 1;
    size_t drops_ = 0;
};

}  // namespace

std::unique_ptr<Sample> makecustomparticle() {
    return std::make_unique<CustomParticleSample>();
}

}  // namespace scenes::detail
