// The sandbox's world: its start-up settings and its scene, a counterweighted
// throwing arm on a mount, a floor with a step and a column of particles.
// Shared by the program, its headless runner, the tests and the benchmarks.
#pragma once

#include <cstdint>
#include <memory>

#include <physics/physics.h>

namespace sandbox {

enum class Sling { armed, released };

// What the program keeps of the world it built.
struct Scene {
    int32_t nextid = 2;  // next free collision ID
    Sling sling = Sling::armed;
    std::shared_ptr<physics::Constraint> releaselink;  // arm tip to the projectile
    // The four particles that re-arming puts back in place.
    std::shared_ptr<physics::Verlet> armtip;
    std::shared_ptr<physics::Verlet> weighttop;
    std::shared_ptr<physics::Verlet> weightright;
    std::shared_ptr<physics::Verlet> weightleft;
};

// Fits the world to a window of `width` by `height` pixels and sets the
// sandbox's dynamics. Call after initphysics and after the window is open.
void configureworld(int32_t width, int32_t height);

// Builds the whole scene, in an order that fixes every registry position.
Scene buildscene();

// Links two particles at their current distance, rigid and unbreakable.
std::shared_ptr<physics::Constraint> link(const std::shared_ptr<physics::Verlet>& first,
                                          const std::shared_ptr<physics::Verlet>& second);

// A block of `columns` by `rows` small particles 10 units apart, its top-left
// one at (x, y), made column by column, each with an ID of its own.
int32_t makeverletgrid(Scene& scene, int32_t x, int32_t y, int32_t columns, int32_t rows);

}  // namespace sandbox
