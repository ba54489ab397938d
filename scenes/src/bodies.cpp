/*
 * Turns the scenes' spec structs into engine particles, links, segments and pictures. A rope is
 * built knot by knot, each painted and then linked to the one before it, while the other helpers
 * pass their fields straight to the engine. No state is kept between calls, and outline hands
 * nothing back.
 */
#include "scenes/bodies.h"

namespace scenes {

void paint(physics::Verlet& particle, const Colour& colour) {
    particle.color(colour.red, colour.green, colour.blue);
}

std::shared_ptr<physics::Constraint> link(const std::shared_ptr<physics::Verlet>& first,
                                          const std::shared_ptr<physics::Verlet>& second,
                                          const LinkSpec& spec) {
    return physics::Constraint::Create(first, second, spec.elasticity, spec.breakpoint, spec.solid,
                                       spec.length);
}

std::vector<std::shared_ptr<physics::Constraint>> hangrope(const RopeSpec& spec) {
    std::vector<std::shared_ptr<physics::Constraint>> links;
    std::shared_ptr<physics::Verlet> previous;
    // Runs one past the link count, so 32 links give 33 knots; the count divides below, so it must
    // be at least 1.
    for (int32_t i = 0; i <= spec.links; ++i) {
        const float along = static_cast<float>(i) / static_cast<float>(spec.links);
        ParticleSpec knot = spec.knot;
        knot.x = spec.from.x + along * (spec.to.x - spec.from.x);
        // The straight line between the ends plus a parabola that is zero at both: with a sag of
        // 80, a quarter along adds 4 * 80 * 0.25 * 0.75 = 60, half way the full 80.
        knot.y = spec.from.y + along * (spec.to.y - spec.from.y) +
                 4.0f * spec.sag * along * (1.0f - along);
        // Overrides the spec's own value: both end knots are fixed.
        knot.active = i == 0 || i == spec.links ? 0 : 1;
        auto here = particle(knot);
        paint(*here, spec.colour);
        if (previous) links.push_back(link(previous, here, spec.link));
        previous = here;
    }
    return links;
}

void outline(std::initializer_list<Corner> corners, const OutlineSpec& spec) {
    const Corner* previous = nullptr;
    for (const Corner& corner : corners) {
        // The first corner only starts the line and the last is not joined back to it, so four
        // corners make three segments.
        if (previous != nullptr) {
            physics::Polyseg::Create(previous->x, previous->y, corner.x, corner.y, spec.friction,
                                     spec.id);
        }
        previous = &corner;
    }
}

std::shared_ptr<physics::PhysicsImage> picture(const std::shared_ptr<physics::Constraint>& along,
                                               const std::shared_ptr<platform::Image>& image,
                                               const PictureSpec& spec) {
    return physics::PhysicsImage::Create(along, image, spec.red, spec.green, spec.blue, spec.alpha,
                                         spec.scalex, spec.scaley, spec.blend,
                                         spec.measurerotation ? 1 : 0);
}

}  // namespace scenes
