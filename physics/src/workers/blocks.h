// A range of work cut into blocks of a fixed size, the units the workers
// share out. The cut depends on the size alone, never on the threads.
#pragma once

#include <algorithm>
#include <cstdint>

namespace physics::detail {

inline constexpr int32_t particlesperblock = 256;
inline constexpr int32_t pairsperblock = 512;

class Blocks {
public:
    Blocks(int32_t items, int32_t size) : items_(std::max(items, 0)), size_(size) {}
    int32_t count() const { return (items_ + size_ - 1) / size_; }
    int32_t begin(int32_t block) const { return block * size_; }
    int32_t end(int32_t block) const { return std::min(items_, (block + 1) * size_); }

private:
    int32_t items_;
    int32_t size_;
};

}  // namespace physics::detail
