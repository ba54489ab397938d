// The tests' list of every value a snapshot holds names exactly the values
// the engine's headers declare, so that a setting added to a header without
// a line in the list fails here, and the round trip of every value in the
// list (roundtrip_test.cpp) then covers it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <physics/physics.h>

#include "every_value.h"

namespace {

// Every value as the program started, read before any test changes one.
const std::vector<std::uint32_t> programstart = [] {
    std::vector<std::uint32_t> bits;
    for (const EveryValue& value : everyvalue()) bits.push_back(value.bits());
    return bits;
}();

// The names a public header declares `PHYSICS_API extern`.
std::set<std::string> declared(const std::string& header) {
    const std::string path = std::string(PHYSICS_PUBLIC_HEADERS) + "/" + header;
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path);
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    // Each `PHYSICS_API extern ... name;`: the word that ends the declaration.
    // (Read by hand: GCC 12 warns inside std::regex under the sanitizers.)
    const auto isword = [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
    };
    const auto isspace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    const std::string marker = "PHYSICS_API";
    const std::string keyword = "extern";
    std::set<std::string> names;
    for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + 1)) {
        size_t from = at + marker.size();
        if (from >= text.size() || !isspace(text[from])) continue;
        while (from < text.size() && isspace(text[from])) ++from;
        if (text.compare(from, keyword.size(), keyword) != 0) continue;
        from += keyword.size();
        if (from >= text.size() || !isspace(text[from])) continue;
        const size_t end = text.find(';', from);
        if (end == std::string::npos) break;
        size_t last = end;
        while (last > from && isspace(text[last - 1])) --last;
        size_t first = last;
        while (first > from && isword(text[first - 1])) --first;
        if (first < last) names.insert(text.substr(first, last - first));
    }
    return names;
}

// world.h's registries, their counts and the lists, which a snapshot holds as
// records; and cellgrid, which holds nothing and is made anew.
const std::set<std::string> notvalues{
    "verlets",    "verletcount",   "constraints",  "constraintcount", "solidconstraints",
    "solidcount", "polysegs",      "polysegcount", "collisionareas",  "collisionareacount",
    "ccollides",  "ccollidecount", "imagelist",    "exclusionlist",   "cellgrid"};

std::string listed(const std::set<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += " " + name;
    return text;
}

// The parallel solver's threads change no result, so a snapshot holds none.
const std::set<std::string> notsaved{"threads"};

TEST(EveryValue, NamesEveryValueTheHeadersDeclare) {
    std::set<std::string> expected = declared("settings.h");
    for (const std::string& name : notsaved) expected.erase(name);
    expected.merge(declared("geometry.h"));
    for (const std::string& name : declared("world.h")) {
        if (!notvalues.contains(name)) expected.insert(name);
    }
    std::set<std::string> actual;
    for (const EveryValue& value : everyvalue()) {
        EXPECT_TRUE(actual.insert(value.name).second) << value.name << " is listed twice";
    }

    std::set<std::string> missing, unknown;
    std::set_difference(expected.begin(), expected.end(), actual.begin(), actual.end(),
                        std::inserter(missing, missing.end()));
    std::set_difference(actual.begin(), actual.end(), expected.begin(), expected.end(),
                        std::inserter(unknown, unknown.end()));
    EXPECT_TRUE(missing.empty()) << "declared but not in every_value.cpp:" << listed(missing);
    EXPECT_TRUE(unknown.empty()) << "in every_value.cpp but declared nowhere:" << listed(unknown);
}

// A shutdown returns every value to the one it had when the program started,
// so that the settings' start values and their reset cannot drift apart.
TEST(EveryValue, AShutdownPutsEveryValueBackAsTheProgramStarted) {
    physics::initphysics();
    for (const EveryValue& value : everyvalue()) value.change();
    physics::shutdownphysics();
    for (size_t i = 0; i < everyvalue().size(); ++i) {
        EXPECT_EQ(everyvalue()[i].bits(), programstart[i]) << everyvalue()[i].name;
    }
}

}  // namespace
