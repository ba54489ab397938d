// pendulum: a weight on a rigid link from a fixed pivot, swinging, built with
// a plain Makefile against the pkg-config file. Prints its swing.
#include <cmath>
#include <cstdio>

#include <physics/physics.h>
#include <physics/version.h>

int main() {
    physics::initphysics();
    physics::setbounds(0, 0, 400, 400);
    physics::setactivearea(0, 0, 400, 400);
    physics::gravityy = 0.1f;
    auto pivot = physics::Verlet::Create(200, 100, 4, 1, 1, 0, 0, 0, 0);
    auto weight = physics::Verlet::Create(300, 100, 8, 1, 1, 1, 0, 0, 0);
    auto rod = physics::Constraint::Create(pivot, weight, 1.0f, 0, 0, -1.0f);

    float lowest = weight->Y;
    for (int step = 0; step < 120; ++step) {
        physics::stepphysics(1);
        if (weight->Y > lowest) lowest = weight->Y;
    }
    const float length = std::hypot(weight->X - pivot->X, weight->Y - pivot->Y);
    std::printf("physics %s: lowest point %.1f, rod %.2f long (rest length %.2f)\n",
                PHYSICS_VERSION_STRING, lowest, length, rod->Length);
    physics::shutdownphysics();
    // It swung down to about one rod length below the pivot, the rod holding.
    return lowest > 190.0f && std::fabs(length - rod->Length) < 1.0f ? 0 : 1;
}
