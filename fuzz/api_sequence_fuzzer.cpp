// physics-fuzz: reads its input as a sequence of engine operations and checks
// after every one that the registries and lists hold exactly what the
// sequence should have left in them. It runs every input twice, each step
// taken by the grid in one run and by the direct walk in the other, and
// requires the same bits after every operation. libFuzzer reports any crash,
// sanitizer report, broken invariant or difference with the input.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <vector>

#include "operations.h"

namespace {

using namespace fuzz;

// Stepping comes twice: it is where the records meet.
constexpr Operation operations[] = {createverlet,
                                    createconstraint,
                                    createpolyseg,
                                    createexclusion,
                                    createarea,
                                    createcontact,
                                    createimage,
                                    removeverlet,
                                    removeconstraint,
                                    removepolyseg,
                                    removeexclusion,
                                    removearea,
                                    removeimage,
                                    changesetting,
                                    changeverlet,
                                    changeother,
                                    dropreference,
                                    step,
                                    step,
                                    applycontacts,
                                    draw,
                                    restart,
                                    geometry};

std::shared_ptr<platform::Image> blank(int width, int height) {
    return std::make_shared<platform::Image>(
        width, height,
        std::vector<std::uint8_t>(static_cast<std::size_t>(width * height * 4), 200));
}

// Runs the input once, the pair searches as it chooses them or swapped, and
// returns the world's fingerprint after every operation.
std::vector<std::uint64_t> run(const std::uint8_t* data, std::size_t size, bool swapsearch) {
    // A window's size for resetworld and the zoom centre, and a place to draw.
    static platform::RecordingBackend backend(640, 480);
    static const platform::ScopedBackend installed(backend);

    physics::shutdownphysics();
    physics::initphysics();
    Expected expected;
    expected.backend = &backend;
    expected.pictures = {blank(2, 2), blank(3, 1)};
    expected.swapsearch = swapsearch;
    physics::broadphase = search(expected, physics::Broadphase::grid);

    std::vector<std::uint64_t> fingerprints;
    ByteSource in(data, size);
    while (!in.empty()) {
        operations[in.pick(std::size(operations))](expected, in);
        checkinvariants(expected);
        expected.maxdiameter = physics::maxdiameter;
        fingerprints.push_back(fingerprint(expected));
    }
    physics::shutdownphysics();
    backend.clear();
    return fingerprints;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint64_t> given = run(data, size, false);
    const std::vector<std::uint64_t> swapped = run(data, size, true);
    const auto [differs, _] = std::mismatch(given.begin(), given.end(), swapped.begin());
    if (differs != given.end()) {
        std::fprintf(
            stderr, "after operation %zu: ", static_cast<std::size_t>(differs - given.begin()) + 1);
        fail("the grid and the direct search left different worlds");
    }
    return 0;
}
