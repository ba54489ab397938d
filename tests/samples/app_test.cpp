// The samples program's frame logic, driven as the window drives it.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <thread>
#include <utility>
#include <variant>
#include <vector>

#include <physics/physics.h>
#include <platform/backend.h>
#include <platform/keyboard.h>
#include <platform/recording.h>
#include <samples/app.h>
#include <samples/camera.h>
#include <samples/frameclock.h>
#include <samples/layout.h>
#include <samples/report.h>
#include <scenes/scripted_input.h>
#include <scenes/view.h>

namespace {

// The program's window, with the scene fitted left of the panel as the
// program fits it.
class SamplesApp : public ::testing::Test {
protected:
    // A frame as the program runs it: keys, a step, the drawing.
    bool frame(int times = 1) {
        for (int i = 0; i < times; ++i) {
            input.setframe(++frames);
            if (!app.keys(input)) return false;
            app.update();
            window.clear();
            app.draw();
        }
        return true;
    }
    void press(int key, int count = 1) {
        for (int i = 0; i < count; ++i) input.press(frames + 1, key);
    }
    std::size_t sceneindex(std::string_view name) const {
        const auto catalogue = scenes::catalogue();
        for (std::size_t i = 0; i < catalogue.size(); ++i) {
            if (catalogue[i].name == name) return i;
        }
        throw std::invalid_argument("no such scene");
    }

    platform::RecordingBackend window{samples::windowwidth, samples::windowheight};
    platform::ScopedBackend installed{window};
    samples::App app{samples::scenewidth(samples::windowwidth), samples::windowheight};
    scenes::ScriptedInput input;
    int frames = 0;
};

TEST_F(SamplesApp, PauseStopsTheWorldAndEachStepKeyTakesExactlyOneStep) {
    frame(5);
    EXPECT_EQ(app.frames(), 5);
    press(samples::keypause);
    frame();
    ASSERT_TRUE(app.paused());
    const int64_t paused = app.frames();
    const float x = physics::verlets[physics::verletcount - 1]->X;
    const float y = physics::verlets[physics::verletcount - 1]->Y;
    frame(10);
    EXPECT_EQ(app.frames(), paused);
    EXPECT_EQ(physics::verlets[physics::verletcount - 1]->X, x);
    EXPECT_EQ(physics::verlets[physics::verletcount - 1]->Y, y);

    press(samples::keystep);
    frame(3);
    EXPECT_EQ(app.frames(), paused + 1);
    press(samples::keystep, 2);
    frame();
    EXPECT_EQ(app.frames(), paused + 3);

    press(samples::keypause);
    frame(2);
    EXPECT_FALSE(app.paused());
    EXPECT_EQ(app.frames(), paused + 5);
}

TEST_F(SamplesApp, BracketsTurnThroughTheScenesAndWrapAround) {
    const std::size_t count = scenes::catalogue().size();
    press(samples::keyprevious);
    frame();
    EXPECT_EQ(app.selected(), count - 1);
    press(samples::keynext);
    frame();
    EXPECT_EQ(app.selected(), 0u);
    press(samples::keynext, 2);
    frame();
    EXPECT_EQ(app.selected(), 2u % count);
    EXPECT_EQ(app.frames(), 1);  // built afresh, then one step
}

TEST_F(SamplesApp, RestartBuildsTheSameWorldAgain) {
    app.select(sceneindex("rain"));
    const int32_t particles = physics::verletcount;
    const float firsty = physics::verlets[particles - 1]->Y;
    frame(50);
    EXPECT_NE(physics::verlets[particles - 1]->Y, firsty);
    press(samples::keyrestart);
    frame();
    EXPECT_EQ(app.selected(), sceneindex("rain"));
    EXPECT_EQ(physics::verletcount, particles);
    EXPECT_EQ(app.frames(), 1);
}

// R builds the scene again as the panel stands, its knobs and the world's
// settings alike; choosing a scene builds it with its own.
TEST_F(SamplesApp, RestartKeepsThePanelAsItStandsWhileAChosenSceneStartsAfresh) {
    app.select(sceneindex("rain"));
    const physics::Broadphase search = physics::broadphase;
    const int32_t substeps = physics::substeps;
    const float gravity = physics::gravityy;
    const int32_t particles = physics::verletcount;
    int32_t* count = nullptr;
    for (const scenes::Knob& knob : app.sample().knobs()) {
        if (knob.rebuilds && std::holds_alternative<int32_t*>(knob.value)) {
            count = std::get<int32_t*>(knob.value);
        }
    }
    ASSERT_NE(count, nullptr) << "the rain has a knob for its number of particles";
    const int32_t fewer = *count / 2;
    *count = fewer;
    physics::broadphase = physics::Broadphase::direct;
    physics::substeps = 3;
    physics::gravityy = 2.0f * gravity;

    press(samples::keyrestart);
    frame();
    EXPECT_EQ(*count, fewer);
    EXPECT_LT(physics::verletcount, particles);
    EXPECT_EQ(physics::broadphase, physics::Broadphase::direct);
    EXPECT_EQ(physics::substeps, 3);
    EXPECT_EQ(physics::gravityy, 2.0f * gravity);

    app.select(sceneindex("rain"));
    EXPECT_EQ(physics::verletcount, particles);
    EXPECT_EQ(physics::broadphase, search);
    EXPECT_EQ(physics::substeps, substeps);
    EXPECT_EQ(physics::gravityy, gravity);
}

TEST_F(SamplesApp, ADraggedParticleFollowsTheMouseAndTheGripLeavesNothingBehind) {
    app.select(sceneindex("rain"));
    frame(300);  // a settled pile
    const int32_t particles = physics::verletcount;
    const int32_t constraints = physics::constraintcount;
    const auto& target = physics::verlets[particles / 2];
    const scenes::WindowPoint at = scenes::towindow(target->X, target->Y);
    app.press(at.x, at.y + 2.0f);
    ASSERT_EQ(app.grab().held(), target);
    // The grip pulls the particle itself: it puts no particle and no link in the world.
    EXPECT_EQ(physics::verletcount, particles);
    EXPECT_EQ(physics::constraintcount, constraints);

    const scenes::WindowPoint to{at.x + 30.0f, at.y - 250.0f};  // out of the pile, into the air
    for (int step = 1; step <= 10; ++step) {
        app.drag(at.x + 3.0f * step, at.y - 25.0f * step);
        frame(3);
    }
    frame(60);
    const scenes::WindowPoint now = scenes::towindow(target->X, target->Y);
    EXPECT_LT(std::hypot(now.x - to.x, now.y - to.y), 10.0f);

    app.release();
    EXPECT_EQ(app.grab().held(), nullptr);
    EXPECT_EQ(app.grab().last(), target);
    EXPECT_EQ(physics::verletcount, particles);
    EXPECT_EQ(physics::constraintcount, constraints);
    frame(5);
}

TEST_F(SamplesApp, PressingFarFromEveryParticleTakesNone) {
    app.select(sceneindex("rain"));
    const int32_t particles = physics::verletcount;
    app.press(5.0f, 5.0f);  // the window's corner, far outside the box
    EXPECT_EQ(app.grab().held(), nullptr);
    EXPECT_EQ(physics::verletcount, particles);
    app.release();
    EXPECT_EQ(physics::verletcount, particles);
}

// A scene that takes the left button (the queries scene draws its box with
// it) gets the drag in place of the grip, until the button is let go or a
// save ends it; and it hears where the cursor is, with no button down, and
// each frame as the view moves under a still cursor.
TEST_F(SamplesApp, ASceneThatTakesTheLeftButtonGetsTheDragAndHearsTheCursor) {
    app.select(sceneindex("queries"));
    frame(100);
    const float reach = std::get<float*>(app.sample().knobs()[1].value)[0];
    ASSERT_EQ(app.sample().knobs()[1].label, "cursor reach");
    const auto under = [&](float windowx, float windowy) {
        const scenes::WindowPoint at = scenes::toworld(windowx, windowy);
        const auto nearest =
            physics::WorldQuery().nearestparticle(at.x, at.y, reach, {.inactive = false});
        return nearest ? nearest->index : -1;
    };
    const physics::Verlet& target = *physics::verlets[physics::verletcount / 2];
    const scenes::WindowPoint at = scenes::towindow(target.X, target.Y);
    app.hover(at.x, at.y);
    EXPECT_EQ(scenes::reading(app.sample(), "under the cursor"), target.index);

    app.press(at.x, at.y);
    EXPECT_EQ(app.grab().held(), nullptr);
    app.drag(at.x + 80.0f, at.y + 40.0f);
    EXPECT_EQ(scenes::reading(app.sample(), "box drawn by the mouse"), 1);
    const double covered = scenes::reading(app.sample(), "in the box");
    EXPECT_GT(covered, 10);
    EXPECT_EQ(scenes::reading(app.sample(), "under the cursor"), under(at.x + 80.0f, at.y + 40.0f));
    app.savesnapshot();
    app.drag(at.x + 200.0f, at.y + 100.0f);  // the save ended the drag: the box stays
    EXPECT_EQ(scenes::reading(app.sample(), "in the box"), covered);
    app.release();
    EXPECT_EQ(app.grab().last(), nullptr);

    samples::pan(40.0f, -25.0f);
    frame();
    EXPECT_EQ(scenes::reading(app.sample(), "under the cursor"),
              under(at.x + 200.0f, at.y + 100.0f));
}

TEST_F(SamplesApp, ZoomKeepsThePointUnderTheCursorAndPanFollowsTheMouse) {
    const float cursorx = 300.0f;
    const float cursory = 200.0f;
    const scenes::WindowPoint before = scenes::toworld(cursorx, cursory);
    samples::zoomabout(1.1f * 1.1f * 1.1f, cursorx, cursory);
    const scenes::WindowPoint after = scenes::toworld(cursorx, cursory);
    EXPECT_NEAR(after.x, before.x, 1e-3);
    EXPECT_NEAR(after.y, before.y, 1e-3);

    const scenes::WindowPoint held = scenes::towindow(100.0f, 100.0f);
    samples::pan(40.0f, -25.0f);
    const scenes::WindowPoint moved = scenes::towindow(100.0f, 100.0f);
    EXPECT_NEAR(moved.x - held.x, 40.0f, 1e-3);
    EXPECT_NEAR(moved.y - held.y, -25.0f, 1e-3);
}

bool sameview(const samples::View& a, const samples::View& b) {
    return a.x == b.x && a.y == b.y && a.zoomx == b.zoomx && a.zoomy == b.zoomy &&
           a.centrex == b.centrex && a.centrey == b.centrey;
}

// Z puts back the view the scene was built with, exactly, however far it was
// zoomed and moved; after a restore, the view of the scene restored, even
// when another was shown.
TEST_F(SamplesApp, TheFitKeyPutsBackTheViewTheSceneWasBuiltWith) {
    app.select(sceneindex("groups and exclusions"));
    const samples::View fitted = samples::currentview();
    const auto moveaway = [] {
        samples::zoomabout(2.5f, 300.0f, 200.0f);
        samples::pan(40.0f, -25.0f);
    };
    moveaway();
    frame(3);
    ASSERT_FALSE(sameview(samples::currentview(), fitted));
    press(samples::keyfitview);
    frame();
    EXPECT_TRUE(sameview(samples::currentview(), fitted)) << "Z in the scene built";

    moveaway();
    app.savesnapshot();
    app.select(sceneindex("rain"));
    const samples::View rain = samples::currentview();
    ASSERT_FALSE(sameview(rain, fitted));
    app.restoresnapshot();
    ASSERT_EQ(app.snapshotproblem(), "");
    EXPECT_FALSE(sameview(samples::currentview(), fitted)) << "the view saved comes back";
    press(samples::keyfitview);
    frame();
    EXPECT_TRUE(sameview(samples::currentview(), fitted)) << "Z in the scene restored";
}

// The keyboard with some keys held down and nothing pressed.
class HeldKeys : public scenes::Input {
public:
    explicit HeldKeys(std::vector<int> keys) : keys_(std::move(keys)) {}
    bool held(int key) override {
        return std::find(keys_.begin(), keys_.end(), key) != keys_.end();
    }
    int hits(int) override { return 0; }

private:
    std::vector<int> keys_;
};

// An arrow moves the eye 8 window pixels a frame at any zoom, so the world
// moves the other way on the screen; opposite arrows cancel.
TEST_F(SamplesApp, TheArrowsPanTheViewByWindowPixels) {
    struct Case {
        std::vector<int> held;
        float dx, dy;  // how a world point moves on the screen in 3 frames
    };
    const Case cases[] = {
        {{platform::keys::right}, -24.0f, 0.0f},
        {{platform::keys::left}, 24.0f, 0.0f},
        {{platform::keys::down}, 0.0f, -24.0f},
        {{platform::keys::up}, 0.0f, 24.0f},
        {{platform::keys::right, platform::keys::up}, -24.0f, 24.0f},
        {{platform::keys::left, platform::keys::right}, 0.0f, 0.0f},
    };
    samples::zoomabout(2.5f, 300.0f, 200.0f);
    for (const Case& c : cases) {
        HeldKeys keys(c.held);
        const scenes::WindowPoint before = scenes::towindow(100.0f, 100.0f);
        for (int i = 0; i < 3; ++i) ASSERT_TRUE(app.keys(keys));
        const scenes::WindowPoint after = scenes::towindow(100.0f, 100.0f);
        EXPECT_NEAR(after.x - before.x, c.dx, 1e-3)
            << c.held.size() << " keys, first " << c.held[0];
        EXPECT_NEAR(after.y - before.y, c.dy, 1e-3)
            << c.held.size() << " keys, first " << c.held[0];
    }
}

TEST_F(SamplesApp, EscapeEndsAndTheHelpListsTheScenesKeys) {
    press(samples::keyhelp);
    frame();
    ASSERT_TRUE(app.helpshown());
    const auto lines = app.helplines();
    for (const scenes::KeyUse& use : app.sample().keyuses()) {
        bool listed = false;
        for (const std::string& line : lines)
            listed = listed || line.find(use.does) != std::string::npos;
        EXPECT_TRUE(listed) << use.does;
    }
    input.holdescapefrom(frames + 1);
    EXPECT_FALSE(frame());
}

// The program's keys come first, each named as the window shows it, then
// the scene's own, which change with the scene. A page lists only the
// program's keys that work there: it has no key overlay for H to hide and no
// program for Escape to end, which it never does.
TEST(SamplesHelp, NamesTheProgramsKeysThatWorkWhereItRunsThenTheScenes) {
    const std::vector<std::string> everywhere{
        "P  pause or run",
        "O  one step while paused",
        "R  restart the scene, keeping the panel's settings",
        "F5  save the scene in memory",
        "F9  restore the scene saved, switching to it",
        "[ ]  the scene before or after",
        "Arrows, right-drag  move the view",
        "Wheel  zoom about the cursor",
        "Z  fit the view to the world again",
        "Left-drag  pull a particle",
    };
    std::vector<std::string> inwindow = everywhere;
    inwindow.insert(inwindow.end(), {"H  hide these keys", "Escape  quit"});
    struct Case {
        samples::Host host;
        const char* what;
        std::vector<std::string> programkeys;
        bool escapeends;
    };
    const Case cases[] = {
        {samples::Host::window, "window", inwindow, true},
        {samples::Host::page, "page", everywhere, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::RecordingBackend window{samples::windowwidth, samples::windowheight};
        platform::ScopedBackend installed{window};
        samples::App app{samples::scenewidth(samples::windowwidth), samples::windowheight, c.host};
        scenes::ScriptedInput input;
        // The scenes are reached as a user reaches them, by ].
        for (std::size_t scene = 0; scene < scenes::catalogue().size(); ++scene) {
            SCOPED_TRACE(scenes::catalogue()[scene].name);
            ASSERT_EQ(app.selected(), scene);
            std::vector<std::string> expected = c.programkeys;
            for (const scenes::KeyUse& use : app.sample().keyuses()) {
                const std::string pressed = use.key == platform::keys::space
                                                ? "Space"
                                                : std::string(1, static_cast<char>(use.key));
                expected.push_back(pressed + "  " + use.does);
            }
            EXPECT_EQ(app.helplines(), expected);
            input.setframe(static_cast<int>(scene) + 1);
            input.press(static_cast<int>(scene) + 1, samples::keynext);
            ASSERT_TRUE(app.keys(input));
        }
        input.holdescapefrom(100);
        input.setframe(100);
        EXPECT_EQ(app.keys(input), !c.escapeends);
    }
}

// Saved while paused, run on, then restored while paused: the world and the
// frame count are those of the save, in the scene saved, whichever is shown.
TEST_F(SamplesApp, RestoringPutsBackTheWorldAndTheFrameCountOfTheSave) {
    // The scene shown when F9 is pressed.
    for (const std::string_view shown : {"moving segments", "rain"}) {
        SCOPED_TRACE(shown);
        app.select(sceneindex("moving segments"));
        frame(100);
        press(samples::keypause);
        frame();
        const std::vector<std::uint8_t> world = physics::saveworld(app.sample().hooks());
        press(samples::keysave);
        frame();
        ASSERT_TRUE(app.snapshot());
        EXPECT_EQ(app.snapshot()->frame, 100);
        EXPECT_EQ(app.snapshot()->snapshot.scene, "moving segments");

        press(samples::keypause);
        frame(60);
        app.select(sceneindex(shown));
        frame(10);
        press(samples::keypause);
        press(samples::keyrestore);
        frame();
        EXPECT_EQ(app.snapshotproblem(), "");
        EXPECT_EQ(app.selected(), sceneindex("moving segments"));
        EXPECT_EQ(app.frames(), 100);
        EXPECT_TRUE(physics::saveworld(app.sample().hooks()) == world) << "not the world saved";
        press(samples::keypause);
        frame(5);
        EXPECT_EQ(app.frames(), 105);
    }
}

TEST_F(SamplesApp, RestoringWithNothingSavedChangesNothingAndSaysSo) {
    frame(10);
    press(samples::keypause);
    frame();
    const std::vector<std::uint8_t> world = physics::saveworld(app.sample().hooks());
    press(samples::keyrestore);
    frame();
    EXPECT_FALSE(app.snapshot());
    EXPECT_NE(app.snapshotproblem(), "");
    EXPECT_EQ(app.selected(), 0u);
    EXPECT_EQ(app.frames(), 10);
    EXPECT_TRUE(physics::saveworld(app.sample().hooks()) == world) << "the world changed";
}

// A save the engine refuses keeps what was held and says why.
TEST_F(SamplesApp, ARefusedSaveKeepsTheSnapshotHeldAndSaysWhy) {
    frame(10);
    app.savesnapshot();
    ASSERT_TRUE(app.snapshot());
    frame(10);
    physics::gravityy = std::numeric_limits<float>::quiet_NaN();
    app.savesnapshot();
    EXPECT_NE(app.snapshotproblem().find("gravityy"), std::string::npos) << app.snapshotproblem();
    ASSERT_TRUE(app.snapshot());
    EXPECT_EQ(app.snapshot()->frame, 10);
    app.restoresnapshot();  // and the held one still restores
    EXPECT_EQ(app.snapshotproblem(), "");
    EXPECT_EQ(physics::gravityy, 0.1f);
    EXPECT_EQ(app.frames(), 10);
}

// A save or a restore ends the grip, and a restore leaves no particle of
// the old world as the one held last; the grip never adds to the world.
TEST_F(SamplesApp, SavingAndRestoringEndTheMousesGrip) {
    app.select(sceneindex("rain"));
    frame(300);  // a settled pile
    const int32_t particles = physics::verletcount;
    const int32_t constraints = physics::constraintcount;
    const auto grip = [&] {
        const auto& target = physics::verlets[particles / 2];
        const scenes::WindowPoint at = scenes::towindow(target->X, target->Y);
        app.press(at.x, at.y);
        ASSERT_NE(app.grab().held(), nullptr);
        ASSERT_EQ(physics::verletcount, particles);
        app.drag(at.x + 40.0f, at.y - 80.0f);
    };

    grip();
    app.savesnapshot();
    EXPECT_EQ(app.grab().held(), nullptr);
    EXPECT_EQ(physics::verletcount, particles);
    EXPECT_EQ(physics::constraintcount, constraints);

    frame(5);
    grip();
    frame(5);
    app.restoresnapshot();
    EXPECT_EQ(app.snapshotproblem(), "");
    EXPECT_EQ(app.grab().held(), nullptr);
    EXPECT_EQ(app.grab().last(), nullptr);
    EXPECT_EQ(physics::verletcount, particles);
    EXPECT_EQ(physics::constraintcount, constraints);
    // The mouse still down and moving, then let go: nothing comes of it.
    app.drag(10.0f, 10.0f);
    app.release();
    frame(5);
    EXPECT_EQ(physics::verletcount, particles);
    EXPECT_EQ(physics::constraintcount, constraints);
}

// The dots drawn with the tint's colour, counted between its setcolor and
// the next.
int tintdots(const std::vector<platform::Call>& calls, const platform::Call& tint) {
    int dots = 0;
    bool tinting = false;
    for (const platform::Call& call : calls) {
        if (call.name == "setcolor") tinting = call == tint;
        if (tinting && call.name == "drawoval") ++dots;
    }
    return dots;
}

// Off at start, the tint draws nothing; on, it marks each sleeping particle
// once and nothing else, and a restart keeps it.
TEST_F(SamplesApp, TheTintMarksEverySleepingParticleOnceAndOnlyWhenAskedFor) {
    app.select(sceneindex("rain"));
    for (const scenes::Knob& knob : app.sample().knobs()) {
        if (knob.rebuilds && std::holds_alternative<int32_t*>(knob.value)) {
            *std::get<int32_t*>(knob.value) = 300;
        }
    }
    physics::sleepislands = 1;
    press(samples::keyrestart);
    frame();
    for (int i = 0; i < 2000 && physics::sleepingparticles() < 100; ++i) frame();
    ASSERT_GE(physics::sleepingparticles(), 100) << "the rain's pile falls asleep";

    std::vector<samples::Control> shown = app.viewcontrols();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(samples::valueof(shown[0]), 0.0) << "off at start";
    const platform::Call tint("setcolor", {80, 160, 255});
    frame();
    EXPECT_EQ(tintdots(window.calls(), tint), 0);

    samples::setvalue(shown[0], 1.0);
    press(samples::keypause);
    frame();
    ASSERT_GT(physics::sleepingparticles(), 0);
    EXPECT_EQ(tintdots(window.calls(), tint), physics::sleepingparticles());

    press(samples::keyrestart);
    frame();
    EXPECT_EQ(samples::valueof(app.viewcontrols()[0]), 1.0) << "a restart keeps it";
    EXPECT_EQ(physics::sleepingparticles(), 0);
    EXPECT_EQ(tintdots(window.calls(), tint), 0);
}

// The line the real-window tests read: each field as the program stands.
TEST_F(SamplesApp, TheReportLineNamesTheState) {
    const auto hardware = static_cast<int32_t>(std::max(std::thread::hardware_concurrency(), 1u));
    samples::FrameClock clock;  // a frame each 20 ms
    for (int i = 0; i < 4; ++i) {
        clock.endframe(samples::FrameClock::Clock::time_point{} + std::chrono::milliseconds(20 * i),
                       {});
    }
    press(samples::keypause);
    frame(3);
    // The sandbox's 1024 columns fitted into the 900 left of the panel, with
    // a margin; the column's first particle is the uppermost.
    const scenes::WindowPoint top = scenes::towindow(700.0f, 50.0f);
    char expected[384];
    std::snprintf(expected, sizeof expected,
                  "frame=0 scene=the_sandbox paused=1 help=0 particles=1214 zoom=0.835 "
                  "view=%.1f,%.1f substeps=1 sweep=0 contactpasses=1 firm=0 solver=sequential "
                  "threads=0 parallelthreads=%d fps=50.0 saved=-1 held=0 last=-1.0,-1.0 "
                  "top=%.1f,%.1f",
                  physics::viewx, physics::viewy, hardware, top.x, top.y);
    EXPECT_EQ(samples::reportline(app, clock), expected);

    // Saved before the frame's two steps, the settings changed, a particle held.
    press(samples::keystep, 2);
    press(samples::keysave);
    frame();
    physics::sweepsegments = 1;
    physics::contactpasses = 4;
    physics::solver = physics::Solver::parallel;
    physics::threads = 1;
    app.press(top.x, top.y);
    struct Case {
        int32_t substeps;
        int32_t separatecoincident;
        const char* fields;
    };
    const Case cases[] = {
        {3, 1,
         " substeps=3 sweep=1 contactpasses=4 firm=0 solver=parallel threads=1 "
         "parallelthreads=1 fps=50.0 saved=0 held=1 "},
        {5, 0, " substeps=5 sweep=1 contactpasses=4 firm=0 solver=parallel "},
        // The rain's firm settings, set by hand in another scene.
        {5, 1, " substeps=5 sweep=1 contactpasses=4 firm=1 solver=parallel "},
    };
    for (const Case& c : cases) {
        physics::substeps = c.substeps;
        physics::separatecoincident = c.separatecoincident;
        const std::string line = samples::reportline(app, clock);
        EXPECT_NE(line.find(c.fields), std::string::npos) << line;
    }
    const std::string line = samples::reportline(app, clock);
    ASSERT_NE(app.grab().held(), nullptr);
    const scenes::WindowPoint held = scenes::towindow(app.grab().held()->X, app.grab().held()->Y);
    char last[64];
    std::snprintf(last, sizeof last, " last=%.1f,%.1f ", held.x, held.y);
    EXPECT_NE(line.find(last), std::string::npos) << line;
}

}  // namespace
