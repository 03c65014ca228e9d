# The executable's Windows resources: icon, version information and manifest.
# The resource script is written on every system, so that the tests can compile it
# with mingw-w64's windres; only a Windows build links it.

set(CORVANE_ICO_FILE "${CORVANE_ICON_DIR}/corvane.ico")
set(CORVANE_MANIFEST_FILE "${CMAKE_CURRENT_LIST_DIR}/windows/corvane.manifest")
set(corvane_version_parts "")
foreach(part MAJOR MINOR PATCH TWEAK)
    if("${PROJECT_VERSION_${part}}" STREQUAL "")
        list(APPEND corvane_version_parts 0)
    else()
        list(APPEND corvane_version_parts "${PROJECT_VERSION_${part}}")
    endif()
endforeach()
list(JOIN corvane_version_parts "," CORVANE_VERSION_COMMAS)
set(CORVANE_RC_FILE "${CORVANE_PACKAGING_BINARY_DIR}/corvane.rc")
configure_file("${CMAKE_CURRENT_LIST_DIR}/windows/corvane.rc.in" "${CORVANE_RC_FILE}" @ONLY)

if(WIN32)
    target_sources(corvane PRIVATE "${CORVANE_RC_FILE}")
    if(MSVC)
        # The MSVC linker embeds the manifests it is given and one of its own; a
        # second manifest resource would clash with it.
        target_sources(corvane PRIVATE "${CORVANE_MANIFEST_FILE}")
    else()
        set_property(SOURCE "${CORVANE_RC_FILE}" APPEND PROPERTY COMPILE_DEFINITIONS
                     CORVANE_EMBED_MANIFEST)
    endif()
endif()
