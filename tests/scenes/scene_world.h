// A fixture for the samples program's scenes: a fresh world in a headless
// window of the samples program's size, a scene built in it, and frames run
// with scripted keys as the program runs them.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <variant>

#include <physics/physics.h>
#include <platform/backend.h>
#include <platform/recording.h>
#include <scenes/sample.h>
#include <scenes/scripted_input.h>

class SceneWorld : public ::testing::Test {
protected:
    // The samples program's world area, left of its panel.
    static constexpr int width = 900;
    static constexpr int height = 720;

    void SetUp() override { physics::shutdownphysics(); }
    void TearDown() override { physics::shutdownphysics(); }

    // The catalogue's scene of this name, built on a fresh world.
    scenes::Sample& open(std::string_view name) {
        for (const scenes::CatalogueEntry& entry : scenes::catalogue()) {
            if (entry.name == name) sample = entry.make();
        }
        if (!sample) throw std::invalid_argument("no scene of that name");
        rebuild();
        return *sample;
    }

    // What the program's restart does.
    void rebuild() {
        physics::shutdownphysics();
        physics::initphysics();
        sample->build(width, height);
        frame = 0;
    }

    // Frames as the program runs them, unpaused: keys, a step, the drawing.
    void run(int frames) {
        for (int i = 0; i < frames; ++i) {
            ++frame;
            input.setframe(frame);
            sample->keys(input);
            sample->step();
            window.clear();  // keeps only the last frame's calls
            sample->draw();
        }
    }

    // A key pressed during the next frame.
    void press(int key) { input.press(frame + 1, key); }

    // Sets the scene's knob of this label, as the program's panel does; a
    // knob that rebuilds takes effect at the next rebuild().
    void setknob(std::string_view label, float value) {
        for (const scenes::Knob& knob : sample->knobs()) {
            if (knob.label != label) continue;
            std::visit(
                [value](auto* field) {
                    *field = static_cast<std::remove_pointer_t<decltype(field)>>(value);
                },
                knob.value);
            return;
        }
        throw std::invalid_argument("the scene has no such knob");
    }

    platform::RecordingBackend window{width, height};
    platform::ScopedBackend installed{window};
    std::unique_ptr<scenes::Sample> sample;
    scenes::ScriptedInput input;
    int frame = 0;
};
