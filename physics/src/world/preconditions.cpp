/*
 * Builds the error text only once a record is null; requireinitialised lives in world.cpp, beside
 * its flag.
 */
#include "preconditions.h"

#include <stdexcept>
#include <string>

namespace physics::detail {

void requirerecord(const void* record, const char* caller, const char* argument) {
    if (record != nullptr) return;
    throw std::invalid_argument(std::string(caller) + ": " + argument + " is null");
}

}  // namespace physics::detail
