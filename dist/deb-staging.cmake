# SPDX-License-Identifier: GPL-3.0-or-later
# Run by cpack on the staged Debian package tree, before the .deb is made of it.
#
# Debian keeps the programs of section games in /usr/games, which is on the PATH of every
# account but root's; a plain `cmake --install` keeps the program in bin/ instead, so that it
# is found wherever the prefix's bin/ is on the PATH.
set(root "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
file(MAKE_DIRECTORY "${root}/games")
file(RENAME "${root}/bin/cubilon" "${root}/games/cubilon")
file(GLOB left "${root}/bin/*")
if(NOT left)
  file(REMOVE_RECURSE "${root}/bin")
endif()

# cpack strips the debug information; the compiler's notes and comments go as well, as Debian's
# own packaging tools do; from the network module too.
file(GLOB modules "${root}/lib/*/cubilon/*.so")
execute_process(
  COMMAND "${CPACK_CUBILON_STRIP}" --remove-section=.comment --remove-section=.note
    "${root}/games/cubilon" ${modules}
  COMMAND_ERROR_IS_FATAL ANY)
