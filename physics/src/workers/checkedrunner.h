// An application's task runner held to its contract: each task of a job run
// exactly once. A runner that skips a task or runs one twice would leave a
// world no sound runner makes, with no sign of it; one that throws would
// leave a job half done. Either way the job is finished here, each task
// once, before the fault comes out, so that a step cut short stops between
// two whole jobs and its world stays whole.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "physics/taskrunner.h"

namespace physics::detail {

class CheckedRunner {
public:
    explicit CheckedRunner(TaskRunner& runner) : runner_(runner) {}
    CheckedRunner(const CheckedRunner&) = delete;
    CheckedRunner& operator=(const CheckedRunner&) = delete;

    TaskRunner& runner() const { return runner_; }

    // Hands the job's `count` tasks to the runner, then runs on this thread
    // any it skipped. Throws the runner's own exception if it threw, and
    // std::logic_error if it skipped a task, ran one twice or named one
    // outside the job.
    void run(int32_t count, const TaskRunner::Task& job);

private:
    // The runner's call of task `task`: runs it unless it has run.
    void call(int32_t task);
    // Runs the tasks not yet run, in order; returns the first, or -1.
    int32_t finish();
    void checkcalls(int32_t skipped) const;

    TaskRunner& runner_;
    TaskRunner::Task job_{nullptr, nullptr};
    // Per task of the job: 0 not run, 1 run, 2 run and called again; room
    // for `capacity_` tasks, kept from job to job.
    std::unique_ptr<std::atomic<uint8_t>[]> calls_;
    int32_t count_ = 0;
    int32_t capacity_ = 0;
    std::atomic<bool> strayseen_{false};
    std::atomic<int32_t> stray_{0};  // a task named outside the job
};

}  // namespace physics::detail
