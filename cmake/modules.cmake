# Helpers that keep each module's CMakeLists.txt to a few lines.

# Adds DIR if it has a CMakeLists.txt, then every sub-folder with one below it, recursively; a
# sub-folder that its parent's CMakeLists.txt already added itself is not added twice.
function(wm_add_subdirs dir)
  set(base "${CMAKE_SOURCE_DIR}/${dir}")
  if(NOT IS_DIRECTORY "${base}")
    return()
  endif()
  set(added "")
  if(EXISTS "${base}/CMakeLists.txt")
    add_subdirectory("${base}" "${CMAKE_BINARY_DIR}/${dir}")
    get_property(added DIRECTORY "${base}" PROPERTY SUBDIRECTORIES)
  endif()
  file(GLOB children RELATIVE "${base}" "${base}/*")
  list(SORT children)
  foreach(child IN LISTS children)
    if(IS_DIRECTORY "${base}/${child}" AND NOT "${base}/${child}" IN_LIST added)
      wm_add_subdirs("${dir}/${child}")
    endif()
  endforeach()
endfunction()

# wm_library(NAME [DEPS lib...]): a static library of every .cpp in the current folder and below.
function(wm_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE all CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  # A sub-folder with a CMakeLists.txt of its own is a module of its own: its sources are not ours.
  file(GLOB_RECURSE subs CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt")
  set(srcs "")
  foreach(src IN LISTS all)
    set(keep TRUE)
    foreach(sub IN LISTS subs)
      get_filename_component(subdir "${sub}" DIRECTORY)
      string(FIND "${src}" "${subdir}/" at)
      if(at EQUAL 0)
        set(keep FALSE)
      endif()
    endforeach()
    if(keep)
      list(APPEND srcs "${src}")
    endif()
  endforeach()
  if(NOT srcs)
    # Headers only, so far.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${CMAKE_SOURCE_DIR}")
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    return()
  endif()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}")
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# wm_test(NAME [DEPS lib...]): a GoogleTest executable of every .cpp in the current folder, run by ctest.
function(wm_test name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  if(NOT srcs)
    message(STATUS "${name}: no test sources yet")
    return()
  endif()
  add_executable(${name} ${srcs})
  target_include_directories(${name} PRIVATE "${CMAKE_SOURCE_DIR}")
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE WM_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  # Labelled with the suite's name, so a run can pick whole suites (ctest -L).
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "WM_SOURCE_DIR=${CMAKE_SOURCE_DIR}" LABELS ${name})
endfunction()

# wm_bench(NAME SOURCE [DEPS lib...]): one Google Benchmark program.
function(wm_bench name source)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  if(NOT EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${source}")
    message(STATUS "${name}: ${source} not written yet")
    return()
  endif()
  add_executable(${name} ${source})
  target_include_directories(${name} PRIVATE "${CMAKE_SOURCE_DIR}")
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark)
  target_compile_definitions(${name} PRIVATE WM_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
endfunction()

# wm_script_test(NAME SCRIPT [EXTRA_ARGS ...]): runs `wickmoor --headless --script SCRIPT` with a
# fresh private folder as a ctest test; fails when the script does.
function(wm_script_test name script)
  add_test(NAME ${name}
    COMMAND ${CMAKE_COMMAND} -DEXE=$<TARGET_FILE:wickmoor> -DSCRIPT=${script}
            -DDATA=${CMAKE_CURRENT_BINARY_DIR}/${name}.data "-DEXTRA=${ARGN}"
            -P ${CMAKE_SOURCE_DIR}/cmake/run_script.cmake)
  set_tests_properties(${name} PROPERTIES LABELS play_script)
endfunction()
