// Every particle's fields, and every constraint's and segment's ends, as
// NumPy arrays in one call each, and back from arrays: World's properties.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <pybind11/numpy.h>

#include <physics/constraint.h>
#include <physics/polyseg.h>
#include <physics/verlet.h>
#include <physics/world.h>

#include "pythonparticle.h"
#include "session.h"
#include "world.h"

namespace py = pybind11;
using physics::Verlet;

namespace verletworld {

namespace {

using Floats = py::array_t<float, py::array::c_style | py::array::forcecast>;
using Ints = py::array_t<int64_t, py::array::c_style | py::array::forcecast>;

// Writes a shape as Python prints a tuple: {10, 2} gives "(10, 2)", and {10} gives "(10,)" with
// the comma of a one-element tuple.
std::string shapetext(const std::vector<py::ssize_t>& shape) {
    std::string text = "(";
    for (size_t i = 0; i < shape.size(); ++i) {
        text += (i ? ", " : "") + std::to_string(shape[i]);
    }
    return text + (shape.size() == 1 ? ",)" : ")");
}

// `values` as an array of `shape`, of a kind in `kinds` ("f": floats; "iu":
// integers); TypeError for another type, ValueError for another shape.
py::array checked(const py::handle& values, const char* what, const char* kinds,
                  const std::vector<py::ssize_t>& shape) {
    // A list or a plain number is refused here and not converted, so the checks of kind and shape
    // below see the caller's own array.
    if (!py::isinstance<py::array>(values)) {
        throw py::type_error(
            std::string(what) + " must be a NumPy array, not " +
            py::str(py::type::handle_of(values).attr("__name__")).cast<std::string>());
    }
    const auto array = py::reinterpret_borrow<py::array>(values);
    // NumPy's kind is one letter: "f" for floats of any width, "i" for signed and "u" for unsigned
    // integers. A bool array has the kind "b" and is refused in both cases.
    if (std::string(kinds).find(array.dtype().kind()) == std::string::npos) {
        throw py::type_error(std::string(what) + " must be an array of " +
                             (kinds[0] == 'f' ? "floats" : "integers") + ", not of " +
                             py::str(array.dtype()).cast<std::string>());
    }
    const std::vector<py::ssize_t> actual(array.shape(), array.shape() + array.ndim());
    // The whole shape must match, with no broadcasting: for 10 particles, (10,) and (1, 2) are
    // both refused where (10, 2) is asked for.
    if (actual != shape) {
        throw py::value_error(std::string(what) + " must have the shape " + shapetext(shape) +
                              ", not " + shapetext(actual));
    }
    return array;
}

// The values as float32, each one finite.
Floats floats(const py::handle& values, const char* what, const std::vector<py::ssize_t>& shape) {
    // The conversion to float32 comes before the test for finite values, because a float64 such as
    // 1e39 is finite but becomes infinite as a float32. The result is contiguous and in row order,
    // so the flat index used by the callers is right for a sliced or transposed array too.
    Floats converted(checked(values, what, "f", shape));
    const float* data = converted.data();
    // The entry named in the message is the flat index: in an (n, 2) array, entry 5 is the y of
    // particle 2.
    for (py::ssize_t i = 0; i < converted.size(); ++i) {
        if (!std::isfinite(data[i])) {
            throw py::value_error(std::string(what) + " must be finite floats; entry " +
                                  std::to_string(i) + " is " + std::to_string(data[i]));
        }
    }
    return converted;
}

// The values as integers, each one from `lowest` to `highest`; unsigned ones
// are compared as they are, before any is taken as signed.
std::vector<int64_t> ints(const py::handle& values, const char* what,
                          const std::vector<py::ssize_t>& shape, int64_t lowest, int64_t highest) {
    const py::array array = checked(values, what, "iu", shape);
    std::vector<int64_t> out(static_cast<size_t>(array.size()));
    // Throws, so the loops below stop at the first value out of range and the caller gets no
    // partly filled vector.
    const auto refuse = [&](py::ssize_t i, const std::string& value) {
        throw py::value_error(std::string(what) + " must lie from " + std::to_string(lowest) +
                              " to " + std::to_string(highest) + "; entry " + std::to_string(i) +
                              " is " + value);
    };
    // Taken as signed, an unsigned id of 2^64 - 1 would pass for -1. The lower bound needs no test
    // in this branch, since both callers pass a negative one.
    if (array.dtype().kind() == 'u') {
        const py::array_t<uint64_t, py::array::c_style | py::array::forcecast> converted(array);
        for (py::ssize_t i = 0; i < converted.size(); ++i) {
            const uint64_t value = converted.data()[i];
            if (value > static_cast<uint64_t>(highest)) refuse(i, std::to_string(value));
            out[static_cast<size_t>(i)] = static_cast<int64_t>(value);
        }
        return out;
    }
    const Ints converted(array);
    for (py::ssize_t i = 0; i < converted.size(); ++i) {
        const int64_t value = converted.data()[i];
        if (value < lowest || value > highest) refuse(i, std::to_string(value));
        out[static_cast<size_t>(i)] = value;
    }
    return out;
}

// The readers and writers of particle fields take their count from here, so requireworld() runs
// before they touch the registry.
py::ssize_t particles() {
    requireworld();
    return physics::verletcount;
}

// The index is not checked: it must lie from 0 to verletcount - 1, as the loops up to particles()
// ensure. changing() is the same lookup for writers.
const Verlet& particle(py::ssize_t i) {
    return *physics::verlets[static_cast<size_t>(i)];
}
Verlet& changing(py::ssize_t i) {
    return *physics::verlets[static_cast<size_t>(i)];
}

// Copies two fields of each particle into a new array, row by row: particle 3 fills data[6] and
// data[7]. The result is a snapshot, so changing its entries moves no particle until the array is
// assigned back.
template <float Verlet::*First, float Verlet::*Second>
py::array_t<float> readpairs() {
    const py::ssize_t n = particles();
    py::array_t<float> out({n, py::ssize_t{2}});
    float* data = out.mutable_data();
    for (py::ssize_t i = 0; i < n; ++i) {
        const Verlet& v = particle(i);
        data[2 * i] = v.*First;
        data[2 * i + 1] = v.*Second;
    }
    return out;
}

// floats() checks every value before the loop writes the first, so a refused array leaves all
// particles as they were. The fields are set directly, one pair only: assigning positions leaves
// OX and OY alone and so changes the velocity. With OX at 100, moving X from 101 to 105 raises the
// x velocity from 1 to 5.
template <float Verlet::*First, float Verlet::*Second>
void writepairs(const py::handle& values, const char* what) {
    const py::ssize_t n = particles();
    const Floats converted = floats(values, what, {n, 2});
    const float* data = converted.data();
    for (py::ssize_t i = 0; i < n; ++i) {
        Verlet& v = changing(i);
        v.*First = data[2 * i];
        v.*Second = data[2 * i + 1];
    }
}

// The one-field form of readpairs(), with entry i for particle i; it too returns a copy.
template <float Verlet::*Field>
py::array_t<float> readeach() {
    const py::ssize_t n = particles();
    py::array_t<float> out(n);
    float* data = out.mutable_data();
    for (py::ssize_t i = 0; i < n; ++i) data[i] = particle(i).*Field;
    return out;
}

// As in writepairs(), the whole array is checked before any particle changes. The values need only
// be finite floats; no range is asked of a radius or a mass.
template <float Verlet::*Field>
void writeeach(const py::handle& values, const char* what) {
    const py::ssize_t n = particles();
    const Floats converted = floats(values, what, {n});
    const float* data = converted.data();
    for (py::ssize_t i = 0; i < n; ++i) changing(i).*Field = data[i];
}

// A constraint end's position in `verlets`, or -1.
int32_t endindex(const std::shared_ptr<Verlet>& end) {
    // The index is read only from a registered particle. One that a constraint still holds but the
    // registry does not gives -1, just like an empty end.
    return end && registered(*end) ? end->index : -1;
}

py::array_t<float> readpositions() {
    return readpairs<&Verlet::X, &Verlet::Y>();
}
void writepositions(const py::handle& values) {
    writepairs<&Verlet::X, &Verlet::Y>(values, "positions");
}
py::array_t<float> readpreviouspositions() {
    return readpairs<&Verlet::OX, &Verlet::OY>();
}
void writepreviouspositions(const py::handle& values) {
    writepairs<&Verlet::OX, &Verlet::OY>(values, "previous_positions");
}

// Velocity is not read from a field but worked out as the step from the previous position: X = 105
// and OX = 100 give 5.
py::array_t<float> readvelocities() {
    const py::ssize_t n = particles();
    py::array_t<float> out({n, py::ssize_t{2}});
    float* data = out.mutable_data();
    for (py::ssize_t i = 0; i < n; ++i) {
        const Verlet& v = particle(i);
        data[2 * i] = v.X - v.OX;
        data[2 * i + 1] = v.Y - v.OY;
    }
    return out;
}
void writevelocities(const py::handle& values) {
    const py::ssize_t n = particles();
    const Floats converted = floats(values, "velocities", {n, 2});
    const float* data = converted.data();
    // Left to setvelocity(), since what readvelocities() returns is a difference of two fields and
    // not a field that could be written here.
    for (py::ssize_t i = 0; i < n; ++i) changing(i).setvelocity(data[2 * i], data[2 * i + 1]);
}

py::array_t<float> readradii() {
    return readeach<&Verlet::Siz>();
}
void writeradii(const py::handle& values) {
    writeeach<&Verlet::Siz>(values, "radii");
}
py::array_t<float> readmasses() {
    return readeach<&Verlet::mass>();
}
void writemasses(const py::handle& values) {
    writeeach<&Verlet::mass>(values, "masses");
}

py::array_t<int32_t> readids() {
    const py::ssize_t n = particles();
    py::array_t<int32_t> out(n);
    int32_t* data = out.mutable_data();
    for (py::ssize_t i = 0; i < n; ++i) data[i] = particle(i).ID;
    return out;
}
void writeids(const py::handle& values) {
    const py::ssize_t n = particles();
    // The bounds are those of int32_t, so the cast in the loop below cannot change a value.
    const std::vector<int64_t> data = ints(values, "ids", {n}, std::numeric_limits<int32_t>::min(),
                                           std::numeric_limits<int32_t>::max());
    for (py::ssize_t i = 0; i < n; ++i) changing(i).ID = static_cast<int32_t>(data[i]);
}

// Row i belongs to constraints[i] and holds positions in the registry, not the particles' IDs,
// which need not be unique.
py::array_t<int32_t> readconstraintends() {
    requireworld();
    const py::ssize_t m = physics::constraintcount;
    py::array_t<int32_t> out({m, py::ssize_t{2}});
    int32_t* data = out.mutable_data();
    for (py::ssize_t i = 0; i < m; ++i) {
        const physics::Constraint& c = *physics::constraints[static_cast<size_t>(i)];
        data[2 * i] = endindex(c.v1);
        data[2 * i + 1] = endindex(c.v2);
    }
    return out;
}
// Writing back what readconstraintends() returned is not always without effect: an end that is set
// but not registered reads as -1, and -1 assigned here empties it.
void writeconstraintends(const py::handle& values) {
    requireworld();
    const py::ssize_t m = physics::constraintcount;
    const std::vector<int64_t> data =
        ints(values, "constraint_ends", {m, 2}, -1, physics::verletcount - 1);
    // Both branches give the registry's pointer type, so a negative index comes out as an empty
    // pointer.
    const auto end = [](int64_t i) {
        return i < 0 ? nullptr : physics::verlets[static_cast<size_t>(i)];
    };
    for (py::ssize_t i = 0; i < m; ++i) {
        physics::Constraint& c = *physics::constraints[static_cast<size_t>(i)];
        c.v1 = end(data[2 * i]);
        c.v2 = end(data[2 * i + 1]);
    }
}

// Each segment takes four floats in the order x1, y1, x2, y2, so segment 2 fills data[8] to
// data[11]. They come from the segment's own coordinates, not from its end particles.
py::array_t<float> readsegmentends() {
    requireworld();
    const py::ssize_t k = physics::polysegcount;
    py::array_t<float> out({k, py::ssize_t{2}, py::ssize_t{2}});
    float* data = out.mutable_data();
    for (py::ssize_t i = 0; i < k; ++i) {
        const physics::Polyseg& s = *physics::polysegs[static_cast<size_t>(i)];
        data[4 * i] = s.X1;
        data[4 * i + 1] = s.Y1;
        data[4 * i + 2] = s.X2;
        data[4 * i + 3] = s.Y2;
    }
    return out;
}
void writesegmentends(const py::handle& values) {
    requireworld();
    const py::ssize_t k = physics::polysegcount;
    const Floats converted = floats(values, "segment_ends", {k, 2, 2});
    // A loop of its own, ahead of the one that moves: were the ends tested while moving, a segment
    // 5 without an end would raise the error with segments 0 to 4 already moved.
    for (py::ssize_t i = 0; i < k; ++i) {
        const physics::Polyseg& s = *physics::polysegs[static_cast<size_t>(i)];
        if (!s.v1 || !s.v2) {
            throw py::value_error("segment " + std::to_string(i) + " has lost an end particle");
        }
    }
    const float* data = converted.data();
    for (py::ssize_t i = 0; i < k; ++i) {
        physics::polysegs[static_cast<size_t>(i)]->reposition(data[4 * i], data[4 * i + 1],
                                                              data[4 * i + 2], data[4 * i + 3]);
    }
}

}  // namespace

// Each property pairs a reader with a writer from above, and both call world.require() first. The
// writers can take a const World because the values they set lie in the physics registries and not
// in the World object.
void bindarrays(WorldClass& cls) {
    const auto array = [&cls](const char* name, auto read, auto write, const char* doc) {
        cls.def_property(
            name,
            [read](const World& world) {
                world.require();
                return read();
            },
            [write](const World& world, const py::handle& values) {
                world.require();
                write(values);
            },
            doc);
    };
    array("positions", readpositions, writepositions,
          "(n, 2) float32: every particle's x and y, in registry order. Assigning an array\n"
          "of that shape sets them.");
    array("previous_positions", readpreviouspositions, writepreviouspositions,
          "(n, 2) float32: every particle's previous_x and previous_y.");
    array("velocities", readvelocities, writevelocities,
          "(n, 2) float32: every particle's velocity, x - previous_x and y - previous_y.\n"
          "Assigning sets each as set_velocity does.");
    array("radii", readradii, writeradii, "(n,) float32: every particle's radius.");
    array("masses", readmasses, writemasses, "(n,) float32: every particle's mass.");
    array("ids", readids, writeids, "(n,) int32: every particle's collision ID.");
    array("constraint_ends", readconstraintends, writeconstraintends,
          "(m, 2) int32: the positions in particles of every constraint's v1 and v2, -1 for\n"
          "an end that is None or not registered. Assigning sets them, -1 as None.");
    array("segment_ends", readsegmentends, writesegmentends,
          "(k, 2, 2) float32: every segment's ends, [[x1, y1], [x2, y2]]. Assigning moves\n"
          "each as reposition does.");
}

}  // namespace verletworld
