#include "colouring.h"

#include <cstddef>

namespace physics::detail {

namespace {

constexpr int32_t wordbits = 64;

}  // namespace

void Colouring::begin(int32_t particles) {
    words_ = (particles + wordbits - 1) / wordbits;
    taken_.assign(static_cast<size_t>(words_) * colours, 0);
    for (std::vector<int32_t>& items : items_) items.clear();
}

bool Colouring::isfree(int32_t colour, int32_t particle) const {
    const uint64_t word = taken_[static_cast<size_t>(colour) * words_ + particle / wordbits];
    return (word >> (particle % wordbits) & 1u) == 0;
}

void Colouring::take(int32_t colour, int32_t particle) {
    taken_[static_cast<size_t>(colour) * words_ + particle / wordbits] |= uint64_t{1}
                                                                          << (particle % wordbits);
}

void Colouring::add(int32_t item, int32_t a, int32_t b) {
    if (a != unnamed && b != unnamed) {
        for (int32_t colour = 0; colour < colours; ++colour) {
            if (!isfree(colour, a) || !isfree(colour, b)) continue;
            take(colour, a);
            take(colour, b);
            items_[colour].push_back(item);
            return;
        }
    }
    items_[colours].push_back(item);
}

}  // namespace physics::detail
