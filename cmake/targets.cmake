# Sources are found by folder, so adding a file, a unit or a test edits no list.

# CMake wants at least one source in every target.
set(HOLLOWDEEP_EMPTY_SOURCE ${PROJECT_BINARY_DIR}/empty.cpp)
file(CONFIGURE OUTPUT ${HOLLOWDEEP_EMPTY_SOURCE} CONTENT "")

# hollowdeep_library(NAME FOLDER folder PRECOMPILED pch [LINKS library...])
# A static library of every source under the folder, except main.cpp and tests.
function(hollowdeep_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "FOLDER;PRECOMPILED" "LINKS")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${arg_FOLDER}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "(/main|_test)\\.cpp$")
  if(NOT sources)
    set(sources ${HOLLOWDEEP_EMPTY_SOURCE})
  endif()
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC ${arg_LINKS})
  target_precompile_headers(${name} REUSE_FROM ${arg_PRECOMPILED})
endfunction()

# hollowdeep_program(NAME SOURCES file... PRECOMPILED pch LINKS library...)
function(hollowdeep_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "PRECOMPILED" "SOURCES;LINKS")
  add_executable(${name} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE ${arg_LINKS})
  target_precompile_headers(${name} REUSE_FROM ${arg_PRECOMPILED})
endfunction()

# hollowdeep_unit(NAME [USES unit...])
# The library unit_NAME, from the calling folder. Every unit may use the engine and the base unit without saying so.
function(hollowdeep_unit name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES")
  if(NOT name STREQUAL "default")
    list(APPEND arg_USES default)
  endif()
  list(TRANSFORM arg_USES PREPEND unit_)
  hollowdeep_library(unit_${name} FOLDER ${CMAKE_CURRENT_SOURCE_DIR} PRECOMPILED pch_game LINKS ${arg_USES} engine)
  set_property(GLOBAL APPEND PROPERTY HOLLOWDEEP_UNITS unit_${name})
endfunction()
