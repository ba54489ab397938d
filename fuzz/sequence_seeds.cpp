// physics-fuzz-seeds DIRECTORY: writes the API-sequence fuzzer's seed corpus,
// one file per seed. A seed is its operations, each with the values it reads
// in the order it reads them (creating.cpp, removing.cpp, changing.cpp,
// running.cpp, querying.cpp); the bytes follow from them (seed_source.h), so the seeds keep
// their meaning when the table of operations changes. The committed corpus in
// fuzz/corpus is this program's output.
#include <cstdio>
#include <initializer_list>
#include <optional>
#include <vector>

#include "seed_file.h"
#include "seed_source.h"
#include "sequence.h"

namespace {

using namespace fuzz;

struct Seed {
    const char* name;
    std::vector<SeedCall> calls;
};

// A particle of mass 1 at rest, friction 0.1.
SeedCall particle(double x, double y, double radius, double id, double active = 1) {
    return {createverlet, {x, y, radius, 1, id, active, 0, 0, 0.1}};
}

// A constraint between the particles made `first` and `second` (segments'
// ends count), its length measured.
SeedCall link(double first, double second, double elasticity = 1, double breakpoint = 0,
              double solid = 0, double length = -1) {
    return {createconstraint, {first, second, elasticity, breakpoint, solid, length}};
}

// A segment of friction 0.1 and ID 5.
SeedCall segment(double x1, double y1, double x2, double y2) {
    return {createpolyseg, {x1, y1, x2, y2, 0.1, 5}};
}

SeedCall steps(double n) {
    return {step, {0, n}};  // stepphysics(n)
}

SeedCall drawall() {
    return {draw, {0}};  // drawphysics
}

// changesetting's first choice: which setting.
namespace setting {
constexpr double zoom = 2, view = 4, iterations = 9, contactpasses = 12, separatecoincident = 13,
                 substeps = 14, sweepsegments = 15, solver = 16, broadphase = 17;
}

// The values of a question (querying.cpp), joined in the order it reads them.
using Values = std::vector<double>;

Values joined(std::initializer_list<Values> parts) {
    Values all;
    for (const Values& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// A coordinate or a length: finite, or by its kind.
Values finite(double value) {
    return {0, value};
}
const Values notanumber{1}, infinity{2}, minusinfinity{3};

// A point, anywhere or offset from a particle made earlier.
Values at(Values x, Values y) {
    return joined({{0}, x, y});
}
Values at(double x, double y) {
    return at(finite(x), finite(y));
}
Values near(double particle, double dx, double dy) {
    return {1, particle, dx, dy};
}

// A ray from a point to another, of no length, or along a column.
Values ray(const Values& from, const Values& to) {
    return joined({from, {0}, to});
}
Values nolength(const Values& from) {
    return joined({from, {1}});
}
Values down(const Values& from, const Values& y) {
    return joined({from, {2}, y});
}

namespace question {
constexpr double firsthit = 0, everyhit = 1, particlesinbox = 2, particlesincircle = 3,
                 segmentsinbox = 4, segmentsincircle = 5, nearestparticle = 6;
}

// What a question's filter leaves out, a bit each.
namespace leaveout {
constexpr double particles = 1, segments = 2, ghosts = 4, inactive = 8, hidden = 16;
}

struct Asked {
    double again = 0;  // 1: the kept grid query read again, not a new one
    std::optional<double> id = std::nullopt;
    double leftout = 0;
};

SeedCall ask(double which, const Values& inputs, const Asked& how = {}) {
    const Values id = how.id ? Values{1, *how.id} : Values{0};
    return {askquestion, joined({{which, how.again}, id, {how.leftout}, inputs})};
}

std::vector<Seed> seeds() {
    std::vector<Seed> all;

    // A triangle, one side breakable, falling onto a floor and drawn as it goes.
    Seed body{"body-on-floor",
              {particle(100, 100, 5, 0), particle(120, 100, 5, 1), particle(110, 80, 5, 2),
               link(0, 1), link(1, 2), link(2, 0, 2, 30), segment(0, 300, 600, 300)}};
    for (int i = 0; i < 6; ++i) body.calls.insert(body.calls.end(), {steps(3), drawall()});
    all.push_back(body);

    // A chain from a fixed particle, its links breaking under their own weight.
    Seed chain{"breaking-chain", {particle(100, 100, 5, 0, 0)}};
    for (int i = 1; i <= 5; ++i) chain.calls.push_back(particle(100 + 15 * i, 100, 5, i));
    for (int i = 0; i < 5; ++i) chain.calls.push_back(link(i, i + 1, 1, 3));
    for (int i = 0; i < 8; ++i) chain.calls.push_back(steps(3));
    all.push_back(chain);

    // The same chain and a body on the parallel solver.
    Seed parallel{"parallel-solver", {{changesetting, {setting::solver, 1}}}};
    for (const Seed* seed : {&chain, &body}) {
        parallel.calls.insert(parallel.calls.end(), seed->calls.begin(), seed->calls.end());
    }
    all.push_back(parallel);

    // Each kind of record that lives in a list or waits to be applied, made,
    // used, then removed twice.
    all.push_back({"contacts-images-exclusions",
                   {particle(200, 200, 5, 0),
                    particle(230, 200, 5, 1),
                    particle(215, 220, 5, 2),
                    link(0, 1),
                    {createexclusion, {0, 1, 1}},  // IDs 0 and 1, by excludeids
                    // Constraint 0 and particle 2, moved to these places.
                    {createcontact, {0, 2, 200, 195, 230, 195, 215, 215}},
                    // On constraint 0: picture 0, orange, opaque, unscaled,
                    // blend 1, its rotation measured.
                    {createimage, {0, 0, 255, 128, 0, 1, 1, 1, 1, 1}},
                    {createarea, {0, 0, 200, 1, 20, 0}},  // a circle of radius 20 for ID 1
                    steps(1),
                    {applycontacts, {0}},  // update
                    {draw, {4}},           // drawphysicsimages
                    {removeexclusion, {0}},
                    {removeexclusion, {0}},
                    {removeimage, {0}},
                    {removearea, {0}},
                    {removearea, {0}},
                    steps(1),
                    drawall()}});

    // Coincident particles, massless ones, a constraint of length 0 and one
    // of elasticity 0, a segment of length 0.
    all.push_back({"degenerate",
                   {{createverlet, {100, 100, 5, 0, 0, 1, 0, 0, 0.1}},
                    {createverlet, {100, 100, 5, 0, 1, 1, 0, 0, 0.1}},
                    particle(100, 100, 5, 2),
                    link(0, 1, 1, 0, 0, 0),
                    link(1, 2, 0),
                    segment(50, 150, 50, 150),
                    segment(0, 100, 300, 100),
                    steps(3),
                    steps(3),
                    steps(3),
                    steps(3),
                    drawall()}});

    // Every positional record removed twice, and a constraint made to a
    // removed particle.
    Seed removal{"double-removal", {}};
    for (int i = 0; i < 5; ++i) removal.calls.push_back(particle(50 + 20 * i, 50, 5, i));
    removal.calls.insert(removal.calls.end(), {link(0, 1),
                                               link(3, 4, 1, 0, 1),
                                               segment(0, 200, 400, 220),
                                               {removeverlet, {1}},
                                               {removeverlet, {1}},
                                               {removeconstraint, {0}},
                                               {removeconstraint, {0}},
                                               {removepolyseg, {0}},
                                               {removepolyseg, {0}},
                                               link(1, 2),
                                               steps(2),
                                               drawall()});
    all.push_back(removal);

    // Every kind of setting changed, then a new world in which the old
    // world's records are linked and removed.
    all.push_back({"settings-and-restart",
                   {particle(100, 100, 10, 0),
                    particle(130, 100, 10, 1),
                    link(0, 1),
                    {changesetting, {setting::zoom, 2, 0.5}},
                    {changesetting, {setting::view, -100, 50}},
                    {changesetting, {setting::iterations, 5}},
                    {changesetting, {setting::contactpasses, 3}},
                    {changesetting, {setting::separatecoincident, 1}},
                    {changesetting, {setting::substeps, 2}},
                    {changesetting, {setting::sweepsegments, 1}},
                    {changesetting, {setting::broadphase, 1}},  // direct
                    steps(2),
                    {changesetting, {setting::solver, 1}},  // parallel
                    steps(2),
                    drawall(),
                    {restart, {0}},  // shut down, then a new world
                    link(0, 1),
                    {removeverlet, {0}},
                    {removeconstraint, {0}},
                    particle(10, 10, 5, 0),
                    steps(1),
                    drawall()}});

    // Every question, on a lattice of touching particles on whole numbers
    // (particles 0 to 11: a ghost, a hidden one, a fixed one, IDs 0 to 3,
    // IDs 1 and 2 excluded) and two segments (whose ends are particles 12 to
    // 15): along rows and cell edges, at particles' edges, with filters and
    // with bad input; then again on the world stepped, on no world, and on a
    // new one, the kept query read again each time. Two seeds, rays and
    // areas, each short enough for the fuzzer's longest input.
    std::vector<SeedCall> lattice;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 4; ++column) {
            lattice.push_back(particle(100 + 10 * column, 100 + 10 * row, 5, column,
                                       row == 2 && column == 3 ? 0 : 1));
        }
    }
    lattice.insert(lattice.end(), {{changeverlet, {5, 8}},  // setghost
                                   {changeverlet, {6, 2}},  // hide
                                   {createexclusion, {1, 2, 0}},
                                   segment(85, 90, 85, 130),
                                   segment(90, 130, 140, 130)});

    Seed rays{"questions-rays", lattice};
    rays.calls.insert(
        rays.calls.end(),
        {ask(question::firsthit, ray(at(0, 100), at(300, 100))),
         ask(question::firsthit, ray(at(0, 110), at(300, 110)), {.leftout = leaveout::ghosts}),
         ask(question::firsthit, down(at(105, 0), finite(300))),
         ask(question::firsthit, ray(near(0, 0, 0), at(300, 100))),  // from inside a circle
         ask(question::firsthit, ray(at(0, 0), at(300, 300)), {.id = 1}),
         ask(question::firsthit, nolength(at(100, 100))),
         ask(question::firsthit, ray(at(notanumber, finite(100)), at(300, 100))),
         ask(question::firsthit, ray(at(0, 100), at(infinity, finite(100)))),
         ask(question::everyhit, joined({{0}, ray(at(0, 100), at(300, 120))})),
         ask(question::everyhit, joined({{2}, ray(at(300, 120), at(0, 100))})),  // the first two
         ask(question::everyhit, joined({{0}, down(at(110, 0), finite(300))}),
             {.leftout = leaveout::segments}),
         steps(3),
         ask(question::everyhit, joined({{0}, ray(at(0, 110), at(300, 110))}), {.again = 1})});
    all.push_back(rays);

    Seed areas{"questions-areas", lattice};
    areas.calls.insert(
        areas.calls.end(),
        {ask(question::particlesinbox, joined({at(120, 120), at(100, 100)})),  // swapped
         ask(question::particlesinbox,
             joined({at(minusinfinity, minusinfinity), at(infinity, infinity)}),
             {.leftout = leaveout::hidden + leaveout::inactive}),
         ask(question::particlesinbox, joined({at(notanumber, finite(0)), at(200, 200)})),
         ask(question::particlesincircle, joined({near(5, 0, 0), finite(5)})),
         ask(question::particlesincircle, joined({near(5, 0, 0), finite(5)}), {.id = 2}),
         ask(question::particlesincircle, joined({at(110, 110), finite(-1)})),
         ask(question::particlesincircle, joined({at(110, 110), infinity})),
         ask(question::segmentsinbox, joined({at(80, 80), at(90, 100)})),
         ask(question::segmentsincircle, joined({at(100, 130), finite(10)})),
         ask(question::segmentsincircle, joined({at(100, 130), notanumber})),
         ask(question::nearestparticle, joined({at(90, 100), finite(5)})),
         ask(question::nearestparticle, joined({at(1000, 1000), infinity}),
             {.leftout = leaveout::ghosts}),
         ask(question::nearestparticle, joined({at(110, 110), finite(-1)})),
         steps(3),
         ask(question::nearestparticle, joined({at(110, 110), finite(100)}), {.again = 1}),
         {restart, {1}},  // no world
         ask(question::firsthit, ray(at(0, 100), at(300, 100)), {.again = 1}),
         {restart, {2}},  // a new world
         particle(100, 100, 5, 0),
         ask(question::particlesincircle, joined({at(100, 100), finite(0)}), {.again = 1})});
    all.push_back(areas);
    // Sleep on, a row come to rest on a floor falls asleep; the floor taken
    // away, it falls; then woken by the application, one and all.
    Seed resting{"sleeping-row",
                 {{changesleep, {0, 1}},  // sleepislands = 1
                  {changesleep, {2, 3}},  // sleepsteps = 3
                  segment(0, 300, 600, 300)}};
    for (int i = 0; i < 5; ++i) resting.calls.push_back(particle(100 + 10 * i, 295, 5, i));
    for (int i = 0; i < 10; ++i) resting.calls.push_back(steps(3));
    resting.calls.push_back({removepolyseg, {0}});
    for (int i = 0; i < 3; ++i) resting.calls.push_back(steps(3));
    resting.calls.insert(resting.calls.end(), {{changesleep, {3, 0}},  // wake the first
                                               {changesleep, {4}},     // wakeall
                                               steps(1)});
    all.push_back(resting);

    return all;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: physics-fuzz-seeds DIRECTORY\n");
        return 2;
    }
    for (const Seed& seed : seeds()) {
        SeedSource source(seed.calls);
        std::vector<std::uint8_t> bytes;
        try {
            runsequence(source, false);
            bytes = source.bytes();
        } catch (const SeedError& error) {
            std::fprintf(stderr, "seed %s: %s\n", seed.name, error.what());
            return 1;
        }
        if (!writeseed(argv[1], seed.name, bytes)) return 1;
    }
    return 0;
}
