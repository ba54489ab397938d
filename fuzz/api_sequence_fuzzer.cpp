// physics-fuzz: reads its input as a sequence of engine operations and checks
// after every one that the registries and lists hold exactly what the
// sequence should have left in them. libFuzzer reports any crash, sanitizer
// report or broken invariant with the input that caused it.
#include <cstddef>
#include <cstdint>
#include <iterator>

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A window's size for resetworld and the zoom centre, and a place to draw.
    static platform::RecordingBackend backend(640, 480);
    static const platform::ScopedBackend installed(backend);

    physics::shutdownphysics();
    physics::initphysics();
    Expected expected;
    expected.backend = &backend;
    expected.pictures = {blank(2, 2), blank(3, 1)};

    ByteSource in(data, size);
    while (!in.empty()) {
        operations[in.pick(std::size(operations))](expected, in);
        checkinvariants(expected);
        expected.maxdiameter = physics::maxdiameter;
    }
    physics::shutdownphysics();
    backend.clear();
    return 0;
}
