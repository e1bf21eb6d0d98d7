# SPDX-License-Identifier: GPL-3.0-or-later
# What `cmake --install` puts where, and the Debian package that `cpack -G DEB` makes of it.
# Included from the top CMakeLists.txt once the program target exists.
include(GNUInstallDirs)

set(CUBILON_APP_ID io.github.cubilon.Cubilon)
set(CUBILON_PACKAGE_MAINTAINER "The Cubilon developers <cubilon@users.noreply.github.com>"
  CACHE STRING "Maintainer field of the Debian package")

# Debian keeps man pages and changelogs compressed; gzip -n leaves out the time stamp so the
# same sources give the same bytes.
set(CUBILON_DIST_OUT ${PROJECT_BINARY_DIR}/dist)
foreach(file cubilon.6 changelog)
  add_custom_command(OUTPUT ${CUBILON_DIST_OUT}/${file}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CUBILON_DIST_OUT}
    COMMAND gzip -9 -n -c ${PROJECT_SOURCE_DIR}/dist/${file} > ${CUBILON_DIST_OUT}/${file}.gz
    DEPENDS ${PROJECT_SOURCE_DIR}/dist/${file}
    VERBATIM)
  list(APPEND CUBILON_DIST_FILES ${CUBILON_DIST_OUT}/${file}.gz)
endforeach()
add_custom_target(cubilon_dist ALL DEPENDS ${CUBILON_DIST_FILES})

# Hardening as Debian builds its packages: the shipped program resolves its library symbols at
# start and then makes that table read-only, and optimized builds check buffer sizes in the C
# library calls (snprintf and the like) where the compiler knows them. The sanitizers do their
# own checking and do not mix with the checked calls.
target_link_options(cubilon PRIVATE LINKER:-z,relro,-z,now)
target_link_options(cubilon-net PRIVATE LINKER:-z,relro,-z,now)
if(NOT CUBILON_SANITIZE AND NOT CUBILON_FUZZ)
  foreach(target cubilon_scene cubilon_shell cubilon cubilon-net)
    target_compile_options(${target} PRIVATE
      "$<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
  endforeach()
endif()

# Desktop integration: the program, its menu entry, its software-centre entry, icons at the
# usual sizes, the man page, and the licence and change log beside the other packages' ones.
install(TARGETS cubilon RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The network game's module, where the program looks for it (see the top CMakeLists.txt).
install(TARGETS cubilon-net LIBRARY DESTINATION ${CUBILON_NET_MODULE_INSTALL_DIR})
install(FILES dist/${CUBILON_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES dist/${CUBILON_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CUBILON_DIST_OUT}/cubilon.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
foreach(size 16 24 32 48 64 128 256)
  install(FILES dist/icons/cubilon-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME cubilon.png)
endforeach()
install(FILES dist/icons/cubilon.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES dist/copyright ${CUBILON_DIST_OUT}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
# The user guide, which F1 in the window opens from here (beside ../share of the program).
install(FILES README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})

# ---- the Debian package -----------------------------------------------------------------
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME cubilon)
set(CPACK_PACKAGE_VENDOR "The Cubilon developers")
set(CPACK_PACKAGE_CONTACT ${CUBILON_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "turning lattice of cubes and a k-in-a-row game in 3D")
# CPack folds this into the control file: each line indented by one blank, an empty line as " .".
set(CPACK_PACKAGE_DESCRIPTION [=[
Cubilon shows a lattice of N x N x N cubes (N from 2 to 6) that turns,
drifts and pulses. Short commands typed into the window fill, hide, colour
and letter the cubes or set angles, speeds and sizes; in a still view the
mouse turns the lattice and pulls rows or planes of cubes out of it.

Two players, White and Black, play k-in-a-row on the lattice: they fill free
places in turn, and whoever completes a straight line along one of the 13
lattice directions wins, or under the lose-to-win rule loses. A game is
played on the flat front face or inside the turned three-dimensional lattice.]=])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Directories 0755 whatever the umask of the machine that builds the package.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # cubilon_<version>_<architecture>.deb
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${CUBILON_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://github.com/cubilon/cubilon)
# Depends from the libraries the binary links to, by dpkg-shlibdeps. The program's own
# translations are built in; Qt's (the standard buttons, Qt's messages) come from Debian's
# package of them, without which those few texts stay English.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
# The program moves to /usr/games there (see that script).
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/dist/deb-staging.cmake)
set(CPACK_CUBILON_STRIP ${CMAKE_STRIP})
include(CPack)
