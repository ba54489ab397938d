# Every malformed command line gets the one-line usage message and status 2.
set(cases
  ""
  "--frames"
  "--frames|-1"
  "--frames|x"
  "--frames|3x"
  "--frames|3|--keys|0:d"
  "--frames|3|--keys|2:q"
  "--frames|3|--keys|2"
  "--frames|3|--keys|2:d,"
  "--frames|3|--bogus"
  "--frames|3|--gravity"
  "--frames|3|--gravity|1"
  "--frames|3|--gravity|x,1"
  "--frames|3|--gravity|1,0.1y"
  "--frames|3|--save"
  "--frames|3|--load"
  "--frames|3|--load|saved.bin|--gravity|0,1"
  "--frames|3|--solver|fast"
  "--hash")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" arguments "${case}")
  execute_process(COMMAND ${RUNNER} ${arguments}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 2)
    message(FATAL_ERROR "'${case}': status ${status}, expected 2")
  endif()
  if(NOT out STREQUAL "" OR NOT err MATCHES "^usage: sandbox-run --frames N[^\n]*\n$")
    message(FATAL_ERROR "'${case}': expected one usage line on stderr, got '${out}' '${err}'")
  endif()
endforeach()
