# What `cmake --install build --prefix P` puts in place: the two programs, the baked content, and
# what a desktop needs to list the game: launcher, icons, AppStream file and manual pages.
# The programs find the content in share/lantern-lane beside their bin/.

set(application_id com.example.LanternLane)
set(desktop_sources ${PROJECT_SOURCE_DIR}/desktop)
set(baked ${PROJECT_BINARY_DIR}/content)

install(TARGETS lantern-lane lantern-lane-server RUNTIME DESTINATION bin)
install(DIRECTORY ${baked}/ DESTINATION share/lantern-lane
  PATTERN .* EXCLUDE
  PATTERN expanded EXCLUDE
  PATTERN icons EXCLUDE
  PATTERN resources/Fixture EXCLUDE)

install(FILES ${desktop_sources}/${application_id}.desktop DESTINATION share/applications)
install(FILES ${desktop_sources}/${application_id}.metainfo.xml DESTINATION share/metainfo)

foreach(size 16 22 24 32 48 64 128 256 512)
  install(FILES ${baked}/icons/${size}.png RENAME ${application_id}.png
    DESTINATION share/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${baked}/icons/scalable.svg RENAME ${application_id}.svg
  DESTINATION share/icons/hicolor/scalable/apps)

foreach(page lantern-lane.6 lantern-lane-server.6)
  configure_file(${desktop_sources}/${page}.in ${PROJECT_BINARY_DIR}/man/${page} @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/man/${page} DESTINATION share/man/man6)
endforeach()
