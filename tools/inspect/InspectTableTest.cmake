# Runs `inspect table` on a fixture and on a file that is no table: the rows
# must match the fixture's JSON byte for byte; the failure must be one line on
# standard error, nothing on standard output, exit status 1.
include(${CMAKE_CURRENT_LIST_DIR}/ExpectFailure.cmake)

execute_process(COMMAND ${INSPECT} table ${FIXTURES}/value_rows.bytes
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
file(READ ${FIXTURES}/value_rows.json expected)
if(NOT status EQUAL 0 OR NOT out STREQUAL expected OR NOT err STREQUAL "")
  message(FATAL_ERROR "value_rows: status ${status}, output '${out}', errors '${err}'")
endif()

expect_one_line_failure(table ${FIXTURES}/README.md)
