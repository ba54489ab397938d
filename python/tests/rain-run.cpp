// rain-run COUNT STEPS [sleep]: the rain of COUNT particles stepped STEPS
// times by the C++ engine, its state hash printed as sandbox-run prints it,
// for the Python tests to compare with the same rain built through the binding.
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <physics/physics.h>
#include <sandbox/statehash.h>
#include <scenes/rain.h>

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4 || (argc == 4 && std::string(argv[3]) != "sleep")) {
        std::fprintf(stderr, "usage: rain-run COUNT STEPS [sleep]\n");
        return 2;
    }
    physics::initphysics();
    scenes::buildrain(std::atoi(argv[1]));
    if (argc == 4) physics::sleepislands = 1;
    physics::stepphysics(std::atoi(argv[2]));
    std::printf("%016" PRIx64 "\n", sandbox::statehash());
    return 0;
}
