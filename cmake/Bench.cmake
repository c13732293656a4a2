# `scripts/bench` builds the target `bench`; the ordinary build leaves all of this out.
find_package(benchmark QUIET)
if(NOT benchmark_FOUND)
  return()
endif()

find_sources(bench_sources bench EXCEPT bench/platform/)
add_program(mechtrel-bench EXCLUDE_FROM_ALL ${bench_sources} tests/support/test_room.cpp)
target_link_libraries(mechtrel-bench PRIVATE walkthrough-route benchmark::benchmark)
set_source_files_properties(bench/floor.cpp PROPERTIES COMPILE_OPTIONS -O3)

add_executable(empty-window EXCLUDE_FROM_ALL bench/platform/empty_window.cpp)
target_link_libraries(empty-window PRIVATE host_libraries fmt::fmt)
# It calls few of the game's libraries, and is to load them all.
target_link_options(empty-window PRIVATE LINKER:--no-as-needed)

add_program(road-in-window EXCLUDE_FROM_ALL bench/platform/road_in_window.cpp)
target_link_libraries(road-in-window PRIVATE walkthrough-route host_libraries)

add_library(exit-at-first-frame MODULE EXCLUDE_FROM_ALL bench/platform/exit_at_first_frame.cpp)

add_custom_target(bench)
add_dependencies(bench mechtrel mechtrel-drive mechtrel-bench empty-window road-in-window exit-at-first-frame)
