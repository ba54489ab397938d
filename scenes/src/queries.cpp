// Queries: questions asked of the world through a WorldQuery: where a
// turret's ray first meets a pile, which particles lie in a box, and which
// particle lies under the cursor.
//
// Shows: physics::WorldQuery, made once after each step and asked several
// questions of the world as it then stands: raycast (the first particle or
// segment met, the point and the normal there), raycastall (every one met
// along the ray), particlesinbox and nearestparticle, each with a
// QueryFilter that leaves out the fixed particles at the segments' ends.
// Built: a pile of particles, each of its own ID, dropped from a grid into an
// open box (scenes/queries.h); a turret above it whose ray sweeps from one
// wall to the other and back; a box sliding through the pile. After each
// step the scene draws where the ray meets the pile or a wall, with the
// normal there; tints the particles the box covers, each taking its own
// colour back once the box has left it; and marks the particle whose edge
// lies within the reach knob of the cursor. A left-drag draws the box, in
// place of pulling a particle, and the box stays where it was let go.
// Keys: B gives the box back to the scene, which slides it again.
// Saved: the pile, the steps taken (which say where the ray and the sliding
// box are) and the box the mouse drew; the pile's size and the reach are
// knobs, which every snapshot holds. The cursor is the mouse's: the program
// hands it to the restored scene at its next frame.
#include "scenes/queries.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include <physics/physics.h>
#include <platform/graphics.h>

#include "kit/catalogue.h"
#include "kit/staterecords.h"
#include "kit/worldsetup.h"
#include "scenes/bodies.h"

namespace scenes {

namespace {

// How far above the walls' tops the turret stands (world units).
constexpr float turretabove = 150.0f;
// The ray sweeps between these angles from the x axis, y pointing down, in
// this many steps each way.
// At its ends it meets a wall above the pile.
constexpr double firstangle = std::numbers::pi / 9.0;
constexpr double lastangle = std::numbers::pi - firstangle;
constexpr int64_t turrethalf = 240;
// The box the scene places (world units) and its steps from wall to wall.
constexpr float placedwidth = 120.0f;
constexpr float placedheight = 80.0f;
constexpr int64_t boxhalf = 360;
// The placed box's middle, as a share of the grid's height above the floor:
// the pile settles a little below the grid it fell from.
constexpr float placedheightshare = 0.4f;

// 0 at no step, 1 after `half` steps, 0 again after twice as many.
double triangle(int64_t steps, int64_t half) {
    const int64_t phase = steps % (2 * half);
    return static_cast<double>(phase <= half ? phase : 2 * half - phase) /
           static_cast<double>(half);
}

}  // namespace

QueriesLayout querieslayout(int32_t count) {
    QueriesLayout layout;
    layout.count = count;
    layout.rows = (count + layout.columns - 1) / layout.columns;
    layout.left = 0.0f;
    layout.right = layout.left + (layout.columns + 1) * layout.spacing;
    layout.top = 0.0f;
    layout.floor = layout.top + (layout.rows + 1) * layout.spacing;
    layout.turretx = 0.5f * (layout.left + layout.right);
    layout.turrety = layout.top - turretabove;
    layout.reach = static_cast<float>((layout.floor - layout.turrety) / std::sin(firstangle));
    return layout;
}

Ray turretray(const QueriesLayout& layout, int64_t steps) {
    const double angle = firstangle + (lastangle - firstangle) * triangle(steps, turrethalf);
    return {layout.turretx, layout.turrety,
            static_cast<float>(layout.turretx + layout.reach * std::cos(angle)),
            static_cast<float>(layout.turrety + layout.reach * std::sin(angle))};
}

Box placedbox(const QueriesLayout& layout, int64_t steps) {
    const auto along = static_cast<float>(triangle(steps, boxhalf));
    const float left = layout.left + along * (layout.right - layout.left - placedwidth);
    const float middle = layout.floor - placedheightshare * layout.rows * layout.spacing;
    return {left, middle - 0.5f * placedheight, left + placedwidth, middle + 0.5f * placedheight};
}

}  // namespace scenes

namespace scenes::detail {

namespace {

constexpr int keyplacedbox = 'B';

// The segments' ends are fixed particles of no size; every question leaves
// them out.
constexpr physics::QueryFilter pileonly{.inactive = false};

constexpr float mass = 1.0f;
constexpr float friction = 0.075f;
// The pile in bands of rows, so that its settling shows.
constexpr int32_t bandrows = 5;
constexpr std::array bandcolours{Colour{70, 120, 200}, Colour{120, 170, 235}};
constexpr Colour tint{255, 200, 60};  // the box's, and the particles it covers
constexpr Colour raycolour{255, 90, 70};
constexpr Colour normalcolour{110, 240, 130};
constexpr Colour markcolour{255, 255, 255};
constexpr Colour turretcolour{170, 170, 170};
constexpr Colour cursorcolour{255, 255, 255};
// The marks' sizes (world units).
constexpr float normallength = 24.0f;
constexpr float markradius = 3.0f;
constexpr float turretradius = 10.0f;
constexpr float barrellength = 24.0f;
constexpr float cursorring = 2.0f;    // the marked particle's disc, past its edge
constexpr float labelheight = 20.0f;  // a line of text
constexpr float labelaside = 8.0f;    // of the marked particle

// A point of the world (world units).
struct WorldPoint {
    float x = 0.0f;
    float y = 0.0f;
};

// The box between two corners, in either order.
Box between(float x1, float y1, float x2, float y2) {
    return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

class QueriesSample : public Sample {
public:
    void build(int32_t width, int32_t height) override {
        layout_ = querieslayout(count_);
        setdynamics();
        setworld(layout_.left, layout_.turrety - turretradius, layout_.right, layout_.floor);
        outline({{layout_.left, layout_.top},
                 {layout_.left, layout_.floor},
                 {layout_.right, layout_.floor},
                 {layout_.right, layout_.top}});
        pile_.clear();
        for (int32_t i = 0; i < layout_.count; ++i) {
            const int32_t row = i / layout_.columns;
            pile_.push_back(particle(
                {.x = layout_.left + (1 + i % layout_.columns + 0.5f * (row % 2)) * layout_.spacing,
                 .y = layout_.floor - (1 + row) * layout_.spacing,
                 .radius = layout_.radius,
                 .mass = mass,
                 .id = i + 1,
                 .friction = friction}));
            paint(*pile_.back(), owncolour(i));
        }
        steps_ = 0;
        drawn_.reset();
        dragging_ = false;
        look();
        fitview({layout_.left, layout_.turrety - turretradius, layout_.right, layout_.floor}, width,
                height);
    }
    void keys(Input& input) override {
        if (input.hits(keyplacedbox) == 0 || !drawn_) return;
        drawn_.reset();
        dragging_ = false;
        light();
    }
    void step() override {
        physics::stepphysics(1);
        ++steps_;
        look();
    }
    void draw() override {
        physics::drawphysics();
        drawturret();
        drawbox();
        drawcursor();
        platform::setcolor(255, 255, 255);
    }

    bool press(float x, float y) override {
        dragging_ = true;
        from_ = {x, y};
        drawn_ = between(x, y, x, y);
        light();
        return true;
    }
    void release() override { dragging_ = false; }
    void pointer(float x, float y) override {
        cursor_ = WorldPoint{x, y};
        if (dragging_) {
            drawn_ = between(from_.x, from_.y, x, y);
            light();
        }
        mark();
    }

    std::vector<Knob> knobs() override {
        return {{.label = "particles in the pile",
                 .value = &count_,
                 .low = 600,
                 .high = 6000,
                 .rebuilds = true},
                {.label = "cursor reach", .value = &reach_, .low = 0, .high = 20}};
    }
    std::vector<KeyUse> keyuses() const override {
        return {{keyplacedbox, "give the box back to the scene"}};
    }
    std::vector<Reading> readings() const override {
        const auto position = [](const std::shared_ptr<physics::Verlet>& particle) {
            return particle ? static_cast<double>(particle->index) : -1.0;
        };
        return {{"ray meets particle", position(hit_ ? hit_->particle : nullptr)},
                {"ray meets wall", hit_ && hit_->segment ? 1.0 : 0.0},
                {"met along the ray", static_cast<double>(meetings_)},
                {"in the box", static_cast<double>(covered_)},
                {"box drawn by the mouse", drawn_ ? 1.0 : 0.0},
                {"under the cursor", position(marked_)}};
    }

    void save(physics::SnapshotWriter& snapshot, StateWriter& state) const override {
        putrecords(snapshot, state, pile_);
        state.put(static_cast<std::uint32_t>(steps_ >> 32));
        state.put(static_cast<std::uint32_t>(steps_ & 0xffffffff));
        state.putflag(drawn_.has_value());
        if (drawn_) {
            for (const float side : {drawn_->left, drawn_->top, drawn_->right, drawn_->bottom}) {
                state.put(side);
            }
        }
    }
    std::function<void()> restore(const physics::SnapshotReader& snapshot,
                                  StateReader& state) override {
        auto pile = takerecords<physics::Verlet>(snapshot, state, "a particle of the pile");
        const std::uint64_t high = state.u32();
        const auto steps = static_cast<int64_t>(high << 32 | state.u32());
        if (steps < 0) badstate("the steps taken are negative");
        std::optional<Box> drawn;
        if (state.flag()) {
            drawn = Box{state.f32(), state.f32(), state.f32(), state.f32()};
            if (!(drawn->left <= drawn->right && drawn->top <= drawn->bottom)) {
                badstate("the box the mouse drew has its corners the wrong way round");
            }
        }
        return [this, pile = std::move(pile), steps, drawn] {
            pile_ = pile;
            layout_ = querieslayout(static_cast<int32_t>(pile_.size()));
            steps_ = steps;
            drawn_ = drawn;
            dragging_ = false;
            look();
        };
    }

private:
    // The colour of the pile's particle `i`, by its band of rows.
    Colour owncolour(int32_t i) const {
        const int32_t band = i / (bandrows * layout_.columns);
        return bandcolours[static_cast<std::size_t>(band) % bandcolours.size()];
    }

    // Asks the world as it stands now everything the drawing shows.
    void look() {
        if (query_) {
            query_->update();
        } else {
            query_.emplace();
        }
        const Ray ray = turretray(layout_, steps_);
        hit_ = query_->raycast(ray.x1, ray.y1, ray.x2, ray.y2, pileonly);
        meetings_ = query_->raycastall(
            ray.x1, ray.y1, ray.x2, ray.y2, [](const physics::RayHit&) { return true; }, pileonly);
        light();
        mark();
    }

    Box box() const { return drawn_ ? *drawn_ : placedbox(layout_, steps_); }

    // Tints the particles the box covers and gives every other its own colour.
    void light() {
        const Box covering = box();
        const std::vector<std::shared_ptr<physics::Verlet>> covered = query_->particlesinbox(
            covering.left, covering.top, covering.right, covering.bottom, pileonly);
        std::vector<bool> lit(static_cast<std::size_t>(physics::verletcount), false);
        for (const auto& particle : covered) lit[static_cast<std::size_t>(particle->index)] = true;
        for (std::size_t i = 0; i < pile_.size(); ++i) {
            paint(*pile_[i], lit[static_cast<std::size_t>(pile_[i]->index)]
                                 ? tint
                                 : owncolour(static_cast<int32_t>(i)));
        }
        covered_ = static_cast<int32_t>(covered.size());
    }

    void mark() {
        marked_ =
            cursor_ ? query_->nearestparticle(cursor_->x, cursor_->y, reach_, pileonly) : nullptr;
    }

    void drawturret() const {
        const Ray ray = turretray(layout_, steps_);
        const float length = std::hypot(ray.x2 - ray.x1, ray.y2 - ray.y1);
        setcolour(turretcolour);
        worldcircle(ray.x1, ray.y1, turretradius);
        worldline(ray.x1, ray.y1, ray.x1 + barrellength * (ray.x2 - ray.x1) / length,
                  ray.y1 + barrellength * (ray.y2 - ray.y1) / length);
        setcolour(raycolour);
        if (!hit_) {
            worldline(ray.x1, ray.y1, ray.x2, ray.y2);
            return;
        }
        worldline(ray.x1, ray.y1, hit_->x, hit_->y);
        setcolour(normalcolour);
        worldline(hit_->x, hit_->y, hit_->x + normallength * hit_->normalx,
                  hit_->y + normallength * hit_->normaly);
        setcolour(markcolour);
        worldcircle(hit_->x, hit_->y, markradius);
    }

    void drawbox() const {
        const Box shown = box();
        setcolour(tint);
        worldline(shown.left, shown.top, shown.right, shown.top);
        worldline(shown.right, shown.top, shown.right, shown.bottom);
        worldline(shown.right, shown.bottom, shown.left, shown.bottom);
        worldline(shown.left, shown.bottom, shown.left, shown.top);
        label("in the box: " + std::to_string(covered_), shown.left, shown.top - labelheight);
    }

    void drawcursor() const {
        if (!marked_) return;
        setcolour(cursorcolour);
        worldcircle(marked_->X, marked_->Y, marked_->Siz + cursorring);
        label("particle " + std::to_string(marked_->index), marked_->X + marked_->Siz + labelaside,
              marked_->Y - labelheight);
    }

    static void setcolour(const Colour& colour) {
        platform::setcolor(colour.red, colour.green, colour.blue);
    }

    int32_t count_ = 3000;
    float reach_ = 4.0f;  // world units from the cursor to a particle's edge
    QueriesLayout layout_;
    std::vector<std::shared_ptr<physics::Verlet>> pile_;
    int64_t steps_ = 0;
    // The world as it stood after the last step; made at the first build.
    std::optional<physics::WorldQuery> query_;
    std::optional<physics::RayHit> hit_;
    int32_t meetings_ = 0;
    int32_t covered_ = 0;
    // The box the mouse drew, and the corner its drag began at.
    std::optional<Box> drawn_;
    bool dragging_ = false;
    WorldPoint from_;
    std::optional<WorldPoint> cursor_;
    std::shared_ptr<physics::Verlet> marked_;
};

}  // namespace

std::unique_ptr<Sample> makequeries() {
    return std::make_unique<QueriesSample>();
}

}  // namespace scenes::detail
