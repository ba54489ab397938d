# expect_refusals(PROGRAM NAME CASE LINE [CASE LINE...]): runs PROGRAM on
# each CASE, a command line with its words joined by "|" ("" for none), and
# expects status 2, nothing on stdout, and on stderr "NAME: LINE" (the
# argument refused, and what is allowed in its place) followed by the one
# usage line, "usage: NAME ...". The script that includes this one sets
# cmake_minimum_required first, so that an empty CASE stays in the list.
function(expect_refusals program name)
  set(cases "${ARGN}")
  list(LENGTH cases count)
  math(EXPR last "${count} - 1")
  foreach(i RANGE 0 ${last} 2)
    math(EXPR j "${i} + 1")
    list(GET cases ${i} case)
    list(GET cases ${j} line)
    string(REPLACE "|" ";" arguments "${case}")
    # The timeout turns a program that takes the words and runs into a failure.
    execute_process(COMMAND ${program} ${arguments}
      RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
    if(NOT status EQUAL 2)
      message(SEND_ERROR "'${case}': status ${status}, expected 2")
    endif()
    set(expected "${name}: ${line}\n")
    string(LENGTH "${expected}" length)
    string(SUBSTRING "${err}" 0 ${length} said)
    string(SUBSTRING "${err}" ${length} -1 usage)
    if(NOT said STREQUAL expected)
      message(SEND_ERROR "'${case}': expected first on stderr\n  ${expected}got\n  ${err}")
    elseif(NOT usage MATCHES "^usage: ${name} [^\n]*\n$")
      message(SEND_ERROR "'${case}': expected the usage line after the refusal, got '${usage}'")
    endif()
    if(NOT out STREQUAL "")
      message(SEND_ERROR "'${case}': expected nothing on stdout, got '${out}'")
    endif()
  endforeach()
endfunction()
