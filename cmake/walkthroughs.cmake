# wm_join_script(OUT DIR SCORE piece...): a walkthrough put together from the pieces of a level's
# route in DIR, one after another in OUT, each headed by its file name; @SCORE@ becomes SCORE.
# Editing a piece configures again, and the joined script lands in the build folder, where a
# failing line can be looked up.
function(wm_join_script out dir score)
  set(text "")
  foreach(piece IN LISTS ARGN)
    set(file "${dir}/${piece}.txt")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${file}")
    file(READ "${file}" part)
    string(APPEND text "# ---- ${piece}.txt\n${part}\n")
  endforeach()
  string(REPLACE "@SCORE@" "${score}" text "${text}")
  file(WRITE "${out}" "${text}")
endfunction()
