# Runs PROGRAM and passes only if it fails with EXPECT in its output:
# cmake -DPROGRAM=<file> -DEXPECT=<text> -P expect_failure.cmake
execute_process(COMMAND ${PROGRAM} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(result EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} ended with 0; expected a failure saying '${EXPECT}'")
endif()
string(FIND "${out}${err}" "${EXPECT}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "${PROGRAM} failed (${result}) without saying '${EXPECT}':\n${out}${err}")
endif()
message(STATUS "${PROGRAM} failed as it should (${result}): ${EXPECT}")
