/*
 * Asks Box2D which circles a ray or a box meets. The constructor hangs one fixture per circle on a
 * single body and stores the particle's number in the fixture's user data. Each query method
 * passes the world a short-lived callback object, which reads that number back and gathers the
 * answer. Nothing steps the world, so the circles stay where they were built.
 */
#include "peers/box2dcircles.h"

#include <box2d/box2d.h>

#include <algorithm>

namespace bench::peers {

namespace {

class ClosestHit : public b2RayCastCallback {
public:
    float ReportFixture(b2Fixture* fixture, const b2Vec2&, const b2Vec2&, float fraction) override {
        hit.particle = static_cast<int32_t>(fixture->GetUserData().pointer);
        hit.fraction = fraction;
        // Returning the fraction cuts the ray off at this hit, so a later report can only be as
        // near or nearer, and the last one stored is the closest. With no report, hit keeps its
        // particle of -1.
        return fraction;
    }
    Box2dHit hit;
};

// The same test as our circletouchesbox: the circle's centre clamped to the
// box, in double.
bool touches(const b2Fixture& fixture, const Box& box) {
    // The cast holds because the constructor makes circle fixtures only.
    const auto& circle = static_cast<const b2CircleShape&>(*fixture.GetShape());
    const b2Vec2 centre = b2Mul(fixture.GetBody()->GetTransform(), circle.m_p);
    const double x = centre.x;
    const double y = centre.y;
    // A centre at x 12 beside a box that ends at 10 gives dx 2, so with dy 0 a radius of 2 still
    // touches. A centre inside the box gives 0 for both.
    const double dx = x - std::clamp(x, double{box.left}, double{box.right});
    const double dy = y - std::clamp(y, double{box.top}, double{box.bottom});
    const double radius = circle.m_radius;
    return dx * dx + dy * dy <= radius * radius;
}

class Touching : public b2QueryCallback {
public:
    Touching(const Box& box, std::vector<int32_t>& found) : box_(box), found_(found) {}
    bool ReportFixture(b2Fixture* fixture) override {
        if (touches(*fixture, box_)) {
            found_.push_back(static_cast<int32_t>(fixture->GetUserData().pointer));
        }
        // True asks for the next fixture; false would end the query at the first one.
        return true;
    }

private:
    const Box& box_;
    std::vector<int32_t>& found_;
};

class Candidates : public b2QueryCallback {
public:
    bool ReportFixture(b2Fixture*) override {
        ++count;
        return true;
    }
    int32_t count = 0;
};

b2AABB aabbof(const Box& box) {
    b2AABB aabb;
    // The lower bound takes the smaller coordinates, which are left and top, as y grows downwards.
    aabb.lowerBound.Set(box.left, box.top);
    aabb.upperBound.Set(box.right, box.bottom);
    return aabb;
}

}  // namespace

Box2dCircles::Box2dCircles(const std::vector<TaggedCircle>& circles)
    : world_(std::make_unique<b2World>(b2Vec2(0.0f, 0.0f))) {
    // A default body definition is a static body at the origin, so each circle's local centre is
    // also its world position.
    b2BodyDef holder;
    b2Body* body = world_->CreateBody(&holder);
    for (const TaggedCircle& each : circles) {
        b2CircleShape circle;
        circle.m_p.Set(each.x, each.y);
        circle.m_radius = each.radius;
        b2FixtureDef fixture;
        fixture.shape = &circle;
        fixture.userData.pointer = static_cast<uintptr_t>(each.particle);
        body->CreateFixture(&fixture);
    }
}

// Defined here, where b2World is a complete type; the header only declares that class, and
// unique_ptr needs the whole type to delete it.
Box2dCircles::~Box2dCircles() = default;

Box2dHit Box2dCircles::raycast(const Ray& ray) const {
    ClosestHit closest;
    world_->RayCast(&closest, b2Vec2(ray.x1, ray.y1), b2Vec2(ray.x2, ray.y2));
    return closest.hit;
}

void Box2dCircles::particlesinbox(const Box& box, std::vector<int32_t>& found) const {
    Touching touching(box, found);
    world_->QueryAABB(&touching, aabbof(box));
}

int32_t Box2dCircles::candidatesinbox(const Box& box) const {
    Candidates candidates;
    world_->QueryAABB(&candidates, aabbof(box));
    return candidates.count;
}

}  // namespace bench::peers
