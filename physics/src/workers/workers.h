// The threads of the parallel solver: the caller and count - 1 workers, who
// share out the blocks of one job at a time. Each thread begins on its own
// share of the blocks, the same share of every job, so the particles it
// touched in one job are still in its core's cache for the next; once done it
// takes what is left of the others'. A job ends when its blocks are done,
// whoever ran them: a worker that another process has pushed off its core
// holds up no job it has not taken a block of, and when it wakes late it
// finds nothing left, or takes part in whatever job is running then. A
// worker that finds no job soon after its last one sleeps until the next, so
// between steps no core is kept busy waiting.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "physics/taskrunner.h"
#include "workers/blocks.h"
#include "workers/checkedrunner.h"

namespace physics::detail {

class Workers {
public:
    // Called by a worker each time it wakes for a job, before it takes a
    // block: how the tests hold a worker off its core.
    using WakeHook = std::function<void(int32_t worker)>;

    // `count` threads in all, the caller's included; 1 starts none. Given an
    // application's runner, every job goes to it and none starts.
    Workers(int32_t count, TaskRunner* runner, WakeHook onwake = nullptr);
    ~Workers();
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;

    int32_t count() const { return static_cast<int32_t>(threads_.size()) + 1; }
    TaskRunner* runner() const { return runner_ ? &runner_->runner() : nullptr; }

    // Calls work(block) once for every block of [0, blocks), on any of the
    // threads and in any order; returns when every call has returned. Work
    // that must not be split, or of only a few blocks, runs on the caller's
    // thread alone. Throws what
    // an application's runner throws, once the job is done (checkedrunner.h).
    template <class Work>
    void run(int32_t blocks, Work& work) {
        run(blocks, TaskRunner::Task{
                        [](void* context, int32_t block) { (*static_cast<Work*>(context))(block); },
                        &work});
    }

private:
    // A job is what an application's runner is handed: a block a task.
    void run(int32_t blocks, const TaskRunner::Task& job);
    // Takes blocks of the job running, from thread `own`'s share first,
    // until none is left.
    void take(int32_t own);
    void serve(int32_t own);

    // The blocks of one thread's share not yet taken: the next in the low 32
    // bits of one word and the share's end in the high 32, so that a thread
    // taking a block reads both as one job left them, whichever job that is.
    // On a cache line of its own so that the threads taking from their own
    // shares do not contend.
    struct alignas(64) Share {
        std::atomic<uint64_t> blocks{0};
    };

    // The job, written by the caller before it hands out the shares; read by
    // a thread once it has taken a block of it.
    TaskRunner::Task job_{nullptr, nullptr};
    std::vector<Share> shares_;
    // Blocks of the job running not yet done.
    std::atomic<int32_t> remaining_{0};
    // Raised for every job: what sleeping workers wait on.
    std::atomic<uint32_t> generation_{0};
    std::atomic<bool> stopping_{false};
    WakeHook onwake_;
    std::vector<std::thread> threads_;
    std::unique_ptr<CheckedRunner> runner_;
};

// Calls work(begin, end) for every block of `size` items of [0, count).
template <class Work>
void inblocks(Workers& workers, int32_t count, int32_t size, Work work) {
    const Blocks blocks(count, size);
    auto each = [&](int32_t block) { work(blocks.begin(block), blocks.end(block)); };
    workers.run(blocks.count(), each);
}

}  // namespace physics::detail
