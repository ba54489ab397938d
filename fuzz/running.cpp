/*
 * Runs whole passes of the physics library, the input choosing which call is made and on what.
 * After a call that can change the world, the Expected model is brought into line: broken
 * constraints are marked dead, contacts are emptied, and a restart resets what belonged to the old
 * world. This has to be done before the operation returns, because the invariants are checked
 * against the model straight afterwards. Drawing and geometry change no record of the model.
 */
#include <array>

#include "operations.h"

namespace fuzz {

using namespace physics;

namespace {

// The relaxation removes the constraints it breaks; any other constraint
// missing from its registry is a fault the invariants report.
void forgetbroken(Expected& expected) {
    for (Made<Constraint>& made : expected.constraints) {
        const Constraint& c = *made.record;
        if (made.live && c.setremove != 0 && !registered(constraints, constraintcount, c)) {
            made.live = false;
        }
    }
}

template <class T>
void forget(std::vector<Made<T>>& pool) {
    // Only the flag changes and entries keep their places, so after a restart a choice of 0 can
    // still pick an old world's record.
    for (Made<T>& made : pool) made.live = false;
}

}  // namespace

void step(Expected& expected, ByteSource& in) {
    switch (in.pick(6)) {
        case 0: {
            const int32_t steps = in.integer(0, 3);
            stepphysics(steps);
            if (steps > 0) checksleepers();
            break;
        }
        case 1:
            updateverlets();
            break;
        case 2:
            relaxconstraints();
            break;
        case 3:
            collidepolysegs();
            break;
        case 4:
            // With an empty pool choose gives null and nothing is called. A removed particle can
            // come up too, since removal leaves its entry in the pool.
            if (Made<Verlet>* v = choose(expected.verlets, in)) collidewithpolysegs(*v->record);
            break;
        default:
            if (Made<Verlet>* v = choose(expected.verlets, in)) clamptobounds(*v->record);
            break;
    }
    forgetbroken(expected);
}

void applycontacts(Expected& expected, ByteSource& in) {
    if (in.pick(2) == 0) {
        ccollide::update();
    } else {
        ccollide::clear();
    }
    // The model expects no contact to be left waiting, whether they were applied or dropped.
    expected.contacts.clear();
}

// Every pass leaves the default drawing state behind it.
void draw(Expected& expected, ByteSource& in) {
    // The order gives a seed's number its meaning: 0 is drawphysics, 4 is drawphysicsimages.
    constexpr std::array<int32_t (*)(), 5> passes{drawphysics, drawconstraints, drawverlets,
                                                  drawpolysegs, drawphysicsimages};
    passes[in.pick(passes.size())]();
    if (!(expected.backend->state() == platform::DrawState{})) fail("drawing state left changed");
    expected.backend->clear();
}

// A new world, no world at all for a while, or a second initphysics, which
// changes nothing. The records of an old world live on in the pools.
void restart(Expected& expected, ByteSource& in) {
    // 0 shuts down and starts anew, 1 only shuts down, 2 only calls initphysics.
    const std::size_t choice = in.pick(3);
    if (choice != 2) {
        shutdownphysics();
        broadphase = search(expected, Broadphase::grid);  // its start value, in this run
        threads = threadsfor(expected);
        forget(expected.verlets);
        forget(expected.constraints);
        forget(expected.polysegs);
        forget(expected.areas);
        expected.solids.clear();
        expected.contacts.clear();
        expected.exclusionlist.clear();
        expected.imagelist.clear();
        expected.maxdiameter = 0;
        expected.initialised = false;
    }
    if (choice != 1) {
        initphysics();
        // This matters when 1 was chosen, an exclusion was then made without a world, and 2
        // follows: its entry must leave the list here.
        if (!expected.initialised) {
            // The lists start empty; what was listed without a world is gone.
            expected.exclusionlist.clear();
            expected.imagelist.clear();
            expected.initialised = true;
        }
    }
}

void geometry(Expected&, ByteSource& in) {
    switch (in.pick(5)) {
        case 0: {
            const auto [x1, y1, x2, y2, x3, y3, x4, y4] = in.reals<8>(-1000.0f, 2000.0f);
            segmentsintersect(x1, y1, x2, y2, x3, y3, x4, y4);
            break;
        }
        case 1: {
            const auto [ax, ay, bx, by, cx, cy] = in.reals<6>(-1000.0f, 2000.0f);
            // The bounds are not limits: a real can also be any finite float, so the radius may be
            // negative.
            const float r = in.real(0.0f, 3000.0f);
            // A line meets a circle in two points at most. The other cases drop their results.
            if (linecircle({ax, ay}, {bx, by}, {cx, cy}, r).size() > 2) fail("linecircle");
            break;
        }
        case 2: {
            const auto [cx, cy, px, py] = in.reals<4>(-1000.0f, 2000.0f);
            const float r = in.real(0.0f, 100.0f);
            pushaway(cx, cy, px, py, r);
            pushacross(cx, cy, px, py, r);
            break;
        }
        case 3: {
            const auto [ax, ay, bx, by, px, py] = in.reals<6>(-1000.0f, 2000.0f);
            raycrossesedge(ax, ay, bx, by, px, py);
            break;
        }
        default: {
            const auto polygon = in.reals<12>(-1000.0f, 2000.0f);
            const auto [px, py] = in.reals<2>(-1000.0f, 2000.0f);
            // The length runs from 0 to 12, so empty and odd-sized spans are tried as well.
            const std::size_t length = in.pick(polygon.size() + 1);
            pointinpolygon(px, py, std::span<const float>(polygon.data(), length));
            break;
        }
    }
}

}  // namespace fuzz
