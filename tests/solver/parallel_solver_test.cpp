// The parallel solver beside the written one: what it keeps of the world's
// settings and snapshots, what it leaves alone, and the piles it makes. That
// its results never depend on the number of threads is shown on every
// scene of equivalence_test.cpp.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

#include <physics/physics.h>
#include <scenes/rain.h>

#include "open_world.h"

using namespace physics;

namespace {

using ParallelSolver = OpenWorld;

// An application's own threads: each job's tasks shared by three threads
// from the last task to the first, every task counted.
class OwnThreads : public TaskRunner {
public:
    void run(int32_t count, const Task& task) override {
        std::vector<std::atomic<int32_t>> calls(static_cast<size_t>(count));
        std::atomic<int32_t> next = 0;
        const auto work = [&] {
            for (int32_t k = next++; k < count; k = next++) {
                task(count - 1 - k);
                ++calls[count - 1 - k];
            }
        };
        std::thread helpers[] = {std::thread(work), std::thread(work)};
        work();
        for (std::thread& helper : helpers) helper.join();
        for (const std::atomic<int32_t>& call : calls) miscounted += call == 1 ? 0 : 1;
        ++jobs;
    }
    int jobs = 0;
    int miscounted = 0;
};

TEST_F(ParallelSolver, IsOptInAndShutdownPutsItBack) {
    EXPECT_EQ(solver, Solver::sequential);
    EXPECT_EQ(threads, 0);
    EXPECT_EQ(taskrunner, nullptr);
    solver = Solver::parallel;
    threads = 3;
    Verlet::Create(0, 0, 3, 1, 1, 1, 0, 0, 0);
    stepphysics(2);
    OwnThreads runner;
    taskrunner = &runner;
    shutdownphysics();
    EXPECT_EQ(solver, Solver::sequential);
    EXPECT_EQ(threads, 0);
    EXPECT_EQ(taskrunner, nullptr);
}

// An application's runner is handed every job and changes no bit: its
// threads take each job's tasks from the last, and the world after 30 steps
// is the one the solver's own two threads make.
TEST_F(ParallelSolver, RunsOnAnApplicationsThreadsToTheSameBits) {
    const auto rainafter30steps = [](TaskRunner* runner) {
        shutdownphysics();
        initphysics();
        scenes::buildrain(1200);
        solver = Solver::parallel;
        substeps = 5;
        threads = 2;
        taskrunner = runner;
        stepphysics(30);
        return saveworld();
    };
    const std::vector<std::uint8_t> own = rainafter30steps(nullptr);
    OwnThreads runner;
    EXPECT_EQ(rainafter30steps(&runner), own);
    EXPECT_GT(runner.jobs, 30);
    EXPECT_EQ(runner.miscounted, 0);
    taskrunner = nullptr;
}

// The solver changes results, so a snapshot holds it; the threads change
// none, so it does not.
TEST_F(ParallelSolver, ASnapshotKeepsTheSolverButNotTheThreads) {
    solver = Solver::parallel;
    threads = 3;
    const std::vector<std::uint8_t> saved = saveworld();
    shutdownphysics();
    initphysics();
    threads = 2;
    restoreworld(saved);
    EXPECT_EQ(solver, Solver::parallel);
    EXPECT_EQ(threads, 2);
}

// A crossing found by the segment pass on one thread among several would
// leave the values to whichever thread came last; the parallel solver
// leaves them as they were, the written step records its last crossing.
TEST_F(ParallelSolver, LeavesTheIntersectionValuesAlone) {
    for (const Solver chosen : {Solver::sequential, Solver::parallel}) {
        openworld();
        solver = chosen;
        threads = 2;
        intersectx = intersecty = -1.0f;
        Polyseg::Create(-100, 0, 100, 0, 0, 0);
        Verlet::Create(0, -2, 3, 1, 1, 1, 0, -4, 0);  // moving down across the segment
        stepphysics(1);
        if (chosen == Solver::sequential) {
            EXPECT_NE(intersectx, -1.0f);
        } else {
            EXPECT_EQ(intersectx, -1.0f);
            EXPECT_EQ(intersecty, -1.0f);
        }
    }
}

// A type with its own update may touch anything, so it is updated on the
// caller's thread, once a step like every other particle.
class CountingParticle : public Verlet {
public:
    int32_t update() override {
        ++updates;
        if (std::this_thread::get_id() != caller) ++elsewhere;
        return Verlet::update();
    }
    std::thread::id caller = std::this_thread::get_id();
    int updates = 0;
    int elsewhere = 0;
};

TEST_F(ParallelSolver, UpdatesADerivedTypeOnTheCallersThread) {
    solver = Solver::parallel;
    threads = 4;
    std::vector<std::shared_ptr<CountingParticle>> counted;
    for (int i = 0; i < 2000; ++i) {
        const float x = static_cast<float>(i % 100) * 8.0f;
        const float y = static_cast<float>(i / 100) * 8.0f;
        if (i % 100 == 0) {
            counted.push_back(Verlet::Create<CountingParticle>(x, y, 3, 1, i, 1, 0, 0, 0));
        } else {
            Verlet::Create(x, y, 3, 1, i, 1, 0, 0, 0);
        }
    }
    stepphysics(5);
    for (const auto& particle : counted) {
        EXPECT_EQ(particle->updates, 5);
        EXPECT_EQ(particle->elsewhere, 0);
    }
}

// A type whose update adds a particle beside it once: the new particle is
// marked and paired like any other in the same step.
class Budding : public Verlet {
public:
    int32_t update() override {
        if (!budded) Verlet::Create(X + 4.0f, Y, 3, 1, 99999, 1, 0, 0, 0);
        budded = true;
        return Verlet::update();
    }
    bool budded = false;
};

TEST_F(ParallelSolver, AnUpdateThatAddsAParticleIsTakenUp) {
    solver = Solver::parallel;
    threads = 2;
    for (int i = 0; i < 600; ++i) {
        Verlet::Create(static_cast<float>(i % 30) * 8.0f, static_cast<float>(i / 30) * 8.0f, 3, 1,
                       i, 1, 0, 0, 0);
    }
    auto budding = Verlet::Create<Budding>(400, 0, 3, 1, 1000, 1, 0, 0, 0);
    stepphysics(1);
    ASSERT_EQ(verletcount, 602);
    const Verlet& bud = *verlets[601];
    // Pushed off the particle that made it, 4 away with radii of 3.
    EXPECT_GT(std::hypot(bud.X - budding->X, bud.Y - budding->Y), 4.0);
    stepphysics(5);
    EXPECT_EQ(verletcount, 602);
}

// A type whose update moves another particle, already integrated by then:
// the move stands, on either solver.
class Shepherd : public Verlet {
public:
    int32_t update() override {
        sheep->X = sheep->OX = 50.0f;
        return Verlet::update();
    }
    std::shared_ptr<Verlet> sheep;
};

TEST_F(ParallelSolver, AnUpdateThatMovesAnotherParticleIsKept) {
    for (const Solver chosen : {Solver::sequential, Solver::parallel}) {
        openworld();
        solver = chosen;
        threads = 2;
        auto sheep = Verlet::Create(0, 0, 3, 1, 1, 1, 0, 0, 0);
        Verlet::Create(4, 0, 3, 1, 2, 1, 0, 0, 0);  // overlapping it, so the two are paired
        auto shepherd = Verlet::Create<Shepherd>(-200, 0, 3, 1, 3, 1, 0, 0, 0);
        shepherd->sheep = sheep;
        stepphysics(1);
        EXPECT_EQ(sheep->X, 50.0f) << (chosen == Solver::sequential ? "sequential" : "parallel");
    }
}

// A chain held at one end and pulled at the other by a heavy weight breaks
// where it is stretched to its break point, and the broken links leave the
// registry as the written step removes them.
TEST_F(ParallelSolver, BreaksConstraintsAndRemovesThem) {
    solver = Solver::parallel;
    threads = 2;
    gravityy = 0.5f;
    std::vector<std::shared_ptr<Verlet>> beads;
    for (int i = 0; i < 40; ++i) {
        beads.push_back(Verlet::Create(static_cast<float>(i) * 10.0f, 0, 2, i == 39 ? 500.0f : 1.0f,
                                       i, i == 0 ? 0 : 1, 0, 0, 0));
    }
    // Rigid links that break once stretched by 3.
    for (int i = 0; i + 1 < 40; ++i) Constraint::Create(beads[i], beads[i + 1], 1.0f, 3, 0, -1.0f);
    const int32_t links = constraintcount;
    stepphysics(200);
    EXPECT_LT(constraintcount, links);
    for (int32_t i = 0; i < constraintcount; ++i) {
        EXPECT_EQ(constraints[i]->index, i);
        EXPECT_EQ(constraints[i]->setremove, 0);
    }
}

struct Pile {
    double meanoverlap = 0.0;
    double deepest = 0.0;
    int coincident = 0;
    int outside = 0;
    double meanspeed = 0.0;
};

Pile pileof(const scenes::RainLayout& box) {
    Pile pile;
    int touching = 0;
    for (int32_t i = 0; i < verletcount; ++i) {
        const Verlet& a = *verlets[i];
        if (a.X < box.left || a.X > box.right || a.Y > box.floor) ++pile.outside;
        pile.meanspeed += std::hypot(a.X - a.OX, a.Y - a.OY) / verletcount;
        for (int32_t j = i + 1; j < verletcount; ++j) {
            const Verlet& b = *verlets[j];
            const double overlap = a.Siz + b.Siz - std::hypot(a.X - b.X, a.Y - b.Y);
            if (overlap <= 0.0) continue;
            ++touching;
            pile.meanoverlap += overlap;
            pile.deepest = std::max(pile.deepest, overlap);
            if (overlap > a.Siz + b.Siz - 0.1) ++pile.coincident;
        }
    }
    if (touching > 0) pile.meanoverlap /= touching;
    return pile;
}

// The rain on the parallel solver with the settings that hold a pile, after
// 660 steps: shallow overlaps, none a radius deep, none merged, none out of
// the box, and at rest.
TEST(ParallelSolverPiles, TheRainHoldsWithFiveSubSteps) {
    for (const int32_t count : {1200, 5000}) {
        SCOPED_TRACE(count);
        shutdownphysics();
        initphysics();
        scenes::buildrain(count);
        solver = Solver::parallel;
        threads = 2;
        substeps = 5;
        sweepsegments = 1;
        separatecoincident = 1;
        stepphysics(660);
        const scenes::RainLayout box = scenes::rainlayout(count);
        const Pile pile = pileof(box);
        EXPECT_LE(pile.meanoverlap, 0.3);
        EXPECT_LT(pile.deepest, box.radius);
        EXPECT_EQ(pile.coincident, 0);
        EXPECT_EQ(pile.outside, 0);
        EXPECT_LT(pile.meanspeed, 0.01);
    }
    shutdownphysics();
}

}  // namespace
