// The parallel solver's threads lent to the drawing layer: every band runs
// exactly once and is done when run returns; before the world's first step
// and after shutdown no thread is started for them, and an application's
// task runner, when set, is handed them as it is the step's jobs.
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include <physics/physics.h>
#include <physics/taskrunner.h>
#include "support/process_threads.h"

namespace {

constexpr int32_t bands = 16;

// The times each band ran, and the threads that ran them.
struct Ran {
    std::vector<std::atomic<int32_t>> times = std::vector<std::atomic<int32_t>>(bands);
    std::mutex mutex;
    std::set<std::thread::id> threads;
};

void runbands(Ran& ran) {
    physics::solverthreads().run(bands, [&ran](int32_t band) {
        ++ran.times[static_cast<size_t>(band)];
        const std::lock_guard lock(ran.mutex);
        ran.threads.insert(std::this_thread::get_id());
    });
    for (int32_t band = 0; band < bands; ++band) {
        EXPECT_EQ(ran.times[static_cast<size_t>(band)].load(), 1) << "band " << band;
    }
}

class SolverThreads : public testing::Test {
protected:
    void SetUp() override {
        physics::initphysics();
        for (int32_t i = 0; i < 100; ++i)
            physics::Verlet::Create(10.0f * i, 0, 3, 1, i, 1, 0, 0, 0);
        physics::solver = physics::Solver::parallel;
        physics::threads = 2;
    }
    void TearDown() override {
        physics::taskrunner = nullptr;
        physics::shutdownphysics();
    }
};

TEST_F(SolverThreads, RunOnTheCallerAloneBeforeTheFirstStepAndAfterShutdown) {
    const int32_t before = processthreads();
    Ran first;
    runbands(first);
    EXPECT_EQ(first.threads, std::set{std::this_thread::get_id()});
    EXPECT_EQ(processthreads(), before) << "threads started before any step";

    physics::stepphysics(1);
    physics::shutdownphysics();
    const int32_t aftershutdown = processthreads();
    Ran after;
    runbands(after);
    EXPECT_EQ(after.threads, std::set{std::this_thread::get_id()});
    EXPECT_EQ(processthreads(), aftershutdown) << "threads started after shutdown";
}

TEST_F(SolverThreads, RunEveryBandOnceOnTheStepsThreads) {
    physics::stepphysics(1);
    for (int round = 0; round < 50; ++round) {
        Ran ran;
        runbands(ran);
        EXPECT_LE(ran.threads.size(), 2u);
    }
}

TEST_F(SolverThreads, GoToTheApplicationsTaskRunnerWhenOneIsSet) {
    struct Counting final : physics::TaskRunner {
        void run(int32_t count, const Task& task) override {
            ++jobs;
            for (int32_t i = count - 1; i >= 0; --i) task(i);
        }
        int32_t jobs = 0;
    } runner;
    physics::taskrunner = &runner;
    physics::stepphysics(1);
    const int32_t stepjobs = runner.jobs;
    Ran ran;
    runbands(ran);
    EXPECT_EQ(runner.jobs, stepjobs + 1);
}

}  // namespace
