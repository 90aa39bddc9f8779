# Level 7's route in pieces, which wm_level_join_script joins into play scripts. The three puzzles
# that may be skipped stand in pieces of their own, solved or skipped.
set(LEVEL7_WALKTHROUGH_DIR "${CMAKE_CURRENT_LIST_DIR}")
set(LEVEL7_FIRST_HALF route_1_main1 token_graph_solved route_2_main2 route_3_main3)
set(LEVEL7_SECOND_HALF route_4_diamonds route_5_main4 rings_solved route_6_coins wheels_turned route_7_symbols
                       route_8_escape)
# start to "cong" with every lock and puzzle solved, then Home
set(LEVEL7_WALKTHROUGH app_start open_level new_game ${LEVEL7_FIRST_HALF} ${LEVEL7_SECOND_HALF} finish)
# 1000000 / 252 s, the whole seconds the play clock counts in that walkthrough
set(LEVEL7_WALKTHROUGH_SCORE 3968)
