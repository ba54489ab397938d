/*
 * Checks how constraints are created, measured, registered and removed, using two particles in a
 * fresh world. Every constraint enters the constraints list, and a solid one enters
 * solidconstraints as well; removal takes it out of the first list only. A removed constraint
 * stays usable through the pointers that still hold it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <physics/physics.h>

#include "support/fresh_world.h"

using namespace physics;

class Constraints : public FreshWorld {
protected:
    void SetUp() override {
        FreshWorld::SetUp();
        a = Verlet::Create(0, 0, 1, 1, 0, 1, 0, 0, 0);
        // The ends lie 3 and 4 apart, so a measured length is exactly 5.
        b = Verlet::Create(3, 4, 1, 1, 0, 1, 0, 0, 0);
    }
    std::shared_ptr<Verlet> a, b;
};

TEST_F(Constraints, CreateStoresItsArguments) {
    auto c = Constraint::Create(a, b, 1.5f, 7, 0, 12.5f);
    EXPECT_EQ(c->v1, a);
    EXPECT_EQ(c->v2, b);
    EXPECT_EQ(c->Elasticity, 1.5f);
    EXPECT_EQ(c->breakpoint, 7.0f);
    EXPECT_EQ(c->Length, 12.5f);
    EXPECT_EQ(c->hidden, 0);
    EXPECT_EQ(c->setremove, 0);
    EXPECT_EQ(c->solid, 0);
    EXPECT_EQ(c->index, 0);
    EXPECT_EQ(constraintcount, 1);
    EXPECT_EQ(solidcount, 0);
}

// The sign alone asks for measuring: -0.001 measures just as -1 does, while 0 is kept as a real
// length of 0.
TEST_F(Constraints, RestLengthIsMeasuredOnlyWhenNegative) {
    EXPECT_EQ(Constraint::Create(a, b, 1, 0, 0, -1)->Length, 5.0f);
    EXPECT_EQ(Constraint::Create(a, b, 1, 0, 0, -0.001f)->Length, 5.0f);
    EXPECT_EQ(Constraint::Create(a, b, 1, 0, 0, 0)->Length, 0.0f);
    // Measured in double precision and stored as float.
    auto far = Verlet::Create(1.0f / 3.0f, 1e-4f, 1, 1, 0, 1, 0, 0, 0);
    // The comparison is exact, so the expected value has to be worked out in double as well. The
    // end a is at the origin, which makes the differences equal to far's own coordinates.
    const double dx = static_cast<double>(far->X);
    const double dy = static_cast<double>(far->Y);
    EXPECT_EQ(Constraint::Create(a, far, 1, 0, 0, -1)->Length,
              static_cast<float>(std::sqrt(dx * dx + dy * dy)));
}

// A constraint has a place in each list: after seven constraints, two of them solid, the next
// solid one gets index 7 and caindex 2. The argument 5 is stored as 1.
TEST_F(Constraints, SolidConstraintsAreRecordedTwice) {
    for (int i = 0; i < 7; ++i) Constraint::Create(a, b, 1, 0, i < 2 ? 1 : 0, -1);
    ASSERT_EQ(constraintcount, 7);
    ASSERT_EQ(solidcount, 2);
    auto c = Constraint::Create(a, b, 1, 0, 5, -1);
    EXPECT_EQ(c->solid, 1);
    EXPECT_EQ(c->index, 7);
    EXPECT_EQ(c->caindex, 2);
    EXPECT_EQ(solidconstraints[2], c);
    c->remove();
    EXPECT_EQ(constraintcount, 7);
    EXPECT_EQ(solidcount, 3);
    EXPECT_EQ(solidconstraints[2], c) << "solid entries stay for good";
}

// Each of these constraints enters both lists, and the 98th takes both from 100 to 400.
TEST_F(Constraints, SolidRegistryGrowsByItsOwnRule) {
    for (int i = 0; i < 97; ++i) Constraint::Create(a, b, 1, 0, 1, -1);
    EXPECT_EQ(solidconstraints.size(), 100u);
    Constraint::Create(a, b, 1, 0, 1, -1);
    EXPECT_EQ(solidconstraints.size(), 400u);
    EXPECT_EQ(constraints.size(), 400u);
}

TEST_F(Constraints, HideAndShowOnlyFlipTheDrawingFlag) {
    auto c = Constraint::Create(a, b, 1, 0, 0, -1);
    c->hide();
    EXPECT_EQ(c->hidden, 1);
    c->show();
    EXPECT_EQ(c->hidden, 0);
    EXPECT_EQ(c->Length, 5.0f);
}

TEST_F(Constraints, RemovedConstraintKeepsItsFieldsAndParticles) {
    auto c = Constraint::Create(a, b, 1, 3, 0, -1);
    c->hide();
    c->setremove = 1;
    c->remove();
    EXPECT_EQ(constraintcount, 0);
    EXPECT_EQ(c->hidden, 1);
    EXPECT_EQ(c->setremove, 1);
    EXPECT_EQ(c->v1, a);
    EXPECT_EQ(verletcount, 2) << "its particles stay registered";
}
