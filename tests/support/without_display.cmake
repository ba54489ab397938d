# A windowed program started as a new user on a machine without a display
# starts it: no DISPLAY, no WAYLAND_DISPLAY and no SDL_VIDEODRIVER. It must say
# so in one line naming the cause and what to try, and end with status 1 at
# once; the timeout turns a hang into a failure.
#   cmake -DPROGRAM=path -DNAME=sandbox -DSIZE=1024x768 -P without_display.cmake
execute_process(COMMAND env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ${PROGRAM}
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 10)
if(NOT status EQUAL 1)
  message(FATAL_ERROR "status '${status}', expected 1; stderr: '${err}'")
endif()
set(line "${NAME}: cannot open a ${SIZE} window: no display found [^\n]*xvfb-run[^\n]*\n")
if(NOT out STREQUAL "" OR NOT err MATCHES "(^|\n)${line}$")
  message(FATAL_ERROR "expected the one-line reason last on stderr, got '${out}' '${err}'")
endif()
