# The window sets its icon at run time from a Qt resource holding the very
# PNGs that Packaging.cmake renders for the desktop entry, so the title bar,
# the task bar and the menu show one picture, also where nothing is installed.
# The window's resources list them as :/icons/<N>x<N>/apps/<app id>.png.

qt_add_resources(cellwright_window cellwright_icon
  PREFIX /icons
  BASE ${CELLWRIGHT_ICON_DIR}/hicolor
  FILES ${CELLWRIGHT_ICON_PNGS})
add_dependencies(cellwright_window cellwright_icons)
# The window names each file (window/Program_Icon.cpp) rather than searching
# the resource for them.
list(JOIN CELLWRIGHT_ICON_SIZES "," CELLWRIGHT_ICON_SIZE_LIST)
target_compile_definitions(cellwright_window PRIVATE CELLWRIGHT_ICON_SIZES=${CELLWRIGHT_ICON_SIZE_LIST}
                                                     CELLWRIGHT_APP_ID="${CELLWRIGHT_APP_ID}")
