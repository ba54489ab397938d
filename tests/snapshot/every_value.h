// Every value of the world a snapshot holds apart from its records: each
// setting of settings.h, maxdiameter and the last intersection. Written apart
// from the snapshot code, and checked against the names the headers declare
// (every_value_test.cpp), so that a value the snapshot leaves out cannot also
// be left out here.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

struct EveryValue {
    const char* name;
    std::function<std::uint32_t()> bits;  // the value as it is now
    // Sets it to a value other than its start value that a snapshot may hold.
    std::function<void()> change;
};

const std::vector<EveryValue>& everyvalue();
