# Runs `tables` on a copy of the sample tables: every table must be written;
# a source that names no table, and one whose rows do not fit, must each be
# one line on standard error with exit status 1.
file(REMOVE_RECURSE ${WORK})
file(COPY ${SOURCE}/ DESTINATION ${WORK}/source)
execute_process(COMMAND ${TABLES} ${WORK}/source ${WORK}/out
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
file(GLOB written ${WORK}/out/*.bytes)
list(LENGTH written count)
if(NOT status EQUAL 0 OR NOT err STREQUAL "" OR NOT count EQUAL 29)
  message(FATAL_ERROR "sample tables: status ${status}, ${count} files, errors '${err}'")
endif()

function(expect_one_line_failure case pattern)
  execute_process(COMMAND ${TABLES} ${WORK}/source ${WORK}/out
                  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
  string(REGEX MATCHALL "\n" breaks "${err}")
  list(LENGTH breaks lines)
  if(NOT status EQUAL 1 OR NOT lines EQUAL 1 OR NOT err MATCHES "${pattern}")
    message(FATAL_ERROR "${case}: status ${status}, errors '${err}'")
  endif()
endfunction()

file(WRITE ${WORK}/source/Nonsense.json "[]")
expect_one_line_failure("unknown table" "Nonsense.json: no table has this name")
file(REMOVE ${WORK}/source/Nonsense.json)

file(WRITE ${WORK}/source/RarityDpsInfo.json "[{\"rarity\": \"one\", \"dps\": 3}]")
expect_one_line_failure("ill-fitting row" "RarityDpsInfo.json: ")
