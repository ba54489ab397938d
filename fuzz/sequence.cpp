/*
 * Turns an input into a run: each round reads a number, calls that entry of the table, checks the
 * invariants and records a fingerprint. The library's state is global, so a run sets up the world,
 * the pair search and the threads itself, and the Expected model follows them from there.
 */
#include "sequence.h"

#include <iterator>

namespace fuzz {

namespace {

// Stepping comes twice: it is where the records meet. A new operation goes
// at the end, so that the committed seeds' operations keep their numbers.
constexpr Operation table[] = {createverlet,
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
                               geometry,
                               askquestion,
                               changesleep};

std::shared_ptr<platform::Image> blank(int width, int height) {
    // Four bytes a pixel, each 200: the 2 by 2 picture takes 16 bytes.
    return std::make_shared<platform::Image>(
        width, height,
        std::vector<std::uint8_t>(static_cast<std::size_t>(width * height * 4), 200));
}

}  // namespace

std::span<const Operation> operations() {
    return table;
}

std::vector<std::uint64_t> runsequence(ByteSource& in, bool swapsearch) {
    // A window's size for resetworld and the zoom centre, and a place to draw.
    static platform::RecordingBackend backend(640, 480);
    static const platform::ScopedBackend installed(backend);

    // An earlier run that ended in an exception skipped its own shutdown, and initphysics alone
    // would keep that world.
    physics::shutdownphysics();
    physics::initphysics();
    Expected expected;
    expected.backend = &backend;
    expected.pictures = {blank(2, 2), blank(3, 1)};
    expected.swapsearch = swapsearch;
    physics::broadphase = search(expected, physics::Broadphase::grid);
    physics::threads = threadsfor(expected);

    std::vector<std::uint64_t> fingerprints;
    while (!in.empty()) {
        table[in.operation(std::size(table))](expected, in);
        checkinvariants(expected);
        // Updated only after the check, so that the invariants can still see the value held before
        // this operation.
        expected.maxdiameter = physics::maxdiameter;
        fingerprints.push_back(fingerprint(expected));
    }
    physics::shutdownphysics();
    backend.clear();
    return fingerprints;
}

}  // namespace fuzz
