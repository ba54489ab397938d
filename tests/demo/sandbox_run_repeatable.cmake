# The same run twice gives the same state hash.
foreach(run 1 2)
  execute_process(COMMAND ${RUNNER} --frames 600 --keys 10:d,20:c,30:space,90:space,120:space --hash
    RESULT_VARIABLE status OUTPUT_VARIABLE hash${run})
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "status ${status}")
  endif()
endforeach()
if(NOT hash1 MATCHES "^[0-9a-f]+\n$")
  message(FATAL_ERROR "not a hash: '${hash1}'")
endif()
if(NOT hash1 STREQUAL hash2)
  message(FATAL_ERROR "two runs differ: ${hash1} ${hash2}")
endif()
