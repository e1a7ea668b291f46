# What the configuration leaves out for want of a tool, said in one line at its end, so that a
# plain build of the program needs nothing but CMake and a C++ compiler. With VORLA_ALL_TESTS,
# a tool missing for a test stops the configuration instead: a build that is to run every test
# must not pass with some of them quietly gone.

function(vorla_left_out what)
  list(JOIN ARGN "" why)
  set_property(GLOBAL APPEND PROPERTY VORLA_LEFT_OUT "${what} (${why})")
endfunction()

function(vorla_test_left_out what)
  list(JOIN ARGN "" why)
  if(VORLA_ALL_TESTS)
    message(FATAL_ERROR "VORLA_ALL_TESTS is on, but ${what} cannot be built: ${why}")
  endif()
  vorla_left_out("${what}" "${why}")
endfunction()

function(vorla_report_left_out)
  get_property(items GLOBAL PROPERTY VORLA_LEFT_OUT)
  if(items)
    list(JOIN items "; " text)
    message(STATUS "vorla: left out: ${text}")
  else()
    message(STATUS "vorla: nothing left out")
  endif()
endfunction()
