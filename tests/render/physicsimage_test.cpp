/*
 * Checks how a picture tied to a constraint is created, changed and drawn. PhysicsImage::Create
 * puts it on imagelist; drawphysicsimages goes through that list and places a picture at the
 * midpoint of its constraint, turned by the stored rotation offset minus the constraint's angle.
 * The offset is set at creation and changed by rotate, while the angle is taken from the particles
 * as they stand when drawing, so a picture turns with its constraint. The tests read the results
 * from the recording backend.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include <physics/physics.h>

#include "drawn_world.h"

using namespace physics;
using platform::Call;

using ConstraintImages = DrawnWorld;

namespace {

// A constraint from v1 at (x1, y1) to v2 at (x2, y2).
std::shared_ptr<Constraint> constraint(float x1, float y1, float x2, float y2) {
    // C++ does not fix which argument is evaluated first, so the two particles can enter the world
    // in either order; reach them through v1 and v2, not by index.
    return Constraint::Create(Verlet::Create(x1, y1, 5, 1, 0, 1, 0, 0, 0),
                              Verlet::Create(x2, y2, 5, 1, 0, 1, 0, 0, 0), 1, 0, 0, -1);
}

}  // namespace

TEST_F(ConstraintImages, TheConstraintAngleIsZeroBelowAndNinetyToTheRight) {
    struct Case {
        float x1, y1;  // v1; v2 sits at (100, 100)
        float angle;
    };
    // The angles match atan2(dx, dy) in degrees, taken from v2 to v1 with y pointing down: v1 at
    // (200, 200) gives dx 100, dy 100 and so 45.
    for (Case c : {Case{100, 200, 0}, Case{200, 100, 90}, Case{0, 100, -90}, Case{100, 0, 180},
                   Case{200, 200, 45}}) {
        EXPECT_EQ(constraintangle(*constraint(c.x1, c.y1, 100, 100)), c.angle)
            << c.x1 << ", " << c.y1;
    }
}

TEST_F(ConstraintImages, CreateStoresItsArgumentsAndListsTheImage) {
    auto c = constraint(200, 100, 100, 100);  // angle 90
    auto img = picture();
    auto first = PhysicsImage::Create(c, img, 10, 20, 30, 0.5f, 2, 3, 4, 0);
    EXPECT_EQ(first->c, c);
    EXPECT_EQ(first->image, img);
    EXPECT_EQ(first->r, 10);
    EXPECT_EQ(first->g, 20);
    EXPECT_EQ(first->b, 30);
    EXPECT_EQ(first->alph, 0.5f);
    EXPECT_EQ(first->sclx, 2.0f);
    EXPECT_EQ(first->scly, 3.0f);
    EXPECT_EQ(first->blendmode, 4);
    EXPECT_EQ(first->rotationoffset, 0.0f);
    auto second = PhysicsImage::Create(c, img, 0, 0, 0, 1, 1, 1, 3, 0);
    EXPECT_EQ(imagelist, (std::list<std::shared_ptr<PhysicsImage>>{first, second}));
}

// A measure of 1 stores the constraint's angle at creation, here 90, which then cancels that angle
// in drawing; 0, 2 and -1 leave the offset at 0.
TEST_F(ConstraintImages, OnlyExactlyOneMeasuresTheRotationOffset) {
    auto c = constraint(200, 100, 100, 100);  // angle 90
    for (auto [measure, offset] : {std::pair{1, 90.0f}, {0, 0.0f}, {2, 0.0f}, {-1, 0.0f}}) {
        EXPECT_EQ(PhysicsImage::Create(c, picture(), 0, 0, 0, 1, 1, 1, 3, measure)->rotationoffset,
                  offset)
            << measure;
    }
}

TEST_F(ConstraintImages, MethodsSetTheirFields) {
    auto img = PhysicsImage::Create(constraint(0, 0, 0, 10), picture(), 0, 0, 0, 1, 1, 1, 3, 0);
    // rotate adds to the offset, which starts at 0 as nothing was measured: 0 + 30 + 45 - 45 = 30.
    img->rotate(30);
    img->rotate(45);
    img->rotate(-45);
    EXPECT_EQ(img->rotationoffset, 30.0f) << "45 then -45 leaves the offset where it was";
    img->scale(2, 0.5f);
    img->alpha(0.25f);
    img->blend(5);
    img->color(1, 2, 3);
    EXPECT_EQ(img->sclx, 2.0f);
    EXPECT_EQ(img->scly, 0.5f);
    EXPECT_EQ(img->alph, 0.25f);
    EXPECT_EQ(img->blendmode, 5);
    EXPECT_EQ((std::array{img->r, img->g, img->b}), (std::array{1, 2, 3}));
}

// The rotation drawn is offset minus angle: to the right that is 0 - 90 = -90 unmeasured and 90 -
// 90 = 0 measured. The midpoint keeps its fraction, (201 + 100) / 2 = 150.5.
TEST_F(ConstraintImages, AnImageIsDrawnAtTheMidpointWithItsOwnStateTurnedAgainstTheConstraint) {
    struct Case {
        const char* what;
        float x1, y1;  // v1; v2 sits at (100, 100)
        int32_t measure;
        double x, y, rotation;
    };
    const Case cases[] = {
        {"below, measured", 100, 200, 1, 100, 150, 0},
        {"right, not measured", 200, 100, 0, 150, 100, -90},
        {"right, measured", 200, 100, 1, 150, 100, 0},
        {"down-right, not measured", 201, 201, 0, 150.5, 150.5, -45},
    };
    for (const Case& c : cases) {
        // Drops the previous case's image, which the global list would otherwise keep and draw
        // again.
        imagelist.clear();
        auto img = picture();
        PhysicsImage::Create(constraint(c.x1, c.y1, 100, 100), img, 10, 20, 30, 0.5f, 2, 3, 4,
                             c.measure);
        backend.clear();
        drawphysicsimages();
        EXPECT_EQ(backend.calls(),
                  (std::vector<Call>{color(10, 20, 30), alpha(0.5f), blend(4), scale(2, 3),
                                     rotation(c.rotation), image(*img, c.x, c.y), rotation(0),
                                     scale(1, 1), color(255, 255, 255), alpha(1), blend(3)}))
            << c.what;
    }
}

TEST_F(ConstraintImages, TurnWithTheirConstraintAndTheRotateOffset) {
    auto c = constraint(100, 200, 100, 100);  // v1 below v2
    PhysicsImage::Create(c, picture(), 0, 0, 0, 1, 1, 1, 3, 1)->rotate(10);
    c->v1->X = 200;  // v1 turned to the right of v2: the constraint turned 90 degrees
    c->v1->Y = 100;
    drawphysicsimages();
    // The offset is 0 measured at creation plus 10; minus the new angle of 90 that gives -80.
    // Index 4 is the rotation, after colour, alpha, blend and scale.
    EXPECT_EQ(backend.calls()[4], rotation(-80));
}

TEST_F(ConstraintImages, FollowTheViewOffsetButNotTheZoom) {
    setzoom(2, 2);
    setview(20, 0);
    auto img = picture();
    auto c = constraint(50, 100, 150, 100);
    PhysicsImage::Create(c, img, 0, 0, 0, 1, 1.5f, 0.5f, 3, 0);
    drawphysics();
    const std::vector<Call> calls = backend.calls();
    // The constraint is drawn first and the image last. The line's end is zoomed about the
    // window's middle, (50 + 20 - 512) * 2 + 512 = -372, while the image's midpoint gets the
    // offset alone, 100 + 20 = 120.
    EXPECT_EQ(backend.draws().front(), line(-372, -184, -172, -184)) << "the line is zoomed";
    EXPECT_EQ(backend.draws().back(), image(*img, 120, 100));
    EXPECT_NE(std::find(calls.begin(), calls.end(), scale(1.5, 0.5)), calls.end());
}

TEST_F(ConstraintImages, AreDrawnInCreationOrderUntilRemovedEvenAfterTheirConstraintIs) {
    auto c = constraint(100, 200, 100, 100);
    auto first = picture();
    auto second = picture();
    auto third = picture();
    auto a = PhysicsImage::Create(c, first, 0, 0, 0, 1, 1, 1, 3, 0);
    PhysicsImage::Create(c, second, 0, 0, 0, 1, 1, 1, 3, 0);
    PhysicsImage::Create(constraint(0, 10, 0, 0), third, 0, 0, 0, 1, 1, 1, 3, 0);
    drawphysicsimages();
    EXPECT_EQ(backend.draws(), (std::vector<Call>{image(*first, 100, 150), image(*second, 100, 150),
                                                  image(*third, 0, 5)}));
    a->remove();
    c->remove();
    c->hide();
    // The one left belongs to the third image. The second is still drawn at c's midpoint, because
    // it reaches c through its own field and drawing it depends neither on the world's list nor on
    // c being hidden.
    EXPECT_EQ(constraintcount, 1);
    backend.clear();
    drawphysicsimages();
    EXPECT_EQ(backend.draws(), (std::vector<Call>{image(*second, 100, 150), image(*third, 0, 5)}));
}

// Covers a null picture given to Create with measuring on, and a constraint field cleared
// afterwards. Skipping both must still leave the default state.
TEST_F(ConstraintImages, AnImageWithoutPictureOrConstraintIsSkipped) {
    PhysicsImage::Create(constraint(0, 10, 0, 0), nullptr, 0, 0, 0, 1, 1, 1, 3, 1);
    PhysicsImage::Create(constraint(0, 10, 0, 0), picture(), 0, 0, 0, 1, 1, 1, 3, 0)->c = nullptr;
    drawphysicsimages();
    EXPECT_TRUE(backend.draws().empty());
    EXPECT_EQ(backend.state(), platform::DrawState{});
}
