# Runs the monkey test in a fresh data folder; the events it played are kept beside it as a
# script, so a failure can be replayed with `whiskerwall-sim --script`.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/data")
execute_process(COMMAND "${SIM}" --data-dir "${WORK}/data" --monkey "${EVENTS}" --seed "${SEED}"
                        --script-out "${WORK}/events.wws"
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the monkey test failed with exit code ${rc}; its events: ${WORK}/events.wws")
endif()
