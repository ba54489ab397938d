#include "scenes/sandbox.h"

#include <platform/graphics.h>
#include <platform/random.h>

#include "kit/catalogue.h"
#include "scenes/bodies.h"
#include "scenes/view.h"

namespace scenes::sandbox {

namespace {

// The lever's particles where the scene starts and re-arming puts them.
constexpr ParticleDef armtipat{.x = 0, .y = 650, .radius = 5, .mass = 1};
constexpr ParticleDef weighttopat{.x = 130, .y = 650, .radius = 8, .mass = 15};
constexpr ParticleDef weightrightat{.x = 140, .y = 660, .radius = 8, .mass = 15};
constexpr ParticleDef weightleftat{.x = 120, .y = 660, .radius = 8, .mass = 15};

// A projectile: three particles in a triangle below the arm tip, one ID.
struct Projectile {
    std::shared_ptr<physics::Verlet> top, right, left;
};

Projectile makeprojectile(int32_t id, float mass, float topfriction) {
    Projectile load;
    load.top =
        particle({.x = 0, .y = 670, .radius = 5, .mass = mass, .id = id, .friction = topfriction});
    load.right =
        particle({.x = 5, .y = 675, .radius = 5, .mass = mass, .id = id, .friction = 0.2f});
    load.left =
        particle({.x = -5, .y = 675, .radius = 5, .mass = mass, .id = id, .friction = 0.2f});
    return load;
}

void linktriangle(const Projectile& load) {
    link(load.right, load.left);
    link(load.right, load.top);
    link(load.left, load.top);
}

void putback(physics::Verlet& particle, const ParticleDef& at) {
    particle.setposition(at.x, at.y);
}

// Very heavy, so the particles it hits barely slow it; fired 30 units per
// step to the right.
void fireheavyball() {
    particle({.x = 100, .y = 500, .radius = 10, .mass = 100000, .id = -1, .velocityx = 30});
}

void release(Scene& scene) {
    scene.releaselink->remove();
    scene.sling = Sling::released;
}

// A new projectile in a random colour, the lever put back where it started
// (keeping its velocity), and a new release link.
void rearm(Scene& scene, const Random& random) {
    const Projectile load = makeprojectile(scene.nextid, 0.04f, 0.9f);
    const int red = static_cast<int>(random(100.0, 255.0));
    const int green = static_cast<int>(random(100.0, 255.0));
    const int blue = static_cast<int>(random(100.0, 255.0));
    for (const auto& part : {load.right, load.left, load.top}) part->color(red, green, blue);
    linktriangle(load);
    scene.nextid += 1;
    putback(*scene.armtip, armtipat);
    putback(*scene.weighttop, weighttopat);
    putback(*scene.weightright, weightrightat);
    putback(*scene.weightleft, weightleftat);
    scene.releaselink = link(scene.armtip, load.top);
    scene.sling = Sling::armed;
}

}  // namespace

void configureworld(int32_t width, int32_t height) {
    physics::resetworld();
    physics::setbounds(-20, 0, width, height);
    physics::setactivearea(-20, 0, width, height);
    physics::scrollview(20.0f, 0.0f);  // world x = -20 at the window's left edge
    physics::gravityy = 0.1f;
    physics::iterations = 20;
    physics::collisionresponse = 0.5f;
}

int32_t makeverletgrid(Scene& scene, int32_t x, int32_t y, int32_t columns, int32_t rows) {
    for (int32_t i = 0; i < columns; ++i) {
        for (int32_t j = 0; j < rows; ++j) {
            particle({.x = static_cast<float>(x + 10 * i),
                      .y = static_cast<float>(y + 10 * j),
                      .radius = 3,
                      .mass = 0.1f,
                      .id = scene.nextid,
                      .friction = 0.075f});
            scene.nextid += 1;
        }
    }
    return 0;
}

Scene buildscene() {
    Scene scene;

    // The mount: an apex on two fixed feet.
    auto apex = particle({.x = 100, .y = 650, .radius = 10, .mass = 20, .friction = 0.5f});
    auto leftfoot =
        particle({.x = 50, .y = 700, .radius = 10, .mass = 20, .active = 0, .friction = 0.5f});
    auto rightfoot =
        particle({.x = 150, .y = 700, .radius = 10, .mass = 20, .active = 0, .friction = 0.5f});
    link(apex, leftfoot);
    link(apex, rightfoot);
    link(leftfoot, rightfoot);

    // The lever: a light arm tip and a heavy counterweight, turning about the apex.
    scene.armtip = particle(armtipat);
    scene.weighttop = particle(weighttopat);
    scene.weightright = particle(weightrightat);
    scene.weightleft = particle(weightleftat);
    link(scene.weighttop, scene.weightright);
    link(scene.weighttop, scene.weightleft);
    link(scene.weightright, scene.weightleft);
    auto tiptoapex = link(scene.armtip, apex);
    auto weighttoapex = link(scene.weighttop, apex);
    tiptoapex->hide();
    weighttoapex->hide();
    link(scene.armtip, scene.weighttop);  // the visible bar

    // The projectile, hung from the arm tip.
    const Projectile load = makeprojectile(scene.nextid, 0.1f, 0.2f);
    linktriangle(load);
    scene.nextid += 1;
    scene.releaselink = link(load.top, scene.armtip);

    // The floor and the step down at its right end.
    physics::Polyseg::Create(-20, 710, 170, 710, 0, 0);
    physics::Polyseg::Create(170, 710, 170, 769, 0, 0);

    // The column.
    makeverletgrid(scene, 700, 50, 10, 120);

    scene.sling = Sling::armed;
    return scene;
}

void applykeys(Scene& scene, Input& input, const Random& random) {
    if (input.hits(keyd) > 0) fireheavyball();
    if (input.hits(keyc) > 0) makeverletgrid(scene, 700, 600, 10, 10);
    // The space bar is asked once per frame, by whichever state the sling is in.
    if (input.hits(keyspace) > 0) {
        if (scene.sling == Sling::armed) {
            release(scene);
        } else {
            rearm(scene, random);
        }
    }
}

std::string particlecounttext() {
    return "Particles: " + std::to_string(physics::verletcount);
}

void drawpasses() {
    physics::drawconstraints();
    physics::drawverlets();
    physics::drawpolysegs();
}

void drawframe() {
    drawpasses();
    platform::setcolor(255, 255, 255);
    platform::drawtext(particlecounttext(), countx, county);
}

}  // namespace scenes::sandbox

namespace scenes::detail {

namespace {

// How far the count keeps from the bounds' left line (window pixels).
constexpr float countclearance = 6.0f;

// The random source's state is some 6 KB of text.
constexpr std::size_t longestrandomstate = 64 * 1024;

class SandboxSample : public Sample {
public:
    // The sandbox program's world, as in its own window, fitted to this one.
    void build(int32_t width, int32_t height) override {
        sandbox::configureworld(sandbox::windowwidth, sandbox::windowheight);
        scene_ = sandbox::buildscene();
        const float left = -physics::viewx;
        fitview({left, 0.0f, left + sandbox::windowwidth, sandbox::windowheight}, width, height);
    }
    void keys(Input& input) override { sandbox::applykeys(scene_, input, platform::rnd); }
    // The count inside the bounds' top-left corner as the sandbox's window
    // has it inside its own, wherever this window shows the corner: here its
    // lines are drawn, so a few pixels clear of them.
    void draw() override {
        sandbox::drawpasses();
        platform::setcolor(255, 255, 255);
        const WindowPoint corner = towindow(static_cast<float>(physics::boundsleft),
                                            static_cast<float>(physics::boundstop));
        platform::drawtext(sandbox::particlecounttext(), corner.x + countclearance,
                           corner.y + sandbox::county);
    }
    std::vector<KeyUse> keyuses() const override {
        return {{keyspace, "release the projectile, or re-arm"},
                {keyd, "fire a heavy ball"},
                {keyc, "drop a block of 100 particles"}};
    }
    // The random source goes too: re-arming colours the next projectile from it.
    void save(physics::SnapshotWriter& snapshot, StateWriter& state) const override {
        sandbox::savescene(scene_, snapshot, state);
        state.put(std::string_view(platform::rndstate()));
    }
    std::function<void()> restore(const physics::SnapshotReader& snapshot,
                                  StateReader& state) override {
        sandbox::Scene scene = sandbox::loadscene(snapshot, state);
        std::string random = state.text(longestrandomstate);
        // The source checks a state only by taking it up: tried, then put back.
        const std::string now = platform::rndstate();
        if (!platform::setrndstate(random)) badstate("the random source's state is unreadable");
        platform::setrndstate(now);
        return [this, scene = std::move(scene), random = std::move(random)] {
            scene_ = scene;
            platform::setrndstate(random);
        };
    }

private:
    sandbox::Scene scene_;
};

}  // namespace

std::unique_ptr<Sample> makesandbox() {
    return std::make_unique<SandboxSample>();
}

}  // namespace scenes::detail
