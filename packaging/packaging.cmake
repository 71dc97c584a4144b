# Installation as a desktop program and the Debian package.
#
# The program works in the folder it is started in, so the desktop entry
# starts it through tabulo-launcher, which prepares the user's working folder
# under $XDG_DATA_HOME (or ~/.local/share) and starts the program there.

include(GNUInstallDirs)

set(TABULO_APP_ID org.example.tabulo)
set(packaging_dir ${CMAKE_CURRENT_LIST_DIR})

install(TARGETS tabulo tabulo-plan RUNTIME DESTINATION ${TABULO_PROGRAM_DESTINATION})
install(TARGETS ${TABULO_MODULES} LIBRARY DESTINATION ${TABULO_MODULE_DESTINATION})
install(PROGRAMS ${packaging_dir}/tabulo-launcher DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${packaging_dir}/${TABULO_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# The metainfo's release is the project's version.
configure_file(${packaging_dir}/${TABULO_APP_ID}.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/packaging/${TABULO_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${TABULO_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The PNGs are rendered from the drawings by packaging/render-icons.sh and
# kept in the repository, so building needs no image tools.
foreach(size IN ITEMS 16 32 48 64 128 256)
    install(FILES ${packaging_dir}/icons/tabulo-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${TABULO_APP_ID}.png)
endforeach()
install(FILES ${packaging_dir}/icons/tabulo.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${TABULO_APP_ID}.svg)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tabulo)
set(CPACK_PACKAGE_VENDOR Tabulo)
set(CPACK_PACKAGE_CONTACT "Tabulo <tabulo@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "mini timetable editor for schools")
set(CPACK_PACKAGE_DESCRIPTION
    "Tabulo keeps the weekly lesson timetable of each class of a school, one
class at a time in an editable grid, and prints it on one page. The interface
is in Polish (Mini edytor planu lekcji).")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps (from dpkg-dev) turns the linked Qt 6 and libjpeg libraries
# into dependencies; libqt6gui6 also brings the X11 platform plugin. What the
# program only loads at run time is named here: the fonts that the Windows
# font names are mapped to, and the Polish translation of Qt's dialogs.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-dejavu-core, qt6-translations-l10n")
include(CPack)
