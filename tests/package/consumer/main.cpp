// An application that embeds the installed engine: two linked particles.
#include <physics/physics.h>

#include <cstdio>

// The exit status is the result: 0 when the registries count two particles and one constraint, 1
// otherwise.
int main() {
    physics::initphysics();
    // Bounds and active area are the same rectangle, and both particles start inside it.
    physics::setbounds(0, 0, 640, 480);
    physics::setactivearea(0, 0, 640, 480);
    auto a = physics::Verlet::Create(100, 100, 5, 1, 1, 1, 0, 0, 0);
    auto b = physics::Verlet::Create(120, 100, 5, 1, 2, 1, 0, 0, 0);
    physics::Constraint::Create(a, b, 1.0f, 0, 0, -1.0f);
    if (physics::verletcount != 2 || physics::constraintcount != 1) {
        std::puts("consumer: the world was not built");
        return 1;
    }
    std::printf("consumer: %d particles, %d constraint\n", physics::verletcount,
                physics::constraintcount);
    return 0;
}
