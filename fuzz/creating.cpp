// World coordinates are read around the recording backend's window.
#include <cmath>

#include "operations.h"

namespace fuzz {

using namespace physics;

void createverlet(Expected& expected, ByteSource& in) {
    const auto [x, y] = in.reals<2>(-1000.0f, 2000.0f);
    const float radius = in.real(0.0f, 40.0f);
    const float mass = std::fabs(in.real(0.0f, 100000.0f));
    const std::int32_t id = in.integer(-2, 6);
    const std::int32_t active = in.integer(-1, 2);
    const auto [offsetx, offsety] = in.reals<2>(-40.0f, 40.0f);
    const float friction = in.real(0.0f, 1.0f);
    auto v = Verlet::Create(x, y, radius, mass, id, active, offsetx, offsety, friction);
    expected.verlets.push_back({v});
}

void createconstraint(Expected& expected, ByteSource& in) {
    Made<Verlet>* first = choose(expected.verlets, in);
    Made<Verlet>* second = choose(expected.verlets, in);
    if (!first || !second) return;
    const float elasticity = in.real(0.0f, 4.0f);
    const std::int32_t breakpoint = in.integer(-5, 200);
    const std::int32_t solid = in.integer(0, 2);
    const float length = in.real(-1.0f, 300.0f);
    auto c =
        Constraint::Create(first->record, second->record, elasticity, breakpoint, solid, length);
    expected.constraints.push_back({c});
    if (solid != 0) expected.solids.push_back(c);
}

void createpolyseg(Expected& expected, ByteSource& in) {
    const auto [x1, y1, x2, y2] = in.reals<4>(-1000.0f, 2000.0f);
    const float friction = in.real(0.0f, 1.0f);
    auto s = Polyseg::Create(x1, y1, x2, y2, friction, in.integer(-2, 6));
    // Its two ends are particles of their own.
    expected.verlets.push_back({s->v1});
    expected.verlets.push_back({s->v2});
    expected.polysegs.push_back({s});
}

void createexclusion(Expected& expected, ByteSource& in) {
    const auto [id1, id2] = in.integers<2>(-2, 6);
    auto entry = in.pick(2) == 0 ? IDexc::Create(id1, id2) : excludeids(id1, id2);
    expected.exclusions.push_back(entry);
    expected.exclusionlist.push_back(entry);
}

void createarea(Expected& expected, ByteSource& in) {
    const std::int32_t typ = in.integer(0, 2);
    const auto [x, y] = in.reals<2>(-1000.0f, 2000.0f);
    const std::int32_t id = in.integer(-2, 6);
    const auto [size1, size2] = in.reals<2>(0.0f, 100.0f);
    auto area = CollisionArea::Create(typ, x, y, id, size1, size2);
    expected.areas.push_back({area});
}

void createcontact(Expected& expected, ByteSource& in) {
    Made<Constraint>* c = choose(expected.constraints, in);
    Made<Verlet>* v = choose(expected.verlets, in);
    if (!c || !v) return;
    const auto [cv1x, cv1y, cv2x, cv2y, vx, vy] = in.reals<6>(-1000.0f, 2000.0f);
    expected.contacts.push_back(
        ccollide::Create(c->record, v->record, cv1x, cv1y, cv2x, cv2y, vx, vy));
}

void createimage(Expected& expected, ByteSource& in) {
    Made<Constraint>* c = choose(expected.constraints, in);
    if (!c) return;
    auto image = choosepicture(expected, in);
    const auto [r, g, b] = in.integers<3>(-10, 300);
    const float alph = in.real(-0.5f, 1.5f);
    const auto [sclx, scly] = in.reals<2>(-4.0f, 4.0f);
    const std::int32_t blendmode = in.integer(0, 6);
    const std::int32_t measurerotation = in.integer(0, 2);
    auto listed = PhysicsImage::Create(c->record, image, r, g, b, alph, sclx, scly, blendmode,
                                       measurerotation);
    expected.images.push_back(listed);
    expected.imagelist.push_back(listed);
}

}  // namespace fuzz
