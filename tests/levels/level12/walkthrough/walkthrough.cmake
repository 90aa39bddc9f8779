# Level 12's route in pieces, which wm_level_join_script joins into play scripts. The three puzzles
# that may be skipped stand in pieces of their own, solved or skipped.
set(LEVEL12_WALKTHROUGH_DIR "${CMAKE_CURRENT_LIST_DIR}")
set(LEVEL12_FIRST_HALF route_1_main1 route_2_main2 ring_slid route_3_main2_door route_4_main3 wheels_turned
                       route_5_main3_recorder)
set(LEVEL12_SECOND_HALF route_6_main4 route_7_main1_main4 discs_turned route_8_lever_and_locks route_9_escape)
# start to "cong" with every lock and puzzle solved, then Home
set(LEVEL12_WALKTHROUGH app_start open_level new_game ${LEVEL12_FIRST_HALF} ${LEVEL12_SECOND_HALF} finish)
# 1000000 / 206 s, the whole seconds the play clock counts in that walkthrough
set(LEVEL12_WALKTHROUGH_SCORE 4854)
