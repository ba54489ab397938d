// Step times of the engine on its scenes, next to Box2D and Chipmunk on the
// same rain and cloth, and the engine's grid search next to its direct walk.
// Prints Markdown tables, each from a file of its own (tables.h). Run by
// hand: make bench.
#include <string_view>

#include "tables.h"

// With no argument every table; otherwise the ones named: passes, sandbox, drawing, memory,
// steps, quality, parallel (which holds threads), threads, snapshots.
int main(int argc, char** argv) {
    const auto wanted = [argc, argv](std::string_view table) {
        if (argc == 1) return true;
        for (int i = 1; i < argc; ++i) {
            if (table == argv[i]) return true;
        }
        return false;
    };
    bench::machine();
    if (wanted("passes")) bench::particlepasses();
    if (wanted("sandbox")) bench::sandboxframes();
    if (wanted("drawing")) bench::drawing();
    if (wanted("memory")) bench::memoryreturned();
    if (wanted("quality")) bench::pilequalities();
    if (wanted("parallel")) {
        bench::parallelsolver();
    } else if (wanted("threads")) {
        bench::threadsinturn();
    }
    if (wanted("snapshots")) bench::snapshots();
    if (wanted("steps")) bench::wholesteps();
    return 0;
}
