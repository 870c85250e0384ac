find_package(Python3 3.9 REQUIRED COMPONENTS Interpreter)

file(GLOB_RECURSE assetSources CONFIGURE_DEPENDS assets/*)
set(packer ${PROJECT_SOURCE_DIR}/tools/pack_assets.py)
add_custom_command(
    OUTPUT packed.stamp
    COMMAND Python3::Interpreter ${packer} ${PROJECT_SOURCE_DIR}/assets ${PROJECT_BINARY_DIR}
    COMMAND ${CMAKE_COMMAND} -E touch packed.stamp
    DEPENDS ${packer} ${assetSources}
    COMMENT "Packing the assets")
add_custom_target(packedAssets ALL DEPENDS packed.stamp)

install(DIRECTORY ${PROJECT_BINARY_DIR}/assets DESTINATION share/kestrova)
install(DIRECTORY assets/languages/ DESTINATION share/kestrova)
