/*
 * Checks the calls that the drawing passes make on a recording backend. A test builds objects in
 * the world, runs one pass or the whole of drawphysics, and compares the record: draws() for the
 * shapes and pictures, calls() for those together with the state changes around them. The
 * comparisons are exact and ordered, so a change in rounding or in the order of state calls shows
 * up here. The record and the world outlive a loop's single case, which is why the loops clear the
 * backend and remove objects as they go.
 */
#include <gtest/gtest.h>

#include <physics/physics.h>

#include "drawn_world.h"

using namespace physics;
using platform::Call;

using Passes = DrawnWorld;

namespace {

struct View {
    float viewx, viewy, zoomx, zoomy, centrex, centrey;

    // Sets all six values together, so a case does not inherit part of the view of the one before
    // it.
    void apply() const {
        setview(viewx, viewy);
        setzoom(zoomx, zoomy);
        zoomcentrex = centrex;
        zoomcentrey = centrey;
    }
};

// 512, 384 is the middle of the 1024 by 768 window.
constexpr View unzoomed{0, 0, 1, 1, 512, 384};

}  // namespace

// The point is offset, zoomed and then truncated, and the scaled radius is truncated by itself. In
// the last case (10.6 + 0.6) * 1.5 = 16.8 gives 16 and the radius is 2 * 1.5 = 3, so the oval
// starts at 13 and is 6 wide. Truncation goes toward zero: -20.5 + 20 = -0.5 gives 0, where
// rounding down would give -1.
TEST_F(Passes, AParticleIsTheOvalAboutItsTruncatedWindowPoint) {
    struct Case {
        const char* what;
        View view;
        float x, y, siz;
        Call expected;
    };
    const Case cases[] = {
        {"unzoomed", unzoomed, 100.7f, 200.2f, 10, oval(90, 190, 20, 20)},
        {"view offset", {20, 0, 1, 1, 512, 384}, 100.7f, 200.2f, 10, oval(110, 190, 20, 20)},
        {"offset x -0.5 truncates to 0",
         {20, 0, 1, 1, 512, 384},
         -20.5f,
         300,
         3,
         oval(-3, 297, 6, 6)},
        {"zoom 2", {0, 0, 2, 2, 512, 384}, 612, 384, 3, oval(706, 378, 12, 12)},
        {"zoom 0.5", {0, 0, 0.5f, 0.5f, 512, 384}, 612, 384, 3, oval(561, 383, 2, 2)},
        {"radius 0", {0, 0, 0.5f, 0.5f, 512, 384}, 612, 384, 0, oval(562, 384, 0, 0)},
        {"zoom 1.5 about the origin", {0.6f, 0, 1.5f, 1.5f, 0, 0}, 10.6f, 0, 2, oval(13, -3, 6, 6)},
    };
    for (const Case& c : cases) {
        backend.clear();
        c.view.apply();
        auto p = Verlet::Create(c.x, c.y, c.siz, 1, 0, 1, 0, 0, 0);
        drawverlets();
        EXPECT_EQ(backend.draws(), std::vector<Call>{c.expected}) << c.what;
        p->remove();
    }
}

// Here truncation comes before the zoom, unlike for particles: 10.6 + 0.6 = 11.2 becomes 11, and
// 11 * 1.5 = 16.5 keeps its half.
TEST_F(Passes, ConstraintsAndSegmentsAreLinesBetweenTruncatedOffsetPointsZoomed) {
    struct Case {
        const char* what;
        View view;
        float x1, y1, x2, y2;
        Call expected;
    };
    const Case cases[] = {
        {"unzoomed", unzoomed, 412.9f, 384.5f, 612, -3.7f, line(412, 384, 612, -3)},
        {"zoom 2", {0, 0, 2, 2, 512, 384}, 412, 384, 612, 384, line(312, 384, 712, 384)},
        {"zoom 1.5 about the origin",
         {0.6f, 0, 1.5f, 1.5f, 0, 0},
         10.6f,
         0,
         0,
         2,
         line(16.5, 0, 0, 3)},
    };
    for (const Case& c : cases) {
        c.view.apply();
        auto first = Verlet::Create(c.x1, c.y1, 1, 1, 0, 1, 0, 0, 0);
        auto second = Verlet::Create(c.x2, c.y2, 1, 1, 0, 1, 0, 0, 0);
        auto link = Constraint::Create(first, second, 1, 0, 0, -1);
        auto segment = Polyseg::Create(c.x1, c.y1, c.x2, c.y2, 0, 0);
        backend.clear();
        drawconstraints();
        EXPECT_EQ(backend.draws(), std::vector<Call>{c.expected}) << "constraint, " << c.what;
        backend.clear();
        drawpolysegs();
        EXPECT_EQ(backend.draws(), std::vector<Call>{c.expected}) << "segment, " << c.what;
        // The particles may stay, since the two passes run here do not draw them; the link and
        // segment must go, or the next case would record extra lines.
        link->remove();
        segment->remove();
    }
}

TEST_F(Passes, AZoomedConstraintEndAndAParticleAtTheSamePointLandHalfAPixelApart) {
    View{0.6f, 0, 1.5f, 1.5f, 0, 0}.apply();
    auto end = Verlet::Create(10.6f, 0, 0, 1, 0, 1, 0, 0, 0);
    auto other = Verlet::Create(0, 0, 0, 1, 0, 1, 0, 0, 0);
    Constraint::Create(end, other, 1, 0, 0, -1);
    drawconstraints();
    drawverlets();
    const std::vector<Call> draws = backend.draws();
    // One line, then two ovals in creation order, so draws[1] belongs to end. With radius 0 an
    // oval's x is its centre.
    ASSERT_EQ(draws.size(), 3u);
    EXPECT_EQ(draws[0].args[0], 16.5) << "(trunc(10.6 + 0.6) - 0) * 1.5";
    EXPECT_EQ(draws[1].args[0], 16.0) << "trunc((10.6 + 0.6) * 1.5), radius 0";
}

TEST_F(Passes, SegmentsAreDrawnFromTheirStoredEndsNotTheirEndParticles) {
    auto segment = Polyseg::Create(-20, 710, 170, 710, 0, 0);
    // The segment keeps its own copy of the ends from Create, so moving its particles does not
    // move the line.
    segment->v1->X = 500;
    segment->v2->Y = 0;
    drawpolysegs();
    EXPECT_EQ(backend.draws(), std::vector<Call>{line(-20, 710, 170, 710)});
}

// A particle is left out when hidden is exactly 1, while a constraint is drawn when hidden is
// exactly 0: with 7 in both, both particles show and the link does not. Just the first particle
// gets the flag, so one oval always remains.
TEST_F(Passes, HiddenFlagsReadInOppositeSenses) {
    struct Case {
        int32_t particlehidden, constrainthidden;
        std::size_t particlesdrawn, constraintsdrawn;
    };
    for (Case c : {Case{1, 0, 2, 1}, Case{0, 1, 1, 0}, Case{7, 7, 2, 0}, Case{-1, -1, 2, 0}}) {
        auto first = Verlet::Create(100, 100, 5, 1, 0, 1, 0, 0, 0);
        auto second = Verlet::Create(200, 100, 5, 1, 0, 1, 0, 0, 0);
        auto link = Constraint::Create(first, second, 1, 0, 0, -1);
        first->hidden = c.particlehidden;
        link->hidden = c.constrainthidden;
        backend.clear();
        drawconstraints();
        EXPECT_EQ(backend.draws().size(), c.constraintsdrawn) << c.constrainthidden;
        backend.clear();
        drawverlets();
        EXPECT_EQ(backend.draws().size(), c.particlesdrawn) << c.particlehidden;
        first->remove();
        second->remove();
        link->remove();
    }
}

TEST_F(Passes, AParticleSetsItsOwnStateThenTheDefaultIsRestored) {
    auto p = Verlet::Create(100.7f, 200.2f, 10, 1, 0, 1, 0, 0, 0);
    p->alpha(0.3f);
    p->blend(4);
    p->setangle(45);
    p->color(255, 0, 0);
    p->scale(2, 0.5f);
    drawverlets();
    // The particle's scale of 2 by 0.5 is set, then put back to 1 by 1 before the oval, which
    // therefore stays 20 by 20.
    EXPECT_EQ(backend.calls(),
              (std::vector<Call>{alpha(0.3f), blend(4), rotation(45), scale(2, 0.5),
                                 color(255, 0, 0), scale(1, 1), oval(90, 190, 20, 20), scale(1, 1),
                                 alpha(1), blend(3), rotation(0), color(255, 255, 255)}));
    EXPECT_EQ(backend.state(), platform::DrawState{});
}

TEST_F(Passes, AParticleWithAnImageIsDrawnAtItsWindowPointScaledByItsScaleTimesTheZoom) {
    View{0, 0, 1.5f, 1.5f, 0, 0}.apply();
    auto p = Verlet::Create(100.7f, 200.2f, 10, 1, 0, 1, 0, 0, 0);
    auto img = picture();
    p->attachimage(img);
    p->scale(2, 0.7f);
    drawverlets();
    // Multiplies in double and rounds to float once, because the position is compared exactly.
    const auto zoomed = [](float v) { return static_cast<float>(static_cast<double>(v) * 1.5); };
    // Index 3 comes after alpha, blend and rotation; the scale is 2 * 1.5 = 3 across.
    EXPECT_EQ(backend.calls()[3], scale(3, 0.7f * 1.5f));
    EXPECT_EQ(backend.draws(), std::vector<Call>{image(*img, zoomed(100.7f), zoomed(200.2f))})
        << "not truncated";
}

// With an empty world the closing resets are all that a pass records, so their order can be
// compared whole.
TEST_F(Passes, EachPassLeavesTheDefaultStateInItsOwnOrderEvenWithNothingToDraw) {
    struct Case {
        const char* pass;
        int32_t (*draw)();
        std::vector<Call> calls;
    };
    const Case cases[] = {
        {"constraints",
         drawconstraints,
         {alpha(1), color(255, 255, 255), blend(3), scale(1, 1), rotation(0)}},
        {"segments",
         drawpolysegs,
         {alpha(1), color(255, 255, 255), blend(3), scale(1, 1), rotation(0)}},
        {"particles",
         drawverlets,
         {scale(1, 1), alpha(1), blend(3), rotation(0), color(255, 255, 255)}},
        {"images",
         drawphysicsimages,
         {rotation(0), scale(1, 1), color(255, 255, 255), alpha(1), blend(3)}},
    };
    for (const Case& c : cases) {
        backend.clear();
        c.draw();
        EXPECT_EQ(backend.calls(), c.calls) << c.pass;
    }
}

// Polyseg::Create makes the segment's end particles after the other two, so their ovals come last
// in the particle pass. The image sits at the link's midpoint, y (100 + 200) / 2 = 150.
TEST_F(Passes, DrawphysicsDrawsConstraintsThenParticlesThenSegmentsThenImages) {
    auto first = Verlet::Create(100, 100, 5, 1, 0, 1, 0, 0, 0);
    auto second = Verlet::Create(100, 200, 5, 1, 0, 1, 0, 0, 0);
    auto link = Constraint::Create(first, second, 1, 0, 0, -1);
    Polyseg::Create(0, 300, 50, 300, 0, 0);  // its end particles are drawn with radius 0
    auto img = picture();
    PhysicsImage::Create(link, img, 255, 255, 255, 1, 1, 1, 3, 0);
    drawphysics();
    EXPECT_EQ(backend.draws(),
              (std::vector<Call>{line(100, 100, 100, 200), oval(95, 95, 10, 10),
                                 oval(95, 195, 10, 10), oval(0, 300, 0, 0), oval(50, 300, 0, 0),
                                 line(0, 300, 50, 300), image(*img, 100, 150)}));
    EXPECT_EQ(backend.state(), platform::DrawState{});
}
