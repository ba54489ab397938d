// What each question answers, worked out by hand on a small world, on both
// searches, and what bad input gets.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <physics/physics.h>

#include "query/query_answers.h"
#include "support/fresh_world.h"

using namespace physics;

namespace {

constexpr float notanumber = std::numeric_limits<float>::quiet_NaN();
constexpr float infinity = std::numeric_limits<float>::infinity();

// Particles 0 to 3 and segment 0, whose ends are particles 4 and 5:
//   0: (50, 0), radius 10, ID 1
//   1: (50, 40), radius 5, ID 2, a ghost
//   2: (80, 40), radius 5, ID 3, fixed (active 0)
//   3: (110, 40), radius 5, ID 4, not drawn; ID 7 is excluded with it
//   segment 0: (30, -20) to (30, 20), ID 5
class Queries : public FreshWorld {
protected:
    // The order of creation is part of the test: it decides the registry positions that the
    // expected answers name. A particle added before the segment would move the segment's ends
    // away from 4 and 5.
    void SetUp() override {
        FreshWorld::SetUp();
        Verlet::Create(50, 0, 10, 1, 1, 1, 0, 0, 0);
        Verlet::Create(50, 40, 5, 1, 2, 1, 0, 0, 0)->ghost = 1;
        Verlet::Create(80, 40, 5, 1, 3, 0, 0, 0, 0);
        Verlet::Create(110, 40, 5, 1, 4, 1, 0, 0, 0)->hide();
        Polyseg::Create(30, -20, 30, 20, 0, 5);
        // Lets a ray cast as ID 7 pass through particle 3, whose own ID is 4.
        IDexc::Create(7, 4);
    }
};

// Starts from the default filter and applies one change to it. The parameter is a plain function
// pointer, so the lambdas passed in cannot capture anything.
QueryFilter only(void (*change)(QueryFilter&)) {
    QueryFilter filter;
    change(filter);
    return filter;
}

struct Ray {
    const char* name;
    float x1, y1, x2, y2;
    QueryFilter filter;
    // Empty when the ray must meet nothing.
    std::optional<HitBits> expected;
};

// The point is where the ray enters the circle, and the fraction is how far along the ray that
// lies. From (0, 0) to (100, 0), particle 0 with centre 50 and radius 10 is entered at x = 40, so
// the fraction is 40 / 100 = 0.4.
HitBits particlehit(int32_t particle, float x, float y, float nx, float ny, float fraction) {
    return {particle, -1, bitsof(x), bitsof(y), bitsof(nx), bitsof(ny), bitsof(fraction)};
}

// The normal faces the side the ray comes from: a ray going right meets the upright segment with
// normal (-1, 0).
HitBits segmenthit(int32_t segment, float x, float y, float nx, float ny, float fraction) {
    return {-1, segment, bitsof(x), bitsof(y), bitsof(nx), bitsof(ny), bitsof(fraction)};
}

TEST_F(Queries, ARayMeetsTheFirstThingTheFilterLets) {
    // The upright rays run from y = 20 to 60 and meet a circle with centre 40 and radius 5 at y =
    // 35, so 15 / 40 = 0.375. A ray that starts inside a circle or on its edge does not meet that
    // circle, not even on the way out.
    const Ray rays[] = {
        {"the segment before the particle", 0, 0, 100, 0, {}, segmenthit(0, 30, 0, -1, 0, 0.3f)},
        {"no segments", 0, 0, 100, 0, only([](QueryFilter& f) { f.segments = false; }),
         particlehit(0, 40, 0, -1, 0, 0.4f)},
        {"from the far side, the normal turned",
         100,
         0,
         0,
         0,
         {},
         particlehit(0, 60, 0, 1, 0, 0.4f)},
        {"acting as the segment's ID", 0, 0, 100, 0, only([](QueryFilter& f) { f.id = 5; }),
         particlehit(0, 40, 0, -1, 0, 0.4f)},
        {"acting as the particle's ID", 0, 0, 100, 0, only([](QueryFilter& f) {
             // Both changes are needed for a miss: the ID leaves out particle 0, but the ray would
             // still meet segment 0 at x = 30 if segments stayed on.
             f.id = 1;
             f.segments = false;
         }),
         std::nullopt},
        {"no particles", 40, 0, 100, 0, only([](QueryFilter& f) { f.particles = false; }),
         std::nullopt},
        {"starting inside a circle", 50, 0, 100, 0, {}, std::nullopt},
        {"starting on a circle's edge", 40, 0, 100, 0, {}, std::nullopt},
        {"ending short of it", 0, 0, 39, 0, only([](QueryFilter& f) { f.segments = false; }),
         std::nullopt},
        {"a ghost", 50, 20, 50, 60, {}, particlehit(1, 50, 35, 0, -1, 0.375f)},
        {"no ghosts", 50, 20, 50, 60, only([](QueryFilter& f) { f.ghosts = false; }), std::nullopt},
        {"a fixed particle", 80, 20, 80, 60, {}, particlehit(2, 80, 35, 0, -1, 0.375f)},
        {"no inactive ones", 80, 20, 80, 60, only([](QueryFilter& f) { f.inactive = false; }),
         std::nullopt},
        {"a hidden particle", 110, 20, 110, 60, {}, particlehit(3, 110, 35, 0, -1, 0.375f)},
        {"no hidden ones", 110, 20, 110, 60, only([](QueryFilter& f) { f.hidden = false; }),
         std::nullopt},
        {"an excluded ID", 110, 20, 110, 60, only([](QueryFilter& f) { f.id = 7; }), std::nullopt},
        {"along the segment's line", 30, -10, 30, 10, {}, std::nullopt},
        {"a segment end, a point", 30, 30, 30, 10, {}, particlehit(5, 30, 20, 0, 1, 0.5f)},
        {"of no length", 10, 10, 10, 10, {}, std::nullopt},
        {"from a point not a number", notanumber, 0, 100, 0, {}, std::nullopt},
        {"to infinity", 0, 0, infinity, 0, {}, std::nullopt},
    };
    // One table serves both searches, so the grid must give the plain scan's answers bit for bit.
    for (const Broadphase search : {Broadphase::grid, Broadphase::direct}) {
        const WorldQuery query(search);
        for (const Ray& ray : rays) {
            SCOPED_TRACE(std::string(ray.name) +
                         (search == Broadphase::direct ? ", plain scan" : ", grid"));
            EXPECT_EQ(bitsof(query.raycast(ray.x1, ray.y1, ray.x2, ray.y2, ray.filter)),
                      ray.expected);
        }
    }
}

// Everything along the ray, nearest first, a particle before a segment at
// the same fraction; the callback stops it.
TEST_F(Queries, EveryHitAlongARayNearestFirst) {
    // Its near edge is at 60 - 5 = 55, which on a ray of length 100 gives the fraction 0.55.
    Verlet::Create(30, 60, 5, 1, 8, 1, 0, 0, 0);  // particle 6
    Polyseg::Create(25, 80, 35, 80, 0, 9);        // segment 1, its ends particles 7 and 8
    Verlet::Create(30, 90, 5, 1, 8, 1, 0, 0, 0);  // particle 9, touching the segment at 85
    for (const Broadphase search : {Broadphase::grid, Broadphase::direct}) {
        SCOPED_TRACE(search == Broadphase::direct ? "plain scan" : "grid");
        const WorldQuery query(search);
        // Particles only; the segment's hit is checked apart, between the second and third of
        // these. Particle 4 at (30, -20) is absent because it lies behind the ray's start.
        const std::vector<HitBits> expected{
            particlehit(5, 30, 20, 0, -1, 0.2f),   // the first segment's lower end
            particlehit(6, 30, 55, 0, -1, 0.55f),  // the particle above the second segment
            particlehit(9, 30, 85, 0, -1, 0.85f),
        };
        // From (30, 0) down: the first segment's line is the ray's, so
        // only its end counts; the second segment lies across at 80.
        const std::vector<HitBits> hits = everyhit(query, 30, 0, 30, 100);
        // Must stop the test on failure, as the lines below index four hits.
        ASSERT_EQ(hits.size(), 4u);
        EXPECT_EQ(hits[0], expected[0]);
        EXPECT_EQ(hits[1], expected[1]);
        EXPECT_EQ(hits[2], segmenthit(1, 30, 80, 0, -1, 0.8f));
        EXPECT_EQ(hits[3], expected[2]);
        // Counts the calls. The callback returns true at the first hit and false at the second,
        // and the result is 2, so the hit that stops the search is counted.
        int32_t seen = 0;
        EXPECT_EQ(query.raycastall(30, 0, 30, 100, [&seen](const RayHit&) { return ++seen < 2; }),
                  2);
        // A ray of no length has no direction and reports nothing, even to a callback that would
        // take everything.
        EXPECT_EQ(query.raycastall(0, 0, 0, 0, [](const RayHit&) { return true; }), 0);
    }
}

TEST_F(Queries, BoxesAndCirclesHoldWhatTheyTouch) {
    struct Area {
        const char* name;
        // Listed in registry order, because the answer is compared element by element.
        std::vector<int32_t> particles;
        std::vector<int32_t> segments;
        // Each row carries its own calls, since boxes and circles take different arguments. The
        // lambdas capture nothing, so they convert to plain function pointers.
        std::vector<int32_t> (*particlesfound)(const WorldQuery&);
        std::vector<int32_t> (*segmentsfound)(const WorldQuery&);
    };
    // Touching counts as inside, and several rows sit exactly on that limit. The circle at (65,
    // 40) with radius 10 is 15 from the centres of particles 1 and 2, which equals 10 + 5. The box
    // from 31 to 39 across misses on both sides: the segment is at 30 and particle 0 begins at 40.
    const Area areas[] = {
        {"a box over the first particle and the segment",
         {0, 4, 5},
         {0},
         [](const WorldQuery& q) { return positionsof(q.particlesinbox(20, -30, 45, 30)); },
         [](const WorldQuery& q) { return positionsof(q.segmentsinbox(20, -30, 45, 30)); }},
        {"the same box, corners swapped",
         {0, 4, 5},
         {0},
         [](const WorldQuery& q) { return positionsof(q.particlesinbox(45, 30, 20, -30)); },
         [](const WorldQuery& q) { return positionsof(q.segmentsinbox(45, 30, 20, -30)); }},
        {"a box touching a circle's edge and a segment's end",
         {0, 5},
         {0},
         [](const WorldQuery& q) { return positionsof(q.particlesinbox(60, 20, 20, 10)); },
         [](const WorldQuery& q) { return positionsof(q.segmentsinbox(60, 20, 20, 10)); }},
        {"a box between them",
         {},
         {},
         [](const WorldQuery& q) { return positionsof(q.particlesinbox(31, 11, 39, 50)); },
         [](const WorldQuery& q) { return positionsof(q.segmentsinbox(31, 11, 39, 50)); }},
        {"a box with a corner not a number",
         {},
         {},
         [](const WorldQuery& q) { return positionsof(q.particlesinbox(0, 0, notanumber, 50)); },
         [](const WorldQuery& q) { return positionsof(q.segmentsinbox(0, 0, notanumber, 50)); }},
        {"a box without end",
         {0, 1, 2, 3, 4, 5},
         {0},
         [](const WorldQuery& q) {
             // Infinite corners are valid input, unlike one that is not a number: every finite
             // particle lies between them, so all six are expected.
             return positionsof(q.particlesinbox(-infinity, -infinity, infinity, infinity));
         },
         [](const WorldQuery& q) {
             return positionsof(q.segmentsinbox(-infinity, -infinity, infinity, infinity));
         }},
        {"a circle touching two",
         {1, 2},
         {},
         [](const WorldQuery& q) { return positionsof(q.particlesincircle(65, 40, 10)); },
         [](const WorldQuery& q) { return positionsof(q.segmentsincircle(65, 40, 10)); }},
        {"a circle of no radius on an edge",
         {0},
         {},
         [](const WorldQuery& q) { return positionsof(q.particlesincircle(60, 0, 0)); },
         [](const WorldQuery& q) { return positionsof(q.segmentsincircle(60, 0, 0)); }},
        {"a circle reaching the segment",
         {0},
         {0},
         [](const WorldQuery& q) { return positionsof(q.particlesincircle(36, 0, 6)); },
         [](const WorldQuery& q) { return positionsof(q.segmentsincircle(36, 0, 6)); }},
        {"a negative radius",
         {},
         {},
         [](const WorldQuery& q) { return positionsof(q.particlesincircle(50, 0, -1)); },
         [](const WorldQuery& q) { return positionsof(q.segmentsincircle(30, 0, -1)); }},
        {"a centre not a number",
         {},
         {},
         [](const WorldQuery& q) { return positionsof(q.particlesincircle(notanumber, 0, 9)); },
         [](const WorldQuery& q) { return positionsof(q.segmentsincircle(notanumber, 0, 9)); }},
    };
    for (const Broadphase search : {Broadphase::grid, Broadphase::direct}) {
        const WorldQuery query(search);
        for (const Area& area : areas) {
            // Names the row and the search in a failure, which the loops would otherwise hide.
            SCOPED_TRACE(std::string(area.name) +
                         (search == Broadphase::direct ? ", plain scan" : ", grid"));
            EXPECT_EQ(area.particlesfound(query), area.particles);
            EXPECT_EQ(area.segmentsfound(query), area.segments);
        }
    }
}

// Distance runs from the point to the circle's edge, and the reach includes its limit. From (65,
// 0) particle 0 is 15 - 10 = 5 away, so a reach of 5 finds it and 4.9 does not. A point inside a
// circle finds it even with reach 0.
TEST_F(Queries, TheNearestParticleByItsEdge) {
    // Both centres are 15 from that point and both edges 10, exactly the reach in the tie's rows.
    // The lower position wins, until the filter drops the ghost.
    Verlet::Create(50, 70, 5, 1, 10, 1, 0, 0, 0);  // particle 6, ties with 1 from (50, 55)
    struct Nearest {
        const char* name;
        float x, y, within;
        QueryFilter filter;
        int32_t expected;  // -1: none
    };
    const Nearest cases[] = {
        {"inside a circle", 52, 0, 0, {}, 0},
        {"outside, within reach", 65, 0, 5, {}, 0},
        {"outside, out of reach", 65, 0, 4.9f, {}, -1},
        {"between two, the first in order", 50, 55, 10, {}, 1},
        {"between two, the first left out", 50, 55, 10,
         only([](QueryFilter& f) { f.ghosts = false; }), 6},
        {"fixed ones and ghosts left out", 80, 40, 100, only([](QueryFilter& f) {
             // Drops particle 2, which holds the point, and particle 1. Of the rest, particle 3 is
             // nearest at 30 - 5 = 25, ahead of particle 0 at 50 - 10 = 40.
             f.inactive = false;
             f.ghosts = false;
         }),
         3},
        {"reach not a number", 50, 0, notanumber, {}, -1},
        {"a negative reach", 50, 0, -1, {}, -1},
        {"a point not a number", notanumber, 0, 10, {}, -1},
        {"any reach", 1000, 1000, infinity, {}, 3},
    };
    for (const Broadphase search : {Broadphase::grid, Broadphase::direct}) {
        const WorldQuery query(search);
        for (const Nearest& c : cases) {
            SCOPED_TRACE(std::string(c.name) +
                         (search == Broadphase::direct ? ", plain scan" : ", grid"));
            const std::shared_ptr<Verlet> found =
                query.nearestparticle(c.x, c.y, c.within, c.filter);
            // A null result means nothing was in reach.
            EXPECT_EQ(found ? found->index : -1, c.expected);
        }
    }
}

// A particle that is not a finite circle is nothing to a query.
TEST_F(Queries, ParticlesThatAreNotCirclesAreNeverMet) {
    // Each row is x, y and radius, with one value spoiled.
    const float bad[][3] = {
        {notanumber, 0, 5}, {infinity, 0, 5}, {0, 0, infinity}, {0, 0, -1}, {0, 0, notanumber}};
    for (const auto& [x, y, radius] : bad) {
        // Clears the world that SetUp or the round before made, so the bad particle is the only
        // thing a query could find.
        shutdownphysics();
        initphysics();
        // Made as a valid circle and spoiled afterwards through its fields, so the bad values
        // stand in the world whatever Create does with its arguments.
        auto v = Verlet::Create(0, 0, 1, 1, 1, 1, 0, 0, 0);
        v->X = x;
        v->Y = y;
        v->Siz = radius;
        for (const Broadphase search : {Broadphase::grid, Broadphase::direct}) {
            // Built after the fields are set, since a query answers from the world as it was at
            // construction.
            const WorldQuery query(search);
            // Passes through the origin, where a valid circle would be met, so the miss comes from
            // the bad value alone.
            EXPECT_FALSE(query.raycast(-100, 0, 100, 0));
            EXPECT_TRUE(query.particlesinbox(-infinity, -infinity, infinity, infinity).empty());
            EXPECT_TRUE(query.particlesincircle(0, 0, 1000).empty());
            EXPECT_EQ(query.nearestparticle(0, 0, infinity), nullptr);
        }
    }
}

// From a centre at an infinity, an infinite reach reaches every particle,
// each at an infinite distance, so the nearest is the first: on any side of
// the plane, wherever the particles lie in the grid. Particle 0 lies last
// along the diagonal, in the grid's last cell.
TEST_F(Queries, AnInfiniteReachFromAnInfinityReachesEveryParticle) {
    // Starts again from an empty world, so that positions count from 0 and only the particles
    // below exist.
    shutdownphysics();
    initphysics();
    constexpr int32_t count = 50;
    for (int32_t i = 0; i < count; ++i) {
        // Runs backwards along the diagonal: particle 0 is at (500, 500) and particle 49 at 500 -
        // 490 = 10 each way. Position order and order in space are opposed, so taking the first
        // particle met from the low corner would give the wrong answer.
        Verlet::Create(500.0f - 10.0f * i, 500.0f - 10.0f * i, 3, 1, 1, 1, 0, 0, 0);
    }
    const float centres[][2] = {{-infinity, 0}, {infinity, 0},          {0, -infinity},
                                {0, infinity},  {-infinity, -infinity}, {infinity, -infinity}};
    for (const Broadphase search : {Broadphase::grid, Broadphase::direct}) {
        const WorldQuery query(search);
        for (const auto& [x, y] : centres) {
            SCOPED_TRACE("from (" + std::to_string(x) + ", " + std::to_string(y) + ")" +
                         (search == Broadphase::direct ? ", plain scan" : ", grid"));
            const std::shared_ptr<Verlet> nearest = query.nearestparticle(x, y, infinity);
            EXPECT_EQ(nearest ? nearest->index : -1, 0);
            // Distance and reach are both infinite here. Infinity compares equal to itself, but
            // infinity minus infinity is not a number, so a check made by subtracting would lose
            // every particle.
            EXPECT_EQ(query.particlesincircle(x, y, infinity).size(), size_t{count});
        }
    }
}

// A query holds the world as it stood when made; update reads it again.
// Asking never changes the world.
TEST_F(Queries, SeeTheWorldAsItStoodAndChangeNothing) {
    // The first answers below rest on the world as it is at this line.
    WorldQuery query;
    const std::vector<uint8_t> before = saveworld();
    // Moves the particle behind the query's back; the next check must still find it at 50.
    verlets[0]->X = 500;
    EXPECT_EQ(positionsof(query.particlesincircle(50, 0, 1)), std::vector<int32_t>{0});
    query.update();
    EXPECT_TRUE(query.particlesincircle(50, 0, 1).empty());
    EXPECT_EQ(positionsof(query.particlesincircle(500, 0, 1)), std::vector<int32_t>{0});
    // Put back to its first value, so that any difference from the saved bytes at the end would
    // come from the queries.
    verlets[0]->X = 50;
    query.update();
    // The answers are dropped: these calls are here to show that asking leaves no trace in the
    // world.
    everyhit(query, 0, 0, 200, 50);
    query.raycast(0, 0, 100, 0);
    query.particlesinbox(0, 0, 100, 100);
    query.nearestparticle(0, 0, 100);
    // Compares the whole saved state, so a change in any saved field counts, not just in
    // positions.
    EXPECT_EQ(saveworld(), before);
}

}  // namespace
