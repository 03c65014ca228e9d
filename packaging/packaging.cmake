# How Corvane presents itself to the desktop and how it is installed and packaged:
# its application id, its icon, the per-system resources of the executable, the
# install rules and the packages CPack makes. Included from the top-level
# CMakeLists.txt once the `corvane` target exists.

# One reverse-DNS id names the program everywhere: the desktop entry's file name,
# the AppStream component, the icon in the icon theme, the macOS bundle and the
# name the program gives itself (QGuiApplication::setDesktopFileName).
set(CORVANE_APP_ID "io.github.corvane.Corvane")
set(CORVANE_SUMMARY "Enable, disable and delete PAYDAY 2 mods")
set(CORVANE_HOMEPAGE "https://github.com/corvane/corvane" CACHE STRING
    "The project's home page, named in the packages and the AppStream data")
set(CORVANE_SCREENSHOT_URL "https://raw.githubusercontent.com/corvane/corvane/main/docs/screenshot.png"
    CACHE STRING "Where software centres fetch the screenshot named in the AppStream data")

set(CORVANE_ICON_DIR "${CMAKE_CURRENT_LIST_DIR}/icons")
set(CORVANE_ICON_SIZES 16 24 32 48 64 128 256)
set(CORVANE_PACKAGING_BINARY_DIR "${PROJECT_BINARY_DIR}/packaging")

target_compile_definitions(corvane PRIVATE CORVANE_APP_ID="${CORVANE_APP_ID}")

# The window icon, built into the program so it needs no icon theme.
set(corvane_icon_pngs "")
foreach(size IN LISTS CORVANE_ICON_SIZES)
    list(APPEND corvane_icon_pngs "${CORVANE_ICON_DIR}/corvane-${size}.png")
endforeach()
qt_add_resources(corvane corvane_icons PREFIX "/icons" BASE "${CORVANE_ICON_DIR}"
                 FILES ${corvane_icon_pngs})

include(${CMAKE_CURRENT_LIST_DIR}/windows_resources.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/macos_bundle.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/install_rules.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/cpack_settings.cmake)
