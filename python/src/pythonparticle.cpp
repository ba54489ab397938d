/*
 * Joins the engine's particles to their Python objects. The engine's call to update goes on to the
 * Python method where the class has one, and adopt puts a new object around an existing particle.
 * The session's pins map a particle's address to one reference on its object, taken by pin and
 * given back by unpinremoved.
 */
#include "pythonparticle.h"

#include <vector>

#include <physics/world.h>

#include "session.h"

namespace py = pybind11;

namespace verletworld {

int32_t PythonParticle::update() {
    // Needed before the override is looked up, as the engine may call from a thread without the
    // GIL.
    py::gil_scoped_acquire gil;
    const py::function own = py::get_override(static_cast<const physics::Verlet*>(this), "update");
    if (!own) return Verlet::update();
    try {
        own();
    } catch (py::error_already_set& error) {
        // The first error is kept; later ones are dropped.
        if (!session().updateerror) session().updateerror = std::move(error);
    }
    return 0;
}

bool registered(const physics::Verlet& particle) {
    const int32_t at = particle.index;
    // The index alone proves nothing: its slot may hold another particle, so the addresses are
    // compared too.
    return at >= 0 && at < physics::verletcount &&
           static_cast<size_t>(at) < physics::verlets.size() &&
           physics::verlets[static_cast<size_t>(at)].get() == &particle;
}

void pin(const physics::Verlet& particle, py::handle object) {
    auto& pins = session().pins;
    if (pins.count(&particle) != 0) return;
    pins.emplace(&particle, object.inc_ref().ptr());
}

void unpinremoved() {
    // Let go only once the map is whole again: an object's __del__ may call
    // back into the binding.
    std::vector<py::object> released;
    auto& pins = session().pins;
    for (auto it = pins.begin(); it != pins.end();) {
        if (registered(*it->first)) {
            ++it;
            continue;
        }
        // Takes over the reference pin counted, adding none.
        released.push_back(py::reinterpret_steal<py::object>(it->second));
        it = pins.erase(it);
    }
}

bool anypinned() {
    return !session().pins.empty();
}

py::object adopt(py::handle cls, const std::shared_ptr<PythonParticle>& particle) {
    // __new__ alone, so the class's __init__ does not run.
    py::object object = cls.attr("__new__")(cls);
    auto* instance = reinterpret_cast<py::detail::instance*>(object.ptr());
    py::detail::value_and_holder holder =
        instance->get_value_and_holder(py::detail::get_type_info(typeid(physics::Verlet)));
    py::detail::initimpl::construct<ParticleClass>(
        holder, std::shared_ptr<physics::Verlet>(particle), true);
    return object;
}

}  // namespace verletworld
