/// \file
/// Registries: growable arrays of shared records with a separate live count.
#pragma once

#include <memory>
#include <vector>

namespace physics {

/// A registry of records of type T. Live entries sit at positions 0 .. count-1
/// without gaps, the count kept beside it (world.h); the array's size is its
/// capacity and only grows (apart from the wholesale cut of ccollide::clear).
template <class T>
using Registry = std::vector<std::shared_ptr<T>>;

}  // namespace physics
