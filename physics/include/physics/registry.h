// Registries: growable arrays of shared records with a separate live count.
//
// Live entries sit at positions 0 .. count-1 without gaps; the array's size is
// its capacity and only grows (apart from the wholesale cut of ccollide::clear).
#pragma once

#include <memory>
#include <vector>

namespace physics {

template <class T>
using Registry = std::vector<std::shared_ptr<T>>;

}  // namespace physics
