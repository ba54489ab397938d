/*
 * Gives each item the lowest bit clear in both its particles' masks, which begin must size before
 * add indexes them.
 */
#include "colouring.h"

#include <algorithm>
#include <bit>
#include <cstddef>

namespace physics::detail {

namespace {

constexpr uint64_t everycolour = ~uint64_t{0};

}  // namespace

void Colouring::begin(int32_t particles) {
    used_.assign(static_cast<size_t>(particles), 0);
    for (std::vector<int32_t>& items : items_) items.clear();
}

void Colouring::add(int32_t item, int32_t a, int32_t b) {
    if (a != unnamed && b != unnamed) {
        const uint64_t taken = used_[a] | used_[b];
        if (taken != everycolour) {
            // Masks 0b0011 and 0b0101 give 0b0111, hence colour 3; a full mask would give 64, an
            // undefined shift below.
            const int colour = std::countr_zero(~taken);
            const uint64_t bit = uint64_t{1} << colour;
            used_[a] |= bit;
            used_[b] |= bit;
            items_[colour].push_back(item);
            return;
        }
    }
    // Overflow items set no mask bits, so they take no colour from later ones.
    items_[colours].push_back(item);
}

void Colouring::reversecolours() {
    for (int32_t colour = 0; colour < colours; ++colour) {
        std::reverse(items_[colour].begin(), items_[colour].end());
    }
}

}  // namespace physics::detail
