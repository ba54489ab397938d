// The engine's registries and lists as Python sequences of their records.
#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <string>

#include <pybind11/pybind11.h>

#include <physics/registry.h>

#include "session.h"

namespace verletworld {

// The live entries of a registry, positions 0 to count - 1.
template <class Record>
struct RegistryView {
    physics::Registry<Record>* registry;
    int32_t* count;
};

// The entries of a list, in list order.
template <class Record>
struct ListView {
    std::list<std::shared_ptr<Record>>* list;
};

template <class Record>
int32_t size(const RegistryView<Record>& view) {
    return *view.count;
}
template <class Record>
int32_t size(const ListView<Record>& view) {
    return static_cast<int32_t>(view.list->size());
}
template <class Record>
std::shared_ptr<Record> at(const RegistryView<Record>& view, int32_t i) {
    return (*view.registry)[static_cast<size_t>(i)];
}
template <class Record>
std::shared_ptr<Record> at(const ListView<Record>& view, int32_t i) {
    auto it = view.list->begin();
    std::advance(it, i);
    return *it;
}
template <class Record>
pybind11::list entries(const RegistryView<Record>& view) {
    pybind11::list out;
    for (int32_t i = 0; i < *view.count; ++i) out.append(at(view, i));
    return out;
}
template <class Record>
pybind11::list entries(const ListView<Record>& view) {
    pybind11::list out;
    for (const auto& record : *view.list) out.append(record);
    return out;
}

// Binds View as a read-only sequence: len, indexing (negative too), slices,
// iteration over the entries as they are when it starts, and `in`.
template <class View>
void bindsequence(pybind11::module_& m, const char* name, const char* doc) {
    namespace py = pybind11;
    py::class_<View> cls(m, name, doc);
    cls.def("__len__", [](const View& view) {
        requireworld();
        return size(view);
    });
    cls.def(
        "__getitem__",
        [](const View& view, int64_t i) {
            requireworld();
            const int64_t n = size(view);
            if (i < 0) i += n;
            if (i < 0 || i >= n) throw py::index_error("index out of range");
            return at(view, static_cast<int32_t>(i));
        },
        py::arg("index"));
    cls.def(
        "__getitem__",
        [](const View& view, const py::slice& range) {
            requireworld();
            return py::object(entries(view)[range]);
        },
        py::arg("range"));
    cls.def("__iter__", [](const View& view) {
        requireworld();
        return py::iter(entries(view));
    });
    cls.def("__contains__", [](const View& view, const py::object& record) {
        requireworld();
        return entries(view).contains(record);
    });
    cls.def("__repr__", [name](const View& view) {
        requireworld();
        return std::string(name) + "(len=" + std::to_string(size(view)) + ")";
    });
}

}  // namespace verletworld
