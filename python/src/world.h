// World: the engine's one world of the process, open from its construction
// (initphysics) to close() (shutdownphysics).
#pragma once

#include <pybind11/pybind11.h>

namespace verletworld {

class World {
public:
    // Opens the engine's world; RuntimeError while another World has it open.
    World();
    // Closes it, as close() does.
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // shutdownphysics: every record out of the world, every setting at its
    // start value. Closing a closed world does nothing.
    void close();
    bool isopen() const { return open_; }
    // requireworld (session.h), and RuntimeError unless this World is the open one.
    void require() const;

private:
    bool open_ = false;
};

using WorldClass = pybind11::class_<World>;

// The parts of World's binding, each in the file of its idea.
void bindregistries(pybind11::module_& m, WorldClass& cls);  // registries.cpp
void bindarrays(WorldClass& cls);                            // arrays.cpp
void bindstepping(WorldClass& cls);                          // stepping.cpp
void bindsnapshots(WorldClass& cls);                         // pickling.cpp

}  // namespace verletworld
