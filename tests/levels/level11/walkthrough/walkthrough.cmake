# Level 11's route in pieces, and the joining of pieces into one play script. The puzzles that may
# be skipped stand in pieces of their own, solved or skipped.
set(LEVEL11_WALKTHROUGH_DIR "${CMAKE_CURRENT_LIST_DIR}")
set(LEVEL11_FIRST_HALF route_1_yard route_2_garage route_3_workshop)

# level11_join_script(OUT SCORE piece...): the pieces of this route joined into OUT (cmake/walkthroughs.cmake).
function(level11_join_script out score)
  wm_join_script("${out}" "${LEVEL11_WALKTHROUGH_DIR}" ${score} ${ARGN})
endfunction()
