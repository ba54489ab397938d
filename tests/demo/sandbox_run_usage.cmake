# Every malformed command line is refused with status 2, in a line that
# names the argument and says what is allowed in its place, then the usage.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../support/refusals.cmake)

set(count "a whole number from 0 to 2147483647")
set(press "a key press FRAME:KEY, FRAME a whole number from 1 to 2147483647 and KEY d, c or space")
set(repeat "a repeat P:U, P and U each a whole number from 1 to 2147483647")
set(options "--frames, --keys, --repeat, --gravity, --hash, --direct, --check, --sleep, --solver, --threads, --substeps, --save or --load")
expect_refusals(${RUNNER} sandbox-run
  # command line                  what the runner says about it
  ""                              "--frames is needed: ${count}"
  "--hash"                        "--frames is needed: ${count}"
  "--frames"                      "--frames needs a value: ${count}"
  "--frames|-1"                   "--frames: '-1' is not ${count}"
  "--frames|x"                    "--frames: 'x' is not ${count}"
  "--frames|3x"                   "--frames: '3x' is not ${count}"
  "--frames|+3"                   "--frames: '+3' is not ${count}"
  "--frames| 3"                   "--frames: ' 3' is not ${count}"
  "--frames|2147483648"           "--frames: '2147483648' is not ${count}"
  "--frames|3|--threads|-1"       "--threads: '-1' is not a whole number from 0 to 256"
  "--frames|3|--threads|257"      "--threads: '257' is not a whole number from 0 to 256"
  "--frames|3|--threads"          "--threads needs a value: a whole number from 0 to 256"
  "--frames|-h"                   "--frames: '-h' is not ${count}"
  "--frames|3|--substeps|0"       "--substeps: '0' is not a whole number from 1 to 32"
  "--frames|3|--substeps|100000"  "--substeps: '100000' is not a whole number from 1 to 32"
  "--frames|3|--substeps|0x10"    "--substeps: '0x10' is not a whole number from 1 to 32"
  "--frames|3|--keys|0:d"         "--keys: '0:d' is not ${press}"
  "--frames|3|--keys|2:q"         "--keys: '2:q' is not ${press}"
  "--frames|3|--keys|10:d,100:q"  "--keys: '100:q' is not ${press}"
  "--frames|3|--keys|2"           "--keys: '2' is not ${press}"
  "--frames|3|--keys|2:d,"        "--keys: '' is not ${press}"
  "--frames|3|--keys|d:2"         "--keys: 'd:2' is not ${press}"
  "--frames|3|--keys"             "--keys needs a value: ${press}, or several joined by commas"
  "--frames|3|--repeat|5"         "--repeat: '5' is not ${repeat}"
  "--frames|3|--keys|1:d|--repeat|0:10" "--repeat: '0:10' is not ${repeat}"
  "--frames|3|--repeat|5:x"       "--repeat: '5:x' is not ${repeat}"
  "--frames|3|--repeat|x:10"      "--repeat: 'x:10' is not ${repeat}"
  "--frames|3|--repeat|5:"        "--repeat: '5:' is not ${repeat}"
  "--frames|3|--repeat|5:0"       "--repeat: '5:0' is not ${repeat}"
  "--frames|3|--repeat"           "--repeat needs a value: ${repeat}"
  "--frames|3|--gravity"          "--gravity needs a value: two decimal numbers GX,GY"
  "--frames|3|--gravity|1"        "--gravity: '1' is not two decimal numbers GX,GY"
  "--frames|3|--gravity|x,1"      "--gravity: 'x,1' is not two decimal numbers GX,GY"
  "--frames|3|--gravity|1,0.1y"   "--gravity: '1,0.1y' is not two decimal numbers GX,GY"
  "--frames|3|--gravity|0x1,0"    "--gravity: '0x1,0' is not two decimal numbers GX,GY"
  "--frames|3|--gravity|1e39,0"   "--gravity: '1e39,0' is not two decimal numbers GX,GY"
  "--frames|3|--solver|fast"      "--solver: 'fast' is not sequential or parallel"
  "--frames|3|--solver"           "--solver needs a value: sequential or parallel"
  "--frames|3|--save"             "--save needs a value: a file's path"
  "--frames|3|--load"             "--load needs a value: a file's path"
  "--frames|3|--bogus"            "'--bogus' is not an option (${options})"
  "--frames|3|600"                "'600' is not an option (${options})"
  "--frames|3|--HASH"             "'--HASH' is not an option (${options})"
  "--frames|3|--load|saved.bin|--gravity|0,1"
    "--gravity does not go with --load: a saved run keeps the gravity it was saved with")

# --help or -h where an option may stand prints the help, with every option,
# whatever else the command line holds; as an option's value it is the value
# (runoptions_test).
include(${CMAKE_CURRENT_LIST_DIR}/../support/help.cmake)
expect_help(${RUNNER} sandbox-run "--help" "-h" "--frames|3|--help" "--bogus|-h"
  OPTIONS --frames --keys --repeat --gravity --hash --direct --check --sleep --solver --threads
    --substeps --save --load)
