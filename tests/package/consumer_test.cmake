# Run with -P: installs the package into a scratch prefix and builds and runs
# every example against it, as an application developer would.
#   VARIANT=static  installs the test build itself (static libraries)
#   VARIANT=shared  configures and builds the libraries shared, in a scratch
#                   build that is deleted after the install, so the examples
#                   run on the installed libraries or not at all
# Other variables: SOURCE_DIR, BUILD_DIR (the test build), WORK_DIR, GENERATOR,
# VERSION, VERSION_MAJOR and VERSION_MINOR (the project's), and
# WINDOW_PRELOAD: the OpenGL libraries a sanitized window example keeps
# loaded, so the leak check still sees their memory (tests/CMakeLists.txt).
file(REMOVE_RECURSE ${WORK_DIR})
set(prefix ${WORK_DIR}/prefix)

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "failed (${result}): ${ARGN}\n${out}\n${err}")
  endif()
  set(output "${out}" PARENT_SCOPE)
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/library_names.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/exported_names.cmake)

# run_window(program): runs the window example's program, however it was
# built, for 120 frames in a window of SDL's offscreen driver, and checks from
# what it prints that it drew its frames (a draw call a frame at least).
function(run_window program)
  set(environment SDL_VIDEODRIVER=offscreen)
  if(WINDOW_PRELOAD AND VARIANT STREQUAL "static")
    list(APPEND environment "LD_PRELOAD=${WINDOW_PRELOAD}")
  endif()
  run(${CMAKE_COMMAND} -E env ${environment} ${program} --frames 120)
  message(STATUS "${output}")
  if(NOT output MATCHES "window: [0-9]+ particles, ([0-9]+) draw calls" OR CMAKE_MATCH_1 LESS 120)
    message(FATAL_ERROR "${program} did not draw its frames: ${output}")
  endif()
endfunction()

if(VARIANT STREQUAL "shared")
  set(libraries_build ${WORK_DIR}/libraries)
  run(${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${libraries_build} -G ${GENERATOR}
      -DBUILD_SHARED_LIBS=ON -DPHYSICS_BUILD_TESTS=OFF -DCMAKE_BUILD_TYPE=Release)
  run(${CMAKE_COMMAND} --build ${libraries_build}
      --target physics physics_platform physics_platform_sdl)
  run(${CMAKE_COMMAND} --install ${libraries_build} --prefix ${prefix})
  file(REMOVE_RECURSE ${libraries_build})
else()
  run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})
endif()

# Each shared library: its versioned names, and its public names alone exported.
if(VARIANT STREQUAL "shared")
  foreach(library libphysics libphysics_platform libphysics_platform_sdl)
    check_library_names(${library})
    check_exported_names(${library})
  endforeach()
endif()

# The CMake examples; the window one in a window of SDL's offscreen driver.
foreach(example hello custom-particle window)
  set(build ${WORK_DIR}/${example})
  run(${CMAKE_COMMAND} -S ${SOURCE_DIR}/examples/${example} -B ${build} -G ${GENERATOR}
      -DCMAKE_PREFIX_PATH=${prefix})
  run(${CMAKE_COMMAND} --build ${build})
endforeach()
run(${WORK_DIR}/hello/hello)
message(STATUS "${output}")
run(${WORK_DIR}/custom-particle/custom-particle)
message(STATUS "${output}")
run_window(${WORK_DIR}/window/window)
# Any other arguments it refuses, naming the one it cannot take, before it
# opens a window.
include(${CMAKE_CURRENT_LIST_DIR}/../support/refusals.cmake)
expect_refusals(${WORK_DIR}/window/window window
  "--frames|x"      "--frames: 'x' is not a whole number from 0"
  "--frames|-1"     "--frames: '-1' is not a whole number from 0"
  "--frames"        "--frames needs a value: a whole number from 0"
  "--frame|120"     "'--frame' is not an option (--frames)"
  "--frames|1|--x"  "'--x' is not an option (--frames)")

# The plain Makefile, through pkg-config alone: the pendulum with physics, and
# the window example's program with physics-sdl, from beside it as in examples/.
file(COPY ${SOURCE_DIR}/examples/pkg-config ${SOURCE_DIR}/examples/window
  DESTINATION ${WORK_DIR}/examples)
file(GLOB pkgconfig_dir LIST_DIRECTORIES true ${prefix}/lib*/pkgconfig)
run(${CMAKE_COMMAND} -E env PKG_CONFIG_PATH=${pkgconfig_dir}
    make -C ${WORK_DIR}/examples/pkg-config)
run(${WORK_DIR}/examples/pkg-config/pendulum)
message(STATUS "${output}")
run_window(${WORK_DIR}/examples/pkg-config/window)
