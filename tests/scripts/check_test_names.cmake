cmake_minimum_required(VERSION 3.25)
# Lists the tests of a build folder twice and fails unless both lists are the
# same and every name is printable ASCII without a printed object: a name that
# holds raw bytes or an address changes from run to run and cannot be asked
# for again. Run with cmake -DCTEST=<ctest> -DBUILD_DIR=<folder> -P.
# Listing (-N) runs no test, so calling it from inside a test does not recurse.
foreach(required CTEST BUILD_DIR)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "check_test_names.cmake needs -D${required}=...")
  endif()
endforeach()

function(list_test_names result_var)
  execute_process(COMMAND ${CTEST} -N
                  WORKING_DIRECTORY ${BUILD_DIR}
                  RESULT_VARIABLE status
                  OUTPUT_VARIABLE output
                  ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "ctest -N failed (${status}):\n${errors}")
  endif()
  # Semicolons would split the list; no test name may hold one anyway.
  string(REPLACE ";" "<semicolon>" output "${output}")
  string(REPLACE "\n" ";" lines "${output}")
  set(names "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^ *Test +#[0-9]+: (.*)$")
      list(APPEND names "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  set(${result_var} "${names}" PARENT_SCOPE)
endfunction()

list_test_names(first)
list_test_names(second)
list(LENGTH first count)
if(count EQUAL 0)
  message(FATAL_ERROR "ctest -N in ${BUILD_DIR} listed no tests")
endif()

set(problems "")
if(NOT first STREQUAL second)
  foreach(name IN LISTS first)
    if(NOT name IN_LIST second)
      string(APPEND problems "\n  only in the first listing: ${name}")
    endif()
  endforeach()
  foreach(name IN LISTS second)
    if(NOT name IN_LIST first)
      string(APPEND problems "\n  only in the second listing: ${name}")
    endif()
  endforeach()
  if(problems STREQUAL "")
    string(APPEND problems "\n  the two listings hold the same names in another order")
  endif()
endif()

set(seen "")
foreach(name IN LISTS first)
  if(name MATCHES "[^ -~]")
    string(APPEND problems "\n  not printable ASCII: ${name}")
  elseif(name MATCHES "-byte object|GetParam\\(\\)|<semicolon>")
    string(APPEND problems "\n  a printed value in the name: ${name}")
  endif()
  if(name IN_LIST seen)
    string(APPEND problems "\n  listed twice: ${name}")
  endif()
  list(APPEND seen "${name}")
endforeach()

if(NOT problems STREQUAL "")
  message(FATAL_ERROR "Test names that cannot be asked for again by name:${problems}")
endif()
message(STATUS "${count} test names, the same in two listings, all printable")
