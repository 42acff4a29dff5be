# Desktop integration and the Debian package: the desktop entry, the AppStream
# metainfo, the sprite file's type for the desktop's type database, the icon
# rendered from its sprite file, the example sprite files and the licence are
# installed beside the program, and CPack's DEB generator packs
# the whole install tree as the package "cellwright".

include(GNUInstallDirs)

set(CELLWRIGHT_APP_ID io.github.cellwright.Cellwright)
set(CELLWRIGHT_PACKAGING_DIR ${CMAKE_CURRENT_LIST_DIR})
set(CELLWRIGHT_ICON_SIZES 16 22 24 32 48 64 128 256)
set(CELLWRIGHT_EXAMPLES
    ${PROJECT_SOURCE_DIR}/examples/walker.spr
    ${PROJECT_SOURCE_DIR}/examples/ship.spr
    ${PROJECT_SOURCE_DIR}/examples/coin.spr)

# The icon: sprite 1 of a sprite file in the editor's own format is the one
# source, read by the editor's reader and written as an SVG and the PNG sizes.
find_package(Qt6 REQUIRED COMPONENTS Gui)
add_executable(cellwright_icon_render ${CELLWRIGHT_PACKAGING_DIR}/Icon_Render.cpp)
target_link_libraries(cellwright_icon_render PRIVATE cellwright_spritefile Qt6::Gui)

set(CELLWRIGHT_ICON_DIR ${PROJECT_BINARY_DIR}/packaging/icons)
set(CELLWRIGHT_ICON_SVG ${CELLWRIGHT_ICON_DIR}/hicolor/scalable/apps/${CELLWRIGHT_APP_ID}.svg)
set(CELLWRIGHT_ICON_PNGS)
foreach(Size IN LISTS CELLWRIGHT_ICON_SIZES)
  list(APPEND CELLWRIGHT_ICON_PNGS ${CELLWRIGHT_ICON_DIR}/hicolor/${Size}x${Size}/apps/${CELLWRIGHT_APP_ID}.png)
endforeach()
add_custom_command(
  OUTPUT ${CELLWRIGHT_ICON_SVG} ${CELLWRIGHT_ICON_PNGS}
  COMMAND cellwright_icon_render ${CELLWRIGHT_PACKAGING_DIR}/Cellwright_Icon.spr ${CELLWRIGHT_ICON_DIR}
          ${CELLWRIGHT_APP_ID} ${CELLWRIGHT_ICON_SIZES}
  DEPENDS cellwright_icon_render ${CELLWRIGHT_PACKAGING_DIR}/Cellwright_Icon.spr
  COMMENT "Rendering the desktop icon"
  VERBATIM)
add_custom_target(cellwright_icons ALL DEPENDS ${CELLWRIGHT_ICON_SVG} ${CELLWRIGHT_ICON_PNGS})

install(FILES ${CELLWRIGHT_ICON_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(Size IN LISTS CELLWRIGHT_ICON_SIZES)
  install(FILES ${CELLWRIGHT_ICON_DIR}/hicolor/${Size}x${Size}/apps/${CELLWRIGHT_APP_ID}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${Size}x${Size}/apps)
endforeach()
install(FILES ${CELLWRIGHT_PACKAGING_DIR}/${CELLWRIGHT_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CELLWRIGHT_PACKAGING_DIR}/${CELLWRIGHT_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# text/x-maximite-sprite; the system's package triggers rebuild the database.
install(FILES ${CELLWRIGHT_PACKAGING_DIR}/${CELLWRIGHT_APP_ID}.mime.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME ${CELLWRIGHT_APP_ID}.xml)
install(FILES ${CELLWRIGHT_EXAMPLES} DESTINATION ${CMAKE_INSTALL_DATADIR}/cellwright/examples)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/cellwright RENAME copyright)

# The manual page of cellwright-tool, with the project's version, compressed
# as Debian keeps manual pages (gzip -n: no name or time in the file, so the
# package builds the same each time).
find_program(CELLWRIGHT_GZIP gzip REQUIRED)
set(CELLWRIGHT_TOOL_MAN ${PROJECT_BINARY_DIR}/packaging/cellwright-tool.1)
set(CELLWRIGHT_VERSION ${PROJECT_VERSION})
configure_file(${CELLWRIGHT_PACKAGING_DIR}/cellwright-tool.1 ${CELLWRIGHT_TOOL_MAN} @ONLY)
add_custom_command(
  OUTPUT ${CELLWRIGHT_TOOL_MAN}.gz
  COMMAND ${CELLWRIGHT_GZIP} -9 -n -f -k ${CELLWRIGHT_TOOL_MAN}
  DEPENDS ${CELLWRIGHT_TOOL_MAN}
  COMMENT "Compressing the manual page of cellwright-tool"
  VERBATIM)
add_custom_target(cellwright_tool_man ALL DEPENDS ${CELLWRIGHT_TOOL_MAN}.gz)
install(FILES ${CELLWRIGHT_TOOL_MAN}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The Debian package. Its dependencies come from dpkg-shlibdeps on the
# installed program, so they follow whatever Qt the build linked.
set(CELLWRIGHT_PACKAGE_MAINTAINER "The Cellwright developers <maintainers@cellwright.example.org>"
    CACHE STRING "Maintainer field of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME cellwright)
set(CPACK_PACKAGE_VENDOR "The Cellwright developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_HOMEPAGE_URL https://github.com/cellwright/cellwright)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "sprite editor for the Colour Maximite")
set(CPACK_PACKAGE_DESCRIPTION
    "Cellwright paints sets of 16 x 16 sprites for the Colour Maximite computer,
cell by cell on an enlarged grid with the Maximite's eight colours or
transparent. Sprites can be shifted, flipped, mirrored, rotated and copied, a
run of them played as an animation, and the set saved as the plain text
sprite file that the Maximite loads. The companion command cellwright-tool
turns sprite files into PNG sheets and back and into MMBasic programs, and
checks them against each MMBasic loader.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${CELLWRIGHT_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The program's translations are part of its files; Qt's own texts (the
# buttons of a box) come from Qt's translations where they are installed.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-wine, qt6-translations-l10n")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)

set(CPACK_SOURCE_GENERATOR TXZ)
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build[^/]*/" "/out/")

include(CPack)
