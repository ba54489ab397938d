#include <gtest/gtest.h>

#include <physics/physics.h>

#include "open_world.h"

using namespace physics;

using Integration = OpenWorld;

TEST_F(Integration, UpdateDampsThenAppliesFrictionThenAddsGravity) {
    struct Case {
        float vx, vy, fricap, gravityx, gravityy;
        float expectedvx, expectedvy;
    };
    for (Case c : {
             Case{30, 0, 1, 0, 0.07f, 29.94f, 0.07f},        // 30 x 0.998, then gravity
             Case{10, -5, 0, 0.5f, 0.07f, 0.5f, 0.07f},      // fricap 0: gravity only
             Case{4, 2, -0.5f, 0, 0.07f, -1.996f, -0.928f},  // reversed and halved
             Case{-2, 0, 0.5f, -0.25f, 0, -1.248f, 0},       // halved, then gravity
         }) {
        gravityx = c.gravityx;
        gravityy = c.gravityy;
        auto v = Verlet::Create(100, 50, 1, 1, 0, 1, -c.vx, -c.vy, 0);
        v->fricap = c.fricap;
        v->update();
        EXPECT_FLOAT_EQ(v->VX, c.expectedvx) << "fricap " << c.fricap;
        EXPECT_FLOAT_EQ(v->VY, c.expectedvy) << "fricap " << c.fricap;
        EXPECT_EQ(v->OX, 100.0f);
        EXPECT_EQ(v->OY, 50.0f);
        EXPECT_EQ(v->X, 100.0f + v->VX);
        EXPECT_EQ(v->Y, 50.0f + v->VY);
        EXPECT_EQ(v->fricap, 1.0f);
    }
}

TEST_F(Integration, ClampingHoldsAParticleInsideTheBounds) {
    setbounds(0, 0, 1024, 768);
    struct Case {
        float x, y, radius;
        float expectedx, expectedox, expectedy, expectedoy;
    };
    // Every particle starts with OX = X + 1 and OY = Y + 1, so an untouched
    // previous position is told from a clamped one.
    for (Case c : {
             Case{1030, 300, 10, 1014, 1030, 300, 301},  // right: leaves at -16 per step
             Case{-5, 300, 10, 10, -5, 300, 301},        // left
             Case{500, 800, 10, 500, 501, 758, 800},     // bottom
             Case{500, 3, 10, 500, 501, 10, 3},          // top
             Case{1030, 800, 10, 1014, 1030, 758, 800},  // a corner: both axes
             Case{1014, 758, 10, 1014, 1015, 758, 759},  // exactly touching: not moved
             Case{10, 10, 10, 10, 11, 10, 11},           // touching left and top
         }) {
        auto v = Verlet::Create(c.x, c.y, c.radius, 1, 0, 1, 1, 1, 0);
        clamptobounds(*v);
        EXPECT_EQ(v->X, c.expectedx) << c.x << ", " << c.y;
        EXPECT_EQ(v->OX, c.expectedox) << c.x << ", " << c.y;
        EXPECT_EQ(v->Y, c.expectedy) << c.x << ", " << c.y;
        EXPECT_EQ(v->OY, c.expectedoy) << c.x << ", " << c.y;
    }
}

TEST_F(Integration, ClampingTestsRightBeforeLeftAndBottomBeforeTop) {
    setbounds(0, 0, 10, 10);
    auto v = Verlet::Create(5, 5, 20, 1, 0, 1, 0, 0, 0);  // wider than the world
    clamptobounds(*v);
    EXPECT_EQ(v->X, -10.0f);
    EXPECT_EQ(v->Y, -10.0f);
    EXPECT_EQ(v->OX, 5.0f);
    EXPECT_EQ(v->OY, 5.0f);
}

TEST_F(Integration, AClampedParticleLeavesTheWallAtTheNextStep) {
    setbounds(0, 0, 1024, 768);
    setactivearea(0, 0, 1024, 768);
    gravityy = 0.07f;
    auto v = Verlet::Create(500, 800, 10, 1, 0, 1, 0, 0, 0);
    updateverlets();  // outside the active area: clamped, not integrated
    EXPECT_EQ(v->Y, 758.0f);
    EXPECT_EQ(v->OY, 800.0f);
    updateverlets();
    EXPECT_FLOAT_EQ(v->VY, -42 * 0.998f + 0.07f);
    EXPECT_FLOAT_EQ(v->Y, 758 - 42 * 0.998f + 0.07f);
}

namespace {
// Counts the pass's calls of update, which must reach it through the method table.
class Counted : public Verlet {
public:
    int32_t update() override {
        ++updates;
        return Verlet::update();
    }
    int32_t updates = 0;
};
}  // namespace

TEST_F(Integration, WhichParticlesThePassIntegratesAndTakes) {
    struct Case {
        float x, y;
        int32_t active;
        int32_t integrated;  // calls of update
        bool taken;          // processed in the pairing phase: Collided cleared
    };
    for (Case c : {
             Case{0, 0, 1, 1, true},
             Case{999.5f, -999.5f, 1, 1, true},
             Case{-1000, 0, 1, 0, false},  // on the left edge of the active area
             Case{1000, 0, 1, 0, false},   // right edge
             Case{0, -1000, 1, 0, false},  // top edge
             Case{0, 1000, 1, 0, false},   // bottom edge
             Case{0, 0, 0, 0, false},      // inactive
             Case{0, 0, 2, 1, false},      // active 2: integrated only
             Case{0, 0, -1, 1, false},
         }) {
        openworld();
        // Radius 0 and at rest, so clamping and integration leave it in place.
        auto v = Verlet::Create<Counted>(c.x, c.y, 0, 1, 0, c.active, 0, 0, 0);
        v->Collided = 1;
        updateverlets();
        EXPECT_EQ(v->updates, c.integrated) << c.x << ", " << c.y << " active " << c.active;
        EXPECT_EQ(v->Collided, c.taken ? 0 : 1) << c.x << ", " << c.y << " active " << c.active;
        EXPECT_EQ(v->done, 0);
    }
}

TEST_F(Integration, TheActiveAreaIsTestedAfterClamping) {
    setbounds(0, 0, 100, 100);
    setactivearea(0, 0, 100, 100);
    auto v = Verlet::Create<Counted>(105, 50, 10, 1, 0, 1, 0, 0, 0);
    v->Collided = 1;
    updateverlets();
    EXPECT_EQ(v->updates, 0) << "outside before the step";
    EXPECT_EQ(v->X, 90.0f);
    EXPECT_EQ(v->Collided, 0) << "inside once clamped";
}

TEST_F(Integration, ActiveTwoIsNeitherClampedNorPushed) {
    setbounds(-100, -100, 200, 200);
    auto obstacle = Verlet::Create(95, 0, 10, 1, 1, 2, 0, 0, 0);  // passes the right bound
    auto mover = Verlet::Create(80, 0, 10, 1, 2, 1, 0, 0, 0.25f);
    obstacle->Collided = 1;
    updateverlets();
    EXPECT_EQ(obstacle->X, 95.0f);
    EXPECT_EQ(obstacle->Collided, 1);
    EXPECT_EQ(obstacle->fricap, 0.75f);
    EXPECT_EQ(mover->X, 75.0f);
}

TEST_F(Integration, GhostsAreIntegratedAndClampedButPairWithNobody) {
    setbounds(-100, -100, 200, 200);
    auto ghost = Verlet::Create(-95, 0, 10, 1, 1, 1, 1, 0, 0.5f);  // moving left, past the wall
    auto other = Verlet::Create(-85, 0, 10, 1, 2, 1, 0, 0, 0.5f);
    ghost->setghost();
    ghost->Collided = 1;
    updateverlets();
    EXPECT_FLOAT_EQ(ghost->OX, -95 - 0.998f) << "integrated, then clamped";
    EXPECT_EQ(ghost->X, -90.0f);
    EXPECT_EQ(ghost->Collided, 0);
    EXPECT_EQ(other->X, -85.0f);
    EXPECT_EQ(ghost->fricap, 1.0f);
    EXPECT_EQ(other->fricap, 1.0f);
}

TEST_F(Integration, EveryDoneMarkIsClearedWhenThePassEnds) {
    Verlet::Create(0, 0, 10, 1, 1, 1, 0, 0, 0);
    Verlet::Create(15, 0, 10, 1, 2, 1, 0, 0, 0);
    Verlet::Create(5, 5, 10, 1, 3, 0, 0, 0, 0);
    Verlet::Create(2000, 0, 10, 1, 4, 1, 0, 0, 0);
    Verlet::Create(-5, 0, 10, 1, 5, 1, 0, 0, 0)->setghost();
    updateverlets();
    for (int32_t i = 0; i < verletcount; ++i) EXPECT_EQ(verlets[i]->done, 0) << i;
}
