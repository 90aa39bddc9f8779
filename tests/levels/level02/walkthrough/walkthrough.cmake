# Level 2's route in pieces, which wm_level_join_script joins into play scripts. The three puzzles
# that may be skipped stand in pieces of their own, solved or skipped.
set(LEVEL2_WALKTHROUGH_DIR "${CMAKE_CURRENT_LIST_DIR}")
set(LEVEL2_FIRST_HALF route_1_main1 ring_turned route_2_main1_door route_3_main2 route_4_main3)
set(LEVEL2_SECOND_HALF route_5_main4 panel_pressed route_6_main4_main2 route_7_main5 tiles_swapped
                       route_8_benches route_9_escape)
# start to "cong" with every lock and puzzle solved, then Home
set(LEVEL2_WALKTHROUGH app_start open_level new_game ${LEVEL2_FIRST_HALF} ${LEVEL2_SECOND_HALF} finish)
# 1000000 / 349 s, the whole seconds the play clock counts in that walkthrough
set(LEVEL2_WALKTHROUGH_SCORE 2865)
