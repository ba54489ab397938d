# expect_help(PROGRAM NAME CASE [CASE...] OPTIONS OPTION [OPTION...]): runs
# PROGRAM on each CASE, a command line with its words joined by "|", and
# expects status 0, nothing on stderr, and on stdout the help: "NAME: " and
# what the program is, the usage, then a line for every OPTION and for the
# help itself, each beginning with the option's name.
function(expect_help program name)
  cmake_parse_arguments(PARSE_ARGV 2 help "" "" "OPTIONS")
  list(APPEND help_OPTIONS "-h, --help")
  foreach(case IN LISTS help_UNPARSED_ARGUMENTS)
    string(REPLACE "|" ";" arguments "${case}")
    # The timeout turns a program that opens its window instead into a failure.
    execute_process(COMMAND ${program} ${arguments}
      RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
    if(NOT status EQUAL 0)
      message(SEND_ERROR "'${case}': status ${status}, expected 0")
    endif()
    if(NOT err STREQUAL "")
      message(SEND_ERROR "'${case}': expected nothing on stderr, got '${err}'")
    endif()
    if(NOT out MATCHES "^${name}: [^\n]+")
      message(SEND_ERROR "'${case}': expected the help to begin with '${name}: ', got '${out}'")
    endif()
    if(NOT out MATCHES "\nusage: ${name} ")
      message(SEND_ERROR "'${case}': expected the usage in the help, got '${out}'")
    endif()
    foreach(option IN LISTS help_OPTIONS)
      string(REGEX REPLACE "([][+.*?^$()|\\\\])" "\\\\\\1" pattern "${option}")
      if(NOT out MATCHES "\n  ${pattern}  +[a-z]")
        message(SEND_ERROR "'${case}': expected a line for ${option} in the help, got '${out}'")
      endif()
    endforeach()
  endforeach()
endfunction()
