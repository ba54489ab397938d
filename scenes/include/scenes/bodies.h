// Particles and links with their numbers named, for building scenes:
// particle({.x = 100, .y = 650, .radius = 10, .mass = 20}) in place of a row
// of bare arguments.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

#include <physics/physics.h>
#include <platform/graphics.h>

namespace scenes {

struct ParticleDef {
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
std::shared_ptr<Derived> particle(const ParticleDef& def) {
    // The engine takes the previous position's offset, the velocity reversed.
    return physics::Verlet::Create<Derived>(def.x, def.y, def.radius, def.mass, def.id, def.active,
                                            -def.velocityx, -def.velocityy, def.friction);
}

// A drawing colour, each component 0 to 255.
struct Colour {
    int32_t red = 255;
    int32_t green = 255;
    int32_t blue = 255;
};

// Draws the particle in the colour from now on.
void paint(physics::Verlet& particle, const Colour& colour);

struct LinkDef {
    float elasticity = 1.0f;  // exactly 1: rigid; more gives a softer link
    int32_t breakpoint = 0;   // stretch at which it breaks; 0: never
    int32_t solid = 0;
    float length = -1.0f;  // rest length; negative: the particles' distance now
};

// Registers a constraint between two particles.
std::shared_ptr<physics::Constraint> link(const std::shared_ptr<physics::Verlet>& first,
                                          const std::shared_ptr<physics::Verlet>& second,
                                          const LinkDef& def = {});

// A corner of an outline (world units).
struct Corner {
    float x = 0.0f;
    float y = 0.0f;
};

struct OutlineDef {
    float friction = 0.0f;  // taken off a touching particle's fricap per contact
    int32_t id = 0;         // collision group: particles of this ID pass through
};

// Registers fixed segments joining the corners in order: a floor, a cup, a chasm.
void outline(std::initializer_list<Corner> corners, const OutlineDef& def = {});

struct RopeDef {
    Corner from;  // the fixed ends
    Corner to;
    float sag = 0.0f;   // of the middle below the straight line, at the start
    int32_t links = 1;  // between the ends
    ParticleDef knot;   // its radius, mass and ID; place and `active` are the rope's
    Colour colour;
    LinkDef link;
};

// Hangs a rope of knots joined by links between two fixed knots, on a
// parabola, so it starts near the shape it hangs in. Returns the links from
// `from` to `to`.
std::vector<std::shared_ptr<physics::Constraint>> hangrope(const RopeDef& def);

struct PictureDef {
    int32_t red = 255;  // the picture's pixels are multiplied by this colour
    int32_t green = 255;
    int32_t blue = 255;
    float alpha = 1.0f;
    float scalex = 1.0f;
    float scaley = 1.0f;
    int32_t blend = platform::alphablend;
    bool measurerotation = true;  // starts unrotated, then turns as much as the link turns
};

// Lists a picture drawn along the link, at its midpoint.
std::shared_ptr<physics::PhysicsImage> picture(const std::shared_ptr<physics::Constraint>& along,
                                               const std::shared_ptr<platform::Image>& image,
                                               const PictureDef& def = {});

}  // namespace scenes
