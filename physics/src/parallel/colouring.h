// Items that each touch two particles, split into colours: no particle is
// touched twice within a colour, so a colour's items can be solved at once.
// Items are coloured greedily in the order given, each taking the first
// colour free at both its particles, so the colours depend on that order
// alone. An item that finds no free colour, or whose particles cannot be
// named, goes to the overflow, solved on one thread after the colours.
#pragma once

#include <cstdint>
#include <vector>

namespace physics::detail {

class Colouring {
public:
    // As many as the bits of a particle's mask of the colours it is in.
    static constexpr int32_t colours = 64;
    // A particle that cannot be named by its registry position.
    static constexpr int32_t unnamed = -1;

    // Starts a colouring of items over the particles [0, particles).
    void begin(int32_t particles);
    // Colours the next item, number `item`, touching particles a and b.
    void add(int32_t item, int32_t a, int32_t b);

    // Turns every colour's items, not the overflow's, into the reverse of the
    // order added. Within a colour the order changes no result, only which
    // thread takes which items.
    void reversecolours();

    // The items of colour c, in the order added unless reversed; colour
    // `colours` is the overflow.
    const std::vector<int32_t>& items(int32_t colour) const { return items_[colour]; }

private:
    std::vector<uint64_t> used_;  // per particle: the colours it is in, a bit each
    std::vector<int32_t> items_[colours + 1];
};

}  // namespace physics::detail
