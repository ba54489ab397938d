# A run saved after frame 500 and loaded again goes on exactly as the run
# that never stopped: the same state hash and the same saved world after
# frame 1000, with keys pressed before and after the save. A file that is no
# saved run is refused with its reason and status 1.
set(keys --keys 7:d,13:c,29:space,41:space --repeat 50:1000)
set(dir ${CMAKE_CURRENT_BINARY_DIR}/sandbox_run_snapshot)
file(REMOVE_RECURSE ${dir})
file(MAKE_DIRECTORY ${dir})

function(run expected)
  execute_process(COMMAND ${RUNNER} ${ARGN}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL expected)
    message(FATAL_ERROR "'${ARGN}': status ${status}, expected ${expected}: ${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

run(0 --frames 1000 ${keys} --hash --save ${dir}/whole.bin)
set(whole "${out}")
run(0 --frames 500 ${keys} --hash --save ${dir}/half.bin)
set(half "${out}")
run(0 --load ${dir}/half.bin --frames 1000 ${keys} --hash --save ${dir}/continued.bin)
if(NOT whole STREQUAL out OR whole STREQUAL half)
  message(FATAL_ERROR "hashes: whole run ${whole}, saved at 500 ${half}, continued ${out}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${dir}/whole.bin ${dir}/continued.bin
  RESULT_VARIABLE differ)
if(differ)
  message(FATAL_ERROR "the continued run saved another world than the whole run")
endif()
# The direct pair search goes on from the same file to the same bits.
run(0 --load ${dir}/half.bin --frames 1000 ${keys} --hash --direct)
if(NOT whole STREQUAL out)
  message(FATAL_ERROR "direct search after loading: ${out}, expected ${whole}")
endif()

# Refusals: each names its cause and leaves status 1.
file(WRITE ${dir}/text.bin "not a snapshot at all\n")
set(refusals
  "${dir}/missing.bin|cannot read"
  "${dir}/text.bin|text.bin: ")
foreach(refusal IN LISTS refusals)
  string(REPLACE "|" ";" parts "${refusal}")
  list(GET parts 0 file)
  list(GET parts 1 reason)
  run(1 --load ${file} --frames 1000)
  if(NOT out STREQUAL "" OR NOT err MATCHES "^sandbox-run: [^\n]*${reason}")
    message(FATAL_ERROR "loading ${file}: expected '${reason}', got '${out}' '${err}'")
  endif()
endforeach()
run(1 --load ${dir}/half.bin --frames 400)
if(NOT err MATCHES "saved after frame 500, beyond --frames 400")
  message(FATAL_ERROR "an earlier last frame: '${err}'")
endif()
