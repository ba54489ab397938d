# physics_bench refuses a table it does not have, with status 2, in a line
# that names it and every table it has, then the usage; even beside tables
# it has, so that a misspelt name never passes for a shorter run.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../support/refusals.cmake)

set(tables "passes, sandbox, drawing, memory, quality, parallel, threads, snapshots, steps, queries, sleep, frame or threadcounts")
expect_refusals(${PROGRAM} physics_bench
  "nosuch"        "'nosuch' is not a table (${tables})"
  "memory|Steps"  "'Steps' is not a table (${tables})"
  "--memory"      "'--memory' is not a table (${tables})")
