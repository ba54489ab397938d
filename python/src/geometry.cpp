// The engine's planar geometry (geometry.h), on points as (x, y) tuples.
#include <utility>
#include <vector>

#include <pybind11/numpy.h>
#include <pybind11/stl.h>

#include <physics/geometry.h>

#include "binding.h"
#include "session.h"

namespace py = pybind11;
using physics::Point;

namespace verletworld {

namespace {

using Pair = std::pair<double, double>;

// Converts a Python pair to the engine's float point. Both coordinates are reported under the one
// name, so a message about "a" may concern its x or its y.
Point point(const Pair& p, const char* name) {
    return {tofloat(p.first, name), tofloat(p.second, name)};
}

// The way back: floats widen to Python's doubles, so a result may show more digits than were put
// in.
py::tuple tuple(const Point& p) {
    return py::make_tuple(p.first, p.second);
}

}  // namespace

// Binds free functions that mostly work on their arguments alone. segments_intersect and
// last_intersection are the two that call waitforstep(), because they write and read the engine's
// global intersection values.
void bindgeometry(py::module_& m) {
    // push_away(0, 0, 3, 4, 10) starts at distance 5 and gives (6, 8), along the same direction;
    // with r = 5 the point stays. At the centre there is no direction to push along. The parameter
    // is py_ because py is the namespace alias.
    m.def(
        "push_away",
        [](double cx, double cy, double px, double py_, double r) {
            return tuple(physics::pushaway(tofloat(cx, "cx"), tofloat(cy, "cy"), tofloat(px, "px"),
                                           tofloat(py_, "py"), tofloat(r, "r")));
        },
        py::arg("cx"), py::arg("cy"), py::arg("px"), py::arg("py"), py::arg("r"),
        "(px, py) moved away from (cx, cy) to distance r when nearer than r but not at the\n"
        "centre; otherwise as it is (pushaway).");
    // The opposite direction to push_away: push_across(0, 0, 3, 4, 10) gives (-6, -8).
    m.def(
        "push_across",
        [](double cx, double cy, double px, double py_, double r) {
            return tuple(physics::pushacross(tofloat(cx, "cx"), tofloat(cy, "cy"),
                                             tofloat(px, "px"), tofloat(py_, "py"),
                                             tofloat(r, "r")));
        },
        py::arg("cx"), py::arg("cy"), py::arg("px"), py::arg("py"), py::arg("r"),
        "The point at distance r from (cx, cy) on the far side of the centre, seen from\n"
        "(px, py) (pushacross).");
    // The line is unbounded, so the points found need not lie between a and b: a = (10, 0) and b =
    // (11, 0) with radius 3 about the origin still give (-3, 0) and (3, 0). Callers wanting a
    // segment have to test the range themselves.
    m.def(
        "line_circle",
        [](const Pair& a, const Pair& b, const Pair& c, double r) {
            const physics::PointList found =
                physics::linecircle(point(a, "a"), point(b, "b"), point(c, "c"), tofloat(r, "r"));
            py::list out;
            for (int32_t i = 0; i < found.size(); ++i) out.append(tuple(found[i]));
            return out;
        },
        py::arg("a"), py::arg("b"), py::arg("c"), py::arg("r"),
        "Where the line through a and b meets the circle of radius r about c: two points,\n"
        "one for a tangent, or none (linecircle).");
    // For (0, 0)-(4, 4) and (0, 4)-(4, 0) the result is True and the crossing (2, 2) with ua and
    // ub 0.5. False does not mean that nothing was recorded: lines that cross outside the segments
    // store their point too.
    m.def(
        "segments_intersect",
        [](double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4) {
            waitforstep();
            return physics::segmentsintersect(tofloat(x1, "x1"), tofloat(y1, "y1"),
                                              tofloat(x2, "x2"), tofloat(y2, "y2"),
                                              tofloat(x3, "x3"), tofloat(y3, "y3"),
                                              tofloat(x4, "x4"), tofloat(y4, "y4")) != 0;
        },
        py::arg("x1"), py::arg("y1"), py::arg("x2"), py::arg("y2"), py::arg("x3"), py::arg("y3"),
        py::arg("x4"), py::arg("y4"),
        "Whether the segments cross strictly inside both; unless parallel, records the\n"
        "crossing in last_intersection() (segmentsintersect).");
    // Reads globals that the next call overwrites, so take them straight after the
    // segments_intersect they belong to. Parallel segments leave the values of an earlier call in
    // place.
    m.def(
        "last_intersection",
        [] {
            waitforstep();
            return py::make_tuple(physics::intersectua, physics::intersectub, physics::intersectx,
                                  physics::intersecty);
        },
        "(ua, ub, x, y) of the last crossing segments_intersect found (intersectua ...).");
    // For the edge (5, 0)-(5, 10), the ray from (0, 5) crosses and the ray from (6, 5), already
    // past it, does not.
    m.def(
        "ray_crosses_edge",
        [](double ax, double ay, double bx, double by, double px, double py_) {
            return physics::raycrossesedge(tofloat(ax, "ax"), tofloat(ay, "ay"), tofloat(bx, "bx"),
                                           tofloat(by, "by"), tofloat(px, "px"),
                                           tofloat(py_, "py")) != 0;
        },
        py::arg("ax"), py::arg("ay"), py::arg("bx"), py::arg("by"), py::arg("px"), py::arg("py"),
        "Whether the ray from (px, py) toward increasing x crosses the edge (raycrossesedge).");
    // forcecast accepts lists and integer arrays as well, and c_style makes the data contiguous in
    // row order, so an (n, 2) array reads as x0, y0, x1, y1 just like a flat one.
    m.def(
        "point_in_polygon",
        [](double px, double py_,
           const py::array_t<double, py::array::c_style | py::array::forcecast>& polygon) {
            // Tests the total count of numbers: 7 are refused, 8 make four corners. Zero is even
            // and passes on as an empty list.
            if (polygon.size() % 2 != 0) {
                throw py::value_error("a polygon is x, y pairs: an even count of numbers");
            }
            std::vector<float> corners;
            corners.reserve(static_cast<size_t>(polygon.size()));
            for (py::ssize_t i = 0; i < polygon.size(); ++i) {
                corners.push_back(tofloat(polygon.data()[i], "a polygon's corner"));
            }
            return physics::pointinpolygon(tofloat(px, "px"), tofloat(py_, "py"), corners) != 0;
        },
        py::arg("px"), py::arg("py"), py::arg("polygon"),
        "Whether (px, py) is inside the polygon, given as x, y pairs (flat or of shape\n"
        "(n, 2)), by crossing count (pointinpolygon).");
}

}  // namespace verletworld
