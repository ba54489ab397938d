#include "workers/workers.h"

#include <algorithm>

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

}  // namespace

Workers::Workers(int32_t count, TaskRunner* runner)
    : shares_(static_cast<size_t>(runner != nullptr ? 1 : std::max(count, 1))),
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
    if (threads_.empty() || blocks == 1) {
        for (int32_t block = 0; block < blocks; ++block) job(block);
        return;
    }
    job_ = job;
    const auto threads = static_cast<int32_t>(shares_.size());
    for (int32_t own = 0; own < threads; ++own) {
        Share& share = shares_[own];
        share.next.store(static_cast<int32_t>(int64_t{blocks} * own / threads),
                         std::memory_order_relaxed);
        share.end = static_cast<int32_t>(int64_t{blocks} * (own + 1) / threads);
    }
    working_.store(static_cast<int32_t>(threads_.size()), std::memory_order_relaxed);
    generation_.fetch_add(1, std::memory_order_release);
    generation_.notify_all();
    take(0);
    // Every worker takes part in every job, so none can still be reading
    // this one when the next is written.
    for (int32_t left = working_.load(std::memory_order_acquire); left != 0;
         left = working_.load(std::memory_order_acquire)) {
        awaitchange(working_, left);
    }
}

void Workers::take(int32_t own) {
    const auto threads = static_cast<int32_t>(shares_.size());
    for (int32_t k = 0; k < threads; ++k) {
        Share& share = shares_[(own + k) % threads];
        for (int32_t block = share.next.fetch_add(1, std::memory_order_relaxed); block < share.end;
             block = share.next.fetch_add(1, std::memory_order_relaxed)) {
            job_(block);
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
        take(own);
        if (working_.fetch_sub(1, std::memory_order_acq_rel) == 1) working_.notify_one();
    }
}

}  // namespace physics::detail
