// Questions to the world, each asked of a query on the grid and of one by the
// plain scan, both reading the world as it stands. Their answers must be the
// same to the bit and in the same order, name only registered records (lists
// in registry order), and be empty where the input is bad; asking must change
// nothing in the world.
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include <platform/bitcast.h>

#include "operations.h"

namespace fuzz {

using namespace physics;

namespace {

void require(bool holds, const char* what) {
    if (!holds) fail(what);
}

// A coordinate or a length as a question reads it: mostly a finite one, now
// and then one that is not a number or infinite.
float value(ByteSource& in, float low, float high) {
    switch (in.pick(16)) {
        case 1:
            return std::numeric_limits<float>::quiet_NaN();
        case 2:
            return std::numeric_limits<float>::infinity();
        case 3:
            return -std::numeric_limits<float>::infinity();
        default:
            return in.real(low, high);
    }
}

struct Point {
    float x;
    float y;
};

// A point anywhere, or near a particle made so far, live or not, where
// touches and grazes are likely.
Point point(Expected& expected, ByteSource& in) {
    if (in.pick(2) == 1) {
        if (const Made<Verlet>* v = choose(expected.verlets, in)) {
            const auto [dx, dy] = in.reals<2>(-50.0f, 50.0f);
            return {v->record->X + dx, v->record->Y + dy};
        }
    }
    const float x = value(in, -1000.0f, 2000.0f);
    return {x, value(in, -1000.0f, 2000.0f)};
}

// The filter's ID, now and then, and which kinds it leaves out, a bit each
// (particles 1, segments 2, ghosts 4, inactive 8, hidden 16), so that
// zeros see everything.
QueryFilter filter(ByteSource& in) {
    QueryFilter chosen;
    if (in.pick(2) == 1) chosen.id = in.integer(-2, 6);
    const std::size_t leftout = in.pick(32);
    chosen.particles = (leftout & 1) == 0;
    chosen.segments = (leftout & 2) == 0;
    chosen.ghosts = (leftout & 4) == 0;
    chosen.inactive = (leftout & 8) == 0;
    chosen.hidden = (leftout & 16) == 0;
    return chosen;
}

struct Ray {
    Point from;
    Point to;

    // What the queries answer with nothing.
    bool bad() const {
        const bool finite = std::isfinite(from.x) && std::isfinite(from.y) && std::isfinite(to.x) &&
                            std::isfinite(to.y);
        return !finite || (from.x == to.x && from.y == to.y);
    }
};

// A ray between two points, of no length, or along a row or a column, where
// it runs down the grid's cell edges.
Ray ray(Expected& expected, ByteSource& in) {
    const Point from = point(expected, in);
    switch (in.pick(4)) {
        case 1:
            return {from, from};
        case 2:
            return {from, {from.x, value(in, -1000.0f, 2000.0f)}};
        case 3:
            return {from, {value(in, -1000.0f, 2000.0f), from.y}};
        default:
            return {from, point(expected, in)};
    }
}

// A box's corners in either order; bad when one is not a number.
struct Box {
    Point corner;
    Point other;

    bool bad() const {
        return std::isnan(corner.x) || std::isnan(corner.y) || std::isnan(other.x) ||
               std::isnan(other.y);
    }
};

// A circle or the nearest particle's reach; bad when the centre is not a
// number, or the radius is negative or not a number.
struct Circle {
    Point centre;
    float radius;

    bool bad() const { return std::isnan(centre.x) || std::isnan(centre.y) || !(radius >= 0.0f); }
};

Circle circle(Expected& expected, ByteSource& in, float reach) {
    const Point centre = point(expected, in);
    return {centre, value(in, -50.0f, reach)};
}

// A ray hit as the record it names and the bits of its numbers, which must
// name one registered record.
struct Hit {
    const void* record;
    std::array<std::uint32_t, 5> bits;
    bool operator==(const Hit&) const = default;
};

Hit hitof(const RayHit& hit) {
    require((hit.particle == nullptr) != (hit.segment == nullptr),
            "a ray hit names no record, or two");
    require(hit.particle ? registered(verlets, verletcount, *hit.particle)
                         : registered(polysegs, polysegcount, *hit.segment),
            "a ray hit names a record that is not registered");
    const auto bits = [](float value) { return platform::bitcast<std::uint32_t>(value); };
    return {hit.particle ? static_cast<const void*>(hit.particle.get()) : hit.segment.get(),
            {bits(hit.x), bits(hit.y), bits(hit.normalx), bits(hit.normaly), bits(hit.fraction)}};
}

std::optional<Hit> hitof(const std::optional<RayHit>& hit) {
    if (!hit) return std::nullopt;
    return hitof(*hit);
}

// The first `wanted` hits, or every hit for 0, with the count of calls the
// query says it made.
struct Hits {
    std::vector<Hit> hits;
    std::int32_t calls;
    bool operator==(const Hits&) const = default;
};

Hits everyhit(const WorldQuery& query, const Ray& r, const QueryFilter& filter,
              std::size_t wanted) {
    Hits met{{}, 0};
    met.calls = query.raycastall(
        r.from.x, r.from.y, r.to.x, r.to.y,
        [&](const RayHit& hit) {
            met.hits.push_back(hitof(hit));
            return wanted == 0 || met.hits.size() < wanted;
        },
        filter);
    require(met.calls == static_cast<std::int32_t>(met.hits.size()),
            "raycastall counts other calls than it made");
    return met;
}

// Registered records, each after the one before in its registry.
template <class T>
void requirelisted(const std::vector<std::shared_ptr<T>>& records, const Registry<T>& registry,
                   std::int32_t count) {
    std::int32_t before = -1;
    for (const std::shared_ptr<T>& record : records) {
        require(record != nullptr && registered(registry, count, *record),
                "a query answers with a record that is not registered");
        require(record->index > before, "a query's answer is out of registry order");
        before = record->index;
    }
}

// The same answer from both searches, and none for bad input.
template <class T>
void requiresame(const std::vector<std::shared_ptr<T>>& grid,
                 const std::vector<std::shared_ptr<T>>& scan, const Registry<T>& registry,
                 std::int32_t count, bool bad) {
    requirelisted(grid, registry, count);
    requirelisted(scan, registry, count);
    require(grid == scan, "the grid and the plain scan answer differently");
    require(!bad || grid.empty(), "a query answers bad input");
}

enum Question : std::size_t {
    firsthit,
    everyhitof,
    particlesinbox,
    particlesincircle,
    segmentsinbox,
    segmentsincircle,
    nearestparticle,
    questions
};

void ask(Question question, const WorldQuery& grid, const WorldQuery& scan, const QueryFilter& only,
         Expected& expected, ByteSource& in) {
    switch (question) {
        case firsthit: {
            const Ray r = ray(expected, in);
            const auto hit = hitof(grid.raycast(r.from.x, r.from.y, r.to.x, r.to.y, only));
            require(hit == hitof(scan.raycast(r.from.x, r.from.y, r.to.x, r.to.y, only)),
                    "the grid and the plain scan meet a ray differently");
            require(!r.bad() || !hit, "a bad ray meets something");
            break;
        }
        case everyhitof: {
            const std::size_t wanted = in.pick(8);
            const Ray r = ray(expected, in);
            const Hits met = everyhit(grid, r, only, wanted);
            require(met == everyhit(scan, r, only, wanted),
                    "the grid and the plain scan list a ray's hits differently");
            require(!r.bad() || met.hits.empty(), "a bad ray meets something");
            const auto first = hitof(grid.raycast(r.from.x, r.from.y, r.to.x, r.to.y, only));
            require(met.hits.empty() ? !first : first == met.hits.front(),
                    "raycastall's first hit is not raycast's");
            break;
        }
        case particlesinbox:
        case segmentsinbox: {
            const Point corner = point(expected, in);
            const Box b{corner, point(expected, in)};
            const auto [x1, y1] = b.corner;
            const auto [x2, y2] = b.other;
            if (question == particlesinbox) {
                requiresame(grid.particlesinbox(x1, y1, x2, y2, only),
                            scan.particlesinbox(x1, y1, x2, y2, only), verlets, verletcount,
                            b.bad());
            } else {
                requiresame(grid.segmentsinbox(x1, y1, x2, y2, only),
                            scan.segmentsinbox(x1, y1, x2, y2, only), polysegs, polysegcount,
                            b.bad());
            }
            break;
        }
        case particlesincircle:
        case segmentsincircle: {
            const Circle c = circle(expected, in, 400.0f);
            const auto [x, y] = c.centre;
            if (question == particlesincircle) {
                requiresame(grid.particlesincircle(x, y, c.radius, only),
                            scan.particlesincircle(x, y, c.radius, only), verlets, verletcount,
                            c.bad());
            } else {
                requiresame(grid.segmentsincircle(x, y, c.radius, only),
                            scan.segmentsincircle(x, y, c.radius, only), polysegs, polysegcount,
                            c.bad());
            }
            break;
        }
        default: {
            const Circle reach = circle(expected, in, 2000.0f);
            const auto [x, y] = reach.centre;
            const std::shared_ptr<Verlet> nearest = grid.nearestparticle(x, y, reach.radius, only);
            require(nearest == scan.nearestparticle(x, y, reach.radius, only),
                    "the grid and the plain scan find different nearest particles");
            require(!nearest || registered(verlets, verletcount, *nearest),
                    "the nearest particle is not registered");
            require(!reach.bad() || !nearest, "a bad reach finds a particle");
            break;
        }
    }
}

}  // namespace

void askquestion(Expected& expected, ByteSource& in) {
    const std::uint64_t before = fingerprint(expected);
    const auto question = static_cast<Question>(in.pick(questions));
    // The grid's query made now, or the one kept from an earlier question
    // read again, whose grid was shaped for another world.
    if (in.pick(2) == 0 || !expected.keptquery) {
        expected.keptquery.emplace(Broadphase::grid);
    } else {
        expected.keptquery->update();
    }
    const WorldQuery scan(Broadphase::direct);
    const QueryFilter only = filter(in);
    ask(question, *expected.keptquery, scan, only, expected, in);
    require(fingerprint(expected) == before, "asking a query changed the world");
}

}  // namespace fuzz
