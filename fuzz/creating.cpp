// World coordinates are read around the recording backend's window. Every
// Create is also called where it must be refused (no world, a null record),
// and the refusal must be the one the engine promises, changing nothing.
#include <cmath>
#include <stdexcept>

#include "operations.h"

namespace fuzz {

using namespace physics;

namespace {

// The outcome a Create must have: noworld stands for std::logic_error, nullrecord for
// std::invalid_argument, and none for a returned record.
enum class Refusal { none, noworld, nullrecord };

// Calls `create` and checks it is refused exactly as expected. Returns the
// record, or null when it was refused.
template <class Create>
auto attempt(Refusal expected, Create create) -> decltype(create()) {
    // Exceptions of other types are not caught here, so they leave attempt and are not mistaken
    // for a refusal.
    try {
        auto record = create();
        if (expected != Refusal::none) fail("a call that should be refused was carried out");
        return record;
    } catch (const std::invalid_argument&) {
        // This handler has to come before the logic_error one, because std::invalid_argument
        // derives from std::logic_error. In the other order a null record would be reported as a
        // missing world.
        if (expected != Refusal::nullrecord) fail("refused for a null record it does not have");
    } catch (const std::logic_error&) {
        if (expected != Refusal::noworld) fail("refused for want of a world it has");
    }
    // Reached only after the expected refusal, as fail does not return. The callers test for this
    // null and leave the pools alone.
    return nullptr;
}

// Registrations need the world first, then their records.
Refusal registration(const Expected& expected, bool hasnull = false) {
    // When both reasons apply, the missing world wins: a constraint with a null end and no world
    // must give noworld.
    if (!expected.initialised) return Refusal::noworld;
    return hasnull ? Refusal::nullrecord : Refusal::none;
}

}  // namespace

void createverlet(Expected& expected, ByteSource& in) {
    // All values are read before the attempt, so a refused call uses up the same bytes as one
    // carried out, and the next operation starts at the same place in the input.
    const float x = in.real(-1000.0f, 2000.0f), y = in.real(-1000.0f, 2000.0f);
    const float radius = in.real(0.0f, 40.0f);
    // real() can return any finite float, negative ones included, while masses must be 0 or more;
    // -3.5 becomes 3.5.
    const float mass = std::fabs(in.real(0.0f, 100000.0f));
    const std::int32_t id = in.integer(-2, 6);
    const std::int32_t active = in.integer(-1, 2);
    const float offsetx = in.real(-40.0f, 40.0f), offsety = in.real(-40.0f, 40.0f);
    const float friction = in.real(0.0f, 1.0f);
    auto v = attempt(registration(expected), [&] {
        return Verlet::Create(x, y, radius, mass, id, active, offsetx, offsety, friction);
    });
    if (v) expected.verlets.push_back({v});
}

void createconstraint(Expected& expected, ByteSource& in) {
    // With three particles in the pool the pick is out of four, and 3 gives null. The two draws
    // are independent, so both ends may be the same particle.
    std::shared_ptr<Verlet> first = chooseornull(expected.verlets, in);
    std::shared_ptr<Verlet> second = chooseornull(expected.verlets, in);
    const float elasticity = in.real(0.0f, 4.0f);
    const std::int32_t breakpoint = in.integer(-5, 200);
    const std::int32_t solid = in.integer(0, 2);
    const float length = in.real(-1.0f, 300.0f);
    auto c = attempt(registration(expected, !first || !second), [&] {
        return Constraint::Create(first, second, elasticity, breakpoint, solid, length);
    });
    if (!c) return;
    expected.constraints.push_back({c});
    // Both 1 and 2 count as solid. The order of pushing matters, as checkappended compares this
    // pool with the registry entry by entry.
    if (solid != 0) expected.solids.push_back(c);
}

void createpolyseg(Expected& expected, ByteSource& in) {
    const auto ends = in.reals<4>(-1000.0f, 2000.0f);
    const float friction = in.real(0.0f, 1.0f);
    const std::int32_t id = in.integer(-2, 6);
    auto s = attempt(registration(expected), [&] {
        return Polyseg::Create(ends[0], ends[1], ends[2], ends[3], friction, id);
    });
    if (!s) return;
    // Its two ends are particles of their own.
    expected.verlets.push_back({s->v1});
    // Both ends go in as live because checklive wants as many live entries as verletcount; without
    // them the next check would abort.
    expected.verlets.push_back({s->v2});
    expected.polysegs.push_back({s});
}

void createexclusion(Expected& expected, ByteSource& in) {
    const auto [id1, id2] = in.integers<2>(-2, 6);
    // Made without attempt, since no refusal is expected here, with or without a world.
    auto entry = in.pick(2) == 0 ? IDexc::Create(id1, id2) : excludeids(id1, id2);
    expected.exclusions.push_back(entry);
    expected.exclusionlist.push_back(entry);
}

void createarea(Expected& expected, ByteSource& in) {
    const std::int32_t typ = in.integer(0, 2);
    const float x = in.real(-1000.0f, 2000.0f), y = in.real(-1000.0f, 2000.0f);
    const std::int32_t id = in.integer(-2, 6);
    const float size1 = in.real(0.0f, 100.0f), size2 = in.real(0.0f, 100.0f);
    auto area = attempt(registration(expected),
                        [&] { return CollisionArea::Create(typ, x, y, id, size1, size2); });
    if (area) expected.areas.push_back({area});
}

void createcontact(Expected& expected, ByteSource& in) {
    std::shared_ptr<Constraint> c = chooseornull(expected.constraints, in);
    std::shared_ptr<Verlet> v = chooseornull(expected.verlets, in);
    const auto to = in.reals<6>(-1000.0f, 2000.0f);  // both ends, then the particle
    // Only a missing c or v counts as null. A constraint whose own ends were dropped must still be
    // accepted.
    auto contact = attempt(registration(expected, !c || !v), [&] {
        return ccollide::Create(c, v, to[0], to[1], to[2], to[3], to[4], to[5]);
    });
    if (contact) expected.contacts.push_back(contact);
}

void createimage(Expected& expected, ByteSource& in) {
    std::shared_ptr<Constraint> c = chooseornull(expected.constraints, in);
    auto image = choosepicture(expected, in);
    const auto rgb = in.integers<3>(-10, 300);
    const float alph = in.real(-0.5f, 1.5f);
    const float sclx = in.real(-4.0f, 4.0f), scly = in.real(-4.0f, 4.0f);
    const std::int32_t blendmode = in.integer(0, 6);
    // Only 1 makes the ends matter: a constraint with v1 set to null must be refused for 1 but
    // accepted for 0 and 2.
    const std::int32_t measurerotation = in.integer(0, 2);
    // Measuring reads both ends; an image needs no world.
    const bool hasnull = !c || (measurerotation == 1 && (!c->v1 || !c->v2));
    auto listed = attempt(hasnull ? Refusal::nullrecord : Refusal::none, [&] {
        return PhysicsImage::Create(c, image, rgb[0], rgb[1], rgb[2], alph, sclx, scly, blendmode,
                                    measurerotation);
    });
    if (!listed) return;
    expected.images.push_back(listed);
    expected.imagelist.push_back(listed);
}

}  // namespace fuzz
