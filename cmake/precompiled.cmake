# Each set of precompiled headers is built once and shared by all the targets that name it. Headers are written in
# angle brackets, which keeps the checkout's path out of the generated file and so out of the compiler cache's keys.

function(hollowdeep_precompiled name)
  add_library(${name} OBJECT ${HOLLOWDEEP_EMPTY_SOURCE})
  set_target_properties(${name} PROPERTIES EXCLUDE_FROM_ALL ON)
  target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

set(standard_headers
  <algorithm> <array> <cmath> <cstdint> <deque> <functional> <limits> <map> <memory> <numeric> <optional> <set> <span>
  <stdexcept> <string> <string_view> <unordered_map> <unordered_set> <utility> <variant> <vector>)
set(test_headers <gmock/gmock.h> <gtest/gtest.h>)
set(engine_header <engine/server/engine.h>)

hollowdeep_precompiled(pch_engine ${standard_headers})
hollowdeep_precompiled(pch_game ${standard_headers} ${engine_header})
hollowdeep_precompiled(pch_engine_tests ${standard_headers} ${test_headers})
hollowdeep_precompiled(pch_game_tests ${standard_headers} ${test_headers} ${engine_header})

target_compile_options(pch_engine PRIVATE ${HOLLOWDEEP_ENGINE_FLAGS})
target_link_libraries(pch_engine_tests PRIVATE GTest::gmock)
target_link_libraries(pch_game_tests PRIVATE GTest::gmock)
