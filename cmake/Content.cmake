# The `content` target: pictures, sounds, tables, texts and templates, packed into assets/ beside the executables.

find_package(Python3 3.11 REQUIRED COMPONENTS Interpreter)

# It runs on every build, and works out by itself what has changed.
add_custom_target(content ALL
    COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/content/build.py
        --out ${PROJECT_BINARY_DIR}/assets --key-byte ${ACORN_KEY_BYTE}
    COMMENT "Building content"
    USES_TERMINAL)

install(DIRECTORY ${PROJECT_BINARY_DIR}/assets DESTINATION share/acorn-junction)
install(FILES ${PROJECT_BINARY_DIR}/assets/Resources/icon.txt
    DESTINATION share/icons/hicolor/scalable/apps RENAME acorn-junction.svg)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/acorn-junction.desktop DESTINATION share/applications)
