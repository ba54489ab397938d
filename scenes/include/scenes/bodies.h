// Particles and links with their numbers named, for building scenes:
// particle({.x = 100, .y = 650, .radius = 10, .mass = 20}) in place of a row
// of bare arguments.
#pragma once

#include <cstdint>
#include <memory>

#include <physics/physics.h>

namespace scenes {

struct ParticleSpec {
    float x = 0.0f;  // centre (world units)
    float y = 0.0f;
    float radius = 3.0f;
    float mass = 1.0f;
    int32_t id = 1;          // collision group: equal IDs never collide
    int32_t active = 1;      // 0: stays put
    float velocityx = 0.0f;  // at the start (units per step)
    float velocityy = 0.0f;
    float friction = 0.0f;
};

// Registers the particle; a type derived from Verlet is made the same way.
template <class Derived = physics::Verlet>
std::shared_ptr<Derived> particle(const ParticleSpec& spec) {
    // The engine takes the previous position's offset, the velocity reversed.
    return physics::Verlet::Create<Derived>(spec.x, spec.y, spec.radius, spec.mass, spec.id,
                                            spec.active, -spec.velocityx, -spec.velocityy,
                                            spec.friction);
}

struct LinkSpec {
    float elasticity = 1.0f;  // exactly 1: rigid; more gives a softer link
    int32_t breakpoint = 0;   // stretch at which it breaks; 0: never
    int32_t solid = 0;
    float length = -1.0f;  // rest length; negative: the particles' distance now
};

// Registers a constraint between two particles.
std::shared_ptr<physics::Constraint> link(const std::shared_ptr<physics::Verlet>& first,
                                          const std::shared_ptr<physics::Verlet>& second,
                                          const LinkSpec& spec = {});

}  // namespace scenes
