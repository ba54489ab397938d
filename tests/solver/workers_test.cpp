// The parallel solver's workers: a job ends when its blocks are done,
// whoever ran them, so a worker held off its core holds up no job; and the
// solver starts no more threads than the machine runs at once, and says how many.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

#include <physics/physics.h>

#include "support/process_threads.h"
#include "workers/workers.h"

namespace {

using physics::detail::Workers;

// Holds every worker that wakes in it until released. A hold that outlasts
// `longest` lets its worker go and is counted: it means the jobs waited
// for a held worker, which never returns by itself.
class Holder {
public:
    void hold(int32_t) {
        std::unique_lock lock(mutex_);
        ++held_;
        changed_.notify_all();
        if (!changed_.wait_for(lock, longest, [this] { return released_; })) ++outlasted_;
    }
    // Waits until `count` holds have begun (or `longest` has passed).
    bool awaitheld(int32_t count) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, longest, [&] { return held_ >= count; });
    }
    void release() {
        const std::lock_guard lock(mutex_);
        released_ = true;
        changed_.notify_all();
    }
    int32_t outlasted() {
        const std::lock_guard lock(mutex_);
        return outlasted_;
    }

private:
    static constexpr std::chrono::seconds longest{60};
    std::mutex mutex_;
    std::condition_variable changed_;
    int32_t held_ = 0;
    int32_t outlasted_ = 0;
    bool released_ = false;
};

// Runs `jobs` jobs of `blocks` blocks; each block counts itself.
std::vector<int32_t> runjobs(Workers& workers, int32_t jobs, int32_t blocks) {
    std::vector<int32_t> runs(static_cast<size_t>(blocks), 0);
    auto count = [&runs](int32_t block) { ++runs[static_cast<size_t>(block)]; };
    for (int32_t job = 0; job < jobs; ++job) workers.run(blocks, count);
    return runs;
}

struct HeldCase {
    int32_t threads;
    int32_t held;  // workers held off their cores
    int32_t blocks;
};

class ParallelSolverWorkersHeldOff : public testing::TestWithParam<HeldCase> {};

TEST_P(ParallelSolverWorkersHeldOff, EndEachJobWithoutThemAndTakeThemBackLater) {
    const HeldCase c = GetParam();
    Holder holder;
    Workers workers(c.threads, nullptr, [&holder, &c](int32_t worker) {
        if (worker <= c.held) holder.hold(worker);
    });
    // The first job wakes every worker; the held ones stay in their hold.
    runjobs(workers, 1, c.blocks);
    ASSERT_TRUE(holder.awaitheld(c.held));

    const std::vector<int32_t> runs = runjobs(workers, 200, c.blocks);
    EXPECT_EQ(holder.outlasted(), 0) << "a job waited for a held worker";
    for (int32_t block = 0; block < c.blocks; ++block) {
        EXPECT_EQ(runs[static_cast<size_t>(block)], 200) << "block " << block;
    }

    // Let go, they take part in the jobs that follow.
    holder.release();
    const std::vector<int32_t> after = runjobs(workers, 200, c.blocks);
    for (int32_t block = 0; block < c.blocks; ++block) {
        EXPECT_EQ(after[static_cast<size_t>(block)], 200) << "block " << block;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ParallelSolverWorkersHeldOff,
                         testing::Values(HeldCase{2, 1, 64}, HeldCase{4, 2, 17},
                                         HeldCase{8, 7, 300}, HeldCase{3, 1, 9}));

// Asked for more threads than the machine runs, the solver runs as many as
// it does, as when asked for every hardware thread.
TEST(ParallelSolverThreads, NeverMoreThanTheMachineRunsWhateverIsAskedFor) {
    const auto hardware = static_cast<int32_t>(std::max(std::thread::hardware_concurrency(), 1u));
    physics::initphysics();
    for (int32_t i = 0; i < 100; ++i) physics::Verlet::Create(10.0f * i, 0, 3, 1, i, 1, 0, 0, 0);
    physics::solver = physics::Solver::parallel;
    physics::threads = 0;
    physics::stepphysics(1);
    const int32_t machine = processthreads();
    for (const int32_t asked : {physics::maxthreads, 3 * hardware, hardware + 1}) {
        physics::threads = asked;
        physics::stepphysics(1);
        EXPECT_EQ(processthreads(), machine) << "threads = " << asked;
    }
    physics::shutdownphysics();
}

// The count the engine reports is the one a step runs on: asked for none or
// for more than the machine has, every hardware thread; asked for fewer, as
// many as asked.
TEST(ParallelSolverThreads, TheCountReportedIsTheOneAStepRunsOn) {
    const auto hardware = static_cast<int32_t>(std::max(std::thread::hardware_concurrency(), 1u));
    struct Case {
        int32_t asked;
        int32_t runs;
    };
    const Case cases[] = {{0, hardware},
                          {-3, hardware},
                          {1, 1},
                          {2, std::min(2, hardware)},
                          {hardware + 1, hardware},
                          {physics::maxthreads, hardware}};
    physics::initphysics();
    for (int32_t i = 0; i < 100; ++i) physics::Verlet::Create(10.0f * i, 0, 3, 1, i, 1, 0, 0, 0);
    physics::solver = physics::Solver::parallel;
    physics::threads = 1;
    physics::stepphysics(1);
    const int32_t alone = processthreads();  // the caller runs every job itself
    for (const Case& c : cases) {
        physics::threads = c.asked;
        EXPECT_EQ(physics::solverthreadcount(), c.runs) << "threads = " << c.asked;
        physics::stepphysics(1);
        EXPECT_EQ(processthreads() - alone, physics::solverthreadcount() - 1)
            << "threads = " << c.asked;
    }
    physics::shutdownphysics();
}

}  // namespace
