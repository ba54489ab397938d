# A short soak: the keys add a block, a heavy ball and a new projectile every
# 400 frames up to frame 2000, and the world then runs on to frame 3000.
# --check stops the run with status 1 at the first frame that leaves a
# particle with a coordinate that is not finite, or a moving one outside the
# world bounds. The long run (docs/reliability.md, Long runs) is a script of
# the same kind over 100,000 frames.
execute_process(
  COMMAND ${RUNNER} --frames 3000 --keys 1:c,100:d,200:space,300:space --repeat 400:2000 --check
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "status ${status}: ${err}")
endif()
# 1214 at the start, then five rounds of a block of 100, a ball and a projectile of 3.
string(REGEX MATCH "^[^\n]*" summary "${out}")
if(NOT summary STREQUAL "frame 3000 verletcount 1734 constraintcount 28 polysegcount 2 nextid 1708")
  message(FATAL_ERROR "summary line: '${summary}'")
endif()
