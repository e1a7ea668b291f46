# A Python interpreter that runs the statements (imports, most often) without an error, in
# variable: the one that CMake found, or Debian's own, for which Debian installs its Python
# packages; empty if neither does.
find_package(Python3 QUIET COMPONENTS Interpreter)

function(vorla_python_with variable statements)
  foreach(candidate ${Python3_EXECUTABLE} /usr/bin/python3)
    execute_process(COMMAND ${candidate} -c "${statements}" RESULT_VARIABLE status
                    OUTPUT_QUIET ERROR_QUIET)
    if(status EQUAL 0)
      set(${variable} ${candidate} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${variable} "" PARENT_SCOPE)
endfunction()
