// sandbox-run's command line as parseoptions reads it: every option on the
// values it accepts, at the ends of their ranges, and the presses a repeat
// adds. The refusals, with their words, are sandbox_run_usage's table.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <variant>
#include <vector>

#include <sandbox/runoptions.h>
#include <scenes/input.h>

namespace {

using sandbox::Options;

struct Accepted {
    std::vector<std::string> arguments;
    Options expected;
};

TEST(RunOptions, EveryOptionOnTheValuesItAccepts) {
    using physics::Solver;
    using scenes::keyc;
    using scenes::keyd;
    using scenes::keyspace;
    const std::vector<Accepted> cases = {
        {{"--frames", "0"}, {.frames = 0}},
        {{"--frames", "2147483647"}, {.frames = INT_MAX}},
        {{"--frames", "1", "--frames", "2"}, {.frames = 2}},
        {{"--frames", "5", "--keys", "1:d,2:c", "--keys", "3:space"},
         {.frames = 5, .presses = {{1, keyd}, {2, keyc}, {3, keyspace}}}},
        {{"--frames", "5", "--keys", "2147483647:d"}, {.frames = 5, .presses = {{INT_MAX, keyd}}}},
        // The repeat takes every press of every list, wherever it stands.
        {{"--frames", "10", "--repeat", "4:9", "--keys", "1:d", "--keys", "6:c"},
         {.frames = 10, .presses = {{1, keyd}, {6, keyc}, {5, keyd}, {9, keyd}}}},
        {{"--frames", "10", "--keys", "2147483646:c", "--repeat", "1:2147483647"},
         {.frames = 10, .presses = {{INT_MAX - 1, keyc}, {INT_MAX, keyc}}}},
        {{"--hash", "--direct", "--check", "--frames", "1"},
         {.frames = 1, .hash = true, .direct = true, .check = true}},
        {{"--frames", "1", "--sleep"}, {.frames = 1, .sleep = true}},
        {{"--frames", "1", "--solver", "parallel"}, {.frames = 1, .solver = Solver::parallel}},
        {{"--frames", "1", "--solver", "sequential"}, {.frames = 1, .solver = Solver::sequential}},
        {{"--frames", "1", "--solver", "written"}, {.frames = 1, .solver = Solver::sequential}},
        {{"--frames", "1", "--threads", "0"}, {.frames = 1, .threads = 0}},
        {{"--frames", "1", "--threads", "256"}, {.frames = 1, .threads = physics::maxthreads}},
        {{"--frames", "1", "--substeps", "1"}, {.frames = 1, .substeps = 1}},
        {{"--frames", "1", "--substeps", "32"}, {.frames = 1, .substeps = physics::maxsubsteps}},
        {{"--frames", "1", "--gravity", "0.05,-1e-3"}, {.frames = 1, .gravity = {{0.05f, -1e-3f}}}},
        // A path is taken as it stands, even an empty one: the file says the rest.
        {{"--frames", "1", "--save", "run.bin", "--load", ""},
         {.frames = 1, .save = "run.bin", .load = ""}},
        // A value that looks like an option is still the value.
        {{"--frames", "1", "--save", "--hash"}, {.frames = 1, .save = "--hash"}},
    };
    for (const Accepted& accepted : cases) {
        std::string line;
        for (const std::string& argument : accepted.arguments) line += argument + " ";
        const auto parsed = sandbox::parseoptions(accepted.arguments);
        ASSERT_TRUE(std::holds_alternative<Options>(parsed))
            << line << "refused: " << std::get<std::string>(parsed);
        EXPECT_TRUE(std::get<Options>(parsed) == accepted.expected) << line;
    }
}

// --help and -h ask for the help where an option may stand, whatever else
// the line holds; as an option's value they are that value.
TEST(RunOptions, AsksForTheHelpWhereAnOptionMayStand) {
    struct Case {
        std::vector<std::string> arguments;
        bool asks;
    };
    const std::vector<Case> cases = {
        {{"--help"}, true},
        {{"-h"}, true},
        {{"--frames", "3", "--hash", "--help"}, true},
        {{"--bogus", "-h"}, true},
        {{"--frames", "-h"}, false},
        {{"--frames", "1", "--save", "--help"}, false},
        {{"--frames", "1", "--save", "--help", "-h"}, true},
        {{"--frames", "1", "--hash"}, false},
        {{}, false},
        {{"help"}, false},
        {{"--HELP"}, false},
    };
    for (const Case& c : cases) {
        std::string line;
        for (const std::string& argument : c.arguments) line += argument + " ";
        EXPECT_EQ(sandbox::askshelp(c.arguments), c.asks) << line;
    }
}

}  // namespace
