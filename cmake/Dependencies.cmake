find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(simdjson REQUIRED)
find_package(GTest REQUIRED)
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(Media REQUIRED IMPORTED_TARGET sdl2 libpng freetype2 openal alsa sndfile)
find_path(SIMPLEINI_INCLUDE_DIR SimpleIni.h REQUIRED)
find_path(UTFCPP_INCLUDE_DIR utf8.h PATH_SUFFIXES utf8cpp REQUIRED)

# What the platform layer and its tests may use, and nothing else.
add_library(host_libraries INTERFACE)
target_link_libraries(host_libraries
  INTERFACE PkgConfig::Media simdjson::simdjson Threads::Threads)
target_include_directories(host_libraries SYSTEM
  INTERFACE ${SIMPLEINI_INCLUDE_DIR} ${UTFCPP_INCLUDE_DIR})
# All our text is UTF-8, so SimpleIni has nothing to convert. Its code is compiled with ours rather
# than linked from its library, which would bring a whole Unicode library into memory with it.
target_compile_definitions(host_libraries INTERFACE SI_NO_CONVERSION SI_IMPLEMENTATION)

# The asset tools need the system's Pillow, which another Python on the PATH would not see.
find_program(PYTHON python3 HINTS /usr/bin REQUIRED)
