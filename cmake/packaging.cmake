# SPDX-FileCopyrightText: 2026 The Quellinor developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installing like a desktop game, and the Debian package made from that install.
#
#   PREFIX/lib/quellinor/quellinor        the program
#   PREFIX/lib/quellinor/Data/            its sounds and music (beside it, as in the build tree)
#   PREFIX/bin/quellinor                  -> ../lib/quellinor/quellinor
#   PREFIX/share/applications/            the desktop entry
#   PREFIX/share/icons/hicolor/           the icon: scalable SVG and PNG sizes
#   PREFIX/share/metainfo/                the AppStream description
#   PREFIX/share/man/man6/quellinor.6.gz  the manual page, made from docs/quellinor.6.scd
#   PREFIX/share/doc/quellinor/           the copyright file and the changelog
#
# The Debian package moves the launcher from bin/ to games/, where Debian keeps
# games (packaging/games_launcher.cmake); a plain install keeps bin/, which is
# on everyone's PATH. The program finds Data/ through its resolved program
# file, so the launcher in either can be a plain relative symbolic link. The Data/ folder of a
# system-wide install is read-only for players; the settings file then lives in
# their configuration folder (see shell/data/settings_file.h).
#
# QUELLINOR_INSTALL_DIR and QUELLINOR_INSTALL_DATA_DIR are set in the top-level
# CMakeLists.txt, before the program and the media are installed.

include(GNUInstallDirs)

# The desktop file's name and the AppStream id. example.org stands for a
# domain the project controls, which it does not have yet.
set(QUELLINOR_APP_ID org.example.quellinor)
# The date of the release named by the project's version, for AppStream, the
# changelog and the manual page's footer.
set(QUELLINOR_RELEASE_DATE 2026-12-14)

# The changelog's newest entry names the version being released; a version
# raised here without a changelog entry would ship a package whose changelog
# lies about it.
file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/changelog changelog_head LIMIT_COUNT 1)
if(NOT changelog_head MATCHES "^quellinor \\(${PROJECT_VERSION}\\) ")
    message(FATAL_ERROR
        "packaging/changelog starts with \"${changelog_head}\"; its newest entry must be "
        "for version ${PROJECT_VERSION}")
endif()

# The launcher.
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/packaging)
file(RELATIVE_PATH launcher_target /${CMAKE_INSTALL_BINDIR} /${QUELLINOR_INSTALL_DIR}/quellinor)
file(CREATE_LINK ${launcher_target} ${CMAKE_BINARY_DIR}/packaging/quellinor SYMBOLIC)
install(FILES ${CMAKE_BINARY_DIR}/packaging/quellinor DESTINATION ${CMAKE_INSTALL_BINDIR})

# The desktop entry and the AppStream description.
install(FILES ${PROJECT_SOURCE_DIR}/packaging/${QUELLINOR_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${PROJECT_SOURCE_DIR}/packaging/${QUELLINOR_APP_ID}.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/packaging/${QUELLINOR_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${QUELLINOR_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The manual page, quellinor(6), from its scdoc source with the version filled
# in. Its date is the release's, not the build's, so that two builds of one
# version make the same page.
find_program(QUELLINOR_SCDOC scdoc REQUIRED)
find_program(QUELLINOR_GZIP gzip REQUIRED)
execute_process(COMMAND date -u -d ${QUELLINOR_RELEASE_DATE} +%s
                OUTPUT_VARIABLE release_epoch OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
configure_file(${PROJECT_SOURCE_DIR}/docs/quellinor.6.scd ${CMAKE_BINARY_DIR}/packaging/quellinor.6.scd
               @ONLY)
add_custom_command(
    OUTPUT ${CMAKE_BINARY_DIR}/packaging/quellinor.6
    COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${release_epoch} ${QUELLINOR_SCDOC}
            < ${CMAKE_BINARY_DIR}/packaging/quellinor.6.scd > ${CMAKE_BINARY_DIR}/packaging/quellinor.6
    DEPENDS ${CMAKE_BINARY_DIR}/packaging/quellinor.6.scd
    COMMENT "Writing the manual page quellinor.6"
    VERBATIM)
# Debian wants the manual page and the changelog compressed, and without the
# file's name and time in the gzip header (-n), so that the package is
# reproducible.
foreach(document ${CMAKE_BINARY_DIR}/packaging/quellinor.6 ${PROJECT_SOURCE_DIR}/packaging/changelog)
    get_filename_component(name ${document} NAME)
    add_custom_command(
        OUTPUT ${CMAKE_BINARY_DIR}/packaging/${name}.gz
        COMMAND ${QUELLINOR_GZIP} -9n -c ${document} > ${CMAKE_BINARY_DIR}/packaging/${name}.gz
        DEPENDS ${document}
        VERBATIM)
endforeach()
add_custom_target(quellinor_documents ALL
    DEPENDS ${CMAKE_BINARY_DIR}/packaging/quellinor.6.gz ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
install(FILES ${CMAKE_BINARY_DIR}/packaging/quellinor.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${CMAKE_BINARY_DIR}/packaging/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/quellinor)

# The icon.
add_subdirectory(${PROJECT_SOURCE_DIR}/tools/icon ${CMAKE_BINARY_DIR}/tools/icon)
install(FILES ${QUELLINOR_ICON_SVG}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME quellinor.svg)
foreach(size IN LISTS QUELLINOR_ICON_SIZES)
    install(FILES ${QUELLINOR_ICON_DIR}/${size}x${size}/apps/icon.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME quellinor.png)
endforeach()

# The Debian package: cpack -G DEB in the build folder.
set(CPACK_PACKAGE_NAME quellinor)
set(CPACK_PACKAGE_VENDOR "Quellinor developers")
set(CPACK_PACKAGE_CONTACT "Quellinor developers <quellinor@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "board game: copy and jump balls, turn the opponent's")
# Debian shows the description as it is; lintian allows 80 characters a line.
set(CPACK_PACKAGE_DESCRIPTION
    "Green and red balls fight for a 5 x 5, 6 x 6 or 7 x 7 table: one step away\n\
a ball copies itself, two steps away it jumps, and every opponent ball next\n\
to the cell it lands on turns to its colour. For one player against the\n\
computer or two players sharing the mouse, timed or untimed, on the Default,\n\
Holed and Mystic tables.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/packaging/games_launcher.cmake)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries the program links (Qt at least the version the build asks for,
# xcb with RandR, which measure the screens before Qt starts, and fontconfig),
# the GStreamer plugins of Qt Multimedia's backend, which the sounds play
# through, libmpg123, which decodes the music, the fonts that stand in for the
# game's font names, and xdg-utils for the mail link.
set(quellinor_depends
    libc6 libgcc-s1 libstdc++6
    "libqt6core6 (>= 6.4)" "libqt6gui6 (>= 6.4)" "libqt6widgets6 (>= 6.4)"
    "libqt6svg6 (>= 6.4)" "libqt6multimedia6 (>= 6.4)" libxcb1 libxcb-randr0 libfontconfig1
    "libqt6concurrent6 (>= 6.4)" libmpg123-0
    gstreamer1.0-plugins-base gstreamer1.0-plugins-good
    fonts-bebas-neue fonts-urw-base35 fonts-comic-neue fonts-liberation2 fonts-dejavu-core
    xdg-utils)
list(JOIN quellinor_depends ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
# On a Wayland desktop the game runs natively with Qt's Wayland platform, and
# through XWayland without it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
include(CPack)
