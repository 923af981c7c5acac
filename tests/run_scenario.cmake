# Runs one scenario script in a fresh data folder; a non-zero exit fails the test.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
execute_process(COMMAND "${SIM}" --data-dir "${WORK}" --script "${SCRIPT}"
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "scenario ${SCRIPT} failed with exit code ${rc}")
endif()
