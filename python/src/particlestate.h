// A particle of a Python class as a snapshot keeps it: its class and its
// attributes, pickled. Bytes from outside are read naming only what such a
// state needs: a class derived from Particle, found in a module already
// imported, and the builtins pickle names for plain values (complex, range,
// slice). Any other global, os.system for one, is refused, neither imported
// nor called; and reading makes no particle, so a refused snapshot leaves
// the world as it was.
#pragma once

#include <memory>
#include <string>

#include <pybind11/pybind11.h>

#include "pythonparticle.h"

namespace verletworld {

class ParticleStates {
public:
    ParticleStates();

    // The particle's class and attributes, pickled; SnapshotError for a state
    // `read` would refuse, so that a world saves only what it restores.
    std::string save(pybind11::handle object) const;
    // The object the pickled class and attributes describe, around
    // `particle`; pickle.UnpicklingError naming a global it refuses.
    pybind11::object read(const std::string& bytes,
                          const std::shared_ptr<PythonParticle>& particle) const;

private:
    // What the bytes pickle, read by `unpickler`.
    pybind11::object load(const std::string& bytes) const;

    pybind11::object unpickler;  // a pickle.Unpickler whose find_class refuses the rest
};

}  // namespace verletworld
