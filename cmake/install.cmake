# SPDX-License-Identifier: GPL-3.0-or-later
# What `cmake --install build --prefix P` puts in place: the two programs, the baked content, and
# what a desktop needs to list the game: launcher, icons, AppStream file and manual pages, with the
# licences. The folders are GNUInstallDirs', so that a packager can choose, say, games for bin.
# The programs find the content from their own folder, by the path between the two.

set(CMAKE_INSTALL_DOCDIR share/doc/lantern-lane CACHE PATH "Documentation (DATAROOTDIR/doc/lantern-lane)")
include(GNUInstallDirs)

set(application_id com.example.LanternLane)
set(desktop_sources ${PROJECT_SOURCE_DIR}/desktop)
set(baked ${PROJECT_BINARY_DIR}/content)
set(content_folder ${CMAKE_INSTALL_DATADIR}/lantern-lane)

# By the full paths, as a packager may give either folder as an absolute one.
# The platform adds the program's name, which is also the last part of content_folder.
file(RELATIVE_PATH data_from_programs ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR})
set_property(SOURCE src/platform/storage/install_folder.cpp APPEND PROPERTY
  COMPILE_DEFINITIONS LANTERN_INSTALLED_DATA="${data_from_programs}")

install(TARGETS lantern-lane lantern-lane-server RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${baked}/ DESTINATION ${content_folder}
  PATTERN .* EXCLUDE
  PATTERN expanded EXCLUDE
  PATTERN icons EXCLUDE
  PATTERN resources/Fixture EXCLUDE)

configure_file(${desktop_sources}/${application_id}.metainfo.xml.in
  ${PROJECT_BINARY_DIR}/desktop/${application_id}.metainfo.xml @ONLY)
install(FILES ${desktop_sources}/${application_id}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_BINARY_DIR}/desktop/${application_id}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

foreach(size 16 22 24 32 48 64 128 256 512)
  install(FILES ${baked}/icons/${size}.png RENAME ${application_id}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${baked}/icons/scalable.svg RENAME ${application_id}.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# Manual pages and the change log go compressed, as Debian's policy asks; man reads them so.
set(compressed)
function(install_compressed source destination)
  cmake_path(GET source FILENAME name)
  set(output ${PROJECT_BINARY_DIR}/compressed/${name}.gz)
  add_custom_command(OUTPUT ${output} DEPENDS ${source} VERBATIM
    COMMAND sh -c "gzip -9nc \"$1\" >\"$2\"" sh ${source} ${output})
  set(compressed ${compressed} ${output} PARENT_SCOPE)
  install(FILES ${output} DESTINATION ${destination})
endfunction()
foreach(page lantern-lane.6 lantern-lane-server.6)
  configure_file(${desktop_sources}/${page}.in ${PROJECT_BINARY_DIR}/man/${page} @ONLY)
  install_compressed(${PROJECT_BINARY_DIR}/man/${page} ${CMAKE_INSTALL_MANDIR}/man6)
endforeach()
configure_file(${desktop_sources}/changelog.in ${PROJECT_BINARY_DIR}/doc/changelog @ONLY)
install_compressed(${PROJECT_BINARY_DIR}/doc/changelog ${CMAKE_INSTALL_DOCDIR})
add_custom_target(compressed_pages ALL DEPENDS ${compressed})

install(FILES ${PROJECT_SOURCE_DIR}/copyright ${PROJECT_SOURCE_DIR}/LICENSES/CC-BY-SA-4.0.txt
  ${PROJECT_SOURCE_DIR}/LICENSES/GPL-3.0-or-later.txt DESTINATION ${CMAKE_INSTALL_DOCDIR})

# Takes away what the last install put in place, by its list in the build folder.
add_custom_target(uninstall VERBATIM
  COMMAND ${CMAKE_COMMAND} -D MANIFEST=${PROJECT_BINARY_DIR}/install_manifest.txt
          -D "OWN_FOLDERS=${content_folder};${CMAKE_INSTALL_DOCDIR}"
          -P ${PROJECT_SOURCE_DIR}/cmake/uninstall.cmake)

# The server as a system service; Debian's systemd reads lib/systemd/system of /usr and of
# /usr/local. The unit names the program by the prefix of the install, which a package or
# --prefix chooses only then; each place of install fills in its own copy, as installs to two
# places may run at once.
set(LANTERN_SYSTEMD_UNIT_DIR lib/systemd/system CACHE PATH
    "Where the server's systemd unit goes, below the prefix unless absolute")
install(CODE "
  set(CMAKE_INSTALL_FULL_BINDIR [[${CMAKE_INSTALL_BINDIR}]])
  set(unit_folder [[${LANTERN_SYSTEMD_UNIT_DIR}]])
  foreach(folder CMAKE_INSTALL_FULL_BINDIR unit_folder)
    if(NOT IS_ABSOLUTE \${\${folder}})
      set(\${folder} \${CMAKE_INSTALL_PREFIX}/\${\${folder}})
    endif()
  endforeach()
  string(MD5 draft \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")
  set(draft \"${PROJECT_BINARY_DIR}/systemd/\${draft}\")
  configure_file([[${desktop_sources}/lantern-lane-server.service.in]]
                 \${draft}/lantern-lane-server.service @ONLY)
  file(INSTALL DESTINATION \${unit_folder} TYPE FILE FILES \${draft}/lantern-lane-server.service)
  file(REMOVE_RECURSE \${draft})")
