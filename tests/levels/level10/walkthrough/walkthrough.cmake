# Level 10's route in pieces, and the joining of pieces into one play script. The three puzzles
# that may be skipped stand in pieces of their own, solved or skipped.
set(LEVEL10_WALKTHROUGH_DIR "${CMAKE_CURRENT_LIST_DIR}")
set(LEVEL10_FIRST_HALF route_1_main1 ring_turned route_2_main1_door route_3_main2)
set(LEVEL10_SECOND_HALF route_4_main2_on route_5_main4 counters_set route_6_main4_on route_7_main5 tiles_swapped
                        slide_moved route_8_escape)
# start to "cong" with every lock and puzzle solved, then Home
set(LEVEL10_WALKTHROUGH app_start open_level new_game ${LEVEL10_FIRST_HALF} ${LEVEL10_SECOND_HALF} finish)
# 1000000 / 241 s, the whole seconds the play clock counts in that walkthrough
set(LEVEL10_WALKTHROUGH_SCORE 4149)

# level10_join_script(OUT SCORE piece...): the pieces one after another in OUT, each headed by its
# file name; @SCORE@ becomes SCORE. Editing a piece configures again.
function(level10_join_script out score)
  set(text "")
  foreach(piece IN LISTS ARGN)
    set(file "${LEVEL10_WALKTHROUGH_DIR}/${piece}.txt")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${file}")
    file(READ "${file}" part)
    string(APPEND text "# ---- ${piece}.txt\n${part}\n")
  endforeach()
  string(REPLACE "@SCORE@" "${score}" text "${text}")
  file(WRITE "${out}" "${text}")
endfunction()
