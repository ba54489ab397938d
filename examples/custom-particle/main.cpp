// custom-particle: a balloon, an application's own particle type that rises
// where plain particles fall. Verlet::Create<Balloon> registers it like any
// particle; the particle pass calls its own update.
#include <cstdio>

#include <physics/physics.h>

class Balloon : public physics::Verlet {
public:
    // Lift against gravity, in world units per step per step.
    static constexpr float lift = 0.25f;

    int32_t update() override {
        addvelocity(0.0f, -lift);  // before the engine's own integration
        return Verlet::update();
    }
};

int main() {
    physics::initphysics();
    physics::setbounds(0, 0, 400, 400);
    physics::setactivearea(0, 0, 400, 400);
    physics::gravityy = 0.1f;

    auto stone = physics::Verlet::Create(100, 200, 8, 1, 1, 1, 0, 0, 0);
    auto balloon = physics::Verlet::Create<Balloon>(300, 200, 8, 1, 2, 1, 0, 0, 0);
    physics::stepphysics(120);

    std::printf("stone   y=%.1f (fell)\n", stone->Y);
    std::printf("balloon y=%.1f (rose)\n", balloon->Y);
    const bool right = stone->Y > 200.0f && balloon->Y < 200.0f;
    physics::shutdownphysics();
    return right ? 0 : 1;
}
