// An account of the whole world, line by line: every value of every_value.h,
// every registry and list by record number, and every field of every record a
// registry, a list or another record names. Records are numbered in the
// order met, so two worlds whose records share themselves differently give
// different accounts. Written apart from the snapshot code, so that the two
// cannot share a blind spot.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <physics/physics.h>

struct AccountNames {
    // An image's name; "none" for null.
    std::function<std::string(const platform::Image*)> image;
    // A particle's C++ type and its own state, beyond Verlet's fields.
    std::function<std::string(const physics::Verlet&)> ownstate;
};

std::vector<std::string> accountofworld(const AccountNames& names);

// "" when the accounts agree, else the first line where they differ.
std::string firstdifference(const std::vector<std::string>& expected,
                            const std::vector<std::string>& actual);

// Every registry entry and list entry, as the objects themselves: a world
// left exactly as it was holds the same ones.
std::vector<const void*> identities();
