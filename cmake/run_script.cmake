# Runs one play script headless against a fresh private folder (see wm_script_test).
file(REMOVE_RECURSE "${DATA}")
file(MAKE_DIRECTORY "${DATA}")
separate_arguments(extra UNIX_COMMAND "${EXTRA}")
execute_process(
  COMMAND "${EXE}" --headless --script "${SCRIPT}" --set "app.data_folder=${DATA}" ${extra}
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "script ${SCRIPT} failed (exit ${rc})")
endif()
