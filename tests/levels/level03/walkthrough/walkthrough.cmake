# Level 3's route in pieces, which wm_level_join_script joins into play scripts. The three puzzles
# that may be skipped stand in pieces of their own, solved or skipped.
set(LEVEL3_WALKTHROUGH_DIR "${CMAKE_CURRENT_LIST_DIR}")
set(LEVEL3_FIRST_HALF route_1_main1 route_2_main2 route_3_main3 tiles_swapped route_4_lift route_5_main4)
set(LEVEL3_SECOND_HALF route_6_cabinets route_7_main5 slide_moved route_8_main5 rings_turned route_9_escape)
# start to "cong" with every lock and puzzle solved, then Home
set(LEVEL3_WALKTHROUGH app_start open_level new_game ${LEVEL3_FIRST_HALF} ${LEVEL3_SECOND_HALF} finish)
# 1000000 / 206 s, the seconds that walkthrough plays
set(LEVEL3_WALKTHROUGH_SCORE 4854)
