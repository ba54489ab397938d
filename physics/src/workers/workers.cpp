#include "workers/workers.h"

#include <algorithm>
#include <utility>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace physics::detail {

namespace {

// How long a thread polls before it sleeps: a few tens of microseconds, about
// the time between the jobs of one step, so that the jobs of a step do not
// each pay for waking the workers, and short against the time between steps.
constexpr int32_t pollsbeforesleep = 4096;

void pause() {
#if defined(__x86_64__) || defined(__i386__)
    _mm_pause();
#else
    std::this_thread::yield();
#endif
}

// Returns once `value` differs from `seen`.
template <class T>
void awaitchange(const std::atomic<T>& value, T seen) {
    for (int32_t poll = 0; poll < pollsbeforesleep; ++poll) {
        if (value.load(std::memory_order_acquire) != seen) return;
        pause();
    }
    while (value.load(std::memory_order_acquire) == seen)
        value.wait(seen, std::memory_order_acquire);
}

// A job of fewer blocks runs on the caller alone: handing a few blocks out
// costs more than a second thread gives, and far more when that thread's
// core is busy with another process (measured on the rain of 1,200, whose
// jobs are a few blocks each: docs/performance.md, "Threads under load").
constexpr int32_t blocksworthsharing = 9;

// A share's blocks from `next` up to `end`, as one word.
uint64_t sharewords(int32_t next, int32_t end) {
    return uint64_t{static_cast<uint32_t>(end)} << 32 | static_cast<uint32_t>(next);
}

}  // namespace

Workers::Workers(int32_t count, TaskRunner* runner, WakeHook onwake)
    : shares_(static_cast<size_t>(runner != nullptr ? 1 : std::max(count, 1))),
      onwake_(std::move(onwake)),
      runner_(runner != nullptr ? std::make_unique<CheckedRunner>(*runner) : nullptr) {
    for (int32_t own = 1; own < static_cast<int32_t>(shares_.size()); ++own) {
        threads_.emplace_back([this, own] { serve(own); });
    }
}

Workers::~Workers() {
    stopping_.store(true, std::memory_order_relaxed);
    generation_.fetch_add(1, std::memory_order_release);
    generation_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

void Workers::run(int32_t blocks, const TaskRunner::Task& job) {
    if (blocks <= 0) return;
    if (runner_) {
        runner_->run(blocks, job);
        return;
    }
    if (threads_.empty() || blocks < blocksworthsharing) {
        for (int32_t block = 0; block < blocks; ++block) job(block);
        return;
    }
    // The last job's blocks are all done, so every thread that read its
    // job_ has finished with it: none can be reading it as it is written.
    job_ = job;
    remaining_.store(blocks, std::memory_order_relaxed);
    const auto threads = static_cast<int32_t>(shares_.size());
    for (int32_t own = 0; own < threads; ++own) {
        const auto begin = static_cast<int32_t>(int64_t{blocks} * own / threads);
        const auto end = static_cast<int32_t>(int64_t{blocks} * (own + 1) / threads);
        shares_[own].blocks.store(sharewords(begin, end), std::memory_order_release);
    }
    generation_.fetch_add(1, std::memory_order_release);
    generation_.notify_all();
    take(0);
    // Only the blocks other threads have taken are waited for; a worker yet
    // to wake has taken none.
    for (int32_t left = remaining_.load(std::memory_order_acquire); left != 0;
         left = remaining_.load(std::memory_order_acquire)) {
        awaitchange(remaining_, left);
    }
}

void Workers::take(int32_t own) {
    const auto threads = static_cast<int32_t>(shares_.size());
    for (int32_t k = 0; k < threads; ++k) {
        Share& share = shares_[(own + k) % threads];
        for (;;) {
            // Whichever job the share was last handed out for: a block
            // taken is that job's, and its job_ is visible from here on.
            const uint64_t taken = share.blocks.fetch_add(1, std::memory_order_acq_rel);
            const auto block = static_cast<int32_t>(taken & 0xffffffffu);
            const auto end = static_cast<int32_t>(taken >> 32);
            if (block >= end) break;
            job_(block);
            if (remaining_.fetch_sub(1, std::memory_order_acq_rel) == 1) remaining_.notify_one();
        }
    }
}

void Workers::serve(int32_t own) {
    // No job is posted before the constructor returns, however late this
    // thread starts.
    uint32_t seen = 0;
    for (;;) {
        awaitchange(generation_, seen);
        seen = generation_.load(std::memory_order_acquire);
        if (stopping_.load(std::memory_order_relaxed)) return;
        if (onwake_) onwake_(own);
        take(own);
    }
}

}  // namespace physics::detail
