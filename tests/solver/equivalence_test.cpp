// Ways of stepping that must give the same world to the bit, after every
// step, on scenes that exercise every rule of both collision passes and what
// an application keeps beside them: the grid search and the direct walk, and
// the parallel solver on any number of threads (twice on the same number,
// too).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include <physics/physics.h>
#include <platform/fnv1a.h>
#include <sandbox/frame.h>
#include <scenes/sandbox.h>
#include <scenes/scripted_input.h>

#include <scenes/cloth.h>
#include <scenes/rain.h>
#include "application_scene.h"
#include "open_world.h"

using namespace physics;

namespace {

// Every particle field the passes write, every count, and the last
// intersection, as bit patterns.
std::vector<uint32_t> snapshot() {
    std::vector<uint32_t> state{static_cast<uint32_t>(verletcount),
                                static_cast<uint32_t>(constraintcount),
                                static_cast<uint32_t>(polysegcount),
                                bits(intersectua),
                                bits(intersectub),
                                bits(intersectx),
                                bits(intersecty)};
    for (int32_t i = 0; i < verletcount; ++i) {
        const Verlet& v = *verlets[i];
        for (float value : {v.X, v.Y, v.OX, v.OY, v.VX, v.VY, v.fricap})
            state.push_back(bits(value));
        for (int32_t flag : {v.Collided, v.done, v.index})
            state.push_back(static_cast<uint32_t>(flag));
    }
    return state;
}

// The whole world as a snapshot holds it, hashed: every registry with its
// count, capacity and order, every record's fields, the lists, the contact
// records and the images, and the records only other records name. The ways
// differ in the solver and the search they are set to, and in nothing else a
// snapshot holds, so both are saved as the start values.
uint64_t savedworld(const SnapshotHooks& hooks) {
    const Solver chosen = physics::solver;
    const Broadphase search = physics::broadphase;
    physics::solver = Solver::sequential;
    physics::broadphase = Broadphase::grid;
    const std::vector<uint8_t> bytes = saveworld(hooks);
    physics::solver = chosen;
    physics::broadphase = search;
    platform::Fnv1a hash;
    for (const uint8_t byte : bytes) hash.addbyte(byte);
    return hash.value();
}

struct Scene {
    std::function<void()> build;
    // Called before each step with its number (from 1), to change the world between steps.
    std::function<void(int)> between;
    int steps;
    // Called after each step: the application's work on the stepped world,
    // and what it reports of it.
    std::function<std::vector<uint32_t>()> after = [] { return std::vector<uint32_t>{}; };
    // Called after each run: fails the test unless the scene did what it is there for.
    std::function<void()> acted = [] {};
    SnapshotHooks hooks = {};
};

// What a run leaves after each step.
struct StepState {
    std::vector<uint32_t> particles;  // snapshot()
    uint64_t world = 0;               // savedworld()
    std::vector<uint32_t> reports;    // the scene's own
};

// How a run steps its world.
struct Way {
    const char* name;
    Broadphase broadphase;
    Solver solver;
    int32_t threads;
};

std::vector<StepState> run(const Scene& scene, const Way& way) {
    openworld();
    physics::broadphase = way.broadphase;
    scene.build();
    // After the scene, which may set the settings of its own.
    physics::solver = way.solver;
    physics::threads = way.threads;
    std::vector<StepState> states;
    for (int step = 1; step <= scene.steps; ++step) {
        scene.between(step);
        stepphysics(1);
        std::vector<uint32_t> reports = scene.after();
        states.push_back({snapshot(), savedworld(scene.hooks), std::move(reports)});
    }
    {
        SCOPED_TRACE(way.name);
        scene.acted();
    }
    return states;
}

// Each way against the first.
void expectsameworld(const Scene& scene, const std::vector<Way>& ways) {
    const auto reference = run(scene, ways.front());
    for (size_t w = 1; w < ways.size(); ++w) {
        SCOPED_TRACE(std::string(ways.front().name) + " against " + ways[w].name);
        const auto other = run(scene, ways[w]);
        ASSERT_EQ(reference.size(), other.size());
        for (size_t step = 0; step < reference.size(); ++step) {
            const std::vector<uint32_t>& expected = reference[step].particles;
            const std::vector<uint32_t>& got = other[step].particles;
            ASSERT_EQ(expected.size(), got.size()) << "step " << step + 1;
            for (size_t k = 0; k < expected.size(); ++k) {
                ASSERT_EQ(expected[k], got[k]) << "step " << step + 1 << ", word " << k
                                               << " (particle " << (int(k) - 7) / 10 << ")";
            }
            // What the passes write of the particles agrees; the saved world
            // holds all the rest.
            ASSERT_EQ(reference[step].world, other[step].world)
                << "step " << step + 1 << ": the registries, records or lists";
            ASSERT_EQ(reference[step].reports, other[step].reports)
                << "step " << step + 1 << ": the scene's reports";
        }
    }
    shutdownphysics();
}

const std::vector<Way> searches{{"direct", Broadphase::direct, Solver::sequential, 0},
                                {"grid", Broadphase::grid, Solver::sequential, 0}};
const std::vector<Way> threadcounts{
    {"parallel on 1 thread", Broadphase::grid, Solver::parallel, 1},
    {"parallel on 2 threads", Broadphase::grid, Solver::parallel, 2},
    {"parallel on 3 threads", Broadphase::grid, Solver::parallel, 3},
    {"parallel on 8 threads", Broadphase::grid, Solver::parallel, 8},
    {"parallel on 2 threads again", Broadphase::grid, Solver::parallel, 2},
    {"parallel on 2 threads, segments walked directly", Broadphase::direct, Solver::parallel, 2}};

// Each scene is run by both comparisons.
class Agreement : public testing::TestWithParam<std::vector<Way>> {
protected:
    void expectsameworld(const Scene& scene) const { ::expectsameworld(scene, GetParam()); }
};

// A small generator of our own, so the scene is the same with every library.
class Sequence {
public:
    explicit Sequence(uint32_t seed) : state(seed) {}
    float between(float low, float high) {
        state = state * 1664525u + 1013904223u;
        return low + (high - low) * static_cast<float>(state >> 8) / 16777216.0f;
    }
    int below(int count) { return static_cast<int>(between(0.0f, static_cast<float>(count))); }

private:
    uint32_t state;
};

// The opt-in contact quality, a mechanism or all of them at once.
struct QualitySettings {
    const char* name;
    void (*set)();
};

const QualitySettings written{"as written", [] {}};
const QualitySettings morepasses{"4 contact passes, coincident separated", [] {
                                     physics::contactpasses = 4;
                                     physics::separatecoincident = 1;
                                 }};
const QualitySettings sweptsubsteps{"3 sub-steps, swept segments", [] {
                                        physics::substeps = 3;
                                        physics::sweepsegments = 1;
                                    }};
const QualitySettings everysetting{"every setting", [] {
                                       physics::contactpasses = 2;
                                       physics::substeps = 2;
                                       physics::sweepsegments = 1;
                                       physics::separatecoincident = 1;
                                   }};

}  // namespace

TEST_P(Agreement, SandboxWithKeys) {
    scenes::sandbox::Scene sandboxscene;
    scenes::ScriptedInput input;
    auto random = [](double low, double) { return low; };
    Scene scene{[&] {
                    scenes::sandbox::configureworld(1024, 768);
                    sandboxscene = scenes::sandbox::buildscene();
                    // A hits query uses its presses up: script them anew for each run.
                    input = {};
                    for (auto [frame, key] : {std::pair{5, scenes::keyd},
                                              {20, scenes::keyc},
                                              {40, scenes::keyspace},
                                              {90, scenes::keyspace},
                                              {100, scenes::keyd},
                                              {130, scenes::keyc},
                                              {150, scenes::keyspace},
                                              {200, scenes::keyspace},
                                              {210, scenes::keyc}}) {
                        input.press(frame, key);
                    }
                },
                [&](int frame) {
                    input.setframe(frame);
                    scenes::sandbox::applykeys(sandboxscene, input, random);
                },
                300};
    expectsameworld(scene);
}

TEST_P(Agreement, RainIntoABox) {
    expectsameworld({[] { scenes::buildrain(2000); }, [](int) {}, 300});
}

// The contact quality settings change the results, never the agreement.
TEST_P(Agreement, RainWithTheContactQualitySettings) {
    for (const QualitySettings& quality : {morepasses, sweptsubsteps, everysetting}) {
        SCOPED_TRACE(quality.name);
        expectsameworld({[&quality] {
                             scenes::buildrain(1500);
                             quality.set();
                             // Two pairs on top of one another from the start.
                             physics::Verlet::Create(40, 40, 3, 0.1f, 90001, 1, 0, 0, 0.075f);
                             physics::Verlet::Create(40, 40, 3, 0.1f, 90002, 1, 0, 0, 0.075f);
                             physics::Verlet::Create(60, 30, 5, 1, 90003, 1, 0, 0, 0);
                             physics::Verlet::Create(60, 30, 3, 0.5f, 90004, 1, 0, 0, 0);
                         },
                         [](int) {}, 250});
    }
}

// Ghosts, inactive particles, particles with `active` 2, exclusions, ID
// groups, particles outside the active area, a particle grown after its
// creation, radii from 0 to 12, segments at every slope, constraints, and
// removals of particles, constraints, segments and exclusions between steps.
// As written, and with every contact quality setting on.
TEST_P(Agreement, EveryKindOfParticleAndRemovalsBetweenSteps) {
    Sequence random(12345);
    std::vector<std::shared_ptr<Verlet>> made;
    std::vector<std::shared_ptr<Constraint>> links;
    std::vector<std::shared_ptr<Polyseg>> walls;
    std::shared_ptr<IDexc> exclusion;
    const auto build = [&] {
        made.clear();
        links.clear();
        walls.clear();
        random = Sequence(12345);
        setbounds(-300, -300, 600, 600);
        setactivearea(-250, -300, 500, 560);  // the bottom rows start outside
        gravityy = 0.1f;
        collisionresponse = 0.7f;
        // A closed box of walls, one of them steep, one at exactly 45 degrees.
        walls.push_back(Polyseg::Create(-280, 250, 280, 250, 0.05f, 0));
        walls.push_back(Polyseg::Create(-280, -280, -280, 250, 0.0f, 0));
        walls.push_back(Polyseg::Create(280, 250, 260, -280, 0.0f, 0));
        walls.push_back(Polyseg::Create(-100, 150, 0, 50, 0.1f, 5));
        walls.push_back(Polyseg::Create(50, 100, 150, 90, 0.0f, 6));
        for (int i = 0; i < 600; ++i) {
            const float radius = i % 50 == 0 ? 12.0f : random.between(0.0f, 6.0f);
            const int32_t id = i % 7 == 0 ? 3 : (i % 11 == 0 ? 5 : 100 + i);
            const int32_t active = i % 37 == 0 ? 0 : (i % 41 == 0 ? 2 : 1);
            auto v = Verlet::Create(random.between(-270, 270), random.between(-290, 290), radius,
                                    random.between(0.05f, 3.0f), id, active, random.between(-2, 2),
                                    random.between(-2, 2), random.between(0.0f, 0.2f));
            if (i % 13 == 0) v->setghost();
            made.push_back(v);
        }
        made[1]->setradius(25.0f);  // larger than maxdiameter allows for
        for (int i = 0; i + 1 < 60; i += 2) {
            links.push_back(Constraint::Create(made[i], made[i + 1], i % 4 == 0 ? 1.0f : 1.5f,
                                               i % 6 == 0 ? 20 : 0, 0, -1.0f));
        }
        exclusion = IDexc::Create(3, 5);
        IDexc::Create(101, 102);
    };
    const auto between = [&](int step) {
        if (step % 25 == 0) made[random.below(static_cast<int>(made.size()))]->remove();
        if (step == 60) exclusion->remove();
        if (step == 80) walls[3]->remove();
        if (step == 90) walls[4]->reposition(40, 100, 45, 20);
        if (step == 100) links[3]->remove();
        if (step == 120) made[2]->setradius(0.0f);
    };
    for (const QualitySettings& quality : {written, everysetting}) {
        SCOPED_TRACE(quality.name);
        expectsameworld({[&] {
                             build();
                             quality.set();
                         },
                         between, 300});
    }
    // With sleep, islands fall asleep and wake again: every way puts the
    // same particles to sleep, and wakes them, at the same steps.
    SCOPED_TRACE("every setting and sleep");
    int32_t asleep = 0;
    bool fellasleep = false, woke = false;
    expectsameworld({[&] {
                         build();
                         everysetting.set();
                         physics::sleepislands = 1;
                         physics::sleepsteps = 5;
                         physics::sleepspeed = 0.05f;
                         asleep = 0;
                         fellasleep = woke = false;
                     },
                     between, 300,
                     [&] {
                         fellasleep = fellasleep || sleepingparticles() > asleep;
                         woke = woke || sleepingparticles() < asleep;
                         asleep = sleepingparticles();
                         return std::vector<uint32_t>{static_cast<uint32_t>(asleep)};
                     },
                     [&] {
                         EXPECT_TRUE(fellasleep);
                         EXPECT_TRUE(woke);
                     }});
}

// Fast small particles through a comb of close segments: a crossing puts a
// particle back by more than a grid cell, and the segments after it must then
// come from the cell it landed in. Swept, a particle's way from the step's
// start crosses cells too.
TEST_P(Agreement, FastParticlesThroughACombOfSegments) {
    Sequence random(777);
    const auto build = [&] {
        random = Sequence(777);
        setbounds(-400, -400, 800, 800);
        setactivearea(-400, -400, 800, 800);
        gravityy = 0.3f;
        for (int k = 0; k < 30; ++k) {  // bottom to top: lower rungs come first
            const float y = 300.0f - 12.0f * k;
            Polyseg::Create(-350, y, 350, y + random.between(-5, 5), 0.01f, 0);
        }
        for (int k = 0; k < 20; ++k) {
            const float x = -300.0f + 30.0f * k;
            Polyseg::Create(x, -380, x + random.between(-10, 10), 380, 0.0f, 0);
        }
        for (int i = 0; i < 300; ++i) {
            Verlet::Create(random.between(-340, 340), random.between(-390, 290), 1.5f, 1.0f, i + 1,
                           1, random.between(-40, 40), random.between(-40, 40), 0.0f);
        }
    };
    for (const QualitySettings& quality : {written, sweptsubsteps}) {
        SCOPED_TRACE(quality.name);
        expectsameworld({[&] {
                             build();
                             quality.set();
                         },
                         [](int) {}, 200});
    }
}

// A particle type whose update moves its neighbours, links that break with
// images riding on them, contact records the application makes after each
// step and applies before the next, collision areas whose reports it
// compares, and records of every kind added and taken out between steps.
TEST_P(Agreement, AnApplicationsOwnParticlesAndRecords) {
    solvertests::ApplicationScene application;
    expectsameworld({.build = [&] { application.build(); },
                     .between = [&](int step) { application.between(step); },
                     .steps = 250,
                     .after = [&] { return application.after(); },
                     .acted = [&] { application.expecteverypartacted(); },
                     .hooks = application.hooks()});
}

// A particle whose position is not finite when the pass starts can be given
// one by its clamp; from then on it is a partner like any other.
TEST(BroadphaseEquivalence, AParticleClampedBackFromInfinityIsAPartner) {
    struct Case {
        const char* start;
        float x;
        float y;
        float partnerx;  // the partner sits 5 above where the clamp puts it
        float endx;      // both end on this vertical line, or stay where they were
        bool touches;
    };
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const Case c : {Case{"X = +inf", inf, 203.0f, 395.0f, 395.0f, true},
                         Case{"X = -inf", -inf, 203.0f, 5.0f, 5.0f, true},
                         Case{"X = NaN", nan, 203.0f, 395.0f, 395.0f, false}}) {
        for (Broadphase search : {Broadphase::direct, Broadphase::grid}) {
            SCOPED_TRACE(std::string(c.start) +
                         (search == Broadphase::grid ? ", grid" : ", direct"));
            shutdownphysics();
            initphysics();
            broadphase = search;
            gravityy = 0.0f;
            setbounds(0, 0, 400, 300);
            setactivearea(0, 0, 400, 200);  // the clamped particle stays outside
            auto a = Verlet::Create(c.x, c.y, 5, 1, 1, 1, 0, 0, 0.5f);
            auto b = Verlet::Create(c.partnerx, 198, 5, 1, 2, 1, 0, 0, 0.5f);
            updateverlets();
            EXPECT_EQ(b->X, c.partnerx);
            if (c.touches) {
                EXPECT_EQ(a->X, c.endx);
                EXPECT_EQ(a->Y, 204.5f);
                EXPECT_EQ(b->Y, 193.0f);
                EXPECT_EQ(a->fricap, 0.5f);
                EXPECT_EQ(b->fricap, 0.5f);
            } else {
                EXPECT_TRUE(std::isnan(a->X));
                EXPECT_EQ(b->Y, 198.0f);
                EXPECT_EQ(b->fricap, 1.0f);
            }
        }
    }
    shutdownphysics();
}

// Particles starting at infinities and NaNs beside a pile, over many steps.
// The clamp brings most back to the edge of the bounds, just outside the
// active area, where a partner registered after each one touches it.
TEST_P(Agreement, ParticlesStartingNotFinite) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const auto build = [&] {
        scenes::buildrain(400);
        setactivearea(boundsleft + 4, boundstop + 4, boundsright - boundsleft - 8,
                      boundsbottom - boundstop - 8);
        const float left = static_cast<float>(boundsleft), right = static_cast<float>(boundsright);
        const float top = static_cast<float>(boundstop), bottom = static_cast<float>(boundsbottom);
        const float middlex = (left + right) / 2, middley = (top + bottom) / 2;
        struct Start {
            float x, y;                // where the particle starts
            float partnerx, partnery;  // 5 inward of where its clamp puts it
        };
        const Start starts[] = {{inf, middley, right - 8, middley},
                                {-inf, middley, left + 8, middley},
                                {middlex, inf, middlex, bottom - 8},
                                {middlex, -inf, middlex, top + 8},
                                {inf, -inf, right - 7, top + 6},
                                {nan, middley, right - 8, middley + 20},
                                {middlex + 20, nan, middlex + 20, bottom - 8}};
        int32_t id = 1000000;
        for (const Start& start : starts) {
            Verlet::Create(start.x, start.y, 3, 0.1f, id, 1, 0, 0, 0.1f);
            Verlet::Create(start.partnerx, start.partnery, 3, 0.1f, id + 1, 1, 0, 0, 0.1f);
            id += 2;
        }
    };
    expectsameworld({build, [](int) {}, 150});
}

INSTANTIATE_TEST_SUITE_P(GridAndDirect, Agreement, testing::Values(searches),
                         [](const auto&) { return "searches"; });
INSTANTIATE_TEST_SUITE_P(ParallelOnAnyThreads, Agreement, testing::Values(threadcounts),
                         [](const auto&) { return "threads"; });
