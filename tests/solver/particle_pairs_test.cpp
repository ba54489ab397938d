/*
 * Builds small worlds of overlapping particles, runs updateverlets once or twice, and checks where
 * the pair pass leaves them and what it does to fricap. In a pair, the particle created first is
 * the q side and the later one the p side, so creation order is part of each fixture. The world is
 * global: a loop reopens it for each case, or particles of the case before would still take part.
 * Positions show the push, while fricap shows whether a contact was counted at all.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <physics/physics.h>

#include "open_world.h"

using namespace physics;

using ParticlePairs = OpenWorld;

namespace {

// Particles of radius 10 on the x axis, at rest, each with an ID of its own.
std::vector<std::shared_ptr<Verlet>> row(const std::vector<float>& xs,
                                         const std::vector<float>& masses) {
    std::vector<std::shared_ptr<Verlet>> particles;
    for (size_t i = 0; i < xs.size(); ++i) {
        // IDs start at 1 and differ because particles with equal IDs pass through each other.
        // `masses` needs an entry for each x, and creation order decides which particle is q.
        particles.push_back(
            Verlet::Create(xs[i], 0, 10, masses[i], static_cast<int32_t>(i) + 1, 1, 0, 0, 0));
    }
    return particles;
}

}  // namespace

TEST_F(ParticlePairs, PushesAreMassWeightedAndSeenByLaterPairs) {
    struct Case {
        const char* what;
        std::vector<float> xs;
        std::vector<float> masses;
        float response;
        std::vector<float> expected;
    };
    // The expected values follow from q moving by overlap x 2 x the other's mass share x response,
    // and p by overlap x 0.6 x q's share, without response. Mass 1 against 3 overlapping by 5
    // gives q 5 x 2 x 3/4 = 7.5 and p 5 x 0.6 x 1/4 = 0.75. With three in a row, the middle one is
    // p at first, pushed to 16.5, then q against 36: an overlap of 0.5 takes it back to 16.
    const std::vector<Case> cases{
        {"equal masses", {0, 15}, {1, 1}, 1.0f, {-5, 16.5f}},
        {"half response: still overlapping", {0, 15}, {1, 1}, 0.5f, {-2.5f, 16.5f}},
        {"mass 1 against 3", {0, 15}, {1, 3}, 1.0f, {-7.5f, 15.75f}},
        {"mass 1 against 3, half response", {0, 15}, {1, 3}, 0.5f, {-3.75f, 15.75f}},
        {"mass 3 against 1", {0, 15}, {3, 1}, 1.0f, {-2.5f, 17.25f}},
        // The second pair only overlaps once the first pushed the middle particle.
        {"a later pair sees an earlier push", {0, 15, 36}, {1, 1, 1}, 1.0f, {-5, 16, 36.15f}},
        // q's second pair starts from where its first left it.
        {"q sees its own push", {0, 15, -15}, {1, 1, 1}, 1.0f, {5, 16.5f, -18}},
    };
    for (const Case& c : cases) {
        openworld();
        collisionresponse = c.response;
        const auto particles = row(c.xs, c.masses);
        updateverlets();
        for (size_t i = 0; i < particles.size(); ++i) {
            EXPECT_FLOAT_EQ(particles[i]->X, c.expected[i]) << c.what << ", particle " << i;
            EXPECT_EQ(particles[i]->Y, 0.0f) << c.what << ", particle " << i;
        }
    }
}

// An exclusion holds only when its two fields name both particles, in either order, and a match
// later in the list counts as well.
TEST_F(ParticlePairs, EqualIdsAndExclusionsKeepParticlesApart) {
    struct Case {
        int32_t firstid, secondid;
        std::vector<std::pair<int32_t, int32_t>> exclusions;
        bool collide;
    };
    for (const Case& c : std::vector<Case>{
             {1, 1, {}, false},
             {1, 2, {}, true},
             {1, 2, {{1, 2}}, false},
             {2, 1, {{1, 2}}, false},  // whichever comes first
             {1, 2, {{2, 1}}, false},  // either field
             {1, 3, {{1, 2}}, true},
             {1, 2, {{1, 1}}, true},  // names only one of the two
             {1, 2, {{5, 6}, {2, 1}}, false},
         }) {
        openworld();
        for (const auto& [id1, id2] : c.exclusions) IDexc::Create(id1, id2);
        auto q = Verlet::Create(0, 0, 10, 1, c.firstid, 1, 0, 0, 0.5f);
        auto p = Verlet::Create(15, 0, 10, 1, c.secondid, 1, 0, 0, 0.5f);
        updateverlets();
        const char* expected = c.collide ? "collide" : "pass through";
        EXPECT_EQ(q->X, c.collide ? -5.0f : 0.0f)
            << c.firstid << " and " << c.secondid << " " << expected;
        EXPECT_EQ(p->X, c.collide ? 16.5f : 15.0f) << c.firstid << " and " << c.secondid;
        // A contact takes the partner's friction off fricap, so 1 - 0.5 is left; an excluded pair
        // keeps its 1.
        EXPECT_EQ(q->fricap, c.collide ? 0.5f : 1.0f) << c.firstid << " and " << c.secondid;
        EXPECT_EQ(p->fricap, c.collide ? 0.5f : 1.0f) << c.firstid << " and " << c.secondid;
    }
}

TEST_F(ParticlePairs, ThreeContactsReverseAndHalveTheNextVelocity) {
    auto q = Verlet::Create(0, 0, 10, 1, 1, 1, 0, 0, 0);
    // Three fixed partners of friction 0.5, each pushing q a little further.
    Verlet::Create(18, 0, 10, 1, 2, 0, 0, 0, 0.5f);   // q to x -2
    Verlet::Create(-16, 0, 10, 1, 3, 0, 0, 0, 0.5f);  // q to x 4
    Verlet::Create(4, 19, 10, 1, 4, 0, 0, 0, 0.5f);   // q to y -1
    updateverlets();
    EXPECT_EQ(q->X, 4.0f);
    EXPECT_EQ(q->Y, -1.0f);
    // Contacts add up with no floor at zero: 1 - 3 x 0.5.
    EXPECT_EQ(q->fricap, -0.5f);

    gravityy = 0.07f;
    updateverlets();
    // The displacement of the last step, 4 in x and -1 in y, becomes the new velocity after
    // scaling by fricap and 0.998; gravity is added afterwards.
    EXPECT_FLOAT_EQ(q->VX, -0.5f * 4 * 0.998f);
    EXPECT_FLOAT_EQ(q->VY, -0.5f * -1 * 0.998f + 0.07f) << "gravity is not halved";
}

// The mover takes the whole overlap of 5 on either side of the pair, where an active partner of
// equal mass would leave it only 1.5 as p. Frictions cross over: the obstacle loses the mover's
// 0.25, the mover the obstacle's 0.5.
TEST_F(ParticlePairs, AnInactiveParticleIsAnObstacleWhoseFrictionDrops) {
    for (bool inactivefirst : {true, false}) {
        openworld();
        std::shared_ptr<Verlet> obstacle, mover;
        if (inactivefirst) obstacle = Verlet::Create(15, 0, 10, 1, 1, 0, 0, 0, 0.5f);
        mover = Verlet::Create(0, 0, 10, 1, 2, 1, 0, 0, 0.25f);
        if (!inactivefirst) obstacle = Verlet::Create(15, 0, 10, 1, 1, 0, 0, 0, 0.5f);
        updateverlets();
        EXPECT_EQ(mover->X, -5.0f) << inactivefirst;
        EXPECT_EQ(obstacle->X, 15.0f) << inactivefirst;
        EXPECT_EQ(obstacle->fricap, 0.75f) << inactivefirst;
        EXPECT_EQ(mover->fricap, 0.5f) << inactivefirst;
    }
}

// With no distance between the centres there is no direction to push along, and the pair does not
// count as a contact for friction either.
TEST_F(ParticlePairs, ParticlesOnTheSameCentreAreLeftAlone) {
    auto q = Verlet::Create(5, 5, 10, 1, 1, 1, 0, 0, 0.5f);
    auto p = Verlet::Create(5, 5, 10, 1, 2, 1, 0, 0, 0.5f);
    updateverlets();
    EXPECT_EQ(q->X, 5.0f);
    EXPECT_EQ(p->X, 5.0f);
    EXPECT_EQ(q->fricap, 1.0f);
    EXPECT_EQ(p->fricap, 1.0f);
}

// Centres exactly 20 apart equal the sum of the radii, so the overlap is zero.
TEST_F(ParticlePairs, TouchingIsNotOverlapping) {
    auto q = Verlet::Create(0, 0, 10, 1, 1, 1, 0, 0, 0.5f);
    auto p = Verlet::Create(20, 0, 10, 1, 2, 1, 0, 0, 0.5f);
    updateverlets();
    EXPECT_EQ(q->X, 0.0f);
    EXPECT_EQ(p->X, 20.0f);
    EXPECT_EQ(q->fricap, 1.0f);
}

TEST_F(ParticlePairs, AParticleGrownAfterItsCreationEscapesTheAxisTest) {
    auto q = Verlet::Create(0, 0, 10, 1, 1, 1, 0, 0, 0.5f);  // maxdiameter 21
    auto p = Verlet::Create(25, 0, 10, 1, 2, 1, 0, 0, 0.5f);
    // The axis test still uses the limit from creation, and 25 exceeds 21, so the pair is dropped
    // before its real distance is compared with the radii's sum of 30.
    p->setradius(20);  // overlapping by 5, but 25 apart on the x axis
    updateverlets();
    EXPECT_EQ(q->X, 0.0f);
    EXPECT_EQ(p->X, 25.0f);
}

// A mass share would divide by the sum, here zero, so the push is left out, but the contact has
// already been established and fricap still drops.
TEST_F(ParticlePairs, MassesSummingToZeroGiveFrictionButNoPush) {
    for (auto [qmass, pmass] : {std::pair{1.0f, -1.0f}, std::pair{0.0f, 0.0f}}) {
        openworld();
        auto q = Verlet::Create(0, 0, 10, qmass, 1, 1, 0, 0, 0.5f);
        auto p = Verlet::Create(15, 0, 10, pmass, 2, 1, 0, 0, 0.5f);
        updateverlets();
        EXPECT_EQ(q->X, 0.0f) << qmass << " + " << pmass;
        EXPECT_EQ(p->X, 15.0f) << qmass << " + " << pmass;
        EXPECT_EQ(q->fricap, 0.5f) << qmass << " + " << pmass;
        EXPECT_EQ(p->fricap, 0.5f) << qmass << " + " << pmass;
    }
}
