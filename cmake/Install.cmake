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

# The licence in Debian's machine-readable copyright format, and the release history as a Debian
# changelog, both in share/doc/gamebox.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE gb_license)
string(REGEX REPLACE "^.*\n\n(Permission is)" "\\1" gb_license "${gb_license}")
string(STRIP "${gb_license}" gb_license)
string(REGEX REPLACE "\n\n" "\n.\n" gb_license "${gb_license}")
string(REPLACE "\n" "\n " GAMEBOX_LICENSE_TEXT " ${gb_license}")
configure_file(${PROJECT_SOURCE_DIR}/packaging/copyright.in ${gb_dist}/doc/copyright @ONLY)
execute_process(COMMAND env LC_ALL=C date -R -u -d "${GAMEBOX_RELEASE_DATE} 12:00"
                OUTPUT_VARIABLE GAMEBOX_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog.in ${gb_dist}/doc/changelog @ONLY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE)
add_custom_command(
  OUTPUT ${gb_dist}/doc/changelog.gz
  COMMAND ${GAMEBOX_GZIP} -9nkf ${gb_dist}/doc/changelog
  DEPENDS ${gb_dist}/doc/changelog
  COMMENT "Compressing the changelog" VERBATIM)
add_custom_target(gb_desktop_files ALL DEPENDS ${gb_icon_pngs} ${gb_man}.gz
                                               ${gb_dist}/doc/changelog.gz)

# The program's title in each of its languages, from its own language table, for the menu entry
# and the listing.
file(READ ${PROJECT_SOURCE_DIR}/assets/BuildOut/Common/Data/language.json gb_language_table)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${PROJECT_SOURCE_DIR}/assets/BuildOut/Common/Data/language.json)
string(JSON gb_text_count LENGTH "${gb_language_table}")
math(EXPR gb_last_text "${gb_text_count} - 1")
foreach(i RANGE ${gb_last_text})
  string(JSON gb_key GET "${gb_language_table}" ${i} StringKey)
  if(gb_key STREQUAL "Name")
    set(gb_title_index ${i})
  endif()
endforeach()
set(GAMEBOX_DESKTOP_NAMES "")
set(GAMEBOX_METAINFO_NAMES "")
foreach(pair CN:zh_CN TW:zh_TW JP:ja KO:ko FR:fr DE:de RU:ru EL:el VI:vi ES:es IT:it TR:tr TH:th)
  string(REPLACE ":" ";" pair "${pair}")
  list(GET pair 0 code)
  list(GET pair 1 locale)
  string(JSON title GET "${gb_language_table}" ${gb_title_index} ${code})
  string(APPEND GAMEBOX_DESKTOP_NAMES "Name[${locale}]=${title}\n")
  string(APPEND GAMEBOX_METAINFO_NAMES "  <name xml:lang=\"${locale}\">${title}</name>\n")
endforeach()
string(STRIP "${GAMEBOX_DESKTOP_NAMES}" GAMEBOX_DESKTOP_NAMES)
string(REGEX REPLACE "\n$" "" GAMEBOX_METAINFO_NAMES "${GAMEBOX_METAINFO_NAMES}")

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
# Debian keeps its games in /usr/games: the package moves the program there (CPack sets
# GAMEBOX_PACKAGING while it stages). From either folder ../share/gamebox/assets is the store.
install(CODE [[
  if(GAMEBOX_PACKAGING)
    file(MAKE_DIRECTORY "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/games")
    file(RENAME "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/bin/gamebox"
                "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/games/gamebox")
    execute_process(COMMAND rmdir --ignore-fail-on-non-empty
                            "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/bin")
  endif()
]])
# engine/device/ResourceRoot looks for ../share/gamebox/assets from the program's folder.
install(DIRECTORY ${CMAKE_BINARY_DIR}/assets/BuildOut DESTINATION share/gamebox/assets)
install(FILES ${gb_dist}/${GAMEBOX_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${gb_icon_svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${GAMEBOX_APP_ID}.svg)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/icon-symbolic.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/symbolic/apps
        RENAME ${GAMEBOX_APP_ID}-symbolic.svg)
install(FILES ${gb_dist}/${GAMEBOX_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${gb_man}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${gb_dist}/doc/copyright ${gb_dist}/doc/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/gamebox)
