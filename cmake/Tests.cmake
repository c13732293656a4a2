include(GoogleTest)

function(add_test_program name)
  add_program(${name} ${ARGN})
  target_include_directories(${name} PRIVATE tests)
  target_link_libraries(${name} PRIVATE asset_headers GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()

find_sources(platform_tests tests/platform EXCEPT tests/platform/window/)
add_test_program(platform-tests ${platform_tests})
target_link_libraries(platform-tests PRIVATE platform host_libraries)

# A tiny game in a real window on a virtual display, worked from outside as a player would.
add_program(window-probe tests/platform/window/probe.cpp)
target_link_libraries(window-probe PRIVATE platform)
add_test(NAME platform.window
  COMMAND ${PYTHON} -B ${PROJECT_SOURCE_DIR}/tests/platform/window/test_window.py)
set_tests_properties(platform.window
  PROPERTIES LABELS slow ENVIRONMENT WINDOW_PROBE=$<TARGET_FILE:window-probe>)

find_sources(game_tests tests EXCEPT tests/platform/ tests/walkthrough/ tests/fuzz/)
add_test_program(game-tests ${game_tests})
target_link_libraries(game-tests PRIVATE walkthrough-goals drive game platform)

# What the fuzzer does with an input. The ordinary tests replay the corpus through it, and try
# how random play judges what it sees.
add_library(fuzz_targets STATIC
  tests/fuzz/targets.cpp tests/fuzz/random_keys.cpp tests/support/test_room.cpp)
target_include_directories(fuzz_targets PUBLIC tests)
target_link_libraries(fuzz_targets PUBLIC drive)
add_test_program(fuzz-tests tests/fuzz/corpus_test.cpp tests/fuzz/watch_test.cpp
  tests/fuzz/random_play/watch.cpp tests/support/play.cpp)
target_link_libraries(fuzz-tests PRIVATE fuzz_targets)
target_compile_definitions(fuzz-tests PRIVATE CORPUS="${PROJECT_SOURCE_DIR}/tests/fuzz/corpus")

find_sources(random_play_sources tests/fuzz/random_play)
add_program(random-play ${random_play_sources})
target_link_libraries(random-play PRIVATE fuzz_targets)
add_test(NAME random_play.shipped COMMAND random-play shipped 150 0 0)
add_test(NAME random_play.generated COMMAND random-play generated 300 0 0)
# Once found faults, played again: turrets that sank into the floor they were made on.
add_test(NAME random_play.turret_on_a_floor_1 COMMAND random-play shipped 500 1 1 163)
add_test(NAME random_play.turret_on_a_floor_2 COMMAND random-play shipped 500 4 4 85)
add_test(NAME random_play.turret_on_a_floor_3 COMMAND random-play shipped 500 8 8 161)
# A suit that came into the crab's kiln by its left door, fast, and bounced on the lava for ever.
add_test(NAME random_play.crab_room_by_its_left_door COMMAND random-play shipped 500 16 16 105)
# A cat caught by the cisterns' bottom lift half over the ledge beside it, and pressed into the ledge.
add_test(NAME random_play.lift_rider_over_a_ledge COMMAND random-play shipped 500 80 80 40)
# Lock rooms come to from beyond their doors: a cat that came into the kilns' first fall inside its
# shut door, and a suit that bounced off the pod out past the pod room's open door as it stepped in.
add_test(NAME random_play.shut_door_met_from_beyond COMMAND random-play shipped 500 277 277 114)
add_test(NAME random_play.thrown_out_past_a_doorway COMMAND random-play shipped 500 160 160 197)
# A turret mounted over a rising platform, which came up into it.
add_test(NAME random_play.turret_over_a_platform COMMAND random-play shipped 500 213 213 131)
set_tests_properties(random_play.shipped random_play.generated
  random_play.turret_on_a_floor_1 random_play.turret_on_a_floor_2 random_play.turret_on_a_floor_3
  random_play.crab_room_by_its_left_door random_play.lift_rider_over_a_ledge
  random_play.shut_door_met_from_beyond random_play.thrown_out_past_a_doorway
  random_play.turret_over_a_platform
  PROPERTIES LABELS slow)

# A player come back from the last lift into the hall before it, which then held it through the
# warning at the right edge, past the area's limit.
add_test(NAME random_play.warning_hall_from_the_right COMMAND random-play shipped 500 288 288 187)
set_tests_properties(random_play.warning_hall_from_the_right PROPERTIES LABELS slow)

# tests/tools/NAME/test_*.py try the Python modules of tools/NAME/.
file(GLOB tool_tests CONFIGURE_DEPENDS tests/tools/*/test_*.py)
foreach(script IN LISTS tool_tests)
  cmake_path(GET script STEM subject)
  cmake_path(GET script PARENT_PATH folder)
  cmake_path(GET folder FILENAME tool)
  add_test(NAME ${tool}.${subject}
    COMMAND ${PYTHON} -m unittest ${subject}
    WORKING_DIRECTORY ${folder})
  set_tests_properties(${tool}.${subject}
    PROPERTIES ENVIRONMENT PYTHONPATH=${PROJECT_SOURCE_DIR}/tools/${tool})
endforeach()

# The whole road, played by keys. The goals are a library, so that a benchmark can play it too.
find_sources(goal_sources tests/walkthrough/goals)
add_library(walkthrough-goals STATIC ${goal_sources})
target_include_directories(walkthrough-goals PUBLIC tests)
target_link_libraries(walkthrough-goals PUBLIC drive)
# The roads, and their stretches a file to an area.
find_sources(route_sources tests/walkthrough/stretches)
add_library(walkthrough-route STATIC tests/walkthrough/route.cpp ${route_sources})
target_link_libraries(walkthrough-route PUBLIC walkthrough-goals)

add_program(mechtrel-walkthrough tests/walkthrough/main.cpp)
target_link_libraries(mechtrel-walkthrough PRIVATE walkthrough-route)

# Its tests, a file to an area, as the road's stretches are.
find_sources(walkthrough_tests tests/walkthrough/tests)
add_program(walkthrough-tests ${walkthrough_tests})
add_dependencies(walkthrough-tests mechtrel-walkthrough mechtrel-drive)
target_link_libraries(walkthrough-tests PRIVATE walkthrough-route GTest::gmock GTest::gtest_main)
target_compile_definitions(walkthrough-tests PRIVATE
  MECHTREL_WALKTHROUGH="$<TARGET_FILE:mechtrel-walkthrough>"
  MECHTREL_DRIVE="$<TARGET_FILE:mechtrel-drive>")
gtest_discover_tests(walkthrough-tests DISCOVERY_MODE PRE_TEST PROPERTIES LABELS slow)
add_test(NAME walkthrough COMMAND mechtrel-walkthrough)
set_tests_properties(walkthrough PROPERTIES LABELS slow)
