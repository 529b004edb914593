# Fills build/assets/ with everything the game loads: the hand-written data of assets/, copied as
# it stands, and the pictures and sounds built from their sources in art/.

set(ORBITUNE_ASSETS_DIR ${PROJECT_BINARY_DIR}/assets)

file(GLOB_RECURSE data_files CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets assets/*)
set(copied_data)
foreach(file IN LISTS data_files)
  add_custom_command(
    OUTPUT ${ORBITUNE_ASSETS_DIR}/${file}
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/assets/${file}
            ${ORBITUNE_ASSETS_DIR}/${file}
    DEPENDS ${PROJECT_SOURCE_DIR}/assets/${file}
    COMMENT "Copying ${file}")
  list(APPEND copied_data ${ORBITUNE_ASSETS_DIR}/${file})
endforeach()
add_custom_target(assets ALL DEPENDS ${copied_data})

if(ORBITUNE_PREBUILT_ART)
  list(TRANSFORM data_files PREPEND "--exclude=./" OUTPUT_VARIABLE skip_data)
  add_custom_target(prebuilt-art
    COMMAND ${CMAKE_COMMAND} -E make_directory ${ORBITUNE_ASSETS_DIR}
    COMMAND tar -C ${ORBITUNE_PREBUILT_ART} ${skip_data} -c . | tar -C ${ORBITUNE_ASSETS_DIR} -x
    COMMENT "Taking pictures and sounds from ${ORBITUNE_PREBUILT_ART}")
  add_dependencies(assets prebuilt-art)
else()
  add_subdirectory(art/pictures)
  add_subdirectory(art/sound)
endif()
