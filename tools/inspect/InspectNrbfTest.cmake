# Runs `inspect nrbf` on every save-payload fixture: the output must be the
# fixture's JSON byte for byte, except that renamed_types names its classes
# as the stream does (Brask.Quarvel) where the JSON names the originals
# (Fixture). A stream that cannot be decoded is one line on standard error,
# nothing on standard output, exit status 1.
include(${CMAKE_CURRENT_LIST_DIR}/ExpectFailure.cmake)

file(GLOB streams ${FIXTURES}/*.bytes)
foreach(stream ${streams})
  get_filename_component(name ${stream} NAME_WE)
  execute_process(COMMAND ${INSPECT} nrbf ${stream} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
  file(READ ${FIXTURES}/${name}.json expected)
  if(name STREQUAL "renamed_types")
    string(REPLACE "\"$class\":\"Fixture." "\"$class\":\"Brask.Quarvel." expected "${expected}")
  endif()
  if(NOT status EQUAL 0 OR NOT out STREQUAL expected OR NOT err STREQUAL "")
    message(FATAL_ERROR "${name}: status ${status}, output '${out}', errors '${err}'")
  endif()
endforeach()

expect_one_line_failure(nrbf ${FIXTURES}/README.md)
