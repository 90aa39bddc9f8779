# The warnings every target builds with.
add_compile_options(-Wall -Wextra -Wpedantic -Wno-unused-parameter)
# g++ 12 takes `"literal" + std::string` for an overlapping copy when it inlines it (-O2 and up) and
# says so under -Wrestrict; it is a false alarm of that version only, so the warning is off there.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
   AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  add_compile_options(-Wno-restrict)
endif()
