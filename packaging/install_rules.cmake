# What `cmake --install` puts where. On Linux: the program, its desktop entry, its
# AppStream data and its icon in the icon theme. On Windows and macOS: the program
# with the Qt libraries it needs beside it (Qt's deployment script runs windeployqt
# or macdeployqt), so the installed folder runs on a machine without Qt.
include(GNUInstallDirs)

if(APPLE)
    install(TARGETS corvane BUNDLE DESTINATION .)
else()
    install(TARGETS corvane RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
endif()

if(WIN32 OR APPLE)
    if(COMMAND qt_generate_deploy_app_script)
        # Qt 6.5 renamed the option that receives the script's name.
        if(Qt6_VERSION VERSION_LESS 6.5)
            qt_generate_deploy_app_script(TARGET corvane FILENAME_VARIABLE corvane_deploy_script
                                          NO_UNSUPPORTED_PLATFORM_ERROR)
        else()
            qt_generate_deploy_app_script(TARGET corvane OUTPUT_SCRIPT corvane_deploy_script
                                          NO_UNSUPPORTED_PLATFORM_ERROR)
        endif()
        install(SCRIPT "${corvane_deploy_script}")
    else()
        message(WARNING "Qt ${Qt6_VERSION} has no deployment script (Qt 6.3 or newer has): "
                        "run windeployqt or macdeployqt on the installed program by hand")
    endif()
    return()
endif()

# Qt names the X11 window class after the executable; the desktop entry names the
# same class so that docks group the window with its launcher.
set(CORVANE_WM_CLASS "corvane")
set(corvane_desktop_file "${CORVANE_PACKAGING_BINARY_DIR}/${CORVANE_APP_ID}.desktop")
set(corvane_metainfo_file "${CORVANE_PACKAGING_BINARY_DIR}/${CORVANE_APP_ID}.metainfo.xml")
configure_file("${CMAKE_CURRENT_LIST_DIR}/linux/corvane.desktop.in" "${corvane_desktop_file}" @ONLY)
configure_file("${CMAKE_CURRENT_LIST_DIR}/linux/corvane.metainfo.xml.in" "${corvane_metainfo_file}"
               @ONLY)
install(FILES "${corvane_desktop_file}" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${corvane_metainfo_file}" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")

set(corvane_icon_theme "${CMAKE_INSTALL_DATADIR}/icons/hicolor")
install(FILES "${CORVANE_ICON_DIR}/corvane.svg" DESTINATION "${corvane_icon_theme}/scalable/apps"
        RENAME "${CORVANE_APP_ID}.svg")
foreach(size IN LISTS CORVANE_ICON_SIZES)
    install(FILES "${CORVANE_ICON_DIR}/corvane-${size}.png"
            DESTINATION "${corvane_icon_theme}/${size}x${size}/apps" RENAME "${CORVANE_APP_ID}.png")
endforeach()
