# What makes the executable a Linux desktop program.
add_subdirectory(runtime/qt)

include(GNUInstallDirs)
set(share "${CMAKE_INSTALL_DATADIR}")
configure_file(assets/torvenika.desktop.in torvenika.desktop @ONLY)
# The id must look like a reversed domain, and the project has none.
set(appstream_id local.gidropress.torvenika)
configure_file(assets/torvenika.metainfo.xml.in ${appstream_id}.metainfo.xml @ONLY)

install(TARGETS torvenika)
install(FILES "${PROJECT_BINARY_DIR}/torvenika.desktop" DESTINATION "${share}/applications")
install(FILES "${PROJECT_BINARY_DIR}/${appstream_id}.metainfo.xml" DESTINATION "${share}/metainfo")
foreach(size 16 32)
  install(FILES "assets/icon/${size}.png" RENAME torvenika.png
          DESTINATION "${share}/icons/hicolor/${size}x${size}/apps")
endforeach()
