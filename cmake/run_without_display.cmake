# Starts the windowed game with no display and no video driver asked for: it must say so in one
# line and exit 1 (see tests/app/wickmoor).
file(REMOVE_RECURSE "${DATA}")
file(MAKE_DIRECTORY "${DATA}")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=SDL_VIDEODRIVER
          "${EXE}" --set "app.data_folder=${DATA}"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 20)
if(NOT rc EQUAL 1)
  message(FATAL_ERROR "with no display wickmoor exited with \"${rc}\", not 1; it said:\n${out}${err}")
endif()
string(REGEX MATCHALL "[^\n]+" lines "${out}${err}")
list(LENGTH lines n)
if(NOT n EQUAL 1 OR NOT "${err}" MATCHES "no display")
  message(FATAL_ERROR "with no display wickmoor said ${n} lines, not one about the display:\n${out}${err}")
endif()
