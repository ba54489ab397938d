# Cross-building for 64-bit ARM Linux with Debian's GCC cross compiler
# (g++-aarch64-linux-gnu; scripts/bootstrap --arm installs it). Libraries and
# headers come from the target's root only, so nothing of the build machine's
# own (SDL, GoogleTest) is taken for the target's. Where CMake runs a program
# built here (a test, a custom command), qemu-aarch64 runs it, with the
# target's libraries for one that is not linked statically.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
# GCC notes that passing a pair of floats changed in GCC 10.1; every object
# here comes from the one compiler, so the note says nothing.
set(CMAKE_CXX_FLAGS_INIT -Wno-psabi)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L /usr/aarch64-linux-gnu)

set(CMAKE_FIND_ROOT_PATH /usr/aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
