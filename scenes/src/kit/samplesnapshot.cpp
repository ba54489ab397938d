/*
 * Saves a scene to bytes and brings it back, physics world and scene state together. The scene's
 * part travels as the world snapshot's application data: a tag naming the scene, then its knobs,
 * then whatever the scene itself saves, and it must be read in that same order. Restoring first
 * reads and checks everything, holding the values aside, and only then changes the world, the
 * knobs and the scene.
 */
#include "scenes/samplesnapshot.h"

#include <cmath>
#include <type_traits>
#include <variant>

#include <physics/physics.h>

namespace scenes {

namespace {

// The application section's first text: whose state follows.
constexpr std::string_view tagprefix = "samples scene: ";
constexpr std::size_t longesttag = 256;
constexpr std::size_t longestlabel = 256;

using KnobValue = std::variant<float, int32_t, bool>;

std::string tag(std::string_view scene) {
    return std::string(tagprefix) + std::string(scene);
}

// Each knob by its label, so that a knob list changed since the save is
// refused rather than read into the wrong fields.
void putknobs(const std::vector<Knob>& knobs, StateWriter& state) {
    state.put(static_cast<std::uint32_t>(knobs.size()));
    for (const Knob& knob : knobs) {
        state.put(std::string_view(knob.label));
        std::visit(
            [&state](const auto* field) {
                // A flag has a call of its own, putflag, and takeknobs must read it with the
                // matching one.
                if constexpr (std::is_same_v<decltype(field), const bool*>) {
                    state.putflag(*field);
                } else {
                    state.put(*field);
                }
            },
            knob.value);
    }
}

// Returns the values instead of setting them, so that a refusal at a later knob leaves the earlier
// ones as they were.
std::vector<KnobValue> takeknobs(const std::vector<Knob>& knobs, StateReader& state) {
    const std::uint32_t count = state.u32();
    if (count != knobs.size()) {
        badstate(std::to_string(count) + " knobs, where the scene has " +
                 std::to_string(knobs.size()));
    }
    std::vector<KnobValue> values;
    for (const Knob& knob : knobs) {
        const std::string label = state.text(longestlabel);
        if (label != knob.label) {
            badstate("the knob '" + label + "' where '" + knob.label + "' belongs");
        }
        // A knob past its range could ask a rebuild for any number of bodies.
        const auto inrange = [&knob, &label](double value) {
            // Written as a negation so that NaN is refused too: it fails both comparisons, while a
            // test for below low or above high would let it through.
            if (!(value >= knob.low && value <= knob.high)) {
                badstate("the knob '" + label + "' is outside " + std::to_string(knob.low) +
                         " to " + std::to_string(knob.high));
            }
        };
        if (std::holds_alternative<bool*>(knob.value)) {
            values.emplace_back(state.flag());
            continue;
        }
        if (std::holds_alternative<int32_t*>(knob.value)) {
            values.emplace_back(state.i32());
            inrange(std::get<int32_t>(values.back()));
            continue;
        }
        const float value = state.f32();
        inrange(value);
        values.emplace_back(value);
    }
    return values;
}

// Each value holds the same type as its knob's field, because takeknobs chose it by that field;
// std::get would throw otherwise.
void setknobs(const std::vector<Knob>& knobs, const std::vector<KnobValue>& values) {
    for (std::size_t i = 0; i < knobs.size(); ++i) {
        std::visit(
            [&value = values[i]](auto* field) {
                *field = std::get<std::remove_pointer_t<decltype(field)>>(value);
            },
            knobs[i].value);
    }
}

}  // namespace

SampleSnapshot savesample(Sample& sample, std::string_view scene) {
    physics::SnapshotWriter snapshot(sample.hooks());
    StateWriter state;
    state.put(std::string_view(tag(scene)));
    putknobs(sample.knobs(), state);
    // Before finish, as the scene may still ask the writer for references to its records and adds
    // them to the state.
    sample.save(snapshot, state);
    return {std::string(scene), snapshot.finish(state.bytes())};
}

void restoresample(Sample& sample, std::string_view scene, const SampleSnapshot& snapshot) {
    if (snapshot.scene != scene) {
        badstate("a snapshot of the scene '" + snapshot.scene + "' cannot be restored into '" +
                 std::string(scene) + "'");
    }
    physics::SnapshotReader world(snapshot.bytes, sample.hooks());
    StateReader state(world.applicationdata());
    const std::string saved = state.text(longesttag);
    // The name beside the bytes was checked above; this one lies within them, and catches bytes
    // paired with another scene's name.
    if (saved != tag(scene)) {
        badstate("the state is marked '" + saved + "', not as the scene '" + std::string(scene) +
                 "'");
    }
    const std::vector<Knob> knobs = sample.knobs();
    const std::vector<KnobValue> values = takeknobs(knobs, state);
    // The scene only reads here and hands back the step that takes up its records, which runs
    // last, once the world is restored.
    const std::function<void()> takeup = sample.restore(world, state);
    state.finish();
    // Nothing below can fail.
    world.restore();
    setknobs(knobs, values);
    takeup();
}

}  // namespace scenes
