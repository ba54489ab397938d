#include "parallel/threadcount.h"

#include <algorithm>
#include <thread>

#include "physics/settings.h"

namespace physics {

namespace detail {

int32_t hardwarethreads() {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    return 1;  // a page built without shared memory has one thread
#else
    return static_cast<int32_t>(
        std::clamp(std::thread::hardware_concurrency(), 1u, static_cast<unsigned>(maxthreads)));
#endif
}

int32_t threadcount(int32_t hardware) {
    return threads > 0 ? std::min(threads, hardware) : hardware;
}

}  // namespace detail

int32_t solverthreadcount() {
    return detail::threadcount(detail::hardwarethreads());
}

}  // namespace physics
