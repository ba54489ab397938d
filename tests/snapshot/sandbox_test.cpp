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

// The scene's state after the world's: its next ID, the sling, and its five
// records as references.
Bytes savesandbox(const Scene& scene) {
    SnapshotWriter writer;
    Encoder state;
    state.word(static_cast<std::uint32_t>(scene.nextid));
    state.word(scene.sling == scenes::sandbox::Sling::armed ? 1 : 0);
    state.word(writer.reference(scene.releaselink));
    for (const auto& particle :
         {scene.armtip, scene.weighttop, scene.weightright, scene.weightleft}) {
        state.word(writer.reference(particle));
    }
    return writer.finish(state.bytes());
}

Scene restoresandbox(const Bytes& bytes) {
    SnapshotReader reader(bytes);
    const auto data = reader.applicationdata();
    const auto word = [&](size_t k) {
        return data[4 * k] | (std::uint32_t{data[4 * k + 1]} << 8) |
               (std::uint32_t{data[4 * k + 2]} << 16) | (std::uint32_t{data[4 * k + 3]} << 24);
    };
    Scene scene;
    scene.nextid = static_cast<int32_t>(word(0));
    scene.sling = word(1) == 1 ? scenes::sandbox::Sling::armed : scenes::sandbox::Sling::released;
    scene.releaselink = reader.constraint(word(2));
    scene.armtip = reader.particle(word(3));
    scene.weighttop = reader.particle(word(4));
    scene.weightright = reader.particle(word(5));
    scene.weightleft = reader.particle(word(6));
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

}  // namespace
