# `cpack -G DEB` in the build folder: a Debian package of what `cmake --install` puts in place,
# under /usr. The library dependencies are read from the program by dpkg-shlibdeps; only the fonts,
# which the program finds through fontconfig rather than links, are named here. The package has no
# maintainer scripts, so removing it never touches a player's data in their home folder.
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "gamebox")
set(CPACK_PACKAGE_VENDOR "The Game Box developers")
set(CPACK_PACKAGE_CONTACT "The Game Box developers <gamebox@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "six puzzle games behind one home screen")
set(CPACK_PACKAGE_DESCRIPTION
    "Six small single-player puzzle games behind one home screen: a block puzzle, star popping, a \
shoot-and-merge number game, a sliding merge, a sliding-tile puzzle and a small jump game. They \
share one coin purse, the settings (music, effects, 14 languages) and saved games that can be \
continued.")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${GAMEBOX_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# SDL_mixer and SDL_image are opened at run time, so the linked-library scan does not see them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libsdl2-mixer-2.0-0, libsdl2-image-2.0-0, fonts-noto-core, fonts-noto-cjk")
set(CPACK_DEBIAN_COMPRESSION_TYPE "xz")
include(CPack)
