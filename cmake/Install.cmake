# `cmake --install` to any prefix: the program in bin/, the resource store (with the generated
# sounds) in share/gamebox/assets, where the program looks beside itself at run time, and what a
# desktop needs: a menu entry, the icon in the hicolor theme, software-centre metadata and the
# manual page.
include(GNUInstallDirs)

find_program(GAMEBOX_RSVG_CONVERT rsvg-convert REQUIRED)  # Debian package librsvg2-bin
find_program(GAMEBOX_GZIP gzip REQUIRED)

set(gb_dist "${CMAKE_BINARY_DIR}/dist")
set(gb_icon_svg "${PROJECT_SOURCE_DIR}/assets/BuildOut/Common/Sprites/App/icon.svg")
set(GAMEBOX_ICON_SIZES 16 22 24 32 48 64 128 256 512)

# The icon at the usual sizes, drawn from the same SVG the window shows.
set(gb_icon_pngs)
foreach(size ${GAMEBOX_ICON_SIZES})
  set(png "${gb_dist}/icons/${size}x${size}/${GAMEBOX_APP_ID}.png")
  add_custom_command(
    OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory "${gb_dist}/icons/${size}x${size}"
    COMMAND ${GAMEBOX_RSVG_CONVERT} --width ${size} --height ${size} --output ${png} ${gb_icon_svg}
    DEPENDS ${gb_icon_svg}
    COMMENT "Drawing the ${size} px icon" VERBATIM)
  list(APPEND gb_icon_pngs ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# The manual page, written from the flag table that --help prints.
set(gb_man "${gb_dist}/man/gamebox.6")
add_custom_command(
  OUTPUT ${gb_man}.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory "${gb_dist}/man"
  COMMAND gamebox-manpage ${gb_man}
  COMMAND ${GAMEBOX_GZIP} -9nkf ${gb_man}
  DEPENDS gamebox-manpage
  COMMENT "Writing the manual page" VERBATIM)
add_custom_target(gb_desktop_files ALL DEPENDS ${gb_icon_pngs} ${gb_man}.gz)

# Menu entry and metainfo; the screenshots are the README's pictures, named in one table.
configure_file(${PROJECT_SOURCE_DIR}/packaging/gamebox.desktop.in
               ${gb_dist}/${GAMEBOX_APP_ID}.desktop @ONLY)
file(STRINGS ${PROJECT_SOURCE_DIR}/docs/pictures/pictures.txt gb_picture_rows REGEX "^[^#]")
set(GAMEBOX_METAINFO_SCREENSHOTS "")
set(gb_screenshot_type " type=\"default\"")
foreach(row ${gb_picture_rows})
  string(REPLACE "|" ";" fields "${row}")
  list(GET fields 0 file)
  list(GET fields 3 caption)
  string(STRIP "${file}" file)
  string(STRIP "${caption}" caption)
  string(APPEND GAMEBOX_METAINFO_SCREENSHOTS
         "    <screenshot${gb_screenshot_type}>\n"
         "      <caption>${caption}</caption>\n"
         "      <image>${GAMEBOX_PICTURES_URL}/${file}.png</image>\n"
         "    </screenshot>\n")
  set(gb_screenshot_type "")
endforeach()
string(STRIP "${GAMEBOX_METAINFO_SCREENSHOTS}" GAMEBOX_METAINFO_SCREENSHOTS)
set(GAMEBOX_METAINFO_SCREENSHOTS "    ${GAMEBOX_METAINFO_SCREENSHOTS}")
configure_file(${PROJECT_SOURCE_DIR}/packaging/gamebox.metainfo.xml.in
               ${gb_dist}/${GAMEBOX_APP_ID}.metainfo.xml @ONLY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${PROJECT_SOURCE_DIR}/docs/pictures/pictures.txt)

install(TARGETS gamebox RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# engine/device/ResourceRoot looks for ../share/gamebox/assets from the program's folder.
install(DIRECTORY ${CMAKE_BINARY_DIR}/assets/BuildOut DESTINATION share/gamebox/assets)
install(FILES ${gb_dist}/${GAMEBOX_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${gb_icon_svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${GAMEBOX_APP_ID}.svg)
install(FILES ${gb_dist}/${GAMEBOX_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${gb_man}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
