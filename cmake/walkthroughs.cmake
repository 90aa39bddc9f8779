# wm_join_script(OUT DIR SCORE piece...): a walkthrough put together from the pieces of a level's
# route in DIR, one after another in OUT, each headed by its file name; @SCORE@ becomes SCORE.
# Editing a piece configures again, and the joined script lands in the build folder, where a
# failing line can be looked up.
function(wm_join_script out dir score)
  set(text "")
  foreach(piece IN LISTS ARGN)
    set(file "${dir}/${piece}.txt")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${file}")
    file(READ "${file}" part)
    string(APPEND text "# ---- ${piece}.txt\n${part}\n")
  endforeach()
  string(REPLACE "@SCORE@" "${score}" text "${text}")
  file(WRITE "${out}" "${text}")
endfunction()

# wm_level_join_script(N OUT SCORE piece...): the pieces of level N's route joined into OUT. The
# level's walkthrough.cmake says where they lie (LEVEL<N>_WALKTHROUGH_DIR).
function(wm_level_join_script level out score)
  wm_join_script("${out}" "${LEVEL${level}_WALKTHROUGH_DIR}" ${score} ${ARGN})
endfunction()

# wm_level_walkthroughs(N [SKIPS score piece...] [HOME_AND_CONTINUE score piece...]
#                         [IDLE_PAUSE score piece...]):
# level N's walkthrough tests, each a play script joined into the build folder and run headless.
# levelN.walkthrough plays LEVEL<N>_WALKTHROUGH for LEVEL<N>_WALKTHROUGH_SCORE (walkthrough.cmake);
# each list given is one more, levelN.walkthrough_skips and so on, its score first.
function(wm_level_walkthroughs level)
  if(NOT TARGET wickmoor)
    return()
  endif()
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "SKIPS;HOME_AND_CONTINUE;IDLE_PAUSE")
  if(ARG_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "wm_level_walkthroughs(${level}): \"${ARG_UNPARSED_ARGUMENTS}\" is in no list")
  endif()
  wm_level_walkthrough(${level} walkthrough ${LEVEL${level}_WALKTHROUGH_SCORE} ${LEVEL${level}_WALKTHROUGH})
  foreach(kind IN ITEMS skips home_and_continue idle_pause)
    string(TOUPPER "${kind}" key)
    if(DEFINED ARG_${key})
      wm_level_walkthrough(${level} walkthrough_${kind} ${ARG_${key}})
    endif()
  endforeach()
endfunction()

# wm_level_walkthrough(N KIND SCORE piece...): the test levelN.KIND, its script joined beside it.
function(wm_level_walkthrough level kind score)
  set(name "level${level}.${kind}")
  set(script "${CMAKE_CURRENT_BINARY_DIR}/${name}.txt")
  wm_level_join_script(${level} "${script}" ${score} ${ARGN})
  wm_script_test(${name} "${script}")
endfunction()
