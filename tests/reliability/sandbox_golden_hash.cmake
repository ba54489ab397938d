# The sandbox's state after 2000 frames of a fixed key script, as a hash of
# every particle's position bits, against the hash of a known good run: any
# change to what a step computes, or a step that differs from run to run,
# changes it. The same hash comes from GCC and clang builds at -O0 and -O2
# (docs/reliability.md, Determinism). Two runs take the grid pair search, a
# third the direct walk.
set(golden "9196d92e1db2d191")
set(keys "10:d,20:c,30:space,90:space,150:c,200:d,400:space,700:c,900:space,1200:d")
foreach(search grid grid direct)
  set(option "")
  if(search STREQUAL "direct")
    set(option --direct)
  endif()
  execute_process(COMMAND ${RUNNER} --frames 2000 --keys ${keys} --hash ${option}
    RESULT_VARIABLE status OUTPUT_VARIABLE hash OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${search} run: status ${status}")
  endif()
  if(NOT hash STREQUAL golden)
    message(FATAL_ERROR "${search} run: state hash ${hash}, expected ${golden}")
  endif()
endforeach()
