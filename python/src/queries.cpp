/*
 * Lets Python question a world that was read once. A Query notes the session's epoch and the
 * counts of particles and segments beside the engine's own query; each question first checks those
 * notes against the present world, then turns its numbers into finite floats and hands them to the
 * engine. update reads the world again and renews the notes, which makes a refused query usable
 * once more.
 */
#include "queries.h"

#include <stdexcept>
#include <vector>

#include <pybind11/stl.h>

#include <physics/polyseg.h>
#include <physics/verlet.h>
#include <physics/world.h>

#include "binding.h"
#include "session.h"

namespace py = pybind11;
using physics::QueryFilter;
using physics::RayHit;

namespace verletworld {

Query::Query(physics::Broadphase search) : query(search) {
    remember();
}

// Has to follow each reading at once, as the constructor and update do. Notes older than the
// reading could refuse a good query, and newer ones could let a stale query answer.
void Query::remember() {
    epoch = session().epoch;
    particles = physics::verletcount;
    segments = physics::polysegcount;
}

void Query::check() const {
    requireworld();
    // The epoch catches a replaced world even when it holds as many records as the old one. The
    // counts are tested for loss alone: a query that noted 100 particles still answers at 120 and
    // raises at 99.
    if (epoch != session().epoch || physics::verletcount < particles ||
        physics::polysegcount < segments) {
        // pybind11 turns a std::logic_error into Python's RuntimeError.
        throw std::logic_error(
            "the world lost records since the query read it: update() reads it again");
    }
}

std::unique_ptr<Query> makequery(physics::Broadphase search) {
    // Asked before the Query is made, since its constructor already goes to the engine's world.
    requireworld();
    return std::make_unique<Query>(search);
}

namespace {

void bindfilter(py::module_& m) {
    py::class_<QueryFilter>(m, "QueryFilter",
                            "Which particles and segments a query sees; at its start values, "
                            "every one.")
        .def(py::init([](std::optional<int32_t> id, bool particles, bool segments, bool ghosts,
                         bool inactive, bool hidden) {
                 // The values are matched by position, so their order must stay that of
                 // QueryFilter's fields. Five of them are bools, and two swapped would still
                 // compile.
                 return QueryFilter{id, particles, segments, ghosts, inactive, hidden};
             }),
             py::arg("id") = py::none(), py::arg("particles") = true, py::arg("segments") = true,
             py::arg("ghosts") = true, py::arg("inactive") = true, py::arg("hidden") = true)
        .def_readwrite("id", &QueryFilter::id,
                       "Acts as a particle of this collision ID would: leaves out its own ID and "
                       "IDs excluded with it. None: every ID.")
        .def_readwrite("particles", &QueryFilter::particles, "False: no particle at all.")
        .def_readwrite("segments", &QueryFilter::segments, "False: no segment at all.")
        .def_readwrite("ghosts", &QueryFilter::ghosts, "False: no ghost particle.")
        .def_readwrite("inactive", &QueryFilter::inactive,
                       "False: no particle whose active is not 1.")
        .def_readwrite("hidden", &QueryFilter::hidden, "False: no particle that is not drawn.")
        .def("__repr__", [](const QueryFilter& f) {
            // Both arms of the choice for id are wrapped as py::object because they need one
            // common type. An ID of 7 prints as id=7, and an empty one as id=None.
            return py::str(
                       "QueryFilter(id={!r}, particles={}, segments={}, ghosts={}, "
                       "inactive={}, hidden={})")
                .format(f.id ? py::object(py::int_(*f.id)) : py::object(py::none()), f.particles,
                        f.segments, f.ghosts, f.inactive, f.hidden);
        });

    // No constructor is bound and the fields are read only, so Python gets a RayHit from a raycast
    // and cannot make or alter one.
    py::class_<RayHit>(m, "RayHit", "Where a ray met a particle's circle or a segment.")
        .def_readonly("particle", &RayHit::particle, "The particle met, or None.")
        .def_readonly("segment", &RayHit::segment, "The segment met, or None.")
        .def_readonly("x", &RayHit::x, "The point met, x.")
        .def_readonly("y", &RayHit::y, "The point met, y.")
        .def_readonly("normal_x", &RayHit::normalx, "Unit normal there, against the ray: x.")
        .def_readonly("normal_y", &RayHit::normaly, "The normal's y.")
        .def_readonly("fraction", &RayHit::fraction, "How far along the ray, 0 to 1.")
        .def("__repr__", [](const RayHit& hit) {
            // A hit without a particle is taken to be a segment's.
            return py::str("RayHit({}, x={!r}, y={!r}, fraction={!r})")
                .format(hit.particle ? "particle" : "segment", hit.x, hit.y, hit.fraction);
        });
}

// A question's float argument, finite.
float arg(double value, const char* name) {
    // The bindings take doubles so that the value arrives here before it is narrowed: 1e39 is
    // finite as a double but too large for a float.
    return tofloat(value, name);
}

}  // namespace

void bindqueries(py::module_& m) {
    // Has to come first: pybind11 converts the default filter to a Python object while each method
    // below is defined, which fails if QueryFilter is not yet registered.
    bindfilter(m);
    py::class_<Query> cls(
        m, "Query",
        "The world as it stood when World.query() read it, ready for any number of\n"
        "questions, answered exactly as a plain scan of every record answers. Once the\n"
        "world has stepped or changed, update() reads it again.");
    const QueryFilter every{};
    cls.def(
        "update",
        [](Query& self) {
            // Asks for an open world but does not call check, which would refuse the very query
            // that needs reading again. The notes are renewed last, so if the reading throws, the
            // old ones stay.
            requireworld();
            self.query.update();
            self.remember();
        },
        "Reads the world again, as it stands now.");
    cls.def(
        "raycast",
        [](const Query& self, double x1, double y1, double x2, double y2,
           const QueryFilter& filter) {
            // Comes before the arguments are converted, so a stale query is reported as stale even
            // when a number is bad too.
            self.check();
            return self.query.raycast(arg(x1, "x1"), arg(y1, "y1"), arg(x2, "x2"), arg(y2, "y2"),
                                      filter);
        },
        py::arg("x1"), py::arg("y1"), py::arg("x2"), py::arg("y2"), py::arg("filter") = every,
        "The first particle or segment the ray from (x1, y1) to (x2, y2) meets, or None.");
    cls.def(
        "raycast_all",
        [](const Query& self, double x1, double y1, double x2, double y2,
           const QueryFilter& filter) {
            self.check();
            std::vector<RayHit> hits;
            self.query.raycastall(
                arg(x1, "x1"), arg(y1, "y1"), arg(x2, "x2"), arg(y2, "y2"),
                [&hits](const RayHit& hit) {
                    hits.push_back(hit);
                    // Asks for the next hit, so that none ends the search early.
                    return true;
                },
                filter);
            // Becomes a new Python list, empty when the ray meets nothing, where raycast gives
            // None.
            return hits;
        },
        py::arg("x1"), py::arg("y1"), py::arg("x2"), py::arg("y2"), py::arg("filter") = every,
        "Everything the ray meets, nearest first, as raycast ranks them.");
    // The corners go to the engine as given; nothing here sorts x1 and x2 or y1 and y2.
    cls.def(
        "particles_in_box",
        [](const Query& self, double x1, double y1, double x2, double y2,
           const QueryFilter& filter) {
            self.check();
            return self.query.particlesinbox(arg(x1, "x1"), arg(y1, "y1"), arg(x2, "x2"),
                                             arg(y2, "y2"), filter);
        },
        py::arg("x1"), py::arg("y1"), py::arg("x2"), py::arg("y2"), py::arg("filter") = every,
        "The particles whose circles overlap or touch the box, in registry order.");
    cls.def(
        "particles_in_circle",
        [](const Query& self, double x, double y, double radius, const QueryFilter& filter) {
            self.check();
            return self.query.particlesincircle(arg(x, "x"), arg(y, "y"), arg(radius, "radius"),
                                                filter);
        },
        py::arg("x"), py::arg("y"), py::arg("radius"), py::arg("filter") = every,
        "The particles whose circles overlap or touch the circle, in registry order.");
    cls.def(
        "segments_in_box",
        [](const Query& self, double x1, double y1, double x2, double y2,
           const QueryFilter& filter) {
            self.check();
            return self.query.segmentsinbox(arg(x1, "x1"), arg(y1, "y1"), arg(x2, "x2"),
                                            arg(y2, "y2"), filter);
        },
        py::arg("x1"), py::arg("y1"), py::arg("x2"), py::arg("y2"), py::arg("filter") = every,
        "The segments that cross or touch the box, in registry order.");
    cls.def(
        "segments_in_circle",
        [](const Query& self, double x, double y, double radius, const QueryFilter& filter) {
            self.check();
            return self.query.segmentsincircle(arg(x, "x"), arg(y, "y"), arg(radius, "radius"),
                                               filter);
        },
        py::arg("x"), py::arg("y"), py::arg("radius"), py::arg("filter") = every,
        "The segments that cross or touch the circle, in registry order.");
    // The default for within lies just under the largest float, about 3.4028e38. It passes the
    // test for finite values and works as no limit, which infinity could not do.
    cls.def(
        "nearest_particle",
        [](const Query& self, double x, double y, double within, const QueryFilter& filter) {
            self.check();
            return self.query.nearestparticle(arg(x, "x"), arg(y, "y"), arg(within, "within"),
                                              filter);
        },
        py::arg("x"), py::arg("y"), py::arg("within") = 3.4e38, py::arg("filter") = every,
        "The particle whose edge lies nearest (x, y), if within that distance; else None.");
}

}  // namespace verletworld
