// The threads of the parallel solver: the caller and count - 1 workers, who
// share out the blocks of one job at a time. A worker that finds no job soon
// after its last one sleeps until the next, so between steps no core is kept
// busy waiting.
#pragma once

#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

#include "parallel/blocks.h"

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
    void serve();

    // The job, written by the caller before it raises `generation_`.
    Call call_ = nullptr;
    void* context_ = nullptr;
    int32_t blocks_ = 0;
    std::atomic<int32_t> next_{0};
    // Workers yet to finish the current job.
    std::atomic<int32_t> working_{0};
    std::atomic<uint32_t> generation_{0};
    std::atomic<bool> stopping_{false};
    std::vector<std::thread> threads_;
};

// Calls work(begin, end) for every block of `size` items of [0, count).
template <class Work>
void inblocks(Workers& workers, int32_t count, int32_t size, Work work) {
    const Blocks blocks(count, size);
    auto each = [&](int32_t block) { work(blocks.begin(block), blocks.end(block)); };
    workers.run(blocks.count(), each);
}

}  // namespace physics::detail
