// The sandbox in the samples' window, which draws the world's bounds: its
// particle count stays inside their top-left corner, clear of their lines,
// wherever the view puts the corner.
#include <scenes/sandbox.h>
#include <scenes/view.h>

#include "scene_world.h"

namespace {

class SandboxScene : public SceneWorld {
protected:
    void SetUp() override {
        SceneWorld::SetUp();
        open("the sandbox");
    }

    // The count's top-left corner as drawn in the last frame.
    scenes::WindowPoint count() const {
        const std::string text = scenes::sandbox::particlecounttext();
        for (const platform::Call& call : window.calls()) {
            if (call.name == "drawtext" && call.text == text) {
                return {static_cast<float>(call.args[0]), static_cast<float>(call.args[1])};
            }
        }
        ADD_FAILURE() << "no \"" << text << "\" drawn";
        return {};
    }
};

TEST_F(SandboxScene, TheCountSitsInsideTheBoundsCornerClearOfItsLines) {
    // The text's line is about 17 pixels: clear of the top line by that much.
    constexpr float clearance = 3.0f;
    constexpr float textheight = 17.0f;
    struct Case {
        const char* what;
        float zoom;
        float panx, pany;
    };
    const Case cases[] = {{"as fitted", 1.0f, 0.0f, 0.0f},
                          {"zoomed in", 2.0f, 0.0f, 0.0f},
                          {"zoomed out and moved", 0.5f, 120.0f, -60.0f}};
    for (const Case& c : cases) {
        rebuild();
        physics::setzoom(physics::zoomx * c.zoom, physics::zoomy * c.zoom);
        physics::scrollview(c.panx, c.pany);
        run(1);
        const scenes::WindowPoint corner = scenes::towindow(static_cast<float>(physics::boundsleft),
                                                            static_cast<float>(physics::boundstop));
        const scenes::WindowPoint at = count();
        EXPECT_GE(at.x, corner.x + clearance) << c.what;
        EXPECT_GE(at.y, corner.y + textheight) << c.what;
    }
}

}  // namespace
