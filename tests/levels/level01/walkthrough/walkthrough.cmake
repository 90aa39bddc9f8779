# Level 1's route in pieces, which wm_level_join_script joins into play scripts. Read by the
# walkthrough tests and by the level 1 benchmark.
set(LEVEL1_WALKTHROUGH_DIR "${CMAKE_CURRENT_LIST_DIR}")
set(LEVEL1_ROUTE route_1_main1_main2 route_2_main2_door route_3_main3_to_main6
                 route_4_main6_puzzles route_5_main7_to_main10 route_6_main9_to_escape)
# start to "cong" with every lock, puzzle and item solved, then Home
set(LEVEL1_WALKTHROUGH app_start open_level new_game ${LEVEL1_ROUTE} finish)
# 1000000 / 297 s, the seconds that walkthrough plays
set(LEVEL1_WALKTHROUGH_SCORE 3367)
