// What wakes a sleeping pile, and what does not. Each cause is applied to
// the rain of 300 asleep in its box; the whole pile must then wake at the
// start of the next step and take part in all of it (every particle
// integrated, so its VY is no longer 0), or, for what changes nothing, sleep
// on with every position to the bit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <physics/physics.h>

#include "resting_pile.h"
#include "support/fresh_world.h"

using namespace physics;

namespace {

// The rain of 300 asleep, each of its columns an island.
struct Pile {
    std::vector<std::shared_ptr<Verlet>> rain;
    std::shared_ptr<Polyseg> floor;
    // The top of the column nearest the middle, and the particle under it.
    std::shared_ptr<Verlet> top;
    std::shared_ptr<Verlet> undertop;

    // The particles of v's column: its island.
    std::vector<std::shared_ptr<Verlet>> columnof(const Verlet& v) const {
        std::vector<std::shared_ptr<Verlet>> column;
        for (const auto& w : rain) {
            if (std::fabs(w->X - v.X) < 1.0f) column.push_back(w);
        }
        return column;
    }
    // The column at the left wall, far from the middle.
    std::vector<std::shared_ptr<Verlet>> farcolumn() const {
        const auto leftmost = std::min_element(
            rain.begin(), rain.end(), [](const auto& a, const auto& b) { return a->X < b->X; });
        return columnof(**leftmost);
    }
};

Pile readpile() {
    Pile pile{rainparticles(), polysegs[1], nullptr, nullptr};
    const float middle = rainbox().middle;
    const auto nearmiddle = [middle](const auto& a, const auto& b) {
        return std::fabs(a->X - middle) < std::fabs(b->X - middle);
    };
    const auto column =
        pile.columnof(**std::min_element(pile.rain.begin(), pile.rain.end(), nearmiddle));
    const auto higher = [](const auto& a, const auto& b) { return a->Y < b->Y; };
    pile.top = *std::min_element(column.begin(), column.end(), higher);
    pile.undertop =
        *std::min_element(column.begin(), column.end(), [&](const auto& a, const auto& b) {
            if (a == pile.top) return false;
            if (b == pile.top) return true;
            return a->Y < b->Y;
        });
    return pile;
}

bool registered(const Verlet& v) {
    return v.index < verletcount && verlets[v.index].get() == &v;
}

// What a cause wakes: the island it touches (and the far column sleeps
// on), or every island.
enum class Reach { island, everything };

struct Cause {
    const char* what;
    std::function<void(const Pile&)> apply;
    Reach reach;
};

std::ostream& operator<<(std::ostream& out, const Cause& cause) {
    return out << cause.what;
}

class Waking : public RestingPile, public testing::WithParamInterface<Cause> {};

TEST_P(Waking, TheIslandWakesWholeAndTakesPartInTheStep) {
    const Pile pile = readpile();
    const Cause& cause = GetParam();
    const auto woken = cause.reach == Reach::island ? pile.columnof(*pile.top) : pile.rain;
    const auto far = pile.farcolumn();
    cause.apply(pile);
    stepphysics(1);
    for (const auto& v : woken) {
        if (!registered(*v)) continue;  // the removed one
        ASSERT_EQ(sleeping(*v), 0) << "particle " << v->index;
        if (v->active != 1) continue;  // the deactivated one
        ASSERT_NE(v->VY, 0.0f) << "particle " << v->index << " was not integrated";
    }
    for (const auto& v : far) {
        EXPECT_EQ(sleeping(*v), cause.reach == Reach::island ? 1 : 0) << "particle " << v->index;
    }
}

const Cause wakers[] = {
    {"an awake particle falling onto it",
     [](const Pile& p) {
         Verlet::Create(p.top->X, p.top->Y - 12, 3, 0.1f, -1, 1, 0, -7, 0);  // 7 a step down
     },
     Reach::island},
    {"a particle created overlapping one",
     [](const Pile& p) { Verlet::Create(p.top->X, p.top->Y, 3, 0.1f, -1, 1, 0, 0, 0); },
     Reach::island},
    {"a fixed particle created overlapping one",
     [](const Pile& p) { Verlet::Create(p.top->X, p.top->Y - 4, 2, 1, -1, 0, 0, 0, 0); },
     Reach::island},
    {"setposition", [](const Pile& p) { p.top->setposition(static_cast<int32_t>(p.top->X), 60); },
     Reach::island},
    {"move", [](const Pile& p) { p.top->move(0, -1); }, Reach::island},
    {"X written", [](const Pile& p) { p.top->X += 0.25f; }, Reach::island},
    {"OY written", [](const Pile& p) { p.top->OY += 0.25f; }, Reach::island},
    {"setvelocity", [](const Pile& p) { p.top->setvelocity(0, -1); }, Reach::island},
    {"addvelocity", [](const Pile& p) { p.top->addvelocity(0.5f, 0); }, Reach::island},
    {"setradius", [](const Pile& p) { p.top->setradius(4); }, Reach::island},
    {"setmass", [](const Pile& p) { p.top->setmass(1); }, Reach::island},
    {"setfriction", [](const Pile& p) { p.top->setfriction(0.5f); }, Reach::island},
    {"ID written", [](const Pile& p) { p.top->ID = p.undertop->ID; }, Reach::island},
    {"setghost", [](const Pile& p) { p.top->setghost(); }, Reach::island},
    {"deactivate", [](const Pile& p) { p.undertop->deactivate(); }, Reach::island},
    {"a particle removed", [](const Pile& p) { p.undertop->remove(); }, Reach::island},
    {"a constraint created",
     [](const Pile& p) { Constraint::Create(p.top, p.undertop, 1, 0, 0, 1); }, Reach::island},
    {"a segment created through it",
     [](const Pile& p) {
         Polyseg::Create(p.top->X - 2, p.top->Y + 2, p.top->X + 2, p.top->Y + 2, 0, -1);
     },
     Reach::island},
    {"the floor repositioned",
     [](const Pile& p) {
         p.floor->reposition(p.floor->X1, p.floor->Y1 + 1, p.floor->X2, p.floor->Y2 + 1);
     },
     Reach::everything},
    {"the floor's end written", [](const Pile& p) { p.floor->Y2 += 1; }, Reach::everything},
    {"the floor removed", [](const Pile& p) { p.floor->remove(); }, Reach::everything},
    {"gravity", [](const Pile&) { gravityx = 0.01f; }, Reach::everything},
    {"damping", [](const Pile&) { damping = 0.99f; }, Reach::everything},
    {"the bounds", [](const Pile&) { boundsright += 1; }, Reach::everything},
    {"the active area", [](const Pile&) { activetop -= 1; }, Reach::everything},
    {"an exclusion", [](const Pile& p) { excludeids(p.top->ID, p.undertop->ID); },
     Reach::everything},
    {"wake", [](const Pile& p) { wake(*p.undertop); }, Reach::island},
    {"wakeall", [](const Pile&) { wakeall(); }, Reach::everything},
    {"sleep turned off", [](const Pile&) { sleepislands = 0; }, Reach::everything},
};

INSTANTIATE_TEST_SUITE_P(EveryCause, Waking, testing::ValuesIn(wakers),
                         [](const auto& info) { return "cause" + std::to_string(info.index); });

// A change that moves nothing.
struct Change {
    const char* what;
    std::function<void(const Pile&)> apply;
};

std::ostream& operator<<(std::ostream& out, const Change& change) {
    return out << change.what;
}

class Sleeping : public RestingPile, public testing::WithParamInterface<Change> {};

TEST_P(Sleeping, ThePileSleepsOnToTheBit) {
    const Pile pile = readpile();
    GetParam().apply(pile);
    const std::vector<uint32_t> before = positions();
    stepphysics(10);
    EXPECT_EQ(sleepingparticles(), restingcount());
    EXPECT_EQ(positions(), before);
}

const Change sleepers[] = {
    {"nothing", [](const Pile&) {}},
    {"colour, alpha, angle, scale, blend and hidden",
     [](const Pile& p) {
         p.top->color(1, 2, 3);
         p.top->alpha(0.5f);
         p.top->rotate(30);
         p.top->scale(2, 2);
         p.top->blend(3);
         p.top->hide();
     }},
    {"a particle far away",
     [](const Pile& p) { Verlet::Create(p.top->X, p.top->Y - 40, 3, 1, -1, 0, 0, 0, 0); }},
    {"collisionresponse and iterations",
     [](const Pile&) {
         collisionresponse = 0.25f;
         iterations = 5;
     }},
    {"the sleep speed", [](const Pile&) { sleepspeed = 0.01f; }},
    {"a segment far away",
     [](const Pile& p) {
         Polyseg::Create(p.floor->X1, p.top->Y - 60, p.floor->X2, p.top->Y - 60, 0, -1);
     }},
};

INSTANTIATE_TEST_SUITE_P(NothingThatMovesIt, Sleeping, testing::ValuesIn(sleepers),
                         [](const auto& info) { return "change" + std::to_string(info.index); });

// Take the floor away: the whole pile falls from the next step on, none of
// it left in the air. (In that first step the pile, pressed together while
// it stood, springs apart as it falls, and its top may not yet sink.)
TEST_F(RestingPile, WithoutItsFloorTheWholePileFalls) {
    const Pile pile = readpile();
    std::vector<float> heights;
    for (const auto& v : pile.rain) heights.push_back(v->Y);
    pile.floor->remove();
    stepphysics(1);
    EXPECT_EQ(sleepingparticles(), 0);
    for (const auto& v : pile.rain) ASSERT_NE(v->VY, 0.0f) << "particle " << v->index;
    stepphysics(4);
    for (size_t k = 0; k < pile.rain.size(); ++k) {
        EXPECT_GT(pile.rain[k]->Y, heights[k]) << "particle " << pile.rain[k]->index;
    }
}

// Links join columns into one island: one link removed wakes it all.
TEST_F(RestingPile, ALinkRemovedWakesItsIsland) {
    const Pile pile = readpile();
    const auto column = pile.columnof(*pile.top);
    const auto beside = pile.columnof(*verlets[pile.top->index - 1]);
    ASSERT_NE(column, beside);
    const auto link = Constraint::Create(column.back(), beside.back(), 1, 0, 0, -1);
    ASSERT_GT(stepuntilasleep(200), 0);
    link->remove();
    stepphysics(1);
    for (const auto& v : column) EXPECT_EQ(sleeping(*v), 0);
    for (const auto& v : beside) EXPECT_EQ(sleeping(*v), 0);
}

// A particle resting on a fixed particle or a segment that moves does not
// sleep, even when it does not move with it; one that stopped moving lets
// it sleep.
class OnAMover : public FreshWorld {
protected:
    void SetUp() override {
        FreshWorld::SetUp();
        setbounds(-1000, -1000, 2000, 2000);
        setactivearea(-1000, -1000, 2000, 2000);
        firmwithsleep();
        sleepsteps = 10;
    }
};

TEST_F(OnAMover, ASegmentSlidingAlongItselfKeepsItsLoadAwake) {
    const auto floor = Polyseg::Create(-100, 0, 100, 0, 0, 0);
    const auto load = Verlet::Create(0, -3, 3, 1, 1, 1, 0, 0, 0);
    stepphysics(60);
    ASSERT_EQ(sleeping(*load), 1);
    for (int step = 1; step <= 60; ++step) {
        const float shift = 0.001f * static_cast<float>(step);
        floor->reposition(-100 + shift, 0, 100 + shift, 0);
        stepphysics(1);
        ASSERT_EQ(sleeping(*load), 0) << "step " << step;
    }
    stepphysics(12);
    EXPECT_EQ(sleeping(*load), 1) << "the segment stopped";
}

TEST_F(OnAMover, AFixedParticleMovingUnderItKeepsItAwake) {
    const auto post = Verlet::Create(0, 0, 3, 1, 1, 0, 0, 0, 0);
    const auto load = Verlet::Create(0, -6, 3, 1, 2, 1, 0, 0, 0);
    stepphysics(60);
    ASSERT_EQ(sleeping(*load), 1);
    for (int step = 1; step <= 60; ++step) {
        post->X = 0.0001f * static_cast<float>(step);
        stepphysics(1);
        ASSERT_EQ(sleeping(*load), 0) << "step " << step;
    }
}

TEST_F(OnAMover, ALinkToAFixedParticleThatMovesWakesItsIsland) {
    const auto pin = Verlet::Create(0, 0, 0, 1, 1, 0, 0, 0, 0);
    const auto bob = Verlet::Create(0, 20, 3, 1, 2, 1, 0, 0, 0);
    Constraint::Create(pin, bob, 1, 0, 0, 20);
    ASSERT_GT(stepuntilasleep(200), 0);
    pin->X = 50;  // far from the bob: only the link reaches it
    stepphysics(1);
    EXPECT_EQ(sleeping(*bob), 0);
}

// Records whose only owner was their registry are removed as any other:
// the removal still reads each one (where it stood, its ends) once the
// registry has let it go, and the islands it touched wake.
TEST_F(OnAMover, RecordsOnlyTheRegistryHeldAreRemovedAndWakeWhatTheyTouched) {
    // Not owned here: the registries hold the only references.
    Polyseg* const floor = Polyseg::Create(-100, 0, 100, 0, 0, 0).get();
    Verlet* const bottom = Verlet::Create(0, -3, 3, 1, 1, 1, 0, 0, 0).get();
    Verlet* const top = Verlet::Create(0, -9, 3, 1, 2, 1, 0, 0, 0).get();
    Verlet* const left = Verlet::Create(30, -3, 3, 1, 3, 1, 0, 0, 0).get();
    Verlet* const right = Verlet::Create(60, -3, 3, 1, 4, 1, 0, 0, 0).get();
    Constraint* const link =
        Constraint::Create(verlets[left->index], verlets[right->index], 1, 0, 0, -1).get();
    ASSERT_GT(stepuntilasleep(200), 0);

    bottom->remove();  // the stack's top falls
    stepphysics(1);
    EXPECT_EQ(sleeping(*top), 0);
    EXPECT_EQ(sleeping(*left), 1);
    link->remove();
    stepphysics(1);
    EXPECT_EQ(sleeping(*left), 0);
    EXPECT_EQ(sleeping(*right), 0);

    ASSERT_GT(stepuntilasleep(200), 0);
    floor->remove();
    stepphysics(1);
    EXPECT_EQ(sleepingparticles(), 0);
    const int32_t before = verletcount;
    top->remove();  // awake: where it stood is read
    stepphysics(1);
    EXPECT_EQ(verletcount, before - 1);
}

}  // namespace
