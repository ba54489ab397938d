# Runs a seed writer into a scratch directory and compares what it writes
# with the committed seeds, file by file; fails naming every seed that is out
# of date, missing or no longer written, and the command that writes them.
#   cmake -DWRITER=program -DSEEDS=committed-directory -DSCRATCH=directory
#         -DREWRITE=command -P seeds_current.cmake
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${SCRATCH}")
file(MAKE_DIRECTORY "${SCRATCH}")
execute_process(COMMAND "${WRITER}" "${SCRATCH}"
  RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${WRITER} failed (${status}):\n${errors}")
endif()

file(GLOB written RELATIVE "${SCRATCH}" "${SCRATCH}/*")
file(GLOB committed RELATIVE "${SEEDS}" "${SEEDS}/*")
set(stale "")
foreach(name IN LISTS written)
  if(NOT EXISTS "${SEEDS}/${name}")
    list(APPEND stale "${SEEDS}/${name}: written, not committed")
  else()
    file(SHA256 "${SCRATCH}/${name}" now)
    file(SHA256 "${SEEDS}/${name}" before)
    if(NOT now STREQUAL before)
      list(APPEND stale "${SEEDS}/${name}: out of date")
    endif()
  endif()
endforeach()
foreach(name IN LISTS committed)
  if(NOT name IN_LIST written)
    list(APPEND stale "${SEEDS}/${name}: no longer written (delete it)")
  endif()
endforeach()

if(stale)
  list(JOIN stale "\n  " lines)
  message(FATAL_ERROR "Seeds that are not what their writer writes now:\n  ${lines}\n"
    "Write them again with\n  ${REWRITE}\nand commit the result.")
endif()
