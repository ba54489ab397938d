// World.save, restore, load and pickling: a world as its snapshot's bytes.
#include <memory>
#include <vector>

#include <physics/physics.h>

#include "session.h"
#include "snapshots.h"
#include "world.h"

namespace py = pybind11;

namespace verletworld {

namespace {

// The bytes of any buffer of bytes: bytes, bytearray, memoryview, a uint8 array.
std::vector<std::uint8_t> bytesof(const py::buffer& data) {
    // info holds the buffer until the function returns, so the memory behind info.ptr stays in
    // place while it is copied.
    const py::buffer_info info = data.request();
    // One dimension, one-byte items and a stride of 1 mean the values lie one after another, so
    // begin + info.size is the end of the data. A memoryview sliced as data[::2] has a stride of 2
    // and is refused; copying it as one run would take in the bytes it skips.
    if (info.itemsize != 1 || info.ndim != 1 || (info.ndim == 1 && info.strides[0] != 1)) {
        throw py::type_error("a snapshot is bytes, or a contiguous buffer of bytes");
    }
    const auto* begin = static_cast<const std::uint8_t*>(info.ptr);
    return std::vector<std::uint8_t>(begin, begin + info.size);
}

py::bytes tobytes(const std::vector<std::uint8_t>& bytes) {
    return py::bytes(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

void restore(World& world, const py::buffer& data) {
    world.require();
    // Both checks come before the buffer is read, so a closed world or a running step is reported
    // ahead of any fault in data.
    requirenotstepping("World.restore()");
    const std::vector<std::uint8_t> bytes = bytesof(data);
    restoreworld(bytes);
}

std::unique_ptr<World> load(const py::buffer& data) {
    // The World has to exist first, because restore asks world.require() before it replaces
    // anything.
    auto world = std::make_unique<World>();
    restore(*world, data);  // a refused snapshot closes the world again
    return world;
}

}  // namespace

void bindsnapshots(WorldClass& cls) {
    cls.def(
        "save",
        [](const World& world) {
            world.require();
            requirenotstepping("World.save()");
            return tobytes(saveworld());
        },
        "The whole world as bytes, its images and the classes of its Python particles with\n"
        "it; World.load or restore brings it back to the bit.");
    cls.def("restore", &restore, py::arg("data"),
            "Replaces this world with the one saved in data; SnapshotError, the world as it\n"
            "was, for bytes it would not restore exactly, or whose Python particles name\n"
            "more than their classes and plain values (docs/python.md).");
    cls.def_static("load", &load, py::arg("data"),
                   "Opens a world from saved bytes (no other may be open in the process).");
    // The pickled state is the same bytes save gives, and unpickling goes through load. It
    // therefore opens a new World and is bound by load's rule of one open world in a process.
    cls.def(py::pickle(
        [](const World& world) {
            world.require();
            return tobytes(saveworld());
        },
        [](const py::bytes& data) { return load(data); }));
}

}  // namespace verletworld
