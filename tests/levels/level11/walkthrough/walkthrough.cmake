# Level 11's route in pieces, which wm_level_join_script joins into play scripts. The puzzles stand in
# pieces of their own; the hex board and the two tile slides, which may be skipped, solved or
# skipped.
set(LEVEL11_WALKTHROUGH_DIR "${CMAKE_CURRENT_LIST_DIR}")
set(LEVEL11_FIRST_HALF route_1_yard route_2_garage route_3_workshop)
set(LEVEL11_SECOND_HALF route_4_office wheels_transferred route_5_pump hex_slid route_6_store twin_grid_moved
                        route_7_file slide63_slid route_8_licence slide67_slid route_9_truck_escape)
# start to "cong" with every lock and puzzle solved, then Home
set(LEVEL11_WALKTHROUGH app_start open_level new_game ${LEVEL11_FIRST_HALF} ${LEVEL11_SECOND_HALF} finish)
# 1000000 / 408 s, the whole seconds the play clock counts in that walkthrough
set(LEVEL11_WALKTHROUGH_SCORE 2451)
