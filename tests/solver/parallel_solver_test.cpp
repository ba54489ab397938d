// The parallel solver beside the written one: what it keeps of the world's
// settings and snapshots, what it leaves alone, the links it removes, a run
// that switches between the two, and the piles it makes. That its results
// never depend on the number of threads is shown on every scene of
// equivalence_test.cpp.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include <physics/physics.h>
#include <scenes/rain.h>
#include <scenes/worldcheck.h>

#include "application_scene.h"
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

// Links named by their positions in `constraints` before a step: the live
// ones, the solid ones and the ones the images ride on, in the order of their
// registry or list; -1 for a link that was not live then.
struct LinkOrder {
    std::vector<int32_t> live;
    std::vector<int32_t> solid;
    std::vector<int32_t> pictured;
    bool operator==(const LinkOrder&) const = default;
};

// For failure messages, each list as its positions.
void PrintTo(const LinkOrder& order, std::ostream* out) {
    const auto list = [out](const char* name, const std::vector<int32_t>& positions) {
        *out << name << ":";
        for (const int32_t k : positions) *out << " " << k;
    };
    list("live", order.live);
    list("; solid", order.solid);
    list("; pictured", order.pictured);
}

using Links = std::vector<std::shared_ptr<Constraint>>;

Links livelinks() {
    return {constraints.begin(), constraints.begin() + constraintcount};
}

LinkOrder linkorder(const Links& before) {
    const auto position = [&before](const std::shared_ptr<Constraint>& link) {
        const auto found = std::find(before.begin(), before.end(), link);
        return found == before.end() ? -1 : static_cast<int32_t>(found - before.begin());
    };
    LinkOrder order;
    for (int32_t k = 0; k < constraintcount; ++k) order.live.push_back(position(constraints[k]));
    for (int32_t k = 0; k < solidcount; ++k) order.solid.push_back(position(solidconstraints[k]));
    for (const auto& picture : imagelist) order.pictured.push_back(position(picture->c));
    return order;
}

// What the written step makes of the world saved in `before` when exactly
// the links at `breaking` break in it: it is restored, those links are
// marked as relaxation marks a broken link, the others can no longer break,
// and one step is taken on the sequential solver.
LinkOrder writtenremoval(const std::vector<uint8_t>& before, const std::vector<int32_t>& breaking) {
    restoreworld(before);
    solver = Solver::sequential;
    const Links atstart = livelinks();
    for (const std::shared_ptr<Constraint>& link : atstart) link->breakpoint = 0.0f;
    for (const int32_t k : breaking) atstart[k]->setremove = 1;
    stepphysics(1);
    return linkorder(atstart);
}

// Two chains to break, each link's ends 10 apart, each hanging from its
// first bead with a weight on its last. The second chain's beads have IDs
// from `secondchain`, the first's from 0, so a link is named by its first
// bead's ID, which a restored world keeps. Every third link carries an image
// (every other one of those measuring its rotation) and every fourth is
// solid. The chains are made link by link together, so that their links
// alternate in the registry and a colour holds links of both.
constexpr int32_t secondchain = 1000;

void buildchains(int32_t links, float weight, int32_t breakpoint) {
    std::vector<std::shared_ptr<Verlet>> beads;
    for (const int32_t firstid : {0, secondchain}) {
        for (int32_t i = 0; i <= links; ++i) {
            beads.push_back(
                Verlet::Create(static_cast<float>(i) * 10.0f, firstid == 0 ? 0.0f : 20.0f, 2,
                               i == links ? weight : 1.0f, firstid + i, i == 0 ? 0 : 1, 0, 0, 0));
        }
    }
    for (int32_t i = 0; i < links; ++i) {
        for (const int32_t chain : {0, 1}) {
            const int32_t first = chain * (links + 1) + i;
            auto link = Constraint::Create(beads[first], beads[first + 1], 1.0f, breakpoint,
                                           i % 4 == 0 ? 1 : 0, -1.0f);
            if (i % 3 == 0) PhysicsImage::Create(link, nullptr, 255, 255, 255, 1, 1, 1, 1, i % 2);
        }
    }
}

// Stretches the first chain's live link at this place past its break point
// whatever either solver does: no rest length, and a break point below the
// length it has.
void overstretch(int32_t place) {
    for (int32_t k = 0; k < constraintcount; ++k) {
        if (constraints[k]->v1->ID != place) continue;
        constraints[k]->Length = 0.0f;
        constraints[k]->breakpoint = 1.0f;
    }
}

struct BreakingCase {
    const char* name;
    float gravity;
    float weight;        // of each chain's last bead
    int32_t breakpoint;  // every link's at the start; 0: never
    // The first chain's links overstretched before a step, by step.
    std::vector<std::pair<int, std::vector<int32_t>>> overstretched;
    int steps;
};

// Broken links leave the registry as the written step removes them: after
// every step on the parallel solver in which links broke, the same links,
// breaking in the written step from the world as it was before, leave the
// same survivors in the same registry order, the same solid links and the
// same images riding on the same links.
TEST_F(ParallelSolver, RemovesBrokenLinksAsTheWrittenStepDoes) {
    const BreakingCase cases[] = {
        {"chains pulled apart by heavy weights", 0.5f, 500.0f, 3, {}, 200},
        {"one link", 0.0f, 1.0f, 0, {{1, {7}}}, 2},
        {"every other link", 0.0f, 1.0f, 0, {{1, {1, 3, 5, 7, 9, 11, 13, 15, 17, 19}}}, 2},
        {"the last links and one near the start", 0.0f, 1.0f, 0, {{1, {19, 18, 2}}}, 2},
        {"every link",
         0.0f,
         1.0f,
         0,
         {{1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}}},
         2},
        {"a second break in a registry the first reordered",
         0.0f,
         1.0f,
         0,
         {{2, {2, 5, 9}}, {4, {0, 11, 14, 19}}},
         5}};
    for (const BreakingCase& c : cases) {
        SCOPED_TRACE(c.name);
        openworld();
        gravityy = c.gravity;
        buildchains(20, c.weight, c.breakpoint);
        solver = Solver::parallel;
        threads = 2;
        int32_t brokenlinks = 0;
        for (int step = 1; step <= c.steps; ++step) {
            for (const auto& [when, places] : c.overstretched) {
                if (when != step) continue;
                for (const int32_t place : places) overstretch(place);
            }
            const std::vector<uint8_t> before = saveworld();
            const Links atstart = livelinks();
            stepphysics(1);
            for (int32_t k = 0; k < constraintcount; ++k) {
                ASSERT_EQ(constraints[k]->index, k);
                ASSERT_EQ(constraints[k]->setremove, 0);
            }
            std::vector<int32_t> broken;
            for (int32_t k = 0; k < static_cast<int32_t>(atstart.size()); ++k) {
                if (atstart[k]->setremove != 0) broken.push_back(k);
            }
            if (broken.empty()) continue;
            brokenlinks += static_cast<int32_t>(broken.size());
            const LinkOrder parallel = linkorder(atstart);
            ASSERT_EQ(parallel.live.size() + broken.size(), atstart.size()) << "step " << step;
            const std::vector<uint8_t> after = saveworld();
            EXPECT_EQ(writtenremoval(before, broken), parallel) << "step " << step;
            restoreworld(after);
        }
        EXPECT_GT(brokenlinks, 0);
        // Where links are made to break, the others cannot.
        size_t overstretched = 0;
        for (const auto& wave : c.overstretched) overstretched += wave.second.size();
        if (overstretched > 0) {
            EXPECT_EQ(brokenlinks, static_cast<int32_t>(overstretched));
        }
    }
}

// What is wrong with the world after a step, if anything: a particle not
// finite or outside the bounds that hold it, an entry whose index is not its
// registry position, a particle the step left marked, a broken link still
// live.
std::optional<std::string> unsound() {
    if (std::optional<std::string> bad = scenes::badparticle()) return bad;
    const auto at = [](const char* what, int32_t k) { return what + std::to_string(k); };
    for (int32_t i = 0; i < verletcount; ++i) {
        if (verlets[i]->index != i) return at("a wrong index on particle ", i);
        if (verlets[i]->done != 0) return at("a mark left on particle ", i);
    }
    for (int32_t k = 0; k < constraintcount; ++k) {
        if (constraints[k]->index != k) return at("a wrong index on link ", k);
        if (constraints[k]->setremove != 0) return at("a broken link live at ", k);
    }
    for (int32_t k = 0; k < solidcount; ++k) {
        if (solidconstraints[k]->caindex != k) return at("a wrong index on solid link ", k);
    }
    for (int32_t k = 0; k < collisionareacount; ++k) {
        if (collisionareas[k]->index != k) return at("a wrong index on area ", k);
    }
    return std::nullopt;
}

// A stretch of a run: this many steps on this solver and threads.
struct Leg {
    Solver solver;
    int32_t threads;
    int steps;
};

// The application scene stepped from its build, the world checked after
// every step.
class ApplicationRun {
public:
    ApplicationRun() {
        openworld();
        scene_.build();
    }
    // Steps on the solver and threads set now.
    void steps(int count) {
        for (int k = 0; k < count; ++k) {
            ++step_;
            scene_.between(step_);
            stepphysics(1);
            scene_.after();
            if (const std::optional<std::string> fault = unsound()) {
                ADD_FAILURE() << "step " << step_ << ": " << *fault;
                return;
            }
        }
    }
    void run(const Leg& leg) {
        solver = leg.solver;
        threads = leg.threads;
        steps(leg.steps);
    }
    std::vector<uint8_t> saved() const { return saveworld(scene_.hooks()); }
    void restore(const std::vector<uint8_t>& bytes) const { restoreworld(bytes, scene_.hooks()); }

private:
    solvertests::ApplicationScene scene_;
    int step_ = 0;
};

// The world after the legs, each leg going on from the world saved and
// restored when `restoring`.
std::vector<uint8_t> runlegs(const std::vector<Leg>& legs, bool restoring) {
    ApplicationRun run;
    for (const Leg& leg : legs) {
        if (restoring) run.restore(run.saved());
        run.run(leg);
    }
    return run.saved();
}

// A run may switch solvers between any two steps, sequential to parallel
// and back, or the other way round. The world stays sound at every step,
// and the run gives the same bits whatever threads its parallel legs use. A
// switch carries nothing over from one solver to the other: the run is the
// same when each leg goes on from the world saved and restored. And its legs
// do run both solvers: it is not the run on its first solver alone.
TEST_F(ParallelSolver, SwitchesSolversBetweenStepsToTheSameBitsOnAnyThreads) {
    const auto switching = [](Solver first, int32_t threads) {
        const Solver other = first == Solver::sequential ? Solver::parallel : Solver::sequential;
        const auto on = [threads](Solver chosen) {
            return chosen == Solver::parallel ? threads : 0;
        };
        return std::vector<Leg>{
            {first, on(first), 40}, {other, on(other), 40}, {first, on(first), 40}};
    };
    for (const Solver first : {Solver::sequential, Solver::parallel}) {
        SCOPED_TRACE(first == Solver::sequential ? "sequential first" : "parallel first");
        const std::vector<uint8_t> onone = runlegs(switching(first, 1), false);
        EXPECT_EQ(runlegs(switching(first, 3), false), onone) << "on 3 threads";
        EXPECT_EQ(runlegs(switching(first, 2), true), onone) << "restored at each switch";
        EXPECT_NE(runlegs({{first, 1, 120}}, false), onone) << "on the first solver alone";
    }
}

// A snapshot holds the solver, which changes results, and not the threads,
// which change none. Restored while the other solver and other threads are
// set, the world goes on on the solver it was saved on, with the threads set,
// to the bits of the run that was never saved.
TEST_F(ParallelSolver, ASnapshotKeepsTheSolverButNotTheThreads) {
    struct Case {
        const char* name;
        Leg before;        // the run up to the snapshot
        Solver restoring;  // set when it is restored, with
        int32_t threads;   // these threads
    };
    for (const Case& c :
         {Case{"saved on sequential", {Solver::sequential, 0, 50}, Solver::parallel, 3},
          Case{"saved on parallel", {Solver::parallel, 2, 50}, Solver::sequential, 3}}) {
        SCOPED_TRACE(c.name);
        constexpr int after = 50;
        ApplicationRun straight;
        straight.run(c.before);
        straight.steps(after);
        const std::vector<uint8_t> expected = straight.saved();

        ApplicationRun saved;
        saved.run(c.before);
        const std::vector<uint8_t> bytes = saved.saved();
        solver = c.restoring;
        threads = c.threads;
        saved.restore(bytes);
        EXPECT_EQ(solver, c.before.solver);
        EXPECT_EQ(threads, c.threads);
        saved.steps(after);
        EXPECT_EQ(saved.saved(), expected);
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
