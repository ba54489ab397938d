// The sandbox saved as an application saves itself: the world together with
// its own scene state, whose particles and link are references into the
// snapshot. Restored, it goes on under the same keys as if never stopped.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <typeinfo>
#include <vector>

#include <physics/physics.h>
#include <scenes/sandbox.h>
#include <scenes/scripted_input.h>

#include "snapshot_file.h"
#include "world_account.h"

using namespace physics;
using scenes::sandbox::Scene;

namespace {

constexpr int savedat = 150;  // the frame after which the sandbox is saved
constexpr int lastframe = 320;

// Keys on both sides of the save: blocks, heavy balls, the sling released
// and re-armed.
scenes::ScriptedInput keys() {
    scenes::ScriptedInput input;
    for (auto [frame, key] : {std::pair{10, scenes::keyd},
                              {20, scenes::keyc},
                              {60, scenes::keyspace},
                              {120, scenes::keyspace},
                              {160, scenes::keyspace},
                              {170, scenes::keyd},
                              {200, scenes::keyc},
                              {250, scenes::keyspace},
                              {300, scenes::keyspace}}) {
        input.press(frame, key);
    }
    return input;
}

void runframes(Scene& scene, scenes::ScriptedInput& input, int first, int last) {
    const auto random = [](double low, double) { return low; };
    for (int frame = first; frame <= last; ++frame) {
        input.setframe(frame);
        scenes::sandbox::applykeys(scene, input, random);
        stepphysics(1);
    }
}

AccountNames sandboxnames() {
    return {[](const platform::Image* image) { return std::string(image ? "image" : "none"); },
            [](const Verlet& particle) { return std::string(typeid(particle).name()); }};
}

Bytes savesandbox(const Scene& scene) {
    SnapshotWriter writer;
    scenes::StateWriter state;
    scenes::sandbox::savescene(scene, writer, state);
    return writer.finish(state.bytes());
}

Scene restoresandbox(const Bytes& bytes) {
    SnapshotReader reader(bytes);
    scenes::StateReader state(reader.applicationdata());
    Scene scene = scenes::sandbox::loadscene(reader, state);
    state.finish();
    reader.restore();
    return scene;
}

TEST(SandboxSnapshots, TheSandboxGoesOnFromItsSnapshotAsIfNeverStopped) {
    shutdownphysics();
    initphysics();
    scenes::sandbox::configureworld(scenes::sandbox::windowwidth, scenes::sandbox::windowheight);
    Scene scene = scenes::sandbox::buildscene();
    scenes::ScriptedInput input = keys();
    runframes(scene, input, 1, savedat);
    const Bytes saved = savesandbox(scene);
    // Small: a moving particle writes only the fields that differ from the
    // previous particle's.
    EXPECT_LE(saved.size(), 64u * static_cast<size_t>(verletcount));
    runframes(scene, input, savedat + 1, lastframe);
    const std::vector<std::string> expected = accountofworld(sandboxnames());

    shutdownphysics();
    initphysics();
    Scene restored = restoresandbox(saved);
    scenes::ScriptedInput again = keys();
    runframes(restored, again, savedat + 1, lastframe);
    EXPECT_EQ(firstdifference(expected, accountofworld(sandboxnames())), "");
    shutdownphysics();
}

// The scene's own state is checked as the world is: a state the sandbox
// could not go on from is refused before anything is replaced.
TEST(SandboxSnapshots, AStateTheSceneCannotGoOnFromIsRefused) {
    shutdownphysics();
    initphysics();
    scenes::sandbox::configureworld(scenes::sandbox::windowwidth, scenes::sandbox::windowheight);
    const Scene scene = scenes::sandbox::buildscene();
    struct Case {
        const char* name;
        std::uint32_t sling;
        bool armtip;
        bool whole;
        const char* problem;
    };
    for (const Case c : {Case{"a sling in no state", 2, true, true, "sling"},
                         Case{"no arm tip", 0, false, true, "arm tip is missing"},
                         Case{"cut short", 0, true, false, "ends after"}}) {
        SCOPED_TRACE(c.name);
        SnapshotWriter writer;
        scenes::StateWriter state;
        state.put(scene.nextid);
        state.put(c.sling);
        state.put(writer.reference(scene.releaselink));
        state.put(c.armtip ? writer.reference(scene.armtip) : nullreference);
        for (const auto& particle : {scene.weighttop, scene.weightright, scene.weightleft}) {
            if (c.whole || particle != scene.weightleft) state.put(writer.reference(particle));
        }
        const Bytes bytes = writer.finish(state.bytes());
        SnapshotReader reader(bytes);
        scenes::StateReader saved(reader.applicationdata());
        try {
            scenes::sandbox::loadscene(reader, saved);
            ADD_FAILURE() << "accepted";
        } catch (const SnapshotError& error) {
            EXPECT_EQ(error.section(), "application");
            EXPECT_NE(std::string(error.what()).find(c.problem), std::string::npos) << error.what();
        }
    }
    shutdownphysics();
}

}  // namespace
