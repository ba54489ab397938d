// The mouse's grip: a bounded, damped pull that drags a body without tearing
// it, brings a particle to rest at the cursor, adds nothing to the world and
// lets go of a particle the world has taken away.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <physics/physics.h>
#include <platform/backend.h>
#include <platform/recording.h>
#include <samples/app.h>
#include <samples/layout.h>
#include <scenes/cloth.h>
#include <scenes/scripted_input.h>
#include <scenes/view.h>
#include "support/fresh_world.h"

namespace {

class Grip : public ::testing::Test {
protected:
    ~Grip() override { physics::substeps = 1; }

    // A frame as the program runs it: keys, a step, the drawing.
    void frame(int times = 1) {
        for (int i = 0; i < times; ++i) {
            input.setframe(++frames);
            app.keys(input);
            app.update();
            window.clear();
            app.draw();
        }
    }
    std::size_t sceneindex(std::string_view name) const {
        const auto catalogue = scenes::catalogue();
        for (std::size_t i = 0; i < catalogue.size(); ++i) {
            if (catalogue[i].name == name) return i;
        }
        throw std::invalid_argument("no such scene");
    }
    // Presses on the particle and drags the mouse in a straight line by
    // (dx, dy) window pixels, `pace` pixels a frame, one move per frame.
    void dragby(const physics::Verlet& particle, float dx, float dy, float pace) {
        const scenes::WindowPoint at = scenes::towindow(particle.X, particle.Y);
        app.press(at.x, at.y);
        const int moves = static_cast<int>(std::ceil(std::hypot(dx, dy) / pace));
        for (int move = 1; move <= moves; ++move) {
            const float share = static_cast<float>(move) / moves;
            app.drag(at.x + dx * share, at.y + dy * share);
            frame();
        }
        cursor = {at.x + dx, at.y + dy};
    }
    // The moving particle highest in the world, as the real-window test finds it.
    static std::shared_ptr<physics::Verlet> uppermost() {
        std::shared_ptr<physics::Verlet> top;
        for (int32_t i = 0; i < physics::verletcount; ++i) {
            const std::shared_ptr<physics::Verlet>& candidate = physics::verlets[i];
            if (candidate->active == 1 && (!top || candidate->Y < top->Y)) top = candidate;
        }
        return top;
    }
    // How far the particle is from the cursor, in window pixels.
    float fromcursor(const physics::Verlet& particle) const {
        const scenes::WindowPoint now = scenes::towindow(particle.X, particle.Y);
        return std::hypot(now.x - cursor.x, now.y - cursor.y);
    }

    platform::RecordingBackend window{samples::windowwidth, samples::windowheight};
    platform::ScopedBackend installed{window};
    samples::App app{samples::scenewidth(samples::windowwidth), samples::windowheight};
    scenes::ScriptedInput input;
    int frames = 0;
    scenes::WindowPoint cursor;
};

// The cloth's scene as the program builds it: 40 by 40, threads breaking at
// a stretch of 6.
constexpr int32_t clothsize = 40;

struct ClothDrag {
    float dx;  // window pixels
    float dy;
    float pace;     // window pixels a frame
    float reaches;  // the least share of the drag the particle must go along
};

// The middle of the bottom row, dragged down and sideways, up and sideways,
// at ordinary speeds and held there: no thread breaks, and the particle gets
// as far as the cloth lets it. A pull on one particle moves a cloth of 1,600
// only so far: down, the threads barely stretch; aside, it swings a little.
TEST_F(Grip, AClothDraggedAtOrdinarySpeedsKeepsEveryThread) {
    const std::vector<ClothDrag> drags = {
        {106.0f, 106.0f, 10.0f, 0.1f},  {106.0f, 106.0f, 20.0f, 0.1f},
        {-140.0f, 50.0f, 15.0f, 0.2f},  {150.0f, -40.0f, 10.0f, 0.2f},
        {-150.0f, -40.0f, 20.0f, 0.2f},
    };
    for (const ClothDrag& drag : drags) {
        SCOPED_TRACE(std::to_string(drag.dx) + ", " + std::to_string(drag.dy) + " at " +
                     std::to_string(drag.pace) + " a frame");
        app.select(sceneindex("cloth"));
        frame(60);  // hanging still
        const int32_t threads = physics::constraintcount;
        const std::shared_ptr<physics::Verlet> middle =
            physics::verlets[(clothsize - 1) * clothsize + clothsize / 2];
        const scenes::WindowPoint from = scenes::towindow(middle->X, middle->Y);
        dragby(*middle, drag.dx, drag.dy, drag.pace);
        frame(60);
        EXPECT_EQ(physics::constraintcount, threads);
        ASSERT_EQ(app.grab().held(), middle);
        // How far along the drag the particle went, as a share of it.
        const scenes::WindowPoint now = scenes::towindow(middle->X, middle->Y);
        const float along = ((now.x - from.x) * drag.dx + (now.y - from.y) * drag.dy) /
                            (drag.dx * drag.dx + drag.dy * drag.dy);
        EXPECT_GT(along, drag.reaches);
        app.release();
    }
}
// The uppermost particle of the sandbox's column, of 1,200, pulled out into
// the air as the real-window test pulls it, with the world stepped whole and
// in parts: it comes to rest at the cursor, without swinging about it.
TEST_F(Grip, AParticlePulledIntoTheAirComesToRestAtTheCursor) {
    for (const int32_t parts : {1, 4, 16}) {
        SCOPED_TRACE(std::to_string(parts) + " parts a step");
        app.select(sceneindex("the sandbox"));
        physics::substeps = parts;
        frame(10);
        const std::shared_ptr<physics::Verlet> top = uppermost();
        const scenes::WindowPoint at = scenes::towindow(top->X, top->Y);
        dragby(*top, 400.0f - at.x, 250.0f - at.y, 15.0f);
        ASSERT_EQ(app.grab().held(), top);
        frame(120);  // long enough for what else the sandbox flings past to pass
        EXPECT_LT(fromcursor(*top), 0.5f);
        // At rest from one frame to the next: split into parts, a step moves
        // the particle within itself, so its last part's velocity says less.
        const scenes::WindowPoint before = scenes::towindow(top->X, top->Y);
        frame();
        const scenes::WindowPoint after = scenes::towindow(top->X, top->Y);
        EXPECT_LT(std::hypot(after.x - before.x, after.y - before.y), 0.01f);
        app.release();
    }
}

// Held over many frames, the grip leaves the world's counts, and so the
// scenes' readings, as they were.
TEST_F(Grip, HoldingAddsNothingToTheWorld) {
    for (const std::string_view name : {"rope bridge", "cloth", "rain"}) {
        SCOPED_TRACE(name);
        app.select(sceneindex(name));
        frame(30);
        const int32_t particles = physics::verletcount;
        const int32_t constraints = physics::constraintcount;
        const std::vector<scenes::Reading> readings = app.sample().readings();
        dragby(*uppermost(), 5.0f, -5.0f, 5.0f);
        ASSERT_NE(app.grab().held(), nullptr);
        EXPECT_EQ(physics::verletcount, particles);
        EXPECT_EQ(physics::constraintcount, constraints);
        const std::vector<scenes::Reading> holding = app.sample().readings();
        ASSERT_EQ(holding.size(), readings.size());
        for (std::size_t i = 0; i < readings.size(); ++i) {
            EXPECT_EQ(holding[i].label, readings[i].label);
            EXPECT_EQ(holding[i].value, readings[i].value) << readings[i].label;
        }
        app.release();
    }
}

// What the world or the program does to the particle held.
struct Loss {
    std::string_view what;
    std::function<void(samples::App&, physics::Verlet&)> act;
};

// A particle taken out of the world, fixed, or a world built again while a
// particle is held: the grip lets go at the next step and never moves the
// particle again.
TEST_F(Grip, TheGripLetsGoOfAParticleTheWorldNoLongerMoves) {
    const std::vector<Loss> losses = {
        {"removed", [](samples::App&, physics::Verlet& held) { held.remove(); }},
        {"fixed", [](samples::App&, physics::Verlet& held) { held.deactivate(); }},
        {"restarted", [](samples::App& app, physics::Verlet&) { app.restart(); }},
        {"another scene", [](samples::App& app, physics::Verlet&) { app.turn(1); }},
    };
    for (const Loss& loss : losses) {
        SCOPED_TRACE(loss.what);
        app.select(sceneindex("rain"));
        frame(30);
        const std::shared_ptr<physics::Verlet> taken = physics::verlets[physics::verletcount / 2];
        dragby(*taken, 0.0f, -40.0f, 10.0f);
        ASSERT_EQ(app.grab().held(), taken);
        loss.act(app, *taken);
        const physics::Verlet before = *taken;
        frame(3);
        EXPECT_EQ(app.grab().held(), nullptr);
        EXPECT_EQ(taken->X, before.X);
        EXPECT_EQ(taken->Y, before.Y);
        EXPECT_EQ(taken->OX, before.OX);
        EXPECT_EQ(taken->OY, before.OY);
        // The mouse still down and moving, then let go: nothing comes of it.
        app.drag(100.0f, 100.0f);
        frame();
        app.release();
        frame();
    }
}

using GripTakes = FreshWorld;

// Which particle a press takes: the moving one whose edge lies nearest the
// point, within reach (edge included); a fixed one never, a ghost or a
// hidden one like any other; the first in the registry among equals.
TEST_F(GripTakes, TheMovingParticleWhoseEdgeLiesNearestWithinReach) {
    const auto make = [](float x, float y, float radius, int32_t active) {
        return physics::Verlet::Create(x, y, radius, 1, 1, active, 0, 0, 0);
    };
    const std::vector<std::shared_ptr<physics::Verlet>> made{
        make(0, 0, 10, 0),                          // 0: fixed
        make(30, 0, 2, 1),                          // 1
        make(60, 0, 2, 1),                          // 2: a ghost
        make(90, 0, 2, 1),                          // 3: hidden
        make(120, 10, 2, 1),                        // 4 and 5: as near as each other to (120, 0)
        make(120, -10, 2, 1), make(200, 0, 20, 1),  // 6: big, its edge nearer (222, 0) than 7's
        make(230, 0, 1, 1),                         // 7
    };
    made[2]->setghost();
    made[3]->hide();
    struct Case {
        std::string_view what;
        float x, y, reach;
        int taken;  // in `made`, -1 for none
    };
    for (const Case& c : {
             Case{"inside a fixed one, the rest out of reach", 0, 0, 5, -1},
             Case{"past a fixed one to a moving one", 0, 0, 30, 1},
             Case{"a ghost", 60, 3, 5, 2},
             Case{"a hidden one, at no reach from inside it", 90, 0, 0, 3},
             Case{"the first of two as near", 120, 0, 10, 4},
             Case{"the nearer edge, not the nearer centre", 222, 0, 10, 6},
             Case{"its edge exactly at reach", 30, 5, 3, 1},
             Case{"its edge just past reach", 30, 5.5f, 3, -1},
         }) {
        samples::Grab grab;
        EXPECT_EQ(grab.take(c.x, c.y, c.reach), c.taken >= 0) << c.what;
        EXPECT_EQ(grab.held(), c.taken >= 0 ? made[static_cast<std::size_t>(c.taken)] : nullptr)
            << c.what;
    }
}

}  // namespace
