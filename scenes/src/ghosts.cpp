// Ghosts and hidden records: particles that collide with nothing, and
// particles and links that are not drawn but still act.
//
// Shows: ghost particles, which take part in no collision, falling through a
// pile and the cup that holds it; hidden particles, not drawn yet colliding,
// so balls visibly rest on nothing; a hidden link, not drawn yet holding its
// weight, beside a drawn one.
// Built: on the left a cup holding a pile of particles, each of its own ID,
// with ghosts above it; the world's bottom edge is the ground, the only thing
// that stops a ghost. In the middle a bowl of hidden, fixed particles with
// balls dropped into it. On the right two pendulums swinging from fixed
// pivots, the first on a drawn link, the second on a hidden one.
// Keys: G drops more ghosts, each drop shifted across the cup from the
// earlier ones, so that every ghost is seen where it lands; V shows the
// hidden particles and link, or hides them again.
// Saved: the ghosts, the bowl and its balls, the hidden link and whether
// they are shown.
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include <physics/physics.h>

#include "kit/catalogue.h"
#include "kit/staterecords.h"
#include "kit/worldsetup.h"
#include "scenes/bodies.h"
#include "scenes/view.h"

namespace scenes::detail {

namespace {

constexpr int keyghosts = 'G';
constexpr int keyreveal = 'V';

constexpr float top = 40.0f;          // where the ghosts and balls start
constexpr float groundy = 560.0f;     // the world's bottom edge
constexpr float labelbelow = 15.0f;   // of the ground
constexpr float labelheight = 20.0f;  // a line of text

// The cup and its pile.
constexpr float cupleft = 0.0f;
constexpr float cupwidth = 180.0f;
constexpr float cuptop = 220.0f;
constexpr float cupfloor = 420.0f;
constexpr int32_t pilecolumns = 7;
constexpr int32_t pilerows = 4;
constexpr float pileradius = 10.0f;
constexpr float pilespacing = 2 * pileradius + 4;
constexpr int32_t firstpileid = 100;  // each its own, so the pile stacks
constexpr int32_t ghostsperdrop = 6;
constexpr float ghostradius = 12.0f;
constexpr int32_t ghostid = 1;
constexpr Colour ghostcolour{200, 230, 255};
constexpr float ghostalpha = 0.5f;  // a ghost looks like one
constexpr Colour pilecolour{220, 140, 70};

// The bowl of hidden particles: the lower half of a circle.
constexpr float bowlx = 420.0f;
constexpr float bowly = 300.0f;
constexpr float bowlradius = 90.0f;
constexpr int32_t bowlparticles = 13;
constexpr float bowlparticleradius = 8.0f;
constexpr int32_t bowlid = 2;
constexpr int32_t balls = 3;
constexpr float ballradius = 22.0f;
constexpr int32_t firstballid = 10;
constexpr Colour ballcolour{130, 220, 120};

// The pendulums: pivots on one level, weights starting level with them.
constexpr float pivoty = 150.0f;
constexpr float firstpivotx = 680.0f;  // clear of the bowl as it swings
constexpr float pivotspacing = 260.0f;
constexpr float pendulumlength = 170.0f;
constexpr float weightradius = 16.0f;
constexpr float pivotradius = 5.0f;
constexpr int32_t firstpendulumid = 20;
constexpr Colour weightcolour{120, 200, 255};

using Particles = std::vector<std::shared_ptr<physics::Verlet>>;

// The n-th fraction of van der Corput's sequence, n's binary digits mirrored
// about the point: 0, 1/2, 1/4, 3/4, 1/8... Each falls in the middle of
// the widest gap the earlier ones leave.
float spreadfraction(int32_t n) {
    float fraction = 0.0f;
    for (float place = 0.5f; n > 0; n /= 2, place /= 2) fraction += n % 2 == 1 ? place : 0.0f;
    return fraction;
}

// A pivot and a weight on a link from it, the weight held level to the right.
std::shared_ptr<physics::Constraint> pendulum(float pivotx, int32_t id) {
    const auto pivot =
        particle({.x = pivotx, .y = pivoty, .radius = pivotradius, .id = id, .active = 0});
    const auto weight = particle(
        {.x = pivotx + pendulumlength, .y = pivoty, .radius = weightradius, .mass = 5, .id = id});
    paint(*weight, weightcolour);
    return link(pivot, weight);
}

class GhostsSample : public Sample {
public:
    void build(int32_t width, int32_t height) override {
        setdynamics();
        const Box scene{cupleft, top - ghostradius,
                        firstpivotx + pivotspacing + pendulumlength + weightradius,
                        groundy + labelbelow + 2 * labelheight};
        setworld(scene.left, scene.top, scene.right, scene.bottom);
        physics::boundsbottom = static_cast<int32_t>(groundy);
        outline({{scene.left, groundy}, {scene.right, groundy}});
        outline({{cupleft, cuptop},
                 {cupleft, cupfloor},
                 {cupleft + cupwidth, cupfloor},
                 {cupleft + cupwidth, cuptop}});
        fillcup();
        ghosts_.clear();
        dropghosts();
        makebowl();
        pendulum(firstpivotx, firstpendulumid);
        hiddenlink_ = pendulum(firstpivotx + pivotspacing, firstpendulumid + 1);
        hiddenlink_->hide();
        revealed_ = false;
        fitview(scene, width, height);
    }
    void keys(Input& input) override {
        for (int hit = input.hits(keyghosts); hit > 0; --hit) dropghosts();
        for (int hit = input.hits(keyreveal); hit > 0; --hit) reveal(!revealed_);
    }
    void draw() override {
        physics::drawphysics();
        // The ground line lies on the world's bottom edge, which stops everything.
        label("ghosts fall through all", cupleft, groundy + labelbelow);
        label("but the world's edge", cupleft, groundy + labelbelow + labelheight);
        label("balls on hidden particles", bowlx - bowlradius, groundy + labelbelow);
        label("drawn link", firstpivotx, groundy + labelbelow);
        label("hidden link", firstpivotx + pivotspacing, groundy + labelbelow);
    }
    std::vector<KeyUse> keyuses() const override {
        return {{keyghosts, "drop more ghosts"},
                {keyreveal, "show the hidden particles and link, or hide them again"}};
    }
    std::vector<Reading> readings() const override {
        if (!hiddenlink_) return {};  // not built yet
        int32_t grounded = 0;
        for (const auto& ghost : ghosts_) grounded += ghost->Y > cupfloor ? 1 : 0;
        int32_t held = 0;
        for (const auto& ball : balls_) held += ball->Y < bowly + bowlradius ? 1 : 0;
        return {{"ghosts", static_cast<double>(ghosts_.size())},
                {"ghosts below the cup", static_cast<double>(grounded)},
                {"balls held by hidden particles", static_cast<double>(held)},
                {"hidden link stretch", stretch(*hiddenlink_)}};
    }
    void save(physics::SnapshotWriter& snapshot, StateWriter& state) const override {
        putrecords(snapshot, state, ghosts_);
        putrecords(snapshot, state, bowl_);
        putrecords(snapshot, state, balls_);
        state.put(snapshot.reference(hiddenlink_));
        state.putflag(revealed_);
    }
    std::function<void()> restore(const physics::SnapshotReader& snapshot,
                                  StateReader& state) override {
        auto ghosts = takerecords<physics::Verlet>(snapshot, state, "a ghost");
        auto bowl = takerecords<physics::Verlet>(snapshot, state, "a particle of the bowl");
        auto balls = takerecords<physics::Verlet>(snapshot, state, "a ball");
        auto hiddenlink = takerecord<physics::Constraint>(snapshot, state, "the hidden link");
        const bool revealed = state.flag();
        return [this, ghosts = std::move(ghosts), bowl = std::move(bowl), balls = std::move(balls),
                hiddenlink, revealed] {
            ghosts_ = ghosts;
            bowl_ = bowl;
            balls_ = balls;
            hiddenlink_ = hiddenlink;
            revealed_ = revealed;
        };
    }

private:
    void fillcup() const {
        for (int32_t i = 0; i < pilecolumns * pilerows; ++i) {
            const auto piece = particle({.x = cupleft + pilespacing * (1 + i % pilecolumns),
                                         .y = cupfloor - pilespacing * (1 + i / pilecolumns),
                                         .radius = pileradius,
                                         .id = firstpileid + i});
            paint(*piece, pilecolour);
        }
    }

    // Each drop across the cup, shifted from the earlier ones so that no
    // ghost lands on another: they meet nothing, so nothing would part them.
    void dropghosts() {
        const auto drops = static_cast<int32_t>(ghosts_.size()) / ghostsperdrop;
        const float shift = std::fmod(0.5f + spreadfraction(drops), 1.0f);
        for (int32_t i = 0; i < ghostsperdrop; ++i) {
            const float along = (i + shift) / ghostsperdrop;
            const auto ghost = particle(
                {.x = cupleft + along * cupwidth, .y = top, .radius = ghostradius, .id = ghostid});
            ghost->setghost();
            paint(*ghost, ghostcolour);
            ghost->alpha(ghostalpha);
            ghosts_.push_back(ghost);
        }
    }

    void makebowl() {
        bowl_.clear();
        for (int32_t i = 0; i < bowlparticles; ++i) {
            const double angle = std::numbers::pi * i / (bowlparticles - 1);
            const auto rim =
                particle({.x = bowlx + bowlradius * static_cast<float>(std::cos(angle)),
                          .y = bowly + bowlradius * static_cast<float>(std::sin(angle)),
                          .radius = bowlparticleradius,
                          .id = bowlid,
                          .active = 0});
            rim->hide();
            bowl_.push_back(rim);
        }
        balls_.clear();
        for (int32_t i = 0; i < balls; ++i) {
            const auto ball = particle({.x = bowlx + (i - 1) * 2.5f * ballradius,
                                        .y = top + ballradius,
                                        .radius = ballradius,
                                        .id = firstballid + i});
            paint(*ball, ballcolour);
            balls_.push_back(ball);
        }
    }

    void reveal(bool shown) {
        for (const auto& rim : bowl_) {
            if (shown) {
                rim->show();
            } else {
                rim->hide();
            }
        }
        if (shown) {
            hiddenlink_->show();
        } else {
            hiddenlink_->hide();
        }
        revealed_ = shown;
    }

    static double stretch(const physics::Constraint& c) {
        return std::hypot(double{c.v1->X} - c.v2->X, double{c.v1->Y} - c.v2->Y) - c.Length;
    }

    Particles ghosts_;
    Particles bowl_;
    Particles balls_;
    std::shared_ptr<physics::Constraint> hiddenlink_;
    bool revealed_ = false;
};

}  // namespace

std::unique_ptr<Sample> makeghosts() {
    return std::make_unique<GhostsSample>();
}

}  // namespace scenes::detail
