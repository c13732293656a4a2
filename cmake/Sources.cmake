# find_sources(RESULT PATH [EXCEPT PREFIX...]): the C++ files under PATH. The search is
# repeated at every build, so adding a file needs no edit here.
function(find_sources result path)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" EXCEPT)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${path}/*.cpp)
  foreach(prefix IN LISTS arg_EXCEPT)
    list(FILTER files EXCLUDE REGEX "^${prefix}")
  endforeach()
  set(${result} ${files} PARENT_SCOPE)
endfunction()

# An executable, with the game's data built beside it.
function(add_program name)
  add_executable(${name} ${ARGN})
  add_dependencies(${name} data)
endfunction()
