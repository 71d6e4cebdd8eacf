# SPDX-FileCopyrightText: 2026 The draw team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian package, made by `cpack -G DEB` in a build folder from the install rules. A user
# installs it with `apt install ./worldcup-groups_*.deb`, which fetches what it depends on.

set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_CONTACT "The draw team <maintainers@users.noreply.c-seed-e2bcc651.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "draws the world cup qualifying teams into 62 groups")
set(CPACK_PACKAGE_DESCRIPTION [[
A desktop program that plays through a proposal for a new world cup
qualifying format. It draws the 207 national teams of the April 2007 world
ranking, seeded into four pots, by lot into 62 groups, reveals the group
Sweden landed in, finds the group of any country, and draws 31 knockout
pairings between the 31 best-ranked teams and the next 31.

draw-odds, its command-line companion, computes and simulates every team's
odds of each group.]])
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
# Section x11, not games: Debian keeps the programs of that section in /usr/games.
set(CPACK_DEBIAN_PACKAGE_SECTION x11)
# Depends comes from the libraries the programs link, through dpkg-shlibdeps (dpkg-dev). Of the Qt
# platform plugins they load at run time, xcb and offscreen come with libqt6gui6; Wayland's, for
# a session without X11, comes with qt6-wayland.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)

# Debian wants the licence and a changelog in the package's documentation folder; the changelog
# is made from the release notes, NEWS.md, and compressed the way Debian's tools do it, without a
# time stamp.
news_debian_changelog(${CPACK_PACKAGE_NAME} ${CPACK_DEBIAN_PACKAGE_RELEASE}
                      "${CPACK_PACKAGE_CONTACT}" changelog)
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/changelog.Debian "${changelog}")
execute_process(COMMAND gzip -9nf changelog.Debian WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
                COMMAND_ERROR_IS_FATAL ANY)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright ${CMAKE_CURRENT_BINARY_DIR}/changelog.Debian.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

include(CPack)
