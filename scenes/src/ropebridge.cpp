// Rope bridge: a sagging bridge of particles across a chasm, its links
// breaking under heavy balls.
//
// Shows: constraints with a break point: links that hold a structure's own
// weight but break when a load stretches them too far.
// Built: a row of light particles on a shallow arc between two fixed
// anchors at the edges of a chasm, each joined to the next by a rigid link
// that breaks at a stretch of `breakpoint`. The ground (ledges reaching the
// world's edges, the chasm's walls and floor) holds the beads of a broken
// bridge and the balls alike, with swept segments so that no bead pressed
// by a ball passes it.
// Keys: B drops a heavy ball on the bridge, each a little further along.
// Saved: how many balls have dropped, which says where the next one falls.
#include <array>
#include <memory>

#include <physics/physics.h>

#include "kit/catalogue.h"
#include "kit/worldsetup.h"
#include "scenes/bodies.h"
#include "scenes/view.h"

namespace scenes::detail {

namespace {

constexpr int keyball = 'B';

constexpr float span = 800.0f;  // between the anchors (world units)
constexpr float anchory = 200.0f;
constexpr float sag = 60.0f;  // of the arc the bridge starts on
constexpr float floory = 600.0f;
constexpr float ledge = 150.0f;  // of ground either side of the chasm
constexpr float dropheight = 150.0f;
constexpr int32_t groundid = 0;  // its own, so beads and balls alike rest on it
constexpr int32_t bridgeid = 1;
constexpr int32_t firstballid = 2;  // each ball its own, so the balls pile up
constexpr Colour plankcolour{200, 160, 100};
constexpr Colour ballcolour{150, 150, 170};

// Where along the span the balls fall, in turn.
constexpr std::array dropshares{0.5f, 0.35f, 0.65f, 0.2f, 0.8f};

class RopeBridgeSample : public Sample {
public:
    void build(int32_t width, int32_t height) override {
        setdynamics();
        const Box scene{-ledge, anchory - dropheight, span + ledge, floory};
        setworld(scene.left, scene.top, scene.right, scene.bottom);
        // The ledges reach the world's edges, so nothing rolls off their ends.
        outline({{static_cast<float>(physics::boundsleft), anchory},
                 {0, anchory},
                 {0, floory},
                 {span, floory},
                 {span, anchory},
                 {static_cast<float>(physics::boundsright), anchory}},
                {.id = groundid});
        // Heavy balls press the light beads into the ground, hard enough
        // for the written segment pass to let one through now and then.
        physics::sweepsegments = 1;
        hangbridge();
        balls_ = 0;
        fitview(scene, width, height);
    }
    void keys(Input& input) override {
        for (int hit = input.hits(keyball); hit > 0; --hit) dropball();
    }
    std::vector<Knob> knobs() override {
        return {{.label = "planks", .value = &planks_, .low = 10, .high = 80, .rebuilds = true},
                {.label = "break at stretch",
                 .value = &breakpoint_,
                 .low = 0,
                 .high = 20,
                 .rebuilds = true},
                {.label = "ball mass", .value = &ballmass_, .low = 1, .high = 200}};
    }
    std::vector<KeyUse> keyuses() const override {
        return {{keyball, "drop a heavy ball on the bridge"}};
    }
    std::vector<Reading> readings() const override {
        return {{"links", static_cast<double>(physics::constraintcount)},
                {"balls", static_cast<double>(balls_)}};
    }
    void save(physics::SnapshotWriter&, StateWriter& state) const override { state.put(balls_); }
    std::function<void()> restore(const physics::SnapshotReader&, StateReader& state) override {
        return [this, balls = state.i32()] { balls_ = balls; };
    }

private:
    void hangbridge() const {
        hangrope({.from = {0.0f, anchory},
                  .to = {span, anchory},
                  .sag = sag,
                  .links = planks_,
                  .knot = {.radius = 7, .mass = 1, .id = bridgeid},
                  .colour = plankcolour,
                  .link = {.breakpoint = breakpoint_}});
    }

    void dropball() {
        const float share = dropshares[balls_ % dropshares.size()];
        auto ball = particle({.x = share * span,
                              .y = anchory - dropheight,
                              .radius = 18,
                              .mass = ballmass_,
                              .id = firstballid + balls_});
        paint(*ball, ballcolour);
        ++balls_;
    }

    int32_t planks_ = 40;
    int32_t breakpoint_ = 4;
    float ballmass_ = 40.0f;
    int32_t balls_ = 0;
};

}  // namespace

std::unique_ptr<Sample> makeropebridge() {
    return std::make_unique<RopeBridgeSample>();
}

}  // namespace scenes::detail
