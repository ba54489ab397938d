// Timing and memory of one scene run, each in a process of its own so that
// one run's memory and world never reach another's.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace bench {

inline constexpr int maxfigures = 8;

struct Timing {
    double median = 0.0;  // milliseconds per step
    double p95 = 0.0;
    int steps = 0;    // steps timed
    long peakkb = 0;  // peak resident memory of the run's process
    bool skipped = false;
    std::string note;
    std::vector<double> figures;  // the run's figures(), when it has them
};

struct Run {
    std::function<void()> build;  // makes the scene
    // Advances it by one step and returns the milliseconds to count: the
    // whole step (see whole()) or the part of it being measured.
    std::function<double()> step;
    int warmup = 60;
    int steps = 600;
    // Runs projected to take longer than this are skipped.
    double budgetseconds = 60.0;
    // Optional: figures the run reports beside its times, read after its
    // last step (SDL calls per frame, say), at most maxfigures of them.
    std::function<std::vector<double>()> figures = nullptr;
};

// A step timed whole.
std::function<double()> whole(std::function<void()> step);

// Builds the scene, takes the warm-up steps, then times each of the steps,
// in a child process.
Timing measure(const Run& run);

// The timing as a table cell: "median / 95th percentile" and its note, or
// why the run was skipped.
std::string cell(const Timing& t);

// The median of `slow` over that of `fast`, to `decimals` places, as a
// table cell: "-" when either was skipped.
std::string ratio(const Timing& slow, const Timing& fast, int decimals = 1);

// Peak resident memory of a child process that builds nothing.
long baselinekb();

// Resident memory of this process now.
long residentkb();

}  // namespace bench
