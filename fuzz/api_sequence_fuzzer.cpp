// physics-fuzz: reads its input as a sequence of engine operations and checks
// after every one that the registries and lists hold exactly what the
// sequence should have left in them. It runs every input twice, each step
// taken by the grid in one run and by the direct walk in the other, and the
// parallel solver, when the input chooses it, on one thread in one run and
// on two in the other; it requires the same bits after every operation. libFuzzer reports any
// crash, sanitizer report, broken invariant or difference with the input.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "sequence.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace fuzz;
    ByteSource given(data, size);
    const std::vector<std::uint64_t> asgiven = runsequence(given, false);
    ByteSource swapped(data, size);
    const std::vector<std::uint64_t> asswapped = runsequence(swapped, true);
    const auto [differs, _] = std::mismatch(asgiven.begin(), asgiven.end(), asswapped.begin());
    if (differs != asgiven.end()) {
        std::fprintf(stderr, "after operation %zu: ",
                     static_cast<std::size_t>(differs - asgiven.begin()) + 1);
        fail("the two runs (grid and direct search, one and two threads) left different worlds");
    }
    return 0;
}
