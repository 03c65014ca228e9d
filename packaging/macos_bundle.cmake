# The macOS bundle: its Info.plist and its icon. The plist is written on every
# system, so that the tests can read the values a Mac build gets.

set(CORVANE_ICNS_NAME "corvane.icns")
if(CMAKE_OSX_DEPLOYMENT_TARGET)
    set(CORVANE_MACOS_MINIMUM "${CMAKE_OSX_DEPLOYMENT_TARGET}")
else()
    set(CORVANE_MACOS_MINIMUM "10.14") # the oldest macOS that Qt 6 supports
endif()
set(CORVANE_INFO_PLIST "${CORVANE_PACKAGING_BINARY_DIR}/Info.plist")
configure_file("${CMAKE_CURRENT_LIST_DIR}/macos/Info.plist.in" "${CORVANE_INFO_PLIST}" @ONLY)

if(APPLE)
    set(corvane_icns "${CORVANE_ICON_DIR}/${CORVANE_ICNS_NAME}")
    target_sources(corvane PRIVATE "${corvane_icns}")
    set_source_files_properties("${corvane_icns}" PROPERTIES MACOSX_PACKAGE_LOCATION Resources)
    set_target_properties(corvane PROPERTIES
        MACOSX_BUNDLE_INFO_PLIST "${CORVANE_INFO_PLIST}"
        MACOSX_BUNDLE_GUI_IDENTIFIER "${CORVANE_APP_ID}"
        OUTPUT_NAME corvane)
endif()
