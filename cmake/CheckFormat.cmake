# Fails when a source file differs from what clang-format makes of it (.clang-format at the root).
# Run as: cmake -DCLANG_FORMAT=<path> -DSOURCE_DIR=<root> -P CheckFormat.cmake
set(sources "")
foreach(dir client tests bench demo fuzz)
  file(GLOB_RECURSE found "${SOURCE_DIR}/${dir}/*.cpp" "${SOURCE_DIR}/${dir}/*.h")
  list(APPEND sources ${found})
endforeach()
list(LENGTH sources count)
if(count EQUAL 0)
  message(FATAL_ERROR "no sources found under ${SOURCE_DIR}")
endif()
execute_process(COMMAND "${CLANG_FORMAT}" --dry-run --Werror ${sources}
                WORKING_DIRECTORY "${SOURCE_DIR}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "sources that do not follow .clang-format (fix with clang-format -i)")
endif()
message(STATUS "${count} sources follow .clang-format")
