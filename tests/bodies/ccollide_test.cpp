/*
 * Checks how contact records move the particles they name: a link's two ends and one further
 * particle. Tests make records in a fresh world, then call update or clear, which both leave the
 * count at 0 and the list at its cleared size of 10.
 */
#include <gtest/gtest.h>

#include <physics/physics.h>

#include "support/fresh_world.h"

using namespace physics;

class ContactRecords : public FreshWorld {
protected:
    void SetUp() override {
        FreshWorld::SetUp();
        a = Verlet::Create(0, 0, 1, 1, 0, 1, 0, 0, 0);
        b = Verlet::Create(10, 0, 1, 1, 0, 0, 0, 0, 0);  // inactive ends move too
        p = Verlet::Create(5, 5, 1, 1, 0, 1, 0, 0, 0);
        link = Constraint::Create(a, b, 1, 0, 0, -1);
    }
    std::shared_ptr<Verlet> a, b, p;
    std::shared_ptr<Constraint> link;
};

// The six numbers are the new positions of a, b and p, in that order. The position held before
// becomes the previous one: p goes from 5 to 8 in x, so OX is 5.
TEST_F(ContactRecords, UpdateJumpsEveryNamedParticleAndClears) {
    auto record = ccollide::Create(link, p, 1, 2, 11, 12, 8, 5);
    EXPECT_EQ(record->c, link);
    EXPECT_EQ(record->v, p);
    EXPECT_EQ(ccollidecount, 1);
    EXPECT_EQ(ccollides[0], record);
    ccollide::update();
    EXPECT_EQ(p->X, 8.0f);
    EXPECT_EQ(p->OX, 5.0f);
    EXPECT_EQ(p->Y, 5.0f);
    EXPECT_EQ(p->OY, 5.0f);
    EXPECT_EQ(a->X, 1.0f);
    EXPECT_EQ(a->Y, 2.0f);
    EXPECT_EQ(a->OX, 0.0f);
    EXPECT_EQ(b->X, 11.0f);
    EXPECT_EQ(b->Y, 12.0f);
    EXPECT_EQ(b->OX, 10.0f);
    EXPECT_EQ(ccollidecount, 0);
    EXPECT_EQ(ccollides.size(), 10u);
}

// Records apply in creation order: p moves from 5 to 1, then from 1 to 2, so OX ends at 1 and not
// at 5.
TEST_F(ContactRecords, LaterRecordsForTheSameParticleWin) {
    ccollide::Create(link, p, 0, 0, 10, 0, 1, 1);
    ccollide::Create(link, p, 0, 0, 10, 0, 2, 2);
    ccollide::update();
    EXPECT_EQ(p->X, 2.0f);
    EXPECT_EQ(p->Y, 2.0f);
    EXPECT_EQ(p->OX, 1.0f);
    EXPECT_EQ(p->OY, 1.0f);
}

TEST_F(ContactRecords, UpdateWithoutRecordsMovesNothing) {
    ccollide::update();
    EXPECT_EQ(p->X, 5.0f);
    EXPECT_EQ(p->OX, 5.0f);
    EXPECT_EQ(ccollidecount, 0);
    EXPECT_EQ(ccollides.size(), 10u);
}

// The list grows by 300 when the count reaches two below its size: at the 98th record of 100, and
// after clear at the 8th of 10.
TEST_F(ContactRecords, RegistryGrowthBeforeAndAfterClear) {
    for (int i = 0; i < 97; ++i) ccollide::Create(link, p, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(ccollides.size(), 100u);
    ccollide::Create(link, p, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(ccollides.size(), 400u);

    ccollide::clear();
    EXPECT_EQ(ccollidecount, 0);
    EXPECT_EQ(ccollides.size(), 10u);
    for (int i = 0; i < 7; ++i) ccollide::Create(link, p, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(ccollides.size(), 10u);
    ccollide::Create(link, p, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(ccollides.size(), 310u);
}

TEST_F(ContactRecords, RemovedConstraintStillCarriesItsParticles) {
    ccollide::Create(link, p, 3, 3, 4, 4, 5, 5);
    link->remove();
    ccollide::update();
    EXPECT_EQ(a->X, 3.0f);
    EXPECT_EQ(b->X, 4.0f);
}
