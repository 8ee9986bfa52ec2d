# Installation layout, desktop integration and the Debian package.
# Included from the top directory after src/cli and src/app, so their targets are known here.

# The command-line program and its manual page, with or without the window.
install(TARGETS lumivex RUNTIME DESTINATION bin)
# It is linked statically (src/cli/CMakeLists.txt), which lintian is told.
install(FILES ${PROJECT_SOURCE_DIR}/res/debian/lintian-overrides DESTINATION share/lintian/overrides
        RENAME lumivex)
# Debian keeps manual pages compressed.
set(LUMIVEX_MAN_PAGE ${PROJECT_BINARY_DIR}/lumivex.1.gz)
add_custom_command(OUTPUT ${LUMIVEX_MAN_PAGE}
                   COMMAND gzip -9n -c ${PROJECT_SOURCE_DIR}/docs/lumivex.1 > ${LUMIVEX_MAN_PAGE}
                   DEPENDS ${PROJECT_SOURCE_DIR}/docs/lumivex.1 VERBATIM)
add_custom_target(lumivex_man_page ALL DEPENDS ${LUMIVEX_MAN_PAGE})
install(FILES ${LUMIVEX_MAN_PAGE} DESTINATION share/man/man1)

# Shell completion, printed by lumivex itself from the options --help lists.
set(LUMIVEX_COMPLETIONS ${PROJECT_BINARY_DIR}/completion)
add_custom_command(
  OUTPUT ${LUMIVEX_COMPLETIONS}/lumivex ${LUMIVEX_COMPLETIONS}/_lumivex
         ${LUMIVEX_COMPLETIONS}/lumivex.fish
  COMMAND ${CMAKE_COMMAND} -E make_directory ${LUMIVEX_COMPLETIONS}
  COMMAND lumivex completion bash > ${LUMIVEX_COMPLETIONS}/lumivex
  COMMAND lumivex completion zsh > ${LUMIVEX_COMPLETIONS}/_lumivex
  COMMAND lumivex completion fish > ${LUMIVEX_COMPLETIONS}/lumivex.fish
  DEPENDS lumivex VERBATIM)
add_custom_target(lumivex_completions ALL
                  DEPENDS ${LUMIVEX_COMPLETIONS}/lumivex ${LUMIVEX_COMPLETIONS}/_lumivex
                          ${LUMIVEX_COMPLETIONS}/lumivex.fish)
install(FILES ${LUMIVEX_COMPLETIONS}/lumivex DESTINATION share/bash-completion/completions)
install(FILES ${LUMIVEX_COMPLETIONS}/_lumivex DESTINATION share/zsh/vendor-completions)
install(FILES ${LUMIVEX_COMPLETIONS}/lumivex.fish DESTINATION share/fish/vendor_completions.d)

# One reverse-DNS id names the desktop entry, the metainfo and the icon.
set(LUMIVEX_APP_ID org.lumivex.Lumivex)
set(LUMIVEX_RES_DIR ${PROJECT_SOURCE_DIR}/res)

# The window shows the maker's address without a scheme; the package and the
# metainfo need a full URL.
if(LUMIVEX_MAKER_URL MATCHES "^[A-Za-z][A-Za-z0-9+.-]*://")
  set(LUMIVEX_HOMEPAGE ${LUMIVEX_MAKER_URL})
else()
  set(LUMIVEX_HOMEPAGE https://${LUMIVEX_MAKER_URL})
endif()

if(LUMIVEX_BUILD_GUI)
  # The windows name their desktop entry.
  target_compile_definitions(lumivex_app PRIVATE LUMIVEX_APP_ID="${LUMIVEX_APP_ID}")
  configure_file(${LUMIVEX_RES_DIR}/lumivex.metainfo.xml.in
                 ${PROJECT_BINARY_DIR}/${LUMIVEX_APP_ID}.metainfo.xml @ONLY)

  if(TARGET Lumivex)
    install(TARGETS Lumivex RUNTIME DESTINATION bin)
    # The design window, which the program loads from there when it opens.
    install(TARGETS lumivex_design_module LIBRARY DESTINATION lib/lumivex)
    if(WIN32)
      enable_language(RC)
      set(LUMIVEX_ICO_FILE ${LUMIVEX_RES_DIR}/icons/lumivex.ico)
      configure_file(${LUMIVEX_RES_DIR}/lumivex.rc.in ${PROJECT_BINARY_DIR}/lumivex.rc @ONLY)
      target_sources(Lumivex PRIVATE ${PROJECT_BINARY_DIR}/lumivex.rc)
    endif()
  endif()

  install(FILES ${LUMIVEX_RES_DIR}/lumivex.desktop
          DESTINATION share/applications RENAME ${LUMIVEX_APP_ID}.desktop)
  install(FILES ${PROJECT_BINARY_DIR}/${LUMIVEX_APP_ID}.metainfo.xml DESTINATION share/metainfo)
  foreach(size 16 32 48 64 128 256)
    install(FILES ${LUMIVEX_RES_DIR}/icons/lumivex-${size}.png
            DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME ${LUMIVEX_APP_ID}.png)
  endforeach()
  install(FILES ${LUMIVEX_RES_DIR}/icons/lumivex.svg
          DESTINATION share/icons/hicolor/scalable/apps RENAME ${LUMIVEX_APP_ID}.svg)
  # The screenshot is made by a script and may not be there yet.
  install(FILES ${PROJECT_SOURCE_DIR}/docs/screenshot.png DESTINATION share/doc/lumivex OPTIONAL)
endif()

# Debian wants the licence and a compressed changelog beside the docs.
install(FILES ${LUMIVEX_RES_DIR}/debian/copyright DESTINATION share/doc/lumivex)
find_program(LUMIVEX_GZIP gzip REQUIRED)
add_custom_command(
  OUTPUT ${PROJECT_BINARY_DIR}/changelog.gz
  COMMAND ${LUMIVEX_GZIP} -9nc ${LUMIVEX_RES_DIR}/debian/changelog > ${PROJECT_BINARY_DIR}/changelog.gz
  DEPENDS ${LUMIVEX_RES_DIR}/debian/changelog VERBATIM)
add_custom_target(lumivex_changelog ALL DEPENDS ${PROJECT_BINARY_DIR}/changelog.gz)
install(FILES ${PROJECT_BINARY_DIR}/changelog.gz DESTINATION share/doc/lumivex)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lumivex)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Sorvik")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calculator for single-layer air-core coils")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Lumivex developers <lumivex@lumivex.example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${LUMIVEX_HOMEPAGE})
# CPack puts the summary first and indents these lines itself.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Lumivex computes the inductance, the self-capacitance, the unloaded Q and
the self-resonant frequency of a single-layer air-core coil wound with round
wire from its winding length, coil and wire diameters, number of turns and
working frequency. The lumivex command gives the same results for one coil
or for batches of coils in CSV or JSON Lines files.")
# Shared libraries (Qt and libgsl27 for the window, Qt for lumivex-plot) come from dpkg-shlibdeps; lumivex is linked statically.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(LUMIVEX_BUILD_GUI)
  # The window asks for a Song face; this one has the metrics it is laid out for.
  # Qt's own texts (edit menus, standard buttons) come in Simplified Chinese.
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-arphic-uming, qt6-translations-l10n")
endif()
include(CPack)
