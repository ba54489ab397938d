// The frame both front-ends show: the keys, the step, the panel built on the
// step's state, the screen cleared, the scene, the panel over it, and the
// present, in that order.
#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <physics/physics.h>
#include <platform/backend.h>
#include <platform/recording.h>
#include <samples/app.h>
#include <samples/frame.h>
#include <samples/layout.h>
#include <scenes/scripted_input.h>

namespace {

// Writes down, at each of its parts, what the app and the screen have seen.
class WatchingFrontEnd : public samples::FrontEnd {
public:
    WatchingFrontEnd(const samples::App& app, const platform::RecordingBackend& window)
        : app_(app), window_(window) {}

    struct Seen {
        std::string part;
        int64_t frames;     // the app's steps
        std::size_t calls;  // the drawing layer's calls
    };
    std::vector<Seen> seen;

    void buildpanel() override { note("buildpanel"); }
    void finishscene() override { note("finishscene"); }
    void drawpanel() override { note("drawpanel"); }

private:
    void note(std::string part) {
        seen.push_back({std::move(part), app_.frames(), window_.calls().size()});
    }

    const samples::App& app_;
    const platform::RecordingBackend& window_;
};

class Frame : public ::testing::Test {
protected:
    platform::RecordingBackend window{samples::windowwidth, samples::windowheight};
    platform::ScopedBackend installed{window};
    samples::App app{samples::scenewidth(samples::windowwidth), samples::windowheight};
    scenes::ScriptedInput input;
    WatchingFrontEnd frontend{app, window};
};

TEST_F(Frame, StepsThenBuildsThePanelThenDrawsTheSceneUnderItThenPresents) {
    input.press(1, samples::keypause);  // the keys come first: this frame takes no step
    ASSERT_TRUE(samples::showframe(app, input, frontend));
    ASSERT_EQ(frontend.seen.size(), 3u);
    EXPECT_EQ(frontend.seen[0].frames, 0);
    frontend.seen.clear();
    window.clear();

    input.press(1, samples::keypause);
    ASSERT_TRUE(samples::showframe(app, input, frontend));
    const std::vector<platform::Call>& calls = window.calls();
    ASSERT_EQ(frontend.seen.size(), 3u);
    const WatchingFrontEnd::Seen& build = frontend.seen[0];
    const WatchingFrontEnd::Seen& finish = frontend.seen[1];
    const WatchingFrontEnd::Seen& draw = frontend.seen[2];
    EXPECT_EQ(build.part, "buildpanel");
    EXPECT_EQ(build.frames, 1) << "the panel is built on the step's state";
    EXPECT_EQ(build.calls, 0u) << "nothing is drawn before the panel is built";
    EXPECT_EQ(finish.part, "finishscene");
    ASSERT_GT(finish.calls, 1u);
    EXPECT_EQ(calls.front().name, "cls");
    EXPECT_FALSE(window.draws().empty()) << "the scene is drawn before it is finished";
    EXPECT_EQ(draw.part, "drawpanel");
    EXPECT_EQ(draw.calls, finish.calls) << "the panel draws over the finished scene";
    ASSERT_EQ(calls.size(), draw.calls + 1);
    EXPECT_EQ(calls.back().name, "flip") << "the present ends the frame";
}

bool samepasses(const physics::StepProfile& a, const physics::StepProfile& b) {
    return a.particles == b.particles && a.constraints == b.constraints &&
           a.segments == b.segments && a.sleep == b.sleep;
}

// The engine's passes belong to the frame that stepped: a frame that takes
// no step spent nothing on them, whatever the last step spent.
TEST_F(Frame, APartsPassesAreThoseOfItsOwnSteps) {
    const physics::StepProfile none{};
    std::optional<samples::FrameParts> parts = samples::showframe(app, input, frontend);
    ASSERT_TRUE(parts);
    EXPECT_TRUE(samepasses(parts->passes, physics::steptimes)) << "one step";

    physics::steptimes = {1.5, 2.5, 3.5, 4.5};  // as if the last step had taken so long
    input.setframe(2);
    input.press(2, samples::keypause);
    parts = samples::showframe(app, input, frontend);
    ASSERT_TRUE(parts);
    EXPECT_EQ(app.frames(), 1);
    EXPECT_TRUE(samepasses(parts->passes, none)) << "no step";
}

TEST_F(Frame, EscapeEndsBeforeAnythingIsStepped) {
    input.holdescapefrom(1);
    EXPECT_FALSE(samples::showframe(app, input, frontend));
    EXPECT_EQ(app.frames(), 0);
    EXPECT_TRUE(frontend.seen.empty());
    EXPECT_TRUE(window.calls().empty());
}

}  // namespace
