# Level 6's route in pieces, which wm_level_join_script joins into play scripts. The sliding tiles,
# the one puzzle that may be skipped, stand in pieces of their own, solved or skipped.
set(LEVEL6_WALKTHROUGH_DIR "${CMAKE_CURRENT_LIST_DIR}")
set(LEVEL6_FIRST_HALF route_1_main1 route_2_main2 route_3_main3 tiles_slid route_4_main3)
set(LEVEL6_SECOND_HALF route_5_main4 route_6_spanners route_7_gates route_8_main5_main6 route_9_main2
                       route_10_maze route_11_escape)
# start to "cong" with every lock and puzzle solved, then Home
set(LEVEL6_WALKTHROUGH app_start open_level new_game ${LEVEL6_FIRST_HALF} ${LEVEL6_SECOND_HALF} finish)
# 1000000 / 266 s, the seconds that walkthrough plays
set(LEVEL6_WALKTHROUGH_SCORE 3759)
