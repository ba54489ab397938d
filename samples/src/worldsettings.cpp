#include "samples/worldsettings.h"

#include <string>

#include "physics/physics.h"

namespace samples {

std::vector<scenes::Knob> worldsettings() {
    return {{"gravity x", &physics::gravityx, -0.5f, 0.5f},
            {"gravity y", &physics::gravityy, -0.5f, 0.5f},
            {"damping", &physics::damping, 0.9f, 1.0f},
            {"iterations", &physics::iterations, 1, 50},
            {"collision response", &physics::collisionresponse, 0.0f, 1.0f},
            {"contact passes", &physics::contactpasses, 1, 16},
            {"separate coincident centres", &physics::separatecoincident, 0, 1},
            {"sub-steps", &physics::substeps, 1, 16},
            {"sweep segment contacts", &physics::sweepsegments, 0, 1}};
}

bool isswitch(const scenes::Knob& knob) {
    return std::holds_alternative<int32_t*>(knob.value) && knob.low == 0.0f && knob.high == 1.0f;
}

std::vector<std::string> countlines() {
    const auto number = [](auto count) { return std::to_string(count); };
    // Each segment makes a particle of its own at either end.
    return {"particles " + number(physics::verletcount) + ", of them segment ends " +
                number(2 * physics::polysegcount),
            "constraints " + number(physics::constraintcount),
            "segments " + number(physics::polysegcount) + "   collision areas " +
                number(physics::collisionareacount),
            "contact records " + number(physics::ccollidecount) + "   images " +
                number(physics::imagelist.size()),
            "exclusions " + number(physics::exclusionlist.size())};
}

}  // namespace samples
