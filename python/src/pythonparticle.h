// Particles of Python classes derived from verletworld.Particle: the C++ type
// the engine holds for them, whose update calls the Python method, and the
// hold that keeps each one's Python object, and so its class, alive while the
// particle is registered.
#pragma once

#include <memory>

#include <pybind11/pybind11.h>

#include <physics/verlet.h>

namespace verletworld {

// The engine's particle for an object of a Python class. Its update runs the
// class's update, if it has one; an exception it raises is kept for the step
// to raise once it ends, so that the engine's passes always finish.
class PythonParticle : public physics::Verlet {
public:
    int32_t update() override;
};

using ParticleClass =
    pybind11::class_<physics::Verlet, PythonParticle, std::shared_ptr<physics::Verlet>>;

// Whether `verlets` holds the particle at its index.
bool registered(const physics::Verlet& particle);

// Holds `object`, the particle's Python object, while the particle is registered.
void pin(const physics::Verlet& particle, pybind11::handle object);
// Lets go of the objects of particles no longer registered; after a removal,
// a restore or a close.
void unpinremoved();
// Whether a registered particle is of a Python class.
bool anypinned();

// A new object of `cls`, a Python class derived from Particle, around a
// particle a snapshot made: how a restored world gets its classes back.
pybind11::object adopt(pybind11::handle cls, const std::shared_ptr<PythonParticle>& particle);

}  // namespace verletworld
