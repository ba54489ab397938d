// What a query asks of one particle or one segment. Both searches ask every
// candidate these same questions, so they give the same answers to the bit;
// the grid only asks fewer. Arithmetic in double, from the float fields.
#pragma once

#include <cstdint>
#include <optional>

namespace physics::detail {

struct Circle {
    float x;
    float y;
    float radius;
};

struct Line {
    float x1;
    float y1;
    float x2;
    float y2;
};

// Corners in order: left <= right, top <= bottom.
struct Box {
    double left;
    double top;
    double right;
    double bottom;
};

// Where a ray meets an edge, as RayHit gives it.
struct Meeting {
    float x;
    float y;
    float normalx;
    float normaly;
    float fraction;
};

// A circle a query can meet: finite, of radius 0 or more.
bool iscircle(const Circle& circle);
// A ray of some length with finite ends; the others meet nothing.
bool isray(const Line& ray);
// The box between two corners in either order; none when one is not a number.
std::optional<Box> boxbetween(float x1, float y1, float x2, float y2);

// Where the ray first meets the circle's edge, from outside it.
std::optional<Meeting> raymeetscircle(const Line& ray, const Circle& circle);
// Where the ray crosses the segment; none along its line.
std::optional<Meeting> raymeetssegment(const Line& ray, const Line& segment);

bool circletouchesbox(const Circle& circle, const Box& box);
bool circletouchescircle(const Circle& circle, const Circle& other);
bool segmenttouchesbox(const Line& segment, const Box& box);
bool segmenttouchescircle(const Line& segment, const Circle& circle);
// From the point to the circle's edge, negative inside.
double gap(const Circle& circle, double x, double y);

}  // namespace physics::detail
