# Reading the same headers again is half of the time that a file of the game takes to compile. The
# dev preset goes without, because clang-tidy and clangd cannot read what GCC precompiles.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU" OR (CMAKE_BUILD_TYPE STREQUAL "Debug" AND NOT MECHTREL_SANITIZE))
  return()
endif()

function(precompile target)
  target_precompile_headers(${target} PRIVATE ${ARGN})
  if(CMAKE_CXX_COMPILER_LAUNCHER STREQUAL "ccache")
    target_compile_options(${target} PRIVATE -fpch-preprocess)
    set_property(TARGET ${target}
      PROPERTY CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros ccache)
  endif()
endfunction()

precompile(game <algorithm> src/core/actor.h)
precompile(game-tests <algorithm> tests/support/play.h)
