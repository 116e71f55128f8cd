# The game finds its files in share/rimshot and lib/rimshot beside its own bin folder, so a prefix can be moved as a whole.
install(TARGETS rimshot RUNTIME DESTINATION bin)
install(TARGETS video LIBRARY DESTINATION lib/rimshot)
install(DIRECTORY "${PROJECT_BINARY_DIR}/share/rimshot" DESTINATION share)
install(FILES data/rimshot.svg DESTINATION share/icons/hicolor/scalable/apps)

# The desktop entry names the prefix, which `cmake --install --prefix` may choose at the last moment.
install(CODE "configure_file(\"${PROJECT_SOURCE_DIR}/data/rimshot.desktop.in\" \"${PROJECT_BINARY_DIR}/rimshot.desktop\" @ONLY)")
install(FILES "${PROJECT_BINARY_DIR}/rimshot.desktop" DESTINATION share/applications)
