# Level 1's route in pieces, and the joining of pieces into one play script. Read by the
# walkthrough tests and by the level 1 benchmark.
set(LEVEL1_WALKTHROUGH_DIR "${CMAKE_CURRENT_LIST_DIR}")
set(LEVEL1_ROUTE route_1_main1_main2 route_2_main2_door route_3_main3_to_main6
                 route_4_main6_puzzles route_5_main7_to_main10 route_6_main9_to_escape)
# start to "cong" with every lock, puzzle and item solved, then Home
set(LEVEL1_WALKTHROUGH app_start open_level new_game ${LEVEL1_ROUTE} finish)
# 1000000 / 297 s, the seconds that walkthrough plays
set(LEVEL1_WALKTHROUGH_SCORE 3367)

# level1_join_script(OUT SCORE piece...): the pieces one after another in OUT, each headed by its
# file name; @SCORE@ becomes SCORE. Editing a piece configures again.
function(level1_join_script out score)
  set(text "")
  foreach(piece IN LISTS ARGN)
    set(file "${LEVEL1_WALKTHROUGH_DIR}/${piece}.txt")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${file}")
    file(READ "${file}" part)
    string(APPEND text "# ---- ${piece}.txt\n${part}\n")
  endforeach()
  string(REPLACE "@SCORE@" "${score}" text "${text}")
  file(WRITE "${out}" "${text}")
endfunction()
