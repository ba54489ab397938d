/*
 * Exposes the engine's global settings to Python as properties of an object that has no state of
 * its own. Three small wrappers (plain value, float, switch) pass a reading and a writing
 * conversion to one template, which binds the property and notes its name. The noted names then
 * drive as_dict and __repr__, so those two are bound after the last setting. Every read and
 * assignment first checks that a world is open, which also waits for a step on another thread.
 */
#include "settings.h"

#include <string>
#include <vector>

#include <physics/settings.h>

#include "binding.h"
#include "session.h"

namespace py = pybind11;

namespace verletworld {

namespace {

// The class, and every setting's name in the order __repr__ lists them.
struct SettingsClass : py::class_<Settings> {
    using py::class_<Settings>::class_;
    // Filled by property() in the order of registration. as_dict and __repr__ each capture a copy,
    // so a setting bound after them would work as a property but be missing from both.
    std::vector<const char*> names;
};

// A property over `variable`, in a world: read through `read`, assigned a
// `Given` through `write`.
template <class Given, class Variable, class Read, class Write>
void property(SettingsClass& cls, const char* name, Variable* variable, Read read, Write write,
              const char* doc) {
    // The pointers are stored, not copied text, so a name must live as long as the module; the
    // callers pass string literals.
    cls.names.push_back(name);
    cls.def_property(
        name,
        [variable, read](const Settings&) {
            // The Settings argument goes unused: the variable is the engine's own global, so all
            // Settings objects show the same values, and a change the engine makes is seen at the
            // next read.
            requireworld();
            return read(*variable);
        },
        [variable, write](Settings&, Given given) {
            // The conversion in write runs before the assignment, so when it throws the setting
            // keeps its old value.
            requireworld();
            *variable = write(given);
        },
        doc);
}

// Value is deduced from the variable, so pybind11 checks the Python argument against the engine's
// own type: an integer for the bounds, an enum member for broadphase and solver. No range is
// checked at this point.
template <class Value>
void setting(SettingsClass& cls, const char* name, Value* variable, const char* doc) {
    // One identity function serves for both directions, since reading and writing need no
    // conversion here.
    const auto same = [](Value value) { return value; };
    property<Value>(cls, name, variable, same, same, doc);
}

void floatsetting(SettingsClass& cls, const char* name, float* variable, const char* doc) {
    // Given is double rather than float so that tofloat sees the number before it is narrowed.
    // Assigning 1e39 to gravity_y then raises an error with that name in it, where a cast made
    // earlier would have lost the value.
    property<double>(
        cls, name, variable, [](float value) { return value; },
        [name](double value) { return tofloat(value, name); }, doc);
}

// A setting the engine reads as "non-zero: on".
void switchsetting(SettingsClass& cls, const char* name, int32_t* variable, const char* doc) {
    // Any non-zero integer reads as True, but assigning stores exactly 1 or 0. An engine value of
    // 5 thus reads as True, and assigning that True back turns it into 1.
    property<bool>(
        cls, name, variable, [](int32_t value) { return value != 0; },
        [](bool on) { return on ? 1 : 0; }, doc);
}

// These types must be registered before anything converts a member of them. World.query has a
// Broadphase as its default argument, which pybind11 converts while the method is being bound, so
// bindsettings has to run before bindworld.
void bindenums(py::module_& m) {
    py::enum_<physics::Broadphase>(m, "Broadphase",
                                   "How the collision passes find the pairs to test; both give "
                                   "the same result to the bit.")
        .value("grid", physics::Broadphase::grid, "Through a uniform grid.")
        .value("direct", physics::Broadphase::direct,
               "Every particle against every other: the plain reference.");
    py::enum_<physics::Solver>(m, "Solver", "Which solver a step runs.")
        .value("sequential", physics::Solver::sequential,
               "The written passes in registry order, one particle at a time.")
        .value("parallel", physics::Solver::parallel,
               "Every core at once, in an order of its own that no number of threads changes.");
}

}  // namespace

void bindsettings(py::module_& m) {
    bindenums(m);
    SettingsClass cls(m, "Settings",
                      "The world's settings (World.settings): every one read and assigned as a "
                      "property,\nin world units (window pixels at zoom 1), steps and degrees. "
                      "World.close() puts\nevery one back to its start value. docs/python.md "
                      "names the engine's name of each.");
    using namespace physics;
    // The edges are four independent integers here, so assigning one leaves the other three alone.
    // World.set_bounds sets the whole box in a single call from a corner and a size.
    setting(cls, "bounds_left", &boundsleft, "Left edge of the world bounds (boundsleft).");
    setting(cls, "bounds_top", &boundstop, "Top edge of the world bounds (boundstop).");
    setting(cls, "bounds_right", &boundsright, "Right edge of the world bounds (boundsright).");
    setting(cls, "bounds_bottom", &boundsbottom, "Bottom edge of the world bounds (boundsbottom).");
    setting(cls, "active_left", &activeleft, "Left edge of the active area (activeleft).");
    setting(cls, "active_top", &activetop, "Top edge of the active area (activetop).");
    setting(cls, "active_right", &activeright, "Right edge of the active area (activeright).");
    setting(cls, "active_bottom", &activebottom, "Bottom edge of the active area (activebottom).");
    // From here the float variables go through floatsetting, which refuses nan, infinities and
    // numbers beyond a float's range.
    floatsetting(cls, "view_x", &viewx, "View offset x, added before the zoom (viewx).");
    floatsetting(cls, "view_y", &viewy, "View offset y (viewy).");
    floatsetting(cls, "zoom_x", &zoomx, "Zoom factor along x (zoomx).");
    floatsetting(cls, "zoom_y", &zoomy, "Zoom factor along y (zoomy).");
    floatsetting(cls, "zoom_centre_x", &zoomcentrex,
                 "The window point the zoom scales about, x (zoomcentrex).");
    floatsetting(cls, "zoom_centre_y", &zoomcentrey, "The zoom centre's y (zoomcentrey).");
    floatsetting(cls, "damping", &damping,
                 "Fraction of its velocity a particle keeps each step (damping).");
    floatsetting(cls, "gravity_x", &gravityx,
                 "Added to every integrated particle's x velocity each step (gravityx).");
    floatsetting(cls, "gravity_y", &gravityy, "The same along y (gravityy).");
    floatsetting(cls, "collision_response", &collisionresponse,
                 "Share of a collision's correction given to the pair's first particle "
                 "(collisionresponse).");
    setting(cls, "iterations", &iterations,
            "Constraint relaxation passes per step, every one run (iterations).");
    setting(cls, "broadphase", &broadphase, "The collision passes' pair search (broadphase).");
    setting(cls, "contact_passes", &contactpasses,
            "Contact passes per step, 1 to 32 (contactpasses).");
    switchsetting(cls, "separate_coincident", &separatecoincident,
                  "Push apart particles whose centres coincide (separatecoincident).");
    setting(cls, "substeps", &substeps, "Sub-steps per step, 1 to 32 (substeps).");
    switchsetting(cls, "sweep_segments", &sweepsegments,
                  "Judge segment crossings along the whole way a particle went (sweepsegments).");
    setting(cls, "solver", &solver, "The solver a step runs (solver).");
    setting(cls, "threads", &threads,
            "Threads of the parallel solver, 0 for every hardware thread; never more than the "
            "machine runs (threads).");
    switchsetting(cls, "sleep_islands", &sleepislands,
                  "Islands of particles at rest sleep until something wakes them (sleepislands).");
    floatsetting(cls, "sleep_speed", &sleepspeed,
                 "Speed below which a particle counts as still, units per step (sleepspeed).");
    setting(cls, "sleep_steps", &sleepsteps,
            "Still steps in a row before an island sleeps (sleepsteps).");

    cls.def(
        "as_dict",
        [names = cls.names](py::handle self) {
            py::dict values;
            for (const char* name : names) values[name] = self.attr(name);
            return values;
        },
        "Every setting by name.");
    cls.def("__repr__", [names = cls.names](py::handle self) {
        std::string text = "Settings(";
        for (const char* name : names) {
            // Only the first setting finds the opening bracket at the end of the text, so the
            // comma goes between entries and never before the first: "Settings(bounds_left=...,
            // bounds_top=...".
            if (text.back() != '(') text += ", ";
            text += std::string(name) + "=" + py::repr(self.attr(name)).cast<std::string>();
        }
        return text + ")";
    });

    // The limits are copied into module attributes once, at import. Assigning to these names in
    // Python changes nothing in the engine.
    m.attr("MAX_ITERATIONS") = maxiterations;
    m.attr("MAX_CONTACT_PASSES") = maxcontactpasses;
    m.attr("MAX_SUBSTEPS") = maxsubsteps;
    m.attr("MAX_THREADS") = maxthreads;
}

}  // namespace verletworld
