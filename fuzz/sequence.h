// An input of the API-sequence fuzzer as a sequence of operations: their
// table, and the run of an input from a fresh world, shared by the fuzzer and
// the program that writes its seeds.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "operations.h"

namespace fuzz {

// The operations an input's choices number, in that order. The seeds in
// fuzz/corpus name operations, not numbers: a change here needs them written
// again (fuzz/CMakeLists.txt says how), and the seeds' test fails until then.
std::span<const Operation> operations();

// Runs the sequence `in` from a fresh world to its end, each pair search the
// input chooses taken as it is or, with `swapsearch`, as the other one, and
// checks the invariants after every operation. Returns the world's
// fingerprint after every operation.
std::vector<std::uint64_t> runsequence(ByteSource& in, bool swapsearch);

}  // namespace fuzz
