# Checks that the time limit check leaves the folder it lists without a log
# of CTest's, as an outer CTest may be logging its run there:
#   cmake -DCTEST=<ctest> -DCHECK=<time_limit_check.cmake> -DBUILD=<folder> -P listed_folder_check.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${BUILD}/Testing)
execute_process(COMMAND ${CMAKE_COMMAND} -DCTEST=${CTEST} -DBUILD=${BUILD} -P ${CHECK} OUTPUT_QUIET ERROR_QUIET)
if(EXISTS ${BUILD}/Testing)
  message(FATAL_ERROR "the time limit check wrote into the folder it lists: ${BUILD}/Testing")
endif()
message(STATUS "the time limit check left ${BUILD} without a log")
