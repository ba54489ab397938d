// What the records' bindings share: properties over their public fields,
// each waiting for a step another thread runs (session.h), a float field
// refusing what is not finite; methods of no arguments; remove; __repr__.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <pybind11/pybind11.h>

#include "session.h"

namespace verletworld {

template <class Record, class Class>
void floatfield(Class& cls, const char* name, float Record::*field, const char* doc) {
    cls.def_property(
        name,
        [field](const Record& record) {
            waitforstep();
            return record.*field;
        },
        [field, name](Record& record, double value) {
            waitforstep();
            record.*field = tofloat(value, name);
        },
        doc);
}

template <class Record, class Class>
void intfield(Class& cls, const char* name, int32_t Record::*field, const char* doc) {
    cls.def_property(
        name,
        [field](const Record& record) {
            waitforstep();
            return record.*field;
        },
        [field](Record& record, int32_t value) {
            waitforstep();
            record.*field = value;
        },
        doc);
}

// A field the engine keeps for itself (a registry position): read only.
template <class Record, class Class>
void readonlyfield(Class& cls, const char* name, int32_t Record::*field, const char* doc) {
    cls.def_property_readonly(
        name,
        [field](const Record& record) {
            waitforstep();
            return record.*field;
        },
        doc);
}

// Whether a record field may be set to None.
enum class Nullable { yes, no };

// A record another names (a constraint's particle, say); None for none where
// the engine passes such a record over.
template <class Record, class Named, class Class>
void recordfield(Class& cls, const char* name, std::shared_ptr<Named> Record::*field,
                 const char* doc, Nullable nullable = Nullable::yes) {
    cls.def_property(
        name,
        [field](const Record& record) {
            waitforstep();
            return record.*field;
        },
        [field, name, nullable](Record& record, std::shared_ptr<Named> named) {
            waitforstep();
            if (!named && nullable == Nullable::no) {
                throw pybind11::type_error(std::string(name) + " cannot be None");
            }
            record.*field = std::move(named);
        },
        doc);
}

// Records are equal when they are the same record, whichever Python object
// stands for it.
template <class Record, class Class>
void identity(Class& cls) {
    cls.def(
        "__eq__",
        [](const Record& self, pybind11::object other) {
            return pybind11::isinstance<Record>(other) && &other.cast<const Record&>() == &self;
        },
        pybind11::arg("other"));
    cls.def("__hash__", [](const Record& self) { return std::hash<const Record*>()(&self); });
}

// A method of no arguments that changes the record.
template <class Record, int32_t (Record::*Method)()>
auto plain() {
    return [](Record& self) {
        waitforstep();
        (self.*Method)();
    };
}

// remove: the registries must be there.
template <class Record>
auto removal() {
    return [](Record& self) {
        requireworld();
        self.remove();
    };
}

// The record's __repr__: its class's name, then the named values as given.
inline std::string describe(pybind11::handle self, const std::string& fields) {
    return pybind11::str("{}({})").format(pybind11::type::handle_of(self).attr("__name__"), fields);
}

}  // namespace verletworld
