# Level 9's route in pieces, which wm_level_join_script joins into play scripts. The three puzzles
# that may be skipped stand in pieces of their own, solved or skipped.
set(LEVEL9_WALKTHROUGH_DIR "${CMAKE_CURRENT_LIST_DIR}")
set(LEVEL9_FIRST_HALF route_1_main1 route_2_main2 route_3_main3 route_4_lantern route_5_keys)
set(LEVEL9_SECOND_HALF route_6_rock wheels_swapped route_7_chain route_8_main4 pairs_matched path_walked
                       route_9_heads photo_swapped route_10_escape)
# start to "cong" with every lock and puzzle solved, then Home
set(LEVEL9_WALKTHROUGH app_start open_level new_game ${LEVEL9_FIRST_HALF} ${LEVEL9_SECOND_HALF} finish)
# 1000000 / 179 s, the whole seconds the play clock counts in that walkthrough
set(LEVEL9_WALKTHROUGH_SCORE 5587)
