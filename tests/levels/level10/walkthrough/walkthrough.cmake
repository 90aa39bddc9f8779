# Level 10's route in pieces, which wm_level_join_script joins into play scripts. The three puzzles
# that may be skipped stand in pieces of their own, solved or skipped.
set(LEVEL10_WALKTHROUGH_DIR "${CMAKE_CURRENT_LIST_DIR}")
set(LEVEL10_FIRST_HALF route_1_main1 ring_turned route_2_main1_door route_3_main2)
set(LEVEL10_SECOND_HALF route_4_main2_on route_5_main4 counters_set route_6_main4_on route_7_main5 tiles_swapped
                        slide_moved route_8_escape)
# start to "cong" with every lock and puzzle solved, then Home
set(LEVEL10_WALKTHROUGH app_start open_level new_game ${LEVEL10_FIRST_HALF} ${LEVEL10_SECOND_HALF} finish)
# 1000000 / 241 s, the whole seconds the play clock counts in that walkthrough
set(LEVEL10_WALKTHROUGH_SCORE 4149)
