// Every particle's fields, and every constraint's and segment's ends, as
// NumPy arrays in one call each, and back from arrays: World's properties.
#pragma once

#include <pybind11/numpy.h>

namespace verletworld {

// (n, 2) float32: X and Y, then OX and OY, of World.particles in order.
pybind11::array_t<float> readpositions();
void writepositions(const pybind11::handle& values);
pybind11::array_t<float> readpreviouspositions();
void writepreviouspositions(const pybind11::handle& values);
// (n, 2) float32: the velocity, X - OX and Y - OY; written as set_velocity does.
pybind11::array_t<float> readvelocities();
void writevelocities(const pybind11::handle& values);
// (n,) float32: Siz, then mass.
pybind11::array_t<float> readradii();
void writeradii(const pybind11::handle& values);
pybind11::array_t<float> readmasses();
void writemasses(const pybind11::handle& values);
// (n,) int32: ID.
pybind11::array_t<int32_t> readids();
void writeids(const pybind11::handle& values);
// (m, 2) int32: the positions in World.particles of each constraint's v1 and
// v2, -1 for an end that is None or not registered; written, -1 is None.
pybind11::array_t<int32_t> readconstraintends();
void writeconstraintends(const pybind11::handle& values);
// (k, 2, 2) float32: each segment's (X1, Y1) and (X2, Y2); written as
// reposition does, moving the end particles too.
pybind11::array_t<float> readsegmentends();
void writesegmentends(const pybind11::handle& values);

}  // namespace verletworld
