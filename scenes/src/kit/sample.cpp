/*
 * Gives a scene its behaviour where it overrides nothing: one physics step at a time, the plain
 * drawing of the world, and no input, knobs, readings or saved state.
 */
#include "scenes/sample.h"

#include <stdexcept>
#include <string>

#include <physics/physics.h>

namespace scenes {

void Sample::keys(Input&) {}

void Sample::step() {
    physics::stepphysics(1);
}

void Sample::draw() {
    physics::drawphysics();
}

bool Sample::press(float, float) {
    return false;
}

void Sample::release() {}

void Sample::pointer(float, float) {}

std::vector<Knob> Sample::knobs() {
    return {};
}

std::vector<KeyUse> Sample::keyuses() const {
    return {};
}

std::vector<Reading> Sample::readings() const {
    return {};
}

physics::SnapshotHooks Sample::hooks() const {
    return {};
}

void Sample::save(physics::SnapshotWriter&, StateWriter&) const {}

// An empty function rather than a null one, since restoresample calls the result without testing
// it.
std::function<void()> Sample::restore(const physics::SnapshotReader&, StateReader&) {
    return [] {};
}

// Matches the label exactly and takes the first hit; the scene works out all its readings anew at
// each call.
double reading(const Sample& sample, std::string_view label) {
    for (const Reading& found : sample.readings()) {
        if (found.label == label) return found.value;
    }
    throw std::out_of_range("the scene has no reading \"" + std::string(label) + "\"");
}

}  // namespace scenes
