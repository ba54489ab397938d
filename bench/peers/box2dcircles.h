// Box2D 2.4.1 asked the queries table's questions about the same circles:
// a world of static circles and nothing else, queried through its dynamic
// tree.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "querywork.h"

class b2World;

namespace bench::peers {

// A circle, in our units, and the registry position of the particle it is.
struct TaggedCircle {
    float x, y, radius;
    int32_t particle;
};

// The circle a ray meets first, and where along the ray (0 at its start, 1
// at its end); particle -1 when it meets none.
struct Box2dHit {
    int32_t particle = -1;
    float fraction = 0.0f;
};

class Box2dCircles {
public:
    // One fixture per circle, all on one static body at the origin, in a
    // world whose metre is our unit (so the tree's margin of 0.1 around each
    // fixture is 3 % of a radius of 3).
    explicit Box2dCircles(const std::vector<TaggedCircle>& circles);
    ~Box2dCircles();
    Box2dCircles(const Box2dCircles&) = delete;
    Box2dCircles& operator=(const Box2dCircles&) = delete;

    // b2World::RayCast with a callback that clips the ray to each hit it is
    // given, as a closest-hit query does.
    Box2dHit raycast(const Ray& ray) const;
    // b2World::QueryAABB with a callback that keeps the circles that overlap
    // or touch the box, as ours do; appends their particles in the tree's
    // order.
    void particlesinbox(const Box& box, std::vector<int32_t>& found) const;
    // b2World::QueryAABB alone: how many fixtures' boxes, grown by the
    // tree's margin, overlap the box.
    int32_t candidatesinbox(const Box& box) const;

private:
    std::unique_ptr<b2World> world_;
};

}  // namespace bench::peers
