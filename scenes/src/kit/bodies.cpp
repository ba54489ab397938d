/*
 * Turns the scenes' definition structs into physics records. Links, outline segments and pictures
 * go straight to the library's Create calls, while a rope is put together here from particles,
 * paint and links. No function keeps state between calls; hangrope returns its links but not its
 * knots.
 */
#include "scenes/bodies.h"

namespace scenes {

void paint(physics::Verlet& particle, const Colour& colour) {
    particle.color(colour.red, colour.green, colour.blue);
}

std::shared_ptr<physics::Constraint> link(const std::shared_ptr<physics::Verlet>& first,
                                          const std::shared_ptr<physics::Verlet>& second,
                                          const LinkDef& def) {
    return physics::Constraint::Create(first, second, def.elasticity, def.breakpoint, def.solid,
                                       def.length);
}

std::vector<std::shared_ptr<physics::Constraint>> hangrope(const RopeDef& def) {
    std::vector<std::shared_ptr<physics::Constraint>> links;
    std::shared_ptr<physics::Verlet> previous;
    // One knot more than links: 4 links take 5 knots, at 0, 0.25, 0.5, 0.75 and 1 of the way.
    for (int32_t i = 0; i <= def.links; ++i) {
        const float along = static_cast<float>(i) / static_cast<float>(def.links);
        ParticleDef knot = def.knot;
        knot.x = def.from.x + along * (def.to.x - def.from.x);
        // The sag is a parabola added to the straight line, nil at both ends and full in the
        // middle: with a sag of 40, a knot a quarter along hangs 4 * 40 * 0.25 * 0.75 = 30 lower.
        knot.y =
            def.from.y + along * (def.to.y - def.from.y) + 4.0f * def.sag * along * (1.0f - along);
        // The two ends are fixed whatever def.knot says, so that the rope has something to hang
        // from.
        knot.active = i == 0 || i == def.links ? 0 : 1;
        auto here = particle(knot);
        paint(*here, def.colour);
        if (previous) links.push_back(link(previous, here, def.link));
        previous = here;
    }
    return links;
}

void outline(std::initializer_list<Corner> corners, const OutlineDef& def) {
    const Corner* previous = nullptr;
    // The shape stays open: four corners give three segments, as for a cup. To close it, the
    // caller repeats the first corner at the end.
    for (const Corner& corner : corners) {
        if (previous != nullptr) {
            physics::Polyseg::Create(previous->x, previous->y, corner.x, corner.y, def.friction,
                                     def.id);
        }
        previous = &corner;
    }
}

std::shared_ptr<physics::PhysicsImage> picture(const std::shared_ptr<physics::Constraint>& along,
                                               const std::shared_ptr<platform::Image>& image,
                                               const PictureDef& def) {
    return physics::PhysicsImage::Create(along, image, def.red, def.green, def.blue, def.alpha,
                                         def.scalex, def.scaley, def.blend,
                                         def.measurerotation ? 1 : 0);
}

}  // namespace scenes
