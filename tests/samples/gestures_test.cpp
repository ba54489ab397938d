// The mouse's gestures, which the window and the page both hand their events
// to: the left button pulls a particle, the right one pans, the wheel zooms.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <physics/physics.h>
#include <platform/backend.h>
#include <platform/recording.h>
#include <samples/app.h>
#include <samples/camera.h>
#include <samples/gestures.h>
#include <samples/layout.h>
#include <scenes/view.h>

namespace {

using samples::MouseButton;

class Gestures : public ::testing::Test {
protected:
    platform::RecordingBackend window{samples::windowwidth, samples::windowheight};
    platform::ScopedBackend installed{window};
    samples::App app{samples::scenewidth(samples::windowwidth), samples::windowheight};
    samples::Gestures gestures{app};
};

// One event of the mouse, in window pixels.
struct Event {
    enum Kind { press, move, release } kind;
    MouseButton button = MouseButton::other;
    float x = 0.0f;
    float y = 0.0f;
};

// A right drag moves the view by the mouse's way from where it pressed,
// and by nothing once let go; no other button pans, and no drag lingers.
TEST_F(Gestures, ARightDragPansTheViewByTheMousesWay) {
    struct Case {
        std::string what;
        std::vector<Event> events;
        float dx, dy;  // how a world point moves on the window
    };
    const std::vector<Case> cases{
        {"a right drag",
         {{Event::press, MouseButton::right, 100.0f, 100.0f},
          {Event::move, MouseButton::other, 140.0f, 75.0f},
          {Event::move, MouseButton::other, 150.0f, 80.0f}},
         50.0f,
         -20.0f},
        {"moves before the press and after the release",
         {{Event::move, MouseButton::other, 10.0f, 10.0f},
          {Event::press, MouseButton::right, 100.0f, 100.0f},
          {Event::move, MouseButton::other, 130.0f, 100.0f},
          {Event::release, MouseButton::right},
          {Event::move, MouseButton::other, 300.0f, 300.0f}},
         30.0f,
         0.0f},
        {"a drag of another button",
         {{Event::press, MouseButton::other, 100.0f, 100.0f},
          {Event::move, MouseButton::other, 140.0f, 75.0f}},
         0.0f,
         0.0f},
    };
    samples::zoomabout(2.5f, 300.0f, 200.0f);
    for (const Case& c : cases) {
        const scenes::WindowPoint before = scenes::towindow(100.0f, 100.0f);
        for (const Event& event : c.events) {
            if (event.kind == Event::press) gestures.press(event.button, event.x, event.y);
            if (event.kind == Event::move) gestures.move(event.x, event.y);
            if (event.kind == Event::release) gestures.release(event.button);
        }
        gestures.release(MouseButton::right);
        gestures.release(MouseButton::other);
        EXPECT_FALSE(gestures.dragging()) << c.what;
        const scenes::WindowPoint after = scenes::towindow(100.0f, 100.0f);
        EXPECT_NEAR(after.x - before.x, c.dx, 1e-3) << c.what;
        EXPECT_NEAR(after.y - before.y, c.dy, 1e-3) << c.what;
    }
}

// A left press takes the particle under it, which the moves pull and the
// release lets go of; the drag lasts from the press to the release.
TEST_F(Gestures, ALeftDragHoldsAParticleUntilLetGo) {
    const auto& target = physics::verlets[physics::verletcount - 1];
    const scenes::WindowPoint at = scenes::towindow(target->X, target->Y);
    gestures.press(MouseButton::left, at.x, at.y);
    EXPECT_EQ(app.grab().held(), target);
    EXPECT_TRUE(gestures.dragging());
    gestures.move(at.x + 30.0f, at.y - 30.0f);
    EXPECT_TRUE(gestures.dragging());
    gestures.release(MouseButton::right);  // another button's release keeps the grip
    EXPECT_EQ(app.grab().held(), target);
    gestures.release(MouseButton::left);
    EXPECT_EQ(app.grab().held(), nullptr);
    EXPECT_EQ(app.grab().last(), target);
    EXPECT_FALSE(gestures.dragging());
}

// A move with no button down tells the scene where the cursor is; a scene
// that takes the left button's drag is dragging until it is let go.
TEST_F(Gestures, TheSceneHearsTheCursorAndTakesTheLeftDragItAsksFor) {
    for (std::size_t i = 0; i < scenes::catalogue().size(); ++i) {
        if (scenes::catalogue()[i].name == "queries") app.select(i);
    }
    const physics::Verlet& target = *physics::verlets[physics::verletcount - 1];
    const scenes::WindowPoint at = scenes::towindow(target.X, target.Y);
    EXPECT_EQ(scenes::reading(app.sample(), "under the cursor"), -1);
    gestures.move(at.x, at.y);
    EXPECT_EQ(scenes::reading(app.sample(), "under the cursor"), target.index);
    gestures.press(MouseButton::left, at.x, at.y);
    EXPECT_TRUE(gestures.dragging());
    EXPECT_EQ(app.grab().held(), nullptr);
    gestures.move(at.x + 30.0f, at.y + 30.0f);
    EXPECT_EQ(scenes::reading(app.sample(), "box drawn by the mouse"), 1);
    EXPECT_GT(scenes::reading(app.sample(), "in the box"), 0);
    gestures.release(MouseButton::left);
    EXPECT_FALSE(gestures.dragging());
}

// Each notch zooms by the zoom step about the cursor, either way.
TEST_F(Gestures, TheWheelZoomsByTheStepAboutTheCursor) {
    const float cursorx = 300.0f;
    const float cursory = 200.0f;
    const scenes::WindowPoint under = scenes::toworld(cursorx, cursory);
    const float zoom = physics::zoomx;
    gestures.wheel(2.0f, cursorx, cursory);
    EXPECT_NEAR(physics::zoomx, zoom * samples::zoomstep * samples::zoomstep, 1e-5);
    gestures.wheel(-1.0f, cursorx, cursory);
    EXPECT_NEAR(physics::zoomx, zoom * samples::zoomstep, 1e-5);
    const scenes::WindowPoint still = scenes::toworld(cursorx, cursory);
    EXPECT_NEAR(still.x, under.x, 1e-3);
    EXPECT_NEAR(still.y, under.y, 1e-3);
}

}  // namespace
