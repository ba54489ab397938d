# With --sleep, what comes to rest in the sandbox sleeps: few particles,
# since its column of 1,200 never quite settles as written, but enough to
# change the run, whose hash differs from the run without. The run gives the
# same hash on 1, 2 and 3 threads of the parallel solver, and a run saved at
# frame 500, while those particles sleep, goes on to the hash of the run
# that never stopped.
set(keys --keys 7:d,13:c,29:space,41:space --repeat 150:900)
set(dir ${CMAKE_CURRENT_BINARY_DIR}/sandbox_run_sleep)
file(REMOVE_RECURSE ${dir})
file(MAKE_DIRECTORY ${dir})

function(hashof variable)
  execute_process(COMMAND ${RUNNER} ${ARGN} --hash RESULT_VARIABLE status OUTPUT_VARIABLE hash)
  if(NOT status EQUAL 0 OR NOT hash MATCHES "^[0-9a-f]+\n$")
    message(FATAL_ERROR "'${ARGN}': status ${status}, output '${hash}'")
  endif()
  set(${variable} "${hash}" PARENT_SCOPE)
endfunction()

hashof(awake --frames 1000 ${keys})
hashof(asleep --frames 1000 ${keys} --sleep)
if(awake STREQUAL asleep)
  message(FATAL_ERROR "--sleep changed nothing: ${asleep}")
endif()

foreach(threads 1 2 3)
  hashof(parallel${threads} --frames 1000 ${keys} --sleep --solver parallel --threads ${threads})
endforeach()
if(NOT parallel1 STREQUAL parallel2 OR NOT parallel1 STREQUAL parallel3)
  message(FATAL_ERROR "threads 1, 2, 3: ${parallel1} ${parallel2} ${parallel3}")
endif()

hashof(half --frames 500 ${keys} --sleep --save ${dir}/half.bin)
hashof(continued --load ${dir}/half.bin --frames 1000 ${keys})
if(NOT continued STREQUAL asleep)
  message(FATAL_ERROR "saved at 500 and continued: ${continued}, the whole run ${asleep}")
endif()
