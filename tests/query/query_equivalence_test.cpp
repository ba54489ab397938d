// The grid answers every question exactly as the plain scan does: the same
// records in the same order and the same hits to the bit, on worlds made to
// test it: dense piles, mixed sizes, far outliers, and particles on whole
// numbers that touch exactly at cell edges.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <physics/physics.h>

#include "query/query_answers.h"
#include "query/query_draw.h"
#include "support/fresh_world.h"

using namespace physics;

namespace {

struct World {
    const char* name;
    void (*build)(Draw& draw);
    float extent;  // where the questions are asked: from -extent to extent
};

void particle(float x, float y, float radius, int32_t id, Draw& draw) {
    auto v = Verlet::Create(x, y, radius, 1, id, draw.chance(10) ? 0 : 1, 0, 0, 0);
    if (draw.chance(10)) v->ghost = 1;
    if (draw.chance(10)) v->hide();
}

void segmentsandexclusions(Draw& draw, float extent) {
    for (int i = 0; i < 24; ++i) {
        Polyseg::Create(draw.real(-extent, extent), draw.real(-extent, extent),
                        draw.real(-extent, extent), draw.real(-extent, extent), 0,
                        draw.whole(1, 6));
    }
    IDexc::Create(1, 2);
    IDexc::Create(3, 5);
}

const World worlds[] = {
    {"a dense pile",
     [](Draw& draw) {
         for (int i = 0; i < 3000; ++i) {
             particle(-150.0f + 6.0f * (i % 50) + draw.real(-1, 1),
                      -150.0f + 6.0f * (i / 50) + draw.real(-1, 1), 3, draw.whole(1, 6), draw);
         }
         segmentsandexclusions(draw, 200);
     },
     200},
    {"mixed sizes",
     [](Draw& draw) {
         for (int i = 0; i < 800; ++i) {
             const float radius = draw.chance(5) ? draw.real(20, 60) : draw.real(0, 6);
             particle(draw.real(-300, 300), draw.real(-300, 300), draw.chance(5) ? 0 : radius,
                      draw.whole(1, 6), draw);
         }
         segmentsandexclusions(draw, 300);
     },
     320},
    {"far outliers and particles that are not circles",
     [](Draw& draw) {
         for (int i = 0; i < 400; ++i) {
             particle(draw.real(-100, 100), draw.real(-100, 100), draw.real(1, 5), draw.whole(1, 6),
                      draw);
         }
         particle(1e6f, -1e6f, 10, 1, draw);
         particle(-3e5f, 50, 200, 2, draw);
         for (const float bad :
              {std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
             Verlet::Create(0, 0, 3, 1, 1, 1, 0, 0, 0)->X = bad;
             Verlet::Create(0, 0, 3, 1, 1, 1, 0, 0, 0)->Siz = bad;
         }
         Verlet::Create(10, 10, 3, 1, 1, 1, 0, 0, 0)->Siz = -2;
         segmentsandexclusions(draw, 150);
     },
     150},
    {"whole numbers touching at cell edges",
     [](Draw& draw) {
         for (int i = 0; i < 1500; ++i) {
             particle(static_cast<float>(draw.whole(-60, 60)),
                      static_cast<float>(draw.whole(-60, 60)), static_cast<float>(draw.whole(0, 4)),
                      draw.whole(1, 6), draw);
         }
         segmentsandexclusions(draw, 60);
     },
     70},
};

// A point of the world's extent, a whole number half the time so that
// questions line up with the particles of the whole-number world.
float coordinate(Draw& draw, float extent) {
    const float x = draw.real(-extent, extent);
    return draw.chance(50) ? static_cast<float>(static_cast<int32_t>(x)) : x;
}

using QueryEquivalence = FreshWorld;

TEST_F(QueryEquivalence, TheGridAnswersAsThePlainScan) {
    uint32_t seed = 1;
    for (const World& world : worlds) {
        SCOPED_TRACE(world.name);
        shutdownphysics();
        initphysics();
        Draw draw(seed++);
        world.build(draw);
        const WorldQuery grid(Broadphase::grid);
        const WorldQuery scan(Broadphase::direct);
        const float extent = world.extent;
        int32_t hits = 0;
        int32_t found = 0;
        for (int32_t k = 0; k < 600; ++k) {
            SCOPED_TRACE("question " + std::to_string(k));
            const QueryFilter filter = randomfilter(draw);
            const float x1 = coordinate(draw, extent);
            const float y1 = coordinate(draw, extent);
            // Along an axis now and then, where a ray runs down a cell edge.
            const float x2 = draw.chance(15) ? x1 : coordinate(draw, extent);
            const float y2 = draw.chance(15) ? y1 : coordinate(draw, extent);
            const auto hit = grid.raycast(x1, y1, x2, y2, filter);
            ASSERT_EQ(bitsof(hit), bitsof(scan.raycast(x1, y1, x2, y2, filter)));
            hits += hit ? 1 : 0;
            if (k % 4 == 0) {
                ASSERT_EQ(everyhit(grid, x1, y1, x2, y2, filter),
                          everyhit(scan, x1, y1, x2, y2, filter));
            }
            const auto inbox = positionsof(grid.particlesinbox(x1, y1, x2, y2, filter));
            ASSERT_EQ(inbox, positionsof(scan.particlesinbox(x1, y1, x2, y2, filter)));
            ASSERT_EQ(positionsof(grid.segmentsinbox(x1, y1, x2, y2, filter)),
                      positionsof(scan.segmentsinbox(x1, y1, x2, y2, filter)));
            found += static_cast<int32_t>(inbox.size());
            const float radius =
                draw.chance(50) ? static_cast<float>(draw.whole(0, 20)) : draw.real(0, extent / 4);
            ASSERT_EQ(positionsof(grid.particlesincircle(x1, y1, radius, filter)),
                      positionsof(scan.particlesincircle(x1, y1, radius, filter)));
            ASSERT_EQ(positionsof(grid.segmentsincircle(x1, y1, radius, filter)),
                      positionsof(scan.segmentsincircle(x1, y1, radius, filter)));
            const auto nearest = grid.nearestparticle(x1, y1, radius, filter);
            ASSERT_EQ(nearest, scan.nearestparticle(x1, y1, radius, filter));
        }
        // Otherwise the worlds would prove nothing.
        EXPECT_GT(hits, 100);
        EXPECT_GT(found, 600);
    }
}

// Questions from far beyond the world: rays from there into it, and circles
// about a far centre wide enough to reach it. Their arithmetic rounds by far
// more than a cell, and the grid still answers as the plain scan does.
TEST_F(QueryEquivalence, QuestionsFromFarOut) {
    Draw draw(5);
    worlds[1].build(draw);  // mixed sizes, a tenth of them without a radius
    const WorldQuery grid(Broadphase::grid);
    const WorldQuery scan(Broadphase::direct);
    const float infinity = std::numeric_limits<float>::infinity();
    for (const float far : {1e5f, 1e7f, 1e12f, 1e20f, 3e38f, infinity}) {
        for (int32_t k = 0; k < 40; ++k) {
            SCOPED_TRACE("from " + std::to_string(far) + ", question " + std::to_string(k));
            const QueryFilter filter = randomfilter(draw);
            // Out along one axis or the other, on either side.
            const float outward = draw.chance(50) ? far : -far;
            const float across = draw.real(-320, 320);
            const bool alongx = draw.chance(50);
            const float x1 = alongx ? outward : across;
            const float y1 = alongx ? across : outward;
            const float x2 = draw.real(-320, 320);
            const float y2 = draw.real(-320, 320);
            ASSERT_EQ(bitsof(grid.raycast(x1, y1, x2, y2, filter)),
                      bitsof(scan.raycast(x1, y1, x2, y2, filter)));
            ASSERT_EQ(everyhit(grid, x1, y1, x2, y2, filter),
                      everyhit(scan, x1, y1, x2, y2, filter));
            ASSERT_EQ(everyhit(grid, x2, y2, x1, y1, filter),
                      everyhit(scan, x2, y2, x1, y1, filter));
            // A radius from as far as the centre, to a little farther.
            const float radius = far * draw.real(1, 1.001f);
            ASSERT_EQ(positionsof(grid.particlesincircle(x1, y1, radius, filter)),
                      positionsof(scan.particlesincircle(x1, y1, radius, filter)));
            ASSERT_EQ(grid.nearestparticle(x1, y1, radius, filter),
                      scan.nearestparticle(x1, y1, radius, filter));
        }
    }
}

}  // namespace
