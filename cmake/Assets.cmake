include(GNUInstallDirs)

set(assets_dir ${PROJECT_SOURCE_DIR}/assets)
set(generated_dir ${PROJECT_BINARY_DIR}/generated)
set(data_dir ${PROJECT_BINARY_DIR}/data)
set(build_assets ${PYTHON} ${PROJECT_SOURCE_DIR}/tools/assets/build.py)

file(GLOB asset_tools CONFIGURE_DEPENDS tools/assets/*.py)
file(GLOB_RECURSE manifests CONFIGURE_DEPENDS
  assets/sprites.txt assets/sounds.txt assets/songs.txt assets/fonts.txt)
file(GLOB_RECURSE layouts CONFIGURE_DEPENDS assets/layout.txt)

set(headers)
foreach(manifest IN LISTS manifests)
  cmake_path(GET manifest PARENT_PATH folder)
  cmake_path(RELATIVE_PATH folder BASE_DIRECTORY ${assets_dir})
  list(APPEND headers ${generated_dir}/${folder}.h)
endforeach()
foreach(layout IN LISTS layouts)
  cmake_path(GET layout PARENT_PATH folder)
  cmake_path(RELATIVE_PATH folder BASE_DIRECTORY ${assets_dir})
  list(APPEND headers ${generated_dir}/${folder}_layout.inc)
endforeach()

# Changes when a manifest or a layout goes, so that what it made goes too.
file(CONFIGURE OUTPUT manifests.list CONTENT "${manifests};${layouts}")

# As byproducts, the headers that come out unchanged recompile nothing.
add_custom_command(
  OUTPUT asset_headers.stamp
  BYPRODUCTS ${headers} ${generated_dir}/object_table.inc
  COMMAND ${build_assets} headers ${assets_dir} ${generated_dir}
  COMMAND ${CMAKE_COMMAND} -E touch asset_headers.stamp
  DEPENDS ${PROJECT_BINARY_DIR}/manifests.list ${manifests} ${layouts} ${asset_tools}
    ${assets_dir}/objects.txt
    ${PROJECT_SOURCE_DIR}/tools/maps/objects.py
  COMMENT "Naming assets"
  VERBATIM)
add_custom_target(name_assets DEPENDS asset_headers.stamp)

add_library(asset_headers INTERFACE)
target_include_directories(asset_headers INTERFACE ${generated_dir})
add_dependencies(asset_headers name_assets)

# Runs at every build: the tool itself knows what is out of date.
add_custom_target(data ALL
  COMMAND ${build_assets} data ${assets_dir} ${data_dir}
  COMMENT "Building data"
  VERBATIM)

install(DIRECTORY ${data_dir}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/mechtrel)
