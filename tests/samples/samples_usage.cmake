# The samples program refuses any argument but --report and the help's, with
# status 2, in a line that names it and the one option, then the usage;
# before it opens a window.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../support/refusals.cmake)

expect_refusals(${PROGRAM} samples
  "--bogus"          "'--bogus' is not an option (--report)"
  "--report|--fast"  "'--fast' is not an option (--report)"
  "report"           "'report' is not an option (--report)")

# --help or -h, anywhere, prints the help and opens no window.
include(${CMAKE_CURRENT_LIST_DIR}/../support/help.cmake)
expect_help(${PROGRAM} samples "--help" "-h" "--report|--help" "--bogus|-h"
  OPTIONS --report)
