/*
 * Checks two kinds of record that live in registries of their own: pairs of IDs excluded from each
 * other, and collision areas. An exclusion holds as long as one matching entry is listed,
 * whichever way round its IDs are. An area's kind decides how creation stores its sizes, but
 * resize does not look at the kind.
 */
#include <gtest/gtest.h>

#include <physics/physics.h>

#include "support/fresh_world.h"

using namespace physics;

using Exclusions = FreshWorld;

// The reversed pair is not merged with the first: it becomes a second entry and keeps its own
// order, 7 then 3.
TEST_F(Exclusions, PairsAreUnorderedAndListedInCreationOrder) {
    EXPECT_FALSE(idsexcluded(1, 2));
    auto first = IDexc::Create(3, 7);
    auto second = excludeids(7, 3);
    ASSERT_EQ(exclusionlist.size(), 2u);
    EXPECT_EQ(exclusionlist.front(), first);
    EXPECT_EQ(exclusionlist.back(), second);
    EXPECT_EQ(second->id1, 7);
    EXPECT_EQ(second->id2, 3);
    EXPECT_TRUE(idsexcluded(3, 7));
    EXPECT_TRUE(idsexcluded(7, 3));
    EXPECT_FALSE(idsexcluded(3, 8));
}

// remove takes out that one entry, not every entry with equal IDs, so repeating it on first leaves
// the other in place.
TEST_F(Exclusions, RemovingOneOfTwoEqualEntriesKeepsTheExclusion) {
    auto first = IDexc::Create(3, 7);
    IDexc::Create(3, 7);
    first->remove();
    EXPECT_EQ(exclusionlist.size(), 1u);
    EXPECT_TRUE(idsexcluded(3, 7));
    first->remove();
    EXPECT_EQ(exclusionlist.size(), 1u) << "a second removal changes nothing";
    exclusionlist.front()->remove();
    EXPECT_FALSE(idsexcluded(3, 7));
}

TEST_F(Exclusions, AnEntryWithEqualIdsExcludesThatIdFromItself) {
    IDexc::Create(4, 4);
    EXPECT_TRUE(idsexcluded(4, 4));
}

using CollisionAreas = FreshWorld;

// The last two numbers are 5 and 9. Kind 1 stores 5 as its radius and drops the 9; kind 2 stores
// them as xlen and ylen and leaves the radius 0.
TEST_F(CollisionAreas, KindDecidesWhichSizesAreStored) {
    auto circle = CollisionArea::Create(1, 11, 12, 4, 5, 9);
    EXPECT_EQ(circle->typ, 1);
    EXPECT_EQ(circle->radius, 5.0f);
    EXPECT_EQ(circle->xlen, 0.0f);
    EXPECT_EQ(circle->ylen, 0.0f);
    EXPECT_EQ(circle->ID, 4);
    EXPECT_EQ(circle->x, 11.0f);
    EXPECT_EQ(circle->y, 12.0f);
    EXPECT_EQ(circle->index, 0);

    auto box = CollisionArea::Create(2, 0, 0, 4, 5, 9);
    EXPECT_EQ(box->radius, 0.0f);
    EXPECT_EQ(box->xlen, 5.0f);
    EXPECT_EQ(box->ylen, 9.0f);
    EXPECT_EQ(box->ID, 4);
    EXPECT_EQ(box->index, 1);
    EXPECT_EQ(collisionareacount, 2);

    // resize writes all three sizes for both kinds: 4 goes to radius and xlen, 6 to ylen.
    for (const auto& area : {circle, box}) {
        area->resize(4, 6);
        EXPECT_EQ(area->radius, 4.0f);
        EXPECT_EQ(area->xlen, 4.0f);
        EXPECT_EQ(area->ylen, 6.0f);
    }

    circle->remove();
    EXPECT_EQ(collisionareacount, 1);
    EXPECT_EQ(collisionareas[0], box);
    EXPECT_EQ(box->index, 0);
}
