# Runs `inspect table` on a fixture and on a file that is no table: the rows
# must match the fixture's JSON byte for byte; the failure must be one line on
# standard error, nothing on standard output, exit status 1.
execute_process(COMMAND ${INSPECT} table ${FIXTURES}/value_rows.bytes
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
file(READ ${FIXTURES}/value_rows.json expected)
if(NOT status EQUAL 0 OR NOT out STREQUAL expected OR NOT err STREQUAL "")
  message(FATAL_ERROR "value_rows: status ${status}, output '${out}', errors '${err}'")
endif()

execute_process(COMMAND ${INSPECT} table ${FIXTURES}/README.md
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
string(REGEX MATCHALL "\n" breaks "${err}")
list(LENGTH breaks lines)
if(NOT status EQUAL 1 OR NOT out STREQUAL "" OR NOT lines EQUAL 1 OR NOT err MATCHES "README.md: binary stream: ")
  message(FATAL_ERROR "README.md: status ${status}, output '${out}', errors '${err}'")
endif()
