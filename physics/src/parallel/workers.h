// The threads of the parallel solver: the caller and count - 1 workers, who
// share out the blocks of one job at a time. A worker that finds no job soon
// after its last one sleeps until the next, so between steps no core is kept
// busy waiting.
#pragma once

#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

namespace physics::detail {

class Workers {
public:
    // `count` threads in all, the caller's included; 1 starts none.
    explicit Workers(int32_t count);
    ~Workers();
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;

    int32_t count() const { return static_cast<int32_t>(threads_.size()) + 1; }

    // Calls work(block) once for every block of [0, blocks), on any of the
    // threads and in any order; returns when every call has returned. Work
    // that must not be split runs on the caller's thread alone.
    template <class Work>
    void run(int32_t blocks, Work& work) {
        run(
            blocks, [](void* context, int32_t block) { (*static_cast<Work*>(context))(block); },
            &work);
    }

private:
    using Call = void (*)(void* context, int32_t block);

    void run(int32_t blocks, Call call, void* context);
    // Takes blocks of the current job until none is left.
    void take();
    void serve(std::stop_token stop);

    // The job, written by the caller before it raises `generation_`.
    Call call_ = nullptr;
    void* context_ = nullptr;
    int32_t blocks_ = 0;
    std::atomic<int32_t> next_{0};
    // Workers yet to finish the current job.
    std::atomic<int32_t> working_{0};
    std::atomic<uint32_t> generation_{0};
    std::vector<std::jthread> threads_;
};

}  // namespace physics::detail
