// hello: a ball dropped onto a floor, with no window. Prints where it is
// every half second of steps, then where it came to rest.
#include <cstdio>

#include <physics/physics.h>
#include <physics/version.h>

int main() {
    std::printf("physics %s\n", PHYSICS_VERSION_STRING);
    physics::initphysics();
    physics::setbounds(0, 0, 400, 300);
    physics::setactivearea(0, 0, 400, 300);
    physics::gravityy = 0.1f;

    // x, y, radius, mass, collision ID, active, start offset x and y, friction
    auto ball = physics::Verlet::Create(200, 50, 10, 1, 1, 1, 0, 0, 0.1f);
    physics::Polyseg::Create(0, 250, 400, 250, 0.1f, 0);  // the floor

    for (int second = 0; second < 5; ++second) {
        for (int half = 0; half < 2; ++half) {
            physics::stepphysics(30);
            std::printf("t=%.1f s  x=%.2f y=%.2f\n", second + 0.5 * (half + 1), ball->X, ball->Y);
        }
    }
    // Resting on the floor: its centre one radius above it.
    const bool resting = ball->Y > 239.0f && ball->Y < 241.0f;
    std::printf("%s\n", resting ? "at rest on the floor" : "not at rest");
    physics::shutdownphysics();
    return resting ? 0 : 1;
}
