# expect_one_line_failure(COMMAND FILE): running `inspect COMMAND FILE` on a
# file that is no stream must print nothing on standard output, one line on
# standard error naming the file, and exit with status 1.
function(expect_one_line_failure command file)
  execute_process(COMMAND ${INSPECT} ${command} ${file} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
  get_filename_component(name ${file} NAME)
  string(REGEX MATCHALL "\n" breaks "${err}")
  list(LENGTH breaks lines)
  if(NOT status EQUAL 1 OR NOT out STREQUAL "" OR NOT lines EQUAL 1 OR NOT err MATCHES "${name}: binary stream: ")
    message(FATAL_ERROR "${command} ${name}: status ${status}, output '${out}', errors '${err}'")
  endif()
endfunction()
