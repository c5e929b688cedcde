# Each folder under tests/ that holds a *_test.cpp is one program and one CTest entry: tests/engine/map gives
# test_engine_map. Tests run from the repository root. Those of the engine are built without the game.
enable_testing()

hollowdeep_library(engine_test_support FOLDER tests/engine/support PRECOMPILED pch_engine_tests
  LINKS engine GTest::gmock)
hollowdeep_library(game_test_support FOLDER tests/support PRECOMPILED pch_game_tests
  LINKS game engine_test_support)

function(hollowdeep_test_folder folder)
  string(REPLACE "/" "_" name ${folder})
  string(REGEX REPLACE "^tests" "test" name ${name})
  file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)

  if(folder MATCHES "^tests/engine(/|$)")
    hollowdeep_program(${name} SOURCES ${sources} PRECOMPILED pch_engine_tests LINKS engine_test_support)
  else()
    hollowdeep_program(${name} SOURCES ${sources} PRECOMPILED pch_game_tests LINKS game_test_support)
  endif()
  target_link_libraries(${name} PRIVATE GTest::gmock_main)

  # These drive the console, and may start the program, which is built beside them.
  if(folder MATCHES "^tests/(host|play)(/|$)")
    target_link_libraries(${name} PRIVATE console)
    if(TARGET hollowdeep)
      add_dependencies(${name} hollowdeep)
    endif()
  endif()

  add_test(NAME ${name} COMMAND ${name} --gtest_brief=1 WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
endfunction()

file(GLOB_RECURSE test_folders CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} tests/*_test.cpp)
list(TRANSFORM test_folders REPLACE "/[^/]*$" "")
list(REMOVE_DUPLICATES test_folders)
foreach(folder IN LISTS test_folders)
  hollowdeep_test_folder(${folder})
endforeach()
