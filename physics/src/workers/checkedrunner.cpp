/*
 * Wraps a job so that the calls an outside runner makes can be counted, completed and judged.
 * run() clears the marks and gives the runner call() in place of the job; call() claims each task
 * through an atomic mark, so calls may come from several threads. Once the runner returns or
 * throws, finish() runs the unclaimed tasks on the calling thread, and after a normal return
 * checkcalls() turns what was noted into an exception. The marks, count_ and job_ belong to one
 * job at a time.
 */
#include "workers/checkedrunner.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace physics::detail {

namespace {

constexpr uint8_t notrun = 0;
constexpr uint8_t ran = 1;
constexpr uint8_t calledagain = 2;

std::string taskof(int32_t task, int32_t count) {
    return "task " + std::to_string(task) + " of a job of " + std::to_string(count) + " tasks";
}

[[noreturn]] void refuse(const std::string& fault) {
    throw std::logic_error("physics: the task runner " + fault +
                           "; a runner calls each task of a job exactly once");
}

}  // namespace

void CheckedRunner::run(int32_t count, const TaskRunner::Task& job) {
    job_ = job;
    if (count > capacity_) {
        calls_ = std::make_unique<std::atomic<uint8_t>[]>(static_cast<size_t>(count));
        capacity_ = count;
    }
    count_ = std::max(count, 0);
    for (int32_t task = 0; task < count_; ++task)
        calls_[task].store(notrun, std::memory_order_relaxed);
    strayseen_.store(false, std::memory_order_relaxed);
    const TaskRunner::Task checked{
        [](void* context, int32_t task) { static_cast<CheckedRunner*>(context)->call(task); },
        this};
    try {
        runner_.run(count, checked);
    } catch (...) {
        // The runner's own exception goes on from here, so checkcalls() is not reached and cannot
        // replace it.
        finish();
        throw;
    }
    checkcalls(finish());
}

void CheckedRunner::call(int32_t task) {
    if (task < 0 || task >= count_) {
        stray_.store(task, std::memory_order_relaxed);
        // Pairs with the acquire load in checkcalls(): whoever sees the flag also sees the task
        // number stored before it.
        strayseen_.store(true, std::memory_order_release);
        return;
    }
    std::atomic<uint8_t>& calls = calls_[task];
    // The first call finds 0 and runs the job; a second finds 1 and leaves 2; a third swaps that 2
    // for 1, then puts 2 back.
    if (calls.exchange(ran, std::memory_order_acq_rel) == notrun) {
        job_(task);
    } else {
        calls.store(calledagain, std::memory_order_relaxed);
    }
}

int32_t CheckedRunner::finish() {
    int32_t first = -1;
    for (int32_t task = 0; task < count_; ++task) {
        if (calls_[task].load(std::memory_order_acquire) != notrun) continue;
        if (first < 0) first = task;
        calls_[task].store(ran, std::memory_order_relaxed);
        job_(task);
    }
    return first;
}

void CheckedRunner::checkcalls(int32_t skipped) const {
    if (strayseen_.load(std::memory_order_acquire)) {
        refuse("called " + taskof(stray_.load(std::memory_order_relaxed), count_) +
               ", which has no such task");
    }
    for (int32_t task = 0; task < count_; ++task) {
        if (calls_[task].load(std::memory_order_relaxed) == calledagain) {
            refuse("ran " + taskof(task, count_) + " more than once");
        }
    }
    if (skipped >= 0) refuse("returned without running " + taskof(skipped, count_));
}

}  // namespace physics::detail
