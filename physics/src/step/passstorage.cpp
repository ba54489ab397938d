/*
 * Owns the one PassStorage, built on first request and built anew by the next request after a
 * release.
 */
#include "step/passstorage.h"

#include <memory>

namespace physics::detail {

namespace {

std::unique_ptr<PassStorage> storage;

}  // namespace

PassStorage& passstorage() {
    if (!storage) storage = std::make_unique<PassStorage>();
    return *storage;
}

PassStorage* madepassstorage() {
    return storage.get();
}

void releasepassstorage() {
    storage.reset();
}

}  // namespace physics::detail
