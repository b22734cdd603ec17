# Runs `inspect save` on a small container: every entry is listed with its
# name and length, an undecodable payload as null with its error; a file that
# is not a container is one line on standard error and exit status 1.
execute_process(COMMAND ${INSPECT} save ${CONTAINER} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
foreach(part "\"name\":\"Version\",\"length\":2,\"payload\":null,\"error\":" "\"name\":\"a\",\"length\":3")
  string(FIND "${out}" "${part}" found)
  if(NOT status EQUAL 0 OR found EQUAL -1 OR NOT err STREQUAL "")
    message(FATAL_ERROR "status ${status}, output '${out}', errors '${err}'")
  endif()
endforeach()

execute_process(COMMAND ${INSPECT} save ${CMAKE_CURRENT_LIST_FILE} OUTPUT_VARIABLE out ERROR_VARIABLE err
                RESULT_VARIABLE status)
string(REGEX MATCHALL "\n" breaks "${err}")
list(LENGTH breaks lines)
if(NOT status EQUAL 1 OR NOT out STREQUAL "" OR NOT lines EQUAL 1 OR NOT err MATCHES "InspectSaveTest.cmake: ")
  message(FATAL_ERROR "not a container: status ${status}, output '${out}', errors '${err}'")
endif()
