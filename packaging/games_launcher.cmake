# SPDX-FileCopyrightText: 2026 The Quellinor developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Run by CPack between the install into its staging folder and the making of
# the package: Debian keeps games in /usr/games, so the launcher moves there
# from /usr/bin, where a plain install leaves it. Both folders sit beside lib/,
# so the launcher's relative link (../lib/quellinor/quellinor) holds in either.
set(usr ${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
if(NOT IS_SYMLINK ${usr}/bin/quellinor)
    message(FATAL_ERROR "no launcher at ${usr}/bin/quellinor to move to games/")
endif()
file(MAKE_DIRECTORY ${usr}/games)
file(RENAME ${usr}/bin/quellinor ${usr}/games/quellinor)
file(GLOB left_in_bin ${usr}/bin/*)
if(NOT left_in_bin)
    file(REMOVE_RECURSE ${usr}/bin)
endif()
