# The soak's options: a pattern repeats every press of every --keys list.
# (A malformed pattern is in sandbox_run_usage's table of refusals; what
# --check finds is tested in worldcheck_test.cpp.)

# Two C presses repeated every 5 frames up to frame 12 (frames 1, 6, 11 and
# 2, 7, 12) give six blocks; the same presses spelled out give the same world.
function(run out)
  execute_process(COMMAND ${RUNNER} --frames 12 ${ARGN} --hash --check
    RESULT_VARIABLE status OUTPUT_VARIABLE hash)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${ARGN}: status ${status}")
  endif()
  set(${out} "${hash}" PARENT_SCOPE)
endfunction()
run(repeated --keys 1:c --keys 2:c --repeat 5:12)
run(spelled --keys 1:c,2:c,6:c,7:c,11:c,12:c)
run(fewer --keys 1:c,2:c,6:c,7:c,11:c)
if(NOT repeated STREQUAL spelled OR repeated STREQUAL fewer)
  message(FATAL_ERROR "repeated ${repeated} spelled ${spelled} fewer ${fewer}")
endif()

# --check fails a run whose world goes bad, and names the first bad particle:
# a gravity that is not a number puts the apex (particle 0), the first moving
# particle, at no position in frame 1. The same run under a finite gravity
# passes the check.
execute_process(COMMAND ${RUNNER} --frames 5 --gravity 0,nan --check
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 1 OR NOT out STREQUAL ""
   OR NOT err MATCHES "^sandbox-run: after frame 1, particle 0 [^\n]*is not finite[^\n]*\n$")
  message(FATAL_ERROR "a bad world: status ${status}, stdout '${out}', stderr '${err}'")
endif()
execute_process(COMMAND ${RUNNER} --frames 5 --gravity 0.05,-0.2 --check --hash
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0 OR NOT err STREQUAL "")
  message(FATAL_ERROR "a sound world: status ${status}, stderr '${err}'")
endif()
