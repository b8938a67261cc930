# Fails when a binary's run path has an empty entry: the dynamic loader reads one as the
# current folder, so a library lying there would be loaded in place of the real one.
# Usage: cmake -DREADELF=... -DBINARIES="a;b" -P check.cmake
foreach(binary IN LISTS BINARIES)
  execute_process(COMMAND ${READELF} -d ${binary} OUTPUT_VARIABLE dynamic RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "cannot read ${binary}")
  endif()
  if(dynamic MATCHES "(RUNPATH|RPATH)\\)[^[]*\\[([^]]*)\\]")
    set(path "${CMAKE_MATCH_2}")
    if(path STREQUAL "" OR path MATCHES "^:" OR path MATCHES ":$" OR path MATCHES "::")
      message(FATAL_ERROR "${binary}: empty entry in its run path [${path}]")
    endif()
    message(STATUS "${binary}: [${path}]")
  endif()
endforeach()
