# The package as a user installs it: scripts/python-venv makes a new virtual
# environment and runs pip install --no-build-isolation on this checkout, then
# the module is imported from that environment, away from the checkout and
# the build, and steps the sandbox to the state hash sandbox-run prints.
#   cmake -DSOURCE=checkout -DSCRATCH=dir -DLAUNCHER=ccache-or-nothing
#         -DSANDBOX_RUN=runner -P pip_install.cmake
file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH})
set(ENV{VERLETWORLD_BUILD_BASE} ${SCRATCH}/build)
if(LAUNCHER)
  set(ENV{CMAKE_ARGS} "-DCMAKE_CXX_COMPILER_LAUNCHER=${LAUNCHER} -DCMAKE_C_COMPILER_LAUNCHER=${LAUNCHER}")
endif()
unset(ENV{PYTHONPATH})
set(ENV{PYTHONDONTWRITEBYTECODE} 1)
execute_process(COMMAND ${SOURCE}/scripts/python-venv ${SCRATCH}/venv RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "scripts/python-venv: status ${status}")
endif()

execute_process(COMMAND ${SANDBOX_RUN} --frames 60 --keys 10:d,30:space --hash
  OUTPUT_VARIABLE expected OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
set(check "
import sys
import verletworld
assert verletworld.__file__.startswith('${SCRATCH}/venv/'), verletworld.__file__
sys.path[:0] = ['${SOURCE}/python/examples', '${SOURCE}/python/tests']
from sandbox import run
from statehash import state_hash
world, _ = run(60, {10: ('d',), 30: ('space',)})
print(state_hash(world))
")
execute_process(COMMAND ${SCRATCH}/venv/bin/python -c "${check}" WORKING_DIRECTORY ${SCRATCH}
  OUTPUT_VARIABLE hash OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the installed module: status ${status}")
endif()
if(NOT hash STREQUAL expected)
  message(FATAL_ERROR "the installed module's sandbox: state hash ${hash}, sandbox-run's ${expected}")
endif()
message(STATUS "installed in ${SCRATCH}/venv; the sandbox's hash ${hash}, as sandbox-run's")
