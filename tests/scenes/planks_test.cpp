// The chain of planks draws one plank picture along each link, at the link's
// midpoint, turned by as much as the link has turned since the scene began.
#include <cmath>
#include <map>
#include <numbers>
#include <set>
#include <vector>

#include <scenes/view.h>

#include "scene_world.h"

namespace {

// A link's direction on the window (degrees, clockwise, y down), first end
// to second end.
double direction(const physics::Constraint& c) {
    return std::atan2(c.v2->Y - c.v1->Y, c.v2->X - c.v1->X) * 180.0 / std::numbers::pi;
}

// The difference of two angles, in (-180, 180].
double turn(double from, double to) {
    const double difference = std::remainder(to - from, 360.0);
    return difference == -180.0 ? 180.0 : difference;
}

// A drawn picture with the rotation and scale in force when it was drawn.
struct DrawnImage {
    const platform::Image* image;
    double x;
    double y;
    double rotation;
    double scalex;
    double scaley;
};

// Where the samples program's camera may be: zoomed about a point and
// panned (the view offset).
struct View {
    float zoom;
    float centrex;  // the zoom centre (window pixels)
    float centrey;
    float panx;  // added to the view offset the scene set (world units)
    float pany;
};

class PlanksScene : public SceneWorld {
protected:
    void SetUp() override {
        SceneWorld::SetUp();
        open("chain of planks");
        recordstart();
    }

    // Each link's direction when its picture was made.
    void recordstart() {
        startdirection.clear();
        for (const auto& listed : physics::imagelist) {
            startdirection[listed.get()] = direction(*listed->c);
        }
    }

    // The pictures the last frame drew, in order.
    std::vector<DrawnImage> drawnimages() const {
        std::vector<DrawnImage> drawn;
        double rotation = 0.0;
        double scalex = 1.0;
        double scaley = 1.0;
        for (const platform::Call& call : window.calls()) {
            if (call.name == "setrotation") rotation = call.args[0];
            if (call.name == "setscale") {
                scalex = call.args[0];
                scaley = call.args[1];
            }
            if (call.name == "drawimage") {
                drawn.push_back({call.image, call.args[0], call.args[1], rotation, scalex, scaley});
            }
        }
        return drawn;
    }

    // Each listed picture drawn once, in list order, on its link's midpoint in the window,
    // scaled by the zoom and turned as its link has turned; the largest turn drawn.
    double expectplanksfollowlinks() const {
        const std::vector<DrawnImage> drawn = drawnimages();
        EXPECT_EQ(drawn.size(), physics::imagelist.size());
        double largest = 0.0;
        size_t i = 0;
        for (const auto& listed : physics::imagelist) {
            if (i >= drawn.size()) break;
            const physics::Constraint& c = *listed->c;
            const DrawnImage& image = drawn[i++];
            EXPECT_EQ(image.image, listed->image.get());
            const scenes::WindowPoint middle =
                scenes::towindow((c.v1->X + c.v2->X) / 2, (c.v1->Y + c.v2->Y) / 2);
            EXPECT_NEAR(image.x, middle.x, 1e-2) << "plank " << i;
            EXPECT_NEAR(image.y, middle.y, 1e-2) << "plank " << i;
            EXPECT_NEAR(image.scalex, listed->sclx * physics::zoomx, 1e-6) << "plank " << i;
            EXPECT_NEAR(image.scaley, listed->scly * physics::zoomy, 1e-6) << "plank " << i;
            const double turned = turn(startdirection.at(listed.get()), direction(c));
            EXPECT_NEAR(turn(image.rotation, turned), 0.0, 1e-2) << "plank " << i;
            largest = std::max(largest, std::abs(turned));
        }
        return largest;
    }

    std::map<const physics::PhysicsImage*, double> startdirection;
};

TEST_F(PlanksScene, ListsOnePlankPerLink) {
    ASSERT_GT(physics::constraintcount, 1);
    EXPECT_EQ(physics::imagelist.size(), static_cast<size_t>(physics::constraintcount));
    EXPECT_EQ(scenes::reading(*sample, "planks"), physics::constraintcount);
    std::set<const physics::Constraint*> carried;
    for (const auto& listed : physics::imagelist) carried.insert(listed->c.get());
    for (int32_t i = 0; i < physics::constraintcount; ++i) {
        EXPECT_TRUE(carried.contains(physics::constraints[i].get())) << "link " << i;
    }
}

// However the camera zooms and pans, every number of planks is drawn along
// its links, each plank as much larger or smaller as the chain.
TEST_F(PlanksScene, ShowsAtEveryZoomAndPanForEveryNumberOfPlanks) {
    const std::vector<View> views{
        {.zoom = 1.0f, .centrex = 450, .centrey = 360, .panx = 0, .pany = 0},  // as built
        {.zoom = 2.5f, .centrex = 450, .centrey = 360, .panx = -120, .pany = 45},
        {.zoom = 0.4f, .centrex = 200, .centrey = 500, .panx = 300, .pany = -80},
    };
    bool found = false;
    for (const scenes::Knob& knob : sample->knobs()) {
        if (knob.label != "planks") continue;
        found = true;
        int32_t& planks = *std::get<int32_t*>(knob.value);
        for (planks = static_cast<int32_t>(knob.low); planks <= knob.high; ++planks) {
            for (const View& view : views) {
                SCOPED_TRACE(testing::Message() << planks << " planks, zoom " << view.zoom);
                rebuild();
                recordstart();
                EXPECT_EQ(physics::imagelist.size(), static_cast<size_t>(planks));
                physics::zoomcentrex = view.centrex;
                physics::zoomcentrey = view.centrey;
                physics::setzoom(view.zoom, view.zoom);
                physics::setview(physics::viewx + view.panx, physics::viewy + view.pany);
                run(1);
                expectplanksfollowlinks();
            }
        }
    }
    EXPECT_TRUE(found);
}

// A board longer along its link than across it, opaque, and brown: red over
// green over blue in every pixel.
TEST_F(PlanksScene, PlanksAreOpaqueBrownBoardsAlongTheirLinks) {
    for (const auto& listed : physics::imagelist) {
        ASSERT_NE(listed->image, nullptr);
        const platform::Image& plank = *listed->image;
        EXPECT_GT(plank.width(), plank.height());
        const auto& pixels = plank.pixels();
        for (size_t p = 0; p < pixels.size(); p += 4) {
            ASSERT_EQ(pixels[p + 3], 255) << "pixel " << p / 4;
            ASSERT_GT(pixels[p], pixels[p + 1]) << "pixel " << p / 4;
            ASSERT_GT(pixels[p + 1], pixels[p + 2]) << "pixel " << p / 4;
        }
    }
}

TEST_F(PlanksScene, PlanksTurnWithTheirLinksAsTheChainSwings) {
    run(1);
    EXPECT_LT(expectplanksfollowlinks(), 5.0);  // hardly turned yet
    double largest = 0.0;
    for (int checked = 0; checked < 300; checked += 25) {
        run(25);
        largest = std::max(largest, expectplanksfollowlinks());
    }
    EXPECT_GT(largest, 45.0);  // it did swing
}

// The same frames with and without pushes: the pushed chain's end is
// further to the right of the pivot.
TEST_F(PlanksScene, PushesSwingTheChainToTheRight) {
    constexpr int settle = 300;
    constexpr int pushes = 5;
    constexpr int after = 20;
    run(settle + pushes + after);
    const double unpushed = scenes::reading(*sample, "swing (degrees)");
    rebuild();
    run(settle);
    for (int push = 0; push < pushes; ++push) {
        press('S');
        run(1);
    }
    run(after);
    EXPECT_GT(scenes::reading(*sample, "swing (degrees)"), unpushed + 10.0);
}

}  // namespace
