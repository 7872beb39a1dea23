# SPDX-License-Identifier: GPL-3.0-or-later
# `cmake --build build --target package` makes a Debian package of what cmake/install.cmake puts
# in place, below /usr, with its programs stripped. Its dependencies are the packages of the shared
# libraries that the programs link, and the fonts that the game reads by their paths.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lantern-lane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Lantern Lane developers")
set(CPACK_PACKAGE_CONTACT "The Lantern Lane developers <lantern-lane@example.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "lane-battle game with character collection, in Japanese")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The install then sees /usr as its prefix, which the server's unit names.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Debian's games keep their programs in /usr/games, which -DCMAKE_INSTALL_BINDIR=games chooses.
cmake_path(GET CMAKE_INSTALL_FULL_BINDIR FILENAME programs_folder)
if(programs_folder STREQUAL "games")
  set(CPACK_DEBIAN_PACKAGE_SECTION games)
else()
  set(CPACK_DEBIAN_PACKAGE_SECTION misc)
endif()
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://example.com/lantern-lane/official)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-mplus, fonts-motoya-l-maruberi")
# The server's service stops before a removal, and a purge takes its database and links away.
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${PROJECT_SOURCE_DIR}/desktop/debian/postinst
    ${PROJECT_SOURCE_DIR}/desktop/debian/prerm ${PROJECT_SOURCE_DIR}/desktop/debian/postrm)
# Below the summary; CPack indents it and marks the empty line as Debian's form asks.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Ink-blot creatures are putting out the lamps along the lane, and the animal
and toy folk walk to the moon to light them again. Send out your team along
the lane, gather light, and knock down the enemy's tower before yours falls.

The game is in Japanese. It runs its own backend inside the program, or plays
on a shared server, lantern-lane-server, which comes with a systemd service.")
include(CPack)
