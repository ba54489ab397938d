// Step times of the engine on its scenes, next to Box2D and Chipmunk on the
// same rain and cloth, and the engine's grid search next to its direct walk.
// Prints Markdown tables. Run by hand: make bench.
#include <sys/utsname.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <physics/physics.h>

#include <scenes/cloth.h>
#include <scenes/rain.h>
#include "drawing.h"
#include "floor.h"
#include "measure.h"
#include "nullbackend.h"
#include "peers/peers.h"
#include "pilequality.h"
#include "sandboxfill.h"

namespace {

using bench::cell;
using bench::Run;
using bench::sandboxwith;
using bench::Timing;
using bench::whole;
using physics::Broadphase;

// A fresh world, the chosen search, then the scene.
std::function<void()> world(Broadphase broadphase, std::function<void()> build) {
    return [broadphase, build] {
        physics::shutdownphysics();
        physics::initphysics();
        physics::broadphase = broadphase;
        build();
    };
}

Run ours(Broadphase broadphase, std::function<void()> build) {
    return {world(broadphase, std::move(build)), whole([] { physics::stepphysics(1); })};
}

// The same scene stepped by the floor (floor.h).
Run floor(std::function<void()> build) {
    auto pass = std::make_shared<bench::Floor>();
    return {world(Broadphase::grid, std::move(build)), whole([pass] { pass->step(); })};
}

// Only the particle pass of each step is timed.
Run particlepass(Broadphase broadphase, std::function<void()> build, int steps) {
    return {world(Broadphase::grid,
                  [broadphase, build] {
                      build();
                      physics::broadphase = broadphase;
                  }),
            [] {
                const auto start = std::chrono::steady_clock::now();
                physics::updateverlets();
                const auto end = std::chrono::steady_clock::now();
                physics::relaxconstraints();
                physics::collidepolysegs();
                return std::chrono::duration<double, std::milli>(end - start).count();
            },
            2, steps};
}

double bytesperparticle(const Timing& t, long baseline, int particles) {
    return (t.peakkb - baseline) * 1024.0 / particles;
}

std::string ratio(const Timing& slow, const Timing& fast) {
    if (slow.skipped || fast.skipped || fast.median <= 0.0) return "-";
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", slow.median / fast.median);
    return text;
}

void machine() {
    utsname name{};
    uname(&name);
    std::printf(
        "Machine: %s %s, %u hardware threads; steps run one at a time, on one thread unless a "
        "table says otherwise.\n\n",
        name.sysname, name.machine, std::thread::hardware_concurrency());
}

void wholesteps(long baseline) {
    std::printf("## Whole step, milliseconds per step (median / 95th percentile of 600 steps)\n\n");
    std::printf(
        "| scene | particles | ours, grid | floor | ours / floor | ours, direct | Box2D 2.4.1 | "
        "Chipmunk 7 | ours vs Box2D | ours vs Chipmunk | bytes per particle |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|---|---|\n");
    struct Row {
        const char* name;
        int particles;
        std::function<void()> build;
        bool rain;
        bool cloth;
    };
    const Row rows[] = {
        {"sandbox", 1214, sandboxwith(0), false, false},
        {"rain", 1200, [] { scenes::buildrain(1200); }, true, false},
        {"rain", 5000, [] { scenes::buildrain(5000); }, true, false},
        {"rain", 20000, [] { scenes::buildrain(20000); }, true, false},
        {"rain", 100000, [] { scenes::buildrain(100000); }, true, false},
        {"cloth 100 x 100", 10000, [] { scenes::buildcloth(scenes::clothlayout(100)); }, false,
         true},
    };
    for (const Row& row : rows) {
        const Timing grid = bench::measure(ours(Broadphase::grid, row.build));
        const Timing plain = bench::measure(floor(row.build));
        const Timing direct = bench::measure(ours(Broadphase::direct, row.build));
        Timing box2d, chipmunk;
        box2d.skipped = chipmunk.skipped = true;
        box2d.note = chipmunk.note = "-";
        if (row.rain) {
            box2d = bench::measure(bench::peers::box2drain(row.particles));
            chipmunk = bench::measure(bench::peers::chipmunkrain(row.particles));
        }
        if (row.cloth) box2d = bench::measure(bench::peers::box2dcloth(100));
        const auto share = [&grid](const Timing& peer) {
            if (peer.skipped || peer.median <= 0.0) return std::string("-");
            char text[32];
            std::snprintf(text, sizeof text, "%.3f", grid.median / peer.median);
            return std::string(text);
        };
        std::printf("| %s | %d | %s | %s | %s | %s | %s | %s | %s | %s | %.0f |\n", row.name,
                    row.particles, cell(grid).c_str(), cell(plain).c_str(),
                    ratio(grid, plain).c_str(), cell(direct).c_str(), cell(box2d).c_str(),
                    cell(chipmunk).c_str(), share(box2d).c_str(), share(chipmunk).c_str(),
                    bytesperparticle(grid, baseline, row.particles));
        std::fflush(stdout);
    }
    std::printf("\n");
}

void particlepasses() {
    std::printf("## Particle pass alone, milliseconds per step (median / 95th percentile)\n\n");
    std::printf("| scene | particles | grid | direct | direct / grid |\n|---|---|---|---|---|\n");
    struct Row {
        const char* name;
        int particles;
        std::function<void()> build;
        int directsteps;
    };
    const Row rows[] = {
        {"sandbox + 2 blocks", 1414, sandboxwith(1414, 30), 600},
        {"rain", 20000,
         [] {
             scenes::buildrain(20000);
             physics::stepphysics(60);
         },
         20},
        {"rain", 100000,
         [] {
             scenes::buildrain(100000);
             physics::stepphysics(60);
         },
         3},
    };
    for (const Row& row : rows) {
        const Timing grid = bench::measure(particlepass(Broadphase::grid, row.build, 600));
        const Timing direct =
            bench::measure(particlepass(Broadphase::direct, row.build, row.directsteps));
        std::printf("| %s | %d | %s | %s | %s |\n", row.name, row.particles, cell(grid).c_str(),
                    cell(direct).c_str(), ratio(direct, grid).c_str());
        std::fflush(stdout);
    }
    std::printf("\n");
}

// The sandbox filled to 20,000 particles: a frame's step and its drawing
// passes (into a backend that draws nothing), timed apart.
void sandboxframes() {
    std::printf(
        "## The sandbox at 20,000 particles, milliseconds per frame (median / 95th "
        "percentile)\n\n");
    const auto build = sandboxwith(20000);
    const Timing step = bench::measure(ours(Broadphase::grid, build));
    const Timing plain = bench::measure(floor(build));
    static bench::NullBackend screen;
    const Timing drawing =
        bench::measure({world(Broadphase::grid,
                              [build] {
                                  build();
                                  platform::setbackend(&screen);
                              }),
                        [] {
                            physics::stepphysics(1);
                            const auto start = std::chrono::steady_clock::now();
                            physics::drawconstraints();
                            physics::drawverlets();
                            physics::drawpolysegs();
                            const auto end = std::chrono::steady_clock::now();
                            return std::chrono::duration<double, std::milli>(end - start).count();
                        }});
    std::printf(
        "| step | floor | step / floor | drawing passes | frame budget at 60 per second |\n");
    std::printf("|---|---|---|---|---|\n| %s | %s | %s | %s | 16.7 |\n\n", cell(step).c_str(),
                cell(plain).c_str(), ratio(step, plain).c_str(), cell(drawing).c_str());
}

}  // namespace

// A big world's memory, and what is left of it once shutdownphysics has
// run: the resident memory of its process after the last step, against
// that of a process that built nothing.
void memoryreturned() {
    std::printf("## Memory given back by shutdownphysics, KB resident\n\n");
    const auto afterwards = [] {
        physics::shutdownphysics();
        return std::vector<double>{static_cast<double>(bench::residentkb())};
    };
    const Timing empty = bench::measure({[] {}, [] { return 0.0; }, 0, 1, 60.0, afterwards});
    const Timing rain =
        bench::measure({world(Broadphase::grid, [] { scenes::buildrain(100000); }),
                        whole([] { physics::stepphysics(1); }), 0, 60, 600.0, afterwards});
    std::printf(
        "| world | at its largest | after shutdownphysics | a process that built nothing |\n");
    std::printf("|---|---|---|---|\n| rain of 100,000, 60 steps | %ld | %.0f | %.0f |\n\n",
                rain.peakkb, rain.figures.at(0), empty.figures.at(0));
}

constexpr const char* qualityheader =
    "Overlaps in world units (radius 3); deep: pairs overlapping by more than a radius; "
    "coincident: centres within 0.1; speed in units per step.\n\n"
    "| particles | engine | step | mean overlap | largest overlap | deep pairs / touching | "
    "coincident | out of the box | mean speed |\n|---|---|---|---|---|---|---|---|---|\n";

// One run's step time and its pile's quality, as a row of the table.
void qualityrow(int count, const char* name, const Run& run) {
    const Timing timing = bench::measure(run);
    if (timing.skipped) {
        std::printf("| %d | %s | %s | - | - | - | - | - | - |\n", count, name,
                    cell(timing).c_str());
        return;
    }
    const bench::PileQuality q = bench::fromfigures(timing.figures);
    std::printf("| %d | %s | %s | %.2f | %.2f | %d / %d | %d | %d | %.4f |\n", count, name,
                cell(timing).c_str(), q.meanoverlap, q.largestoverlap, q.deep, q.touching,
                q.coincident, q.outside, q.meanspeed);
    std::fflush(stdout);
}

// How the rain's piles hold after 660 steps (60 warm-up and 600 timed), and
// what a step costs, for this engine and its peers on the same scene.
void pilequality() {
    std::printf(
        "## Pile quality: rain after 660 steps (step in milliseconds, median / 95th "
        "percentile)\n\n");
    std::printf("%s", qualityheader);
    // The peers take long at 20,000; their piles must still see every step.
    constexpr double qualitybudget = 240.0;
    for (int count : {1200, 5000, 20000}) {
        Run written = ours(Broadphase::grid, [count] { scenes::buildrain(count); });
        written.figures = [count] {
            return bench::asfigures(
                bench::pilequality(bench::ourrain(count), scenes::rainlayout(count)));
        };
        struct Engine {
            const char* name;
            Run run;
        };
        const auto firm = [&written](int32_t passes, int32_t parts) {
            Run run = written;
            run.build = [build = written.build, passes, parts] {
                build();
                physics::contactpasses = passes;
                physics::substeps = parts;
                physics::sweepsegments = parts > 1 ? 1 : 0;
                physics::separatecoincident = 1;
            };
            return run;
        };
        Engine engines[] = {
            {"this engine, as written", written},
            {"this engine, 8 contact passes, coincident separated", firm(8, 1)},
            {"this engine, 2 sub-steps, swept segments, coincident separated", firm(1, 2)},
            {"this engine, 4 sub-steps, swept segments, coincident separated", firm(1, 4)},
            {"this engine, 5 sub-steps, swept segments, coincident separated", firm(1, 5)},
            {"Box2D 2.4.1", bench::peers::box2drain(count)},
            {"Chipmunk 7", bench::peers::chipmunkrain(count)}};
        for (Engine& engine : engines) {
            engine.run.budgetseconds = qualitybudget;
            qualityrow(count, engine.name, engine.run);
        }
    }
    std::printf("\n");
}

// The rain on 5 sub-steps, its steps taken in turn on 1 and on 2 threads,
// ten at a time, in one world: a machine whose speed wanders from minute to
// minute slows both alike. The step after a change, which starts or ends a
// thread, is not counted.
void threadsinturn() {
    std::printf(
        "### One world, its steps in turns of ten on 1 and on 2 threads (5 sub-steps, swept "
        "segments, coincident separated; median milliseconds of the 600 steps after 60)\n\n"
        "| particles | 1 thread | 2 threads | 1 thread / 2 threads |\n|---|---|---|---|\n");
    constexpr int turn = 10;
    for (int count : {20000, 100000}) {
        using Times = std::array<std::vector<double>, 2>;
        auto times = std::make_shared<Times>();
        auto taken = std::make_shared<int>(0);
        Run run = ours(Broadphase::grid, [count] {
            scenes::buildrain(count);
            physics::solver = physics::Solver::parallel;
            physics::substeps = 5;
            physics::sweepsegments = 1;
            physics::separatecoincident = 1;
        });
        const int warmup = run.warmup;
        run.step = [times, taken, warmup, step = run.step] {
            const int which = (*taken / turn) % 2;
            physics::threads = which + 1;
            const double milliseconds = step();
            if (*taken >= warmup && *taken % turn != 0) (*times)[which].push_back(milliseconds);
            ++*taken;
            return milliseconds;
        };
        run.figures = [times] {
            std::vector<double> medians;
            for (std::vector<double>& each : *times) {
                std::sort(each.begin(), each.end());
                medians.push_back(each.empty() ? 0.0 : each[each.size() / 2]);
            }
            return medians;
        };
        run.budgetseconds = 240.0;
        const Timing timing = bench::measure(run);
        if (timing.skipped) {
            std::printf("| %d | %s | - | - |\n", count, cell(timing).c_str());
            continue;
        }
        const double one = timing.figures.at(0);
        const double two = timing.figures.at(1);
        std::printf("| %d | %.3f | %.3f | %.2f |\n", count, one, two, one / two);
        std::fflush(stdout);
    }
    std::printf("\n");
}

// The sandbox filled to 20,000 particles by the solver under test, then
// stepped on, with how fast its particles move.
void sandboxbysolver() {
    std::printf(
        "### The sandbox filled to 20,000 by C every 8 frames, each solver filling its own "
        "(step in milliseconds, median / 95th percentile of 100 steps after 60)\n\n"
        "| solver | step | particles | mean speed |\n|---|---|---|---|\n");
    const auto meanspeed = [] {
        double speeds = 0.0;
        for (int32_t i = 0; i < physics::verletcount; ++i) {
            const physics::Verlet& v = *physics::verlets[i];
            speeds += std::hypot(v.X - v.OX, v.Y - v.OY);
        }
        const double count = std::max(physics::verletcount, 1);
        return std::vector<double>{static_cast<double>(physics::verletcount), speeds / count};
    };
    struct Choice {
        const char* name;
        physics::Solver solver;
        int32_t threads;
    };
    for (const Choice& choice : {Choice{"written", physics::Solver::written, 1},
                                 Choice{"parallel, 1 thread", physics::Solver::parallel, 1},
                                 Choice{"parallel, 2 threads", physics::Solver::parallel, 2}}) {
        Run run = ours(Broadphase::grid, [choice] {
            physics::solver = choice.solver;
            physics::threads = choice.threads;
            sandboxwith(20000)();
        });
        run.steps = 100;
        run.figures = meanspeed;
        run.budgetseconds = 240.0;
        const Timing timing = bench::measure(run);
        if (timing.skipped) {
            std::printf("| %s | %s | - | - |\n", choice.name, cell(timing).c_str());
            continue;
        }
        std::printf("| %s | %s | %.0f | %.1f |\n", choice.name, cell(timing).c_str(),
                    timing.figures.at(0), timing.figures.at(1));
        std::fflush(stdout);
    }
    std::printf("\n");
}

// The parallel solver on the rain, as written and with the settings that hold
// the deepest pile, on one thread and on two, beside the written step.
void parallelsolver() {
    std::printf(
        "## The parallel solver: rain after 660 steps (step in milliseconds, median / 95th "
        "percentile)\n\n");
    std::printf("%s", qualityheader);
    for (int count : {1200, 5000, 20000, 100000}) {
        const auto rain = [count](physics::Solver solver, int32_t threads, int32_t parts) {
            Run run = ours(Broadphase::grid, [=] {
                scenes::buildrain(count);
                physics::solver = solver;
                physics::threads = threads;
                physics::substeps = parts;
                physics::sweepsegments = parts > 1 ? 1 : 0;
                physics::separatecoincident = parts > 1 ? 1 : 0;
            });
            run.figures = [count] {
                return bench::asfigures(
                    bench::pilequality(bench::ourrain(count), scenes::rainlayout(count)));
            };
            run.budgetseconds = 240.0;
            return run;
        };
        using physics::Solver;
        qualityrow(count, "written, 1 sub-step", rain(Solver::written, 1, 1));
        qualityrow(count, "written, 5 sub-steps", rain(Solver::written, 1, 5));
        for (int32_t threads : {1, 2}) {
            for (int32_t parts : {1, 5}) {
                const std::string name = "parallel, " + std::to_string(threads) +
                                         (threads == 1 ? " thread, " : " threads, ") +
                                         std::to_string(parts) +
                                         (parts == 1 ? " sub-step" : " sub-steps");
                qualityrow(count, name.c_str(), rain(Solver::parallel, threads, parts));
            }
        }
    }
    std::printf("\n");
    threadsinturn();
    sandboxbysolver();
}

// The sandbox filled to 20,000 particles saved and restored whole, each time
// after a step, against the step itself, measured in one run.
void snapshots() {
    std::printf(
        "## Snapshots of the sandbox at 20,000 particles, milliseconds (median / 95th "
        "percentile)\n\n");
    const auto build = sandboxwith(20000);
    const auto timed = [](const std::function<void()>& work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count();
    };
    const auto bytesperparticle = [] {
        return std::vector<double>{static_cast<double>(physics::saveworld().size()) /
                                   physics::verletcount};
    };
    bench::Run step = ours(Broadphase::grid, build);
    bench::Run save = step;
    save.step = [timed] {
        physics::stepphysics(1);
        return timed([] { physics::saveworld(); });
    };
    save.figures = bytesperparticle;
    bench::Run restore = step;
    restore.step = [timed] {
        physics::stepphysics(1);
        const std::vector<std::uint8_t> bytes = physics::saveworld();
        return timed([&bytes] { physics::restoreworld(bytes); });
    };
    for (bench::Run* run : {&step, &save, &restore}) run->steps = 100;
    const Timing stepping = bench::measure(step);
    const Timing saving = bench::measure(save);
    const Timing restoring = bench::measure(restore);
    const bool measured = !stepping.skipped && !saving.skipped && !restoring.skipped;
    std::printf(
        "| step | save | restore | (save + restore) / step | bytes per particle |\n"
        "|---|---|---|---|---|\n");
    if (!measured) {
        std::printf("| %s | %s | %s | - | - |\n\n", cell(stepping).c_str(), cell(saving).c_str(),
                    cell(restoring).c_str());
        return;
    }
    std::printf("| %s | %s | %s | %.2f | %.1f |\n\n", cell(stepping).c_str(), cell(saving).c_str(),
                cell(restoring).c_str(), (saving.median + restoring.median) / stepping.median,
                saving.figures.at(0));
}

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
    machine();
    if (wanted("passes")) particlepasses();
    if (wanted("sandbox")) sandboxframes();
    if (wanted("drawing")) bench::drawing();
    if (wanted("memory")) memoryreturned();
    if (wanted("quality")) pilequality();
    if (wanted("parallel")) {
        parallelsolver();
    } else if (wanted("threads")) {
        threadsinturn();
    }
    if (wanted("snapshots")) snapshots();
    if (wanted("steps")) {
        const long baseline = bench::baselinekb();
        std::printf(
            "Bytes per particle: peak resident memory of a run's process, less that of a "
            "process that builds nothing (%ld KB), over the particles.\n\n",
            baseline);
        wholesteps(baseline);
    }
    return 0;
}
