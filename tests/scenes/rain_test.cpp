// The rain scene's "firm" switch: it sets the settings a deep pile needs the
// moment it changes, and puts the written ones back when it is cleared; the
// 20,000 pile, which leaks out of its box as written, holds with it.
#include <algorithm>
#include <cstdint>

#include <scenes/rain.h>
#include <scenes/samplesnapshot.h>
#include <scenes/view.h>

#include "scene_world.h"

namespace {

struct PileSettings {
    int32_t substeps;
    int32_t sweepsegments;
    int32_t separatecoincident;
    bool operator==(const PileSettings&) const = default;
};

std::ostream& operator<<(std::ostream& out, const PileSettings& s) {
    return out << "sub-steps " << s.substeps << ", sweep " << s.sweepsegments << ", separate "
               << s.separatecoincident;
}

constexpr PileSettings written{1, 0, 0};
constexpr PileSettings firm{5, 1, 1};

PileSettings settings() {
    return {physics::substeps, physics::sweepsegments, physics::separatecoincident};
}

class RainScene : public SceneWorld {
protected:
    // A few rows, for what does not need a deep pile.
    static constexpr int small = 300;
    // The deep pile that leaks as written, first at frame 476 (measured).
    static constexpr int deep = 20000;

    void SetUp() override {
        SceneWorld::SetUp();
        open("rain");
    }

    void build(int particles, bool firmly) {
        setknob("falling particles", static_cast<float>(particles));
        setknob("firm", firmly ? 1.0f : 0.0f);
        rebuild();
    }

    // A frame while the program is paused: keys, no step.
    void pausedframe() {
        ++frame;
        input.setframe(frame);
        sample->keys(input);
    }

    double outofthebox() const { return scenes::reading(*sample, "out of the box"); }
};

TEST_F(RainScene, CountsTheFallingParticlesNotTheBoxsEnds) {
    build(small, false);
    EXPECT_EQ(scenes::reading(*sample, "falling particles"), small);
    EXPECT_EQ(physics::verletcount, small + 6);  // the box's three segments' ends
    EXPECT_EQ(outofthebox(), 0.0);
}

// Every size the knob reaches shows the whole width of its box and its floor,
// with every particle drawn at least a pixel in radius: the particle pass
// truncates the zoomed radius, and fitted whole, a box of 100,000 would
// draw none.
TEST_F(RainScene, EverySizeDrawsItsParticlesWithItsFloorAndWallsInView) {
    for (const int particles : {1200, 20000, 63000, 64000, 100000}) {
        SCOPED_TRACE(particles);
        build(particles, false);
        const scenes::RainLayout box = scenes::rainlayout(particles);
        const scenes::WindowPoint bottomleft = scenes::towindow(box.left, box.floor);
        const scenes::WindowPoint right = scenes::towindow(box.right, box.floor);
        EXPECT_GE(bottomleft.x, 0.0f);
        EXPECT_LE(right.x, static_cast<float>(width));
        EXPECT_GT(bottomleft.y, 0.0f);
        EXPECT_LE(bottomleft.y, static_cast<float>(height));
        window.clear();
        sample->draw();
        int drawn = 0;
        for (const platform::Call& call : window.draws()) {
            if (call.name == "drawoval" && call.args.at(2) >= 2.0 && call.args.at(3) >= 2.0)
                ++drawn;
        }
        EXPECT_EQ(drawn, particles);
    }
}

TEST_F(RainScene, FirmSetsThePileSettingsAtOnceAndClearedPutsTheWrittenBack) {
    build(small, false);
    EXPECT_EQ(settings(), written);
    setknob("firm", 1);
    pausedframe();
    EXPECT_EQ(settings(), firm) << "while paused";
    run(1);
    EXPECT_EQ(settings(), firm);
    setknob("firm", 0);
    run(1);
    EXPECT_EQ(settings(), written);
}

// The panel has sliders of its own for these settings: the switch sets them
// only when it changes, and a restart with it on sets them again.
TEST_F(RainScene, FirmLeavesThePanelsSettingsAloneUntilItChangesAndSurvivesARestart) {
    build(small, true);
    EXPECT_EQ(settings(), firm);
    physics::substeps = 3;
    run(5);
    EXPECT_EQ(physics::substeps, 3);
    rebuild();
    EXPECT_EQ(settings(), firm);
    setknob("firm", 0);
    rebuild();
    EXPECT_EQ(settings(), written);
}

// A snapshot brings back the switch with the settings it was saved with,
// which the switch then leaves as they are.
TEST_F(RainScene, ASnapshotBringsBackTheSwitchAndItsSettings) {
    build(small, true);
    physics::substeps = 3;  // as the panel's slider sets it
    run(5);
    const scenes::SampleSnapshot saved = scenes::savesample(*sample, "rain");
    setknob("firm", 0);
    run(1);
    ASSERT_EQ(settings(), written);
    scenes::restoresample(*sample, "rain", saved);
    run(1);
    EXPECT_EQ(settings(), (PileSettings{3, 1, 1}));
    setknob("firm", 0);
    run(1);
    EXPECT_EQ(settings(), written);
}

// On either solver: the parallel one steps the same model, and leaks alike
// as written.
TEST_F(RainScene, FirmHoldsTheDeepestPile) {
    for (const physics::Solver solver : {physics::Solver::sequential, physics::Solver::parallel}) {
        SCOPED_TRACE(solver == physics::Solver::parallel ? "parallel" : "sequential");
        build(deep, true);
        physics::solver = solver;
        double most = 0.0;
        for (int frames = 0; frames < 500; ++frames) {
            run(1);
            most = std::max(most, outofthebox());
        }
        EXPECT_EQ(most, 0.0);
    }
}

// From the frame the written pile first leaks, the same frames twice: as
// written, until one more has leaked; ticked firm, none more.
TEST_F(RainScene, FirmStopsALeakingPileLeakingMore) {
    build(deep, false);
    for (int frames = 0; frames < 600 && outofthebox() == 0.0; ++frames) run(1);
    const double leaked = outofthebox();
    ASSERT_GT(leaked, 0.0) << "the written pile did not leak";
    const scenes::SampleSnapshot leaking = scenes::savesample(*sample, "rain");
    int more = 0;  // frames until the written pile leaks again
    while (more < 200 && outofthebox() == leaked) {
        run(1);
        ++more;
    }
    ASSERT_GT(outofthebox(), leaked) << "the written pile leaked no more";
    scenes::restoresample(*sample, "rain", leaking);
    setknob("firm", 1);
    for (int frames = 0; frames < more; ++frames) {
        run(1);
        ASSERT_LE(outofthebox(), leaked) << "after " << frames << " frames firm";
    }
}

}  // namespace
