/*
 * Checks how the engine's global registries grow, fill and empty as records are created and
 * removed. A registry's length is the number of positions it has, while a separate count says how
 * many of them, from the front, are live, and a record carries its own position in `index`.
 * Removal moves the last live entry into the gap, so the order of creation is not kept. The state
 * is global, so all tests but the first run on a fixture that starts the world afresh before the
 * body and shuts it down after.
 */
#include <gtest/gtest.h>

#include <physics/physics.h>

#include "support/fresh_world.h"

using namespace physics;

namespace {

std::shared_ptr<Verlet> particle(float x = 0.0f, float radius = 1.0f) {
    return Verlet::Create(x, 0.0f, radius, 1.0f, 0, 1, 0.0f, 0.0f, 0.0f);
}

// Each link also registers two new particles, so `verletcount` rises by two with every call. Which
// of the two is registered first is unspecified, as C++ leaves the order of arguments open.
std::shared_ptr<Constraint> link() {
    return Constraint::Create(particle(), particle(10.0f), 1.0f, 0, 0, -1.0f);
}

// Every live entry of a positional registry stands at its own index.
template <class T>
void expectconsistent(const Registry<T>& registry, int32_t count) {
    // Checked first, so that the loop cannot read past the registry's end. A failed ASSERT here
    // leaves only this helper; the calling test goes on.
    ASSERT_LE(count, static_cast<int32_t>(registry.size()));
    for (int32_t i = 0; i < count; ++i) {
        ASSERT_NE(registry[i], nullptr) << "position " << i;
        EXPECT_EQ(registry[i]->index, i) << "position " << i;
    }
}

}  // namespace

using Registries = FreshWorld;

TEST(RegistriesBeforeInit, NothingExistsUntilInitphysics) {
    // This test has no fixture, so it clears whatever world may exist by itself.
    shutdownphysics();
    EXPECT_TRUE(verlets.empty());
    EXPECT_TRUE(constraints.empty());
    EXPECT_TRUE(ccollides.empty());
    EXPECT_TRUE(cellgrid.empty());
}

TEST_F(Registries, FreshWorldHasItsStartingLengthsAndNothingLive) {
    EXPECT_EQ(verlets.size(), 100u);
    EXPECT_EQ(constraints.size(), 100u);
    EXPECT_EQ(solidconstraints.size(), 100u);
    EXPECT_EQ(polysegs.size(), 100u);
    EXPECT_EQ(collisionareas.size(), 10u);
    EXPECT_EQ(ccollides.size(), 100u);
    for (int32_t count : {verletcount, constraintcount, solidcount, polysegcount,
                          collisionareacount, ccollidecount, maxdiameter}) {
        EXPECT_EQ(count, 0);
    }
    EXPECT_TRUE(imagelist.empty());
    EXPECT_TRUE(exclusionlist.empty());
    ASSERT_EQ(cellgrid.size(), 100u);
    for (const auto& row : cellgrid) {
        ASSERT_EQ(row.size(), 100u);
        for (const auto& cell : row) EXPECT_EQ(cell, nullptr);
    }
    // No window is open, so the zoom centre stays at the origin.
    EXPECT_EQ(zoomcentrex, 0.0f);
    EXPECT_EQ(zoomcentrey, 0.0f);
}

TEST_F(Registries, SecondInitphysicsChangesNothing) {
    // Enough particles to make the registry grow from 100 to 400, so a second initialisation that
    // built it anew would show in both the count and the length.
    for (int i = 0; i < 120; ++i) particle();
    IDexc::Create(1, 2);
    initphysics();
    EXPECT_EQ(verletcount, 120);
    EXPECT_EQ(verlets.size(), 400u);
    EXPECT_EQ(exclusionlist.size(), 1u);
    expectconsistent(verlets, verletcount);
}

TEST_F(Registries, GrowWhenTwoOrFewerPositionsRemainFree) {
    // 97 of 100 leaves three free and no growth; the 98th leaves two, and 300 positions are added.
    // In the same way 397 fit in 400, and the 398th brings 700.
    for (int i = 0; i < 97; ++i) particle();
    EXPECT_EQ(verlets.size(), 100u);
    particle();
    EXPECT_EQ(verlets.size(), 400u);
    for (int i = 98; i < 397; ++i) particle();
    EXPECT_EQ(verlets.size(), 400u);
    particle();
    EXPECT_EQ(verlets.size(), 700u);
    expectconsistent(verlets, verletcount);

    for (int i = 0; i < 97; ++i) link();
    EXPECT_EQ(constraints.size(), 100u);
    link();
    EXPECT_EQ(constraints.size(), 400u);

    // Segments follow the same rule but grow by 100, and collision areas below by 10: seven of ten
    // leave three free, the eighth leaves two.
    for (int i = 0; i < 97; ++i) Polyseg::Create(0, 0, 10, 0, 0, 0);
    EXPECT_EQ(polysegs.size(), 100u);
    Polyseg::Create(0, 0, 10, 0, 0, 0);
    EXPECT_EQ(polysegs.size(), 200u);

    for (int i = 0; i < 7; ++i) CollisionArea::Create(1, 0, 0, 0, 1, 1);
    EXPECT_EQ(collisionareas.size(), 10u);
    CollisionArea::Create(1, 0, 0, 0, 1, 1);
    EXPECT_EQ(collisionareas.size(), 20u);
}

TEST_F(Registries, SwapRemovalMovesTheLastEntryIntoTheGap) {
    auto a = particle(1), b = particle(2), c = particle(3);
    a->remove();
    EXPECT_EQ(verletcount, 2);
    EXPECT_EQ(verlets[0], c);
    EXPECT_EQ(c->index, 0);
    EXPECT_EQ(verlets[1], b);
    EXPECT_EQ(b->index, 1);
    EXPECT_EQ(a->index, 0) << "a removed record keeps its index";
    expectconsistent(verlets, verletcount);
}

TEST_F(Registries, RemovingTheOnlyEntryFreesPositionZero) {
    auto only = particle();
    only->remove();
    EXPECT_EQ(verletcount, 0);
    auto next = particle();
    EXPECT_EQ(verlets[0], next);
    EXPECT_EQ(next->index, 0);
}

TEST_F(Registries, FreedConstraintPositionKeepsTheMovedConstraint) {
    std::vector<std::shared_ptr<Constraint>> links;
    for (int i = 0; i < 5; ++i) links.push_back(link());
    // Positions now read A, B, E, D, with E named a second time at the freed position 4.
    links[2]->remove();  // C: E moves from 4 to 2
    EXPECT_EQ(constraintcount, 4);
    EXPECT_EQ(constraints[2], links[4]);
    EXPECT_EQ(links[4]->index, 2);
    EXPECT_EQ(constraints[4], links[4]) << "the freed position still names the moved entry";

    // A walk that read a count of 3 and removes position 0 on the way still
    // meets the entries of positions 1 and 2.
    links[0]->remove();
    links[1]->remove();
    links[3]->remove();
    ASSERT_EQ(constraintcount, 1);
    // Only E is left, at position 0, so these two take positions 1 and 2.
    auto a = link(), b = link();
    std::vector<std::shared_ptr<Constraint>> seen;
    // Copied before the walk, because the removal inside it lowers `constraintcount` to 2 and
    // would end the loop before position 2.
    const int32_t count = constraintcount;
    ASSERT_EQ(count, 3);
    for (int32_t i = 0; i < count; ++i) {
        seen.push_back(constraints[i]);
        // Moves b from position 2 to 0, behind the walk. It is still met, because position 2 goes
        // on naming it.
        if (i == 0) constraints[i]->remove();
    }
    EXPECT_EQ(seen, (std::vector<std::shared_ptr<Constraint>>{links[4], a, b}));
    EXPECT_EQ(constraints[0], b);
    EXPECT_EQ(constraints[2], b);
}

TEST_F(Registries, RemovingAConstraintThatIsLastOnlyShrinksTheCount) {
    auto only = link();
    only->remove();
    EXPECT_EQ(constraintcount, 0);
    EXPECT_EQ(constraints[0], only);
}

// Removing a record twice must not drop another live record from the world.
TEST_F(Registries, SecondRemovalOfAnyRecordLeavesTheRegistryUntouched) {
    auto p0 = particle(1), p1 = particle(2), p2 = particle(3);
    p0->remove();
    // The removed p0 still has index 0, where p2 now stands; a removal going by the index alone
    // would drop p2.
    p0->remove();
    EXPECT_EQ(verletcount, 2);
    EXPECT_EQ(verlets[0], p2);
    EXPECT_EQ(verlets[1], p1);
    expectconsistent(verlets, verletcount);

    auto c0 = link(), c1 = link(), c2 = link();
    // Here a check that the position names the record would not be enough: position 2 still holds
    // c2, and only the count of 2 tells that it is no longer live.
    c2->remove();  // the last one: its freed position still names it
    c2->remove();
    c0->remove();
    c0->remove();
    EXPECT_EQ(constraintcount, 1);
    EXPECT_EQ(constraints[0], c1);
    expectconsistent(constraints, constraintcount);

    auto s0 = Polyseg::Create(0, 0, 10, 0, 0, 0), s1 = Polyseg::Create(0, 5, 10, 5, 0, 0);
    s0->remove();
    s0->remove();
    EXPECT_EQ(polysegcount, 1);
    EXPECT_EQ(polysegs[0], s1);
    expectconsistent(polysegs, polysegcount);

    auto a0 = CollisionArea::Create(1, 0, 0, 0, 1, 1), a1 = CollisionArea::Create(1, 0, 0, 0, 1, 1);
    a0->remove();
    a0->remove();
    EXPECT_EQ(collisionareacount, 1);
    EXPECT_EQ(collisionareas[0], a1);
    expectconsistent(collisionareas, collisionareacount);
}

TEST_F(Registries, ShutdownReturnsToProgramStart) {
    particle(0, 10);
    link();
    IDexc::Create(1, 2);
    // Set away from its starting value, as the bounds are, so that the checks after the shutdown
    // can tell a reset from a value never touched.
    gravityy = 0.5f;
    setbounds(1, 2, 3, 4);
    shutdownphysics();
    EXPECT_EQ(verletcount, 0);
    EXPECT_EQ(constraintcount, 0);
    EXPECT_EQ(maxdiameter, 0);
    EXPECT_TRUE(verlets.empty());
    EXPECT_TRUE(exclusionlist.empty());
    EXPECT_EQ(gravityy, 0.07f);
    EXPECT_EQ(boundsright, 0);
    initphysics();
    EXPECT_EQ(verlets.size(), 100u) << "initialisation is armed again";
}
