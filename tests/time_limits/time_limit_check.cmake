# Checks that every test CTest finds in a build folder has a time limit:
#   cmake -DCTEST=<ctest> -DBUILD=<build folder> -P time_limit_check.cmake
# A test without TIMEOUT (or with 0) would keep CTest waiting 1500 s, or for
# ever. The discovered tests of the test programs exist only at CTest time,
# so CTest's own listing of them is read, not the configure step's.
cmake_minimum_required(VERSION 3.25)
if(NOT CTEST OR NOT BUILD)
  message(FATAL_ERROR "usage: cmake -DCTEST=<ctest> -DBUILD=<build folder> -P time_limit_check.cmake")
endif()

# Listed from a folder of the check's own that takes in the build folder's
# tests: CTest writes its log into the folder it runs in, and an outer CTest
# running the check logs the whole run into the build folder's.
set(own ${BUILD}/time_limit_listing)
file(MAKE_DIRECTORY ${own})
file(WRITE ${own}/CTestTestfile.cmake "subdirs(\"${BUILD}\")\n")
set(listing ${own}/listing.json)
execute_process(COMMAND ${CTEST} --test-dir ${own} --show-only=json-v1
                OUTPUT_FILE ${listing} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "ctest could not list the tests of ${BUILD}")
endif()
file(READ ${listing} json)
string(JSON expected LENGTH "${json}" tests)

# Parsing the listing once per test takes seconds per thousand tests; its
# lines are read instead: a test's name, then its properties' names and
# values. The count is checked against the parsed one, so a listing laid out
# otherwise fails rather than passes unread.
file(STRINGS ${listing} lines REGEX "^      \"name\" : |^          \"(name|value)\" : ")
set(found 0)
set(missing "")
set(name "")
set(limited TRUE)
set(timeoutNext FALSE)
foreach(line IN LISTS lines)
  if(line MATCHES "^      \"name\" : \"(.*)\",?$")
    if(NOT limited)
      list(APPEND missing "${name}")
    endif()
    set(name "${CMAKE_MATCH_1}")
    set(limited FALSE)
    math(EXPR found "${found} + 1")
  elseif(timeoutNext AND line MATCHES "^          \"value\" : ([0-9.]+)$" AND CMAKE_MATCH_1 GREATER 0)
    set(limited TRUE)
  endif()
  if(line MATCHES "^          \"name\" : \"TIMEOUT\"")
    set(timeoutNext TRUE)
  else()
    set(timeoutNext FALSE)
  endif()
endforeach()
if(NOT limited)
  list(APPEND missing "${name}")
endif()

if(NOT found EQUAL expected)
  message(FATAL_ERROR "time limits: read ${found} of the ${expected} tests ctest lists")
endif()
list(LENGTH missing faults)
foreach(test IN LISTS missing)
  message(NOTICE "${test} has no time limit")
endforeach()
if(faults GREATER 0)
  message(FATAL_ERROR "time limits: ${faults} of ${expected} tests have none")
endif()
message(STATUS "time limits: all ${expected} tests have one")
