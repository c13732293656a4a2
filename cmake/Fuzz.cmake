# The game and the file readers guide the fuzzer. Counting the branches of the pixel and collision
# loops would only slow it down.
set(coverage -fsanitize=fuzzer-no-link)
target_compile_options(game PRIVATE ${coverage})
find_sources(file_readers src/platform/files)
set_source_files_properties(${file_readers} src/platform/utf8.cpp
  PROPERTIES COMPILE_OPTIONS ${coverage})

add_program(fuzzer tests/fuzz/fuzzer.cpp tests/fuzz/json_mutator.cpp)
target_link_libraries(fuzzer PRIVATE fuzz_targets)
target_link_options(fuzzer PRIVATE -fsanitize=fuzzer)
