/*
 * Works out, from the coordinates alone, whether and where circles, boxes, rays and segments meet;
 * no state is kept between calls. The two ray tests find the fraction of the ray travelled and a
 * unit normal facing back against it, then share one helper that turns these into a meeting. The
 * touch tests count bare contact as touching. A ray must have passed isray before it reaches the
 * circle test, which divides by its squared length.
 */
#include "query/shapes.h"

#include <algorithm>
#include <cmath>

namespace physics::detail {

namespace {

// A normal's zero components come out as +0, never -0.
Meeting meeting(const Line& ray, double t, double normalx, double normaly) {
    const double dx = static_cast<double>(ray.x2) - ray.x1;
    const double dy = static_cast<double>(ray.y2) - ray.y1;
    // The fraction is narrowed to float here and later ranked as that float, so two meetings whose
    // t rounds alike are a tie.
    return {static_cast<float>(ray.x1 + t * dx), static_cast<float>(ray.y1 + t * dy),
            static_cast<float>(normalx + 0.0), static_cast<float>(normaly + 0.0),
            static_cast<float>(t)};
}

double squared(double x, double y) {
    return x * x + y * y;
}

}  // namespace

bool iscircle(const Circle& circle) {
    return std::isfinite(circle.x) && std::isfinite(circle.y) && std::isfinite(circle.radius) &&
           circle.radius >= 0.0f;
}

bool isray(const Line& ray) {
    const bool finite = std::isfinite(ray.x1) && std::isfinite(ray.y1) && std::isfinite(ray.x2) &&
                        std::isfinite(ray.y2);
    // Unequal ends keep the squared length above zero, however close they lie.
    return finite && (ray.x1 != ray.x2 || ray.y1 != ray.y2);
}

std::optional<Box> boxbetween(float x1, float y1, float x2, float y2) {
    // With a NaN, std::min and std::max answer by argument order. Infinite corners pass and make
    // an unbounded box.
    if (std::isnan(x1) || std::isnan(y1) || std::isnan(x2) || std::isnan(y2)) return std::nullopt;
    return Box{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

// Takes the smaller root, where the line enters the circle. A ray from (0, 0) to (10, 0) and a
// circle of radius 1 at (5, 0) give towards -50, length 100 and discriminant 100, so t = (50 - 10)
// / 100 = 0.4, at (4, 0) with normal (-1, 0).
std::optional<Meeting> raymeetscircle(const Line& ray, const Circle& circle) {
    const double dx = static_cast<double>(ray.x2) - ray.x1;
    const double dy = static_cast<double>(ray.y2) - ray.y1;
    const double mx = static_cast<double>(ray.x1) - circle.x;
    const double my = static_cast<double>(ray.y1) - circle.y;
    const double radius = circle.radius;
    // Outside the circle, and heading towards its centre.
    const double outside = squared(mx, my) - radius * radius;
    const double towards = mx * dx + my * dy;
    // A start on the edge or inside meets nothing. The negated comparisons turn NaN away too.
    if (!(outside > 0.0) || !(towards < 0.0)) return std::nullopt;
    const double length = squared(dx, dy);
    // The discriminant from the point of the line nearest the centre, not as
    // the difference of two squares, which on a long ray rounds away how far
    // off the line the circle lies and meets circles the ray passes by.
    const double nearest = towards / length;
    const double discriminant =
        length * (radius * radius - squared(mx - nearest * dx, my - nearest * dy));
    if (!(discriminant >= 0.0)) return std::nullopt;
    const double t = (-towards - std::sqrt(discriminant)) / length;
    if (!(t >= 0.0 && t <= 1.0)) return std::nullopt;
    const double nx = mx + t * dx;
    const double ny = my + t * dy;
    const double distance = std::sqrt(squared(nx, ny));
    // A circle of no radius has no edge to face: the ray's own way, back.
    if (distance > 0.0) return meeting(ray, t, nx / distance, ny / distance);
    const double along = std::sqrt(length);
    return meeting(ray, t, -dx / along, -dy / along);
}

std::optional<Meeting> raymeetssegment(const Line& ray, const Line& segment) {
    const double dx = static_cast<double>(ray.x2) - ray.x1;
    const double dy = static_cast<double>(ray.y2) - ray.y1;
    const double ex = static_cast<double>(segment.x2) - segment.x1;
    const double ey = static_cast<double>(segment.y2) - segment.y1;
    const double across = dx * ey - dy * ex;
    // Zero for parallel lines and for a segment that is a point, so the segment's length below is
    // never zero.
    if (!(across != 0.0) || !std::isfinite(across)) return std::nullopt;
    const double wx = static_cast<double>(segment.x1) - ray.x1;
    const double wy = static_cast<double>(segment.y1) - ray.y1;
    // t runs along the ray and s along the segment. A ray from (0, 0) to (10, 0) and a segment
    // from (4, -2) to (4, 2) give across 40, t = 16 / 40 = 0.4 and s = 20 / 40 = 0.5.
    const double t = (wx * ey - wy * ex) / across;
    const double s = (wx * dy - wy * dx) / across;
    if (!(t >= 0.0 && t <= 1.0 && s >= 0.0 && s <= 1.0)) return std::nullopt;
    const double length = std::sqrt(squared(ex, ey));
    double nx = -ey / length;
    double ny = ex / length;
    // Either side of the segment can be hit, so the normal is turned to oppose the ray.
    if (nx * dx + ny * dy > 0.0) {
        nx = -nx;
        ny = -ny;
    }
    return meeting(ray, t, nx, ny);
}

bool circletouchesbox(const Circle& circle, const Box& box) {
    const double nearestx = std::clamp(static_cast<double>(circle.x), box.left, box.right);
    const double nearesty = std::clamp(static_cast<double>(circle.y), box.top, box.bottom);
    // Squaring drops the radius's sign, so a negative radius has to be refused before this test.
    const double radius = circle.radius;
    return squared(circle.x - nearestx, circle.y - nearesty) <= radius * radius;
}

bool circletouchescircle(const Circle& circle, const Circle& other) {
    const double reach = static_cast<double>(circle.radius) + other.radius;
    return squared(static_cast<double>(circle.x) - other.x,
                   static_cast<double>(circle.y) - other.y) <= reach * reach;
}

// Clips the segment to the box, one side at a time (Liang and Barsky).
bool segmenttouchesbox(const Line& segment, const Box& box) {
    const double dx = static_cast<double>(segment.x2) - segment.x1;
    const double dy = static_cast<double>(segment.y2) - segment.y1;
    double enter = 0.0;
    double leave = 1.0;
    // Going from x = -5 to 5 against a box from 0 to 4, the left side gives -5 / -10, so enter is
    // 0.5, and the right side 9 / 10, so leave is 0.9: they overlap, and the segment touches.
    const auto side = [&](double towards, double room) {
        if (towards == 0.0) return room >= 0.0;
        const double t = room / towards;
        if (towards < 0.0) {
            enter = std::max(enter, t);
        } else {
            leave = std::min(leave, t);
        }
        // std::max and std::min above keep their first argument when t is NaN, so it must be
        // refused here.
        return !std::isnan(t);
    };
    return side(-dx, segment.x1 - box.left) && side(dx, box.right - segment.x1) &&
           side(-dy, segment.y1 - box.top) && side(dy, box.bottom - segment.y1) && enter <= leave;
}

bool segmenttouchescircle(const Line& segment, const Circle& circle) {
    const double ex = static_cast<double>(segment.x2) - segment.x1;
    const double ey = static_cast<double>(segment.y2) - segment.y1;
    const double wx = static_cast<double>(circle.x) - segment.x1;
    const double wy = static_cast<double>(circle.y) - segment.y1;
    const double length = squared(ex, ey);
    // Clamping measures from an end when the centre lies past it; a segment of no length is
    // measured from its one point.
    const double t = length > 0.0 ? std::clamp((wx * ex + wy * ey) / length, 0.0, 1.0) : 0.0;
    const double radius = circle.radius;
    return squared(wx - t * ex, wy - t * ey) <= radius * radius;
}

// Measured to the edge, so a circle of radius 8 centred 10 away (gap 2) is nearer than one of
// radius 1 centred 5 away (gap 4).
double gap(const Circle& circle, double x, double y) {
    return std::sqrt(squared(circle.x - x, circle.y - y)) - circle.radius;
}

}  // namespace physics::detail
