# What `cmake --install` puts under a prefix, and the packages cpack makes of it.
#
# The program and its updater share a folder of their own (the "program" component): the updater
# replaces the folder of the running program as a whole, renaming it aside and the new release
# into its place, so that folder must hold Brindle and nothing else. On Linux it is
# lib/brindle (lib/<arch>/brindle under /usr on Debian), reached from PATH by a link in bin/;
# the release archive of scripts/make-release.sh is exactly this folder. The "desktop" component
# is what the desktop finds: that link, the desktop file, the icons and the AppStream metadata.
include(GNUInstallDirs)

if(WIN32)
  # One folder for everything, Qt's libraries included, so the updater's swap takes all of it.
  set(BRINDLE_INSTALL_PROGRAMDIR .)
else()
  set(BRINDLE_INSTALL_PROGRAMDIR ${CMAKE_INSTALL_LIBDIR}/brindle)
endif()

install(TARGETS brindle brindle_updater RUNTIME DESTINATION ${BRINDLE_INSTALL_PROGRAMDIR} COMPONENT program)
# The update check's next release (tests/app), laid out the same way; only on request, so neither
# a plain install nor the package holds it.
if(TARGET brindle_next_release)
  install(TARGETS brindle_next_release brindle_updater RUNTIME DESTINATION ${BRINDLE_INSTALL_PROGRAMDIR}
          COMPONENT next_release EXCLUDE_FROM_ALL)
endif()

if(WIN32)
  # Untried: windeployqt copies Qt's libraries, plugins, QML modules and the web engine's
  # helper process beside brindle.exe (see docs/windows.md).
  find_program(BRINDLE_WINDEPLOYQT windeployqt HINTS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS} REQUIRED)
  install(CODE "
    execute_process(COMMAND \"${BRINDLE_WINDEPLOYQT}\" --release --no-translations
                            --qmldir \"${PROJECT_SOURCE_DIR}/qml\"
                            \"\${CMAKE_INSTALL_PREFIX}/${BRINDLE_INSTALL_PROGRAMDIR}/brindle.exe\"
                    COMMAND_ERROR_IS_FATAL ANY)" COMPONENT program)
  # The vault opens libcrypto by name when it first needs it (services/internal/libcrypto.cpp),
  # so nothing links it and windeployqt does not see it.
  find_file(BRINDLE_LIBCRYPTO_DLL libcrypto-3-x64.dll HINTS ${OPENSSL_INCLUDE_DIR}/../bin REQUIRED)
  install(FILES ${BRINDLE_LIBCRYPTO_DLL} DESTINATION ${BRINDLE_INSTALL_PROGRAMDIR} COMPONENT program)
else()
  # A relative link, so the installation can move with its prefix; the program's own folder is
  # the link's target (Qt reads it from /proc/self/exe), which is what the updater replaces.
  file(RELATIVE_PATH brindle_link_target /prefix/${CMAKE_INSTALL_BINDIR} /prefix/${BRINDLE_INSTALL_PROGRAMDIR}/brindle)
  file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/install-links)
  file(CREATE_LINK ${brindle_link_target} ${PROJECT_BINARY_DIR}/install-links/brindle SYMBOLIC)
  install(FILES ${PROJECT_BINARY_DIR}/install-links/brindle DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT desktop)

  install(FILES packaging/linux/brindle.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT desktop)
  # The metadata names the release and its day (the build stamp is YYMMDD).
  string(REGEX REPLACE "^([0-9][0-9])([0-9][0-9])([0-9][0-9])$" "20\\1-\\2-\\3" BRINDLE_RELEASE_DATE "${BRINDLE_BUILD_STAMP}")
  if(NOT BRINDLE_RELEASE_DATE MATCHES "^20[0-9][0-9]-[0-9][0-9]-[0-9][0-9]$")
    message(FATAL_ERROR "BRINDLE_BUILD_STAMP must be a day as YYMMDD, not ${BRINDLE_BUILD_STAMP}")
  endif()
  configure_file(packaging/linux/brindle.metainfo.xml.in ${PROJECT_BINARY_DIR}/install-links/brindle.metainfo.xml @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/install-links/brindle.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT desktop)
  # PNGs rendered by scripts/render-artwork.sh (committed), and the SVG they come from.
  install(DIRECTORY packaging/linux/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons COMPONENT desktop)
  install(FILES assets/branding/src/app_icon_light.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
          RENAME brindle.svg COMPONENT desktop)
endif()

# cpack -G DEB: one Debian package of everything above.
set(CPACK_PACKAGE_NAME brindle)
set(CPACK_PACKAGE_VENDOR Pell)
set(CPACK_PACKAGE_CONTACT "Pell <brindle@pell.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Web browser on Qt WebEngine with sleeping tabs, a media finder and a password vault")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_HOMEPAGE_URL https://pell.example)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION web)
set(CPACK_DEBIAN_PACKAGE_PROVIDES "www-browser")
# The libraries the programs link come from dpkg-shlibdeps; what the program loads by name at run
# time (its QML modules, the platform plugins) is listed by scripts/install-deps.sh.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(UNIX AND NOT APPLE)
  execute_process(COMMAND bash ${PROJECT_SOURCE_DIR}/scripts/install-deps.sh --runtime
                  OUTPUT_VARIABLE brindle_runtime_packages OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  string(REPLACE "," ", " CPACK_DEBIAN_PACKAGE_DEPENDS "${brindle_runtime_packages}")
  set(CPACK_GENERATOR DEB)
endif()
include(CPack)
