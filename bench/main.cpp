// Step times of the engine on its scenes, next to Box2D and Chipmunk on the
// same rain and cloth, and the engine's grid search next to its direct walk.
// Prints Markdown tables, each from a file of its own (tables.h). Run by
// hand: make bench.
#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include <commandline/refusal.h>

#include "tables.h"

namespace {

constexpr const char* usage =
    "usage: physics_bench [TABLE...]  (every table when none is named; parallel holds threads)";

struct Table {
    std::string_view name;
    void (*print)();
};

// In the order they print, whatever the order they are named in.
constexpr Table tables[] = {
    {"passes", bench::particlepasses},     {"sandbox", bench::sandboxframes},
    {"drawing", bench::drawing},           {"memory", bench::memoryreturned},
    {"quality", bench::pilequalities},     {"parallel", bench::parallelsolver},
    {"threads", bench::threadsinturn},     {"snapshots", bench::snapshots},
    {"steps", bench::wholesteps},          {"queries", bench::queries},
    {"sleep", bench::sleepingrain},        {"frame", bench::frame},
    {"threadcounts", bench::threadcounts},
};

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> named(argv + 1, argv + argc);
    std::vector<std::string_view> names;
    for (const Table& table : tables) names.push_back(table.name);
    for (const std::string_view name : named) {
        if (std::find(names.begin(), names.end(), name) == names.end()) {
            const std::string refusal = commandline::refusal(name, "a table", names);
            std::fprintf(stderr, "physics_bench: %s\n%s\n", refusal.c_str(), usage);
            return 2;
        }
    }
    const auto wanted = [&named](std::string_view table) {
        return named.empty() || std::find(named.begin(), named.end(), table) != named.end();
    };
    bench::machine();
    for (const Table& table : tables) {
        // The parallel table prints the threads' table too.
        if (table.name == "threads" && wanted("parallel")) continue;
        if (wanted(table.name)) table.print();
    }
    return 0;
}
