/*
 * Drives the engine's settings and the records' methods with values read from the input. Each
 * entry point except changeverlet first spends a pick on the kind of change, then reads just the
 * values that change needs, so the path taken decides how many bytes are used up. Records come
 * from the pools through choose, which gives null for an empty pool, and then nothing is changed.
 * The pools and live flags in Expected are not written here.
 */
#include <limits>

#include "operations.h"

namespace fuzz {

using namespace physics;

namespace {

// Edges and sizes of the world as the setters take them: mostly around the
// window, now and then anywhere in int32_t, where the far edges saturate.
void area(ByteSource& in, int32_t (*setter)(int32_t, int32_t, int32_t, int32_t)) {
    // An input that has run out picks 0 and so lands in this branch, where each of the four values
    // then reads as the lowest int32_t.
    if (in.pick(8) == 0) {
        const auto [x, y, w, h] = in.integers<4>(std::numeric_limits<int32_t>::min(),
                                                 std::numeric_limits<int32_t>::max());
        setter(x, y, w, h);
        return;
    }
    const auto [x, y] = in.integers<2>(-5000, 5000);
    // Sizes start at -100, so the setters also get zero and negative widths and heights.
    const auto [w, h] = in.integers<2>(-100, 10000);
    setter(x, y, w, h);
}

// Components run past 0 to 255 at both ends. The setter is a callable because the particle's and
// the image's color are member functions of different classes; each caller wraps its own in a
// lambda.
void colour(ByteSource& in, auto&& setter) {
    const auto [r, g, b] = in.integers<3>(-10, 300);
    setter(r, g, b);
}

void changeparticle(Verlet& v, Expected& expected, ByteSource& in) {
    // The count must match the switch: 0 to 19 have cases and 20 falls to the default. A case
    // added without raising the count is never reached. Raising it also changes what existing
    // inputs do, as a byte of 21 picks 0 out of 21 but 21 out of 22.
    switch (in.pick(21)) {
        case 0: {
            const auto [x, y] = in.integers<2>(-100000, 100000);
            v.setposition(x, y);
            break;
        }
        case 1: {
            const auto [dx, dy] = in.integers<2>(-1000, 1000);
            v.move(dx, dy);
            break;
        }
        case 2:
            v.hide();
            break;
        case 3:
            v.show();
            break;
        case 4:
            v.setfriction(in.real(0.0f, 1.0f));
            break;
        case 5:
            v.setmass(in.real(0.0f, 100000.0f));
            break;
        case 6:
            v.activate();
            break;
        case 7:
            v.deactivate();
            break;
        case 8:
            v.setghost();
            break;
        case 9:
            v.unghost();
            break;
        case 10:
            v.setradius(in.real(0.0f, 60.0f));
            break;
        case 11: {
            const auto [vx, vy] = in.reals<2>(-50.0f, 50.0f);
            v.setvelocity(vx, vy);
            break;
        }
        case 12: {
            const auto [vx, vy] = in.reals<2>(-50.0f, 50.0f);
            v.addvelocity(vx, vy);
            break;
        }
        case 13:
            // choosepicture can return null, so this also attaches no picture at all.
            v.attachimage(choosepicture(expected, in));
            break;
        case 14:
            v.rotate(in.real(-720.0f, 720.0f));
            break;
        case 15:
            v.setangle(in.real(-720.0f, 720.0f));
            break;
        case 16:
            v.blend(in.integer(0, 6));
            break;
        case 17:
            colour(in, [&v](int32_t r, int32_t g, int32_t b) { v.color(r, g, b); });
            break;
        case 18: {
            const auto [sx, sy] = in.reals<2>(-4.0f, 4.0f);
            v.scale(sx, sy);
            break;
        }
        case 19:
            v.alpha(in.real(-0.5f, 1.5f));
            break;
        default:
            v.active = in.integer(-1, 2);
            break;  // any value, as applications may
    }
}

void changesegment(Polyseg& s, ByteSource& in) {
    switch (in.pick(3)) {
        case 0: {
            const auto [x1, y1, x2, y2] = in.reals<4>(-1000.0f, 2000.0f);
            s.reposition(x1, y1, x2, y2);
            break;
        }
        case 1:
            // The same nine IDs, -2 to 6, that createverlet, createpolyseg, createarea and
            // createexclusion draw from, so a changed segment often matches a particle or an
            // exclusion.
            s.ChangeID(in.integer(-2, 6));
            break;
        default:
            s.setfriction(in.real(0.0f, 1.0f));
            break;
    }
}

void changeimage(PhysicsImage& p, ByteSource& in) {
    switch (in.pick(5)) {
        case 0:
            p.rotate(in.integer(-720, 720));
            break;
        case 1: {
            const auto [sx, sy] = in.reals<2>(-4.0f, 4.0f);
            p.scale(sx, sy);
            break;
        }
        case 2:
            p.alpha(in.real(-0.5f, 1.5f));
            break;
        case 3:
            p.blend(in.integer(0, 6));
            break;
        default:
            colour(in, [&p](int32_t r, int32_t g, int32_t b) { p.color(r, g, b); });
            break;
    }
}

}  // namespace

void changesetting(Expected& expected, ByteSource& in) {
    switch (in.pick(18)) {
        case 0:
            area(in, setbounds);
            break;
        case 1:
            area(in, setactivearea);
            break;
        case 2: {
            const auto [zx, zy] = in.reals<2>(-4.0f, 4.0f);
            setzoom(zx, zy);
            break;
        }
        case 3: {
            const auto [dx, dy] = in.reals<2>(-500.0f, 500.0f);
            scrollview(dx, dy);
            break;
        }
        case 4: {
            const auto [x, y] = in.reals<2>(-2000.0f, 2000.0f);
            setview(x, y);
            break;
        }
        case 5:
            // Written straight to the engine's global, with no setter in between. The range only
            // guides real(): one of its sixteen forms returns any finite float, so this value and
            // the gravities below can fall outside it.
            damping = in.real(0.0f, 1.0f);
            break;
        case 6:
            gravityx = in.real(-1.0f, 1.0f);
            break;
        case 7:
            gravityy = in.real(-1.0f, 1.0f);
            break;
        case 8:
            collisionresponse = in.real(0.0f, 1.0f);
            break;
        case 9:
            // Starts below zero so that counts of zero and less are tried too, as for
            // contactpasses and substeps.
            iterations = in.integer(-2, 30);
            break;
        case 10: {
            const auto [x, y] = in.reals<2>(-1000.0f, 2000.0f);
            zoomcentrex = x;
            zoomcentrey = y;
            break;
        }
        case 11:
            resetworld();
            break;
        case 12:
            contactpasses = in.integer(-1, 4);
            break;
        case 13:
            separatecoincident = in.pick(2);
            break;
        case 14:
            substeps = in.integer(-1, 3);
            break;
        case 15:
            sweepsegments = in.pick(2);
            break;
        case 16:
            solver = in.pick(2) == 0 ? Solver::sequential : Solver::parallel;
            break;
        default:
            // The swapped run reads the same byte but gets the other search: a pick of 0 means
            // grid in one run and direct in the other. Assigning broadphase without search() would
            // make both runs use the same one, and comparing them would then prove nothing about
            // the pair searches.
            broadphase = search(expected, in.pick(2) == 0 ? Broadphase::grid : Broadphase::direct);
            break;
    }
}

void changeverlet(Expected& expected, ByteSource& in) {
    // The live flag is not looked at, so removed particles are changed as well. With an empty pool
    // no byte is read, since choose returns before its pick.
    if (Made<Verlet>* v = choose(expected.verlets, in)) changeparticle(*v->record, expected, in);
}

// The other records' methods, on live and removed records alike.
void changeother(Expected& expected, ByteSource& in) {
    switch (in.pick(4)) {
        case 0:
            if (Made<Constraint>* c = choose(expected.constraints, in)) {
                if (in.pick(2) == 0) {
                    c->record->hide();
                } else {
                    c->record->show();
                }
            }
            break;
        case 1:
            if (Made<Polyseg>* s = choose(expected.polysegs, in)) changesegment(*s->record, in);
            break;
        case 2:
            if (Made<CollisionArea>* a = choose(expected.areas, in)) {
                const auto [size1, size2] = in.reals<2>(0.0f, 100.0f);
                a->record->resize(size1, size2);
            }
            break;
        default:
            // Images are pooled as plain shared pointers without a live flag, so p points at a
            // shared_ptr and takes two dereferences to reach the image.
            if (std::shared_ptr<PhysicsImage>* p = choose(expected.images, in))
                changeimage(**p, in);
            break;
    }
}

// A caller may set a record's references to null after making it; the passes
// and the contacts' update then pass that record over.
void dropreference(Expected& expected, ByteSource& in) {
    switch (in.pick(3)) {
        case 0:
            // Only the constraint's own reference goes; a particle in expected.verlets is still
            // owned by that pool and can be chosen again. createimage looks at both ends before it
            // measures because they may have been set to null here.
            if (Made<Constraint>* c = choose(expected.constraints, in)) {
                (in.pick(2) == 0 ? c->record->v1 : c->record->v2) = nullptr;
            }
            break;
        case 1:
            if (std::shared_ptr<ccollide>* contact = choose(expected.contacts, in)) {
                if (in.pick(2) == 0) {
                    (*contact)->c = nullptr;
                } else {
                    (*contact)->v = nullptr;
                }
            }
            break;
        default:
            if (std::shared_ptr<PhysicsImage>* image = choose(expected.images, in)) {
                (*image)->c = nullptr;
            }
            break;
    }
}

}  // namespace fuzz
