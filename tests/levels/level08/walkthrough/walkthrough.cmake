# Level 8's route in pieces, which wm_level_join_script joins into play scripts. The three puzzles
# that may be skipped stand in pieces of their own, solved or skipped.
set(LEVEL8_WALKTHROUGH_DIR "${CMAKE_CURRENT_LIST_DIR}")
set(LEVEL8_FIRST_HALF route_1_first_finds route_2_main2 memory_solved route_3_tiles)
set(LEVEL8_SECOND_HALF route_4_boxes maze_solved route_5_lights route_6_board colours_swapped route_7_escape)
# start to "cong" with every lock and puzzle solved, then Home
set(LEVEL8_WALKTHROUGH app_start open_level new_game ${LEVEL8_FIRST_HALF} ${LEVEL8_SECOND_HALF} finish)
# 1000000 / 215 s, the whole seconds the play clock counts in that walkthrough
set(LEVEL8_WALKTHROUGH_SCORE 4651)
