// The parts of the module, each binding one part of the engine's public API.
#pragma once

#include <pybind11/pybind11.h>

namespace verletworld {

void bindexceptions(pybind11::module_& m);
void bindimages(pybind11::module_& m);
void bindparticle(pybind11::module_& m);
void bindconstraint(pybind11::module_& m);
void bindsegment(pybind11::module_& m);
void bindcollisionarea(pybind11::module_& m);
void bindcontact(pybind11::module_& m);
void bindconstraintimage(pybind11::module_& m);
void bindexclusion(pybind11::module_& m);
void bindsettings(pybind11::module_& m);
void bindqueries(pybind11::module_& m);
void bindgeometry(pybind11::module_& m);
void bindworld(pybind11::module_& m);

}  // namespace verletworld
