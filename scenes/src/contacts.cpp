// Contact records: a ball held up by a rope through contacts the
// application finds and the engine applies.
//
// Shows: ccollide records: the engine does not collide particles with
// constraints, so the application finds each contact of the ball with a link
// of the rope, records where the link's ends and the ball should go with
// ccollide::Create, and applies every record at once with ccollide::update.
// Built: a rope of light particles hangs between two fixed anchors above a
// floor; a heavier ball of the rope's own ID (so the particle pass never
// pushes it off the rope's particles) falls on it. After each step the
// ball's deepest contact, its centre nearer to a link than its radius, is
// shared between the ball and the link's ends by their masses. Applying a
// record makes each jump its particle's whole velocity, so the ball keeps
// nothing of its slide along the rope and rests about where it lands.
// Switched off, the ball falls through the rope to the floor.
// Keys: B drops the ball again; C switches the contact records off and on.
// Saved: the rope's links and the ball, and the last step's contact, which
// the drawing marks; the switch and the ball's mass are knobs, which every
// snapshot holds.
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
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

constexpr int keyball = 'B';
constexpr int keyrecords = 'C';

constexpr float span = 800.0f;  // between the anchors (world units)
constexpr float anchory = 250.0f;
constexpr float sag = 80.0f;  // of the arc the rope hangs in
constexpr int32_t links = 32;
constexpr float floory = 560.0f;
constexpr float dropx = 0.35f * span;
constexpr float dropy = 60.0f;
constexpr float ballradius = 16.0f;
constexpr Colour ropecolour{210, 170, 110};
constexpr int32_t ropeid = 1;  // the rope's and the ball's: no particle pair among them collides
constexpr int32_t floorid = 2;

// One contact between the ball and a link: where the three particles go.
struct Contact {
    std::shared_ptr<physics::Constraint> link;
    float depth = 0.0f;    // how far the ball's circle reaches past the link
    physics::Point first;  // the link's ends
    physics::Point second;
    physics::Point ball;
    physics::Point foot;  // the point of the link nearest the ball's centre
};

// The contact of the ball with one link, if its centre is nearer to the link
// than its radius (and not on it, where no direction is known).
std::optional<Contact> touch(const std::shared_ptr<physics::Constraint>& link,
                             const physics::Verlet& ball) {
    const physics::Verlet& first = *link->v1;
    const physics::Verlet& second = *link->v2;
    const float alongx = second.X - first.X;
    const float alongy = second.Y - first.Y;
    const float lengthsquared = alongx * alongx + alongy * alongy;
    if (lengthsquared <= 0.0f) return std::nullopt;
    const float t = std::clamp(
        ((ball.X - first.X) * alongx + (ball.Y - first.Y) * alongy) / lengthsquared, 0.0f, 1.0f);
    const physics::Point foot{first.X + t * alongx, first.Y + t * alongy};
    const float distance = std::hypot(ball.X - foot.first, ball.Y - foot.second);
    if (distance >= ball.Siz || distance <= 0.0f) return std::nullopt;

    // The ball's place one radius from the foot, and the way it was pushed.
    const physics::Point clear =
        physics::pushaway(foot.first, foot.second, ball.X, ball.Y, ball.Siz);
    const float depth = ball.Siz - distance;
    const float normalx = (clear.first - ball.X) / depth;
    const float normaly = (clear.second - ball.Y) / depth;

    // Each end moves by its weight at the foot; a fixed end does not move.
    const float firstweight = first.active == 1 ? 1.0f - t : 0.0f;
    const float secondweight = second.active == 1 ? t : 0.0f;
    const float footweight = firstweight * (1.0f - t) + secondweight * t;
    const float linkmass = first.mass + second.mass;
    const float ballshare = footweight > 0.0f ? linkmass / (linkmass + ball.mass) : 1.0f;
    const float linkpush = footweight > 0.0f ? depth * (1.0f - ballshare) / footweight : 0.0f;

    return Contact{
        .link = link,
        .depth = depth,
        .first = {first.X - normalx * linkpush * firstweight,
                  first.Y - normaly * linkpush * firstweight},
        .second = {second.X - normalx * linkpush * secondweight,
                   second.Y - normaly * linkpush * secondweight},
        .ball = {ball.X + normalx * depth * ballshare, ball.Y + normaly * depth * ballshare},
        .foot = foot};
}

class ContactsSample : public Sample {
public:
    void build(int32_t width, int32_t height) override {
        setdynamics();
        setworld(0.0f, 0.0f, span, floory);
        outline({{0.0f, floory}, {span, floory}}, {.id = floorid});
        rope_ = hangrope({.from = {0.0f, anchory},
                          .to = {span, anchory},
                          .sag = sag,
                          .links = links,
                          .knot = {.radius = 3, .mass = 1, .id = ropeid},
                          .colour = ropecolour,
                          .link = {}});
        ball_ = particle(
            {.x = dropx, .y = dropy, .radius = ballradius, .mass = ballmass_, .id = ropeid});
        ball_->color(150, 190, 255);
        contacts_ = 0;
        foot_.reset();
        fitview({0.0f, 0.0f, span, floory}, width, height);
    }
    void keys(Input& input) override {
        if (input.hits(keyball) > 0) {
            ball_->setposition(static_cast<int32_t>(dropx), static_cast<int32_t>(dropy));
            ball_->setvelocity(0.0f, 0.0f);
        }
        if (input.hits(keyrecords) % 2 == 1) records_ = !records_;
    }
    void step() override {
        ball_->setmass(ballmass_);
        physics::stepphysics(1);
        contacts_ = 0;
        foot_.reset();
        if (!records_) return;
        // Only the deepest contact: two records naming the ball in one step
        // would leave it the second jump alone as its velocity.
        std::optional<Contact> deepest;
        for (const auto& link : rope_) {
            const std::optional<Contact> contact = touch(link, *ball_);
            if (contact && (!deepest || contact->depth > deepest->depth)) deepest = contact;
        }
        if (!deepest) return;
        physics::ccollide::Create(deepest->link, ball_, deepest->first.first, deepest->first.second,
                                  deepest->second.first, deepest->second.second,
                                  deepest->ball.first, deepest->ball.second);
        contacts_ = physics::ccollidecount;
        foot_ = deepest->foot;
        physics::ccollide::update();
    }
    void draw() override {
        physics::drawphysics();
        if (foot_) {
            // The contact, under the ball.
            platform::setcolor(255, 90, 60);
            worldline(foot_->first - 8.0f, foot_->second, foot_->first + 8.0f, foot_->second);
        }
        platform::setcolor(255, 255, 255);
        label(records_ ? "contact records: on" : "contact records: off", 10.0f, 10.0f);
    }
    std::vector<Knob> knobs() override {
        return {{.label = "contact records", .value = &records_},
                {.label = "ball mass", .value = &ballmass_, .low = 1, .high = 40}};
    }
    std::vector<KeyUse> keyuses() const override {
        return {{keyball, "drop the ball again"},
                {keyrecords, "switch the contact records off and on"}};
    }
    std::vector<Reading> readings() const override {
        return {{"records applied by the last step", static_cast<double>(contacts_)},
                {"ball over rope", ropeyat(ball_->X) - ball_->Y}};
    }
    void save(physics::SnapshotWriter& snapshot, StateWriter& state) const override {
        putrecords(snapshot, state, rope_);
        state.put(snapshot.reference(ball_));
        state.put(contacts_);
        state.putflag(foot_.has_value());
        if (foot_) {
            state.put(foot_->first);
            state.put(foot_->second);
        }
    }
    std::function<void()> restore(const physics::SnapshotReader& snapshot,
                                  StateReader& state) override {
        auto rope = takerecords<physics::Constraint>(snapshot, state, "a link of the rope");
        auto ball = takerecord<physics::Verlet>(snapshot, state, "the ball");
        const int32_t contacts = state.i32();
        std::optional<physics::Point> foot;
        if (state.flag()) foot = physics::Point{state.f32(), state.f32()};
        return [this, rope = std::move(rope), ball, contacts, foot] {
            rope_ = rope;
            ball_ = ball;
            contacts_ = contacts;
            foot_ = foot;
        };
    }

private:
    // The rope's height under x, between the knots on either side.
    float ropeyat(float x) const {
        for (const auto& link : rope_) {
            const physics::Verlet& first = *link->v1;
            const physics::Verlet& second = *link->v2;
            if (x >= first.X && x <= second.X && second.X > first.X) {
                return first.Y + (x - first.X) / (second.X - first.X) * (second.Y - first.Y);
            }
        }
        return anchory;
    }

    bool records_ = true;
    float ballmass_ = 4.0f;
    std::vector<std::shared_ptr<physics::Constraint>> rope_;
    std::shared_ptr<physics::Verlet> ball_;
    int32_t contacts_ = 0;
    std::optional<physics::Point> foot_;
};

}  // namespace

std::unique_ptr<Sample> makecontacts() {
    return std::make_unique<ContactsSample>();
}

}  // namespace scenes::detail
