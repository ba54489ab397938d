/*
 * Checks line segments, each of which owns a place in polysegs and brings two end particles into
 * verlets. Changing a segment's ID or ends passes the change on to those particles, and its
 * orientation flag is worked out again from the new ends. Removing a segment leaves its end
 * particles registered.
 */
#include <gtest/gtest.h>

#include <physics/physics.h>

#include "support/fresh_world.h"

using namespace physics;

using Segments = FreshWorld;

// In these cases flipped is 1 when the segment is taller than it is wide, or when both ends
// coincide. An exact tie gives 0: 10 by 10 is 0 and 10 by 10.001 is 1. Direction does not count:
// from 10,0 to 0,-20 is 10 wide and 20 high, so 1.
TEST_F(Segments, OrientationRule) {
    struct Case {
        float x1, y1, x2, y2;
        int32_t flipped;
    };
    for (Case c : {Case{0, 0, 10, 0, 0},        // horizontal
                   Case{5, 0, 5, 10, 1},        // vertical
                   Case{0, 0, 10, 10, 0},       // exactly 45 degrees
                   Case{0, 0, 10, -10, 0},      // exactly -45 degrees
                   Case{0, 0, 10, 10.001f, 1},  // a little steeper
                   Case{3, 3, 3, 3, 1},         // both ends at one point
                   Case{10, 0, 0, -20, 1}}) {
        auto s = Polyseg::Create(c.x1, c.y1, c.x2, c.y2, 0, 0);
        EXPECT_EQ(s->flipped, c.flipped) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
    }
}

TEST_F(Segments, CreateMakesTwoInactiveEndParticles) {
    // This particle takes verlets[0], so the segment's ends must land at 1 and 2. Its radius of 4
    // sets maxdiameter to 2 * 4 + 1 = 9.
    Verlet::Create(0, 0, 4, 1, 0, 1, 0, 0, 0);
    const int32_t before = polysegcount;
    auto s = Polyseg::Create(-20, 710, 170, 710, 0.25f, 6);
    EXPECT_EQ(s->index, before);
    EXPECT_EQ(polysegcount, 1);
    EXPECT_EQ(polysegs[0], s);
    EXPECT_EQ(verletcount, 3);
    EXPECT_EQ(verlets[1], s->v1);
    EXPECT_EQ(verlets[2], s->v2);
    EXPECT_EQ(s->X1, -20.0f);
    EXPECT_EQ(s->Y2, 710.0f);
    EXPECT_EQ(s->Friction, 0.25f);
    EXPECT_EQ(s->ID, 6);
    for (const auto& end : {s->v1, s->v2}) {
        EXPECT_EQ(end->Siz, 0.0f);
        EXPECT_EQ(end->mass, 1.0f);
        EXPECT_EQ(end->active, 0);
        EXPECT_EQ(end->ID, 6);
        EXPECT_EQ(end->friccr, 0.0f);
        EXPECT_EQ(end->X, end->OX);
    }
    EXPECT_EQ(s->v1->X, -20.0f);
    EXPECT_EQ(s->v2->X, 170.0f);
    EXPECT_EQ(maxdiameter, 9) << "radius-0 ends leave maxdiameter alone";
}

TEST_F(Segments, MethodsChangeTheSegmentAndItsEnds) {
    auto s = Polyseg::Create(0, 0, 100, 0, 0, 1);
    s->setfriction(0.4f);
    EXPECT_EQ(s->Friction, 0.4f);
    s->ChangeID(9);
    EXPECT_EQ(s->ID, 9);
    EXPECT_EQ(s->v1->ID, 9);
    EXPECT_EQ(s->v2->ID, 9);

    // Only the current positions of the ends follow. v2 goes to 50,100 but keeps 100,0 as its
    // previous position, so X - OX is now -50.
    s->reposition(50, 0, 50, 100);  // turned to vertical
    EXPECT_EQ(s->X1, 50.0f);
    EXPECT_EQ(s->Y2, 100.0f);
    EXPECT_EQ(s->v1->X, 50.0f);
    EXPECT_EQ(s->v2->Y, 100.0f);
    EXPECT_EQ(s->v2->OX, 100.0f) << "old positions are not touched";
    EXPECT_EQ(s->v2->OY, 0.0f);
    EXPECT_EQ(s->flipped, 1) << "the orientation follows the new ends";
    s->reposition(0, 0, 100, 20);
    EXPECT_EQ(s->flipped, 0);
}

TEST_F(Segments, RemoveKeepsTheEndParticles) {
    auto first = Polyseg::Create(0, 0, 10, 0, 0, 0);
    auto second = Polyseg::Create(0, 5, 10, 5, 0, 0);
    first->remove();
    EXPECT_EQ(polysegcount, 1);
    EXPECT_EQ(polysegs[0], second);
    EXPECT_EQ(second->index, 0);
    // Two segments made four end particles, and the removed one's two still count.
    EXPECT_EQ(verletcount, 4);
}
