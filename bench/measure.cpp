/*
 * Forks a child for each run, so what the run's functions change stays there and only a Report
 * comes back. The child builds and times the scene in timesteps() and writes the Report to a pipe.
 * measure() reads it, then reaps the child for its exit status and peak memory, and turns both
 * into a Timing. The remaining functions format timings or read memory use.
 */
#include "measure.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace bench {

namespace {

using Clock = std::chrono::steady_clock;

double milliseconds(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// What the child reports to its parent through a pipe.
struct Report {
    double median;
    double p95;
    int steps;
    int skipped;
    double projected;
    int figurecount;
    // A fixed array, because the struct crosses the pipe as raw bytes.
    double figures[maxfigures];
};

// Runs past their budget stop early and report the steps they timed.
Report timesteps(const Run& run) {
    run.build();
    const auto start = Clock::now();
    const auto overbudget = [&start, &run] {
        return milliseconds(Clock::now() - start) > 1000.0 * run.budgetseconds;
    };
    // The first step tells whether the run comes anywhere near its budget.
    const double first = run.step();
    // In seconds: a first step of 2 ms with 60 warm-up and 600 timed steps projects 1.32.
    const double projected = first * (run.warmup + run.steps) / 1000.0;
    // A projection past three times the budget gives up here; below that the run goes on, and
    // overbudget() may still cut it short.
    if (projected > 3.0 * run.budgetseconds) return {0, 0, 0, 1, projected, 0, {}};
    // Starts at 1, as the first step above already counts as warm-up.
    for (int i = 1; i < run.warmup && !overbudget(); ++i) run.step();

    std::vector<double> times;
    times.reserve(run.steps);
    while (static_cast<int>(times.size()) < run.steps && !overbudget()) times.push_back(run.step());
    // The warm-up used up the budget, so the seconds spent stand in for the projection.
    if (times.empty()) return {0, 0, 0, 1, milliseconds(Clock::now() - start) / 1000.0, 0, {}};
    std::sort(times.begin(), times.end());
    const auto at = [&times](double share) {
        // Rounds to the nearest rank: of 200 times, the 95th percentile is index 189.
        return times[static_cast<size_t>(share * static_cast<double>(times.size() - 1) + 0.5)];
    };
    Report report{at(0.5), at(0.95), static_cast<int>(times.size()), 0, projected, 0, {}};
    if (run.figures) {
        for (double figure : run.figures()) {
            if (report.figurecount < maxfigures) report.figures[report.figurecount++] = figure;
        }
    }
    return report;
}

}  // namespace

std::function<double()> whole(std::function<void()> step) {
    return [step = std::move(step)] {
        const auto start = Clock::now();
        step();
        return milliseconds(Clock::now() - start);
    };
}

Timing measure(const Run& run) {
    int channel[2];
    if (pipe(channel) != 0) return {0, 0, 0, 0, true, "no pipe", {}};
    // Flushed first, or the child would inherit a copy of the buffered text and could print it
    // again.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        const Report report = timesteps(run);
        const ssize_t written = write(channel[1], &report, sizeof report);
        _exit(written == sizeof report ? 0 : 1);
    }
    // With this end left open, read() would wait forever on a child that died without reporting.
    close(channel[1]);
    Report report{};
    const ssize_t got = read(channel[0], &report, sizeof report);
    close(channel[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    Timing timing;
    timing.peakkb = usage.ru_maxrss;
    // Also catches a build that ends the child with _Exit(1), which leaves the pipe empty.
    if (got != sizeof report || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        timing.skipped = true;
        timing.note = "run failed";
        return timing;
    }
    timing.median = report.median;
    timing.p95 = report.p95;
    timing.steps = report.steps;
    timing.figures.assign(report.figures, report.figures + report.figurecount);
    if (report.skipped == 0 && report.steps < run.steps) {
        timing.note = " (" + std::to_string(report.steps) + " steps)";
    }
    if (report.skipped != 0) {
        timing.skipped = true;
        char note[64];
        std::snprintf(note, sizeof note, "skipped: %.0f s projected", report.projected);
        timing.note = note;
    }
    return timing;
}

std::string cell(const Timing& t) {
    if (t.skipped) return t.note;
    char text[64];
    std::snprintf(text, sizeof text, "%.3f / %.3f", t.median, t.p95);
    return text + t.note;
}

std::string ratio(const Timing& slow, const Timing& fast, int decimals) {
    if (slow.skipped || fast.skipped || fast.median <= 0.0) return "-";
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, slow.median / fast.median);
    return text;
}

long residentkb() {
    long pages = 0, resident = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(statm);
    }
    // statm counts pages: 250 pages of 4096 bytes are 1000 KB.
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

long baselinekb() {
    return measure({[] {}, [] { return 0.0; }, 0, 1}).peakkb;
}

}  // namespace bench
