/*
 * Turns the physics world's current counts into labelled lines of text, read afresh at each call,
 * which the desktop panel and the page's status both show.
 */
#include "samples/worldcounts.h"

#include <physics/physics.h>

namespace samples {

std::vector<std::string> countlines() {
    // Generic because the counts differ in type: std::to_string picks its overload for each. With
    // 3 segments, the first line gives 6 segment ends.
    const auto number = [](auto count) { return std::to_string(count); };
    // Each segment makes a particle of its own at either end.
    return {"particles " + number(physics::verletcount) + ", of them segment ends " +
                number(2 * physics::polysegcount),
            "constraints " + number(physics::constraintcount),
            "segments " + number(physics::polysegcount) + "   collision areas " +
                number(physics::collisionareacount),
            "contact records waiting to apply " + number(physics::ccollidecount) + "   images " +
                number(physics::imagelist.size()),
            "exclusions " + number(physics::exclusionlist.size()),
            "sleeping particles " + number(physics::sleepingparticles())};
}

}  // namespace samples
