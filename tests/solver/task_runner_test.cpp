// An application's task runner that fails: one that throws, as a job system
// that has shut down does, and one that breaks its contract. The step gives
// the runner's own exception, or one that names the fault, and leaves the
// world whole: every particle finite and registered where it stands,
// velocities in a step's units, and the next step runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <physics/physics.h>

#include "open_world.h"

using namespace physics;

namespace {

// A particle far from everything, flying at a known velocity: any step, cut
// short or not, leaves it within gravity's pull of this per step.
constexpr float probevx = 8.0f;
constexpr float probevy = -3.0f;

// A pile falling into a box, a hanging chain, and the probe. Enough
// particles that a job has several tasks.
std::shared_ptr<Verlet> buildworld(int32_t substepcount) {
    openworld();
    gravityy = 0.07f;
    solver = Solver::parallel;
    substeps = substepcount;
    Polyseg::Create(-200, 300, 200, 300, 0.1f, 0);
    Polyseg::Create(-200, 0, -200, 300, 0.1f, 0);
    Polyseg::Create(200, 0, 200, 300, 0.1f, 0);
    for (int i = 0; i < 1500; ++i) {
        Verlet::Create(-180.0f + 6.0f * (i % 60), 290.0f - 6.0f * (i / 60), 3, 0.1f, 1 + i, 1, 0, 0,
                       0);
    }
    std::shared_ptr<Verlet> previous = Verlet::Create(-400, -300, 3, 1, 0, 0, 0, 0, 0);
    for (int i = 1; i <= 12; ++i) {
        auto link = Verlet::Create(-400.0f + 10 * i, -300, 3, 1, 0, 1, 0, 0, 0);
        Constraint::Create(previous, link, 1, 0, 0, -1);
        previous = link;
    }
    return Verlet::Create(-800, -800, 3, 1, 0, 1, -probevx, -probevy, 0);
}

template <class T>
bool registered(const Registry<T>& registry, int32_t count, const std::shared_ptr<T>& record) {
    return record && record->index >= 0 && record->index < count &&
           registry[static_cast<size_t>(record->index)] == record;
}

// Every particle finite and at its own position, every constraint's ends
// registered, and the probe's velocity in a step's units.
void expectwhole(const Verlet& probe) {
    for (int32_t i = 0; i < verletcount; ++i) {
        const Verlet& v = *verlets[i];
        ASSERT_EQ(v.index, i);
        ASSERT_TRUE(std::isfinite(v.X) && std::isfinite(v.Y) && std::isfinite(v.OX) &&
                    std::isfinite(v.OY))
            << "particle " << i;
    }
    for (int32_t k = 0; k < constraintcount; ++k) {
        const Constraint& c = *constraints[k];
        ASSERT_EQ(c.index, k);
        ASSERT_TRUE(registered(verlets, verletcount, c.v1) &&
                    registered(verlets, verletcount, c.v2))
            << "constraint " << k;
    }
    EXPECT_NEAR(probe.X - probe.OX, probevx, 0.5f);
    EXPECT_NEAR(probe.Y - probe.OY, probevy, 0.5f);
}

struct RunnerStopped : std::runtime_error {
    RunnerStopped() : std::runtime_error("the job system has shut down") {}
};

// Runs every job's tasks in order on the caller's thread, counting the jobs;
// `misbehave` may instead do something else with job `job`.
class TestRunner : public TaskRunner {
public:
    void run(int32_t count, const Task& task) override {
        const int32_t job = jobs++;
        if (misbehave && misbehave(job, count, task)) return;
        for (int32_t k = 0; k < count; ++k) task(k);
    }
    // Returns true when it has done all it will with the job.
    std::function<bool(int32_t job, int32_t count, const Task& task)> misbehave;
    int32_t jobs = 0;
};

// How many jobs the step after `stepsbefore` runs, and the world it leaves.
struct SoundStep {
    int32_t jobs;
    std::vector<uint8_t> after;
};

constexpr int32_t stepsbefore = 2;

SoundStep soundstep(int32_t substepcount) {
    buildworld(substepcount);
    stepphysics(stepsbefore);
    TestRunner counting;
    taskrunner = &counting;
    stepphysics(1);
    taskrunner = nullptr;
    return {counting.jobs, saveworld()};
}

// A few jobs spread over the step, the first and last among them.
std::vector<int32_t> somejobs(int32_t jobs) {
    std::vector<int32_t> chosen;
    const int32_t stride = std::max(jobs / 9, 1);
    for (int32_t job = 0; job < jobs; job += stride) chosen.push_back(job);
    if (chosen.back() != jobs - 1) chosen.push_back(jobs - 1);
    return chosen;
}

struct Failure {
    const char* name;
    bool keepsfailing;  // from its job on, as a shut-down job system; else only then
    bool halfdone;      // throws having run half the job's tasks; else none
};

const Failure failures[] = {
    {"throws once", false, false},
    {"throws once, half done", false, true},
    {"throws from then on", true, false},
    {"throws from then on, half done", true, true},
};

using ParallelSolverOnAFailingRunner = OpenWorld;

TEST_F(ParallelSolverOnAFailingRunner, ItsExceptionComesOutAndTheWorldStaysWhole) {
    for (const int32_t substepcount : {1, 4}) {
        const SoundStep sound = soundstep(substepcount);
        ASSERT_GT(sound.jobs, 4);
        for (const Failure& failure : failures) {
            for (const int32_t failing : somejobs(sound.jobs)) {
                SCOPED_TRACE(std::string(failure.name) + ", substeps " +
                             std::to_string(substepcount) + ", job " + std::to_string(failing) +
                             " of " + std::to_string(sound.jobs));
                const std::shared_ptr<Verlet> probe = buildworld(substepcount);
                stepphysics(stepsbefore);
                TestRunner runner;
                runner.misbehave = [&](int32_t job, int32_t count, const TaskRunner::Task& task) {
                    if (job < failing || (job > failing && !failure.keepsfailing)) return false;
                    for (int32_t k = 0; failure.halfdone && k < count / 2; ++k) task(k);
                    throw RunnerStopped();
                };
                taskrunner = &runner;
                EXPECT_THROW(stepphysics(1), RunnerStopped);
                expectwhole(*probe);
                // The step ends after its last job anyway, which was finished.
                if (failing == sound.jobs - 1) {
                    EXPECT_EQ(saveworld(), sound.after);
                }
                if (failure.keepsfailing) taskrunner = nullptr;
                EXPECT_NO_THROW(stepphysics(3));
                expectwhole(*probe);
                taskrunner = nullptr;
            }
        }
    }
}

// A runner that skips a task, runs one twice or names one outside the job
// would leave another world than a sound one, with no sign of it. The job is
// finished each task once, and the fault comes out as an exception that
// names it; in the step's last job, the world is the sound step's.
struct Breach {
    const char* name;
    std::function<void(int32_t count, const TaskRunner::Task& task)> run;
    std::string says;
};

TEST_F(ParallelSolverOnAFailingRunner, ABrokenContractIsNamedAndTheJobStillDone) {
    const Breach breaches[] = {
        {"skips a task",
         [](int32_t count, const TaskRunner::Task& task) {
             for (int32_t k = 1; k < count; ++k) task(k);
         },
         "returned without running task 0 of a job of "},
        {"runs a task twice",
         [](int32_t count, const TaskRunner::Task& task) {
             for (int32_t k = 0; k < count; ++k) task(k);
             task(count - 1);
         },
         " more than once"},
        {"names a task past the job",
         [](int32_t count, const TaskRunner::Task& task) {
             for (int32_t k = 0; k <= count; ++k) task(k);
         },
         ", which has no such task"},
        {"names a negative task",
         [](int32_t count, const TaskRunner::Task& task) {
             task(-1);
             for (int32_t k = 0; k < count; ++k) task(k);
         },
         "called task -1 of a job of "},
    };
    for (const int32_t substepcount : {1, 4}) {
        const SoundStep sound = soundstep(substepcount);
        for (const Breach& breach : breaches) {
            for (const int32_t breaking : {0, sound.jobs / 2, sound.jobs - 1}) {
                SCOPED_TRACE(std::string(breach.name) + ", substeps " +
                             std::to_string(substepcount) + ", job " + std::to_string(breaking));
                const std::shared_ptr<Verlet> probe = buildworld(substepcount);
                stepphysics(stepsbefore);
                TestRunner runner;
                runner.misbehave = [&](int32_t job, int32_t count, const TaskRunner::Task& task) {
                    if (job != breaking) return false;
                    breach.run(count, task);
                    return true;
                };
                taskrunner = &runner;
                try {
                    stepphysics(1);
                    ADD_FAILURE() << "no exception";
                } catch (const std::logic_error& fault) {
                    EXPECT_NE(std::string(fault.what()).find(breach.says), std::string::npos)
                        << fault.what();
                }
                expectwhole(*probe);
                if (breaking == sound.jobs - 1) {
                    EXPECT_EQ(saveworld(), sound.after);
                }
                EXPECT_NO_THROW(stepphysics(2));
                taskrunner = nullptr;
            }
        }
    }
}

}  // namespace
