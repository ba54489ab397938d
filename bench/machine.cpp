/*
 * Prints the system's name, its architecture and its hardware threads, a count the library gives
 * as 0 when unknown.
 */
#include <sys/utsname.h>

#include <cstdio>
#include <thread>

#include "tables.h"

namespace bench {

void machine() {
    utsname name{};
    uname(&name);
    std::printf(
        "Machine: %s %s, %u hardware threads; steps run one at a time, on one thread unless a "
        "table says otherwise.\n\n",
        name.sysname, name.machine, std::thread::hardware_concurrency());
}

}  // namespace bench
