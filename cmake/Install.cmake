# The installed game finds its assets in ../share/orbitune from the program, under any prefix.

install(TARGETS orbitune DESTINATION bin)
install(DIRECTORY ${ORBITUNE_ASSETS_DIR}/ DESTINATION share/orbitune)
install(FILES packaging/orbitune.desktop DESTINATION share/applications)
install(FILES ${ORBITUNE_ASSETS_DIR}/images/icon.png DESTINATION share/pixmaps RENAME orbitune.png)
