/*
 * Runs the sandbox's frame loop against a recording backend and judges it by the drawing calls
 * left behind. The fixture configures the world and builds the scene anew for each test, then the
 * test hands runframes an input that reports Escape from a chosen check on. As the check precedes
 * the frame, Escape from check n lets n - 1 frames run.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <physics/physics.h>
#include <platform/recording.h>
#include <sandbox/frame.h>
#include <scenes/sandbox.h>

#include "support/fresh_world.h"

using namespace physics;

namespace {

// Holds Escape from the check before frame `escapefrom` on, and counts those
// checks: the loop asks once before every frame.
class EscapeAfter : public scenes::Input {
public:
    explicit EscapeAfter(int escapefrom) : escapefrom(escapefrom) {}
    bool held(int key) override {
        if (key != scenes::keyescape) return false;
        ++checks;
        return checks >= escapefrom;
    }
    int hits(int) override { return 0; }
    int escapefrom;
    int checks = 0;
};

// Answers each request with its low bound, so nothing in a run depends on chance.
double norandom(double low, double) {
    return low;
}

}  // namespace

class SandboxLoop : public FreshWorld {
protected:
    void SetUp() override {
        FreshWorld::SetUp();
        scenes::sandbox::configureworld(1024, 768);
        scene = scenes::sandbox::buildscene();
    }
    platform::RecordingBackend screen{1024, 768};
    // Must stay below screen: members are built in order and destroyed in reverse, so the backend
    // is in place before SetUp and is uninstalled before the recorder goes.
    platform::ScopedBackend installed{screen};
    scenes::sandbox::Scene scene;
};

TEST_F(SandboxLoop, EscapeHeldEndsTheLoopBeforeTheNextFrameIsCleared) {
    EscapeAfter input(3);
    sandbox::runframes(scene, input, norandom);
    EXPECT_EQ(input.checks, 3);
    const auto& calls = screen.calls();
    const auto count = [&calls](const std::string& name) {
        return std::count_if(calls.begin(), calls.end(),
                             [&name](const platform::Call& call) { return call.name == name; });
    };
    // Checks 1 and 2 let a frame through and check 3 ends the loop, hence two of each.
    EXPECT_EQ(count("cls"), 2);
    EXPECT_EQ(count("flip"), 2);
    EXPECT_EQ(calls.back().name, "flip") << "nothing is drawn after the last frame";
}

TEST_F(SandboxLoop, EscapeHeldAtTheFirstCheckRunsNoFrame) {
    EscapeAfter input(1);
    sandbox::runframes(scene, input, norandom);
    EXPECT_TRUE(screen.calls().empty());
    // Particle 3 is built at x = 0, so a changed value would show a step.
    EXPECT_EQ(verlets[3]->X, 0.0f) << "the world took no step";
}

TEST_F(SandboxLoop, AFrameClearsStepsDrawsCountsAndPresents) {
    EscapeAfter input(2);
    sandbox::runframes(scene, input, norandom);
    const auto& calls = screen.calls();
    // Guards the indexing below, which reaches back to size - 3.
    ASSERT_GE(calls.size(), 4u);
    EXPECT_EQ(calls.front().name, "cls");
    EXPECT_EQ(calls.back(), platform::Call("flip", {-1}));
    const platform::Call& text = calls[calls.size() - 2];
    EXPECT_EQ(text, platform::Call("drawtext", {1, 40}, nullptr, "Particles: 1214"));
    EXPECT_EQ(calls[calls.size() - 3], platform::Call("setcolor", {255, 255, 255}));
    // Eleven visible constraints (two of the lever's are hidden), every
    // particle of non-zero radius, and the two segments.
    const auto draws = screen.draws();
    const auto lines = std::count_if(draws.begin(), draws.end(),
                                     [](const platform::Call& c) { return c.name == "drawline"; });
    const auto ovals = std::count_if(draws.begin(), draws.end(),
                                     [](const platform::Call& c) { return c.name == "drawoval"; });
    EXPECT_EQ(lines, 11 + 2);
    EXPECT_EQ(ovals, 1214);
}
