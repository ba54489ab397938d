/*
 * Checks a particle's life: creation, its setters, motion and removal, and types derived from it.
 * Velocity is not stored but is the difference between the current and the previous position, so
 * the motion tests look at which of the two a method changes. The registry keeps index in step
 * with a particle's place, and maxdiameter follows the sizes given at creation only.
 */
#include <gtest/gtest.h>

#include <physics/physics.h>

#include "support/fresh_world.h"

using namespace physics;

using Particles = FreshWorld;

TEST_F(Particles, CreateFillsTheRecordAndRegistersIt) {
    auto p = Verlet::Create(100, 650, 10, 20, 1, 1, 0, 0, 0.5f);
    EXPECT_EQ(p->X, 100.0f);
    EXPECT_EQ(p->OX, 100.0f);
    EXPECT_EQ(p->Y, 650.0f);
    EXPECT_EQ(p->OY, 650.0f);
    EXPECT_EQ(p->Siz, 10.0f);
    EXPECT_EQ(p->mass, 20.0f);
    EXPECT_EQ(p->ID, 1);
    EXPECT_EQ(p->active, 1);
    EXPECT_EQ(p->fricap, 1.0f);
    EXPECT_EQ(p->friccr, 0.5f);
    EXPECT_EQ(p->hidden, 1);
    EXPECT_EQ(p->index, 0);
    EXPECT_EQ(verletcount, 1);
    EXPECT_EQ(verlets[0], p);
    // The diameter is 20, and maxdiameter is set one above it.
    EXPECT_EQ(maxdiameter, 21);
    // Drawing defaults.
    EXPECT_EQ(p->image, nullptr);
    EXPECT_EQ(p->alph, 1.0f);
    EXPECT_EQ(p->sclx, 1.0f);
    EXPECT_EQ(p->scly, 1.0f);
    EXPECT_EQ(p->r + p->g + p->b, 3 * 255);
    EXPECT_EQ(p->blendmode, 3);
    EXPECT_EQ(p->ghost, 0);
    EXPECT_EQ(p->done, 0);
    EXPECT_EQ(p->Collided, 0);
}

// The offsets are added to the position to give the previous one: 100 - 30 = 70 and 500 + 4 = 504.
// The velocity therefore has the opposite sign: +30 in x and -4 in y.
TEST_F(Particles, OffsetsSetThePreviousPosition) {
    auto p = Verlet::Create(100, 500, 10, 100000, -1, 1, -30, 4, 0);
    EXPECT_EQ(p->OX, 70.0f);
    EXPECT_EQ(p->OY, 504.0f);
}

TEST_F(Particles, MaxdiameterRisesOnlyForALargerDiameter) {
    struct Case {
        float radius;
        int32_t expected;
    };
    // The cases share one world, so their order matters. Radius 10.5 has a diameter of 21, which
    // is not above the 21 already held; 10.6 has 21.2, which is, and gives 22.
    for (Case c : {Case{10, 21}, Case{10.5f, 21}, Case{10.6f, 22}, Case{0, 22}, Case{-50, 22},
                   Case{3, 22}}) {
        Verlet::Create(0, 0, c.radius, 1, 0, 1, 0, 0, 0);
        EXPECT_EQ(maxdiameter, c.expected) << "radius " << c.radius;
    }
    verlets[0]->setradius(50);
    verlets[0]->remove();
    EXPECT_EQ(maxdiameter, 22) << "neither setradius nor remove changes it";
}

TEST_F(Particles, PositionAndVelocityMethods) {
    auto p = Verlet::Create(10, 20, 1, 1, 0, 1, -2, 0, 0);  // moving +2 per step in x
    // setposition shifts the previous position along with the current one, so OX becomes -2 and
    // the velocity stays 2. move below leaves OX alone, so the velocity grows to 5 + 2 = 7.
    p->setposition(0, 650);
    EXPECT_EQ(p->X, 0.0f);
    EXPECT_EQ(p->Y, 650.0f);
    EXPECT_EQ(p->X - p->OX, 2.0f);
    EXPECT_EQ(p->Y - p->OY, 0.0f);

    p->move(5, -1);
    EXPECT_EQ(p->X, 5.0f);
    EXPECT_EQ(p->Y, 649.0f);
    EXPECT_EQ(p->OX, -2.0f) << "move keeps the previous position";

    // setvelocity replaces what was there and addvelocity adds to it: 3 + 1 = 4 in x, 0 - 2 = -2
    // in y.
    p->setvelocity(3, 0);
    p->addvelocity(1, -2);
    EXPECT_EQ(p->X - p->OX, 4.0f);
    EXPECT_EQ(p->Y - p->OY, -2.0f);
}

// Nothing is clamped, so a colour of 300 or -1 is kept as given. Mind that a particle's hidden
// flag is 1 when shown and 0 when hidden, the reverse of a constraint's.
TEST_F(Particles, SettersStoreTheirArgumentsUnchecked) {
    auto p = Verlet::Create(0, 0, 1, 1, 0, 1, 0, 0, 0);
    p->hide();
    EXPECT_EQ(p->hidden, 0);
    p->show();
    EXPECT_EQ(p->hidden, 1);
    p->setfriction(-0.25f);
    EXPECT_EQ(p->friccr, -0.25f);
    p->setmass(7);
    EXPECT_EQ(p->mass, 7.0f);
    p->deactivate();
    EXPECT_EQ(p->active, 0);
    p->activate();
    EXPECT_EQ(p->active, 1);
    p->setghost();
    EXPECT_EQ(p->ghost, 1);
    p->unghost();
    EXPECT_EQ(p->ghost, 0);
    p->setradius(50);
    EXPECT_EQ(p->Siz, 50.0f);
    p->rotate(30);
    p->rotate(15);
    EXPECT_EQ(p->angle, 45.0f);
    p->setangle(-10);
    EXPECT_EQ(p->angle, -10.0f);
    p->blend(9);
    EXPECT_EQ(p->blendmode, 9);
    p->color(300, -1, 128);
    EXPECT_EQ(p->r, 300);
    EXPECT_EQ(p->g, -1);
    EXPECT_EQ(p->b, 128);
    p->scale(2, 0.5f);
    EXPECT_EQ(p->sclx, 2.0f);
    EXPECT_EQ(p->scly, 0.5f);
    p->alpha(0.3f);
    EXPECT_EQ(p->alph, 0.3f);
}

TEST_F(Particles, RemoveLeavesReferencesElsewhereAlive) {
    auto a = Verlet::Create(0, 0, 1, 1, 0, 1, 0, 0, 0);
    auto b = Verlet::Create(5, 0, 1, 1, 0, 1, 0, 0, 0);
    auto c = Verlet::Create(9, 0, 1, 1, 0, 1, 0, 0, 0);
    auto link = Constraint::Create(a, b, 1, 0, 0, -1);
    a->remove();
    // The last particle, c, fills the freed place and b stays where it was. An index kept from
    // before a removal may therefore name another particle.
    EXPECT_EQ(verlets[0], c);
    EXPECT_EQ(c->index, 0);
    EXPECT_EQ(link->v1, a);
    EXPECT_EQ(constraintcount, 1);
}

namespace {
// A particle type of an application's own that replaces one method.
class Anchored : public Verlet {
public:
    int32_t move(int32_t, int32_t) override { return 0; }
};
}  // namespace

TEST_F(Particles, DerivedTypesAreCreatedAndDispatchedThroughTheMethodTable) {
    auto p = Verlet::Create<Anchored>(1, 2, 3, 1, 0, 1, 0, 0, 0);
    std::shared_ptr<Verlet> base = verlets[0];
    EXPECT_EQ(base, p);
    // The call goes through a pointer to the base type, so X stays 1 only if the replaced method
    // is the one that runs.
    base->move(10, 10);
    EXPECT_EQ(p->X, 1.0f);
    EXPECT_EQ(maxdiameter, 7);
}
