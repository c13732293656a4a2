set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL Clang)
  # It blames us for what libstdc++ 12 uses inside std::stable_sort.
  add_compile_options(-Wno-deprecated-declarations)
endif()

# When it optimises, GCC 12 sees overruns that are not there in the joining of std::strings and in
# std::stable_sort. The sanitizer build checks for real ones.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  if(CMAKE_BUILD_TYPE STREQUAL "Release" OR MECHTREL_SANITIZE)
    add_compile_options(-Wno-array-bounds -Wno-restrict -Wno-stringop-overflow
                        -Wno-stringop-overread)
  else()
    # The platform is optimised in the quick build too, and meets the one in std::stable_sort. Only
    # this option is known to clang-tidy, which reads the quick build's commands.
    add_compile_options(-Wno-array-bounds)
  endif()
  if(MECHTREL_SANITIZE)
    # Its own checks confuse it about what the standard library has initialised.
    add_compile_options(-Wno-maybe-uninitialized)
  endif()
endif()

# What players run is optimised across files too: drawing and collision make many small calls
# from one file into another, which only then can be inlined: in a window the game takes a twentieth
# less of a core.
if(CMAKE_BUILD_TYPE STREQUAL "Release")
  include(CheckIPOSupported)
  check_ipo_supported(RESULT whole_program_optimisation LANGUAGES CXX)
  set(CMAKE_INTERPROCEDURAL_OPTIMIZATION ${whole_program_optimisation})
endif()

# A fused multiply-add rounds differently, and a recorded run must replay alike on every machine.
add_compile_options(-ffp-contract=off)

# A program loaded anywhere in memory carries a table of every pointer in its own data, read at
# each launch; packed, it takes a hundredth of the room. Of the linkers here only GNU ld packs it in
# a form that the loader accepts, so what players run is linked with it; mold links the rest faster.
include(CheckLinkerFlag)
check_linker_flag(CXX "-fuse-ld=bfd;-Wl,-z,pack-relative-relocs" PACKED_RELOCATIONS)
find_program(MOLD mold)
if(CMAKE_BUILD_TYPE STREQUAL "Release" AND PACKED_RELOCATIONS)
  add_link_options(-fuse-ld=bfd -Wl,-z,pack-relative-relocs)
elseif(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

if(MECHTREL_SANITIZE)
  set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
  add_compile_options(${sanitizers} -fno-omit-frame-pointer)
  add_link_options(${sanitizers})
  # An index that runs from one field into the next is beyond AddressSanitizer.
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
endif()
